#!/usr/bin/env bash
# Folds a run's working corpus (<build>/corpus/) back into the corpus kept in
# the repository (fuzz/learned/), minimised with libFuzzer's -merge=1: of
# the kept corpus and the working one, only the smallest inputs that together
# reach all their coverage stay, and nothing the named seeds (fuzz/corpus/)
# already reach is kept twice. The seeds themselves are left as they are.
#
#   fuzz/keep.sh BUILD_DIR
set -euo pipefail
build=$1
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
fuzzer="$build/fuzz/entry_fuzz"
learned="$fuzz_dir/learned"
[ -x "$fuzzer" ] || { echo "keep.sh: no fuzzer in $build (run make fuzz first)" >&2; exit 2; }
mkdir -p "$build/corpus" "$learned"

work=$(mktemp -d "$build/keep.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The merge adds to its first directory only what brings new coverage over
# what that directory holds already: start it with the named seeds, so that
# what it adds is what the seeds do not reach.
mkdir "$work/merged"
cp "$fuzz_dir"/corpus/* "$work/merged/"
before_files=$(find "$learned" "$build/corpus" -type f | wc -l)
before_bytes=$(find "$learned" "$build/corpus" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')

"$fuzzer" -merge=1 -max_len=8192 -timeout=10 -merge_control_file="$work/control" \
    "$work/merged" "$learned" "$build/corpus" >"$build/keep.log" 2>&1 || {
    echo "keep.sh: the merge failed; see $build/keep.log" >&2
    exit 1
}
for seed in "$fuzz_dir"/corpus/*; do
    rm -f "$work/merged/$(basename "$seed")"
done

rm -f "$learned"/*
cp "$work/merged"/* "$learned/" 2>/dev/null || true
after_files=$(find "$learned" -type f | wc -l)
after_bytes=$(find "$learned" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
grep -E '^MERGE-OUTER: ' "$build/keep.log" || true
echo "kept and working corpus: $before_files inputs, $before_bytes bytes;" \
    "fuzz/learned/ now: $after_files inputs, $after_bytes bytes"
