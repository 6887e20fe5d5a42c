#!/usr/bin/env bash
# Installs the Debian packages Kivoset needs to build, run and test, then
# configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

KIVOSET_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ffmpeg mediainfo dvdauthor genisoimage fontconfig fonts-dejavu-core
  dbus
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

kivoset_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kivoset-ccache}"
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$root/build" -j "$jobs"
}
