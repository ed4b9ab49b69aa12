# The desktop of the end-to-end scripts on Wayland (sourced by lib.sh when
# KAZURO_E2E_DESKTOP=sway): a headless sway of the test's own, the program on Qt's Wayland
# platform, the input client kazuro_wayland_input (KAZURO_WAYLAND_INPUT) as the person's hand for
# the whole session, grim for the screen's picture and sway's tree for the windows' places.

for tool in sway swaymsg grim jq; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh test installs it)"
done
[ -x "${KAZURO_WAYLAND_INPUT:-}" ] ||
    fail "the Wayland input client was not built: the Wayland and xkbcommon development files are missing (scripts/deps.sh test installs them)"
[ -x "$PROGRAM" ] && [ -r "$PROGRAM" ] || fail "$(id -un) cannot run $PROGRAM"
# Qt's Wayland platform leaves its protocol objects, the clipboard's data among them, to the end
# of the process, where the sanitizer build would take them for the program's leaks; the runs on
# X11 look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# As on a Wayland desktop: Qt finds its Wayland platform by itself, and there is no X server.
unset QT_QPA_PLATFORM DISPLAY
export XDG_SESSION_TYPE=wayland

# sway on an output of $1 pixels (1280x720 unless given), and the hand on it.
start_desktop() {
    OUTPUT_SIZE=${1:-1280x720}
    # Each compositor has a runtime folder of its own, so a second one never meets the first.
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d "$SCRATCH/run.XXXXXX")
    chmod 700 "$XDG_RUNTIME_DIR"
    # The pointer's picture is drawn into the output, so it hides once the hand rests.
    cat >"$SCRATCH/sway.conf" <<CONFIG
output HEADLESS-1 resolution $OUTPUT_SIZE position 0 0
xwayland disable
seat * hide_cursor 100
CONFIG
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
        sway -c "$SCRATCH/sway.conf" >"$SCRATCH/sway.log" 2>&1 &
    PIDS+=($!)
    local n socket
    for n in $(seq 100); do
        socket=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -1)
        if [ -n "$socket" ] && SWAYSOCK=$socket swaymsg -t get_outputs >/dev/null 2>&1; then
            export SWAYSOCK=$socket
            export WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -1)
            start_hand
            return 0
        fi
        sleep 0.1
    done
    fail "sway did not start: $(cat "$SCRATCH/sway.log")"
}

# Gives the output another size; the program sees its screen change. The hand's pointer moves
# in the output's pixels, so a new size wants a new hand.
resize_output() {
    OUTPUT_SIZE=$1
    swaymsg output HEADLESS-1 resolution "$1" >/dev/null || fail "the output cannot take $1"
    start_hand
}

# The hand on the compositor started last; one hand at a time.
start_hand() {
    stop_hand
    coproc HAND { "$KAZURO_WAYLAND_INPUT" "${OUTPUT_SIZE%x*}" "${OUTPUT_SIZE#*x}" 2>"$SCRATCH/hand.log"; }
    HAND_RUNNING=$HAND_PID
    PIDS+=($HAND_PID)
}

stop_hand() {
    [ -n "${HAND_RUNNING:-}" ] || return 0
    exec {HAND[1]}>&-
    wait "$HAND_RUNNING" 2>/dev/null
    HAND_RUNNING=
}

# One command to the hand, answered once the compositor has taken it.
hand() {
    local reply
    echo "$*" >&"${HAND[1]}"
    read -r reply <&"${HAND[0]}" || fail "the input client ended: $(cat "$SCRATCH/hand.log")"
    [ "$reply" = done ] || fail "the input client answered \"$reply\" to \"$*\""
}

pointer_to() {
    hand move "$1" "$2"
}
pointer_down() {
    hand down
}
pointer_up() {
    hand up
}
pointer_click() {
    hand move "$1" "$2"
    hand down
    sleep 0.05
    hand up
}
press_keys() {
    local key
    for key in "$@"; do
        hand key "$key"
        sleep 0.04
    done
}
screen_shot() {
    grim "$1"
}
# The compositor gives the keyboard to the window it maps last, as a person expects.
focus_main_window() {
    :
}

# The program's windows as sway lays them out, one a line: "NAME|X Y WIDTH HEIGHT" of each
# window's client area on the output. Windows that draw no frame of their own (the splash, or a
# toolbar torn off into a window) are left out unless $1 is "all".
program_windows() {
    swaymsg -t get_tree | jq -r --arg all "${1:-}" '.. | objects |
        select(.app_id? == "kazuro" and ($all == "all" or .border != "csd")) |
        "\(.name)|\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"'
}

# The main window's place: the window captioned Kazuro that holds at least the scene, in the
# shape of the board beside the tray (the splash, also captioned Kazuro, is twice as high as
# wide, and a message box is smaller than the scene).
main_window_line() {
    program_windows all | awk -F'[| ]' '$1 == "Kazuro" && $4 >= 328 && $5 >= 346 && $5 < 2 * $4' |
        head -1
}

main_window_geometry() {
    local line
    line=$(main_window_line)
    [ -n "$line" ] || fail "the main window is gone"
    read -r X Y WIDTH HEIGHT <<<"${line#*|}"
}

other_window_corner() {
    local n line
    for n in $(seq 100); do
        line=$(program_windows all | grep -vxF "$(main_window_line)" | head -1)
        [ -n "$line" ] && break
        sleep 0.1
    done
    [ -n "$line" ] || return 1
    read -r BOX_X BOX_Y _ _ <<<"${line#*|}"
}

find_main_window() {
    local n
    for n in $(seq 200); do
        [ -n "$(main_window_line)" ] && WID=wayland && return 0
        sleep 0.1
    done
    return 1
}

clipboard_text() {
    wl-paste --no-newline 2>/dev/null
}
