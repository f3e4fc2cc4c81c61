#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test suite once more as a throwaway unprivileged user: every test of core_tests and
# ui_tests as a program of its own, as CTest runs them, and the Ends tests, so that a run as root
# proves what an ordinary user meets too (file permissions above all: root may write any file).
# The user is made for this run and removed after it; the build tree is only read.
# For root; ./test runs it under CI=true.
#   scripts/unprivileged.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
if [[ $(id -u) -ne 0 ]]; then
  echo "unprivileged: the suite already ran as $(id -un), who is no superuser"
  exit 0
fi

user=calcora-test-$$
work=$(mktemp -d)
cleanup() {
  rm -rf "$work"
  userdel "$user" 2>/dev/null || true
}
trap cleanup EXIT
useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
chown "$user:" "$work"
as_user() {
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME=/nonexistent TMPDIR="$work" QT_QPA_PLATFORM=offscreen "$@"
}
[[ $(as_user id -u) -ne 0 ]] || { echo "unprivileged: $user is the superuser" >&2; exit 1; }
for program in core_tests ui_tests; do
  [[ -x $build/$program ]] || { echo "unprivileged: no $build/$program" >&2; exit 1; }
done

# One line per test: program and gtest name.
tests() {
  "$build/$1" --gtest_list_tests | awk -v program="$1" '/^[^ ]/ {suite = $1} /^  / {print program, suite $1}'
}
export -f as_user
export user work build
failed=$( { tests core_tests; tests ui_tests; } | xargs -P "$(nproc)" -L 1 bash -c '
  as_user "$build/$0" --gtest_filter="$1" >"$work/log.$$" 2>&1 || { echo "$0 $1"; cat "$work/log.$$" >&2; }
  rm -f "$work/log.$$"' )
count=$( { tests core_tests; tests ui_tests; } | wc -l)
ways=$(tests/program/ends.sh --ways)
for way in $ways; do
  as_user tests/program/ends.sh "$build/calcora" "$way" >/dev/null 2>"$work/ends.log" ||
    { failed+=$'\n'"Ends.$way"; cat "$work/ends.log" >&2; }
done
failed=$(sed '/^$/d' <<<"$failed")
if [[ -n $failed ]]; then
  echo "unprivileged: as $user these tests failed:" >&2
  echo "$failed" >&2
  exit 1
fi
echo "unprivileged: $count tests and the $(wc -w <<<"$ways") Ends tests passed as $user (uid $(id -u "$user"))"
