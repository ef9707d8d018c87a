# Sourced by the tests that start the real trelvo: a work folder that goes at the end with every
# process the test started (its program's id in pid, others in also_stop), failures counted, and
# waits for windows by name.
work="$(mktemp -d)"
pid=""
also_stop=()
cleanup() {
  local started
  for started in "$pid" "${also_stop[@]}"; do
    [ -n "$started" ] && kill "$started" 2>/dev/null && wait "$started" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A copy of trelvo in a folder of its own ($work/program), which keeps its settings beside itself,
# and a home of its own ($work/home).
copy_program() {
  program="$work/program"
  mkdir -p "$program" "$work/home"
  cp "$1" "$program/trelvo"
}

visible() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
# Waits up to 10 s for a visible window of that name (a regular expression).
wait_visible() {
  for _ in $(seq 200); do visible "$1" && return 0; sleep 0.05; done
  return 1
}
