#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <string_view>

// Dialog units, as the Windows dialog manager turns them into pixels: a
// quarter of the font's average character width across, an eighth of its
// height down, each edge rounded on its own. Every backend lays templates
// out by this rule, from its own measurement of the dialog's font.
namespace ui {

// A font's dialog base units: its average character width and its height,
// in pixels.
struct BaseUnits {
    int x = 0;
    int y = 0;
};

// What each toolkit measures in a dialog's font for its base units: the
// Latin alphabet, capitals and small letters.
inline constexpr std::string_view kMeasuringAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The base units from a font's measurements, as Windows takes them: the
// width of kMeasuringAlphabet over 52, rounded, and the font's height.
BaseUnits BaseUnitsOf(int alphabetWidth, int fontHeight);

PixelRect ToPixels(const DialogUnitRect& rect, BaseUnits units);

} // namespace ui
