// Recovery time per block: our coder against ISA-L on the same Cauchy rows.
// Columns, all per block:
//   ours_us          our whole reed_solomon_reconstruct call;
//   isal_us          ISA-L handed the same recovery rows (k x D, already solved) through its
//                    table API: ec_init_tables + ec_encode_data. ratio_vs_isal = ours / this;
//   isal_kernel_us   ec_encode_data alone with ready tables (its raw multiply speed);
//   isal_invert_us   ISA-L's usual full recovery: gf_invert_matrix of the D x D survivor
//                    matrix, then tables and encode.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include <isa-l/erasure_code.h>

extern "C" {
#include "rs.h"
}

namespace {

constexpr int kShardBytes = 1400;

struct Fixture {
    int d, p, k;
    std::vector<std::vector<unsigned char>> shards;
    std::vector<unsigned char*> ptrs;
    std::vector<unsigned char> marks;
    std::vector<int> erased;
    reed_solomon* rs;
    std::vector<unsigned char> isalMatrix;  // (D + P) x D, identity over the Cauchy rows

    Fixture(int d_, int p_, int k_) : d(d_), p(p_), k(k_), shards(d_ + p_, std::vector<unsigned char>(kShardBytes)), marks(d_ + p_, 0)
    {
        reed_solomon_init();
        rs = reed_solomon_new(d, p);
        std::mt19937 rng(42);
        for (int i = 0; i < d; i++) {
            for (auto& b : shards[i]) b = (unsigned char)rng();
        }
        for (auto& s : shards) ptrs.push_back(s.data());
        reed_solomon_encode(rs, ptrs.data(), d + p, kShardBytes);
        isalMatrix.assign(rs->m, rs->m + (size_t)(d + p) * d);
        // Spread the erasures over the data shards.
        for (int e = 0; e < k; e++) {
            erased.push_back((int)((long)e * d / k));
            marks[erased.back()] = 1;
        }
    }
    ~Fixture() { reed_solomon_release(rs); }
};

void BM_RsRecover(benchmark::State& state)
{
    const int d = (int)state.range(0);
    const int p = (int)state.range(1);
    const int k = (int)state.range(2);
    Fixture f(d, p, k);

    // ISA-L inputs: the first D surviving shards (data then parity).
    std::vector<int> survivors;
    for (int i = 0; i < d + p && (int)survivors.size() < d; i++) {
        if (!f.marks[i]) survivors.push_back(i);
    }
    std::vector<unsigned char*> isalIn, isalOut;
    for (int s : survivors) isalIn.push_back(f.ptrs[s]);
    std::vector<std::vector<unsigned char>> isalOutBufs(k, std::vector<unsigned char>(kShardBytes));
    for (auto& b : isalOutBufs) isalOut.push_back(b.data());
    std::vector<unsigned char> sub((size_t)d * d), inv((size_t)d * d), rows((size_t)k * d);
    std::vector<unsigned char> tables(32 * (size_t)d * k);

    auto isalTablesAndEncode = [&] {
        ec_init_tables(d, k, rows.data(), tables.data());
        ec_encode_data(kShardBytes, d, k, tables.data(), isalIn.data(), isalOut.data());
    };
    auto isalRecover = [&] {
        for (int r = 0; r < d; r++) {
            memcpy(&sub[(size_t)r * d], &f.isalMatrix[(size_t)survivors[r] * d], d);
        }
        gf_invert_matrix(sub.data(), inv.data(), d);
        for (int e = 0; e < k; e++) {
            memcpy(&rows[(size_t)e * d], &inv[(size_t)f.erased[e] * d], d);
        }
        ec_init_tables(d, k, rows.data(), tables.data());
        ec_encode_data(kShardBytes, d, k, tables.data(), isalIn.data(), isalOut.data());
    };
    isalRecover();  // leaves ready tables for the kernel-only figure

    using Clock = std::chrono::steady_clock;
    double oursNs = 0, isalNs = 0, kernelNs = 0, invertNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        int rc = reed_solomon_reconstruct(f.rs, f.ptrs.data(), f.marks.data(), d + p, kShardBytes);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(rc);
        isalRecover();
        auto t2 = Clock::now();
        isalTablesAndEncode();
        auto t3 = Clock::now();
        ec_encode_data(kShardBytes, d, k, tables.data(), isalIn.data(), isalOut.data());
        auto t4 = Clock::now();
        benchmark::ClobberMemory();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        invertNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        isalNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
        kernelNs += std::chrono::duration<double, std::nano>(t4 - t3).count();
    }
    for (int e = 0; e < k; e++) {
        if (memcmp(isalOut[e], f.ptrs[f.erased[e]], kShardBytes) != 0) {
            state.SkipWithError("ISA-L and our recovery disagree");
            return;
        }
    }
    double n = (double)state.iterations();
    state.counters["ours_us"] = oursNs / n / 1000.0;
    state.counters["isal_us"] = isalNs / n / 1000.0;
    state.counters["isal_kernel_us"] = kernelNs / n / 1000.0;
    state.counters["isal_invert_us"] = invertNs / n / 1000.0;
    state.counters["ratio_vs_isal"] = oursNs / isalNs;
    state.counters["ratio_vs_kernel"] = oursNs / kernelNs;
    state.counters["MB/s"] = (double)d * kShardBytes / (oursNs / n) * 1000.0;
    state.SetLabel("D=" + std::to_string(d) + " P=" + std::to_string(p) + " erasures=" + std::to_string(k));
}

// D, P (25 % of D), erasures 1, 5 and P.
BENCHMARK(BM_RsRecover)
    ->ArgNames({"D", "P", "lost"})
    ->Args({20, 5, 1})->Args({20, 5, 5})
    ->Args({100, 25, 1})->Args({100, 25, 5})->Args({100, 25, 25})
    ->Args({200, 50, 1})->Args({200, 50, 5})->Args({200, 50, 50})
    ->Unit(benchmark::kMicrosecond);

}  // namespace


