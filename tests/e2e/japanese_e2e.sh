#!/bin/bash
# The program on a Japanese desktop (LANG=ja_JP.UTF-8): the menus and the New Game box speak
# Japanese in the real window, and the scene keeps its English words. With a folder as second
# argument the screen's pictures are saved there for a person to look at.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"

start_xvfb
no_pulse
export HOME="$SCRATCH/home" LANG=ja_JP.UTF-8 LC_ALL=
mkdir -p "$HOME" "$SCRATCH/game"
printf 'sound=0\n' >"$SCRATCH/game/kazuro.ini"

start_program "$SCRATCH/game" --seed 2
menu_keys alt+g
import -window root "$SCRATCH/menu.png"
xdotool key Escape
menu_keys alt+g n
caption=
for _ in $(seq 50); do
    box=$(search_windows --onlyvisible --pid "$APP" | grep -vx "$WID" | head -1)
    [ -n "$box" ] && caption=$(xdotool getwindowname "$box") && break
    sleep 0.1
done
[ "$caption" = "新しいゲーム" ] || fail "the New Game box is captioned \"$caption\""
sleep 0.3
import -window root "$SCRATCH/new-game.png"
xdotool key Return
sleep 1
import -window root "$SCRATCH/match.png"
if [ -n "$SHOTS" ]; then
    cp "$SCRATCH/menu.png" "$SCRATCH/new-game.png" "$SCRATCH/match.png" "$SHOTS/"
fi
# The menu opened over the scene shows more than the scene and the menu bar alone.
[ "$(compare -metric AE "$SCRATCH/menu.png" "$SCRATCH/match.png" null: 2>&1)" -gt 1000 ] ||
    fail "the Game menu did not open"
menu_keys alt+g x
wait_program_end
echo "PASS"
