#pragma once

// Shared set-up of the host list tests: a portable settings store per test, simulated hosts on
// chosen loopback addresses, and stored host records that point at them.

#include "backend/computermanager.h"
#include "backend/identitymanager.h"
#include "backend/nvcomputer.h"
#include "backend/nvpairingmanager.h"
#include "deadline.h"
#include "portablesettingsfixture.h"
#include "settings/streamingpreferences.h"
#include "testhostprocess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <utility>

// A fresh store with downloads kept on loopback, the preferences the manager reads, and the
// manager itself once create() is called.
class HostListEnvironment
{
public:
    HostListEnvironment()
    {
        m_Fixture = std::make_unique<PortableSettingsFixture>();
        m_Fixture->keepDownloadsOnLoopback();
    }

    ~HostListEnvironment() { destroyManager(); }

    bool isValid() const { return m_Fixture->isValid(); }
    PortableSettingsFixture& fixture() { return *m_Fixture; }

    ComputerManager* create()
    {
        destroyManager();
        m_Prefs = std::make_unique<StreamingPreferences>();
        m_Prefs->enableMdns = false;
        m_Prefs->detectNetworkBlocking = m_DetectNetworkBlocking;
        m_Manager = std::make_unique<ComputerManager>(m_Prefs.get());
        return m_Manager.get();
    }

    void destroyManager()
    {
        m_Manager.reset();
        m_Prefs.reset();
    }

    ComputerManager* manager() const { return m_Manager.get(); }
    StreamingPreferences* prefs() const { return m_Prefs.get(); }
    void setDetectNetworkBlocking(bool on) { m_DetectNetworkBlocking = on; }

private:
    std::unique_ptr<PortableSettingsFixture> m_Fixture;
    std::unique_ptr<StreamingPreferences> m_Prefs;
    std::unique_ptr<ComputerManager> m_Manager;
    bool m_DetectNetworkBlocking = false;
};

// Starts a Sunshine-like test host on the given loopback address under its own identity.
// Unless the configuration gives one, no MAC is reported, so nothing ever tries to wake it.
inline bool startTestHost(TestHostProcess& host, const QString& address, const QString& uuid,
                          const QString& name, QJsonObject config = {},
                          const QStringList& extraArgs = {})
{
    config["uuid"] = uuid;
    config["hostname"] = name;
    if (!config.contains("mac")) {
        config["mac"] = "";
    }
    return host.start("sunshine", config, QStringList { "--address", address } + extraArgs);
}

// The record the client keeps for that host; a paired one pins the host's certificate.
inline NvComputer storedRecord(const TestHostProcess& host, const QString& uuid,
                               const QString& name, bool paired)
{
    NvComputer computer;
    computer.uuid = uuid;
    computer.name = name;
    computer.manualAddress = NvAddress(host.address(), host.httpPort());
    if (paired) {
        computer.serverCert = host.certificate();
    }
    return computer;
}

inline void writeHostArray(const char* array, const QList<NvComputer>& hosts)
{
    QSettings settings;
    settings.remove(array);
    settings.beginWriteArray(array);
    for (int i = 0; i < hosts.size(); i++) {
        settings.setArrayIndex(i);
        hosts[i].serialize(settings, true);
    }
    settings.endArray();
    settings.sync();
}

inline NvComputer* findComputer(ComputerManager* manager, const QString& uuid)
{
    for (NvComputer* computer : manager->getComputers()) {
        QReadLocker locker(&computer->lock);
        if (computer->uuid == uuid) {
            return computer;
        }
    }
    return nullptr;
}

inline NvComputer::ComputerState stateOf(NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    return computer->state;
}

// A field of a live record, read under its lock: polling threads and tasks write it meanwhile.
template <typename T>
T fieldOf(NvComputer* computer, T NvComputer::*field)
{
    QReadLocker locker(&computer->lock);
    return computer->*field;
}

// How many times the host received requests for that command.
inline int requestCount(TestHostProcess& host, const QString& command)
{
    return static_cast<int>(host.requestsFor(command).size());
}

inline int signalCountFor(const QSignalSpy& spy, NvComputer* computer)
{
    int count = 0;
    for (const QList<QVariant>& args : spy) {
        if (args.value(0).value<NvComputer*>() == computer) {
            count++;
        }
    }
    return count;
}

// Starts the host on 127.0.0.1 and adds it by address through a new manager, as the interface
// does before pairing; the host's request record starts empty afterwards.
inline NvComputer* addHostByAddress(HostListEnvironment& env, TestHostProcess& host,
                                    ComputerManager*& manager, const QString& uuid,
                                    const QJsonObject& config = {})
{
    manager = nullptr;
    if (!startTestHost(host, "127.0.0.1", uuid, "Station", config)) {
        return nullptr;
    }
    manager = env.create();
    QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
    manager->addNewHostManually(host.address() + ":" + QString::number(host.httpPort()));
    if (!completed.wait(TestDeadline::ms()) || !completed[0][0].value<QVariant>().toBool()) {
        return nullptr;
    }
    host.clearRequests();
    return findComputer(manager, uuid);
}

// The pairing task tests: one simulated host under a fixed identity, added by address through a
// fresh manager per test, with the host's credential PIN matching the client's.
class PairingTaskFixture
{
protected:
    explicit PairingTaskFixture(QString uuid) : m_Uuid(std::move(uuid)) {}

    // The client identity is made once, on the main thread, as at start-up.
    void initIdentity()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        IdentityManager::get()->getUniqueId();
    }

    bool initEnvironment()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        return m_Env->isValid();
    }

    void cleanupHost()
    {
        m_Env.reset();
        m_Manager = nullptr;
        m_Host.stop();
    }

    NvComputer* addHost(QJsonObject config = {})
    {
        config["credentialPin"] = AuthPhrase::credentialPin();
        return addHostByAddress(*m_Env, m_Host, m_Manager, m_Uuid, config);
    }

    // A host configuration whose pair handler misbehaves as the fault says.
    static QJsonObject pairFault(const QJsonObject& fault)
    {
        return QJsonObject { { "faults", QJsonObject { { "pair", fault } } } };
    }

    // The error text of one pairingCompleted emission.
    static QString errorOf(const QSignalSpy& spy, int index = 0)
    {
        return spy.at(index).at(1).toString();
    }

    std::unique_ptr<HostListEnvironment> m_Env;
    TestHostProcess m_Host;
    ComputerManager* m_Manager = nullptr;

private:
    QString m_Uuid;
};
