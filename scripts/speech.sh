#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Orca screen reader says of Calcora, walked by keyboard alone: one flow per tool under
# Xvfb with openbox, each beside Orca through the orca-speech tool. A flow opens its tool from the
# main menu window, uses it (every formula of a formula window with all its prompts, both halves of
# 2-D/3-D Measure, the temperature entry and its pair conversions, four elements in a row) and
# notes, step by step, what Orca must say: the control the focus lands on, each prompt as its
# input box appears, each result. A further flow walks the menus, Copy, Save As and closing. The
# check fails when any of it is not said, in its order; it also keeps the exact values of the
# Numeric Converter and Linear Measure, and that nothing cuts them short.
# A manual check, as scripts/accessibility.sh: it needs a display server and a screen reader, so
# ./test does not run it; run one at a time (Orca's --replace ends any other Orca of the same user).
#   ORCA_SPEECH=/path/to/orca-speech scripts/speech.sh [FLOW...]    (or with orca-speech on PATH)
#   (SPEECH_SERVERNUM=N uses display :N for the virtual screen)
# Needs, as root:
#   apt-get install -y xvfb xauth openbox fonts-dejavu-core orca at-spi2-core dbus-x11 xdotool
set -euo pipefail
cd "$(dirname "$0")/.."

all_flows=(converter linear weight temperature twod liquid time area perimeter volume price circle
  scientific sine elements menus)

# The prompts of every formula, from the formula records: "file title<TAB>title<TAB>prompt" (the
# title is the formula's own, which its input boxes carry).
formula_prompts() {
  python3 - <<'EOF'
import re, pathlib
for path in sorted(pathlib.Path("src/formulas/core").glob("*.cpp")):
    for m in re.finditer(r'\{"([^"]*)", "([^"]*)", "([^"]*)", \d+\}', path.read_text()):
        print(f"{path.stem} {m.group(2)}\t{m.group(2)}\t{m.group(1).strip()}")
EOF
}

# One flow, run by orca-speech beside Orca: start the program, press the keys, end it. Each step
# notes what must be said next in $SPEECH_WORK/FLOW.expect.
if [[ ${1:-} == --flow ]]; then
  flow=$2
  expected=$SPEECH_WORK/$flow.expect
  : >"$expected"
  ./build/calcora & program=$!
  trap 'kill $program 2>/dev/null || true' EXIT
  for _ in $(seq 100); do xdotool search --name "Calcora-Release 1" >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 2  # the splash gives way to the frame, Orca tells its focus
  keys() { xdotool key --delay 150 "$@"; sleep 1; }
  typed() { xdotool type --delay 150 "$1"; sleep 2.5; }  # then a pause in typing
  answer() { xdotool type --delay 100 "$1"; sleep 0.4; xdotool key Return; sleep 1.2; }
  expect() { printf '%s\n' "$@" >>"$expected"; }
  # From the main menu window (the focus on "Formulas"): a tool of the Conversions chooser, the
  # Down key pressed that many times from its first option, then Return.
  conversion() {
    keys shift+Tab; keys space
    expect "Conversions" "Linear Measure"
    (($1 > 0)) && keys $(printf 'Down %.0s' $(seq "$1"))
    keys Return
  }
  # A formula window from the Formulas chooser, which opens on "Volume": the arrow keys given,
  # then Return.
  formulas() {
    keys space
    expect "Formulas" "Volume"
    [[ $# -gt 0 ]] && keys "$@"
  }
  # A formula by the button the focus is on: its caption, then each prompt (title and text) as
  # its input box appears, answered 2, then its inputs and answer.
  formula() {  # core file, the formula's title, the caption of its button
    expect "$3 push button"
    keys space
    while IFS=$'\t' read -r title prompt; do
      expect "$title dialog" "$prompt"
      answer 2
    done < <(grep -F "$1 $2"$'\t' "$SPEECH_WORK/prompts" | cut -f2-)
    expect ", Answer "  # in the notification of the inputs and the answer
    sleep 0.8
  }
  # A value-entry dialog from its table's focused "Enter Value...." button: 1 in its text box,
  # its first unit, OK; `tabs` is how many Tabs lead from the box to the options.
  entry() {  # dialog caption, tabs to the options, told first
    expect "Enter Value.... push button."
    keys space
    expect "$1" "Enter Value: text."
    typed 1
    for _ in $(seq "$2"); do keys Tab; done
    expect "radio button"
    keys space; keys Tab
    expect "OK push button."
    keys space
    expect "notification $3"
    sleep 1.5
  }
  case $flow in
    converter)  # Numeric, then 255 typed fast
      conversion 5
      expect "Numeric Converter" "Number: text."
      typed 255 ;;
    linear)  # Enter Value...., 1, Mile, OK
      conversion 0
      expect "Linear Measure" "Enter Value.... push button."
      keys space
      expect "Linear" "Enter Value: text."
      typed 1; keys Tab; keys Down Down
      expect "Mile:" "radio button"
      keys space; keys Tab
      expect "OK push button."
      keys space; sleep 1.5 ;;
    weight) conversion 1; expect "Weight"; entry "Weight" 1 "" ;;
    twod)  # both halves, each told with its measure
      conversion 3; expect "2-D/3-D Measure"
      entry "2D/3D-Square" 1 "Square measure: "
      keys Tab
      entry "2D/3D-Cubic" 1 "Cubic measure: " ;;
    liquid) conversion 4; expect "Volume"; entry "Volume" 1 "" ;;
    time) conversion 6; expect "Time"; entry "Time" 2 "" ;;
    temperature)  # the temperature entry, then every pair conversion in Tab order
      conversion 2
      expect "Temperature/Energy" "Enter Value.... push button."
      keys space
      expect "Temperature" "text."
      typed 100; keys Tab
      expect "radio button"
      keys space; keys Tab
      expect "OK push button."
      keys space; expect "notification "; sleep 1.5
      for pair in "Command26 Pa<>Psi Enter Pa Value:" "Command7 Joule<>Calorie Enter Joule Value:" \
        "Command1 Psi<>Pa Enter Psi Value:" "Command25 Calorie<>Joule Enter Calorie Value:" \
        "Command4 HP<>Kilowatt Enter HP Value:" "Command5 BTU<>KWH Enter BTU Value:" \
        "Command21 Kilowatt<>HP Enter Kilowatt Value:" "Command22 KWH<>BTU Enter KWH Value:"; do
        read -r _ caption prompt <<<"$pair"
        keys Tab
        expect "$caption push button"
        keys space
        expect "$caption dialog" "$prompt"
        answer 2
        expect "notification Answer"; sleep 0.8
      done ;;
    area | perimeter)  # "Circle", then the shape names in Tab order (past Close)
      file=$([[ $flow == area ]] && echo area || echo perimete)
      if [[ $flow == area ]]; then formulas Down Down Down Down Return; else formulas Down Down Down Return; fi
      expect "${flow^}"
      formula "$file" Circle Circle
      keys Tab; expect "Close push button."
      for shape in Trapezoid Parallelogram Rectangle Rhombus Square Scalene Isosceles Equilateral; do
        keys Tab; formula "$file" "$shape" "$shape"
      done ;;
    volume)
      formulas Return; expect "Volume" "Close push button."
      for b in "Cube" "Rectangular Prism" "Sphere" "Cylinder"; do
        keys Tab; formula volume "$b" "$b"
      done ;;
    price | sine)
      if [[ $flow == price ]]; then formulas Up Up Return; expect "Price/Money"; file=price
        captions=("Markup|Markup" "Unit Pricing|Unit Pricing" "Interest|Interest" "Tax|Tax" "Discount|Discount"
          "Commission|Commission")
      else formulas Up Return; expect "Sine/Cosine/Tangent"; file=sin
        captions=("CoTangent|CoTangent" "Secant|Secant" "CoSecant|Cosecant" "Tangent|Tangent" "Cosine|Cosine"
          "Sine|Sine")
      fi
      expect "Close push button."
      for b in "${captions[@]}"; do keys Tab; formula "$file" "${b%%|*}" "${b#*|}"; done ;;
    circle)
      formulas Down Return; expect "Circle Angles/Arcs" "Close push button."
      for b in "Intersecting Chord" "Inscribed Angle" "Secants"; do
        keys Tab; formula circle "$b" "$b"
      done ;;
    scientific)  # opens on "Heat Energy", its first formula
      formulas Down Down Return; expect "Scientific"
      first=1
      for b in "Heat Energy|Heat Energy" "Latent Heat(L+G)|Latent Heat (Liquid+Gas)" \
        "Latent Heat(S+L)|Latent Heat (Solid+Liquid)" "Rate of Change|Rate of Change" "Gradient|Gradient" \
        "Ellipse Eccentricity|Ellipse Eccentricity" "Percent Deviation|Percent Deviation" \
        "Potential Energy|Potential Energy" "Kinetic Energy|Kinetic Energy" "Force|Force" \
        "Acceleration|Acceleration" "Velocity|Velocity"; do
        ((first)) || keys Tab
        first=0
        formula sciform "${b%%|*}" "${b#*|}"
      done ;;
    elements)  # H, Li, Be, Na in a row; then the table closed by Alt+-, Close. (orca-speech prints the
      # first line of an utterance of several lines only: the card's further lines are not checked.)
      keys Tab
      expect "Table of the Elements push button."
      keys space; sleep 1
      expect "Table of the Elements" "H push button."
      keys space; sleep 1.5
      expect "Table of the Elements dialog Element Name: Hydrogen"
      for element in "Li Lithium" "Be Beryllium" "Na Sodium"; do
        read -r symbol name <<<"$element"
        keys alt+Tab; keys Tab
        expect "$symbol push button."
        keys space; sleep 1.5
        expect "Table of the Elements dialog Element Name: $name"
      done
      keys alt+Tab; keys alt+minus; keys c; sleep 1.5
      expect "Table of the Elements push button." "notification The element card stays open" ;;
    menus)  # in Linear Measure: the menus by F10 and by their keys, Copy, Save As, Ctrl+F4
      conversion 0
      expect "Linear Measure" "Enter Value.... push button."
      keys F10; expect "File."
      keys Right; expect "Arrange Icons."
      keys Left; expect "Save As."
      keys Escape; expect "File."
      keys Escape; expect "Enter Value.... push button."
      keys alt+w; expect "Arrange Icons."
      keys Escape; keys alt+f; expect "Save As."
      keys Escape; keys Escape; expect "Enter Value.... push button."
      keys ctrl+c; sleep 1; expect "notification Copied the results"
      keys ctrl+s; sleep 1.5; expect "Save As dialog"
      typed "$SPEECH_WORK/saved.txt"; keys Return; sleep 1.5
      expect "Enter Value.... push button." "notification Saved saved.txt"
      keys ctrl+F4; sleep 1
      expect "Conversions push button." ;;
  esac
  sleep 1
  exit 0
fi

orca_speech=${ORCA_SPEECH:-$(command -v orca-speech || true)}
[[ -n $orca_speech && -x $orca_speech ]] ||
  { echo "speech.sh: set ORCA_SPEECH to the orca-speech tool, or put it on PATH" >&2; exit 2; }
for tool in xvfb-run openbox orca dbus-launch xdotool python3; do
  command -v "$tool" >/dev/null ||
    { echo "speech.sh: $tool is missing (see the packages at the top of this script)" >&2; exit 2; }
done
[[ $(fc-match -f '%{family}' "DejaVu Sans") == *"DejaVu Sans"* ]] || { echo "speech.sh: DejaVu Sans is missing (fonts-dejavu-core)" >&2; exit 2; }
flows=("$@")
((${#flows[@]})) || flows=("${all_flows[@]}")
for flow in "${flows[@]}"; do
  [[ " ${all_flows[*]} " == *" $flow "* ]] || { echo "speech.sh: no flow named $flow (${all_flows[*]})" >&2; exit 2; }
done
cmake --build build --target calcora >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
formula_prompts >"$work/prompts"
export ORCA_SPEECH_TOOL=$orca_speech SPEECH_WORK=$work
# SPEECH_SERVERNUM picks the virtual display's number; by default the first free one.
display=(-a)
[[ -n ${SPEECH_SERVERNUM:-} ]] && display=(-n "$SPEECH_SERVERNUM")
xvfb-run "${display[@]}" -s "-screen 0 1280x800x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  sleep 1
  for flow in "$@"; do
    "$ORCA_SPEECH_TOOL" -o "$SPEECH_WORK/$flow.txt" -- "$0" --flow "$flow" >/dev/null 2>&1 || true
  done
  kill $wm
' "$0" "${flows[@]}"

failures=0
check() {  # flow, what, whether
  if [[ $3 == yes ]]; then echo "ok    $1: $2"; else echo "FAIL  $1: $2"; failures=$((failures + 1)); fi
}
said() { grep -c -F -- "$2" "$work/$1.txt" || true; }
# The notification is the flow's last utterance: nothing said after it cuts it short (but Orca's
# own "Screen reader off." as it is stopped at the end of the flow).
last() { [[ $(grep -v -F "Screen reader off." "$work/$1.txt" | tail -n 1) == *"$2"* ]] && echo yes || echo no; }
# Every expected phrase said in its order, each in an utterance after the one before it.
in_order() {  # flow
  local -a spoken wanted
  mapfile -t spoken <"$work/$1.txt"
  mapfile -t wanted <"$work/$1.expect"
  local at=0 want i missing=0
  for want in "${wanted[@]}"; do
    for ((i = at; i < ${#spoken[@]}; i++)); do [[ ${spoken[i]} == *"$want"* ]] && break; done
    if ((i < ${#spoken[@]})); then at=$((i + 1)); else
      echo "      not said (after utterance $at): $want"
      missing=$((missing + 1))
    fi
  done
  echo "      $((${#wanted[@]} - missing)) of ${#wanted[@]} said in order"
  ((missing == 0))
}

for flow in "${flows[@]}"; do
  echo "== $flow: what Orca said"
  sed 's/^/   /' "$work/$flow.txt" 2>/dev/null || true
done
echo

for flow in "${flows[@]}"; do
  [[ -s $work/$flow.txt ]] || { check "$flow" "Orca said something" no; continue; }
  check "$flow" "every focus, prompt and result said" "$(in_order "$flow" >"$work/$flow.order" && echo yes || echo no)"
  sed -n '/not said/p; $p' "$work/$flow.order"
  case $flow in
    converter)
      values="notification Sine -0.506391634924491, Cosine -0.862303607831082, Tangent 0.58725445460932, ArcTangent 1.56687477827014, Hexadecimal FF, Absolute Value 255, Rounded Decimal 255."
      check converter "the values of 255, once typing paused" "$(last converter "$values")"
      check converter "one notification for three keystrokes" "$([[ $(said converter "notification ") == 1 ]] && echo yes || echo no)" ;;
    linear)
      rows="notification Mile 1, League 0.289855072463768, Knot 0.869565217391304, Furlong 8, Rod 320, Fathom 880, Yard 1760, Foot 5280, Hand 15840, Inch 63360, KiloMeter 1.60934400558472, HectoMeter 16.0934400558472, DekaMeter 160.934400558472, Meter 1609.34400558472, DeciMeter 16093.4400558472, Centimeter 160934.400558472, Milimeter 1609344.00558472."
      check linear "the row of Mile, then every other row, after OK" "$(last linear "$rows")" ;;
  esac
done

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "every check passed"
