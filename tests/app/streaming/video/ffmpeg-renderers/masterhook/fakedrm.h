#pragma once

/* A DRM card double for the master hook's tests: opens of /dev/dri/<name> open <dir>/<name>,
 * master belongs to one open file of the card at a time as in the kernel (the first opener gets
 * it, it goes when that file's last descriptor closes), and the mode-setting calls need it. */

#include <stdint.h>

#include <xf86drmMode.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FakeDrmState
{
    int setCrtcCalls;      /* successful mode sets */
    uint32_t lastCrtcId;   /* of the last successful mode set */
    uint32_t lastFbId;
    uint32_t lastConnectors[4];
    int lastConnectorCount;
    int lastModeValid;
    int pageFlips;         /* successful page flips */
    int atomicCommits;     /* successful atomic commits */
    int refusedCalls;      /* mode sets, flips and commits refused for want of master */
} FakeDrmState;

/* Where the card files are; the card that the mode-setting calls stand for. */
void fakedrm_set_card_dir(const char* dir);
/* A card as after boot: no master, no mode set, nothing counted. Descriptors still open keep
 * their open files, none of which holds master any more. */
void fakedrm_reset(void);
void fakedrm_get_state(FakeDrmState* state);
/* Whether the descriptor's open file holds master, and whether two descriptors share one open
 * file (a dup) rather than being two opens. */
int fakedrm_is_master(int fd);
int fakedrm_same_open_file(int a, int b);

#ifdef __cplusplus
}
#endif
