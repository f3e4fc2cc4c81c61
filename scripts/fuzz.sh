#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (in build-fuzz) and runs every target at once for
# the given number of seconds (default 60), each from its seed corpus in fuzz/corpus. New
# inputs go to build-fuzz/corpus, an input that breaks a property to build-fuzz/findings
# (FUZZ_BUILD_DIR names another build folder).
# Prints the executions of each target; fails if any target found something.
#   scripts/fuzz.sh [seconds] [target...]   targets: those cmake/fuzz.cmake lists (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
cmake --preset fuzz -B "$build_dir" >/dev/null
((${#targets[@]})) || IFS=';' read -r -a targets <"$build_dir/fuzz-targets"
cmake --build "$build_dir" --parallel "${FUZZ_BUILD_JOBS:-6}" --target "${targets[@]/#/fuzz_}" >/dev/null

mkdir -p "$build_dir/findings" "$build_dir/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$t"
  "$build_dir/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$build_dir/findings/$t-" "$build_dir/corpus/$t" "fuzz/corpus/$t" \
    >"$build_dir/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(awk '/stat::number_of_executed_units/ {print $NF}' "$build_dir/logs/$t.log")
    echo "fuzz $t: ${runs:-?} executions in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz $t: FINDING (log $build_dir/logs/$t.log):" >&2
    grep -E "property broken|ERROR|runtime error|Test unit written" "$build_dir/logs/$t.log" >&2 || tail -20 "$build_dir/logs/$t.log" >&2
  fi
done
exit "$failed"
