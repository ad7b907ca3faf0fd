"""Door caps, as PLM pictures and on the door editor's button."""

import math

import palette as p
from canvas import BLOCK, blank, outlined, slab, stamp, turned
from sprites import icon

_CAP_BLOCKS = 4
_DIRECTIONS = "Right", "Left", "Down", "Up"


def _cap(width, height, colour):
    """A dome on a steel rim, facing right."""
    picture, pen = blank(width - 2, height - 2)
    rim = 3
    tones = p.darker(colour, 0.45), p.darker(colour, 0.2), colour, p.lighter(colour, 0.5), colour
    for y in range(picture.height):
        along = (2 * y + 1) / picture.height - 1
        depth = round((picture.width - rim) * math.sqrt(1 - abs(along) ** 3))
        for x in range(depth):
            pen.point((rim + x, y), tones[(2 * x + 1) * len(tones) // (2 * depth)])
    return outlined(stamp(picture, slab(rim, picture.height, p.SILVER), left=0))


def plm_cap(colour, direction, closing):
    """A cap that covers four blocks, starting at the PLM's own. A closing cap has bars in place of arrows."""
    length = _CAP_BLOCKS * BLOCK
    cap = _cap(BLOCK, length, colour)
    sign, pen = blank(4, 7)
    if closing:
        pen.rectangle((1, 0, 2, 6), p.WHITE)
    else:
        pen.polygon([(0, 0), (3, 3), (0, 6)], p.WHITE)
    for top in 16, 28, 40:
        stamp(cap, outlined(sign), 6, top - 1)
    # The editor puts a picture's middle block on the PLM, so three clear blocks come before the cap.
    lead = length - BLOCK
    picture = stamp(blank(BLOCK, lead + length)[0], cap, top=lead)
    return turned(turned(picture, "Left"), "Down") if direction == "Up" else turned(picture, direction)


def button(direction, capped):
    """A doorway with the way of travel (0 to 3, as a door stores it) and perhaps the cap that closes behind."""
    picture, pen = blank(48, 48)
    pen.rounded_rectangle((0, 0, 47, 47), 4, p.NIGHT, p.INK)
    for top in 1, 39:
        stamp(picture, slab(12, 8, p.GREY), 1, top)
    pen.rectangle((1, 9, 9, 38), p.BLACK)
    if capped:
        stamp(picture, _cap(14, 32, p.BLUE), left=8)
    stamp(picture, icon("arrow", p.YELLOW, 2), left=24)
    return turned(picture, _DIRECTIONS[direction])
