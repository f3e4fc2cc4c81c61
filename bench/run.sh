#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Calcora user waits for, beside the same figures of a bare Qt floor program (an MDI frame
# with one child of as many labels), measured in one run on a virtual display; then an open/close
# soak of every window. Writes the table to docs/performance.md.
#   bench/run.sh [soak cycles (1000)] [start-up runs (5)]
# BENCH_DISPLAY=N runs the virtual display as :N (else the first free one).
# Needs the test set-up (scripts/setup.sh test: xvfb and Qt Test).
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
runs=${2:-5}
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALCORA_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --parallel --target calcora_bench calcora_floor >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export BUILD="$build_dir" OUT="$out" CYCLES="$cycles" RUNS="$runs"
display=(-a)
[[ -n ${BENCH_DISPLAY:-} ]] && display=(-n "$BENCH_DISPLAY")
xvfb-run "${display[@]}" -s "-screen 0 1920x1080x24" bash -c '
  set -euo pipefail
  for ((i = 0; i < RUNS; ++i)); do
    BENCH_T0=$(date +%s%N) "$BUILD/calcora_bench" startup >>"$OUT/calcora-startup"
    BENCH_T0=$(date +%s%N) "$BUILD/calcora_floor" startup 4 >>"$OUT/floor-startup"
  done
  "$BUILD/calcora_bench" measure >"$OUT/calcora-measure"
  shapes=$(awk "/^window/ {printf \"%s:%s:%s:%s \", \$2, \$3, \$4, \$5}" "$OUT/calcora-measure")
  "$BUILD/calcora_floor" measure $shapes >"$OUT/floor-measure"
  "$BUILD/calcora_bench" soak "$CYCLES" >"$OUT/calcora-soak"
  "$BUILD/calcora_floor" soak "$CYCLES" $shapes >"$OUT/floor-soak"
  # Again with the pixmap cache of Qt (style pixmaps, bounded at 10 MiB) kept empty: what grows besides it.
  BENCH_PIXMAP_LIMIT=0 "$BUILD/calcora_bench" soak "$CYCLES" | sed "s/^figure soak_/figure nocache_soak_/" >>"$OUT/calcora-soak"
  BENCH_PIXMAP_LIMIT=0 "$BUILD/calcora_floor" soak "$CYCLES" $shapes | sed "s/^figure soak_/figure nocache_soak_/" >>"$OUT/floor-soak"
' 2> >(grep -v "XDG_RUNTIME_DIR" >&2)

# Each figure: the median over the runs (start-up) or the one value.
figures() { cat "$@" | awk '/^figure/ {v[$2] = v[$2] " " $3} END {for (k in v) print k, v[k]}' |
  while read -r name values; do
    echo "$name $(tr ' ' '\n' <<<"$values" | sed '/^$/d' | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')"
  done; }
figures "$out/calcora-startup" "$out/calcora-measure" "$out/calcora-soak" >"$out/calcora"
figures "$out/floor-startup" "$out/floor-measure" "$out/floor-soak" >"$out/floor"

captions=(Main "Main" Conv1 "Conversions" Formum "Formulas" Util "Numeric Converter" Linear "Linear Measure"
  Linear1 "Linear (value entry)" Weight "Weight" Weight1 "Weight (value entry)" Temp "Temperature/Energy"
  Temp1 "Temperature (entry)" different "2-D/3-D Measure" different1 "2D/3D-Square (value entry)"
  different2 "2D/3D-Cubic (value entry)" Liquid "Volume (liquid)" Liquid1 "Volume (value entry)" Tim "Time"
  Tim1 "Time (value entry)" Area "Area" Perimeter "Perimeter" Volume "Volume (formulas)" Price "Price/Money"
  Circl "Circle Angles/Arcs" SciForm "Scientific" Sine "Sine/Cosine/Tangent" Per "Table of the Elements")

value() { awk -v k="$2" '$1 == k {print $2}' "$out/$1"; }
row() {  # row <text> <figure> [scale]
  local c f scale=${3:-1}
  c=$(value calcora "$2"); f=$(value floor "$2")
  awk -v t="$1" -v c="$c" -v f="$f" -v s="$scale" 'BEGIN {
    if (c == "") exit
    if (f == "") printf "| %s | %.2f | | |\n", t, c / s
    else printf "| %s | %.2f | %.2f | %.2f |\n", t, c / s, f / s, (f > 0 ? c / f : 0) }'
}

{
  echo "# Performance"
  echo
  echo "What a Calcora user waits for, measured by \`bench/run.sh\` on a virtual display (Xvfb, no window manager)"
  echo "beside a bare Qt floor program: an MDI frame with one child of as many labels as the Calcora window, doing"
  echo "the same work (creating and showing the child, setting its labels on a keystroke or a click; at start-up"
  echo "a splash of two labels, then its frame filling the screen as Calcora's does). Times are"
  echo "medians, in milliseconds, from the input until the window has been painted (at start-up: until the splash's"
  echo "and then the frame's first paint begins, in both programs alike); the ratio is Calcora's figure"
  echo "over the floor's. Run of $(date -u +%Y-%m-%d) on $(nproc) cores, Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6)."
  echo
  echo "| What | Calcora | Qt floor | Ratio |"
  echo "|---|---|---|---|"
  row "Start-up to the painted splash (ms)" startup_splash_ms
  row "Start-up to the painted frame (ms; Calcora's includes its splash pause of $(value calcora startup_pause_ms | cut -d. -f1) ms)" startup_frame_ms
  awk -v c="$(value calcora startup_frame_ms)" -v p="$(value calcora startup_pause_ms)" -v f="$(value floor startup_frame_ms)" \
    'BEGIN {printf "| Start-up to the painted frame, less the splash pause (ms) | %.2f | %.2f | %.2f |\n",
      c - p, f, (c - p) / f}'
  row "Resident memory after start-up (MiB)" rss_kib 1024
  for ((i = 0; i < ${#captions[@]}; i += 2)); do row "Open ${captions[i + 1]} (\`${captions[i]}\`) (ms)" "open_${captions[i]}_ms"; done
  row "Keystroke to updated labels, Numeric Converter (ms)" key_util_ms
  row "Keystroke to updated labels, Temperature/Energy (typing in its entry empties its values) (ms)" key_temp_ms
  row "Value-entry OK filling the Linear Measure table (ms)" entry_ok_ms
  row "Element click, first (shows the card) (ms)" card_click_first_ms
  row "Element click, second (ms)" card_click_second_ms
  row "Element click after 1,000 clicks (ms)" card_click_after_1000_ms
  echo
  echo "Open/close soak: $(value calcora soak_cycles | cut -d. -f1) cycles, each opening every window above and closing them"
  echo "again (the floor: as many children of as many labels). Growth per cycle is measured from the end of the first cycle."
  echo
  echo "| Soak | Calcora | Qt floor |"
  echo "|---|---|---|"
  for k in soak_rss_after_first_kib:"Resident memory after the first cycle (KiB)" \
    soak_rss_growth_per_cycle_kib:"Resident memory growth per cycle (KiB)" \
    soak_heap_after_first_bytes:"Heap in use after the first cycle (bytes)" \
    soak_heap_growth_per_cycle_bytes:"Heap growth per cycle (bytes)" \
    nocache_soak_rss_growth_per_cycle_kib:"Resident memory growth per cycle, Qt's pixmap cache kept empty (KiB)" \
    nocache_soak_heap_growth_per_cycle_bytes:"Heap growth per cycle, Qt's pixmap cache kept empty (bytes)"; do
    printf "| %s | %.1f | %.1f |\n" "${k#*:}" "$(value calcora "${k%%:*}")" "$(value floor "${k%%:*}")"
  done
} >docs/performance.md
cat docs/performance.md
