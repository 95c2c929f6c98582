/*
 * Rewrites H.264 or HEVC access units, delimited by start codes or by length fields, as Annex-B
 * with four-byte start codes. Configuration data and access units both pass through remember(),
 * which caches parameter sets by unit type in m_Headers; accessUnit() puts the cached sets in
 * front of a key picture. A configuration record also sets m_LengthSize, and length-delimited
 * access units are refused while that is 0, so the record has to be parsed before them.
 */
#include "camerabitstream.h"

namespace {

constexpr int k_H264Sps = 7;
constexpr int k_H264Pps = 8;
constexpr int k_H264Slice = 1;
constexpr int k_H264Idr = 5;
constexpr int k_HevcVps = 32;
constexpr int k_HevcSps = 33;
constexpr int k_HevcPps = 34;
constexpr int k_HevcLastPicture = 31;
constexpr int k_HevcIdrRadl = 19;
constexpr int k_HevcIdrNoLeading = 20;

int byteAt(const QByteArray& data, int offset)
{
    return static_cast<unsigned char>(data[offset]);
}

} // namespace

CameraBitstream::CameraBitstream(kvt_camera::codec kind) : m_Kind(kind) {}

// Returns the length of the start code at the offset, 3 or 4, or 0 when there is none.
int CameraBitstream::prefix(const QByteArray& data, int offset)
{
    const int left = int(data.size()) - offset;
    if (offset < 0 || left < 3 || data[offset] != 0 || data[offset + 1] != 0) {
        return 0;
    }
    if (data[offset + 2] == 1) {
        return 3;
    }
    if (left >= 4 && data[offset + 2] == 0 && data[offset + 3] == 1) {
        return 4;
    }
    return 0;
}

QList<QByteArray> CameraBitstream::split(const QByteArray& data)
{
    const int first = prefix(data, 0);
    if (data.size() < 3 || first == 0) {
        return {};
    }
    QList<QByteArray> units;
    const int size = int(data.size());
    int start = first;
    auto finish = [&](int end) {
        // A NAL unit cannot end in a zero byte, so trailing zeros are padding or belong to the
        // next start code. For 00 00 01 67 42 00 00 00 01 68 the units are 67 42 and 68.
        while (end > start && data[end - 1] == 0) {
            end--;
        }
        units.append(data.mid(start, end - start));
        return end > start;
    };
    int i = start;
    while (i < size) {
        const int found = prefix(data, i);
        if (found == 0) {
            i++;
            continue;
        }
        // One empty unit or one unit too many rejects the whole input, so callers never get a
        // partial list.
        if (!finish(i) || units.size() > k_MaxUnits) {
            return {};
        }
        start = i + found;
        i = start;
    }
    if (!finish(size) || units.size() > k_MaxUnits) {
        return {};
    }
    return units;
}

void CameraBitstream::append(QByteArray& output, const QByteArray& unit)
{
    // The explicit length is needed because the literal starts with zero bytes and would otherwise
    // read as an empty string.
    output.append("\x00\x00\x00\x01", 4);
    output.append(unit);
}

int CameraBitstream::type(const QByteArray& unit) const
{
    // The top bit of a NAL header must be zero in both codecs; -1 marks a malformed unit.
    if (unit.isEmpty() || (byteAt(unit, 0) & 0x80) != 0) {
        return -1;
    }
    if (m_Kind == kvt_camera::codec::h264) {
        // The type is the low five bits: 0x67 gives 7 (SPS), 0x65 gives 5 (IDR).
        return byteAt(unit, 0) & 0x1F;
    }
    if (m_Kind == kvt_camera::codec::hevc) {
        // The low bit of byte 0 and the high five of byte 1 hold the layer id, the last three the
        // temporal id plus one. Only layer 0 at the lowest temporal level passes; 40 01 then gives
        // 0x40 >> 1 = 32 (VPS).
        if (unit.size() < 2 || (byteAt(unit, 0) & 0x01) != 0 || byteAt(unit, 1) != 0x01) {
            return -1;
        }
        return byteAt(unit, 0) >> 1;
    }
    return -1;
}

bool CameraBitstream::parameter(int unitType) const
{
    if (m_Kind == kvt_camera::codec::h264) {
        return unitType == k_H264Sps || unitType == k_H264Pps;
    }
    if (m_Kind == kvt_camera::codec::hevc) {
        return unitType >= k_HevcVps && unitType <= k_HevcPps;
    }
    return false;
}

bool CameraBitstream::picture(int unitType) const
{
    if (m_Kind == kvt_camera::codec::h264) {
        return unitType == k_H264Slice || unitType == k_H264Idr;
    }
    // HEVC reserves types 0 to 31 for coded slices; the lower bound keeps out the -1 of a
    // malformed unit.
    return unitType >= 0 && unitType <= k_HevcLastPicture;
}

bool CameraBitstream::key(int unitType) const
{
    if (m_Kind == kvt_camera::codec::h264) {
        return unitType == k_H264Idr;
    }
    // Only IDR pictures count as key; other random access types, such as CRA (21), are handled as
    // ordinary pictures.
    return unitType == k_HevcIdrRadl || unitType == k_HevcIdrNoLeading;
}

bool CameraBitstream::remember(const QList<QByteArray>& units)
{
    for (const QByteArray& unit : units) {
        const int unitType = type(unit);
        if (unitType < 0) {
            return false;
        }
        if (!parameter(unitType)) {
            continue;
        }
        if (unit.size() > k_MaxParameterSet) {
            return false;
        }
        // There is one slot per type, so a newer set replaces the older one. Sets stored before a
        // later unit fails stay cached.
        m_Headers[unitType] = unit;
    }
    return true;
}

// Reads count units, each behind a 16-bit big-endian length, and leaves offset just past the last
// one so the caller can go on from there.
bool CameraBitstream::recordUnits(const QByteArray& data, int& offset, int count, int unitType)
{
    if (count > k_MaxListUnits) {
        return false;
    }
    const int size = int(data.size());
    for (int i = 0; i < count; i++) {
        if (size - offset < 2) {
            return false;
        }
        const int length = (byteAt(data, offset) << 8) | byteAt(data, offset + 1);
        offset += 2;
        if (length == 0 || length > size - offset) {
            return false;
        }
        const QByteArray unit = data.mid(offset, length);
        offset += length;
        // A unit must carry the type its list declares. Other types, such as SEI in an HEVC
        // record, are checked too, but remember() does not store them.
        if (type(unit) != unitType || !remember({ unit })) {
            return false;
        }
    }
    return true;
}

bool CameraBitstream::h264Record(const QByteArray& data)
{
    if (data.size() <= 6 || byteAt(data, 0) != 1) {
        return false;
    }
    // The record stores the length field's size minus one in two bits: 0xFF gives 3 + 1 = 4 bytes.
    m_LengthSize = (byteAt(data, 4) & 3) + 1;
    int offset = 6;
    if (!recordUnits(data, offset, byteAt(data, 5) & 0x1F, k_H264Sps)) {
        return false;
    }
    // The SPS list may use up the data, so the PPS count byte needs its own bounds check.
    if (offset >= data.size()) {
        return false;
    }
    const int ppsCount = byteAt(data, offset++);
    // Anything after the picture parameter sets (profile extensions) is not needed here.
    return recordUnits(data, offset, ppsCount, k_H264Pps);
}

bool CameraBitstream::hevcRecord(const QByteArray& data)
{
    if (data.size() <= 22 || byteAt(data, 0) != 1) {
        return false;
    }
    m_LengthSize = (byteAt(data, 21) & 3) + 1;
    const int arrays = byteAt(data, 22);
    int offset = 23;
    for (int i = 0; i < arrays; i++) {
        if (data.size() - offset < 3) {
            return false;
        }
        // Each array starts with three bytes: the type in the low six bits, then a 16-bit count.
        // A0 00 01 announces one VPS (32).
        const int unitType = byteAt(data, offset) & 0x3F;
        const int count = (byteAt(data, offset + 1) << 8) | byteAt(data, offset + 2);
        offset += 3;
        if (!recordUnits(data, offset, count, unitType)) {
            return false;
        }
    }
    // Unlike the H.264 record, this one must end exactly after its last array.
    return offset == data.size();
}

bool CameraBitstream::configuration(const QByteArray& data)
{
    // No configuration is acceptable: the parameter sets can still arrive inside an access unit.
    if (data.isEmpty()) {
        return true;
    }
    if (data.size() < 3 || data.size() > k_MaxConfiguration) {
        return false;
    }
    // Both record formats start with version byte 1, so they cannot be mistaken for a start code.
    if (prefix(data, 0) != 0) {
        const QList<QByteArray> units = split(data);
        return !units.isEmpty() && remember(units);
    }
    if (m_Kind == kvt_camera::codec::h264) {
        return h264Record(data);
    }
    if (m_Kind == kvt_camera::codec::hevc) {
        return hevcRecord(data);
    }
    return false;
}

CameraBitstream::Unit CameraBitstream::accessUnit(const QByteArray& data)
{
    const Unit failed;
    if (data.isEmpty() || data.size() > k_MaxAccessUnit) {
        return failed;
    }
    QList<QByteArray> units;
    if (prefix(data, 0) != 0) {
        units = split(data);
    }
    else {
        if (m_LengthSize == 0) {
            return failed;
        }
        const int size = int(data.size());
        int offset = 0;
        while (offset < size) {
            if (size - offset < m_LengthSize || units.size() >= k_MaxUnits) {
                return failed;
            }
            // A four-byte length can exceed an int, so it is gathered in 64 bits and narrowed only
            // after the check against the remaining bytes. 00 00 04 00 gives 1024.
            qint64 length = 0;
            for (int i = 0; i < m_LengthSize; i++) {
                length = (length << 8) | byteAt(data, offset + i);
            }
            offset += m_LengthSize;
            if (length == 0 || length > size - offset) {
                return failed;
            }
            units.append(data.mid(offset, int(length)));
            offset += int(length);
        }
    }
    if (units.isEmpty() || !remember(units)) {
        return failed;
    }

    bool hasPicture = false;
    bool hasKey = false;
    for (const QByteArray& unit : units) {
        const int unitType = type(unit);
        if (unitType < 0) {
            return failed;
        }
        hasPicture = hasPicture || picture(unitType);
        hasKey = hasKey || key(unitType);
    }
    Unit result;
    // Without a picture there is nothing to send; any parameter sets are already cached for the
    // next key picture.
    if (!hasPicture) {
        result.configurationOnly = true;
        return result;
    }
    if (hasKey) {
        static const QList<int> k_H264Order = { k_H264Sps, k_H264Pps };
        static const QList<int> k_HevcOrder = { k_HevcVps, k_HevcSps, k_HevcPps };
        // A set must precede those that refer to it, hence this order. Sets from this access unit
        // were cached above and take precedence; a missing one fails the unit, since a decoder
        // could not start from it.
        for (int unitType : m_Kind == kvt_camera::codec::h264 ? k_H264Order : k_HevcOrder) {
            auto cached = m_Headers.find(unitType);
            if (cached == m_Headers.end()) {
                return failed;
            }
            append(result.bytes, cached->second);
        }
    }
    for (const QByteArray& unit : units) {
        // Parameter sets are skipped here: a key picture already has them in front, and otherwise
        // they stay in the cache.
        if (!parameter(type(unit))) {
            append(result.bytes, unit);
        }
    }
    // Inserted sets and longer start codes can push the output past a limit the input met.
    if (result.bytes.size() > k_MaxAccessUnit) {
        return failed;
    }
    result.keyframe = hasKey;
    return result;
}
