/*
 * Keeps one process-wide table of function pointers, which the storage code reads again at every
 * change, so a table installed by setMutatingCalls() takes effect from the next call on.
 */
#include "mutatingcalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <cstdio>
#include <unistd.h>

namespace transfer_disk {

namespace {

// openat is variadic, so its address does not fit the table's four-argument pointer.
int createAt(int directory, const char* name, int flags, mode_t mode)
{
    return ::openat(directory, name, flags, mode);
}

int renameAt2(int fromDirectory, const char* from, int toDirectory, const char* to,
              unsigned int flags)
{
    // Issued directly: the C library wrapper is newer than some systems' headers.
    return static_cast<int>(::syscall(SYS_renameat2, fromDirectory, from, toDirectory, to, flags));
}

const MutatingCalls k_SystemCalls = {
    createAt, ::mkdirat, ::unlinkat, ::linkat, ::renameat, renameAt2,
    ::pwrite, ::ftruncate, ::fsync, ::fchmod,
};

// A copy, so k_SystemCalls stays unchanged whatever table is installed.
MutatingCalls s_Calls = k_SystemCalls;

} // namespace

const MutatingCalls& mutatingCalls()
{
    return s_Calls;
}

const MutatingCalls& systemMutatingCalls()
{
    return k_SystemCalls;
}

void setMutatingCalls(const MutatingCalls& calls)
{
    s_Calls = calls;
}

} // namespace transfer_disk
