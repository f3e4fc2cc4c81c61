#!/usr/bin/env bash
# Start-up time (until the frame "Calcora-Release 1" is on screen) and resident memory of Calcora on a
# virtual display: bench/startup.sh [runs]. Needs xvfb-run and xdotool (apt-get install xvfb xdotool).
# The splash pause (half a second) is part of what a user waits for, so it is counted.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
command -v xdotool >/dev/null || { echo "bench/startup.sh needs xdotool: apt-get install xdotool" >&2; exit 1; }
cmake --build build --target calcora >/dev/null
xvfb-run -a bash -c '
  for ((i = 0; i < '"$runs"'; ++i)); do
    start=$(date +%s%N)
    ./build/calcora & pid=$!
    until xdotool search --name "^Calcora-Release 1$" >/dev/null 2>&1; do sleep 0.01; done
    shown=$(date +%s%N)
    sleep 0.5
    rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
    kill $pid; wait $pid 2>/dev/null || true
    echo "shown after $(( (shown - start) / 1000000 )) ms, $rss KiB resident"
  done
'
