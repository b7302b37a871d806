#!/usr/bin/env python3
"""The number-bond lessons on number drums: the sum drum (two dice of dots and their numbers, the
child turns the drum under the gates to their sum) and the two drums (the sum on the gates, two
dice of dots, the child turns one drum to each term). Each lesson's bundle holds its view template
and what it uses; number_lessons.py ships it."""

import json

from classroom_kit import NS, comp, node, ref, sprite
from manipulative_lessons import disc, png, renderer
from number_scenery import (DRUM_ORDER, OBJECT_ORDER, Lesson, base_fields, drum, drum_fields,
                            gates, gates_fields, hands, lesson_asset, tile_template, write_view)

# Where the two terms sit: their dice above, their numbers below, left and right of the gates.
TERMS_X = (-5.0, 5.0)
DICE_Y = 1.6
TERM_TEXT_Y = -0.4
DOT = 0.42


def dot_template(lesson, name="Dot"):
    """A dice dot; its first child is the outline a hint lights (its object hidden until then)."""
    picture = png(lesson, "Dot", [((60, 70, 110, 255), disc(0.5, 0.5, 0.2))], 16, 16)
    return node(name, (0, 0, 0), [renderer(picture, (DOT, DOT), OBJECT_ORDER + 5)], [
        sprite("Outline", (DOT + 0.18, DOT + 0.18), "#F2C94C", (0, 0, 0.02),
               order=OBJECT_ORDER + 4, shape="Circle", active=False)])


def term_dice(name, x, y=DICE_Y):
    return node(name, (x, y, 0), [comp(NS + "Dice", _sizeX=0.35, _sizeY=0.35, _spacing=1.1,
                                       _type="Vertical", _prefab=ref("Templates/Dot"))], [
        sprite("Board", (1.4, 2.5), "#FFFFFF", (0, 0, 0.1), order=OBJECT_ORDER)])


def lit_number(lesson, path, position, size=16, colour="#2D3A66", order=OBJECT_ORDER + 6):
    """A number a hint lights: a LightableTextNumber over its own text."""
    name = path.rsplit("/", 1)[-1]
    return node(name, position + (0,), [comp(
        NS + "LightableTextNumber", _text=ref(path + "/Text", "Platform.RichTextWorld"),
        _textDefaultMaterial=lesson_asset(lesson, "Materials/TileText.mat"),
        _textHighlightedMaterial=lesson_asset(lesson, "Materials/TileTextLit.mat"))], [
        node("Text", (0, 0, -0.02), [comp("Platform.RichTextWorld", m_text="", m_fontSize=size,
                                          m_textAlignment="Center", m_fontColor=colour,
                                          sortingOrder=order)])])


def renamed(tree, old, new):
    """A copy of a scene tree whose root `old` is called `new`, its references moved with it."""
    text = json.dumps(tree).replace('"%s/' % old, '"%s/' % new).replace('"%s"' % old,
                                                                          '"%s"' % new)
    return json.loads(text)


# ---- the sum drum -------------------------------------------------------------------------------

SUM_PHRASE = "Classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter"
TERMS_PHRASE = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter"
SUM_PHRASES = {
    SUM_PHRASE + "_Welcome": "Look at the two dice!",
    SUM_PHRASE + "_Explanation": "How many dots are there together? Turn the drum to that "
                                 "number.",
    SUM_PHRASE + "_Mis1": "Count all the dots, then turn the drum to their number.",
    # The lesson's own defaults (the terms' lines are the two-drum lesson's too).
    SUM_PHRASE + "_Mis2": "Now turn the drum to this number.",
}
# Shared by both drum lessons.
TERMS_HINT_PHRASES = {
    TERMS_PHRASE + "_Mis2": "Let's count the dots together.",
    TERMS_PHRASE + "_Mis2_1": "Turn the first drum to this number.",
    TERMS_PHRASE + "_Mis2_2": "Now the second dice.",
    TERMS_PHRASE + "_Mis2_3": "Turn the second drum to this number.",
    TERMS_PHRASE + "_Mis2_4": "These are the two parts.",
    TERMS_PHRASE + "_Mis2_5": "Let's count on to find them together.",
}
SUM_PHRASES.update(TERMS_HINT_PHRASES)
SUM_FAQ = (SUM_PHRASE + "_Faq", "Count the dots of both dice together, turn the drum to their "
                                "number, then press OK.")


def sum_drum_view(lesson):
    fields = base_fields(lesson, SUM_PHRASE + "_Welcome", SUM_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update(drum_fields(SUM_PHRASE + "_Mis1"))
    fields.update({
        "_number1Text": ref("Term1/Number", NS + "LightableTextNumber"),
        "_number2Text": ref("Term2/Number", NS + "LightableTextNumber"),
        "_number1Dice": ref("Term1/Dice", NS + "Dice"),
        "_number2Dice": ref("Term2/Dice", NS + "Dice"),
    })
    tile = tile_template(lesson)
    terms = [node("Term%d" % (i + 1), (x, 0, 0), [], [
        term_dice("Dice", 0), lit_number(lesson, "Term%d/Number" % (i + 1), (0, TERM_TEXT_Y))])
        for i, x in enumerate(TERMS_X)]
    plus = node("Plus", (0, 2.4, 0), [comp("Platform.RichTextWorld", m_text="+", m_fontSize=16,
                                           m_textAlignment="Center", m_fontColor="#2D3A66",
                                           sortingOrder=OBJECT_ORDER)])
    write_view(lesson, fields, [gates(lesson), drum(lesson), plus] + terms + [
        node("Templates", (0, 60, 0), [], [tile, dot_template(lesson)] + hands())])


SUM_DRUM = Lesson(
    activity="MathNumberBondsChooseSumWithCounter",
    component="MathNumberBondsChooseSumWithCounterActivity",
    bundle="classroom-activity-bond-sum-drum", folder="Classroom/Activities/BondSumDrum/",
    view="MathNumberBondsChooseSumWithCounterView.prefab", icon="Dice", faq=SUM_FAQ,
    debug=(1, 63, [{"number": "2", "number2": "3", "maxNumber": "10"},
                   {"number": "4", "number2": "1", "maxNumber": "5"},
                   {"number": "3", "number2": "4", "maxNumber": "10"}]),
    phrases=SUM_PHRASES, write=sum_drum_view)

# ---- the two drums ------------------------------------------------------------------------------

TWO_PHRASES = {
    TERMS_PHRASE + "_Welcome": "Here are two dice and two drums!",
    TERMS_PHRASE + "_Explanation": "Turn the first drum to the dots of the first dice and the "
                                   "second drum to the dots of the second dice.",
    TERMS_PHRASE + "_Mis1": "Look at each dice and turn its drum to its number.",
}
TWO_PHRASES.update(TERMS_HINT_PHRASES)
TWO_FAQ = (TERMS_PHRASE + "_Faq", "Turn each drum to the number of dots of the dice above it, "
                                  "then press OK.")
DRUMS_X = (-3.3, 3.3)
DRUMS_Y = -3.0


def two_drums_tile(lesson):
    """The drums' tile: it sinks under the frame while its drum spins."""
    tile = tile_template(lesson)
    for component in tile["components"]:
        if component["type"] == NS + "LightableTextNumber":
            component["type"] = NS + "TwoDrumsLightableTextNumber"
            component["fields"]["_background"] = ref("Templates/NumberTile",
                                                     "Platform.SpriteRenderer")
        if component["type"] == NS + "Button2D":
            for call in component["fields"]["_onButtonClick"]:
                call["target"] = ref("Templates/NumberTile", NS + "TwoDrumsLightableTextNumber")
    return tile


def two_drums_view(lesson):
    fields = base_fields(lesson, TERMS_PHRASE + "_Welcome", TERMS_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update(drum_fields(TERMS_PHRASE + "_Mis1"))
    fields.update({
        "_numbersLayout": ref("Drum1/Content", NS + "HorizontalLoopLayoutGroup2D"),
        "_numbersScroll": ref("Drum1", NS + "Scroll2D"),
        "_gatesHighlight": ref("Drum1/Highlight"),
        "_numbers2Layout": ref("Drum2/Content", NS + "HorizontalLoopLayoutGroup2D"),
        "_numbers2Scroll": ref("Drum2", NS + "Scroll2D"),
        "_gatesHighlight2": ref("Drum2/Highlight"),
        "_sumText": ref("Gates/Sum", NS + "LightableTextNumber"),
        "_number1Dice": ref("Dice1", NS + "Dice"),
        "_number2Dice": ref("Dice2", NS + "Dice"),
    })
    gates_node = gates(lesson, (0.0, 0.4))
    gates_node["children"].append(lit_number(lesson, "Gates/Sum", (0, 0.3), size=18,
                                             colour="#FFFFFF", order=OBJECT_ORDER + 2))
    drums = []
    for i, x in enumerate(DRUMS_X):
        name = "Drum%d" % (i + 1)
        one = renamed(drum(lesson, (x, DRUMS_Y)), "Drum", name)
        one["children"].append(sprite("Highlight", (3 * 1.8 + 0.9, 2.4), "#F2C94C",
                                      (0, 0, 0.1), order=DRUM_ORDER - 1, active=False))
        drums.append(one)
    dice = [term_dice("Dice%d" % (i + 1), x, DICE_Y + 0.4) for i, x in enumerate(DRUMS_X)]
    write_view(lesson, fields, [gates_node] + drums + dice + [
        node("Templates", (0, 60, 0), [], [two_drums_tile(lesson), dot_template(lesson)] +
             hands())])


TWO_DRUMS = Lesson(
    activity="MathNumberBondsChooseTermsWithCounter",
    component="MathNumberBondsChooseTermsWithCounterActivity",
    bundle="classroom-activity-bond-two-drums", folder="Classroom/Activities/BondTwoDrums/",
    view="MathNumberBondsChooseTermsWithCounterView.prefab", icon="Dice", faq=TWO_FAQ,
    debug=(1, 64, [{"number": "2", "number2": "3", "maxNumber": "5"},
                   {"number": "1", "number2": "4", "maxNumber": "5"},
                   {"number": "4", "number2": "3", "maxNumber": "10"}]),
    phrases=TWO_PHRASES, write=two_drums_view)

LESSONS = [SUM_DRUM, TWO_DRUMS]
# The levels that play them in the second block (number_lessons.py): (level id, activity,
# parameters).
LEVELS = [
    ("MathBlock2Level6", SUM_DRUM.activity,
     [("number", "2"), ("number2", "3"), ("maxNumber", "10")]),
    ("MathBlock2Level7", TWO_DRUMS.activity,
     [("number", "2"), ("number2", "3"), ("maxNumber", "5")]),
]
