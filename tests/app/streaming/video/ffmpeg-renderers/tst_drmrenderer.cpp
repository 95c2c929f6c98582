// The DRM renderer's decisions as tables (plane formats, plane choice, primary planes, EGL
// export, dumb-buffer geometry, colour property names, HDR metadata), and its initialisation on
// a machine without DRM devices.

#include "streaming/video/ffmpeg-renderers/drmrenderer.h"
#include "videotestsupport.h"

#include <QtTest>

#include <drm_fourcc.h>

using PlaneFacts = DrmRenderer::PlaneFacts;
// The macro has to sit at global scope and ahead of the first addColumn or QFETCH of this type; it
// lets a whole plane list travel through one QTest data column.
Q_DECLARE_METATYPE(std::vector<PlaneFacts>)

namespace {

// Built from its four characters, so the test does not rely on drm_fourcc.h having a name for this
// format.
constexpr uint32_t k_NV30 = fourcc_code('N', 'V', '3', '0');

// Shorthand that keeps the plane tables readable. std::nullopt for the type or z-position stands
// for a plane that does not report that property, which is different from reporting zero.
PlaneFacts plane(uint32_t crtcs, std::vector<uint32_t> formats, std::optional<uint64_t> type,
                 std::optional<uint64_t> zpos = std::nullopt)
{
    return PlaneFacts { crtcs, std::move(formats), type, zpos };
}

} // namespace

// A slot ending in _data fills the table for the slot named without that ending, and QTest runs
// the latter once per row. The slots up to hdrMetadata call static functions of DrmRenderer with
// plain values and need no device; withoutDrmDevices constructs real renderers.
class TestDrmRenderer : public QObject
{
    Q_OBJECT

private slots:
    // A format matches when both its chroma layout and its bit depth agree with the stream. The
    // rows come as accepted formats next to near misses that differ in one of the two, so a check
    // that forgets one of them fails here.
    void formatMatches_data()
    {
        QTest::addColumn<uint32_t>("fourcc");
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<bool>("matches");
        QTest::newRow("nv12 h264") << uint32_t(DRM_FORMAT_NV12) << VIDEO_FORMAT_H264_8BIT_420 << true;
        QTest::newRow("yu12 h264") << uint32_t(DRM_FORMAT_YUV420) << VIDEO_FORMAT_H264_8BIT_420 << true;
        // The chroma layout is right but the depth is not: a 10-bit plane format does not count
        // for an 8-bit stream, even though it could hold the values.
        QTest::newRow("p010 h264") << uint32_t(DRM_FORMAT_P010) << VIDEO_FORMAT_H264_8BIT_420 << false;
        QTest::newRow("p010 main10") << uint32_t(DRM_FORMAT_P010) << VIDEO_FORMAT_HEVC_10BIT_420 << true;
        QTest::newRow("nv15 main10") << uint32_t(DRM_FORMAT_NV15) << VIDEO_FORMAT_HEVC_10BIT_420 << true;
        QTest::newRow("nv24 444") << uint32_t(DRM_FORMAT_NV24) << VIDEO_FORMAT_HEVC_8BIT_444 << true;
        QTest::newRow("nv12 444") << uint32_t(DRM_FORMAT_NV12) << VIDEO_FORMAT_HEVC_8BIT_444 << false;
        QTest::newRow("q410 444 10") << uint32_t(DRM_FORMAT_Q410) << VIDEO_FORMAT_AV1_10BIT_444 << true;
        QTest::newRow("nv30 444 10") << k_NV30 << VIDEO_FORMAT_AV1_10BIT_444 << true;
        // P010 has the right depth but carries 4:2:0 chroma, so depth alone must not be enough for
        // a 4:4:4 stream.
        QTest::newRow("p010 444 10") << uint32_t(DRM_FORMAT_P010) << VIDEO_FORMAT_AV1_10BIT_444 << false;
        // The packed 4:4:4 formats count whatever libavutil this is built on.
        QTest::newRow("y410 444 10") << uint32_t(DRM_FORMAT_Y410) << VIDEO_FORMAT_AV1_10BIT_444 << true;
        // Depth has to agree for the packed formats as well: Y410 is refused for 8-bit 4:4:4 here,
        // and XYUV8888 is refused for 10-bit 4:4:4 below.
        QTest::newRow("y410 444 8") << uint32_t(DRM_FORMAT_Y410) << VIDEO_FORMAT_HEVC_8BIT_444 << false;
        // Same depth, different chroma: a 4:4:4 format is not taken for a 4:2:0 stream.
        QTest::newRow("y410 main10") << uint32_t(DRM_FORMAT_Y410) << VIDEO_FORMAT_HEVC_10BIT_420 << false;
        QTest::newRow("xyuv 444") << uint32_t(DRM_FORMAT_XYUV8888) << VIDEO_FORMAT_HEVC_8BIT_444 << true;
        QTest::newRow("xyuv 444 10") << uint32_t(DRM_FORMAT_XYUV8888) << VIDEO_FORMAT_AV1_10BIT_444 << false;
        QTest::newRow("xyuv h264") << uint32_t(DRM_FORMAT_XYUV8888) << VIDEO_FORMAT_H264_8BIT_420 << false;
        QTest::newRow("rgb") << uint32_t(DRM_FORMAT_XRGB8888) << VIDEO_FORMAT_H264_8BIT_420 << false;
    }

    void formatMatches()
    {
        QFETCH(uint32_t, fourcc);
        QFETCH(int, videoFormat);
        QFETCH(bool, matches);
        QCOMPARE(DrmRenderer::drmFormatMatchesVideoFormat(fourcc, videoFormat), matches);
    }

    void softwareFourccs()
    {
        // The J variant differs from AV_PIX_FMT_YUV420P in its colour range, not in its memory
        // layout, so it shares that format's code.
        QCOMPARE(DrmRenderer::fourccForPixelFormat(AV_PIX_FMT_YUVJ420P), uint32_t(DRM_FORMAT_YUV420));
        QCOMPARE(DrmRenderer::fourccForPixelFormat(AV_PIX_FMT_YUV444P10LE), uint32_t(DRM_FORMAT_Q410));
        QCOMPARE(DrmRenderer::fourccForPixelFormat(AV_PIX_FMT_P010LE), uint32_t(DRM_FORMAT_P010));
        // Zero is the answer for a pixel format without a DRM counterpart, so callers have to
        // check for it before they build a framebuffer.
        QCOMPARE(DrmRenderer::fourccForPixelFormat(AV_PIX_FMT_RGB24), uint32_t(0));
    }

    // The chosen column is an index into the row's plane list, or -1 when no plane qualifies. The
    // test asks for the CRTC with index 0, so a plane is a candidate when bit 0 of its CRTC mask
    // is set.
    void planeChoice_data()
    {
        QTest::addColumn<std::vector<PlaneFacts>>("planes");
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<bool>("allowPrimary");
        QTest::addColumn<uint64_t>("minZpos");
        QTest::addColumn<int>("chosen");
        const uint64_t overlay = DRM_PLANE_TYPE_OVERLAY;
        const uint64_t primary = DRM_PLANE_TYPE_PRIMARY;
        const uint64_t cursor = DRM_PLANE_TYPE_CURSOR;
        const std::vector<uint32_t> nv12 { DRM_FORMAT_XRGB8888, DRM_FORMAT_NV12 };
        // The first plane has mask 0b10 and so serves just the CRTC with index 1. It is passed
        // over despite its matching type and format, and the second plane, index 1, is chosen.
        QTest::newRow("first overlay of the crtc")
            << std::vector<PlaneFacts> { plane(0b10, nv12, overlay), plane(0b01, nv12, overlay) }
            << VIDEO_FORMAT_H264_8BIT_420 << true << uint64_t(0) << 1;
        QTest::newRow("no matching format") << std::vector<PlaneFacts> { plane(1, { DRM_FORMAT_XRGB8888 }, overlay) }
                                            << VIDEO_FORMAT_H264_8BIT_420 << true << uint64_t(0) << -1;
        // The three planes share CRTC and formats, so the type alone decides. A plane whose type
        // is unknown is treated like a cursor plane and skipped, which leaves index 2.
        QTest::newRow("cursor and typeless skipped")
            << std::vector<PlaneFacts> { plane(1, nv12, cursor), plane(1, nv12, std::nullopt), plane(1, nv12, overlay) }
            << VIDEO_FORMAT_H264_8BIT_420 << true << uint64_t(0) << 2;
        QTest::newRow("primary allowed") << std::vector<PlaneFacts> { plane(1, nv12, primary) }
                                         << VIDEO_FORMAT_H264_8BIT_420 << true << uint64_t(0) << 0;
        // The same plane as in the row above with the permission withdrawn. There is no fallback
        // to a primary plane when nothing else is left, so the answer is -1.
        QTest::newRow("primary refused") << std::vector<PlaneFacts> { plane(1, nv12, primary) }
                                         << VIDEO_FORMAT_H264_8BIT_420 << false << uint64_t(0) << -1;
        // An active primary plane at z-position 2: z 1 is under it, z 2 may be used.
        QTest::newRow("zpos below the active plane")
            << std::vector<PlaneFacts> { plane(1, nv12, overlay, 1), plane(1, nv12, overlay, 2) }
            << VIDEO_FORMAT_H264_8BIT_420 << true << uint64_t(2) << 1;
        // P010 has the depth but not the chroma, so the search goes on to the NV30 plane at index
        // 1.
        QTest::newRow("444 10-bit needs a 444 10-bit format")
            << std::vector<PlaneFacts> { plane(1, { DRM_FORMAT_P010 }, overlay), plane(1, { k_NV30 }, overlay) }
            << VIDEO_FORMAT_HEVC_10BIT_444 << true << uint64_t(0) << 1;
        // The plane's first format is RGB; one matching entry anywhere in the list is enough to
        // choose it.
        QTest::newRow("444 10-bit on a plane that offers only Y410")
            << std::vector<PlaneFacts> { plane(1, { DRM_FORMAT_NV12, DRM_FORMAT_P010 }, overlay),
                                         plane(1, { DRM_FORMAT_XRGB8888, DRM_FORMAT_Y410 }, overlay) }
            << VIDEO_FORMAT_AV1_10BIT_444 << true << uint64_t(0) << 1;
    }

    void planeChoice()
    {
        QFETCH(std::vector<PlaneFacts>, planes);
        QFETCH(int, videoFormat);
        QFETCH(bool, allowPrimary);
        QFETCH(uint64_t, minZpos);
        QFETCH(int, chosen);
        std::set<uint32_t> formats;
        // The zero is the CRTC index. The last argument is filled with the formats of the chosen
        // plane that suit the stream.
        QCOMPARE(DrmRenderer::choosePlane(planes, 0, videoFormat, allowPrimary, minZpos, &formats), chosen);
        // The format set is empty exactly when no plane was chosen, so a caller can rely on at
        // least one usable format after a success.
        QCOMPARE(formats.empty(), chosen < 0);
        for (uint32_t format : formats) {
            // The set must be filtered, not copied: for a plane offering XRGB8888 and NV12, an
            // H.264 stream may get NV12 back but not XRGB8888.
            QVERIFY(DrmRenderer::drmFormatMatchesVideoFormat(format, videoFormat));
        }
    }

    // An override of "1" or "0" beats the driver's name. With no override, or with a text that is
    // neither, the driver decides: "yes" gives the same refusal for spacemit as an unset variable,
    // and vc4 stays allowed.
    void primaryPlanes()
    {
        using Env = std::optional<std::string>;
        QVERIFY(DrmRenderer::allowPrimaryPlanes(Env(), "i915"));
        QVERIFY(!DrmRenderer::allowPrimaryPlanes(Env(), "spacemit"));
        QVERIFY(DrmRenderer::allowPrimaryPlanes(Env("1"), "spacemit"));
        QVERIFY(!DrmRenderer::allowPrimaryPlanes(Env("0"), "i915"));
        QVERIFY(!DrmRenderer::allowPrimaryPlanes(Env("yes"), "spacemit"));
        QVERIFY(DrmRenderer::allowPrimaryPlanes(Env("yes"), "vc4"));
    }

    void eglExport_data()
    {
        // An empty array in the two override columns stands for an unset variable; eglExport turns
        // it into a null pointer before the call.
        QTest::addColumn<QByteArray>("forceDirect");
        QTest::addColumn<QByteArray>("forceEgl");
        QTest::addColumn<bool>("hasPlane");
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<QString>("line");
        QTest::newRow("direct wins over egl") << QByteArray("1") << QByteArray("1") << true << VIDEO_FORMAT_H264_8BIT_420
                                              << false << "Using direct rendering due to environment variable";
        // The overrides are compared as exact text, not parsed as numbers or booleans: "01" does
        // not force direct rendering and "true" does not force EGL, so the default for an 8-bit
        // stream applies.
        QTest::newRow("01 counts as unset") << QByteArray("01") << QByteArray("true") << true << VIDEO_FORMAT_H264_8BIT_420
                                            << true << "DRM backend supports exporting EGLImage";
        // The override also beats the HDR rule. Without it, the same stream on the same plane goes
        // direct, as the next row shows.
        QTest::newRow("forced egl") << QByteArray() << QByteArray("1") << true << VIDEO_FORMAT_HEVC_10BIT_420 << true
                                    << "Using EGL rendering due to environment variable";
        QTest::newRow("hdr on a plane") << QByteArray() << QByteArray() << true << VIDEO_FORMAT_HEVC_10BIT_420 << false
                                        << "Using direct rendering for HDR support";
        // HDR prefers direct rendering just when there is a plane to render to. Without one, a
        // 10-bit stream is exported like any other.
        QTest::newRow("hdr without plane") << QByteArray() << QByteArray() << false << VIDEO_FORMAT_HEVC_10BIT_420
                                           << true << "DRM backend supports exporting EGLImage";
    }

    void eglExport()
    {
        QFETCH(QByteArray, forceDirect);
        QFETCH(QByteArray, forceEgl);
        QFETCH(bool, hasPlane);
        QFETCH(int, videoFormat);
        QFETCH(bool, exports);
        QFETCH(QString, line);
        // The decision comes with the text that explains it. Comparing both catches a right answer
        // that was reached by the wrong rule.
        const auto [answer, message] =
            DrmRenderer::eglExportDecision(forceDirect.isEmpty() ? nullptr : forceDirect.constData(),
                                           forceEgl.isEmpty() ? nullptr : forceEgl.constData(), hasPlane, videoFormat);
        QCOMPARE(answer, exports);
        QCOMPARE(QString::fromLatin1(message), line);
    }

    void dumbBuffers()
    {
        // 1920x1080 NV12: 1080 luma rows and twice the 540 chroma rows, 8 bits per pixel, the
        // chroma plane right after the luma plane.
        const auto nv12 = DrmRenderer::dumbBufferSize(AV_PIX_FMT_NV12, 1920, 1080);
        // The size is optional, so it is checked before the lines below dereference it.
        QVERIFY(nv12);
        QCOMPARE(nv12->height, uint32_t(2160));
        QCOMPARE(nv12->bpp, uint32_t(8));
        std::vector<DrmRenderer::PlaneLayout> layout = DrmRenderer::softwarePlaneLayout(AV_PIX_FMT_NV12, 1080, 1920);
        QCOMPARE(layout.size(), size_t(2));
        QCOMPARE(layout[1].offset, uint32_t(1080 * 1920));
        // The interleaved chroma plane keeps the full pitch: it has half as many samples across,
        // but two bytes for each.
        QCOMPARE(layout[1].pitch, uint32_t(1920));
        QCOMPARE(layout[1].height, uint32_t(540));

        // Three planes of an odd size: chroma rounded up, pitch halved.
        layout = DrmRenderer::softwarePlaneLayout(AV_PIX_FMT_YUV420P, 721, 1344);
        QCOMPARE(layout.size(), size_t(3));
        // 721 rows halve to 360.5 and round up to 361; rounding down would lose the chroma of the
        // last luma row.
        QCOMPARE(layout[1].height, uint32_t(361));
        QCOMPARE(layout[1].pitch, uint32_t(672));
        // The third plane starts after the luma and the first chroma plane: 969024 + 242592 =
        // 1211616 bytes.
        QCOMPARE(layout[2].offset, uint32_t(721 * 1344 + 361 * 672));
        QCOMPARE(DrmRenderer::dumbBufferSize(AV_PIX_FMT_YUV420P, 1281, 721)->height, uint32_t(721 + 2 * 361));

        const auto p010 = DrmRenderer::dumbBufferSize(AV_PIX_FMT_P010LE, 1280, 720);
        // P010 keeps its 10 bits in 16-bit words, so a pixel needs twice the bits of NV12.
        QCOMPARE(p010->bpp, uint32_t(16));
        // A format without a dumb-buffer geometry gives no size at all, not a size of zero.
        QVERIFY(!DrmRenderer::dumbBufferSize(AV_PIX_FMT_RGB24, 64, 64));

        // A buffer made for 1280x720 cannot take a 1920x1080 frame, nor 10-bit pixels.
        const auto small = DrmRenderer::dumbBufferSize(AV_PIX_FMT_NV12, 1280, 720);
        // The first argument is the buffer at hand, the second what the new frame needs. A larger
        // buffer may be reused for a smaller frame.
        QVERIFY(DrmRenderer::dumbBufferFits(*nv12, *small));
        QVERIFY(!DrmRenderer::dumbBufferFits(*small, *nv12));
        // 640x360 is smaller in both directions, so the refusal can come from the 16 bits per
        // pixel alone.
        QVERIFY(!DrmRenderer::dumbBufferFits(*small, *DrmRenderer::dumbBufferSize(AV_PIX_FMT_P010LE, 640, 360)));
    }

    // These are the kernel's own names for the values of the plane properties COLOR_ENCODING and
    // COLOR_RANGE. They must agree letter for letter, or a lookup by name among a plane's values
    // finds nothing.
    void colourNames()
    {
        QCOMPARE(QString(DrmRenderer::colorEncodingName(STREAM_COLOR_SPACE_BT601)), "ITU-R BT.601 YCbCr");
        QCOMPARE(QString(DrmRenderer::colorEncodingName(STREAM_COLOR_SPACE_BT709)), "ITU-R BT.709 YCbCr");
        QCOMPARE(QString(DrmRenderer::colorEncodingName(STREAM_COLOR_SPACE_BT2020)), "ITU-R BT.2020 YCbCr");
        QCOMPARE(QString(DrmRenderer::colorRangeName(true)), "YCbCr full range");
        QCOMPARE(QString(DrmRenderer::colorRangeName(false)), "YCbCr limited range");
    }

    void hdrMetadata()
    {
        SS_HDR_METADATA host {};
        // The host's numbers reach the kernel structure without rescaling, so 34500 has to come
        // out as 34500. Nearly all inputs differ from one another, which makes a swapped index or
        // field visible.
        host.displayPrimaries[0] = { 34000, 16000 };
        host.displayPrimaries[1] = { 13250, 34500 };
        host.displayPrimaries[2] = { 7500, 3000 };
        host.whitePoint = { 15635, 16450 };
        host.maxDisplayLuminance = 1000;
        host.minDisplayLuminance = 50;
        host.maxContentLightLevel = 800;
        host.maxFrameAverageLightLevel = 400;
        // This value has no field of its own in the result. It differs from the frame average of
        // 400, so putting it into max_fall by mistake would be noticed.
        host.maxFullFrameLuminance = 600;
        const hdr_output_metadata metadata = DrmRenderer::hdrOutputMetadata(&host);
        // The fields take 4 + 26 = 30 bytes, and the alignment of the leading 32-bit type pads
        // them to 32. The size matters because the structure is handed over as a block of bytes.
        QCOMPARE(sizeof(metadata), size_t(32));
        QCOMPARE(int(metadata.metadata_type), 0);
        const hdr_metadata_infoframe& frame = metadata.hdmi_metadata_type1;
        QCOMPARE(int(frame.eotf), 2);
        QCOMPARE(int(frame.display_primaries[1].y), 34500);
        QCOMPARE(int(frame.white_point.x), 15635);
        QCOMPARE(int(frame.max_display_mastering_luminance), 1000);
        QCOMPARE(int(frame.min_display_mastering_luminance), 50);
        QCOMPARE(int(frame.max_cll), 800);
        QCOMPARE(int(frame.max_fall), 400);
        // Without metadata from the host the transfer function is still announced, while the light
        // level checked here stays zero.
        const hdr_output_metadata none = DrmRenderer::hdrOutputMetadata(nullptr);
        QCOMPARE(int(none.hdmi_metadata_type1.eotf), 2);
        QCOMPARE(int(none.hdmi_metadata_type1.max_cll), 0);
    }

    // No /dev/dri here: without a backend the renderer still serves as an EGL frame source; with
    // a DRM device type it fails outright.
    void withoutDrmDevices()
    {
        // Set before a renderer is initialised, so the result does not depend on the cards of the
        // machine that runs the test.
        qputenv("DRM_DEV", "/nonexistent/card0");
        SdlLogCapture log;
        DECODER_PARAMETERS params {};
        params.videoFormat = VIDEO_FORMAT_H264_8BIT_420;
        {
            DrmRenderer renderer(AV_HWDEVICE_TYPE_NONE, nullptr);
            QVERIFY(renderer.initialize(&params));
            QVERIFY(!renderer.isDirectRenderingSupported());
            QVERIFY(log.contains("Direct rendering via DRM is unavailable due to lack of DRM devices"));
            QVERIFY(renderer.isPixelFormatSupported(VIDEO_FORMAT_H264_8BIT_420, AV_PIX_FMT_NV12));
            QVERIFY(!renderer.isPixelFormatSupported(VIDEO_FORMAT_H264_8BIT_420, AV_PIX_FMT_P010LE));
            // The preference stays with DRM PRIME frames even though software NV12 is accepted as
            // well: preferred and supported formats are separate answers.
            QCOMPARE(renderer.getPreferredPixelFormat(VIDEO_FORMAT_H264_8BIT_420), AV_PIX_FMT_DRM_PRIME);
            QCOMPARE(renderer.getRendererAttributes(), 13);
            QCOMPARE(renderer.getDecoderColorspace(), STREAM_COLOR_SPACE_BT601);
            FramePtr frame = allocateFrame(AV_PIX_FMT_NV12, 64, 64);
            // Initialisation succeeded, but there is no plane to put a picture on, so a test frame
            // is refused.
            QVERIFY(!renderer.testRenderFrame(frame.get()));
        }
        {
            DrmRenderer renderer(AV_HWDEVICE_TYPE_DRM, nullptr);
            QVERIFY(!renderer.initialize(&params));
            QVERIFY(log.contains("Failed to open DRM device: "));
            // With the DRM device type the answers turn round: DRM PRIME frames are accepted and
            // software NV12 frames are not. They hold even though initialisation failed.
            QVERIFY(renderer.isPixelFormatSupported(VIDEO_FORMAT_H264_8BIT_420, AV_PIX_FMT_DRM_PRIME));
            QVERIFY(!renderer.isPixelFormatSupported(VIDEO_FORMAT_H264_8BIT_420, AV_PIX_FMT_NV12));
        }
        // Removed again so that the path does not reach code that runs later in this process.
        qunsetenv("DRM_DEV");
    }
};

// No GUI application is needed. The generated moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestDrmRenderer)
#include "tst_drmrenderer.moc"
