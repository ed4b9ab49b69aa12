#!/bin/bash
# The install registers the match files' type: the MIME database built from what it installs
# knows the extension and the format line, and the desktop entry offers the game for the type.
build=$1
set -u
scratch=$(mktemp -d /tmp/kazuro-mime.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    fail "the install failed: $(cat "$scratch/install.log")"
share="$scratch/root/usr/share"
[ -f "$share/mime/packages/kazuro.xml" ] || fail "no MIME package file is installed"
xmllint --noout "$share/mime/packages/kazuro.xml" || fail "the MIME package file is not XML"
[ ! -e "$share/mime/mime.cache" ] || fail "an install into DESTDIR built the database itself"
update-mime-database "$share/mime" || fail "the MIME database refuses the package file"
grep -qx '50:application/x-kazuro-match:\*\.kazuro' "$share/mime/globs2" ||
    fail "the database does not map *.kazuro: $(cat "$share/mime/globs2")"
grep -qF '# kazuro match ' "$share/mime/magic" || fail "the database lacks the format line"
grep -qx 'MimeType=application/x-kazuro-match;' "$share/applications/kazuro.desktop" ||
    fail "the desktop entry does not list the type"

# Installed straight into a prefix, the database there is brought up to date at once.
cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 ||
    fail "the install into a prefix failed: $(cat "$scratch/install.log")"
grep -qx '50:application/x-kazuro-match:\*\.kazuro' "$scratch/prefix/share/mime/globs2" ||
    fail "the install did not update the MIME database of its prefix"
echo "PASS"
