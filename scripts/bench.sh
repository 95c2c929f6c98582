#!/bin/bash
# Builds and runs every benchmark, printing its figures beside the reference each one measures
# against (ISA-L, Debian's libenet, the goal rate). Benchmarks never fail the suite.
# Figures of one run on a shared machine vary: compare medians of several runs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANTIS_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for b in $(find "$BUILD_DIR/bench" -maxdepth 3 -type f -executable -name 'bench_*' | sort); do
  echo "== $(basename "$b")"
  # A bench whose set-up fails says why; the others still run.
  "$b" "$@" || echo "== $(basename "$b") exited with status $?"
  # The receive path once more with every processor busy (short, bounded by timeout).
  if [ "$(basename "$b")" = bench_video_stream ] && command -v stress-ng >/dev/null; then
    echo "== $(basename "$b") --load"
    "$b" --load || echo "== $(basename "$b") --load exited with status $?"
  fi
done
