/*
 * Claims the Escape key in pretranslation and overrides the OK handler with an empty one.
 */
#include "ui/dialog/StayOpenDialog.h"

namespace ui {

bool StayOpenDialog::PreTranslateKey(Key key)
{
    return key == Key::Escape;
}

void StayOpenDialog::OnOK() {}

} // namespace ui
