/*
 * Runs the program under a real XFCE session manager and watches what a logout does to it. A
 * Session sets up a sandbox folder, then a private bus, then the manager on that bus, and only
 * after that can the program be started with the manager's address. The tests then drive the
 * program by keystrokes and the manager by bus calls. They judge the result by exit statuses, the
 * settings file and the session that the manager saved.
 */
#include "support/process.h"
#include "support/sandbox.h"
#include "support/user.h"

namespace {

const QString questionTitle = "Dorvikon Information";

// XFCE's session manager with none of its desktop. It saves the session at logout.
class Session : public Sandbox {
public:
    Session()
    {
        const QString channels = Folder() + "/xfce4/xfconf/xfce-perchannel-xml";
        QDir().mkpath(channels);
        // The session's one client is a shell that writes its own SESSION_MANAGER into the file
        // "manager" and ends. That is how Address() learns where the program must connect. $HOME
        // is the sandbox folder here, because Within() sets it for the manager and its children
        // inherit it.
        SetContentOf(channels + "/xfce4-session.xml", R"(<channel name="xfce4-session" version="1.0">
            <property name="general" type="empty">
                <property name="FailsafeSessionName" type="string" value="Bare"/>
                <property name="SaveOnExit" type="bool" value="true"/>
            </property>
            <property name="startup" type="empty">
                <property name="ssh-agent" type="empty"><property name="enabled" type="bool" value="false"/></property>
                <property name="gpg-agent" type="empty"><property name="enabled" type="bool" value="false"/></property>
            </property>
            <property name="sessions" type="empty"><property name="Bare" type="empty">
                <property name="IsFailsafe" type="bool" value="true"/>
                <property name="Count" type="int" value="1"/>
                <property name="Client0_Command" type="array">
                    <value type="string" value="sh"/>
                    <value type="string" value="-c"/>
                    <value type="string" value="printenv SESSION_MANAGER >$HOME/manager"/>
                </property>
            </property></property>
        </channel>)");

        // It looks there whatever XDG_CONFIG_DIRS says.
        QDir(Folder()).mkpath(".config/autostart");
        // A user's entry replaces the system's entry of the same file name, and Hidden=true
        // switches it off. Without this the machine's own autostart programs would join the
        // session.
        for (const QString& entry : QDir("/etc/xdg/autostart").entryList(QDir::Files))
            SetContentOf(Folder() + "/.config/autostart/" + entry, "[Desktop Entry]\nHidden=true\n");

        m_bus.emplace(Within({"dbus-daemon", "--session", "--address", m_busAddress}), Folder());
        // The socket appears once the daemon listens. A manager started earlier would find no bus.
        if (!QTest::qWaitFor([&] { return QFile::exists(Folder() + "/bus"); }, 30'000))
            qFatal("dbus-daemon does not start");
        m_manager.emplace(Within({"xfce4-session"}), Folder());
        // Both are needed: the state comes over the bus, the address from the client. The shell
        // creates the file before printenv fills it, so its mere existence would not do.
        if (!QTest::qWaitFor([&] { return IsIdle() && !Address().isEmpty(); }, 30'000))
            qFatal("xfce4-session does not start");
    }

    Process Start() const { return Process({"SESSION_MANAGER=" + Address(), PROGRAM}, Folder()); }
    // It goes on running, and no logout is under way.
    bool IsIdle() const { return Call({"org.xfce.Session.Manager.GetState"}) == "(uint32 1,)\n"; }
    // The arguments mean no dialog and leave to save the session. The reply is not looked at, so
    // callers must watch for the effect.
    void LogOut() const { Call({"org.xfce.Session.Manager.Logout", "false", "true"}); }
    // Waits for the manager itself to finish, so it belongs after a logout that nobody cancels.
    bool Ends() { return m_manager->Finish().Status == 0; }
    // The shell is there for the wildcard, and the path is relative to the sandbox folder.
    QString Saved() const { return RunTool({"sh", "-c", "cat .cache/sessions/xfce4-session-*"}, Folder()).Output; }

private:
    QString Address() const { return ContentOf(Folder() + "/manager").trimmed(); }

    QStringList Within(const QStringList& command) const
    {
        // The assignments go in front of the command, as with env. The bus address has to be among
        // them for the manager and for gdbus alike, or they would talk to the bus of whoever runs
        // the tests.
        return QStringList{"HOME=" + Folder(), "XDG_CONFIG_DIRS=" + Folder(), "NO_AT_BRIDGE=1",
                           "DBUS_SESSION_BUS_ADDRESS=" + m_busAddress} +
               command;
    }

    QString Call(const QStringList& method) const
    {
        // This is split at its spaces, so nothing in it may contain one. The method name and its
        // arguments follow -m as words of their own.
        const QString call = "gdbus call --session -d org.xfce.SessionManager -o /org/xfce/SessionManager -m";
        return RunTool(Within(call.split(' ') + method)).Output;
    }

    // The order of these members matters. The constructor needs the address before it starts the
    // bus, and destruction runs backwards, so the manager goes before the bus it is connected to.
    const QString m_busAddress = "unix:path=" + Folder() + "/bus";
    std::optional<Process> m_bus;
    std::optional<Process> m_manager;
};

} // namespace

class LogoutTest : public QObject {
    Q_OBJECT

private slots:
    void AnAnswerLetsTheSessionEndWithoutTheProgramInIt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes") << "Return" << true;
        QTest::newRow("No") << "alt+n" << false;
        QTest::newRow("nothing to ask") << "" << false;
    }

    void AnAnswerLetsTheSessionEndWithoutTheProgramInIt()
    {
        QFETCH(QString, answer);
        Session session;
        Process editor = session.Start();
        QVERIFY(AwaitWindow(editorTitle));
        // Only typed text gives the program something to ask about. CopyAll proves that the text
        // has arrived before the logout starts.
        if (!answer.isEmpty()) {
            SendKeys("x");
            QCOMPARE(CopyAll(), "x");
        }
        session.LogOut();
        if (!answer.isEmpty()) {
            QVERIFY(AwaitWindow(questionTitle));
            SendKeys(answer);
        }
        QCOMPARE(editor.Finish().Status, 0);
        QVERIFY(session.Ends());
        // "=x;0" is the entry as stored: the text x with zero days ahead.
        QTEST(session.Content().contains("=x;0"), "saved");
        QVERIFY(session.Saved().contains("[Session: "));
        // A client that is to come back at the next login has a RestartCommand in the saved
        // session. The header is checked first, since an empty or absent file would pass this line
        // too.
        QVERIFY2(!session.Saved().contains("RestartCommand"), qPrintable(session.Saved()));
    }

    void ADismissedQuestionOrARefusedSaveKeepsTheSessionAndTheText()
    {
        Session session;
        const Process editor = session.Start();
        QVERIFY(AwaitWindow(editorTitle));
        // The days field ends up with far more than the 15 that a yearly entry allows, so a later
        // Yes is refused. The focus then returns to the message, which CopyAll reads.
        SendKeys("x Tab 9 9 shift+Tab");
        QCOMPARE(CopyAll(), "x");

        session.LogOut();
        QVERIFY(AwaitWindow(questionTitle));
        QVERIFY(CloseWith("Escape"));
        // The manager has to take in the cancelled logout before it is asked for the next one.
        QTRY_VERIFY(session.IsIdle());

        session.LogOut();
        QVERIFY(AwaitWindow(questionTitle));
        QVERIFY(CloseWith("Return"));
        // The refusal of so many days.
        QVERIFY(AwaitWindow("Dorvikon"));
        QVERIFY(CloseWith("Return"));
        QTRY_VERIFY(session.IsIdle());

        QVERIFY(AwaitWindow(editorTitle));
        QCOMPARE(CopyAll(), "x");
        // Clearing the entry leaves nothing unsaved, so this last logout passes without a
        // question.
        SendKeys("alt+c");
        QTRY_VERIFY(session.Content().endsWith("=\r\n"));
        session.LogOut();
        QVERIFY(session.Ends());
    }
};

WINDOW_TEST_MAIN(LogoutTest)
#include "logout.moc"
