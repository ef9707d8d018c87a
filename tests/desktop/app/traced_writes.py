#!/usr/bin/env python3
"""Lists what an strace log shows being written: files opened for writing or created, and
names renamed, removed or made, each once, successful calls only.

    traced_writes.py TRACE
"""
import re
import sys

CALL = re.compile(r'^(?:\[pid\s+\d+\]\s+|\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)')
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC")
NAMING = {"creat", "rename", "renameat", "renameat2", "unlink", "unlinkat", "mkdir", "mkdirat",
          "link", "linkat", "symlink", "symlinkat", "truncate"}


def written(lines):
    for line in lines:
        match = CALL.match(line)
        if not match or match.group(3).startswith("-"):
            continue
        call, args = match.group(1), match.group(2)
        names = [bytes(n, "latin-1").decode("unicode_escape") for n in STRING.findall(args)]
        if call in ("open", "openat"):
            if names and any(flag in args for flag in WRITE_FLAGS):
                yield names[0]
        elif call in NAMING:
            yield from names


with open(sys.argv[1], encoding="latin-1") as trace:
    for name in sorted(set(written(trace))):
        print(name)
