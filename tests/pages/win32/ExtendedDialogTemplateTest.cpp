// The in-memory templates handed to the dialog manager. What the created
// dialogs show is tested through the windows; this checks what Wine's dialog
// manager drops on the way (the font's character set) and the record layout
// that every template shares.
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/win32/ExtendedDialogTemplate.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Reads a template's records in order.
class TemplateReader {
public:
    explicit TemplateReader(const std::vector<std::byte>& bytes)
        : m_bytes(bytes)
    {
    }

    template <class Value> Value Read()
    {
        Value value{};
        if (m_at + sizeof value > m_bytes.size()) {
            ADD_FAILURE() << "template ends early";
            return value;
        }
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

    // A text, or "#n" for a number in its place.
    std::string TextOrOrdinal()
    {
        std::wstring text;
        for (WORD c = Read<WORD>(); c != 0; c = Read<WORD>()) {
            if (c == 0xFFFF && text.empty())
                return "#" + std::to_string(Read<WORD>());
            text += static_cast<wchar_t>(c);
        }
        return ui::win32::Narrow(text);
    }

    void AlignToDWord() { m_at = (m_at + 3) & ~std::size_t{3}; }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    const std::vector<std::byte>& m_bytes;
    std::size_t m_at = 0;
};

class ExtendedTemplate : public ::testing::TestWithParam<int> {};

TEST_P(ExtendedTemplate, CarriesTheFontAndEveryControl)
{
    const ui::DialogTemplate& dialog = *res::FindDialogTemplate(GetParam());
    const std::vector<std::byte> bytes = ui::win32::BuildExtendedDialogTemplate(dialog);
    TemplateReader in(bytes);
    EXPECT_EQ(in.Read<WORD>(), 1);
    EXPECT_EQ(in.Read<WORD>(), 0xFFFF);
    in.Read<DWORD>(); // help id
    in.Read<DWORD>(); // extended style
    EXPECT_NE(in.Read<DWORD>() & DS_SETFONT, 0u);
    EXPECT_EQ(in.Read<WORD>(), dialog.controls.size());
    in.Read<short>();
    in.Read<short>();
    EXPECT_EQ(in.Read<short>(), dialog.width);
    EXPECT_EQ(in.Read<short>(), dialog.height);
    EXPECT_EQ(in.TextOrOrdinal(), ""); // no menu
    EXPECT_EQ(in.TextOrOrdinal(), ""); // the standard dialog class
    EXPECT_EQ(in.TextOrOrdinal(), dialog.caption);
    EXPECT_EQ(in.Read<WORD>(), dialog.pointSize);
    EXPECT_EQ(in.Read<WORD>(), FW_NORMAL);
    EXPECT_EQ(in.Read<BYTE>(), FALSE);
    EXPECT_EQ(in.Read<BYTE>(), HANGUL_CHARSET);
    EXPECT_EQ(in.TextOrOrdinal(), "맑은 고딕");

    for (const ui::ControlTemplate& control : dialog.controls) {
        in.AlignToDWord();
        in.Read<DWORD>(); // help id
        in.Read<DWORD>(); // extended style
        const DWORD style = in.Read<DWORD>();
        EXPECT_EQ((style & WS_TABSTOP) != 0, control.tabStop) << control.id;
        EXPECT_EQ(in.Read<short>(), control.rect.x) << control.id;
        EXPECT_EQ(in.Read<short>(), control.rect.y) << control.id;
        EXPECT_EQ(in.Read<short>(), control.rect.width) << control.id;
        EXPECT_EQ(in.Read<short>(), control.rect.height) << control.id;
        EXPECT_EQ(static_cast<int>(in.Read<DWORD>()), control.id);
        in.TextOrOrdinal(); // class
        const std::string title = in.TextOrOrdinal();
        if (control.kind == ui::ControlKind::Icon)
            EXPECT_EQ(title, "#128");
        else
            EXPECT_EQ(title, control.text) << control.id;
        EXPECT_EQ(in.Read<WORD>(), 0) << control.id; // no creation data
    }
    EXPECT_TRUE(in.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(Templates, ExtendedTemplate,
                         ::testing::Values(res::IDD_EFFICIENCY, res::IDD_ATTACK, res::IDD_MAIN, res::IDD_ABOUTBOX,
                                           res::IDD_STAT_PERCENT),
                         [](const auto& info) { return std::string(res::DialogTemplateOf(info.param).className); });

} // namespace
