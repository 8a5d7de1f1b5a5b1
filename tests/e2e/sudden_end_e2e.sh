#!/usr/bin/env bash
# Ends that do not come through the program's own Exit, each while sounds play: its X server
# killed under it, or SIGTERM, SIGHUP or SIGINT sent to it (a logout, a closed terminal,
# Ctrl+C). The program must end by itself within a deadline, and not by a signal: no crash, no
# hang. A lost display ends it with a failure status; a signal ends it as Exit does, with
# status 0. Each round runs on an X server of its own (never the shared display), since it may
# kill it. Whether a lost display crashes a faulty program is a matter of timing, so the
# display rounds are many: 40 of them let a fault that strikes one run in ten slip through
# once in 70 runs. The signal rounds take the signals in turn, each twice by default.
# TENFRAME_RUNS sets the display rounds (40), TENFRAME_SIGNAL_RUNS the signal rounds (6).
source "$(dirname "$0")/lib.sh"

display_runs=${TENFRAME_RUNS:-40}
signal_runs=${TENFRAME_SIGNAL_RUNS:-6}
logs=$(mktemp -d /tmp/tenframe-e2e-logs.XXXXXX)
XVFB_PID=
PROGRAM_PID=
PROGRAM_DIR=

# A round cut short by a failure shows what the program wrote.
clean_up() {
  local status=$?
  if ((status != 0)) && [[ -s "${log:-}" ]]; then
    sed 's/^/    /' "$log" >&2
  fi
  [[ -z "$PROGRAM_PID" ]] || kill -9 "$PROGRAM_PID" 2>/dev/null || true
  [[ -z "$XVFB_PID" ]] || kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$PROGRAM_DIR" "$logs"
}

source "$(dirname "$0")/../../tools/xvfb.sh"

# Starts an X server for the round and points DISPLAY at it.
start_display() {
  start_xvfb || fail "Xvfb did not start"
  export DISPLAY=":$XVFB_NUMBER"
}

# For the program the display goes as abruptly as a crash of the server would make it go; the
# server itself ends in order, removing its socket and lock (after a kill -9 they would have to
# be removed here, and that could take away those of a server that has just taken the number).
stop_display() {
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# The menu, the practice, and a burst of sound clicks: Play As A Class and the four levels.
# Returns once the program has taken them all, told by the tick on All, the last level clicked.
play_sounds() {
  local menu practice
  menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
  click_control "$menu" 3000 3720 5430 1170 # Ten Frame Practice
  practice=$(wait_window '^Ten Frame Practice$')
  click_controls "$practice" 2280 4200 6720 1320 1080 6720 2190 975 3360 6720 2190 975 \
    5640 6720 2190 975 8160 6720 2190 975
  wait_pixel "$practice" 8655 7215 is '#FFFFFF' >/dev/null
}

# Waits up to 30 s for the program to end by itself and sets STATUS to bash's status for it
# (128 and above for a signal), or to "still running" (and ends it).
wait_status() {
  local deadline=$((SECONDS + 30))
  STATUS=0
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      kill -9 "$PROGRAM_PID" 2>/dev/null || true
      wait "$PROGRAM_PID" 2>/dev/null || true
      STATUS="still running"
      return
    fi
    sleep 0.05
  done
  wait "$PROGRAM_PID" || STATUS=$?
}

trap clean_up EXIT
failures=0
rounds=$((display_runs + signal_runs))
signals=(TERM HUP INT)
# A background job of a script starts with SIGINT ignored, and the test run may itself have
# been started with a signal ignored (nohup). The program rightly keeps a signal that it finds
# ignored, so a round of such a signal would fail a sound program and pass one that takes over
# ignored signals. The program starts here as from a desktop or a terminal, with the signals
# of the rounds at their defaults.
launch=(env "--default-signal=$(IFS=,; echo "${signals[*]}")")
for round in $(seq "$rounds"); do
  if ((round <= display_runs)); then
    how="display killed"
  else
    how="SIG${signals[(round - display_runs - 1) % ${#signals[@]}]}"
  fi
  log="$logs/round$round.log"
  start_display
  start_program "${launch[@]}" 2>"$log"
  trap clean_up EXIT
  play_sounds
  if [[ $how == "display killed" ]]; then
    stop_display
  else
    kill -s "${how#SIG}" "$PROGRAM_PID" 2>/dev/null || true
  fi
  wait_status
  [[ -n "$XVFB_PID" ]] && stop_display
  rm -rf "$PROGRAM_DIR"

  verdict=ok
  if [[ $STATUS == "still running" ]]; then
    verdict="still running after 30 s"
  elif ((STATUS >= 128)); then
    verdict="ended by signal $((STATUS - 128)) ($(kill -l $((STATUS - 128))))"
  elif [[ $how == "display killed" ]] && ((STATUS == 0)); then
    verdict="ended with status 0 on a lost display"
  elif [[ $how != "display killed" ]] && ((STATUS != 0)); then
    verdict="ended with status $STATUS"
  elif grep -Eq 'Sanitizer|runtime error' "$log"; then
    verdict="a sanitizer report"
  fi
  echo "round $round ($how): $verdict"
  if [[ $verdict != ok ]]; then
    failures=$((failures + 1))
    sed 's/^/    /' "$log" >&2
  fi
  log=
done
((failures == 0)) || fail "$failures of $rounds rounds ended badly"
echo "sudden end road: ok"
