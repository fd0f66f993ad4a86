#!/usr/bin/env bash
# Sets up the build packages, builds a release build of Lexiqo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIQO_TESTS=OFF >/dev/null
cmake --build build/release --parallel
exec build/release/bin/lexiqo "$@"
