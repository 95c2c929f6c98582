/*
 * Ties the RTSP server, control peer and the two senders to one shared session and runs them as a
 * single host. Options parsed from JSON configure it, start() brings the parts up, and commands
 * then reach them through execute(), called directly or by the scenario thread. Everything
 * noteworthy goes into the session's record, which a second thread copies to a file. The session's
 * `stopping` flag ends both threads, and stop() joins them before it shuts the parts down.
 */
#include "streamhost.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>

namespace tstream {

// The parts take a reference to m_Session, so it must stay declared first in the class: it is then
// built before them and destroyed after them.
StreamHost::StreamHost(const StreamHostOptions& options)
    : m_Session(options), m_Rtsp(m_Session), m_Control(m_Session), m_Video(m_Session), m_Audio(m_Session)
{
}

StreamHost::~StreamHost()
{
    // A std::thread that is still joinable when destroyed ends the process, so a started host has
    // its threads joined here.
    stop();
}

bool StreamHost::start(std::string* error)
{
    const StreamHostOptions& o = m_Session.options();
    if (o.profile.sunshine()) {
        // Sunshine hands out ping payloads; GeForce Experience hosts take "PING".
        auto payload = [] {
            // Eight random bytes become 16 hex characters. Each call draws new ones, so video and
            // audio get separate payloads, set before either sender is bound.
            uint8_t r[8];
            RAND_bytes(r, sizeof(r));
            const std::string hex = toHex(r, sizeof(r));
            return Bytes(hex.begin(), hex.end());
        };
        m_Session.videoPingPayload = payload();
        m_Session.audioPingPayload = payload();
    }
    // RTSP starts last of the servers: once it can answer a client, the media sockets are bound,
    // control is up and the callbacks below are set. The first failure ends the start and leaves
    // m_Started false.
    if (!m_Video.bind(error) || !m_Audio.bind(error) || !m_Control.start(error)) return false;
    // Requests arrive at the control peer but concern the video sender. Each is built with the
    // session alone, so the link between them is made here.
    m_Control.onIdrRequest = [this] { m_Video.requestIdr(); };
    m_Control.onRfiRequest = [this](uint64_t a, uint64_t b) { m_Video.requestRfi(a, b); };
    if (!m_Rtsp.start(error)) return false;
    m_Video.start();
    m_Audio.start();
    m_Started = true;
    if (!o.recordPath.empty()) {
        // The file follows the record, so it is current even if the process is killed.
        m_RecordWriter = std::thread([this] {
            quint64 written = 0;
            while (!m_Session.stopping) {
                // The version is read before the write. A change made during the write then still
                // differs from `written` and causes another one, and a failed write is tried again
                // in the next round.
                const quint64 v = m_Session.record().version();
                if (v != written && writeRecord()) written = v;
                // Half a second between checks, in 20 ms slices so that stop() need not wait out
                // the whole pause.
                for (int i = 0; i < 25 && !m_Session.stopping; i++) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    StreamRecord& rec = m_Session.record();
    rec.set("host", "profile", QString::fromStdString(o.profile.name));
    rec.set("host", "appVersion", QString::fromStdString(o.profile.appVersion()));
    // Taken after the starts above, so the record shows the ports of the running host.
    rec.set("host", "ports", status().value("ports"));
    return true;
}

void StreamHost::stop()
{
    // Tests m_Started and not `stopping`, because the "stop" command only raises that flag and the
    // joins are still to be done here. A second call returns at once.
    if (!m_Started) return;
    m_Session.stopping = true;
    // The flag must be up before the joins, or a scenario could sit in its waits forever. It is
    // joined before the parts stop, since its steps call into them. The scenario thread itself
    // must not call stop(): it would join itself.
    if (m_Scenario.joinable()) m_Scenario.join();
    if (m_RecordWriter.joinable()) m_RecordWriter.join();
    // On file before the senders end: an encoder busy with a large frame on a loaded machine can
    // hold the stop for seconds.
    writeRecord();
    m_Video.stop();
    m_Audio.stop();
    m_Control.stop();
    m_Rtsp.stop();
    m_Started = false;
    // Written again to catch what was recorded while the parts were stopping.
    writeRecord();
}

bool StreamHost::writeRecord() const
{
    const std::string& path = m_Session.options().recordPath;
    // No path counts as success, so the "write" command does not fail on a host that keeps no
    // file.
    if (path.empty()) return true;
    return const_cast<StreamSession&>(m_Session).record().writeTo(QString::fromStdString(path));
}

std::string StreamHost::sessionUrl(bool sealed) const
{
    const std::string& a = m_Session.options().address;
    const std::string host = a.find(':') == std::string::npos ? a : "[" + a + "]";
    return std::string(sealed ? "rtspenc://" : "rtsp://") + host + ":" + std::to_string(m_Session.rtspPort);
}

QJsonObject StreamHost::status() const
{
    QJsonObject ports;
    // The ports come from the session's live values, not from the configured options, and each is
    // loaded separately.
    ports["rtsp"] = m_Session.rtspPort.load();
    ports["video"] = m_Session.videoPort.load();
    ports["audio"] = m_Session.audioPort.load();
    ports["control"] = m_Session.controlPort.load();
    QJsonObject s;
    s["ports"] = ports;
    s["profile"] = QString::fromStdString(m_Session.profile().name);
    s["appVersion"] = QString::fromStdString(m_Session.profile().appVersion());
    s["sessionUrl"] = QString::fromStdString(sessionUrl(m_Session.options().sealedRtsp));
    s["plainSessionUrl"] = QString::fromStdString(sessionUrl(false));
    s["sealedSessionUrl"] = QString::fromStdString(sessionUrl(true));
    s["rtspOverReliableUdp"] = m_Session.profile().rtspOverEnet();
    return s;
}

// Looks up the action by name and passes its fields on. Actions that do not set `ok` report
// success once called. "stop" merely raises the flag, which lets a scenario step use it; the owner
// still has to call stop() to join the threads.
std::string StreamHost::execute(const QJsonObject& c)
{
    const QString action = c.value("action").toString();
    // A missing or non-numeric field takes the default. Larger numbers keep their low bits only:
    // 65537 becomes 1 in u16, and 256 becomes 0 in u8.
    auto u16 = [&](const char* k, int d = 0) { return uint16_t(c.value(k).toInt(d)); };
    auto u8 = [&](const char* k, int d = 0) { return uint8_t(c.value(k).toInt(d)); };
    // The result of fromHex is not passed on, so actions that need a fixed size, such as
    // "gameDevice" and "launch", check the length themselves.
    auto hex = [&](const char* k) {
        Bytes b;
        fromHex(c.value(k).toString().toStdString(), &b);
        return b;
    };
    // Works on a copy so that the stream key stays out of the record while the "launch" branch can
    // still read it from `c`. The entry is made before the action runs, so failed and unknown
    // commands are listed too.
    QJsonObject e = c;
    if (e.contains("rikey")) e["rikey"] = "redacted";
    m_Session.record().append("host", "commands", e);
    bool ok = true;
    if (action == "hdr") {
        std::vector<uint16_t> meta;
        for (const QJsonValue& v : c.value("metadata").toArray()) meta.push_back(uint16_t(v.toInt()));
        ok = m_Control.sendHdrMode(c.value("enabled").toBool(true), meta);
    }
    else if (action == "rumble") ok = m_Control.sendRumble(u16("controller"), u16("low"), u16("high"));
    else if (action == "triggerRumble") ok = m_Control.sendTriggerRumble(u16("controller"), u16("left"), u16("right"));
    else if (action == "led") ok = m_Control.sendLed(u16("controller"), u8("r"), u8("g"), u8("b"));
    else if (action == "motion") ok = m_Control.sendMotionEventState(u16("controller"), u16("rateHz", 100), u8("motionType", 1));
    else if (action == "adaptiveTriggers") {
        ok = m_Control.sendAdaptiveTriggers(u16("controller"), u8("flags"), u8("typeLeft"), u8("typeRight"),
                                            hex("left"), hex("right"));
    }
    else if (action == "gameDevice") {
        const Bytes frame = hex("frame");
        if (frame.size() != 112) return "gameDevice needs a 112-byte frame in hex";
        ok = m_Control.sendGameDeviceFeedback(frame);
    }
    else if (action == "gameDeviceReplies") {
        // Hides the method status() within this branch. The text "none" gives -1, a number gives
        // itself and a missing field 0, so {"arrival":"none","pong":5} passes -1 and 5.
        auto status = [&](const char* k) {
            const QJsonValue v = c.value(k);
            return v.toString() == "none" ? -1 : v.toInt(0);
        };
        m_Control.setGameDeviceReplies(status("arrival"), status("pong"));
    }
    else if (action == "terminate") {
        // toInteger is needed because the default, 2147680291 in decimal, does not fit an int.
        // Unless "wide" is given, the size of the reason decides: 0x100 goes out narrow, the
        // default wide.
        const qint64 reason = c.value("reason").toInteger(0x80030023);
        ok = m_Control.sendTermination(uint32_t(reason), c.value("wide").toBool(reason > 0xFFFF));
    }
    else if (action == "raw") ok = m_Control.sendRaw(u16("type"), hex("payload"));
    else if (action == "launch") {
        const Bytes key = hex("rikey");
        if (key.size() != 16) return "launch needs a 16-byte rikey in hex";
        setStreamKey(key.data(), uint32_t(c.value("rikeyid").toInteger()));
    }
    else if (action == "idr") m_Video.forceIdr();
    else if (action == "strayVideo") m_Video.sendStray(c.value("ahead").toInteger(1000), uint16_t(c.value("sequenceAhead").toInt(0)));
    else if (action == "forgedVideo")
        m_Video.sendForged(c.value("ahead").toInteger(1000), std::clamp(c.value("count").toInt(1), 1, 100),
                           uint16_t(c.value("sequenceAhead").toInt(0)), uint32_t(c.value("packetIndexAhead").toInteger(0)));
    else if (action == "junkVideo") m_Video.sendJunk(size_t(std::clamp(c.value("bytes").toInt(20), 1, 1400)));
    else if (action == "ignoreRepairs") m_Video.ignoreRepairs(c.value("ignore").toBool(true));
    else if (action == "pauseVideo") m_Video.pause(c.value("paused").toBool(true));
    else if (action == "stepVideo") m_Video.step(c.value("frames").toInt(1));
    else if (action == "pauseControl") m_Control.pause(c.value("paused").toBool(true));
    else if (action == "write") ok = writeRecord();
    else if (action == "stop") m_Session.stopping = true;
    else return "unknown action " + action.toStdString();
    return ok ? std::string() : "the action failed (see the record)";
}

void StreamHost::runScenario(const QJsonObject& scenario)
{
    const QJsonArray steps = scenario.value("steps").toArray();
    // The steps are captured by value, so the caller's object may go away. No earlier scenario may
    // still be unjoined here: assigning over a joinable std::thread ends the process.
    m_Scenario = std::thread([this, steps] {
        for (const QJsonValue& v : steps) {
            const QJsonObject step = v.toObject();
            const QString after = step.value("after").toString();
            // Waits on conditions of the stream, polled so that a stop ends the scenario.
            auto ready = [&] {
                if (after == "play") return m_Session.playing();
                if (after == "control") return m_Control.connected();
                if (after == "video") return m_Session.record().get("video", "framesSent").toInteger() > 0;
                // Compares with the total since the record began, not since this step: after a
                // step waiting for 3 inputs, one with count 5 needs only two more.
                if (after == "input") {
                    return m_Session.record().get("input", "count").toInteger() >= step.value("count").toInt(1);
                }
                // A missing or unknown "after" does not wait at all.
                return true;
            };
            while (!m_Session.stopping && !ready()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The delay counts from the moment the condition was met, and the steady clock keeps
            // it free of changes to the system time.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(step.value("delay_ms").toInt());
            while (!m_Session.stopping && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // A stop during either wait drops this step and the rest. A step that fails is only
            // noted in the record, and the scenario goes on.
            if (m_Session.stopping) return;
            const std::string err = execute(step);
            if (!err.empty()) m_Session.record().error(QString::fromStdString("scenario: " + err));
        }
    });
}

bool streamOptionsFromJson(const QJsonObject& o, StreamHostOptions* out, std::string* error)
{
    // Everything is collected in a local copy and assigned at the very end, so `out` is unchanged
    // when a value is refused. The profile comes first because the default for "sealed-rtsp"
    // depends on it.
    StreamHostOptions s;
    const std::string profile = o.value("profile").toString("sunshine").toStdString();
    if (!StreamProfile::byName(profile, &s.profile)) {
        *error = "unknown profile " + profile;
        return false;
    }
    s.address = o.value("address").toString("127.0.0.1").toStdString();
    if (s.address.rfind("127.", 0) != 0 && s.address != "::1") {
        *error = "refusing to bind " + s.address + ": only loopback addresses are allowed";
        return false;
    }
    auto port = [&](const char* k, uint16_t d) { return uint16_t(o.value(k).toInt(d)); };
    s.rtspPort = port("rtsp-port", s.rtspPort);
    s.videoPort = port("video-port", s.videoPort);
    s.audioPort = port("audio-port", s.audioPort);
    s.controlPort = port("control-port", s.controlPort);
    if (o.contains("rikey")) {
        Bytes k;
        if (!fromHex(o.value("rikey").toString().toStdString(), &k) || k.size() != 16) {
            *error = "rikey must be 32 hex digits";
            return false;
        }
        memcpy(s.key, k.data(), 16);
    }
    else {
        // No built-in key: until a launch brings one, the key is random.
        RAND_bytes(s.key, sizeof(s.key));
    }
    s.keyId = uint32_t(o.value("rikeyid").toInteger(0));
    if (o.contains("input-iv")) {
        Bytes iv;
        if (!fromHex(o.value("input-iv").toString().toStdString(), &iv) || iv.size() != 16) {
            *error = "input-iv must be 32 hex digits";
            return false;
        }
        memcpy(s.inputIv, iv.data(), 16);
        // Notes that an IV was supplied, which the bytes alone could not show.
        s.inputIvSet = true;
    }
    s.fecPercent = o.value("fec-percent").toInt(s.fecPercent);
    s.maxDataShardsPerBlock = o.value("max-shards").toInt(s.maxDataShardsPerBlock);
    s.videoFrames = o.value("frames").toInt(0);
    s.audioPackets = o.value("audio-packets").toInt(0);
    s.videoZeroTimestamps = o.value("video-zero-timestamps").toInt(0) != 0;
    s.videoLoss = LossSettings::fromJson(o.value("video-loss").toObject());
    s.audioLoss = LossSettings::fromJson(o.value("audio-loss").toObject());
    s.recordPath = o.value("record").toString().toStdString();
    s.videoDumpPath = o.value("video-dump").toString().toStdString();
    s.videoSourcePath = o.value("video-source").toString().toStdString();
    s.connectData = uint32_t(o.value("connect-data").toInteger(s.connectData));
    const QJsonObject faults = o.value("rtsp-faults").toObject();
    // A value that is not an integer turns into 0, which RtspServer::faultFor lists as closing
    // without an answer.
    for (auto it = faults.begin(); it != faults.end(); ++it) s.rtspFaults[it.key().toStdString()] = it.value().toInt();
    const QJsonObject edits = o.value("rtsp-edits").toObject();
    for (auto it = edits.begin(); it != edits.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        // Indexing creates the entry, and the lists below are filled in place. A list missing from
        // the JSON stays empty.
        RtspReplyEdit& edit = s.rtspEdits[it.key().toStdString()];
        auto texts = [&](const char* key) {
            std::vector<std::string> out;
            for (const QJsonValue& v : e.value(key).toArray()) out.push_back(v.toString().toStdString());
            return out;
        };
        edit.dropHeaders = texts("drop");
        edit.dropBodyLines = texts("drop_lines");
        edit.addBodyLines = texts("add_lines");
        const QJsonObject set = e.value("set").toObject();
        // QJsonObject iterates sorted by key, so the headers are stored in that order and not as
        // written in the JSON.
        for (auto h = set.begin(); h != set.end(); ++h) {
            edit.setHeaders.emplace_back(h.key().toStdString(), h.value().toString().toStdString());
        }
    }
    // Expects a number: 0 or 1 overrides the profile's choice, while a JSON true or false is no
    // number and leaves that choice in force.
    s.sealedRtsp = o.value("sealed-rtsp").toInteger(s.profile.encryptionRequested ? 1 : 0) != 0;
    if (s.fecPercent < 0 || s.fecPercent > 255) {
        *error = "fec-percent must lie in 0 to 255";
        return false;
    }
    *out = s;
    return true;
}

} // namespace tstream
