#!/usr/bin/env bash
# Installs the build to a fresh prefix and builds programs against it the ways
# a user would: the C++ example with find_package(Brevanto), the same file with
# g++ and pkg-config, the C example with gcc and pkg-config; each must print
# sin(3i+4). Then the Python module from the prefix, when it was built.
# Usage: scripts/check-install.sh   (reuses the build folder of scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
build_dir=${BREVANTO_BUILD_DIR:-build}
# A prefix outside the system's library folders, so that the programs carry the
# relative search path to the library (scripts/package.sh sets /usr again).
cmake -S . -B "$build_dir" -DCMAKE_INSTALL_PREFIX=/usr/local >/dev/null
cmake --build "$build_dir"

prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
pc_dir=$(dirname "$(find "$prefix" -name brevanto.pc)")
libdir=$(dirname "$pc_dir")
export PKG_CONFIG_PATH=$pc_dir
expected='sin(3i+4) = -7.61923172032141 -6.548120040911i'

echo "-- find_package(Brevanto)"
cmake -S examples/cpp -B "$work/cpp" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cpp" >/dev/null
[[ $("$work/cpp/sin") == "$expected" ]]

echo "-- g++ \$(pkg-config --cflags --libs brevanto)"
# shellcheck disable=SC2046
g++ -std=c++20 -o "$work/sin-cpp" examples/cpp/sin.cpp $(pkg-config --cflags --libs brevanto) \
    -Wl,-rpath,"$libdir"
[[ $("$work/sin-cpp") == "$expected" ]]

echo "-- gcc \$(pkg-config --cflags --libs brevanto)"
# shellcheck disable=SC2046
gcc -std=c99 -Wall -Wextra -Werror -o "$work/sin-c" examples/c/sin.c \
    $(pkg-config --cflags --libs brevanto) -Wl,-rpath,"$libdir"
"$work/sin-c"
[[ $("$work/sin-c" | head -1) == "$expected"* ]]

echo "-- the installed programs find the library"
[[ $("$prefix/bin/brevanto-cli" --tsv 'sin(3i+4)' | cut -f2) == "-7.61923172032141" ]]

python_dir="$prefix/lib/python3/dist-packages"
if [[ -d $python_dir/brevanto ]]; then
    echo "-- Python module"
    PYTHONPATH=$python_dir /usr/bin/python3 examples/python/sin.py
    [[ $(cd "$work" && PYTHONPATH=$python_dir /usr/bin/python3 -c \
        "import brevanto; print(brevanto.evaluate('sin(3i+4)'))") == "(-7.619231720321411-6.548120040911002j)" ]]
fi
echo "install ok"
