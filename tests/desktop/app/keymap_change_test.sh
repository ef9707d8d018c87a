#!/usr/bin/env bash
# The X key still starts playback after the keyboard's mapping changes while trelvo runs (another
# layout, a virtual keyboard): the letter x moved to another key is found there.
#   keymap_change_test.sh TRELVO   (on the X server of scripts/with-xserver)
set -uo pipefail
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

visible() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
wait_visible() {
  for _ in $(seq 200); do visible "$1" && return 0; sleep 0.05; done
  return 1
}

mkdir -p "$work/home"
printf '{0}{2400}Hola mundo\r\n' >"$work/film.sub"
HOME="$work/home" "$1" "$work/film.sub" >"$work/out" 2>&1 &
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
