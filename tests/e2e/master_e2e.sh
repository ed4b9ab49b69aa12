#!/bin/bash
# A match against Master as a person meets it in the real window: Game > New..., Master checked
# and OK pressed with the pointer over a settings file at level 2, then one round played with
# the pointer as kazuro_e2e_plan plans it, each of Master's replies compared with the scene the
# view composes for it. Stopped inside its first search, the window shows "now thinking...";
# after the third reply the match is saved, the program quits (kazuro.ini keeps level 4,
# kazuro-desktop.conf the choice of Master) and starts again with the file, which plays on
# against Master; after the fourth, Game > Hint rings Master's choice.
# With a folder as fourth argument the screen's pictures are saved there for a person to look at.
PROGRAM=$1
PLANNER=$2
ENGINE=$3
SHOTS=${4:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/plan_lib.sh"
. "$(dirname "$0")/play_lib.sh"
E2E_NAME=master

plan="$SCRATCH/plan"
mkdir -p "$plan"
"$PLANNER" plan master "$plan" >/dev/null 2>&1 || fail "the match could not be planned"
seed=$(awk '$1 == "seed" { print $2 }' "$plan/steps.txt")
saved="$SCRATCH/master.kazuro"

start_session
game=$(game_folder game 'anime=5\nsound=0\nlevel=2\nround=1\nundo=1\nnavi=1')

# Keeps a picture of window $1 as $2.png in the screenshot folder, when there is one.
keep_shot() {
    [ -n "$SHOTS" ] && import -window "$1" "$SHOTS/$2.png"
    return 0
}

# Sets scene_x and scene_y to the scene's corner: it fills the window below the menu and the
# toolbar.
find_scene() {
    main_window_geometry
    scene_x=$X
    scene_y=$((Y + HEIGHT - 346))
}

# A click with the pointer at ($1, $2) of the New Game box's 174 x 157 dialog units, which its
# client area spans whatever its font and zoom.
click_in_box() {
    local X Y WIDTH HEIGHT
    client_geometry "$BOX"
    pointer_click $((X + WIDTH * $1 / 174)) $((Y + HEIGHT * $2 / 157))
}

# A debugger waits in Master's search, and there takes a picture of the screen and lets the
# program go on.
stop_in_first_search() {
    cat >"$SCRATCH/gdb.cmd" <<COMMANDS
set pagination off
break CMasterSearch::Search
commands
shell import -window root $SCRATCH/thinking.png
detach
quit
end
shell touch $SCRATCH/gdb.ready
continue
COMMANDS
    gdb -q -batch -p "$APP" -x "$SCRATCH/gdb.cmd" >"$SCRATCH/gdb.log" 2>&1 &
    DEBUGGER=$!
    PIDS+=($DEBUGGER)
    local n
    for n in $(seq 300); do
        [ -e "$SCRATCH/gdb.ready" ] && return 0
        kill -0 "$DEBUGGER" 2>/dev/null || break
        sleep 0.1
    done
    # Where the kernel lets a process be traced only by its ancestors (kernel.yama.ptrace_scope
    # 1 and up), only root may attach.
    fail "the debugger did not attach (ptrace scope $(cat /proc/sys/kernel/yama/ptrace_scope 2>/dev/null || echo -)): $(cat "$SCRATCH/gdb.log")"
}

# The window showed scene file $1 while the debugger held the program in its search.
check_thinking() {
    process_ended "$DEBUGGER" 300 || fail "Master never searched: $(cat "$SCRATCH/gdb.log")"
    [ -s "$SCRATCH/thinking.png" ] || fail "no picture from inside the search: $(cat "$SCRATCH/gdb.log")"
    [ -n "$SHOTS" ] && cp "$SCRATCH/thinking.png" "$SHOTS/master-thinking.png"
    "$PLANNER" compare "$SCRATCH/thinking.png" "$scene_x" "$scene_y" "$plan/$1" \
        >"$SCRATCH/compare.txt" 2>/dev/null ||
        fail "while Master searched the window did not show $1: $(cat "$SCRATCH/compare.txt")"
}

# Saves the match, quits, checks the settings files and starts again with the match's file; the
# window shows the scene as it stood.
reopen() {
    keys ctrl+s
    answer_file_box "$saved" "Save the Match"
    wait_for_file "$saved"
    grep -q "^new_match 5 1 " "$saved" || fail "the saved match is not against Master: $(cat "$saved")"
    expect_engine_takes "$saved"
    menu_keys alt+g x
    wait_program_end
    tr -d '\r' <"$game/kazuro.ini" | grep -qx 'level=4' ||
        fail "kazuro.ini does not hold level 4: $(cat "$game/kazuro.ini")"
    [ "$(tr -d '\r' <"$game/kazuro.ini" | wc -l)" -eq 6 ] || fail "kazuro.ini is not six lines"
    grep -qx 'master=1' "$game/kazuro-desktop.conf" ||
        fail "kazuro-desktop.conf keeps no Master: $(cat "$game/kazuro-desktop.conf")"
    start_program "$game" "$saved"
    find_scene
    expect_scene "$last_scene"
}

start_program "$game" --seed "$seed"
find_scene
menu_keys alt+g n
BOX=$(wait_window 10 --onlyvisible --name '^New Game$')
[ -n "$BOX" ] || fail "the New Game box did not open"
sleep 0.3
# The check box beside the level slider, then OK.
click_in_box 44 143
sleep 0.3
keep_shot "$BOX" new-game-master
click_in_box 103 142
box_closed "New Game"

stop_in_first_search
while read -r verb a b c d; do
    case "$verb" in
        seed) ;;
        drag) drag "$a" "$b" "$c" "$d" ;;
        expect) expect_scene "$a" && last_scene=$a ;;
        thinking) check_thinking "$a" ;;
        reopen) reopen ;;
        hint)
            keys h
            expect_scene "$a"
            keep_shot "$WID" master-hint ;;
    esac
done <"$plan/steps.txt"
keep_shot "$WID" master-round-end

menu_keys alt+g x
wait_program_end
echo "PASS"
