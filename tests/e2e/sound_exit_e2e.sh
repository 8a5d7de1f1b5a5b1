#!/usr/bin/env bash
# Fast sound clicks, then Exit: the program must end cleanly, whatever the sound library is
# still doing. TENFRAME_RUNS repeats the road (for a sanitizer build); TENFRAME_CLICK_SECONDS
# sets how long each run clicks.
source "$(dirname "$0")/lib.sh"

runs=${TENFRAME_RUNS:-1}
seconds=${TENFRAME_CLICK_SECONDS:-2}
# Play As A Class and the four levels each play a sound.
places=("2280 4200 6720 1320" "1080 6720 2190 975" "3360 6720 2190 975" "5640 6720 2190 975"
        "8160 6720 2190 975")

for run in $(seq "$runs"); do
  start_program
  menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
  click_control "$menu" 3000 3720 5430 1170 # Ten Frame Practice
  practice=$(wait_window '^Ten Frame Practice$')
  clicks=0
  end=$((SECONDS + seconds))
  while (( SECONDS < end )); do
    # a burst of 2 to 5 clicks, 1 to 20 ms apart
    burst=$((2 + RANDOM % 4))
    clicks=$((clicks + burst))
    read -r left top width height <<< "${places[RANDOM % ${#places[@]}]}"
    xdotool mousemove --window "$practice" $(( (left + width / 2) / 15 )) $(( (top + height / 2) / 15 )) \
      click --repeat "$burst" --delay $((1 + RANDOM % 20)) 1
  done
  click_control "$practice" 11595 7320 1890 1320 # Stop Activity: back to the menu
  wait_gone '^Ten Frame Practice$'
  click_control "$menu" 9480 7250 1890 1320 # Exit
  wait_program_end
  rm -rf "$PROGRAM_DIR"
  echo "run $run: ok after $clicks sound clicks"
done
echo "sound exit road: ok"
