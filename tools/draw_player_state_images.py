#!/usr/bin/env python3
"""Draws the images the player buttons switch to as the mixer reports its
state (pause, repeat one, shuffle, record stop; each in a normal and a hover
colour) as small PNGs into src/resources/image, in the look of
draw_player_images.py.

Run from the top of the checkout: python3 tools/draw_player_state_images.py
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngdraw import in_triangle, render, write_images  # noqa: E402
from draw_player_images import HOVER, NORMAL, SIZE  # noqa: E402


def pause(colour):
    def shade(px, py):
        if 9 <= py <= 31 and (12 <= px <= 17 or 23 <= px <= 28):
            return colour
        return None
    return render(SIZE, SIZE, shade)


def repeat(colour):
    """The play-in-order ring with a "1" standing in its middle."""
    def shade(px, py):
        dx, dy = px - 20, py - 20
        r = math.hypot(dx, dy)
        angle = math.degrees(math.atan2(dy, dx)) % 360
        if 11 <= r <= 15 and not (300 <= angle <= 350):
            return colour
        if in_triangle(px, py, (28, 3), (37, 15), (25, 14)):
            return colour
        if 19 <= px <= 22 and 14 <= py <= 26:
            return colour
        if 16 <= px <= 22 and 14 <= py <= 16.5 and px - 16 >= (py - 14) * 1.4:
            return colour
        return None
    return render(SIZE, SIZE, shade)


def shuffling(colour):
    """Two arrows that cross on their way to the right."""
    def on_segment(px, py, a, b, width):
        ax, ay = a
        bx, by = b
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - (ax + t * vx), py - (ay + t * vy)) <= width

    def shade(px, py):
        if on_segment(px, py, (6, 12), (27, 28), 1.8) or on_segment(px, py, (6, 28), (27, 12), 1.8):
            return colour
        if in_triangle(px, py, (26, 6), (26, 18), (35, 12)):
            return colour
        if in_triangle(px, py, (26, 22), (26, 34), (35, 28)):
            return colour
        return None
    return render(SIZE, SIZE, shade)


def record_stop(colour):
    """The record ring around a stop square."""
    def shade(px, py):
        r = math.hypot(px - 20, py - 20)
        if 14 <= px <= 26 and 14 <= py <= 26:
            return (230, 40, 40, 255) if colour == NORMAL else colour
        if 13 <= r <= 15 and not (14 <= px <= 26 and 14 <= py <= 26):
            return colour
        return None
    return render(SIZE, SIZE, shade)


IMAGES = {
    "pause.png": lambda: pause(NORMAL),
    "pause_hover.png": lambda: pause(HOVER),
    "repeat.png": lambda: repeat(NORMAL),
    "repeat_hover.png": lambda: repeat(HOVER),
    "shuffling.png": lambda: shuffling(NORMAL),
    "shuffling_hover.png": lambda: shuffling(HOVER),
    "record_stop.png": lambda: record_stop(NORMAL),
    "record_stop_hover.png": lambda: record_stop(HOVER),
}


if __name__ == "__main__":
    write_images(IMAGES)
