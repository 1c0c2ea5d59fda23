#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for SECONDS seconds (default 50),
# starting from the committed seed corpus and with fuzz/<target>.dict as its
# dictionary where there is one. Fails on any finding: a crash, a leak, an
# input slower than the timeout (25 s: a long text whose error explanation
# grew with the square of its length took minutes), a memory blow-up or any
# sanitizer report.
#   scripts/fuzz.sh            # the short run that CI does
#   scripts/fuzz.sh 3600 -jobs=2 -workers=2   # a long local session
#   scripts/fuzz.sh --self-check   # proves that findings fail this script
# New inputs go to build-fuzz/corpus/<target>, never into the repository; a
# finding is written to build-fuzz/findings/, each run's full log to
# build-fuzz/logs/.
#
# --self-check builds FuzzSelfCheck, a target that fails on its first input in
# each of the ways above (it is never part of the normal run), and runs it once
# per way through the same code path as the real targets. It exits 0 only when
# every one of those runs was reported as a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

self_check=false
if [[ "${1:-}" == --self-check ]]; then
    self_check=true
    shift
fi
seconds=${1:-50}
shift || true

scripts/deps.sh build fuzz
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBREVANTO_BUILD_FUZZ=ON -DBREVANTO_BUILD_UI=OFF -DBREVANTO_BUILD_TESTS=OFF >/dev/null
mkdir -p build-fuzz/findings build-fuzz/logs

# Runs one target for the given seconds from its corpus; the remaining
# arguments go to libFuzzer. Prints the run's figures; returns 0 for a clean
# run, 1 for a finding (after printing the end of the report).
run_target() {
    local target=$1 seconds=$2 name seeds log status dict
    shift 2
    name=$(basename "$target")
    seeds=fuzz/corpus/$(echo "${name#Fuzz}" | sed -E 's/([a-z])([A-Z])/\1_\2/g' | tr 'A-Z' 'a-z')
    log=build-fuzz/logs/$name.log
    mkdir -p "build-fuzz/corpus/$name"
    [[ -d "$seeds" ]] || seeds=
    echo "== $name for ${seconds}s"
    # The exit status is taken from the program itself, never from a pipeline.
    status=0
    dict=fuzz/$name.dict
    [[ -f "$dict" ]] || dict=
    "$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$name"- \
        ${dict:+-dict="$dict"} "$@" \
        "build-fuzz/corpus/$name" ${seeds:+"$seeds"} >"$log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|#[0-9]+[[:space:]]+DONE|Done)' "$log" || true
    # A sanitizer report that did not end the program is a finding as well.
    if [[ $status -ne 0 ]] || grep -qE '^==[0-9]+==(ERROR|WARNING: .*Sanitizer)|runtime error:|^SUMMARY: ' "$log"; then
        tail -n 40 "$log"
        echo "fuzz.sh: FINDING in $name (exit status $status, full log $log)"
        return 1
    fi
    return 0
}

if $self_check; then
    cmake --build build-fuzz --target FuzzSelfCheck
    mkdir -p build-fuzz/self-check
    failed=0
    for way in crash leak timeout undefined; do
        if BREVANTO_SELF_CHECK=$way run_target build-fuzz/fuzz/FuzzSelfCheck "$seconds" \
            -timeout=2 -artifact_prefix=build-fuzz/self-check/"$way"- "$@"; then
            echo "fuzz.sh: self-check '$way' was not reported as a finding"
            failed=1
        fi
    done
    [[ $failed -eq 0 ]] && echo "fuzz.sh: self-check passed: every kind of finding fails the run"
    exit "$failed"
fi

cmake --build build-fuzz
findings=0
for target in build-fuzz/fuzz/Fuzz*; do
    [[ -x "$target" && -f "$target" ]] || continue
    # The self-check target fails by design and only runs under --self-check.
    [[ $(basename "$target") == FuzzSelfCheck ]] && continue
    run_target "$target" "$seconds" "$@" || findings=$((findings + 1))
done
if [[ $findings -ne 0 ]]; then
    echo "fuzz.sh: $findings target(s) with findings"
    exit 1
fi
