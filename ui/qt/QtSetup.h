#pragma once

#include <string>

// Start-up steps that make Qt speak and draw Korean.
namespace ui {

// Makes the dialogs' font the application's font too, before any widget is
// made: a widget that lays out text before it takes its dialog's font (an
// edit box does) would otherwise open the system's default Latin font.
void UseDialogFontEverywhere();

// Loads Qt's own Korean texts (the edit boxes' context menu, for example),
// whatever the system's language: the program's own texts are all Korean.
// false when the catalogue is not installed (qt6-translations-l10n).
bool LoadQtKoreanTexts();

// What to tell the user when no installed font can draw Hangul (every text
// would be empty boxes), or an empty text when one can.
std::string MissingKoreanFontAdvice();

} // namespace ui
