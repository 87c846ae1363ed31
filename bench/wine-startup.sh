#!/usr/bin/env bash
# Start-up of the Windows edition under Wine, against a floor: the time from
# starting Quorin.exe until its main window is mapped on the X display,
# beside the same for StartupFloor.exe, a one-label dialog built the same way
# (bench/win32/StartupFloor.cpp). Runs alternate between the two under one
# warm wineserver and one Xvfb, so that both see the same machine; prints the
# medians and the median of the paired ratios. A benchmark, not a test.
#
#   bench/wine-startup.sh [rounds]      (after scripts/windows/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${WINDOWS_PACKAGES[@]}"
source scripts/windows/wine-env.sh

rounds="${1:-21}"
build=build/windows
for exe in Quorin.exe StartupFloor.exe; do
    [ -f "$build/$exe" ] || { echo "$build/$exe is missing: run scripts/windows/build.sh first" >&2; exit 1; }
done

scripts/windows/wine-test-session.sh start >/dev/null
trap 'scripts/windows/wine-test-session.sh stop >/dev/null' EXIT
read -r DISPLAY _ <"$QUORIN_WINE_SESSION"
export DISPLAY

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Milliseconds from exec until a window of the program is viewable. Wine
# names a program's X windows' class after the exe, in lower case.
time_start() {
    local exe="$1" class started pid
    class="$(echo "$exe" | tr '[:upper:]' '[:lower:]')"
    started=$(now_ms)
    "$WINE_LOADER" "$build/$exe" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --classname "^$class\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$exe ended before showing a window" >&2; exit 1; }
    done
    echo $(($(now_ms) - started))
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# One start of each first, unmeasured: the file cache and Wine's own caches.
time_start StartupFloor.exe >/dev/null
time_start Quorin.exe >/dev/null

floor_times=()
quorin_times=()
ratios=()
for ((round = 0; round < rounds; ++round)); do
    # Alternate which goes first, so that neither always runs right after
    # the other.
    if ((round % 2 == 0)); then
        floor=$(time_start StartupFloor.exe)
        quorin=$(time_start Quorin.exe)
    else
        quorin=$(time_start Quorin.exe)
        floor=$(time_start StartupFloor.exe)
    fi
    floor_times+=("$floor")
    quorin_times+=("$quorin")
    ratios+=("$(awk -v q="$quorin" -v f="$floor" 'BEGIN {printf "%.3f", q / f}')")
done

echo "Start-up under Wine $("$WINE_LOADER" --version), exec to window mapped, $rounds rounds:"
echo "  StartupFloor.exe  median $(printf '%s\n' "${floor_times[@]}" | median) ms"
echo "  Quorin.exe        median $(printf '%s\n' "${quorin_times[@]}" | median) ms"
echo "  Quorin / floor    median of paired ratios $(printf '%s\n' "${ratios[@]}" | median)"
