/*
 * Signs in to a power-control service, checks that the account names exactly one bare-metal
 * machine matching the chosen PC, and sends it a forced shutdown after a separate confirmation. A
 * run goes from Idle through Credentials, Authenticating, Ready and Sending; a remembered login
 * reply skips Authenticating. Runs end in finish, which wipes the token and machine id and returns
 * to Idle. A generation counter, raised when a run starts and when it ends, tells late replies and
 * code resuming after a signal that their run is over. One timer and one reply pointer serve all
 * stages.
 */
#include "service/hardshutdownmanager.h"

#include "backend/credentials/securestore.h"
#include "service/corvantisapihelpers.h"
#include "service/serviceendpoint.h"
#include "settings/downloadsources.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QSslError>
#include <QtDebug>

#include <cmath>

namespace {

const char k_LoginPath[] = "/rest_api/login";
const char k_JobPath[] = "/rest_api/job/action";
const char k_BareMetal[] = "bare_metal";
// The largest integer a JSON number carries exactly.
constexpr double k_MaxExactInteger = 9007199254740991.0;

// Accepts decimal digits without sign, space or leading zero: "42" passes, "0", "042" and "42x" do
// not. With one spelling per id, ids can be compared as plain strings.
bool isMachineIdText(const QString& text)
{
    static const QRegularExpression s_Pattern(QRegularExpression::anchoredPattern(QStringLiteral("[1-9][0-9]*")));
    // Kept and logged: an id is a few digits, not a page of them.
    return text.size() <= CorvantisApiHelpers::kMaxKeptTextChars && s_Pattern.match(text).hasMatch();
}

// A missing key and a value that is not a string both give an empty text, so callers test for
// emptiness alone; numbers are not converted.
QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

}

// The default clock is monotonic and counts milliseconds, so setting the system time does not
// change the age of a remembered login. A network manager passed in is not reparented, but it does
// lose its proxy setting here.
HardShutdownManager::HardShutdownManager(QObject* parent, QNetworkAccessManager* network)
    : QObject(parent),
      m_network(network != nullptr ? network : new QNetworkAccessManager(this)),
      m_clock([] { return QDeadlineTimer::current().deadline(); })
{
    m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &HardShutdownManager::onDeadline);
    // A TLS error is never ignored: the reply ends with a network error.
    connect(m_network, &QNetworkAccessManager::sslErrors, this, [this](QNetworkReply* reply, const QList<QSslError>&) {
        // The manager may carry other requests too, so only this run's reply is aborted.
        if (reply == m_reply) {
            reply->abort();
        }
    });
}

// Milliseconds. A new value applies when its stage next starts the timer; a deadline already
// running keeps its old length.
void HardShutdownManager::setDeadlines(int signInMs, int confirmMs, int sendMs)
{
    m_signInDeadlineMs = signInMs;
    m_confirmDeadlineMs = confirmMs;
    m_sendDeadlineMs = sendMs;
}

// The age of a remembered login is the difference of two readings, so the clock should not be
// swapped while one is held.
void HardShutdownManager::setClock(std::function<qint64()> nowMs)
{
    m_clock = std::move(nowMs);
}

// Brings an id to one text form, whether it came as a JSON string or number: 42, 42.0 and " 42 "
// all give "42". Zero, negatives, fractions and other JSON types give an empty string, which means
// no usable id.
QString HardShutdownManager::machineId(const QJsonValue& value)
{
    if (value.isString()) {
        const QString id = value.toString().trimmed();
        return isMachineIdText(id) ? id : QString();
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Beyond this limit neighbouring integers share one double, so 9007199254740993 would read
        // as 9007199254740992 and could name another machine. Such a number is refused; a string
        // of the same digits is accepted.
        if (std::trunc(d) != d || d > k_MaxExactInteger) {
            return QString();
        }
        // Fixed notation without decimals writes every digit; the default format would turn
        // 12345678 into an exponent.
        const QString id = QString::number(d, 'f', 0);
        return isMachineIdText(id) ? id : QString();
    }
    return QString();
}

// The first non-blank field wins and the rest are not looked at, so a "hostname" counts only when
// the three keys before it give nothing.
QString HardShutdownManager::addressOf(const QJsonObject& entry)
{
    for (const char* key : { "ip", "ip_address", "address", "hostname" }) {
        const QString address = text(entry, key).trimmed();
        if (!address.isEmpty()) {
            return address;
        }
    }
    return QString();
}

// IP addresses are compared by value, so a shortened IPv6 form equals its full one; anything else
// is compared as text, ignoring case. No name is looked up, so a host name does not match the IP
// address behind it. An empty address equals nothing, not even another empty one.
bool HardShutdownManager::sameAddress(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const QHostAddress ipA(a);
    const QHostAddress ipB(b);
    if (!ipA.isNull() && !ipB.isNull()) {
        return ipA == ipB;
    }
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// begin and rememberLogin both come through here, so the same input gives the same base and the
// two can be compared.
QUrl HardShutdownManager::baseFrom(const QString& apiBase) const
{
    return apiBase.isEmpty() ? ServiceEndpoint::defaultBaseUrl() : QUrl(apiBase, QUrl::TolerantMode);
}

// Ignored while a run is in progress. A refused input still goes through finish, so the caller
// gets completed for it as well.
void HardShutdownManager::begin(const QString& uuid, const QString& address, const QString& providerId,
                                const QString& apiBase)
{
    if (m_stage != Idle) {
        return;
    }
    m_uuid = uuid;
    m_address = address.trimmed();
    m_expectedId = providerId.trimmed();
    m_base = baseFrom(apiBase);

    // The provider id is optional, but one that is given must already be in the form machineId
    // produces: "042" is refused here, as it could never equal an id read from the account.
    const bool valid = !m_uuid.isEmpty() && !m_address.isEmpty() && ServiceEndpoint::isAcceptableBaseUrl(m_base) &&
                       (m_expectedId.isEmpty() || machineId(m_expectedId) == m_expectedId);
    if (!valid) {
        qWarning() << "Hard shutdown refused: invalid PC or power-control address";
        finish(false, tr("Invalid PC or secure power-control address. No command was sent."));
        return;
    }

    m_stage = Credentials;
    // Slots run inside these signals and may cancel the run or even start another. Comparing the
    // number afterwards keeps this call from going on with members that then belong to a different
    // run.
    const quint64 generation = ++m_generation;
    emit stateChanged();
    emit started(m_uuid);
    if (generation != m_generation) {
        return;
    }

    // A remembered reply counts only for the same PC, address and service, and only while it is
    // young enough; a start time of -1 means none is held.
    const bool rememberedUsable = !m_cachedLogin.isEmpty() && m_cacheStartedMs >= 0 &&
                                  m_clock() - m_cacheStartedMs <= kRememberedLoginMaxAgeMs &&
                                  m_cachedUuid == m_uuid && sameAddress(m_cachedAddress, m_address) &&
                                  m_cachedBase == m_base;
    if (rememberedUsable) {
        // Copied and forgotten before use, so a remembered login serves one run at most. The copy
        // is also needed because finish clears the member while authenticated may still hold a
        // reference to its argument.
        const QByteArray remembered = m_cachedLogin;
        forgetRememberedLogin();
        authenticated(remembered);
        return;
    }

    const std::optional<SecureStore::Credentials> stored = SecureStore::getCredentials(m_uuid, SecureStore::APIAuth);
    // Stage and generation are tested again after the lookup, so a stored account starts no
    // sign-in if the run has moved on or ended in the meantime.
    if (generation == m_generation && m_stage == Credentials && stored && stored->isValid()) {
        signIn(stored->username, stored->password);
    }
    // Otherwise the dialog asks for the account; no deadline while the user types.
}

// A second submission finds the stage at Authenticating and is dropped, so two logins never run
// side by side. An empty field leaves the stage as it is and the user can try again.
void HardShutdownManager::submitCredentials(const QString& username, const QString& password)
{
    if (m_stage != Credentials || username.isEmpty() || password.isEmpty()) {
        return;
    }
    signIn(username, password);
}

void HardShutdownManager::signIn(const QString& username, const QString& password)
{
    // The stage changes before the signal, so a slot that calls submitCredentials again is turned
    // away.
    m_stage = Authenticating;
    const quint64 generation = m_generation;
    emit stateChanged();
    if (generation != m_generation) {
        return;
    }
    const QByteArray body = ServiceEndpoint::encodeFields({ { QStringLiteral("username"), username },
                                                            { QStringLiteral("password"), password },
                                                            { QStringLiteral("save_credentials"), QStringLiteral("false") } });
    m_reply = request(QLatin1String(k_LoginPath), body, {});
    m_deadline.start(m_signInDeadlineMs);
}

// Passes only from Ready, which authenticated sets once a single machine is found. The stage
// leaves Ready at once, so a double click sends one command.
void HardShutdownManager::sendConfirmed()
{
    if (m_stage != Ready) {
        return;
    }
    m_stage = Sending;
    const quint64 generation = m_generation;
    emit stateChanged();
    if (generation != m_generation) {
        return;
    }
    qInfo().noquote() << "Sending hard shutdown for machine" << CorvantisApiHelpers::loggedMachineId(m_id);
    m_reply = request(QLatin1String(k_JobPath), QByteArray(),
                      { { QStringLiteral("function"), QStringLiteral("forceshutdown") },
                        { QStringLiteral("vid"), m_id },
                        { QStringLiteral("baremetal"), QStringLiteral("1") },
                        { QStringLiteral("mode"), QStringLiteral("gaming") } });
    // Restarts the timer, which was still counting the time allowed for confirming.
    m_deadline.start(m_sendDeadlineMs);
}

// Does nothing while Sending: the command may already have reached the service, so "No command was
// sent" could be untrue. That run waits for its reply or deadline.
void HardShutdownManager::cancelPreparation()
{
    if (m_stage == Credentials || m_stage == Authenticating || m_stage == Ready) {
        finish(false, tr("Hard shutdown cancelled. No command was sent. The PC may still be starting."));
    }
}

// The query decides the kind of request: without one it is the login, a POST with the fields in
// its body; with one it is a GET that carries the session token in a header. An action therefore
// needs m_token set beforehand.
QNetworkReply* HardShutdownManager::request(const QString& path, const QByteArray& body,
                                            const QList<QPair<QString, QString>>& query)
{
    QUrl url = ServiceEndpoint::endpointUrl(m_base, path);
    if (!query.isEmpty()) {
        url.setQuery(QString::fromLatin1(ServiceEndpoint::encodeFields(query)), QUrl::StrictMode);
    }
    QNetworkRequest request(url);
    // Redirects are not followed, so credentials and token are not carried on to another address;
    // a 3xx answer then fails the status test in onReplyFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // An action must reach the service and not be answered from a cache, and a login reply holds a
    // token that should not be stored in one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Cookies are neither sent nor kept, so one run's session does not leak into the next; the
    // token alone identifies it.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    request.setSslConfiguration(ServiceEndpoint::sslConfiguration());

    QNetworkReply* reply;
    if (query.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_network->post(request, body);
    }
    else {
        request.setRawHeader(QByteArrayLiteral("token"), m_token.toUtf8());
        reply = m_network->get(request);
    }
    DownloadSources::limitReplySize(reply, kMaxReplyBytes);
    // Captured by value, because the reply may finish after this run has ended and another has
    // begun.
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        onReplyFinished(reply, generation);
    });
    return reply;
}

void HardShutdownManager::onReplyFinished(QNetworkReply* reply, quint64 generation)
{
    // Scheduled before any return, so stale replies are freed too; deletion is deferred because
    // this runs inside the reply's own signal.
    reply->deleteLater();
    if (generation != m_generation || reply != m_reply) {
        return;
    }
    // Cleared before finish can be reached, which would otherwise abort a reply that has already
    // ended.
    m_reply.clear();
    m_deadline.stop();

    if (DownloadSources::replyTooLarge(reply)) {
        finish(false, tr("Power-control response was too large. Check the control panel for the PC's power state."));
        return;
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.toInt();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    // Without any HTTP answer the status is 0 and falls outside the range as well.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || body.size() > kMaxReplyBytes) {
        const QString detail = statusAttribute.isValid() ? tr("HTTP %1").arg(status) : tr("network or TLS error");
        qWarning() << "Hard shutdown request failed:" << detail << reply->error();
        // Once the command is out, a failed reply does not tell whether it was carried out, so the
        // text must leave that open; before that stage it is certain that nothing was sent.
        if (m_stage == Sending) {
            finish(false, tr("Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.").arg(detail));
        }
        else {
            finish(false, tr("Power-control login failed (%1). Check your control-panel credentials. No command was sent.").arg(detail));
        }
        return;
    }

    if (m_stage == Authenticating) {
        authenticated(body);
    }
    else if (m_stage == Sending) {
        shutdownAnswered(body);
    }
}

// Takes fresh and remembered replies through the same checks. Account fields come from "data" if
// that is an object, else from the root.
void HardShutdownManager::authenticated(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonObject root = doc.object();
    const QJsonValue data = root.value(QLatin1String("data"));
    const QJsonObject account = data.isObject() ? data.toObject() : root;

    QString token = text(account, "token").trimmed();
    if (token.isEmpty()) {
        token = text(root, "token").trimmed();
    }
    // The status must be the JSON value true; 1 or "true" is not enough. A line break in the token
    // would split the request header it is later sent in.
    if (!doc.isObject() || root.value(QLatin1String("status")) != QJsonValue(true) || token.isEmpty() ||
        token.contains(QLatin1Char('\r')) || token.contains(QLatin1Char('\n'))) {
        qWarning() << "Hard shutdown: power-control sign-in not accepted";
        finish(false, tr("Power-control login was not accepted. No command was sent."));
        return;
    }

    // A set, because a reply may repeat an id: "vmid": 7 together with "vids": "7" is still one
    // machine.
    QSet<QString> ids;
    auto collect = [&ids](const QString& id) {
        if (!id.isEmpty()) {
            ids.insert(id);
        }
    };
    collect(machineId(account.value(QLatin1String("vmid"))));
    collect(machineId(account.value(QLatin1String("vid"))));
    // Comma-separated lists: "12, 15," gives 12 and 15, since machineId trims each part and the
    // blank one is dropped.
    for (const char* key : { "vmids", "vids" }) {
        const QStringList parts = text(account, key).split(QLatin1Char(','));
        for (const QString& part : parts) {
            collect(machineId(QJsonValue(part)));
        }
    }
    QJsonArray machines = account.value(QLatin1String("nodes_arr")).toArray();
    if (machines.isEmpty()) {
        machines = account.value(QLatin1String("nodes")).toArray();
    }
    auto entryId = [](const QJsonObject& entry) {
        const QString id = machineId(entry.value(QLatin1String("vmid")));
        return id.isEmpty() ? machineId(entry.value(QLatin1String("vid"))) : id;
    };
    for (const QJsonValue& value : machines) {
        collect(entryId(value.toObject()));
    }

    const QString accountType = text(account, "package_server_type");
    // The account's own address and type can be tied to a machine only if it names a single id;
    // with two, nothing would tell which one they describe.
    const bool singleId = ids.size() == 1;
    QSet<QString> matches;
    // Id, address and type must all fit the same entry; an entry without an address never matches.
    auto consider = [this, &matches](const QString& id, const QString& address, const QString& type) {
        if (!id.isEmpty() && (m_expectedId.isEmpty() || id == m_expectedId) && sameAddress(address, m_address) &&
            type == QLatin1String(k_BareMetal)) {
            matches.insert(id);
        }
    };
    if (singleId) {
        consider(*ids.constBegin(), addressOf(account), accountType);
    }
    for (const QJsonValue& value : machines) {
        const QJsonObject entry = value.toObject();
        QString type = text(entry, "package_server_type");
        // An entry without a type borrows the account's under the same single-id rule.
        if (type.isEmpty() && singleId) {
            type = accountType;
        }
        consider(entryId(entry), addressOf(entry), type);
    }

    // None and several are refused alike, since picking one could cut the power of the wrong PC.
    // An id matched through both the account and its entry counts once.
    if (matches.size() != 1) {
        qWarning() << "Hard shutdown: the account named" << matches.size() << "matching bare-metal machines";
        finish(false, tr("This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC's public address and control-panel account."));
        return;
    }

    // Stored only after every check has passed. The deadline then limits how long the token waits
    // for a confirmation.
    m_token = token;
    m_id = *matches.constBegin();
    m_stage = Ready;
    m_deadline.start(m_confirmDeadlineMs);
    const quint64 generation = m_generation;
    emit stateChanged();
    // A slot may have cancelled the run during stateChanged, and readyToSend must not follow its
    // end.
    if (generation == m_generation) {
        emit readyToSend();
    }
}

// "msg" may be an object or a string holding JSON. Plain text parses to an empty object, which
// raises no objection, so {"status":true,"msg":"Done"} confirms. An inner "status" of false, or an
// "error" key at either level whatever its value, does not.
bool HardShutdownManager::shutdownConfirmed(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonObject root = doc.object();
    const QJsonValue msg = root.value(QLatin1String("msg"));
    const QJsonObject inner = msg.isObject() ? msg.toObject() : QJsonDocument::fromJson(msg.toString().toUtf8()).object();
    return doc.isObject() && root.value(QLatin1String("status")) == QJsonValue(true) &&
           inner.value(QLatin1String("status")) != QJsonValue(false) && !inner.contains(QLatin1String("error")) &&
           !root.contains(QLatin1String("error"));
}

void HardShutdownManager::shutdownAnswered(const QByteArray& body)
{
    const bool confirmed = shutdownConfirmed(body);
    qInfo() << "Hard shutdown answered; confirmed:" << confirmed;
    if (confirmed) {
        finish(true, tr("Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again."));
    }
    else {
        finish(false, tr("The provider did not confirm hard shutdown. Check the control panel for the PC's power state before retrying."));
    }
}

// Outside Sending no command has left yet, so one text fits both the sign-in and the confirmation
// deadline.
void HardShutdownManager::onDeadline()
{
    if (m_stage == Idle) {
        return;
    }
    if (m_stage == Sending) {
        finish(false, tr("No acknowledgement was received. The PC may still shut down. Check the control panel before trying again."));
    }
    else {
        finish(false, tr("Power-control authentication timed out. No hard-shutdown command was sent."));
    }
}

void HardShutdownManager::finish(bool accepted, const QString& message)
{
    // Raised first, so whatever runs during the rest of this method already sees the run as over.
    m_generation++;
    m_deadline.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply.clear();
        // abort emits finished at once; without disconnecting first it would call back into
        // onReplyFinished.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_token.clear();
    m_id.clear();
    forgetRememberedLogin();
    // Idle is set before the signals, so a slot on completed can call begin again. m_uuid is kept,
    // because completed still reports it.
    m_stage = Idle;
    emit stateChanged();
    emit completed(m_uuid, accepted, message);
}

void HardShutdownManager::forgetRememberedLogin()
{
    m_cachedLogin.clear();
    m_cachedUuid.clear();
    m_cachedAddress.clear();
    m_cachedBase = QUrl();
    m_cacheStartedMs = -1;
}

// Keeps a login reply for a later begin, its age counted from this call. The content is not
// examined here; authenticated does that on use. An oversized reply is ignored and leaves an
// earlier one in place.
void HardShutdownManager::rememberLogin(const QString& uuid, const QString& address, const QString& apiBase,
                                        const QByteArray& reply)
{
    if (reply.size() > kMaxReplyBytes) {
        return;
    }
    m_cachedUuid = uuid;
    m_cachedAddress = address;
    m_cachedBase = baseFrom(apiBase);
    m_cachedLogin = reply;
    m_cacheStartedMs = m_clock();
}
