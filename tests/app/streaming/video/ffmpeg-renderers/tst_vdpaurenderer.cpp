// The VDPAU renderer: its pass, window-system and placement decisions as tables, and its
// initialisation on this machine (Xvfb, no VDPAU driver), which must refuse cleanly.

#include "streaming/video/ffmpeg-renderers/vdpaurenderer.h"
#include "videotestsupport.h"

#include <QtTest>

#include <SDL_syswm.h>

// Lets overlayRects_data use the type as a table column; the other column types are known to Qt
// already.
Q_DECLARE_METATYPE(Overlay::OverlayType)

class TestVdpauRenderer : public QObject
{
    Q_OBJECT

private:
    XvfbSdlWindow m_Display;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Display.open("VDPAU renderer test", 640, 360, &error), qPrintable(error));
    }

    void cleanupTestCase() { m_Display.close(); }

    void passRefusals_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<bool>("preferVulkan");
        // Kept apart from the message because a refusal may have an empty text, as in the silent
        // row below.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        QTest::newRow("pass 0 h264") << 0 << VIDEO_FORMAT_H264_8BIT_420 << false << false << QString();
        QTest::newRow("pass 0 main10: silent") << 0 << VIDEO_FORMAT_HEVC_10BIT_420 << false << true << QString();
        QTest::newRow("pass 0 prefer vulkan")
            << 0 << VIDEO_FORMAT_HEVC_8BIT_420 << true << true
            << "Deprioritizing Vulkan-incompatible VDPAU renderer due to PREFER_VULKAN=1";
        // What pass 0 refuses, pass 1 accepts: this row and the next repeat the 10-bit format and
        // the Vulkan preference, and neither is refused any more.
        QTest::newRow("pass 1 main10") << 1 << VIDEO_FORMAT_HEVC_10BIT_420 << false << false << QString();
        QTest::newRow("pass 1 prefer vulkan") << 1 << VIDEO_FORMAT_H264_8BIT_420 << true << false << QString();
    }

    void passRefusals()
    {
        QFETCH(int, pass);
        QFETCH(int, videoFormat);
        QFETCH(bool, preferVulkan);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        const std::optional<std::string> refusal = VDPAURenderer::passRefusal(pass, videoFormat, preferVulkan);
        QCOMPARE(refusal.has_value(), refused);
        if (refusal) {
            QCOMPARE(QString::fromStdString(*refusal), message);
        }
    }

    void windowSystems_data()
    {
        QTest::addColumn<int>("subsystem");
        QTest::addColumn<bool>("xwaylandAllowed");
        QTest::addColumn<bool>("runningWayland");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("x11") << int(SDL_SYSWM_X11) << false << false << QString();
        // XWayland shows itself as the X11 subsystem in a Wayland session, so both inputs are
        // needed to tell it from plain X11.
        QTest::newRow("xwayland") << int(SDL_SYSWM_X11) << false << true
                                  << "VDPAU is disabled on XWayland. Set VDPAU_XWAYLAND=1 to try your luck.";
        QTest::newRow("xwayland allowed") << int(SDL_SYSWM_X11) << true << true << QString();
        // The XWayland permission is set on purpose: it must not open the way for a native Wayland
        // window.
        QTest::newRow("wayland") << int(SDL_SYSWM_WAYLAND) << true << true << "VDPAU is not supported on Wayland";
        // The number is put in from the SDL constant, so the expected text follows the header's
        // value.
        QTest::newRow("kmsdrm") << int(SDL_SYSWM_KMSDRM) << false << false
                                << QStringLiteral("VDPAU is not supported on the current subsystem: %1").arg(int(SDL_SYSWM_KMSDRM));
    }

    void windowSystems()
    {
        QFETCH(int, subsystem);
        QFETCH(bool, xwaylandAllowed);
        QFETCH(bool, runningWayland);
        QFETCH(QString, refusal);
        const std::optional<std::string> result =
            VDPAURenderer::windowSystemRefusal(subsystem, xwaylandAllowed, runningWayland);
        QCOMPARE(result ? QString::fromStdString(*result) : QString(), refusal);
    }

    // Corners against a 640x360 display; an overlay larger than the display is cut at the
    // display's edge instead of wrapping round to a rectangle VDPAU refuses every frame.
    void overlayRects_data()
    {
        QTest::addColumn<Overlay::OverlayType>("type");
        QTest::addColumn<QSize>("size");
        // QRect serves only as a holder of four numbers here. QRect(540, 0, 640, 40) means corners
        // (540, 0) and (640, 40), not a width of 640.
        QTest::addColumn<QRect>("source");      // x0, y0, x1, y1 stored as left, top, width, height
        QTest::addColumn<QRect>("destination"); // the same
        // The small size fits the display, the wide one is 60 pixels too wide, and the huge one is
        // also 40 pixels too high.
        const QSize small(100, 40);
        const QSize wide(700, 40);
        const QSize huge(700, 400);
        QTest::newRow("debug") << Overlay::OverlayDebug << small << QRect(0, 0, 100, 40) << QRect(0, 0, 100, 40);
        // Right-aligned, so x0 is 640 - 100 = 540 and x1 is the display edge, 640.
        QTest::newRow("usage") << Overlay::OverlayUsage << small << QRect(0, 0, 100, 40) << QRect(540, 0, 640, 40);
        QTest::newRow("status") << Overlay::OverlayStatusUpdate << small << QRect(0, 0, 100, 40)
                                << QRect(0, 320, 100, 360);
        // Both axes count from the far corner: 640 - 100 = 540 and 360 - 40 = 320.
        QTest::newRow("mic") << Overlay::OverlayMicMute << small << QRect(0, 0, 100, 40)
                             << QRect(540, 320, 640, 360);
        QTest::newRow("camera") << Overlay::OverlayCamera << small << QRect(0, 0, 100, 40)
                                << QRect(540, 320, 640, 360);
        // A left-aligned overlay loses its right end: columns 0 to 640 are shown and the last 60
        // are cut.
        QTest::newRow("wide debug") << Overlay::OverlayDebug << wide << QRect(0, 0, 640, 40) << QRect(0, 0, 640, 40);
        // A right-aligned overlay loses its left end. 640 - 700 is -60, which would be 4294967236
        // in an unsigned 32-bit field, so the source starts at column 60 and the destination at 0.
        QTest::newRow("wide usage") << Overlay::OverlayUsage << wide << QRect(60, 0, 700, 40)
                                    << QRect(0, 0, 640, 40);
        // Left and bottom alignment together: the right 60 columns and the top 40 rows are cut,
        // which leaves the source rows 40 to 400 for the 360 rows of the display.
        QTest::newRow("huge status") << Overlay::OverlayStatusUpdate << huge << QRect(0, 40, 640, 400)
                                     << QRect(0, 0, 640, 360);
        QTest::newRow("huge camera") << Overlay::OverlayCamera << huge << QRect(60, 40, 700, 400)
                                     << QRect(0, 0, 640, 360);
    }

    void overlayRects()
    {
        QFETCH(Overlay::OverlayType, type);
        QFETCH(QSize, size);
        QFETCH(QRect, source);
        QFETCH(QRect, destination);
        const auto rects = VDPAURenderer::overlayRect(type, uint32_t(size.width()), uint32_t(size.height()), 640, 360);
        // The result is optional and is read below without another check, so an absent rectangle
        // has to end the test here.
        QVERIFY(rects.has_value());
        auto corners = [](const VdpRect& r) { return QRect(int(r.x0), int(r.y0), int(r.x1), int(r.y1)); };
        QCOMPARE(corners(rects->source), source);
        QCOMPARE(corners(rects->destination), destination);
        // Both within their surfaces, and of one size: nothing VDPAU could refuse.
        QVERIFY(rects->destination.x1 <= 640 && rects->destination.y1 <= 360);
        QVERIFY(rects->source.x1 <= uint32_t(size.width()) && rects->source.y1 <= uint32_t(size.height()));
        // Equal extents also mean that the overlay is cut and not scaled: for "wide usage", 700 -
        // 60 equals 640 - 0.
        QCOMPARE(rects->source.x1 - rects->source.x0, rects->destination.x1 - rects->destination.x0);
        QCOMPARE(rects->source.y1 - rects->source.y0, rects->destination.y1 - rects->destination.y0);
    }

    void outputFormats()
    {
        // The function returns a bare pointer with no length, so the test reads just the first two
        // entries. It fixes their order as well as their values.
        const VdpRGBAFormat* eight = VDPAURenderer::outputFormatCandidates(VIDEO_FORMAT_H264_8BIT_420);
        QCOMPARE(eight[0], VdpRGBAFormat(VDP_RGBA_FORMAT_B8G8R8A8));
        QCOMPARE(eight[1], VdpRGBAFormat(VDP_RGBA_FORMAT_R8G8B8A8));
        // 10-bit video gets formats with 10 bits per colour and 2 for alpha; the order, blue first
        // and then red first, is the same as for 8-bit.
        const VdpRGBAFormat* ten = VDPAURenderer::outputFormatCandidates(VIDEO_FORMAT_HEVC_10BIT_420);
        QCOMPARE(ten[0], VdpRGBAFormat(VDP_RGBA_FORMAT_B10G10R10A2));
        QCOMPARE(ten[1], VdpRGBAFormat(VDP_RGBA_FORMAT_R10G10B10A2));
    }

    // No VDPAU driver here: the device context cannot be made, and that is final for the
    // decoder; a pass-0 refusal is not.
    void refusesWithoutDriver_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("line");
        QTest::newRow("no driver") << 1 << VIDEO_FORMAT_H264_8BIT_420 << true << "Failed to create VDPAU context: ";
        // Pass 0 refuses 10-bit video without a message, so the empty line here means that nothing
        // may be logged.
        QTest::newRow("pass 0 10-bit") << 0 << VIDEO_FORMAT_HEVC_10BIT_420 << false << QString();
    }

    void refusesWithoutDriver()
    {
        QFETCH(int, pass);
        QFETCH(int, videoFormat);
        QFETCH(bool, final);
        QFETCH(QString, line);
        // A driver name inherited from the environment could change which library VDPAU tries to
        // load.
        qunsetenv("VDPAU_DRIVER");
        SdlLogCapture log;
        VDPAURenderer renderer(pass);
        DECODER_PARAMETERS params {};
        params.window = m_Display.window();
        params.videoFormat = videoFormat;
        params.width = 1280;
        params.height = 720;
        QVERIFY(!renderer.initialize(&params));
        // Comparing the equality with the column checks both directions: the missing driver must
        // give this reason, and the pass 0 refusal must give a different one, so that a later pass
        // can still be tried.
        QCOMPARE(renderer.getInitFailureReason() == IFFmpegRenderer::InitFailureReason::NoSoftwareSupport, final);
        if (!line.isEmpty()) {
            QVERIFY(log.contains(line.toStdString()));
        } else {
            // The capture began before the renderer was made, so its constructor has to be silent
            // too.
            QCOMPARE(log.lines().size(), size_t(0));
        }
        // These are asked after initialize() has failed, so the answers must not depend on a
        // device. They are the same in both rows, whatever the pass or the video format.
        QCOMPARE(renderer.getDecoderCapabilities(), CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1);
        QCOMPARE(renderer.getDecoderColorspace(), STREAM_COLOR_SPACE_BT601);
    }
};

QTEST_GUILESS_MAIN(TestVdpauRenderer)
#include "tst_vdpaurenderer.moc"
