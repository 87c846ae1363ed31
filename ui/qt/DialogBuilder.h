#pragma once

#include "ui/DialogTemplate.h"
#include "ui/qt/DialogUnits.h"

#include <map>

class QLabel;
class QWidget;

namespace ui {

// Makes the widgets of a template inside `parent`, in template order (which
// is then also the Tab order), each at its rectangle in pixels. A numbered
// control is named "ctl" and its number, so that code, tests and
// accessibility tools can find it. Returns the numbered controls by number.
std::map<int, QWidget*> BuildControls(const DialogTemplate& dialog, QWidget* parent, BaseUnits units);

// Makes a static's whole text visible in its box, tightening the letters or,
// where that is not enough, the size; a text that fits keeps the font.
void FitTextIntoBox(QLabel* label);

} // namespace ui
