#!/bin/bash
# The program's command line as a shell sees it: help and version without any display, Qt's
# own options taken out before the program reads the rest, mistakes refused with code 2, and
# help or the version that cannot be written ending with code 4.
PROGRAM=$1
VERSION=$2
. "$(dirname "$0")/lib.sh"

# Runs the program with the given arguments; checks its exit code ($1) and that the first line
# it printed on standard output ($2) or on standard error ($3) is as expected.
expect() {
    local code=$1 out=$2 err=$3 status
    shift 3
    "$PROGRAM" "$@" >"$SCRATCH/out" 2>"$SCRATCH/err"
    status=$?
    [ "$status" -eq "$code" ] || fail "kazuro $* ended with $status, not $code"
    [ "$(head -1 "$SCRATCH/out")" = "$out" ] || fail "kazuro $* printed: $(cat "$SCRATCH/out")"
    [ -z "$err" ] || grep -qxF "$err" "$SCRATCH/err" ||
        fail "kazuro $* said: $(cat "$SCRATCH/err")"
}

# Help and the version asked for alone need no display, nor a window system at all.
(
    unset DISPLAY
    export QT_QPA_PLATFORM=xcb
    expect 0 "Usage: kazuro [OPTION]... [FILE]" "" --help
    expect 0 "Usage: kazuro [OPTION]... [FILE]" "" -h
    expect 0 "kazuro $VERSION" "" --version
) || exit 1
[ -s "$SCRATCH/err" ] && fail "kazuro --version said: $(cat "$SCRATCH/err")"

start_xvfb
export QT_QPA_PLATFORM=xcb
# -display is taken by Qt's X11 platform and -platform by Qt itself, so --version is the only
# argument the program reads.
expect 0 "kazuro $VERSION" "" -display "$DISPLAY" --version
expect 0 "kazuro $VERSION" "" -platform offscreen --version
expect 0 "Usage: kazuro [OPTION]... [FILE]" "" --help -display "$DISPLAY"
expect 0 "Usage: kazuro [OPTION]... [FILE]" "" -display "$DISPLAY" -h
expect 2 "" "kazuro: unknown option '--bogus'" -platform offscreen --bogus
expect 2 "" "kazuro: unknown option '-x'" -x
expect 2 "" "kazuro: unexpected argument 'two.kazuro': one match at a time" one.kazuro two.kazuro
expect 2 "" "kazuro: option '--seed' needs a number" --seed
expect 2 "" "kazuro: option '--seed' takes a whole number from 0 to 4294967295, not '4294967296'" \
    --seed 4294967296
grep -qxF "Try 'kazuro --help' for more information." "$SCRATCH/err" ||
    fail "a refusal does not point to --help: $(cat "$SCRATCH/err")"

# Help or the version that cannot be written is an error with code 4 and the reason: into a
# FIFO whose reader has gone, and into a file on a full disk of the test's own where the
# system lends one.
mkfifo "$SCRATCH/fifo"
exec 3<>"$SCRATCH/fifo" 4>"$SCRATCH/fifo" 3<&-
for option in --help --version; do
    "$PROGRAM" "$option" >&4 2>"$SCRATCH/err"
    status=$?
    [ "$status" -eq 4 ] || fail "kazuro $option into a pipe without reader ended with $status"
    grep -qxF "kazuro: cannot write standard output: Broken pipe" "$SCRATCH/err" ||
        fail "kazuro $option into a pipe without reader said: $(cat "$SCRATCH/err")"
done
exec 4>&-
mkdir "$SCRATCH/full"
unshare --user --map-root-user --mount bash -c '
    mount -t tmpfs -o size=4k none "$1" 2>/dev/null || exit 99
    yes >"$1/filler" 2>/dev/null
    exec "$2" --version >"$1/out"' - "$SCRATCH/full" "$PROGRAM" 2>"$SCRATCH/err"
status=$?
if [ "$status" -eq 99 ] || grep -q '^unshare:' "$SCRATCH/err"; then
    echo "this system lends no private file system: the full disk is not tried"
else
    [ "$status" -eq 4 ] || fail "kazuro --version onto a full disk ended with $status"
    grep -qxF "kazuro: cannot write standard output: No space left on device" "$SCRATCH/err" ||
        fail "kazuro --version onto a full disk said: $(cat "$SCRATCH/err")"
fi
echo "PASS"
