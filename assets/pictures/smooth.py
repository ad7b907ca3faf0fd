"""Shapes with smooth edges, for the pictures that are not pixel art."""

import math

from PIL import Image, ImageDraw

from canvas import blank
from palette import mix

_FINE = 8


def oval(x, y, radius_x, radius_y=None, start=0, end=360):
    """Points along an ellipse; angles are degrees, clockwise from the right."""
    angles = (math.radians(angle) for angle in range(start, end + 1, 5))
    return [(x + radius_x * math.cos(a), y + (radius_y or radius_x) * math.sin(a)) for a in angles]


def rounded(left, top, right, bottom, radius):
    """Points along a rectangle with round corners."""
    centres = [(right - radius, bottom - radius), (left + radius, bottom - radius),
               (left + radius, top + radius), (right - radius, top + radius)]
    return [point for turn, (x, y) in enumerate(centres) for point in oval(x, y, radius, None, 90 * turn, 90 * turn + 90)]


class Drawing:
    """A picture that is drawn enlarged and reduced at the end. Coordinates are pixels of the result."""

    def __init__(self, width, height):
        self._picture, _ = blank(width * _FINE, height * _FINE)

    def fill(self, points, top, bottom=None, rim=None, opacity=255):
        """Fills a polygon with a colour that runs from `top` to `bottom`."""
        fine = [(x * _FINE, y * _FINE) for x, y in points]
        first, last = int(min(y for _, y in fine)), int(max(y for _, y in fine))
        layer, pen = blank(*self._picture.size)
        for y in range(first, last + 1):
            pen.line([(0, y), (layer.width, y)], mix(top, bottom or top, (y - first) / (last - first)))
        mask = Image.new("L", layer.size)
        ImageDraw.Draw(mask).polygon(fine, opacity)
        layer.putalpha(mask)
        self._picture.alpha_composite(layer)
        if rim:
            self.stroke(points + points[:1], rim, 1.2)

    def stroke(self, points, colour, width):
        pen = ImageDraw.Draw(self._picture)
        fine = [(x * _FINE, y * _FINE) for x, y in points]
        radius = width * _FINE / 2
        pen.line(fine, colour, round(2 * radius))
        for x, y in fine:
            pen.ellipse((x - radius, y - radius, x + radius - 1, y + radius - 1), colour)

    def finish(self):
        return self._picture.reduce(_FINE)
