#!/usr/bin/env python3
"""Writes the app's text table, content/Resources/Localization/Sampler.csv, its one writer: the
rows the generators declare (their TEXTS: key and English text) replace the rows of those keys
where they stand, new keys are appended, and every other row (written by hand) stays as it is.
The other languages show the English text until translated. Runs after the generators whose
texts it takes (make content); the output is committed, so a build needs no Python."""

import os
import sys

TOOLS = os.path.join(os.path.dirname(__file__), "..")
for folder in ("shell_content", "menu", "parents_content", "onboarding", "video_contents",
               "classroom", "dino", "edition", "english"):
    sys.path.insert(0, os.path.join(TOOLS, folder))

import make_classroom_content  # noqa: E402
import make_dino_content  # noqa: E402
import make_edition_content  # noqa: E402
import make_english_content  # noqa: E402
import make_menu_content  # noqa: E402
import make_onboarding_content  # noqa: E402
import make_parents_content  # noqa: E402
import make_tutorial_content  # noqa: E402
import make_video_contents  # noqa: E402
import video_player_view  # noqa: E402
from make_shell_content import ROOT  # noqa: E402

TABLE = os.path.join(ROOT, "Resources", "Localization", "Sampler.csv")
LANGUAGES = 3  # English, Russian, Arabic: the table's columns after the key


def declared_rows():
    rows = {}
    for key, text in (make_menu_content.TEXTS + make_parents_content.TEXTS +
                      make_onboarding_content.TEXTS + make_tutorial_content.TEXTS +
                      make_video_contents.TEXTS + video_player_view.TEXTS +
                      make_classroom_content.TEXTS + make_dino_content.TEXTS +
                      make_edition_content.TEXTS + make_english_content.TEXTS):
        if key in rows:
            raise SystemExit(f"make_text_table: the key {key} is declared twice")
        rows[key] = key + "".join(f',"{text}"' for _ in range(LANGUAGES))
    return rows


def main():
    ours = declared_rows()
    with open(TABLE, encoding="utf-8", newline="") as table:
        rows = table.read().splitlines()
    present = {row.split(",", 1)[0] for row in rows}
    rows = [ours.get(row.split(",", 1)[0], row) for row in rows]
    rows += [row for key, row in ours.items() if key not in present]
    with open(TABLE, "w", encoding="utf-8", newline="") as table:
        table.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
