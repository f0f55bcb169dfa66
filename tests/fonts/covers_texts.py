#!/usr/bin/env python3
"""Fails unless the print face has a letter for every character of every text that the game can show.

Texts come from the code's string literals, from the text fields drawn in the art, and from the numbers
that the game writes out. A literal that is never shown costs nothing here: the code is plain ASCII.
"""

import argparse
import html
import pathlib
import re
import sys

from fontTools.ttLib import TTFont

NUMBERS = "0123456789-"
FIELD = re.compile(r"<text\b([^>]*)>(.*?)</text>", re.DOTALL)
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def literals(code):
    """The string literals of C++ code, with their escapes read."""
    at = 0
    while at < len(code):
        if code.startswith("//", at):
            at = code.find("\n", at)
            at = len(code) if at < 0 else at
        elif code.startswith("/*", at):
            at = code.index("*/", at) + 2
        elif code[at] in "\"'":
            quote = code[at]
            # 1'000: a digit separator, not a character
            if quote == "'" and at > 0 and code[at - 1].isalnum():
                at += 1
                continue
            text, at = [], at + 1
            while code[at] != quote:
                if code[at] == "\\":
                    at += 1
                    text.append(ESCAPES.get(code[at], code[at]))
                else:
                    text.append(code[at])
                at += 1
            at += 1
            if quote == '"':
                yield "".join(text)
        else:
            at += 1


def art_texts(drawing):
    """What the live text fields of a drawing show before the code gives them a text."""
    # Read as text: the art compiler takes drawings that a strict XML reader refuses.
    for attributes, content in FIELD.findall(drawing.read_text(encoding="utf-8")):
        if re.search(r"\sbox=", attributes):
            yield html.unescape(re.sub(r"<[^>]*>", "", content))


def texts(sources, art):
    for file in sorted(sources.rglob("*")):
        if file.suffix in {".cpp", ".h", ".in"}:
            for text in literals(file.read_text(encoding="utf-8")):
                yield file, text
    for file in sorted(art.rglob("*.svg")):
        for text in art_texts(file):
            yield file, text
    yield "numbers", NUMBERS


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("font")
    parser.add_argument("sources", type=pathlib.Path)
    parser.add_argument("art", type=pathlib.Path)
    arguments = parser.parse_args()

    letters = TTFont(arguments.font).getBestCmap()
    missing = {}
    for where, text in texts(arguments.sources, arguments.art):
        for character in text:
            if character.isprintable() and ord(character) not in letters:
                missing.setdefault(character, where)
    for character, where in sorted(missing.items()):
        print(f"{where}: U+{ord(character):04X} {character!r} is not in {arguments.font}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
