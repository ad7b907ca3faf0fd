"""The pictures that are built into the program."""

import math

import font
import palette as p
from canvas import blank, outlined, slab, stamp
from smooth import Drawing, oval, rounded
from sprites import icon, paint

_SHIP = ["....##cc##....", "..####cc####..", "##############", "#-y-######-y-#", ".############.", "..--......--.."]


# The pointer of the program's icon, and the block that it sets.
_POINTER = [(36, 45), (36, 59), (39.5, 56), (42, 60.5), (44.5, 59.3), (42.3, 55), (46.5, 54.5)]
_POINTER_BLOCK = (25, 41, p.ORANGE)


def _block(drawing, left, top, colour):
    drawing.fill(rounded(left, top, left + 14, top + 14, 2), p.lighter(colour), p.darker(colour, 0.15))
    drawing.fill(rounded(left + 3, top + 3, left + 11, top + 11, 1), p.darker(colour, 0.12), colour)


def _program_icon():
    """A T of blocks, whose last block is being set in place."""
    drawing = Drawing(64, 64)
    drawing.fill(rounded(2, 2, 62, 62, 12), (52, 72, 140), p.NIGHT, p.INK)
    for left, top, colour in (9, 9, p.CYAN), (25, 9, p.CYAN), (41, 9, p.CYAN), (25, 25, p.BLUE), _POINTER_BLOCK:
        _block(drawing, left, top, colour)
    drawing.fill(_POINTER, p.WHITE, rim=p.INK)
    return drawing.finish()


def _room_cursor():
    """The room view's pointer: the icon's last block and the pointer that sets it, whose tip is at (13, 6)."""
    left, top, colour = _POINTER_BLOCK
    shift_x, shift_y = left - 2, top - 2
    drawing = Drawing(32, 32)
    _block(drawing, 2, 2, colour)
    drawing.fill([(x - shift_x, y - shift_y) for x, y in _POINTER], p.WHITE, rim=p.INK)
    return drawing.finish()


def _title_strip():
    picture, pen = blank(64, 32)
    for y in range(32):
        pen.line([(0, y), (63, y)], p.mix((224, 240, 255), (164, 202, 244), y / 31))
    pen.line([(0, 0), (63, 0)], p.WHITE)
    pen.line([(0, 31), (63, 31)], (96, 136, 196))
    return picture


def _heart(full):
    angles = [math.radians(degrees) for degrees in range(0, 360, 3)]
    points = [(16 + 12 * math.sin(a) ** 3,
               14.5 - 0.75 * (13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a)))
              for a in angles]
    drawing = Drawing(32, 32)
    if full:
        drawing.fill(points, (255, 104, 120), (200, 16, 48), (128, 8, 32))
        drawing.fill(oval(10, 10, 2.6, 1.8), p.WHITE, opacity=190)
    else:
        drawing.fill(points, p.WHITE, (220, 228, 242), (88, 104, 140))
    return drawing.finish()


def _back(colour):
    drawing = Drawing(32, 32)
    drawing.fill(oval(16, 16, 12.5), p.lighter(colour, 0.25), p.darker(colour, 0.2), p.darker(colour))
    drawing.stroke([(15, 10), (9, 16), (15, 22)], p.WHITE, 3)
    drawing.stroke([(9, 16), (23, 16)], p.WHITE, 3)
    return drawing.finish()


def _task_button(kind, pressed):
    picture, pen = blank(14, 14)
    colour = p.YELLOW if pressed else p.WHITE
    if kind == "minimize":
        pen.rectangle((2, 10, 11, 11), colour)
    elif kind == "maximize":
        pen.rectangle((2, 2, 11, 11), outline=colour)
        pen.line([(2, 3), (11, 3)], colour)
    else:
        pen.point([(x, y) for x in range(2, 12) for y in range(2, 12) if min(abs(x - y), abs(x + y - 13)) <= 1], colour)
    return stamp(blank(14, 14)[0], picture, 1, 1) if pressed else picture


def _wheel_scroller():
    drawing = Drawing(64, 64)
    drawing.fill(oval(32, 32, 30), p.WHITE, p.SILVER, p.NIGHT, opacity=200)
    drawing.fill(oval(32, 32, 4), p.BLUE, rim=p.NIGHT)
    for x, y in (1, 0), (0, 1), (-1, 0), (0, -1):
        corners = (26, 0), (15, 8), (15, -8)
        drawing.fill([(32 + out * x + side * y, 32 + out * y + side * x) for out, side in corners], p.NIGHT)
    return drawing.finish()


def _bts_drag():
    """A block on its way to the room."""
    picture, _ = blank(32, 32)
    stamp(picture, outlined(slab(24, 24, p.darker(p.BLUE, 0.15), 2)), 0, 0)
    stamp(picture, outlined(font.render("BTS", p.WHITE)), 6, 8)
    grip, pen = blank(16, 16)
    pen.ellipse((0, 0, 15, 15), p.NIGHT, p.WHITE)
    return stamp(picture, stamp(grip, icon("scroll", p.YELLOW)), 16, 16)


def _buddy(frame):
    """A lantern jelly: its bell swells and its ribbons sway over three frames."""
    drawing = Drawing(38, 35)
    swell = frame - 1
    radius, hem = 14.5 + 1.3 * swell, 20 - 0.8 * swell
    for ribbon in range(-2, 3):
        length = 12 - abs(ribbon)
        points = [(19 + ribbon * (4.4 + swell * step / 14) + 1.4 * math.sin(step * 0.6 + frame * 2.1 + ribbon), hem + step)
                  for step in range(length + 1)]
        drawing.stroke(points, p.darker(p.VIOLET, 0.55), 2.8)
        drawing.stroke(points, p.CYAN if ribbon % 2 else p.PINK, 1.5)
    scallops = [(19 + radius * (1 - step / 20), hem + 2 * abs(math.sin(step * math.pi / 8))) for step in range(41)]
    bell = oval(19, hem, radius, hem - 3 - 0.5 * swell, 180, 360) + scallops
    drawing.fill(bell, p.lighter(p.CYAN, 0.4), p.VIOLET, p.darker(p.VIOLET, 0.55), opacity=240)
    drawing.stroke(oval(19, hem, radius - 3, hem - 6, 220, 255), p.WHITE, 1.4)
    for side in -1, 1:
        drawing.fill(oval(19 + 5 * side, hem - 6, 2, 2.6), p.INK)
        drawing.fill(oval(18.4 + 5 * side, hem - 7, 0.8), p.WHITE)
        drawing.fill(oval(19 + 9 * side, hem - 2.5, 1.9, 1.1), p.PINK)
    drawing.stroke(oval(19, hem - 3.6, 2, 1.7, 20, 160), p.INK, 0.9)
    return drawing.finish()


def pictures():
    """Every picture by its name."""
    named = {
        "icon": _program_icon(), "room_cursor": _room_cursor(), "title_strip": _title_strip(),
        "heart_full": _heart(True), "heart_empty": _heart(False),
        "back": _back((40, 160, 72)), "back_disabled": _back((168, 180, 198)),
        "wheel_scroller": _wheel_scroller(), "bts_drag": _bts_drag(), "ship_icon": paint(_SHIP, p.GOLD),
    }
    for kind in "minimize", "maximize", "close":
        named[f"task_{kind}"] = _task_button(kind, False)
        named[f"task_{kind}_pressed"] = _task_button(kind, True)
    for frame in range(3):
        named[f"buddy_{frame}"] = _buddy(frame)
    return named
