"""The licensed edition's draw-letter activity (MarwenDrawLetterActivity), for
activity_levels.py: the child traces the letter L along its two guide lines (the stem, then the
foot); the finished letter shows three words that start with it, one after another, each saying
its word. Its bundle "marwen-draw-letter" holds, below "Marwen/DrawLetter/":

  Room.prefab              the background;
  Letter.prefab            the letter to trace: the two lines as Bezier curves, the draw zone over
                           the screen, the dotted letter shown while tracing and the finished one
                           with its word objects (a lion, a leaf, a lemon), the common parts (the
                           edition's pen, guide dots and hint hand in marwen-common, below
                           "Trace/") and the done and fail bursts;
  Voices/English/*.wav     the task and the words, spoken by espeak-ng.

Writes only its own files, the same bytes on every run."""

import trace_content as trace

BUNDLE = "marwen-draw-letter"
FOLDER = "DrawLetter/"
# The letter's guide lines in world units: the stem down, then the foot to the right.
LINES = [((-1.0, 2.4), (-1.0, -2.2)), ((-1.0, -2.2), (1.6, -2.2))]
# (name, word, colour, shape, world position) of the words shown once the letter is traced.
WORDS = [
    ("Lion", "lion", "#F2994A", "Circle", (5.0, 2.6)),
    ("Leaf", "leaf", "#6FCF97", "Panel", (5.0, 0.0)),
    ("Lemon", "lemon", "#F2E94E", "Circle", (5.0, -2.6)),
]
INTRO = "Trace the letter L."


def voice(name):
    return FOLDER + "Voices/English/%s_English.wav" % name


def word(kit, name, text, colour, shape, position):
    return kit.node(name, position + (0,), [
        kit.comp(kit.NS + "Activities.DrawLetter.DrawLetterObjectHierarchy",
                 Conversation=[kit.voice_reference(BUNDLE, voice(name))])], [
        kit.sprite("Shadow", (2.0, 2.0), "#FFFFFF", (0, 0, 0.2), order=6, shape="Circle"),
        kit.picture("Picture", name, 1.6, (0, 0.1, 0), order=7),
        kit.text("Word", text, 5, (0, -1.05, -0.05), "#333333", 8)])


def stroke(kit, name, start, end, colour, width, order):
    """A bar from `start` to `end` (the lines are upright or level)."""
    (x0, y0), (x1, y1) = start, end
    size = (abs(x1 - x0) + width, abs(y1 - y0) + width)
    return kit.sprite(name, size, colour, ((x0 + x1) / 2, (y0 + y1) / 2, 0), order=order)


def letter(kit):
    root = kit.NS + "Activities.DrawObject."
    lines = [{"HideLabel": False, "BezierCurve": kit.ref("Lines/Line%d" % (n + 1),
                                                         "Platform.BezierCurve"),
              "Distance": 0.565, "SegmentCount": 500} for n in range(len(LINES))]
    # At the camera's depth, as the edition's trace shapes are (tools/edition/trace_content.py).
    return kit.node("Letter", (0, 0, trace.CAMERA_Z), [
        kit.comp(root + "MarwenDrawObjectHierarchy", Lines=lines,
                 DrawZone=kit.ref("DrawZone", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 InactiveObject=kit.ref("Dotted"), ActiveGameObject=kit.ref("Finished"),
                 Common=kit.ref("Common", root + "MarwenDrawObjectCommonHierarchy"),
                 ShowLabels=True)], [
        kit.node("Lines", (0, 0, 0), [], [trace.curve(kit, "Line%d" % (n + 1), a, b)
                                          for n, (a, b) in enumerate(LINES)]),
        kit.node("DrawZone", (0, 0, 0), [kit.comp("Platform.BoxCollider2D",
                                                  size={"x": 17.8, "y": 10.0}),
                                         kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")]),
        kit.node("Dotted", (0, 0, 0), [], [
            kit.sprite("Card", (5.0, 6.6), "#FFFFFF", (0, 0.1, 0.5), order=1)]),
        kit.node("Finished", (0, 0, 0), [], [
            kit.sprite("Card", (5.0, 6.6), "#FFF3C4", (0, 0.1, 0.5), order=1)]
            + [stroke(kit, "Stroke%d" % (n + 1), a, b, "#2F80ED", 0.5, 5)
               for n, (a, b) in enumerate(LINES)]
            + [kit.node("Words", (0, 0, 0), [], [word(kit, *w) for w in WORDS])],
            active=False),
        kit.node("Common", (0, 0, 0), [kit.comp(
            root + "MarwenDrawObjectCommonHierarchy",
            Pen=kit.asset(trace.PEN), ContourDot=kit.asset(trace.DOT),
            StartContourDot=kit.asset(trace.START_DOT), TutorialHand=kit.asset(trace.HAND),
            CompletedPs=kit.ref("Common/Completed", "Platform.ParticleSystem"),
            FailPs=kit.ref("Common/Fail", "Platform.ParticleSystem"),
            DoneSound=kit.asset(trace.DONE_SOUND), FailSound=kit.asset(trace.FAIL_SOUND),
            DrawingSound=kit.asset(trace.DRAWING_SOUND))], [
            trace.burst(kit, "Completed", kit.color(1.0, 0.8, 0.2)),
            trace.burst(kit, "Fail", kit.color(0.6, 0.6, 0.7))]),
    ])


def room(kit):
    return kit.node("Room", (0, 0, 0), [], [
        kit.sprite("Wall", (17.8, 10.0), "#FCE4EC", (0, 0, 1), order=0)])


def description(kit, id, section):
    return {"type": kit.NS + "Activities.DrawLetter.MarwenDrawLetterActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, voice("Intro"))],
        "MaxMistakes": 3, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Letter.prefab", BUNDLE),
        "DrawAccuracySettings": {"DrawZoneSizeSqr": 0.36, "FirstPointZoneSqr": 1.44,
                                 "LastPointZoneSqr": 3.2400002},
        "NextLevelTimeout": 8.0}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": room(kit),
        FOLDER + "Letter.prefab": letter(kit),
        voice("Intro"): kit.Speech(INTRO),
    }
    for name, text, *_rest in WORDS:
        made[voice(name)] = kit.Speech(text)
    return made
