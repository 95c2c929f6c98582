/*
 * Runs the test host as a child process and steers it over HTTP. start launches it and reads one
 * JSON line that gives the ports and certificate; only then do the other calls know where to
 * connect. Nearly all of them go through control, which opens a new connection per request and
 * blocks until the reply is in. Failures come back as false or an empty value, with the reason in
 * m_LastError.
 */
#include "testhostprocess.h"

#include "deadline.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

// The host makes its key and certificate before it reports ready, and again when it is told to
// reinstall: on a loaded machine (a whole suite beside other builds) that took more than 20 s.
static const int k_StartTimeoutMs = TestDeadline::ms();
// Used twice in each control call, for the connection and then afresh for the reply, so one call
// may take about double this.
static const int k_ControlTimeoutMs = TestDeadline::ms();

TestHostProcess::TestHostProcess() = default;

TestHostProcess::~TestHostProcess()
{
    stop();
}

// CORVANTIS_TESTHOST names the program itself and wins when it is not empty; otherwise the path is
// built from the build folder, which the environment can also override.
QString TestHostProcess::executablePath()
{
    QString overridePath = qEnvironmentVariable("CORVANTIS_TESTHOST");
    if (!overridePath.isEmpty()) {
        return overridePath;
    }
    QString binaryDir = qEnvironmentVariable("CORVANTIS_BINARY_DIR", CORVANTIS_BINARY_DIR);
    return binaryDir + "/tests/testhost/corvantis-testhost";
}

bool TestHostProcess::start(const QString& preset, const QJsonObject& config,
                            const QStringList& extraArgs)
{
    // A second start replaces the earlier host, so one object has at most one child.
    stop();

    // Port 0 lets the system choose free ports, so several hosts can run side by side; the ports
    // really taken are read from the ready line.
    QStringList args { "--address", "127.0.0.1", "--http-port", "0", "--https-port", "0",
                       "--control-port", "0", "--preset", preset };
    args += extraArgs;

    // The host's own diagnostics go to the test's stderr for post-mortems.
    if (!m_Process.start(executablePath(), args)) {
        m_LastError = "cannot start " + executablePath() + ": " + m_Process.errorString();
        return false;
    }

    QByteArray line;
    if (!m_Process.readLine(line, k_StartTimeoutMs)) {
        m_LastError = QStringLiteral("test host did not report ready within %1 s").arg(k_StartTimeoutMs / 1000);
        stop();
        return false;
    }

    QJsonObject ready = QJsonDocument::fromJson(line).object();
    if (!ready.value("ready").toBool()) {
        m_LastError = "unexpected ready line: " + QString::fromUtf8(line);
        stop();
        return false;
    }
    m_Address = ready.value("address").toString();
    m_HttpPort = static_cast<quint16>(ready.value("httpPort").toInt());
    m_HttpsPort = static_cast<quint16>(ready.value("httpsPort").toInt());
    m_ControlPort = static_cast<quint16>(ready.value("controlPort").toInt());
    m_WebApiPort = static_cast<quint16>(ready.value("webApiPort").toInt());
    m_Certificate = QSslCertificate(ready.value("certificatePem").toString().toLatin1());

    // Without settings the control port is not contacted. Otherwise start succeeds only if the
    // host accepts them.
    return config.isEmpty() || configure(config);
}

void TestHostProcess::stop()
{
    m_Process.stop();
}

bool TestHostProcess::isRunning() const
{
    return m_Process.isRunning();
}

// A null result means failure and an empty, non-null one means success without a body. Callers
// that test isNull depend on this difference.
QByteArray TestHostProcess::control(const QByteArray& method, const QString& path, const QByteArray& body)
{
    QTcpSocket socket;
    socket.connectToHost(m_Address, m_ControlPort);
    if (!socket.waitForConnected(k_ControlTimeoutMs)) {
        m_LastError = "control connect: " + socket.errorString();
        return QByteArray();
    }

    // Connection: close matters here: the loop below takes the host's closing of the connection as
    // the end of the reply and does not look at Content-Length.
    QByteArray request = method + " " + path.toUtf8() + " HTTP/1.1\r\nHost: testhost\r\n"
                         "Content-Type: application/json\r\nContent-Length: " +
                         QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket.write(request);

    QByteArray reply;
    QDeadlineTimer deadline(k_ControlTimeoutMs);
    // Waiting in slices of 100 ms lets the loop notice a closed connection or the deadline soon
    // after it happens.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        if (socket.waitForReadyRead(100)) {
            reply += socket.readAll();
        }
    }
    // Picks up bytes that arrived together with the close, after which the loop no longer runs.
    reply += socket.readAll();

    qsizetype headerEnd = reply.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        m_LastError = "control reply incomplete";
        return QByteArray();
    }
    QByteArray statusLine = reply.left(reply.indexOf("\r\n"));
    QByteArray content = reply.mid(headerEnd + 4);
    if (!statusLine.contains(" 200 ")) {
        m_LastError = "control " + path + ": " + QString::fromUtf8(statusLine + " " + content);
        return QByteArray();
    }
    // An empty body may come out of mid as null, which callers would read as failure, so it is
    // replaced by an empty array that is not null.
    return content.isNull() ? QByteArray("") : content;
}

bool TestHostProcess::configure(const QJsonObject& patch)
{
    return !control("POST", "/config", QJsonDocument(patch).toJson(QJsonDocument::Compact)).isNull();
}

// Reads the current faults, changes the one entry and posts the whole set, so faults on other
// endpoints are sent along again. An empty fault removes the entry.
bool TestHostProcess::setFault(const QString& endpoint, const QJsonObject& fault)
{
    QJsonObject faults = config().value("faults").toObject();
    if (fault.isEmpty()) {
        faults.remove(endpoint);
    }
    else {
        faults[endpoint] = fault;
    }
    return configure(QJsonObject { { "faults", faults } });
}

bool TestHostProcess::reset()
{
    return !control("POST", "/reset").isNull();
}

// A failed call parses as an empty object, so only m_LastError tells the cause.
QJsonObject TestHostProcess::config()
{
    return QJsonDocument::fromJson(control("GET", "/config")).object();
}

QJsonObject TestHostProcess::status()
{
    return QJsonDocument::fromJson(control("GET", "/status")).object();
}

QJsonArray TestHostProcess::requests()
{
    return QJsonDocument::fromJson(control("GET", "/requests")).array();
}

// Compares the whole path: "launch" matches "/launch" but not "/launch/x". The order of the log is
// kept.
QJsonArray TestHostProcess::requestsFor(const QString& command)
{
    QJsonArray all = requests();
    QJsonArray matching;
    for (const QJsonValue& entry : all) {
        if (entry.toObject().value("path").toString() == "/" + command) {
            matching.append(entry);
        }
    }
    return matching;
}

bool TestHostProcess::clearRequests()
{
    return !control("POST", "/requests/clear").isNull();
}

bool TestHostProcess::setListenerOpen(const QString& listener, bool open)
{
    QJsonObject body { { "listener", listener }, { "open", open } };
    return !control("POST", "/listener", QJsonDocument(body).toJson(QJsonDocument::Compact)).isNull();
}

// The stored certificate changes only once the new one has parsed. A failed control call ends in
// the same branch, as its empty reply yields a null certificate.
bool TestHostProcess::rotateCertificate()
{
    QJsonObject status = QJsonDocument::fromJson(control("POST", "/certificate/rotate")).object();
    QSslCertificate rotated(status.value("certificatePem").toString().toLatin1());
    if (rotated.isNull()) {
        m_LastError = "the host did not rotate its certificate";
        return false;
    }
    m_Certificate = rotated;
    return true;
}

// Both the certificate and the uuid must be in the reply before the stored certificate is
// replaced; an empty string reports failure.
QString TestHostProcess::reinstall(const QString& uuid)
{
    const QJsonObject body { { "uuid", uuid } };
    const QJsonObject status =
        QJsonDocument::fromJson(control("POST", "/reinstall", QJsonDocument(body).toJson(QJsonDocument::Compact))).object();
    QSslCertificate fresh(status.value("certificatePem").toString().toLatin1());
    const QString newUuid = status.value("uuid").toString();
    if (fresh.isNull() || newUuid.isEmpty()) {
        m_LastError = "the host did not reinstall";
        return QString();
    }
    m_Certificate = fresh;
    return newUuid;
}

bool TestHostProcess::submitPin(const QString& pin)
{
    QJsonObject body { { "pin", pin } };
    return !control("POST", "/pairing/pin", QJsonDocument(body).toJson(QJsonDocument::Compact)).isNull();
}

QJsonObject TestHostProcess::pairingStatus()
{
    return QJsonDocument::fromJson(control("GET", "/pairing")).object();
}

// The deadline is checked only between polls, so a slow control call can overrun it. A timeout of
// 0 returns false without asking the host at all.
bool TestHostProcess::waitForPinPrompt(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (pairingStatus().value("waitingForPin").toBool()) {
            return true;
        }
        QThread::msleep(20);
    }
    m_LastError = "no pairing request waited for its PIN";
    return false;
}
