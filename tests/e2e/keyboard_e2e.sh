#!/bin/bash
# A round played with the keyboard alone in the real window: New Game with Ctrl+N and Return,
# the cursor carried over the board with the arrows, Page Down choosing each square's number
# and Return placing it, a hint with H, and the finished match saved with Ctrl+S into a file
# that kazuro-engine replays. The Game menu shows the commands' keys.
# The deal is seed 2's, whose first row has squares that accept numbers.
PROGRAM=$1
ENGINE=$2
SHOTS=${3:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

start_session
start_program "$(game_folder game)" --seed 2

keys ctrl+n
confirm_box "New Game"
settled_shot start
keys h
settled_shot hint
[ "$(pixels_of_colour hint 'rgb(40,235,90)')" -gt 200 ] || fail "the hint is not marked"
keys Up
settled_shot cursor
[ "$(differing_pixels start cursor)" -gt 200 ] || fail "the first key shows no cursor"

# Each sweep visits every square from the top left, row by row, and places there the
# smallest number the square accepts; squares that accept none are passed over.
sweep() {
    local row col line=()
    for _ in 1 2 3 4; do line+=(Up Left); done
    for row in 0 1 2 3 4; do
        for col in 0 1 2 3 4; do line+=(Next Return Right); done
        line+=(Down Left Left Left Left)
    done
    keys "${line[@]}"
}

match="$SCRATCH/keyboard.kazuro"
sweep
settled_shot first-sweep
keys ctrl+s
answer_file_box "$match" "Save the Match"
wait_for_file "$match"
for _ in 1 2 3 4 5 6 7; do
    engine_show "$match" | grep -q '^state match-over' && break
    sweep
    sleep 1
    keys ctrl+s
    sleep 1
done
shown=$(engine_show "$match")
echo "$shown" | grep -q '^state match-over' || fail "the round did not end: $shown"
echo "$shown" | grep -q '^totals [1-9][0-9]* [1-9]' || fail "the match scored nothing: $shown"
grep -q '^place ' "$match" || fail "the saved match holds no move"
expect_engine_takes "$match"
settled_shot round-end

keys alt+g
settled_shot game-menu root
keys Escape
sleep 0.5
keys ctrl+q
wait_program_end
echo "PASS"
