#!/usr/bin/env bash
# The menu with real clicks: the About box opens once and closes with OK, and Exit ends
# the program.
source "$(dirname "$0")/lib.sh"

start_program
menu=$(wait_window '^Welcome To Zorvik Quillan  - Ten Frame Edition$')

click_control "$menu" 7200 7245 1890 1320 # About Program
about=$(wait_window '^About This Program$')
click_control "$menu" 7200 7245 1890 1320 # again: still one About box
click_control "$about" 7560 5880 2325 900 # OK
# The program takes the clicks in order: had the second click opened a second box, it would
# still be up once OK has closed the first.
wait_gone '^About This Program$'

click_control "$menu" 9480 7250 1890 1320 # Exit
wait_program_end
echo "menu road: ok"
