#!/usr/bin/env bash
# The interface of libbrevanto.so as a sorted list of its exported symbols,
# demangled, one a line with its kind (T function, D/B data, V vague linkage).
# Usage: scripts/exported-symbols.sh LIBRARY            prints the list
#        scripts/exported-symbols.sh --check LIBRARY    compares it with the committed one
#        scripts/exported-symbols.sh --update LIBRARY   rewrites the committed one
# A difference fails the check: a removed or changed symbol breaks the ABI (raise
# BREVANTO_ABI_VERSION in capi/CMakeLists.txt), an added one extends it; either way
# update the list on purpose and commit it with the change.
set -euo pipefail
list=$(dirname "$0")/../tests/abi/exported-symbols.txt
mode=print
if [[ ${1:-} == --check || ${1:-} == --update ]]; then mode=${1#--}; shift; fi
library=${1:?usage: exported-symbols.sh [--check|--update] LIBRARY}

# Unique globals ("u") are the C++ library's inline statics, not ours.
symbols() {
    nm -D --defined-only "$library" | awk '$2 != "u" {print $2, $3}' | c++filt | LC_ALL=C sort -u
}

case $mode in
print) symbols ;;
update) symbols >"$list" ;;
check)
    if ! diff -u "$list" <(symbols); then
        echo "The exported symbols of $library differ from $list." >&2
        echo "If the change is deliberate: scripts/exported-symbols.sh --update $library" >&2
        exit 1
    fi
    ;;
esac
