#!/usr/bin/env python3
"""The block-1 summative make-plate lesson: a column of the level's numbers not asked yet, a
looping drum of patterns (ten frames, fingers and dice of 1 .. 10), the number plate and two
pattern plates. The child puts a number on its plate and fills the pattern plates with patterns
of that number. The lesson's bundle holds its view template and what it uses; number_lessons.py
ships it."""

from cards_lessons import hand_pictures
from classroom_kit import NS, comp, node, ref, sprite
from manipulative_lessons import disc, png, renderer
from number_scenery import OBJECT_ORDER, Lesson, base_fields, hands, lesson_sound, write_view
import summative_plate_lessons as plate_lessons

MAKE_PHRASE = "Classroom_Math_Summative_MakePlate"
MAKE_PHRASES = {
    MAKE_PHRASE + "_Welcome": "Let's fill the plates!",
    MAKE_PHRASE + "_Explanation": "Put a number on the plate and pictures of that number on the "
                                  "other plates, then press OK.",
}
MAKE_FAQ = (MAKE_PHRASE + "_Faq", "Drag a number onto the round plate, then drag pictures of "
                                  "that number from the drum onto the square plates, then press "
                                  "OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y). Both columns hold seven tiles.
TILES = 7
STEP = 1.05
TILE = 0.95
NUMBERS_X = 6.2
PATTERNS_X = -5.6
PATTERN_PLATES = ((-1.4, 0.4), (1.4, 0.4))
NUMBER_PLATE_AT = (0.0, -2.3)
PATTERN_SCALE = (0.62, 0.62)
PLATE_SIZE = 1.9
ORDER = OBJECT_ORDER + 10


def mixed(lesson, path, kind, scale, order, pictures, active=True):
    """A pattern widget of `kind` at `path`: a ten frame, two hands, dice dots (cloned from
    Templates/PatternDot) and a plain number, only the current one on."""
    hand_sprites, cell = pictures
    path = path + "/Forms"
    cells = [node("Cell%d" % i, (round(-0.3 + 0.6 * (i // 5), 3),
                                 round(0.84 - 0.42 * (i % 5), 3), -0.02),
                  [dict(renderer(cell, (0.36, 0.36), order + 2), enabled=False)])
             for i in range(10)]
    frame = node("TenFrame", (0, 0, 0), [comp(NS + "TenFrame", _items=[
        ref("%s/TenFrame/Cell%d" % (path, i), "Platform.SpriteRenderer") for i in range(10)])],
        [sprite("Grid", (1.3, 2.2), "#D6E4F0", (0, 0, 0.01), order=order + 1)] + cells,
        active=False)
    fingers = node("Hands", (0, 0, 0), [comp(
        NS + "Hands", _numbers=hand_sprites,
        _sprite=ref(path + "/Hands/One", "Platform.SpriteRenderer"),
        _left=ref(path + "/Hands/Left", "Platform.SpriteRenderer"),
        _right=ref(path + "/Hands/Right", "Platform.SpriteRenderer"))], [
        node("One", (0, 0, -0.02), [dict(renderer(hand_sprites[0], (1.2, 1.5), order + 2),
                                         enabled=False)]),
        node("Left", (-0.45, 0, -0.02), [dict(renderer(hand_sprites[4], (0.85, 1.06), order + 2),
                                              enabled=False)]),
        node("Right", (0.45, 0, -0.02), [dict(renderer(hand_sprites[0], (0.85, 1.06), order + 2),
                                              enabled=False)])], active=False)
    dice = node("Dice", (0, 0, -0.02), [comp(
        NS + "Dice", _sizeX=0.3, _sizeY=0.3, _spacing=1.1, _type="Vertical",
        _prefab=ref("Templates/PatternDot"))], active=False)
    number = node("Number", (0, 0, -0.02), [comp(
        NS + "TextNumber", _text=ref(path + "/Number/Text", "Platform.RichTextWorld"))], [
        node("Text", (0, 0, 0), [comp("Platform.RichTextWorld", m_text="", m_fontSize=16,
                                      m_textAlignment="Center", m_fontColor="#2D3A66",
                                      sortingOrder=order + 2)])], active=False)
    return comp(NS + kind, _tenFrame=ref(path + "/TenFrame", NS + "TenFrame"),
                _hands=ref(path + "/Hands", NS + "Hands"), _dice=ref(path + "/Dice", NS + "Dice"),
                _simpleNumber=ref(path + "/Number", NS + "TextNumber")), \
        [node("Forms", (0, 0, 0), [], [frame, fingers, dice, number], scale=scale,
              active=active)]


def make_plate_view(lesson):
    activity = NS + lesson.component
    objects, fields, tile = plate_lessons.drum_and_plate(lesson, activity, TILES, STEP, TILE)
    # The number column stands on the right, the plate below the pattern plates.
    for item in objects:
        if item["name"] == "Drum":
            item["transform"]["position"]["x"] = NUMBERS_X
        if item["name"] == "Plate":
            item["transform"]["position"]["x"], item["transform"]["position"]["y"] = \
                NUMBER_PLATE_AT
    objects = [o for o in objects if not o["name"].startswith("Arrow")]
    pictures = (hand_pictures(lesson),
                png(lesson, "Cell", [((230, 90, 70, 255), disc(0.5, 0.5, 0.2))], 24, 24))
    board = png(lesson, "PatternTile", [((255, 255, 255, 255), lambda u, v: True),
                                        ((200, 120, 90, 255),
                                         lambda u, v: min(u, v, 1 - u, 1 - v) < 0.07)], 32, 32)
    # The pattern tile: a slot the drum places, the dragged pattern below it.
    tile_path = "Templates/PatternSlot/Tile"
    widget, forms = mixed(lesson, tile_path, "MaskInteractiveMixedNumber", PATTERN_SCALE,
                          ORDER + 4, pictures)
    pattern_tile = node("PatternSlot", (0, 0, 0), [], [node("Tile", (0, 0, -0.2), [
        renderer(board, (TILE, TILE), ORDER + 2),
        comp("Platform.BoxCollider2D", size={"x": TILE, "y": TILE}),
        comp("Velmoor.Lib.Util.DraggableObject"), widget,
        comp(NS + "Button2D", _draggable=True, _onButtonClick=[{
            "target": ref(tile_path, NS + "MaskInteractiveMixedNumber"),
            "method": "ButtonClickHandler"}])], forms)])
    scroll = ref("PatternDrum", NS + "Scroll2D")
    height = round(TILES * STEP + 0.3, 3)
    patterns_drum = node("PatternDrum", (PATTERNS_X, 0.0, 0), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": TILE + 0.4, "y": height}, color="#9E6D5D", sortingOrder=ORDER),
        comp("Platform.BoxCollider2D", size={"x": TILE + 0.4, "y": height}),
        comp(NS + "Scroll2D", _content=ref("PatternDrum/Content", "Platform.Transform"),
             _horizontal=False, _vertical=True, _centering=True, _minSwipeDelta=STEP / 2,
             _eventCamera=ref("ActivityCamera", "Platform.Camera"))], [
        sprite("Window", (TILE + 0.25, TILE + 0.25), "#F2C94C", (0, 0, 0.05), order=ORDER + 1),
        node("Content", (0, 0, 0), [comp(
            NS + "VerticalLoopLayoutGroup2D", _step=STEP, _maxDelta=round(TILES / 2 * STEP, 3),
            _startY=round(-(TILES // 2) * STEP, 3), _scroll=scroll,
            _scrollMoveSound=lesson_sound(lesson, "PatternDrumMove", 0.3, 260, 0.05),
            _scrollStopSound=lesson_sound(lesson, "PatternDrumStop", 0.1, 480))])])
    # The pattern plates: the board takes the taps; the pattern on it hides while it is empty.
    plates = []
    for p, (x, y) in enumerate(PATTERN_PLATES):
        path = "PatternPlates/Plate%d/Pattern" % p
        component, children = mixed(lesson, path, "MixedNumber", (0.8, 0.8), ORDER + 4,
                                    pictures)
        plates.append(node("Plate%d" % p, (x, y, 0), [
            renderer(board, (PLATE_SIZE, PLATE_SIZE + 0.4), ORDER - 4),
            comp("Platform.BoxCollider2D", size={"x": PLATE_SIZE, "y": PLATE_SIZE + 0.4}),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "PatternPlateClickHandler",
                                                   "int": p}])], [
            node("Pattern", (0, 0, -0.1), [component], children, active=False)]))
    fields.update(base_fields(lesson, MAKE_PHRASE + "_Welcome", MAKE_PHRASE + "_Explanation"))
    fields.update({
        "_patternDropPoints": [ref("PatternPlates/Plate%d/Pattern" % p, NS + "MixedNumber")
                               for p in range(len(PATTERN_PLATES))],
        "_draggablePatternPrefab": ref("Templates/PatternSlot"),
        "_patternsLayoutGroup": ref("PatternDrum/Content", NS + "VerticalLoopLayoutGroup2D"),
        "_patternsScroll": scroll,
        "_patternTakeSound": lesson_sound(lesson, "PatternTake", 0.12, 990, 0.2),
        "_patternPutSound": lesson_sound(lesson, "PatternPut", 0.15, 600, -0.2),
    })
    dot = node("PatternDot", (0, 0, 0), [renderer(
        png(lesson, "Dot", [((45, 58, 102, 255), disc(0.5, 0.5, 0.2))], 16, 16), (0.3, 0.3),
        ORDER + 6)])
    write_view(lesson, fields, objects + [
        patterns_drum, node("PatternPlates", (0, 0, 0), [], plates),
        node("Templates", (0, 60, 0), [], [tile, pattern_tile, dot] + hands())])


MAKE_PLATE = Lesson(
    activity="MathSummativeMakePlateWithNumber",
    component="MathSummativeMakePlateWithNumberActivity",
    bundle="classroom-activity-summative-make-plate",
    folder="Classroom/Activities/SummativeMakePlate/",
    view="MathSummativeMakePlateWithNumberView.prefab", icon="Patterns", faq=MAKE_FAQ,
    debug=(0, 63, [{"numbers": "3,5,7"}, {"numbers": "2,4,6,8,10"}]),
    phrases=MAKE_PHRASES, write=make_plate_view)

LESSONS = [MAKE_PLATE]
