#pragma once

#include "ui/win32/WindowsApi.h"

#include <string_view>

// The name that screen readers announce for a control. It is given two ways,
// since systems differ in which they honour: as an annotation through the
// accessibility annotation service (IAccPropServices of oleacc), and by the
// control itself, which answers WM_GETOBJECT with its standard accessible
// object under that name. Wine, for one, leaves annotations unimplemented.
namespace ui::win32 {

void SetAccessibleName(HWND control, std::wstring_view name);

} // namespace ui::win32
