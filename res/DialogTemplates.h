#pragma once

#include "ui/dialog/DialogTemplate.h"

namespace res {

// The template with this number, or nullptr when there is none.
const ui::DialogTemplate* FindDialogTemplate(int id);
// The template with this number, which the program has: a number without a
// template is a fault of the program's own, and ends it.
const ui::DialogTemplate& DialogTemplateOf(int id);

} // namespace res
