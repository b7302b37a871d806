#!/usr/bin/env python3
"""The number lessons as make_classroom_content.py ships them: each lesson's bundle
("classroom-activity-<name>", on the common bundle), its activity descriptor with debug levels,
its phrases and task text, and the levels that play one of them on the math map (the others are
reached through the debug levels). The lessons themselves are in their families' modules."""

from classroom_kit import (COMMON, REQUIRED, activity_descriptor, own_road_level, write)
from number_scenery import lesson_reference
import counting_lessons

LESSONS = counting_lessons.LESSONS
# What the debug menu lists of each lesson (the generator's debug table takes these in).
ACTIVITY_DEBUG = {lesson.activity: lesson.debug for lesson in LESSONS}
# The task popup's texts, as rows of the app's text table.
TEXTS = [lesson.faq for lesson in LESSONS]
# Levels on the math map, each the first (and only) level of a road of its own: by block, (level
# id, map title, position in the block's space, activity, parameters).
LEVELS = {"MathBlock1": [
    ("MathBlock1Level4", "3", (1.6, 2.4), counting_lessons.CRYSTALS.activity,
     [("number", "3"), ("subtractNumber", "2"), ("maxNumber", "5")])]}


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
    for lesson in LESSONS:
        write("Bundles/%s/.bundle.json" % lesson.bundle, {"dependencies": [COMMON]})


def descriptors():
    """Writes the lessons' descriptors; returns them for the descriptors' collector."""
    return [activity_descriptor(lesson.activity, lesson.bundle,
                                lesson_reference(lesson, lesson.view), lesson.icon,
                                lesson.faq[0], lesson.debug)
            for lesson in LESSONS]


def views():
    for lesson in LESSONS:
        lesson.write(lesson)
