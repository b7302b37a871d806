#!/usr/bin/env python3
"""The number-bond lessons of pairs: two kinds of crystals (drag number plates onto the bond's two
parts under the gates' total) and the gears wall (drag three numbered gears into the wall so that
its two parts make its whole), and two coconuts (tap two coconuts of a palm whose numbers make
the sum on the stone). Each lesson's bundle holds its view template and what it uses;
number_lessons.py ships it."""

import math

from classroom_kit import NS, clip_doc, color, comp, curve, node, ref, sprite, trigger_state
from classroom_kit import write_document_in
from counting_lessons import CRYSTAL_OUTLINE, CRYSTAL_TOP
from manipulative_lessons import border, png, renderer
from number_scenery import (BACK_ORDER, OBJECT_ORDER, Lesson, base_fields, frame_cells, gates,
                            gates_fields, hands, lesson_asset, lesson_sound, number_path,
                            polygon, write_view)

DRAGGABLE = "Velmoor.Lib.Util.DraggableObject"

# ---- two kinds of crystals ----------------------------------------------------------------------

CRYSTALS_PHRASE = "Classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals"
# The hint's last two ids begin with a Cyrillic capital Es, as the lesson names them.
CRYSTALS_PHRASES = {
    CRYSTALS_PHRASE + "_Welcome": "Look, there are blue crystals and red crystals!",
    CRYSTALS_PHRASE + "_Explanation": "How many crystals of each kind are there? Put the number "
                                      "plates under the gates.",
    # The lesson's own defaults.
    CRYSTALS_PHRASE + "_Mis1": "Count the blue crystals and the red crystals, and put their "
                               "numbers under the gates.",
    CRYSTALS_PHRASE + "_Mis2": "Let's count the crystals together.",
    CRYSTALS_PHRASE + "_Mis2_1": "How many crystals are there?",
    "\u0421lassroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2":
        "Put this number here.",
    "\u0421lassroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3":
        "And together they make",
}
CRYSTALS_FAQ = (CRYSTALS_PHRASE + "_Faq", "Count each kind of crystals, drag their numbers onto "
                                          "the two plates under the gates, then press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y); the level screen keeps the top 100 pixels
# and the bottom-right corner.
PLATE = 0.9
INVENTORY = 10
INVENTORY_Y = -3.7
INVENTORY_STEP = 1.05
PARTS = ((-1.3, -1.6), (1.3, -1.6))
GATES_AT = (0.0, 1.1)
KINDS = (("Blue", (-5.2, 1.8), (70, 130, 220, 255), (140, 190, 250, 255)),
         ("Red", (5.2, 1.8), (220, 70, 70, 255), (250, 160, 160, 255)))
CRYSTAL = (0.55, 0.65)
PLATE_ORDER = OBJECT_ORDER + 10


def number_text(order, colour="#2D3A66", size=14):
    return node("Text", (0, 0, -0.02), [comp("Platform.RichTextWorld", m_text="",
                                             m_fontSize=size, m_textAlignment="Center",
                                             m_fontColor=colour, sortingOrder=order)])


def plate(path, board, position, default=0, draggable=False, active=True, order=PLATE_ORDER):
    """A number plate: its board, its number's text, its outline (hidden until a hint shows it);
    the inventory's plates are dragged by their collider."""
    name = path.rsplit("/", 1)[-1]
    components = [renderer(board, (PLATE, PLATE), order),
                  comp(NS + "PlateNumber", _text=ref(path + "/Text", "Platform.RichTextWorld"),
                       _outLine=ref(path + "/Outline", "Platform.SpriteRenderer"),
                       _defaultNumber=default)]
    if draggable:
        components += [comp(DRAGGABLE),
                       comp("Platform.BoxCollider2D", size={"x": PLATE, "y": PLATE})]
    outline = sprite("Outline", (PLATE + 0.16, PLATE + 0.16), "#F2C94C", (0, 0, 0.02),
                     order=order - 1, active=False)
    return node(name, position + (0,), components, [number_text(order + 2), outline],
                active=active)


def crystal_template(lesson, name, body, top):
    """A crystal of one kind; its first child is the outline a hint lights."""
    picture = png(lesson, name + "Crystal", [(body, polygon(CRYSTAL_OUTLINE)),
                                             (top, polygon(CRYSTAL_TOP))], 22, 26)
    glow = sprite("Outline", (CRYSTAL[0] + 0.2, CRYSTAL[1] + 0.2), "#FFE27A", (0, 0, 0.02),
                  order=OBJECT_ORDER - 1, shape="Circle", active=False)
    return node(name + "Crystal", (0, 0, 0), [renderer(picture, CRYSTAL, OBJECT_ORDER)], [glow])


def crystals_view(lesson):
    board = png(lesson, "Plate", [((255, 250, 235, 255), lambda u, v: True),
                                  ((120, 90, 60, 255), border(0.08))], 16, 16)
    fields = base_fields(lesson, CRYSTALS_PHRASE + "_Welcome", CRYSTALS_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_sumText": ref("Gates/Sum", "Platform.RichTextWorld"),
        "_number1Dice": ref("BlueCrystals", NS + "Dice"),
        "_number2Dice": ref("RedCrystals", NS + "Dice"),
        "_number1": ref("Bond/Part1", NS + "PlateNumber"),
        "_number2": ref("Bond/Part2", NS + "PlateNumber"),
        "_inventoryPlates": [ref("Inventory/Plate%d" % (k + 1), NS + "PlateNumber")
                             for k in range(INVENTORY)],
        "_plateTakeSound": lesson_sound(lesson, "PlateTake", 0.12, 880, 0.2),
        "_platePutSound": lesson_sound(lesson, "PlatePut", 0.15, 520, -0.2),
        "_firstFailExplanationPhrase": CRYSTALS_PHRASE + "_Mis1",
    })
    gates_node = gates(lesson, GATES_AT)
    gates_node["children"].append(node("Sum", (0, 0.3, -0.4), [comp(
        "Platform.RichTextWorld", m_text="", m_fontSize=18, m_textAlignment="Center",
        m_fontColor="#FFFFFF", sortingOrder=OBJECT_ORDER)]))
    # Each part plate sits on a slot of its own that stays in sight while the plate is hidden.
    bond = node("Bond", (0, 0, 0), [], [
        sprite("Line%d" % (i + 1), (0.12, 1.2), "#7A4E2A", (x * 0.5, y + 0.9, 0.1),
               order=OBJECT_ORDER - 6) for i, (x, y) in enumerate(PARTS)] + [
        sprite("Slot%d" % (i + 1), (PLATE + 0.1, PLATE + 0.1), "#C9BFA8", (x, y, 0.05),
               order=OBJECT_ORDER - 5) for i, (x, y) in enumerate(PARTS)] + [
        plate("Bond/Part%d" % (i + 1), board, (x, y), active=False)
        for i, (x, y) in enumerate(PARTS)])
    left = -(INVENTORY - 1) / 2.0 * INVENTORY_STEP
    inventory = node("Inventory", (0, 0, 0), [], [
        plate("Inventory/Plate%d" % (k + 1), board, (round(left + k * INVENTORY_STEP, 3),
                                                     INVENTORY_Y), default=k + 1, draggable=True,
              order=PLATE_ORDER + 10) for k in range(INVENTORY)])
    kinds = [node(name + "Crystals", position + (0,), [comp(
        NS + "Dice", _sizeX=0.6, _sizeY=0.6, _spacing=2.0, _type="Horizontal",
        _prefab=ref("Templates/%sCrystal" % name))]) for name, position, _, _ in KINDS]
    write_view(lesson, fields, [gates_node, bond, inventory] + kinds + [
        node("Templates", (0, 60, 0), [], [crystal_template(lesson, name, body, top)
                                           for name, _, body, top in KINDS] + hands())])


CRYSTALS = Lesson(
    activity="MathNumberBondsMakeNumberBondTwoTypesCrystals",
    component="MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity",
    bundle="classroom-activity-bond-crystals", folder="Classroom/Activities/BondCrystals/",
    view="MathNumberBondsMakeNumberBondTwoTypesCrystalsView.prefab", icon="Crystals",
    faq=CRYSTALS_FAQ,
    debug=(1, 60, [{"number": "2", "number2": "3"}, {"number": "4", "number2": "1"},
                   {"number": "3", "number2": "3"}]),
    phrases=CRYSTALS_PHRASES, write=crystals_view)


# ---- the gears wall -----------------------------------------------------------------------------

GEARS_PHRASE = "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears"
GEARS_PHRASES = {
    GEARS_PHRASE + "_Welcome": "Let's make the gears wall turn!",
    GEARS_PHRASE + "_Explanation": "Put the gears in the wall: the two small numbers together "
                                   "must make the number in the middle.",
    # The lesson's own defaults (the rod train's line is shipped with it).
    GEARS_PHRASE + "_Mis1": "The two numbers at the sides together must make the middle number.",
    GEARS_PHRASE + "_Mis2": "Let's put the gears in together.",
    GEARS_PHRASE + "_Mis2_1": "Look at the parts.",
    GEARS_PHRASE + "_Mis2_2": "This is a part.",
    GEARS_PHRASE + "_Mis2_3": "And together they make the whole.",
}
GEARS_FAQ = (GEARS_PHRASE + "_Faq", "Drag the gears into the wall so that the two side numbers "
                                    "make the middle one, then press OK.")
GEAR = 1.5
# The wall's slots: 0 and 2 the parts, 1 the whole, in the middle; their ten frames above them.
SLOTS = ((-2.6, 0.7), (0.0, 0.7), (2.6, 0.7))
FRAME_Y = 2.75
FRAME_STEP = 0.42
GEAR_HOMES = ((-3.4, -2.9), (-1.0, -2.9), (1.4, -2.9))
GEARS_GATES_AT = (5.9, -0.2)
GEAR_ORDER = OBJECT_ORDER + 10
# The mechanism's bools, one per slot, as the lesson names them.
GEAR_BOOLS = ("Gear1_enabled", "Gear_2_enabled", "Gear_3_enabled")


def gear_picture(lesson, name, body, hub):
    def teeth(u, v):
        r = math.hypot(u - 0.5, v - 0.5)
        a = math.atan2(v - 0.5, u - 0.5)
        return r <= 0.38 or (r <= 0.48 and math.cos(a * 8) > 0.2)
    return png(lesson, name, [(body, teeth),
                              (hub, lambda u, v: math.hypot(u - 0.5, v - 0.5) <= 0.3)], 48, 48)


def gears_controller(lesson):
    """The wall's mechanism: "Idle" rests; "Action" turns the slot gears ("RightAnswer") when
    "Right" is set, else jams them ("WrongAnswer"); both end at rest."""
    def turn(path, turns):
        return curve(path, "Transform", "localEulerAnglesRaw.z",
                     [(0, 0), (1.2, 360.0 * turns)])

    def jam(path):
        return curve(path, "Transform", "localEulerAnglesRaw.z",
                     [(0, 0), (0.15, 12), (0.3, -12), (0.45, 12), (0.6, -12), (0.8, 0)])
    paths = ["Slot%d/Gear" % (i + 1) for i in range(len(SLOTS))]
    write_document_in(lesson.bundle, lesson.folder + "Gears.controller", {
        "name": "Gears",
        "parameters": [{"name": t, "type": "Trigger"} for t in ("Idle", "Action")] +
                      [{"name": b, "type": "Bool"} for b in GEAR_BOOLS + ("Right",)],
        "clips": [clip_doc("Idle", 1.0, [curve(p, "Transform", "localEulerAnglesRaw.z",
                                               [(0, 0)]) for p in paths], wrap="Loop"),
                  clip_doc("RightAnswer", 1.2, [turn(p, -1 if i == 1 else 1)
                                                for i, p in enumerate(paths)]),
                  clip_doc("WrongAnswer", 0.8, [jam(p) for p in paths])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"),
            dict(trigger_state("RightAnswer", "RightAnswer"), transitions=[
                {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]),
            dict(trigger_state("WrongAnswer", "WrongAnswer"), transitions=[
                {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}])],
            "anyStateTransitions": [
                {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]},
                {"to": "RightAnswer", "conditions": [{"mode": "If", "parameter": "Action"},
                                                     {"mode": "If", "parameter": "Right"}]},
                {"to": "WrongAnswer", "conditions": [{"mode": "If", "parameter": "Action"},
                                                     {"mode": "IfNot", "parameter": "Right"}]}]}]})
    return lesson_asset(lesson, "Gears.controller")


def gear_text(order, size=16):
    return node("Text", (0, 0, -0.02), [comp("Platform.RichTextWorld", m_text="", m_fontSize=size,
                                             m_textAlignment="Center", m_fontColor="#FFFFFF",
                                             sortingOrder=order)])


def gears_view(lesson):
    inventory = gear_picture(lesson, "Gear", (90, 110, 140, 255), (150, 170, 200, 255))
    placed = gear_picture(lesson, "WallGear", (200, 140, 50, 255), (240, 190, 90, 255))
    mark = png(lesson, "SlotMark", [((120, 110, 100, 255), lambda u, v: 0.4 <= math.hypot(
        u - 0.5, v - 0.5) <= 0.48 and int(math.atan2(v - 0.5, u - 0.5) * 8) % 2 == 0)], 48, 48)
    cell = png(lesson, "Cell", [((230, 90, 60, 255), lambda u, v: math.hypot(
        u - 0.5, v - 0.5) <= 0.4)], 16, 16)
    fields = base_fields(lesson, GEARS_PHRASE + "_Welcome", GEARS_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    slots = range(len(SLOTS))
    fields.update({
        "_wallNumbers": [ref("GearsWall/Slot%d" % (i + 1), NS + "TextNumber") for i in slots],
        "_inventoryNumbers": [ref("Inventory/Home%d/Gear" % (i + 1), NS + "Gear")
                              for i in range(len(GEAR_HOMES))],
        "_gearsAnimator": ref("GearsWall", "Platform.Animator"),
        "_gearsLines": [ref("GearsWall/Mark%d" % (i + 1), "Platform.SpriteRenderer") for i in slots],
        "_gearTakeSound": lesson_sound(lesson, "GearTake", 0.12, 880, 0.2),
        "_gearPutSound": lesson_sound(lesson, "GearPut", 0.15, 520, -0.2),
        "_gearsRightSound": lesson_sound(lesson, "GearsTurn", 1.0, 300, 0.3),
        "_gearsWrongSound": lesson_sound(lesson, "GearsJam", 0.6, 160, -0.2),
        "_firstFailExplanationPhrase1": GEARS_PHRASE + "_Mis1",
        "_tenFrames": [ref("GearsWall/Frame%d" % (i + 1), NS + "TenFrame") for i in slots],
        "_tenFrameSprites": [ref("GearsWall/Frame%d/Board" % (i + 1), "Platform.SpriteRenderer")
                             for i in slots],
        "_gearsOutlines": [ref("GearsWall/Slot%d/Outline" % (i + 1), "Platform.SpriteRenderer")
                           for i in slots],
        "_red": {"r": 230, "g": 64, "b": 51, "a": 255},
    })

    def wall_slot(i, x, y):
        # Shown once a gear is dropped there: the placed gear turns with the mechanism.
        path = "GearsWall/Slot%d" % (i + 1)
        return node("Slot%d" % (i + 1), (x, y, 0), [
            comp(NS + "TextNumber", _text=ref(path + "/Text", "Platform.RichTextWorld"))], [
            node("Gear", (0, 0, 0), [renderer(placed, (GEAR, GEAR), OBJECT_ORDER)]),
            gear_text(OBJECT_ORDER + 2),
            sprite("Outline", (GEAR + 0.25, GEAR + 0.25), "#F2C94C", (0, 0, 0.02),
                   order=OBJECT_ORDER - 1, shape="Circle", active=False)], active=False)

    def frame(i, x):
        path = "GearsWall/Frame%d" % (i + 1)
        cells, items = frame_cells(path, cell, OBJECT_ORDER + 4, step=FRAME_STEP,
                                   size=FRAME_STEP - 0.06, board=False)
        # The board fades in from clear when the hint shows the frames.
        board = sprite("Board", (5 * FRAME_STEP + 0.2, 2 * FRAME_STEP + 0.2),
                       color(1, 1, 1, 0), (0, 0, 0.1), order=OBJECT_ORDER + 2, active=False)
        return node("Frame%d" % (i + 1), (x, FRAME_Y, 0), [comp(NS + "TenFrame", _items=items)],
                    [board] + cells)

    wall = node("GearsWall", (0, 0, 0), [comp("Platform.Animator",
                                         controller=gears_controller(lesson))], [
        sprite("Board", (8.0, 2.4), "#B9A27E", (0, SLOTS[0][1], 0.2), order=OBJECT_ORDER - 10),
        sprite("Axle", (5.4, 0.12), "#7A6A55", (0, SLOTS[0][1], 0.15),
               order=OBJECT_ORDER - 9)] + [
        node("Mark%d" % (i + 1), (x, y, 0.05), [renderer(mark, (GEAR, GEAR), OBJECT_ORDER - 8)])
        for i, (x, y) in enumerate(SLOTS)] + [
        wall_slot(i, x, y) for i, (x, y) in enumerate(SLOTS)] + [
        frame(i, x) for i, (x, _) in enumerate(SLOTS)])

    def home(i, x, y):
        # The gear sits at local zero under its home: it flies back there. Its first child is
        # what is seen; the gear itself keeps the collider, so a placed gear is picked up again
        # from its slot.
        path = "Inventory/Home%d/Gear" % (i + 1)
        return node("Home%d" % (i + 1), (x, y, 0), [], [
            sprite("Shadow", (GEAR, GEAR), color(0, 0, 0, 0.15), (0, 0, 0.1),
                   order=GEAR_ORDER - 2, shape="Circle"),
            node("Gear", (0, 0, -0.1), [
                comp(NS + "Gear", _text=ref(path + "/Body/Text", "Platform.RichTextWorld")),
                comp(DRAGGABLE),
                comp("Platform.CircleCollider2D", radius=GEAR / 2)], [
                node("Body", (0, 0, 0), [renderer(inventory, (GEAR, GEAR), GEAR_ORDER)], [
                    gear_text(GEAR_ORDER + 2)])])])

    gates_node = gates(lesson, GEARS_GATES_AT)
    write_view(lesson, fields, [
        gates_node, wall,
        node("Inventory", (0, 0, 0), [], [home(i, x, y) for i, (x, y) in enumerate(GEAR_HOMES)]),
        node("Templates", (0, 60, 0), [], hands())])


GEARS = Lesson(
    activity="MathNumberBondsMakeNumberBondGears",
    component="MathNumberBondsMakeNumberBondGearsActivity",
    bundle="classroom-activity-bond-gears", folder="Classroom/Activities/BondGears/",
    view="MathNumberBondsMakeNumberBondGearsView.prefab", icon="Gears", faq=GEARS_FAQ,
    debug=(1, 61, [{"number1": "2", "number2": "5", "number3": "3"},
                   {"number1": "4", "number2": "1", "number3": "3"},
                   {"number1": "6", "number2": "2", "number3": "4"}]),
    phrases=GEARS_PHRASES, write=gears_view)


# ---- two coconuts -------------------------------------------------------------------------------

COCONUTS_PHRASE = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum"
COCONUTS_PHRASES = {
    COCONUTS_PHRASE + "_Welcome": "Look at the coconuts on the palm!",
    COCONUTS_PHRASE + "_Explanation": "Tap two coconuts whose numbers together make the number "
                                      "on the stone.",
    # The lesson's own defaults.
    COCONUTS_PHRASE + "_Mis1": "Choose two coconuts that together make the number on the stone.",
    COCONUTS_PHRASE + "_Mis2": "This task can be solved in many ways.",
    COCONUTS_PHRASE + "_Mis2_1": "Let's see which coconuts fit.",
    COCONUTS_PHRASE + "_Mis2_2": "Look at the numbers on these coconuts.",
    COCONUTS_PHRASE + "_Mis2_3": "These numbers joined give the number on the stone.",
    COCONUTS_PHRASE + "_Mis2_4": "And",
    COCONUTS_PHRASE + "_Mis2_5": "And now press any pair of coconuts.",
}
COCONUTS_FAQ = (COCONUTS_PHRASE + "_Faq", "Tap two coconuts whose numbers make the number on the "
                                          "stone, then press OK.")
COCONUT = 1.0
# The palm's crown on the left, the stone on the right, the bridge below them.
PALM_AT = (-2.6, -0.6)
COCONUT_PLACES = ((-4.2, 2.2), (-3.2, 2.7), (-2.1, 2.75), (-1.0, 2.3), (-2.6, 1.6))
STONE_AT = (3.8, 1.9)
BRIDGE_AT = (1.4, -2.5)
LANDINGS = ((-0.9, 0.55), (0.9, 0.55))
COCONUTS_PATH_AT = (4.4, -0.4)
COCONUT_ORDER = OBJECT_ORDER + 10


def coconut_mascot_controller(lesson):
    """The coconuts' mascot: the common mascot's reactions, and "Action" throws its boomerang at
    the palm (the bool "Right" is set before it, for the lesson's record); "Reset" rests."""
    reactions = ["Hello", "Thinking_1", "Thinking_2", "Nonono", "Fun", "Sad"]
    body = "Body"
    clips = [clip_doc("Idle", 2.0, [curve(body, "Transform", "m_LocalScale.y",
                                          [(0, 1.0), (1.0, 1.04), (2.0, 1.0)]),
                                    curve("Boomerang", "GameObject", "m_IsActive", [(0, 0.0)])],
                      wrap="Loop")]
    clips += [clip_doc(t, 0.8, [curve(body, "Transform", "m_LocalPosition.y",
                                      [(0, 0), (0.4, 0.4 if t in ("Hello", "Fun") else -0.1),
                                       (0.8, 0)])]) for t in reactions]
    # The boomerang flies from the mascot to the crown and back.
    dx, dy = (COCONUT_PLACES[2][0] - MASCOT_AT[0], COCONUT_PLACES[2][1] - MASCOT_AT[1])
    clips.append(clip_doc("Throw", 1.0, [
        curve("Boomerang", "GameObject", "m_IsActive", [(0, 1.0), (1.0, 0.0)]),
        curve("Boomerang", "Transform", "m_LocalPosition.x", [(0, 0), (0.5, dx), (1.0, 0)]),
        curve("Boomerang", "Transform", "m_LocalPosition.y", [(0, 0.6), (0.5, dy), (1.0, 0.6)]),
        curve("Boomerang", "Transform", "localEulerAnglesRaw.z", [(0, 0), (1.0, 1080)])]))
    back = [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]
    states = ([trigger_state("Idle", "Idle")] +
              [dict(trigger_state(t, t), transitions=back) for t in reactions + ["Throw"]])
    targets = {t: t for t in reactions}
    targets.update({"Action": "Throw", "Reset": "Idle"})
    write_document_in(lesson.bundle, lesson.folder + "Mossel.controller", {
        "name": "CoconutsMossel",
        "parameters": [{"name": t, "type": "Trigger"} for t in reactions + ["Action", "Reset"]] +
                      [{"name": "Right", "type": "Bool"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": [
                        {"to": targets[t], "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]} for t in targets]}]})
    return lesson_asset(lesson, "Mossel.controller")


MASCOT_AT = (-7.0, -2.0)


def coconuts_view(lesson):
    nut = png(lesson, "Coconut", [
        ((120, 80, 40, 255), lambda u, v: math.hypot(u - 0.5, v - 0.5) <= 0.45),
        ((90, 55, 25, 255), lambda u, v: math.hypot(u - 0.4, v - 0.62) <= 0.05 or
         math.hypot(u - 0.6, v - 0.62) <= 0.05)], 32, 32)
    trunk = png(lesson, "Trunk", [((150, 110, 60, 255), lambda u, v: abs(u - 0.5) < 0.18 + v * 0.05),
                                  ((120, 85, 45, 255), lambda u, v: abs(u - 0.5) < 0.2 and
                                   int(v * 10) % 2 == 0 and abs(u - 0.5) > 0.14)], 16, 64)
    leaves = png(lesson, "Leaves", [((60, 150, 60, 255), lambda u, v: (
        ((u - 0.5) * 1.2) ** 2 + ((v - 0.45) * 3.0) ** 2 <= 0.25) or (
        ((u - 0.5) * 3.0) ** 2 + ((v - 0.5) * 1.2) ** 2 <= 0.2))], 64, 32)
    stone = png(lesson, "Stone", [((150, 150, 160, 255), lambda u, v: ((u - 0.5) * 1.1) ** 2 +
                                   ((v - 0.45) * 1.6) ** 2 <= 0.2)], 48, 32)
    boomerang = png(lesson, "Boomerang", [((210, 140, 60, 255), lambda u, v: (
        abs(v - 0.3) < 0.12 and u < 0.85) or (abs(u - 0.2) < 0.12 and v < 0.9 and v > 0.2))],
        24, 24)
    fields = base_fields(lesson, COCONUTS_PHRASE + "_Welcome", COCONUTS_PHRASE + "_Explanation")
    fields.update({
        "_palmCoconuts": [ref("Palm/Coconut%d" % (k + 1), NS + "Button2D")
                          for k in range(len(COCONUT_PLACES))],
        "_termsPosition": [ref("Bridge/Landing%d" % (k + 1), "Platform.Transform")
                           for k in range(len(LANDINGS))],
        "_stoneText": ref("Stone/Sum", "Platform.RichTextWorld"),
        "_plusText": ref("Bridge/Plus", "Platform.RichTextWorld"),
        "_handPosition": ref("Palm/Coconut1", "Platform.Transform"),
        "_mathpath": ref("NumberPath", NS + "Mathpath"),
        "_coconutTapSound": lesson_sound(lesson, "CoconutTap", 0.1, 660),
        "_boomerangFlightSound": lesson_sound(lesson, "Boomerang", 0.8, 500, 0.4),
        "_coconutFall1Sound": lesson_sound(lesson, "CoconutFall", 0.3, 300, -0.4),
        "_coconutFall2Sound": lesson_sound(lesson, "CoconutsFall", 0.4, 260, -0.4),
    })

    def coconut(k, x, y):
        # The lesson subscribes to the taps; the number is the label below the coconut.
        return node("Coconut%d" % (k + 1), (x - PALM_AT[0], y - PALM_AT[1], -0.2), [
            renderer(nut, (COCONUT, COCONUT), COCONUT_ORDER),
            comp("Platform.CircleCollider2D", radius=COCONUT / 2),
            comp(NS + "Button2D")], [
            sprite("Outline", (COCONUT + 0.25, COCONUT + 0.25), "#F2C94C", (0, 0, 0.02),
                   order=COCONUT_ORDER - 1, shape="Circle", active=False),
            node("Number", (0, 0, -0.02), [comp(
                "Platform.RichTextWorld", m_text="", m_fontSize=14, m_textAlignment="Center",
                m_fontColor="#FFFFFF", sortingOrder=COCONUT_ORDER + 2)])])
    palm = node("Palm", PALM_AT + (0,), [], [
        node("Trunk", (0, 0, 0.2), [renderer(trunk, (0.9, 5.0), OBJECT_ORDER - 10)]),
        node("Leaves", (COCONUT_PLACES[2][0] - PALM_AT[0], 3.6, 0.1),
             [renderer(leaves, (5.2, 2.2), OBJECT_ORDER - 5)])] + [
        coconut(k, x, y) for k, (x, y) in enumerate(COCONUT_PLACES)])
    bridge = node("Bridge", BRIDGE_AT + (0,), [], [
        sprite("Deck", (4.2, 0.3), "#A0703C", (0, 0, 0.1), order=OBJECT_ORDER - 4)] + [
        node("Landing%d" % (k + 1), (x, y, 0)) for k, (x, y) in enumerate(LANDINGS)] + [
        node("Plus", (0, LANDINGS[0][1], -0.2), [comp(
            "Platform.RichTextWorld", m_text="+", m_fontSize=18, m_textAlignment="Center",
            m_fontColor="#2D3A66", sortingOrder=COCONUT_ORDER + 2)], active=False)])
    stone_node = node("Stone", STONE_AT + (0,), [renderer(stone, (2.4, 1.6), OBJECT_ORDER)], [
        node("Sum", (0, 0, -0.1), [comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=20, m_textAlignment="Center",
            m_fontColor="#FFFFFF", sortingOrder=OBJECT_ORDER + 2)])])
    mascot = node("Mossel", MASCOT_AT + (0,), [
        comp("Platform.Animator", controller=coconut_mascot_controller(lesson))], [
        sprite("Body", (1.4, 1.6), "#78BE5A", (0, 0, 0), order=OBJECT_ORDER - 30,
               shape="Circle"),
        node("Boomerang", (0, 0.6, -0.3), [renderer(boomerang, (0.8, 0.8), COCONUT_ORDER + 5)],
             active=False)])
    write_view(lesson, fields, [
        sprite("Sea", (20, 2.2), "#5DADE2", (0, -3.9, 4.8), order=BACK_ORDER - 20),
        palm, stone_node, bridge, mascot,
        number_path("NumberPath", COCONUTS_PATH_AT, count=10, step=0.5),
        node("Templates", (0, 60, 0), [], hands())], mascot=False)


COCONUTS = Lesson(
    activity="MathNumberBondsChooseTermsWithSum", component="MathNumberBondsChooseTermsWithSum",
    bundle="classroom-activity-bond-coconuts", folder="Classroom/Activities/BondCoconuts/",
    view="MathNumberBondsChooseTermsWithSumView.prefab", icon="Coconuts", faq=COCONUTS_FAQ,
    debug=(1, 62, [{"number": "5"}, {"number": "6", "numbers": "1,5,2,4,3"}, {"number": "8"}]),
    phrases=COCONUTS_PHRASES, write=coconuts_view)

LESSONS = [CRYSTALS, GEARS, COCONUTS]
# The levels that play them in the second block (number_lessons.py): (level id, activity,
# parameters).
LEVELS = [
    ("MathBlock2Level3", CRYSTALS.activity, [("number", "2"), ("number2", "3")]),
    ("MathBlock2Level4", GEARS.activity, [("number1", "2"), ("number2", "5"), ("number3", "3")]),
    ("MathBlock2Level5", COCONUTS.activity, [("number", "6")]),
]
