#!/usr/bin/env bash
# Start-up benchmark: times the program, the floor (one Qt dialog with one
# Korean label, StartupFloor.cpp), the same floor made as large as the
# program's window ("floor-sized": what the window's area alone costs) and
# SpeedCrunch when installed, each from exec to its window mapped and to its
# window fully painted, with its peak resident set. All run in turn in every
# round, on a private Xvfb and a private session bus, with the same
# environment; the first round is a warm-up and is not counted. Prints
# medians and the medians of the per-round ratios, and writes them (and
# every run) as CSV.
#
#   bench/startup/measure.sh [--rounds N] [--with-speedcrunch] [--without-speedcrunch]
#                            [--program PATH] [--floor PATH] [--quiet-ms N] [--out DIR] [--no-build]
#
# ROUNDS=N in the environment is the same as --rounds N (default 30).
set -euo pipefail
cd "$(dirname "$0")/../.."

usage() {
    sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
    exit "${1:-0}"
}

rounds=${ROUNDS:-30}
program=build/bench/quorin
floor=build/bench/bench/startup/quorin_startup_floor
xwatch=build/bench/bench/startup/quorin_xwatch
speedcrunch=/usr/bin/speedcrunch
speedcrunch_mode=detect # detect, install or skip
quiet_ms=300
out=build/bench/startup
build=1
in_session=0
args=("$@")
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds) rounds=$2; shift ;;
    --rounds=*) rounds=${1#*=} ;;
    --program) program=$2; shift ;;
    --floor) floor=$2; shift ;;
    --quiet-ms) quiet_ms=$2; shift ;;
    --out) out=$2; shift ;;
    --with-speedcrunch) speedcrunch_mode=install ;;
    --without-speedcrunch) speedcrunch_mode=skip ;;
    --no-build) build=0 ;;
    --in-session) in_session=1 ;;
    -h | --help) usage 0 ;;
    *) echo "measure.sh: unknown argument $1" >&2; usage 64 >&2 ;;
    esac
    shift
done
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "measure.sh: --rounds takes a positive whole number" >&2; exit 64; }
[[ "$quiet_ms" =~ ^[1-9][0-9]*$ ]] || { echo "measure.sh: --quiet-ms takes a positive whole number" >&2; exit 64; }

if [ "$in_session" -eq 0 ]; then
    source scripts/ensure-packages.sh
    # The bench preset builds the micro-benchmarks too (libbenchmark-dev);
    # the watcher needs Xlib and the DAMAGE extension.
    packages=("${BUILD_PACKAGES[@]}" libbenchmark-dev libx11-dev libxdamage-dev xvfb xauth dbus)
    [ "$speedcrunch_mode" = install ] && packages+=(speedcrunch)
    ensure_packages "${packages[@]}"
    if [ "$build" -eq 1 ]; then
        cmake --preset bench >/dev/null
        cmake --build --preset bench --parallel "$(nproc)" --target quorin quorin_startup_floor quorin_xwatch
    fi
    for file in "$program" "$floor" "$xwatch"; do
        [ -x "$file" ] || { echo "measure.sh: $file is missing (build with: cmake --preset bench && cmake --build --preset bench)" >&2; exit 1; }
    done
    # Everything below runs on one private session bus. Its daemon cannot
    # raise its file limit without privileges and says so; that is harmless.
    exec dbus-run-session -- bash "$0" "${args[@]}" --in-session 2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
fi

# ---- Inside the private session bus. ----

names=(quorin floor)
commands=("$program" "$floor")
if [ "$speedcrunch_mode" != skip ] && [ -x "$speedcrunch" ]; then
    names+=(speedcrunch)
    commands+=("$speedcrunch")
fi
count=${#names[@]}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorin-startup.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display number nobody uses; if another Xvfb takes it first, the next.
display=
for number in $(seq 90 189); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    # -noreset: the server is not reset each time the last program goes.
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        DISPLAY=":$number" "$xwatch" --probe && { display=":$number"; break; }
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[ -n "$display" ] || { echo "measure.sh: could not start Xvfb" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }

# The same environment for every program, and nothing from the caller's
# desktop (theme, session manager, input method, Wayland).
mkdir -m 700 "$scratch/runtime" "$scratch/config" "$scratch/cache" "$scratch/data"
environment=(
    PATH=/usr/local/bin:/usr/bin:/bin
    HOME="$HOME"
    LANG=C.UTF-8
    DISPLAY="$display"
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
    QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$scratch/runtime"
    XDG_CONFIG_HOME="$scratch/config"
    XDG_CACHE_HOME="$scratch/cache"
    XDG_DATA_HOME="$scratch/data"
)

mkdir -p "$out"
runs_csv="$out/runs.csv"
echo "round,warmup,program,map_ms,first_damage_ms,painted_ms,rss_kb,damage_events,window" >"$runs_csv"
# Runs one program under the watcher and prints the watcher's line; on a
# failure, says what failed and stops the benchmark.
#   watch WHEN LOG COMMAND [ARGS...]
watch() {
    local when=$1 log=$2
    shift 2
    if ! env -i "${environment[@]}" "$xwatch" --quiet-ms "$quiet_ms" -- "$@" 2>"$log"; then
        echo >&2
        echo "measure.sh: $* failed $when:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}

# One untimed run of the program gives its window's size for the sized floor.
probe=$(watch "in the size probe" "$scratch/probe.log" "$program")
window_size=$(sed -n 's/.*window=\([1-9][0-9]*x[1-9][0-9]*\).*/\1/p' <<<"$probe")
if [ -n "$window_size" ]; then
    names=("${names[0]}" "${names[1]}" floor-sized "${names[@]:2}")
    commands=("${commands[0]}" "${commands[1]}" "$floor" "${commands[@]:2}")
    count=${#names[@]}
else
    echo "measure.sh: the program's window size is unknown; no sized floor" >&2
fi
sleep 0.2

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Display $display, ${count} programs, 1 warm-up round + $rounds rounds" >&2
for round in $(seq 0 "$rounds"); do
    printf '\rround %d/%d ' "$round" "$rounds" >&2
    for step in $(seq 0 $((count - 1))); do
        # Each round starts with the next program, so none always runs first.
        index=$(((round + step) % count))
        log="$scratch/${names[$index]}.log"
        command=("${commands[$index]}")
        [ "${names[$index]}" = floor-sized ] && command+=(--size "$window_size")
        line=$(watch "in round $round" "$log" "${command[@]}")
        # map_ms=.. first_damage_ms=.. painted_ms=.. rss_kb=.. damage_events=.. window=WxH
        values=$(sed 's/[a-z_]*=//g; s/ /,/g' <<<"$line")
        echo "$round,$([ "$round" -eq 0 ] && echo 1 || echo 0),${names[$index]},$values" >>"$runs_csv"
        # Let the server finish with the killed program's window.
        sleep 0.2
    done
done
echo >&2
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

summary_csv="$out/summary.csv"
summary_txt="$out/summary.txt"
awk -F, -v names="${names[*]}" -v rounds="$rounds" -v summary="$summary_csv" \
    -v load_before="$load_before" -v load_after="$load_after" -v quiet="$quiet_ms" '
# Quantile q (0..1) of the n values in v[1..n], linear between ranks.
function quantile(v, n, q,    s, i, j, t, pos, lo) {
    for (i = 1; i <= n; i++) s[i] = v[i]
    for (i = 2; i <= n; i++) {
        t = s[i]
        for (j = i - 1; j >= 1 && s[j] > t; j--) s[j + 1] = s[j]
        s[j + 1] = t
    }
    pos = 1 + (n - 1) * q
    lo = int(pos)
    return lo >= n ? s[n] : s[lo] + (pos - lo) * (s[lo + 1] - s[lo])
}
NR > 1 && $2 == 0 {
    map[$3, $1] = $4; painted[$3, $1] = $6; rss[$3, $1] = $7
}
END {
    count = split(names, name, " ")
    metric[1] = "map"; metric[2] = "painted"; metric[3] = "rss"
    print "kind,program,metric,median,p25,p75" > summary
    printf "Start-up, %d rounds after a warm-up round (painted: no screen change for %d ms)\n\n", rounds, quiet
    printf "%-14s %12s %12s %14s\n", "program", "map ms", "painted ms", "peak RSS MiB"
    for (p = 1; p <= count; p++) {
        for (m = 1; m <= 3; m++) {
            n = 0
            for (r = 1; r <= rounds; r++) {
                n++
                v[n] = m == 1 ? map[name[p], r] : m == 2 ? painted[name[p], r] : rss[name[p], r]
            }
            med[m] = quantile(v, n, 0.5)
            printf "median,%s,%s,%.3f,%.3f,%.3f\n", name[p], metric[m], med[m], quantile(v, n, 0.25), quantile(v, n, 0.75) > summary
        }
        printf "%-14s %12.1f %12.1f %14.1f\n", name[p], med[1], med[2], med[3] / 1024
    }
    printf "\nMedian of the per-round ratios (25th-75th percentile)\n\n"
    printf "%-22s %18s %18s %18s\n", "ratio", "map", "painted", "peak RSS"
    for (p = 1; p <= count; p++) present[name[p]] = 1
    pairCount = split("quorin/floor quorin/floor-sized floor-sized/floor quorin/speedcrunch", pair, " ")
    for (q = 1; q <= pairCount; q++) {
        split(pair[q], side, "/")
        a = side[1]; b = side[2]
        if (!(a in present) || !(b in present)) continue
        line = sprintf("%-22s", a " / " b)
        for (m = 1; m <= 3; m++) {
            n = 0
            for (r = 1; r <= rounds; r++) {
                n++
                if (m == 1) v[n] = map[a, r] / map[b, r]
                else if (m == 2) v[n] = painted[a, r] / painted[b, r]
                else v[n] = rss[a, r] / rss[b, r]
            }
            mid = quantile(v, n, 0.5); lo = quantile(v, n, 0.25); hi = quantile(v, n, 0.75)
            line = line sprintf(" %5.2f (%4.2f-%4.2f)", mid, lo, hi)
            printf "ratio,%s,%s,%.4f,%.4f,%.4f\n", pair[q], metric[m], mid, lo, hi > summary
        }
        print line
    }
    printf "\nLoad average before %s, after %s\n", load_before, load_after
}' "$runs_csv" | tee "$summary_txt"
echo "Every run: $runs_csv; summary: $summary_csv" >&2
