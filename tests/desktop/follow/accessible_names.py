#!/usr/bin/python3
"""Prints every change of an accessible name on the desktop as a screen reader hears it, one JSON
line each: {"at": monotonic seconds on receipt, "pid": the program's process, "object": its
path, "name": the new name}. Prints {"ready": true} once listening. Runs until killed.

A process of its own: the AT-SPI client wants a GLib main loop, and the stamps stay clear of the
harness's other threads.
"""

import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def process_of(source):
    try:
        return source.get_process_id()
    except gi.repository.GLib.Error:
        return None  # the program went away meanwhile


def on_name_change(event):
    at = time.monotonic()
    name = event.any_data if isinstance(event.any_data, str) else event.source.get_name()
    print(json.dumps({"at": at, "pid": process_of(event.source), "object": str(event.source.path),
                      "name": name}), flush=True)


def main():
    Atspi.init()
    listener = Atspi.EventListener.new(on_name_change)
    listener.register("object:property-change:accessible-name")
    print(json.dumps({"ready": True}), flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    sys.exit(main())
