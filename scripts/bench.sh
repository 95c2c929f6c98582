#!/bin/bash
# Builds and runs every benchmark, printing its figures. Benchmarks never fail the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANTIS_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for b in $(find "$BUILD_DIR/bench" -maxdepth 3 -type f -executable -name 'bench_*' | sort); do
  echo "== $(basename "$b")"
  "$b" "$@"
done
