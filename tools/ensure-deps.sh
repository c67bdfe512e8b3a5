#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when they are missing.
set -euo pipefail

packages=(cmake make g++ pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev libgtest-dev libgmock-dev
          libbenchmark-dev console-setup-linux xvfb xdotool x11-apps x11-utils imagemagick
          openbox nlohmann-json3-dev libcairo2-dev libgif-dev librsvg2-bin poppler-utils
          scdoc desktop-file-utils appstream man-db dpkg-dev file libglib2.0-bin)
packages+=(libglib2.0-dev zenity xdg-desktop-portal xdg-desktop-portal-gtk dbus-daemon xdg-utils)  # the file chooser, its tests
packages+=(python3-gi gir1.2-gtk-3.0)  # the drag source that drops a design on the window in its test
packages+=(emscripten node-acorn chromium)  # the page (make web) and its tests in Chromium
# "ensure-deps.sh fuzz": also clang and its libFuzzer runtime, for make fuzz.
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-dev); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "fraktalas: installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "fraktalas: please run as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
