# Shared by the whole-process benchmarks: wall-clock medians and peak memory of commands.
# Times are read with a point for the decimals whatever the locale.
export LC_NUMERIC=C
# Source it; every function takes the command as its arguments (no shell in between).

# Wall-clock milliseconds of one run of the command, its standard input from $1.
# (EPOCHREALTIME needs no process of its own, so nothing but the command is timed.)
run_ms() {
  local input="$1"
  shift
  local start="$EPOCHREALTIME"
  "$@" <"$input" >/dev/null
  local end="$EPOCHREALTIME"
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The median wall-clock time in milliseconds of RUNS runs of the command (after one warm-up),
# its standard input from $BENCH_INPUT when that is set (/dev/null otherwise), its output
# thrown away.
median_ms() {
  local runs="$1"
  shift
  local input="${BENCH_INPUT:-/dev/null}"
  "$@" <"$input" >/dev/null
  for ((i = 0; i < runs; ++i)); do run_ms "$input" "$@"; done | median
}

# A command against its reference, run in turn RUNS times after a warm-up of each, so that both
# see the same machine when its speed drifts (other work, frequency):
#   paired_ms RUNS A_ARRAY A_INPUT B_ARRAY B_INPUT
# where the arrays are the names of bash arrays holding the commands and the inputs their
# standard input. Prints "<A's median ms> <B's median ms> <median of the pairs' A/B ratios>".
paired_ms() {
  local runs="$1" a_input="$3" b_input="$5"
  local -n a_command="$2" b_command="$4"
  "${a_command[@]}" <"$a_input" >/dev/null
  "${b_command[@]}" <"$b_input" >/dev/null
  local a_times=() b_times=() ratios=()
  for ((i = 0; i < runs; ++i)); do
    local a b
    a=$(run_ms "$a_input" "${a_command[@]}")
    b=$(run_ms "$b_input" "${b_command[@]}")
    a_times+=("$a") b_times+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')")
  done
  echo "$(printf '%s\n' "${a_times[@]}" | median) $(printf '%s\n' "${b_times[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
}

# The instructions one run of the command executes, dynamic loading included, as callgrind
# counts them: a figure that does not depend on the machine's load. Empty without valgrind.
instructions() {
  local input="${BENCH_INPUT:-/dev/null}"
  command -v valgrind >/dev/null || return 0
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$input" 2>&1 >/dev/null |
    awk '/Collected/ { print $4 }'
}

# The peak resident memory in kilobytes of one run of the command.
peak_kb() {
  local input="${BENCH_INPUT:-/dev/null}"
  /usr/bin/time -f %M "$@" <"$input" 2>&1 >/dev/null | tail -n 1
}

# A ratio with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# "met" or "NOT met" for a ratio against its target (at most).
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "NOT met") }'; }
