#!/usr/bin/python3
"""How closely and how cheaply the real trelvo follows a real mpv, measured from outside.

Two minutes of a test-pattern film in mpv (with its MPRIS plugin) on a private session bus:
play, pause, seeks of 60 s both ways and speed 1.5, with trelvo following; each bar change is
set against mpv's own position (tests/desktop/follow/follow_harness.py says how). Then the cost
of trelvo while following (a stretch with no entry due, one with entries changing, a pause),
the idle main window on a bus with no player, and the exact way on the program's own clock.

    dbus-run-session -- scripts/with-xserver bench/follow_cost.py build/bin/trelvo
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # no compiled files beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "../tests/desktop/follow"))
import follow_harness as harness  # noqa: E402

# Two minutes of play, pause, seeks of 60 s both ways (playing and paused) and speed 1.5; the
# comments follow the film's position.
ACCURACY_FILM_SECONDS = 150
ACCURACY_STEPS = [
    ("play", 10.0),  # 0 to 10 s
    ("pause", 3.0),
    ("play", 8.0),  # to 18 s
    ("seek", 60, 8.0),  # 78 s to 86 s
    ("seek", -60, 8.0),  # 26 s to 34 s
    ("speed", 1.5, 10.0),  # to 49 s
    ("pause", 2.0),
    ("seek", 60, 2.0),  # paused at 109 s
    ("seek", -60, 2.0),  # paused at 49 s
    ("play", 6.0),  # at 1.5 to 58 s
    ("speed", 1.0, 8.0),  # to 66 s
    ("seek", 60, 10.0),  # 126 s to 136 s
    ("seek", -60, 10.0),  # 76 s to 86 s
    ("pause", 3.0),
    ("play", 10.0),  # to 96 s
    ("speed", 1.5, 8.0),  # to 108 s
    ("speed", 1.0, 5.0),  # to 113 s
]

COST_FILM_SECONDS = 200
QUIET = [(100, 135)]  # no entries: the cost of following alone


def cost_steps(seconds):
    return [
        ("seek_to", 102, 0.5),
        ("play", 1.0),
        ("cost", "following, playing, no entry due", seconds),
        ("seek_to", 150, 1.0),
        ("cost", "following, playing, entries changing", seconds),
        ("pause", 1.0),
        ("cost", "following, film paused", seconds / 2),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("trelvo")
    parser.add_argument("--seconds", type=float, default=30.0, help="length of each cost stretch")
    parser.add_argument("--log", action="store_true", help="print every action and bar change")
    args = parser.parse_args()
    missing = harness.missing_player()
    if missing:
        sys.exit(f"missing {', '.join(missing)}")
    if "DISPLAY" not in os.environ or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run under dbus-run-session and scripts/with-xserver")
    program = os.path.abspath(args.trelvo)
    folder = tempfile.mkdtemp(prefix="trelvo-follow-bench-")
    load_before = os.getloadavg()[0]
    try:
        # Costs first, with no screen reader listening (accessibility costs a program its own).
        cost = harness.run_follow(program, folder, COST_FILM_SECONDS, cost_steps(args.seconds),
                                  quiet=QUIET, idle_seconds=args.seconds)
        watch = harness.NameWatch()
        try:
            run = harness.run_follow(program, folder, ACCURACY_FILM_SECONDS, ACCURACY_STEPS,
                                     watch=watch)
            own = harness.run_own_clock(program, folder, watch, seconds=30)
        finally:
            watch.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print(f"load average {load_before:.1f} at the start, {os.getloadavg()[0]:.1f} at the end, "
          f"{os.cpu_count()} cores")
    print(harness.SUMMARY_HEADER)
    print(harness.summary("following mpv (real ms from mpv's time)", run.accuracy))
    print(harness.summary("exact way, own clock (from the first change)", own))
    for line in harness.explain(run.accuracy) + harness.explain(own):
        print(line)
    if args.log:
        print("\nfollowing, every action and change:", *run.accuracy.log, sep="\n")
    print()
    print(f"{'trelvo, no screen reader':<44} {'CPU of one core':>16} {'wake-ups/s':>11} "
          f"{'bar changes/s':>14}   ({args.seconds:g} s each)")
    for name, cpu, wakeups, changes in cost.costs:
        print(f"{name:<44} {cpu:>15.3f}% {wakeups:>11.1f} {changes:>14.1f}")
    print()
    settle = sorted(run.settle_ms)
    print(f"mpv's readings settled after an action in at most {settle[-1]:.0f} ms, median "
          f"{settle[len(settle) // 2]:.0f} ms (a change in that time is set against either side)")
    for name, back in (("heard", run.main_window_back_s), ("not heard", cost.main_window_back_s)):
        print(f"main window back after mpv quit ({name}): " +
              (f"{1000 * back:.0f} ms" if back is not None else "NOT within 10 s"))


if __name__ == "__main__":
    main()
