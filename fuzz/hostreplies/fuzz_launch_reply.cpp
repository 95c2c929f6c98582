// A launch or resume reply from a hostile host, read as the session reads it: the camera and
// clipboard fields, and the session URL the protocol core takes its RTSP port, Host header and
// request target from.
//
// Input: a mode byte, then the body. Mode bit 0: the body is the session URL itself (as the
// core gets it), else the whole reply's XML.
#include "launch_fields.h"
#include "passthrough/clipboard_wire.h"

extern "C" {
#include "SkarvaInternal.h"
}

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace {

// The core's reader of one session URL, whose host and port the RTSP handshake takes: the
// host is the text right after the scheme's "://", ends where its port or path begins, and a
// port is only the digits right after it.
void checkSessionUrl(const QByteArray& text)
{
    SESSION_URL url;
    const bool haveHost = readSessionUrl(text.constData(), &url);
    require(url.port <= 65535, "a port over 65535");
    const char* scheme = strstr(text.constData(), "://");
    if (!haveHost) {
        require(url.port == 0, "a port without a host");
        return;
    }
    require(scheme != nullptr && url.host == scheme + 3, "a host that is not the URL's");
    require(url.hostLength <= strlen(url.host), "a host past the URL's end");
    const QByteArray host(url.host, qsizetype(url.hostLength));
    const char next = url.host[url.hostLength];
    if (host.startsWith('[')) {
        require(host.endsWith(']') && host.count(']') == 1, "a bracketed host that does not end at its bracket");
    }
    else {
        require(!host.contains(':') && !host.contains('/'), "a host that runs into its port or path");
        require(next == '\0' || next == ':' || next == '/', "a host that ends early");
    }
    if (url.port != 0) {
        require(next == ':', "a port that does not follow the host");
        char* end = nullptr;
        require(strtoul(url.host + url.hostLength + 1, &end, 10) == url.port && (*end == '\0' || *end == '/'),
                "a port that is not the digits after the host");
    }
}

void checkSession(const QString& session, const QString& protocol, bool invalidForEmpty)
{
    if (protocol != QLatin1String("1")) {
        require(session.isEmpty(), "a session without the protocol");
        return;
    }
    require(!invalidForEmpty || !session.isEmpty(), "an offered clipboard without a session");
    // The session's consumers take an id of 16 bytes or nothing.
    const QByteArray ascii = session.toLatin1();
    const kvt_clipboard::bytes id = kvt_clipboard::parse_id(kvt_clipboard::view(ascii));
    require(id.empty() || id.size() == 16, "a session id that is neither 16 bytes nor none");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication("fuzz_launch_reply");
    uint8_t mode = 0;
    QByteArray body;
    if (!takeModeByte(data, size, mode, body)) {
        return 0;
    }
    if (mode & 1) {
        checkSessionUrl(body);
        return 0;
    }

    const NvXmlReply reply(QString::fromUtf8(body));
    const LaunchFields fields = readLaunchFields(reply);
    checkSession(fields.clipboard, reply.text(QStringLiteral("ClipboardProtocol")), true);
    checkSession(fields.camera, reply.text(QStringLiteral("CameraProtocol")), false);

    // A caller that takes none of the optional fields still gets the URL.
    QString urlOnly;
    NvHTTP::readLaunchReply(reply, urlOnly, nullptr, nullptr, nullptr, nullptr);
    require(urlOnly == fields.url, "the session URL depends on the fields taken");

    // As the session hands it over.
    const QByteArray latin1 = fields.url.toLatin1();
    if (!latin1.isEmpty()) {
        checkSessionUrl(latin1);
    }
    return 0;
}
