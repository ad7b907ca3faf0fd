"""Paints the figures and icons that are drawn as text in figures.txt and icons.txt.

Inks: "#" is the sprite's own colour, shaded along its edges, and "-" a darker tone of it; "." is clear;
"w", "k", "r", "y" and "c" are white, black, red, yellow and cyan.
"""

from pathlib import Path

from canvas import blank, outlined
from palette import CYAN, INK, RED, WHITE, YELLOW, darker, lighter

_FIXED_INKS = {"w": WHITE, "k": INK, "r": RED, "y": YELLOW, "c": CYAN}


def _read(file_name):
    _heading, *entries = (Path(__file__).parent.parent / file_name).read_text().split("\n\n")
    return {name.strip("[]"): rows for name, *rows in map(str.split, entries)}


FIGURES = _read("figures.txt")
ICONS = _read("icons.txt")


def _ink_at(rows, x, y):
    return rows[y][x] if 0 <= y < len(rows) and 0 <= x < len(rows[0]) else "."


def _enlarged(rows, scale):
    """Enlarges `rows`, cutting the corner of a cell where two like neighbours meet, so that steps become slopes."""

    def ink(x, y):
        (column, across), (row, down) = divmod(x, scale), divmod(y, scale)
        across, down = 2 * across + 1 - scale, 2 * down + 1 - scale
        own = rows[row][column]
        if abs(across) + abs(down) < scale or own in "wk":
            return own
        step_x, step_y = (1 if across > 0 else -1), (1 if down > 0 else -1)
        beside = _ink_at(rows, column + step_x, row)
        opposite = _ink_at(rows, column - step_x, row), _ink_at(rows, column, row - step_y)
        return beside if beside == _ink_at(rows, column, row + step_y) and beside not in opposite else own

    return ["".join(ink(x, y) for x in range(len(rows[0]) * scale)) for y in range(len(rows) * scale)]


def paint(rows, colour, scale=1):
    """The sprite in `colour`, with a dark rim."""
    rows = _enlarged(rows, scale)
    picture, pen = blank(len(rows[0]), len(rows))
    inks = {"#": colour, "-": darker(colour, 0.5), **_FIXED_INKS}
    for y, row in enumerate(rows):
        for x, ink in enumerate(row):
            if ink == "#" and _ink_at(rows, x, y - 1) == ".":
                pen.point((x, y), lighter(colour, 0.35))
            elif ink == "#" and _ink_at(rows, x, y + scale) == ".":
                pen.point((x, y), darker(colour, 0.22))
            elif ink != ".":
                pen.point((x, y), inks[ink])
    return outlined(picture)


def icon(name, colour, scale=1):
    return paint(ICONS[name], colour, scale)
