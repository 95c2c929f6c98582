// The EGL renderer and the EGL image import on Mesa under Xvfb. Mesa's X11 EGL here cannot import
// DMA-BUFs, so the backend of the rendering cases exports EGL images made from GL textures
// (EGL_KHR_gl_texture_2D_image): the renderer binds them as external images and runs its real
// shaders, and the window shows what its colour matrices make of known YCbCr values. The import
// factory's attribute lists are checked as tables. A real decoder with the EGL frontend clears
// the window before its render thread takes the context.

#include "streaming/video/ffmpeg-renderers/eglimagefactory.h"
#include "streaming/video/ffmpeg-renderers/eglrenderer.h"
#include "streaming/video/ffmpeg.h"
#include "videotestsupport.h"

#include <GLES3/gl3.h>

#include <QtTest>

#include <SDL_syswm.h>

#include <drm_fourcc.h>

#include <atomic>
#include <cmath>
#include <condition_variable>

// Puts small fake backends behind the EGL renderer and checks colour conversion, overlay drawing,
// refusals, the handover of the context to the render thread and the descriptions used for image
// import. A backend uploads a flat NV12 frame into textures, the renderer draws them into one
// shared window, and a grab of that window is compared with RGB values worked out separately. The
// window is opened before the first case and closed after the last. In the decoder case an atomic
// flag, raised by the frontend and awaited by the backend, fixes the order of events across
// threads. The swap policy, vertex and import cases call static functions and draw nothing.
Q_DECLARE_METATYPE(Overlay::OverlayType)

namespace {

// Ten times the 64x36 test frames in each direction, so both have the same 16:9 shape and scaling
// to fit leaves no bars.
constexpr int k_WindowWidth = 640;
constexpr int k_WindowHeight = 360;

// Exports each NV12 frame as two EGL images of GL textures (R8 luma, RG8 chroma).
class GlTextureBackend : public IFFmpegRenderer
{
public:
    // The type passed here goes with the 'Unknown' backend that the decoder case looks for in the
    // log.
    GlTextureBackend()
        : IFFmpegRenderer(RendererType::Unknown)
    {
    }
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    // Drawing is left to the EGL frontend; this side only supplies images.
    void renderFrame(AVFrame*) override {}
    bool canExportEGL() override { return true; }
    // Two planes, which matches the two images that exportEGLImages fills and counts in its return
    // value.
    enum AVPixelFormat getEGLImagePixelFormat() override { return AV_PIX_FMT_NV12; }
    // Must succeed before any export, because the two function pointers are later called without a
    // check. The extension string is tested as well as the pointers, since eglGetProcAddress may
    // return an address for a function the display does not support.
    bool initializeEGL(EGLDisplay, const EGLExtensions& extensions) override
    {
        m_eglCreateImageKHR = reinterpret_cast<PFNEGLCREATEIMAGEKHRPROC>(eglGetProcAddress("eglCreateImageKHR"));
        m_eglDestroyImageKHR = reinterpret_cast<PFNEGLDESTROYIMAGEKHRPROC>(eglGetProcAddress("eglDestroyImageKHR"));
        return extensions.isSupported(QStringLiteral("EGL_KHR_gl_texture_2D_image")) && m_eglCreateImageKHR != nullptr &&
               m_eglDestroyImageKHR != nullptr;
    }
    // Needs a current GL context on the calling thread. Returns the number of images filled, or -1
    // when EGL refuses one. The texture names overwrite those of the previous export, so each
    // export has to be released with freeEGLImages before the next one.
    ssize_t exportEGLImages(AVFrame* frame, EGLDisplay display, EGLImage images[EGL_MAX_PLANES]) override
    {
        glGenTextures(2, m_Textures);
        const GLenum formats[2][2] = { { GL_R8, GL_RED }, { GL_RG8, GL_RG } };
        for (int plane = 0; plane < 2; plane++) {
            // Chroma has half the luma size, rounded up so that an odd last column or row keeps
            // its sample: 64x36 gives 32x18, and a width of 65 would give 33.
            const int width = plane == 0 ? frame->width : (frame->width + 1) / 2;
            const int height = plane == 0 ? frame->height : (frame->height + 1) / 2;
            glBindTexture(GL_TEXTURE_2D, m_Textures[plane]);
            // Only level 0 is uploaded. The default minifying filter expects mipmaps and would
            // leave the texture incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // GL counts the row length in pixels while linesize is in bytes, and a chroma pixel
            // takes two bytes: a linesize of 64 is 64 luma pixels but 32 chroma pixels. Passing it
            // at all lets the upload skip padding at the end of each row.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, frame->linesize[plane] / (plane == 0 ? 1 : 2));
            glTexImage2D(GL_TEXTURE_2D, 0, GLint(formats[plane][0]), width, height, 0, formats[plane][1],
                         GL_UNSIGNED_BYTE, frame->data[plane]);
            // Unpack state belongs to the context, which the renderer shares, so a row length left
            // behind would skew any later upload there.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            const EGLint attributes[] = { EGL_GL_TEXTURE_LEVEL_KHR, 0, EGL_NONE };
            // The extension takes the texture's name itself, widened to pointer size, in place of
            // a buffer address. The context argument says which context that name belongs to.
            images[plane] = m_eglCreateImageKHR(display, eglGetCurrentContext(), EGL_GL_TEXTURE_2D_KHR,
                                                EGLClientBuffer(uintptr_t(m_Textures[plane])), attributes);
            if (images[plane] == EGL_NO_IMAGE) {
                return -1;
            }
        }
        // Reached only when both planes have an image, so failed exports are not counted.
        exports++;
        return 2;
    }
    // Looks at every slot although an export fills two, so the caller must have set the unused
    // ones to EGL_NO_IMAGE. Destroyed slots are reset to that value, which keeps a repeated call
    // from destroying an image twice. Deleting the textures needs the context current, as the
    // export does.
    void freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES]) override
    {
        for (int i = 0; i < EGL_MAX_PLANES; i++) {
            if (images[i] != EGL_NO_IMAGE) {
                m_eglDestroyImageKHR(display, images[i]);
                images[i] = EGL_NO_IMAGE;
            }
        }
        glDeleteTextures(2, m_Textures);
    }

    int exports = 0;

private:
    GLuint m_Textures[2] = {};
    PFNEGLCREATEIMAGEKHRPROC m_eglCreateImageKHR = nullptr;
    PFNEGLDESTROYIMAGEKHRPROC m_eglDestroyImageKHR = nullptr;
};

// Passes the display to a real import factory, as the DRM and VA-API backends do.
class FactoryBackend : public GlTextureBackend
{
public:
    FactoryBackend()
        : m_Factory(this)
    {
    }
    // Replaces the base check completely, so the factory alone decides. The inherited function
    // pointers stay null on this path, and no export may follow; the case that uses this class
    // expects the renderer to refuse.
    bool initializeEGL(EGLDisplay display, const EGLExtensions& extensions) override
    {
        return m_Factory.initializeEGL(display, extensions);
    }

private:
    EglImageFactory m_Factory;
};

// The EGL frontend of a decoder, telling when the pacer's render thread has made its context
// current.
class WatchedEglRenderer : public EGLRenderer
{
public:
    WatchedEglRenderer(IFFmpegRenderer* backend, std::atomic<bool>& renderThreadHoldsContext)
        : EGLRenderer(backend)
        , m_RenderThreadHoldsContext(renderThreadHoldsContext)
    {
    }
    // The flag goes up only after the base call has returned, so a thread that sees it true knows
    // that this wait is over. Nothing lowers it again, which is why the test makes a new flag for
    // its decoder.
    void waitToRender() override
    {
        EGLRenderer::waitToRender();
        m_RenderThreadHoldsContext = true;
    }

private:
    // The same flag that SlowOpeningBackend waits on. It is held by reference and has to outlive
    // both objects.
    std::atomic<bool>& m_RenderThreadHoldsContext;
};

// A software decoder's backend whose codec, when a render thread already runs, opens only once
// that thread holds the EGL context: the order a slow open gives.
class SlowOpeningBackend : public GlTextureBackend
{
public:
    explicit SlowOpeningBackend(std::atomic<bool>& renderThreadHoldsContext)
        : m_RenderThreadHoldsContext(renderThreadHoldsContext)
    {
    }
    // With no render thread running, the codec opens at once; otherwise the result of the wait
    // becomes the result of the open. Without the thread check, an open that comes before the
    // render thread exists would wait for a flag that nobody can raise yet.
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override
    {
        return !processHasThread("PacerRender") || waitFor([this] { return m_RenderThreadHoldsContext.load(); });
    }

private:
    std::atomic<bool>& m_RenderThreadHoldsContext;
};

// Gives the decoder thread no units until it is woken.
class IdleUnitSource : public IVideoUnitSource
{
public:
    // Blocks the decoder thread until wake() and then reports that there is no unit, leaving both
    // output pointers untouched. The predicate also catches a wake() that came before the wait
    // began, and clearing the flag makes one wake() end one wait.
    bool waitForNextUnit(VIDEO_FRAME_HANDLE*, PDECODE_UNIT*) override
    {
        std::unique_lock<std::mutex> guard(m_Lock);
        m_Changed.wait(guard, [this] { return m_Woken; });
        m_Woken = false;
        return false;
    }
    bool pollNextUnit(VIDEO_FRAME_HANDLE*, PDECODE_UNIT*) override { return false; }
    void completeUnit(VIDEO_FRAME_HANDLE, int) override {}
    void wake() override
    {
        {
            // Set under the lock, so that the change cannot slip in between the waiter's check of
            // the flag and its going to sleep. The notification follows after the lock is
            // released, so the woken thread does not run straight into a held mutex.
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Woken = true;
        }
        m_Changed.notify_all();
    }
    void requestIdrFrame() override {}

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Woken = false;
};

// The RGB a YCbCr triple stands for, from the standard's luma coefficients (not from the
// renderer's tables).
SDL_Color expectedRgb(double kr, double kb, bool fullRange, int y, int cb, int cr)
{
    // Limited range puts luma on 16 to 235, which is 219 steps, and chroma on 224 steps centred on
    // 128. For the triple 120, 80, 190 this gives luma 104/219 = 0.475, pb -48/224 = -0.214 and pr
    // 62/224 = 0.277.
    const double luma = fullRange ? y / 255.0 : (y - 16) / 219.0;
    const double pb = fullRange ? (cb - 128) / 255.0 : (cb - 128) / 224.0;
    const double pr = fullRange ? (cr - 128) / 255.0 : (cr - 128) / 224.0;
    // Undoes the definition pr = (r - luma) / (2 * (1 - kr)); blue works the same way with kb.
    // With BT.709 the factor is 1.5748, so the triple above gives red 0.911, or 232 of 255.
    const double r = luma + 2 * (1 - kr) * pr;
    const double b = luma + 2 * (1 - kb) * pb;
    // Luma is the weighted sum of the three channels with weights adding up to 1, so green is what
    // remains. It must use red and blue before clamping: 170, 180, 70 in limited BT.709 has blue
    // at 1.134, which gives green 199, while a blue cut to 1 would give 203.
    const double g = (luma - kr * r - kb * b) / (1 - kr - kb);
    auto channel = [](double v) { return Uint8(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return SDL_Color { channel(r), channel(g), channel(b), 255 };
}

// Every pixel has the same colour, so neither texture filtering nor the position of the chroma
// samples can change what is read at the centre of the window.
FramePtr flatNv12Frame(int y, int cb, int cr, AVColorSpace space, AVColorRange range)
{
    FramePtr frame = allocateFrame(AV_PIX_FMT_NV12, 64, 36);
    // Rows are stepped by linesize, which may be larger than the visible width because of
    // alignment.
    for (int row = 0; row < frame->height; row++) {
        std::memset(frame->data[0] + row * frame->linesize[0], y, size_t(frame->width));
    }
    for (int row = 0; row < frame->height / 2; row++) {
        uint8_t* line = frame->data[1] + row * frame->linesize[1];
        for (int x = 0; x < frame->width / 2; x++) {
            // NV12 interleaves Cb first and Cr second; the other order would swap the two colour
            // differences.
            line[2 * x] = uint8_t(cb);
            line[2 * x + 1] = uint8_t(cr);
        }
    }
    // The sample bytes are the same in each row of the colour table, so these two tags are all
    // that can make the renderer choose a different matrix or range.
    frame->colorspace = space;
    frame->color_range = range;
    return frame;
}

} // namespace

class TestEglRenderer : public QObject
{
    Q_OBJECT

private:
    XvfbSdlWindow m_Display;

    // Returns a fresh, otherwise zeroed set each time, so a case can change its copy without
    // affecting others. The size has to agree with the frames flatNv12Frame makes.
    DECODER_PARAMETERS parameters(int videoFormat)
    {
        DECODER_PARAMETERS params {};
        params.window = m_Display.window();
        params.videoFormat = videoFormat;
        params.width = 64;
        params.height = 36;
        params.frameRate = 60;
        params.enableVsync = true;
        return params;
    }

    QImage grab() { return grabX11Window(m_Display.window(), k_WindowWidth, k_WindowHeight); }

private slots:
    // When this fails QtTest runs none of the cases, so they can take the window for granted.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Display.open("EGL renderer test", k_WindowWidth, k_WindowHeight, &error), qPrintable(error));
    }

    void cleanupTestCase() { m_Display.close(); }

    void swapPolicies_data()
    {
        // Column types must match the QFETCH types exactly, hence the casts of the SDL enum values
        // to int in the rows.
        QTest::addColumn<bool>("vsync");
        QTest::addColumn<int>("subsystem");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("blocking");
        QTest::newRow("x11 v-sync") << true << int(SDL_SYSWM_X11) << 1 << true;
        QTest::newRow("x11 no v-sync") << false << int(SDL_SYSWM_X11) << 0 << false;
        // Wayland expects interval 0 even with v-sync on, and KMSDRM expects interval 1 without
        // blocking. Neither result follows from the v-sync setting alone, nor one from the other.
        QTest::newRow("wayland v-sync") << true << int(SDL_SYSWM_WAYLAND) << 0 << false;
        QTest::newRow("kmsdrm v-sync") << true << int(SDL_SYSWM_KMSDRM) << 1 << false;
    }

    void swapPolicies()
    {
        QFETCH(bool, vsync);
        QFETCH(int, subsystem);
        QFETCH(int, interval);
        QFETCH(bool, blocking);
        const EGLRenderer::SwapPolicy policy = EGLRenderer::swapPolicy(vsync, subsystem);
        QCOMPARE(policy.interval, interval);
        QCOMPARE(policy.blocking, blocking);
    }

    void colourOffsets()
    {
        // Sampling a normalised texture turns a byte into byte / 255, so the offsets use the same
        // divisor: the chroma centre is 128/255 = 0.502 rather than 0.5, and the limited black
        // level is 16/255 = 0.063. The arrays are compared exactly, without a tolerance.
        QCOMPARE(EGLRenderer::getColorOffsets(true), (std::array<float, 3> { 0.0f, 128.0f / 255, 128.0f / 255 }));
        QCOMPARE(EGLRenderer::getColorOffsets(false),
                 (std::array<float, 3> { 16.0f / 255, 128.0f / 255, 128.0f / 255 }));
    }

    void overlayCorners_data()
    {
        QTest::addColumn<Overlay::OverlayType>("type");
        QTest::addColumn<QRectF>("ndc"); // left, bottom, width, height in normalised coordinates
        // The overlay is 100x50 in a 400x200 area, a quarter of each side. Normalised coordinates
        // run from -1 to 1, two units, so the quarter becomes 0.5.
        QTest::newRow("debug top left") << Overlay::OverlayDebug << QRectF(-1, 0.5, 0.5, 0.5);
        QTest::newRow("usage top right") << Overlay::OverlayUsage << QRectF(0.5, 0.5, 0.5, 0.5);
        QTest::newRow("status bottom left") << Overlay::OverlayStatusUpdate << QRectF(-1, -1, 0.5, 0.5);
        QTest::newRow("camera bottom right") << Overlay::OverlayCamera << QRectF(0.5, -1, 0.5, 0.5);
    }

    void overlayCorners()
    {
        QFETCH(Overlay::OverlayType, type);
        QFETCH(QRectF, ndc);
        // Six vertices of four floats, x, y, u and v, make two triangles. Vertex 0 therefore fills
        // indices 0 to 3 and vertex 2 indices 8 to 11.
        const std::array<float, 24> v = EGLRenderer::overlayVertices(type, 100, 50, 400, 200);
        // Vertex 0 is the top right corner, vertex 2 the bottom left, with v 0 at the top.
        QCOMPARE(v[0], float(ndc.right()));
        // QRectF adds the height to y to get bottom(), which is the upper edge here because y
        // grows upwards: 0.5 + 0.5 = 1 for the top left overlay. In the same way top() below is
        // the lower edge.
        QCOMPARE(v[1], float(ndc.bottom()));
        QCOMPARE(v[3], 0.0f);
        QCOMPARE(v[8], float(ndc.left()));
        QCOMPARE(v[9], float(ndc.top()));
        QCOMPARE(v[11], 1.0f);
    }

    void tenBitRefusedUntouched()
    {
        SdlLogCapture log;
        GlTextureBackend backend;
        EGLRenderer renderer(&backend);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_HEVC_10BIT_420);
        QVERIFY(!renderer.initialize(&params));
        QVERIFY(log.contains("EGLRenderer: EGL doesn't support HDR rendering"));
        // The refusal has to come before the window gets an SDL renderer and before the driver
        // hint is set. Hints are process-wide, so the second check also relies on no earlier case
        // having set this one.
        QVERIFY(SDL_GetRenderer(m_Display.window()) == nullptr);
        QVERIFY(SDL_GetHint(SDL_HINT_OPENGL_ES_DRIVER) == nullptr);
    }

    void dmaBufImportMissing()
    {
        SdlLogCapture log;
        FactoryBackend backend;
        {
            // The inner scope destroys the renderer before the log is read, so messages from its
            // teardown are covered too, and the backend outlives the renderer that points to it.
            EGLRenderer renderer(&backend);
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(!renderer.initialize(&params));
        }
        QVERIFY2(log.contains("DRM-EGL: DMABUF unsupported"), "Mesa's X11 EGL here imports DMA-BUFs after all");
        QVERIFY(!log.contains("EGL passed preflight checks"));
    }

    void convertsColours_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<double>("kr");
        QTest::addColumn<double>("kb");
        // BT.601 appears under two FFmpeg names, SMPTE170M and BT470BG, which share the same luma
        // coefficients.
        QTest::newRow("bt601 limited") << int(AVCOL_SPC_SMPTE170M) << false << 0.299 << 0.114;
        QTest::newRow("bt601 full") << int(AVCOL_SPC_BT470BG) << true << 0.299 << 0.114;
        QTest::newRow("bt709 limited") << int(AVCOL_SPC_BT709) << false << 0.2126 << 0.0722;
        QTest::newRow("bt709 full") << int(AVCOL_SPC_BT709) << true << 0.2126 << 0.0722;
        QTest::newRow("bt2020 limited") << int(AVCOL_SPC_BT2020_NCL) << false << 0.2627 << 0.0593;
        // The constant luminance variant is expected to come out like the other one, since
        // expectedRgb has a single formula for both.
        QTest::newRow("bt2020 full") << int(AVCOL_SPC_BT2020_CL) << true << 0.2627 << 0.0593;
        // No colour information: BT.601 limited.
        QTest::newRow("unspecified") << int(AVCOL_SPC_UNSPECIFIED) << false << 0.299 << 0.114;
    }

    void convertsColours()
    {
        QFETCH(int, space);
        QFETCH(bool, fullRange);
        QFETCH(double, kr);
        QFETCH(double, kb);
        GlTextureBackend backend;
        EGLRenderer renderer(&backend);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
        SdlLogCapture log;
        QVERIFY(renderer.initialize(&params));
        QVERIFY(log.contains("EGL passed preflight checks. Using EGL for GL context creation."));
        renderer.prepareToRender();

        // Two triples far from grey, so that a wrong matrix or range shows.
        const int triples[2][3] = { { 120, 80, 190 }, { 170, 180, 70 } };
        for (const auto& triple : triples) {
            // Limited rows leave the range unspecified instead of tagging it MPEG, so they also
            // check that a missing range is taken as limited.
            FramePtr frame = flatNv12Frame(triple[0], triple[1], triple[2], AVColorSpace(space),
                                           fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_UNSPECIFIED);
            // The textures behind this backend's images need the context current.
            renderer.waitToRender();
            QVERIFY(renderer.testRenderFrame(frame.get()));
            renderer.renderFrame(frame.get());
            renderer.cleanupRenderContext();
            const QImage image = grab();
            // Saved before the comparison, so the picture is there when the check fails. Names
            // look like eglrenderer-bt709-full-120.png, where the luma value keeps the two triples
            // apart.
            image.save(testArtifactPath(QStringLiteral("eglrenderer-%1-%2.png")
                                            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))
                                            .arg(triple[0])));
            const SDL_Color expected = expectedRgb(kr, kb, fullRange, triple[0], triple[1], triple[2]);
            const QRgb pixel = image.pixel(k_WindowWidth / 2, k_WindowHeight / 2);
            // The tolerance leaves room for rounding in the shader and in 8-bit output, yet stays
            // well below a wrong matrix: 120, 80, 190 in limited range gives red 232 with BT.709
            // and 220 with BT.601.
            QVERIFY2(colorDistance(pixel, expected) <= 3,
                     qPrintable(QStringLiteral("got %1,%2,%3 expected %4,%5,%6")
                                    .arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel))
                                    .arg(expected.r).arg(expected.g).arg(expected.b)));
        }
        // Two triples, each exported once by testRenderFrame and once by renderFrame.
        QCOMPARE(backend.exports, 4);
    }

    void drawsOverlays()
    {
        TestVideoSession session;
        ActiveVideoSession active(&session);
        GlTextureBackend backend;
        EGLRenderer renderer(&backend);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer.initialize(&params));
        renderer.prepareToRender();
        session.m_Overlays.setOverlayRenderer(&renderer);
        session.m_Overlays.setOverlayColor(Overlay::OverlayStatusUpdate, SDL_Color { 255, 255, 255, 255 });
        session.m_Overlays.updateOverlayText(Overlay::OverlayStatusUpdate, "WWWWWWWW");
        session.m_Overlays.setOverlayState(Overlay::OverlayStatusUpdate, true);

        // A dark frame, about 14, 30, 53 in RGB with a grey value of 28, so nothing in the picture
        // itself comes near the limit of 200 used below and only the white text counts as bright.
        FramePtr frame = flatNv12Frame(40, 140, 120, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG);
        auto brightPixels = [](const QImage& image, QRect area) {
            int count = 0;
            // QRect's bottom() and right() are the last row and column inside the rectangle, so
            // the loops include them: a top of 300 and a height of 60 end at row 359.
            for (int y = area.top(); y <= area.bottom(); y++) {
                for (int x = area.left(); x <= area.right(); x++) {
                    count += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
                }
            }
            return count;
        };
        renderer.renderFrame(frame.get());
        QImage image = grab();
        image.save(testArtifactPath(QStringLiteral("eglrenderer-overlay.png")));
        QVERIFY(brightPixels(image, QRect(0, k_WindowHeight - 60, 200, 60)) > 50);
        // No bright pixel in the upper half shows that the text is not also drawn, or drawn
        // instead, at a top corner.
        QCOMPARE(brightPixels(image, QRect(0, 0, k_WindowWidth, k_WindowHeight / 2)), 0);

        // Turned off: not drawn on the next frame, though no new surface comes.
        session.m_Overlays.setOverlayState(Overlay::OverlayStatusUpdate, false);
        renderer.renderFrame(frame.get());
        image = grab();
        // Searches the whole window, so it also shows that the new frame has covered the text of
        // the one before.
        QCOMPARE(brightPixels(image, QRect(0, 0, k_WindowWidth, k_WindowHeight)), 0);
        renderer.cleanupRenderContext();
        // The session is declared first and so destroyed last. Without this its overlay manager
        // would still point to a renderer that is already gone.
        session.m_Overlays.setOverlayRenderer(nullptr);
    }

    // A stream decoder with the EGL frontend: its first black clear and swap reach the window,
    // however slowly the codec opens, before the render thread takes the context.
    void decoderClearsBeforeTheRenderThread()
    {
        // Something other than black on screen first.
        {
            GlTextureBackend backend;
            EGLRenderer renderer(&backend);
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(renderer.initialize(&params));
            FramePtr frame = flatNv12Frame(170, 180, 70, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG);
            renderer.waitToRender();
            renderer.renderFrame(frame.get());
            renderer.cleanupRenderContext();
            // This colour has a grey value of about 165, far above the limit, so the black seen
            // later must come from the decoder's clear. The renderer ends with this scope and
            // leaves the window to the decoder.
            QVERIFY(qGray(grab().pixel(k_WindowWidth / 2, k_WindowHeight / 2)) > 64);
        }

        // Declared ahead of the factories and the decoder, because the objects they create keep a
        // reference to it from other threads.
        std::atomic<bool> renderThreadHoldsContext { false };
        RendererFactories factories;
        // Software decoding, forced below, takes its backend from this kind, which puts the slow
        // opening in the decoder's path.
        factories.set(RendererKind::Sdl, [&](const RendererRequest&) {
            return std::make_unique<SlowOpeningBackend>(renderThreadHoldsContext);
        });
        factories.set(RendererKind::Egl, [&](const RendererRequest& request) {
            return std::make_unique<WatchedEglRenderer>(request.backend, renderThreadHoldsContext);
        });
        IdleUnitSource units;
        SdlLogCapture log;
        {
            // The decoder holds the unit source by reference and is destroyed at the end of this
            // scope, ahead of the source and the log. The last log check thus covers its whole
            // life, shutdown included.
            FFmpegVideoDecoder decoder(false, factories, units);
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            params.vds = StreamingPreferences::VDS_FORCE_SOFTWARE;
            QVERIFY(decoder.initialize(&params));
            QVERIFY(log.contains("Renderer 'EGL/GLES' with 'Unknown' backend chosen"));
            // Only once the render thread has passed its wait has the order under test taken
            // place.
            QVERIFY(waitFor([&] { return renderThreadHoldsContext.load(); }));

            QImage image;
            // Polls, because a swap reaches the X server some time after the call. The width is
            // tested first so that pixel() is not asked for a point outside a grab of another
            // size.
            const bool black = waitFor([&] {
                SDL_PumpEvents();
                image = grabX11Window(m_Display.window());
                return image.width() == k_WindowWidth && image.pixel(k_WindowWidth / 2, k_WindowHeight / 2) == qRgb(0, 0, 0);
            });
            image.save(testArtifactPath(QStringLiteral("eglrenderer-first-clear.png")));
            QVERIFY2(black, qPrintable(QStringLiteral("centre pixel %1").arg(image.pixel(k_WindowWidth / 2, k_WindowHeight / 2), 0, 16)));
        }
        QVERIFY(!log.contains("EGLRenderer: Cannot make the context current to clear"));
    }

    void importAttributes()
    {
        EglImageFactory::Import import;
        import.fourcc = DRM_FORMAT_NV12;
        import.width = 1280;
        import.height = 720;
        import.planes = { { 7, 0, 1280, std::nullopt }, { 7, 1280 * 720, 1280, uint64_t(0x0100000000000002ULL) } };
        import.color = EglImageFactory::ImportColor { STREAM_COLOR_SPACE_BT709, true, AVCHROMA_LOC_LEFT };
        // Plane 0 has no modifier and gets three pairs, while plane 1 gets five: its 64-bit
        // modifier 0x0100000000000002 is split into a low half of 2 and a high half of 0x01000000.
        // Left siting means chroma level with the luma column, 0, and midway between two rows,
        // 0.5.
        const std::vector<EGLAttrib> expected = {
            EGL_LINUX_DRM_FOURCC_EXT, DRM_FORMAT_NV12, EGL_WIDTH, 1280, EGL_HEIGHT, 720, EGL_IMAGE_PRESERVED_KHR, EGL_TRUE,
            EGL_DMA_BUF_PLANE0_FD_EXT, 7, EGL_DMA_BUF_PLANE0_OFFSET_EXT, 0, EGL_DMA_BUF_PLANE0_PITCH_EXT, 1280,
            EGL_DMA_BUF_PLANE1_FD_EXT, 7, EGL_DMA_BUF_PLANE1_OFFSET_EXT, 1280 * 720, EGL_DMA_BUF_PLANE1_PITCH_EXT, 1280,
            EGL_DMA_BUF_PLANE1_MODIFIER_LO_EXT, 2, EGL_DMA_BUF_PLANE1_MODIFIER_HI_EXT, 0x01000000,
            EGL_YUV_COLOR_SPACE_HINT_EXT, EGL_ITU_REC709_EXT, EGL_SAMPLE_RANGE_HINT_EXT, EGL_YUV_FULL_RANGE_EXT,
            EGL_YUV_CHROMA_HORIZONTAL_SITING_HINT_EXT, EGL_YUV_CHROMA_SITING_0_EXT,
            EGL_YUV_CHROMA_VERTICAL_SITING_HINT_EXT, EGL_YUV_CHROMA_SITING_0_5_EXT, EGL_NONE,
        };
        QCOMPARE(EglImageFactory::buildAttributes(import), expected);

        // An unspecified chroma location: colour hints without siting.
        import.planes.resize(1);
        import.color = EglImageFactory::ImportColor { STREAM_COLOR_SPACE_BT2020, false, AVCHROMA_LOC_UNSPECIFIED };
        const std::vector<EGLAttrib> tail = { EGL_YUV_COLOR_SPACE_HINT_EXT, EGL_ITU_REC2020_EXT, EGL_SAMPLE_RANGE_HINT_EXT,
                                              EGL_YUV_NARROW_RANGE_EXT, EGL_NONE };
        const std::vector<EGLAttrib> attributes = EglImageFactory::buildAttributes(import);
        QCOMPARE(std::vector<EGLAttrib>(attributes.end() - 5, attributes.end()), tail);
        // Four common pairs make 8, one plane without modifier adds three pairs or 6, and two
        // colour pairs with the terminator make 5.
        QCOMPARE(attributes.size(), size_t(8 + 6 + 5));
    }

    void drmFrameImport()
    {
        AVDRMFrameDescriptor descriptor {};
        descriptor.nb_objects = 1;
        descriptor.objects[0] = { 9, 4096, DRM_FORMAT_MOD_INVALID };
        descriptor.nb_layers = 1;
        descriptor.layers[0].format = DRM_FORMAT_NV12;
        descriptor.layers[0].nb_planes = 2;
        // Both planes name object 0 and so share one file descriptor. The chroma plane starts
        // after 1088 rows, the next multiple of 16 above 1080, so its offset has to be read from
        // the descriptor and cannot be worked out from the frame height.
        descriptor.layers[0].planes[0] = { 0, 0, 1920 };
        descriptor.layers[0].planes[1] = { 0, 1920 * 1088, 1920 };
        const EglImageFactory::ImportColor color { STREAM_COLOR_SPACE_BT601, false, AVCHROMA_LOC_TOPLEFT };
        EglImageFactory::Import import = EglImageFactory::describeDrmFrame(1920, 1080, descriptor, true, color);
        QCOMPARE(import.fourcc, uint32_t(DRM_FORMAT_NV12));
        QCOMPARE(import.planes.size(), size_t(2));
        QCOMPARE(import.planes[1].offset, uint32_t(1920 * 1088));
        // An invalid modifier is never passed, even with the modifiers extension.
        QVERIFY(!import.planes[0].modifier && !import.planes[1].modifier);
        QVERIFY(import.color.has_value());
        // The linear modifier has the value 0, so an optional is needed to tell it from having no
        // modifier. The fourth argument stands for the modifiers extension: when it is false, even
        // this valid modifier is left out.
        descriptor.objects[0].format_modifier = DRM_FORMAT_MOD_LINEAR;
        import = EglImageFactory::describeDrmFrame(1920, 1080, descriptor, true, color);
        QCOMPARE(import.planes[0].modifier, std::optional<uint64_t>(DRM_FORMAT_MOD_LINEAR));
        import = EglImageFactory::describeDrmFrame(1920, 1080, descriptor, false, color);
        QVERIFY(!import.planes[0].modifier);
    }

    void vaExportImports()
    {
        VADRMPRIMESurfaceDescriptor descriptor {};
        descriptor.num_objects = 1;
        descriptor.objects[0].fd = 5;
        descriptor.objects[0].drm_format_modifier = DRM_FORMAT_MOD_INVALID;
        descriptor.num_layers = 2;
        // One object holds both planes as separate layers, one channel for luma and two for
        // chroma. The object indices stay 0 from the initialisation above.
        descriptor.layers[0].drm_format = DRM_FORMAT_R8;
        descriptor.layers[0].num_planes = 1;
        descriptor.layers[0].pitch[0] = 1344;
        descriptor.layers[1].drm_format = DRM_FORMAT_GR88;
        descriptor.layers[1].num_planes = 1;
        descriptor.layers[1].offset[0] = 1344 * 736;
        descriptor.layers[1].pitch[0] = 1344;
        const EglImageFactory::ImportColor color { STREAM_COLOR_SPACE_BT709, false, AVCHROMA_LOC_LEFT };
        std::vector<EglImageFactory::Import> imports =
            EglImageFactory::describeVaExport(1281, 721, descriptor, true, color);
        QCOMPARE(imports.size(), size_t(2));
        QCOMPARE(QSize(imports[0].width, imports[0].height), QSize(1281, 721));
        // The chroma size is halved rounding down here: 1281 gives 640 and 721 gives 360.
        QCOMPARE(QSize(imports[1].width, imports[1].height), QSize(640, 360));
        QCOMPARE(imports[1].planes[0].offset, uint32_t(1344 * 736));
        // Separate layers never carry colour hints; VA's modifier is always passed with the extension.
        QVERIFY(!imports[0].color && !imports[1].color);
        QCOMPARE(imports[0].planes[0].modifier, std::optional<uint64_t>(DRM_FORMAT_MOD_INVALID));

        // The second layer keeps its values but must now be ignored, as num_layers limits what is
        // read. A single NV12 layer becomes one import and, unlike the separate layers, carries
        // the colour hints.
        descriptor.num_layers = 1;
        descriptor.layers[0].drm_format = DRM_FORMAT_NV12;
        imports = EglImageFactory::describeVaExport(1281, 721, descriptor, false, color);
        QCOMPARE(imports.size(), size_t(1));
        QVERIFY(imports[0].color.has_value());
        QVERIFY(!imports[0].planes[0].modifier);
        // A descriptor without layers gives an empty list, which callers have to expect.
        descriptor.num_layers = 0;
        QVERIFY(EglImageFactory::describeVaExport(1281, 721, descriptor, true, color).empty());
    }
};

// A core application is enough, since the window belongs to SDL and QImage needs no GUI
// application.
QTEST_GUILESS_MAIN(TestEglRenderer)
#include "tst_eglrenderer.moc"
