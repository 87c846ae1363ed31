/*
 * Builds the user's message for a window that cannot be made, and ends the program after reporting
 * it on standard error and through the backend.
 */
#include "ui/dialog/LackOfWindow.h"

#include "ui/dialog/LayerTexts.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

std::string LackOfWindowMessage(const DialogTemplate& dialog)
{
    return InstalledLayerTexts().lackOfWindow + " (" + std::string(dialog.className) + ")";
}

void ExitForLackOfWindow(const DialogTemplate& dialog)
{
    std::fprintf(stderr, "quorin: cannot make the window %.*s; the program ends\n",
                 static_cast<int>(dialog.className.size()), dialog.className.data());
    // _Exit need not flush streams, so the line is pushed out first.
    std::fflush(stderr);
    TellLackOfWindow(LackOfWindowMessage(dialog));
    std::_Exit(EXIT_FAILURE);
}

} // namespace ui
