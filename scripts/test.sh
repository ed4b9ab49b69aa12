#!/usr/bin/env bash
# Builds Kazuro and runs every test: once in a normal build, then its Debian package installed
# and started on a fresh Debian root, then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then fuzzes the readers of outside input for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/check-format.sh
jobs=$(nproc)

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

run_suite build
scripts/package.sh
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" packaging/package_test.sh build/package/kazuro_*.deb build/package-test
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1 run_suite build-sanitize -DKAZURO_SANITIZE=ON
scripts/fuzz.sh
