/*
 * Runs the test host as a child process, connects the protocol core to it as a client, and keeps
 * what the core delivers so that tests can compare both ends. HostProcess::start() must succeed
 * first, since startClient() takes ports, URLs and version from the host's ready line. The core's
 * callbacks then fill one process-wide Capture, guarded by its lock, which has to be reset between
 * connections. The host's own view comes back as a JSON record, and the captured video units can
 * be run through libavcodec to see whether they decode.
 */
#include "streamharness.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <arpa/inet.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so that the host inherits this process's environment.
extern char** environ;

namespace streamtest {

// Given to the host in hex on its command line and to the client in its configuration; both ends
// must use the same bytes.
const uint8_t kStreamKey[16] = { 0x3a, 0x91, 0x5c, 0x07, 0xe4, 0x2b, 0x68, 0xd0,
                                 0x11, 0xf3, 0x8e, 0x45, 0xaa, 0x36, 0x7c, 0xb9 };

// Two lowercase digits per byte, high half first: 0x3a becomes "3a".
static std::string hex(const uint8_t* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

static std::string hostProgram()
{
    // ctest sets the variable; programs started by hand (the benchmarks) use the build they came from.
    const char* dir = getenv("CORVANTIS_BINARY_DIR");
    return std::string(dir != nullptr ? dir : CORE_STREAM_BINARY_DIR) + "/tests/testhost/stream/corvantis-testhost-stream";
}

// Ends a host that a failed test left running. After an explicit stop() m_Pid is -1 and nothing
// happens here.
HostProcess::~HostProcess()
{
    if (m_Pid > 0) stop();
}

// Returns true only once the host has reported itself ready, so its ports are then valid to
// connect to.
bool HostProcess::start(const std::string& profile, const std::vector<std::string>& extra)
{
    // mkstemp replaces the X's with a unique name and creates the file, so hosts running side by
    // side do not share a record. Only the name is needed; the host opens it by path.
    char recordTemplate[] = "/tmp/corvantis-stream-record-XXXXXX";
    int fd = mkstemp(recordTemplate);
    if (fd < 0) return false;
    close(fd);
    m_RecordPath = recordTemplate;

    // Port 0 asks for free ports, which the host reports back in its ready line, so parallel tests
    // do not collide.
    std::vector<std::string> args = { hostProgram(), "--profile", profile, "--rtsp-port", "0", "--video-port", "0",
                                      "--audio-port", "0", "--control-port", "0", "--rikey",
                                      hex(kStreamKey, sizeof(kStreamKey)), "--rikeyid", std::to_string(kKeyId),
                                      "--record", m_RecordPath };
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which therefore must not change until the
    // spawn is done.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps the pipe ends out of the child, except for the copies that dup2 makes as
    // descriptors 0 and 1. A stray copy of the write end would keep the host's standard input open
    // after this side closes it.
    if (pipe2(in, O_CLOEXEC) < 0 || pipe2(out, O_CLOEXEC) < 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid;
    // Returns the error number itself instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here. While this process held out[1], a host that died would
    // never show as end of file in readLine().
    close(in[0]);
    close(out[1]);
    if (err != 0) {
        close(in[1]);
        close(out[0]);
        return false;
    }
    // Stored before waiting for the ready line, so that stop() can end and reap a host that never
    // becomes ready.
    m_Pid = pid;
    m_Stdin = in[1];
    m_Stdout = out[0];

    // The first line on standard output says the host is ready and where.
    const std::string line = readLine(20000);
    // A timeout, an early exit or a line that is not JSON all give an empty object, which reads as
    // not ready.
    const QJsonObject ready = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    if (!ready.value("ready").toBool()) {
        fprintf(stderr, "test host did not start: %s\n", line.c_str());
        stop();
        return false;
    }
    const QJsonObject ports = ready.value("ports").toObject();
    rtspPort = uint16_t(ports.value("rtsp").toInt());
    videoPort = uint16_t(ports.value("video").toInt());
    audioPort = uint16_t(ports.value("audio").toInt());
    controlPort = uint16_t(ports.value("control").toInt());
    sessionUrl = ready.value("sessionUrl").toString().toStdString();
    sealedSessionUrl = ready.value("sealedSessionUrl").toString().toStdString();
    appVersion = ready.value("appVersion").toString().toStdString();
    rtspOverReliableUdp = ready.value("rtspOverReliableUdp").toBool();
    return true;
}

// Reads byte by byte so that nothing after the newline is taken from the pipe and lost to the next
// call. Only polls without data count towards the limit: 20000 allows 200 of them at 100 ms. On
// timeout or end of file it returns what it has, possibly an empty or partial line.
std::string HostProcess::readLine(int timeoutMs)
{
    std::string line;
    for (int waited = 0; waited < timeoutMs;) {
        struct pollfd p = { m_Stdout, POLLIN, 0 };
        if (poll(&p, 1, 100) <= 0) {
            waited += 100;
            continue;
        }
        char c;
        if (read(m_Stdout, &c, 1) != 1) break;
        if (c == '\n') break;
        line += c;
    }
    return line;
}

// Does nothing without a running host. The host's answer is read only to wait for it, and its text
// is dropped.
void HostProcess::command(const std::string& json)
{
    if (m_Stdin < 0) return;
    std::string line = json + "\n";
    ssize_t ignored = write(m_Stdin, line.data(), line.size());
    (void)ignored;
    // The host answers a command once it has carried it out: what the caller does next (start a
    // client, count pings) finds it done.
    readLine(60000);
}

// Returns the host's final record, or an empty object if none is running, so only the first call
// after a start gets it.
QJsonObject HostProcess::stop()
{
    if (m_Pid <= 0) return {};
    command(R"({"action":"stop"})");
    int status = 0;
    bool exited = false;
    // Generous: a sender in the middle of encoding a large frame ends only after it.
    for (int i = 0; i < 6000 && !exited; i++) {
        exited = waitpid(m_Pid, &status, WNOHANG) == m_Pid;
        if (!exited) usleep(10000);
    }
    if (!exited) {
        // SIGKILL cannot be caught or ignored, so the blocking waitpid that follows returns and
        // leaves no zombie.
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, &status, 0);
    }
    m_Pid = -1;
    close(m_Stdin);
    close(m_Stdout);
    m_Stdin = m_Stdout = -1;

    // Read after the process has ended, so it includes what the host wrote while shutting down,
    // and before the file is removed.
    const QJsonObject last = record();
    unlink(m_RecordPath.c_str());
    return last;
}

// Gives an empty object while the file is still empty, as mkstemp left it, or when it cannot be
// read.
QJsonObject HostProcess::record() const
{
    // The host replaces the file in one rename, so every read sees a whole document.
    QFile f(QString::fromStdString(m_RecordPath));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Returns the very record that pred last saw. On a timeout that is one that did not satisfy it, so
// callers still have to check the contents.
QJsonObject HostProcess::waitForRecord(const std::function<bool(const QJsonObject&)>& pred, int timeoutMs) const
{
    QJsonObject r;
    waitFor([&] { return pred(r = record()); }, timeoutMs);
    return r;
}

// ---- Capturing callbacks ----

static Capture s_Capture;

// The callbacks below are plain functions and reach their state through this one static, so two
// clients at once would mix their data.
Capture& capture()
{
    return s_Capture;
}

void Capture::reset()
{
    std::lock_guard<std::mutex> g(lock);
    log.clear();
    events.clear();
    units.clear();
    audio.clear();
    videoFormat = 0;
    opus = {};
    audioInit = 0;
    terminations = 0;
    terminationCode = 0;
    // Storing is on again after a reset, so a test that wants units dropped must clear this
    // afterwards.
    keepUnits = 1;
}

std::string Capture::logText()
{
    std::lock_guard<std::mutex> g(lock);
    return log;
}

// Keeps the stage callbacks as text in the order they came; a failure of stage 3 with error 5
// reads "failed 3 5".
static void event(const std::string& e)
{
    std::lock_guard<std::mutex> g(s_Capture.lock);
    s_Capture.events.push_back(e);
}

static void clStageStarting(int stage) { event("starting " + std::to_string(stage)); }
static void clStageComplete(int stage) { event("complete " + std::to_string(stage)); }
static void clStageFailed(int stage, int err) { event("failed " + std::to_string(stage) + " " + std::to_string(err)); }
static void clConnectionStarted() { event("started"); }
static void clConnectionTerminated(int err)
{
    // Stored before the count rises, for tests that wait on the count and then read the code.
    s_Capture.terminationCode = err;
    s_Capture.terminations++;
}
static void clLogMessage(const char* format, ...)
{
    char line[2048];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, sizeof(line), format, ap);
    va_end(ap);
    std::lock_guard<std::mutex> g(s_Capture.lock);
    s_Capture.log += line;
}

CONNECTION_LISTENER_CALLBACKS listenerCallbacks()
{
    CONNECTION_LISTENER_CALLBACKS cl;
    // Fills every slot first; the ones not set below keep what this call gave them.
    SkInitializeConnectionCallbacks(&cl);
    cl.stageStarting = clStageStarting;
    cl.stageComplete = clStageComplete;
    cl.stageFailed = clStageFailed;
    cl.connectionStarted = clConnectionStarted;
    cl.connectionTerminated = clConnectionTerminated;
    cl.logMessage = clLogMessage;
    return cl;
}

static int drSetup(int videoFormat, int, int, int, void*, int)
{
    // The negotiated format, in the form decodeUnits() takes to choose its decoder.
    s_Capture.videoFormat = videoFormat;
    return 0;
}

// Joins the unit's buffer list into one run of bytes and notes one type per buffer: buffers of 4,
// 10 and 100 bytes give 114 bytes and three types. The copy is made before the lock is taken,
// which is then held only for the move.
static int drSubmit(PDECODE_UNIT du)
{
    // Accepts the unit without storing it, so a long run does not fill memory.
    if (!s_Capture.keepUnits) return DECODE_STATUS_OK;
    DeliveredUnit u;
    u.frameNumber = du->frameNumber;
    u.frameType = du->frameType;
    u.fullLength = du->fullLength;
    u.receiveTimeMs = du->receiveTimeMs;
    u.enqueueTimeMs = du->enqueueTimeMs;
    for (PLENTRY e = du->bufferList; e != nullptr; e = e->next) {
        u.bytes.insert(u.bytes.end(), e->data, e->data + e->length);
        u.bufferTypes.push_back(e->bufferType);
    }
    std::lock_guard<std::mutex> g(s_Capture.lock);
    s_Capture.units.push_back(std::move(u));
    return DECODE_STATUS_OK;
}

DECODER_RENDERER_CALLBACKS decoderCallbacks(int capabilities)
{
    DECODER_RENDERER_CALLBACKS dr;
    SkInitializeVideoCallbacks(&dr);
    dr.setup = drSetup;
    dr.submitDecodeUnit = drSubmit;
    dr.capabilities = capabilities;
    return dr;
}

static int arInit(int, const POPUS_MULTISTREAM_CONFIGURATION config, void*, int)
{
    s_Capture.opus = *config;
    // Counts the calls, so a test can tell a second initialisation from the first.
    s_Capture.audioInit++;
    return 0;
}

static void arSample(char* data, int length)
{
    std::lock_guard<std::mutex> g(s_Capture.lock);
    // A null sample is kept as an empty entry, so it holds its place in the sequence.
    if (data == nullptr) s_Capture.audio.emplace_back();
    else s_Capture.audio.emplace_back(data, data + length);
}

AUDIO_RENDERER_CALLBACKS audioCallbacks(int capabilities)
{
    AUDIO_RENDERER_CALLBACKS ar;
    SkInitializeAudioCallbacks(&ar);
    ar.init = arInit;
    ar.decodeAndPlaySample = arSample;
    ar.capabilities = capabilities;
    return ar;
}

// Connects with the capturing callbacks; the other overload lets a test pass its own.
int startClient(const HostProcess& host, const ClientOptions& o)
{
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    DECODER_RENDERER_CALLBACKS dr = decoderCallbacks(o.drCapabilities);
    AUDIO_RENDERER_CALLBACKS ar = audioCallbacks(o.arCapabilities);
    return startClient(host, o, &cl, &dr, &ar);
}

int startClient(const HostProcess& host, const ClientOptions& o, CONNECTION_LISTENER_CALLBACKS* cl,
                DECODER_RENDERER_CALLBACKS* dr, AUDIO_RENDERER_CALLBACKS* ar, void* audioContext)
{
    STREAM_CONFIGURATION config;
    SkInitializeStreamConfiguration(&config);
    config.width = o.width;
    config.height = o.height;
    config.fps = o.fps;
    config.bitrate = o.bitrate;
    config.packetSize = o.packetSize;
    config.streamingRemotely = o.streaming;
    config.audioConfiguration = o.audioConfiguration;
    config.supportedVideoFormats = o.formats;
    config.clientRefreshRateX100 = 6000;
    config.colorSpace = STREAM_COLOR_SPACE_BT709;
    config.colorRange = STREAM_COLOR_RANGE_LIMITED;
    config.encryptionFlags = o.encryption;
    memcpy(config.remoteInputAesKey, kStreamKey, sizeof(kStreamKey));
    // The key id goes big-endian into the first four bytes and the rest stay zero: an id of
    // 0x01020304 gives 01 02 03 04. The host gets the same id as a decimal number.
    memset(config.remoteInputAesIv, 0, sizeof(config.remoteInputAesIv));
    config.remoteInputAesIv[0] = uint8_t(kKeyId >> 24);
    config.remoteInputAesIv[1] = uint8_t(kKeyId >> 16);
    config.remoteInputAesIv[2] = uint8_t(kKeyId >> 8);
    config.remoteInputAesIv[3] = uint8_t(kKeyId);

    const std::string appVersion = o.appVersion.empty() ? host.appVersion : o.appVersion;
    // An explicit URL wins over the sealed one, and that over the plain one. The result is a named
    // string because server only points to its characters, which must last through the connection
    // call.
    const std::string url = !o.sessionUrl.empty() ? o.sessionUrl : o.sealed ? host.sealedSessionUrl : host.sessionUrl;
    SERVER_INFORMATION server;
    SkInitializeServerInformation(&server);
    server.address = o.address.c_str();
    server.serverInfoAppVersion = appVersion.c_str();
    server.serverInfoGfeVersion = "3.23.0.74";
    server.rtspSessionUrl = url.c_str();
    server.serverCodecModeSupport = o.codecModes;

    return SkStartConnection(&server, &config, cl, dr, ar, nullptr, 0, audioContext, 0);
}

// The zeroed address leaves the port at 0, so the kernel picks a free one and getsockname reads it
// back. On failure the result is -1 and *port is untouched; otherwise the caller owns the socket.
int listenOnLoopback(uint16_t* port)
{
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) != 0 || listen(listener, 4) != 0) {
        if (listener >= 0) close(listener);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return listener;
}

// Adds up the drops of every socket on this port, IPv4 and IPv6. A local address ending in ":BE6F"
// is port 48751.
long udpReceiveDrops(uint16_t localPort)
{
    // Rows of /proc/net/udp after its heading: "sl local_address rem_address st queues tr retrnsmt
    // uid timeout inode ref pointer drops", the local address as hex "ADDR:PORT".
    long drops = 0;
    for (const char* table : { "/proc/self/net/udp", "/proc/self/net/udp6" }) {
        // A table that cannot be opened, as on a system without IPv6, yields no lines and adds
        // nothing.
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream row(line);
            std::vector<std::string> fields;
            for (std::string field; row >> field;) fields.push_back(field);
            // A full row splits into 13 fields; shorter ones are skipped, so the accesses below
            // stay in range.
            if (fields.size() < 13) continue;
            const size_t colon = fields[1].rfind(':');
            if (colon == std::string::npos || std::stoul(fields[1].substr(colon + 1), nullptr, 16) != localPort) continue;
            drops += std::stol(fields.back());
        }
    }
    return drops;
}

// Counts the pictures and errors from decoding the units in order. An error count of -1 means that
// no decoder could be opened, which is not the same as damaged video.
DecodeResult decodeUnits(int videoFormat, const std::vector<DeliveredUnit>& units)
{
    DecodeResult r;
    const AVCodec* codec = nullptr;
    if (videoFormat & VIDEO_FORMAT_GROUP_AV1) {
        // Prefers dav1d and falls back to whatever AV1 decoder this libavcodec build has.
        codec = avcodec_find_decoder_by_name("libdav1d");
        if (codec == nullptr) codec = avcodec_find_decoder(AV_CODEC_ID_AV1);
    }
    else if (videoFormat & VIDEO_FORMAT_GROUP_HEVC) {
        codec = avcodec_find_decoder(AV_CODEC_ID_HEVC);
    }
    else {
        codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    }
    if (codec == nullptr) {
        r.errors = -1;
        return r;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // Frame threading would hold pictures back and report errors later.
    ctx->thread_count = 1;
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        r.errors = -1;
        return r;
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Has to run after every packet: one packet can yield no picture or several, and a decoder
    // with unread output may refuse the next packet, which would be counted as an error. A damaged
    // picture counts both as a picture and as an error.
    auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            if (frame->decode_error_flags != 0) r.errors++;
            r.pictures++;
            av_frame_unref(frame);
        }
    };
    for (const DeliveredUnit& u : units) {
        // Allocates the zeroed padding that decoders may read past the end, which the unit's own
        // vector does not have.
        av_new_packet(pkt, int(u.bytes.size()));
        memcpy(pkt->data, u.bytes.data(), u.bytes.size());
        if (avcodec_send_packet(ctx, pkt) < 0) r.errors++;
        av_packet_unref(pkt);
        drain();
    }
    // A null packet starts the flush, which releases pictures the decoder still holds for
    // reordering.
    avcodec_send_packet(ctx, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return r;
}

// Keeps the order of the host's list and any repeated frame number, which a map would lose. A
// record without video gives an empty list.
std::vector<std::pair<int, SentFrame>> sentFrames(const QJsonObject& record)
{
    std::vector<std::pair<int, SentFrame>> out;
    for (const QJsonValue& v : record.value("video").toObject().value("frames").toArray()) {
        const QJsonObject f = v.toObject();
        SentFrame s;
        s.bytes = f.value("bytes").toInt();
        s.keyFrame = f.value("keyFrame").toBool();
        out.emplace_back(f.value("frame").toInt(), s);
    }
    return out;
}

} // namespace streamtest
