#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each, one after another, for SECONDS
# (default 30) from its seed corpus in fuzz/corpus/<target>/. Fails on the first finding; the
# input that broke a target is left in build-fuzz/findings/.
# ORVANTA_FUZZ_RUNS=N runs each target for N executions instead of a time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/install-dependencies.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANTA_FUZZ=ON -DORVANTA_BUILD_WINDOWS=OFF -DORVANTA_BUILD_TESTS=OFF \
  -DORVANTA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target orvanta_fuzzers --parallel "${ORVANTA_FUZZ_JOBS:-2}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:max_malloc_fill_size=0:quarantine_size_mb=16:malloc_context_size=4"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/findings build-fuzz/corpus
status=0
for source in fuzz/*_fuzzer.cpp; do
  target="$(basename "$source" .cpp)"
  # New inputs go to a working corpus in the build folder; the seeds stay as they are.
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  if [[ -n "${ORVANTA_FUZZ_RUNS:-}" ]]; then limit=(-runs="$ORVANTA_FUZZ_RUNS"); else
    limit=(-max_total_time="$seconds"); fi
  # Inputs as long as a target's reader can use: ten typed texts and a settings line are short.
  case "$target" in
    calculation_block_fuzzer | settings_line_fuzzer | lc_ini_fuzzer) max_len=512 ;;
    *) max_len=4096 ;;
  esac
  echo "== $target"
  log="build-fuzz/$target.log"
  if "build-fuzz/bin/$target" "${limit[@]}" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
      "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units" "$log" || true
  else
    tail -n 60 "$log"
    echo "== $target: finding (input in build-fuzz/findings/)"
    status=1
  fi
done
exit "$status"
