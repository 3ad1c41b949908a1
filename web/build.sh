#!/usr/bin/env bash
# Builds the web page: static files only, index.html at the root of OUT_DIR.
# usage: web/build.sh WASM_BUILD_DIR OUT_DIR [--for-tests]
#
# The drill and its bindings are compiled by em++ into WASM_BUILD_DIR; the
# page's fonts are cut from Debian's IPA gothic faces to the characters the
# drill lists; then the page is put together in OUT_DIR, and once more as one
# self-contained file, OUT_DIR/ohm-drill.html. With --for-tests the
# page is the one the tests play: its drill also takes scripted draws from
# the page's address (tests/web/page/session.js).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
wasm_dir=${1:?usage: web/build.sh WASM_BUILD_DIR OUT_DIR}
out=${2:?usage: web/build.sh WASM_BUILD_DIR OUT_DIR}
for_tests=${3:-}
if [ "$for_tests" = --for-tests ]; then
  drill_target=drill_web_scripted
  drill_dir=$wasm_dir/web/scripted
  overlay=$root/tests/web/page
else
  drill_target=drill_web
  drill_dir=$wasm_dir/web
  overlay=
fi

# em++ runs its tools under Node, which does not search Debian's module
# folder by itself; an empty EM_FROZEN_CACHE lets a fresh cache fill itself
# with emscripten's system libraries the first time.
export NODE_PATH=/usr/share/nodejs
export EM_FROZEN_CACHE=

emcmake cmake -S "$root" -B "$wasm_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DOHM_DRILL_CORE_ONLY=ON
cmake --build "$wasm_dir" --target "$drill_target" page_texts page_tables page_css

texts=$wasm_dir/page_texts.json
node "$wasm_dir/web/page_texts.cjs" >"$texts"
tables=$wasm_dir/page_tables.json
node "$wasm_dir/web/page_tables.cjs" >"$tables"
arrangements=$wasm_dir/arrangements.css
node "$wasm_dir/web/page_css.cjs" >"$arrangements"

# The faces as the fonts-ipafont-gothic package installs them: the
# proportional one and its fixed-pitch companion, and the package's copyright
# file, which holds the licence.
# (The list is read whole first: grep stopping early would break the pipe.)
package_files=$(dpkg -L fonts-ipafont-gothic)
font_file() {
  grep -m1 "/$1\$" <<<"$package_files"
}
rm -rf "$out"
mkdir -p "$out"
"$root/web/tools/make_fonts.py" "$texts" "$(font_file ipagp.ttf)" "$(font_file ipag.ttf)" \
  "$(font_file copyright)" "$out/fonts"
node "$root/web/tools/assemble.mjs" "$root/web/page" "$drill_dir" "$root/resources/icons" \
  "$texts" "$tables" "$arrangements" "$out" $overlay
# The same drill in one file that opens anywhere, from a file:// address too.
node "$root/web/tools/single_file.mjs" "$out"
