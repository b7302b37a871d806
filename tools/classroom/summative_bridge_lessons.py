#!/usr/bin/env python3
"""The summative bridge: a bridge of SUM + 1 two-part plates over a river, the sum on a sign above
it, and two trays of half plates below (left halves and right halves, 0 .. SUM each). The child
drags the halves onto the bridge so that every plate makes the sum. The lesson's bundle holds its
view template and what it uses; number_lessons.py ships it."""

from classroom_kit import (NS, clip_doc, comp, curve, node, ref, sprite, trigger_state,
                           write_document_in)
from manipulative_lessons import png, renderer
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, hands, lesson_asset, lesson_sound,
                            write_view)

BRIDGE_PHRASE = "Classroom_Math_Summative_Bridge"
BRIDGE_PHRASES = {
    BRIDGE_PHRASE + "_Welcome": "Let's build a bridge over the river!",
    BRIDGE_PHRASE + "_Explanation": "Put two halves on every plate so that they make the number "
                                    "on the sign, then press OK.",
}
BRIDGE_FAQ = (BRIDGE_PHRASE + "_Faq", "Drag the left and right halves onto the bridge so that "
                                      "each plate makes the number on the sign, then press OK.")
# The bridge's sum is the scene's own: the lesson reads no parameter.
SUM = 5
PLATES = SUM + 1
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y).
HALF = (0.95, 1.15)
PLATE_STEP = 2.15
BRIDGE_Y = 0.7
SIGN_AT = (0.0, 2.7)
# Each tray: three columns by two rows of slots, around its centre.
TRAYS = (("Left", (-3.7, -2.55)), ("Right", (3.3, -2.55)))
SLOT_STEP = (1.15, 1.4)
BRIDGE_ORDER = OBJECT_ORDER
PIECE_ORDER = OBJECT_ORDER + 20


def half_inside(side):
    """A half of a rounded plate: the flat edge meets the other half in the middle."""
    centre = 1.0 if side == "Left" else 0.0
    return lambda u, v: ((u - centre) / 1.0) ** 2 + ((v - 0.5) / 0.5) ** 2 <= 1.0


def half_rim(side):
    centre = 1.0 if side == "Left" else 0.0
    return lambda u, v: ((u - centre) / 1.0) ** 2 + ((v - 0.5) / 0.5) ** 2 > 0.78


def pictures(lesson):
    halves = [png(lesson, "Half" + side, [((246, 226, 190, 255), half_inside(side)),
                                          ((170, 120, 70, 255),
                                           lambda u, v, s=side: half_inside(s)(u, v) and
                                           half_rim(s)(u, v))], 32, 40)
              for side in ("Left", "Right")]
    whole = png(lesson, "Plate", [
        ((255, 236, 140, 255), lambda u, v: ((u - 0.5) / 0.5) ** 2 + ((v - 0.5) / 0.5) ** 2 <= 1)],
        64, 40)
    return halves, whole


def number_text(order, colour="#5A3A1A"):
    return comp("Platform.RichTextWorld", m_text="", m_fontSize=14, m_textAlignment="Center",
                m_fontColor=colour, sortingOrder=order)


# The falls a bridge half may take when a wrong bridge breaks ("DropIndex" 1 to 3): (seconds,
# sideways, turn in degrees).
FALLS = ((0.7, -0.4, 35), (0.8, 0.3, -25), (0.6, 0.0, 60))


def fall_controller(lesson):
    """A bridge half's animator: "Idle" holds the half on its place; "DropIndex" n drops it into
    the river along fall n and keeps it there. Hiding the half rewinds the animator, so the next
    bridge starts whole."""
    def fall(seconds, sideways, turn):
        return [curve("Fall", "Transform", "m_LocalPosition.y", [(0, 0), (seconds, -5.5)]),
                curve("Fall", "Transform", "m_LocalPosition.x", [(0, 0), (seconds, sideways)]),
                curve("Fall", "Transform", "localEulerAnglesRaw.z", [(0, 0), (seconds, turn)])]
    write_document_in(lesson.bundle, lesson.folder + "HalfFall.controller", {
        "name": "HalfFall",
        "parameters": [{"name": "DropIndex", "type": "Int"}],
        "clips": [clip_doc("Idle", 1.0, [curve("Fall", "Transform", "m_LocalPosition.y",
                                               [(0, 0)])], wrap="Loop")] +
                 [clip_doc("Fall%d" % n, f[0], fall(*f)) for n, f in enumerate(FALLS, 1)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            dict(trigger_state("Idle", "Idle"), transitions=[
                {"to": "Fall%d" % n, "duration": 0,
                 "conditions": [{"mode": "Equals", "parameter": "DropIndex", "threshold": n}]}
                for n in range(1, len(FALLS) + 1)])] +
            [trigger_state("Fall%d" % n, "Fall%d" % n) for n in range(1, len(FALLS) + 1)]}]})
    return lesson_asset(lesson, "HalfFall.controller")


def half_part(path, halves, side, order, root_x, extra=(), shown=True, falls=None):
    """One plate half's component, its visible object ("Part", mirrored to its side at `root_x`)
    with the half-plate picture and the number; with `falls` (a controller) they can fall off."""
    part = path + "/Part"
    body = part + "/Fall"
    component = comp(NS + "PlatePart",
                     _text=ref(body + "/Number", "Platform.RichTextWorld"),
                     _platePart=ref(body + "/Half", "Platform.SpriteRenderer"),
                     _sprites=halves, _part=ref(part), _root=ref(part, "Platform.Transform"),
                     _defaultInfo={"Side": side, "Number": 0})
    animator = [comp("Platform.Animator", controller=falls)] if falls else []
    children = [node("Part", (root_x, 0, 0), animator, [node("Fall", (0, 0, 0), [], [
        node("Half", (0, 0, 0.02), [renderer(halves[0 if side == "Left" else 1], HALF, order)]),
        node("Number", (0, 0, -0.02), [number_text(order + 2)])])], active=shown)]
    return [component] + list(extra), children


def bridge_plate(j, halves, whole, falls):
    path = "Bridge/Plate%d" % j
    x = round((j - (PLATES - 1) / 2.0) * PLATE_STEP, 3)
    halves_nodes = []
    for side in ("Left", "Right"):
        components, children = half_part("%s/%s" % (path, side), halves, side, BRIDGE_ORDER + 4,
                                         -HALF[0] / 2 if side == "Left" else HALF[0] / 2,
                                         shown=False, falls=falls)
        halves_nodes.append(node(side, (0, 0, 0), components, children))
    return node("Plate%d" % j, (x, BRIDGE_Y, 0), [
        comp(NS + "Plate", _plate=ref(path + "/Whole", "Platform.SpriteRenderer"),
             _left=ref(path + "/Left", NS + "PlatePart"),
             _right=ref(path + "/Right", NS + "PlatePart"),
             _plus=ref(path + "/Plus", "Platform.RichTextWorld"))], [
        sprite("Place", (round(HALF[0] * 2 - 0.1, 3), round(HALF[1] - 0.1, 3)), "#B9D7E8",
               (0, 0, 0.06), order=BRIDGE_ORDER - 2),
        # The plate switches the whole picture and the plus by their components.
        node("Whole", (0, 0, 0.04), [dict(renderer(whole, (HALF[0] * 2, HALF[1]),
                                                   BRIDGE_ORDER + 2), enabled=False)]),
        node("Plus", (0, 0, -0.05), [dict(number_text(BRIDGE_ORDER + 8), enabled=False,
                                          fields=dict(number_text(BRIDGE_ORDER + 8)["fields"],
                                                      m_text="+"))])] +
        halves_nodes)


def tray(side, centre, halves, activity, first_index):
    """A tray of PLATES slots; each slot holds its piece at local zero, which is where the piece
    goes back to."""
    slots = []
    for k in range(PLATES):
        row, column = divmod(k, 3)
        x = round((column - 1) * SLOT_STEP[0], 3)
        y = round((0.5 - row) * SLOT_STEP[1], 3)
        path = "%sTray/Slot%d/Piece" % (side, k)
        extra = [comp("Velmoor.Lib.Util.DraggableObject"),
                 comp("Platform.BoxCollider2D", size={"x": HALF[0], "y": HALF[1]}),
                 comp(NS + "Button2D", _draggable=True,
                      _onButtonClick=[{"target": ref("", activity), "method": "PlateTapHandler",
                                       "int": first_index + k}])]
        components, children = half_part(path, halves, side, PIECE_ORDER, 0.0, extra)
        slots.append(node("Slot%d" % k, (x, y, 0), [], [
            sprite("Place", (round(HALF[0] - 0.1, 3), round(HALF[1] - 0.1, 3)), "#C9A57A",
                   (0, 0, 0.05), order=OBJECT_ORDER - 4),
            node("Piece", (0, 0, -0.2), components, children)]))
    return node(side + "Tray", centre + (0,), [], [
        sprite("Board", (round(3 * SLOT_STEP[0] + 0.3, 3), round(2 * SLOT_STEP[1] + 0.2, 3)),
               "#8C5A32", (0, 0, 0.08), order=OBJECT_ORDER - 6)] + slots)


def bridge_view(lesson):
    halves, whole = pictures(lesson)
    falls = fall_controller(lesson)
    activity = NS + lesson.component
    fields = base_fields(lesson, BRIDGE_PHRASE + "_Welcome", BRIDGE_PHRASE + "_Explanation")
    fields.update({
        "_sum": SUM,
        "_sumText": ref("Sign/Sum", "Platform.RichTextWorld"),
        "_bridgePlates": [ref("Bridge/Plate%d" % j, NS + "Plate") for j in range(PLATES)],
        "_leftPlateParts": [ref("LeftTray/Slot%d/Piece" % k, NS + "PlatePart")
                            for k in range(PLATES)],
        "_rightPlateParts": [ref("RightTray/Slot%d/Piece" % k, NS + "PlatePart")
                             for k in range(PLATES)],
        "_completeFx": ref("CompleteFx"),
        "_plateTakeSound": lesson_sound(lesson, "PlateTake", 0.12, 880, 0.2),
        "_platePutSound": lesson_sound(lesson, "PlatePut", 0.15, 520, -0.2),
        "_bridgeDestroySound": lesson_sound(lesson, "BridgeDestroy", 0.6, 200, -0.5),
        "_bridgeDoneSound": lesson_sound(lesson, "BridgeDone", 0.7, 660, 0.4),
    })
    span = round(PLATES * PLATE_STEP + 0.6, 3)
    sparkles = [sprite("Star%d" % i, (0.35, 0.35), "#FFE066",
                       (round((i - 3.5) * span / 8, 3), round(BRIDGE_Y + (0.9 if i % 2 else 1.3),
                                                             3), -0.5),
                       order=OBJECT_ORDER + 40) for i in range(8)]
    write_view(lesson, fields, [
        sprite("River", (20, 1.9), "#6FB7E0", (0, BRIDGE_Y, 0.3), order=OBJECT_ORDER - 20),
        node("Sign", SIGN_AT + (0,), [], [
            sprite("Board", (1.4, 1.0), "#8C5A32", (0, 0, 0.05), order=OBJECT_ORDER - 4),
            node("Sum", (0, 0, -0.05), [dict(number_text(OBJECT_ORDER, "#FFFFFF"), fields=dict(
                number_text(OBJECT_ORDER, "#FFFFFF")["fields"], m_fontSize=18))])]),
        node("Bridge", (0, 0, 0), [], [
            sprite("Rail", (span, 0.18), "#8C5A32", (0, round(BRIDGE_Y + HALF[1] / 2 + 0.12, 3),
                                                     0.1), order=BRIDGE_ORDER - 4),
            sprite("Beam", (span, 0.18), "#8C5A32", (0, round(BRIDGE_Y - HALF[1] / 2 - 0.12, 3),
                                                     0.1), order=BRIDGE_ORDER - 4)] +
            [bridge_plate(j, halves, whole, falls) for j in range(PLATES)]),
        tray("Left", TRAYS[0][1], halves, activity, 0),
        tray("Right", TRAYS[1][1], halves, activity, PLATES),
        node("CompleteFx", (0, 0, 0), [], sparkles, active=False),
        node("Templates", (0, 60, 0), [], hands())],
        extra_components=[comp(NS + "DragAndDropLogic")])


BRIDGE = Lesson(
    activity="MathSummativeMakeBridge", component="MathSummativeMakeBridge",
    bundle="classroom-activity-summative-bridge", folder="Classroom/Activities/SummativeBridge/",
    view="MathSummativeMakeBridgeView.prefab", icon="Plates", faq=BRIDGE_FAQ,
    # The sum is the view's own; the parameter only names it.
    debug=(0, 60, [{"number": str(SUM)}]), phrases=BRIDGE_PHRASES, write=bridge_view)

LESSONS = [BRIDGE]
