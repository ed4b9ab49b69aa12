#!/bin/bash
# A match played with the real pointer in the real window, as planned by kazuro_e2e_plan: every
# gesture a person makes, and after each the window's scene compared pixel for pixel with the
# scene the view composes for the same position.
#   two_persons  one round between two persons, one refused drop, the finish and the round end;
#   computer     level 4: the computer's number arrives after each drop, and when it fills the
#                board the finish text grows before the next-round message shows, with sound;
#   qualifying   level 4, four rounds, no undo or navigation, won: the result box and its text.
# KAZURO_E2E_DESKTOP (lib.sh) plays it under openbox or on sway instead of a bare X server.
PROGRAM=$1
PLANNER=$2
MATCH=$3
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/plan_lib.sh"
E2E_NAME=$MATCH

plan="$SCRATCH/plan"
game="$SCRATCH/game"
mkdir -p "$plan" "$game"
"$PLANNER" plan "${MATCH//_/-}" "$plan" >/dev/null 2>&1 || fail "the match could not be planned"
seed=$(awk '$1 == "seed" { print $2 }' "$plan/steps.txt")

start_desktop
case "$MATCH" in
    two_persons) no_pulse; settings='anime=5\r\nsound=0\r\nlevel=0\r\nround=1\r\nundo=1\r\nnavi=1\r\n' ;;
    computer) start_pulse; settings='anime=10\r\nsound=1\r\nlevel=4\r\nround=2\r\nundo=1\r\nnavi=1\r\n' ;;
    qualifying) no_pulse; settings='anime=5\r\nsound=0\r\nlevel=4\r\nround=4\r\nundo=0\r\nnavi=0\r\n' ;;
esac
export HOME="$SCRATCH/home"
mkdir -p "$HOME"
printf "$settings" >"$game/kazuro.ini"

start_program "$game" --seed "$seed"
sleep 0.5
main_window_geometry
# The scene fills the window below the menu and the toolbar.
scene_x=$X
scene_y=$((Y + HEIGHT - 346))



# The result box's text, selected and copied from the box as a person would.
read_result_box() {
    other_window_corner || fail "no result box opened"
    pointer_click $((BOX_X + 20)) $((BOX_Y + 20))
    press_keys ctrl+a ctrl+c
    sleep 0.3
    clipboard_text >"$SCRATCH/result.txt"
    cmp -s "$SCRATCH/result.txt" "$plan/result.txt" ||
        fail "the result box says \"$(cat "$SCRATCH/result.txt")\", not \"$(cat "$plan/result.txt")\""
    press_keys Return
}

menu_keys alt+g n
sleep 0.5
press_keys Return

steps=$(grep -v '^seed' "$plan/steps.txt" | wc -l)
done_steps=0
while read -r verb a b c d; do
    done_steps=$((done_steps + 1))
    case "$verb" in
        seed) ;;
        drag)
            # The last drop against the computer fills the board on the computer's reply: watch
            # the round end from the moment of the drop, and hear it.
            if [ "$MATCH" = computer ] && [ "$done_steps" -ge $((steps - 1)) ]; then
                start_recording
                round_end=$(awk '$1 == "expect" { last = $2 } END { print last }' "$plan/steps.txt")
                "$PLANNER" watch "$scene_x" "$scene_y" 4 "$plan/$round_end" >"$SCRATCH/watch.txt" \
                    2>/dev/null &
                watcher=$!
                PIDS+=($watcher)
            fi
            drag "$a" "$b" "$c" "$d" ;;
        click) pointer_click $((scene_x + a)) $((scene_y + b)) ;;
        expect) expect_scene "$a" ;;
        result) read_result_box ;;
    esac
done <"$plan/steps.txt"

if [ "$MATCH" = computer ]; then
    wait "$watcher"
    heard=$(heard_seconds)
    echo "round end heard for $heard s"
    # The placing cue (0.07 s) and the finish cue (0.99 s).
    awk -v s="$heard" 'BEGIN { exit !(s > 0.8) }' || fail "the round end was heard for $heard s"
    # Frames with the finish text come first; the next-round message only once it is gone.
    awk '$3 && $5 { both++ } $3 && !$5 { finish++; if (message) late++ } $5 { message++ }
         END { if (both || late || !finish || !message) {
                   printf "finish %d, message %d, both %d, finish after the message %d\n",
                          finish, message, both, late; exit 1 } }' "$SCRATCH/watch.txt" ||
        fail "the round end came out of order: $(awk '$3 || $5' "$SCRATCH/watch.txt" | tr '\n' ' ')"
fi

menu_keys alt+g x
wait_program_end
# Where the platform keeps the pointer with the pressed window, no grab is asked for, so none
# is refused on the terminal.
if grep -q 'grabbing the mouse' "$SCRATCH/program.log"; then
    fail "the program grabbed the mouse: $(grep -c 'grabbing the mouse' "$SCRATCH/program.log") warnings"
fi
echo "PASS"
