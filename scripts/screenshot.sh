#!/usr/bin/env bash
# Starts Calcora on a virtual display and saves a screenshot: scripts/screenshot.sh [out.png] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
wait=${2:-3}
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  ./build/calcora & pid=\$!
  sleep $wait
  import -window root '$out'
  kill \$pid
"
echo "$out"
