#!/usr/bin/env bash
# An install from source into a prefix of its own, as the README tells it: the desktop's database
# then opens subtitle files (and no plain text) with Trelvo, both manual pages are there, and
# scripts/uninstall leaves nothing named trelvo under the prefix.
#   source_install_test.sh BUILD_FOLDER
set -uo pipefail
build="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
# The install writes the build's manifest: the one of a real install from this build is kept.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.kept"
restore() {
  if [ -f "$work/manifest.kept" ]; then cp "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
cache="$prefix/share/applications/mimeinfo.cache"
for type in application/x-subrip text/x-microdvd text/vtt text/x-ssa; do
  grep -q "^$type=.*trelvo.desktop" "$cache" 2>/dev/null || fail "the desktop database does not open $type with Trelvo"
done
grep -q '^text/plain=.*trelvo.desktop' "$cache" 2>/dev/null && fail "Trelvo claims every plain text file"
for page in trelvo trelvo-tools; do
  zcat "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q '^\.TH' ||
    fail "no manual page for $page"
done

"$root/scripts/uninstall" "$build" || fail "scripts/uninstall failed"
left="$(find "$prefix" -name '*trelvo*')"
[ -z "$left" ] || fail "left behind: $left"

[ "$failures" -eq 0 ] && echo "source install: desktop database, manual pages and uninstall as expected"
exit $((failures > 0))
