#!/bin/bash
# A manual page renders without a single warning and without a request of its source showing as
# text (".PP" run onto the end of a line), and whatis can read its NAME section.
set -euo pipefail
page=$1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "FAIL: $page renders with warnings:" >&2
    echo "$warnings" >&2
    exit 1
fi
shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null |
    grep -nE '(^|[^[:alnum:]])\.(PP|LP|P|TP|IP|SH|SS|TH|B|I|BR|BI|IB|RB|RI|IR|br|sp|nf|fi)\b' || true)
if [ -n "$shown" ]; then
    echo "FAIL: $page shows requests of its source as text:" >&2
    echo "$shown" >&2
    exit 1
fi
lexgrog "$page" || { echo "FAIL: whatis cannot read the NAME section of $page" >&2; exit 1; }
echo "PASS"
