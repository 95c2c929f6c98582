#pragma once

#include "displayservers.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/videosession.h"

#include <SDL.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

// What a session offers the video code: overlays with the built-in font, window-event flushes
// that it counts, and the Vulkan and VA-API direct presentation flags.
class TestVideoSession : public IVideoSession
{
public:
    Overlay::OverlayManager& getOverlayManager() override { return m_Overlays; }
    void flushWindowEvents() override;
    bool isVulkanDisabled() override { return m_VulkanDisabled; }
    void disableVulkan() override { m_VulkanDisabled = true; }
    bool isVaapiDirectPresentationDisabled() override { return m_VaapiDirectDisabled; }
    void disableVaapiDirectPresentation() override { m_VaapiDirectDisabled = true; }

    Overlay::OverlayManager m_Overlays;
    int m_Flushes = 0;
    std::atomic<bool> m_VulkanDisabled { false };
    std::atomic<bool> m_VaapiDirectDisabled { false };
};

// An SDL window on a private Xvfb: DISPLAY and SDL's X11 driver point there, and SDL's video and
// events run until the window is closed again.
class XvfbSdlWindow
{
public:
    ~XvfbSdlWindow();
    // flags are added to SDL_WINDOW_SHOWN (SDL_WINDOW_VULKAN for the Vulkan renderer).
    bool open(const char* title, int width, int height, QString* error, Uint32 flags = 0);
    void close();
    SDL_Window* window() const { return m_Window; }

private:
    XvfbServer m_Xvfb;
    SDL_Window* m_Window = nullptr;
    bool m_SdlStarted = false;
};

// Publishes a session for the scope.
struct ActiveVideoSession
{
    explicit ActiveVideoSession(IVideoSession* session) { IVideoSession::setActive(session); }
    ~ActiveVideoSession() { IVideoSession::setActive(nullptr); }
};

// Collects SDL log lines (every priority) while it lives; restores the previous output after.
class SdlLogCapture
{
public:
    SdlLogCapture();
    ~SdlLogCapture();

    std::vector<std::string> lines() const;
    int count(const std::string& text) const; // lines that contain the text
    bool contains(const std::string& text) const { return count(text) > 0; }
    void clear();

private:
    static void output(void* userdata, int category, SDL_LogPriority priority, const char* message);

    mutable std::mutex m_Lock;
    std::vector<std::string> m_Lines;
    SDL_LogOutputFunction m_PreviousOutput = nullptr;
    void* m_PreviousUserData = nullptr;
};

struct AVFrameDeleter
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, AVFrameDeleter>;

// A picture of four flat quadrants (top left, top right, bottom left, bottom right) that
// Debian's ffmpeg encodes to H.264 for the renderer tests.
struct QuadrantColors
{
    SDL_Color quadrants[4];
};

struct EncodeOptions
{
    int width = 320;
    int height = 180;
    int frames = 3;
    QString pixelFormat = QStringLiteral("yuv420p"); // yuv420p or yuv444p
    QString matrix = QStringLiteral("bt601");        // bt601 or bt709
    bool fullRange = false;
};

// The quadrant colours the tests use unless they need others.
QuadrantColors defaultQuadrants();

// Encodes the quadrants into an Annex B H.264 file in directory; the path, or empty with
// *error set.
QString encodeH264(const QString& directory, const QString& name, const QuadrantColors& colors,
                   const EncodeOptions& options, QString* error);

// Every frame libavcodec decodes from an H.264 file.
std::vector<FramePtr> decodeH264(const QString& path, QString* error);

// A frame of the given format and size with allocated planes.
FramePtr allocateFrame(int format, int width, int height);

// A copy of a software frame converted to another format with libswscale (colour properties
// kept).
FramePtr convertFrame(const AVFrame* frame, int format);

// What the X server shows of an SDL window on X11 (XGetImage after XSync), as RGB32.
QImage grabX11Window(SDL_Window* window);

// The window as the X server shows it once it has the size (SDL's events pumped meanwhile);
// whatever it shows after 60 s otherwise.
QImage grabX11Window(SDL_Window* window, int width, int height);

// The colour at a point of an image, and how far it is from another (largest channel difference).
int colorDistance(QRgb pixel, SDL_Color color);

// Checks the centre of each quadrant of the rectangle against the colours; empty when all are
// within the tolerance, else a description of the first that is not.
QString checkQuadrants(const QImage& image, const QRect& area, const QuadrantColors& colors, int tolerance);

// The MD5 of a software frame's pixels as ffmpeg's framemd5 prints it (planes packed without
// padding), in lower-case hex.
QString frameMd5(const AVFrame* frame);

// The frame MD5s of ffmpeg's own decode of a file (-f framemd5), in output order; empty with
// *error set when ffmpeg fails. inputArguments go before "-i" (a format, a decoder).
QStringList ffmpegFrameMd5s(const QString& path, const QStringList& inputArguments, QString* error);

// Every frame of ffmpeg's own decode of a file as RGB (its colour tags followed), in output
// order; empty with *error set when ffmpeg fails.
std::vector<QImage> ffmpegRgbFrames(const QString& path, const QStringList& inputArguments, int width, int height,
                                    QString* error);

// The mean difference of two pictures' colour channels (0 to 255); infinite for other sizes.
double meanColorDifference(const QImage& a, const QImage& b);

// Where screenshots the tests keep go: build/test-artifacts/.
QString testArtifactPath(const QString& fileName);

// Polls the condition every millisecond until it holds or 60 seconds have passed.
bool waitFor(const std::function<bool()>& condition);

// Whether a thread of this process carries the name.
bool processHasThread(const char* name);
