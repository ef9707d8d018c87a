"""Writes one X window's client area, as shown on the screen, to a PNG file.

  screenshot_window.py WINDOW_ID FILE.png
"""
import struct
import sys
import zlib

from Xlib import X, display


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    screen = display.Display()
    root = screen.screen().root
    window = screen.create_resource_object("window", int(sys.argv[1], 0))
    geometry = window.get_geometry()
    corner = window.translate_coords(root, 0, 0)
    x, y = -corner.x, -corner.y
    image = root.get_image(x, y, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    pixels = image.data  # 32 bits a pixel: blue, green, red, unused
    stride = geometry.width * 4
    rows = []
    for row in range(geometry.height):
        line = pixels[row * stride:(row + 1) * stride]
        rgb = bytearray(geometry.width * 3)
        rgb[0::3] = line[2::4]
        rgb[1::3] = line[1::4]
        rgb[2::3] = line[0::4]
        rows.append(bytes(rgb))
    with open(sys.argv[2], "wb") as out:
        out.write(png(geometry.width, geometry.height, rows))


if __name__ == "__main__":
    main()
