#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test. The windows are
# tested on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build ui
build_dir=${BREVANTO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTO_WERROR=ON \
    ${BREVANTO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
