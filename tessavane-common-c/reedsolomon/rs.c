// Reed-Solomon erasure coder over GF(2^8); see rs.h for the matrix the hosts share with us.
//
// Recovery solves only for the erased shards: with erased data set E, surviving data S and the
// chosen parity rows R, the parity equations give C[R][E] d_E = p_R + C[R][S] d_S, so only the
// k x k Cauchy block C[R][E] (k = |E|) is inverted. The inverse of the full D x D decode matrix is
// unique, and row e of it equals the coefficients built here, so the output bytes are those of
// inverting the whole matrix.
#include "rs.h"

#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define RS_HAVE_X86 1
#endif

// Coefficients of x^0..x^8 of the field polynomial x^8 + x^4 + x^3 + x^2 + 1.
static const char s_Polynomial[] = "101110001";
enum { RS_GENERATOR = 2, RS_FIELD_SIZE = 256, RS_BITS = 8 };

// Largest erasure count: k <= P and k <= D with D + P <= 255.
enum { RS_MAX_ERASURES = RS_MAX_SHARDS / 2 };

// Bytes of one coefficient's table: two 16-entry nibble tables, or one 8x8 bit matrix.
enum { RS_TABLE_BYTES = 32, RS_AFFINE_BYTES = 8 };

static unsigned char s_GfExp[2 * RS_FIELD_SIZE - 2];
static unsigned char s_GfLog[RS_FIELD_SIZE];
static unsigned char s_Inverse[RS_FIELD_SIZE];
static unsigned char s_GfMulTable[RS_FIELD_SIZE][RS_FIELD_SIZE] __attribute__((aligned(64)));
// Per coefficient c: c * x for x = 0..15, then c * (x << 4); a byte's product is the XOR of the
// two nibble products. 8 KiB, so it stays in L1 during a long dot product.
static unsigned char s_NibbleTable[RS_FIELD_SIZE][RS_TABLE_BYTES] __attribute__((aligned(32)));
// Per coefficient c: the matrix of multiplying by c, as GF2P8AFFINEQB reads it (little-endian).
static unsigned char s_AffineTable[RS_FIELD_SIZE][RS_AFFINE_BYTES] __attribute__((aligned(8)));

static pthread_once_t s_InitOnce = PTHREAD_ONCE_INIT;
static unsigned int s_Available = 1u << RS_KERNEL_PORTABLE;  // kernels this processor has, by bit
static reed_solomon_kernel_t s_BestKernel = RS_KERNEL_PORTABLE;
static reed_solomon_kernel_t s_Kernel = RS_KERNEL_PORTABLE;  // the one in use
static int s_SingleErasure = 1;  // one missing data shard takes recoverOne

static unsigned char gfMulSlow(unsigned char a, unsigned char b)
{
    if (a == 0 || b == 0) {
        return 0;
    }
    return s_GfExp[s_GfLog[a] + s_GfLog[b]];
}

// Multiplying by c is linear over GF(2): column j of its matrix is c * x^j. GF2P8AFFINEQB makes
// bit i of its result from the matrix's byte 7 - i (the row of output bit i; bit j of it is bit
// i of column j), so the rows go in from the top byte down.
static unsigned long long affineMatrix(unsigned char c)
{
    unsigned long long m = 0;
    for (int j = 0; j < RS_BITS; j++) {
        unsigned char column = s_GfMulTable[c][1u << j];
        for (int i = 0; i < RS_BITS; i++) {
            if ((column >> i) & 1u) {
                m |= 1ull << (RS_BITS * (RS_BITS - 1 - i) + j);
            }
        }
    }
    return m;
}

#ifdef RS_HAVE_X86
// CPUID and XCR0 bits the kernels need.
enum {
    RS_CPUID1_ECX_OSXSAVE = 1u << 27,
    RS_CPUID1_ECX_AVX = 1u << 28,
    RS_CPUID7_EBX_AVX2 = 1u << 5,
    RS_CPUID7_EBX_AVX512F = 1u << 16,
    RS_CPUID7_EBX_AVX512BW = 1u << 30,
    RS_CPUID7_ECX_GFNI = 1u << 8,
    RS_XCR0_YMM = 0x06,  // SSE and AVX state
    RS_XCR0_ZMM = 0xE6,  // and opmask, upper ZMM halves, ZMM16-31
};

// The kernels whose instructions the processor has and whose registers the system saves.
static unsigned int probeKernels(void)
{
    unsigned int set = 1u << RS_KERNEL_PORTABLE;
    unsigned int eax, ebx, ecx, edx;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || (ecx & RS_CPUID1_ECX_OSXSAVE) == 0 ||
        (ecx & RS_CPUID1_ECX_AVX) == 0) {
        return set;
    }
    unsigned int xcr0Low, xcr0High;
    __asm__ volatile("xgetbv" : "=a"(xcr0Low), "=d"(xcr0High) : "c"(0));
    if ((xcr0Low & RS_XCR0_YMM) != RS_XCR0_YMM || !__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) ||
        (ebx & RS_CPUID7_EBX_AVX2) == 0) {
        return set;
    }
#ifdef RS_GFNI_MODEL
    const int gfni = 1;  // the affine transforms run on the tests' model
#else
    const int gfni = (ecx & RS_CPUID7_ECX_GFNI) != 0;
#endif
    const int avx512 = (ebx & RS_CPUID7_EBX_AVX512F) != 0 && (ebx & RS_CPUID7_EBX_AVX512BW) != 0 &&
                       (xcr0Low & RS_XCR0_ZMM) == RS_XCR0_ZMM;
    set |= 1u << RS_KERNEL_AVX2;
    if (gfni) {
        set |= 1u << RS_KERNEL_GFNI_AVX2;
    }
    if (avx512) {
        set |= 1u << RS_KERNEL_AVX512;
        if (gfni) {
            set |= 1u << RS_KERNEL_GFNI_AVX512;
        }
    }
    return set;
}
#endif

static void buildTables(void)
{
    unsigned int poly = 0;
    for (int i = 0; s_Polynomial[i] != '\0'; i++) {
        if (s_Polynomial[i] == '1') {
            poly |= 1u << i;
        }
    }

    unsigned int x = 1;
    for (int i = 0; i < RS_FIELD_SIZE - 1; i++) {
        s_GfExp[i] = (unsigned char)x;
        s_GfExp[i + RS_FIELD_SIZE - 1] = (unsigned char)x;
        s_GfLog[x] = (unsigned char)i;
        // Multiply by the generator (2): a shift, reduced by the polynomial.
        x *= RS_GENERATOR;
        if (x & 0x100) {
            x ^= poly;
        }
    }
    s_GfLog[0] = RS_FIELD_SIZE - 1;

    s_Inverse[0] = 0;
    s_Inverse[1] = 1;
    for (int i = 2; i < RS_FIELD_SIZE; i++) {
        s_Inverse[i] = s_GfExp[RS_FIELD_SIZE - 1 - s_GfLog[i]];
    }

    for (int a = 0; a < RS_FIELD_SIZE; a++) {
        for (int b = 0; b < RS_FIELD_SIZE; b++) {
            s_GfMulTable[a][b] = gfMulSlow((unsigned char)a, (unsigned char)b);
        }
        for (int n = 0; n < 16; n++) {
            s_NibbleTable[a][n] = s_GfMulTable[a][n];
            s_NibbleTable[a][16 + n] = s_GfMulTable[a][n << 4];
        }
        unsigned long long m = affineMatrix((unsigned char)a);
        for (int b = 0; b < RS_AFFINE_BYTES; b++) {
            s_AffineTable[a][b] = (unsigned char)(m >> (RS_BITS * b));
        }
    }

#ifdef RS_HAVE_X86
    s_Available = probeKernels();
#endif
    // Preferred first: wider vectors, then affine transforms over nibble shuffles.
    static const reed_solomon_kernel_t preference[] = {RS_KERNEL_GFNI_AVX512, RS_KERNEL_AVX512,
                                                       RS_KERNEL_GFNI_AVX2, RS_KERNEL_AVX2};
    for (size_t i = 0; i < sizeof(preference) / sizeof(preference[0]); i++) {
        if (s_Available & (1u << preference[i])) {
            s_BestKernel = preference[i];
            break;
        }
    }
    s_Kernel = getenv("RS_NO_SIMD") != NULL ? RS_KERNEL_PORTABLE : s_BestKernel;
}

void reed_solomon_init(void)
{
    pthread_once(&s_InitOnce, buildTables);
}

reed_solomon_kernel_t reed_solomon_kernel(void)
{
    return s_Kernel;
}

int reed_solomon_select_kernel(reed_solomon_kernel_t kernel)
{
    reed_solomon_init();
    if (kernel < RS_KERNEL_PORTABLE || kernel >= RS_KERNEL_COUNT || (s_Available & (1u << kernel)) == 0) {
        return -1;
    }
    s_Kernel = kernel;
    return 0;
}

const char* reed_solomon_kernel_name(reed_solomon_kernel_t kernel)
{
    switch (kernel) {
    case RS_KERNEL_AVX2:
        return "avx2";
    case RS_KERNEL_AVX512:
        return "avx512";
    case RS_KERNEL_GFNI_AVX2:
        return "gfni_avx2";
    case RS_KERNEL_GFNI_AVX512:
        return "gfni_avx512";
    default:
        return "portable";
    }
}

unsigned char reed_solomon_gf_mul(unsigned char a, unsigned char b)
{
    return s_GfMulTable[a][b];
}

unsigned long long reed_solomon_affine_matrix(unsigned char c)
{
    reed_solomon_init();
    unsigned long long m = 0;
    for (int b = 0; b < RS_AFFINE_BYTES; b++) {
        m |= (unsigned long long)s_AffineTable[c][b] << (RS_BITS * b);
    }
    return m;
}

// ---------------------------------------------------------------------------------------------
// Dot products: out[o] = sum_i coefs[o][i] * in[i].
//
// The SIMD kernels read one table per (input, output) pair (32 bytes of nibble products for the
// shuffle kernels, an 8-byte matrix for the affine ones) from a table block laid out pass after
// pass: a pass covers a group of outputs, and its tables are ordered by input, then output, as
// the pass reads them. Encoding keeps its coder's block between calls.

static void dotProdScalar(const unsigned char* coefs, int stride, int nOut, int nIn,
                          const unsigned char* const* in, unsigned char* const* out,
                          int from, int to)
{
    for (int o = 0; o < nOut; o++) {
        unsigned char* dst = out[o];
        memset(dst + from, 0, (size_t)(to - from));
        for (int i = 0; i < nIn; i++) {
            unsigned char c = coefs[o * stride + i];
            if (c == 0) {
                continue;
            }
            const unsigned char* row = s_GfMulTable[c];
            const unsigned char* src = in[i];
            for (int b = from; b < to; b++) {
                dst[b] ^= row[src[b]];
            }
        }
    }
}

enum { RS_MAX_GROUP = 10 };
// Inputs a single-output pass gathers per visit of the output.
enum { RS_SINGLE_GROUP = 8 };
// Outputs of an AVX2 shuffle pass: two accumulators each beside the index vectors in 16 registers.
// On EPYC these passes beat passes of six through 32-byte chunks, though they read the sources
// more often.
enum { RS_AVX2_GROUP = 4 };

#ifdef RS_HAVE_X86

#define RS_ATTR_AVX2 __attribute__((target("avx2"), always_inline)) static inline

// 64 bytes at pos for NO outputs: every source byte is loaded once per output group, the
// accumulators stay in registers.
RS_ATTR_AVX2 void chunk64(const unsigned char* tables, int nIn,
                          const unsigned char* const* in, unsigned char* const* out,
                          int pos, const int no)
{
    const __m256i mask = _mm256_set1_epi8(0x0f);
    __m256i a0[RS_AVX2_GROUP], a1[RS_AVX2_GROUP];
#pragma GCC unroll 4
    for (int o = 0; o < no; o++) {
        a0[o] = _mm256_setzero_si256();
        a1[o] = _mm256_setzero_si256();
    }
    for (int i = 0; i < nIn; i++) {
        const unsigned char* src = in[i] + pos;
        __m256i x0 = _mm256_loadu_si256((const __m256i*)src);
        __m256i x1 = _mm256_loadu_si256((const __m256i*)(src + 32));
        __m256i l0 = _mm256_and_si256(x0, mask);
        __m256i h0 = _mm256_and_si256(_mm256_srli_epi64(x0, 4), mask);
        __m256i l1 = _mm256_and_si256(x1, mask);
        __m256i h1 = _mm256_and_si256(_mm256_srli_epi64(x1, 4), mask);
#pragma GCC unroll 4
        for (int o = 0; o < no; o++) {
            const unsigned char* t = tables + ((size_t)i * no + o) * RS_TABLE_BYTES;
            __m256i tl = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)t));
            __m256i th = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)(t + 16)));
            a0[o] = _mm256_xor_si256(a0[o], _mm256_xor_si256(_mm256_shuffle_epi8(tl, l0),
                                                             _mm256_shuffle_epi8(th, h0)));
            a1[o] = _mm256_xor_si256(a1[o], _mm256_xor_si256(_mm256_shuffle_epi8(tl, l1),
                                                             _mm256_shuffle_epi8(th, h1)));
        }
    }
#pragma GCC unroll 4
    for (int o = 0; o < no; o++) {
        _mm256_storeu_si256((__m256i*)(out[o] + pos), a0[o]);
        _mm256_storeu_si256((__m256i*)(out[o] + pos + 32), a1[o]);
    }
}

// 32 bytes at pos for NO outputs, one table load per coefficient: lane 0 of a table holds the
// low-nibble products and lane 1 the high-nibble ones, so the index vectors carry the low
// nibbles of 16 source bytes in lane 0 and their high nibbles in lane 1; folding the two lanes
// of the accumulator at the end gives the 16 products.
RS_ATTR_AVX2 void chunk32(const unsigned char* tables, int nIn,
                          const unsigned char* const* in, unsigned char* const* out,
                          int pos, const int no)
{
    const __m256i mask = _mm256_set1_epi8(0x0f);
    __m256i accA[RS_AVX2_GROUP], accB[RS_AVX2_GROUP];
#pragma GCC unroll 4
    for (int o = 0; o < no; o++) {
        accA[o] = _mm256_setzero_si256();
        accB[o] = _mm256_setzero_si256();
    }
    for (int i = 0; i < nIn; i++) {
        __m256i x = _mm256_loadu_si256((const __m256i*)(in[i] + pos));
        __m256i lo = _mm256_and_si256(x, mask);
        __m256i hi = _mm256_and_si256(_mm256_srli_epi64(x, 4), mask);
        __m256i idxA = _mm256_permute2x128_si256(lo, hi, 0x20);
        __m256i idxB = _mm256_permute2x128_si256(lo, hi, 0x31);
#pragma GCC unroll 4
        for (int o = 0; o < no; o++) {
            __m256i t = _mm256_load_si256((const __m256i*)(tables + ((size_t)i * no + o) * RS_TABLE_BYTES));
            accA[o] = _mm256_xor_si256(accA[o], _mm256_shuffle_epi8(t, idxA));
            accB[o] = _mm256_xor_si256(accB[o], _mm256_shuffle_epi8(t, idxB));
        }
    }
#pragma GCC unroll 4
    for (int o = 0; o < no; o++) {
        __m256i l = _mm256_permute2x128_si256(accA[o], accB[o], 0x20);
        __m256i h = _mm256_permute2x128_si256(accA[o], accB[o], 0x31);
        _mm256_storeu_si256((__m256i*)(out[o] + pos), _mm256_xor_si256(l, h));
    }
}

// len >= 32. The tail is covered by one more 32-byte chunk ending at len: it overlaps bytes
// already written, but recomputes them from the (unaliased) inputs, so they come out the same.
RS_ATTR_AVX2 void passAvx2Group(const unsigned char* tables, int nIn,
                                const unsigned char* const* in, unsigned char* const* out,
                                int len, const int no)
{
    int pos = 0;
    for (; pos + 64 <= len; pos += 64) {
        chunk64(tables, nIn, in, out, pos, no);
    }
    if (pos + 32 <= len) {
        chunk32(tables, nIn, in, out, pos, no);
        pos += 32;
    }
    if (pos < len) {
        chunk32(tables, nIn, in, out, len - 32, no);
    }
}

__attribute__((target("avx2"))) static void passAvx2(const unsigned char* tables, int nIn,
                                                     const unsigned char* const* in,
                                                     unsigned char* const* out, int len, int no)
{
    switch (no) {
    case 4:
        passAvx2Group(tables, nIn, in, out, len, 4);
        break;
    case 3:
        passAvx2Group(tables, nIn, in, out, len, 3);
        break;
    case 2:
        passAvx2Group(tables, nIn, in, out, len, 2);
        break;
    default:
        passAvx2Group(tables, nIn, in, out, len, 1);
        break;
    }
}

#define RS_ATTR_AVX512 __attribute__((target("avx2,avx512f,avx512bw"), always_inline)) static inline

// 64 bytes at pos (the bytes of `mask`) for NO outputs: both nibble tables of a coefficient are
// broadcast to the four lanes, one three-way XOR folds both products into the accumulator.
// Masked loads and stores cover the tail without touching bytes past len.
RS_ATTR_AVX512 void chunkAvx512(const unsigned char* tables, int nIn,
                                const unsigned char* const* in, unsigned char* const* out,
                                int pos, __mmask64 mask, const int no, const int tail)
{
    const __m512i low = _mm512_set1_epi8(0x0f);
    __m512i acc[RS_MAX_GROUP];
#pragma GCC unroll 10
    for (int o = 0; o < no; o++) {
        acc[o] = _mm512_setzero_si512();
    }
    const unsigned char* t = tables;
    for (int i = 0; i < nIn; i++, t += (size_t)no * RS_TABLE_BYTES) {
        __m512i x = tail ? _mm512_maskz_loadu_epi8(mask, in[i] + pos) : _mm512_loadu_si512(in[i] + pos);
        __m512i lo = _mm512_and_si512(x, low);
        __m512i hi = _mm512_and_si512(_mm512_srli_epi64(x, 4), low);
#pragma GCC unroll 10
        for (int o = 0; o < no; o++) {
            __m512i tl = _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)(t + o * RS_TABLE_BYTES)));
            __m512i th = _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)(t + o * RS_TABLE_BYTES + 16)));
            acc[o] = _mm512_ternarylogic_epi64(acc[o], _mm512_shuffle_epi8(tl, lo), _mm512_shuffle_epi8(th, hi), 0x96);
        }
    }
#pragma GCC unroll 10
    for (int o = 0; o < no; o++) {
        if (tail) {
            _mm512_mask_storeu_epi8(out[o] + pos, mask, acc[o]);
        } else {
            _mm512_storeu_si512(out[o] + pos, acc[o]);
        }
    }
}

// 128 bytes at pos for NO <= 4 outputs: two vectors per source visit halve the table loads and
// read each source in longer runs.
RS_ATTR_AVX512 void chunk128Avx512(const unsigned char* tables, int nIn,
                                   const unsigned char* const* in, unsigned char* const* out,
                                   int pos, const int no)
{
    const __m512i low = _mm512_set1_epi8(0x0f);
    __m512i acc0[4], acc1[4];
#pragma GCC unroll 4
    for (int o = 0; o < no; o++) {
        acc0[o] = _mm512_setzero_si512();
        acc1[o] = _mm512_setzero_si512();
    }
    const unsigned char* t = tables;
    for (int i = 0; i < nIn; i++, t += (size_t)no * RS_TABLE_BYTES) {
        __m512i x0 = _mm512_loadu_si512(in[i] + pos);
        __m512i x1 = _mm512_loadu_si512(in[i] + pos + 64);
        __m512i lo0 = _mm512_and_si512(x0, low);
        __m512i hi0 = _mm512_and_si512(_mm512_srli_epi64(x0, 4), low);
        __m512i lo1 = _mm512_and_si512(x1, low);
        __m512i hi1 = _mm512_and_si512(_mm512_srli_epi64(x1, 4), low);
#pragma GCC unroll 4
        for (int o = 0; o < no; o++) {
            __m512i tl = _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)(t + o * RS_TABLE_BYTES)));
            __m512i th = _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)(t + o * RS_TABLE_BYTES + 16)));
            acc0[o] = _mm512_ternarylogic_epi64(acc0[o], _mm512_shuffle_epi8(tl, lo0), _mm512_shuffle_epi8(th, hi0), 0x96);
            acc1[o] = _mm512_ternarylogic_epi64(acc1[o], _mm512_shuffle_epi8(tl, lo1), _mm512_shuffle_epi8(th, hi1), 0x96);
        }
    }
#pragma GCC unroll 4
    for (int o = 0; o < no; o++) {
        _mm512_storeu_si512(out[o] + pos, acc0[o]);
        _mm512_storeu_si512(out[o] + pos + 64, acc1[o]);
    }
}

RS_ATTR_AVX512 void passAvx512Group(const unsigned char* tables, int nIn,
                                    const unsigned char* const* in, unsigned char* const* out,
                                    int len, const int no)
{
    int pos = 0;
    if (no <= 4) {
        for (; pos + 128 <= len; pos += 128) {
            chunk128Avx512(tables, nIn, in, out, pos, no);
        }
    }
    for (; pos + 64 <= len; pos += 64) {
        chunkAvx512(tables, nIn, in, out, pos, ~(__mmask64)0, no, 0);
    }
    if (pos < len) {
        chunkAvx512(tables, nIn, in, out, pos, ((__mmask64)1 << (len - pos)) - 1, no, 1);
    }
}

// One output from NI inputs over the whole block: the output (a shard, in L1) takes the sum of
// the first group or gathers later groups' products onto what it holds, so each input is read
// front to back in one run the prefetcher follows, where the chunked kernel jumps between all
// inputs at every 128 bytes.
RS_ATTR_AVX512 void singleGroupAvx512(const unsigned char* tables, const unsigned char* const* in,
                                      unsigned char* out, int len, int first, const int ni)
{
    const __m512i low = _mm512_set1_epi8(0x0f);
    __m512i tl[RS_SINGLE_GROUP], th[RS_SINGLE_GROUP];
#pragma GCC unroll 8
    for (int g = 0; g < ni; g++) {
        tl[g] = _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)(tables + g * RS_TABLE_BYTES)));
        th[g] = _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)(tables + g * RS_TABLE_BYTES + 16)));
    }
    int pos = 0;
    for (; pos + 64 <= len; pos += 64) {
        __m512i acc = first ? _mm512_setzero_si512() : _mm512_loadu_si512(out + pos);
#pragma GCC unroll 8
        for (int g = 0; g < ni; g++) {
            __m512i x = _mm512_loadu_si512(in[g] + pos);
            acc = _mm512_ternarylogic_epi64(acc, _mm512_shuffle_epi8(tl[g], _mm512_and_si512(x, low)),
                                            _mm512_shuffle_epi8(th[g], _mm512_and_si512(_mm512_srli_epi64(x, 4), low)),
                                            0x96);
        }
        _mm512_storeu_si512(out + pos, acc);
    }
    if (pos < len) {
        const __mmask64 mask = ((__mmask64)1 << (len - pos)) - 1;
        __m512i acc = first ? _mm512_setzero_si512() : _mm512_maskz_loadu_epi8(mask, out + pos);
#pragma GCC unroll 8
        for (int g = 0; g < ni; g++) {
            __m512i x = _mm512_maskz_loadu_epi8(mask, in[g] + pos);
            acc = _mm512_ternarylogic_epi64(acc, _mm512_shuffle_epi8(tl[g], _mm512_and_si512(x, low)),
                                            _mm512_shuffle_epi8(th[g], _mm512_and_si512(_mm512_srli_epi64(x, 4), low)),
                                            0x96);
        }
        _mm512_mask_storeu_epi8(out + pos, mask, acc);
    }
}

__attribute__((target("avx2,avx512f,avx512bw"))) static void passAvx512Single(const unsigned char* tables, int nIn,
                                                                             const unsigned char* const* in,
                                                                             unsigned char* out, int len)
{
    if (nIn <= 0) {
        memset(out, 0, (size_t)len);  // the empty sum, as the other kernels give it
        return;
    }
    int i = 0;
    for (; i + RS_SINGLE_GROUP <= nIn; i += RS_SINGLE_GROUP) {
        singleGroupAvx512(tables + (size_t)i * RS_TABLE_BYTES, in + i, out, len, i == 0, RS_SINGLE_GROUP);
    }
    switch (nIn - i) {
#define RS_SINGLE_REST(n)                                                                       \
    case n:                                                                                     \
        singleGroupAvx512(tables + (size_t)i * RS_TABLE_BYTES, in + i, out, len, i == 0, n);    \
        break;
        RS_SINGLE_REST(7)
        RS_SINGLE_REST(6)
        RS_SINGLE_REST(5)
        RS_SINGLE_REST(4)
        RS_SINGLE_REST(3)
        RS_SINGLE_REST(2)
        RS_SINGLE_REST(1)
#undef RS_SINGLE_REST
    default:
        break;
    }
}

__attribute__((target("avx2,avx512f,avx512bw"))) static void passAvx512(const unsigned char* tables, int nIn,
                                                                       const unsigned char* const* in,
                                                                       unsigned char* const* out, int len,
                                                                       int no)
{
    switch (no) {
    case 1:
        passAvx512Single(tables, nIn, in, out[0], len);
        break;
    case 10:
        passAvx512Group(tables, nIn, in, out, len, 10);
        break;
    case 9:
        passAvx512Group(tables, nIn, in, out, len, 9);
        break;
    case 8:
        passAvx512Group(tables, nIn, in, out, len, 8);
        break;
    case 7:
        passAvx512Group(tables, nIn, in, out, len, 7);
        break;
    case 6:
        passAvx512Group(tables, nIn, in, out, len, 6);
        break;
    case 5:
        passAvx512Group(tables, nIn, in, out, len, 5);
        break;
    case 4:
        passAvx512Group(tables, nIn, in, out, len, 4);
        break;
    case 3:
        passAvx512Group(tables, nIn, in, out, len, 3);
        break;
    case 2:
        passAvx512Group(tables, nIn, in, out, len, 2);
        break;
    default:
        passAvx512Group(tables, nIn, in, out, len, 1);
        break;
    }
}

// Affine kernels: the product of a coefficient and 32 or 64 bytes is one GF2P8AFFINEQB with the
// coefficient's matrix (s_AffineTable) broadcast to every quadword.
enum {
    RS_GFNI_AVX2_GROUP = 6,     // 12 accumulators, 2 sources and a matrix in 16 registers
    RS_GFNI_AVX512_GROUP = 10,  // 20 accumulators, 2 sources and a matrix in 32 registers
    RS_GFNI_SINGLE_GROUP = 16,  // matrices a single-output pass keeps in registers
};

#ifdef RS_GFNI_MODEL
// A build for processors without GFNI (the tests): the tests define this model of GF2P8AFFINEQB
// with immediate 0, the result byte for data byte x and the matrix of x's quadword.
extern unsigned char reed_solomon_model_affine(unsigned long long matrix, unsigned char x);
#define RS_TARGET_GFNI_AVX2 "avx2"
#define RS_TARGET_GFNI_AVX512 "avx2,avx512f,avx512bw"

static void affineModel(unsigned char* bytes, const unsigned long long* matrices, int n)
{
    for (int b = 0; b < n; b++) {
        bytes[b] = reed_solomon_model_affine(matrices[b / RS_AFFINE_BYTES], bytes[b]);
    }
}
#else
#define RS_TARGET_GFNI_AVX2 "avx2,gfni"
#define RS_TARGET_GFNI_AVX512 "avx2,avx512f,avx512bw,gfni"
#endif
#define RS_ATTR_GFNI_AVX2 __attribute__((target(RS_TARGET_GFNI_AVX2), always_inline)) static inline
#define RS_ATTR_GFNI_AVX512 __attribute__((target(RS_TARGET_GFNI_AVX512), always_inline)) static inline

RS_ATTR_GFNI_AVX2 __m256i affineAvx2(__m256i x, __m256i m)
{
#ifdef RS_GFNI_MODEL
    unsigned char bytes[32];
    unsigned long long matrices[4];
    _mm256_storeu_si256((__m256i*)bytes, x);
    _mm256_storeu_si256((__m256i*)matrices, m);
    affineModel(bytes, matrices, 32);
    return _mm256_loadu_si256((const __m256i*)bytes);
#else
    return _mm256_gf2p8affine_epi64_epi8(x, m, 0);
#endif
}

RS_ATTR_GFNI_AVX2 __m256i matrixAvx2(const unsigned char* t)
{
    return _mm256_broadcastq_epi64(_mm_loadl_epi64((const __m128i*)t));
}

// VECS (1 or 2) x 32 bytes at pos for NO outputs: each source vector is loaded once, the
// accumulators stay in registers.
RS_ATTR_GFNI_AVX2 void chunkGfniAvx2(const unsigned char* tables, int nIn, const unsigned char* const* in,
                                     unsigned char* const* out, int pos, const int no, const int vecs)
{
    __m256i a0[RS_GFNI_AVX2_GROUP], a1[RS_GFNI_AVX2_GROUP];
#pragma GCC unroll 6
    for (int o = 0; o < no; o++) {
        a0[o] = _mm256_setzero_si256();
        a1[o] = _mm256_setzero_si256();
    }
    const unsigned char* t = tables;
    for (int i = 0; i < nIn; i++, t += (size_t)no * RS_AFFINE_BYTES) {
        __m256i x0 = _mm256_loadu_si256((const __m256i*)(in[i] + pos));
        __m256i x1 = vecs == 2 ? _mm256_loadu_si256((const __m256i*)(in[i] + pos + 32)) : x0;
#pragma GCC unroll 6
        for (int o = 0; o < no; o++) {
            __m256i m = matrixAvx2(t + o * RS_AFFINE_BYTES);
            a0[o] = _mm256_xor_si256(a0[o], affineAvx2(x0, m));
            if (vecs == 2) {
                a1[o] = _mm256_xor_si256(a1[o], affineAvx2(x1, m));
            }
        }
    }
#pragma GCC unroll 6
    for (int o = 0; o < no; o++) {
        _mm256_storeu_si256((__m256i*)(out[o] + pos), a0[o]);
        if (vecs == 2) {
            _mm256_storeu_si256((__m256i*)(out[o] + pos + 32), a1[o]);
        }
    }
}

// len >= 32; the tail is one more 32-byte chunk ending at len, as in passAvx2Group.
RS_ATTR_GFNI_AVX2 void passGfniAvx2Group(const unsigned char* tables, int nIn, const unsigned char* const* in,
                                         unsigned char* const* out, int len, const int no)
{
    int pos = 0;
    for (; pos + 64 <= len; pos += 64) {
        chunkGfniAvx2(tables, nIn, in, out, pos, no, 2);
    }
    if (pos + 32 <= len) {
        chunkGfniAvx2(tables, nIn, in, out, pos, no, 1);
        pos += 32;
    }
    if (pos < len) {
        chunkGfniAvx2(tables, nIn, in, out, len - 32, no, 1);
    }
}

__attribute__((target(RS_TARGET_GFNI_AVX2))) static void passGfniAvx2(const unsigned char* tables, int nIn,
                                                                      const unsigned char* const* in,
                                                                      unsigned char* const* out, int len, int no)
{
    switch (no) {
    case 6:
        passGfniAvx2Group(tables, nIn, in, out, len, 6);
        break;
    case 5:
        passGfniAvx2Group(tables, nIn, in, out, len, 5);
        break;
    case 4:
        passGfniAvx2Group(tables, nIn, in, out, len, 4);
        break;
    case 3:
        passGfniAvx2Group(tables, nIn, in, out, len, 3);
        break;
    case 2:
        passGfniAvx2Group(tables, nIn, in, out, len, 2);
        break;
    default:
        passGfniAvx2Group(tables, nIn, in, out, len, 1);
        break;
    }
}

RS_ATTR_GFNI_AVX512 __m512i affineAvx512(__m512i x, __m512i m)
{
#ifdef RS_GFNI_MODEL
    unsigned char bytes[64];
    unsigned long long matrices[8];
    _mm512_storeu_si512(bytes, x);
    _mm512_storeu_si512(matrices, m);
    affineModel(bytes, matrices, 64);
    return _mm512_loadu_si512(bytes);
#else
    return _mm512_gf2p8affine_epi64_epi8(x, m, 0);
#endif
}

RS_ATTR_GFNI_AVX512 __m512i matrixAvx512(const unsigned char* t)
{
    return _mm512_broadcastq_epi64(_mm_loadl_epi64((const __m128i*)t));
}

// VECS (1 or 2) x 64 bytes at pos for NO outputs. A tail chunk (one vector) loads and stores only
// the bytes of `mask`, so nothing past len is touched.
RS_ATTR_GFNI_AVX512 void chunkGfniAvx512(const unsigned char* tables, int nIn, const unsigned char* const* in,
                                         unsigned char* const* out, int pos, __mmask64 mask, const int no,
                                         const int vecs, const int tail)
{
    __m512i a0[RS_GFNI_AVX512_GROUP], a1[RS_GFNI_AVX512_GROUP];
#pragma GCC unroll 10
    for (int o = 0; o < no; o++) {
        a0[o] = _mm512_setzero_si512();
        a1[o] = _mm512_setzero_si512();
    }
    const unsigned char* t = tables;
    for (int i = 0; i < nIn; i++, t += (size_t)no * RS_AFFINE_BYTES) {
        __m512i x0 = tail ? _mm512_maskz_loadu_epi8(mask, in[i] + pos) : _mm512_loadu_si512(in[i] + pos);
        __m512i x1 = vecs == 2 ? _mm512_loadu_si512(in[i] + pos + 64) : x0;
#pragma GCC unroll 10
        for (int o = 0; o < no; o++) {
            __m512i m = matrixAvx512(t + o * RS_AFFINE_BYTES);
            a0[o] = _mm512_xor_si512(a0[o], affineAvx512(x0, m));
            if (vecs == 2) {
                a1[o] = _mm512_xor_si512(a1[o], affineAvx512(x1, m));
            }
        }
    }
#pragma GCC unroll 10
    for (int o = 0; o < no; o++) {
        if (tail) {
            _mm512_mask_storeu_epi8(out[o] + pos, mask, a0[o]);
        } else {
            _mm512_storeu_si512(out[o] + pos, a0[o]);
            if (vecs == 2) {
                _mm512_storeu_si512(out[o] + pos + 64, a1[o]);
            }
        }
    }
}

RS_ATTR_GFNI_AVX512 void passGfniAvx512Group(const unsigned char* tables, int nIn, const unsigned char* const* in,
                                             unsigned char* const* out, int len, const int no)
{
    int pos = 0;
    for (; pos + 128 <= len; pos += 128) {
        chunkGfniAvx512(tables, nIn, in, out, pos, ~(__mmask64)0, no, 2, 0);
    }
    if (pos + 64 <= len) {
        chunkGfniAvx512(tables, nIn, in, out, pos, ~(__mmask64)0, no, 1, 0);
        pos += 64;
    }
    if (pos < len) {
        chunkGfniAvx512(tables, nIn, in, out, pos, ((__mmask64)1 << (len - pos)) - 1, no, 1, 1);
    }
}

// One output from NI inputs over the whole block, their matrices in registers: the output takes
// the sum of the first group or adds later groups' products to what it holds, so each input is
// read front to back in one run (as singleGroupAvx512).
RS_ATTR_GFNI_AVX512 void singleGroupGfniAvx512(const unsigned char* tables, const unsigned char* const* in,
                                               unsigned char* out, int len, int first, const int ni)
{
    __m512i m[RS_GFNI_SINGLE_GROUP];
#pragma GCC unroll 16
    for (int g = 0; g < ni; g++) {
        m[g] = matrixAvx512(tables + g * RS_AFFINE_BYTES);
    }
    int pos = 0;
    for (; pos + 64 <= len; pos += 64) {
        __m512i acc = first ? _mm512_setzero_si512() : _mm512_loadu_si512(out + pos);
#pragma GCC unroll 16
        for (int g = 0; g < ni; g++) {
            acc = _mm512_xor_si512(acc, affineAvx512(_mm512_loadu_si512(in[g] + pos), m[g]));
        }
        _mm512_storeu_si512(out + pos, acc);
    }
    if (pos < len) {
        const __mmask64 mask = ((__mmask64)1 << (len - pos)) - 1;
        __m512i acc = first ? _mm512_setzero_si512() : _mm512_maskz_loadu_epi8(mask, out + pos);
#pragma GCC unroll 16
        for (int g = 0; g < ni; g++) {
            acc = _mm512_xor_si512(acc, affineAvx512(_mm512_maskz_loadu_epi8(mask, in[g] + pos), m[g]));
        }
        _mm512_mask_storeu_epi8(out + pos, mask, acc);
    }
}

__attribute__((target(RS_TARGET_GFNI_AVX512))) static void passGfniAvx512Single(const unsigned char* tables, int nIn,
                                                                                const unsigned char* const* in,
                                                                                unsigned char* out, int len)
{
    if (nIn <= 0) {
        memset(out, 0, (size_t)len);  // the empty sum, as the other kernels give it
        return;
    }
    int i = 0;
    for (; i + RS_GFNI_SINGLE_GROUP <= nIn; i += RS_GFNI_SINGLE_GROUP) {
        singleGroupGfniAvx512(tables + (size_t)i * RS_AFFINE_BYTES, in + i, out, len, i == 0, RS_GFNI_SINGLE_GROUP);
    }
    switch (nIn - i) {
#define RS_GFNI_SINGLE_REST(n)                                                                      \
    case n:                                                                                         \
        singleGroupGfniAvx512(tables + (size_t)i * RS_AFFINE_BYTES, in + i, out, len, i == 0, n);   \
        break;
        RS_GFNI_SINGLE_REST(15)
        RS_GFNI_SINGLE_REST(14)
        RS_GFNI_SINGLE_REST(13)
        RS_GFNI_SINGLE_REST(12)
        RS_GFNI_SINGLE_REST(11)
        RS_GFNI_SINGLE_REST(10)
        RS_GFNI_SINGLE_REST(9)
        RS_GFNI_SINGLE_REST(8)
        RS_GFNI_SINGLE_REST(7)
        RS_GFNI_SINGLE_REST(6)
        RS_GFNI_SINGLE_REST(5)
        RS_GFNI_SINGLE_REST(4)
        RS_GFNI_SINGLE_REST(3)
        RS_GFNI_SINGLE_REST(2)
        RS_GFNI_SINGLE_REST(1)
#undef RS_GFNI_SINGLE_REST
    default:
        break;
    }
}

__attribute__((target(RS_TARGET_GFNI_AVX512))) static void passGfniAvx512(const unsigned char* tables, int nIn,
                                                                          const unsigned char* const* in,
                                                                          unsigned char* const* out, int len,
                                                                          int no)
{
    switch (no) {
    case 1:
        passGfniAvx512Single(tables, nIn, in, out[0], len);
        break;
#define RS_GFNI_GROUP(n)                                          \
    case n:                                                       \
        passGfniAvx512Group(tables, nIn, in, out, len, n);        \
        break;
        RS_GFNI_GROUP(10)
        RS_GFNI_GROUP(9)
        RS_GFNI_GROUP(8)
        RS_GFNI_GROUP(7)
        RS_GFNI_GROUP(6)
        RS_GFNI_GROUP(5)
        RS_GFNI_GROUP(4)
        RS_GFNI_GROUP(3)
        RS_GFNI_GROUP(2)
#undef RS_GFNI_GROUP
    default:
        break;
    }
}

#endif

typedef void (*RsPass)(const unsigned char* tables, int nIn, const unsigned char* const* in,
                       unsigned char* const* out, int len, int no);

// A SIMD kernel: its pass, the outputs a pass may take (at most RS_MAX_GROUP), the shortest block
// it handles, and the table it reads per coefficient (tableBytes at coefTables + c * tableBytes).
typedef struct {
    RsPass pass;
    int maxGroup;
    int minLen;
    const unsigned char* coefTables;
    int tableBytes;
} RsKernel;

// Null for the portable kernel.
static const RsKernel* simdKernel(reed_solomon_kernel_t kernel)
{
#ifdef RS_HAVE_X86
    static const RsKernel avx2 = {passAvx2, RS_AVX2_GROUP, 32, &s_NibbleTable[0][0], RS_TABLE_BYTES};
    static const RsKernel avx512 = {passAvx512, 8, 1, &s_NibbleTable[0][0], RS_TABLE_BYTES};
    static const RsKernel gfniAvx2 = {passGfniAvx2, RS_GFNI_AVX2_GROUP, 32, &s_AffineTable[0][0], RS_AFFINE_BYTES};
    static const RsKernel gfniAvx512 = {passGfniAvx512, RS_GFNI_AVX512_GROUP, 1, &s_AffineTable[0][0],
                                        RS_AFFINE_BYTES};
    switch (kernel) {
    case RS_KERNEL_AVX2:
        return &avx2;
    case RS_KERNEL_AVX512:
        return &avx512;
    case RS_KERNEL_GFNI_AVX2:
        return &gfniAvx2;
    case RS_KERNEL_GFNI_AVX512:
        return &gfniAvx512;
    default:
        break;
    }
#endif
    (void)kernel;
    return NULL;
}

// Outputs of the next pass when `left` remain: as few passes as a pass's limit allows, of
// similar size.
static int groupSize(const RsKernel* k, int left)
{
    int passes = (left + k->maxGroup - 1) / k->maxGroup;
    return (left + passes - 1) / passes;
}

static size_t tableBlockSize(const RsKernel* k, int nOut, int nIn)
{
    return (size_t)nOut * (size_t)nIn * (size_t)k->tableBytes;
}

// The tables of one pass over outputs [0, no) of `coefs`.
static void fillPassTables(unsigned char* t, const RsKernel* k, const unsigned char* coefs, int stride, int nIn,
                           int no)
{
    const size_t bytes = (size_t)k->tableBytes;
    for (int i = 0; i < nIn; i++) {
        for (int o = 0; o < no; o++) {
            memcpy(t, k->coefTables + coefs[o * stride + i] * bytes, bytes);
            t += bytes;
        }
    }
}

// The whole block for nOut outputs, pass after pass.
static void fillTableBlock(unsigned char* t, const RsKernel* k, const unsigned char* coefs, int stride,
                           int nOut, int nIn)
{
    for (int o = 0; o < nOut;) {
        int n = groupSize(k, nOut - o);
        fillPassTables(t, k, coefs + o * stride, stride, nIn, n);
        t += tableBlockSize(k, n, nIn);
        o += n;
    }
}

static void dotProdBlock(const RsKernel* k, const unsigned char* t, int nOut, int nIn,
                         const unsigned char* const* in, unsigned char* const* out, int len)
{
    for (int o = 0; o < nOut;) {
        int n = groupSize(k, nOut - o);
        k->pass(t, nIn, in, out + o, len, n);
        t += tableBlockSize(k, n, nIn);
        o += n;
    }
}

// Builds each pass's tables on the stack just before the pass.
static void dotProd(const unsigned char* coefs, int stride, int nOut, int nIn,
                    const unsigned char* const* in, unsigned char* const* out, int len)
{
    if (nOut <= 0 || len <= 0) {
        return;
    }
    const RsKernel* k = simdKernel(s_Kernel);
    if (k == NULL || len < k->minLen) {
        dotProdScalar(coefs, stride, nOut, nIn, in, out, 0, len);
        return;
    }
    unsigned char tables[RS_MAX_SHARDS * RS_MAX_GROUP * RS_TABLE_BYTES] __attribute__((aligned(64)));
    for (int o = 0; o < nOut;) {
        int n = groupSize(k, nOut - o);
        fillPassTables(tables, k, coefs + o * stride, stride, nIn, n);
        k->pass(tables, nIn, in, out + o, len, n);
        o += n;
    }
}

void reed_solomon_dot_prod(const unsigned char* coefs, int n_out, int n_in,
                           const unsigned char* const* in, unsigned char* const* out, int len)
{
    dotProd(coefs, n_in, n_out, n_in, in, out, len);
}

// ---------------------------------------------------------------------------------------------
// Coder

// Row operations of the small matrices: dst = c * src (xorInto 0) or dst ^= c * src (xorInto 1)
// over n bytes; n is a multiple of 32 (rows are padded with zeros).
#ifdef RS_HAVE_X86
__attribute__((target("avx2"))) static void rowMulAvx2(unsigned char* dst, const unsigned char* src,
                                                       unsigned char c, int n, int xorInto)
{
    const __m256i mask = _mm256_set1_epi8(0x0f);
    const unsigned char* t = s_NibbleTable[c];
    __m256i tl = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)t));
    __m256i th = _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)(t + 16)));
    for (int pos = 0; pos < n; pos += 32) {
        __m256i x = _mm256_loadu_si256((const __m256i*)(src + pos));
        __m256i prod = _mm256_xor_si256(
            _mm256_shuffle_epi8(tl, _mm256_and_si256(x, mask)),
            _mm256_shuffle_epi8(th, _mm256_and_si256(_mm256_srli_epi64(x, 4), mask)));
        if (xorInto) {
            prod = _mm256_xor_si256(prod, _mm256_loadu_si256((const __m256i*)(dst + pos)));
        }
        _mm256_storeu_si256((__m256i*)(dst + pos), prod);
    }
}
#endif

static void rowMul(unsigned char* dst, const unsigned char* src, unsigned char c, int n, int xorInto)
{
#ifdef RS_HAVE_X86
    if (s_Kernel != RS_KERNEL_PORTABLE) {  // every SIMD kernel implies AVX2
        rowMulAvx2(dst, src, c, n, xorInto);
        return;
    }
#endif
    const unsigned char* mul = s_GfMulTable[c];
    for (int i = 0; i < n; i++) {
        dst[i] = (unsigned char)((xorInto ? dst[i] : 0) ^ mul[src[i]]);
    }
}

// In-place Gauss-Jordan inversion of an n x n matrix whose rows are `stride` bytes apart (a
// multiple of 32, zero padded beyond n); -1 when it is singular.
static int invertMatrix(unsigned char* a, int n, int stride)
{
    int indxc[RS_MAX_SHARDS], indxr[RS_MAX_SHARDS];
    unsigned char ipiv[RS_MAX_SHARDS] = {0};
    if (n <= 0 || n > RS_MAX_SHARDS) {
        return -1;
    }
    // Row operations cover the columns in use, rounded up to the row operations' step; the
    // padding beyond n is zero and stays zero.
    int width = (n + 31) & ~31;
    if (width > stride) {
        width = stride;
    }

    for (int col = 0; col < n; col++) {
        int irow = -1, icol = -1;
        if (ipiv[col] == 0 && a[col * stride + col] != 0) {
            irow = col;
            icol = col;
        } else {
            for (int row = 0; row < n && irow < 0; row++) {
                if (ipiv[row] != 0) {
                    continue;
                }
                for (int ix = 0; ix < n; ix++) {
                    if (ipiv[ix] == 0 && a[row * stride + ix] != 0) {
                        irow = row;
                        icol = ix;
                        break;
                    }
                }
            }
        }
        if (icol < 0) {
            fprintf(stderr, "XXX pivot not found!\n");
            return -1;
        }
        ipiv[icol] = 1;

        if (irow != icol) {
            for (int ix = 0; ix < n; ix++) {
                unsigned char t = a[irow * stride + ix];
                a[irow * stride + ix] = a[icol * stride + ix];
                a[icol * stride + ix] = t;
            }
        }
        indxr[col] = irow;
        indxc[col] = icol;

        unsigned char* pivotRow = &a[icol * stride];
        unsigned char c = pivotRow[icol];
        if (c == 0) {
            fprintf(stderr, "singular matrix\n");
            return -1;
        }
        if (c != 1) {
            pivotRow[icol] = 1;
            rowMul(pivotRow, pivotRow, s_Inverse[c], width, 0);
        }

        // A unit pivot row eliminates nothing but its own column.
        int unitRow = 1;
        for (int ix = 0; ix < n && unitRow; ix++) {
            if (ix != icol && pivotRow[ix] != 0) {
                unitRow = 0;
            }
        }
        for (int row = 0; row < n; row++) {
            if (row == icol) {
                continue;
            }
            unsigned char f = a[row * stride + icol];
            if (f == 0) {
                continue;
            }
            a[row * stride + icol] = 0;
            if (!unitRow) {
                rowMul(&a[row * stride], pivotRow, f, width, 1);
            }
        }
    }

    for (int col = n - 1; col >= 0; col--) {
        if (indxr[col] < 0 || indxr[col] >= n) {
            fprintf(stderr, "AARGH, indxr[col] %d\n", indxr[col]);
            return -1;
        }
        if (indxc[col] < 0 || indxc[col] >= n) {
            fprintf(stderr, "AARGH, indxc[col] %d\n", indxc[col]);
            return -1;
        }
        if (indxr[col] != indxc[col]) {
            for (int row = 0; row < n; row++) {
                unsigned char t = a[row * stride + indxr[col]];
                a[row * stride + indxr[col]] = a[row * stride + indxc[col]];
                a[row * stride + indxc[col]] = t;
            }
        }
    }
    return 0;
}

// The public record and what encoding keeps between calls. The audio path writes its own parity
// rows into the record after creating it, so the tables remember the rows they were built from.
typedef struct {
    reed_solomon rs;                       // first, so a reed_solomon* is this record's address
    unsigned char* encodeRows;             // P x D rows the tables hold, or null
    unsigned char* encodeTables;           // their table block for encodeKernel
    reed_solomon_kernel_t encodeKernel;
} RsCoder;

reed_solomon* reed_solomon_new(int data_shards, int parity_shards)
{
    reed_solomon_init();

    if (data_shards < 1 || parity_shards < 1 || data_shards + parity_shards > RS_MAX_SHARDS) {
        fprintf(stderr, "err=%d\n", 1);
        return NULL;
    }

    RsCoder* coder = calloc(1, sizeof(*coder));
    if (coder == NULL) {
        fprintf(stderr, "err=%d\n", 2);
        return NULL;
    }
    reed_solomon* rs = &coder->rs;
    rs->data_shards = data_shards;
    rs->parity_shards = parity_shards;
    rs->shards = data_shards + parity_shards;

    int d = data_shards;
    rs->m = calloc((size_t)rs->shards * (size_t)d, 1);
    if (rs->m == NULL) {
        fprintf(stderr, "err=%d\n", 3);
        free(coder);
        return NULL;
    }
    // The identity on top; the identity's inverse times the matrix leaves it unchanged.
    for (int i = 0; i < d; i++) {
        rs->m[i * d + i] = 1;
    }
    for (int j = 0; j < parity_shards; j++) {
        for (int i = 0; i < d; i++) {
            rs->m[(d + j) * d + i] = s_Inverse[(parity_shards + i) ^ j];
        }
    }

    rs->parity = malloc((size_t)parity_shards * (size_t)d);
    if (rs->parity == NULL) {
        fprintf(stderr, "err=%d\n", 5);
        free(rs->m);
        free(coder);
        return NULL;
    }
    memcpy(rs->parity, rs->m + (size_t)d * (size_t)d, (size_t)parity_shards * (size_t)d);
    return rs;
}

void reed_solomon_release(reed_solomon* rs)
{
    if (rs == NULL) {
        return;
    }
    RsCoder* coder = (RsCoder*)rs;
    free(coder->encodeRows);
    free(coder->encodeTables);
    free(rs->m);
    free(rs->parity);
    free(coder);
}

// The coder's table block for its current parity rows and kernel, built when either changed;
// null when it cannot be allocated (encoding then builds tables pass by pass).
static const unsigned char* encodeTables(RsCoder* coder, const RsKernel* k)
{
    const reed_solomon* rs = &coder->rs;
    const size_t rowBytes = (size_t)rs->parity_shards * (size_t)rs->data_shards;
    if (coder->encodeTables != NULL && coder->encodeKernel == s_Kernel &&
        memcmp(coder->encodeRows, rs->parity, rowBytes) == 0) {
        return coder->encodeTables;
    }
    if (coder->encodeTables == NULL) {
        coder->encodeRows = malloc(rowBytes);
        // Room for the largest tables, so a change of kernel fits.
        const size_t blockBytes = (size_t)rs->parity_shards * (size_t)rs->data_shards * RS_TABLE_BYTES;
        coder->encodeTables = aligned_alloc(64, (blockBytes + 63) & ~(size_t)63);
        if (coder->encodeRows == NULL || coder->encodeTables == NULL) {
            free(coder->encodeRows);
            free(coder->encodeTables);
            coder->encodeRows = NULL;
            coder->encodeTables = NULL;
            return NULL;
        }
    }
    memcpy(coder->encodeRows, rs->parity, rowBytes);
    fillTableBlock(coder->encodeTables, k, rs->parity, rs->data_shards, rs->parity_shards, rs->data_shards);
    coder->encodeKernel = s_Kernel;
    return coder->encodeTables;
}

int reed_solomon_encode(reed_solomon* rs, unsigned char** shards, int nr_shards, int block_size)
{
    int d = rs->data_shards, p = rs->parity_shards;
    int groups = nr_shards / rs->shards;
    const RsKernel* k = simdKernel(s_Kernel);
    const unsigned char* tables = k != NULL && block_size >= k->minLen && groups > 0 ? encodeTables((RsCoder*)rs, k) : NULL;
    for (int g = 0; g < groups; g++) {
        const unsigned char* const* in = (const unsigned char* const*)&shards[g * d];
        unsigned char** out = &shards[groups * d + g * p];
        if (tables != NULL) {
            dotProdBlock(k, tables, p, d, in, out, block_size);
        } else {
            dotProd(rs->parity, d, p, d, in, out, block_size);
        }
    }
    return 0;
}

void reed_solomon_select_single_erasure(int enabled)
{
    s_SingleErasure = enabled != 0;
}

// One missing data shard e and one parity shard j: solved straight from parity row j,
// d_e = (p_j + sum over i != e of C[j][i] d_i) / C[j][e]. That is row e of the decode matrix's
// inverse, so the bytes are those of the general path, without building or inverting anything.
static int recoverOne(const reed_solomon* rs, unsigned char** data, const unsigned char* parity, int j, int e,
                      int len)
{
    const int d = rs->data_shards;
    const unsigned char* row = &rs->m[(size_t)(d + j) * (size_t)d];
    if (row[e] == 0) {
        // What inverting the 1 x 1 block reports.
        fprintf(stderr, "XXX pivot not found!\n");
        return -1;
    }
    const unsigned char inv = s_Inverse[row[e]];
    const unsigned char* scale = s_GfMulTable[inv];
    const unsigned char* inputs[RS_MAX_SHARDS];
    unsigned char coefs[RS_MAX_SHARDS];
    int n = 0;
    for (int i = 0; i < d; i++) {
        if (i != e) {
            inputs[n] = data[i];
            coefs[n++] = scale[row[i]];
        }
    }
    inputs[n] = parity;
    coefs[n++] = inv;
    unsigned char* out = data[e];
    dotProd(coefs, n, 1, n, inputs, &out, len);
    return 0;
}

int reed_solomon_reconstruct(reed_solomon* rs, unsigned char** shards, unsigned char* marks,
                             int nr_shards, int block_size)
{
    const int d = rs->data_shards, p = rs->parity_shards;
    const int groups = nr_shards / rs->shards;
    int result = 0;

    for (int g = 0; g < groups; g++) {
        unsigned char** data = &shards[g * d];
        unsigned char* dataMarks = &marks[g * d];
        unsigned char** par = &shards[groups * d + g * p];
        unsigned char* parMarks = &marks[groups * d + g * p];

        int erased[RS_MAX_ERASURES + 1];
        int k = 0;
        int tooMany = 0;
        for (int i = 0; i < d; i++) {
            if (dataMarks[i]) {
                if (k == RS_MAX_ERASURES || k == p) {
                    tooMany = 1;
                    break;
                }
                erased[k++] = i;
            }
        }
        if (k == 0 && !tooMany) {
            continue;
        }
        if (p == 0 || tooMany) {
            result = -1;
            continue;
        }

        int chosen[RS_MAX_ERASURES];
        int c = 0;
        for (int j = 0; j < p && c < k; j++) {
            if (!parMarks[j]) {
                chosen[c++] = j;
            }
        }
        if (c < k) {
            result = -1;
            continue;
        }

        if (k == 1 && s_SingleErasure) {
            if (recoverOne(rs, data, par[chosen[0]], chosen[0], erased[0], block_size) != 0) {
                result = -1;
            }
            continue;
        }

        // A = C[R][E], inverted in place.
        enum { ROW_STRIDE = 128 };  // >= RS_MAX_ERASURES, a multiple of 32
        unsigned char a[RS_MAX_ERASURES * ROW_STRIDE] __attribute__((aligned(32)));
        // Only the rows in use (zero padding keeps the row operations exact).
        size_t usedRows = (unsigned int)k <= RS_MAX_ERASURES ? (size_t)k : RS_MAX_ERASURES;
        memset(a, 0, usedRows * ROW_STRIDE);
        for (int r = 0; r < k; r++) {
            const unsigned char* row = &rs->m[(size_t)(d + chosen[r]) * (size_t)d];
            for (int e = 0; e < k; e++) {
                a[r * ROW_STRIDE + e] = row[erased[e]];
            }
        }
        if (invertMatrix(a, k, ROW_STRIDE) != 0) {
            result = -1;
            continue;
        }

        // Inputs: surviving data shards, then the chosen parity shards. Output e's coefficient
        // on parity r is Ainv[e][r]; on the survivors it is row e of Ainv x C[R][S], computed as
        // a dot product over the gathered rows C[R][S].
        const unsigned char* inputs[RS_MAX_SHARDS];
        unsigned char* outputs[RS_MAX_ERASURES];
        unsigned char coefs[RS_MAX_ERASURES * RS_MAX_SHARDS];
        unsigned char gathered[RS_MAX_ERASURES * RS_MAX_SHARDS];
        const unsigned char* gatheredRows[RS_MAX_ERASURES];
        unsigned char* coefRows[RS_MAX_ERASURES];
        unsigned char ainv[RS_MAX_ERASURES * RS_MAX_ERASURES];
        int nSurvivors = d - k;
        int nIn = 0;
        for (int i = 0; i < d; i++) {
            if (!dataMarks[i]) {
                inputs[nIn++] = data[i];
            }
        }
        for (int r = 0; r < k; r++) {
            const unsigned char* row = &rs->m[(size_t)(d + chosen[r]) * (size_t)d];
            unsigned char* g = &gathered[r * nSurvivors];
            int n = 0;
            for (int i = 0; i < d; i++) {
                if (!dataMarks[i]) {
                    g[n++] = row[i];
                }
            }
            gatheredRows[r] = g;
            coefRows[r] = &coefs[r * d];
            for (int e = 0; e < k; e++) {
                ainv[e * k + r] = a[e * ROW_STRIDE + r];
            }
        }
        dotProd(ainv, k, k, k, gatheredRows, coefRows, nSurvivors);
        for (int r = 0; r < k; r++) {
            for (int e = 0; e < k; e++) {
                coefs[e * d + nSurvivors + r] = ainv[e * k + r];
            }
            inputs[nIn++] = par[chosen[r]];
        }
        for (int e = 0; e < k; e++) {
            outputs[e] = data[erased[e]];
        }
        dotProd(coefs, d, k, nIn, inputs, outputs, block_size);
    }
    return result;
}
