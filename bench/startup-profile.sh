#!/usr/bin/env bash
# Where start-up goes, in instructions rather than time: runs the drill, the
# one-label window and the bare window under callgrind from their start to
# their first paint (the start-up probe ends each there), on a virtual X
# display and on the offscreen platform, and prints the instructions of each
# by group (bench/startup_profile.py). Instruction counts do not depend on
# how busy the machine is, so two runs of this can be compared even on a
# shared machine. The toolkit hashes with a fixed seed here, so that two runs
# of the same program count the same.
#
# usage: bench/startup-profile.sh BUILD_DIR [PROFILE_DIR]
#   BUILD_DIR is a build with the benchmarks (make bench builds one);
#   the profiles stay in PROFILE_DIR, BUILD_DIR/startup-profile unless given.
set -euo pipefail

build=${1:?usage: bench/startup-profile.sh BUILD_DIR [PROFILE_DIR]}
out=${2:-$build/startup-profile}
here=$(dirname "$0")
mkdir -p "$out"
rm -f "$out"/*.callgrind "$out"/*.engines.*

declare -A programs=(
  [drill]=$build/app/ohm-drill
  [label]=$build/bench/bare_text_window
  [bare]=$build/bench/bare_window
)
# The function that makes one font engine: the second run counts only inside
# it and dumps after each call, while the toolkit logs each font it is asked
# for, so that each dump can be named.
make_engine='QFontconfigDatabase::fontEngine(QFontDef const&, void*)'

source "$here/../scripts/lib/virtual-display.sh"
provide_runtime_dir
trap clean_up_virtual_display EXIT
start_virtual_display 1280x1024x24
x_display=$DISPLAY

profile() { # PLATFORM NAME PROGRAM
  local platform=$1 name=$2 program=$3
  local -a env_for=(env -u DISPLAY QT_QPA_PLATFORM=offscreen)
  if [ "$platform" = xcb ]; then
    env_for=(env DISPLAY="$x_display" QT_QPA_PLATFORM=xcb)
  fi
  echo "callgrind: $name on $platform ..." >&2
  "${env_for[@]}" OHM_DRILL_STARTUP_PROBE=1 QT_HASH_SEED=0 \
    valgrind --tool=callgrind --separate-callers=100 \
    --callgrind-out-file="$out/$name-$platform.callgrind" "$program" \
    >/dev/null 2>"$out/$name-$platform.log"
  if [ "$name" != bare ]; then
    "${env_for[@]}" OHM_DRILL_STARTUP_PROBE=1 QT_HASH_SEED=0 QT_LOGGING_RULES='qt.text.font.match.debug=true' \
      valgrind --tool=callgrind -v --collect-atstart=no \
      "--toggle-collect=$make_engine" "--dump-after=$make_engine" \
      --callgrind-out-file="$out/$name-$platform.engines" "$program" \
      >/dev/null 2>"$out/$name-$platform.engines.log"
  fi
}

for platform in xcb offscreen; do
  for name in drill label bare; do
    profile "$platform" "$name" "${programs[$name]}"
  done
done
stop_virtual_display

python3 "$here/startup_profile.py" "$out"
