#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calcora's Debian package: scripts/package.sh [DIR] writes DIR/calcora_<version>_<arch>.deb
# (DIR defaults to build-package). Install it with:  apt-get install ./build-package/calcora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-package}")
scripts/setup.sh package
build=$out/build
# The preset "package" (Release) with Debian's own compiler and linker flags, all of its hardening
# included, on top of the project's; warnings stop a CI build (CMakeLists.txt).
# CALCORA_MAINTAINER="Name <address>" names whoever hands the package on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package -B "$build" \
  ${CALCORA_MAINTAINER:+"-DCALCORA_MAINTAINER=$CALCORA_MAINTAINER"} \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" --parallel
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
ls "$out"/calcora_*.deb
