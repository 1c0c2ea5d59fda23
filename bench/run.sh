#!/usr/bin/env bash
# Builds the benchmarks (release preset, -DBREVANTO_BUILD_BENCH=ON) and prints
# every figure of the README's Performance section: the side-by-side ratios
# (against a general-purpose parser, bare formulas and Python's cmath), start-up
# against a bare Qt program, and the command line per process (against calc -q)
# and on a stream, and the values of a phase portrait (against NumPy and
# mpmath). Each side-by-side figure is the best of five repetitions, as
# Python's are the best of five, and the repetitions of all benchmarks run in a
# random interleaved order: on a shared machine the slower runs measure the
# neighbours, and interleaving spreads a slow spell over both sides of a ratio.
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
echo "== Side by side (bench_side_by_side, Python's cmath by bench/PythonCmath.py)"
python_times=$(mktemp)
trap 'rm -f "$python_times"' EXIT
build-release/bench/bench_side_by_side --print-corpus | /usr/bin/python3 bench/PythonCmath.py >"$python_times"
build-release/bench/bench_side_by_side --benchmark_min_time=0.15 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --python="$python_times" |
    sed -n '/^One-shot, real corpus/,$p'
echo "== Phase portrait values against NumPy and mpmath (bench_portrait, bench/PortraitRatios.py)"
/usr/bin/python3 bench/PortraitRatios.py build-release/bench/bench_portrait
echo "== Start-up to the first painted window"
bench/startup/Startup.sh xvfb 40
echo "== brevanto-cli, one expression per process"
bench/CliPerProcess.sh build-release
echo "== Complex-plane picture, 20 earlier points (bench_plane)"
build-release/bench/bench_plane --benchmark_min_time=0.2 | tail -n 3
echo "== brevanto-cli --tsv"
bench/CliThroughput.sh build-release
