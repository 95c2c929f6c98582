/*
 * Moves DRM master of one card between Qt's descriptor and SDL's. openHook opens through the next
 * definition of the call, recognises the captured card by its file status and records the
 * descriptor in a small table: the first takes master over from Qt, later ones are duplicates of
 * it. removeSdlFd and takeMasterFromSdlFd work on the same table, which g_FdTableLock guards
 * together with its count. _GNU_SOURCE has to come before the includes because RTLD_NEXT depends
 * on it.
 */
#define _GNU_SOURCE
#include "masterhook_internal.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <xf86drm.h>

int g_QtDrmMasterFd = -1;
struct stat g_DrmMasterStat;
drmModeCrtcPtr g_QtCrtcState = NULL;
uint32_t* g_QtCrtcConnectors = NULL;
int g_QtCrtcConnectorCount = 0;
int g_SdlDrmMasterFds[MASTERHOOK_MAX_SDL_FDS];
int g_SdlDrmMasterFdCount = 0;
SDL_SpinLock g_FdTableLock = 0;

typedef int (*OpenFunction)(const char* pathname, int flags, ...);
typedef int (*CloseFunction)(int fd);

static const char k_CardPrefix[] = "/dev/dri/card";

/* Zero counts as free because the table starts zeroed and needs no set-up; removeSdlFd writes -1,
   which is free as well. */
int getSdlFdEntryIndex(bool free)
{
    for (int i = 0; i < MASTERHOOK_MAX_SDL_FDS; i++) {
        if (free ? g_SdlDrmMasterFds[i] <= 0 : g_SdlDrmMasterFds[i] > 0) {
            return i;
        }
    }
    return -1;
}

bool removeSdlFd(int fd)
{
    bool emptied = false;
    SDL_AtomicLock(&g_FdTableLock);
    if (g_SdlDrmMasterFdCount != 0) {
        for (int i = 0; i < MASTERHOOK_MAX_SDL_FDS; i++) {
            /* The test for a positive entry keeps an fd of -1 from matching a freed slot and
               lowering the count wrongly. */
            if (g_SdlDrmMasterFds[i] > 0 && g_SdlDrmMasterFds[i] == fd) {
                g_SdlDrmMasterFds[i] = -1;
                g_SdlDrmMasterFdCount--;
                emptied = g_SdlDrmMasterFdCount == 0;
                break;
            }
        }
    }
    SDL_AtomicUnlock(&g_FdTableLock);
    return emptied;
}

int takeMasterFromSdlFd(void)
{
    SDL_AtomicLock(&g_FdTableLock);
    const int index = getSdlFdEntryIndex(false);
    const int fd = index >= 0 ? g_SdlDrmMasterFds[index] : -1;
    SDL_AtomicUnlock(&g_FdTableLock);
    if (fd < 0 || drmDropMaster(fd) != 0) {
        return -1;
    }
    return fd;
}

/* Reopening a card must not let the new descriptor leak into children when the caller asked
 * for close-on-exec. */
static int duplicateFd(int fd, int flags)
{
    return (flags & O_CLOEXEC) ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : dup(fd);
}

int openHook(const char* functionName, const char* pathname, int flags, va_list va)
{
    /* RTLD_NEXT skips the executable's own definitions, so these calls do not come back into the
       hooks. */
    const OpenFunction next = (OpenFunction)dlsym(RTLD_NEXT, functionName);
    const CloseFunction nextClose = (CloseFunction)dlsym(RTLD_NEXT, "close");
    /* The mode is only there for these flags; reading it otherwise reads garbage. */
    const bool hasMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    mode_t mode = 0;
    int fd;
    if (hasMode) {
        mode = (mode_t)va_arg(va, int);
        fd = next(pathname, flags, mode);
    } else {
        fd = next(pathname, flags);
    }

    if (fd < 0 || g_QtDrmMasterFd < 0 || strncmp(pathname, k_CardPrefix, sizeof(k_CardPrefix) - 1) != 0) {
        return fd;
    }
    /* Callers must not see errno changed by the extra calls after an open that succeeded. */
    const int savedErrno = errno;
    struct stat fdStat;
    /* Equal device and inode numbers identify the captured card; another card's descriptor goes
       back untouched. */
    if (fstat(fd, &fdStat) != 0 || fdStat.st_dev != g_DrmMasterStat.st_dev || fdStat.st_ino != g_DrmMasterStat.st_ino) {
        errno = savedErrno;
        return fd;
    }

    SDL_AtomicLock(&g_FdTableLock);
    const int freeIndex = getSdlFdEntryIndex(true);
    if (freeIndex < 0) {
        SDL_AtomicUnlock(&g_FdTableLock);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No unused SDL FD table entries!");
        errno = savedErrno;
        return fd;
    }
    const int usedIndex = getSdlFdEntryIndex(false);
    if (usedIndex < 0) {
        /* SDL's first descriptor of the card: master moves from Qt to a fresh open file. */
        if (drmDropMaster(g_QtDrmMasterFd) != 0) {
            const int dropErrno = errno;
            SDL_AtomicUnlock(&g_FdTableLock);
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to drop master on Qt DRM FD: %d", dropErrno);
            errno = savedErrno;
            return fd;
        }
        /* The kernel makes a file master when it is opened while the card has none. This one was
           opened while Qt was still master, so it is closed and the card opened again after the
           drop. */
        nextClose(fd);
        fd = hasMode ? next(pathname, flags, mode) : next(pathname, flags);
    } else {
        /* Later descriptors share the first one's open file, and with it its master state. */
        nextClose(fd);
        fd = duplicateFd(g_SdlDrmMasterFds[usedIndex], flags);
    }
    if (fd >= 0) {
        drmSetMaster(fd);
        g_SdlDrmMasterFds[freeIndex] = fd;
        g_SdlDrmMasterFdCount++;
    }
    SDL_AtomicUnlock(&g_FdTableLock);
    return fd;
}
