#pragma once

#include "ui/dialog/Dialog.h"

namespace ui {

// The main window and its pages: Escape is swallowed and Enter does
// nothing, so neither closes the window or hides a page. Only the close box
// (or the window menu's close item, or Alt+F4) ends the main window.
class StayOpenDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    bool PreTranslateKey(Key key) override;
    void OnOK() override;
};

} // namespace ui
