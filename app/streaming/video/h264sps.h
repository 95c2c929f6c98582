#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The H.264 sequence parameter set, read and written bit-exactly: writing an unchanged set
// gives back the bytes it was read from. The decoder rewrites the SPS of streams whose backend
// cannot recover from reference frame invalidation so that the decoder holds a single reference
// frame and outputs each picture at once.
//
// Values are kept as coded (ue/se values, not their derived meanings); only the structure is
// checked: the counts that size arrays, chroma_format_idc (it decides the number of scaling
// lists) and pic_order_cnt_type.
namespace H264 {

constexpr uint8_t k_NalTypeSps = 7;
constexpr int k_MaxCpbCount = 32;
constexpr int k_MaxRefFramesInPocCycle = 256;
// A rewritten unit is at most this much longer than the one it replaces.
constexpr size_t k_MaxSpsGrowth = 16;

struct HrdParameters
{
    uint32_t cpbCntMinus1 = 0;
    uint8_t bitRateScale = 0;
    uint8_t cpbSizeScale = 0;
    std::array<uint32_t, k_MaxCpbCount> bitRateValueMinus1 {};
    std::array<uint32_t, k_MaxCpbCount> cpbSizeValueMinus1 {};
    std::array<bool, k_MaxCpbCount> cbrFlag {};
    uint8_t initialCpbRemovalDelayLengthMinus1 = 0;
    uint8_t cpbRemovalDelayLengthMinus1 = 0;
    uint8_t dpbOutputDelayLengthMinus1 = 0;
    uint8_t timeOffsetLength = 0;

    bool operator==(const HrdParameters&) const = default;
};

struct VuiParameters
{
    bool aspectRatioInfoPresentFlag = false;
    uint8_t aspectRatioIdc = 0;
    uint16_t sarWidth = 0;
    uint16_t sarHeight = 0;
    bool overscanInfoPresentFlag = false;
    bool overscanAppropriateFlag = false;
    bool videoSignalTypePresentFlag = false;
    uint8_t videoFormat = 0;
    bool videoFullRangeFlag = false;
    bool colourDescriptionPresentFlag = false;
    uint8_t colourPrimaries = 0;
    uint8_t transferCharacteristics = 0;
    uint8_t matrixCoefficients = 0;
    bool chromaLocInfoPresentFlag = false;
    uint32_t chromaSampleLocTypeTopField = 0;
    uint32_t chromaSampleLocTypeBottomField = 0;
    bool timingInfoPresentFlag = false;
    uint32_t numUnitsInTick = 0;
    uint32_t timeScale = 0;
    bool fixedFrameRateFlag = false;
    bool nalHrdParametersPresentFlag = false;
    HrdParameters nalHrd;
    bool vclHrdParametersPresentFlag = false;
    HrdParameters vclHrd;
    bool lowDelayHrdFlag = false; // only with an HRD
    bool picStructPresentFlag = false;
    bool bitstreamRestrictionFlag = false;
    bool motionVectorsOverPicBoundariesFlag = false;
    uint32_t maxBytesPerPicDenom = 0;
    uint32_t maxBitsPerMbDenom = 0;
    uint32_t log2MaxMvLengthHorizontal = 0;
    uint32_t log2MaxMvLengthVertical = 0;
    uint32_t maxNumReorderFrames = 0;
    uint32_t maxDecFrameBuffering = 0;

    bool operator==(const VuiParameters&) const = default;
};

// One scaling list as coded: the delta_scale values up to the one that ends the list.
struct ScalingList
{
    bool present = false;
    std::vector<int32_t> deltaScale;

    bool operator==(const ScalingList&) const = default;
};

struct Sps
{
    uint8_t nalHeader = 0; // forbidden_zero_bit, nal_ref_idc, nal_unit_type (7)
    uint8_t profileIdc = 0;
    uint8_t constraintFlags = 0; // constraint_set0..5 flags and reserved_zero_2bits, as one byte
    uint8_t levelIdc = 0;
    uint32_t seqParameterSetId = 0;

    // Present for the high profiles only (hasChromaFormatInfo).
    uint32_t chromaFormatIdc = 1;
    bool separateColourPlaneFlag = false;
    uint32_t bitDepthLumaMinus8 = 0;
    uint32_t bitDepthChromaMinus8 = 0;
    bool qpprimeYZeroTransformBypassFlag = false;
    bool seqScalingMatrixPresentFlag = false;
    std::array<ScalingList, 12> scalingLists {};

    uint32_t log2MaxFrameNumMinus4 = 0;
    uint32_t picOrderCntType = 0;
    uint32_t log2MaxPicOrderCntLsbMinus4 = 0;
    bool deltaPicOrderAlwaysZeroFlag = false;
    int32_t offsetForNonRefPic = 0;
    int32_t offsetForTopToBottomField = 0;
    std::vector<int32_t> offsetForRefFrame;
    uint32_t maxNumRefFrames = 0;
    bool gapsInFrameNumValueAllowedFlag = false;
    uint32_t picWidthInMbsMinus1 = 0;
    uint32_t picHeightInMapUnitsMinus1 = 0;
    bool frameMbsOnlyFlag = true;
    bool mbAdaptiveFrameFieldFlag = false;
    bool direct8x8InferenceFlag = false;
    bool frameCroppingFlag = false;
    uint32_t frameCropLeftOffset = 0;
    uint32_t frameCropRightOffset = 0;
    uint32_t frameCropTopOffset = 0;
    uint32_t frameCropBottomOffset = 0;
    bool vuiParametersPresentFlag = false;
    VuiParameters vui;

    bool operator==(const Sps&) const = default;
};

// Whether the profile codes chroma_format_idc, bit depths and scaling matrices.
bool hasChromaFormatInfo(uint8_t profileIdc);

// Reads an SPS NAL unit (header byte first, no start code, no trailing zero bytes). False when
// the bytes are no complete SPS: a wrong unit type, a field past the end, unknown structure, or
// anything but rbsp_trailing_bits after the VUI.
bool parseSps(const uint8_t* nal, size_t size, Sps* sps);

// Writes the NAL unit of an SPS into out; the bytes written, or 0 when they do not fit into
// capacity.
size_t writeSps(const Sps& sps, uint8_t* out, size_t capacity);

// At most one reference frame and a decoded picture buffer of one frame, so every picture is
// output as soon as it is decoded: max_num_ref_frames 1 and the VUI's max_dec_frame_buffering 1
// (with bitstream_restriction and, when missing, the VUI added; fields that were absent take
// the values a decoder would have inferred, and no reordering).
void limitToOneReferenceFrame(Sps* sps);

// The whole fix-up of one SPS NAL unit (header byte first, trailing zero bytes allowed, which
// are kept): parsed, limited, written into out. The bytes written, or 0 when the unit cannot be
// read or the result would not fit into capacity; the caller then uses the unit unchanged.
size_t rewriteSpsForOneReferenceFrame(const uint8_t* nal, size_t size, uint8_t* out, size_t capacity);

} // namespace H264
