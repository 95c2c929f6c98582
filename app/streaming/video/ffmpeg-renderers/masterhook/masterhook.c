/*
 * Lets Qt and SDL share one DRM device although only one of them can be master at a time. The
 * mode-setting hooks record Qt's master descriptor and its last CRTC setup, and commits or page
 * flips refused on that descriptor are repeated with master borrowed from SDL. The open and close
 * hooks follow descriptors, and closing SDL's last one hands the display back to Qt. The recorded
 * state is global and shared by these hooks.
 */
#define _GNU_SOURCE
#include "masterhook_internal.h"

#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <xf86drm.h>

/* These definitions come before libdrm's and libc's for every caller in the process (the
 * executable exports them); each forwards to the next definition of its name. */

typedef int (*SetCrtcFunction)(int, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t*, int, drmModeModeInfoPtr);
typedef int (*AtomicCommitFunction)(int, drmModeAtomicReqPtr, uint32_t, void*);
typedef int (*PageFlipFunction)(int, uint32_t, uint32_t, uint32_t, void*);
typedef int (*CloseFunction)(int);

int drmIsMaster(int fd)
{
    /* Only a master may authenticate; magic 0 is never valid, so nothing is granted. */
    return drmAuthMagic(fd, 0) != -EACCES;
}

static void captureQtFd(int fd, const char* how)
{
    /* The first master descriptor seen is kept. Testing the global first also spares later calls
       the extra authentication request. */
    if (g_QtDrmMasterFd < 0 && drmIsMaster(fd)) {
        g_QtDrmMasterFd = fd;
        fstat(fd, &g_DrmMasterStat);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Captured Qt EGLFS DRM master fd (%s): %d", how, fd);
    }
}

/* Runs the refused call again with master borrowed from SDL, and gives it back after. */
static void borrowMaster(int* sdlFd)
{
    *sdlFd = takeMasterFromSdlFd();
    /* A device has one current master, so SDL's side has to be dealt with before this call. */
    drmSetMaster(g_QtDrmMasterFd);
}

static void returnMaster(int sdlFd)
{
    drmDropMaster(g_QtDrmMasterFd);
    /* A negative value means there is no SDL descriptor to give master back to. */
    if (sdlFd >= 0) {
        drmSetMaster(sdlFd);
    }
}

int drmModeSetCrtc(int fd, uint32_t crtcId, uint32_t bufferId, uint32_t x, uint32_t y, uint32_t* connectors,
                   int count, drmModeModeInfoPtr mode)
{
    captureQtFd(fd, "legacy");
    /* RTLD_NEXT finds the definition after this one; calling the function by name would recurse
       into this hook. */
    const SetCrtcFunction next = (SetCrtcFunction)dlsym(RTLD_NEXT, "drmModeSetCrtc");
    const int result = next(fd, crtcId, bufferId, x, y, connectors, count, mode);
    if (result == 0 && fd == g_QtDrmMasterFd) {
        /* The bookkeeping below makes calls that may overwrite errno, so the caller gets back the
           value the real call left. */
        const int savedErrno = errno;
        drmModeFreeCrtc(g_QtCrtcState);
        g_QtCrtcState = drmModeGetCrtc(fd, crtcId);
        free(g_QtCrtcConnectors);
        /* The connectors are copied because drmModeGetCrtc does not report them and the array
           belongs to the caller. If the allocation fails, the count becomes 0 to match the null
           pointer. */
        g_QtCrtcConnectors = count > 0 ? calloc((size_t)count, sizeof(uint32_t)) : NULL;
        if (g_QtCrtcConnectors != NULL) {
            memcpy(g_QtCrtcConnectors, connectors, (size_t)count * sizeof(uint32_t));
        }
        g_QtCrtcConnectorCount = g_QtCrtcConnectors != NULL ? count : 0;
        errno = savedErrno;
    }
    return result;
}

int drmModeAtomicCommit(int fd, drmModeAtomicReqPtr request, uint32_t flags, void* userData)
{
    captureQtFd(fd, "atomic");
    const AtomicCommitFunction next = (AtomicCommitFunction)dlsym(RTLD_NEXT, "drmModeAtomicCommit");
    int result = next(fd, request, flags, userData);
    /* Only Qt's descriptor is retried, and only once; the second result goes to the caller even if
       it is another refusal. */
    if (result == -EACCES && fd == g_QtDrmMasterFd) {
        int sdlFd;
        borrowMaster(&sdlFd);
        result = next(fd, request, flags, userData);
        returnMaster(sdlFd);
    }
    return result;
}

int drmModePageFlip(int fd, uint32_t crtcId, uint32_t fbId, uint32_t flags, void* userData)
{
    /* Nothing is captured here, so the retry depends on an earlier mode set or atomic commit
       having recorded the descriptor. */
    const PageFlipFunction next = (PageFlipFunction)dlsym(RTLD_NEXT, "drmModePageFlip");
    int result = next(fd, crtcId, fbId, flags, userData);
    if (result == -EACCES && fd == g_QtDrmMasterFd) {
        int sdlFd;
        borrowMaster(&sdlFd);
        result = next(fd, crtcId, fbId, flags, userData);
        returnMaster(sdlFd);
    }
    return result;
}

int open(const char* pathname, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    /* The optional mode argument travels on as a va_list, and the name tells the shared hook which
       function was called. */
    const int fd = openHook("open", pathname, flags, va);
    va_end(va);
    return fd;
}

int open64(const char* pathname, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const int fd = openHook("open64", pathname, flags, va);
    va_end(va);
    return fd;
}

int close(int fd)
{
    /* The entry goes before the real close, because afterwards the kernel may give the same number
       to an open on another thread. */
    const bool tableEmptied = removeSdlFd(fd);
    const CloseFunction next = (CloseFunction)dlsym(RTLD_NEXT, "close");
    const int result = next(fd);
    if (result != 0 || !tableEmptied) {
        return result;
    }

    /* SDL closed its last descriptor: master and Qt's last mode go back to Qt. */
    if (drmSetMaster(g_QtDrmMasterFd) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to restore master to Qt DRM FD: %d", errno);
    }
    if (g_QtCrtcState != NULL) {
        /* The next definition is called directly because the hook above would free
           g_QtCrtcConnectors and then copy from it, as that same array is passed in here. */
        const SetCrtcFunction nextSetCrtc = (SetCrtcFunction)dlsym(RTLD_NEXT, "drmModeSetCrtc");
        /* A CRTC saved without a valid mode is restored with a null mode. */
        if (nextSetCrtc(g_QtDrmMasterFd, g_QtCrtcState->crtc_id, g_QtCrtcState->buffer_id, g_QtCrtcState->x,
                        g_QtCrtcState->y, g_QtCrtcConnectors, g_QtCrtcConnectorCount,
                        g_QtCrtcState->mode_valid ? &g_QtCrtcState->mode : NULL) < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to restore CRTC state to Qt DRM FD: %d", errno);
        }
    }
    return result;
}
