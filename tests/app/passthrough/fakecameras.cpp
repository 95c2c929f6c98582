/*
 * Stands in for cameras at two levels, so that tests need no device. FakeCameraSystem lists
 * devices and opens a FakeCamera, which hands prepared single-colour frames to a video sink on a
 * timer. FakeV4l2 answers the system calls of a V4L2 capture: a test puts units in with deliver(),
 * and they come out through poll() and VIDIOC_DQBUF as long as the caller has queued buffers. One
 * mutex guards its units, buffers and counters, so delivery and capture may run on different
 * threads.
 */
#include "fakecameras.h"

#include <QVideoSink>

#include <linux/videodev2.h>

#include <sys/mman.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Every successful open() returns this. The other calls ignore their descriptor, so it only has to
// be non-negative.
constexpr int k_FakeFd = 42;
// Id of the one control that ioctl() counts; others are accepted without a trace.
constexpr unsigned k_ForceKeyFrame = 0x009909E5;

// BT.709 limited-range values of a colour.
void yuv(QColor c, int& y, int& u, int& v)
{
    // Pure red, for example, has luma 0.2126 and gives y 63, u 102, v 240; white gives 235, 128,
    // 128. Adding 0.5 before the cut to int rounds to the nearest value.
    const double r = c.redF(), g = c.greenF(), b = c.blueF();
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    y = int(16 + 219 * luma + 0.5);
    u = int(128 + 224 * (b - luma) / 1.8556 + 0.5);
    v = int(128 + 224 * (r - luma) / 1.5748 + 0.5);
}

} // namespace

// Returns an invalid frame if the memory cannot be mapped. Rows are addressed through
// bytesPerLine(), because a line in memory may be longer than its pixels.
QVideoFrame makeFrame(QSize size, QVideoFrameFormat::PixelFormat format, QColor colour)
{
    QVideoFrame frame(QVideoFrameFormat(size, format));
    if (!frame.map(QVideoFrame::WriteOnly)) {
        return {};
    }
    int y = 0, u = 0, v = 0;
    yuv(colour, y, u, v);
    const int w = size.width();
    const int h = size.height();
    switch (format) {
    case QVideoFrameFormat::Format_NV12:
        for (int row = 0; row < h; row++) std::memset(frame.bits(0) + row * frame.bytesPerLine(0), y, w);
        // Chroma has half the rows, rounded up: a height of 5 needs 3.
        for (int row = 0; row < (h + 1) / 2; row++) {
            uchar* line = frame.bits(1) + row * frame.bytesPerLine(1);
            // The condition amounts to x < w. Each U and V pair serves two pixels, so a width of 4
            // writes pairs at 0 and 2.
            for (int x = 0; x + 1 < w + 1; x += 2) { line[x] = uchar(u); line[x + 1] = uchar(v); }
        }
        break;
    case QVideoFrameFormat::Format_YUV420P:
        for (int row = 0; row < h; row++) std::memset(frame.bits(0) + row * frame.bytesPerLine(0), y, w);
        for (int row = 0; row < (h + 1) / 2; row++) {
            std::memset(frame.bits(1) + row * frame.bytesPerLine(1), u, (w + 1) / 2);
            std::memset(frame.bits(2) + row * frame.bytesPerLine(2), v, (w + 1) / 2);
        }
        break;
    // Every format not named above is filled as four bytes per pixel, red first unless it is one
    // of the two BGR formats.
    default: { // 32-bit RGB formats
        const bool bgr = format == QVideoFrameFormat::Format_BGRA8888
            || format == QVideoFrameFormat::Format_BGRX8888;
        for (int row = 0; row < h; row++) {
            uchar* line = frame.bits(0) + row * frame.bytesPerLine(0);
            for (int x = 0; x < w; x++) {
                line[4 * x + 0] = uchar(bgr ? colour.blue() : colour.red());
                line[4 * x + 1] = uchar(colour.green());
                line[4 * x + 2] = uchar(bgr ? colour.red() : colour.blue());
                line[4 * x + 3] = 255;
            }
        }
        break;
    }
    }
    frame.unmap();
    return frame;
}

// Prepares two equal frames and sends them in turn, so consecutive deliveries are never the same
// frame object. The interval is a whole number of milliseconds: 30 fps gives 33, 60 gives 16. As
// the divisor, fps must not be 0. Nothing is sent before setActive(true).
FakeCamera::FakeCamera(QSize frameSize, int fps, QVideoFrameFormat::PixelFormat format,
                       QColor colour, QVideoSink* sink, QObject* parent)
    : CameraInput(parent), m_Sink(sink),
      m_Frames{ makeFrame(frameSize, format, colour), makeFrame(frameSize, format, colour) }
{
    m_Timer.setTimerType(Qt::PreciseTimer);
    m_Timer.setInterval(1000 / fps);
    connect(&m_Timer, &QTimer::timeout, this, [this] {
        if (m_Sink) {
            m_Sink->setVideoFrame(m_Frames[m_Delivered++ % 2]);
            m_LastFrame.start();
        }
    });
}

// Setting the present state again does nothing and emits nothing. The timer is switched before the
// signal, so a listener already finds the new state.
void FakeCamera::setActive(bool active)
{
    if (active == m_Active) {
        return;
    }
    m_Active = active;
    if (active) {
        m_Timer.start();
    }
    else {
        m_Timer.stop();
    }
    emit activeChanged(active);
}

QList<CameraInputDevice> FakeCameraSystem::videoInputs() const
{
    QList<CameraInputDevice> out;
    for (const Device& d : devices) out.append(d.info);
    return out;
}

// An index outside the list, such as -1, means there is no default camera and gives an empty
// description.
CameraInputDevice FakeCameraSystem::defaultVideoInput() const
{
    return defaultIndex >= 0 && defaultIndex < devices.size() ? devices[defaultIndex].info
                                                             : CameraInputDevice();
}

// The format index is only checked against the advertised list; the frames follow the device's own
// size, rate and pixel format. The new camera belongs to parent, and last merely points to it. A
// failed open returns null and is not counted.
CameraInput* FakeCameraSystem::open(const CameraInputDevice& device, int format, QVideoSink* sink,
                                    QObject* parent)
{
    for (const Device& d : devices) {
        if (d.info.id == device.id && format >= 0 && format < d.info.formats.size()) {
            opened++;
            last = new FakeCamera(d.frameSize, d.fps, d.pixelFormat, d.colour, sink, parent);
            return last;
        }
    }
    return nullptr;
}

// Advertises a single format, from 1 fps up to the given rate, so open() accepts only format index
// 0 for it.
FakeCameraSystem::Device FakeCameraSystem::camera(const QByteArray& id, QSize size, int fps)
{
    Device d;
    d.info.id = id;
    d.info.description = QStringLiteral("Test camera %1").arg(QString::fromLatin1(id));
    d.info.formats = { { size, 1.0f, float(fps), QVideoFrameFormat::Format_BGRA8888 } };
    d.frameSize = size;
    d.fps = fps;
    return d;
}

// The lock is released before the notification, so a woken poll() can take it at once.
void FakeV4l2::deliver(const QByteArray& unit)
{
    {
        std::lock_guard<std::mutex> g(m_Lock);
        m_Units.push_back(unit);
    }
    m_Changed.notify_all();
}

int FakeV4l2::opens() const { std::lock_guard<std::mutex> g(m_Lock); return m_Opens; }
int FakeV4l2::keyFrameControls() const { std::lock_guard<std::mutex> g(m_Lock); return m_KeyFrames; }
int FakeV4l2::streamOns() const { std::lock_guard<std::mutex> g(m_Lock); return m_StreamOns; }
int FakeV4l2::streamOffs() const { std::lock_guard<std::mutex> g(m_Lock); return m_StreamOffs; }
int FakeV4l2::closes() const { std::lock_guard<std::mutex> g(m_Lock); return m_Closes; }
int FakeV4l2::unmaps() const { std::lock_guard<std::mutex> g(m_Lock); return m_Unmaps; }
bool FakeV4l2::allUnitsTaken() const { std::lock_guard<std::mutex> g(m_Lock); return m_Units.empty(); }

// Counts VIDIOC_S_FMT only, not VIDIOC_TRY_FMT. Uses find() because operator[] would insert an
// entry, which a const method cannot do.
int FakeV4l2::setFormatsFor(unsigned code) const
{
    std::lock_guard<std::mutex> g(m_Lock);
    auto found = m_SetFormats.find(code);
    return found == m_SetFormats.end() ? 0 : found->second;
}

int FakeV4l2::open(const char*, int)
{
    std::lock_guard<std::mutex> g(m_Lock);
    if (openFails) {
        errno = ENOENT;
        return -1;
    }
    m_Opens++;
    return k_FakeFd;
}

int FakeV4l2::fstat(int, struct stat* status)
{
    std::memset(status, 0, sizeof(*status));
    status->st_mode = characterDevice ? S_IFCHR | 0660 : S_IFREG | 0644;
    status->st_rdev = makedev(major, 3);
    return 0;
}

// Follows the kernel's convention: 0 on success, otherwise -1 with errno set. Unknown requests
// fail with ENOTTY.
int FakeV4l2::ioctl(int, unsigned long request, void* argument)
{
    std::unique_lock<std::mutex> g(m_Lock);
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto* cap = static_cast<v4l2_capability*>(argument);
        cap->capabilities = capabilities;
        cap->device_caps = deviceCaps;
        return 0;
    }
    case VIDIOC_ENUM_FMT: {
        auto* description = static_cast<v4l2_fmtdesc*>(argument);
        // An index past the last format fails with EINVAL, which is how a caller enumerating
        // formats learns that the list has ended.
        if (description->index >= formats.size()) {
            errno = EINVAL;
            return -1;
        }
        description->pixelformat = formats[description->index];
        return 0;
    }
    case VIDIOC_TRY_FMT:
    case VIDIOC_S_FMT: {
        auto* format = static_cast<v4l2_format*>(argument);
        // A pixel format without an entry keeps the size the caller asked for.
        auto answer = answeredSize.find(format->fmt.pix.pixelformat);
        if (answer != answeredSize.end()) {
            format->fmt.pix.width = unsigned(answer->second.width());
            format->fmt.pix.height = unsigned(answer->second.height());
        }
        format->fmt.pix.field = answeredField;
        if (request == VIDIOC_S_FMT) {
            m_SetFormats[format->fmt.pix.pixelformat]++;
        }
        return 0;
    }
    case VIDIOC_S_PARM: {
        auto* rate = static_cast<v4l2_streamparm*>(argument);
        rate->parm.capture.timeperframe.numerator = fpsNumerator;
        rate->parm.capture.timeperframe.denominator = fpsDenominator;
        return 0;
    }
    case VIDIOC_REQBUFS: {
        auto* pool = static_cast<v4l2_requestbuffers*>(argument);
        pool->count = granted;
        // Replaces all buffers, so pointers from an earlier mmap() are no longer valid. The number
        // granted need not match the number requested.
        m_Buffers.assign(granted, std::vector<char>(bufferLength));
        m_Queued.clear();
        return 0;
    }
    case VIDIOC_QUERYBUF: {
        auto* buffer = static_cast<v4l2_buffer*>(argument);
        buffer->length = bufferLength;
        // mmap() divides this offset by bufferLength to get the index back: with 4096 bytes,
        // buffer 2 has offset 8192.
        buffer->m.offset = buffer->index * bufferLength;
        return 0;
    }
    case VIDIOC_QBUF:
        m_Queued.push_back(static_cast<v4l2_buffer*>(argument)->index);
        return 0;
    case VIDIOC_DQBUF: {
        // Needs both a waiting unit and a queued buffer, the same condition poll() waits for.
        // Otherwise it fails at once with EAGAIN, like a non-blocking device.
        if (m_Units.empty() || m_Queued.empty()) {
            errno = EAGAIN;
            return -1;
        }
        auto* buffer = static_cast<v4l2_buffer*>(argument);
        const unsigned index = m_Queued.front();
        m_Queued.pop_front();
        const QByteArray unit = m_Units.front();
        m_Units.pop_front();
        // A unit may be at most bufferLength bytes, the size of each buffer.
        std::memcpy(m_Buffers[index].data(), unit.constData(), std::size_t(unit.size()));
        buffer->index = index;
        buffer->bytesused = unsigned(unit.size());
        return 0;
    }
    case VIDIOC_STREAMON:
        m_StreamOns++;
        return 0;
    case VIDIOC_STREAMOFF:
        m_StreamOffs++;
        return 0;
    case VIDIOC_S_CTRL:
        if (static_cast<v4l2_control*>(argument)->id == k_ForceKeyFrame) {
            m_KeyFrames++;
        }
        return 0;
    default:
        errno = ENOTTY;
        return -1;
    }
}

// Looks at the first descriptor only. The wait gives up the lock while it sleeps, so deliver() can
// add the unit that ends it.
int FakeV4l2::poll(struct pollfd* fds, nfds_t, int timeoutMs)
{
    std::unique_lock<std::mutex> g(m_Lock);
    const bool ready = m_Changed.wait_for(g, std::chrono::milliseconds(timeoutMs), [this] {
        return !m_Units.empty() && !m_Queued.empty();
    });
    fds[0].revents = ready ? POLLIN : 0;
    return ready ? 1 : 0;
}

// The pointer leads straight into m_Buffers, so what VIDIOC_DQBUF copies there is visible to the
// caller. The length must be exactly that of one buffer.
void* FakeV4l2::mmap(std::size_t length, int, int, int, off_t offset)
{
    std::lock_guard<std::mutex> g(m_Lock);
    const std::size_t index = std::size_t(offset) / bufferLength;
    if (index >= m_Buffers.size() || length != bufferLength) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    return m_Buffers[index].data();
}

// Only counted: the memory stays with m_Buffers.
int FakeV4l2::munmap(void*, std::size_t)
{
    std::lock_guard<std::mutex> g(m_Lock);
    m_Unmaps++;
    return 0;
}

int FakeV4l2::close(int)
{
    std::lock_guard<std::mutex> g(m_Lock);
    m_Closes++;
    return 0;
}
