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
mkdir -p "$home" "$SCRATCH/bin"
export HOME="$home"
# A launcher of our own, first on the path, records what it is asked to open.
cat >"$SCRATCH/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >> "$SCRATCH/opened"
SCRIPT
chmod +x "$SCRATCH/bin/xdg-open"
export PATH="$SCRATCH/bin:$PATH"

game="$SCRATCH/game"
mkdir -p "$game"
printf 'anime=15\nsound=0\nlevel=3\nround=2\nundo=0\nnavi=1' >"$game/kazuro.ini"

start_program "$game"
sleep 0.5
import -window root "$SCRATCH/window.png"
[ -n "$SHOTS" ] && cp "$SCRATCH/window.png" "$SHOTS/window.png"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" -eq 328 ] || fail "the window is $WIDTH pixels wide, not 328"
# The scene's background, not the black of an undrawn window, shows below menu and toolbar.
colours=$(convert "$SCRATCH/window.png" -crop "328x300+$X+$((Y + 50))" +repage -format %k info:)
[ "$colours" -gt 50 ] || fail "the scene shows only $colours colours"

menu_keys alt+h i Return
sleep 0.5
[ -f "$SCRATCH/opened" ] || fail "the introduction opened nothing"
grep -qx "file://$(dirname "$PROGRAM")/help.html" "$SCRATCH/opened" ||
    fail "the introduction opened $(cat "$SCRATCH/opened")"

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
