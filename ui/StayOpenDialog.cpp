/*
 * Keeps the dialog open: Escape is consumed and OnOK does nothing.
 */
#include "ui/StayOpenDialog.h"

#include <QKeyEvent>

namespace ui {

bool StayOpenDialog::PreTranslateKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape;
}

void StayOpenDialog::OnOK() {}

} // namespace ui
