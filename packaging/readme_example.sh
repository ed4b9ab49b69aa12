#!/bin/bash
# The README's session with kazuro-engine, typed into the engine given as the remaining
# arguments, answers exactly as the README shows, byte for byte.
set -euo pipefail
readme=$1
shift
work=$(mktemp -d /tmp/kazuro-readme.XXXXXX)
trap 'rm -rf "$work"' EXIT

# In the session the first line and every line after an empty one is typed; the rest is the
# engine's. The last answer's empty line falls on the code fence, so it is added back.
awk -v commands="$work/commands" -v expected="$work/expected" '
    /^\$ build\/engine\/kazuro-engine$/ { on = 1; typed = 1; next }
    on && /^```/ { print "" > expected; exit }
    on && typed { print > commands; typed = 0; next }
    on { print > expected; if ($0 == "") typed = 1 }
' "$readme"
[ -s "$work/commands" ] || { echo "FAIL: no engine session found in $readme" >&2; exit 1; }

"$@" <"$work/commands" >"$work/actual"
if ! cmp -s "$work/expected" "$work/actual"; then
    echo "FAIL: the engine answers differently from the README:" >&2
    diff "$work/expected" "$work/actual" >&2 || true
    exit 1
fi
echo "PASS: $(wc -l <"$work/commands") commands answered as the README shows"
