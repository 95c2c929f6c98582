/*
 * Puts the video formats in order of preference for a stream and decides whether the launch may go
 * ahead, working on a LaunchCheck that carries the inputs, the probes and the results. The list
 * from orderVideoFormats goes into check.formats, and checkLaunch then runs the helpers over it.
 * They talk to each other through that struct: a format that one helper removes is gone for the
 * next, so the order of the calls matters. Warnings pile up without stopping the launch, while a
 * refusal stores one error and ends the checks at once.
 */
#include "streaming/launchcheck.h"

#include "Skarva.h"

#include <QCoreApplication>

namespace {

using Prefs = StreamingPreferences;

// Shares the catalogue context of the class that shows these texts.
struct SessionText {
    Q_DECLARE_TR_FUNCTIONS(Session)
};

// Formats of the list that the host encodes among the given codec modes.
int hostMask(const LaunchCheck& check, int serverCodecModes)
{
    // The list is read at the time of the call, so the result shrinks as earlier checks remove
    // formats. Zero means that no format still in the list matches a requested mode that the host
    // offers.
    return check.formats.maskByServerCodecModes(check.serverCodecModeSupport & serverCodecModes);
}

// Drops AV1 from the list when the host encodes none of the AV1 formats in it. When the host does
// encode AV1, the list stays as it is and at most a software decoding warning is added.
void checkAv1(LaunchCheck& check)
{
    if ((check.formats.mask() & VIDEO_FORMAT_GROUP_AV1) == 0) {
        return;
    }
    if (hostMask(check, SERVER_CODEC_MODE_GROUP_AV1) != 0) {
        // Under VCC_AUTO the software warning is left out, as the user forced nothing. With HDR
        // on, checkHdr does its own 10-bit probes, so the 8-bit probe here would say nothing
        // useful.
        if (!check.enableHdr && check.vds == Prefs::VDS_AUTO && check.vcc != Prefs::VCC_AUTO &&
            check.avail(Prefs::VDS_AUTO, VIDEO_FORMAT_AV1_8BIT_420) != DecoderAvailability::Hardware) {
            check.warnings << SessionText::tr("Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.");
        }
        return;
    }
    // Under VCC_AUTO the loss of AV1 is silent, because another codec simply takes over.
    if (check.vcc == Prefs::VCC_FORCE_AV1) {
        check.warnings << SessionText::tr("Your host software or GPU doesn't support encoding AV1.");
    }
    check.formats.removeByMask(VIDEO_FORMAT_GROUP_AV1);
}

// True when an HEVC format is left, which makes the H.264 check moot.
bool checkHevc(LaunchCheck& check)
{
    // A forced H.264 ends here, since its list holds no HEVC format, and the false return sends
    // checkLaunch on to checkH264.
    if ((check.formats.mask() & VIDEO_FORMAT_GROUP_HEVC) == 0) {
        return false;
    }
    // Host support for HEVC is read from the luma pixel limit here, not from the codec mode bits
    // that checkAv1 uses.
    if (check.maxLumaPixelsHEVC != 0) {
        // Only a user who chose HEVC is told so: under a forced AV1, HEVC is merely the fallback.
        if (!check.enableHdr && check.vds == Prefs::VDS_AUTO && check.vcc == Prefs::VCC_FORCE_HEVC &&
            check.avail(Prefs::VDS_AUTO, VIDEO_FORMAT_HEVC_8BIT_420) != DecoderAvailability::Hardware) {
            check.warnings << SessionText::tr("Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.");
        }
    }
    else {
        if (check.vcc == Prefs::VCC_FORCE_HEVC) {
            check.warnings << SessionText::tr("Your host PC doesn't support encoding HEVC.");
        }
        check.formats.removeByMask(VIDEO_FORMAT_GROUP_HEVC);
    }
    // The mask is read again because the branch above may just have removed the HEVC formats.
    return (check.formats.mask() & VIDEO_FORMAT_GROUP_HEVC) != 0;
}

void checkH264(LaunchCheck& check)
{
    // Other decoder selections are dealt with in checkLaunch: forced software has its own warning,
    // and forced hardware can end in a refusal after the checks.
    if (check.vds != Prefs::VDS_AUTO ||
        check.avail(Prefs::VDS_AUTO, VIDEO_FORMAT_H264_8BIT_420) == DecoderAvailability::Hardware) {
        return;
    }
    // The three texts go from the most to the least specific cause. With an unforced codec, a host
    // limit of 0 and a client that decodes HEVC in hardware, the second one is chosen, as the two
    // machines then have no hardware codec in common between H.264 and HEVC.
    if (check.vcc == Prefs::VCC_FORCE_H264) {
        check.warnings << SessionText::tr("Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.");
    }
    else if (check.maxLumaPixelsHEVC == 0 &&
             check.avail(check.vds, VIDEO_FORMAT_HEVC_8BIT_420) == DecoderAvailability::Hardware) {
        check.warnings << SessionText::tr("Your host PC and client PC don't support the same video codecs. This may cause poor streaming performance.");
    }
    else {
        check.warnings << SessionText::tr("Your client GPU doesn't support H.264 decoding. This may cause poor streaming performance.");
    }
}

// Goes through the reasons why HDR can fail, from the codec choice over the client to the host,
// and reports the first that applies. Where 10-bit formats are removed, the 8-bit ones stay, so
// the stream goes on without HDR.
void checkHdr(LaunchCheck& check)
{
    if (!check.enableHdr) {
        return;
    }
    if (check.vcc == Prefs::VCC_FORCE_H264) {
        check.warnings << SessionText::tr("HDR is not supported using the H.264 codec.");
        check.formats.removeByMask(VIDEO_FORMAT_GROUP_10BIT);
    }
    else if ((check.formats.mask() & VIDEO_FORMAT_GROUP_10BIT) == 0) {
        check.warnings << SessionText::tr("This PC's GPU doesn't support 10-bit HEVC or AV1 decoding for HDR streaming.");
    }
    else if (hostMask(check, SERVER_CODEC_MODE_GROUP_10BIT) == 0) {
        check.warnings << SessionText::tr("Your host PC doesn't support HDR streaming.");
        check.formats.removeByMask(VIDEO_FORMAT_GROUP_10BIT);
    }
    else if (check.vcc != Prefs::VCC_AUTO) {
        const QString softwareWarning =
            SessionText::tr("Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.");
        // A forced AV1 keeps HEVC as its fallback, so both blocks below can run. If both probes
        // answer Software, the flag keeps the same text from being added twice.
        bool softwareWarningShown = false;
        if (hostMask(check, SERVER_CODEC_MODE_AV1_10BIT_420) != 0) {
            const DecoderAvailability av1 = check.avail(check.vds, VIDEO_FORMAT_AV1_10BIT_420);
            if (av1 == DecoderAvailability::None) {
                check.warnings << SessionText::tr("This PC's GPU doesn't support AV1 Main10 decoding for HDR streaming.");
                check.formats.removeByMask(VIDEO_FORMAT_AV1_10BIT_420);
            }
            else if (av1 == DecoderAvailability::Software && check.vds != Prefs::VDS_FORCE_SOFTWARE) {
                check.warnings << softwareWarning;
                softwareWarningShown = true;
            }
        }
        if (hostMask(check, SERVER_CODEC_MODE_HEVC_10BIT_420) != 0) {
            const DecoderAvailability hevc = check.avail(check.vds, VIDEO_FORMAT_HEVC_10BIT_420);
            if (hevc == DecoderAvailability::None) {
                check.warnings << SessionText::tr("This PC's GPU doesn't support HEVC Main10 decoding for HDR streaming.");
                check.formats.removeByMask(VIDEO_FORMAT_HEVC_10BIT_420);
            }
            else if (hevc == DecoderAvailability::Software && check.vds != Prefs::VDS_FORCE_SOFTWARE &&
                     !softwareWarningShown) {
                check.warnings << softwareWarning;
            }
        }
    }

    // Catches a mismatch left by the removals above. Say AV1 is forced, the host offers 10-bit AV1
    // but not 10-bit HEVC, and the client cannot decode 10-bit AV1: that format is gone by now,
    // 10-bit HEVC is still listed, and the host encodes none of what is left. The branches that
    // already removed the whole 10-bit group cannot reach this text.
    if ((check.formats.mask() & VIDEO_FORMAT_GROUP_10BIT) != 0 &&
        (check.formats.maskByServerCodecModes(check.serverCodecModeSupport) & VIDEO_FORMAT_GROUP_10BIT) == 0) {
        check.warnings << SessionText::tr("Your host PC and client PC don't support the same HDR video codecs.");
        check.formats.removeByMask(VIDEO_FORMAT_GROUP_10BIT);
    }
}

bool isYuv444(int format)
{
    return (format & VIDEO_FORMAT_GROUP_444) != 0;
}

// Works on the front of the list, which is the format the session streams with. It first cuts the
// list down to what the host encodes, then looks at what this machine decodes.
void checkYuv444(LaunchCheck& check)
{
    if (!check.enableYUV444) {
        return;
    }
    constexpr int k_Host444Modes = SERVER_CODEC_MODE_H264_8BIT_444 | SERVER_CODEC_MODE_HEVC_8BIT_444 |
        SERVER_CODEC_MODE_HEVC_10BIT_444 | SERVER_CODEC_MODE_AV1_8BIT_444 | SERVER_CODEC_MODE_AV1_10BIT_444;
    if ((check.serverCodecModeSupport & k_Host444Modes) == 0) {
        check.warnings << SessionText::tr("Your host PC doesn't support YUV 4:4:4 streaming.");
        check.formats.removeByMask(VIDEO_FORMAT_GROUP_444);
        return;
    }

    // The mask has to be taken before the removal. The cut covers every codec and chroma and may
    // leave the list empty, hence the isEmpty() tests before each first(); checkLaunch refills an
    // empty list later.
    const int encodable = check.formats.maskByServerCodecModes(check.serverCodecModeSupport);
    check.formats.removeByMask(~encodable);
    if (!check.formats.isEmpty() && !isYuv444(check.formats.first())) {
        check.warnings << SessionText::tr("Your host PC doesn't support YUV 4:4:4 streaming for selected video codec.");
        return;
    }

    if (check.vds != Prefs::VDS_FORCE_SOFTWARE) {
        // Under forced hardware, each 4:4:4 format without hardware decoding is dropped and the
        // next one tried. With HEVC forced and HDR off, the list can go from 8-bit 4:4:4 to 8-bit
        // 4:2:0, which ends the loop. Under automatic selection the front format stays and a
        // warning is added instead.
        while (!check.formats.isEmpty() && isYuv444(check.formats.first())) {
            if (check.avail(check.vds, check.formats.first()) == DecoderAvailability::Hardware) {
                break;
            }
            if (check.vds != Prefs::VDS_FORCE_HARDWARE) {
                check.warnings << SessionText::tr("Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.");
                break;
            }
            check.formats.removeFirst();
        }
    }
    // A 4:2:0 front would have returned before the loop, so finding one here means that the loop
    // removed the 4:4:4 formats ahead of it.
    if (!check.formats.isEmpty() && !isYuv444(check.formats.first())) {
        check.warnings << SessionText::tr("This PC's GPU doesn't support YUV 4:4:4 decoding for selected video codec.");
    }
}

// Tries the chosen layout first and falls back to stereo for anything with more than two channels.
// If that fails too, or no probe is set, the layout stays unchanged and the launch continues with
// a warning.
void checkAudio(LaunchCheck& check)
{
    if (check.testAudio && check.testAudio(check.audioConfiguration)) {
        return;
    }
    if (CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(check.audioConfiguration) > 2 && check.testAudio &&
        check.testAudio(AUDIO_CONFIG_STEREO)) {
        check.audioConfiguration = AUDIO_CONFIG_STEREO;
        check.warnings << SessionText::tr("Your selected surround sound setting is not supported by the current audio device.");
    }
    else {
        check.warnings << SessionText::tr("Failed to open audio device. Audio will be unavailable during this session.");
    }
}

// Returns false so that a check can store the error and leave checkLaunch in one statement.
bool refuse(LaunchCheck& check, const QString& error)
{
    check.error = error;
    return false;
}

} // namespace

SupportedVideoFormatList orderVideoFormats(const LaunchCheck& check)
{
    // 10-bit before 8-bit, AV1 before HEVC, 4:4:4 before 4:2:0 within each; H.264 last.
    SupportedVideoFormatList formats = {
        VIDEO_FORMAT_AV1_10BIT_444, VIDEO_FORMAT_AV1_10BIT_420, VIDEO_FORMAT_HEVC_10BIT_444, VIDEO_FORMAT_HEVC_10BIT_420,
        VIDEO_FORMAT_AV1_8BIT_444,  VIDEO_FORMAT_AV1_8BIT_420,  VIDEO_FORMAT_HEVC_8BIT_444,  VIDEO_FORMAT_HEVC_8BIT_420,
        VIDEO_FORMAT_H264_8BIT_444, VIDEO_FORMAT_H264_8BIT_420,
    };

    switch (check.vcc) {
    case Prefs::VCC_FORCE_H264:
        formats.removeByMask(~VIDEO_FORMAT_GROUP_H264);
        break;
    case Prefs::VCC_FORCE_HEVC:
    case Prefs::VCC_FORCE_HEVC_HDR_DEPRECATED:
        formats.removeByMask(~VIDEO_FORMAT_GROUP_HEVC);
        break;
    case Prefs::VCC_FORCE_AV1:
        // HEVC stays as the fallback.
        formats.removeByMask(~(VIDEO_FORMAT_GROUP_HEVC | VIDEO_FORMAT_GROUP_AV1));
        break;
    case Prefs::VCC_AUTO: {
        const int hevc444 = check.enableHdr ? VIDEO_FORMAT_HEVC_10BIT_444 : VIDEO_FORMAT_HEVC_8BIT_444;
        const int hevc420 = check.enableHdr ? VIDEO_FORMAT_HEVC_10BIT_420 : VIDEO_FORMAT_HEVC_8BIT_420;
        // The probe uses the bit depth and chroma that the preferences ask for, so its answer
        // holds for the format that would be streamed.
        DecoderAvailability hevc = check.avail(check.vds, check.enableYUV444 ? hevc444 : hevc420);
        // HDR without a 10-bit HEVC decoder turns to 10-bit AV1. If that fails as well, no 10-bit
        // format is left, and HEVC is probed again at 8 bits because the ordering below depends on
        // the answer.
        if (hevc == DecoderAvailability::None && check.enableHdr) {
            formats.removeByMask(VIDEO_FORMAT_HEVC_10BIT_420 | VIDEO_FORMAT_HEVC_10BIT_444);
            const DecoderAvailability av1 =
                check.avail(check.vds, check.enableYUV444 ? VIDEO_FORMAT_AV1_10BIT_444 : VIDEO_FORMAT_AV1_10BIT_420);
            if (av1 == DecoderAvailability::None) {
                formats.removeByMask(VIDEO_FORMAT_AV1_10BIT_420 | VIDEO_FORMAT_AV1_10BIT_444);
                hevc = check.avail(check.vds, check.enableYUV444 ? VIDEO_FORMAT_HEVC_8BIT_444 : VIDEO_FORMAT_HEVC_8BIT_420);
            }
        }
        // With HDR on and HEVC in software only, HEVC moves back and AV1 keeps the lead. With HDR
        // off, AV1 moves back in any case, so H.264 leads unless HEVC has hardware decoding.
        // Forced software with HDR keeps the initial order, unless the probes above found no
        // 10-bit AV1 but hardware HEVC.
        if (hevc != DecoderAvailability::Hardware && !(check.vds == Prefs::VDS_FORCE_SOFTWARE && check.enableHdr)) {
            formats.deprioritizeByMask(VIDEO_FORMAT_GROUP_HEVC);
        }
        if (hevc == DecoderAvailability::Hardware || !check.enableHdr) {
            formats.deprioritizeByMask(VIDEO_FORMAT_GROUP_AV1);
        }
        break;
    }
    }

    if (check.enableYUV444) {
        formats.deprioritizeByMask(~VIDEO_FORMAT_GROUP_444);
    }
    else {
        formats.removeByMask(VIDEO_FORMAT_GROUP_444);
    }
    // Bit depth comes after chroma and so outranks it. With HEVC forced and both options on, the
    // order becomes 10-bit 4:4:4, 10-bit 4:2:0, 8-bit 4:4:4, 8-bit 4:2:0.
    if (check.enableHdr) {
        formats.deprioritizeByMask(~VIDEO_FORMAT_GROUP_10BIT);
    }
    else {
        formats.removeByMask(VIDEO_FORMAT_GROUP_10BIT);
    }
    return formats;
}

bool checkLaunch(LaunchCheck& check)
{
    if (!check.isSupportedServerVersion) {
        return refuse(check, SessionText::tr("The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.")
                                 .arg(check.hostName));
    }
    if (check.absoluteMouseMode && !check.isAppCollectorGame) {
        check.warnings << SessionText::tr("Your selection to enable remote desktop mouse mode may cause problems in games.");
    }
    if (check.vds == Prefs::VDS_FORCE_SOFTWARE) {
        check.warnings << SessionText::tr("Your settings selection to force software decoding may cause poor streaming performance.");
    }

    // The codec checks come first so that the HDR and 4:4:4 checks see a list without codecs the
    // host lacks.
    checkAv1(check);
    if (!checkHevc(check)) {
        checkH264(check);
    }
    checkHdr(check);
    checkYuv444(check);

    // An empty version counts as too old. The dot in the prefix keeps a version such as 20.1 from
    // matching. The probes above ran at the requested size, while the size tests and the hardware
    // probe below see 1920x1080.
    if (check.width >= 3840 && (check.gfeVersion.isEmpty() || check.gfeVersion.startsWith(QLatin1String("2.")))) {
        check.warnings << SessionText::tr("GeForce Experience 3.0 or higher is required for 4K streaming.");
        check.width = 1920;
        check.height = 1080;
    }

    checkAudio(check);

    if (!check.genericJoystick && check.unmappedGamepads && !check.unmappedGamepads().isEmpty()) {
        check.warnings << SessionText::tr("An attached gamepad has no mapping and won't be usable. Visit the Help page to resolve this.");
    }

    // Has to follow all removals and precede the tests below, since first() needs an entry. The
    // session also relies on a non-empty list after an accepted launch.
    if (check.formats.isEmpty()) {
        check.formats.append(VIDEO_FORMAT_H264_8BIT_420);
    }

    // One side above 4096 is enough, while exactly 4096 passes. A 5120x1440 stream is checked, a
    // 4096x2160 one is not.
    if ((check.width > 4096 || check.height > 4096) && check.isNvidiaServerSoftware) {
        if (check.maxLumaPixelsHEVC == 0 || (check.serverCodecModeSupport & SERVER_CODEC_MODE_HEVC_10BIT_420) == 0) {
            return refuse(check, SessionText::tr("Your host PC's GPU doesn't support streaming video resolutions over 4K."));
        }
        if ((check.formats.mask() & ~VIDEO_FORMAT_GROUP_H264) == 0) {
            return refuse(check, SessionText::tr("Video resolutions over 4K are not supported by the H.264 codec."));
        }
    }

    // Looks at the front format alone, since that is the one the session streams with. A list that
    // still holds a 10-bit format skips this test.
    if (check.vds == Prefs::VDS_FORCE_HARDWARE && (check.formats.mask() & VIDEO_FORMAT_GROUP_10BIT) == 0 &&
        check.avail(check.vds, check.formats.first()) != DecoderAvailability::Hardware) {
        return refuse(check, check.vcc != Prefs::VCC_AUTO
                                 ? SessionText::tr("Your codec selection and force hardware decoding setting are not compatible. This PC's GPU lacks support for decoding your chosen codec.")
                                 : SessionText::tr("Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC's GPU."));
    }
    return true;
}
