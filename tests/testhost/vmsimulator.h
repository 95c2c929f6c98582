#pragma once

// The host's virtual machines as its web API reports and drives them: per VM its power state,
// whether the host GPU is attached, whether the guest's host software and its connection proxy
// answer, all moving on a simulated clock with a time scale; the one host GPU and who holds it;
// and fault switches (a start error, a VM replaced by a new uuid, a host uuid change, a dropped
// connection on start or stop, refusals). Seeded from the "vmHost" configuration key and seeded
// again whenever that key is set (also to the same value) or the configuration is reset;
// "vmTimeScale" and "vmFaults" are read live. See README.md for every key.

#include "hostconfig.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QString>

class VmSimulator
{
public:
    struct Vm
    {
        int id = 0;
        int appId = 0;
        QString uuid;
        QString name;
        QString status;             // "stopped", "starting", "running", "stopping", "error"
        QString gpuMode;
        int proxyHttpPort = 0;
        int proxyHttpsPort = 0;
        QString startError;
        bool gpuAttached = false;
        bool guestDetected = false;
        bool proxyReady = false;
        bool gpuStateKnown = true;
        bool startRequested = false;    // a start was accepted since seeding
        // Progress on the simulated clock; negative when nothing is under way.
        double startedAtMs = -1;
        bool startedWithGpu = false;
        double stoppingAtMs = -1;
        bool forceStop = false;
    };

    // What a request gets: an HTTP status and a JSON body, or a connection dropped after the
    // state change took effect.
    struct Answer
    {
        int status = 200;
        QJsonObject body;
        bool dropConnection = false;
    };

    explicit VmSimulator(HostConfig& config);

    // Seeds again when "vmHost" changed, then moves every VM on to the current simulated time.
    void sync();

    QByteArray appListXml() const;
    // Answers with the identity the host has; comparing it is the client's part.
    Answer preflight(int vmId);
    Answer start(int vmId, const QJsonObject& request);
    Answer stop(int vmId, bool force, const QJsonObject& request);

private:
    void seed(const QJsonObject& host);
    Vm* find(int vmId);
    QJsonObject faultsFor(int vmId) const;
    double timing(const char* key, double fallback) const;
    bool identityMatches(const Vm& vm, const QJsonObject& request) const;
    bool hostGpuInUseFor(const Vm& vm) const;
    void advance(Vm& vm);

    HostConfig& m_Config;
    QJsonObject m_Seeded;       // the "vmHost" value the state was seeded from
    quint64 m_SeedChanges = 0;
    bool m_HasSeed = false;
    QList<Vm> m_Vms;
    QString m_HostUuid;
    bool m_StopIdentitySupported = true;
    bool m_HostGpuAvailable = true;
    bool m_GpuInUseByHost = false;
    int m_GpuOwner = -1;        // the VM holding the host GPU, -1 for none
    QElapsedTimer m_RealClock;
    qint64 m_LastRealMs = 0;
    double m_SimulatedMs = 0;
    double m_TimeScale = 1.0;   // simulated milliseconds per real one
};
