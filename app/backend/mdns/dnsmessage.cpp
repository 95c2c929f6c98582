/*
 * Converts DNS messages between wire bytes and structures, and handles the text form of names.
 * Parsing goes through Reader, which moves a checked offset over the whole message because
 * compressed names refer to earlier offsets; writing goes through Writer, which appends to a
 * vector and remembers where name suffixes began. In text, a name is a run of escaped labels, each
 * followed by a dot. appendEscapedLabel produces that form and dnsSplitName undoes it, so a name
 * that was read can be written again with the same bytes in its labels. The top bit of the class
 * field is kept apart from the class as a flag in both directions.
 */
#include "dnsmessage.h"

#include <map>

namespace {

constexpr size_t k_HeaderSize = 12;
constexpr size_t k_RecordFixedSize = 10;   // type, class, TTL, data length
// Multicast DNS uses this bit for a unicast-response request in questions and for cache flush in
// records: 0x8001 is class 1 with the flag set.
constexpr uint16_t k_ClassTopBit = 0x8000;
// Both top bits set mark a compression pointer; the other 14 bits of the two bytes are the offset.
constexpr uint8_t k_PointerTag = 0xC0;
// Offsets a compression pointer can reach (14 bits).
constexpr size_t k_MaxPointerOffset = 0x3FFF;
// A 255-byte name has at most 127 labels; more jumps than that cannot be a sane name.
constexpr int k_MaxPointerJumps = 128;

// Network byte order, with no bounds check: callers make sure that the bytes exist.
uint16_t readU16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t readU32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Keeps label bytes apart from the dots that separate labels. The label "a.b" becomes "a\.b" and
// the byte 7 becomes "\007", in decimal; bytes from 0x80 up pass through unchanged.
void appendEscapedLabel(std::string& out, const uint8_t* label, size_t length)
{
    for (size_t i = 0; i < length; i++) {
        uint8_t c = label[i];
        if (c == '.' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c < 0x20 || c == 0x7F) {
            out += '\\';
            out += static_cast<char>('0' + c / 100);
            out += static_cast<char>('0' + (c / 10) % 10);
            out += static_cast<char>('0' + c % 10);
        }
        else {
            out += static_cast<char>(c);
        }
    }
}

// A view of the message that owns nothing, so the data must outlive it. Offsets passed in must not
// exceed m_Size: the room checks subtract them from it and would wrap around otherwise.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    // Reads the name starting at `pos`. The uncompressed part must end before `end` (the end of
    // the record data for names inside data); `next` receives the offset after the name as it
    // stands at `pos`. Every pointer must lead to an offset below the previous jump target (or
    // below the name's start), which rules out loops however the pointers are arranged.
    DnsParseResult readName(size_t pos, size_t end, std::string& out, size_t& next) const
    {
        out.clear();
        size_t cur = pos;
        // The offset that the next pointer must stay below. It starts at the name itself and drops
        // with each jump, so a chain of pointers has to end.
        size_t lowestStart = pos;
        size_t bound = end;
        size_t wireLength = 0;
        int jumps = 0;
        bool jumped = false;

        for (;;) {
            if (cur >= bound) {
                return DPR_TRUNCATED;
            }
            uint8_t length = m_Data[cur];
            if ((length & k_PointerTag) == k_PointerTag) {
                if (cur + 1 >= bound) {
                    return DPR_TRUNCATED;
                }
                // For example, the bytes C0 0C give offset 12, the first byte after the header.
                size_t target = (size_t(length & ~k_PointerTag) << 8) | m_Data[cur + 1];
                if (target >= lowestStart || ++jumps > k_MaxPointerJumps) {
                    return DPR_BAD_NAME;
                }
                // Only the first pointer decides where the caller goes on. With "3www" at offset
                // 40 and a pointer at 44, next is 46, however far the pointer leads.
                if (!jumped) {
                    next = cur + 2;
                    jumped = true;
                }
                lowestStart = target;
                cur = target;
                // Labels reached through a pointer were written earlier in the message.
                bound = m_Size;
                continue;
            }
            if (length & k_PointerTag) {
                // 0x40 and 0x80 label types are obsolete or reserved.
                return DPR_BAD_NAME;
            }
            if (length == 0) {
                if (!jumped) {
                    next = cur + 1;
                }
                // The limit includes the zero byte that ends the name, hence the + 1 here and
                // below.
                if (wireLength + 1 > k_DnsMaxNameWireLength) {
                    return DPR_BAD_NAME;
                }
                break;
            }
            // A label may end exactly at the bound; the next pass then reports truncation, because
            // the closing zero byte is absent.
            if (cur + 1 + length > bound) {
                return DPR_TRUNCATED;
            }
            wireLength += 1 + length;
            if (wireLength + 1 > k_DnsMaxNameWireLength) {
                return DPR_BAD_NAME;
            }
            appendEscapedLabel(out, m_Data + cur + 1, length);
            out += '.';
            cur += 1 + length;
        }
        // The root name has no labels and would otherwise come out as an empty string.
        if (out.empty()) {
            out.push_back('.');
        }
        return DPR_OK;
    }

    DnsParseResult readQuestion(size_t& pos, DnsQuestion& question) const
    {
        // pos is passed by value as the start and by reference as the result, so it moves past the
        // name without disturbing the read.
        DnsParseResult result = readName(pos, m_Size, question.name, pos);
        if (result != DPR_OK) {
            return result;
        }
        if (m_Size - pos < 4) {
            return DPR_TRUNCATED;
        }
        question.type = readU16(m_Data + pos);
        uint16_t rrClass = readU16(m_Data + pos + 2);
        question.unicastResponse = (rrClass & k_ClassTopBit) != 0;
        // The flag bit is removed so that the class can be compared with plain values;
        // dnsWriteMessage puts it back.
        question.rrClass = rrClass & ~k_ClassTopBit;
        pos += 4;
        return DPR_OK;
    }

    // `valid` is false when the record is framed correctly but its data does not fit its type.
    DnsParseResult readRecord(size_t& pos, DnsRecord& record, bool& valid) const
    {
        DnsParseResult result = readName(pos, m_Size, record.name, pos);
        if (result != DPR_OK) {
            return result;
        }
        if (m_Size - pos < k_RecordFixedSize) {
            return DPR_TRUNCATED;
        }
        record.type = readU16(m_Data + pos);
        uint16_t rrClass = readU16(m_Data + pos + 2);
        record.cacheFlush = (rrClass & k_ClassTopBit) != 0;
        record.rrClass = rrClass & ~k_ClassTopBit;
        record.ttl = readU32(m_Data + pos + 4);
        size_t dataLength = readU16(m_Data + pos + 8);
        pos += k_RecordFixedSize;
        if (m_Size - pos < dataLength) {
            return DPR_TRUNCATED;
        }
        size_t dataStart = pos;
        size_t dataEnd = pos + dataLength;
        // pos moves to the end of the data before the data is interpreted, so a record with bad
        // contents can be dropped and the next one is still found.
        pos = dataEnd;
        valid = readRecordData(dataStart, dataEnd, record);
        return DPR_OK;
    }

private:
    // Decodes the data by record type, after readRecord has checked that start to end lies inside
    // the message. Names are read by message offset, not from a copy, since they may point back to
    // earlier text. After false the record may be partly filled.
    bool readRecordData(size_t start, size_t end, DnsRecord& record) const
    {
        size_t length = end - start;
        size_t next = 0;
        switch (record.type) {
        case DRT_A:
        case DRT_AAAA:
            if (length != (record.type == DRT_A ? 4u : 16u)) {
                return false;
            }
            record.address.assign(m_Data + start, m_Data + end);
            return true;
        case DRT_PTR:
            return readName(start, end, record.target, next) == DPR_OK;
        case DRT_SRV:
            // Six bytes of fixed fields and at least one byte for the name.
            if (length < 7) {
                return false;
            }
            record.priority = readU16(m_Data + start);
            record.weight = readU16(m_Data + start + 2);
            record.port = readU16(m_Data + start + 4);
            return readName(start + 6, end, record.target, next) == DPR_OK;
        case DRT_TXT:
            // Each string has a one-byte length in front. Empty data gives no strings, and an
            // empty string is kept as an entry.
            for (size_t cur = start; cur < end;) {
                size_t stringLength = m_Data[cur];
                // cur is below end, so the subtraction cannot wrap. The data 03 61 62 fails here:
                // three bytes are announced and two are left.
                if (stringLength > end - cur - 1) {
                    return false;
                }
                record.texts.emplace_back(reinterpret_cast<const char*>(m_Data + cur + 1), stringLength);
                cur += 1 + stringLength;
            }
            return true;
        default:
            record.rdata.assign(m_Data + start, m_Data + end);
            return true;
        }
    }

    const uint8_t* m_Data;
    size_t m_Size;
};

// Appends big-endian fields to the caller's vector. Compression offsets are positions in that
// vector, so the message must start at its first byte.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : m_Out(out) {}

    void u8(uint8_t value) { m_Out.push_back(value); }

    void u16(uint16_t value)
    {
        m_Out.push_back(static_cast<uint8_t>(value >> 8));
        m_Out.push_back(static_cast<uint8_t>(value));
    }

    void u32(uint32_t value)
    {
        u16(static_cast<uint16_t>(value >> 16));
        u16(static_cast<uint16_t>(value));
    }

    void bytes(const void* data, size_t length)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        m_Out.insert(m_Out.end(), p, p + length);
    }

    size_t size() const { return m_Out.size(); }

    // Overwrites two bytes already written; offset + 1 must be below size().
    void patchU16(size_t offset, uint16_t value)
    {
        m_Out[offset] = static_cast<uint8_t>(value >> 8);
        m_Out[offset + 1] = static_cast<uint8_t>(value);
    }

    // Writes a name, pointing at an earlier copy of its longest known suffix. Suffixes are
    // matched byte for byte so that a read-back gives exactly the written name.
    bool name(const std::string& text)
    {
        std::vector<std::string> labels;
        if (!dnsSplitName(text, labels)) {
            return false;
        }
        // Going from the full name to ever shorter suffixes makes the first match the longest.
        // With "_tcp.local." at offset 12, "x._tcp.local." is written as 01 'x' C0 0C.
        for (size_t i = 0; i < labels.size(); i++) {
            std::string suffix = suffixKey(labels, i);
            auto known = m_Suffixes.find(suffix);
            if (known != m_Suffixes.end()) {
                u16(static_cast<uint16_t>(0xC000 | known->second));
                return true;
            }
            // Stored before the label is written, so size() is the offset of its length byte.
            // Suffixes beyond the reach of 14 bits are not remembered and are written out again
            // when they recur.
            if (size() <= k_MaxPointerOffset) {
                m_Suffixes.emplace(std::move(suffix), size());
            }
            u8(static_cast<uint8_t>(labels[i].size()));
            bytes(labels[i].data(), labels[i].size());
        }
        u8(0);
        return true;
    }

private:
    // The length bytes keep label borders in the key: the single label "a.b" and the labels "a"
    // and "b" give different keys.
    static std::string suffixKey(const std::vector<std::string>& labels, size_t from)
    {
        std::string key;
        for (size_t i = from; i < labels.size(); i++) {
            key += static_cast<char>(labels[i].size());
            key += labels[i];
        }
        return key;
    }

    std::vector<uint8_t>& m_Out;
    std::map<std::string, size_t> m_Suffixes;
};

// Writes one record. On false, part of it may already be in the output; dnsWriteMessage then
// clears everything.
bool writeRecord(Writer& writer, const DnsRecord& record)
{
    if (!writer.name(record.name)) {
        return false;
    }
    writer.u16(record.type);
    // The flag comes from cacheFlush alone; a top bit left in rrClass is masked off.
    writer.u16(static_cast<uint16_t>((record.rrClass & ~k_ClassTopBit) | (record.cacheFlush ? k_ClassTopBit : 0)));
    writer.u32(record.ttl);
    size_t lengthOffset = writer.size();
    // A placeholder: compression makes the length of a name in the data unknown until it has been
    // written, so patchU16 fills this in at the end.
    writer.u16(0);
    size_t dataStart = writer.size();

    switch (record.type) {
    case DRT_A:
    case DRT_AAAA:
        if (record.address.size() != (record.type == DRT_A ? 4u : 16u)) {
            return false;
        }
        writer.bytes(record.address.data(), record.address.size());
        break;
    case DRT_PTR:
        if (!writer.name(record.target)) {
            return false;
        }
        break;
    case DRT_SRV:
        writer.u16(record.priority);
        writer.u16(record.weight);
        writer.u16(record.port);
        if (!writer.name(record.target)) {
            return false;
        }
        break;
    case DRT_TXT:
        for (const std::string& text : record.texts) {
            // The length prefix is a single byte, so longer text cannot be represented.
            if (text.size() > 255) {
                return false;
            }
            writer.u8(static_cast<uint8_t>(text.size()));
            writer.bytes(text.data(), text.size());
        }
        break;
    default:
        writer.bytes(record.rdata.data(), record.rdata.size());
        break;
    }

    size_t dataLength = writer.size() - dataStart;
    if (dataLength > 0xFFFF) {
        return false;
    }
    writer.patchU16(lengthOffset, static_cast<uint16_t>(dataLength));
    return true;
}

// Maps only A to Z, independent of the locale, so bytes of UTF-8 names stay as they are.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Reads the header, then the four sections in wire order. Bad framing ends the parse with an
// error, and out keeps what was read up to there; a record whose data merely does not fit its type
// is counted in droppedRecords and skipped.
DnsParseResult dnsParseMessage(const uint8_t* data, size_t size, DnsMessage& out)
{
    out = DnsMessage();
    if (data == nullptr || size < k_HeaderSize) {
        return DPR_TRUNCATED;
    }
    Reader reader(data, size);
    out.id = readU16(data);
    out.flags = readU16(data + 2);
    uint16_t counts[4];
    for (int i = 0; i < 4; i++) {
        counts[i] = readU16(data + 4 + 2 * i);
    }

    size_t pos = k_HeaderSize;
    // Lists grow only as entries are actually read: the counts are not trusted for allocation.
    for (uint16_t i = 0; i < counts[0]; i++) {
        DnsQuestion question;
        DnsParseResult result = reader.readQuestion(pos, question);
        if (result != DPR_OK) {
            return result;
        }
        out.questions.push_back(std::move(question));
    }

    // counts[0] belongs to the questions, so section s takes counts[s + 1].
    std::vector<DnsRecord>* sections[3] = { &out.answers, &out.authorities, &out.additionals };
    for (int s = 0; s < 3; s++) {
        for (uint16_t i = 0; i < counts[s + 1]; i++) {
            DnsRecord record;
            bool valid = false;
            DnsParseResult result = reader.readRecord(pos, record, valid);
            if (result != DPR_OK) {
                return result;
            }
            if (valid) {
                sections[s]->push_back(std::move(record));
            }
            else {
                out.droppedRecords++;
            }
        }
    }
    // Bytes after the last record are ignored, as other resolvers do.
    return DPR_OK;
}

// Builds the whole message in out, whose former contents are lost. On any failure out is left
// empty, so no partial message can be sent by mistake.
bool dnsWriteMessage(const DnsMessage& message, std::vector<uint8_t>& out)
{
    out.clear();
    const std::vector<DnsRecord>* sections[3] = { &message.answers, &message.authorities, &message.additionals };
    // The header holds 16-bit counts; a larger list would be cut by the casts below and no longer
    // match the records that follow.
    if (message.questions.size() > 0xFFFF || message.answers.size() > 0xFFFF ||
            message.authorities.size() > 0xFFFF || message.additionals.size() > 0xFFFF) {
        return false;
    }

    Writer writer(out);
    writer.u16(message.id);
    writer.u16(message.flags);
    writer.u16(static_cast<uint16_t>(message.questions.size()));
    for (const auto* section : sections) {
        writer.u16(static_cast<uint16_t>(section->size()));
    }
    for (const DnsQuestion& question : message.questions) {
        if (!writer.name(question.name)) {
            out.clear();
            return false;
        }
        writer.u16(question.type);
        writer.u16(static_cast<uint16_t>((question.rrClass & ~k_ClassTopBit) |
                                         (question.unicastResponse ? k_ClassTopBit : 0)));
    }
    for (const auto* section : sections) {
        for (const DnsRecord& record : *section) {
            if (!writeRecord(writer, record)) {
                out.clear();
                return false;
            }
        }
    }
    return true;
}

// Splits the text form into raw label bytes and undoes the escapes. The final dot is optional, and
// both "" and "." give no labels. Writer::name depends on the length limits kept here. When the
// result is false, labels may hold the part already split.
bool dnsSplitName(const std::string& name, std::vector<std::string>& labels)
{
    labels.clear();
    if (name.empty() || name == ".") {
        return true;
    }
    std::string label;
    size_t wireLength = 1;   // the root
    bool pendingLabel = false;
    for (size_t i = 0; i < name.size(); i++) {
        char c = name[i];
        if (c == '.') {
            if (label.empty()) {
                return false;   // empty label in the middle, or a leading '.'
            }
            wireLength += 1 + label.size();
            labels.push_back(std::move(label));
            // A moved-from string has an unspecified value, so it is emptied explicitly before the
            // next label.
            label.clear();
            pendingLabel = false;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= name.size()) {
                return false;
            }
            char e = name[i + 1];
            // A digit after the backslash starts a code of exactly three decimal digits: "\046" is
            // a dot inside the label, while "\300" is refused as larger than a byte.
            if (e >= '0' && e <= '9') {
                if (i + 3 >= name.size()) {
                    return false;
                }
                int value = 0;
                for (size_t k = 1; k <= 3; k++) {
                    char d = name[i + k];
                    if (d < '0' || d > '9') {
                        return false;
                    }
                    value = value * 10 + (d - '0');
                }
                if (value > 255) {
                    return false;
                }
                label += static_cast<char>(value);
                i += 3;
            }
            else {
                label += e;
                i += 1;
            }
        }
        else {
            label += c;
        }
        pendingLabel = true;
        if (label.size() > k_DnsMaxLabelLength) {
            return false;
        }
    }
    // The name ended without a dot, so its last label has not been stored yet.
    if (pendingLabel) {
        wireLength += 1 + label.size();
        labels.push_back(std::move(label));
    }
    return wireLength <= k_DnsMaxNameWireLength;
}

// The reverse of dnsSplitName: every label is escaped and followed by a dot, and an empty list
// gives the root. Label and name lengths are not checked here.
std::string dnsJoinName(const std::vector<std::string>& labels)
{
    std::string out;
    for (const std::string& label : labels) {
        appendEscapedLabel(out, reinterpret_cast<const uint8_t*>(label.data()), label.size());
        out += '.';
    }
    return out.empty() ? std::string(".") : out;
}

std::string dnsAbsoluteName(const std::string& name)
{
    if (name.empty()) {
        return ".";
    }
    // A final "\." is an escaped dot inside the last label, not the root.
    size_t backslashes = 0;
    // Counts the backslashes just before the last character. In "a\." there is one, so the dot is
    // escaped and another is added; in "a\\." there are two, which form an escaped backslash, and
    // the dot is a real end.
    for (size_t i = name.size() - 1; i > 0 && name[i - 1] == '\\'; i--) {
        backslashes++;
    }
    if (name.back() == '.' && backslashes % 2 == 0) {
        return name;
    }
    return name + '.';
}

// Gives names that differ only in ASCII case or in the final dot the same key. Escapes are
// compared as written, so "\097" and "a" give different keys.
std::string dnsNameKey(const std::string& name)
{
    std::string key = dnsAbsoluteName(name);
    for (char& c : key) {
        c = asciiLower(c);
    }
    return key;
}

bool dnsNamesEqual(const std::string& a, const std::string& b)
{
    return dnsNameKey(a) == dnsNameKey(b);
}
