#!/usr/bin/env bash
# The program's first window is centred on the screen with the frame the window manager draws
# around it (title bar included), measured from outside once the frame is there.
#   window_centre_test.sh TRELVO   (on the X server of scripts/with-xserver)
set -uo pipefail
source "$(dirname "$0")/real_program.sh"

copy_program "$1"
HOME="$work/home" "$program/trelvo" >"$work/out" 2>&1 &
pid=$!
wait_visible 'Trelvo  \(Micro DVD\)' || { echo "FAIL: no main window" >&2; exit 1; }
window="$(xdotool search --onlyvisible --name '^Trelvo  \(Micro DVD\)$' | head -n1)"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2}
  END {print w, h}')
# "left top width height" of the framed window, or nothing before the window manager framed it.
frame() {
  local extents
  extents="$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
  [ -n "$extents" ] || return
  xwininfo -id "$window" | awk -v extents="$extents" '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2}
    END {split(extents, e, " "); print x - e[1], y - e[3], w + e[1] + e[2], h + e[3] + e[4]}'
}
# Centred to the pixel: the frame's margins on either side differ by at most one.
centred() {
  read -r left top width height <<<"$(frame)"
  [ -n "${height:-}" ] &&
    ((left >= 0 && (left - (screen_width - left - width)) ** 2 <= 1)) &&
    ((top >= 0 && (top - (screen_height - top - height)) ** 2 <= 1))
}
for _ in $(seq 100); do centred && break; sleep 0.05; done
centred || fail "the framed window (left top width height: $(frame)) is not centred on" \
  "the ${screen_width}x${screen_height} screen"

[ "$failures" -eq 0 ] || { cat "$work/out" >&2; exit 1; }
echo "window centre: the framed main window is centred on the screen"
