#include "ui/pages/RunSnapshot.h"

#include "ui/dialog/DialogState.h"
#include "ui/pages/CBackDlg.h"

#include "QuorinVersion.h"

#include <vector>

namespace {

// The main window first, then the pages in tab order.
std::vector<ui::Dialog*> DialogsOf(CBackDlg& main)
{
    std::vector<ui::Dialog*> dialogs{&main};
    for (ui::Dialog* page : main.Pages())
        dialogs.push_back(page);
    return dialogs;
}

ui::RunShape ShapeOfRun(CBackDlg& main)
{
    ui::RunShape shape{.programVersion = QUORIN_VERSION_STRING};
    for (ui::Dialog* dialog : DialogsOf(main))
        shape.dialogs.push_back(ui::ShapeOfDialog(*dialog));
    return shape;
}

// The dialog with this number, its page made if it is one.
ui::Dialog& MadeDialog(CBackDlg& main, int id)
{
    const auto pages = main.Pages();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        if (pages[index]->Template().id == id) {
            main.MakePage(index);
            return *pages[index];
        }
    }
    return main;
}

} // namespace

std::string TakeRunSnapshot(CBackDlg& main)
{
    ui::RunSnapshot snapshot;
    for (ui::Dialog* dialog : DialogsOf(main)) {
        if (!dialog->HasWindow())
            continue;
        snapshot.dialogs.push_back(ui::TakeDialogState(*dialog));
        // The main window's answer first: the page shown may remember a
        // control that had the focus before the tab row took it.
        if (const int focused = dialog->FocusedItem(); focused != 0 && !snapshot.focus)
            snapshot.focus = ui::FocusPlace{dialog->Template().id, focused};
    }
    return ui::EncodeRunSnapshot(snapshot, ShapeOfRun(main));
}

bool RestoreRunSnapshot(CBackDlg& main, std::string_view text)
{
    if (!main.HasWindow())
        return false;
    const std::optional<ui::RunSnapshot> snapshot = ui::DecodeRunSnapshot(text, ShapeOfRun(main));
    if (!snapshot)
        return false;
    for (const ui::DialogState& state : snapshot->dialogs)
        ui::PutDialogState(MadeDialog(main, state.id), state);
    main.ShowSelectedPage();
    if (snapshot->focus)
        MadeDialog(main, snapshot->focus->dialogId).GotoItem(snapshot->focus->controlId);
    return true;
}
