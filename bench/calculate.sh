#!/usr/bin/env bash
# Calculate as a whole process: `orvanta-cli` on ten primes near 2^31 (all four operations)
# against coreutils `factor` on the same ten numbers, in the same run. Target: at most 1.5x.
# (The working itself, in-process, is orvanta_bench's BM_TenLargePrimes: under a millisecond.)
# Usage: bench/calculate.sh [BUILD_FOLDER] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-41}"
source bench/timing.sh
primes=(2147483647 2147483629 2147483587 2147483579 2147483563 2147483549 2147483543
        2147483497 2147483489 2147483477)
cli_ms=$(median_ms "$runs" "$build/bin/orvanta-cli" "${primes[@]}")
factor_ms=$(median_ms "$runs" factor "${primes[@]}")
echo "calculate ten primes: orvanta-cli ${cli_ms} ms, factor ${factor_ms} ms," \
  "ratio $(ratio "$cli_ms" "$factor_ms") (target <= 1.5)"
