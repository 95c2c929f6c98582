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

// The core's readers of one session URL, which must agree with each other.
void readSessionUrl(const QByteArray& url)
{
    const char* text = url.constData();
    const unsigned int port = sessionUrlPort(text);
    require(port <= 65535, "a port over 65535");

    char host[48];
    memset(host, 'x', sizeof(host));
    const bool haveHost = sessionUrlHost(text, host, sizeof(host));
    const char* start = strstr(text, "//");
    if (!haveHost) {
        // The caller falls back to the host's address: the buffer must be as it was.
        for (char c : host) {
            require(c == 'x', "a refused host that was still written");
        }
        return;
    }
    require(start != nullptr, "a host from a URL without one");
    const size_t length = strnlen(host, sizeof(host));
    require(length < sizeof(host), "a host without its end");
    require(strncmp(start + 2, host, length) == 0, "a host that is not the URL's");
    // Where the port reader finds the port, the host ends right before it.
    const char* scheme = strstr(text, "://");
    if (port != 0 && scheme != nullptr && scheme + 1 == start) {
        require(start[2 + length] == ':', "the two readers end the host at different places");
        require(strtoul(start + 3 + length, nullptr, 10) == port, "the two readers find different ports");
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
        readSessionUrl(body);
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
        readSessionUrl(latin1);
    }
    return 0;
}
