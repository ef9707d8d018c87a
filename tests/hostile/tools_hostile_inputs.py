#!/usr/bin/env python3
"""The real trelvo-tools against hostile inputs, one row each: nothing may hang, grow memory
without bound, touch an input or report success for a failure.

    tools_hostile_inputs.py TRELVO_TOOLS

Rows that need a mount (read-only and full output folders) run only as root, as in CI.
"""
import os
import random
import resource
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.abspath(sys.argv[1])
MEMORY_LIMIT = 512 * 1024 * 1024  # far above what any row needs, far below an endless line
TIME_LIMIT = 20  # seconds; a blocked or endless run fails the row instead of the suite

failures = []


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def run(*args, env=None):
    try:
        done = subprocess.run([TOOLS, *args], capture_output=True, timeout=TIME_LIMIT,
                              preexec_fn=limit_memory, env=env)
        return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1")
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("latin-1"))
    return path


class Row:
    """A folder with files, a command, and what must hold afterwards."""

    def __init__(self, name):
        self.name = name
        self.folder = tempfile.mkdtemp(prefix="trelvo-hostile-")
        self.kept = {}

    def file(self, name, data=None):
        path = os.path.join(self.folder, name)
        if data is not None:
            write(path, data)
            self.kept[path] = read(path)
        return path

    def fifo(self, name):
        path = os.path.join(self.folder, name)
        os.mkfifo(path)
        return path

    def expect(self, result, status, message=None, output=None, output_bytes=None,
               problems=None):
        code, _, err = result
        problems = list(problems or [])
        if code != status:
            problems.append(f"exit {code}, expected {status}: {err.strip()}")
        if message is not None and message not in err:
            problems.append(f"stderr {err.strip()!r} lacks {message!r}")
        for path, data in self.kept.items():
            if os.path.lexists(path) and read(path) != data and path != output:
                problems.append(f"input {os.path.basename(path)} changed")
        if output_bytes is not None and read(output) != output_bytes:
            problems.append(f"output {read(output)[:60]!r} expected {output_bytes[:60]!r}")
        if problems:
            failures.append(f"{self.name}: " + "; ".join(problems))
            print(f"FAIL {self.name}: " + "; ".join(problems))
        else:
            print(f"ok   {self.name}")
        shutil.rmtree(self.folder, ignore_errors=True)


def retime(path, *extra):
    return run("retime", path, "--from", "25", "--to", "25", *extra)


def rows():
    r = Row("folder_input")
    r.expect(retime(r.folder), 1, "not a regular file")

    for tool in ("retime", "estimate", "schedule"):
        r = Row(f"fifo_input_{tool}")
        fifo = r.fifo("a.sub")
        extra = {"retime": ["--from", "25", "--to", "25"], "estimate": ["--duration", "10"],
                 "schedule": ["--fps", "25"]}[tool]
        r.expect(run(tool, fifo, *extra), 1, "not a regular file")

    r = Row("fifo_merge_part2")
    part1 = r.file("a.sub", "{1}{2}a\r\n")
    r.expect(run("merge", part1, r.fifo("b.sub")), 1, "not a regular file",
             output=part1 + ".txt", output_bytes=b"{1}{2}a\r\n")

    r = Row("fifo_output")
    r.fifo("a.sub.txt")
    r.expect(retime(r.file("a.sub", "{1}{2}a\r\n")), 1, "not a regular file")

    for tool in ("retime", "schedule"):
        r = Row(f"endless_device_{tool}")
        extra = ["--from", "25", "--to", "25"] if tool == "retime" else ["--fps", "25"]
        r.expect(run(tool, "/dev/zero", *extra), 1, "not a regular file")

    r = Row("endless_line_keeps_the_lines_before")
    path = r.file("a.sub")
    with open(path, "wb") as f:
        f.write(b"{1}{2}a\r\n")
        f.truncate(64 * 1024 * 1024)  # 64 MiB of NUL bytes without a line break
    r.expect(retime(path), 1, ":2: line too long", output=path + ".txt",
             output_bytes=b"{1}{2}a\r\n")

    # A line past the bound fails at its number, in either format and every command.
    subrip = b"1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n"
    for name, start, line in (("microdvd", b"{1}{2}a\r\n", 2), ("subrip", subrip, 7)):
        for command in (["retime", "--from", "25", "--to", "25"], ["convert", "--fps", "25"],
                        ["schedule", "--fps", "25"]):
            r = Row(f"endless_line_{name}_{command[0]}")
            path = r.file("a.srt" if name == "subrip" else "a.sub")
            with open(path, "wb") as f:
                f.write(start)
                f.truncate(64 * 1024 * 1024)  # then 64 MiB of NUL bytes without a line break
            r.expect(run(command[0], path, *command[1:]), 1, f":{line}: line too long")

    rng = random.Random(11)
    r = Row("random_bytes")
    noise = bytes(rng.randrange(256) for _ in range(64 * 1024))
    path = r.file("a.sub", noise)
    odd = [f"{result[0]}: {result[2].strip()}" for result in (
        retime(path), run("estimate", path, "--duration", "10"),
        run("schedule", path, "--fps", "25"), run("merge", path, path))
        if result[0] not in (0, 1)]
    r.expect((0, "", ""), 0, problems=odd)

    for name, data, out in (
            ("nul_bytes", b"{1}{2}\0a\0\r\n", b"{1}{2}\0a\0\r\n"),
            ("cr_only", b"{1}{2}a\r{3}{4}b\r", b"{1}{2}a\r\n{3}{4}b\r\n"),
            ("lf_only", b"{1}{2}a\n{3}{4}b\n", b"{1}{2}a\r\n{3}{4}b\r\n"),
            ("brace_only_lines", b"{\r\n{\r\n", b""),
            ("int32_edges", b"{2147483647}{-2147483648}x\r\n",
             b"{2147483647}{-2147483648}x\r\n")):
        r = Row(name)
        path = r.file("a.sub", data)
        status = 1 if name == "brace_only_lines" else 0
        r.expect(retime(path), status, output=path + ".txt", output_bytes=out)

    # Frames are doubles in the tools and 32-bit seconds in the player.
    for name, line, status, message in (
            ("past_int32_retime", "{2147483648}{-2147483649}x", 0, None),
            ("double_overflow_retime", "{1e309}{1}x", 1, "frame conversion"),
            ("overflow_with_negative_exponent_retime", "{1" + "0" * 400 + "E-1}{1}x", 1,
             "frame conversion")):
        r = Row(name)
        r.expect(retime(r.file("a.sub", line + "\r\n")), status, message)
    for name, line, status, message in (
            ("int32_edges_schedule", "{2147483646}{2147483647}x", 0, None),
            ("past_int32_schedule", "{2147483648}{1}x", 1, "out of range"),
            ("below_int32_schedule", "{-2147483649}{1}x", 1, "out of range"),
            ("double_overflow_schedule", "{1e309}{1}x", 1, "out of range")):
        r = Row(name)
        r.expect(run("schedule", r.file("a.sub", line + "\r\n"), "--fps", "1"), status, message)

    for rate, message in (("0", "frame rate reads 0"), ("abc", "frame rate reads 0"),
                          ("1e-320", "out of range")):
        r = Row(f"schedule_rate_{rate}")
        r.expect(run("schedule", r.file("a.sub", "{25}{50}x\r\n"), "--fps", rate), 1, message)
        r = Row(f"retime_rate_{rate}")
        r.expect(run("retime", r.file("a.sub", "{25}{50}x\r\n"), "--from", rate, "--to", "25"),
                 1, "frame conversion")

    r = Row("output_name_is_a_folder")
    os.mkdir(os.path.join(r.folder, "a.sub.txt"))
    r.expect(retime(r.file("a.sub", "{1}{2}a\r\n")), 1, "not a regular file")

    for kind in ("symlink", "hardlink"):
        r = Row(f"retime_output_{kind}_to_input")
        path = r.file("a.sub", "{1}{2}a\r\n")
        (os.symlink if kind == "symlink" else os.link)(path, path + ".txt")
        r.expect(retime(path), 1, "overwrite an input")
        r = Row(f"merge_output_{kind}_to_part1")
        path = r.file("a.sub", "{1}{2}a\r\n")
        part2 = r.file("b.sub", "{1}{2}b\r\n")
        (os.symlink if kind == "symlink" else os.link)(path, path + ".txt")
        r.expect(run("merge", path, part2), 1, "overwrite an input")

    if os.geteuid() == 0:
        for name, options, size, status, message in (
                ("read_only_output_folder", "ro,size=1m", 1, 1, "cannot create"),
                ("full_output_folder", "size=256k", 200 * 1024, 1, "write error")):
            r = Row(name)
            data = b"{1}{2}a\r\n" * (size // 9 + 1)
            source = r.file("a.sub", data)
            mount = os.path.join(r.folder, "mnt")
            os.mkdir(mount)
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", mount], check=True)
            try:
                shutil.copy(source, os.path.join(mount, "a.sub"))
                subprocess.run(["mount", "-o", "remount," + options, mount], check=True)
                result = retime(os.path.join(mount, "a.sub"))
                if read(os.path.join(mount, "a.sub")) != data:
                    failures.append(f"{name}: input changed")
            finally:
                subprocess.run(["umount", mount], check=True)
            r.expect(result, status, message)
    else:
        print("skip read_only_output_folder, full_output_folder: need root for a tmpfs mount")


rows()
if failures:
    print(f"{len(failures)} row(s) failed", file=sys.stderr)
    sys.exit(1)
