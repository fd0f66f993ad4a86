#!/usr/bin/env bash
# Sets up the build packages, builds the tests with the address and undefined-behaviour sanitizers,
# and runs every test through CTest under the offscreen platform, once with a UTF-8 locale and
# once with LANG=C (the program must behave the same under both), then replays the fuzz inputs
# through a clang build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEXIQO_SANITIZE=ON >/dev/null
cmake --build build/test --parallel
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir build/test --output-on-failure -j "$jobs"
LANG=C LC_ALL=C ctest --test-dir build/test --output-on-failure -j "$jobs"
# The fuzz targets built with clang (libFuzzer, address and undefined-behaviour sanitizers), their
# seed corpus and regressions replayed once: clang's sanitizers catch faults g++'s do not.
scripts/fuzz.sh replay
