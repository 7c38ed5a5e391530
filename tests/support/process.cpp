/*
 * Starts other programs and drives their windows from outside. Commands go through env, and
 * RunTool waits for the result while a Process can run on beside the test. The window functions
 * call xdotool, and they ask for the focused window anew each time, so they act on whichever
 * window has the focus at that moment.
 */
#include "support/process.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

Outcome RunTool(const QStringList& command, const QString& folder)
{
    // After ten minutes without an end the status is -1, and the destructor of the temporary
    // Process kills the program.
    return Process(command, folder).Finish(600);
}

Process::Process(const QStringList& command, const QString& folder)
{
    m_process.setWorkingDirectory(folder);
    m_process.start("env", command);
    m_process.waitForStarted();
}

Process::~Process()
{
    m_process.kill();
    m_process.waitForFinished();
}

Outcome Process::Finish(int patienceInSeconds)
{
    m_process.waitForFinished(patienceInSeconds * 1000);
    // The state is asked instead of the result of waitForFinished, which is also false for a
    // process that had already ended.
    const bool exited = m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    return {exited ? m_process.exitCode() : -1, m_process.readAllStandardOutput(), m_process.readAllStandardError()};
}

// The window manager's "active window" can name a dead one, whose number the next process gets for an unshown window.
bool AwaitWindow(const QString& titlePattern)
{
    const QRegularExpression title(QRegularExpression::anchoredPattern(titlePattern));
    return QTest::qWaitFor(
        [&] {
            return title.match(Xdotool({"getwindowfocus", "getwindowname"})).hasMatch();
        },
        30'000);
}

// Counted from a key, the wait does not depend on how soon a busy program notices its focus.
bool AwaitReminder()
{
    if (!AwaitWindow(reminderTitle))
        return false;
    // Shift alone types nothing. One xdotool call sends the key and then sleeps, so the 0.6
    // seconds begin after the key.
    Xdotool({"key", "shift", "sleep", "0.6"});
    return true;
}

QString Xdotool(const QStringList& arguments)
{
    return RunTool(QStringList{"xdotool"} + arguments).Output.trimmed();
}

void SendKeys(const QString& keys)
{
    Xdotool(QStringList{"key"} + keys.split(' '));
}

bool CloseWith(const QString& keys)
{
    // The window has to be noted before the keys, as the focus moves on once it closes. Asking for
    // the name of a window that is gone prints nothing, which ends the wait.
    const QString window = Xdotool({"getwindowfocus"});
    SendKeys(keys);
    return QTest::qWaitFor([&] { return Xdotool({"getwindowname", window}).isEmpty(); }, 30'000);
}

void SendClick(int x, int y)
{
    const QString window = Xdotool({"getwindowfocus"});
    Xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
}

QString CopyAll()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Setting a text makes this process the owner of the clipboard, so losing ownership shows that
    // the other program has copied. If it does not within 10 seconds, "not copied" comes back.
    clipboard->setText("not copied");
    // The claim must reach the X server before the keys do, or it could displace the copied text.
    QGuiApplication::sync();
    SendKeys("ctrl+a ctrl+c");
    std::ignore = QTest::qWaitFor([&] { return !clipboard->ownsClipboard(); }, 10'000);
    return clipboard->text();
}
