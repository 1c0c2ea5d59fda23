#!/usr/bin/env bash
# Throughput of brevanto-cli --tsv on a stream of expressions: microseconds per
# expression (CPU time, user and system: reading and writing are part of a
# stream's cost) and peak memory, for 10,000, 100,000 and 1,000,000 lines (the
# peak memory must not grow with the stream). The time is the kernel's exact
# total (bench/ChildUsage.py); its split into user and system time is sampled
# at clock ticks and varies by tens of percent over a run this short. Each size
# runs three times: the least time (as the other figures are the best of their
# repetitions; on a shared machine the slower runs measure the neighbours) and
# the largest peak memory.
#
# Usage: bench/CliThroughput.sh [BUILD_DIR]   (default: build-release, built here
#        in Release mode when it has no brevanto-cli yet)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-release}
cli="$build_dir/cli/brevanto-cli"
if [[ ! -x "$cli" ]]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANTO_BUILD_UI=OFF \
        -DBREVANTO_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build_dir" --target brevanto-cli >/dev/null
fi

# A mix of what people type: short arithmetic, functions, complex powers, and
# some errors (parse errors, a division by zero) in between.
expressions=(
    "sin(3i+4)" "1+2*3" "(1+2i)/(3-4i)" "exp(i*pi)" "sqrt(-4)" "ln(-1)"
    "arctan(2i)" "2^10" "1/3" "cos(1)+sin(1)" "(1+i)^(1-i)" "abs(3+4i)"
    "tanh(1)" "arcsin(2)" "0.0001*3.5E-2" "1/0" "(1" "2*x"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' "${expressions[@]}" >"$work/expressions.txt"
make_stream() {  # make_stream LINES FILE: the expressions over and over
    awk -v n="$1" '{ e[NR] = $0 } END { for (k = 0; k < n; ++k) print e[k % NR + 1] }' \
        "$work/expressions.txt" >"$2"
}

measure() {  # measure LINES: the least CPU time and the largest peak memory of three runs
    local lines=$1 stream="$work/stream-$1.txt"
    make_stream "$lines" "$stream"
    local best_seconds="" most_kb=0 run status cpu_seconds peak_kb
    for run in 1 2 3; do
        # The exit status is 1: the stream holds expressions that fail on purpose.
        # Anything else (a crash, a read or write failure) spoils the figure.
        # GNU time measures the peak memory; its own start adds a fraction of a
        # millisecond to the time.
        read -r status cpu_seconds < <(LC_ALL=C /usr/bin/python3 bench/ChildUsage.py \
            "$stream" "$work/out" /usr/bin/time -f "%M" -o "$work/time" "$cli" --tsv)
        [[ $status -le 1 ]] || { echo "brevanto-cli ended with status $status" >&2; exit 1; }
        [[ $(wc -l <"$work/out") -eq $lines ]] || { echo "wrong number of result lines" >&2; exit 1; }
        # GNU time puts a line about the non-zero exit status first.
        peak_kb=$(tail -n 1 "$work/time")
        if [[ -z $best_seconds ]] || awk -v a="$cpu_seconds" -v b="$best_seconds" 'BEGIN { exit !(a < b) }'; then
            best_seconds=$cpu_seconds
        fi
        if ((peak_kb > most_kb)); then most_kb=$peak_kb; fi
    done
    awk -v s="$best_seconds" -v n="$lines" -v kb="$most_kb" \
        'BEGIN { printf "%8d lines: %.2f us per expression, peak memory %d KB\n", n, s * 1e6 / n, kb }'
    micros[$lines]=$(awk -v s="$best_seconds" -v n="$lines" 'BEGIN { printf "%.2f", s * 1e6 / n }')
    peaks[$lines]=$most_kb
}
declare -A micros peaks

make_stream 1000 "$work/warm.txt"
LC_ALL=C "$cli" --tsv <"$work/warm.txt" >/dev/null || true
measure 10000
measure 100000
measure 1000000
awk -v us="${micros[100000]}" -v a="${peaks[10000]}" -v b="${peaks[1000000]}" 'BEGIN {
    printf "Stream of 100000 lines: %.2f us per expression (goal: at most 0.7); peak memory %d KB at 10000 lines, %d KB at 1000000 (goal: constant)\n", us, a, b
}'
