#!/usr/bin/env bash
# Pictures of the Windows edition's three tabs (docs/windows-tab-*.png): the
# program started under Wine as a user starts it, on a private X server,
# turned with Ctrl+Tab and photographed window by window. Run after
# scripts/windows/build.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages "${WINDOWS_PACKAGES[@]}" imagemagick
source scripts/windows/wine-env.sh
[ -f build/windows/Quorin.exe ] || { echo "build/windows/Quorin.exe is missing: run scripts/windows/build.sh" >&2; exit 1; }

scripts/windows/wine-test-session.sh start >/dev/null
trap 'scripts/windows/wine-test-session.sh stop >/dev/null' EXIT
read -r DISPLAY _ <"$QUORIN_WINE_SESSION"
export DISPLAY

"$WINE_LOADER" build/windows/Quorin.exe >/dev/null 2>&1 &
until window=$(xdotool search --onlyvisible --classname '^quorin.exe$' 2>/dev/null | head -1) && [ -n "$window" ]; do
    sleep 0.1
done
mkdir -p docs
for name in efficiency attack stat-percent; do
    sleep 1 # painted
    import -window "$window" "PNG24:docs/windows-tab-$name.png"
    xdotool key ctrl+Tab
done
ls -l docs/windows-tab-*.png
