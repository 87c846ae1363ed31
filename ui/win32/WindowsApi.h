#pragma once

// The Windows headers as the backend uses them (the build defines UNICODE,
// NOMINMAX and WIN32_LEAN_AND_MEAN).
#include <windows.h>

#include <commctrl.h>

// windows.h makes these names macros for their UTF-16 functions; the dialog
// layer and the resources have members of the same names. The backend calls
// the UTF-16 functions by their own names.
#undef MessageBox
#undef LoadString
#undef SetWindowText
