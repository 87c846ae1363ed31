/*
 * Checks the job and weapon catalog as tables of expected data: the 38 job names in list order,
 * the weapons each job offers, each weapon's factor, and each job's factor with the override the
 * hero gets by weapon class. Lookups go by exact text, so a trailing blank, a changed space or
 * comma, or lower case finds nothing, and the cases pin that down.
 */
#include "calc/JobCatalog.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// GetWeaponsOfJob returns a span, copied here into a vector so that EXPECT_EQ can compare it with
// a vector of expected names and print both.
std::vector<std::string_view> WeaponsOf(std::string_view job)
{
    const auto weapons = calc::GetWeaponsOfJob(job);
    return {weapons.begin(), weapons.end()};
}

TEST(JobCatalog, ListsThe38JobsInListOrder)
{
    const auto jobs = calc::GetJobNames();
    // ASSERT rather than EXPECT: with a wrong count the element comparison below would only repeat
    // the failure.
    ASSERT_EQ(jobs.size(), 38u);
    const std::vector<std::string_view> expected{
        "제로", "아란", "은월", "히어로", "팔라딘", "다크나이트", "바이퍼", "캐논슈터", "소울마스터", "미하일",
        "스트라이커", "데몬슬레이어", "블래스터", "카이저", "아크", "메르세데스", "신궁", "보우마스터", "캡틴",
        "윈드브레이커", "와일드헌터", "메카닉", "엔젤릭버스터", "키네시스", "에반", "루미너스", "썬,콜", "불,독",
        "비숍", "플레임위자드", "배틀메이지", "일리움", "팬텀", "나이트로드", "섀도어", "듀얼블레이더", "나이트워커",
        "카데나"};
    EXPECT_EQ(std::vector<std::string_view>(jobs.begin(), jobs.end()), expected);
}

TEST(JobCatalog, WeaponsOfJobsInListOrder)
{
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"제로", {"태도", "대검"}},
        {"히어로", {"두손검", "두손도끼", "한손검", "한손도끼"}},
        {"팔라딘", {"두손검", "두손둔기", "한손검", "한손둔기"}},
        {"다크나이트", {"창", "폴암"}},
        {"키네시스", {"ESP 리미터"}},
        {"썬,콜", {"스태프", "완드"}},
        {"배틀메이지", {"스태프"}},
        {"듀얼블레이더", {"단검, 블레이드"}},
        {"카데나", {"체인"}},
        // No entry for the two jobs the calculation does not cover, nor for
        // a text that only nearly matches.
        {"제논", {}},
        {"데몬 어벤져", {}},
        {"비숍 ", {}},
        {"썬, 콜", {}},
        {"", {}},
    };
    for (const auto& [job, weapons] : cases)
        EXPECT_EQ(WeaponsOf(job), weapons) << job;
}

TEST(JobCatalog, EveryListedWeaponHasAFactorAndEveryFactorIsListed)
{
    // Jobs share weapons, so the set keeps each name once; one to four weapons for each of the 38
    // jobs come down to 28 distinct names.
    std::set<std::string_view> listed;
    for (std::string_view job : calc::GetJobNames()) {
        const auto weapons = calc::GetWeaponsOfJob(job);
        EXPECT_GE(weapons.size(), 1u) << job;
        EXPECT_LE(weapons.size(), 4u) << job;
        for (std::string_view weapon : weapons) {
            EXPECT_TRUE(calc::GetWeaponFactor(weapon).has_value()) << weapon;
            listed.insert(weapon);
        }
    }
    // 28 is also the number of weapons given a factor in the WeaponFactors cases below.
    EXPECT_EQ(listed.size(), 28u);
}

TEST(JobCatalog, WeaponFactors)
{
    // The last five cases are near misses of listed names: a comma or space dropped, a lower-case
    // ESP, a cut-off name, or empty text, and each gives no factor.
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"아대", 1.75}, {"너클", 1.7}, {"소울슈터", 1.7}, {"건틀렛 리볼버", 1.7}, {"건", 1.5}, {"핸드캐논", 1.5},
        {"창", 1.49}, {"폴암", 1.49}, {"대검", 1.49}, {"석궁", 1.35}, {"두손검", 1.34}, {"두손도끼", 1.34},
        {"두손둔기", 1.34}, {"태도", 1.34}, {"단검", 1.3}, {"단검, 블레이드", 1.3}, {"듀얼보우건", 1.3},
        {"활", 1.3}, {"케인", 1.3}, {"체인", 1.3}, {"한손둔기", 1.2}, {"한손도끼", 1.2}, {"샤이닝로드", 1.2},
        {"한손검", 1.2}, {"ESP 리미터", 1.2}, {"매직 건틀렛", 1.2}, {"스태프", 1.0}, {"완드", 1.0},
        {"단검,블레이드", std::nullopt}, {"ESP리미터", std::nullopt}, {"esp 리미터", std::nullopt},
        {"두손", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [weapon, factor] : cases)
        EXPECT_EQ(calc::GetWeaponFactor(weapon), factor) << weapon;
}

TEST(JobCatalog, JobFactorsAndTheHeroOverride)
{
    struct Case {
        std::string_view job;
        std::string_view weapon;
        double jobFactor;
        std::optional<double> override;
    };
    // In these cases GetJobFactor gives 1.2 to four jobs and 1.0 to every other text, even empty;
    // the override is 1.0746 or 1.0833 by the weapon's class, and nullopt for a weapon outside
    // both classes or a job text that is not exactly the hero's.
    const Case cases[] = {
        {"썬,콜", "스태프", 1.2, std::nullopt},
        {"불,독", "완드", 1.2, std::nullopt},
        {"비숍", "스태프", 1.2, std::nullopt},
        {"플레임위자드", "완드", 1.2, std::nullopt},
        {"에반", "스태프", 1.0, std::nullopt},
        {"배틀메이지", "스태프", 1.0, std::nullopt},
        {"히어로", "두손검", 1.0, 1.0746},
        {"히어로", "두손도끼", 1.0, 1.0746},
        {"히어로", "한손검", 1.0, 1.0833},
        {"히어로", "한손도끼", 1.0, 1.0833},
        // Weapons of the same classes that the hero cannot hold still count.
        {"히어로", "태도", 1.0, 1.0746},
        {"히어로", "ESP 리미터", 1.0, 1.0833},
        {"히어로", "창", 1.0, std::nullopt},
        {"히어로", "모름", 1.0, std::nullopt},
        {"팔라딘", "두손검", 1.0, std::nullopt},
        {"팔라딘", "한손둔기", 1.0, std::nullopt},
        {"히어로 ", "두손검", 1.0, std::nullopt},
        {"비숍 ", "스태프", 1.0, std::nullopt},
        {"", "", 1.0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calc::GetJobFactor(c.job), c.jobFactor) << c.job;
        EXPECT_EQ(calc::GetJobFactorOverride(c.job, c.weapon), c.override) << c.job << " " << c.weapon;
    }
}

} // namespace
