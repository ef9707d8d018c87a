#!/usr/bin/env python3
"""The real trelvo starting up against hostile settings and language files, one row each: its
main window must show within the time limit, the settings files must end as the start-up rules
say, and nothing outside them may change.

    player_hostile_inputs.py TRELVO   (on the X server of scripts/with-xserver)

Each row runs a copy of trelvo in a folder of its own, since the program folder is where the
real executable lies. The read-only program folder row mounts a read-only tmpfs when run as
root (as in CI), whom permissions do not stop.
"""
import hashlib
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

TRELVO = os.path.abspath(sys.argv[1])
MEMORY_LIMIT = 2 * 1024 * 1024 * 1024  # address space, not resident: Qt maps much it never uses
TIME_LIMIT = 20  # seconds until the main window shows
MIB = 1024 * 1024

FONT_DEFAULT = b"Times New Roman" + b" " * 185 + b"\x0e\x00\xff\xff\x00\x00"
CHOICE_DEFAULT = b"Espanol.Lng" + b" " * 89

failures = []


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def digest(path):
    return hashlib.sha256(read(path)).hexdigest()


def visible_window(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return found.returncode == 0 and found.stdout.strip() != ""


def start_up(program_folder, home):
    """Starts the copy of trelvo in program_folder; a problem text, or None once it shows."""
    program = subprocess.Popen([os.path.join(program_folder, "trelvo")],
                               env=dict(os.environ, HOME=home, XDG_CONFIG_HOME=""),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               preexec_fn=limit_memory)
    deadline = time.monotonic() + TIME_LIMIT
    problem = f"no window within {TIME_LIMIT} s"
    while time.monotonic() < deadline:
        if program.poll() is not None:
            problem = f"ended with {program.returncode}: {program.stderr.read()[-300:]!r}"
            break
        if visible_window(program.pid):
            problem = None
            break
        time.sleep(0.1)
    program.kill()
    program.wait()
    return problem


def settings_checks(folder, font=None, choice=None):
    """Checks of Dat.zop and Leng.zop afterwards: their exact bytes, or None for no check."""
    problems = []
    for name, expected in (("Dat.zop", font), ("Leng.zop", choice)):
        path = os.path.join(folder, name)
        if expected is not None and (not os.path.isfile(path) or read(path) != expected):
            got = read(path)[:40] if os.path.isfile(path) else "no file"
            problems.append(f"{name} is {got!r}..., expected {expected[:40]!r}...")
    return problems


def row(name, prepare, font=None, choice=None, kept=()):
    """prepare(folder) fills the program folder before the start."""
    work = tempfile.mkdtemp(prefix="trelvo-hostile-player-")
    folder, home = os.path.join(work, "program"), os.path.join(work, "home")
    os.mkdir(folder)
    os.mkdir(home)
    shutil.copy(TRELVO, folder)
    prepare(folder)
    before = {path: digest(path) for path in kept}
    problem = start_up(folder, home)
    problems = [problem] if problem else []
    problems += settings_checks(folder, font, choice)
    problems += [f"{path} changed" for path in kept if digest(path) != before[path]]
    report(name, problems)
    shutil.rmtree(work, ignore_errors=True)


def report(name, problems):
    if problems:
        failures.append(f"{name}: " + "; ".join(problems))
        print(f"FAIL {name}: " + "; ".join(problems))
    else:
        print(f"ok   {name}")


def file_of(name, data):
    return lambda folder: write(os.path.join(folder, name), data)


def fifo_of(name):
    return lambda folder: os.mkfifo(os.path.join(folder, name))


def folder_of(name):
    return lambda folder: os.mkdir(os.path.join(folder, name))


def choice_of(name):
    return name.encode().ljust(100, b" ")


def language_choice(language_name, language):
    def prepare(folder):
        write(os.path.join(folder, "Leng.zop"), choice_of(language_name))
        write(os.path.join(folder, language_name), language)
    return prepare


def font_rows():
    # A file of one record (104 to 308 bytes) is kept; any other gets the defaults over its
    # first 206 bytes and keeps what lies after them.
    for length in (0, 103, 104, 206, 308, 309, 10 * MIB):
        old = bytes(i % 251 for i in range(length))
        kept = 104 <= length <= 308
        after = old if kept else FONT_DEFAULT + old[len(FONT_DEFAULT):]
        row(f"font_settings_{length}_bytes", file_of("Dat.zop", old), font=after)
    row("font_settings_folder", folder_of("Dat.zop"))
    row("font_settings_fifo", fifo_of("Dat.zop"))


def choice_rows():
    # A file of one record (51 to 149 bytes) is kept; any other gets the default record over
    # its first bytes and keeps what lies after them.
    for length in (0, 40, 50, 51, 100, 149, 150, 25550, 10 * MIB):
        old = b"x" * length
        kept = 51 <= length <= 149
        after = old if kept else CHOICE_DEFAULT + old[len(CHOICE_DEFAULT):]
        row(f"language_choice_{length}_bytes", file_of("Leng.zop", old), choice=after)
    row("language_choice_folder", folder_of("Leng.zop"))
    row("language_choice_fifo", fifo_of("Leng.zop"))
    for name in ("../../etc/passwd", "/etc/passwd"):
        row(f"language_choice_naming_{name.replace('/', '_').replace('.', 'dot')}",
            file_of("Leng.zop", choice_of(name)), choice=choice_of(name), kept=["/etc/passwd"])
    row("language_file_of_1M_lines", language_choice("Big.Lng", b"1:File\r\n" * 1_000_000),
        choice=choice_of("Big.Lng"))
    row("language_file_of_one_10MB_line", language_choice("Big.Lng", b"1:" + b"x" * 10 * MIB),
        choice=choice_of("Big.Lng"))


def read_only_program_folder_row():
    # Start-up works and the settings go to the user's folder instead.
    work = tempfile.mkdtemp(prefix="trelvo-hostile-player-")
    folder, home = os.path.join(work, "program"), os.path.join(work, "home")
    os.mkdir(folder)
    os.mkdir(home)
    mounted = os.geteuid() == 0
    if mounted:
        size = os.path.getsize(TRELVO) + MIB
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", folder], check=True)
    try:
        shutil.copy(TRELVO, folder)
        if mounted:
            subprocess.run(["mount", "-o", "remount,ro", folder], check=True)
        else:
            os.chmod(folder, 0o555)
        problem = start_up(folder, home)
        problems = [problem] if problem else []
        problems += settings_checks(os.path.join(home, ".config", "trelvo"), FONT_DEFAULT,
                                    CHOICE_DEFAULT)
        problems += [f"{name} in the program folder" for name in ("Dat.zop", "Leng.zop")
                     if os.path.lexists(os.path.join(folder, name))]
        report("read_only_program_folder", problems)
    finally:
        if mounted:
            subprocess.run(["umount", folder], check=True)
        else:
            os.chmod(folder, 0o755)
        shutil.rmtree(work, ignore_errors=True)


font_rows()
choice_rows()
read_only_program_folder_row()
if failures:
    print(f"{len(failures)} row(s) failed", file=sys.stderr)
    sys.exit(1)
