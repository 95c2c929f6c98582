// The session's format list and launch checks as tables: the list operations, the preference
// order under each codec choice with the decoder probes it makes, and every launch rule with its
// exact warning and refusal texts, against a machine whose decoders each case describes.

#include "streaming/launchcheck.h"

#include "Skarva.h"

#include <QHash>
#include <QtTest>

#include <functional>
#include <vector>

using Prefs = StreamingPreferences;
using A = DecoderAvailability;

namespace {

// What this machine decodes, per format, when the choice is left to the decoder (VDS_AUTO).
// Forced hardware finds only the hardware ones; forced software finds every format that decodes
// at all, in software.
struct Machine
{
    // A format without an entry counts as not decodable, so a case takes a decoder away with
    // remove() and downgrades one by assigning A::Software.
    QHash<int, A> decoders;
    // Mutable because answer() is const yet has to log each question. The order and repeats are
    // kept, since formatOrder compares the whole list.
    mutable QList<QPair<int, int>> probes; // (selection, format)

    // Turns the stored availability into the reply for one decoder selection. A format stored as
    // Software answers Software under VDS_AUTO, None under forced hardware and Software under
    // forced software; one stored as Hardware answers Hardware, Hardware and Software.
    A answer(Prefs::VideoDecoderSelection vds, int format) const
    {
        // Logged before the lookup, so a probe that finds no decoder is recorded too.
        probes.append({ int(vds), format });
        const A found = decoders.value(format, A::None);
        switch (vds) {
        case Prefs::VDS_FORCE_HARDWARE:
            // A software decoder doesn't satisfy forced hardware, so Software becomes None here.
            // The forced hardware cases rely on this when they downgrade a format.
            return found == A::Hardware ? A::Hardware : A::None;
        case Prefs::VDS_FORCE_SOFTWARE:
            // Even a format stored as Hardware is reported as Software, because the selection
            // rules out the GPU path.
            return found == A::None ? A::None : A::Software;
        case Prefs::VDS_AUTO:
            break;
        }
        return found;
    }
};

// The starting point of both tables and of the refusal test: no format is missing or slow, so any
// decoder warning in a case comes from what its setUp changed.
Machine everythingInHardware()
{
    Machine machine;
    // These ten bits together make 0xFF05, the same union that formatListOperations expects for
    // k_AllHostModes. A format added to one place but not the other would start out as undecodable
    // or never offered by the host.
    for (int format : { 0x0001, 0x0004, 0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x4000, 0x8000 }) {
        machine.decoders[format] = A::Hardware;
    }
    return machine;
}

// Ten mode bits, which formatListOperations maps to ten formats. Cases replace the value with a
// subset to take codecs from the host: 0x000301 has no AV1, 0x000101 has no 10-bit mode and
// 0x000001 leaves H.264 alone.
constexpr int k_AllHostModes = 0x7F0301;
constexpr int k_AudioStereoOnly = AUDIO_CONFIG_STEREO;

// A Sunshine host that encodes everything, a stereo preference, nothing forced.
LaunchCheck baseCheck(const Machine& machine)
{
    // Fields not set here keep the defaults of LaunchCheck, and the tables rely on them: a case
    // described as automatic sets neither vcc nor vds.
    LaunchCheck check;
    // The name appears word for word in the refusal for an unsupported host version, so changing
    // it breaks that expected text.
    check.hostName = QStringLiteral("Study PC");
    check.isSupportedServerVersion = true;
    check.serverCodecModeSupport = k_AllHostModes;
    // Any case that wants a host without HEVC sets this to 0 along with the codec modes. Here it
    // is nonzero, in agreement with the HEVC bits of k_AllHostModes.
    check.maxLumaPixelsHEVC = 1 << 24;
    check.gfeVersion = QStringLiteral("3.23.0.74");
    check.width = 1920;
    check.height = 1080;
    check.audioConfiguration = AUDIO_CONFIG_STEREO;
    // Captures the machine by reference, so decoders that setUp changes after this call still
    // count and the probes land in the caller's object. The machine must therefore outlive the
    // check; passing a temporary would leave the callback dangling. The last two arguments are
    // ignored, so replies don't depend on them.
    check.availability = [&machine](Prefs::VideoDecoderSelection vds, int format, int, int) { return machine.answer(vds, format); };
    // A device that opens in stereo and nothing else: surround 5.1 is refused at first and the
    // retry in stereo succeeds. The case without any audio device replaces this with a callback
    // that refuses every configuration.
    check.testAudio = [](int configuration) { return configuration == k_AudioStereoOnly; };
    // An empty text stands for no unmapped gamepad, so the gamepad warning stays out of the other
    // cases.
    check.unmappedGamepads = [] { return QString(); };
    return check;
}

// Both sides of a list comparison go through this text, so a failure prints readable hex. The list
// 256, 1 becomes "0x0100 0x0001", in order, and an empty list becomes an empty text.
QString formatsText(const QList<int>& formats)
{
    QStringList parts;
    for (int format : formats) {
        parts << QStringLiteral("0x%1").arg(format, 4, 16, QLatin1Char('0'));
    }
    return parts.join(' ');
}

// The texts used by several cases are kept here once. They are compared in full, so a change of
// wording in the launch check has to be repeated here.
const QString k_SwAv1 = QStringLiteral("Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.");
const QString k_SwHevc = QStringLiteral("Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.");
const QString k_SwH264 = QStringLiteral("Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.");
// Unlike its neighbours this text blames the GPU and not a forced choice: the cases expecting it
// leave vcc alone and have H.264 in software. With VCC_FORCE_H264 the same machine gives k_SwH264.
const QString k_NoH264 = QStringLiteral("Your client GPU doesn't support H.264 decoding. This may cause poor streaming performance.");
const QString k_SwHdr = QStringLiteral("Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.");
const QString k_SwYuv444 = QStringLiteral("Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.");

// One row of launchRules: setUp alters the base check and machine, formatsIn is what the rules
// start from, and the rest is the expected outcome. When error is set, the list and the stream
// values are not compared, so formatsOut has no effect in a refused row.
struct LaunchCase
{
    const char* name;
    // Runs after baseCheck, so it can override any field. Setting check.formats here would be
    // pointless, as launchRules overwrites it with formatsIn.
    std::function<void(LaunchCheck&, Machine&)> setUp;
    QList<int> formatsIn;
    QList<int> formatsOut;
    // Compared as a whole list, so order matters and an unexpected extra warning fails the row.
    QStringList warnings;
    // Empty means the launch must be accepted; launchRules derives the expected return value of
    // checkLaunch from it.
    QString error;
    // Stream values after the checks (0: unchanged from the base check).
    int width = 0;
    int height = 0;
    int audioConfiguration = 0;
};

// The table is a function-local static, built on first use and then kept. The data function and
// the test therefore index the same rows, and the references taken to a row stay valid.
const std::vector<LaunchCase>& launchCases()
{
    static const std::vector<LaunchCase> cases = {
        { "unsupported host version is refused",
          [](LaunchCheck& c, Machine&) { c.isSupportedServerVersion = false; },
          { 0x0100, 0x0001 }, {}, {},
          QStringLiteral("The version of GeForce Experience on Study PC is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from Study PC.") },
        { "remote desktop mouse outside a collector game",
          [](LaunchCheck& c, Machine&) { c.absoluteMouseMode = true; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("Your selection to enable remote desktop mouse mode may cause problems in games.") } },
        { "remote desktop mouse in a collector game",
          [](LaunchCheck& c, Machine&) { c.absoluteMouseMode = true; c.isAppCollectorGame = true; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 }, {} },
        { "forced software decoding",
          [](LaunchCheck& c, Machine&) { c.vds = Prefs::VDS_FORCE_SOFTWARE; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("Your settings selection to force software decoding may cause poor streaming performance.") } },
        { "forced AV1 to a host without AV1 falls back to HEVC",
          [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_AV1; c.serverCodecModeSupport = 0x000301; },
          { 0x1000, 0x0100 }, { 0x0100 },
          { QStringLiteral("Your host software or GPU doesn't support encoding AV1.") } },
        { "AV1 chosen automatically is dropped silently for a host without AV1",
          [](LaunchCheck& c, Machine&) { c.serverCodecModeSupport = 0x000301; },
          { 0x0100, 0x0001, 0x1000 }, { 0x0100, 0x0001 }, {} },
        { "forced AV1 decoded in software",
          [](LaunchCheck& c, Machine& m) { c.vcc = Prefs::VCC_FORCE_AV1; m.decoders[0x1000] = A::Software; },
          { 0x1000, 0x0100 }, { 0x1000, 0x0100 }, { k_SwAv1 } },
        // HEVC stays in the list as AV1's fallback: the user chose AV1, not HEVC.
        { "forced AV1 without any hardware decoder warns of AV1 only",
          [](LaunchCheck& c, Machine& m) {
              c.vcc = Prefs::VCC_FORCE_AV1;
              // All three 8-bit codecs are now in software, so a rule that looked past the forced
              // codec would add k_SwHevc or k_NoH264 to the list and fail the row.
              m.decoders[0x1000] = A::Software; m.decoders[0x0100] = A::Software; m.decoders[0x0001] = A::Software;
          },
          { 0x1000, 0x0100 }, { 0x1000, 0x0100 }, { k_SwAv1 } },
        { "forced AV1 to a host without AV1 says nothing of HEVC in software",
          [](LaunchCheck& c, Machine& m) {
              // The host modes lack AV1, so 0x1000 goes and the software-only 0x0100 is left in
              // front. The missing AV1 encoder is still the one warning expected, without
              // k_SwHevc.
              c.vcc = Prefs::VCC_FORCE_AV1; c.serverCodecModeSupport = 0x000301; m.decoders[0x0100] = A::Software;
          },
          { 0x1000, 0x0100 }, { 0x0100 },
          { QStringLiteral("Your host software or GPU doesn't support encoding AV1.") } },
        { "forced HEVC to a host without HEVC",
          [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_HEVC; c.maxLumaPixelsHEVC = 0; c.serverCodecModeSupport = 0x000001; },
          { 0x0100 }, { 0x0001 },
          { QStringLiteral("Your host PC doesn't support encoding HEVC.") } },
        { "forced HEVC decoded in software",
          [](LaunchCheck& c, Machine& m) { c.vcc = Prefs::VCC_FORCE_HEVC; m.decoders[0x0100] = A::Software; },
          { 0x0100 }, { 0x0100 }, { k_SwHevc } },
        { "forced H.264 decoded in software",
          [](LaunchCheck& c, Machine& m) { c.vcc = Prefs::VCC_FORCE_H264; m.decoders[0x0001] = A::Software; },
          { 0x0001 }, { 0x0001 }, { k_SwH264 } },
        { "H.264 only in software while the host has HEVC",
          [](LaunchCheck& c, Machine& m) { c.serverCodecModeSupport = 0x000001; m.decoders[0x0001] = A::Software; },
          { 0x0001 }, { 0x0001 }, { k_NoH264 } },
        { "host and client share no hardware codec",
          [](LaunchCheck& c, Machine& m) { c.maxLumaPixelsHEVC = 0; c.serverCodecModeSupport = 0x000001; m.decoders[0x0001] = A::Software; },
          { 0x0100, 0x0001 }, { 0x0001 },
          { QStringLiteral("Your host PC and client PC don't support the same video codecs. This may cause poor streaming performance.") } },
        { "H.264 in software and HEVC nowhere in hardware",
          [](LaunchCheck& c, Machine& m) {
              // The host is cut down to H.264, which is why 0x0100 disappears from the expected
              // list.
              c.maxLumaPixelsHEVC = 0; c.serverCodecModeSupport = 0x000001;
              // HEVC is downgraded as well, and that separates this row from the one before. There
              // HEVC stays in hardware on the client, so the warning is about host and client
              // sharing no codec; here no better codec exists on the client, and k_NoH264 is
              // expected.
              m.decoders[0x0001] = A::Software; m.decoders[0x0100] = A::Software;
          },
          { 0x0001, 0x0100 }, { 0x0001 }, { k_NoH264 } },
        { "HDR with H.264 forced",
          [](LaunchCheck& c, Machine&) { c.enableHdr = true; c.vcc = Prefs::VCC_FORCE_H264; },
          { 0x0001 }, { 0x0001 },
          { QStringLiteral("HDR is not supported using the H.264 codec.") } },
        { "HDR without any 10-bit format left",
          [](LaunchCheck& c, Machine&) { c.enableHdr = true; },
          { 0x0100, 0x0001, 0x1000 }, { 0x0100, 0x0001, 0x1000 },
          { QStringLiteral("This PC's GPU doesn't support 10-bit HEVC or AV1 decoding for HDR streaming.") } },
        { "HDR to a host that encodes HEVC Main but no 10-bit mode",
          [](LaunchCheck& c, Machine&) { c.enableHdr = true; c.serverCodecModeSupport = 0x000101; },
          { 0x2000, 0x0200, 0x1000, 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("Your host PC doesn't support HDR streaming.") } },
        { "HDR with HEVC forced and no Main10 decoder",
          [](LaunchCheck& c, Machine& m) { c.enableHdr = true; c.vcc = Prefs::VCC_FORCE_HEVC; m.decoders.remove(0x0200); },
          { 0x0200, 0x0100 }, { 0x0100 },
          { QStringLiteral("This PC's GPU doesn't support HEVC Main10 decoding for HDR streaming.") } },
        { "HDR with AV1 forced and no AV1 Main10 decoder",
          [](LaunchCheck& c, Machine& m) { c.enableHdr = true; c.vcc = Prefs::VCC_FORCE_AV1; m.decoders.remove(0x2000); },
          { 0x2000, 0x0200, 0x1000, 0x0100 }, { 0x0200, 0x1000, 0x0100 },
          { QStringLiteral("This PC's GPU doesn't support AV1 Main10 decoding for HDR streaming.") } },
        { "HDR forced in software warns once for AV1 and HEVC",
          [](LaunchCheck& c, Machine& m) {
              c.enableHdr = true; c.vcc = Prefs::VCC_FORCE_AV1;
              // Two 10-bit formats in software but one k_SwHdr expected: the warning must not
              // repeat per format. The 8-bit formats stay in hardware, and the list is left
              // untouched.
              m.decoders[0x2000] = A::Software; m.decoders[0x0200] = A::Software;
          },
          { 0x2000, 0x0200, 0x1000, 0x0100 }, { 0x2000, 0x0200, 0x1000, 0x0100 }, { k_SwHdr } },
        { "HDR decoded in software while software decoding is forced anyway",
          [](LaunchCheck& c, Machine& m) { c.enableHdr = true; c.vcc = Prefs::VCC_FORCE_HEVC; c.vds = Prefs::VDS_FORCE_SOFTWARE; m.decoders[0x0200] = A::Software; },
          { 0x0200, 0x0100 }, { 0x0200, 0x0100 },
          { QStringLiteral("Your settings selection to force software decoding may cause poor streaming performance.") } },
        { "YUV 4:4:4 to a host without any 4:4:4 mode",
          [](LaunchCheck& c, Machine&) { c.enableYUV444 = true; c.serverCodecModeSupport = 0x010301; },
          { 0x0400, 0x0004, 0x4000, 0x0100, 0x0001, 0x1000 }, { 0x0100, 0x0001, 0x1000 },
          { QStringLiteral("Your host PC doesn't support YUV 4:4:4 streaming.") } },
        { "YUV 4:4:4 that the host encodes for another codec only",
          [](LaunchCheck& c, Machine&) { c.enableYUV444 = true; c.vcc = Prefs::VCC_FORCE_H264; c.serverCodecModeSupport = 0x080301; },
          { 0x0004, 0x0001 }, { 0x0001 },
          { QStringLiteral("Your host PC doesn't support YUV 4:4:4 streaming for selected video codec.") } },
        { "YUV 4:4:4 drops the formats the host cannot encode",
          [](LaunchCheck& c, Machine&) { c.enableYUV444 = true; c.serverCodecModeSupport = 0x040101; },
          { 0x0400, 0x0004, 0x4000, 0x0100, 0x0001, 0x1000 }, { 0x0004, 0x0100, 0x0001 }, {} },
        { "YUV 4:4:4 decoded in software",
          [](LaunchCheck& c, Machine& m) { c.enableYUV444 = true; m.decoders[0x0400] = A::Software; },
          { 0x0400, 0x0004, 0x0100, 0x0001 }, { 0x0400, 0x0004, 0x0100, 0x0001 }, { k_SwYuv444 } },
        { "YUV 4:4:4 with forced hardware drops software-only 4:4:4 formats from the front",
          [](LaunchCheck& c, Machine& m) {
              // Under forced hardware, answer() reports a Software entry as None, so the two
              // downgrades below act like missing decoders.
              c.enableYUV444 = true; c.vds = Prefs::VDS_FORCE_HARDWARE;
              // Both leading 4:4:4 formats fall away, leaving 0x0100 and 0x0001, which are still
              // in hardware, so the launch is accepted with a warning. In the next row 0x0004
              // keeps its hardware decoder, so just 0x0400 is dropped and no warning is due.
              m.decoders[0x0400] = A::Software; m.decoders[0x0004] = A::Software;
          },
          { 0x0400, 0x0004, 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("This PC's GPU doesn't support YUV 4:4:4 decoding for selected video codec.") } },
        { "YUV 4:4:4 with forced hardware stops at a hardware 4:4:4 format",
          [](LaunchCheck& c, Machine& m) { c.enableYUV444 = true; c.vds = Prefs::VDS_FORCE_HARDWARE; m.decoders[0x0400] = A::Software; },
          { 0x0400, 0x0004, 0x0100, 0x0001 }, { 0x0004, 0x0100, 0x0001 }, {} },
        { "4K to GeForce Experience 2 streams at 1080p",
          [](LaunchCheck& c, Machine&) { c.width = 3840; c.height = 2160; c.gfeVersion = QStringLiteral("2.11.4.0"); },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("GeForce Experience 3.0 or higher is required for 4K streaming.") }, QString(), 1920, 1080 },
        { "4K to a host without a version text streams at 1080p",
          [](LaunchCheck& c, Machine&) { c.width = 3840; c.height = 2160; c.gfeVersion.clear(); },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("GeForce Experience 3.0 or higher is required for 4K streaming.") }, QString(), 1920, 1080 },
        { "4K to GeForce Experience 3 stays 4K",
          [](LaunchCheck& c, Machine&) { c.width = 3840; c.height = 2160; c.gfeVersion = QStringLiteral("3.0.0.0"); },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 }, {}, QString(), 3840, 2160 },
        { "surround on a stereo-only device falls back to stereo",
          [](LaunchCheck& c, Machine&) { c.audioConfiguration = AUDIO_CONFIG_SURROUND_51; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("Your selected surround sound setting is not supported by the current audio device.") }, QString(), 0, 0,
          AUDIO_CONFIG_STEREO },
        { "no audio device at all",
          [](LaunchCheck& c, Machine&) { c.testAudio = [](int) { return false; }; c.audioConfiguration = AUDIO_CONFIG_SURROUND_71; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("Failed to open audio device. Audio will be unavailable during this session.") }, QString(), 0, 0,
          AUDIO_CONFIG_SURROUND_71 },
        { "a gamepad without mapping",
          [](LaunchCheck& c, Machine&) { c.unmappedGamepads = [] { return QStringLiteral("Odd Pad"); }; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 },
          { QStringLiteral("An attached gamepad has no mapping and won't be usable. Visit the Help page to resolve this.") } },
        { "a gamepad without mapping while generic devices are forwarded",
          [](LaunchCheck& c, Machine&) { c.genericJoystick = true; c.unmappedGamepads = [] { return QStringLiteral("Odd Pad"); }; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 }, {} },
        { "an emptied list offers H.264",
          [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_AV1; c.serverCodecModeSupport = 0x000001; c.maxLumaPixelsHEVC = 0; },
          { 0x1000 }, { 0x0001 },
          { QStringLiteral("Your host software or GPU doesn't support encoding AV1.") } },
        { "above 4K with H.264 forced to GeForce Experience with HEVC Main10",
          [](LaunchCheck& c, Machine&) { c.width = 5120; c.height = 2880; c.vcc = Prefs::VCC_FORCE_H264; c.isNvidiaServerSoftware = true; },
          { 0x0001 }, { 0x0001 }, {},
          QStringLiteral("Video resolutions over 4K are not supported by the H.264 codec.") },
        { "above 4K with H.264 forced to Sunshine",
          [](LaunchCheck& c, Machine&) { c.width = 5120; c.height = 2880; c.vcc = Prefs::VCC_FORCE_H264; },
          { 0x0001 }, { 0x0001 }, {}, QString(), 5120, 2880 },
        { "above 4K to GeForce Experience without HEVC Main10",
          [](LaunchCheck& c, Machine&) { c.width = 5120; c.height = 2880; c.isNvidiaServerSoftware = true; c.serverCodecModeSupport = 0x000101; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 }, {},
          QStringLiteral("Your host PC's GPU doesn't support streaming video resolutions over 4K.") },
        { "forced hardware without a hardware decoder",
          [](LaunchCheck& c, Machine& m) { c.vds = Prefs::VDS_FORCE_HARDWARE; m.decoders[0x0100] = A::Software; },
          { 0x0100, 0x0001 }, { 0x0100, 0x0001 }, {},
          QStringLiteral("Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC's GPU.") },
        { "forced hardware and a forced codec without a hardware decoder",
          [](LaunchCheck& c, Machine& m) { c.vds = Prefs::VDS_FORCE_HARDWARE; c.vcc = Prefs::VCC_FORCE_HEVC; m.decoders[0x0100] = A::Software; },
          { 0x0100 }, { 0x0100 }, {},
          QStringLiteral("Your codec selection and force hardware decoding setting are not compatible. This PC's GPU lacks support for decoding your chosen codec.") },
        { "forced hardware with HDR formats skips the hardware check",
          [](LaunchCheck& c, Machine& m) { c.vds = Prefs::VDS_FORCE_HARDWARE; c.enableHdr = true; m.decoders[0x0200] = A::Software; m.decoders[0x0100] = A::Software; },
          { 0x0200, 0x0100, 0x0001 }, { 0x0200, 0x0100, 0x0001 }, {} },
    };
    return cases;
}

// One row of formatOrder: the list orderVideoFormats must build after setUp, and the decoder
// questions it may ask on the way.
struct OrderCase
{
    const char* name;
    std::function<void(LaunchCheck&, Machine&)> setUp;
    QList<int> formats;
    QList<QPair<int, int>> probes; // empty: no probe expected
};

const std::vector<OrderCase>& orderCases()
{
    using P = QPair<int, int>;
    // In each probe the first number is the decoder selection as an int: 0 where vds keeps its
    // default, 2 in the row that forces software. Rows with several probes show the fallback. With
    // HDR, 0x0200 is asked first, then 0x2000 if that is missing, and 0x0100 once no 10-bit
    // decoder is found.
    static const std::vector<OrderCase> cases = {
        { "automatic with HEVC in hardware", [](LaunchCheck&, Machine&) {}, { 0x0100, 0x0001, 0x1000 }, { P(0, 0x0100) } },
        { "automatic with HEVC in software only",
          [](LaunchCheck&, Machine& m) { m.decoders[0x0100] = A::Software; }, { 0x0001, 0x0100, 0x1000 }, { P(0, 0x0100) } },
        { "automatic without HEVC", [](LaunchCheck&, Machine& m) { m.decoders.remove(0x0100); }, { 0x0001, 0x0100, 0x1000 },
          { P(0, 0x0100) } },
        { "H.264 forced", [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_H264; }, { 0x0001 }, {} },
        { "HEVC forced", [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_HEVC; }, { 0x0100 }, {} },
        { "HEVC forced by an old store", [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_HEVC_HDR_DEPRECATED; }, { 0x0100 }, {} },
        { "AV1 forced keeps HEVC behind it", [](LaunchCheck& c, Machine&) { c.vcc = Prefs::VCC_FORCE_AV1; }, { 0x1000, 0x0100 }, {} },
        { "HDR with HEVC Main10 in hardware",
          [](LaunchCheck& c, Machine&) { c.enableHdr = true; }, { 0x0200, 0x2000, 0x0100, 0x0001, 0x1000 }, { P(0, 0x0200) } },
        { "HDR without HEVC Main10 but with AV1 Main10",
          [](LaunchCheck& c, Machine& m) { c.enableHdr = true; m.decoders.remove(0x0200); },
          { 0x2000, 0x1000, 0x0001, 0x0100 }, { P(0, 0x0200), P(0, 0x2000) } },
        { "HDR without any 10-bit decoder",
          [](LaunchCheck& c, Machine& m) { c.enableHdr = true; m.decoders.remove(0x0200); m.decoders.remove(0x2000); },
          { 0x0100, 0x0001, 0x1000 }, { P(0, 0x0200), P(0, 0x2000), P(0, 0x0100) } },
        { "HDR in forced software keeps HEVC and AV1 ahead",
          [](LaunchCheck& c, Machine&) { c.enableHdr = true; c.vds = Prefs::VDS_FORCE_SOFTWARE; },
          { 0x2000, 0x0200, 0x1000, 0x0100, 0x0001 }, { P(2, 0x0200) } },
        { "YUV 4:4:4 with HEVC 4:4:4 in hardware",
          [](LaunchCheck& c, Machine&) { c.enableYUV444 = true; },
          { 0x0400, 0x0004, 0x4000, 0x0100, 0x0001, 0x1000 }, { P(0, 0x0400) } },
        { "YUV 4:4:4 and HDR probe HEVC 10-bit 4:4:4",
          [](LaunchCheck& c, Machine&) { c.enableYUV444 = true; c.enableHdr = true; },
          { 0x0800, 0x8000, 0x0200, 0x2000, 0x0400, 0x0004, 0x4000, 0x0100, 0x0001, 0x1000 }, { P(0, 0x0800) } },
    };
    return cases;
}

} // namespace

// Runs both tables row by row, plus two tests outside them: the bare list operations, and a
// refusal that must leave earlier warnings in place. Each test builds its own machine and check,
// so no state passes between rows.
class TestLaunchCheck : public QObject
{
    Q_OBJECT

private slots:
    void formatListOperations()
    {
        // Holds formats of all three codecs, in 8-bit and 10-bit, so removing or moving a group
        // visibly splits the list. 0x0400 is left out on purpose for the host mode check further
        // down.
        SupportedVideoFormatList list = { 0x8000, 0x2000, 0x0800, 0x0200, 0x0100, 0x0004, 0x0001 };
        // The mask is the union of the entries: 0x8000 and 0x2000 give 0xA000, 0x0800, 0x0200 and
        // 0x0100 give 0x0B00, and 0x0004 and 0x0001 give 0x0005, together 0xAB05.
        QCOMPARE(list.mask(), 0xAB05);

        // The operations change the list in place, so each works on a copy and the original stays
        // whole for the later checks.
        SupportedVideoFormatList removed = list;
        removed.removeByMask(VIDEO_FORMAT_GROUP_10BIT);
        QCOMPARE(QList<int>(removed), QList<int>({ 0x0100, 0x0004, 0x0001 }));

        SupportedVideoFormatList moved = list;
        // The AV1 entries 0x8000 and 0x2000 move from the front to the back. Both they and the
        // remaining formats must keep their relative order, since position in the list is
        // preference.
        moved.deprioritizeByMask(VIDEO_FORMAT_GROUP_AV1);
        QCOMPARE(QList<int>(moved), QList<int>({ 0x0800, 0x0200, 0x0100, 0x0004, 0x0001, 0x8000, 0x2000 }));

        // Every host mode maps to its own format; the list's union limits the answer.
        QCOMPARE(SupportedVideoFormatList::formatsForServerCodecModes(0x7F0301), 0xFF05);
        // The three modes stand for 0x8000, 0x0004 and 0x0400. The list has no 0x0400, so the
        // answer is 0x8004: a host mode can't bring in a format the client didn't list.
        QCOMPARE(list.maskByServerCodecModes(SERVER_CODEC_MODE_AV1_10BIT_444 | SERVER_CODEC_MODE_H264_8BIT_444 |
                                             SERVER_CODEC_MODE_HEVC_8BIT_444),
                 0x8004);
        // An empty list yields 0 even for a host that encodes everything.
        QCOMPARE(SupportedVideoFormatList().maskByServerCodecModes(0x7F0301), 0);
    }

    // Qt Test calls this before formatOrder and runs the test once per row. The column carries
    // just the index, so the lambdas and lists of a case need no registration as Qt metatypes.
    void formatOrder_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < orderCases().size(); i++) {
            QTest::newRow(orderCases()[i].name) << int(i);
        }
    }

    void formatOrder()
    {
        QFETCH(int, row);
        const OrderCase& c = orderCases()[size_t(row)];
        // The machine is declared before the check, which keeps a reference to it, and so is
        // destroyed after it.
        Machine machine = everythingInHardware();
        LaunchCheck check = baseCheck(machine);
        // Has to come after baseCheck, which would otherwise be overwriting nothing the case had
        // set, and before the ordering, which reads the result.
        c.setUp(check, machine);
        // This call also fills machine.probes, so it must stay ahead of the next comparison.
        QCOMPARE(formatsText(orderVideoFormats(check)), formatsText(c.formats));
        // An exact match: a repeated, missing or reordered probe fails the row even when the
        // resulting order is right. An empty expected list proves that a forced codec is ordered
        // without asking any decoder.
        QCOMPARE(machine.probes, c.probes);
    }

    // Feeds launchRules in the same way, by index into launchCases().
    void launchRules_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < launchCases().size(); i++) {
            QTest::newRow(launchCases()[i].name) << int(i);
        }
    }

    // Runs checkLaunch on one row and compares what it changes in the check: error, warnings,
    // formats, size and audio configuration.
    void launchRules()
    {
        QFETCH(int, row);
        const LaunchCase& c = launchCases()[size_t(row)];
        Machine machine = everythingInHardware();
        LaunchCheck check = baseCheck(machine);
        c.setUp(check, machine);
        // The list comes from the row and not from orderVideoFormats, so a change in the
        // preference order doesn't disturb the rule tests, and rows can start from lists the
        // ordering would not produce.
        check.formats = SupportedVideoFormatList(c.formatsIn);

        const bool accepted = checkLaunch(check);
        // Compared ahead of the return value, so an unexpected refusal shows its text in the
        // failure and not just true against false.
        QCOMPARE(check.error, c.error);
        QCOMPARE(accepted, c.error.isEmpty());
        QCOMPARE(check.warnings, c.warnings);
        if (accepted) {
            QCOMPARE(formatsText(check.formats), formatsText(c.formatsOut));
            QCOMPARE(check.width, c.width != 0 ? c.width : 1920);
            QCOMPARE(check.height, c.height != 0 ? c.height : 1080);
            // A row that sets a surround configuration has to name the result, as 0 would expect
            // stereo. Without any audio device, surround 7.1 is expected to stay as it was; with
            // the stereo device, 5.1 becomes stereo.
            QCOMPARE(check.audioConfiguration, c.audioConfiguration != 0 ? c.audioConfiguration : AUDIO_CONFIG_STEREO);
        }
    }

    // The refusals name no warning of their own; those collected before them stay collected
    // (the session does not show them).
    void refusalKeepsEarlierWarnings()
    {
        Machine machine = everythingInHardware();
        LaunchCheck check = baseCheck(machine);
        // Source of the single warning counted at the end, as the forced software row of
        // launchCases shows.
        check.vds = Prefs::VDS_FORCE_SOFTWARE;
        check.width = 5120;
        check.height = 2880;
        check.isNvidiaServerSoftware = true;
        // With no HEVC size limit reported, a GeForce Experience host is refused above 4K although
        // its codec modes still include HEVC Main10. The table row with this refusal gets there
        // the other way, by removing the 10-bit mode.
        check.maxLumaPixelsHEVC = 0;
        check.formats = { 0x0001 };
        QVERIFY(!checkLaunch(check));
        QCOMPARE(check.error, QStringLiteral("Your host PC's GPU doesn't support streaming video resolutions over 4K."));
        // One warning, from forced software decoding: it survives the refusal, and the refusal
        // text goes to error without being added here as well.
        QCOMPARE(check.warnings.size(), 1);
    }
};

// Creates a QCoreApplication without a GUI, so the test needs no display; decoders, audio and
// gamepads are callbacks in the check. The moc include below is needed because the Q_OBJECT class
// is defined in a source file.
QTEST_GUILESS_MAIN(TestLaunchCheck)
#include "tst_launchcheck.moc"
