/*
 * Tests reading and writing a single INI value down to the bytes of the file. Each test makes a
 * Sandbox, which puts the given bytes into a real file in a temporary folder, and then calls the
 * profile functions or the sandbox's Store on it. The write tests compare the whole file, so that
 * a change outside the one line shows. Qt Test runs each method ending in _data first, to supply
 * the rows for its namesake. The last test feeds in random files.
 */
#include "platform/profile.h"

#include "support/sandbox.h"

#include <QRandomGenerator>
#include <QTest>

using namespace basWin32API;

class ProfileTest : public QObject {
    Q_OBJECT

private slots:
    void Reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("value");
        const auto row = [](const char* name, const QByteArray& file, const QString& value) {
            QTest::newRow(name) << file << value;
        };
        row("no file", {}, "");
        row("no final line end", "[May]\r\n1=a", "a");
        // The CR ends the header as well as the entries, so the first 1 within May is 1=a, while
        // 1=x still belongs to June.
        row("lone CR as line end", "[June]\r\n1=x\r[May]\r1=a\r2=x\r", "a");
        row("case and blanks", " [ mAY\t] \n\t1 =a\n", "a");
        row("comments and strangers", ";[May]\n1=x\n[Mayo]\n1=y\n[May]\n;1=z\n11=z\nnoise\n1=a\n", "a");
        row("key of the next section", "[May]\n[June]\n1=x\n", "");
        row("doubled key", "[May]\n1=a\n1=x\n", "a");
        // Only the first section of a name counts, even when it lacks the key and a later one has
        // it.
        row("doubled section", "[May]\n2=x\n[May]\n1=x\n", "");
        row("nothing is special in a value", "[May]\n1=; \"a\"\t=[b] \r\n", "; \"a\"\t=[b] ");
        // E4 before an r is not valid UTF-8, so the bytes E4, 80 and 9F are expected as ä, € and
        // Ÿ.
        row("Windows-1252", "[May]\r\n1=M\xE4rz \x80\x9F\r\n", "März €Ÿ");
        row("UTF-8", "[May]\n1=März €\n", "März €");
        row("byte-order mark", "\xEF\xBB\xBF[May]\n1=ä\n", "ä");
        // 70,002 characters are more than a 16-bit length can count, and the last two must still
        // come back.
        row("long value", "[May]\n1=" + QByteArray(70'000, 'a') + ";F", QString(70'000, 'a') + ";F");
        row("zeros left by a crash", "[May]\n1=a;3" + QByteArray(9, '\0'), "a;3");
    }

    void Reads()
    {
        QFETCH(QByteArray, file);
        // The temporary Sandbox, and with it the file, lives until the comparison is done. A
        // missing file must give an empty value, as value() needs a result in the first row too.
        QTEST(GetPrivateProfileStringA("May", "1", Sandbox(file).Run.Store.IniFile()).value(), "value");
    }

    void WritesOnlyItsOwnLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        const auto row = [](const char* name, const QByteArray& before, const QString& value, const QByteArray& after) {
            QTest::newRow(name) << before << value << after;
        };
        row("new file", {}, "ä", "[May]\r\n1=ä\r\n");
        // Only the value of the first matching key changes. The blanks around the key, the mixed
        // line ends, the second 1=x and the stray byte FF stay as they were.
        row("replace", ";c\r\n[ MAY ]\n 1 =old\r\n1=x\n\xFF", "a", ";c\r\n[ MAY ]\n 1 =a\r\n1=x\n\xFF");
        row("clear", "[May]\n1=old\n", "", "[May]\n1=\n");
        row("replace before a lone CR", "[May]\r\n1=old\r[June]\r5=b\r\n", "a", "[May]\r\n1=a\r[June]\r5=b\r\n");
        row("new key, only CR", "[May]\r2=b\r[June]\r", "a", "[May]\r2=b\r1=a\r[June]\r");
        // A new key goes right behind the last entry of its section, ahead of the blank line. The
        // comment does not count as an entry although it holds an equals sign.
        row("new key", "[May]\n2=b\n\n; a=b\n[June]\n", "a", "[May]\n2=b\n1=a\n\n; a=b\n[June]\n");
        row("first of two sections", "[May]\n[May]\n1=x\n", "a", "[May]\n1=a\n[May]\n1=x\n");
        // An unfinished last line first gets its line end, or the new key would become part of the
        // value b.
        row("new key, open last line", "[May]\r\n2=b", "a", "[May]\r\n2=b\r\n1=a\r\n");
        row("new section, open last line", "[June]\n2=b", "a", "[June]\n2=b\n[May]\n1=a\n");
        row("only a byte-order mark", "\xEF\xBB\xBF", "ä", "\xEF\xBB\xBF[May]\r\n1=ä\r\n");
        row("Windows-1252", "[May]\n1=\xE4\n", "ö€", "[May]\n1=\xF6\x80\n");
        // The drum has no byte in Windows-1252, so the new line is UTF-8 while the line with E4
        // keeps its byte. The value must still be read back correctly from such a mixed file.
        row("beyond Windows-1252", "[May]\n2=\xE4\n", "ö🥁", "[May]\n2=\xE4\n1=ö🥁\n");
        // In Windows-1252 these two characters would be the bytes C3 A4, which are also the UTF-8
        // form of ä. The line is therefore expected in UTF-8 despite the E4 above it.
        row("would be read as UTF-8", "[May]\n2=\xE4\n", "Ã¤", "[May]\n2=\xE4\n1=Ã¤\n");
        row("starts like a byte-order mark", "[May]\n", QChar(0xFEFF) + QString("a"), "[May]\n1=\uFEFFa\n");
    }

    void WritesOnlyItsOwnLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        const Sandbox sandbox(before);
        QVERIFY(sandbox.Run.Store.Write({"May", "1"}, value));
        QTEST(sandbox.Content(), "after");
        QCOMPARE(sandbox.Read("May", "1"), value);
    }

    void RefusesValuesThatCouldForgeLines()
    {
        const Sandbox sandbox("[May]\n1=a\n");
        // A CR or LF within the value would end its line and turn 2=forged into a key of its own.
        // A zero character is refused too, and the file must stay untouched.
        for (const QChar breaker : {u'\r', u'\n', u'\0'})
            QVERIFY(!sandbox.Run.Store.Write({"May", "1"}, QString("b") + breaker + "2=forged"));
        QCOMPARE(sandbox.Content(), "[May]\n1=a\n");
    }

    void AUtf16FileIsNotSpoiledWithLinesOfAnotherEncoding()
    {
        // The explicit length keeps the zero bytes: 2 bytes of mark and 2 for each of the 5
        // characters make 12.
        const QByteArray content("\xFF\xFE[\0M\0a\0y\0]\0", 12);
        const Sandbox sandbox(content);
        QVERIFY(!sandbox.Run.Store.Write({"May", "1"}, "a"));
        QCOMPARE(sandbox.Content(), content);
    }

    void WhateverTheFileHoldsAWrittenValueComesBack()
    {
        // Parts of headers, keys, marks and broken UTF-8. FF is among them but FE is not, so no
        // file can begin with a UTF-16 mark, with which a write is refused.
        const QByteArrayList pieces{"[",
                                    "]",
                                    "[May]",
                                    "May",
                                    "=",
                                    "1",
                                    "1=",
                                    ";",
                                    " ",
                                    "\r",
                                    "\n",
                                    "\n",
                                    "\xEF\xBB\xBF",
                                    "\xFF",
                                    "\xC3",
                                    QByteArray(1, '\0')};
        // The fixed seed gives the same 500 files in each run, so a failure can be repeated.
        QRandomGenerator random(1);
        const Sandbox sandbox;
        const auto& file = sandbox.Run.Store.IniFile();
        for (int round = 0; round < 500; ++round) {
            QByteArray noise;
            for (int count = random.bounded(20); count > 0; --count)
                noise += pieces[random.bounded(pieces.size())];
            // This replaces the whole file, so no round depends on what the one before has
            // written.
            SetContentOf(sandbox.File(), noise);
            QVERIFY(WritePrivateProfileStringA("May", "1", "ä;3", file));
            QVERIFY2(GetPrivateProfileStringA("May", "1", file) == "ä;3", noise.toPercentEncoding().data());
        }
    }
};

QTEST_GUILESS_MAIN(ProfileTest)
#include "profile.moc"
