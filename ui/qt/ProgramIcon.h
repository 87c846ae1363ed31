#pragma once

#include <QIcon>

namespace ui {

// The program's icon in all its sizes (16, 24, 32 and 48 pixels).
QIcon ProgramIcon();

} // namespace ui
