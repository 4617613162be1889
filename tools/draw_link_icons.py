#!/usr/bin/env python3
"""Draws the two status-bar icons of the link kind (USB plug, network waves)
as small PNGs into src/resources/image.

Run from the top of the checkout: python3 tools/draw_link_icons.py
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pngdraw import render, rounded, write_images  # noqa: E402

WHITE = (230, 230, 230, 255)
BLUE = (0, 160, 230, 255)


def usb_plug(size):
    """A USB plug seen from the side: cable, body and the metal tip."""
    s = size / 20.0

    def shade(px, py):
        x, y = px / s, py / s
        if 8.5 <= x <= 11.5 and 14 <= y <= 19:
            return WHITE                                   # cable
        if rounded(x - 5, y - 7, 10, 8, 1.5):
            return BLUE                                    # body
        if 6.5 <= x <= 13.5 and 1 <= y <= 7:
            inner = 8 <= x <= 12 and 2.5 <= y <= 5.5
            window = (8.8 <= x <= 9.8 or 10.2 <= x <= 11.2) and 3 <= y <= 4.5
            return None if inner and window else WHITE     # tip with contacts
        return None
    return render(size, size, shade)


def network_waves(size):
    """A dot under three arcs, the usual sign of a wireless network."""
    cx, cy = size / 2, size * 0.78
    width = size * 0.07

    def shade(px, py):
        dx, dy = px - cx, py - cy
        r = math.hypot(dx, dy)
        if r <= size * 0.07:
            return BLUE
        if dy >= 0 or abs(math.atan2(-dy, dx) - math.pi / 2) > math.pi / 4:
            return None
        for k in (1, 2, 3):
            if abs(r - size * (0.07 + 0.17 * k)) <= width / 2:
                return WHITE
        return None
    return render(size, size, shade)


IMAGES = {
    "ic_usb.png": lambda: usb_plug(20),
    # Shown unscaled in a 20 px status-bar label, so drawn at that size.
    "Wifi-128.png": lambda: network_waves(20),
}


if __name__ == "__main__":
    write_images(IMAGES)
