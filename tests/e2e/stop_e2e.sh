#!/usr/bin/env bash
# A test stopped early with real clicks: three answers, Stop Activity, Yes, Yes; the report
# lists the three answers out of 3, and its saved file has empty rows below them.
source "$(dirname "$0")/lib.sh"

start_program
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
click_control "$menu" 3000 3720 5430 1170 # Ten Frame Practice
practice=$(wait_window '^Ten Frame Practice$')
click_control "$practice" 2280 4200 6720 1320  # Play As A Class
click_control "$practice" 8160 6720 2190 975   # All
click_control "$practice" 11595 1320 1890 1320 # Start

# A corner of tile One: red while the frame-count panel asks for a board.
tile_one=(2640 4080) panel_red='#F87474'
for _ in 1 2 3; do
  wait_pixel "$practice" "${tile_one[@]}" is "$panel_red" >/dev/null
  # tile One, Add 1 Counter, Check Answer
  click_controls "$practice" 2520 3960 1185 1035 120 7680 2205 975 11595 1320 1890 1320
  # the panel goes with the tile's click and comes back after the result pause
  wait_pixel "$practice" "${tile_one[@]}" not "$panel_red" >/dev/null
done

click_control "$practice" 11595 7320 1890 1320 # Stop Activity
sure=$(wait_window '^Are You Sure You Want To Quit\?$')
click_control "$sure" 4080 3240 1890 1320 # Yes
see=$(wait_window '^Would You Like To See Your Results Before You Go\?$')
wait_gone '^Are You Sure You Want To Quit\?$'
click_control "$see" 4080 3360 1890 1320 # Yes
report=$(wait_window '^Here Are Your Results$')
wait_gone '^Ten Frame Practice$'
wait_gone '^Would You Like To See Your Results Before You Go\?$'

click_control "$report" 10680 120 1890 1320 # Save Results
saved=$(wait_window '^Results Saved$')
click_control "$saved" 2640 4560 2325 900 # OK
wait_gone '^Results Saved$'

files=("$PROGRAM_DIR"/ZidEviviZuruDezez/Mental\ Math\ Test\ Class-\ *.txt)
[[ -f "${files[0]}" ]] || fail "no results file for Class"
file=${files[0]}
sed -n 4p "$file" | grep -Eq '^Number Correct: 0 Out Of 3 Questions\.'$'\r$' || fail "line 4: $(sed -n 4p "$file")"
for row in 1 2 3; do
  sed -n "$((6 + row))p" "$file" | grep -Eq '^Show: [0-9]+ +1 +[0-9]+ +Incorrect +[0-9]+'$'\r$' || fail "row $row"
done
blank51=$(printf '%51s\r' '') blank50=$(printf '%50s\r' '')
for line in $(seq 10 15); do [[ $(sed -n "${line}p" "$file") == "$blank51" ]] || fail "line $line"; done
for line in $(seq 16 30); do [[ $(sed -n "${line}p" "$file") == "$blank50" ]] || fail "line $line"; done

click_control "$report" 10680 8040 1890 1320 # Exit on the report
# the report lies over the menu's Exit until it has gone
wait_gone '^Here Are Your Results$'
click_control "$menu" 9480 7250 1890 1320    # Exit on the menu
wait_program_end
echo "stop road: ok"
