"""PLM pictures, chosen by the type's name: door caps, items and the fixtures of a room."""

import re

import doors
import palette as p
from canvas import BLOCK, blank, slab, stamp, turned
from sprites import icon

_ITEMS = {
    "Energy Tank": ("energy", p.MAGENTA), "Reserve Tank": ("reserve", p.BLUE),
    "Missile Tank": ("missile", p.RED), "Super Missile Tank": ("super", p.GREEN),
    "Power Bomb Tank": ("power", p.ORANGE), "Bombs": ("bomb", p.BLUE),
    "Charge Beam": ("charge", p.GOLD), "Ice Beam": ("ice", p.CYAN), "Wave Beam": ("wave", p.MAGENTA),
    "Spazer": ("spazer", p.YELLOW), "Plasma Beam": ("plasma", p.GREEN), "Grapple Beam": ("grapple", p.TEAL),
    "Hi Jump Boots": ("boot", p.PINK), "Speed Booster": ("speed", p.BLUE), "Space Jump": ("space", p.LIME),
    "Screw Attack": ("screw", p.YELLOW), "Morph Ball": ("ball", p.ORANGE), "Spring Ball": ("spring", p.GOLD),
    "Varia Suit": ("suit", p.ORANGE), "Gravity Suit": ("suit", p.VIOLET), "Xray Scope": ("scope", p.LIME),
}

# The first entry whose words occur in the name counts.
_FIXTURES = {
    "Extension": ("arrow", p.GREEN), "Scroll": ("scroll", p.GREEN),
    "Map Station": ("map", p.CYAN), "Energy Station": ("energy", p.MAGENTA),
    "Missile Station": ("missile", p.RED), "Save Station": ("disk", p.BLUE), "Elevator": ("lift", p.YELLOW),
    "Speed Booster Escape": ("speed", p.ORANGE), "Attic": ("flag", p.VIOLET), "Cleared States": ("flag", p.TEAL),
    "Gate Shotblock": ("target", p.CYAN), "Closed Gate": ("gate", p.CYAN), "Gate That Closes": ("gate", p.RED),
    "Glass": ("glass", p.PINK), "Tube": ("glass", p.CYAN), "Crumbling": ("crack", p.SAND),
    "Eye Door Eye": ("eye", p.PINK), "Eye Door Bottom": ("lid", p.SAND), "Eye Door": ("lid", p.PINK),
    "Cannon With Shield": ("shielded", p.SILVER), "Cannon": ("cannon", p.SILVER),
}


def _orb():
    picture, pen = blank(BLOCK, BLOCK)
    box = (0, 0, BLOCK - 1, BLOCK - 1)
    pen.ellipse(box, p.darker(p.SAND, 0.55), p.GOLD)
    pen.arc(box, 170, 280, p.lighter(p.GOLD, 0.7))
    return picture


def _shot_block():
    picture = stamp(slab(BLOCK, BLOCK, p.GREY, 2), blank(12, 12, p.darker(p.GREY, 0.65))[0])
    for notch in blank(2, BLOCK, p.darker(p.GREY, 0.65))[0], blank(BLOCK, 2, p.darker(p.GREY, 0.65))[0]:
        stamp(picture, notch)
    return picture


def _badge(icon_name, colour, direction=None):
    """An icon in a coloured frame; a white edge marks the side that it faces."""
    picture, pen = blank(BLOCK, BLOCK)
    pen.rounded_rectangle((0, 0, BLOCK - 1, BLOCK - 1), 2, p.darker(colour, 0.75), colour)
    stamp(picture, icon(icon_name, colour))
    if direction is None:
        return picture
    pen.rectangle((BLOCK - 2, 3, BLOCK - 1, BLOCK - 4), p.WHITE)
    return turned(picture, direction)


def picture(name):
    for ending, holder in ("", blank(BLOCK, BLOCK)[0]), (" Chozo Orb", _orb()), (" Shot Block", _shot_block()):
        if name.endswith(ending) and name.removesuffix(ending) in _ITEMS:
            return stamp(holder, icon(*_ITEMS[name.removesuffix(ending)]))

    facing = re.search(r"(?<=Facing )\w+|\w+(?=wards Extension)", name)
    direction = facing[0] if facing else None
    colour = p.named_in(name, None)
    if colour and "Door" in name:
        # Only Bomb Torizo's door names no direction: it stands in its room's left wall.
        return doors.plm_cap(colour, direction or "Right", "Closing" in name)
    return _badge(*next(look for words, look in _FIXTURES.items() if words in name), direction)


def unknown():
    return _badge("question", p.YELLOW)
