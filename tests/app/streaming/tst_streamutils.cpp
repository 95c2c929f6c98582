// Stream display utilities: the geometry tables, the display queries on a real Xvfb, and the DRM
// device look-up over a directory of its own.

#include "displayservers.h"
#include "streaming/streamutils.h"
#include "videotestsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// Makes SDL's plain struct known to Qt's meta-type system, so that addColumn<SDL_Rect>() and
// QFETCH can carry it through the data tables. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(SDL_Rect)

namespace {

// The kernel keeps a symbolic link for each open descriptor, so its target tells which file a
// returned descriptor really refers to.
QString fdPath(int fd)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
}

// An answer to compare hasFastAes() with, taken from the kernel's x86 feature list. False when the
// file does not open or has no line starting with "flags".
bool cpuHasAes()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
        if (line.startsWith("flags")) {
            // The first "flags" line decides for the whole machine. Splitting at spaces matches
            // whole words, so "vaes" alone does not count as "aes".
            return line.split(' ').contains("aes");
        }
    }
    return false;
}

} // namespace

// Qt Test runs initTestCase() first, then the other slots in order of declaration, then
// cleanupTestCase(); a slot ending in _data supplies the rows for the slot it is named after. The
// X server, the SDL video subsystem and the device directory are set up once and shared by the
// tests.
class TestStreamUtils : public QObject
{
    Q_OBJECT

private:
    // A member, so that it is destroyed only after cleanupTestCase() has shut SDL's video down.
    XvfbServer m_Xvfb;
    QTemporaryDir m_Devices;

    // Creates an empty file. A failed QVERIFY returns from this helper only, but it still fails
    // initTestCase(), and Qt Test then skips the test functions.
    void touch(const QString& name)
    {
        QFile file(m_Devices.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Xvfb.start(&error), qPrintable(error));
        // Both variables have to be set before SDL_InitSubSystem(), which reads them when it picks
        // and connects its video driver.
        qputenv("DISPLAY", m_Xvfb.display().toLocal8Bit());
        qputenv("SDL_VIDEODRIVER", "x11");
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, SDL_GetError());

        // renderD128 and card1 open; card0 is a dangling link that does not.
        QVERIFY(m_Devices.isValid());
        // Ordinary files do for device nodes here, since the tests only look at which path was
        // opened and how.
        touch(QStringLiteral("renderD128"));
        touch(QStringLiteral("card1"));
        // Neither a render node nor a card: an entry that the look-up must pass over.
        touch(QStringLiteral("version"));
        QVERIFY(QFile::link(m_Devices.filePath(QStringLiteral("missing")), m_Devices.filePath(QStringLiteral("card0"))));
    }

    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void aspectFit_data()
    {
        QTest::addColumn<SDL_Rect>("source");
        QTest::addColumn<SDL_Rect>("destination");
        QTest::addColumn<SDL_Rect>("fitted");
        // At full width the picture would be 1920 * 480 / 640 = 1440 high, more than 1080. So the
        // height limits: the width is 1080 * 640 / 480 = 1440, and x is (1920 - 1440) / 2 = 240.
        QTest::newRow("4:3 into 1920x1080: pillarbox") << SDL_Rect { 0, 0, 640, 480 } << SDL_Rect { 0, 0, 1920, 1080 }
                                                       << SDL_Rect { 240, 0, 1440, 1080 };
        // Here the width limits: 1280 * 1080 / 1920 = 720 high, and y is (1024 - 720) / 2 = 152.
        QTest::newRow("16:9 into 1280x1024: letterbox") << SDL_Rect { 0, 0, 1920, 1080 } << SDL_Rect { 0, 0, 1280, 1024 }
                                                        << SDL_Rect { 0, 152, 1280, 720 };
        QTest::newRow("same aspect") << SDL_Rect { 0, 0, 1280, 720 } << SDL_Rect { 0, 0, 1920, 1080 }
                                     << SDL_Rect { 0, 0, 1920, 1080 };
        // The centring offset adds to the destination's own origin: x is 10 + (300 - 100) / 2 =
        // 110, and y stays 20.
        QTest::newRow("offset destination") << SDL_Rect { 0, 0, 100, 100 } << SDL_Rect { 10, 20, 300, 100 }
                                            << SDL_Rect { 110, 20, 100, 100 };
        // ceil() of the exact height, and the odd remainder rounded down into the offset.
        QTest::newRow("rounding") << SDL_Rect { 0, 0, 1920, 1080 } << SDL_Rect { 0, 0, 1001, 1001 }
                                  << SDL_Rect { 0, 218, 1001, 564 };
        // 1680 * 1080 / 2560 = 708.75 becomes 709, and (1050 - 709) / 2 = 170.5 becomes 170.
        QTest::newRow("21:9 into 16:10") << SDL_Rect { 0, 0, 2560, 1080 } << SDL_Rect { 0, 0, 1680, 1050 }
                                         << SDL_Rect { 0, 170, 1680, 709 };
    }

    void aspectFit()
    {
        QFETCH(SDL_Rect, source);
        QFETCH(SDL_Rect, destination);
        QFETCH(SDL_Rect, fitted);
        // The destination goes in as the available area and comes out as the fitted rectangle, so
        // it is what gets compared.
        StreamUtils::scaleSourceToDestinationSurface(&source, &destination);
        QCOMPARE(destination.x, fitted.x);
        QCOMPARE(destination.y, fitted.y);
        QCOMPARE(destination.w, fitted.w);
        QCOMPARE(destination.h, fitted.h);
    }

    void normalizedDeviceCoords_data()
    {
        QTest::addColumn<SDL_Rect>("rect");
        QTest::addColumn<int>("viewportWidth");
        QTest::addColumn<int>("viewportHeight");
        QTest::addColumn<QRectF>("ndc");
        QTest::newRow("whole viewport") << SDL_Rect { 0, 0, 1920, 1080 } << 1920 << 1080 << QRectF(-1, -1, 2, 2);
        // Positions are divided by half the viewport and shifted by -1, sizes are only divided: x
        // is 480 / 960 - 1 = -0.5 and the width is 960 / 960 = 1.
        QTest::newRow("centre quarter") << SDL_Rect { 480, 270, 960, 540 } << 1920 << 1080
                                        << QRectF(-0.5, -0.5, 1, 1);
        QTest::newRow("top left, y not flipped") << SDL_Rect { 0, 0, 100, 50 } << 200 << 100
                                                 << QRectF(-1, -1, 1, 1);
        QTest::newRow("bottom right") << SDL_Rect { 150, 75, 50, 25 } << 200 << 100
                                      << QRectF(0.5, 0.5, 0.5, 0.5);
    }

    void normalizedDeviceCoords()
    {
        QFETCH(SDL_Rect, rect);
        QFETCH(int, viewportWidth);
        QFETCH(int, viewportHeight);
        QFETCH(QRectF, ndc);

        SDL_FRect fromInt;
        StreamUtils::screenSpaceToNormalizedDeviceCoords(&rect, &fromInt, viewportWidth, viewportHeight);
        // The overload for float rectangles overwrites its argument, so it gets a copy of the same
        // numbers; both overloads must give the same result.
        SDL_FRect inPlace { float(rect.x), float(rect.y), float(rect.w), float(rect.h) };
        StreamUtils::screenSpaceToNormalizedDeviceCoords(&inPlace, viewportWidth, viewportHeight);
        for (const SDL_FRect& r : { fromInt, inPlace }) {
            QCOMPARE(r.x, float(ndc.x()));
            QCOMPARE(r.y, float(ndc.y()));
            QCOMPARE(r.w, float(ndc.width()));
            QCOMPARE(r.h, float(ndc.height()));
        }
    }

    void platformWindowFlags() { QCOMPARE(StreamUtils::getPlatformWindowFlags(), Uint32(SDL_WINDOW_VULKAN)); }

    // Compared with what this CPU reports, not with a constant, so the test holds on machines with
    // and without AES instructions.
    void fastAes() { QCOMPARE(StreamUtils::hasFastAes(), cpuHasAes()); }

    // Xvfb reports 0 Hz: 60 with the warning, windowed and in exclusive full screen.
    void refreshRateUnknown()
    {
        SdlLogCapture log;
        SDL_Window* window = SDL_CreateWindow("refresh", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
        QVERIFY2(window != nullptr, SDL_GetError());
        QCOMPARE(StreamUtils::getDisplayRefreshRate(window), 60);
        QCOMPARE(log.count("Refresh rate unknown; assuming 60 Hz"), 1);

        QCOMPARE(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN), 0);
        QCOMPARE(StreamUtils::getDisplayRefreshRate(window), 60);
        // The capture spans both queries, so a total of 2 shows that the second one warned again.
        QCOMPARE(log.count("Refresh rate unknown; assuming 60 Hz"), 2);
        SDL_DestroyWindow(window);
    }

    void refreshRateWithoutWindow()
    {
        SdlLogCapture log;
        QCOMPARE(StreamUtils::getDisplayRefreshRate(nullptr), 60);
        QVERIFY(log.contains("Failed to get current display: "));
    }

    void nativeDesktopMode()
    {
        SDL_DisplayMode mode {};
        // Starts at -1 so that an origin of 0 can only come from the call.
        SDL_Rect safeArea { -1, -1, -1, -1 };
        QVERIFY(StreamUtils::getNativeDesktopMode(0, &mode, &safeArea));
        QCOMPARE(mode.w, 640);
        QCOMPARE(mode.h, 480);
        QCOMPARE(safeArea.x, 0);
        QCOMPARE(safeArea.y, 0);
        QCOMPARE(safeArea.w, 640);
        QCOMPARE(safeArea.h, 480);

        // Display indices run from 0 to the count minus 1, so the count itself is the first
        // invalid one.
        QVERIFY(!StreamUtils::getNativeDesktopMode(SDL_GetNumVideoDisplays(), &mode, &safeArea));
        QVERIFY(!StreamUtils::getNativeDesktopMode(-1, &mode, &safeArea));
    }

    void drmFdOfX11Window()
    {
        SDL_Window* window = SDL_CreateWindow("drm", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        QVERIFY2(window != nullptr, SDL_GetError());
        // Starts true, so the check below proves that the call clears it: without a descriptor
        // there is nothing to close.
        bool mustClose = true;
        QCOMPARE(StreamUtils::getDrmFdForWindow(window, &mustClose), -1);
        QVERIFY(!mustClose);
        SDL_DestroyWindow(window);
    }

    void drmDevice_data()
    {
        QTest::addColumn<bool>("preferRenderNode");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("render node preferred") << true << "renderD128" << "Opened DRM render node: ";
        // card0 does not open; render nodes are never tried.
        QTest::newRow("primary node") << false << "card1" << "Opened DRM primary node: ";
    }

    void drmDevice()
    {
        QFETCH(bool, preferRenderNode);
        QFETCH(QString, opened);
        QFETCH(QString, logLine);
        // A value inherited from the environment would override the directory under test.
        qunsetenv("DRM_DEV");
        SdlLogCapture log;
        const QByteArray dir = QFile::encodeName(m_Devices.path());
        const int fd = StreamUtils::getDrmFd(preferRenderNode, dir.constData());
        QVERIFY(fd >= 0);
        QCOMPARE(fdPath(fd), m_Devices.filePath(opened));
        // Close-on-exec keeps the descriptor from leaking into child processes. O_ACCMODE below
        // masks out the other status flags, leaving the access mode alone.
        QCOMPARE(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        QCOMPARE(fcntl(fd, F_GETFL) & O_ACCMODE, O_RDWR);
        close(fd);
        QVERIFY(log.contains(logLine.toStdString() + dir.toStdString() + "/" + opened.toStdString()));
    }

    void drmDeviceNone()
    {
        qunsetenv("DRM_DEV");
        QTemporaryDir empty;
        const QByteArray dir = QFile::encodeName(empty.path());
        QCOMPARE(StreamUtils::getDrmFd(true, dir.constData()), -1);
    }

    // "DRM_DEV" decides alone, even when it names nothing.
    void drmDeviceFromEnvironment()
    {
        SdlLogCapture log;
        const QByteArray dir = QFile::encodeName(m_Devices.path());
        const QByteArray missing = QFile::encodeName(m_Devices.filePath(QStringLiteral("nothing-here")));
        qputenv("DRM_DEV", missing);
        // The directory holds a render node that would open, so -1 and the absent "Opened DRM"
        // line show that there is no fallback.
        QCOMPARE(StreamUtils::getDrmFd(true, dir.constData()), -1);
        QVERIFY(log.contains("Opening user-specified DRM device: " + missing.toStdString()));
        QVERIFY(!log.contains("Opened DRM"));

        const QByteArray card1 = QFile::encodeName(m_Devices.filePath(QStringLiteral("card1")));
        qputenv("DRM_DEV", card1);
        // With a directory that does not exist, the descriptor can only come from the variable.
        const int fd = StreamUtils::getDrmFd(false, "/nonexistent");
        QVERIFY(fd >= 0);
        QCOMPARE(fdPath(fd), QString::fromLocal8Bit(card1));
        close(fd);
        qunsetenv("DRM_DEV");
    }
};

// No QGuiApplication is needed, as only SDL talks to the X server. The .moc include below supplies
// the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStreamUtils)
#include "tst_streamutils.moc"
