#!/usr/bin/env python3
"""Throughput and peak memory of `trelvo-tools retime` and `merge` on generated MicroDVD files,
beside `cat` (the machine's limit for reading and writing the same bytes) and, when the shared
measuring kit is there, its C++ yardstick in the form that fsyncs its output as ours does.
Runs from a clone alone: it generates its own data. Prints one table.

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


def measure(command, env=None):
    """Median wall seconds over RUNS (after one warm-up) and the peak resident MiB."""
    times, peaks = [], []
    for run in range(RUNS + 1):
        started = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M", "sh", "-c", command],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                              check=True)
        elapsed = time.perf_counter() - started
        if run > 0:
            times.append(elapsed)
            peaks.append(int(done.stderr.split()[-1]) / 1024)
    return statistics.median(times), max(peaks)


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
    print(f"{LINES} lines, median of {RUNS} runs; ratio = our MB/s over the yardstick's "
          f"(fsync form), else over cat's")
    print(f"| job | input MB | program | MB/s | seconds | ratio | peak MiB |")
    print(f"|---|---|---|---|---|---|---|")
    for job, inputs, ours, theirs in jobs:
        size = sum(os.path.getsize(name) for name in inputs)
        rows = [("cat", measure(f"cat {' '.join(inputs)} > cat.out"))]
        if have_yard:
            rows.append(("yardstick, fsync", measure(theirs, fsync_env)))
        rows.append(("trelvo-tools", measure(ours)))
        reference = rows[-2][1][0]
        for name, (seconds, peak) in rows:
            ratio = f"{reference / seconds:.2f}" if name == "trelvo-tools" else ""
            print(f"| {job} | {size / 1e6:.1f} | {name} | {size / 1e6 / seconds:.0f} | "
                  f"{seconds:.3f} | {ratio} | {peak:.1f} |")


if __name__ == "__main__":
    main()
