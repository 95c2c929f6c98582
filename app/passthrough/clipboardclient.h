#pragma once

// The clipboard channel of one stream: sends local text to the host's clipboard endpoint, which
// puts it on the host's clipboard and answers with the key gesture that pastes it there. One
// text is in flight at a time; each transfer is one blocking HTTPS request on its own thread.
// Every call comes from the session's thread.

#include "clipboard_wire.h"

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

class RequestCancellation;

class ClipboardClient
{
public:
    struct Result
    {
        bool ready = false; // the host is ready for the paste gesture
        kvt_clipboard::gesture gesture = kvt_clipboard::gesture::control_v;
        QString message;    // user-facing failure text when not ready
    };

    // Throws std::runtime_error when the stream key or the session id is not 16 bytes, so that
    // no client exists without valid keys. The endpoint is the host's HTTPS base URL.
    ClipboardClient(QUrl endpoint, QSslCertificate certificate, QSslConfiguration identity,
                    const QByteArray& streamKey, const QByteArray& sessionId,
                    std::shared_ptr<RequestCancellation> cancellation);
    // Cancels and waits for an outstanding transfer (it aborts within 25 ms).
    ~ClipboardClient();

    ClipboardClient(const ClipboardClient&) = delete;
    ClipboardClient& operator=(const ClipboardClient&) = delete;

    // Starts one transfer; false while one is outstanding or after cancel.
    bool send(const QByteArray& text);
    // The finished transfer's result, once; never blocks.
    std::optional<Result> poll();
    // A transfer was started and its result not yet taken.
    bool pending() const;
    // One-way: the client sends nothing afterwards.
    void cancel();

    // One complete exchange on the calling thread; never throws.
    static Result transfer(QUrl endpoint, QSslCertificate certificate, QSslConfiguration identity,
                           kvt_clipboard::keys keys, QByteArray text, std::uint64_t sequence,
                           std::shared_ptr<RequestCancellation> cancellation);

    // The result a sealed acknowledgement of the request with this sequence asks for.
    static Result acknowledge(const kvt_clipboard::keys& keys, const QByteArray& answer, std::uint64_t sequence);

    QUrl endpoint() const { return m_Endpoint; }

private:
    QUrl m_Endpoint;
    QSslCertificate m_Certificate;
    QSslConfiguration m_Identity;
    kvt_clipboard::keys m_Keys;
    std::shared_ptr<RequestCancellation> m_Cancel;
    std::future<Result> m_Transfer;
    std::uint64_t m_Sequence = 0;
};
