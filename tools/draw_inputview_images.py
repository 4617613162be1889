#!/usr/bin/env python3
"""Draws the pan-slider handle of the input page (button2.png) into
src/resources/image.

Run from the top of the checkout: python3 tools/draw_inputview_images.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngdraw import render, write_images  # noqa: E402


def knob(width, height):
    """A light round knob with a darker rim and a centre mark, soft-edged."""
    cx, cy = width / 2, height / 2
    r = min(width, height) / 2 - 0.5

    def shade(x, y):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d > r:
            return None
        if d > r - 1.2:
            return (90, 90, 90, 255)
        if abs(x - cx) < 0.75 and abs(y - cy) < r - 2:
            return (40, 40, 40, 255)
        k = 1.0 - 0.35 * (y / height)
        return (int(230 * k),) * 3 + (255,)
    return render(width, height, shade)


IMAGES = {
    "button2.png": lambda: knob(15, 13),
}


if __name__ == "__main__":
    write_images(IMAGES)
