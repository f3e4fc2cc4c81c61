#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calcora with AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer in
# build-sanitize and runs the whole test suite there. Any report fails the run: undefined
# behaviour stops the program, and a leak fails the test it happened in. Qt's own leaks, if
# any, are named one by one in scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
# The sanitizers and their flags are CMakeLists.txt's (CALCORA_SANITIZE); the build is the preset
# "sanitize".
cmake --preset sanitize -B "$build_dir" >/dev/null
cmake --build "$build_dir" --parallel
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
