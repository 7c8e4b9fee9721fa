#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libxcb1-dev qt6-translations-l10n
    fonts-liberation fonts-dejavu-core
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(
        xvfb xdotool x11-utils x11-apps imagemagick openbox
        at-spi2-core dbus-x11 python3-pyatspi
        desktop-file-utils strace
        dbus-daemon x11-xkb-utils xkb-data
    )
fi
if [ "${1:-}" = "--bench" ]; then
    packages+=(xvfb xdotool x11-utils python3-xlib binutils)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
