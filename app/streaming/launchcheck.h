#pragma once

#include "settings/streamingpreferences.h"
#include "streaming/videoformats.h"

#include <QString>
#include <QStringList>

#include <functional>

// What a test-only decoder answers for one format.
enum class DecoderAvailability {
    None = 0,     // no decoder could be initialised
    Software = 1,
    Hardware = 2,
};

// Everything the session's format order and launch checks read, gathered once so that the
// decisions run without a window, a decoder or a host: the host record's capabilities, the
// preferences, the probes, and the stream values they may change.
struct LaunchCheck
{
    // Host and application.
    QString hostName;
    bool isSupportedServerVersion = false;
    int serverCodecModeSupport = 0;  // SERVER_CODEC_MODE_* bits
    int maxLumaPixelsHEVC = 0;       // 0: the host cannot encode HEVC
    QString gfeVersion;
    bool isNvidiaServerSoftware = false;
    bool isAppCollectorGame = false;

    // Preferences.
    bool absoluteMouseMode = false;
    StreamingPreferences::VideoDecoderSelection vds = StreamingPreferences::VDS_AUTO;
    StreamingPreferences::VideoCodecConfig vcc = StreamingPreferences::VCC_AUTO;
    bool enableHdr = false;
    bool enableYUV444 = false;
    bool genericJoystick = false;

    // Probes: a test-only decoder for one format at a size (the stream's frame rate), an audio
    // renderer for a layout, the names of attached gamepads without a mapping.
    std::function<DecoderAvailability(StreamingPreferences::VideoDecoderSelection, int videoFormat, int width, int height)>
        availability;
    std::function<bool(int audioConfiguration)> testAudio;
    std::function<QString()> unmappedGamepads;

    // The stream, changed in place.
    SupportedVideoFormatList formats;
    int width = 0;
    int height = 0;
    int audioConfiguration = 0;

    // Results.
    QStringList warnings;
    QString error; // set when the launch is refused

    DecoderAvailability avail(StreamingPreferences::VideoDecoderSelection selection, int videoFormat) const
    {
        return availability ? availability(selection, videoFormat, width, height) : DecoderAvailability::None;
    }
};

// The preference order of every format the client knows, then the codec preference (probing
// HEVC and AV1 decoding under VCC_AUTO), chroma and bit depth rules applied to it.
SupportedVideoFormatList orderVideoFormats(const LaunchCheck& check);

// Prunes check.formats against what the host encodes and this machine decodes, may lower the
// size to 1920x1080 or the audio to stereo, and collects the warnings. False with check.error
// when the launch is refused.
bool checkLaunch(LaunchCheck& check);
