#pragma once

#include "ui/DialogTemplate.h"

namespace res {

// The template with this number, or nullptr when there is none.
const ui::DialogTemplate* FindDialogTemplate(int id);

} // namespace res
