#!/usr/bin/env bash
# Checks a Debian package of the program made by scripts/package/build.sh:
#
# - its files: the stripped program, desktop entry, AppStream metainfo,
#   hicolor icons (16, 24, 32, 48 px and scalable), manual page, copyright
#   and changelog;
# - its control fields: version, section, priority and the dependencies
#   (libraries from the scan, the Korean font, Qt's translations);
# - desktop-file-validate, appstreamcli validate --no-net (the metainfo alone
#   and together with the desktop entry and icons) and lintian, which must
#   report neither errors nor warnings.
#
# With --install-check it also installs the package with apt-get, starts
# quorin under a private Xvfb, waits for its window "모아셈" and removes the
# package again. It refuses when quorin is installed already.
#
#   scripts/package/check.sh build/package/quorin_<version>_amd64.deb [--install-check]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh

usage="usage: scripts/package/check.sh PACKAGE.deb [--install-check]"
deb=${1:?$usage}
shift
install_check=false
for arg in "$@"; do
    case $arg in
        --install-check) install_check=true ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
[ -f "$deb" ] || { echo "No package $deb" >&2; exit 2; }
deb=$(realpath "$deb")

ensure_packages "${PACKAGE_PACKAGES[@]}"
if $install_check; then
    ensure_packages "${INSTALL_CHECK_PACKAGES[@]}"
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
section() { printf '\n== %s\n' "$*"; }

root=$(mktemp -d)
cleanup() { rm -rf "$root"; }
trap cleanup EXIT
dpkg-deb -x "$deb" "$root"

section "Control fields"
dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Depends Installed-Size
version=$(cmake -P cmake/PrintVersion.cmake)
[ "$(dpkg-deb -f "$deb" Package)" = quorin ] || fail "package name is not quorin"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section is not utils"
[ "$(dpkg-deb -f "$deb" Priority)" = optional ] || fail "priority is not optional"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in "fonts-nanum | fonts-noto-cjk" qt6-translations-l10n "libqt6widgets6 (>=" "libc6 (>="; do
    # Each dependency is a whole comma-separated item or starts one.
    grep -qE "(^|, )$(printf '%s' "$dependency" | sed 's/[|()]/\\&/g')" <<<"$depends" \
        || fail "Depends lacks '$dependency'"
done

section "Files"
(cd "$root" && find . -type f | sort)
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ] || fail "not exactly one metainfo file"
app_id=$(basename "${metainfos[0]}" .metainfo.xml)
expected=(
    usr/bin/quorin
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/icons/hicolor/scalable/apps/quorin.svg
    usr/share/man/man1/quorin.1.gz
    usr/share/doc/quorin/copyright
    usr/share/doc/quorin/changelog.gz
)
for size in 16 24 32 48; do
    icon="usr/share/icons/hicolor/${size}x${size}/apps/quorin.png"
    expected+=("$icon")
    if [ -f "$root/$icon" ] && ! file -b "$root/$icon" | grep -q "PNG image data, $size x $size,"; then
        fail "$icon is not a $size x $size PNG"
    fi
done
for path in "${expected[@]}"; do
    [ -f "$root/$path" ] || fail "missing /$path"
done
file -b "$root/usr/bin/quorin" | grep -q ', stripped' || fail "/usr/bin/quorin is not stripped"
grep -qx "Icon=quorin" "$root/usr/share/applications/$app_id.desktop" || fail "the desktop entry's icon is not quorin"
zcat "$root/usr/share/doc/quorin/changelog.gz" | head -n 1 | grep -qF "quorin ($version) " \
    || fail "the changelog does not start with version $version"

section "desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"

section "appstreamcli validate --no-net"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "appstreamcli validate"
# The tree as installed: the metainfo with the desktop entry and icons it
# points at.
appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli validate-tree"

section "lintian"
lintian --fail-on error,warning --info --display-info --pedantic "$deb" || fail "lintian"

if $install_check; then
    section "Install check"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if dpkg-query -W -f='${Status}' quorin 2>/dev/null | grep -q "install ok installed"; then
        echo "quorin is installed already; remove it first, the check removes it afterwards" >&2
        exit 1
    fi
    remove() {
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o DPkg::Lock::Timeout=600 quorin
    }
    trap 'remove; cleanup' EXIT
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 "$deb"
    [ "$(command -v quorin)" = /usr/bin/quorin ] || fail "quorin is not /usr/bin/quorin on the PATH"

    # Starts the installed program on a private X server, waits for its
    # window and reports the window's class and title. The window is found
    # by its class, and its title read from _NET_WM_NAME (UTF-8 in every
    # locale): in the POSIX locale the legacy WM_NAME holds the title's
    # bytes as a Latin-1 STRING, which no search by name matches. A loaded
    # machine may take long to start the program; the wait ends as soon as
    # the window is there, or when the program has ended.
    log="$root/quorin.log"
    if xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        quorin >"$1" 2>&1 &
        pid=$!
        window=
        for _ in $(seq 600); do
            window=$(xdotool search --onlyvisible --class "^Quorin\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        status=1
        if [ -n "$window" ]; then
            xprop -id "$window" WM_CLASS
            title=$(LC_ALL=C.UTF-8 xprop -id "$window" -notype _NET_WM_NAME)
            echo "$title"
            [ "$title" = "_NET_WM_NAME = \"모아셈\"" ] && status=0
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        exit "$status"' check "$log"; then
        echo "quorin opened its window 모아셈 (class Quorin, as the desktop entry's StartupWMClass says)"
    else
        fail "quorin did not open its window 모아셈 of class Quorin under Xvfb"
        cat "$log" >&2
    fi

    trap cleanup EXIT
    remove
    dpkg-query -W -f='${Status}' quorin 2>/dev/null | grep -q "install ok installed" && fail "quorin is still installed"
    [ ! -e /usr/bin/quorin ] || fail "/usr/bin/quorin is still there after the removal"
fi

section "Result"
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed for $deb" >&2
    exit 1
fi
echo "All checks passed for $deb ($(stat -c %s "$deb") bytes)"
