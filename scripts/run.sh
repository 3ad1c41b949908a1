#!/usr/bin/env bash
# Opens the drill on the desktop; where there is no display (a bare server or
# a container), on a virtual one, so the command still shows it working.
set -euo pipefail
program=$1
if [ ! -x "$program" ]; then
    echo "run.sh: $program has not been built" >&2
    exit 1
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi
source "$(dirname "$0")/lib/virtual-display.sh"
start_virtual_display
trap stop_virtual_display EXIT
echo "No display found: the drill is open on the virtual X display $DISPLAY (Xvfb); Ctrl+C ends it." >&2
"$program"
