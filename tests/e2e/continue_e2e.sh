#!/bin/bash
# Continue: the window closed in the middle of a match keeps it in ~/.local/state/kazuro, the
# next start brings it back with Game > Continue as it was, and a new match forgets it. The deal
# is seed 2's, whose first row has squares that accept numbers.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

start_session
folder=$(game_folder game 'anime=5\nsound=0\nlevel=2\nround=2\nundo=1\nnavi=1')
kept="$HOME/.local/state/kazuro/match.kazuro"

start_program "$folder" --seed 2
keys ctrl+n
confirm_box "New Game"
# The keys go to the dealt match, once the window shows it.
settled_shot dealt
keys Up Up Up Left Left Left Next Return Right Next Return Right Next Return
eval "$(xdotool getwindowgeometry --shell "$WID")"
xdotool mousemove $((X + 5)) $((Y + HEIGHT - 5)) click 1
settled_shot closed-on
keys ctrl+q
wait_program_end
[ -s "$kept" ] || fail "closing in the middle of the match kept nothing"
grep -q '^place ' "$kept" || fail "the kept match holds no move: $(cat "$kept")"

start_program "$folder" --seed 2
settled_shot started
menu_keys alt+g c
settled_shot continued
[ "$(differing_pixels started continued)" -gt 0 ] || fail "Continue showed nothing"
[ "$(differing_pixels closed-on continued)" -eq 0 ] ||
    fail "the continued match looks different in $(differing_pixels closed-on continued) pixels"
keys ctrl+n
confirm_box "New Game"
for _ in $(seq 50); do
    [ -e "$kept" ] || break
    sleep 0.1
done
[ ! -e "$kept" ] || fail "a new match did not forget the kept one"
keys ctrl+q
wait_program_end
echo "PASS"
