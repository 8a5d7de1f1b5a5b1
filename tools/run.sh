#!/usr/bin/env bash
# Installs what is missing, builds the program (only what it needs: not the tests nor the
# tools) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
echo "Building the program in build/ (about half a minute the first time), then starting it."
# The build's own lines matter only when it fails.
log=$(mktemp)
if ! bash tools/build.sh tenframe-edition >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
exec ./build/tenframe-edition
