/*
 * Drives a Python child process through its standard streams. start() launches it and reads one
 * JSON line with the port and certificates; after that, a command is one line of compact JSON on
 * its stdin, answered by one line on its stdout. The methods that steer the host build a request
 * and pick their result from what command() returns. Calls block, and a reply is matched to its
 * request by order alone, so start() must have succeeded first and commands must not overlap.
 * makeIdentity() stands apart and gives a test the client identity to pass to start().
 */
#include "passthroughhost.h"

#include "childprocess.h"
#include "deadline.h"
#include "passthrough/channellabels.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSslKey>
#include <QTemporaryDir>

namespace {

constexpr int k_CommandMs = 30000;

} // namespace

PassthroughHost::~PassthroughHost()
{
    if (m_Process.state() != QProcess::NotRunning) {
        // Closing stdin tells the child that no more commands come, so it can exit by itself. The
        // kill is the fallback after five seconds, and the second wait lets the process end before
        // QProcess is destroyed.
        m_Process.closeWriteChannel();
        if (!m_Process.waitForFinished(5000)) {
            m_Process.kill();
            m_Process.waitForFinished(TestDeadline::ms());
        }
    }
}

bool PassthroughHost::start(const QSslConfiguration& clientIdentity, bool rsaKey)
{
    QStringList args{ QStringLiteral(CORVANTIS_SOURCE_DIR "/tests/testhost/passthrough/passthrough_host.py"),
                      QStringLiteral("--labels"),
                      QString::fromLatin1(passthrough_labels::k_ClipboardRequest),
                      QString::fromLatin1(passthrough_labels::k_ClipboardResponse),
                      QString::fromLatin1(passthrough_labels::k_CameraRequest),
                      QString::fromLatin1(passthrough_labels::k_CameraResponse) };
    // Static, so the PEM file stays on disk after this object is gone. The object's address in the
    // file name keeps hosts that exist at the same time from overwriting each other's certificate.
    static QTemporaryDir s_Folder;
    if (!clientIdentity.localCertificate().isNull()) {
        const QString path = s_Folder.filePath(QStringLiteral("client-%1.pem").arg(quintptr(this)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return false;
        }
        file.write(clientIdentity.localCertificate().toPem());
        file.close();
        args << QStringLiteral("--client-cert") << path;
    }
    if (rsaKey) {
        args << QStringLiteral("--rsa");
    }
    // Stdout carries the JSON protocol, so stderr must stay out of it; it is read only for the
    // warning below.
    m_Process.setProcessChannelMode(QProcess::SeparateChannels);
    m_Process.setReadChannel(QProcess::StandardOutput);
    endWithParent(m_Process);
    m_Process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_Process.waitForStarted(TestDeadline::ms())) {
        return false;
    }
    QDeadlineTimer deadline(TestDeadline::ms());
    // Short waits let the loop notice a child that died early instead of sitting out the whole
    // deadline.
    while (!m_Process.canReadLine()) {
        if (deadline.hasExpired() || m_Process.state() == QProcess::NotRunning) {
            qWarning("passthrough host did not start: %s", m_Process.readAllStandardError().constData());
            return false;
        }
        m_Process.waitForReadyRead(100);
    }
    const QJsonObject ready = QJsonDocument::fromJson(m_Process.readLine()).object();
    // A line that is not a JSON object leaves every field empty: the port becomes 0 and "ready"
    // false, so start() fails.
    m_Port = quint16(ready.value("port").toInt());
    m_Certificate = QSslCertificate(ready.value("certificate").toString().toLatin1());
    m_Impostor = QSslCertificate(ready.value("impostor").toString().toLatin1());
    m_CertificateFile = ready.value("certificateFile").toString();
    m_KeyFile = ready.value("keyFile").toString();
    return ready.value("ready").toBool() && m_Port != 0 && !m_Certificate.isNull();
}

QUrl PassthroughHost::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_Port);
    return url;
}

QJsonObject PassthroughHost::command(const QJsonObject& request)
{
    // Compact JSON escapes line breaks inside strings, so the newline added here is the only one
    // and marks the end of the command.
    m_Process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    QDeadlineTimer deadline(k_CommandMs);
    while (!m_Process.canReadLine()) {
        if (deadline.hasExpired() || m_Process.state() == QProcess::NotRunning) {
            // The wrappers that read "ok" turn this into false, while records() finds no "records"
            // field and returns an empty array.
            return QJsonObject{ { "ok", false }, { "error", "no answer" } };
        }
        m_Process.waitForReadyRead(50);
    }
    return QJsonDocument::fromJson(m_Process.readLine()).object();
}

bool PassthroughHost::setSession(const QByteArray& streamKey, const QByteArray& clipboardId,
                                 const QByteArray& cameraId)
{
    // JSON strings cannot carry arbitrary bytes, so the key and ids go as hex: bytes 00 ff become
    // "00ff".
    return command({ { "cmd", "session" },
                     { "key", QString::fromLatin1(streamKey.toHex()) },
                     { "clipboard", QString::fromLatin1(clipboardId.toHex()) },
                     { "camera", QString::fromLatin1(cameraId.toHex()) } })
        .value("ok").toBool();
}

bool PassthroughHost::useCertificate(const QString& which)
{
    return command({ { "cmd", "certificate" }, { "use", which } }).value("ok").toBool();
}

bool PassthroughHost::setClipboardRule(const QJsonObject& rule)
{
    return command({ { "cmd", "clipboard" }, { "rule", rule } }).value("ok").toBool();
}

bool PassthroughHost::setCameraRules(int op, const QJsonArray& rules)
{
    return command({ { "cmd", "camera" },
                     { "op", op < 0 ? QJsonValue("*") : QJsonValue(op) },
                     { "rules", rules } })
        .value("ok").toBool();
}

bool PassthroughHost::release()
{
    return command({ { "cmd", "release" } }).value("ok").toBool();
}

QJsonArray PassthroughHost::records(int since, bool payloads)
{
    return command({ { "cmd", "records" }, { "since", since }, { "payloads", payloads } })
        .value("records").toArray();
}

QJsonObject PassthroughHost::stats()
{
    return command({ { "cmd", "stats" } });
}

bool PassthroughHost::clear()
{
    return command({ { "cmd", "clear" } }).value("ok").toBool();
}

bool PassthroughHost::forwardTo(quint16 httpsPort)
{
    return command({ { "cmd", "forward" }, { "port", int(httpsPort) } }).value("ok").toBool();
}

QSslConfiguration PassthroughHost::makeIdentity()
{
    // One RSA identity per test process, made by the openssl program like a client's own.
    static QSslConfiguration s_Identity;
    // Only a successful run is cached; after a failure the next call tries again.
    if (!s_Identity.localCertificate().isNull()) {
        return s_Identity;
    }
    QTemporaryDir dir;
    const QString key = dir.filePath("key.pem");
    const QString cert = dir.filePath("cert.pem");
    QProcess openssl;
    openssl.start("openssl", { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                               "-out", cert, "-days", "2", "-subj", "/CN=NVIDIA GameStream Client" });
    openssl.waitForFinished(TestDeadline::ms());
    QFile certFile(cert);
    QFile keyFile(key);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        // The null certificate in this result makes start() leave out --client-cert.
        return s_Identity;
    }
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(certFile.readAll()));
    identity.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    s_Identity = identity;
    return s_Identity;
}
