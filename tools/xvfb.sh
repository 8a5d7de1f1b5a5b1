# Sourced, not run: `start_xvfb` starts an X server of this shell's own and sets XVFB_PID and
# XVFB_NUMBER once a client can talk to it; it returns 1 when none could be started.
#
# The server takes its number through a lock file. Xvfb's -displayfd would choose a free number
# itself, but it takes no lock then: a server that ends removes its socket after letting the
# number go, and can remove the socket of a server that has just taken the number meanwhile, as
# happens when two test runs start and stop displays at once. Numbers from 200 on stay clear of
# the displays that people and other tools use. Without -noreset the server would start afresh
# when the client that finds it ready goes, and turn away whoever comes next meanwhile.
start_xvfb() {
  local number=$((200 + RANDOM % 700)) attempt deadline
  for attempt in $(seq 50); do
    number=$((200 + (number - 200 + 1) % 700))
    [[ -e "/tmp/.X$number-lock" ]] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    deadline=$((SECONDS + 10))
    # Ends at once when another server holds the number; ready when the lock is its own and a
    # client is answered.
    while kill -0 "$XVFB_PID" 2>/dev/null && ((SECONDS < deadline)); do
      if [[ $({ tr -d ' \n' <"/tmp/.X$number-lock"; } 2>/dev/null) == "$XVFB_PID" ]] &&
        xdpyinfo -display ":$number" >/dev/null 2>&1; then
        XVFB_NUMBER=$number
        return 0
      fi
      sleep 0.02
    done
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  done
  XVFB_PID=
  return 1
}
