#!/usr/bin/env bash
# Builds Kazuro and makes its Debian package, build/package/kazuro_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
rm -f build/package/kazuro_*.deb
cpack --config build/CPackConfig.cmake
