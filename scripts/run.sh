#!/usr/bin/env bash
# Builds the program (optimised) and starts it. It needs a desktop session:
# without an X11 or Wayland display it says so before installing or building
# anything, and exits with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "The program needs a desktop session, and there is no display here: neither DISPLAY (X11) nor" >&2
    echo "WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session; ./scripts/test.sh needs no display." >&2
    exit 1
fi
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
use_compiler_cache

cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec build/release/quorin "$@"
