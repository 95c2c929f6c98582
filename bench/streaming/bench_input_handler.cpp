// Input through the whole client on loopback: SDL events from a producer thread at 8 kHz of
// mouse motion, with a key and a mouse button pressed and released every 10 ms, handed by an
// event loop to SdlInputHandler, and through the protocol core's input stream to a libenet host
// process (input_wire_sink) that notes when each packet arrives (CLOCK_MONOTONIC).
//  - event-to-wire latency p50/p99 of motion, keys and buttons (target: p99 below 1 ms);
//  - whether every key and button event arrived (motion is merged, its units are counted).
#include "wiresinkclient.h"

#include "portablesettingsfixture.h"
#include "streaming/input/input.h"

#include <QCoreApplication>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace wiresink;

namespace {

constexpr double kFloodSeconds = 2.0;
constexpr int kMotionHz = 8000;

// Wire magics of a 7.1 host.
constexpr unsigned kMagicMouseMove = 7, kMagicKeyPress = 3, kMagicKeyRelease = 4, kMagicButtonPress = 8, kMagicButtonRelease = 9;

void quietLog(const char*, ...) {}

struct Sent
{
    std::vector<uint64_t> motion, keys, buttons; // creation times, in order
};

// Produces the flood into SDL's queue, paced on the clock.
void produce(Sent* sent, std::atomic<bool>* done)
{
    const uint64_t start = nowNs();
    const long events = long(kFloodSeconds * kMotionHz);
    for (long i = 0; i < events; i++) {
        const uint64_t target = start + uint64_t(i) * (1000000000ull / kMotionHz);
        while (nowNs() < target) {
        }
        SDL_Event e;
        SDL_zero(e);
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.xrel = 1;
        sent->motion.push_back(nowNs());
        SDL_PushEvent(&e);
        // Every 10 ms a key goes down or up, and 5 ms later a button.
        if (i % 80 == 0 || i % 80 == 40) {
            const bool key = i % 80 == 0;
            const bool down = (i / 80) % 2 == 0;
            SDL_zero(e);
            if (key) {
                e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.scancode = SDL_SCANCODE_A;
                e.key.keysym.sym = SDLK_a;
                sent->keys.push_back(nowNs());
            }
            else {
                e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
                e.button.button = SDL_BUTTON_LEFT;
                sent->buttons.push_back(nowNs());
            }
            SDL_PushEvent(&e);
        }
    }
    *done = true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PortableSettingsFixture store;
    if (!store.isValid()) return 1;
    store.keepDownloadsOnLoopback();
    qputenv("SDL_VIDEODRIVER", "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);

    Sink wire;
    CONNECTION_LISTENER_CALLBACKS cl;
    SkInitializeConnectionCallbacks(&cl);
    cl.logMessage = quietLog;
    if (!wire.start(INPUT_WIRE_SINK, 30)) {
        fprintf(stderr, "input_wire_sink did not start\n");
        return 1;
    }
    setUpConnection(wire.port(), cl);
    if (!connect()) {
        fprintf(stderr, "could not connect to input_wire_sink\n");
        return 1;
    }

    StreamingPreferences prefs;
    prefs.absoluteMouseMode = false;
    prefs.swapMouseButtons = false;
    SdlInputHandler handler(prefs, 1280, 720);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
    handler.setWindow(window);
    handler.setCaptureActive(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // The stream's event loop: everything through the handler. It polls with short naps, so the
    // figures are the handler's and the core's, not those of a wait in SDL's dummy driver (which
    // only looks again every millisecond).
    Sent sent;
    sent.motion.reserve(size_t(kFloodSeconds * kMotionHz) + 16);
    std::atomic<bool> done { false };
    std::thread producer(produce, &sent, &done);
    const uint64_t floodStart = nowNs();
    for (;;) {
        SDL_Event e;
        if (!SDL_PollEvent(&e)) {
            if (done) break;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            continue;
        }
        switch (e.type) {
        case SDL_MOUSEMOTION: handler.handleMouseMotionEvent(&e.motion); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handler.handleKeyEvent(&e.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handler.handleMouseButtonEvent(&e.button); break;
        default: break;
        }
    }
    producer.join();
    const uint64_t floodEnd = nowNs();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    disconnect();

    // The host's arrivals: time, magic, deltaX.
    std::vector<double> motionUs, keyUs, buttonUs;
    size_t covered = 0, keyIndex = 0, buttonIndex = 0;
    long movePackets = 0;
    for (const Arrival& a : wire.arrivals()) {
        if (a.magic == kMagicMouseMove) {
            movePackets++;
            for (size_t j = covered; j < covered + size_t(std::max(a.deltaX, 0)) && j < sent.motion.size(); j++) {
                motionUs.push_back(double(int64_t(a.ns - sent.motion[j])) / 1000.0);
            }
            covered += size_t(std::max(a.deltaX, 0));
        }
        else if ((a.magic == kMagicKeyPress || a.magic == kMagicKeyRelease) && keyIndex < sent.keys.size()) {
            keyUs.push_back(double(int64_t(a.ns - sent.keys[keyIndex++])) / 1000.0);
        }
        else if ((a.magic == kMagicButtonPress || a.magic == kMagicButtonRelease) && buttonIndex < sent.buttons.size()) {
            buttonUs.push_back(double(int64_t(a.ns - sent.buttons[buttonIndex++])) / 1000.0);
        }
    }
    SDL_DestroyWindow(window);

    const double seconds = double(floodEnd - floodStart) / 1e9;
    printf("input handler flood: %zu mouse motion events at %d Hz over %.2f s, %zu key and %zu button events\n", sent.motion.size(),
           kMotionHz, seconds, sent.keys.size(), sent.buttons.size());
    printf("  mouse motion delivered: %zu of %zu units in %ld packets\n", covered, sent.motion.size(), movePackets);
    printf("  keys delivered: %zu of %zu, buttons delivered: %zu of %zu%s\n", keyUs.size(), sent.keys.size(), buttonUs.size(),
           sent.buttons.size(), keyUs.size() == sent.keys.size() && buttonUs.size() == sent.buttons.size() ? " (none lost)" : " (LOST)");
    printf("  mouse event-to-wire latency: p50 %.0f us, p99 %.0f us\n", percentile(motionUs, 0.5), percentile(motionUs, 0.99));
    printf("  key event-to-wire latency: p50 %.0f us, p99 %.0f us\n", percentile(keyUs, 0.5), percentile(keyUs, 0.99));
    printf("  button event-to-wire latency: p50 %.0f us, p99 %.0f us\n", percentile(buttonUs, 0.5), percentile(buttonUs, 0.99));
    std::vector<double> all = motionUs;
    all.insert(all.end(), keyUs.begin(), keyUs.end());
    all.insert(all.end(), buttonUs.begin(), buttonUs.end());
    const double p99 = percentile(all, 0.99);
    printf("  all events: p99 %.0f us (target below 1000 us: %s)\n", p99, p99 < 1000 ? "met" : "missed");
    SDL_Quit();
    return 0;
}
