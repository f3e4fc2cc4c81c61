#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of Calcora under a virtual display with the openbox window manager, drawn as on a
# desktop whose default sans is DejaVu Sans (Debian's default).
#   scripts/screenshot.sh                 the README's picture, docs/screenshot.png
#   scripts/screenshot.sh gallery         every window after a computation: docs/gallery/*.png and
#                                         docs/gallery.md, from the steps in scripts/gallery.txt
#   scripts/screenshot.sh DIR Form...     one picture per form (or Form+Form, Form:Control) in DIR
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in xvfb-run openbox fc-match; do
  if ! command -v "$tool" >/dev/null; then
    echo "The pictures need xvfb, xauth, openbox and fontconfig; install them with:" >&2
    echo "  apt-get install -y xvfb xauth openbox fontconfig" >&2
    exit 1
  fi
done
if [[ $(fc-match -f '%{family}' sans-serif) != DejaVu\ Sans* ]]; then
  echo "Note: the desktop's default sans here is $(fc-match -f '%{family}' sans-serif), not DejaVu Sans." >&2
fi

cmake -S . -B build -G Ninja -DCALCORA_SCREENS=ON >/dev/null
cmake --build build --target calcora_screens >/dev/null

# Runs calcora_screens on a fresh virtual screen with openbox managing its windows.
screens() {
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    ./build/calcora_screens "$@"
    status=$?
    kill "$wm"
    exit "$status"' screens "$@"
}

if (($# == 0)); then
  screens docs Per:Command1
  mv docs/Per-Command1.png docs/screenshot.png
  echo docs/screenshot.png
elif [[ $1 == gallery ]]; then
  rm -rf docs/gallery
  screens --script scripts/gallery.txt docs/gallery
  {
    echo "# Gallery"
    echo
    echo "Every window of Calcora after a computation with the longest values, as a person sees it on a desktop"
    echo "with a window manager (openbox) and DejaVu Sans as the default sans. Made by \`scripts/screenshot.sh gallery\`"
    echo "from the steps in \`scripts/gallery.txt\`."
    while IFS='|' read -r name what _; do
      name=$(echo "$name" | sed 's/^ *//; s/ *$//')
      [[ -z $name || $name == \#* ]] && continue
      what=$(echo "$what" | sed 's/^ *//; s/ *$//')
      echo
      echo "## $what"
      echo
      echo "![$what](gallery/$name.png)"
    done <scripts/gallery.txt
  } >docs/gallery.md
  echo docs/gallery.md
else
  screens "$@"
fi
