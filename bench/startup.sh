#!/usr/bin/env bash
# Start-up: process start to the main window shown, and the idle window's resident memory,
# against an empty 780 x 500 QMainWindow (orvanta_minimal_window) on the same X server, runs
# alternating. Targets: at most 1.2x the time and 1.25x the memory.
# Needs an X server with a window manager in DISPLAY, for example:
#   Xvfb :35 -screen 0 1280x800x24 & DISPLAY=:35 openbox &
#   DISPLAY=:35 bench/startup.sh build 15
# Usage: bench/startup.sh [BUILD_FOLDER] [RUNS] [IDLE_MS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-15}"
idle_ms="${3:-1500}"
timer="$build/bin/orvanta_window_timer"
: "${DISPLAY:?start an X server with a window manager and set DISPLAY}"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -a orvanta_ms orvanta_kb minimal_ms minimal_kb
"$timer" "Minimal window" 0 "$build/bin/orvanta_minimal_window" >/dev/null  # warm the caches
"$timer" "LCM and GCD" 0 "$build/bin/orvanta" >/dev/null
for ((i = 0; i < runs; ++i)); do
  read -r ms kb < <("$timer" "Minimal window" "$idle_ms" "$build/bin/orvanta_minimal_window")
  minimal_ms+=("$ms") minimal_kb+=("$kb")
  read -r ms kb < <("$timer" "LCM and GCD" "$idle_ms" "$build/bin/orvanta")
  orvanta_ms+=("$ms") orvanta_kb+=("$kb")
done
o_ms=$(printf '%s\n' "${orvanta_ms[@]}" | median)
m_ms=$(printf '%s\n' "${minimal_ms[@]}" | median)
o_kb=$(printf '%s\n' "${orvanta_kb[@]}" | median)
m_kb=$(printf '%s\n' "${minimal_kb[@]}" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "start-up: orvanta ${o_ms} ms, minimal window ${m_ms} ms, ratio $(ratio "$o_ms" "$m_ms")" \
  "(target <= 1.2)"
echo "idle memory: orvanta ${o_kb} KB, minimal window ${m_kb} KB, ratio $(ratio "$o_kb" "$m_kb")" \
  "(target <= 1.25)"
