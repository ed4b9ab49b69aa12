#!/bin/bash
# A match under way in a real window: New Game against the computer, numbers dragged from the
# tray onto the board with the mouse until the board takes some, and the computer answering.
# With a folder as second argument the main window's picture is saved there as main-window.png
# (the software-centre screenshot).
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"

start_xvfb
no_pulse
export HOME="$SCRATCH/home"
game="$SCRATCH/game"
mkdir -p "$HOME" "$game"
printf 'anime=5\r\nsound=0\r\nlevel=1\r\nround=2\r\nundo=1\r\nnavi=1\r\n' >"$game/kazuro.ini"

start_program "$game"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$WID")"
# The scene fills the window below the menu and the toolbar.
scene_x=$X
scene_y=$((Y + HEIGHT - 346))

# Saves the window's picture as $SCRATCH/$1.png.
shoot() {
    import -window "$WID" "$SCRATCH/$1.png"
}

# Counts the pixels that differ between two pictures inside the scene's rectangle W H X Y.
changed_pixels() {
    local crop="$3x$4+$5+$((HEIGHT - 346 + $6))"
    convert "$SCRATCH/$1.png" -crop "$crop" +repage "$SCRATCH/before-crop.png"
    convert "$SCRATCH/$2.png" -crop "$crop" +repage "$SCRATCH/after-crop.png"
    compare -metric AE "$SCRATCH/before-crop.png" "$SCRATCH/after-crop.png" null: 2>&1
}

# Drags the tray's number in slot $1 onto the square at column $2, row $3, as a hand would.
drag_tray_to_square() {
    local from_x=$((scene_x + (($1 % 2) ? 49 : 14) + 16)) from_y=$((scene_y + 22 + 35 * ($1 / 2) + 16))
    local to_x=$((scene_x + 133 + 35 * $2)) to_y=$((scene_y + 92 + 35 * $3)) step
    xdotool mousemove "$from_x" "$from_y" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((from_x + (to_x - from_x) * step / 8)) $((from_y + (to_y - from_y) * step / 8))
        sleep 0.03
    done
    xdotool mouseup 1
}

shoot empty
menu_keys alt+g n
sleep 0.5
xdotool key Return
sleep 1
shoot dealt
[ "$(changed_pixels empty dealt 175 175 117 76)" -gt 1000 ] || fail "New Game dealt no seeds"

# The squares between two seeds; a number from the middle of the tray fits about half of them.
placed=0
shot=dealt
for square in "1 0" "0 1" "3 0" "2 1" "4 1" "1 2" "3 2" "0 3" "2 3" "4 3" "1 4" "3 4"; do
    drag_tray_to_square 6 $square
    sleep 1.5
    shoot attempt
    if [ "$(changed_pixels "$shot" attempt 175 175 117 76)" -gt 200 ]; then
        placed=$((placed + 1))
        cp "$SCRATCH/attempt.png" "$SCRATCH/placed.png"
        shot=placed
    fi
    [ "$placed" -ge 2 ] && break
done
[ "$placed" -ge 1 ] || fail "no number dragged from the tray was placed"
echo "$placed numbers dragged onto the board"

# Without the metadata that would tell when and where the picture was taken.
[ -n "$SHOTS" ] && convert "$SCRATCH/placed.png" -strip "$SHOTS/main-window.png"

menu_keys alt+g x
wait_program_end
echo "PASS"
