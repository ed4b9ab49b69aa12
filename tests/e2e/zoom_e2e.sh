#!/bin/bash
# The zoom in the real window under a private X server:
#   - at zoom 2, kept from an earlier run, and on a screen that Qt scales by 2 (QT_SCALE_FACTOR=2),
#     drags at the doubled coordinates place each number on its square, and the window shows,
#     pixel for pixel, the scene composed off-screen with two device pixels to each scene pixel;
#   - Ctrl++, Ctrl+=, Ctrl+- and Ctrl+0 step the zoom, the window keeps exactly the scene below
#     the menu and the toolbar, the zoom is kept beside kazuro.ini for the next run and
#     kazuro.ini keeps its six lines;
#   - the first start takes the largest zoom whose whole window fits the screen with a margin
#     (zoom 2 on 1920 x 1080, zoom 3 on 2560 x 1600), and a kept zoom that does not fit the screen
#     (zoom 2 with QT_SCALE_FACTOR=2 on 1280 x 1024) is lowered until it does, Zoom In is refused
#     there, and the kept choice stays for a larger screen.
# With a folder as third argument the window's pictures are saved there.
PROGRAM=$1
PLANNER=$2
SHOTS=${3:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/plan_lib.sh"
E2E_NAME=zoom

plan="$SCRATCH/plan"
mkdir -p "$plan" "$SCRATCH/home"
export HOME="$SCRATCH/home"
"$PLANNER" plan zoomed "$plan" 2 >/dev/null 2>&1 || fail "the match could not be planned"
seed=$(awk '$1 == "seed" { print $2 }' "$plan/steps.txt")
settings='anime=5\r\nsound=0\r\nlevel=0\r\nround=1\r\nundo=1\r\nnavi=1\r\n'
no_pulse

# A game folder $1 with the settings file, and the kept zoom $2 when given.
game_folder() {
    mkdir -p "$1"
    printf "$settings" >"$1/kazuro.ini"
    [ -n "${2:-}" ] && printf '[view]\nzoom=%s\n' "$2" >"$1/kazuro-desktop.conf"
    return 0
}

# The window's geometry, and the screen position of the scene's top-left pixel, for a scene of
# $1 screen pixels to each scene pixel.
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    scene_x=$X
    scene_y=$((Y + HEIGHT - 346 * $1))
}

# The window is exactly $1 times the scene wide, and as high as the scene at that zoom and the
# menu and toolbar above it ($chrome screen pixels, once known).
expect_window_at() {
    local n
    for n in $(seq 50); do
        window_geometry "$1"
        [ "$WIDTH" -eq $((328 * $1)) ] && break
        sleep 0.1
    done
    [ "$WIDTH" -eq $((328 * $1)) ] || fail "the window is $WIDTH pixels wide, not $((328 * $1))"
    local above=$((HEIGHT - 346 * $1))
    chrome=${chrome:-$above}
    [ "$above" -eq "$chrome" ] && [ "$chrome" -gt 0 ] ||
        fail "at zoom $1 the window is $HEIGHT pixels high: $above above the scene, not $chrome"
    echo "window at $1 screen pixels to each scene pixel: ${WIDTH}x${HEIGHT}"
}



# Plays the planned moves in a window whose scene pixels are $1 x $1 screen pixels, and saves
# the window's picture as $2.
play_planned_moves() {
    menu_keys alt+g n
    sleep 0.5
    [ -n "$SHOTS" ] && import -window root "$SHOTS/$2-new-game.png"
    xdotool key Return
    local verb a b c d
    while read -r verb a b c d; do
        case "$verb" in
            drag) drag "$a" "$b" "$c" "$d" "$1" ;;
            expect) expect_scene "$a" ;;
        esac
    done <"$plan/steps.txt"
    [ -n "$SHOTS" ] && import -window "$WID" "$SHOTS/$2.png"
    return 0
}

quit_program() {
    menu_keys alt+g x
    wait_program_end
}

start_xvfb 1600x1200

echo "--- zoom 2, kept from an earlier run"
chrome=
game_folder "$SCRATCH/zoom2" 2
start_program "$SCRATCH/zoom2" --seed "$seed"
sleep 0.5
expect_window_at 2
play_planned_moves 2 zoom-2
quit_program

echo "--- QT_SCALE_FACTOR=2: zoom 1 on a screen of two device pixels to each desktop pixel"
chrome=
game_folder "$SCRATCH/scaled"
QT_SCALE_FACTOR=2 start_program "$SCRATCH/scaled" --seed "$seed"
sleep 0.5
expect_window_at 2
play_planned_moves 2 scale-factor-2
quit_program
[ -f "$SCRATCH/scaled/kazuro-desktop.conf" ] && fail "a zoom was kept though none was chosen"

echo "--- the zoom's keys, and the zoom kept for the next run"
chrome=
game_folder "$SCRATCH/keys" 1
start_program "$SCRATCH/keys"
sleep 0.5
expect_window_at 1
for step in "ctrl+plus 2" "ctrl+equal 3" "ctrl+minus 2" "ctrl+0 1" "ctrl+plus 2"; do
    read -r key zoom <<<"$step"
    menu_keys "$key"
    expect_window_at "$zoom"
done
[ -n "$SHOTS" ] && import -window "$WID" "$SHOTS/keys-zoom-2.png"
quit_program
grep -qx 'zoom=2' "$SCRATCH/keys/kazuro-desktop.conf" ||
    fail "the preferences hold: $(cat "$SCRATCH/keys/kazuro-desktop.conf")"
expected=$(printf "$settings" | od -c)
actual=$(od -c <"$SCRATCH/keys/kazuro.ini")
[ "$expected" = "$actual" ] || fail "kazuro.ini holds: $actual"
start_program "$SCRATCH/keys"
sleep 0.5
expect_window_at 2
quit_program

echo "--- the first start on a screen of 1920 x 1080"
chrome=
start_xvfb 1920x1080
game_folder "$SCRATCH/ordinary"
start_program "$SCRATCH/ordinary"
sleep 0.5
expect_window_at 2
quit_program

echo "--- zoom 2 kept, QT_SCALE_FACTOR=2 on a screen of 1280 x 1024"
chrome=
start_xvfb 1280x1024
game_folder "$SCRATCH/small" 2
QT_SCALE_FACTOR=2 start_program "$SCRATCH/small"
sleep 0.5
expect_window_at 2
[ $((Y + HEIGHT)) -le 1024 ] || fail "the window runs off the screen: ${WIDTH}x${HEIGHT} at $X,$Y"
menu_keys ctrl+plus
sleep 0.5
expect_window_at 2
quit_program
grep -qx 'zoom=2' "$SCRATCH/small/kazuro-desktop.conf" ||
    fail "the kept zoom was lost: $(cat "$SCRATCH/small/kazuro-desktop.conf")"

echo "--- the first start on a screen of 2560 x 1600"
chrome=
start_xvfb 2560x1600
game_folder "$SCRATCH/tall"
start_program "$SCRATCH/tall"
sleep 0.5
expect_window_at 3
quit_program
echo "PASS"
