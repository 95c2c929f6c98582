/*
 * Runs a stream host as a child process on loopback, fills in the core's global connection state,
 * and gathers what the core reports, so that a test can compare both ends. StreamHostProcess sends
 * one JSON command per line to the child's stdin and reads one JSON line back from its stdout;
 * what the host saw comes through a temporary record file. The callbacks installed by
 * prepareConnectionState write to one shared ListenerLog, which tests poll. The usual order is to
 * clear the log, start the host, prepare the state with its control port, start the streams, and
 * later stop the streams before the host.
 */
#include "streamhostfixture.h"

#include <QFile>
#include <QJsonDocument>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace coretest {

namespace {
// Both ends must hold the same key: start() passes it to the host as hex and
// prepareConnectionState copies it into StreamConfig.
const uint8_t s_Key[16] = { 0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87,
                            0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F };
const uint32_t s_KeyId = 0x01020304;
const uint32_t s_ConnectData = 0x12345678;

// Writes two lower-case digits per byte, high half first, so 0xA9 becomes "a9". Tests compare
// against such strings literally.
std::string hex(const uint8_t* p, size_t n)
{
    static const char* d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

std::string hostBinary()
{
    const char* dir = getenv("CORVANTIS_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/tests/testhost/stream/corvantis-testhost-stream";
}

// One log serves the whole process because the callbacks are plain functions with no context
// argument. Entries stay until clear(), so each test has to begin with it.
ListenerLog s_Log;

// Text beyond 1023 characters is cut off. The newline at the end of a message is kept, which is
// why tests search for strings that end in "\n".
void logMessage(const char* format, ...)
{
    char line[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, sizeof(line), format, ap);
    va_end(ap);
    std::lock_guard<std::mutex> g(s_Log.lock);
    s_Log.lines.push_back(line);
}

void addCallback(const std::string& text)
{
    std::lock_guard<std::mutex> g(s_Log.lock);
    s_Log.callbacks.push_back(text);
}

void connectionTerminated(int code)
{
    // Like the core's forwarder, only the first notice counts; later ones are only counted.
    if (s_Log.terminations++ == 0) s_Log.terminationCode = code;
}

// The hook is copied under the lock but run outside it: it may block for a long time, and holding
// the lock would stall logMessage and the snapshots too. The entry is added after the hook
// returns, so a rumble that is held back shows up only once it is released.
void rumble(unsigned short c, unsigned short low, unsigned short high)
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> g(s_Log.lock);
        hook = s_Log.onRumble;
    }
    if (hook) hook();
    addCallback("rumble " + std::to_string(c) + " " + std::to_string(low) + " " + std::to_string(high));
}

void setHdrMode(bool enabled) { addCallback(std::string("hdr ") + (enabled ? "1" : "0")); }

void rumbleTriggers(uint16_t c, uint16_t l, uint16_t r)
{
    addCallback("triggers " + std::to_string(c) + " " + std::to_string(l) + " " + std::to_string(r));
}

void motionState(uint16_t c, uint8_t type, uint16_t rate)
{
    addCallback("motion " + std::to_string(c) + " " + std::to_string(type) + " " + std::to_string(rate));
}

void led(uint16_t c, uint8_t r, uint8_t g, uint8_t b)
{
    addCallback("led " + std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b));
}

// Reads exactly ten bytes from each of left and right, whatever the flags and types say.
void adaptiveTriggers(uint16_t c, uint8_t flags, uint8_t tl, uint8_t tr, uint8_t* left, uint8_t* right)
{
    addCallback("adaptive " + std::to_string(c) + " " + std::to_string(flags) + " " + std::to_string(tl) + " " +
                std::to_string(tr) + " " + hex(left, 10) + " " + hex(right, 10));
}

void statusUpdate(int status) { addCallback("status " + std::to_string(status)); }
} // namespace

const std::vector<HostProfile>& hostProfiles()
{
    // Built on first use and kept until the program ends, so references handed out by hostProfile
    // stay valid.
    static const std::vector<HostProfile> p = {
        { "sunshine", "7.1.431.-1", HOST_FEATURE_PEN_TOUCH | HOST_FEATURE_CONTROLLER_TOUCH_MOTION | HOST_FEATURE_GAME_DEVICE, true },
        { "gfe", "7.1.431.0", 0, false },
        { "gfe-legacy", "7.1.402.0", 0, false },
        { "gfe6", "6.1.400.0", 0, false },
    };
    return p;
}

const HostProfile& hostProfile(const std::string& name)
{
    for (const HostProfile& p : hostProfiles()) {
        if (name == p.name) return p;
    }
    // An unknown name is a mistake in the test itself, and there is no profile to return a
    // reference to.
    abort();
}

const uint8_t* StreamHostProcess::key() { return s_Key; }
uint32_t StreamHostProcess::keyId() { return s_KeyId; }

StreamHostProcess::~StreamHostProcess() { stop(); }

// Passes port 0 for each service so the host picks free ones, then learns the choice from the
// first line the host prints, a JSON object with "ready" and "ports". If this fails after the
// fork, m_Pid is still set, so stop() or the destructor ends the child.
bool StreamHostProcess::start(const HostProfile& profile, const std::vector<std::string>& extraArgs)
{
    char tmpl[] = "/tmp/corvantis-h10-recordXXXXXX";
    // mkstemp replaces the six X's in place and creates the file. Only the name is needed, since
    // the host writes the file by path, so the descriptor is closed at once.
    int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    m_RecordPath = tmpl;

    std::vector<std::string> args = { hostBinary(), "--profile", profile.name, "--address", "127.0.0.1",
                                      "--rtsp-port", "0", "--video-port", "0", "--audio-port", "0",
                                      "--control-port", "0", "--rikey", hex(s_Key, 16),
                                      "--rikeyid", std::to_string(s_KeyId), "--record", m_RecordPath,
                                      "--connect-data", std::to_string(s_ConnectData) };
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return false;
    m_Pid = fork();
    if (m_Pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child gives up the parent's ends; if it kept the write end of its own stdin, it
        // would not see end of file when the parent closes the pipe.
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, which then sees end of file instead of a ready line.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this write end too, readLine could not see end of file after the host
    // dies.
    close(out[1]);
    m_In = in[1];
    m_Out = out[0];

    std::string line;
    if (!readLine(&line, 10000)) return false;
    const QJsonObject ready = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    // A missing object or key reads as 0, which the check below turns into a failed start.
    m_ControlPort = uint16_t(ready.value("ports").toObject().value("control").toInt());
    m_RtspPort = uint16_t(ready.value("ports").toObject().value("rtsp").toInt());
    return ready.value("ready").toBool() && m_ControlPort != 0;
}

// Asks the host to quit, gives it 200 checks of 20 ms, about 4 seconds, to exit, then kills it. A
// second call returns at once because m_Pid is -1 after the first.
void StreamHostProcess::stop()
{
    if (m_Pid <= 0) return;
    command(QJsonObject { { "action", "stop" } });
    for (int i = 0; i < 200; i++) {
        // WNOHANG returns 0 while the child still runs. Once it is reaped its process id may be
        // reused, so m_Pid is reset before anything could signal it again.
        if (waitpid(m_Pid, nullptr, WNOHANG) == m_Pid) {
            m_Pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (m_Pid > 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
        m_Pid = -1;
    }
    close(m_In);
    close(m_Out);
    unlink(m_RecordPath.c_str());
}

// Sends one ANNOUNCE with a small SDP body and takes the status from the first read of the reply:
// "RTSP/1.0 200 OK" gives 200. A failed connect, write, wait or parse leaves -1.
int StreamHostProcess::announce(uint32_t encryptionEnabled)
{
    const std::string body = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=Corvantis\r\n"
                             "a=x-ss-general.encryptionEnabled:" + std::to_string(encryptionEnabled) + "\r\nt=0 0\r\n";
    const std::string request = "ANNOUNCE streamid=control/13/0 RTSP/1.0\r\nCSeq: 1\r\nX-GS-ClientVersion: 14\r\n"
                                "Host: 127.0.0.1\r\nSession: CorvantisTestSession\r\n"
                                "Content-type: application/sdp\r\nContent-length: " + std::to_string(body.size()) +
                                "\r\n\r\n" + body;
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(m_RtspPort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int status = -1;
    if (connect(s, (sockaddr*)&a, sizeof(a)) == 0 && write(s, request.data(), request.size()) == ssize_t(request.size())) {
        char reply[512] = {};
        struct pollfd p = { s, POLLIN, 0 };
        if (poll(&p, 1, 3000) > 0 && read(s, reply, sizeof(reply) - 1) > 0) sscanf(reply, "RTSP/1.0 %d", &status);
    }
    close(s);
    return status;
}

// Bytes after the newline stay in m_Buffer for the next call: "a\nb" returns "a" and keeps "b".
// The deadline is fixed at the start, so a line that arrives in pieces does not extend the
// timeout.
bool StreamHostProcess::readLine(std::string* line, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        size_t nl = m_Buffer.find('\n');
        if (nl != std::string::npos) {
            *line = m_Buffer.substr(0, nl);
            m_Buffer.erase(0, nl + 1);
            return true;
        }
        int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        if (left <= 0) return false;
        struct pollfd p = { m_Out, POLLIN, 0 };
        if (poll(&p, 1, left) <= 0) return false;
        char buf[4096];
        ssize_t n = read(m_Out, buf, sizeof(buf));
        // Zero means the host closed its stdout, so the rest of the line cannot come.
        if (n <= 0) return false;
        m_Buffer.append(buf, size_t(n));
    }
}

// Replies are matched to commands by order alone, so the host must answer each command with one
// line and two calls must not overlap. A reply without "ok" counts as failure.
bool StreamHostProcess::command(const QJsonObject& c)
{
    if (m_Pid <= 0) return false;
    // Compact form has no line breaks, so the newline added here is the only one and marks the end
    // of the command.
    std::string text = QJsonDocument(c).toJson(QJsonDocument::Compact).toStdString() + "\n";
    if (write(m_In, text.data(), text.size()) != ssize_t(text.size())) return false;
    std::string line;
    if (!readLine(&line, 5000)) return false;
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object().value("ok").toBool();
}

// The command waits for the host's answer before the file is read. An unreadable file gives an
// empty object, in which counts read as 0 and lists as empty.
QJsonObject StreamHostProcess::record()
{
    command(QJsonObject { { "action", "write" } });
    QFile f(QString::fromStdString(m_RecordPath));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Tests pred at least once, even with a timeout of 0. The last record comes back whether or not
// pred held, so callers must check its contents.
QJsonObject StreamHostProcess::waitForRecord(const std::function<bool(const QJsonObject&)>& pred, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    QJsonObject r;
    do {
        r = record();
        if (pred(r)) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return r;
}

ListenerLog& listenerLog() { return s_Log; }

bool ListenerLog::logContains(const std::string& text)
{
    std::lock_guard<std::mutex> g(lock);
    for (const std::string& l : lines) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

// Counts sleeps rather than clock time: 4000 ms means up to 800 checks. The check after the loop
// catches a line that arrives during the last sleep.
bool ListenerLog::waitForLog(const std::string& text, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 5) {
        if (logContains(text)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return logContains(text);
}

bool ListenerLog::waitForTermination(int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs && terminations == 0; waited += 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return terminations > 0;
}

std::vector<std::string> ListenerLog::callbacksSnapshot()
{
    std::lock_guard<std::mutex> g(lock);
    return callbacks;
}

// The code goes back to 12345 and not to 0, because 0 is a real result, the one for a graceful
// end. The hook is dropped since it may refer to local variables of a finished test.
void ListenerLog::clear()
{
    std::lock_guard<std::mutex> g(lock);
    lines.clear();
    callbacks.clear();
    terminations = 0;
    terminationCode = 12345;
    onRumble = nullptr;
}

void prepareConnectionState(const HostProfile& profile, uint16_t controlPort)
{
    initializePlatform();
    extractVersionQuadFromString(profile.appVersion, AppVersionQuad);

    struct sockaddr_in* sin = reinterpret_cast<struct sockaddr_in*>(&RemoteAddr);
    memset(&RemoteAddr, 0, sizeof(RemoteAddr));
    sin->sin_family = AF_INET;
    sin->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    AddrLen = sizeof(struct sockaddr_in);
    memset(&LocalAddr, 0, sizeof(LocalAddr));
    LocalAddrLen = 0;
    ControlPortNumber = controlPort;
    ControlConnectData = profile.sunshine ? s_ConnectData : 0;
    HostFeatureFlags = profile.featureFlags;
    // Cleared on each call, so a test that wants either feature must set it after this function.
    EncryptionFeaturesEnabled = 0;
    ReferenceFrameInvalidationSupported = false;
    NegotiatedVideoFormat = VIDEO_FORMAT_H264_8BIT_420;
    // stopStreams leaves this flag set, so it has to be cleared before the next start.
    setConnectionInterrupted(false);

    memset(&StreamConfig, 0, sizeof(StreamConfig));
    memcpy(StreamConfig.remoteInputAesKey, s_Key, 16);
    // The key id fills the first four IV bytes, highest byte first: 0x01020304 becomes 01 02 03
    // 04. The other bytes stay zero from the memset, and the host gets the same number in decimal.
    StreamConfig.remoteInputAesIv[0] = uint8_t(s_KeyId >> 24);
    StreamConfig.remoteInputAesIv[1] = uint8_t(s_KeyId >> 16);
    StreamConfig.remoteInputAesIv[2] = uint8_t(s_KeyId >> 8);
    StreamConfig.remoteInputAesIv[3] = uint8_t(s_KeyId);

    CONNECTION_LISTENER_CALLBACKS cl;
    SkInitializeConnectionCallbacks(&cl);
    cl.logMessage = logMessage;
    cl.connectionTerminated = connectionTerminated;
    cl.rumble = rumble;
    cl.setHdrMode = setHdrMode;
    cl.rumbleTriggers = rumbleTriggers;
    cl.setMotionEventState = motionState;
    cl.setControllerLED = led;
    cl.setAdaptiveTriggers = adaptiveTriggers;
    cl.connectionStatusUpdate = statusUpdate;
    PCONNECTION_LISTENER_CALLBACKS clp = &cl;
    PDECODER_RENDERER_CALLBACKS dr = &VideoCallbacks;
    PAUDIO_RENDERER_CALLBACKS ar = &AudioCallbacks;
    // The copy below comes after this call so that whatever is filled in through clp reaches
    // ListenerCallbacks. It is a copy by value because cl ends with this function.
    fixupMissingCallbacks(&dr, &ar, &clp);
    ListenerCallbacks = cl;
}

// Initialises both streams before starting either. On failure it undoes only what was done, so a
// running control stream is stopped before it is destroyed and the caller must not call
// stopStreams.
int startStreams(bool withInput)
{
    initializeControlStream();
    if (withInput) initializeInputStream();
    int err = startControlStream();
    if (err != 0) {
        if (withInput) destroyInputStream();
        destroyControlStream();
        return err;
    }
    if (withInput && (err = startInputStream()) != 0) {
        stopControlStream();
        destroyInputStream();
        destroyControlStream();
        return err;
    }
    return 0;
}

// Marks the connection as interrupted first, stops both streams before destroying either, and
// releases the platform last. withInput must match the value given to startStreams.
void stopStreams(bool withInput)
{
    setConnectionInterrupted(true);
    if (withInput) stopInputStream();
    stopControlStream();
    if (withInput) destroyInputStream();
    destroyControlStream();
    cleanupPlatform();
}

// An empty kind selects every event. A record without the "input" section gives an empty array.
QJsonArray inputEvents(const QJsonObject& record, const QString& kind)
{
    QJsonArray out;
    for (const QJsonValue& v : record.value("input").toObject().value("events").toArray()) {
        if (kind.isEmpty() || v.toObject().value("kind").toString() == kind) out.append(v);
    }
    return out;
}

QJsonArray controlMessages(const QJsonObject& record, const QString& name)
{
    QJsonArray out;
    for (const QJsonValue& v : record.value("control").toObject().value("messages").toArray()) {
        if (v.toObject().value("name").toString() == name) out.append(v);
    }
    return out;
}

} // namespace coretest
