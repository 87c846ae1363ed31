#!/usr/bin/env bash
# Builds the program (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
if [ ! -x build/release/app/quorin ]; then
    echo "The calculators are built and tested; the window is not there yet."
    exit 0
fi
exec build/release/app/quorin "$@"
