#!/bin/bash
# Where matches go, in the real window with real keys: the first file box opens in the home
# folder, not the folder the program started from; Save As proposes the match's own file; a
# match saved elsewhere makes that folder the boxes' own, kept for the next run in
# kazuro-desktop.conf (kazuro.ini keeps its six lines); and after Continue, Save writes to the
# file the match was last saved to without asking. The deal is seed 2's, whose first row has
# squares that accept numbers. With a folder as third argument the screens are kept there.
PROGRAM=$1
ENGINE=$2
SHOTS=${3:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

start_session
folder=$(game_folder game)
elsewhere="$SCRATCH/elsewhere"
mkdir -p "$elsewhere"

# Fails if a box besides the main window shows a second and a half after the keys.
no_box_after() {
    keys "$@"
    sleep 1.5
    [ -z "$(shown_boxes)" ] || fail "a box opened after $*"
}

# How many moves the match in the file has placed.
moves_in() {
    grep -c '^place ' "$1"
}

start_program "$folder" --seed 2
keys ctrl+n
confirm_box "New Game"
settled_shot dealt
keys ctrl+shift+s
answer_file_box first.kazuro "Save the Match"
wait_for_file "$HOME/first.kazuro"
[ ! -e "$folder/first.kazuro" ] || fail "the file box opened in the folder the program started from"

# Save As again: the box proposes first.kazuro, which Return takes, once its replacing is agreed.
keys Up Up Up Left Left Left Right Next Return
keys ctrl+shift+s
focus_box "Save the Match"
screen_shot "$SCRATCH/proposed.png"
[ -n "$SHOTS" ] && cp "$SCRATCH/proposed.png" "$SHOTS/"
xdotool key Return
questions=
for _ in $(seq 50); do
    questions=$(xdotool search --onlyvisible --name '^Save the Match$' 2>/dev/null | wc -l)
    [ "$questions" -ge 2 ] && break
    sleep 0.1
done
[ "$questions" -ge 2 ] || fail "Save As did not propose the match's own file, which exists"
xdotool key alt+y
box_closed "Save the Match"
for _ in $(seq 50); do
    [ "$(moves_in "$HOME/first.kazuro")" -eq 1 ] && break
    sleep 0.1
done
[ "$(moves_in "$HOME/first.kazuro")" -eq 1 ] ||
    fail "the proposed file holds $(moves_in "$HOME/first.kazuro") moves: $(cat "$HOME/first.kazuro")"

# Saved elsewhere, the match belongs there, and so do the boxes; the window closes on it.
keys ctrl+shift+s
answer_file_box "$elsewhere/second.kazuro" "Save the Match"
wait_for_file "$elsewhere/second.kazuro"
keys Right Right Next Return
# A press of the mouse on the bare panel below the tray takes the cursor away, as a new match
# starts without it.
main_window_geometry
xdotool mousemove $((X + 5)) $((Y + HEIGHT - 5)) click 1
settled_shot closed-on
keys ctrl+q
wait_program_end
grep -q '^\[files\]' "$folder/kazuro-desktop.conf" ||
    fail "kazuro-desktop.conf keeps no folder: $(cat "$folder/kazuro-desktop.conf")"
[ "$(wc -l <"$folder/kazuro.ini")" -eq 6 ] || fail "kazuro.ini holds: $(cat "$folder/kazuro.ini")"

# Continue brings the match back with its file: Save writes there without a box.
start_program "$folder" --seed 2
menu_keys alt+g c
settled_shot continued
[ "$(differing_pixels closed-on continued)" -eq 0 ] ||
    fail "the continued match looks different in $(differing_pixels closed-on continued) pixels"
no_box_after ctrl+s
for _ in $(seq 50); do
    [ "$(moves_in "$elsewhere/second.kazuro")" -eq 2 ] && break
    sleep 0.1
done
[ "$(moves_in "$elsewhere/second.kazuro")" -eq 2 ] ||
    fail "Save after Continue did not write the match to its file: $(cat "$elsewhere/second.kazuro")"
expect_engine_takes "$elsewhere/second.kazuro"

# The next run's file box opens in that folder: a bare name opens the match saved there.
keys ctrl+n
confirm_box "New Game"
keys ctrl+o
answer_file_box second.kazuro "Open a Match"
settled_shot reopened
[ "$(differing_pixels continued reopened)" -eq 0 ] ||
    fail "the match opened by its bare name looks different in $(differing_pixels continued reopened) pixels"
keys ctrl+q
wait_program_end
echo "PASS"
