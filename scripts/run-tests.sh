#!/bin/bash
# Installs the Debian packages, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every test runs in mount namespaces of its own, and many in a network of their own: root
# makes them, anyone else inside a user namespace.
if ! unshare --mount --net true 2>/dev/null && ! unshare --map-root-user --mount --net true 2>/dev/null; then
  # A container's root is often kept from making them.
  if [ "$(id -u)" = 0 ]; then
    echo "The tests need private mount and network namespaces, and this root may not make them: run them in a container allowed to make namespaces, or on the machine itself." >&2
  else
    echo "The tests need private mount and network namespaces: run them as root, or as a user allowed to make user namespaces." >&2
  fi
  exit 1
fi
bash scripts/install-deps.sh --tests
BUILD_DIR="${BUILD_DIR:-build}"
LAUNCHER=()
# A compiler cache, where one is installed, makes repeated clean builds quick.
if command -v ccache >/dev/null; then
  LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_BUILD_TESTS=ON "${LAUNCHER[@]}"
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# Tests that want a private network namespace get it from the launcher or make it; those that
# want a display start their own.
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 600 "$@"
