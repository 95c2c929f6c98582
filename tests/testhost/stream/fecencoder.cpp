/*
 * Builds parity bytes for erasure coding over GF(2^8). Log and antilog tables, built once on first
 * use, turn multiplication and inversion into lookups. A coefficient matrix, computed or fixed,
 * goes into encodeParity, which XORs the scaled data shards into zeroed parity blocks.
 */
#include "fecencoder.h"

#include <array>

namespace tstream {

namespace {
struct GfTables
{
    std::array<uint8_t, 512> exp {};
    std::array<int, 256> log {};
    GfTables()
    {
        int x = 1;
        for (int i = 0; i < 255; i++) {
            exp[i] = uint8_t(x);
            log[x] = i;
            x <<= 1;
            if (x & 0x100) x ^= 0x11D;
        }
        // The second copy lets gfMul index with a plain sum of two logs, at most 254 + 254 = 508,
        // without a modulo.
        for (int i = 255; i < 512; i++) exp[i] = exp[i - 255];
        log[0] = 255;
    }
};
const GfTables& tables()
{
    static const GfTables t;
    return t;
}
}

uint8_t gfMul(uint8_t a, uint8_t b)
{
    if (!a || !b) return 0;
    const GfTables& t = tables();
    return t.exp[t.log[a] + t.log[b]];
}

uint8_t gfInverse(uint8_t a)
{
    if (!a) return 0;
    const GfTables& t = tables();
    return t.exp[255 - t.log[a]];
}

std::vector<uint8_t> cauchyParityRows(int dataShards, int parityShards)
{
    std::vector<uint8_t> rows(size_t(dataShards * parityShards));
    for (int j = 0; j < parityShards; j++) {
        for (int i = 0; i < dataShards; i++) {
            // The row index j is below parityShards, so the XOR is never zero while parityShards +
            // i fits in a byte. With 2 parity shards, i = 0 and j = 1, it inverts 2 ^ 1 = 3.
            rows[size_t(j * dataShards + i)] = gfInverse(uint8_t((parityShards + i) ^ j));
        }
    }
    return rows;
}

const std::vector<uint8_t>& audioParityRows()
{
    static const std::vector<uint8_t> rows = { 0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C };
    return rows;
}

std::vector<Bytes> encodeParity(const std::vector<uint8_t>& rows, const std::vector<const Bytes*>& data,
                                size_t blockSize)
{
    const size_t d = data.size();
    // The parity count follows from the matrix size: 8 coefficients over 4 data shards give 2
    // rows.
    const size_t p = d ? rows.size() / d : 0;
    std::vector<Bytes> parity(p, Bytes(blockSize, 0));
    for (size_t j = 0; j < p; j++) {
        for (size_t i = 0; i < d; i++) {
            const uint8_t c = rows[j * d + i];
            const Bytes& src = *data[i];
            const size_t n = std::min(src.size(), blockSize);
            for (size_t k = 0; k < n; k++) parity[j][k] ^= gfMul(c, src[k]);
        }
    }
    return parity;
}

} // namespace tstream
