#pragma once

#include "ffmpegrenderer.h"

// The backend of FFmpeg's CUDA (NVDEC) decoding: it makes the CUDA device context and leaves
// presenting to a frontend, since it cannot draw frames itself.
class CUDARenderer : public IFFmpegRenderer
{
public:
    CUDARenderer();
    ~CUDARenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool needsTestFrame() override;
    int getDecoderCapabilities() override;
    bool isDirectRenderingSupported() override;

private:
    AVBufferRef* m_HwContext = nullptr;
};

struct CudaFunctions;
struct AVCUDADeviceContext;
typedef struct CUgraphicsResource_st* CUgraphicsResource;

// Puts CUDA NV12 frames into the two OpenGL textures behind an SDL NV12 texture on the GPU,
// without a read-back. The CUDA driver ("libcuda.so.1") is loaded at run time; without it every
// operation fails and the caller reads frames back instead. Used only on the thread that owns
// the current OpenGL context; each operation pushes and pops the device's CUDA context.
class CUDAGLInteropHelper
{
public:
    // The hardware device context of the frames (a CUDA one).
    explicit CUDAGLInteropHelper(AVBufferRef* hwDeviceContext);
    ~CUDAGLInteropHelper();

    CUDAGLInteropHelper(const CUDAGLInteropHelper&) = delete;
    CUDAGLInteropHelper& operator=(const CUDAGLInteropHelper&) = delete;

    // With the SDL NV12 texture bound: registers the luma texture of unit 0 and the chroma
    // texture of unit 1. True when both are registered; unit 1 stays selected.
    bool registerBoundTextures();
    // Copies an AV_PIX_FMT_CUDA frame (8-bit NV12 underneath) into the registered textures.
    bool copyCudaFrameToTextures(AVFrame* frame);
    void unregisterTextures();

private:
    bool pushContext();
    void popContext();

    CudaFunctions* m_Funcs = nullptr;
    // Held so that the context outlives whoever owned the frames (the decoder goes first).
    AVBufferRef* m_Device;
    AVCUDADeviceContext* m_Context;
    CUgraphicsResource m_Resources[2] = {};
};
