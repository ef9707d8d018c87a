#!/usr/bin/env bash
# trelvo as a screen reader meets it: on a session bus of its own with the accessibility bus and
# registry, every control of the main window has a name to read, and during playback the
# subtitle bar reads as the subtitle shown.
#   screen_reader_test.sh TRELVO   (on the X server of scripts/with-xserver)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${TRELVO_OWN_BUS:-}" ]; then
  TRELVO_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$here/real_program.sh"
# The system's Python, which has the AT-SPI bindings.
view() { /usr/bin/python3 "$here/screen_reader_view.py" "$@"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
also_stop+=($!)
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do a11y_bus_up && break; sleep 0.05; done
a11y_bus_up || { echo "no accessibility bus" >&2; cat "$work/launcher.log" >&2; exit 1; }

copy_program "$1"
printf '{0}{2400}Hola mundo\r\n' >"$work/film.sub"
HOME="$work/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program/trelvo" "$work/film.sub" \
  >"$work/out" 2>&1 &
pid=$!

view names || fail "a control of the main window has no name to read"

xdotool key x
view bar "Hola mundo" || fail "the bar does not read as its subtitle"

[ "$failures" -eq 0 ] || { cat "$work/out" >&2; exit 1; }
echo "screen reader view: every control named, the bar reads its subtitle"
