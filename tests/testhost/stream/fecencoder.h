#pragma once

// Parity of the host's Reed-Solomon code over GF(2^8) with the polynomial 0x11D. Video blocks use
// the Cauchy rows 1 / ((P + i) XOR j); audio blocks use two fixed rows. The encoder is written
// independently of any decoder so that a wrong matrix on the receiving side shows up.

#include "bytes.h"

#include <vector>

namespace tstream {

uint8_t gfMul(uint8_t a, uint8_t b);
uint8_t gfInverse(uint8_t a);

// P rows of D coefficients each, row-major.
std::vector<uint8_t> cauchyParityRows(int dataShards, int parityShards);
const std::vector<uint8_t>& audioParityRows();

// parity[j][k] = sum_i rows[j * D + i] * data[i][k] over `blockSize` bytes; data shards shorter
// than blockSize count as zero-padded.
std::vector<Bytes> encodeParity(const std::vector<uint8_t>& rows, const std::vector<const Bytes*>& data,
                                size_t blockSize);

} // namespace tstream
