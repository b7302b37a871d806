"""Paint four identical forms: two groups of sand moulds, four of one form carrying the number 4
and three of another carrying 3, stand in two rows (the rows swap at random); three sand buckets
(red, blue, yellow) wait on the left. The child drags a bucket onto a mould of the group of four:
the bucket flies above it and pours, the mould fills in its colour; a mould of the other group
empties again. When the four are full their moulds are lifted off. Bundle
marwen-paint-four-identical-forms, below "Marwen/PaintFourIdenticalForms/":
  Environment.prefab          the wall with the hero;
  Field.prefab                the groups (positions, number), the buckets (skeleton and animator:
                              Color, Drag, SandPourOut; sand particles; take sound), the lift sound;
  Round.prefab, Square.prefab, Star.prefab
                              the moulds (form walls lifted at the end, the sand sprites);
  Sand/*.png                  the filling sand and the full sand figures in each colour, the
                              forms' outlines;
  Bucket.json, Bucket.png     the buckets' skeleton (one skin a colour) and its atlas page;
  Hand.prefab, Sounds/*.wav, Animations/*.controller."""

import math

import tap_scene
import tap_scenes

BUNDLE = "marwen-paint-four-identical-forms"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Fill the moulds of the group of four with sand."
RUSSIAN = {TASK: "Насыпь песок в формочки группы из четырёх."}
FOLDER = "PaintFourIdenticalForms/"
NS = "Activities.PaintFourIdenticalForms."
TARGET_COUNT = 4
# World units (the camera shows 17.8 x 10 around 0, 0). Groups: (Target, x offsets of the moulds).
GROUPS = [(4, [-3.9, -1.3, 1.3, 3.9]), (3, [-2.6, 0.0, 2.6])]
GROUPS_X, GROUPS_Y = 1.4, [1.7, -2.2]
LABEL_X = -5.6
PAINTERS_X, PAINTERS_Y = -7.2, [2.8, 0.6, -1.6]
# (skin, colour) a painter, ColorIndex = place.
PAINTS = [("Red", (235, 87, 87)), ("Blue", (47, 128, 237)), ("Yellow", (242, 201, 76))]
FORMS = ["Round", "Square", "Star"]
# The form's outline inside an empty mould.
GHOST = (215, 204, 200)
SAND = 160  # pixels of a sand picture, 100 a unit
MIN_Y, MAX_Y = -1.7, 0.0
SOUNDS = {"Take": (0.12, 620, 0.2), "Lift": (0.35, 300, 0.6)}


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPaint4IdenticalForms", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)], "MaxMistakes": 2,
        "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(FOLDER + "Environment.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "TargetCount": TARGET_COUNT, "MaxNotTargetSameItems": 1}}


def png(width, height, pixel):
    from make_alphabet_content import png as made
    return made(width, height, pixel)


def inside(form, x, y):
    """Whether the pixel's centre lies in the form (coordinates -1 to 1)."""
    if form == "Square":
        return abs(x) < 0.9 and abs(y) < 0.9
    if form == "Round":
        return x * x + y * y < 0.85
    angle, r = math.atan2(y, x), math.hypot(x, y)
    # Five points: the edge between 0.45 and 0.95 of the radius.
    k = (math.cos(5 * (angle - math.pi / 2)) + 1) / 2
    return r < 0.45 + 0.5 * k ** 2


def sand_png(colour, form=None):
    def pixel(px, py):
        x, y = (px + 0.5) / SAND * 2 - 1, (py + 0.5) / SAND * 2 - 1
        if form and not inside(form, x, y):
            return (0, 0, 0, 0)
        grain = 0.92 + 0.08 * ((px * 7 + py * 13) % 5) / 4
        return tuple(int(c * grain) for c in colour) + (255,)
    return png(SAND, SAND, pixel)


def sand_asset(kit, name):
    return kit.asset(FOLDER + "Sand/%s.png" % name, BUNDLE)


def mould(kit, name):
    fills = [{"ColorIndex": n, "FillingSprite": sand_asset(kit, "Filling" + skin),
              "FullFillSprite": sand_asset(kit, name + skin)}
             for n, (skin, _) in enumerate(PAINTS)]
    wood = "#6D4C41"
    return kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPaint4IdenticalFormsItemHierarchy",
                 Form=kit.ref("Form", "Platform.Transform"),
                 PainterPosition=kit.ref("PainterPosition", "Platform.Transform"),
                 FillZone=kit.ref("", "Platform.BoxCollider2D"),
                 FillingSpriteRenderer=kit.ref("Filling", "Platform.SpriteRenderer"),
                 FullFillSpriteRenderer=kit.ref("Full", "Platform.SpriteRenderer"),
                 FormFill=fills, MinY=MIN_Y, MaxY=MAX_Y),
        kit.comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 2.4}, isTrigger=True)], [
        # The sand: overlays in the painters' colours come at orders 1, 2 ... above these.
        kit.node("Filling", (0, MIN_Y, 0.05), [kit.comp(
            "Platform.SpriteRenderer", sprite=sand_asset(kit, "Filling" + PAINTS[0][0]),
            sortingOrder=0)]),
        kit.node("Full", (0, 0, 0.05), [kit.comp(
            "Platform.SpriteRenderer", sprite=sand_asset(kit, name + PAINTS[0][0]),
            sortingOrder=0)]),
        # The mould: the form's outline and walls, lifted off at the end.
        kit.node("Form", (0, 0, 0), [], [
            kit.node("Outline", (0, 0, 0.2), [kit.comp(
                "Platform.SpriteRenderer", sprite=sand_asset(kit, name + "Ghost"),
                sortingOrder=-2)]),
            kit.sprite("Left", (0.16, 1.9), wood, (-0.9, 0.05, 0), order=40),
            kit.sprite("Right", (0.16, 1.9), wood, (0.9, 0.05, 0), order=40),
            kit.sprite("Bottom", (1.96, 0.16), wood, (0, -0.9, 0), order=40)]),
        # In front of the sand still below the mould while it fills.
        kit.sprite("Stand", (2.3, 1.8), "#A1887F", (0, -1.85, -0.1), order=45),
        kit.node("PainterPosition", (0.9, 1.9, 0))])


def bucket_skeleton():
    """A bucket on one bone (tipped by "Pour", rocking by "Held"); one skin a colour."""
    def skin(name, region):
        return {"name": name, "attachments": {
            "handle": {"handle": {"region": "Dark", "width": 1.2, "height": 0.14, "y": 0.62}},
            "bucket": {"bucket": {"region": region, "width": 1.1, "height": 1.1}},
            "sand": {"sand": {"region": region, "width": 0.9, "height": 0.2, "y": 0.5}}}}
    regions = {skin: [n / 4.0, 0, (n + 1) / 4.0, 1] for n, (skin, _) in enumerate(PAINTS)}
    regions["Dark"] = [0.75, 0, 1, 1]
    return {"bones": [{"name": "root"}, {"name": "bucket", "parent": "root"}],
            "slots": [{"name": "handle", "bone": "bucket", "attachment": "handle"},
                      {"name": "bucket", "bone": "bucket", "attachment": "bucket"},
                      {"name": "sand", "bone": "bucket", "attachment": "sand"}],
            "skins": [skin("default", PAINTS[0][0])] + [skin(s, s) for s, _ in PAINTS],
            "animations": [
                {"name": "Idle"},
                {"name": "Held", "duration": 0.8, "bones": {"bucket": {"rotate": [
                    {"time": 0, "angle": 0}, {"time": 0.4, "angle": 8},
                    {"time": 0.8, "angle": 0}]}}},
                {"name": "Pour", "duration": 1.3, "bones": {"bucket": {"rotate": [
                    {"time": 0, "angle": 0}, {"time": 0.3, "angle": 75},
                    {"time": 1.0, "angle": 75}, {"time": 1.3, "angle": 0}]}}}],
            "atlas": [{"texture": "Bucket.png", "regions": regions}]}


def bucket_png():
    colours = [colour for _, colour in PAINTS] + [(93, 64, 55)]

    def pixel(x, y):
        return colours[min(x // 16, 3)] + (255,)
    return png(64, 16, pixel)


def painter_controller():
    """Idle; Held while "Drag"; "SandPourOut" tips the bucket and runs the sand."""
    clips = [{"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [], "curves": [
                 {"path": "Sand", "type": "GameObject", "property": "m_IsActive",
                  "keys": [[0, 0]]}]},
             {"name": "Held", "length": 0.8, "wrapMode": "Loop", "events": [], "curves": [
                 {"path": "Sand", "type": "GameObject", "property": "m_IsActive",
                  "keys": [[0, 0]]}]},
             {"name": "Pour", "length": 1.3, "wrapMode": "Once", "events": [], "curves": [
                 {"path": "Sand", "type": "GameObject", "property": "m_IsActive",
                  "keys": [[0, 0], [0.3, 1], [1.1, 0]]}]}]
    drag = lambda mode: [{"mode": mode, "parameter": "Drag"}]  # noqa: E731
    states = [{"name": "Idle", "motion": "Idle", "transitions": [
                  {"to": "Held", "duration": 0.0, "conditions": drag("If")}]},
              {"name": "Held", "motion": "Held", "transitions": [
                  {"to": "Idle", "duration": 0.0, "conditions": drag("IfNot")}]},
              {"name": "Pour", "motion": "Pour", "transitions": [
                  {"to": "Held", "exitTime": 1.0, "hasExitTime": True, "duration": 0.0,
                   "conditions": []}]}]
    return {"name": "Bucket",
            "parameters": [{"name": "Color", "type": "Int"}, {"name": "Drag", "type": "Bool"},
                           {"name": "SandPourOut", "type": "Trigger"}],
            "clips": clips, "layers": [
                {"name": "Base Layer", "defaultWeight": 1, "defaultState": "Idle",
                 "states": states,
                 "anyStateTransitions": [tap_scenes.any_state("Pour", "SandPourOut")]}]}


def particles(kit, colour):
    return kit.node("Sand", (0.5, 0.3, -0.1), [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": True, "loop": True, "duration": 1.0,
                       "startLifetime": {"constantMin": 0.4, "constantMax": 0.6},
                       "startSpeed": {"constantMin": -3.0, "constantMax": -2.0},
                       "startSize": {"constantMin": 0.08, "constantMax": 0.14},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "maxParticles": 60},
                 emission={"rateOverTime": {"constantMin": 50, "constantMax": 50}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=5)], active=False)


def painter(kit, n, y):
    skin, rgb = PAINTS[n]
    name = "Painter%d" % (n + 1)
    path = "Painters/" + name
    colour = kit.color(*(c / 255.0 for c in rgb))
    return kit.node(name, (PAINTERS_X, y, 0), [
        kit.comp(kit.NS + NS + "MarwenFormPainterHierarchy", ColorIndex=n, Color=colour,
                 Ps=kit.ref(path + "/Sand", "Platform.ParticleSystem"),
                 DraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 Animator=kit.ref(path, "Platform.Animator"),
                 TakeSound=kit.ref(path, "Platform.AudioSource")),
        kit.comp("Platform.SortingGroup", sortingOrder=0),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6,
                 clip=kit.asset(FOLDER + "Sounds/Take.wav", BUNDLE)),
        kit.comp("Platform.Animator",
                 controller=kit.asset(FOLDER + "Animations/Bucket.controller", BUNDLE)),
        kit.comp("Platform.SkeletonAnimator",
                 skeletonDataAsset=kit.asset(FOLDER + "Bucket.json", BUNDLE),
                 initialSkinName=skin),
        *tap_scene.tappable(kit, (1.5, 1.5))], [particles(kit, colour)])


def group(kit, n):
    target, offsets = GROUPS[n]
    name = "Group%d" % target
    path = "Groups/" + name
    label = tap_scene.number_label(kit, "Number", (LABEL_X, 0, 0), 30, size=4)
    label["components"][0]["fields"]["m_text"] = "<sprite=%d tint=1>" % target
    return kit.node(name, (GROUPS_X, GROUPS_Y[n], 0), [
        kit.comp(kit.NS + NS + "MarwenPaint4IdenticalFormsGroupHierarchy", Target=target,
                 ItemPositions=[kit.ref(path + "/Position%d" % (i + 1), "Platform.Transform")
                                for i in range(len(offsets))])], [
        kit.sprite("Badge", (1.3, 1.3), "#FFFFFF", (LABEL_X, 0, 0.1), order=29,
                   shape="Circle"),
        label] + [kit.node("Position%d" % (i + 1), (x, 0, 0)) for i, x in enumerate(offsets)])


def play_field(kit):
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPaint4IdenticalFormsHierarchy",
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Groups=[kit.ref("Groups/Group%d" % target,
                                 kit.NS + NS + "MarwenPaint4IdenticalFormsGroupHierarchy")
                         for target, _ in GROUPS],
                 ItemPrefabs=[kit.asset(FOLDER + name + ".prefab", BUNDLE) for name in FORMS],
                 MoldTake=kit.ref("Lift", "Platform.AudioSource"))], [
        kit.node("Groups", (0, 0, 0), [], [group(kit, n) for n in range(len(GROUPS))]),
        kit.node("Painters", (0, 0, 0), [], [painter(kit, n, y)
                                             for n, y in enumerate(PAINTERS_Y)]),
        kit.node("Lift", (0, 0, 0), [kit.comp(
            "Platform.AudioSource", playOnAwake=False, volume=0.5,
            clip=kit.asset(FOLDER + "Sounds/Lift.wav", BUNDLE))])])


def documents(kit):
    made = {
        FOLDER + "Environment.prefab": tap_scenes.environment(
            kit, "Environment", "#FFF8E1", "#FFE082",
            kit.asset(FOLDER + "Animations/Heroes.controller", BUNDLE)),
        FOLDER + "Field.prefab": play_field(kit),
        FOLDER + "Hand.prefab": tap_scenes.hand(kit),
        FOLDER + "Animations/Heroes.controller": tap_scenes.heroes_controller(),
        FOLDER + "Animations/Bucket.controller": painter_controller(),
        FOLDER + "Bucket.json": bucket_skeleton(),
        FOLDER + "Bucket.png": bucket_png(),
    }
    for name in FORMS:
        made[FOLDER + name + ".prefab"] = mould(kit, name)
        made[FOLDER + "Sand/%sGhost.png" % name] = sand_png(GHOST, name)
    for skin, colour in PAINTS:
        made[FOLDER + "Sand/Filling%s.png" % skin] = sand_png(colour)
        for name in FORMS:
            made[FOLDER + "Sand/%s%s.png" % (name, skin)] = sand_png(colour, name)
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[FOLDER + "Sounds/%s.wav" % name] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
