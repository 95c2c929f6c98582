#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Bit-level access to H.264 raw byte sequence payloads (RBSP): fixed-width fields and
// exp-Golomb codes, most significant bit first, and the emulation prevention that turns an RBSP
// into the bytes of a NAL unit and back. Every read and write is bounds-checked: a reader that
// runs past its data or a writer that runs out of room sets its failure flag, and the caller
// checks it once at the end.
namespace H264 {

class BitReader
{
public:
    BitReader(const uint8_t* data, size_t size);

    // n from 0 to 32; 0 after a failure.
    uint32_t readBits(int n);
    bool readFlag() { return readBits(1) != 0; }
    // ue(v): up to 31 leading zeros, so values up to 2^32 - 2.
    uint32_t readUe();
    // se(v): the signed mapping of ue(v).
    int32_t readSe();

    bool failed() const { return m_Failed; }
    size_t bitsLeft() const { return m_Failed ? 0 : m_Size * 8 - m_BitPos; }
    // True when what is left is exactly rbsp_trailing_bits: a one bit, then zero bits to the
    // end of the byte, and nothing after that byte.
    bool atTrailingBits() const;

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_BitPos = 0;
    bool m_Failed = false;
};

class BitWriter
{
public:
    // Writes into data, at most capacity bytes.
    BitWriter(uint8_t* data, size_t capacity);

    // n from 0 to 32; only the low n bits of value count.
    void writeBits(uint32_t value, int n);
    void writeFlag(bool flag) { writeBits(flag ? 1 : 0, 1); }
    void writeUe(uint32_t value);
    void writeSe(int32_t value);
    // rbsp_trailing_bits: the stop bit and zero bits up to the next byte boundary.
    void writeTrailingBits();

    bool failed() const { return m_Failed; }
    // Whole bytes written (a partial last byte counts).
    size_t bytesWritten() const { return (m_BitPos + 7) / 8; }

private:
    uint8_t* m_Data;
    size_t m_Capacity;
    size_t m_BitPos = 0;
    bool m_Failed = false;
};

// The RBSP of NAL unit bytes (after the header byte) with the emulation prevention bytes taken
// out. False for bytes no conforming encoder writes: 00 00 followed by 00, 01 or 02, an
// emulation prevention byte that nothing needed (00 00 03 before a byte above 03), or one at the
// very end.
bool unescapeRbsp(const uint8_t* data, size_t size, std::vector<uint8_t>* rbsp);

// Writes the RBSP into out with an emulation prevention byte after every 00 00 that precedes a
// byte of 00 to 03; the bytes written, or 0 when they would not fit into capacity. The byte
// before out (the NAL header) is never zero.
size_t escapeRbsp(const uint8_t* rbsp, size_t size, uint8_t* out, size_t capacity);

} // namespace H264
