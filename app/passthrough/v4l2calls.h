#pragma once

// The system calls behind compressed camera capture, in one place so that tests can stand in
// for a V4L2 camera (none exists on a build machine). Each returns what the system call returns
// and sets errno the same way; the default forwards to the C library.

#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

class V4l2Calls
{
public:
    virtual ~V4l2Calls();

    virtual int open(const char* path, int flags);
    virtual int fstat(int fd, struct stat* status);
    virtual int ioctl(int fd, unsigned long request, void* argument);
    virtual int poll(struct pollfd* fds, nfds_t count, int timeoutMs);
    virtual void* mmap(std::size_t length, int protection, int flags, int fd, off_t offset);
    virtual int munmap(void* address, std::size_t length);
    virtual int close(int fd);

    // The calls in use: the system's unless a test installed its own.
    static V4l2Calls& current();
    // Installs calls (not owned) for the captures opened from now on; null restores the system's.
    static void setForTesting(V4l2Calls* calls);
};
