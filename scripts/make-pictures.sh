#!/usr/bin/env bash
# Renders the README's pictures of the three tabs into docs/ from the real
# widgets, on Qt's offscreen platform with the installed Korean font.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target quorin_pictures --parallel "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/release/quorin_pictures docs
