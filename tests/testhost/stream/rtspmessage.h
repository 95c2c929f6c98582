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

// The SDP attributes of an ANNOUNCE body, name -> value, first occurrence wins.
std::map<std::string, std::string> parseSdpAttributes(const std::string& body);

} // namespace tstream
