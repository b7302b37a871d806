#!/usr/bin/env python3
"""Writes content/CREDITS.md: the source and licence of every picture under content/, read from
the "Source" and "Licence" chunks that tools/art/art.py puts in each PNG it encodes. A picture
without them was drawn by a generator's own code (tools/). Runs after every other generator, so
it sees what they wrote. Run from the repository root; the output is committed."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from art import LIBRARIES, codepoints, read_credit  # noqa: E402
from pictures import PICTURES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "video_contents"))
import episodes  # noqa: E402  (the drawn episodes and what they show)

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def pictures():
    for folder, dirs, files in os.walk(ROOT):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith(".png"):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, ROOT).replace(os.sep, "/"), full


def main():
    by_library = {kind: [] for kind in LIBRARIES}
    names = {library: kind for kind, (library, _, _) in LIBRARIES.items()}
    for path, full in pictures():
        with open(full, "rb") as picture:
            credit = read_credit(picture.read())
        if credit is None:
            by_library["drawn"].append((path, "drawn by code"))
            continue
        library, _, what = credit[0].partition(": ")
        kind = names.get(library, "drawn")
        if "; " in credit[1]:
            what += " (licences: %s)" % credit[1]
        by_library[kind].append((path, what))

    lines = ["# Credits", "",
             "Every picture under content/ and where it comes from. The generators in tools/ "
             "render them from the Debian packages below (or draw them in code) and write this "
             "file; do not edit it by hand.", "",
             "| source | Debian package | licence | pictures |", "| --- | --- | --- | --- |"]
    for kind, (library, package, licence) in LIBRARIES.items():
        lines.append("| %s | %s | %s | %d |" % (library, package, licence,
                                                len(by_library[kind])))
    lines.append("")
    lines.append("Noto Color Emoji: Copyright Google Inc., SIL Open Font License 1.1. Material "
                 "Design Icons: Copyright Google Inc., Apache License 2.0. Openclipart: "
                 "dedicated to the public domain (CC0 1.0) by their authors.")
    for kind, (library, _, licence) in LIBRARIES.items():
        if not by_library[kind]:
            continue
        lines += ["", "## %s (%s)" % (library, licence), ""]
        lines += ["- `%s`: %s" % (path, what) for path, what in by_library[kind]]
    lines += ["", "## Videos", "",
              "The cartoons' and songs' episodes (content/Server/Videos) are drawn by "
              "tools/video_contents/episodes.py with Noto Color Emoji (SIL Open Font License "
              "1.1) and DejaVu Sans Bold (fonts-dejavu-core, the DejaVu fonts licence) for "
              "the words; the voices are spoken by espeak-ng, the tunes synthesised. The test "
              "episodes (episode<n>_*.mp4) and the classroom's "
              "lesson clip are drawn by code (tools/video_contents/encoder).", ""]
    for episode in episodes.EPISODES:
        shown = sorted({actor.picture for actor in episode.actors})
        lines.append("- `Server/Videos/%s_*.mp4`: %s" % (episode.name, ", ".join(
            "%s (%s)" % (name, codepoints(PICTURES[name])) for name in shown)))
    with open(os.path.join(ROOT, "CREDITS.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
