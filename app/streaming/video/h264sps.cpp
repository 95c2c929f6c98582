/*
 * Parses an H.264 sequence parameter set into an `Sps`, writes one back, and rewrites one so that
 * it announces a single reference frame. `parseSps` removes the escaping and reads the fields;
 * `writeSps` writes the fields and then escapes them. The read and write functions mirror each
 * other in field order and conditions, so a change to one needs the same change in the other.
 * Bit-level failures collect in the reader or writer, while values that bound a loop or select a
 * layout are checked on the spot.
 */
#include "h264sps.h"

#include "h264bitstream.h"

#include <algorithm>

namespace H264 {

namespace {

// The low five bits of the header byte hold the unit type: 0x67 & 0x1f = 7.
constexpr uint8_t k_NalTypeMask = 0x1f;
constexpr uint8_t k_AspectRatioExtendedSar = 255;
constexpr uint32_t k_ChromaFormat444 = 3;
constexpr int k_ScalingListDefaultScale = 8;

// What a decoder infers for the bitstream restriction fields that a VUI leaves out.
constexpr uint32_t k_InferredMaxBytesPerPicDenom = 2;
constexpr uint32_t k_InferredMaxBitsPerMbDenom = 1;
constexpr uint32_t k_InferredLog2MaxMvLength = 15;

// Six 4x4 lists come first in either case, followed by two 8x8 lists, or by six for 4:4:4.
int scalingListCount(const Sps& sps)
{
    return sps.chromaFormatIdc == k_ChromaFormat444 ? 12 : 8;
}

int scalingListSize(int index)
{
    // Indices 0 to 5 are the 4x4 lists with 16 entries, the later ones the 8x8 lists with 64.
    return index < 6 ? 16 : 64;
}

// The deltas of one scaling list, as many as the list codes: it ends early when the next
// scale reaches 0.
bool readScalingList(BitReader& reader, int size, ScalingList* list)
{
    list->deltaScale.clear();
    int lastScale = k_ScalingListDefaultScale;
    int nextScale = k_ScalingListDefaultScale;
    // A scale of 0 means that no further deltas are coded. A first delta of -8 gives 8 - 8 = 0, so
    // such a list holds one delta.
    for (int j = 0; j < size && nextScale != 0; j++) {
        const int32_t delta = reader.readSe();
        if (reader.failed()) {
            return false;
        }
        list->deltaScale.push_back(delta);
        // Brings the scale into 0 to 255 for any delta. With last scale 8 and delta -300 the sum
        // is -36, the remainder stays -36, and adding 256 gives 220. The 64-bit sum keeps extreme
        // deltas from overflowing.
        nextScale = int((int64_t(lastScale) + delta + 256) % 256 + 256) % 256;
        lastScale = nextScale == 0 ? lastScale : nextScale;
    }
    return true;
}

bool readHrd(BitReader& reader, HrdParameters* hrd)
{
    hrd->cpbCntMinus1 = reader.readUe();
    // Checked before the loop because the count bounds the writes into the arrays. The failure
    // test is needed as well: a failed read returns 0, which would pass for a valid count of one
    // entry.
    if (reader.failed() || hrd->cpbCntMinus1 >= uint32_t(k_MaxCpbCount)) {
        return false;
    }
    hrd->bitRateScale = uint8_t(reader.readBits(4));
    hrd->cpbSizeScale = uint8_t(reader.readBits(4));
    for (uint32_t i = 0; i <= hrd->cpbCntMinus1; i++) {
        hrd->bitRateValueMinus1[i] = reader.readUe();
        hrd->cpbSizeValueMinus1[i] = reader.readUe();
        hrd->cbrFlag[i] = reader.readFlag();
    }
    hrd->initialCpbRemovalDelayLengthMinus1 = uint8_t(reader.readBits(5));
    hrd->cpbRemovalDelayLengthMinus1 = uint8_t(reader.readBits(5));
    hrd->dpbOutputDelayLengthMinus1 = uint8_t(reader.readBits(5));
    hrd->timeOffsetLength = uint8_t(reader.readBits(5));
    // Failures inside the loop surface here; until then the reader just delivers zeros.
    return !reader.failed();
}

void writeHrd(BitWriter& writer, const HrdParameters& hrd)
{
    writer.writeUe(hrd.cpbCntMinus1);
    writer.writeBits(hrd.bitRateScale, 4);
    writer.writeBits(hrd.cpbSizeScale, 4);
    // The second bound keeps the array reads in range even for a structure that did not come from
    // `readHrd`.
    for (uint32_t i = 0; i <= hrd.cpbCntMinus1 && i < uint32_t(k_MaxCpbCount); i++) {
        writer.writeUe(hrd.bitRateValueMinus1[i]);
        writer.writeUe(hrd.cpbSizeValueMinus1[i]);
        writer.writeFlag(hrd.cbrFlag[i]);
    }
    writer.writeBits(hrd.initialCpbRemovalDelayLengthMinus1, 5);
    writer.writeBits(hrd.cpbRemovalDelayLengthMinus1, 5);
    writer.writeBits(hrd.dpbOutputDelayLengthMinus1, 5);
    writer.writeBits(hrd.timeOffsetLength, 5);
}

// Each optional group is read only when its flag is set; the fields of an absent group keep what
// they held before. After a failed read the remaining flags come back false, so the groups are
// skipped and the last line reports the failure.
bool readVui(BitReader& reader, VuiParameters* vui)
{
    vui->aspectRatioInfoPresentFlag = reader.readFlag();
    if (vui->aspectRatioInfoPresentFlag) {
        vui->aspectRatioIdc = uint8_t(reader.readBits(8));
        // This value announces an explicit width and height; the other values stand for themselves
        // and carry no extra fields.
        if (vui->aspectRatioIdc == k_AspectRatioExtendedSar) {
            vui->sarWidth = uint16_t(reader.readBits(16));
            vui->sarHeight = uint16_t(reader.readBits(16));
        }
    }
    vui->overscanInfoPresentFlag = reader.readFlag();
    if (vui->overscanInfoPresentFlag) {
        vui->overscanAppropriateFlag = reader.readFlag();
    }
    vui->videoSignalTypePresentFlag = reader.readFlag();
    if (vui->videoSignalTypePresentFlag) {
        vui->videoFormat = uint8_t(reader.readBits(3));
        vui->videoFullRangeFlag = reader.readFlag();
        vui->colourDescriptionPresentFlag = reader.readFlag();
        if (vui->colourDescriptionPresentFlag) {
            vui->colourPrimaries = uint8_t(reader.readBits(8));
            vui->transferCharacteristics = uint8_t(reader.readBits(8));
            vui->matrixCoefficients = uint8_t(reader.readBits(8));
        }
    }
    vui->chromaLocInfoPresentFlag = reader.readFlag();
    if (vui->chromaLocInfoPresentFlag) {
        vui->chromaSampleLocTypeTopField = reader.readUe();
        vui->chromaSampleLocTypeBottomField = reader.readUe();
    }
    vui->timingInfoPresentFlag = reader.readFlag();
    if (vui->timingInfoPresentFlag) {
        vui->numUnitsInTick = reader.readBits(32);
        vui->timeScale = reader.readBits(32);
        vui->fixedFrameRateFlag = reader.readFlag();
    }
    vui->nalHrdParametersPresentFlag = reader.readFlag();
    // The result must be passed on here: `readHrd` can refuse a count that is too large without
    // the reader having failed, and the final check would miss that.
    if (vui->nalHrdParametersPresentFlag && !readHrd(reader, &vui->nalHrd)) {
        return false;
    }
    vui->vclHrdParametersPresentFlag = reader.readFlag();
    if (vui->vclHrdParametersPresentFlag && !readHrd(reader, &vui->vclHrd)) {
        return false;
    }
    // The flag is coded once for both HRD blocks, and only if at least one of them is present.
    if (vui->nalHrdParametersPresentFlag || vui->vclHrdParametersPresentFlag) {
        vui->lowDelayHrdFlag = reader.readFlag();
    }
    vui->picStructPresentFlag = reader.readFlag();
    vui->bitstreamRestrictionFlag = reader.readFlag();
    if (vui->bitstreamRestrictionFlag) {
        vui->motionVectorsOverPicBoundariesFlag = reader.readFlag();
        vui->maxBytesPerPicDenom = reader.readUe();
        vui->maxBitsPerMbDenom = reader.readUe();
        vui->log2MaxMvLengthHorizontal = reader.readUe();
        vui->log2MaxMvLengthVertical = reader.readUe();
        vui->maxNumReorderFrames = reader.readUe();
        vui->maxDecFrameBuffering = reader.readUe();
    }
    return !reader.failed();
}

// Writes the groups in the order `readVui` expects them. Fields whose flag is false are left out,
// whatever they hold. It returns nothing, because running out of room is recorded in the writer.
void writeVui(BitWriter& writer, const VuiParameters& vui)
{
    writer.writeFlag(vui.aspectRatioInfoPresentFlag);
    if (vui.aspectRatioInfoPresentFlag) {
        writer.writeBits(vui.aspectRatioIdc, 8);
        if (vui.aspectRatioIdc == k_AspectRatioExtendedSar) {
            writer.writeBits(vui.sarWidth, 16);
            writer.writeBits(vui.sarHeight, 16);
        }
    }
    writer.writeFlag(vui.overscanInfoPresentFlag);
    if (vui.overscanInfoPresentFlag) {
        writer.writeFlag(vui.overscanAppropriateFlag);
    }
    writer.writeFlag(vui.videoSignalTypePresentFlag);
    if (vui.videoSignalTypePresentFlag) {
        writer.writeBits(vui.videoFormat, 3);
        writer.writeFlag(vui.videoFullRangeFlag);
        writer.writeFlag(vui.colourDescriptionPresentFlag);
        if (vui.colourDescriptionPresentFlag) {
            writer.writeBits(vui.colourPrimaries, 8);
            writer.writeBits(vui.transferCharacteristics, 8);
            writer.writeBits(vui.matrixCoefficients, 8);
        }
    }
    writer.writeFlag(vui.chromaLocInfoPresentFlag);
    if (vui.chromaLocInfoPresentFlag) {
        writer.writeUe(vui.chromaSampleLocTypeTopField);
        writer.writeUe(vui.chromaSampleLocTypeBottomField);
    }
    writer.writeFlag(vui.timingInfoPresentFlag);
    if (vui.timingInfoPresentFlag) {
        writer.writeBits(vui.numUnitsInTick, 32);
        writer.writeBits(vui.timeScale, 32);
        writer.writeFlag(vui.fixedFrameRateFlag);
    }
    writer.writeFlag(vui.nalHrdParametersPresentFlag);
    if (vui.nalHrdParametersPresentFlag) {
        writeHrd(writer, vui.nalHrd);
    }
    writer.writeFlag(vui.vclHrdParametersPresentFlag);
    if (vui.vclHrdParametersPresentFlag) {
        writeHrd(writer, vui.vclHrd);
    }
    if (vui.nalHrdParametersPresentFlag || vui.vclHrdParametersPresentFlag) {
        writer.writeFlag(vui.lowDelayHrdFlag);
    }
    writer.writeFlag(vui.picStructPresentFlag);
    writer.writeFlag(vui.bitstreamRestrictionFlag);
    if (vui.bitstreamRestrictionFlag) {
        writer.writeFlag(vui.motionVectorsOverPicBoundariesFlag);
        writer.writeUe(vui.maxBytesPerPicDenom);
        writer.writeUe(vui.maxBitsPerMbDenom);
        writer.writeUe(vui.log2MaxMvLengthHorizontal);
        writer.writeUe(vui.log2MaxMvLengthVertical);
        writer.writeUe(vui.maxNumReorderFrames);
        writer.writeUe(vui.maxDecFrameBuffering);
    }
}

// Expects a freshly reset `Sps`, as `parseSps` provides: absent fields are not touched, and the
// reference frame offsets are appended to what is there.
bool readSpsRbsp(BitReader& reader, Sps* sps)
{
    sps->profileIdc = uint8_t(reader.readBits(8));
    // Kept as a whole byte, so that `writeSpsRbsp` can give back each bit as it came.
    sps->constraintFlags = uint8_t(reader.readBits(8));
    sps->levelIdc = uint8_t(reader.readBits(8));
    sps->seqParameterSetId = reader.readUe();
    if (hasChromaFormatInfo(sps->profileIdc)) {
        sps->chromaFormatIdc = reader.readUe();
        // Refused at once, since the value decides below whether a further flag follows and how
        // many scaling lists are read.
        if (sps->chromaFormatIdc > k_ChromaFormat444) {
            return false;
        }
        if (sps->chromaFormatIdc == k_ChromaFormat444) {
            sps->separateColourPlaneFlag = reader.readFlag();
        }
        sps->bitDepthLumaMinus8 = reader.readUe();
        sps->bitDepthChromaMinus8 = reader.readUe();
        sps->qpprimeYZeroTransformBypassFlag = reader.readFlag();
        sps->seqScalingMatrixPresentFlag = reader.readFlag();
        if (sps->seqScalingMatrixPresentFlag) {
            for (int i = 0; i < scalingListCount(*sps); i++) {
                ScalingList& list = sps->scalingLists[size_t(i)];
                list.present = reader.readFlag();
                // A list that is not present has only its flag in the stream and stores no deltas.
                if (list.present && !readScalingList(reader, scalingListSize(i), &list)) {
                    return false;
                }
            }
        }
    }
    sps->log2MaxFrameNumMinus4 = reader.readUe();
    sps->picOrderCntType = reader.readUe();
    if (sps->picOrderCntType == 0) {
        sps->log2MaxPicOrderCntLsbMinus4 = reader.readUe();
    } else if (sps->picOrderCntType == 1) {
        sps->deltaPicOrderAlwaysZeroFlag = reader.readFlag();
        sps->offsetForNonRefPic = reader.readSe();
        sps->offsetForTopToBottomField = reader.readSe();
        const uint32_t cycle = reader.readUe();
        // Limits how many offsets the loop can append. The failure test comes first because a
        // failed read would look like an empty cycle.
        if (reader.failed() || cycle >= uint32_t(k_MaxRefFramesInPocCycle)) {
            return false;
        }
        for (uint32_t i = 0; i < cycle; i++) {
            sps->offsetForRefFrame.push_back(reader.readSe());
        }
    } else if (sps->picOrderCntType != 2) {
        return false;
    }
    sps->maxNumRefFrames = reader.readUe();
    sps->gapsInFrameNumValueAllowedFlag = reader.readFlag();
    sps->picWidthInMbsMinus1 = reader.readUe();
    sps->picHeightInMapUnitsMinus1 = reader.readUe();
    sps->frameMbsOnlyFlag = reader.readFlag();
    // The extra flag exists only in streams that may contain field-coded macroblocks.
    if (!sps->frameMbsOnlyFlag) {
        sps->mbAdaptiveFrameFieldFlag = reader.readFlag();
    }
    sps->direct8x8InferenceFlag = reader.readFlag();
    sps->frameCroppingFlag = reader.readFlag();
    if (sps->frameCroppingFlag) {
        sps->frameCropLeftOffset = reader.readUe();
        sps->frameCropRightOffset = reader.readUe();
        sps->frameCropTopOffset = reader.readUe();
        sps->frameCropBottomOffset = reader.readUe();
    }
    sps->vuiParametersPresentFlag = reader.readFlag();
    if (sps->vuiParametersPresentFlag && !readVui(reader, &sps->vui)) {
        return false;
    }
    // The fields must end exactly at the stop bit. Data left behind them would otherwise be lost
    // unnoticed when the set is written back.
    return !reader.failed() && reader.atTrailingBits();
}

// The counterpart of `readSpsRbsp`. It does not report success itself; the caller has to ask the
// writer afterwards.
void writeSpsRbsp(BitWriter& writer, const Sps& sps)
{
    writer.writeBits(sps.profileIdc, 8);
    writer.writeBits(sps.constraintFlags, 8);
    writer.writeBits(sps.levelIdc, 8);
    writer.writeUe(sps.seqParameterSetId);
    if (hasChromaFormatInfo(sps.profileIdc)) {
        writer.writeUe(sps.chromaFormatIdc);
        if (sps.chromaFormatIdc == k_ChromaFormat444) {
            writer.writeFlag(sps.separateColourPlaneFlag);
        }
        writer.writeUe(sps.bitDepthLumaMinus8);
        writer.writeUe(sps.bitDepthChromaMinus8);
        writer.writeFlag(sps.qpprimeYZeroTransformBypassFlag);
        writer.writeFlag(sps.seqScalingMatrixPresentFlag);
        if (sps.seqScalingMatrixPresentFlag) {
            for (int i = 0; i < scalingListCount(sps); i++) {
                const ScalingList& list = sps.scalingLists[size_t(i)];
                writer.writeFlag(list.present);
                if (list.present) {
                    // Writes exactly the deltas that were read. In a list that ended early, the
                    // last one brings the scale to 0 and so marks the end again.
                    for (int32_t delta : list.deltaScale) {
                        writer.writeSe(delta);
                    }
                }
            }
        }
    }
    writer.writeUe(sps.log2MaxFrameNumMinus4);
    writer.writeUe(sps.picOrderCntType);
    if (sps.picOrderCntType == 0) {
        writer.writeUe(sps.log2MaxPicOrderCntLsbMinus4);
    } else if (sps.picOrderCntType == 1) {
        writer.writeFlag(sps.deltaPicOrderAlwaysZeroFlag);
        writer.writeSe(sps.offsetForNonRefPic);
        writer.writeSe(sps.offsetForTopToBottomField);
        // The count is taken from the vector, so it cannot disagree with the offsets that follow.
        writer.writeUe(uint32_t(sps.offsetForRefFrame.size()));
        for (int32_t offset : sps.offsetForRefFrame) {
            writer.writeSe(offset);
        }
    }
    writer.writeUe(sps.maxNumRefFrames);
    writer.writeFlag(sps.gapsInFrameNumValueAllowedFlag);
    writer.writeUe(sps.picWidthInMbsMinus1);
    writer.writeUe(sps.picHeightInMapUnitsMinus1);
    writer.writeFlag(sps.frameMbsOnlyFlag);
    if (!sps.frameMbsOnlyFlag) {
        writer.writeFlag(sps.mbAdaptiveFrameFieldFlag);
    }
    writer.writeFlag(sps.direct8x8InferenceFlag);
    writer.writeFlag(sps.frameCroppingFlag);
    if (sps.frameCroppingFlag) {
        writer.writeUe(sps.frameCropLeftOffset);
        writer.writeUe(sps.frameCropRightOffset);
        writer.writeUe(sps.frameCropTopOffset);
        writer.writeUe(sps.frameCropBottomOffset);
    }
    writer.writeFlag(sps.vuiParametersPresentFlag);
    if (sps.vuiParametersPresentFlag) {
        writeVui(writer, sps.vui);
    }
    // Has to come last: it adds the stop bit and fills the final byte, which `parseSps` insists
    // on.
    writer.writeTrailingBits();
}

} // namespace

// Tells whether the chroma format, bit depth and scaling fields are present for a profile. Reader
// and writer both ask here, so they agree on the layout: 100 (High) has the fields, 66 (Baseline)
// and 77 (Main) do not.
bool hasChromaFormatInfo(uint8_t profileIdc)
{
    switch (profileIdc) {
    case 100: case 110: case 122: case 244: case 44: case 83: case 86: case 118: case 128: case 138:
    case 139: case 134: case 135:
        return true;
    default:
        return false;
    }
}

// Takes the unit from its header byte on, without a start code. After false the output may be
// partly filled and must not be used.
bool parseSps(const uint8_t* nal, size_t size, Sps* sps)
{
    *sps = Sps();
    // Needs the header and at least one payload byte; the size test also protects the access to
    // the first byte.
    if (size < 2 || (nal[0] & k_NalTypeMask) != k_NalTypeSps) {
        return false;
    }
    // Stored whole, with the bits above the type, so that `writeSps` can repeat it unchanged.
    sps->nalHeader = nal[0];
    std::vector<uint8_t> rbsp;
    if (!unescapeRbsp(nal + 1, size - 1, &rbsp)) {
        return false;
    }
    BitReader reader(rbsp.data(), rbsp.size());
    return readSpsRbsp(reader, sps);
}

// Returns the size of the complete unit with its header byte, or 0 if it does not fit. After 0 the
// output may already have been partly overwritten.
size_t writeSps(const Sps& sps, uint8_t* out, size_t capacity)
{
    // Without room for the header, `capacity - 1` below would wrap around to a huge size.
    if (capacity < 1) {
        return 0;
    }
    // An RBSP is never longer than its escaped form: capacity bytes hold any that can fit.
    std::vector<uint8_t> rbsp(capacity);
    BitWriter writer(rbsp.data(), rbsp.size());
    writeSpsRbsp(writer, sps);
    if (writer.failed()) {
        return 0;
    }
    out[0] = sps.nalHeader;
    const size_t escaped = escapeRbsp(rbsp.data(), writer.bytesWritten(), out + 1, capacity - 1);
    // The payload holds at least its stop bit, so 0 from the escaping can only mean a lack of
    // room. The added 1 is the header byte.
    return escaped == 0 ? 0 : escaped + 1;
}

// Changes the reference frame count and the matching buffer limits in the VUI, adding whatever the
// set lacks to carry them. The other fields stay as they were parsed.
void limitToOneReferenceFrame(Sps* sps)
{
    sps->maxNumRefFrames = 1;
    VuiParameters& vui = sps->vui;
    if (!sps->vuiParametersPresentFlag) {
        sps->vuiParametersPresentFlag = true;
        // Starts from the defaults, so that nothing left in an unused structure gets written now
        // that the flag is set.
        vui = VuiParameters();
    }
    // Adding the restriction makes all of its fields explicit. The motion vector and size fields
    // therefore get the values a decoder would assume anyway, and 0 reorder frames says that no
    // frame is held back for output order. A restriction that is already present keeps its own
    // values for these fields.
    if (!vui.bitstreamRestrictionFlag) {
        vui.bitstreamRestrictionFlag = true;
        vui.motionVectorsOverPicBoundariesFlag = true;
        vui.maxBytesPerPicDenom = k_InferredMaxBytesPerPicDenom;
        vui.maxBitsPerMbDenom = k_InferredMaxBitsPerMbDenom;
        vui.log2MaxMvLengthHorizontal = k_InferredLog2MaxMvLength;
        vui.log2MaxMvLengthVertical = k_InferredLog2MaxMvLength;
        vui.maxNumReorderFrames = 0;
    }
    // Reordering cannot exceed the buffer.
    vui.maxNumReorderFrames = std::min<uint32_t>(vui.maxNumReorderFrames, 1);
    // Set even if the stream gave its own value. It matches the single reference frame, so a
    // decoder that sizes its buffer from this field can hold one frame instead of the maximum for
    // the level.
    vui.maxDecFrameBuffering = 1;
}

// Runs parse, limit and write in turn and returns the bytes written, or 0 if the unit is refused
// or does not fit. The result can be longer than the input, because a VUI or restriction may be
// added, so the output needs spare room.
size_t rewriteSpsForOneReferenceFrame(const uint8_t* nal, size_t size, uint8_t* out, size_t capacity)
{
    // Zero bytes after the unit belong to the byte stream; they stay as they came.
    size_t unitSize = size;
    // They must go before parsing, since `parseSps` accepts nothing after the stop bit. No part of
    // the unit is lost, because its last byte contains that bit and is not zero. Input of zeros
    // alone shrinks to size 0 and is then refused.
    while (unitSize > 0 && nal[unitSize - 1] == 0) {
        unitSize--;
    }
    const size_t trailingZeros = size - unitSize;

    Sps sps;
    if (!parseSps(nal, unitSize, &sps)) {
        return 0;
    }
    limitToOneReferenceFrame(&sps);
    // Tested before the subtraction below, which is unsigned and would wrap.
    if (capacity < trailingZeros) {
        return 0;
    }
    // The unit gets only the room that the zeros leave. With a capacity of 64 and 2 trailing zeros
    // it may take 62 bytes, so the fill afterwards always fits.
    const size_t written = writeSps(sps, out, capacity - trailingZeros);
    if (written == 0) {
        return 0;
    }
    std::fill(out + written, out + written + trailingZeros, uint8_t(0));
    return written + trailingZeros;
}

} // namespace H264
