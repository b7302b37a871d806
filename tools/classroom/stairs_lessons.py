#!/usr/bin/env python3
"""The staircase lessons: the stairs number ordering (number boxes from a shelf onto the steps
1 to 5 below the fixed top box 6; the mascot climbs them on accept) and the two ladders five to
one (a left ladder up from "number", a right one down from 5 to 1, meeting at the top box; the
mascot's own clips walk the whole path). number_lessons.py ships them."""

from classroom_kit import (NS, clip_doc, comp, curve, node, ref, sprite, text, trigger_state,
                           write_document_in)
from choice_scenery import (CHARACTER, CHOICE, SCENERY, backdrop, base_fields, relayed,
                            round_png, square_png, write_choice_view)
from number_scenery import Lesson, lesson_asset, lesson_sound, number_path

BOX = 0.8
REACTIONS = ["Fun", "Sad", "Hello", "Thinking_1", "Thinking_2", "Nonono"]


def number_box(name, box_picture, colour):
    """A number box: dragged by itself, its picture on its own object, its number a rich-text
    label below it."""
    return node(name, (0, 0, -0.1), [
        comp("Platform.SpriteRenderer", sprite=box_picture, drawMode="Sliced",
             size={"x": BOX, "y": BOX}, color=colour, sortingOrder=CHOICE),
        comp("Platform.BoxCollider2D", size={"x": BOX, "y": BOX}),
        comp("Velmoor.Lib.Util.DraggableObject")], [
        text("Label", "", 6, (0, 0, -0.05), "#2D3A66", order=CHOICE + 1),
        sprite("Outline", (BOX + 0.25, BOX + 0.25), "#F2C94C", (0, 0, 0.02), order=CHOICE - 1,
               active=False)])


def crystal(lesson, name="Crystal"):
    picture = round_png(lesson, "Crystal", (80, 150, 230, 255), 24)
    return node(name, (0, 0, -0.05), [comp(
        "Platform.SpriteRenderer", sprite=picture, drawMode="Sliced", size={"x": 0.24, "y": 0.24},
        sortingOrder=SCENERY + 12)], [
        sprite("Outline", (0.36, 0.36), "#F2C94C", (0, 0, 0.01), order=SCENERY + 11,
               active=False)])


def body(position_keys=None, scale_keys=None, rotation_keys=None):
    """Curves of the mascot's "Body": position (t, x, y), scale y and rotation z keys."""
    curves = []
    if position_keys:
        curves += [curve("Body", "Transform", "m_LocalPosition.x",
                         [(t, x) for t, x, _ in position_keys]),
                   curve("Body", "Transform", "m_LocalPosition.y",
                         [(t, y) for t, _, y in position_keys])]
    if scale_keys:
        curves.append(curve("Body", "Transform", "m_LocalScale.y", scale_keys))
    if rotation_keys:
        curves.append(curve("Body", "Transform", "localEulerAnglesRaw.z", rotation_keys))
    return curves


def mascot_body():
    return node("Body", (0, 0, 0), [], [
        sprite("Shape", (0.9, 1.0), "#78BE5A", (0, 0.5, 0), order=CHARACTER, shape="Circle"),
        sprite("EyeLeft", (0.14, 0.18), "#FFFFFF", (-0.17, 0.7, -0.01), order=CHARACTER + 1,
               shape="Circle"),
        sprite("EyeRight", (0.14, 0.18), "#FFFFFF", (0.17, 0.7, -0.01), order=CHARACTER + 1,
               shape="Circle")])


def mascot(lesson, name, position, controller, activity):
    return node(name, position + (-0.5,), [
        comp("Platform.Animator", controller=controller),
        # The clips' events reach the lesson on the view's root through the relay.
        comp(NS + "AnimationEventRelay", _target=ref("", NS + activity))], [mascot_body()])


def stairs_sounds(lesson):
    return {
        "_stairsNumberTakeSound": lesson_sound(lesson, "NumberTake", 0.12, 880, 0.2),
        "_stairsNumberPutSound": lesson_sound(lesson, "NumberPut", 0.15, 520, -0.2),
        "_stairsJumpSound": lesson_sound(lesson, "Jump", 0.2, 520, 0.4),
        "_stairsFallSound": lesson_sound(lesson, "Fall", 0.4, 260, -0.4),
        "_stairsFallStepSound": lesson_sound(lesson, "FallStep", 0.12, 330, -0.1),
    }


# ---- the stairs ---------------------------------------------------------------------------------

STAIRS_PHRASE = "Classroom_Math_Block1_Move_Numbers_1_6"
STAIRS_PHRASES = {
    STAIRS_PHRASE + "_Welcome": "The mascot wants to climb the stairs!",
    STAIRS_PHRASE + "_Explanation": "Put the number boxes on the steps in order, from the "
                                    "bottom up.",
    STAIRS_PHRASE + "_Mis1": "Let's place the numbers in order.",
    STAIRS_PHRASE + "_Mis2": "Look at the order of the numbers.",
    STAIRS_PHRASE + "_Mis2_2": "Let's find the step with the same number.",
}
STAIRS_FAQ = (STAIRS_PHRASE + "_Faq", "Drag the number boxes onto the steps so the numbers climb "
                                      "from 1 to 6, then press OK.")
STEPS = 5
STEP_W, STEP_H = 1.25, 0.8
STAIRS_X, STAIRS_Y = -4.4, -3.0       # the bottom step's top, left edge of the stairs
GROUND_Y = -3.0
SHELF_Y = 2.5
SHELF_X = 1.6


def step_top(k):
    return (round(STAIRS_X + (k + 0.5) * STEP_W, 3), round(STAIRS_Y + k * STEP_H, 3))


def stairs_step(k, crystal_path):
    """Step k (value k + 1): the drop point where its box stands, the mascot's stand above that
    box, the number shown on landing, the number written on the step, its crystals' row and
    where a fall from it ends (the ground before the stairs)."""
    x, y = step_top(k)
    path = "Steps/Step%d" % k
    return node("Step%d" % k, (x, round(y + BOX / 2, 3), 0), [
        comp(NS + "MathMoveNumbersDropPoint", _value=k + 1, _crystalTemplate=ref(crystal_path),
             _crystalStep=0.28, HelpNumber=ref(path + "/HelpNumber"),
             Number=ref(path + "/Number", "Platform.RichTextWorld"),
             StandPoint=ref(path + "/StandPoint", "Platform.Transform"),
             CrystalsLayout=ref(path + "/Crystals", "Platform.Transform"),
             FinishFallPoint=ref("FallFinish", "Platform.Transform"))], [
        sprite("Block", (STEP_W, round((k + 1) * STEP_H, 3)), "#C8A26B",
               (0, round(-BOX / 2 - (k + 1) * STEP_H / 2, 3), 0.2), order=SCENERY + 1),
        sprite("Place", (BOX, BOX), "#E9DCC2", (0, 0, 0.15), order=SCENERY + 2),
        node("StandPoint", (0, BOX / 2, 0)),
        node("HelpNumber", (0, BOX + 0.9, -0.2), [], [
            sprite("Back", (0.6, 0.6), "#FFFFFF", (0, 0, 0.02), order=CHARACTER + 5,
                   shape="Circle"),
            text("Text", str(k + 1), 5, (0, 0, -0.02), "#2D3A66", order=CHARACTER + 6)],
            active=False),
        text("Number", str(k + 1), 5, (0, -BOX / 2 - 0.3, -0.05), "#7A4E2A",
             order=SCENERY + 3),
        node("Crystals", (-0.55, -BOX / 2 - 0.75, -0.05), [], [], active=False)])


def stairs_controller(lesson):
    """The stairs' mascot: "Jump" hops (Jump_move, whose length the lesson's jump takes, then
    Jump_end); "Fall" on starts a fall (Fall_start, Fall_move while it stays on, Fall_end); "Win"
    cheers (Win, Win_end); "Idle" puts it back. The lesson moves the mascot itself."""
    squash = body(scale_keys=[(0, 1.0), (0.15, 0.8), (0.3, 1.0)])
    clips = [clip_doc("Idle", 2.0, body(scale_keys=[(0, 1.0), (1.0, 1.04), (2.0, 1.0)]),
                      wrap="Loop"),
             clip_doc("Jump_move", 0.5, body(scale_keys=[(0, 0.9), (0.25, 1.1), (0.5, 1.0)])),
             clip_doc("Jump_end", 0.3, squash),
             clip_doc("Fall_start", 0.6, body(rotation_keys=[(0, 0), (0.6, 25)])),
             clip_doc("Fall_move", 0.5, body(rotation_keys=[(0, 25), (0.25, -25), (0.5, 25)]),
                      wrap="Loop"),
             clip_doc("Fall_end", 0.5, body(rotation_keys=[(0, 25), (0.5, 0)],
                                            scale_keys=[(0, 0.7), (0.5, 1.0)])),
             clip_doc("Win", 0.8, body(position_keys=[(0, 0, 0), (0.4, 0, 0.6), (0.8, 0, 0)]),
                      relayed(0.4, "MosselHappyAnimationCallback")),
             clip_doc("Win_end", 0.5, squash)]
    back = [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]
    states = [
        dict(trigger_state("Idle", "Idle"), transitions=[
            {"to": "Fall_start", "duration": 0,
             "conditions": [{"mode": "If", "parameter": "Fall"}]}]),
        dict(trigger_state("Jump_move", "Jump_move"), transitions=[
            {"to": "Jump_end", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        dict(trigger_state("Jump_end", "Jump_end"), transitions=back),
        dict(trigger_state("Fall_start", "Fall_start"), transitions=[
            {"to": "Fall_move", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        dict(trigger_state("Fall_move", "Fall_move"), transitions=[
            {"to": "Fall_end", "duration": 0,
             "conditions": [{"mode": "IfNot", "parameter": "Fall"}]}]),
        dict(trigger_state("Fall_end", "Fall_end"), transitions=back),
        dict(trigger_state("Win", "Win"), transitions=[
            {"to": "Win_end", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        dict(trigger_state("Win_end", "Win_end"), transitions=back)]
    write_document_in(lesson.bundle, lesson.folder + "Mossel.controller", {
        "name": "StairsMossel",
        "parameters": [{"name": t, "type": "Trigger"} for t in ["Jump", "Win", "Idle"] +
                       REACTIONS] + [{"name": "Fall", "type": "Bool"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": [
                        {"to": target, "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": trigger}]}
                        for trigger, target in (("Jump", "Jump_move"), ("Win", "Win"),
                                                ("Idle", "Idle"))]}]})
    return lesson_asset(lesson, "Mossel.controller")


def stairs_view(lesson):
    box_picture = square_png(lesson, "Box", (255, 255, 255, 255), border=(90, 90, 90, 255))
    top_x, top_y = step_top(STEPS)
    fields = base_fields(STAIRS_PHRASE + "_Welcome", STAIRS_PHRASE + "_Explanation")
    fields.update(stairs_sounds(lesson))
    fields.update({
        "_box6": ref("Box6", "Platform.Transform"),
        "_mathPath": ref("NumberPath", NS + "Mathpath"),
        "_dragBoxes": [ref("Shelf/Box%d" % k, "Velmoor.Lib.Util.DraggableObject")
                       for k in range(STEPS)],
        "_dropPoints": [ref("Steps/Step%d" % k, NS + "MathMoveNumbersDropPoint")
                        for k in range(STEPS)],
        "_exampleBoxes": [],
        "_dragHandStart": ref("Shelf/Box0", "Platform.Transform"),
        "_dragHandTarget": ref("Steps/Step0", "Platform.Transform"),
        "_finishWinPoint": ref("FinishWin", "Platform.Transform"),
    })
    shelf = node("Shelf", (0, 0, 0), [], [
        sprite("Board", (STEPS * 1.05 + 0.3, 0.2), "#8D6E63",
               (round(SHELF_X + (STEPS - 1) * 0.525, 3), SHELF_Y - BOX / 2 - 0.1, 0.2),
               order=SCENERY + 1)] + [
        dict(number_box("Box%d" % k, box_picture, "#FFE8A3"),
             transform={"position": {"x": round(SHELF_X + 1.05 * k, 3), "y": SHELF_Y,
                                     "z": -0.1}})
        for k in range(STEPS)])
    box6 = node("Box6", (top_x, round(top_y + BOX / 2, 3), 0), [], [
        sprite("Block", (STEP_W, round((STEPS + 1) * STEP_H, 3)), "#C8A26B",
               (0, round(-BOX / 2 - (STEPS + 1) * STEP_H / 2, 3), 0.2), order=SCENERY + 1),
        sprite("Box", (BOX, BOX), "#FFE8A3", (0, 0, 0), order=SCENERY + 3),
        text("Label", "6", 6, (0, 0, -0.05), "#2D3A66", order=SCENERY + 4),
        node("StandPoint", (0, BOX / 2, 0)),
        node("HelpNumber", (0, BOX + 0.9, -0.2), [], [
            sprite("Back", (0.6, 0.6), "#FFFFFF", (0, 0, 0.02), order=CHARACTER + 5,
                   shape="Circle"),
            text("Text", "6", 5, (0, 0, -0.02), "#2D3A66", order=CHARACTER + 6)],
            active=False)])
    start = (round(STAIRS_X - 1.0, 3), GROUND_Y)
    write_choice_view(lesson, fields, [
        node("Steps", (0, 0, 0), [], [stairs_step(k, "Templates/Crystal") for k in range(STEPS)]),
        box6, shelf,
        node("FallFinish", start + (0,)),
        node("FinishWin", (round(top_x + 1.6, 3), round(top_y - 0.6, 3), 0)),
        sprite("Landing", (1.4, 0.3), "#C8A26B", (round(top_x + 1.6, 3), round(top_y - 0.75, 3),
                                                  0.2), order=SCENERY + 1),
        number_path("NumberPath", (-3.6, 3.0), count=6, step=0.62, order=SCENERY + 20),
        mascot(lesson, "Mossel", start, stairs_controller(lesson), lesson.component)],
        [crystal(lesson)], mascot=False,
        scenery=backdrop("#DDEFFB", "#9ED39A", ground_y=-4.1, ground_height=2.2))


STAIRS = Lesson(
    activity="MathMoveNumbers", component="MathMoveNumbersActivity",
    bundle="classroom-activity-stairs", folder="Classroom/Activities/Stairs/",
    view="MathMoveNumbersView.prefab", icon="Stairs", faq=STAIRS_FAQ,
    debug=(0, 23, [{"startDroppedNumbers": "0"}, {"startDroppedNumbers": "2"}]),
    phrases=STAIRS_PHRASES, write=stairs_view)


# ---- the two ladders five to one ----------------------------------------------------------------

LADDERS_PHRASE = "Classroom_Math_Block2_Move_Numbers_5_1"
ONE_LESS = "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Mis2_%d"
LADDERS_PHRASES = {
    LADDERS_PHRASE + "_Welcome": "Two ladders meet at the top box!",
    LADDERS_PHRASE + "_Explanation": "Build the left ladder up from one, and the right ladder "
                                     "down from five to one.",
    LADDERS_PHRASE + "_Mis1": "Let's place the numbers in order.",
    LADDERS_PHRASE + "_Mis2": "First let's build the ladder up.",
    # The comparing of the right ladder, from the template "_Mis2_{0}".
    LADDERS_PHRASE + "_Mis2_1": "Now let's compare the steps of the right ladder.",
    LADDERS_PHRASE + "_Mis2_2": "Look at the top box and the first step down.",
    LADDERS_PHRASE + "_Mis2_3": "Look at the next step down.",
    LADDERS_PHRASE + "_Mis2_4": "And the next step.",
    LADDERS_PHRASE + "_Mis2_5": "And the next one.",
    LADDERS_PHRASE + "_Mis2_6": "And the last step.",
    STAIRS_PHRASE + "_Mis2": STAIRS_PHRASES[STAIRS_PHRASE + "_Mis2"],
    STAIRS_PHRASE + "_Mis2_2": STAIRS_PHRASES[STAIRS_PHRASE + "_Mis2_2"],
}
LADDERS_PHRASES.update({ONE_LESS % n: "%d is one less than %d." % (n, n + 1)
                        for n in range(1, 6)})
LADDERS_FAQ = (LADDERS_PHRASE + "_Faq", "Drag the number boxes onto the steps: the left ladder "
                                        "climbs from 1, the right one goes down from 5 to 1; "
                                        "then press OK.")
RUNG_W, RUNG_H = 1.0, 0.7
LEFT_X, LADDER_BOTTOM = -5.2, -2.4
TOP_X = LEFT_X + 5 * RUNG_W
LADDERS_START = (-6.5, LADDER_BOTTOM)
LADDERS_END = (round(TOP_X + 6 * RUNG_W + 0.3, 3), LADDER_BOTTOM)


def rung_top(side, k):
    """The top of step k of a ladder: left from the bottom up, right from the top box down."""
    if side == "Left":
        return (round(LEFT_X + k * RUNG_W, 3), round(LADDER_BOTTOM + k * RUNG_H, 3))
    return (round(TOP_X + (k + 1) * RUNG_W, 3), round(LADDER_BOTTOM + (4 - k) * RUNG_H, 3))


def crystal_row(count, crystal_template):
    """A step's crystals, hidden until the hint shows the row."""
    step = 0.27
    return node("Crystals", (0, -BOX / 2 - 0.25, -0.05), [], [
        dict(crystal_template, name="Crystal%d" % c,
             transform={"position": {"x": round((c - (count - 1) / 2) * step, 3), "y": 0,
                                     "z": -0.05}}) for c in range(count)], active=False)


def rung(side, k, count, crystal_template):
    x, y = rung_top(side, k)
    return node("Step%d" % k, (x, round(y + BOX / 2, 3), 0), [], [
        sprite("Block", (RUNG_W, round(y - LADDER_BOTTOM + RUNG_H, 3)), "#C8A26B",
               (0, round(-BOX / 2 - (y - LADDER_BOTTOM + RUNG_H) / 2, 3), 0.2),
               order=SCENERY + 1),
        sprite("Place", (BOX, BOX), "#E9DCC2", (0, 0, 0.15), order=SCENERY + 2),
        crystal_row(count, crystal_template)])


def ladders_points():
    """Where the mascot stands, from its start: the left steps, the top box, the right steps and
    the ground past the right ladder (relative to its start)."""
    sx, sy = LADDERS_START
    points = [(0.0, 0.0)]
    points += [(rung_top("Left", k)[0] - sx, rung_top("Left", k)[1] + BOX - sy) for k in range(5)]
    points.append((TOP_X - sx, LADDER_BOTTOM + 5 * RUNG_H + BOX - sy))
    points += [(rung_top("Right", k)[0] - sx, rung_top("Right", k)[1] + BOX - sy)
               for k in range(5)]
    points.append((LADDERS_END[0] - sx, 0.0))
    return [(round(x, 3), round(y, 3)) for x, y in points]


def ladders_controller(lesson):
    """The ladders' mascot walks the whole path by its own clips: "Jump" from "Idle_Start" climbs
    Jump_1 to Jump_5 up the left steps, Jump_6 onto the top box, Jump_down_5 to Jump_down_1 down
    the right steps and ends in "Idle_End"; a "FailIndex" of k (0 to 4 left, 5 to 9 right) breaks
    off after that step with a fall ("Fall_{k+1}", "Fall_Right_{10-k}"). "Reset" brings it back."""
    points = ladders_points()

    def hop(a, b, length=0.5):
        (ax, ay), (bx, by) = a, b
        return body(position_keys=[(0, ax, ay), (length / 2, (ax + bx) / 2, max(ay, by) + 0.5),
                                   (length, bx, by)], rotation_keys=[(0, 0), (length, 0)])

    def fall(a):
        ax, ay = a
        return body(position_keys=[(0, ax, ay), (0.6, ax + 0.4, 0.0)],
                    rotation_keys=[(0, 0), (0.6, 90)])
    clips = [clip_doc("Rest", 1.0, body(position_keys=[(0, 0, 0), (1.0, 0, 0)],
                                        rotation_keys=[(0, 0), (1.0, 0)]), wrap="Loop")]
    states = [dict(trigger_state("Idle_Start", "Rest"), transitions=[
        {"to": "Jump_1", "duration": 0, "conditions": [{"mode": "If", "parameter": "Jump"}]}])]

    def then(target, fail=None):
        value = {"to": target, "exitTime": 1.0, "hasExitTime": True, "duration": 0}
        if fail is not None:
            value["conditions"] = [{"mode": "Equals", "parameter": "FailIndex", "threshold": fail}]
        return value
    for k in range(1, 7):
        name = "Jump_%d" % k
        clips.append(clip_doc(name, 0.5, hop(points[k - 1], points[k]),
                              relayed(0.0, "MosselJumpAnimationCallback")))
        if k <= 5:
            clips.append(clip_doc("Fall_%d" % k, 0.6, fall(points[k]),
                                  relayed(0.6, "MosselFallAnimationCallback")))
            states += [dict(trigger_state(name, name), transitions=[
                then("Fall_%d" % k, k - 1), then("Jump_%d" % (k + 1) if k < 5 else "Jump_6")]),
                trigger_state("Fall_%d" % k, "Fall_%d" % k)]
        else:
            states.append(dict(trigger_state(name, name), transitions=[then("Jump_down_5")]))
    for d in range(5, 0, -1):
        name = "Jump_down_%d" % d
        at = 7 + (5 - d)
        clips += [clip_doc(name, 0.5, hop(points[at - 1], points[at]),
                           relayed(0.0, "MosselJumpAnimationCallback")),
                  clip_doc("Fall_Right_%d" % d, 0.6, fall(points[at]),
                           relayed(0.6, "MosselFallAnimationCallback"))]
        states += [dict(trigger_state(name, name), transitions=[
            then("Fall_Right_%d" % d, 10 - d),
            then("Jump_down_%d" % (d - 1) if d > 1 else "Idle_End")]),
            trigger_state("Fall_Right_%d" % d, "Fall_Right_%d" % d)]
    clips.append(clip_doc("Idle_End", 0.5, hop(points[11], points[12]),
                          relayed(0.5, "MosselHappyAnimationCallback")))
    states.append(trigger_state("Idle_End", "Idle_End"))
    write_document_in(lesson.bundle, lesson.folder + "Mossel.controller", {
        "name": "LaddersMossel",
        "parameters": [{"name": t, "type": "Trigger"} for t in ["Jump", "Fall", "Reset"] +
                       REACTIONS] + [{"name": "FailIndex", "type": "Int"}],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle_Start", "states": states,
                    "anyStateTransitions": [
                        {"to": "Idle_Start", "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": "Reset"}]}]}]})
    return lesson_asset(lesson, "Mossel.controller")


def ladders_view(lesson):
    box_picture = square_png(lesson, "Box", (255, 255, 255, 255), border=(90, 90, 90, 255))
    crystal_template = crystal(lesson)
    fields = base_fields(LADDERS_PHRASE + "_Welcome", LADDERS_PHRASE + "_Explanation")
    fields.update(stairs_sounds(lesson))
    fields.update({
        "_box6": ref("Box6", "Platform.Transform"),
        "_dragHandStart": ref("ShelfLeft/Box0", "Platform.Transform"),
        "_dragHandTarget": ref("Left/Step0", "Platform.Transform"),
    })
    for side in ("Left", "Right"):
        fields["_dragBoxes" + side] = [ref("Shelf%s/Box%d" % (side, k),
                                           "Velmoor.Lib.Util.DraggableObject") for k in range(5)]
        fields["_dropPoints" + side] = [ref("%s/Step%d" % (side, k), "Platform.Transform")
                                        for k in range(5)]

    def shelf(side, x0):
        return node("Shelf" + side, (0, 0, 0), [], [
            sprite("Board", (4.7, 0.2), "#8D6E63", (round(x0 + 1.8, 3), 2.0, 0.2),
                   order=SCENERY + 1)] + [
            dict(number_box("Box%d" % k, box_picture, "#FFE8A3"),
                 transform={"position": {"x": round(x0 + 0.9 * k, 3), "y": 2.5, "z": -0.1}})
            for k in range(5)])
    top_y = LADDER_BOTTOM + 5 * RUNG_H
    box6 = node("Box6", (TOP_X, round(top_y + BOX / 2, 3), 0), [], [
        sprite("Block", (RUNG_W, round(5 * RUNG_H + RUNG_H, 3)), "#B08A58",
               (0, round(-BOX / 2 - 3 * RUNG_H, 3), 0.2), order=SCENERY + 1),
        sprite("Box", (BOX, BOX), "#FFE8A3", (0, 0, 0), order=SCENERY + 3),
        text("Label", "6", 6, (0, 0, -0.05), "#2D3A66", order=SCENERY + 4),
        crystal_row(6, crystal_template)])
    write_choice_view(lesson, fields, [
        node("Left", (0, 0, 0), [], [rung("Left", k, k + 1, crystal_template)
                                     for k in range(5)]),
        node("Right", (0, 0, 0), [], [rung("Right", k, 5 - k, crystal_template)
                                      for k in range(5)]),
        box6, shelf("Left", -6.9), shelf("Right", 1.9),
        mascot(lesson, "Mossel", LADDERS_START, ladders_controller(lesson), lesson.component)],
        mascot=False, scenery=backdrop("#DDEFFB", "#9ED39A", ground_y=-3.5, ground_height=3.0))


LADDERS = Lesson(
    activity="MathMoveNumbers5_1", component="MathMoveNumbers5_1",
    bundle="classroom-activity-ladders", folder="Classroom/Activities/Ladders/",
    view="MathMoveNumbers5_1View.prefab", icon="Ladders", faq=LADDERS_FAQ,
    debug=(1, 24, [{"number": "1"}]),
    phrases=LADDERS_PHRASES, write=ladders_view)

LESSONS = [STAIRS, LADDERS]
