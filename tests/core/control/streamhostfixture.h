#pragma once

// Drives the test host's stream side (corvantis-testhost-stream) as a child process and sets the
// core's connection state the way the RTSP handshake would, so the control and input streams can
// be started on their own against it.

#include <QJsonArray>
#include <QJsonObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include "ControlStream.h"
#include "RtpVideoQueue.h"
#include "VideoDepacketizer.h"
#include "deadline.h"
}

namespace coretest {

struct HostProfile
{
    const char* name;        // test host profile
    const char* appVersion;  // the version quad the host reports
    uint32_t featureFlags;   // what its DESCRIBE announces
    bool sunshine;
};

// The test host's profiles, in the order sunshine, gfe, gfe-legacy, gfe6.
const std::vector<HostProfile>& hostProfiles();
const HostProfile& hostProfile(const std::string& name);

class StreamHostProcess
{
public:
    ~StreamHostProcess();
    // Starts the host with free loopback ports and a fixed key; false when it does not come up.
    bool start(const HostProfile& profile, const std::vector<std::string>& extraArgs = {});
    void stop();
    // One JSON command; true when the host answered ok.
    bool command(const QJsonObject& command);
    // The host's record, written on demand.
    QJsonObject record();
    // Polls the record until pred holds or timeoutMs passes; returns the last record.
    QJsonObject waitForRecord(const std::function<bool(const QJsonObject&)>& pred, int timeoutMs = TestDeadline::ms());
    uint16_t controlPort() const { return m_ControlPort; }
    uint16_t rtspPort() const { return m_RtspPort; }
    // Announces a stream over RTSP as the handshake would, with the given
    // x-ss-general.encryptionEnabled bits; the RTSP status code, or -1.
    int announce(uint32_t encryptionEnabled);

    static const uint8_t* key();
    static uint32_t keyId();

private:
    bool readLine(std::string* line, int timeoutMs);
    int m_Pid = -1;
    int m_In = -1, m_Out = -1;
    std::string m_Buffer;
    std::string m_RecordPath;
    uint16_t m_ControlPort = 0;
    uint16_t m_RtspPort = 0;
};

// What the core reported through the listener callbacks.
struct ListenerLog
{
    std::mutex lock;
    std::vector<std::string> lines;
    std::atomic<int> terminations { 0 };
    std::atomic<int> terminationCode { 12345 };
    std::vector<std::string> callbacks;  // "rumble 0 1 2", "hdr 1", ...
    std::function<void()> onRumble;       // runs inside the rumble callback (may block); set under lock

    bool logContains(const std::string& text);
    bool waitForLog(const std::string& text, int timeoutMs);
    bool waitForTermination(int timeoutMs);
    std::vector<std::string> callbacksSnapshot();
    void clear();
};
ListenerLog& listenerLog();

// Sets the connection state for a host of this profile on 127.0.0.1 and installs logging
// callbacks. Call before initializeControlStream.
void prepareConnectionState(const HostProfile& profile, uint16_t controlPort);

// Initialises and starts the control stream (and the input stream when asked); 0 or the error.
int startStreams(bool withInput);
void stopStreams(bool withInput);

// Events of one kind in the host's record.
QJsonArray inputEvents(const QJsonObject& record, const QString& kind = QString());
QJsonArray controlMessages(const QJsonObject& record, const QString& name);

} // namespace coretest
