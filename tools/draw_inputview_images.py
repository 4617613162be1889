#!/usr/bin/env python3
"""Draws the pan-slider handle of the input page (button2.png) into
src/resources/image.

Run from the top of the checkout: python3 tools/draw_inputview_images.py
"""
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "src" / "resources" / "image"
SAMPLES = 4


def png(width, height, rows):
    raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def knob(width, height):
    """A light round knob with a darker rim and a centre mark, soft-edged."""
    cx, cy = width / 2, height / 2
    r = min(width, height) / 2 - 0.5

    def shade(x, y):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > r:
            return None
        if d > r - 1.2:
            return (90, 90, 90)
        if abs(x - cx) < 0.75 and abs(y - cy) < r - 2:
            return (40, 40, 40)
        k = 1.0 - 0.35 * (y / height)
        return tuple(int(230 * k) for _ in range(3))

    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc, hits = [0, 0, 0], 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row.append(tuple(a // hits for a in acc) + (255 * hits // (SAMPLES * SAMPLES),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return png(width, height, rows)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "button2.png").write_bytes(knob(15, 13))


if __name__ == "__main__":
    main()
