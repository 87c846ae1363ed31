#!/usr/bin/env bash
# Starts the program where no font can draw Hangul (fontconfig limited to the
# DejaVu fonts) and checks that it still opens and says on standard error
# which packages to install.
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$program" 2> "$work/stderr" &
pid=$!
# Wait for the advice, then make sure the program is still running.
for _ in $(seq 100); do
    grep -q "fonts-nanum" "$work/stderr" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
cat "$work/stderr"
grep -q "fonts-nanum or fonts-noto-cjk" "$work/stderr" || { echo "FAIL: no advice on standard error"; exit 1; }
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program did not stay open"; exit 1; }
echo "PASS: the program opened and named the font packages"
