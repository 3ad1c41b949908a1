#!/usr/bin/env bash
# Configures and builds the drill alone (no Qt) with its plain C++ checks,
# with another compiler, in a build folder of its own; em++ also under one
# sanitizer (address or undefined), which builds just the two checks:
#
#   tests/core/build-core.sh clang|emscripten SOURCE_DIR BUILD_DIR [SANITIZER]
#
# What Debian's em++ 3.1.6 (clang 14) does with sanitizers, run by Debian's
# Node 20:
# - -fsanitize=address works, LeakSanitizer included. Debian ships the
#   runtimes ready-built in emscripten's own frozen cache, so nothing is
#   built into a cache (they also build from source into an unfrozen one, in
#   seconds). The leak check at exit needs -sEXIT_RUNTIME=1 (else no leak is
#   reported), and the program, as every em++ build this Node runs,
#   -sWASM_ASYNC_COMPILATION=0 ("Failed to parse URL" otherwise). It works
#   with -sALLOW_MEMORY_GROWTH=1, the shadow then sized for the largest
#   memory (2 GB); without growth em++ adds 50 MB to INITIAL_MEMORY by
#   itself. Stack use after return is found too.
# - -fsanitize=undefined works with the full runtime (file, line, stack). A
#   report stops the program (exit status 1) only with
#   -fno-sanitize-recover=all; else it is printed and the program goes on.
#   -fsanitize-minimal-runtime works as well but names only the kind of fault
#   ("ubsan: add-overflow").
# - The vptr check of -fsanitize=undefined asks for the caller's address on
#   every miss of its type cache, which em++ answers with a JavaScript stack
#   trace: where the linker happens to put the vtables (which moves with the
#   length of the build folder's path) can make two hot types share a cache
#   slot and the parity run up to 3 times as slow.
# - -fsanitize=leak alone works (exit status 23 on a leak).
# - -fsanitize=memory and -fsanitize=thread fail: "clang: error: unsupported
#   option '-fsanitize=memory' for target 'wasm32-unknown-emscripten'".
# - The runtimes read no environment under Node, only Module.ASAN_OPTIONS,
#   LSAN_OPTIONS and UBSAN_OPTIONS, which sanitizer-options.js sets.
# - AddressSanitizer records each allocation's call stack through a
#   JavaScript stack trace, which makes allocating some 40 times slower;
#   malloc_context_size=1 leaves it out (a report then does not say where the
#   memory was allocated or freed).
set -euo pipefail
compiler=$1
source=$2
build=$3
sanitizer=${4:-}
build_type=Release
targets=()

case $compiler in
clang)
  if [[ -n $sanitizer ]]; then
    echo "the sanitizers are built here for em++ only" >&2
    exit 2
  fi
  configure=(cmake -DCMAKE_CXX_COMPILER=clang++)
  ;;
emscripten)
  # em++ runs parts of itself on Node, which does not search Debian's module
  # folder by itself.
  export NODE_PATH=/usr/share/nodejs
  configure=(emcmake cmake)
  if [[ -n $sanitizer ]]; then
    here=$(cd "$(dirname "$0")" && pwd)
    build_type=RelWithDebInfo
    configure+=("-DCMAKE_CXX_FLAGS=-fsanitize=$sanitizer -fno-sanitize-recover=all"
      "-DCMAKE_EXE_LINKER_FLAGS=--pre-js $here/sanitizer-options.js")
    targets=(--target core_self_check core_parity)
  fi
  ;;
*)
  echo "unknown compiler: $compiler" >&2
  exit 2
  ;;
esac
"${configure[@]}" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$build_type \
  -DOHM_DRILL_CORE_ONLY=ON -DOHM_DRILL_CORE_CHECKS=ON
cmake --build "$build" --parallel 2 "${targets[@]}"
