#!/usr/bin/env bash
# Runs the web edition's node scripts and browser tests (the site's own, the
# page tables and the soak walk) again on Debian 12's own Node.js 18, which
# is what a fresh Debian 12 has, when the machine's own node is another
# version. Run it after scripts/web/build.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
if node --version | grep -q '^v18\.'; then
    echo "The machine's node is $(node --version): the web tests have run on it."
    exit 0
fi
node18=$(scripts/web/debian-node.sh)
QUORIN_WEB_NODE=$(scripts/web/node-modules.sh)
export QUORIN_WEB_NODE
export PATH=$node18:$PATH
echo "The web edition's scripts and browser tests on node $(node --version):"
# The build makes the first frame with node too.
rm -f build/web/index.html
cmake --build --preset web --target quorin_first_frame
ctest --preset web -L 'browser|pages|soak' --parallel "$(nproc)"
