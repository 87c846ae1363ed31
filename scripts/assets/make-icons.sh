#!/usr/bin/env bash
# Renders the application icon res/icon/quorin.svg into the PNG sizes the
# program and the desktop entry use (16, 24, 32 and 48 px, 32-bit RGBA), packs
# them into res/icon/quorin.ico for the Windows build, and renders the web
# edition's icons (res/web/icons/quorin-192.png and quorin-512.png). Run it
# again after changing the drawing; the output is the same from one run to
# the next.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages librsvg2-bin imagemagick optipng

# render SIZE OUTPUT: the drawing at SIZE x SIZE pixels.
render() {
    local size=$1 png=$2
    rsvg-convert --width "$size" --height "$size" --format png res/icon/quorin.svg --output "$png.tmp"
    # PNG32 keeps every size RGBA with 8 bits a channel; no time stamps are
    # written, so unchanged drawings give byte-identical files.
    convert "$png.tmp" +set date:create +set date:modify \
        -define png:exclude-chunks=date,time "PNG32:$png"
    rm -f "$png.tmp"
}

pngs=()
for size in 16 24 32 48; do
    render "$size" "res/icon/quorin-$size.png"
    pngs+=("res/icon/quorin-$size.png")
done
convert "${pngs[@]}" +set date:create +set date:modify res/icon/quorin.ico
identify res/icon/quorin.ico

# The web edition's icons are downloaded by every installing browser: optipng
# makes them smaller without changing a pixel.
mkdir -p res/web/icons
for size in 192 512; do
    render "$size" "res/web/icons/quorin-$size.png"
    optipng -quiet -o7 -strip all "res/web/icons/quorin-$size.png"
done
ls -l res/web/icons
