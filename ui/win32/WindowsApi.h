#pragma once

// The Windows headers as the backend uses them (the build defines UNICODE,
// NOMINMAX and WIN32_LEAN_AND_MEAN).

// windows.h makes IDOK and IDCANCEL macros, which would break the
// program's constants of those names if they came later. After this header,
// use the macros (same values), not ui::kIdOk and ui::kIdCancel.
#include "res/ResourceIds.h"

#include <windows.h>

#include <commctrl.h>

// windows.h makes these names macros for their UTF-16 functions; the dialog
// layer and the resources have members of the same names.
#undef MessageBox
#undef LoadString
