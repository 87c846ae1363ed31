#include "calc/StatPercentModel.h"

#include "calc/IntegerResult.h"
#include "calc/TextScan.h"

#include <algorithm>
#include <limits>

namespace calc {
namespace {

// Reads a leading decimal integer the way atoi does, but with a defined
// outcome for a number too long for 32 bits: it stops growing at the limit.
std::int32_t ReadLeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

double StatPercentModel::StatBeforeEntryFloor() const
{
    return m_apStat >= 1 ? m_apStat : 0;
}

double StatPercentModel::StatAfterEntryFloor() const
{
    // The larger of the two; a NaN stat before falls back to its own floor.
    const double beforeFloor = StatBeforeEntryFloor();
    return m_statBefore >= beforeFloor ? m_statBefore : beforeFloor;
}

bool StatPercentModel::IsValidInput() const
{
    if (kApStatRange.Refuses(m_apStat))
        return false;
    const double beforeFloor = m_apStat >= kApStatRange.min ? m_apStat : 0;
    if (FieldRange{beforeFloor, kStatBeforeMax}.Refuses(m_statBefore))
        return false;
    const double afterFloor = m_statBefore >= beforeFloor ? m_statBefore : 0;
    return !FieldRange{afterFloor, kStatAfterMax}.Refuses(m_statAfter);
}

void StatPercentModel::SetSkillPercentFromText(std::string_view text)
{
    m_skillPercent = ReadLeadingInteger(text);
}

void StatPercentModel::ComputeStatPercent()
{
    m_statPercentResult = 0;
    if (!IsValidInput())
        return;
    double added = m_apStat * m_skillPercent;
    added = added / 100;
    double rise = m_statAfter - m_statBefore;
    rise = rise / added;
    rise = rise * 100;
    rise = rise - 100;
    m_statPercentResult = CeilToInt32(rise);
}

std::string StatPercentModel::StatPercentResultText() const
{
    return "계산된 스탯퍼 수치 : " + std::to_string(m_statPercentResult) + "%";
}

} // namespace calc
