#!/usr/bin/env bash
# Start-up time to the first painted window and peak memory: the calculator
# (whose first window is the about box) against a bare Qt Widgets program of its
# size, run alternately RUNS times each on the same platform; prints the medians
# and their ratio.
#
# Usage: bench/startup/Startup.sh [offscreen|xvfb] [RUNS]   (defaults: xvfb 40)
# Builds the release preset with benchmarks into build-release when needed.
set -euo pipefail
cd "$(dirname "$0")/../.."
platform=${1:-xvfb}
runs=${2:-40}

scripts/deps.sh build ui bench
if [[ ! -x build-release/bench/bench_startup_brevanto ]]; then
    cmake --preset release -DBREVANTO_BUILD_BENCH=ON >/dev/null
fi
cmake --build build-release --target bench_startup_brevanto bench_startup_baseline >/dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
case "$platform" in
    offscreen) export QT_QPA_PLATFORM=offscreen ;;
    xvfb)
        Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=:97 QT_QPA_PLATFORM=xcb
        sleep 1
        ;;
    *) echo "usage: $0 [offscreen|xvfb] [RUNS]" >&2; exit 2 ;;
esac

run_once() {  # run_once PROGRAM: wall milliseconds to the first paint
    local start end
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

programs=(build-release/bench/bench_startup_brevanto build-release/bench/bench_startup_baseline)
for program in "${programs[@]}"; do run_once "$program" >/dev/null; done  # warm caches
for ((i = 0; i < runs; ++i)); do
    for program in "${programs[@]}"; do run_once "$program" >>"$work/$(basename "$program").times"; done
done

report() {  # report PROGRAM
    local name median_us peak_kb
    name=$(basename "$1")
    median_us=$(median <"$work/$name.times")
    peak_kb=$(/usr/bin/time -f "%M" "$1" 2>&1 >/dev/null | tail -n 1)
    printf '%-24s median %6.1f ms to the first paint, peak memory %6d KB\n' \
        "$name" "$(awk -v u="$median_us" 'BEGIN { print u / 1000 }')" "$peak_kb"
    echo "$median_us" >"$work/$name.median"
}
echo "Platform: $platform, $runs runs each"
for program in "${programs[@]}"; do report "$program"; done
awk -v a="$(cat "$work/bench_startup_brevanto.median")" \
    -v b="$(cat "$work/bench_startup_baseline.median")" \
    'BEGIN { printf "Start-up, calculator / bare Qt program: %.2fx (goal: at most 1.25x)\n", a / b }'
