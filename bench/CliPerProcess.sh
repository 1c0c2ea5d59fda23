#!/usr/bin/env bash
# One expression per process: brevanto-cli against calc -q (Debian's apcalc),
# each started 300 times in turn for a few expressions; prints the mean wall
# time per process of the best of five rounds, and the ratio.
#
# Usage: bench/CliPerProcess.sh [BUILD_DIR]   (default: build-release)
set -euo pipefail
cd "$(dirname "$0")/.."

cli="${1:-build-release}/cli/brevanto-cli"
[[ -x "$cli" ]] || { echo "no $cli: build it first (bench/run.sh does)" >&2; exit 1; }
command -v calc >/dev/null || { echo "calc is missing: scripts/deps.sh bench" >&2; exit 1; }

runs=300
expressions=("sin(3i+4)" "1+2*3" "(1+2i)/(3-4i)")

round_ms() {  # round_ms COMMAND...: wall milliseconds for $runs runs of each expression
    local start end
    start=$(date +%s%N)
    for expression in "${expressions[@]}"; do
        for ((run = 0; run < runs; ++run)); do "$@" "$expression" >/dev/null; done
    done
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

best_cli=0 best_calc=0
for round in 1 2 3 4 5; do
    cli_us=$(round_ms "$cli")
    calc_us=$(round_ms calc -q --)
    ((best_cli == 0 || cli_us < best_cli)) && best_cli=$cli_us
    ((best_calc == 0 || calc_us < best_calc)) && best_calc=$calc_us
done
processes=$((runs * ${#expressions[@]}))
awk -v cli="$best_cli" -v calc="$best_calc" -v n="$processes" 'BEGIN {
    printf "brevanto-cli %.3f ms, calc -q %.3f ms per process; calc / brevanto-cli %.2fx (goal: above 1)\n",
        cli / n / 1000, calc / n / 1000, calc / cli
}'
