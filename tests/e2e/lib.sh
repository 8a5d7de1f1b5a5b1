# Helpers for driving the real program under Xvfb with real clicks (xdotool).
# Places are given in twips within a window's client area, as the windows are designed.
# The roads never sleep for a fixed time: the program takes the clicks in the order they are
# made, so a road only waits, up to a deadline, where the program itself must get somewhere
# first (a window opening, the result pause ending), by polling the window.

set -euo pipefail

: "${TENFRAME_E2E_DISPLAY:?no X display for end-to-end tests: run them through tools/test.sh}"
export DISPLAY="$TENFRAME_E2E_DISPLAY"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 30 s for a visible window whose title matches the pattern; prints its id.
wait_window() {
  local pattern=$1 id deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no window like '$pattern'"
}

# Waits up to 30 s until the window holds the keyboard focus, which it takes when it is
# clicked: keys typed before would go nowhere.
wait_focus() {
  local win=$1 deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$win" ]] && return 0
    sleep 0.02
  done
  fail "window $win did not take the keyboard focus"
}

# Waits up to 30 s until no visible window matches the pattern.
wait_gone() {
  local pattern=$1 deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window '$pattern' is still open"
}

# Clicks the middles of controls, each given by its Left, Top, width and height in twips, in
# one go: one xdotool run, pressing and releasing, is far quicker than a `click` each (which
# waits a tenth of a second after it).
click_controls() {
  local win=$1 args=()
  shift
  while (($# >= 4)); do
    args+=(mousemove --window "$win" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)) mousedown 1 mouseup 1)
    shift 4
  done
  xdotool "${args[@]}"
}

click_control() { click_controls "$@"; }

# Waits up to 30 s (or the seconds given), a busy machine included, until the window's pixel at
# a place in twips is the colour (is), or is some other colour (not); prints the colour it found.
wait_pixel() {
  local win=$1 left=$2 top=$3 how=$4 colour=$5 seconds=${6:-30}
  "$TENFRAME_BUILD_DIR/tests/e2e_pixel" "$win" $((left / 15)) $((top / 15)) "$how" "$colour" "$seconds" \
    || fail "the pixel at $left,$top stayed $how $colour"
}

# Copies the program and its sounds into a fresh program folder and starts it there, through
# the command given, if any (such as `env` with its options), which must exec the program so
# that PROGRAM_PID is the program's own. PROGRAM_FOLDER_TAIL ends the folder's name.
start_program() {
  PROGRAM_DIR=$(mktemp -d "/tmp/tenframe-e2e${PROGRAM_FOLDER_TAIL:-}.XXXXXX")
  cp "$TENFRAME_BUILD_DIR/tenframe-edition" "$TENFRAME_BUILD_DIR"/*.WAV "$PROGRAM_DIR/"
  "$@" "$PROGRAM_DIR/tenframe-edition" &
  PROGRAM_PID=$!
  trap 'kill $PROGRAM_PID 2>/dev/null || true; rm -rf "$PROGRAM_DIR"' EXIT
}

# Waits up to 30 s for the program to end; fails if it does not, or ends badly.
wait_program_end() {
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID" || fail "the program ended with status $?"
      return 0
    fi
    sleep 0.05
  done
  fail "the program is still running"
}
