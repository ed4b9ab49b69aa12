#!/bin/bash
# Random input on the real program under a private X server: seeded clicks, drags on the tray
# and the board, keys and menu use for a given time. Fails on a crash, a sanitizer report, a
# window that stops answering, or memory that keeps growing.
#
#   monkey.sh PROGRAM [SECONDS]
#   KAZURO_MONKEY_SEED=N     replays the run of that seed (the same input in the same order)
#   KAZURO_MONKEY_SOUND=1    sound on, played into a null sink of a private sound server
#   KAZURO_MONKEY_GROWTH_MB  the growth allowed between the run's second and last quarter (16)
#   KAZURO_MONKEY_LOG=DIR    keeps the input log and the memory samples (seconds, RSS in KiB)
PROGRAM=$(realpath "$1")
SECONDS_TO_RUN=${2:-60}
. "$(dirname "$0")/lib.sh"

seed=${KAZURO_MONKEY_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
sound=${KAZURO_MONKEY_SOUND:-0}
growth_limit_kb=$((${KAZURO_MONKEY_GROWTH_MB:-16} * 1024))
echo "monkey seed $seed (replay with KAZURO_MONKEY_SEED=$seed), $SECONDS_TO_RUN s, sound $sound"
RANDOM=$seed
log_dir=${KAZURO_MONKEY_LOG:-$SCRATCH}
mkdir -p "$log_dir"
ACTIONS="$log_dir/actions.log"
SAMPLES="$log_dir/rss.log"
: >"$ACTIONS"
: >"$SAMPLES"

# A freed block stays in the sanitizer's quarantine until 256 MB have piled up; a small
# quarantine lets a sanitizer build's memory level off within a short run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"

start_xvfb
if [ "$sound" = 1 ]; then start_pulse; else no_pulse; fi
mkdir -p "$SCRATCH/home" "$SCRATCH/bin" "$SCRATCH/game"
export HOME="$SCRATCH/home"
# The introduction opens through a launcher of our own that only records the request.
printf '#!/bin/sh\necho "$1" >> "%s/opened"\n' "$SCRATCH" >"$SCRATCH/bin/xdg-open"
chmod +x "$SCRATCH/bin/xdg-open"
export PATH="$SCRATCH/bin:$PATH"
printf 'sound=%s\n' "$sound" >"$SCRATCH/game/kazuro.ini"

start_program "$SCRATCH/game"
# The program's own process, also when PROGRAM is a wrapper that starts it (a profiler).
PID=$(xdotool getwindowpid "$WID")

# Kept on failure, to see what led there.
monkey_fail() {
    cp "$ACTIONS" "$SCRATCH/actions.kept" 2>/dev/null
    echo "--- the last input (seed $seed):" >&2
    tail -n 15 "$ACTIONS" >&2
    fail "$@"
}

# Random numbers are drawn in this shell, never in a subshell, so a seed gives one sequence.
pick() { P=$((RANDOM % $1)); }

check_alive() {
    kill -0 "$APP" 2>/dev/null && return 0
    wait "$APP"
    monkey_fail "the program ended during the run with status $?"
}

check_reports() {
    if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' \
        "$SCRATCH/program.log"; then
        monkey_fail "a sanitizer report"
    fi
}

# Screen position of the scene's top-left pixel: the scene fills the bottom of the window.
scene_origin() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    SX=$X
    SY=$((Y + HEIGHT - 346))
}

# Each sets the point (PX, PY): the middle of a tray slot, of a square, or any scene pixel.
tray_point() {
    pick 16
    PX=$((SX + 30 + 35 * (P % 2)))
    PY=$((SY + 38 + 35 * (P / 2)))
}
board_point() {
    pick 25
    PX=$((SX + 133 + 35 * (P % 5)))
    PY=$((SY + 92 + 35 * (P / 5)))
}
scene_point() {
    pick 328
    PX=$((SX + P))
    pick 346
    PY=$((SY + P))
}

# Presses at the point $1 $2, moves to the point $3 $4 in a few steps and releases there.
drag() {
    local steps i
    pick 4
    steps=$((1 + P))
    echo "drag $1 $2 -> $3 $4" >>"$ACTIONS"
    xdotool mousemove "$1" "$2" mousedown 1
    for i in $(seq "$steps"); do
        xdotool mousemove $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
    done
    xdotool mouseup 1
}

KEYS=(Escape Return Return space Tab ctrl+n ctrl+z alt+BackSpace ctrl+x ctrl+c ctrl+v
      shift+Insert shift+Delete F6 shift+F6 ctrl+s ctrl+o Up Down Left Right)
MENUS=("alt+g n" "alt+g n Return" "alt+g n Escape" "alt+g r" "alt+g u" "alt+s a d"
       "alt+s a n" "alt+s a p" "alt+v t" "alt+h a" "alt+h i Return" "alt+h i Escape" "alt+s")
[ "$sound" = 1 ] && MENUS+=("alt+s s 1" "alt+s s 0")

one_action() {
    local x y key
    pick 100
    if [ "$P" -lt 45 ]; then
        tray_point
        x=$PX y=$PY
        board_point
        drag "$x" "$y" "$PX" "$PY"
    elif [ "$P" -lt 55 ]; then
        scene_point
        x=$PX y=$PY
        scene_point
        drag "$x" "$y" "$PX" "$PY"
    elif [ "$P" -lt 70 ]; then
        scene_point
        echo "click $PX $PY" >>"$ACTIONS"
        xdotool mousemove "$PX" "$PY" click 1
    elif [ "$P" -lt 83 ]; then
        pick ${#KEYS[@]}
        echo "key ${KEYS[$P]}" >>"$ACTIONS"
        xdotool key "${KEYS[$P]}"
    else
        pick ${#MENUS[@]}
        echo "menu ${MENUS[$P]}" >>"$ACTIONS"
        for key in ${MENUS[$P]}; do
            xdotool key "$key"
            sleep 0.15
        done
    fi
}

# The window answers: with every box and menu closed, the About box opens within the time
# even the longest animation leaves, and a click closes it. A box the last action opened can
# show only after the Escapes meant for it on a loaded machine, and the Help menu can open
# after its key: the About box is asked for again then, but a window that never answers fails.
check_answers() {
    local attempt
    for attempt in 1 2 3; do
        about_box_opens && return 0
    done
    monkey_fail "the window stopped answering (no About box)"
}

# Closes what is open and asks for the About box; true once it shows, and then closed again.
about_box_opens() {
    local before after n
    xdotool key Escape Escape Escape
    sleep 0.5
    before=$(search_windows --onlyvisible --pid "$PID" | wc -l)
    xdotool windowfocus "$WID" 2>/dev/null
    xdotool key alt+h
    sleep 0.5
    xdotool key a
    for n in $(seq 100); do
        after=$(search_windows --onlyvisible --pid "$PID" | wc -l)
        [ "$after" -gt "$before" ] && break
        check_alive
        sleep 0.1
    done
    [ "$after" -gt "$before" ] || return 1
    local box
    box=$(search_windows --onlyvisible --pid "$PID" | grep -vx "$WID" | tail -1)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove $((X + 20)) $((Y + 20)) click 1
    sleep 0.3
    xdotool key Escape
}

sample_memory() {
    local rss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$PID/status" 2>/dev/null)
    [ -n "$rss" ] && echo "$((SECONDS - started)) $rss" >>"$SAMPLES"
}

started=$SECONDS
next_check=0
while [ $((SECONDS - started)) -lt "$SECONDS_TO_RUN" ]; do
    if [ $((SECONDS - started)) -ge "$next_check" ]; then
        check_answers
        sample_memory
        next_check=$((next_check + 10))
        scene_origin
    fi
    one_action
    sleep "0.$((RANDOM % 3))5"
    check_alive
    check_reports
done
check_answers
sample_memory
echo "$(wc -l <"$ACTIONS") actions"

# Memory keeps growing when the last quarter of the run holds more than the second quarter by
# more than the allowance; the first quarter is the program warming up.
growth=$(sort -n "$SAMPLES" | awk -v total="$SECONDS_TO_RUN" '
    $1 >= total / 4 && $1 < total / 2 { if (!early || $2 > early) early = $2 }
    $1 >= total * 3 / 4 { late = late && late < $2 ? late : $2 }
    END { print (early && late) ? late - early : 0 }')
echo "memory: $(head -1 "$SAMPLES" | cut -d' ' -f2) KiB at start, $(tail -1 "$SAMPLES" |
    cut -d' ' -f2) KiB at the end, growth from the second to the last quarter $growth KiB"
[ "$growth" -le "$growth_limit_kb" ] || monkey_fail "memory keeps growing: $growth KiB"

xdotool key Escape Escape Escape
menu_keys alt+g x
# A box the exit brings up (the settings could not be saved) is answered.
sleep 1
xdotool key Return 2>/dev/null
wait_program_end
check_reports
echo "PASS"
