/*
 * Builds and installs the program from a copy of the checkout into a temporary home, and starts it
 * from there as a desktop would. The scripts run as separate processes with HOME set to that
 * folder, and the result is read from the files they leave, listed by sorted relative path. The
 * copy and the home are made once and shared by the tests, so what one test leaves there is met by
 * the next.
 */
#include "support/process.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QDirIterator>

namespace {

const QString menuEntry = ".local/share/applications/dorvikon.desktop";
const QString autostartEntry = ".config/autostart/dorvikon-check.desktop";
const QString settingsFile = ".local/share/dorvikon/dorvik.ini";
const QStringList installed{autostartEntry,
                            menuEntry,
                            ".local/share/dorvikon/program/Dorvik.bin",
                            ".local/share/dorvikon/program/dorvikon",
                            ".local/share/dorvikon/program/drum.wav",
                            ".local/share/icons/hicolor/scalable/apps/dorvikon.svg"};

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    // Without Hidden the search would not enter .local and .config. The order in which files are
    // found is not fixed, so they are sorted to match the list above.
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        files.append(QDir(folder).relativeFilePath(file.next()));
    files.sort();
    return files;
}

} // namespace

// Works on a copy of the checkout, which it builds from nothing.
class InstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    const QString m_checkout = m_folder.filePath("check out");
    // Blanks, quotes, dollar and percent signs have a meaning of their own in shell scripts or in
    // the Exec line of a desktop entry, where %u is a field code. The name reaches the program
    // unchanged only if they are quoted or escaped on the way.
    const QString m_home = m_folder.filePath("a \"home\" $folder 100%u");

    bool Install(const QStringList& environment, const QStringList& arguments = {}) const
    {
        const QStringList script{"HOME=" + m_home, m_checkout + "/scripts/install"};
        // Started from the root folder, so that the script cannot lean on the current directory to
        // find its checkout.
        const Outcome outcome = RunTool(environment + script + arguments, "/");
        if (outcome.Status != 0)
            qWarning().noquote() << outcome.Output << outcome.Errors;
        return outcome.Status == 0;
    }

    // As XFCE, MATE and LXDE start it at login: in the home folder, whatever its Path says.
    Process Launch(const QString& entry) const
    {
        const QString withoutPath = m_folder.filePath("launched.desktop");
        SetContentOf(withoutPath, ContentOf(m_home + '/' + entry).replace("\nPath=", "\n#Path="));
        return Process({"gio", "launch", withoutPath}, m_home);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkdir(m_checkout) && QDir().mkdir(m_home));
        const QStringList copy{"cp",      "-r",  "CMakeLists.txt", "CMakePresets.json", "assets",
                               "scripts", "src", m_checkout};
        QCOMPARE(RunTool(copy, SOURCE_FOLDER).Status, 0);
    }

    void RunStartsInTheCallersDirectoryAndIsSilentTheSecondTime()
    {
        const Sandbox sandbox;
        // The first run has the program to build and may print meanwhile; the second is held to
        // silence.
        QCOMPARE(RunTool({m_checkout + "/scripts/run", "/c"}, sandbox.Folder()).Status, 0);
        QVERIFY(sandbox.Content().contains("LastCheck="));
        const Outcome again = RunTool({m_checkout + "/scripts/run", "/c"}, sandbox.Folder());
        QCOMPARE(again.Output + again.Errors, "");
    }

    void DestdirStagesTheFilesForTheirFinalPlace()
    {
        const QString stage = m_folder.filePath("stage");
        const QStringList environment{"DESTDIR=" + stage, "XDG_DATA_HOME=/to/.local/share",
                                      "XDG_CONFIG_HOME=/to/.config"};
        QVERIFY(Install(environment));
        QCOMPARE(FilesBelow(stage + "/to"), installed);
        // The files go below the stage, but the entry has to name the place where they end up,
        // without the stage in front.
        QVERIFY(ContentOf(stage + "/to/" + autostartEntry).contains("\nPath=/to/.local/share/dorvikon\n"));
        QVERIFY(Install(environment, {"--uninstall"}));
        QCOMPARE(FilesBelow(stage), {});
    }

    void AnEventSavedFromTheMenuIsToldAtLogin()
    {
        QVERIFY(Install({}));
        QCOMPARE(FilesBelow(m_home), installed);
        const Outcome validation = RunTool({"desktop-file-validate", menuEntry, autostartEntry}, m_home);
        QCOMPARE(validation.Output, "");
        QCOMPARE(validation.Status, 0);

        // With the checkout out of the way, whatever still pointed into it would fail. It is moved
        // back at the end, because the next test installs from it.
        QVERIFY(QDir().rename(m_checkout, m_checkout + " gone"));
        const Process editor = Launch(menuEntry);
        QVERIFY(AwaitWindow(editorTitle));
        SendKeys("c a k e alt+s");
        QTRY_VERIFY(ContentOf(m_home + '/' + settingsFile).contains("=cake;0"));
        QVERIFY(CloseWith("alt+e"));

        const Process check = Launch(autostartEntry);
        QVERIFY(AwaitReminder());
        // Tab goes from OK to the box with today's yearly and once-only events. What is copied
        // from it has a bare line feed, not CR LF.
        SendKeys("Tab");
        QCOMPARE(CopyAll(), "cake\n");
        QVERIFY(CloseWith("Escape"));
        QVERIFY(QDir().rename(m_checkout + " gone", m_checkout));
    }

    void UpgradingAndRemovingLeaveTheEventsAlone()
    {
        QVERIFY(Install({}));
        const QString drum = m_home + "/.local/share/dorvikon/program/drum.wav";
        // These contents play the part of an earlier installation, which the second install must
        // replace while it leaves the settings file alone. RIFF is how a WAV file begins.
        SetContentOf(drum, "older");
        SetContentOf(m_home + '/' + autostartEntry, "older");
        SetContentOf(m_home + '/' + settingsFile, "events");
        QVERIFY(Install({}));
        QVERIFY(ContentOf(drum).startsWith("RIFF"));
        QVERIFY(ContentOf(m_home + '/' + autostartEntry).contains("\nExec="));

        QVERIFY(Install({}, {"--uninstall"}));
        QCOMPARE(FilesBelow(m_home), {settingsFile});
        QCOMPARE(ContentOf(m_home + '/' + settingsFile), "events");
    }
};

WINDOW_TEST_MAIN(InstallTest)
#include "install.moc"
