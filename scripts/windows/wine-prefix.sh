#!/usr/bin/env bash
# Makes the Wine prefix that the Windows tests and benchmarks run in (see
# wine-env.sh), once: a 64-bit prefix with NanumGothic in place of the
# Windows fonts the dialogs ask for (without it all Hangul shows as boxes),
# no crash dialog, so that a crashing test ends instead of waiting, and
# windows that Wine frames and places itself: the test X server has no window
# manager, which Wine would otherwise wait for (2 s each time a window is
# hidden) and leave the captions to. Later calls find it ready and return at
# once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# Raise this when the settings below change, so that old prefixes are made
# again.
readonly PREFIX_VERSION=4
readonly stamp="$WINEPREFIX/.quorin-prefix-version"

mkdir -p "$(dirname "$WINEPREFIX")"
# Test programs started at the same time all wait for the one making it.
exec 9>"$WINEPREFIX.lock"
flock 9
if [ "$(cat "$stamp" 2>/dev/null)" = "$PREFIX_VERSION" ]; then
    exit 0
fi

echo "Making the Wine prefix $WINEPREFIX ..."
started=$SECONDS
"$WINE_SERVER" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
# No display: the first start shows nothing worth seeing.
env -u DISPLAY "$WINE_LOADER" wineboot --init >/dev/null 2>&1
"$WINE_SERVER" -w

# regedit reads UTF-16LE with a byte-order mark; the font names are Korean.
settings="$WINEPREFIX/drive_c/quorin-settings.reg"
{
    printf '\xff\xfe'
    printf '%s\r\n' \
        'Windows Registry Editor Version 5.00' \
        '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"맑은 고딕"="NanumGothic"' \
        '"Malgun Gothic"="NanumGothic"' \
        '"Tahoma"="NanumGothic"' \
        '"MS Shell Dlg"="NanumGothic"' \
        '"MS Shell Dlg 2"="NanumGothic"' \
        '' \
        '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' \
        '"ShowCrashDialog"=dword:00000000' \
        '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' \
        '"Decorated"="N"' \
        '"Managed"="N"' \
        '' | iconv -f UTF-8 -t UTF-16LE
} >"$settings"
env -u DISPLAY "$WINE_LOADER" regedit /S 'C:\quorin-settings.reg' >/dev/null 2>&1
"$WINE_SERVER" -w
rm -f "$settings"

echo "$PREFIX_VERSION" >"$stamp"
echo "Wine prefix ready in $((SECONDS - started)) s."
