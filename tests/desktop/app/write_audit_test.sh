#!/usr/bin/env bash
# What the real programs write, watched by strace through a session as a user would have it:
# trelvo's first run, a font and a language chosen, a file played and stopped, a re-time from
# the synchronizer, the merger opened, quitting; then each trelvo-tools command. Every file opened for
# writing, created, renamed or removed must be Dat.zop, Leng.zop or a tool's output (or its
# temporary file beside it).
#   write_audit_test.sh TRELVO TRELVO_TOOLS LANGUAGE_FOLDER  (on the X server of with-xserver)
set -uo pipefail
trelvo="$(realpath "$1")"
tools="$(realpath "$2")"
languages="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
pid=""
cleanup() {
  # strace detaches from what it traces when stopped: end trelvo itself first.
  if [ -n "$pid" ]; then
    pkill -P "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

program="$work/program"
films="$work/films"
mkdir -p "$program" "$films" "$work/home"
cp "$trelvo" "$program/trelvo"
cp "$languages"/*.Lng "$program/"
printf '{0}{2400}Uno\r\n' >"$films/a.sub"
printf '{0}{30}Dos\r\n' >"$films/b.sub"
export HOME="$work/home"
unset XDG_CONFIG_HOME
cd "$work" || exit 1
traced=(strace -f -qq -e trace=open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate)

# The newest visible window whose name matches, waiting up to 10 s for it.
window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# Clicks (count times) at x,y pixels inside a window's client area.
click() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click --repeat "${4:-1}" --delay 80 1
  sleep 0.4
}
# Types a path into the file dialog that has just opened and accepts it.
choose_file() {
  local dialog
  dialog="$(window "$1")" || fail "no file dialog ($1)"
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  sleep 0.3
  xdotool type --delay 5 "$2"
  xdotool key Return
  gone "$1" || fail "the file dialog stayed"
  sleep 0.3
}
close_window() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  xdotool key alt+F4
  sleep 0.5
}

"${traced[@]}" -o "$work/trelvo.trace" "$program/trelvo" >"$work/trelvo.out" 2>&1 &
pid=$!
main="$(window '^Trelvo ')" || fail "the main window did not show"
sleep 0.5

# Font: the picture, then the dialog's OK.
click "$main" 16 16
font="$(window '^Fuente$')" || fail "no font dialog"
xdotool windowactivate --sync "$font" >/dev/null 2>&1
xdotool key Return
gone '^Fuente$' || fail "the font dialog stayed"

# Language: the picture, the first language listed, its load button, then closing it.
click "$main" 88 16
chooser="$(window '^Lenguaje$')" || fail "no language chooser"
click "$chooser" 30 8
click "$chooser" 60 80
grep -q '^English.Lng' "$program/Leng.zop" || fail "no language chosen"
close_window "$chooser"
gone '^Lenguaje$' || fail "the language chooser stayed"

# Play a.sub from the file dialog, then stop it with a double-click on the bar.
click "$main" 132 64
choose_file '^Open$' "$films/a.sub"
click "$main" 240 132
bar="$(window '^Form2$')" || fail "playback did not start"
sleep 1.5
click "$bar" 40 20 2
gone '^Form2$' || fail "the bar stayed"
main="$(window '^Trelvo ')" || fail "the main window did not come back"

# Re-time a.sub (the file box's file) in the synchronizer.
click "$main" 112 16
sync="$(window '^Sincronizar$')" || fail "no synchronizer"
click "$sync" 180 84
[ -s "$films/a.sub.txt" ] || fail "the re-time wrote nothing"
close_window "$sync"

# The merger only opens here: its second file dialog did not show to xdotool; trelvo-tools
# merge below runs the same merge.
click "$main" 64 16
merger="$(window '^Fusionar$')" || fail "no merger"
close_window "$merger"

close_window "$main"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "trelvo did not end"
wait "$pid"
pid=""

for command in "retime $films/a.sub --from 25 --to 23.976" "merge $films/a.sub $films/b.sub" \
               "estimate $films/a.sub --duration 0:1:0" "schedule $films/b.sub --fps 25" \
               "convert $films/b.sub --fps 25"; do
  rm -f "$films/a.sub.txt"
  # shellcheck disable=SC2086 # the words of the command
  "${traced[@]}" -o "$work/tools.trace" -A "$tools" $command >"$work/tools.out" 2>&1 ||
    fail "trelvo-tools $command failed: $(cat "$work/tools.out")"
done

# /dev/null takes nothing in: libraries open it read-write for descriptors they must fill.
allowed="$(printf '%s\n' /dev/null "$program/Dat.zop" "$program/Leng.zop" "$films/a.sub.txt" "$films/b.srt")"
failures=0
for trace in trelvo tools; do
  while IFS= read -r name; do
    # Each file is written beside its name first, as NAME.partial-<process id>, then renamed.
    stem="$(sed -E 's/\.partial-[0-9]+(-[0-9]+)?$//' <<<"$name")"
    if ! grep -qxF -- "$stem" <<<"$allowed"; then
      echo "FAIL: $trace wrote $name" >&2
      failures=1
    fi
  done < <(python3 "$here/traced_writes.py" "$work/$trace.trace")
done
[ "$failures" -eq 0 ] && echo "write audit: only the settings files and the tools' outputs"
exit "$failures"
