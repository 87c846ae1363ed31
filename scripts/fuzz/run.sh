#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer; no Qt) and runs them through ctest for a
# bounded number of inputs each, then prints each run's final figures. ctest
# shows libFuzzer's own lines as they come (--verbose): what each run has
# found, and at every power of two the count of inputs run.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
# clang-14 links against the libstdc++ that g++ brings; libclang-rt-14-dev
# holds the libFuzzer and sanitizer runtimes.
ensure_packages cmake make g++ ccache clang-14 libclang-rt-14-dev
use_compiler_cache

cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"
status=0
ctest --preset fuzz --verbose || status=$?

# Executions per second and coverage of each run, from ctest's log.
log=build/fuzz/Testing/Temporary/LastTest.log
if [ -f "$log" ]; then
    grep -E '^[0-9]+/[0-9]+ Test: |DONE |stat::number_of_executed_units|stat::average_exec_per_sec|Test time' "$log" || true
fi
exit "$status"
