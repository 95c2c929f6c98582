/*
 * Moves H.264 fields between bits and integers, and payloads between their raw and escaped forms.
 * Reading runs `unescapeRbsp` first and then a `BitReader`; writing runs a `BitWriter` first and
 * then `escapeRbsp`. Reader and writer work directly in the caller's buffer, which must outlive
 * them. Multi-bit codes are built on `readBits` and `writeBits`, and a failure flag, once set,
 * stays set.
 */
#include "h264bitstream.h"

namespace H264 {

namespace {

constexpr uint8_t k_EmulationPreventionByte = 0x03;
constexpr int k_MaxUeLeadingZeros = 31;

} // namespace

BitReader::BitReader(const uint8_t* data, size_t size)
    : m_Data(data)
    , m_Size(size)
{
}

uint32_t BitReader::readBits(int n)
{
    // The subtraction cannot wrap, because the position never moves past the end.
    if (m_Failed || n < 0 || n > 32 || size_t(n) > m_Size * 8 - m_BitPos) {
        m_Failed = true;
        return 0;
    }
    uint32_t value = 0;
    for (int i = 0; i < n; i++) {
        const uint8_t byte = m_Data[m_BitPos / 8];
        value = (value << 1) | ((byte >> (7 - m_BitPos % 8)) & 1);
        m_BitPos++;
    }
    return value;
}

uint32_t BitReader::readUe()
{
    int leadingZeros = 0;
    while (!readFlag()) {
        // A failed read looks like a zero bit, so without the first test the loop would keep
        // counting past the end.
        if (m_Failed || ++leadingZeros > k_MaxUeLeadingZeros) {
            m_Failed = true;
            return 0;
        }
    }
    const uint64_t suffix = readBits(leadingZeros);
    // Bits 00101: two zeros, suffix 1, so 4 - 1 + 1 = 4.
    return m_Failed ? 0 : uint32_t((uint64_t(1) << leadingZeros) - 1 + suffix);
}

int32_t BitReader::readSe()
{
    const uint32_t code = readUe();
    // Odd codes are positive: 1 -> 1, 2 -> -1, 3 -> 2, ...
    return (code & 1) ? int32_t((uint64_t(code) + 1) / 2) : -int32_t(code / 2);
}

bool BitReader::atTrailingBits() const
{
    if (m_Failed) {
        return false;
    }
    // The last r bits of the data: a one, then r - 1 zeros.
    const size_t r = m_Size * 8 - m_BitPos;
    if (r == 0 || r > 8) {
        return false;
    }
    // With r = 3 the last byte must end in 100: low = 4 = 1 << 2.
    const uint32_t low = m_Data[m_Size - 1] & ((1u << r) - 1);
    return low == (1u << (r - 1));
}

BitWriter::BitWriter(uint8_t* data, size_t capacity)
    : m_Data(data)
    , m_Capacity(capacity)
{
}

void BitWriter::writeBits(uint32_t value, int n)
{
    if (m_Failed || n < 0 || n > 32 || size_t(n) > m_Capacity * 8 - m_BitPos) {
        m_Failed = true;
        return;
    }
    for (int i = n - 1; i >= 0; i--) {
        const size_t byteIndex = m_BitPos / 8;
        const int shift = 7 - int(m_BitPos % 8);
        // Clearing each byte at its first bit lets the buffer start with any content, since the OR
        // below can only set bits.
        if (shift == 7) {
            m_Data[byteIndex] = 0;
        }
        m_Data[byteIndex] |= uint8_t(((value >> i) & 1) << shift);
        m_BitPos++;
    }
}

void BitWriter::writeUe(uint32_t value)
{
    // Value 4 gives 5 (binary 101) and length 2, written as 00, 1, 01. The 64-bit sum keeps the
    // largest value from wrapping.
    const uint64_t codeNum = uint64_t(value) + 1;
    int length = 0;
    while ((codeNum >> (length + 1)) != 0) {
        length++;
    }
    writeBits(0, length);
    // The leading one bit and the suffix: at most 33 bits, so in two steps.
    writeBits(1, 1);
    writeBits(uint32_t(codeNum & ((uint64_t(1) << length) - 1)), length);
}

void BitWriter::writeSe(int32_t value)
{
    // 2 becomes 3 and -2 becomes 4, the inverse of `readSe`.
    writeUe(value > 0 ? uint32_t(2 * int64_t(value) - 1) : uint32_t(-2 * int64_t(value)));
}

void BitWriter::writeTrailingBits()
{
    writeBits(1, 1);
    // A failed write does not advance the position, so the flag must end the loop.
    while (!m_Failed && m_BitPos % 8 != 0) {
        writeBits(0, 1);
    }
}

bool unescapeRbsp(const uint8_t* data, size_t size, std::vector<uint8_t>* rbsp)
{
    rbsp->clear();
    rbsp->reserve(size);
    int zeros = 0;
    for (size_t i = 0; i < size; i++) {
        const uint8_t byte = data[i];
        if (zeros >= 2) {
            if (byte < k_EmulationPreventionByte) {
                return false; // a start code (or its emulation) inside the unit
            }
            if (byte == k_EmulationPreventionByte) {
                if (i + 1 >= size || data[i + 1] > k_EmulationPreventionByte) {
                    return false;
                }
                // The dropped byte breaks the run: 00 00 03 01 yields 00 00 01.
                zeros = 0;
                continue;
            }
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        rbsp->push_back(byte);
    }
    return true;
}

size_t escapeRbsp(const uint8_t* rbsp, size_t size, uint8_t* out, size_t capacity)
{
    size_t written = 0;
    int zeros = 0;
    for (size_t i = 0; i < size; i++) {
        const uint8_t byte = rbsp[i];
        if (zeros >= 2 && byte <= k_EmulationPreventionByte) {
            if (written >= capacity) {
                return 0;
            }
            out[written++] = k_EmulationPreventionByte;
            // The count restarts with the byte written next: 00 00 00 00 becomes 00 00 03 00 00.
            zeros = 0;
        }
        if (written >= capacity) {
            return 0;
        }
        out[written++] = byte;
        zeros = byte == 0 ? zeros + 1 : 0;
    }
    return written;
}

} // namespace H264
