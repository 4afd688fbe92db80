#!/usr/bin/env bash
# Opening a large document: `orvanta-cli --open` on 1,000 calculations of the 10,000 largest
# primes below 2^31 (all four operations), against coreutils `factor` on the same numbers in
# the same run. Targets: at most 3x the time, and peak memory at most twice the text produced.
# Usage: bench/open_document.sh [BUILD_FOLDER] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-9}"
source bench/timing.sh
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 bench/make_prime_document.py "$work/large.orvanta_lcm_gcd" "$work/numbers.txt"
cli="$build/bin/orvanta-cli"

cli_ms=$(median_ms "$runs" "$cli" --open "$work/large.orvanta_lcm_gcd")
factor_ms=$(BENCH_INPUT="$work/numbers.txt" median_ms "$runs" factor)
"$cli" --open "$work/large.orvanta_lcm_gcd" >"$work/result.txt"
text_kb=$(($(stat -c %s "$work/result.txt") / 1024))
cli_kb=$(peak_kb "$cli" --open "$work/large.orvanta_lcm_gcd")
idle_kb=$(peak_kb "$cli" --version)

echo "open 1,000 calculations: orvanta-cli ${cli_ms} ms, factor ${factor_ms} ms," \
  "ratio $(ratio "$cli_ms" "$factor_ms") (target <= 3)"
echo "memory: peak ${cli_kb} KB (${idle_kb} KB for --version), text ${text_kb} KB," \
  "ratio $(ratio "$cli_kb" "$text_kb") (target <= 2)"
