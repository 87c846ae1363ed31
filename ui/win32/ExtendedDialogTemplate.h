#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <cstddef>
#include <vector>

namespace ui::win32 {

// One of the program's dialog templates as the Windows dialog manager reads
// it from memory: an extended template (DLGTEMPLATEEX and one
// DLGITEMTEMPLATEEX per control) in the template's font, so that Windows
// itself turns dialog units into pixels. The bytes start DWORD-aligned, as
// CreateDialogIndirectParamW requires.
std::vector<std::byte> BuildExtendedDialogTemplate(const DialogTemplate& dialog);

} // namespace ui::win32
