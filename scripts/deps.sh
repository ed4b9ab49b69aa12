#!/usr/bin/env bash
# Installs the Debian packages that building Kazuro needs ("test": and testing it, its package
# included; "package": and making its package; "art": and redrawing its artwork; "ci": instead,
# what the machine that runs .ci/run needs to make a fresh root and watch the game's window),
# only those that are missing, through sudo when not run as root.
set -euo pipefail

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-multimedia-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra
          fonts-droid-fallback qt6-translations-l10n xdg-utils qt6-wayland)
case "${1:-}" in
    test) packages+=(xvfb xauth xdotool xclip imagemagick x11-apps pulseaudio pulseaudio-utils sox
                     man-db appstream desktop-file-utils dpkg-dev debootstrap clang-format
                     clang libclang-rt-14-dev shared-mime-info libxml2-utils
                     x11-utils openbox sway grim jq wl-clipboard libwayland-dev
                     libxkbcommon-dev at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
                     dbus-bin python3 perl file git gdb) ;;
    package) packages+=(dpkg-dev file) ;;
    art) packages+=(fonts-aoyagi-kouzan-t qt6-svg-dev) ;;
    ci) packages=(git debootstrap xvfb xdotool x11-utils imagemagick openbox) ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
