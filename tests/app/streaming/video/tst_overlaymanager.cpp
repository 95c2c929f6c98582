// The overlay manager with the real overlay font and SDL_ttf: texts, state, canvases, and the
// hand-over of surfaces to a render thread (also run under ThreadSanitizer).

#include "streaming/video/overlaymanager.h"
#include "videotestsupport.h"

#include <QFile>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace Overlay;

// Qt Test stores data columns as QVariants, so addColumn and QFETCH need these two types
// registered. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(OverlayType)
Q_DECLARE_METATYPE(SDL_Color)

namespace {

// Stands in for a renderer and tallies notifications per overlay type, which lets a test tell a
// render request that yielded no surface from no request.
class CountingRenderer : public IOverlayRenderer
{
public:
    void notifyOverlayUpdated(OverlayType type) override { m_Count[type]++; }
    int count(OverlayType type) const { return m_Count[type].load(); }

private:
    // Atomic because in the threaded test two writer threads drive the manager while the counts
    // are kept.
    std::atomic<int> m_Count[OverlayMax] {};
};

QByteArray overlayFont()
{
    // A resource that cannot be opened gives an empty array, which initTestCase turns into a
    // failure.
    QFile file(QStringLiteral(":/data/ModeSeven.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// SDL allocates surfaces itself, so they must go back through SDL_FreeSurface instead of delete.
struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What SDL_ttf renders for the text at that size with the overlay font.
SurfacePtr renderReference(const QByteArray& font, int size, const char* text, bool utf8)
{
    // SDL_RWFromConstMem reads the caller's bytes without copying them, so the array must outlive
    // the font. The argument 1 lets SDL_ttf close the stream along with the font.
    TTF_Font* ttf = TTF_OpenFontRW(SDL_RWFromConstMem(font.constData(), int(font.size())), 1, size);
    SDL_Color white { 255, 255, 255, 255 };
    // The tests compare just the width and height of the result, so white serves for any overlay
    // colour. Lines wrap at 1024 pixels.
    SDL_Surface* surface = utf8 ? TTF_RenderUTF8_Blended_Wrapped(ttf, text, white, 1024)
                                : TTF_RenderText_Blended_Wrapped(ttf, text, white, 1024);
    // The rendered surface owns its pixels, so the font can be closed before it is returned.
    TTF_CloseFont(ttf);
    return SurfacePtr(surface);
}

// Gives the font's distance between text lines, which is the height the tests expect for a blank
// usage line.
int lineSkip(const QByteArray& font, int size)
{
    TTF_Font* ttf = TTF_OpenFontRW(SDL_RWFromConstMem(font.constData(), int(font.size())), 1, size);
    const int skip = TTF_FontLineSkip(ttf);
    TTF_CloseFont(ttf);
    return skip;
}

Uint32 pixelAt(SDL_Surface* surface, int x, int y)
{
    // The pitch counts bytes and may include row padding, hence the division by 4. With a pitch of
    // 256, pixel (5, 2) is element 2 * 64 + 5 = 133. This holds for surfaces of 32 bits per pixel.
    return static_cast<const Uint32*>(surface->pixels)[size_t(y) * (surface->pitch / 4) + size_t(x)];
}

// Opaque extent of a band of rows in an ARGB8888 surface: min and max column with alpha above
// 0, and the highest alpha.
struct Extent
{
    // A band without visible pixels keeps these start values, so maxX == -1 is how the tests
    // recognise an empty band.
    int minX = INT_MAX;
    int maxX = -1;
    int maxAlpha = 0;
};

// Scans rows y0 up to but not including y1, so neighbouring bands can share a boundary. Nothing is
// clipped: both bounds must lie within the surface height.
Extent bandExtent(SDL_Surface* surface, int y0, int y1)
{
    Extent extent;
    for (int y = y0; y < y1; y++) {
        for (int x = 0; x < surface->w; x++) {
            // ARGB8888 keeps alpha in the top byte: 0x9F112233 >> 24 is 0x9F, or 159.
            const int alpha = int(pixelAt(surface, x, y) >> 24);
            if (alpha > 0) {
                extent.minX = std::min(extent.minX, x);
                extent.maxX = std::max(extent.maxX, x);
                extent.maxAlpha = std::max(extent.maxAlpha, alpha);
            }
        }
    }
    return extent;
}

} // namespace

class TestOverlayManager : public QObject
{
    Q_OBJECT

private:
    // Loaded once by initTestCase, then shared by the managers and the reference renders, which
    // read it in place.
    QByteArray m_Font;

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so they can rely on a
    // loaded font and an initialised SDL_ttf.
    void initTestCase()
    {
        m_Font = overlayFont();
        QVERIFY2(!m_Font.isEmpty(), "the overlay font is compiled in as :/data/ModeSeven.ttf");
        QCOMPARE(TTF_Init(), 0);
    }

    void cleanupTestCase() { TTF_Quit(); }

    void defaults_data()
    {
        QTest::addColumn<OverlayType>("type");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<SDL_Color>("color");
        QTest::newRow("debug") << OverlayDebug << 20 << SDL_Color { 208, 208, 0, 255 };
        QTest::newRow("usage") << OverlayUsage << 20 << SDL_Color { 224, 224, 224, 255 };
        QTest::newRow("status") << OverlayStatusUpdate << 36 << SDL_Color { 255, 170, 0, 255 };
        QTest::newRow("mic mute") << OverlayMicMute << 22 << SDL_Color { 255, 68, 68, 255 };
        QTest::newRow("camera") << OverlayCamera << 22 << SDL_Color { 255, 102, 102, 255 };
    }

    void defaults()
    {
        QFETCH(OverlayType, type);
        QFETCH(int, fontSize);
        QFETCH(SDL_Color, color);
        OverlayManager manager(m_Font);
        QVERIFY(!manager.isOverlayEnabled(type));
        QCOMPARE(manager.getOverlayText(type), std::string());
        QCOMPARE(manager.getOverlayFontSize(type), fontSize);
        // SDL_Color is a plain C struct without operator==, so the channels are compared one by
        // one.
        const SDL_Color actual = manager.getOverlayColor(type);
        QCOMPARE(actual.r, color.r);
        QCOMPARE(actual.g, color.g);
        QCOMPARE(actual.b, color.b);
        QCOMPARE(actual.a, color.a);
        // Nothing has been enabled or rendered yet, so there is no surface to collect.
        QVERIFY(manager.getUpdatedOverlaySurface(type) == nullptr);
        QCOMPARE(OverlayManager::getOverlayMaxTextLength(), 512);
    }

    // One of the 512 units of the limit is not available for text: 511 characters survive whole,
    // while 512 and 600 are both cut to 511.
    void truncation_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("short") << 10 << 10;
        QTest::newRow("511") << 511 << 511;
        QTest::newRow("exactly 512") << 512 << 511;
        QTest::newRow("600") << 600 << 511;
    }

    void truncation()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        OverlayManager manager(m_Font);
        const std::string text(size_t(length), 'x');
        // The overlay is disabled and has no renderer here, yet its text is still stored and
        // truncated.
        manager.updateOverlayText(OverlayDebug, text.c_str());
        QCOMPARE(manager.getOverlayText(OverlayDebug), text.substr(0, size_t(kept)));
    }

    void hidingClearsText()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);

        manager.setOverlayState(OverlayStatusUpdate, true);
        manager.updateOverlayText(OverlayStatusUpdate, "Reconnecting");
        // Collecting hands the surface over and empties the slot, so the null check after hiding
        // shows that hiding rendered nothing new.
        SurfacePtr shown(manager.getUpdatedOverlaySurface(OverlayStatusUpdate));
        QVERIFY(shown != nullptr);

        manager.setOverlayState(OverlayStatusUpdate, false);
        QCOMPARE(manager.getOverlayText(OverlayStatusUpdate), std::string());
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayStatusUpdate) == nullptr);

        // Shown again: nothing until new text arrives.
        manager.setOverlayState(OverlayStatusUpdate, true);
        // Enabling with an empty text notifies the renderer, as the final count shows, but leaves
        // no surface.
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayStatusUpdate) == nullptr);
        manager.updateOverlayText(OverlayStatusUpdate, "Connected");
        SurfacePtr again(manager.getUpdatedOverlaySurface(OverlayStatusUpdate));
        QVERIFY(again != nullptr);

        // enable, text, disable, enable, text: every render told the renderer.
        QCOMPARE(renderer.count(OverlayStatusUpdate), 5);
    }

    void sameStateOrColorRendersNothing()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);

        manager.setOverlayState(OverlayDebug, true);
        // The overlay is already enabled, so the repeated call must not raise the count above 1.
        manager.setOverlayState(OverlayDebug, true);
        QCOMPARE(renderer.count(OverlayDebug), 1);

        const SDL_Color color = manager.getOverlayColor(OverlayDebug);
        manager.setOverlayColor(OverlayDebug, color);
        QCOMPARE(renderer.count(OverlayDebug), 1);

        // Differs from the current colour in alpha alone, 254 instead of 255, which shows that
        // alpha takes part in the comparison. The cast is needed because the subtraction yields an
        // int, which braces would refuse to narrow.
        manager.setOverlayColor(OverlayDebug, SDL_Color { color.r, color.g, color.b, Uint8(color.a - 1) });
        QCOMPARE(renderer.count(OverlayDebug), 2);

        // A hidden overlay keeps a new colour without rendering.
        manager.setOverlayColor(OverlayUsage, SDL_Color { 1, 2, 3, 4 });
        QCOMPARE(renderer.count(OverlayUsage), 0);
        QCOMPARE(manager.getOverlayColor(OverlayUsage).b, Uint8(3));
    }

    // Changes without a renderer are stored; a renderer registered later sees only later changes.
    void rendererComesLater()
    {
        OverlayManager manager(m_Font);
        manager.setOverlayState(OverlayDebug, true);
        manager.updateOverlayText(OverlayDebug, "stored");
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayDebug) == nullptr);
        QCOMPARE(manager.getOverlayText(OverlayDebug), std::string("stored"));

        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        // Registering a renderer does not by itself render what was stored earlier.
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayDebug) == nullptr);
        // Asks for a render of the stored text without changing it, giving the single notification
        // counted below.
        manager.setOverlayTextUpdated(OverlayDebug);
        SurfacePtr surface(manager.getUpdatedOverlaySurface(OverlayDebug));
        QVERIFY(surface != nullptr);

        // Passing null unregisters the renderer: the next text is no longer announced, and the
        // count stays at 1.
        manager.setOverlayRenderer(nullptr);
        manager.updateOverlayText(OverlayDebug, "after");
        QCOMPARE(renderer.count(OverlayDebug), 1);
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayDebug) == nullptr);
    }

    // An uncollected surface is replaced (and freed) by the next render.
    void newestSurfaceWins()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        manager.setOverlayState(OverlayDebug, true);
        manager.updateOverlayText(OverlayDebug, "a");
        manager.updateOverlayText(OverlayDebug, "a much longer text");
        SurfacePtr surface(manager.getUpdatedOverlaySurface(OverlayDebug));
        // The width tells the two texts apart. Size 20 is the debug overlay's default.
        SurfacePtr reference = renderReference(m_Font, 20, "a much longer text", false);
        QCOMPARE(surface->w, reference->w);
        // A surface is handed out once; a second request without a new render gets null.
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayDebug) == nullptr);
    }

    // The extras are what an overlay type adds to the bare text size. Mic mute, for example, gets
    // 16 more columns and 64 more rows, while debug and status match the text exactly.
    void canvasSizes_data()
    {
        QTest::addColumn<OverlayType>("type");
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("debug: plain") << OverlayDebug << 0 << 0;
        QTest::newRow("status: plain") << OverlayStatusUpdate << 0 << 0;
        QTest::newRow("mic mute: 64 below") << OverlayMicMute << 16 << 64;
        QTest::newRow("camera: 104 below") << OverlayCamera << 16 << 104;
    }

    void canvasSizes()
    {
        QFETCH(OverlayType, type);
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        const char* text = "Camera on (1280x720)";
        manager.setOverlayState(type, true);
        manager.updateOverlayText(type, text);

        SurfacePtr surface(manager.getUpdatedOverlaySurface(type));
        QVERIFY(surface != nullptr);
        // Uses the manager's own font size for the type, so any difference in size comes from the
        // padding.
        SurfacePtr reference = renderReference(m_Font, manager.getOverlayFontSize(type), text, false);
        QCOMPARE(surface->w, reference->w + extraWidth);
        QCOMPARE(surface->h, reference->h + extraHeight);
        if (extraHeight > 0) {
            // The padding is transparent; the text sits in the top-left corner.
            QCOMPARE(surface->format->format, Uint32(SDL_PIXELFORMAT_ARGB8888));
            // Covers the 64 or 104 added rows, which start right under the text. The format check
            // comes first because bandExtent assumes 32-bit ARGB pixels.
            QCOMPARE(bandExtent(surface.get(), reference->h, surface->h).maxX, -1);
            // No visible pixel may reach the 16 added columns on the right.
            QVERIFY(bandExtent(surface.get(), 0, reference->h).maxX < reference->w);
        }
    }

    // Each colour channel becomes two thirds, rounded down: 170 * 2 / 3 gives 113 and 224 gives
    // 149. Alpha drops by 96 and stops at 0, so 255 becomes 159, 97 becomes 1 and 50 becomes 0.
    void dimColors_data()
    {
        QTest::addColumn<SDL_Color>("color");
        QTest::addColumn<SDL_Color>("dim");
        QTest::newRow("status orange") << SDL_Color { 255, 170, 0, 255 } << SDL_Color { 170, 113, 0, 159 };
        QTest::newRow("usage grey") << SDL_Color { 224, 224, 224, 255 } << SDL_Color { 149, 149, 149, 159 };
        QTest::newRow("alpha 96") << SDL_Color { 3, 2, 1, 96 } << SDL_Color { 2, 1, 0, 0 };
        QTest::newRow("alpha below 96") << SDL_Color { 90, 90, 90, 50 } << SDL_Color { 60, 60, 60, 0 };
        QTest::newRow("alpha 97") << SDL_Color { 0, 0, 0, 97 } << SDL_Color { 0, 0, 0, 1 };
    }

    void dimColors()
    {
        QFETCH(SDL_Color, color);
        QFETCH(SDL_Color, dim);
        const SDL_Color actual = OverlayManager::dimColor(color);
        QCOMPARE(actual.r, dim.r);
        QCOMPARE(actual.g, dim.g);
        QCOMPARE(actual.b, dim.b);
        QCOMPARE(actual.a, dim.a);
    }

    // A normal line, an empty line and a dim line: three fragments, right-aligned on a canvas
    // 48 pixels wider than the widest, starting 16 pixels down.
    void usageLines()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        // Full alpha gives the normal line a peak of 255 and the dim line one near 159, which the
        // checks at the end tell apart.
        manager.setOverlayColor(OverlayUsage, SDL_Color { 255, 170, 0, 255 });
        manager.setOverlayState(OverlayUsage, true);
        manager.updateOverlayText(OverlayUsage, "Plan: Gold\n\n[dim]Remaining today: 2h 15m");

        SurfacePtr surface(manager.getUpdatedOverlaySurface(OverlayUsage));
        QVERIFY(surface != nullptr);
        SurfacePtr first = renderReference(m_Font, 20, "Plan: Gold", true);
        // The reference leaves out the [dim] marker, because the manager consumes it as a prefix
        // and does not draw it.
        SurfacePtr third = renderReference(m_Font, 20, "Remaining today: 2h 15m", true);
        const int skip = lineSkip(m_Font, 20);
        const int widest = std::max(first->w, third->w);
        QCOMPARE(surface->w, widest + 48);
        // The blank line adds one line skip, and 16 is the top margin. If both texts and the skip
        // were 20 high, the canvas would be 76 high, with bands starting at rows 16, 36 and 56.
        QCOMPARE(surface->h, first->h + skip + third->h + 16);

        QCOMPARE(bandExtent(surface.get(), 0, 16).maxX, -1);
        const Extent normal = bandExtent(surface.get(), 16, 16 + first->h);
        const Extent blank = bandExtent(surface.get(), 16 + first->h, 16 + first->h + skip);
        const Extent dim = bandExtent(surface.get(), 16 + first->h + skip, surface->h);
        QCOMPARE(blank.maxX, -1);
        // Right-aligned at the widest fragment's width; the last 48 columns stay empty.
        QVERIFY(normal.minX >= widest - first->w);
        QVERIFY(normal.maxX < widest);
        QVERIFY(dim.maxX < widest);
        // Also proves that the band holds text: on an empty band, minX = INT_MAX and maxX = -1
        // would pass the column checks above.
        QCOMPARE(normal.maxAlpha, 255);
        // Alpha 255 - 96, give or take SDL_ttf's and the blitter's rounding.
        QVERIFY2(dim.maxAlpha >= 156 && dim.maxAlpha <= 159, qPrintable(QString::number(dim.maxAlpha)));
    }

    void emptyUsageTextIsOneBlankLine()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        manager.setOverlayState(OverlayUsage, true);
        // No text was ever set. Unlike the status and mic mute overlays, usage still yields a
        // surface for an empty text.
        SurfacePtr surface(manager.getUpdatedOverlaySurface(OverlayUsage));
        QVERIFY(surface != nullptr);
        // The blank fragment is 1 pixel wide, so the usual 48 extra columns make 49.
        QCOMPARE(surface->w, 1 + 48);
        QCOMPARE(surface->h, lineSkip(m_Font, 20) + 16);
    }

    void missingFont()
    {
        // Created before the manager so that messages logged from its construction onwards are
        // captured.
        SdlLogCapture log;
        // The braces matter: with parentheses, this line would declare a function instead of
        // creating a manager with an empty font.
        OverlayManager manager { QByteArray() };
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        manager.setOverlayState(OverlayDebug, true);
        manager.updateOverlayText(OverlayDebug, "text");
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayDebug) == nullptr);
        // Two messages match the two calls above that ask for a render, enabling and setting the
        // text.
        QCOMPARE(log.count("SDL overlay font failed to load"), 2);
        // With no usable font the renderer is not notified at all, in contrast to a text that
        // fails to render.
        QCOMPARE(renderer.count(OverlayDebug), 0);
    }

    // A text SDL_ttf cannot render leaves no surface, and the renderer still hears of it.
    void unrenderableText()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        // The text is still empty, and that is what SDL_ttf cannot render here.
        manager.setOverlayState(OverlayMicMute, true);
        QVERIFY(manager.getUpdatedOverlaySurface(OverlayMicMute) == nullptr);
        QCOMPARE(renderer.count(OverlayMicMute), 1);
    }

    // The default constructor reads the font through the data-file look-up.
    void fontFromDataFiles()
    {
        OverlayManager manager;
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        manager.setOverlayState(OverlayDebug, true);
        manager.updateOverlayText(OverlayDebug, "FPS: 60");
        SurfacePtr surface(manager.getUpdatedOverlaySurface(OverlayDebug));
        QVERIFY(surface != nullptr);
    }

    // Two writers on the same overlays and a render thread collecting surfaces: texts are never
    // mixed, and every surface is freed once (ThreadSanitizer and the allocator check that).
    void surfaceHandOverBetweenThreads()
    {
        OverlayManager manager(m_Font);
        CountingRenderer renderer;
        manager.setOverlayRenderer(&renderer);
        // Both overlays are enabled before the threads start, so renders can happen from the first
        // update on.
        manager.setOverlayState(OverlayDebug, true);
        manager.setOverlayState(OverlayUsage, true);

        constexpr int k_Rounds = 150;
        std::atomic<bool> writing { true };
        std::atomic<int> collected { 0 };
        std::atomic<int> mixedTexts { 0 };

        // Each writer fills its texts with a single letter, so a string holding two different
        // characters betrays a mix of both writers. At 300 characters the debug text stays under
        // the limit and is not truncated.
        auto writer = [&](char fill, SDL_Color color) {
            const std::string text(300, fill);
            const std::string usage = std::string("Plan\n[dim]") + std::string(40, fill);
            for (int i = 0; i < k_Rounds; i++) {
                manager.updateOverlayText(OverlayDebug, text.c_str());
                manager.updateOverlayText(OverlayUsage, usage.c_str());
                // The writers use different colours, so their calls can overwrite each other's
                // colour and cause further renders between the text updates.
                manager.setOverlayColor(OverlayDebug, color);
                // True in rounds 49, 99 and 149, so each writer hides and shows the usage overlay
                // three times. That clears its text while the other threads are using it.
                if (i % 50 == 49) {
                    manager.setOverlayState(OverlayUsage, false);
                    manager.setOverlayState(OverlayUsage, true);
                }
            }
        };
        std::thread renderThread([&]() {
            while (writing.load()) {
                for (OverlayType type : { OverlayDebug, OverlayUsage }) {
                    // A non-null surface now belongs to this thread, which must free it.
                    if (SDL_Surface* surface = manager.getUpdatedOverlaySurface(type)) {
                        collected++;
                        SDL_FreeSurface(surface);
                    }
                }
                const std::string text = manager.getOverlayText(OverlayDebug);
                // An empty text is legitimate here, since the loop may run before the first
                // update. Otherwise each character must equal the first one.
                if (!text.empty() && text.find_first_not_of(text[0]) != std::string::npos) {
                    mixedTexts++;
                }
                std::this_thread::yield();
            }
        });
        std::thread a(writer, 'A', SDL_Color { 255, 0, 0, 255 });
        std::thread b(writer, 'B', SDL_Color { 0, 255, 0, 255 });
        a.join();
        b.join();
        // Cleared after both writers have joined, so the render thread may keep collecting during
        // the whole write phase. It must be joined in turn before the locals it captured by
        // reference go away.
        writing = false;
        renderThread.join();

        QCOMPARE(mixedTexts.load(), 0);
        // Keeps the test from passing when no surface changed hands.
        QVERIFY(collected.load() > 0);
        // Two writers with 150 debug text updates each give at least 300 notifications. Enabling
        // and colour changes may add more, so this is a lower bound.
        QVERIFY(renderer.count(OverlayDebug) >= 2 * k_Rounds);
        const std::string last = manager.getOverlayText(OverlayDebug);
        // The debug overlay is never hidden here, so the text of whichever writer came last must
        // remain complete.
        QVERIFY(last == std::string(300, 'A') || last == std::string(300, 'B'));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestOverlayManager)
#include "tst_overlaymanager.moc"
