#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Calcora needs and builds it.
#   scripts/setup.sh         the program alone: what ./run needs
#   scripts/setup.sh test    also the test tools; builds the tests, the benchmarks and the screenshot program
#   scripts/setup.sh package what scripts/package.sh needs; builds nothing
set -euo pipefail
need=${1:-program}

# To build and run the program (the icons are rendered from their SVG at build time).
packages=(
  build-essential cmake ninja-build
  qt6-base-dev libqt6printsupport6 qt6-svg-dev libgl-dev libcups2-dev
  librsvg2-bin fonts-liberation2
)
# CPack finds the package's library dependencies with dpkg-shlibdeps, which needs file.
[[ $need == program ]] || packages+=(file)
if [[ $need == test ]]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    adwaita-qt6  # a desktop style the look tests draw the windows under as well
    openbox xdotool  # Calcora on a virtual desktop, ended each way (tests/program/ends.sh)
    desktop-file-utils appstream man-db lintian
    reuse  # the licence check of the tree
    clang-format-14  # the layout check of the C++ files (.clang-format)
    clang libclang-rt-14-dev  # the fuzz targets (libFuzzer)
    bodr units python3-periodictable  # the references the data is cross-checked against
    pkgconf libelemental-dev  # libelemental's oxidation states, the reference of the valences
    # Printing is tested against a print service of the tests' own, with a PDF queue (cups-pdf);
    # poppler's tools read what it printed.
    cups cups-client printer-driver-cups-pdf poppler-utils
  )
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Calcora needs these Debian packages: ${missing[*]}" >&2
    echo "Install them as root (for example after su -), then start this again:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

[[ $need == package ]] && exit 0

# The builds are CMakePresets.json's ("program", "test"); warnings stop a CI build (CMakeLists.txt).
build_dir=${BUILD_DIR:-build}
if [[ $need == test ]]; then
  cmake --preset test -B "$build_dir" >/dev/null
  cmake --build "$build_dir" --parallel
else
  cmake --preset program -B "$build_dir" >/dev/null
  cmake --build "$build_dir" --parallel --target calcora
fi
