// The VA-API renderer: the vendor policies, the direct-rendering decision, the overlay format and
// placement as tables, and its initialisation on this machine (Xvfb, no VA driver), which must
// retry the fallback driver names without touching the environment and then refuse for good.

#include "streaming/video/ffmpeg-renderers/vaapirenderer.h"
#include "videotestsupport.h"

#include <QtTest>

// QTest columns and QFETCH carry values by meta-type, so these types must be declared to Qt, at
// global scope, before a table uses them.
Q_DECLARE_METATYPE(Overlay::OverlayType)
Q_DECLARE_METATYPE(VAAPIRenderer::VendorInput)
Q_DECLARE_METATYPE(VAAPIRenderer::DirectInput)

namespace {

// Builds the base case of the vendor table: X11, first pass, 8-bit H.264. Fields not set here keep
// the defaults of VendorInput, and a row that needs another value changes its own copy.
VAAPIRenderer::VendorInput vendor(const char* name, int pass = 0, int videoFormat = VIDEO_FORMAT_H264_8BIT_420)
{
    VAAPIRenderer::VendorInput input;
    input.vendor = name;
    input.pass = pass;
    input.videoFormat = videoFormat;
    input.x11 = true;
    return input;
}

// The braces zero the other fields, such as the colour masks, so chooseOverlayFormat can tell
// these formats apart only by fourcc, depth and byte order.
VAImageFormat imageFormat(uint32_t fourcc, uint32_t depth, uint32_t byteOrder)
{
    VAImageFormat format {};
    format.fourcc = fourcc;
    format.depth = depth;
    format.byte_order = byteOrder;
    return format;
}

} // namespace

class TestVaapiRenderer : public QObject
{
    Q_OBJECT

private:
    // One window serves the whole class; only refusesWithoutDriver hands it to a renderer, while
    // the tables call static functions that need no display.
    XvfbSdlWindow m_Display;

private slots:
    void initTestCase()
    {
        QString error;
        // A failure here makes Qt skip the test functions, and the message carries the reason
        // given by open().
        QVERIFY2(m_Display.open("VA-API renderer test", 640, 360, &error), qPrintable(error));
    }

    void cleanupTestCase() { m_Display.close(); }

    void vendorPolicies_data()
    {
        QTest::addColumn<VAAPIRenderer::VendorInput>("input");
        // An empty text stands for "accepted". In rows with a refusal, preferDirect, blacklisted
        // and explicitFormat are placeholders that vendorPolicies does not compare.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("final");
        QTest::addColumn<bool>("preferDirect");
        QTest::addColumn<bool>("rfiBug");
        QTest::addColumn<bool>("blacklisted");
        QTest::addColumn<bool>("explicitFormat");

        const QString gallium = "Deprioritizing VAAPI on Gallium driver. Set FORCE_VAAPI=1 to override.";
        QTest::newRow("intel iHD") << vendor("Intel iHD driver for Intel(R) Gen Graphics") << QString() << false
                                   << false << false << false << false;
        // The iHD driver is still accepted under Wayland; only the blacklist flag for direct
        // rendering changes against the row above.
        VAAPIRenderer::VendorInput wayland = vendor("Intel iHD driver");
        wayland.x11 = false;
        wayland.runningWayland = true;
        QTest::newRow("iHD under wayland: no direct") << wayland << QString() << false << false << false << true << false;
        QTest::newRow("i965 needs pixel format") << vendor("Intel i965 driver for Intel(R) Haswell") << QString()
                                                  << false << false << false << false << true;
        // The refusal is not final, and the same driver is accepted in pass 1 below. The latency
        // flag is expected even here, because vendorPolicies compares it for refused drivers too.
        QTest::newRow("gallium 8-bit pass 0") << vendor("Mesa Gallium driver 22.3 for AMD Radeon RX 6600") << gallium
                                               << false << true << true << false << false;
        QTest::newRow("gallium 8-bit pass 1") << vendor("Mesa Gallium driver 22.3 for AMD Radeon RX 6600", 1)
                                               << QString() << false << true << true << false << false;
        // With 10-bit video the same driver is accepted in pass 0 already, although the latency
        // flag stays set.
        QTest::newRow("gallium 10-bit pass 0")
            << vendor("Mesa Gallium driver 22.3 for AMD Radeon RX 6600", 0, VIDEO_FORMAT_HEVC_10BIT_420) << QString()
            << false << true << true << false << false;
        // The capitals check that the vendor match ignores case. Ignoring the bug clears the flag,
        // and with it the pass 0 refusal that 8-bit video would otherwise meet.
        VAAPIRenderer::VendorInput ignoring = vendor("Mesa GALLIUM driver for radeonsi");
        ignoring.ignoreRfiLatencyBug = true;
        QTest::newRow("gallium, bug ignored") << ignoring << QString() << false << true << false << false << false;
        // Forcing lifts the refusal but leaves the latency flag set, and unlike the other accepted
        // Gallium rows it does not ask for direct rendering.
        VAAPIRenderer::VendorInput forced = vendor("Mesa Gallium driver");
        forced.forceVaapi = true;
        QTest::newRow("gallium forced") << forced << QString() << false << false << true << false << false;
        // The 10-bit format would pass on the default VA version, as the row above for pass 0
        // shows, so this refusal comes from the major version 0 alone.
        VAAPIRenderer::VendorInput oldVa = vendor("Mesa Gallium driver", 0, VIDEO_FORMAT_HEVC_10BIT_420);
        oldVa.vaMajor = 0;
        QTest::newRow("gallium on VA 0.x") << oldVa << gallium << false << false << true << false << false;
        QTest::newRow("nvdec on x11 pass 0")
            << vendor("VA-API NVDEC driver [direct backend]") << "Deprioritizing VAAPI for NVIDIA driver on X11/XWayland. Set FORCE_VAAPI=1 to override."
            << false << false << false << false << false;
        QTest::newRow("nvdec on x11 pass 1") << vendor("VA-API NVDEC driver [direct backend]", 1) << QString() << false
                                              << false << false << false << false;
        // Pass 1 is used because pass 0 would already refuse this driver on X11 for another
        // reason. This refusal is final, unlike the pass 0 one.
        VAAPIRenderer::VendorInput vulkanFirst = vendor("VA-API NVDEC driver", 1);
        vulkanFirst.preferVulkan = true;
        QTest::newRow("nvdec while preferring vulkan")
            << vulkanFirst << "Preferring native VDPAU/CUDA over the VAAPI NVDEC wrapper" << true << false << false
            << false << false;
        // The previous row holds its own copy of the input, so the variable can be changed and
        // used again. With the Vulkan preference still set, the explicit request must win.
        vulkanFirst.explicitVaapi = true;
        QTest::newRow("nvdec asked for explicitly") << vulkanFirst << QString() << false << false << false << false << false;
        QTest::newRow("vdpau wrapper") << vendor("Splitted-Desktop Systems VDPAU backend for VA-API - 0.7.4", 1)
                                       << "Avoiding VDPAU wrapper for VAAPI decoding" << true << false << false
                                       << false << false;
    }

    void vendorPolicies()
    {
        QFETCH(VAAPIRenderer::VendorInput, input);
        QFETCH(QString, refusal);
        QFETCH(bool, final);
        QFETCH(bool, preferDirect);
        QFETCH(bool, rfiBug);
        QFETCH(bool, blacklisted);
        QFETCH(bool, explicitFormat);
        const VAAPIRenderer::VendorDecision decision = VAAPIRenderer::judgeVendor(input);
        // The optional text is flattened to a QString, so that "no refusal" compares equal to the
        // empty column.
        QCOMPARE(decision.refusal ? QString::fromStdString(*decision.refusal) : QString(), refusal);
        QCOMPARE(decision.final, final);
        // The rendering choices matter only for a driver that is accepted, so they are not
        // compared after a refusal.
        if (!decision.refusal) {
            QCOMPARE(decision.preferDirectRendering, preferDirect);
            QCOMPARE(decision.blacklistedForDirectRendering, blacklisted);
            QCOMPARE(decision.requiresExplicitPixelFormat, explicitFormat);
        }
        // This stays outside the condition: the Gallium rows refused in pass 0 must still report
        // the latency bug.
        QCOMPARE(decision.hasRfiLatencyBug, rfiBug);
    }

    void directRendering_data()
    {
        QTest::addColumn<VAAPIRenderer::DirectInput>("input");
        QTest::addColumn<int>("answer"); // -1: the driver's entry points decide
        QTest::addColumn<QString>("line");
        // This base case passes every check and leaves the answer to the driver. The rows start
        // from a copy and change as little as possible, so the expected line names the check that
        // decided.
        VAAPIRenderer::DirectInput x11;
        x11.x11 = true;
        x11.videoFormat = VIDEO_FORMAT_H264_8BIT_420;
        x11.hasOverlayFormat = true;
        QTest::newRow("x11 8-bit with overlays") << x11 << -1 << QString();
        VAAPIRenderer::DirectInput input = x11;
        // Both flags are set to fix their order: a direct presentation that failed in this session
        // outranks the user's wish to force it.
        input.sessionDisabledDirect = true;
        input.forceDirect = true;
        QTest::newRow("after a failure, even forced")
            << input << 0 << "Using indirect rendering after a direct VAAPI presentation failure";
        // Starting again from the base case drops the flags of the previous row. X11 is off here
        // to show that forcing is looked at before the window system, which alone would give 0, as
        // in the "wayland" row.
        input = x11;
        input.x11 = false;
        input.forceDirect = true;
        QTest::newRow("forced direct") << input << 1 << "Using direct rendering due to environment variable";
        input = x11;
        input.forceIndirect = true;
        QTest::newRow("forced indirect") << input << 0 << "Using indirect rendering due to environment variable";
        input = x11;
        input.x11 = false;
        QTest::newRow("wayland") << input << 0 << "Using indirect rendering due to WM or blacklist";
        input = x11;
        input.blacklisted = true;
        QTest::newRow("blacklisted") << input << 0 << "Using indirect rendering due to WM or blacklist";
        input = x11;
        input.videoFormat = VIDEO_FORMAT_HEVC_10BIT_420;
        QTest::newRow("10-bit") << input << 0 << "Using indirect rendering for 10-bit video";
        input = x11;
        input.videoFormat = VIDEO_FORMAT_H264_8BIT_444;
        QTest::newRow("4:4:4") << input << 0 << "Using indirect rendering for YUV 4:4:4 video";
        input = x11;
        input.hasOverlayFormat = false;
        QTest::newRow("no overlays") << input << 0 << "Using indirect rendering due to lack of overlay support";
    }

    void directRendering()
    {
        QFETCH(VAAPIRenderer::DirectInput, input);
        QFETCH(int, answer);
        QFETCH(QString, line);
        const auto decision = VAAPIRenderer::directRenderingDecision(input);
        // An answer of -1 expects no decision at all. The line column is then left empty and is
        // not compared.
        QCOMPARE(decision.has_value(), answer >= 0);
        if (decision) {
            // The first member is the yes or no, so it becomes 1 or 0 to match the column.
            QCOMPARE(int(decision->first), answer);
            QCOMPARE(QString::fromLatin1(decision->second), line);
        }
    }

    void overlayFormats()
    {
        using Formats = std::vector<VAImageFormat>;
        QVERIFY(!VAAPIRenderer::chooseOverlayFormat(Formats {}));
        // Only 32-bit deep ARGB-family formats count, in the driver's order.
        QVERIFY(!VAAPIRenderer::chooseOverlayFormat(
            Formats { imageFormat(VA_FOURCC_ARGB, 24, VA_LSB_FIRST), imageFormat(VA_FOURCC_NV12, 32, VA_LSB_FIRST) }));
        // NV12 is passed over, and BGRA wins over ARGB because it comes first in the list, not
        // because of any preference between the two.
        auto chosen = VAAPIRenderer::chooseOverlayFormat(
            Formats { imageFormat(VA_FOURCC_NV12, 12, VA_LSB_FIRST), imageFormat(VA_FOURCC_BGRA, 32, VA_LSB_FIRST),
                      imageFormat(VA_FOURCC_ARGB, 32, VA_LSB_FIRST) });
        QVERIFY(chosen);
        QCOMPARE(chosen->first.fourcc, uint32_t(VA_FOURCC_BGRA));
        // The VA name gives the bytes in memory and the SDL name the packed 32-bit value from its
        // highest byte. With the lowest byte first, the bytes B, G, R, A read as the value ARGB,
        // so the name is reversed.
        QCOMPARE(chosen->second, Uint32(SDL_PIXELFORMAT_ARGB8888));
        // The other three orders follow the same reversal; a wrong pair would swap colour channels
        // or alpha on screen.
        const std::pair<uint32_t, Uint32> lsb[] = { { VA_FOURCC_ARGB, SDL_PIXELFORMAT_BGRA8888 },
                                                    { VA_FOURCC_ABGR, SDL_PIXELFORMAT_RGBA8888 },
                                                    { VA_FOURCC_RGBA, SDL_PIXELFORMAT_ABGR8888 } };
        for (const auto& [fourcc, sdl] : lsb) {
            chosen = VAAPIRenderer::chooseOverlayFormat(Formats { imageFormat(fourcc, 32, VA_LSB_FIRST) });
            QVERIFY(chosen);
            QCOMPARE(chosen->second, sdl);
        }
        // With the highest byte first, memory order and value order agree, so ARGB keeps its name.
        // The same fourcc gave BGRA8888 in the loop above.
        chosen = VAAPIRenderer::chooseOverlayFormat(Formats { imageFormat(VA_FOURCC_ARGB, 32, VA_MSB_FIRST) });
        QVERIFY(chosen);
        QCOMPARE(chosen->second, Uint32(SDL_PIXELFORMAT_ARGB8888));
    }

    void overlayPlacement_data()
    {
        QTest::addColumn<Overlay::OverlayType>("type");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("debug") << Overlay::OverlayDebug << 640 << QRect(0, 0, 100, 40);
        // The left edge is the window width less the overlay width: 640 - 100 = 540.
        QTest::newRow("usage flush right") << Overlay::OverlayUsage << 640 << QRect(540, 0, 100, 40);
        // Here 60 - 100 = -40 is clamped to 0. A negative x would be read as an offset from the
        // right edge, as in the microphone and camera rows.
        QTest::newRow("usage in a narrow window") << Overlay::OverlayUsage << 60 << QRect(0, 0, 100, 40);
        // Negative coordinates count back from the far edge, so -40 puts a 40 pixel high overlay
        // on the bottom edge. That is why overlayPlacement needs no window height.
        QTest::newRow("status from the bottom") << Overlay::OverlayStatusUpdate << 640 << QRect(0, -40, 100, 40);
        QTest::newRow("mic from the corner") << Overlay::OverlayMicMute << 640 << QRect(-100, -40, 100, 40);
        QTest::newRow("camera from the corner") << Overlay::OverlayCamera << 640 << QRect(-100, -40, 100, 40);
    }

    void overlayPlacement()
    {
        QFETCH(Overlay::OverlayType, type);
        QFETCH(int, windowWidth);
        QFETCH(QRect, rect);
        const SDL_Rect placed = VAAPIRenderer::overlayPlacement(type, 100, 40, windowWidth);
        QCOMPARE(QRect(placed.x, placed.y, placed.w, placed.h), rect);
    }

    // The overlay slots between the writer (hide, show, replace) and a presentation that has
    // the overlay attached: whatever the writer did while the overlay was out wins.
    void overlaySlotsDuringPresentation_data()
    {
        QTest::addColumn<QString>("meanwhile"); // writer steps while lent: t = take (hide), s = store
        QTest::addColumn<bool>("givenBack");
        QTest::addColumn<int>("slotSubpicture"); // what the slot holds afterwards (0: empty)
        // With no writer step the lent overlay 7 returns to its slot.
        QTest::newRow("nothing happens") << "" << true << 7;
        QTest::newRow("hidden") << "t" << false << 0;
        // The store puts 8 into the slot, and giving back 7 must not overwrite it.
        QTest::newRow("replaced") << "ts" << false << 8;
        // The last step is another take, which removes 8, so the slot ends empty. It looks just as
        // it does when nothing happened, yet giveBack must refuse: an empty slot alone does not
        // show that the writer stayed away.
        QTest::newRow("hidden and shown again") << "tst" << false << 0;
    }

    void overlaySlotsDuringPresentation()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, givenBack);
        QFETCH(int, slotSubpicture);
        using Slots = VAAPIRenderer::OverlaySlots;
        // The image id is the subpicture id plus 100, so 7 goes with 107 and 8 with 108. The later
        // checks can then see that both halves of an entry moved together.
        auto entry = [](VASubpictureID subpicture) {
            Slots::Entry e;
            e.image.image_id = subpicture + 100;
            e.subpicture = subpicture;
            e.rect = SDL_Rect { -100, -40, 100, 40 };
            return e;
        };
        const int type = Overlay::OverlayDebug;

        Slots overlaySlots;
        QVERIFY(overlaySlots.find(type) == nullptr);
        overlaySlots.store(type, entry(7));
        QVERIFY(overlaySlots.find(type) != nullptr);

        // Lending moves the entry out, so find() reports an empty slot until it is given back or
        // the writer stores another.
        const Slots::Lent lent = overlaySlots.lend(type);
        QCOMPARE(lent.entry.subpicture, VASubpictureID(7));
        QVERIFY(overlaySlots.find(type) == nullptr);
        // While lent, the writer never gets the lent overlay to destroy.
        for (QChar step : meanwhile) {
            if (step == 't') {
                // The first take after lending meets an empty slot, and the second one in "tst"
                // gets 8. Getting 7 would let the writer destroy an overlay that a presentation is
                // still using.
                QVERIFY(overlaySlots.take(type).subpicture != VASubpictureID(7));
            } else {
                overlaySlots.store(type, entry(8));
            }
        }
        // False means that the lent entry did not go back into the slot, because the writer had
        // touched it meanwhile.
        QCOMPARE(overlaySlots.giveBack(type, lent), givenBack);
        const Slots::Entry* now = overlaySlots.find(type);
        QCOMPARE(now != nullptr ? int(now->subpicture) : 0, slotSubpicture);
        if (now != nullptr) {
            QCOMPARE(int(now->image.image_id), slotSubpicture + 100);
            QCOMPARE(now->rect.x, -100);
        }
        // Taking the slot after a presentation gives the writer what is there to destroy.
        const Slots::Entry taken = overlaySlots.take(type);
        // An empty slot gives an entry with VA_INVALID_ID, which is not zero, so it is turned into
        // the 0 that the column uses for "empty".
        QCOMPARE(taken.subpicture != VA_INVALID_ID ? int(taken.subpicture) : 0, slotSubpicture);
        QVERIFY(overlaySlots.find(type) == nullptr);
        // The image id must be valid or invalid together with the subpicture, or a caller would
        // destroy only half of an overlay.
        QCOMPARE(taken.image.image_id != VA_INVALID_ID, slotSubpicture != 0);
        // Other slots are untouched.
        QVERIFY(overlaySlots.find(Overlay::OverlayCamera) == nullptr);
    }

    void fallbackNames()
    {
        using Names = std::vector<std::string>;
        // The names are copied into std::string so that the comparison is by text; comparing char
        // pointers would compare addresses.
        auto names = [](bool x11, int pass) {
            Names result;
            for (const char* name : VAAPIRenderer::fallbackDriverNames(x11, pass)) {
                result.push_back(name);
            }
            return result;
        };
        // Only X11 in pass 0 leaves out "nvidia". This agrees with the vendor table, where the
        // NVDEC driver is refused on X11 in pass 0 and accepted in pass 1.
        QCOMPARE(names(true, 0), (Names { "iHD", "i965", "radeonsi" }));
        QCOMPARE(names(true, 1), (Names { "iHD", "i965", "radeonsi", "nvidia" }));
        QCOMPARE(names(false, 0), (Names { "iHD", "i965", "radeonsi", "nvidia" }));
    }

    void refusesWithoutDriver_data()
    {
        QTest::addColumn<QByteArray>("driverName");
        QTest::addColumn<QString>("line");
        QTest::newRow("fallback names tried") << QByteArray() << "Trying fallback VAAPI driver names";
        QTest::newRow("driver named by the user")
            << QByteArray("nosuchdriver") << "Skipping VAAPI fallback driver names due to LIBVA_DRIVER_NAME";
    }

    void refusesWithoutDriver()
    {
        QFETCH(QByteArray, driverName);
        QFETCH(QString, line);
        // An empty name means that the variable is unset, not set to an empty text. A value
        // inherited from the shell would otherwise send the first row down the path of the second.
        if (driverName.isEmpty()) {
            qunsetenv("LIBVA_DRIVER_NAME");
        } else {
            qputenv("LIBVA_DRIVER_NAME", driverName);
        }
        // The capture lives outside the inner block, so the renderer is already destroyed when the
        // log and the environment are checked, and messages from its destructor are captured too.
        SdlLogCapture log;
        {
            // Pass 1 is the later pass, in which the fallback list holds all four names.
            VAAPIRenderer renderer(1);
            DECODER_PARAMETERS params {};
            params.window = m_Display.window();
            params.videoFormat = VIDEO_FORMAT_H264_8BIT_420;
            params.width = 1280;
            params.height = 720;
            QVERIFY(!renderer.initialize(&params));
            QCOMPARE(renderer.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::NoSoftwareSupport);
        }
        QVERIFY(log.contains(line.toStdString()));
        QVERIFY(log.contains("Failed to initialize VAAPI: "));
        // The retry names drivers on the display, never through the environment.
        QCOMPARE(qgetenv("LIBVA_DRIVER_NAME"), driverName);
        // A failed check returns before this point, but the next row does not depend on it: each
        // one sets or clears the variable itself.
        qunsetenv("LIBVA_DRIVER_NAME");
    }
};

// The guiless main creates a QCoreApplication without Qt's GUI part; the window comes from
// XvfbSdlWindow instead. The moc include below is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_GUILESS_MAIN(TestVaapiRenderer)
#include "tst_vaapirenderer.moc"
