#!/usr/bin/env python3
"""The dice lessons under the gates: the dice number path (a plate of dice dots on the gates, a
path of tiles that a turtle handle lights up to its number) and dice one more / one less (a box
that drops dice cubes, five number tiles to pick from)."""

from classroom_kit import (NS, clip_doc, color, comp, curve, node, ref, sprite, text,
                           trigger_state, write_document_in)
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, digit_pictures, gates,
                            gates_fields, hands, lesson_asset, lesson_png, lesson_sound,
                            number_path, write_view)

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

# ---- dice one more / one less -------------------------------------------------------------------

MORE_PHRASE = "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess"
MORE_PHRASES = {
    MORE_PHRASE + "_Welcome": "Here is a box of dice!",
    MORE_PHRASE + "_Explanation": "Press the box to drop the dice.",
    MORE_PHRASE + "_Explanation2_More": "Which number is one more than the dots? Tap it.",
    MORE_PHRASE + "_Explanation2_Less": "Which number is one less than the dots? Tap it.",
    # The lesson's own defaults.
    MORE_PHRASE + "_Mis1": "Press the box and find the number one more than the dots.",
    MORE_PHRASE + "_Mis1_1": "Press the box and find the number one less than the dots.",
    MORE_PHRASE + "_Mis2": "Press the box and let's see what number it is.",
    MORE_PHRASE + "_Mis2_2": "Let's count the dots together.",
    MORE_PHRASE + "_Mis2_3": "This number is one more.",
    MORE_PHRASE + "_Mis2_4": "So here it is.",
    MORE_PHRASE + "_Mis2_5": "This number is one less.",
    "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2": "And one more!",
}
MORE_FAQ = (MORE_PHRASE + "_Faq", "Press the box, count the dots on the dice and tap the number "
                                  "one more, or one less, then press OK.")
MORE_TEXTS = [("one_more_than", "{0} is one more than {1}"),
              ("one_less_than", "{0} is one less than {1}")]
# Dot places on a die's face, from its centre, for 1 to 5 dots.
FACE_DOTS = {1: [(0, 0)], 2: [(-0.3, 0.3), (0.3, -0.3)], 3: [(-0.3, 0.3), (0, 0), (0.3, -0.3)],
             4: [(-0.3, 0.3), (0.3, 0.3), (-0.3, -0.3), (0.3, -0.3)],
             5: [(-0.3, 0.3), (0.3, 0.3), (0, 0), (-0.3, -0.3), (0.3, -0.3)]}
CUBES = (-5.4, -0.9)
CUBE_OFFSET = 0.75
CUBE_SIZE = 1.3
TILES_Y = -3.0
BOX = (-5.4, 2.0)


def cube_controller(lesson):
    """A die: up out of sight ("Idle"), or fallen ("Drop_cube") showing "Cube_edge" dots; the
    fall states are tagged "Fall"."""
    faces = ["Face%d" % n for n in range(1, 6)]

    def fall(n):
        return ([curve("Body", "Transform", "m_LocalPosition.y", [(0, 7.0), (0.5, 0.0),
                                                                  (0.6, 0.2), (0.7, 0.0)])] +
                [curve("Body/" + f, "GameObject", "m_IsActive", [(0, 1.0 if f == faces[n - 1]
                                                                  else 0.0)]) for f in faces])
    write_document_in(lesson.bundle, lesson.folder + "Cube.controller", {
        "name": "Cube",
        "parameters": [{"name": "Cube_edge", "type": "Int"}, {"name": "Drop_cube", "type": "Trigger"},
                       {"name": "Idle", "type": "Trigger"}],
        "clips": [clip_doc("Up", 1.0, [curve("Body", "Transform", "m_LocalPosition.y",
                                             [(0, 7.0)])], wrap="Loop")] +
                 [clip_doc("Fall%d" % n, 0.7, fall(n)) for n in range(1, 6)],
        "layers": [{"name": "Base Layer", "defaultState": "Up", "states": [
            trigger_state("Up", "Up")] + [dict(trigger_state("Fall%d" % n, "Fall%d" % n),
                                               tag="Fall") for n in range(1, 6)],
            "anyStateTransitions": [
                {"to": "Up", "duration": 0, "conditions": [{"mode": "If", "parameter": "Idle"}]}] + [
                {"to": "Fall%d" % n, "duration": 0, "conditions": [
                    {"mode": "If", "parameter": "Drop_cube"},
                    {"mode": "Equals", "parameter": "Cube_edge", "threshold": n}]}
                for n in range(1, 6)]}]})
    return lesson_asset(lesson, "Cube.controller")


def cube(lesson, name, x, controller, dot):
    faces = [node("Face%d" % n, (0, 0, -0.05), [], [
        node("Dot%d" % k, (dx, dy, 0), [comp("Platform.SpriteRenderer", sprite=dot,
                                             drawMode="Sliced", size={"x": 0.28, "y": 0.28},
                                             sortingOrder=OBJECT_ORDER + 6)])
        for k, (dx, dy) in enumerate(FACE_DOTS[n])], active=False) for n in range(1, 6)]
    return node(name, (x, 0, 0), [comp("Platform.Animator", controller=controller)], [
        node("Body", (0, 7.0, 0), [], [sprite("Face", (CUBE_SIZE, CUBE_SIZE), "#FFFFFF",
                                              (0, 0, 0), order=OBJECT_ORDER + 5)] + faces)])


def box_controller(lesson):
    """The box: "Pressed" pushes it down."""
    def y(value):
        return [curve("Body", "Transform", "m_LocalScale.y", [(0, value)])]
    write_document_in(lesson.bundle, lesson.folder + "Box.controller", {
        "name": "Box", "parameters": [{"name": "Pressed", "type": "Bool"}],
        "clips": [clip_doc("Up", 1.0, y(1.0), wrap="Loop"),
                  clip_doc("Down", 1.0, y(0.85), wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Up", "states": [
            dict(trigger_state("Up", "Up"), transitions=[
                {"to": "Down", "duration": 0, "conditions": [{"mode": "If",
                                                              "parameter": "Pressed"}]}]),
            dict(trigger_state("Down", "Down"), transitions=[
                {"to": "Up", "duration": 0, "conditions": [{"mode": "IfNot",
                                                            "parameter": "Pressed"}]}])]}]})
    return lesson_asset(lesson, "Box.controller")


def answer_tile(index):
    """One of the five answer tiles: its number, its selection and its outline."""
    path = "Tiles/Tile%d" % index
    number = NS + "SelectableTextNumber"
    return node("Tile%d" % index, (round((index - 2) * 1.3, 3), 0, 0), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": 1.1, "y": 1.1}, color="#FFFFFF", sortingOrder=OBJECT_ORDER),
        comp("Platform.BoxCollider2D", size={"x": 1.1, "y": 1.1}),
        comp(number, _text=ref(path + "/Text", "Platform.RichTextWorld"),
             _normalColor=color(0.18, 0.23, 0.4), _selectedColor=color(1, 1, 1),
             _selected=ref(path + "/Selected"),
             _outline=ref(path + "/Outline", "Platform.SpriteRenderer")),
        comp(NS + "Button2D",
             _onButtonClick=[{"target": ref(path, number), "method": "ButtonClickHandler"}])], [
        sprite("Selected", (1.1, 1.1), "#27AE60", (0, 0, -0.02), order=OBJECT_ORDER + 1,
               active=False),
        sprite("Outline", (1.35, 1.35), "#F2C94C", (0, 0, 0.05), order=OBJECT_ORDER - 1,
               active=False),
        text("Text", "", 8, (0, 0, -0.05), "#2D3A66", order=OBJECT_ORDER + 2)])


def dice_highlight(count, ring):
    """The dots of `count` in counting order, where the fallen dice show them (above five, five on
    the first die and the rest on the second), relative to the dice's place."""
    places = [(-CUBE_OFFSET + dx, dy) for dx, dy in FACE_DOTS[min(count, 5)]]
    if count > 5:
        places += [(CUBE_OFFSET + dx, dy) for dx, dy in FACE_DOTS[count - 5]]
    return node("DiceHighlight%d" % count, (0, 0, -0.2), [], [
        node("Dot%d" % k, (round(x, 3), round(y, 3), 0), [comp(
            "Platform.SpriteRenderer", sprite=ring, drawMode="Sliced", size={"x": 0.42, "y": 0.42},
            sortingOrder=OBJECT_ORDER + 8)]) for k, (x, y) in enumerate(places)])


def dice_more_view(lesson):
    activity = NS + lesson.component
    dot = lesson_png(lesson, "Dot", [((40, 40, 60, 255), lambda u, v: (u - 0.5) ** 2 +
                                      (v - 0.5) ** 2 <= 0.2)], 16, 16)
    ring = lesson_png(lesson, "DotRing", [((255, 200, 40, 255), lambda u, v: 0.12 <= (u - 0.5) ** 2 +
                                           (v - 0.5) ** 2 <= 0.24)], 24, 24)
    box = lesson_png(lesson, "Box", [((190, 130, 70, 255), lambda u, v: v < 0.8),
                                     ((150, 100, 50, 255), lambda u, v: 0.7 <= v < 0.8),
                                     ((250, 220, 90, 255), lambda u, v: abs(u - 0.5) < 0.08 and
                                      v < 0.7)], 40, 32)
    controller = cube_controller(lesson)
    fields = base_fields(lesson, MORE_PHRASE + "_Welcome", MORE_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_numbers": [ref("Tiles/Tile%d" % i, NS + "SelectableTextNumber") for i in range(5)],
        "_text": ref("Sentence", "Platform.RichTextWorld"),
        "_cube1": ref("Cubes/Cube1", "Platform.Animator"),
        "_cube2": ref("Cubes/Cube2", "Platform.Animator"),
        "_cubeButton": ref("Box", "Platform.Animator"),
        "_taskExplanationPhrase2More": MORE_PHRASE + "_Explanation2_More",
        "_taskExplanationPhrase2Less": MORE_PHRASE + "_Explanation2_Less",
        "_mathPath": ref("NumberPath", NS + "Mathpath"),
        "_diceHighlightsRoot": ref("Cubes"),
        "_diceHighlights": [ref("Templates/DiceHighlights/DiceHighlight%d" % n)
                            for n in range(1, 11)],
        "_numberButtonSound": lesson_sound(lesson, "TileTap", 0.1, 880),
        "_diceSound": lesson_sound(lesson, "Dice", 0.25, 300, -0.3),
    })
    write_view(lesson, fields, [
        gates(lesson, (1.6, 0.6)),
        node("Box", (BOX[0], BOX[1], 0), [
            comp("Platform.Animator", controller=box_controller(lesson)),
            comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 1.8}),
            comp(NS + "Button2D", _transition="Animation",
                 _onButtonClick=[{"target": ref("", activity),
                                  "method": "CubeButtonClickHandler"}])], [
            node("Body", (0, 0, 0), [comp("Platform.SpriteRenderer", sprite=box,
                                          drawMode="Sliced", size={"x": 2.2, "y": 1.8},
                                          sortingOrder=OBJECT_ORDER + 12)])]),
        node("Cubes", (CUBES[0], CUBES[1], 0), [], [
            cube(lesson, "Cube1", -CUBE_OFFSET, controller, dot),
            cube(lesson, "Cube2", CUBE_OFFSET, controller, dot)]),
        node("Tiles", (0.4, TILES_Y, 0), [], [answer_tile(i) for i in range(5)]),
        node("Sentence", (1.0, -1.75, -0.1), [comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=6, m_textAlignment="Center",
            m_fontColor="#2D3A66", sortingOrder=OBJECT_ORDER + 20)]),
        number_path("NumberPath", (1.6, 2.8), count=10, step=0.55),
        node("Templates", (0, 60, 0), [], [
            node("DiceHighlights", (0, 0, 0), [], [dice_highlight(n, ring)
                                                   for n in range(1, 11)])] + hands())])


DICE_MORE = Lesson(
    activity="MathChooseNumberByDiceOneMoreOneLess",
    component="MathChooseNumberByDiceOneMoreOneLessActivity",
    bundle="classroom-activity-dice-more", folder="Classroom/Activities/DiceMore/",
    view="MathChooseNumberByDiceOneMoreOneLessView.prefab", icon="Dice", faq=MORE_FAQ,
    debug=(0, 9, [{"number": "4", "more": "true", "maxNumber": "10"},
                  {"number": "3", "more": "false", "maxNumber": "10"},
                  {"number": "7", "more": "true", "maxNumber": "10"}]),
    phrases=MORE_PHRASES, write=dice_more_view, texts=MORE_TEXTS)

LESSONS.append(DICE_MORE)
