#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 texts that come from outside the program (a kept run, a link) or
// that go out to it: checked, mended and cut between characters.
namespace ui {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates and nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed character
// replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Whether a well-formed text has a control character: U+0000 to U+001F,
// U+007F or U+0080 to U+009F.
bool HasControlCharacter(std::string_view text);

// The UTF-16 units a well-formed text takes: the characters an edit box
// counts (two for a character beyond U+FFFF).
std::size_t Utf16Length(std::string_view text);

// The longest start of a well-formed text that takes at most `units` UTF-16
// units, or at most `bytes` bytes, ending between two characters.
std::string_view FirstUtf16Units(std::string_view text, std::size_t units);
std::string_view FirstBytes(std::string_view text, std::size_t bytes);

} // namespace ui
