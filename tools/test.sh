#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest, with the
# servers the tests talk to started here, private to this run, and stopped again afterwards: a
# PulseAudio sound server, a CUPS print server whose default printer leaves PDF files in a
# folder, and an X display. Nothing of the machine's own servers is used or changed, so two
# runs may go on at once. At the end it says what the run left in the temporary folder.
# Arguments go on to ctest: `bash tools/test.sh -R ReportCupsPrintTest` runs one test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/install-deps.sh --test
bash tools/build.sh

# The tests keep their temporary files in a folder of this run's own (TMPDIR), so that what is
# left there is this run's, however many runs go on at once. The servers, the X display's lock
# and the end-to-end roads use /tmp itself: what this run makes there is known by name, the
# servers' folders and the display's lock from the servers themselves, and what the tests make
# with mktemp from a mktemp of the run's own, first on their PATH, that notes each path it gives.
stop_servers() {
  bash "$root/tools/pulse.sh" stop || true
  bash "$root/tools/cups.sh" stop || true
  # ended, its lock and socket with it, before anything left is looked for
  if [[ -n "${xvfb_pid:-}" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}

# Each entry with its size and the first few paths inside it, quoted as the shell would quote
# them: a name that is no text shows its bytes.
show_entries() {
  local entry
  for entry in "$@"; do
    printf '  %s\t%q\n' "$(du -sh "$entry" 2>/dev/null | cut -f1 || true)" "$entry"
    { find "$entry" -mindepth 1 -print0 2>/dev/null || true; } | head -z -n 5 | xargs -0 -r printf '      %q\n'
  done
}

# Says what the run left in the temporary folder, so that a leak is seen at the first run that
# has it. A report only: the run's own status stands.
report_leftovers() {
  local left=() entry
  while IFS= read -r -d '' entry; do left+=("$entry"); done \
    < <(find "$run_tmp" -mindepth 1 -maxdepth 1 ! -name .run -print0)
  while IFS= read -r entry; do
    if [[ -n "$entry" && "$entry" != "$run_tmp"/* && ( -e "$entry" || -L "$entry" ) ]]; then
      left+=("$entry")
    fi
  done < <(sort -u "$run_tmp/.run/made" 2>/dev/null || true
           printf '%s\n' "${TENFRAME_PULSE_DIR:-}" "${TENFRAME_CUPS_DIR:-}" \
             ${xvfb_number:+"/tmp/.X$xvfb_number-lock" "/tmp/.X11-unix/X$xvfb_number"})
  if ((${#left[@]})); then
    echo "test.sh: this run left in the temporary folder:" >&2
    show_entries "${left[@]}" >&2
  else
    echo "test.sh: this run left nothing in the temporary folder" >&2
  fi
}

finish() {
  stop_servers
  report_leftovers || true
  rm -rf "$run_tmp"
}

run_tmp=$(mktemp -d /tmp/tenframe-run.XXXXXX)
trap finish EXIT
# open to all as /tmp is: some tests save as an ordinary user
chmod 1777 "$run_tmp"
mkdir "$run_tmp/.run"
cat >"$run_tmp/.run/mktemp" <<EOF
#!/bin/sh
made=\$("$(command -v mktemp)" "\$@") || exit
printf '%s\n' "\$made" >>"$run_tmp/.run/made"
printf '%s\n' "\$made"
EOF
chmod 755 "$run_tmp/.run" "$run_tmp/.run/mktemp"

# Each prints the variables that point clients at it; a server that does not start ends the run.
sound_server=$(bash tools/pulse.sh start)
eval "$sound_server"
print_server=$(bash tools/cups.sh start)
eval "$print_server"

# A private X display for the end-to-end tests.
source tools/xvfb.sh
start_xvfb || { echo "Xvfb did not start" >&2; exit 1; }
xvfb_pid=$XVFB_PID
xvfb_number=$XVFB_NUMBER
export TENFRAME_E2E_DISPLAY=":$XVFB_NUMBER"

cd build
TMPDIR=$run_tmp PATH="$run_tmp/.run:$PATH" ctest --output-on-failure -j"$(nproc)" "$@"
