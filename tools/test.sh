#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# The print test prints on a CUPS server that this script starts for the run and stops after it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
bash tools/install-deps.sh --test
bash tools/build.sh
trap 'bash "$root/tools/cups.sh" stop' EXIT
bash tools/cups.sh start
TENFRAME_PDF_DIR="$(bash tools/cups.sh outdir)"
export TENFRAME_PDF_DIR
cd build
ctest --output-on-failure -j"$(nproc)"
