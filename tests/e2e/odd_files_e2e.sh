#!/bin/bash
# Files that are not what they seem, in the real window: a FIFO given to open or to Continue is
# refused at once and the window goes on answering; a file's name full of markup shows as plain
# text; a save onto a link asks about the file it replaces; a kazuro.ini or kazuro-desktop.conf
# that links out of its folder is read but never written, and the exit says why, in English and
# in Japanese; a match whose name is no UTF-8 opens from the command line. Everything is made in
# the scratch folder. With a folder as second argument the screens are kept there.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

# Waits for a box of the program besides its main window; sets BOX, and keeps the screen as
# $1.png and the box alone as $1-box.png.
wait_box() {
    BOX=$(other_window)
    [ -n "$BOX" ] || fail "no box opened: $1"
    sleep 0.5
    import -window root "$SCRATCH/$1.png"
    import -window "$BOX" "$SCRATCH/$1-box.png"
    [ -n "$SHOTS" ] && cp "$SCRATCH/$1.png" "$SHOTS/"
    return 0
}

# Closes the box with its default button and waits until only the main window is left.
close_box() {
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    xdotool key Return
    for _ in $(seq 50); do
        search_windows --onlyvisible --pid "$APP" | grep -qvx "$WID" || return 0
        sleep 0.1
    done
    fail "the box stayed open"
}

# The window still answers: the New Game box opens over it and closes again.
check_window_answers() {
    keys ctrl+n
    confirm_box "New Game"
}

# How many pixels of a picture are red, as the markup of a spoofed name would paint them.
red_pixels() {
    convert "$1" -fuzz 25% -fill black +opaque red -fill white -opaque red \
        -format '%[fx:round(mean*w*h)]' info:
}

# A screen tall enough for the window at twice its size.
start_session 1280x1024
folder=$(game_folder game)
other="$SCRATCH/other"
mkdir -p "$other"

# A FIFO on the command line and through Game > Open: nothing ever writes into it.
fifo="$SCRATCH/waiting.kazuro"
mkfifo "$fifo"
start_program "$folder" "$fifo"
wait_box fifo-refused
close_box
check_window_answers
keys ctrl+o
answer_file_box "$fifo" "Open a Match"
wait_box fifo-open-refused
close_box
check_window_answers
keys ctrl+q
wait_program_end

# Continue, when the kept match is a FIFO (in the place of the match the last run closed on).
kept="$HOME/.local/state/kazuro/match.kazuro"
[ -f "$kept" ] || fail "the match the window closed on was not kept"
rm -f "$kept"
mkfifo "$kept"
start_program "$folder"
menu_keys alt+g c
wait_box fifo-continue-refused
close_box
check_window_answers
keys ctrl+q
wait_program_end
rm -f "$kept"

# A name whose markup would make the message big and red, and offer a link.
spoof="$SCRATCH/<h1>BIG<font color=red>spoof<a href=https:x>x<a>.kazuro"
printf 'not a match\n' >"$spoof"
start_program "$folder" "$spoof"
wait_box spoof-refused
[ "$(red_pixels "$SCRATCH/spoof-refused-box.png")" -eq 0 ] ||
    fail "the spoofed name turned $(red_pixels "$SCRATCH/spoof-refused-box.png") pixels red"
close_box

# Save As onto a link asks about the file the link leads to, and replaces that file.
target="$other/real.kazuro"
printf 'a match of mine\n' >"$target"
ln -s "$target" "$SCRATCH/linked.kazuro"
keys ctrl+n
confirm_box "New Game"
keys ctrl+shift+s
focus_box "Save the Match"
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 "$SCRATCH/linked.kazuro"
xdotool key Return
questions=
for _ in $(seq 50); do
    questions=$(search_windows --onlyvisible --name '^Save the Match$' | wc -l)
    [ "$questions" -ge 2 ] && break
    sleep 0.1
done
[ "$questions" -ge 2 ] || fail "saving onto the link asked nothing"
sleep 0.5
import -window root "$SCRATCH/link-question.png"
[ -n "$SHOTS" ] && cp "$SCRATCH/link-question.png" "$SHOTS/"
xdotool key alt+y
box_closed "Save the Match"
# The target held a file before, and the save may come a moment after the box has gone.
for _ in $(seq 50); do
    head -1 "$target" | grep -qx '# kazuro match 1' && break
    sleep 0.1
done
head -1 "$target" | grep -qx '# kazuro match 1' || fail "the link's target holds: $(cat "$target")"
[ -L "$SCRATCH/linked.kazuro" ] || fail "the link was replaced"
keys ctrl+q
wait_program_end

# A folder unpacked from an archive whose kazuro.ini and kazuro-desktop.conf link to files of
# another folder: they are read, Zoom In still works, and neither file is ever written.
unpacked="$SCRATCH/unpacked"
mkdir -p "$unpacked"
printf 'my notes\nlevel=3\n' >"$other/notes.txt"
printf '[view]\nzoom=1\nnote=mine\n' >"$other/desk.conf"
ln -s ../other/notes.txt "$unpacked/kazuro.ini"
ln -s ../other/desk.conf "$unpacked/kazuro-desktop.conf"
for language in en ja; do
    [ "$language" = ja ] && export LANG=ja_JP.UTF-8 LC_ALL=
    start_program "$unpacked"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    before=$WIDTH
    keys ctrl+plus
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "$WIDTH" -gt "$before" ] || fail "Zoom In left the window $WIDTH pixels wide"
    keys ctrl+q
    wait_box "settings-not-saved-$language"
    close_box
    wait_program_end
done
unset LANG
[ "$(cat "$other/notes.txt")" = "$(printf 'my notes\nlevel=3')" ] ||
    fail "the linked kazuro.ini's target holds: $(cat "$other/notes.txt")"
[ "$(cat "$other/desk.conf")" = "$(printf '[view]\nzoom=1\nnote=mine')" ] ||
    fail "the linked kazuro-desktop.conf's target holds: $(cat "$other/desk.conf")"

# A match named in bytes that are no UTF-8 shows as the same match under a plain name does.
match='# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\nplace 1 0 9\n'
printf '%b' "$match" >"$SCRATCH/plain.kazuro"
odd="$SCRATCH/$(printf '\xff\xfe m\xe9tch').kazuro"
printf '%b' "$match" >"$odd"
for name in plain odd; do
    [ "$name" = plain ] && file="$SCRATCH/plain.kazuro" || file=$odd
    start_program "$folder" "$file"
    settled_shot "given-$name"
    keys ctrl+q
    wait_program_end
done
[ "$(differing_pixels given-plain given-odd)" -eq 0 ] ||
    fail "the match of the odd name looks different in $(differing_pixels given-plain given-odd) pixels"
echo "PASS"
