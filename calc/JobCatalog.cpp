/*
 * Holds the job and weapon tables as compile-time arrays and answers each look-up by a linear
 * search on the exact name. A job entry gives its weapons and its base factor, and the weapon
 * table gives each weapon's factor. GetJobFactorOverride first turns the weapon into its factor,
 * then matches that factor together with the job in the override table, so weapons with equal
 * factors get the same override.
 */
#include "calc/JobCatalog.h"

#include <algorithm>
#include <array>

namespace calc {
namespace {

struct Job {
    std::string_view name;
    // Only the first weaponCount entries are names; the rest stay empty views.
    std::array<std::string_view, 4> weapons;
    std::size_t weaponCount;
    double factor;
};

// The order of these entries is the order of GetJobNames and of the job list.
constexpr std::array<Job, 38> kJobs{{
    {"제로", {"태도", "대검"}, 2, 1.0},
    {"아란", {"폴암"}, 1, 1.0},
    {"은월", {"너클"}, 1, 1.0},
    {"히어로", {"두손검", "두손도끼", "한손검", "한손도끼"}, 4, 1.0},
    {"팔라딘", {"두손검", "두손둔기", "한손검", "한손둔기"}, 4, 1.0},
    {"다크나이트", {"창", "폴암"}, 2, 1.0},
    {"바이퍼", {"너클"}, 1, 1.0},
    {"캐논슈터", {"핸드캐논"}, 1, 1.0},
    {"소울마스터", {"두손검", "한손검"}, 2, 1.0},
    {"미하일", {"한손검"}, 1, 1.0},
    {"스트라이커", {"너클"}, 1, 1.0},
    {"데몬슬레이어", {"한손둔기", "한손도끼"}, 2, 1.0},
    {"블래스터", {"건틀렛 리볼버"}, 1, 1.0},
    {"카이저", {"두손검"}, 1, 1.0},
    {"아크", {"너클"}, 1, 1.0},
    {"메르세데스", {"듀얼보우건"}, 1, 1.0},
    {"신궁", {"석궁"}, 1, 1.0},
    {"보우마스터", {"활"}, 1, 1.0},
    {"캡틴", {"건"}, 1, 1.0},
    {"윈드브레이커", {"활"}, 1, 1.0},
    {"와일드헌터", {"석궁"}, 1, 1.0},
    {"메카닉", {"건"}, 1, 1.0},
    {"엔젤릭버스터", {"소울슈터"}, 1, 1.0},
    {"키네시스", {"ESP 리미터"}, 1, 1.0},
    {"에반", {"스태프", "완드"}, 2, 1.0},
    {"루미너스", {"샤이닝로드"}, 1, 1.0},
    {"썬,콜", {"스태프", "완드"}, 2, 1.2},
    {"불,독", {"스태프", "완드"}, 2, 1.2},
    {"비숍", {"스태프", "완드"}, 2, 1.2},
    {"플레임위자드", {"스태프", "완드"}, 2, 1.2},
    {"배틀메이지", {"스태프"}, 1, 1.0},
    {"일리움", {"매직 건틀렛"}, 1, 1.0},
    {"팬텀", {"케인"}, 1, 1.0},
    {"나이트로드", {"아대"}, 1, 1.0},
    {"섀도어", {"단검"}, 1, 1.0},
    {"듀얼블레이더", {"단검, 블레이드"}, 1, 1.0},
    {"나이트워커", {"아대"}, 1, 1.0},
    {"카데나", {"체인"}, 1, 1.0},
}};

// Built at compile time, so GetJobNames can return a span over static storage that stays valid for
// the whole run.
constexpr auto kJobNames = [] {
    std::array<std::string_view, kJobs.size()> names{};
    std::transform(kJobs.begin(), kJobs.end(), names.begin(), [](const Job& job) { return job.name; });
    return names;
}();

struct Weapon {
    std::string_view name;
    double factor;
};

constexpr std::array<Weapon, 28> kWeapons{{
    {"아대", 1.75},
    {"너클", 1.7}, {"소울슈터", 1.7}, {"건틀렛 리볼버", 1.7},
    {"건", 1.5}, {"핸드캐논", 1.5},
    {"창", 1.49}, {"폴암", 1.49}, {"대검", 1.49},
    {"석궁", 1.35},
    {"두손검", 1.34}, {"두손도끼", 1.34}, {"두손둔기", 1.34}, {"태도", 1.34},
    {"단검", 1.3}, {"단검, 블레이드", 1.3}, {"듀얼보우건", 1.3}, {"활", 1.3}, {"케인", 1.3}, {"체인", 1.3},
    {"한손둔기", 1.2}, {"한손도끼", 1.2}, {"샤이닝로드", 1.2}, {"한손검", 1.2}, {"ESP 리미터", 1.2}, {"매직 건틀렛", 1.2},
    {"스태프", 1.0}, {"완드", 1.0},
}};

// A job whose factor depends on the class of weapon, told by its factor.
struct JobFactorOverride {
    std::string_view job;
    double weaponFactor;
    double jobFactor;
};

// Keyed by weapon factor, not weapon name: for 히어로, 두손검 or 두손도끼 (1.34) give 1.0746, and 한손검 or
// 한손도끼 (1.2) give 1.0833.
constexpr std::array<JobFactorOverride, 2> kOverrides{{
    {"히어로", 1.34, 1.0746},
    {"히어로", 1.2, 1.0833},
}};

const Job* FindJob(std::string_view name)
{
    // The first entry whose name is equal byte for byte; the names in the table differ from one
    // another.
    const auto it = std::find_if(kJobs.begin(), kJobs.end(), [name](const Job& job) { return job.name == name; });
    return it == kJobs.end() ? nullptr : &*it;
}

} // namespace

std::span<const std::string_view> GetJobNames()
{
    return kJobNames;
}

std::span<const std::string_view> GetWeaponsOfJob(std::string_view job)
{
    const Job* found = FindJob(job);
    if (!found)
        return {};
    // Cuts off the unused slots; 제로, for example, yields 태도 and 대검 and not its two empty entries.
    return std::span(found->weapons).first(found->weaponCount);
}

double GetJobFactor(std::string_view job)
{
    const Job* found = FindJob(job);
    // An unknown text gets the neutral factor 1.0 rather than an error.
    return found ? found->factor : 1.0;
}

std::optional<double> GetWeaponFactor(std::string_view weapon)
{
    const auto it =
        std::find_if(kWeapons.begin(), kWeapons.end(), [weapon](const Weapon& entry) { return entry.name == weapon; });
    if (it == kWeapons.end())
        return std::nullopt;
    return it->factor;
}

std::optional<double> GetJobFactorOverride(std::string_view job, std::string_view weapon)
{
    const std::optional<double> weaponFactor = GetWeaponFactor(weapon);
    if (!weaponFactor)
        return std::nullopt;
    for (const JobFactorOverride& entry : kOverrides) {
        // Exact comparison of doubles works here because both sides come from the same literals in
        // the two tables.
        if (entry.job == job && entry.weaponFactor == *weaponFactor)
            return entry.jobFactor;
    }
    return std::nullopt;
}

} // namespace calc
