# Steps shared by the end-to-end scripts of keyboard play and of matches in files (after
# lib.sh): a settings file, keys at a steady pace, screenshots that have settled, file boxes
# answered from the keyboard, and a saved match read back through kazuro-engine.

# A private X server (of the screen size given, else 800x600), no sound, and a home of the
# test's own whose state folder is the default.
start_session() {
    start_xvfb "$@"
    no_pulse
    export HOME="$SCRATCH/home"
    unset XDG_STATE_HOME
    mkdir -p "$HOME"
}

# A folder to start the program in, with the settings line given (a two-person match of one
# round, quick animations and no sound unless it says otherwise).
game_folder() {
    local folder="$SCRATCH/$1"
    mkdir -p "$folder"
    printf '%b' "${2:-anime=5\nsound=0\nlevel=0\nround=1\nundo=1\nnavi=1}" >"$folder/kazuro.ini"
    echo "$folder"
}

# Presses keys on the main window without the pause menu_keys makes after each.
keys() {
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    xdotool key --delay 40 "$@"
}

# Waits until the window shows the same picture twice in a row, then keeps it as $1.png (and
# in the screenshot folder when one is given). With "root" as $2 the whole screen is taken,
# menus that open over the window among it.
settled_shot() {
    local name=$1 before="$SCRATCH/$1.before.png" after="$SCRATCH/$1.png" n
    local from=${2:-$WID}
    import -window "$from" "$before"
    for n in $(seq 50); do
        sleep 0.3
        import -window "$from" "$after"
        if compare -metric AE "$before" "$after" null: 2>/dev/null; then
            [ -n "${SHOTS:-}" ] && cp "$after" "$SHOTS/$name.png"
            return 0
        fi
        mv "$after" "$before"
    done
    fail "the window did not settle for $name"
}

# How many pixels of the picture differ between two settled shots.
differing_pixels() {
    compare -metric AE "$SCRATCH/$1.png" "$SCRATCH/$2.png" null: 2>&1
}

# How many pixels of a settled shot have exactly this colour ("rgb(40,235,90)").
pixels_of_colour() {
    convert "$SCRATCH/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

# The program's boxes that show besides its main window, captioned to match the pattern $1 (any
# caption when none is given), one window a line. Popups that Qt captions with the program's
# name (a completer's list) are no boxes: a box is a dialog window.
shown_boxes() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --pid "$APP" --name "${1:-.*}" 2>/dev/null |
        grep -vx "$WID"); do
        xprop -id "$candidate" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -qE "_NET_WM_WINDOW_TYPE_(DIALOG|UTILITY)" && echo "$candidate"
    done
}

# Waits for a box of the program captioned $1 besides its main window; sets BOX.
wait_for_box() {
    BOX=
    for _ in $(seq 100); do
        BOX=$(shown_boxes "^$1\$" | head -1)
        [ -n "$BOX" ] && return 0
        sleep 0.1
    done
    fail "no box \"$1\" opened $2"
}

# Waits for the box of this caption that the keys just opened and gives it the keyboard.
focus_box() {
    BOX=$(wait_window 10 --onlyvisible --name "^$1\$")
    [ -n "$BOX" ] || fail "the box \"$1\" did not open"
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    sleep 0.3
}

# Waits for the box of this caption to close.
box_closed() {
    local n
    for n in $(seq 50); do
        search_windows --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    fail "the box \"$1\" stayed open"
}

# Closes the box of this caption with its default button (Return).
confirm_box() {
    focus_box "$1"
    xdotool key Return
    box_closed "$1"
}

# Answers the file box of this caption with the path, typed into its name field.
answer_file_box() {
    focus_box "$2"
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 20 "$1"
    sleep 0.3
    xdotool key Return
    box_closed "$2"
}

# Waits for a file to be written, as the program does right after its file box closes.
wait_for_file() {
    local n
    for n in $(seq 50); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "nothing was written to $1"
}

# kazuro-engine replays the match file to its end without refusing a line of it.
expect_engine_takes() {
    local answers status
    answers=$("$ENGINE" <"$1")
    status=$?
    [ "$status" -eq 0 ] || fail "kazuro-engine ended with status $status on $1"
    if grep -q '^?' <<<"$answers"; then
        fail "the engine refused a line of $1: $(grep '^?' <<<"$answers")"
    fi
}

# The engine's "show" of a match file replayed by kazuro-engine.
engine_show() {
    { cat "$1"; echo show; } | "$ENGINE" | sed -n '/^= round/,/^state/p'
}
