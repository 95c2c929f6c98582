/*
 * Seals one clipboard text, posts it to a fixed path on the host and turns the sealed answer into
 * a Result. send runs the static transfer on its own thread with copies of the members, and poll
 * hands over the outcome; the future m_Transfer is what marks a transfer as outstanding. The
 * cancellation object is shared with the worker, which looks at it regularly while it waits. A
 * sequence number, raised for each send, ties an answer to its request.
 */
#include "clipboardclient.h"

#include "backend/requestcancellation.h"
#include "backend/securewipe.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

#include <openssl/crypto.h>

#include <chrono>
#include <exception>

namespace {

// Covers the whole exchange, from connecting to the last byte of the answer.
constexpr int k_DeadlineMs = 8000;
constexpr int k_CancelPollMs = 25;
// A valid answer takes 48 + 10 = 58 bytes, so this limit leaves ample room while bounding what is
// read from the host.
constexpr qint64 k_ReplyLimit = 256;
// Eight bytes of sequence number, one of status and one of gesture.
constexpr std::size_t k_ReplyPlaintext = 10;

ClipboardClient::Result failure(const QString& message)
{
    ClipboardClient::Result result;
    result.message = message;
    return result;
}

QString incompleteText()
{
    return QObject::tr("Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.");
}

QString rejectedText()
{
    return QObject::tr("The Host rejected this clipboard transfer. No paste was sent.");
}

// The result a verified acknowledgement asks for.
ClipboardClient::Result acknowledgement(unsigned char status, unsigned char gesture)
{
    switch (static_cast<kvt_clipboard::status>(status)) {
    case kvt_clipboard::status::ready:
        // The byte is checked before the cast, so a ready result always carries a named gesture. A
        // 0 or a 4 is reported as a rejection.
        if (gesture >= 1 && gesture <= 3) {
            ClipboardClient::Result result;
            result.ready = true;
            result.gesture = static_cast<kvt_clipboard::gesture>(gesture);
            return result;
        }
        return failure(rejectedText());
    case kvt_clipboard::status::unavailable:
        return failure(QObject::tr("The Host desktop clipboard is unavailable. Check the desktop session and try again."));
    case kvt_clipboard::status::unsupported:
        return failure(QObject::tr("Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings."));
    // Takes busy, stale, invalid and any value the enum does not name.
    default:
        return failure(rejectedText());
    }
}

} // namespace

ClipboardClient::Result ClipboardClient::acknowledge(const kvt_clipboard::keys& keys, const QByteArray& answer,
                                                     std::uint64_t sequence)
{
    kvt_clipboard::bytes ack;
    // The order matters: open proves that the answer was sealed with the response key, the size
    // test makes the reads of ack[8] and ack[9] valid, and the sequence test refuses an older
    // answer. An acknowledgement of request 4 does not pass for request 5.
    if (!kvt_clipboard::open(keys, true, kvt_clipboard::view(answer), ack)
        || ack.size() != k_ReplyPlaintext || kvt_clipboard::sequence(ack) != sequence) {
        return failure(QObject::tr("The Host's clipboard acknowledgement was invalid. No paste was sent."));
    }
    return acknowledgement(ack[8], ack[9]);
}

ClipboardClient::ClipboardClient(QUrl endpoint, QSslCertificate certificate,
                                 QSslConfiguration identity, const QByteArray& streamKey,
                                 const QByteArray& sessionId,
                                 std::shared_ptr<RequestCancellation> cancellation)
    : m_Endpoint(std::move(endpoint)),
      m_Certificate(std::move(certificate)),
      m_Identity(std::move(identity)),
      m_Keys(kvt_clipboard::session_keys(kvt_clipboard::view(streamKey),
                                         kvt_clipboard::view(sessionId))),
      m_Cancel(std::move(cancellation))
{
    // Path, query and fragment of the given URL are replaced; scheme, host and port stay as passed
    // in.
    m_Endpoint.setPath(QStringLiteral("/api/clipboard/v1"));
    m_Endpoint.setQuery(QString());
    m_Endpoint.setFragment(QString());
}

ClipboardClient::~ClipboardClient()
{
    // Cancelling comes first, as the wait could otherwise last until the transfer's deadline. The
    // cancellation is shared, so other holders of the object see it too.
    cancel();
    if (m_Transfer.valid()) {
        m_Transfer.wait();
    }
}

bool ClipboardClient::send(const QByteArray& text)
{
    // A finished transfer still counts as pending until poll has taken its result, so a new send
    // cannot overwrite an unread one.
    if (pending() || m_Cancel->isCancelled()) {
        return false;
    }
    // The first request has number 1. A number is used up even if the thread cannot be started.
    m_Sequence++;
    try {
        // The arguments are copied into the new thread, so the worker does not refer to this
        // object.
        m_Transfer = std::async(std::launch::async, &ClipboardClient::transfer, m_Endpoint,
                                m_Certificate, m_Identity, m_Keys, text, m_Sequence, m_Cancel);
    }
    catch (const std::exception&) {
        // No thread to run it (std::system_error): the paste fails as any other transfer would.
        std::promise<Result> failed;
        // A future that is already ready lets poll report this failure by the usual path, which is
        // why send still returns true.
        failed.set_value(failure(QObject::tr("Clipboard transfer could not start. No paste was sent; try again.")));
        m_Transfer = failed.get_future();
    }
    return true;
}

std::optional<ClipboardClient::Result> ClipboardClient::poll()
{
    // An empty future must not be waited on, hence the validity test first. The zero timeout only
    // asks for the state.
    if (!m_Transfer.valid()
        || m_Transfer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return std::nullopt;
    }
    // get leaves the future empty, which makes pending false and allows the next send.
    return m_Transfer.get();
}

bool ClipboardClient::pending() const
{
    return m_Transfer.valid();
}

void ClipboardClient::cancel()
{
    m_Cancel->cancel();
}

ClipboardClient::Result ClipboardClient::transfer(QUrl endpoint, QSslCertificate certificate,
                                                  QSslConfiguration identity,
                                                  kvt_clipboard::keys keys, QByteArray text,
                                                  std::uint64_t sequence,
                                                  std::shared_ptr<RequestCancellation> cancellation)
{
    try {
        if (cancellation->isCancelled()) {
            secureWipe(text);
            return failure(QObject::tr("Clipboard transfer cancelled."));
        }
        // Without a certificate there would be nothing to compare the host's with in the handlers
        // below.
        if (endpoint.scheme() != QLatin1String("https") || certificate.isNull()) {
            secureWipe(text);
            return failure(QObject::tr("Clipboard transfer requires a paired, secure Host connection."));
        }
        if (!kvt_clipboard::valid_text(kvt_clipboard::view(text))) {
            secureWipe(text);
            return failure(QObject::tr("Clipboard text is invalid or exceeds 1 MiB."));
        }

        kvt_clipboard::bytes plaintext;
        // The exact size is reserved up front so that the inserts do not reallocate and leave an
        // unwiped copy of the text in freed memory.
        plaintext.reserve(8 + std::size_t(text.size()));
        kvt_clipboard::sequence(plaintext, sequence);
        plaintext.insert(plaintext.end(), text.constData(), text.constData() + text.size());
        QByteArray envelope;
        try {
            envelope = kvt_clipboard::seal(keys, false, plaintext);
        }
        catch (...) {
            OPENSSL_cleanse(plaintext.data(), plaintext.size());
            secureWipe(text);
            // The outer handler turns this into a failure result; the rethrow only serves to wipe
            // both buffers first.
            throw;
        }
        OPENSSL_cleanse(plaintext.data(), plaintext.size());
        secureWipe(text);

        // The manager is created here because Qt network objects belong to the thread that made
        // them, and this thread's event loop below serves them.
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(endpoint);
        request.setSslConfiguration(identity);
        request.setRawHeader("Content-Type", "application/octet-stream");
        request.setRawHeader("Cache-Control", "no-store");
        // A redirect is not followed: it comes back with a status other than 200 and ends as an
        // incomplete transfer.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

        bool pinned = false;
        QByteArray answer;
        QNetworkReply* reply = manager.post(request, envelope);
        // TLS errors are ignored only when the host presents exactly the paired certificate, which
        // lets a self-signed one work.
        QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                         [reply, certificate](const QList<QSslError>& errors) {
                             if (reply->sslConfiguration().peerCertificate() == certificate) {
                                 reply->ignoreSslErrors(errors);
                             }
                         });
        // Runs after the handshake and before any request data goes out, so the abort keeps the
        // envelope from a host with another certificate. It also covers a certificate that raised
        // no TLS errors.
        QObject::connect(reply, &QNetworkReply::encrypted, reply, [reply, certificate, &pinned] {
            pinned = reply->sslConfiguration().peerCertificate() == certificate;
            if (!pinned) {
                reply->abort();
            }
        });
        // One byte above the limit, so that an oversized answer can be noticed: 257 bytes buffered
        // exceed 256 and lead to the abort.
        reply->setReadBufferSize(k_ReplyLimit + 1);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &answer] {
            answer += reply->readAll();
            if (answer.size() > k_ReplyLimit) {
                reply->abort();
            }
        });

        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait early
        // Aborting makes the reply emit finished, which ends the event loop; the cancel timer
        // relies on the same path.
        QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        QTimer cancelPoll;
        QObject::connect(&cancelPoll, &QTimer::timeout, reply, [reply, cancellation] {
            if (cancellation->isCancelled()) {
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(k_DeadlineMs);
        cancelPoll.start(k_CancelPollMs);
        // If the reply had already finished, its signal would be gone and the loop would never be
        // told to quit.
        if (!reply->isFinished()) {
            loop.exec();
        }
        deadline.stop();
        cancelPoll.stop();

        // Picks up bytes that no readyRead delivered. An aborted reply is closed and is not read.
        if (answer.size() <= k_ReplyLimit && reply->isOpen()) {
            answer += reply->readAll();
        }
        const QNetworkReply::NetworkError error = reply->error();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        delete reply;

        // Tested before the error, because an abort through cancellation also sets one and would
        // be reported as an incomplete transfer.
        if (cancellation->isCancelled()) {
            return failure(QObject::tr("Clipboard transfer cancelled."));
        }
        // pinned stays false if the handshake was never completed, and a missing status reads as
        // 0, so a failed connection ends here too.
        if (!pinned || error != QNetworkReply::NoError || status != 200
            || answer.size() > k_ReplyLimit) {
            return failure(incompleteText());
        }

        return acknowledge(keys, answer, sequence);
    }
    catch (...) {
        // An exception leaving this function would be stored in the future and thrown again from
        // poll.
        return failure(QObject::tr("Clipboard transfer failed. No paste was sent."));
    }
}
