#!/usr/bin/env bash
# Start-up: process start to the main window shown, and the idle window's resident memory,
# against an empty 780 x 500 QMainWindow (orvanta_minimal_window) on the same X server, runs
# alternating. Targets: at most 1.2x the time, in wall-clock time and in instructions (counted
# by callgrind up to the window being shown, a figure the machine's load does not change); at
# most 1.25x the memory offline (no advertising site) and 1.35x with the advertising online (the
# maker's site: the network module, with Qt Network and TLS, loads with its first request; on a
# machine without internet the requests then fail).
# The same window showing one line of text (orvanta_minimal_window --text) is measured too: any
# window that lays out text before it is shown pays for fontconfig reading its configuration and
# Qt reading the system's font list (about 34 million instructions), which the empty window never
# does.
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
source bench/timing.sh

minimal=("$timer" "Minimal window" "$idle_ms" "$build/bin/orvanta_minimal_window")
text=("${minimal[@]}" --text)
offline=(env ORVANTA_ENDERECO_SITE= "$timer" "LCM and GCD" "$idle_ms" "$build/bin/orvanta")
online=(env -u ORVANTA_ENDERECO_SITE "$timer" "LCM and GCD" "$idle_ms" "$build/bin/orvanta")

declare -a minimal_ms minimal_kb text_ms text_kb offline_ms offline_kb online_kb time_ratios
"${minimal[@]}" >/dev/null  # warm the caches
"${offline[@]}" >/dev/null
for ((i = 0; i < runs; ++i)); do
  read -r ms kb < <("${minimal[@]}")
  minimal_ms+=("$ms") minimal_kb+=("$kb")
  read -r ms kb < <("${offline[@]}")
  offline_ms+=("$ms") offline_kb+=("$kb")
  time_ratios+=("$(awk -v a="$ms" -v b="${minimal_ms[-1]}" 'BEGIN { printf "%.4f", a / b }')")
  read -r ms kb < <("${text[@]}")
  text_ms+=("$ms") text_kb+=("$kb")
  read -r _ kb < <("${online[@]}")
  online_kb+=("$kb")
done
m() { printf '%s\n' "$@" | median; }
m_ms=$(m "${minimal_ms[@]}") m_kb=$(m "${minimal_kb[@]}")
t_ms=$(m "${text_ms[@]}") t_kb=$(m "${text_kb[@]}")
o_ms=$(m "${offline_ms[@]}") o_kb=$(m "${offline_kb[@]}")
n_kb=$(m "${online_kb[@]}")
time_ratio=$(m "${time_ratios[@]}")
report() {  # NAME RATIO TARGET
  echo "$1 ratio $(ratio "$2" 1) (target <= $3: $(verdict "$2" "$3"))"
}

# Instructions up to the window shown: the timer ends the program as soon as its window is on
# the screen, and callgrind reports what it counted.
shown_instructions() {  # TITLE PROGRAM [ARGUMENTS...]
  local title="$1"
  shift
  "$timer" "$title" 0 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 \
    >/dev/null | awk '/Collected/ { print $4 }'
}
if command -v valgrind >/dev/null; then
  m_ir=$(shown_instructions "Minimal window" "$build/bin/orvanta_minimal_window")
  t_ir=$(shown_instructions "Minimal window" "$build/bin/orvanta_minimal_window" --text)
  o_ir=$(ORVANTA_ENDERECO_SITE='' shown_instructions "LCM and GCD" "$build/bin/orvanta")
  echo "window shown, instructions: orvanta ${o_ir}, minimal window ${m_ir}" \
    "(with one line of text ${t_ir})"
  report "  window shown in instructions:" "$(ratio "$o_ir" "$m_ir")" 1.2
  echo "  against the window with text: ratio $(ratio "$o_ir" "$t_ir")"
else
  echo "window shown, instructions: not counted (no valgrind)"
fi
echo "window shown, wall time: orvanta ${o_ms} ms, minimal window ${m_ms} ms" \
  "(with one line of text ${t_ms} ms)"
report "  window shown in wall time:" "$time_ratio" 1.2
echo "  against the window with text: ratio $(ratio "$o_ms" "$t_ms")"
echo "idle memory: orvanta ${o_kb} KB offline, ${n_kb} KB online; minimal window ${m_kb} KB" \
  "(with one line of text ${t_kb} KB)"
report "  idle memory offline:" "$(ratio "$o_kb" "$m_kb")" 1.25
report "  idle memory online:" "$(ratio "$n_kb" "$m_kb")" 1.35
echo "  against the window with text: offline $(ratio "$o_kb" "$t_kb")," \
  "online $(ratio "$n_kb" "$t_kb")"
