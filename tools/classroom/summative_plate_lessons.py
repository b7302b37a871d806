#!/usr/bin/env python3
"""The block-1 summative choose-plate lessons: a looping drum of the numbers 10 .. 1 on the right
(five tiles, its arrows beside it), the plate the child drags a number onto, and what the number
counts. In the lights lesson as many lights as the task's number lie on the grass; the child may
drag them into the house to count them. Each lesson's bundle holds its view template and what it
uses; number_lessons.py ships them."""

from cards_lessons import hand_pictures
from classroom_kit import (NS, clip_doc, comp, curve, node, ref, sprite, text, trigger_state,
                           write_document_in)
from manipulative_lessons import disc, png, renderer
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, hands, lesson_asset, lesson_sound,
                            write_view)

LIGHTS_PHRASE = "Classroom_Math_Summative_Lights"
LIGHTS_PHRASES = {
    LIGHTS_PHRASE + "_Welcome": "Let's count the lights!",
    LIGHTS_PHRASE + "_Explanation": "How many lights are there? Put that number on the plate, "
                                    "then press OK.",
}
LIGHTS_FAQ = (LIGHTS_PHRASE + "_Faq", "Count the lights (you can drag them into the house), "
                                      "drag their number from the drum onto the plate, then "
                                      "press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y).
DRUM_AT = (5.6, 0.0)
DRUM_TILES = 5
DRUM_STEP = 1.35
TILE = 1.15
ARROWS_X = 4.1
PLATE_AT = (1.6, 0.2)
PLATE = 1.8
HOUSE_AT = (-3.2, 1.1)
HOUSE = (4.2, 3.0)
# The lights: two rows of five on the grass below the house.
LIGHTS = 10
LIGHT = 0.6
LIGHTS_ROWS = (-2.5, -3.35)
LIGHTS_X = -5.0
LIGHT_STEP = 0.8
DRUM_ORDER = OBJECT_ORDER + 10
LIGHT_ORDER = OBJECT_ORDER + 30


def tile_template(lesson, board, size=TILE):
    """One drum slot (the layout places it) and below it the tile that is dragged: its number,
    which a tap turns to the centre, and its board."""
    path = "Templates/NumberSlot/Tile"
    number = NS + "MaskInteractiveDoubleNumber"
    return node("NumberSlot", (0, 0, 0), [], [node("Tile", (0, 0, -0.2), [
        renderer(board, (size, size), DRUM_ORDER + 2),
        comp("Platform.BoxCollider2D", size={"x": size, "y": size}),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp(number, _text=ref(path + "/Text", "Platform.RichTextWorld")),
        comp(NS + "Button2D", _draggable=True,
             _onButtonClick=[{"target": ref(path, number), "method": "ButtonClickHandler"}])], [
        text("Text", "1", 11, (0, 0, -0.05), "#2D3A66", order=DRUM_ORDER + 3)])])


def arrow(name, y, handler, picture, activity):
    return node(name, (ARROWS_X, y, -0.2), [
        renderer(picture, (0.9, 0.9), DRUM_ORDER + 4),
        comp("Platform.BoxCollider2D", size={"x": 1.0, "y": 1.0}),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity), "method": handler}])],
        scale=None if handler == "ScrollNumbersUp" else (1, -1))


def drum_and_plate(lesson, activity, tiles=DRUM_TILES, step=DRUM_STEP, size=TILE):
    """The drum (`tiles` tiles of `size`, `step` apart), its arrows and the plate: the scene
    objects and the base lesson's fields."""
    board = png(lesson, "Tile", [((255, 255, 255, 255), lambda u, v: True),
                                 ((90, 120, 200, 255),
                                  lambda u, v: min(u, v, 1 - u, 1 - v) < 0.07)], 32, 32)
    up = png(lesson, "Arrow", [((242, 201, 76, 255),
                                lambda u, v: v > 0.25 and abs(u - 0.5) < (0.95 - v) * 0.7)],
             32, 32)
    plate = png(lesson, "Plate", [
        ((255, 255, 255, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.25),
        ((120, 160, 210, 255), lambda u, v: 0.16 <= (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.25)],
        48, 48)
    height = round(tiles * step + 0.3, 3)
    scroll = ref("Drum", NS + "Scroll2D")
    objects = [
        node("Drum", DRUM_AT + (0,), [
            comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                 size={"x": size + 0.4, "y": height}, color="#5D6D9E", sortingOrder=DRUM_ORDER),
            comp("Platform.BoxCollider2D", size={"x": size + 0.4, "y": height}),
            comp(NS + "Scroll2D", _content=ref("Drum/Content", "Platform.Transform"),
                 _horizontal=False, _vertical=True, _centering=True,
                 _minSwipeDelta=step / 2,
                 _eventCamera=ref("ActivityCamera", "Platform.Camera"))], [
            # The centre's frame: the tile inside it is the one the arrows stop at.
            sprite("Window", (size + 0.25, size + 0.25), "#F2C94C", (0, 0, 0.05),
                   order=DRUM_ORDER + 1),
            node("Content", (0, 0, 0), [comp(
                NS + "VerticalLoopLayoutGroup2D", _step=step,
                _maxDelta=round(tiles / 2 * step, 3),
                _startY=round(-(tiles // 2) * step, 3), _scroll=scroll,
                _scrollMoveSound=lesson_sound(lesson, "DrumMove", 0.3, 300, 0.05),
                _scrollStopSound=lesson_sound(lesson, "DrumStop", 0.1, 520))])]),
        arrow("ArrowUp", 0.8, "ScrollNumbersUp", up, activity),
        arrow("ArrowDown", -0.8, "ScrollNumbersDown", up, activity),
        node("Plate", PLATE_AT + (0,), [
            renderer(plate, (PLATE, PLATE), OBJECT_ORDER),
            comp("Platform.BoxCollider2D", size={"x": PLATE, "y": PLATE}),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "PlateClickHandler"}])], [
            node("Number", (0, 0, -0.1), [
                comp("Platform.RichTextWorld", m_text="", m_fontSize=16,
                     m_textAlignment="Center", m_fontColor="#2D3A66",
                     sortingOrder=OBJECT_ORDER + 2),
                comp(NS + "DoubleNumber", _text=ref("Plate/Number", "Platform.RichTextWorld"))])])]
    fields = {
        "_dropPointNumber": ref("Plate/Number", NS + "DoubleNumber"),
        "_dropPointNumberCollider": ref("Plate", "Platform.BoxCollider2D"),
        "_draggableNumberPrefab": ref("Templates/NumberSlot"),
        "_numbersLayoutGroup": ref("Drum/Content", NS + "VerticalLoopLayoutGroup2D"),
        "_scroll": scroll,
        "_numbersCount": tiles,
        "_numberTakeSound": lesson_sound(lesson, "NumberTake", 0.12, 880, 0.2),
        "_numberPutSound": lesson_sound(lesson, "NumberPut", 0.15, 520, -0.2),
        "_arrow_tap": lesson_sound(lesson, "ArrowTap", 0.08, 700),
    }
    return objects, fields, tile_template(lesson, board, size)


def lights_view(lesson):
    activity = NS + lesson.component
    objects, fields, tile = drum_and_plate(lesson, activity)
    light = png(lesson, "Light", [
        ((255, 214, 64, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.2),
        ((255, 245, 190, 255), lambda u, v: (u - 0.42) ** 2 + (v - 0.58) ** 2 <= 0.03)], 24, 24)
    house = png(lesson, "House", [
        ((214, 120, 90, 255), lambda u, v: v >= 0.62 and abs(u - 0.5) <= (1.0 - v) * 1.3),
        ((236, 214, 170, 255), lambda u, v: 0.05 <= u <= 0.95 and v < 0.62),
        ((120, 80, 50, 255), lambda u, v: 0.42 <= u <= 0.58 and v < 0.3)], 48, 40)
    lights = []
    for i in range(LIGHTS):
        row, column = divmod(i, LIGHTS // len(LIGHTS_ROWS))
        lights.append(node("Light%d" % i, (round(LIGHTS_X + column * LIGHT_STEP, 3),
                                           LIGHTS_ROWS[row], -0.3), [
            renderer(light, (LIGHT, LIGHT), LIGHT_ORDER),
            comp("Platform.BoxCollider2D", size={"x": LIGHT + 0.1, "y": LIGHT + 0.1}),
            comp("Velmoor.Lib.Util.DraggableObject")]))
    fields.update(base_fields(lesson, LIGHTS_PHRASE + "_Welcome", LIGHTS_PHRASE + "_Explanation"))
    fields.update({
        "_lights": [ref("Lights/Light%d" % i, "Velmoor.Lib.Util.DraggableObject")
                    for i in range(LIGHTS)],
        "_house": ref("House", "Platform.BoxCollider2D"),
        "_lightTakeSound": lesson_sound(lesson, "LightTake", 0.12, 990, 0.2),
        "_lightPutSound": lesson_sound(lesson, "LightPut", 0.15, 600, -0.2),
    })
    write_view(lesson, fields, objects + [
        node("House", HOUSE_AT + (0.2,), [
            renderer(house, HOUSE, OBJECT_ORDER - 10),
            comp("Platform.BoxCollider2D", size={"x": HOUSE[0], "y": HOUSE[1]})]),
        node("Lights", (0, 0, 0), [], lights),
        node("Templates", (0, 60, 0), [], [tile] + hands())])


LIGHTS_LESSON = Lesson(
    activity="MathSummativeChoosePlateWithAmount",
    component="MathSummativeChoosePlateWithAmountActivity",
    bundle="classroom-activity-summative-lights", folder="Classroom/Activities/SummativeLights/",
    view="MathSummativeChoosePlateWithAmountView.prefab", icon="Lights", faq=LIGHTS_FAQ,
    debug=(0, 61, [{"number": "4"}, {"number": "7"}, {"number": "10"}]),
    phrases=LIGHTS_PHRASES, write=lights_view)


PATTERNS_PHRASE = "Classroom_Math_Summative_Patterns"
PATTERNS_PHRASES = {
    PATTERNS_PHRASE + "_Welcome": "Look at the pictures that come and go!",
    PATTERNS_PHRASE + "_Explanation": "What number do they show? Put that number on the plate, "
                                      "then press OK.",
}
PATTERNS_FAQ = (PATTERNS_PHRASE + "_Faq", "Watch the ten frame, the fingers and the dice: they "
                                          "all show one number. Drag it from the drum onto the "
                                          "plate, then press OK.")
PATTERN_AT = (-3.4, 0.6)
PATTERN_SCALE = (1.5, 1.5)
PATTERN_ORDER = OBJECT_ORDER + 5


def form_controller(lesson):
    """A pattern form's animator: "Show" grows its body in, "Hide" shrinks it away; it starts
    hidden, so a form appears only when the lesson shows it."""
    def scale(keys):
        return [curve("Body", "Transform", "m_LocalScale." + a, keys) for a in "xy"]
    write_document_in(lesson.bundle, lesson.folder + "PatternForm.controller", {
        "name": "PatternForm",
        "parameters": [{"name": t, "type": "Trigger"} for t in ("Show", "Hide")],
        "clips": [clip_doc("Hidden", 1.0, scale([(0, 0.0)]), wrap="Loop"),
                  clip_doc("Appear", 0.3, scale([(0, 0.0), (0.3, 1.0)])),
                  clip_doc("Shown", 1.0, scale([(0, 1.0)]), wrap="Loop"),
                  clip_doc("Vanish", 0.3, scale([(0, 1.0), (0.3, 0.0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
            dict(trigger_state("Hidden", "Hidden"), transitions=[
                {"to": "Appear", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Show"}]}]),
            dict(trigger_state("Appear", "Appear"), transitions=[
                {"to": "Shown", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
            dict(trigger_state("Shown", "Shown"), transitions=[
                {"to": "Vanish", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Hide"}]}]),
            dict(trigger_state("Vanish", "Vanish"), transitions=[
                {"to": "Hidden", "exitTime": 1.0, "hasExitTime": True, "duration": 0}])]}]})
    return lesson_asset(lesson, "PatternForm.controller")


def pattern(lesson):
    """The pattern: a ten frame, two hands and dice dots (each with its animator over its body)
    and a plain number, only one of them on at a time."""
    path = "Pattern"
    controller = form_controller(lesson)
    hand_sprites = hand_pictures(lesson)
    cell = png(lesson, "Cell", [((230, 90, 70, 255), disc(0.5, 0.5, 0.2))], 24, 24)

    def form(name, component, children):
        return node(name, (0, 0, 0), [comp("Platform.Animator", controller=controller),
                                      component], [node("Body", (0, 0, 0), [], children)],
                    active=False)
    frame_path = path + "/TenFrame/Body"
    cells = [node("Cell%d" % i, (round(-0.3 + 0.6 * (i // 5), 3),
                                 round(0.84 - 0.42 * (i % 5), 3), -0.02),
                  [dict(renderer(cell, (0.36, 0.36), PATTERN_ORDER + 2), enabled=False)])
             for i in range(10)]
    frame = form("TenFrame", comp(NS + "TenFrame", _items=[
        ref("%s/Cell%d" % (frame_path, i), "Platform.SpriteRenderer") for i in range(10)]),
        [sprite("Grid", (1.3, 2.2), "#D6E4F0", (0, 0, 0.01), order=PATTERN_ORDER + 1)] + cells)
    hands_path = path + "/Hands/Body"
    fingers = form("Hands", comp(
        NS + "Hands", _numbers=hand_sprites,
        _sprite=ref(hands_path + "/One", "Platform.SpriteRenderer"),
        _left=ref(hands_path + "/Left", "Platform.SpriteRenderer"),
        _right=ref(hands_path + "/Right", "Platform.SpriteRenderer")), [
        node("One", (0, 0, -0.02), [dict(renderer(hand_sprites[0], (1.2, 1.5),
                                                  PATTERN_ORDER + 2), enabled=False)]),
        node("Left", (-0.45, 0, -0.02), [dict(renderer(hand_sprites[4], (0.85, 1.06),
                                                       PATTERN_ORDER + 2), enabled=False)]),
        node("Right", (0.45, 0, -0.02), [dict(renderer(hand_sprites[0], (0.85, 1.06),
                                                       PATTERN_ORDER + 2), enabled=False)])])
    dice = form("Dice", comp(NS + "Dice", _sizeX=0.3, _sizeY=0.3, _spacing=1.1,
                             _type="Vertical", _prefab=ref("Templates/PatternDot")), [])
    number = node("Number", (0, 0, -0.02), [comp(
        NS + "TextNumber", _text=ref(path + "/Number/Text", "Platform.RichTextWorld"))], [
        node("Text", (0, 0, 0), [comp("Platform.RichTextWorld", m_text="", m_fontSize=16,
                                      m_textAlignment="Center", m_fontColor="#2D3A66",
                                      sortingOrder=PATTERN_ORDER + 2)])], active=False)
    widget = node(path, PATTERN_AT + (-0.1,), [comp(
        NS + "AnimatedMixedNumber",
        _tenFrame=ref(path + "/TenFrame", NS + "TenFrame"),
        _hands=ref(path + "/Hands", NS + "Hands"), _dice=ref(path + "/Dice", NS + "Dice"),
        _simpleNumber=ref(path + "/Number", NS + "TextNumber"),
        _tenFrameAnimator=ref(path + "/TenFrame", "Platform.Animator"),
        _handsAnimator=ref(path + "/Hands", "Platform.Animator"),
        _diceAnimator=ref(path + "/Dice", "Platform.Animator"))],
        [frame, fingers, dice, number], scale=PATTERN_SCALE)
    dot = node("PatternDot", (0, 0, 0), [renderer(
        png(lesson, "Dot", [((45, 58, 102, 255), disc(0.5, 0.5, 0.2))], 16, 16), (0.3, 0.3),
        PATTERN_ORDER + 3)])
    return widget, dot


def patterns_view(lesson):
    activity = NS + lesson.component
    objects, fields, tile = drum_and_plate(lesson, activity)
    widget, dot = pattern(lesson)
    fields.update(base_fields(lesson, PATTERNS_PHRASE + "_Welcome",
                              PATTERNS_PHRASE + "_Explanation"))
    fields.update({"_pattern": ref("Pattern", NS + "AnimatedMixedNumber"),
                   "_joy": ref("Joy"), "_sad": ref("Sad"), "_showTime": 2.0, "_hideTime": 0.6})
    smile = png(lesson, "Joy", [((255, 214, 64, 255), disc(0.5, 0.5, 0.2)),
                                ((90, 60, 30, 255), lambda u, v: 0.25 < u < 0.75 and
                                 0.3 < v < 0.36)], 32, 32)
    frown = png(lesson, "Sad", [((150, 170, 210, 255), disc(0.5, 0.5, 0.2)),
                                ((60, 60, 90, 255), lambda u, v: 0.25 < u < 0.75 and
                                 0.62 < v < 0.68)], 32, 32)
    write_view(lesson, fields, objects + [
        sprite("Board", (3.4, 4.0), "#FFFFFF", (PATTERN_AT[0], PATTERN_AT[1], 0.2),
               order=OBJECT_ORDER - 10),
        widget,
        node("Joy", PATTERN_AT + (-0.3,), [renderer(smile, (2.2, 2.2), OBJECT_ORDER + 20)],
             active=False),
        node("Sad", PATTERN_AT + (-0.3,), [renderer(frown, (2.2, 2.2), OBJECT_ORDER + 20)],
             active=False),
        node("Templates", (0, 60, 0), [], [tile, dot] + hands())])


PATTERNS_LESSON = Lesson(
    activity="MathSummativeChoosePlateWithPatterns",
    component="MathSummativeChoosePlateWithPatternsActivity",
    bundle="classroom-activity-summative-patterns",
    folder="Classroom/Activities/SummativePatterns/",
    view="MathSummativeChoosePlateWithPatternsView.prefab", icon="Patterns", faq=PATTERNS_FAQ,
    debug=(0, 62, [{"number": "5"}, {"number": "8"}, {"number": "2"}]),
    phrases=PATTERNS_PHRASES, write=patterns_view)

LESSONS = [LIGHTS_LESSON, PATTERNS_LESSON]
