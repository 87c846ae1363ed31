#include "ui/win32/ExtendedDialogTemplate.h"

#include "ui/win32/Utf16.h"

#include "ui/win32/WindowsApi.h"

#include <cstring>
#include <string>
#include <string_view>

namespace ui::win32 {
namespace {

// Predefined window classes, as the ordinals a template may name them by.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kComboBoxClass = 0x0085;

class TemplateWriter {
public:
    void Word(WORD value) { Append(&value, sizeof value); }
    void DWord(DWORD value) { Append(&value, sizeof value); }
    void Short(short value) { Append(&value, sizeof value); }
    void Byte(BYTE value) { Append(&value, sizeof value); }

    // A zero-terminated UTF-16 text.
    void Text(std::wstring_view text)
    {
        for (wchar_t c : text)
            Word(static_cast<WORD>(c));
        Word(0);
    }

    // A resource or class named by number instead of text.
    void Ordinal(WORD value)
    {
        Word(0xFFFF);
        Word(value);
    }

    // Each control record starts on a DWORD boundary.
    void AlignToDWord()
    {
        while (m_bytes.size() % sizeof(DWORD) != 0)
            m_bytes.push_back(std::byte{0});
    }

    std::vector<std::byte> Take() { return std::move(m_bytes); }

private:
    void Append(const void* data, std::size_t size)
    {
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + size);
        std::memcpy(m_bytes.data() + at, data, size);
    }

    std::vector<std::byte> m_bytes;
};

DWORD DialogStyle(const DialogTemplate& dialog)
{
    DWORD style = DS_SETFONT;
    if (dialog.kind == DialogKind::Child) {
        // A page inside another dialog (WS_EX_CONTROLPARENT lets Tab walk
        // into it). Not DS_CONTROL: the dialog manager would take the thin
        // border away with the caption bits.
        style |= WS_CHILD;
        if (dialog.thinBorder)
            style |= WS_BORDER;
        if (dialog.visibleWhenCreated)
            style |= WS_VISIBLE;
        return style;
    }
    style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    if (dialog.minimizeBox)
        style |= WS_MINIMIZEBOX;
    if (dialog.visibleWhenCreated)
        style |= WS_VISIBLE;
    return style;
}

DWORD DialogExStyle(const DialogTemplate& dialog)
{
    return dialog.kind == DialogKind::Child ? WS_EX_CONTROLPARENT : 0;
}

DWORD StaticStyle(const ControlTemplate& control)
{
    // Texts are shown as written: an ampersand is no mnemonic.
    DWORD style = WS_GROUP | SS_NOPREFIX;
    switch (control.align) {
    case TextAlign::Left:
        style |= SS_LEFT;
        break;
    case TextAlign::Center:
        style |= SS_CENTER;
        break;
    case TextAlign::Right:
        style |= SS_RIGHT;
        break;
    }
    if (control.centerVertically)
        style |= SS_CENTERIMAGE;
    return style;
}

DWORD PushButtonStyle(const ControlTemplate& control)
{
    DWORD style = control.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (control.align == TextAlign::Center)
        style |= BS_CENTER;
    if (control.centerVertically)
        style |= BS_VCENTER;
    return style;
}

DWORD ControlStyle(const ControlTemplate& control)
{
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (control.tabStop)
        style |= WS_TABSTOP;
    switch (control.kind) {
    case ControlKind::Static:
        return style | StaticStyle(control);
    case ControlKind::Icon:
        return style | SS_ICON;
    case ControlKind::Edit:
        return style | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
    case ControlKind::PushButton:
        return style | PushButtonStyle(control);
    case ControlKind::CheckBox:
        return style | BS_AUTOCHECKBOX;
    case ControlKind::ComboBox:
        return style | CBS_DROPDOWNLIST | WS_VSCROLL;
    case ControlKind::TabControl:
        return style;
    }
    return style;
}

DWORD ControlExStyle(const ControlTemplate& control)
{
    // The tab control holds the pages: Tab walks through it into the page
    // that is shown.
    return control.kind == ControlKind::TabControl ? WS_EX_CONTROLPARENT : 0;
}

void WriteClass(TemplateWriter& out, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::Icon:
        out.Ordinal(kStaticClass);
        return;
    case ControlKind::Edit:
        out.Ordinal(kEditClass);
        return;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
        out.Ordinal(kButtonClass);
        return;
    case ControlKind::ComboBox:
        out.Ordinal(kComboBoxClass);
        return;
    case ControlKind::TabControl:
        out.Text(WC_TABCONTROLW);
        return;
    }
}

void WriteControl(TemplateWriter& out, const ControlTemplate& control)
{
    out.AlignToDWord();
    out.DWord(0); // help id
    out.DWord(ControlExStyle(control));
    out.DWord(ControlStyle(control));
    out.Short(static_cast<short>(control.rect.x));
    out.Short(static_cast<short>(control.rect.y));
    out.Short(static_cast<short>(control.rect.width));
    out.Short(static_cast<short>(control.rect.height));
    out.DWord(static_cast<DWORD>(control.id));
    WriteClass(out, control.kind);
    if (control.kind == ControlKind::Icon)
        out.Ordinal(static_cast<WORD>(kProgramIcon));
    else
        out.Text(Widen(control.text));
    out.Word(0); // no creation data
}

} // namespace

std::vector<std::byte> BuildExtendedDialogTemplate(const DialogTemplate& dialog)
{
    TemplateWriter out;
    out.Word(1);      // version
    out.Word(0xFFFF); // signature of the extended form
    out.DWord(0);     // help id
    out.DWord(DialogExStyle(dialog));
    out.DWord(DialogStyle(dialog));
    out.Word(static_cast<WORD>(dialog.controls.size()));
    out.Short(0); // position: DS_CENTER or the owner decides
    out.Short(0);
    out.Short(static_cast<short>(dialog.width));
    out.Short(static_cast<short>(dialog.height));
    out.Word(0); // no menu
    out.Word(0); // the dialog class
    out.Text(Widen(dialog.caption));
    out.Word(static_cast<WORD>(dialog.pointSize));
    out.Word(FW_NORMAL);
    out.Byte(FALSE); // not italic
    out.Byte(HANGUL_CHARSET);
    out.Text(Widen(dialog.fontFace));
    for (const ControlTemplate& control : dialog.controls)
        WriteControl(out, control);
    return out.Take();
}

} // namespace ui::win32
