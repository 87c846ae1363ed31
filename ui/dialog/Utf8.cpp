/*
 * Walks UTF-8 texts one character at a time through CharacterAt, which both checks and decodes
 * each sequence, and builds on it the check, the mending, the control-character test, the UTF-16
 * count and the two cuts. Each walker treats a size of 0 as a malformed byte: the check fails, the
 * mender replaces that one byte, and the counters and cutters stop there.
 */
#include "ui/dialog/Utf8.h"

namespace ui {
namespace {

// A decoded code point and the bytes it took.
struct Character {
    char32_t code = 0;
    std::size_t size = 0; // 0: no well-formed character starts here
};

// A byte of the form 10xxxxxx.
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character that starts at `at`, by the table of well-formed byte
// sequences of the Unicode standard (its table 3-7).
Character CharacterAt(std::string_view text, std::size_t at)
{
    // Expects `at` to be below the text's size; the bytes after it are read only once the length
    // test has passed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return {first, 1};
    std::size_t size = 0;
    char32_t code = 0;
    // Narrowed below for E0, ED, F0 and F4, whose second byte has a tighter range than 80 to BF.
    unsigned char low = 0x80; // the bounds of the second byte
    unsigned char high = 0xBF;
    // C0 and C1 fall through to the rejection, as do stray continuation bytes and F5 to FF, since
    // any character they could start is overlong or out of range.
    if (first >= 0xC2 && first <= 0xDF) {
        size = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        size = 3;
        code = first & 0x0F;
        if (first == 0xE0)
            low = 0xA0; // no overlong form
        else if (first == 0xED)
            high = 0x9F; // no surrogate
    } else if (first >= 0xF0 && first <= 0xF4) {
        size = 4;
        code = first & 0x07;
        if (first == 0xF0)
            low = 0x90; // no overlong form
        else if (first == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return {};
    }
    // The length test comes before any byte past the first is read. Example: C3 A9 gives code
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9, size 2.
    if (text.size() - at < size || byte(1) < low || byte(1) > high)
        return {};
    for (std::size_t i = 1; i < size; ++i) {
        if (!IsContinuation(byte(i)))
            return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, size};
}

// C0 controls, DEL and the C1 controls.
bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.size == 0)
            return false;
        at += character.size;
    }
    return true;
}

// Replacement goes one byte at a time, so a three-byte sequence cut after two bytes turns into two
// U+FFFD.
std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.size == 0) {
            // U+FFFD in UTF-8.
            valid += "\xEF\xBF\xBD";
            ++at;
        } else {
            valid.append(text.substr(at, character.size));
            at += character.size;
        }
    }
    return valid;
}

// Stops with false at the first malformed byte, so a text that is not well-formed gives no
// reliable answer.
bool HasControlCharacter(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.size == 0)
            return false;
        if (IsControl(character.code))
            return true;
        at += character.size;
    }
    return false;
}

// Counts only up to the first malformed byte.
std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.size == 0)
            break;
        units += character.code > 0xFFFF ? 2 : 1;
        at += character.size;
    }
    return units;
}

// Example: "a" followed by a character beyond U+FFFF, with 2 units: "a" takes one unit, the next
// character needs two but only one is left, so the result is "a".
std::string_view FirstUtf16Units(std::string_view text, std::size_t units)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const Character character = CharacterAt(text, at);
        const std::size_t needed = character.code > 0xFFFF ? 2 : 1;
        if (character.size == 0 || needed > units)
            break;
        units -= needed;
        at += character.size;
    }
    return text.substr(0, at);
}

// Example: "a" followed by a two-byte character, with 2 bytes: 1 + 2 exceeds 2, so the result is
// "a".
std::string_view FirstBytes(std::string_view text, std::size_t bytes)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const Character character = CharacterAt(text, at);
        if (character.size == 0 || at + character.size > bytes)
            break;
        at += character.size;
    }
    return text.substr(0, at);
}

} // namespace ui
