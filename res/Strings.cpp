/*
 * Maps text numbers to fixed UTF-8 literals and hands five of them to the dialog layer.
 * LoadString's views point at string literals, so they stay valid for the whole run. InstallTexts
 * copies the title, OK, close, internal-error and no-window texts into std::string members of the
 * structure given to ui::SetLayerTexts.
 */
#include "res/Strings.h"

#include "res/ResourceIds.h"
#include "ui/dialog/LayerTexts.h"

#include <string>

namespace res {

std::string_view LoadString(int id)
{
    switch (id) {
    case IDS_ABOUTBOX:
        return "모아셈 정보(&A)...";
    case IDS_APP_TITLE:
        return "모아셈";
    case IDS_TAB_EFFICIENCY:
        return "모아셈";
    case IDS_TAB_ATTACK:
        return "공격력 계산기";
    case IDS_TAB_STAT_PERCENT:
        return "스탯퍼 계산기";
    case IDS_EFF_HELP:
        return "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티";
    case IDS_OK:
        return "확인";
    case IDS_CLOSE_BOX:
        return "닫기";
    case IDS_INTERNAL_ERROR:
        return "내부 응용 프로그램 오류입니다.";
    case IDS_LACK_OF_WINDOW:
        return "창을 만들 수 없어 프로그램을 끝냅니다.";
    case IDS_LINK_UNREADABLE:
        return "주소의 수치에 오류가 있어 기본 수치를 보입니다.";
    default:
        // Any unlisted number gives an empty view, which a caller cannot tell apart from an empty
        // text.
        return {};
    }
}

void InstallTexts()
{
    ui::SetLayerTexts({
        .programTitle = std::string(LoadString(IDS_APP_TITLE)),
        .ok = std::string(LoadString(IDS_OK)),
        .closeBox = std::string(LoadString(IDS_CLOSE_BOX)),
        .internalError = std::string(LoadString(IDS_INTERNAL_ERROR)),
        .lackOfWindow = std::string(LoadString(IDS_LACK_OF_WINDOW)),
    });
}

} // namespace res
