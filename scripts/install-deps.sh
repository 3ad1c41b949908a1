#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, benchmark,
# fuzz, package and run the drill. Idempotent: it asks apt only for what is
# missing and refreshes the package lists only when something is.
set -euo pipefail

packages=(
  # build; fast_float reads numbers in the drill on every compiler
  g++ make cmake ninja-build pkg-config clang-format libfast-float-dev
  # the drill built for the browser (em++), checked under Node against the
  # native build
  emscripten
  # the toolkit and its platform plugins (xcb, offscreen)
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # the toolkit's platform layer, through which the tests switch accessibility on
  qt6-base-private-dev
  # the Japanese gothic faces the window asks for
  fonts-ipafont-gothic
  # a display for running and screenshotting the window without a desktop
  xvfb xauth imagemagick
  # benchmarks, sanitizers and the fuzzer
  libbenchmark-dev clang libclang-rt-14-dev valgrind
  # the .deb package and its checks; finding the window on a virtual display
  dpkg-dev file desktop-file-utils appstream x11-utils
  # regenerating the icon's images from their sources (scripts/make-icons.sh)
  librsvg2-bin python3
  # the screen-reader test: the real Orca on a headless desktop of its own
  # (accessibility bus, settings, window manager, speech written to a file,
  # keys typed by xdotool)
  orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core python3-pyatspi
  xdotool dbus-x11 openbox gsettings-desktop-schemas dconf-gsettings-backend
  # gsettings itself, which none of those brings without its recommendations
  libglib2.0-bin
  # the environment tests: tracing the files and sockets the drill opens, and
  # the Japanese and decimal-comma locales it is run in
  strace locales
  # the web page: its fonts cut from the IPA gothic faces to WOFF2, and the
  # browsers its tests drive in three engines (WebKit through its WebDriver,
  # on the virtual display above)
  fonttools python3-fonttools python3-brotli chromium firefox-esr webkit2gtk-driver
)

# The locales the environment tests run the drill in, besides C.
locales=(ja_JP.UTF-8 de_DE.UTF-8)

# Node runs em++ itself and the drill's browser build in the tests, and npm
# installs the web page's test tools. Debian's nodejs and npm only where no
# node or npm is installed: another Node package would conflict with them.
if ! command -v node >/dev/null 2>&1; then
  packages+=(nodejs npm)
elif ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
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
# chromium and downloads no browser, and axe-core), as pinned in
# package-lock.json; installed again only when the lock file changed.
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/node_modules/.package-lock.json" ] ||
  [ "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]; then
  echo "installing the web page's test tools (npm ci)"
  (cd "$root" && npm ci --no-audit --no-fund)
fi
