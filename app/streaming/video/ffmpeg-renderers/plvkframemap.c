/*
 * Wraps libplacebo's frame mapping in two plain C functions, handing over the caller's textures
 * for reuse and leaving Dolby Vision metadata out.
 */
#include "plvkframemap.h"

#include <libplacebo/utils/libav.h>

bool plvkMapAvFrame(pl_gpu gpu, struct pl_frame* out, pl_tex textures[4], const struct AVFrame* frame)
{
    struct pl_avframe_params params = {
        .frame = frame,
        .tex = textures,
        .map_dovi = false,
    };
    return pl_map_avframe_ex(gpu, out, &params);
}

void plvkUnmapAvFrame(pl_gpu gpu, struct pl_frame* frame)
{
    pl_unmap_avframe(gpu, frame);
}
