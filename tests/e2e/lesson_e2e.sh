#!/usr/bin/env bash
# The lesson from the menu with real clicks: Showing Numbers opens it at its ten-frame part,
# it stops for Next, fills the ten frame, stops again, and Next hands over to the practice.
source "$(dirname "$0")/lib.sh"

# The colour of one pixel of a window's client area, given in pixels.
pixel() {
  import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}

# Waits up to the given seconds until the pixel's colour is (or, with "not", is not) the one given.
wait_pixel() {
  local win=$1 x=$2 y=$3 how=$4 colour=$5 seconds=$6 now
  local deadline=$(( $(date +%s) + seconds ))
  while (( $(date +%s) < deadline )); do
    now=$(pixel "$win" "$x" "$y")
    if [[ $how == is && $now == "$colour" ]] || [[ $how == not && -n $now && $now != "$colour" ]]; then
      return 0
    fi
    sleep 0.05
  done
  fail "pixel $x,$y of the lesson: $how $colour, still $now after ${seconds}s"
}

start_program
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
click_control "$menu" 2280 2160 7050 1185 # Showing Numbers
lesson=$(wait_window '^How To Show Numbers In Different Ways - Representing Numbers N4$')
wait_gone '^Welcome To Zorvik Quillan  - Ten Frame Edition$'

# The middle of the Next button; until the first stop, 0.5 s after opening, the navigation
# panel shows there instead. The panel is taken as soon as the window is painted.
next_x=$(( (11640 + 945) / 15 )) next_y=$(( (5760 + 660) / 15 ))
wait_pixel "$lesson" "$next_x" "$next_y" not '#000000' 5
panel=$(pixel "$lesson" "$next_x" "$next_y")

wait_pixel "$lesson" "$next_x" "$next_y" not "$panel" 10 # the stop that leads into the ten frame
click_control "$lesson" 11640 5760 1890 1320 # Next
wait_pixel "$lesson" "$next_x" "$next_y" is "$panel" 5
wait_pixel "$lesson" "$next_x" "$next_y" not "$panel" 40 # the full frame, 25.5 s later
click_control "$lesson" 11640 5760 1890 1320 # Next

practice=$(wait_window '^Ten Frame Practice$')
wait_gone '^How To Show Numbers In Different Ways - Representing Numbers N4$'

click_control "$practice" 11595 7320 1890 1320 # Stop Activity: no answer yet, so the menu
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
click_control "$menu" 9480 7250 1890 1320 # Exit
wait_program_end
echo "lesson road: ok"
