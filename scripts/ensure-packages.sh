# Sourced by the other scripts: installs the Debian packages given that are
# not installed yet, with sudo when not run as root; has the builds compile
# through ccache; and lists the packages that each job needs.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]} ..."
    # Another apt-get or dpkg may be running (on a shared machine, or an
    # unattended upgrade): wait for its locks rather than fail.
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
    local tries
    for tries in $(seq 60); do
        "${apt[@]}" update -q && break
        [ "$tries" -lt 60 ] || return 1
        echo "apt-get update failed (another package run?); trying again in 15 s"
        sleep 15
    done
    "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

# use_compiler_cache: the builds configured from here on compile through
# ccache (once it is installed: it is among the packages below), with the
# cache outside the source tree, in ~/.cache/quorin-ccache, shared by every
# clone on the machine, so that a fresh clone rebuilds mostly from it.
use_compiler_cache() {
    command -v ccache >/dev/null || return 0
    export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorin-ccache}
    # Paths inside the clone count as relative ones, alike from any clone.
    export CCACHE_BASEDIR=$PWD
    # Debug builds (dev, asan) would otherwise miss in every other clone, as
    # their debug information names the build folder; a cached object keeps
    # the folder of the clone that compiled it first.
    export CCACHE_NOHASHDIR=true
    # CMake takes these up when it configures a build folder for the first
    # time: the native, clang, MinGW-w64 and emscripten compilers alike.
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
}

# python_with MODULE...: the first python3 on PATH that imports the modules
# given. Debian's python3-* packages are there for Debian's own python3 alone,
# which another python3 earlier on PATH (pyenv's, say) does not see.
python_with() {
    local dir imports
    imports=$(IFS=,; echo "$*")
    local IFS=:
    for dir in $PATH; do
        if [ -x "${dir:-.}/python3" ] && "${dir:-.}/python3" -c "import $imports" 2>/dev/null; then
            echo "${dir:-.}/python3"
            return 0
        fi
    done
    echo "No python3 on PATH imports $imports" >&2
    return 1
}

# What building the program takes: compiler, CMake, Qt 6 Widgets and the
# Korean font the dialogs are laid out for; and the compiler cache.
BUILD_PACKAGES=(cmake make g++ ccache qt6-base-dev fonts-nanum qt6-translations-l10n)
# What the tests and benchmarks add (DejaVu: the Latin-only font of the test
# that starts the program without a Korean font).
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev locales fonts-dejavu-core)
# What building and checking the Debian package takes (scripts/package/build.sh):
# dpkg-shlibdeps and file for the library scan, and the three validators.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream)
# What its install check adds: a private X server and tools to find a window.
INSTALL_CHECK_PACKAGES=(xvfb xauth xdotool x11-utils)
# What the Windows edition adds (scripts/windows/build.sh): the MinGW-w64
# cross compilers and the compiler cache, Wine to run the Windows tests, the X libraries that Wine's
# display driver loads at run time (which the Wine packages only recommend),
# GoogleTest's sources, an X server for the test windows, and the tools of
# the start-up benchmark.
WINDOWS_PACKAGES=(cmake make ccache g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine fonts-nanum googletest
    libxrender1 libxi6 libxrandr2 libxcursor1 libxcomposite1 libxfixes3 libxinerama1 libxxf86vm1
    xvfb x11-utils xdotool)
# What the web edition's font takes (scripts/assets/make-web-font.sh and its test):
# NanumGothic, and pyftsubset with WOFF2 (Brotli). python3-munkres stands in
# for SciPy among fonttools' alternatives: 30 MB less to download.
WEB_FONT_PACKAGES=(fonts-nanum fonttools python3-fonttools python3-brotli python3-munkres)
# What the web edition's browser tests and benchmark add: Debian's Chromium.
WEB_TEST_PACKAGES=(chromium)
# What building the web edition takes (scripts/web/build.sh): Debian's
# emscripten with its prebuilt libraries, the native compiler of the number
# differential's native side (emscripten's clang-14 brings no c++ command),
# the compiler cache, GoogleTest's sources for the tests in WebAssembly, and the font test's
# fonttools.
WEB_BUILD_PACKAGES=(cmake make g++ ccache emscripten googletest python3-fonttools python3-brotli python3-munkres)
