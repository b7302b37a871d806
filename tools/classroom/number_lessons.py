#!/usr/bin/env python3
"""The number lessons as make_classroom_content.py ships them: each lesson's bundle
("classroom-activity-<name>", on the common bundle), its activity descriptor with debug levels,
its phrases and task text, and the levels that play them on the math map (each lesson also has
its debug levels). The lessons themselves are in their families' modules."""

from classroom_kit import (COMMON, FV_FOLDER, MAIN_FV, NS, activity_descriptor, asset, write,
                           write_in)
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
# The lessons on the math map. A lesson sits in the block its phrases name (its debug block), in
# the order of its debug place; each plays on a level of its own. By activity: the level's id (the
# ids already shipped are kept, so stored results stay theirs) and its parameters (none: the
# lesson's first debug level). Lessons the placement level plays, and the tutorial gate the
# runner puts in front of it, have no level of their own.
PLACEMENT_ONLY = {"MathTutorial", "MathPreassesmentSearchForNumbers", "MathPreassesmentAmountDigit",
                  "MathPreassesmentColoring", "MathPreassesmentMakeNumberWall"}
LEVEL_IDS = {
    # The first block's road, after its placement test.
    counting_lessons.CRYSTALS.activity: ("MathBlock1Level4",
                                         [("number", "3"), ("subtractNumber", "2"),
                                          ("maxNumber", "5")]),
    "MathChooseBiggestByTenFrame": ("MathBlock1Level12", None),
    "MathChooseSmallestByTenFrame": ("MathBlock1Level13", None),
    "MathChooseTenFrameVoiceNumber": ("MathBlock1Level14", None),
    "MathChooseNumberByDiceNumberPath": ("MathBlock1Level15", None),
    "MathChooseNumberByDiceOneMoreOneLess": ("MathBlock1Level16", None),
    "MathChooseNumberMissingWithCounter": ("MathBlock1Level17", None),
    "MathChooseNumberLeftAfterSubtractionWithCounter": ("MathBlock1Level18", None),
    "MathMoveBuoysRightPlace": ("MathBlock1Level19", None),
    "MathMakeTenFrameWithColors": ("MathBlock1Level20", None),
    "MathChooseNumberDifferenceByTenFrame": ("MathBlock1Level21", None),
    "MathChooseNumberSumByTenFrame": ("MathBlock1Level22", None),
    "MathChooseBeadOneMoreOneLess": ("MathBlock1Level23", None),
    "MathChooseLastTurtle": ("MathBlock1Level24", None),
    "MathChooseNumberByBubbleBox": ("MathBlock1Level25", None),
    "MathMoveNumbers": ("MathBlock1Level26", None),
    "MathChooseTraysBiggest": ("MathBlock1Level27", None),
    "MathChooseTraysSmallest": ("MathBlock1Level28", None),
    "MathChooseTraysEqual": ("MathBlock1Level29", None),
    "MathMoveApplesByBubbleMathrack": ("MathBlock1Level30", None),
    "MathChooseCardsByNumber": ("MathBlock1Level31", None),
    # The bridge's sum is its scene's own.
    summative_bridge_lessons.BRIDGE.activity: ("MathBlock1Level8", []),
    summative_plate_lessons.LIGHTS_LESSON.activity: ("MathBlock1Level9", [("number", "6")]),
    summative_plate_lessons.PATTERNS_LESSON.activity: ("MathBlock1Level10", [("number", "7")]),
    summative_make_plate_lessons.MAKE_PLATE.activity: ("MathBlock1Level11",
                                                       [("numbers", "3,5,7"), ("number", "3")]),
    "MathSearch": ("MathBlock1Level32", None),
    # The second block's lessons.
    "MathMoveNumbers5_1": ("MathBlock2Level10", None),
    rod_lessons.BATTERY.activity: ("MathBlock2Level11", [("number", "5")]),
    "MathCuisenaireRodsMakeLadder": ("MathBlock2Level12", None),
    manipulative_lessons.TRAYS.activity: ("MathBlock2Level13", [("number", "3")]),
    abacus_lessons.TWO_ROPES.activity: ("MathBlock2Level14", [("number", "5")]),
    "MathHideAndSickMathrack5": ("MathBlock2Level16", None),
    "MathCuisenaireRodsWall": ("MathBlock2Level17", None),
    "MathCuisenaireRodsMakeTrain": ("MathBlock2Level18", None),
    "MathCuisenaireRodsCarPutWhiteRods": ("MathBlock2Level19", None),
    "MathCuisenaireRodsMakeAnimal": ("MathBlock2Level20", None),
}
# The number bonds carry their own levels (ids, parameters), each with parts that make a playable
# bond.
BOND_LEVELS = (bond_pair_lessons.LEVELS + bond_drum_lessons.LEVELS + bond_stone_lessons.LEVELS +
               [("MathBlock2Level9", bonds_lessons.WINDOWS.activity, [("number", "5")])])
LEVEL_IDS.update({activity: (level, properties) for level, activity, properties in BOND_LEVELS})
# Further levels of a lesson shown another way: (after the level, level id, activity, parameters).
VARIANT_LEVELS = [
    ("MathBlock2Level14", "MathBlock2Level15", abacus_lessons.TWO_ROPES.activity,
     abacus_lessons.PATTERN_LEVEL),
]


def block_index(block):
    return int(block[len("MathBlock"):]) - 1


def lesson_levels(block):
    """The block's lesson levels in curriculum order: (level id, activity, parameters)."""
    index = block_index(block)
    lessons = sorted((lesson for lesson in LESSONS
                      if lesson.debug[0] == index and lesson.activity not in PLACEMENT_ONLY),
                     key=lambda lesson: lesson.debug[1])
    levels = []
    for lesson in lessons:
        if lesson.activity not in LEVEL_IDS:
            raise SystemExit("The lesson %s has no level on the map." % lesson.activity)
        level, properties = LEVEL_IDS[lesson.activity]
        if properties is None:
            properties = sorted(lesson.debug[2][0].items())
        levels.append((level, lesson.activity, properties))
        levels += [(variant, activity, list(parameters))
                   for after, variant, activity, parameters in VARIANT_LEVELS if after == level]
    return levels


def phrases():
    lines = {}
    for lesson in LESSONS:
        lines.update(lesson.phrases)
    return lines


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
