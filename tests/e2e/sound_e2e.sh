#!/bin/bash
# Sound really plays: under a private sound server the opening cue reaches the sink with about
# its length, and with "sound=0" in the settings file nothing does.
PROGRAM=$1
. "$(dirname "$0")/lib.sh"

start_xvfb
start_pulse

# Records the sink while the program starts, shows its window and quits; prints the length of
# what was heard, in seconds.
heard_seconds() {
    local folder=$1 record="$SCRATCH/record.raw"
    parec -d e2e_sink.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        >"$record" &
    local recorder=$!
    PIDS+=($recorder)
    start_program "$folder"
    sleep 2.5
    menu_keys alt+g x
    wait_program_end
    sleep 0.5
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$record" "$SCRATCH/record.wav"
    sox "$SCRATCH/record.wav" "$SCRATCH/heard.wav" silence 1 0.005 2% reverse silence 1 0.005 2% \
        reverse
    soxi -D "$SCRATCH/heard.wav"
}

on="$SCRATCH/on"
off="$SCRATCH/off"
mkdir -p "$on" "$off"
printf 'sound=1\n' >"$on/kazuro.ini"
printf 'sound=0\n' >"$off/kazuro.ini"

length=$(heard_seconds "$on")
echo "opening cue heard for $length s"
# The jingle fades out, and its quiet tail falls under the trimming threshold; on a loaded
# machine the recording also loses a little, so the bounds are generous around 3.34 s.
awk -v s="$length" 'BEGIN { exit !(s > 2.6 && s < 3.9) }' ||
    fail "the opening cue was heard for $length s, not about 3.34 s"

length=$(heard_seconds "$off")
echo "with sound off heard $length s"
awk -v s="$length" 'BEGIN { exit !(s < 0.05) }' || fail "with sound off $length s were heard"
echo "PASS"
