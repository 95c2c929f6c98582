/* The DRM card double: see fakedrm.h. Each open of a card file gets its own tag, kept as the
 * file offset (nobody reads or writes the card files), so that dups share it and reopens do
 * not, as with the kernel's open files. */
#define _GNU_SOURCE
#include "fakedrm.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xf86drm.h>

/* Takes the place of libc's open, open64 and close and of several libdrm calls, backing them with
   ordinary files. Opens under /dev/dri/ go to the card directory and get a fresh tag, which tagOf
   reads back from any descriptor. Whoever's tag equals g_MasterTag is master, and the mode-setting
   calls check that before they record anything in g_State. The card directory has to be set first:
   until then opens pass through unchanged and no descriptor counts as a card. */
#define FAKE_API __attribute__((visibility("default")))

typedef int (*OpenFunction)(const char*, int, ...);
typedef int (*CloseFunction)(int);

static char g_CardDir[512];
/* Starts at 1 so that 0 can mean no master. A reset leaves it running, so a descriptor opened
   before the reset never shares a tag with a later open. */
static off_t g_NextTag = 1;
static off_t g_MasterTag; /* 0: no master */
static FakeDrmState g_State;
/* The last successful mode set, which drmModeGetCrtc copies out. */
static drmModeCrtc g_Crtc;

static const char k_DriPrefix[] = "/dev/dri/";

FAKE_API void fakedrm_set_card_dir(const char* dir)
{
    snprintf(g_CardDir, sizeof(g_CardDir), "%s", dir);
}

FAKE_API void fakedrm_reset(void)
{
    g_MasterTag = 0;
    memset(&g_State, 0, sizeof(g_State));
    memset(&g_Crtc, 0, sizeof(g_Crtc));
}

FAKE_API void fakedrm_get_state(FakeDrmState* state)
{
    *state = g_State;
}

static int isCardFd(int fd)
{
    char link[64];
    char target[600];
    snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof(target) - 1);
    if (length <= 0 || g_CardDir[0] == '\0') {
        return 0;
    }
    /* readlink does not terminate its result, hence the byte kept free above. */
    target[length] = '\0';
    return strncmp(target, g_CardDir, strlen(g_CardDir)) == 0;
}

static off_t tagOf(int fd)
{
    /* Seeking by 0 from the current position reads the tag without moving it. */
    return isCardFd(fd) ? lseek(fd, 0, SEEK_CUR) : -1;
}

FAKE_API int fakedrm_is_master(int fd)
{
    return g_MasterTag != 0 && tagOf(fd) == g_MasterTag;
}

FAKE_API int fakedrm_same_open_file(int a, int b)
{
    /* The test for > 0 keeps two descriptors that are not cards, both -1, from counting as the
       same file. */
    return tagOf(a) > 0 && tagOf(a) == tagOf(b);
}

static int openCard(const char* name, const char* pathname, int flags, va_list va)
{
    const OpenFunction next = (OpenFunction)dlsym(RTLD_NEXT, name);
    /* O_TMPFILE contains the O_DIRECTORY bit, so all its bits must match; otherwise a plain
       directory open would read a mode that was not passed. */
    const int hasMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = hasMode ? (mode_t)va_arg(va, int) : 0;
    if (strncmp(pathname, k_DriPrefix, sizeof(k_DriPrefix) - 1) != 0 || g_CardDir[0] == '\0') {
        return hasMode ? next(pathname, flags, mode) : next(pathname, flags);
    }
    char path[600];
    /* With the directory /tmp/d, /dev/dri/card7 becomes /tmp/d/card7. */
    snprintf(path, sizeof(path), "%s/%s", g_CardDir, pathname + sizeof(k_DriPrefix) - 1);
    const int fd = hasMode ? next(path, flags, mode) : next(path, flags);
    if (fd >= 0) {
        const off_t tag = g_NextTag++;
        lseek(fd, tag, SEEK_SET);
        /* The kernel makes the first opener of a card without a master its master. */
        if (g_MasterTag == 0) {
            g_MasterTag = tag;
        }
    }
    return fd;
}

FAKE_API int open(const char* pathname, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const int fd = openCard("open", pathname, flags, va);
    va_end(va);
    return fd;
}

FAKE_API int open64(const char* pathname, int flags, ...)
{
    va_list va;
    va_start(va, flags);
    const int fd = openCard("open64", pathname, flags, va);
    va_end(va);
    return fd;
}

/* Master goes with the last descriptor of its open file. */
FAKE_API int close(int fd)
{
    const CloseFunction next = (CloseFunction)dlsym(RTLD_NEXT, "close");
    /* Read before the real close, after which the descriptor no longer leads to its offset. */
    const off_t tag = tagOf(fd);
    const int result = next(fd);
    if (result == 0 && tag > 0 && tag == g_MasterTag) {
        int stillOpen = 0;
        /* If 5 and 6 are dups holding master, closing 5 still finds 6 and master stays; closing 6
           finds none and clears it. No other open file is promoted. */
        for (int other = 0; other < 1024 && !stillOpen; other++) {
            stillOpen = fcntl(other, F_GETFD) != -1 && tagOf(other) == tag;
        }
        if (!stillOpen) {
            g_MasterTag = 0;
        }
    }
    return result;
}

FAKE_API int drmSetMaster(int fd)
{
    const off_t tag = tagOf(fd);
    if (tag <= 0) {
        return -EINVAL;
    }
    /* The holder may set master again; only a different open file is refused. */
    if (g_MasterTag != 0 && g_MasterTag != tag) {
        errno = EBUSY;
        return -EBUSY;
    }
    g_MasterTag = tag;
    return 0;
}

FAKE_API int drmDropMaster(int fd)
{
    if (!fakedrm_is_master(fd)) {
        errno = EINVAL;
        return -EINVAL;
    }
    g_MasterTag = 0;
    return 0;
}

FAKE_API int drmAuthMagic(int fd, drm_magic_t magic)
{
    if (tagOf(fd) <= 0) {
        return -ENOTTY;
    }
    /* Only a master may authenticate; magic 0 is never valid. */
    return fakedrm_is_master(fd) ? -EINVAL : -EACCES;
}

FAKE_API drmModeCrtcPtr drmModeGetCrtc(int fd, uint32_t crtcId)
{
    /* After a reset the stored id is 0, so CRTC 31 yields NULL until a mode is set on it. */
    if (tagOf(fd) <= 0 || crtcId != g_Crtc.crtc_id) {
        return NULL;
    }
    /* The caller owns this copy, and later mode sets do not change it. */
    drmModeCrtcPtr crtc = calloc(1, sizeof(*crtc));
    *crtc = g_Crtc;
    return crtc;
}

FAKE_API void drmModeFreeCrtc(drmModeCrtcPtr crtc)
{
    free(crtc);
}

static int refuse(void)
{
    g_State.refusedCalls++;
    errno = EACCES;
    return -EACCES;
}

FAKE_API int drmModeSetCrtc(int fd, uint32_t crtcId, uint32_t bufferId, uint32_t x, uint32_t y,
                            uint32_t* connectors, int count, drmModeModeInfoPtr mode)
{
    /* A refused call leaves the stored CRTC as it was. */
    if (!fakedrm_is_master(fd)) {
        return refuse();
    }
    g_Crtc.crtc_id = crtcId;
    g_Crtc.buffer_id = bufferId;
    g_Crtc.x = x;
    g_Crtc.y = y;
    g_Crtc.mode_valid = mode != NULL;
    if (mode != NULL) {
        g_Crtc.mode = *mode;
    }
    g_State.setCrtcCalls++;
    g_State.lastCrtcId = crtcId;
    g_State.lastFbId = bufferId;
    g_State.lastConnectorCount = count;
    /* Only four ids fit, while lastConnectorCount keeps the full count: 6 connectors store 4 ids. */
    for (int i = 0; i < count && i < 4; i++) {
        g_State.lastConnectors[i] = connectors[i];
    }
    g_State.lastModeValid = mode != NULL;
    return 0;
}

FAKE_API int drmModePageFlip(int fd, uint32_t crtcId, uint32_t fbId, uint32_t flags, void* userData)
{
    if (!fakedrm_is_master(fd)) {
        return refuse();
    }
    /* The CRTC's buffer_id is not touched, so drmModeGetCrtc still reports the buffer of the last
       mode set. */
    g_State.pageFlips++;
    return 0;
}

FAKE_API int drmModeAtomicCommit(int fd, drmModeAtomicReqPtr request, uint32_t flags, void* userData)
{
    if (!fakedrm_is_master(fd)) {
        return refuse();
    }
    /* The request is never read, so it may be null. */
    g_State.atomicCommits++;
    return 0;
}
