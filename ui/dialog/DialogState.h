#pragma once

#include "ui/dialog/SnapshotFormat.h"

// A dialog's state taken out for a run kept outside the program, and put
// back into a dialog of the same template: every addressed control's text,
// check mark, list and enabled state, and the model fields
// (Dialog::ExchangeFields), bit for bit.
namespace ui {

class Dialog;

// The dialog's addressed controls and its fields; a tab control's tabs are
// counted in its window.
DialogShape ShapeOfDialog(Dialog& dialog);

// A text longer than a kept run may hold is cut to that length, and bytes
// that are not UTF-8 are made U+FFFD: neither changes the number an edit
// box gives.
DialogState TakeDialogState(Dialog& dialog);

// Sets the state as the program sets states, so that no handler runs;
// labels get their text fitted as for any text the program writes. The
// state is one of ShapeOfDialog's shape, as DecodeRunSnapshot makes sure.
void PutDialogState(Dialog& dialog, const DialogState& state);

} // namespace ui
