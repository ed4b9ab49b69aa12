#!/usr/bin/env bash
# Builds Kazuro and runs every test: once in a normal build, then its Debian package installed
# and started on a fresh Debian root, and once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; and fuzzes the readers of outside input for a minute each.
# The sanitizer build compiles beside the normal build's tests, the package's test and the
# fuzzing, at a lower priority, so that it takes only the processor they leave idle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/check-format.sh
jobs=$(nproc)

build_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
}

test_suite() {
    ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

# Runs a command (or a function of this script) at a lower priority.
lower_priority() {
    renice -n 10 -p $BASHPID >/dev/null
    "$@"
}

with_sanitizers() {
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
        UBSAN_OPTIONS=print_stacktrace=1 "$@"
}

# Steps that run in the background, each printing into build/<name>.log until it is collected.
side_steps=()
start_side_step() {
    local name=$1; shift
    "$@" >"build/$name.log" 2>&1 &
    side_steps+=("$name:$!")
}

# Waits for the background steps and shows what each printed; fails when one failed.
collect_side_steps() {
    local step name failed=0
    for step in "${side_steps[@]}"; do
        name=${step%%:*}
        wait "${step#*:}" || failed=1
        echo "== $name"
        cat "build/$name.log"
    done
    side_steps=()
    return $failed
}
# A failed step leaves none of them running.
trap collect_side_steps EXIT

build_suite build
start_side_step sanitizer-build lower_priority with_sanitizers build_suite build-sanitize \
    -DKAZURO_SANITIZE=ON
test_suite build
scripts/package.sh
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -v  # asks for the password here rather than in the background
    as_root=(sudo -n)
fi
start_side_step package-test "${as_root[@]}" packaging/package_test.sh build/package/kazuro_*.deb \
    build/package-test
start_side_step fuzz lower_priority scripts/fuzz.sh
collect_side_steps
with_sanitizers test_suite build-sanitize
