// The public header is shared by the C core and the C++ client: both must see the same records.
#include <cstddef>
#include <cstring>

#include <gtest/gtest.h>

#include "Skarva.h"

extern "C" {
// Both symbols have C linkage so that C code can define them. g_CLayout must list its values in
// the same order as cppLayout below, because the two are matched by index.
extern const size_t g_CLayout[];
extern const size_t g_CLayoutCount;
kvt_gd_frame cMakePing(void);
}

#define LAYOUT(type, field) offsetof(type, field)

TEST(PublicHeader, RecordLayoutMatchesBetweenCAndCpp)
{
    const size_t cppLayout[] = {
        sizeof(STREAM_CONFIGURATION),
        LAYOUT(STREAM_CONFIGURATION, encryptionFlags),
        LAYOUT(STREAM_CONFIGURATION, remoteInputAesKey),
        LAYOUT(STREAM_CONFIGURATION, remoteInputAesIv),
        sizeof(SERVER_INFORMATION),
        LAYOUT(SERVER_INFORMATION, serverCodecModeSupport),
        sizeof(DECODER_RENDERER_CALLBACKS),
        LAYOUT(DECODER_RENDERER_CALLBACKS, capabilities),
        sizeof(AUDIO_RENDERER_CALLBACKS),
        LAYOUT(AUDIO_RENDERER_CALLBACKS, capabilities),
        sizeof(CONNECTION_LISTENER_CALLBACKS),
        LAYOUT(CONNECTION_LISTENER_CALLBACKS, logMessage),
        LAYOUT(CONNECTION_LISTENER_CALLBACKS, setAdaptiveTriggers),
        sizeof(DECODE_UNIT),
        LAYOUT(DECODE_UNIT, frameHostProcessingLatency),
        LAYOUT(DECODE_UNIT, receiveTimeMs),
        LAYOUT(DECODE_UNIT, bufferList),
        LAYOUT(DECODE_UNIT, hdrActive),
        LAYOUT(DECODE_UNIT, colorspace),
        sizeof(LENTRY),
        LAYOUT(LENTRY, bufferType),
        sizeof(OPUS_MULTISTREAM_CONFIGURATION),
        LAYOUT(OPUS_MULTISTREAM_CONFIGURATION, mapping),
        sizeof(SS_HDR_METADATA),
        LAYOUT(SS_HDR_METADATA, maxFullFrameLuminance),
        sizeof(kvt_gd_frame),
    };
    // Fatal on purpose: with unequal counts the loop below could read past the end of cppLayout.
    ASSERT_EQ(g_CLayoutCount, sizeof(cppLayout) / sizeof(cppLayout[0]));
    for (size_t i = 0; i < g_CLayoutCount; i++) {
        EXPECT_EQ(g_CLayout[i], cppLayout[i]) << "layout entry " << i;
    }
    // Comparing the two languages only proves they agree with each other; the literal 112 also
    // pins the frame size when both sides change together.
    EXPECT_EQ(sizeof(kvt_gd_frame), 112u);
}

TEST(PublicHeader, InlineFrameHelpersAgreeBetweenCAndCpp)
{
    // The test holds only if cMakePing builds its frame from the same four values as the C++ call
    // below.
    kvt_gd_frame fromC = cMakePing();
    kvt_gd_frame fromCpp = kvt_gd_make(KVT_GD_PING, 3, 258, 5);
    EXPECT_EQ(0, std::memcmp(kvt_gd_cdata(&fromC), kvt_gd_cdata(&fromCpp), KVT_GD_FRAME_SIZE));
}

TEST(PublicHeader, AudioConfigurationMacrosBuildTheNamedLayouts)
{
    // Each mask has one bit per channel: 0x3 has 2 bits, 0x3F has 6 and 0x63F has 8.
    EXPECT_EQ(MAKE_AUDIO_CONFIGURATION(2, 0x3), AUDIO_CONFIG_STEREO);
    EXPECT_EQ(MAKE_AUDIO_CONFIGURATION(6, 0x3F), AUDIO_CONFIG_SURROUND_51);
    EXPECT_EQ(MAKE_AUDIO_CONFIGURATION(8, 0x63F), AUDIO_CONFIG_SURROUND_71);
    EXPECT_EQ(CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(AUDIO_CONFIG_SURROUND_71), 8);
    EXPECT_EQ(CHANNEL_MASK_FROM_AUDIO_CONFIGURATION(AUDIO_CONFIG_SURROUND_71), 0x63Fu);
    // A second capability is OR-ed in to show that the extraction masks out unrelated flags and
    // still yields 4.
    EXPECT_EQ(SLICES_PER_FRAME_FROM_CAPABILITIES(CAPABILITY_SLICES_PER_FRAME(4) | CAPABILITY_PULL_RENDERER), 4);
}
