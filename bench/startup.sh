#!/usr/bin/env bash
# Start-up time and peak memory of Calcora on a virtual display: bench/startup.sh [runs]
# The splash pause (about half a second) is part of what a user waits for, so it is counted.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake --build build --target calcora >/dev/null
for ((i = 0; i < runs; ++i)); do
  xvfb-run -a /usr/bin/time -f "%e s  %M KiB" timeout 3 ./build/calcora 2>&1 | grep -E 'KiB' || true
done
