#!/usr/bin/env python3
"""The characters the program can show: every character of the string
literals in its C++ sources, every character of the web edition's page and
its script (whose comments are in English), plus all of printable ASCII
(numbers, signs, "e+", "inf", "nan(ind)" and whatever Latin letters a user
types).

The web edition's font is cut down to these (scripts/assets/make-web-font.sh), and
tests/web/font_coverage_test.py checks the committed font against them.
Run directly, it prints the characters, one line, in code point order.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE_DIRS = ("calc", "ui", "app", "res")
PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))

# Comments and character literals are matched only so that the quotes inside
# them are not taken for string literals. A quote between two digits is a
# digit separator (1'000'000), not a character literal.
_TOKEN = re.compile(
    r"""
      //[^\n]*
    | /\*.*?\*/
    | (?<=[0-9A-Fa-f])'(?=[0-9A-Fa-f])
    | (?:u8|[uUL])?R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)"
    | (?:u8|[uUL])?"(?P<text>(?:[^"\\\n]|\\.)*)"
    | (?:u8|[uUL])?'(?:[^'\\\n]|\\.)+'
    """,
    re.S | re.X,
)
_ESCAPE = re.compile(r"\\(?:([0-7]{1,3})|x([0-9A-Fa-f]+)|u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8})|(.))", re.S)
_SIMPLE = {"n": "\n", "t": "\t", "r": "\r", "v": "\v", "f": "\f", "a": "\a", "b": "\b"}


def _unescape(body):
    """A literal's text, its escapes decoded. A narrow literal holds UTF-8,
    so its octal and hexadecimal escapes are bytes of it ("\\xEF\\xBF\\xBD"
    is one character); the bytes are taken as Latin-1 first and decoded
    as UTF-8 at the end."""
    def one(m):
        octal, hexa, u4, u8, other = m.groups()
        if octal or hexa:
            return chr(int(octal, 8) if octal else int(hexa, 16))
        if u4 or u8:
            return chr(int(u4 or u8, 16)).encode("utf-8").decode("latin-1")
        return _SIMPLE.get(other, other).encode("utf-8").decode("latin-1")

    raw = body.encode("utf-8").decode("latin-1")
    return _ESCAPE.sub(one, raw).encode("latin-1").decode("utf-8", errors="replace")


def literals(source):
    """The string literals of a C++ source text, escapes decoded."""
    for m in _TOKEN.finditer(source):
        if m.group("raw") is not None:
            yield m.group("raw")
        elif m.group("text") is not None:
            yield _unescape(m.group("text"))


# The replacement character stands in a link for what it could not carry;
# like anything a user types that the font lacks, the system's fonts draw it.
REPLACEMENT = "\ufffd"


def drawn(text):
    """The characters of a text that are drawn in the program's font:
    control characters (newlines, tabs, NUL) are not drawn at all."""
    return {c for c in text if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0 and c != REPLACEMENT}


# The web edition's page, script and manifest: all their text may be shown.
WEB_FILES = ("*.js", "*.html.in", "*.webmanifest")


def source_files(root=ROOT):
    for folder in SOURCE_DIRS:
        for path in sorted((root / folder).rglob("*")):
            test = "tests" in path.relative_to(root).parts or path.stem.endswith("Test")
            if (path.suffix in (".cpp", ".h") or is_web_file(path)) and not test:
                yield path


def is_web_file(path):
    return any(path.match(pattern) for pattern in WEB_FILES)


def characters_by_file(root=ROOT):
    """{character: first source file (relative to root) that uses it}."""
    found = {}
    for path in source_files(root):
        source = path.read_text(encoding="utf-8")
        for text in [source] if is_web_file(path) else literals(source):
            for c in drawn(text):
                found.setdefault(c, path.relative_to(root).as_posix())
    return found


def program_characters(root=ROOT):
    return sorted(set(characters_by_file(root)) | set(PRINTABLE_ASCII))


if __name__ == "__main__":
    sys.stdout.buffer.write(("".join(program_characters()) + "\n").encode("utf-8"))
