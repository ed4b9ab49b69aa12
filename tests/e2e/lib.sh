# Shared steps of the end-to-end scripts: a private X server and sound server, the program
# started in a scratch folder, the menu driven from the keyboard, and cleaning up afterwards.
# With KAZURO_E2E_DESKTOP=openbox the X server has a real window manager; with
# KAZURO_E2E_DESKTOP=sway the scripts that go through start_desktop and the person's hand below
# run on a headless Wayland compositor instead (wayland_lib.sh).

set -u
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_DESKTOP=${KAZURO_E2E_DESKTOP:-xvfb}
# sway refuses to run as root: the whole script then runs again as nobody.
if [ "$E2E_DESKTOP" = sway ] && [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups bash "$0" "$@"
fi
PIDS=()
SCRATCH=$(mktemp -d /tmp/kazuro-e2e.XXXXXX)

cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    if [ -n "${PULSE_SERVER:-}" ]; then
        pactl exit >/dev/null 2>&1
    fi
    rm -rf "$SCRATCH"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$SCRATCH/program.log" ]; then
        echo "--- what the program printed:" >&2
        cat "$SCRATCH/program.log" >&2
    fi
    exit 1
}

# An X server on a display number that the server itself finds free, so that scripts running
# side by side never share one; its screen is 800x600 unless a size is given. An X server
# resets itself when its last client leaves, and drops whoever connects meanwhile (the program
# started after the one that ended, the window manager after the first look at the screen):
# this one never resets.
start_xvfb() {
    local numberfile="$SCRATCH/display"
    rm -f "$numberfile"
    Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset 3>"$numberfile" \
        >"$SCRATCH/xvfb.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 100); do
        if [ -s "$numberfile" ]; then
            export DISPLAY=":$(head -1 "$numberfile")"
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    fail "Xvfb did not start"
}

# The desktop the script runs on, its screen $1 (800x600 unless given): a bare X server, one
# with openbox, or sway.
start_desktop() {
    start_xvfb "$@"
    [ "$E2E_DESKTOP" = openbox ] || return 0
    openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
    PIDS+=($!)
    local n
    for n in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# The person's hand and eyes on an X server; wayland_lib.sh gives the same on Wayland.
pointer_to() {
    xdotool mousemove --sync "$1" "$2"
}
pointer_down() {
    xdotool mousedown 1
}
pointer_up() {
    xdotool mouseup 1
}
pointer_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}
press_keys() {
    xdotool key "$@"
}
screen_shot() {
    import -window root "$1"
}
clipboard_text() {
    xclip -o -selection clipboard 2>/dev/null
}
# Presses at screen point ($1, $2), moves there to ($3, $4) in $5 steps (6 unless given) as a
# hand might, and releases.
pointer_drag() {
    local steps=${5:-6} step
    pointer_to "$1" "$2"
    pointer_down
    for step in $(seq "$steps"); do
        pointer_to $(($1 + ($3 - $1) * step / steps)) $(($2 + ($4 - $2) * step / steps))
        sleep 0.02
    done
    pointer_up
}

# The windows that `xdotool search` finds for the arguments, one id a line; fails when it finds
# none. xdotool walks the whole window tree and dies of an X error when a window in it is
# destroyed meanwhile (a frame the window manager drops after a program has ended, a window Qt
# makes and drops while a program starts): such a walk is made again, twenty times at most.
search_windows() {
    local found _
    for _ in $(seq 20); do
        found=$(xdotool search "$@" 2>"$SCRATCH/search-errors") && break
        grep -q '^X Error' "$SCRATCH/search-errors" || break
    done
    [ -n "$found" ] && echo "$found"
}

# Sets X, Y, WIDTH and HEIGHT to the client area of window $1 on the screen. xwininfo tells the
# place a window manager's frame moved it to, where xdotool counts the frame twice.
client_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WIDTH=$(awk '/Width:/ { print $NF }' <<<"$info")
    HEIGHT=$(awk '/Height:/ { print $NF }' <<<"$info")
}

# Sets X, Y, WIDTH and HEIGHT to the main window's client area on the screen.
main_window_geometry() {
    client_geometry "$WID"
}
# Waits for a window of the program besides its main window, a box it opened, and prints its
# id; prints nothing when none comes within ten seconds.
other_window() {
    local window
    for _ in $(seq 100); do
        window=$(search_windows --onlyvisible --pid "$APP" | grep -vx "$WID" | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}
# Waits for a window of the program other than the main window and sets BOX_X and BOX_Y to its
# client area's corner.
other_window_corner() {
    local box
    box=$(other_window)
    [ -n "$box" ] || return 1
    local X Y WIDTH HEIGHT
    client_geometry "$box"
    BOX_X=$X BOX_Y=$Y
}

# Waits up to $1 seconds for a window that search_windows finds for the other arguments, and
# prints the first.
wait_window() {
    local deadline=$((SECONDS + $1)) window
    shift
    while [ "$SECONDS" -le "$deadline" ]; do
        window=$(search_windows "$@" | head -1)
        [ -n "$window" ] && echo "$window" && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the program's main window, captioned "Kazuro", and sets WID.
find_main_window() {
    WID=$(wait_window 20 --onlyvisible --name '^Kazuro$')
}

# A sound server of our own with one null sink, reached through a socket in the scratch folder.
start_pulse() {
    export XDG_RUNTIME_DIR="$SCRATCH/run" HOME="$SCRATCH/home"
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    local socket="$SCRATCH/pulse.socket"
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --disallow-exit=no \
        --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
        --load="module-null-sink sink_name=e2e_sink rate=44100 channels=1" \
        >"$SCRATCH/pulse.log" 2>&1 &
    PIDS+=($!)
    export PULSE_SERVER="unix:$socket"
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || fail "PulseAudio did not start"
    pactl set-default-sink e2e_sink
    # A silent stream keeps the sink running at low latency, so short sounds reach the monitor.
    pacat --playback -d e2e_sink --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        /dev/zero &
    PIDS+=($!)
}

# Records what reaches the sink from now on, until heard_seconds.
start_recording() {
    parec -d e2e_sink.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        >"$SCRATCH/record.raw" &
    RECORDER=$!
    PIDS+=($RECORDER)
}

# Ends the recording; prints how long it heard sound, first sound to last, in seconds.
heard_seconds() {
    sleep 0.5
    kill "$RECORDER"
    wait "$RECORDER" 2>/dev/null
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$SCRATCH/record.raw" "$SCRATCH/record.wav"
    sox "$SCRATCH/record.wav" "$SCRATCH/heard.wav" silence 1 0.005 2% reverse silence 1 0.005 2% \
        reverse
    soxi -D "$SCRATCH/heard.wav"
}

# The opening cue was heard whole, for $1 seconds. The jingle fades out, and its quiet tail
# falls under the trimming threshold; on a loaded machine the recording also loses a little,
# so the bounds are generous around 3.34 s.
check_opening_cue() {
    awk -v s="$1" 'BEGIN { exit !(s > 2.6 && s < 3.9) }' ||
        fail "the opening cue was heard for $1 s, not about 3.34 s"
}

# No sound server at all: the program must stay quiet and never wait for one.
no_pulse() {
    export PULSE_SERVER="unix:$SCRATCH/no-such-socket"
}

# Starts the program in folder $1, with the arguments after it, and waits for its main window;
# sets APP and WID.
start_program() {
    local folder=$1
    shift
    (cd "$folder" && exec "$PROGRAM" "$@") >"$SCRATCH/program.log" 2>&1 &
    APP=$!
    PIDS+=($APP)
    find_main_window || fail "the main window did not appear"
}

# Gives the main window the keyboard, which a bare X server does not do by itself.
focus_main_window() {
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
}

# Presses the menu keys on the main window: menu_keys alt+g x
menu_keys() {
    focus_main_window
    local key
    for key in "$@"; do
        press_keys "$key"
        sleep 0.3
    done
}

# A launcher of our own, first on the path, records what the program asks to open.
record_launcher() {
    mkdir -p "$SCRATCH/bin"
    cat >"$SCRATCH/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >> "$SCRATCH/opened"
SCRIPT
    chmod +x "$SCRATCH/bin/xdg-open"
    export PATH="$SCRATCH/bin:$PATH"
}

# Help > Introduction, confirmed, opens the introduction page at path $1 in the launcher.
check_introduction_opens() {
    menu_keys alt+h i Return
    sleep 0.5
    [ -f "$SCRATCH/opened" ] || fail "the introduction opened nothing"
    grep -qx "file://$1" "$SCRATCH/opened" || fail "the introduction opened $(cat "$SCRATCH/opened")"
}

# The main window has its width, and the scene's pictures, not the black of an undrawn window,
# show below the menu and the toolbar. Leaves the screen's picture in $SCRATCH/window.png.
check_scene_drawn() {
    import -window root "$SCRATCH/window.png"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "$WIDTH" -eq 328 ] || fail "the window is $WIDTH pixels wide, not 328"
    local colours
    colours=$(convert "$SCRATCH/window.png" -crop "328x300+$X+$((Y + 50))" +repage -format %k info:)
    [ "$colours" -gt 50 ] || fail "the scene shows only $colours colours"
}

# Waits up to $2 tenths of a second for process $1 to end; fails when it has not ended.
process_ended() {
    local n
    for n in $(seq "$2"); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null
}

# Waits for the program to end and checks that it ended well; a sanitizer build on a loaded
# machine can take many seconds to write its settings and tear down.
wait_program_end() {
    process_ended "$APP" 300 || fail "the program did not end"
    wait "$APP"
    local status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

[ "$E2E_DESKTOP" = sway ] && . "$E2E_DIR/wayland_lib.sh"
