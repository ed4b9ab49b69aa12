#!/bin/bash
# The introduction page in res/ is exactly what its generator makes of the template, so that
# neither is changed without the other.
set -euo pipefail
maker=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$maker" "$source/tools/help/help.html.in" "$source/res" "$scratch/help.html" >/dev/null
cmp -s "$scratch/help.html" "$source/res/help.html" || {
    echo "FAIL: res/help.html is not what kazuro_make_help makes of tools/help/help.html.in:" >&2
    diff "$source/res/help.html" "$scratch/help.html" | cut -c1-200 | head -20 >&2
    exit 1
}
echo "PASS"
