#!/usr/bin/env bash
# Builds the Debian package and checks it: the .desktop entry, the AppStream
# metadata and the manual pages pass their validators, the package holds
# exactly the files of packaging/expected-files.txt, lintian finds no error,
# and the programs unpacked from it run.
# Usage: scripts/package.sh   (reuses the build folder of scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build ui package
build_dir=${BREVANTO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANTO_WERROR=ON \
    ${BREVANTO_CMAKE_ARGS:-} >/dev/null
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

echo "-- package"
rm -f "$build_dir"/brevanto_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/brevanto_"$version"_*.deb)
dpkg-deb --field "$deb" Package Version Section Depends
depends=$(dpkg-deb --field "$deb" Depends)
[[ -n $depends ]] || { echo "no dependencies found" >&2; exit 1; }
# brevanto-cli's line editing at a terminal.
[[ $depends == *libedit2* ]] || { echo "libedit2 missing from the dependencies" >&2; exit 1; }
# Files with their modes (directories are implied by them).
diff -u packaging/expected-files.txt \
    <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | LC_ALL=C sort -k2)

echo "-- lintian"
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "-- installed programs"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
[[ $("$root"/usr/bin/brevanto-cli --version) == "brevanto-cli (ZORV Complex Calculator) $version" ]]
[[ $("$root"/usr/bin/brevanto --version) == "brevanto (ZORV Complex Calculator) $version" ]]
expected=$'0\t-7.61923172032141\t-6.548120040911\t10.0464206600228\t-2.43165515805077\t-139.323577787526'
[[ $(LC_ALL=C "$root"/usr/bin/brevanto-cli --tsv 'sin(3i+4)' | cut -f1-6) == "$expected" ]]
echo "package ok: $deb"
