#!/usr/bin/env bash
# Builds the web edition and tests it. Installs what it needs (Debian's
# emscripten, Chromium, and puppeteer-core from npm as the lock file beside
# this script pins it), builds the `web` preset (the page with its first frame), and runs
# `ctest --preset web`: the calculator and in-memory page
# tests under node, the page tests in Chromium, the font, offline and
# accessibility tests. Leaves the whole site in build/web/, ready to copy to
# any static host.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages "${WEB_BUILD_PACKAGES[@]}"
use_compiler_cache
QUORIN_WEB_NODE=$(scripts/web/node-modules.sh)
export QUORIN_WEB_NODE

started=$SECONDS
cmake --preset web
cmake --build --preset web --parallel "$(nproc)"
ctest --preset web --parallel "$(nproc)"

echo
echo "Built and tested in $((SECONDS - started)) s. The site, file by file (bytes, and with brotli):"
node scripts/web/site-sizes.mjs build/web
