"""Count berries in mixer: two bowls of berries stand above a glass mixer whose base shows 4; the
child presses a bowl (and may drag towards the mixer), lets go, and the bowl tips its berries
into the mixer. The bowl of four berries is right; the other holds three, five or two. Bundle
marwen-count-berries-in-mixer, below "Marwen/CountBerriesInMixer/":
  Environment.prefab          the kitchen with the two heroes;
  Field.prefab                the mixer (its jar walls and floor, the juice, the label, the
                              drops, its sounds), the two bowls (the right one mirrored: it pours
                              to the left), the bowls' walls (kinematic circles following the
                              tipped bowl, so the berries roll out over the rim) and the berry
                              layouts;
  Berries/*.prefab            the berry kinds (dynamic circles: strawberry, blueberry, grape);
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
The bowl's float "Tilt" turns the bowl about its rim by up to 116 degrees, 2 degrees a frame at
most (however far a drag jumps), so that its walls lift the berries out instead of flinging them; the mixer's "Liquid_level" fills the jar, "Liquid_color" colours the juice and "Hint"
shows the label. Every berry ends on the jar's floor, below y 1 (the mixer's top) and below
-2.3 (where the berries hide while the juice rises)."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-count-berries-in-mixer"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Pour the bowl with four berries into the mixer."
RUSSIAN = {TASK: "Высыпь в миксер миску с четырьмя ягодами."}
FOLDER = "CountBerriesInMixer/"
NS = "Activities.CountBerriesInMixer."
TARGET = 4
# World units (the camera shows 17.8 x 10 around 0, 0).
BOWLS = [("Left", (-3.0, 2.6), False), ("Right", (3.0, 2.6), True)]
JAR_X, JAR_TOP, JAR_FLOOR = 2.6, 1.1, -3.4
BERRY_RADIUS = 0.26
# The bowl turns about its pouring rim.
PIVOT = (1.2, 0.2)
POSES, TILT_ANGLE = 58, 116.0
# Circles of the bowl's walls (radius, bowl-local centres): the bottom, the far wall high, the
# pouring rim low.
WALL_RADIUS = 0.15
WALLS = ([(-1.0 + 0.25 * i, -0.6) for i in range(9)]
         + [(-1.15, y) for y in (-0.4, -0.15, 0.1, 0.35)] + [(1.15, -0.4), (1.15, -0.15)])
# Berry layouts (offsets from the bowl): the first of TARGET is the right one.
ROW = [(-0.6, -0.19), (0.0, -0.19), (0.6, -0.19)]
TOP = [(-0.3, 0.33), (0.3, 0.33)]
SETS = [ROW + TOP[:1], ROW, ROW + TOP, ROW[:1] + ROW[2:]]
# (name, liquid colour index, colour)
BERRIES = [("Strawberry", 0, "#EB5757"), ("Blueberry", 1, "#2F80ED"), ("Grape", 2, "#9B51E0")]
# What each berry is drawn as (tools/art/pictures.py).
BERRY_PICTURES = {"Strawberry": "Strawberry", "Blueberry": "Blueberries", "Grape": "Grapes"}
SOUNDS = {"Take": (0.25, 500, 0.6), "Fall": (0.08, 900, -0.4), "Right": (0.5, 660, 0.5),
          "Wrong": (0.5, 330, -0.4), "Works": (0.6, 120, 0.0)}


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenCountBerriesInMixerActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefabs": [kit.reference(file("Field.prefab"), BUNDLE)],
        "Target": TARGET}}


def sound(kit, name):
    return kit.asset(file("Sounds/%s.wav" % name), BUNDLE)


# ---- animator controllers -----------------------------------------------------------------------

def band(parameter, k, count):
    """The conditions of pose k of count + 1 over a float running 0 to 1."""
    half = 0.5 / count
    conditions = []
    if k > 0:
        conditions.append({"mode": "Greater", "parameter": parameter, "threshold": k / count - half})
    if k < count:
        conditions.append({"mode": "Less", "parameter": parameter, "threshold": k / count + half})
    return conditions


def poses(name, parameter, count, curves):
    """A layer of count + 1 poses over a float; curves(k) gives pose k's curves."""
    clips = [{"name": "%s%d" % (name, k), "length": 0.1, "wrapMode": "ClampForever",
              "events": [], "curves": curves(k)} for k in range(count + 1)]
    states = [{"name": clip["name"], "motion": clip["name"], "transitions": []} for clip in clips]
    jumps = [{"to": "%s%d" % (name, k), "duration": 0.0, "canTransitionToSelf": False,
              "conditions": band(parameter, k, count)} for k in range(count + 1)]
    layer = {"name": name, "defaultWeight": 1, "defaultState": states[0]["name"],
             "states": states, "anyStateTransitions": jumps}
    return clips, layer


def constant(path, kind, prop, value):
    return {"path": path, "type": kind, "property": prop, "keys": [[0, value], [0.1, value]]}


def bowl_controller():
    """Poses 2 degrees apart; each update steps to a neighbour towards "Tilt"."""
    clips, states = [], []
    for k in range(POSES + 1):
        name = "Tilt%d" % k
        clips.append({"name": name, "length": 0.1, "wrapMode": "ClampForever", "events": [],
                      "curves": [constant("Pivot", "Transform", "localEulerAnglesRaw.z",
                                          -TILT_ANGLE * k / POSES)]})
        steps = []
        if k < POSES:
            steps.append({"to": "Tilt%d" % (k + 1), "duration": 0.0, "conditions": [
                {"mode": "Greater", "parameter": "Tilt", "threshold": (k + 0.5) / POSES}]})
        if k > 0:
            steps.append({"to": "Tilt%d" % (k - 1), "duration": 0.0, "conditions": [
                {"mode": "Less", "parameter": "Tilt", "threshold": (k - 0.5) / POSES}]})
        states.append({"name": name, "motion": name, "transitions": steps})
    return {"name": "MixerBowl", "parameters": [{"name": "Tilt", "type": "Float"}],
            "clips": clips, "layers": [{"name": "Base Layer", "defaultWeight": 1,
                                        "defaultState": "Tilt0", "states": states}]}


def mixer_controller():
    depth = JAR_TOP - JAR_FLOOR - 0.6
    level_clips, level = poses("Level", "Liquid_level", 10, lambda k: [
        constant("Juice", "Transform", "m_LocalScale.y", max(0.001, depth * k / 10.0))])
    colour_clips, colours = [], []
    for index, _ in enumerate(BERRIES):
        colour_clips.append({"name": "Colour%d" % index, "length": 0.1,
                             "wrapMode": "ClampForever", "events": [],
                             "curves": [constant("Juice/%s" % berry, "GameObject", "m_IsActive",
                                                 1 if i == index else 0)
                                        for i, (berry, _i, _c) in enumerate(BERRIES)]})
        colours.append({"name": "Colour%d" % index, "motion": "Colour%d" % index,
                        "transitions": []})
    colour = {"name": "Colour", "defaultWeight": 1, "defaultState": "Colour0", "states": colours,
              "anyStateTransitions": [
                  {"to": "Colour%d" % i, "duration": 0.0, "canTransitionToSelf": False,
                   "conditions": [{"mode": "Equals", "parameter": "Liquid_color",
                                   "threshold": i}]} for i in range(len(BERRIES))]}
    hint_clips = [{"name": "Hint%s" % state, "length": 0.1, "wrapMode": "ClampForever",
                   "events": [], "curves": [constant("Label", "GameObject", "m_IsActive", on)]}
                  for state, on in (("Off", 0), ("On", 1))]
    hint = {"name": "Hint", "defaultWeight": 1, "defaultState": "HintOff", "states": [
        {"name": "HintOff", "motion": "HintOff", "transitions": [
            {"to": "HintOn", "duration": 0.0,
             "conditions": [{"mode": "If", "parameter": "Hint"}]}]},
        {"name": "HintOn", "motion": "HintOn", "transitions": [
            {"to": "HintOff", "duration": 0.0,
             "conditions": [{"mode": "IfNot", "parameter": "Hint"}]}]}]}
    parameters = ([{"name": "Hint", "type": "Bool"}, {"name": "Liquid_color", "type": "Int"},
                   {"name": "Liquid_level", "type": "Float"},
                   {"name": "Liquid_opacity", "type": "Float"}]
                  + [{"name": n, "type": "Trigger"} for n in ("BlendRight", "BlendWrong", "Mixed")])
    return {"name": "Mixer", "parameters": parameters,
            "clips": level_clips + colour_clips + hint_clips,
            "layers": [dict(level, name="Base Layer"), colour, hint]}


# ---- the play field -----------------------------------------------------------------------------

def bowl(kit, name, at, mirrored):
    path = "Bowls/" + name
    markers = [kit.node("Wall%d" % (i + 1), (x - PIVOT[0], y - PIVOT[1], 0))
               for i, (x, y) in enumerate(WALLS)]
    return kit.node(name, (at[0], at[1], 0), [
        kit.comp(kit.NS + NS + "MarwenCountBerriesInMixerBowlHierarchy",
                 Button=kit.ref(path + "/Button", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Animator=kit.ref(path, "Platform.Animator"),
                 TakeAudioSource=kit.ref(path, "Platform.AudioSource")),
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Bowl.controller"),
                                                           BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6, clip=sound(kit, "Take"))],
        [
        kit.node("Pivot", (PIVOT[0], PIVOT[1], 0), [], [
            kit.sprite("Bowl", (2.6, 0.9), "#F2C94C", (-PIVOT[0], -0.5 - PIVOT[1], 0.2),
                       order=30),
            kit.sprite("Rim", (2.6, 0.18), "#D4A72C", (-PIVOT[0], -0.08 - PIVOT[1], 0.2),
                       order=31),
            kit.node("Walls", (0, 0, 0), [], markers)]),
        # In front of the berries' bodies, so that a press over the bowl reaches it.
        kit.node("Button", (0, 0.2, -1.0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 3.0, "y": 2.2}, isTrigger=True),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")])],
        scale=(-1.0, 1.0) if mirrored else None)


def wall_bodies(kit, name):
    """The bowl's walls as kinematic circles, each following its marker in the tipping bowl."""
    bodies = []
    for i in range(len(WALLS)):
        wall = "Wall%d" % (i + 1)
        at = "BowlBodies/%s/%s" % (name, wall)
        bodies.append(kit.node(wall, (0, 0, 0), [
            kit.comp("Platform.Rigidbody2D", bodyType="Kinematic"),
            kit.comp("Platform.CircleCollider2D", radius=WALL_RADIUS),
            kit.comp("Velmoor.App.RigidBody2DFollower",
                     _target=kit.ref("Bowls/%s/Pivot/Walls/%s" % (name, wall),
                                     "Platform.Transform"),
                     _follower=kit.ref(at, "Platform.Rigidbody2D"))]))
    return kit.node(name, (0, 0, 0), [], bodies)


def mixer(kit):
    path = "Mixer"
    depth = JAR_TOP - JAR_FLOOR
    middle = (JAR_TOP + JAR_FLOOR) / 2.0
    juices = [kit.sprite(berry, (2 * JAR_X - 0.3, 1.0), colour, (0, 0.5, 0.1), order=12,
                         active=index == 0) for berry, index, colour in BERRIES]
    return kit.node("Mixer", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenCountBerriesInMixerMixerHierarchy",
                 Animator=kit.ref(path, "Platform.Animator"),
                 Button=kit.ref(path + "/Base", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 HintLabel=kit.ref(path + "/Label", "Platform.RichTextWorld"),
                 DropsParticleSystem=kit.ref(path + "/Drops", "Platform.ParticleSystem"),
                 AudioSource=kit.ref(path, "Platform.AudioSource"),
                 BerriesFallAudioClip=sound(kit, "Fall"), RightAudioClip=sound(kit, "Right"),
                 WrongAudioClip=sound(kit, "Wrong"),
                 WorksAudioSource=kit.ref(path + "/Works", "Platform.AudioSource")),
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Mixer.controller"),
                                                           BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.5)], [
        kit.sprite("Glass", (2 * JAR_X, depth), "#E1F5FE", (0, middle, 0.4), order=5),
        kit.node("Juice", (0, JAR_FLOOR + 0.1, 0.2), [], juices, scale=(1.0, 0.001)),
        kit.sprite("GlassLeft", (0.2, depth), "#81D4FA", (-JAR_X, middle, 0), order=25),
        kit.sprite("GlassRight", (0.2, depth), "#81D4FA", (JAR_X, middle, 0), order=25),
        kit.node("WallLeft", (-JAR_X, middle, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 0.2, "y": depth})]),
        kit.node("WallRight", (JAR_X, middle, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 0.2, "y": depth})]),
        kit.node("Floor", (0, JAR_FLOOR, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 2 * JAR_X + 0.2, "y": 0.2})]),
        kit.node("Base", (0, JAR_FLOOR - 0.5, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 2 * JAR_X + 0.6, "y": 0.8},
                     isTrigger=True),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
            kit.sprite("Body", (2 * JAR_X + 0.6, 0.8), "#828282", (0, 0, 0.1), order=26)]),
        tap_scene.number_label(kit, "Label", (0, JAR_FLOOR - 0.5, 0), 40, size=2.4),
        kit.node("Drops", (0, JAR_TOP, 0), [
            kit.comp("Platform.ParticleSystem",
                     main={"playOnAwake": False, "loop": False, "duration": 0.5,
                           "startLifetime": {"constantMin": 0.3, "constantMax": 0.5},
                           "startSize": {"constantMin": 0.1, "constantMax": 0.2},
                           "maxParticles": 30}),
            kit.comp("Platform.ParticleSystemRenderer", sortingOrder=14)]),
        kit.node("Works", (0, 0, 0), [
            kit.comp("Platform.AudioSource", playOnAwake=False, loop=True, volume=0.3,
                     clip=sound(kit, "Works"))])])


def berry_set(kit, index, layout):
    name = "Set%d" % (index + 1)
    return kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenCountBerriesInMixerSetHierarchy",
                 Items=[kit.ref("Sets/%s/Item%d" % (name, i + 1), "Platform.Transform")
                        for i in range(len(layout))])],
        [kit.node("Item%d" % (i + 1), (x, y, 0)) for i, (x, y) in enumerate(layout)])


def field(kit):
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenCountBerriesInMixerHierarchy",
                 Mixer=kit.ref("Mixer", kit.NS + NS + "MarwenCountBerriesInMixerMixerHierarchy"),
                 Bowls=[kit.ref("Bowls/" + name, kit.NS + NS +
                                "MarwenCountBerriesInMixerBowlHierarchy")
                        for name, _at, _mirrored in BOWLS],
                 Sets=[kit.ref("Sets/Set%d" % (i + 1), kit.NS + NS +
                               "MarwenCountBerriesInMixerSetHierarchy")
                       for i in range(len(SETS))],
                 Berries=[kit.asset(file("Berries/%s.prefab" % name), BUNDLE)
                          for name, _index, _colour in BERRIES],
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE))], [
        mixer(kit),
        kit.node("Bowls", (0, 0, 0), [], [bowl(kit, *b) for b in BOWLS]),
        kit.node("BowlBodies", (0, 0, 0), [], [wall_bodies(kit, b[0]) for b in BOWLS]),
        kit.node("Sets", (0, 0, 0), [], [berry_set(kit, i, s) for i, s in enumerate(SETS)])])


def berry(kit, name, index, colour):
    return kit.node(name, (0, 0, 0), [
        # Some drag, so that a berry the tipping bowl throws still lands in the jar.
        kit.comp("Platform.Rigidbody2D", mass=0.2, gravityScale=1.0, drag=0.8, angularDrag=0.5),
        kit.comp("Platform.CircleCollider2D", radius=BERRY_RADIUS),
        kit.comp(kit.NS + NS + "MarwenCountBerriesInMixerBerryHierarchy",
                 Rigidbody2D=kit.ref("", "Platform.Rigidbody2D"), LiquidColorIndex=index,
                 Color=colour + "FF")], [
        # In front of the bowl, so that the child can count them.
        kit.picture("Berry", BERRY_PICTURES[name], 2.5 * BERRY_RADIUS, order=40)])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#FFF3E0", "#BCAAA4",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Field.prefab"): field(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Bowl.controller"): bowl_controller(),
        file("Animations/Mixer.controller"): mixer_controller(),
    }
    for name, index, colour in BERRIES:
        made[file("Berries/%s.prefab" % name)] = berry(kit, name, index, colour)
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
