#pragma once

#include <string>

// Start-up steps that make Qt speak and draw Korean.
namespace ui {

// Loads Qt's own Korean texts (the edit boxes' context menu, for example),
// whatever the system's language: the program's own texts are all Korean.
// false when the catalogue is not installed (qt6-translations-l10n).
bool LoadQtKoreanTexts();

// What to tell the user when no installed font can draw Hangul (every text
// would be empty boxes), or an empty text when one can.
std::string MissingKoreanFontAdvice();

} // namespace ui
