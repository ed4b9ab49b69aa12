#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang in build-fuzz and runs them side by side,
# each for a bounded time. An input that crashes a target, leaks, or runs too long is kept in
# the target's corpus in tests/fuzz/corpus/ as a regression case, and the script fails.
#
#   scripts/fuzz.sh [SECONDS]     seconds per target, 60 by default
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >/dev/null
cmake --build "$build" -j"$(nproc)"

pids=()
names=()
for program in "$build"/*_fuzz; do
    name=$(basename "$program" _fuzz)
    work="$build/runs/$name"
    rm -rf "$work"
    mkdir -p "$work/found"
    # New inputs go into the first folder, which is the build's; the repository's corpus is
    # only read.
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/found" "tests/fuzz/corpus/$name" >"$work/log" 2>&1 &
    pids+=($!)
    names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    work="$build/runs/$name"
    if wait "${pids[$i]}"; then
        echo "fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" |
            grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
        continue
    fi
    failed=1
    echo "fuzz $name FAILED:" >&2
    tail -n 40 "$work/log" >&2
    for artifact in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
        [ -e "$artifact" ] || continue
        cp "$artifact" "tests/fuzz/corpus/$name/"
        echo "kept as a regression case: tests/fuzz/corpus/$name/$(basename "$artifact")" >&2
    done
done
exit $failed
