#!/usr/bin/env python3
"""Writes the shared picture library (tools/art/pictures.py) under
content/Resources/Sampler/Pictures/: one PNG a picture, rendered from Noto Color Emoji or
Openclipart, with a sprite sidecar that makes it one unit wide. Pictures no longer in the
library are removed. Run from the repository root; the output is committed."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import art  # noqa: E402
from pictures import FOLDER, PAINTABLE, PICTURES, SIZE  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def render_image(entry):
    if isinstance(entry, tuple) and entry[0] == "clipart":
        return art.clipart_image(entry[1], SIZE)
    return art.emoji_image(entry, SIZE)


def rendered(name, entry):
    """{file name without extension: PNG bytes} of a picture and its colouring-page forms."""
    picture = render_image(entry)
    kind, source = picture.info["credit"]
    made = {name: art.encode(picture, kind, source)}
    if name in PAINTABLE:
        made[name + "Pale"] = art.encode(art.pale(picture), kind, source)
        made[name + "Outline"] = art.encode(art.silhouette(picture, (93, 109, 126)), kind, source)
    return made


def main():
    folder = os.path.join(ROOT, "Resources", FOLDER)
    os.makedirs(folder, exist_ok=True)
    wanted = set()
    for name, entry in sorted(PICTURES.items()):
        for file, data in sorted(rendered(name, entry).items()):
            art.write_bytes(ROOT, "Resources/%s%s.png" % (FOLDER, file), data)
            with open(os.path.join(folder, file + ".sprite.json"), "w", encoding="utf-8") as out:
                json.dump({"pixelsPerUnit": SIZE}, out)
                out.write("\n")
            wanted |= {file + ".png", file + ".sprite.json"}
    for stale in sorted(set(os.listdir(folder)) - wanted):
        os.remove(os.path.join(folder, stale))


if __name__ == "__main__":
    main()
