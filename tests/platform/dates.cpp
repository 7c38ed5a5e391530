/*
 * Checks how dates are written in the current locale and read back from many notations.
 * ReadShortDate gets a reference date with the text, which helps to settle the century of a short
 * year and the order of ambiguous numbers. The tests set the default locale first, since the
 * functions take it from there.
 */
#include "platform/dates.h"

#include <QTest>

using namespace basWin32API;

class DatesTest : public QObject {
    Q_OBJECT

private slots:
    void WritesTheLocalesNamesAndAFourDigitYear()
    {
        const QDate date(2026, 3, 5);
        QLocale::setDefault(QLocale("en_US"));
        QCOMPARE(LongDateText(date), "Thursday, 05. March 2026");
        QCOMPARE(ShortDateText(date), "3/5/2026");
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(LongDateText(date), "Donnerstag, 05. März 2026");
        QCOMPARE(ShortDateText(date), "05.03.2026");
    }

    void Reads_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        const auto row = [](const char* locale, const char* text, QDate date) {
            QTest::addRow("%s %s", locale, text) << locale << text << date;
        };
        row("en_US", "3/5/26", {2026, 3, 5});
        row("en_US", " 03/05/2026 ", {2026, 3, 5});
        row("en_US", "12/31/99", {1999, 12, 31});
        // The short years here go to the century nearest to 2026: 70 is 44 years ahead as 2070 but
        // 56 back as 1970.
        row("en_US", "1/1/70", {2070, 1, 1});
        row("en_US", "2/29/00", {2000, 2, 29});
        row("en_GB", "03/05/2026", {2026, 5, 3});
        row("en_GB", "3/5/2026", {2026, 5, 3});
        row("de_DE", "05.03.26", {2026, 3, 5});
        row("de_DE", "5.3.26", {2026, 3, 5});
        for (const char* text : {"25/02/2026", "25.02.26", "25-02-2026", "2026/02/25", "2026-02-25", "26/2/25",
                                 "2026. 02. 25.", "25.02.2026 г."})
            row("en_US", text, {2026, 2, 25});
        row("de_DE", "25/02/2026", {2026, 2, 25});
        row("de_DE", "12/31/2025", {2025, 12, 31});
        // Read against 12 April 2026, these give the later reading that is not in the future:
        // 04/03 gives 3 April rather than 4 March, and 05/04 gives 5 April because 4 May is still
        // to come. 12/31/2026 has no such reading and fails, while a month name leaves no doubt
        // and is accepted.
        row("de_DE", "03/04/2026", {2026, 4, 3});
        row("de_DE", "04/03/2026", {2026, 4, 3});
        row("de_DE", "05/04/2026", {2026, 4, 5});
        row("de_DE", "04/12/2026", {2026, 4, 12});
        row("de_DE", "2026-01-02", {2026, 1, 2});
        row("de_DE", "12/31/2026", {});
        row("de_DE", "31 Dec 2026", {2026, 12, 31});
        row("de_DE", "30.02.2026", {});
        row("en_US", "yesterday", {});
    }

    void Reads()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QTEST(ReadShortDate(text, {2026, 4, 12}).value_or(QDate()), "date");
    }

    // Where this failed, passed events would never be told.
    void EveryLocaleReadsWhatItWrites()
    {
        QStringList failing;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            QLocale::setDefault(locale);
            // Each date is its own reference, so a date equal to the reference must be accepted.
            // The first has a one-digit day and month, the second a day that cannot be a month.
            for (const QDate date : {QDate(2026, 3, 5), QDate(2028, 11, 30)}) {
                if (ReadShortDate(ShortDateText(date), date) != date)
                    failing.append(locale.name() + ' ' + ShortDateText(date));
            }
        }
        QCOMPARE(failing.join(", "), "");
    }
};

QTEST_GUILESS_MAIN(DatesTest)
#include "dates.moc"
