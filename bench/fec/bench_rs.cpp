// Reed-Solomon recovery and encoding: our coder against ISA-L doing the same work.
//
// BM_RsRecover, all per block of D data shards with `lost` of them erased:
//   ours_us        our whole reed_solomon_reconstruct call;
//   isal_us        ISA-L doing what our decoder does: gf_invert_matrix of the k x k block of the
//                  chosen parity rows over the erased columns, the survivors' coefficients
//                  (that inverse times those rows, through ec_encode_data), ec_init_tables, then
//                  ec_encode_data over the block. ratio = ours_us / isal_us;
//   isal_kernel_us ec_encode_data alone with ready tables (the multiply kernel's own speed).
// ISA-L's usual recovery inverts the whole D x D survivor matrix; neither side needs that work,
// so it is no reference here.
// BM_RsEncode: reed_solomon_encode against ec_encode_data with tables made once beforehand.
// The recoveries run interleaved in every iteration, so a busy machine slows them alike.
// Labels name the kernel each side ran; BENCH_RS_KERNEL=<name> (avx2, gfni_avx512, ...) makes
// ours run another kernel this processor has.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <isa-l/erasure_code.h>

extern "C" {
#include "rs.h"
}

namespace {

constexpr int kShardBytes = 1400;
using Clock = std::chrono::steady_clock;

double ns(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::nano>(b - a).count();
}

// Our kernel: the one BENCH_RS_KERNEL names, else the coder's own choice.
std::string oursKernel()
{
    reed_solomon_init();
    if (const char* want = getenv("BENCH_RS_KERNEL")) {
        for (int k = 0; k < RS_KERNEL_COUNT; k++) {
            if (strcmp(want, reed_solomon_kernel_name((reed_solomon_kernel_t)k)) == 0 &&
                reed_solomon_select_kernel((reed_solomon_kernel_t)k) == 0) {
                return want;
            }
        }
        return std::string("unavailable ") + want + ", ran " + reed_solomon_kernel_name(reed_solomon_kernel());
    }
    return reed_solomon_kernel_name(reed_solomon_kernel());
}

// The target of an indirect jump through memory (endbr64; jmp *slot(%rip)) at `code`, or null.
const void* jumpTarget(const unsigned char* code)
{
    static const unsigned char endbr64[] = {0xf3, 0x0f, 0x1e, 0xfa};
    if (memcmp(code, endbr64, sizeof endbr64) == 0) {
        code += sizeof endbr64;
    }
    if (code[0] != 0xff || code[1] != 0x25) {
        return nullptr;
    }
    int32_t rel;
    memcpy(&rel, code + 2, sizeof rel);
    const void* target;
    memcpy(&target, code + 6 + rel, sizeof target);
    return target;
}

// ISA-L picks its kernel at the first call and keeps it in the slot that the exported
// ec_encode_data jumps through; the slot may hold the library's own PLT entry of the kernel,
// which jumps on once more. Names the function reached, or "unknown".
std::string isalKernel()
{
    const void* fn = jumpTarget(static_cast<const unsigned char*>(dlsym(RTLD_DEFAULT, "ec_encode_data")));
    for (int hop = 0; fn != nullptr && hop < 2; hop++) {
        Dl_info info;
        if (dladdr(fn, &info) != 0 && info.dli_sname != nullptr && info.dli_saddr == fn) {
            return info.dli_sname;
        }
        fn = jumpTarget(static_cast<const unsigned char*>(fn));
    }
    return "unknown";
}

struct Fixture {
    int d, p, k;
    std::vector<std::vector<unsigned char>> shards;
    std::vector<unsigned char*> ptrs;
    std::vector<unsigned char> marks;
    std::vector<int> erased;
    std::string kernel;  // ours, chosen before the coder runs
    reed_solomon* rs;

    Fixture(int d_, int p_, int k_)
        : d(d_), p(p_), k(k_), shards(d_ + p_, std::vector<unsigned char>(kShardBytes)), marks(d_ + p_, 0),
          kernel(oursKernel())
    {
        rs = reed_solomon_new(d, p);
        std::mt19937 rng(42);
        for (int i = 0; i < d; i++) {
            for (auto& b : shards[i]) b = (unsigned char)rng();
        }
        for (auto& s : shards) ptrs.push_back(s.data());
        reed_solomon_encode(rs, ptrs.data(), d + p, kShardBytes);
        // Spread the erasures over the data shards.
        for (int e = 0; e < k; e++) {
            erased.push_back((int)((long)e * d / k));
            marks[erased.back()] = 1;
        }
    }
    ~Fixture() { reed_solomon_release(rs); }
    const unsigned char* row(int r) const { return rs->m + (size_t)r * d; }
    std::string kernels() const { return " ours=" + kernel + " isal=" + isalKernel(); }
};

// ISA-L recovering the erased shards of one block the way our decoder does; leaves them in `out`.
struct IsalRecovery {
    const Fixture& f;
    int d, k, nSurvivors;
    std::vector<int> survivors;                  // surviving data shards, in order
    std::vector<unsigned char*> in, out;         // survivors then the first k parity shards
    std::vector<std::vector<unsigned char>> outBufs;
    std::vector<unsigned char> a, ainv, aTables, gathered, coefs, rows, tables;
    std::vector<unsigned char*> gatheredRows, coefRows;

    explicit IsalRecovery(const Fixture& fx)
        : f(fx), d(fx.d), k(fx.k), nSurvivors(fx.d - fx.k), outBufs(fx.k, std::vector<unsigned char>(kShardBytes)),
          a((size_t)k * k), ainv((size_t)k * k), aTables(32 * (size_t)k * k), gathered((size_t)k * (d - k) + 1),
          coefs((size_t)k * (d - k) + 1), rows((size_t)k * d), tables(32 * (size_t)d * k)
    {
        for (int i = 0; i < d; i++) {
            if (!f.marks[i]) survivors.push_back(i);
        }
        for (int s : survivors) in.push_back(f.ptrs[s]);
        for (int r = 0; r < k; r++) in.push_back(f.ptrs[d + r]);
        for (auto& b : outBufs) out.push_back(b.data());
        for (int r = 0; r < k; r++) {
            gatheredRows.push_back(&gathered[(size_t)r * nSurvivors]);
            coefRows.push_back(&coefs[(size_t)r * nSurvivors]);
        }
    }

    // The k x k inverse and the survivors' coefficients, then the block.
    void sameWork()
    {
        for (int r = 0; r < k; r++) {
            const unsigned char* row = f.row(d + r);
            for (int e = 0; e < k; e++) a[(size_t)r * k + e] = row[f.erased[e]];
            for (int s = 0; s < nSurvivors; s++) gathered[(size_t)r * nSurvivors + s] = row[survivors[s]];
        }
        gf_invert_matrix(a.data(), ainv.data(), k);
        if (nSurvivors > 0) {
            ec_init_tables(k, k, ainv.data(), aTables.data());
            ec_encode_data(nSurvivors, k, k, aTables.data(), gatheredRows.data(), coefRows.data());
        }
        for (int e = 0; e < k; e++) {
            memcpy(&rows[(size_t)e * d], coefRows[e], nSurvivors);
            memcpy(&rows[(size_t)e * d + nSurvivors], &ainv[(size_t)e * k], k);
        }
        ec_init_tables(d, k, rows.data(), tables.data());
        ec_encode_data(kShardBytes, d, k, tables.data(), in.data(), out.data());
    }

    void kernel() { ec_encode_data(kShardBytes, d, k, tables.data(), in.data(), out.data()); }

    bool matches() const
    {
        for (int e = 0; e < k; e++) {
            if (memcmp(out[e], f.ptrs[f.erased[e]], kShardBytes) != 0) return false;
        }
        return true;
    }
};

void BM_RsRecover(benchmark::State& state)
{
    const int d = (int)state.range(0);
    const int p = (int)state.range(1);
    const int k = (int)state.range(2);
    Fixture f(d, p, k);
    IsalRecovery isal(f);

    isal.sameWork();
    if (!isal.matches()) {
        state.SkipWithError("ISA-L and the encoded data disagree");
        return;
    }

    double oursNs = 0, isalNs = 0, kernelNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        int rc = reed_solomon_reconstruct(f.rs, f.ptrs.data(), f.marks.data(), d + p, kShardBytes);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(rc);
        isal.sameWork();
        auto t2 = Clock::now();
        isal.kernel();
        auto t3 = Clock::now();
        benchmark::ClobberMemory();
        oursNs += ns(t0, t1);
        isalNs += ns(t1, t2);
        kernelNs += ns(t2, t3);
    }
    if (!isal.matches()) {
        state.SkipWithError("ISA-L and our recovery disagree");
        return;
    }
    const double n = (double)state.iterations();
    state.counters["ours_us"] = oursNs / n / 1000.0;
    state.counters["isal_us"] = isalNs / n / 1000.0;
    state.counters["ratio"] = oursNs / isalNs;
    state.counters["isal_kernel_us"] = kernelNs / n / 1000.0;
    state.SetLabel("D=" + std::to_string(d) + " P=" + std::to_string(p) + " erasures=" + std::to_string(k) + f.kernels());
}

void BM_RsEncode(benchmark::State& state)
{
    const int d = (int)state.range(0);
    const int p = (int)state.range(1);
    Fixture f(d, p, 0);
    std::vector<unsigned char> tables(32 * (size_t)d * p);
    ec_init_tables(d, p, f.rs->parity, tables.data());
    std::vector<std::vector<unsigned char>> isalOut(p, std::vector<unsigned char>(kShardBytes));
    std::vector<unsigned char*> isalOutPtrs;
    for (auto& b : isalOut) isalOutPtrs.push_back(b.data());

    double oursNs = 0, isalNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        reed_solomon_encode(f.rs, f.ptrs.data(), d + p, kShardBytes);
        auto t1 = Clock::now();
        ec_encode_data(kShardBytes, d, p, tables.data(), f.ptrs.data(), isalOutPtrs.data());
        auto t2 = Clock::now();
        benchmark::ClobberMemory();
        oursNs += ns(t0, t1);
        isalNs += ns(t1, t2);
    }
    for (int j = 0; j < p; j++) {
        if (memcmp(isalOutPtrs[j], f.ptrs[d + j], kShardBytes) != 0) {
            state.SkipWithError("ISA-L and our parity disagree");
            return;
        }
    }
    const double n = (double)state.iterations();
    state.counters["ours_us"] = oursNs / n / 1000.0;
    state.counters["isal_us"] = isalNs / n / 1000.0;
    state.counters["ratio"] = oursNs / isalNs;
    state.SetLabel("D=" + std::to_string(d) + " P=" + std::to_string(p) + f.kernels());
}

// D, P (25 % of D), erasures: 1, 5, a fifth of D and all of P.
BENCHMARK(BM_RsRecover)
    ->ArgNames({"D", "P", "lost"})
    ->Args({20, 5, 1})->Args({20, 5, 5})
    ->Args({100, 25, 1})->Args({100, 25, 5})->Args({100, 25, 20})->Args({100, 25, 25})
    ->Args({200, 50, 1})->Args({200, 50, 5})->Args({200, 50, 40})->Args({200, 50, 50})
    ->Unit(benchmark::kMicrosecond);

// The host's usual 20 % and a few wider codes.
BENCHMARK(BM_RsEncode)
    ->ArgNames({"D", "P"})
    ->Args({20, 4})->Args({20, 5})->Args({100, 20})->Args({100, 25})->Args({200, 40})->Args({200, 50})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
