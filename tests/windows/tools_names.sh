#!/usr/bin/env bash
# trelvo-tools for Windows as a user runs it: a name with a code-page-1252 character (the en
# dash, byte 0x96) is re-timed and merged, and merging into part 2 under another spelling of
# the merged name is refused with nothing written.
#   tests/windows/tools_names.sh wine trelvo-tools.exe
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND..." >&2; exit 2; }
tools=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '{10}{20}Hola\r\n' >'Film – 1.sub'
printf '{10}{20}Otra\r\n' >'Film – 2.sub'
"${tools[@]}" retime 'Film – 1.sub' --from 25 --to 50
cmp 'Film – 1.sub.txt' <(printf '{20}{40}Hola\r\n')
"${tools[@]}" merge 'Film – 1.sub' 'Film – 2.sub'
cmp 'Film – 1.sub.txt' <(printf '{10}{20}Hola\r\n{30}{40}Otra\r\n')

printf '{1}{2}uno\r\n' >big.sub
for spelling in BIG.SUB.TXT big.sub.txt. 'big.sub.txt ' 'Big.Sub.Txt. .'; do
  status=0
  "${tools[@]}" merge big.sub "$spelling" 2>/dev/null || status=$?
  if [ "$status" -ne 1 ] || [ -e big.sub.txt ]; then
    echo "merge big.sub '$spelling': exit $status, big.sub.txt $(ls big.sub.txt 2>&1)" >&2
    exit 1
  fi
done
cmp big.sub <(printf '{1}{2}uno\r\n')
echo "trelvo-tools: names outside ASCII and spellings of the merged file hold"
