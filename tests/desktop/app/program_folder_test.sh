#!/usr/bin/env bash
# The program folder is the folder of the real executable, taken as bytes: a copy of trelvo in a
# folder whose name is not valid UTF-8 (a Latin-1 "Español"), started through a link from another
# folder, keeps its settings beside itself, and never at the file-system root.
#   program_folder_test.sh TRELVO   (on the X server of scripts/with-xserver)
set -uo pipefail
trelvo="$1"
work="$(mktemp -d)"
pid=""
root_files_before="$(ls -d /Dat.zop /Leng.zop 2>/dev/null)"
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  # A failing run as root may have written there: leave the root as it was found.
  for file in /Dat.zop /Leng.zop; do
    grep -qx "$file" <<<"$root_files_before" || rm -f "$file"
  done
  rm -rf "$work"
}
trap cleanup EXIT

folder="$work/Espa"$'\xf1'"ol"
mkdir -p "$folder" "$work/links" "$work/home"
cp "$trelvo" "$folder/trelvo"
ln -s "$folder/trelvo" "$work/links/trelvo"

HOME="$work/home" "$work/links/trelvo" &
pid=$!
for _ in $(seq 150); do
  [ -e "$folder/Dat.zop" ] && [ -e "$folder/Leng.zop" ] && break
  sleep 0.1
done
failures=0
for file in Dat.zop Leng.zop; do
  [ -f "$folder/$file" ] || { echo "FAIL: $file not written in the program folder" >&2; failures=1; }
  if [ -e "/$file" ] && ! grep -qx "/$file" <<<"$root_files_before"; then
    echo "FAIL: /$file written at the file-system root" >&2; failures=1
  fi
  [ -e "$work/links/$file" ] && { echo "FAIL: $file written beside the link" >&2; failures=1; }
done
[ "$failures" -eq 0 ] && echo "program folder: settings beside the real executable"
exit "$failures"
