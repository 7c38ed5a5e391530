/*
 * Starts the real program with /c against a sound device that writes what it is given to a file,
 * and counts the drum rolls found there. Check supplies the folder, a settings file with an entry
 * due today and the sound configuration; the program runs in that folder, so names such as played
 * and stalled are looked up there. The window is covered, minimised and answered through the
 * display, with a quiet spell waited out where no further roll may come.
 */
#include "support/bell.h"
#include "support/process.h"
#include "support/sandbox.h"
#include "support/sounddevice.h"
#include "support/user.h"

#include <QScreen>

#include <sys/stat.h>

namespace {

// Longer than the window takes to answer an uncovering.
constexpr int quietSpell = 700;

// A check that finds a once-only entry, with a sound device that adds what is played to a file.
struct Check : Sandbox {
    // The program goes by the real date, so the entry is made for today. The quoted parts of the
    // format are taken as they stand: on 12 April it gives [April(once)] and 12=due;0. The C
    // locale keeps the month's name English.
    explicit Check(const QByteArray& options = {})
        : Sandbox(options + QLocale::c().toString(QDate::currentDate(), "[MMMM'(once)]\n'd'=due;0\n'").toUtf8())
    {
        // A device that takes nothing until somebody reads from it.
        mkfifo(qPrintable(Folder() + "/stalled"), 0600);
    }

    Process Start(const QString& device = "|cat >> played", const QString& program = PROGRAM) const
    {
        SetContentOf(Folder() + "/alsa.conf", SoundDeviceOn(device));
        return Process({"CANBERRA_DRIVER=alsa", "ALSA_CONFIG_PATH=" + Folder() + "/alsa.conf", program, "/c"},
                       Folder());
    }

    // A roll counts once its complete run of samples is in the file.
    qsizetype Rolls() const { return ContentOf(Folder() + "/played").count(DrumSamples()); }

    bool OkEnds(Process& program) const
    {
        SendKeys("alt+o");
        const Outcome outcome = program.Finish();
        return outcome.Status == 0 && outcome.Errors.isEmpty() && !Content().contains("due");
    }
};

// Lays a window over a part of the centred reminder, and takes it away again.
void CoverBriefly(const QRect& part)
{
    QWidget cover(nullptr, Qt::BypassWindowManagerHint);
    // The part is given in the reminder's own coordinates. Half of 666 by 427 off the screen's
    // centre is taken as the top left corner, so a part at (470, 330) lies 137 right of the centre
    // and 116 below it.
    cover.setGeometry(part.translated(cover.screen()->geometry().center() - QPoint(666, 427) / 2));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    QApplication::sync();
}

const QRect overThePicture(470, 330, 120, 60);
const QRect overTheYearlyBox(20, 20, 200, 100);

} // namespace

class DrumTest : public QObject {
    Q_OBJECT

private slots:
    void RollsWhenTheWindowComesIntoViewAndOnlyThen()
    {
        const Check check;
        Bell bell;
        Process program = check.Start();
        QVERIFY(AwaitReminder());
        QTRY_COMPARE(check.Rolls(), 1);
        QTest::qWait(quietSpell);

        SendClick(400, 300);
        SendClick(345, 408);
        QTRY_COMPARE(check.Read("Options", "PlayDrums"), "NO");
        // Neither the clicks, which repaint controls, nor the uncovering of another part of the
        // window may start a roll.
        CoverBriefly(overTheYearlyBox);
        QTest::qWait(quietSpell);
        QCOMPARE(check.Rolls(), 1);

        // The unticked box takes effect only in the next run.
        CoverBriefly(overThePicture);
        QTRY_COMPARE(check.Rolls(), 2);
        QTest::qWait(quietSpell);

        // The window is identified while it still has the focus, as it can no longer be found this
        // way once it is minimised.
        const QString window = Xdotool({"getwindowfocus"});
        Xdotool({"windowminimize", "--sync", window, "windowactivate", "--sync", window});
        QTRY_COMPARE(check.Rolls(), 3);
        QVERIFY(AwaitReminder());
        QVERIFY(check.OkEnds(program));
        QCOMPARE(check.Rolls(), 3);
        QCOMPARE(bell.Rings(), 0);
    }

    void BeepsInsteadWhenTheOptionIsOff()
    {
        const Check check("[Options]\nPlayDrums=NO\n");
        Bell bell;
        Process program = check.Start();
        QVERIFY(AwaitReminder());
        QTRY_COMPARE(bell.Rings(), 1);
        QVERIFY(check.OkEnds(program));
        QCOMPARE(check.Rolls(), 0);
    }

    void UncoveringsDuringARollDoNotQueueUp()
    {
        const Check check;
        const Process program = check.Start("stalled");
        QVERIFY(AwaitReminder());
        QTest::qWait(quietSpell);
        CoverBriefly(overThePicture);
        // Opened for both reading and writing, the pipe does not end for cat when a writer closes
        // it, so a second roll would be caught too.
        const Process speaker({"sh", "-c", "exec cat <>stalled >played"}, check.Folder());
        QTRY_COMPARE(check.Rolls(), 1);
        QTest::qWait(quietSpell);
        QCOMPARE(check.Rolls(), 1);
    }

    // With a stalled device the keys wait in the queue for longer than the pause, and then come all at once.
    void TypingThatIsUnderWayDoesNotAnswerTheReminder_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a key after a pause") << "played"
                                             << "sleep 2.5 key space";
        QTest::newRow("the mouse at once") << "played"
                                           << "mousemove 922 698 click 1";
        QTest::newRow("queued keys") << "stalled"
                                     << "sleep 2.5 key Return";
    }

    void TypingThatIsUnderWayDoesNotAnswerTheReminder()
    {
        QFETCH(QString, device);
        QFETCH(QString, answer);
        const Check check;
        // Between the letters stand keys that would close the reminder. With 60 ms from one to the
        // next, the typing never makes the pause of 2 s after which a key is taken as meant for
        // the window.
        const QString keys = "a space b Return c Escape d alt+o";
        Process typist({"sh", "-c", "until [ -e done ]; do xdotool key --delay 60 " + keys + "; done"}, check.Folder());
        Process program = check.Start(device);
        QVERIFY(AwaitWindow(reminderTitle));
        // Longer than the 500 ms after the focus and the 2 s pause together, so that it takes
        // unbroken typing to hold the keys off.
        QTest::qWait(4000);
        SetContentOf(check.Folder() + "/done", "done");
        typist.Finish();
        QVERIFY(check.Content().contains("due"));

        Xdotool(answer.split(' '));
        QCOMPARE(program.Finish().Status, 0);
        // Escape would have kept the entry too; that the answer still clears it shows that the
        // window had stayed open.
        QVERIFY(!check.Content().contains("due"));
    }

    void TheWindowGoesOnWithoutSound_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("soundFile");
        QTest::newRow("no sound file") << "played" << false;
        QTest::newRow("no device") << "missing/device" << true;
        QTest::newRow("stalled device") << "stalled" << true;
    }

    void TheWindowGoesOnWithoutSound()
    {
        QFETCH(QString, device);
        QFETCH(bool, soundFile);
        const Check check;
        QVERIFY(QFile::copy(PROGRAM, check.Folder() + "/alone"));
        Process program = check.Start(device, soundFile ? PROGRAM : "./alone");
        QVERIFY(AwaitReminder());
        // Outlasts the 500 ms after the focus in which Return would be ignored.
        QTest::qWait(quietSpell);
        SendKeys("Return");
        QCOMPARE(program.Finish().Status, 0);
        QVERIFY(!check.Content().contains("due"));
    }
};

WINDOW_TEST_MAIN(DrumTest)
#include "drum.moc"
