#pragma once

// Namespaces a test makes for itself: a network with nothing but lo, and mounts of its own.
// Root makes them at once. Anyone else makes them inside a user namespace of their own, which
// maps the user to itself, so that the test keeps its uid and write bits hold for it; or, for a
// test whose programs (ip, sysctl, mount) set the namespaces up further, to root, since a
// program started by anyone else keeps no rights in the namespace.
// In C and header-only: the test launcher and the tests include it.

#include <errno.h>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

enum { CORVANTIS_KEEP_UID = 0, CORVANTIS_AS_ROOT = 1 };

static inline int corvantis_write_file(const char* path, const char* text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const ssize_t n = write(fd, text, strlen(text));
    const int error = errno;
    close(fd);
    errno = error;
    return n == (ssize_t)strlen(text) ? 0 : -1;
}

// Enters new namespaces of the kinds in flags (CLONE_NEWNET, CLONE_NEWNS); a new mount namespace
// is made private, so that its mounts stay in it. The calling process must have one thread.
// 0, or -1 with errno.
static inline int corvantis_unshare(int flags, int as)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(flags) != 0) {
        if (errno != EPERM || unshare(CLONE_NEWUSER | flags) != 0) {
            return -1;
        }
        char map[64];
        // Without the right to set groups, the group map is refused.
        corvantis_write_file("/proc/self/setgroups", "deny");
        snprintf(map, sizeof map, "%u %u 1", as == CORVANTIS_AS_ROOT ? 0u : (unsigned)uid, (unsigned)uid);
        if (corvantis_write_file("/proc/self/uid_map", map) != 0) {
            return -1;
        }
        snprintf(map, sizeof map, "%u %u 1", as == CORVANTIS_AS_ROOT ? 0u : (unsigned)gid, (unsigned)gid);
        if (corvantis_write_file("/proc/self/gid_map", map) != 0) {
            return -1;
        }
    }
    if ((flags & CLONE_NEWNS) != 0 && mount(NULL, "/", NULL, MS_REC | MS_PRIVATE, NULL) != 0) {
        return -1;
    }
    return 0;
}

// Brings up lo in the network namespace the process is in (127.0.0.1 and ::1 come with it).
static inline int corvantis_bring_lo_up(void)
{
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        return -1;
    }
    struct ifreq request;
    memset(&request, 0, sizeof request);
    strcpy(request.ifr_name, "lo");
    int result = ioctl(s, SIOCGIFFLAGS, &request);
    if (result == 0) {
        request.ifr_flags |= IFF_UP;
        result = ioctl(s, SIOCSIFFLAGS, &request);
    }
    const int error = errno;
    close(s);
    errno = error;
    return result;
}

// In a network namespace of the process's own: IPv6 addresses of links made from now on are
// usable at once, without duplicate address detection.
static inline int corvantis_skip_duplicate_address_detection(void)
{
    return corvantis_write_file("/proc/sys/net/ipv6/conf/all/accept_dad", "0") == 0 &&
                   corvantis_write_file("/proc/sys/net/ipv6/conf/default/accept_dad", "0") == 0
               ? 0
               : -1;
}

// A network namespace of the process's own with lo up; the other kinds in flags with it.
static inline int corvantis_enter_private_network(int flags, int as)
{
    return corvantis_unshare(CLONE_NEWNET | flags, as) == 0 ? corvantis_bring_lo_up() : -1;
}
