#!/bin/bash
# Builds the suite under a sanitizer and runs the tests labelled for it (all tests by default).
# Usage: scripts/sanitize.sh thread|address|undefined [ctest arguments ...]
# Each kind builds in a directory of its own (build-thread, build-address, build-undefined).
set -euo pipefail
cd "$(dirname "$0")/.."
KIND="${1:?thread, address or undefined}"; shift
case "$KIND" in
  thread|address|undefined) ;;
  *) echo "sanitize.sh: unknown kind '$KIND' (thread, address or undefined)" >&2; exit 2 ;;
esac
BUILD_DIR="build-$KIND"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_SANITIZE="$KIND" \
  -DCORVANTIS_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# Reports inside uninstrumented libraries (Qt, libx265) are listed in tsan.supp.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
export ASAN_OPTIONS="detect_leaks=0"
# Every undefined-behaviour report ends the test that made it, with the stack that led there.
# Set UBSAN_OPTIONS yourself to collect reports instead (halt_on_error=0 log_path=...).
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1 print_stacktrace=1}"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
