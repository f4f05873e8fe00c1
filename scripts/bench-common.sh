# shellcheck shell=bash
# What the benchmark scripts share: sourced by bench.sh and bench-cli.sh.
# Sets root (the repository), build (build/bench) and the functions below.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/bench"

# The build's packages, then the packages only the calling script runs
# (Timewarrior and the like); `tag` names the script in its note.
#   bench_install TAG PACKAGE...
bench_install() {
    local tag=$1
    shift
    bash "$root/scripts/install-deps.sh"
    local missing=() package
    for package in "$@"; do
        if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" != "install ok installed" ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]})); then
        local sudo_cmd=()
        if [[ $(id -u) -ne 0 ]]; then
            sudo_cmd=(sudo)
        fi
        echo "$tag: installing ${missing[*]}"
        "${sudo_cmd[@]}" apt-get update
        "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    fi
}

# A Release build with the benchmarks in build/bench, of the given targets.
#   bench_build TARGET...
bench_build() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHORALIS_TESTS=OFF -DHORALIS_BENCH=ON >/dev/null
    cmake --build "$build" --target "$@" -j "$(nproc)"
}

# A temporary folder in `scratch`, removed when the script ends.
bench_scratch() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
}

# The machine the figures were measured on.
bench_machine() {
    echo "== machine"
    local cpu memory system
    cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
    memory=$(awk '/^MemTotal:/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
    system=$(. /etc/os-release && echo "$PRETTY_NAME")
    echo "CPU: $cpu, $(nproc) cores; RAM: $memory; OS: $system"
}

# The load average, before or after the rounds.
#   bench_load before|after
bench_load() {
    echo "load $1: $(cut -d ' ' -f 1-3 /proc/loadavg)"
}

# An awk function for the figures: the median of the values runs[name, 1..n]
# (n = count[name]); low[name] and high[name] get the lowest and the highest.
# Plain POSIX awk: Debian's default awk is mawk.
# shellcheck disable=SC2034
bench_awk_median='
    function median(name,    n, i, j, v, sorted) {
        n = count[name]
        for (i = 1; i <= n; ++i) {
            v = runs[name, i]
            for (j = i - 1; j >= 1 && sorted[j] > v; --j)
                sorted[j + 1] = sorted[j]
            sorted[j + 1] = v
        }
        low[name] = sorted[1]
        high[name] = sorted[n]
        if (n % 2)
            return sorted[(n + 1) / 2]
        return (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
'
