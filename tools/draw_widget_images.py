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


def fader_cap(width, height, body, stripe, vertical_stripe, laid_out=None):
    """A rounded fader cap with a gradient body and a centre stripe.

    laid_out: the (width, height) the cap's corners, rim and stripe are
    measured in, when the image is drawn at another size; every part is
    scaled by the image's size over it, so that the image stretched to a
    handle looks as the cap drawn at that size would."""
    w, h = laid_out or (width, height)
    scale_x = w / width
    scale_y = h / height

    def shade(image_x, image_y):
        px = image_x * scale_x
        py = image_y * scale_y
        if not rounded(px, py, w, h, 3):
            return None
        along = py / h if not vertical_stripe else px / w
        k = 1.25 - 0.5 * along
        colour = tuple(min(255, int(c * k)) for c in body) + (255,)
        centre = px - w / 2 if vertical_stripe else py - h / 2
        if abs(centre) < 1.0:
            return stripe + (255,)
        edge = min(px, py, w - px, h - py)
        if edge < 1.0:
            return (30, 30, 30, 255)
        return colour
    return render(width, height, shade)


IMAGES = {
    "up.png": lambda: triangle(14, True, (255, 255, 255, 255), 4, 10, 5),
    "down.png": lambda: triangle(14, False, (255, 255, 255, 255), 4, 10, 5),
    "arrow_sans_down_black.png": lambda: triangle(32, False, (20, 20, 20, 255), 11, 21, 8),
    # 46 x 80 pixels, the cap of 32 x 40 scaled to that size.
    "Fader.png": lambda: fader_cap(46, 80, (150, 150, 150), (20, 20, 20), False, laid_out=(32, 40)),
    # The blank before the dot belongs to the resource name the forms use.
    "Fader_hover .png": lambda: fader_cap(46, 80, (200, 200, 200), (0, 160, 230), False, laid_out=(32, 40)),
    "RUVAD_Fader_H.png": lambda: fader_cap(32, 16, (150, 150, 150), (230, 40, 40), True),
    "RUVAD_Fader_Red.png": lambda: fader_cap(16, 32, (150, 150, 150), (230, 40, 40), False),
}


if __name__ == "__main__":
    write_images(IMAGES)
