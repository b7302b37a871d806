#!/usr/bin/env python3
"""The placement test of the first block (the level "MathBlock1Level2"): the tutorial gate that
the runner puts in front of it ("MathTutorial"), the search for numbers, amount and digit,
colouring by number and the number wall. Each lesson's bundle holds its view template and what it
uses; number_lessons.py ships them, make_classroom_content.py lists the level (PLACEMENT_LEVEL)
and its goals (GOALS)."""

from classroom_kit import (NS, clip_doc, color, comp, curve, node, picture_png, rect, ref,
                           sprite, text, trigger_state, ui, v3, write_bytes_in, write_document_in)
from choice_scenery import backdrop, base_fields, write_choice_view
from number_scenery import (Lesson, gates, gates_fields, lesson_asset, lesson_png, lesson_sound,
                            number_sounds, polygon, ten_frame)

# Sorting orders of the placement scenes: scenery, objects, the found numbers' panel, what flies.
SCENERY = 0
OBJECTS = 40
PANEL = 60
FLYING = 80


def controller(lesson, name, triggers, states, routes, default="Idle", bools=()):
    """An animator: `states` are (state, clip length, curves, next state or None); each trigger
    leads from any state to the state `routes` names for it; `bools` are declared for the lesson
    to set."""
    clips = []
    layer_states = []
    names = {s[0] for s in states}
    for state, length, curves, following in states:
        clips.append(clip_doc(state, length, curves, wrap="Loop" if following is None and
                              state == default else "Once"))
        moves = ([{"to": following, "exitTime": 1.0, "hasExitTime": True, "duration": 0}]
                 if following else [])
        layer_states.append(dict(trigger_state(state, state), transitions=moves))
    write_document_in(lesson.bundle, lesson.folder + name + ".controller", {
        "name": name,
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers] +
                      [{"name": b, "type": "Bool"} for b in bools],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": default, "states": layer_states,
                    "anyStateTransitions": [
                        {"to": routes[t], "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]}
                        for t in triggers if routes[t] in names]}]})
    return lesson_asset(lesson, name + ".controller")


def bob(path, prop, keys):
    return [curve(path, "Transform", prop, keys)]


# ---- the tutorial gate --------------------------------------------------------------------------

GATE_PHRASES = {
    "Classroom_Tutorial_1": "Hello! Let's learn how our lessons work.",
    "Classroom_Tutorial_2": "Press the question button to hear the task again.",
    "Classroom_Tutorial_3": "Well done! Now press the golden button.",
    "Classroom_Tutorial_4": "You can press the question button whenever you need help.",
    "Classroom_Tutorial_6": "Great! When you are done, press the OK button.",
    "Classroom_Tutorial_7": "Now you know everything. Let's begin!",
}
GATE_FAQ = ("Classroom_Tutorial_Faq", "Press the question button, then the golden button, then OK.")
GOLD_BUTTON_AT = (0.0, 0.4)


def gate_view(lesson):
    gold = lesson_png(lesson, "GoldButton", [
        ((240, 190, 40, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.22),
        ((255, 225, 110, 255), lambda u, v: (u - 0.45) ** 2 + (v - 0.56) ** 2 <= 0.1),
        ((200, 140, 20, 255), lambda u, v: 0.2 < (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.22)], 64, 64)
    glow = lesson_png(lesson, "GoldGlow", [
        ((255, 240, 150, 150), lambda u, v: 0.16 < (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.25)],
        64, 64)
    gate = ref("", NS + lesson.component)
    button = node("GoldButton", GOLD_BUTTON_AT + (0,), [
        comp("Platform.SpriteRenderer", sprite=gold, drawMode="Sliced", size={"x": 2.6, "y": 2.6},
             sortingOrder=OBJECTS),
        comp("Platform.CircleCollider2D", radius=1.3),
        comp("Platform.EventTrigger", triggers=[
            {"eventID": "PointerClick", "callback": [
                {"target": gate, "method": "GoldButtonClickHandler", "dynamic": True}]}])])
    fx = node("GoldButtonFX", GOLD_BUTTON_AT + (0.1,), [
        comp("Platform.SpriteRenderer", sprite=glow, drawMode="Sliced", size={"x": 3.8, "y": 3.8},
             sortingOrder=OBJECTS - 1)], active=False)
    fields = base_fields("", "")
    fields.update({"_button": ref("GoldButton"), "_buttonFX": ref("GoldButtonFX")})
    write_choice_view(lesson, fields, [
        sprite("Stage", (7.0, 0.5), "#C8A26B", (0, -1.3, 1), order=SCENERY + 1),
        fx, button], scenery=backdrop("#FFF1D6", "#B9DB8F"))


GATE = Lesson(
    activity="MathTutorial", component="MathTutorialGate",
    bundle="classroom-activity-tutorial", folder="Classroom/Activities/Tutorial/",
    view="MathTutorialGateView.prefab", icon="Tutorial", faq=GATE_FAQ,
    debug=(0, 90, [{"number": "0"}]), phrases=GATE_PHRASES, write=gate_view)


# ---- the search for numbers ---------------------------------------------------------------------

SEARCH_PHRASE = "Classroom_Math_Preassesment_SearchForNumbers"
SEARCH_PHRASES = {
    SEARCH_PHRASE + "_Welcome": "Numbers are hiding in the garden!",
    SEARCH_PHRASE + "_Explanation": "Find all the hidden numbers and tap them.",
    "PC_Tutorial_1": "Let's play a game!",
    "PC_Tutorial_2": "Find the numbers hidden in the picture.",
    "PC_Tutorial_3": "When you have found them all, press OK.",
}
SEARCH_FAQ = (SEARCH_PHRASE + "_Faq", "Find the numbers hidden in the garden, tap each one, then "
                                      "press OK.")
# The hidden numbers 1 to 5, at their places in the garden (world x, y); the help hand shows the
# third.
HIDDEN = [(-5.4, 1.9), (-1.6, 2.4), (2.6, 1.6), (-3.4, -0.9), (0.9, -0.4)]
# The panel of found numbers at the bottom, its cells CELL_STEP apart.
PANEL_AT = (-1.2, -3.7)
CELL_STEP = 1.3
UNITS = 100.0


def hidden_number(lesson, index, controller_asset):
    number = index + 1
    path = "Garden/Hidden%d" % number
    hidden = NS + "LiveHiddenObject"
    x, y = HIDDEN[index]
    return node("Hidden%d" % number, (x, y, -0.2), [
        comp("Platform.BoxCollider2D", size={"x": 1.1, "y": 1.1}),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref(path, hidden),
                                               "method": "ButtonClickHandler"}]),
        comp("Platform.Animator", controller=controller_asset),
        comp(hidden, _found=ref(path + "/Found"), _animator=ref(path, "Platform.Animator"))], [
        node("Body", (0, 0, 0), [], [
            # The number itself, in the garden's own colours until it is found.
            text("Digit", str(number), 9, (0, 0, -0.05), "#3E7D3A", order=OBJECTS + 2)]),
        node("Found", (0, 0, -0.1), [], [
            sprite("Marker", (1.1, 1.1), "#FFFFFF", (0, 0, 0.02), order=FLYING, shape="Circle"),
            text("Text", str(number), 9, (0, 0, -0.02), "#E2574C", order=FLYING + 1)],
            active=False)])


def garden(lesson):
    """The garden the numbers hide in: bushes, a tree, flowers; each number sits on one."""
    leaves = lesson_png(lesson, "Bush", [
        ((90, 170, 80, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.45) ** 2 <= 0.2),
        ((120, 195, 100, 255), lambda u, v: (u - 0.35) ** 2 + (v - 0.6) ** 2 <= 0.06)], 48, 48)
    flower = lesson_png(lesson, "Flower", [
        ((250, 150, 190, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.2),
        ((250, 220, 80, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.05)], 48, 48)
    pictures = [leaves, leaves, flower, leaves, flower]
    children = [sprite("Trunk", (0.8, 3.0), "#8B5A2B", (5.6, 0.2, 1), order=SCENERY + 2),
                sprite("Crown", (3.6, 3.0), "#5DAA52", (5.6, 2.0, 0.9), order=SCENERY + 3,
                       shape="Circle")]
    for i, ((x, y), picture_asset) in enumerate(zip(HIDDEN, pictures)):
        children.append(node("Bush%d" % (i + 1), (x, y, 0.5), [comp(
            "Platform.SpriteRenderer", sprite=picture_asset, drawMode="Sliced",
            size={"x": 2.2, "y": 2.0}, sortingOrder=SCENERY + 5)]))
    return children


def found_panel():
    """The panel of found numbers: a world canvas whose cells are rect transforms, over a sliced
    shadow."""
    # The cells only place the numbers; their white backs are sprites under what flies in.
    cells = [ui("Cell%d" % i, rect((110, 110), ((i - 2) * CELL_STEP * UNITS, 0)))
             for i in range(5)]
    root = ui("Cells", rect((5 * CELL_STEP * UNITS + 40, 150)), [
        comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=PANEL,
             m_OverrideSorting=True, m_Camera=ref("ActivityCamera", "Platform.Camera")),
        comp("Velmoor.App.UIBehaviorEventsHandler")], cells)
    root["rectTransform"]["scale"] = v3(1 / UNITS, 1 / UNITS, 1)
    return node("Panel", PANEL_AT + (0,), [], [
        sprite("Shadow", (5 * CELL_STEP + 0.5, 1.6), color(0.2, 0.35, 0.2, 0.45), (0.08, -0.1, 0.2),
               order=PANEL - 2),
        sprite("Board", (5 * CELL_STEP + 0.4, 1.5), "#F6E7C1", (0, 0, 0.1), order=PANEL - 1)] +
        [sprite("Back%d" % i, (1.1, 1.1), "#FFFFFF", (round((i - 2) * CELL_STEP, 3), 0, 0.05),
                order=PANEL) for i in range(5)] + [root])


def search_view(lesson):
    # "Tap" zooms the number; its flight waits for the zoom's end.
    tap = controller(lesson, "HiddenNumber", ["Tap", "Reset"], [
        ("Idle", 1.0, [], None),
        ("DigitsZoom", 0.6, bob("Body", "m_LocalScale.x", [(0, 1.0), (0.3, 1.5), (0.6, 1.0)]) +
         bob("Body", "m_LocalScale.y", [(0, 1.0), (0.3, 1.5), (0.6, 1.0)]), "Idle")],
        {"Tap": "DigitsZoom", "Reset": "Idle"})
    fields = base_fields(SEARCH_PHRASE + "_Welcome", SEARCH_PHRASE + "_Explanation")
    fields.update({
        "_hiddenObjects": [ref("Garden/Hidden%d" % (i + 1), NS + "LiveHiddenObject")
                           for i in range(len(HIDDEN))],
        "_numberSounds": number_sounds(lesson, 10),
        "_scaleCellsEventsHandler": ref("Panel/Cells", "Velmoor.App.UIBehaviorEventsHandler"),
        "_scaleCells": [ref("Panel/Cells/Cell%d" % i, "Platform.RectTransform") for i in range(5)],
        "_scaleShadow": ref("Panel/Shadow", "Platform.SpriteRenderer"),
    })
    write_choice_view(lesson, fields, [
        node("Garden", (0, 0, 0), [], garden(lesson) +
             [hidden_number(lesson, i, tap) for i in range(len(HIDDEN))]),
        found_panel()], scenery=backdrop("#D8F0FF", "#A7D49B", ground_y=-1.6, ground_height=7.6))


SEARCH = Lesson(
    activity="MathPreassesmentSearchForNumbers",
    component="MathPreassesmentSearchForNumbersActivity",
    bundle="classroom-activity-search-numbers", folder="Classroom/Activities/SearchNumbers/",
    view="MathPreassesmentSearchForNumbersView.prefab", icon="Search", faq=SEARCH_FAQ,
    debug=(0, 91, [{"numbers": "0,1,2,3,4"}, {"tutorial": "true"}, {"numbers": "0,2,4"}]),
    phrases=SEARCH_PHRASES, write=search_view)


# ---- the hidden-number search -------------------------------------------------------------------

HIDE_PHRASE = "Classroom_Math_Search_HiddenNumbers"
HIDE_PHRASES = {
    HIDE_PHRASE + "_Welcome": "The owl has hidden some numbers in the garden!",
    HIDE_PHRASE + "_Explanation": "Find every hidden number and tap it.",
}
HIDE_FAQ = (HIDE_PHRASE + "_Faq", "Find the numbers hidden in the garden, tap each one, then "
                                  "press OK.")
# The numbers hide in the garden's bushes, among the leaves: faint until found. The hint points
# at the fifth.
HIDE_AT = [(-5.4, 1.9), (-1.6, 2.4), (2.6, 1.6), (-3.4, -0.9), (0.9, -0.4), (-5.8, -2.6),
           (3.2, -2.4)]


def plain_hidden_number(index):
    number = index + 1
    path = "Garden/Hidden%d" % number
    hidden = NS + "HiddenObject"
    x, y = HIDE_AT[index]
    return node("Hidden%d" % number, (x, y, -0.2), [
        comp("Platform.BoxCollider2D", size={"x": 1.1, "y": 1.1}),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref(path, hidden),
                                               "method": "ButtonClickHandler"}]),
        comp(hidden, _found=ref(path + "/Found"))], [
        text("Digit", str(number), 8, (0, 0, -0.05), "#4E8F48", order=OBJECTS + 2),
        node("Found", (0, 0, 0.02), [], [
            sprite("Ring", (1.2, 1.2), "#F2C94C", (0, 0, 0), order=OBJECTS + 1, shape="Circle")],
            active=False)])


def hide_view(lesson):
    leaves = lesson_png(lesson, "Bush", [
        ((90, 170, 80, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.45) ** 2 <= 0.2),
        ((120, 195, 100, 255), lambda u, v: (u - 0.35) ** 2 + (v - 0.6) ** 2 <= 0.06)], 48, 48)
    bushes = [node("Bush%d" % (i + 1), (x, y, 0.5), [comp(
        "Platform.SpriteRenderer", sprite=leaves, drawMode="Sliced", size={"x": 2.2, "y": 2.0},
        sortingOrder=SCENERY + 5)]) for i, (x, y) in enumerate(HIDE_AT)]
    owl = node("Owl", (6.2, 0.6, 0), [comp("Platform.Animator", controller=controller(
        lesson, "Owl", [], [("Idle", 1.0, [], None)], {}, bools=["Talk"]))], [
        node("Body", (0, 0, 0), [], [
            sprite("Belly", (1.8, 2.2), "#9C6B43", (0, 0, 0), order=OBJECTS, shape="Circle"),
            sprite("EyeLeft", (0.5, 0.5), "#FFFFFF", (-0.35, 0.5, -0.01), order=OBJECTS + 1,
                   shape="Circle"),
            sprite("EyeRight", (0.5, 0.5), "#FFFFFF", (0.35, 0.5, -0.01), order=OBJECTS + 1,
                   shape="Circle")])])
    fields = base_fields(HIDE_PHRASE + "_Welcome", HIDE_PHRASE + "_Explanation")
    fields.update({
        "_animator": ref("Owl", "Platform.Animator"),
        "_hiddenObjects": [ref("Garden/Hidden%d" % (i + 1), NS + "HiddenObject")
                           for i in range(len(HIDE_AT))],
        "_numberSounds": number_sounds(lesson, 10),
        "_delay": 5.0,
    })
    write_choice_view(lesson, fields, [
        node("Garden", (0, 0, 0), [], bushes +
             [plain_hidden_number(i) for i in range(len(HIDE_AT))]), owl],
        scenery=backdrop("#D8F0FF", "#A7D49B", ground_y=-1.6, ground_height=7.6))


HIDE = Lesson(
    activity="MathSearch", component="MathSearchActivity",
    bundle="classroom-activity-search", folder="Classroom/Activities/Search/",
    view="MathSearchView.prefab", icon="Search", faq=HIDE_FAQ,
    debug=(0, 89, [{"number": "7"}]), phrases=HIDE_PHRASES, write=hide_view)


# ---- amount and digit ---------------------------------------------------------------------------

AMOUNT_PHRASE = "Classroom_Math_Preassesment_AmountDigit"
AMOUNT_PHRASES = {
    AMOUNT_PHRASE + "_Welcome": "Look at the boxes of apples!",
    AMOUNT_PHRASE + "_Explanation": "Put under each box the number of apples in it.",
}
AMOUNT_FAQ = (AMOUNT_PHRASE + "_Faq", "Drag each number onto the plate under the box with that "
                                      "many apples, then press OK.")
FRAMES_X = [-5.2, -1.4, 2.4]
FRAMES_Y = 1.7
PLATES_Y = -0.5
CARDS = [(-4.2, -3.0), (-1.7, -3.0), (0.8, -3.0)]
CARD_SIZE = 1.3
AMOUNT_GATES_AT = (6.6, 0.4)


def amount_card(index):
    path = "Cards/Card%d" % index
    return node("Card%d" % index, CARDS[index] + (-0.2,), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": CARD_SIZE, "y": CARD_SIZE}, color="#FFFFFF", sortingOrder=OBJECTS + 10),
        comp("Platform.BoxCollider2D", size={"x": CARD_SIZE, "y": CARD_SIZE}),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp(NS + "TextNumber", _text=ref(path + "/Text", "Platform.RichTextWorld"))], [
        text("Text", "1", 10, (0, 0, -0.05), "#2D3A66", order=OBJECTS + 11)])


def amount_view(lesson):
    apple = lesson_png(lesson, "Apple", [
        ((220, 50, 50, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.45) ** 2 <= 0.16),
        ((255, 255, 255, 120), lambda u, v: (u - 0.36) ** 2 + (v - 0.56) ** 2 <= 0.01),
        ((110, 70, 30, 255), lambda u, v: 0.47 < u < 0.53 and v > 0.78)], 40, 40)
    frames = [ten_frame("Frames/Frame%d" % i, (x, FRAMES_Y), apple, order=OBJECTS, step=0.68,
                        size=0.6) for i, x in enumerate(FRAMES_X)]
    plates = [node("Plate%d" % i, (x, PLATES_Y, 0), [comp(NS + "DropPointNumber")], [
        sprite("Back", (1.6, 1.6), "#E6D3B3", (0, 0, 0.1), order=OBJECTS - 2, shape="Circle"),
        sprite("Rim", (1.35, 1.35), "#F7EEDC", (0, 0, 0.05), order=OBJECTS - 1, shape="Circle")])
        for i, x in enumerate(FRAMES_X)]
    fields = base_fields(AMOUNT_PHRASE + "_Welcome", AMOUNT_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_textNumbers": [ref("Cards/Card%d" % i, NS + "TextNumber") for i in range(3)],
        "_plates": [ref("Plates/Plate%d" % i, NS + "DropPointNumber") for i in range(3)],
        "_tenFrames": [ref("Frames/Frame%d" % i, NS + "TenFrame") for i in range(3)],
        "_plateTakeSound": lesson_sound(lesson, "CardTake", 0.12, 880, 0.2),
        "_platePutSound": lesson_sound(lesson, "CardPut", 0.15, 520, -0.2),
    })
    write_choice_view(lesson, fields, [
        node("Frames", (0, 0, 0), [], frames),
        node("Plates", (0, 0, 0), [], plates),
        node("Cards", (0, 0, 0), [], [
            sprite("Tray", (7.0, 1.9), "#C8A26B", (-1.7, -3.05, 0.3), order=SCENERY + 2)] +
            [amount_card(i) for i in range(3)]),
        gates(lesson, AMOUNT_GATES_AT)])


AMOUNT = Lesson(
    activity="MathPreassesmentAmountDigit", component="MathPreassesmentAmountDigitActivity",
    bundle="classroom-activity-amount-digit", folder="Classroom/Activities/AmountDigit/",
    view="MathPreassesmentAmountDigitView.prefab", icon="AmountDigit", faq=AMOUNT_FAQ,
    debug=(0, 92, [{"maxNumber": "3"}, {"maxNumber": "6"}, {"numbers": "2,5,7"}]),
    phrases=AMOUNT_PHRASES, write=amount_view)


# ---- colouring by number ------------------------------------------------------------------------

COLORING_PHRASE = "Classroom_Math_Preassesment_Coloring"
COLORING_PHRASES = {
    COLORING_PHRASE + "_Welcome": "Let's colour the picture!",
    COLORING_PHRASE + "_Explanation": "Colour each part with the paint of its number.",
}
COLORING_FAQ = (COLORING_PHRASE + "_Faq", "Pick a paint, tap the parts with its number, then "
                                          "press OK.")
# The picture: PICTURE world units square at PICTURE_AT, drawn PICTURE_PIXELS wide.
PICTURE_AT = (-0.6, 0.1)
PICTURE = 5.6
PICTURE_PIXELS = 224
LINE = 0.022
# Its zones (u, v from the bottom left of the picture), the number each must be painted with and
# the label's place.
SUN = (0.8, 0.82, 0.1)
ROOF = [(0.12, 0.5), (0.88, 0.5), (0.5, 0.86)]
HOUSE = (0.2, 0.08, 0.8, 0.5)
LABELS = [(1, (SUN[0], SUN[1])), (2, (0.5, 0.28)), (3, (0.5, 0.62))]
# The paint pots: number and colour, on the right.
POTS = [(1, (0.98, 0.78, 0.2)), (2, (0.3, 0.6, 0.95)), (3, (0.9, 0.3, 0.3))]
POTS_X = 4.3
POTS_Y = [1.9, 0.3, -1.3]
WALL_AT = (-5.6, -0.6)
# The result details the placement analyser reads: one per label's number.
COLORING_KEYS = ",".join(str(n) for n, _ in LABELS)


def picture_lines():
    def on_sun(u, v):
        d = ((u - SUN[0]) ** 2 + (v - SUN[1]) ** 2) ** 0.5
        return abs(d - SUN[2]) < LINE

    def on_segment(u, v, a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t = max(0.0, min(1.0, ((u - a[0]) * dx + (v - a[1]) * dy) / (dx * dx + dy * dy)))
        return ((u - a[0] - t * dx) ** 2 + (v - a[1] - t * dy) ** 2) ** 0.5 < LINE

    def on_roof(u, v):
        return any(on_segment(u, v, a, b) for a, b in zip(ROOF, ROOF[1:] + ROOF[:1]))

    def on_house(u, v):
        x0, y0, x1, y1 = HOUSE
        inside_x, inside_y = x0 - LINE <= u <= x1 + LINE, y0 - LINE <= v <= y1 + LINE
        return ((inside_y and (abs(u - x0) < LINE or abs(u - x1) < LINE)) or
                (inside_x and (abs(v - y0) < LINE or abs(v - y1) < LINE)))
    return lambda u, v: on_sun(u, v) or on_roof(u, v) or on_house(u, v)


def coloring_controller(lesson):
    """The picture: "Right" comes alive (the monkey jumps), "Wrong" shakes the frame."""
    jump = bob("Monkey", "m_LocalPosition.y", [(0, 0), (0.4, 0.8), (0.8, 0), (1.2, 0.6), (1.6, 0)])
    shake = bob("Frame", "m_LocalPosition.x", [(0, 0), (0.1, 0.15), (0.2, -0.15), (0.3, 0.15),
                                              (0.4, -0.15), (0.5, 0)])
    return controller(lesson, "Coloring", ["Idle", "Right", "Wrong"], [
        ("Idle", 1.0, [], None), ("Action", 1.6, jump, "Idle"), ("Wrong", 0.5, shake, "Idle")],
        {"Idle": "Idle", "Right": "Action", "Wrong": "Wrong"})


def pot(lesson, index, number, rgb):
    path = "Pots/Pot%d" % number
    paint = NS + "PaintNumber"
    return node("Pot%d" % number, (POTS_X, POTS_Y[index], -0.2), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": 1.5, "y": 1.3}, color="#F4F1EA", sortingOrder=OBJECTS),
        comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.4}),
        comp(paint, _text=ref(path + "/Text", "Platform.RichTextWorld"),
             _normalColor=color(0.18, 0.23, 0.4), _selectedColor=color(1, 1, 1),
             _selected=ref(path + "/Selected"),
             _outline=ref(path + "/Outline", "Platform.SpriteRenderer"),
             _paint=ref(path + "/Paint", "Platform.SpriteRenderer"), _number=number),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref(path, paint),
                                               "method": "ButtonClickHandler"}])], [
        node("Paint", (0, 0.15, -0.02), [comp(
            "Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
            size={"x": 1.1, "y": 0.7}, color=color(*rgb), sortingOrder=OBJECTS + 1)]),
        sprite("Selected", (1.7, 1.5), "#27AE60", (0, 0, 0.05), order=OBJECTS - 1, active=False),
        sprite("Outline", (1.9, 1.7), "#F2C94C", (0, 0, 0.06), order=OBJECTS - 2, active=False),
        text("Text", str(number), 8, (0, -0.4, -0.05), "#2D3A66", order=OBJECTS + 2)])


def label_number(index, number, uv):
    path = "Picture/Frame/Labels/Label%d" % index
    x = round((uv[0] - 0.5) * PICTURE, 3)
    y = round((uv[1] - 0.5) * PICTURE, 3)
    return node("Label%d" % index, (x, y, -0.3), [
        comp(NS + "MixedNumber", _simpleNumber=ref(path + "/Simple", NS + "TextNumber"),
             _number=number, _type="Number")], [
        node("Simple", (0, 0, 0), [comp(
            NS + "TextNumber", _text=ref(path + "/Simple/Text", "Platform.RichTextWorld"))],
            [text("Text", str(number), 8, (0, 0, 0), "#4A4A4A", order=OBJECTS + 5)])])


def coloring_view(lesson):
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/Picture.png",
                   picture_png_lines(PICTURE_PIXELS, picture_lines()))
    picture_asset = lesson_asset(lesson, "Sprites/Picture.png")
    monkey = lesson_png(lesson, "Monkey", [
        ((140, 90, 50, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.15),
        ((240, 200, 160, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.42) ** 2 <= 0.05),
        ((20, 20, 30, 255), lambda u, v: (u - 0.4) ** 2 + (v - 0.58) ** 2 <= 0.0015),
        ((20, 20, 30, 255), lambda u, v: (u - 0.6) ** 2 + (v - 0.58) ** 2 <= 0.0015)], 40, 40)
    bricks = lesson_png(lesson, "Bricks", [
        ((180, 90, 60, 255), lambda u, v: True),
        ((230, 220, 200, 255), lambda u, v: (v * 6) % 1 < 0.1 or
         ((u * 3 + (0.5 if int(v * 6) % 2 else 0)) % 1) < 0.06)], 48, 48)
    write_document_in(lesson.bundle, lesson.folder + "Materials/Sparkle.mat", {
        "shader": "Legacy Shaders/Particles/Alpha Blended",
        "properties": {"_TintColor": [1, 1, 1, 0.9]}})
    sparkles = node("Sparkles", (0, 0, -0.5), [
        comp("Platform.ParticleSystem",
             main={"playOnAwake": False, "loop": False, "startLifetime": {"constantMin": 0.6,
                                                                          "constantMax": 0.6},
                   "startSpeed": {"constantMin": 0.0, "constantMax": 0.0},
                   "startSize": {"constantMin": 0.2, "constantMax": 0.2},
                   "startColor": {"colorMin": color(1, 0.9, 0.4), "colorMax": color(1, 1, 1)},
                   "maxParticles": 40},
             emission={"rateOverTime": {"constantMin": 0, "constantMax": 0}}),
        comp("Platform.ParticleSystemRenderer",
             materials=[lesson_asset(lesson, "Materials/Sparkle.mat")], sortingOrder=FLYING)])
    pixels = PICTURE_PIXELS
    picture = node("Picture", PICTURE_AT + (0,), [
        comp("Platform.Animator", controller=coloring_controller(lesson))], [
        node("Frame", (0, 0, 0), [], [
            sprite("Paper", (PICTURE + 0.3, PICTURE + 0.3), "#FFFDF6", (0, 0, 0.3),
                   order=SCENERY + 4),
            node("Borders", (0, 0, 0), [comp(
                "Platform.SpriteRenderer", sprite=picture_asset, drawMode="Sliced",
                size={"x": PICTURE, "y": PICTURE}, sortingOrder=OBJECTS - 5)]),
            node("DrawingZone", (0, 0, 0.1), [
                comp("Platform.BoxCollider2D", size={"x": PICTURE, "y": PICTURE}),
                comp("Quarn.Components.Events.PointerEventProxyComponent")]),
            node("Labels", (0, 0, 0), [], [label_number(i, n, uv)
                                            for i, (n, uv) in enumerate(LABELS)])]),
        node("Monkey", (WALL_AT[0] - PICTURE_AT[0], WALL_AT[1] - PICTURE_AT[1], 0.2), [comp(
            "Platform.SpriteRenderer", sprite=monkey, drawMode="Sliced", size={"x": 1.8, "y": 1.8},
            sortingOrder=OBJECTS - 8)])])
    fields = base_fields(COLORING_PHRASE + "_Welcome", COLORING_PHRASE + "_Explanation")
    fields.update({
        "_paints": [ref("Pots/Pot%d" % n, NS + "PaintNumber") for n, _ in POTS],
        "_numbers": [ref("Picture/Frame/Labels/Label%d" % i, NS + "MixedNumber")
                     for i in range(len(LABELS))],
        "_borders": ref("Picture/Frame/Borders", "Platform.SpriteRenderer"),
        "_drawingZone": ref("Picture/Frame/DrawingZone",
                            "Quarn.Components.Events.PointerEventProxyComponent"),
        # The corners of the picture are background.
        "_backgroundZones": [{"x": 1, "y": 1}, {"x": pixels - 2, "y": 1},
                             {"x": 1, "y": pixels - 2}, {"x": pixels - 2, "y": pixels - 2}],
        "_disappearParticleSystem": ref("Sparkles", "Platform.ParticleSystem"),
        "_wall": ref("Wall"),
        "_coloring": ref("Picture", "Platform.Animator"),
        "_drawingTapSounds": [lesson_sound(lesson, "Fill%d" % i, 0.2, f, 0.3)
                              for i, f in enumerate((520, 620, 720))],
        "_monkeyAliveSound": lesson_sound(lesson, "MonkeyAlive", 0.6, 660, 0.5),
    })
    write_choice_view(lesson, fields, [
        picture, sparkles,
        node("Wall", WALL_AT + (-0.1,), [comp(
            "Platform.SpriteRenderer", sprite=bricks, drawMode="Sliced", size={"x": 2.4, "y": 2.6},
            sortingOrder=OBJECTS - 6)]),
        node("Pots", (0, 0, 0), [], [pot(lesson, i, n, rgb) for i, (n, rgb) in enumerate(POTS)])],
        scenery=backdrop("#FBEFD9", "#B9DB8F"))


def picture_png_lines(pixels, inside):
    """The outline picture: dark opaque lines on transparent paper."""
    return picture_png(pixels, pixels, [((60, 60, 70, 255), inside)])


COLORING = Lesson(
    activity="MathPreassesmentColoring", component="MathPreassesmentColoringActivity",
    bundle="classroom-activity-coloring-numbers", folder="Classroom/Activities/ColoringNumbers/",
    view="MathPreassesmentColoringView.prefab", icon="Coloring", faq=COLORING_FAQ,
    debug=(0, 93, [{"resultsCount": "1", "result1": COLORING_KEYS}]),
    phrases=COLORING_PHRASES, write=coloring_view)


# ---- the number wall ----------------------------------------------------------------------------

WALL_PHRASE = "Classroom_Math_Preassesment_NumberWall"
WALL_PHRASES = {
    WALL_PHRASE + "_Welcome": "Let's build a wall of plates!",
    WALL_PHRASE + "_Explanation": "Take halves from the belt so that every plate makes the number "
                                  "on the sign.",
}
WALL_FAQ = (WALL_PHRASE + "_Faq", "Drag halves from the belt onto the plates so that the two "
                                  "numbers of each plate make the number on the sign, then press "
                                  "OK.")
WALL_SUM = 5
WALL_PLATES_X = [-3.2, 0.4, 4.0]
WALL_PLATES_Y = 1.6
# Half a plate: HALF units wide.
HALF = (1.1, 1.9)
# The belt: C halves BELT_STEP apart, so that a half wraps out of sight at either end.
BELT_Y = -1.0
BELT_COUNT = 7
BELT_STEP = 2.6
SUM_AT = (-6.6, 1.6)
WALL_GATES_AT = (-6.6, -3.35)
WALL_MOSSEL_AT = (-3.6, -3.4, 0)


def half_pictures(lesson):
    """The left and right half plates and the whole plate, round and white-rimmed."""
    def disc(u, v):
        return (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.24

    def rim(u, v):
        return 0.19 < (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.24
    whole = lesson_png(lesson, "Plate", [((250, 245, 235, 255), disc), ((200, 190, 170, 255), rim),
                                         ((200, 190, 170, 255),
                                          lambda u, v: disc(u, v) and abs(u - 0.5) < 0.01)],
                       64, 64)
    # A half picture is half as wide as high: u runs twice as fast as v.
    def half(u, v):
        return (u / 2) ** 2 + (v - 0.5) ** 2

    left = lesson_png(lesson, "PlateLeft", [
        ((250, 245, 235, 255), lambda u, v: half(1 - u, v) <= 0.24),
        ((200, 190, 170, 255), lambda u, v: 0.19 < half(1 - u, v) <= 0.24)], 32, 64)
    right = lesson_png(lesson, "PlateRight", [
        ((250, 245, 235, 255), lambda u, v: half(u, v) <= 0.24),
        ((200, 190, 170, 255), lambda u, v: 0.19 < half(u, v) <= 0.24)], 32, 64)
    return whole, left, right


def plate_part(path, side, pictures, order, part_x=0.0, root_x=HALF[0] / 2, active=True):
    """A half: the PlatePart at `path`, its moving part (draggable, collider) at `part_x` and
    below it the root, at `root_x` from the part, that the half mirrors to its side, with the half
    picture and the number. A half that changes sides (on the belt) keeps its part in the middle
    and mirrors its root; a half that keeps its side (on the wall) sits on that side itself."""
    _, left, right = pictures
    name = path.rsplit("/", 1)[-1]
    part = NS + "PlatePart"
    # The collider covers the picture on either side of the part.
    width = HALF[0] + 2 * abs(root_x)
    return node(name, (0, 0, 0), [
        comp(part, _platePart=ref(path + "/Part/Root/Half", "Platform.SpriteRenderer"),
             _sprites=[left, right], _part=ref(path + "/Part"),
             _root=ref(path + "/Part/Root", "Platform.Transform"),
             _defaultInfo={"Side": side, "Number": 0},
             _collider=ref(path + "/Part", "Platform.BoxCollider2D"),
             _text=ref(path + "/Part/Root/Text", "Platform.RichTextWorld"),
             _maskInteractiveSprites=[ref(path + "/Part/Root/Half", "Platform.SpriteRenderer")])], [
        node("Part", (part_x, 0, 0), [
            comp("Platform.BoxCollider2D", size={"x": width, "y": HALF[1]}),
            comp("Velmoor.Lib.Util.DraggableObject")], [
            node("Root", (root_x if side == "Right" else -root_x, 0, 0), [], [
                node("Half", (0, 0, 0), [comp(
                    "Platform.SpriteRenderer", sprite=left if side == "Left" else right,
                    drawMode="Sliced", size={"x": HALF[0], "y": HALF[1]}, sortingOrder=order)]),
                text("Text", "0", 9, (0, 0, -0.05), "#2D3A66", order=order + 1)])],
            active=active)])


def wall_plate(index, pictures):
    path = "Wall/Plate%d" % index
    whole = pictures[0]
    return node("Plate%d" % index, (WALL_PLATES_X[index], WALL_PLATES_Y, 0), [
        comp(NS + "Plate", _plate=ref(path + "/Whole", "Platform.SpriteRenderer"),
             _left=ref(path + "/Left", NS + "PlatePart"),
             _right=ref(path + "/Right", NS + "PlatePart"),
             _plus=ref(path + "/Plus", "Platform.RichTextWorld"))], [
        sprite("Place", (2 * HALF[0] + 0.3, HALF[1] + 0.3), color(1, 1, 1, 0.35), (0, 0, 0.2),
               order=OBJECTS - 4, shape="Circle"),
        node("Whole", (0, 0, 0.05), [comp(
            "Platform.SpriteRenderer", sprite=whole, drawMode="Sliced",
            size={"x": 2 * HALF[0] + 0.1, "y": HALF[1]}, sortingOrder=OBJECTS - 1)]),
        plate_part(path + "/Left", "Left", pictures, OBJECTS, -HALF[0] / 2, 0.0),
        plate_part(path + "/Right", "Right", pictures, OBJECTS, HALF[0] / 2, 0.0),
        text("Plus", "+", 8, (0, 0, -0.1), "#E2574C", order=OBJECTS + 3)])


def belt_segment(lesson):
    stripes = lesson_png(lesson, "Belt", [
        ((90, 95, 110, 255), lambda u, v: True),
        ((120, 125, 140, 255), lambda u, v: (u * 4) % 1 < 0.15)], 64, 32)
    return node("BeltSegment", (0, 0, 0.3), [comp(
        "Platform.SpriteRenderer", sprite=stripes, drawMode="Sliced",
        size={"x": BELT_STEP + 0.02, "y": HALF[1] + 0.5}, sortingOrder=OBJECTS - 10)])


def wall_view(lesson):
    pictures = half_pictures(lesson)
    scroll = ref("Conveyor", NS + "Scroll2D")
    start_x = -(BELT_COUNT // 2) * BELT_STEP

    def row(name, sound):
        fields = {"_step": BELT_STEP, "_maxDelta": BELT_COUNT * BELT_STEP / 2.0, "_startX": start_x,
                  "_scroll": scroll}
        if sound:
            fields["_scrollMoveSound"] = lesson_sound(lesson, "BeltMove", 0.3, 200, 0.02)
        return node(name, (0, 0, 0), [comp(NS + "HorizontalLoopLayoutGroup2D", **fields)])
    # The scroll moves the halves' row, which wraps a half by its own offset; the belt's
    # segments stand still under it.
    conveyor = node("Conveyor", (0, BELT_Y, 0), [
        comp(NS + "Scroll2D", _content=ref("Conveyor/Halves", "Platform.Transform"),
             _horizontal=True, _vertical=False, _centering=False, _minSwipeDelta=1.0,
             _eventCamera=ref("ActivityCamera", "Platform.Camera"))], [
        row("Belt", False), row("Halves", True)])
    # The conveyor's half: a right-side template that the lesson's values turn either way.
    half = plate_part("Templates/ConveyorHalf", "Right", pictures, OBJECTS + 20)
    # The fake half shows only while it flies.
    fake = plate_part("FakeHalf", "Left", pictures, OBJECTS + 25, active=False)
    fake["transform"]["position"] = v3(0, BELT_Y, -0.3)
    fields = base_fields(WALL_PHRASE + "_Welcome", WALL_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_conveyorPlatePartPrefab": ref("Templates/ConveyorHalf"),
        "_conveyorPlatePartsLayout": ref("Conveyor/Halves",
                                         NS + "HorizontalLoopLayoutGroup2D"),
        "_conveyorItemPrefab": ref("Templates/BeltSegment"),
        "_conveyorItemsLayout": ref("Conveyor/Belt", NS + "HorizontalLoopLayoutGroup2D"),
        "_conveyorScroll": scroll,
        "_sum": WALL_SUM,
        "_sumText": ref("Sign/Text", "Platform.RichTextWorld"),
        "_wallPlates": [ref("Wall/Plate%d" % i, NS + "Plate") for i in range(len(WALL_PLATES_X))],
        "_fakePlatePart": ref("FakeHalf", NS + "PlatePart"),
        "_completed": ref("Completed"),
        "_plateTakeSound": lesson_sound(lesson, "HalfTake", 0.12, 880, 0.2),
        "_platePutSound": lesson_sound(lesson, "HalfPut", 0.15, 520, -0.2),
        "_conveyorItemCount": BELT_COUNT,
    })
    star = lesson_png(lesson, "Star", [((250, 200, 40, 255), polygon(
        [(0.5, 0.97), (0.62, 0.64), (0.97, 0.64), (0.69, 0.42), (0.8, 0.08), (0.5, 0.28),
         (0.2, 0.08), (0.31, 0.42), (0.03, 0.64), (0.38, 0.64)]))], 48, 48)
    write_choice_view(lesson, fields, [
        node("Sign", SUM_AT + (0,), [], [
            sprite("Post", (0.3, 1.4), "#8B5A2B", (0, -0.9, 0.1), order=OBJECTS - 3),
            sprite("Board", (1.9, 1.7), "#F7EEDC", (0, 0, 0.05), order=OBJECTS - 2),
            text("Text", str(WALL_SUM), 12, (0, 0, -0.05), "#2D3A66", order=OBJECTS + 1)]),
        node("Wall", (0, 0, 0), [], [
            sprite("Bricks", (10.4, 2.8), "#C98D6B", (0.4, WALL_PLATES_Y, 0.5),
                   order=SCENERY + 3)] + [wall_plate(i, pictures)
                                          for i in range(len(WALL_PLATES_X))]),
        conveyor, fake,
        node("Completed", (0.4, 3.0, -0.2), [comp(
            "Platform.SpriteRenderer", sprite=star, drawMode="Sliced", size={"x": 1.4, "y": 1.4},
            sortingOrder=FLYING)], active=False),
        gates(lesson, WALL_GATES_AT)], [half, belt_segment(lesson)],
        scenery=backdrop("#E3F2FD", "#9ED39A", ground_y=-3.6, ground_height=3.0),
        mossel_at=WALL_MOSSEL_AT)


WALL = Lesson(
    activity="MathPreassesmentMakeNumberWall", component="MathPreassesmentMakeNumberWallActivity",
    bundle="classroom-activity-number-wall", folder="Classroom/Activities/NumberWall/",
    view="MathPreassesmentMakeNumberWallView.prefab", icon="NumberWall", faq=WALL_FAQ,
    debug=(0, 94, [{"winMistakesCount": "0"}, {"winMistakesCount": "1"}]),
    phrases=WALL_PHRASES, write=wall_view)

LESSONS = [GATE, HIDE, SEARCH, AMOUNT, COLORING, WALL]


# ---- the placement level ------------------------------------------------------------------------

# The goals the test gives (id, title key, English title, phrase, spoken line).
GOALS = [
    ("Numbers", "Classroom_Goal_Numbers", "Finding numbers", "classroom_goal_numbers",
     "You can find numbers."),
    ("AmountDigit", "Classroom_Goal_AmountDigit", "Counting", "classroom_goal_amountDigit",
     "You can count."),
    ("Coloring", "Classroom_Goal_Coloring", "Numbers and colours", "classroom_goal_coloring",
     "You know your numbers."),
    ("NumberWall", "Classroom_Goal_NumberWall", "Number bonds", "classroom_goal_numberWall",
     "You can make a number of two."),
]
# Where the test places the child: all right, the block's exam; else the test's own level, from
# which the block's road goes on.
WIN_LEVEL = "MathBlock1Exam"
FAIL_LEVEL = "MathBlock1Level2"
SEARCH_KEYS = ",".join(str(i + 1) for i in range(len(HIDDEN)))


def placement_activities():
    """The test's lessons in order: the search decides whether amount and colouring follow (the
    runner always plays the first and the last); the colouring, second to last, decides whether
    the goals are ideal."""
    return [
        (SEARCH.activity, [("resultsCount", "1"), ("result1", SEARCH_KEYS),
                           # Activity numbers from 1: amount and digit, colouring.
                           ("result1activities", "2,3"), ("result1goals", "*|Numbers"),
                           ("failGoals", "*|"), ("failLevel", FAIL_LEVEL)]),
        (AMOUNT.activity, [("winGoals", "+|AmountDigit"), ("winLevel", FAIL_LEVEL),
                           ("failGoals", "+|"), ("failLevel", FAIL_LEVEL)]),
        (COLORING.activity, [("resultsCount", "1"), ("result1", COLORING_KEYS),
                             ("result1level", FAIL_LEVEL), ("winGoals", "+|Coloring"),
                             ("winLevel", FAIL_LEVEL), ("failGoals", "+|")]),
        (WALL.activity, [("winMistakesCount", "0"), ("winGoals", "+|NumberWall"),
                         ("winLevel", WIN_LEVEL), ("winActivities", ""), ("failGoals", "+|"),
                         ("failLevel", FAIL_LEVEL), ("failActivities", "")]),
    ]
