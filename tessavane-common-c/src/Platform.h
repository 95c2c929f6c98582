/* Process set-up, clock and string helpers of the protocol core's platform layer. */
#ifndef SKARVA_PLATFORM_H
#define SKARVA_PLATFORM_H

#include <errno.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "PlatformThreads.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Ignores SIGPIPE, initialises the reliable-UDP library and enters low-latency mode.
 * Returns 0 or an error. */
int initializePlatform(void);
/* Undoes initializePlatform. */
void cleanupPlatform(void);

/* Milliseconds of the monotonic clock. */
uint64_t PltGetMillis(void);

/* Copies src with its terminator when strlen(src) < dest_size; otherwise leaves dest empty
 * (when dest_size allows) and returns false. */
bool PltSafeStrcpy(char* dest, size_t dest_size, const char* src);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_PLATFORM_H */
