#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for SECONDS seconds (default 50),
# starting from the committed seed corpus. Fails on any finding.
#   scripts/fuzz.sh            # the short run that CI does
#   scripts/fuzz.sh 3600 -jobs=2 -workers=2   # a long local session
# New inputs go to build-fuzz/corpus/<target>, never into the repository; a
# finding is written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-50}
shift || true
scripts/deps.sh build fuzz
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBREVANTO_BUILD_FUZZ=ON -DBREVANTO_BUILD_UI=OFF -DBREVANTO_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/findings
for target in build-fuzz/fuzz/Fuzz*; do
    [[ -x "$target" && -f "$target" ]] || continue
    name=$(basename "$target")
    seeds=fuzz/corpus/$(echo "${name#Fuzz}" | sed -E 's/([a-z])([A-Z])/\1_\2/g' | tr 'A-Z' 'a-z')
    mkdir -p "build-fuzz/corpus/$name"
    echo "== $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/"$name"- "$@" \
        "build-fuzz/corpus/$name" "$seeds" 2>&1 | grep -E '^(stat::number_of_executed_units|==|SUMMARY|Done)' || true
    test "${PIPESTATUS[0]}" -eq 0
done
