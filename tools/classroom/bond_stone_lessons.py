#!/usr/bin/env python3
"""The stepping stones: the mascot stands before a path over the water with two gaps; the child
drags (or taps) two numbered stones into the gaps so that they make the sum on the sign, and the
mascot jumps across. The lesson's bundle holds its view template and what it uses;
number_lessons.py ships it."""

from classroom_kit import NS, clip_doc, color, comp, curve, node, ref, sprite, trigger_state
from classroom_kit import write_document_in
from manipulative_lessons import png, renderer
from number_scenery import (BACK_ORDER, OBJECT_ORDER, Lesson, base_fields, frame_cells, hands,
                            lesson_asset, lesson_sound, write_view)

DRAGGABLE = "Velmoor.Lib.Util.DraggableObject"
STONES_PHRASE = "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum"
STONES_PHRASES = {
    STONES_PHRASE + "_Welcome": "Help me cross the water!",
    STONES_PHRASE + "_Explanation": "Put two stones in the gaps. Together they must make the "
                                    "number on the sign.",
    # The lesson's own defaults.
    STONES_PHRASE + "_Mis1": "Choose two stones that together make the number on the sign.",
    STONES_PHRASE + "_Mis2": "Look, this is the number on the sign.",
    STONES_PHRASE + "_Mis2_1": "Put one stone in a gap.",
    STONES_PHRASE + "_Mis2_2": "This is its part.",
    STONES_PHRASE + "_Mis2_3": "Let's count on.",
    STONES_PHRASE + "_Mis2_4": "Now put the other stone in the gap.",
}
STONES_FAQ = (STONES_PHRASE + "_Faq", "Drag two stones into the gaps so that they make the number "
                                      "on the sign, then press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y).
STONE = 1.3
PATH_Y = -0.6
BANKS = ((-6.4, 2.6), (3.0, 2.6))  # (centre x, width)
GAPS = (-3.6, -1.8)
MASCOT_AT = (-6.6, PATH_Y + 1.0)
LOOSE = 5
LOOSE_Y = -3.3
LOOSE_STEP = 1.7
SIGN_AT = (5.9, 1.6)
FRAME_AT = (0.6, 2.6)
FRAME_STEP = 0.55
STONE_ORDER = OBJECT_ORDER + 10


def relayed(time, method):
    """A clip's event: `method` of the lesson, called through the mascot's relay."""
    return {"time": time, "function": "Relay", "string": method}


def mascot_controller(lesson):
    """The mascot at the path: "Idle_start" waits; "Jump" hops over both gaps to the far bank and
    rests ("Idle_end") when "RightAnswer" is set, else hops into the first gap, falls back and
    droops ("Sad_idle_loop"); "Idle" brings it back. The common mascot's reactions play too."""
    reactions = ["Hello", "Thinking_1", "Thinking_2", "Nonono", "Fun", "Sad"]
    far = BANKS[1][0] - BANKS[1][1] / 2 + 0.8 - MASCOT_AT[0]
    gap = GAPS[0] - MASCOT_AT[0]

    def body(prop, keys):
        return curve("Body", "Transform", prop, keys)
    hops = [(0, 0), (0.3, 0.9), (0.6, 0), (0.9, 0.9), (1.2, 0), (1.5, 0.9), (1.8, 0)]
    clips = [
        clip_doc("Idle_start", 2.0, [body("m_LocalPosition.x", [(0, 0)]),
                                     body("m_LocalPosition.y", [(0, 0)]),
                                     body("m_LocalScale.y", [(0, 1.0), (1.0, 1.04), (2.0, 1.0)])],
                 wrap="Loop"),
        clip_doc("Jump_right", 1.8, [body("m_LocalPosition.x", [(0, 0), (1.8, far)]),
                                     body("m_LocalPosition.y", hops)],
                 events=[relayed(0.0, "JumpHandler"), relayed(0.6, "StepsHandler"),
                         relayed(1.2, "StepsHandler"), relayed(1.8, "HappyHandler")]),
        clip_doc("Idle_end", 2.0, [body("m_LocalPosition.x", [(0, far)]),
                                   body("m_LocalPosition.y", [(0, 0), (1.0, 0.3), (2.0, 0)])],
                 wrap="Loop"),
        clip_doc("Jump_wrong", 1.4, [body("m_LocalPosition.x", [(0, 0), (0.5, gap), (1.4, 0)]),
                                     body("m_LocalPosition.y", [(0, 0), (0.25, 0.9), (0.5, -0.3),
                                                                (0.9, 0.6), (1.4, 0)])],
                 events=[relayed(0.0, "JumpHandler"), relayed(0.5, "JumpWrongHandler"),
                         relayed(1.4, "SadHandler")]),
        clip_doc("Sad_idle_loop", 2.0, [body("m_LocalPosition.x", [(0, 0)]),
                                        body("m_LocalScale.y", [(0, 0.85), (1.0, 0.8),
                                                                (2.0, 0.85)])], wrap="Loop"),
    ] + [clip_doc(t, 0.8, [body("m_LocalPosition.y", [(0, 0), (0.4, 0.4 if t in ("Hello", "Fun")
                                                                else -0.1), (0.8, 0)])])
         for t in reactions]
    back = [{"to": "Idle_start", "exitTime": 1.0, "hasExitTime": True}]
    states = [
        trigger_state("Idle_start", "Idle_start"),
        dict(trigger_state("Jump_right", "Jump_right"), transitions=[
            {"to": "Idle_end", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        trigger_state("Idle_end", "Idle_end"),
        dict(trigger_state("Jump_wrong", "Jump_wrong"), transitions=[
            {"to": "Sad_idle_loop", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        trigger_state("Sad_idle_loop", "Sad_idle_loop")] + [
        dict(trigger_state(t, t), transitions=back) for t in reactions]
    anywhere = [{"to": "Idle_start", "duration": 0, "canTransitionToSelf": True,
                 "conditions": [{"mode": "If", "parameter": "Idle"}]},
                {"to": "Jump_right", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Jump"},
                                {"mode": "If", "parameter": "RightAnswer"}]},
                {"to": "Jump_wrong", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Jump"},
                                {"mode": "IfNot", "parameter": "RightAnswer"}]}] + [
        {"to": t, "duration": 0, "canTransitionToSelf": True,
         "conditions": [{"mode": "If", "parameter": t}]} for t in reactions]
    write_document_in(lesson.bundle, lesson.folder + "Mossel.controller", {
        "name": "StonesMossel",
        "parameters": [{"name": t, "type": "Trigger"} for t in ["Idle", "Jump"] + reactions] +
                      [{"name": "RightAnswer", "type": "Bool"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle_start", "states": states,
                    "anyStateTransitions": anywhere}]})
    return lesson_asset(lesson, "Mossel.controller")


def stone_parts(lesson, path, picture, order):
    """A stone's number component fields and children: its picture (on the stone itself), its
    text one order above and its outline one below (hidden until a hint shows it)."""
    fields = {"_text": ref(path + "/Text", "Platform.RichTextWorld"),
              "_textDefaultMaterial": lesson_asset(lesson, "Materials/StoneText.mat"),
              "_textHighlightedMaterial": lesson_asset(lesson, "Materials/StoneTextLit.mat"),
              "_stone": ref(path, "Platform.SpriteRenderer"),
              "_outline": ref(path + "/Outline", "Platform.SpriteRenderer"),
              "_collider": ref(path, "Platform.CircleCollider2D")}
    children = [
        node("Text", (0, 0, -0.02), [comp("Platform.RichTextWorld", m_text="", m_fontSize=16,
                                          m_textAlignment="Center", m_fontColor="#FFFFFF",
                                          sortingOrder=order + 1)]),
        sprite("Outline", (STONE + 0.25, STONE * 0.8 + 0.25), "#F2C94C", (0, 0, 0.02),
               order=order - 1, shape="Circle", active=False)]
    return fields, [renderer(picture, (STONE, STONE * 0.8), order)], children


def stones_view(lesson):
    activity = NS + lesson.component
    for name, rgba in (("StoneText", [1, 1, 1, 1]), ("StoneTextLit", [1, 0.9, 0.3, 1])):
        write_document_in(lesson.bundle, lesson.folder + "Materials/%s.mat" % name,
                          {"shader": "Sprites/Default", "properties": {"_Color": rgba}})
    picture = png(lesson, "Stone", [((130, 130, 140, 255), lambda u, v: ((u - 0.5) * 1.0) ** 2 +
                                     ((v - 0.5) * 1.0) ** 2 <= 0.22)], 40, 32)
    marker = png(lesson, "Gap", [((255, 255, 255, 170), lambda u, v: 0.16 <= (u - 0.5) ** 2 +
                                  (v - 0.5) ** 2 <= 0.24)], 40, 32)
    cell = png(lesson, "Cell", [((80, 130, 220, 255), lambda u, v: (u - 0.5) ** 2 +
                                 (v - 0.5) ** 2 <= 0.16)], 16, 16)
    fields = base_fields(lesson, STONES_PHRASE + "_Welcome", STONES_PHRASE + "_Explanation")
    fields.update({
        "_mossel": ref("Mossel", "Platform.Animator"),
        "_sumNumber": ref("Sign/Sum", NS + "LightableTextNumber"),
        "_draggableStones": [ref("Loose/Slot%d/Stone" % (i + 1), NS + "Stone")
                             for i in range(LOOSE)],
        "_dropPointStones": [ref("Path/Gap%d" % (i + 1), NS + "DropPointStone")
                             for i in range(len(GAPS))],
        "_stoneTapSound": lesson_sound(lesson, "StoneTap", 0.1, 700),
        "_stoneDropSound": lesson_sound(lesson, "StoneDrop", 0.2, 300, -0.3),
        "_jumpSound": lesson_sound(lesson, "Jump", 0.2, 520, 0.4),
        "_stepsSound": lesson_sound(lesson, "Steps", 0.15, 350),
        "_jumpWrongSound": lesson_sound(lesson, "JumpWrong", 0.4, 260, -0.4),
        "_tenFrameSpriteRenderer": ref("Frame/Board", "Platform.SpriteRenderer"),
        "_tenFrame": ref("Frame", NS + "TenFrame"),
        "_firstFailExplanationPhrase1": STONES_PHRASE + "_Mis1",
    })

    def gap(i, x):
        path = "Path/Gap%d" % (i + 1)
        number, components, children = stone_parts(lesson, path, picture, STONE_ORDER - 5)
        # The gap's own look is off until a stone fills it; an empty gap shows its marker.
        components[0]["enabled"] = False
        children[0]["components"][0]["enabled"] = False
        number["_dropPoint"] = ref(path + "/Marker", "Platform.SpriteRenderer")
        return node("Gap%d" % (i + 1), (x, 0, 0), components + [
            comp("Platform.CircleCollider2D", radius=STONE / 2),
            comp(NS + "DropPointStone", **number)], children + [
            node("Marker", (0, 0, 0.03), [renderer(marker, (STONE, STONE * 0.8),
                                                   STONE_ORDER - 7)])])

    def loose(i):
        # The stone rests at local zero under its own slot: it goes back there.
        path = "Loose/Slot%d/Stone" % (i + 1)
        number, components, children = stone_parts(lesson, path, picture, STONE_ORDER)
        x = round((i - (LOOSE - 1) / 2.0) * LOOSE_STEP, 3)
        return node("Slot%d" % (i + 1), (x, LOOSE_Y, 0), [], [
            sprite("Shadow", (STONE, STONE * 0.8), color(0, 0, 0, 0.15), (0, 0, 0.1),
                   order=STONE_ORDER - 3, shape="Circle"),
            node("Stone", (0, 0, -0.1), components + [
                comp("Platform.CircleCollider2D", radius=STONE / 2),
                comp(DRAGGABLE),
                comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                       "method": "StoneTapHandler", "int": i}]),
                comp(NS + "Stone", **number)], children)])

    cells, items = frame_cells("Frame", cell, OBJECT_ORDER + 4, step=FRAME_STEP,
                               size=FRAME_STEP - 0.08, board=False)
    frame = node("Frame", FRAME_AT + (0,), [comp(NS + "TenFrame", _items=items)], [
        # Clear until the hint fades it in.
        sprite("Board", (5 * FRAME_STEP + 0.2, 2 * FRAME_STEP + 0.2), color(1, 1, 1, 0),
               (0, 0, 0.1), order=OBJECT_ORDER + 2)] + cells)
    path = node("Path", (0, PATH_Y, 0), [], [
        sprite("Bank%d" % (i + 1), (w, 0.7), "#C8A26B", (x, -0.2, 0.2), order=OBJECT_ORDER - 10)
        for i, (x, w) in enumerate(BANKS)] + [gap(i, x) for i, x in enumerate(GAPS)])
    sign = node("Sign", SIGN_AT + (0,), [], [
        sprite("Post", (0.2, 2.0), "#7A4E2A", (0, -1.0, 0.1), order=OBJECT_ORDER - 2),
        sprite("Board", (1.8, 1.3), "#E9D8B0", (0, 0, 0.05), order=OBJECT_ORDER - 1),
        node("Sum", (0, 0, 0), [comp(
            NS + "LightableTextNumber", _text=ref("Sign/Sum/Text", "Platform.RichTextWorld"),
            _textDefaultMaterial=lesson_asset(lesson, "Materials/StoneText.mat"),
            _textHighlightedMaterial=lesson_asset(lesson, "Materials/StoneTextLit.mat"))], [
            node("Text", (0, 0, -0.02), [comp("Platform.RichTextWorld", m_text="", m_fontSize=20,
                                              m_textAlignment="Center", m_fontColor="#2D3A66",
                                              sortingOrder=OBJECT_ORDER + 1)])])])
    mascot = node("Mossel", MASCOT_AT + (-0.5,), [
        comp("Platform.Animator", controller=mascot_controller(lesson)),
        # The clips' events reach the lesson on the view's root through the relay.
        comp(NS + "AnimationEventRelay", _target=ref("", activity))], [
        sprite("Body", (1.2, 1.4), "#78BE5A", (0, 0, 0), order=STONE_ORDER + 20, shape="Circle")])
    write_view(lesson, fields, [
        sprite("Water", (20, 3.2), "#5DADE2", (0, PATH_Y - 0.4, 4.8), order=BACK_ORDER - 20),
        path, sign, frame, mascot,
        node("Loose", (0, 0, 0), [], [loose(i) for i in range(LOOSE)]),
        node("Templates", (0, 60, 0), [], hands())], mascot=False)


STONES = Lesson(
    activity="MathNumberBondsChooseTerms", component="MathNumberBondsChooseTermsActivity",
    bundle="classroom-activity-bond-stones", folder="Classroom/Activities/BondStones/",
    view="MathNumberBondsChooseTermsView.prefab", icon="Stones", faq=STONES_FAQ,
    debug=(1, 65, [{"sum": "5"}, {"sum": "6", "number1": "1", "number2": "5", "number3": "2",
                                  "number4": "3", "number5": "4"}, {"sum": "4"}]),
    phrases=STONES_PHRASES, write=stones_view)

LESSONS = [STONES]
# The level that plays it in the second block (number_lessons.py): (level id, activity,
# parameters).
LEVELS = [("MathBlock2Level8", STONES.activity, [("sum", "5")])]
