#!/usr/bin/env bash
# Configures and builds the drill alone (no Qt) with its plain C++ checks,
# with another compiler, in a build folder of its own:
#
#   tests/core/build-core.sh clang|emscripten SOURCE_DIR BUILD_DIR
set -euo pipefail
compiler=$1
source=$2
build=$3
flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DOHM_DRILL_CORE_ONLY=ON -DOHM_DRILL_CORE_CHECKS=ON)

case $compiler in
clang)
  cmake -S "$source" -B "$build" -DCMAKE_CXX_COMPILER=clang++ "${flags[@]}"
  ;;
emscripten)
  # em++ runs parts of itself on Node, which does not search Debian's module
  # folder by itself.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S "$source" -B "$build" "${flags[@]}"
  ;;
*)
  echo "unknown compiler: $compiler" >&2
  exit 2
  ;;
esac
cmake --build "$build" --parallel 2
