#!/usr/bin/env bash
# Pictures of Calcora under a virtual display.
#   scripts/screenshot.sh                 the README's picture, docs/screenshot.png
#   scripts/screenshot.sh DIR Form...     one picture per form (or Form+Form) in DIR
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCALCORA_SCREENS=ON >/dev/null
cmake --build build --target calcora_screens >/dev/null
if (($# == 0)); then
  set -- docs Per:Command1
  out=docs/Per-Command1.png
  xvfb-run -a -s "-screen 0 1280x800x24" ./build/calcora_screens "$@"
  mv "$out" docs/screenshot.png
  echo docs/screenshot.png
else
  xvfb-run -a -s "-screen 0 1280x800x24" ./build/calcora_screens "$@"
fi
