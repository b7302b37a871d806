#!/usr/bin/env python3
"""The counting lessons answered on a number drum under the gates: the crystal counter (count the
crystals left after some fall away). Each lesson's bundle holds its view template and what the
view uses; number_lessons.py ships them."""

from classroom_kit import NS, comp, node, ref
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, drum, drum_fields, gates,
                            gates_fields, hands, lesson_png, lesson_sound, polygon, tile_template,
                            write_view)

# ---- the crystal counter ------------------------------------------------------------------------

CRYSTALS_PHRASE = "Classroom_Math_Block1_Choose_Number_ByCrystals_Counter"
CRYSTALS_PHRASES = {
    CRYSTALS_PHRASE + "_Welcome": "Look at the shiny crystals!",
    CRYSTALS_PHRASE + "_Explanation": "Some crystals fall away. Tap the crystals that are left, "
                                      "one by one, and count them.",
    # Followed by the spoken count.
    CRYSTALS_PHRASE + "_Explanation2": "Now turn the drum to this number:",
    CRYSTALS_PHRASE + "_Mis1": "Count the crystals, then turn the drum to their number.",
    CRYSTALS_PHRASE + "_LetsCount": "Let's count the crystals together.",
    # The lesson's own default for the second hint's choice.
    CRYSTALS_PHRASE + "_Mis2": "Now choose that number on the drum.",
}
CRYSTALS_FAQ = (CRYSTALS_PHRASE + "_Faq",
                "Tap the crystals that are left to count them, turn the drum to their number, "
                "then press OK.")
# The row of crystals above the gates; each crystal CRYSTAL_SIZE, CRYSTAL_STEP apart at most.
CRYSTALS_ROW = (0.0, 2.3)
CRYSTAL_SIZE = (1.1, 1.3)
CRYSTAL_STEP = 1.5
CRYSTAL_OUTLINE = [(0.5, 0.98), (0.92, 0.68), (0.72, 0.03), (0.28, 0.03), (0.08, 0.68)]
CRYSTAL_TOP = [(0.5, 0.98), (0.92, 0.68), (0.5, 0.6), (0.08, 0.68)]


def crystal_pictures(lesson):
    """The plain crystal and the lit one (brighter, in a glow)."""
    def gem(name, body, top, glow=None):
        shapes = []
        if glow:
            shapes.append((glow, lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.24))
        shapes += [(body, polygon(CRYSTAL_OUTLINE)), (top, polygon(CRYSTAL_TOP)),
                   ((255, 255, 255, 200), polygon([(0.3, 0.55), (0.38, 0.6), (0.3, 0.2),
                                                   (0.24, 0.25)]))]
        return lesson_png(lesson, name, shapes, 44, 52)
    return (gem("Crystal", (70, 130, 220, 255), (140, 190, 250, 255)),
            gem("CrystalLight", (120, 200, 255, 255), (210, 240, 255, 255),
                glow=(255, 240, 150, 170)))


def crystal_template(lesson, plain, lit, path="Templates/Crystal"):
    """One crystal: its renderer shows the plain or the lit picture; its button counts it."""
    crystal = NS + "Crystal"
    return node("Crystal", (0, 0, -0.1), [
        comp("Platform.SpriteRenderer", sprite=plain, drawMode="Sliced",
             size={"x": CRYSTAL_SIZE[0], "y": CRYSTAL_SIZE[1]}, sortingOrder=OBJECT_ORDER),
        comp("Platform.BoxCollider2D", size={"x": CRYSTAL_SIZE[0], "y": CRYSTAL_SIZE[1]}),
        comp(NS + "Button2D",
             _onButtonClick=[{"target": ref(path, crystal), "method": "ButtonClickHandler"}]),
        comp(crystal, _button=ref(path, NS + "Button2D"), _crystal=plain, _crystalLight=lit,
             _sprite=ref(path, "Platform.SpriteRenderer"))])


def crystals_view(lesson):
    plain, lit = crystal_pictures(lesson)
    fields = base_fields(lesson, CRYSTALS_PHRASE + "_Welcome", CRYSTALS_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update(drum_fields(CRYSTALS_PHRASE + "_Mis1"))
    fields.update({
        "_crystalTemplate": ref("Templates/Crystal"),
        "_crystalsLayout": ref("Crystals", NS + "HorizontalLayoutGroup2D"),
        "_taskExplanationPhrase2": CRYSTALS_PHRASE + "_Explanation2",
        "_crystalTapSound": lesson_sound(lesson, "CrystalTap", 0.15, 1320, 0.2),
        "_letsCountCrystalsAudioName": CRYSTALS_PHRASE + "_LetsCount",
        "_nowChooseNumberAudioName": CRYSTALS_PHRASE + "_Mis2",
    })
    templates = node("Templates", (0, 60, 0), [], [
        tile_template(lesson), crystal_template(lesson, plain, lit)] + hands())
    write_view(lesson, fields, [
        node("Crystals", (CRYSTALS_ROW[0], CRYSTALS_ROW[1], 0), [
            comp(NS + "HorizontalLayoutGroup2D", _defaultStep=CRYSTAL_STEP, _minStep=1.0,
                 _maxDelta=11.0)]),
        gates(lesson),
        drum(lesson),
        templates])


CRYSTALS = Lesson(
    activity="MathChooseNumberByCrystalsCounter",
    component="MathChooseNumberByCrystalsCounterActivity",
    bundle="classroom-activity-crystals", folder="Classroom/Activities/Crystals/",
    view="MathChooseNumberByCrystalsCounterView.prefab", icon="Crystals", faq=CRYSTALS_FAQ,
    debug=(0, 4, [{"number": "3", "subtractNumber": "2", "maxNumber": "5"},
                  {"number": "4", "subtractNumber": "0", "maxNumber": "5"},
                  {"number": "6", "subtractNumber": "3", "maxNumber": "10"}]),
    phrases=CRYSTALS_PHRASES, write=crystals_view)

LESSONS = [CRYSTALS]
