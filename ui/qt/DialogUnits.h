#pragma once

#include "ui/DialogTemplate.h"

#include <QFont>
#include <QRect>

namespace ui {

// The font every dialog asks for: Malgun Gothic on Windows, and the closest
// Korean font elsewhere.
QFont DialogFont(int pointSize);

// A font's dialog base units as Windows defines them: the average width of
// "A-Z a-z" and the font's height, in pixels.
struct BaseUnits {
    int x = 0;
    int y = 0;
};

BaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels: x * avg / 4 and y * height / 8, each edge rounded
// on its own as Windows does.
QRect ToPixels(const DialogUnitRect& rect, BaseUnits units);

} // namespace ui
