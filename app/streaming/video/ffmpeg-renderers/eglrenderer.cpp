/*
 * Draws decoded video with OpenGL ES, sampling the EGL images a backend renderer exports for each
 * frame, and blends the overlays on top. initialize checks for what is needed and builds the
 * context, then releases it so that another thread can take it. The first renderFrame builds
 * shaders and the quad, since the backend's image format is read there. After that each frame is
 * exported, bound to textures, drawn, swapped and freed. With blocking swaps, renderFrame leaves a
 * fence that waitToRender waits on. The GL objects belong to one context, which must be current
 * wherever they are used.
 */
#include "eglrenderer.h"

#include "eglimagefactory.h"
#include "overlaygeometry.h"
#include "path.h"
#include "streaming/streamutils.h"
#include "streaming/video/videosession.h"

#include <SDL_syswm.h>

#include <GLES3/gl3.h>

#include <cstring>
#include <vector>

namespace {

// Position x, y and texture coordinate u, v of the video quad.
const float k_QuadVertices[] = {
    1, 1, 1, 0,
    1, -1, 1, 1,
    -1, -1, 0, 1,
    -1, 1, 0, 0,
};
// Two triangles, 0-1-3 and 1-2-3, share the diagonal between bottom right and top left. Texture v
// is 0 at y = 1, so the first image row lands at the top of the screen.
const GLuint k_QuadIndices[] = { 0, 1, 3, 1, 2, 3 };

// Slots in m_ShaderProgramParams for the two-plane program. The single-texture program stores its
// one sampler location in slot 0 instead, so a slot's meaning depends on m_EGLImagePixelFormat.
enum ShaderParam { ParamYuvMat, ParamOffset, ParamPlane1, ParamPlane2 };

} // namespace

// Keeps a plain pointer to the backend and does not delete it in the destructor, so the backend
// has to stay valid for as long as frames are exported through it.
EGLRenderer::EGLRenderer(IFFmpegRenderer* backend)
    : IFFmpegRenderer(RendererType::EGL)
    , m_Backend(backend)
    , m_LastFrame(av_frame_alloc())
{
    // SDL's GL attributes are process-wide and initialize overwrites them, so the values found
    // here are kept for the destructor to put back.
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &m_OldContextProfileMask);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &m_OldContextMajorVersion);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &m_OldContextMinorVersion);
}

EGLRenderer::~EGLRenderer()
{
    // GL names can be deleted only while their context is current, so it is bound first and
    // destroyed last. Without a context no GL object was ever made and the whole block is skipped.
    if (m_Context != nullptr) {
        SDL_GL_MakeCurrent(m_Window, m_Context);
        // A fence exists only if renderFrame found m_eglDestroySync set, so the pointer needs no
        // check of its own here.
        if (m_LastRenderSync != EGL_NO_SYNC) {
            m_eglDestroySync(m_EGLDisplay, m_LastRenderSync);
        }
        if (m_ShaderProgram != 0) {
            glDeleteProgram(m_ShaderProgram);
        }
        if (m_OverlayShaderProgram != 0) {
            glDeleteProgram(m_OverlayShaderProgram);
        }
        // A non-zero name comes from specialize, which runs after initialize has loaded all three
        // vertex array functions.
        if (m_VAO != 0) {
            m_glDeleteVertexArraysOES(1, &m_VAO);
        }
        glDeleteTextures(EGL_MAX_PLANES, m_Textures);
        glDeleteTextures(Overlay::OverlayMax, m_OverlayTextures);
        glDeleteBuffers(Overlay::OverlayMax, m_OverlayVbos);
        SDL_GL_MakeCurrent(m_Window, nullptr);
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_DummyRenderer != nullptr) {
        SDL_DestroyRenderer(m_DummyRenderer);
    }
    av_frame_free(&m_LastFrame);

    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, m_OldContextProfileMask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, m_OldContextMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, m_OldContextMinorVersion);
}

// Handles just the switch-off case: clearing the flag stops a later re-enable from showing the old
// texture before a new surface arrives. New content is picked up by renderOverlay, where the GL
// context is current. The flag is atomic, so this may run on a thread other than the rendering
// one.
void EGLRenderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    IVideoSession* session = IVideoSession::get();
    if (session != nullptr && !session->getOverlayManager().isOverlayEnabled(type)) {
        SDL_AtomicSet(&m_OverlayHasValidData[type], 0);
    }
}

// Picks the swap interval and whether waitToRender has to wait for the previous swap. With vsync
// on, X11 gives {1, true} and KMSDRM gives {1, false}; Wayland, or vsync off, gives {0, false}.
EGLRenderer::SwapPolicy EGLRenderer::swapPolicy(bool enableVsync, int subsystem)
{
    // Wayland's compositor paces presentation; a swap interval there only adds a frame.
    if (!enableVsync || subsystem == SDL_SYSWM_WAYLAND) {
        return SwapPolicy { 0, false };
    }
    return SwapPolicy { 1, subsystem != SDL_SYSWM_KMSDRM };
}

// Each failure returns false and leaves what was already created to the destructor. The order
// matters: attributes before the renderer, the renderer before the context, and a current context
// before any EGL or GL query.
bool EGLRenderer::initialize(PDECODER_PARAMETERS params)
{
    m_Window = params->window;
    // Tested before any SDL hint or attribute is changed, so turning down a 10-bit stream has no
    // side effects on SDL's GL settings.
    if (params->videoFormat & VIDEO_FORMAT_GROUP_10BIT) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: EGL doesn't support HDR rendering");
        return false;
    }

    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    // SDL_CreateRenderer takes a driver's index rather than its name, so the list is searched for
    // the GLES 2 driver; -1 would let SDL choose any driver.
    int driverIndex = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); i++) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengles2") == 0) {
            driverIndex = i;
            break;
        }
    }
    if (driverIndex < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Could not find a suitable SDL_Renderer");
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    // Makes SDL set the window up for GLES; nothing is drawn with it.
    m_DummyRenderer = SDL_CreateRenderer(m_Window, driverIndex, SDL_RENDERER_ACCELERATED);
    if (m_DummyRenderer == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: SDL_CreateRenderer() failed: %s", SDL_GetError());
    }
    // Runs whether or not the renderer was created, because SDL may rebuild the window for GLES
    // during that call and queue window events. The result is therefore tested again afterwards.
    IVideoSession::flushActiveWindowEvents();
    if (m_DummyRenderer == nullptr) {
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    SDL_SysWMinfo info;
    // SDL reads the version field to decide which structure layout to fill in, so it must be set
    // before the query. The subsystem it reports is used for the swap policy below.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(m_Window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    // Made after the dummy renderer, as SDL may have rebuilt the window while creating that one.
    m_Context = SDL_GL_CreateContext(m_Window);
    if (m_Context == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot create OpenGL context: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    if (SDL_GL_MakeCurrent(m_Window, m_Context) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot use created EGL context: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    int r = 0, g = 0, b = 0, a = 0;
    SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &r);
    SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &g);
    SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &b);
    SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &a);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Color buffer is: R%dG%dB%dA%d", r, g, b, a);
    // The version and the extension flag decide together how renderOverlay uploads surfaces whose
    // rows have padding.
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &m_GlesMajorVersion);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &m_GlesMinorVersion);
    m_HasExtUnpackSubimage = SDL_GL_ExtensionSupported("GL_EXT_unpack_subimage");

    // From here on the context is current on this thread, so a failure has to release it; the
    // destructor deletes it later.
    auto fail = [this] {
        SDL_GL_MakeCurrent(m_Window, nullptr);
        return false;
    };

    // Returns the display of the context made current above, and would give EGL_NO_DISPLAY without
    // one.
    m_EGLDisplay = eglGetCurrentDisplay();
    if (m_EGLDisplay == EGL_NO_DISPLAY) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot get EGL display: %d", eglGetError());
        return fail();
    }
    const EGLExtensions extensions(m_EGLDisplay);
    // Either name will do: EGL_KHR_image covers what EGL_KHR_image_base offers and adds native
    // pixmaps, which are not used here.
    if (!extensions.isSupported(QStringLiteral("EGL_KHR_image_base")) &&
        !extensions.isSupported(QStringLiteral("EGL_KHR_image"))) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: EGL_KHR_image unsupported");
        return fail();
    }
    // The EGL extension covers creating images; this one is the GL side, which lets a texture take
    // its storage from such an image.
    if (!SDL_GL_ExtensionSupported("GL_OES_EGL_image")) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: GL_OES_EGL_image unsupported");
        return fail();
    }
    // The backend does the exporting in renderFrame and testRenderFrame, so it gets the display
    // and its extensions before either can run.
    if (!m_Backend->initializeEGL(m_EGLDisplay, extensions)) {
        return fail();
    }

    m_glEGLImageTargetTexture2DOES =
        reinterpret_cast<PFNGLEGLIMAGETARGETTEXTURE2DOESPROC>(eglGetProcAddress("glEGLImageTargetTexture2DOES"));
    if (m_glEGLImageTargetTexture2DOES == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "EGLRenderer: EGL: cannot retrieve `glEGLImageTargetTexture2DOES` address");
        return fail();
    }
    // Vertex arrays are core in GLES 3.0 and an extension before that. One flag picks all three
    // names, so objects are created, bound and deleted by the same family of functions.
    const bool oesVao = SDL_GL_ExtensionSupported("GL_OES_vertex_array_object");
    m_glGenVertexArraysOES = reinterpret_cast<PFNGLGENVERTEXARRAYSOESPROC>(
        eglGetProcAddress(oesVao ? "glGenVertexArraysOES" : "glGenVertexArrays"));
    m_glBindVertexArrayOES = reinterpret_cast<PFNGLBINDVERTEXARRAYOESPROC>(
        eglGetProcAddress(oesVao ? "glBindVertexArrayOES" : "glBindVertexArray"));
    m_glDeleteVertexArraysOES = reinterpret_cast<PFNGLDELETEVERTEXARRAYSOESPROC>(
        eglGetProcAddress(oesVao ? "glDeleteVertexArraysOES" : "glDeleteVertexArrays"));
    if (m_glGenVertexArraysOES == nullptr || m_glBindVertexArrayOES == nullptr || m_glDeleteVertexArraysOES == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Failed to find VAO functions");
        return fail();
    }

    // The KHR and core create functions take differently typed attribute lists, so each has its
    // own pointer and only one of them is loaded. The destroy and wait functions share one pointer
    // for both families.
    const bool khrFence = extensions.isSupported(QStringLiteral("EGL_KHR_fence_sync"));
    if (khrFence) {
        m_eglCreateSyncKHR = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
    } else {
        m_eglCreateSync = reinterpret_cast<PFNEGLCREATESYNCPROC>(eglGetProcAddress("eglCreateSync"));
    }
    m_eglDestroySync =
        reinterpret_cast<PFNEGLDESTROYSYNCPROC>(eglGetProcAddress(khrFence ? "eglDestroySyncKHR" : "eglDestroySync"));
    m_eglClientWaitSync = reinterpret_cast<PFNEGLCLIENTWAITSYNCPROC>(
        eglGetProcAddress(khrFence ? "eglClientWaitSyncKHR" : "eglClientWaitSync"));
    // Fences are optional, but all or nothing: if one function is missing, all pointers are
    // cleared. renderFrame then creates no fence and waitToRender falls back to glFinish.
    if ((m_eglCreateSync == nullptr && m_eglCreateSyncKHR == nullptr) || m_eglDestroySync == nullptr ||
        m_eglClientWaitSync == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Failed to find sync functions");
        m_eglCreateSync = nullptr;
        m_eglCreateSyncKHR = nullptr;
        m_eglDestroySync = nullptr;
        m_eglClientWaitSync = nullptr;
    }

    const SwapPolicy swap = swapPolicy(params->enableVsync, info.subsystem);
    // The interval applies to the context that is current, so it has to be set before the release
    // at the end.
    SDL_GL_SetSwapInterval(swap.interval);
    m_BlockingSwapBuffers = swap.blocking;

    glGenTextures(EGL_MAX_PLANES, m_Textures);
    for (GLuint texture : m_Textures) {
        // External textures have a single level and accept no repeat wrapping, so linear filtering
        // and edge clamping are set. The storage comes later, from each frame's images.
        glBindTexture(GL_TEXTURE_EXTERNAL_OES, texture);
        glTexParameteri(GL_TEXTURE_EXTERNAL_OES, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_EXTERNAL_OES, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_EXTERNAL_OES, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_EXTERNAL_OES, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenTextures(Overlay::OverlayMax, m_OverlayTextures);
    for (GLuint texture : m_OverlayTextures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // GL's default minifying filter expects mipmaps. Overlays upload level 0 alone, so without
        // this the texture would be incomplete and would not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenBuffers(Overlay::OverlayMax, m_OverlayVbos);
    glEnable(GL_BLEND);
    // Weights the overlay by its alpha over the video: alpha 0.25 gives a quarter overlay and
    // three quarters of what is already drawn.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: OpenGL error: %d", error);
        return fail();
    }
    // A context can be current on one thread at a time, so it is let go for prepareToRender and
    // then the render thread.
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "EGL passed preflight checks. Using EGL for GL context creation.");
    // Reached only when no step above has failed, so an unsuccessful attempt does not push SDL's
    // X11 backend towards EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    return true;
}

bool EGLRenderer::prepareDecoderContext(AVCodecContext*, AVDictionary**)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Using EGL renderer");
    return true;
}

// Returns a shader the caller must delete, or 0 after logging. Needs the context current.
GLuint EGLRenderer::compileShader(const char* fileName, GLenum type)
{
    const GLuint shader = glCreateShader(type);
    if (shader == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Can't create shader: %d", glGetError());
        return 0;
    }
    const QByteArray source = Path::readDataFile(QString::fromLatin1(fileName));
    const char* text = source.constData();
    const GLint length = GLint(source.size());
    // The length is passed explicitly, so GL does not look for a terminating zero in the file's
    // bytes.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        char log[512];
        GLsizei logLength = 0;
        glGetShaderInfoLog(shader, sizeof(log), &logLength, log);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot load shader \"%s\": %.*s", fileName,
                     int(logLength), log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns a linked program owned by the caller, or 0 with everything made here deleted.
GLuint EGLRenderer::loadAndBuildShader(const char* vertexFile, const char* fragmentFile)
{
    const GLuint vertex = compileShader(vertexFile, GL_VERTEX_SHADER);
    if (vertex == 0) {
        return 0;
    }
    const GLuint fragment = compileShader(fragmentFile, GL_FRAGMENT_SHADER);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    if (program == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot create shader program");
    } else {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // The overlay program's GLSL ES 1.00 attributes take the quad's locations.
        glBindAttribLocation(program, 0, "aPosition");
        glBindAttribLocation(program, 1, "aTexCoord");
        // Attribute locations take effect at link time, so the bindings above must come first.
        // They match locations 0 and 1 used by the quad and the overlay vertices.
        glLinkProgram(program);
        GLint status = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &status);
        if (status != GL_TRUE) {
            char log[512];
            GLsizei logLength = 0;
            glGetProgramInfoLog(program, sizeof(log), &logLength, log);
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot link shader program: %.*s",
                         int(logLength), log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Needed on success and failure alike. GL keeps an attached shader until its program is
    // deleted, so the linked program is unaffected.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// Chooses the video program by image format: NV12 and P010 arrive as separate luma and chroma
// planes and need a matrix, while DRM PRIME arrives as one image with a single sampler. The
// overlay program is needed in both cases.
bool EGLRenderer::compileShaders()
{
    switch (m_EGLImagePixelFormat) {
    case AV_PIX_FMT_NV12:
    case AV_PIX_FMT_P010LE:
        m_ShaderProgram = loadAndBuildShader("egl_nv12.vert", "egl_nv12.frag");
        if (m_ShaderProgram == 0) {
            return false;
        }
        m_ShaderProgramParams[ParamYuvMat] = glGetUniformLocation(m_ShaderProgram, "yuvmat");
        m_ShaderProgramParams[ParamOffset] = glGetUniformLocation(m_ShaderProgram, "offset");
        m_ShaderProgramParams[ParamPlane1] = glGetUniformLocation(m_ShaderProgram, "plane1");
        m_ShaderProgramParams[ParamPlane2] = glGetUniformLocation(m_ShaderProgram, "plane2");
        break;
    case AV_PIX_FMT_DRM_PRIME:
        m_ShaderProgram = loadAndBuildShader("egl_opaque.vert", "egl_opaque.frag");
        if (m_ShaderProgram == 0) {
            return false;
        }
        // Slot 0 is also ParamYuvMat, which causes no clash because renderFrame branches on the
        // same format before using it.
        m_ShaderProgramParams[0] = glGetUniformLocation(m_ShaderProgram, "uTexture");
        break;
    default:
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unsupported EGL pixel format: %d", m_EGLImagePixelFormat);
        return false;
    }
    m_OverlayShaderProgram = loadAndBuildShader("egl_overlay.vert", "egl_overlay.frag");
    if (m_OverlayShaderProgram == 0) {
        return false;
    }
    m_OverlayShaderProgramParams[0] = glGetUniformLocation(m_OverlayShaderProgram, "uTexture");
    return true;
}

// One-time set-up on the first frame, with the context already current. Storing the format also
// marks the set-up as done, so renderFrame must reset it when this returns false.
bool EGLRenderer::specialize()
{
    m_EGLImagePixelFormat = m_Backend->getEGLImagePixelFormat();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: EGLImage pixel format: %d", m_EGLImagePixelFormat);
    if (!compileShaders()) {
        return false;
    }

    GLuint buffers[2];
    glGenBuffers(2, buffers);
    m_glGenVertexArraysOES(1, &m_VAO);
    m_glBindVertexArrayOES(m_VAO);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(k_QuadVertices), k_QuadVertices, GL_STATIC_DRAW);
    // The element buffer binding is recorded in the bound vertex array, which is why the array is
    // bound first and drawing needs no further buffer calls.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(k_QuadIndices), k_QuadIndices, GL_STATIC_DRAW);
    // Each vertex is four floats, 16 bytes: position starts at byte 0 and texture coordinates at
    // byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(1);
    // Unbound before the delete below, because deleting a buffer also detaches it from the vertex
    // array that is bound at that moment.
    m_glBindVertexArrayOES(0);
    // The vertex array keeps the buffers alive.
    glDeleteBuffers(2, buffers);

    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: OpenGL error: %d", error);
        return false;
    }
    return true;
}

// Values are in column order, so each group of three holds what Y, then Cb, then Cr adds to R, G
// and B. Limited range also stretches luma: white at 235 less the offset 16 is 219/255, and times
// 1.1644 that is about 1.0. A colour space not listed is treated as BT.601.
std::array<float, 9> EGLRenderer::getColorMatrix(int colorSpace, bool fullRange)
{
    static const std::array<float, 9> k_Bt601Lim = { 1.1644f, 1.1644f, 1.1644f, 0.0f, -0.3917f, 2.0172f, 1.5960f, -0.8129f, 0.0f };
    static const std::array<float, 9> k_Bt601Full = { 1.0f, 1.0f, 1.0f, 0.0f, -0.3441f, 1.7720f, 1.4020f, -0.7141f, 0.0f };
    static const std::array<float, 9> k_Bt709Lim = { 1.1644f, 1.1644f, 1.1644f, 0.0f, -0.2132f, 2.1124f, 1.7927f, -0.5329f, 0.0f };
    static const std::array<float, 9> k_Bt709Full = { 1.0f, 1.0f, 1.0f, 0.0f, -0.1873f, 1.8556f, 1.5748f, -0.4681f, 0.0f };
    static const std::array<float, 9> k_Bt2020Lim = { 1.1644f, 1.1644f, 1.1644f, 0.0f, -0.1874f, 2.1418f, 1.6781f, -0.6505f, 0.0f };
    static const std::array<float, 9> k_Bt2020Full = { 1.0f, 1.0f, 1.0f, 0.0f, -0.1646f, 1.8814f, 1.4746f, -0.5714f, 0.0f };
    switch (colorSpace) {
    case STREAM_COLOR_SPACE_BT709:
        return fullRange ? k_Bt709Full : k_Bt709Lim;
    case STREAM_COLOR_SPACE_BT2020:
        return fullRange ? k_Bt2020Full : k_Bt2020Lim;
    default:
        return fullRange ? k_Bt601Full : k_Bt601Lim;
    }
}

// Zero points of Y, Cb and Cr on the 0 to 1 scale that textures return. Chroma is centred at
// 128/255, about 0.502, in both ranges; limited-range black sits at 16/255, about 0.063. The range
// must match the one given to getColorMatrix.
std::array<float, 3> EGLRenderer::getColorOffsets(bool fullRange)
{
    if (fullRange) {
        return { 0.0f, 128.0f / 255.0f, 128.0f / 255.0f };
    }
    return { 16.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f };
}

// Builds two triangles of six vertices, each x, y, u, v, which makes 24 floats in the layout
// renderOverlay describes to GL.
std::array<float, 24> EGLRenderer::overlayVertices(Overlay::OverlayType type, int width, int height, int viewportWidth,
                                                   int viewportHeight)
{
    // Pixels from the viewport's bottom-left corner.
    const SDL_Rect corner = OverlayGeometry::cornerRect(type, width, height, viewportWidth, viewportHeight);
    // SDL counts y down from the top and GL counts it up from the bottom. A 100-pixel-high overlay
    // at y 0 in a 1080-pixel viewport gets a bottom edge at 1080 - 0 - 100 = 980.
    SDL_FRect rect { float(corner.x), float(viewportHeight - corner.y - height), float(width), float(height) };
    StreamUtils::screenSpaceToNormalizedDeviceCoords(&rect, viewportWidth, viewportHeight);
    const float left = rect.x;
    const float right = rect.x + rect.w;
    const float bottom = rect.y;
    const float top = rect.y + rect.h;
    // Top right, top left, bottom left, bottom left, bottom right, top right; v 0 at the top.
    return { right, top, 1, 0, left, top, 0, 0, left, bottom, 0, 1,
             left, bottom, 0, 1, right, bottom, 1, 1, right, top, 1, 0 };
}

// Uploads a new surface if there is one, then draws whatever was last uploaded. Expects the
// full-window viewport and no video vertex array bound, as renderFrame arranges.
void EGLRenderer::renderOverlay(Overlay::OverlayType type, int viewportWidth, int viewportHeight)
{
    IVideoSession* session = IVideoSession::get();
    if (session == nullptr) {
        return;
    }
    Overlay::OverlayManager& overlays = session->getOverlayManager();
    if (!overlays.isOverlayEnabled(type)) {
        return;
    }

    // Null means nothing new, and the texture and vertices from an earlier frame are used again. A
    // surface returned here is owned by this function and freed below.
    if (SDL_Surface* surface = overlays.getUpdatedOverlaySurface(type)) {
        glBindTexture(GL_TEXTURE_2D, m_OverlayTextures[type]);
        const int bytesPerPixel = surface->format->BytesPerPixel;
        bool uploaded = true;
        if (m_GlesMajorVersion >= 3 || m_HasExtUnpackSubimage) {
            // The row length is counted in pixels, not bytes: a pitch of 1280 at 4 bytes per pixel
            // gives 320. It is set back to 0 afterwards because it would affect later uploads too.
            glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, surface->pitch / bytesPerPixel);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, 0);
        } else if (surface->pitch == surface->w * bytesPerPixel) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
        } else {
            // Without row length support, padding has to be removed by copying. With 100 pixels of
            // 4 bytes and a pitch of 512, row 2 moves from byte 1024 to byte 800.
            const size_t rowBytes = size_t(surface->w) * size_t(bytesPerPixel);
            std::vector<uint8_t> packed;
            try {
                packed.resize(rowBytes * size_t(surface->h));
            } catch (const std::bad_alloc&) {
                // Running out of memory costs this overlay's draw for the frame, not the stream;
                // the surface is still freed below.
                uploaded = false;
            }
            if (uploaded) {
                for (int row = 0; row < surface->h; row++) {
                    std::memcpy(packed.data() + rowBytes * size_t(row),
                                static_cast<const uint8_t*>(surface->pixels) + size_t(surface->pitch) * size_t(row),
                                rowBytes);
                }
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             packed.data());
            }
        }
        if (uploaded) {
            const std::array<float, 24> vertices =
                overlayVertices(type, surface->w, surface->h, viewportWidth, viewportHeight);
            glBindBuffer(GL_ARRAY_BUFFER, m_OverlayVbos[type]);
            glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices.data(), GL_STATIC_DRAW);
            // Set after both texture and vertices are in place, since the draw below relies on the
            // two together.
            SDL_AtomicSet(&m_OverlayHasValidData[type], 1);
        }
        SDL_FreeSurface(surface);
        if (!uploaded) {
            return;
        }
    }

    // Covers an overlay that is enabled but has had no upload since it was last switched off.
    if (!SDL_AtomicGet(&m_OverlayHasValidData[type])) {
        return;
    }
    glUseProgram(m_OverlayShaderProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_OverlayTextures[type]);
    glUniform1i(m_OverlayShaderProgramParams[0], 0);
    glBindBuffer(GL_ARRAY_BUFFER, m_OverlayVbos[type]);
    // The pointer refers to the buffer bound at this moment, so the overlay's buffer must be bound
    // before these calls and they are repeated for each overlay.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Draws and presents one frame on the render thread. The caller keeps its frame; a separate
// reference is held in m_LastFrame.
void EGLRenderer::renderFrame(AVFrame* frame)
{
    SDL_GL_MakeCurrent(m_Window, m_Context);

    if (m_EGLImagePixelFormat == AV_PIX_FMT_NONE && !specialize()) {
        // specialize stores the format before it can fail. Left in place, it would make the next
        // frame skip set-up and draw without finished programs.
        m_EGLImagePixelFormat = AV_PIX_FMT_NONE;
        // The session rebuilds the decoder on this event.
        SDL_Event event {};
        event.type = SDL_RENDER_TARGETS_RESET;
        SDL_PushEvent(&event);
        return;
    }

    // Starts out null because the whole array goes to freeEGLImages, including entries the backend
    // did not fill.
    EGLImage images[EGL_MAX_PLANES] = {};
    const ssize_t count = m_Backend->exportEGLImages(frame, m_EGLDisplay, images);
    // A failed export ends the frame before anything is cleared or swapped, so the picture already
    // on screen stays.
    if (count < 0) {
        return;
    }
    for (ssize_t i = 0; i < count && i < EGL_MAX_PLANES; i++) {
        // Image i goes to texture unit i, which is what the sampler uniforms below count on:
        // plane1 reads unit 0 and plane2 reads unit 1.
        glActiveTexture(GL_TEXTURE0 + GLenum(i));
        glBindTexture(GL_TEXTURE_EXTERNAL_OES, m_Textures[i]);
        m_glEGLImageTargetTexture2DOES(GL_TEXTURE_EXTERNAL_OES, images[i]);
    }

    // A clear ignores the viewport, so areas outside the video rectangle are painted too. The
    // black colour was set in prepareToRender and stays with the context.
    glClear(GL_COLOR_BUFFER_BIT);
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    SDL_Rect src { 0, 0, frame->width, frame->height };
    SDL_Rect dst { 0, 0, drawableWidth, drawableHeight };
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);
    // The quad spans the whole viewport, so the video is placed and scaled by the viewport alone
    // and its vertices never change.
    glViewport(dst.x, dst.y, dst.w, dst.h);

    glUseProgram(m_ShaderProgram);
    m_glBindVertexArrayOES(m_VAO);
    if (m_EGLImagePixelFormat == AV_PIX_FMT_NV12 || m_EGLImagePixelFormat == AV_PIX_FMT_P010LE) {
        // Range and colour space are read from each frame, so a change in mid-stream takes effect
        // at once.
        const bool fullRange = isFrameFullRange(frame);
        const std::array<float, 9> matrix = getColorMatrix(getFrameColorspace(frame), fullRange);
        const std::array<float, 3> offsets = getColorOffsets(fullRange);
        glUniformMatrix3fv(m_ShaderProgramParams[ParamYuvMat], 1, GL_FALSE, matrix.data());
        glUniform3fv(m_ShaderProgramParams[ParamOffset], 1, offsets.data());
        glUniform1i(m_ShaderProgramParams[ParamPlane1], 0);
        glUniform1i(m_ShaderProgramParams[ParamPlane2], 1);
    } else {
        glUniform1i(m_ShaderProgramParams[0], 0);
    }
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    // renderOverlay sets attributes 0 and 1 itself; with the video's vertex array still bound it
    // would overwrite the quad's layout.
    m_glBindVertexArrayOES(0);

    // Overlay positions are computed against the whole drawable, not the video rectangle.
    glViewport(0, 0, drawableWidth, drawableHeight);
    for (int type = 0; type < Overlay::OverlayMax; type++) {
        renderOverlay(Overlay::OverlayType(type), drawableWidth, drawableHeight);
    }
    SDL_GL_SwapWindow(m_Window);

    if (m_BlockingSwapBuffers) {
        // Gives the GPU work on the next back buffer, so that the fence placed after it is reached
        // once that buffer could be drawn to. waitToRender waits for this point.
        glClear(GL_COLOR_BUFFER_BIT);
        if (m_eglDestroySync != nullptr) {
            if (m_LastRenderSync != EGL_NO_SYNC) {
                m_eglDestroySync(m_EGLDisplay, m_LastRenderSync);
            }
            m_LastRenderSync = m_eglCreateSync != nullptr
                                   ? m_eglCreateSync(m_EGLDisplay, EGL_SYNC_FENCE, nullptr)
                                   : m_eglCreateSyncKHR(m_EGLDisplay, EGL_SYNC_FENCE, nullptr);
        }
    }

    m_Backend->freeEGLImages(m_EGLDisplay, images);
    // The buffer on screen stays referenced until the next frame replaces it.
    av_frame_unref(m_LastFrame);
    // av_frame_ref expects an empty destination, hence the unref just before it; skipping that
    // would leak the earlier frame's buffers.
    av_frame_ref(m_LastFrame, frame);
}

// Takes the context for the render thread and, with blocking swaps, waits until the previous
// frame's work is done, so the wait comes before the next frame is rendered.
void EGLRenderer::waitToRender()
{
    SDL_GL_MakeCurrent(m_Window, m_Context);
    if (!m_BlockingSwapBuffers) {
        return;
    }
    if (m_LastRenderSync != EGL_NO_SYNC) {
        // The flush bit sends the fence to the GPU if it is still queued; without it, a wait with
        // no time limit might never end.
        m_eglClientWaitSync(m_EGLDisplay, m_LastRenderSync, EGL_SYNC_FLUSH_COMMANDS_BIT, EGL_FOREVER);
    } else {
        // Used before the first fence exists and when the sync functions could not be loaded.
        glFinish();
    }
}

// Releases the context from the calling thread so that the destructor can make it current on its
// own.
void EGLRenderer::cleanupRenderContext()
{
    SDL_GL_MakeCurrent(m_Window, nullptr);
}

// Tries the export alone and draws nothing. Zero images count as failure here, while renderFrame
// stops only on a negative count.
bool EGLRenderer::testRenderFrame(AVFrame* frame)
{
    EGLImage images[EGL_MAX_PLANES] = {};
    if (m_Backend->exportEGLImages(frame, m_EGLDisplay, images) <= 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Backend failed to export EGL image for test frame");
        return false;
    }
    m_Backend->freeEGLImages(m_EGLDisplay, images);
    return true;
}

// The backend has to export the decoded frames, so it decides the format, here and in the support
// check below.
enum AVPixelFormat EGLRenderer::getPreferredPixelFormat(int videoFormat)
{
    return m_Backend->getPreferredPixelFormat(videoFormat);
}

bool EGLRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    return m_Backend->isPixelFormatSupported(videoFormat, pixelFormat);
}

// True means the change needs no rebuild. renderFrame reads the drawable size anew for each frame,
// so a resize needs no other handling here.
bool EGLRenderer::notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info)
{
    return isAbsorbableWindowChange(info->stateChangeFlags);
}

void EGLRenderer::prepareToRender()
{
    // Only this thread may hold the context now: the render thread takes it after this returns.
    if (SDL_GL_MakeCurrent(m_Window, m_Context) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "EGLRenderer: Cannot make the context current to clear: %s",
                     SDL_GetError());
        return;
    }
    // This colour remains in the context and serves the later clears in renderFrame. The swap puts
    // a black picture on the window before the first video frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(m_Window);
    SDL_GL_MakeCurrent(m_Window, nullptr);
}
