#!/usr/bin/env python3
"""The counting lessons answered on a number drum under the gates: the crystal counter (count the
crystals left after some fall away), the missing part (how many crystals fill the ten frame) and
the chameleon's subtraction (how many flies are left). Each lesson's bundle holds its view
template and what the view uses; number_lessons.py ships them."""

import math

from classroom_kit import (NS, clip_doc, comp, curve, node, ref, sprite, trigger_state,
                           write_document_in)
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, cell_position, drum, drum_fields,
                            gates, gates_fields, hands, lesson_asset, lesson_png, lesson_sound,
                            number_sounds, polygon, ten_frame, tile_template, write_view)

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


# ---- the missing part with counter --------------------------------------------------------------

MISSING_PHRASE = "Classroom_Math_Block1_Choose_Number_Missing_Counter"
MISSING_PHRASES = {
    MISSING_PHRASE + "_Welcome": "Some crystals are missing from the frame!",
    MISSING_PHRASE + "_Explanation": "How many crystals are missing? Turn the drum to that "
                                     "number.",
    MISSING_PHRASE + "_Mis1": "Look at the empty places in the frame.",
    MISSING_PHRASE + "_Mis1_2": "How many crystals would fill them?",
    MISSING_PHRASE + "_Mis2": "Let's count the crystals in the frame.",
    MISSING_PHRASE + "_Mis2_1": "And these are the empty places.",
    MISSING_PHRASE + "_Mis2_2": "Let's count the missing crystals.",
    MISSING_PHRASE + "_Mis2_3": "So the missing number is",
    MISSING_PHRASE + "_Mis2_4": "Turn the drum to it.",
}
MISSING_FAQ = (MISSING_PHRASE + "_Faq", "Count the empty places of the frame, turn the drum to "
                                        "their number, then press OK.")
FRAME_Y = 2.1


def missing_view(lesson):
    grove = lesson_png(lesson, "Grove", [((170, 220, 160, 255), lambda u, v: True)], 8, 8)
    blue, _ = crystal_pictures(lesson)
    red = lesson_png(lesson, "RedCrystal", [((220, 60, 60, 255), polygon(CRYSTAL_OUTLINE)),
                                            ((250, 150, 150, 255), polygon(CRYSTAL_TOP))], 44, 52)
    light = lesson_png(lesson, "Light", [((255, 240, 150, 200), lambda u, v: (u - 0.5) ** 2 +
                                          (v - 0.5) ** 2 <= 0.25)], 24, 24)
    fields = base_fields(lesson, MISSING_PHRASE + "_Welcome", MISSING_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    drum_part = drum_fields(MISSING_PHRASE + "_Mis1")
    fields.update({key: drum_part[key] for key in ("_numberTemplate", "_numbersLayout",
                                                    "_numbersScroll", "_numbersCount")})
    fields.update({
        "_grovesTenFrame": ref("Frame/Groves", NS + "TenFrame"),
        "_crystalsTenFrame": ref("Frame/Crystals", NS + "TenFrame"),
        "_redCrystalsTenFrame": ref("Frame/RedCrystals", NS + "TenFrame"),
        "_crystalLightings": [ref("Frame/Lights/Light%d" % i, "Platform.SpriteRenderer")
                              for i in range(10)],
        "_maxCrystalsCount": 10,
        "_text": ref("Equation", "Platform.RichTextWorld"),
        "_gatesHighlight": ref("Gates/Highlight", "Platform.SpriteRenderer"),
        "_firstFailExplanationPhrase1": MISSING_PHRASE + "_Mis1",
        "_firstFailExplanationPhrase2": MISSING_PHRASE + "_Mis1_2",
        "_secondFailExplanationPhrases": [MISSING_PHRASE + suffix for suffix in (
            "_Mis2", "_Mis2_1", "_Mis2_2", "_Mis2_3", "_Mis2_4")],
        "_numberSounds": number_sounds(lesson),
    })
    lights = node("Lights", (0, 0, 0.03), [], [
        node("Light%d" % i, cell_position(i) + (0,), [{
            "type": "Platform.SpriteRenderer", "enabled": False, "fields": {
                "sprite": light, "drawMode": "Sliced", "size": {"x": 1.0, "y": 1.0},
                "sortingOrder": OBJECT_ORDER - 4}}]) for i in range(10)])
    write_view(lesson, fields, [
        node("Frame", (0, FRAME_Y, 0), [], [
            ten_frame("Frame/Groves", (0, 0), grove, order=OBJECT_ORDER - 5),
            ten_frame("Frame/Crystals", (0, 0), blue, board=False, size=0.7),
            ten_frame("Frame/RedCrystals", (0, 0), red, order=OBJECT_ORDER + 1, board=False,
                      size=0.7),
            lights]),
        gates(lesson, (0.0, -0.4), highlight_renderer_off=True),
        node("Equation", (4.6, -0.4, -0.1), [comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=9, m_textAlignment="Center",
            m_fontColor="#2D3A66", sortingOrder=OBJECT_ORDER + 20)]),
        drum(lesson),
        node("Templates", (0, 60, 0), [], [tile_template(lesson)] + hands())])


MISSING = Lesson(
    activity="MathChooseNumberMissingWithCounter",
    component="MathChooseNumberMissingWithCounterActivity",
    bundle="classroom-activity-missing", folder="Classroom/Activities/Missing/",
    view="MathChooseNumberMissingWithCounterView.prefab", icon="Crystals", faq=MISSING_FAQ,
    debug=(0, 10, [{"number": "3", "maxNumber": "10"}, {"number": "1", "maxNumber": "10"},
                   {"number": "6", "maxNumber": "10"}]),
    phrases=MISSING_PHRASES, write=missing_view)

LESSONS.append(MISSING)


# ---- the chameleon's subtraction ----------------------------------------------------------------

CHAMELEON_PHRASE = "Classroom_Math_Block1_Choose_Number_LeftAfterSubtraction_Counter"
CHAMELEON_PHRASES = {
    CHAMELEON_PHRASE + "_Welcome": "The chameleon is hungry!",
    CHAMELEON_PHRASE + "_Explanation": "How many flies are left? Turn the drum to that number.",
    CHAMELEON_PHRASE + "_Mis1": "Tap the flies that are left and count them.",
    CHAMELEON_PHRASE + "_Mis1_2": "Now turn the drum to that number.",
    CHAMELEON_PHRASE + "_Mis2": "Let's count the flies that are left together.",
    CHAMELEON_PHRASE + "_Mis2_2": "Now turn the drum to that number.",
}
CHAMELEON_FAQ = (CHAMELEON_PHRASE + "_Faq", "Watch the chameleon eat, count the flies left, turn "
                                            "the drum to their number, then press OK.")
FLIES = (-2.6, 2.3)
CHAMELEON = (-6.2, 1.9)


def chameleon_controller(lesson):
    """The chameleon: "Idle"; "Tap" blinks; "SetNumber" shoots the tongue at fly "FlyNumber"
    (states tagged "Catch"); "FinalAnimation" licks its lips."""

    def tongue(n):
        # The tongue reaches from the mouth to fly n's cell and back.
        x, y = cell_position(n - 1)
        reach = round(FLIES[0] + x - CHAMELEON[0] - 0.6, 3)
        return [curve("Tongue", "Transform", "m_LocalScale.x", [(0, 0.0), (0.35, reach),
                                                                (0.7, reach), (1.0, 0.0)]),
                curve("Tongue", "Transform", "localEulerAnglesRaw.z",
                      [(0, round(math.degrees(math.atan2(FLIES[1] + y - CHAMELEON[1], reach)), 2))])]
    states = [trigger_state("Idle", "Idle"),
              dict(trigger_state("Tap", "Tap"), transitions=[
                  {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]),
              dict(trigger_state("Final", "Final"), transitions=[
                  {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}])]
    states += [dict(trigger_state("Catch%d" % n, "Catch%d" % n), tag="Catch", transitions=[
        {"to": "Idle", "exitTime": 1.0, "hasExitTime": True, "duration": 0}])
        for n in range(1, 11)]
    write_document_in(lesson.bundle, lesson.folder + "Chameleon.controller", {
        "name": "Chameleon",
        "parameters": [{"name": "Tap", "type": "Trigger"}, {"name": "SetNumber", "type": "Trigger"},
                       {"name": "FinalAnimation", "type": "Trigger"},
                       {"name": "FlyNumber", "type": "Int"}],
        "clips": [clip_doc("Idle", 2.0, [curve("Body", "Transform", "m_LocalScale.y",
                                               [(0, 1.0), (1.0, 1.03), (2.0, 1.0)])], wrap="Loop"),
                  clip_doc("Tap", 0.5, [curve("Body", "Transform", "m_LocalScale.x",
                                              [(0, 1.0), (0.25, 1.1), (0.5, 1.0)])]),
                  clip_doc("Final", 0.8, [curve("Body", "Transform", "m_LocalPosition.y",
                                                [(0, 0), (0.4, 0.3), (0.8, 0)])])] +
                 [clip_doc("Catch%d" % n, 0.6, tongue(n)) for n in range(1, 11)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": [
                        {"to": "Tap", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "Tap"}]},
                        {"to": "Final", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "FinalAnimation"}]}] + [
                        {"to": "Catch%d" % n, "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": "SetNumber"},
                                        {"mode": "Equals", "parameter": "FlyNumber",
                                         "threshold": n}]} for n in range(1, 11)]}]})
    return lesson_asset(lesson, "Chameleon.controller")


def chameleon_view(lesson):
    activity = NS + lesson.component
    fly = lesson_png(lesson, "Fly", [
        ((200, 230, 255, 200), lambda u, v: (u - 0.3) ** 2 + (v - 0.7) ** 2 <= 0.05),
        ((200, 230, 255, 200), lambda u, v: (u - 0.7) ** 2 + (v - 0.7) ** 2 <= 0.05),
        ((40, 40, 50, 255), lambda u, v: (u - 0.5) ** 2 + ((v - 0.42) * 1.3) ** 2 <= 0.06)],
        24, 24)
    lit = lesson_png(lesson, "FlyLight", [((255, 220, 80, 220), lambda u, v: (u - 0.5) ** 2 +
                                           (v - 0.5) ** 2 <= 0.25)], 24, 24)
    body = lesson_png(lesson, "Chameleon", [
        ((90, 190, 90, 255), lambda u, v: ((u - 0.45) / 0.42) ** 2 + ((v - 0.45) / 0.3) ** 2 <= 1),
        ((90, 190, 90, 255), lambda u, v: (u - 0.85) ** 2 + (v - 0.6) ** 2 <= 0.03),
        ((255, 255, 255, 255), lambda u, v: (u - 0.88) ** 2 + (v - 0.68) ** 2 <= 0.004),
        ((20, 20, 30, 255), lambda u, v: (u - 0.89) ** 2 + (v - 0.68) ** 2 <= 0.0012)], 48, 40)
    write_document_in(lesson.bundle, lesson.folder + "Materials/Subtraction.mat",
                      {"shader": "Sprites/Default", "properties": {"_Color": [1, 1, 1, 1]}})
    fields = base_fields(lesson, CHAMELEON_PHRASE + "_Welcome",
                         CHAMELEON_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    drum_part = drum_fields(CHAMELEON_PHRASE + "_Mis1")
    fields.update({key: drum_part[key] for key in ("_numberTemplate", "_numbersLayout",
                                                    "_numbersScroll", "_numbersCount",
                                                    "_gatesHighlight")})
    fields.update({
        "_flies": ref("Flies/All", NS + "TenFrame"),
        "_highlightFlies": ref("Flies/Lit", NS + "TenFrame"),
        "_flyColliders": [ref("Flies/Taps/Tap%d" % i, "Platform.BoxCollider2D")
                          for i in range(10)],
        "_subtraction": ref("Equation", "Platform.RichTextWorld"),
        "_subtractionMaterial": lesson_asset(lesson, "Materials/Subtraction.mat"),
        "_chameleon": ref("Chameleon", "Platform.Animator"),
        "_chameleonEatSounds": [lesson_sound(lesson, "Eat%d" % i, 0.15, f, -0.4)
                                for i, f in enumerate((600, 700, 800))],
        "_chameleonTapSound": lesson_sound(lesson, "ChameleonTap", 0.12, 500),
        "_numberSounds": number_sounds(lesson),
        "_firstFailExplanationPhrase1": CHAMELEON_PHRASE + "_Mis1",
        "_firstFailExplanationPhrase2": CHAMELEON_PHRASE + "_Mis1_2",
        "_secondFailExplanationPhrase1": CHAMELEON_PHRASE + "_Mis2",
        "_secondFailExplanationPhrase2": CHAMELEON_PHRASE + "_Mis2_2",
    })
    taps = node("Taps", (0, 0, -0.2), [], [
        node("Tap%d" % i, cell_position(i) + (0,), [
            dict(comp("Platform.BoxCollider2D", size={"x": 0.95, "y": 0.95}), enabled=False),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "FlyTapHandler"}])])
        for i in range(10)])
    write_view(lesson, fields, [
        node("Flies", (FLIES[0], FLIES[1], 0), [], [
            ten_frame("Flies/All", (0, 0), fly),
            ten_frame("Flies/Lit", (0, 0), lit, order=OBJECT_ORDER - 1, board=False),
            taps]),
        node("Chameleon", (CHAMELEON[0], CHAMELEON[1], 0), [
            comp("Platform.Animator", controller=chameleon_controller(lesson)),
            comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 1.8}),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "ChameleonTapHandler"}])], [
            node("Body", (0, 0, 0), [comp("Platform.SpriteRenderer", sprite=body,
                                          drawMode="Sliced", size={"x": 2.4, "y": 2.0},
                                          sortingOrder=OBJECT_ORDER + 4)]),
            node("Tongue", (0.9, 0.3, -0.05), [], [
                sprite("Line", (1.0, 0.12), "#E8577A", (0.5, 0, 0), order=OBJECT_ORDER + 3)],
                scale=(0.0, 1.0))]),
        gates(lesson, (2.6, -0.4)),
        node("Equation", (-3.4, -0.4, -0.1), [comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=9, m_textAlignment="Center",
            m_fontColor="#2D3A66", sortingOrder=OBJECT_ORDER + 20)]),
        drum(lesson),
        node("Templates", (0, 60, 0), [], [tile_template(lesson)] + hands())])


CHAMELEON_LESSON = Lesson(
    activity="MathChooseNumberLeftAfterSubtractionWithCounter",
    component="MathChooseNumberLeftAfterSubtractionWithCounterActivity",
    bundle="classroom-activity-chameleon", folder="Classroom/Activities/Chameleon/",
    view="MathChooseNumberLeftAfterSubtractionWithCounterView.prefab", icon="Chameleon",
    faq=CHAMELEON_FAQ,
    debug=(0, 11, [{"number": "7", "maxNumber": "10"}, {"number": "4", "maxNumber": "10"},
                   {"number": "9", "maxNumber": "10"}]),
    phrases=CHAMELEON_PHRASES, write=chameleon_view)

LESSONS.append(CHAMELEON_LESSON)
