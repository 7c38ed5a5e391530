/*
 * Runs the built program as a separate process and checks its start: command lines, the daily
 * check for due events, errors, and the sequence of windows up to its exit. Each test writes a
 * settings file into a sandbox folder, starts the program there, and compares exit status, error
 * output and the file afterwards. Where windows are involved, keys and clicks go through the real
 * display, so a test has to wait for a window before it types.
 */
#include "store/eventkind.h"
#include "support/bell.h"
#include "support/process.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace basDorvik;

namespace {

// These are arguments for env, so they must stand before any assignment and before the program.
const QStringList noDisplay{"-u", "DISPLAY"};

// Gives a section with one entry "due" that falls on the day so many days from now, or back if
// negative. A yearly entry on 12 April becomes "[April]\n12=due;0\n". It ends in a line break so
// that a further section can follow.
QByteArray EntryIn(int days, EventTypeCode kind)
{
    const EntryPlace place = KindOf(kind).PlaceOn(CalendarDay::Of(QDate::currentDate().addDays(days)));
    return ('[' + place.Section + "]\n" + place.Key + "=due;0\n").toUtf8();
}

// The date is in ISO form, which the program has to understand as a LastCheck whatever the locale.
// No line break follows, so it goes last in a file.
QByteArray DaysAgo(int days)
{
    return QDate::currentDate().addDays(-days).toString(Qt::ISODate).toUtf8();
}

// The program over a disk on which the given reads of the settings file fail: "3" is the third, "3+" all from there.
QStringList WithFailingReads(const Sandbox& sandbox, const QString& reads)
{
    // LeakSanitizer cannot work in a traced process. With -D the program itself is the process that a test may kill.
    return QString("ASAN_OPTIONS=detect_leaks=0|strace|-D|-o|/dev/null|-P|%1|-e|inject=read:error=EIO:when=%2|" PROGRAM)
        .arg(sandbox.File(), reads)
        .split('|');
}

// Counting the line breaks makes sure that nothing else, such as a warning from a library, was
// printed along with the message.
bool FailedWithOneLine(const Outcome& outcome, int status, const QString& start)
{
    return outcome.Status == status && outcome.Errors.startsWith(start) && outcome.Errors.count('\n') == 1;
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void WithNothingDueTheCheckNeedsNoDisplay()
    {
        const Sandbox sandbox;
        const QDate today = QDate::currentDate();
        const Outcome outcome = RunTool(noDisplay + QStringList{"LC_ALL=de_DE.UTF-8", PROGRAM, "/c"}, sandbox.Folder());
        QCOMPARE(outcome.Status, 0);
        QCOMPARE(outcome.Errors, "");
        // With no file to start from, the check creates one with the default options and Windows
        // line ends, and writes the date the way the locale does.
        QCOMPARE(sandbox.Content(), "[Options]\r\nPlayDrums=YES\r\nClearOnceOnly=YES\r\nLastCheck=" +
                                        today.toString("dd.MM.yyyy") + "\r\n");

        // An existing file keeps its own line ends and its PlayDrums as written, while "yes" comes
        // back as "YES" and the unreadable date is replaced. LC_TIME alone has to be enough for
        // the format of the date.
        SetContentOf(sandbox.File(), "[Options]\nPlayDrums=no\nClearOnceOnly=yes\nLastCheck=junk\n");
        QCOMPARE(RunTool(noDisplay + QStringList{"LC_TIME=en_US.UTF-8", PROGRAM, "/C"}, sandbox.Folder()).Status, 0);
        QCOMPARE(sandbox.Content(),
                 "[Options]\nPlayDrums=no\nClearOnceOnly=YES\nLastCheck=" + today.toString("M/d/yyyy") + '\n');
    }

    void AnyOtherCommandLineIsAUsageError()
    {
        // The match is exact: a trailing space spoils "/c", and Qt's own options such as -style
        // are not quietly taken out first.
        for (const QStringList& words : QList<QStringList>{{"-c"}, {"/c", "x"}, {"/c "}, {"/c", "-style", "fusion"}}) {
            const Sandbox sandbox;
            QVERIFY(FailedWithOneLine(RunTool(QStringList{PROGRAM} + words, sandbox.Folder()), 2, "usage: "));
            // The defaults are written even so, but no LastCheck, because no check took place.
            QCOMPARE(sandbox.Content(), "[Options]\r\nPlayDrums=YES\r\nClearOnceOnly=YES\r\n");
        }
    }

    void WithNoDisplayPassedEventsAreKeptForNextTime()
    {
        const QByteArray lastCheck = DaysAgo(5);
        // The event two days ago lies between the last check five days ago and today, so there is
        // something to tell.
        const Sandbox sandbox(EntryIn(-2, EventTypeCode::Yearly) + "[Options]\nLastCheck=" + lastCheck);
        for (const QStringList& command : {noDisplay + QStringList{PROGRAM, "/c"},
                                           {"DISPLAY=:none", PROGRAM, "/b"},
                                           noDisplay + QStringList{PROGRAM}}) {
            QVERIFY(FailedWithOneLine(RunTool(command, sandbox.Folder()), 1, "dorvikon: cannot open a display"));
            // Had the date moved on to today, the next run would take the event as already told.
            // Each command in the loop therefore finds the same situation again.
            QCOMPARE(sandbox.Read("Options", "LastCheck"), lastCheck);
        }
    }

    // The options, today's four entries, the last check, the passed days, the first and the last upcoming entry.
    void AFailedReadChangesNothingAndIsNotNothingDue()
    {
        const QByteArray file = "[Options]\nPlayDrums=NO\nClearOnceOnly=NO\nLastCheck=" + DaysAgo(2);
        // The numbers count read calls on the settings file. A change to how often or in what
        // order the program reads shifts them, and the comment above must then be matched anew.
        for (const int read : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 61}) {
            const Sandbox sandbox(file);
            const Outcome outcome =
                RunTool(noDisplay + WithFailingReads(sandbox, QString::number(read)) << "/c", sandbox.Folder());
            // Nothing is due in this file, so a swallowed error would end with status 0 and no
            // output. As there is no display for a message box, the error has to go to the error
            // output.
            QVERIFY2(FailedWithOneLine(outcome, 1, "dorvikon: cannot open a display to say: Error reading"),
                     qPrintable(QString::number(read) + ' ' + outcome.Errors));
            // LastCheck stays two days back as well, so the next run repeats the check.
            QCOMPARE(sandbox.Content(), file);
        }
    }

    void FailedReadsAreToldOnceAndTheRestIsShown_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("window");
        // From the twentieth read on all of them fail, and still there may be one message only.
        // The other rows fail a single read.
        QTest::newRow("the upcoming events") << "/c"
                                             << "20+" << reminderTitle;
        QTest::newRow("Language") << ""
                                  << "1" << editorTitle;
        QTest::newRow("Period") << ""
                                << "4" << editorTitle;
    }

    void FailedReadsAreToldOnceAndTheRestIsShown()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, reads);
        QFETCH(QString, window);
        const QByteArray file =
            EntryIn(0, EventTypeCode::Yearly) +
            "[Options]\nPlayDrums=NO\nClearOnceOnly=NO\nLanguage=gr\nPeriod=2\nLastCheck=" + DaysAgo(2);
        const Sandbox sandbox(file);
        // The bell has to be listening before the program starts, or the first ring could be
        // missed.
        Bell bell;
        Process program(WithFailingReads(sandbox, reads) << commandLine, sandbox.Folder());
        QVERIFY(AwaitWindow("Dorvikon"));
        // One ring stands for one message box. The window expected after it shows that no second
        // box follows.
        QCOMPARE(bell.Rings(), 1);
        QVERIFY(CloseWith("Return"));
        QVERIFY(AwaitWindow(window));
        QVERIFY(CloseWith("alt+F4"));
        QCOMPARE(program.Finish().Status, 0);
        // After a failed read even the reminder must not record the day, though the entry that is
        // due was shown.
        QCOMPARE(sandbox.Content(), file);
    }

    void OkKeepsTheOnceOnlyEntryWhenItsOptionCouldNotBeRead()
    {
        // The file says NO, whereas the default is YES. A failed read that was taken for the
        // default would let OK remove the entry.
        const QByteArray file = EntryIn(0, EventTypeCode::OnceOnly) + "[Options]\nClearOnceOnly=NO\n";
        const Sandbox sandbox(file);
        Process program(WithFailingReads(sandbox, "3") << "/c", sandbox.Folder());
        QVERIFY(AwaitWindow("Dorvikon"));
        QVERIFY(CloseWith("Return"));
        QVERIFY(AwaitReminder());
        SendKeys("Return");
        QCOMPARE(program.Finish().Status, 0);
        QCOMPARE(sandbox.Content(), file);
    }

    void APassedEventIsToldAndThenTheDayIsRecorded()
    {
        const Sandbox sandbox(EntryIn(-2, EventTypeCode::Yearly) + "[Options]\nLastCheck=" + DaysAgo(5));
        Process program({"LC_ALL=de_DE.UTF-8", PROGRAM, "/c"}, sandbox.Folder());
        QVERIFY(AwaitReminder());
        // Three steps lead from the first focus to the text, which CopyAll then takes from the
        // focused field.
        SendKeys("Tab Tab Tab");
        QVERIFY(CopyAll().contains(" (2 days ago):\n" + QString(64, '-') + "\ndue\n"));
        SendKeys("alt+o");
        QCOMPARE(program.Finish().Status, 0);
        // The date is read after OK and the end of the program, now in the German form instead of
        // the ISO form it had.
        QCOMPARE(sandbox.Read("Options", "LastCheck"), QDate::currentDate().toString("dd.MM.yyyy"));
    }

    // Longer than the kernel takes in one call, and not valid in any encoding.
    void TheCurrentDirectoryMayHaveAnyName()
    {
        const Sandbox sandbox;
        // Each name has 205 bytes: "a b\", the byte ff and 200 digits. Thirty levels with their
        // slashes make 6180 bytes, beyond the 4096 that Linux takes as a path, so the shell
        // descends one level at a time. Behind the script, $0 is the program and $1 the sandbox
        // folder, to which it returns before deleting.
        const QString script = R"sh(for level in {1..30}; do
                name=$(printf 'a b\\\xff%0200d' $level) && mkdir "$name" && cd -P "$name" || exit
            done
            "$0" /c && "$0" /c && cat dorvik.ini && cd "$1" && rm -r a*)sh";
        const Outcome outcome = RunTool({"bash", "-c", script, PROGRAM, sandbox.Folder()}, sandbox.Folder());
        QCOMPARE(outcome.Errors, "");
        // The program ran twice, so a single LastCheck shows that the second run found the file of
        // the first and replaced the date in it.
        QCOMPARE(outcome.Output.count("LastCheck="), 1);
    }

    void ARemovedCurrentDirectoryIsAnError()
    {
        const Sandbox sandbox;
        // The shell deletes the directory it is in, and exec keeps the process, so the program
        // starts in a directory that has no path any more.
        const Outcome outcome = RunTool({"sh", "-c", R"(rmdir "$PWD" && exec "$0" /c)", PROGRAM}, sandbox.Folder());
        QVERIFY(FailedWithOneLine(outcome, 1, "dorvikon: cannot find out the current directory"));
    }

    // Each step is the window to expect and the keys that leave it.
    void TheRunEndsWithItsLastWindow_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("steps");
        const QByteArray yearly = EntryIn(0, EventTypeCode::Yearly);
        const QByteArray monthly = EntryIn(0, EventTypeCode::Monthly);
        // The steps are separated by spaces, so neither a window nor its keys may contain one.
        // "reminder:Return editor:alt+e" is two steps.
        const auto row = [](const char* name, const char* commandLine, const QByteArray& file, const char* steps) {
            QTest::newRow(name) << commandLine << file << QString(steps).split(' ');
        };
        row("Exit", "", yearly, "editor:alt+e");
        row("close box", "", {}, "editor:alt+F4");
        row("/c, OK", "/c", monthly, "reminder:Return");
        row("/c, editor closed", "/C", yearly, "reminder:alt+e editor:alt+e");
        row("/b, nothing due", "/b", {}, "editor:alt+F4");
        row("/b, OK", "/B", yearly, "reminder:Return editor:alt+e");
        // With /b, alt+e in the reminder opens an editor, and what follows depends on the entry
        // and on how that editor is left. With a monthly entry Exit ends the run. With a yearly
        // one, or after the close box, the editor comes a second time, which the two rows with
        // three steps expect.
        row("/b, Exit ends it", "/b", monthly, "reminder:alt+e editor:alt+e");
        row("/b, Exit on an event day", "/b", yearly, "reminder:alt+e editor:alt+e editor:alt+e");
        row("/b, close box", "/b", monthly, "reminder:alt+e editor:alt+F4 editor:alt+e");
    }

    void TheRunEndsWithItsLastWindow()
    {
        QFETCH(QString, commandLine);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, steps);
        const Sandbox sandbox(file);
        Process program({PROGRAM, commandLine}, sandbox.Folder());
        for (const QString& step : steps) {
            QVERIFY(step.startsWith("editor") ? AwaitWindow(editorTitle) : AwaitReminder());
            // Everything behind the first colon is the key to press.
            QVERIFY(CloseWith(step.section(':', 1)));
        }
        const Outcome outcome = program.Finish();
        QCOMPARE(outcome.Errors, "");
        QCOMPARE(outcome.Status, 0);
    }

    // Start Editor and the editor's Exit share their access key and their place on the screen.
    void InputMeantForOneWindowDoesNotAnswerTheNext_data()
    {
        QTest::addColumn<QString>("input");
        // The words go to xdotool as one chain of commands. Holding the key for 1.5 seconds is
        // long enough for it to repeat, and the second click comes 200 milliseconds after the
        // first, when the editor may already be under the pointer. The coordinates depend on where
        // the reminder puts its button.
        QTest::newRow("held key") << "keydown alt+e sleep 1.5 keyup alt+e";
        QTest::newRow("double click") << "mousemove 827 698 click --repeat 2 --delay 200 1";
    }

    void InputMeantForOneWindowDoesNotAnswerTheNext()
    {
        QFETCH(QString, input);
        const Sandbox sandbox(EntryIn(0, EventTypeCode::Monthly));
        const Process program({PROGRAM, "/c"}, sandbox.Folder());
        QVERIFY(AwaitReminder());
        Xdotool(input.split(' '));
        QVERIFY(AwaitWindow(editorTitle));

        // Back from the message to Exit, whose question a held Enter must leave open.
        SendKeys("x shift+Tab shift+Tab shift+Tab shift+Tab");
        // The first press opens the question. The repeats that follow reach the question's window
        // and must not choose its default button.
        Xdotool({"keydown", "Return", "sleep", "1.5", "keyup", "Return"});
        QVERIFY(AwaitWindow("Dorvikon Information"));
    }

    void AHeldKeyRepeatsOnlyInTheWindowWhereItWasPressed()
    {
        const Sandbox sandbox;
        const Process program({PROGRAM}, sandbox.Folder());
        QVERIFY(AwaitWindow(editorTitle));
        // Back from the message to the kinds, and on to the next one.
        SendKeys("x shift+Tab shift+Tab shift+Tab Down");
        QVERIFY(AwaitWindow("Dorvikon Information"));
        // This press answers the question, and its repeats arrive when the editor has the focus
        // again.
        Xdotool({"keydown", "Return", "sleep", "1.5", "keyup", "Return"});
        QVERIFY(AwaitWindow(editorTitle));
        // The same key held in the editor from the start does repeat there. The message has to
        // begin with "a": a line break before it would be left over from the question, and three
        // after it show that the repeats worked.
        Xdotool({"key", "a", "keydown", "Return", "sleep", "1.5", "keyup", "Return"});
        const QString message = CopyAll();
        QVERIFY2(message.startsWith("a\n\n\n"), qPrintable(message));
    }

    // Qt never sees that release, and calls the next press a repeat.
    void AKeyThatWasLetGoInAnotherProgramTypesAgain()
    {
        const Sandbox sandbox;
        const Process program({PROGRAM}, sandbox.Folder());
        QVERIFY(AwaitWindow(editorTitle));
        // The window's number is kept because the way back is through windowactivate.
        const QString editor = Xdotool({"getwindowfocus"});
        // Left puts the cursor before the b, so the held key writes a row of a's in front of it.
        Xdotool({"key", "b", "Left", "keydown", "a", "sleep", "1"});
        QWidget other;
        other.show();
        other.activateWindow();
        AwaitActive(other);
        // Qt overlooks an absence of less than a tenth of a second.
        Xdotool({"keyup", "a", "sleep", "0.5", "windowactivate", editor});
        QVERIFY(AwaitWindow(editorTitle));
        SendClick(300, 290);
        SendKeys("a");
        const QString message = CopyAll();
        // The end is the last a of the held key, the b, and the a typed after the return. If that
        // press were dropped as a repeat, the text would end in "ab".
        QVERIFY2(message.endsWith("aba"), qPrintable(message));
    }

    void AnEventSavedInTheEditorIsAnnounced()
    {
        const Sandbox sandbox;
        const QDate date = QDate::currentDate().addDays(3);
        Process editor({PROGRAM}, sandbox.Folder());
        QVERIFY(AwaitWindow(editorTitle));
        // The months stand in two columns 72 pixels apart, in rows of 24. May is 228 and 52 + 24 *
        // 2 = 100. The days below stand in six columns: the 15th is 36 + 24 * 2 = 84 and 52 + 24 *
        // 2 = 100.
        SendClick(228 + 72 * ((date.month() - 1) % 2), 52 + 24 * ((date.month() - 1) / 2));
        SendClick(36 + 24 * ((date.day() - 1) % 6), 52 + 24 * ((date.day() - 1) / 6));
        SendClick(100, 260);
        SendKeys("o n e Return t w o Tab 3 alt+s");
        // The line break is stored as two backslashes. Exit must wait for this, as an entry still
        // unsaved would raise a question.
        QTRY_VERIFY(sandbox.Content().contains("=one\\\\two;3\r\n"));
        SendKeys("alt+e");
        QCOMPARE(editor.Finish().Status, 0);

        Process check({"LC_ALL=de_DE.UTF-8", PROGRAM, "/c"}, sandbox.Folder());
        QVERIFY(AwaitReminder());
        // An upcoming event is in the field one Tab further on than the text of a passed one.
        SendKeys("Tab Tab Tab Tab");
        QCOMPARE(CopyAll(), QLocale("de_DE").toString(date, "dddd, dd. MMMM yyyy") + " (in 3 days):\n" +
                                QString(64, '-') + "\none\ntwo\n\n\n\n");
    }

    void AReadOnlyFileIsReportedAndStillReminds()
    {
        const Sandbox sandbox(EntryIn(0, EventTypeCode::Yearly));
        chmod(qPrintable(sandbox.File()), 0444);
        // The build folder may be out of an unprivileged user's reach.
        QVERIFY(QFile::copy(PROGRAM, sandbox.Folder() + "/dorvikon"));
        QStringList command{"./dorvikon", "/c"};
        // Root may write to a file whatever its mode says, so the program has to run as someone
        // else for the write to fail.
        if (getuid() == 0)
            command = QStringList{"setpriv", "--reuid", QString::number(nobody)} + command;

        Bell bell;
        Process program(command, sandbox.Folder());
        int boxes = 0;
        for (const char* title : {"Dorvik Error", "Dorvik Error", "Dorvikon"}) {
            ++boxes;
            // The rings add up over the three boxes. Waiting for exactly the next number before
            // closing a box shows that each one rings once.
            QTRY_COMPARE_WITH_TIMEOUT(bell.Rings(), boxes, 30'000);
            QVERIFY(AwaitWindow(title));
            QVERIFY(CloseWith("Return"));
        }
        QVERIFY(AwaitReminder());
        SendKeys("Return");
        QCOMPARE(program.Finish().Status, 0);
    }
};

WINDOW_TEST_MAIN(StartTest)
#include "start.moc"
