# Sourced by the other scripts: installs the Debian packages given that are
# not installed yet, with sudo when not run as root.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program takes: compiler, CMake, Qt 6 Widgets and the
# Korean font the dialogs are laid out for.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev fonts-nanum qt6-translations-l10n)
# What the tests and benchmarks add.
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev locales)
# What building and checking the Debian package takes (scripts/package.sh):
# dpkg-shlibdeps and file for the library scan, and the three validators.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream)
# What its install check adds: a private X server and tools to find a window.
INSTALL_CHECK_PACKAGES=(xvfb xauth xdotool x11-utils)
