#!/usr/bin/env bash
# Builds the benchmarks (release preset, -DBREVANTO_BUILD_BENCH=ON) and prints
# every figure of the README's Performance section: the side-by-side ratios,
# start-up against a bare Qt program, and the command line's throughput.
#   bench/run.sh            # everything
#   bench/run.sh --engine   # also the per-operation tables of bench_engine
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build ui bench
cmake --preset release -DBREVANTO_BUILD_BENCH=ON >/dev/null
cmake --build build-release >/dev/null

if [[ "${1:-}" == "--engine" ]]; then
    echo "== Operations, compiler and component (bench_engine)"
    build-release/bench/bench_engine --benchmark_min_time=0.2
fi
echo "== Side by side (bench_side_by_side)"
build-release/bench/bench_side_by_side --benchmark_min_time=0.2 | tail -n 4
echo "== Start-up to the first painted window"
bench/startup/Startup.sh xvfb 40
echo "== brevanto-cli --tsv"
bench/CliThroughput.sh build-release
