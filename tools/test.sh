#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest, with the
# servers the tests talk to started here, private to this run, and stopped again afterwards: a
# PulseAudio sound server, a CUPS print server whose default printer leaves PDF files in a
# folder, and an X display. Nothing of the machine's own servers is used or changed, so two
# runs may go on at once.
# Arguments go on to ctest: `bash tools/test.sh -R ReportCupsPrintTest` runs one test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/install-deps.sh --test
bash tools/build.sh

stop_servers() {
  bash "$root/tools/pulse.sh" stop || true
  bash "$root/tools/cups.sh" stop || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap stop_servers EXIT
# Each prints the variables that point clients at it; a server that does not start ends the run.
sound_server=$(bash tools/pulse.sh start)
eval "$sound_server"
print_server=$(bash tools/cups.sh start)
eval "$print_server"

# A private X display for the end-to-end tests.
source tools/xvfb.sh
start_xvfb || { echo "Xvfb did not start" >&2; exit 1; }
xvfb_pid=$XVFB_PID
export TENFRAME_E2E_DISPLAY=":$XVFB_NUMBER"

cd build
ctest --output-on-failure -j"$(nproc)" "$@"
