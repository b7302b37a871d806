#!/usr/bin/env python3
"""The buoys in number order: a row of numbered buoys on the water with empty places, loose buoys
with the missing numbers beside it, the gull on a buoy and the mascot that hops along the row on
accept, counting."""

from classroom_kit import (NS, clip_doc, comp, curve, node, picture_png, ref, sprite, text,
                           trigger_state, write_bytes_in, write_document_in, write_in)
from number_scenery import (BACK_ORDER, OBJECT_ORDER, Lesson, base_fields, hands, lesson_asset,
                            lesson_png, lesson_sound, number_path, write_view)

BUOYS_PHRASE = "Classroom_Math_Block1_Move_Buoys_RightPlace"
BUOYS_PHRASES = {
    BUOYS_PHRASE + "_Welcome": "Look at the buoys on the water!",
    BUOYS_PHRASE + "_Explanation": "Put the loose buoys in their places, so the numbers go in "
                                   "order.",
    # The lesson's own defaults.
    BUOYS_PHRASE + "_Mis1": "Let's look at the numbers.",
    BUOYS_PHRASE + "_Mis1_2": "Which buoys should be between them?",
    "Classroom_Math_Block1_Choose_LastTurtle_Mis2": "All numbers go in order.",
    BUOYS_PHRASE + "_Mis2": "Now put the buoys with the right numbers in their places.",
}
BUOYS_FAQ = (BUOYS_PHRASE + "_Faq", "Drag each loose buoy to the place where its number belongs, "
                                    "then press OK.")
# One row of PLACES places on the water line, LOOSE loose buoys below it on the right.
PLACES, LOOSE = 6, 2
ROW_Y, PLACE_STEP, ROW_X = -0.4, 1.6, -4.6
LOOSE_Y = -2.7
BUOY_SIZE = 1.2
BUOY_ORDER = OBJECT_ORDER + 10


def buoy_body(lesson):
    """A buoy's body, drawn by a skeleton on a mesh renderer (its sorting order lifts a dragged
    buoy over the others)."""
    folder = lesson.folder
    write_bytes_in(lesson.bundle, folder + "Buoy.png", picture_png(48, 48, [
        ((235, 70, 60, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.2),
        ((255, 255, 255, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.2 and
         abs(v - 0.5) < 0.12),
        ((255, 255, 255, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.07)]))
    write_in(lesson.bundle, folder + "BuoySkeleton", {
        "bones": [{"name": "root"}, {"name": "buoy", "parent": "root"}],
        "slots": [{"name": "buoy", "bone": "buoy", "attachment": "buoy"}],
        "skins": [{"name": "default", "attachments": {"buoy": {"buoy": {
            "width": BUOY_SIZE, "height": BUOY_SIZE}}}}],
        "atlas": [{"texture": "Buoy.png"}],
        "animations": [{"name": "Idle", "duration": 2.0, "bones": {"buoy": {"translate": [
            {"time": 0, "x": 0, "y": 0}, {"time": 1.0, "x": 0, "y": 0.05},
            {"time": 2.0, "x": 0, "y": 0}]}}}]})
    return lesson_asset(lesson, "BuoySkeleton.json")


def buoy_controller(lesson):
    """A buoy's animator: "Active" on floats it at its size, off lifts it a little larger."""
    def scale(value):
        return [curve("Body", "Transform", "m_LocalScale." + a, [(0, value)]) for a in "xy"]
    write_document_in(lesson.bundle, lesson.folder + "Buoy.controller", {
        "name": "Buoy", "parameters": [{"name": "Active", "type": "Bool"}],
        "clips": [clip_doc("Lifted", 1.0, scale(1.15), wrap="Loop"),
                  clip_doc("Floating", 1.0, scale(1.0), wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Lifted", "states": [
            dict(trigger_state("Lifted", "Lifted"), transitions=[
                {"to": "Floating", "duration": 0.1,
                 "conditions": [{"mode": "If", "parameter": "Active"}]}]),
            dict(trigger_state("Floating", "Floating"), transitions=[
                {"to": "Lifted", "duration": 0.1,
                 "conditions": [{"mode": "IfNot", "parameter": "Active"}]}])]}]})
    return lesson_asset(lesson, "Buoy.controller")


def buoy_parts(path, body, controller):
    """What a loose buoy and a place share: the body, the number, the outline, the animator."""
    components = [comp("Platform.Animator", controller=controller)]
    children = [
        node("Body", (0, 0, 0), [
            comp("Platform.SkeletonAnimation", skeletonDataAsset=body, animationName="Idle",
                 loop=True),
            comp("Platform.MeshRenderer", sortingOrder=BUOY_ORDER)]),
        text("Text", "", 6, (0, 0, -0.05), "#2D3A66", order=BUOY_ORDER + 1),
        sprite("Outline", (BUOY_SIZE + 0.3, BUOY_SIZE + 0.3), "#F2C94C", (0, 0, 0.05),
               order=BUOY_ORDER - 1, shape="Circle", active=False)]
    fields = {"_text": ref(path + "/Text", "Platform.RichTextWorld"),
              "_buoy": ref(path + "/Body", "Platform.MeshRenderer"),
              "_animator": ref(path, "Platform.Animator"),
              "_outline": ref(path + "/Outline", "Platform.SpriteRenderer")}
    return components, children, fields


def loose_buoy(index, body, controller):
    path = "LooseBuoys/Buoy%d" % index
    components, children, fields = buoy_parts(path, body, controller)
    components.append(comp(NS + "Buoy", **fields))
    # The draggable part is the buoy itself; its button swims it to the first empty place.
    components += [
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp("Platform.CircleCollider2D", radius=BUOY_SIZE / 2),
        comp(NS + "Button2D", _draggable=True)]
    x = ROW_X + (PLACES - LOOSE + index) * PLACE_STEP
    return node("Buoy%d" % index, (round(x, 3), LOOSE_Y, -0.3), components, children)


def path_buoy(index, body, controller, drop_point):
    path = "Row/Place%d" % index
    components, children, fields = buoy_parts(path, body, controller)
    components.append(comp(NS + "PathBuoy", _dropPoint=ref(path + "/DropPoint",
                                                         "Platform.SpriteRenderer"),
                         _standPoint=ref(path + "/StandPoint", "Platform.Transform"), **fields))
    children += [
        node("DropPoint", (0, 0, 0.02), [comp(
            "Platform.SpriteRenderer", sprite=drop_point, drawMode="Sliced",
            size={"x": BUOY_SIZE, "y": BUOY_SIZE}, sortingOrder=BUOY_ORDER - 2)]),
        node("StandPoint", (0, 0.75, 0))]
    return node("Place%d" % index, (round(ROW_X + index * PLACE_STEP, 3), 0, 0), components,
                children)


def relayed(time, method):
    """A clip's events: `method` of the lesson, called at `time` through the mascot's relay."""
    return [{"time": time, "function": "Relay", "string": method}]


def mascot_controller(lesson):
    """The hopping mascot: the classroom mascot's reactions ("Hello", "Thinking_1", "Thinking_2",
    "Nonono", "Fun", "Sad") and its hops: "Jump" (Jump_move, then Jump_end, Jump_and_fall_end or
    Jump_end_win by the bools "JumpAndFall" and "JumpAndWin") and "Fall" (Fall_move, Fall_end);
    "Idle" puts it back."""
    reactions = ["Hello", "Thinking_1", "Thinking_2", "Nonono", "Fun", "Sad"]
    triggers = reactions + ["Jump", "Fall", "Idle"]

    def body(prop, keys):
        return [curve("Body", "Transform", prop, keys)]
    squash = body("m_LocalScale.y", [(0, 1.0), (0.15, 0.8), (0.3, 1.0)])
    clips = ([clip_doc("Idle", 2.0, body("m_LocalScale.y", [(0, 1.0), (1.0, 1.04), (2.0, 1.0)]),
                       wrap="Loop")] +
             [clip_doc(t, 0.8, body("m_LocalPosition.y", [(0, 0), (0.4, 0.4 if t in (
                 "Hello", "Fun") else -0.1), (0.8, 0)])) for t in reactions] +
             [clip_doc("Jump_move", 0.5, body("m_LocalScale.y", [(0, 1.1), (0.5, 1.0)])),
              clip_doc("Jump_end", 0.3, squash, relayed(0.0, "JumpHandler")),
              clip_doc("Jump_and_fall_end", 0.4, body("localEulerAnglesRaw.z",
                                                       [(0, 0), (0.4, 30)]),
                       relayed(0.0, "JumpWrongHandler")),
              clip_doc("Jump_end_win", 0.6, body("m_LocalPosition.y", [(0, 0), (0.3, 0.5),
                                                                       (0.6, 0)]),
                       relayed(0.3, "HappyHandler")),
              clip_doc("Fall_move", 0.6, body("localEulerAnglesRaw.z", [(0, 0), (0.6, 90)])),
              clip_doc("Fall_end", 0.4, body("m_LocalScale.y", [(0, 1.0), (0.4, 0.2)]),
                       relayed(0.0, "JumpWrongHandler"))])
    back = [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]
    states = ([trigger_state("Idle", "Idle")] +
              [dict(trigger_state(t, t), transitions=back) for t in reactions] + [
        dict(trigger_state("Jump_move", "Jump_move"), transitions=[
            {"to": "Jump_and_fall_end", "exitTime": 1.0, "hasExitTime": True, "duration": 0,
             "conditions": [{"mode": "If", "parameter": "JumpAndFall"}]},
            {"to": "Jump_end_win", "exitTime": 1.0, "hasExitTime": True, "duration": 0,
             "conditions": [{"mode": "If", "parameter": "JumpAndWin"}]},
            {"to": "Jump_end", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        dict(trigger_state("Jump_end", "Jump_end"), transitions=back),
        trigger_state("Jump_and_fall_end", "Jump_and_fall_end"),
        trigger_state("Jump_end_win", "Jump_end_win"),
        dict(trigger_state("Fall_move", "Fall_move"), transitions=[
            {"to": "Fall_end", "exitTime": 1.0, "hasExitTime": True, "duration": 0}]),
        trigger_state("Fall_end", "Fall_end")])
    targets = {t: t for t in reactions}
    targets.update({"Jump": "Jump_move", "Fall": "Fall_move", "Idle": "Idle"})
    write_document_in(lesson.bundle, lesson.folder + "Mossel.controller", {
        "name": "BuoysMossel",
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers] +
                      [{"name": b, "type": "Bool"} for b in ("JumpAndFall", "JumpAndWin")],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": [
                        {"to": targets[t], "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]} for t in triggers]}]})
    return lesson_asset(lesson, "Mossel.controller")


def gull_controller(lesson):
    """The gull: sits while "Fly" is off, flies up and away while it is on."""
    write_document_in(lesson.bundle, lesson.folder + "Gull.controller", {
        "name": "Gull", "parameters": [{"name": "Fly", "type": "Bool"}],
        "clips": [clip_doc("Sit", 1.0, [curve("Body", "Transform", "m_LocalPosition.y",
                                              [(0, 0)])], wrap="Loop"),
                  clip_doc("Fly", 1.5, [curve("Body", "Transform", "m_LocalPosition.y",
                                              [(0, 0), (1.5, 8.0)]),
                                        curve("Body", "Transform", "m_LocalPosition.x",
                                              [(0, 0), (1.5, 4.0)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Sit", "states": [
            dict(trigger_state("Sit", "Sit"), transitions=[
                {"to": "Fly", "duration": 0, "conditions": [{"mode": "If", "parameter": "Fly"}]}]),
            dict(trigger_state("Fly", "Fly"), transitions=[
                {"to": "Sit", "duration": 0,
                 "conditions": [{"mode": "IfNot", "parameter": "Fly"}]}])]}]})
    return lesson_asset(lesson, "Gull.controller")


def buoys_view(lesson):
    body = buoy_body(lesson)
    controller = buoy_controller(lesson)
    drop_point = lesson_png(lesson, "DropPoint", [
        ((255, 255, 255, 160), lambda u, v: 0.16 <= (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.24)],
        32, 32)
    gull = lesson_png(lesson, "Gull", [
        ((250, 250, 250, 255), lambda u, v: (u - 0.5) ** 2 + ((v - 0.45) * 1.6) ** 2 <= 0.1),
        ((250, 200, 60, 255), lambda u, v: 0.75 < u < 0.95 and 0.5 < v < 0.6)], 32, 32)
    fields = base_fields(lesson, BUOYS_PHRASE + "_Welcome", BUOYS_PHRASE + "_Explanation")
    fields["_mossel"] = ref("Mossel", "Platform.Animator")
    fields.update({
        "_draggableBuoys": [ref("LooseBuoys/Buoy%d" % i, NS + "Buoy") for i in range(LOOSE)],
        "_pathBuoys": [ref("Row/Place%d" % i, NS + "PathBuoy") for i in range(PLACES)],
        "_buoysRows": [{"MosselFallSortingOrder": BACK_ORDER - 10,
                        "FallHeightPoint": ref("Row/FallHeight", "Platform.Transform")}],
        "_gull": ref("Gull", "Platform.Animator"),
        "_mathpath": ref("NumberPath", NS + "Mathpath"),
        "_finishPoint": ref("Row/Finish", "Platform.Transform"),
        "_jumpSound": lesson_sound(lesson, "Jump", 0.2, 520, 0.4),
        "_jumpWrongSound": lesson_sound(lesson, "JumpWrong", 0.4, 260, -0.4),
        "_gullSound": lesson_sound(lesson, "Gull", 0.3, 1200, -0.2),
        "_buoyTapSound": lesson_sound(lesson, "BuoyTap", 0.1, 700),
        "_buoyMoveSound": lesson_sound(lesson, "BuoyMove", 0.2, 400, -0.1),
    })
    mascot = node("Mossel", (round(ROW_X - PLACE_STEP, 3), ROW_Y + 0.8, -0.5), [
        comp("Platform.Animator", controller=mascot_controller(lesson)),
        # The clips' events reach the lesson on the view's root through the relay.
        comp(NS + "AnimationEventRelay", _target=ref("", NS + "MathMoveBuoysRightPlaceActivity"))], [
        sprite("Body", (1.0, 1.2), "#78BE5A", (0, 0, 0), order=BUOY_ORDER + 20,
               shape="Circle")])
    row = node("Row", (0, ROW_Y, 0), [], [
        path_buoy(i, body, controller, drop_point) for i in range(PLACES)] + [
        node("FallHeight", (0, -1.6, 0)),
        node("Finish", (round(ROW_X + PLACES * PLACE_STEP + 0.6, 3), 0.9, 0))])
    write_view(lesson, fields, [
        sprite("Water", (20, 5.2), "#5DADE2", (0, -2.5, 4.8), order=BACK_ORDER - 20),
        sprite("Start", (1.4, 0.5), "#C8A26B", (round(ROW_X - PLACE_STEP, 3), ROW_Y + 0.1, 0.2),
               order=BACK_ORDER),
        sprite("FinishIsland", (1.8, 0.7), "#C8A26B",
               (round(ROW_X + PLACES * PLACE_STEP + 0.6, 3), ROW_Y + 0.2, 0.2), order=BACK_ORDER),
        row,
        node("LooseBuoys", (0, 0, 0), [], [loose_buoy(i, body, controller)
                                           for i in range(LOOSE)]),
        node("Gull", (0, 0, -0.4), [comp("Platform.Animator", controller=gull_controller(lesson))],
             [node("Body", (0, 0, 0), [comp("Platform.SpriteRenderer", sprite=gull,
                                            drawMode="Sliced", size={"x": 0.8, "y": 0.8},
                                            sortingOrder=BUOY_ORDER + 5)])]),
        number_path("NumberPath", (0.0, 2.4), count=PLACES, step=0.8),
        mascot,
        node("Templates", (0, 60, 0), [], hands())], mascot=False)


BUOYS = Lesson(
    activity="MathMoveBuoysRightPlace", component="MathMoveBuoysRightPlaceActivity",
    bundle="classroom-activity-buoys", folder="Classroom/Activities/Buoys/",
    view="MathMoveBuoysRightPlaceView.prefab", icon="Buoys", faq=BUOYS_FAQ,
    debug=(0, 12, [{"maxNumber": "6"}, {"maxNumber": "6", "reverseOrder": "true"},
                   {"maxNumber": "9", "numbers": "5,9"}]),
    phrases=BUOYS_PHRASES, write=buoys_view)

LESSONS = [BUOYS]
