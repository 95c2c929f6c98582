// The coder must produce, byte for byte, what the host's coder does: its parity is checked
// against ISA-L fed the same Cauchy rows (an independent implementation), and its recovered
// shards against a plain decoder that inverts the whole D x D decode matrix. Every case runs on
// every multiply kernel the processor has; test_reedsolomon_gfni_model runs the affine kernels on
// a model of GF2P8AFFINEQB where the processor lacks GFNI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <isa-l/erasure_code.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

extern "C" {
#include "rs.h"
}

// GF2P8AFFINEQB with immediate 0 as Intel's manual defines it, for one byte: bit i of the result
// is the parity of (byte 7 - i of the matrix quadword) AND x. The model build of the coder runs
// its affine kernels on this.
extern "C" unsigned char reed_solomon_model_affine(unsigned long long matrix, unsigned char x)
{
    unsigned char r = 0;
    for (int i = 0; i < 8; i++) {
        const unsigned char row = (unsigned char)(matrix >> (8 * (7 - i)));
        r |= (unsigned char)(__builtin_parity(row & x) << i);
    }
    return r;
}

namespace {

using Bytes = std::vector<unsigned char>;

unsigned char gfMul(unsigned char a, unsigned char b) { return reed_solomon_gf_mul(a, b); }

unsigned char gfInv(unsigned char a)
{
    for (int x = 1; x < 256; x++) {
        if (gfMul(a, (unsigned char)x) == 1) {
            return (unsigned char)x;
        }
    }
    return 0;
}

// The Cauchy rows written out independently of the coder.
Bytes cauchyRows(int d, int p)
{
    Bytes rows((size_t)d * p);
    for (int j = 0; j < p; j++) {
        for (int i = 0; i < d; i++) {
            rows[(size_t)j * d + i] = gfInv((unsigned char)((p + i) ^ j));
        }
    }
    return rows;
}

// Plain decoder: full D x D matrix of surviving rows, textbook Gauss-Jordan, row e of the inverse.
bool referenceReconstruct(const Bytes& m, int d, int p, std::vector<Bytes>& shards,
                          const std::vector<int>& missing)
{
    std::vector<int> rows;
    for (int i = 0; i < d; i++) {
        if (std::find(missing.begin(), missing.end(), i) == missing.end()) {
            rows.push_back(i);
        }
    }
    int erased = d - (int)rows.size();
    for (int j = 0; j < p && (int)rows.size() < d; j++) {
        if (std::find(missing.begin(), missing.end(), d + j) == missing.end()) {
            rows.push_back(d + j);
        }
    }
    if (erased == 0) {
        return true;
    }
    if ((int)rows.size() < d) {
        return false;
    }
    // Augmented [M | I].
    std::vector<Bytes> aug(d, Bytes(2 * d, 0));
    for (int r = 0; r < d; r++) {
        for (int c = 0; c < d; c++) {
            aug[r][c] = m[(size_t)rows[r] * d + c];
        }
        aug[r][d + r] = 1;
    }
    for (int c = 0; c < d; c++) {
        int piv = c;
        while (piv < d && aug[piv][c] == 0) {
            piv++;
        }
        if (piv == d) {
            return false;
        }
        std::swap(aug[piv], aug[c]);
        unsigned char inv = gfInv(aug[c][c]);
        for (auto& v : aug[c]) {
            v = gfMul(v, inv);
        }
        for (int r = 0; r < d; r++) {
            if (r != c && aug[r][c] != 0) {
                unsigned char f = aug[r][c];
                for (int x = 0; x < 2 * d; x++) {
                    aug[r][x] ^= gfMul(f, aug[c][x]);
                }
            }
        }
    }
    size_t len = shards[0].size();
    for (int e : missing) {
        if (e >= d) {
            continue;
        }
        Bytes out(len, 0);
        for (int r = 0; r < d; r++) {
            unsigned char f = aug[e][d + r];
            for (size_t b = 0; b < len; b++) {
                out[b] ^= gfMul(f, shards[rows[r]][b]);
            }
        }
        shards[e] = out;
    }
    return true;
}

struct Block {
    int d, p;
    std::vector<Bytes> shards;  // data then parity
    std::vector<unsigned char*> ptrs;
    Bytes marks;

    Block(int d_, int p_, int len, unsigned seed) : d(d_), p(p_), shards(d_ + p_, Bytes(len)), marks(d_ + p_, 0)
    {
        std::mt19937 rng(seed);
        for (int i = 0; i < d; i++) {
            for (auto& b : shards[i]) {
                b = (unsigned char)rng();
            }
        }
        for (auto& s : shards) {
            ptrs.push_back(s.data());
        }
    }
};

// ISA-L parity for the same rows.
void isalEncode(Block& blk)
{
    Bytes rows = cauchyRows(blk.d, blk.p);
    std::vector<unsigned char> tables(32 * (size_t)blk.d * blk.p);
    ec_init_tables(blk.d, blk.p, rows.data(), tables.data());
    ec_encode_data((int)blk.shards[0].size(), blk.d, blk.p, tables.data(), blk.ptrs.data(),
                   blk.ptrs.data() + blk.d);
}

// Shift-and-add product modulo a field polynomial, independent of the coder's tables.
unsigned char polyMul(unsigned char a, unsigned char b, unsigned poly)
{
    unsigned r = 0, x = a;
    for (int bit = 0; bit < 8; bit++) {
        if ((b >> bit) & 1u) {
            r ^= x;
        }
        x <<= 1;
        if (x & 0x100u) {
            x ^= poly;
        }
    }
    return (unsigned char)r;
}

constexpr unsigned kCoderPolynomial = 0x11D;  // x^8 + x^4 + x^3 + x^2 + 1, the hosts' field
constexpr unsigned kGfniPolynomial = 0x11B;   // GF2P8MULB's field, which the coder cannot use

// The model itself against matrices whose effect is known: the identity and the bit reversal.
TEST(AffineModel, KnownMatrices)
{
    for (int x = 0; x < 256; x++) {
        unsigned char reversed = 0;
        for (int bit = 0; bit < 8; bit++) {
            reversed |= (unsigned char)(((x >> bit) & 1) << (7 - bit));
        }
        ASSERT_EQ(reed_solomon_model_affine(0x0102040810204080ull, (unsigned char)x), x);
        ASSERT_EQ(reed_solomon_model_affine(0x8040201008040201ull, (unsigned char)x), reversed);
        ASSERT_EQ(reed_solomon_model_affine(0, (unsigned char)x), 0);
    }
}

// The coder's matrix of every constant c, through the instruction's model, multiplies every byte
// by c in the coder's field (not in GF2P8MULB's, which differs for some pair).
TEST(AffineModel, CoderMatrixMultipliesInTheCoderField)
{
    reed_solomon_init();
    int differsFromGfniField = 0;
    for (int c = 0; c < 256; c++) {
        const unsigned long long m = reed_solomon_affine_matrix((unsigned char)c);
        for (int x = 0; x < 256; x++) {
            const unsigned char want = polyMul((unsigned char)c, (unsigned char)x, kCoderPolynomial);
            ASSERT_EQ(want, reed_solomon_gf_mul((unsigned char)c, (unsigned char)x)) << c << " * " << x;
            ASSERT_EQ(reed_solomon_model_affine(m, (unsigned char)x), want) << c << " * " << x;
            differsFromGfniField += want != polyMul((unsigned char)c, (unsigned char)x, kGfniPolynomial);
        }
    }
    EXPECT_GT(differsFromGfniField, 0);
}

#if defined(__x86_64__)
__attribute__((target("gfni"))) unsigned char instructionAffine(unsigned long long matrix, unsigned char x)
{
    const __m128i r = _mm_gf2p8affine_epi64_epi8(_mm_set1_epi8((char)x), _mm_set1_epi64x((long long)matrix), 0);
    return (unsigned char)_mm_cvtsi128_si32(r);
}
#endif

// Where the processor has GFNI, the model is the instruction, for every coder matrix and byte.
TEST(AffineModel, MatchesTheInstruction)
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("gfni")) {
        GTEST_SKIP() << "this processor has no GFNI; the model stands alone here";
    }
    reed_solomon_init();
    for (int c = 0; c < 256; c++) {
        const unsigned long long m = reed_solomon_affine_matrix((unsigned char)c);
        for (int x = 0; x < 256; x++) {
            ASSERT_EQ(instructionAffine(m, (unsigned char)x), reed_solomon_model_affine(m, (unsigned char)x)) << c << " " << x;
        }
    }
#else
    GTEST_SKIP() << "not an x86-64 build";
#endif
}

// Every case runs once per multiply kernel; a kernel this processor lacks is skipped.
class ReedSolomon : public ::testing::TestWithParam<reed_solomon_kernel_t> {
protected:
    static void SetUpTestSuite() { reed_solomon_init(); }
    void SetUp() override
    {
        m_Previous = reed_solomon_kernel();
        if (reed_solomon_select_kernel(GetParam()) != 0) {
            GTEST_SKIP() << "this processor or its system lacks the " << reed_solomon_kernel_name(GetParam())
                         << " kernel's instructions"
#ifndef RS_GFNI_MODEL
                         << " (test_reedsolomon_gfni_model runs the affine kernels on a model of GF2P8AFFINEQB)"
#endif
                ;
        }
        ASSERT_EQ(reed_solomon_kernel(), GetParam());
    }
    void TearDown() override { reed_solomon_select_kernel(m_Previous); }

private:
    reed_solomon_kernel_t m_Previous = RS_KERNEL_PORTABLE;
};

INSTANTIATE_TEST_SUITE_P(Kernels, ReedSolomon,
                         ::testing::Values(RS_KERNEL_PORTABLE, RS_KERNEL_AVX2, RS_KERNEL_AVX512,
                                           RS_KERNEL_GFNI_AVX2, RS_KERNEL_GFNI_AVX512),
                         [](const auto& info) { return std::string(reed_solomon_kernel_name(info.param)); });

TEST_P(ReedSolomon, CodingMatrixIsIdentityOverCauchyRows)
{
    for (auto [d, p] : {std::pair{1, 1}, {4, 2}, {20, 5}, {200, 55}, {1, 254}}) {
        reed_solomon* rs = reed_solomon_new(d, p);
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(rs->shards, d + p);
        Bytes expected = cauchyRows(d, p);
        for (int r = 0; r < d; r++) {
            for (int c = 0; c < d; c++) {
                ASSERT_EQ(rs->m[r * d + c], r == c ? 1 : 0);
            }
        }
        EXPECT_EQ(0, memcmp(rs->m + d * d, expected.data(), expected.size())) << d << "+" << p;
        EXPECT_EQ(0, memcmp(rs->parity, expected.data(), expected.size()));
        reed_solomon_release(rs);
    }
}

// D = 1, P = 1: parity = inverse[1] * data = data.
TEST_P(ReedSolomon, SingleDataSingleParityCopiesData)
{
    reed_solomon* rs = reed_solomon_new(1, 1);
    ASSERT_NE(rs, nullptr);
    Block blk(1, 1, 100, 7);
    ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), 2, 100));
    EXPECT_EQ(blk.shards[0], blk.shards[1]);
    reed_solomon_release(rs);
}

TEST_P(ReedSolomon, RejectsOutOfRangeCounts)
{
    struct Case { int d, p; } cases[] = {{0, 1}, {1, 0}, {200, 56}, {128, 128}, {-1, 4}};
    for (auto c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(reed_solomon_new(c.d, c.p), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "err=1\n") << c.d << "+" << c.p;
    }
    reed_solomon_release(nullptr);
}

// Our parity equals ISA-L's for every geometry, including lengths around the SIMD widths.
TEST_P(ReedSolomon, EncodeMatchesIsal)
{
    struct Case { int d, p, len; } cases[] = {
        {1, 1, 1}, {4, 2, 31}, {4, 2, 32}, {4, 2, 33}, {5, 3, 63}, {7, 4, 64}, {9, 5, 65},
        {20, 5, 1400}, {100, 25, 1416}, {200, 55, 1400}, {3, 7, 97}, {128, 127, 200},
    };
    for (auto c : cases) {
        reed_solomon* rs = reed_solomon_new(c.d, c.p);
        ASSERT_NE(rs, nullptr);
        Block ours(c.d, c.p, c.len, (unsigned)(c.d * 1000 + c.len));
        Block ref = ours;
        ref.ptrs.clear();
        for (auto& s : ref.shards) {
            ref.ptrs.push_back(s.data());
        }
        ASSERT_EQ(0, reed_solomon_encode(rs, ours.ptrs.data(), c.d + c.p, c.len));
        isalEncode(ref);
        for (int j = 0; j < c.p; j++) {
            ASSERT_EQ(ours.shards[c.d + j], ref.shards[c.d + j]) << c.d << "+" << c.p << " len " << c.len << " parity " << j;
        }
        reed_solomon_release(rs);
    }
}

// Erasure table: ISA-L makes the parity, shards are erased by pattern, our decoder must give back
// the original data (and agree with the plain full-matrix decoder), or fail leaving buffers alone.
struct ErasureCase {
    const char* name;
    int d, p, len;
    std::vector<int> missing;
    int expected;
};

TEST_P(ReedSolomon, ErasureTable)
{
    std::vector<ErasureCase> cases = {
        {"4+2 lose data 0,1", 4, 2, 64, {0, 1}, 0},
        {"4+2 lose data 0 and parity 0", 4, 2, 64, {0, 4}, 0},
        {"4+2 lose data 3 and parity 1", 4, 2, 64, {3, 5}, 0},
        {"4+2 lose both parity", 4, 2, 64, {4, 5}, 0},
        {"4+2 lose data 2,3", 4, 2, 70, {2, 3}, 0},
        {"4+2 lose three data", 4, 2, 64, {0, 1, 2}, -1},
        {"4+2 lose two data and a parity", 4, 2, 64, {0, 1, 5}, -1},
        {"1+1 lose the data", 1, 1, 16, {0}, 0},
        {"20+5 lose 1", 20, 5, 1400, {7}, 0},
        {"20+5 lose 5 data", 20, 5, 1400, {0, 4, 9, 13, 19}, 0},
        {"20+5 lose 6 data", 20, 5, 1400, {0, 4, 9, 13, 18, 19}, -1},
        {"100+25 lose first 25", 100, 25, 1400, {}, 0},
        {"200+50 lose 50 spread", 200, 50, 1400, {}, 0},
        {"128+127 lose 127", 128, 127, 48, {}, 0},
        {"10+10 lose 10 data, 5 parity gone -> fail", 10, 10, 40, {0,1,2,3,4,5,6,7,8,9,10,11,12,13,14}, -1},
        {"10+10 lose 5 data and 5 first parity", 10, 10, 40, {0,2,4,6,8,10,11,12,13,14}, 0},
        {"short block below SIMD width", 6, 3, 5, {1, 2, 5}, 0},
    };
    // Fill the generated patterns.
    cases[11].missing.resize(25);
    std::iota(cases[11].missing.begin(), cases[11].missing.end(), 0);
    for (int i = 0; i < 50; i++) {
        cases[12].missing.push_back(i * 4 + 1);
    }
    for (int i = 0; i < 127; i++) {
        cases[13].missing.push_back(i);
    }

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block blk(c.d, c.p, c.len, (unsigned)c.len * 31 + c.d);
        isalEncode(blk);
        auto original = blk.shards;
        std::mt19937 rng(99);
        for (int k : c.missing) {
            blk.marks[k] = 1;
            for (auto& b : blk.shards[k]) {
                b = (unsigned char)rng();
            }
        }
        auto garbled = blk.shards;
        auto marksBefore = blk.marks;

        reed_solomon* rs = reed_solomon_new(c.d, c.p);
        ASSERT_NE(rs, nullptr);
        int rc = reed_solomon_reconstruct(rs, blk.ptrs.data(), blk.marks.data(), c.d + c.p, c.len);
        EXPECT_EQ(rc, c.expected);
        EXPECT_EQ(blk.marks, marksBefore);
        if (c.expected == 0) {
            for (int i = 0; i < c.d; i++) {
                ASSERT_EQ(blk.shards[i], original[i]) << "data shard " << i;
            }
            // Parity shards are never rebuilt.
            for (int j = 0; j < c.p; j++) {
                EXPECT_EQ(blk.shards[c.d + j], garbled[c.d + j]);
            }
            auto ref = garbled;
            ASSERT_TRUE(referenceReconstruct(Bytes(rs->m, rs->m + (c.d + c.p) * c.d), c.d, c.p, ref, c.missing));
            for (int i = 0; i < c.d; i++) {
                ASSERT_EQ(ref[i], blk.shards[i]);
            }
        } else {
            EXPECT_EQ(blk.shards, garbled);
        }
        reed_solomon_release(rs);
    }
}

// One missing data shard is solved from a single parity row; the general decoder must give the
// same result, byte for byte and in failure, whichever parity shards are gone with it.
struct SingleErasureCase {
    const char* name;
    int d, p, len;
    std::vector<int> missing;           // exactly one data shard among them
    std::vector<unsigned char> rows;    // parity rows replacing the Cauchy ones, or empty
    int expected;
};

TEST_P(ReedSolomon, SingleErasureMatchesGeneralDecoder)
{
    const std::vector<SingleErasureCase> cases = {
        {"1+1 the only data shard", 1, 1, 1400, {0}, {}, 0},
        {"4+2 first data shard", 4, 2, 64, {0}, {}, 0},
        {"4+2 last data shard", 4, 2, 65, {3}, {}, 0},
        {"4+2 first data and first parity", 4, 2, 63, {0, 4}, {}, 0},
        {"4+2 last data and last parity", 4, 2, 33, {3, 5}, {}, 0},
        {"4+2 a data shard and both parity", 4, 2, 64, {1, 4, 5}, {}, -1},
        {"20+5 last data, only the last parity left", 20, 5, 1400, {19, 20, 21, 22, 23}, {}, 0},
        {"100+25 middle", 100, 25, 1400, {50}, {}, 0},
        {"100+25 first data, ten parity gone", 100, 25, 1416, {0, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109}, {}, 0},
        {"200+50 first data", 200, 50, 1400, {0}, {}, 0},
        {"200+50 last data and first parity", 200, 50, 1400, {199, 200}, {}, 0},
        {"128+127 last data", 128, 127, 200, {127}, {}, 0},
        {"short block", 6, 3, 5, {5, 6}, {}, 0},
        {"4+2 audio rows, data 2", 4, 2, 50, {2}, {0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C}, 0},
        // The parity row left has no term for the lost shard: nothing can be solved.
        {"4+2 zero coefficient on the lost shard", 4, 2, 50, {1, 4}, {0x77, 0x40, 0x38, 0x0E, 0xC7, 0x00, 0x0D, 0x6C}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reed_solomon* rs = reed_solomon_new(c.d, c.p);
        ASSERT_NE(rs, nullptr);
        if (!c.rows.empty()) {
            ASSERT_EQ(c.rows.size(), (size_t)c.d * c.p);
            memcpy(rs->m + (size_t)c.d * c.d, c.rows.data(), c.rows.size());
            memcpy(rs->parity, c.rows.data(), c.rows.size());
        }
        Block blk(c.d, c.p, c.len, (unsigned)(c.d * 7 + c.len));
        ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), c.d + c.p, c.len));
        const auto original = blk.shards;
        std::mt19937 rng(11);
        for (int k : c.missing) {
            blk.marks[k] = 1;
            for (auto& b : blk.shards[k]) {
                b = (unsigned char)rng();
            }
        }
        auto decode = [&](int single, std::string* messages) {
            Block copy = blk;
            copy.ptrs.clear();
            for (auto& s : copy.shards) {
                copy.ptrs.push_back(s.data());
            }
            reed_solomon_select_single_erasure(single);
            testing::internal::CaptureStderr();
            int rc = reed_solomon_reconstruct(rs, copy.ptrs.data(), copy.marks.data(), c.d + c.p, c.len);
            *messages = testing::internal::GetCapturedStderr();
            reed_solomon_select_single_erasure(1);
            return std::make_pair(rc, copy.shards);
        };
        std::string fastMessages, generalMessages;
        const auto fast = decode(1, &fastMessages);
        const auto general = decode(0, &generalMessages);
        EXPECT_EQ(fast.first, c.expected);
        EXPECT_EQ(general.first, c.expected);
        EXPECT_EQ(fastMessages, generalMessages);
        for (int i = 0; i < c.d + c.p; i++) {
            ASSERT_EQ(fast.second[i], general.second[i]) << "shard " << i;
        }
        if (c.expected == 0) {
            for (int i = 0; i < c.d; i++) {
                ASSERT_EQ(fast.second[i], original[i]) << "data shard " << i;
            }
        } else {
            EXPECT_EQ(fast.second, blk.shards);
        }
        reed_solomon_release(rs);
    }
}

// Random patterns: every recoverable pattern reproduces the data, identical with and without
// SIMD paths (short and long blocks exercise both).
TEST_P(ReedSolomon, RandomPatternsMatchReference)
{
    std::mt19937 rng(1234);
    for (int iter = 0; iter < 300; iter++) {
        int d = 1 + (int)(rng() % 60);
        int p = 1 + (int)(rng() % 20);
        int len = 1 + (int)(rng() % 300);
        Block blk(d, p, len, rng());
        isalEncode(blk);
        auto original = blk.shards;
        int lose = (int)(rng() % (p + 1));
        std::vector<int> idx(d + p);
        std::iota(idx.begin(), idx.end(), 0);
        std::shuffle(idx.begin(), idx.end(), rng);
        idx.resize(lose);
        for (int k : idx) {
            blk.marks[k] = 1;
            std::fill(blk.shards[k].begin(), blk.shards[k].end(), 0xAA);
        }
        reed_solomon* rs = reed_solomon_new(d, p);
        ASSERT_NE(rs, nullptr);
        ASSERT_EQ(0, reed_solomon_reconstruct(rs, blk.ptrs.data(), blk.marks.data(), d + p, len));
        for (int i = 0; i < d; i++) {
            ASSERT_EQ(blk.shards[i], original[i]) << "iter " << iter;
        }
        reed_solomon_release(rs);
    }
}

// The dot product of every kernel equals the portable one byte for byte, for every output count
// a pass may take and lengths around the vector widths (tails included), with zero and one
// coefficients among the others; single outputs also for every input count up to two groups of
// a single-output pass and beyond. Bytes past len are never written.
TEST_P(ReedSolomon, DotProductMatchesPortableKernel)
{
    std::mt19937 rng(77);
    auto check = [&](int nOut, int nIn, int len) {
        Bytes coefs((size_t)nOut * nIn);
        for (auto& c : coefs) {
            unsigned r = rng() % 8;
            c = r == 0 ? 0 : r == 1 ? 1 : (unsigned char)rng();
        }
        std::vector<Bytes> in(nIn, Bytes(len));
        for (auto& v : in) {
            for (auto& b : v) b = (unsigned char)rng();
        }
        std::vector<const unsigned char*> inPtrs;
        for (auto& v : in) inPtrs.push_back(v.data());
        auto run = [&](reed_solomon_kernel_t kernel) {
            EXPECT_EQ(0, reed_solomon_select_kernel(kernel));
            std::vector<Bytes> out(nOut, Bytes(len + 64, 0xEE));
            std::vector<unsigned char*> outPtrs;
            for (auto& v : out) outPtrs.push_back(v.data());
            reed_solomon_dot_prod(coefs.data(), nOut, nIn, inPtrs.data(), outPtrs.data(), len);
            return out;
        };
        auto expected = run(RS_KERNEL_PORTABLE);
        auto got = run(GetParam());
        for (int o = 0; o < nOut; o++) {
            ASSERT_EQ(got[o], expected[o]) << nOut << " outputs, " << nIn << " inputs, len " << len << ", output " << o;
            ASSERT_EQ(std::count(got[o].begin() + len, got[o].end(), 0xEE), 64);
        }
    };
    for (int nOut : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 21, 40}) {
        for (int len : {1, 15, 31, 32, 33, 63, 64, 65, 95, 127, 128, 129, 191, 192, 200, 255, 256, 257, 1040, 1400}) {
            check(nOut, 1 + (int)(rng() % 70), len);
        }
    }
    for (int nIn = 1; nIn <= 34; nIn++) {
        for (int len : {1, 63, 64, 65, 200, 1400}) {
            check(1, nIn, len);
        }
    }
    for (int nIn : {199, 200, 254}) {
        check(1, nIn, 1400);
    }
}

// Encoding keeps its tables between calls: they follow parity rows replaced after creation (as
// the audio path does) and a change of kernel, always matching ISA-L fed the rows in force.
TEST_P(ReedSolomon, EncodeFollowsReplacedRowsAndKernel)
{
    const int d = 4, p = 2, len = 200;
    reed_solomon* rs = reed_solomon_new(d, p);
    ASSERT_NE(rs, nullptr);
    auto isalWith = [&](const Bytes& rows, Block blk) {
        std::vector<unsigned char> tables(32 * (size_t)d * p);
        ec_init_tables(d, p, const_cast<unsigned char*>(rows.data()), tables.data());
        ec_encode_data(len, d, p, tables.data(), blk.ptrs.data(), blk.ptrs.data() + d);
        return std::vector<Bytes>(blk.shards.begin() + d, blk.shards.end());
    };
    Block blk(d, p, len, 3);
    ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), d + p, len));
    EXPECT_EQ(std::vector<Bytes>(blk.shards.begin() + d, blk.shards.end()), isalWith(cauchyRows(d, p), blk));

    const Bytes audioRows = {0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C};
    memcpy(rs->parity, audioRows.data(), audioRows.size());
    ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), d + p, len));
    EXPECT_EQ(std::vector<Bytes>(blk.shards.begin() + d, blk.shards.end()), isalWith(audioRows, blk));

    ASSERT_EQ(0, reed_solomon_select_kernel(RS_KERNEL_PORTABLE));
    ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), d + p, len));
    EXPECT_EQ(std::vector<Bytes>(blk.shards.begin() + d, blk.shards.end()), isalWith(audioRows, blk));
    ASSERT_EQ(0, reed_solomon_select_kernel(GetParam()));
    ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), d + p, len));
    EXPECT_EQ(std::vector<Bytes>(blk.shards.begin() + d, blk.shards.end()), isalWith(audioRows, blk));
    reed_solomon_release(rs);
}

// Several groups in one call: data of every group first, then parity of every group. A group
// that cannot be rebuilt fails the call but the others are still rebuilt.
TEST_P(ReedSolomon, MultipleGroupsLayout)
{
    const int d = 4, p = 2, len = 40, groups = 3;
    reed_solomon* rs = reed_solomon_new(d, p);
    ASSERT_NE(rs, nullptr);
    std::vector<Bytes> shards(groups * (d + p), Bytes(len));
    std::mt19937 rng(5);
    for (int i = 0; i < groups * d; i++) {
        for (auto& b : shards[i]) b = (unsigned char)rng();
    }
    std::vector<unsigned char*> ptrs;
    for (auto& s : shards) ptrs.push_back(s.data());
    ASSERT_EQ(0, reed_solomon_encode(rs, ptrs.data(), groups * (d + p), len));
    for (int g = 0; g < groups; g++) {
        Block one(d, p, len, 0);
        for (int i = 0; i < d; i++) one.shards[i] = shards[g * d + i];
        isalEncode(one);
        for (int j = 0; j < p; j++) {
            ASSERT_EQ(one.shards[d + j], shards[groups * d + g * p + j]) << "group " << g;
        }
    }
    auto original = shards;
    Bytes marks(groups * (d + p), 0);
    // Group 0: two data lost (recoverable); group 1: three lost (not); group 2: one data lost.
    for (int k : {0, 3, 4, 5, 6, 9}) {
        marks[k] = 1;
        std::fill(shards[k].begin(), shards[k].end(), 0);
    }
    auto before = shards;
    EXPECT_EQ(-1, reed_solomon_reconstruct(rs, ptrs.data(), marks.data(), groups * (d + p), len));
    for (int i : {0, 3, 9}) EXPECT_EQ(shards[i], original[i]) << i;
    for (int i : {4, 5, 6}) EXPECT_EQ(shards[i], before[i]) << i;
    reed_solomon_release(rs);
}

// The fixed audio rows may be singular for some erasure sets; the coder must then fail cleanly
// and otherwise still decode correctly with replaced rows.
TEST_P(ReedSolomon, ReplacedParityRows)
{
    reed_solomon* rs = reed_solomon_new(4, 2);
    ASSERT_NE(rs, nullptr);
    const unsigned char rows[8] = {0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C};
    memcpy(rs->m + 16, rows, 8);
    memcpy(rs->parity, rows, 8);
    for (int a = 0; a < 4; a++) {
        for (int b = a + 1; b < 4; b++) {
            Block blk(4, 2, 50, (unsigned)(a * 4 + b));
            ASSERT_EQ(0, reed_solomon_encode(rs, blk.ptrs.data(), 6, 50));
            auto original = blk.shards;
            blk.marks[a] = blk.marks[b] = 1;
            std::fill(blk.shards[a].begin(), blk.shards[a].end(), 0);
            std::fill(blk.shards[b].begin(), blk.shards[b].end(), 0);
            Bytes m(rs->m, rs->m + 24);
            auto ref = blk.shards;
            bool refOk = referenceReconstruct(m, 4, 2, ref, {a, b});
            testing::internal::CaptureStderr();
            int rc = reed_solomon_reconstruct(rs, blk.ptrs.data(), blk.marks.data(), 6, 50);
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(rc == 0, refOk) << a << "," << b;
            if (rc == 0) {
                EXPECT_EQ(blk.shards, original);
            }
        }
    }
    reed_solomon_release(rs);
}

}  // namespace
