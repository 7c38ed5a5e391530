/*
 * Tests the stored form of an entry, which is the message, a semicolon and the days in
 * hexadecimal, and the reading of days that a user types. Encoding and decoding are checked apart,
 * as decoding must also cope with text that the encoder would not produce.
 */
#include "store/entry.h"

#include "store/text.h"

#include <QTest>

using namespace basDorvik;

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    void Encodes()
    {
        // Spaces at both ends go, CR LF becomes two backslashes, and 15 becomes F.
        QCOMPARE(EntryValue({"  one\r\ntwo; a=b  ", 15}), R"(one\\two; a=b;F)");
        // LF CR counts as two breaks and so gives four backslashes, unlike CR LF.
        QCOMPARE(EntryValue({"a\rb\nc\n\rd\u2028e\u2029f", 0}), R"(a\\b\\c\\\\d\\e\\f;0)");
        QCOMPARE(EntryValue({"\t a\u00A0\r\n", 10}), "\t a\u00A0\\\\;A");
        QCOMPARE(EntryValue({"   ", 0}), ";0");
    }

    void Decodes_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("days");
        QTest::newRow(R"(one\\two; three;A)") << "one\r\ntwo; three" << 10;
        // Of three backslashes the first two make the line break and the third stays, as does a
        // single one.
        QTest::newRow(R"(a\b\\\c;3)") << "a\\b\r\n\\c" << 3;
        QTest::newRow(";7") << "" << 7;
        QTest::newRow("lower case;a") << "lower case" << 0;
        // Without a semicolon the last two characters are cut off all the same.
        QTest::newRow("no digit") << "no dig" << 0;
        QTest::newRow("7") << "" << 0;
    }

    void Decodes()
    {
        const Entry entry = ParseEntry(QTest::currentDataTag());
        QTEST(entry.Message, "message");
        QTEST(entry.DaysAhead, "days");
    }

    void ReadsHexadecimalDigits()
    {
        QCOMPARE(HexToInt(u""), 0);
        // A lower-case letter counts as the digit 0, so this is 1 * 16 + 0.
        QCOMPARE(HexToInt(u"1a"), 16);
        QCOMPARE(HexToInt(u"7FFF"), 32767);
        QVERIFY(!HexToInt(u"8000"));
    }

    void ReadsTypedDays()
    {
        constexpr int error = -1;
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Blanks within the digits
        // are skipped, and a comma ends the number. The -1 stands for no result, as beyond 32767
        // or below 0.
        const std::pair<const char*, int> cases[] = {
            {"", 0},          {"soon", 0},      {" 1 2 days", 12}, {"+3", 3},   {"2.5", 2},
            {"3.5", 4},       {"15.5", 16},     {"2,9", 2},        {".6", 1},   {"-0.5", 0},
            {"32767", 32767}, {"32768", error}, {"-1", error},     {"1e1", 10}, {"1e999", error},
        };
        for (const auto& [typed, days] : cases)
            QVERIFY2(ReadDaysAhead(typed).value_or(error) == days, typed);
    }
};

QTEST_GUILESS_MAIN(EntryTest)
#include "entry.moc"
