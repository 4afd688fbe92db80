#!/usr/bin/env bash
# Calculate as a whole process: `orvanta-cli` on ten primes near 2^31 (all four operations)
# against coreutils `factor` on the same ten numbers, run in turn. Target: at most 1.2x.
# (The working itself, in-process, is orvanta_bench's BM_TenLargePrimes: under a millisecond.)
# With valgrind installed it also counts both programs' instructions, which the machine's load
# does not change.
# Usage: bench/calculate.sh [BUILD_FOLDER] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-41}"
source bench/timing.sh
primes=(2147483647 2147483629 2147483587 2147483579 2147483563 2147483549 2147483543
        2147483497 2147483489 2147483477)
cli=("$build/bin/orvanta-cli" "${primes[@]}")
factor=(factor "${primes[@]}")
read -r cli_ms factor_ms time_ratio < <(paired_ms "$runs" cli /dev/null factor /dev/null)
echo "calculate ten primes: orvanta-cli ${cli_ms} ms, factor ${factor_ms} ms," \
  "ratio $(ratio "$time_ratio" 1) (target <= 1.2: $(verdict "$time_ratio" 1.2))"
cli_instructions=$(instructions "${cli[@]}")
if [[ -n "$cli_instructions" ]]; then
  factor_instructions=$(instructions "${factor[@]}")
  echo "  instructions: orvanta-cli ${cli_instructions}, factor ${factor_instructions}," \
    "ratio $(ratio "$cli_instructions" "$factor_instructions")"
fi
