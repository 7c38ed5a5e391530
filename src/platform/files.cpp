#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

namespace basWin32API {
namespace {

using namespace std::chrono_literals;
using std::filesystem::path;

class Descriptor {
public:
    explicit Descriptor(int number)
        : m_number(number)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_number(std::exchange(other.m_number, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor()
    {
        if (IsOpen())
            close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

// A file by its open folder and its name in there.
struct Location {
    Descriptor Folder;
    std::string Name;
};

// The kernel takes at most PATH_MAX bytes in one call, so a longer path is opened from its parent.
Descriptor Open(int base, const path& name, int flags)
{
    if (name.native().size() >= PATH_MAX && name.has_parent_path())
        return Open(Open(base, name.parent_path(), O_PATH).Number(), name.filename(), flags);
    // Without O_NONBLOCK a named pipe in the file's place would wait for ever.
    return Descriptor(openat(base, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK));
}

// Follows symbolic links to their end, also where no file is yet: that is the name to replace, not the link.
std::optional<Location> Locate(path file)
{
    constexpr int mostLinks = 40;
    Descriptor folder(AT_FDCWD);
    for (int links = 0; links <= mostLinks; ++links) {
        folder = Open(folder.Number(), file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
        if (!folder.IsOpen())
            break;
        char target[PATH_MAX];
        const ssize_t length = readlinkat(folder.Number(), file.filename().c_str(), target, sizeof target);
        if (length < 0)
            return Location{std::move(folder), file.filename()};
        file.assign(target, target + length);
    }
    return std::nullopt;
}

// The lock is on the folder, since the file is replaced by every write, and it ends with its holder.
// A holder that is stuck must not keep the reminder from showing, so the wait has an end.
bool Lock(const Descriptor& folder)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// For a file that was opened just now, since errno tells a missing one from one that cannot be opened.
std::optional<QByteArray> ReadAll(const Descriptor& file)
{
    if (!file.IsOpen())
        return errno == ENOENT ? std::optional(QByteArray()) : std::nullopt;

    struct stat status = {};
    if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    QByteArray content(status.st_size, Qt::Uninitialized);
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), content.data() + done, content.size() - done));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            content.truncate(done);
        done += count;
    }
    return content;
}

bool WriteAll(const Descriptor& file, QByteArrayView content)
{
    while (!content.isEmpty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), content.data(), content.size()));
        if (count <= 0)
            return false;
        content = content.sliced(count);
    }
    return true;
}

bool CopyPermissions(const Descriptor& from, const Descriptor& to)
{
    struct stat status = {};
    if (fstat(from.Number(), &status) != 0)
        return false;

    // Only root may give a file away; anyone else keeps at least the group, when they belong to it.
    if (fchown(to.Number(), status.st_uid, status.st_gid) != 0)
        std::ignore = fchown(to.Number(), static_cast<uid_t>(-1), status.st_gid);

    constexpr const char* accessList = "system.posix_acl_access";
    QByteArray list(XATTR_SIZE_MAX, Qt::Uninitialized);
    const ssize_t size = fgetxattr(from.Number(), accessList, list.data(), list.size());
    if (size > 0)
        return fsetxattr(to.Number(), accessList, list.data(), size, 0) == 0;

    // A file system without permissions, as on a memory stick, refuses the call and has nothing to keep.
    return fchmod(to.Number(), status.st_mode & ALLPERMS) == 0 || errno == EPERM || errno == ENOTSUP;
}

// QSaveFile is no use here: it commits an empty file on a full disk and ignores a failed sync.
bool Replace(const Location& location, const Descriptor& old, const QByteArray& content)
{
    const int folder = location.Folder.Number();

    // The lock makes one name enough for the draft, so killed writers cannot pile up leftovers.
    const std::string draftName = '.' + location.Name + ".new";
    unlinkat(folder, draftName.c_str(), 0);
    const mode_t mode = old.IsOpen() ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    const Descriptor draft(openat(folder, draftName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!draft.IsOpen())
        return false;

    const bool complete =
        (!old.IsOpen() || CopyPermissions(old, draft)) && WriteAll(draft, content) && fsync(draft.Number()) == 0;
    if (!complete || renameat(folder, draftName.c_str(), folder, location.Name.c_str()) != 0) {
        unlinkat(folder, draftName.c_str(), 0);
        return false;
    }
    // EINVAL: this file system has no way to sync a folder.
    return fsync(folder) == 0 || errno == EINVAL;
}

} // namespace

std::optional<QByteArray> ReadFile(const path& file)
{
    return ReadAll(Open(AT_FDCWD, file, O_RDONLY));
}

bool ChangeFile(const path& file, const Change& change)
{
    const std::optional<Location> location = Locate(file);
    if (!location || !Lock(location->Folder))
        return false;

    // A rename would replace a read-only file, so ask the file itself first.
    const Descriptor old = Open(location->Folder.Number(), location->Name, O_RDWR);
    const std::optional<QByteArray> before = ReadAll(old);
    const std::optional<QByteArray> after = before ? change(*before) : std::nullopt;
    return after && (after == before || Replace(*location, old, *after));
}

} // namespace basWin32API
