#!/usr/bin/env bash
# Redraws every picture and resynthesises every sound and the introduction page into res/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh art
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target art -j"$(nproc)"
cmake --build build --target contact-sheet -j"$(nproc)"
echo "Review build/tools/contact-sheet.png and build/tools/contact-scenes.png"
