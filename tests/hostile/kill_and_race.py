#!/usr/bin/env python3
"""The real trelvo-tools killed midway and raced against itself: an earlier output stays whole
until a new one is complete, a killed run leaves nothing that blocks a later one, and two runs
at once leave one whole output.

    kill_and_race.py TRELVO_TOOLS [KILLS]

Each kill waits until the run has read N bytes of its input (the kernel's count in
/proc/PID/io), for N spread over the input, then sends SIGKILL. KILLS defaults to a short form
for CI; scripts/kill-test runs 1000.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

TOOLS = os.path.abspath(sys.argv[1])
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 16
# The short form's input takes a fraction of a second to re-time; the long one's several times.
LINES = 100_000 if KILLS < 100 else 400_000

failures = []


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def run(*args):
    done = subprocess.run([TOOLS, *args], capture_output=True, timeout=120)
    return done.returncode, done.stderr.decode("latin-1")


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL", what, flush=True)


def bytes_read(pid):
    try:
        with open(f"/proc/{pid}/io") as io:
            for line in io:
                if line.startswith("rchar:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def kill_after(args, threshold):
    """Starts trelvo-tools and kills it once it has read threshold bytes (or it ends first).
    Returns the process id and whether it was killed before it ended."""
    process = subprocess.Popen([TOOLS, *args], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while process.poll() is None:
        count = bytes_read(process.pid)
        if count is not None and count >= threshold:
            process.send_signal(signal.SIGKILL)
            break
    process.wait()
    return process.pid, process.returncode == -signal.SIGKILL


def leftovers(folder, keep):
    return sorted(name for name in os.listdir(folder) if name not in keep)


def microdvd(lines, text=b"a subtitle line of ordinary length|and its second line"):
    return b"".join(b"{%d}{%d}%s\r\n" % (i * 50, i * 50 + 40, text) for i in range(lines))


def kill_rows(folder):
    source = os.path.join(folder, "film.sub")
    output = source + ".txt"
    converted = os.path.join(folder, "film.srt")
    write(source, microdvd(LINES))
    size = os.path.getsize(source)
    # The two outputs a kill may leave: the earlier one, or the finished new one.
    code, err = run("retime", source, "--from", "25", "--to", "25", "--delay", "7")
    check(code == 0, f"retime of the generated file: {err}")
    earlier = read(output)
    code, err = run("retime", source, "--from", "25", "--to", "23.976", "--delay", "0")
    check(code == 0, f"second retime: {err}")
    later = read(output)
    write(output, earlier)

    killed = 0
    for kill in range(KILLS):
        threshold = size * kill // KILLS
        if kill % 8 == 7:  # now and then a conversion, whose failure must leave nothing
            pid, was_killed = kill_after(["convert", source, "--fps", "25"], threshold)
            check(not os.path.exists(converted) or not was_killed,
                  f"convert killed after {threshold} bytes left film.srt")
            if os.path.exists(converted):
                os.remove(converted)
        else:
            pid, was_killed = kill_after(
                ["retime", source, "--from", "25", "--to", "23.976", "--delay", "0"], threshold)
            now = read(output)
            # Killed after its rename, a run has finished: its output is whole too.
            check(now == later or (was_killed and now == earlier),
                  f"retime killed after {threshold} bytes: output of {len(now)} bytes is "
                  f"neither the earlier nor the new one whole")
            if now != earlier:
                write(output, earlier)
        killed += was_killed
        extra = leftovers(folder, {"film.sub", "film.sub.txt"})
        check(all(name.endswith(f".partial-{pid}") for name in extra),
              f"after the kill of {pid} the folder holds {extra}")
        # A leftover of a killed run blocks nothing: the next run of each tool succeeds.
        if kill % 8 == 7:
            code, err = run("convert", source, "--fps", "25")
            check(code == 0 and os.path.exists(converted), f"convert after a kill: {err}")
            os.remove(converted)
        for name in extra:
            os.remove(os.path.join(folder, name))
    code, err = run("retime", source, "--from", "25", "--to", "23.976", "--delay", "0")
    check(code == 0 and read(output) == later, f"retime after the kills: {err}")
    print(f"kills: {killed} of {KILLS} runs killed midway; the rest ended first", flush=True)
    check(killed >= KILLS // 2, f"only {killed} of {KILLS} runs were killed midway")


def race_rows(folder):
    source = os.path.join(folder, "race.sub")
    output = source + ".txt"
    write(source, microdvd(LINES // 2))
    wholes = set()
    for delay in ("0", "3"):
        code, err = run("retime", source, "--from", "25", "--to", "25", "--delay", delay)
        check(code == 0, f"retime for the race: {err}")
        wholes.add(read(output))
    for attempt in range(max(2, KILLS // 8)):
        runs = [subprocess.Popen([TOOLS, "retime", source, "--from", "25", "--to", "25",
                                  "--delay", delay], stderr=subprocess.DEVNULL)
                for delay in ("0", "3")]
        codes = [process.wait() for process in runs]
        check(codes == [0, 0], f"race {attempt}: exit codes {codes}")
        check(read(output) in wholes, f"race {attempt}: a torn output of "
              f"{len(read(output))} bytes")
        check(leftovers(folder, {"race.sub", "race.sub.txt"}) == [],
              f"race {attempt}: left {leftovers(folder, {'race.sub', 'race.sub.txt'})}")


def main():
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="trelvo-kill-") as folder:
        kill_rows(folder)
    with tempfile.TemporaryDirectory(prefix="trelvo-race-") as folder:
        race_rows(folder)
    print(f"{len(failures)} failures in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
