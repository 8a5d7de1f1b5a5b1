#!/usr/bin/env bash
# Starts or stops a print server with a PDF printer "PDF" as the default, for the print test.
#   tools/cups.sh start   starts cupsd (unless one runs already) and adds the printer
#   tools/cups.sh stop    removes the printer and ends the cupsd that "start" started
#   tools/cups.sh outdir  prints the folder where the printer leaves its PDF files
# Stopping is safe to run when nothing was started.
set -euo pipefail

state_dir="${TMPDIR:-/tmp}/tenframe-cups"
pid_file="$state_dir/cupsd.pid"
printer=PDF
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

wait_for() {
  local what=$1; shift
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  echo "cups.sh: $what did not happen within 10 s" >&2
  return 1
}

start() {
  mkdir -p "$state_dir"
  if ! scheduler_running; then
    $sudo mkdir -p /run/cups
    $sudo cupsd -f >"$state_dir/cupsd.log" 2>&1 &
    echo $! >"$pid_file"
    wait_for "the start of cupsd" scheduler_running
  fi
  $sudo lpadmin -p "$printer" -v cups-pdf:/ -E -m "$ppd"
  $sudo lpadmin -d "$printer"
  wait_for "the printer becoming the default" \
    bash -c "lpstat -d 2>/dev/null | grep -q ': $printer\$'"
  echo "cups.sh: printer $printer is the default; its files go to $(outdir)"
}

stop() {
  if scheduler_running; then
    $sudo lpadmin -x "$printer" 2>/dev/null || true
  fi
  if [[ -f "$pid_file" ]]; then
    local pid
    pid=$(cat "$pid_file")
    rm -f "$pid_file"
    if kill -0 "$pid" 2>/dev/null; then
      $sudo kill "$pid"
      wait_for "the end of cupsd" bash -c "! kill -0 $pid 2>/dev/null"
    fi
  fi
}

# cups-pdf writes into the PDF folder of the home of the user who sends the job.
outdir() {
  local home
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  echo "${home:-$HOME}/PDF"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  outdir) outdir ;;
  *) echo "usage: $0 start|stop|outdir" >&2; exit 2 ;;
esac
