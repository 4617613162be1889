#!/usr/bin/env python3
"""Draws the images of the custom controls (slider handles, drop-down
arrows) as small PNGs into src/resources/image.

Run from the top of the checkout: python3 tools/draw_widget_images.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngdraw import render, rounded, write_images  # noqa: E402


def triangle(size, pointing_up, colour, top, bottom, half_width):
    centre = size / 2

    def shade(px, py):
        t = (py - top) / (bottom - top) if pointing_up else (bottom - py) / (bottom - top)
        if 0 <= t <= 1 and abs(px - centre) <= t * half_width:
            return colour
        return None
    return render(size, size, shade)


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


if __name__ == "__main__":
    write_images(IMAGES)
