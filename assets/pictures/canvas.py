"""Small drawing steps for pixel art, and writing it as GIF."""

from PIL import Image, ImageDraw

from palette import CLEAR, INK, darker, lighter

BLOCK = 16

_TURNS = {
    "Left": Image.Transpose.FLIP_LEFT_RIGHT,
    "Down": Image.Transpose.TRANSPOSE,
    "Up": Image.Transpose.ROTATE_90,
}


def blank(width, height, colour=CLEAR):
    """A new picture and the pen that draws on it."""
    picture = Image.new("RGBA", (width, height), colour)
    return picture, ImageDraw.Draw(picture)


def stamp(picture, piece, left=None, top=None):
    """Lays `piece` on `picture`, centred along each axis that is not given."""
    left = (picture.width - piece.width) // 2 if left is None else left
    top = (picture.height - piece.height) // 2 if top is None else top
    picture.alpha_composite(piece, (left, top))
    return picture


def outlined(piece):
    """`piece` with a dark rim of one pixel, so that it shows on any background."""
    picture, _ = blank(piece.width + 2, piece.height + 2)
    for corner in (0, 1), (2, 1), (1, 0), (1, 2):
        picture.paste(INK, corner, piece)
    return stamp(picture, piece)


def turned(picture, direction):
    """A picture that points right, made to point "Right", "Left", "Down" or "Up"."""
    return picture if direction == "Right" else picture.transpose(_TURNS[direction])


def slab(width, height, colour, bevel=1):
    """A rectangle lit from the top left."""
    picture, pen = blank(width, height, colour)
    for inset in range(bevel):
        right, bottom = width - 1 - inset, height - 1 - inset
        pen.line([(inset, bottom), (right, bottom), (right, inset)], darker(colour))
        pen.line([(inset, bottom - 1), (inset, inset), (right - 1, inset)], lighter(colour))
    return picture


def save_gif(picture, path):
    """Writes the exact colours of `picture`; index 0 is transparent."""
    pixels = [picture.getpixel((x, y)) for y in range(picture.height) for x in range(picture.width)]
    colours = sorted({pixel[:3] for pixel in pixels if pixel[3]})
    indexes = bytes(colours.index(pixel[:3]) + 1 if pixel[3] else 0 for pixel in pixels)
    indexed = Image.frombytes("P", picture.size, indexes)
    indexed.putpalette([255, 0, 255] + [part for colour in colours for part in colour])
    indexed.save(path, transparency=0, optimize=False, interlace=False)
