// One run of the client's host list against a host that proves its pinned certificate under a
// new unique id, driven by tst_hostmovekill; each run answers with lines on standard output.
//   setup ADDRESS PORT CERT_PEM_FILE OLD_UUID: the host's record (old id, pinning the certificate,
//     found at the address), another PC's record that never answers, and what the client keeps
//     under the old id: a stored account and the power-on values; answers "setup 1" and the path
//     of the account's record file
//   run NEW_UUID [OLD_UUID USER VID]: answers "pid PID", then polls until the record is known by
//     the new id and online, then ends ("moved"); meanwhile the other PC's record is renamed at
//     every turn of the event loop, so that the host list is written all the time. With the old
//     id, the account USER and the power-on value VID are saved under it first, once the host
//     list is loaded, as the power-on screens would for a record still under that id.
//   finish NEW_UUID [OLD_UUID USER VID]: the same as run, with nothing else writing the host list
//     (a flood of list writes, each synced to disk, would hold up the move's own on a busy disk)
//   save OLD_UUID USER VID: the same without loading the host list ("save 1")
//   start OLD_UUID NEW_UUID: loads the host list and ends without polling, then answers as state
//   state OLD_UUID NEW_UUID: "hosts A,B", then for each id "poweron ID VID" and "api ID STATE USER",
//     then "files NAME,NAME" (the credential folder) and "moves FROM,FROM" (moves recorded)
// MOVECHILD_PASSWORD is the credential store's local password.
#include "backend/computermanager.h"
#include "backend/credentials/securestore.h"
#include "backend/hostdata.h"
#include "settings/streamingpreferences.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QReadLocker>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

const QString k_OtherUuid = QStringLiteral("88888888-bbbb-4000-8000-000000000008");

void answer(const QString& line)
{
    fprintf(stdout, "%s\n", line.toUtf8().constData());
    fflush(stdout);
}

int setup(const QStringList& args)
{
    QFile pem(args.value(4));
    if (!pem.open(QIODevice::ReadOnly)) {
        return 2;
    }
    NvComputer host;
    host.uuid = args.value(5);
    host.name = QStringLiteral("Station");
    host.manualAddress = NvAddress(args.value(2), static_cast<quint16>(args.value(3).toUInt()));
    host.serverCert = QSslCertificate(pem.readAll());
    NvComputer other;
    other.uuid = k_OtherUuid;
    other.name = QStringLiteral("Den");
    other.manualAddress = NvAddress(QStringLiteral("127.0.0.99"), NvAddress::kDefaultHttpPort);

    QSettings settings;
    settings.beginWriteArray("hosts");
    settings.setArrayIndex(0);
    host.serialize(settings, true);
    settings.setArrayIndex(1);
    other.serialize(settings, true);
    settings.endArray();
    settings.setValue(HostData::powerOnGroup(host.uuid) + "/vid", "old-42");
    settings.sync();
    const bool stored = SecureStore::setCredentials(host.uuid, SecureStore::APIAuth, { "erin", "pw" }, true);
    answer(QStringLiteral("setup %1").arg(stored && settings.status() == QSettings::NoError ? 1 : 0));
    answer(SecureStore::credentialDirectory() + QLatin1Char('/') +
           SecureStore::recordFileName(host.uuid, SecureStore::APIAuth));
    return 0;
}

bool save(const QString& uuid, const QString& user, const QString& vid)
{
    QSettings settings;
    settings.setValue(HostData::powerOnGroup(uuid) + "/vid", vid);
    settings.sync();
    return SecureStore::setCredentials(uuid, SecureStore::APIAuth, { user, "pw" }, true) &&
           settings.status() == QSettings::NoError;
}

// busy: the host list is written all the time meanwhile.
int run(QCoreApplication& app, const QStringList& args, bool busy)
{
    const QString newUuid = args.value(2);
    answer(QStringLiteral("pid %1").arg(getpid()));
    StreamingPreferences prefs;
    ComputerManager manager(&prefs);
    if (args.size() > 3 && !save(args.value(3), args.value(4), args.value(5))) {
        return 2;
    }
    NvComputer* other = nullptr;
    for (NvComputer* computer : manager.getComputers()) {
        QReadLocker locker(&computer->lock);
        if (computer->uuid == k_OtherUuid) {
            other = computer;
        }
    }
    if (!other) {
        return 2;
    }
    QTimer renames;
    int turn = 0;
    QObject::connect(&renames, &QTimer::timeout, [&] { manager.renameHost(other, turn++ % 2 ? "Den" : "Den 2"); });
    if (busy) {
        renames.start(0);
    }
    QObject::connect(&manager, &ComputerManager::computerStateChanged, [&](NvComputer* computer) {
        QReadLocker locker(&computer->lock);
        if (computer->uuid == newUuid && computer->state == NvComputer::CS_ONLINE) {
            renames.stop();
            app.quit();
        }
    });
    manager.startPolling();
    app.exec();
    manager.stopPollingAsync();
    answer(QStringLiteral("moved"));
    return 0;
}

int state(const QStringList& args)
{
    QSettings settings;
    QStringList hosts;
    const int count = settings.beginReadArray("hosts");
    for (int i = 0; i < count; i++) {
        settings.setArrayIndex(i);
        hosts.append(settings.value("uuid").toString());
    }
    settings.endArray();
    answer("hosts " + hosts.join(','));
    static const char* const states[] = { "Missing", "Valid", "Cleared", "Unavailable" };
    for (const QString& uuid : { args.value(2), args.value(3) }) {
        answer(QStringLiteral("poweron %1 %2").arg(uuid, settings.value(HostData::powerOnGroup(uuid) + "/vid").toString()));
        const SecureStore::EntryResult entry = SecureStore::lookupCredentials(uuid, SecureStore::APIAuth);
        answer(QStringLiteral("api %1 %2 %3").arg(uuid, QString::fromLatin1(states[entry.state]), entry.creds.username));
    }
    answer("files " + QDir(SecureStore::credentialDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(','));
    settings.beginGroup("hostmoves");
    answer("moves " + settings.childGroups().join(','));
    settings.endGroup();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Startup::setApplicationIdentity();
    SecureStore::setEncryptionPassword(qEnvironmentVariable("MOVECHILD_PASSWORD"));
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == "setup") {
        return setup(args);
    }
    if (mode == "run" || mode == "finish") {
        return run(app, args, mode == "run");
    }
    if (mode == "save") {
        answer(QStringLiteral("save %1").arg(save(args.value(2), args.value(3), args.value(4)) ? 1 : 0));
        return 0;
    }
    if (mode == "start") {
        {
            StreamingPreferences prefs;
            ComputerManager manager(&prefs);
        }
        return state(args);
    }
    if (mode == "state") {
        return state(args);
    }
    return 2;
}
