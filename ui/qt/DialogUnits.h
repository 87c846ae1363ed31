#pragma once

#include "ui/dialog/DialogUnits.h"

#include <QFont>
#include <QRect>

namespace ui {

// The font every dialog asks for: Malgun Gothic on Windows, and the closest
// Korean font elsewhere.
QFont DialogFont(int pointSize);

// The font's dialog base units, measured as Windows measures them.
BaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels, as a Qt rectangle.
QRect ToQRect(const DialogUnitRect& rect, BaseUnits units);

} // namespace ui
