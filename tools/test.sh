#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest, with the
# servers the tests talk to started here and stopped again afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/install-deps.sh --test
bash tools/build.sh

stop_servers() {
  bash "$root/tools/pulse.sh" stop || true
}
trap stop_servers EXIT
eval "$(bash tools/pulse.sh start)"

cd build
ctest --output-on-failure -j"$(nproc)"
