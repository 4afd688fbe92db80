#!/usr/bin/env bash
# Opening a large document: `orvanta-cli --open` on 1,000 calculations of the 10,000 largest
# primes below 2^31 (all four operations), against coreutils `factor` on the same numbers, run
# in turn. Targets: at most 2x the time, and peak memory at most twice the text produced.
# Usage: bench/open_document.sh [BUILD_FOLDER] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-9}"
source bench/timing.sh
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 bench/make_prime_document.py "$work/large.orvanta_lcm_gcd" "$work/numbers.txt"
cli=("$build/bin/orvanta-cli" --open "$work/large.orvanta_lcm_gcd")
factor=(factor)

read -r cli_ms factor_ms time_ratio < <(paired_ms "$runs" cli /dev/null factor "$work/numbers.txt")
"${cli[@]}" >"$work/result.txt"
text_kb=$(($(stat -c %s "$work/result.txt") / 1024))
cli_kb=$(peak_kb "${cli[@]}")
idle_kb=$(peak_kb "$build/bin/orvanta-cli" --version)

echo "open 1,000 calculations: orvanta-cli ${cli_ms} ms, factor ${factor_ms} ms," \
  "ratio $(ratio "$time_ratio" 1) (target <= 2: $(verdict "$time_ratio" 2))"
memory_ratio=$(ratio "$cli_kb" "$text_kb")
echo "memory: peak ${cli_kb} KB (${idle_kb} KB for --version), text ${text_kb} KB," \
  "ratio ${memory_ratio} (target <= 2: $(verdict "$memory_ratio" 2))"
