// A launch or resume reply from a hostile host, read as the session reads it: the camera and
// clipboard fields, and the session URL the protocol core takes its RTSP port, Host header and
// request target from.
//
// Input: a mode byte, then the body. Mode bit 0: the body is the session URL itself (as the
// core gets it). Mode 2: the body is a URL's parts, one a line: scheme, host, port and path
// (a path starts with '/'; an empty port line writes no port). Else the whole reply's XML.
#include "launch_fields.h"
#include "passthrough/clipboard_wire.h"

extern "C" {
#include "SkarvaInternal.h"
}

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// Whatever the text: the RTSP port is taken as 16 bits, and the Host header is copied from
// where the host lies in the URL.
void checkSessionUrl(const QByteArray& text)
{
    SESSION_URL url;
    const bool haveHost = readSessionUrl(text.constData(), &url);
    require(url.port <= 65535, "a port over 65535");
    if (haveHost) {
        const char* end = text.constData() + strlen(text.constData());
        require(url.host >= text.constData() && url.host <= end && url.hostLength <= size_t(end - url.host),
                "a host outside the URL");
    }
}

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// RFC 3986's scheme.
bool isScheme(const QByteArray& text)
{
    if (text.isEmpty() || !isAlpha(text[0])) {
        return false;
    }
    for (char c : text) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

// RFC 3986's host: a bracketed IPv6 literal (its digits, colons and dots) or a registered name.
bool isHost(const QByteArray& text)
{
    if (text.startsWith('[')) {
        if (text.size() < 3 || !text.endsWith(']')) {
            return false;
        }
        for (char c : text.mid(1, text.size() - 2)) {
            if (!isHex(c) && c != ':' && c != '.') {
                return false;
            }
        }
        return true;
    }
    for (qsizetype i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) {
                return false;
            }
            i += 2;
        }
        else if (!isAlpha(c) && !isDigit(c) && !strchr("-._~!$&'()*+,;=", c)) {
            return false;
        }
    }
    return true;
}

// The port a URL names: its digits from 1 to 65535, else none (0).
unsigned int namedPort(const QByteArray& text)
{
    unsigned long port = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            return 0;
        }
        port = std::min(port * 10 + unsigned(c - '0'), 65536ul);
    }
    return port <= 65535 ? unsigned(port) : 0;
}

// A URL written from its parts, as a host writes one: the RTSP handshake sends the Host header
// and connects to the port that it was written with.
void checkUrlFromParts(const QByteArray& body)
{
    const QList<QByteArray> lines = body.split('\n');
    const QByteArray scheme = lines.value(0);
    const QByteArray host = lines.value(1);
    const QByteArray port = lines.value(2);
    const QByteArray path = lines.size() > 3 ? body.mid(qsizetype(scheme.size() + host.size() + port.size() + 3)) : QByteArray();
    // A port line may hold any text but what would end the port or move the host (userinfo).
    if (body.contains('\0') || lines.size() < 2 || !isScheme(scheme) || !isHost(host) || port.contains('/') ||
        port.contains('?') || port.contains('#') || port.contains('@') || (!path.isEmpty() && path[0] != '/')) {
        return;
    }
    const QByteArray text = scheme + "://" + host + (port.isEmpty() ? QByteArray() : ":" + port) + path;
    SESSION_URL url;
    require(readSessionUrl(text.constData(), &url), "no host in a URL with one");
    require(QByteArray(url.host, qsizetype(url.hostLength)) == host, "a Host header that is not the URL's host");
    require(url.port == namedPort(port), "an RTSP port that is not the URL's");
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
    if (mode == 2) {
        checkUrlFromParts(body);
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
