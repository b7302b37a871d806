#!/usr/bin/env python3
"""The drag-a-choice lessons of the first block: the beads one more / one less (a necklace with a
gap in front of the bear lady), the last turtle and the bubble box (river_lessons.py), the stairs
and the two ladders (stairs_lessons.py). Each lesson's bundle holds its view template and what it
uses; number_lessons.py ships them."""

from classroom_kit import NS, comp, node, ref, sprite
from choice_scenery import (CHOICE, SCENERY, backdrop, base_fields,
                            character_controller, number_text, outline, round_png,
                            write_choice_view)
from number_scenery import Lesson, lesson_sound

# ---- the beads one more / one less --------------------------------------------------------------

BEADS_PHRASE = "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess"
BEADS_PHRASES = {
    BEADS_PHRASE + "_Welcome": "The bear lady is making a necklace!",
    BEADS_PHRASE + "_Explanation": "One bead is missing. Put the right bead in the gap.",
    # The lesson's own defaults.
    BEADS_PHRASE + "_Mis1": "Let's understand what one more means.",
    BEADS_PHRASE + "_Mis2": "Let's understand what one less means.",
    BEADS_PHRASE + "_Mis1_2": "And one more.",
    BEADS_PHRASE + "_Mis2_1": "And one less.",
    BEADS_PHRASE + "_Mis1_3": "This is the right bead.",
    BEADS_PHRASE + "_Mis1_4": "Now put the right bead in the gap.",
}
BEADS_FAQ = (BEADS_PHRASE + "_Faq", "Drag the bead with the missing number into the gap of the "
                                    "necklace, then press OK.")
# Bead colours (one template each), the necklace's places and the loose beads' places.
BEAD_COLOURS = [(235, 90, 90, 255), (90, 160, 235, 255), (250, 200, 60, 255),
                (120, 200, 110, 255), (190, 120, 220, 255)]
BEAD_SIZE = 1.2
NECKLACE = [(-4.2, 1.6), (-2.4, 1.2), (-0.6, 1.6)]
CHOICES = [(-4.4, -2.4), (-2.4, -2.4), (-0.4, -2.4)]
DICE_Y = -0.5
BEAR_AT = (4.6, -0.4)


def bead_template(lesson, index, rgba, shadow):
    """A numbered bead: its body first (the lesson draws it at order 4, its number at 5), the
    draggable and collider the choice set drives, the two shadows it fades and the outline the
    hints blink."""
    body = round_png(lesson, "Bead%d" % index, rgba)
    name = "Bead%d" % index
    return node(name, (0, 0, -0.1), [
        comp("Platform.SpriteRenderer", sprite=body, drawMode="Sliced",
             size={"x": BEAD_SIZE, "y": BEAD_SIZE}, sortingOrder=CHOICE),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp("Platform.BoxCollider2D", size={"x": BEAD_SIZE, "y": BEAD_SIZE})], [
        number_text("", 0.6, CHOICE + 1),
        node("Shadow", (0.08, -0.1, 0.05), [comp(
            "Platform.SpriteRenderer", sprite=shadow, drawMode="Sliced",
            size={"x": BEAD_SIZE, "y": BEAD_SIZE}, sortingOrder=CHOICE - 2)]),
        node("ShadowFlat", (0, -0.6, 0.05), [comp(
            "Platform.SpriteRenderer", sprite=shadow, drawMode="Sliced",
            size={"x": BEAD_SIZE, "y": 0.35}, sortingOrder=CHOICE - 2)]),
        outline((BEAD_SIZE, BEAD_SIZE), CHOICE - 1)])


def crystal_dice(lesson):
    """The second hint's die of crystals: its backs for up to five and for more, and the crystal
    it lays out with the two glows the hint blinks."""
    crystal = round_png(lesson, "Crystal", (80, 150, 230, 255), 24)
    dot = node("Crystal", (0, 0, -0.05), [comp(
        "Platform.SpriteRenderer", sprite=crystal, drawMode="Sliced", size={"x": 0.3, "y": 0.3},
        sortingOrder=SCENERY + 12)], [
        outline((0.3, 0.3), SCENERY + 11),
        outline((0.3, 0.3), SCENERY + 11, name="Outline2", colour="#7BD66B")])
    # The crystal is a template of its own: a child of the die would be cloned with it.
    return [node("CrystalDice", (0, 0, 0), [comp(NS + "Dice", _sizeX=0.28, _sizeY=0.28,
                                                 _spacing=0.9, _type="Vertical",
                                                 _prefab=ref("Templates/Crystal"))], [
        sprite("Back_1", (1.0, 1.0), "#FFFFFF", (0, 0, 0.05), order=SCENERY + 10, active=False),
        sprite("Back_2", (1.0, 1.9), "#FFFFFF", (0, -0.45, 0.05), order=SCENERY + 10,
               active=False)]), dot]


def beads_view(lesson):
    shadow = round_png(lesson, "BeadShadow", (255, 255, 255, 255))
    templates = [bead_template(lesson, i, rgba, shadow) for i, rgba in enumerate(BEAD_COLOURS)]
    contour = node("BeadContour", (0, 0, -0.05), [], [
        node("Ring", (0, 0, 0), [comp(
            "Platform.SpriteRenderer",
            sprite=round_png(lesson, "BeadContour", (255, 255, 255, 230), ring=0.16),
            drawMode="Sliced", size={"x": BEAD_SIZE, "y": BEAD_SIZE}, sortingOrder=CHOICE - 1)])])
    templates += [contour] + crystal_dice(lesson)
    bear = node("BearLady", BEAR_AT + (0,), [
        comp("Platform.Animator", controller=character_controller(
            lesson, "BearLady", ["Reset", "Right", "Wrong", "Unhappy"])),
        comp("Platform.BoxCollider2D", size={"x": 3.2, "y": 4.4})], [
        node("Body", (0, 0, 0), [], [
            sprite("Dress", (3.0, 3.0), "#E58FB8", (0, -0.9, 0.1), order=SCENERY + 2,
                   shape="Circle"),
            sprite("Head", (2.0, 1.9), "#9C6B43", (0, 1.3, 0), order=SCENERY + 3,
                   shape="Circle"),
            sprite("EarLeft", (0.6, 0.6), "#9C6B43", (-0.8, 2.1, 0.05), order=SCENERY + 2,
                   shape="Circle"),
            sprite("EarRight", (0.6, 0.6), "#9C6B43", (0.8, 2.1, 0.05), order=SCENERY + 2,
                   shape="Circle"),
            sprite("Muzzle", (0.8, 0.6), "#E6C8A0", (0, 1.0, -0.05), order=SCENERY + 4,
                   shape="Circle")]),
        node("Necklace", (0, 0.1, -0.1), [], [
            node("Place%d" % i, (round(-0.9 + 0.9 * i, 3), round(-0.15 if i == 1 else 0.1, 3),
                                 0), scale=(0.6, 0.6)) for i in range(3)])])
    fields = base_fields(BEADS_PHRASE + "_Welcome", BEADS_PHRASE + "_Explanation")
    fields.update({
        "_dropPoint": ref("Gap", "Platform.Transform"),
        "_animator": ref("BearLady", "Platform.Animator"),
        "_beadContour": ref("Templates/BeadContour"),
        "_beadTemplates": [ref("Templates/Bead%d" % i) for i in range(len(BEAD_COLOURS))],
        "_choicePositions": [ref("Choices/Place%d" % i, "Platform.Transform")
                             for i in range(len(CHOICES))],
        "_variants": [ref("Necklace/Place%d" % i, "Platform.Transform")
                      for i in range(len(NECKLACE))],
        "_bearessBeads": [ref("BearLady/Necklace/Place%d" % i, "Platform.Transform")
                          for i in range(3)],
        "_moveHandStart": ref("Choices/HandStart", "Platform.Transform"),
        "_bubblePoint": ref("BubblePoint", "Platform.Transform"),
        "_beadTakeClip": lesson_sound(lesson, "BeadTake", 0.12, 880, 0.2),
        "_beadPutClip": lesson_sound(lesson, "BeadPut", 0.15, 520, -0.2),
        "_bearWomanHappy": lesson_sound(lesson, "BearHappy", 0.5, 600, 0.5),
        "_bearWomanAngry": lesson_sound(lesson, "BearAngry", 0.5, 200, -0.3),
        "_bearCount": lesson_sound(lesson, "BearCount", 0.4, 420, 0.1),
        "_crystalDiceTemplate": ref("Templates/CrystalDice", NS + "Dice"),
        "_crystalDicePositions": [ref("Necklace/Dice%d" % i, "Platform.Transform")
                                  for i in range(len(NECKLACE))],
    })
    string = sprite("String", (5.0, 0.08), "#8B5A2B", (-2.4, 1.45, 0.2), order=SCENERY + 1)
    necklace = node("Necklace", (0, 0, 0), [], [
        node("Place%d" % i, (x, y, 0)) for i, (x, y) in enumerate(NECKLACE)] + [
        node("Dice%d" % i, (x, DICE_Y, 0)) for i, (x, _) in enumerate(NECKLACE)])
    choices = node("Choices", (0, 0, 0), [], [
        sprite("Tray", (6.4, 1.8), "#C8A26B", (-2.4, -2.5, 0.2), order=SCENERY + 1)] + [
        node("Place%d" % i, (x, y, 0)) for i, (x, y) in enumerate(CHOICES)] + [
        node("HandStart", (-2.4, -2.4, 0))])
    write_choice_view(lesson, fields, [
        string, necklace, choices, bear,
        node("Gap", NECKLACE[2] + (0,)),
        node("BubblePoint", (-2.4, 3.2, 0))], templates,
        scenery=backdrop("#F6E7D0", "#B9DB8F"))


BEADS = Lesson(
    activity="MathChooseBeadOneMoreOneLess",
    component="MathChooseBeadOneMoreOneLessActivity",
    bundle="classroom-activity-beads", folder="Classroom/Activities/Beads/",
    view="MathChooseBeadOneMoreOneLessView.prefab", icon="Beads", faq=BEADS_FAQ,
    debug=(0, 20, [{"number": "5"}, {"number": "5", "oneLess": "true"},
                   {"number": "3", "maxNumber": "6"}]),
    phrases=BEADS_PHRASES, write=beads_view)

LESSONS = [BEADS]
