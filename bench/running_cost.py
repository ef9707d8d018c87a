#!/usr/bin/python3
"""What the running program costs, measured from outside as a user runs it.

Runs the real trelvo on the current X display (start it under scripts/with-xserver, which
brings Xvfb and openbox), drives it with xdotool and XTest like a user, and prints the cost of
each state a user meets: CPU in nanoseconds summed over every thread
(/proc/PID/task/*/schedstat) and wake-ups summed over every thread
(voluntary_ctxt_switches in /proc/PID/task/*/status). It also times an X press to the bar
shown with a 100,000-line file (the first press, then five more), and a keypad tap to the
program's pass that applies it (the main thread's next sleep), and counts how many of 100
quick keypad-6 taps the position took.

    scripts/with-xserver bench/running_cost.py build/bin/trelvo            # 60 s per state
    scripts/with-xserver bench/running_cost.py build/bin/trelvo --seconds 10  # a quick check
"""

import argparse
import glob
import math
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display as xdisplay
from Xlib.ext import xtest

MAIN_TITLE = "^Trelvo  "  # xdotool takes a pattern; the caption is "Trelvo  (Micro DVD)"
# Client-area points of the main window's controls (their twips / 15).
BROWSE_BUTTON = (132, 64)
PLAY_BUTTON = (240, 132)
START_TIME_BOX = (248, 105)
KEYPAD_6 = 85  # the keycode of the physical keypad 6 (NumLock does not change it)
LINES = 100_000


def xdo(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout.strip()


class Costs:
    """CPU and wake-ups of every thread of one process."""

    def __init__(self, pid):
        self.pid = pid

    def read(self):
        """The time, and CPU nanoseconds and wake-ups by thread id."""
        threads = {}
        for task in glob.glob(f"/proc/{self.pid}/task/*"):
            try:
                with open(f"{task}/schedstat") as f:
                    cpu_ns = int(f.read().split()[0])
                with open(f"{task}/status") as f:
                    for line in f:
                        if line.startswith("voluntary_ctxt_switches"):
                            threads[task] = (cpu_ns, int(line.split()[1]))
            except FileNotFoundError:
                pass  # a thread that ended meanwhile
        return time.monotonic(), threads

    def over(self, seconds):
        t0, before = self.read()
        time.sleep(seconds)
        t1, after = self.read()
        # By thread: a thread that ends within the window (Qt's pooled threads end when idle)
        # must not take its earlier counts off the sum. What it spent in the window before
        # ending is not seen, so the figures are lower bounds.
        cpu_ns = switches = 0
        for task, (cpu, wakeups) in after.items():
            cpu0, wakeups0 = before.get(task, (0, 0))
            cpu_ns += cpu - cpu0
            switches += wakeups - wakeups0
        return 100.0 * cpu_ns / ((t1 - t0) * 1e9), switches / (t1 - t0)

    def main_thread_sleeps(self):
        with open(f"/proc/{self.pid}/task/{self.pid}/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches"):
                    return int(line.split()[1])
        return 0


class Desktop:
    """Maps of top-level windows, XTest keys and the primary selection, on our own connections."""

    def __init__(self):
        self.watch = xdisplay.Display()
        self.watch.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.watch.sync()
        self.control = xdisplay.Display()
        self.screen_width = self.control.screen().width_in_pixels
        self.selection_window = self.control.screen().root.create_window(
            0, 0, 1, 1, 0, X.CopyFromParent)

    def tap(self, keycode):
        xtest.fake_input(self.control, X.KeyPress, keycode)
        xtest.fake_input(self.control, X.KeyRelease, keycode)
        self.control.sync()

    def drain(self):
        while self.watch.pending_events():
            self.watch.next_event()

    def wait_for_bar(self, timeout=10.0):
        """Time of the next map of a screen-wide window (the bar, or its frame), and where."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.watch.pending_events():
                select.select([self.watch.fileno()], [], [], 0.01)
                continue
            event = self.watch.next_event()
            if event.type != X.MapNotify:
                continue
            at = time.monotonic()
            geometry = event.window.get_geometry()
            if geometry.width >= self.screen_width * 0.9:
                return at, geometry
        raise RuntimeError("the bar did not appear")

    def primary_selection(self):
        target = self.control.intern_atom("UTF8_STRING")
        prop = self.control.intern_atom("TRELVO_BENCH")
        self.selection_window.convert_selection(Xatom.PRIMARY, target, prop, X.CurrentTime)
        self.control.flush()
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if not self.control.pending_events():
                select.select([self.control.fileno()], [], [], 0.05)
                continue
            event = self.control.next_event()
            if event.type == X.SelectionNotify:
                if event.property == X.NONE:
                    return None
                value = self.selection_window.get_full_property(prop, X.AnyPropertyType)
                return value.value.decode() if value else None
        return None


class Player:
    def __init__(self, trelvo, folder, desktop):
        # A program folder of its own: the settings files land there, not in the build.
        program = os.path.join(folder, "trelvo")
        shutil.copy(trelvo, program)
        for language in glob.glob(os.path.join(os.path.dirname(trelvo), "*.Lng")):
            shutil.copy(language, folder)
        self.desktop = desktop
        self.process = subprocess.Popen([program], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.costs = Costs(self.process.pid)
        self.window = xdo("search", "--sync", "--onlyvisible", "--name", MAIN_TITLE).split()[-1]
        self.bar = None

    def click(self, point, repeat=1):
        xdo("mousemove", "--window", self.window, *point, "click", "--repeat", repeat,
            "--delay", 80, 1)

    def choose_file(self, path):
        self.click(BROWSE_BUTTON)
        time.sleep(1.0)
        xdo("type", "--delay", 10, path)
        xdo("key", "Return")
        time.sleep(1.0)

    def start_time_box(self):
        self.click(START_TIME_BOX)
        xdo("key", "End", "shift+Home")
        time.sleep(0.2)
        return self.desktop.primary_selection()

    def start(self, how):
        self.desktop.drain()
        sent = time.monotonic()
        if how == "button":
            self.click(PLAY_BUTTON)
        else:
            self.desktop.tap(self.desktop.control.keysym_to_keycode(ord("x")))
        shown, self.bar = self.desktop.wait_for_bar()
        return sent, shown

    def click_bar(self, repeat=1):
        x = self.bar.x + self.bar.width // 2
        y = self.bar.y + self.bar.height // 2
        xdo("mousemove", x, y, "click", "--repeat", repeat, "--delay", 80, 1)

    def stop(self):
        self.click_bar(repeat=2)
        time.sleep(1.0)

    def quit(self):
        self.process.terminate()
        self.process.wait()


def seconds_of(clock_text):
    hours, minutes, seconds = (int(part) for part in clock_text.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def wait_for_fraction(low):
    """Sleeps until the monotonic clock's fraction of a second is at least low, in a new second."""
    now = time.monotonic()
    target = math.floor(now) + 1 + low
    time.sleep(target - now)


def quick_taps(player, desktop, count=100, spacing=0.05):
    """Taps keypad 6 count times, spacing apart; returns each tap's time to the program's pass."""
    latencies = []
    begin = time.monotonic()
    for i in range(count):
        time.sleep(max(0.0, begin + i * spacing - time.monotonic()))
        before = player.costs.main_thread_sleeps()
        sent = time.monotonic()
        desktop.tap(KEYPAD_6)
        while time.monotonic() - sent < 0.1:
            if player.costs.main_thread_sleeps() != before:
                latencies.append(time.monotonic() - sent)
                break
    return latencies


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("trelvo")
    parser.add_argument("--seconds", type=float, default=60.0, help="length of each state")
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under scripts/with-xserver")

    # The folder's name holds no x: the path is typed into the file dialog.
    folder = tempfile.mkdtemp(prefix="trelvo-bench-", dir="/tmp")
    folder_name = os.path.basename(folder)
    if "x" in folder_name.lower():
        renamed = os.path.join("/tmp", folder_name.lower().replace("x", "q"))
        os.rename(folder, renamed)
        folder = renamed
    film = os.path.join(folder, "film.sub")
    with open(film, "wb") as f:
        for n in range(LINES):  # one second of text every two, for 55 hours at 23.976
            f.write(b"{%d}{%d}Line %d\r\n" % (48 * n, 48 * n + 24, n))

    desktop = Desktop()
    player = Player(os.path.abspath(args.trelvo), folder, desktop)
    rows = []
    try:
        time.sleep(2.0)
        rows.append(("main window idle, as it starts", *player.costs.over(args.seconds)))
        player.choose_file(film)

        # The first press loads the file into a list that has no room yet.
        sent, shown = player.start("x")
        first_x = shown - sent
        time.sleep(1.0)
        player.stop()

        player.start("button")
        time.sleep(2.0)
        rows.append(("playing, after the button", *player.costs.over(args.seconds)))
        player.stop()

        x_latencies = []
        for _ in range(5):
            sent, shown = player.start("x")
            x_latencies.append(shown - sent)
            time.sleep(1.0)
            player.stop()
        player.start("x")
        time.sleep(2.0)
        rows.append(("playing, after X", *player.costs.over(args.seconds)))
        player.stop()

        # The taps, then the cost after them; the stop's position tells how many counted.
        before = seconds_of(player.start_time_box())
        wait_for_fraction(0.05)
        _, shown = player.start("x")
        t0 = round(shown)
        time.sleep(1.0)
        tap_latencies = quick_taps(player, desktop)
        time.sleep(2.0)
        rows.append(("playing, after seeks", *player.costs.over(args.seconds)))
        wait_for_fraction(0.4)
        paused_at = time.monotonic()
        player.stop()
        after = seconds_of(player.start_time_box())
        steps = math.floor(paused_at) - t0
        counted = after - before - steps
        timing_clear = shown - math.floor(shown) < 0.45

        player.start("x")
        time.sleep(1.0)
        player.click_bar()  # pause
        time.sleep(3.0)
        player.click_bar()  # resume
        time.sleep(2.0)
        rows.append(("playing, after a pause", *player.costs.over(args.seconds)))
        player.stop()
    finally:
        player.quit()
        shutil.rmtree(folder, ignore_errors=True)

    print(f"{'state':<34} {'CPU of one core':>16} {'wake-ups/s':>11}   ({args.seconds:g} s each)")
    for name, cpu, wakeups in rows:
        print(f"{name:<34} {cpu:>15.3f}% {wakeups:>11.1f}")
    ms = sorted(1000 * s for s in x_latencies)
    print(f"X press to bar shown ({LINES:,} lines): first {1000 * first_x:.1f} ms; then "
          f"median {statistics.median(ms):.1f} ms, max {ms[-1]:.1f} ms ({len(ms)} presses)")
    ms = sorted(1000 * s for s in tap_latencies)
    if ms:
        print(f"keypad tap to the pass that applies it: median {statistics.median(ms):.1f} ms, "
              f"p95 {ms[int(0.95 * (len(ms) - 1))]:.1f} ms, max {ms[-1]:.1f} ms "
              f"({len(ms)} of 100 taps seen)")
    note = "" if timing_clear else " (start near a half second: the step count may be off by one)"
    print(f"quick keypad-6 taps counted: {counted} of 100, lost {100 - counted}{note}")


if __name__ == "__main__":
    main()
