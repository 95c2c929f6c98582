// The decoder without a stream: the selection passes and renderer pairing against renderer
// doubles that record what they are asked (FFmpeg's real decoders and hardware configurations
// of Debian's FFmpeg 5.1 underneath), and the decode loop's bookkeeping on a probe decoder fed
// by hand.

#include "streaming/video/decoderproberun.h"
#include "streaming/video/ffmpeg-renderers/plvkrenderer.h"
#include "streaming/video/ffmpeg.h"
#include "streaming/video/linuxvideopolicy.h"
#include "videotestsupport.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <QtTest>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace {

// What the doubles were asked, in order.
std::vector<std::string> s_Attempts;

// Appends to a plain vector with no lock, unlike s_Rendered, so a double may call this only from
// code that runs while no other thread touches s_Attempts. That is why renderFrame, which runs on
// the render thread, logs elsewhere.
void record(const std::string& entry)
{
    s_Attempts.push_back(entry);
}

// The presentation times of the frames the doubles rendered, from the render thread.
struct RenderLog
{
    // Guards pts between the render thread that adds and the test thread that polls. The init slot
    // clears pts without it, which holds because the decoders of the previous test were locals and
    // their threads ended with them.
    std::mutex lock;
    std::vector<int64_t> pts;

    void add(int64_t value)
    {
        std::lock_guard<std::mutex> guard(lock);
        pts.push_back(value);
    }
    // Returns a copy made under the lock, so a test can compare it or take its size while the
    // render thread goes on adding.
    std::vector<int64_t> all()
    {
        std::lock_guard<std::mutex> guard(lock);
        return pts;
    }
};
RenderLog s_Rendered;

// Gives each double the type of the renderer it stands for. The decoder remembers failed renderers
// by this type, so the mapping decides which doubles share one failure. Kinds without a case,
// Generic among them, all come out as Unknown.
IFFmpegRenderer::RendererType typeOf(RendererKind kind)
{
    switch (kind) {
    case RendererKind::Vaapi: return IFFmpegRenderer::RendererType::VAAPI;
    case RendererKind::Vdpau: return IFFmpegRenderer::RendererType::VDPAU;
    case RendererKind::Cuda: return IFFmpegRenderer::RendererType::CUDA;
    case RendererKind::Drm: return IFFmpegRenderer::RendererType::DRM;
    case RendererKind::Vulkan: return IFFmpegRenderer::RendererType::Vulkan;
    case RendererKind::Egl: return IFFmpegRenderer::RendererType::EGL;
    case RendererKind::Sdl: return IFFmpegRenderer::RendererType::SDL;
    default: return IFFmpegRenderer::RendererType::Unknown;
    }
}

// How one family of doubles behaves.
struct Behaviour
{
    // With the defaults a double fails to initialise for an unknown reason, which the decoder does
    // not hold against the type later. A test therefore switches on just the families it needs.
    bool initializes = false;
    IFFmpegRenderer::InitFailureReason failure = IFFmpegRenderer::InitFailureReason::Unknown;
    // Counted over all doubles of one kind, not per object, because the counter lives in Doubles.
    // With 1, the first double built and initialised succeeds and the second, a new object, fails.
    int failInitializeAfter = -1;   // >= 0: initialisations that succeed before the rest fail
    bool prefersDirect = false;
    bool direct = true;             // isDirectRenderingSupported
    bool needsTestFrame = false;
    bool testRenders = true;        // testRenderFrame's answer
    bool testRendersAsFrontendOnly = false; // testRenderFrame fails when it is its own frontend
    bool exportsEgl = false;
    bool exportsDrmPrime = false;
    // Stands for a renderer that cannot work alone: without a backend in the request, initialize
    // fails even when initializes is true.
    bool frontendOnly = false;      // initialises only over a backend
    bool anyPixelFormat = false;    // isPixelFormatSupported takes every software format
    int attributes = 0;
    int capabilities = 0;
    enum AVPixelFormat preferred = AV_PIX_FMT_NONE; // NONE: the interface's default
};

// A renderer that draws nothing: it writes down what it is asked in s_Attempts and answers from
// its Behaviour. It works on a copy of the Behaviour, so a test must change the table before the
// double is built. The initialisation counter, in contrast, is shared through a reference and
// outlives each double.
class DoubleRenderer : public IFFmpegRenderer
{
public:
    // A backend in the request makes this double a frontend over another renderer. Here the
    // pointer is only kept to be compared with null in initialize and testRenderFrame; the double
    // neither calls nor owns the backend.
    DoubleRenderer(RendererKind kind, const RendererRequest& request, const Behaviour& behaviour, int& initializations)
        : IFFmpegRenderer(typeOf(kind))
        , m_Name(RendererFactories::name(kind))
        , m_Backend(request.backend)
        , m_Behaviour(behaviour)
        , m_Initializations(initializations)
    {
    }

    // Records the size before deciding, so failed attempts show up too. The size tells the runs
    // apart: 1280x720 is the test frame's, 1920x1080 is the stream's from parameters().
    bool initialize(PDECODER_PARAMETERS params) override
    {
        record("init " + m_Name + " " + std::to_string(params->width) + "x" + std::to_string(params->height));
        // Three conditions must hold: the family initialises at all, a frontend-only double has a
        // backend, and the allowance is not used up. The counter is read before it is raised: with
        // failInitializeAfter 1 the first call sees 0 and passes, the second sees 1 and fails.
        const bool ok = m_Behaviour.initializes && !(m_Behaviour.frontendOnly && m_Backend == nullptr) &&
                        (m_Behaviour.failInitializeAfter < 0 || m_Initializations < m_Behaviour.failInitializeAfter);
        // Raised for failed attempts too, so once the allowance is used up each later double of
        // the kind fails as well.
        m_Initializations++;
        if (!ok) {
            // The decoder acts on this reason. NoSoftwareSupport makes it give up the renderer
            // type, NoHardwareSupport ends the hardware passes for the codec, and Unknown lets it
            // try the type again.
            m_InitFailureReason = m_Behaviour.failure;
        }
        return ok;
    }
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary**) override
    {
        // An "open" entry proves that the decoder came this far with the codec, not that decoding
        // worked: testDecodeGivesUp finds one for hevc, whose test decode then fails.
        record("open " + std::string(context->codec->name) + " on " + m_Name);
        return true;
    }
    // Keeps just the presentation time, which the units derive from their frame numbers, so frame
    // 2 shows up as 20. It goes to the locked log because the pacer's render thread makes this
    // call.
    void renderFrame(AVFrame* frame) override { s_Rendered.add(frame->pts); }
    bool prefersDirectRendering() override { return m_Behaviour.prefersDirect; }
    bool isDirectRenderingSupported() override { return m_Behaviour.direct; }
    bool needsTestFrame() override { return m_Behaviour.needsTestFrame; }
    bool testRenderFrame(AVFrame* frame) override
    {
        record("test frame " + m_Name + " " + std::to_string(frame->width) + "x" + std::to_string(frame->height));
        // With testRendersAsFrontendOnly the answer depends on the role: a double without a
        // backend fails the test frame, the same kind over a backend passes it.
        return m_Behaviour.testRenders && !(m_Behaviour.testRendersAsFrontendOnly && m_Backend == nullptr);
    }
    bool canExportEGL() override { return m_Behaviour.exportsEgl; }
    bool canExportDrmPrime() override { return m_Behaviour.exportsDrmPrime; }
    int getRendererAttributes() override { return m_Behaviour.attributes; }
    int getDecoderCapabilities() override { return m_Behaviour.capabilities; }
    void notifyOverlayUpdated(Overlay::OverlayType) override { record("overlay " + m_Name); }
    enum AVPixelFormat getPreferredPixelFormat(int videoFormat) override
    {
        // AV_PIX_FMT_NONE marks "not set by the test" and leaves the choice to the interface,
        // which picks by video format.
        return m_Behaviour.preferred != AV_PIX_FMT_NONE ? m_Behaviour.preferred
                                                        : IFFmpegRenderer::getPreferredPixelFormat(videoFormat);
    }
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat format) override
    {
        // The descriptor is null for a format FFmpeg does not know, hence the check before its
        // flags are read. Hardware formats are kept out of the shortcut and go to the interface's
        // own test, so anyPixelFormat cannot make a double claim another device's surfaces.
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
        if (m_Behaviour.anyPixelFormat && desc != nullptr && !(desc->flags & AV_PIX_FMT_FLAG_HWACCEL)) {
            return true;
        }
        return IFFmpegRenderer::isPixelFormatSupported(videoFormat, format);
    }

private:
    std::string m_Name;
    IFFmpegRenderer* m_Backend;
    Behaviour m_Behaviour;
    // Refers to an entry of Doubles::initializations. A std::map keeps its elements in place when
    // others are added, so the reference holds as long as the Doubles object does, and that object
    // must outlive every decoder built from it.
    int& m_Initializations;
};

// Builds the request for a probe at 1920x1080, on purpose not the 1280x720 of the test frame, so
// that recorded sizes tell the two apart. Fields not set here are zero. Tests of a stream's
// decoder must set testOnly to false themselves, as well as passing false to the constructor.
DECODER_PARAMETERS parameters(int videoFormat, StreamingPreferences::VideoDecoderSelection vds = StreamingPreferences::VDS_AUTO)
{
    DECODER_PARAMETERS params {};
    params.vds = vds;
    params.videoFormat = videoFormat;
    params.width = 1920;
    params.height = 1080;
    params.frameRate = 60;
    params.testOnly = true;
    return params;
}

// A table of doubles, one per family. By default every family fails to initialise except the
// SDL one, which takes software frames like the real one.
struct Doubles
{
    std::map<RendererKind, Behaviour> behaviours;
    // Entries appear at zero when a factory first asks for a kind. They are not reset between
    // decoders, so two decoders over the same Doubles share the count.
    std::map<RendererKind, int> initializations;

    Doubles()
    {
        // Gives each kind an entry up front, so the table is complete before a factory or a test
        // looks a family up.
        for (int k = 0; k < int(RendererKind::Count); k++) {
            behaviours[RendererKind(k)] = Behaviour();
        }
        behaviours[RendererKind::Sdl].initializes = true;
        behaviours[RendererKind::Sdl].anyPixelFormat = false;
        // Without a backend the zero-copy renderers prefer their hardware frames.
        behaviours[RendererKind::Drm].preferred = AV_PIX_FMT_DRM_PRIME;
        behaviours[RendererKind::Vulkan].preferred = AV_PIX_FMT_VULKAN;
    }

    // A probe decoder over the doubles on software decoding, initialised for the format; null
    // when no candidate worked.
    std::unique_ptr<FFmpegVideoDecoder> probe(int videoFormat)
    {
        // The first argument makes it a probe, which selects and tests a renderer but starts no
        // threads. The factories keep a pointer to this Doubles object, so the returned decoder
        // must not outlive it.
        auto decoder = std::make_unique<FFmpegVideoDecoder>(true, factories());
        // Forced software leaves the hardware passes out, so the recorded attempts are short and
        // the same for each codec: Vulkan first, then SDL.
        DECODER_PARAMETERS params = parameters(videoFormat, StreamingPreferences::VDS_FORCE_SOFTWARE);
        return decoder->initialize(&params) ? std::move(decoder) : nullptr;
    }

    // Makes one factory per kind. Each looks up its behaviour when a renderer is created, not when
    // the table is made, so changes between two creations take effect. The lambdas capture this,
    // so the Doubles object has to stay where it is and alive while a decoder uses the table.
    RendererFactories factories()
    {
        RendererFactories table;
        for (int k = 0; k < int(RendererKind::Count); k++) {
            const auto kind = RendererKind(k);
            table.set(kind, [this, kind](const RendererRequest& request) {
                std::string entry = std::string("create ") + RendererFactories::name(kind);
                // The pass is written for these two kinds alone because their renderers are
                // offered in more than one pass and are told which one it is. For the others it
                // would only make the expected lists longer.
                if (kind == RendererKind::Vaapi || kind == RendererKind::Vdpau) {
                    entry += " pass " + std::to_string(request.decoderSelectionPass);
                }
                if (request.hwaccel) {
                    entry += " hwaccel";
                }
                // The backend is named by its renderer type and the new double by its factory, so
                // the two halves differ in style: "create EGLRenderer over SDL".
                if (request.backend != nullptr) {
                    entry += std::string(" over ") + request.backend->getRendererName();
                }
                record(entry);
                return std::make_unique<DoubleRenderer>(kind, request, behaviours[kind], initializations[kind]);
            });
        }
        return table;
    }
};


// The attempts without the ones of a kind ("init ", "open ", ...), or only those of it.
std::vector<std::string> only(const std::string& prefix)
{
    // Keeps the entries that begin with the prefix, in the order they were recorded. Searching
    // backwards from position 0 can match at the start alone, so a prefix inside an entry does not
    // count. The space at the end of "init " or "open " keeps the match to a whole first word.
    std::vector<std::string> entries;
    for (const std::string& entry : s_Attempts) {
        if (entry.rfind(prefix, 0) == 0) {
            entries.push_back(entry);
        }
    }
    return entries;
}

// Makes one string of a list, so that a failed QCOMPARE prints both sequences in full instead of
// the first difference.
QString joined(const std::vector<std::string>& entries)
{
    QStringList list;
    for (const std::string& entry : entries) {
        list.append(QString::fromStdString(entry));
    }
    return list.join(QStringLiteral(" | "));
}

// Every variable that setEnvironment clears. A test that sets another one has to add it here, or
// its value stays in the process and changes the tests that run after it.
const char* const k_PolicyVariables[] = {
    "CORVANTIS_PREFER_VULKAN_DECODING", "FORCE_VAAPI", "VAAPI_FORCE_DIRECT", "VAAPI_FORCE_INDIRECT",
    "CORVANTIS_DISABLE_VAAPI", "TESSAVANE_ALLOW_CUVID", "H264_DECODER_HINT", "HEVC_DECODER_HINT",
    "AV1_DECODER_HINT", "PREFER_VULKAN", "DECODER_CAPS",
};

// Replaces the policy environment as a whole: whatever an earlier call set is gone, so all
// variables a test needs belong in one call. An empty list just clears.
void setEnvironment(const QStringList& assignments)
{
    for (const char* variable : k_PolicyVariables) {
        qunsetenv(variable);
    }
    for (const QString& assignment : assignments) {
        // Splits at the first '=', so a value may contain more of them. For "PREFER_VULKAN=1" the
        // position is 13, which leaves the name on the left and "1" from 14 on.
        const qsizetype equals = assignment.indexOf('=');
        qputenv(assignment.left(equals).toLatin1().constData(), assignment.mid(equals + 1).toLatin1());
    }
}

// One decode unit: Annex B bytes, split into one buffer per H.264 NAL unit (typed as the
// core types them) or kept as one picture buffer.
struct Unit
{
    // Owns the storage that the rest points into: each entry's data points here, the entries point
    // to one another, and du.bufferList points to the first entry. None of these may be resized
    // once the constructor is done.
    std::vector<char> bytes;
    std::vector<LENTRY> entries;
    DECODE_UNIT du {};

    // Copies the bytes, so the caller's buffer may go away. The frame type is only the label the
    // decoder sees and need not fit the bytes, which lets a test pass off a key frame as a
    // predicted one.
    Unit(const uint8_t* data, size_t size, int frameNumber, int frameType, uint16_t hostLatency = 0, bool splitH264 = false)
        : bytes(data, data + size)
    {
        // Each buffer starts with its start code (three bytes, or four with a leading zero).
        std::vector<size_t> starts { 0 };
        // Starts at 3 so that the start code at offset 0, already in the list, is not found a
        // second time. Without splitting the loop does not run and the whole unit stays one
        // buffer.
        for (size_t i = 3; splitH264 && i + 2 < size; i++) {
            if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
                // A four-byte code is found at its second zero, so the start moves back by one.
                // With 0 0 0 1 at offset 20 the match is at 21 and the buffer starts at 20; then i
                // jumps to 23 and the loop goes on at 24, the byte after the code.
                starts.push_back(data[i - 1] == 0 ? i - 1 : i);
                i += 2;
            }
        }
        for (size_t k = 0; k < starts.size(); k++) {
            LENTRY entry {};
            entry.data = bytes.data() + starts[k];
            // A buffer reaches to the next start, the last one to the end of the data, so the
            // lengths add up to fullLength with no byte left out.
            entry.length = int((k + 1 < starts.size() ? starts[k + 1] : size) - starts[k]);
            entry.bufferType = LENTRY_PICTURE_DATA;
            // Skipping the zeros lands on the 1 that ends the start code, whether it has three or
            // four bytes. The NAL header is the byte after it.
            size_t header = starts[k];
            while (header < size && data[header] == 0) {
                header++;
            }
            if (splitH264 && header + 1 < size) {
                // The low five bits of an H.264 NAL header are its type: 0x67 gives 7, an SPS;
                // 0x68 gives 8, a PPS; 0x65 gives 5, a slice, which is picture data like all other
                // types.
                const int type = data[header + 1] & 0x1f;
                entry.bufferType = type == 7 ? LENTRY_SPS : type == 8 ? LENTRY_PPS : LENTRY_PICTURE_DATA;
            }
            entries.push_back(entry);
        }
        // Links the buffers only now because push_back may move the entries, which would leave
        // earlier next pointers dangling. The last entry keeps the null it was created with, and
        // that ends the list.
        for (size_t k = 0; k + 1 < entries.size(); k++) {
            entries[k].next = &entries[k + 1];
        }
        du.frameNumber = frameNumber;
        du.frameType = frameType;
        du.frameHostProcessingLatency = hostLatency;
        // Received at 100 and queued at 104, each unit spends 4 ms in reassembly.
        // frameNumberGapsCountAsLost expects three times that for its three units.
        du.receiveTimeMs = 100;
        du.enqueueTimeMs = 104;
        // Ten per frame number, so a rendered presentation time leads back to its unit: frames 2
        // and 3 give 20 and 30.
        du.presentationTimeMs = unsigned(frameNumber) * 10;
        du.fullLength = int(size);
        du.bufferList = entries.data();
    }
    // A copy would have its own vectors, but its pointers would still lead into the source's, so
    // copying is ruled out. Tests hold units on the stack or through unique_ptr and pass pointers.
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
};

// The H.264 test frame as a unit of SPS, PPS and slice buffers.
std::unique_ptr<Unit> h264PictureUnit(int frameNumber, int frameType)
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    FFmpegVideoDecoder::getTestFrame(VIDEO_FORMAT_H264_8BIT_420, &data, &size);
    // Splitting gives the SPS a buffer of its own, typed as one, which the H.264 SPS rewrite works
    // on. The bytes are the built-in key frame whatever frameType says.
    return std::make_unique<Unit>(data, size, frameNumber, frameType, 0, true);
}

// Units the test hands to the decoder thread, and what came back.
class ScriptedUnitSource : public IVideoUnitSource
{
public:
    // Takes no ownership: the caller keeps the unit alive until its completion is listed. The lock
    // is released before the notification, so the woken thread does not run straight into it.
    void push(Unit* unit)
    {
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Queue.push_back(unit);
        }
        m_Changed.notify_all();
    }
    // Blocks until there is a unit or a wake. A wake goes first, even with units queued, and
    // returns false without touching the outputs, which lets the decoder's destructor end a thread
    // that still has work waiting.
    bool waitForNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        std::unique_lock<std::mutex> guard(m_Lock);
        // The condition is tested before the first wait, so a push or a wake that came earlier is
        // not lost, and a spurious wakeup goes back to waiting.
        m_Changed.wait(guard, [this] { return !m_Queue.empty() || m_Woken; });
        if (m_Woken) {
            // One wake ends one wait; the next call blocks again or takes the next unit.
            m_Woken = false;
            return false;
        }
        return takeLocked(handle, unit);
    }
    bool pollNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // Does not block: with an empty queue it returns false and leaves both outputs as they
        // were. It does not look at m_Woken, so a pending wake stays for the next waitForNextUnit.
        return !m_Queue.empty() && takeLocked(handle, unit);
    }
    void completeUnit(VIDEO_FRAME_HANDLE handle, int status) override
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // The handle is the Unit pointer that takeLocked gave out. The frame number is copied from
        // it now, so the completion list remains valid after the test has destroyed the unit.
        m_Completions.emplace_back(static_cast<Unit*>(handle)->du.frameNumber, status);
    }
    void wake() override
    {
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            // The flag stays set until a wait consumes it, so waking a thread that is not waiting
            // yet works too. The separate count is what lets a test see that destruction woke the
            // source exactly once.
            m_Woken = true;
            m_Wakes++;
        }
        m_Changed.notify_all();
    }
    void requestIdrFrame() override { m_IdrRequests++; }

    // (frame number, status) of every completed unit.
    std::vector<std::pair<int, int>> completions()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Completions;
    }
    size_t queued()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Queue.size();
    }
    int wakes()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Wakes;
    }

private:
    // The caller holds m_Lock and has checked that the queue is not empty, since front() on an
    // empty deque is undefined. The unit leaves the queue here, not at completion, so queued()
    // counts the units that were not handed out. The constant true lets both callers return the
    // result directly.
    bool takeLocked(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit)
    {
        Unit* next = m_Queue.front();
        m_Queue.pop_front();
        *handle = next;
        *unit = &next->du;
        return true;
    }

    // Guards the queue, the completions, the wake flag and the wake count, which the test thread
    // and the decoder thread both use.
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<Unit*> m_Queue;
    std::vector<std::pair<int, int>> m_Completions;
    bool m_Woken = false;
    int m_Wakes = 0;
    std::atomic<int> m_IdrRequests { 0 };
};

// The parameter sets of the HEVC test frame as a decode unit: FFmpeg's HEVC decoder takes them
// without giving a picture back (and without calling it an error), so that a probe decoder,
// which has no thread to receive pictures, accepts any number of them.
std::unique_ptr<Unit> parameterSetUnit(int frameNumber, int frameType, uint16_t hostLatency = 0)
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    FFmpegVideoDecoder::getTestFrame(VIDEO_FORMAT_HEVC_8BIT_420, &data, &size);
    // Up to the first slice of the key frame (unit types 16 to 21).
    size_t end = 0;
    // Looks for a three-byte start code followed by a slice header of a key frame. The HEVC type
    // is bits 1 to 6 of the header byte: 0x40 gives 32, a parameter set, and is passed over; 0x26
    // gives 19 and stops the search. The bound keeps data[end + 3] inside the buffer.
    while (end + 4 < size && !(data[end] == 0 && data[end + 1] == 0 && data[end + 2] == 1 &&
                               ((data[end + 3] >> 1) & 0x3f) >= 16 && ((data[end + 3] >> 1) & 0x3f) <= 21)) {
        end++;
    }
    // If the slice had a four-byte start code, its leading zero lies before end and would be left
    // hanging on the last parameter set. Trailing zeros are cut for that reason.
    while (end > 0 && data[end - 1] == 0) {
        end--;
    }
    // Kept as one picture buffer, since splitting into typed buffers applies to H.264 alone.
    return std::make_unique<Unit>(data, end, frameNumber, frameType, hostLatency);
}

// An H.264 key-frame slice without its parameter sets: FFmpeg refuses it.
const uint8_t k_OrphanSlice[] = { 0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x33, 0xff, 0xfe, 0xf6, 0xf0, 0xfe, 0x05, 0x36 };

} // namespace

using Vds = StreamingPreferences::VideoDecoderSelection;
// Test columns are stored as QVariant, which needs the type known to Qt's meta-type system.
// Without this and the line below, addColumn and QFETCH would not compile for the decoder
// selection and the list of strings.
Q_DECLARE_METATYPE(Vds)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestFFmpegDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The failure limit pushes an SDL event.
        QVERIFY2(SDL_Init(SDL_INIT_EVENTS) == 0, SDL_GetError());
    }

    void cleanupTestCase() { SDL_Quit(); }

    // Runs before each test function and each of its data rows, so each row starts with a clear
    // environment and empty logs.
    void init()
    {
        setEnvironment({});
        s_Attempts.clear();
        s_Rendered.pts.clear();
        // The tests look at reset events without removing them, so one pushed by an earlier test
        // would still be queued and would upset the next count.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void policy_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("explicitVaapi");
        QTest::addColumn<bool>("preferVulkan");
        QTest::addColumn<bool>("vaapiDisabled");
        // Vulkan is preferred when nothing is set. An explicit request for VA-API turns that
        // default off, as the next three rows show.
        QTest::newRow("nothing set") << QStringList() << false << true << false;
        QTest::newRow("FORCE_VAAPI") << QStringList { "FORCE_VAAPI=1" } << true << false << false;
        QTest::newRow("VAAPI_FORCE_DIRECT") << QStringList { "VAAPI_FORCE_DIRECT=1" } << true << false << false;
        QTest::newRow("VAAPI_FORCE_INDIRECT") << QStringList { "VAAPI_FORCE_INDIRECT=1" } << true << false << false;
        // The VA-API switch reacts to "1" but not to "true", so this row has to give the same
        // results as the one with nothing set.
        QTest::newRow("FORCE_VAAPI true is no request") << QStringList { "FORCE_VAAPI=true" } << false << true << false;
        QTest::newRow("prefer Vulkan 0") << QStringList { "CORVANTIS_PREFER_VULKAN_DECODING=0" } << false << false << false;
        // An explicit Vulkan preference beats the VA-API request, yet explicitVaapi still reports
        // that request: the two answers are independent and both come out true. The next row shows
        // that a hexadecimal value counts as a number too.
        QTest::newRow("prefer Vulkan 2 beats VA-API")
            << QStringList { "CORVANTIS_PREFER_VULKAN_DECODING=2", "FORCE_VAAPI=1" } << true << true << false;
        QTest::newRow("prefer Vulkan 0x1") << QStringList { "CORVANTIS_PREFER_VULKAN_DECODING=0x1" } << false << true << false;
        QTest::newRow("VA-API disabled") << QStringList { "CORVANTIS_DISABLE_VAAPI=1" } << false << true << true;
        QTest::newRow("VA-API disabled 0") << QStringList { "CORVANTIS_DISABLE_VAAPI=0" } << false << true << false;
    }

    void policy()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, explicitVaapi);
        QFETCH(bool, preferVulkan);
        QFETCH(bool, vaapiDisabled);
        // The policy functions must read the environment at each call. A value cached from the
        // first row would fail the later ones.
        setEnvironment(environment);
        QCOMPARE(LinuxVideoPolicy::explicitVaapi(), explicitVaapi);
        QCOMPARE(LinuxVideoPolicy::preferVulkan(), preferVulkan);
        QCOMPARE(LinuxVideoPolicy::vaapiDisabled(), vaapiDisabled);
    }

    // The renderer matrix, cell by cell: "-" is no renderer.
    void rendererMatrix_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<bool>("vulkanFirst");
        // The expected choice for selection passes 0, 1 and 2 in that order, in the text form that
        // rendererMatrix builds. The order of the cells is what decides which renderer gets the
        // first try.
        QTest::addColumn<QStringList>("passes");
        const int prime = AV_PIX_FMT_DRM_PRIME;
        QTest::newRow("VDPAU native") << int(AV_HWDEVICE_TYPE_VDPAU) << int(AV_PIX_FMT_VDPAU) << false
                                      << QStringList { "VDPAURenderer 0", "VDPAURenderer 1", "-" };
        // Vulkan first empties pass 0 of the native renderer and leaves pass 1 as it was, so VDPAU
        // is still reached, but later.
        QTest::newRow("VDPAU Vulkan first") << int(AV_HWDEVICE_TYPE_VDPAU) << int(AV_PIX_FMT_VDPAU) << true
                                            << QStringList { "-", "VDPAURenderer 1", "-" };
        QTest::newRow("CUDA native") << int(AV_HWDEVICE_TYPE_CUDA) << int(AV_PIX_FMT_CUDA) << false
                                     << QStringList { "-", "CUDARenderer", "-" };
        // CUDA has no cell in pass 0 to lose, so here Vulkan first pushes it back from pass 1 to
        // pass 2.
        QTest::newRow("CUDA Vulkan first") << int(AV_HWDEVICE_TYPE_CUDA) << int(AV_PIX_FMT_CUDA) << true
                                           << QStringList { "-", "-", "CUDARenderer" };
        // The same device with DRM PRIME output goes to the DRM renderer first, and the native
        // CUDA renderer remains as the fallback of pass 1.
        QTest::newRow("CUDA to DRM PRIME") << int(AV_HWDEVICE_TYPE_CUDA) << prime << false
                                           << QStringList { "DrmRenderer cuda", "CUDARenderer", "-" };
        QTest::newRow("VA-API native") << int(AV_HWDEVICE_TYPE_VAAPI) << int(AV_PIX_FMT_VAAPI) << false
                                       << QStringList { "VAAPIRenderer 0", "VAAPIRenderer 1", "-" };
        QTest::newRow("VA-API Vulkan first") << int(AV_HWDEVICE_TYPE_VAAPI) << int(AV_PIX_FMT_VAAPI) << true
                                             << QStringList { "-", "VAAPIRenderer 1", "-" };
        // Vulkan first does not hold back the DRM renderer: it keeps its place in pass 0.
        QTest::newRow("DRM") << int(AV_HWDEVICE_TYPE_DRM) << prime << true << QStringList { "DrmRenderer drm", "-", "-" };
        QTest::newRow("Vulkan") << int(AV_HWDEVICE_TYPE_VULKAN) << int(AV_PIX_FMT_VULKAN) << false
                                << QStringList { PLVK_HAS_VULKAN_DECODING ? "PlVkRenderer hwaccel" : "-", "-", "-" };
        // A device type without a renderer of its own falls to the generic one, and only in the
        // last pass, after the specific renderers had their chance.
        QTest::newRow("OpenCL") << int(AV_HWDEVICE_TYPE_OPENCL) << int(AV_PIX_FMT_OPENCL) << false
                                << QStringList { "-", "-", "GenericHwAccelRenderer opencl" };
        QTest::newRow("MediaCodec to DRM PRIME") << int(AV_HWDEVICE_TYPE_MEDIACODEC) << prime << true
                                                 << QStringList { "DrmRenderer mediacodec", "-", "GenericHwAccelRenderer mediacodec" };
        // Three empty cells: the configuration is known to FFmpeg but leads to no renderer here,
        // not even the generic one. So the generic renderer does not take just any device type.
        QTest::newRow("QSV") << int(AV_HWDEVICE_TYPE_QSV) << int(AV_PIX_FMT_QSV) << false << QStringList { "-", "-", "-" };
        QTest::newRow("D3D11VA to DRM PRIME") << int(AV_HWDEVICE_TYPE_D3D11VA) << prime << false
                                              << QStringList { "DrmRenderer d3d11va", "-", "-" };
    }

    void rendererMatrix()
    {
        QFETCH(int, deviceType);
        QFETCH(int, pixelFormat);
        QFETCH(bool, vulkanFirst);
        QFETCH(QStringList, passes);
        // A hand-made configuration is enough, because the choice depends on its pixel format,
        // device type and methods and needs no device. That is how types that do not exist on
        // Linux can be tested.
        AVCodecHWConfig config {};
        config.pix_fmt = AVPixelFormat(pixelFormat);
        config.methods = AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX;
        config.device_type = AVHWDeviceType(deviceType);
        for (int pass = 0; pass < 3; pass++) {
            // The fourth argument rules out VA-API and the fifth rules out Vulkan, as
            // rendererMatrixExclusions shows. Both are off here, so an empty cell comes from the
            // matrix itself.
            const std::optional<RendererChoice> choice = chooseHwaccelRenderer(&config, pass, vulkanFirst, false, false);
            QString cell = QStringLiteral("-");
            if (choice) {
                cell = QString::fromLatin1(RendererFactories::name(choice->kind));
                // Adds the one detail that matters for the kind: the pass for VA-API and VDPAU,
                // the device type for the DRM and generic renderers, which serve several, and the
                // hwaccel mark for the rest. A plain CUDARenderer has none of them.
                if (choice->kind == RendererKind::Vaapi || choice->kind == RendererKind::Vdpau) {
                    cell += ' ' + QString::number(choice->request.decoderSelectionPass);
                } else if (choice->kind == RendererKind::Drm || choice->kind == RendererKind::Generic) {
                    cell += ' ' + QString::fromLatin1(av_hwdevice_get_type_name(choice->request.deviceType));
                } else if (choice->request.hwaccel) {
                    cell += QStringLiteral(" hwaccel");
                }
            }
            QCOMPARE(cell, passes[pass]);
        }
    }

    void rendererMatrixExclusions()
    {
        AVCodecHWConfig vaapi {};
        vaapi.pix_fmt = AV_PIX_FMT_VAAPI;
        vaapi.methods = AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX;
        vaapi.device_type = AV_HWDEVICE_TYPE_VAAPI;
        {
            SdlLogCapture log;
            QVERIFY(!chooseHwaccelRenderer(&vaapi, 0, false, true, false));
            QCOMPARE(log.count("Skipping VAAPI renderer because CORVANTIS_DISABLE_VAAPI is set"), 1);
        }
        {
            SdlLogCapture log;
            // Without the exclusion this combination would give VAAPIRenderer 1, as the matrix row
            // for Vulkan first shows, so the empty result is due to the flag. No line is logged
            // here, which keeps the notice from being repeated in the later pass.
            QVERIFY(!chooseHwaccelRenderer(&vaapi, 1, true, true, false));
            QVERIFY(log.lines().empty());
        }

        AVCodecHWConfig vulkan {};
        vulkan.pix_fmt = AV_PIX_FMT_VULKAN;
        vulkan.methods = AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX;
        vulkan.device_type = AV_HWDEVICE_TYPE_VULKAN;
        // A build that cannot decode through Vulkan offers nothing for it, so that the renderer
        // type is never marked failed and still draws software frames.
        QCOMPARE(bool(chooseHwaccelRenderer(&vulkan, 0, true, false, false)), bool(PLVK_HAS_VULKAN_DECODING));
        QCOMPARE(bool(chooseHwaccelRenderer(&vulkan, 0, false, false, false)), bool(PLVK_HAS_VULKAN_DECODING));
        // The first argument after the pass still asks for Vulkan first, but the last one rules
        // Vulkan out and wins, whatever the build can do.
        QVERIFY(!chooseHwaccelRenderer(&vulkan, 0, true, false, true));

        // A configuration that cannot take a device context gets nothing.
        AVCodecHWConfig internal = vaapi;
        // Differs from the accepted VA-API configuration in its methods alone, so nothing else can
        // be the cause of the refusal.
        internal.methods = AV_CODEC_HW_CONFIG_METHOD_INTERNAL;
        QVERIFY(!chooseHwaccelRenderer(&internal, 0, false, false, false));
    }

    // What initialize offers, for environment and preference combinations, against Debian's
    // FFmpeg: h264 (CUDA, VA-API, VDPAU configurations), h264_v4l2m2m (hardware, no formats
    // listed), h264_qsv (a QSV configuration), h264_cuvid (skipped without libnvcuvid.so.1).
    // Every hardware double fails; the SDL double takes software frames.
    void selectionOrder_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<Vds>("vds");
        QTest::addColumn<bool>("vaapiLacksHardware");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<std::vector<std::string>>("creations");

        // The non-hwaccel step: h264_v4l2m2m lists no formats, so Vulkan, then SDL in both
        // frontend modes (it cannot open here).
        const std::vector<std::string> v4l2 = { "create PlVkRenderer", "create SdlRenderer", "create SdlRenderer" };
        // The software step: h264 with the SDL double.
        const std::vector<std::string> software = v4l2;
        // Puts the steps of one selection together in order, so each row reads as the list of
        // steps that run.
        auto join = [](std::initializer_list<std::vector<std::string>> parts) {
            std::vector<std::string> all;
            for (const auto& part : parts) {
                all.insert(all.end(), part.begin(), part.end());
            }
            return all;
        };

        // Pass 0 has nothing to offer, as h264 has no Vulkan configuration here. VA-API and VDPAU
        // follow in pass 1, then h264_v4l2m2m, then CUDA, which Vulkan first puts in pass 2, and
        // at last software decoding.
        QTest::newRow("defaults: Vulkan first")
            << QStringList() << Vds::VDS_AUTO << false << true
            << join({ { "create VAAPIRenderer pass 1", "create VDPAURenderer pass 1" }, v4l2, { "create CUDARenderer" }, software });
        // In native order VA-API and VDPAU come in pass 0. All three configurations then return in
        // pass 1, in the order FFmpeg lists them: CUDA, VA-API, VDPAU. Pass 2 adds nothing.
        QTest::newRow("FORCE_VAAPI: native order")
            << QStringList { "FORCE_VAAPI=1" } << Vds::VDS_AUTO << false << true
            << join({ { "create VAAPIRenderer pass 0", "create VDPAURenderer pass 0" }, v4l2,
                      { "create CUDARenderer", "create VAAPIRenderer pass 1", "create VDPAURenderer pass 1" }, software });
        QTest::newRow("prefer Vulkan 0: native order")
            << QStringList { "CORVANTIS_PREFER_VULKAN_DECODING=0" } << Vds::VDS_AUTO << false << true
            << join({ { "create VAAPIRenderer pass 0", "create VDPAURenderer pass 0" }, v4l2,
                      { "create CUDARenderer", "create VAAPIRenderer pass 1", "create VDPAURenderer pass 1" }, software });
        // Disabling VA-API takes its entries out of both passes and leaves the order of the others
        // alone, even though FORCE_VAAPI is set as well.
        QTest::newRow("VA-API disabled, native order")
            << QStringList { "FORCE_VAAPI=1", "CORVANTIS_DISABLE_VAAPI=1" } << Vds::VDS_AUTO << false << true
            << join({ { "create VDPAURenderer pass 0" }, v4l2, { "create CUDARenderer", "create VDPAURenderer pass 1" }, software });
        QTest::newRow("VA-API disabled, Vulkan first")
            << QStringList { "CORVANTIS_DISABLE_VAAPI=1" } << Vds::VDS_AUTO << false << true
            << join({ { "create VDPAURenderer pass 1" }, v4l2, { "create CUDARenderer" }, software });
        QTest::newRow("forced software") << QStringList { "FORCE_VAAPI=1" } << Vds::VDS_FORCE_SOFTWARE << false << true << software;
        // The hardware steps are those of the defaults, but the software step is left out, so the
        // whole initialisation fails. h264_v4l2m2m is still tried because it counts as hardware.
        QTest::newRow("forced hardware")
            << QStringList() << Vds::VDS_FORCE_HARDWARE << false << false
            << join({ { "create VAAPIRenderer pass 1", "create VDPAURenderer pass 1" }, v4l2, { "create CUDARenderer" } });
        // h264 is out of every later hardware pass once VA-API says the GPU cannot decode it.
        QTest::newRow("no hardware support")
            << QStringList { "FORCE_VAAPI=1" } << Vds::VDS_AUTO << true << true
            << join({ { "create VAAPIRenderer pass 0" }, v4l2, software });
        QTest::newRow("missing hint, then the search")
            << QStringList { "H264_DECODER_HINT=no_such_decoder", "CORVANTIS_DISABLE_VAAPI=1" } << Vds::VDS_FORCE_SOFTWARE
            << false << true << software;
        QTest::newRow("hint of another codec is ignored")
            << QStringList { "HEVC_DECODER_HINT=hevc" } << Vds::VDS_FORCE_SOFTWARE << false << true << software;
        // A hinted decoder runs through its hardware configurations although software is forced:
        // the preference limits the search, not the hint. With Vulkan first they appear as pass 1,
        // pass 1 and pass 2.
        QTest::newRow("h264 hint with its configurations")
            << QStringList { "H264_DECODER_HINT=h264" } << Vds::VDS_FORCE_SOFTWARE << false << true
            << join({ { "create VAAPIRenderer pass 1", "create VDPAURenderer pass 1", "create CUDARenderer" }, software });
    }

    void selectionOrder()
    {
        QFETCH(QStringList, environment);
        QFETCH(Vds, vds);
        QFETCH(bool, vaapiLacksHardware);
        QFETCH(bool, succeeds);
        QFETCH(std::vector<std::string>, creations);
        setEnvironment(environment);
        Doubles doubles;
        // This reason speaks about the codec on this GPU, not about the renderer, so it shortens
        // the search for h264 while h264_v4l2m2m, a different decoder, still gets its turn.
        if (vaapiLacksHardware) {
            doubles.behaviours[RendererKind::Vaapi].failure = IFFmpegRenderer::InitFailureReason::NoHardwareSupport;
        }
        SdlLogCapture log;
        FFmpegVideoDecoder decoder(true, doubles.factories());
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, vds);
        QCOMPARE(decoder.initialize(&params), succeeds);
        QCOMPARE(joined(only("create ")), joined(creations));

        // Asks the policy under the same environment the decoder saw. The fallback message is due
        // once when Vulkan was to go first, and not at all when software was forced, since there
        // is no native hardware step then.
        const bool vulkanFirst = LinuxVideoPolicy::preferVulkan();
        QCOMPARE(log.count("Vulkan Video unavailable; trying native hardware fallback"),
                 vulkanFirst && vds != Vds::VDS_FORCE_SOFTWARE ? 1 : 0);
        QCOMPARE(log.contains("Skipping remaining hwaccels due lack of hardware support for specified codec"), vaapiLacksHardware);
        if (vds != Vds::VDS_FORCE_SOFTWARE) {
            QVERIFY(log.contains("Skipping h264_cuvid due to missing libnvcuvid.so.1 (set TESSAVANE_ALLOW_CUVID=1 to force)"));
        }
        if (environment.contains(QStringLiteral("H264_DECODER_HINT=no_such_decoder"))) {
            QVERIFY(log.contains("Custom H.264 decoder (H264_DECODER_HINT) failed to load: no_such_decoder"));
        }
        if (environment.contains(QStringLiteral("H264_DECODER_HINT=h264"))) {
            QVERIFY(log.contains("Using custom H.264 decoder (H264_DECODER_HINT): h264"));
        }
        if (succeeds) {
            // The software decoder opened, and the SDL double proved itself on the test frame.
            QCOMPARE(only("open ").back(), std::string("open h264 on SdlRenderer"));
            QCOMPARE(only("test frame ").back(), std::string("test frame SdlRenderer 1280x720"));
            QVERIFY(!decoder.isHardwareAccelerated());
        } else {
            QVERIFY(log.contains("Unable to find working decoder for format: 1"));
        }
    }

    // A renderer type that failed for want of its software stack is not initialised again by
    // the same decoder object, though it is still built; a new decoder object tries it again.
    void failedRendererIsRemembered()
    {
        // Vulkan is offered twice, for h264_v4l2m2m and for the h264 software step. The first
        // attempt initialises and fails for good; the second double is built, recognised by its
        // type and dropped. That makes two creations but one initialisation.
        Doubles doubles;
        doubles.behaviours[RendererKind::Vulkan].failure = IFFmpegRenderer::InitFailureReason::NoSoftwareSupport;
        SdlLogCapture log;
        {
            FFmpegVideoDecoder decoder(true, doubles.factories());
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(decoder.initialize(&params));
        }
        QCOMPARE(only("create PlVkRenderer").size(), size_t(2));
        QCOMPARE(only("init PlVkRenderer").size(), size_t(1));
        QCOMPARE(log.count("'Vulkan (libplacebo)' failed to initialize. It will not be tried again."), 1);
        QCOMPARE(log.count("Skipping 'Vulkan (libplacebo)' due to prior failure"), 1);

        s_Attempts.clear();
        FFmpegVideoDecoder another(true, doubles.factories());
        // Forced software leaves a single step that offers Vulkan, so one initialisation is the
        // full count for a decoder that remembers nothing from the one before.
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_SOFTWARE);
        QVERIFY(another.initialize(&params));
        QCOMPARE(only("init PlVkRenderer").size(), size_t(1));
    }

    // Within one probe run a renderer type that failed for good is not initialised again by the
    // next probe decoder, whatever its codec; a failure that may depend on the format is not
    // shared, and decoders outside the run (or after it) try everything again.
    void probeRunSharesTerminalFailures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("inRun");
        QTest::addColumn<int>("vulkanInits");
        QTest::addColumn<int>("failureLines");
        const int terminal = int(IFFmpegRenderer::InitFailureReason::NoSoftwareSupport);
        const int unknown = int(IFFmpegRenderer::InitFailureReason::Unknown);
        // Three decoders, one per codec, share the failure of the first: one initialisation and
        // one log line for the whole run. Without a run each decoder learns it for itself, which
        // makes three of both.
        QTest::newRow("terminal, in a run") << terminal << true << 1 << 1;
        QTest::newRow("terminal, no run") << terminal << false << 3 << 3;
        // -1: at least once by every decoder.
        QTest::newRow("format-dependent, in a run") << unknown << true << -1 << 0;
    }

    void probeRunSharesTerminalFailures()
    {
        QFETCH(int, failure);
        QFETCH(bool, inRun);
        QFETCH(int, vulkanInits);
        QFETCH(int, failureLines);
        Doubles doubles;
        doubles.behaviours[RendererKind::Vulkan].failure = IFFmpegRenderer::InitFailureReason(failure);
        SdlLogCapture log;
        {
            // The optional lets one block serve both cases: the run starts with emplace and ends
            // with the scope, before the check that no run is active.
            std::optional<DecoderProbeRun> run;
            if (inRun) {
                run.emplace();
            }
            for (int format : { VIDEO_FORMAT_H264_8BIT_420, VIDEO_FORMAT_HEVC_8BIT_420, VIDEO_FORMAT_AV1_8BIT_420 }) {
                QVERIFY(doubles.probe(format) != nullptr);
            }
            const int inits = int(only("init PlVkRenderer").size());
            if (vulkanInits >= 0) {
                QCOMPARE(inits, vulkanInits);
            } else {
                // A failure that is not final may be met several times within one decoder, so the
                // count has a lower bound of one for each of the three codecs and no exact value.
                QVERIFY2(inits >= 3, qPrintable(QString::number(inits)));
            }
            QCOMPARE(log.count("'Vulkan (libplacebo)' failed to initialize. It will not be tried again."), failureLines);
        }
        QCOMPARE(DecoderProbeRun::active(), nullptr);

        s_Attempts.clear();
        // The run is over, so its knowledge must be gone and Vulkan is initialised again even
        // where the failure was final.
        QVERIFY(doubles.probe(VIDEO_FORMAT_H264_8BIT_420) != nullptr);
        QVERIFY(!only("init PlVkRenderer").empty());
    }

    // A stream's decoder made while a probe run is active on its thread keeps to itself.
    void probeRunLeavesStreamDecodersAlone()
    {
        Doubles doubles;
        doubles.behaviours[RendererKind::Vulkan].failure = IFFmpegRenderer::InitFailureReason::NoSoftwareSupport;
        DecoderProbeRun run;
        // Fills the run with the Vulkan failure first. Without this the stream decoder below would
        // have nothing to ignore and the test would prove nothing.
        QVERIFY(doubles.probe(VIDEO_FORMAT_H264_8BIT_420) != nullptr);
        s_Attempts.clear();
        FFmpegVideoDecoder stream(false, doubles.factories());
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_SOFTWARE);
        params.testOnly = false;
        params.window = nullptr;
        // The result does not matter and is not checked, as there is no window to draw in. What
        // counts is that Vulkan was initialised in spite of the failure noted in the run.
        stream.initialize(&params);
        QVERIFY(!only("init PlVkRenderer").empty());
        QCOMPARE(run.failedRenderers.count(IFFmpegRenderer::RendererType::Vulkan), size_t(1));
    }

    // A CUVID decoder is tried only when NVIDIA's library loads or the override is exactly "1".
    void cuvidProbe_data()
    {
        QTest::addColumn<QString>("allow");
        QTest::addColumn<bool>("tried");
        QTest::newRow("unset") << QString() << false;
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow("true") << QStringLiteral("true") << false;
        QTest::newRow("01") << QStringLiteral("01") << false;
    }

    void cuvidProbe()
    {
        QFETCH(QString, allow);
        QFETCH(bool, tried);
        // A null string means the variable is left unset, which is a different case from setting
        // it to an empty value.
        setEnvironment(allow.isNull() ? QStringList() : QStringList { "TESSAVANE_ALLOW_CUVID=" + allow });
        Doubles doubles;
        doubles.behaviours[RendererKind::Sdl].anyPixelFormat = true;
        SdlLogCapture log;
        FFmpegVideoDecoder decoder(true, doubles.factories());
        // Forced hardware keeps the h264 software decoder from succeeding, so initialize fails in
        // each row and the log alone tells whether CUVID was tried.
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_HARDWARE);
        QVERIFY(!decoder.initialize(&params));
        QCOMPARE(log.contains("Skipping h264_cuvid due to missing libnvcuvid.so.1 (set TESSAVANE_ALLOW_CUVID=1 to force)"), !tried);
        // Tried: its CUDA configuration, then its listed formats (NV12 is not the SDL double's
        // preferred one, but it takes it).
        QCOMPARE(log.contains("Trying SdlRenderer for codec h264_cuvid due to compatible pixel format: 0x17"), tried);
        // 0x17 is 23, FFmpeg's number for NV12. The SDL double accepts it through anyPixelFormat
        // but does not prefer it, so this message must not appear even when CUVID is tried.
        QCOMPARE(log.contains("Trying SdlRenderer for codec h264_cuvid due to preferred pixel format"), false);
    }

    // NVIDIA's library is looked for once per probe run, and each CUVID decoder it rules out is
    // reported once.
    void cuvidProbeOncePerRun()
    {
        setEnvironment({});
        Doubles doubles;
        SdlLogCapture log;
        DecoderProbeRun run;
        for (int round = 0; round < 2; round++) {
            FFmpegVideoDecoder decoder(true, doubles.factories());
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_HARDWARE);
            QVERIFY(!decoder.initialize(&params));
        }
        // An optional holding false means the library was looked for and not found, while an empty
        // one would mean that nobody has looked yet. The second decoder reads the stored answer,
        // which is why the skip is logged once.
        QCOMPARE(run.cuvidLibraryPresent, std::optional<bool>(false));
        QCOMPARE(log.count("Skipping h264_cuvid due to missing libnvcuvid.so.1 (set TESSAVANE_ALLOW_CUVID=1 to force)"), 1);
    }

    // A backend that prefers to present itself but fails as its own frontend gets an alternate
    // frontend next.
    void directFailureTriesAlternateFrontend()
    {
        Doubles doubles;
        // As its own frontend SDL fails the test frame, and since it can export EGL images the
        // second round puts an EGL frontend over a new SDL backend. There the test frame goes to
        // EGL, so the SDL double's answer no longer matters.
        Behaviour& sdl = doubles.behaviours[RendererKind::Sdl];
        sdl.prefersDirect = true;
        sdl.exportsEgl = true;
        sdl.testRendersAsFrontendOnly = true;
        doubles.behaviours[RendererKind::Egl].initializes = true;
        SdlLogCapture log;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);
        // The whole sequence matters: the failed round is torn down and its backend is built,
        // initialised and opened again. The Vulkan double comes first because it is offered
        // software frames before SDL, and fails.
        QCOMPARE(joined(s_Attempts), joined({ "create PlVkRenderer", "init PlVkRenderer 1280x720", "create SdlRenderer",
                                              "init SdlRenderer 1280x720", "open h264 on SdlRenderer",
                                              "test frame SdlRenderer 1280x720", "create SdlRenderer",
                                              "init SdlRenderer 1280x720", "create EGLRenderer over SDL",
                                              "init EGLRenderer 1280x720", "open h264 on SdlRenderer",
                                              "test frame EGLRenderer 1280x720" }));
        QVERIFY(log.contains("Test decode failed (testRenderFrame)"));
    }

    // A 10-bit stream needs an HDR-capable zero-copy frontend: a Vulkan one without HDR output
    // is dropped for the DRM one.
    void tenBitNeedsHdrFrontend()
    {
        Doubles doubles;
        Behaviour& sdl = doubles.behaviours[RendererKind::Sdl];
        sdl.direct = true;
        sdl.exportsDrmPrime = true;
        // Vulkan is asked twice. Alone it fails, being frontend-only, but with an unknown reason,
        // so its type is not given up. Over SDL it initialises, yet has no RENDER_ATTR_HDR_OUTPUT,
        // so the DRM double, which has it, takes over.
        doubles.behaviours[RendererKind::Vulkan].initializes = true;
        doubles.behaviours[RendererKind::Vulkan].frontendOnly = true;
        Behaviour& drm = doubles.behaviours[RendererKind::Drm];
        drm.initializes = true;
        drm.attributes = RENDER_ATTR_HDR_OUTPUT;
        drm.anyPixelFormat = true;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_HEVC_10BIT_420);
        QVERIFY(decoder != nullptr);
        QCOMPARE(joined(only("create ")), joined({ "create PlVkRenderer", "create SdlRenderer", "create PlVkRenderer over SDL",
                                                   "create DrmRenderer over SDL" }));
        QCOMPARE(only("test frame ").back(), std::string("test frame DrmRenderer 1280x720"));
        QVERIFY(decoder->isHdrSupported());
    }

    // With PREFER_VULKAN, an 8-bit stream over a VA-API backend gets a Vulkan frontend, or EGL
    // when Vulkan does not initialise.
    void preferVulkanFrontend_data()
    {
        QTest::addColumn<bool>("vulkanInitializes");
        QTest::addColumn<QString>("frontend");
        QTest::newRow("Vulkan") << true << "PlVkRenderer";
        QTest::newRow("EGL") << false << "EGLRenderer";
    }

    void preferVulkanFrontend()
    {
        QFETCH(bool, vulkanInitializes);
        QFETCH(QString, frontend);
        // FORCE_VAAPI selects the native order, so VA-API comes up in pass 0 before anything else
        // and the first two creations are known.
        setEnvironment({ "PREFER_VULKAN=1", "FORCE_VAAPI=1" });
        Doubles doubles;
        Behaviour& vaapi = doubles.behaviours[RendererKind::Vaapi];
        vaapi.initializes = true;
        vaapi.exportsEgl = true;
        doubles.behaviours[RendererKind::Vulkan].initializes = vulkanInitializes;
        doubles.behaviours[RendererKind::Egl].initializes = true;
        FFmpegVideoDecoder decoder(true, doubles.factories());
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_HARDWARE);
        QVERIFY(!decoder.initialize(&params)); // the VA-API double has no device to decode with
        const std::vector<std::string> creations = only("create ");
        QCOMPARE(creations[0], std::string("create VAAPIRenderer pass 0"));
        QCOMPARE(creations[1], std::string("create PlVkRenderer over VAAPI"));
        // Vulkan is asked first in both rows, so creations[1] is the same. If it initialises it is
        // the frontend; if not, EGL is the next creation, at index 2.
        QCOMPARE(QString::fromStdString(creations[vulkanInitializes ? 1 : 2]), QStringLiteral("create %1 over VAAPI").arg(frontend));
    }

    // A backend that needs a test frame is proven at 1280x720 and rebuilt for the stream; when
    // the rebuilt one fails, the attempt fails.
    void testFrameThenRebuild()
    {
        Doubles doubles;
        Behaviour& sdl = doubles.behaviours[RendererKind::Sdl];
        // Asks for the detour through a test run even though this is a stream's decoder, which
        // would otherwise go straight to the stream size.
        sdl.needsTestFrame = true;
        sdl.prefersDirect = true;
        sdl.failInitializeAfter = 1; // the test run's backend initialises, the stream's does not
        SdlLogCapture log;
        FFmpegVideoDecoder decoder(false, doubles.factories());
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_SOFTWARE);
        params.testOnly = false;
        QVERIFY(!decoder.initialize(&params));
        const std::vector<std::string> inits = only("init SdlRenderer");
        // Test run, stream (fails), then the other frontend mode, whose backend fails at once.
        QCOMPARE(joined(inits), joined({ "init SdlRenderer 1280x720", "init SdlRenderer 1920x1080", "init SdlRenderer 1280x720" }));
        QVERIFY(log.contains("Decoder failed to initialize after successful test"));
        // The decoder object still exists at this point, so a failed initialisation must not have
        // started its thread at all.
        QVERIFY(!processHasThread("FFDecoder"));
    }

    // A probe decoder opens and tests, and starts nothing.
    void probeStartsNothing()
    {
        TestVideoSession session;
        ActiveVideoSession active(&session);
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);
        QVERIFY(!processHasThread("FFDecoder"));
        QVERIFY(!processHasThread("PacerRender"));
        // Switching the overlay on notifies whichever renderer is registered for overlays. A probe
        // must not have registered its own, so its doubles record nothing.
        // decoderThreadDecodesPulledUnits shows the opposite for a stream's decoder.
        session.m_Overlays.setOverlayState(Overlay::OverlayDebug, true);
        QVERIFY(only("overlay ").empty());
    }

    // A test decode that FFmpeg answers with "try again" gives up after five rounds.
    void testDecodeGivesUp()
    {
        // The HEVC decoder skips every unit of the H.264 test frame (their headers read as
        // units of another layer).
        setEnvironment({ "H264_DECODER_HINT=hevc" });
        Doubles doubles;
        SdlLogCapture log;
        FFmpegVideoDecoder decoder(true, doubles.factories());
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_SOFTWARE);
        // Covers the whole initialisation, so the time can only be checked from below: the five
        // waits make up 500 ms, and building the doubles and decoding with h264 come on top.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(decoder.initialize(&params)); // h264 after the hint
        QVERIFY(log.contains("Test decode failed (avcodec_receive_frame): Resource temporarily unavailable"));
        QVERIFY(log.contains("Custom H.264 decoder (H264_DECODER_HINT) failed to load: hevc"));
        // Five rounds, 100 ms apart.
        QVERIFY(timer.elapsed() >= 5 * 100);
        QCOMPARE(only("open ").front(), std::string("open hevc on SdlRenderer"));
        QCOMPARE(only("open ").back(), std::string("open h264 on SdlRenderer"));
    }

    void capabilities_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<int>("rendererCapabilities");
        QTest::addColumn<int>("expected");
        // Depends on the machine, so the test works it out: two CPUs give 2 slices, eight give 4.
        const int slices = std::min(SDL_GetCPUCount(), 4);
        const int software = CAPABILITY_SLICES_PER_FRAME(slices) | CAPABILITY_PULL_RENDERER | CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
        QTest::newRow("software decoder") << QString() << 0 << software;
        QTest::newRow("renderer bits added") << QString() << CAPABILITY_RFI_H264 << (software | CAPABILITY_RFI_H264);
        // The override replaces everything the decoder and the renderer report, even the bit the
        // renderer adds in this row. Only the pull bit is put back, as the decoder fetches its
        // units itself.
        QTest::newRow("override 0") << QStringLiteral("0") << CAPABILITY_RFI_H264 << CAPABILITY_PULL_RENDERER;
        QTest::newRow("override hex") << QStringLiteral("0x44") << 0 << (0x44 | CAPABILITY_PULL_RENDERER);
        // Overrides are read with the base their prefix tells, as in C: 010 is octal and gives 8,
        // 0x44 is hexadecimal.
        QTest::newRow("override octal") << QStringLiteral("010") << 0 << (8 | CAPABILITY_PULL_RENDERER);
        QTest::newRow("override decimal") << QStringLiteral("2") << 0 << (2 | CAPABILITY_PULL_RENDERER);
    }

    void capabilities()
    {
        QFETCH(QString, override);
        QFETCH(int, rendererCapabilities);
        QFETCH(int, expected);
        Doubles doubles;
        doubles.behaviours[RendererKind::Sdl].capabilities = rendererCapabilities;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);
        // Set after the probe was initialised, so the override has to be read when the
        // capabilities are asked for.
        setEnvironment(override.isNull() ? QStringList() : QStringList { "DECODER_CAPS=" + override });
        SdlLogCapture log;
        QCOMPARE(decoder->getDecoderCapabilities(), expected);
        if (!override.isNull()) {
            // Base 0 reads the prefix the same way here, and the log shows the number in
            // hexadecimal: "010" is expected as 0x8.
            QVERIFY(log.contains(QStringLiteral("Using decoder capability override: 0x%1").arg(override.toInt(nullptr, 0), 0, 16).toStdString()));
        } else {
            QVERIFY(log.contains("Encoder configured for " + std::to_string(std::min(SDL_GetCPUCount(), 4)) + " slices per frame"));
        }
    }

    void maxResolution_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<QSize>("size");
        // A size of 0 by 0 stands for no limit, so callers must not take it for a real resolution.
        QTest::newRow("no limit") << 0 << QSize(0, 0);
        QTest::newRow("1080p") << RENDER_ATTR_MAX_1080P << QSize(1920, 1080);
    }

    void maxResolution()
    {
        QFETCH(int, attributes);
        QFETCH(QSize, size);
        Doubles doubles;
        doubles.behaviours[RendererKind::Sdl].attributes = attributes;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);
        QCOMPARE(decoder->getDecoderMaxResolution(), size);
    }

    // Nothing is decoded before a key frame, and nothing of such a unit is counted.
    void predictedFrameFirstWaitsForIdr()
    {
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_HEVC_8BIT_420);
        QVERIFY(decoder != nullptr);
        // Carries a host latency of 30 so that a unit counted by mistake would show up in the
        // maximum, which has to remain 0.
        const std::unique_ptr<Unit> p = parameterSetUnit(7, DECODE_UNIT_P_FRAME, 30);
        // The same unit is refused here and accepted after the key frame below, so the difference
        // lies in the decoder's state and not in the data.
        QCOMPARE(decoder->submitDecodeUnit(&p->du), DECODE_STATUS_NEED_IDR);
        const VIDEO_STATS& stats = decoder->activeVideoStats();
        QCOMPARE(stats.receivedFrames, 0u);
        QCOMPARE(stats.totalFrames, 0u);
        QCOMPARE(stats.maxHostProcessingLatency, uint16_t(0));
        const std::unique_ptr<Unit> idr = parameterSetUnit(8, DECODE_UNIT_IDR_FRAME);
        QCOMPARE(decoder->submitDecodeUnit(&idr->du), DECODE_STATUS_OK);
        // Once FFmpeg has a key frame, predicted frames go in.
        QCOMPARE(decoder->submitDecodeUnit(&p->du), DECODE_STATUS_OK);
    }

    // Frame numbers 10, 11, 15: three lost on the network; host latencies summed.
    void frameNumberGapsCountAsLost()
    {
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_HEVC_8BIT_420);
        QVERIFY(decoder != nullptr);
        // From 11 to 15 the numbers 12, 13 and 14 are lost, which makes 3 dropped and 6 in total
        // with the 3 received. A latency of 0 means none was reported: it leaves the minimum at 25
        // and is not among the 2 frames behind the sum of 65.
        const std::pair<int, uint16_t> units[] = { { 10, 0 }, { 11, 40 }, { 15, 25 } };
        for (const auto& [number, latency] : units) {
            const std::unique_ptr<Unit> unit = parameterSetUnit(number, number == 10 ? DECODE_UNIT_IDR_FRAME : DECODE_UNIT_P_FRAME, latency);
            QCOMPARE(decoder->submitDecodeUnit(&unit->du), DECODE_STATUS_OK);
        }
        const VIDEO_STATS& stats = decoder->activeVideoStats();
        QCOMPARE(stats.receivedFrames, 3u);
        QCOMPARE(stats.totalFrames, 6u);
        QCOMPARE(stats.networkDroppedFrames, 3u);
        QCOMPARE(stats.minHostProcessingLatency, uint16_t(25));
        QCOMPARE(stats.maxHostProcessingLatency, uint16_t(40));
        QCOMPARE(stats.totalHostProcessingLatency, 65u);
        QCOMPARE(stats.framesWithHostProcessingLatency, 2u);
        // Each unit was received at 100 and queued at 104, so it adds 4.
        QCOMPARE(stats.totalReassemblyTime, 3u * 4u);
    }

    // Twenty failures in a row ask the session, once, to rebuild the decoder.
    void failureLimitResetsDecoder()
    {
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);
        SdlLogCapture log;
        // Counts the reset events without taking them out of the queue, so the number grows if the
        // decoder pushes a second one. Pumping first brings the queue up to date.
        auto resetEvents = [] {
            SDL_PumpEvents();
            return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_RENDER_DEVICE_RESET, SDL_RENDER_DEVICE_RESET);
        };
        // One call more than the limit: the event appears with unit 20, and unit 21 must not add
        // another. The units are labelled as key frames because predicted ones would be turned
        // away before FFmpeg sees them.
        for (int i = 1; i <= 21; i++) {
            Unit unit(k_OrphanSlice, sizeof(k_OrphanSlice), i, DECODE_UNIT_IDR_FRAME);
            QCOMPARE(decoder->submitDecodeUnit(&unit.du), DECODE_STATUS_NEED_IDR);
            QCOMPARE(resetEvents(), i < 20 ? 0 : 1);
        }
        QCOMPARE(log.count("avcodec_send_packet() failed: Invalid data found when processing input (frame 20)"), 1);
        QCOMPARE(log.count("Resetting decoder due to consistent failure"), 1);
    }

    // The window closes with the first unit a second after it started: its counts move to the
    // last window and into the total, and with the performance overlay on, the overlay shows
    // both windows.
    void statisticsWindowRolls_data()
    {
        QTest::addColumn<bool>("overlay");
        QTest::newRow("overlay on") << true;
        QTest::newRow("overlay off") << false;
    }

    void statisticsWindowRolls()
    {
        QFETCH(bool, overlay);
        TestVideoSession session;
        ActiveVideoSession active(&session);
        session.m_Overlays.setOverlayState(Overlay::OverlayDebug, overlay);
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_HEVC_8BIT_420);
        QVERIFY(decoder != nullptr);

        const std::unique_ptr<Unit> first = parameterSetUnit(1, DECODE_UNIT_IDR_FRAME, 20);
        QCOMPARE(decoder->submitDecodeUnit(&first->du), DECODE_STATUS_OK);
        // Kept as a value, since the decoder puts a new start time into its statistics when the
        // window rolls.
        const Uint32 start = decoder->activeVideoStats().measurementStartTimestamp;
        // Without units no window closes, however long it takes.
        QVERIFY(waitFor([&] { return SDL_TICKS_PASSED(SDL_GetTicks(), start + FFmpegVideoDecoder::k_StatsWindowMs); }));
        // Time alone closes nothing: the second is over, but the check is made when a unit
        // arrives, so the last window is still empty.
        QCOMPARE(decoder->lastVideoStats().receivedFrames, 0u);

        // Frame 3 after frame 1 means one lost. The gap is noted before the window closes, so the
        // closed one has 1 received and 1 dropped, 2 in total, and the new one starts with this
        // unit alone.
        const std::unique_ptr<Unit> second = parameterSetUnit(3, DECODE_UNIT_IDR_FRAME, 30);
        QCOMPARE(decoder->submitDecodeUnit(&second->du), DECODE_STATUS_OK);
        // The gap belongs to the closed window; the unit itself to the new one.
        QCOMPARE(decoder->lastVideoStats().receivedFrames, 1u);
        QCOMPARE(decoder->lastVideoStats().totalFrames, 2u);
        QCOMPARE(decoder->lastVideoStats().networkDroppedFrames, 1u);
        QCOMPARE(decoder->lastVideoStats().minHostProcessingLatency, uint16_t(20));
        QCOMPARE(decoder->globalVideoStats().totalFrames, 2u);
        QVERIFY(decoder->globalVideoStats().receivedFps > 0);
        QCOMPARE(decoder->activeVideoStats().receivedFrames, 1u);
        QCOMPARE(decoder->activeVideoStats().networkDroppedFrames, 0u);
        QVERIFY(decoder->activeVideoStats().measurementStartTimestamp != start);

        const std::string text = session.m_Overlays.getOverlayText(Overlay::OverlayDebug);
        if (overlay) {
            QVERIFY2(text.rfind("Video stream: 1280x720 ", 0) == 0, text.c_str());
            QVERIFY2(text.find(" FPS (Codec: HEVC)\nIncoming frame rate from network: ") != std::string::npos, text.c_str());
            // Latencies are kept in tenths of a millisecond, so the 20 of the first unit prints as
            // 2.0. The 30 of the second is not in the text, which is written before that unit is
            // counted.
            QVERIFY2(text.find("Host processing latency min/max/average: 2.0/2.0/2.0 ms\n") != std::string::npos, text.c_str());
        } else {
            QVERIFY(text.empty());
        }
    }

    // The statistics text, piece by piece, and cut at the last piece that fits.
    void statisticsText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        const QString stream = QStringLiteral("Video stream: 1280x720 59.50 FPS (Codec: H.264)\n");
        const QString rates = QStringLiteral("Incoming frame rate from network: 58.00 FPS\nDecoding frame rate: 57.50 FPS\n"
                                             "Rendering frame rate: 57.00 FPS\n");
        const QString latency = QStringLiteral("Host processing latency min/max/average: 1.5/4.0/2.5 ms\n");
        const QString drops = QStringLiteral("Frames dropped by your network connection: 2.50%\n"
                                             "Frames dropped due to network jitter: 1.25%\n"
                                             "Average network latency: N/A\n"
                                             "Average decoding time: 3.50 ms\n"
                                             "Average frame queue delay: 0.50 ms\n"
                                             "Average rendering time (including monitor V-sync latency): 8.00 ms\n");
        const QString all = stream + rates + latency + drops;
        QTest::newRow("all") << 512 << all;
        // A buffer as long as the text has no room for the terminating zero, so the last piece is
        // dropped as a whole rather than cut in the middle. The drops text is one piece, although
        // it has six lines.
        QTest::newRow("cut in the drops") << int(all.size()) << stream + rates + latency;
        QTest::newRow("cut in the rates") << int(stream.size() + 20) << stream;
        // One byte more than the first piece is enough for it and its terminator, so the
        // comparison with the space left must not be off by one.
        QTest::newRow("exactly the first piece") << int(stream.size() + 1) << stream;
        QTest::newRow("nothing fits") << 10 << QString();
    }

    void statisticsText()
    {
        QFETCH(int, length);
        QFETCH(QString, text);
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);

        // The values give round results: 100 over 4 frames is 25 tenths or 2.5 ms, 10 of 400 is
        // 2.50%, 4 of 320 is 1.25%, 1120 over 320 is 3.50 ms, and 100 and 1600 over 200 are 0.50
        // and 8.00 ms. With no round-trip time the network latency reads N/A.
        VIDEO_STATS stats {};
        stats.totalFps = 59.5f;
        stats.receivedFps = 58.0f;
        stats.decodedFps = 57.5f;
        stats.renderedFps = 57.0f;
        stats.minHostProcessingLatency = 15;
        stats.maxHostProcessingLatency = 40;
        stats.totalHostProcessingLatency = 100;
        stats.framesWithHostProcessingLatency = 4;
        stats.totalFrames = 400;
        stats.networkDroppedFrames = 10;
        stats.decodedFrames = 320;
        stats.pacerDroppedFrames = 4;
        stats.renderedFrames = 200;
        stats.totalDecodeTime = 1120;
        stats.totalPacerTime = 100;
        stats.totalRenderTime = 1600;
        // One byte longer than the length given to the decoder. Filled with 'x', it shows a write
        // past the end, and also a text that was not terminated, even when no piece fits.
        std::vector<char> buffer(size_t(length) + 1, 'x');
        decoder->stringifyVideoStats(stats, buffer.data(), length);
        QCOMPARE(QString::fromLatin1(buffer.data()), text);
        QCOMPARE(buffer[size_t(length)], 'x');
    }

    void statisticsTextParts()
    {
        Doubles doubles;
        const std::unique_ptr<FFmpegVideoDecoder> decoder = doubles.probe(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(decoder != nullptr);
        char text[512];
        VIDEO_STATS stats {};
        // Empty statistics must give an empty string: each piece is left out when its counts or
        // rates are zero, which also keeps the averages from dividing by zero.
        decoder->stringifyVideoStats(stats, text, sizeof(text));
        QCOMPARE(QString::fromLatin1(text), QString());
        // Rates and host latency stay zero, so the text must begin with the drops piece: the
        // pieces appear independently of one another.
        stats.renderedFrames = 2;
        stats.decodedFrames = 2;
        stats.totalFrames = 2;
        stats.lastRtt = 12;
        stats.lastRttVariance = 3;
        decoder->stringifyVideoStats(stats, text, sizeof(text));
        QVERIFY2(QString::fromLatin1(text).startsWith("Frames dropped by your network connection: 0.00%\n"), text);
        QVERIFY2(QString::fromLatin1(text).contains("Average network latency: 12 ms (variance: 3 ms)\n"), text);
    }


    // The decoder thread on units the test hands it: a predicted frame first is answered with
    // a key-frame request; key frames are decoded and rendered on the pacer's render thread,
    // with their presentation times; their SPS buffers go through the rewrite on the way.
    void decoderThreadDecodesPulledUnits()
    {
        TestVideoSession session;
        ActiveVideoSession active(&session);
        // Declared before the decoder's block, so it outlives the decoder thread that waits on it
        // and can still be asked for its wake count afterwards.
        ScriptedUnitSource units;
        Doubles doubles;
        SdlLogCapture log;
        {
            FFmpegVideoDecoder decoder(false, doubles.factories(), units);
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_SOFTWARE);
            params.testOnly = false;
            params.width = 1280;
            params.height = 720;
            QVERIFY(decoder.initialize(&params));
            QVERIFY(log.contains("Using H.264 SPS fixup"));
            QVERIFY(log.contains("Renderer 'SDL' chosen"));
            // The threads name themselves once they run.
            QVERIFY(waitFor([] { return processHasThread("FFDecoder") && processHasThread("PacerRender"); }));
            // The frontend draws the overlays now.
            session.m_Overlays.setOverlayState(Overlay::OverlayDebug, true);
            // Exactly one notification: a stream's decoder registers its chosen frontend, and the
            // backend is not told separately.
            QCOMPARE(only("overlay ").size(), size_t(1));

            const std::unique_ptr<Unit> predicted = h264PictureUnit(1, DECODE_UNIT_P_FRAME);
            const std::unique_ptr<Unit> key = h264PictureUnit(2, DECODE_UNIT_IDR_FRAME);
            const std::unique_ptr<Unit> next = h264PictureUnit(3, DECODE_UNIT_IDR_FRAME);
            // One picture at a time: the pacer keeps only the newest of frames that wait for it.
            units.push(predicted.get());
            units.push(key.get());
            // Waiting for the rendered frame before pushing the next keeps the pacer from ever
            // holding two. The predicted unit was refused, so the first frame to arrive is unit 2.
            QVERIFY(waitFor([&] { return s_Rendered.all().size() == 1; }));
            units.push(next.get());
            QVERIFY(waitFor([&] { return s_Rendered.all().size() == 2; }));
            const std::vector<std::pair<int, int>> expected = { { 1, DECODE_STATUS_NEED_IDR }, { 2, DECODE_STATUS_OK }, { 3, DECODE_STATUS_OK } };
            QCOMPARE(units.completions(), expected);
            // The presentation times are ten times the frame numbers, so 20 and 30 show that units
            // 2 and 3 arrived in order and kept their times through decoder and pacer.
            QCOMPARE(s_Rendered.all(), (std::vector<int64_t> { 20, 30 }));
            QVERIFY(!log.contains("H.264 SPS fixup failed"));
        }
        // Destruction wakes the blocked thread and stops the pacer's.
        QCOMPARE(units.wakes(), 1);
        QVERIFY(!processHasThread("FFDecoder"));
        QVERIFY(!processHasThread("PacerRender"));
    }

    // Twenty refused units in a row end the decoder thread by itself; the rest stay queued for
    // the decoder the session builds next.
    void decoderThreadEndsAtFailureLimit()
    {
        ScriptedUnitSource units;
        Doubles doubles;
        SdlLogCapture log;
        FFmpegVideoDecoder decoder(false, doubles.factories(), units);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420, Vds::VDS_FORCE_SOFTWARE);
        params.testOnly = false;
        QVERIFY(decoder.initialize(&params));
        QVERIFY(waitFor([] { return processHasThread("FFDecoder"); }));
        // Keeps every unit alive to the end of the test. The source holds pointers to the units,
        // which stay valid when the vector grows because only the unique_ptrs move.
        std::vector<std::unique_ptr<Unit>> refused;
        for (int i = 1; i <= 25; i++) {
            refused.push_back(std::make_unique<Unit>(k_OrphanSlice, sizeof(k_OrphanSlice), i, DECODE_UNIT_IDR_FRAME));
            units.push(refused.back().get());
        }
        // The decoder still exists here, so the thread has ended by its own decision and not
        // through the destructor.
        QVERIFY(waitFor([] { return !processHasThread("FFDecoder"); }));
        QCOMPARE(units.completions().size(), size_t(20));
        for (const auto& [number, status] : units.completions()) {
            QCOMPARE(status, DECODE_STATUS_NEED_IDR);
        }
        // 25 pushed less 20 taken. The thread must not fetch a 21st unit, since a unit it took
        // would be lost to the next decoder.
        QCOMPARE(units.queued(), size_t(5));
        QCOMPARE(log.count("Resetting decoder due to consistent failure"), 1);
        SDL_PumpEvents();
        QCOMPARE(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_RENDER_DEVICE_RESET, SDL_RENDER_DEVICE_RESET), 1);
    }

    void codecNames_data()
    {
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<QString>("name");
        QTest::newRow("h264") << VIDEO_FORMAT_H264_8BIT_420 << "H.264";
        QTest::newRow("h264 444") << VIDEO_FORMAT_H264_8BIT_444 << "H.264 4:4:4";
        QTest::newRow("hevc") << VIDEO_FORMAT_HEVC_8BIT_420 << "HEVC";
        QTest::newRow("hevc 444") << VIDEO_FORMAT_HEVC_8BIT_444 << "HEVC 4:4:4";
        QTest::newRow("hevc 10") << VIDEO_FORMAT_HEVC_10BIT_420 << "HEVC 10-bit SDR";
        QTest::newRow("hevc 10 444") << VIDEO_FORMAT_HEVC_10BIT_444 << "HEVC 10-bit SDR 4:4:4";
        QTest::newRow("av1") << VIDEO_FORMAT_AV1_8BIT_420 << "AV1";
        QTest::newRow("av1 444") << VIDEO_FORMAT_AV1_8BIT_444 << "AV1 4:4:4";
        QTest::newRow("av1 10") << VIDEO_FORMAT_AV1_10BIT_420 << "AV1 10-bit SDR";
        QTest::newRow("av1 10 444") << VIDEO_FORMAT_AV1_10BIT_444 << "AV1 10-bit SDR 4:4:4";
        // A name belongs to a single format. A mask of several matches none of them and falls to
        // UNKNOWN rather than to the first match.
        QTest::newRow("two bits") << (VIDEO_FORMAT_H264_8BIT_420 | VIDEO_FORMAT_AV1_8BIT_420) << "UNKNOWN";
    }

    void codecNames()
    {
        QFETCH(int, videoFormat);
        QFETCH(QString, name);
        // No host display in HDR without a stream.
        QCOMPARE(QString::fromLatin1(FFmpegVideoDecoder::codecName(videoFormat)), name);
    }

    void summingWindows()
    {
        VIDEO_STATS first {};
        first.receivedFrames = 10;
        first.totalFrames = 12;
        first.minHostProcessingLatency = 30;
        first.maxHostProcessingLatency = 50;
        first.measurementStartTimestamp = SDL_GetTicks() - 2000;
        VIDEO_STATS second {};
        second.receivedFrames = 5;
        second.totalFrames = 5;
        // Zero means that no latency was reported, so the sum has to keep the 30 of the first
        // window instead of taking 0 as the new minimum.
        second.minHostProcessingLatency = 0; // none in this window
        second.maxHostProcessingLatency = 70;
        second.measurementStartTimestamp = SDL_GetTicks() - 1000;

        // Starts empty: the first addition has to take over the minimum and the start time as they
        // are, not compare them with zero. The second keeps the earlier start, so the rates cover
        // the whole time.
        VIDEO_STATS sum {};
        FFmpegVideoDecoder::addVideoStats(first, sum);
        FFmpegVideoDecoder::addVideoStats(second, sum);
        QCOMPARE(sum.receivedFrames, 15u);
        QCOMPARE(sum.totalFrames, 17u);
        QCOMPARE(sum.minHostProcessingLatency, uint16_t(30));
        QCOMPARE(sum.maxHostProcessingLatency, uint16_t(70));
        QCOMPARE(sum.measurementStartTimestamp, first.measurementStartTimestamp);
        QCOMPARE(sum.lastRtt, 0u); // no control connection
        // 15 frames over the two seconds since the first window started.
        QVERIFY2(sum.receivedFps > 6.5f && sum.receivedFps <= 7.5f, qPrintable(QString::number(sum.receivedFps)));
    }

    void testFrames_data()
    {
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<int>("pixelFormat");
        QTest::newRow("h264") << VIDEO_FORMAT_H264_8BIT_420 << "h264" << int(AV_PIX_FMT_YUV420P);
        QTest::newRow("h264 444") << VIDEO_FORMAT_H264_8BIT_444 << "h264" << int(AV_PIX_FMT_YUV444P);
        QTest::newRow("hevc") << VIDEO_FORMAT_HEVC_8BIT_420 << "hevc" << int(AV_PIX_FMT_YUV420P);
        QTest::newRow("hevc 10") << VIDEO_FORMAT_HEVC_10BIT_420 << "hevc" << int(AV_PIX_FMT_YUV420P10LE);
        QTest::newRow("hevc 444") << VIDEO_FORMAT_HEVC_8BIT_444 << "hevc" << int(AV_PIX_FMT_YUV444P);
        QTest::newRow("hevc 10 444") << VIDEO_FORMAT_HEVC_10BIT_444 << "hevc" << int(AV_PIX_FMT_YUV444P10LE);
        // The AV1 rows name libdav1d, a software decoder, so the frame can be decoded without a
        // GPU.
        QTest::newRow("av1") << VIDEO_FORMAT_AV1_8BIT_420 << "libdav1d" << int(AV_PIX_FMT_YUV420P);
        QTest::newRow("av1 10") << VIDEO_FORMAT_AV1_10BIT_420 << "libdav1d" << int(AV_PIX_FMT_YUV420P10LE);
        QTest::newRow("av1 444") << VIDEO_FORMAT_AV1_8BIT_444 << "libdav1d" << int(AV_PIX_FMT_YUV444P);
        QTest::newRow("av1 10 444") << VIDEO_FORMAT_AV1_10BIT_444 << "libdav1d" << int(AV_PIX_FMT_YUV444P10LE);
    }

    // Each built-in test frame is one decodable key frame of 1280x720 in its profile.
    void testFrames()
    {
        QFETCH(int, videoFormat);
        QFETCH(QString, decoder);
        QFETCH(int, pixelFormat);
        const uint8_t* data = nullptr;
        size_t size = 0;
        QVERIFY(FFmpegVideoDecoder::getTestFrame(videoFormat, &data, &size));
        const AVCodec* codec = avcodec_find_decoder_by_name(decoder.toLatin1().constData());
        QVERIFY(codec != nullptr);
        AVCodecContext* context = avcodec_alloc_context3(codec);
        QVERIFY(avcodec_open2(context, codec, nullptr) == 0);
        // FFmpeg may read past the end of its input, so the data needs zeroed padding behind it.
        // The packet size below leaves the padding out.
        std::vector<uint8_t> padded(data, data + size);
        padded.resize(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        AVPacket* packet = av_packet_alloc();
        // The packet only borrows the vector's memory and has no reference-counted buffer, so
        // av_packet_free releases the packet and leaves the bytes to the vector.
        packet->data = padded.data();
        packet->size = int(size);
        FramePtr frame(av_frame_alloc());
        QCOMPARE(avcodec_send_packet(context, packet), 0);
        // A null packet tells the decoder that the input has ended. Decoders that hold pictures
        // back for reordering or threading then give out the one frame, instead of asking for more
        // data.
        avcodec_send_packet(context, nullptr);
        QCOMPARE(avcodec_receive_frame(context, frame.get()), 0);
        QCOMPARE(frame->width, FFmpegVideoDecoder::k_TestFrameWidth);
        QCOMPARE(frame->height, FFmpegVideoDecoder::k_TestFrameHeight);
        QCOMPARE(frame->format, pixelFormat);
        QVERIFY(frame->key_frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
        // Two formats at once have no test frame, so the lookup must report failure rather than
        // pick one of them.
        QVERIFY(!FFmpegVideoDecoder::getTestFrame(VIDEO_FORMAT_H264_8BIT_420 | VIDEO_FORMAT_HEVC_8BIT_420, &data, &size));
    }
};

// Runs the tests on a QCoreApplication, so they need no display; the SDL events they use are set
// up in initTestCase.
QTEST_GUILESS_MAIN(TestFFmpegDecoder)
#include "tst_ffmpegdecoder.moc"
