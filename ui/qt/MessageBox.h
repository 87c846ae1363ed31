#pragma once

#include "ui/Dialog.h"

#include <QString>

class QWidget;

namespace ui {

// A modal message with the program's title as caption and one button, "확인".
// The data-entry messages use the exclamation icon.
void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon = MessageIcon::Exclamation);

} // namespace ui
