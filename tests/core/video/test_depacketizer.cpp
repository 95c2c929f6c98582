// Depacketizer on real encoder output (Debian's ffmpeg with libx264, libx265 and libaom): access
// unit delimiters and SEI are stripped, parameter sets split off, IDR frames detected, AV1 cut to
// the announced length; the delivered stream decodes to the same pictures as the original. Also
// the frame queue: pull interface, overflow, decoder refresh and the consecutive drop limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

#include "VideoHarness.h"

using namespace videotest;

namespace {

using Bytes = std::vector<uint8_t>;

// The encoder's files, in a folder that goes with the process.
struct TempDir {
    std::string path;
    TempDir()
    {
        const char* base = getenv("TMPDIR");
        std::string tmpl = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/corvantis-depacketizer-XXXXXX";
        if (mkdtemp(tmpl.data()) != nullptr) path = tmpl;
    }
    ~TempDir()
    {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
};

std::string tempDir()
{
    static TempDir dir;
    return dir.path;
}

bool haveFfmpeg() { return std::system("ffmpeg -hide_banner -loglevel quiet -version >/dev/null 2>&1") == 0; }

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& data)
{
    std::ofstream(path, std::ios::binary).write((const char*)data.data(), (std::streamsize)data.size());
}

std::string runCapture(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// 12 frames, a key frame every 6, no B-frames, access unit delimiters on.
Bytes encode(const std::string& name, const std::string& codecArgs, const std::string& format)
{
    std::string path = tempDir() + "/" + name;
    std::string cmd = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=30 -frames:v 12 " +
                      codecArgs + " -f " + format + " " + path;
    if (std::system(cmd.c_str()) != 0) return {};
    return readFile(path);
}

// framemd5 lines of a stream (one per decoded picture, without the header comments).
std::string decodedPictures(const std::string& path, const std::string& format)
{
    std::string all = runCapture("ffmpeg -hide_banner -loglevel error -f " + format + " -i " + path + " -f framemd5 - 2>/dev/null");
    std::string out;
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        std::string line = all.substr(pos, end - pos);
        if (!line.empty() && line[0] != '#') out += line.substr(line.rfind(',') + 1) + "\n";
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    return out;
}

struct Nal {
    size_t start; // of the start sequence
    int type;
};

std::vector<Nal> scanNals(const Bytes& d, bool hevc)
{
    std::vector<Nal> out;
    for (size_t i = 0; i + 3 < d.size(); i++) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            size_t start = (i > 0 && d[i - 1] == 0) ? i - 1 : i;
            out.push_back({start, hevc ? (d[i + 3] >> 1) & 0x3F : d[i + 3] & 0x1F});
            i += 2;
        }
    }
    return out;
}

std::vector<Bytes> splitAccessUnits(const Bytes& stream, bool hevc)
{
    int aud = hevc ? 35 : 9;
    std::vector<Bytes> out;
    auto nals = scanNals(stream, hevc);
    std::vector<size_t> starts;
    for (auto& n : nals)
        if (n.type == aud) starts.push_back(n.start);
    for (size_t i = 0; i < starts.size(); i++) {
        size_t end = i + 1 < starts.size() ? starts[i + 1] : stream.size();
        out.emplace_back(stream.begin() + starts[i], stream.begin() + end);
    }
    return out;
}

// Temporal units of a low-overhead OBU stream, split at temporal delimiters.
std::vector<Bytes> splitTemporalUnits(const Bytes& d, std::vector<bool>* keyFrames)
{
    std::vector<Bytes> out;
    size_t i = 0, unitStart = 0;
    bool key = false;
    while (i < d.size()) {
        uint8_t h = d[i];
        int type = (h >> 3) & 0xF;
        size_t p = i + 1 + ((h & 0x04) ? 1 : 0);
        uint64_t size = 0;
        for (int shift = 0; p < d.size(); shift += 7) {
            uint8_t b = d[p++];
            size |= (uint64_t)(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (type == 2 && i != unitStart) {
            out.emplace_back(d.begin() + unitStart, d.begin() + i);
            keyFrames->push_back(key);
            unitStart = i;
            key = false;
        }
        if (type == 1) key = true; // sequence header: a key frame follows
        i = p + size;
    }
    out.emplace_back(d.begin() + unitStart, d.end());
    keyFrames->push_back(key);
    return out;
}

// A small user-data SEI put in front of the first slice of units that have none, so every frame
// starts with one to strip (x265's own SEI is turned off: at 2 KiB it would not fit a packet).
Bytes withSei(const Bytes& unit, bool hevc)
{
    auto nals = scanNals(unit, hevc);
    for (auto& n : nals)
        if (n.type == (hevc ? 39 : 6)) return unit;
    Bytes sei = {0, 0, 0, 1};
    if (hevc) {
        append(sei, {0x4E, 0x01});
    } else {
        sei.push_back(0x06);
    }
    append(sei, {0x05, 0x15, 0x08, 0x6f, 0x36, 0x93, 0xb7, 0xb3, 0x4f, 0x2c, 0x96, 0x53, 0x21, 0x49, 0x2f, 0xee, 0xe5, 0xb8,
                 'h', 'e', 'l', 'l', 'o', 0x80});
    for (auto& n : nals) {
        bool vcl = hevc ? n.type < 32 : (n.type >= 1 && n.type <= 5);
        if (vcl) {
            Bytes out(unit.begin(), unit.begin() + (long)n.start);
            append(out, sei);
            out.insert(out.end(), unit.begin() + (long)n.start, unit.end());
            return out;
        }
    }
    return unit;
}

struct CodecCase {
    const char* name;
    int format;
    const char* args;
    const char* muxer;
};

class RealStreams : public ::testing::TestWithParam<CodecCase> {};

TEST_P(RealStreams, DeliveredStreamDecodesLikeTheOriginal)
{
    if (!haveFfmpeg()) GTEST_SKIP() << "ffmpeg not installed";
    const CodecCase& c = GetParam();
    Bytes stream = encode(std::string(c.name) + ".in", c.args, c.muxer);
    ASSERT_FALSE(stream.empty()) << "encoder failed";
    const bool av1 = (c.format & VIDEO_FORMAT_GROUP_AV1) != 0;
    const bool hevc = (c.format & VIDEO_FORMAT_GROUP_HEVC) != 0;

    std::vector<Bytes> units;
    std::vector<bool> keys;
    if (av1) {
        units = splitTemporalUnits(stream, &keys);
    } else {
        units = splitAccessUnits(stream, hevc);
        for (auto& u : units) {
            u = withSei(u, hevc);
            bool key = false;
            for (auto& n : scanNals(u, hevc)) key |= n.type == (hevc ? 32 : 7);
            keys.push_back(key);
        }
    }
    ASSERT_EQ(units.size(), 12u);

    Options o;
    o.format = c.format;
    o.packetSize = 1024;
    Harness h(o);
    h.host.fecPercentage = 20;
    for (size_t i = 0; i < units.size(); i++) {
        Bytes payload = videosim::frameHeader(keys[i] ? videosim::kFrameIdr : videosim::kFrameP);
        append(payload, units[i]);
        auto packets = h.host.frame((uint32_t)i + 1, payload);
        // Every frame of more than one packet loses its second packet to the network.
        if (packets.size() > 2) packets.erase(packets.begin() + 1);
        h.feedAll(packets);
    }

    ASSERT_EQ(delivered().size(), units.size()) << fakecore::record().log;
    Bytes out;
    for (size_t i = 0; i < delivered().size(); i++) {
        const Delivered& d = delivered()[i];
        SCOPED_TRACE(testing::Message() << "frame " << d.frame);
        EXPECT_EQ(d.frame, (int)i + 1);
        EXPECT_EQ(d.type, keys[i] ? DECODE_UNIT_IDR_FRAME : DECODE_UNIT_P_FRAME);
        if (av1) {
            ASSERT_EQ(d.all(), units[i]);
            for (auto& b : d.buffers) EXPECT_EQ(b.first, LENTRY_PICTURE_DATA);
        } else {
            std::vector<int> types;
            for (auto& b : d.buffers) types.push_back(b.first);
            std::vector<int> params = keys[i] ? (hevc ? std::vector<int>{LENTRY_VPS, LENTRY_SPS, LENTRY_PPS}
                                                      : std::vector<int>{LENTRY_SPS, LENTRY_PPS})
                                              : std::vector<int>{};
            ASSERT_GT(types.size(), params.size());
            EXPECT_EQ(std::vector<int>(types.begin(), types.begin() + (long)params.size()), params);
            // The picture data starts at the slice: no delimiter, no SEI anywhere.
            Bytes pic = d.picture();
            auto nals = scanNals(pic, hevc);
            ASSERT_FALSE(nals.empty());
            EXPECT_EQ(nals[0].start, 0u);
            int slice = nals[0].type;
            if (keys[i]) {
                EXPECT_TRUE(hevc ? (slice >= 16 && slice <= 21) : slice == 5) << slice;
            } else {
                EXPECT_EQ(slice, 1);
            }
            for (auto& b : d.buffers) {
                for (auto& n : scanNals(b.second, hevc)) {
                    EXPECT_NE(n.type, hevc ? 35 : 9) << "delimiter left in";
                    EXPECT_NE(n.type, hevc ? 39 : 6) << "SEI left in";
                }
            }
        }
        append(out, d.all());
    }

    std::string original = tempDir() + "/" + c.name + ".in";
    std::string received = tempDir() + "/" + c.name + ".out";
    writeFile(received, out);
    std::string want = decodedPictures(original, c.muxer);
    EXPECT_EQ(std::count(want.begin(), want.end(), '\n'), 12);
    EXPECT_EQ(decodedPictures(received, c.muxer), want);
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, RealStreams,
    ::testing::Values(
        CodecCase{"h264", VIDEO_FORMAT_H264_8BIT_420,
                  "-c:v libx264 -bf 0 -x264-params aud=1:keyint=6:min-keyint=6:scenecut=0", "h264"},
        CodecCase{"hevc", VIDEO_FORMAT_HEVC_8BIT_420,
                  "-c:v libx265 -x265-params aud=1:keyint=6:min-keyint=6:scenecut=0:bframes=0:repeat-headers=1:info=0:log-level=error", "hevc"},
        CodecCase{"av1", VIDEO_FORMAT_AV1_8BIT_420, "-c:v libaom-av1 -usage realtime -cpu-used 8 -g 6 -keyint_min 6", "obu"}),
    [](const auto& info) { return std::string(info.param.name); });

// AV1's last packet is cut to the length the frame header announces; 0 cannot even cover the
// header and drops the frame.
TEST(Depacketizer, Av1LastPayloadLengthZeroDropsFrame)
{
    Options o;
    o.format = VIDEO_FORMAT_AV1_8BIT_420;
    Harness h(o);
    h.feedAll(h.host.frame(1, [] { Bytes p = videosim::frameHeader(videosim::kFrameIdr); append(p, filler(300, 1)); return p; }()));
    ASSERT_EQ(delivered().size(), 1u);
    h.host.av1 = false; // keep the header's length at 0
    h.feedAll(h.host.frame(2, [] { Bytes p = videosim::frameHeader(videosim::kFrameP); append(p, filler(100, 2)); return p; }()));
    EXPECT_EQ(delivered().size(), 1u);
    EXPECT_NE(fakecore::record().log.find("Invalid last payload length for header on frame 2: 0 <= 8"), std::string::npos)
        << fakecore::record().log;
}

// A first packet is start-of-frame with no flag above 0x07: 0x05 counts, 0x0C does not (so
// the key frame behind it is never seen as one).
TEST(Depacketizer, FirstPacketFlags)
{
    struct Case {
        int flags;
        size_t delivered;
    } cases[] = {{VIDEO_FLAG_START_OF_FRAME | VIDEO_FLAG_PICTURE_DATA, 1}, {VIDEO_FLAG_START_OF_FRAME, 1}, {0x0C, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.flags);
        Harness h;
        h.host.firstShardFlagsOverride = c.flags;
        h.feedAll(h.host.frame(1, h264Idr(600, 1)));
        EXPECT_EQ(delivered().size(), c.delivered) << fakecore::record().log;
    }
}

// While waiting for a key frame every frame is dropped; the 120th drop asks for one again.
TEST(Depacketizer, ConsecutiveDropLimitRequestsIdr)
{
    Harness h;
    for (uint32_t n = 1; n <= 120; n++) h.feedAll(h.host.frame(n, h264P(100, n)));
    EXPECT_TRUE(delivered().empty());
    EXPECT_NE(fakecore::record().log.find("Reached consecutive drop limit"), std::string::npos);
    EXPECT_EQ(fakecore::record().idrRequests, 1);
}

// Pull interface: peek, poll, a pending wake, blocking wait, completion.
TEST(FrameQueue, PullInterface)
{
    Options o;
    o.directSubmit = false;
    Harness h(o);
    h.feedAll(h.host.frame(1, h264Idr(500, 1)));
    h.feedAll(h.host.frame(2, h264P(500, 2)));
    h.feedAll(h.host.frame(3, h264P(500, 3)));
    EXPECT_EQ(SkGetPendingVideoFrames(), 3);

    PDECODE_UNIT du = nullptr;
    VIDEO_FRAME_HANDLE handle = nullptr;
    ASSERT_TRUE(SkPeekNextVideoFrame(&du));
    EXPECT_EQ(du->frameNumber, 1);
    EXPECT_EQ(SkGetPendingVideoFrames(), 3);
    ASSERT_TRUE(SkPollNextVideoFrame(&handle, &du));
    EXPECT_EQ(du->frameNumber, 1);
    EXPECT_EQ(du->frameType, DECODE_UNIT_IDR_FRAME);
    EXPECT_EQ(capture(du).picture(), h264Slice(true, 500, 1));
    SkCompleteVideoFrame(handle, DECODE_STATUS_OK);

    // A wake with nobody waiting makes the next wait return false once, items or not.
    SkWakeWaitForVideoFrame();
    EXPECT_FALSE(SkWaitForNextVideoFrame(&handle, &du));
    ASSERT_TRUE(SkWaitForNextVideoFrame(&handle, &du));
    EXPECT_EQ(du->frameNumber, 2);
    SkCompleteVideoFrame(handle, DECODE_STATUS_OK);
    ASSERT_TRUE(SkPollNextVideoFrame(&handle, &du));
    EXPECT_EQ(du->frameNumber, 3);
    SkCompleteVideoFrame(handle, DECODE_STATUS_OK);
    EXPECT_FALSE(SkPollNextVideoFrame(&handle, &du));
    EXPECT_FALSE(SkPeekNextVideoFrame(&du));

    // A decoder blocked in the wait comes back when the stream stops.
    std::thread waiter([&] {
        PDECODE_UNIT d;
        VIDEO_FRAME_HANDLE hd;
        EXPECT_FALSE(SkWaitForNextVideoFrame(&hd, &d));
    });
    usleep(50 * 1000);
    stopVideoDepacketizer();
    waiter.join();
}

// The decode thread's loop: frames fed on one thread arrive in order on another.
TEST(FrameQueue, DecodeThreadReceivesFramesInOrder)
{
    Options o;
    o.directSubmit = false;
    Harness h(o);
    std::vector<int> seen;
    std::thread decoder([&] {
        PQUEUED_DECODE_UNIT qdu;
        while (getNextQueuedDecodeUnit(&qdu)) {
            seen.push_back(qdu->decodeUnit.frameNumber);
            completeQueuedDecodeUnit(qdu, DECODE_STATUS_OK);
        }
    });
    h.feedAll(h.host.frame(1, h264Idr(500, 1)));
    for (uint32_t n = 2; n <= 200; n++) {
        h.feedAll(h.host.frame(n, h264P(500, n)));
        // Keep below the queue bound like a decoder that keeps up.
        while (SkGetPendingVideoFrames() > 10) usleep(100);
    }
    while (SkGetPendingVideoFrames() > 0) usleep(1000);
    stopVideoDepacketizer();
    decoder.join();
    ASSERT_EQ(seen.size(), 200u);
    for (int i = 0; i < 200; i++) EXPECT_EQ(seen[i], i + 1);
}

// The 16th undrained frame overflows the queue: everything queued goes, a key frame is asked
// for, and P-frames are dropped until it comes.
TEST(FrameQueue, OverflowFlushesAndRequestsIdr)
{
    Options o;
    o.directSubmit = false;
    Harness h(o);
    h.feedAll(h.host.frame(1, h264Idr(300, 1)));
    for (uint32_t n = 2; n <= 15; n++) h.feedAll(h.host.frame(n, h264P(300, n)));
    EXPECT_EQ(SkGetPendingVideoFrames(), 15);
    EXPECT_EQ(fakecore::record().idrRequests, 0);
    h.feedAll(h.host.frame(16, h264P(300, 16)));
    EXPECT_NE(fakecore::record().log.find("Video decode unit queue overflow\n"), std::string::npos);
    EXPECT_EQ(SkGetPendingVideoFrames(), 0);
    EXPECT_EQ(fakecore::record().idrRequests, 1);
    h.feedAll(h.host.frame(17, h264P(300, 17)));
    EXPECT_EQ(SkGetPendingVideoFrames(), 0);
    h.feedAll(h.host.frame(18, h264Idr(300, 18)));
    PDECODE_UNIT du;
    VIDEO_FRAME_HANDLE handle;
    ASSERT_TRUE(SkPollNextVideoFrame(&handle, &du));
    EXPECT_EQ(du->frameNumber, 18);
    EXPECT_EQ(du->frameType, DECODE_UNIT_IDR_FRAME);
    SkCompleteVideoFrame(handle, DECODE_STATUS_OK);
}

// A frame that completes while the stream stops finds the queue shut down: it is let go
// without an overflow, a drop or a key-frame request, and the stop leaves the queued units to
// the teardown.
TEST(FrameQueue, FrameAfterStopIsNoOverflow)
{
    Options o;
    o.directSubmit = false;
    Harness h(o);
    h.feedAll(h.host.frame(1, h264Idr(300, 1)));
    h.feedAll(h.host.frame(2, h264P(300, 2)));
    stopVideoDepacketizer();
    h.feedAll(h.host.frame(3, h264P(300, 3)));
    EXPECT_EQ(fakecore::record().log.find("Video decode unit queue overflow"), std::string::npos);
    EXPECT_EQ(fakecore::record().idrRequests, 0);
    EXPECT_EQ(SkGetPendingVideoFrames(), 2);
}

// A decoder that needs a key frame: queued units are flushed, the host is asked, and the next
// unit handed out is an IDR frame.
TEST(FrameQueue, DecoderNeedIdrFlushesQueue)
{
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct submit" : "frame queue");
        Options o;
        o.directSubmit = direct;
        o.rfi = true;
        Harness h(o);
        h.feedAll(h.host.frame(1, h264Idr(300, 1)));
        h.feedAll(h.host.frame(2, h264P(300, 2)));
        h.feedAll(h.host.frame(3, h264P(300, 3)));
        if (direct) {
            submitStatus() = DECODE_STATUS_NEED_IDR;
            h.feedAll(h.host.frame(4, h264P(300, 4)));
            submitStatus() = DECODE_STATUS_OK;
        } else {
            PDECODE_UNIT du;
            VIDEO_FRAME_HANDLE handle;
            ASSERT_TRUE(SkPollNextVideoFrame(&handle, &du));
            SkCompleteVideoFrame(handle, DECODE_STATUS_NEED_IDR);
            EXPECT_EQ(SkGetPendingVideoFrames(), 0);
        }
        EXPECT_NE(fakecore::record().log.find("Requesting IDR frame on behalf of DR\n"), std::string::npos);
        EXPECT_EQ(fakecore::record().idrRequests, 1);
        h.feedAll(h.host.frame(5, h264P(300, 5, videosim::kFramePAfterRfi)));
        h.feedAll(h.host.frame(6, h264Idr(300, 6)));
        h.feedAll(h.host.frame(7, h264P(300, 7)));
        std::vector<std::pair<int, int>> got;
        if (direct) {
            for (auto& d : delivered()) got.emplace_back(d.frame, d.type);
            EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 0}, {4, 0}, {6, 1}, {7, 0}}));
        } else {
            PDECODE_UNIT du;
            VIDEO_FRAME_HANDLE handle;
            while (SkPollNextVideoFrame(&handle, &du)) {
                got.emplace_back(du->frameNumber, du->frameType);
                SkCompleteVideoFrame(handle, DECODE_STATUS_OK);
            }
            EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{6, 1}, {7, 0}}));
        }
    }
}

} // namespace
