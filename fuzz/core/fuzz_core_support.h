/* Shared by the protocol core's fuzz targets. */
#ifndef FUZZ_CORE_SUPPORT_H
#define FUZZ_CORE_SUPPORT_H

#ifdef __cplusplus
extern "C" {
#endif

/* No-op listener, decoder and audio tables, with a log callback that formats every line (and
 * prints it when FUZZ_CORE_VERBOSE is set in the environment). */
void fuzzCoreInstallCallbacks(void);

#ifdef __cplusplus
}
#endif

#endif
