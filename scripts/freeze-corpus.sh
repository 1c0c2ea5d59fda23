#!/usr/bin/env bash
# Regenerates the frozen corpus (tests/corpus/frozen.txt.gz): builds brevanto-cli,
# compiles the de_DE.UTF-8 locale for the decimal comma into a temporary folder
# and records today's line of every corpus text. Deterministic: the same sources
# give the same file. Usage: scripts/freeze-corpus.sh   (BREVANTO_BUILD_DIR as
# for scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
build_dir=${BREVANTO_BUILD_DIR:-build}
[[ -f "$build_dir/CMakeCache.txt" ]] ||
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTO_WERROR=ON >/dev/null
cmake --build "$build_dir" --target brevanto-cli
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
# localedef may warn with a non-zero status and still build the locale.
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1 || true
[[ -d "$locales/de_DE.UTF-8" ]] || { echo "freeze-corpus.sh: cannot compile de_DE.UTF-8" >&2; exit 1; }
mkdir -p tests/corpus
/usr/bin/python3 scripts/corpus/freeze.py "$build_dir/cli/brevanto-cli" "$locales" tests/corpus/frozen.txt.gz
