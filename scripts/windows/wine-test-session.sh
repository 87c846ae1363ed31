#!/usr/bin/env bash
# start: makes the Wine prefix if needed, starts a private X server (Xvfb) for
# the Windows test programs' windows and one persistent wineserver, so that
# the tests do not each pay for starting Wine. stop: ends both again.
# The test fixture of the windows preset calls it around the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

start() {
    "$QUORIN_ROOT/scripts/windows/wine-prefix.sh"
    stop_session
    # Xvfb picks a free display number itself and writes it to fd 3. Its
    # output goes elsewhere than ctest's pipe, which it would hold open.
    local display_file
    display_file="$(mktemp)"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$display_file" </dev/null >/dev/null 2>&1 &
    local xvfb_pid=$!
    local tries
    for tries in $(seq 100); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    local number
    number="$(tr -d '[:space:]' <"$display_file")"
    rm -f "$display_file"
    [ -n "$number" ] || { echo "Xvfb gave no display number" >&2; kill "$xvfb_pid"; exit 1; }
    echo ":$number $xvfb_pid" >"$QUORIN_WINE_SESSION"

    DISPLAY=":$number" setsid "$WINE_SERVER" -p </dev/null >/dev/null 2>&1
    # The first program in a new wineserver starts Wine's own services;
    # paying for that here keeps it out of the first test's time.
    DISPLAY=":$number" "$WINE_LOADER" cmd /c exit </dev/null >/dev/null 2>&1 || true
    echo "X display :$number (Xvfb $xvfb_pid), wineserver for $WINEPREFIX"
}

stop_session() {
    "$WINE_SERVER" -k 2>/dev/null || true
    if [ -f "$QUORIN_WINE_SESSION" ]; then
        local display pid
        read -r display pid <"$QUORIN_WINE_SESSION"
        # Only the X server this session started.
        if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
            kill "$pid" 2>/dev/null || true
        fi
        rm -f "$QUORIN_WINE_SESSION"
        echo "Stopped the test session on X display $display"
    fi
}

case "${1:-}" in
start) start ;;
stop) stop_session ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
