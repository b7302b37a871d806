#!/usr/bin/env python3
"""The number lessons as make_classroom_content.py ships them: each lesson's bundle
("classroom-activity-<name>", on the common bundle), its activity descriptor with debug levels,
its phrases and task text, and the levels that play one of them on the math map (the others are
reached through the debug levels). The lessons themselves are in their families' modules."""

from classroom_kit import (COMMON, FV_FOLDER, MAIN_FV, NS, REQUIRED, activity_descriptor, asset,
                           own_road_level, write, write_in)
from number_scenery import lesson_reference
import abacus_lessons
import bond_drum_lessons
import bond_pair_lessons
import bond_stone_lessons
import bonds_lessons
import buoys_lessons
import cards_lessons
import choice_lessons
import colours_lessons
import counting_lessons
import dice_lessons
import manipulative_lessons
import placement_lessons
import river_lessons
import rod_animal_lessons
import rod_car_lessons
import rod_train_lessons
import rod_wall_lessons
import rod_lessons
import stairs_lessons
import summative_bridge_lessons
import summative_make_plate_lessons
import summative_plate_lessons
import tenframe_lessons
import tray_lessons

# By family; the debug lists sort by each lesson's own place.
LESSONS = (counting_lessons.LESSONS + tenframe_lessons.LESSONS + dice_lessons.LESSONS +
           buoys_lessons.LESSONS + colours_lessons.LESSONS + choice_lessons.LESSONS +
           tray_lessons.LESSONS + rod_lessons.LESSONS +
           stairs_lessons.LESSONS + river_lessons.LESSONS + manipulative_lessons.LESSONS +
           abacus_lessons.LESSONS + cards_lessons.LESSONS +
           rod_wall_lessons.LESSONS + rod_train_lessons.LESSONS +
           rod_car_lessons.LESSONS + rod_animal_lessons.LESSONS + placement_lessons.LESSONS +
           bonds_lessons.LESSONS + bond_pair_lessons.LESSONS + bond_drum_lessons.LESSONS +
           bond_stone_lessons.LESSONS +
           summative_bridge_lessons.LESSONS + summative_plate_lessons.LESSONS +
           summative_make_plate_lessons.LESSONS)
# What the debug menu lists of each lesson (the generator's debug table takes these in).
ACTIVITY_DEBUG = {lesson.activity: lesson.debug for lesson in LESSONS}
# The task popup's texts, as rows of the app's text table.
TEXTS = [row for lesson in LESSONS for row in [lesson.faq] + list(lesson.texts)]
TEXTS = [t for i, t in enumerate(TEXTS) if t not in TEXTS[:i]]
# Levels on the math map, each the first (and only) level of a road of its own: by block, (level
# id, map title, position in the block's space, activity, parameters).
LEVELS = {"MathBlock1": [
    ("MathBlock1Level4", "3", (10.4, 2.4), counting_lessons.CRYSTALS.activity,
     [("number", "3"), ("subtractNumber", "2"), ("maxNumber", "5")]),
    ("MathBlock1Level5", "5", (10.4, -0.6), rod_lessons.BATTERY.activity, [("number", "5")]),
    ("MathBlock1Level6", "3", (5.4, -2.6), manipulative_lessons.TRAYS.activity,
     [("number", "3")]),
    # The bridge's sum is its scene's own.
    ("MathBlock1Level8", "5", (15.4, 0.8), summative_bridge_lessons.BRIDGE.activity, []),
    ("MathBlock1Level9", "6", (15.4, -2.2), summative_plate_lessons.LIGHTS_LESSON.activity,
     [("number", "6")]),
    ("MathBlock1Level10", "7", (20.4, -0.6), summative_plate_lessons.PATTERNS_LESSON.activity,
     [("number", "7")]),
    ("MathBlock1Level11", "3", (20.4, 2.4), summative_make_plate_lessons.MAKE_PLATE.activity,
     [("numbers", "3,5,7"), ("number", "3")])],
    # The number bonds, each with parts that make a playable bond.
    "MathBlock2": (bond_pair_lessons.LEVELS + bond_drum_lessons.LEVELS +
                   bond_stone_lessons.LEVELS +
                   [("MathBlock2Level9", "5", (15.0, -0.6), bonds_lessons.WINDOWS.activity,
                     [("number", "5")])])}


def phrases():
    lines = {}
    for lesson in LESSONS:
        lines.update(lesson.phrases)
    return lines


def levels(block):
    """The block's number-lesson levels, as the curriculum lists levels."""
    return [(level, REQUIRED, "Task", [(activity, properties)])
            for level, _, _, activity, properties in LEVELS.get(block, [])]


def map_levels(block):
    return [own_road_level(level, title, position)
            for level, title, position, _, _ in LEVELS.get(block, [])]


def bundles():
    # Each view uses the mascot and its sounds of the common bundle.
    for bundle in sorted({lesson.bundle for lesson in LESSONS}):
        write("Bundles/%s/.bundle.json" % bundle, {"dependencies": [COMMON]})


def starting_event(lesson):
    """The descriptor's level event that says the lesson's own opening phrases; with a parameter
    name, the explanation is a template whose {0} is that parameter."""
    folder = FV_FOLDER + "LevelDescriptors/"

    def write_asset(name, kind, fields):
        write_in(MAIN_FV, folder + name + ".asset", {"type": NS + kind, "fields": fields})
        return asset(MAIN_FV, folder + name + ".asset")
    welcome, explanation = lesson.starting[:2]
    fields = {"_welcomingPhrase": welcome, "_taskExplanationPhrase": explanation}
    kind = "StartingPhraseLevelDescriptor"
    if len(lesson.starting) > 2:
        fields = {"_parameterName": lesson.starting[2], **fields}
        kind = "StartingPhraseInsertParameterLevelDescriptor"
    starting = write_asset(lesson.activity + "StartingPhrase", kind, fields)
    return [write_asset(lesson.activity + "Phrases", "LevelDescriptorEvent", {
        "_conditions": {"_items": []}, "_descriptors": {"_items": [starting]}})]


def descriptors():
    """Writes the lessons' descriptors; returns them for the descriptors' collector."""
    return [activity_descriptor(lesson.activity, lesson.bundle,
                                lesson_reference(lesson, lesson.view), lesson.icon,
                                lesson.faq[0], lesson.debug,
                                events=starting_event(lesson) if lesson.starting else None)
            for lesson in LESSONS]


def views():
    """Each view once (lessons that share a view share its bundle)."""
    written = set()
    for lesson in LESSONS:
        if (lesson.bundle, lesson.view) not in written:
            written.add((lesson.bundle, lesson.view))
            lesson.write(lesson)
