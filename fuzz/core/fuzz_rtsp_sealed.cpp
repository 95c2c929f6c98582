// The RTSP handshake against a host whose replies come from the input: every request goes over
// TCP to a scripted host on loopback that answers it with the next reply of the input, sealed with
// the stream key (or sent as given, to reach the envelope checks), then closes. So the sealed
// envelope, the parser and the handshake's use of each reply (codec choice, Opus layouts, ports,
// ping payloads, session, connect data) all meet hostile bytes.
//
// Input: a mode byte, then replies, each preceded by a 16-bit length.
//   bit 0: replies are sent as given instead of sealed   bit 1: plain session URL (no sealing)
//   bits 2-3: stereo, 5.1, 7.1 or 5.1 remote              bit 4: a GeForce Experience version
// The process moves into a private network namespace first: the handshake's audio pings go to
// whatever port a reply names, and must reach nothing but this process.
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "../../tests/support/namespaces.h"

extern "C" {
#include "PlatformCrypto.h"
#include "SkarvaInternal.h"
}
#include "fuzz_core_support.h"
#include "fuzz_input.h"

namespace {

enum : uint8_t {
    kModeRawReplies = 0x01,
    kModePlainUrl = 0x02,
    kModeAudioShift = 2,
    kModeGfe = 0x10,
};

const unsigned char kKey[16] = { 0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xAF };

// The host's sealed reply: marker and length, sequence number, tag, ciphertext ("HR" IV).
std::string seal(uint32_t seq, const std::string& text)
{
    std::string out(24 + text.size(), '\0');
    auto* p = reinterpret_cast<unsigned char*>(&out[0]);
    const uint32_t word = 0x80000000u | uint32_t(text.size());
    for (int i = 0; i < 4; i++) {
        p[i] = uint8_t(word >> (24 - 8 * i));
        p[4 + i] = uint8_t(seq >> (24 - 8 * i));
    }
    unsigned char iv[12] = {};
    for (int i = 0; i < 4; i++) iv[i] = uint8_t(seq >> (8 * i));
    iv[10] = 'H';
    iv[11] = 'R';
    PPLT_CRYPTO_CONTEXT ctx = PltCreateCryptoContext();
    int length = 0;
    bool ok = PltEncryptMessage(ctx, ALGORITHM_AES_GCM_128, 0, const_cast<unsigned char*>(kKey), 16, iv, 12, p + 8, 16,
                                reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())), int(text.size()),
                                p + 24, &length);
    PltDestroyCryptoContext(ctx);
    return ok ? out : std::string();
}

// A request is whole when its envelope (sealed) or its head and stated body (plain) arrived.
bool requestComplete(const std::string& got)
{
    if (got.empty()) return false;
    if (uint8_t(got[0]) & 0x80) {
        if (got.size() < 4) return false;
        const uint32_t stated = ((uint32_t(uint8_t(got[0])) & 0x7F) << 24) | (uint32_t(uint8_t(got[1])) << 16) |
                                (uint32_t(uint8_t(got[2])) << 8) | uint32_t(uint8_t(got[3]));
        return got.size() >= 24 + size_t(stated);
    }
    const size_t head = got.find("\r\n\r\n");
    if (head == std::string::npos) return false;
    const size_t at = got.find("Content-length: ");
    const size_t body = at != std::string::npos && at < head ? size_t(atoi(got.c_str() + at + 16)) : 0;
    return got.size() >= head + 4 + body;
}

class ScriptedHost
{
public:
    bool start()
    {
        m_Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_Fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || listen(m_Fd, 64) != 0) return false;
        socklen_t len = sizeof(a);
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_Port = ntohs(a.sin_port);
        std::thread([this] { run(); }).detach();
        return true;
    }
    uint16_t port() const { return m_Port; }
    void setReplies(std::vector<std::string> replies)
    {
        std::lock_guard<std::mutex> g(m_Lock);
        m_Replies = std::move(replies);
        m_Next = 0;
    }

private:
    void run()
    {
        for (;;) {
            int c = accept4(m_Fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            std::string got;
            char buf[4096];
            while (!requestComplete(got)) {
                pollfd p = { c, POLLIN, 0 };
                if (poll(&p, 1, 2000) <= 0) break;
                ssize_t n = recv(c, buf, sizeof(buf), 0);
                if (n <= 0) break;
                got.append(buf, size_t(n));
            }
            std::string reply;
            {
                std::lock_guard<std::mutex> g(m_Lock);
                if (m_Next < m_Replies.size()) reply = m_Replies[m_Next++];
            }
            size_t off = 0;
            while (off < reply.size()) {
                ssize_t n = send(c, reply.data() + off, reply.size() - off, MSG_NOSIGNAL);
                if (n <= 0) break;
                off += size_t(n);
            }
            close(c);
        }
    }

    int m_Fd = -1;
    uint16_t m_Port = 0;
    std::mutex m_Lock;
    std::vector<std::string> m_Replies;
    size_t m_Next = 0;
};

ScriptedHost* s_Host;
bool s_Ready;

bool setUp()
{
    static bool tried;
    if (!tried) {
        tried = true;
        if (corvantis_enter_private_network(0, CORVANTIS_KEEP_UID) == 0) {
            s_Host = new ScriptedHost();
            s_Ready = s_Host->start();
        }
        if (!s_Ready) {
            fprintf(stderr, "fuzz_rtsp_sealed: no private network namespace, the handshake does not run\n");
        }
    }
    return s_Ready;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Before libFuzzer starts threads of its own, while a user namespace can still be made.
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || !setUp()) {
        return 0;
    }
    const uint8_t mode = data[0];
    std::vector<std::string> replies;
    uint32_t seq = 0;
    const uint8_t* rest = data + 1;
    size_t restSize = size - 1;
    const uint8_t* record;
    size_t length;
    while (fuzzNextRecord(&rest, &restSize, &record, &length)) {
        std::string text(reinterpret_cast<const char*>(record), length);
        const bool sealReply = !(mode & kModePlainUrl) && !(mode & kModeRawReplies);
        replies.push_back(sealReply ? seal(++seq, text) : text);
    }
    s_Host->setReplies(std::move(replies));

    fuzzCoreInstallCallbacks();

    static const int audioConfigurations[] = { AUDIO_CONFIG_STEREO, AUDIO_CONFIG_SURROUND_51, AUDIO_CONFIG_SURROUND_71,
                                               AUDIO_CONFIG_SURROUND_51 };
    const int audio = (mode >> kModeAudioShift) & 3;
    SkInitializeStreamConfiguration(&StreamConfig);
    StreamConfig.width = 1920;
    StreamConfig.height = 1080;
    StreamConfig.fps = 60;
    StreamConfig.bitrate = 20000;
    StreamConfig.packetSize = 1024;
    StreamConfig.streamingRemotely = audio == 3 ? STREAMING_REMOTE : STREAMING_LOCAL;
    StreamConfig.audioConfiguration = audioConfigurations[audio];
    StreamConfig.supportedVideoFormats = VIDEO_FORMAT_H264_8BIT_420 | VIDEO_FORMAT_HEVC_8BIT_420 |
                                         VIDEO_FORMAT_HEVC_10BIT_420 | VIDEO_FORMAT_AV1_8BIT_420;
    StreamConfig.encryptionFlags = ENCRYPT_STREAM_ALL;
    memcpy(StreamConfig.remoteInputAesKey, kKey, sizeof(kKey));

    extractVersionQuadFromString((mode & kModeGfe) ? "7.1.431.0" : "7.1.431.-1", AppVersionQuad);
    sockaddr_in* remote = reinterpret_cast<sockaddr_in*>(&RemoteAddr);
    memset(&RemoteAddr, 0, sizeof(RemoteAddr));
    remote->sin_family = AF_INET;
    remote->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    AddrLen = sizeof(sockaddr_in);
    memset(&LocalAddr, 0, sizeof(LocalAddr));
    LocalAddrLen = 0;
    RtspPortNumber = s_Host->port();
    setConnectionInterrupted(false);

    char url[64];
    snprintf(url, sizeof(url), "%s://127.0.0.1:%u", (mode & kModePlainUrl) ? "rtsp" : "rtspenc", unsigned(RtspPortNumber));
    SERVER_INFORMATION info;
    SkInitializeServerInformation(&info);
    info.address = "127.0.0.1";
    info.serverInfoAppVersion = (mode & kModeGfe) ? "7.1.431.0" : "7.1.431.-1";
    info.rtspSessionUrl = url;
    info.serverCodecModeSupport = SERVER_CODEC_MODE_H264_8BIT_420 | SERVER_CODEC_MODE_HEVC_8BIT_420 |
                                  SERVER_CODEC_MODE_HEVC_10BIT_420 | SERVER_CODEC_MODE_AV1_8BIT_420;

    initializeAudioStream();
    (void)performRtspHandshake(&info);
    destroyAudioStream();
    return 0;
}
