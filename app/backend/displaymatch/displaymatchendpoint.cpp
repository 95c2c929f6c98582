// The display-matching endpoint client of DisplayMatchController: the capabilities (GET) and
// apply (POST) requests to "/api/display-matching" on the host's HTTPS control port, pinned to
// the host certificate of the target, and the checks every reply must pass.

#include "displaymatchcontroller.h"

#include "backend/identitymanager.h"
#include "service/corvantisapihelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

// Counts from the moment of sending, not from the last byte: one single-shot timer per reply
// aborts a request still unfinished after 15 seconds.
constexpr int k_ReplyTimeoutMs = 15000;
// Bounds the unread body, 1 MiB. The body is not read before the reply has finished, so
// bytesAvailable() counts what has arrived so far.
constexpr qint64 k_MaxReplyBytes = 1024 * 1024;
// Sent in the apply body and required in the replies to both request kinds.
constexpr int k_Protocol = 1;
// The single rate this client deals in: modes at another rate are dropped from the list, and an
// apply asks for 60 and must be confirmed with 60.
constexpr int k_Refresh = 60;
constexpr qsizetype k_MaxDeviceIdLength = 512;
// A length test for "revision" and "capabilities"; whether the characters are hexadecimal is not
// examined.
constexpr qsizetype k_DigestLength = 64;
// Counts raw entries before filtering. 4096 pass; one more refuses the whole reply instead of
// cutting the list.
constexpr qsizetype k_MaxModes = 4096;
// A host's refusal text is shown in the dialog: longer ones are cut.
constexpr qsizetype k_MaxHostMessage = 1024;

// Strict on type: the string "60" or a missing member fails. Exact comparison is sound here
// because the expected values are small whole numbers, which a double holds exactly; 59.94 is not
// 60.
bool isNumber(const QJsonValue& value, double expected)
{
    return value.isDouble() && value.toDouble() == expected;
}

// A whole number of pixels within [low, high]; 0 otherwise.
int pixels(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble()) {
        return 0;
    }
    const double number = value.toDouble();
    // 1920.5 truncates to 1920, differs and is rejected. The range is tested before the cast, so
    // the conversion to int cannot overflow.
    if (number != std::trunc(number) || number < low || number > high) {
        return 0;
    }
    return int(number);
}

} // namespace

// Parsed again from the target's PEM text on each call; the first certificate in it counts. Empty
// or unreadable text gives a null certificate, which the callers must treat as a refusal.
QSslCertificate DisplayMatchController::pin() const
{
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromData(m_target.value(QStringLiteral("certificate")).toString().toUtf8(), QSsl::Pem);
    return certificates.isEmpty() ? QSslCertificate() : certificates.first();
}

void DisplayMatchController::checkPeer(QNetworkReply* reply)
{
    const QSslCertificate pinned = pin();
    // The null test comes first because a missing pin and a missing peer certificate would
    // otherwise compare as equal. Aborting finishes the reply with an error, which finishRequest()
    // turns into the manual state.
    if (pinned.isNull() || reply->sslConfiguration().peerCertificate() != pinned) {
        reply->abort();
    }
}

// Decides whether a failed certificate check may be overlooked. Without the call to
// ignoreSslErrors() at the end, Qt drops the connection, so that call must stay behind the
// comparison with the pin.
void DisplayMatchController::checkTlsErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    const QSslCertificate pinned = pin();
    QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    if (peer.isNull() && !errors.isEmpty()) {
        // Qt may report the errors before the reply's configuration carries the peer.
        peer = errors.first().certificate();
    }
    if (pinned.isNull() || peer != pinned) {
        reply->abort();
        return;
    }
    // The host's certificate is self-signed: trust it only because it is exactly the pinned one.
    reply->ignoreSslErrors(errors);
}

// Starts one request, replacing a running one. With apply set, the device ID and revision come
// from the last accepted capabilities reply and the size from the chosen mode, so a successful
// capabilities request has to come first.
void DisplayMatchController::request(bool apply)
{
    const QSslCertificate pinned = pin();
    const QString address = m_target.value(QStringLiteral("address")).toString();
    const int port = m_target.value(QStringLiteral("port")).toInt();
    // The port is signed on purpose: a target whose port was derived from address port 3 carries 3
    // - 5 = -2 and is turned away here.
    if (pinned.isNull() || address.isEmpty() || port < 1 || port > 65535) {
        state(QStringLiteral("manual"),
              tr("A paired, certificate-verified Host connection is required. Pair with this PC before using "
                 "Automatic Matching."));
        return;
    }

    abortRequest();
    // Must be copied after abortRequest(), which raises the counter. A copy taken earlier would
    // make finishRequest() discard this request's own reply as outdated.
    const quint64 generation = m_generation;

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // DecodedMode takes the address as plain text, so a percent sign in it is not read as an
    // escape.
    url.setHost(address, QUrl::DecodedMode);
    url.setPort(port);
    url.setPath(QStringLiteral("/api/display-matching"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("uniqueid"), IdentityManager::get()->getUniqueId());
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setSslConfiguration(IdentityManager::get()->getSslConfig());
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Redirects are not followed: a 3xx reply comes back as it is and fails the test for status
    // 200, so the request stays with the addressed host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Keeps the exchange on HTTP/1.1, where the "Connection: close" header set above has a
    // meaning.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Every request proves the pin on a connection of its own.
    m_network.clearConnectionCache();

    QNetworkReply* reply = nullptr;
    if (apply) {
        // The device ID and revision are handed back as the host sent them, which ties the change
        // to the very mode list the choice was made from.
        const QJsonObject body {
            { QStringLiteral("protocol"), k_Protocol },
            { QStringLiteral("host_uuid"), m_target.value(QStringLiteral("uuid")).toString() },
            { QStringLiteral("device_id"), m_capabilities.value(QStringLiteral("device_id")).toString() },
            { QStringLiteral("revision"), m_capabilities.value(QStringLiteral("revision")).toString() },
            { QStringLiteral("width"), m_chosenWidth },
            { QStringLiteral("height"), m_chosenHeight },
            { QStringLiteral("refresh"), k_Refresh },
        };
        state(QStringLiteral("applying"), tr("Applying and verifying the Host display mode…"));
        reply = m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    else {
        state(QStringLiteral("checking"), tr("Checking supported modes on the selected Host display…"));
        reply = m_network.get(request);
    }
    // Lets a later abortRequest() find the running reply.
    m_reply = reply;

    // The reply is also the timer's context object: once it is deleted the callback is dropped, so
    // the captured pointer cannot dangle.
    QTimer::singleShot(k_ReplyTimeoutMs, reply, [reply]() {
        if (!reply->isFinished()) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply]() {
        if (reply->bytesAvailable() > k_MaxReplyBytes) {
            reply->abort();
        }
    });
    // The generation, request kind and pin are captured by value, so the reply is judged by what
    // held when it was sent, even if the target has changed since.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation, apply, pinned]() { finishRequest(reply, generation, apply, pinned); });
}

void DisplayMatchController::abortRequest()
{
    // Raised even when no reply is running, so a completion that carries an older number is
    // ignored.
    m_generation++;
    if (m_reply) {
        QNetworkReply* reply = m_reply.data();
        m_reply = nullptr;
        // Disconnecting has to come before abort(), which emits finished() and would otherwise run
        // finishRequest() from inside this call.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void DisplayMatchController::finishRequest(QNetworkReply* reply, quint64 generation, bool apply,
                                           const QSslCertificate& pinned)
{
    // Deletion waits for the event loop, so the reply stays readable for the rest of this method,
    // and the early returns are covered too.
    reply->deleteLater();
    // For an outdated reply m_reply may already point to a newer request, so this return has to
    // come before it is cleared.
    if (generation != m_generation) {
        return;
    }
    m_reply = nullptr;

    // The peer certificate is compared once more, now with the pin captured at sending, so a body
    // is parsed only when it came over a connection with that certificate.
    const bool usable = reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
                        reply->bytesAvailable() <= k_MaxReplyBytes &&
                        reply->sslConfiguration().peerCertificate() == pinned;
    if (!usable) {
        // A failed apply is worded differently because a lost or bad reply does not tell whether
        // the host had already changed its display.
        state(QStringLiteral("manual"),
              apply ? tr("The display change was not confirmed. It may already have been applied. Check the Host "
                         "display settings before retrying, or continue with manual Client settings.")
                    : tr("This Host did not provide a verified display-mode list. Update to a Host with Display "
                         "Matching support, or use manual setup: choose the streaming display in the Host's "
                         "Display Settings, then set the same resolution and 60 FPS in Client Settings."));
        return;
    }
    // Tested before the body is read, so when this fails neither a mode list nor a confirmation is
    // taken from the reply.
    if (!sameScreen()) {
        screenChanged();
        return;
    }
    handleCapabilities(reply->readAll(), apply);
}

// Works on its arguments alone and changes no controller member; handleCapabilities() stores the
// result. The checks run from the envelope inwards: protocol, host UUID, status, availability,
// display identity, then the part that belongs to the request kind.
DisplayMatchController::Reading DisplayMatchController::readReply(const QByteArray& body, const QString& hostUuid,
                                                                  bool apply)
{
    Reading reading;
    auto refuse = [&reading](const QString& message) {
        reading.refused = true;
        reading.message = message;
        return reading;
    };
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject reply = document.object();
    if (!document.isObject() || !isNumber(reply.value(QStringLiteral("protocol")), k_Protocol)) {
        return refuse(apply ? tr("The display change was not confirmed. It may already have been applied. Check the Host "
                                 "display settings before retrying, or continue with manual Client settings.")
                            : tr("This Host did not provide a compatible display-mode list. Update the Host to a release "
                                 "with Display Matching support, or use manual setup: choose the streaming display in the "
                                 "Host's Display Settings, then set the same resolution and 60 FPS in Client Settings."));
    }
    const QJsonValue replyUuid = reply.value(QStringLiteral("host_uuid"));
    // Comes before the host's message is used, so the text of a reply with another UUID is not
    // shown. The comparison is exact, including case.
    if (!replyUuid.isString() || replyUuid.toString() != hostUuid) {
        return refuse(tr("The display response did not match the selected Host. No stream will start automatically."));
    }
    // Host texts are shown only for a refusal, as the host wrote them (up to a bound), without
    // control characters.
    const QJsonValue hostMessage = reply.value(QStringLiteral("message"));
    // Trimmed twice because cutting and filtering can leave blanks at the ends. A text that ends
    // up empty is replaced by the client's own sentence below.
    const QString hostText = CorvantisApiHelpers::keptText(hostMessage.toString().trimmed().left(k_MaxHostMessage),
                                                           int(k_MaxHostMessage))
                                 .trimmed();
    // Comparing with a JSON true is strict: 1, "true" or a missing member counts as a refusal.
    if (reply.value(QStringLiteral("status")) != QJsonValue(true)) {
        return refuse(!hostText.isEmpty() ? hostText
                                             : tr("The Host could not match this display. Use manual setup or try again "
                                                  "when it is idle."));
    }
    if (reply.value(QStringLiteral("available")) != QJsonValue(true)) {
        return refuse(!hostText.isEmpty() ? hostText
                                             : tr("Automatic display control is unavailable. Configure the Host display "
                                                  "and Client resolution manually."));
    }
    reading.deviceId = reply.value(QStringLiteral("device_id")).toString();
    const QString revision = reply.value(QStringLiteral("revision")).toString();
    reading.capabilities = reply.value(QStringLiteral("capabilities")).toString();
    // Missing members and wrong types read as empty strings, so they fail these length tests as
    // well.
    if (reading.deviceId.isEmpty() || reading.deviceId.size() > k_MaxDeviceIdLength ||
        revision.size() != k_DigestLength || reading.capabilities.size() != k_DigestLength) {
        return refuse(tr("The Host returned incomplete display identity information. Use manual setup."));
    }

    // An apply reply carries no mode list to store. Its "matched" and "current" are only collected
    // here; handleCapabilities() judges them against the request.
    if (apply) {
        reading.matched = reply.value(QStringLiteral("matched")) == QJsonValue(true);
        reading.current = reply.value(QStringLiteral("current")).toObject();
        return reading;
    }

    // A missing "modes" or one that is not an array reads as an empty array and is accepted as a
    // list without modes.
    const QJsonArray modes = reply.value(QStringLiteral("modes")).toArray();
    if (modes.size() > k_MaxModes) {
        return refuse(tr("The Host returned an invalid mode list."));
    }
    for (const QJsonValue& entry : modes) {
        const QJsonObject mode = entry.toObject();
        const int width = pixels(mode.value(QStringLiteral("width")), 320, 16384);
        const int height = pixels(mode.value(QStringLiteral("height")), 200, 16384);
        // A bad entry is skipped without refusing the list: 3840 × 2160 at 60 stays, the same size
        // at 59.94 or a width of 300 goes.
        if (width == 0 || height == 0 || !isNumber(mode.value(QStringLiteral("refresh")), k_Refresh)) {
            continue;
        }
        reading.modes.append(QVariantMap {
            { QStringLiteral("width"), width },
            { QStringLiteral("height"), height },
            { QStringLiteral("label"), tr("%1 × %2 at 60 Hz").arg(width).arg(height) },
        });
    }
    // The whole reply is kept, since a later apply request takes "device_id" and "revision" from
    // it.
    reading.reply = reply.toVariantMap();
    return reading;
}

void DisplayMatchController::handleCapabilities(const QByteArray& body, bool apply)
{
    const Reading reading = readReply(body, m_target.value(QStringLiteral("uuid")).toString(), apply);
    if (reading.refused) {
        state(QStringLiteral("manual"), reading.message);
        return;
    }
    if (apply) {
        // The host's "matched" flag alone is not enough: the reply must also name the device that
        // was asked for and report the chosen size at 60 Hz as current. A missing "current" reads
        // as an empty object and fails.
        const bool confirmed = reading.matched &&
                               reading.deviceId == m_capabilities.value(QStringLiteral("device_id")).toString() &&
                               isNumber(reading.current.value(QStringLiteral("width")), m_chosenWidth) &&
                               isNumber(reading.current.value(QStringLiteral("height")), m_chosenHeight) &&
                               isNumber(reading.current.value(QStringLiteral("refresh")), k_Refresh);
        if (!confirmed) {
            state(QStringLiteral("manual"),
                  tr("The Host did not confirm the requested resolution and refresh rate. Check its Display "
                     "Settings manually."));
            return;
        }
        applyConfirmed(reading.deviceId, reading.capabilities);
        return;
    }
    // Both are replaced from the same reply before capabilitiesAccepted() runs, so the offered
    // modes and the revision sent with an apply belong together.
    m_modes = reading.modes;
    m_capabilities = reading.reply;
    capabilitiesAccepted();
}
