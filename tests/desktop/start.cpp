#include "store/eventkind.h"
#include "support/bell.h"
#include "support/process.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace basDorvik;

namespace {

const QStringList noDisplay{"-u", "DISPLAY"};

QByteArray EntryIn(int days, EventTypeCode kind)
{
    const EntryPlace place = KindOf(kind).PlaceOn(CalendarDay::Of(QDate::currentDate().addDays(days)));
    return ('[' + place.Section + "]\n" + place.Key + "=due;0\n").toUtf8();
}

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
        QCOMPARE(sandbox.Content(), "[Options]\r\nPlayDrums=YES\r\nClearOnceOnly=YES\r\nLastCheck=" +
                                        today.toString("dd.MM.yyyy") + "\r\n");

        SetContentOf(sandbox.File(), "[Options]\nPlayDrums=no\nClearOnceOnly=yes\nLastCheck=junk\n");
        QCOMPARE(RunTool(noDisplay + QStringList{"LC_TIME=en_US.UTF-8", PROGRAM, "/C"}, sandbox.Folder()).Status, 0);
        QCOMPARE(sandbox.Content(),
                 "[Options]\nPlayDrums=no\nClearOnceOnly=YES\nLastCheck=" + today.toString("M/d/yyyy") + '\n');
    }

    void AnyOtherCommandLineIsAUsageError()
    {
        for (const QStringList& words : QList<QStringList>{{"-c"}, {"/c", "x"}, {"/c "}, {"/c", "-style", "fusion"}}) {
            const Sandbox sandbox;
            QVERIFY(FailedWithOneLine(RunTool(QStringList{PROGRAM} + words, sandbox.Folder()), 2, "usage: "));
            QCOMPARE(sandbox.Content(), "[Options]\r\nPlayDrums=YES\r\nClearOnceOnly=YES\r\n");
        }
    }

    void WithNoDisplayPassedEventsAreKeptForNextTime()
    {
        const QByteArray lastCheck = QDate::currentDate().addDays(-5).toString(Qt::ISODate).toUtf8();
        const Sandbox sandbox(EntryIn(-2, EventTypeCode::Yearly) + "[Options]\nLastCheck=" + lastCheck);
        for (const QStringList& command : {noDisplay + QStringList{PROGRAM, "/c"},
                                           {"DISPLAY=:none", PROGRAM, "/b"},
                                           noDisplay + QStringList{PROGRAM}}) {
            QVERIFY(FailedWithOneLine(RunTool(command, sandbox.Folder()), 1, "dorvikon: cannot open a display"));
            QCOMPARE(sandbox.Read("Options", "LastCheck"), lastCheck);
        }
    }

    // Longer than the kernel takes in one call, and not valid in any encoding.
    void TheCurrentDirectoryMayHaveAnyName()
    {
        const Sandbox sandbox;
        const QString script = R"sh(for level in {1..30}; do
                name=$(printf 'a b\\\xff%0200d' $level) && mkdir "$name" && cd -P "$name" || exit
            done
            "$0" /c && "$0" /c && cat dorvik.ini && cd "$1" && rm -r a*)sh";
        const Outcome outcome = RunTool({"bash", "-c", script, PROGRAM, sandbox.Folder()}, sandbox.Folder());
        QCOMPARE(outcome.Errors, "");
        QCOMPARE(outcome.Output.count("LastCheck="), 1);
    }

    void ARemovedCurrentDirectoryIsAnError()
    {
        const Sandbox sandbox;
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
        const auto row = [](const char* name, const char* commandLine, const QByteArray& file, const char* steps) {
            QTest::newRow(name) << commandLine << file << QString(steps).split(' ');
        };
        row("Exit", "", yearly, "editor:alt+e");
        row("close box", "", {}, "editor:alt+F4");
        row("/c, OK", "/c", monthly, "reminder:Return");
        row("/c, editor closed", "/C", yearly, "reminder:alt+e editor:alt+e");
        row("/b, nothing due", "/b", {}, "editor:alt+F4");
        row("/b, OK", "/B", yearly, "reminder:Return editor:alt+e");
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
            QVERIFY(AwaitWindow(step.startsWith("editor") ? editorTitle : reminderTitle));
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
        QTest::newRow("held key") << "keydown alt+e sleep 1.5 keyup alt+e";
        QTest::newRow("double click") << "mousemove 827 698 click --repeat 2 --delay 200 1";
    }

    void InputMeantForOneWindowDoesNotAnswerTheNext()
    {
        QFETCH(QString, input);
        const Sandbox sandbox(EntryIn(0, EventTypeCode::Monthly));
        const Process program({PROGRAM, "/c"}, sandbox.Folder());
        QVERIFY(AwaitWindow(reminderTitle));
        Xdotool(input.split(' '));
        QVERIFY(AwaitWindow(editorTitle));

        // Back from the message to Exit, whose question a held Enter must leave open.
        SendKeys("x shift+Tab shift+Tab shift+Tab shift+Tab");
        Xdotool({"keydown", "Return", "sleep", "1.5", "keyup", "Return"});
        QVERIFY(AwaitWindow("Dorvikon Information"));
    }

    void AnEventSavedInTheEditorIsAnnounced()
    {
        const Sandbox sandbox;
        const QDate date = QDate::currentDate().addDays(3);
        Process editor({PROGRAM}, sandbox.Folder());
        QVERIFY(AwaitWindow(editorTitle));
        SendClick(228 + 72 * ((date.month() - 1) % 2), 52 + 24 * ((date.month() - 1) / 2));
        SendClick(36 + 24 * ((date.day() - 1) % 6), 52 + 24 * ((date.day() - 1) / 6));
        SendClick(100, 260);
        SendKeys("o n e Return t w o Tab 3 alt+s");
        QTRY_VERIFY(sandbox.Content().contains("=one\\\\two;3\r\n"));
        SendKeys("alt+e");
        QCOMPARE(editor.Finish().Status, 0);

        Process check({"LC_ALL=de_DE.UTF-8", PROGRAM, "/c"}, sandbox.Folder());
        QVERIFY(AwaitWindow(reminderTitle));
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
        if (getuid() == 0)
            command = QStringList{"setpriv", "--reuid", QString::number(nobody)} + command;

        Bell bell;
        Process program(command, sandbox.Folder());
        int boxes = 0;
        for (const char* title : {"Dorvik Error", "Dorvik Error", "Dorvikon"}) {
            ++boxes;
            QTRY_COMPARE_WITH_TIMEOUT(bell.Rings(), boxes, 30'000);
            QVERIFY(AwaitWindow(title));
            QVERIFY(CloseWith("Return"));
        }
        QVERIFY(AwaitWindow(reminderTitle));
        SendKeys("Return");
        QCOMPARE(program.Finish().Status, 0);
    }
};

WINDOW_TEST_MAIN(StartTest)
#include "start.moc"
