#!/usr/bin/env bash
# Runs the entry fuzzer for a bounded time (and, where RUNS is given, at most
# that many executions), starting from the named seeds (fuzz/corpus/) and the
# corpus that earlier campaigns learned (fuzz/learned/). Both stay as they
# are in the repository: new inputs go to a working corpus in the build
# directory, which fuzz/keep.sh folds back into fuzz/learned/. A finding is
# written to <build>/findings/ and fails the run.
#
#   fuzz/run.sh BUILD_DIR SECONDS [RUNS [JOBS]]
#
# JOBS fuzzers (1 unless given) run side by side, one per core, each for
# SECONDS and RUNS/JOBS executions, sharing the working corpus: each picks up
# what the others find. Their logs are <build>/fuzz.log, or fuzz-N.log in
# <build> for each of several.
#
# The time limit and the timeout of one input are wall-clock times: a
# fuzzer stopped and resumed (SIGSTOP, a suspended machine) reports the
# input it was running as too slow.
set -euo pipefail
build=$1
seconds=$2
runs=${3:--1}
jobs=${4:-1}
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/corpus" "$build/findings" "$fuzz_dir/learned"
build=$(cd "$build" && pwd)
# Findings of this run only: those of earlier runs stay until dealt with.
started=$(mktemp)
trap 'rm -f "$started"' EXIT

options=(-max_total_time="$seconds" -max_len=8192 -timeout=10
  -dict="$fuzz_dir/entry.dict" -artifact_prefix="$build/findings/" -print_final_stats=1)
# libFuzzer writes new inputs into the first directory only; the others are
# read.
corpora=("$build/corpus" "$fuzz_dir/learned" "$fuzz_dir/corpus")

status=0
if [ "$jobs" -gt 1 ]; then
  [ "$runs" -gt 0 ] && options+=(-runs=$((runs / jobs)))
  # libFuzzer starts the jobs, each writing fuzz-N.log in the directory it
  # is started from, and waits for them all.
  (cd "$build" && "$build/fuzz/entry_fuzz" -jobs="$jobs" -workers="$jobs" "${options[@]}" "${corpora[@]}") ||
    status=$?
  logs=("$build"/fuzz-*.log)
else
  options+=(-runs="$runs")
  "$build/fuzz/entry_fuzz" "${options[@]}" "${corpora[@]}" >"$build/fuzz.log" 2>&1 || status=$?
  logs=("$build/fuzz.log")
fi

for log in "${logs[@]}"; do
  [ "${#logs[@]}" -gt 1 ] && echo "${log##*/}:"
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' \
    "$log" || true
  grep -E '^#[0-9]+ +(INITED|DONE)' "$log" || true
done
# A job's finding does not always reach the status of the process that
# started the jobs; what it wrote to findings/ does.
if [ "$status" -ne 0 ] || [ -n "$(find "$build/findings" -type f -newer "$started")" ]; then
  echo "the fuzzer found an input that breaks a rule (status $status):"
  for log in "${logs[@]}"; do
    grep -E 'broken rule|ERROR|SUMMARY|Test unit written' "$log" || tail -40 "$log"
  done
  exit 1
fi
echo "no finding; working corpus: $(ls "$build/corpus" | wc -l) inputs"
