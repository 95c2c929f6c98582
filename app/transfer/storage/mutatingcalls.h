#pragma once

#include <sys/types.h>

namespace transfer_disk {

// Every system call of the download storage that changes what is on disk goes through this
// one table (read-only calls do not). Each entry behaves exactly like the C library call of
// the same name: result and errno included. Tests install a table of their own to stop or fail
// a run before any single change, so the storage must never bypass it.
struct MutatingCalls
{
    // openat with O_CREAT in the flags (opens that cannot create call openat directly).
    int (*createAt)(int directory, const char* name, int flags, mode_t mode);
    int (*mkdirAt)(int directory, const char* name, mode_t mode);
    int (*unlinkAt)(int directory, const char* name, int flags);
    int (*linkAt)(int fromDirectory, const char* from, int toDirectory, const char* to, int flags);
    int (*renameAt)(int fromDirectory, const char* from, int toDirectory, const char* to);
    // The raw renameat2 system call (flags 1: no-replace, 2: exchange).
    int (*renameAt2)(int fromDirectory, const char* from, int toDirectory, const char* to,
                     unsigned int flags);
    ssize_t (*pwrite)(int file, const void* bytes, size_t count, off_t offset);
    int (*ftruncate)(int file, off_t size);
    int (*fsync)(int file);
    int (*fchmod)(int file, mode_t mode);
};

// The table in use; the plain system calls unless a test replaced it.
const MutatingCalls& mutatingCalls();

// The plain system calls, for tests that wrap them.
const MutatingCalls& systemMutatingCalls();

// Replaces the table for the whole process (tests only; not thread-safe against running calls).
void setMutatingCalls(const MutatingCalls& calls);

} // namespace transfer_disk
