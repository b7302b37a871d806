#!/usr/bin/env python3
"""The ten frame with colours: ten plates of a ten frame and three baskets of red, green and
yellow apples; the child fills the plates with any mix of colours, and two monkeys cheer the
equation of the colours."""

from classroom_kit import (NS, clip_doc, color, comp, curve, node, ref, sprite, trigger_state,
                           write, write_document_in)
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, cell_position, hands,
                            lesson_asset, lesson_png, lesson_sound, write_view)

COLOURS_PHRASE = "Classroom_Math_Block1_Make_TenFrame_WithColors"
COLOURS_PHRASES = {
    COLOURS_PHRASE + "_Welcome": "The monkeys want apples on their plates!",
    COLOURS_PHRASE + "_Explanation": "Put an apple on every plate. Take any colours you like.",
    COLOURS_PHRASE + "_Mis1": "Every plate needs an apple.",
    COLOURS_PHRASE + "_Mis2": "Let's fill the plates together.",
    COLOURS_PHRASE + "_Mis2_1": "Tap the lit basket.",
    COLOURS_PHRASE + "_Mis2_Red": "Red apples.",
    COLOURS_PHRASE + "_Mis2_Green": "Green apples.",
    COLOURS_PHRASE + "_Mis2_Yellow": "Yellow apples.",
    COLOURS_PHRASE + "_Mis2_2": "All the plates are full.",
}
COLOURS_FAQ = (COLOURS_PHRASE + "_Faq", "Tap a basket or drag its apples onto the plates until "
                                        "every plate has an apple, then press OK.")
PLATES = 10
PLATES_AT = (0.0, 1.5)
PLATE_STEP = 1.3
BASKETS = [("Red", (230, 50, 50, 255), -3.2), ("Green", (110, 190, 60, 255), 0.0),
           ("Yellow", (245, 205, 40, 255), 3.2)]
BASKETS_Y = -2.6
APPLE_SIZE = 1.0


def apple_sprites(lesson):
    result = []
    for name, rgba, _ in BASKETS:
        result.append(lesson_png(lesson, "Apple" + name, [
            (rgba, lambda u, v: (u - 0.5) ** 2 + ((v - 0.45) * 1.1) ** 2 <= 0.16),
            ((255, 255, 255, 110), lambda u, v: (u - 0.36) ** 2 + (v - 0.58) ** 2 <= 0.006),
            ((110, 70, 30, 255), lambda u, v: 0.47 <= u <= 0.53 and 0.8 <= v <= 0.97)], 40, 40))
    return result


def apple(path, position, picture, pictures, colour, handler, index, light, activity, shown=True):
    """An apple: its picture (its enabled flag is the apple's visibility), its glow, its input
    area and drag handle, and the button that tells the lesson of a tap."""
    renderer = comp("Platform.SpriteRenderer", sprite=picture, drawMode="Sliced",
                    size={"x": APPLE_SIZE, "y": APPLE_SIZE}, sortingOrder=OBJECT_ORDER + 5)
    if not shown:
        renderer["enabled"] = False
    return node(path.rsplit("/", 1)[-1], position + (-0.2,), [
        renderer,
        comp("Platform.BoxCollider2D", size={"x": APPLE_SIZE, "y": APPLE_SIZE}),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp(NS + "Apple", _spriteRenderer=ref(path, "Platform.SpriteRenderer"),
             _apples=pictures, _appleColor=colour, _collider=ref(path, "Platform.BoxCollider2D"),
             _light=ref(path + "/Light", "Platform.SpriteRenderer"),
             _draggableObject=ref(path, "Velmoor.Lib.Util.DraggableObject")),
        comp(NS + "Button2D", _draggable=True,
             _onButtonClick=[{"target": ref("", activity), "method": handler, "int": index}])], [
        node("Light", (0, 0, 0.05), [comp("Platform.SpriteRenderer", sprite=light,
                                          drawMode="Sliced",
                                          size={"x": APPLE_SIZE + 0.5, "y": APPLE_SIZE + 0.5},
                                          sortingOrder=OBJECT_ORDER + 4)], active=False)])


def monkey_controller(lesson):
    """A monkey: waits ("Waiting_loop"); "Tap" waves; "Result" cheers when "Right" is on, else
    droops; "Idle" puts it back."""
    def body(prop, keys):
        return [curve("Body", "Transform", prop, keys)]
    back = [{"to": "Waiting_loop", "exitTime": 1.0, "hasExitTime": True}]
    write_document_in(lesson.bundle, lesson.folder + "Monkey.controller", {
        "name": "Monkey",
        "parameters": [{"name": t, "type": "Trigger"} for t in ("Tap", "Result", "Idle")] +
                      [{"name": "Right", "type": "Bool"}],
        "clips": [clip_doc("Waiting_loop", 2.0, body("m_LocalScale.y", [(0, 1.0), (1.0, 1.04),
                                                                        (2.0, 1.0)]), wrap="Loop"),
                  clip_doc("Tap", 0.5, body("localEulerAnglesRaw.z", [(0, 0), (0.25, 10),
                                                                      (0.5, 0)])),
                  clip_doc("Fun", 1.0, body("m_LocalPosition.y", [(0, 0), (0.25, 0.6), (0.5, 0),
                                                                  (0.75, 0.6), (1.0, 0)])),
                  clip_doc("Sad", 1.0, body("localEulerAnglesRaw.z", [(0, 0), (0.5, -12),
                                                                      (1.0, 0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Waiting_loop", "states": [
            trigger_state("Waiting_loop", "Waiting_loop"),
            dict(trigger_state("Tap", "Tap"), transitions=back),
            dict(trigger_state("Fun", "Fun"), transitions=back),
            dict(trigger_state("Sad", "Sad"), transitions=back)],
            "anyStateTransitions": [
                {"to": "Tap", "duration": 0, "conditions": [{"mode": "If", "parameter": "Tap"}]},
                {"to": "Fun", "duration": 0, "conditions": [
                    {"mode": "If", "parameter": "Result"}, {"mode": "If", "parameter": "Right"}]},
                {"to": "Sad", "duration": 0, "conditions": [
                    {"mode": "If", "parameter": "Result"},
                    {"mode": "IfNot", "parameter": "Right"}]},
                {"to": "Waiting_loop", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Idle"}]}]}]})
    return lesson_asset(lesson, "Monkey.controller")


def monkey_sounds(lesson):
    sounds = {"_happySound": lesson_sound(lesson, "MonkeyHappy", 0.5, 700, 0.5),
              "_sadSound": lesson_sound(lesson, "MonkeySad", 0.6, 300, -0.3),
              "_interactionSound": lesson_sound(lesson, "MonkeyTap", 0.15, 900)}
    write("Bundles/%s/%sMonkeySounds.asset.json" % (lesson.bundle, lesson.folder),
          {"type": NS + "MonkeySounds", "fields": sounds})
    return lesson_asset(lesson, "MonkeySounds.asset")


def colours_view(lesson):
    activity = NS + lesson.component
    pictures = apple_sprites(lesson)
    light = lesson_png(lesson, "AppleLight", [((255, 240, 150, 200), lambda u, v: (u - 0.5) ** 2 +
                                               (v - 0.5) ** 2 <= 0.25)], 24, 24)
    plate = lesson_png(lesson, "Plate", [((245, 245, 250, 255), lambda u, v: (u - 0.5) ** 2 +
                                          ((v - 0.5) * 1.6) ** 2 <= 0.22),
                                         ((215, 220, 235, 255), lambda u, v: (u - 0.5) ** 2 +
                                          ((v - 0.5) * 1.6) ** 2 <= 0.12)], 40, 32)
    basket = lesson_png(lesson, "Basket", [((170, 110, 50, 255), lambda u, v: 0.1 <= v <= 0.6),
                                           ((200, 140, 70, 255), lambda u, v: 0.55 <= v <= 0.7)],
                        48, 32)
    monkey = lesson_png(lesson, "Monkey", [
        ((140, 90, 50, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.4) ** 2 <= 0.12),
        ((140, 90, 50, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.76) ** 2 <= 0.05),
        ((240, 200, 160, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.72) ** 2 <= 0.02)], 40, 40)
    dot = lesson_png(lesson, "Dot", [((255, 255, 255, 255), lambda u, v: (u - 0.5) ** 2 +
                                      (v - 0.5) ** 2 <= 0.2)], 16, 16)
    controller = monkey_controller(lesson)
    plates_path = "Plates"
    plate_nodes, plate_apples, points = [], [], []
    for i in range(PLATES):
        x, y = cell_position(i, step=PLATE_STEP)
        plate_nodes.append(node("Plate%d" % i, (x, y, 0.1), [comp(
            "Platform.SpriteRenderer", sprite=plate, drawMode="Sliced", size={"x": 1.2, "y": 1.0},
            sortingOrder=OBJECT_ORDER)]))
        plate_apples.append(apple("%s/Apple%d" % (plates_path, i), (x, y), pictures[0], pictures,
                                  "Red", "PlateClickHandler", i, light, activity, shown=False))
        points.append(node("Dot%d" % i, (x, round(y - 0.55, 3), -0.3), [comp(
            "Platform.SpriteRenderer", sprite=dot, drawMode="Sliced", size={"x": 0.25, "y": 0.25},
            sortingOrder=OBJECT_ORDER + 9)], active=False))
    baskets = []
    for i, (name, _, x) in enumerate(BASKETS):
        baskets.append(node("Basket" + name, (x, BASKETS_Y, 0), [], [
            node("Body", (0, -0.3, 0.1), [comp("Platform.SpriteRenderer", sprite=basket,
                                               drawMode="Sliced", size={"x": 2.0, "y": 1.3},
                                               sortingOrder=OBJECT_ORDER + 6)]),
            apple("Baskets/Basket%s/Apple" % name, (0, 0.2), pictures[i], pictures, name,
                  "BasketClickHandler", i, light, activity)]))
    monkeys = []
    for i, x in enumerate((-6.6, 6.6)):
        monkeys.append(node("Monkey%d" % i, (x, 1.8, 0), [
            comp("Platform.Animator", controller=controller),
            comp("Platform.BoxCollider2D", size={"x": 1.8, "y": 1.8}),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "PlayMonkeyInteraction",
                                                   "int": i}])], [
            node("Body", (0, 0, 0), [comp("Platform.SpriteRenderer", sprite=monkey,
                                          drawMode="Sliced", size={"x": 1.8, "y": 1.8},
                                          sortingOrder=OBJECT_ORDER + 2)])]))
    fields = base_fields(lesson, COLOURS_PHRASE + "_Welcome", COLOURS_PHRASE + "_Explanation")
    fields.update({
        "_draggableApples": [ref("Baskets/Basket%s/Apple" % name, NS + "Apple")
                             for name, _, _ in BASKETS],
        "_dropPointApples": [ref("%s/Apple%d" % (plates_path, i), NS + "Apple")
                             for i in range(PLATES)],
        "_text": ref("Equation", "Platform.RichTextWorld"),
        "_monkeys": [ref("Monkeys/Monkey%d" % i, "Platform.Animator") for i in range(2)],
        "_tutorial": ref("Tutorial"),
        "_tutorialPoints": [ref("Tutorial/Dot%d" % i, "Platform.SpriteRenderer")
                            for i in range(PLATES)],
        "_tutorialPointColors": [color(*(c / 255.0 for c in rgba[:3])) for _, rgba, _ in BASKETS],
        "_tutorialText": ref("Tutorial/Text", "Platform.RichTextWorld"),
        "_appleTakeSound": lesson_sound(lesson, "AppleTake", 0.1, 600, 0.4),
        "_applePutSound": lesson_sound(lesson, "ApplePut", 0.12, 500, -0.2),
        "_monkeySounds": monkey_sounds(lesson),
        "_firstFailExplanationPhrase": COLOURS_PHRASE + "_Mis1",
        "_secondFailExplanationPhrase1": [COLOURS_PHRASE + s for s in (
            "_Mis2", "_Mis2_1", "_Mis2_Red", "_Mis2_Green", "_Mis2_Yellow", "_Mis2_2")],
        "_secondFailExplanationPhrase2": [COLOURS_PHRASE + s for s in (
            "_Mis2_Red", "_Mis2_Green", "_Mis2_Yellow", "_Mis2_2")],
    })
    write_view(lesson, fields, [
        node("Plates", (PLATES_AT[0], PLATES_AT[1], 0), [], plate_nodes + plate_apples),
        node("Baskets", (0, 0, 0), [], baskets),
        node("Monkeys", (0, 0, 0), [], monkeys),
        node("Equation", (0, -0.7, -0.1), [comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=8, m_textAlignment="Center",
            m_fontColor="#2D3A66", sortingOrder=OBJECT_ORDER + 20)]),
        node("Tutorial", (PLATES_AT[0], PLATES_AT[1], 0), [], points + [
            node("Text", (0, -2.2, -0.1), [comp(
                "Platform.RichTextWorld", m_text="", m_fontSize=7, m_textAlignment="Center",
                m_fontColor="#2D3A66", sortingOrder=OBJECT_ORDER + 20)])]),
        sprite("Frame", (5 * PLATE_STEP + 0.3, 2 * PLATE_STEP + 0.3), "#C9A66B",
               (PLATES_AT[0], PLATES_AT[1], 0.3), order=OBJECT_ORDER - 5),
        node("Templates", (0, 60, 0), [], hands())])


COLOURS = Lesson(
    activity="MathMakeTenFrameWithColors", component="MathMakeTenFrameWithColorsActivity",
    bundle="classroom-activity-tenframe-colours", folder="Classroom/Activities/TenFrameColours/",
    view="MathMakeTenFrameWithColorsView.prefab", icon="Apples", faq=COLOURS_FAQ,
    debug=(0, 14, [{"number": "10"}, {"number": "10", "maxNumber": "10"}]),
    phrases=COLOURS_PHRASES, write=colours_view)

LESSONS = [COLOURS]
