/*
 * Makes small H.264 clips of four coloured quadrants, decodes them, and compares pictures by hash,
 * by quadrant colour or by mean difference. A clip goes from encodeH264 to decodeH264, whose
 * frames can be converted or hashed; what is drawn in an XvfbSdlWindow is read back with
 * grabX11Window and held against the same QuadrantColors by checkQuadrants. The ffmpeg program
 * serves as an independent decoder for reference hashes and RGB pictures. Failures come back as
 * empty results, false or an error string rather than through test macros, so the caller has to
 * check them.
 */
#include "videotestsupport.h"

#include "deadline.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdlib>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/md5.h>
#include <libswscale/swscale.h>
}

// SDL has one log output for the whole process. The previous one is saved before it is replaced,
// and the priorities are lowered so that verbose messages arrive too. SDL keeps a bare pointer to
// this object, which must not move while it captures.
SdlLogCapture::SdlLogCapture()
{
    SDL_LogGetOutputFunction(&m_PreviousOutput, &m_PreviousUserData);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
    SDL_LogSetOutputFunction(&SdlLogCapture::output, this);
}

// The output is put back first, so that later messages no longer reach this object. Nested
// captures must end in reverse order. The priorities return to SDL's defaults, not to values set
// before the capture.
SdlLogCapture::~SdlLogCapture()
{
    SDL_LogSetOutputFunction(m_PreviousOutput, m_PreviousUserData);
    SDL_LogResetPriorities();
}

// Can run on whichever thread logs, hence the lock. The text is copied because SDL's pointer is
// good only during the call; category and priority are dropped.
void SdlLogCapture::output(void* userdata, int, SDL_LogPriority, const char* message)
{
    auto self = static_cast<SdlLogCapture*>(userdata);
    std::lock_guard<std::mutex> lock(self->m_Lock);
    self->m_Lines.emplace_back(message);
}

// Returns a copy, so a caller can walk the lines while other threads go on logging.
std::vector<std::string> SdlLogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Lines;
}

// Counts lines, not occurrences: a line that holds the text twice counts once, and an empty text
// matches every line.
int SdlLogCapture::count(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    int n = 0;
    for (const std::string& line : m_Lines) {
        if (line.find(text) != std::string::npos) {
            n++;
        }
    }
    return n;
}

void SdlLogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Lines.clear();
}

// The order is top left, top right, bottom left, bottom right; encodeH264 lays the tiles out and
// checkQuadrants reads them by the same index.
QuadrantColors defaultQuadrants()
{
    // Saturated enough that a wrong matrix shows, with white so that a wrong range shows.
    return QuadrantColors { { { 200, 40, 40, 255 }, { 40, 180, 60, 255 }, { 40, 60, 200, 255 }, { 255, 255, 255, 255 } } };
}

QString encodeH264(const QString& directory, const QString& name, const QuadrantColors& colors,
                   const EncodeOptions& options, QString* error)
{
    const int qw = options.width / 2;
    const int qh = options.height / 2;
    // Even indexes are the left column, and 0 and 1 the top row. The right and bottom tiles take
    // the remainder of an odd size: a width of 641 gives 320 and 321. Colour channels are padded
    // to two hex digits, so (200, 40, 40) becomes 0xc82828.
    auto source = [&](int i) {
        const SDL_Color& c = colors.quadrants[i];
        return QStringLiteral("color=c=0x%1%2%3:s=%4x%5:r=30,format=rgb24[q%6]")
            .arg(c.r, 2, 16, QLatin1Char('0'))
            .arg(c.g, 2, 16, QLatin1Char('0'))
            .arg(c.b, 2, 16, QLatin1Char('0'))
            .arg(i % 2 == 0 ? qw : options.width - qw)
            .arg(i < 2 ? qh : options.height - qh)
            .arg(i);
    };
    // The range is used twice, to convert the samples in the graph and to tag the stream. The two
    // must agree, or a decoder would read the samples with the wrong scale.
    const QString range = options.fullRange ? QStringLiteral("pc") : QStringLiteral("tv");
    const QString graph = source(0) + ';' + source(1) + ';' + source(2) + ';' + source(3) + ';' +
                          QStringLiteral("[q0][q1]hstack[top];[q2][q3]hstack[bottom];[top][bottom]vstack,"
                                         "scale=out_color_matrix=%1:out_range=%2,format=%3")
                              .arg(options.matrix, range, options.pixelFormat);

    const QString path = QDir(directory).filePath(name + QStringLiteral(".h264"));
    // The low quantizer keeps the decoded colours close to the requested ones. A matrix other than
    // bt709 is tagged as smpte170m.
    QStringList args { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", graph,
                       "-frames:v", QString::number(options.frames), "-c:v", "libx264",
                       "-preset", "veryfast", "-qp", "4",
                       "-colorspace", options.matrix == QLatin1String("bt709") ? "bt709" : "smpte170m",
                       "-color_range", range };
    if (options.pixelFormat == QLatin1String("yuv444p")) {
        args << "-profile:v" << "high444";
    }
    args << "-f" << "h264" << path;

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // waitForFinished also returns false when the program could not be started, so a missing
    // ffmpeg ends up here as well.
    if (!ffmpeg.waitForFinished(TestDeadline::ms()) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(ffmpeg.readAll());
        return QString();
    }
    return path;
}

std::vector<FramePtr> decodeH264(const QString& path, QString* error)
{
    std::vector<FramePtr> frames;
    AVFormatContext* input = nullptr;
    const QByteArray file = QFile::encodeName(path);
    // On failure avformat_open_input frees the context itself, so there is nothing to close on
    // this path.
    if (avformat_open_input(&input, file.constData(), nullptr, nullptr) < 0) {
        *error = QStringLiteral("cannot open ") + path;
        return frames;
    }
    avformat_find_stream_info(input, nullptr);

    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, input->streams[0]->codecpar);
    if (avcodec_open2(context, codec, nullptr) < 0) {
        *error = QStringLiteral("cannot open the H.264 decoder");
        avcodec_free_context(&context);
        avformat_close_input(&input);
        return frames;
    }

    AVPacket* packet = av_packet_alloc();
    // One packet may yield no frame or several, so this takes frames until the decoder has none
    // ready. Needing more input and reaching the end both stop the loop.
    auto drain = [&]() {
        while (true) {
            FramePtr frame(av_frame_alloc());
            if (avcodec_receive_frame(context, frame.get()) < 0) {
                break;
            }
            frames.push_back(std::move(frame));
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        avcodec_send_packet(context, packet);
        av_packet_unref(packet);
        drain();
    }
    // The null packet tells the decoder that the input is over. Without it, frames still held back
    // for reordering would be missing from the end.
    avcodec_send_packet(context, nullptr);
    drain();

    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&input);
    if (frames.empty()) {
        *error = QStringLiteral("no frame decoded from ") + path;
    }
    return frames;
}

// Format and size must be set before the buffers are requested. FFmpeg picks the alignment, so a
// line may be longer than the width; use linesize to step through rows. Returns null when the
// buffers cannot be allocated.
FramePtr allocateFrame(int format, int width, int height)
{
    FramePtr frame(av_frame_alloc());
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        return nullptr;
    }
    return frame;
}

FramePtr convertFrame(const AVFrame* frame, int format)
{
    FramePtr converted = allocateFrame(format, frame->width, frame->height);
    SwsContext* sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                     frame->height, AVPixelFormat(format), SWS_POINT, nullptr, nullptr, nullptr);
    // Keep the samples' range: swscale would otherwise expand or compress it.
    const int fullRange = frame->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
    // With the same matrix and range on both sides, a limited-range luma of 16 stays 16 between
    // YUV layouts. Brightness is 0, and 1 << 16 is 1.0 in fixed point for contrast and saturation.
    sws_setColorspaceDetails(sws, coefficients, fullRange, coefficients, fullRange, 0, 1 << 16, 1 << 16);
    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, converted->data, converted->linesize);
    sws_freeContext(sws);
    // sws_scale writes only samples; the timestamp and colour tags have to be carried over
    // separately.
    av_frame_copy_props(converted.get(), frame);
    return converted;
}

// Polls on the calling thread for up to 60 seconds. The condition is tested before the deadline,
// so it runs at least once and a success during the last sleep still counts.
bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Compares the names the kernel lists for this process's threads. Linux keeps 15 characters of a
// name, so a longer argument never matches. A thread that ends during the walk fails to open and
// is skipped.
bool processHasThread(const char* name)
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) {
            return true;
        }
    }
    return false;
}

QString testArtifactPath(const QString& fileName)
{
    const char* binaryDir = std::getenv("CORVANTIS_BINARY_DIR");
    QDir dir(QString::fromLocal8Bit(binaryDir != nullptr ? binaryDir : "."));
    dir.mkpath(QStringLiteral("test-artifacts"));
    return dir.filePath(QStringLiteral("test-artifacts/") + fileName);
}

// The largest difference of the three channels, without alpha: (203, 38, 40) against (200, 40, 40)
// is 3.
int colorDistance(QRgb pixel, SDL_Color color)
{
    return std::max({ std::abs(qRed(pixel) - color.r), std::abs(qGreen(pixel) - color.g), std::abs(qBlue(pixel) - color.b) });
}

// Samples the centre of each quadrant, away from the seams where scaling and chroma subsampling
// mix colours. In a 640x360 area at the origin, quadrant 3 is read at (480, 270). Returns an empty
// string on a match, else the first mismatch. The area must lie inside the image.
QString checkQuadrants(const QImage& image, const QRect& area, const QuadrantColors& colors, int tolerance)
{
    for (int i = 0; i < 4; i++) {
        const int x = area.x() + area.width() / 4 + (i % 2) * area.width() / 2;
        const int y = area.y() + area.height() / 4 + (i / 2) * area.height() / 2;
        const QRgb pixel = image.pixel(x, y);
        const SDL_Color& want = colors.quadrants[i];
        if (colorDistance(pixel, want) > tolerance) {
            return QStringLiteral("quadrant %1 at (%2, %3) is (%4, %5, %6), expected (%7, %8, %9)")
                .arg(i).arg(x).arg(y)
                .arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel))
                .arg(want.r).arg(want.g).arg(want.b);
        }
    }
    return QString();
}

// Last: Xlib's macros clash with Qt's headers.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

QImage grabX11Window(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return QImage();
    }
    Display* display = info.info.x11.display;
    // Waits until the server has handled the requests sent on this connection, so that the picture
    // includes them. False keeps the pending events in the queue.
    XSync(display, False);
    XWindowAttributes attributes;
    // XGetImage on a window that is not viewable raises an X error, which by default ends the
    // process.
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || attributes.map_state != IsViewable) {
        return QImage();
    }
    XImage* ximage = XGetImage(display, info.info.x11.window, 0, 0, unsigned(attributes.width),
                               unsigned(attributes.height), AllPlanes, ZPixmap);
    if (ximage == nullptr) {
        return QImage();
    }
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; y++) {
        for (int x = 0; x < attributes.width; x++) {
            image.setPixel(x, y, QRgb(XGetPixel(ximage, x, y) & 0xffffff) | 0xff000000u);
        }
    }
    XDestroyImage(ximage);
    return image;
}

// A resize takes effect asynchronously, so this pumps events and grabs again until the size fits.
// After 60 seconds it returns the last grab, which may be null or of another size.
QImage grabX11Window(SDL_Window* window, int width, int height)
{
    QDeadlineTimer deadline(60000);
    QImage image;
    for (;;) {
        SDL_PumpEvents();
        image = grabX11Window(window);
        if ((image.width() == width && image.height() == height) || deadline.hasExpired()) {
            return image;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void TestVideoSession::flushWindowEvents()
{
    // The count lets a test see that the flush was asked for. Pumping comes first because
    // SDL_FlushEvent drops only what is already in SDL's queue.
    m_Flushes++;
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

QString frameMd5(const AVFrame* frame)
{
    const auto format = AVPixelFormat(frame->format);
    // Alignment 1 packs the planes without line padding, so the hash depends on visible samples
    // only. An 8-bit 4:2:0 frame of 640x360 packs to 345600 bytes. ffmpeg's framemd5 hashes the
    // same form, so the results compare when the pixel formats match.
    const int size = av_image_get_buffer_size(format, frame->width, frame->height, 1);
    if (size <= 0) {
        return QString();
    }
    std::vector<uint8_t> packed(static_cast<size_t>(size));
    av_image_copy_to_buffer(packed.data(), size, frame->data, frame->linesize, format, frame->width, frame->height, 1);
    uint8_t digest[16];
    av_md5_sum(digest, packed.data(), size);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), sizeof(digest)).toHex());
}

namespace {

// What ffmpeg writes to standard output for a decode of the file into the output arguments;
// empty with *error set when it fails.
QByteArray ffmpegDecode(const QString& path, const QStringList& inputArguments, const QStringList& outputArguments,
                        QString* error)
{
    QProcess ffmpeg;
    // Arguments before -i apply to the input, those after it to the output. Passthrough neither
    // repeats nor drops frames to fit a rate. The channels stay separate because standard output
    // carries the data.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + inputArguments +
                                               QStringList { "-i", path, "-fps_mode", "passthrough" } + outputArguments +
                                               QStringList { "-" });
    if (!ffmpeg.waitForFinished(TestDeadline::ms()) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(ffmpeg.readAllStandardError());
        return {};
    }
    return ffmpeg.readAllStandardOutput();
}

} // namespace

QStringList ffmpegFrameMd5s(const QString& path, const QStringList& inputArguments, QString* error)
{
    QStringList md5s;
    for (const QByteArray& line : ffmpegDecode(path, inputArguments, { "-f", "framemd5" }, error).split('\n')) {
        // Lines starting with # are headers; in the others the hash is the last comma-separated
        // field. A failed decode gives one empty line and so an empty list.
        if (!line.isEmpty() && !line.startsWith('#')) {
            md5s.append(QString::fromLatin1(line.split(',').last().trimmed()));
        }
    }
    return md5s;
}

std::vector<QImage> ffmpegRgbFrames(const QString& path, const QStringList& inputArguments, int width, int height,
                                    QString* error)
{
    const QByteArray raw = ffmpegDecode(path, inputArguments, { "-f", "rawvideo", "-pix_fmt", "rgb24" }, error);
    // Nothing here scales, so width and height must be the clip's own. A 640x360 frame takes
    // 691200 bytes, and an incomplete frame at the end is left out.
    const qsizetype size = qsizetype(width) * height * 3;
    std::vector<QImage> frames;
    for (qsizetype offset = 0; offset + size <= raw.size(); offset += size) {
        QImage frame(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; y++) {
            // Copied row by row because QImage pads its lines to four bytes: at a width of 641,
            // 1923 bytes of data sit in a line of 1924.
            memcpy(frame.scanLine(y), raw.constData() + offset + qsizetype(y) * width * 3, size_t(width) * 3);
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

double meanColorDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) {
        // Infinity fails a comparison with any finite tolerance, so a missing or wrongly sized
        // picture cannot pass as similar.
        return std::numeric_limits<double>::infinity();
    }
    const QImage left = a.convertToFormat(QImage::Format_RGB888);
    const QImage right = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int y = 0; y < left.height(); y++) {
        const uchar* l = left.constScanLine(y);
        const uchar* r = right.constScanLine(y);
        for (int i = 0; i < left.width() * 3; i++) {
            sum += std::abs(int(l[i]) - int(r[i]));
        }
    }
    // The mean is per channel, from 0 to 255: pictures that differ by 3 in red alone give 1.
    return sum / (double(left.width()) * left.height() * 3);
}

XvfbSdlWindow::~XvfbSdlWindow()
{
    close();
}

bool XvfbSdlWindow::open(const char* title, int width, int height, QString* error, Uint32 flags)
{
    if (!m_Xvfb.start(error)) {
        return false;
    }
    // SDL reads both variables when it starts, so they are set after the server has a display name
    // and before SDL_Init. They stay set for the process after close().
    qputenv("DISPLAY", m_Xvfb.display().toLocal8Bit());
    qputenv("SDL_VIDEODRIVER", "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    // Noted before the window is created, so that close() also shuts SDL down when creating the
    // window fails.
    m_SdlStarted = true;
    m_Window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_SHOWN | flags);
    if (m_Window == nullptr) {
        *error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    return true;
}

// Goes in the reverse order of open(): SDL must drop its X connection before the server stops,
// since Xlib ends a process that loses its server. The members are reset, so a second call, such
// as the destructor's, does not release SDL twice.
void XvfbSdlWindow::close()
{
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (m_SdlStarted) {
        SDL_Quit();
        m_SdlStarted = false;
    }
    m_Xvfb.stop();
}
