#!/usr/bin/env bash
# Installs the Debian packages Kivoset needs to build, run and test, then
# configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

KIVOSET_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config python3
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-multimedia-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ffmpeg mediainfo dvdauthor genisoimage fontconfig fonts-dejavu-core
  xvfb xauth openbox x11-utils
  dbus
  locales
)

kivoset_install_packages() {
  local missing=()
  for p in "${KIVOSET_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The tests write presets under a German locale (decimal comma) to show that
# numbers stay in plain decimal form.
kivoset_make_locales() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
}

kivoset_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kivoset-ccache}"
  # Paths relative to the checkout's parent, and no working folder in the
  # hash, so that several checkouts side by side share one cache.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$root/build" -j "$jobs"
}

# Registers Kivoset for the user so that file managers offer "Open With
# Kivoset": a desktop entry in ~/.local/share/applications that starts the
# program of this build.
kivoset_register_desktop_entry() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  local tool="$root/build/kivoset_desktop_entry"
  [ -x "$tool" ] || return 0
  local apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
  mkdir -p "$apps"
  "$tool" "$apps/kivoset.desktop" "$root/build/bin/kivoset" "$root/share/kivoset/icons/kivoset.svg" || return 0
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$apps" >/dev/null 2>&1 || true
  fi
}
