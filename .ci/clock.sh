# Sourced by .ci/run and .ci/progress: the clock of the CI stages, without
# starting a process for each reading.

# now VARIABLE: the time in whole seconds since 1970, into VARIABLE.
now() { printf -v "$1" '%(%s)T' -1; }

# duration SECONDS: "25 s", "3 min 5 s", "1 h 2 min".
duration() {
    local seconds=$1
    if [ "$seconds" -lt 60 ]; then
        echo "$seconds s"
    elif [ "$seconds" -lt 3600 ]; then
        echo "$((seconds / 60)) min $((seconds % 60)) s"
    else
        echo "$((seconds / 3600)) h $((seconds % 3600 / 60)) min"
    fi
}
