# Sourced by the Windows build scripts: the Wine prefix the Windows programs
# of the build run in, and how Wine is started. Set QUORIN_WINEPREFIX to use
# another prefix than build/wine-prefix of this source tree.
QUORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${QUORIN_WINEPREFIX:-$QUORIN_ROOT/build/wine-prefix}"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or the HTML engine, and Wine
# would otherwise offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit loader itself: the wine wrapper on PATH wants the 32-bit parts.
WINE_LOADER=/usr/lib/wine/wine64
WINE_SERVER=/usr/lib/wine/wineserver64
[ -x "$WINE_SERVER" ] || WINE_SERVER="$(command -v wineserver || echo wineserver)"
# What the test session (scripts/wine-test-session.sh) started: its X display
# and the process id of its X server.
QUORIN_WINE_SESSION="$WINEPREFIX.session"
