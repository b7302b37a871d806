#!/usr/bin/env python3
"""The scenery the number lessons share, written into each lesson's own bundle: the gates (their
animator with "Idle", "Right" and "Wrong", their sounds and highlight), the number drum (a
Scroll2D over a HorizontalLoopLayoutGroup2D of LightableTextNumber tiles), the lesson's camera,
backdrop, mascot and hands, and the record that describes one number lesson to the generator
(number_lessons.py)."""

from collections import namedtuple

from classroom_kit import (NS, ORTHO, asset, clip_doc, color, comp, common_asset,  # noqa: F401
                           curve, effect, mossel, node, picture, picture_png, ref, reference,
                           sprite, text, thing_png, trigger_state, world_camera, world_hand,
                           write, write_bytes_in, write_document_in)

# One number lesson as the generator ships it:
# - activity: the descriptor's asset name (the levels' "Config"); its component is NS + component;
# - bundle, folder: its own bundle and the folder of its files there; view: its template's file;
# - icon, faq (key, English text): the debug list's icon and the task popup's text;
# - debug: (block from 0, place in the lists, sample parameter sets);
# - phrases: phrase id -> the line espeak-ng speaks;
# - write: writes its bundle's files (the view and what it uses);
# - starting: (welcome, explanation[, parameter]) phrase ids that the descriptor's level event puts
#   in place of the view's (with a parameter, the explanation's {0} is its value); None keeps the
#   view's;
# - texts: further (key, English text) rows of the text table that the lesson shows.
Lesson = namedtuple("Lesson", "activity component bundle folder view icon faq debug phrases write "
                              "starting texts", defaults=(None, ()))

# Sorting orders of the number lessons' scenes: backdrop, gates, drum, objects, hands.
BACK_ORDER = 100
GATES_ORDER = 200
DRUM_ORDER = 260
OBJECT_ORDER = 300
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y). The level screen keeps the top 100 pixels
# (progress, exit, task button) and the bottom-right corner (accept, restart).
GATES_POSITION = (0.0, -0.2)
DRUM_POSITION = (0.0, -3.0)
DRUM_STEP = 1.8
TILE_SIZE = 1.5
# The mascot on the left, where the level screen's buttons leave it in sight.
MOSSEL_POSITION = (-7.2, -1.8, 0)


def lesson_asset(lesson, name):
    return asset(lesson.bundle, lesson.folder + name)


def lesson_reference(lesson, name):
    return reference(lesson.bundle, lesson.folder + name)


def lesson_png(lesson, name, shapes, width=64, height=64):
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/%s.png" % name,
                   thing_png(name, shapes, width, height))
    return lesson_asset(lesson, "Sprites/%s.png" % name)


def lesson_sound(lesson, name, seconds, frequency, glide=0.0):
    return effect(lesson.bundle, lesson.folder + "Sounds/", name, seconds, frequency, glide)


def polygon(points):
    """A test of the inside of a polygon of (u, v) points (even-odd rule)."""
    def inside(u, v):
        result = False
        for (u0, v0), (u1, v1) in zip(points, points[1:] + points[:1]):
            if (v0 > v) != (v1 > v) and u < u0 + (v - v0) * (u1 - u0) / (v1 - v0):
                result = not result
        return result
    return inside


# ---- the lesson's frame: camera, backdrop, mascot, hands ----------------------------------------

def backdrop(wall="#DDEFFB", ground="#9ED39A"):
    return [sprite("Wall", (20, 11), wall, (0, 0, 5), order=BACK_ORDER - 50),
            sprite("Ground", (20, 2.6), ground, (0, -4.1, 4.9), order=BACK_ORDER - 49)]


def hands():
    """The help hand and the moving help hand, active templates out of the camera's sight (the
    activity clones them)."""
    result = [world_hand("HelpHand", (0, 0, -2)), world_hand("MovingHelpHand", (0, 0, -2))]
    for h in result:
        h.pop("active")
    return result


def base_fields(lesson, welcome, explanation):
    """The activity base's fields: its phrases, camera, mascot and hands."""
    return {
        "WelcomingPhrase": welcome,
        "TaskExplanationPhrase": explanation,
        "CompletedPhrase": "classroom_completed_great_job",
        "GoodbyePhraseSuccess": "", "GoodbyePhraseFail": "",
        "CompletedPhraseDelay": 0.2,
        "_camera": ref("ActivityCamera", "Platform.Camera"),
        "_mossel": ref("Mossel", "Platform.Animator"),
        "_mosselSounds": common_asset("MosselSounds.asset"),
        "_helpHand": ref("Templates/HelpHand"),
        "_movingHelpHand": ref("Templates/MovingHelpHand"),
    }


def frame(children, mascot=True):
    """The lesson's camera, backdrop and (unless the lesson has its own) mascot around its own
    objects."""
    return ([world_camera("ActivityCamera", ORTHO, draggable=False)] + backdrop() + children +
            ([mossel(OBJECT_ORDER - 30, MOSSEL_POSITION)] if mascot else []))


# ---- the gates ----------------------------------------------------------------------------------

GATE_WIDTH, GATE_HEIGHT = 1.5, 2.6


def gates_controller(lesson):
    """The gates' animator: "Idle" closed, "Right" swings both doors open and keeps them open,
    "Wrong" shakes them and closes again."""
    def doors(prop, left, right):
        return [curve("Left", "Transform", prop, left), curve("Right", "Transform", prop, right)]
    opening = [(0, 1.0), (0.5, 0.12)]
    shake = [(0, 0), (0.1, 0.12), (0.2, -0.12), (0.3, 0.12), (0.4, -0.12), (0.5, 0)]
    write_document_in(lesson.bundle, lesson.folder + "Gates.controller", {
        "name": "Gates",
        "parameters": [{"name": t, "type": "Trigger"} for t in ("Idle", "Right", "Wrong")],
        "clips": [clip_doc("Idle", 1.0, doors("m_LocalScale.x", [(0, 1.0)], [(0, 1.0)]),
                           wrap="Loop"),
                  clip_doc("Right", 0.5, doors("m_LocalScale.x", opening, opening)),
                  clip_doc("Open", 1.0, doors("m_LocalScale.x", [(0, 0.12)], [(0, 0.12)]),
                           wrap="Loop"),
                  clip_doc("Wrong", 0.5, doors("localEulerAnglesRaw.z",
                                               [(t, v * 40) for t, v in shake],
                                               [(t, -v * 40) for t, v in shake]))],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"),
            dict(trigger_state("Right", "Right"), transitions=[
                {"to": "Open", "exitTime": 1.0, "hasExitTime": True}]),
            trigger_state("Open", "Open"),
            dict(trigger_state("Wrong", "Wrong"), transitions=[
                {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}])],
            "anyStateTransitions": [{"to": t, "conditions": [{"mode": "If", "parameter": t}]}
                                    for t in ("Idle", "Right", "Wrong")]}]})
    return lesson_asset(lesson, "Gates.controller")


def gates(lesson, position=GATES_POSITION, highlight_renderer_off=False):
    """The gates: two posts, two doors hinged on the posts (each door's picture sits inside its
    hinge, so scaling the hinge swings it), a path behind and the highlight, hidden (its object
    inactive, or for lessons that switch its renderer, the renderer off)."""
    wood = lesson_png(lesson, "GateDoor", [((170, 110, 60, 255), lambda u, v: True),
                                           ((130, 80, 40, 255), lambda u, v: v < 0.12 or v > 0.88
                                            or u < 0.08 or u > 0.92),
                                           ((130, 80, 40, 255), lambda u, v: abs(u - v) < 0.05)],
                      32, 56)

    def door(name, hinge_x, offset):
        return node(name, (hinge_x, 0, 0), [], [
            picture("Door", (GATE_WIDTH, GATE_HEIGHT), wood, (offset, 0, 0), GATES_ORDER + 2)])
    x, y = position
    highlight = sprite("Highlight", (2 * GATE_WIDTH + 1.4, GATE_HEIGHT + 1.0),
                       color(1, 0.93, 0.4, 0.7), (0, 0, 0.2), order=GATES_ORDER - 2,
                       shape="Circle", active=highlight_renderer_off)
    if highlight_renderer_off:
        highlight["components"][0]["enabled"] = False
    return node("Gates", (x, y, 0), [comp("Platform.Animator", controller=gates_controller(lesson))], [
        highlight,
        sprite("Path", (2 * GATE_WIDTH, GATE_HEIGHT), "#F3E2B3", (0, 0, 0.1),
               order=GATES_ORDER - 1),
        sprite("LeftPost", (0.35, GATE_HEIGHT + 0.5), "#7A4E2A", (-GATE_WIDTH - 0.15, 0.1, 0),
               order=GATES_ORDER + 4),
        sprite("RightPost", (0.35, GATE_HEIGHT + 0.5), "#7A4E2A", (GATE_WIDTH + 0.15, 0.1, 0),
               order=GATES_ORDER + 4),
        door("Left", -GATE_WIDTH, GATE_WIDTH / 2),
        door("Right", GATE_WIDTH, -GATE_WIDTH / 2)])


def gates_fields(lesson):
    return {"_gates": ref("Gates", "Platform.Animator"),
            "_gatesOpenSound": lesson_sound(lesson, "GatesOpen", 0.5, 440, 0.5),
            "_gatesTrembleFailSound": lesson_sound(lesson, "GatesTremble", 0.4, 180, -0.2)}


# ---- the number drum ----------------------------------------------------------------------------

def tile_template(lesson, path="Templates/NumberTile"):
    """One drum tile: a LightableTextNumber on a round board; its draggable button (a swipe over
    it turns the drum instead of pressing it) raises the tile's click."""
    write_document_in(lesson.bundle, lesson.folder + "Materials/TileText.mat",
                      {"shader": "Sprites/Default", "properties": {"_Color": [1, 1, 1, 1]}})
    write_document_in(lesson.bundle, lesson.folder + "Materials/TileTextLit.mat",
                      {"shader": "Sprites/Default", "properties": {"_Color": [1, 0.9, 0.3, 1]}})
    tile = lesson_png(lesson, "Tile", [((255, 255, 255, 255), lambda u, v: True),
                                       ((90, 120, 200, 255), lambda u, v: min(u, v, 1 - u, 1 - v)
                                        < 0.07)], 48, 48)
    name = path.rsplit("/", 1)[-1]
    number = NS + "LightableTextNumber"
    return node(name, (0, 0, -0.2), [
        comp("Platform.SpriteRenderer", sprite=tile, drawMode="Sliced",
             size={"x": TILE_SIZE, "y": TILE_SIZE}, sortingOrder=DRUM_ORDER + 2),
        comp("Platform.BoxCollider2D", size={"x": TILE_SIZE, "y": TILE_SIZE}),
        comp(number, _text=ref(path + "/Text", "Platform.RichTextWorld"),
             _textDefaultMaterial=lesson_asset(lesson, "Materials/TileText.mat"),
             _textHighlightedMaterial=lesson_asset(lesson, "Materials/TileTextLit.mat")),
        comp(NS + "Button2D", _transition="Moving", _draggable=True, _child=ref(path + "/Text",
                                                                                  "Platform.Transform"),
             _onButtonClick=[{"target": ref(path, number), "method": "ButtonClickHandler"}])], [
        text("Text", "1", 11, (0, 0, -0.05), "#2D3A66", order=DRUM_ORDER + 3)])


def drum(lesson, position=DRUM_POSITION):
    """The drum: a scroll that glides a tile to its centre over a strip of DRUM_STEP apart that
    wraps a tile past 1.5 steps to the other end, so three tiles always show."""
    x, y = position
    scroll = ref("Drum", NS + "Scroll2D")
    return node("Drum", (x, y, 0), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": 3 * DRUM_STEP + 0.4, "y": TILE_SIZE + 0.4}, color="#5D6D9E",
             sortingOrder=DRUM_ORDER),
        comp("Platform.BoxCollider2D", size={"x": 3 * DRUM_STEP + 0.4, "y": TILE_SIZE + 0.4}),
        comp(NS + "Scroll2D", _content=ref("Drum/Content", "Platform.Transform"),
             _horizontal=True, _vertical=False, _centering=True, _minSwipeDelta=DRUM_STEP / 2,
             _eventCamera=ref("ActivityCamera", "Platform.Camera"))], [
        # The centre's frame: the tile inside it is the answer.
        sprite("Window", (TILE_SIZE + 0.25, TILE_SIZE + 0.25), "#F2C94C", (0, 0, 0.05),
               order=DRUM_ORDER + 1),
        node("Content", (0, 0, 0), [comp(
            NS + "HorizontalLoopLayoutGroup2D", _step=DRUM_STEP, _maxDelta=1.5 * DRUM_STEP,
            _startX=-DRUM_STEP, _scroll=scroll,
            _scrollMoveSound=lesson_sound(lesson, "DrumMove", 0.3, 300, 0.05),
            _scrollStopSound=lesson_sound(lesson, "DrumStop", 0.1, 520))])])


def drum_fields(first_fail_phrase, count=3):
    """The gates-with-counter fields: the tile template, the strip, the scroll, the highlight."""
    return {"_numberTemplate": ref("Templates/NumberTile"),
            "_numbersLayout": ref("Drum/Content", NS + "HorizontalLoopLayoutGroup2D"),
            "_numbersScroll": ref("Drum", NS + "Scroll2D"),
            "_gatesHighlight": ref("Gates/Highlight"),
            "_firstFailExplanationPhrase1": first_fail_phrase,
            "_numbersCount": count}


def write_view(lesson, fields, children, extra_components=(), mascot=True):
    """The lesson's view template: its activity component at the root."""
    write("Bundles/%s/%s%s.json" % (lesson.bundle, lesson.folder, lesson.view),
          node(lesson.view.rsplit(".", 1)[0], (0, 0, 0),
               [comp(NS + lesson.component, **fields)] + list(extra_components),
               frame(children, mascot)))


# ---- ten frames, number paths, animals ----------------------------------------------------------

CELL_STEP = 1.0
CELL_SIZE = 0.86


def cell_position(i, rows=2, columns=5, step=CELL_STEP):
    """Cell i of a frame of `rows` x `columns` (filled row by row from the top left), centred."""
    r, c = divmod(i, columns)
    return (round((c - (columns - 1) / 2.0) * step, 3), round(((rows - 1) / 2.0 - r) * step, 3))


def frame_cells(path, picture_asset, order, cells=10, rows=2, step=CELL_STEP, size=CELL_SIZE,
                colour=None, board=True, name="Cell"):
    """A frame's board, its empty places and its cells: each cell's renderer is off until the
    frame shows it, and its hidden "Outline" is what the hints ping. Returns (children, the
    cells' renderer references)."""
    columns = (cells + rows - 1) // rows
    children = []
    if board:
        children.append(sprite("Board", (columns * step + 0.2 * step, rows * step + 0.2 * step),
                               "#FFFFFF", (0, 0, 0.1), order=order - 3))
        children += [sprite("Place%d" % i, (size, size), "#E4E9F2",
                            cell_position(i, rows, columns, step) + (0.05,), order=order - 2)
                     for i in range(cells)]
    for i in range(cells):
        x, y = cell_position(i, rows, columns, step)
        renderer = {"type": "Platform.SpriteRenderer", "enabled": False, "fields": {
            "sprite": picture_asset, "drawMode": "Sliced", "size": {"x": size, "y": size},
            "sortingOrder": order}}
        if colour:
            renderer["fields"]["color"] = colour
        children.append(node("%s%d" % (name, i), (x, y, 0), [renderer], [
            sprite("Outline", (size + 0.14, size + 0.14), "#F2C94C", (0, 0, 0.02),
                   order=order - 1, active=False)]))
    return children, [ref("%s/%s%d" % (path, name, i), "Platform.SpriteRenderer")
                      for i in range(cells)]


def ten_frame(path, position, picture_asset, order=OBJECT_ORDER, cells=10, rows=2, board=True,
              colour=None, step=CELL_STEP, size=CELL_SIZE):
    """A TenFrame at `path` over its cells (frame_cells)."""
    children, items = frame_cells(path, picture_asset, order, cells, rows, step, size, colour,
                                  board)
    return node(path.rsplit("/", 1)[-1], position + (0,), [comp(NS + "TenFrame", _items=items)],
                children)


def number_path(path, position, count=10, step=0.62, order=OBJECT_ORDER + 20, first=1):
    """A number path at `path`: tiles for `first` to `first` + `count` - 1, each a backing and
    its label."""
    name = path.rsplit("/", 1)[-1]
    tiles = [node("Number%d" % (k + 1), (round((k - (count - 1) / 2.0) * step, 3), 0, 0), [], [
        sprite("Back", (step - 0.06, step - 0.06), color(1, 1, 1, 0), (0, 0, 0.02), order=order),
        text("Label", str(k + first), 4.5, (0, 0, -0.02), "#3A4A7A", order=order + 1)])
        for k in range(count)]
    return node(name, position + (0,), [
        comp(NS + "Mathpath", _numbers=[ref("%s/Number%d" % (path, k + 1)) for k in range(count)])],
        [sprite("Strip", (count * step + 0.1, step + 0.1), "#8FA7D9", (0, 0, 0.05),
                order=order - 1)] + tiles)


def animal_pictures(lesson):
    """A parrot and a monkey, round and simple."""
    parrot = lesson_png(lesson, "Parrot", [
        ((40, 170, 80, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.42) ** 2 <= 0.1),
        ((230, 60, 50, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.72) ** 2 <= 0.04),
        ((250, 200, 40, 255), polygon([(0.6, 0.74), (0.82, 0.68), (0.6, 0.64)])),
        ((20, 20, 30, 255), lambda u, v: (u - 0.54) ** 2 + (v - 0.76) ** 2 <= 0.0008)], 40, 40)
    monkey = lesson_png(lesson, "Monkey", [
        ((140, 90, 50, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.15),
        ((140, 90, 50, 255), lambda u, v: (u - 0.14) ** 2 + (v - 0.62) ** 2 <= 0.012),
        ((140, 90, 50, 255), lambda u, v: (u - 0.86) ** 2 + (v - 0.62) ** 2 <= 0.012),
        ((240, 200, 160, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.42) ** 2 <= 0.05),
        ((20, 20, 30, 255), lambda u, v: (u - 0.4) ** 2 + (v - 0.58) ** 2 <= 0.0012),
        ((20, 20, 30, 255), lambda u, v: (u - 0.6) ** 2 + (v - 0.58) ** 2 <= 0.0012)], 40, 40)
    return parrot, monkey


def cross_template(lesson, name="Cross"):
    """A red cross over an empty cell."""
    cross = lesson_png(lesson, "Cross", [((230, 60, 60, 255), lambda u, v: abs(u - v) < 0.1 or
                                          abs(u + v - 1) < 0.1)], 32, 32)
    return picture(name, (0.8, 0.8), cross, (0, 0, -0.3), OBJECT_ORDER + 30)


# ---- digits drawn by code -----------------------------------------------------------------------

# A 3 x 5 pixel font of the digits, rows from the top.
DIGIT_FONT = {"0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
              "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
              "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
              "9": "111101111001111"}


def digits_png(value, rgba, width=48, height=48):
    """The number in the pixel font, centred and as large as fits; white where drawn is
    `rgba`."""
    text_value = str(value)
    columns = 4 * len(text_value) - 1
    cell = min(0.8 / columns, 0.8 / 5)
    left = 0.5 - columns * cell / 2
    top = 0.5 + 5 * cell / 2

    def inside(u, v):
        c = int((u - left) // cell)
        r = int((top - v) // cell)
        if not (0 <= c < columns and 0 <= r < 5) or c % 4 == 3:
            return False
        return DIGIT_FONT[text_value[c // 4]][r * 3 + c % 4] == "1"
    return picture_png(width, height, [(rgba, inside)])


def digit_pictures(lesson, count, rgba=(255, 255, 255, 255)):
    """Pictures of 1 to `count` (white, for renderers to tint), by number − 1."""
    result = []
    for n in range(1, count + 1):
        write_bytes_in(lesson.bundle, lesson.folder + "Digits/%d.png" % n, digits_png(n, rgba))
        result.append(lesson_asset(lesson, "Digits/%d.png" % n))
    return result


def number_sounds(lesson, count=10):
    """The spoken numbers' phrase names by number (0 says nothing), as the lessons' NumberSounds."""
    write("Bundles/%s/%sNumberSounds.asset.json" % (lesson.bundle, lesson.folder), {
        "type": NS + "NumberSounds",
        "fields": {"_sounds": [""] + ["classroom_number_%d" % n for n in range(1, count + 1)]}})
    return lesson_asset(lesson, "NumberSounds.asset")
