"""The real trelvo following a real mpv, measured from outside as a user runs it.

Shared by the desktop test (tests/desktop/follow/follow_film_player_test.py) and the benchmark
(bench/follow_cost.py). Runs on an X server with a window manager (scripts/with-xserver) and a
private session bus (dbus-run-session); needs mpv with its MPRIS plugin, ffmpeg and
python3-gi with gir1.2-atspi-2.0 and at-spi2-core.

The truth is mpv's own position (time-pos) read through its IPC socket, each reading stamped
with the midpoint of its request and reply. What the bar shows is its accessible name, heard
over AT-SPI as a screen reader hears it and stamped on receipt.
"""

import bisect
import glob
import json
import os
import select
import shutil
import socket
import statistics
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../bench"))
from running_cost import Costs  # noqa: E402  (one way of counting CPU and wake-ups)

MPRIS_PLUGIN = "/etc/mpv/scripts/mpris.so"
FOLLOWED = "org.mpris.MediaPlayer2.mpv"
FRAME_RATE = 25
EMPTY_TITLE = "Trelvo"  # the bar's title while it shows nothing
SKIP = 77  # CTest's SKIP_RETURN_CODE


def missing_player():
    """The film player's parts that are not installed, named for a skip message."""
    missing = [] if shutil.which("mpv") else ["mpv"]
    if not os.path.exists(MPRIS_PLUGIN):
        missing.append(f"mpv-mpris ({MPRIS_PLUGIN})")
    return missing


# --- The film and its subtitles -----------------------------------------------------------


def make_film(folder, seconds):
    """A seekable test-pattern film, a keyframe every second so seeks land at once."""
    path = os.path.join(folder, "film.mkv")
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc=duration={seconds}:rate={FRAME_RATE}:size=320x240", "-c:v",
                    "mpeg4", "-q:v", "12", "-g", str(FRAME_RATE), path], check=True)
    return path


@dataclass
class Entry:
    start: int  # ms
    end: int  # ms
    text: str


def plan_entries(seconds, quiet=()):
    """Entries over a film of that many seconds that change often: lengths from 0.3 to 2.5 s,
    back-to-back runs, gaps, and now and then two that overlap. quiet: (from, to) second ranges
    left without entries."""
    lengths = [300, 450, 700, 1100, 1600, 2500, 900, 350, 2000, 550, 1300]
    gaps = [0, 400, 0, 0, 1200, 250, 0, 700]
    entries = []
    at = 1000
    n = 0
    while at < seconds * 1000 - 3000:
        if any(lo * 1000 <= at < hi * 1000 for lo, hi in quiet):
            at = next(hi for lo, hi in quiet if lo * 1000 <= at < hi * 1000) * 1000
            continue
        length = lengths[n % len(lengths)]
        entries.append(Entry(at, at + length, f"Line {n + 1}"))
        n += 1
        if n % 9 == 4:  # a second speaker over the end of this one
            overlap = min(400, length // 2)
            entries.append(Entry(at + length - overlap, at + length + 600, f"Line {n + 1}"))
            n += 1
            at += length + 600
        at += length + gaps[n % len(gaps)]
    return entries


def clock_text(ms):
    return f"{ms // 3600000:02}:{ms // 60000 % 60:02}:{ms // 1000 % 60:02},{ms % 1000:03}"


def write_subrip(path, entries):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for number, entry in enumerate(entries, 1):
            f.write(f"{number}\n{clock_text(entry.start)} --> {clock_text(entry.end)}\n"
                    f"{entry.text}\n\n")


class Schedule:
    """What the bar should show at each film position: the entries with start <= pos < end, in
    start order, one a line; EMPTY_TITLE for none."""

    def __init__(self, entries):
        self.entries = sorted(entries, key=lambda e: e.start)
        self.marks = sorted({e.start for e in entries} | {e.end for e in entries})
        self.spans = {}  # text -> [(from, to)] in film ms; the last one runs on for ever
        for lo, hi in zip([0] + self.marks, self.marks + [float("inf")]):
            self.spans.setdefault(self.text_at(lo), []).append((lo, hi))

    def text_at(self, pos):
        shown = [e.text for e in self.entries if e.start <= pos < e.end]
        return "\n".join(shown) if shown else EMPTY_TITLE



# --- mpv ----------------------------------------------------------------------------------


class Mpv:
    """mpv with its MPRIS plugin, driven and read through its IPC socket. A thread reads time-pos
    every period seconds; each reading is (monotonic midpoint, film ms)."""

    QUICK_REPLY = 0.004  # seconds

    def __init__(self, folder, film, period=0.01, start_paused=True):
        self.socket_path = os.path.join(folder, "mpv.sock")
        args = ["mpv", "--no-config", f"--script={MPRIS_PLUGIN}", "--ao=null", "--vo=null",
                "--keep-open=yes", "--hr-seek=yes", f"--input-ipc-server={self.socket_path}"]
        if start_paused:
            args.append("--pause")
        self.process = subprocess.Popen(args + [film], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        self.sock = socket.socket(socket.AF_UNIX)
        while True:
            try:
                self.sock.connect(self.socket_path)
                break
            except (FileNotFoundError, ConnectionRefusedError):
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("mpv did not open its IPC socket")
                time.sleep(0.02)
        self.replies = self.sock.makefile("rb")
        self.lock = threading.Lock()
        self.request_id = 0
        self.samples = []
        self.stretches = []  # (monotonic time an action was sent, the film's rate after it)
        self.period = period
        self.sampling = False
        self.thread = None
        # The film is loaded once time-pos answers.
        while self.command("get_property", "time-pos")[1].get("error") != "success":
            if time.monotonic() > deadline:
                raise RuntimeError("mpv did not load the film")
            time.sleep(0.02)

    def command(self, *words):
        """Sends one command and waits for its reply: (midpoint, reply, round trip seconds)."""
        with self.lock:
            self.request_id += 1
            sent = time.monotonic()
            self.sock.sendall(json.dumps({"command": list(words),
                                          "request_id": self.request_id}).encode() + b"\n")
            while True:
                reply = json.loads(self.replies.readline())
                if reply.get("request_id") == self.request_id:
                    now = time.monotonic()
                    return (sent + now) / 2, reply, now - sent

    def act(self, rate_after, *words):
        """A user's action (pause, seek, speed), remembered with the time it was sent and the
        rate of film time to real time it leaves (0 while paused). Waits first until the
        stretch since the last action has the few readings that fix its line."""
        if self.stretches:
            begun = self.stretches[-1][0]
            wait_for(lambda: sum(t >= begun for t, _ in self.samples[-8:]) >= 4, 5,
                     "readings of mpv")
        at, reply, _ = self.command(*words)
        if reply.get("error") != "success":
            raise RuntimeError(f"mpv refused {words}: {reply}")
        self.stretches.append((at, rate_after))

    def start_sampling(self, rate):
        self.stretches.append((time.monotonic(), rate))
        self.sampling = True
        self.thread = threading.Thread(target=self._sample, daemon=True)
        self.thread.start()

    def stop_sampling(self):
        self.sampling = False
        if self.thread:
            self.thread.join()

    def _sample(self):
        while self.sampling:
            at, reply, round_trip = self.command("get_property", "time-pos")
            # A reply that took long (this process or mpv waited for a core) has an uncertain
            # time: only quick ones are the truth.
            if round_trip < self.QUICK_REPLY and isinstance(reply.get("data"), (int, float)):
                self.samples.append((at, reply["data"] * 1000))
            time.sleep(self.period)

    def quit(self):
        self.stop_sampling()
        if self.process.poll() is None:
            try:
                self.command("quit")
            except OSError:
                pass
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.sock.close()


# --- The film's time between the actions ------------------------------------------------------


@dataclass
class Line:
    """The film's clock over one stretch between actions: film ms = at_ms + rate * (t - t0) * 1000.
    From `settled` on it is what the samples show; between `begin` and `settled` the action was
    taking effect and either this stretch's line or the one before may hold."""
    begin: float
    settled: float
    t0: float
    at_ms: float
    rate: float

    def at(self, t):
        return self.at_ms + self.rate * (t - self.t0) * 1000


class FilmTimeline:
    """The film's time as a function of the monotonic clock, from mpv's readings and the actions
    performed: a straight line between one action and the next (rate 0 while paused).

    time-pos is the time of the frame on screen, so while playing it climbs in steps of one
    frame; the film's clock is the line through the moments each frame comes on, half a frame
    above the middle of the steps."""

    FRAME_MS = 1000 / FRAME_RATE

    def __init__(self, lines):
        self.lines = lines
        self.begins = [line.begin for line in lines]

    @classmethod
    def from_readings(cls, samples, stretches):
        """From mpv's readings; stretches: (begin time, rate) in order, rate 0 while paused."""
        lines = []
        ends = [b for b, _ in stretches[1:]] + [float("inf")]
        times = [t for t, _ in samples]
        for (begin, rate), end in zip(stretches, ends):
            inside = samples[bisect.bisect_left(times, begin):bisect.bisect_left(times, end)]
            if len(inside) < 4:
                raise RuntimeError(f"too few readings of mpv between {begin:.3f} and {end:.3f}")
            # The later half of the stretch has surely settled; it fixes the line.
            late = inside[len(inside) // 2:]
            t0 = late[0][0]
            at_ms = statistics.median(v - rate * (t - t0) * 1000 for t, v in late)
            if rate:
                at_ms += cls.FRAME_MS / 2
            line = Line(begin, begin, t0, at_ms, rate)
            # Settled from the first of five readings in a row on the line.
            on_line = [abs(line.at(t) - v) <= cls.FRAME_MS + 5 for t, v in inside]
            line.settled = next((inside[i][0] for i in range(len(inside))
                                 if all(on_line[i:i + 5])), begin)
            if all(on_line[:5]):
                line.settled = begin
            lines.append(line)
        return cls(lines)

    def shown(self, schedule, since, until):
        """What the bar should show over real time from since to until: (from, to, text, sure)
        pieces. While an action takes effect both the line before and the new one may hold: the
        line before is kept on as pieces that are not sure."""
        pieces = []
        ends = self.begins[1:] + [until]
        for i, (line, end) in enumerate(zip(self.lines, ends)):
            pieces += self._pieces(schedule, line, max(line.begin, since), min(end, until), True)
            if i > 0 and line.settled > line.begin:
                before = self.lines[i - 1]
                pieces += self._pieces(schedule, before, max(line.begin, since),
                                       min(line.settled, until), False)
        return pieces

    @staticmethod
    def _pieces(schedule, line, begin, end, sure):
        if end <= begin:
            return []
        if line.rate == 0:
            return [(begin, end, schedule.text_at(line.at(begin)), sure)]
        cuts = [begin]
        lo, hi = line.at(begin), line.at(end)
        cuts += [line.t0 + (mark - line.at_ms) / (line.rate * 1000)
                 for mark in schedule.marks if lo < mark < hi]
        cuts.append(end)
        return [(a, b, schedule.text_at(line.at((a + b) / 2)), sure)
                for a, b in zip(cuts, cuts[1:])]


# --- The bar, heard from outside ---------------------------------------------------------------


@dataclass
class BarChange:
    at: float  # monotonic seconds
    text: str


class NameWatch:
    """Every change of an accessible name on the desktop, as a screen reader hears it, stamped on
    receipt (accessible_names.py in a process of its own). The bar's name is the text it shows."""

    def __init__(self):
        self.events = []  # (monotonic time, process id, object, name)
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                          "accessible_names.py")],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if json.loads(self.process.stdout.readline() or "{}").get("ready") is not True:
            raise RuntimeError("the AT-SPI listener did not start")
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.process.stdout:
            event = json.loads(line)
            self.events.append((event["at"], event["pid"], event["object"], event["name"]))

    def bar_changes(self, pid, since=0.0, until=float("inf")):
        """The changes of the bar of process pid: the object whose name is EMPTY_TITLE at times
        (the label inside the bar is named by its text and is empty then)."""
        mine = [e for e in list(self.events) if e[1] == pid]
        bars = {obj for _, _, obj, name in mine if name == EMPTY_TITLE}
        changes, last = [], None
        for at, _, obj, name in mine:
            if obj in bars and name != last:
                last = name
                if since <= at < until:
                    changes.append(BarChange(at, name))
        return changes

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.thread.join()


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.01)
    raise RuntimeError(f"timed out waiting for {what}")


# --- trelvo -------------------------------------------------------------------------------


class Trelvo:
    """The real program in a folder of its own: a copy of the program folder (the program and its
    language files), where a portable copy keeps its settings, the preference file among them.
    With accessible, it speaks to screen readers (NameWatch hears the bar); without, it costs
    what it costs a user who has none."""

    def __init__(self, program, folder, subtitles, preferences, accessible=True):
        copy = os.path.join(folder, "program")
        os.makedirs(copy)
        shutil.copy(program, os.path.join(copy, "trelvo"))
        for language in glob.glob(os.path.join(os.path.dirname(program), "*.Lng")):
            shutil.copy(language, copy)
        with open(os.path.join(copy, "trelvo.conf"), "w", newline="\n") as f:
            f.writelines(f"{key}={value}\n" for key, value in preferences.items())
        runtime = os.path.join(folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=runtime)
        env.pop("XDG_CONFIG_HOME", None)
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.process = subprocess.Popen([os.path.join(copy, "trelvo"), subtitles], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.pid = self.process.pid
        self.costs = Costs(self.pid)
        wait_for(self.main_window_shown, 20, "the main window")

    def _search(self, *args):
        # --all: every condition must hold (xdotool takes any one by default).
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.pid), *args], capture_output=True, text=True)
        return found.stdout.split()[0] if found.stdout.strip() else None

    def main_window_shown(self):
        return self._search("--name", "^Trelvo  ") is not None

    def press_play(self):
        """X, as a user presses it anywhere; playback has begun when the main window hides. A
        player that has just come on the bus may not be listed yet (the main window then says
        so): like a user, press again."""
        for _ in range(10):
            subprocess.run(["xdotool", "key", "x"], check=True)
            try:
                return wait_for(lambda: not self.main_window_shown(), 1, "playback to start")
            except RuntimeError:
                pass
        raise RuntimeError("X did not start playback")

    def quit(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.stderr.read().decode(errors="replace")


# --- The measure ------------------------------------------------------------------------------


@dataclass
class Accuracy:
    errors_ms: list  # per bar change, in ms of real time
    wrong: list  # changes to a text that never should show: (time, text)
    missed: list  # entries never seen although on the bar long enough: (entry, ms expected)
    worst: list = field(default_factory=list)  # the largest errors: (ms, change, late or early)
    log: list = field(default_factory=list)  # every action and change in time order, as text
    blinks: list = field(default_factory=list)  # texts on the bar for a moment between the same

    def percentile(self, p):
        ordered = sorted(self.errors_ms)
        if not ordered:
            return float("nan")
        return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]

    def maximum(self):
        return max(self.errors_ms, default=float("nan"))


def change_errors(pieces, changes):
    """Each change of the bar from text P to text T at time t is right when the bar should show
    P just before t and T from t on. Its error is in ms of real time: how long before t P
    stopped being due (late), or how long after t T became due (early), whichever is more.
    Against the pieces of FilmTimeline.shown: a piece that is not sure counts too. Returns the
    errors and the changes to a text that is never due: (time, text)."""
    errors, wrong = [], []
    for previous, change in zip([None] + changes, changes):
        due = [(a, b) for a, b, text, _ in pieces if text == change.text]
        if not due:
            wrong.append((change.at, change.text))
            continue
        t = change.at
        early = min(max(a, t) - t if b > t else float("inf") for a, b in due)
        late = 0.0
        if previous is not None:
            before = [(a, b) for a, b, text, _ in pieces if text == previous.text and a < t]
            late = min((t - min(b, t) for a, b in before), default=0.0)
        # A text due only before t came back too late; one due only after, too early.
        if early == float("inf"):
            late, early = max(late, min(t - b for a, b in due)), 0.0
        errors.append((1000 * max(late, early), change, "late" if late >= early else "early"))
    return errors, wrong


BLINK_S = 0.1


def follow_accuracy(schedule, timeline, changes, since, until, seen_enough_ms=120):
    """Each bar change against the film's time; then every entry that was due on the bar for
    seen_enough_ms or more of real time must have been on it at some moment."""
    pieces = timeline.shown(schedule, since, until)
    errors, wrong = change_errors(pieces, changes)
    worst = []
    for ms, change, how in sorted(errors, key=lambda e: -e[0])[:5]:
        line = timeline.lines[max(0, bisect.bisect_right(timeline.begins, change.at) - 1)]
        worst.append((ms, change, f"{how}, {change.at - line.begin:.3f} s after the last action "
                                  f"(film rate {line.rate:g})"))
    log = [(line.begin, f"film at {line.at(line.begin):9.1f} ms, rate {line.rate:g}, settled "
                        f"after {1000 * (line.settled - line.begin):.0f} ms")
           for line in timeline.lines]
    log += [(c.at, f"bar {c.text!r}: {ms:.1f} ms {how}") for ms, c, how in errors]
    log = [f"{t - since:9.3f} s  {text}" for t, text in sorted(log, key=lambda e: e[0])]
    errors = [ms for ms, _, _ in errors]
    shown = {line for change in changes for line in change.text.split("\n")}
    missed = []
    for entry in schedule.entries:
        due = 1000 * sum(b - a for a, b, text, sure in pieces
                         if sure and entry.text in text.split("\n"))
        if due >= seen_enough_ms and entry.text not in shown:
            missed.append((entry, due))
    # A text shown for less than BLINK_S between two showings of the same text is a flicker
    # (the entries last 0.3 s or more, and the actions are seconds apart).
    blinks = []
    for a, b, c in zip(changes, changes[1:], changes[2:]):
        if a.text == c.text and c.at - b.at < BLINK_S and not (blinks and blinks[-1] is a):
            blinks.append(b)
    return Accuracy(errors, wrong, missed, worst, log, blinks)


def own_clock_accuracy(schedule, changes, until):
    """The exact way with the program's own clock: each change against its scheduled time,
    counted from the first change to an entry (that change fixes where the film is)."""
    first = next((c for c in changes if c.text in schedule.spans and c.text != EMPTY_TITLE), None)
    if first is None:
        return Accuracy([], [(c.at, c.text) for c in changes], [])
    timeline = FilmTimeline([Line(first.at, first.at, first.at, schedule.spans[first.text][0][0],
                                  1)])
    later = changes[changes.index(first):]
    accuracy = follow_accuracy(schedule, timeline, later, first.at, until)
    accuracy.errors_ms = accuracy.errors_ms[1:]  # the reference itself
    return accuracy


def summary(name, accuracy):
    return (f"{name:<44} {len(accuracy.errors_ms):>7} {accuracy.percentile(50):>8.1f} "
            f"{accuracy.percentile(99):>8.1f} {accuracy.maximum():>8.1f} "
            f"{len(accuracy.missed):>6} {len(accuracy.wrong):>6} {len(accuracy.blinks):>6}")


SUMMARY_HEADER = (f"{'bar changes against the film':<44} {'changes':>7} {'p50 ms':>8} "
                  f"{'p99 ms':>8} {'max ms':>8} {'missed':>6} {'wrong':>6} {'blinks':>6}")


def explain(accuracy, limit=10):
    """Lines naming the largest errors and what went wrong."""
    lines = [f"  {ms:.1f} ms {how}: {change.text!r}" for ms, change, how in accuracy.worst]
    lines += [f"  wrong text at {t:.3f}: {text!r}" for t, text in accuracy.wrong[:limit]]
    lines += [f"  blink: {b.text!r} for a moment" for b in accuracy.blinks[:limit]]
    lines += [f"  missed {e.text!r} ({e.start}-{e.end} ms), due on the bar {ms:.0f} ms"
              for e, ms in accuracy.missed[:limit]]
    return lines


# --- The runs -----------------------------------------------------------------------------------


END_MARGIN_S = 0.3  # more than the limits let a change come early


def run_own_clock(program, folder, watch, seconds):
    """The exact way on the program's own clock (nothing followed): X starts it, and the run lasts
    until a moment after the bar has shown the last entry."""
    entries = plan_entries(seconds)
    schedule = Schedule(entries)
    subtitles = os.path.join(folder, "own.srt")
    write_subrip(subtitles, entries)
    trelvo = Trelvo(program, os.path.join(folder, "own"), subtitles, {})
    try:
        since = time.monotonic()
        trelvo.press_play()
        last = entries[-1].text
        wait_for(lambda: any(last in c.text for c in watch.bar_changes(trelvo.pid, since)),
                 seconds + 10, f"{last!r} on the bar")
        # The last entry may come a few ms early, within the limits; the measure must reach its
        # due time, or the entry counts as never due.
        time.sleep(END_MARGIN_S)
        until = time.monotonic()
        changes = watch.bar_changes(trelvo.pid, since)
    finally:
        trelvo.quit()
    return own_clock_accuracy(schedule, changes, until)


@dataclass
class FollowRun:
    accuracy: Accuracy  # None when nothing listened to the bar
    costs: list  # (name, CPU % of a core, wake-ups/s, bar changes due/s)
    settle_ms: list  # how long after each action mpv's readings took to settle
    main_window_back_s: float  # after mpv quit; None when it did not come back


def run_follow(program, folder, film_seconds, steps, quiet=(), watch=None, idle_seconds=0):
    """trelvo follows mpv through steps, each (what, ..., seconds to let the film run after it):
    ("play", s), ("pause", s), ("seek", by_seconds, s), ("seek_to", second, s), ("speed", v, s),
    ("cost", name, s): the cost of trelvo over s seconds as things stand. With a NameWatch, each
    bar change is measured; without one, trelvo runs with no screen reader (what costs are for).
    With idle_seconds, the main window's idle cost is measured first, on a bus with no player."""
    folder = os.path.join(folder, "follow-heard" if watch else "follow")
    os.makedirs(folder)
    film = make_film(folder, film_seconds)
    entries = plan_entries(film_seconds, quiet)
    schedule = Schedule(entries)
    subtitles = os.path.join(folder, "film.srt")
    write_subrip(subtitles, entries)
    measured = []
    trelvo = Trelvo(program, folder, subtitles, {"follow": FOLLOWED}, accessible=bool(watch))
    mpv = None
    try:
        if idle_seconds:
            time.sleep(2.0)  # let the start settle, as running_cost.py does
            measured.append(("main window idle, session bus, no player", 0, 0,
                             *trelvo.costs.over(idle_seconds)))
        mpv = Mpv(folder, film, period=0.01 if watch else 0.05)
        mpv.start_sampling(0)
        since = time.monotonic()
        trelvo.press_play()
        paused, speed = True, 1.0
        for step in steps:
            what, seconds = step[0], step[-1]
            if what == "play":
                mpv.act(speed, "set_property", "pause", False)
                paused = False
            elif what == "pause":
                mpv.act(0, "set_property", "pause", True)
                paused = True
            elif what == "seek":
                mpv.act(0 if paused else speed, "seek", step[1], "relative+exact")
            elif what == "seek_to":
                mpv.act(0 if paused else speed, "seek", step[1], "absolute+exact")
            elif what == "speed":
                speed = step[1]
                mpv.act(0 if paused else speed, "set_property", "speed", speed)
            elif what == "cost":
                begin = time.monotonic()
                measured.append((step[1], begin, begin + seconds,
                                 *trelvo.costs.over(seconds)))
                continue
            time.sleep(seconds)
        until = time.monotonic()
        mpv.stop_sampling()
        timeline = FilmTimeline.from_readings(mpv.samples, mpv.stretches)
        accuracy = None
        if watch:
            accuracy = follow_accuracy(schedule, timeline,
                                       watch.bar_changes(trelvo.pid, since, until), since, until)
        settle = [1000 * (line.settled - line.begin) for line in timeline.lines[1:]]
        mpv.quit()
        quit_at = time.monotonic()
        try:
            wait_for(trelvo.main_window_shown, 10, "the main window after mpv quit")
            back = time.monotonic() - quit_at
        except RuntimeError:
            back = None
    finally:
        if mpv:
            mpv.quit()
        trelvo.quit()
    costs = []
    for name, begin, end, cpu, wakeups in measured:
        due = changes_due(timeline.shown(schedule, begin, end)) if end else 0
        costs.append((name, cpu, wakeups, due / (end - begin) if end else 0.0))
    return FollowRun(accuracy, costs, settle, back)


def changes_due(pieces):
    """How many times the bar's text should change over the sure pieces."""
    texts = [text for _, _, text, sure in sorted(pieces) if sure]
    return sum(a != b for a, b in zip(texts, texts[1:]))
