// Micro-benchmarks of the calculations and look-ups behind each button and of
// the number texts written after them. Run: build/bench/bench/quorin_bench
#include "calc/AttackPowerModel.h"
#include "calc/JobCatalog.h"
#include "calc/StatEfficiencyModel.h"
#include "calc/StatPercentModel.h"
#include "calc/NumberText.h"

#include <benchmark/benchmark.h>

namespace {

void ComputeEquivalences(benchmark::State& state)
{
    // Built once outside the loop, so only the computation on the model's default inputs is timed.
    calc::StatEfficiencyModel model;
    for (auto _ : state) {
        model.ComputeEquivalences();
        // Keeps the results from being optimised away as unused.
        benchmark::DoNotOptimize(model.m_results);
    }
}
BENCHMARK(ComputeEquivalences);

void ComputeAttackPower(benchmark::State& state)
{
    calc::AttackPowerModel model;
    for (auto _ : state) {
        // Refreshing the factors inside the loop makes each iteration include their look-up as
        // well as the computation.
        model.RefreshFactors("히어로", "한손도끼");
        model.ComputeAttackPower();
        benchmark::DoNotOptimize(model.m_attackResult);
    }
}
BENCHMARK(ComputeAttackPower);

void ComputeStatPercent(benchmark::State& state)
{
    calc::StatPercentModel model;
    for (auto _ : state) {
        model.ComputeStatPercent();
        benchmark::DoNotOptimize(model.m_statPercentResult);
    }
}
BENCHMARK(ComputeStatPercent);

void WeaponsOfLastJob(benchmark::State& state)
{
    // Times the look-up of one job's weapons by name, each iteration returning a fresh result.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::GetWeaponsOfJob("카데나"));
}
BENCHMARK(WeaponsOfLastJob);

void FactorsOfLastWeapon(benchmark::State& state)
{
    for (auto _ : state) {
        // Three look-ups per iteration, so the reported time is their sum.
        benchmark::DoNotOptimize(calc::GetWeaponFactor("완드"));
        benchmark::DoNotOptimize(calc::GetJobFactor("카데나"));
        benchmark::DoNotOptimize(calc::GetJobFactorOverride("카데나", "체인"));
    }
}
BENCHMARK(FactorsOfLastWeapon);

void ReadNumber(benchmark::State& state)
{
    // Leading blanks and a long fraction, so the timing includes skipping spaces and reading every
    // digit.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::ReadNumber("  66.66666666666667"));
}
BENCHMARK(ReadNumber);

void FormatFieldNumber(benchmark::State& state)
{
    // A value with many fractional digits, timing the field formatting of a long number.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::FormatFieldNumber(66.66666666666667));
}
BENCHMARK(FormatFieldNumber);

void FormatResultNumber(benchmark::State& state)
{
    // Times result formatting of a fraction below one, separately from field formatting.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::FormatResultNumber(0.7592592592592593));
}
BENCHMARK(FormatResultNumber);

} // namespace
