"""The licensed edition's trace-the-shape activity, for tools/edition/make_edition_content.py: a
math section of its own, "math_trace" (after the curriculum's), whose first level "trace_1" holds
one MarwenDrawObjectActivity, and the activity's templates in the common bundle (marwen-common,
below "Marwen/"), where a level's asset look-up finds them first:

  Trace/Room.prefab          the activity's background;
  Trace/ShapeOne.prefab      the figure 1 to trace: two guide lines (the flag, then the stem) as
                             Bezier curves, the draw zone over the screen, the dotted shape shown
                             while tracing and the finished picture, the common parts (below) and
                             the done and fail particle bursts;
  Trace/Pen.prefab, Trace/Dot.prefab, Trace/StartDot.prefab (with its number label),
  Trace/Hand.prefab          the stroke's dot, the guide dots and the hint hand;
  Trace/Sounds/*.wav         the done, fail and (looped) drawing sounds.

The activity's IntroConversation is its task, "Trace the number one." (in the section's voice
bundles, with its Russian translation), and then the praise "Well done!" (played when the shape
is done). Writes only its own files, the same bytes on every run."""

SECTION = "math_trace"
ROOM = "Trace/Room.prefab"
SHAPE = "Trace/ShapeOne.prefab"
PEN = "Trace/Pen.prefab"
DOT = "Trace/Dot.prefab"
START_DOT = "Trace/StartDot.prefab"
HAND = "Trace/Hand.prefab"
DONE_SOUND = "Trace/Sounds/Done.wav"
FAIL_SOUND = "Trace/Sounds/Fail.wav"
DRAWING_SOUND = "Trace/Sounds/Drawing.wav"
# The figure's guide lines in world units (the edition's camera shows 17.8 × 10 around 0, 0).
LINES = [((-1.27, 1.33), (0.0, 2.6)), ((0.0, 2.6), (0.0, -2.4))]
# The edition camera's depth (make_edition_content.camera()).
CAMERA_Z = -10
# The spoken task by language.
TASK = {"English": "Trace the number one.", "Russian": "Обведи цифру один."}


class TraceActivity:
    """One trace-the-shape activity of a level, described by itself."""

    def __init__(self, id, target_number, section, max_mistakes=3):
        self.id, self.target_number, self.section = id, target_number, section
        self.max_mistakes = max_mistakes

    def task_file(self, language="English"):
        return "%sVoices/%s/Task_%s_%s.wav" % (self.section.folder(), language, self.id, language)

    def voices(self, kit):
        """Its task in both languages, for the section's voice bundles."""
        return {self.task_file(language): kit.Speech(line, language)
                for language, line in TASK.items()}

    def document(self, kit):
        return {"type": kit.NS + "Activities.DrawObject.MarwenDrawObjectActivity", "fields": {
            "Id": self.id,
            "IntroConversation": [
                kit.reference(self.task_file(), self.section.loc_bundle("English")),
                kit.reference("Voices/English/Right1_English.wav", kit.COMMON + "-loc-english")],
            "MaxMistakes": self.max_mistakes, "Bundles": [],
            "EnvironmentPrefab": kit.reference(ROOM), "ObjectPrefab": kit.reference(SHAPE),
            "DrawAccuracySettings": {"DrawZoneSizeSqr": 0.36, "FirstPointZoneSqr": 1.44,
                                     "LastPointZoneSqr": 3.2400002},
            "NextLevelTimeout": 8.0, "TargetNumber": self.target_number}}


def sections(kit):
    section = kit.Section(SECTION, "Tracing", "#27AE60", [])
    section.levels = [kit.Level("trace_1", "1", [TraceActivity("trace_1_one", 1, section)])]
    return [("Math", section)]


def dot(kit, name, size, colour, order, children=()):
    return kit.node(name, (0, 0, 0), [kit.comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
        size={"x": size, "y": size}, color=colour, sortingOrder=order)], children)


def hand(kit):
    return kit.node("Hand", (0, 0, 0), [], [
        kit.sprite("Palm", (0.7, 0.8), "#FFE0B2", (0.2, -0.45, 0), order=500, shape="Circle"),
        kit.sprite("Finger", (0.22, 0.6), "#FFE0B2", (0.05, -0.05, 0), order=501)])


def curve(kit, name, start, end):
    return kit.node(name, (0, 0, 0), [kit.comp("Platform.BezierCurve", points=[
        {"position": kit.v3(*start), "handle1": kit.v3(), "handle2": kit.v3()},
        {"position": kit.v3(*end), "handle1": kit.v3(), "handle2": kit.v3()}])])


def burst(kit, name, colour):
    return kit.node(name, (0, 0, -1), [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": False, "duration": 1.0,
                       "startLifetime": {"constantMin": 0.6, "constantMax": 1.0},
                       "startSpeed": {"constantMin": 1.0, "constantMax": 2.0},
                       "startSize": {"constantMin": 0.15, "constantMax": 0.3},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "simulationSpace": "World", "maxParticles": 400},
                 emission={"rateOverTime": {"constantMin": 0, "constantMax": 0}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=300)])


def shape(kit):
    root = kit.NS + "Activities.DrawObject."
    lines = [{"HideLabel": False, "BezierCurve": kit.ref("Lines/Line%d" % (n + 1),
                                                         "Platform.BezierCurve"),
              "Distance": 0.565, "SegmentCount": 500} for n in range(len(LINES))]
    (fx, fy), (tx, ty) = LINES[0][0], LINES[1][1]
    # At the camera's depth: a stroke's points are the camera's screen-to-world conversion, which
    # lies in the camera's plane, and the checks measure distances in all three coordinates.
    return kit.node("ShapeOne", (0, 0, CAMERA_Z), [
        kit.comp(root + "MarwenDrawObjectHierarchy", Lines=lines,
                 DrawZone=kit.ref("DrawZone", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 InactiveObject=kit.ref("Dotted"), ActiveGameObject=kit.ref("Finished"),
                 Common=kit.ref("Common", root + "MarwenDrawObjectCommonHierarchy"),
                 ShowLabels=True)], [
        kit.node("Lines", (0, 0, 0), [], [curve(kit, "Line%d" % (n + 1), a, b)
                                          for n, (a, b) in enumerate(LINES)]),
        kit.node("DrawZone", (0, 0, 0), [kit.comp("Platform.BoxCollider2D",
                                                  size={"x": 17.8, "y": 10.0}),
                                         kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")]),
        kit.node("Dotted", (0, 0, 0), [], [
            kit.sprite("Card", (4.6, 6.6), "#FFFFFF", (0, 0.1, 0.5), order=1)]),
        kit.node("Finished", (0, 0, 0), [], [
            kit.sprite("Card", (4.6, 6.6), "#FFF3C4", (0, 0.1, 0.5), order=1),
            kit.sprite("Flag", (0.5, 1.9), "#EB5757", (fx / 2, (fy + 2.6) / 2, 0),
                       order=5),
            kit.sprite("Stem", (0.5, 5.0), "#EB5757", (tx, (ty + 2.6) / 2, 0), order=5)],
            active=False),
        kit.node("Common", (0, 0, 0), [kit.comp(
            root + "MarwenDrawObjectCommonHierarchy",
            Pen=kit.asset(PEN), ContourDot=kit.asset(DOT), StartContourDot=kit.asset(START_DOT),
            TutorialHand=kit.asset(HAND),
            CompletedPs=kit.ref("Common/Completed", "Platform.ParticleSystem"),
            FailPs=kit.ref("Common/Fail", "Platform.ParticleSystem"),
            DoneSound=kit.asset(DONE_SOUND), FailSound=kit.asset(FAIL_SOUND),
            DrawingSound=kit.asset(DRAWING_SOUND))], [
            burst(kit, "Completed", kit.color(1.0, 0.8, 0.2)),
            burst(kit, "Fail", kit.color(0.6, 0.6, 0.7))]),
    ])


def room(kit):
    return kit.node("Room", (0, 0, 0), [], [
        kit.sprite("Wall", (17.8, 10.0), "#DDEEFF", (0, 0, 1), order=0)])


def common_documents(kit):
    return {
        ROOM: room(kit),
        SHAPE: shape(kit),
        PEN: dot(kit, "Pen", 0.2, kit.color(0.2, 0.4, 0.9), 20),
        DOT: dot(kit, "Dot", 0.16, kit.color(0.55, 0.6, 0.7), 10),
        START_DOT: dot(kit, "StartDot", 0.42, kit.color(0.3, 0.75, 0.45), 11, [
            kit.node("Label", (0, 0, -0.1), [kit.comp(
                "Platform.RichTextWorld", m_text="", m_fontSize=3,
                m_textAlignment="Center", m_fontColor="#FFFFFF", m_spriteAsset=kit.DIGITS,
                sortingOrder=12)],
                active=False)]),
        HAND: hand(kit),
        DONE_SOUND: kit.tone(0.5, 660, volume=0.25, glide=0.5),
        FAIL_SOUND: kit.tone(0.4, 220, volume=0.25, glide=-0.3),
        DRAWING_SOUND: kit.tone(1.0, 440, volume=0.08),
    }
