#!/usr/bin/env bash
# Builds Kivoset (installing what is missing) and starts it. File arguments
# are handed to the program as files to open.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kivoset_install_packages
kivoset_build -DKIVOSET_BUILD_TESTS=OFF
kivoset_register_desktop_entry
exec ./build/bin/kivoset "$@"
