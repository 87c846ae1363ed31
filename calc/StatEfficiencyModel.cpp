#include "calc/StatEfficiencyModel.h"

#include "calc/NumberText.h"

#include <string_view>

namespace calc {

// Every figure below is an IEEE double with each operation rounded. The
// order of operations (products from the left, true divisions by 100) is
// part of the results down to their last bits, so none of these lines may be
// rearranged or simplified.

double StatEfficiencyModel::FlatMainStatCeiling() const
{
    return m_mainStat >= 1 ? m_mainStat : 0;
}

double StatEfficiencyModel::IgnoreDefenseFloor() const
{
    if (m_monsterDefense >= 100)
        return (1 - 100 / m_monsterDefense) * 100;
    return 0;
}

bool StatEfficiencyModel::IsValidInput() const
{
    const FieldRange flatMainStat{0, FlatMainStatCeiling()};
    const FieldRange ignoreDefense{IgnoreDefenseFloor(), kIgnoreDefenseMax};
    return !kCritRateRange.Refuses(m_critRate) && !kCritDamageRange.Refuses(m_critDamage)
        && !kMainStatPercentRange.Refuses(m_mainStatPercent) && !kMainStatValid.Refuses(m_mainStat)
        && !flatMainStat.Refuses(m_flatMainStat) && !kSubStatRange.Refuses(m_subStat)
        && !kTotalAttackValid.Refuses(m_totalAttack) && !kAttackPercentRange.Refuses(m_attackPercent)
        && !kBossDamageRange.Refuses(m_bossDamage) && !kMonsterDefenseRange.Refuses(m_monsterDefense)
        && !ignoreDefense.Refuses(m_ignoreDefense);
}

void StatEfficiencyModel::ComputeEquivalences()
{
    if (!IsValidInput()) {
        m_results.fill(0);
        return;
    }

    const double critRate = m_critRate;
    const double flat = m_flatMainStat;
    const double sub = m_subStat;

    const double undefended = 1 - m_ignoreDefense / 100; // share of the defence that counts
    const double defense = m_monsterDefense / 100;
    const double defenseFactor = 1 - defense * undefended;
    const double mainStatFactor = m_mainStatPercent / 100 + 1;
    const double bossFactor = m_bossDamage / 100 + 1;
    const double attackFactor = m_attackPercent / 100 + 1;
    const double base = (m_mainStat - flat) / mainStatFactor;
    const double nonCritical = 1 - critRate / 100;
    const double critFactor = ((m_critDamage / 100 + 1.35) * critRate) / 100 + nonCritical;
    const double statTerm = (mainStatFactor * base + flat) * 4 + sub;
    const double damage = m_totalAttack * statTerm * attackFactor * bossFactor * defenseFactor * critFactor;

    // Each trial raises one field in place, evaluates, and lowers it again by
    // subtracting 1; later trials read the lowered values, which for a
    // fraction may differ from the original in the last bits.
    m_totalAttack += 1;
    const double withAttack = m_totalAttack * statTerm * attackFactor * bossFactor * defenseFactor * critFactor;
    m_totalAttack -= 1;
    const double attack = m_totalAttack;

    m_baseMainStat = base;
    m_baseMainStat += 1;
    const double raisedBaseTerm = (mainStatFactor * m_baseMainStat + flat) * 4 + sub;
    const double withBase = raisedBaseTerm * attack * attackFactor * bossFactor * defenseFactor * critFactor;
    m_baseMainStat -= 1;
    const double lowered = m_baseMainStat;

    m_mainStatPercent += 1;
    const double raisedPercentTerm = ((m_mainStatPercent / 100 + 1) * lowered + flat) * 4 + sub;
    const double withPercent = raisedPercentTerm * attack * attackFactor * bossFactor * defenseFactor * critFactor;
    m_mainStatPercent -= 1;
    const double stat = (((m_mainStatPercent / 100 + 1) * lowered + flat) * 4 + sub) * attack;

    m_critDamage += 1;
    const double raisedCritFactor = ((m_critDamage / 100 + 1.35) * critRate) / 100 + nonCritical;
    const double withCritDamage = raisedCritFactor * (attackFactor * stat * bossFactor * defenseFactor);
    m_critDamage -= 1;
    const double loweredCritFactor = ((m_critDamage / 100 + 1.35) * critRate) / 100 + nonCritical;

    m_attackPercent += 1;
    const double withAttackPercent =
        (m_attackPercent / 100 + 1) * stat * bossFactor * defenseFactor * loweredCritFactor;
    m_attackPercent -= 1;
    const double loweredAttackFactor = m_attackPercent / 100 + 1;

    // One more percent of ignore defence ignores 1 % of the defence that
    // still counts; at 100 % there is nothing left to ignore.
    double withIgnoreDefense = damage;
    if (m_ignoreDefense != 100) {
        const double raisedIgnore = (1 - undefended * 0.99) * 100;
        const double raisedDefenseFactor = 1 - (1 - raisedIgnore / 100) * defense;
        withIgnoreDefense = (raisedDefenseFactor * (loweredAttackFactor * stat * bossFactor)) * loweredCritFactor;
    }

    m_bossDamage += 1;
    const double withBoss = loweredAttackFactor * stat * (m_bossDamage / 100 + 1) * defenseFactor * loweredCritFactor;
    m_bossDamage -= 1;

    const double gainAttack = withAttack - damage;
    const double gainBase = withBase - damage;
    const double gainPercent = withPercent - damage;
    const double gainCritDamage = withCritDamage - damage;
    const double gainAttackPercent = withAttackPercent - damage;
    const double gainIgnoreDefense = withIgnoreDefense - damage;
    const double gainBoss = withBoss - damage;

    // Plain quotients: a zero gain below gives an infinity or NaN, shown as is.
    m_results[0] = gainAttack / gainBase;
    m_results[1] = gainPercent / gainBase;
    m_results[2] = gainCritDamage / gainPercent;
    m_results[3] = gainPercent / gainAttack;
    m_results[4] = gainAttackPercent / gainPercent;
    m_results[5] = gainAttackPercent / gainBoss;
    m_results[6] = gainAttackPercent / gainIgnoreDefense;
    m_results[7] = gainBoss / gainAttack;
}

namespace {

// How each result reads: what the gain is worth, then the figure, then the
// unit.
struct ResultWording {
    std::string_view worth;
    std::string_view unit;
};

constexpr std::array<ResultWording, StatEfficiencyModel::kResultCount> kResultWordings{{
    {"주스탯", ""},
    {"주스탯", ""},
    {"주스탯", "%"},
    {"공(마력)", ""},
    {"주스탯", "%"},
    {"보공", "%"},
    {"방무", "%"},
    {"공(마력)", ""},
}};

} // namespace

std::string StatEfficiencyModel::ResultText(int row) const
{
    const ResultWording& wording = kResultWordings.at(static_cast<std::size_t>(row));
    return std::string(wording.worth) + FormatResultNumber(m_results.at(static_cast<std::size_t>(row)))
        + std::string(wording.unit);
}

} // namespace calc
