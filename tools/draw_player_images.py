#!/usr/bin/env python3
"""Draws the media player buttons of the status bar (previous, play, next,
play mode, record; each in a normal and a hover colour) as small PNGs into
src/resources/image.

Run from the top of the checkout: python3 tools/draw_player_images.py
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngdraw import in_triangle, render, write_images  # noqa: E402

SIZE = 40
NORMAL = (200, 200, 200, 255)
HOVER = (0, 179, 255, 255)


def play(colour):
    def shade(px, py):
        return colour if in_triangle(px, py, (12, 8), (12, 32), (32, 20)) else None
    return render(SIZE, SIZE, shade)


def skip(colour, forward):
    """A triangle against a bar; mirrored for the previous-track button."""
    def shade(px, py):
        x = px if forward else SIZE - px
        if in_triangle(x, py, (9, 9), (9, 31), (26, 20)) or (27 <= x <= 31 and 9 <= py <= 31):
            return colour
        return None
    return render(SIZE, SIZE, shade)


def cycle(colour):
    """A ring with a gap and an arrow head at the gap."""
    def shade(px, py):
        dx, dy = px - 20, py - 20
        r = math.hypot(dx, dy)
        angle = math.degrees(math.atan2(dy, dx)) % 360
        if 10 <= r <= 14 and not (300 <= angle <= 350):
            return colour
        if in_triangle(px, py, (27, 4), (36, 16), (24, 15)):
            return colour
        return None
    return render(SIZE, SIZE, shade)


def record(colour):
    def shade(px, py):
        r = math.hypot(px - 20, py - 20)
        if r <= 9:
            return (230, 40, 40, 255) if colour == NORMAL else colour
        if 13 <= r <= 15:
            return colour
        return None
    return render(SIZE, SIZE, shade)


IMAGES = {
    "skip-previous.png": lambda: skip(NORMAL, False),
    "skip-previous-hover.png": lambda: skip(HOVER, False),
    "play.png": lambda: play(NORMAL),
    "play_hover.png": lambda: play(HOVER),
    "skip-next.png": lambda: skip(NORMAL, True),
    "skip-next_hover.png": lambda: skip(HOVER, True),
    "cycle.png": lambda: cycle(NORMAL),
    "cycle_hover.png": lambda: cycle(HOVER),
    "record.png": lambda: record(NORMAL),
    "record_hover.png": lambda: record(HOVER),
}


if __name__ == "__main__":
    write_images(IMAGES)
