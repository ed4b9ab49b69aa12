#!/bin/bash
# Boxes in the real window: the refusal of a match named on the command line stands centred over
# the main window, on a bare X server and under a window manager (openbox); and once the title, a
# message box, a dialog or a file box is closed with a key, the keys play on the main window,
# without a click, also where no window manager hands the keyboard on. With a folder as second
# argument the screen's pictures are saved there for a person to look at.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

# What a window covers on the screen, its frame included: "LEFT TOP WIDTH HEIGHT".
outer_rect() {
    local X Y WIDTH HEIGHT SCREEN WINDOW left=0 right=0 top=0 bottom=0 extents
    eval "$(xdotool getwindowgeometry --shell "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
    echo "$((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))"
}

# The box stands centred over the main window, frame over frame, to a pixel; a picture of the
# screen is kept as $1.png.
check_box_over_main() {
    sleep 0.5
    local mx my mw mh bx by bw bh
    read -r mx my mw mh <<<"$(outer_rect "$WID")"
    read -r bx by bw bh <<<"$(outer_rect "$BOX")"
    import -window root "$SCRATCH/$1.png"
    [ -n "$SHOTS" ] && cp "$SCRATCH/$1.png" "$SHOTS/$1.png"
    # Twice the distance between the centres, so that odd sizes need no fractions.
    local dx=$((2 * bx + bw - 2 * mx - mw)) dy=$((2 * by + bh - 2 * my - mh))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
        fail "$1: the box ${bw}x${bh}+${bx}+${by} is not centred over the main window ${mw}x${mh}+${mx}+${my}"
    echo "$1: the box ${bw}x${bh}+${bx}+${by} is centred over the main window ${mw}x${mh}+${mx}+${my}"
}

# Closes the box with the key a person would press: the box has the keyboard as it opens. The
# next key comes a moment later, as a person's would.
close_box_by_key() {
    xdotool key Return
    for _ in $(seq 50); do
        if ! xdotool search --onlyvisible --pid "$APP" 2>/dev/null | grep -qx "$BOX"; then
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    fail "Return did not close the box $1"
}

# Ctrl+N reaches the main window and opens the New Game box, captioned $1; Return on it starts a
# match.
start_match_by_keys() {
    xdotool key ctrl+n
    wait_for_box "$1" "with Ctrl+N"
    close_box_by_key "$1"
}

# A key for the main window, pressed without giving it the keyboard first, shows on its scene.
check_key_plays() {
    settled_shot "before-$1"
    xdotool key "$1"
    settled_shot "after-$1"
    [ "$(differing_pixels "before-$1" "after-$1")" -gt 100 ] ||
        fail "$1 after the box did nothing on the board: the main window had no keyboard"
}

start_xvfb
no_pulse
export HOME="$SCRATCH/home"
mkdir -p "$HOME"
game=$(game_folder game)
printf 'a line that is no match\n' >"$SCRATCH/broken.kazuro"

# A bare X server. Once the title has closed, the keys play on the main window at once.
start_program "$game"
start_match_by_keys "New Game"
check_key_plays Right
# A file box closed by a key gives the keyboard back too.
xdotool key ctrl+s
answer_file_box "$SCRATCH/saved.kazuro" "Save the Match"
check_key_plays Left
menu_keys alt+g x
wait_program_end

# The main window stands where it is asked to, away from the screen's corner.
start_program "$game" -geometry +200+150 "$SCRATCH/missing.kazuro"
wait_for_box Kazuro "for a missing file"
check_box_over_main start-up-refusal-bare
close_box_by_key "of the missing file"
# The keys reach the main window: a match begins by keys, and an arrow key shows the keyboard's
# cursor, after the refusal and after the New Game box.
start_match_by_keys "New Game"
check_key_plays Right
# Game > Open with a file that holds no match: the file box, the refusal, and keys again.
xdotool key ctrl+o
answer_file_box "$SCRATCH/broken.kazuro" "Open a Match"
wait_for_box Kazuro "for the broken file"
check_box_over_main open-refusal-bare
close_box_by_key "of the broken file"
check_key_plays Down
menu_keys alt+g x
wait_program_end

# Under a window manager, which places the main window itself as it maps it; in Japanese.
openbox >"$SCRATCH/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"
LANG=ja_JP.UTF-8 LC_ALL= start_program "$game" "$SCRATCH/broken.kazuro"
wait_for_box Kazuro "for a broken file under openbox"
check_box_over_main start-up-refusal-openbox
close_box_by_key "under openbox"
start_match_by_keys "新しいゲーム"
check_key_plays Right
menu_keys alt+g x
wait_program_end
echo "PASS"
