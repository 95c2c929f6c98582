#!/bin/bash
# Builds the libFuzzer targets with clang-14 and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
# New crashing inputs land in fuzz/corpus/<target>/ and must be kept as regression cases; an input
# that runs for more than 10 s counts as a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-60}"; shift || true
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANTIS_FUZZ=ON -DCORVANTIS_BUILD_TESTS=OFF -DCORVANTIS_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Each target's automoc step is a phony target of its own ("<target>_autogen...").
  mapfile -t targets < <(ninja -C "$BUILD_DIR" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$/\1/p' |
    grep -v '_autogen' | sort -u)
fi
rc=0
for t in "${targets[@]}"; do
  cmake --build "$BUILD_DIR" --target "$t" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  corpus="fuzz/corpus/$t"; mkdir -p "$corpus"
  work="$(mktemp -d)"; cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "== $t for ${SECONDS_PER_TARGET}s"
  # A target's dictionary (the keys and words its readers look for) sits beside its source.
  dict=(); for d in fuzz/*/"$t.dict"; do [ -f "$d" ] && dict=(-dict="$d"); done
  if ! "$BUILD_DIR/fuzz/"*/"$t" "${dict[@]}" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -artifact_prefix="$corpus/" "$work" \
      >"$BUILD_DIR/$t.log" 2>&1; then
    echo "$t found a crash; input kept in $corpus"; tail -40 "$BUILD_DIR/$t.log"; rc=1
  fi
  rm -rf "$work"
done
exit $rc
