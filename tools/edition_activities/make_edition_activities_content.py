#!/usr/bin/env python3
"""Writes the licensed edition's play activities: per activity its bundle ("marwen-<activity>",
packed and served like every bundle) with its environment, play field and pictures, below
"Marwen/"; the voices of its module go to its section's voice bundles, which
make_edition_content writes. The activities' descriptions, levels and sections are written by
tools/edition/make_edition_content.py, which finds them through activity_levels.py (its docstring
says what an activity's module holds). Writes only its own files, the same bytes on every run.
Run from the repository root after tools/edition/; the output is committed, so a build needs no
Python."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "edition"))

import activity_levels  # noqa: E402
import make_edition_content as edition  # noqa: E402


def main():
    kit = edition.Kit
    written = set()
    for *_rest, names in activity_levels.LEVELS:
        for _n, module in activity_levels.activity_modules(names):
            if module.BUNDLE in written:
                continue
            written.add(module.BUNDLE)
            edition.write("Bundles/%s/.bundle.json" % module.BUNDLE, {})
            for name, document in sorted(module.documents(kit).items()):
                # Its voices go to its section's voice bundles (make_edition_content).
                if not isinstance(document, edition.Speech):
                    edition.write_in(module.BUNDLE, name, document)


if __name__ == "__main__":
    main()
