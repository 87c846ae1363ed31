#pragma once

#include <string>

// The texts that the dialog layer and the toolkits below it show of their own
// accord, which no page asks for: the message boxes' caption and button, the
// messages of a failure. They are the program's texts like any other and live in its text
// table (res/Strings), which this layer does not see: the start-up hands them
// over before the first dialog is made.
namespace ui {

struct LayerTexts {
    // The program's name: the caption of every message box.
    std::string programTitle;
    // The one button of every message box, where the toolkit's own box does
    // not name it itself.
    std::string ok;
    // The name a screen reader gives a modal dialog's close box, where the
    // toolkit leaves it to the program (in a browser).
    std::string closeBox;
    // The message when a handler failed and the program carries on.
    std::string internalError;
    // The message when a window cannot be made and the program ends; the
    // dialog's class name follows it in parentheses.
    std::string lackOfWindow;
};

void SetLayerTexts(const LayerTexts& texts);
// The texts handed over; empty ones before. Their places stay the same while
// the program runs.
const LayerTexts& InstalledLayerTexts();

} // namespace ui
