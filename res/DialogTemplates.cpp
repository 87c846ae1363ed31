// The program's five dialogs as data. Controls are listed in creation order,
// which is also the order the Tab key walks through them.
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"
#include "ui/dialog/DialogTemplate.h"

#include "QuorinVersion.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace res {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogKind;
using ui::DialogTemplate;
using ui::TextAlign;

using ui::NarrowCell;

// An input box: empty text, a tab stop, and only id, rect and narrow cell beyond that. Its caption
// is a separate static whose captionOf carries this id, so moving an input means moving its
// caption too, in both the wide rect and the narrow cell.
constexpr ControlTemplate Edit(int id, ui::DialogUnitRect rect, NarrowCell narrow)
{
    // C++20 designated initializers must follow ControlTemplate's member order, so a member added
    // here has to sit at its declared place among kind, id, text, rect, tabStop and narrow;
    // members left out take the struct's own defaults.
    return {.kind = ControlKind::Edit, .id = id, .rect = rect, .tabStop = true, .narrow = narrow};
}

// A push button with a tab stop but without mainAction; each page's about button is built through
// it, and nothing else is.
constexpr ControlTemplate Button(int id, std::string_view text, ui::DialogUnitRect rect, NarrowCell narrow)
{
    return {.kind = ControlKind::PushButton, .id = id, .text = text, .rect = rect, .tabStop = true, .narrow = narrow};
}

// The page's main action: the button that works the page's figures out.
constexpr ControlTemplate MainButton(int id, std::string_view text, ui::DialogUnitRect rect, NarrowCell narrow)
{
    // Only mainAction differs from Button; each of the three pages builds exactly one control this
    // way, its calculate button, and no other template in this file sets that flag.
    return {.kind = ControlKind::PushButton,
            .id = id,
            .text = text,
            .rect = rect,
            .tabStop = true,
            .mainAction = true,
            .narrow = narrow};
}

// A plain left-aligned caption. Its id is either CaptionOf(input) or ui::kUnaddressed, and
// captionOf is the input it names, or 0 for the About box's two text lines, which name nothing. On
// the efficiency page CaptionOf puts the eleven captions at 1024 (for IDC_CRIT_RATE 1035) up to
// 1034 (for IDC_IGNORE_DEFENSE 1045), between the last equation id, IDC_EQUATION_FIRST + 7 = 1023,
// and the first input.
constexpr ControlTemplate Label(int id, std::string_view text, ui::DialogUnitRect rect, int captionOf,
                                NarrowCell narrow)
{
    return {.kind = ControlKind::Static,
            .id = id,
            .text = text,
            .rect = rect,
            .captionOf = captionOf,
            .narrow = narrow};
}

// Right-aligned and without captionOf. The efficiency page's eight equation texts use it so that
// each ends close to its result label: a rect at x 30 with width 62 ends at 92, and the result
// beside it starts at 98.
constexpr ControlTemplate RightLabel(int id, std::string_view text, ui::DialogUnitRect rect, NarrowCell narrow)
{
    return {.kind = ControlKind::Static,
            .id = id,
            .text = text,
            .rect = rect,
            .align = TextAlign::Right,
            .narrow = narrow};
}

// A centred static with no id argument, used for the pages' top warnings and the two-line notes
// under the attack and stat-percent results. centerVertically is false for the top warnings of the
// efficiency and attack pages and true for every other use.
constexpr ControlTemplate CenteredNote(std::string_view text, ui::DialogUnitRect rect, bool centerVertically,
                                       NarrowCell narrow)
{
    return {.kind = ControlKind::Static,
            .text = text,
            .rect = rect,
            .align = TextAlign::Center,
            .centerVertically = centerVertically,
            .narrow = narrow};
}

// A left-aligned static whose text sits in the middle of its box.
constexpr ControlTemplate MiddleLabel(int id, std::string_view text, ui::DialogUnitRect rect, int captionOf,
                                      NarrowCell narrow)
{
    // Used for every caption on the attack and stat-percent pages and for their result headings,
    // which pass captionOf 0. Its boxes are 11 or 12 units high, about an edit box's 12, so
    // vertical centring lines the text up with the box beside it.
    return {.kind = ControlKind::Static,
            .id = id,
            .text = text,
            .rect = rect,
            .centerVertically = true,
            .captionOf = captionOf,
            .narrow = narrow};
}

// A label showing a result: a screen reader reads out its new texts.
constexpr ControlTemplate ResultLabel(int id, std::string_view text, ui::DialogUnitRect rect, bool centerVertically,
                                      NarrowCell narrow)
{
    // centerVertically is false for the eight efficiency results, whose 8-unit boxes match their
    // equation labels, and true for the single results of the attack and stat-percent pages, whose
    // boxes are 12 and 11 high. The text given here is only the starting text.
    return {.kind = ControlKind::Static,
            .id = id,
            .text = text,
            .rect = rect,
            .centerVertically = centerVertically,
            .announcesResult = true,
            .narrow = narrow};
}

// The option boxes take Tab too, so that the keyboard reaches them.
constexpr ControlTemplate OptionBox(int id, ui::DialogUnitRect rect, NarrowCell narrow)
{
    // A bare 8 by 8 box without text. On the efficiency page each sits just left of its equation
    // label: the box spans x 20 to 28 and the label starts at x 30, or x 184 to 192 and 194 in the
    // right column.
    return {.kind = ControlKind::CheckBox, .id = id, .rect = rect, .tabStop = true, .narrow = narrow};
}

// A combo box with a tab stop. items is held as a span, which does not copy, so the strings must
// outlive the template; kSkillItems, at namespace scope, does. The job and weapon lists pass
// nothing, so the template gives them no items.
constexpr ControlTemplate DropDownList(int id, ui::DialogUnitRect rect, NarrowCell narrow,
                                       std::span<const std::string_view> items = {})
{
    return {.kind = ControlKind::ComboBox,
            .id = id,
            .rect = rect,
            .tabStop = true,
            .initialItems = items,
            .narrow = narrow};
}

// The cells of the narrow arrangements, on the grid of twelve columns: a
// line of its own; a caption and, after it, the box it names; and the
// halves of a line.
constexpr NarrowCell Whole(int row)
{
    // Runs from column 1 across all ui::kNarrowColumns columns, so nothing else shares the row.
    // The pages' warnings, result headings, results and notes use it, and so does the main
    // window's tab control.
    return {.row = row, .column = 1, .span = ui::kNarrowColumns};
}

constexpr NarrowCell CaptionCell(int row)
{
    // Columns 1 to 7, leaving 8 to 12 for BoxCell on the same row: 7 + 5 = 12, the whole line.
    return {.row = row, .column = 1, .span = 7};
}

constexpr NarrowCell BoxCell(int row)
{
    // Starts at column 8, right after a CaptionCell. The attack page's two lists instead use
    // columns 6 to 12 after five-column captions: 5 + 7 = 12.
    return {.row = row, .column = 8, .span = 5};
}

constexpr NarrowCell LeftHalf(int row)
{
    // Columns 1 to 6; RightHalf takes 7 to 12. Every page puts its calculate button here and its
    // about button in the right half of the same row, and the About box uses RightHalf alone for
    // its OK button.
    return {.row = row, .column = 1, .span = 6};
}

constexpr NarrowCell RightHalf(int row)
{
    return {.row = row, .column = 7, .span = 6};
}

// An equivalence of the first tab on a narrow screen: its option box, then
// what is raised, then what that is worth.
constexpr NarrowCell OptionCell(int row)
{
    // Columns 1 and 2. With EquationCell's 3 to 7 and ResultCell's 8 to 12, the three fill the
    // row: 2 + 5 + 5 = 12. The help button and its caption on row 6 reuse the same split, written
    // out by hand.
    return {.row = row, .column = 1, .span = 2};
}

constexpr NarrowCell EquationCell(int row)
{
    return {.row = row, .column = 3, .span = 5};
}

constexpr NarrowCell ResultCell(int row)
{
    // Same columns as BoxCell, so on a narrow screen the results line up with the input boxes
    // above them.
    return {.row = row, .column = 8, .span = 5};
}

// Stat efficiency (tab 0). Narrow: the note, the eleven inputs one a line,
// the buttons, then the equivalences, the left column's before the right's.
constexpr std::array kEfficiencyControls{
    Edit(IDC_CRIT_RATE, {129, 32, 40, 12}, BoxCell(2)),
    Edit(IDC_CRIT_DAMAGE, {129, 46, 40, 12}, BoxCell(3)),
    Edit(IDC_MAIN_STAT_PERCENT, {129, 60, 40, 12}, BoxCell(4)),
    Edit(IDC_MAIN_STAT, {129, 74, 40, 12}, BoxCell(5)),
    Edit(IDC_FLAT_MAIN_STAT, {129, 89, 40, 12}, BoxCell(6)),
    Edit(IDC_SUB_STAT, {129, 103, 40, 12}, BoxCell(7)),
    Edit(IDC_TOTAL_ATTACK, {270, 32, 40, 12}, BoxCell(8)),
    Edit(IDC_ATTACK_PERCENT, {270, 46, 40, 12}, BoxCell(9)),
    Edit(IDC_BOSS_DAMAGE, {270, 60, 40, 12}, BoxCell(10)),
    Edit(IDC_MONSTER_DEFENSE, {270, 74, 40, 12}, BoxCell(11)),
    Edit(IDC_IGNORE_DEFENSE, {270, 89, 40, 12}, BoxCell(12)),
    MainButton(IDC_EFF_CALCULATE, "계산하기", {193, 109, 48, 14}, LeftHalf(13)),
    Button(IDC_EFF_ABOUT, "프로그램 정보", {259, 109, 49, 14}, RightHalf(13)),
    OptionBox(IDC_OPTION_FIRST + 0, {20, 132, 8, 8}, OptionCell(14)),
    OptionBox(IDC_OPTION_FIRST + 1, {20, 150, 8, 8}, OptionCell(15)),
    OptionBox(IDC_OPTION_FIRST + 2, {20, 169, 8, 8}, OptionCell(16)),
    OptionBox(IDC_OPTION_FIRST + 3, {20, 188, 8, 8}, OptionCell(17)),
    OptionBox(IDC_OPTION_FIRST + 4, {184, 132, 8, 8}, OptionCell(18)),
    ResultLabel(IDC_RESULT_FIRST + 0, "주스탯 +0.00000", {98, 132, 75, 8}, false, ResultCell(14)),
    ResultLabel(IDC_RESULT_FIRST + 1, "주스탯 +0.00000", {98, 150, 75, 8}, false, ResultCell(15)),
    ResultLabel(IDC_RESULT_FIRST + 2, "주스탯 +0.00000%", {98, 169, 76, 8}, false, ResultCell(16)),
    ResultLabel(IDC_RESULT_FIRST + 4, "주스탯 +0.00000%", {261, 132, 76, 8}, false, ResultCell(18)),
    ResultLabel(IDC_RESULT_FIRST + 3, "공(마력) +0.00000", {98, 188, 76, 8}, false, ResultCell(17)),
    RightLabel(IDC_EQUATION_FIRST + 0, "공(마력)  +1  =", {30, 132, 62, 8}, EquationCell(14)),
    RightLabel(IDC_EQUATION_FIRST + 1, "주스탯  +1%  =", {30, 150, 62, 8}, EquationCell(15)),
    RightLabel(IDC_EQUATION_FIRST + 2, "크리댐  +1%  =", {30, 169, 62, 8}, EquationCell(16)),
    RightLabel(IDC_EQUATION_FIRST + 4, "공(마력) +1%  =", {194, 132, 62, 8}, EquationCell(18)),
    RightLabel(IDC_EQUATION_FIRST + 3, "주스탯  +1%  =", {30, 188, 62, 8}, EquationCell(17)),
    Label(CaptionOf(IDC_CRIT_RATE), "1. 크리율 (%) :", {48, 33, 45, 8}, IDC_CRIT_RATE, CaptionCell(2)),
    Label(CaptionOf(IDC_CRIT_DAMAGE), "2. 크리댐 (%) :", {48, 48, 45, 8}, IDC_CRIT_DAMAGE, CaptionCell(3)),
    Label(CaptionOf(IDC_MAIN_STAT_PERCENT), "3. 주스탯퍼 (%) :", {48, 62, 53, 8}, IDC_MAIN_STAT_PERCENT,
          CaptionCell(4)),
    Label(CaptionOf(IDC_MAIN_STAT), "4. 스탯창 주스탯 :", {48, 76, 56, 8}, IDC_MAIN_STAT, CaptionCell(5)),
    // Narrow, after the "?" that explains it.
    Label(CaptionOf(IDC_FLAT_MAIN_STAT), "5. 스탯퍼 미적용 주스탯 :", {48, 91, 78, 8}, IDC_FLAT_MAIN_STAT,
          {.row = 6, .column = 3, .span = 5}),
    Label(CaptionOf(IDC_SUB_STAT), "6. 스탯창 부스탯 :", {48, 105, 57, 8}, IDC_SUB_STAT, CaptionCell(7)),
    Label(CaptionOf(IDC_TOTAL_ATTACK), "7. 총 공격력(마력) :", {189, 33, 61, 8}, IDC_TOTAL_ATTACK, CaptionCell(8)),
    Label(CaptionOf(IDC_ATTACK_PERCENT), "8. 공격력(마력)퍼 (%) :", {189, 48, 73, 8}, IDC_ATTACK_PERCENT,
          CaptionCell(9)),
    CenteredNote("주스탯 관련 계산에서 제논과 데몬 어벤져는 예외입니다.", {7, 14, 334, 8}, false, Whole(1)),
    OptionBox(IDC_OPTION_FIRST + 5, {184, 150, 8, 8}, OptionCell(19)),
    ResultLabel(IDC_RESULT_FIRST + 5, "보공 +0.00000%", {261, 150, 76, 8}, false, ResultCell(19)),
    RightLabel(IDC_EQUATION_FIRST + 5, "공(마력) +1%  =", {194, 150, 62, 8}, EquationCell(19)),
    OptionBox(IDC_OPTION_FIRST + 6, {184, 169, 8, 8}, OptionCell(20)),
    ResultLabel(IDC_RESULT_FIRST + 6, "방무 +0.00000%", {261, 169, 76, 8}, false, ResultCell(20)),
    RightLabel(IDC_EQUATION_FIRST + 6, "공(마력) +1%  =", {194, 169, 62, 8}, EquationCell(20)),
    OptionBox(IDC_OPTION_FIRST + 7, {184, 188, 8, 8}, OptionCell(21)),
    ResultLabel(IDC_RESULT_FIRST + 7, "공(마력) +0.00000", {261, 188, 76, 8}, false, ResultCell(21)),
    RightLabel(IDC_EQUATION_FIRST + 7, "보공  +1%  =", {194, 188, 62, 8}, EquationCell(21)),
    Label(CaptionOf(IDC_BOSS_DAMAGE), "9. 보공+댐퍼(%) :", {189, 62, 61, 8}, IDC_BOSS_DAMAGE, CaptionCell(10)),
    Label(CaptionOf(IDC_MONSTER_DEFENSE), "10. 몬스터 방어율 (%) :", {189, 76, 73, 8}, IDC_MONSTER_DEFENSE,
          CaptionCell(11)),
    Label(CaptionOf(IDC_IGNORE_DEFENSE), "11. 방어율 무시 (%) :", {189, 91, 73, 8}, IDC_IGNORE_DEFENSE,
          CaptionCell(12)),
    // After the option boxes: Tab takes them in reading order, the left
    // column and then the right, and "?" last.
    ControlTemplate{.kind = ControlKind::PushButton,
                    .id = IDC_EFF_HELP,
                    .text = "?",
                    .rect = {31, 90, 11, 10},
                    .align = TextAlign::Center,
                    .centerVertically = true,
                    .tabStop = true,
                    .accessibleName = "스탯퍼 미적용 주스탯 도움말",
                    .narrow = {.row = 6, .column = 1, .span = 2}},
};

// Attack power (tab 1). Narrow: the note, the lists and inputs one a line,
// the buttons, then the result with its notes.
constexpr std::array kAttackControls{
    MiddleLabel(ui::kUnaddressed, "1. 직업 :", {24, 36, 37, 12}, IDC_JOB, {.row = 2, .column = 1, .span = 5}),
    DropDownList(IDC_JOB, {99, 36, 58, 30}, {.row = 2, .column = 6, .span = 7}),
    DropDownList(IDC_WEAPON, {99, 64, 58, 30}, {.row = 3, .column = 6, .span = 7}),
    MiddleLabel(ui::kUnaddressed, "2. 사용 무기 :", {24, 64, 47, 12}, IDC_WEAPON, {.row = 3, .column = 1, .span = 5}),
    MiddleLabel(ui::kUnaddressed, "3. 최대 스탯 공격력 :", {24, 93, 67, 12}, IDC_ATK_STAT_ATTACK, CaptionCell(4)),
    Edit(IDC_ATK_STAT_ATTACK, {99, 93, 50, 12}, BoxCell(4)),
    MiddleLabel(ui::kUnaddressed, "4. 스탯창 주스탯 :", {24, 123, 67, 12}, IDC_ATK_MAIN_STAT, CaptionCell(5)),
    Edit(IDC_ATK_MAIN_STAT, {99, 123, 50, 12}, BoxCell(5)),
    MiddleLabel(ui::kUnaddressed, "5. 스탯창 부스탯 :", {24, 152, 67, 12}, IDC_ATK_SUB_STAT, CaptionCell(6)),
    Edit(IDC_ATK_SUB_STAT, {99, 152, 50, 12}, BoxCell(6)),
    MiddleLabel(ui::kUnaddressed, "6. 대미지퍼(%) : ", {24, 182, 67, 12}, IDC_ATK_DAMAGE_PERCENT, CaptionCell(7)),
    Edit(IDC_ATK_DAMAGE_PERCENT, {99, 182, 50, 12}, BoxCell(7)),
    MiddleLabel(ui::kUnaddressed, "7. 최종 대미지퍼(%) : ", {192, 36, 67, 12}, IDC_ATK_FINAL_DAMAGE_PERCENT,
                CaptionCell(8)),
    Edit(IDC_ATK_FINAL_DAMAGE_PERCENT, {266, 36, 50, 12}, BoxCell(8)),
    MiddleLabel(ui::kUnaddressed, "8. 공격력(마력)퍼(%) : ", {192, 64, 67, 12}, IDC_ATK_ATTACK_PERCENT,
                CaptionCell(9)),
    Edit(IDC_ATK_ATTACK_PERCENT, {266, 64, 50, 12}, BoxCell(9)),
    MainButton(IDC_ATK_CALCULATE, "계산하기", {198, 93, 50, 14}, LeftHalf(10)),
    Button(IDC_ATK_ABOUT, "프로그램 정보", {263, 93, 50, 14}, RightHalf(10)),
    MiddleLabel(ui::kUnaddressed, "9. 결과", {192, 123, 67, 12}, 0, Whole(11)),
    ResultLabel(IDC_ATK_RESULT, "계산된 공격력(마력) : 0", {211, 146, 100, 12}, true, Whole(12)),
    CenteredNote("계산기의 탭을 넘기면 모아셈에", {176, 168, 157, 12}, true, Whole(13)),
    CenteredNote("공격력이 자동으로 입력됩니다.", {176, 182, 157, 12}, true, Whole(14)),
    CenteredNote("공격력 계산에서 제논과 데몬 어벤져는 예외입니다.", {7, 14, 337, 11}, false, Whole(1)),
};

// Stat percent (tab 2). Narrow: the note, the skill and the inputs one a
// line, the buttons, then the result with its notes.
constexpr std::array<std::string_view, 2> kSkillItems{"15", "16"};

// Among the controls that set tabStop, the skill list comes first and the about button last, with
// the three edits between in row order. Tab therefore follows the numbered captions 1 to 4, even
// though the captions themselves are created later. Narrow rows run from 1, the warning, to 10,
// the second note.
constexpr std::array kStatPercentControls{
    DropDownList(IDC_SKILL, {102, 32, 48, 30}, BoxCell(2), kSkillItems),
    Edit(IDC_STAT_AP, {123, 65, 39, 12}, BoxCell(3)),
    Edit(IDC_STAT_BEFORE, {265, 31, 39, 12}, BoxCell(4)),
    Edit(IDC_STAT_AFTER, {265, 65, 39, 12}, BoxCell(5)),
    MainButton(IDC_STAT_CALCULATE, "계산하기", {28, 96, 50, 14}, LeftHalf(6)),
    Button(IDC_STAT_ABOUT, "프로그램 정보", {106, 96, 50, 14}, RightHalf(6)),
    MiddleLabel(ui::kUnaddressed, "1. 메용 스킬 수치(%) :", {23, 32, 74, 11}, IDC_SKILL, CaptionCell(2)),
    CenteredNote("스탯퍼 계산에서 데몬 어벤져는 예외입니다.", {7, 7, 325, 10}, true, Whole(1)),
    MiddleLabel(ui::kUnaddressed, "2. 스탯의 AP 수치(기본 4포함) : ", {23, 65, 100, 11}, IDC_STAT_AP, CaptionCell(3)),
    MiddleLabel(ui::kUnaddressed, "3. 메용 사용 전 스탯 수치 :", {171, 31, 84, 11}, IDC_STAT_BEFORE, CaptionCell(4)),
    MiddleLabel(ui::kUnaddressed, "4. 메용 사용 후 스탯 수치 :", {171, 65, 84, 11}, IDC_STAT_AFTER, CaptionCell(5)),
    MiddleLabel(ui::kUnaddressed, "5. 결과", {171, 96, 35, 11}, 0, Whole(7)),
    ResultLabel(IDC_STAT_RESULT, "계산된 스탯퍼 수치 : 0%", {194, 126, 103, 11}, true, Whole(8)),
    CenteredNote("계산기의 탭을 넘기면 모아셈에", {191, 166, 132, 11}, true, Whole(9)),
    CenteredNote("스탯퍼가 자동으로 입력됩니다.", {191, 180, 132, 11}, true, Whole(10)),
};

// Main window.
constexpr std::array kMainControls{
    ControlTemplate{.kind = ControlKind::TabControl, .id = IDC_TAB, .rect = {7, 7, 443, 257}, .narrow = Whole(1)},
};

// About box. Narrow: the icon before the two lines, the button below them.
constexpr std::array kAboutControls{
    ControlTemplate{.kind = ControlKind::Icon,
                    .rect = {14, 14, 14, 13},
                    .accessibleName = "모아셈 아이콘",
                    .narrow = {.row = 1, .column = 1, .span = 2}},
    Label(ui::kUnaddressed,
          "모아셈 " QUORIN_VERSION_MAJOR_STRING "." QUORIN_VERSION_MINOR_STRING "  만든 이: Quorin & 친구들",
          {42, 14, 121, 8}, 0, {.row = 1, .column = 3, .span = 10}),
    Label(ui::kUnaddressed, "스탯 효율·공격력·스탯퍼 계산기", {42, 26, 114, 8}, 0, {.row = 2, .column = 3, .span = 10}),
    ControlTemplate{.kind = ControlKind::PushButton,
                    .id = ui::kIdOk,
                    .text = "확인",
                    .rect = {113, 41, 50, 14},
                    .tabStop = true,
                    .defaultButton = true,
                    .narrow = RightHalf(3)},
};

// FindDialogTemplate returns the first entry with a matching id, so each id must appear once here.
// The five are distinct, and the order affects only which entry the scan reaches first. Of the
// three Child pages, only the efficiency page sets visibleWhenCreated. Their sizes, 348 by 212,
// 351 by 210 and 339 by 208, are all under the main dialog's tab control, which is 443 by 257 at
// (7, 7) in a 456 by 271 dialog.
constexpr std::array kTemplates{
    DialogTemplate{.id = IDD_EFFICIENCY,
                   .className = "CQuorinDlg",
                   .kind = DialogKind::Child,
                   .width = 348,
                   .height = 212,
                   .thinBorder = true,
                   .visibleWhenCreated = true,
                   .controls = kEfficiencyControls},
    DialogTemplate{.id = IDD_ATTACK,
                   .className = "CCalAtkDlg",
                   .kind = DialogKind::Child,
                   .width = 351,
                   .height = 210,
                   .thinBorder = true,
                   .controls = kAttackControls},
    DialogTemplate{.id = IDD_MAIN,
                   .className = "CBackDlg",
                   .caption = "모아셈",
                   .width = 456,
                   .height = 271,
                   .pointSize = 8,
                   .minimizeBox = true,
                   .controls = kMainControls},
    DialogTemplate{.id = IDD_ABOUTBOX,
                   .className = "CAboutDlg",
                   .caption = "모아셈 정보",
                   .width = 170,
                   .height = 62,
                   .controls = kAboutControls},
    DialogTemplate{.id = IDD_STAT_PERCENT,
                   .className = "CalStatDlg",
                   .kind = DialogKind::Child,
                   .width = 339,
                   .height = 208,
                   .thinBorder = true,
                   .controls = kStatPercentControls},
};

} // namespace

// A linear scan of five entries. The pointer points into a namespace-scope constexpr array, so it
// stays valid for the whole run and must not be freed.
const ui::DialogTemplate* FindDialogTemplate(int id)
{
    for (const DialogTemplate& dialog : kTemplates) {
        if (dialog.id == id)
            return &dialog;
    }
    // Any other id, such as 0 or a control id like IDC_TAB, ends here.
    return nullptr;
}

const ui::DialogTemplate& DialogTemplateOf(int id)
{
    const DialogTemplate* found = FindDialogTemplate(id);
    if (!found) {
        // The id goes to stderr before abort. For example, id 12, which is not in kTemplates,
        // prints "quorin: no dialog template 12".
        std::fprintf(stderr, "quorin: no dialog template %d\n", id);
        // abort neither returns nor unwinds, so no caller ever receives a reference built from
        // nullptr.
        std::abort();
    }
    return *found;
}

} // namespace res
