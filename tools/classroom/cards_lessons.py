#!/usr/bin/env python3
"""Cards by number: the gates show a number; cards arrive one at a time, each an amount as a ten
frame, raised fingers or dice dots, and the child lays the matching ones on three card places and
throws the others into the bin. The lesson's bundle holds its view template and what it uses;
number_lessons.py ships it."""

from classroom_kit import NS, clip_doc, comp, curve, node, ref, sprite, trigger_state
from classroom_kit import write_document_in
from manipulative_lessons import disc, png, renderer
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, gates, gates_fields, hands,
                            lesson_asset, lesson_sound, write_view)

CARDS_PHRASE = "Classroom_Math_Block1_Choose_Cards_ByNumber"
CARDS_PHRASES = {
    CARDS_PHRASE + "_Welcome": "Look at the number on the gates!",
    CARDS_PHRASE + "_Explanation": "Put the cards with this number on the three places.",
    CARDS_PHRASE + "_Explanation2": "Throw the other cards into the bin.",
    # The lesson's own defaults.
    CARDS_PHRASE + "_Mis1": "Put only the cards with the right number on the places.",
    CARDS_PHRASE + "_Mis2": "Let's see what cards there are.",
    CARDS_PHRASE + "_Mis2_2": "Now find the cards with the same number as on the gates.",
    CARDS_PHRASE + "_2": "Throw the wrong cards into the bin.",
}
CARDS_FAQ = (CARDS_PHRASE + "_Faq", "Drag the cards that show the number on the gates onto the "
                                    "three places, throw the other cards into the bin, then "
                                    "press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y).
CARD = (2.0, 2.6)
PLACES = ((0.9, 1.0), (3.5, 1.0), (6.1, 1.0))
GATES_AT = (-3.6, 0.9)
DRAGGED_AT = (-3.6, -2.8)
NEXT_AT = (-1.1, -3.0)
BIN_AT = (2.4, -3.0)
CARD_ORDER = OBJECT_ORDER + 10


def card_controller(lesson):
    """A card: "Idle" at its size; "Delete" burns it (darkens and shrinks, "Burn") and it comes
    back."""
    def scale(keys):
        return [curve("Body", "Transform", "m_LocalScale." + a, keys) for a in "xy"]
    write_document_in(lesson.bundle, lesson.folder + "Card.controller", {
        "name": "Card", "parameters": [{"name": "Delete", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, scale([(0, 1.0)]), wrap="Loop"),
                  clip_doc("Burn", 0.6, scale([(0, 1.0), (0.6, 0.0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            dict(trigger_state("Idle", "Idle"), transitions=[
                {"to": "Burn", "duration": 0, "conditions": [{"mode": "If",
                                                              "parameter": "Delete"}]}]),
            dict(trigger_state("Burn", "Burn"), transitions=[
                {"to": "Idle", "exitTime": 1.0, "hasExitTime": True, "duration": 0}])]}]})
    return lesson_asset(lesson, "Card.controller")


def hand_pictures(lesson):
    """A hand with 1 to 5 fingers up, by fingers − 1."""
    result = []
    for fingers in range(1, 6):
        shapes = [((240, 200, 160, 255), lambda u, v: (u - 0.5) ** 2 + ((v - 0.35) * 1.2) ** 2
                   <= 0.06)]
        for f in range(fingers):
            x = 0.26 + 0.12 * f

            def finger(u, v, x=x):
                return abs(u - x) < 0.045 and 0.4 < v < 0.88
            shapes.append(((240, 200, 160, 255), finger))
        result.append(png(lesson, "Hand%d" % fingers, shapes, 32, 40))
    return result


def card(lesson, path, position, controller, pictures, scale=None, draggable=False, active=True):
    """One card: its back, burn animator and collider, and its four forms, each off until the
    card shows it: a ten frame (two columns of five cells, off), hands, dice dots and the plain
    number."""
    activity = NS + lesson.component
    name = path.rsplit("/", 1)[-1]
    hand_sprites, cell, dot = pictures
    cells = [node("Cell%d" % i, (round(-0.3 + 0.6 * (i // 5), 3), round(0.84 - 0.42 * (i % 5), 3),
                                 -0.02), [dict(renderer(cell, (0.36, 0.36), CARD_ORDER + 2),
                                               enabled=False)]) for i in range(10)]
    frame = node("TenFrame", (0, 0, 0), [comp(NS + "TenFrame", _items=[
        ref("%s/Body/TenFrame/Cell%d" % (path, i), "Platform.SpriteRenderer") for i in range(10)])],
        [sprite("Grid", (1.3, 2.2), "#D6E4F0", (0, 0, 0.01), order=CARD_ORDER + 1)] + cells,
        active=False)
    fingers = node("Hands", (0, 0, 0), [comp(
        NS + "Hands", _numbers=hand_sprites,
        _sprite=ref(path + "/Body/Hands/One", "Platform.SpriteRenderer"),
        _left=ref(path + "/Body/Hands/Left", "Platform.SpriteRenderer"),
        _right=ref(path + "/Body/Hands/Right", "Platform.SpriteRenderer"))], [
        node("One", (0, 0, -0.02), [dict(renderer(hand_sprites[0], (1.2, 1.5), CARD_ORDER + 2),
                                         enabled=False)]),
        node("Left", (-0.45, 0, -0.02), [dict(renderer(hand_sprites[4], (0.85, 1.06),
                                                       CARD_ORDER + 2), enabled=False)]),
        node("Right", (0.45, 0, -0.02), [dict(renderer(hand_sprites[0], (0.85, 1.06),
                                                       CARD_ORDER + 2), enabled=False)])],
        active=False)
    dice = node("Dice", (0, 0, -0.02), [comp(NS + "Dice", _sizeX=0.3, _sizeY=0.3, _spacing=1.1,
                                             _type="Vertical", _prefab=ref("Templates/CardDot"))],
                active=False)
    number = node("Number", (0, 0, -0.02), [comp(
        NS + "TextNumber", _text=ref(path + "/Body/Number/Text", "Platform.RichTextWorld"))], [
        node("Text", (0, 0, 0), [comp("Platform.RichTextWorld", m_text="", m_fontSize=16,
                                      m_textAlignment="Center", m_fontColor="#2D3A66",
                                      sortingOrder=CARD_ORDER + 2)])], active=False)
    components = [
        comp("Platform.Animator", controller=controller),
        comp("Platform.BoxCollider2D", size={"x": CARD[0], "y": CARD[1]}),
        comp(NS + "Card", _tenFrame=ref(path + "/Body/TenFrame", NS + "TenFrame"),
             _hands=ref(path + "/Body/Hands", NS + "Hands"),
             _dice=ref(path + "/Body/Dice", NS + "Dice"),
             _simpleNumber=ref(path + "/Body/Number", NS + "TextNumber"),
             _animator=ref(path, "Platform.Animator"),
             _collider=ref(path, "Platform.BoxCollider2D"))]
    if draggable:
        components += [
            comp("Velmoor.Lib.Util.DraggableObjectForButton"),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "CardTapHandler"}])]
    return node(name, position + (-0.3 if draggable else 0,), components, [
        node("Body", (0, 0, 0), [], [
            sprite("Back", CARD, "#FFFFFF", (0, 0, 0.02), order=CARD_ORDER),
            sprite("Edge", (CARD[0] + 0.12, CARD[1] + 0.12), "#3A4A7A", (0, 0, 0.03),
                   order=CARD_ORDER - 1),
            frame, fingers, dice, number])], scale=scale, active=active)


def cards_view(lesson):
    activity = NS + lesson.component
    controller = card_controller(lesson)
    cell = png(lesson, "Cell", [((230, 70, 60, 255), disc(0.5, 0.5, 0.2))], 16, 16)
    dot = png(lesson, "Dot", [((40, 40, 60, 255), disc(0.5, 0.5, 0.2))], 16, 16)
    pictures = (hand_pictures(lesson), cell, dot)
    bin_picture = png(lesson, "Bin", [
        ((120, 130, 150, 255), lambda u, v: v < 0.8 and abs(u - 0.5) < 0.3 + v * 0.1),
        ((90, 100, 120, 255), lambda u, v: 0.8 <= v < 0.9 and abs(u - 0.5) < 0.45)], 32, 32)
    fields = base_fields(lesson, CARDS_PHRASE + "_Welcome", CARDS_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_number": ref("Gates/Number", "Platform.RichTextWorld"),
        "_cardPlaces": [ref("Places/Place%d" % i, "Platform.SpriteRenderer")
                        for i in range(len(PLACES))],
        "_draggableCard": ref("DraggedCard", NS + "Card"),
        "_nextCard": ref("NextCard", NS + "Card"),
        "_cards": [ref("Cards/Card%d" % i, NS + "Card") for i in range(len(PLACES))],
        "_deleteButton": ref("Bin", "Platform.Transform"),
        "_taskExplanationPhrase2": CARDS_PHRASE + "_Explanation2",
        "_cardDestroySound": lesson_sound(lesson, "CardBurn", 0.4, 300, -0.5),
        "_cardTakeSound": lesson_sound(lesson, "CardTake", 0.12, 880, 0.2),
        "_cardPutSound": lesson_sound(lesson, "CardPut", 0.15, 520, -0.2),
    })
    gates_node = gates(lesson, GATES_AT)
    gates_node["children"].append(node("Number", (0, 0.2, -0.4), [comp(
        "Platform.RichTextWorld", m_text="", m_fontSize=16, m_textAlignment="Center",
        m_fontColor="#FFFFFF", sortingOrder=OBJECT_ORDER)]))
    write_view(lesson, fields, [
        gates_node,
        node("Places", (0, 0, 0), [], [
            node("Place%d" % i, (x, y, 0.2), [comp(
                "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                size={"x": CARD[0] + 0.3, "y": CARD[1] + 0.3}, color="#E9DCC2",
                sortingOrder=OBJECT_ORDER - 5)]) for i, (x, y) in enumerate(PLACES)]),
        node("Cards", (0, 0, 0), [], [card(lesson, "Cards/Card%d" % i, place, controller, pictures,
                                           active=False)
                                      for i, place in enumerate(PLACES)]),
        card(lesson, "NextCard", NEXT_AT, controller, pictures, scale=(0.7, 0.7, 1)),
        card(lesson, "DraggedCard", DRAGGED_AT, controller, pictures, draggable=True),
        node("Bin", BIN_AT + (0,), [
            renderer(bin_picture, (1.6, 1.6), OBJECT_ORDER),
            comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.6}),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "DeleteCard"}])]),
        node("Templates", (0, 60, 0), [], [
            node("CardDot", (0, 0, 0), [renderer(dot, (0.3, 0.3), CARD_ORDER + 3)])] + hands())])


CARDS = Lesson(
    activity="MathChooseCardsByNumber", component="MathChooseCardsByNumberActivity",
    bundle="classroom-activity-cards", folder="Classroom/Activities/Cards/",
    view="MathChooseCardsByNumberView.prefab", icon="Cards", faq=CARDS_FAQ,
    debug=(0, 44, [{"number": "3", "maxNumber": "5"}, {"number": "5", "maxNumber": "10"},
                   {"number": "8", "maxNumber": "10"}]),
    phrases=CARDS_PHRASES, write=cards_view)

LESSONS = [CARDS]
