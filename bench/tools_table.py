#!/usr/bin/env python3
"""Throughput and peak memory of `trelvo-tools retime` and `merge` on generated MicroDVD files,
beside `cat` (the machine's limit for reading and writing the same bytes) and, when the shared
measuring kit is there, its C++ yardstick in the form that fsyncs its output as ours does; the
programs run in turn, round by round, so that the load of the machine falls on all alike. Then
estimate, convert and `schedule` (both ways) once each, for their peak memory. Runs from a clone
alone: it generates its own data. Prints one table, with the load average before and after.

    bench/tools_table.py [TRELVO_TOOLS]     (default build/bin/trelvo-tools)

Environment: LINES (1000000), RUNS (5, the median is taken), BENCH_TMP (work folder, default
$TMPDIR/trelvo-bench), SHARED_BENCH (the kit, default ../shared/bench beside the repository).
Needs /usr/bin/time (Debian package time) for the peak memory.
"""
import os
import random
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOOLS = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                        os.path.join(ROOT, "build", "bin", "trelvo-tools"))
LINES = int(os.environ.get("LINES", "1000000"))
RUNS = int(os.environ.get("RUNS", "5"))
WORK = os.environ.get("BENCH_TMP", os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                                 "trelvo-bench"))
KIT = os.environ.get("SHARED_BENCH", os.path.join(ROOT, "..", "shared", "bench"))
WORDS = ("el la los de que y en no se por con para como pero más qué sí aquí ahora nunca "
         "siempre después mañana noche día señor corazón canción música película teléfono "
         "policía cámara árbol difícil fácil rápido").split()


def generate(path, lines, seed):
    """Strictly increasing frames from 300, texts of a few words, a third of them two lines."""
    if os.path.exists(path):
        return
    rng = random.Random(seed)
    frame = 300
    with open(path, "wb") as out:
        for _ in range(lines):
            start = frame + rng.randint(2, 60)
            end = start + rng.randint(24, 150)
            text = " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 9)))
            if rng.random() < 0.35:
                text += "|" + " ".join(rng.choice(WORDS) for _ in range(rng.randint(2, 6)))
            out.write(b"{%d}{%d}%s\r\n" % (start, end, text.encode("cp1252")))
            frame = end


def measure(commands, runs=RUNS, warm_up=1):
    """Median wall seconds over runs (after the warm-up runs) and the peak resident MiB of each
    (name, command, env), run in turn round by round so that a change in the machine's load
    falls on all of them alike."""
    times = {name: [] for name, _, _ in commands}
    peaks = {name: [] for name, _, _ in commands}
    for run in range(warm_up + runs):
        for name, command, env in commands:
            started = time.perf_counter()
            done = subprocess.run(["/usr/bin/time", "-f", "%M", "sh", "-c", command],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                                  check=True)
            elapsed = time.perf_counter() - started
            if run >= warm_up:
                times[name].append(elapsed)
                peaks[name].append(int(done.stderr.split()[-1]) / 1024)
    return [(name, statistics.median(times[name]), max(peaks[name])) for name, _, _ in commands]


def load_average():
    return " ".join(f"{value:.2f}" for value in os.getloadavg())


def main():
    os.makedirs(WORK, exist_ok=True)
    os.chdir(WORK)
    half = LINES // 2
    generate(f"md_{LINES}.sub", LINES, 1)
    generate(f"p1_{half}.sub", half, 101)
    generate(f"p2_{half}.sub", half, 202)
    yard = os.path.join(KIT, "yardstick", "yard_fast.cpp")
    have_yard = os.path.exists(yard)
    if have_yard:
        subprocess.run(["g++", "-O2", "-std=c++17", "-o", "yard_fast", yard], check=True)
    fsync_env = dict(os.environ, YARD_FSYNC="1")

    jobs = [
        ("retime", [f"md_{LINES}.sub"],
         f"{TOOLS} retime md_{LINES}.sub --from 23.976 --to 25 --delay -5",
         f"./yard_fast retime md_{LINES}.sub yard.sub 23.976 25 -5"),
        ("merge", [f"p1_{half}.sub", f"p2_{half}.sub"],
         f"{TOOLS} merge p1_{half}.sub p2_{half}.sub",
         f"./yard_fast merge p1_{half}.sub p2_{half}.sub yard.sub"),
    ]
    print(f"{LINES} lines, median of {RUNS} runs, taken in turn; ratio = our MB/s over the "
          f"yardstick's (fsync form), else over cat's; load average {load_average()} at the start")
    print(f"| job | input MB | program | MB/s | seconds | ratio | peak MiB |")
    print(f"|---|---|---|---|---|---|---|")
    for job, inputs, ours, theirs in jobs:
        size = sum(os.path.getsize(name) for name in inputs)
        commands = [("cat", f"cat {' '.join(inputs)} > cat.out", None)]
        if have_yard:
            commands.append(("yardstick, fsync", theirs, fsync_env))
        commands.append(("trelvo-tools", ours, None))
        rows = measure(commands)
        reference = rows[-2][1]
        for name, seconds, peak in rows:
            ratio = f"{reference / seconds:.2f}" if name == "trelvo-tools" else ""
            print(f"| {job} | {size / 1e6:.1f} | {name} | {size / 1e6 / seconds:.0f} | "
                  f"{seconds:.3f} | {ratio} | {peak:.1f} |")
    size = os.path.getsize(f"md_{LINES}.sub")
    # The other commands once each, for their peak memory (schedule is slow: the encoding
    # detector reads the whole file). convert never overwrites: its output goes first.
    singles = (
        ("estimate", f"{TOOLS} estimate md_{LINES}.sub --duration 99:00:00"),
        ("convert", f"rm -f md_{LINES}.srt && {TOOLS} convert md_{LINES}.sub --fps 25"),
        ("schedule", f"{TOOLS} schedule md_{LINES}.sub --fps 25 > schedule.out"),
        ("schedule --exact", f"{TOOLS} schedule md_{LINES}.sub --fps 25 --exact > schedule.out"),
    )
    for way, command in singles:
        ((_, seconds, peak),) = measure([(way, command, None)], runs=1, warm_up=0)
        print(f"| {way} | {size / 1e6:.1f} | trelvo-tools | {size / 1e6 / seconds:.1f} | "
              f"{seconds:.3f} |  | {peak:.1f} |")
    print(f"load average {load_average()} at the end")


if __name__ == "__main__":
    main()
