#!/usr/bin/env python3
"""Draws the images of the custom controls (slider handles, drop-down
arrows) as small PNGs into src/resources/image.

Run from the top of the checkout: python3 tools/draw_widget_images.py
"""
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "src" / "resources" / "image"
SUPERSAMPLE = 4


def png(width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(width, height, shade):
    """shade(x, y) gives (r, g, b, a) or None at a sample point; samples are
    averaged per pixel for soft edges."""
    rows = []
    n = SUPERSAMPLE
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = shade(x + (sx + 0.5) / n, y + (sy + 0.5) / n)
                    if c:
                        a = c[3]
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            alpha = acc[3] // (n * n)
            if acc[3]:
                row.append((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], alpha))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return png(width, height, rows)


def triangle(size, pointing_up, colour, top, bottom, half_width):
    centre = size / 2

    def shade(px, py):
        t = (py - top) / (bottom - top) if pointing_up else (bottom - py) / (bottom - top)
        if 0 <= t <= 1 and abs(px - centre) <= t * half_width:
            return colour
        return None
    return render(size, size, shade)


def rounded(px, py, w, h, r):
    """Inside test of a rounded rectangle at the origin."""
    cx = min(max(px, r), w - r)
    cy = min(max(py, r), h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r and 0 <= px <= w and 0 <= py <= h


def fader_cap(width, height, body, stripe, vertical_stripe):
    """A rounded fader cap with a gradient body and a centre stripe."""
    def shade(px, py):
        if not rounded(px, py, width, height, 3):
            return None
        along = py / height if not vertical_stripe else px / width
        k = 1.25 - 0.5 * along
        colour = tuple(min(255, int(c * k)) for c in body) + (255,)
        centre = px - width / 2 if vertical_stripe else py - height / 2
        if abs(centre) < 1.0:
            return stripe + (255,)
        edge = min(px, py, width - px, height - py)
        if edge < 1.0:
            return (30, 30, 30, 255)
        return colour
    return render(width, height, shade)


IMAGES = {
    "up.png": lambda: triangle(14, True, (255, 255, 255, 255), 4, 10, 5),
    "down.png": lambda: triangle(14, False, (255, 255, 255, 255), 4, 10, 5),
    "arrow_sans_down_black.png": lambda: triangle(32, False, (20, 20, 20, 255), 11, 21, 8),
    "Fader.png": lambda: fader_cap(32, 40, (150, 150, 150), (20, 20, 20), False),
    # The blank before the dot belongs to the resource name the forms use.
    "Fader_hover .png": lambda: fader_cap(32, 40, (200, 200, 200), (0, 160, 230), False),
    "RUVAD_Fader_H.png": lambda: fader_cap(32, 16, (150, 150, 150), (230, 40, 40), True),
    "RUVAD_Fader_Red.png": lambda: fader_cap(16, 32, (150, 150, 150), (230, 40, 40), False),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in IMAGES.items():
        (OUT / name).write_bytes(draw())


if __name__ == "__main__":
    main()
