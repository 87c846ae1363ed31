#!/usr/bin/env bash
# Renders the application icon res/icon/quorin.svg into the PNG sizes the
# program and the desktop entry use (16, 24, 32 and 48 px, 32-bit RGBA) and
# packs them into res/icon/quorin.ico for the Windows build. Run it again after
# changing the drawing; the output is the same from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages librsvg2-bin imagemagick

cd res/icon
sizes=(16 24 32 48)
pngs=()
for size in "${sizes[@]}"; do
    png="quorin-$size.png"
    rsvg-convert --width "$size" --height "$size" --format png quorin.svg --output "$png.tmp"
    # PNG32 keeps every size RGBA with 8 bits a channel; no time stamps are
    # written, so unchanged drawings give byte-identical files.
    convert "$png.tmp" +set date:create +set date:modify \
        -define png:exclude-chunks=date,time "PNG32:$png"
    rm -f "$png.tmp"
    pngs+=("$png")
done
convert "${pngs[@]}" +set date:create +set date:modify quorin.ico
identify quorin.ico
