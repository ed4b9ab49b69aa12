#!/bin/bash
# Sound really plays: under a private sound server the opening cue reaches the sink with about
# its length, and with "sound=0" in the settings file nothing does. Once the cue has played the
# program sleeps. In a whole match against the computer every cue's stream lives as long as its
# sound, unless the next cue replaces it by design. The sound player's own tests, which need a
# server, run here too.
PROGRAM=$1
PLATFORM_TEST=$2
PLANNER=$3
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/plan_lib.sh"
E2E_NAME=sound
WAVES="$(dirname "$0")/../../res/wave"

start_xvfb
start_pulse

# Records the sink while the program starts, shows its window and quits; prints the length of
# what was heard, in seconds.
heard_at_start() {
    start_recording
    start_program "$1"
    sleep 2.5
    menu_keys alt+g x
    wait_program_end
    heard_seconds
}

on="$SCRATCH/on"
off="$SCRATCH/off"
mkdir -p "$on" "$off"
printf 'sound=1\n' >"$on/kazuro.ini"
printf 'sound=0\n' >"$off/kazuro.ini"

length=$(heard_at_start "$on")
echo "opening cue heard for $length s"
check_opening_cue "$length"

length=$(heard_at_start "$off")
echo "with sound off heard $length s"
awk -v s="$length" 'BEGIN { exit !(s < 0.05) }' || fail "with sound off $length s were heard"

# The times the program's main thread has been woken.
wake_ups() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$APP/task/$APP/status"
}
start_program "$on"
# The splash closes after 2 s and the opening cue ends after 3.34 s; then nothing happens.
sleep 5
before=$(wake_ups)
sleep 5
woken=$(($(wake_ups) - before))
echo "woken $woken times in 5 s after the opening cue"
# A sound left running wakes the program 50 times a second.
[ "$woken" -le 10 ] || fail "the idle program was woken $woken times in 5 s"
menu_keys alt+g x
wait_program_end

# The sound server's news of the program's streams, each line stamped with the time it came:
# "<seconds> Event 'new' on sink-input #N", and 'remove' when the stream is gone.
watch_streams() {
    stdbuf -oL pactl subscribe |
        perl -MTime::HiRes=time -ne '$| = 1; printf "%.4f %s", time, $_ if /sink-input/' \
            >"$SCRATCH/streams.txt" &
    PIDS+=($!)
    # It listens once the server has two clients of that name: it and the one that asks.
    for _ in $(seq 50); do
        [ "$(pactl list short clients | grep -c pactl)" -ge 2 ] && return 0
        sleep 0.1
    done
    fail "the sound server's news could not be followed"
}

count_streams() {
    grep -c "'$1' on sink-input" "$SCRATCH/streams.txt"
}

# Waits until every stream the program opened is gone: what it played has ended.
wait_for_quiet() {
    local n
    for n in $(seq 100); do
        [ "$(count_streams new)" -gt 0 ] && [ "$(count_streams new)" -eq "$(count_streams remove)" ] &&
            return 0
        sleep 0.1
    done
    fail "the sound went on for 10 s: $(cat "$SCRATCH/streams.txt")"
}

# Plays the planned match: the person drags, the computer answers; before the next round the
# person listens to the finish to its end.
play_heard_match() {
    local verb a b c d
    while read -r verb a b c d; do
        case "$verb" in
            drag) drag "$a" "$b" "$c" "$d" ;;
            click)
                wait_for_quiet
                xdotool mousemove --sync $((scene_x + a)) $((scene_y + b)) click 1
                ;;
            expect) expect_scene "$a" ;;
        esac
    done <"$plan/steps.txt"
}

# Pairs the streams, in the order they began, with the cues of file $1 ("ID whole|cut"): as
# many streams as cues, and each stream of a whole cue lives at least as long as its wave.
check_streams_whole() {
    local id kind
    while read -r id kind; do
        echo "$id $kind $(soxi -D "$WAVES/$id.wav")"
    done <"$1" >"$SCRATCH/cue-lengths.txt"
    awk 'FILENAME == ARGV[1] { id[++cues] = $1; kind[cues] = $2; length_of[cues] = $3; next }
         $3 == "'"'new'"'" { stream[++streams] = $NF; born[$NF] = $1; next }
         $3 == "'"'remove'"'" { gone[$NF] = $1 }
         END {
             if (streams != cues) {
                 printf "%d streams for %d cues\n", streams, cues; exit 1 }
             for (i = 1; i <= cues; ++i) {
                 lived = gone[stream[i]] - born[stream[i]]
                 if (kind[i] == "whole" && lived < length_of[i])
                     short = short sprintf("cue %d of %d (%d): %.3f s of %.3f s; ", i, cues,
                                           id[i], lived, length_of[i])
             }
             if (short) { print short; exit 1 }
             printf "%d cues, each whole or replaced by the next by design\n", cues
         }' "$SCRATCH/cue-lengths.txt" "$SCRATCH/streams.txt"
}

plan="$SCRATCH/plan"
game="$SCRATCH/game"
mkdir -p "$plan" "$game"
"$PLANNER" plan heard "$plan" >/dev/null 2>&1 || fail "the match could not be planned"
seed=$(awk '$1 == "seed" { print $2 }' "$plan/steps.txt")
printf 'anime=5\r\nsound=1\r\nlevel=1\r\nround=2\r\nundo=1\r\nnavi=1\r\n' >"$game/kazuro.ini"
watch_streams
start_program "$game" --seed "$seed"
eval "$(xdotool getwindowgeometry --shell "$WID")"
scene_x=$X
scene_y=$((Y + HEIGHT - 346))
# The opening cue first, heard to its end.
wait_for_quiet
{ echo "140 whole"; cat "$plan/cues.txt"; } >"$SCRATCH/cues.txt"
menu_keys alt+g n
sleep 0.5
xdotool key Return
play_heard_match
wait_for_quiet
menu_keys alt+g x
wait_program_end
verdict=$(check_streams_whole "$SCRATCH/cues.txt") ||
    fail "in the whole match some cues were cut short: $verdict"
echo "heard in the match: $verdict"

QT_QPA_PLATFORM=offscreen "$PLATFORM_TEST" --gtest_filter='SoundPlayerWithServer.*' >"$SCRATCH/player.log" 2>&1 ||
    fail "the sound player's tests failed: $(cat "$SCRATCH/player.log")"
grep -q SKIPPED "$SCRATCH/player.log" && fail "the sound player's tests found no sound server"
echo "PASS"
