#pragma once

// The stream side of the test host: RTSP server, control peer with the input receiver, and the
// video and audio senders of one stream, driven by commands and scripted scenarios.

#include "audiosender.h"
#include "controlpeer.h"
#include "rtspserver.h"
#include "streamsession.h"
#include "videosender.h"

#include <QJsonObject>

#include <memory>
#include <string>
#include <thread>

namespace tstream {

class StreamHost
{
public:
    explicit StreamHost(const StreamHostOptions& options);
    ~StreamHost();

    bool start(std::string* error);
    void stop();

    // One command, e.g. {"action":"rumble","controller":0,"low":1000,"high":2000}. Returns an
    // error text, empty on success.
    std::string execute(const QJsonObject& command);
    // Runs the steps of a scenario ({"steps":[{"after":"control","delay_ms":100,...}]}) on a
    // thread of its own.
    void runScenario(const QJsonObject& scenario);

    // The stream key of a launch (rikey, rikeyid); before the client's RTSP handshake.
    void setStreamKey(const uint8_t key[16], uint32_t keyId) { m_Session.setStreamKey(key, keyId); }

    // The URL a launch reply hands out: "rtspenc://" when the host seals RTSP.
    std::string sessionUrl(bool sealed) const;
    QJsonObject status() const;

    StreamSession& session() { return m_Session; }
    RtspServer& rtsp() { return m_Rtsp; }
    ControlPeer& control() { return m_Control; }
    bool writeRecord() const;

private:
    StreamSession m_Session;
    RtspServer m_Rtsp;
    ControlPeer m_Control;
    VideoSender m_Video;
    AudioSender m_Audio;
    std::thread m_Scenario;
    std::thread m_RecordWriter;
    bool m_Started = false;
};

// Command-line style options for the stream side; false with `error` set on a bad value.
// Keys: profile, address, rtsp-port, video-port, audio-port, control-port, rikey, rikeyid,
// input-iv, fec-percent, max-shards, frames, audio-packets, video-loss, audio-loss (JSON
// objects), record, video-dump, video-source, connect-data.
bool streamOptionsFromJson(const QJsonObject& o, StreamHostOptions* out, std::string* error);

} // namespace tstream
