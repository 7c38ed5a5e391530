/*
 * Drives a guard, installed as a filter on the whole application, that holds back keys for a while
 * after a window gets the focus or somebody types. Keys go to the window's native handle with a
 * chosen time stamp, or with 0. The results show in whether the reminder stays open, in stored
 * entries and in the editor's text. Stamped cases only add to a number, while unstamped ones
 * really have to sleep.
 */
#include "toolkit/inputguard.h"

#include "check/frmmessage.h"
#include "support/editor.h"

#include <QClipboard>
#include <QMenu>
#include <QWindow>

using namespace basDorvik;
using namespace std::chrono;

namespace {

// The base is built first, so its entry is in place when Window's initializer gathers events; the
// constructor body then shows the finished window.
struct Reminder : Sandbox {
    Reminder()
        : Sandbox("[April(once)]\n12=parcel;0\n")
    {
        Show(Window);
    }

    frmMessage Window{Run, GatherEvents(Run.Store, testDay, Run.CurrentLanguage)};
};

quint32 StampOfNow()
{
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RenewFocus(QWidget& window)
{
    QEvent focusComes(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &focusComes);
}

// Presses or releases a key, such as "Alt+S", as the display would, but with a time stamp of the test's choosing.
void Send(QWidget& window, QEvent::Type type, const QString& name, quint32 stamp)
{
    const QKeyCombination keys = QKeySequence(name)[0];
    // Keys below Key_Escape are numbered by their character, so T gives "t", while Return, Tab and
    // Esc carry no text.
    const QString text = keys.key() < Qt::Key_Escape ? QString(QChar(keys.key())).toLower() : QString();
    // A press that triggers a shortcut ends here and must not arrive a second time as an ordinary
    // key.
    if (type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(window.windowHandle(), stamp, keys.key(), keys.keyboardModifiers(), text))
        return;
    QKeyEvent event(type, keys.key(), keys.keyboardModifiers(), text);
    event.setTimestamp(stamp);
    // Qt itself passes the key on from the native window, to an open popup or else to the focused
    // control.
    QApplication::sendEvent(window.windowHandle(), &event);
}

void Tap(QWidget& window, const QString& name, quint32 stamp)
{
    Send(window, QEvent::KeyPress, name, stamp);
    Send(window, QEvent::KeyRelease, name, stamp);
}

// The input method fcitx5 stamps every key in a text box with 0.
void TapUnstamped(QWidget& window, const QString& names)
{
    for (const QString& name : names.split(' '))
        Tap(window, name, 0);
}

} // namespace

// Replacing the guard destroys the old one, which also removes it from the application's filters,
// so two never act at once.
class InputGuardTest : public QObject {
    Q_OBJECT

    std::optional<InputGuard> m_guard;

private slots:
    // A guard remembers typing, so each case gets a new one.
    void init() { qApp->installEventFilter(&m_guard.emplace()); }

    // Keys, and the milliseconds between them, from the moment that the focus comes.
    void OnlyTheLastKeyAnswersTheReminder_data()
    {
        // Delays add up: "600 T 600 Space" presses T at 600 ms and Space at 1200 ms. The window
        // must survive until the last key.
        QTest::addColumn<QString>("steps");
        QTest::newRow("a slow typist") << "600 T 600 Space 800 Ö 1100 Return 1100 Esc 1900 Alt+O 2000 Return";
        QTest::newRow("typing after keys were taken") << "0 Shift 600 Tab 50 Backtab 9000 7 700 Space 2000 Space";
        QTest::newRow("a stray Tab leaves the focus on Ok") << "0 A 700 Tab 2000 Return";
        // The presses fall at 0, 200, 400 and 600 ms, and the fourth answers. Without earlier
        // typing, keys that were taken do not prolong the wait; for the slow typist they do, as
        // Esc fails 2200 ms after Ö.
        QTest::newRow("an impatient Enter") << "0 Return 200 Return 200 Return 200 Return";
        QTest::newRow("Tab and Space") << "0 Shift 600 Tab 50 Tab 50 Backtab 50 Backtab 50 Space";
        QTest::newRow("no plain characters") << "0 Space 600 Ctrl+C 50 Alt+X 50 Backspace 50 Return";
    }

    void OnlyTheLastKeyAnswersTheReminder()
    {
        QFETCH(QString, steps);
        Reminder reminder;
        quint32 stamp = StampOfNow();
        RenewFocus(reminder.Window);
        for (QStringList words = steps.split(' '); !words.isEmpty();) {
            QVERIFY2(reminder.Window.isVisible(), qPrintable("gone before " + words.join(' ')));
            stamp += words.takeFirst().toInt();
            Tap(reminder.Window, words.takeFirst(), stamp);
        }
        QCOMPARE(reminder.Read("April(once)", "12"), "");
    }

    void TheFirstKeyAnswersHalfASecondAfterTheFocus()
    {
        for (const bool stamped : {true, false}) {
            Reminder reminder;
            QTest::qSleep(550);
            Tap(reminder.Window, "Esc", stamped ? StampOfNow() : 0);
            QVERIFY(!reminder.Window.isVisible());
        }
    }

    void CopyingNeedsNoPauseAndEndsNone()
    {
        Reminder reminder;
        Click(reminder.Window, "txtMessageYearly");
        QTest::qSleep(550);
        // Select-all and copy work during the pause that A starts, yet the Esc right after them is
        // still taken. That is why the next Esc waits 2050 ms.
        TapUnstamped(reminder.Window, "A Ctrl+A Ctrl+C Esc");
        QCOMPARE(QApplication::clipboard()->text(), "parcel\n");
        QVERIFY(reminder.Window.isVisible());

        QTest::qSleep(2050);
        TapUnstamped(reminder.Window, "Esc");
        QVERIFY(!reminder.Window.isVisible());
    }

    void AContextMenuTakesLettersAndLeavesTheGuardInPlace()
    {
        Reminder reminder;
        QTest::qSleep(550);
        QMenu menu(&reminder.Window);
        menu.addAction("&Copy");
        menu.popup(reminder.Window.geometry().center());
        // The open menu receives this C as its mnemonic and closes. The next C reaches the
        // reminder as typing, so the Return behind it must not answer.
        TapUnstamped(reminder.Window, "C");
        QVERIFY(!menu.isVisible());

        TapUnstamped(reminder.Window, "C Return");
        QVERIFY(reminder.Window.isVisible());
    }

    void AnUnstampedKeyIsNoRepeatOfTheOneBefore()
    {
        Editor editor;
        editor.Click("ebxMessage");
        TapUnstamped(editor.Window, "B I L");
        RenewFocus(editor.Window);
        // Both Ls carry stamp 0 with a focus change between them, and the second must still type:
        // "bil" and "ls" make "bills".
        TapUnstamped(editor.Window, "L S Alt+S");
        QCOMPARE(editor.Read("April", "12"), "bills;0");
    }

    // On a busy machine Qt does not mark every repeat as one, and fcitx5 passes some presses on before their release.
    void AnUnstampedKeyHeldFromAnotherWindowTypesOnlyWhenPressedAnew()
    {
        Editor editor;
        editor.Click("ebxMessage");
        // The leading release belongs to a press that this window never got, and the presses after
        // it count as repeats of that held key.
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyPress, QEvent::KeyRelease})
            Send(editor.Window, type, "Return", 0);
        QCOMPARE(editor.Text("ebxMessage"), "");
        // Stamps of 0 cannot tell a new press from a repeat, so a quiet gap has to.
        QTest::qSleep(150);
        TapUnstamped(editor.Window, "Return");
        QCOMPARE(editor.Text("ebxMessage"), "\r\n");
    }
};

QTEST_MAIN(InputGuardTest)
#include "inputguard.moc"
