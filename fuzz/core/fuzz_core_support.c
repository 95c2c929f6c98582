/*
 * Fills the core's global callback tables from what the fixup supplies, then swaps in a logger
 * that formats each line even when nothing gets printed.
 */
#include "fuzz_core_support.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "SkarvaInternal.h"

static void fuzzCoreLog(const char* format, ...)
{
    static int verbose = -1;
    if (verbose < 0) {
        verbose = getenv("FUZZ_CORE_VERBOSE") != NULL;
    }
    char line[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, sizeof(line), format, ap);
    va_end(ap);
    if (verbose) {
        fputs(line, stderr);
    }
}

void fuzzCoreInstallCallbacks(void)
{
    PDECODER_RENDERER_CALLBACKS dr = NULL;
    PAUDIO_RENDERER_CALLBACKS ar = NULL;
    PCONNECTION_LISTENER_CALLBACKS cl = NULL;
    /* All three pointers start NULL; the copies below dereference them, so this call must come
       first. */
    fixupMissingCallbacks(&dr, &ar, &cl);
    ListenerCallbacks = *cl;
    ListenerCallbacks.logMessage = fuzzCoreLog;
    VideoCallbacks = *dr;
    AudioCallbacks = *ar;
}
