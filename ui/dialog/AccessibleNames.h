#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <string_view>

namespace ui {

// The name a screen reader announces for a control, from its template: the
// name the template gives it (for an icon, a "?"), else the text of the
// static that is its caption, without the blanks at its ends; empty where the
// toolkit's own name (a button's text) serves. Every backend names its
// controls by this rule when it makes them.
std::string_view AccessibleNameOf(const DialogTemplate& dialog, const ControlTemplate& control);

} // namespace ui
