#!/usr/bin/env python3
"""The real trelvo-tools on files as other systems and programs write them: line ends of every
kind, blank lines at the end, legacy code pages, UTF-16, broken marks; one row each. Every
subtitle must be read and every line written (with CR LF), texts shown in the right
characters, bytes kept by the tools that keep them, and the input must stay as it was.

    tools_files_from_elsewhere.py TRELVO_TOOLS
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.abspath(sys.argv[1])
failures = []

MICRODVD = ["{25}{50}Hola", "{75}{100}dos|lineas", "{125}{150}fin"]
SUBRIP = ["1", "00:00:01,000 --> 00:00:02,000", "Hola", "",
          "2", "00:00:03,000 --> 00:00:04,000", "dos", "lineas", ""]


MEMORY_LIMIT = 512 * 1024 * 1024  # far below a file read whole


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def lines_as(lines, ending, blank_lines_at_end=0):
    return (ending.join(lines) + ending + ending * blank_lines_at_end).encode("latin-1")


def crlf(lines):
    return ("\r\n".join(lines) + "\r\n").encode("latin-1")


class Row:
    def __init__(self, name):
        self.name = name
        self.folder = tempfile.mkdtemp(prefix="trelvo-elsewhere-")
        self.problems = []
        self.kept = {}

    def file(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(data)
        self.kept[path] = data
        return path

    def run(self, *args, status=0, lang=None):
        env = dict(os.environ)
        if lang:
            for variable in ("LC_ALL", "LC_CTYPE"):
                env.pop(variable, None)
            env["LANG"] = lang
        done = subprocess.run([TOOLS, *args], capture_output=True, timeout=120, env=env,
                              preexec_fn=limit_memory)
        if done.returncode != status:
            self.problems.append(f"{args[0]}: exit {done.returncode}: {done.stderr!r}")
        return done

    def expect_file(self, name, data):
        path = os.path.join(self.folder, name)
        got = open(path, "rb").read() if os.path.exists(path) else None
        if got != data:
            self.problems.append(f"{name}: {got!r} expected {data!r}")

    def done(self):
        for path, data in self.kept.items():
            if open(path, "rb").read() != data:
                self.problems.append(f"input {os.path.basename(path)} changed")
        if self.problems:
            failures.append(self.name)
            print(f"FAIL {self.name}: " + "; ".join(self.problems))
        else:
            print(f"ok   {self.name}")
        shutil.rmtree(self.folder, ignore_errors=True)


def line_end_rows():
    for ending_name, ending in (("lf", "\n"), ("cr", "\r"), ("crlf", "\r\n")):
        for blanks in (0, 2):
            name = f"microdvd_{ending_name}_{blanks}_blank_lines_at_end"
            r = Row(name)
            sub = r.file("a.sub", lines_as(MICRODVD, ending, blanks))
            r.run("retime", sub, "--from", "25", "--to", "25")
            r.expect_file("a.sub.txt", crlf(MICRODVD))
            r.run("merge", sub, sub)
            # Part 2 moves behind part 1's last end frame.
            r.expect_file("a.sub.txt", crlf(MICRODVD + ["{175}{200}Hola", "{225}{250}dos|lineas",
                                                        "{275}{300}fin"]))
            r.run("convert", sub, "--fps", "25")
            r.expect_file("a.srt", crlf(SUBRIP + ["3", "00:00:05,000 --> 00:00:06,000", "fin",
                                                  ""]))
            schedule = r.run("schedule", sub, "--fps", "25").stdout.decode("latin-1")
            if "fin" not in schedule or "dos" not in schedule:
                r.problems.append(f"schedule misses subtitles: {schedule!r}")
            r.done()

            r = Row(f"subrip_{ending_name}_{blanks}_blank_lines_at_end")
            srt = r.file("a.srt", lines_as(SUBRIP, ending, blanks))
            r.run("convert", srt, "--fps", "25")
            r.expect_file("a.sub", crlf(["{25}{50}Hola", "{75}{100}dos|lineas"]))
            r.done()

    r = Row("microdvd_blank_line_inside_is_malformed")
    sub = r.file("a.sub", b"{1}{2}a\n\n{3}{4}b\n")
    failed = r.run("retime", sub, "--from", "25", "--to", "25", status=1)
    if b"a.sub:2: malformed line" not in failed.stderr:
        r.problems.append(f"stderr {failed.stderr!r}")
    r.done()


# Texts as people write them, and the encoding the detector names for a whole film of them.
TEXTS = {
    "polish_cp1250": ("cp1250", "WINDOWS-1250", "Zażółć gęślą jaźń, pójdźże kiń tę chmurność."),
    "russian_cp1251": ("cp1251", "WINDOWS-1251", "Съешь же ещё этих мягких французских булок."),
    "chinese_gb18030": ("gb18030", "GB18030", "我们今天去公园散步吧。天气很好，阳光明媚。"),
    "hebrew_cp1255": ("cp1255", "WINDOWS-1255", "שלום, מה שלומך? אני בסדר, תודה רבה לך."),
}


def film(text, entries=12):
    """MicroDVD lines as a film has them: the text, numbered, one entry a second."""
    return [f"{{{25 * (i + 1)}}}{{{25 * (i + 1) + 20}}}{i} {text}" for i in range(entries)]


def shown_texts(done):
    return [line.split("\t", 3)[3] for line in done.stdout.decode("utf-8").splitlines()
            if "\tshow\t" in line]


def encoding_rows():
    for name, (codec, detected, text) in TEXTS.items():
        r = Row(f"{name}_detected_and_kept")
        lines = film(text)
        sub = r.file("a.sub", "\n".join(lines).encode(codec) + b"\n")
        done = r.run("schedule", sub, "--fps", "25", "--verbose", lang="C.UTF-8")
        if f"encoding {detected}".encode() not in done.stderr:
            r.problems.append(f"stderr {done.stderr!r} lacks {detected}")
        if shown_texts(done) != [line.split("}", 2)[2] for line in lines]:
            r.problems.append(f"shown {shown_texts(done)[:1]!r}")
        r.run("retime", sub, "--from", "25", "--to", "25")
        r.expect_file("a.sub.txt", "\r\n".join(lines).encode(codec) + b"\r\n")
        r.run("convert", sub, "--fps", "25", "--to-utf8")
        got = open(os.path.join(r.folder, "a.srt"), "rb").read().decode("utf-8")
        if text not in got:
            r.problems.append(f"--to-utf8 wrote {got[:80]!r}")
        r.done()

    # A file too short for the detector: the code page of the user's language decides.
    for lang, codec, expected, text in (("pl_PL.UTF-8", "cp1250", "CP1250", "Zażółć"),
                                        ("ru_RU.UTF-8", "cp1251", "CP1251", "Съешь"),
                                        ("he_IL.UTF-8", "cp1255", "CP1255", "שלום"),
                                        ("C.UTF-8", "cp1252", "WINDOWS-1252", "¿Qué?")):
        r = Row(f"short_{codec}_under_{lang}")
        sub = r.file("a.sub", f"{{25}}{{50}}{text}\n".encode(codec))
        done = r.run("schedule", sub, "--fps", "25", "--verbose", lang=lang)
        if f"encoding {expected}".encode() not in done.stderr or shown_texts(done) != [text]:
            r.problems.append(f"{done.stderr!r} {shown_texts(done)!r}")
        r.done()

    r = Row("encoding_chosen_by_the_user")
    sub = r.file("a.sub", "{25}{50}Съешь\n".encode("cp1251"))
    done = r.run("schedule", sub, "--fps", "25", "--encoding", "CP1251", lang="C.UTF-8")
    if shown_texts(done) != ["Съешь"]:
        r.problems.append(f"shown {shown_texts(done)!r}")
    done = r.run("schedule", sub, "--fps", "25", "--encoding", "NO-SUCH-CODE", status=2)
    if b"unknown encoding NO-SUCH-CODE" not in done.stderr:
        r.problems.append(f"stderr {done.stderr!r}")
    r.done()

    for codec, mark, name in (("utf-16-le", b"\xff\xfe", "UTF-16LE"),
                              ("utf-16-be", b"\xfe\xff", "UTF-16BE")):
        text = "Zażółć 我们 שלום 😀"
        lines = film(text, 3)
        r = Row(f"{name}_read_and_written_back")
        sub = r.file("a.sub", mark + ("\r\n".join(lines) + "\r\n").encode(codec))
        done = r.run("schedule", sub, "--fps", "25", "--verbose")
        if f"encoding {name}".encode() not in done.stderr or len(shown_texts(done)) != 3:
            r.problems.append(f"{done.stderr!r} {shown_texts(done)!r}")
        r.run("retime", sub, "--from", "25", "--to", "25")
        r.expect_file("a.sub.txt", r.kept[sub])
        r.run("convert", sub, "--fps", "25")
        srt = open(os.path.join(r.folder, "a.srt"), "rb").read()
        if not srt.startswith(mark) or text not in srt[2:].decode(codec):
            r.problems.append(f"convert wrote {srt[:40]!r}")
        r.run("convert", os.path.join(r.folder, "a.srt"), "--fps", "25", "--to-utf8",
              status=1)  # a.sub, the input, exists: nothing is overwritten
        r.run("merge", sub, sub)
        merged = open(os.path.join(r.folder, "a.sub.txt"), "rb").read()
        if not merged.startswith(mark) or merged[2:].decode(codec).count(text) != 6:
            r.problems.append(f"merge wrote {merged[:40]!r}")
        r.done()

    r = Row("merge_of_two_encodings_refused")
    part1 = r.file("a.sub", b"\xff\xfe" + "{1}{2}a\r\n".encode("utf-16-le"))
    part2 = r.file("b.sub", "{1}{2}Съешь\r\n".encode("cp1251"))
    done = r.run("merge", part1, part2, status=1)
    if b"part 1 UTF-16LE, part 2 8-bit or UTF-8" not in done.stderr:
        r.problems.append(f"stderr {done.stderr!r}")
    if os.path.exists(part1 + ".txt"):
        r.problems.append("a merged file was written")
    r.done()


def bad_input_rows():
    r = Row("utf16_mark_then_odd_length")
    sub = r.file("a.sub", b"\xff\xfe" + "{1}{2}a\n{3}{4}b".encode("utf-16-le") + b"c")
    for command in (["schedule", "--fps", "25"], ["retime", "--from", "25", "--to", "25"],
                    ["convert", "--fps", "25"]):
        done = r.run(command[0], sub, *command[1:], status=1)
        if b"a.sub:2: a UTF-16 file cut in the middle of a character" not in done.stderr:
            r.problems.append(f"{command[0]}: stderr {done.stderr!r}")
    r.done()

    r = Row("utf8_mark_then_invalid_bytes")
    sub = r.file("a.sub", b"\xef\xbb\xbf{1}{2}a\xe9b\n")
    done = r.run("schedule", sub, "--fps", "25", "--verbose")
    if b"encoding UTF-8" not in done.stderr or shown_texts(done) != ["a\ufffdb"]:
        r.problems.append(f"{done.stderr!r} {shown_texts(done)!r}")
    r.done()

    r = Row("line_free_utf16_gigabyte")
    path = os.path.join(r.folder, "a.sub")
    with open(path, "wb") as f:
        f.write(b"\xff\xfe" + "{1}{2}a\r\n".encode("utf-16-le") + "{3}{4}".encode("utf-16-le"))
        f.truncate(1024 * 1024 * 1024)  # then NUL characters to 1 GiB, without a line break
    for command in (["schedule", "--fps", "25"], ["retime", "--from", "25", "--to", "25"]):
        done = r.run(command[0], path, *command[1:], status=1)
        if b"a.sub:2: line too long" not in done.stderr:
            r.problems.append(f"{command[0]}: stderr {done.stderr!r}")
    r.done()


line_end_rows()
encoding_rows()
bad_input_rows()
if failures:
    sys.exit(f"{len(failures)} rows failed: {', '.join(failures)}")
