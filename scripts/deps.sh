#!/usr/bin/env bash
# Makes sure the Debian packages that a build needs are installed.
# Usage: scripts/deps.sh GROUP...   (groups: build ui bench fuzz format package)
# As root it installs what is missing with apt-get; otherwise it prints the one
# apt-get line to run and fails.
set -euo pipefail

declare -A group_packages=(
    [build]="g++ cmake ninja-build googletest libgtest-dev libgmock-dev libedit-dev libpng-dev locales python3 pybind11-dev python3-dev python3-pytest python3-numpy pkgconf"
    [ui]="qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev fonts-liberation xvfb openbox"
    [bench]="libbenchmark-dev libmuparser-dev xvfb xauth time python3 apcalc"
    [fuzz]="clang libclang-rt-14-dev"
    [format]="clang-format"
    [package]="dpkg-dev file desktop-file-utils appstream man-db groff-base lintian"
)

wanted=()
for group in "$@"; do
    [[ -n "${group_packages[$group]:-}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
    read -r -a packages <<<"${group_packages[$group]}"
    wanted+=("${packages[@]}")
done

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
    echo "Missing packages. Run this once, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
