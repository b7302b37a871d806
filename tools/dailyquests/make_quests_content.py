#!/usr/bin/env python3
"""Writes the daily quests' and the parents' lectures' documents under content/: the daily
quests' settings "Configs/DailyQuestsConfig" with its dress-up items in unlock order (one item
asset each, named after the mascot's animator parameter and value that show it), and the
lecture list "Configs/nq-lectures" (two lectures). Run from the repository root; the output is
committed, so a build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import write  # noqa: E402  (the documents' one writer)

# (name, cost, slot: Top 0 / Middle 1 / Bottom 2, animator parameter, value)
STUFF = [
    ("RedHat", 1, 0, "Hat", 1),
    ("StripedShirt", 2, 1, "Tshirt", 1),
    ("BlueShorts", 2, 2, "Short", 1),
    ("RoundGlasses", 0, 0, "Glasses", 1),
    ("Sneakers", 3, 2, "Shoes", 1),
    ("StarShirt", 3, 1, "Tshirt", 2),
]

LECTURES = [
    {"Id": "89057b6b-3b15-4977-b252-9ae039dfc1b2", "Name": "reading_together",
     "Tid": "Nestora_Lecture_ReadingTogether", "PictureLinkWide": "", "VideoLink":
     "reading_together.mp4"},
    {"Id": "4f2d9a61-0c1e-4b7a-9d55-3e8b2f6a7c10", "Name": "counting_games",
     "Tid": "Nestora_Lecture_CountingGames", "PictureLinkWide": "", "VideoLink":
     "counting_games.mp4"},
]


def quests_config():
    for name, cost, slot, key, value in STUFF:
        write("Resources/Configs/DailyQuests/%s.asset.json" % name, {
            "type": "Velmoor.App.DailyQuests.StuffConfig",
            "fields": {"_cost": cost, "_position": slot, "_animatorParameterKey": key,
                       "_animatorParameterValue": value}})
    write("Resources/Configs/DailyQuestsConfig.asset.json", {
        "type": "Velmoor.App.DailyQuests.DailyQuestsConfig",
        "fields": {
            "_stuff": [{"asset": "Configs/DailyQuests/" + s[0]} for s in STUFF],
            "_questTextKey": "DailyQuests_QuestText",
            "_questCompletedTextKey": "DailyQuests_QuestCompletedText",
            "_questLocalizationKey": "quest",
            "_questCompletedLocalizationKey": "quest_completed",
            "_giftLocalizationKey": "gift",
            "_comeBackTomorrowLocalizationKey": "come_back_tomorrow",
            "_tutorialStep_1_LocalizationKey": "tutorial_1",
            "_tutorialStep_2_1_LocalizationKey": "tutorial_2_1",
            "_tutorialStep_2_2_LocalizationKey": "tutorial_2_2",
            "_localizationLanguages": ["English"],
        }})


def lectures():
    write("Resources/Configs/nq-lectures.json",
          [dict({"PictureLink": "", "TopicId": "", "Status": "", "Badge": ""}, **row)
           for row in LECTURES])


if __name__ == "__main__":
    quests_config()
    lectures()
