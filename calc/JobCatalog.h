#pragma once

#include <optional>
#include <span>
#include <string_view>

// The game's jobs and weapons with the two multipliers the attack-power
// calculation divides by. The names are the game's own Korean terms in UTF-8;
// they are at once the items of the attack page's lists and the keys of every
// look-up, compared whole and byte for byte (no trimming, no case folding).
namespace calc {

// The 38 jobs in list order.
std::span<const std::string_view> GetJobNames();

// The weapons of a job in list order; empty for a text that is no job.
std::span<const std::string_view> GetWeaponsOfJob(std::string_view job);

// 1.2 for the four jobs that have it, 1.0 for every other text.
double GetJobFactor(std::string_view job);

// The weapon's factor, or nothing for a text that is no weapon.
std::optional<double> GetWeaponFactor(std::string_view weapon);

// The job factor that replaces GetJobFactor for this job with this weapon,
// or nothing when no override applies.
std::optional<double> GetJobFactorOverride(std::string_view job, std::string_view weapon);

} // namespace calc
