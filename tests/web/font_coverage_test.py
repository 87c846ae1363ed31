#!/usr/bin/env python3
"""The web edition's font has every character the program shows.

Usage: font_coverage_test.py [FONT]   (res/web/fonts/NanumGothic-Quorin.woff2
unless given). Fails, naming the character and the source file that uses it,
when a text of the program has a character that the font lacks: the font was
not made again (scripts/assets/make-web-font.sh) after the texts changed.
Needs a python3 with fontTools and Brotli (Debian's python3-fonttools and
python3-brotli, which are for Debian's own python3).
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "assets"))
import program_texts  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

# How texts are taken from C++ sources: quotes in comments, character
# literals and digit separators start no text; escapes are decoded and
# control characters are not drawn.
EXTRACTION_CASES = [
    ('// "주석"\n/* "블록\n" */ x = "가";', {"가"}),
    ("c == '\"' ? \"나\" : f('\\'');", {"나"}),
    ("n = 1'000; s = \"다\"; c = 'x';", {"다"}),
    (r'"라\n마\t\"\\"', {"라", "마", '"', "\\"}),
    ('u8"바" L"사" "\\uD55C"', {"바", "사", "한"}),
    ('R"x(아"자)x"', {"아", '"', "자"}),
    ('"\\xEA\\xB0\\x80" "\\xEF\\xBF\\xBD"', {"가"}),
]


def check_extraction():
    failures = []
    for source, expected in EXTRACTION_CASES:
        got = set().union(*map(program_texts.drawn, program_texts.literals(source)))
        if got != expected:
            failures.append(f"texts of {source!r}: {sorted(got)}, expected {sorted(expected)}")
    return failures


def check_font(font_path):
    cmap = TTFont(font_path, lazy=True).getBestCmap()
    wanted = program_texts.characters_by_file()
    for c in program_texts.PRINTABLE_ASCII:
        wanted.setdefault(c, "printable ASCII")
    missing = [c for c in sorted(wanted) if ord(c) not in cmap]
    return len(wanted), [
        f"{c!r} (U+{ord(c):04X}) from {wanted[c]} is not in {font_path}; run scripts/assets/make-web-font.sh"
        for c in missing
    ]


def main():
    default = program_texts.ROOT / "res/web/fonts/NanumGothic-Quorin.woff2"
    font_path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default

    extraction_failures = check_extraction()
    print(f"text extraction: {len(EXTRACTION_CASES)} cases, {len(extraction_failures)} wrong")
    count, font_failures = check_font(font_path)
    print(f"font: {count} characters of the program looked up in {font_path.name}, {len(font_failures)} missing")

    for failure in extraction_failures + font_failures:
        print("FAIL:", failure)
    failed = (1 if extraction_failures else 0) + (1 if font_failures else 0)
    print(f"{2 - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
