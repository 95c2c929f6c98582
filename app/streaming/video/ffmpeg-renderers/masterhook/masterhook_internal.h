#pragma once

/* DRM master sharing between the interface (Qt EGLFS) and the stream window (SDL KMSDRM) on one
 * card, by interposing libdrm's and libc's calls in the executable. The table below holds the
 * descriptors of the captured card that were handed DRM master; everything here is
 * process-wide and lives for the whole process. */

#include <SDL.h>

#include <stdarg.h>
#include <stdbool.h>
#include <stdint.h>
#include <sys/stat.h>

#include <xf86drmMode.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MASTERHOOK_MAX_SDL_FDS 8

/* The captured Qt master descriptor (-1 until captured) and its file status. */
extern int g_QtDrmMasterFd;
extern struct stat g_DrmMasterStat;
/* The CRTC as read back after the last successful mode set on the Qt descriptor, and a copy
 * of that call's connector list. */
extern drmModeCrtcPtr g_QtCrtcState;
extern uint32_t* g_QtCrtcConnectors;
extern int g_QtCrtcConnectorCount;
/* SDL's descriptors of the captured card: free entries hold 0 or less. */
extern int g_SdlDrmMasterFds[MASTERHOOK_MAX_SDL_FDS];
extern int g_SdlDrmMasterFdCount;
extern SDL_SpinLock g_FdTableLock;

/* The first free entry (free true) or first used one (free false); -1 when none. The caller
 * holds g_FdTableLock. */
int getSdlFdEntryIndex(bool free);
/* Takes fd out of the table; true only when that emptied it. */
bool removeSdlFd(int fd);
/* Drops master on SDL's first descriptor; that descriptor, or -1 (empty table or failed drop). */
int takeMasterFromSdlFd(void);
/* The shared body of open and open64; functionName names the next definition to call. */
int openHook(const char* functionName, const char* pathname, int flags, va_list va);

#ifdef __cplusplus
}
#endif
