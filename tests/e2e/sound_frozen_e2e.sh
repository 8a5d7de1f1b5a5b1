#!/usr/bin/env bash
# A sound server that does not answer holds up no window: with the server frozen from before
# the start, the menu comes up, the practice opens, sound clicks and Stop Activity are handled
# and Exit ends the program. The road freezes a sound server of its own.
source "$(dirname "$0")/lib.sh"

root=$(cd "$(dirname "$0")/../.." && pwd)
eval "$(bash "$root/tools/pulse.sh" start)"
server_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
kill -STOP "$server_pid"

start_program
trap 'kill -CONT $server_pid; kill $PROGRAM_PID 2>/dev/null || true; rm -rf "$PROGRAM_DIR";
      bash "$root/tools/pulse.sh" stop' EXIT

menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
click_control "$menu" 3000 3720 5430 1170 # Ten Frame Practice
practice=$(wait_window '^Ten Frame Practice$')
for _ in $(seq 20); do
  click_control "$practice" 1080 6720 2190 975 # Easy
  click_control "$practice" 2280 4200 6720 1320 # Play As A Class
done
click_control "$practice" 11595 7320 1890 1320 # Stop Activity: back to the menu
wait_gone '^Ten Frame Practice$'
click_control "$menu" 9480 7250 1890 1320 # Exit
wait_program_end
echo "frozen sound server road: ok"
