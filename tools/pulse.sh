#!/usr/bin/env bash
# Starts or stops a private PulseAudio server with one silent test sink, so tests can listen
# to what the program plays.
#   eval "$(bash tools/pulse.sh start)"   prints the variables that point clients at it
#   bash tools/pulse.sh stop
set -euo pipefail

case "${1:-}" in
start)
  dir=$(mktemp -d /tmp/tenframe-pulse.XXXXXX)
  mkdir -p "$dir/home" "$dir/xdg"
  chmod 700 "$dir/xdg"
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir/xdg" pulseaudio -D -n --exit-idle-time=-1 \
    --load="module-native-protocol-unix auth-anonymous=1" \
    --load="module-null-sink sink_name=tenframe_test" >/dev/null 2>&1
  for _ in $(seq 50); do
    [[ -S "$dir/xdg/pulse/native" ]] && break
    sleep 0.1
  done
  [[ -S "$dir/xdg/pulse/native" ]] || { echo "pulse.sh: the sound server did not start" >&2; exit 1; }
  PULSE_SERVER="unix:$dir/xdg/pulse/native" pactl set-default-sink tenframe_test
  echo "export TENFRAME_PULSE_DIR='$dir' XDG_RUNTIME_DIR='$dir/xdg' PULSE_SERVER='unix:$dir/xdg/pulse/native' TENFRAME_SINK=tenframe_test"
  ;;
stop)
  dir="${TENFRAME_PULSE_DIR:-}"
  [[ -n "$dir" && -d "$dir" ]] || exit 0
  server="unix:$dir/xdg/pulse/native"
  PULSE_SERVER="$server" pactl exit 2>/dev/null || true
  for _ in $(seq 30); do
    PULSE_SERVER="$server" pactl info >/dev/null 2>&1 || break
    sleep 0.1
  done
  # the server may still be clearing its runtime folder as it goes
  rm -rf "$dir" 2>/dev/null || { sleep 0.5; rm -rf "$dir" 2>/dev/null || true; }
  ;;
*)
  echo "usage: pulse.sh start|stop" >&2
  exit 2
  ;;
esac
