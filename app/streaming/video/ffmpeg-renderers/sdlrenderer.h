#pragma once

#include "ffmpegrenderer.h"
#include "swframemapper.h"

struct SwsContext;
class CUDAGLInteropHelper;

// Draws decoded frames through an SDL 2D renderer into the stream window: the software path,
// and the frontend that reads back hardware frames of backends that cannot present, except
// CUDA frames, which are copied on the GPU into the texture when CUDA's OpenGL interop works
// with this SDL renderer. Frames in a
// format that an SDL texture cannot hold are converted to RGB on the CPU with libswscale. No
// 10-bit streams. Renders on the thread that runs the session's SDL event loop (SDL's OpenGL and
// software render drivers need it), and only one thread at a time uses it.
class SdlRenderer : public IFFmpegRenderer
{
public:
    SdlRenderer();
    ~SdlRenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool testRenderFrame(AVFrame* frame) override;
    bool isRenderThreadSupported() override;
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat) override;
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info) override;
    void prepareToRender() override;

    // Copies an NV12 or NV21 frame into locked texture memory laid out as SDL lays it out: the
    // luma plane at pitch, then the interleaved chroma plane at the pitch rounded up to even,
    // with the last row and column of odd sizes kept.
    static void copyNvFrameToLockedTexture(const AVFrame* frame, uint8_t* pixels, int pitch);

private:
    // Everything the frame texture and its conversion were made for.
    struct TextureKey
    {
        enum AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
        int width = 0;
        int height = 0;
        int colorSpace = -1;
        bool fullRange = false;

        bool operator==(const TextureKey&) const = default;
    };

    // Draws a frame in system memory; a failure drops it (and logs).
    void drawSoftwareFrame(AVFrame* frame);
    // Draws a CUDA frame through the interop copy. False: it is to be read back instead.
    bool drawCudaFrame(AVFrame* frame);
    // Makes a texture for the frame unless the one there was made for the same key.
    bool ensureTexture(const AVFrame* frame, const TextureKey& key, bool* created = nullptr);
    void destroyTexture();
    // Draws the filled texture fitted into the output, the overlays over it, and presents.
    void presentTexture(const AVFrame* frame);
    bool createTexture(const AVFrame* frame, const TextureKey& key);
    bool createSwsContext(const AVFrame* frame, const TextureKey& key);
    bool uploadFrame(AVFrame* frame);
    void renderOverlay(Overlay::OverlayManager& overlays, Overlay::OverlayType type);

    int m_VideoFormat = 0;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Texture = nullptr;
    TextureKey m_TextureKey;
    SDL_Texture* m_OverlayTextures[Overlay::OverlayMax] = {};
    SDL_Rect m_OverlayRects[Overlay::OverlayMax] = {};
    bool m_NeedsYuvToRgbConversion = false;
    SwsContext* m_SwsContext = nullptr;
    AVFrame* m_RgbFrame;
    SwFrameMapper m_SwFrameMapper;
    // Copies CUDA frames into m_Texture's OpenGL textures; only while they are registered.
    CUDAGLInteropHelper* m_CudaGLHelper = nullptr;
};
