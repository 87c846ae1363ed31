// What the Windows edition looks like from outside, as accessibility tools,
// automation and screen readers see it: the main window is a standard dialog
// captioned with the program's name, holding tab control 1049, whose pages
// are child dialogs holding the controls by their template numbers.
#include "PageTest.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "ui/pages/CAboutDlg.h"
#include "ui/win32/Utf16.h"
#include "ui/win32/Win32DialogWindow.h"
#include "ui/win32/WindowsApi.h"

#include <objbase.h>
#include <oleacc.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pagetest {
namespace {

using ui::win32::Narrow;

HWND HandleOf(const ui::Dialog& dialog)
{
    return static_cast<const ui::Win32DialogWindow&>(dialog.Window()).Handle();
}

std::string ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Narrow(name);
}

std::string CaptionOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return Narrow(text);
}

bool HasStyle(HWND window, LONG_PTR style)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

bool HasExStyle(HWND window, LONG_PTR style)
{
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & style) == style;
}

std::string WindowClassOf(ui::ControlKind kind)
{
    switch (kind) {
    case ui::ControlKind::Static:
    case ui::ControlKind::Icon:
        return "Static";
    case ui::ControlKind::Edit:
        return "Edit";
    case ui::ControlKind::PushButton:
    case ui::ControlKind::CheckBox:
        return "Button";
    case ui::ControlKind::ComboBox:
        return "ComboBox";
    case ui::ControlKind::TabControl:
        return "SysTabControl32";
    }
    return {};
}

using WindowStructure = PageTest;

TEST_F(WindowStructure, MainWindowIsADialogCaptionedWithTheProgramsName)
{
    HWND main = HandleOf(Main());
    EXPECT_EQ(ClassOf(main), "#32770");
    EXPECT_EQ(CaptionOf(main), "모아셈");
    EXPECT_TRUE(HasStyle(main, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_FALSE(HasStyle(main, WS_MAXIMIZEBOX));
    EXPECT_FALSE(HasStyle(main, WS_THICKFRAME));
    EXPECT_TRUE(HasExStyle(main, WS_EX_DLGMODALFRAME));
}

// The dialog manager puts the focus on the first tab stop, which is inside
// the page shown.
TEST_F(WindowStructure, TheFocusStartsInTheFirstEditBox)
{
    const FocusedControl focus = User().Focus();
    EXPECT_EQ(focus.window, &Efficiency().Window());
    EXPECT_EQ(focus.controlId, 1035);
}

TEST_F(WindowStructure, PagesAreChildDialogsOfTheTabControl)
{
    HWND tabs = GetDlgItem(HandleOf(Main()), res::IDC_TAB);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(ClassOf(tabs), "SysTabControl32");
    EXPECT_TRUE(HasExStyle(tabs, WS_EX_CONTROLPARENT));
    // Where the tab control keeps its pages: its client area less its tab
    // names and frame, as it says itself.
    RECT pageArea;
    GetClientRect(tabs, &pageArea);
    const RECT tabClient = pageArea;
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pageArea));
    RECT firstTab{};
    ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstTab)));

    for (const ui::Dialog* page : {static_cast<const ui::Dialog*>(&Efficiency()),
                                   static_cast<const ui::Dialog*>(&Attack()),
                                   static_cast<const ui::Dialog*>(&StatPercent())}) {
        const int id = page->Template().id;
        HWND window = HandleOf(*page);
        EXPECT_EQ(ClassOf(window), "#32770") << id;
        EXPECT_EQ(GetParent(window), tabs) << id;
        EXPECT_TRUE(HasStyle(window, WS_CHILD | WS_BORDER)) << id;
        EXPECT_TRUE(HasExStyle(window, WS_EX_CONTROLPARENT)) << id;

        // The page fills that area: below the tab names, inside the frame.
        RECT pageRect;
        GetWindowRect(window, &pageRect);
        MapWindowPoints(HWND_DESKTOP, tabs, reinterpret_cast<POINT*>(&pageRect), 2);
        EXPECT_EQ(pageRect.left, pageArea.left) << id;
        EXPECT_EQ(pageRect.top, pageArea.top) << id;
        EXPECT_EQ(pageRect.right, pageArea.right) << id;
        EXPECT_EQ(pageRect.bottom, pageArea.bottom) << id;
        EXPECT_GE(pageRect.top, firstTab.bottom) << id;
        EXPECT_GT(pageRect.left, tabClient.left) << id;
        EXPECT_LT(pageRect.right, tabClient.right) << id;
        EXPECT_LT(pageRect.bottom, tabClient.bottom) << id;
        // And every control of the page is inside it, whole.
        RECT pageClient;
        GetClientRect(window, &pageClient);
        for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            RECT controlRect;
            GetWindowRect(control, &controlRect);
            MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&controlRect), 2);
            EXPECT_LE(controlRect.right, pageClient.right) << "page " << id << " control " << GetDlgCtrlID(control);
            EXPECT_LE(controlRect.bottom, pageClient.bottom) << "page " << id << " control " << GetDlgCtrlID(control);
        }

        for (const ui::ControlTemplate& control : page->Template().controls) {
            if (control.id == ui::kUnaddressed)
                continue;
            HWND item = GetDlgItem(window, control.id);
            ASSERT_NE(item, nullptr) << "page " << id << " control " << control.id;
            EXPECT_EQ(ClassOf(item), WindowClassOf(control.kind)) << "page " << id << " control " << control.id;
        }
    }
}

TEST_F(WindowStructure, DialogsAreLaidOutInTheProgramsFont)
{
    for (const ui::Dialog* dialog : {static_cast<const ui::Dialog*>(&Main()),
                                     static_cast<const ui::Dialog*>(&Efficiency())}) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(*dialog), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW description{};
        ASSERT_NE(GetObjectW(font, sizeof description, &description), 0);
        // The character set of the template is not asked for here: Wine's
        // dialog manager makes every dialog font with DEFAULT_CHARSET.
        EXPECT_EQ(Narrow(description.lfFaceName), "맑은 고딕");
        EXPECT_EQ(description.lfWeight, FW_NORMAL);
    }
}

TEST_F(WindowStructure, MainWindowCarriesTheProgramsIcon)
{
    HWND main = HandleOf(Main());
    const LRESULT big = SendMessageW(main, WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(big, 0);
    EXPECT_NE(SendMessageW(main, WM_GETICON, ICON_SMALL, 0), 0);
    // Dragging the minimised window shows the same icon.
    EXPECT_EQ(SendMessageW(main, WM_QUERYDRAGICON, 0, 0), big);
}

TEST_F(WindowStructure, SystemMenuEndsWithASeparatorAndTheAboutItem)
{
    HMENU menu = GetSystemMenu(HandleOf(Main()), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_NE(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(res::IDM_ABOUTBOX));
}

TEST_F(WindowStructure, AboutBoxShowsTheProgramsIcon)
{
    CAboutDlg about;
    about.Create();
    HWND window = HandleOf(about);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassOf(window), "#32770");
    EXPECT_EQ(CaptionOf(window), "모아셈 정보");
    bool iconShown = false;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            iconShown = SendMessageW(child, STM_GETICON, 0, 0) != 0;
    }
    EXPECT_TRUE(iconShown);
    // The ampersand of the first line is shown as it is.
    EXPECT_TRUE(HasStyle(GetWindow(GetWindow(window, GW_CHILD), GW_HWNDNEXT), SS_NOPREFIX));
}

// The name a screen reader announces for a control.
std::string AccessibleNameOf(HWND control)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name) {
        text = Narrow(name);
        SysFreeString(name);
    }
    accessible->Release();
    return text;
}

struct NameCase {
    const char* name;
    int page;
    int control;
    std::string accessibleName;
};

// A failing case is named in the test's output instead of shown as bytes.
void PrintTo(const NameCase& test, std::ostream* out)
{
    *out << test.name;
}

class AccessibleName : public PageTest, public ::testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
};

TEST_P(AccessibleName, ComesFromTheCaption)
{
    const ui::Dialog* pages[] = {&Efficiency(), &Attack(), &StatPercent()};
    HWND control = GetDlgItem(HandleOf(*pages[GetParam().page]), GetParam().control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(AccessibleNameOf(control), GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleName,
    ::testing::Values(NameCase{"EditBox", 0, 1035, "1. 크리율 (%) :"},
                      NameCase{"OptionBox", 0, 1000, "공(마력) +1 = 주스탯 +0.00000"},
                      NameCase{"WeaponListAfterTheJobList", 1, res::IDC_WEAPON, "2. 사용 무기 :"},
                      NameCase{"SkillList", 2, res::IDC_SKILL, "1. 메용 스킬 수치(%) :"},
                      NameCase{"HelpButton", 0, res::IDC_EFF_HELP, "스탯퍼 미적용 주스탯 도움말"}),
    ::testing::PrintToStringParamName());

// A screen reader announces each page by its tab's name, and the About box's
// icon by a name in words.
TEST_F(WindowStructure, PagesAndTheAboutIconHaveNames)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const char* const tabNames[] = {"모아셈", "공격력 계산기", "스탯퍼 계산기"};
    const ui::Dialog* pages[] = {&Efficiency(), &Attack(), &StatPercent()};
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(CaptionOf(HandleOf(*pages[tab])), tabNames[tab]);
        EXPECT_EQ(AccessibleNameOf(HandleOf(*pages[tab])), tabNames[tab]);
    }
    CAboutDlg about;
    about.Create();
    HWND icon = GetWindow(HandleOf(about), GW_CHILD); // the first control of the template
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(AccessibleNameOf(icon), "모아셈 아이콘");
}

HWND LabelOf(const ui::Dialog& page, int label)
{
    return GetDlgItem(HandleOf(page), label);
}

// How a label now draws its text: its font, and the letter spacing it adds.
struct DrawnText {
    HFONT font = nullptr;
    double letterSpacing = 0;
};

DrawnText DrawnTextOf(const ui::Dialog& page, int label)
{
    return {reinterpret_cast<HFONT>(SendMessageW(LabelOf(page, label), WM_GETFONT, 0, 0)),
            static_cast<const ui::Win32DialogWindow&>(page.Window()).LetterSpacing(label)};
}

// The width of a label's text as it draws it: the text's extent in the
// label's font, with the spacing between each two characters.
double DrawnWidthOf(const ui::Dialog& page, int label)
{
    wchar_t text[256] = {};
    const int length = GetWindowTextW(LabelOf(page, label), text, 256);
    const DrawnText drawn = DrawnTextOf(page, label);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, drawn.font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size.cx + (length > 0 ? (length - 1) * drawn.letterSpacing : 0);
}

int RoomOf(const ui::Dialog& page, int label)
{
    RECT box;
    GetClientRect(LabelOf(page, label), &box);
    return box.right;
}

struct LongText {
    ui::Dialog* page;
    int label;
    const char* text;
};

// The longest results are shown whole: the label sets its letters closer,
// or takes a smaller size of the dialog's font, while its text is too wide,
// and the dialog's font with its own spacing again for a text that fits.
TEST_F(WindowStructure, LongResultsAreShownWhole)
{
    const LongText cases[] = {
        {&Attack(), res::IDC_ATK_RESULT, "계산된 공격력(마력) : 1999999980"},
        {&Attack(), res::IDC_ATK_RESULT, "계산된 공격력(마력) : 2147483647"},
        {&Efficiency(), 1014, "방무 +1000006055.71930%"},
        {&StatPercent(), res::IDC_STAT_RESULT, "계산된 스탯퍼 수치 : -2147483648%"},
    };
    for (const LongText& c : cases) {
        c.page->SetItemText(c.label, c.text);
        EXPECT_EQ(c.page->GetItemText(c.label), c.text);
        EXPECT_LE(DrawnWidthOf(*c.page, c.label), RoomOf(*c.page, c.label)) << c.text;
    }
    Attack().SetItemText(res::IDC_ATK_RESULT, "계산된 공격력(마력) : 92");
    const DrawnText drawn = DrawnTextOf(Attack(), res::IDC_ATK_RESULT);
    EXPECT_EQ(reinterpret_cast<LRESULT>(drawn.font), SendMessageW(HandleOf(Attack()), WM_GETFONT, 0, 0));
    EXPECT_EQ(drawn.letterSpacing, 0);
}

// The columns of a label's picture that hold any of its text's pixels:
// the first and one past the last, or {0, 0} for none.
std::pair<int, int> InkColumns(HWND label)
{
    RECT box;
    GetClientRect(label, &box);
    HDC screen = GetDC(label);
    const COLORREF background = GetPixel(screen, 0, 0);
    int first = -1;
    int end = 0;
    for (int x = 0; x < box.right; ++x) {
        for (int y = 0; y < box.bottom; ++y) {
            if (GetPixel(screen, x, y) != background) {
                if (first < 0)
                    first = x;
                end = x + 1;
                break;
            }
        }
    }
    ReleaseDC(label, screen);
    return first < 0 ? std::pair(0, 0) : std::pair(first, end);
}

// A label with its letters set closer draws them so itself: its whole text,
// narrower than the font sets it, inside its box.
TEST_F(WindowStructure, LettersSetCloserAreDrawnCloser)
{
    ChooseTab(1);
    HWND label = LabelOf(Attack(), res::IDC_ATK_RESULT);
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(HandleOf(Attack()), WM_GETFONT, 0, 0));
    // A result a little too wide for the label in the font's own spacing.
    std::string text;
    for (const char* candidate : {"계산된 공격력(마력) : 99999999", "계산된 공격력(마력) : 999999999",
                                  "계산된 공격력(마력) : 1999999980", "계산된 공격력(마력) : 2147483647"}) {
        Attack().SetItemText(res::IDC_ATK_RESULT, candidate);
        const DrawnText drawn = DrawnTextOf(Attack(), res::IDC_ATK_RESULT);
        if (drawn.letterSpacing < 0 && drawn.font == dialogFont) {
            text = candidate;
            break;
        }
    }
    ASSERT_FALSE(text.empty()) << "no result was set closer";
    const double spacing = DrawnTextOf(Attack(), res::IDC_ATK_RESULT).letterSpacing;
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const auto [first, end] = InkColumns(label);

    const std::wstring wide = ui::win32::Widen(text);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, dialogFont);
    SIZE natural{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &natural);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    const double closer = natural.cx + (static_cast<double>(wide.size()) - 1) * spacing;

    const int room = RoomOf(Attack(), res::IDC_ATK_RESULT);
    EXPECT_GT(natural.cx, room) << text;
    EXPECT_LE(end, room) << text;
    // The ink spans the text set closer, less the side bearings of its
    // first and last characters.
    EXPECT_LE(end - first, closer + 1) << text;
    EXPECT_GE(end - first, closer - 4) << text;

    // Disabled, it is drawn in grey, and still set closer.
    const std::vector<std::uint32_t> enabled = User().PictureAround(Attack(), res::IDC_ATK_RESULT);
    Attack().EnableItem(res::IDC_ATK_RESULT, false);
    EXPECT_NE(User().PictureAround(Attack(), res::IDC_ATK_RESULT), enabled);
    EXPECT_EQ(InkColumns(label), std::pair(first, end));
}

} // namespace
} // namespace pagetest
