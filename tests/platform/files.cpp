/*
 * Tests how the store writes its settings file when permissions, links, a full disk, failing
 * syncs, killed processes or rival writers get in the way. Write stores one value under [May]; the
 * tests then look at its result, the content and the state of the file or folder. Steps that would
 * harm the test process, such as a size limit or a kill, run in a child from Fork, and Await
 * returns its wait status.
 */
#include "support/faults.h"
#include "support/sandbox.h"

#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>

namespace {

const QByteArray old = "[May]\n1=old\n";

bool Write(const Sandbox& sandbox, const QString& value = "new")
{
    return sandbox.Run.Store.Write({"May", "1"}, value);
}

QStringList FilesIn(const Sandbox& sandbox)
{
    return QDir(sandbox.Folder()).entryList(QDir::Files | QDir::Hidden);
}

struct stat StatusOf(const Sandbox& sandbox)
{
    struct stat status = {};
    stat(qPrintable(sandbox.File()), &status);
    return status;
}

pid_t Fork(const std::function<bool()>& work)
{
    const pid_t child = fork();
    // _exit skips the exit handlers and static destructors inherited from the parent. Status 0
    // means that work returned true.
    if (child == 0)
        _exit(work() ? 0 : 1);
    return child;
}

int Await(pid_t child)
{
    // If waitpid fails the status stays -1, which is not taken for success.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void AReadOnlyFileRefusesEvenItsOwnValue()
    {
        const Sandbox sandbox(old);
        const Protected readOnly(sandbox);
        QVERIFY(!Write(sandbox));
        // The value is already there and nothing would change, but the caller must still learn
        // that the file cannot be written.
        QVERIFY(!Write(sandbox, "old"));
        QCOMPARE(sandbox.Content(), old);
    }

    void AnUnreadableFileIsNotReplacedByAFreshOne()
    {
        const Sandbox sandbox(old);
        {
            // Writable but not readable: a writer that took the failed read for an empty file
            // would lose the old entries.
            const Protected writeOnly(sandbox, 0222);
            QVERIFY(!Write(sandbox));
        }
        QCOMPARE(sandbox.Content(), old);
    }

    void TheSameValueLeavesTheFileUntouched()
    {
        const Sandbox sandbox(old);
        // A write replaces the file by a rename, which brings a new inode; the same inode means
        // that nothing was replaced.
        const ino_t before = StatusOf(sandbox).st_ino;
        QVERIFY(Write(sandbox, "old"));
        QCOMPARE(StatusOf(sandbox).st_ino, before);
    }

    void OwnerAndPermissionsAreKept()
    {
        const Sandbox sandbox(old);
        // Root can give the file to somebody else, which makes the check stricter; another user
        // can merely keep it.
        const uid_t owner = getuid() == 0 ? nobody : getuid();
        QCOMPARE(chown(qPrintable(sandbox.File()), owner, -1), 0);
        chmod(qPrintable(sandbox.File()), 0640);
        QVERIFY(Write(sandbox));
        QCOMPARE(StatusOf(sandbox).st_mode & ALLPERMS, 0640u);
        QCOMPARE(StatusOf(sandbox).st_uid, owner);

        // user::rw- user:1:rw- group::--- mask::rw- other::---
        const QByteArray list = QByteArray::fromHex("02000000 01000600ffffffff 0200060001000000 04000000ffffffff"
                                                    "10000600ffffffff 20000000ffffffff");
        QCOMPARE(setxattr(qPrintable(sandbox.File()), "system.posix_acl_access", list.data(), list.size(), 0), 0);
        QVERIFY(Write(sandbox, "newer"));
        // Without a buffer getxattr returns the size, or -1 if the list was lost.
        QCOMPARE(getxattr(qPrintable(sandbox.File()), "system.posix_acl_access", nullptr, 0), list.size());
    }

    // The first write finds the link dangling, the second finds its file.
    void ASymbolicLinkIsKept()
    {
        const Sandbox sandbox;
        QDir(sandbox.Folder()).mkdir("synced");
        QVERIFY(QFile::link("synced/events", sandbox.File()));
        QVERIFY(Write(sandbox, "first") && Write(sandbox));
        QVERIFY(QFileInfo(sandbox.File()).isSymLink());
        QCOMPARE(ContentOf(sandbox.Folder() + "/synced/events"), "[May]\r\n1=new\r\n");
    }

    void APipeOrALoopOfLinksInTheFilesPlaceFailsAtOnce()
    {
        const Sandbox pipe;
        const Sandbox loop;
        // Opening a pipe for reading would block until a writer came, and the link below points to
        // itself.
        QCOMPARE(mkfifo(qPrintable(pipe.File()), 0666), 0);
        QVERIFY(QFile::link("dorvik.ini", loop.File()));
        for (const Sandbox* sandbox : {&pipe, &loop}) {
            QCOMPARE(sandbox->Read("May", "1"), "");
            QVERIFY(!Write(*sandbox));
        }
    }

    // With a limit on file sizes the kernel cuts the write short, as it does on a full disk.
    void AFullDiskLeavesTheOldFile()
    {
        const Sandbox sandbox(old);
        const int status = Await(Fork([&] {
            const rlimit tenBytes{10, 10};
            // When the signal is ignored, the write returns an error instead of ending the
            // process. The new text needs at least 12 bytes, so ten are too few.
            signal(SIGXFSZ, SIG_IGN);
            return setrlimit(RLIMIT_FSIZE, &tenBytes) == 0 && !Write(sandbox);
        }));
        QCOMPARE(status, 0);
        QCOMPARE(sandbox.Content(), old);
        QCOMPARE(FilesIn(sandbox), {"dorvik.ini"});
    }

    // The first sync is the content's, the second the folder's, after the rename.
    void AFailedSyncIsAFailedWrite()
    {
        const Sandbox sandbox(old);
        for (const int failing : {1, 2}) {
            const SyncFault fault([&, syncs = 0]() mutable { return ++syncs == failing ? EIO : 0; });
            QVERIFY(!Write(sandbox));
            // By the second sync the rename is done, so the new value is in place although the
            // write reports failure.
            QCOMPARE(sandbox.Read("May", "1"), failing == 1 ? "old" : "new");
        }
    }

    void AKilledWriterLeavesTheOldFileAndNoObstacle()
    {
        const Sandbox sandbox(old);
        const int status = Await(Fork([&] {
            // The kill comes at the first sync, before the rename, so a temporary file may remain.
            // The next write must succeed and leave none.
            const SyncFault fault([] { return raise(SIGKILL); });
            return Write(sandbox, "lost");
        }));
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(sandbox.Content(), old);
        QVERIFY(Write(sandbox));
        QCOMPARE(FilesIn(sandbox), {"dorvik.ini"});
    }

    void WritersAtOnceLoseNothing()
    {
        const Sandbox sandbox;
        constexpr int keys = 25;
        const QStringList sections{"May", "June", "July"};
        QList<pid_t> writers;
        for (const QString& section : sections) {
            // The writers share one file, so without a lock one could undo the keys of another.
            // All 3 * 25 = 75 must be there at the end.
            writers.append(Fork([&] {
                bool written = true;
                for (int key = 0; key < keys; ++key)
                    written &= sandbox.Run.Store.Write({section, QString::number(key)}, "kept");
                return written;
            }));
        }
        for (const pid_t writer : writers)
            QCOMPARE(Await(writer), 0);
        QCOMPARE(sandbox.Content().count("=kept\r\n"), sections.size() * keys);
    }

    void AStuckWriterMakesTheNextFailInsteadOfHang()
    {
        const Sandbox sandbox(old);
        const int folder = open(qPrintable(sandbox.Folder()), O_RDONLY);
        // The lock belongs to this open descriptor, so it keeps out the store's own one even
        // within the same process.
        QCOMPARE(flock(folder, LOCK_EX), 0);
        QVERIFY(!Write(sandbox));
        close(folder);
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "files.moc"
