#!/bin/bash
# The software-centre entry is valid AppStream, checked without the network, and every
# screenshot it names is one of ours, published from the screenshot folder.
set -euo pipefail
metainfo=$1 homepage=$2 screenshots=$3

appstreamcli validate --no-net "$metainfo"
urls=$(sed -nE 's|.*<image[^>]*>([^<]*)</image>.*|\1|p' "$metainfo")
[ -n "$urls" ] || { echo "FAIL: the entry shows no screenshot" >&2; exit 1; }
for url in $urls; do
    name=${url#"$homepage/screenshots/"}
    if [ "$name" = "$url" ] || [ ! -f "$screenshots/$name" ]; then
        echo "FAIL: the screenshot $url is not in $screenshots" >&2
        exit 1
    fi
done
echo "PASS"
