#!/bin/bash
# Sound really plays: under a private sound server the opening cue reaches the sink with about
# its length, and with "sound=0" in the settings file nothing does. Once the cue has played the
# program sleeps; and the sound player's own tests, which need a server, run here.
PROGRAM=$1
PLATFORM_TEST=$2
. "$(dirname "$0")/lib.sh"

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

QT_QPA_PLATFORM=offscreen "$PLATFORM_TEST" --gtest_filter='SoundPlayerWithServer.*' >"$SCRATCH/player.log" 2>&1 ||
    fail "the sound player's tests failed: $(cat "$SCRATCH/player.log")"
grep -q SKIPPED "$SCRATCH/player.log" && fail "the sound player's tests found no sound server"
echo "PASS"
