#pragma once

#include "ui/dialog/DialogTemplate.h"
#include "ui/qt/DialogUnits.h"

#include <vector>

class QWidget;

namespace ui {

// Makes the widgets of a template inside `parent`, in template order (which
// is then also the Tab order), each at its rectangle in pixels, and returns
// them in that order. A numbered control is named "ctl" and its number, so
// that code, tests and accessibility tools can find it; a caption is the
// buddy of the control it names.
std::vector<QWidget*> BuildControls(const DialogTemplate& dialog, QWidget* parent, BaseUnits units);

} // namespace ui
