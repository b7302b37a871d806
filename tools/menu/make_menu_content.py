#!/usr/bin/env python3
"""Writes the main menu's documents under content/: the skills configuration
"Configs/Skills/SkillsConfig" (the level table and one entry per skill, with no exercises until
the games add theirs). Run from the repository root; the output is committed, so a build needs
no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import write  # noqa: E402  (the documents' one writer)


# (skill, value, colour, games by GameContentId value)
SKILLS = [
    ("Math", 1, "#F2994A", [5, 16, 11]),
    ("Logic", 2, "#9B51E0", [1, 7, 10]),
    ("Reading", 3, "#2F80ED", [3, 19, 20]),
    ("Science", 4, "#27AE60", [7, 9, 2]),
    ("Creativity", 5, "#EB5757", [8, 6, 15]),
    ("Social", 6, "#F2C94C", [12, 13, 4]),
]


def skills_config():
    write("Resources/Configs/Skills/SkillsConfig.asset.json", {
        "type": "Velmoor.App.Skills.SkillsConfig",
        "fields": {
            "Levels": [{"TasksAmount": amount} for amount in (5, 10, 15, 20, 30)],
            "Skills": [{"asset": "Configs/Skills/Skill" + name} for name, _, _, _ in SKILLS],
        }})
    for name, value, colour, games in SKILLS:
        write("Resources/Configs/Skills/Skill%s.asset.json" % name, {
            "type": "Velmoor.App.Skills.SkillsGameConfig",
            "fields": {"Skill": value, "Color": colour, "Contents": games}})


if __name__ == "__main__":
    skills_config()
