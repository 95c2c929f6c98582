// Process set-up of the protocol core, the monotonic clock and bounded string copies.
#include "Platform.h"
#include "PlatformSockets.h"

#include <time.h>

#include <enet/enet.h>

// Brings up sockets, then ENet, then low-latency mode, stopping at the first error, and offers a
// clock and a string copy that need none of this set-up.
int initializePlatform(void)
{
    int err = initializePlatformSockets();
    if (err != 0) {
        return err;
    }

    err = enet_initialize();
    if (err != 0) {
        return err;
    }

    enterLowLatencyMode();
    return 0;
}

void cleanupPlatform(void)
{
    exitLowLatencyMode();
    cleanupPlatformSockets();
    enet_deinitialize();
}

// Monotonic time does not jump when the wall clock is changed, so differences are valid durations;
// the absolute value is not a date.
uint64_t PltGetMillis(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ((uint64_t)ts.tv_sec * 1000) + ((uint64_t)ts.tv_nsec / 1000000);
}

// A 4-byte buffer takes "abc" but not "abcd", which leaves it empty rather than cut short.
bool PltSafeStrcpy(char* dest, size_t dest_size, const char* src)
{
    if (dest_size == 0) {
        return false;
    }

    size_t len = strlen(src);
    if (len >= dest_size) {
        dest[0] = '\0';
        return false;
    }

    memcpy(dest, src, len + 1);
    return true;
}
