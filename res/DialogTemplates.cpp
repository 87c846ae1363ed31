// The program's five dialogs as data. Controls are listed in creation order,
// which is also the order the Tab key walks through them.
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"

#include "QuorinVersion.h"

#include <array>

namespace res {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogKind;
using ui::DialogTemplate;
using ui::TextAlign;

constexpr ControlTemplate Edit(int id, ui::DialogUnitRect rect)
{
    return {.kind = ControlKind::Edit, .id = id, .rect = rect, .tabStop = true};
}

constexpr ControlTemplate Button(int id, std::string_view text, ui::DialogUnitRect rect)
{
    return {.kind = ControlKind::PushButton, .id = id, .text = text, .rect = rect, .tabStop = true};
}

constexpr ControlTemplate Label(int id, std::string_view text, ui::DialogUnitRect rect, int captionOf = 0)
{
    return {.kind = ControlKind::Static, .id = id, .text = text, .rect = rect, .captionOf = captionOf};
}

constexpr ControlTemplate RightLabel(int id, std::string_view text, ui::DialogUnitRect rect)
{
    return {.kind = ControlKind::Static, .id = id, .text = text, .rect = rect, .align = TextAlign::Right};
}

constexpr ControlTemplate CenteredNote(std::string_view text, ui::DialogUnitRect rect, bool centerVertically)
{
    return {.kind = ControlKind::Static,
            .text = text,
            .rect = rect,
            .align = TextAlign::Center,
            .centerVertically = centerVertically};
}

// A left-aligned static whose text sits in the middle of its box.
constexpr ControlTemplate MiddleLabel(int id, std::string_view text, ui::DialogUnitRect rect, int captionOf = 0)
{
    return {.kind = ControlKind::Static,
            .id = id,
            .text = text,
            .rect = rect,
            .centerVertically = true,
            .captionOf = captionOf};
}

// The option boxes take Tab too, so that the keyboard reaches them.
constexpr ControlTemplate OptionBox(int id, ui::DialogUnitRect rect)
{
    return {.kind = ControlKind::CheckBox, .id = id, .rect = rect, .tabStop = true};
}

constexpr ControlTemplate DropDownList(int id, ui::DialogUnitRect rect, std::span<const std::string_view> items = {})
{
    return {.kind = ControlKind::ComboBox, .id = id, .rect = rect, .tabStop = true, .initialItems = items};
}

// Stat efficiency (tab 0).
constexpr std::array kEfficiencyControls{
    Edit(1035, {129, 32, 40, 12}),
    Edit(1036, {129, 46, 40, 12}),
    Edit(1037, {129, 60, 40, 12}),
    Edit(1038, {129, 74, 40, 12}),
    Edit(1039, {129, 89, 40, 12}),
    Edit(1040, {129, 103, 40, 12}),
    Edit(1041, {270, 32, 40, 12}),
    Edit(1042, {270, 46, 40, 12}),
    Edit(1043, {270, 60, 40, 12}),
    Edit(1044, {270, 74, 40, 12}),
    Edit(1045, {270, 89, 40, 12}),
    Button(IDC_EFF_CALCULATE, "계산하기", {193, 109, 48, 14}),
    Button(IDC_EFF_ABOUT, "프로그램 정보", {259, 109, 49, 14}),
    OptionBox(1000, {20, 132, 8, 8}),
    OptionBox(1001, {20, 150, 8, 8}),
    OptionBox(1002, {20, 169, 8, 8}),
    OptionBox(1003, {20, 188, 8, 8}),
    OptionBox(1004, {184, 132, 8, 8}),
    Label(1008, "주스탯 +0.00000", {98, 132, 75, 8}),
    Label(1009, "주스탯 +0.00000", {98, 150, 75, 8}),
    Label(1010, "주스탯 +0.00000%", {98, 169, 76, 8}),
    Label(1012, "주스탯 +0.00000%", {261, 132, 76, 8}),
    Label(1011, "공(마력) +0.00000", {98, 188, 76, 8}),
    RightLabel(1016, "공(마력)  +1  =", {30, 132, 62, 8}),
    RightLabel(1017, "주스탯  +1%  =", {30, 150, 62, 8}),
    RightLabel(1018, "크리댐  +1%  =", {30, 169, 62, 8}),
    RightLabel(1020, "공(마력) +1%  =", {194, 132, 62, 8}),
    RightLabel(1019, "주스탯  +1%  =", {30, 188, 62, 8}),
    Label(1024, "1. 크리율 (%) :", {48, 33, 45, 8}, 1035),
    Label(1025, "2. 크리댐 (%) :", {48, 48, 45, 8}, 1036),
    Label(1026, "3. 주스탯퍼 (%) :", {48, 62, 53, 8}, 1037),
    Label(1027, "4. 스탯창 주스탯 :", {48, 76, 56, 8}, 1038),
    Label(1028, "5. 스탯퍼 미적용 주스탯 :", {48, 91, 78, 8}, 1039),
    Label(1029, "6. 스탯창 부스탯 :", {48, 105, 57, 8}, 1040),
    Label(1030, "7. 총 공격력(마력) :", {189, 33, 61, 8}, 1041),
    Label(1031, "8. 공격력(마력)퍼 (%) :", {189, 48, 73, 8}, 1042),
    CenteredNote("주스탯 관련 계산에서 제논과 데몬 어벤져는 예외입니다.", {7, 14, 334, 8}, false),
    OptionBox(1005, {184, 150, 8, 8}),
    Label(1013, "보공 +0.00000%", {261, 150, 76, 8}),
    RightLabel(1021, "공(마력) +1%  =", {194, 150, 62, 8}),
    OptionBox(1006, {184, 169, 8, 8}),
    Label(1014, "방무 +0.00000%", {261, 169, 76, 8}),
    RightLabel(1022, "공(마력) +1%  =", {194, 169, 62, 8}),
    OptionBox(1007, {184, 188, 8, 8}),
    Label(1015, "공(마력) +0.00000", {261, 188, 76, 8}),
    RightLabel(1023, "보공  +1%  =", {194, 188, 62, 8}),
    Label(1032, "9. 보공+댐퍼(%) :", {189, 62, 61, 8}, 1043),
    Label(1033, "10. 몬스터 방어율 (%) :", {189, 76, 73, 8}, 1044),
    Label(1034, "11. 방어율 무시 (%) :", {189, 91, 73, 8}, 1045),
    // After the option boxes: Tab takes them in reading order, the left
    // column and then the right, and "?" last.
    ControlTemplate{.kind = ControlKind::PushButton,
                    .id = IDC_EFF_HELP,
                    .text = "?",
                    .rect = {31, 90, 11, 10},
                    .align = TextAlign::Center,
                    .centerVertically = true,
                    .tabStop = true,
                    .accessibleName = "스탯퍼 미적용 주스탯 도움말"},
};

// Attack power (tab 1).
constexpr std::array kAttackControls{
    MiddleLabel(ui::kUnaddressed, "1. 직업 :", {24, 36, 37, 12}, IDC_JOB),
    DropDownList(IDC_JOB, {99, 36, 58, 30}),
    DropDownList(IDC_WEAPON, {99, 64, 58, 30}),
    MiddleLabel(ui::kUnaddressed, "2. 사용 무기 :", {24, 64, 47, 12}, IDC_WEAPON),
    MiddleLabel(ui::kUnaddressed, "3. 최대 스탯 공격력 :", {24, 93, 67, 12}, 1035),
    Edit(1035, {99, 93, 50, 12}),
    MiddleLabel(ui::kUnaddressed, "4. 스탯창 주스탯 :", {24, 123, 67, 12}, 1036),
    Edit(1036, {99, 123, 50, 12}),
    MiddleLabel(ui::kUnaddressed, "5. 스탯창 부스탯 :", {24, 152, 67, 12}, 1037),
    Edit(1037, {99, 152, 50, 12}),
    MiddleLabel(ui::kUnaddressed, "6. 대미지퍼(%) : ", {24, 182, 67, 12}, 1038),
    Edit(1038, {99, 182, 50, 12}),
    MiddleLabel(ui::kUnaddressed, "7. 최종 대미지퍼(%) : ", {192, 36, 67, 12}, 1039),
    Edit(1039, {266, 36, 50, 12}),
    MiddleLabel(ui::kUnaddressed, "8. 공격력(마력)퍼(%) : ", {192, 64, 67, 12}, 1040),
    Edit(1040, {266, 64, 50, 12}),
    Button(IDC_ATK_CALCULATE, "계산하기", {198, 93, 50, 14}),
    Button(IDC_ATK_ABOUT, "프로그램 정보", {263, 93, 50, 14}),
    MiddleLabel(ui::kUnaddressed, "9. 결과", {192, 123, 67, 12}),
    MiddleLabel(IDC_ATK_RESULT, "계산된 공격력(마력) : 0", {211, 146, 100, 12}),
    CenteredNote("계산기의 탭을 넘기면 모아셈에", {176, 168, 157, 12}, true),
    CenteredNote("공격력이 자동으로 입력됩니다.", {176, 182, 157, 12}, true),
    CenteredNote("공격력 계산에서 제논과 데몬 어벤져는 예외입니다.", {7, 14, 337, 11}, false),
};

// Stat percent (tab 2).
constexpr std::array<std::string_view, 2> kSkillItems{"15", "16"};

constexpr std::array kStatPercentControls{
    DropDownList(IDC_SKILL, {102, 32, 48, 30}, kSkillItems),
    Edit(1035, {123, 65, 39, 12}),
    Edit(1036, {265, 31, 39, 12}),
    Edit(1037, {265, 65, 39, 12}),
    Button(IDC_STAT_CALCULATE, "계산하기", {28, 96, 50, 14}),
    Button(IDC_STAT_ABOUT, "프로그램 정보", {106, 96, 50, 14}),
    MiddleLabel(ui::kUnaddressed, "1. 메용 스킬 수치(%) :", {23, 32, 74, 11}, IDC_SKILL),
    CenteredNote("스탯퍼 계산에서 데몬 어벤져는 예외입니다.", {7, 7, 325, 10}, true),
    MiddleLabel(ui::kUnaddressed, "2. 스탯의 AP 수치(기본 4포함) : ", {23, 65, 100, 11}, 1035),
    MiddleLabel(ui::kUnaddressed, "3. 메용 사용 전 스탯 수치 :", {171, 31, 84, 11}, 1036),
    MiddleLabel(ui::kUnaddressed, "4. 메용 사용 후 스탯 수치 :", {171, 65, 84, 11}, 1037),
    MiddleLabel(ui::kUnaddressed, "5. 결과", {171, 96, 35, 11}),
    MiddleLabel(IDC_STAT_RESULT, "계산된 스탯퍼 수치 : 0%", {194, 126, 103, 11}),
    CenteredNote("계산기의 탭을 넘기면 모아셈에", {191, 166, 132, 11}, true),
    CenteredNote("스탯퍼가 자동으로 입력됩니다.", {191, 180, 132, 11}, true),
};

// Main window.
constexpr std::array kMainControls{
    ControlTemplate{.kind = ControlKind::TabControl, .id = IDC_TAB, .rect = {7, 7, 443, 257}},
};

// About box.
constexpr std::array kAboutControls{
    ControlTemplate{.kind = ControlKind::Icon, .rect = {14, 14, 14, 13}, .accessibleName = "모아셈 아이콘"},
    Label(ui::kUnaddressed,
          "모아셈 " QUORIN_VERSION_MAJOR_STRING "." QUORIN_VERSION_MINOR_STRING "  만든 이: Quorin & 친구들",
          {42, 14, 121, 8}),
    Label(ui::kUnaddressed, "스탯 효율·공격력·스탯퍼 계산기", {42, 26, 114, 8}),
    ControlTemplate{.kind = ControlKind::PushButton,
                    .id = IDOK,
                    .text = "확인",
                    .rect = {113, 41, 50, 14},
                    .tabStop = true,
                    .defaultButton = true},
};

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

const ui::DialogTemplate* FindDialogTemplate(int id)
{
    for (const DialogTemplate& dialog : kTemplates) {
        if (dialog.id == id)
            return &dialog;
    }
    return nullptr;
}

} // namespace res
