#!/usr/bin/env bash
# Cuts Debian's NanumGothic down to the characters the program shows (every
# string literal of its sources plus printable ASCII, see
# scripts/assets/program_texts.py) and writes it as WOFF2 to
# res/web/fonts/NanumGothic-Quorin.woff2 for the web edition. Run it again
# after changing the program's texts; the same texts give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages "${WEB_FONT_PACKAGES[@]}"

source_font=/usr/share/fonts/truetype/nanum/NanumGothic.ttf
work=build/web-font
out=res/web/fonts/NanumGothic-Quorin.woff2
mkdir -p "$work" "$(dirname "$out")"

python3 scripts/assets/program_texts.py >"$work/characters.txt"
# The python3 that Debian's python3-fonttools and python3-brotli are for.
fonttools_python=$(python_with fontTools brotli)

# Without hinting: browsers draw the glyphs as well, and the file is half the
# size. The font's VTT sources (TSI*) are of no use to a browser.
pyftsubset "$source_font" \
    --text-file="$work/characters.txt" \
    --no-hinting \
    --drop-tables+=TSI0,TSI1,TSI2,TSI3,TSI5 \
    --name-IDs=0,1,2,3,4,5,6,13,14 \
    --output-file="$work/subset.ttf"

# A modified version must not carry the reserved name NanumGothic as its own:
# the cut is named Quorin Gothic, with its licence in the name table.
"$fonttools_python" - "$work/subset.ttf" "$work/NanumGothic-Quorin.ttf" "$out" <<'EOF'
import sys
from fontTools.ttLib import TTFont

subset, ttf, woff2 = sys.argv[1:]
# recalcTimestamp=False keeps the source font's date: the output depends on
# the input alone.
font = TTFont(subset, recalcTimestamp=False)
names = {
    1: "Quorin Gothic",
    3: "3.021;Quorin Gothic;cut from NanumGothic",
    4: "Quorin Gothic",
    6: "QuorinGothic-Regular",
    13: "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
    14: "https://openfontlicense.org",
}
table = font["name"]
for name_id, text in names.items():
    table.removeNames(nameID=name_id)
    table.setName(text, name_id, 3, 1, 0x409)
font.save(ttf)
font.flavor = "woff2"
font.save(woff2)
EOF

# The licence goes with the font: the copyright notice and the OFL as
# Debian's package gives them.
{
    echo "Quorin Gothic (NanumGothic-Quorin.woff2) is NanumGothic 3.021 from Debian's"
    echo "fonts-nanum, cut down to the characters that 모아셈 shows and renamed, as the"
    echo "licence asks of a modified version. It is under the same licence:"
    echo
    sed -n '/^License: OFL-1.1$/,/^[^ ]/{/^ /{s/^ \.$//;s/^ //;s/ *$//;p}}' /usr/share/doc/fonts-nanum/copyright
} >res/web/fonts/OFL.txt

# Every character the program shows must have made it into the font.
"$fonttools_python" tests/web/font_coverage_test.py "$out"
ls -l "$work/NanumGothic-Quorin.ttf" "$out"
