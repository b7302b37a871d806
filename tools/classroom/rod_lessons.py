#!/usr/bin/env python3
"""The Cuisenaire-rod lessons of the choice sets: the car battery (a car carries some cubes; the
child finds the battery of as many cubes in a sliding list and drags it into the car's slot) and
the rod ladder (rod_ladder below). Each lesson's bundle holds its view template and what it uses;
number_lessons.py ships them."""

from classroom_kit import (NS, clip_doc, color, comp, curve, node, picture_png, rect, ref,
                           sprite, trigger_state, ui, v3, write_bytes_in, write_document_in)
from choice_scenery import (CHARACTER, CHOICE, SCENERY, backdrop, base_fields,
                            character_controller, relayed, square_png, write_choice_view)
from number_scenery import Lesson, lesson_asset, lesson_sound, number_path, polygon

# The rods' colours by value (1 to 10), as Cuisenaire rods have them.
ROD_COLOURS = ["#F4F4F4", "#E04A3C", "#8BD35A", "#A05CC8", "#F2D23C", "#2F8F4E", "#3A3A3A",
               "#8B5A2B", "#3C6FD8", "#F08A2C"]

# ---- the car battery ----------------------------------------------------------------------------

BATTERY_PHRASE = "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod"
BATTERY_PHRASES = {
    BATTERY_PHRASE + "_Welcome": "The monkey's car needs a battery!",
    BATTERY_PHRASE + "_Explanation": "Find the battery with as many cubes as there are on the "
                                     "car, and put it into the slot.",
    # The lesson's own defaults.
    BATTERY_PHRASE + "_Mis1": "How many cubes are on the car?",
    BATTERY_PHRASE + "_Mis1_1": "Now find the battery with this number of cubes.",
    BATTERY_PHRASE + "_Mis2": "Let's see how many cubes are on the car.",
    BATTERY_PHRASE + "_Mis2_1": "How many cubes should the battery have?",
    BATTERY_PHRASE + "_Mis2_2": "How many cubes are in this battery?",
    BATTERY_PHRASE + "_Mis2_3": "This battery is less than we need.",
    BATTERY_PHRASE + "_Mis2_4": "This battery is more than we need.",
    BATTERY_PHRASE + "_Mis2_5": "This battery is just what we need!",
}
BATTERY_FAQ = (BATTERY_PHRASE + "_Faq", "Slide the batteries, drag the one with as many cubes as "
                                        "the car carries into the slot, then press OK.")
# World (x, y) on 1280 x 720 is (640 + 72x, 360 - 72y). The list lies below the car, clear of the
# level screen's bottom buttons; it shows every battery of a range of five whichever is centred
# (so it needs no mask, and a battery lifted out of it is never clipped).
CUBE = 0.36
ROD_WIDTH = 0.5
ENTRY = (0.9, 3.0)
ENTRY_SPACING = 0.25
LIST_AT = (-0.6, -1.85)
LIST_SIZE = (10.0, 3.0)
ARROWS_X = (-6.3, 5.1)
CAR_AT = (-1.2, 1.5)
# The slot is a charging post beside the car's front: the charged car drives off and leaves the
# battery in it.
SLOT_AT = (3.0, 0.4)
CAR_CUBES_AT = (0.4, 1.0)   # on the car
MONKEY_AT = (-1.7, 1.0)     # on the car, in its cab
LIST = "List/BatteryList"
# Canvas units: a hundred to a world unit.
UNITS = 100.0
LIST_ORDER = SCENERY + 1


def cube_picture(lesson):
    return square_png(lesson, "Cube", (255, 255, 255, 255), border=(60, 60, 60, 255), size=24)


def arrow_png(lesson):
    """A white arrow pointing right (the left arrow mirrors it)."""
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/Arrow.png", picture_png(32, 32, [
        ((255, 255, 255, 255), polygon([(0.2, 0.15), (0.85, 0.5), (0.2, 0.85)]))]))
    return lesson_asset(lesson, "Sprites/Arrow.png")


def battery_template(value, cube, frame):
    """The battery of `value` cubes: a list entry whose drag handle (scaled back to world units)
    carries the rod's frame, its cubes bottom up and each cube's hidden outline "Outline_k"."""
    height = value * CUBE + 0.12
    cubes = []
    for k in range(1, value + 1):
        y = round(-value * CUBE / 2 + (k - 0.5) * CUBE, 3)
        cubes.append(node("Cube%d" % k, (0, y, -0.01), [comp(
            "Platform.SpriteRenderer", sprite=cube, drawMode="Sliced",
            size={"x": CUBE, "y": CUBE}, color=ROD_COLOURS[value - 1],
            sortingOrder=CHOICE + 2)], [
            sprite("Outline_%d" % k, (CUBE + 0.14, CUBE + 0.14), "#F2C94C", (0, 0, 0.01),
                   order=CHOICE + 1, active=False)]))
    handle = node("Handle", (0, 0, 0), [
        # The frame sits on the handle itself: the raycaster sorts a press by the renderer on the
        # collider's object, which draws above the list.
        comp("Platform.SpriteRenderer", sprite=frame, drawMode="Sliced",
             size={"x": ROD_WIDTH, "y": height}, sortingOrder=CHOICE),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp("Platform.BoxCollider2D", size={"x": ENTRY[0], "y": max(height, 1.0)})], cubes,
        scale=(UNITS, UNITS))
    return ui("Battery%d" % value, rect((ENTRY[0] * UNITS, ENTRY[1] * UNITS)), [],
                   [handle])


def car_cube(cube):
    return node("CarCube", (0, 0, 0), [comp(
        "Platform.SpriteRenderer", sprite=cube, drawMode="Sliced", size={"x": 0.4, "y": 0.4},
        color="#F2D23C", sortingOrder=SCENERY + 12)], [
        sprite("Outline", (0.56, 0.56), "#F2C94C", (0, 0, 0.01), order=SCENERY + 11,
               active=False)])


def slot_controller(lesson):
    """The slot device: "Lightning" on shows its spark (the battery is in), "Rod" flashes it once
    on accept."""
    def spark(keys):
        return [curve("Spark", "GameObject", "m_IsActive", keys)]
    write_document_in(lesson.bundle, lesson.folder + "Slot.controller", {
        "name": "Slot",
        "parameters": [{"name": "Lightning", "type": "Bool"}, {"name": "Rod", "type": "Trigger"}],
        "clips": [clip_doc("Off", 1.0, spark([(0, 0)]), wrap="Loop"),
                  clip_doc("Lightning", 0.6, spark([(0, 1), (0.3, 0), (0.45, 1)]), wrap="Loop"),
                  clip_doc("Rod", 0.6, spark([(0, 1)]) + [curve("Device", "Transform",
                                                                "m_LocalScale.y",
                                                                [(0, 1.0), (0.3, 1.15),
                                                                 (0.6, 1.0)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [
            dict(trigger_state("Off", "Off"), transitions=[
                {"to": "Lightning", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Lightning"}]}]),
            dict(trigger_state("Lightning", "Lightning"), transitions=[
                {"to": "Off", "duration": 0,
                 "conditions": [{"mode": "IfNot", "parameter": "Lightning"}]}]),
            dict(trigger_state("Rod", "Rod"), transitions=[
                {"to": "Lightning", "exitTime": 1.0, "hasExitTime": True}])],
            "anyStateTransitions": [{"to": "Rod", "duration": 0,
                                     "conditions": [{"mode": "If", "parameter": "Rod"}]}]}]})
    return lesson_asset(lesson, "Slot.controller")


def car(lesson, cube):
    """The car (its body and wheels, the monkey in the cab, the cubes on its bed, a Dice of
    cubes) and the battery slot at its front (the lesson's drop point)."""
    monkey = node("Monkey", MONKEY_AT + (-0.05,), [
        comp("Platform.Animator", controller=character_controller(lesson, "Monkey",
                                                                  ["Fun", "Sad"]))], [
        node("Body", (0, 0, 0), [], [
            sprite("Head", (1.0, 0.95), "#8C5A32", (0, 0, 0), order=CHARACTER,
                   shape="Circle"),
            sprite("Face", (0.6, 0.5), "#F0C8A0", (0, -0.1, -0.01), order=CHARACTER + 1,
                   shape="Circle")])])
    slot = node("Slot", (CAR_AT[0] + SLOT_AT[0], CAR_AT[1] + SLOT_AT[1], 0), [
        comp("Platform.Animator", controller=slot_controller(lesson))], [
        node("Device", (0, 0, 0.1), [], [
            sprite("Socket", (0.9, 3.0), "#4A4E69", (0, 0, 0), order=SCENERY + 3),
            sprite("Hole", (0.62, 2.7), "#22223B", (0, 0, -0.01), order=SCENERY + 4)]),
        sprite("Spark", (1.3, 0.5), "#FFE066", (0, 1.75, -0.02), order=SCENERY + 5,
               shape="Circle", active=False),
        sprite("Outline", (1.2, 3.3), "#F2C94C", (0, 0, 0.05), order=SCENERY + 2, active=False)])
    return node("Car", CAR_AT + (0,), [], [
        sprite("Body", (4.8, 1.2), "#E76F51", (0, 0, 0.1), order=SCENERY + 6),
        sprite("Cab", (1.4, 1.2), "#F4A261", (-1.7, 0.9, 0.12), order=SCENERY + 5),
        sprite("WheelBack", (0.9, 0.9), "#2B2D42", (-1.5, -0.7, 0.05), order=SCENERY + 7,
               shape="Circle"),
        sprite("WheelFront", (0.9, 0.9), "#2B2D42", (1.5, -0.7, 0.05), order=SCENERY + 7,
               shape="Circle"),
        node("Cubes", CAR_CUBES_AT + (0,), [comp(
            NS + "Dice", _sizeX=0.24, _sizeY=0.24, _spacing=0.85, _type="Horizontal",
            _prefab=ref("Templates/CarCube"))]),
        monkey]), slot


def battery_list(glyph):
    """The list: a world-space canvas whose scroll view slides the batteries sideways, the
    snapper that centres one of them, and the two arrows that step it and tell the lesson."""
    activity = ref("", NS + "MathCuisenaireRodsCarChooseRod")
    snapper = ref(LIST, "Quarn.Engine.UI.ScrollViewElementSnapper")
    width, height = LIST_SIZE[0] * UNITS, LIST_SIZE[1] * UNITS
    pad = (width - ENTRY[0] * UNITS) / 2
    content = ui("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
        comp("Platform.HorizontalLayoutGroup", m_Spacing=ENTRY_SPACING * UNITS,
             m_Padding={"left": int(pad), "right": int(pad), "top": 0, "bottom": 0},
             m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
             m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
             m_ChildForceExpandHeight=False),
        comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")])
    viewport = ui("Viewport", rect(anchor_min=(0, 0), anchor_max=(1, 1)), [
        comp("Platform.Image", m_Color=color(1, 1, 1, 0.01), m_RaycastTarget=True)], [content])
    root = ui("BatteryList", rect((width, height)), [
        comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=LIST_ORDER,
             m_OverrideSorting=True, m_Camera=ref("ActivityCamera", "Platform.Camera")),
        comp("Platform.GraphicRaycaster"),
        comp("Platform.ScrollRect", content=ref(LIST + "/Viewport/Content",
                                                "Platform.RectTransform"),
             viewport=ref(LIST + "/Viewport", "Platform.RectTransform"), horizontal=True,
             vertical=False, movementType="Elastic"),
        comp("Quarn.Engine.UI.ScrollViewElementSnapper", _smoothTime=0.3,
             _normalizedSnapTargetPosition=0.5)], [viewport])
    root["rectTransform"]["scale"] = v3(1 / UNITS, 1 / UNITS, 1)

    def arrow(name, x, step, direction):
        return node(name, (x, LIST_AT[1], -0.2), [
            comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
                 size={"x": 1.0, "y": 1.0}, color="#4EA8DE", sortingOrder=SCENERY + 20),
            comp("Platform.BoxCollider2D", size={"x": 1.1, "y": 1.1}),
            comp(NS + "Button2D", _onButtonClick=[
                {"target": snapper, "method": step},
                {"target": activity, "method": "OnArrowTapped", "int": direction}])], [
            node("Glyph", (0.06 * direction, 0, -0.01), [comp(
                "Platform.SpriteRenderer", sprite=glyph, drawMode="Sliced",
                size={"x": 0.5, "y": 0.5}, sortingOrder=SCENERY + 21)], scale=(direction, 1))])
    # A plain object places the canvas in the world; the list's board is a sprite behind it.
    board = sprite("Board", LIST_SIZE, "#8C6A4E", (0, 0, 0.2), order=SCENERY - 2)
    return [node("List", LIST_AT + (0,), [], [board, root]),
            arrow("LeftArrow", ARROWS_X[0], "SelectPrevious", -1),
            arrow("RightArrow", ARROWS_X[1], "SelectNext", 1)]


def battery_view(lesson):
    cube = cube_picture(lesson)
    frame = square_png(lesson, "RodFrame", (250, 250, 250, 255), border=(90, 90, 90, 255), size=16)
    slot = "Slot"
    fields = base_fields(BATTERY_PHRASE + "_Welcome", BATTERY_PHRASE + "_Explanation")
    fields.update({
        "_dropPoint": ref(slot, "Platform.Transform"),
        "_monkey1": ref("Car/Monkey", "Platform.Animator"),
        "_batterySlotDeviceAnimator": ref(slot, "Platform.Animator"),
        "_trolley": ref("Car", "Platform.Transform"),
        "_batteryTemplates": [ref("Templates/Batteries/Battery%d" % v) for v in range(1, 11)],
        "_trainDice": ref("Car/Cubes", NS + "Dice"),
        "_batteryScrollContents": ref(LIST + "/Viewport/Content", "Platform.Transform"),
        "_batteryScrollViewport": ref(LIST + "/Viewport", "Platform.Transform"),
        "_rightArrow": ref("RightArrow", "Platform.Transform"),
        "_scrollViewElementSnapper": ref(LIST, "Quarn.Engine.UI.ScrollViewElementSnapper"),
        "_batteryChoicePoint": ref("ChoicePoint", "Platform.Transform"),
        "_monkeyFunClip": lesson_sound(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": lesson_sound(lesson, "MonkeySad", 0.5, 300, -0.4),
    })
    # The batteries' templates sit on a canvas of their own out of sight: a list entry is a rect
    # transform.
    templates = ui("Batteries", rect((100, 100)), [
        comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=LIST_ORDER,
             m_OverrideSorting=True)],
        [battery_template(v, cube, frame) for v in range(1, 11)])
    templates["rectTransform"]["scale"] = v3(1 / UNITS, 1 / UNITS, 1)
    write_choice_view(lesson, fields, [
        sprite("Road", (20, 0.6), "#8D99AE", (0, 0.55, 4.5), order=SCENERY - 5),
        *car(lesson, cube)] + battery_list(arrow_png(lesson)) + [
        node("ChoicePoint", LIST_AT + (0,))], [templates, car_cube(cube)],
        scenery=backdrop("#CDEBFF", "#A7D49B", ground_y=-2.6, ground_height=5.6))


BATTERY = Lesson(
    activity="MathCuisenaireRodsCarChooseRod", component="MathCuisenaireRodsCarChooseRod",
    bundle="classroom-activity-car-battery", folder="Classroom/Activities/CarBattery/",
    view="MathCuisenaireRodsCarChooseRodView.prefab", icon="CarBattery", faq=BATTERY_FAQ,
    debug=(1, 33, [{"number": "5"}, {"number": "3"}, {"number": "8", "minNumber": "6",
                                                       "maxNumber": "10"}]),
    phrases=BATTERY_PHRASES, write=battery_view)


# ---- the rod ladder -----------------------------------------------------------------------------

LADDER_PHRASE = "Classroom_Math_Block2_Cuisenaire_Rods_Make_Ladder"
LADDER_PHRASES = {
    LADDER_PHRASE + "_Welcome": "The monkey wants to climb up to the bananas!",
    LADDER_PHRASE + "_Explanation": "Swap the rods so they make a staircase, from the smallest "
                                    "to the biggest.",
    LADDER_PHRASE + "_Mis1": "We need to swap some rods.",
    LADDER_PHRASE + "_Mis2": "Let's help the monkey build the staircase.",
    # The second hint's steps, from the template "_Mis2_{0}".
    LADDER_PHRASE + "_Mis2_1": "The first step needs the smallest rod, of one cube.",
    LADDER_PHRASE + "_Mis2_2": "Swap it into the first place.",
    LADDER_PHRASE + "_Mis2_3": "Good! The first step is ready.",
    LADDER_PHRASE + "_Mis2_4": "The second step needs the rod of two cubes.",
    LADDER_PHRASE + "_Mis2_5": "Swap it into the second place.",
    LADDER_PHRASE + "_Mis2_6": "Good! The second step is ready.",
    LADDER_PHRASE + "_Mis2_7": "The third step needs the rod of three cubes.",
    LADDER_PHRASE + "_Mis2_8": "Swap it into the third place.",
    LADDER_PHRASE + "_Mis2_9": "Good! The third step is ready.",
    LADDER_PHRASE + "_Mis2_10": "The fourth step needs the rod of four cubes.",
    LADDER_PHRASE + "_Mis2_11": "Now the staircase is ready. Let's count the steps.",
}
LADDER_FAQ = (LADDER_PHRASE + "_Faq", "Drag the rods to swap them until they climb from the "
                                      "smallest to the biggest, then press OK.")
LADDER_BLOCK = 0.6
LADDER_STEP = 1.3
LADDER_X = -2.6
LADDER_Y = -2.9
LADDER_MONKEY_AT = (-4.6, -2.3)


def ladder_place(k):
    return (round(LADDER_X + k * LADDER_STEP, 3), LADDER_Y)


def ladder_column(k, block):
    """Column k: k + 1 white "block" children standing up from its place, a collider over them
    (the swap's hit test) and its glow."""
    height = (k + 1) * LADDER_BLOCK
    blocks = [node("block%d" % j, (0, round((j + 0.5) * LADDER_BLOCK, 3), -0.01), [comp(
        "Platform.SpriteRenderer", sprite=block, drawMode="Sliced",
        size={"x": 1.0, "y": LADDER_BLOCK}, color="#FFFFFF", sortingOrder=CHOICE + 1)])
        for j in range(k + 1)]
    return node("Column%d" % k, ladder_place(k) + (0,), [
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp("Platform.BoxCollider2D", size={"x": 1.0, "y": height},
             offset={"x": 0, "y": height / 2})], blocks + [
        sprite("Outline", (1.25, height + 0.25), "#F2C94C", (0, height / 2, 0.02),
               order=CHOICE, active=False)])


def ladder_monkey_controller(lesson):
    """The monkey on the ladder's left: "Jump" climbs all five steps to "Happy_loop", or, with
    "WrongRodIndex" k > 0, climbs to step k - 1 and falls there ("Sad_loop_pos_{k-1}"); with
    "JumpWait" on it waits at the foot and hops one step each time "JumpWait" goes off (the second
    hint). "Reset" brings it back. Clip events reach the lesson through the relay."""
    def at(keys):
        return [curve("Body", "Transform", "m_LocalPosition.x", [(t, x) for t, x, _ in keys]),
                curve("Body", "Transform", "m_LocalPosition.y", [(t, y) for t, _, y in keys])]

    def step(k):
        x = round(LADDER_X - LADDER_MONKEY_AT[0] + k * LADDER_STEP, 3)
        return x, round((k + 1) * LADDER_BLOCK + 0.3, 3)
    climb = [(0, 0, 0)] + [(0.4 * (k + 1), step(k)[0], step(k)[1]) for k in range(5)]
    clips = [clip_doc("Idle", 2.0, at([(0, 0, 0), (1.0, 0, 0.05), (2.0, 0, 0)]), wrap="Loop"),
             clip_doc("Climb", 2.0, at(climb), relayed(0.0, "OnMonkeyJump") +
                      relayed(2.0, "OnMonkeyFun")),
             clip_doc("Happy_loop", 1.0, at([(0, step(4)[0], step(4)[1]),
                                             (0.5, step(4)[0], step(4)[1] + 0.3),
                                             (1.0, step(4)[0], step(4)[1])]), wrap="Loop"),
             clip_doc("Wait_loop", 1.0, at([(0, 0, 0)]), wrap="Loop"),
             clip_doc("Hop", 0.5, at([(0, 0, 0), (0.25, 0, 0.5), (0.5, 0, 0)]),
                      relayed(0.0, "OnMonkeyJump"))]
    states = [trigger_state("Idle", "Idle"),
              dict(trigger_state("Climb", "Climb"), transitions=[
                  {"to": "Happy_loop", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
              trigger_state("Happy_loop", "Happy_loop"),
              dict(trigger_state("Wait_loop", "Wait_loop"), transitions=[
                  {"to": "Hop", "duration": 0,
                   "conditions": [{"mode": "IfNot", "parameter": "JumpWait"}]}]),
              dict(trigger_state("Hop", "Hop"), transitions=[
                  {"to": "Wait_loop", "exitTime": 1.0, "hasExitTime": True, "duration": 0}])]
    jump = [{"to": "Wait_loop", "duration": 0,
             "conditions": [{"mode": "If", "parameter": "Jump"},
                            {"mode": "If", "parameter": "JumpWait"}]}]
    for k in range(1, 6):
        fall_at = step(k - 1)
        keys = climb[:k] + [(0.4 * k, fall_at[0], fall_at[1]),
                            (0.4 * k + 0.5, fall_at[0] + 0.4, 0.0)]
        clips += [clip_doc("Fall_%d" % k, 0.4 * k + 0.5, at(keys),
                           relayed(0.0, "OnMonkeyJump") + relayed(0.4 * k + 0.5, "OnMonkeySad")),
                  clip_doc("Sad_loop_pos_%d" % (k - 1), 1.0,
                           at([(0, fall_at[0] + 0.4, 0.0), (1.0, fall_at[0] + 0.4, 0.0)]),
                           wrap="Loop")]
        states += [dict(trigger_state("Fall_%d" % k, "Fall_%d" % k), transitions=[
            {"to": "Sad_loop_pos_%d" % (k - 1), "exitTime": 1.0, "hasExitTime": True,
             "duration": 0}]),
            trigger_state("Sad_loop_pos_%d" % (k - 1), "Sad_loop_pos_%d" % (k - 1))]
        jump.append({"to": "Fall_%d" % k, "duration": 0,
                     "conditions": [{"mode": "If", "parameter": "Jump"},
                                    {"mode": "IfNot", "parameter": "JumpWait"},
                                    {"mode": "Equals", "parameter": "WrongRodIndex",
                                     "threshold": k}]})
    jump.append({"to": "Climb", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Jump"},
                                {"mode": "IfNot", "parameter": "JumpWait"},
                                {"mode": "Equals", "parameter": "WrongRodIndex",
                                 "threshold": 0}]})
    jump.append({"to": "Idle", "duration": 0, "canTransitionToSelf": True,
                 "conditions": [{"mode": "If", "parameter": "Reset"}]})
    write_document_in(lesson.bundle, lesson.folder + "Monkey.controller", {
        "name": "LadderMonkey",
        "parameters": [{"name": "Reset", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                       {"name": "WrongRodIndex", "type": "Int"},
                       {"name": "JumpWait", "type": "Bool"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": jump}]})
    return lesson_asset(lesson, "Monkey.controller")


def ladder_view(lesson):
    block = square_png(lesson, "Block", (255, 255, 255, 255), border=(70, 70, 70, 255), size=24)
    activity = ref("", NS + "MathCuisenaireRodsMakeLadder")
    fields = base_fields(LADDER_PHRASE + "_Welcome", LADDER_PHRASE + "_Explanation")
    fields.update({
        "_columns": [ref("Columns/Column%d" % k, "Velmoor.Lib.Util.DraggableObject")
                     for k in range(5)],
        "_dropPoints": [ref("Places/Place%d" % k, "Platform.Transform") for k in range(5)],
        "_columnColors": [ROD_COLOURS[k] for k in range(5)],
        "_mathpath": ref("NumberPath", NS + "Mathpath"),
        "_monkey1": ref("Monkey", "Platform.Animator"),
        "_handStart": ref("HandStart", "Platform.Transform"),
        "_handTarget": ref("HandTarget", "Platform.Transform"),
        "_monkeyFunClip": lesson_sound(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": lesson_sound(lesson, "MonkeySad", 0.5, 300, -0.4),
        "_monkeyJumpClip": lesson_sound(lesson, "MonkeyJump", 0.2, 520, 0.4),
        "_levelClips": [lesson_sound(lesson, "Level%d" % k, 0.25, 400 + 80 * k, 0.1)
                        for k in range(1, 5)],
    })
    monkey = node("Monkey", LADDER_MONKEY_AT + (-0.2,), [
        comp("Platform.Animator", controller=ladder_monkey_controller(lesson)),
        comp(NS + "AnimationEventRelay", _target=activity)], [
        node("Body", (0, 0, 0), [], [
            sprite("Head", (0.9, 0.85), "#8C5A32", (0, 0.3, 0), order=CHARACTER + 1,
                   shape="Circle"),
            sprite("Belly", (0.8, 0.9), "#8C5A32", (0, -0.3, 0.01), order=CHARACTER,
                   shape="Circle"),
            sprite("Face", (0.55, 0.45), "#F0C8A0", (0, 0.25, -0.01), order=CHARACTER + 2,
                   shape="Circle")])])
    write_choice_view(lesson, fields, [
        node("Places", (0, 0, 0), [], [
            node("Place%d" % k, ladder_place(k) + (0,), [], [
                sprite("Mark", (1.1, 0.16), "#8D6E63", (0, -0.08, 0.1), order=SCENERY + 2)])
            for k in range(5)]),
        # The columns' parent stays at the origin: their homes are the places' world positions.
        node("Columns", (0, 0, 0), [], [ladder_column(k, block) for k in range(5)]),
        sprite("Bananas", (1.0, 0.7), "#F2D23C", (round(LADDER_X + 4 * LADDER_STEP, 3),
                                                  round(LADDER_Y + 5 * LADDER_BLOCK + 0.8, 3),
                                                  0.1), order=SCENERY + 3, shape="Circle"),
        number_path("NumberPath", (round(LADDER_X + 2 * LADDER_STEP - 0.65, 3), 3.0), count=6,
                    step=0.7, order=SCENERY + 20, first=0),
        monkey,
        node("HandStart", (round(LADDER_X + LADDER_STEP, 3), LADDER_Y + 0.6, 0)),
        node("HandTarget", (round(LADDER_X + 3 * LADDER_STEP, 3), LADDER_Y + 0.6, 0))],
        mossel_at=(-7.4, 0.9, 0))


LADDER = Lesson(
    activity="MathCuisenaireRodsMakeLadder", component="MathCuisenaireRodsMakeLadder",
    bundle="classroom-activity-rod-ladder", folder="Classroom/Activities/RodLadder/",
    view="MathCuisenaireRodsMakeLadderView.prefab", icon="RodLadder", faq=LADDER_FAQ,
    debug=(1, 34, [{"number": "5"}]),
    phrases=LADDER_PHRASES, write=ladder_view)

LESSONS = [BATTERY, LADDER]
