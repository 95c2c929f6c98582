#pragma once

// DNS message reading and writing for multicast DNS discovery. Plain C++ without Qt so that the
// parser can be fuzzed and tested on its own. Every packet that reaches the parser comes from the
// network, so reading never trusts a count, a length or a compression pointer.
//
// Names are kept in presentation form: labels joined by '.', always ending in '.', the root is
// ".". Inside a label '.' and '\' are written as "\." and "\\", control bytes as "\DDD" (three
// decimal digits); other bytes (UTF-8 instance names) stay as they are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum DnsRecordType : uint16_t {
    DRT_A = 1,
    DRT_PTR = 12,
    DRT_TXT = 16,
    DRT_AAAA = 28,
    DRT_SRV = 33,
    DRT_NSEC = 47,
    DRT_ANY = 255,
};

enum DnsClass : uint16_t {
    DC_IN = 1,
};

// Header flag bits.
enum DnsFlag : uint16_t {
    DF_RESPONSE = 0x8000,
    DF_AUTHORITATIVE = 0x0400,
    DF_TRUNCATED = 0x0200,
    DF_OPCODE_MASK = 0x7800,
    DF_RCODE_MASK = 0x000F,
};

enum DnsParseResult {
    DPR_OK = 0,
    DPR_TRUNCATED,      // a header, question or record runs past the end of the packet
    DPR_BAD_NAME,       // a name is malformed: bad label type, bad pointer, loop, too long
};

struct DnsQuestion {
    std::string name;
    uint16_t type = 0;
    uint16_t rrClass = DC_IN;       // without the unicast-response bit
    bool unicastResponse = false;   // top bit of the class: ask for a unicast reply

    bool operator==(const DnsQuestion&) const = default;
};

struct DnsRecord {
    std::string name;
    uint16_t type = 0;
    uint16_t rrClass = DC_IN;       // without the cache-flush bit
    bool cacheFlush = false;        // top bit of the class: replaces older records of this set
    uint32_t ttl = 0;               // seconds; 0 announces that the record is gone

    // Decoded data; which fields mean something depends on the type.
    std::string target;             // PTR: the pointed-to name; SRV: the host name
    uint16_t priority = 0;          // SRV
    uint16_t weight = 0;            // SRV
    uint16_t port = 0;              // SRV
    std::vector<std::string> texts; // TXT: the character strings
    std::vector<uint8_t> address;   // A: 4 bytes, AAAA: 16 bytes, network order
    std::vector<uint8_t> rdata;     // any other type: the raw data as received

    bool operator==(const DnsRecord&) const = default;
};

struct DnsMessage {
    uint16_t id = 0;
    uint16_t flags = 0;
    std::vector<DnsQuestion> questions;
    std::vector<DnsRecord> answers;
    std::vector<DnsRecord> authorities;
    std::vector<DnsRecord> additionals;
    // Records whose data did not fit their type (a 3-byte A, a TXT string past its end, ...).
    // They are left out of the lists above; the rest of the message is still usable.
    size_t droppedRecords = 0;

    bool isResponse() const { return (flags & DF_RESPONSE) != 0; }
    bool operator==(const DnsMessage&) const = default;
};

// Largest name on the wire, in bytes, including the length bytes and the root.
constexpr size_t k_DnsMaxNameWireLength = 255;
constexpr size_t k_DnsMaxLabelLength = 63;

// Parses a whole message. On failure `out` holds what was read before the fault and must not
// be used.
DnsParseResult dnsParseMessage(const uint8_t* data, size_t size, DnsMessage& out);

// Writes a message with name compression. Returns false (and leaves `out` empty) when a name is
// not a valid presentation name, an address has the wrong size or data is too large.
bool dnsWriteMessage(const DnsMessage& message, std::vector<uint8_t>& out);

// Compares two presentation names as DNS does: ASCII letters without regard to case; a missing
// final '.' is allowed on either side.
bool dnsNamesEqual(const std::string& a, const std::string& b);

// A form of the name for use as a map key: absolute, ASCII letters in lower case. Two names are
// dnsNamesEqual exactly when their keys are the same.
std::string dnsNameKey(const std::string& name);

// The name with a final '.' added when it lacks one, and "." for an empty name.
std::string dnsAbsoluteName(const std::string& name);

// Splits a presentation name into raw labels (escapes resolved). False when the name is invalid.
bool dnsSplitName(const std::string& name, std::vector<std::string>& labels);

// Joins raw labels into a presentation name, escaping as described above.
std::string dnsJoinName(const std::vector<std::string>& labels);
