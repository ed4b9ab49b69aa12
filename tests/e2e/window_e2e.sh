#!/bin/bash
# The real program in a real window: start in a scratch folder with a prepared settings file,
# the splash, the main window, the introduction through a recording launcher, quitting from the
# menu with Alt+G, X, and the settings file written at exit.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"

start_xvfb
no_pulse
home="$SCRATCH/home"
mkdir -p "$home"
export HOME="$home"
record_launcher

game="$SCRATCH/game"
mkdir -p "$game"
printf 'anime=15\nsound=0\nlevel=3\nround=2\nundo=0\nnavi=1' >"$game/kazuro.ini"

start_program "$game"
sleep 0.5
check_scene_drawn
[ -n "$SHOTS" ] && cp "$SCRATCH/window.png" "$SHOTS/window.png"
check_introduction_opens "$(dirname "$PROGRAM")/help.html"

# The window manager's hints: function and decoration bits of _MOTIF_WM_HINTS for window $1.
motif_hints() {
    xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g'
}
# Maximise is function bit 0x10 and decoration bit 0x40; minimise 0x08 and 0x20.
read -r _ functions decorations _ <<<"$(motif_hints "$WID")"
((functions & 0x10 || decorations & 0x40)) && fail "the fixed-size window offers a maximise button"
((functions & 0x08)) || fail "the window offers no minimise button"
menu_keys alt+g n
box=$(wait_window 10 --onlyvisible --name '^New Game$')
[ -n "$box" ] || fail "the New Game box did not open"
read -r _ functions decorations _ <<<"$(motif_hints "$box")"
((functions & 0x18 || decorations & 0x60)) && fail "the New Game box offers minimise or maximise"
xdotool key Escape
sleep 0.3

# The toolbar dragged out by its handle floats; the window loses its height and still shows the
# whole scene, pixel for pixel.
eval "$(xdotool getwindowgeometry --shell "$WID")"
docked_height=$HEIGHT
import -window root "$SCRATCH/docked.png"
convert "$SCRATCH/docked.png" -crop "328x346+$X+$((Y + HEIGHT - 346))" +repage "$SCRATCH/scene-docked.png"
xdotool mousemove --sync $((X + 6)) $((Y + HEIGHT - 346 - 16)) mousedown 1
for step in $(seq 1 30); do
    xdotool mousemove --sync $((X + 6 + 15 * step)) $((Y + HEIGHT - 346 - 16 + 15 * step))
    sleep 0.02
done
xdotool mouseup 1
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$HEIGHT" -lt "$docked_height" ] || fail "the window kept its height with the toolbar floated"
import -window root "$SCRATCH/floated.png"
convert "$SCRATCH/floated.png" -crop "328x346+$X+$((Y + HEIGHT - 346))" +repage "$SCRATCH/scene-floated.png"
differing=$(compare -metric AE "$SCRATCH/scene-docked.png" "$SCRATCH/scene-floated.png" null: 2>&1)
[ "$differing" = 0 ] || fail "with the toolbar floated the scene differs in $differing pixels"

menu_keys alt+g x
wait_program_end

expected=$(printf 'anime=15\r\nsound=0\r\nlevel=3\r\nround=2\r\nundo=0\r\nnavi=1\r\n' | od -c)
actual=$(od -c <"$game/kazuro.ini")
[ "$expected" = "$actual" ] || fail "the settings file holds: $actual"
# Without a sound server the program is silent, also on its terminal.
if grep -qiE 'audio|pulse' "$SCRATCH/program.log"; then
    fail "the program printed: $(cat "$SCRATCH/program.log")"
fi
echo "PASS"
