// Video receive path cost: ns per packet through the RTP queue (with FEC recovery) and the
// depacketizer into a direct-submit decoder, for random loss and reordering. The receive
// system call and the buffer fill are outside the timed region; the heap allocations counted
// are those the queue and depacketizer make per packet (receive buffers excluded). Frames
// delivered count what reached the decoder, frames recovered the blocks rebuilt by FEC.
// Reordering moves each packet at most the named depth within its frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <malloc.h>
#include <random>

#include "FakeCore.h"
#include "VideoHostSim.h"

extern "C" {
#include "VideoDepacketizer.h"

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);

static bool s_CountAllocations;
static long s_Allocations;

void* malloc(size_t size)
{
    if (s_CountAllocations) s_Allocations++;
    return __libc_malloc(size);
}
void* calloc(size_t n, size_t size)
{
    if (s_CountAllocations) s_Allocations++;
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size)
{
    if (s_CountAllocations) s_Allocations++;
    return __libc_realloc(p, size);
}
}

namespace {

constexpr int kPacketSize = 1024;
constexpr int kFrames = 600;

static long s_Delivered;
static int submit(PDECODE_UNIT du)
{
    benchmark::DoNotOptimize(du->bufferList);
    s_Delivered++;
    return DECODE_STATUS_OK;
}

std::vector<uint8_t> payload(bool idr, size_t bytes, uint32_t n)
{
    std::vector<uint8_t> v = videosim::frameHeader(idr ? videosim::kFrameIdr : videosim::kFramePAfterRfi);
    if (idr) v.insert(v.end(), {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E, 0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80});
    v.insert(v.end(), {0, 0, 0, 1, (uint8_t)(idr ? 0x65 : 0x41)});
    for (size_t i = 0; i < bytes; i++) v.push_back((uint8_t)(0x10 + (n + i) % 0xE0));
    return v;
}

void BM_VideoReceivePath(benchmark::State& state)
{
    const double loss = (double)state.range(0) / 100.0;
    const int depth = (int)state.range(1);

    // Keep freed receive buffers in the process, as a steady receive loop would; otherwise the
    // figures measure the kernel handing pages back and forth.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    fakecore::reset("7.1.431.-1", true);
    fakecore::silenceLog();
    reed_solomon_init();
    videosim::Host host(kPacketSize);
    host.fecPercentage = 20;
    std::vector<videosim::Packet> packets;
    for (uint32_t n = 1; n <= kFrames; n++) {
        bool idr = n % 300 == 1;
        auto pk = host.frame(n, payload(idr, idr ? 60000 : 16000, n));
        packets.insert(packets.end(), pk.begin(), pk.end());
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<videosim::Packet> sent;
    for (auto& p : packets)
        if (u(rng) >= loss) sent.push_back(p);
    if (depth > 0) {
        // Each packet moves at most `depth` places, and only among its own frame's packets: the
        // host sends a frame in one burst 1/fps apart from the next, and the queue gives a frame
        // up when the next one's packets arrive (so reordering across frames only measures
        // the discard path). Sorting by position plus a draw in [0, depth] bounds the move.
        std::uniform_int_distribution<int> draw(0, depth);
        for (size_t begin = 0; begin < sent.size();) {
            size_t end = begin;
            while (end < sent.size() && sent[end].frame == sent[begin].frame) end++;
            std::vector<std::pair<long, size_t>> keyed;
            for (size_t i = begin; i < end; i++) keyed.push_back({(long)(i - begin) + draw(rng), i});
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<videosim::Packet> frame;
            for (auto& k : keyed) frame.push_back(sent[k.second]);
            std::move(frame.begin(), frame.end(), sent.begin() + (long)begin);
            begin = end;
        }
    }

    std::vector<uint8_t*> buffers(sent.size());
    double ns = 0;
    long delivered = 0, recovered = 0, allocations = 0, packetsFed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memset(&StreamConfig, 0, sizeof(StreamConfig));
        StreamConfig.packetSize = kPacketSize;
        NegotiatedVideoFormat = VIDEO_FORMAT_H264_8BIT_420;
        memset(&VideoCallbacks, 0, sizeof(VideoCallbacks));
        VideoCallbacks.capabilities = CAPABILITY_DIRECT_SUBMIT;
        VideoCallbacks.submitDecodeUnit = submit;
        fakecore::record().fecStatus.clear();
        initializeVideoDepacketizer(kPacketSize);
        RTP_VIDEO_QUEUE queue;
        RtpvInitializeQueue(&queue);
        for (size_t i = 0; i < sent.size(); i++) {
            buffers[i] = (uint8_t*)malloc(RtpvReceiveBufferSize(kPacketSize));
        }
        // What filling the buffers costs alone (the receive call's share), subtracted below.
        auto c0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < sent.size(); i++) {
            memcpy(buffers[i], sent[i].bytes.data(), sent[i].bytes.size());
        }
        auto c1 = std::chrono::steady_clock::now();
        s_Delivered = 0;
        s_Allocations = 0;
        s_CountAllocations = true;
        state.ResumeTiming();

        // Each packet is filled right before it is handed over, so it is in cache as after recv.
        auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < sent.size(); i++) {
            memcpy(buffers[i], sent[i].bytes.data(), sent[i].bytes.size());
            if (RtpvAddPacket(&queue, (PRTP_PACKET)buffers[i], (int)sent[i].bytes.size(),
                              (PRTPV_QUEUE_ENTRY)(buffers[i] + RtpvEntryOffset(kPacketSize))) != RTPV_ADD_QUEUED) {
                free(buffers[i]);
            }
        }
        auto t1 = std::chrono::steady_clock::now();

        state.PauseTiming();
        s_CountAllocations = false;
        ns += std::chrono::duration<double, std::nano>((t1 - t0) - (c1 - c0)).count();
        delivered += s_Delivered;
        allocations += s_Allocations;
        packetsFed += (long)sent.size();
        for (auto& s : fakecore::record().fecStatus) {
            // A status with every data shard accounted for but some missing means a rebuild.
            auto st = fakecore::decode(s);
            if (st.recvData < st.totalData && st.recvData + st.recvParity >= st.totalData) recovered++;
        }
        RtpvCleanupQueue(&queue);
        stopVideoDepacketizer();
        destroyVideoDepacketizer();
        state.ResumeTiming();
    }
    double it = (double)state.iterations();
    state.counters["ns_per_packet"] = ns / (double)packetsFed;
    state.counters["packets"] = (double)sent.size();
    state.counters["frames_sent"] = kFrames;
    state.counters["frames_delivered"] = (double)delivered / it;
    state.counters["frames_fec_recovered"] = (double)recovered / it;
    state.counters["allocs_per_packet"] = (double)allocations / (double)packetsFed;
    state.SetItemsProcessed((int64_t)packetsFed);
}

BENCHMARK(BM_VideoReceivePath)
    ->ArgNames({"loss_pct", "reorder"})
    ->ArgsProduct({{0, 1, 5}, {0, 4, 16}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
