/* A CUDA driver double for machines without a GPU: enough of libcuda for FFmpeg's CUDA device
 * and frames contexts and for CUDA's OpenGL interop. */
#define _GNU_SOURCE
#include "fakecuda.h"

#include <ffnvcodec/dynlink_cuda.h>

#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Keeps the entry points exported even when the library is built with hidden visibility; FFmpeg's
   loader finds them by name with dlsym(). */
#define FAKE_API __attribute__((visibility("default")))

/* The loader header names only a few results; these are the driver's numbers. */
#define CUDA_ERROR_OUT_OF_MEMORY ((CUresult)2)
#define CUDA_ERROR_INVALID_DEVICE ((CUresult)101)
#define CUDA_ERROR_INVALID_CONTEXT ((CUresult)201)
#define CUDA_ERROR_ALREADY_MAPPED ((CUresult)208)
#define CUDA_ERROR_NOT_MAPPED ((CUresult)211)
#define CUDA_ERROR_NOT_SUPPORTED ((CUresult)801)

/* Declared by hand because the GL functions are looked up at run time and no GL header is
   included. */
typedef int GLint;
typedef int GLsizei;

#define GL_TEXTURE_2D 0x0DE1
#define GL_TEXTURE_BINDING_2D 0x8069
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_LUMINANCE 0x1909
#define GL_LUMINANCE_ALPHA 0x190A
#define GL_UNSIGNED_BYTE 0x1401

static int g_GlInterop = 1;
static FakeCudaCounts g_Counts;
/* Its parity tells luma from chroma in cuGraphicsGLRegisterImage(). It counts successful
   registrations only and is not cleared by fakecuda_reset_counts(), so textures have to be
   registered in pairs to keep the roles in step. */
static int g_RegistrationIndex;
/* The depth of the calling thread's context stack (there is one context). */
static __thread int t_ContextDepth;

/* Completes the type that the header leaves opaque: a CUgraphicsResource handle is a pointer to
   this. */
struct CUgraphicsResource_st
{
    GLuint texture;
    /* 1 for luma, 2 for interleaved chroma; converts the byte widths of a copy into texels. */
    int bytesPerTexel;
    int mapped;
};

/* Checked at registration only, so textures registered earlier keep working after it is switched
   off. */
FAKE_API void fakecuda_set_gl_interop(int enabled)
{
    g_GlInterop = enabled;
}

FAKE_API void fakecuda_get_counts(FakeCudaCounts* counts)
{
    *counts = g_Counts;
}

FAKE_API void fakecuda_reset_counts(void)
{
    /* This one is a balance, not a tally: zeroed while two resources are registered, it would end
       at -2 once they were released. */
    const int live = g_Counts.liveResources;
    memset(&g_Counts, 0, sizeof(g_Counts));
    g_Counts.liveResources = live;
}

/* Everything not needed here answers "not supported". */
#define UNSUPPORTED(name) \
    FAKE_API CUresult name(void) { return CUDA_ERROR_NOT_SUPPORTED; }

/* The names must exist all the same: FFmpeg's loader gives up when a required function cannot be
   found, whereas one that returns an error matters only if it is called. */
UNSUPPORTED(cuMemAllocManaged)
UNSUPPORTED(cuMemsetD8Async)
UNSUPPORTED(cuMemcpy)
UNSUPPORTED(cuMemcpyAsync)
UNSUPPORTED(cuMemcpyHtoD_v2)
UNSUPPORTED(cuMemcpyHtoDAsync_v2)
UNSUPPORTED(cuMemcpyDtoH_v2)
UNSUPPORTED(cuMemcpyDtoHAsync_v2)
UNSUPPORTED(cuMemcpyDtoD_v2)
UNSUPPORTED(cuMemcpyDtoDAsync_v2)
UNSUPPORTED(cuCtxSetLimit)
UNSUPPORTED(cuStreamAddCallback)
UNSUPPORTED(cuEventCreate)
UNSUPPORTED(cuEventDestroy_v2)
UNSUPPORTED(cuEventSynchronize)
UNSUPPORTED(cuEventQuery)
UNSUPPORTED(cuEventRecord)
UNSUPPORTED(cuLaunchKernel)
UNSUPPORTED(cuLinkCreate)
UNSUPPORTED(cuLinkAddData)
UNSUPPORTED(cuLinkComplete)
UNSUPPORTED(cuLinkDestroy)
UNSUPPORTED(cuModuleLoadData)
UNSUPPORTED(cuModuleUnload)
UNSUPPORTED(cuModuleGetFunction)
UNSUPPORTED(cuModuleGetGlobal)
UNSUPPORTED(cuTexObjectCreate)
UNSUPPORTED(cuTexObjectDestroy)
UNSUPPORTED(cuGLGetDevices_v2)
UNSUPPORTED(cuGraphicsResourceGetMappedPointer_v2)
UNSUPPORTED(cuArray3DCreate_v2)
UNSUPPORTED(cuArrayDestroy)

FAKE_API CUresult cuInit(unsigned int flags)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDeviceGetCount(int* count)
{
    *count = 1;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDeviceGet(CUdevice* device, int ordinal)
{
    /* Agrees with the count of 1 above: ordinal 0 is the one device. */
    if (ordinal != 0) {
        return CUDA_ERROR_INVALID_DEVICE;
    }
    *device = 0;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDeviceGetAttribute(int* value, int attribute, CUdevice device)
{
    /* Alignments, counts and limits alike: a plausible positive number. */
    *value = 256;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDeviceGetName(char* name, int length, CUdevice device)
{
    strncpy(name, "Fake CUDA device", (size_t)length);
    /* strncpy() leaves the text unterminated when it does not fit. With a length of 8 the result
       is "Fake CU" and the terminator, so the length must be at least 1. */
    name[length - 1] = '\0';
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDeviceComputeCapability(int* major, int* minor, CUdevice device)
{
    *major = 7;
    *minor = 5;
    return CUDA_SUCCESS;
}

/* The address of a static byte serves as the context handle: non-null, the same on every call, and
   compared but never dereferenced. */
static struct CUctx_st* fakeContext(void)
{
    static char context;
    return (struct CUctx_st*)&context;
}

FAKE_API CUresult cuCtxCreate_v2(CUcontext* context, unsigned int flags, CUdevice device)
{
    *context = fakeContext();
    /* Creation leaves the context current on the calling thread, so it needs a pop of its own;
       create followed by pop gives 1 push and 1 pop. */
    t_ContextDepth++;
    g_Counts.pushes++;
    return CUDA_SUCCESS;
}

/* Nothing was allocated for the context, and the thread's stack depth stays as it is: destroying
   does not stand in for a pop. */
FAKE_API CUresult cuCtxDestroy_v2(CUcontext context)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuCtxPushCurrent_v2(CUcontext context)
{
    /* A null handle is refused here too, and a refused push changes neither the depth nor the
       counter. */
    if (context != fakeContext()) {
        return CUDA_ERROR_INVALID_CONTEXT;
    }
    t_ContextDepth++;
    g_Counts.pushes++;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuCtxPopCurrent_v2(CUcontext* context)
{
    /* The depth belongs to the thread, so a context pushed on one thread cannot be popped on
       another. */
    if (t_ContextDepth == 0) {
        return CUDA_ERROR_INVALID_CONTEXT;
    }
    t_ContextDepth--;
    g_Counts.pops++;
    if (context != NULL) {
        *context = fakeContext();
    }
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuCtxGetDevice(CUdevice* device)
{
    *device = 0;
    return CUDA_SUCCESS;
}

/* Hands out the same context without making it current; the caller still has to push it before
   mapping or copying. */
FAKE_API CUresult cuDevicePrimaryCtxRetain(CUcontext* context, CUdevice device)
{
    *context = fakeContext();
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDevicePrimaryCtxRelease(CUdevice device)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDevicePrimaryCtxSetFlags(CUdevice device, unsigned int flags)
{
    return CUDA_SUCCESS;
}

/* Retains are not tracked, so the primary context reads as inactive, with flags 0, at any time. */
FAKE_API CUresult cuDevicePrimaryCtxGetState(CUdevice device, unsigned int* flags, int* active)
{
    *flags = 0;
    *active = 0;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuDevicePrimaryCtxReset(CUdevice device)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuMemAlloc_v2(CUdeviceptr* pointer, size_t size)
{
    /* Device memory is zeroed host memory and the device pointer is its address, which is what
       lets copy2D() use plain memcpy(). */
    void* memory = calloc(1, size);
    if (memory == NULL) {
        return CUDA_ERROR_OUT_OF_MEMORY;
    }
    *pointer = (CUdeviceptr)(uintptr_t)memory;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuMemAllocPitch_v2(CUdeviceptr* pointer, size_t* pitch, size_t widthInBytes, size_t height,
                                     unsigned int elementSize)
{
    *pitch = (widthInBytes + 255) & ~(size_t)255;
    return cuMemAlloc_v2(pointer, *pitch * height);
}

FAKE_API CUresult cuMemFree_v2(CUdeviceptr pointer)
{
    free((void*)(uintptr_t)pointer);
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuGetErrorName(CUresult error, const char** text)
{
    *text = "CUDA_ERROR_FAKE";
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuGetErrorString(CUresult error, const char** text)
{
    *text = "fake CUDA error";
    return CUDA_SUCCESS;
}

/* A null stream will do because work finishes before each call returns; the query and synchronize
   functions below can therefore report completion at once. */
FAKE_API CUresult cuStreamCreate(CUstream* stream, unsigned int flags)
{
    *stream = NULL;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuStreamQuery(CUstream stream)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuStreamSynchronize(CUstream stream)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuStreamDestroy_v2(CUstream stream)
{
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuGraphicsGLRegisterImage(CUgraphicsResource* resource, GLuint image, GLenum target,
                                            unsigned int flags)
{
    /* Refused before anything is allocated or counted, so a failed registration does not shift the
       luma and chroma order. */
    if (!g_GlInterop || target != GL_TEXTURE_2D || image == 0) {
        return CUDA_ERROR_NOT_SUPPORTED;
    }
    /* calloc() also sets `mapped` to 0: a resource starts out unmapped. */
    struct CUgraphicsResource_st* registered = calloc(1, sizeof(*registered));
    registered->texture = image;
    /* SDL's NV12 texture registers its luma texture first, then the interleaved chroma one. */
    registered->bytesPerTexel = (g_RegistrationIndex++ % 2) == 0 ? 1 : 2;
    *resource = registered;
    g_Counts.registrations++;
    g_Counts.liveResources++;
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuGraphicsUnregisterResource(CUgraphicsResource resource)
{
    /* Array handles obtained from this resource are the same pointer and become invalid with it. */
    free(resource);
    g_Counts.liveResources--;
    return CUDA_SUCCESS;
}

/* All of the resources change state, or none. */
static CUresult setMapped(unsigned int count, CUgraphicsResource* resources, int mapped)
{
    if (t_ContextDepth == 0) {
        return CUDA_ERROR_INVALID_CONTEXT;
    }
    /* The first pass only checks, the second changes. Mapping one unmapped and one mapped resource
       together fails with "already mapped" and leaves the first unmapped and the counters
       untouched. */
    for (unsigned int i = 0; i < count; i++) {
        if (resources[i] == NULL) {
            return CUDA_ERROR_NOT_SUPPORTED;
        }
        if (resources[i]->mapped == mapped) {
            return mapped ? CUDA_ERROR_ALREADY_MAPPED : CUDA_ERROR_NOT_MAPPED;
        }
    }
    for (unsigned int i = 0; i < count; i++) {
        resources[i]->mapped = mapped;
    }
    if (mapped) {
        /* Counts resources, not calls: mapping the two planes of a frame in one call adds 2. */
        g_Counts.maps += (int)count;
    } else {
        g_Counts.unmaps += (int)count;
    }
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuGraphicsMapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream)
{
    return setMapped(count, resources, 1);
}

FAKE_API CUresult cuGraphicsUnmapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream)
{
    return setMapped(count, resources, 0);
}

FAKE_API CUresult cuGraphicsSubResourceGetMappedArray(CUarray* array, CUgraphicsResource resource,
                                                      unsigned int arrayIndex, unsigned int mipLevel)
{
    /* The array handle is the resource pointer under another type; uploadToTexture() casts it back
       to find the texture. */
    if (!resource->mapped) {
        return CUDA_ERROR_NOT_MAPPED;
    }
    *array = (CUarray)resource;
    return CUDA_SUCCESS;
}

typedef void (*GetIntegerv)(GLenum, GLint*);
typedef void (*BindTexture)(GLenum, GLuint);
typedef void (*PixelStorei)(GLenum, GLint);
typedef void (*TexSubImage2D)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);

/* Into a texture as the real driver writes it: without touching the GL state the caller sees. */
static CUresult uploadToTexture(const CUDA_MEMCPY2D* copy, const void* source)
{
    /* RTLD_DEFAULT searches what the process has already loaded, so the library needs no link to
       OpenGL and uses the GL that the program itself brought in. It is a GNU extension, hence
       _GNU_SOURCE at the top. */
    const GetIntegerv getIntegerv = (GetIntegerv)dlsym(RTLD_DEFAULT, "glGetIntegerv");
    const BindTexture bindTexture = (BindTexture)dlsym(RTLD_DEFAULT, "glBindTexture");
    const PixelStorei pixelStorei = (PixelStorei)dlsym(RTLD_DEFAULT, "glPixelStorei");
    const TexSubImage2D texSubImage2D = (TexSubImage2D)dlsym(RTLD_DEFAULT, "glTexSubImage2D");
    if (!getIntegerv || !bindTexture || !pixelStorei || !texSubImage2D) {
        return CUDA_ERROR_NOT_SUPPORTED;
    }
    const struct CUgraphicsResource_st* resource = (const struct CUgraphicsResource_st*)copy->dstArray;
    GLint oldTexture = 0, oldRowLength = 0, oldAlignment = 4;
    /* The three pieces of state changed below are saved here and put back after the upload;
       otherwise the caller's next draw or upload would use the wrong texture or row layout. */
    getIntegerv(GL_TEXTURE_BINDING_2D, &oldTexture);
    getIntegerv(GL_UNPACK_ROW_LENGTH, &oldRowLength);
    getIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    bindTexture(GL_TEXTURE_2D, resource->texture);
    /* GL counts the row length in texels, CUDA the pitch in bytes: a pitch of 2048 is 2048 texels
       for luma and 1024 for chroma. */
    pixelStorei(GL_UNPACK_ROW_LENGTH, (GLint)(copy->srcPitch / (size_t)resource->bytesPerTexel));
    /* The row length already gives the exact stride, so GL must not pad the rows any further. */
    pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    /* The width is converted likewise: 1920 bytes are 1920 luma texels or 960 chroma texels. */
    texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, (GLsizei)(copy->WidthInBytes / (size_t)resource->bytesPerTexel),
                  (GLsizei)copy->Height, resource->bytesPerTexel == 1 ? GL_LUMINANCE : GL_LUMINANCE_ALPHA,
                  GL_UNSIGNED_BYTE, source);
    pixelStorei(GL_UNPACK_ROW_LENGTH, oldRowLength);
    pixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
    bindTexture(GL_TEXTURE_2D, (GLuint)oldTexture);
    g_Counts.textureUploads++;
    return CUDA_SUCCESS;
}

/* Does the work of both the plain and the asynchronous copy. Which pointer of each side counts
   depends on its memory type. */
static CUresult copy2D(const CUDA_MEMCPY2D* copy)
{
    if (t_ContextDepth == 0) {
        return CUDA_ERROR_INVALID_CONTEXT;
    }
    const unsigned char* source = copy->srcMemoryType == CU_MEMORYTYPE_HOST
                                      ? (const unsigned char*)copy->srcHost
                                      : (const unsigned char*)(uintptr_t)copy->srcDevice;
    if (copy->srcMemoryType == CU_MEMORYTYPE_ARRAY) {
        return CUDA_ERROR_NOT_SUPPORTED;
    }
    /* Moves to the first byte of the source region: row 2 at a pitch of 2048 and 16 bytes in is
       offset 4112. An upload gets the pointer already moved. */
    source += copy->srcY * copy->srcPitch + copy->srcXInBytes;
    if (copy->dstMemoryType == CU_MEMORYTYPE_ARRAY) {
        return uploadToTexture(copy, source);
    }
    unsigned char* destination = copy->dstMemoryType == CU_MEMORYTYPE_HOST
                                     ? (unsigned char*)copy->dstHost
                                     : (unsigned char*)(uintptr_t)copy->dstDevice;
    destination += copy->dstY * copy->dstPitch + copy->dstXInBytes;
    /* Row by row because the two pitches may differ; only WidthInBytes is written, so the padding
       at the end of a destination row keeps its content. */
    for (size_t row = 0; row < copy->Height; row++) {
        memcpy(destination + row * copy->dstPitch, source + row * copy->srcPitch, copy->WidthInBytes);
    }
    if (copy->dstMemoryType == CU_MEMORYTYPE_HOST) {
        g_Counts.readBacks++;
    }
    return CUDA_SUCCESS;
}

FAKE_API CUresult cuMemcpy2D_v2(const CUDA_MEMCPY2D* copy)
{
    return copy2D(copy);
}

/* The copy is complete on return and the stream is ignored, so nothing is left for a later
   cuStreamSynchronize() to wait for. */
FAKE_API CUresult cuMemcpy2DAsync_v2(const CUDA_MEMCPY2D* copy, CUstream stream)
{
    return copy2D(copy);
}
