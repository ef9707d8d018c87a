#!/usr/bin/env bash
# The X key still starts playback after the keyboard's mapping changes while trelvo runs (another
# layout, a virtual keyboard): the letter x moved to another key is found there.
#   keymap_change_test.sh TRELVO   (on the X server of scripts/with-xserver)
set -uo pipefail
source "$(dirname "$0")/real_program.sh"

copy_program "$1"
printf '{0}{2400}Hola mundo\r\n' >"$work/film.sub"
HOME="$work/home" "$program/trelvo" "$work/film.sub" >"$work/out" 2>&1 &
pid=$!
wait_visible 'Trelvo  \(Micro DVD\)' || { echo "FAIL: no main window" >&2; exit 1; }

# The letter x leaves its key for the key of y, as a change of layout does.
old="$(xmodmap -pke | awk '$4 == "x" {print $2; exit}')"
new="$(xmodmap -pke | awk '$4 == "y" {print $2; exit}')"
xmodmap -e "keycode $old = NoSymbol" -e "keycode $new = x X"
[ "$(xmodmap -pke | awk '$4 == "x" {print $2; exit}')" = "$new" ] ||
  { echo "FAIL: the keymap did not change" >&2; exit 1; }

xdotool key "$new"
if ! wait_visible Form2; then
  echo "FAIL: x on its new key (keycode $new, was $old) did not start playback" >&2
  cat "$work/out" >&2
  exit 1
fi
echo "keymap change: x on keycode $new started playback"
