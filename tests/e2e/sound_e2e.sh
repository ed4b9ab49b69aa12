#!/bin/bash
# Sound really plays: under a private sound server the opening cue reaches the sink with about
# its length, and with "sound=0" in the settings file nothing does.
PROGRAM=$1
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
echo "PASS"
