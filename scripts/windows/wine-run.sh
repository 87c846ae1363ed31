#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the project's prefix and
# on the X display of the running test session, if any; ctest and GoogleTest's
# discovery start every Windows test program through it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

[ -f "$WINEPREFIX/.quorin-prefix-version" ] || "$QUORIN_ROOT/scripts/windows/wine-prefix.sh" >&2
if [ -f "$QUORIN_WINE_SESSION" ]; then
    read -r session_display _ <"$QUORIN_WINE_SESSION"
    export DISPLAY="$session_display"
fi
exec "$WINE_LOADER" "$@"
