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
QUORIN_WEB_NODE=$(scripts/web/node-modules.sh)
export QUORIN_WEB_NODE
# Debian's emscripten runs its tools with the machine's node, which may not be
# Debian's: it finds Debian's JavaScript modules (acorn) here.
export NODE_PATH=/usr/share/nodejs

started=$SECONDS
cmake --preset web
cmake --build --preset web --parallel 2
ctest --preset web --parallel 2

echo
echo "Built and tested in $((SECONDS - started)) s. The site, file by file (bytes, and with brotli):"
node -e '
const { readdirSync, readFileSync, statSync } = require("node:fs");
const { brotliCompressSync, constants } = require("node:zlib");
const { join } = require("node:path");
let raw = 0, packed = 0;
function walk(folder) {
  for (const name of readdirSync(folder).sort()) {
    const file = join(folder, name);
    if (statSync(file).isDirectory()) { walk(file); continue; }
    const bytes = readFileSync(file);
    const small = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    raw += bytes.length; packed += small;
    console.log(`  ${file.padEnd(44)} ${String(bytes.length).padStart(7)} ${String(small).padStart(7)}`);
  }
}
walk("build/web");
console.log(`  ${"all".padEnd(44)} ${String(raw).padStart(7)} ${String(packed).padStart(7)}`);
'
