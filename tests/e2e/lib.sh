# Helpers for driving the real program under Xvfb with real clicks (xdotool).
# Places are given in twips within a window's client area, as the windows are designed.

set -euo pipefail

: "${TENFRAME_E2E_DISPLAY:?no X display for end-to-end tests: run them through tools/test.sh}"
export DISPLAY="$TENFRAME_E2E_DISPLAY"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 10 s for a visible window whose title matches the pattern; prints its id.
wait_window() {
  local pattern=$1 id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no window like '$pattern'"
}

# Waits up to 10 s until no visible window matches the pattern.
wait_gone() {
  local pattern=$1
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window '$pattern' is still open"
}

# Clicks the middle of a control given by its Left, Top, width and height in twips.
click_control() {
  local win=$1 left=$2 top=$3 width=$4 height=$5
  local x=$(( (left + width / 2) / 15 )) y=$(( (top + height / 2) / 15 ))
  xdotool mousemove --window "$win" "$x" "$y" click 1
  sleep 0.05
}

# Copies the program and its sounds into a fresh program folder and starts it there.
start_program() {
  PROGRAM_DIR=$(mktemp -d /tmp/tenframe-e2e.XXXXXX)
  cp "$TENFRAME_BUILD_DIR/tenframe-edition" "$TENFRAME_BUILD_DIR"/*.WAV "$PROGRAM_DIR/"
  "$PROGRAM_DIR/tenframe-edition" &
  PROGRAM_PID=$!
  trap 'kill $PROGRAM_PID 2>/dev/null || true; rm -rf "$PROGRAM_DIR"' EXIT
}

# Waits up to 10 s for the program to end; fails if it does not, or ends badly.
wait_program_end() {
  for _ in $(seq 200); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID" || fail "the program ended with status $?"
      return 0
    fi
    sleep 0.05
  done
  fail "the program is still running"
}
