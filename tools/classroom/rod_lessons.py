#!/usr/bin/env python3
"""The Cuisenaire-rod lessons of the choice sets: the car battery (a car carries some cubes; the
child finds the battery of as many cubes in a sliding list and drags it into the car's slot) and
the rod ladder (rod_ladder below). Each lesson's bundle holds its view template and what it uses;
number_lessons.py ships them."""

from classroom_kit import (NS, clip_doc, color, comp, curve, node, rect, ref, sprite,
                           trigger_state, ui, v3, write_document_in)
from choice_scenery import (CHARACTER, CHOICE, SCENERY, backdrop, base_fields,
                            character_controller, square_png, write_choice_view)
from number_scenery import Lesson, lesson_asset, lesson_sound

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
SLOT_AT = (3.0, 0.4)        # on the car
CAR_CUBES_AT = (0.4, 1.0)   # on the car
MONKEY_AT = (-1.7, 1.0)     # on the car, in its cab
LIST = "List/BatteryList"
# Canvas units: a hundred to a world unit.
UNITS = 100.0
LIST_ORDER = SCENERY + 1


def cube_picture(lesson):
    return square_png(lesson, "Cube", (255, 255, 255, 255), border=(60, 60, 60, 255), size=24)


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
    """The car: its body and wheels, the monkey in the cab, the cubes on its bed (a Dice of
    cubes) and the battery slot at its front (the lesson's drop point)."""
    monkey = node("Monkey", MONKEY_AT + (-0.05,), [
        comp("Platform.Animator", controller=character_controller(lesson, "Monkey",
                                                                  ["Fun", "Sad"]))], [
        node("Body", (0, 0, 0), [], [
            sprite("Head", (1.0, 0.95), "#8C5A32", (0, 0, 0), order=CHARACTER,
                   shape="Circle"),
            sprite("Face", (0.6, 0.5), "#F0C8A0", (0, -0.1, -0.01), order=CHARACTER + 1,
                   shape="Circle")])])
    slot = node("Slot", SLOT_AT + (0,), [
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
        monkey, slot])


def battery_list():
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
        comp("Platform.Image", m_Color=color(0.55, 0.42, 0.3, 0.9), m_RaycastTarget=False),
        comp("Platform.ScrollRect", content=ref(LIST + "/Viewport/Content",
                                                "Platform.RectTransform"),
             viewport=ref(LIST + "/Viewport", "Platform.RectTransform"), horizontal=True,
             vertical=False, movementType="Elastic"),
        comp("Quarn.Engine.UI.ScrollViewElementSnapper", _smoothTime=0.3,
             _normalizedSnapTargetPosition=0.5)], [viewport])
    root["rectTransform"]["scale"] = v3(1 / UNITS, 1 / UNITS, 1)

    def arrow(name, x, step, direction, glyph):
        return node(name, (x, LIST_AT[1], -0.2), [
            comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
                 size={"x": 1.0, "y": 1.0}, color="#4EA8DE", sortingOrder=SCENERY + 20),
            comp("Platform.BoxCollider2D", size={"x": 1.1, "y": 1.1}),
            comp(NS + "Button2D", _onButtonClick=[
                {"target": snapper, "method": step},
                {"target": activity, "method": "OnArrowTapped", "int": direction}])], [
            sprite("Glyph", (0.36, 0.5), "#FFFFFF", (0.08 * direction, 0, -0.01),
                   order=SCENERY + 21, shape=glyph)])
    # A plain object places the canvas in the world.
    return [node("List", LIST_AT + (0,), [], [root]), arrow("LeftArrow", ARROWS_X[0], "SelectPrevious", -1, "Circle"),
            arrow("RightArrow", ARROWS_X[1], "SelectNext", 1, "Circle")]


def battery_view(lesson):
    cube = cube_picture(lesson)
    frame = square_png(lesson, "RodFrame", (250, 250, 250, 255), border=(90, 90, 90, 255), size=16)
    slot = "Car/Slot"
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
        car(lesson, cube)] + battery_list() + [
        node("ChoicePoint", LIST_AT + (0,))], [templates, car_cube(cube)],
        scenery=backdrop("#CDEBFF", "#A7D49B", ground_y=-2.6, ground_height=5.6))


BATTERY = Lesson(
    activity="MathCuisenaireRodsCarChooseRod", component="MathCuisenaireRodsCarChooseRod",
    bundle="classroom-activity-car-battery", folder="Classroom/Activities/CarBattery/",
    view="MathCuisenaireRodsCarChooseRodView.prefab", icon="CarBattery", faq=BATTERY_FAQ,
    debug=(1, 33, [{"number": "5"}, {"number": "3"}, {"number": "8", "minNumber": "6",
                                                       "maxNumber": "10"}]),
    phrases=BATTERY_PHRASES, write=battery_view)

LESSONS = [BATTERY]
