#include "ui/dialog/LackOfWindow.h"

namespace ui {

std::string LackOfWindowMessage(const DialogTemplate& dialog)
{
    return "창을 만들 수 없어 프로그램을 끝냅니다. (" + std::string(dialog.className) + ")";
}

} // namespace ui
