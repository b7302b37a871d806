#!/usr/bin/env python3
"""The manipulative lessons, where the child moves the things themselves: trays one more and one
less (three trays of apples in front of three monkeys, a basket of apples to fill the side trays
from). Each lesson's bundle holds its view template and what it uses; number_lessons.py ships
them."""

from classroom_kit import (NS, clip_doc, comp, curve, effect, node, picture_png, ref, sprite,
                           text_mesh, trigger_state, write_bytes_in, write_document_in)
from choice_scenery import CHARACTER, CHOICE, SCENERY, backdrop, base_fields, write_choice_view
from number_scenery import Lesson, lesson_asset, number_path


def clip(lesson, name, seconds, frequency, glide=0.0):
    """A plain audio clip (these lessons play clips, not sound assets)."""
    effect(lesson.bundle, lesson.folder + "Sounds/", name, seconds, frequency, glide)
    return lesson_asset(lesson, "Sounds/%s.wav" % name)


def png(lesson, name, shapes, width=32, height=32):
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/%s.png" % name,
                   picture_png(width, height, shapes))
    return lesson_asset(lesson, "Sprites/%s.png" % name)


def disc(cx, cy, r2):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r2


def basket_body(top, half):
    """A basket's weave below `top`, narrowing to its bottom."""
    return lambda u, v: 0.04 < v < top and abs(u - 0.5) < half - (top - v) * 0.3


def basket_stripes(top, half):
    body = basket_body(top, half)
    return lambda u, v: body(u, v) and int(v * 12) % 3 == 0


def border(width):
    return lambda u, v: min(u, v, 1 - u, 1 - v) < width


def apple_png(lesson):
    return png(lesson, "Apple", [((220, 50, 50, 255), disc(0.5, 0.45, 0.16)),
                                 ((250, 130, 120, 255), disc(0.38, 0.55, 0.012)),
                                 ((110, 70, 30, 255), lambda u, v: abs(u - 0.52) < 0.04 and
                                  0.6 < v < 0.8),
                                 ((80, 170, 60, 255), disc(0.64, 0.76, 0.008))], 24, 24)


def renderer(picture, size, order):
    return comp("Platform.SpriteRenderer", sprite=picture, drawMode="Sliced",
                size={"x": size[0], "y": size[1]}, sortingOrder=order)


def monkey_controller(lesson, triggers=("Fun", "Sad", "Action"), bools=("Right",), idle="Idle"):
    """The monkeys' animator: the resting state `idle` ("Idle", or "Idle_1" where a lesson waits
    for that) breathes; "Fun" (and "Jump") jumps twice with the arms up, "Sad" (and
    "SadInStartPos") droops, "Action" and "Tap" hop once; each goes back to rest (an "Idle"
    trigger at once). Bools are declared for the lessons to set."""
    def body(prop, keys):
        return curve("Body", "Transform", prop, keys)

    def arms(shown):
        return [curve("Body/" + arm, "GameObject", "m_IsActive", [(0, 1.0 if shown else 0.0)])
                for arm in ("ArmLeft", "ArmRight")]
    clips = {
        idle: (2.0, [body("m_LocalScale.y", [(0, 1.0), (1.0, 1.04), (2.0, 1.0)])] + arms(False)),
        "Fun": (1.6, [body("m_LocalPosition.y", [(0, 0), (0.4, 0.9), (0.8, 0), (1.2, 0.9),
                                                 (1.6, 0)])] + arms(True)),
        "Sad": (1.6, [body("m_LocalScale.y", [(0, 1.0), (0.4, 0.82), (1.2, 0.82), (1.6, 1.0)]),
                      body("m_LocalPosition.y", [(0, 0), (0.4, -0.2), (1.2, -0.2),
                                                 (1.6, 0)])] + arms(False)),
        "Action": (0.8, [body("m_LocalPosition.y", [(0, 0), (0.4, 0.4), (0.8, 0)])] + arms(False)),
        "Tap": (0.5, [body("m_LocalScale.x", [(0, 1.0), (0.25, 1.12), (0.5, 1.0)])] + arms(False)),
    }
    # The rod train's monkey: its jump is the cheer, its sadness at the start the droop.
    clips["Jump"], clips["SadInStartPos"] = clips["Fun"], clips["Sad"]
    back = [{"to": idle, "exitTime": 1.0, "hasExitTime": True}]
    states = [trigger_state(idle, idle)] + [dict(trigger_state(t, t), transitions=back)
                                            for t in triggers if t != "Idle"]
    write_document_in(lesson.bundle, lesson.folder + "Monkey.controller", {
        "name": "Monkey",
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers] +
                      [{"name": b, "type": "Bool"} for b in bools],
        "clips": [clip_doc(name, length, curves, wrap="Loop" if name == idle else "Once")
                  for name, (length, curves) in clips.items()
                  if name == idle or (name in triggers and name != "Idle")],
        "layers": [{"name": "Base Layer", "defaultState": idle, "states": states,
                    "anyStateTransitions": [
                        {"to": idle if t == "Idle" else t, "duration": 0,
                         "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]} for t in triggers]}]})
    return lesson_asset(lesson, "Monkey.controller")


def monkey(lesson, name, position, controller):
    return node(name, position + (0,), [comp("Platform.Animator", controller=controller)], [
        node("Body", (0, 0, 0), [], [
            sprite("ArmLeft", (0.35, 1.1), "#8C5A32", (-0.95, 0.5, 0.06), order=CHARACTER,
                   active=False),
            sprite("ArmRight", (0.35, 1.1), "#8C5A32", (0.95, 0.5, 0.06), order=CHARACTER,
                   active=False),
            sprite("Belly", (1.9, 1.8), "#8C5A32", (0, -0.4, 0.05), order=CHARACTER,
                   shape="Circle"),
            sprite("Head", (1.3, 1.2), "#8C5A32", (0, 0.8, 0), order=CHARACTER + 1,
                   shape="Circle"),
            sprite("Face", (0.8, 0.6), "#F0C8A0", (0, 0.7, -0.01), order=CHARACTER + 2,
                   shape="Circle")])])


# ---- trays one more and one less ----------------------------------------------------------------

TRAYS_PHRASE = "Classroom_Math_Block2_Make_Trays_OneMoreOneLess"
TRAYS_PHRASES = {
    TRAYS_PHRASE + "_Welcome": "The monkeys are hungry!",
    TRAYS_PHRASE + "_Explanation": "Put one apple less on the left tray, and one apple more on "
                                   "the right tray, than on the middle tray.",
    # The lesson's own defaults.
    TRAYS_PHRASE + "_Mis1": "You need to give the monkeys their apples.",
    TRAYS_PHRASE + "_Mis2": "Let's count the apples in the middle.",
    "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2": "And one more!",
    "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_Mis2_2": "Excellent, this is the exact "
                                                                  "count.",
    TRAYS_PHRASE + "_Mis2_1": "Let's put the apples on the right tray.",
    TRAYS_PHRASE + "_Mis2_2": "Now let's see how many apples the left monkey wants.",
    TRAYS_PHRASE + "_Mis2_3": "What number is one less?",
    TRAYS_PHRASE + "_Mis2_4": "Let's put the apples on the left tray.",
    # The generator says 1 to 10 one less; "number" 1 needs the 0.
    "classroom_make_mathrack_oneLess_0": "0 is one less than 1.",
}
TRAYS_FAQ = (TRAYS_PHRASE + "_Faq", "Drag apples from the basket: one less on the left tray, one "
                                    "more on the right tray than on the middle tray, then press "
                                    "OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y).
TRAY_XS = (-4.2, 0.0, 4.2)
TRAY_Y = -1.2
TRAY_SIZE = (3.0, 2.0)
MONKEY_Y = 1.7
BASKET = (0.0, -3.6)
TRAY_APPLE = 0.42
STRIP_AT = (0.0, 3.5)


def tray(name, x, board, apple_path):
    """A tray: a Dice of apples laid out in fives, its box collider (the drop zone and the press
    that takes an apple off), the outline the hints glow and its count below."""
    return node(name, (x, TRAY_Y, 0), [
        renderer(board, TRAY_SIZE, SCENERY + 4),
        comp("Platform.BoxCollider2D", size={"x": TRAY_SIZE[0], "y": TRAY_SIZE[1]}),
        comp(NS + "Dice", _sizeX=0.3, _sizeY=0.3, _spacing=1.05, _type="Horizontal",
             _prefab=ref(apple_path))], [
        sprite("Outline", (TRAY_SIZE[0] + 0.3, TRAY_SIZE[1] + 0.3), "#F2C94C", (0, 0, 0.02),
               order=SCENERY + 3, active=False),
        sprite("CountBack", (0.8, 0.6), "#FFFFFF", (0, -TRAY_SIZE[1] / 2 - 0.4, 0.02),
               order=SCENERY + 5),
        text_mesh("Count", "0", 0.5, (0, -TRAY_SIZE[1] / 2 - 0.4, -0.01), "#2D3A66",
                  SCENERY + 6)])


def trays_view(lesson):
    apple = apple_png(lesson)
    board = png(lesson, "Tray", [((200, 160, 110, 255), lambda u, v: True),
                                 ((140, 100, 60, 255), border(0.06))])
    basket = png(lesson, "Basket", [
        ((220, 50, 50, 255), disc(0.3, 0.62, 0.02)), ((200, 40, 40, 255), disc(0.5, 0.66, 0.022)),
        ((220, 50, 50, 255), disc(0.7, 0.62, 0.02)),
        ((170, 120, 60, 255), basket_body(0.6, 0.42)),
        ((130, 90, 40, 255), basket_stripes(0.6, 0.42))], 48, 32)
    controller = monkey_controller(lesson)
    # The tray apples: what the trays' dice clone, with the outline the counting hint glows.
    tray_apple = node("TrayApple", (0, 0, -0.05), [renderer(apple, (TRAY_APPLE, TRAY_APPLE),
                                                            CHOICE + 2)], [
        sprite("Outline", (TRAY_APPLE + 0.2, TRAY_APPLE + 0.2), "#F2C94C", (0, 0, 0.02),
               order=CHOICE + 1, shape="Circle", active=False)])
    # The apple the child drags: its collider covers the basket's mouth, so a press anywhere on
    # it takes the waiting apple.
    dragged = node("Apple", (0, 0, -0.5), [
        comp("Velmoor.Lib.Util.DraggableEventTrigger"),
        comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.1})], [
        node("Sprite", (0, 0, 0), [renderer(apple, (0.55, 0.55), CHARACTER + 20)])])
    fields = base_fields(TRAYS_PHRASE + "_Welcome", TRAYS_PHRASE + "_Explanation")
    fields.update({
        "_monkeys": [ref("Monkeys/Monkey%d" % i, "Platform.Animator") for i in range(3)],
        "_trays": [ref("Trays/Tray%d" % i, NS + "Dice") for i in range(3)],
        "_appleTemplate": ref("Templates/Apple"),
        "_appleInBasketPosition": ref("Basket/ApplePoint", "Platform.Transform"),
        "_monkeyFunClip": clip(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": clip(lesson, "MonkeySad", 0.5, 300, -0.4),
        "_fruitTrayClip": clip(lesson, "FruitTake", 0.12, 880, 0.2),
        "_fruitPutClip": clip(lesson, "FruitPut", 0.15, 520, -0.2),
        "_traySelectedClip": clip(lesson, "TraySelected", 0.25, 740, 0.3),
        "_mathPath": ref("NumberPath", NS + "Mathpath"),
    })
    write_choice_view(lesson, fields, [
        node("Monkeys", (0, 0, 0), [], [monkey(lesson, "Monkey%d" % i, (x, MONKEY_Y), controller)
                                        for i, x in enumerate(TRAY_XS)]),
        node("Trays", (0, 0, 0), [], [tray("Tray%d" % i, x, board, "Templates/TrayApple")
                                      for i, x in enumerate(TRAY_XS)]),
        node("Basket", BASKET + (0,), [renderer(basket, (2.4, 1.6), SCENERY + 8)], [
            node("ApplePoint", (0, 0.25, -0.5))]),
        number_path("NumberPath", STRIP_AT, count=10, step=0.62, order=SCENERY + 20)],
        [tray_apple, dragged],
        scenery=backdrop("#E3F4D7", "#B9DB8F", ground_y=-2.9, ground_height=4.4),
        mossel_at=(-7.3, -3.4, 0))


TRAYS = Lesson(
    activity="MathMakeTraysOneMoreOneLess", component="MathMakeTraysOneMoreOneLess",
    bundle="classroom-activity-trays-one-more", folder="Classroom/Activities/TraysOneMore/",
    view="MathMakeTraysOneMoreOneLessView.prefab", icon="Trays", faq=TRAYS_FAQ,
    debug=(1, 40, [{"number": "3"}, {"number": "1"}, {"number": "9"}]),
    phrases=TRAYS_PHRASES, write=trays_view)

LESSONS = [TRAYS]
