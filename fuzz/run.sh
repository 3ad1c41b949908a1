#!/usr/bin/env bash
# Runs the entry fuzzer for a bounded time (and, where RUNS is given, at most
# that many executions), starting from the named seeds (fuzz/corpus/) and the
# corpus that earlier campaigns learned (fuzz/learned/). Both stay as they
# are in the repository: new inputs go to a working corpus in the build
# directory, which fuzz/keep.sh folds back into fuzz/learned/. A finding is
# written to <build>/findings/ and fails the run.
#
#   fuzz/run.sh BUILD_DIR SECONDS [RUNS]
set -euo pipefail
build=$1
seconds=$2
runs=${3:--1}
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/corpus" "$build/findings" "$fuzz_dir/learned"
log="$build/fuzz.log"

# libFuzzer writes new inputs into the first directory only; the others are
# read.
status=0
"$build/fuzz/entry_fuzz" -max_total_time="$seconds" -runs="$runs" -max_len=8192 -timeout=10 \
    -dict="$fuzz_dir/entry.dict" -artifact_prefix="$build/findings/" -print_final_stats=1 \
    "$build/corpus" "$fuzz_dir/learned" "$fuzz_dir/corpus" >"$log" 2>&1 || status=$?

grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' \
    "$log" || true
grep -E '^#[0-9]+ +(INITED|DONE)' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "the fuzzer found an input that breaks a rule (status $status):"
    grep -E 'broken rule|ERROR|SUMMARY|Test unit written' "$log" || tail -40 "$log"
    exit 1
fi
echo "no finding in ${seconds} s; working corpus: $(ls "$build/corpus" | wc -l) inputs"
