#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked into a staging folder (no root install), its
# programs started as an unprivileged user with a fresh HOME on the X server of scripts/with-xserver.
#   installed_program_test.sh PACKAGE_FOLDER
# Checks the layout, that the installed trelvo starts through its link in bin/, keeps its settings
# in the user's folder and none in the program folder, lists and loads the shipped languages,
# starts with a file given on the command line in its file box, and that trelvo-tools re-times.
set -uo pipefail
package_folder="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what="$1"; shift; "$@" || fail "$what"; }

debs=("$package_folder"/trelvo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single trelvo .deb in $package_folder" >&2; exit 1; }
deb="${debs[0]}"

work="$(mktemp -d)"
trelvo_pid=""
cleanup() {
  [ -n "$trelvo_pid" ] && kill "$trelvo_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
stage="$work/stage"
dpkg-deb -x "$deb" "$stage" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
program_folder="$stage/usr/lib/trelvo"

# --- The package's metadata and layout.
depends="$(dpkg-deb -f "$deb" Depends)"
check "Depends names qt6-qpa-plugins: $depends" grep -q 'qt6-qpa-plugins' <<<"$depends"
check "Depends holds the Qt widgets library found by shlibdeps: $depends" grep -q 'libqt6widgets6' <<<"$depends"
for file in usr/lib/trelvo/trelvo usr/lib/trelvo/trelvo-tools usr/lib/trelvo/Espanol.Lng \
    usr/lib/trelvo/English.Lng usr/lib/trelvo/installed-copy usr/share/applications/trelvo.desktop \
    usr/share/icons/hicolor/scalable/apps/trelvo.svg usr/share/icons/hicolor/48x48/apps/trelvo.png \
    usr/share/doc/trelvo/copyright; do
  check "the package holds $file" test -f "$stage/$file"
done
for program in trelvo trelvo-tools; do
  check "usr/bin/$program is a relative link to the program folder" \
    test "$(readlink "$stage/usr/bin/$program")" = "../lib/trelvo/$program"
done

# --- An unprivileged user with a fresh HOME (CI runs as root, who could write anywhere).
home="$work/home"
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
run_as_user() {
  env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$DISPLAY" LANG=C.UTF-8 "${as_user[@]}" "$@"
}
user_folder="$home/.config/trelvo"
program_listing_before="$(ls -la "$program_folder")"

# A subtitle file in the user's HOME, where the synchronizer may write its copy.
subtitles="$home/film one.sub"
printf '{0}{250}First line\r\n{250}{500}Second|line\r\n' >"$subtitles"
[ -z "${as_user[*]}" ] || chown nobody:nogroup "$subtitles"

# --- trelvo-tools re-times a file (25 -> 50 frames per second doubles every frame number).
check "installed trelvo-tools retime runs" \
  run_as_user "$stage/usr/bin/trelvo-tools" retime --from 25 --to 50 "$subtitles"
check "the re-timed copy holds the doubled frames" \
  test "$(cat "$subtitles.txt" 2>/dev/null)" = "$(printf '{0}{500}First line\r\n{500}{1000}Second|line\r')"
rm -f "$subtitles.txt"

# --- The window program, started through its link with the file on its command line.
wait_for_window() {  # title -> window id on stdout, empty after 15 s
  local id=""
  for _ in $(seq 150); do
    id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
wait_for_file() {
  for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}
close_window() {  # as the user does, through the window manager (Alt+F4 in openbox)
  xdotool windowactivate --sync "$1" key alt+F4 2>/dev/null
  sleep 0.5
}
click() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

start_trelvo() {
  run_as_user "$stage/usr/bin/trelvo" "$@" &
  trelvo_pid=$!
  main_window="$(wait_for_window 'Trelvo  \(Micro DVD\)')"
}
stop_trelvo() {
  [ -n "$main_window" ] && close_window "$main_window"
  for _ in $(seq 50); do kill -0 "$trelvo_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$trelvo_pid" 2>/dev/null
  wait "$trelvo_pid" 2>/dev/null
  trelvo_pid=""
}

start_trelvo "$subtitles"
if [ -z "$main_window" ]; then
  fail "the installed trelvo shows its main window"
else
  check "Dat.zop is created in the user folder" wait_for_file "$user_folder/Dat.zop"
  check "Leng.zop is created in the user folder" wait_for_file "$user_folder/Leng.zop"

  # The synchronizer opens only for a file box naming an existing file, and writes its copy
  # beside that file: the file from the command line is in the box.
  click "$main_window" 112 16  # ImgSinc
  sync_window="$(wait_for_window Sincronizar)"
  if [ -z "$sync_window" ]; then
    fail "the synchronizer opens on the file from the command line"
  else
    click "$sync_window" 180 84  # BtnSinc, same rates and no delay: an unchanged copy
    check "the synchronizer re-times the file from the command line" wait_for_file "$subtitles.txt"
    close_window "$sync_window"
  fi

  # The chooser lists the shipped languages: loading each entry in turn remembers its name.
  click "$main_window" 88 16  # ImgLan
  chooser="$(wait_for_window Lenguaje)"
  if [ -z "$chooser" ]; then
    fail "the language chooser opens"
  else
    chosen=()
    for row in 8 24; do
      click "$chooser" 60 "$row"  # an entry of LstLang
      click "$chooser" 60 80      # Command1, load
      chosen+=("$(tr -d ' ' <"$user_folder/Leng.zop")")
    done
    check "the chooser lists both shipped languages (loaded: ${chosen[*]})" \
      test "$(printf '%s\n' "${chosen[@]}" | sort | tr '\n' ' ')" = "English.Lng Espanol.Lng "
    close_window "$chooser"
  fi
fi
stop_trelvo

# A name that is not a readable file: the program starts anyway, with one line on stderr.
errors="$work/stderr"
run_as_user "$stage/usr/bin/trelvo" "$work/missing.sub" 2>"$errors" &
trelvo_pid=$!
main_window="$(wait_for_window 'Trelvo  \(Micro DVD\)')"
check "trelvo starts when its file cannot be read" test -n "$main_window"
stop_trelvo
check "one line on stderr for a file that cannot be read: $(cat "$errors")" \
  test "$(grep -c 'missing.sub' "$errors")" -eq 1

# Without X (Qt's offscreen platform stands in for a session without it) the program still
# starts and keeps its settings.
bare_home="$work/bare-home"
mkdir -p "$bare_home"
[ -z "${as_user[*]}" ] || chown nobody:nogroup "$bare_home"
env -i PATH=/usr/bin:/bin HOME="$bare_home" QT_QPA_PLATFORM=offscreen "${as_user[@]}" \
  "$stage/usr/bin/trelvo" 2>/dev/null &
trelvo_pid=$!
check "trelvo starts without X" wait_for_file "$bare_home/.config/trelvo/Leng.zop"
check "trelvo keeps running without X" kill -0 "$trelvo_pid"
main_window=""
stop_trelvo

# Run by this user (root in CI) with neither HOME nor XDG_CONFIG_HOME: no folder for the
# settings, so the defaults stay in memory and one line on stderr says so.
env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$stage/usr/bin/trelvo" 2>"$errors" &
trelvo_pid=$!
for _ in $(seq 200); do
  grep -q 'no folder for the settings' "$errors" && break
  sleep 0.05
done
check "one line on stderr without HOME: $(cat "$errors")" \
  test "$(grep -c 'no folder for the settings' "$errors")" -eq 1
stop_trelvo

check "the installed trelvo wrote nothing into its program folder" \
  test "$(ls -la "$program_folder")" = "$program_listing_before"

[ "$failures" -eq 0 ] && echo "installed package: all checks passed"
exit $((failures > 0))
