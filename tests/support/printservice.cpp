/*
 * Runs a CUPS server for one test, with its settings, spool and log in a temporary folder. The
 * constructor writes the two configuration files, starts cupsd and returns once it answers.
 * Printers are then set up with the CUPS command-line tools, and printed documents are picked up
 * from the spool folder.
 */
#include "support/printservice.h"

#include "support/sandbox.h"

#include <QTest>

namespace {

// A tool that fails ends the test program, as the tests after it would have no printer to rely on.
void Administer(const QStringList& command)
{
    if (const Outcome outcome = RunTool(command); outcome.Status != 0)
        qFatal("%s: %s", qPrintable(command.first()), qPrintable(outcome.Errors));
}

// Like nearly every printer it offers Letter too.
QByteArray DriverFor(QSize paper, const QString& format)
{
    // The cupsFilter2 line names the same format as source and result, with "-" for no filter
    // program, so documents pass unchanged. The printable area is the whole sheet: paper of 595 by
    // 842 points gives "0 0 595 842", without margins.
    return QString(R"(*PPD-Adobe: "4.3"
*NickName: "Test"
*cupsFilter2: "%3 %3 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Sheet
*PageSize Letter: ""
*PageSize Sheet: ""
*CloseUI: *PageSize
*DefaultImageableArea: Sheet
*ImageableArea Letter: "0 0 612 792"
*ImageableArea Sheet: "0 0 %1 %2"
*DefaultPaperDimension: Sheet
*PaperDimension Letter: "612 792"
*PaperDimension Sheet: "%1 %2"
)")
        .arg(paper.width())
        .arg(paper.height())
        .arg(format)
        .toUtf8();
}

} // namespace

PrintService::PrintService()
{
    qputenv("PATH", qgetenv("PATH") + ":/usr/sbin");
    const QByteArray folder = m_folder.path().toUtf8();
    QDir(folder).mkdir("spool");
    // PreserveJobFiles keeps the documents of finished jobs for Documents to find. The policy asks
    // for no login, so that the tools can run unattended.
    SetContentOf(folder + "/cupsd.conf", "Listen " + qgetenv("CUPS_SERVER") +
                                             "\nPreserveJobFiles Yes\nBrowsing No\n"
                                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    // FileDevice permits the file:/dev/null address that AddPrinter uses.
    QByteArray files = "FileDevice Yes\nPrintcap " + folder + "/printcap\nRequestRoot " + folder + "/spool\n";
    for (const QByteArray setting : {"ServerRoot", "CacheDir", "StateDir"})
        files += setting + ' ' + folder + '\n';
    for (const QByteArray log : {"AccessLog", "ErrorLog", "PageLog"})
        files += log + ' ' + folder + "/log\n";
    SetContentOf(folder + "/cups-files.conf", files);

    // With -f cupsd stays in the foreground and remains the child process, so that the end of
    // m_daemon also ends the server.
    m_daemon.emplace(QStringList{"cupsd", "-f", "-c", folder + "/cupsd.conf", "-s", folder + "/cups-files.conf"}, "");
    if (!QTest::qWaitFor([] { return RunTool({"lpstat", "-r"}).Output.contains("is running"); }, 30'000))
        qFatal("cupsd does not start: %s", ContentOf(folder + "/log").data());
}

void PrintService::AddPrinter(std::optional<QSize> paper, const QString& format)
{
    // Behind -p, the option -E enables the printer and lets it accept jobs; ahead of it, it would
    // ask for encryption. What is printed goes to /dev/null.
    QStringList command{"lpadmin", "-p", "paper", "-E", "-v", "file:/dev/null"};
    if (paper) {
        SetContentOf(m_folder.filePath("driver"), DriverFor(*paper, format));
        command += {"-P", m_folder.filePath("driver")};
    }
    Administer(command);
    Administer({"lpadmin", "-d", "paper"});
}

void PrintService::RejectJobs()
{
    Administer({"cupsreject", "paper"});
}

QStringList PrintService::Documents() const
{
    QStringList documents;
    // CUPS begins the names of document files with d and pads the job number with zeros, so the
    // order by name is that of the jobs.
    for (const QFileInfo& file : QDir(m_folder.filePath("spool")).entryInfoList({"d*"}, QDir::Files, QDir::Name))
        documents.append(file.filePath());
    return documents;
}
