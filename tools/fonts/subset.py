#!/usr/bin/env python3
"""Cuts a typeface down to the letters that the game can show, under a name of its own.

The texts are English, so Latin letters and the signs around them are all that is kept. Every layout
feature, the hinting and the .notdef outline stay, so that what is kept draws exactly as it did in the
whole face. The face's licence reserves its name for the original, so the cut face is renamed.
"""

import argparse

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin, Latin-1 and Latin Extended-A. Add a sign here when a text needs one from beyond them.
SHOWN = [*range(0x20, 0x7F), *range(0xA0, 0x180)]
# The renderer's light hinting sets the raised letters of Latin-1 (ª ¹ ² ³ º) by the heights that it measures
# on the face's other raised and lowered letters: without them "²" is drawn a pixel off at some sizes.
RAISED = [*range(0x2B0, 0x2B9), 0x2C0, 0x2C1, *range(0x2E0, 0x2E5), *range(0x1D2C, 0x1D6B), 0x1D78,
          *range(0x1D9B, 0x1DC0), *range(0x2070, 0x2080)]

FAMILY = 1
SUBFAMILY = 2
UNIQUE = 3
FULL = 4
POSTSCRIPT = 6


def rename(font, family):
    style = font["name"].getDebugName(SUBFAMILY) or "Regular"
    names = {
        FAMILY: family,
        UNIQUE: f"{family} {style}",
        FULL: family if style == "Regular" else f"{family} {style}",
        POSTSCRIPT: f"{family.replace(' ', '')}-{style.replace(' ', '')}",
    }
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("family", help="the name of the cut face")
    arguments = parser.parse_args()

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    # SIL's own table, which the renderer never reads.
    options.drop_tables += ["Silt"]
    # The original's date stays, so that the same face always gives the same file.
    font = TTFont(arguments.source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=SHOWN + RAISED)
    subsetter.subset(font)
    rename(font, arguments.family)
    subset.save_font(font, arguments.target, options)


if __name__ == "__main__":
    main()
