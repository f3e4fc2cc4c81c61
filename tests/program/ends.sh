#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Calcora on a virtual display of its own with the openbox window manager, in a temporary
# folder, home and runtime folder of its own, ends it one way and checks how it ended and that it
# left nothing behind.
#   tests/program/ends.sh PROGRAM WAY    WAY: exit (the "Exit" button), close (the window manager
#                                        closes the frame, Alt+F4), SIGTERM, SIGHUP, SIGINT, nohup
#                                        (started with SIGHUP ignored: survives it, then SIGTERM)
#   tests/program/ends.sh --ways         prints the ways, the one list of them (CTest's Ends tests)
set -euo pipefail
ways=(exit close SIGTERM SIGHUP SIGINT nohup)
if [[ ${1:-} == --ways ]]; then
  echo "${ways[*]}"
  exit 0
fi
program=$1 way=$2
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL ($way): $*" >&2; exit 1; }

mkdir -m 700 "$tmp/run" "$tmp/home" "$tmp/runtime" "$tmp/wm-home"
# The display (the first free one, answering before Calcora starts) and its window manager, with a
# home of their own.
start_display() {
  : >"$tmp/display"
  exec {displayfd}>"$tmp/display"
  Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  exec {displayfd}>&-
  for _ in $(seq 100); do (($(wc -l <"$tmp/display"))) && break; sleep 0.1; done
  DISPLAY=:$(tr -d '\n' <"$tmp/display")
  for _ in $(seq 50); do
    DISPLAY=$DISPLAY xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null || true
  return 1
}
for attempt in 1 2 3; do
  start_display && break
  echo "display $DISPLAY did not answer (attempt $attempt): $(cat "$tmp/xvfb.log")" >&2
  ((attempt < 3)) || fail "no display"
done
pids+=("$xvfb")
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
HOME=$tmp/wm-home openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

# The session bus named is not there: with none named, D-Bus would start one of its own for the
# display (autolaunch), which writes into the home; a desktop session names its own.
# The end signals as a desktop starts a program: at their default action, whatever this script
# inherited (a background job of a script ignores SIGINT); for nohup, SIGHUP ignored.
signals=(--default-signal=HUP,INT,TERM)
[[ $way == nohup ]] && signals+=(--ignore-signal=HUP)
env "${signals[@]}" HOME="$tmp/home" TMPDIR="$tmp/run" XDG_RUNTIME_DIR="$tmp/runtime" \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-bus" "$program" >"$tmp/out" 2>&1 &
calcora=$!
# The frame, once shown (searched for again while the splash comes and goes).
frame=
for _ in $(seq 300); do
  frame=$(xdotool search --onlyvisible --name '^Calcora-Release 1$' 2>/dev/null | head -1) || true
  [[ -n $frame ]] && break
  kill -0 "$calcora" 2>/dev/null || fail "Calcora ended before its frame showed: $(cat "$tmp/out")"
  sleep 0.1
done
[[ -n $frame ]] || fail "no frame window: $(cat "$tmp/out")"
# The run's settings folder is there while Calcora runs: it is what must go.
compgen -G "$tmp/run/calcora-settings-*" >/dev/null || fail "no settings folder of the run in $tmp/run"

expected=0
case $way in
exit)
  # The main menu window has the focus on "Formulas"; Tab Tab reaches "Exit".
  xdotool windowactivate --sync "$frame" key --delay 100 Tab Tab space
  ;;
close)
  # The first keystrokes sent to a fresh display switch the keyboard it reads them from, and openbox
  # takes its key bindings anew meanwhile: a first Alt+F4 may reach the frame as plain keys, which do
  # nothing there. A Shift goes first, and Alt+F4 is pressed again while Calcora still runs.
  xdotool windowactivate --sync "$frame" key shift
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$frame" key alt+F4
    for _ in $(seq 30); do kill -0 "$calcora" 2>/dev/null || break 2; sleep 0.1; done
  done
  ;;
nohup)
  kill -s HUP "$calcora"
  sleep 1
  kill -0 "$calcora" 2>/dev/null || fail "Calcora started with SIGHUP ignored ended by SIGHUP"
  kill -s TERM "$calcora"
  expected=$((128 + $(kill -l TERM)))
  ;;
SIGTERM | SIGHUP | SIGINT)
  kill -s "${way#SIG}" "$calcora"
  expected=$((128 + $(kill -l "${way#SIG}")))
  ;;
*) fail "no way $way" ;;
esac

for _ in $(seq 150); do kill -0 "$calcora" 2>/dev/null || break; sleep 0.1; done
kill -0 "$calcora" 2>/dev/null && { kill -KILL "$calcora"; fail "Calcora did not end"; }
status=0
wait "$calcora" || status=$?
((status == expected)) || fail "Calcora ended with status $status, not $expected: $(cat "$tmp/out")"
left=$(cd "$tmp" && find run home runtime -mindepth 1)
[[ -z $left ]] || fail "Calcora left behind: $left"
echo "$way: ok"
