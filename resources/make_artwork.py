#!/usr/bin/env python3
"""Draws Trelvo's artwork (background, window icon, five 16x16 pictures) into images/.

Plain Python: a tiny RGBA canvas, a few shape primitives and a PNG writer. Run it again after
changing a drawing; the PNG files are what the build uses.
"""
import math
import struct
import zlib
from pathlib import Path


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.put(x, y0, colour)
            self.put(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.put(x0, y, colour)
            self.put(x1, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def circle(self, cx, cy, r, colour):
        for a in range(360):
            self.put(round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))), colour)

    def save(self, path):
        raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


INK = (40, 40, 90, 255)
YELLOW = (255, 220, 0, 255)
BLUE = (60, 110, 220, 255)
GREEN = (40, 150, 70, 255)


def background():
    c = Canvas(349, 179)
    for y in range(179):
        shade = 250 - y * 40 // 179  # pale blue fading down
        for x in range(349):
            c.put(x, y, (shade - 25, shade - 10, 255, 255))
    # A faint subtitle strip behind the lower right, where no control stands.
    c.rect(212, 140, 348, 150, (205, 215, 250, 255))
    c.rect(236, 144, 324, 145, (235, 200, 60, 255))
    return c


def icon():
    c = Canvas(32, 32)
    c.rect(2, 6, 29, 25, (30, 30, 40, 255))  # a screen
    c.frame(2, 6, 29, 25, (120, 120, 140, 255))
    c.rect(5, 20, 26, 23, (0, 0, 0, 255))    # its subtitle bar
    c.rect(9, 21, 22, 22, YELLOW)
    c.rect(12, 26, 19, 28, (120, 120, 140, 255))
    return c


def font_picture():
    c = Canvas(16, 16)
    c.line(2, 14, 7, 1, INK)
    c.line(8, 1, 13, 14, INK)
    c.line(7, 1, 8, 1, INK)
    c.line(5, 9, 10, 9, INK)
    return c


def keys_picture():
    c = Canvas(16, 16)
    c.frame(0, 4, 15, 12, INK)
    for x in (2, 5, 8, 11):
        c.rect(x, 6, x + 1, 7, INK)
    c.rect(4, 10, 11, 10, INK)
    return c


def merge_picture():
    c = Canvas(16, 16)
    c.rect(1, 2, 5, 6, BLUE)
    c.rect(1, 9, 5, 13, GREEN)
    c.line(6, 4, 10, 7, INK)
    c.line(6, 11, 10, 8, INK)
    c.rect(11, 6, 14, 9, INK)
    return c


def language_picture():
    c = Canvas(16, 16)
    c.circle(7.5, 7.5, 6.5, BLUE)
    c.line(1, 7, 14, 7, BLUE)
    c.line(1, 8, 14, 8, BLUE)
    for dy in range(-6, 7):
        dx = round(3 * math.sqrt(max(0, 1 - (dy / 6.5) ** 2)))
        c.put(7 - dx, 7 + dy, BLUE)
        c.put(8 + dx, 7 + dy, BLUE)
    return c


def sync_picture():
    c = Canvas(16, 16)
    c.circle(7.5, 7.5, 6.5, INK)
    c.line(8, 8, 8, 3, GREEN)
    c.line(8, 8, 11, 10, GREEN)
    return c


if __name__ == "__main__":
    out = Path(__file__).resolve().parent / "images"
    out.mkdir(exist_ok=True)
    for name, draw in [("background", background), ("icon", icon), ("font", font_picture),
                       ("keys", keys_picture), ("merge", merge_picture),
                       ("language", language_picture), ("sync", sync_picture)]:
        draw().save(out / f"{name}.png")
