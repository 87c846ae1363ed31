#!/usr/bin/env bash
# Sets up what the web edition's build, browser tests and benchmark run on: Debian's
# Chromium, and puppeteer-core as pinned in scripts/web/package-lock.json,
# installed with npm ci into build/web-node/ so that the source tree stays
# clean. Installs only what is missing or out of date, then prints the folder
# (scripts/web/browser.mjs looks there, or in $QUORIN_WEB_NODE).
# With the argument "audit": the audit report's Lighthouse and axe-core, as
# pinned in bench/web/package-lock.json, into build/web-audit-node/ instead.
set -euo pipefail
cd "$(dirname "$0")/../.."
case "${1:-tests}" in
    tests) from=scripts/web dir=$PWD/build/web-node ;;
    audit) from=bench/web dir=$PWD/build/web-audit-node ;;
    *)
        echo "usage: $0 [tests|audit]" >&2
        exit 2
        ;;
esac
source scripts/ensure-packages.sh
{
    ensure_packages "${WEB_TEST_PACKAGES[@]}"
    # The machine's own Node.js may come from elsewhere than Debian.
    command -v npm >/dev/null || ensure_packages nodejs npm
} >&2

# npm ci empties node_modules first, so the stamp inside it is there only
# after an install that finished.
stamp=$dir/node_modules/.installed-from
if ! cat "$from/package.json" "$from/package-lock.json" | cmp -s - "$stamp"; then
    mkdir -p "$dir"
    cp "$from/package.json" "$from/package-lock.json" "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund --update-notifier=false) >&2
    cat "$from/package.json" "$from/package-lock.json" >"$stamp"
fi
echo "$dir"
