#!/usr/bin/env bash
# Builds the Debian package build/package/quorin_<version>_amd64.deb (release
# build with hardening flags, CPack's DEB generator) and checks it with
# scripts/package/check.sh; where the MinGW-w64 compiler is installed, also
# the Windows download, so that one command leaves both release files in
# build/package/ (scripts/windows/build.sh builds and tests the Windows
# edition in full). Options are passed on to the check:
#
#   --install-check   also install the package with apt-get, open its window
#                     under a private Xvfb, and remove it again
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
use_compiler_cache

version=$(cmake -P cmake/PrintVersion.cmake)
deb="build/package/quorin_${version}_$(dpkg --print-architecture).deb"

cmake --preset package
cmake --build --preset package --parallel "$(nproc)"
# The version shown everywhere is this one (the same check as ctest's).
cmake -DPROJECT_VERSION="$version" -DAPP_ID="$(sed -n 's/^#define QUORIN_APP_ID "\(.*\)"$/\1/p' build/package/generated/QuorinVersion.h)" \
    -DSOURCE_DIR="$PWD" -DGENERATED_DIR="$PWD/build/package/generated" -P tests/CheckVersion.cmake
rm -f "$deb"
cpack --preset package

if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    # The windows preset's settings without its tests, in a folder of its own.
    cmake --preset windows -B build/package-windows -DBUILD_TESTING=OFF
    cmake --build build/package-windows --target quorin_zip --parallel "$(nproc)"
    cp "build/package-windows/Quorin-${version}-win64.zip" build/package/
    ls -l "build/package/Quorin-${version}-win64.zip"
fi

exec scripts/package/check.sh "$deb" "$@"
