/*
 * Tests how stored options become the settings of a run, and above all what odd values lead to.
 * Each case writes an [Options] section into a sandbox and looks at the state built from it, or
 * passes its Store to the function that reads the option.
 */
#include "store/options.h"

#include "support/sandbox.h"

#include <QTest>

using namespace basDorvik;

class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void OnlyTheKnownWordsLeaveTheDefaults()
    {
        // Case and surrounding blanks do not matter in the words that are known.
        const Sandbox known("[Options]\nLanguage= Gr \nPlayDrums=no\nClearOnceOnly= NO\n");
        QCOMPARE(known.Run.CurrentLanguage, Language::German);
        QVERIFY(!known.Run.PlayDrumsFlag && !known.Run.ClearOnceOnlyFlag);

        const Sandbox odd("[Options]\nLanguage=de\nPlayDrums=0\nClearOnceOnly=\n");
        QCOMPARE(odd.Run.CurrentLanguage, Language::English);
        QVERIFY(odd.Run.PlayDrumsFlag && odd.Run.ClearOnceOnlyFlag);
    }

    void PeriodIsReadAsANumber()
    {
        using enum EventTypeCode;
        // The leading number decides: " 2nd" counts as 2 and "3.0" as 3. A fraction such as 1.5,
        // or a number outside 1 to 3, gives Yearly.
        const std::pair<QByteArray, EventTypeCode> cases[] = {
            {"", Yearly},  {"1", Monthly}, {" 2nd", Weekly}, {"3.0", OnceOnly},
            {"7", Yearly}, {"-1", Yearly}, {"abc", Yearly},  {"1.5", Yearly},
        };
        for (const auto& [stored, kind] : cases)
            QVERIFY2(ReadPeriod(Sandbox("[Options]\nPeriod=" + stored).Run.Store) == kind, stored.data());
    }

    void ALastCheckThatIsNoDateOrOutOfRangeCountsAsToday()
    {
        const auto read = [](const QString& stored) {
            return ReadLastCheck(Sandbox("[Options]\nLastCheck=" + stored.toUtf8()).Run.Store, testDay);
        };
        QCOMPARE(read("never"), testDay);
        // 32767 days back is the furthest that is kept; one day more already gives today.
        QCOMPARE(read(testDay.addDays(-32767).toString(Qt::ISODate)), testDay.addDays(-32767));
        QCOMPARE(read(testDay.addDays(-32768).toString(Qt::ISODate)), testDay);
    }
};

QTEST_GUILESS_MAIN(OptionsTest)
#include "options.moc"
