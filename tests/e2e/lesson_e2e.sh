#!/usr/bin/env bash
# The lesson from the menu with real clicks: Showing Numbers opens it at its ten-frame part,
# it stops for Next, fills the ten frame, stops again, and Next hands over to the practice.
source "$(dirname "$0")/lib.sh"

start_program
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
click_control "$menu" 2280 2160 7050 1185 # Showing Numbers
lesson=$(wait_window '^How To Show Numbers In Different Ways - Representing Numbers N4$')
wait_gone '^Welcome To Zorvik Quillan  - Ten Frame Edition$'

# The middle of the Next button; until the first stop, 0.5 s after opening, the navigation
# panel shows there instead. The panel is taken as soon as the window is painted.
next=(12585 6420)
panel=$(wait_pixel "$lesson" "${next[@]}" not '#000000')

wait_pixel "$lesson" "${next[@]}" not "$panel" >/dev/null # the stop that leads into the ten frame
click_control "$lesson" 11640 5760 1890 1320 # Next
wait_pixel "$lesson" "${next[@]}" is "$panel" >/dev/null
wait_pixel "$lesson" "${next[@]}" not "$panel" 40 >/dev/null # the full frame, 25.5 s later
click_control "$lesson" 11640 5760 1890 1320 # Next

practice=$(wait_window '^Ten Frame Practice$')
wait_gone '^How To Show Numbers In Different Ways - Representing Numbers N4$'

click_control "$practice" 11595 7320 1890 1320 # Stop Activity: no answer yet, so the menu
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')
wait_gone '^Ten Frame Practice$'
click_control "$menu" 9480 7250 1890 1320 # Exit
wait_program_end
echo "lesson road: ok"
