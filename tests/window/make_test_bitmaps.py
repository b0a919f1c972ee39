#!/usr/bin/env python3
"""Writes the small images of the window layer test into a folder: a strip
of three 16x16 images on a magenta mask colour, the four state bitmaps of a
bitmap button (each one solid colour with a black border), an icon and a cursor."""
import struct
import sys
from pathlib import Path

MAGENTA = (255, 0, 255)


def bmp(width, height, pixel):
    """pixel(x, y) -> (r, g, b), y counted from the top."""
    row_size = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def strip(x, y):
    colours = [(220, 0, 0), (0, 200, 0), (0, 0, 220)]
    inside = 4 <= x % 16 < 12 and 4 <= y < 12
    return colours[x // 16] if inside else MAGENTA


def state_button(colour):
    def pixel(x, y):
        edge = x in (0, 39) or y in (0, 19)
        return (0, 0, 0) if edge else colour
    return pixel


def icon_image(size, colour):
    """The image part of an .ico/.cur entry: 32-bit colour plus an AND mask."""
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    r, g, b = colour
    pixels = bytes((b, g, r, 255)) * (size * size)
    mask_row = ((size + 31) // 32) * 4
    mask = b"\0" * (mask_row * size)
    return info + pixels + mask


def icon_file(kind, size, colour, hotspot=(0, 0)):
    """kind 1: icon, 2: cursor (planes and bit count hold the hot spot)."""
    image = icon_image(size, colour)
    field1, field2 = (1, 32) if kind == 1 else hotspot
    header = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, field1, field2, len(image), 6 + 16)
    return header + entry + image


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "test_strip.bmp").write_bytes(bmp(48, 16, strip))
    for name, colour in [("up", (240, 240, 0)), ("down", (0, 160, 160)),
                         ("focus", (250, 130, 0)), ("disabled", (128, 128, 128))]:
        (out / f"test_{name}.bmp").write_bytes(bmp(40, 20, state_button(colour)))
    (out / "test.ico").write_bytes(icon_file(1, 32, (0, 120, 215)))
    (out / "test.cur").write_bytes(icon_file(2, 32, (0, 0, 0), hotspot=(3, 4)))


if __name__ == "__main__":
    main()
