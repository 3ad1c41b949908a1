#!/usr/bin/env bash
# The parity check: the em++ build, run by Node, writes its lines into a
# file; then the native build makes its own and compares them line by line.
# The file is kept for a look when they differ.
#
#   tests/core/run-parity.sh NATIVE_PROGRAM NODE WEB_PROGRAM_JS WORK_DIR [ENTRIES]
set -euo pipefail
native=$1
node=$2
web=$3
work=$4
entries=${5:-1000000}
lines="$work/parity-emscripten.txt"

TIMEFORMAT="em++ build under Node: wrote its lines in %R s"
time "$node" "$web" --entries "$entries" --write "$lines"
TIMEFORMAT="native build: made its lines and compared them in %R s"
time "$native" --entries "$entries" --compare "$lines"
rm -f "$lines"
