// The session instance: one SonoBus per stream, joined to a private group whose name and
// password both sides derive from the two pinned certificates, muted and unmuted through a
// control file, stopped when the stream ends.
#include "sonobus/sonobusmanager.h"
#include "sonobus/sonobussettingsfile.h"

#include "backend/identitymanager.h"
#include "backend/nvcomputer.h"
#include "passthrough/channellabels.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QReadLocker>
#include <QSaveFile>
#include <QSettings>
#include <QSslCertificate>
#include <QTcpSocket>
#include <QUuid>

#include <SDL_log.h>

#include <thread>

namespace {

// The probe blocks the thread that starts the session, so a private host that does not answer
// holds up the launch by as much as 800 ms before the public server is taken.
constexpr int k_ProbeTimeoutMs = 800;
// Bounds each wait on its own: stopping a process that ignores the polite request can take two of
// these, 6 s in all.
constexpr int k_ProcessWaitMs = 3000;
constexpr int k_ControlWriteAttempts = 3;
constexpr int k_ControlRetryMs = 100;
// Both the argument builder and the log redaction use this prefix. If they differed, the password
// would be written to the log.
const char* const k_PasswordArgument = "--group-password=";
const char* const k_PublicServerHostKey = "sonobus/publicServerHost";
const char* const k_DefaultPublicServerHost = "aoo.sonobus.net";

// A completed TCP connection is the whole test. It shows that something listens on the port, not
// that it is a SonoBus connection server.
bool canReachConnectionServer(const QString& host, int port)
{
    QTcpSocket socket;
    // Without this the socket would follow the application's default proxy, and the answer would
    // no longer describe the direct route.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (socket.waitForConnected(k_ProbeTimeoutMs)) {
        socket.disconnectFromHost();
        return true;
    }
    socket.abort();
    return false;
}

QString sha256Hex(const QByteArray& data)
{
    // Gives 64 lower-case hex digits. The lower case matters, because isSessionGroupName accepts
    // no capitals in the group names cut from such a hash.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Where the control file goes: the user's own runtime folder, never a shared temporary one.
QString controlFileFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset, relative or missing folder yields an empty string. The session then starts without
    // a control file, and setSessionMicMute returns false for it.
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime) || !QFileInfo(runtime).isDir()) {
        return QString();
    }
    return runtime;
}

} // namespace

QString SonobusManager::publicServerHost()
{
    // Read from the settings on each call, so a changed host takes effect at the next session
    // start. The default applies only when the key is absent.
    return QSettings().value(QLatin1String(k_PublicServerHostKey), QLatin1String(k_DefaultPublicServerHost)).toString();
}

qint64 SonobusManager::headlessProcessId() const
{
    // Zero stands for "no process", the same value that signalShowProcess turns down.
    return m_HeadlessProcess->state() == QProcess::NotRunning ? 0 : m_HeadlessProcess->processId();
}

bool SonobusManager::isPrivateAddress(const QString& host)
{
    QHostAddress address;
    // Only literal addresses pass, since setAddress parses text and looks nothing up. A host name
    // gives false even if it resolves to a machine on the local network, and the session then uses
    // the public server.
    if (!address.setAddress(host)) {
        return false;
    }
    // The loopback addresses lie in none of the ranges below, so they need their own test.
    if (address.isLoopback()) {
        return true;
    }
    static const QList<QPair<QHostAddress, int>> ranges = {
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),     QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")), QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")),
        QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")), QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
        QHostAddress::parseSubnet(QStringLiteral("fe80::/64")),
    };
    for (const auto& range : ranges) {
        if (address.isInSubnet(range)) {
            return true;
        }
    }
    return false;
}

// Both outputs are written only on success; a false return leaves them as the caller had them. The
// same pair of certificates gives the same group and password each time, so nothing has to be
// stored or sent.
bool SonobusManager::deriveCredentials(const NvComputer& computer, QString& group, QString& password)
{
    QSslCertificate hostCertificate;
    {
        // The lock covers just the copy of the certificate, so the parsing and hashing below do
        // not hold up a writer of the record.
        QReadLocker locker(&computer.lock);
        hostCertificate = computer.serverCert;
    }
    if (hostCertificate.isNull()) {
        return false;
    }
    const QList<QSslCertificate> client = QSslCertificate::fromData(IdentityManager::get()->getCertificate(), QSsl::Pem);
    if (client.isEmpty() || client.first().isNull()) {
        return false;
    }
    // Hashing the DER bytes makes the print depend on the certificate alone, not on the line
    // breaks or extra text that a PEM file can carry.
    const QString hostPrint = sha256Hex(hostCertificate.toDer());
    const QString clientPrint = sha256Hex(client.first().toDer());
    if (hostPrint.isEmpty() || clientPrint.isEmpty()) {
        return false;
    }
    // Host first, client second: the host derives the same values in the same order.
    const QByteArray seed = QByteArray(passthrough_labels::k_SonobusSeed) + hostPrint.toLatin1() + '|' + clientPrint.toLatin1();
    // The first 12 digits of the hash follow the prefix: a hash starting 0123456789abcdef gives
    // kvt-0123456789ab. isSessionGroupName must match this form, or entries of earlier sessions
    // would stay in the settings file with their passwords.
    group = QStringLiteral("kvt-") + sha256Hex(QByteArray(passthrough_labels::k_SonobusGroup) + seed).left(12);
    // All 64 digits are kept here. The group name is visible on the command line, so the password
    // is hashed separately from the same seed rather than cut from the same hash.
    password = sha256Hex(QByteArray(passthrough_labels::k_SonobusPassword) + seed);
    return true;
}

// Executable, host address and credentials are settled before a running session is touched, so a
// failure in any of them leaves that session alive. The settings window is closed earlier and
// stays closed after such a failure. A true result means the process was launched, not that it has
// joined the group.
bool SonobusManager::startHeadlessForSession(const NvComputer& computer, const QString& preferredInput)
{
    // The record is only read while the caller waits.
    const NvComputer* record = &computer;
    return onManagerThread([this, record, preferredInput]() -> bool {
        ensureProcessThreads();
        // A window and a session are not run side by side. startUiInternal keeps the same rule
        // from its end by starting nothing while a session process exists.
        if (m_UiProcess->state() != QProcess::NotRunning) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: closing settings UI before starting session");
            stopUi();
        }

        const QString executable = resolveExecutable();
        if (executable.isEmpty()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: executable not found");
            return false;
        }
        // The microphone role reaches the process only as an environment variable, and a program
        // that does not know a variable ignores it without an error. Support therefore has to be
        // checked before the launch.
        if (!supportsManagedMicRole(executable)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Sonobus: bundled helper lacks one-way microphone support; install the complete matching Corvantis Client package.");
            return false;
        }

        QString serverHost;
        {
            // The lock is released before the reachability probe, which can block for most of a
            // second.
            QReadLocker locker(&record->lock);
            // The first address that is not empty wins, in this order. With no manual address but
            // both a remote and a local one, the remote is taken, and unless it is private the
            // session goes to the public server.
            for (const NvAddress* address : { &record->manualAddress, &record->remoteAddress, &record->activeAddress,
                                              &record->localAddress }) {
                if (!address->address().isEmpty()) {
                    serverHost = address->address();
                    break;
                }
            }
        }
        if (serverHost.isEmpty()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: no server host available");
            return false;
        }

        // Read once and kept, because the log further down compares the chosen host with this same
        // value.
        const QString publicHost = publicServerHost();
        QString connectionHost = publicHost;
        int connectionPort = k_PublicServerPort;
        // The public server is already set as the default. Only a private host that answers on the
        // default port replaces it; a private host that stays silent leaves the public one in
        // place.
        if (isPrivateAddress(serverHost)) {
            if (canReachConnectionServer(serverHost, k_DefaultServerPort)) {
                connectionHost = serverHost;
                connectionPort = k_DefaultServerPort;
            }
        }
        else {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: public host detected; forcing public connection server %s:%d",
                        qUtf8Printable(connectionHost), connectionPort);
        }

        SonobusConnectionInfo info;
        // deriveCredentials takes the record's lock itself, so it is called after the block above
        // has let go of it.
        if (!deriveCredentials(*record, info.groupName, info.groupPassword)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: missing pairing certificates for session");
            return false;
        }
        info.userName = QHostInfo::localHostName();
        if (info.userName.isEmpty()) {
            info.userName = QStringLiteral("KVT Client");
        }

        QString selectedInput;
        // Without a preferred input, or when it resolves to nothing, selectedInput stays empty and
        // no --input argument is passed. The device list is fetched only if it is still empty.
        if (!preferredInput.isEmpty()) {
            if (m_SonobusInputDevices.isEmpty()) {
                refreshInputDevicesNow();
            }
            selectedInput = resolveSonobusInput(preferredInput);
        }
        info.serverHost = connectionHost;
        info.serverPort = connectionPort;
        info.groupIsPublic = false;

        // Must come before the new control path is set. stopHeadless deletes the file at
        // m_SessionControlFilePath and clears the member, so after a later stop the old file would
        // remain and the new session would have no path.
        if (m_HeadlessProcess->state() != QProcess::NotRunning) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: session already active; restarting to apply settings");
            stopHeadless();
        }

        m_SessionControlFilePath.clear();
        const QString folder = controlFileFolder();
        if (!folder.isEmpty()) {
            // A new UUID for each session keeps a process from reading a mute state that was
            // written for another one.
            m_SessionControlFilePath = QDir(folder).filePath(
                QStringLiteral("kvt-sonobus-control-%1.txt").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
            QFile::remove(m_SessionControlFilePath);
        }

        // The settings file is the owner's alone; the command line is visible to every local
        // user, so the password goes there only when the file cannot carry it.
        const bool settingsUpdated = updateSonobusSettingsFile(info, true);
        // Server, group and user name are passed as arguments even when the settings file was
        // updated; only the password depends on that result.
        QStringList arguments = { QStringLiteral("--connectionserver=%1:%2").arg(connectionHost).arg(connectionPort),
                                  QStringLiteral("--group=%1").arg(info.groupName) };
        if (!settingsUpdated) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: unable to update settings; continuing with CLI connection args.");
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Sonobus: the group password goes on the command line, where other local users can see it");
            arguments << QLatin1String(k_PasswordArgument) + info.groupPassword;
        }
        arguments << QStringLiteral("--username=%1").arg(info.userName);
        if (!selectedInput.isEmpty()) {
            arguments << QStringLiteral("--input=%1").arg(selectedInput);
        }

        if (connectionHost == publicHost && connectionPort == k_PublicServerPort) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: using public connection server %s:%d",
                        qUtf8Printable(connectionHost), connectionPort);
        }
        else {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: using local connection server %s:%d",
                        qUtf8Printable(connectionHost), connectionPort);
        }
        if (settingsUpdated) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Sonobus: settings updated; group password passed through the settings file");
        }
        // The redaction works on a copy, since the process still needs the real password when it
        // is among the arguments.
        QStringList logged = arguments;
        for (QString& argument : logged) {
            if (argument.startsWith(QLatin1String(k_PasswordArgument))) {
                argument = QLatin1String(k_PasswordArgument) + QStringLiteral("<redacted>");
            }
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: launching session UI: %s %s", qUtf8Printable(executable),
                    qUtf8Printable(logged.join(QLatin1Char(' '))));

        if (!startHeadlessInternal(executable, arguments)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to start session process: %s",
                        qUtf8Printable(m_HeadlessProcess->errorString()));
            return false;
        }
        return true;
    });
}

// m_SessionControlFilePath must be set before this call, because it is handed over in the
// environment. The caller must also have stopped any earlier process: the stop below would clear
// that path again.
bool SonobusManager::startHeadlessInternal(const QString& executable, const QStringList& arguments)
{
    if (m_HeadlessProcess->state() != QProcess::NotRunning) {
        stopHeadless();
    }
    // The same QProcess serves every session. Without this disconnect each start would add one
    // more handler, and a single exit would be handled several times.
    disconnect(m_HeadlessProcess, &QProcess::finished, this, nullptr);
    // The handler keeps the number of its own launch, which onHeadlessFinished compares with the
    // current one. If a process exits by itself after launch 1, the next launch gets 2, and a
    // handler still holding 1 can no longer end the session.
    const int generation = ++m_HeadlessGeneration;
    connect(m_HeadlessProcess, &QProcess::finished, this, [this, generation](int exitCode, QProcess::ExitStatus status) {
        onHeadlessFinished(generation, exitCode, status);
    });

    m_HeadlessProcess->setProgram(executable);
    m_HeadlessProcess->setArguments(arguments);
    // setProcessEnvironment replaces the whole environment, so the variables are added to a copy
    // of the client's own. Starting from an empty one would lose things such as the display and
    // the runtime folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SONOBUS_START_MINIMIZED"), QStringLiteral("1"));
    environment.insert(QLatin1String(k_MicRoleMarker), QStringLiteral("sender"));
    environment.insert(QStringLiteral("SONOBUS_START_TRAY"), QStringLiteral("1"));
    if (!m_SessionControlFilePath.isEmpty()) {
        environment.insert(QStringLiteral("KVT_SONOBUS_CONTROL_FILE"), m_SessionControlFilePath);
    }
    m_HeadlessProcess->setProcessEnvironment(environment);
    m_HeadlessProcess->setWorkingDirectory(QDir::homePath());
    // Error output joins standard output, so one reader with one line buffer covers both.
    m_HeadlessProcess->setProcessChannelMode(QProcess::MergedChannels);
    // The buffer and the flag carry state from one read to the next. Left alone, an unfinished
    // line of the previous process would run into the first line of this one.
    m_HeadlessOutputBuffer.clear();
    m_HeadlessOutputSkipping = false;
    m_HeadlessProcess->start(QIODevice::ReadWrite);
    // Blocks for up to 3 s. False covers both a program that could not be started and one that
    // took too long, and errorString then tells the caller which.
    return m_HeadlessProcess->waitForStarted(k_ProcessWaitMs);
}

void SonobusManager::onHeadlessFinished(int generation, int exitCode, QProcess::ExitStatus status)
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: session process exited %d %s", exitCode,
                QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status));
    // An exit from an older launch is only logged. Clearing the session for it would delete the
    // control file of the process now running.
    if (generation == m_HeadlessGeneration) {
        clearActiveSession();
    }
}

void SonobusManager::readHeadlessOutput()
{
    logOutputLines(m_HeadlessProcess, m_HeadlessOutputBuffer, m_HeadlessOutputSkipping, "Sonobus");
}

// Also runs when a stop finds no process, and during a restart, so receivers of
// headlessSessionEnded must accept it without a session having run and just before a new one
// starts. The file is removed while the path is still known.
void SonobusManager::clearActiveSession()
{
    if (!m_SessionControlFilePath.isEmpty()) {
        QFile::remove(m_SessionControlFilePath);
    }
    m_SessionControlFilePath.clear();
    emit headlessSessionEnded();
}

// True means that the control file was written, not that SonoBus has acted on it. A process that
// is still starting, or a session without a control file, gives false.
bool SonobusManager::setSessionMicMute(bool muted)
{
    return onManagerThread([this, muted]() -> bool {
        if (m_HeadlessProcess->state() != QProcess::Running || m_SessionControlFilePath.isEmpty()) {
            return false;
        }
        const QByteArray content = muted ? QByteArrayLiteral("mastinmute=1\n") : QByteArrayLiteral("mastinmute=0\n");
        for (int attempt = 1; attempt <= k_ControlWriteAttempts; attempt++) {
            // QSaveFile writes to a temporary file and renames it on commit, so a reader sees the
            // old line or the new one, never half of one. Each attempt takes a fresh object; one
            // that goes away without a commit discards its temporary file.
            QSaveFile file(m_SessionControlFilePath);
            // The order matters: the permissions are narrowed before anything is written, and a
            // short write ends the chain before commit can put the file in place.
            if (file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                file.write(content) == content.size() && file.commit()) {
                return true;
            }
            // No pause follows the last attempt, so three failures cost two pauses, 200 ms of
            // sleep on the manager's thread.
            if (attempt < k_ControlWriteAttempts) {
                QThread::msleep(k_ControlRetryMs);
            }
        }
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Sonobus: failed to write control file after %d attempts: %s",
                    k_ControlWriteAttempts, qUtf8Printable(m_SessionControlFilePath));
        return false;
    });
}

void SonobusManager::stopHeadless()
{
    onManagerThread([this] {
        if (m_HeadlessProcess->state() != QProcess::NotRunning) {
            // A stop the client asked for is no exit to report.
            disconnect(m_HeadlessProcess, &QProcess::finished, this, nullptr);
            // Zero matches no launch, because startHeadlessInternal raises the counter before
            // using it and the first number handed out is 1.
            m_HeadlessGeneration = 0;
            // On Unix this sends SIGTERM, which lets the process close down by itself. SIGKILL
            // follows after 3 s, since it cannot be ignored.
            m_HeadlessProcess->terminate();
            if (!m_HeadlessProcess->waitForFinished(k_ProcessWaitMs)) {
                m_HeadlessProcess->kill();
                m_HeadlessProcess->waitForFinished(k_ProcessWaitMs);
            }
        }
        // Outside the condition on purpose: a failed start can leave a path behind with no process
        // running, and this clears it.
        clearActiveSession();
    });
}
