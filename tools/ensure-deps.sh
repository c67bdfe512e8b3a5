#!/usr/bin/env bash
# Installs the Debian packages of the given profiles when they are missing: as root, or through
# sudo; otherwise names the one apt-get line to run and exits with 1.
# Usage: tools/ensure-deps.sh PROFILE...
#   run      build and run the program (make run, make release), with the desktop's file chooser
#            (the XDG portal, else zenity) that Ctrl+O and Ctrl+Shift+S open
#   test     build and run the tests (make test, make check), beside run, web and package
#   web      build the page with emscripten (make web)
#   bench    the benchmarks (make bench)
#   fuzz     the libFuzzer targets, with clang (make fuzz)
#   package  the man page, the icons and the Debian package (make install, make deb)
set -euo pipefail

profile_packages() {
  case $1 in
    run) echo cmake ninja-build make g++ pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev nlohmann-json3-dev \
              libcairo2-dev libfontconfig-dev libgif-dev libnanoflann-dev console-setup-linux libglib2.0-dev \
              zenity xdg-desktop-portal xdg-desktop-portal-gtk ;;
    test) echo libgtest-dev libgmock-dev xvfb xdotool x11-apps x11-utils imagemagick openbox librsvg2-bin \
               poppler-utils desktop-file-utils appstream man-db libglib2.0-bin chromium nodejs \
               dbus-daemon xdg-utils python3-gi gir1.2-gtk-3.0 clang-format ;;
    web) echo emscripten node-acorn ;;
    bench) echo libbenchmark-dev xvfb xdotool x11-utils ;;
    fuzz) echo clang libclang-rt-dev ;;
    package) echo scdoc imagemagick dpkg-dev file ;;
    *) echo "tools/ensure-deps.sh: no profile '$1' (run, test, web, bench, fuzz, package)" >&2; return 1 ;;
  esac
}

[ $# -gt 0 ] || set -- run
packages=()
for profile in "$@"; do
  list=$(profile_packages "$profile") || exit 2
  read -ra words <<<"$list"
  packages+=("${words[@]}")
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++'); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "fraktalas: missing packages for '$*': ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "fraktalas: run as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
