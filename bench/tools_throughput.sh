#!/usr/bin/env bash
# Throughput and peak memory of `trelvo-tools retime` and `merge` on a large generated file,
# beside the C++ yardstick of the shared measuring kit (built in a temporary folder, never
# copied here). The SubRip re-timing runs on the same entries converted to SubRip (by
# `trelvo-tools convert`, then with LF endings) and is set beside the yardstick's MicroDVD
# re-timing, MB/s to MB/s.
#
#   bench/tools_throughput.sh [path/to/trelvo-tools]      (default: build/bin/trelvo-tools)
#
# Environment: LINES (1000000), RUNS (7), BENCH_TMP (work folder, default $TMPDIR/trelvo-bench),
# SHARED_BENCH (the kit, default ../shared/bench beside the repository).
# Prints one line per job: MB/s of ours and of the yardstick, their ratio and our peak RSS;
# exits 1 when a ratio is below 0.5 or a peak reaches 8 MiB.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
tools="$(realpath "${1:-$root/build/bin/trelvo-tools}")"
kit="${SHARED_BENCH:-$root/../shared/bench}"
lines="${LINES:-1000000}"
runs="${RUNS:-7}"
work="${BENCH_TMP:-${TMPDIR:-/tmp}/trelvo-bench}"
mkdir -p "$work"
cd "$work"

for tool in hyperfine python3 g++; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }
[ -x "$tools" ] || { echo "not executable: $tools" >&2; exit 2; }

half=$((lines / 2))
[ -s "md_$lines.sub" ] || python3 "$kit/gen_microdvd.py" "$lines" "md_$lines.sub"
[ -s "p1_$half.sub" ] || python3 "$kit/gen_microdvd.py" "$half" "p1_$half.sub" --seed 101
[ -s "p2_$half.sub" ] || python3 "$kit/gen_microdvd.py" "$half" "p2_$half.sub" --seed 202
[ -s "md_$lines.srt" ] || "$tools" convert "md_$lines.sub" --fps 25
[ -s "lf_$lines.srt" ] || tr -d '\r' <"md_$lines.srt" >"lf_$lines.srt"
g++ -O2 -std=c++17 -o yard_fast "$kit/yardstick/yard_fast.cpp"

median() {  # command -> median wall seconds
  hyperfine --runs "$runs" --warmup 1 --style none --export-json times.json "$1" >/dev/null
  python3 -c 'import json; print(json.load(open("times.json"))["results"][0]["median"])'
}
peak_mib() {  # command -> peak resident set size in MiB
  /usr/bin/time -v sh -c "$1" 2>&1 >/dev/null |
    awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }'
}

status=0
compare() {  # job input-bytes our-command yardstick-command [yardstick-input-bytes]
  local job=$1 bytes=$2 ours=$3 yard=$4 yardBytes=${5:-$2}
  local ourTime yardTime peak
  ourTime=$(median "$ours")
  yardTime=$(median "$yard")
  peak=$(peak_mib "$ours")
  python3 - "$job" "$bytes" "$yardBytes" "$ourTime" "$yardTime" "$peak" <<'PY' || status=1
import sys
job, size, yardSize = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
ours, yard, peak = map(float, sys.argv[4:])
ratio = (size / ours) / (yardSize / yard)
ok = ratio >= 0.5 and peak < 8
print(f"{job:11s} {size / 1e6:6.1f} MB  ours {size / 1e6 / ours:6.1f} MB/s ({ours:.3f} s)  "
      f"yardstick {yardSize / 1e6 / yard:6.1f} MB/s ({yard:.3f} s)  ratio {ratio:.2f}  "
      f"peak {peak:.1f} MiB  {'ok' if ok else 'BELOW TARGET'}")
sys.exit(0 if ok else 1)
PY
}

retimeBytes=$(stat -c %s "md_$lines.sub")
mergeBytes=$(($(stat -c %s "p1_$half.sub") + $(stat -c %s "p2_$half.sub")))
compare retime "$retimeBytes" \
  "$tools retime md_$lines.sub --from 23.976 --to 25 --delay -5" \
  "./yard_fast retime md_$lines.sub yard_retime.sub 23.976 25 -5"
compare merge "$mergeBytes" \
  "$tools merge p1_$half.sub p2_$half.sub" \
  "./yard_fast merge p1_$half.sub p2_$half.sub yard_merge.sub"
compare srt-retime "$(stat -c %s "md_$lines.srt")" \
  "$tools retime md_$lines.srt --from 23.976 --to 25 --delay -5" \
  "./yard_fast retime md_$lines.sub yard_retime.sub 23.976 25 -5" "$retimeBytes"
compare srt-lf "$(stat -c %s "lf_$lines.srt")" \
  "$tools retime lf_$lines.srt --from 23.976 --to 25 --delay -5" \
  "./yard_fast retime md_$lines.sub yard_retime.sub 23.976 25 -5" "$retimeBytes"
exit $status
