# Sourced by the Windows build scripts: the Wine prefix the Windows programs
# of the build run in, and how Wine is started. Set QUORIN_WINEPREFIX to use
# another prefix than build/wine-prefix of this source tree.
QUORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export WINEPREFIX="${QUORIN_WINEPREFIX:-$QUORIN_ROOT/build/wine-prefix}"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or the HTML engine, and Wine
# would otherwise offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit loader itself: the wine wrapper on PATH wants the 32-bit parts.
# Debian keeps wine64 off PATH, in /usr/lib/wine; other Wine builds put it on
# PATH. The 64-bit wineserver is the one beside it: Debian's wineserver on
# PATH is a wrapper that adds an option (-p0) of its own.
WINE_LOADER="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINE_SERVER="$(dirname "$WINE_LOADER")/wineserver64"
[ -x "$WINE_SERVER" ] || WINE_SERVER="$(command -v wineserver64 || command -v wineserver || echo wineserver)"
# What the test session (scripts/windows/wine-test-session.sh) started: its X
# display and the process id of its X server.
QUORIN_WINE_SESSION="$WINEPREFIX.session"
