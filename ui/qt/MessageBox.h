#pragma once

#include "ui/dialog/Dialog.h"

#include <QString>

class QWidget;

namespace ui {

// A modal message over the owner's window, with one button, named by the
// program's texts (ui/dialog/LayerTexts.h). The data-entry messages use the
// exclamation icon.
void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                 MessageIcon icon = MessageIcon::Exclamation);

} // namespace ui
