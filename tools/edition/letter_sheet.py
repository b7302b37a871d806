"""The edition's letter sprite sheet, for tools/edition/kit_content.py: one white glyph on clear
per character in the order the activities number their inline sprites ("<sprite=N>": the digits
0-9, then "A"-"Z" as 10-35, then "a"-"z" as 36-61), and the sprite asset that names them. The
glyphs are a 5 x 7 font whose dots are drawn as round pen strokes joining their neighbours, so a
letter reads as written; the label's colour tints them. The same bytes on every run."""

import math

CHARACTERS = ("0123456789" + "".join(chr(c) for c in range(ord("A"), ord("Z") + 1))
              + "".join(chr(c) for c in range(ord("a"), ord("z") + 1)))

# 5 x 7 glyphs, top row first.
GLYPHS = {
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "f": ["..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."],
    "g": [".....", ".####", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "j": ["...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": [".....", ".....", "####.", "#...#", "####.", "#....", "#...."],
    "q": [".....", ".....", ".####", "#...#", ".####", "....#", "....#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": [".....", ".....", "#...#", "#...#", ".####", "....#", ".###."],
    "z": [".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"],
}

CELL = 10          # pixels between dot centres
MARGIN = 8         # clear border around the glyph
PEN = 4.2          # stroke half width in pixels
SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
WIDTH, HEIGHT = 4 * CELL + 2 * MARGIN, 6 * CELL + 2 * MARGIN


def strokes(rows):
    """The pen's segments: every dot to its right, lower and (where no straight neighbour
    closes the corner) diagonal neighbours; a lone dot is a segment of length 0."""
    on = {(c, r) for r, line in enumerate(rows) for c, mark in enumerate(line) if mark == "#"}
    segments = []
    for c, r in sorted(on):
        joined = False
        for dc, dr in ((1, 0), (0, 1)):
            if (c + dc, r + dr) in on:
                segments.append(((c, r), (c + dc, r + dr)))
                joined = True
        for dc in (1, -1):
            corner = (c + dc, r + 1)
            if corner in on and (c + dc, r) not in on and (c, r + 1) not in on:
                segments.append(((c, r), corner))
                joined = True
        if not joined and not any((c - dc, r - dr) in on
                                  for dc, dr in ((1, 0), (0, 1), (1, 1), (-1, 1))):
            segments.append(((c, r), (c, r)))
    return [((MARGIN + a[0] * CELL, MARGIN + a[1] * CELL),
             (MARGIN + b[0] * CELL, MARGIN + b[1] * CELL)) for a, b in segments]


def _distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def glyph_png(character, png):
    """The character's glyph as PNG bytes (white, its coverage as alpha); `png` is the
    generators' PNG writer."""
    segments = strokes(GLYPHS[character])
    reach = PEN + 1

    def pixel(x, y):
        near = [(a, b) for a, b in segments
                if min(a[0], b[0]) - reach <= x <= max(a[0], b[0]) + reach and
                min(a[1], b[1]) - reach <= y <= max(a[1], b[1]) + reach]
        if not near:
            return (255, 255, 255, 0)
        covered = sum(1 for dx, dy in SAMPLES
                      if any(_distance(x + dx, y + dy, a, b) <= PEN for a, b in near))
        return (255, 255, 255, int(round(255 * covered / len(SAMPLES))))
    return png(WIDTH, HEIGHT, pixel)


def sprite_file(folder, character):
    """Upper and lower case share a file system that may not tell them apart: "Upper_A",
    "Lower_a", "Digit_0"."""
    kind = "Digit" if character.isdigit() else ("Upper" if character.isupper() else "Lower")
    return "%sLetters/%s_%s.png" % (folder, kind, character)


def sprite_asset(folder, asset):
    """The sprite asset over the glyphs, in the activities' numbering; `asset` makes an
    engine-object field of a file below "Marwen/" of the common bundle."""
    return {"type": "Platform.SpriteAsset", "fields": {
        "m_Names": list(CHARACTERS),
        "m_Sprites": [asset(sprite_file(folder, c)) for c in CHARACTERS]}}


def documents(folder, asset, png):
    """{file below "Marwen/": document} of the sheet: the glyphs and the sprite asset."""
    made = {sprite_file(folder, c): glyph_png(c, png) for c in CHARACTERS}
    made[folder + "Letters.asset"] = sprite_asset(folder, asset)
    return made
