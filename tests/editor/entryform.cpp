/*
 * Checks the editor's form within the test process: saving, clearing, the limits on the days, and
 * the question that protects unsaved text. A test selects a day, types, and queues the reply to a
 * message box before the click that raises it. Afterwards it compares the boxes shown, the form
 * and the settings file. What holds throughout is that typed text goes away only after it was
 * saved, cleared or given up with No.
 */
#include "check/findings.h"
#include "support/editor.h"
#include "support/faults.h"

#include <QRadioButton>

using namespace basDorvik;

namespace {

// The entry lies on today's date in these tests, so a new Editor shows it without a click.
const QByteArray stored = "[April]\n12=stored;1\n";

// Every way of leaving the entry on show.
const char* const departures[] = {"btnDay(3)", "btnDay(0)", "btnMonth(5)", "optWeekly", "BtnDone", "close box"};

void Depart(Editor& editor, const QString& departure)
{
    if (departure == "close box")
        ClickCloseBox(editor.Window);
    else
        editor.Click(departure);
}

// The lines of a message box are joined with "|" in what the tests compare.
QString Details(const Editor& editor)
{
    return "|File: " + editor.File() + "|Section: [April]|Key: 12";
}

// The text is still there, marked, and protected by the question.
bool StillGuards(Editor& editor, const QString& text)
{
    // The reply has to be there before the click. Escape gives up the departure, so the text can
    // still be compared after the question.
    editor.Asked.ReplyWith(Reply::Escape);
    editor.Click("btnDay(1)");
    return editor.Asked.Take() == QStringList{saveQuestion} && editor.Text("ebxMessage") == text &&
           editor.LooksUnsaved();
}

} // namespace

class EntryFormTest : public QObject {
    Q_OBJECT

private slots:
    void SavesAndClearsUnderTheSelection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        const auto row = [](const char* clicks, const char* section, const char* key) {
            QTest::newRow(clicks) << section << key;
        };
        // February keeps the 31st that was chosen in March, and saving writes it under that day.
        row("btnMonth(3) btnDay(31) btnMonth(2)", "February", "31");
        // The 31 yearly days come first, so button 62 is the 31st of the monthly group.
        row("optMonthly btnDay(62)", "Monthly", "31");
        row("optWeekly btnWeekday(7)", "Weekly", "7");
        // Switching the language back and forth must not disturb the kind or the day selected.
        row("optOnce btnDay(1) btnLanguage btnMonth(3) btnLanguage", "March(once)", "1");
    }

    void SavesAndClearsUnderTheSelection()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        Editor editor;
        editor.Click(QTest::currentDataTag());
        // The text holds what the file format could trip over: outer spaces, a no-break space, a
        // semicolon and a line break. The stored value loses the outer spaces but keeps the
        // no-break space, and the days follow the last semicolon. The form goes on showing the
        // text as typed.
        editor.Enter("ebxMessage", " Grüße\u00A0;\nzwei ");
        editor.Enter("ebxDays", "6");
        QVERIFY(editor.LooksUnsaved());

        editor.Click("btnSave");
        QCOMPARE(editor.Read(section, key), "Grüße\u00A0;\\\\zwei;6");
        QCOMPARE(editor.Shown(), " Grüße\u00A0;\r\nzwei ;6");
        QVERIFY(editor.LooksSaved());

        editor.Click("btnClear");
        // Clear keeps the key and empties its value. The 6 days stay in the form and do not make
        // it look unsaved.
        QVERIFY(editor.Content().contains(('[' + section + "]\r\n" + key + "=\r\n").toUtf8()));
        QCOMPARE(editor.Shown(), ";6");
        QVERIFY(editor.LooksSaved());
        QCOMPARE(editor.Asked.Take(), {});
    }

    void InGermanTheButtonsDoWhatTheySay()
    {
        Editor editor(stored);
        editor.Click("btnLanguage");
        editor.Enter("ebxMessage", "getippt");
        // The button is found by its German caption, so a caption on the wrong button would show
        // in the file.
        editor.ClickCaption("Speichern");
        QCOMPARE(editor.Read("April", "12"), "getippt;1");
        editor.ClickCaption("Löschen");
        QCOMPARE(editor.Read("April", "12"), "");
    }

    // The names come from the locale, so that a slip in the program's own tables cannot cancel itself out.
    void WhatIsSavedUnderAWeekdayOrAMonthIsDueThen()
    {
        for (const QLocale& locale : {QLocale("en_US"), QLocale("de_DE")}) {
            Editor editor;
            if (locale.language() == QLocale::German)
                editor.Click("btnLanguage");
            // Returns the text as the check for events gives it, with a line end, so that callers
            // can compare directly.
            const auto saveUnder = [&](const QString& caption) {
                editor.ClickCaption(caption);
                editor.Enter("ebxMessage", caption);
                editor.Click("btnSave");
                return caption + "\r\n";
            };
            const auto dueOn = [&](QDate day) { return GatherEvents(editor.Run.Store, day, Language::English); };

            // Only the month is clicked, so the day stays the 12th and the loop visits the 12th of
            // each month until the year changes.
            for (QDate day(2026, 1, testDay.day()); day.year() == 2026; day = day.addMonths(1)) {
                const QString message = saveUnder(locale.monthName(day.month()));
                QCOMPARE(dueOn(day).Yearly, message);
                // The section has its English name in the file even while the form is German, so
                // both languages share the same entries.
                QVERIFY(editor.Content().contains('[' + QLocale::c().monthName(day.month()).toUtf8() + ']'));
            }
            editor.Click("optWeekly");
            // Seven days in a row cover each weekday once. Going by name bridges the two ways of
            // counting, since Qt begins with Monday as 1 and the file with Sunday.
            for (QDate day = testDay; day < testDay.addDays(7); day = day.addDays(1)) {
                const QString message = saveUnder(locale.dayName(day.dayOfWeek()));
                QCOMPARE(dueOn(day).Weekly, message);
            }
        }
    }

    void ALongMessageComesBackWholeWithItsDays()
    {
        const QByteArray message(3000, 'x');
        // The C stands for 12 days, and the 15 saved below becomes F.
        Editor editor("[April]\n12=" + message + ";C\n");
        QCOMPARE(editor.Shown(), message + ";12");
        editor.Enter("ebxDays", "15");
        editor.Click("btnSave");
        QCOMPARE(editor.Read("April", "12"), message + ";F");

        // A negative number makes the save fail with an error box, which quotes the value. Only
        // the first 1000 characters appear there, followed by an ellipsis.
        editor.Enter("ebxDays", "-1");
        editor.Click("btnSave");
        QVERIFY(editor.Asked.Take().value(0).endsWith("|Value: " + message.first(1000) + "…"));
    }

    // A delayed Clear would hit the day that was clicked in the meantime.
    void AnAccessKeyActsAtOnce()
    {
        Editor editor(stored + "3=kept;0\n");
        Press(editor.Window, Qt::Key_C, Qt::AltModifier);
        editor.Click("btnDay(3)");
        QCOMPARE(editor.Read("April", "12"), "");
        QCOMPARE(editor.Shown(), "kept;0");
    }

    void AChangeOfTheDaysAloneAsksNothing()
    {
        Editor editor(stored);
        editor.Enter("ebxDays", "9");
        editor.Click("btnDay(3)");
        QCOMPARE(editor.Asked.Take(), {});
        // The 9 is dropped without a question, because it is the text that the question protects.
        QCOMPARE(editor.Read("April", "12"), "stored;1");
    }

    void RefusesMoreDaysThanTheKindAllows_data()
    {
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("optYearly") << 15 << "For yearly events days ahead must be a value between 0 and 15.";
        // Entries for one time only share the limit and the sentence of the yearly ones.
        QTest::newRow("optOnce") << 15 << "For yearly events days ahead must be a value between 0 and 15.";
        QTest::newRow("optMonthly") << 15 << "For monthly events days ahead must be a value between 0 and 15.";
        QTest::newRow("optWeekly") << 6 << "For weekly events days ahead must be a value between 0 and 6.";
        QTest::newRow("optMonthly btnLanguage")
            << 15 << "Für monatliche Ereignisse bitte nur 0 bis 15 Tage im voraus eintragen.";
    }

    void RefusesMoreDaysThanTheKindAllows()
    {
        QFETCH(int, most);
        QFETCH(QString, refusal);
        Editor editor;
        editor.Click(QTest::currentDataTag());
        const QByteArray before = editor.Content();
        // One more than the limit is refused and leaves the file untouched. The limit itself is
        // then accepted from the same form, written as a hexadecimal digit: 15 gives "=;F".
        editor.Enter("ebxDays", QString::number(most + 1));
        editor.Click("btnSave");
        QCOMPARE(editor.Asked.Take(), {"Dorvikon: " + refusal});
        QCOMPARE(editor.Content(), before);

        editor.Enter("ebxDays", QString::number(most));
        editor.Click("btnSave");
        QVERIFY(editor.Content().endsWith("=;" + QByteArray::number(most, 16).toUpper() + "\r\n"));
    }

    void AFailedWriteLeavesTheTextUnsaved()
    {
        Editor editor(stored);
        editor.Enter("ebxMessage", "a\nb");
        // The file is read-only until this goes out of scope, which covers both the save and the
        // clear.
        const Protected readOnly(editor);
        editor.Click("btnSave");
        QCOMPARE(editor.Asked.Take(),
                 {"beep ! Dorvikon Save Error: There was an error saving:" + Details(editor) + R"(|Value: a\\b;1)"});
        // The form hands the line break back as a carriage return and a line feed.
        QVERIFY(StillGuards(editor, "a\r\nb"));

        editor.Click("btnClear");
        QCOMPARE(editor.Asked.Take(),
                 {"beep ! Dorvik Error: There was an error clearing this entry:" + Details(editor)});
        // Clear must not empty the form before the file has been written, or the text would be
        // lost in both places.
        QVERIFY(StillGuards(editor, "a\r\nb"));
    }

    void AnUnexpectedErrorLeavesTheTextUnsaved()
    {
        Editor editor(stored);
        const QString saveError = "beep ! Dorvik Save Error: There was an unexpected error saving:" + Details(editor);
        editor.Enter("ebxMessage", "typed");
        {
            // Throws from within the write, as if memory had run out. The braces end the fault
            // before the next save, whose failure comes from the -1 instead.
            const SyncFault outOfMemory([]() -> int { throw std::bad_alloc(); });
            editor.Click("btnSave btnClear");
        }
        editor.Enter("ebxDays", "-1");
        editor.Click("btnSave");
        // The boxes come in the order of the clicks. Clear quotes an empty value, because that is
        // what it was about to write.
        QCOMPARE(editor.Asked.Take(),
                 QStringList({saveError + "|Value: typed;1",
                              "beep ! Dorvik Clear Error: There was an unexpected error clearing:" + Details(editor) +
                                  "|Value: ",
                              saveError + "|Value: typed;-1"}));
        QVERIFY(StillGuards(editor, "typed"));
        QCOMPARE(editor.Read("April", "12"), "stored;1");
    }

    void YesSavesUnderTheOldSelectionAndNoDiscards_data()
    {
        QTest::addColumn<QString>("departure");
        for (const char* departure : departures)
            QTest::newRow(departure) << departure;
    }

    void YesSavesUnderTheOldSelectionAndNoDiscards()
    {
        QFETCH(QString, departure);
        // Default is the answer that Enter gives, and it must save just as Yes does.
        for (const Reply reply : {Reply::Yes, Reply::Default, Reply::No}) {
            // The entry is on the 20th, not today, so that btnDay(0) really leaves it.
            Editor editor("[April]\n20=stored;1\n");
            editor.Click("btnDay(20)");
            editor.Enter("ebxMessage", "typed");
            editor.Asked.ReplyWith(reply);
            Depart(editor, departure);
            QCOMPARE(editor.Asked.Take(), {saveQuestion});
            QCOMPARE(editor.Read("April", "20"), reply == Reply::No ? "stored;1" : "typed;1");
            // BtnDone and the close box close the window, after which there is no form to look at.
            // The other departures lead to an empty entry.
            QVERIFY(!editor.Window.isVisible() || (editor.Shown() == ";0" && editor.LooksSaved()));
        }
    }

    void WithoutASaveOrANoTheDepartureIsGivenUp_data() { YesSavesUnderTheOldSelectionAndNoDiscards_data(); }

    void WithoutASaveOrANoTheDepartureIsGivenUp()
    {
        QFETCH(QString, departure);
        Editor editor;
        editor.Click("btnDay(20)");
        editor.Enter("ebxMessage", "typed");
        const QByteArray before = editor.Content();
        // The boxes tell how far it got: one is the question alone, two are the question and the
        // error or refusal after a Yes. The yearly kind must still be checked, since a click on
        // optWeekly would move the mark by itself.
        const auto staysAfter = [&](Reply reply, int boxes) {
            editor.Asked.ReplyWith(reply);
            Depart(editor, departure);
            return editor.Asked.Take().size() == boxes && editor.Window.isVisible() && editor.LooksUnsaved() &&
                   editor.Content() == before && Find<QRadioButton>(editor.Window, "optYearly")->isChecked();
        };
        QVERIFY(staysAfter(Reply::Escape, 1));
        QVERIFY(staysAfter(Reply::CloseBox, 1));
        {
            const Protected readOnly(editor);
            QVERIFY(staysAfter(Reply::Yes, 2));
        }
        // 16 is one more than a yearly entry allows, so the save behind the Yes is refused, and
        // the departure with it.
        editor.Enter("ebxDays", "16");
        QVERIFY(staysAfter(Reply::Yes, 2));
        // Neither BtnDone nor the close box may have ended the program along the way.
        QVERIFY(!editor.Run.ProgramEnded);

        // After all the refusals the form still works, and the text goes to the day it was typed
        // for.
        editor.Enter("ebxDays", "2");
        editor.Click("btnSave");
        QCOMPARE(editor.Read("April", "20"), "typed;2");
    }
};

WINDOW_TEST_MAIN(EntryFormTest)
#include "entryform.moc"
