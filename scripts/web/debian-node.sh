#!/usr/bin/env bash
# Prints a folder whose `node` is Debian 12's own Node.js 18, the one a fresh
# Debian 12 gets from apt, for running the web edition's scripts and tests on
# it when the machine's own node is another. Debian's nodejs and libnode108
# packages are unpacked into build/debian-node/ beside the machine's node,
# with which they would conflict; the modules that Debian's node takes from
# the system (cjs-module-lexer, undici, acorn) are installed as packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages node-cjs-module-lexer node-undici node-acorn >&2

dir=$PWD/build/debian-node
if [ ! -x "$dir/bin/node" ]; then
    # The Debian version, not one of another repository.
    debian_version() { apt-cache madison "$1" | awk -F' [|] ' '$2 ~ /deb12/ { print $2; exit }'; }
    version=$(debian_version nodejs)
    if [ -z "$version" ]; then
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
        version=$(debian_version nodejs)
    fi
    [ -n "$version" ] || { echo "Debian's nodejs package is not to be found" >&2; exit 1; }
    rm -rf "$dir"
    mkdir -p "$dir/debs" "$dir/bin"
    (cd "$dir/debs" && DEBIAN_FRONTEND=noninteractive apt-get download -q "nodejs=$version" "libnode108=$version") >&2
    for deb in "$dir"/debs/*.deb; do dpkg-deb -x "$deb" "$dir/root"; done
    cat >"$dir/bin/node" <<WRAPPER
#!/bin/sh
LD_LIBRARY_PATH="$dir/root/usr/lib/x86_64-linux-gnu\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}" exec "$dir/root/usr/bin/node" "\$@"
WRAPPER
    chmod +x "$dir/bin/node"
fi
"$dir/bin/node" --version >&2
echo "$dir/bin"
