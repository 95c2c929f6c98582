#pragma once

#include "ffmpegrenderer.h"

#include <SDL.h>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>

// A zero-copy frontend: draws the EGL images a backend exports (VA-API surfaces, DRM PRIME
// buffers) with OpenGL ES into the stream window, converting two-plane YUV images in a shader,
// and the five overlays on top. 8-bit video only.
//
// Threads: GL is used by one thread at a time. initialize and prepareToRender make the context
// current on the thread that builds the decoder and release it; the render thread makes it
// current in waitToRender and renderFrame and releases it in cleanupRenderContext; the destructor
// makes it current once more. notifyOverlayUpdated only writes an atomic flag.
class EGLRenderer : public IFFmpegRenderer
{
public:
    explicit EGLRenderer(IFFmpegRenderer* backend);
    ~EGLRenderer() override;

    void notifyOverlayUpdated(Overlay::OverlayType type) override;
    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    void waitToRender() override;
    void cleanupRenderContext() override;
    bool testRenderFrame(AVFrame* frame) override;
    enum AVPixelFormat getPreferredPixelFormat(int videoFormat) override;
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat) override;
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info) override;
    void prepareToRender() override;

    // Pure decisions, public for tests.

    // The column-major YUV to RGB matrix (Y, Cb, Cr columns) and the offsets subtracted first,
    // for a STREAM_COLOR_SPACE_* and range.
    static std::array<float, 9> getColorMatrix(int colorSpace, bool fullRange);
    static std::array<float, 3> getColorOffsets(bool fullRange);
    // The swap interval and whether swaps block, for the V-sync setting and SDL window system.
    struct SwapPolicy
    {
        int interval = 0;
        bool blocking = false;
    };
    static SwapPolicy swapPolicy(bool enableVsync, int subsystem);
    // The six vertices (x, y, u, v) of an overlay of the size placed for its type in a viewport,
    // in normalised device coordinates.
    static std::array<float, 24> overlayVertices(Overlay::OverlayType type, int width, int height,
                                                 int viewportWidth, int viewportHeight);

private:
    bool specialize();
    bool compileShaders();
    GLuint compileShader(const char* fileName, GLenum type);
    GLuint loadAndBuildShader(const char* vertexFile, const char* fragmentFile);
    void renderOverlay(Overlay::OverlayType type, int viewportWidth, int viewportHeight);

    enum AVPixelFormat m_EGLImagePixelFormat = AV_PIX_FMT_NONE;
    EGLDisplay m_EGLDisplay = EGL_NO_DISPLAY;
    GLuint m_Textures[EGL_MAX_PLANES] = {};
    GLuint m_OverlayTextures[Overlay::OverlayMax] = {};
    GLuint m_OverlayVbos[Overlay::OverlayMax] = {};
    SDL_atomic_t m_OverlayHasValidData[Overlay::OverlayMax] = {};
    GLuint m_ShaderProgram = 0;
    GLuint m_OverlayShaderProgram = 0;
    SDL_GLContext m_Context = nullptr;
    SDL_Window* m_Window = nullptr;
    IFFmpegRenderer* m_Backend;
    GLuint m_VAO = 0;
    bool m_BlockingSwapBuffers = false;
    EGLSync m_LastRenderSync = EGL_NO_SYNC;
    AVFrame* m_LastFrame;
    PFNGLEGLIMAGETARGETTEXTURE2DOESPROC m_glEGLImageTargetTexture2DOES = nullptr;
    PFNGLGENVERTEXARRAYSOESPROC m_glGenVertexArraysOES = nullptr;
    PFNGLBINDVERTEXARRAYOESPROC m_glBindVertexArrayOES = nullptr;
    PFNGLDELETEVERTEXARRAYSOESPROC m_glDeleteVertexArraysOES = nullptr;
    PFNEGLCREATESYNCPROC m_eglCreateSync = nullptr;
    PFNEGLCREATESYNCKHRPROC m_eglCreateSyncKHR = nullptr;
    PFNEGLDESTROYSYNCPROC m_eglDestroySync = nullptr;
    PFNEGLCLIENTWAITSYNCPROC m_eglClientWaitSync = nullptr;
    int m_GlesMajorVersion = 0;
    int m_GlesMinorVersion = 0;
    bool m_HasExtUnpackSubimage = false;
    GLint m_ShaderProgramParams[4] = {};
    GLint m_OverlayShaderProgramParams[1] = {};
    int m_OldContextProfileMask = 0;
    int m_OldContextMajorVersion = 0;
    int m_OldContextMinorVersion = 0;
    SDL_Renderer* m_DummyRenderer = nullptr;
};
