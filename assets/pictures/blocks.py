"""The patterns of the sixteen block types, and the icons of the special blocks."""

import palette as p
from canvas import BLOCK, blank, slab, stamp, turned
from sprites import icon

_SIDE = 32
_STONE = (96, 108, 136)


def _air(icon_name=None, colour=None):
    """A dashed frame: something that Samus passes through."""
    picture, pen = blank(_SIDE, _SIDE, p.NIGHT)
    for start in range(2, _SIDE, 8):
        for edge in 0, _SIDE - 1:
            pen.line([(start, edge), (start + 3, edge)], p.CYAN)
            pen.line([(edge, start), (edge, start + 3)], p.CYAN)
    return stamp(picture, icon(icon_name, colour, 2)) if icon_name else picture


def _solid(icon_name=None, colour=None):
    picture = slab(_SIDE, _SIDE, _STONE, 2)
    for left in 3, _SIDE - 5:
        for top in 3, _SIDE - 5:
            stamp(picture, slab(2, 2, p.SILVER), left, top)
    return stamp(picture, icon(icon_name, colour, 2)) if icon_name else picture


def _slope():
    picture, pen = blank(_SIDE, _SIDE)
    last = _SIDE - 1
    pen.polygon([(0, last), (last, 0), (last, last)], _STONE)
    pen.line([(0, last), (last, 0)], p.GREEN, 3)
    return stamp(_air(), picture)


def _spikes():
    picture, pen = blank(_SIDE, _SIDE, p.NIGHT)
    for left in 1, 11, 21:
        pen.polygon([(left, 23), (left + 4, 4), (left + 4, 23)], p.WHITE)
        pen.polygon([(left + 5, 23), (left + 5, 4), (left + 9, 23)], p.GREY)
        pen.rectangle((left + 4, 4, left + 5, 8), p.RED)
    return stamp(picture, slab(_SIDE, 8, _STONE, 2), top=24)


def _treadmill():
    picture, pen = blank(_SIDE, _SIDE, p.NIGHT)
    pen.rounded_rectangle((1, 19, 30, 30), 5, p.INK, p.SILVER)
    for left in 3, 12, 21:
        pen.ellipse((left, 21, left + 7, 28), _STONE, p.GREY)
        stamp(picture, icon("arrow", p.YELLOW), left - 1, 5)
    return picture


def _door():
    picture, pen = blank(_SIDE, _SIDE, p.NIGHT)
    pen.ellipse((-6, 1, 26, 30), p.BLUE, p.lighter(p.BLUE))
    pen.arc((-2, 5, 22, 26), 290, 350, p.WHITE, 2)
    return stamp(picture, slab(11, _SIDE, p.GREY, 2), left=0)


def _copy(direction):
    """A block that takes its behaviour from another in its row or column."""
    picture = _air()
    stamp(picture, turned(icon("arrow", p.ORANGE), "Left"), left=2)
    stamp(picture, icon("arrow", p.ORANGE), left=18)
    stamp(picture, slab(6, 24, _STONE))
    return turned(picture, direction)


def patterns():
    """The pictures of block types 0 to 15."""
    return [
        _air(), _slope(), _air("scope", p.LIME), _treadmill(),
        _air("target", p.RED), _copy("Right"), _air("question", p.CYAN), _air("bomb", p.VIOLET),
        _solid(), _door(), _spikes(), _solid("crack", p.SAND),
        _solid("target", p.RED), _copy("Down"), _solid("grapple", p.TEAL), _solid("bomb", p.VIOLET),
    ]


def special_strip():
    """The nine special kinds, on black, which leaves the room as it is when the overlay is transparent."""
    icons = [
        icon("super", p.GREEN),  # breaks to a super missile
        icon("power", p.ORANGE),  # breaks to a power bomb
        icon("speed", p.BLUE),  # breaks to the speed booster
        icon("grapple", p.TEAL),  # crumbles under the grapple beam
        icon("arrow", p.YELLOW),  # carries Samus to the right
        turned(icon("arrow", p.YELLOW), "Left"),  # and to the left
        icon("sand", p.SAND),  # quicksand
        icon("fangs", p.RED),  # breaks to an enemy
        icon("barred", p.PINK),  # stops enemies only
    ]
    strip, _ = blank(len(icons) * BLOCK, BLOCK, p.BLACK)
    for kind, piece in enumerate(icons):
        stamp(strip, piece, left=kind * BLOCK + 2)
    strip.putdata([(*p.BLACK, 255) if pixel[:3] == p.INK else pixel for pixel in strip.getdata()])
    return strip
