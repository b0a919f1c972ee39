#!/usr/bin/env bash
# Saves a PNG of the X display the Windows programs run on (Xvfb under Wine):
#   tools/screenshot.sh <output.png> [window]
# window: an X window id (0x...) or the exact title of a window (for example
# the caption of a dialog); without it the whole display is captured.
# DISPLAY must name the display (tools/wine-run exports it to the programs it runs).
set -euo pipefail

output=${1:?usage: screenshot.sh <output.png> [window-id-or-title]}
window=${2:-}

if [ -z "${DISPLAY:-}" ]; then
  echo "screenshot.sh: DISPLAY is not set" >&2
  exit 2
fi
command -v import >/dev/null || { echo "screenshot.sh: ImageMagick 'import' is missing" >&2; exit 2; }

target=root
if [ -n "$window" ]; then
  case "$window" in
    0x*|[0-9]*) target=$window ;;
    *)
      # Wine names the X window after the Windows caption.
      target=$(xwininfo -root -tree 2>/dev/null | awk -v title="\"$window\"" 'index($0, title) { print $1; exit }')
      if [ -z "$target" ]; then
        echo "screenshot.sh: no window titled '$window' on $DISPLAY" >&2
        exit 1
      fi
      ;;
  esac
fi

mkdir -p "$(dirname "$output")"
# A bounded capture: a display that stopped answering must not hang the caller.
timeout 20 import -silent -window "$target" "png:$output"
if [ ! -s "$output" ]; then
  echo "screenshot.sh: nothing was written to $output" >&2
  exit 1
fi
echo "$output"
