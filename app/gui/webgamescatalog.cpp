/*
 * Fetches the game catalogue, turns it into a list of entries and reports progress through
 * signals. load() starts a request and a timeout; both a normal end and an abort arrive in
 * handleReply, which sorts out the outcome and closes the load through finish(). A generation
 * number, raised by each load and by the destructor, tells a current reply from a dropped one. The
 * static helpers work on single entries and touch no load state.
 */
#include "gui/webgamescatalog.h"

#include "service/corvantisapihelpers.h"
#include "settings/downloadsources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QtDebug>

namespace {

// The picker's texts are fixed English texts.
const char k_NoGames[] = "No games are currently available.";
// Also used for a reply over the size limit.
const char k_ParseFailed[] = "Could not parse the game list from the server.";
const char k_NoConnection[] = "Could not load the game list. Check your internet connection.";
const char k_TimedOut[] = "Loading the game list timed out. Check your internet connection.";

QString webAddress(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    if (!text.startsWith(QLatin1String("https://")) && !text.startsWith(QLatin1String("http://"))) {
        return QString();
    }
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() ? text : QString();
}

}

WebGamesCatalog::WebGamesCatalog(QObject* parent)
    : QObject(parent),
      m_Network(DownloadSources::createNetworkAccessManager(this))
{
    m_Timeout.setSingleShot(true);
    connect(&m_Timeout, &QTimer::timeout, this, [this] {
        if (m_Reply) {
            // Set before abort(), which emits finished at once and so runs handleReply inside this
            // call.
            m_TimedOut = true;
            m_Reply->abort();
        }
    });
}

WebGamesCatalog::~WebGamesCatalog()
{
    // Makes the finished signal of the abort below stale, so handleReply returns early instead of
    // emitting signals from an object being destroyed.
    m_Generation++;
    if (m_Reply) {
        m_Reply->abort();
    }
}

QUrl WebGamesCatalog::manifestUrl() const
{
    return DownloadSources::url(DownloadSources::DS_WEB_GAMES);
}

QUrl WebGamesCatalog::originUrl() const
{
    const QUrl manifest = manifestUrl();
    QUrl origin;
    origin.setScheme(manifest.scheme());
    origin.setHost(manifest.host());
    // port() is -1 when the manifest URL names none, and setPort(-1) leaves the origin without one
    // as well.
    origin.setPort(manifest.port());
    origin.setPath(QStringLiteral("/"));
    return origin;
}

void WebGamesCatalog::load()
{
    const std::uint64_t generation = ++m_Generation;
    if (m_Reply) {
        QNetworkReply* previous = m_Reply;
        // The dropped reply finishes inside abort() with an older generation, so it ends without
        // loadFinished; only the new load reports.
        m_Reply = nullptr;
        previous->abort();
    }
    m_TimedOut = false;
    setError(QString());

    QNetworkReply* reply = m_Network->get(DownloadSources::makeRequest(manifestUrl()));
    DownloadSources::limitReplySize(reply, kMaxManifestBytes);
    m_Reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { handleReply(reply, generation); });
    // Restarts a timer still running for the previous load. A changed timeoutMs takes effect here,
    // at the next load.
    m_Timeout.start(m_TimeoutMs);
    emit loadingChanged();
}

void WebGamesCatalog::handleReply(QNetworkReply* reply, std::uint64_t generation)
{
    reply->deleteLater();
    if (generation != m_Generation) {
        return;
    }
    m_Timeout.stop();
    m_Reply = nullptr;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before the status: a reply aborted after its headers came may already carry 200, and
    // its partial body must not reach the parser.
    if (m_TimedOut) {
        finish(QString::fromLatin1(k_TimedOut));
        return;
    }
    if (DownloadSources::replyTooLarge(reply)) {
        finish(QString::fromLatin1(k_ParseFailed));
        return;
    }
    // No status code means no HTTP answer was received at all.
    if (!status.isValid()) {
        qWarning() << "Web Games: catalogue request failed:" << CorvantisApiHelpers::replyFailureText(reply);
        finish(QString::fromLatin1(k_NoConnection));
        return;
    }
    if (status.toInt() != 200) {
        finish(QStringLiteral("Could not load the game list (server returned %1).").arg(status.toInt()));
        return;
    }

    QVariantList games;
    if (!parseManifest(reply->readAll(), &games)) {
        finish(QString::fromLatin1(k_ParseFailed));
        return;
    }
    // Reached only on success, so after a failed load the previous list stays available beside the
    // error.
    m_Games = games;
    emit gamesChanged();
    finish(games.isEmpty() ? QString::fromLatin1(k_NoGames) : QString());
}

void WebGamesCatalog::finish(const QString& error)
{
    setError(error);
    // handleReply has already cleared m_Reply, so loading() is false here, and listeners to
    // loadFinished find the error and list final.
    emit loadingChanged();
    emit loadFinished();
}

void WebGamesCatalog::setError(const QString& error)
{
    if (error != m_Error) {
        m_Error = error;
        emit errorChanged();
    }
}

bool WebGamesCatalog::parseManifest(const QByteArray& body, QVariantList* games)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // The caller's list is left untouched on this path; every later return has cleared it
        // first.
        return false;
    }
    games->clear();
    const QJsonValue list = document.object().value(QLatin1String("games"));
    if (!list.isArray()) {
        return true;
    }
    for (const QJsonValue& entry : list.toArray()) {
        if (entry.isObject()) {
            QVariantMap game = entry.toObject().toVariantMap();
            // Shown on the cards, in the GPU warning and over the running game.
            const auto name = game.find(QStringLiteral("name"));
            // A name that is no string stays as it came, and an entry without one is still
            // appended.
            if (name != game.end() && name->typeId() == QMetaType::QString) {
                *name = CorvantisApiHelpers::keptText(name->toString());
            }
            games->append(game);
        }
    }
    return true;
}

QString WebGamesCatalog::sanitizedGameUrl(const QVariantMap& entry)
{
    return webAddress(entry.value(QStringLiteral("url")));
}

QString WebGamesCatalog::gameArtUrl(const QVariantMap& entry)
{
    // The catalogue is remote: its art may come from the web, never from local files.
    const QString boxArt = webAddress(entry.value(QStringLiteral("boxart")));
    // The thumbnail also steps in when a box art address is present but refused, such as a "file:"
    // one.
    return !boxArt.isEmpty() ? boxArt : webAddress(entry.value(QStringLiteral("thumbnail")));
}

bool WebGamesCatalog::needsGpuWarning(const QVariantMap& entry)
{
    // The lookarounds demand a whole word: "WebGL2" and "webgpu v1.2" match, "mywebgl" and
    // "WebGLX" do not.
    static const QRegularExpression k_GpuTech(
        QStringLiteral("(?<![[:alnum:]_])web(gl|gpu)(\\s*v?\\d+(\\.\\d+)*)?(?![[:alnum:]_])"),
        QRegularExpression::CaseInsensitiveOption);
    return k_GpuTech.match(entry.value(QStringLiteral("tech")).toString()).hasMatch();
}
