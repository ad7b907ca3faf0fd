"""Enemy markers: the family's figure over a name plate, with corners that show the hit box."""

import font
import palette as p
from canvas import BLOCK, blank, slab, stamp, turned
from sprites import FIGURES, icon, paint

_LARGEST = 64
_LINE = font.HEIGHT + 1
_FIGURE_ROOM = 9

_FAMILY_COLOURS = {
    "crawler": p.ORANGE, "shell": p.SAND, "glider": p.SAND, "rock": p.SAND,
    "hopper": p.MAGENTA, "blob": p.LIME, "plant": p.GREEN,
    "fly": p.YELLOW, "wasp": p.YELLOW, "wings": p.YELLOW, "flyer": p.VIOLET, "diver": p.VIOLET,
    "fish": p.BLUE, "jelly": p.TEAL, "serpent": p.PINK, "flame": p.ORANGE, "spark": p.CYAN,
    "ghost": p.SILVER, "cloud": p.SILVER, "corpse": p.GREY,
    "machine": p.SILVER, "robot": p.SILVER, "platform": p.SILVER, "shutter": p.SILVER, "ship": p.GOLD,
    "boss": p.RED, "limb": p.RED, "eye": p.RED, "statue": p.SAND, "pirate": p.GREY,
    "friend": p.GREEN, "bird": p.GREEN,
}


def _plate(lines, colour):
    picture, _ = blank(max(map(font.width, lines)) + 2, len(lines) * _LINE + 1, p.INK)
    for number, line in enumerate(lines):
        stamp(picture, font.render(line, p.lighter(colour, 0.7)), top=1 + number * _LINE)
    return picture


def _corners(width, height, colour):
    picture, pen = blank(width, height)
    for x, inward_x in (0, 1), (width - 1, -1):
        for y, inward_y in (0, 1), (height - 1, -1):
            for inset, ink in (1, p.INK), (0, colour):
                left, top = x + inset * inward_x, y + inset * inward_y
                pen.line([(x + 4 * inward_x, top), (left, top), (left, y + 4 * inward_y)], ink)
    return picture


def _shutter(width, height, colour):
    """Slats that fill the whole hit box."""
    if width > height:
        return turned(_shutter(height, width, colour), "Down")
    picture, pen = blank(width, height, p.INK)
    for top in range(0, height, 8):
        stamp(picture, slab(width - 2, 7, p.darker(colour, 0.25)), top=top + 1)
        pen.line([(4, top + 4), (width - 5, top + 4)], p.GOLD)
    return picture


def marker(width, height, family, sign, name):
    """The marker for a hit box; it bears the whole name where that fits, else the short sign."""
    width, height = (min(max(side, BLOCK), _LARGEST) for side in (width, height))
    colour = p.named_in(name, _FAMILY_COLOURS[family])
    lines = font.wrap(name, width - 2)
    if not lines or len(lines) * _LINE > min(height - _FIGURE_ROOM, height // 2):
        lines = [sign]
    plate = _plate(lines, colour)
    if plate.width > width:
        raise ValueError(f"the sign of {name} is too wide")
    if family == "shutter":
        return stamp(_shutter(width, height, colour), plate)

    rows = FIGURES[family]
    scale = max(1, min((width - 2) // len(rows[0]), (height - plate.height - 1) // len(rows)))
    figure = paint(rows, colour, scale)
    top = max(0, (height - figure.height - plate.height + 1) // 2)
    picture = _corners(width, height, colour) if max(width, height) > 20 else blank(width, height)[0]
    stamp(picture, figure, top=top)
    return stamp(picture, plate, top=min(top + figure.height - 1, height - plate.height))


def unknown():
    picture, pen = blank(BLOCK, BLOCK)
    pen.ellipse((0, 0, BLOCK - 1, BLOCK - 1), p.darker(p.RED), p.RED)
    return stamp(picture, icon("question", p.WHITE))
