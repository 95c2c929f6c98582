/*
 * Parses RTSP requests from a growing byte buffer, and formats and edits replies. parseRtspRequest
 * works on everything received so far and keeps no state, so a caller appends bytes and calls
 * again from the start until it returns something other than 0. Headers stay an ordered list, so
 * duplicates survive and lookups return the first match.
 */
#include "rtspmessage.h"

#include <algorithm>
#include <cstdlib>

namespace tstream {

// The pointer refers into the headers list and is valid only while that list is unchanged.
const std::string* RtspRequest::header(const std::string& name) const
{
    for (const auto& h : headers) {
        if (h.first == name) return &h.second;
    }
    return nullptr;
}

int RtspRequest::cseq() const
{
    const std::string* v = header("CSeq");
    // A missing header gives -1, while a value that is not a number gives 0.
    return v ? atoi(v->c_str()) : -1;
}

int RtspRequest::contentLength() const
{
    const std::string* v = header("Content-length");
    if (!v) v = header("Content-Length");
    return v ? atoi(v->c_str()) : 0;
}

int parseRtspRequest(const std::string& data, RtspRequest* request, size_t* consumed)
{
    const size_t headEnd = data.find("\r\n\r\n");
    // Without the blank line the head is incomplete; past 64 KiB it is refused so the buffer
    // cannot grow without end.
    if (headEnd == std::string::npos) return data.size() > 65536 ? -1 : 0;

    RtspRequest r;
    size_t lineStart = 0;
    bool first = true;
    while (lineStart < headEnd) {
        // Always found, because headEnd itself marks a line break at or after lineStart.
        size_t lineEnd = data.find("\r\n", lineStart);
        const std::string line = data.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (first) {
            first = false;
            const size_t s1 = line.find(' ');
            // Passes npos on when the first space is missing, so one check covers both spaces.
            const size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
            if (s2 == std::string::npos) return -1;
            r.method = line.substr(0, s1);
            r.target = line.substr(s1 + 1, s2 - s1 - 1);
            r.protocol = line.substr(s2 + 1);
            if (r.protocol != "RTSP/1.0") return -1;
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) return -1;
        std::string value = line.substr(colon + 1);
        // Removes just one space after the colon; further ones stay part of the value.
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        r.headers.emplace_back(line.substr(0, colon), value);
    }
    // Reached when the data begins with the blank line, so there was no request line at all.
    if (first) return -1;

    const size_t bodyStart = headEnd + 4;
    const int length = r.contentLength();
    // A negative length must be refused before the cast to size_t would turn it into a huge one.
    if (length < 0) return -1;
    if (data.size() < bodyStart + size_t(length)) return 0;
    r.body = data.substr(bodyStart, size_t(length));
    *request = std::move(r);
    *consumed = bodyStart + size_t(length);
    return 1;
}

std::string RtspReply::headText() const
{
    std::string s = "RTSP/1.0 " + std::to_string(status) + " " + reason + "\r\n";
    for (const auto& h : headers) s += h.first + ": " + h.second + "\r\n";
    s += "\r\n";
    return s;
}

void RtspReplyEdit::apply(RtspReply* reply) const
{
    auto& headers = reply->headers;
    // Drops run before sets, so a header named in both is removed and then added again at the end
    // of the list.
    for (const std::string& name : dropHeaders) {
        headers.erase(std::remove_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == name; }),
                      headers.end());
    }
    for (const auto& set : setHeaders) {
        auto it = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == set.first; });
        if (it != headers.end()) it->second = set.second;
        else headers.push_back(set);
    }
    // With no body edits the headers stay exactly as set above, which allows a Content-length that
    // does not match the body.
    if (dropBodyLines.empty() && addBodyLines.empty()) return;

    std::string body;
    for (size_t pos = 0; pos < reply->body.size();) {
        size_t end = reply->body.find('\n', pos);
        // The line keeps its newline, so the kept lines join up again unchanged.
        end = end == std::string::npos ? reply->body.size() : end + 1;
        const std::string line = reply->body.substr(pos, end - pos);
        pos = end;
        const bool drop = std::any_of(dropBodyLines.begin(), dropBodyLines.end(),
                                      [&](const std::string& text) { return line.find(text) != std::string::npos; });
        if (!drop) body += line;
    }
    for (const std::string& line : addBodyLines) body += line + "\r\n";
    reply->body = body;
    // Both headers are rebuilt from the new body, replacing even values that setHeaders has just
    // put in.
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [](const auto& h) { return h.first == "Content-length" || h.first == "Content-type"; }),
                  headers.end());
    if (!body.empty()) {
        headers.emplace_back("Content-type", "application/sdp");
        headers.emplace_back("Content-length", std::to_string(body.size()));
    }
}

std::map<std::string, std::string> parseSdpAttributes(const std::string& body)
{
    std::map<std::string, std::string> out;
    size_t pos = 0;
    while (pos < body.size()) {
        size_t end = body.find('\n', pos);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Only attributes with a value are kept. The name ends at the first colon, so "a=b:c:d"
        // gives "b" with the value "c:d".
        if (line.rfind("a=", 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        out.emplace(line.substr(2, colon - 2), line.substr(colon + 1));
    }
    return out;
}

} // namespace tstream
