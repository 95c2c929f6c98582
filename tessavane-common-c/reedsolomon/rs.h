// Systematic Reed-Solomon erasure coder over GF(2^8) (polynomial 0x11D, generator 2).
// Data rows of the coding matrix are the identity; parity row j, column i is 1 / (j + (P + i))
// (a Cauchy matrix). Hosts build the same matrix, so parity computed by either side recovers the
// other side's data.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Shard counts a coder accepts: D >= 1, P >= 1, D + P <= RS_MAX_SHARDS.
#define RS_MAX_SHARDS 255

typedef struct _reed_solomon {
    int data_shards;        // D
    int parity_shards;      // P
    int shards;             // D + P
    unsigned char* m;       // (D + P) x D coding matrix, row-major; owned by the coder
    unsigned char* parity;  // copy of the last P rows of m; encode multiplies with these
} reed_solomon;

// Builds the process-wide field tables. Idempotent; call before any coder is used and before
// other threads use coders.
void reed_solomon_init(void);

// New coder for D data and P parity shards, or null (the reason goes to stderr as "err=%d").
reed_solomon* reed_solomon_new(int data_shards, int parity_shards);

// Frees the coder; null is accepted.
void reed_solomon_release(reed_solomon* rs);

// shards: nr_shards pointers (a multiple of D + P); all data shards of every group first, then
// all parity shards. Writes each group's parity over block_size bytes. Returns 0.
int reed_solomon_encode(reed_solomon* rs, unsigned char** shards, int nr_shards, int block_size);

// Same layout; marks[k] != 0 means shard k is missing (its buffer must exist). Rebuilds missing
// data shards in place; parity shards are never rebuilt and marks are not changed. Returns 0, or
// -1 when some group had too few shards (that group is left as it was; others are still done).
int reed_solomon_reconstruct(reed_solomon* rs, unsigned char** shards, unsigned char* marks,
                             int nr_shards, int block_size);

// A group with exactly one missing data shard is solved from one parity row alone; 0 sends it
// through the general decoder instead (tests compare the two; the bytes are the same). Not to be
// called while other threads code.
void reed_solomon_select_single_erasure(int enabled);

// out[o] = sum over i of coefs[o * n_in + i] * in[i], byte by byte over len bytes, for
// o < n_out. Outputs must not alias inputs. Exposed for the benchmarks and tests.
void reed_solomon_dot_prod(const unsigned char* coefs, int n_out, int n_in,
                           const unsigned char* const* in, unsigned char* const* out, int len);

// Multiply kernels. The first of GFNI_AVX512, AVX512, GFNI_AVX2, AVX2 that the processor and
// the system support is used (PORTABLE when RS_NO_SIMD is set in the environment at init) unless
// another is selected; every kernel gives the same bytes.
typedef enum {
    RS_KERNEL_PORTABLE = 0,     // table lookups, any processor
    RS_KERNEL_AVX2 = 1,         // 32-byte nibble shuffles
    RS_KERNEL_AVX512 = 2,       // 64-byte nibble shuffles (AVX-512BW)
    RS_KERNEL_GFNI_AVX2 = 3,    // 32-byte affine transforms (GFNI with AVX2)
    RS_KERNEL_GFNI_AVX512 = 4,  // 64-byte affine transforms (GFNI with AVX-512BW)
    RS_KERNEL_COUNT             // number of kernels
} reed_solomon_kernel_t;

// The kernel in use; valid after reed_solomon_init.
reed_solomon_kernel_t reed_solomon_kernel(void);

// Selects a kernel for every coder of the process (tests and benchmarks); -1 when this processor
// or its system lacks it (the kernel in use stays). Not to be called while other threads code.
int reed_solomon_select_kernel(reed_solomon_kernel_t kernel);

// "portable", "avx2", "avx512", "gfni_avx2" or "gfni_avx512".
const char* reed_solomon_kernel_name(reed_solomon_kernel_t kernel);

// The 8x8 bit matrix that GF2P8AFFINEQB (immediate 0) applies to a byte x to give c * x in this
// coder's field, as the instruction reads its matrix operand: byte 7 - i holds the row that gives
// bit i of the product. Exposed for the tests; valid after reed_solomon_init.
unsigned long long reed_solomon_affine_matrix(unsigned char c);

// Product of two field elements (table lookup); valid after reed_solomon_init.
unsigned char reed_solomon_gf_mul(unsigned char a, unsigned char b);

#ifdef __cplusplus
}
#endif
