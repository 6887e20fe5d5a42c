#!/usr/bin/env bash
# Builds Kivoset with its tests (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kivoset_install_packages
kivoset_make_locales
kivoset_build -DKIVOSET_BUILD_TESTS=ON
jobs="$(nproc 2>/dev/null || echo 2)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@"
