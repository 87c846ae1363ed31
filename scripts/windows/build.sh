#!/usr/bin/env bash
# Builds the Windows edition and runs its tests under Wine: installs what it
# needs, makes (or reuses) the Wine prefix, cross-builds with MinGW-w64 and
# runs every test of the windows preset. Leaves build/windows/Quorin.exe and
# build/windows/Quorin-<version>-win64.zip.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages "${WINDOWS_PACKAGES[@]}"
use_compiler_cache

started=$SECONDS
scripts/windows/wine-prefix.sh
cmake --preset windows
cmake --build --preset windows --parallel "$(nproc)"
ctest --preset windows --parallel "$(nproc)"

objdump=x86_64-w64-mingw32-objdump
echo
echo "Built in $((SECONDS - started)) s:"
ls -l build/windows/Quorin.exe build/windows/Quorin-*-win64.zip
echo "Quorin.exe imports: $("$objdump" -p build/windows/Quorin.exe | sed -n 's/^\s*DLL Name: //p' | sort -f | tr '\n' ' ')"
