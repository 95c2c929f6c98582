// Input and control-stream figures on loopback against a libenet host process (input_wire_sink):
//  - event-to-wire latency (p50/p99) of mouse motion under an 8 kHz flood and of key presses
//    sent during it, measured on CLOCK_MONOTONIC from the send call to the host's receipt;
//  - wire packets per second during the flood (coalescing keeps motion at about 1 per ms);
//  - control-stream round trip: a key-frame request out, the host's answer back at the callback.
#include "wiresinkclient.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace wiresink;

namespace {

std::atomic<uint64_t> s_RumbleNs { 0 };
void onRumble(unsigned short, unsigned short, unsigned short) { s_RumbleNs = nowNs(); }
void quietLog(const char*, ...) {}
void onTerminated(int code) { fprintf(stderr, "connection terminated: %d\n", code); }

} // namespace

int main(int argc, char** argv)
{
    std::string sink = std::string(argv[0]);
    sink = sink.substr(0, sink.rfind('/') + 1) + "input_wire_sink";
    const double floodSeconds = 2.0;

    Sink wire;
    if (!wire.start(sink, 20)) {
        fprintf(stderr, "input_wire_sink did not start\n");
        return 1;
    }

    CONNECTION_LISTENER_CALLBACKS cl;
    SkInitializeConnectionCallbacks(&cl);
    cl.rumble = onRumble;
    cl.logMessage = quietLog;
    cl.connectionTerminated = onTerminated;
    setUpConnection(wire.port(), cl);
    if (!connect()) {
        fprintf(stderr, "could not connect to input_wire_sink\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // 8 kHz mouse motion, one unit each, plus a key press and release every 10 ms.
    std::vector<uint64_t> moveNs, keyNs;
    const uint64_t start = nowNs();
    const long events = long(floodSeconds * 8000);
    for (long i = 0; i < events; i++) {
        const uint64_t target = start + uint64_t(i) * 125000ull;
        while (nowNs() < target) {
        }
        moveNs.push_back(nowNs());
        SkSendMouseMoveEvent(1, 0);
        if (i % 80 == 0) {
            keyNs.push_back(nowNs());
            SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_PRESS, 0);
            keyNs.push_back(nowNs());
            SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_RELEASE, 0);
        }
    }
    const uint64_t floodEnd = nowNs();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Control round trip: request out, the host's rumble back at the callback.
    std::vector<double> rttUs;
    for (int i = 0; i < 200; i++) {
        s_RumbleNs = 0;
        const uint64_t t0 = nowNs();
        SkRequestIdrFrame();
        while (s_RumbleNs == 0 && nowNs() - t0 < 1000000000ull) std::this_thread::sleep_for(std::chrono::microseconds(20));
        if (s_RumbleNs != 0) rttUs.push_back(double(s_RumbleNs - t0) / 1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    uint32_t enetRtt = 0, enetVar = 0;
    SkGetEstimatedRttInfo(&enetRtt, &enetVar);

    disconnect();

    // The host's arrivals: time, magic, deltaX.
    std::vector<double> moveLatUs, keyLatUs;
    long covered = 0, wirePackets = 0, movePackets = 0;
    size_t keyIndex = 0;
    uint64_t firstNs = 0, lastNs = 0;
    for (const Arrival& a : wire.arrivals()) {
        const uint64_t t = a.ns;
        if (t > floodEnd + 200000000ull) continue;
        if (!firstNs) firstNs = t;
        lastNs = t;
        wirePackets++;
        if (a.magic == 7) {
            movePackets++;
            for (long j = covered; j < covered + a.deltaX && j < long(moveNs.size()); j++) {
                moveLatUs.push_back(double(int64_t(t - moveNs[size_t(j)])) / 1000.0);
            }
            covered += a.deltaX;
        }
        else if ((a.magic == 3 || a.magic == 4) && keyIndex < keyNs.size()) {
            keyLatUs.push_back(double(int64_t(t - keyNs[keyIndex++])) / 1000.0);
        }
    }

    const double floodS = double(floodEnd - start) / 1e9;
    printf("input flood: %ld mouse events at 8 kHz over %.2f s, %zu key events\n", events, floodS, keyNs.size());
    printf("  mouse motion delivered: %ld of %ld units in %ld packets\n", covered, events, movePackets);
    printf("  wire packets/s: %.0f total, %.0f mouse\n", double(wirePackets) / floodS, double(movePackets) / floodS);
    printf("  mouse event-to-wire latency: p50 %.0f us, p99 %.0f us\n", percentile(moveLatUs, 0.5),
           percentile(moveLatUs, 0.99));
    printf("  key event-to-wire latency: p50 %.0f us, p99 %.0f us (%zu of %zu keys)\n", percentile(keyLatUs, 0.5),
           percentile(keyLatUs, 0.99), keyLatUs.size(), keyNs.size());
    printf("control round trip (request to host answer at the callback): p50 %.0f us, p99 %.0f us (%zu samples)\n",
           percentile(rttUs, 0.5), percentile(rttUs, 0.99), rttUs.size());
    printf("transport RTT estimate: %u ms (variance %u ms)\n", enetRtt, enetVar);
    (void)argc;
    (void)firstNs;
    (void)lastNs;
    return 0;
}
