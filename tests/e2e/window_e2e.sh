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
