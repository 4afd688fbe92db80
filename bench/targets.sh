#!/usr/bin/env bash
# Every whole-process measure in one run, each ratio against its target: the command line on
# ten primes and on the large document, the window on large documents, then the window's start-up and idle memory when an X
# server is named in DISPLAY (see startup.sh).
# Usage: bench/targets.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
{
  bash bench/calculate.sh "$build"
  bash bench/open_document.sh "$build"
  # The large documents in the window (offscreen when no X server is named).
  "$build/bin/orvanta_window_bench" --ratios
  "$build/bin/orvanta_window_bench" --large 83333
  "$build/bin/orvanta_window_bench" --print 1000
  "$build/bin/orvanta_window_bench" --export 83333
  if [[ -n "${DISPLAY:-}" ]]; then
    bash bench/startup.sh "$build"
  else
    echo "start-up: not measured (no X server in DISPLAY)"
  fi
} | tee "$report"
echo
echo "every ratio against its target:"
grep -F '(target <=' "$report" | sed -E 's/^ */  /'
