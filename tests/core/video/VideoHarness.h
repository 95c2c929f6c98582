// One video receive path (RTP queue + depacketizer) with a capturing decoder, for tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeCore.h"
#include "VideoHostSim.h"

extern "C" {
#include "VideoDepacketizer.h"
}

namespace videotest {

// Holds its own copy of a decode unit's bytes, so a test can still inspect a frame after the unit
// has been completed.
struct Delivered {
    int frame;
    int type;
    std::vector<std::pair<int, std::vector<uint8_t>>> buffers; // buffer type, bytes
    // Picture data of the unit, parameter sets left out, padding of recovered packets removed.
    std::vector<uint8_t> picture() const
    {
        // Zeros that belong to the frame are cut as well, so exact comparisons need expected data
        // ending in a non-zero byte, as filler() gives.
        std::vector<uint8_t> out;
        for (auto& b : buffers)
            if (b.first == LENTRY_PICTURE_DATA) out.insert(out.end(), b.second.begin(), b.second.end());
        while (!out.empty() && out.back() == 0) out.pop_back();
        return out;
    }
    std::vector<uint8_t> all() const
    {
        std::vector<uint8_t> out;
        for (auto& b : buffers) out.insert(out.end(), b.second.begin(), b.second.end());
        return out;
    }
};

// Shared by the whole process and emptied when a Harness is constructed, so results stay readable
// until the next one is built.
inline std::vector<Delivered>& delivered()
{
    static std::vector<Delivered> s;
    return s;
}
// What captureSubmit() answers for each frame; set it to DECODE_STATUS_NEED_IDR to play a decoder
// that lost its reference. The frame is recorded either way.
inline int& submitStatus()
{
    static int s = DECODE_STATUS_OK;
    return s;
}

inline Delivered capture(PDECODE_UNIT du)
{
    Delivered d{du->frameNumber, du->frameType, {}};
    int total = 0;
    for (PLENTRY e = du->bufferList; e != nullptr; e = e->next) {
        d.buffers.emplace_back(e->bufferType, std::vector<uint8_t>(e->data, e->data + e->length));
        total += e->length;
    }
    // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function that
    // returns a value.
    EXPECT_EQ(total, du->fullLength);
    return d;
}

inline int captureSubmit(PDECODE_UNIT du)
{
    delivered().push_back(capture(du));
    return submitStatus();
}

struct Options {
    const char* host = "7.1.431.-1";
    int format = VIDEO_FORMAT_H264_8BIT_420;
    bool rfi = false;
    bool directSubmit = true;
    // Includes the video header. Small enough that h264P(500, n), with 8 + 5 + 500 = 513 bytes,
    // takes at least three data packets.
    int packetSize = 256;
};

// Only one may be alive at a time: the stream configuration, callbacks, depacketizer and capture
// list are globals that the constructor overwrites.
class Harness {
public:
    RTP_VIDEO_QUEUE queue;
    videosim::Host host;
    Options opt;

    explicit Harness(Options o = Options()) : host(o.packetSize), opt(o)
    {
        fakecore::reset(o.host, o.rfi);
        memset(&StreamConfig, 0, sizeof(StreamConfig));
        StreamConfig.packetSize = o.packetSize;
        StreamConfig.colorSpace = STREAM_COLOR_SPACE_BT709;
        NegotiatedVideoFormat = o.format;
        memset(&VideoCallbacks, 0, sizeof(VideoCallbacks));
        VideoCallbacks.capabilities = o.directSubmit ? CAPABILITY_DIRECT_SUBMIT : 0;
        // Without direct submit there is no callback; frames stay queued until the test pulls
        // them, and delivered() remains empty.
        VideoCallbacks.submitDecodeUnit = o.directSubmit ? captureSubmit : nullptr;
        delivered().clear();
        submitStatus() = DECODE_STATUS_OK;
        host.av1 = (o.format & VIDEO_FORMAT_GROUP_AV1) != 0;
        initializeVideoDepacketizer(o.packetSize);
        RtpvInitializeQueue(&queue);
    }
    ~Harness()
    {
        // Also runs after tests that stopped the depacketizer themselves, so the stop below can be
        // a second one.
        RtpvCleanupQueue(&queue);
        stopVideoDepacketizer();
        destroyVideoDepacketizer();
    }

    int feed(const videosim::Packet& p) { return videosim::feed(&queue, p, opt.packetSize); }
    int feedAll(const std::vector<videosim::Packet>& packets)
    {
        // A rejected packet doesn't end the loop; the rest are still fed.
        int rejected = 0;
        for (auto& p : packets) rejected += feed(p) == RTPV_ADD_REJECTED;
        return rejected;
    }
};

// Non-zero filler that can never form a start sequence.
inline std::vector<uint8_t> filler(size_t n, unsigned seed)
{
    // Bytes stay within 0x10 to 0xEF: seed 1 gives 131 at i = 0, stored as 0x93, and at i = 14 229
    // wraps to 5, stored as 0x15.
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = (uint8_t)(0x10 + ((seed * 131 + i * 7) % 0xE0));
    return v;
}

inline void append(std::vector<uint8_t>& to, const std::vector<uint8_t>& what) { to.insert(to.end(), what.begin(), what.end()); }

// H.264 access units in the host's framing: frame header, then Annex B units.
inline std::vector<uint8_t> h264Slice(bool idr, size_t bytes, unsigned seed)
{
    // The low five bits are the NAL type: 0x65 gives 5 (IDR slice), 0x41 gives 1 (non-IDR slice).
    std::vector<uint8_t> v = {0, 0, 0, 1, (uint8_t)(idr ? 0x65 : 0x41)};
    append(v, filler(bytes, seed));
    return v;
}
inline std::vector<uint8_t> h264Idr(size_t bytes, unsigned seed)
{
    std::vector<uint8_t> v = videosim::frameHeader(videosim::kFrameIdr);
    // SPS (type 7) and PPS (type 8) precede the slice; picture() leaves them out, so it should
    // equal h264Slice(true, bytes, seed).
    append(v, {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E, 0x11});
    append(v, {0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80});
    append(v, h264Slice(true, bytes, seed));
    return v;
}
// type changes only the frame header; the slice stays non-IDR, even for kFramePAfterRfi.
inline std::vector<uint8_t> h264P(size_t bytes, unsigned seed, uint8_t type = videosim::kFrameP)
{
    std::vector<uint8_t> v = videosim::frameHeader(type);
    append(v, h264Slice(false, bytes, seed));
    return v;
}

inline std::vector<uint8_t> stripTrailingZeros(std::vector<uint8_t> v)
{
    while (!v.empty() && v.back() == 0) v.pop_back();
    return v;
}

} // namespace videotest
