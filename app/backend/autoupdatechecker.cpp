/*
 * Fetches a JSON list of releases, picks the newest entry that fits this machine and reports its
 * version and page address by signal. The constructor parses the running version and notes
 * platform and architecture; start() sends the request when platform and version are known, the
 * finished reply goes through processManifest() to selectUpdate(), which works on its arguments
 * alone. A network manager serves a single request: it is dropped when the reply ends, and the
 * next request builds another. m_CheckInProgress spans that time and keeps a second request from
 * starting.
 */
#include "backend/autoupdatechecker.h"

#include "service/corvantisapihelpers.h"
#include "settings/downloadsources.h"
#include "startup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <QtDebug>

#include <sys/utsname.h>

namespace {
const QRegularExpression& versionFormat()
{
    static const QRegularExpression s_Format(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+){1,3}")));
    return s_Format;
}
}

// Hosts are looked up as exact entries, so a further subdomain is accepted only once it is listed
// here itself.
const QStringList& AutoUpdateChecker::allowedDownloadHosts()
{
    static const QStringList s_Hosts = { QStringLiteral("corvantis-client.org"), QStringLiteral("www.corvantis-client.org") };
    return s_Hosts;
}

AutoUpdateChecker::AutoUpdateChecker(QObject* parent)
    : QObject(parent)
{
    createNetworkAccessManager();

    const QString version = Startup::applicationVersion();
    qDebug().noquote() << "Current Corvantis version:" << version;

    QString trimmed = version.trimmed();
    // parseStringToVersionQuad() takes nothing but digits and dots, so "v6.1.0" has to become
    // "6.1.0" first.
    if (trimmed.startsWith('v')) {
        trimmed.remove(0, 1);
    }
    // A version that does not parse leaves m_CurrentVersionQuad empty; start() and
    // processManifest() test for that empty list and then do nothing.
    if (!parseStringToVersionQuad(trimmed, m_CurrentVersionQuad)) {
        qWarning() << "Update checking disabled for an invalid development version";
    }

    m_Platform = getPlatform();
    m_Architecture = QSysInfo::buildCpuArchitecture();
}

void AutoUpdateChecker::createNetworkAccessManager()
{
    m_Nam = DownloadSources::createNetworkAccessManager(this);
    connect(m_Nam, &QNetworkAccessManager::finished, this, &AutoUpdateChecker::handleUpdateCheckRequestFinished);
}

void AutoUpdateChecker::start()
{
    // When one of the two is empty no request goes out, and checkFinished() is not emitted either.
    if (!m_Platform.isEmpty() && !m_CurrentVersionQuad.isEmpty()) {
        requestManifest(DownloadSources::url(DownloadSources::DS_UPDATE_MANIFEST), m_RequestTimeoutMs);
    }
}

void AutoUpdateChecker::requestManifest(const QUrl& url, int timeoutMs)
{
    // A call during a running check is dropped; the checkFinished() of the running one is the only
    // signal that follows.
    if (m_CheckInProgress) {
        return;
    }
    // The handler clears m_Nam after a reply, so from the second check on the manager is made
    // here.
    if (!m_Nam) {
        createNetworkAccessManager();
    }
    m_CheckInProgress = true;

    QNetworkRequest request = DownloadSources::makeRequest(url);
    request.setRawHeader("Accept", "application/json");
    // An answer from a cache could hide a release published since.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_Nam->get(request);

    QPointer<QNetworkReply> guard(reply);
    // The timer has the reply as its context and so goes away with it. abort() makes the reply
    // finish with an error, so a stalled request ends in handleUpdateCheckRequestFinished() like
    // any other and m_CheckInProgress is cleared.
    QTimer::singleShot(timeoutMs, reply, [guard] {
        if (guard && !guard->isFinished()) {
            guard->abort();
        }
    });
    DownloadSources::limitReplySize(reply, kMaxManifestBytes);
}

void AutoUpdateChecker::handleUpdateCheckRequestFinished(QNetworkReply* reply)
{
    Q_ASSERT(reply->isFinished());

    // This slot runs inside a signal of the manager, which also owns the reply still to be read,
    // so the deletion waits for the event loop. Pointer and flag are reset before any signal goes
    // out, which lets a slot on checkFinished() call start() again.
    m_Nam->deleteLater();
    m_Nam = nullptr;
    m_CheckInProgress = false;

    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "Update checking failed with error:" << reply->error();
    }
    else {
        processManifest(reply->readAll());
    }
    reply->deleteLater();
    emit checkFinished();
}

void AutoUpdateChecker::processManifest(const QByteArray& bytes)
{
    // A manifest of exactly kMaxManifestBytes is still taken.
    if (bytes.size() > kMaxManifestBytes || m_CurrentVersionQuad.isEmpty() || m_Platform.isEmpty()) {
        return;
    }

    const Update update = selectUpdate(bytes, m_CurrentVersionQuad, m_Platform, m_Architecture, &runningKernelVersion);
    if (!update.version.isEmpty()) {
        emit onUpdateAvailable(update.version, update.url);
    }
}

// Goes through the entries once and keeps the best so far. An entry that is malformed or meant for
// another machine is skipped without spoiling the rest, and of two entries with equal versions the
// first one stays.
AutoUpdateChecker::Update AutoUpdateChecker::selectUpdate(const QByteArray& bytes, const QList<int>& currentVersion,
                                                          const QString& platform, const QString& architecture,
                                                          const std::function<QList<int>()>& kernelVersionOf)
{
    Update selected;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (!doc.isArray()) {
        qWarning() << "Invalid update manifest:" << error.errorString();
        return selected;
    }

    // Starting from the running version means an entry has to beat it: with 6.1.0 running, "6.1"
    // counts as equal and is passed over, "6.1.1" is selected, and a later "6.2" replaces it.
    QList<int> selectedQuad = currentVersion;
    QList<int> kernelVersion;
    bool kernelRead = false;

    const QJsonArray entries = doc.array();
    for (const QJsonValue& value : entries) {
        if (!value.isObject()) {
            continue;
        }
        const QJsonObject entry = value.toObject();
        // An absent key gives an undefined value, which is no string, so this covers missing
        // fields as well as wrong types.
        if (!entry["platform"].isString() || !entry["arch"].isString() ||
            !entry["version"].isString() || !entry["browser_url"].isString()) {
            continue;
        }
        if (entry["arch"].toString() != architecture || entry["platform"].toString() != platform) {
            continue;
        }

        QList<int> versionQuad;
        const QUrl url(entry["browser_url"].toString());
        // The page is shown as written: one with control characters in it is no release page.
        const QString shown = url.toString();
        const bool control = CorvantisApiHelpers::hasControlCharacter(shown);
        // port(443) yields 443 when the address names no port, so the standard port passes written
        // out or left out and 8443 does not. User information is refused because a name in front
        // of the @ is easily read as the host.
        if (!parseStringToVersionQuad(entry["version"].toString(), versionQuad) ||
            !url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty() ||
            url.port(443) != 443 || !allowedDownloadHosts().contains(url.host()) || control) {
            qWarning() << "Update manifest entry has an invalid version or download URL";
            continue;
        }

        if (entry.contains("kernel_version_at_least")) {
            QList<int> required;
            // A requirement that is no string reads as empty text and fails to parse, so the entry
            // is skipped and not treated as free of requirements.
            if (!parseStringToVersionQuad(entry["kernel_version_at_least"].toString(), required)) {
                continue;
            }
            // A flag of its own is needed because a failed read also gives an empty list; without
            // it the read would be repeated for later entries.
            if (!kernelRead) {
                kernelVersion = kernelVersionOf();
                kernelRead = true;
            }
            // An unknown kernel version meets no requirement.
            if (kernelVersion.isEmpty() || compareVersion(kernelVersion, required) < 0) {
                continue;
            }
        }

        if (compareVersion(selectedQuad, versionQuad) < 0) {
            selectedQuad = versionQuad;
            selected.version = entry["version"].toString();
            selected.url = url.toString();
        }
    }

    return selected;
}

bool AutoUpdateChecker::parseStringToVersionQuad(const QString& text, QList<int>& version)
{
    // Cleared before the check, so a failed parse leaves the caller with an empty list and no
    // remains of an earlier value.
    version.clear();
    if (!versionFormat().match(text).hasMatch()) {
        return false;
    }
    const QStringList parts = text.split('.');
    for (const QString& part : parts) {
        // The pattern does not limit the number of digits: "1.4294967296" matches it, but the
        // second component overflows an int and the text is refused.
        bool ok = false;
        const int component = part.toInt(&ok, 10);
        if (!ok) {
            version.clear();
            return false;
        }
        version.append(component);
    }
    return true;
}

int AutoUpdateChecker::compareVersion(const QList<int>& a, const QList<int>& b)
{
    const int count = qMax(a.size(), b.size());
    for (int i = 0; i < count; i++) {
        const int ca = a.value(i, 0);
        const int cb = b.value(i, 0);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return 0;
}

QString AutoUpdateChecker::getPlatform()
{
    return QStringLiteral("ubuntu");
}

QList<int> AutoUpdateChecker::runningKernelVersion()
{
    struct utsname names;
    // The empty list tells selectUpdate() that the kernel is unknown.
    if (uname(&names) != 0) {
        return {};
    }
    // "6.8.0-45-generic" -> 6.8.0: the leading dot-separated numbers only.
    static const QRegularExpression s_Leading(QStringLiteral("^[0-9]+(\\.[0-9]+)*"));
    const QString leading = s_Leading.match(QString::fromLatin1(names.release)).captured(0);
    QList<int> version;
    // Unlike parseStringToVersionQuad() this takes any number of components. Text without leading
    // digits gives no parts and so an empty list, and a component too large for an int ends the
    // list with what was read before it.
    for (const QString& part : leading.split('.', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int component = part.toInt(&ok);
        if (!ok) {
            break;
        }
        version.append(component);
    }
    return version;
}
