#!/bin/bash
# The Debian package on a fresh machine: a minimal Debian 12 root is made in the given work
# folder, the package is installed into it with apt-get, the installed game is started there
# under a private X server and sound server (its window, pictures, introduction and opening
# sound), and the installed engine plays the README's session. Needs root (debootstrap,
# chroot, mounts); all mounts live in a mount namespace of their own, so none outlives the test.
#   package_test.sh DEB WORK_FOLDER
# The root that debootstrap made first is kept in WORK_FOLDER and unpacked afresh by later runs;
# KAZURO_DEBIAN_MIRROR names another Debian mirror to fetch it from, KAZURO_APT_ARCHIVE a
# folder of downloaded packages to share (scripts/fresh-root-lib.sh).
set -u
if [ -z "${KAZURO_PACKAGE_TEST_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "FAIL: the package test needs root" >&2; exit 1; }
    KAZURO_PACKAGE_TEST_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

DEB=$(realpath "$1")
WORK=$(realpath -m "$2")
HERE=$(dirname "$(realpath "$0")")
SOURCE=$(dirname "$HERE")
PROGRAM="$WORK/kazuro-in-root"
ROOT="$WORK/root"
. "$SOURCE/tests/e2e/lib.sh"
. "$SOURCE/scripts/fresh-root-lib.sh"
trap 'cleanup; fresh_root_remove "$ROOT"' EXIT

step() {
    echo "== $* ($SECONDS s)"
}

# A fresh minimal root; its first debootstrap is kept in the work folder, so a second run
# unpacks it instead of fetching it again.
make_root() {
    fresh_root_make "$ROOT" "$WORK/bookworm-minbase.tar" "$WORK/debootstrap.log" ||
        fail "no fresh root"
    fresh_root_mount "$ROOT" || fail "the fresh root's system folders could not be mounted"
    # The test's scratch folder (its launcher, sound socket, game folder) at the same path
    # inside the root as outside.
    mkdir -p "$ROOT$SCRATCH"
    mount --bind "$SCRATCH" "$ROOT$SCRATCH"
}

in_root() {
    fresh_root_run "$ROOT" "$@"
}

install_package() {
    cp "$DEB" "$ROOT/tmp/"
    in_root apt-get update >"$WORK/apt.log" 2>&1 || fail "apt-get update failed: $(tail -5 "$WORK/apt.log")"
    in_root sh -c 'cd /tmp && apt-get install -y --no-install-recommends ./kazuro_*.deb' \
        >>"$WORK/apt.log" 2>&1 || fail "the package did not install: $(tail -20 "$WORK/apt.log")"
    echo "$(grep -c '^Setting up' "$WORK/apt.log") packages installed"
}

# The game as the root's own: started from its path with the test's display, sound server,
# home and launcher, in the folder it is started from.
write_program_starter() {
    cat >"$PROGRAM" <<SCRIPT
#!/bin/sh
exec chroot "$ROOT" /usr/bin/env -i PATH="$SCRATCH/bin:/usr/bin:/bin" LANG=C.UTF-8 \\
    HOME="\$HOME" DISPLAY="\$DISPLAY" XDG_RUNTIME_DIR="\$XDG_RUNTIME_DIR" \\
    PULSE_SERVER="\$PULSE_SERVER" QT_QPA_PLATFORM=xcb /usr/bin/env -C "\$PWD" kazuro
SCRIPT
    chmod +x "$PROGRAM"
}

# The desktop's files: the menu entry, the software-centre entry, the manual pages, and the
# icon in every size that res/icon holds.
check_desktop_files() {
    local file icon size
    for file in share/applications/kazuro.desktop share/metainfo/org.example.kazuro.metainfo.xml \
        share/man/man6/kazuro.6.gz share/man/man6/kazuro-engine.6.gz; do
        [ -s "$ROOT/usr/$file" ] || fail "the package installed no /usr/$file"
    done
    for icon in "$SOURCE"/res/icon/128-*.png; do
        size=${icon##*/128-}
        size=${size%.png}
        cmp -s "$icon" "$ROOT/usr/share/icons/hicolor/${size}x$size/apps/kazuro.png" ||
            fail "the package has no icon of $size pixels"
    done
    if [ -f "$SOURCE/res/icon/kazuro.svg" ]; then
        cmp -s "$SOURCE/res/icon/kazuro.svg" "$ROOT/usr/share/icons/hicolor/scalable/apps/kazuro.svg" ||
            fail "the package has no scalable icon"
    fi
}

# The fonts the game asks for by name came with the package.
check_fonts() {
    local family found
    for family in "DejaVu Sans" "Droid Sans Fallback"; do
        found=$(in_root fc-match -f '%{family}' "$family")
        [ "$found" = "$family" ] || fail "asked for $family, the root has $found"
    done
}

# The package brings Qt's Wayland platform, so that the game runs natively on a Wayland desktop.
check_wayland_platform() {
    in_root sh -c 'ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null 2>&1 ||
        fail "the package brings no Wayland platform for Qt (qt6-wayland)"
}

check_version() {
    local version expected
    version=$(in_root kazuro --version) || fail "the installed kazuro --version failed"
    expected="kazuro $(dpkg-deb -f "$DEB" Version)"
    [ "$version" = "$expected" ] || fail "the installed game says $version, not $expected"
}

check_game() {
    start_xvfb
    start_pulse
    record_launcher
    write_program_starter
    local game="$SCRATCH/game"
    mkdir -p "$game"
    printf 'anime=5\r\nsound=1\r\nlevel=1\r\nround=1\r\nundo=1\r\nnavi=1\r\n' >"$game/kazuro.ini"
    start_recording
    start_program "$game"
    sleep 2
    check_scene_drawn
    check_introduction_opens /usr/lib/kazuro/help.html
    [ -s "$ROOT/usr/lib/kazuro/help.html" ] || fail "the introduction page is not installed"
    menu_keys alt+g x
    wait_program_end
    local length
    length=$(heard_seconds)
    echo "opening cue heard for $length s"
    check_opening_cue "$length"
}

mkdir -p "$WORK"
step "making a fresh Debian 12 root"
make_root
step "installing $(basename "$DEB")"
install_package
step "starting the installed game"
check_desktop_files
check_fonts
check_wayland_platform
check_version
check_game
step "the installed engine plays the README's session"
bash "$HERE/readme_example.sh" "$SOURCE/README.md" chroot "$ROOT" /usr/bin/kazuro-engine ||
    fail "the installed engine differs from the README"
step "done"
echo "PASS"
