#!/usr/bin/env bash
# Runs the same trelvo-tools commands with two builds (the Linux one and the Windows one under
# wine) on the same generated files and fails when output files, printed text (line endings
# aside) or exit statuses differ.
#   tests/windows/tools_agree.sh LINUX_TOOLS "wine WINDOWS_TOOLS.exe"
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 TOOLS TOOLS" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_inputs() {
  # Part 1: 3000 lines with fractions and blanks to trim; part 2 shorter; one malformed file.
  awk 'BEGIN { for (i = 0; i < 3000; i++)
         printf "{%d}{%d}Line %d|second row  \r\n", i * 75 + 12, i * 75 + 60, i }' >part1.sub
  awk 'BEGIN { for (i = 0; i < 500; i++)
         printf "{%d}{%d}Part two %d\r\n", i * 50, i * 50 + 40, i }' >part2.sub
  printf '{10}{20}good\r\n{x}{30}bad\r\n' >broken.sub
}

run_all() {
  local tools="$1" out="$2"
  mkdir -p "$out" && cd "$out" && make_inputs
  {
    for command in "retime part1.sub --from 25 --to 23.976 --delay 1:30" \
                   "retime part2.sub --from 23.976 --to 25 --delay -5" \
                   "merge part1.sub part2.sub" \
                   "retime broken.sub --from 25 --to 30" \
                   "estimate part1.sub --duration 1:40:00" \
                   "schedule part2.sub --fps 25 --start 10" \
                   "retime missing.sub --from 25 --to 30" \
                   "merge part1.sub" ; do
      echo "== $command"
      status=0
      # Word splitting is wanted: $tools may be "wine program.exe".
      # shellcheck disable=SC2086
      $tools $command </dev/null >../said.txt 2>&1 || status=$?
      tr -d '\r' <../said.txt
      echo "exit $status"
    done
  } >printed.log
  cd - >/dev/null
}

run_all "$1" "$work/linux"
run_all "$2" "$work/windows"
# Messages name the program; only its name may differ.
sed -i 's/trelvo-tools\.exe/trelvo-tools/g' "$work/windows/printed.log"
diff -r "$work/linux" "$work/windows"
echo "trelvo-tools: the same files, texts and exit statuses on both builds"
