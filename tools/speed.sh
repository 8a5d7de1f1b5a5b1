#!/usr/bin/env bash
# First paint and memory as a user meets them: the program against a bare Qt window (the
# floor), each started on an X display of its own (Xvfb), then a sitting of whole tests.
# Usage: tools/speed.sh [display] [starts of each]   e.g. tools/speed.sh :46 15
set -euo pipefail
build=${TENFRAME_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}
display=${1:-:99}
runs=${2:-15}

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb"' EXIT
for _ in $(seq 200); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.05
done
DISPLAY=$display "$build/firstpaint" "$runs"
