/*
 * Opens the reminder window over a sandboxed settings file, works it with clicks and keys, and
 * checks what it shows and what it leaves in the file. A Reminder gathers the events of the test
 * day, hands them to the window and shows it, so a test can still change the file behind the
 * window's back. Whether an answer counted is judged by the window's visibility together with the
 * entry left in the store.
 */
#include "check/frmmessage.h"

#include "support/boxes.h"
#include "support/process.h"
#include "support/sandbox.h"
#include "support/user.h"
#include "toolkit/look.h"

using namespace basDorvik;

namespace {

const QByteArray onceOnlyToday = "[April(once)]\n12=parcel;0\n";

struct Reminder : Sandbox {
    explicit Reminder(const QByteArray& content)
        : Sandbox(content)
    {
        Show(Window);
    }

    // Stands before the window, so it exists before the window is built and outlives it.
    Boxes Asked;
    frmMessage Window{Run, GatherEvents(Run.Store, testDay, Run.CurrentLanguage)};
};

} // namespace

class ReminderTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsEachFindingInItsLockedBox()
    {
        Reminder reminder("[Options]\nLastCheck=2026-04-11\n[April]\n11=p;0\n12=y;0\n13=u;1\n"
                          "[Monthly]\n12=m;0\n[Weekly]\n1=w;0\n");
        QWidget& window = reminder.Window;
        QCOMPARE(window.windowTitle(), "Dorvikon Message - Today is Sunday, 12. April 2026");
        QVERIFY(IsCentered(window));
        QCOMPARE(Blemishes(window), {});
        QCOMPARE(TabOrder(window), "btnOk txtMessageYearly btnEdit txtMessagePassed txtMessageUpcoming "
                                   "txtMessageMonthly txtMessageWeekly chkDrum chkClearOnceOnly");

        Click(window, "txtMessageYearly");
        Type(window, "typed");
        QCOMPARE(TextOf(window, "txtMessageYearly"), "y\r\n");
        QCOMPARE(TextOf(window, "txtMessageMonthly"), "m\r\n");
        QCOMPARE(TextOf(window, "txtMessageWeekly"), "w\r\n");
        QVERIFY(TextOf(window, "txtMessagePassed").contains("\r\np\r\n"));
        QVERIFY(TextOf(window, "txtMessageUpcoming").contains("\r\nu\r\n"));
        QCOMPARE(ColorOf(window, "txtMessageYearly"), Qt::white);
        QCOMPARE(ColorOf(window, "txtMessagePassed"), QColor(255, 192, 192));
        QCOMPARE(ColorOf(window, "txtMessageUpcoming"), ColorButtonFace);
    }

    void SpeaksGerman()
    {
        const Reminder reminder("[Options]\nLanguage=gr\n");
        QCOMPARE(reminder.Window.windowTitle(), "Dorvikon Nachricht - Heute ist Sunday, 12. April 2026");
        QCOMPARE(TextOf(reminder.Window, "frameUpcoming"), "Kommende Ereignisse");
        QCOMPARE(TextOf(reminder.Window, "btnEdit"), "&Editor starten");
        QCOMPARE(Blemishes(reminder.Window), {});
    }

    void OnlyOkWithTheBoxTickedClearsTheOnceOnlyEntry()
    {
        // Gives the entry as the closed window left it, where an empty string means that it was
        // cleared. A window that stays open gets an answer of its own, so it cannot pass for one
        // that closed and kept the entry.
        const auto after = [](const std::function<void(QWidget&)>& close) {
            Reminder reminder(onceOnlyToday);
            close(reminder.Window);
            return reminder.Window.isVisible() ? "still open" : reminder.Read("April(once)", "12");
        };
        QCOMPARE(after([](QWidget& window) { Press(window, Qt::Key_Return); }), "");
        QCOMPARE(after([](QWidget& window) { Press(window, Qt::Key_Space); }), "");
        QCOMPARE(after([](QWidget& window) { Press(window, Qt::Key_Escape); }), "parcel;0");
        QCOMPARE(after(ClickCloseBox), "parcel;0");
        const auto untickFirst = [](QWidget& window) {
            Click(window, "chkClearOnceOnly");
            Click(window, "btnOk");
        };
        QCOMPARE(after(untickFirst), "parcel;0");
        const auto startEditor = [](QWidget& window) {
            // Set up before the click, since the editor opens during it. The expected parcel;0
            // also says that the reminder is closed by the end.
            InNextModalWindow(ClickCloseBox);
            Click(window, "btnEdit");
        };
        QCOMPARE(after(startEditor), "parcel;0");
    }

    // Pressed as the focus comes, and read only after a drum roll's worth of waiting: that is no pause in the typing.
    void AKeyCountsByWhenItWasPressed()
    {
        Reminder reminder(onceOnlyToday);
        SendKeys("space");
        QEvent focusComes(QEvent::WindowActivate);
        QApplication::sendEvent(&reminder.Window, &focusComes);
        // Nothing is delivered during the sleep, so the key is read 700 ms after the focus came,
        // beyond the 500 ms in which keys are ignored. Its time stamp still puts it at the moment
        // of the focus, and the window stays.
        QTest::qSleep(700);
        QApplication::sync();
        QVERIFY(reminder.Window.isVisible());

        // Pressed more than 500 ms after both the focus and the first key, and a blank does not
        // count as typing, so this one answers.
        SendKeys("space");
        QTRY_VERIFY(!reminder.Window.isVisible());
    }

    void OkLeavesAnEntryThatItDidNotShow()
    {
        // The window was filled with parcel;0 before the file changed. Another message or another
        // notice makes it a different entry, which stays; a trailing tab does not, and the entry
        // goes.
        for (const auto& [saved, left] : {std::pair("new;0", "new;0"), {"parcel;3", "parcel;3"}, {"parcel;0\t", ""}}) {
            Reminder reminder(onceOnlyToday);
            QVERIFY(reminder.Run.Store.Write({"April(once)", "12"}, saved));
            Click(reminder.Window, "btnOk");
            QCOMPARE(reminder.Read("April(once)", "12"), left);
            QCOMPARE(reminder.Asked.Take(), {});
            QVERIFY(!reminder.Window.isVisible());
        }
    }

    void OkWritesNothingWithoutAOnceOnlyEntry()
    {
        Reminder reminder("[April]\n12=yearly;0\n");
        Click(reminder.Window, "btnOk");
        QCOMPARE(reminder.Content(), "[April]\n12=yearly;0\n");
    }

    void TheBoxesShowAndStoreTheirOptions()
    {
        Reminder reminder("[Options]\nClearOnceOnly=no\n");
        Click(reminder.Window, "chkDrum");
        Click(reminder.Window, "chkClearOnceOnly");
        // The key that was there keeps its line and PlayDrums is added after it, although its box
        // was clicked first. A missing PlayDrums counts as on, so the click stores NO.
        QCOMPARE(reminder.Content(), "[Options]\nClearOnceOnly=YES\nPlayDrums=NO\n");
    }

    void FailedWritesAreReportedAndOkStillCloses()
    {
        Reminder reminder(onceOnlyToday);
        const Protected readOnly(reminder);
        Click(reminder.Window, "chkDrum");
        Click(reminder.Window, "btnOk");
        const QString failure =
            "beep ! Dorvik Error: There was an error clearing this entry:|File: " + reminder.File() + "|Section: ";
        // The option is written at the click and the entry is cleared at OK, so the failures come
        // in that order.
        QCOMPARE(reminder.Asked.Take(),
                 QStringList({failure + "[Options]|Key: PlayDrums", failure + "[April(once)]|Key: 12"}));
        QVERIFY(!reminder.Window.isVisible());
    }
};

WINDOW_TEST_MAIN(ReminderTest)
#include "frmmessage.moc"
