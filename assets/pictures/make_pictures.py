#!/usr/bin/python3
"""Draws every picture under files/ and assets/ui/, and writes the notes beside them."""

import csv
from pathlib import Path

import blocks
import doors
import enemies
import interface
import plms
from canvas import save_gif

ASSETS = Path(__file__).resolve().parent.parent
FILES = ASSETS.parent / "files"


def _table(file_name):
    return csv.DictReader((ASSETS / file_name).read_text().splitlines(), delimiter="\t")


def _ship(stem, picture, notes=None):
    path = FILES / stem
    path.parent.mkdir(parents=True, exist_ok=True)
    save_gif(picture, path.with_suffix(".gif"))
    if notes:
        path.with_suffix(".txt").write_bytes(f"{notes}\r\n".encode())


def main():
    for row in _table("species.tsv"):
        marker = enemies.marker(int(row["width"]), int(row["height"]), row["family"], row["sign"], row["name"])
        _ship(f"enemies/{row['species']}", marker, row["name"])
    _ship("enemies/unknown", enemies.unknown())

    for row in _table("plms.tsv"):
        _ship(f"PLM/{row['type']}", plms.picture(row["name"]), row["name"])
    _ship("PLM/unknown", plms.unknown())

    for block_type, pattern in enumerate(blocks.patterns()):
        _ship(f"patterns/{block_type}", pattern)
    _ship("bts_special", blocks.special_strip())

    for direction in range(4):
        _ship(f"controls/telvo_bubble_{direction}", doors.button(direction, capped=True))
        _ship(f"controls/telvo_no_bubble_{direction}", doors.button(direction, capped=False))

    (ASSETS / "ui").mkdir(exist_ok=True)
    for name, picture in interface.pictures().items():
        picture.save(ASSETS / "ui" / f"{name}.png")


if __name__ == "__main__":
    main()
