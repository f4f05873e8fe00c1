#!/usr/bin/env bash
# The command line as a user's hotkey or script runs it: whole processes,
# timed from outside, against Timewarrior on the same intervals.
#   - `start` + `stop` on a new project, on one of 10 000 entries and on one
#     of 100 000 entries, against `timew start` + `timew stop` on a database
#     of as many intervals;
#   - `status` of the project of 100 000 entries, against
#     `timew summary :all` over its 100 000 intervals;
#   - the peak memory (maximum resident set) of that `status`;
#   - and a `note` on that project, a figure without reference.
# Ours and Timewarrior alternate round by round, so that a change in the
# machine's load meets both alike; every figure is the median of the rounds.
# Builds horalis and the file generator (Release) in build/bench; the
# generated files live in a temporary folder that is removed at the end.
# Environment: BENCH_ROUNDS (default 9).
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=bench-common.sh
. "$(dirname "${BASH_SOURCE[0]}")/bench-common.sh"
rounds="${BENCH_ROUNDS:-9}"

# the build's packages, then Timewarrior and GNU time, which only this
# script runs
bench_install bench-cli timewarrior time
bench_build horalis horalis_benchfiles
horalis="$build/src/app/horalis"
benchfiles="$build/bench/horalis_benchfiles"
timew=$(command -v timew)

bench_scratch
data="$scratch/data"
results="$scratch/results.txt"
: >"$results"

bench_machine

# three projects and three databases of the same intervals
declare -A sizes=([Neu]=0 [Zehntausend]=10000 [Hunderttausend]=100000)
for name in Neu Zehntausend Hunderttausend; do
    "$benchfiles" "$data" "$name" "${sizes[$name]}" "$scratch/timew-$name"
done
echo "project files: $(du -h "$data/Projekte/Hunderttausend.ini" | cut -f 1) for 100 000 entries"
bench_load before

# Milliseconds since an arbitrary start, from bash's own clock.
now_ms() {
    local t=$EPOCHREALTIME
    echo "${t/./}"
}

fail() {
    echo "bench-cli: $*" >&2
    exit 1
}

# The recordings of the rounds lie in the past (a command takes no start in
# the future), after the generated entries, two minutes apart.
base=$(($(date +%s) - 12 * 3600))
stamp() {
    date -d "@$((base + $1 * 120))" +%Y%m%d%H%M%S
}
# the same moment for Timewarrior, which runs in UTC
utcstamp() {
    TZ=UTC date -d "@$((base + $1 * 120))" +%Y-%m-%dT%H:%M:%S
}

# The stamps are made before the clock runs: START STOP for each.
horalis_startstop() {
    local name=$1 start=$2 stop=$3
    "$horalis" --data "$data/" start "$name" --at "$start" >/dev/null || fail "horalis start $name failed"
    "$horalis" --data "$data/" stop "$name" --text "Notiz" --at "$stop" >/dev/null || fail "horalis stop $name failed"
}

timew_startstop() {
    local name=$1 start=$2 stop=$3
    TIMEWARRIORDB="$scratch/timew-$name" TZ=UTC "$timew" start "$start" "$name" </dev/null >/dev/null ||
        fail "timew start failed"
    TIMEWARRIORDB="$scratch/timew-$name" TZ=UTC "$timew" stop "$stop" </dev/null >/dev/null ||
        fail "timew stop failed"
}

# Runs a command and records its wall time under label.
timed() {
    local label=$1
    shift
    local begin end
    begin=$(now_ms)
    "$@"
    end=$(now_ms)
    echo "$label $(((end - begin) / 1000)).$(printf '%03d' $(((end - begin) % 1000)))" >>"$results"
}

echo "== $rounds rounds"
round_no=0
for ((round = 1; round <= rounds; ++round)); do
    echo "round $round of $rounds"
    for name in Neu Zehntausend Hunderttausend; do
        round_no=$((round_no + 1))
        start=$(stamp $((2 * round_no)))
        stop=$(stamp $((2 * round_no + 1)))
        timed "ours-$name" horalis_startstop "$name" "$start" "$stop"
        start=$(utcstamp $((2 * round_no)))
        stop=$(utcstamp $((2 * round_no + 1)))
        timed "timew-$name" timew_startstop "$name" "$start" "$stop"
    done
    timed ours-status "$horalis" --data "$data/" status Hunderttausend >/dev/null 2>&1
    timed timew-status env TIMEWARRIORDB="$scratch/timew-Hunderttausend" TZ=UTC "$timew" summary :all \
        </dev/null >/dev/null
    timed ours-note "$horalis" --data "$data/" note Hunderttausend --text "Notiz $round" >/dev/null
    /usr/bin/time -f "memory-status %M" -a -o "$results" "$horalis" --data "$data/" status Hunderttausend \
        >/dev/null 2>&1
done
bench_load after

awk "$bench_awk_median"'
    { runs[$1, ++count[$1]] = $2 }
    function row(label, ours, theirs, target,    a, b, ratio) {
        a = median(ours)
        b = median(theirs)
        ratio = a / b
        printf "%-46s %9.1f ms %9.1f ms %7.3f  target <= %s: %s\n", label, a, b, ratio, target,
               ratio <= target ? "met" : "MISSED"
        printf "%-46s %22s %22s\n", "", "(" low[ours] "-" high[ours] ")", "(" low[theirs] "-" high[theirs] ")"
    }
    END {
        print ""
        print "== figures: median wall time of the rounds (lowest-highest below)"
        printf "%-46s %12s %12s %7s\n", "", "Horalis", "Timewarrior", "ratio"
        row("start + stop, new project", "ours-Neu", "timew-Neu", 1.0)
        row("start + stop, 10 000 entries", "ours-Zehntausend", "timew-Zehntausend", 1.5)
        row("start + stop, 100 000 entries", "ours-Hunderttausend", "timew-Hunderttausend", 5)
        row("status, 100 000 entries / timew summary :all", "ours-status", "timew-status", 0.04)
        printf "%-46s %9.1f ms (%s-%s)  no reference\n", "note on 100 000 entries", median("ours-note"),
               low["ours-note"], high["ours-note"]
        # GNU time gives KiB; 1 MB = 10^6 bytes
        memory = median("memory-status") * 1024 / 1e6
        printf "%-46s %9.1f MB (%.1f-%.1f)  target <= 60 MB: %s\n", "peak memory of that status", memory,
               low["memory-status"] * 1024 / 1e6, high["memory-status"] * 1024 / 1e6, memory <= 60 ? "met" : "MISSED"
    }
' "$results"
