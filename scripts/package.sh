#!/usr/bin/env bash
# Builds the Debian packages and checks them: the .desktop entry, the AppStream
# metadata and the manual pages pass their validators, each package holds
# exactly the files of its list (packaging/expected-files.txt for the programs,
# packaging/expected-files-<package>.txt for the others), lintian finds no
# error, and the programs and the Python module unpacked from them run.
# Usage: scripts/package.sh   (reuses the build folder of scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build ui package
build_dir=${BREVANTO_BUILD_DIR:-build}
# Installed in /usr, the programs need no search path to find the library.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTO_WERROR=ON \
    -DCMAKE_INSTALL_PREFIX=/usr ${BREVANTO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")

echo "-- desktop entry and AppStream metadata"
desktop-file-validate ui/brevanto.desktop
appstreamcli validate --no-net "$build_dir"/ui/*.metainfo.xml

echo "-- manual pages"
for page in "$build_dir"/man/*.1; do
    # man passes -ww to groff; any warning fails the check.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || { echo "$page:"; echo "$warnings"; exit 1; }
done

echo "-- packages"
rm -f "$build_dir"/*.deb "$build_dir"/*.deb.sha256
(cd "$build_dir" && cpack -G DEB >/dev/null)
packages=(brevanto libbrevanto1 libbrevanto-dev python3-brevanto)
debs=()
for package in "${packages[@]}"; do
    deb=$(ls "$build_dir"/"$package"_"$version"_*.deb)
    debs+=("$deb")
    dpkg-deb --field "$deb" Package Version Section Depends
    list=packaging/expected-files-$package.txt
    [[ $package == brevanto ]] && list=packaging/expected-files.txt
    # Files with their modes (directories are implied by them).
    diff -u "$list" <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | LC_ALL=C sort -k2)
done
deb=${debs[0]}
depends=$(dpkg-deb --field "$deb" Depends)
[[ -n $depends ]] || { echo "no dependencies found" >&2; exit 1; }
# brevanto-cli's line editing at a terminal, and the engine library.
[[ $depends == *libedit2* ]] || { echo "libedit2 missing from the dependencies" >&2; exit 1; }
[[ $depends == *"libbrevanto1 (= $version)"* ]] || { echo "libbrevanto1 missing" >&2; exit 1; }
# The library's own dependencies, as dpkg-shlibdeps found them.
[[ $(dpkg-deb --field "${debs[1]}" Depends) == *libstdc++6* ]] || { echo "library without dependencies" >&2; exit 1; }

echo "-- lintian"
lintian --fail-on error --tag-display-limit 0 "${debs[@]}"

echo "-- installed programs"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "${debs[@]}"; do dpkg -x "$deb" "$root"; done
export LD_LIBRARY_PATH=$root/usr/lib/x86_64-linux-gnu
[[ $("$root"/usr/bin/brevanto-cli --version) == "brevanto-cli (ZORV Complex Calculator) $version" ]]
[[ $("$root"/usr/bin/brevanto --version) == "brevanto (ZORV Complex Calculator) $version" ]]
expected=$'0\t-7.61923172032141\t-6.548120040911\t10.0464206600228\t-2.43165515805077\t-139.323577787526'
[[ $(LC_ALL=C "$root"/usr/bin/brevanto-cli --tsv 'sin(3i+4)' | cut -f1-6) == "$expected" ]]
[[ $(PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -B -c \
    "import brevanto; print(brevanto.evaluate('sin(3i+4)'))") == "(-7.619231720321411-6.548120040911002j)" ]]
echo "packages ok: ${debs[*]}"
