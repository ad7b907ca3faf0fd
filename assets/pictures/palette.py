"""The colours that all pictures share."""

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0)
INK = (12, 12, 24)
NIGHT = (24, 30, 56)
WHITE = (248, 248, 255)
SILVER = (200, 210, 225)
GREY = (140, 146, 160)
RED = (240, 64, 64)
ORANGE = (255, 140, 40)
GOLD = (228, 180, 56)
YELLOW = (255, 228, 64)
SAND = (204, 168, 120)
LIME = (168, 224, 64)
GREEN = (64, 200, 88)
TEAL = (48, 200, 176)
CYAN = (104, 224, 255)
BLUE = (72, 136, 255)
VIOLET = (168, 120, 255)
MAGENTA = (232, 80, 216)
PINK = (255, 128, 168)

_BY_WORD = {
    "Grey": GREY, "Silver": SILVER, "Red": RED, "Gold": GOLD, "Golden": GOLD,
    "Yellow": YELLOW, "Green": GREEN, "Blue": BLUE, "Magenta": MAGENTA,
}


def mix(start, end, share):
    """The colour that lies `share` (0 to 1) of the way from `start` to `end`."""
    return tuple(round(a + (b - a) * share) for a, b in zip(start, end))


def lighter(colour, share=0.45):
    return mix(colour, WHITE, share)


def darker(colour, share=0.4):
    return mix(colour, INK, share)


def named_in(name, fallback):
    """The colour that a name such as "Pirate Red Wall" mentions."""
    return next((_BY_WORD[word] for word in name.split() if word in _BY_WORD), fallback)
