/*
 * Prepares a temporary folder with a settings file and builds the program's run state from it. It
 * also has the helpers that read and write whole files, and the switch to a user without root's
 * rights, whom file permissions do stop.
 */
#include "support/sandbox.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

basDorvik::RunState StartIn(const QTemporaryDir& folder, const QByteArray& content)
{
    // Anyone may replace files here, so that only the file's own mode protects it.
    chmod(qPrintable(folder.path()), 0777);
    if (!content.isEmpty())
        SetContentOf(folder.filePath("dorvik.ini"), content);
    return basDorvik::InitGlobals(folder.path().toStdString());
}

void Become(uid_t user)
{
    // Only the effective user changes. The real one stays root, which is what lets Become(0)
    // return later; for a test not run as root this does nothing.
    if (getuid() == 0 && seteuid(user) != 0)
        qFatal("cannot become user %u", user);
}

} // namespace

QByteArray ContentOf(const QString& file)
{
    // A file that cannot be opened looks the same as an empty one.
    QFile device(file);
    return device.open(QIODevice::ReadOnly) ? device.readAll() : QByteArray();
}

void SetContentOf(const QString& file, const QByteArray& content)
{
    QFile device(file);
    if (!device.open(QIODevice::WriteOnly) || device.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(file));
}

Sandbox::Sandbox(const QByteArray& content, QDate today)
    : Run(StartIn(m_folder, content))
{
    // The clock is replaced only after InitGlobals has built the state, so the chosen day holds
    // from here on.
    Run.Today = [today] { return today; };
}

Protected::Protected(const Sandbox& sandbox, unsigned mode)
    : m_file(QFile::encodeName(sandbox.File()))
{
    // The mode has to be set first, as the other user may not change a file that belongs to root.
    chmod(m_file.data(), mode);
    Become(nobody);
}

Protected::~Protected()
{
    // For the same reason root comes back before the mode is restored.
    Become(0);
    chmod(m_file.data(), 0644);
}
