#!/usr/bin/env bash
# Installs the Debian packages one purpose needs, and only those:
#
#   scripts/install-deps.sh PURPOSE...
#
#   run       build and open the drill (the compiler, CMake, Ninja, Qt, the
#             IPA gothic faces; Xvfb only where there is no display)
#   web       build the web page (em++, the font tools, Node)
#   package   build and check the Debian package
#   fuzz      the entry fuzzer (clang and its libFuzzer runtime)
#   format    clang-format
#   test      every test: all of the above, the browsers, the screen reader,
#             the sanitizers and the benchmarks' tools, the locales the tests
#             run in, and the page's test tools from package-lock.json
#
# Idempotent: it asks apt only for what is missing and refreshes the package
# lists only when something is.
set -euo pipefail

# The drill and its window: fast_float reads numbers in the drill on every
# compiler; the toolkit with its platform plugins and its platform layer.
build_packages=(
  g++ make cmake ninja-build pkg-config libfast-float-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-base-private-dev
  # the Japanese gothic faces the window asks for
  fonts-ipafont-gothic
)
# A display for the window where there is none (a bare server, a container).
display_packages=(xvfb)
# The drill built for the browser by em++, its fonts cut from the IPA gothic
# faces to WOFF2.
web_packages=(
  make cmake ninja-build libfast-float-dev emscripten
  fonts-ipafont-gothic fonttools python3-fonttools python3-brotli
)
# The .deb package and its checks; finding the window on a virtual display.
package_packages=(dpkg-dev file desktop-file-utils appstream x11-utils xvfb xauth)
fuzz_packages=(make cmake ninja-build libfast-float-dev clang libclang-rt-14-dev)
format_packages=(clang-format)
# Everything else the tests and checks use.
test_packages=(
  # a display for the window's tests and screenshots
  xvfb xauth imagemagick x11-utils
  # benchmarks, sanitizers and the fuzzer
  libbenchmark-dev clang libclang-rt-14-dev valgrind
  # regenerating the icon's images from their sources (scripts/make-icons.sh)
  librsvg2-bin python3
  # the screen-reader test: the real Orca on a headless desktop of its own
  # (accessibility bus, settings, window manager, speech written to a file,
  # keys typed by xdotool), with gsettings itself, which none of those
  # brings without its recommendations
  orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core python3-pyatspi
  xdotool dbus-x11 openbox gsettings-desktop-schemas dconf-gsettings-backend libglib2.0-bin
  # the environment tests: tracing the files and sockets the drill opens, and
  # the Japanese and decimal-comma locales it is run in
  strace locales
  # the browsers the page's tests drive: Chromium and Firefox through
  # playwright-core, WebKit through its own WebDriver server
  chromium firefox-esr webkit2gtk-driver
)

# The locales the environment tests run the drill in, besides C.
locales=(ja_JP.UTF-8 de_DE.UTF-8)

root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- test

packages=()
want_node=false
want_test_tools=false
for purpose in "$@"; do
  case "$purpose" in
  run)
    packages+=("${build_packages[@]}")
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      packages+=("${display_packages[@]}")
    fi
    ;;
  web)
    packages+=("${web_packages[@]}")
    want_node=true
    ;;
  package) packages+=("${build_packages[@]}" "${package_packages[@]}") ;;
  fuzz) packages+=("${fuzz_packages[@]}") ;;
  format) packages+=("${format_packages[@]}") ;;
  test)
    packages+=("${build_packages[@]}" "${web_packages[@]}" "${package_packages[@]}"
      "${fuzz_packages[@]}" "${format_packages[@]}" "${test_packages[@]}")
    want_node=true
    want_test_tools=true
    ;;
  *)
    echo "install-deps.sh: unknown purpose '$purpose' (run, web, package, fuzz, format, test)" >&2
    exit 2
    ;;
  esac
done

# Node runs em++ itself, the page's build and its tests. Debian's nodejs and
# npm only where no node or npm is installed: another Node package would
# conflict with them.
if $want_node; then
  if ! command -v node >/dev/null 2>&1; then
    packages+=(nodejs npm)
  elif $want_test_tools && ! command -v npm >/dev/null 2>&1; then
    packages+=(npm)
  fi
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
else
  sudo=
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

$want_test_tools || exit 0

# Generates the locales that are not there yet (locale -a spells them
# "ja_JP.utf8"). A machine that cannot generate them still builds; the tests
# that need them say so and skip.
missing_locales=()
for l in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8"; then
    missing_locales+=("$l")
  fi
done
if [ ${#missing_locales[@]} -ne 0 ]; then
  echo "generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      $sudo sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen || echo "could not generate ${missing_locales[*]}; their tests will skip"
fi

# The web page's test tools (playwright-core, which drives the installed
# browsers and downloads none, and axe-core), as pinned in package-lock.json;
# installed again only when the lock file changed.
if [ ! -f "$root/node_modules/.package-lock.json" ] ||
  [ "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]; then
  echo "installing the web page's test tools (npm ci)"
  (cd "$root" && npm ci --no-audit --no-fund)
fi
