#pragma once

#include <string>
#include <string_view>

// The program keeps its texts in UTF-8; Windows takes UTF-16.
namespace ui::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace ui::win32
