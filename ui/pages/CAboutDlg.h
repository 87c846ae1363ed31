#pragma once

#include "ui/dialog/Dialog.h"

// The About box: the program's icon, two lines about it and "확인". It keeps
// the ordinary keys: Enter, Escape and the close box all close it.
class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();
};

namespace ui {

// Opens the About box modally over the caller's window.
void ShowAboutBox(Dialog& caller);

} // namespace ui
