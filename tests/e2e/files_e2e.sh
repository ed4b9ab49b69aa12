#!/bin/bash
# A match saved, the program quit and started again, and the match opened: the window shows
# the same scene, Save As writes the same file again, and kazuro-engine replays it; started with
# the file on its command line, the program shows the match at once.
# The deal is seed 2's, whose first row has squares that accept numbers.
PROGRAM=$1
ENGINE=$2
SHOTS=${3:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

start_session
folder=$(game_folder game 'anime=5\nsound=0\nlevel=1\nround=2\nundo=1\nnavi=0')
saved="$SCRATCH/saved.kazuro"
again="$SCRATCH/again.kazuro"

start_program "$folder" --seed 2
keys ctrl+n
confirm_box "New Game"
# The keys go to the dealt match, once the window shows it.
settled_shot dealt
# The first row of squares, each given the smallest number it accepts; the computer answers.
keys Up Up Up Left Left Left Next Return Right Next Return Right Next Return Right Next Return
# A press of the mouse on the bare panel below the tray takes the cursor away.
eval "$(xdotool getwindowgeometry --shell "$WID")"
xdotool mousemove $((X + 5)) $((Y + HEIGHT - 5)) click 1
settled_shot before
keys ctrl+s
answer_file_box "$saved" "Save the Match"
wait_for_file "$saved"
head -1 "$saved" | grep -qx '# kazuro match 1' || fail "the file does not name its format"
grep -q '^place ' "$saved" || fail "the saved match holds no move: $(cat "$saved")"
keys ctrl+q
wait_program_end

start_program "$folder" --seed 2
keys ctrl+o
answer_file_box "$saved" "Open a Match"
settled_shot opened
[ "$(differing_pixels before opened)" -eq 0 ] ||
    fail "the opened match looks different in $(differing_pixels before opened) pixels"
keys ctrl+shift+s
answer_file_box "$again" "Save the Match"
wait_for_file "$again"
cmp -s "$saved" "$again" || fail "the opened match saves differently: $(diff "$saved" "$again")"
expect_engine_takes "$saved"
engine_show "$saved" | grep -q '^= round 1 rounds 2 level 1 player 0$' ||
    fail "the engine shows: $(engine_show "$saved")"
keys ctrl+q
wait_program_end

start_program "$folder" "$saved"
settled_shot given
[ "$(differing_pixels before given)" -eq 0 ] ||
    fail "the match given on the command line looks different in $(differing_pixels before given) pixels"
keys ctrl+q
wait_program_end
echo "PASS"
