#!/usr/bin/env python3
"""The dice lessons under the gates: the dice number path (a plate of dice dots on the gates, a
path of tiles that a turtle handle lights up to its number) and dice one more / one less (a box
that drops dice cubes, five number tiles to pick from)."""

from classroom_kit import NS, color, comp, node, ref, sprite
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, digit_pictures, gates,
                            gates_fields, hands, lesson_png, lesson_sound, write_view)

# ---- the dice number path -----------------------------------------------------------------------

PATH_PHRASE = "Classroom_Math_Block1_Choose_Number_ByDice_NumberPath"
PATH_PHRASES = {
    PATH_PHRASE + "_Welcome": "Look at the crystals on the gates!",
    PATH_PHRASE + "_Explanation": "How many crystals are on the gates? Move the turtle to that "
                                  "number.",
    # The lesson's own defaults.
    PATH_PHRASE + "_Mis1": "Look how many crystals are on the gates.",
    PATH_PHRASE + "_1": "Move the turtle to this number.",
    PATH_PHRASE + "_Mis2": "Let's count the crystals together.",
}
PATH_FAQ = (PATH_PHRASE + "_Faq", "Count the crystals on the gates, move the turtle along the "
                                  "path to their number, then press OK.")
PATH_TILES = 10
PATH_STEP = 1.1
PATH_Y = -2.1
HANDLE_Y = -3.35
GATES_Y = 0.9


def dot_template(lesson, name="Dot"):
    dot = lesson_png(lesson, "Crystal", [((80, 150, 230, 255), lambda u, v: abs(u - 0.5) +
                                          abs(v - 0.5) <= 0.45),
                                         ((190, 225, 255, 255), lambda u, v: abs(u - 0.42) +
                                          abs(v - 0.6) <= 0.12)], 24, 24)
    return node(name, (0, 0, 0), [comp("Platform.SpriteRenderer", sprite=dot, drawMode="Sliced",
                                       size={"x": 0.42, "y": 0.42},
                                       sortingOrder=OBJECT_ORDER + 5)])


def path_tile(lesson, digits, path="Templates/PathTile"):
    """One path tile: a ColorNumber whose digit picture darkens or lights."""
    return node(path.rsplit("/", 1)[-1], (0, 0, 0), [
        comp("Platform.SpriteRenderer", sprite=digits[0], drawMode="Sliced",
             size={"x": 0.9, "y": 0.9}, color=color(0.55, 0.6, 0.7), sortingOrder=OBJECT_ORDER + 2),
        comp(NS + "ColorNumber", _numbers=digits, _sprite=ref(path, "Platform.SpriteRenderer"),
             _defaultColor=color(0.55, 0.6, 0.7), _activeColor=color(1.0, 0.75, 0.1))], [
        sprite("Back", (1.0, 1.0), "#FFFFFF", (0, 0, 0.05), order=OBJECT_ORDER + 1)])


def dice_path_view(lesson):
    activity = NS + lesson.component
    digits = digit_pictures(lesson, PATH_TILES)
    square = lesson_png(lesson, "PlateSquare", [((240, 235, 220, 255), lambda u, v: True)], 16, 16)
    wide = lesson_png(lesson, "PlateRectangular", [((230, 225, 205, 255), lambda u, v: True)],
                      32, 16)
    turtle = lesson_png(lesson, "Turtle", [
        ((70, 150, 70, 255), lambda u, v: (u - 0.45) ** 2 + ((v - 0.45) * 1.4) ** 2 <= 0.1),
        ((120, 190, 90, 255), lambda u, v: (u - 0.85) ** 2 + (v - 0.5) ** 2 <= 0.015),
        ((50, 110, 50, 255), lambda u, v: (u - 0.45) ** 2 + ((v - 0.45) * 1.4) ** 2 <= 0.03)],
        40, 32)
    left = -(PATH_TILES - 1) / 2.0 * PATH_STEP
    fields = base_fields(lesson, PATH_PHRASE + "_Welcome", PATH_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_plate": ref("Gates/Plate", "Platform.SpriteRenderer"),
        "_plateSquare": square,
        "_plateRectangular": wide,
        "_dice": ref("Gates/Plate/Dice", NS + "Dice"),
        "_numberTemplate": ref("Templates/PathTile"),
        "_numbersLayout": ref("Path", NS + "HorizontalLayoutGroup2D"),
        "_slider": ref("Slider", NS + "HorizontalSlider2D"),
        "_gatesHighlight": ref("Gates/Plate/Highlight"),
        "_gatesHighlightRectangular": ref("Gates/Plate/HighlightRectangular"),
        "_numbersSound": [lesson_sound(lesson, "Step%d" % n, 0.12, 400 + 40 * n)
                          for n in range(1, PATH_TILES + 1)],
    })
    gates_node = gates(lesson, (0.0, GATES_Y))
    # The plate hangs on the gates, in front of the doors.
    gates_node["children"].append(node("Plate", (0, 0.2, -0.3), [
        comp("Platform.SpriteRenderer", sprite=square, drawMode="Sliced",
             size={"x": 2.0, "y": 1.6}, sortingOrder=OBJECT_ORDER)], [
        sprite("Highlight", (2.3, 1.9), "#F2C94C", (0, 0, 0.05), order=OBJECT_ORDER - 1,
               active=False),
        sprite("HighlightRectangular", (3.2, 1.9), "#F2C94C", (0, 0, 0.05),
               order=OBJECT_ORDER - 1, active=False),
        node("Dice", (0, 0, -0.05), [comp(NS + "Dice", _sizeX=0.9, _sizeY=0.9, _spacing=1.1,
                                          _type="Horizontal", _prefab=ref("Templates/Dot"))])]))
    write_view(lesson, fields, [
        gates_node,
        node("Path", (0, PATH_Y, 0), [comp(NS + "HorizontalLayoutGroup2D", _defaultStep=PATH_STEP,
                                           _minStep=0.8, _maxDelta=(PATH_TILES - 1) * PATH_STEP)]),
        node("Slider", (0, HANDLE_Y, 0), [
            comp("Platform.BoxCollider2D", size={"x": PATH_TILES * PATH_STEP + 1.0, "y": 1.4}),
            comp(NS + "HorizontalSlider2D", _handle=ref("Slider/Handle", "Platform.Transform"),
                 _minHandlePositionX=left, _maxHandlePositionX=-left, _minValue=1.0,
                 _maxValue=float(PATH_TILES), _wholeNumbers=True,
                 _onValueChanged=[{"target": ref("", activity), "method": "NumberChangedHandler",
                                   "dynamic": True}],
                 _sliderMoveSound=lesson_sound(lesson, "TurtleMove", 0.2, 250, 0.05),
                 _eventCamera=ref("ActivityCamera", "Platform.Camera"))], [
            sprite("Track", (PATH_TILES * PATH_STEP, 0.2), "#8FA7D9", (0, 0, 0.1),
                   order=OBJECT_ORDER - 5),
            node("Handle", (left, 0, -0.1), [comp(
                "Platform.SpriteRenderer", sprite=turtle, drawMode="Sliced",
                size={"x": 1.2, "y": 1.0}, sortingOrder=OBJECT_ORDER + 10)])]),
        node("Templates", (0, 60, 0), [], [dot_template(lesson), path_tile(lesson, digits)] +
             hands())])


DICE_PATH = Lesson(
    activity="MathChooseNumberByDiceNumberPath",
    component="MathChooseNumberByDiceNumberPathActivity",
    bundle="classroom-activity-dice-path", folder="Classroom/Activities/DicePath/",
    view="MathChooseNumberByDiceNumberPathView.prefab", icon="Dice", faq=PATH_FAQ,
    debug=(0, 8, [{"number": "4", "numbersCount": "10"}, {"number": "1", "numbersCount": "10"},
                  {"number": "8", "numbersCount": "10"}]),
    phrases=PATH_PHRASES, write=dice_path_view)

LESSONS = [DICE_PATH]
