/*
 * Lets FFmpeg decode with CUDA and carries the decoded frames into OpenGL textures without a trip
 * through system memory. CUDARenderer makes the device context and gives the decoder a reference
 * to it. CUDAGLInteropHelper works from such a context: textures are registered once while bound,
 * filled for each frame, and unregistered at the end. Its operations need the CUDA context to be
 * current, so they run between pushContext and popContext and fail when the push does.
 */
#include "cudarenderer.h"

// The loader header defines the CUDA types that FFmpeg's CUDA header expects.
#include <ffnvcodec/dynlink_loader.h>

#include <SDL_opengl.h>

extern "C" {
#include <libavutil/hwcontext_cuda.h>
}

CUDARenderer::CUDARenderer()
    : IFFmpegRenderer(RendererType::CUDA)
{
}

CUDARenderer::~CUDARenderer()
{
    av_buffer_unref(&m_HwContext);
}

bool CUDARenderer::initialize(PDECODER_PARAMETERS)
{
    // The null device name leaves the choice of GPU to the default.
    const int err = av_hwdevice_ctx_create(&m_HwContext, AV_HWDEVICE_TYPE_CUDA, nullptr, nullptr, 0);
    if (err < 0) {
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_create(CUDA) failed: %d", err);
        return false;
    }
    return true;
}

bool CUDARenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    // The codec context gets a reference of its own, so the decoder and this renderer can be
    // released in either order.
    context->hw_device_ctx = av_buffer_ref(m_HwContext);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using CUDA accelerated decoder");
    return true;
}

void CUDARenderer::renderFrame(AVFrame*)
{
    // The frontend presents.
}

bool CUDARenderer::needsTestFrame()
{
    return true;
}

int CUDARenderer::getDecoderCapabilities()
{
    return CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
}

bool CUDARenderer::isDirectRenderingSupported()
{
    return false;
}

// m_Context points into the data that m_Device keeps alive, so it needs no release of its own.
CUDAGLInteropHelper::CUDAGLInteropHelper(AVBufferRef* hwDeviceContext)
    : m_Device(av_buffer_ref(hwDeviceContext)),
      m_Context(static_cast<AVCUDADeviceContext*>(reinterpret_cast<AVHWDeviceContext*>(hwDeviceContext->data)->hwctx))
{
    // Reports a missing library or symbol on standard error itself.
    if (cuda_load_functions(&m_Funcs, nullptr) != 0) {
        // pushContext tests for this null, which turns a missing library into an ordinary failure
        // of the later calls.
        m_Funcs = nullptr;
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to initialize CUDA library");
    }
}

CUDAGLInteropHelper::~CUDAGLInteropHelper()
{
    // Unregistering needs both the loaded functions and the device context, so it comes before
    // their release.
    unregisterTextures();
    cuda_free_functions(&m_Funcs);
    av_buffer_unref(&m_Device);
}

bool CUDAGLInteropHelper::pushContext()
{
    if (m_Funcs == nullptr) {
        return false;
    }
    const CUresult result = m_Funcs->cuCtxPushCurrent(m_Context->cuda_ctx);
    if (result != CUDA_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cuCtxPushCurrent() failed: %d", int(result));
        return false;
    }
    return true;
}

// Call this just after a successful pushContext: m_Funcs is not checked again.
void CUDAGLInteropHelper::popContext()
{
    CUcontext dummy;
    m_Funcs->cuCtxPopCurrent(&dummy);
}

bool CUDAGLInteropHelper::registerBoundTextures()
{
    if (!pushContext()) {
        return false;
    }
    for (int i = 0; i < 2; i++) {
        GLint texture = 0;
        glActiveTexture(GL_TEXTURE0 + i);
        // The texture names are read back from the OpenGL bindings, so the right texture must be
        // bound on units 0 and 1 beforehand.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        const CUresult result = m_Funcs->cuGraphicsGLRegisterImage(&m_Resources[i], GLuint(texture), GL_TEXTURE_2D,
                                                                   CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD);
        if (result != CUDA_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cuGraphicsGLRegisterImage() failed: %d", int(result));
            // A null entry makes unregisterTextures skip this slot while it releases the one
            // registered before it.
            m_Resources[i] = nullptr;
            // unregisterTextures pushes the context itself, so this push is undone first.
            popContext();
            unregisterTextures();
            return false;
        }
    }
    popContext();
    return true;
}

bool CUDAGLInteropHelper::copyCudaFrameToTextures(AVFrame* frame)
{
    if (!pushContext()) {
        return false;
    }
    CUresult result = m_Funcs->cuGraphicsMapResources(2, m_Resources, m_Context->stream);
    if (result != CUDA_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cuGraphicsMapResources() failed: %d", int(result));
        popContext();
        return false;
    }

    // A failure is noted rather than returned at once, because the mapped textures must still be
    // unmapped below before OpenGL may use them again.
    bool copied = true;
    for (int plane = 0; plane < 2 && copied; plane++) {
        CUarray array;
        result = m_Funcs->cuGraphicsSubResourceGetMappedArray(&array, m_Resources[plane], 0, 0);
        if (result != CUDA_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cuGraphicsSubResourceGetMappedArray() failed: %d", int(result));
            copied = false;
            break;
        }
        CUDA_MEMCPY2D copy {};
        copy.srcMemoryType = CU_MEMORYTYPE_DEVICE;
        copy.srcDevice = CUdeviceptr(frame->data[plane]);
        copy.srcPitch = size_t(frame->linesize[plane]);
        copy.dstMemoryType = CU_MEMORYTYPE_ARRAY;
        copy.dstArray = array;
        // The interleaved chroma plane is as wide in bytes as the luma plane.
        copy.WidthInBytes = size_t(frame->width);
        // A 1920x1080 frame copies 1920 bytes by 1080 rows for luma, then 1920 bytes by 540 rows
        // for chroma.
        copy.Height = size_t(plane == 0 ? frame->height : frame->height >> 1);
        result = m_Funcs->cuMemcpy2D(&copy);
        if (result != CUDA_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cuMemcpy2D() failed: %d", int(result));
            copied = false;
        }
    }

    m_Funcs->cuGraphicsUnmapResources(2, m_Resources, m_Context->stream);
    popContext();
    return copied;
}

// Entries are cleared as they are released, so the destructor can call this again after an
// explicit call.
void CUDAGLInteropHelper::unregisterTextures()
{
    if (!pushContext()) {
        return;
    }
    for (CUgraphicsResource& resource : m_Resources) {
        if (resource != nullptr) {
            m_Funcs->cuGraphicsUnregisterResource(resource);
            resource = nullptr;
        }
    }
    popContext();
}
