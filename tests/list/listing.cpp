/*
 * Compares the text of each listing, character by character, with one built from headings, entry
 * lines and separators. Text puts an event file into a temporary sandbox and lists its store, so
 * no test sees another's entries.
 */
#include "list/listing.h"

#include "support/sandbox.h"

#include <QTest>

using namespace basDorvik;

namespace {

// Days are out of order here but listed in order. 6 has no value and is not listed, 5 has just a
// number and is, and 31 April is listed although there is no such day. In the text of 12 the
// leading blanks go, two backslashes become a semicolon and a blank, and the single one at the end
// stays.
const QByteArray events = "[March]\n12=  two\\\\lines\\;3\n5=;0\n6=\n[April]\n31=stray;0\n[March(once)]\n5=x\n"
                          "[Monthly]\n5=rent;F\n[Weekly]\n7=last;0\n1=first;0\n";

const QString separator = QString(80, '-') + "\r\n";

QString Heading(const QString& title)
{
    return QString(80, '=') + "\r\n" + title + "\r\n" + QString(80, '=') + "\r\n";
}

QString Text(Listing listing, Language language = Language::English, const QByteArray& file = events)
{
    // The temporary sandbox lives until the end of this statement, so the store is valid during
    // the call.
    return ListingText(Sandbox(file).Run.Store, listing, language);
}

} // namespace

class ListingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so the names of months and weekdays do not depend on the machine.
    void init() { QLocale::setDefault(QLocale("en_US")); }

    void EachKindAndAllTogether()
    {
        const QString yearly = Heading("YEARLY EVENTS") + "05. March --> \r\n12. March --> two; lines\\\r\n" +
                               separator + "31. April --> stray\r\n" + separator;
        // Monthly lines have no month name, hence the two blanks, and without months there is no
        // separator either.
        const QString monthly = Heading("MONTHLY EVENTS") + "05.  --> rent\r\n";
        const QString weekly = Heading("WEEKLY EVENTS") + "Sunday --> first\r\nSaturday --> last\r\n";
        const QString onceOnly = Heading("ONCE ONLY EVENTS") + "05. March --> \r\n" + separator;
        QCOMPARE(Text(Listing::Yearly), yearly);
        QCOMPARE(Text(Listing::Monthly), monthly);
        QCOMPARE(Text(Listing::Weekly), weekly);
        QCOMPARE(Text(Listing::OnceOnly), onceOnly);
        QCOMPARE(Text(Listing::All), yearly + monthly + weekly + onceOnly);
    }

    void SortedHasMonthlyEntriesUnderEveryMonth()
    {
        const QByteArray file = "[March(once)]\n31=o;0\n2=early;0\n[March]\n31=y;0\n[Monthly]\n31=m;0\n[Weekly]\n2=w;0";
        QString expected = Heading("ALLE EREIGNISSE NACH DATUM UND WOCHENTAG");
        for (const QString& month :
             QString("Januar Februar März April Mai Juni Juli August September Oktober November Dezember").split(' ')) {
            // On one day the monthly entry comes first, then the yearly, then the once only one.
            // Day 31 is repeated under each month, even February.
            expected += month == "März" ? "02. März --> early\r\n31. März --> m\r\n31. März --> y\r\n31. März --> o\r\n"
                                        : "31. " + month + " --> m\r\n";
            expected += separator;
        }
        // Weekdays are named by the locale, not by the language.
        expected += Heading("WÖCHENTLICHE EREIGNISSE") + "Monday --> w\r\n";
        QCOMPARE(Text(Listing::AllSorted, Language::German, file), expected);
    }

    void WithNoFileThereAreOnlyHeadings()
    {
        QCOMPARE(Text(Listing::All, Language::German, {}),
                 Heading("JÄHRLICHE EREIGNISSE") + Heading("MONATLICHE EREIGNISSE") +
                     Heading("WÖCHENTLICHE EREIGNISSE") + Heading("EINMALIGE EREIGNISSE"));
        QCOMPARE(Text(Listing::AllSorted, Language::English, {}),
                 Heading("ALL EVENTS BY DATE AND WEEKDAY") + Heading("WEEKLY EVENTS"));
    }
};

QTEST_GUILESS_MAIN(ListingTest)
#include "listing.moc"
