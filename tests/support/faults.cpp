/*
 * Lets a test make fsync fail. The names follow the linker's --wrap option, which sends calls of
 * fsync to __wrap_fsync and keeps the system's own as __real_fsync.
 */
#include "support/faults.h"

#include <cerrno>

namespace {

// There is one slot for the whole program, so SyncFault objects must not overlap: the end of
// either would clear it.
std::function<int()> activeFault;

} // namespace

extern "C" int __real_fsync(int descriptor);

extern "C" int __wrap_fsync(int descriptor)
{
    const int error = activeFault ? activeFault() : 0;
    if (error == 0)
        return __real_fsync(descriptor);
    errno = error;
    return -1;
}

SyncFault::SyncFault(std::function<int()> fault)
{
    activeFault = std::move(fault);
}

SyncFault::~SyncFault()
{
    activeFault = nullptr;
}
