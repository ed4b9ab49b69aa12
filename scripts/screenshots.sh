#!/usr/bin/env bash
# Takes the software centre's screenshot of a match under way, from the real program under a
# private X server, into packaging/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kazuro -j"$(nproc)"
bash tests/e2e/screenshot_e2e.sh "$PWD/build/shell/kazuro" "$PWD/packaging/screenshots"
