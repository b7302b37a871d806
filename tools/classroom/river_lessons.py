#!/usr/bin/env python3
"""The last turtle (a row of numbered turtles swims across the river; the child puts the turtle
with the next number in the empty place and the mascot hops across, counting) and the bubble box
(the monkey shows a count of apples in its speech bubble; the child brings it the box with that
number). number_lessons.py ships them."""

from classroom_kit import (NS, clip_doc, color, comp, node, rect, ref, sprite, text,
                           trigger_state, ui, write_document_in)
from choice_scenery import (CHARACTER, CHOICE, SCENERY, backdrop, base_fields,
                            character_controller, relayed, round_png, square_png,
                            write_choice_view)
from number_scenery import Lesson, lesson_asset, lesson_png, lesson_sound, number_path
from stairs_lessons import REACTIONS, body, mascot_body
from tray_lessons import COUNT_APPLES

# ---- the last turtle ----------------------------------------------------------------------------

TURTLE_PHRASE = "Classroom_Math_Block1_Choose_LastTurtle"
TURTLE_PHRASES = {
    TURTLE_PHRASE + "_Welcome": "The turtles help the mascot cross the river!",
    TURTLE_PHRASE + "_Explanation": "One turtle is missing. Put the turtle with the next number "
                                    "in the empty place.",
    TURTLE_PHRASE + "_Mis1": "Let's look at the numbers on the turtles.",
    TURTLE_PHRASE + "_Mis1_2": "What number will be next?",
    TURTLE_PHRASE + "_Mis2": "All numbers go in order.",
    TURTLE_PHRASE + "_Mis2_1": "The next number in this order is",
    TURTLE_PHRASE + "_Mis2_2": "Now put the right turtle in the empty place.",
}
TURTLE_FAQ = (TURTLE_PHRASE + "_Faq", "Drag the turtle with the next number into the empty place "
                                      "of the river, then press OK.")
RIVER_Y = 0.0
RIVER_X = [-4.0, -2.2, -0.4]
PLACE_X = 1.4
LOOSE = [(-2.6, -2.9), (-0.4, -2.9), (1.8, -2.9)]
BANK_START = (-6.0, 0.2)
BANK_END = (3.6, 0.2)
TURTLE_SIZE = (1.4, 1.0)


def turtle_picture(lesson):
    return lesson_png(lesson, "Turtle", [
        ((70, 150, 70, 255), lambda u, v: (u - 0.45) ** 2 + ((v - 0.45) * 1.4) ** 2 <= 0.1),
        ((120, 190, 90, 255), lambda u, v: (u - 0.88) ** 2 + (v - 0.5) ** 2 <= 0.012),
        ((200, 225, 160, 255), lambda u, v: (u - 0.45) ** 2 + ((v - 0.45) * 1.4) ** 2 <= 0.05)],
        40, 32)


def turtle(name, picture, order, loose):
    """A turtle: its shell picture, its number (a rich-text label) and the outline the hints
    blink; a loose one is dragged by itself."""
    components = [comp("Platform.SpriteRenderer", sprite=picture, drawMode="Sliced",
                       size={"x": TURTLE_SIZE[0], "y": TURTLE_SIZE[1]}, sortingOrder=order)]
    if loose:
        components += [comp("Platform.BoxCollider2D",
                            size={"x": TURTLE_SIZE[0], "y": TURTLE_SIZE[1]}),
                       comp("Velmoor.Lib.Util.DraggableObject")]
    return node(name, (0, 0, -0.1), components, [
        text("Label", "", 6, (-0.1, 0, -0.05), "#1F3A1F", order=order + 1),
        sprite("Outline", (TURTLE_SIZE[0] + 0.25, TURTLE_SIZE[1] + 0.25), "#F2C94C",
               (0, 0, 0.02), order=order - 1, shape="Circle", active=False)])


def at(value, x, y, z=-0.1):
    return dict(value, transform={"position": {"x": x, "y": y, "z": z}})


def turtle_mascot_controller(lesson):
    """The mascot on the left bank: "Jump" hops over the river turtles (Jump_1 to Jump_3), then,
    by "FailIndex", into the empty place and the water ("Fall_3", FailIndex 3), onto the placed
    turtle and off it ("Fall_4", FailIndex 4), or over it to the far bank and its cheer
    ("Idle_End"); "idle" puts it back. Each landing on a turtle counts through the relay."""
    sx, sy = BANK_START
    points = [(0.0, 0.0)] + [(round(x - sx, 3), round(RIVER_Y + 0.3 - sy, 3))
                             for x in RIVER_X + [PLACE_X]] + [(round(BANK_END[0] - sx, 3), 0.0)]

    def hop(a, b, length=0.5):
        (ax, ay), (bx, by) = a, b
        return body(position_keys=[(0, ax, ay), (length / 2, (ax + bx) / 2, max(ay, by) + 0.6),
                                   (length, bx, by)], rotation_keys=[(0, 0), (length, 0)])
    land = relayed(0.5, "MosselOnTurtleAnimationCallback")
    clips = [clip_doc("Rest", 1.0, body(position_keys=[(0, 0, 0), (1.0, 0, 0)],
                                        rotation_keys=[(0, 0), (1.0, 0)]), wrap="Loop")]
    clips += [clip_doc("Jump_%d" % k, 0.5, hop(points[k - 1], points[k]), land)
              for k in range(1, 5)]
    place = points[4]
    clips += [
        clip_doc("Fall_3", 1.0, body(position_keys=[(0, points[3][0], points[3][1]),
                                                    (0.3, (points[3][0] + place[0]) / 2,
                                                     place[1] + 0.5),
                                                    (0.6, place[0], place[1]),
                                                    (1.0, place[0], place[1] - 1.2)],
                                     rotation_keys=[(0, 0), (1.0, 60)]),
                 relayed(0.6, "MosselOnTurtleFallAnimationCallback")),
        clip_doc("Fall_4", 0.6, body(position_keys=[(0, place[0], place[1]),
                                                    (0.6, place[0] + 0.4, place[1] - 1.2)],
                                     rotation_keys=[(0, 0), (0.6, 60)]),
                 relayed(0.0, "MosselOnTurtleFallAnimationCallback")),
        clip_doc("Jump_5", 0.5, hop(points[4], points[5])),
        clip_doc("Idle_End", 1.0, body(position_keys=[(0, points[5][0], 0), (0.5, points[5][0],
                                                                             0.5),
                                                      (1.0, points[5][0], 0)],
                                       rotation_keys=[(0, 0), (1.0, 0)]),
                 relayed(0.5, "MosselHappyCallback"))]

    def then(target, fail=None):
        value = {"to": target, "exitTime": 1.0, "hasExitTime": True, "duration": 0}
        if fail is not None:
            value["conditions"] = [{"mode": "Equals", "parameter": "FailIndex", "threshold": fail}]
        return value
    states = [
        dict(trigger_state("Idle_Start", "Rest"), transitions=[
            {"to": "Jump_1", "duration": 0, "conditions": [{"mode": "If", "parameter": "Jump"}]}]),
        dict(trigger_state("Jump_1", "Jump_1"), transitions=[then("Jump_2")]),
        dict(trigger_state("Jump_2", "Jump_2"), transitions=[then("Jump_3")]),
        dict(trigger_state("Jump_3", "Jump_3"), transitions=[then("Fall_3", 3), then("Jump_4")]),
        dict(trigger_state("Jump_4", "Jump_4"), transitions=[then("Fall_4", 4), then("Jump_5")]),
        dict(trigger_state("Jump_5", "Jump_5"), transitions=[then("Idle_End")]),
        trigger_state("Fall_3", "Fall_3"), trigger_state("Fall_4", "Fall_4"),
        trigger_state("Idle_End", "Idle_End")]
    write_document_in(lesson.bundle, lesson.folder + "Mossel.controller", {
        "name": "TurtleMossel",
        "parameters": [{"name": t, "type": "Trigger"} for t in ["Jump", "idle"] + REACTIONS] +
                      [{"name": "FailIndex", "type": "Int"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle_Start", "states": states,
                    "anyStateTransitions": [
                        {"to": "Idle_Start", "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": "idle"}]}]}]})
    return lesson_asset(lesson, "Mossel.controller")


def turtle_view(lesson):
    picture = turtle_picture(lesson)
    shadow = round_png(lesson, "Shadow", (30, 80, 120, 140))
    fields = base_fields(TURTLE_PHRASE + "_Welcome", TURTLE_PHRASE + "_Explanation")
    fields.update({
        "_dropPoint": ref("River/Place", "Platform.Transform"),
        "_turtles": [ref("Loose/Turtle%d" % i, "Velmoor.Lib.Util.DraggableObject")
                     for i in range(len(LOOSE))],
        "_turtlesInRiver": [ref("River/Turtle%d" % i) for i in range(len(RIVER_X))],
        "_turtleShadow": ref("River/Place/Shadow"),
        "_mathpath": ref("NumberPath", NS + "Mathpath"),
        "_shadowGlow": ref("River/Place/Glow", "Platform.SpriteRenderer"),
        "_turleTake": lesson_sound(lesson, "TurtleTake", 0.12, 880, 0.2),
        "_turlePut": lesson_sound(lesson, "TurtlePut", 0.15, 520, -0.2),
        "_stepSound": lesson_sound(lesson, "Step", 0.12, 600, 0.1),
        "_fallSound": lesson_sound(lesson, "Fall", 0.5, 260, -0.5),
    })
    river = node("River", (0, 0, 0), [], [
        at(turtle("Turtle%d" % i, picture, CHOICE, False), x, RIVER_Y)
        for i, x in enumerate(RIVER_X)] + [
        node("Place", (PLACE_X, RIVER_Y, 0), [], [
            node("Shadow", (0, 0, 0.1), [comp(
                "Platform.SpriteRenderer", sprite=shadow, drawMode="Sliced",
                size={"x": TURTLE_SIZE[0], "y": TURTLE_SIZE[1]}, sortingOrder=SCENERY + 2)]),
            sprite("Glow", (TURTLE_SIZE[0] + 0.4, TURTLE_SIZE[1] + 0.4), "#F2C94C",
                   (0, 0, 0.12), order=SCENERY + 1, shape="Circle", active=False)])])
    loose = node("Loose", (0, 0, 0), [], [at(turtle("Turtle%d" % i, picture, CHOICE, True), x, y)
                                          for i, (x, y) in enumerate(LOOSE)])
    mascot = node("Mossel", BANK_START + (-0.5,), [
        comp("Platform.Animator", controller=turtle_mascot_controller(lesson)),
        comp(NS + "AnimationEventRelay", _target=ref("", NS + lesson.component))],
        [mascot_body()])
    scenery = backdrop("#DDEFFB", "#9ED39A", ground_y=-3.4, ground_height=3.2) + [
        sprite("Water", (20, 2.6), "#5DADE2", (0, RIVER_Y - 0.1, 4.8), order=SCENERY - 10),
        sprite("BankLeft", (3.0, 2.8), "#9ED39A", (-7.6, RIVER_Y, 4.7), order=SCENERY - 9),
        sprite("BankRight", (6.0, 2.8), "#9ED39A", (6.2, RIVER_Y, 4.7), order=SCENERY - 9)]
    write_choice_view(lesson, fields, [
        river, loose, number_path("NumberPath", (-1.0, 2.8), count=10, step=0.62,
                                  order=SCENERY + 20), mascot],
        mascot=False, scenery=scenery)


TURTLE = Lesson(
    activity="MathChooseLastTurtle", component="MathChooseLastTurtleActivity",
    bundle="classroom-activity-last-turtle", folder="Classroom/Activities/LastTurtle/",
    view="MathChooseLastTurtleView.prefab", icon="Turtles", faq=TURTLE_FAQ,
    debug=(0, 21, [{"number": "6"}, {"number": "4"}, {"number": "9"}]),
    phrases=TURTLE_PHRASES, write=turtle_view)

# ---- the bubble box -----------------------------------------------------------------------------

BUBBLE_PHRASE = "Classroom_Math_Block1_Choose_Number_ByBubble_Box"
BUBBLE_PHRASES = {
    BUBBLE_PHRASE + "_Welcome": "The monkey wants a box of apples!",
    BUBBLE_PHRASE + "_Explanation": "Look how many apples the monkey shows, and bring it the box "
                                    "with that number.",
    BUBBLE_PHRASE + "_Mis1": "Now the monkey will show you how many.",
    COUNT_APPLES: "Let's count the apples together.",
    BUBBLE_PHRASE + "_Mis2_2": "Now find the box with this number of apples.",
}
BUBBLE_FAQ = (BUBBLE_PHRASE + "_Faq", "Count the apples in the monkey's bubble, drag the box with "
                                      "that number in front of the monkey, then press OK.")
BOXES = [(-4.6, -2.6), (-2.0, -2.6), (0.6, -2.6)]
BOX_SIZE = (2.0, 1.5)
BUBBLE_MONKEY_AT = (4.8, 1.0)
BUBBLE_PLACE_AT = (4.8, -1.4)
APPLES = 10


def bubble_box(index, closed, apple):
    """A box: dragged by itself; its number on a tag (its first rich-text label); closed, its
    lid; open, its apples (the last ones of "OpenParts/Apples" show)."""
    columns = 5
    apples = [node("Apple%d" % a, (round(-0.64 + 0.32 * (a % columns), 3),
                                   round(0.2 - 0.34 * (a // columns), 3), -0.02), [comp(
        "Platform.SpriteRenderer", sprite=apple, drawMode="Sliced", size={"x": 0.28, "y": 0.28},
        sortingOrder=CHOICE + 2)]) for a in range(APPLES)]
    return node("Box%d" % index, BOXES[index] + (-0.1,), [
        comp("Platform.BoxCollider2D", size={"x": BOX_SIZE[0], "y": BOX_SIZE[1]}),
        comp("Velmoor.Lib.Util.DraggableObject")], [
        node("Tag", (0, -BOX_SIZE[1] / 2 - 0.1, -0.05), [], [
            sprite("Back", (0.7, 0.55), "#FFFFFF", (0, 0, 0.02), order=CHOICE + 3),
            text("Label", "", 6, (0, 0, -0.02), "#2D3A66", order=CHOICE + 4)]),
        node("ClosedParts", (0, 0, 0), [comp(
            "Platform.SpriteRenderer", sprite=closed, drawMode="Sliced",
            size={"x": BOX_SIZE[0], "y": BOX_SIZE[1]}, sortingOrder=CHOICE)]),
        node("OpenParts", (0, 0, 0), [], [
            sprite("Inside", BOX_SIZE, "#E9DCC2", (0, 0, 0.02), order=CHOICE),
            node("Apples", (0, 0, 0), [], apples)], active=False)])


def bubble_apple():
    """An apple laid over a dot of the bubble's text (the screen's canvas takes it), with the
    outline the count blinks."""
    return ui("BubbleApple", rect((40, 40)), [
        comp("Platform.Image", m_Color=color(0.86, 0.2, 0.2), m_RaycastTarget=False)], [
        ui("Outline", rect((52, 52)), [comp("Platform.Image", m_Color=color(0.95, 0.79, 0.3),
                                            m_RaycastTarget=False)], active=False)])


def bubble_view(lesson):
    closed = square_png(lesson, "BoxClosed", (200, 150, 90, 255), border=(130, 90, 50, 255))
    apple = round_png(lesson, "Apple", (220, 50, 50, 255), 24)
    activity = ref("", NS + lesson.component)
    fields = base_fields(BUBBLE_PHRASE + "_Welcome", BUBBLE_PHRASE + "_Explanation")
    fields.update({
        "_dropPoint": ref("Place", "Platform.Transform"),
        "_animator": ref("Monkey", "Platform.Animator"),
        "_boxes": [ref("Boxes/Box%d" % i, "Velmoor.Lib.Util.DraggableObject")
                   for i in range(len(BOXES))],
        "_contourBox": ref("Place/Contour", "Platform.SpriteRenderer"),
        "_patterns": {"asset": "NumbersPattern"},
        "_bubblePoint": ref("BubblePoint", "Platform.Transform"),
        "_bubbleAppleTemplate": ref("Templates/BubbleApple"),
        "_boxTapClip": lesson_sound(lesson, "BoxTap", 0.12, 880, 0.2),
        "_boxPlaceClip": lesson_sound(lesson, "BoxPlace", 0.15, 520, -0.2),
        "_monkeyFunClip": lesson_sound(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": lesson_sound(lesson, "MonkeySad", 0.5, 300, -0.4),
    })
    end = relayed(0.8, "OnAnimationEnd")
    monkey = node("Monkey", BUBBLE_MONKEY_AT + (0,), [
        comp("Platform.Animator", controller=character_controller(
            lesson, "Monkey", ["Fun", "Sad"], events={"Fun": end, "Sad": end})),
        comp(NS + "AnimationEventRelay", _target=activity)], [
        node("Body", (0, 0, 0), [], [
            sprite("Belly", (1.9, 1.8), "#8C5A32", (0, -0.4, 0.05), order=CHARACTER,
                   shape="Circle"),
            sprite("Head", (1.3, 1.2), "#8C5A32", (0, 0.8, 0), order=CHARACTER + 1,
                   shape="Circle"),
            sprite("Face", (0.8, 0.6), "#F0C8A0", (0, 0.7, -0.01), order=CHARACTER + 2,
                   shape="Circle")])])
    place = node("Place", BUBBLE_PLACE_AT + (0,), [], [
        node("Contour", (0, 0, 0.1), [comp(
            "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
            size={"x": BOX_SIZE[0] + 0.3, "y": BOX_SIZE[1] + 0.3}, color="#FFFFFF",
            sortingOrder=SCENERY + 2)])])
    write_choice_view(lesson, fields, [
        node("Boxes", (0, 0, 0), [], [bubble_box(i, closed, apple) for i in range(len(BOXES))]),
        place, monkey, node("BubblePoint", (3.8, 2.6, 0))], [bubble_apple()],
        scenery=backdrop("#E3F4D7", "#B9DB8F", ground_y=-2.9, ground_height=4.4),
        mossel_at=(-7.4, 0.9, 0))


BUBBLE = Lesson(
    activity="MathChooseNumberByBubbleBox", component="MathChooseNumberByBubbleBoxActivity",
    bundle="classroom-activity-bubble-box", folder="Classroom/Activities/BubbleBox/",
    view="MathChooseNumberByBubbleBoxView.prefab", icon="BubbleBox", faq=BUBBLE_FAQ,
    debug=(0, 22, [{"number": "4", "showTime": "4"}, {"number": "3"}, {"number": "5"}]),
    phrases=BUBBLE_PHRASES, write=bubble_view)

LESSONS = [TURTLE, BUBBLE]
