#include "ui/qt/ProgramIcon.h"

namespace ui {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icon/quorin-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace ui
