#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Orca screen reader says of Calcora's new results: replays four flows by keyboard under
# Xvfb with openbox (typing in the Numeric Converter, OK in Linear Measure's value entry, a
# formula's answer, two elements chosen in the periodic table), each beside Orca through the
# orca-speech tool, and fails when the new values are not spoken, or are spoken before something
# that would cut them short. A manual check, as scripts/accessibility.sh: it needs a display server
# and a screen reader, so ./test does not run it.
#   ORCA_SPEECH=/path/to/orca-speech scripts/speech.sh    (or with orca-speech on PATH)
# Needs, as root:
#   apt-get install -y xvfb xauth openbox fonts-dejavu-core orca at-spi2-core dbus-x11 xdotool
set -euo pipefail
cd "$(dirname "$0")/.."

# One flow, run by orca-speech beside Orca: start the program, press the keys, end it.
if [[ ${1:-} == --flow ]]; then
  ./build/calcora & program=$!
  trap 'kill $program 2>/dev/null || true' EXIT
  for _ in $(seq 100); do xdotool search --name "Calcora-Release 1" >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 2  # the splash gives way to the frame, Orca tells its focus
  keys() { xdotool key --delay 150 "$@"; sleep 1; }
  typed() { xdotool type --delay 150 "$1"; sleep 2.5; }  # then a pause in typing
  case $2 in
    converter)  # Conversions, Numeric, then 255 typed fast
      keys shift+Tab; keys space; keys Down Down Down Down Down; keys Return; typed 255 ;;
    table)  # Conversions, Linear Measure, Enter Value...., 1, Mile, OK
      keys shift+Tab; keys space; keys Return; keys space; typed 1; keys Tab; keys Down Down; keys space
      keys Tab; keys space; sleep 1.5 ;;
    formula)  # Formulas, Volume, Cube, 3 in its only prompt
      keys space; keys Return; keys Tab; keys space; typed 3; keys Return; sleep 1.5 ;;
    element)  # Table of the Elements, H; back to the frame, Li
      keys Tab; keys space; sleep 1; keys space; sleep 1.5; keys alt+Tab; keys Tab; keys space; sleep 1.5 ;;
  esac
  exit 0
fi

orca_speech=${ORCA_SPEECH:-$(command -v orca-speech || true)}
[[ -n $orca_speech && -x $orca_speech ]] ||
  { echo "speech.sh: set ORCA_SPEECH to the orca-speech tool, or put it on PATH" >&2; exit 2; }
for tool in xvfb-run openbox orca dbus-launch xdotool; do
  command -v "$tool" >/dev/null ||
    { echo "speech.sh: $tool is missing (see the packages at the top of this script)" >&2; exit 2; }
done
[[ $(fc-match -f '%{family}' "DejaVu Sans") == *"DejaVu Sans"* ]] || { echo "speech.sh: DejaVu Sans is missing (fonts-dejavu-core)" >&2; exit 2; }
cmake --build build --target calcora >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ORCA_SPEECH_TOOL=$orca_speech SPEECH_WORK=$work
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  sleep 1
  for flow in converter table formula element; do
    "$ORCA_SPEECH_TOOL" -o "$SPEECH_WORK/$flow.txt" -- "$0" --flow $flow >/dev/null 2>&1 || true
  done
  kill $wm
' "$0"

failures=0
check() {  # flow, what, whether
  if [[ $3 == yes ]]; then echo "ok    $1: $2"; else echo "FAIL  $1: $2"; failures=$((failures + 1)); fi
}
said() { grep -c -F -- "$2" "$work/$1.txt" || true; }
# The notification is the flow's last utterance: nothing said after it cuts it short (but Orca's
# own "Screen reader off." as it is stopped at the end of the flow).
last() { [[ $(grep -v -F "Screen reader off." "$work/$1.txt" | tail -n 1) == *"$2"* ]] && echo yes || echo no; }

for flow in converter table formula element; do
  echo "== $flow: what Orca said"
  sed 's/^/   /' "$work/$flow.txt" 2>/dev/null || true
done
echo

values="notification Sine -0.506391634924491, Cosine -0.862303607831082, Tangent 0.58725445460932, ArcTangent 1.56687477827014, Hexadecimal FF, Absolute Value 255, Rounded Decimal 255."
check converter "the values of 255, once typing paused" "$(last converter "$values")"
check converter "one notification for three keystrokes" "$([[ $(said converter "notification ") == 1 ]] && echo yes || echo no)"

rows="notification Mile 1, League 0.289855072463768, Knot 0.869565217391304, Furlong 8, Rod 320, Fathom 880, Yard 1760, Foot 5280, Hand 15840, Inch 63360, KiloMeter 1.60934400558472, HectoMeter 16.0934400558472, DekaMeter 160.934400558472, Meter 1609.34400558472, DeciMeter 16093.4400558472, Centimeter 160934.400558472, Milimeter 1609344.00558472."
check table "the row of Mile, then every other row, after OK" "$(last table "$rows")"

check formula "the input and the answer of Cube" "$(last formula "notification Side 3, Answer 27.")"

check element "the card tells H when H is chosen" \
  "$([[ $(said element "Table of the Elements dialog Element Name: Hydrogen") == 1 ]] && echo yes || echo no)"
check element "the card tells Li, not H again, when Li is chosen" \
  "$([[ $(said element "Table of the Elements dialog Element Name: Lithium") == 1 ]] && echo yes || echo no)"

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "every check passed"
