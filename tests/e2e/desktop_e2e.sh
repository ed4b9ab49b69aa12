#!/bin/bash
# The window's handling on a desktop (KAZURO_E2E_DESKTOP: a bare X server, openbox, or sway):
#   - a kept zoom too large for the screen is lowered until the whole window fits, Zoom In is
#     refused there, the kept choice stays (and on sway comes back once the output grows);
#   - the first start on a screen of 1920 x 1080 takes zoom 2;
#   - on X11 the toolbar docks on the window's left or right side by a drag, the window growing
#     to hold it and the whole scene, floats away from the window and docks again when dragged
#     back, and its place is kept beside kazuro.ini for the next run; on Wayland a drag tears
#     nothing off;
#   - the New Game box, a message box (the introduction's question) and keyboard play; under
#     openbox a box that is minimised comes back at once with the window, and the fixed-size
#     window cannot be maximised;
#   - no refused mouse grab is reported on the terminal.
# With a folder as second argument the screen's pictures are saved there.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"

no_pulse
export HOME="$SCRATCH/home"
mkdir -p "$HOME"
settings='anime=5\r\nsound=0\r\nlevel=0\r\nround=1\r\nundo=1\r\nnavi=1\r\n'

# A game folder $1 with the settings file, and desktop preferences $2 when given.
game_folder() {
    mkdir -p "$1"
    printf "$settings" >"$1/kazuro.ini"
    [ -n "${2:-}" ] && printf "$2" >"$1/kazuro-desktop.conf"
    return 0
}

shot() {
    screen_shot "$SCRATCH/$1.png"
    [ -n "$SHOTS" ] && cp "$SCRATCH/$1.png" "$SHOTS/$E2E_DESKTOP-$1.png"
    return 0
}

# Whether the check $1, a test of the main window's X, Y, WIDTH and HEIGHT, holds once the
# window has settled; gives up after five seconds.
settles() {
    local n
    for n in $(seq 50); do
        main_window_geometry
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# The main window is $1 pixels wide once it has settled.
expect_width() {
    settles "[ \"\$WIDTH\" -eq $1 ]" || fail "the window is ${WIDTH}x$HEIGHT, not $1 pixels wide"
}

# kazuro-desktop.conf of the game folder comes to hold line $1: the program writes it once the
# window has settled around the toolbar's new place, and a loaded machine may take a while.
expect_kept() {
    local conf="$SCRATCH/game/kazuro-desktop.conf" n
    for n in $(seq 50); do
        grep -qx "$1" "$conf" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$2: $(cat "$conf")"
}

# The whole main window lies on the screen of $1 x $2 pixels.
expect_on_screen() {
    main_window_geometry
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$1" ] && [ $((Y + HEIGHT)) -le "$2" ] ||
        fail "the window (${WIDTH}x$HEIGHT at $X,$Y) runs off the screen of $1 x $2"
}

# The scene's 328 x 346 pixels at the bottom right of the main window, kept as $1.png.
scene_crop() {
    main_window_geometry
    convert "$SCRATCH/$2.png" -crop "328x346+$((X + WIDTH - 328))+$((Y + HEIGHT - 346))" +repage \
        "$SCRATCH/$1.png"
}

expect_same_scene() {
    local differing
    differing=$(compare -metric AE "$SCRATCH/$1.png" "$SCRATCH/$2.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "the scene $2 differs from $1 in $differing pixels"
}

# The actions the window manager allows on X11 window $1.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS
}

# The window manager's state of X11 window $1: Normal or Iconic.
window_state() {
    xprop -id "$1" WM_STATE | awk '/window state/ { print $NF }'
}

# Openbox draws a minimise button on every box, and minimising a modal box there hides the whole
# program; the box captioned $1 comes back at once, and the main window with it.
expect_box_not_minimised() {
    [ "$E2E_DESKTOP" = openbox ] || return 0
    local box n
    box=$(search_windows --onlyvisible --name "^$1\$" | grep -vx "$WID" | head -1)
    [ -n "$box" ] || fail "no box \"$1\" is shown"
    xdotool windowminimize "$box"
    for n in $(seq 30); do
        sleep 0.1
        [ "$(window_state "$box")" = Normal ] && [ "$(window_state "$WID")" = Normal ] && return 0
    done
    fail "minimised, the box \"$1\" is $(window_state "$box") and the window $(window_state "$WID")"
}

# Waits for a box of the program to open, and for it to close after keys $2...; $1 names it.
box_opens_and_closes() {
    local what=$1 n
    shift
    other_window_corner || fail "$what did not open"
    shot "$what"
    expect_box_not_minimised "$what"
    press_keys "$@"
    for n in $(seq 50); do
        other_window_corner_now || return 0
        sleep 0.1
    done
    fail "$what did not close"
}

# Whether a window of the program other than the main one is shown at this moment.
other_window_corner_now() {
    if [ "$E2E_DESKTOP" = sway ]; then
        [ "$(program_windows all | wc -l)" -gt 1 ]
    else
        search_windows --onlyvisible --pid "$APP" | grep -qvx "$WID"
    fi
}

quit_program() {
    menu_keys alt+g x
    wait_program_end
    if grep -q 'grabbing the mouse' "$SCRATCH/program.log"; then
        fail "the program grabbed the mouse: $(grep -c 'grabbing the mouse' "$SCRATCH/program.log") warnings"
    fi
    return 0
}

echo "--- zoom 2 kept, on a screen of 1280 x 720"
start_desktop 1280x720
game_folder "$SCRATCH/small" '[view]\nzoom=2\n'
start_program "$SCRATCH/small"
sleep 0.5
expect_width 328
expect_on_screen 1280 720
menu_keys ctrl+equal
sleep 0.5
expect_width 328
if [ "$E2E_DESKTOP" = sway ]; then
    echo "--- the output grows to 1920 x 1080 and shrinks again"
    resize_output 1920x1080
    expect_width 656
    expect_on_screen 1920 1080
    resize_output 1280x720
    expect_width 328
fi
shot small-screen
quit_program
grep -qx 'zoom=2' "$SCRATCH/small/kazuro-desktop.conf" ||
    fail "the kept zoom was lost: $(cat "$SCRATCH/small/kazuro-desktop.conf")"

echo "--- the first start on a screen of 1920 x 1080"
start_desktop 1920x1080
game_folder "$SCRATCH/game"
# Seed 2 deals a first row with squares that accept numbers.
start_program "$SCRATCH/game" --seed 2
sleep 0.5
expect_width 656
expect_on_screen 1920 1080
shot first-start
menu_keys ctrl+0
expect_width 328

echo "--- the boxes and the keys"
if [ "$E2E_DESKTOP" = openbox ]; then
    actions=$(allowed_actions "$WID")
    grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "the window cannot be minimised: $actions"
    grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" && fail "the fixed-size window offers: $actions"
fi
menu_keys F1
box_opens_and_closes Kazuro Escape
menu_keys ctrl+n
box_opens_and_closes "New Game" Return
sleep 0.5
shot match-start
focus_main_window
press_keys Up
sleep 0.5
shot cursor
# To the top row's second square.
press_keys Up Up Up Up Left Left Left Left Right Next Return
sleep 0.8
shot placed-by-keys
scene_crop scene-start match-start
scene_crop scene-cursor cursor
scene_crop scene-placed placed-by-keys
[ "$(compare -metric AE "$SCRATCH/scene-start.png" "$SCRATCH/scene-cursor.png" null: 2>&1)" -gt 200 ] ||
    fail "the first key shows no cursor"
[ "$(compare -metric AE "$SCRATCH/scene-cursor.png" "$SCRATCH/scene-placed.png" null: 2>&1)" -gt 500 ] ||
    fail "Page Down and Return placed no number"

echo "--- the toolbar"
main_window_geometry
docked_width=$WIDTH docked_height=$HEIGHT
shot docked
scene_crop scene-docked docked
# The handle lies at the toolbar's left end, just above the scene.
handle_x=$((X + 5)) handle_y=$((Y + HEIGHT - 346 - 14))
if [ "$E2E_DESKTOP" = sway ]; then
    pointer_drag "$handle_x" "$handle_y" $((X + 200)) $((Y + 300)) 20
    sleep 0.8
    shot after-drag
    [ "$(program_windows all | wc -l)" -eq 1 ] ||
        fail "the drag tore off a window: $(program_windows all | tr '\n' ' ')"
    main_window_geometry
    [ "$WIDTH" -eq "$docked_width" ] && [ "$HEIGHT" -eq "$docked_height" ] ||
        fail "the window became ${WIDTH}x$HEIGHT after the drag"
    scene_crop scene-after-drag after-drag
    expect_same_scene scene-docked scene-after-drag
else
    pointer_drag "$handle_x" "$handle_y" $((X + 3)) $((Y + HEIGHT - 200)) 20
    sleep 0.8
    settles '[ "$WIDTH" -gt 328 ]' || fail "the toolbar dragged to the left side did not dock there"
    [ "$HEIGHT" -lt "$docked_height" ] || fail "the window kept the top toolbar's height"
    expect_kept side=2 "the left side was not kept"
    shot docked-left
    scene_crop scene-left docked-left
    expect_same_scene scene-docked scene-left

    echo "--- floated away from the window and docked again"
    pointer_drag $((X + (WIDTH - 328) / 2)) $((Y + HEIGHT - 346 + 4)) $((X + WIDTH + 300)) \
        $((Y + 100)) 20
    sleep 0.8
    expect_width 328
    expect_kept side=4 "the floating toolbar was not kept"
    shot floated
    eval "$(sed -n 's/^\([xy]\)=/toolbar_\1=/p' "$SCRATCH/game/kazuro-desktop.conf")"
    pointer_drag $((toolbar_x + 4)) $((toolbar_y + 10)) $((X + 100)) $((Y + 30)) 20
    sleep 0.8
    settles '[ "$WIDTH" -eq "$docked_width" ] && [ "$HEIGHT" -eq "$docked_height" ]' ||
        fail "the toolbar dragged back did not dock at the top: the window is ${WIDTH}x$HEIGHT"
    expect_kept side=0 "the toolbar docked again at the top was not kept"
    shot docked-again
    scene_crop scene-again docked-again
    expect_same_scene scene-docked scene-again

    echo "--- docked on the right, then on the left, kept for the next run"
    pointer_drag "$handle_x" "$handle_y" $((X + WIDTH - 3)) $((Y + HEIGHT - 200)) 20
    sleep 0.8
    settles '[ "$WIDTH" -gt 328 ]' || fail "the toolbar dragged to the right side did not dock there"
    expect_kept side=3 "the right side was not kept"
    shot docked-right
    pointer_drag $((X + 328 + (WIDTH - 328) / 2)) $((Y + HEIGHT - 346 + 4)) $((X + 3)) \
        $((Y + HEIGHT - 200)) 20
    sleep 0.8
    expect_kept side=2 "the toolbar did not go from the right side to the left"
    quit_program
    start_program "$SCRATCH/game"
    sleep 0.5
    settles '[ "$WIDTH" -gt 328 ]' || fail "the toolbar did not come back on the left side"
    shot kept-left
fi
quit_program
expected=$(printf "$settings" | od -c)
actual=$(od -c <"$SCRATCH/game/kazuro.ini")
[ "$expected" = "$actual" ] || fail "kazuro.ini holds: $actual"
echo "PASS"
