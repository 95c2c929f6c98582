// DNS message reading and writing against hand-made packets: compression, loops, truncation,
// malformed record data, and writing with read-back.
#include "backend/mdns/dnsmessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

using Bytes = std::vector<uint8_t>;

// Small packet builder so each case reads like the wire.
struct Packet {
    // The building methods append here, so size() is the wire offset of whatever comes next. That
    // is how the tests obtain their pointer targets.
    Bytes b;

    Packet& u8(uint8_t v) { b.push_back(v); return *this; }
    Packet& u16(uint16_t v) { return u8(uint8_t(v >> 8)).u8(uint8_t(v)); }
    Packet& u32(uint32_t v) { return u16(uint16_t(v >> 16)).u16(uint16_t(v)); }
    Packet& raw(std::initializer_list<uint8_t> v) { b.insert(b.end(), v); return *this; }
    // The length byte goes out unchecked. A label longer than 63 bytes would set the top two bits,
    // which mark a pointer or another label type, and would not be read back as a label.
    Packet& label(const std::string& s) { u8(uint8_t(s.size())); b.insert(b.end(), s.begin(), s.end()); return *this; }
    // Labels of a dotted name followed by the root.
    Packet& name(const std::string& dotted)
    {
        size_t start = 0;
        while (start < dotted.size()) {
            // Splits at each dot and knows no escapes. For "a.b" it writes a, moves start to 2,
            // finds no more dots and takes the size 3 as the end, writes b, and stops with start
            // at 4. A label that contains a dot has to go through label().
            size_t dot = dotted.find('.', start);
            if (dot == std::string::npos) {
                dot = dotted.size();
            }
            label(dotted.substr(start, dot - start));
            start = dot + 1;
        }
        return u8(0);
    }
    // The top two bits mark a pointer and the other 14 hold an offset from the start of the
    // message, so it must stay below 0x4000. ptr(12) gives C0 0C, the first byte after the header.
    Packet& ptr(uint16_t offset) { return u16(uint16_t(0xC000 | offset)); }
    Packet& header(uint16_t flags, uint16_t qd, uint16_t an, uint16_t ns = 0, uint16_t ar = 0)
    {
        return u16(0).u16(flags).u16(qd).u16(an).u16(ns).u16(ar);
    }
    // Type, class, TTL and a data length; the data follows.
    Packet& rr(uint16_t type, uint16_t rrClass, uint32_t ttl, uint16_t length)
    {
        // The length is whatever the caller claims, like the counts in header(); nothing compares
        // it with the data appended afterwards. Valid packets must add it up by hand, and bad ones
        // can announce more than they deliver.
        return u16(type).u16(rrClass).u32(ttl).u16(length);
    }
    size_t size() const { return b.size(); }
};

constexpr uint16_t k_Response = 0x8400;

// A typical announcement of one streaming host, compressed as responders send it.
Bytes hostAnnouncement()
{
    // Offsets are noted as the packet grows because later names point back to them: the type at
    // 12, "local" at 12 + 10 + 5 = 27, the instance at 44 and the host at 72. A changed label
    // moves all that follows it, and the hand-added data lengths must change too.
    Packet p;
    p.header(k_Response, 0, 1, 0, 4);
    size_t typeOffset = p.size();
    p.name("_nvstream._tcp.local");                 // offset 12
    size_t localOffset = typeOffset + 1 + 9 + 1 + 4;  // "local"
    p.rr(DRT_PTR, DC_IN, 4500, 10);
    size_t instanceOffset = p.size();
    p.label("Test PC").ptr(uint16_t(typeOffset));   // 8 + 2 bytes
    // SRV
    p.ptr(uint16_t(instanceOffset)).rr(DRT_SRV, 0x8001, 120, 6 + 7 + 2);
    p.u16(0).u16(0).u16(47989);
    size_t hostOffset = p.size();
    p.label("testpc").ptr(uint16_t(localOffset));
    // TXT with two strings
    p.ptr(uint16_t(instanceOffset)).rr(DRT_TXT, 0x8001, 4500, 1 + 5 + 1 + 0);
    p.label("a=b=c").u8(0);
    // A and AAAA
    p.ptr(uint16_t(hostOffset)).rr(DRT_A, 0x8001, 120, 4).raw({ 192, 168, 1, 30 });
    p.ptr(uint16_t(hostOffset)).rr(DRT_AAAA, 0x8001, 120, 16)
        .raw({ 0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x30 });
    return p.b;
}

TEST(DnsMessageParse, ReadsACompressedHostAnnouncement)
{
    Bytes packet = hostAnnouncement();
    DnsMessage m;
    ASSERT_EQ(dnsParseMessage(packet.data(), packet.size(), m), DPR_OK);
    EXPECT_TRUE(m.isResponse());
    EXPECT_EQ(m.droppedRecords, 0u);
    ASSERT_EQ(m.answers.size(), 1u);
    ASSERT_EQ(m.additionals.size(), 4u);

    const DnsRecord& ptr = m.answers[0];
    EXPECT_EQ(ptr.name, "_nvstream._tcp.local.");
    EXPECT_EQ(ptr.type, DRT_PTR);
    EXPECT_EQ(ptr.ttl, 4500u);
    EXPECT_FALSE(ptr.cacheFlush);
    EXPECT_EQ(ptr.target, "Test PC._nvstream._tcp.local.");

    const DnsRecord& srv = m.additionals[0];
    EXPECT_EQ(srv.name, "Test PC._nvstream._tcp.local.");
    EXPECT_TRUE(srv.cacheFlush);
    // The class on the wire was 0x8001. Its top bit becomes cacheFlush and must be gone from
    // rrClass.
    EXPECT_EQ(srv.rrClass, DC_IN);
    EXPECT_EQ(srv.port, 47989);
    EXPECT_EQ(srv.target, "testpc.local.");

    EXPECT_EQ(m.additionals[1].texts, (std::vector<std::string>{ "a=b=c", "" }));
    EXPECT_EQ(m.additionals[2].name, "testpc.local.");
    EXPECT_EQ(m.additionals[2].address, (Bytes{ 192, 168, 1, 30 }));
    EXPECT_EQ(m.additionals[3].address.size(), 16u);
    EXPECT_EQ(m.additionals[3].address[15], 0x30);
}

// Every cut of a valid packet must fail cleanly or parse a prefix-consistent message, never read
// beyond the cut (the address sanitizer build catches that).
TEST(DnsMessageParse, EveryTruncationOfAValidPacketFailsCleanly)
{
    Bytes packet = hostAnnouncement();
    for (size_t cut = 0; cut < packet.size(); cut++) {
        // A separate copy, not just a shorter length over the full packet, puts the first byte
        // past the cut outside the allocation. No cut may pass, since the header promises five
        // records and the last one ends on the packet's last byte.
        Bytes head(packet.begin(), packet.begin() + cut);
        DnsMessage m;
        EXPECT_NE(dnsParseMessage(head.data(), head.size(), m), DPR_OK) << "cut at " << cut;
    }
}

// A message whose first answer carries a chain of labels and pointers as opaque data and whose
// second answer's owner name is a pointer into it. `build` appends the chain (its offsets are
// those of the final packet) and returns the offset the owner points at.
Bytes chainedOwner(const std::function<uint16_t(Packet&)>& build)
{
    // The header takes 12 bytes, the owner 3 (length, letter, root) and the fixed part 10, so the
    // data starts at 25. The scratch packet begins with 25 filler bytes to make size() inside
    // `build` return final offsets; only the bytes after them are copied.
    constexpr size_t k_DataStart = 12 + 3 + 10;   // header, owner "a", fixed record part
    Packet chain;
    chain.b.resize(k_DataStart);
    uint16_t entry = build(chain);
    Bytes data(chain.b.begin() + k_DataStart, chain.b.end());
    Packet p;
    p.header(k_Response, 0, 2);
    // Type 99 has no names in its data as far as the parser knows, so the chain is not followed
    // here, only through the owner of the second record.
    p.name("a").rr(99, DC_IN, 1, uint16_t(data.size()));
    p.b.insert(p.b.end(), data.begin(), data.end());
    p.ptr(entry).rr(DRT_A, DC_IN, 1, 4).raw({ 1, 2, 3, 4 });
    return p.b;
}

struct BadCase {
    const char* what;
    std::function<Bytes()> build;
    DnsParseResult expected;
};

class DnsMessageBadPackets : public ::testing::TestWithParam<BadCase> {};

TEST_P(DnsMessageBadPackets, FailsWithTheExpectedReason)
{
    Bytes packet = GetParam().build();
    DnsMessage m;
    EXPECT_EQ(dnsParseMessage(packet.data(), packet.size(), m), GetParam().expected);
}

// A name at offset 12 of a one-question message, built by `body`.
Bytes question(const std::function<void(Packet&)>& body)
{
    Packet p;
    p.header(0, 1, 0);
    body(p);
    p.u16(DRT_A).u16(DC_IN);
    return p.b;
}

// DPR_TRUNCATED is expected where the bytes run out, DPR_BAD_NAME where they are present but form
// no legal name. A new case should have a single defect, or the parser may stop at another one
// first.
INSTANTIATE_TEST_SUITE_P(Table, DnsMessageBadPackets, ::testing::Values(
    BadCase{ "short header", [] { return Bytes(11, 0); }, DPR_TRUNCATED },
    BadCase{ "question count without questions", [] { Packet p; p.header(0, 1, 0); return p.b; }, DPR_TRUNCATED },
    BadCase{ "huge counts on a short packet", [] { Packet p; p.header(0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF); p.name("a"); return p.b; }, DPR_TRUNCATED },
    BadCase{ "pointer to itself", [] { return question([](Packet& p) { p.ptr(12); }); }, DPR_BAD_NAME },
    BadCase{ "pointer forward", [] { return question([](Packet& p) { p.ptr(14).name("a"); }); }, DPR_BAD_NAME },
    BadCase{ "pointer back into its own labels", [] {
        // The labels are at 12 and 14 and the pointer at 16. It does point backward, so checking
        // only that a target lies before its pointer would let it through, and each round would
        // add a.b again.
        return question([](Packet& p) { p.label("a").label("b").ptr(12); }); }, DPR_BAD_NAME },
    BadCase{ "two pointers pointing at each other", [] {
        // Question 1 at 12 points to 18, which points back to 12.
        Packet p; p.header(0, 2, 0);
        p.ptr(18).u16(DRT_A).u16(DC_IN);   // 12..17
        p.ptr(12).u16(DRT_A).u16(DC_IN);   // 18..23
        return p.b; }, DPR_BAD_NAME },
    BadCase{ "loop through a later pointer into the middle", [] {
        // Name 1 at 12 is fine; name 2 points to 14, whose labels reach a pointer back to 14.
        Packet p; p.header(0, 2, 0);
        p.label("x").label("y").ptr(14).u16(DRT_A).u16(DC_IN);
        p.ptr(14).u16(DRT_A).u16(DC_IN);
        return p.b; }, DPR_BAD_NAME },
    BadCase{ "pointer cut after its first byte", [] { Packet p; p.header(0, 1, 0); p.u8(0xC0); return p.b; }, DPR_TRUNCATED },
    BadCase{ "label past the end", [] { Packet p; p.header(0, 1, 0); p.u8(10).raw({ 'a', 'b' }); return p.b; }, DPR_TRUNCATED },
    BadCase{ "name without its root", [] { Packet p; p.header(0, 1, 0); p.label("local"); return p.b; }, DPR_TRUNCATED },
    BadCase{ "extended label type 0x40", [] { return question([](Packet& p) { p.u8(0x41).u8('a').u8(0); }); }, DPR_BAD_NAME },
    BadCase{ "reserved label type 0x80", [] { return question([](Packet& p) { p.u8(0x81).u8('a').u8(0); }); }, DPR_BAD_NAME },
    BadCase{ "name of 256 bytes", [] {
        return question([](Packet& p) { for (int i = 0; i < 4; i++) p.label(std::string(63, 'a')); p.u8(0); }); }, DPR_BAD_NAME },
    BadCase{ "name over 255 bytes made through pointers", [] {
        // Each question adds 62 bytes in front of the previous name.
        Packet p; p.header(0, 5, 0);
        // The first name takes 61 + 1 + 1 = 63 bytes and each later one 62 more: 125, 187, 249,
        // then 311. Only the fifth question breaks the limit of 255, and no single label in the
        // packet is too long.
        size_t previous = p.size();
        p.label(std::string(61, 'a')).u8(0).u16(DRT_A).u16(DC_IN);
        for (int i = 0; i < 4; i++) {
            size_t here = p.size();
            p.label(std::string(61, 'b')).ptr(uint16_t(previous)).u16(DRT_A).u16(DC_IN);
            previous = here;
        }
        return p.b; }, DPR_BAD_NAME },
    BadCase{ "more pointer jumps than a name can have", [] {
        // The root, then 129 pointers, each one back to the one before.
        return chainedOwner([](Packet& c) {
            // The name is nothing but the root, so the length limit cannot catch it; only a limit
            // on jumps can. The owner's own pointer makes 130 jumps in all.
            size_t previous = c.size();
            c.u8(0);
            for (int i = 0; i < 129; i++) {
                size_t here = c.size();
                c.ptr(uint16_t(previous));
                previous = here;
            }
            return uint16_t(previous);
        }); }, DPR_BAD_NAME },
    BadCase{ "question cut before its class", [] { Packet p; p.header(0, 1, 0); p.name("a").u16(DRT_A); return p.b; }, DPR_TRUNCATED },
    BadCase{ "record cut inside its fixed part", [] { Packet p; p.header(k_Response, 0, 1); p.name("a").u16(DRT_A).u16(1); return p.b; }, DPR_TRUNCATED },
    BadCase{ "record data longer than the packet", [] {
        Packet p; p.header(k_Response, 0, 1); p.name("a").rr(DRT_A, DC_IN, 1, 4).raw({ 1, 2, 3 }); return p.b; }, DPR_TRUNCATED },
    BadCase{ "second record cut", [] {
        // The first record is complete, yet the whole message fails, because a record cut short
        // leaves no next position to read from. Data that merely does not suit its type costs only
        // that record, as a later test shows.
        Packet p; p.header(k_Response, 0, 2); p.name("a").rr(DRT_A, DC_IN, 1, 4).raw({ 1, 2, 3, 4 }).ptr(12); return p.b; }, DPR_TRUNCATED }
), [](const ::testing::TestParamInfo<BadCase>& info) {
    // A test name may hold only letters, digits and underscores, so "short header" becomes
    // short_header. Descriptions must still differ after this replacement, since googletest wants
    // unique names.
    std::string n;
    for (const char* c = info.param.what; *c; c++) n += std::isalnum(uint8_t(*c)) ? *c : '_';
    return n;
});

TEST(DnsMessageParse, AcceptsTheLongestNameAndTheDeepestSaneChain)
{
    // 3 labels of 63 and one of 61: 64*3 + 62 + 1 = 255 bytes.
    Bytes longest = question([](Packet& p) {
        for (int i = 0; i < 3; i++) p.label(std::string(63, 'a'));
        p.label(std::string(61, 'b')).u8(0);
    });
    DnsMessage m;
    ASSERT_EQ(dnsParseMessage(longest.data(), longest.size(), m), DPR_OK);
    // The text has 63 * 3 + 61 = 250 letters and a dot after each of the four labels, 254
    // characters for 255 bytes on the wire.
    EXPECT_EQ(m.questions[0].name.size(), 63u * 3 + 61 + 4);

    // 127 one-letter labels, each reached through its own pointer: 2*127 + 1 = 255 bytes.
    Bytes chain = chainedOwner([](Packet& c) {
        // Each step is a one-letter label and a pointer, 4 bytes. With the owner's own pointer
        // that is 128 jumps, which must pass, while the 130 jumps in the table must not.
        size_t previous = c.size();
        c.u8(0);
        for (int i = 0; i < 127; i++) {
            size_t here = c.size();
            c.label("x").ptr(uint16_t(previous));
            previous = here;
        }
        return uint16_t(previous);
    });
    DnsMessage deep;
    ASSERT_EQ(dnsParseMessage(chain.data(), chain.size(), deep), DPR_OK);
    ASSERT_EQ(deep.answers.size(), 2u);
    std::string expected;
    for (int i = 0; i < 127; i++) expected += "x.";
    EXPECT_EQ(deep.answers[1].name, expected);
}

TEST(DnsMessageParse, DropsRecordsWhoseDataDoesNotFitTheirType)
{
    Packet p;
    // Each data length matches the bytes that follow it, so the parser can step over a bad record
    // to the next one. That is why the result is DPR_OK with five records dropped and one kept.
    p.header(k_Response, 0, 6);
    p.name("host.local");
    p.rr(DRT_A, DC_IN, 120, 3).raw({ 10, 0, 0 });                               // short A
    p.ptr(12).rr(DRT_AAAA, DC_IN, 120, 4).raw({ 1, 2, 3, 4 });                  // short AAAA
    p.ptr(12).rr(DRT_TXT, DC_IN, 120, 3).raw({ 5, 'a', 'b' });                  // string past its end
    p.ptr(12).rr(DRT_SRV, DC_IN, 120, 6).u16(0).u16(0).u16(1);                  // SRV without target
    // The label wants four bytes and the data has one left, though the packet itself goes on. The
    // limit is the end of the record's data, not the end of the packet; the TXT record above
    // relies on the same rule.
    p.ptr(12).rr(DRT_PTR, DC_IN, 120, 2).raw({ 4, 'a' });                       // name past the data
    p.ptr(12).rr(DRT_A, DC_IN, 120, 4).raw({ 10, 0, 0, 7 });                    // the one good record
    DnsMessage m;
    ASSERT_EQ(dnsParseMessage(p.b.data(), p.size(), m), DPR_OK);
    EXPECT_EQ(m.droppedRecords, 5u);
    ASSERT_EQ(m.answers.size(), 1u);
    EXPECT_EQ(m.answers[0].address, (Bytes{ 10, 0, 0, 7 }));
}

TEST(DnsMessageParse, NameInsideDataMayPointAnywhereEarlier)
{
    // PTR whose target is a label plus a pointer into the owner name's "_tcp.local".
    Packet p;
    p.header(k_Response, 0, 1);
    // The label _nvstream takes 10 bytes with its length, so _tcp starts at 12 + 10 = 22. The data
    // is 3 bytes for h1 and 2 for the pointer, which makes the announced 5.
    p.name("_nvstream._tcp.local").rr(DRT_PTR, DC_IN, 10, 5).label("h1").ptr(12 + 10);
    DnsMessage m;
    ASSERT_EQ(dnsParseMessage(p.b.data(), p.size(), m), DPR_OK);
    ASSERT_EQ(m.answers.size(), 1u);
    EXPECT_EQ(m.answers[0].target, "h1._tcp.local.");
}

TEST(DnsMessageNames, EscapesAwkwardLabelBytesAndRoundTrips)
{
    Packet p;
    p.header(0, 1, 0);
    // One label of eight bytes, including a dot, a backslash and the control byte 7. Those three
    // are escaped in the text form, the control byte as three decimal digits, while the space
    // stays as it is.
    p.label(std::string("a.b\\c\x07 d", 8)).label("local").u8(0).u16(DRT_PTR).u16(0x8001);
    DnsMessage m;
    ASSERT_EQ(dnsParseMessage(p.b.data(), p.size(), m), DPR_OK);
    EXPECT_EQ(m.questions[0].name, "a\\.b\\\\c\\007 d.local.");
    EXPECT_TRUE(m.questions[0].unicastResponse);

    std::vector<std::string> labels;
    ASSERT_TRUE(dnsSplitName(m.questions[0].name, labels));
    EXPECT_EQ(labels, (std::vector<std::string>{ std::string("a.b\\c\x07 d", 8), "local" }));
    EXPECT_EQ(dnsJoinName(labels), m.questions[0].name);

    Bytes written;
    ASSERT_TRUE(dnsWriteMessage(m, written));
    // The bytes can match exactly because no part of the name repeats, which leaves the writer
    // nothing to compress.
    EXPECT_EQ(written, p.b);
}

TEST(DnsMessageNames, ComparesWithoutCaseAndFinalDot)
{
    struct { const char* a; const char* b; bool equal; } cases[] = {
        { "TestPC.Local.", "testpc.local.", true },
        { "testpc.local", "testpc.local.", true },
        { "testpc.local.", "testpc2.local.", false },
        { "a\\.b.local.", "a.b.local.", false },
        { "", ".", true },
        { "\xC3\x84.local.", "\xC3\xA4.local.", false },   // only ASCII folds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dnsNamesEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(dnsAbsoluteName("host.local"), "host.local.");
    EXPECT_EQ(dnsAbsoluteName("odd\\."), "odd\\..");
    // The two backslashes form a pair, so the dot after them is a real separator and nothing is
    // added. With the single backslash above, the dot belongs to the label and the name still
    // needs its final one. Looking at the last character alone would confuse the two.
    EXPECT_EQ(dnsAbsoluteName("odd\\\\."), "odd\\\\.");
}

TEST(DnsMessageNames, RejectsInvalidPresentationNames)
{
    // In order: an empty label in the middle, an empty first label, a backslash with nothing after
    // it, two digits where three are needed, a letter among the digits, and 256, which does not
    // fit a byte.
    const char* invalid[] = { "a..b.", ".a.", "bad\\", "bad\\25", "bad\\2x5.", "bad\\256." };
    std::vector<std::string> labels;
    for (const char* name : invalid) {
        EXPECT_FALSE(dnsSplitName(name, labels)) << name;
    }
    EXPECT_FALSE(dnsSplitName(std::string(64, 'a') + ".local.", labels));
    EXPECT_TRUE(dnsSplitName(std::string(63, 'a') + ".local.", labels));
    std::string longName;
    for (int i = 0; i < 4; i++) longName += std::string(63, 'a') + ".";
    EXPECT_FALSE(dnsSplitName(longName, labels));     // 257 bytes on the wire
    // Four labels of 63 take 4 * 64 + 1 = 257 bytes. Without its first two characters the first
    // label has 61, which gives exactly 255.
    EXPECT_TRUE(dnsSplitName(longName.substr(2), labels));   // 255 bytes
}

TEST(DnsMessageWrite, CompressesNamesAndReadsBack)
{
    DnsMessage m;
    m.flags = DF_RESPONSE | DF_AUTHORITATIVE;
    DnsRecord ptr;
    ptr.name = "_nvstream._tcp.local.";
    ptr.type = DRT_PTR;
    ptr.ttl = 4500;
    ptr.target = "Test PC._nvstream._tcp.local.";
    DnsRecord srv;
    srv.name = ptr.target;
    srv.type = DRT_SRV;
    srv.cacheFlush = true;
    srv.ttl = 120;
    srv.port = 47989;
    srv.target = "testpc.local.";
    DnsRecord a;
    a.name = "testpc.local.";
    a.type = DRT_A;
    a.cacheFlush = true;
    a.address = { 192, 168, 1, 30 };
    DnsRecord other;
    other.name = "testpc.local.";
    other.type = DRT_NSEC;
    // The first two bytes look like a name pointer. They have to come back unchanged, so the
    // writer and the parser must treat the data of this type as plain bytes.
    other.rdata = { 0xC0, 0x0C, 0, 1, 0x40 };
    m.answers = { ptr };
    m.additionals = { srv, a, other };

    Bytes written;
    // Fully compressed, the records take 42, 27, 16 and 17 bytes, 114 with the header. The bound
    // below adds up to 117, so a single host name written out in full would already exceed it.
    ASSERT_TRUE(dnsWriteMessage(m, written));
    // Uncompressed the names alone take 22 + 30 + 30 + 14 + 14 + 14 bytes; compressed each
    // repeat becomes a pointer or a label plus a pointer.
    EXPECT_LT(written.size(), 12u + 22 + 10 + 10 + 2 + 10 + 6 + 9 + 2 + 2 + 10 + 4 + 2 + 10 + 5 + 1);
    DnsMessage back;
    ASSERT_EQ(dnsParseMessage(written.data(), written.size(), back), DPR_OK);
    EXPECT_EQ(back, m);
}

TEST(DnsMessageWrite, RefusesWhatCannotBeWritten)
{
    struct { const char* what; std::function<void(DnsMessage&)> spoil; } cases[] = {
        { "bad question name", [](DnsMessage& m) { m.questions.push_back({ "a..b.", DRT_A }); } },
        { "A with 5 bytes", [](DnsMessage& m) { DnsRecord r; r.name = "a."; r.type = DRT_A; r.address = { 1, 2, 3, 4, 5 }; m.answers.push_back(r); } },
        { "AAAA with 4 bytes", [](DnsMessage& m) { DnsRecord r; r.name = "a."; r.type = DRT_AAAA; r.address = { 1, 2, 3, 4 }; m.answers.push_back(r); } },
        { "TXT string of 256", [](DnsMessage& m) { DnsRecord r; r.name = "a."; r.type = DRT_TXT; r.texts = { std::string(256, 'x') }; m.answers.push_back(r); } },
        { "SRV target label of 64", [](DnsMessage& m) { DnsRecord r; r.name = "a."; r.type = DRT_SRV; r.target = std::string(64, 'x') + "."; m.additionals.push_back(r); } },
        { "raw data over 65535", [](DnsMessage& m) { DnsRecord r; r.name = "a."; r.type = 99; r.rdata.resize(65536); m.authorities.push_back(r); } },
    };
    for (const auto& c : cases) {
        DnsMessage m;
        c.spoil(m);
        // Starts with a byte in it so that the check for emptiness proves that a failed write
        // clears the buffer.
        Bytes written{ 1 };
        EXPECT_FALSE(dnsWriteMessage(m, written)) << c.what;
        EXPECT_TRUE(written.empty()) << c.what;
    }
}

TEST(DnsMessageWrite, WritesAQueryWithTheUnicastBit)
{
    DnsMessage q;
    q.questions.push_back({ "testpc.local.", DRT_A, DC_IN, false });
    q.questions.push_back({ "testpc.local.", DRT_AAAA, DC_IN, true });
    Bytes written;
    ASSERT_TRUE(dnsWriteMessage(q, written));
    Packet expected;
    // The second name repeats the first entirely and shrinks to a pointer to 12. The unicast flag
    // is the top bit of the class: 0x8000 | 1 = 0x8001.
    expected.header(0, 2, 0).name("testpc.local").u16(DRT_A).u16(1).ptr(12).u16(DRT_AAAA).u16(0x8001);
    EXPECT_EQ(written, expected.b);
}

} // namespace
