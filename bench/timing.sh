# Shared by the whole-process benchmarks: wall-clock medians and peak memory of commands.
# Source it; every function takes the command as its arguments (no shell in between).

# The median wall-clock time in milliseconds of RUNS runs of the command (after one warm-up),
# its standard input from $BENCH_INPUT when that is set (/dev/null otherwise), its output
# thrown away.
median_ms() {
  local runs="$1"
  shift
  local input="${BENCH_INPUT:-/dev/null}"
  "$@" <"$input" >/dev/null
  local times=()
  for ((i = 0; i < runs; ++i)); do
    local start end
    start=$(date +%s%N)
    "$@" <"$input" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f\n", t[int((NR + 1) / 2)] / 1000 }'
}

# The peak resident memory in kilobytes of one run of the command.
peak_kb() {
  local input="${BENCH_INPUT:-/dev/null}"
  /usr/bin/time -f %M "$@" <"$input" 2>&1 >/dev/null | tail -n 1
}

# A ratio with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
