#include "res/Strings.h"

#include "res/ResourceIds.h"

namespace res {

std::string_view LoadString(int id)
{
    switch (id) {
    case IDS_ABOUTBOX:
        return "모아셈 정보(&A)...";
    case IDS_APP_TITLE:
        return "모아셈";
    default:
        return {};
    }
}

} // namespace res
