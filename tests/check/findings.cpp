/*
 * Runs settings files with known content through GatherEvents and compares the texts that come
 * back. Gather builds a sandbox around one file and asks for the findings of a day, Sunday 12
 * April 2026 unless the test names another. Blocks folds the passed and upcoming texts into one
 * line per event, so that a data row can list its expectation as short strings. The first test
 * compares the raw texts as well, line breaks included.
 */
#include "check/findings.h"

#include "support/sandbox.h"

#include <QTest>

using namespace basDorvik;

namespace {

const QString rule = "----------------------------------------------------------------";

Findings Gather(const QByteArray& file, QDate today = testDay, Language language = Language::English)
{
    // The temporary sandbox lives to the end of the whole expression, so its store is still there
    // while the events are gathered.
    return GatherEvents(Sandbox(file).Run.Store, today, language);
}

// One line for each block: its heading and its message.
QStringList Blocks(QString text)
{
    return text.replace("\r\n" + rule + "\r\n", " ").split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

class FindingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale("en_US")); }

    void TheFiveTextsToTheLastLineBreak()
    {
        // The file holds two backslashes between a and b, which come out as a line break. The last
        // check was on 10 April, and p of that same day is told again; u and v are 1 and 2 days
        // ahead, just within their notice.
        const QByteArray file = "[Options]\nLastCheck=4/10/26\n[April]\n10=p;0\n11=q;0\n12=a\\\\b;F\n13=u;1\n"
                                "[April(once)]\n12=once;0\n14=v;2\n[Monthly]\n12=monthly;0\n[Weekly]\n1=weekly;0\n";
        const Findings found = Gather(file);
        QCOMPARE(found.Yearly, "a\r\nb\r\nonce\r\n");
        QCOMPARE(found.Monthly, "monthly\r\n");
        QCOMPARE(found.Weekly, "weekly\r\n");
        QCOMPARE(found.Passed, "\r\nFriday, 10. April 2026 (2 days ago):\r\n" + rule + "\r\np\r\n\r\n\r\n\r\n" +
                                   "\r\nSaturday, 11. April 2026 (1 days ago):\r\n" + rule + "\r\nq\r\n\r\n\r\n\r\n");
        QCOMPARE(found.Upcoming, "Monday, 13. April 2026 (in 1 days):\r\n" + rule + "\r\nu\r\n\r\n\r\n\r\n" +
                                     "Tuesday, 14. April 2026 (in 2 days):\r\n" + rule + "\r\nv\r\n\r\n\r\n\r\n");

        // The names follow the locale and the rest the language.
        const Findings german = Gather(file, testDay, Language::German);
        QCOMPARE(Blocks(german.Passed).last(), "Saturday, 11. April 2026 (vor 1 Tagen): q");
        QCOMPARE(Blocks(german.Upcoming).last(), "Tuesday, 14. April 2026 (in 2 Tagen): v");
    }

    void PassedAndUpcoming_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("blocks");
        const auto row = [](const char* name, QDate today, const QByteArray& file, const QStringList& blocks) {
            QTest::newRow(name) << today << file << blocks;
        };
        const QByteArray since = "[Options]\nLastCheck=";
        // The figure after the semicolon is the notice in days, and F reaches 15: a is 3 days
        // ahead with notice 3 and appears, b is 4 ahead and does not, e is 15 ahead and f 16. The
        // small f gives d no notice.
        row("notice reaches", testDay, "[April]\n15=a;3\n16=b;3\n13=c;0\n14=d;f\n27=e;F\n28=f;F",
            {"Wednesday, 15. April 2026 (in 3 days): a", "Monday, 27. April 2026 (in 15 days): e"});
        row("order within a day", testDay, "[Weekly]\n2=w;1\n[Monthly]\n13=m;1\n[April(once)]\n13=o;1\n[April]\n13=y;1",
            {"Monday, 13. April 2026 (in 1 days): y", "Monday, 13. April 2026 (in 1 days): o",
             "Monday, 13. April 2026 (in 1 days): m", "Monday, 13. April 2026 (in 1 days): w"});
        // Today is a Sunday, so sun comes round again in 7 days, which is not announced although
        // its notice would reach.
        row("weekly only six days ahead", testDay, "[Weekly]\n1=sun;F\n7=sat;F",
            {"Saturday, 18. April 2026 (in 6 days): sat"});
        row("into the new year", {2026, 12, 30}, "[January]\n2=a;3\n[December]\n2=b;3",
            {"Saturday, 02. January 2027 (in 3 days): a"});
        // Neither 29 nor 30 February exists in 2026, and these entries do not slide into March; 1
        // March is 2 days ahead.
        row("days that February lacks", {2026, 2, 27}, "[February]\n29=a;5\n[Monthly]\n30=b;5\n1=c;5",
            {"Sunday, 01. March 2026 (in 2 days): c"});
        row("leap day", {2028, 2, 27}, "[February]\n29=a;5", {"Tuesday, 29. February 2028 (in 2 days): a"});
        row("blanks left by hand", testDay, "[April]\n13 = a;1 \n14= ", {"Monday, 13. April 2026 (in 1 days): a"});
        row("tabs left by hand", testDay, "[April]\n13=\ta\tb\t;1\t \t\n12=\t",
            {"Monday, 13. April 2026 (in 1 days): \ta\tb\t"});
        row("first check", testDay, "[April]\n11=a;0", {});
        row("checked today", testDay, since + "4/12/2026\n[April]\n11=a;0", {});
        row("checked in the future", testDay, since + "5/1/2026\n[April]\n11=a;0\n20=b;0", {});
        row("only yearly ones pass", testDay, since + "4/1/2026\n[April(once)]\n5=a;0\n[Monthly]\n5=b;0", {});
        // The 367 days back to the last check hold 31 December twice but 30 December once, as 30
        // December 2025 lies before the check.
        row("more than a year away", {2027, 1, 2}, since + "12/31/2025\n[December]\n30=a;0\n31=b;0",
            {"Wednesday, 31. December 2025 (367 days ago): b", "Wednesday, 30. December 2026 (3 days ago): a",
             "Thursday, 31. December 2026 (2 days ago): b"});
    }

    void PassedAndUpcoming()
    {
        QFETCH(QDate, today);
        QFETCH(QByteArray, file);
        const Findings found = Gather(file, today);
        QTEST(Blocks(found.Passed + found.Upcoming), "blocks");
    }

    void AnEntryOfAnyKindIsAFindingEvenWithNoMessage()
    {
        // An empty value is no entry, and the 20th is 8 days ahead with a notice of 3. A lone
        // semicolon with its notice, as below, is enough to count.
        QVERIFY(!Gather("[April]\n12=\n20=far off;3").FoundAny());
        for (const char* file : {"[April]\n12=;0", "[April(once)]\n12=x", "[Monthly]\n12=;0", "[Weekly]\n1=;0",
                                 "[April]\n13=;1", "[April]\n11=;0\n[Options]\nLastCheck=4/11/26"})
            QVERIFY2(Gather(file).FoundAny(), file);
    }

    void OnlyYearlyAndOnceOnlyEntriesMakeTodayAnEventDay()
    {
        QCOMPARE(Gather("[April]\n12=a;0").TodayEventDay(), 12);
        QCOMPARE(Gather("[April(once)]\n12=a;0").TodayEventDay(), 12);
        QCOMPARE(Gather("[Monthly]\n12=a;0\n[Weekly]\n1=b;0\n[April]\n13=c;1").TodayEventDay(), 0);
    }
};

QTEST_GUILESS_MAIN(FindingsTest)
#include "findings.moc"
