// Records, no-op callbacks, version gates, sequence comparison, byte buffers and game-device
// frames of the protocol core.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkarvaInternal.h"

TEST(Records, StageNamesCoverEveryStageAndRejectOthers)
{
    EXPECT_STREQ(SkGetStageName(CONNECTION_STAGE_NONE), "none");
    EXPECT_STREQ(SkGetStageName(CONNECTION_STAGE_RTSP_HANDSHAKE), "RTSP handshake");
    EXPECT_STREQ(SkGetStageName(CONNECTION_STAGE_INPUT_STREAM_ESTABLISHMENT), "input stream establishment");
    // Runs over the whole enumeration, so a stage added before CONNECTION_STAGE_COUNT without a
    // name of its own fails here.
    for (int stage = 0; stage < CONNECTION_STAGE_COUNT; stage++) {
        EXPECT_STRNE(SkGetStageName(stage), "unknown") << stage;
    }
    // The values sit just outside both ends of the range and far beyond it. The last is the
    // smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    for (int stage : { -1, CONNECTION_STAGE_COUNT, 1000, -2147483647 - 1 }) {
        EXPECT_STREQ(SkGetStageName(stage), "unknown") << stage;
    }
}

TEST(Records, LaunchQueryAndClock)
{
    EXPECT_STREQ(SkGetLaunchUrlQueryParameters(), "&corever=1");
    uint64_t first = SkGetMillis();
    uint64_t second = PltGetMillis();
    // The two functions must read the same clock for this order to hold. Equality is allowed
    // because both calls can fall into one millisecond.
    EXPECT_LE(first, second);
}

TEST(Records, InitialisersClearEveryField)
{
    STREAM_CONFIGURATION config;
    // Filling with 0xA5 first makes any byte the initialiser skips show up as non-zero; fresh
    // stack memory might be zero by chance.
    std::memset(&config, 0xA5, sizeof(config));
    SkInitializeStreamConfiguration(&config);
    SERVER_INFORMATION info;
    std::memset(&info, 0xA5, sizeof(info));
    SkInitializeServerInformation(&info);
    DECODER_RENDERER_CALLBACKS dr;
    std::memset(&dr, 0xA5, sizeof(dr));
    SkInitializeVideoCallbacks(&dr);
    AUDIO_RENDERER_CALLBACKS ar;
    std::memset(&ar, 0xA5, sizeof(ar));
    SkInitializeAudioCallbacks(&ar);
    CONNECTION_LISTENER_CALLBACKS cl;
    std::memset(&cl, 0xA5, sizeof(cl));
    SkInitializeConnectionCallbacks(&cl);

    // Compares the raw bytes of a record, padding included, so an initialiser has to clear the
    // whole record and not just assign its fields.
    auto allZero = [](const void* p, size_t n) {
        std::vector<unsigned char> zero(n, 0);
        return std::memcmp(p, zero.data(), n) == 0;
    };
    EXPECT_TRUE(allZero(&config, sizeof(config)));
    EXPECT_TRUE(allZero(&info, sizeof(info)));
    EXPECT_TRUE(allZero(&dr, sizeof(dr)));
    EXPECT_TRUE(allZero(&ar, sizeof(ar)));
    EXPECT_TRUE(allZero(&cl, sizeof(cl)));
}

namespace {
// Counts calls of countingSubmit. It outlives a single test, so a test resets it before counting.
int s_Submitted;
// Returns a status other than the DECODE_STATUS_OK of the no-op version, so the return value alone
// tells which of the two ran.
int countingSubmit(PDECODE_UNIT)
{
    s_Submitted++;
    return DECODE_STATUS_NEED_IDR;
}
} // namespace

TEST(Records, MissingTablesBecomeNoOpTables)
{
    PDECODER_RENDERER_CALLBACKS dr = nullptr;
    PAUDIO_RENDERER_CALLBACKS ar = nullptr;
    PCONNECTION_LISTENER_CALLBACKS cl = nullptr;
    // Takes the addresses of the table pointers, since a null pointer can only be replaced through
    // its own address.
    fixupMissingCallbacks(&dr, &ar, &cl);
    ASSERT_NE(dr, nullptr);
    ASSERT_NE(ar, nullptr);
    ASSERT_NE(cl, nullptr);

    EXPECT_EQ(dr->capabilities, 0);
    EXPECT_EQ(dr->setup(VIDEO_FORMAT_H264_8BIT_420, 1920, 1080, 60, nullptr, 0), 0);
    // The no-op accepts a null decode unit and reports success, so it must not look at its
    // argument.
    EXPECT_EQ(dr->submitDecodeUnit(nullptr), DECODE_STATUS_OK);
    dr->start();
    dr->stop();
    dr->cleanup();
    EXPECT_EQ(ar->capabilities, 0);
    EXPECT_EQ(ar->init(AUDIO_CONFIG_STEREO, nullptr, nullptr, 0), 0);
    ar->decodeAndPlaySample(nullptr, 0);
    cl->stageStarting(1);
    cl->stageFailed(2, -1);
    // The listener's logger is variadic; the no-op has to tolerate extra arguments and ignore
    // them.
    cl->logMessage("%s %d\n", "ignored", 1);
    uint8_t triggers[10] = {};
    cl->setAdaptiveTriggers(0, 0, 0, 0, triggers, triggers);
}

TEST(Records, EmptySlotsAreFilledInPlaceAndGivenSlotsKept)
{
    DECODER_RENDERER_CALLBACKS drTable;
    SkInitializeVideoCallbacks(&drTable);
    // One callback and the capabilities are set and the other slots stay null, so the same call
    // must fill some slots and leave others alone.
    drTable.submitDecodeUnit = countingSubmit;
    drTable.capabilities = CAPABILITY_DIRECT_SUBMIT;
    AUDIO_RENDERER_CALLBACKS arTable;
    SkInitializeAudioCallbacks(&arTable);
    CONNECTION_LISTENER_CALLBACKS clTable;
    SkInitializeConnectionCallbacks(&clTable);

    PDECODER_RENDERER_CALLBACKS dr = &drTable;
    PAUDIO_RENDERER_CALLBACKS ar = &arTable;
    PCONNECTION_LISTENER_CALLBACKS cl = &clTable;
    fixupMissingCallbacks(&dr, &ar, &cl);

    // Unchanged pointers show that the caller's own tables were completed, not swapped for shared
    // no-op tables.
    EXPECT_EQ(dr, &drTable);
    EXPECT_EQ(ar, &arTable);
    EXPECT_EQ(cl, &clTable);
    EXPECT_EQ(drTable.submitDecodeUnit, countingSubmit);
    EXPECT_EQ(drTable.capabilities, CAPABILITY_DIRECT_SUBMIT);

    // Every slot of every table is now callable.
    const void* const* drSlots = reinterpret_cast<const void* const*>(&drTable);
    // Reads the table as an array of pointers, which works while the callbacks come first and
    // capabilities follows them directly. The offset divided by the pointer size gives the slot
    // count: an offset of 40 with 8-byte pointers would mean 5 slots.
    for (size_t i = 0; i < offsetof(DECODER_RENDERER_CALLBACKS, capabilities) / sizeof(void*); i++) {
        EXPECT_NE(drSlots[i], nullptr) << "video slot " << i;
    }
    const void* const* arSlots = reinterpret_cast<const void* const*>(&arTable);
    for (size_t i = 0; i < offsetof(AUDIO_RENDERER_CALLBACKS, capabilities) / sizeof(void*); i++) {
        EXPECT_NE(arSlots[i], nullptr) << "audio slot " << i;
    }
    const void* const* clSlots = reinterpret_cast<const void* const*>(&clTable);
    // The whole listener table is treated as callback pointers here. A member of another kind
    // would break this loop and would need a bound like the ones above.
    for (size_t i = 0; i < sizeof(clTable) / sizeof(void*); i++) {
        EXPECT_NE(clSlots[i], nullptr) << "listener slot " << i;
    }

    s_Submitted = 0;
    // Calling through the completed table proves that the given callback is still reached: the
    // status is its own and the counter moves from 0 to 1.
    EXPECT_EQ(drTable.submitDecodeUnit(nullptr), DECODE_STATUS_NEED_IDR);
    EXPECT_EQ(s_Submitted, 1);
}

// One input string with the four numbers expected from it.
struct VersionCase {
    const char* text;
    int quad[4];
};

// Text that ends early leaves the remaining numbers at 0. In "7.1..5" the third number is empty
// and counts as 0, then one dot is skipped and 5 becomes the fourth. Signs belong to the number,
// so "+5.-2" gives 5 and -2. A fifth number is ignored, and a number too large for int is clamped
// to 2147483647 without disturbing the next one.
TEST(VersionQuad, ParsesFourNumbersSkippingOneSeparatorEach)
{
    const VersionCase cases[] = {
        { "7.1.431.-1", { 7, 1, 431, -1 } },
        { "7.1.431.0", { 7, 1, 431, 0 } },
        { "12", { 12, 0, 0, 0 } },
        { "7.1", { 7, 1, 0, 0 } },
        { "", { 0, 0, 0, 0 } },
        { "3.20.3.63", { 3, 20, 3, 63 } },
        { "7.1..5", { 7, 1, 0, 5 } },
        { "abc", { 0, 0, 0, 0 } },
        { "+5.-2", { 5, -2, 0, 0 } },
        { "7.1.431.-1.99", { 7, 1, 431, -1 } },
        { "99999999999.1", { 2147483647, 1, 0, 0 } },
    };
    for (const VersionCase& c : cases) {
        // The filler 11 is not an expected value in the table, so an element the parser leaves
        // unwritten is noticed.
        int quad[4] = { 11, 11, 11, 11 };
        extractVersionQuadFromString(c.text, quad);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(quad[i], c.quad[i]) << c.text << " index " << i;
        }
    }

    int quad[4] = { 11, 11, 11, 11 };
    // A null string is accepted and must overwrite all four fillers with 0.
    extractVersionQuadFromString(nullptr, quad);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(quad[i], 0);
    }
}

// A version string and the expected answer of each gate for it. Rows are initialised by position,
// so a new field must be inserted at the same place in every row of the table.
struct GateCase {
    const char* version;
    bool sunshine;
    int rtspClientVersion;
    int controlGeneration;
    bool tcpControl;
    bool tcpInput;
    bool reliableUdpRtsp;
    bool clientPortTransport;
    bool rfiOffAt4k;
    bool hevcSplit;
    bool periodicPing;
    bool encryptedControl;
    bool smallResolutionDrc;
};

// Rows sit in pairs around the thresholds: split encode starts between builds 407 and 408 of 7.1,
// the periodic ping between 414 and 415, encrypted control between 430 and 431, and
// small-resolution changes between 445 and 446. In these rows a negative fourth number marks a
// Sunshine host, and the 4K restriction is the exact opposite of that. Major version 2 gets the
// same client version and generation as unencrypted version 7.
TEST(VersionQuad, GatesFollowTheHostVersion)
{
    const GateCase cases[] = {
        // version       sun    rtsp gen                        tcpC   tcpI   rudp   port   rfi4k  split  ping   enc    drc
        { "2.0.0.0",     false, 14, CONTROL_GENERATION_7,          false, false, false, false, true,  false, false, false, false },
        { "3.20.3.63",   false, 10, CONTROL_GENERATION_3,          true,  true,  false, false, true,  false, false, false, false },
        { "4.0.0.0",     false, 11, CONTROL_GENERATION_4,          true,  true,  false, false, true,  false, false, false, false },
        { "5.0.403.0",   false, 12, CONTROL_GENERATION_5,          false, false, true,  false, true,  false, false, false, false },
        { "5.0.404.0",   false, 12, CONTROL_GENERATION_5,          false, false, false, false, true,  false, false, false, false },
        { "6.0.0.0",     false, 13, CONTROL_GENERATION_7,          false, false, true,  true,  true,  false, false, false, false },
        { "7.0.500.0",   false, 14, CONTROL_GENERATION_7,          false, false, false, true,  true,  false, false, false, false },
        { "7.1.403.-1",  true,  14, CONTROL_GENERATION_7,          false, false, true,  true,  false, false, false, false, false },
        { "7.1.407.0",   false, 14, CONTROL_GENERATION_7,          false, false, false, true,  true,  false, false, false, false },
        { "7.1.408.0",   false, 14, CONTROL_GENERATION_7,          false, false, false, true,  true,  true,  false, false, false },
        { "7.1.414.-1",  true,  14, CONTROL_GENERATION_7,          false, false, false, true,  false, true,  false, false, false },
        { "7.1.415.0",   false, 14, CONTROL_GENERATION_7,          false, false, false, true,  true,  true,  true,  false, false },
        { "7.1.430.-1",  true,  14, CONTROL_GENERATION_7,          false, false, false, true,  false, true,  true,  false, false },
        { "7.1.431.-1",  true,  14, CONTROL_GENERATION_7_ENCRYPTED, false, false, false, true,  false, true,  true,  true,  false },
        { "7.1.431.0",   false, 14, CONTROL_GENERATION_7_ENCRYPTED, false, false, false, true,  true,  true,  true,  true,  false },
        { "7.1.445.-1",  true,  14, CONTROL_GENERATION_7_ENCRYPTED, false, false, false, true,  false, true,  true,  true,  false },
        { "7.1.446.-1",  true,  14, CONTROL_GENERATION_7_ENCRYPTED, false, false, false, true,  false, true,  true,  true,  true },
        { "7.2.0.-1",    true,  14, CONTROL_GENERATION_7_ENCRYPTED, false, false, true,  true,  false, true,  true,  true,  true },
        { "8.0.0.-1",    true,  14, CONTROL_GENERATION_7_ENCRYPTED, false, false, false, true,  false, true,  true,  true,  true },
        { "12",          false, 14, CONTROL_GENERATION_7_ENCRYPTED, false, false, false, true,  true,  true,  true,  true,  true },
    };
    for (const GateCase& c : cases) {
        // Left uninitialised because the parser writes all four elements, even for a short text
        // such as "12".
        int q[4];
        extractVersionQuadFromString(c.version, q);
        // Adds the version to each failure message of this iteration; the checks below would
        // otherwise not say which row failed.
        SCOPED_TRACE(c.version);
        EXPECT_EQ(SkVersionIsSunshine(q), c.sunshine);
        EXPECT_EQ(SkVersionRtspClientVersion(q), c.rtspClientVersion);
        EXPECT_EQ(SkVersionControlGeneration(q), c.controlGeneration);
        EXPECT_EQ(SkVersionUsesTcpControl(q), c.tcpControl);
        EXPECT_EQ(SkVersionUsesTcpInput(q), c.tcpInput);
        // This gate follows the build number and not the full version order. For majors 5 to 7,
        // builds 0 and 403 give true and 404 and above give false, so 7.2.0 is true although
        // 7.1.407 is false. Majors 4 and 8 are false even with build 0.
        EXPECT_EQ(SkVersionUsesReliableUdpRtsp(q), c.reliableUdpRtsp);
        EXPECT_EQ(SkVersionUsesClientPortTransport(q), c.clientPortTransport);
        EXPECT_EQ(SkVersionDisablesRfiAt4k(q), c.rfiOffAt4k);
        EXPECT_EQ(SkVersionKeepsHevcSplitEncode(q), c.hevcSplit);
        EXPECT_EQ(SkVersionUsesPeriodicPing(q), c.periodicPing);
        EXPECT_EQ(SkVersionUsesEncryptedControl(q), c.encryptedControl);
        EXPECT_EQ(SkVersionAllowsSmallResolutionDrc(q), c.smallResolutionDrc);
    }
}

TEST(VersionQuad, AtLeastComparesMajorMinorBuildInOrder)
{
    const struct {
        int quad[4];
        int major, minor, build;
        bool atLeast;
    } cases[] = {
        { { 7, 1, 431, -1 }, 7, 1, 431, true },
        { { 7, 1, 430, 99 }, 7, 1, 431, false },
        { { 7, 2, 0, 0 }, 7, 1, 431, true },
        { { 7, 0, 999, 0 }, 7, 1, 431, false },
        { { 8, 0, 0, 0 }, 7, 1, 431, true },
        { { 6, 9, 999, 0 }, 7, 1, 431, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SkVersionIsAtLeast(c.quad, c.major, c.minor, c.build), c.atLeast)
            << c.quad[0] << "." << c.quad[1] << "." << c.quad[2];
    }
}

// The expected order follows the wrapped difference a - b: a comes before b when that difference
// is at least half the number range. For 16 bits, 0xFFFF - 0 is 0xFFFF, above 0x8000, so 0xFFFF
// precedes 0; 0 - 0xFFFF wraps to 1, so the reverse is false. Equal numbers give 0 and are not
// before each other.
TEST(SequenceNumbers, CompareModuloTheirWidth)
{
    const struct {
        uint32_t a, b;
        bool before;
    } cases16[] = {
        { 0, 1, true },          { 1, 0, false },      { 5, 5, false },
        { 0xFFFF, 0, true },     { 0, 0xFFFF, false }, { 0xFFF0, 0x0010, true },
        { 0x0010, 0xFFF0, false }, { 0x7FFF, 0, false }, { 0, 0x7FFF, true },
        { 0x8000, 0, true },
    };
    for (const auto& c : cases16) {
        // The table stores 32-bit values for all three widths, so the 16-bit comparison needs the
        // casts. The hex format only affects the failure message.
        EXPECT_EQ(isBefore16((uint16_t)c.a, (uint16_t)c.b), c.before) << std::hex << c.a << " vs " << c.b;
    }

    const struct {
        uint32_t a, b;
        bool before;
    } cases24[] = {
        { 0, 1, true },              { 1, 0, false },            { 0xFFFFFF, 0, true },
        { 0, 0xFFFFFF, false },      { 0xFFFFF0, 0x10, true },   { 0x10, 0xFFFFF0, false },
        { 0x7FFFFF, 0, false },      { 0, 0x7FFFFF, true },      { 0x800000, 0, true },
        { 0xFFFF, 0x10000, true },   { 7, 7, false },
    };
    for (const auto& c : cases24) {
        // The arguments are 32-bit values holding 24-bit numbers, so the wrap must be done at 24
        // bits by the function itself. A plain 32-bit difference would put 0xFFFFFF after 0.
        EXPECT_EQ(isBefore24(c.a, c.b), c.before) << std::hex << c.a << " vs " << c.b;
    }

    const struct {
        uint32_t a, b;
        bool before;
    } cases32[] = {
        { 0, 1, true },                 { 1, 0, false },             { 0xFFFFFFFF, 0, true },
        { 0, 0xFFFFFFFF, false },       { 0xFFFFFFF0, 0x10, true },  { 0x10, 0xFFFFFFF0, false },
        { 0x7FFFFFFF, 0, false },       { 0, 0x7FFFFFFF, true },     { 0x80000000, 0, true },
        { 0xFFFFFF, 0x1000000, true },  { 9, 9, false },
    };
    for (const auto& c : cases32) {
        EXPECT_EQ(isBefore32(c.a, c.b), c.before) << std::hex << c.a << " vs " << c.b;
    }
}

// One put of each width fills the buffer exactly: 1 + 2 + 4 + 8 = 15 bytes. An order of 0 is
// expected to behave like little endian.
TEST(ByteBuffer, ReadsAndWritesBothByteOrders)
{
    char data[15];
    BYTE_BUFFER bb;
    for (int order : { BB_ORDER_BIG_ENDIAN, BB_ORDER_LITTLE_ENDIAN, 0 }) {
        std::memset(data, 0, sizeof(data));
        BbInitializeWrappedBuffer(&bb, data, 0, sizeof(data), order);
        ASSERT_TRUE(BbPut8(&bb, 0x01));
        ASSERT_TRUE(BbPut16(&bb, 0x0203));
        ASSERT_TRUE(BbPut32(&bb, 0x04050607));
        ASSERT_TRUE(BbPut64(&bb, 0x08090A0B0C0D0E0FULL));
        EXPECT_EQ(bb.position, 15u);
        // The buffer is full now, so even a single byte must be refused.
        EXPECT_FALSE(BbPut8(&bb, 0xFF));

        const unsigned char big[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
        // Each value is reversed within its own width: 0x0203 becomes 3, 2 and 0x04050607 becomes
        // 7, 6, 5, 4, while the order of the values stays the same.
        const unsigned char little[] = { 1, 3, 2, 7, 6, 5, 4, 15, 14, 13, 12, 11, 10, 9, 8 };
        EXPECT_EQ(0, std::memcmp(data, order == BB_ORDER_BIG_ENDIAN ? big : little, sizeof(data))) << order;

        // Wrapping the same memory again puts the position back to 0, so the reads start at the
        // first byte written.
        BbInitializeWrappedBuffer(&bb, data, 0, sizeof(data), order);
        uint8_t v8;
        uint16_t v16;
        uint32_t v32;
        uint64_t v64;
        ASSERT_TRUE(BbGet8(&bb, &v8));
        ASSERT_TRUE(BbGet16(&bb, &v16));
        ASSERT_TRUE(BbGet32(&bb, &v32));
        ASSERT_TRUE(BbGet64(&bb, &v64));
        EXPECT_EQ(v8, 0x01);
        EXPECT_EQ(v16, 0x0203);
        EXPECT_EQ(v32, 0x04050607u);
        EXPECT_EQ(v64, 0x08090A0B0C0D0E0FULL);
    }
}

TEST(ByteBuffer, ShortReadsAndWritesChangeNothing)
{
    char data[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    BYTE_BUFFER bb;
    // The window covers data[2] to data[7], holding 3 to 8. Positions count from the start of the
    // window, so after advancing by 3 the next byte is data[5], which holds 6, and 3 bytes remain.
    BbInitializeWrappedBuffer(&bb, data, 2, 6, BB_ORDER_BIG_ENDIAN);
    ASSERT_TRUE(BbAdvanceBuffer(&bb, 3));
    uint32_t v32 = 0xDEADBEEF;
    // Four bytes are needed and three remain; the call must leave both the output variable and the
    // position untouched.
    EXPECT_FALSE(BbGet32(&bb, &v32));
    EXPECT_EQ(v32, 0xDEADBEEFu);
    EXPECT_EQ(bb.position, 3u);
    EXPECT_FALSE(BbPut32(&bb, 0));
    // The null output pointer is only acceptable because the length check comes first and fails.
    EXPECT_FALSE(BbGet64(&bb, nullptr));
    // "\10" is octal for 8, so the literal spells the original eight bytes and shows that the
    // refused write stored nothing.
    EXPECT_EQ(0, std::memcmp(data, "\1\2\3\4\5\6\7\10", 8));
    // Moving past the end and moving backwards are both refused, not clamped.
    EXPECT_FALSE(BbAdvanceBuffer(&bb, 4));
    EXPECT_FALSE(BbAdvanceBuffer(&bb, -1));
    EXPECT_EQ(bb.position, 3u);
    uint16_t v16;
    // The failed calls did not use up anything: two of the three remaining bytes, 6 and 7, are
    // read here and the last one is skipped below.
    ASSERT_TRUE(BbGet16(&bb, &v16));
    EXPECT_EQ(v16, 0x0607);
    EXPECT_TRUE(BbAdvanceBuffer(&bb, 1));
    EXPECT_FALSE(BbAdvanceBuffer(&bb, 1));
}

// Seven characters plus the terminator fill the 8-byte array exactly. With eight characters the
// result is an empty string and not a truncated copy, so a caller that ignores the return value
// does not go on with a shortened text.
TEST(Strings, SafeStrcpyFailsWithoutRoomForTheTerminator)
{
    char dest[8];
    EXPECT_TRUE(PltSafeStrcpy(dest, sizeof(dest), "1234567"));
    EXPECT_STREQ(dest, "1234567");
    EXPECT_FALSE(PltSafeStrcpy(dest, sizeof(dest), "12345678"));
    EXPECT_STREQ(dest, "");
    EXPECT_TRUE(PltSafeStrcpy(dest, sizeof(dest), ""));
    // With a size of 0 there is no room even for a terminator, so the call has to fail.
    EXPECT_FALSE(PltSafeStrcpy(dest, 0, "x"));
}

TEST(GameDeviceFrame, MakeWritesTheHeaderLittleEndian)
{
    kvt_gd_frame frame = kvt_gd_make(KVT_GD_PING, 3, 258, 5);
    // 258 is 0x0102 and is stored as 02 01 00 00, so a value above 255 exposes a wrong byte order
    // that a small one would partly hide.
    const unsigned char header[12] = { 0x01, 0x0A, 0x03, 0x00, 0x02, 0x01, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00 };
    EXPECT_EQ(0, std::memcmp(kvt_gd_cdata(&frame), header, sizeof(header)));
    // The rest of the frame must be zero, so unused bytes carry no leftover memory.
    for (int i = 12; i < KVT_GD_FRAME_SIZE; i++) {
        EXPECT_EQ(frame.bytes[i], 0) << i;
    }
    EXPECT_TRUE(kvt_gd_valid(kvt_gd_cdata(&frame), sizeof(frame)));
}

TEST(GameDeviceFrame, ValidityRejectsEveryBadHeaderField)
{
    const struct {
        const char* what;
        int offset;
        uint8_t value;
    } cases[] = {
        { "version 2", KVT_GD_OFF_VERSION, 2 },   { "version 0", KVT_GD_OFF_VERSION, 0 },
        { "kind 0", KVT_GD_OFF_KIND, 0 },         { "kind 13", KVT_GD_OFF_KIND, 13 },
        { "slot 8", KVT_GD_OFF_SLOT, 8 },         { "status 5", KVT_GD_OFF_STATUS, 5 },
    };
    for (const auto& c : cases) {
        // Each case starts from a frame that differs from a valid one in a single byte, so a
        // rejection can only come from the field named in the case.
        kvt_gd_frame frame = kvt_gd_make(KVT_GD_STATE, 7, 1, 1);
        kvt_gd_data(&frame)[c.offset] = c.value;
        EXPECT_FALSE(kvt_gd_valid(kvt_gd_cdata(&frame), sizeof(frame))) << c.what;
    }

    // A generation of 0 is invalid even though the other values are in range.
    kvt_gd_frame zeroGeneration = kvt_gd_make(KVT_GD_ARRIVE, 0, 0, 1);
    EXPECT_FALSE(kvt_gd_valid(kvt_gd_cdata(&zeroGeneration), sizeof(zeroGeneration)));
    // Uses the largest values still accepted, slot 7 and generation 0xFFFFFFFF, to fix the upper
    // edges from the inside. The same frame is then refused when its length is one byte short.
    kvt_gd_frame good = kvt_gd_make(KVT_GD_STOP, 7, 0xFFFFFFFF, 0);
    kvt_gd_data(&good)[KVT_GD_OFF_STATUS] = KVT_GD_TIMEOUT;
    EXPECT_TRUE(kvt_gd_valid(kvt_gd_cdata(&good), sizeof(good)));
    EXPECT_FALSE(kvt_gd_valid(kvt_gd_cdata(&good), sizeof(good) - 1));
    EXPECT_FALSE(kvt_gd_valid(nullptr, KVT_GD_FRAME_SIZE));
}

TEST(GameDeviceFrame, FieldHelpersAreLittleEndianAndSigned)
{
    uint8_t bytes[4] = {};
    // 0x8001 is stored as 01 80. Read as unsigned it is 32769, read as signed it is 32769 - 65536
    // = -32767.
    kvt_gd_put16(bytes, 0x8001);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x80);
    EXPECT_EQ(kvt_gd_u16(bytes), 0x8001);
    EXPECT_EQ(kvt_gd_i16(bytes), -32767);
    kvt_gd_put32(bytes, 0xA1B2C3D4);
    EXPECT_EQ(bytes[0], 0xD4);
    EXPECT_EQ(bytes[3], 0xA1);
    EXPECT_EQ(kvt_gd_u32(bytes), 0xA1B2C3D4u);
}

TEST(GameDeviceFrame, LongDeviceNameStopsBeforeTheSliderPedalFlag)
{
    kvt_gd_frame frame = kvt_gd_make(KVT_GD_ARRIVE, 0, 9, 1);
    // The name fills its field completely, with no terminator. Readers therefore have to stop at
    // KVT_GD_ARRIVE_NAME_SIZE, or they would run on into the flag at byte 71.
    const std::string name(KVT_GD_ARRIVE_NAME_SIZE, 'W');
    std::memcpy(kvt_gd_data(&frame) + KVT_GD_ARRIVE_OFF_NAME, name.data(), KVT_GD_ARRIVE_NAME_SIZE);
    kvt_gd_data(&frame)[KVT_GD_ARRIVE_OFF_SLIDER_PEDALS] = 1;
    kvt_gd_put16(kvt_gd_data(&frame) + KVT_GD_ARRIVE_OFF_AXIS_VALUES, 0xFFFF);

    EXPECT_EQ(KVT_GD_ARRIVE_OFF_NAME + KVT_GD_ARRIVE_NAME_SIZE, KVT_GD_ARRIVE_OFF_SLIDER_PEDALS);
    EXPECT_EQ(frame.bytes[70], 'W');
    EXPECT_EQ(frame.bytes[71], 1);
    EXPECT_EQ(kvt_gd_i16(&frame.bytes[72]), -1);
    // These sums tie the ends of three payload layouts to the frame size. Axis values take two
    // bytes each: starting at byte 72 of a 112-byte frame with 8 bytes behind them, they leave
    // room for 32 / 2 = 16 axes.
    EXPECT_EQ(KVT_GD_ARRIVE_OFF_AXIS_VALUES + 2 * KVT_GD_MAX_AXES + 8, KVT_GD_FRAME_SIZE);
    EXPECT_EQ(KVT_GD_STATE_OFF_HATS + KVT_GD_MAX_HATS + 48, KVT_GD_FRAME_SIZE);
    EXPECT_EQ(KVT_GD_UPLOAD_OFF_CONDITION1 + KVT_GD_CONDITION_SIZE + 40, KVT_GD_FRAME_SIZE);
}
