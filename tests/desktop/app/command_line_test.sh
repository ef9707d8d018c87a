#!/usr/bin/env bash
# trelvo as a terminal user starts it: --help and --version answer without a display and write
# no setting; without a display one line says so (exit 1, no core dump); "--" ends the options;
# a desktop that asks Qt for Wayland still gets X11 when an X server answers.
#   command_line_test.sh TRELVO   (on the X server of scripts/with-xserver)
set -uo pipefail
source "$(dirname "$0")/real_program.sh"

copy_program "$1"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
without_display() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" "$program/trelvo" "$@" >"$work/out" 2>"$work/err"
}

without_display --help
status=$?
[ "$status" -eq 0 ] || fail "--help exits $status"
head -n1 "$work/out" | grep -q '^usage: trelvo ' || fail "--help prints no usage: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--help writes to stderr: $(cat "$work/err")"

without_display --version
status=$?
[ "$status" -eq 0 ] || fail "--version exits $status"
grep -qx 'trelvo [0-9][0-9.]*' "$work/out" || fail "--version prints: $(cat "$work/out")"

without_display "$work/film.sub"
status=$?
[ "$status" -eq 1 ] || fail "without a display the exit status is $status, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'no display' "$work/err" ||
  fail "without a display stderr is not one clear line: $(cat "$work/err")"

leftovers="$(find "$program" "$work/home" -mindepth 1)"
[ "$leftovers" = "$program/trelvo" ] || fail "runs without a window wrote files: $leftovers"

# On the X server: a file whose name begins with "-" after "--", with the desktop asking every
# program for Wayland (there is no Wayland here: only X11 can show the window).
cd "$work" || exit 1
printf '{0}{25}Hola\r\n' >"$work/-x.sub"
start() {
  QT_QPA_PLATFORM=wayland HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "$program/trelvo" "$@" 2>"$work/err" &
  pid=$!
  window=""
  for _ in $(seq 150); do
    window="$(xdotool search --pid "$pid" --name 'Trelvo  \(Micro DVD\)' 2>/dev/null | head -n1)"
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || fail "trelvo $* shows no window on X11: $(cat "$work/err")"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}
start -- -x.sub
[ -s "$work/err" ] && fail "trelvo -- -x.sub complains: $(cat "$work/err")"
start -- -missing.sub
grep -q -- '-missing.sub' "$work/err" && ! grep -q usage "$work/err" ||
  fail "trelvo -- -missing.sub does not say why the file cannot be read: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "command line: help, version, no display and -- as expected"
exit $((failures > 0))
