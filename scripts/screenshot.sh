#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of Calcora under a virtual display with the openbox window manager, drawn as on a
# desktop whose default sans is DejaVu Sans (Debian's default).
#   scripts/screenshot.sh                 the README's picture, docs/screenshot.png
#   scripts/screenshot.sh gallery         every window after a computation: docs/gallery/*.png and
#                                         docs/gallery.md, from the steps in scripts/gallery.txt, and
#                                         a few windows at 200 % zoom, on dark palettes, at 1.5 times the
#                                         size and on high-contrast palettes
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

# Runs calcora_screens on a fresh virtual screen with openbox managing its windows: the first free
# display, or the one XVFB_DISPLAY names.
screen_size=1280x800
screens() {
  local display=(-a)
  [[ -n ${XVFB_DISPLAY:-} ]] && display=(-n "$XVFB_DISPLAY")
  xvfb-run "${display[@]}" -s "-screen 0 ${screen_size}x24" bash -c '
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
  # The looks of the lines that name one (look=...): each a run of its own, on the desktop it names.
  looks=$(mktemp -d)
  trap 'rm -rf "$looks"' EXIT
  # dark: Fusion with the "darker" colours of the Qt 6 configuration tool, as a desktop set up with it.
  darker=$(dpkg -L qt6ct 2>/dev/null | grep '/colors/darker.conf$' || true)
  if [[ -n $darker ]]; then
    mkdir -p "$looks/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$darker" >"$looks/qt6ct/qt6ct.conf"
    QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$looks screens --script scripts/gallery.txt docs/gallery dark
  else
    echo "Note: the dark pictures need qt6ct (apt-get install -y qt6ct); left out." >&2
  fi
  if dpkg -s adwaita-qt6 >/dev/null 2>&1; then
    QT_STYLE_OVERRIDE=Adwaita-Dark screens --script scripts/gallery.txt docs/gallery adwaita-dark
  else
    echo "Note: the Adwaita-Dark pictures need adwaita-qt6 (apt-get install -y adwaita-qt6); left out." >&2
  fi
  screen_size=1920x1200 QT_SCALE_FACTOR=1.5 screens --script scripts/gallery.txt docs/gallery 1.5x
  screens --script scripts/gallery.txt docs/gallery high-contrast
  screens --script scripts/gallery.txt docs/gallery high-contrast-light
  {
    echo "# Gallery"
    echo
    echo "Every window of Calcora after a computation with the longest values, as a person sees it on a desktop"
    echo "with a window manager (openbox) and DejaVu Sans as the default sans. Made by \`scripts/screenshot.sh gallery\`"
    echo "from the steps in \`scripts/gallery.txt\`; the last pictures show a few windows at 200 % zoom, on dark"
    echo "palettes, on a screen scaled 1.5 times and on high-contrast palettes."
    while IFS='|' read -r name what _; do
      name=$(echo "$name" | sed 's/^ *//; s/ *$//')
      [[ -z $name || $name == \#* ]] && continue
      [[ -e docs/gallery/$name.png ]] || continue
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
