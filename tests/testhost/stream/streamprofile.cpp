#include "streamprofile.h"

namespace tstream {

std::string StreamProfile::appVersion() const
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build) + "."
           + std::to_string(fourth);
}

int StreamProfile::controlGeneration() const
{
    if (major == 3) return 3;
    if (major == 4) return 4;
    if (major == 5) return 5;
    return sealedControl() ? 8 : 7;
}

bool StreamProfile::shortFrameHeader() const
{
    // Sunshine always sends the short header; GeForce Experience the long one where it exists.
    return sunshine() || !atLeast(7, 1, 415);
}

int StreamProfile::frameHeaderSize() const
{
    if (major < 5) return 0;
    if (atLeast(7, 1, 450)) return shortFrameHeader() ? 8 : 44;
    if (atLeast(7, 1, 446)) return shortFrameHeader() ? 8 : 41;
    if (atLeast(7, 1, 415)) return shortFrameHeader() ? 8 : 24;
    if (atLeast(7, 1, 350)) return 8;
    if (atLeast(7, 1, 320)) return 12;
    return 8;
}

bool StreamProfile::byName(const std::string& name, StreamProfile* out)
{
    StreamProfile p;
    p.name = name;
    if (name == "sunshine") {
        // Newest Sunshine: sealed control, multi-block FEC, every optional feature and cipher.
        p.major = 7; p.minor = 1; p.build = 431; p.fourth = -1;
        p.featureFlags = HostFeaturePenTouch | HostFeatureControllerTouchMotion | HostFeatureGameDevice;
        p.encryptionSupported = HostEncryptionControl | HostEncryptionVideo | HostEncryptionAudio;
        p.encryptionRequested = 0;
    }
    else if (name == "sunshine-strict") {
        // A Sunshine host that insists on encrypted video and audio.
        p.major = 7; p.minor = 1; p.build = 431; p.fourth = -1;
        p.featureFlags = HostFeaturePenTouch | HostFeatureControllerTouchMotion | HostFeatureGameDevice;
        p.encryptionSupported = HostEncryptionControl | HostEncryptionVideo | HostEncryptionAudio;
        p.encryptionRequested = HostEncryptionVideo | HostEncryptionAudio;
    }
    else if (name == "gfe") {
        // Current GeForce Experience: sealed control, long frame header, no x-ss attributes.
        p.major = 7; p.minor = 1; p.build = 431; p.fourth = 0;
        p.av1 = false;
    }
    else if (name == "gfe-legacy") {
        // GeForce Experience of 7.1.402: RTSP over reliable UDP, unsealed generation 7 control,
        // GCM input, single-block FEC, no audio FEC.
        p.major = 7; p.minor = 1; p.build = 402; p.fourth = 0;
        p.av1 = false;
        p.highQualitySurround = false;
    }
    else if (name == "gfe6") {
        // A GeForce Experience 6 host: RTSP over reliable UDP, generation 7 control, CBC input
        // chained over the whole stream, no audio FEC.
        p.major = 6; p.minor = 1; p.build = 400; p.fourth = 0;
        p.av1 = false;
        p.refPicInvalidation = false;
        p.highQualitySurround = false;
    }
    else if (name == "gfe5") {
        // Generation 5: reliable UDP control without host messages, its own input message number.
        p.major = 5; p.minor = 0; p.build = 300; p.fourth = 0;
        p.hevc = false;
        p.av1 = false;
        p.refPicInvalidation = false;
        p.highQualitySurround = false;
    }
    else {
        return false;
    }
    *out = p;
    return true;
}

std::vector<std::string> StreamProfile::names()
{
    return { "sunshine", "sunshine-strict", "gfe", "gfe-legacy", "gfe6", "gfe5" };
}

ControlTypes ControlTypes::forGeneration(int g)
{
    const uint16_t n = kControlNone;
    switch (g) {
    case 3: return { 0x1407, 0x1410, 0x1404, 0x140C, 0x1417, n, n, n, n, n, n, n, n };
    case 4: return { 0x0606, 0x0609, 0x0604, 0x060A, 0x0611, n, n, n, n, n, n, n, n };
    case 5: return { 0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0207, n, n, n, n, n, n, n };
    case 7: return { 0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010B, 0x0100, 0x010E, n, n, n, n };
    default: return { 0x0302, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010B, 0x0109, 0x010E,
                      0x5500, 0x5501, 0x5502, 0x5503 };
    }
}

} // namespace tstream
