#!/usr/bin/env bash
# Configures and builds into ./build: everything, or only the targets named.
#   tools/build.sh                     the program, its tools and its tests
#   tools/build.sh tenframe-edition    the program alone, with its sounds and pictures
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
