// The Wayland V-sync source against a real headless weston: a toplevel surface of the test's own
// (SDL's Wayland driver cannot run there) with an shm buffer, paced by the compositor's frame
// callbacks through the pacer's "PacerVsync" thread.

#include "displayservers.h"
#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/ffmpeg-renderers/pacer/waylandvsyncsource.h"
#include "videotestsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

namespace {

// Runs a Wayland vsync source inside a real pacer and checks its pace against what a headless
// weston reports. One window object connects to the server, maps a small surface and collects the
// output's refresh rate through listener callbacks, which run while a thread dispatches the
// display. The pacing test submits frames from a second thread while the test thread keeps
// dispatching, then compares rendered and dropped counts with the compositor frames counted on the
// same surface. Server, environment variable and window must be set up in that order, and the
// window goes away before the server stops. This constant bounds the waits for the connection and
// the first configure, and three times its value bounds the submission loop.
constexpr int k_DeadlineMs = 20000;

// A mapped toplevel window with one shm buffer, and the output's refresh rate.
class WaylandWindow
{
public:
    ~WaylandWindow() { destroy(); }

    bool create(const QString& socket, QString* error)
    {
        const QByteArray name = socket.toLocal8Bit();
        // The socket file appears before weston listens on it.
        QDeadlineTimer connectDeadline(k_DeadlineMs);
        // A failed connect returns null at once, so it is retried every 10 ms until the server
        // listens or the deadline passes.
        while ((m_Display = wl_display_connect(name.constData())) == nullptr && !connectDeadline.hasExpired()) {
            QThread::msleep(10);
        }
        if (m_Display == nullptr) {
            *error = QStringLiteral("cannot connect to ") + socket;
            return false;
        }
        m_Registry = wl_display_get_registry(m_Display);
        wl_registry_add_listener(m_Registry, &s_RegistryListener, this);
        // The first roundtrip delivers the registry's globals, and global() binds them from inside
        // the dispatch. Events of the newly bound objects can only follow those bind requests,
        // hence the second roundtrip.
        wl_display_roundtrip(m_Display);
        wl_display_roundtrip(m_Display); // the output's mode events
        if (m_Compositor == nullptr || m_Shm == nullptr || m_WmBase == nullptr || m_Output == nullptr) {
            *error = QStringLiteral("the compositor lacks wl_compositor, wl_shm, xdg_wm_base or wl_output");
            return false;
        }

        m_Surface = wl_compositor_create_surface(m_Compositor);
        m_XdgSurface = xdg_wm_base_get_xdg_surface(m_WmBase, m_Surface);
        xdg_surface_add_listener(m_XdgSurface, &s_XdgSurfaceListener, this);
        m_Toplevel = xdg_surface_get_toplevel(m_XdgSurface);
        xdg_toplevel_set_title(m_Toplevel, "PacerVsync test");
        // xdg-shell wants a first commit without a buffer: it asks the compositor for the initial
        // configure. Attaching a buffer before that configure has been acknowledged is a protocol
        // error, so the buffer is created and attached only after the loop below.
        wl_surface_commit(m_Surface);
        QDeadlineTimer deadline(k_DeadlineMs);
        while (!m_Configured && !deadline.hasExpired()) {
            // A negative result means the connection has failed and no configure can arrive, so
            // the loop ends early and the check below reports it.
            if (wl_display_dispatch(m_Display) < 0) {
                break;
            }
        }
        if (!m_Configured) {
            *error = QStringLiteral("the toplevel was never configured");
            return false;
        }

        if (!createBuffer(64, 64)) {
            *error = QStringLiteral("cannot create an shm buffer");
            return false;
        }
        // Attach and damage are pending state until the commit, which maps the window. The flush
        // then sends the requests now, because nothing dispatches the display again before
        // create() returns.
        wl_surface_attach(m_Surface, m_Buffer, 0, 0);
        wl_surface_damage(m_Surface, 0, 0, 64, 64);
        wl_surface_commit(m_Surface);
        wl_display_flush(m_Display);
        return true;
    }

    // Dispatches the default queue (frame callbacks included) for a while.
    void dispatchFor(int milliseconds)
    {
        QDeadlineTimer deadline(milliseconds);
        const int fd = wl_display_get_fd(m_Display);
        while (!deadline.hasExpired()) {
            // prepare_read refuses while the default queue still holds events, so these are
            // dispatched until it succeeds. From then on this thread is announced as a reader and
            // must end with either read_events or cancel_read; otherwise other threads reading the
            // same display would wait for it.
            while (wl_display_prepare_read(m_Display) != 0) {
                wl_display_dispatch_pending(m_Display);
            }
            // Requests made by the handlers, such as the next frame callback, must leave before
            // the poll, or the compositor would have nothing to answer.
            wl_display_flush(m_Display);
            pollfd pfd { fd, POLLIN, 0 };
            // The 10 ms timeout lets the loop look at its deadline on a quiet connection, so a
            // call can overrun the requested time by about that much.
            if (poll(&pfd, 1, 10) > 0) {
                wl_display_read_events(m_Display);
            } else {
                wl_display_cancel_read(m_Display);
            }
            // read_events only queues what it read; the listeners run here.
            wl_display_dispatch_pending(m_Display);
        }
    }

    // Objects go in reverse order of creation: xdg-shell requires the toplevel to be destroyed
    // before its xdg_surface, and that before the wl_surface. Each pointer is cleared, so the
    // destructor can call this again after cleanupTestCase() has done so. The pixels are unmapped
    // last, once the connection is closed.
    void destroy()
    {
        if (m_Buffer != nullptr) {
            wl_buffer_destroy(m_Buffer);
            m_Buffer = nullptr;
        }
        if (m_Toplevel != nullptr) {
            xdg_toplevel_destroy(m_Toplevel);
            m_Toplevel = nullptr;
        }
        if (m_XdgSurface != nullptr) {
            xdg_surface_destroy(m_XdgSurface);
            m_XdgSurface = nullptr;
        }
        if (m_Surface != nullptr) {
            wl_surface_destroy(m_Surface);
            m_Surface = nullptr;
        }
        if (m_Display != nullptr) {
            wl_display_disconnect(m_Display);
            m_Display = nullptr;
        }
        if (m_Pixels != nullptr) {
            munmap(m_Pixels, m_PixelBytes);
            m_Pixels = nullptr;
        }
    }

    // Counts the compositor's frames for this surface from now on, through frame callbacks of
    // its own beside the pacer's.
    void countFrames()
    {
        static const wl_callback_listener listener = { &WaylandWindow::frameCounted };
        // A frame request is part of the surface's pending state and takes effect with the commit,
        // which needs no new buffer. Call this once from outside: frameCounted() calls it again
        // after each callback, and a second outside call would start a second chain and count
        // every frame twice.
        wl_callback_add_listener(wl_surface_frame(m_Surface), &listener, this);
        wl_surface_commit(m_Surface);
    }
    int framesCounted() const { return m_FramesCounted; }

    wl_display* display() const { return m_Display; }
    wl_surface* surface() const { return m_Surface; }
    int refreshMilliHz() const { return m_RefreshMilliHz; }

private:
    // Fills a shared memory file with one colour and wraps it in a wl_buffer. For 64 x 64 the
    // stride is 64 * 4 = 256 bytes and the file 256 * 64 = 16384 bytes, or 4096 pixels. m_Pixels
    // stays mapped until destroy().
    bool createBuffer(int width, int height)
    {
        const int stride = width * 4;
        m_PixelBytes = size_t(stride) * size_t(height);
        const int fd = memfd_create("pacer-test-buffer", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, off_t(m_PixelBytes)) != 0) {
            return false;
        }
        m_Pixels = mmap(nullptr, m_PixelBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (m_Pixels == MAP_FAILED) {
            // MAP_FAILED is not null, so it is reset here to keep destroy() from unmapping it.
            m_Pixels = nullptr;
            close(fd);
            return false;
        }
        auto pixels = static_cast<uint32_t*>(m_Pixels);
        for (size_t i = 0; i < m_PixelBytes / 4; i++) {
            pixels[i] = 0xff205080;
        }
        wl_shm_pool* pool = wl_shm_create_pool(m_Shm, fd, int(m_PixelBytes));
        m_Buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
        // The buffer keeps the pool's memory alive on the compositor's side, and the mapping here
        // outlives its descriptor, so both pool and descriptor can go now.
        wl_shm_pool_destroy(pool);
        close(fd);
        return m_Buffer != nullptr;
    }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
    {
        auto self = static_cast<WaylandWindow*>(data);
        if (strcmp(interface, wl_compositor_interface.name) == 0) {
            self->m_Compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        } else if (strcmp(interface, wl_shm_interface.name) == 0) {
            self->m_Shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
            self->m_WmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
            xdg_wm_base_add_listener(self->m_WmBase, &s_WmBaseListener, self);
        } else if (strcmp(interface, wl_output_interface.name) == 0 && self->m_Output == nullptr) {
            // Takes the first output only. Binding above the advertised version is a protocol
            // error, hence the minimum; the cap at 2 also keeps away later events for which
            // s_OutputListener has no handler.
            self->m_Output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
            wl_output_add_listener(self->m_Output, &s_OutputListener, self);
        }
        Q_UNUSED(version);
    }
    // A wl_callback fires once, so the spent one is destroyed and a new one requested.
    static void frameCounted(void* data, wl_callback* callback, uint32_t)
    {
        auto self = static_cast<WaylandWindow*>(data);
        wl_callback_destroy(callback);
        self->m_FramesCounted++;
        self->countFrames();
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}
    // Answers the compositor's check that the client is alive; this happens only while the display
    // is being dispatched.
    static void ping(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }
    static void configure(void* data, xdg_surface* surface, uint32_t serial)
    {
        // The acknowledgement must carry this configure's serial and precede the commit that
        // attaches the buffer.
        xdg_surface_ack_configure(surface, serial);
        static_cast<WaylandWindow*>(data)->m_Configured = true;
    }
    static void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                               const char*, int32_t)
    {
    }
    static void outputMode(void* data, wl_output*, uint32_t flags, int32_t, int32_t, int32_t refresh)
    {
        // An output may announce several modes; only the one flagged as current counts. The
        // refresh is in millihertz, so 60000 means 60 Hz.
        if (flags & WL_OUTPUT_MODE_CURRENT) {
            static_cast<WaylandWindow*>(data)->m_RefreshMilliHz = refresh;
        }
    }
    static void outputDone(void*, wl_output*) {}
    static void outputScale(void*, wl_output*, int32_t) {}

    static constexpr wl_registry_listener s_RegistryListener = { &WaylandWindow::global, &WaylandWindow::globalRemove };
    static constexpr xdg_wm_base_listener s_WmBaseListener = { &WaylandWindow::ping };
    static constexpr xdg_surface_listener s_XdgSurfaceListener = { &WaylandWindow::configure };
    static constexpr wl_output_listener s_OutputListener = { &WaylandWindow::outputGeometry, &WaylandWindow::outputMode,
                                                             &WaylandWindow::outputDone, &WaylandWindow::outputScale };

    wl_display* m_Display = nullptr;
    wl_registry* m_Registry = nullptr;
    wl_compositor* m_Compositor = nullptr;
    wl_shm* m_Shm = nullptr;
    xdg_wm_base* m_WmBase = nullptr;
    wl_output* m_Output = nullptr;
    wl_surface* m_Surface = nullptr;
    xdg_surface* m_XdgSurface = nullptr;
    xdg_toplevel* m_Toplevel = nullptr;
    wl_buffer* m_Buffer = nullptr;
    void* m_Pixels = nullptr;
    size_t m_PixelBytes = 0;
    bool m_Configured = false;
    // Stays 0 until a current mode arrives, which the first check of pacesOnFrameCallbacks() would
    // reject, as 0 rounds to 0 fps.
    int m_RefreshMilliHz = 0;
    int m_FramesCounted = 0;
};

// Counts frames on the render thread.
class CountingRenderer : public IFFmpegRenderer
{
public:
    CountingRenderer()
        : IFFmpegRenderer(RendererType::Unknown)
    {
    }
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame*) override { m_Rendered++; }
    int rendered() const { return m_Rendered.load(); }

private:
    // Atomic because the render thread increments it while the test reads it from another thread.
    std::atomic<int> m_Rendered { 0 };
};

} // namespace

class TestWaylandVsyncSource : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the window before the server, and the server before
    // its configuration file, which QTemporaryFile then removes.
    QTemporaryFile m_Config;
    WestonServer m_Weston;
    WaylandWindow m_Window;

private slots:
    void initTestCase()
    {
        QString error;
        // The headless output's repaint timer fires a frame after the repaint, and weston then
        // waits for the repaint window before the following vblank: with the default 7 ms that
        // is a frame every 26 ms. A window of 16 ms makes it the 60 Hz the output reports.
        // kiosk-shell stops repainting a toplevel smaller than the output: desktop-shell.
        QVERIFY(m_Config.open());
        // In numbers, a frame takes one 16.7 ms period plus what is left of the next after the
        // window: 16.7 + 9.7 = 26.4 ms with 7, but 16.7 + 0.7 = 17.4 ms with 16.
        m_Config.write("[core]\nrepaint-window=16\n");
        // Without the flush the text could still sit in QFile's buffer when weston reads the file
        // by name.
        m_Config.flush();
        QVERIFY2(m_Weston.start(false, &error,
                                { QStringLiteral("--shell=desktop-shell.so"), QStringLiteral("--config=") + m_Config.fileName() }),
                 qPrintable(error));
        // wl_display_connect() looks up a relative socket name in this directory, so it has to be
        // set before create().
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_Weston.runtimeDir()));
        QVERIFY2(m_Window.create(m_Weston.socketName(), &error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        m_Window.destroy();
        m_Weston.stop();
    }

    // A 60 fps stream on the 60 Hz output: frames move at the compositor's frame callbacks and
    // hardly any is dropped.
    void pacesOnFrameCallbacks()
    {
        // Rounds to the nearest whole rate: 59940 gives (59940 + 500) / 1000 = 60, where plain
        // division would give 59.
        const int displayFps = (m_Window.refreshMilliHz() + 500) / 1000;
        QCOMPARE(displayFps, 60);

        constexpr int k_Frames = 180;
        // The renderer and the statistics are declared outside the block below so that they
        // outlive the pacer using them, and can be read once it has been destroyed.
        CountingRenderer renderer;
        VIDEO_STATS stats {};
        std::atomic<int> submitted { 0 };
        int vsyncsWhileSubmitting = 0;
        {
            Pacer pacer(&renderer, &stats);
            auto source = std::make_unique<WaylandVsyncSource>(&pacer);
            QVERIFY(source->initialize(m_Window.display(), m_Window.surface()));
            QVERIFY(pacer.initializeWithVsyncSource(std::move(source), displayFps, 60));
            // Both threads must be running before the first frame is submitted, so that their
            // start-up does not cost frames and distort the counts.
            QVERIFY(waitFor([] { return processHasThread("PacerVsync"); }));
            QVERIFY(waitFor([] { return processHasThread("PacerRender"); }));

            m_Window.countFrames();
            std::thread decoder([&]() {
                const auto start = std::chrono::steady_clock::now();
                for (int i = 0; i < k_Frames; i++) {
                    // Each frame is due at a time measured from the start, so a late wake-up does
                    // not shift the later ones. Frame 0 goes out at once, frame 179 after 179 *
                    // 16667 us, about 2.98 s.
                    std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * i);
                    AVFrame* frame = av_frame_alloc();
                    frame->pts = i;
                    frame->pkt_dts = SDL_GetTicks();
                    pacer.submitFrame(frame);
                    submitted++;
                }
            });
            // Frame callbacks arrive on the thread that dispatches the display, as under SDL.
            QDeadlineTimer deadline(k_DeadlineMs * 3);
            while (submitted.load() < k_Frames && !deadline.hasExpired()) {
                m_Window.dispatchFor(20);
            }
            // Taken before the extra dispatching, whose 200 ms would add about 12 compositor
            // frames during which nothing was submitted.
            vsyncsWhileSubmitting = m_Window.framesCounted();
            m_Window.dispatchFor(200); // the last frames
            // The thread uses the pacer and other locals by reference, so it must have ended
            // before the block does.
            decoder.join();
        }

        const int rendered = renderer.rendered();
        const int dropped = int(stats.pacerDroppedFrames);
        const int vsyncs = vsyncsWhileSubmitting;
        qInfo("%d frames submitted during %d compositor frames, %d rendered, %d dropped by the pacer", k_Frames,
              vsyncs, rendered, dropped);
        // The pacer is gone by now, so neither number can still change.
        QCOMPARE(int(stats.renderedFrames), rendered);
        // About the refresh rate (the headless output gets close to its 60 Hz, and a loaded
        // machine slows it down a little).
        QVERIFY2(vsyncs >= k_Frames * 3 / 4, qPrintable(QString::number(vsyncs)));
        // Without frame callbacks only the 100 ms fallback would move frames: about 10 a second.
        QVERIFY2(rendered >= std::min(vsyncs, k_Frames) * 3 / 4, qPrintable(QString::number(rendered)));
        // Only what the compositor could not show is dropped, give or take a few.
        const int surplus = std::max(k_Frames - vsyncs, 0);
        // With 172 compositor frames, for example, the surplus is 180 - 172 = 8 and the margin 180
        // / 20 = 9, so up to 17 drops pass. With 180 or more the surplus is 0 and 9 remain.
        QVERIFY2(dropped <= surplus + k_Frames / 20, qPrintable(QString::number(dropped)));
    }

    // SDL's window information of a window that is not on Wayland gives no source.
    void noSdlWaylandWindow()
    {
        CountingRenderer renderer;
        VIDEO_STATS stats {};
        Pacer pacer(&renderer, &stats);
        WaylandVsyncSource source(&pacer);
        // Uses the overload for an SDL window, here with a null one. The pacer is merely
        // constructed, so the refusal has to come from the source itself.
        QVERIFY(!source.initialize(static_cast<SDL_Window*>(nullptr), 60));
    }
};

// The guiless main creates a QCoreApplication, so Qt needs no display of its own.
QTEST_GUILESS_MAIN(TestWaylandVsyncSource)
#include "tst_waylandvsyncsource.moc"
