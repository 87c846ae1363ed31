/*
 * A platform-neutral dialog that holds its template and a window made for it, and forwards its
 * window operations to that window. The Window* methods turn window events into calls of the
 * overridable handlers. UpdateData runs DoDataExchange in one direction and returns false on a bad
 * entry or a thrown std::exception. OnInitDialog loads the fields, and OnOK saves them and ends
 * the dialog only when all were valid. Clicks on the OK and Cancel buttons that OnCommand does not
 * handle fall back to OnOK and OnCancel.
 */
#include "ui/Dialog.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/DataExchange.h"
#include "ui/DialogWindow.h"

#include <cassert>
#include <exception>

namespace ui {
namespace {

const DialogTemplate& TemplateById(int id)
{
    // The number must name a template; the assert checks this in debug builds.
    const DialogTemplate* found = res::FindDialogTemplate(id);
    assert(found && "no dialog template with this number");
    return *found;
}

} // namespace

Dialog::Dialog(int templateId)
    : m_template(TemplateById(templateId))
    , m_window(MakeDialogWindow(*this))
{
}

Dialog::~Dialog() = default;

// A null parent passes a null window, so the dialog's window gets no parent window.
void Dialog::Create(Dialog* parent, int hostControlId)
{
    m_window->Create(parent ? parent->m_window.get() : nullptr, hostControlId);
}

int Dialog::DoModal(Dialog* owner)
{
    // A null owner runs the modal window with no owning window.
    return m_window->RunModal(owner ? owner->m_window.get() : nullptr);
}

void Dialog::EndDialog(int result)
{
    m_window->End(result);
}

bool Dialog::HasWindow() const
{
    return m_window->Exists();
}

void Dialog::ShowWindow(bool show)
{
    m_window->Show(show);
}

bool Dialog::IsWindowVisible() const
{
    return m_window->IsVisible();
}

void Dialog::MoveWindow(const PixelRect& rect)
{
    m_window->Move(rect);
}

PixelRect Dialog::ItemRect(int controlId) const
{
    return m_window->ItemRect(controlId);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    // A new DataExchange each call, so a failure from an earlier pass never carries over.
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const std::exception&) {
        // A std::exception thrown by DoDataExchange shows the internal error message and counts as
        // a failed pass; exceptions of other types pass through.
        MessageBox("내부 응용 프로그램 오류입니다.");
        return false;
    }
    return !dx.Failed();
}

void Dialog::SetItemText(int controlId, std::string_view text)
{
    m_window->SetItemText(controlId, text);
}

std::string Dialog::GetItemText(int controlId) const
{
    return m_window->ItemText(controlId);
}

void Dialog::EnableItem(int controlId, bool enable)
{
    m_window->EnableItem(controlId, enable);
}

bool Dialog::IsItemEnabled(int controlId) const
{
    return m_window->IsItemEnabled(controlId);
}

bool Dialog::IsChecked(int controlId) const
{
    return m_window->IsChecked(controlId);
}

void Dialog::SetChecked(int controlId, bool checked)
{
    m_window->SetChecked(controlId, checked);
}

void Dialog::GotoItem(int controlId)
{
    m_window->GotoItem(controlId);
}

void Dialog::SetAccessibleName(int controlId, std::string_view name)
{
    m_window->SetAccessibleName(controlId, name);
}

void Dialog::ComboReset(int controlId)
{
    m_window->ComboReset(controlId);
}

void Dialog::ComboAdd(int controlId, std::string_view item)
{
    m_window->ComboAdd(controlId, item);
}

void Dialog::ComboSetCurSel(int controlId, int index)
{
    m_window->ComboSetCurSel(controlId, index);
}

int Dialog::ComboGetCurSel(int controlId) const
{
    return m_window->ComboGetCurSel(controlId);
}

int Dialog::ComboCount(int controlId) const
{
    return m_window->ComboCount(controlId);
}

std::string Dialog::ComboItemText(int controlId, int index) const
{
    return m_window->ComboItemText(controlId, index);
}

void Dialog::TabInsertItem(int controlId, int index, std::string_view text)
{
    m_window->TabInsertItem(controlId, index, text);
}

int Dialog::TabGetCurSel(int controlId) const
{
    return m_window->TabGetCurSel(controlId);
}

void Dialog::TabSetCurSel(int controlId, int index)
{
    m_window->TabSetCurSel(controlId, index);
}

int Dialog::TabItemCount(int controlId) const
{
    return m_window->TabItemCount(controlId);
}

PixelRect Dialog::TabLabelRect(int controlId, int index) const
{
    return m_window->TabLabelRect(controlId, index);
}

void Dialog::AppendWindowMenuItem(int command, std::string_view text)
{
    m_window->AppendWindowMenuItem(command, text);
}

void Dialog::SetWindowText(std::string_view title)
{
    m_window->SetTitle(title);
}

void Dialog::SetProgramIcon()
{
    m_window->SetProgramIcon();
}

void Dialog::MessageBox(std::string_view text, MessageIcon icon)
{
    m_window->MessageBox(text, icon);
}

void Dialog::WindowCreated()
{
    OnInitDialog();
}

void Dialog::WindowCommand(int controlId, Notification code)
{
    // True from OnCommand means a handler took the command. Only unhandled clicks go on, so a
    // click on IDOK with no map entry calls OnOK.
    if (OnCommand(controlId, code) || code != Notification::Clicked)
        return;
    // The standard command buttons end the dialog as Enter and Escape do.
    if (controlId == res::IDOK)
        OnOK();
    else if (controlId == res::IDCANCEL)
        OnCancel();
}

void Dialog::WindowSysCommand(int command)
{
    OnSysCommand(command);
}

bool Dialog::WindowPreTranslateKey(Key key)
{
    return PreTranslateKey(key);
}

void Dialog::WindowOk()
{
    OnOK();
}

void Dialog::WindowCancel()
{
    OnCancel();
}

// Exchanges nothing, so UpdateData on a dialog without fields always returns true.
void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnInitDialog()
{
    // Loading only: fields are written to their boxes unchecked, so no message can appear here.
    UpdateData(false);
}

bool Dialog::OnCommand(int, Notification)
{
    // Handles nothing, so every click reaches the OK and Cancel fallback.
    return false;
}

void Dialog::OnSysCommand(int) {}

bool Dialog::PreTranslateKey(Key)
{
    return false;
}

void Dialog::OnOK()
{
    // A failed save keeps the dialog open, with the focus already on the bad box.
    if (UpdateData(true))
        EndDialog(kResultOk);
}

void Dialog::OnCancel()
{
    // Ends without saving; the fields keep whatever the last pass left in them.
    EndDialog(kResultCancel);
}

} // namespace ui
