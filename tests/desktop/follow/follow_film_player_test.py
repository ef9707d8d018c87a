#!/usr/bin/python3
"""The bar keeps in step with a real mpv through play, pause, seeks and a speed change, and the
exact way keeps its own time: the real trelvo, measured from outside (see follow_harness.py).

    dbus-run-session -- scripts/with-xserver tests/desktop/follow/follow_film_player_test.py TRELVO

Exits 77 (skipped) when mpv or its MPRIS plugin is missing.
"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # no compiled files beside the sources
import follow_harness as harness  # noqa: E402

# The targets are 50 ms (following) and 20 ms (the own clock) at the 99th percentile, met on a
# quiet machine (bench/follow_cost.py holds those figures). CI runs this beside builds and other
# tests on 2 cores, where trelvo, mpv, the accessibility bus and the listener each wait for a
# core now and then, and any of those waits shows as error: with a load average of 4.5 here the
# worst change came 159 ms (following) and 81 ms (own clock) late. With some 30 changes the
# 99th percentile is the worst one, so the limits sit above that, and still fail what breaks
# the sync for a user: a whole-second tick, a missed seek, a rate not followed, a late start.
FOLLOW_P99_MS = 250
OWN_CLOCK_P99_MS = 150

FILM_SECONDS = 30
# About 20 s of film: play, pause, seeks both ways while playing and while paused, speed 1.5.
STEPS = [
    ("play", 4.0),
    ("pause", 1.5),
    ("play", 3.0),
    ("seek", 8, 2.5),
    ("seek", -10, 2.0),
    ("speed", 1.5, 4.0),
    ("pause", 1.0),
    ("seek", -5, 1.0),
    ("play", 2.0),
    ("speed", 1.0, 2.0),
]


def check(name, accuracy, limit, failures):
    print(harness.summary(name, accuracy))
    for line in harness.explain(accuracy):
        print(line)
    if accuracy.percentile(99) > limit:
        failures.append(f"{name}: p99 {accuracy.percentile(99):.1f} ms over {limit} ms")
    if accuracy.missed or accuracy.wrong:
        failures.append(f"{name}: {len(accuracy.missed)} entries missed, "
                        f"{len(accuracy.wrong)} wrong texts")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: follow_film_player_test.py TRELVO")
    missing = harness.missing_player()
    if missing:
        print(f"SKIP: missing {', '.join(missing)}")
        sys.exit(harness.SKIP)
    if "DISPLAY" not in os.environ or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run under dbus-run-session and scripts/with-xserver")
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="trelvo-follow-")
    watch = harness.NameWatch()
    failures = []
    try:
        print(harness.SUMMARY_HEADER)
        own = harness.run_own_clock(program, folder, watch, seconds=10)
        check("exact way, own clock (from the first change)", own, OWN_CLOCK_P99_MS, failures)
        run = harness.run_follow(program, folder, FILM_SECONDS, STEPS, watch=watch)
        check("following mpv (real ms from mpv's time)", run.accuracy, FOLLOW_P99_MS, failures)
        if run.main_window_back_s is None:
            failures.append("the main window did not come back when mpv quit")
    finally:
        watch.stop()
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
