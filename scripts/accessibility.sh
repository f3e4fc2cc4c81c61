#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Calcora under Xvfb with openbox and the accessibility bus, and checks over AT-SPI what a
# screen reader sees (scripts/accessibility.py). Needs, as root:
#   apt-get install -y xvfb xauth openbox dbus-daemon at-spi2-core python3-pyatspi xdotool xclip
set -euo pipefail
cd "$(dirname "$0")/.."
# What it needs, each by the Debian package that brings it.
missing=()
for tool in xvfb-run:xvfb xauth:xauth openbox:openbox dbus-run-session:dbus-daemon xdotool:xdotool xclip:xclip; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
  echo "The accessibility check needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root, then start this again:  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
cmake --build build --target calcora >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1
  openbox >/dev/null 2>&1 & sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./build/calcora & program=$!
  status=0
  /usr/bin/python3 scripts/accessibility.py || status=$?
  kill $program
  exit $status
'
