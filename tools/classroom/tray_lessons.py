#!/usr/bin/env python3
"""The tray lessons: trays of apples dragged onto tray places in front of hungry monkeys. The
biggest or smallest tray (one place; the biggest tray when "minNumber" is given, else the
smallest) ships as two descriptors over one view, each with its own opening phrases; the equal
trays (two places, the two trays of "number" apples). number_lessons.py ships them."""

from classroom_kit import NS, comp, effect, node, ref, sprite
from choice_scenery import (CHARACTER, CHOICE, SCENERY, backdrop, base_fields,
                            character_controller, outline, round_png, square_png,
                            write_choice_view)
from number_scenery import Lesson, lesson_asset, number_path

TRAYS = "classroom-activity-trays"
TRAYS_FOLDER = "Classroom/Activities/Trays/"
TRAY_SIZE = (2.2, 1.5)
APPLE = 0.36
# The monkeys' reactions; "Action" and the bool "Right" as the other monkey characters have them.
MONKEY_TRIGGERS = ["Fun", "Sad", "WantEat", "Action"]
TRAY_Y = -2.5
STRIP_AT = (-1.8, 2.7)


def clip(lesson, name, seconds, frequency, glide=0.0):
    """A plain audio clip (the tray lessons play clips, not sound assets)."""
    effect(lesson.bundle, lesson.folder + "Sounds/", name, seconds, frequency, glide)
    return lesson_asset(lesson, "Sounds/%s.wav" % name)


def apple_template(lesson):
    apple = round_png(lesson, "Apple", (220, 50, 50, 255), 24)
    return node("Apple", (0, 0, -0.05), [comp(
        "Platform.SpriteRenderer", sprite=apple, drawMode="Sliced", size={"x": APPLE, "y": APPLE},
        sortingOrder=CHOICE + 2)], [outline((APPLE, APPLE), CHOICE + 1)])


def tray_template(lesson):
    """One tray: a Dice of apples (the apples template apart, so a clone holds only its own
    apples), dragged by the tray itself, its count on a label and the outline the hints light."""
    board = square_png(lesson, "Tray", (200, 160, 110, 255), border=(140, 100, 60, 255))
    return node("Tray", (0, 0, 0), [
        comp("Platform.SpriteRenderer", sprite=board, drawMode="Sliced",
             size={"x": TRAY_SIZE[0], "y": TRAY_SIZE[1]}, sortingOrder=CHOICE),
        comp("Platform.BoxCollider2D", size={"x": TRAY_SIZE[0], "y": TRAY_SIZE[1]}),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp(NS + "Dice", _sizeX=0.26, _sizeY=0.26, _spacing=0.9, _type="Horizontal",
             _prefab=ref("Templates/Apple"))], [
        sprite("Outline", (TRAY_SIZE[0] + 0.25, TRAY_SIZE[1] + 0.25), "#F2C94C", (0, 0, 0.02),
               order=CHOICE - 1, active=False),
        node("Label", (0, -TRAY_SIZE[1] / 2 - 0.3, -0.05), [], [
            sprite("Back", (0.6, 0.5), "#FFFFFF", (0, 0, 0.02), order=CHOICE + 1),
            node("Text", (0, 0, -0.01), [comp(
                "Platform.TextMesh", m_Text="", m_FontSize=40, m_CharacterSize=0.1,
                m_Anchor="MiddleCenter", m_Alignment="Center", m_Color="#2D3A66",
                sortingOrder=CHOICE + 3)])])])


def monkey(lesson, name, position, thin=False):
    width = 1.3 if thin else 1.9
    return node(name, position + (0,), [
        comp("Platform.Animator", controller=character_controller(
            lesson, "Monkey", MONKEY_TRIGGERS, bools=["Right"]))], [
        node("Body", (0, 0, 0), [], [
            sprite("Belly", (width, 1.8), "#8C5A32", (0, -0.4, 0.05), order=CHARACTER,
                   shape="Circle"),
            sprite("Head", (1.3, 1.2), "#8C5A32", (0, 0.8, 0), order=CHARACTER + 1,
                   shape="Circle"),
            sprite("Face", (0.8, 0.6), "#F0C8A0", (0, 0.7, -0.01), order=CHARACTER + 2,
                   shape="Circle")])])


def tray_place(name, position):
    """A tray place: the drop point, its first sprite renderer the outline that glows."""
    return node(name, position + (0,), [], [
        sprite("Outline", (TRAY_SIZE[0] + 0.3, TRAY_SIZE[1] + 0.3), "#FFFFFF", (0, 0, 0.1),
               order=SCENERY + 2),
        sprite("Mat", (TRAY_SIZE[0], TRAY_SIZE[1]), "#E9DCC2", (0, 0, 0.09), order=SCENERY + 3)])


def trays_fields(lesson, places):
    return {
        "_tray": ref("Templates/Tray", NS + "Dice"),
        "_trayPlaces": [ref("Trays/Place%d" % i, "Platform.Transform") for i in range(places)],
        "_monkeyFunClip": clip(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": clip(lesson, "MonkeySad", 0.5, 300, -0.4),
        "_takeTrayClip": clip(lesson, "TakeTray", 0.12, 880, 0.2),
        "_placeTrayClip": clip(lesson, "PlaceTray", 0.15, 520, -0.2),
        "_mathPath": ref("NumberPath", NS + "Mathpath"),
        "_handStartLeft": ref("HandStartLeft", "Platform.Transform"),
        "_handStartRight": ref("HandStartRight", "Platform.Transform"),
    }


def trays_row(xs):
    return node("Trays", (0, 0, 0), [], [node("Place%d" % i, (x, TRAY_Y, 0))
                                         for i, x in enumerate(xs)])


def write_trays_view(lesson, fields, children):
    write_choice_view(lesson, fields, children + [
        number_path("NumberPath", STRIP_AT, count=10, step=0.62, order=SCENERY + 20),
        node("HandStartLeft", (-5.0, TRAY_Y, 0)), node("HandStartRight", (1.4, TRAY_Y, 0))],
        [tray_template(lesson), apple_template(lesson)],
        scenery=backdrop("#E3F4D7", "#B9DB8F", ground_y=-2.9, ground_height=4.4),
        mossel_at=(-7.4, 0.9, 0))


# ---- the biggest or smallest tray ---------------------------------------------------------------

BIGGEST_PHRASE = "Classroom_Math_Block1_Choose_Tray_Biggest"
SMALLEST_PHRASE = "Classroom_Math_Block1_Choose_Tray_Smallest"
# The counting hint's start, shared with the bubble box.
COUNT_APPLES = "Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis2"
TRAY_PHRASES = {
    BIGGEST_PHRASE + "_Welcome": "The big monkey is very hungry!",
    BIGGEST_PHRASE + "_Explanation": "Give it the tray with the most apples.",
    SMALLEST_PHRASE + "_Welcome": "The thin monkey is not very hungry.",
    SMALLEST_PHRASE + "_Explanation": "Give it the tray with the fewest apples.",
    BIGGEST_PHRASE + "_Mis1": "Put the tray with the most apples in front of the monkey.",
    SMALLEST_PHRASE + "_Mis1": "Put the tray with the fewest apples in front of the monkey.",
    BIGGEST_PHRASE + "_Mis2": "Look, this tray has the most apples.",
    SMALLEST_PHRASE + "_Mis2": "Look, this tray has the fewest apples.",
    COUNT_APPLES: "Let's count the apples together.",
}
TRAY_FAQ = (BIGGEST_PHRASE + "_Faq", "Drag the tray the monkey asks for in front of it, then "
                                     "press OK.")
PLACE_AT = (5.2, -0.2)
MONKEY_AT = (5.2, 1.9)


def tray_view(lesson):
    fields = base_fields(BIGGEST_PHRASE + "_Welcome", BIGGEST_PHRASE + "_Explanation")
    fields.update(trays_fields(lesson, 3))
    fields.update({
        "_monkey1": ref("Monkey", "Platform.Animator"),
        "_monkeyThin": ref("MonkeyThin", "Platform.Animator"),
        "_trayPlace1": ref("TrayPlace", "Platform.Transform"),
        "_handTargetLeft": ref("HandStartLeft", "Platform.Transform"),
        "_handTargetRight": ref("HandStartRight", "Platform.Transform"),
        "_placeTrayWithBiggestNumberAudioName": BIGGEST_PHRASE + "_Mis1",
        "_placeTrayWithSmallestNumberAudioName": SMALLEST_PHRASE + "_Mis1",
        "_lookTrayWithBiggestNumberAudioName": BIGGEST_PHRASE + "_Mis2",
        "_lookTrayWithSmallestNumberAudioName": SMALLEST_PHRASE + "_Mis2",
        "_letsCountApplesTogetherAudioName": COUNT_APPLES,
    })
    write_trays_view(lesson, fields, [
        trays_row([-4.6, -1.8, 1.0]), tray_place("TrayPlace", PLACE_AT),
        monkey(lesson, "Monkey", MONKEY_AT), monkey(lesson, "MonkeyThin", MONKEY_AT, thin=True)])


def tray_lesson(activity, phrase, order, debug):
    return Lesson(
        activity=activity, component="MathChooseTraysBiggestSmallest", bundle=TRAYS,
        folder=TRAYS_FOLDER, view="MathChooseTraysBiggestSmallestView.prefab", icon="Trays",
        faq=TRAY_FAQ, debug=(0, order, debug), phrases=TRAY_PHRASES, write=tray_view,
        starting=(phrase + "_Welcome", phrase + "_Explanation"))


# "minNumber" alone: the others below "number" (biggest); "maxNumber" alone: above (smallest).
BIGGEST = tray_lesson("MathChooseTraysBiggest", BIGGEST_PHRASE, 30,
                      [{"number": "5", "minNumber": "2"}, {"number": "8", "minNumber": "4",
                                                           "maxNumber": "7"}])
SMALLEST = tray_lesson("MathChooseTraysSmallest", SMALLEST_PHRASE, 31,
                       [{"number": "2", "maxNumber": "5"}, {"number": "4", "maxNumber": "8"}])

# ---- the equal trays ----------------------------------------------------------------------------

EQUAL_PHRASE = "Classroom_Math_Block1_Choose_Trays_Equal"
EQUAL_PHRASES = {
    EQUAL_PHRASE + "_Welcome": "Two monkeys want the same number of apples!",
    EQUAL_PHRASE + "_Explanation": "Find the two trays with as many apples, and give one to each "
                                   "monkey.",
    EQUAL_PHRASE + "_Mis1": "Find two trays with the same number of apples.",
    EQUAL_PHRASE + "_Mis2": "Let's count the apples on the trays together.",
    EQUAL_PHRASE + "_Mis2_2": "Here they are.",
    EQUAL_PHRASE + "_Mis2_3": "On these trays the apples are equal.",
}
EQUAL_FAQ = (EQUAL_PHRASE + "_Faq", "Drag the two trays with as many apples in front of the "
                                    "monkeys, then press OK.")
EQUAL_PLACES = ((1.4, -0.1), (5.4, -0.1))


def equal_view(lesson):
    fields = base_fields(EQUAL_PHRASE + "_Welcome", EQUAL_PHRASE + "_Explanation")
    fields.update(trays_fields(lesson, 4))
    fields.update({
        "_monkey1": ref("MonkeyLeft", "Platform.Animator"),
        "_monkey2": ref("MonkeyRight", "Platform.Animator"),
        "_equalSign": ref("EqualSign"),
        "_trayPlace1": ref("TrayPlaceLeft", "Platform.Transform"),
        "_trayPlace2": ref("TrayPlaceRight", "Platform.Transform"),
        "_leftPlaceOutline": ref("TrayPlaceLeft/Outline", "Platform.SpriteRenderer"),
        "_rightPlaceOutline": ref("TrayPlaceRight/Outline", "Platform.SpriteRenderer"),
        "_findTwoTraysWithEqualCountAudioName": EQUAL_PHRASE + "_Mis1",
    })
    (lx, ly), (rx, ry) = EQUAL_PLACES
    equal = node("EqualSign", ((lx + rx) / 2, ly, -0.1), [], [
        sprite("Top", (0.7, 0.16), "#2D3A66", (0, 0.16, 0), order=SCENERY + 10),
        sprite("Bottom", (0.7, 0.16), "#2D3A66", (0, -0.16, 0), order=SCENERY + 10)],
        active=False)
    write_trays_view(lesson, fields, [
        trays_row([-6.0, -3.4, -0.8, 1.8]),
        tray_place("TrayPlaceLeft", EQUAL_PLACES[0]), tray_place("TrayPlaceRight", EQUAL_PLACES[1]),
        monkey(lesson, "MonkeyLeft", (lx, 2.0)), monkey(lesson, "MonkeyRight", (rx, 2.0)), equal])


EQUAL = Lesson(
    activity="MathChooseTraysEqual", component="MathChooseTraysEqual",
    bundle="classroom-activity-trays-equal", folder="Classroom/Activities/TraysEqual/",
    view="MathChooseTraysEqualView.prefab", icon="Trays", faq=EQUAL_FAQ,
    debug=(0, 32, [{"number": "3"}, {"number": "1"}, {"number": "9"}]),
    phrases=EQUAL_PHRASES, write=equal_view)

LESSONS = [BIGGEST, SMALLEST, EQUAL]
