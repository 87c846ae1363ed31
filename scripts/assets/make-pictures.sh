#!/usr/bin/env bash
# Renders the README's pictures into docs/: the three tabs from the real
# widgets, on Qt's offscreen platform with the installed Korean font; and
# the web edition on a phone, from the site that the web preset builds, in
# Chromium's phone emulation.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
use_compiler_cache

# The renderer drives the widgets with Qt Test, which the builds with tests
# have.
cmake --preset dev >/dev/null
cmake --build --preset dev --target quorin_pictures --parallel "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/dev/quorin_pictures docs

ensure_packages "${WEB_BUILD_PACKAGES[@]}"
QUORIN_WEB_NODE=$(scripts/web/node-modules.sh)
export QUORIN_WEB_NODE
cmake --preset web >/dev/null
cmake --build --preset web --target quorin_first_frame --parallel "$(nproc)"
node tools/phone-pictures.mjs build/web docs
