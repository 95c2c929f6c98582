/*
 * Sends each camera system call to the C library through a virtual method, and current() gives
 * callers either an installed replacement or one shared forwarding object.
 */
#include "v4l2calls.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>

namespace {

// Null means that nothing is installed. It is atomic because a store and a load may come from
// different threads.
std::atomic<V4l2Calls*> s_Installed{ nullptr };

} // namespace

V4l2Calls::~V4l2Calls() = default;

int V4l2Calls::open(const char* path, int flags)
{
    // The leading :: is needed: a plain open would find this method and recurse.
    return ::open(path, flags);
}

int V4l2Calls::fstat(int fd, struct stat* status)
{
    return ::fstat(fd, status);
}

int V4l2Calls::ioctl(int fd, unsigned long request, void* argument)
{
    return ::ioctl(fd, request, argument);
}

int V4l2Calls::poll(struct pollfd* fds, nfds_t count, int timeoutMs)
{
    return ::poll(fds, count, timeoutMs);
}

void* V4l2Calls::mmap(std::size_t length, int protection, int flags, int fd, off_t offset)
{
    return ::mmap(nullptr, length, protection, flags, fd, offset);
}

int V4l2Calls::munmap(void* address, std::size_t length)
{
    return ::munmap(address, length);
}

int V4l2Calls::close(int fd)
{
    return ::close(fd);
}

V4l2Calls& V4l2Calls::current()
{
    static V4l2Calls system;
    V4l2Calls* installed = s_Installed.load();
    return installed != nullptr ? *installed : system;
}

void V4l2Calls::setForTesting(V4l2Calls* calls)
{
    s_Installed.store(calls);
}
