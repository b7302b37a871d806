#!/usr/bin/env python3
"""Writes the classroom curriculum's documents under content/: its content descriptor
"Configs/Contents/Classroom" (the wagon and tile the menu gave it, the reset icon, the view
templates of its screens), its skill exercise "Configs/Skills/ClassroomSkillExercise" (which the
menu's skills configuration lists, importing EXERCISES from here), and its bundles:

- "classroom-main", fetched with the wagon: the main configuration
  "Classroom/Main/ClassroomConfig.asset" with the curriculum (the sections list, the math
  section's blocks, levels and activities), the math section's configuration and its map blocks,
  the exam analyzer, the sections list and section map views and windows, the level screen and
  the result, continue and placement-result screens;
- "classroom-main-fv", fetched with the wagon: the activity configuration
  "Assets/Classroom/Assets/Main/ClassroomActivityConfig.asset", the activity descriptors, the
  music and the common sounds ("island_tap", "button_ui", "level_done", "level_fail",
  "level_star_1" to "level_star_3");
- "classroom-activities-common": what every activity uses (the sound sets, the rewind overlay);
- "classroom-math", the math section's content (its map tiles and decorations), and
  "classroom-math-loc-english", its phrases spoken by espeak-ng at
  "Assets/Classroom/Assets/Localization/Math/english/<name>_english.ogg";
- "classroom-activity-bananas", the bananas lesson's view (two ropes of hooks, bananas, the
  basket, the number signs, the monkey);
- "classroom-activity-video", the video lesson's view; the level "MathBlock1Video" plays the
  development backend's classroom clips (content/Server/Videos/Classroom/, written by
  tools/video_contents/encoder), in the level screen's video player view that the main
  configuration names.
- the number lessons (number_lessons.py and the families' modules beside it): each lesson's
  bundle "classroom-activity-<name>", its descriptor, phrases and task text, and the level that
  plays it in its block;
- the placement test "MathBlock1Level2" (placement_lessons.py): its lessons, the tutorial gate
  the runner puts in front of it, and the goals it gives.

Pictures are drawn by code, sounds synthesised. Writes only its own files, the same bytes on
every run (a spoken line already written is kept: the encoder numbers its streams at random).
Run from the repository root; the output is committed, so a build needs no Python."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from classroom_kit import (ASSETS_ROOT, COMMON, COMMON_FOLDER, EXAM, FV_FOLDER,  # noqa: E402
                           LANGUAGE, LOCALIZATION_FOLDER, MAIN, MAIN_FOLDER, MAIN_FV, NS, ORTHO,
                           PREASSESMENT, REQUIRED, SECTION, SECTION_BUNDLE, SECTION_FOLDER,
                           SECTION_LOCALIZED, activity_descriptor, asset, box, button, call,
                           clip_doc, color, comp, common_asset, constant, crescent, curve, effect,
                           ellipse, fv_asset, fv_reference, image, label, main_asset,
                           main_reference, melody, mossel, node, picture,
                           picture_node, picture_png, png, rect, ref, reference, sound_asset,
                           sprite, stretch, text, text_mesh, thing_png, tone, trigger_state, ui, v3,
                           world_camera, world_hand, write, write_bytes_in, write_document_in,
                           write_in, write_spoken_ogg)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "video_contents"))
from video_player_view import player_view  # noqa: E402
from make_shell_content import back_key  # noqa: E402
import number_lessons  # noqa: E402
import placement_lessons  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import icon_child  # noqa: E402

BANANAS = "classroom-activity-bananas"
BANANAS_ACTIVITY = "MathMakeMathrackOneMoreOneLess"
BANANAS_FOLDER = "Classroom/Activities/Bananas/"
VIDEO = "classroom-activity-video"
VIDEO_ACTIVITY = "Video"
VIDEO_FOLDER = "Classroom/Activities/Video/"
TRACING = "classroom-activity-tracing"
TRACING_ACTIVITY = "MathDrawingNumber"
TRACING_FOLDER = "Classroom/Activities/Tracing/"


# ---- the curriculum -----------------------------------------------------------------------------

def bananas(number, one_less=False):
    properties = [("number", str(number))]
    if one_less:
        properties.append(("oneLess", "true"))
    return (BANANAS_ACTIVITY, properties)


# The sections in list order: (type, coming soon). Only the math section has content.
SECTIONS = [(SECTION, False), ("Logic", True)]
# The math section's blocks in order.
BLOCK_IDS = ["MathBlock1", "MathBlock2"]


def blocks():
    """Each block with its levels in curriculum order: (block id, levels as (level id, map level
    type, icon, activities, previous level id)). The first block is one road: the first lesson,
    the placement test (played once, it may pass over the levels before its recommendation), every
    lesson of the block and its exam; a level opens once the one before it has been finished. The
    second block opens with the first one's exam passed: its lessons stand on roads of their own,
    open at once, and its exam follows its last lesson."""
    lessons = {block: [(level, REQUIRED, "Task", [(activity, properties)])
                       for level, activity, properties in number_lessons.lesson_levels(block)]
               for block in BLOCK_IDS}
    first = ([("MathBlock1Level1", REQUIRED, "Task", [bananas(3), bananas(2, one_less=True)]),
              ("MathBlock1Level2", PREASSESMENT, "Task",
               placement_lessons.placement_activities())] +
             video_levels("MathBlock1") + tracing_levels("MathBlock1") + lessons["MathBlock1"] +
             [("MathBlock1Exam", EXAM, "Task", [bananas(5), bananas(4, one_less=True)])])
    first = [level + (first[i - 1][0] if i > 0 else level[0],) for i, level in enumerate(first)]
    second = ([("MathBlock2Level1", REQUIRED, "Task", [bananas(6), bananas(5, one_less=True)])] +
              lessons["MathBlock2"])
    second = [level + (level[0],) for level in second]
    second.append(("MathBlock2Level2", EXAM, "Task", [bananas(7)], second[-1][0]))
    return [("MathBlock1", first), ("MathBlock2", second)]

# Stars a level needs to count its block as done (carried, nothing reads it).
COMPLETE_LEVEL_STAR_PERCENT = 70
# The placement test's goals: (id, title key, phrase).
GOALS = [("OneMore", "Classroom_Goal_OneMore", "classroom_goal_oneMore"),
         ("OneLess", "Classroom_Goal_OneLess", "classroom_goal_oneLess")] + [
    (goal, title, audio) for goal, title, _, audio, _ in placement_lessons.GOALS]

# The plan levels the learning plan lists (tools/learningplan writes their descriptors), by
# asset name: the activity descriptor's asset name and the activity's parameters.
PLAN_LEVELS = {"ClassroomBananas": (BANANAS_ACTIVITY, [("number", "3")])}


def level_descriptor(block, level, icon, activities):
    return {"Id": level, "BlockId": block, "Icon": icon, "ComingSoon": False,
            "Just4fun": False,
            "Activities": [{"Config": config,
                            "Properties": [{"Key": k, "Value": v} for k, v in properties]}
                           for config, properties in activities]}


def sections_data():
    return [{"Type": SECTION, "Blocks": [
        {"Id": block, "SectionId": SECTION, "CompleteLevelStarPercent": COMPLETE_LEVEL_STAR_PERCENT,
         "Levels": [level_descriptor(block, level, icon, activities)
                    for level, _, icon, activities, _ in levels]}
        for block, levels in BLOCKS]}]


# The classroom's texts, as (key, English text) rows of the app's text table (written by
# tools/text_table).
TEXTS = [
    ("Classroom_Section_Math", "Math"),
    ("Classroom_Section_Logic", "Logic"),
    ("Classroom_ComingSoon", "Coming soon"),
    ("Classroom_Map_MathBlock1", "One more, one less"),
    ("Classroom_Map_MathBlock2", "Bigger numbers"),
    ("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_More1",
     "Hang one banana more than on the top rope."),
    ("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_Less1",
     "Hang one banana less than on the top rope."),
    ("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Faq",
     "Hang bananas on the lower rope: one more, or one less, than on the top rope."),
    ("Classroom_Goal_OneMore", "One more"),
    ("Classroom_Goal_OneLess", "One less"),
] + [(title, text) for _, title, text, _, _ in placement_lessons.GOALS] + [
    ("Classroom_Push_Title", "The classroom"),
    ("Classroom_Push_Message1", "The monkey is waiting for its bananas!"),
    ("Classroom_Push_Message3", "New lessons wait in the classroom."),
    ("Classroom_Title", "Classroom"),
    ("Classroom_Result_Low", "Let's try once more!"),
    ("Classroom_Result_Middle", "Good job!"),
    ("Classroom_Result_High", "Excellent!"),
    ("Classroom_Continue_Title", "Go on where you stopped?"),
    ("Classroom_Preassesment_Title", "You already know:"),
]


# ---- the video lesson ---------------------------------------------------------------------------

# The development backend's classroom clips: the app's --backend replaces the host for the run.
VIDEO_SERVER = "http://127.0.0.1:8480/videos/Classroom/"
# The clips' names below the root, written for English; the encoder writes these files.
VIDEO_CLIP = "Math/Block1/Classroom_Math1_intro"
VIDEO_LEVELS = {"MathBlock1": "MathBlock1Video"}
VIDEO_TEXTS = [
    ("CR_Video_level", "Help video: level {level}, activity {activity}"),
    ("Classroom_Video_MathBlock1", "One more, one less"),
]
TEXTS += VIDEO_TEXTS


def video_lesson(block):
    return (VIDEO_ACTIVITY, [("titleKey", "Classroom_Video_%s" % block),
                             ("quality360", VIDEO_CLIP + "_360p.mp4"),
                             ("quality540", VIDEO_CLIP + "_540p.mp4"),
                             ("quality720", VIDEO_CLIP + "_720p.mp4"),
                             # Only English clips and subtitles are served: no language is
                             # listed under "localizationsVideo" or "localizationsSubs".
                             ("subtitles", VIDEO_CLIP + "_English.srt")])


def video_levels(block):
    """The block's video level, as the curriculum's levels are listed."""
    if block not in VIDEO_LEVELS:
        return []
    return [(VIDEO_LEVELS[block], REQUIRED, "Video", [video_lesson(block)])]


def video_config_fields():
    """The main configuration's video roots and the level screen's player view."""
    return {"VideoServerUrl": VIDEO_SERVER,
            "VideoTutorialServerUrl": VIDEO_SERVER,
            "VideoView": main_asset("UI/ClassroomVideoView.prefab")}


def video_view():
    """The player view the video lessons clone under the level screen."""
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomVideoView.prefab",
             player_view("ClassroomVideoView"))


def video_descriptor():
    return activity_descriptor(
        VIDEO_ACTIVITY, VIDEO, reference(VIDEO, VIDEO_FOLDER + "ClassroomActivityVideoView.prefab"),
        "Video", "", ACTIVITY_DEBUG[VIDEO_ACTIVITY])


def video_activity_view():
    """The video lesson's view: the activity alone; the player view is the level screen's."""
    write_in(VIDEO, VIDEO_FOLDER + "ClassroomActivityVideoView.prefab",
             node("ClassroomActivityVideoView", (0, 0, 0),
                  [comp(NS + "ClassroomActivityVideoView")]))


# ---- the bananas lesson's level events ----------------------------------------------------------

# The lesson's opening phrases, and its closing line naming the bananas on the lower rope (the
# parameter "number"), chosen by the descriptor's events as the lesson shows and at each accept.
BANANAS_COMPLETED = "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Completed_"
BANANAS_EVENT_PHRASES = {BANANAS_COMPLETED + str(n): "Great job! %d on the lower rope." % n
                         for n in range(1, 11)}


def bananas_level_events():
    folder = FV_FOLDER + "LevelDescriptors/"

    def write_asset(name, kind, fields):
        write_in(MAIN_FV, folder + name + ".asset", {"type": NS + kind, "fields": fields})
        return asset(MAIN_FV, folder + name + ".asset")
    starting = write_asset("BananasStartingPhrase", "StartingPhraseLevelDescriptor", {
        "_welcomingPhrase": BANANAS_PHRASE + "_Welcome",
        "_taskExplanationPhrase": BANANAS_PHRASE + "_Explanation"})
    ending = write_asset("BananasEndingPhrase", "EndingPhraseInsertParameterLevelDescriptor", {
        "_parameterName": "number", "_completedPhrase": BANANAS_COMPLETED + "{0}",
        "_completedPhraseDelay": 0.2, "_completedGoodbyePhraseDelay": 0.5})
    return [write_asset("BananasPhrases", "LevelDescriptorEvent", {
        "_conditions": {"_items": []}, "_descriptors": {"_items": [starting, ending]}})]


# ---- the bubble's dot patterns ------------------------------------------------------------------

# Counts 1 to 5: "$" a dot, "-" a gap, rows apart by line feeds; the 5 has three rows.
NUMBERS_PATTERNS = ["$", "$-$", "$-$\n-$-", "$-$\n$-$", "$-$\n-$-\n$-$"]


def numbers_pattern():
    write("Resources/NumbersPattern.asset.json", {
        "type": NS + "NumbersPattern",
        "fields": {"pattern": [{"_pattern": p} for p in NUMBERS_PATTERNS]}})


# ---- the digit-tracing lesson -------------------------------------------------------------------

# The level that plays it in the first block, and the number it writes: a 7, whose two strokes
# are straight.
TRACING_LEVELS = {"MathBlock1": "MathBlock1Level3"}
TRACING_NUMBER = 7
TRACING_PHRASE = "Classroom_Math_Block1_Drawing"
TRACING_PHRASES = {
    TRACING_PHRASE + "_Welcome": "Let's write a number!",
    TRACING_PHRASE + "_Explanation": "Trace the number with your finger, from the dot.",
    TRACING_PHRASE + "_Mis1": "Let's look together how to write it.",
    TRACING_PHRASE + "_Mis2": "Let's look once more how to write it.",
}
# The number names the bubble shows, 0 to 99.
ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
        "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def number_name(n):
    if n < 20:
        return ONES[n]
    return TENS[n // 10] + ("-" + ONES[n % 10] if n % 10 else "")


def number_tid(n):
    return "Classroom_Number_%d" % n


TEXTS += [(number_tid(n), "%d, %s" % (n, number_name(n))) for n in range(100)]
TEXTS += [("Classroom_Math_Block1_Drawing_Faq",
           "Trace each stroke of the number from its dot, then press OK.")]
TEXTS += number_lessons.TEXTS

# The digits' world: the lesson's camera as the bananas' (72 pixels a unit on 1280 x 720); a digit
# is DIGIT_SIZE units (its strokes inside -1.5 … 1.5 by -2.8 … 2.8), drawn STROKE_WIDTH wide.
DIGIT_SIZE = (3.6, 6.6)
STROKE_WIDTH = 1.0
FINGER_WIDTH = 1.2
CONTOUR_LAYER = 8
DIGIT_ORDER = 300
APPLE_ROW = (0.0, -3.9)


def arc(cx, cy, r, start, end, steps):
    """Points of a circle's arc from angle `start` to `end` (degrees, counter-clockwise when end
    is larger)."""
    return [(round(cx + r * math.cos(math.radians(start + (end - start) * k / steps)), 3),
             round(cy + r * math.sin(math.radians(start + (end - start) * k / steps)), 3))
            for k in range(steps + 1)]


def digit_strokes(d):
    """The digit's strokes in writing order, each a polyline from its starting point."""
    if d == 0:
        return [[(round(1.5 * math.cos(math.radians(90 + 15 * k)), 3),
                  round(2.8 * math.sin(math.radians(90 + 15 * k)), 3)) for k in range(25)]]
    if d == 1:
        return [[(-1.0, 1.6), (0.3, 2.8)], [(0.3, 2.8), (0.3, -2.8)]]
    if d == 2:
        return [arc(0, 1.4, 1.4, 160, -40, 10) + [(-1.5, -2.8), (1.5, -2.8)]]
    if d == 3:
        return [arc(0, 1.45, 1.35, 150, -90, 12) + arc(0, -1.35, 1.45, 90, -150, 12)[1:]]
    if d == 4:
        return [[(0.8, 2.8), (-1.5, -0.8), (1.5, -0.8)], [(0.8, 2.8), (0.8, -2.8)]]
    if d == 5:
        return [[(1.3, 2.8), (-1.2, 2.8)], [(-1.2, 2.8), (-1.3, 0.3)] + arc(0, -1.3, 1.5, 125, -145, 14)]
    if d == 6:
        return [[(1.0, 2.8), (-0.6, 1.8), (-1.4, -0.4)] + arc(0, -1.4, 1.4, 180, 540, 18)]
    if d == 7:
        return [[(-1.5, 2.8), (1.5, 2.8)], [(1.5, 2.8), (-0.4, -2.8)]]
    if d == 8:
        return [arc(0, 1.55, 1.25, 90, 450, 18), arc(0, -1.35, 1.45, 90, 450, 18)]
    return [arc(0, 1.35, 1.4, 0, 360, 18) + [(1.4, -2.8)]]


def segment_distance(u, v, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((u - a[0]) * dx + (v - a[1]) * dy) / length))
    return math.hypot(u - a[0] - t * dx, v - a[1] - t * dy)


def digit_png(d, rgba, width, dots=False):
    """The digit's strokes `width` units wide on a picture of DIGIT_SIZE, 20 pixels a unit; with
    `dots`, each stroke's start as a darker dot."""
    w, h = int(DIGIT_SIZE[0] * 20), int(DIGIT_SIZE[1] * 20)
    segments = [(a, b) for stroke in digit_strokes(d) for a, b in zip(stroke, stroke[1:])]
    starts = [stroke[0] for stroke in digit_strokes(d)] if dots else []
    dark = tuple(int(c * 0.6) for c in rgba[:3]) + (255,)

    def pixel(x, y):
        u = (x + 0.5) / 20 - DIGIT_SIZE[0] / 2
        v = DIGIT_SIZE[1] / 2 - (y + 0.5) / 20
        if any(math.hypot(u - s[0], v - s[1]) < 0.3 for s in starts):
            return dark
        if any(segment_distance(u, v, a, b) < width / 2 for a, b in segments):
            return rgba
        return (0, 0, 0, 0)
    return png(w, h, pixel)


def tracing_asset(name):
    return asset(TRACING, TRACING_FOLDER + name)


def tracing_reference(name):
    return reference(TRACING, TRACING_FOLDER + name)


def tracing_levels(block):
    """The block's tracing level, as the curriculum's levels are listed."""
    if block not in TRACING_LEVELS:
        return []
    return [(TRACING_LEVELS[block], REQUIRED, "Task",
             [(TRACING_ACTIVITY, [("number", str(TRACING_NUMBER))])])]


def tracing_descriptor():
    return activity_descriptor(
        TRACING_ACTIVITY, TRACING, tracing_reference("MathDrawingNumberView.prefab"), "Drawing",
        "Classroom_Math_Block1_Drawing_Faq", ACTIVITY_DEBUG[TRACING_ACTIVITY])


def tracing_sound(name, seconds, frequency, glide=0.0):
    return effect(TRACING, TRACING_FOLDER + "Sounds/", name, seconds, frequency, glide)


def digit_controller():
    """A digit's animator: "Open" pops it, "Move_out" shrinks it away."""
    def scale(keys):
        return [curve("", "Transform", "m_LocalScale." + axis, keys) for axis in "xy"]
    write_document_in(TRACING, TRACING_FOLDER + "Digit.controller", {
        "name": "Digit", "parameters": [{"name": "Open", "type": "Trigger"},
                                        {"name": "Move_out", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, wrap="Loop"),
                  clip_doc("Open", 0.6, scale([(0, 1.0), (0.3, 1.15), (0.6, 1.0)])),
                  clip_doc("Move_out", 0.8, scale([(0, 1.0), (0.8, 0.0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"),
            dict(trigger_state("Open", "Open"), transitions=[
                {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]),
            trigger_state("Move_out", "Move_out")],
            "anyStateTransitions": [{"to": t, "conditions": [{"mode": "If", "parameter": t}]}
                                    for t in ("Open", "Move_out")]}]})
    return tracing_asset("Digit.controller")


def stamp_png(size=64):
    """One dab of paint: a round blot with a wavy rim, so that each stamp's turn shows."""
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        angle = math.atan2(v, u)
        rim = 0.42 + 0.045 * math.sin(3 * angle) + 0.025 * math.sin(5 * angle + 1.0)
        cover = min(1.0, max(0.0, (rim - math.hypot(u, v)) * size))
        return (255, 255, 255, int(round(255 * cover)))
    return png(size, size, pixel)


def tracing_materials():
    """The stamps (quads showing a dab of paint, each turned its own way) write the stencil where
    the finger went; the filled digit shows only there."""
    write_bytes_in(TRACING, TRACING_FOLDER + "Materials/Stamp.png", stamp_png())
    write_document_in(TRACING, TRACING_FOLDER + "Materials/Stamp.mat", {
        "shader": "Stencil/Fill", "properties": {
            "_StencilMask": 1,
            "_MainTex": {"texture": tracing_asset("Materials/Stamp.png")}}})
    write_document_in(TRACING, TRACING_FOLDER + "Materials/Filled.mat", {
        "shader": "Sprites/Masked", "properties": {"_Stencil": 1}})
    write_document_in(TRACING, TRACING_FOLDER + "Materials/Brush.mat", {
        "shader": "Legacy Shaders/Particles/Alpha Blended",
        "properties": {"_TintColor": [1, 0.85, 0.3, 0.8]}})
    return (tracing_asset("Materials/Stamp.mat"), tracing_asset("Materials/Filled.mat"),
            tracing_asset("Materials/Brush.mat"))


def digit_template(d, controller, materials, sounds):
    """Digit d's template: its outline with the strokes' starting dots, the drawing layer on the
    contour layer with a collider over the digit, the filled digit the stamps reveal, and one
    contour curve per stroke."""
    stamp, filled, _ = materials
    name = "Digit%d" % d
    folder = TRACING_FOLDER + "Digits/"
    write_bytes_in(TRACING, folder + name + "Outline.png",
                   digit_png(d, (205, 215, 235, 255), STROKE_WIDTH + 0.2, dots=True))
    write_bytes_in(TRACING, folder + name + "Filled.png",
                   digit_png(d, (255, 255, 255, 255), STROKE_WIDTH + 0.2))
    strokes = digit_strokes(d)
    lines = [node("Line%d" % i, (0, 0, 0), [comp("Platform.BezierCurve", points=[
        {"position": v3(x, y), "handle1": v3(), "handle2": v3()} for x, y in stroke])])
        for i, stroke in enumerate(strokes)]
    size = {"x": DIGIT_SIZE[0], "y": DIGIT_SIZE[1]}
    layer = node("Layer", (0, 0, 0), [
        comp("Platform.BoxCollider2D", size={"x": 3.8, "y": 7.0}),
        comp(NS + "MathDrawingNumberLayerComponent",
             _lines=[ref("Layer/Lines/Line%d" % i, "Platform.BezierCurve")
                     for i in range(len(strokes))],
             _width=STROKE_WIDTH, _drawingFingerWidth=FINGER_WIDTH, _lineSegmentation=0.25,
             _contourCollisionLayerMask={"value": 1 << CONTOUR_LAYER},
             # Most of each stroke is enough: a finger that stops a little short still counts.
             _drawingCompleteLengthCoef=0.85,
             _maskMaterial=stamp,
             _filledSprite=ref("Layer/Filled", "Platform.SpriteRenderer"),
             _startSound=sounds["start"], _completeSound=sounds["complete"])], [
        node("Filled", (0, 0, -0.1), [comp(
            "Platform.SpriteRenderer", sprite=asset(TRACING, folder + name + "Filled.png"),
            drawMode="Sliced", size=size, color=color(0.95, 0.45, 0.3), sortingOrder=DIGIT_ORDER,
            materials=[filled])]),
        node("Lines", (0, 0, 0), [], lines)], layer=CONTOUR_LAYER)
    write_in(TRACING, folder + name + ".prefab", node(name, (0, 0, 0), [
        comp(NS + "MathDrawingNumberDescriptor",
             _drawingLayer=ref("Layer", NS + "MathDrawingNumberLayerComponent"),
             _animator=ref("", "Platform.Animator"),
             _showAllMask=ref("ShowAllMask"),
             _bubblePosition=ref("BubblePosition", "Platform.Transform"),
             _completeSound=sounds["digit"]),
        comp("Platform.Animator", controller=controller)], [
        node("Outline", (0, 0, 0.1), [comp(
            "Platform.SpriteRenderer", sprite=asset(TRACING, folder + name + "Outline.png"),
            drawMode="Sliced", size=size, sortingOrder=DIGIT_ORDER - 10)]),
        layer,
        # The whole digit revealed at once (the stencil over the digit's box).
        node("ShowAllMask", (0, 0, 0), [comp(
            "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
            size=size, sortingOrder=-1, materials=[stamp])], active=False),
        node("BubblePosition", (-1.6, 3.2, 0))]))
    return asset(TRACING, folder + name + ".prefab")


def apple_template(name, picture):
    return picture_node(name, (1.0, 1.0), picture, DIGIT_ORDER + 40)


def tracing_view():
    """The lesson's view: the camera, a slate behind the digits, the drawing area, the apples'
    row and templates, the paint brush, the help hand and the mascot; the ten digits are
    templates of their own."""
    red, green = (220, 50, 50, 255), (120, 200, 60, 255)
    apples = []
    for name, rgba in (("Apple", red), ("GreenApple", green)):
        write_bytes_in(TRACING, TRACING_FOLDER + "Sprites/%s.png" % name, picture_png(48, 48, [
            (rgba, ellipse(0.5, 0.45, 0.42, 0.4)),
            ((255, 255, 255, 120), ellipse(0.35, 0.58, 0.1, 0.08)),
            ((110, 70, 30, 255), box(0.47, 0.8, 0.53, 0.98)),
            ((60, 160, 60, 255), ellipse(0.65, 0.9, 0.12, 0.06))]))
        apples.append(tracing_asset("Sprites/%s.png" % name))
    sounds = {"start": tracing_sound("Start", 0.15, 520, 0.2),
              "complete": tracing_sound("Complete", 0.4, 660, 0.5),
              "draw": tracing_sound("Draw", 0.6, 300, 0.1)}
    write_bytes_in(TRACING, TRACING_FOLDER + "Sounds/DigitDone.wav", tone(0.5, 784, glide=0.3))
    sounds["digit"] = tracing_asset("Sounds/DigitDone.wav")
    controller = digit_controller()
    materials = tracing_materials()
    digits = [digit_template(d, controller, materials, sounds) for d in range(10)]
    hand = world_hand("HelpHand", (0, 0, -2))
    hand.pop("active")
    templates = node("Templates", (0, 60, 0), [], [
        apple_template("Apple", apples[0]), apple_template("GreenApple", apples[1]), hand])
    brush = node("PaintBrush", (0, 0, -0.5), [], [node("Particles", (0, 0, 0), [
        comp("Platform.ParticleSystem",
             main={"playOnAwake": False, "loop": True, "startLifetime": constant(0.4),
                   "startSpeed": constant(0.6), "startSize": constant(0.25), "maxParticles": 60},
             emission={"rateOverTime": constant(40)}),
        comp("Platform.ParticleSystemRenderer", materials=[materials[2]],
             sortingOrder=DIGIT_ORDER + 20)])])
    fields = {
        "WelcomingPhrase": TRACING_PHRASE + "_Welcome",
        "TaskExplanationPhrase": TRACING_PHRASE + "_Explanation",
        "CompletedPhrase": BANANAS_PHRASES["completed"],
        "GoodbyePhraseSuccess": "", "GoodbyePhraseFail": "",
        "CompletedPhraseDelay": 0.2,
        "_camera": ref("ActivityCamera", "Platform.Camera"),
        "_mossel": ref("Mossel", "Platform.Animator"),
        "_mosselSounds": common_asset("MosselSounds.asset"),
        "_helpHand": ref("Templates/HelpHand"),
        "_numberDescriptors": [dict(d) for d in digits],
        "_drawingConfig": {"MeshPointStep": 0.2, "MaxLinesCountPerLayer": 1000},
        "_paintBrush": ref("PaintBrush"),
        "_drawSound": sounds["draw"],
        "_boundsCollider": ref("DrawingArea", "Platform.BoxCollider2D"),
        "_appleTemplates": [ref("Templates/Apple"), ref("Templates/GreenApple")],
        "_appleCenterPosition": ref("AppleRow", "Platform.Transform"),
        "_appleFlyDuration": 1.3, "_appleDelay": 0.3, "_appleGap": 1.0,
        "_numberTids": [number_tid(n) for n in range(100)],
        "_helpingFilledColor": color(0.6, 0.8, 1.0, 0.7),
        "_letsLookTogetherHowToAudioName": TRACING_PHRASE + "_Mis1",
        "_letsLookTogetherAgainHowToAudioName": TRACING_PHRASE + "_Mis2",
    }
    write_in(TRACING, TRACING_FOLDER + "MathDrawingNumberView.prefab",
             node("MathDrawingNumberView", (0, 0, 0), [comp(NS + "MathDrawingNumberActivity",
                                                            **fields)], [
                 world_camera("ActivityCamera", ORTHO, draggable=False),
                 sprite("Wall", (20, 11), "#FFF4DC", (0, 0, 5), order=DIGIT_ORDER - 100),
                 sprite("Slate", (9.5, 7.6), "#3E6B4F", (0, 0.1, 4.9), order=DIGIT_ORDER - 99),
                 sprite("Grass", (20, 1.6), "#7BC67E", (0, -4.6, 4.8), order=DIGIT_ORDER - 98),
                 node("DrawingArea", (0, 0.1, 0), [
                     comp("Platform.BoxCollider2D", size={"x": 9.5, "y": 7.6})]),
                 node("AppleRow", (APPLE_ROW[0], APPLE_ROW[1], -0.5)),
                 brush,
                 mossel(DIGIT_ORDER - 30),
                 templates]))


# ---- the descriptor -----------------------------------------------------------------------------


def descriptor():
    write("Resources/Configs/Contents/Classroom.asset.json", {
        "type": NS + "ClassroomGameContent",
        "fields": {
            "_id": 16, "_analyticName": "Classroom", "_bundleBaseName": "classroom",
            # The wagon fetches the two main bundles; the sections' bundles follow when the
            # classroom starts or a section is tapped, an activity's when its level is.
            "_contentBundleName": MAIN,
            "_additionalContentBundleNames": [MAIN_FV],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonClassroom.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Classroom"},
                           "BackgroundColor": "#F2994A",
                           "BookmarkItems": [{"Text": "Cl"}]},
            "_resetProgressIcon": {"asset": "Sampler/Tile"},
            "LevelView": main_reference("UI/ClassroomLevelView.prefab"),
            "LevelResultView": main_reference("UI/ClassroomLevelResultView.prefab"),
            "PreassesmentResultView": main_reference("UI/ClassroomPreassesmentResultView.prefab"),
            "LevelContinueView": main_reference("UI/ClassroomLevelContinueView.prefab"),
            "SectionMapView": main_reference("UI/ClassroomSectionMapWindow.prefab"),
            "SectionsListView": main_reference("UI/ClassroomSectionsListWindow.prefab"),
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Math": [{"asset": "Configs/Skills/ClassroomSkillExercise"}]}


def exercise():
    # Counted in classroom levels finished with a result above 0.
    write("Resources/Configs/Skills/ClassroomSkillExercise.asset.json", {
        "type": NS + "ClassroomSkillExercise",
        "fields": {"_exerciseName": "Finish the classroom lessons", "_levels": [5, 15, 30]}})


# ---- the main configuration ---------------------------------------------------------------------

def section_asset(name):
    return main_asset("Sections/" + name)


def main_config():
    write_in(MAIN, MAIN_FOLDER + "ClassroomConfig.asset", {
        "type": NS + "ClassroomConfig",
        "fields": {
            "_listViewPrefab": main_asset("Views/ClassroomSectionsListView.prefab"),
            "_mapViewPrefab": main_asset("Views/ClassroomSectionMapView.prefab"),
            "_sectionsCollector": section_asset("SectionsCollector.asset"),
            **video_config_fields(),
            "_commonActivitiesBundles": [],
            "DisableNotifications": False,
            "Pushs": [{"Days": 1, "TitleTid": "Classroom_Push_Title",
                       "MessageTid": "Classroom_Push_Message1"},
                      {"Days": 3, "TitleTid": "Classroom_Push_Title",
                       "MessageTid": "Classroom_Push_Message3"}],
            "SectionsListConfig": {"Sections": [{"Type": t, "ComingSoon": soon}
                                                for t, soon in SECTIONS]},
            "SectionsDataConfigs": sections_data(),
        }})
    write_in(MAIN, MAIN_FOLDER + "Sections/SectionsCollector.asset", {
        "type": NS + "ClassroomSectionsFolderCollector",
        "fields": {"_assets": [section_asset(SECTION + ".asset")]}})


# ---- the math section: its configuration and map blocks -----------------------------------------

# The map shows one block at a time: its levels stand in columns of three, going down the first
# column, up the next and so on, from left to right (block space: x from 0, y up); ground tiles
# 16 world units wide cover the columns. The map camera shows 17.8 x 10 units, so about six
# columns at once.
TILE_WIDTH = 16.0
COLUMN_STEP = 2.7
ROWS = (2.3, -0.3, -2.9)
FIRST_COLUMN = 1.6
# Exam analyzers by block: the mistakes a passed exam may hold.
ACCEPTABLE_MISTAKES = 1


def level_position(index):
    column, row = divmod(index, len(ROWS))
    if column % 2 == 1:
        row = len(ROWS) - 1 - row
    return (round(FIRST_COLUMN + column * COLUMN_STEP, 3), ROWS[row])


def map_levels(levels):
    """The markers: a level whose previous level is its own id starts a road of its own."""
    result = []
    for index, (level, kind, _, _, previous) in enumerate(levels):
        result.append({"Id": level, "PreviousLevelId": previous, "Title": str(index + 1),
                       "Type": kind, "Position": v3(*level_position(index)), "Road": []})
    return result


def block_tiles(block_index, levels):
    last = level_position(len(levels) - 1)[0]
    count = max(1, math.ceil((last + FIRST_COLUMN + COLUMN_STEP) / TILE_WIDTH))
    ground = "Meadow" if block_index % 2 == 0 else "Beach"
    return [ground] * count


def block_data(block_index, block, levels):
    # The tree and the bush stand past the last column.
    x = round(level_position(len(levels) - 1)[0] + COLUMN_STEP, 3)
    return {"Id": block, "Tiles": block_tiles(block_index, levels),
            "Environment": [
                {"Id": "Tree", "Order": 1, "Position": v3(x, 1.4), "Scale": v3(1, 1, 1),
                 "Rotate": v3()},
                {"Id": "Bush", "Order": 2, "Position": v3(x, -2.4), "Scale": v3(1, 1, 1),
                 "Rotate": v3()}],
            "Levels": map_levels(levels)}


def section_config():
    blocks = []
    for index, (block, levels) in enumerate(BLOCKS):
        name = "Sections/%s/%s.asset" % (SECTION, block)
        write_in(MAIN, MAIN_FOLDER + "Sections/%s/%sExamAnalyzer.asset" % (SECTION, block), {
            "type": NS + "MistakesExamLevelAnalyzer",
            "fields": {"AcceptableMistakesAmount": ACCEPTABLE_MISTAKES}})
        write_in(MAIN, MAIN_FOLDER + name, {
            "type": NS + "ClassroomSectionMapBlockConfig",
            "fields": {
                "MapTid": "Classroom_Map_%s" % block,
                "ExamAnalyzer": section_asset("%s/%sExamAnalyzer.asset" % (SECTION, block)),
                "ListItem": main_asset("Views/ListItem%d.prefab" % (index + 1)),
                "Data": block_data(index, block, levels),
                "CommingSoon": False,
                "IgnorePreassasmentWelcomeAudio": False}})
        blocks.append(main_asset(name))
    write_in(MAIN, MAIN_FOLDER + "Sections/%s.asset" % SECTION, {
        "type": NS + "ClassroomSectionConfig",
        "fields": {
            "MapVersion": 1,
            "Bundle": SECTION_BUNDLE,
            "SectionConfigRef": reference(SECTION_BUNDLE, SECTION_FOLDER + "MathMapConfig.asset"),
            "Blocks": blocks,
            "GoalGreeting": "classroom_goal_greeting",
            "IdealGoalGreeting": "classroom_ideal_goal_greeting",
            "Goals": [{"Id": goal, "Icon": {"asset": "Sampler/Star"}, "TitleTid": title,
                       "AudioId": audio} for goal, title, audio in GOALS]}})


# ---- the activity configuration, descriptors, music and common sounds ---------------------------


def bananas_asset(name):
    return asset(BANANAS, BANANAS_FOLDER + name)


def bananas_reference(name):
    return reference(BANANAS, BANANAS_FOLDER + name)


# The common sounds, found by asset name: (name, seconds, frequency, glide).
COMMON_SOUNDS = [("island_tap", 0.12, 660, 0.3), ("button_ui", 0.08, 880, 0.0),
                 ("level_done", 0.6, 523, 0.5), ("level_fail", 0.5, 330, -0.3),
                 ("level_star_1", 0.2, 784, 0.1), ("level_star_2", 0.2, 880, 0.1),
                 ("level_star_3", 0.3, 988, 0.2)]


def music(name, notes, bass):
    write_bytes_in(MAIN_FV, FV_FOLDER + "Music/%s.wav" % name, melody(notes, 0.3, bass))
    return sound_asset(MAIN_FV, FV_FOLDER + "Music/%s.asset" % name,
                       FV_FOLDER + "Music/%s.wav" % name)


def rewind_effect():
    """The rewind demonstration's overlay: a tinted screen with a rewind mark."""
    write_in(MAIN_FV, FV_FOLDER + "RewindEffect.prefab", ui("RewindEffect", stretch(), [], [
        ui("Tint", stretch(), [image(color(0.3, 0.4, 0.8, 0.25), raycast=False)]),
        ui("Mark", rect((300, 300), (-250, -250), (1, 1)), [image(color(1, 1, 1, 0.8),
                                                                  raycast=False)],
           [icon_child("Replay")])]))
    return fv_asset("RewindEffect.prefab")


# What the debug menu lists of each activity descriptor: its curriculum block (from 0), its place
# in the lists and its sample parameter sets, in order.
ACTIVITY_DEBUG = {
    BANANAS_ACTIVITY: (0, 1, [{"number": "3"}, {"number": "2", "oneLess": "true"}]),
    VIDEO_ACTIVITY: (0, 2, [dict(video_lesson("MathBlock1")[1])]),
    TRACING_ACTIVITY: (0, 3, [{"number": str(TRACING_NUMBER)}, {"number": "40"}, {"number": "0"}]),
    **number_lessons.ACTIVITY_DEBUG,
}


def activity_config():
    sounds = [effect(MAIN_FV, FV_FOLDER + "Sounds/", name, seconds, frequency, glide)
              for name, seconds, frequency, glide in COMMON_SOUNDS]
    write_in(MAIN_FV, FV_FOLDER + "Activities/ActivitiesCollector.asset", {
        "type": NS + "ClassroomActivitiesFolderCollector",
        "fields": {"_assets": [fv_asset("Activities/%s.asset" % BANANAS_ACTIVITY),
                               video_descriptor(), tracing_descriptor()] +
                              number_lessons.descriptors()}})
    activity_descriptor(
        BANANAS_ACTIVITY, BANANAS, bananas_reference("MathMakeMathrackOneMoreOneLessView.prefab"),
        "Bananas", "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Faq",
        ACTIVITY_DEBUG[BANANAS_ACTIVITY], events=bananas_level_events())
    write_in(MAIN_FV, FV_FOLDER + "ClassroomActivityConfig.asset", {
        "type": NS + "ClassroomActivityConfig",
        "fields": {
            "_activitiesCollector": fv_asset("Activities/ActivitiesCollector.asset"),
            "_rewindEffect": rewind_effect(),
            "_mainMusic": music("MainTheme", [523.25, 659.25, 783.99, 659.25, 587.33, 698.46,
                                              880.0, 698.46], [130.81, 174.61]),
            "_levelMusic": music("LevelTheme", [392.0, 493.88, 587.33, 493.88, 440.0, 523.25,
                                                659.25, 523.25], [98.0, 110.0]),
            "_commonSounds": sounds,
            # The first look at the answer a second after the lesson starts.
            "_activityResultCheckTimeout": 1.0,
            "_commonActivitiesBundles": [],
        }})


# ---- the math section's phrases -----------------------------------------------------------------

BANANAS_PHRASE = "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess"
# Phrase ids the bananas view names (its string fields).
BANANAS_PHRASES = {
    "welcome": BANANAS_PHRASE + "_Welcome",
    "explanation": BANANAS_PHRASE + "_Explanation",
    "completed": "classroom_completed_great_job",
    "letsHang": BANANAS_PHRASE + "_LetsHangBanana",
    "andOneMore": BANANAS_PHRASE + "_AndOneMore",
    "letsCount": BANANAS_PHRASE + "_LetsCountTogether",
}
NUMBERS = range(1, 11)


def phrases():
    """The section's spoken lines: phrase id → text (plain clips)."""
    lines = {
        BANANAS_PHRASES["welcome"]: "The monkey wants bananas!",
        BANANAS_PHRASES["explanation"]: "Hang bananas on the lower rope.",
        BANANAS_PHRASES["completed"]: "Great job!",
        BANANAS_PHRASES["letsHang"]: "Hang a banana on the lower rope.",
        BANANAS_PHRASES["andOneMore"]: "And one more!",
        BANANAS_PHRASES["letsCount"]: "Let's count the bananas together.",
        "Classroom_BlockIsNotOpened": "Finish the levels before it first.",
        "classroom_nowTryToSolveItYourself": "Now try to solve it yourself.",
        "classroom_goal_greeting": "Well done! Here is what you can do.",
        "classroom_ideal_goal_greeting": "Perfect! You know it all.",
    }
    spoken = {"OneMore": "One more.", "OneLess": "One less."}
    spoken.update({goal: line for goal, _, _, _, line in placement_lessons.GOALS})
    for goal, _, audio in GOALS:
        lines[audio] = spoken[goal]
    lines.update(BANANAS_EVENT_PHRASES)
    lines.update(TRACING_PHRASES)
    lines.update(number_lessons.phrases())
    for n in NUMBERS:
        lines["classroom_number_%d" % n] = str(n)
        lines["classroom_make_mathrack_oneMore_%d" % n] = "%d is one more than %d." % (n, n - 1)
        lines["classroom_make_mathrack_oneLess_%d" % n] = "%d is one less than %d." % (n, n + 1)
    return lines


# Phrases played as sound assets (".asset" over the clip).
SOUND_PHRASES = {"Classroom_goodbye_success": "Bye bye!",
                 "Classroom_goodbye_failure": "Let's try again."}


def localized_bundle():
    write("Bundles/%s/.bundle.json" % SECTION_LOCALIZED, {"root": ASSETS_ROOT})

    def clip_name(name):
        return "%s%s_%s.ogg" % (LOCALIZATION_FOLDER, name, LANGUAGE)
    for name, line in sorted(phrases().items()):
        write_spoken_ogg("Bundles/%s/%s" % (SECTION_LOCALIZED, clip_name(name)), line)
    for name, line in sorted(SOUND_PHRASES.items()):
        write_spoken_ogg("Bundles/%s/%s" % (SECTION_LOCALIZED, clip_name(name)), line)
        sound_asset(SECTION_LOCALIZED, "%s%s_%s.asset" % (LOCALIZATION_FOLDER, name, LANGUAGE),
                    clip_name(name))


# ---- the level screen and the result, continue and placement-result screens --------------------

LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT_UI = "Platform.RichTextUI"
GREEN, RED, BLUE = color(0.3, 0.75, 0.35), color(0.92, 0.34, 0.34), color(0.25, 0.5, 0.95)
YELLOW, GREY = color(0.98, 0.8, 0.25), color(0.55, 0.55, 0.6)


def group(name, rect_values, children=(), alpha=1.0, extra=(), active=True):
    """A canvas group and its children; a hidden group blocks no taps."""
    return ui(name, rect_values, [comp("Platform.CanvasGroup", m_Alpha=alpha,
                                       m_Interactable=alpha > 0, m_BlocksRaycasts=alpha > 0)] +
              list(extra), children, active=active)


def localized_label(path, key="", size=60, colour=color(0.2, 0.2, 0.3)):
    """A text and its localized key (the key set by the code when empty)."""
    return [label("", size, colour),
            comp(LOCALIZED, _key=key, _targetText=ref(path, TEXT_UI))]


def hand(name, rect_values):
    """A pointing hand (a palm and a finger), hidden until a hint shows it."""
    return ui(name, rect_values, [], [
        ui("Palm", rect((150, 170), (0, -40)), [image(color(1, 0.85, 0.7), raycast=False)]),
        ui("Finger", rect((50, 120), (0, 90)), [image(color(1, 0.85, 0.7), raycast=False)]),
    ], active=False)


def level_item():
    """One activity's mark in the level's progress row: one group per state. The view uses it as
    the first mark and clones the others from it."""
    base = "Content/ActivitiesList/Item/"

    def state(name, colour, shown):
        return group(name, stretch(), [], alpha=1.0 if shown else 0.0,
                     extra=[image(colour, raycast=False)])
    item = ui("Item", rect((110, 110)), [comp(NS + "ClassroomLevelItemInformer",
                                              **{"_" + n[0].lower() + n[1:]: ref(base + n, "Platform.CanvasGroup")
                                                 for n in ("Empty", "EndEmpty", "Passed",
                                                           "Completed", "Failed", "Current")})], [
        state("Empty", color(1, 1, 1, 0.8), True),
        state("EndEmpty", color(0.95, 0.9, 0.7, 0.8), False),
        state("Passed", GREY, False),
        state("Completed", GREEN, False),
        state("Failed", RED, False),
        state("Current", YELLOW, False),
    ])
    return item


def bubble():
    path = "Bubble"
    return group(path, rect((1400, 360), (0, 200)), [
        ui("Tail", rect((120, 120), (-700, 0)), [image(color(1, 1, 1), raycast=False)]),
        ui("Text", rect((1300, 300)), localized_label(path + "/Text", size=80)),
        # A lesson's filmed scene objects (the two-rope abacus's pattern card), over the text.
        ui("Picture", rect((300, 300)), [comp("Platform.RawImage", m_RaycastTarget=False)],
           active=False),
    ], alpha=0.0, extra=[image(color(1, 1, 1), raycast=False),
                         comp("Platform.Outline", m_EffectColor=color(0.3, 0.3, 0.4),
                              m_EffectDistance={"x": 6, "y": -6}),
                         comp(NS + "ClassroomLevelBubbleInformer",
                              _canvasGroup=ref(path, "Platform.CanvasGroup"),
                              _tail=ref(path + "/Tail", "Platform.Transform"),
                              _localizedText=ref(path + "/Text", LOCALIZED),
                              _text=ref(path + "/Text", TEXT_UI),
                              _rectTransform=ref(path, "Platform.RectTransform"),
                              _outline=ref(path, "Platform.Outline"),
                              _picture=ref(path + "/Picture", "Platform.RawImage"))])


def level_view():
    """The level screen over the activity: the progress row at the top, exit at the top left,
    the task button at the top right, accept at the bottom right, restart beside it; the task
    popup, the bubble, the hands and the lockers."""
    view = NS + "ClassroomLevelViewInformer"
    target = ref("", view)
    controls = "Controls/"

    def control(name, rect_values, fill, method, text=None, extra=(), children=(), icon=None):
        return button(name, rect_values, fill, on_click=call(target, method), text=text,
                      text_size=110, extra=extra, children=children, icon=icon)
    accept = control("AcceptButton", rect((420, 420), (-300, 300), (1, 0)), GREEN,
                     "OnAcceptButtonPressedHandler", None, children=[
                         icon_child("Check", node="Normal"),
                         ui("Glow", rect((480, 480)), [image(color(1, 0.95, 0.4, 0.6),
                                                             raycast=False)], active=False)])
    faq_popup = group("FaqPopup", stretch(), [
        ui("Panel", rect((2200, 1000)), [image(color(0.98, 0.95, 0.86))], [
            ui("Title", rect((2000, 160), (0, 360)), localized_label("FaqPopup/Panel/Title",
                                                                     size=90)),
            ui("Text", rect((2000, 600), (0, -60)), localized_label("FaqPopup/Panel/Text",
                                                                    size=70))]),
    ], alpha=0.0, extra=[image(color(0.1, 0.1, 0.2, 0.5)),
                         comp("AdvancedButton", onClick=call(target,
                                                             "OnFaqPopupPressedHandler"))])
    music = ui("MusicToggle", rect((200, 200), (-560, -170), (1, 1)), [
        image(BLUE), comp("Platform.Toggle", isOn=True,
                          graphic=ref(controls + "MusicToggle/On", "Platform.Image"),
                          onValueChanged=[{"target": target, "method": "OnMusicToggleHandler",
                                           "dynamic": True}])], [
        ui("On", rect((120, 120)), [image(color(1, 1, 1), raycast=False)])], active=False)
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomLevelView.prefab", back_key(ui("ClassroomLevelView", stretch(), [
        comp(view,
             _itemTemplate=ref("Content/ActivitiesList/Item", NS + "ClassroomLevelItemInformer"),
             _content=ref("Content"),
             _faqButton=ref(controls + "FaqButton"),
             _acceptButton=ref(controls + "AcceptButton"),
             _passButton=ref(controls + "PassButton"),
             _restartButton=ref(controls + "RestartButton"),
             _restartInTutorialVideoButton=ref(controls + "RestartInTutorialVideoButton"),
             _failButton=ref(controls + "FailButton"),
             _exitButton=ref(controls + "ExitButton"),
             _videoButton=ref(controls + "VideoButton"),
             _musicToggle=ref(controls + "MusicToggle", "Platform.Toggle"),
             _faqPopup=ref("FaqPopup", "Platform.CanvasGroup"),
             _controlGroup=ref("Controls", "Platform.CanvasGroup"),
             _activitiesList=ref("Content/ActivitiesList"),
             _faqTitle=ref("FaqPopup/Panel/Title", LOCALIZED),
             _faqText=ref("FaqPopup/Panel/Text", LOCALIZED),
             _replayScreenLocker=ref("ReplayScreenLocker", "Platform.Image"),
             _screenLocker=ref("ScreenLocker", "Platform.Image"),
             _additionalEffect=ref("AdditionalEffect", "Platform.Transform"),
             _acceptButtonNormalStyle=ref(controls + "AcceptButton/Normal"),
             _acceptButtonGlowStyle=ref(controls + "AcceptButton/Glow"),
             _bubble=ref("Bubble", NS + "ClassroomLevelBubbleInformer"),
             _acceptHelpHand=ref("AcceptHelpHand"),
             _faqHelpHand=ref("FaqHelpHand"),
             _shadePlane=ref("ShadePlane"),
             _clickSound=fv_asset("Sounds/button_ui.asset"))], [
        ui("ShadePlane", stretch(), [image(color(0, 0, 0, 0.35), raycast=False)], active=False),
        ui("Content", rect((1400, 160), (0, -110), (0.5, 1)), [], [
            ui("ActivitiesList", stretch(), [
                comp("Platform.HorizontalLayoutGroup", m_Spacing=30,
                     m_ChildAlignment="MiddleCenter", m_ChildControlWidth=False,
                     m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                     m_ChildForceExpandHeight=False)], [level_item()])]),
        bubble(),
        group("Controls", stretch(), [
            control("ExitButton", rect((220, 220), (170, -170), (0, 1)), RED,
                    "OnBackButtonPressedHandler", icon="Back"),
            control("FaqButton", rect((220, 220), (-170, -170), (1, 1)), BLUE,
                    "OnFAQButtonPressedHandler", icon="Help"),
            accept,
            control("RestartButton", rect((260, 260), (-800, 230), (1, 0)), YELLOW,
                    "OnRestartButtonPressedHandler", icon="Replay"),
            control("PassButton", rect((220, 220), (-420, -170), (1, 1)), GREY,
                    "OnPassButtonPressedHandler", icon="Skip"),
            control("FailButton", rect((220, 220), (-680, -170), (1, 1)), RED,
                    "OnPassButtonPressedHandler", icon="Close"),
            control("VideoButton", rect((260, 260), (230, 230), (0, 0)), BLUE,
                    "OnPlayTutorialVideoButtonPressedHandler", icon="Video"),
            control("RestartInTutorialVideoButton", rect((260, 260), (560, 230), (0, 0)), YELLOW,
                    "OnRestartFromVideoButtonPressedHandler", icon="Replay"),
            music,
        ]),
        faq_popup,
        hand("AcceptHelpHand", rect((300, 300), (-300, 560), (1, 0))),
        hand("FaqHelpHand", rect((300, 300), (-170, -420), (1, 1))),
        ui("AdditionalEffect", stretch()),
        ui("ReplayScreenLocker", stretch(), [dict(image(color(0, 0, 0, 0)), enabled=False)]),
        ui("ScreenLocker", stretch(), [dict(image(color(0, 0, 0, 0)), enabled=False)]),
    ]), "Controls/ExitButton"))


def result_view():
    """The level's result: the stars, the mascot and the text, then on by itself."""
    view = NS + "ClassroomLevelResultViewInformer"
    target = ref("", view)
    star = {"asset": "Sampler/Star"}
    stars = [ui("Star%d" % i, rect((260, 260), ((i - 1) * 320, 180 + (40 if i == 1 else 0))),
                [comp("Platform.Image", m_Sprite=star, m_Color=YELLOW, m_RaycastTarget=False,
                      m_Type="Filled", m_FillMethod="Horizontal", m_FillAmount=0.0)])
             for i in range(3)]
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomLevelResultView.prefab",
             ui("ClassroomLevelResultView", stretch(), [
                 comp(view, _winObj=ref("Panel/Win"), _loseObj=ref("Panel/Lose"),
                      _stars=[ref("Panel/Stars/Star%d" % i, "Platform.Image") for i in range(3)],
                      _text=ref("Panel/Text", LOCALIZED),
                      _mascot=ref("Panel/Mascot", "Platform.SkeletonGraphic"),
                      _showDuration=3.0,
                      _textsKeys=["Classroom_Result_Low", "Classroom_Result_Middle",
                                  "Classroom_Result_High"])], [
                 ui("Shade", stretch(), [image(color(0.1, 0.1, 0.2, 0.6))]),
                 ui("Panel", rect((2000, 1300)), [image(color(0.98, 0.95, 0.86))], [
                     ui("Win", rect((1800, 200), (0, 520)), [label("Well done!", 110, GREEN)]),
                     ui("Lose", rect((1800, 200), (0, 520)), [label("Try again!", 110, RED)],
                        active=False),
                     ui("Stars", rect((1200, 400), (0, 120)), [], [
                         ui("Back%d" % i, rect((260, 260), ((i - 1) * 320, 180 + (40 if i == 1 else 0))),
                            [comp("Platform.Image", m_Sprite=star, m_Color=color(0.85, 0.85, 0.85),
                                  m_RaycastTarget=False)]) for i in range(3)] +
                        stars),
                     ui("Mascot", rect((300, 300), (-700, -300)), [
                         comp("Platform.SkeletonGraphic",
                              skeletonDataAsset=main_asset("UI/Mascot.json"))]),
                     ui("Text", rect((1400, 200), (0, -200)), localized_label("Panel/Text",
                                                                              size=80)),
                     button("TryAgainButton", rect((360, 220), (-300, -480)), YELLOW,
                            on_click=call(target, "OnTryAgainButtonPressedHandler"), icon="Replay"),
                     button("NextButton", rect((360, 220), (300, -480)), GREEN,
                            on_click=call(target, "OnNextButtonPressedHandler"), icon="Next"),
                 ])]))


def continue_view():
    view = NS + "ClassroomLevelContinueViewInformer"
    target = ref("", view)
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomLevelContinueView.prefab",
             ui("ClassroomLevelContinueView", stretch(), [comp(view)], [
                 ui("Shade", stretch(), [image(color(0.1, 0.1, 0.2, 0.6))]),
                 ui("Panel", rect((1600, 900)), [image(color(0.98, 0.95, 0.86))], [
                     ui("Title", rect((1400, 200), (0, 250)),
                        localized_label("Panel/Title", "Classroom_Continue_Title", 90)),
                     button("RestartButton", rect((500, 300), (-320, -150)), YELLOW,
                            on_click=call(target, "OnRestartButtonPressedHandler"), icon="Replay"),
                     button("ContinueButton", rect((500, 300), (320, -150)), GREEN,
                            on_click=call(target, "OnContinueButtonPressedHandler"),
                            icon="Next")])]))


def preassesment_result_view():
    view = NS + "ClassroomPreassesmentResultViewInformer"
    target = ref("", view)
    goals = "Panel/Goals/"
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomPreassesmentResultView.prefab",
             ui("ClassroomPreassesmentResultView", stretch(), [
                 comp(view, _itemTemplate=ref(goals + "Goal"))], [
                 ui("Shade", stretch(), [image(color(0.1, 0.1, 0.2, 0.6))]),
                 ui("Panel", rect((2000, 1200)), [image(color(0.98, 0.95, 0.86))], [
                     ui("Title", rect((1800, 200), (0, 450)),
                        localized_label("Panel/Title", "Classroom_Preassesment_Title", 90)),
                     ui("Goals", rect((1800, 600), (0, 0)), [
                         comp("Platform.HorizontalLayoutGroup", m_Spacing=40,
                              m_ChildAlignment="MiddleCenter", m_ChildControlWidth=False,
                              m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                              m_ChildForceExpandHeight=False)], [
                         # Four goals side by side fit the row.
                         ui("Goal", rect((400, 500)), [], [
                             ui("Icon", rect((300, 300), (0, 60)), [image(color(1, 1, 1),
                                                                          raycast=False)]),
                             ui("Title", rect((390, 140), (0, -170)),
                                localized_label(goals + "Goal/Title", size=60))])]),
                     button("CloseButton", rect((360, 220), (0, -450)), GREEN,
                            on_click=call(target, "OnCloseButtonClicked"), icon="Next")])]))


def mascot_skeleton():
    """The mascot of the result screen: one slot and a happy hop."""
    write_bytes_in(MAIN, MAIN_FOLDER + "UI/Mascot.png",
                   picture_png(64, 64, [((120, 190, 90, 255), ellipse(0.5, 0.42, 0.4, 0.36)),
                                        ((255, 255, 255, 255), ellipse(0.36, 0.58, 0.1, 0.12)),
                                        ((255, 255, 255, 255), ellipse(0.64, 0.58, 0.1, 0.12)),
                                        ((30, 30, 40, 255), ellipse(0.37, 0.57, 0.05, 0.06)),
                                        ((30, 30, 40, 255), ellipse(0.63, 0.57, 0.05, 0.06)),
                                        ((200, 60, 60, 255), ellipse(0.5, 0.3, 0.14, 0.06))]))
    write_in(MAIN, MAIN_FOLDER + "UI/Mascot", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "width": 300, "height": 300}}}}],
        "atlas": [{"texture": "Mascot.png"}],
        "animations": [
            {"name": "Idle", "duration": 1.0},
            {"name": "Fun", "duration": 0.8, "bones": {"body": {"translate": [
                {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 60},
                {"time": 0.8, "x": 0, "y": 0}]}}},
            {"name": "Sad", "duration": 0.8, "bones": {"body": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 0.4, "angle": -10},
                {"time": 0.8, "angle": 0}]}}}]})


# ---- the sections list --------------------------------------------------------------------------

# The list's world: the camera at rest shows 10 world units high, 72 pixels a unit on 1280 x 720,
# world (x, y) at (640 + 72x, 360 - 72y); items stand ITEMS_DELTA apart from x 0.
ITEMS_DELTA = 8.0
ITEM_SIZE = (6.0, 5.0)
QUESTS = "Velmoor.App.DailyQuests.DailyQuestsButton"
MENU = "Velmoor.App.MainMenu."


def hint_cloud(path, key):
    """The caption cloud over an item, as the wagons have it: a title scaled to its text."""
    title = text("Title", "", 4, (0, 0, -0.1), "#333344", order=61)
    title["components"].append(comp(LOCALIZED, _key=key,
                                    _targetText=ref(path + "/Title", "Platform.RichTextWorld")))
    return node("LocalizedCloud", (0, 3.1, -0.2), [
        comp(MENU + "LocalizedHintHierarchy",
             Title=ref(path + "/Title", "Platform.RichTextWorld"),
             LocalizedText=ref(path + "/Title", LOCALIZED),
             CloudTransform=ref(path + "/Back", "Platform.Transform"))], [
        node("Back", (0, 0, 0), [], [sprite("Puff", (4.2, 1.2), "#FFFFFF", order=60,
                                            shape="Panel")]),
        title])


def island_skeleton(name, rgb):
    """An island of the list: one slot whose picture is drawn here, and a tap wobble."""
    light = tuple(min(255, c + 60) for c in rgb)
    write_bytes_in(MAIN, MAIN_FOLDER + "Views/%s.png" % name, picture_png(96, 80, [
        ((90, 160, 220, 255), ellipse(0.5, 0.18, 0.48, 0.14)),
        (rgb + (255,), ellipse(0.5, 0.4, 0.42, 0.3)),
        (light + (255,), ellipse(0.42, 0.5, 0.22, 0.14)),
        ((120, 85, 60, 255), box(0.62, 0.45, 0.66, 0.75)),
        ((60, 150, 70, 255), ellipse(0.64, 0.8, 0.12, 0.1))]))
    write_in(MAIN, MAIN_FOLDER + "Views/%sSkeleton" % name, {
        "bones": [{"name": "root"}, {"name": "island", "parent": "root"}],
        "slots": [{"name": "island", "bone": "island", "attachment": "island"}],
        "skins": [{"name": "default", "attachments": {"island": {"island": {
            "width": ITEM_SIZE[0], "height": ITEM_SIZE[1]}}}}],
        "atlas": [{"texture": name + ".png"}],
        "animations": [
            {"name": "Idle", "duration": 2.0, "bones": {"island": {"translate": [
                {"time": 0, "x": 0, "y": 0}, {"time": 1.0, "x": 0, "y": 0.1},
                {"time": 2.0, "x": 0, "y": 0}]}}},
            {"name": "Tap", "duration": 0.5, "bones": {"island": {"scale": [
                {"time": 0, "x": 1, "y": 1}, {"time": 0.25, "x": 1.08, "y": 0.94},
                {"time": 0.5, "x": 1, "y": 1}]}}}]})
    return main_asset("Views/%sSkeleton.json" % name)


def item_controller():
    """The item's animator: "Tap" wobbles the island once."""
    write_document_in(MAIN, MAIN_FOLDER + "Views/ListItem.controller", {
        "name": "ListItem", "parameters": [{"name": "Tap", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, wrap="Loop"),
                  clip_doc("Tap", 0.5, [curve("Picture", "Transform", "m_LocalScale.y",
                                              [(0, 1.0), (0.25, 0.92), (0.5, 1.0)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"),
            {"name": "Tap", "motion": "Tap",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}],
            "anyStateTransitions": [{"to": "Tap", "conditions": [
                {"mode": "If", "parameter": "Tap"}]}]}]})
    return main_asset("Views/ListItem.controller")


def item_state():
    """The overlay an item clones over its island: one object per state, a world-space canvas a
    hundred units a world unit."""
    state = NS + "ClassroomSectionListItemState"

    def world_rect(size, pos=(0, 0)):
        return rect(size, pos)

    def part(name, children, active=False, components=()):
        return ui(name, stretch(), list(components), children, active=active)
    downloading = part("Downloading", [
        ui("Bar", world_rect((360, 40), (0, -150)), [image(color(0.2, 0.2, 0.25, 0.8), False)], [
            ui("Progress", rect((0, 0), (0, 0), (0, 0), (0.35, 1), (0, 0.5)),
               [image(color(0.3, 0.8, 1.0), False)])])])
    coming = part("ComingSoon", [
        ui("Title", world_rect((400, 80), (0, -150)),
           [label("", 40, color(0.2, 0.2, 0.3)),
            comp(LOCALIZED, _key="Classroom_ComingSoon",
                 _targetText=ref("ComingSoon/Title", TEXT_UI))])])
    not_loaded = part("NotLoaded", [
        ui("Arrow", world_rect((90, 90), (0, -150)), [image(BLUE, False)],
           [icon_child("Download")])])
    play = part("Play", [ui("Button", world_rect((110, 110), (0, -150)), [image(GREEN, False)],
                            [icon_child("Play")])])
    locked = ui("Locked", stretch(), [comp("Platform.CanvasGroup", m_Alpha=1.0,
                                           m_Interactable=False, m_BlocksRaycasts=False)], [
        ui("Shade", world_rect((600, 500)), [image(color(0.2, 0.2, 0.3, 0.45), False)]),
        ui("Lock", world_rect((120, 140), (0, 0)), [image(color(0.85, 0.7, 0.3), False)])],
        active=False)
    news = ui("News", world_rect((70, 70), (230, 190)), [image(RED, False)], active=False)
    root = ui("ListItemState", world_rect((600, 500)), [
        comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=50,
             m_OverrideSorting=True),
        comp(state, _downloadingState=ref("Downloading"),
             _downloadingProgress=ref("Downloading/Bar/Progress", "Platform.RectTransform"),
             _comingSoonState=ref("ComingSoon"),
             _comingSoonTitle=ref("ComingSoon/Title", LOCALIZED),
             _notLoadedState=ref("NotLoaded"), _playState=ref("Play"),
             _lockedState=ref("Locked", "Platform.CanvasGroup"), _animators=[],
             _notification=ref("News"))],
        [locked, downloading, coming, not_loaded, play, news])
    root["rectTransform"]["scale"] = v3(0.01, 0.01, 1)
    write_in(MAIN, MAIN_FOLDER + "Views/ListItemState.prefab", root)
    return main_asset("Views/ListItemState.prefab")


# The list's items: (file, skeleton name, colour, caption key).
LIST_ITEMS = [("ListItem1", "IslandMath1", (240, 170, 90), "Classroom_Map_MathBlock1"),
              ("ListItem2", "IslandMath2", (120, 200, 110), "Classroom_Map_MathBlock2"),
              ("ListItemComingSoon", "IslandSoon", (170, 170, 180), "Classroom_ComingSoon")]


def list_items():
    controller = item_controller()
    state = item_state()
    for pos, (name, skeleton, rgb, key) in enumerate(LIST_ITEMS):
        item = NS + "ClassroomSectionListItem"
        write_in(MAIN, MAIN_FOLDER + "Views/%s.prefab" % name, node(name, (0, 0, 0), [
            comp(item, _skeletonMeshRenderer=ref("Picture", "Platform.MeshRenderer"),
                 _localizedHintHierarchy=ref("LocalizedCloud", MENU + "LocalizedHintHierarchy"),
                 _stateUIPrefab=state, _animator=ref("", "Platform.Animator"),
                 # Its place in the row, ITEMS_DELTA apart.
                 _pos=pos),
            comp("Platform.Animator", controller=controller),
            comp("Platform.BoxCollider2D", size={"x": ITEM_SIZE[0], "y": ITEM_SIZE[1]})], [
            node("Picture", (0, 0, 0), [
                comp("Platform.SkeletonAnimation",
                     skeletonDataAsset=island_skeleton(skeleton, rgb), animationName="Idle",
                     loop=True),
                comp("Platform.MeshRenderer", sortingOrder=10)]),
            hint_cloud("LocalizedCloud", key)]))


def list_view():
    view = NS + "ClassroomSectionsListView"
    sky = [sprite("Sky", (200, 12), "#CDEBFF", (60, 1, 5), order=-100),
           sprite("Sea", (200, 4), "#5DADE2", (60, -4, 4.9), order=-99)]
    write_in(MAIN, MAIN_FOLDER + "Views/ClassroomSectionsListView.prefab",
             node("ClassroomSectionsListView", (0, 0, 0), [
                 comp(view, _draggableCamera=ref("ListCamera", "Velmoor.Lib.Cameras.DraggableCamera"),
                      _boundedCamera=ref("ListCamera", "Velmoor.Lib.Cameras.BoundedCamera"),
                      _itemsDelta=ITEMS_DELTA, _minItemsCount=0,
                      _itemPrefabs=[main_asset("Views/ListItemComingSoon.prefab")],
                      _backgroundHolder=ref("Background"), _tutorHand=ref("TutorHand"),
                      _screenFX=ref("ScreenFX"), _cicled=False)], [
                 world_camera("ListCamera", ORTHO, bounds=(ITEMS_DELTA * 3 + 10, 10.0)),
                 node("Background", (0, 0, 0), [], sky),
                 world_hand("TutorHand", (0, 0, -3)),
                 node("ScreenFX", (0, 0, -2), [], [
                     sprite("Sparkle%d" % i, (0.4, 0.4), "#F2C94C", (x, y, 0), order=800,
                            shape="Star") for i, (x, y) in enumerate([(-1.5, 2), (1.5, 2.2),
                                                                      (0, 2.8)])],
                      active=False)]))


def list_window():
    informer = NS + "ClassroomSectionsListViewInformer"
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomSectionsListWindow.prefab",
             window("ClassroomSectionsListWindow", informer, "Classroom", "Classroom_Title"))


def window(name, informer, window_type, title_key, title_path=None):
    """A menu window over a world: back at the top left, the title at the top, the daily-quests
    button at the bottom right."""
    target = ref("", informer)
    path = "DailyQuestsButton"
    marks = [ui(mark, rect((40, 40), (40, 40)), [image(c, False)], active=False)
             for mark, c in (("Tutorial", color(1, 0.9, 0.2)), ("Gift", color(0.9, 0.3, 0.6)),
                             ("Quest", color(1, 0.6, 0.1)), ("Timer", color(0.5, 0.5, 0.6)))]
    quests = button(path, rect((240, 240), (-180, 180), (1, 0)), color(0.95, 0.75, 0.3),
                    call(ref(path, QUESTS), "ButtonClickedHandler"), icon="Quests",
                    extra=[comp(QUESTS, **{"_" + m.lower(): ref(path + "/" + m)
                                           for m in ("Tutorial", "Gift", "Quest", "Timer")})],
                    children=marks)
    title = ui("Title", rect((1600, 200), (0, -150), (0.5, 1)), [
        image(color(1, 1, 1, 0.85), raycast=False)], [
        ui("Text", stretch(), [label("", 90, color(0.2, 0.2, 0.3)),
                               comp(LOCALIZED, _key=title_key,
                                    _targetText=ref("Title/Text", TEXT_UI))])])
    fields = {"_dailyQuestsButton": ref(path, QUESTS), "_dailyQueststutorialAvailable": False,
              "_menuWindowType": window_type}
    if title_path:
        fields.update(title_path)
    return back_key(ui(name, stretch(), [comp(informer, **fields)], [
        title,
        button("BackButton", rect((220, 220), (170, -170), (0, 1)), RED,
               on_click=call(target, "OnCloseButtonClicked"), icon="Back"),
        quests]), "BackButton")


# ---- the bananas lesson -------------------------------------------------------------------------

# The lesson's world: its camera shows 10 world units high, world (x, y) at (640 + 72x, 360 - 72y)
# on 1280 x 720. Ten hooks a rope, a world unit apart from HOOK_X; the upper rope at UPPER_Y, the
# lower at LOWER_Y; the basket's banana waits at BASKET; all clear of the level screen's buttons
# (exit and task at the top corners, accept and restart at the bottom right).
HOOKS = 10
HOOK_X = -5.0
UPPER_Y, LOWER_Y = 2.0, -0.8
BASKET = (3.5, -2.6)
BANANA_ORDER = 300


def bananas_png(name, shapes, width=64, height=64):
    write_bytes_in(BANANAS, BANANAS_FOLDER + "Sprites/%s.png" % name,
                   thing_png(name, shapes, width, height))
    return bananas_asset("Sprites/%s.png" % name)


def bananas_pictures():
    yellow, brown = (250, 215, 70, 255), (120, 80, 40, 255)
    return {
        "banana": bananas_png("Banana", [(yellow, crescent(0.45, 0.55, 0.38, 0.12, 0.14)),
                                         (brown, box(0.72, 0.78, 0.84, 0.92))]),
        "outline": bananas_png("BananaOutline", [((255, 255, 255, 200),
                                                  crescent(0.45, 0.55, 0.46, 0.1, 0.12))]),
        "basket": bananas_png("Basket", [((170, 110, 50, 255), box(0.05, 0.1, 0.95, 0.6)),
                                         ((200, 140, 70, 255), box(0.05, 0.55, 0.95, 0.7)),
                                         ((140, 90, 40, 255), box(0.1, 0.2, 0.9, 0.25))],
                              96, 48),
        "monkey": bananas_png("Monkey", [((140, 90, 50, 255), ellipse(0.5, 0.4, 0.36, 0.34)),
                                         ((140, 90, 50, 255), ellipse(0.5, 0.75, 0.26, 0.22)),
                                         ((240, 200, 160, 255), ellipse(0.5, 0.7, 0.16, 0.14)),
                                         ((30, 30, 40, 255), ellipse(0.44, 0.74, 0.03, 0.04)),
                                         ((30, 30, 40, 255), ellipse(0.56, 0.74, 0.03, 0.04)),
                                         ((140, 90, 50, 255), ellipse(0.24, 0.8, 0.07, 0.07)),
                                         ((140, 90, 50, 255), ellipse(0.76, 0.8, 0.07, 0.07))]),
        "cross": bananas_png("Cross", [((230, 60, 60, 255),
                                        lambda u, v: abs(u - v) < 0.1 or abs(u + v - 1) < 0.1)]),
    }


def monkey_controller():
    """The monkey: "Fun" jumps, "Sad" droops; each ends by calling the lesson's
    OnAnimationEnd, so the animator sits on the lesson's own object and moves "Monkey/Body"."""
    end = [{"time": 1.0, "function": "OnAnimationEnd"}]
    write_document_in(BANANAS, BANANAS_FOLDER + "Monkey.controller", {
        "name": "Monkey",
        "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 2.0, [curve("Monkey/Body", "Transform", "m_LocalScale.y",
                                               [(0, 1.0), (1.0, 1.03), (2.0, 1.0)])], wrap="Loop"),
                  clip_doc("Fun", 1.0, [curve("Monkey/Body", "Transform", "m_LocalPosition.y",
                                              [(0, 0), (0.25, 0.8), (0.5, 0), (0.75, 0.8),
                                               (1.0, 0)])], events=end),
                  clip_doc("Sad", 1.0, [curve("Monkey/Body", "Transform", "localEulerAnglesRaw.z",
                                              [(0, 0), (0.5, -12), (1.0, 0)])], events=end)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle")] + [
            {"name": n, "motion": n,
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}
            for n in ("Fun", "Sad")],
            "anyStateTransitions": [{"to": n, "conditions": [{"mode": "If", "parameter": n}]}
                                    for n in ("Fun", "Sad")]}]})
    return bananas_asset("Monkey.controller")


def hook(name, x, y):
    """A hook: its collider and "Sprite" while free, "Occupied" while a banana hangs on it."""
    return node(name, (x, y, 0), [
        comp("Platform.BoxCollider2D", size={"x": 0.95, "y": 1.6}, offset={"x": 0, "y": -0.5})], [
        sprite("Sprite", (0.16, 0.4), "#6D4C41", (0, 0.05, 0), order=BANANA_ORDER - 10),
        sprite("Occupied", (0.2, 0.2), "#8D6E63", (0, 0.15, 0), order=BANANA_ORDER - 10,
               shape="Circle", active=False)])


def rope(name, y, count):
    line = sprite("Line", (count + 0.6, 0.12), "#8D6E63", (HOOK_X + (count - 1) / 2.0, y + 0.25, 0.1),
                  order=BANANA_ORDER - 20)
    return node(name, (0, 0, 0), [], [line] + [hook("Hook%d" % i, HOOK_X + i, y)
                                               for i in range(count)])


def sign(name, position):
    """A rope's number sign: a round board and its number ("?" until it is known)."""
    return node(name, position, [], [
        sprite("Board", (1.3, 1.3), "#FFFFFF", (0, 0, 0.05), order=BANANA_ORDER - 5,
               shape="Circle"),
        text_mesh("Number", "?", 0.8, (0, 0, -0.05), color(0.2, 0.2, 0.27), BANANA_ORDER - 4)])


def banana_template(pictures):
    path = "Templates/Banana"
    return node("Banana", (0, 0, -0.5), [
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp("Platform.BoxCollider2D", size={"x": 0.9, "y": 1.0})], [
        picture("Sprite", (0.9, 0.9), pictures["banana"], (0, -0.45, 0), BANANA_ORDER),
        picture("Outline", (1.1, 1.1), pictures["outline"], (0, -0.45, 0.01), BANANA_ORDER - 1,
                active=False)]), path


def number_template():
    def face(name, colour, active):
        return node(name, (0, 0, 0), [], [
            sprite("Back", (0.8, 0.8), colour, (0, 0, 0.02), order=BANANA_ORDER + 20,
                   shape="Circle"),
            text_mesh("Text", "1", 0.5, (0, 0, -0.02), color(1, 1, 1), BANANA_ORDER + 21)],
            active=active)
    return node("Number", (0, 0, -0.8), [], [face("Selected", "#27AE60", False),
                                           face("NotSelected", "#9B9BAA", True)])


def bananas_view():
    activity = NS + BANANAS_ACTIVITY
    pictures = bananas_pictures()
    banana, _ = banana_template(pictures)
    upper = ["Ropes/Upper/Hook%d" % i for i in range(HOOKS)]
    lower = ["Ropes/Lower/Hook%d" % i for i in range(HOOKS)]
    def clip(name, seconds, frequency, glide):
        write_bytes_in(BANANAS, BANANAS_FOLDER + "Sounds/%s.wav" % name,
                       tone(seconds, frequency, glide=glide))
        return bananas_asset("Sounds/%s.wav" % name)
    fun = clip("MonkeyFun", 0.5, 700, 0.5)
    sad = clip("MonkeySad", 0.6, 300, -0.3)
    take = clip("FruitTake", 0.1, 600, 0.4)
    put = clip("FruitPut", 0.12, 500, -0.2)
    outline_points = [v3(HOOK_X - 0.7, LOWER_Y + 0.6), v3(HOOK_X + HOOKS - 0.3, LOWER_Y + 0.6),
                      v3(HOOK_X + HOOKS - 0.3, LOWER_Y - 1.5), v3(HOOK_X - 0.7, LOWER_Y - 1.5),
                      v3(HOOK_X - 0.7, LOWER_Y + 0.6)]
    fields = {
        # The lesson's phrases.
        "WelcomingPhrase": BANANAS_PHRASES["welcome"],
        "TaskExplanationPhrase": BANANAS_PHRASES["explanation"],
        "CompletedPhrase": BANANAS_PHRASES["completed"],
        "GoodbyePhraseSuccess": "", "GoodbyePhraseFail": "",
        "CompletedPhraseDelay": 0.2,
        "_camera": ref("ActivityCamera", "Platform.Camera"),
        "_mossel": ref("Mossel", "Platform.Animator"),
        "_mosselSounds": common_asset("MosselSounds.asset"),
        "_helpHand": ref("Templates/HelpHand"),
        "_movingHelpHand": ref("Templates/MovingHelpHand"),
        # The scene.
        "_animator": ref("", "Platform.Animator"),
        "_bananaTemplate": ref("Templates/Banana", "Velmoor.Lib.Util.DraggableObject"),
        "_numberTemplate": ref("Templates/Number"),
        "_hooksUpperRope": [ref(h, "Platform.BoxCollider2D") for h in upper],
        "_hooksRope": [ref(h, "Platform.BoxCollider2D") for h in lower],
        "_bananaInBasket": ref("Basket/BananaPlace", "Platform.Transform"),
        "_roundNumberUpper": ref("Signs/Upper", "Platform.Transform"),
        "_roundNumberLower": ref("Signs/Lower", "Platform.Transform"),
        "_bananaPlaceTemplate": ref("Templates/BananaPlace"),
        "_crossPlaceTemplate": ref("Templates/Cross"),
        "_outlineRenderer": ref("Outline", "Platform.LineRenderer"),
        "_basketRoot": ref("Basket", "Platform.Transform"),
        "_bubblePoint": ref("BubblePoint", "Platform.Transform"),
        "_handTarget": ref("HandTarget", "Platform.Transform"),
        "_monkeyFunClip": fun, "_monkeySadClip": sad,
        "_fruitTakeClip": take, "_fruitPutClip": put,
        "_letsHangBananaOnLowerRopeAudioName": BANANAS_PHRASES["letsHang"],
        "_andOneMoreAudioName": BANANAS_PHRASES["andOneMore"],
        "_letsCountBananaTogetherAudioName": BANANAS_PHRASES["letsCount"],
    }
    # The templates stay active (their clones are made active) out of the camera's sight.
    hands = [world_hand("HelpHand", (0, 0, -2)), world_hand("MovingHelpHand", (0, 0, -2))]
    for h in hands:
        h.pop("active")
    templates = node("Templates", (0, 60, 0), [], [
        banana, number_template(),
        node("BananaPlace", (0, 0, -0.3), [], [
            sprite("Place", (0.9, 1.1), "#FFFFFF", (0, -0.45, 0), order=BANANA_ORDER - 2,
                   shape="Circle")]),
        node("Cross", (0, 0, -0.9), [], [picture("Sprite", (0.9, 0.9), pictures["cross"],
                                                 (0, -0.45, 0), BANANA_ORDER + 30)]),
    ] + hands)
    monkey = node("Monkey", (-7.3, -3.1, 0), [], [
        node("Body", (0, 0, 0), [], [picture("Sprite", (2.2, 2.2), pictures["monkey"],
                                             order=BANANA_ORDER - 30)])])
    write_in(BANANAS, BANANAS_FOLDER + "MathMakeMathrackOneMoreOneLessView.prefab",
             node("MathMakeMathrackOneMoreOneLessView", (0, 0, 0), [
                 comp(activity, **fields),
                 comp("Platform.Animator", controller=monkey_controller())], [
                 world_camera("ActivityCamera", ORTHO, draggable=False),
                 sprite("Jungle", (20, 11), "#BFE3B4", (0, 0, 5), order=BANANA_ORDER - 100),
                 sprite("Grass", (20, 2.2), "#7BC67E", (0, -4.2, 4.9), order=BANANA_ORDER - 99),
                 node("Ropes", (0, 0, 0), [], [rope("Upper", UPPER_Y, HOOKS),
                                               rope("Lower", LOWER_Y, HOOKS)]),
                 node("Signs", (0, 0, 0), [], [sign("Upper", (-6.6, UPPER_Y - 0.4, 0)),
                                               sign("Lower", (-6.6, LOWER_Y - 0.4, 0))]),
                 node("Basket", (BASKET[0], BASKET[1], 0), [], [
                     picture("Sprite", (2.4, 1.2), pictures["basket"], (0, -0.4, 0),
                             BANANA_ORDER - 3),
                     # Its heap: the banana offered to the finger shows only once lifted.
                     picture("Heap1", (0.9, 0.9), pictures["banana"], (-0.5, 0.1, 0.05),
                             BANANA_ORDER - 4),
                     picture("Heap2", (0.9, 0.9), pictures["banana"], (0.45, 0.15, 0.05),
                             BANANA_ORDER - 4),
                     node("BananaPlace", (0, 0.2, -0.5))]),
                 node("Outline", (0, 0, -0.2), [
                     comp("Platform.LineRenderer", startWidth=0.08, endWidth=0.08,
                          useWorldSpace=False, positions=outline_points,
                          materials=[common_asset("Materials/Outline.mat")])], active=False),
                 node("BubblePoint", (-1.0, 3.6, 0)),
                 node("HandTarget", (HOOK_X + 1, LOWER_Y - 0.4, 0)),
                 mossel(BANANA_ORDER - 30),
                 monkey,
                 templates]))


# ---- what every activity uses -------------------------------------------------------------------

def common_bundle():
    folder = COMMON_FOLDER
    write_document_in(COMMON, folder + "Materials/Outline.mat",
             {"shader": "Sprites/Default", "properties": {"_Color": [1, 0.9, 0.3, 1]}})
    happy = effect(COMMON, folder + "Sounds/", "MosselHappy", 0.4, 660, 0.5)
    sad = effect(COMMON, folder + "Sounds/", "MosselSad", 0.5, 330, -0.3)
    wrong = effect(COMMON, folder + "Sounds/", "MosselWrong", 0.3, 220, 0.0)
    tap = effect(COMMON, folder + "Sounds/", "MosselTap", 0.1, 990, 0.0)
    write_in(COMMON, folder + "MosselSounds.asset", {
        "type": NS + "MosselSounds",
        "fields": {"_happySound": happy, "_sadSound": sad, "_wrongSound": wrong,
                   "_interactionSounds": [tap, happy, sad]}})
    # The mascot: "Hello", "Thinking_1", "Thinking_2", "Nonono", "Fun", "Sad".
    triggers = ["Hello", "Thinking_1", "Thinking_2", "Nonono", "Fun", "Sad"]
    write_document_in(COMMON, folder + "Mossel.controller", {
        "name": "Mossel", "parameters": [{"name": t, "type": "Trigger"} for t in triggers],
        "clips": [clip_doc("Idle", 2.0, [curve("Body", "Transform", "m_LocalScale.y",
                                               [(0, 1.0), (1.0, 1.04), (2.0, 1.0)])], wrap="Loop")] +
                 [clip_doc(t, 0.8, [curve("Body", "Transform", "m_LocalPosition.y",
                                          [(0, 0), (0.4, 0.4 if t in ("Hello", "Fun") else -0.1),
                                           (0.8, 0)])]) for t in triggers],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle")] + [
            {"name": t, "motion": t,
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}
            for t in triggers],
            "anyStateTransitions": [{"to": t, "conditions": [{"mode": "If", "parameter": t}]}
                                    for t in triggers]}]})


# ---- the section map ----------------------------------------------------------------------------

MAP = NS + "ClassroomSectionMapLevelView"
# The plain marker's styles: (style, back, icon, hides stars, shows its title).
MARKER_STYLES = [("Task", "Task", "Task", False, True), ("Preassesment", "Preassesment", "Test",
                                                         True, True),
                 ("Exam", "Exam", "Exam", False, True), ("Disabled", "Disabled", "Lock", True, True),
                 ("ComingSoon", "Disabled", "Soon", True, False),
                 ("Downloading", "Task", "Download", True, True),
                 ("Exam_Disabled", "Disabled", "Lock", True, True),
                 ("Exam_CommingSoon", "Disabled", "Soon", True, False),
                 ("Video", "Video", "Play", True, False)]
MARKER_BACKS = {"Task": "#F2994A", "Preassesment": "#9B51E0", "Exam": "#EB5757",
                "Disabled": "#9E9E9E", "Video": "#27AE60"}
MARKER_ICONS = {"Task": "#FFFFFF", "Test": "#F2C94C", "Exam": "#F2C94C", "Lock": "#5D4037",
                "Soon": "#E0E0E0", "Download": "#2F80ED", "Play": "#FFFFFF"}
MARKER_ORDER = 200


def map_asset(name):
    return asset(SECTION_BUNDLE, SECTION_FOLDER + name)


def level_marker():
    """A plain level marker: a round back and an icon per style, three stars, the title, the
    download bar and the opening effect; its collider takes the taps."""
    backs = [sprite(name, (1.6, 1.6), colour, (0, 0, 0), order=MARKER_ORDER, shape="Circle",
                    active=False) for name, colour in MARKER_BACKS.items()]
    icons = [sprite(name, (0.6, 0.6), colour, (0, 0, -0.02), order=MARKER_ORDER + 1,
                    shape="Star" if name in ("Task", "Exam", "Test") else "Panel", active=False)
             for name, colour in MARKER_ICONS.items()]
    stars = node("Stars", (0, 1.1, -0.03), [], [
        node("Star%d" % i, ((i - 1) * 0.55, 0.1 if i == 1 else 0, 0), [], [
            sprite("Back", (0.5, 0.5), "#BDBDBD", (0, 0, 0.01), order=MARKER_ORDER + 2,
                   shape="Star"),
            node("Fill", (0, 0, 0), [], [sprite("Shape", (0.5, 0.5), "#F2C94C",
                                                order=MARKER_ORDER + 3, shape="Star")])])
        for i in range(3)])
    title = text("Text", "", 5, (0, -1.2, -0.03), "#333344", order=MARKER_ORDER + 4)
    title_root = node("TitleRoot", (0, 0, 0), [], [title])
    title["components"].append(comp(LOCALIZED, _key="",
                                    _targetText=ref("TitleRoot/Text", "Platform.RichTextWorld")))
    styles = [{"Type": style, "Back": ref("Backs/" + back), "Icon": ref("Icons/" + icon),
               "IconCompleted": ref("Icons/" + icon), "HideStars": hide, "ShowTitle": show,
               "TitleKey": ""} for style, back, icon, hide, show in MARKER_STYLES]
    write_in(MAIN, MAIN_FOLDER + "Views/Map/LevelMarker.prefab", node("LevelMarker", (0, 0, 0), [
        comp(MAP, Text=ref("TitleRoot/Text", "Platform.RichTextWorld"),
             Renderer=ref("Backs/Task", "Platform.SpriteRenderer"),
             StarsParent=ref("Stars"),
             Stars=[ref("Stars/Star%d/Fill" % i, "Platform.Transform") for i in range(3)],
             Backs=[ref("Backs/" + name) for name in MARKER_BACKS],
             Icons=[ref("Icons/" + name) for name in MARKER_ICONS],
             TitleRoot=ref("TitleRoot"),
             TitleText=ref("TitleRoot/Text", LOCALIZED),
             Road=ref("Road", "Platform.LineRenderer"),
             DownloadProgress=ref("Download"),
             DownloadProgressImage=ref("Download/Fill", "Platform.Image"),
             Styles=styles, OpenFx=ref("OpenFx")),
        comp("Platform.CircleCollider2D", radius=0.9)], [
        node("Backs", (0, 0, 0), [], backs),
        node("Icons", (0, 0, 0), [], icons),
        stars, title_root,
        node("Road", (0, 0, 0.5), [comp("Platform.LineRenderer", startWidth=0.15, endWidth=0.15,
                                        useWorldSpace=True, positions=[],
                                        materials=[main_asset("Views/Map/Road.mat")])]),
        download_bar(),
        node("OpenFx", (0, 0, -0.1), [], [
            sprite("Ray%d" % i, (0.3, 0.3), "#F2C94C", (x, y, 0), order=MARKER_ORDER + 7,
                   shape="Star") for i, (x, y) in enumerate([(-0.9, 0.9), (0.9, 0.9), (0, 1.3),
                                                            (-1.1, -0.2), (1.1, -0.2)])],
             active=False),
    ]))
    write_document_in(MAIN, MAIN_FOLDER + "Views/Map/Road.mat",
             {"shader": "Sprites/Default", "properties": {"_Color": [0.95, 0.85, 0.6, 1]}})
    return main_asset("Views/Map/LevelMarker.prefab")


def download_bar():
    """The marker's download progress: a bar on a world-space canvas, a hundred units a world
    unit."""
    bar = ui("Download", rect((140, 25), (0, -20)), [
        comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=MARKER_ORDER + 5,
             m_OverrideSorting=True),
        image(color(0.2, 0.2, 0.27), raycast=False)], [
        ui("Fill", stretch(), [comp("Platform.Image", m_Color=color(0.34, 0.8, 0.95),
                                    m_RaycastTarget=False, m_Type="Filled",
                                    m_FillMethod="Horizontal", m_FillAmount=0.0)])],
        active=False)
    bar["rectTransform"]["scale"] = v3(0.01, 0.01, 1)
    return bar


def block_prefab(marker):
    write_in(MAIN, MAIN_FOLDER + "Views/Map/Block.prefab", node("Block", (0, 0, 0), [
        comp(NS + "ClassroomSectionMapBlockView", RequiredLevelPrefab=marker,
             TilesFolder=ref("Tiles", "Platform.Transform"),
             EnvironmentFolder=ref("Environment", "Platform.Transform"),
             LevelsFolder=ref("Levels", "Platform.Transform"))], [
        node("Tiles", (0, 0, 2)), node("Environment", (0, 0, 1)), node("Levels", (0, 0, 0))]))
    return main_asset("Views/Map/Block.prefab")


def tile(name, ground, path):
    """A ground tile a block wide: it covers x 0 to its width from its origin."""
    write_in(SECTION_BUNDLE, SECTION_FOLDER + "Tiles/%s.prefab" % name, node(name, (0, 0, 0), [
        comp(NS + "ClassroomSectionMapTileView", Id=name, Width=TILE_WIDTH)], [
        sprite("Ground", (TILE_WIDTH, 10.5), ground, (TILE_WIDTH / 2, 0, 0.5), order=-200),
        sprite("Path", (TILE_WIDTH, 0.6), path, (TILE_WIDTH / 2, 0, 0.4), order=-199)]))
    return map_asset("Tiles/%s.prefab" % name)


def decoration(name, parts):
    write_in(SECTION_BUNDLE, SECTION_FOLDER + "Environment/%s.prefab" % name,
             node(name, (0, 0, 0), [comp(NS + "ClassroomSectionMapItemView", Id=name)], parts))
    return map_asset("Environment/%s.prefab" % name)


def map_config():
    tiles = [tile("Meadow", "#A5D6A7", "#FFE0B2"), tile("Beach", "#FFF3C4", "#FFCC80")]
    environment = [
        decoration("Tree", [sprite("Trunk", (0.4, 1.4), "#795548", (0, -0.5, 0), order=-150),
                            sprite("Crown", (1.8, 1.8), "#43A047", (0, 0.6, -0.01), order=-149,
                                   shape="Circle")]),
        decoration("Bush", [sprite("Leaves", (1.4, 0.9), "#66BB6A", order=-150,
                                   shape="Circle")])]
    write("Bundles/%s/.bundle.json" % SECTION_BUNDLE, {})
    write_in(SECTION_BUNDLE, SECTION_FOLDER + "MathMapConfig.asset", {
        "type": NS + "ClassroomSectionMapConfig",
        "fields": {"TilePrefabs": tiles, "EnvironmentPrefabs": environment}})


def mossel_view():
    """The map's mascot: its model comes from the daily quests' bundle when it loads."""
    # Below the markers' titles, at the middle of the camera's view, which carries it.
    return node("Mossel", (0, -3.8, 9.5), [comp(NS + "ClassroomMapMosselView", WalkDistance=5.0)])


def map_hand():
    """The map's tutorial hand: it taps in place while shown, pops in on "Show" and shrinks away
    on "Hide"; its collider takes taps for the level it points at and hands drags to the map."""
    hand = world_hand("TutorHand", (0, 0, -3))
    hand["components"] = [
        comp("Platform.Animator", controller=main_asset("Views/Map/Hand.controller")),
        comp(NS + "ClassroomSectionMapTutorialHandHierarchy",
             Animator=ref("TutorHand", "Platform.Animator")),
        comp("Platform.CircleCollider2D", radius=0.7)]

    def scale(keys):
        return [curve("", "Transform", "m_LocalScale." + axis, keys) for axis in "xy"]
    write_document_in(MAIN, MAIN_FOLDER + "Views/Map/Hand.controller", {
        "name": "Hand", "parameters": [{"name": "Show", "type": "Trigger"},
                                       {"name": "Hide", "type": "Trigger"}],
        "clips": [clip_doc("Tap", 1.0, [curve("Palm", "Transform", "m_LocalPosition.y",
                                              [(0, -0.3), (0.5, -0.1), (1.0, -0.3)])] +
                           scale([(0, 1), (1.0, 1)]), wrap="Loop"),
                  clip_doc("Show", 0.25, scale([(0, 0.2), (0.18, 1.15), (0.25, 1)])),
                  clip_doc("Hidden", 0.2, scale([(0, 1), (0.2, 0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Tap",
                    "states": [trigger_state("Tap", "Tap"),
                               dict(trigger_state("Show", "Show"), transitions=[
                                   {"to": "Tap", "hasExitTime": True, "exitTime": 1.0,
                                    "duration": 0}]),
                               trigger_state("Hidden", "Hidden")],
                    "anyStateTransitions": [
                        {"to": "Show", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "Show"}]},
                        {"to": "Hidden", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "Hide"}]}]}]})
    return hand


def map_view():
    view = NS + "ClassroomSectionMapView"
    marker = level_marker()
    block = block_prefab(marker)
    camera = world_camera("MapCamera", ORTHO,
                          bounds=(TILE_WIDTH * max(len(block_tiles(i, levels)) for i, (_, levels)
                                                   in enumerate(BLOCKS)) + 17.8, 10.0))
    camera["children"] = [mossel_view(),
                          node("LeftCameraPoint", (-8.9, 0, 10)),
                          node("RightCameraPoint", (8.9, 0, 10))]
    hand = map_hand()
    write_in(MAIN, MAIN_FOLDER + "Views/ClassroomSectionMapView.prefab",
             node("ClassroomSectionMapView", (0, 0, 0), [
                 comp(view, MapCamera=ref("MapCamera", "Platform.Camera"),
                      Mossel=ref("MapCamera/Mossel", NS + "ClassroomMapMosselView"),
                      TutorHandHierarchy=ref("TutorHand"),
                      BackgroundHolder=ref("Background", "Platform.Transform"),
                      BlocksParent=ref("Blocks", "Platform.Transform"),
                      BlockPrefab=block,
                      LeftCameraPoint=ref("MapCamera/LeftCameraPoint", "Platform.Transform"),
                      RighCameratPoint=ref("MapCamera/RightCameraPoint", "Platform.Transform"))], [
                 camera,
                 # Meadow beyond the blocks' ends, where the camera's view reaches past them.
                 node("Background", (0, 0, 20), [], [
                     sprite("Sky", (200, 12), "#CDEBFF", (60, 1, 0), order=-300),
                     sprite("Meadow", (200, 10.5), "#A5D6A7", (60, 0, -0.1), order=-299)]),
                 node("Blocks", (0, 0, 0)),
                 hand]))


def map_window():
    informer = NS + "ClassroomSectionMapViewInformer"
    write_in(MAIN, MAIN_FOLDER + "UI/ClassroomSectionMapWindow.prefab",
             window("ClassroomSectionMapWindow", informer, "ClassroomMap", "",
                    {"_title": ref("Title/Text", LOCALIZED)}))


# ---- main ---------------------------------------------------------------------------------------

def bundles():
    write("Bundles/%s/.bundle.json" % MAIN, {})
    write("Bundles/%s/.bundle.json" % MAIN_FV, {"root": ASSETS_ROOT})
    write("Bundles/%s/.bundle.json" % COMMON, {})
    # The lesson's view uses the mascot, its sounds and the outline of the common bundle.
    write("Bundles/%s/.bundle.json" % BANANAS, {"dependencies": [COMMON]})
    write("Bundles/%s/.bundle.json" % VIDEO, {})
    # The digits' view uses the mascot and its sounds of the common bundle.
    write("Bundles/%s/.bundle.json" % TRACING, {"dependencies": [COMMON]})
    number_lessons.bundles()


# The curriculum, once every level maker above is defined.
BLOCKS = blocks()


def main():
    bundles()
    descriptor()
    exercise()
    main_config()
    section_config()
    activity_config()
    localized_bundle()
    mascot_skeleton()
    list_items()
    list_view()
    list_window()
    common_bundle()
    bananas_view()
    map_config()
    map_view()
    map_window()
    level_view()
    result_view()
    continue_view()
    preassesment_result_view()
    video_activity_view()
    video_view()
    numbers_pattern()
    tracing_view()
    number_lessons.views()


if __name__ == "__main__":
    main()
