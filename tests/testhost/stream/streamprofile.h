#pragma once

// Host generations the stream side can play. The version quad decides every wire difference;
// the rest are what the host announces in DESCRIBE.

#include <cstdint>
#include <string>
#include <vector>

namespace tstream {

enum HostEncryption : uint32_t {
    HostEncryptionControl = 0x1,
    HostEncryptionVideo = 0x2,
    HostEncryptionAudio = 0x4,
};

enum HostFeature : uint32_t {
    HostFeaturePenTouch = 0x00000001,
    HostFeatureControllerTouchMotion = 0x00000002,
    HostFeatureGameDevice = 0x10000000,
};

struct StreamProfile
{
    std::string name;
    int major = 7, minor = 1, build = 431, fourth = -1;
    bool hevc = true;
    bool av1 = true;
    bool refPicInvalidation = true;
    uint32_t featureFlags = 0;          // x-ss-general.featureFlags (Sunshine only)
    uint32_t encryptionSupported = 0;   // x-ss-general.encryptionSupported
    uint32_t encryptionRequested = 0;   // x-ss-general.encryptionRequested
    bool highQualitySurround = true;

    std::string appVersion() const;
    bool sunshine() const { return fourth < 0; }
    bool atLeast(int a, int b, int c) const
    {
        return major > a || (major == a && (minor > b || (minor == b && build >= c)));
    }
    bool rtspOverEnet() const { return major >= 5 && major <= 7 && build < 404; }
    bool sealedControl() const { return atLeast(7, 1, 431); }
    bool multiFecBlocks() const { return atLeast(7, 1, 431); }
    bool audioFec() const { return atLeast(7, 1, 415); }
    // 3, 4, 5, 7 or 8 (8 = generation 7 sealed).
    int controlGeneration() const;
    // Frame header the host puts before the first packet's bitstream.
    int frameHeaderSize() const;
    bool shortFrameHeader() const;      // byte 0 is 0x01 and the header is 8 bytes

    static bool byName(const std::string& name, StreamProfile* out);
    static std::vector<std::string> names();
};

// Message numbers of one control generation.
struct ControlTypes
{
    uint16_t startA, startB, invalidateRefFrames, lossStats, frameStats, inputData;
    uint16_t rumble, termination, hdrMode, triggerRumble, motionEvent, rgbLed, adaptiveTriggers;
    static ControlTypes forGeneration(int generation);
};

constexpr uint16_t kControlPeriodicPing = 0x0200;
constexpr uint16_t kControlFrameFecStatus = 0x5502;
constexpr uint16_t kControlGameDeviceFeedback = 0x5550;
constexpr uint16_t kControlNone = 0xFFFF;

} // namespace tstream
