#pragma once

// RTSP requests as the host reads them and replies as it writes them.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tstream {

struct RtspRequest
{
    std::string method, target, protocol;
    std::vector<std::pair<std::string, std::string>> headers;   // in arrival order
    std::string body;

    // Exact, case-sensitive name match, like the client's own lookup.
    const std::string* header(const std::string& name) const;
    int cseq() const;
    int contentLength() const;
};

// 1: a complete request in `request`, `consumed` bytes used; 0: more bytes needed (the headers
// or the announced body are incomplete); -1: malformed.
int parseRtspRequest(const std::string& data, RtspRequest* request, size_t* consumed);

struct RtspReply
{
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string headText() const;   // status line, headers and the blank line
    std::string serialize() const { return headText() + body; }
};

// A scripted change to one reply, for replies a real host may send but this one would not:
// headers dropped or set, body lines (lines containing a text) dropped and lines added.
struct RtspReplyEdit
{
    std::vector<std::string> dropHeaders;
    std::vector<std::pair<std::string, std::string>> setHeaders;
    std::vector<std::string> dropBodyLines;
    std::vector<std::string> addBodyLines;

    // Applies the edit; a changed body gets its Content-length again, an empty one none.
    void apply(RtspReply* reply) const;
};

// The SDP attributes of an ANNOUNCE body, name -> value, first occurrence wins.
std::map<std::string, std::string> parseSdpAttributes(const std::string& body);

} // namespace tstream
