#pragma once

/* Control of the CUDA driver double (libcuda.so.1 of this folder): "device" memory is host
 * memory, and copies into the arrays of registered OpenGL textures upload into those textures
 * on the calling thread's current context. As the driver does, it refuses to pop a context
 * stack that is empty, to map a mapped resource, to unmap or read the array of one that is not
 * mapped, and to map, unmap or copy without a current context. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FakeCudaCounts
{
    int registrations;  /* successful cuGraphicsGLRegisterImage calls */
    int liveResources;  /* registered and not yet unregistered */
    int textureUploads; /* planes copied into textures */
    int readBacks;      /* 2D copies from device into host memory */
    int pushes;         /* contexts made current: cuCtxPushCurrent, and cuCtxCreate, which pushes */
    int pops;           /* successful cuCtxPopCurrent calls */
    int maps;           /* resources mapped by cuGraphicsMapResources */
    int unmaps;         /* resources unmapped by cuGraphicsUnmapResources */
} FakeCudaCounts;

/* Whether OpenGL textures can be registered (a driver without GL interop refuses). */
void fakecuda_set_gl_interop(int enabled);
void fakecuda_get_counts(FakeCudaCounts* counts);
void fakecuda_reset_counts(void);

#ifdef __cplusplus
}
#endif
