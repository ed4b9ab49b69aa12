#!/bin/bash
# What a person sees of refused numbers and of typed ones, in the real window with real input: a
# number dropped on a square that refuses it, and one placed there with Return, ring the square
# in red for a moment; a digit typed after a pause of more than a second starts a number of its
# own; Save writes the match given on the command line back to its file without a box; and the
# keyboard's cursor starts hidden in a new match. The match is the README's example deal between
# two persons, whose last row is 17 . 1 . 5. With a folder as fourth argument the screens are
# kept there.
PROGRAM=$1
ENGINE=$2
PLANNER=$3
SHOTS=${4:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

start_session
folder=$(game_folder game 'anime=5\nsound=0\nlevel=0\nround=1\nundo=1\nnavi=0')
match="$SCRATCH/example.kazuro"
printf '# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\n' >"$match"

start_program "$folder" "$match"
settled_shot opened
main_window_geometry
scene_x=$X
scene_y=$((Y + HEIGHT - 346))

drag_on_scene() {
    pointer_drag $((scene_x + $1)) $((scene_y + $2)) $((scene_x + $3)) $((scene_y + $4))
}

# Watches the scene for a second and a half while the command given runs; fails unless the red
# ring showed and was gone again at the end. Keeps the first ringed scene as $1.png.
expect_refusal() {
    local name=$1
    shift
    "$PLANNER" refusals "$scene_x" "$scene_y" 1.5 "$SCRATCH/$name.png" >"$SCRATCH/$name.txt" \
        2>/dev/null &
    local watcher=$!
    PIDS+=($watcher)
    sleep 0.2
    "$@"
    wait "$watcher"
    awk '$3 > 100 { ringed++ } END { exit !ringed }' "$SCRATCH/$name.txt" ||
        fail "$name: the square was never ringed in red"
    [ "$(tail -1 "$SCRATCH/$name.txt" | awk '{ print $3 }')" -eq 0 ] ||
        fail "$name: the red ring stayed"
    [ -n "$SHOTS" ] && cp "$SCRATCH/$name.png" "$SHOTS/"
    return 0
}

# The tray's first number, 2, dropped on the seed in the top left corner; then 4 typed for the
# seed in the middle, where the cursor shows first, and placed with Return.
expect_refusal refused-drop drag_on_scene 30 38 133 92
expect_refusal refused-by-keys keys Up 4 Return
# Back on the tray, the dropped number shows in its slot: the scene is the opened one.
keys Escape
pointer_click $((X + 5)) $((Y + HEIGHT - 5))
settled_shot after-refusals
[ "$(differing_pixels opened after-refusals)" -eq 0 ] ||
    fail "the refusals changed the scene in $(differing_pixels opened after-refusals) pixels"

# The square of the last row between 1 and 5 takes 2 or 4, never 12: 1, a pause, then 2 gives 2.
keys Up Right Down Down 1
sleep 1.5
keys 2 Return
settled_shot typed
keys ctrl+s
sleep 1.5
[ -z "$(shown_boxes)" ] || fail "Save asked for a file, although the match came from one"
engine_show "$match" | grep -qx '17 . 1 2 5' ||
    fail "the match's own file does not hold 2 on its square: $(engine_show "$match")"

# The cursor shows now; a new match starts without it, until a key is used.
settled_shot cursor-shown
keys ctrl+n
confirm_box "New Game"
settled_shot new-match
keys Up
settled_shot new-match-cursor
white() { pixels_of_colour "$1" 'rgb(255,255,255)'; }
[ $(($(white new-match-cursor) - $(white new-match))) -gt 200 ] ||
    fail "the new match shows the last match's cursor: $(white new-match) white pixels before the first key, $(white new-match-cursor) after"
keys ctrl+q
wait_program_end
echo "PASS"
