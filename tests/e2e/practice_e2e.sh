#!/usr/bin/env bash
# A whole Easy test played from the menu with real clicks: name, level, Start, for every
# number a board of eight frames and a built answer (10 to 33, one for each number, tens with
# Add 10 and ones with Add 1), Check Answer, the pause; then the
# report opens, Save writes the results file and confirms, and Exit closes the report. The
# program folder's name is not UTF-8 (a USB stick named in another character set), and the
# program is started from another folder: the results go beside the program all the same.
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d /tmp/tenframe-e2e-work.XXXXXX)
cd "$work"
PROGRAM_FOLDER_TAIL=$'-Klasse-\xe9' start_program
trap 'kill $PROGRAM_PID 2>/dev/null || true; rm -rf "$PROGRAM_DIR" "$work"' EXIT
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
click_control "$menu" 3000 3720 5430 1170 # Ten Frame Practice
practice=$(wait_window '^Ten Frame Practice$')

click_control "$practice" 3120 1920 5295 555 # the name box
wait_focus "$practice"
xdotool type --delay 20 "Ada"
click_control "$practice" 1080 6720 2190 975 # Easy
click_control "$practice" 11595 1320 1890 1320 # Start

# A corner of tile Eight: pink while the frame-count panel asks for a board, another colour
# while a board and its banner are up, through the result pause.
tile_eight=(5280 5640) panel_pink='#FA9BC9'
tile=(5160 5520 1185 1035) add10=(2400 7680 2205 975) add1=(120 7680 2205 975) check=(11595 1320 1890 1320)
for i in $(seq 0 23); do
  wait_pixel "$practice" "${tile_eight[@]}" is "$panel_pink" >/dev/null
  built=$((10 + i))
  clicks=("${tile[@]}")
  for _ in $(seq 1 $((built / 10))); do clicks+=("${add10[@]}"); done
  for _ in $(seq 1 $((built % 10))); do clicks+=("${add1[@]}"); done
  click_controls "$practice" "${clicks[@]}" "${check[@]}" # tile Eight, the Adds, Check Answer
  # The panel goes with the tile's click and comes back after the result pause; the next
  # number is asked only once it has gone. The last answer closes the window instead.
  if ((i < 23)); then
    wait_pixel "$practice" "${tile_eight[@]}" not "$panel_pink" >/dev/null
  fi
done

report=$(wait_window '^Here Are Your Results$')
wait_gone '^Ten Frame Practice$'
click_control "$report" 10680 120 1890 1320 # Save Results
saved=$(wait_window '^Results Saved$')
click_control "$saved" 2640 4560 2325 900 # OK
wait_gone '^Results Saved$'

shopt -s nullglob
files=("$PROGRAM_DIR"/ZidEviviZuruDezez/*.txt)
(( ${#files[@]} == 1 )) || fail "expected one results file, found ${#files[@]}"
file=${files[0]}
[[ $(basename "$file") == "Mental Math Test Ada- "*"M.txt" ]] || fail "file name $(basename "$file")"
(( $(grep -c $'\r$' "$file") == 30 )) || fail "not 30 CR LF lines"
head -n1 "$file" | grep -q '^Ten Frame Practice - Ada-' || fail "line 1: $(head -n1 "$file")"
sed -n 4p "$file" | grep -Eq '^Number Correct: [0-9]+ Out Of 24 Questions\.'$'\r$' || fail "line 4: $(sed -n 4p "$file")"

# Every row holds the number asked (from Easy), the answer built for it, and the verdict.
seen=()
for i in $(seq 0 23); do
  line=$(sed -n "$((7 + i))p" "$file" | tr -d '\r')
  [[ $line =~ ^Show:\ ([0-9]+)\ +([0-9]+)\ +([0-9]+)\ +(Correct|Incorrect)\ +([0-9]+)$ ]] || fail "row $((i + 1)): '$line'"
  asked=${BASH_REMATCH[1]} answer=${BASH_REMATCH[2]} correct=${BASH_REMATCH[3]} verdict=${BASH_REMATCH[4]}
  (( asked >= 10 && asked <= 33 )) || fail "row $((i + 1)) asked $asked"
  [[ $correct == "$asked" ]] || fail "row $((i + 1)) correct answer $correct for $asked"
  [[ $answer == $((10 + i)) ]] || fail "row $((i + 1)) answer $answer, built $((10 + i))"
  expected=Incorrect; [[ $answer == "$asked" ]] && expected=Correct
  [[ $verdict == "$expected" ]] || fail "row $((i + 1)) verdict $verdict"
  seen+=("$asked")
done
(( $(printf '%s\n' "${seen[@]}" | sort -u | wc -l) == 24 )) || fail "a number was asked twice"

click_control "$report" 10680 8040 1890 1320 # Exit on the report
wait_gone '^Here Are Your Results$'
click_control "$menu" 9480 7250 1890 1320 # Exit on the menu
wait_program_end
[[ -z $(ls -A "$work") ]] || fail "the working folder holds: $(ls -A "$work")"
echo "practice road: ok"
