/*
 * Holds the state of one streaming session at a time and turns the client's announced attributes
 * into typed parameters. The handshake stores the key and the announced stream, then markPlaying()
 * releases whoever blocks in waitPlaying(). beginSession() takes a played session back to the
 * waiting state and raises the generation, by which a reader can tell the sessions apart.
 */
#include "streamsession.h"

#include "rtspmessage.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tstream {

void StreamSession::setStreamKey(const uint8_t key[16], uint32_t keyId)
{
    std::lock_guard<std::mutex> g(m_Lock);
    memcpy(m_Options.key, key, 16);
    m_Options.keyId = keyId;
}

void StreamSession::setAnnounced(const AnnouncedStream& a)
{
    std::lock_guard<std::mutex> g(m_Lock);
    m_Stream = a;
    m_Announced = true;
}

bool StreamSession::announced() const
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_Announced;
}

AnnouncedStream StreamSession::stream() const
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_Stream;
}

void StreamSession::markPlaying()
{
    {
        std::lock_guard<std::mutex> g(m_Lock);
        m_Playing = true;
    }
    // The flag was set under the lock, so a waiter cannot miss it between its check and its sleep.
    m_Cond.notify_all();
}

void StreamSession::beginSession()
{
    std::lock_guard<std::mutex> g(m_Lock);
    // Without this, a second call in the same handshake would count another session: after one
    // PLAY, two calls raise the generation by 1, not 2.
    if (!m_Playing) return;
    m_Playing = false;
    m_Generation++;
    m_Announced = false;
}

bool StreamSession::waitPlaying(int timeoutMs)
{
    std::unique_lock<std::mutex> g(m_Lock);
    // Setting stopping wakes nobody by itself, so a stop may be noticed only at the timeout.
    return m_Cond.wait_for(g, std::chrono::milliseconds(timeoutMs), [this] { return m_Playing || stopping; })
           && m_Playing;
}

AnnouncedStream parseAnnounce(const StreamProfile& profile, const std::string& body)
{
    AnnouncedStream a;
    a.attributes = parseSdpAttributes(body);
    auto num = [&](const char* name, long fallback) -> long {
        auto it = a.attributes.find(name);
        if (it == a.attributes.end() || it->second.empty()) return fallback;
        // Decimal only; text that does not start with a number gives 0, not the fallback.
        return strtol(it->second.c_str(), nullptr, 10);
    };
    a.width = int(num("x-nv-video[0].clientViewportWd", a.width));
    a.height = int(num("x-nv-video[0].clientViewportHt", a.height));
    a.fps = int(num("x-nv-video[0].maxFPS", a.fps));
    a.packetSize = int(num("x-nv-video[0].packetSize", a.packetSize));
    // The maximum bitrate stands in for a missing initial one, and the default of 10000 for both.
    a.bitrateKbps = int(num("x-nv-video[0].initialBitrateKbps", num("x-nv-vqos[0].bw.maximumBitrate", a.bitrateKbps)));
    a.codec = int(num("x-nv-vqos[0].bitStreamFormat", 0));
    a.tenBit = num("x-nv-video[0].dynamicRangeMode", 0) == 1;
    a.yuv444 = num("x-ss-video[0].chromaSamplingType", 0) == 1;
    a.ssEncryptionEnabled = uint32_t(num("x-ss-general.encryptionEnabled", 0));
    a.nvFeatureFlags = uint32_t(num("x-nv-general.featureFlags", 0));
    a.audioChannels = int(num("x-nv-audio.surround.numChannels", 2));
    a.channelMask = uint32_t(num("x-nv-audio.surround.channelMask", 0x3));
    a.highQualitySurround = num("x-nv-audio.surround.AudioQuality", 0) == 1;
    a.packetDurationMs = int(num("x-nv-aqos.packetDuration", 5));
    a.minRequiredFec = int(num("x-nv-vqos[0].fec.minRequiredFecPackets", 0));
    a.slices = int(num("x-nv-video[0].videoEncoderSlicesPerFrame", 1));
    a.maxReferenceFrames = int(num("x-nv-video[0].maxNumReferenceFrames", 0));
    a.cscMode = int(num("x-nv-video[0].encoderCscMode", 0));

    // Other hosts leave both flags false whatever the client sent. On Sunshine, 5 (control 1 +
    // audio 4) negotiates the control IV and leaves video plain.
    if (profile.sunshine()) {
        a.videoEncrypted = (a.ssEncryptionEnabled & HostEncryptionVideo) != 0;
        a.controlIvNegotiated = (a.ssEncryptionEnabled & HostEncryptionControl) != 0;
    }
    a.audioEncrypted = (profile.sunshine() && (a.ssEncryptionEnabled & HostEncryptionAudio))
                       || (profile.atLeast(7, 1, 431) && (a.nvFeatureFlags & 0x20));
    // A duration of 20, for example, becomes 5.
    if (a.packetDurationMs != 5 && a.packetDurationMs != 10) a.packetDurationMs = 5;
    return a;
}

} // namespace tstream
