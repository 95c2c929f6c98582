#pragma once

// libplacebo's FFmpeg frame mapping, which its header implements in C only: compiled once in
// plvkframemap.c and called from the Vulkan renderer.

#include <libplacebo/renderer.h>

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

struct AVFrame;

// Maps the frame into out (planes into the four reusable textures), Dolby Vision metadata not
// mapped. False when libplacebo cannot map it.
bool plvkMapAvFrame(pl_gpu gpu, struct pl_frame* out, pl_tex textures[4], const struct AVFrame* frame);
// Releases what a successful plvkMapAvFrame holds of the frame.
void plvkUnmapAvFrame(pl_gpu gpu, struct pl_frame* frame);

#ifdef __cplusplus
}
#endif
