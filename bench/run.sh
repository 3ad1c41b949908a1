#!/usr/bin/env bash
# Runs every benchmark of the drill and writes one table of results, each
# figure beside what it is compared against, into one generated file stamped
# with the date, the machine and the commit it was measured on; the file is
# printed as well. The instructions from start to first paint, by group
# (bench/startup-profile.sh), follow the table.
#
# usage: bench/run.sh BUILD_DIR [OUTPUT]
#   OUTPUT is docs/performance.md unless given. Google Benchmark's own reports
#   and the single start-up runs go to BUILD_DIR/bench-logs/.
#
# Each benchmark is one step below that appends its rows to the table (tab-
# separated: what, figure, compared against, ratio or growth, target, met);
# a new benchmark is a new step and a new entry in `steps`.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/run.sh BUILD_DIR [OUTPUT]}
output=${2:-$here/../docs/performance.md}
bin=$build/bench
drill=$build/app/ohm-drill
logs=$build/bench-logs
runs=${OHM_BENCH_STARTUP_RUNS:-21}
# The targets of start-up: the drill against a window that shows one line of
# Japanese in the drill's window font and nothing else, the toolkit's floor
# for any Japanese window; time and peak memory, each the median of the
# ratios of paired runs.
startup_target=1.10
mkdir -p "$logs"
rows=$logs/rows.tsv
: >"$rows"

# What the figures were measured on, and from which source.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
commit=$(git -C "$here/.." rev-parse --short HEAD 2>/dev/null || echo "not a git checkout")
if [ "$commit" != "not a git checkout" ] &&
  [ -n "$(git -C "$here/.." status --porcelain --untracked-files=no -- . ':!docs/performance.md')" ]; then
  commit="$commit with uncommitted changes"
fi
debian=$(cat /etc/debian_version 2>/dev/null || echo unknown)
qt=$(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null || echo unknown)

# Qt asks for a runtime directory of its own; give it one rather than a warning.
source "$here/../scripts/lib/virtual-display.sh"
provide_runtime_dir
trap clean_up_virtual_display EXIT

# startup LABEL OURS AGAINST AGAINST_NAME TARGET PLATFORM LOG: both programs
# started in turn, `runs` times each, on a virtual X display (xcb) or
# offscreen; three rows: time, processor time and peak memory.
startup() {
  local label=$1 ours=$2 against=$3 against_name=$4 target=$5 platform=$6 log=$7
  echo "start-up: $label ($runs runs of each) ..." >&2
  if [ "$platform" = xcb ]; then
    env DISPLAY="$x_display" QT_QPA_PLATFORM=xcb \
      "$bin/startup_compare" "$label" "$runs" "$ours" "$against" "$against_name" "$target" \
      >>"$rows" 2>"$logs/$log"
  else
    env -u DISPLAY QT_QPA_PLATFORM=offscreen \
      "$bin/startup_compare" "$label" "$runs" "$ours" "$against" "$against_name" "$target" \
      >>"$rows" 2>"$logs/$log"
  fi
}

startup_rows() {
  start_virtual_display 1280x1024x24
  x_display=$DISPLAY
  startup "drill's first question against one label, Xvfb" "$drill" "$bin/bare_text_window" \
    "window with one label" "$startup_target" xcb startup-text-drill.log
  # What showing Japanese text at all costs: the one-label window against the
  # bare window, which draws no text; and the drill against the bare window.
  startup "one Japanese label, Xvfb" "$bin/bare_text_window" "$bin/bare_window" \
    "bare window" - xcb startup-text-floor.log
  startup "drill's first question, Xvfb" "$drill" "$bin/bare_window" \
    "bare window" - xcb startup-xvfb.log
  stop_virtual_display
  startup "drill's first question against one label, offscreen" "$drill" \
    "$bin/bare_text_window" "window with one label" - offscreen startup-text-offscreen.log
}

handler_rows() {
  echo "handlers ..." >&2
  "$bin/handlers_bench" --benchmark_color=false >>"$rows" 2>"$logs/handlers.log"
}

entry_rows() {
  echo "reading entries ..." >&2
  "$bin/entry_reading_bench" --benchmark_color=false >>"$rows" 2>"$logs/entry-reading.log"
}

endurance_rows() {
  echo "endurance, 100,000 questions ..." >&2
  "$bin/endurance" >>"$rows" 2>"$logs/endurance.log"
}

# The web page, built by em++ into the bench's build tree (the pupils' page,
# and the page built for the tests, whose runs are scripted), in headless
# chromium: loads with a cold and a warm cache, here and on a slow device,
# clicks to paint, bytes.
web_rows() {
  echo "the web page: build ..." >&2
  bash "$here/../web/build.sh" "$build/web-wasm" "$build/web-page" >"$logs/web-build.log" 2>&1
  bash "$here/../web/build.sh" "$build/web-wasm-tests" "$build/web-page-tests" --for-tests \
    >>"$logs/web-build.log" 2>&1
  node "$here/web/page_bench.mjs" "$build/web-page" "$build/web-page-tests" "$runs" >>"$rows" \
    2>"$logs/web-page.log"
}

steps=(startup_rows handler_rows entry_rows endurance_rows web_rows)
for step in "${steps[@]}"; do
  "$step"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "where start-up goes, in instructions (callgrind) ..." >&2
profile=$(bash "$here/startup-profile.sh" "$build" "$logs/startup-profile" 2>"$logs/startup-profile.log")

# The table, in Markdown.
table() {
  awk -F'\t' '
    BEGIN { n = split("What\tFigure\tCompared against\tRatio / growth\tTarget\tMet", head, "\t") }
    { rows[NR] = $0 }
    END {
      for (i = 1; i <= n; i++) width[i] = length(head[i])
      for (r = 1; r <= NR; r++) { split(rows[r], cell, "\t"); for (i = 1; i <= n; i++) if (length(cell[i]) > width[i]) width[i] = length(cell[i]) }
      line(head)
      sep = "|"; for (i = 1; i <= n; i++) { dash = ""; for (k = 0; k < width[i] + 2; k++) dash = dash "-"; sep = sep dash "|" }
      print sep
      for (r = 1; r <= NR; r++) { split(rows[r], cell, "\t"); line(cell) }
    }
    function line(cell,   out, i) {
      out = "|"; for (i = 1; i <= n; i++) out = out sprintf(" %-*s |", width[i], cell[i])
      print out
    }' "$rows"
}

mkdir -p "$(dirname "$output")"
{
  echo "# Performance"
  echo
  echo "Generated by \`make bench\` (bench/run.sh); do not edit. Run it again to refresh."
  echo
  echo "- Measured: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(uname -srm)"
  echo "- System: Debian $debian, Qt $qt"
  echo "- Source: commit $commit"
  echo "- Load average (1, 5, 15 min): $load_before before, $load_after after; wall-clock"
  echo "  figures taken on a busy machine run slow and scatter, the instruction counts"
  echo "  at the end do not depend on the load."
  echo
  echo "Start-up is timed from spawning a process to its first paint that shows what"
  echo "it is for, which the program reports itself when \`OHM_DRILL_STARTUP_PROBE\`"
  echo "is set; the drill and the program it is compared with are started in turn,"
  echo "$runs times each, and a ratio is the median of the ratios of those pairs."
  echo "Handler times are single calls on the real window (offscreen platform)."
  echo
  table
  echo
  echo "## Where start-up goes, in instructions"
  echo
  echo "Instructions counted by callgrind from the start of each program to its first"
  echo "paint (\`make startup-profile\` runs this part alone). The first question is"
  echo "drawn at random, so the glyph rows of the drill move by a few hundred thousand"
  echo "from run to run."
  echo "$profile"
} >"$output"
cat "$output"
