"""Conveyor: a jam machine on the left, a belt running into it and a tree with five pale fruits on
the right. The child taps three fruits; the bee of the fruit's half of the tree (left of the
trunk the red one, from the trunk on the orange one) colours it and it drops onto the belt. The
machine's round button starts the belt: the gate before the machine lets one fruit at a time in,
each counted aloud; three make jam and a pot rides out. Bundle marwen-conveyor, below
"Marwen/Conveyor/":
  Environment.prefab          the backdrop with the two heroes;
  Conveyor.prefab             the machine (its animator, lamps, door, start button, three dots for
                              the target), the belt (a surface effector), the gate (a wall on the
                              physics layer "Cargo", which a fruit let in on "Rails" passes), the
                              zone before it, the tree, its five positions, the two bees, the
                              fruit sets (apple, plum) with their pots;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
The geometry is the machine's contract: its entrance at x -5, the belt's top at y -2 (below -0.6)
from x -8.5 to 6.5. Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-conveyor"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Pick the fruits and send three of them through the machine."
RUSSIAN = {TASK: "Сорви фрукты и отправь три в машину."}
FOLDER = "Conveyor/"
NS = "Activities.Conveyor."
TARGET = 3
BELT_TOP = -2.0
GATE_X = -4.3
MIDDLE_X = 2.0
# Where the fruits hang: two left of the trunk, one on it, two right of it.
POSITIONS = [(-0.4, 1.4), (0.9, 2.7), (MIDDLE_X, 1.2), (3.1, 2.7), (4.4, 1.4)]
FRUIT = 0.7
# (name, the pot's label colour, leaf or stalk)
FRUITS = [("Apple", "#E53935"), ("Plum", "#8E24AA")]
BEES = [("LeftBee", (-2.2, 3.9), "#E53935"), ("RightBee", (6.4, 3.9), "#FB8C00")]
SOUNDS = {"Fall": (0.15, 300, -0.4), "Jam": (0.9, 520, 0.6), "Garbage": (0.9, 260, -0.6),
          "Press": (0.1, 760, 0.0), "Works": (1.2, 140, 0.05), "Fly": (0.5, 600, 0.1),
          "Spray": (1.0, 900, -0.1)}


def file(name):
    return FOLDER + name


def sound(kit, name):
    return kit.asset(file("Sounds/%s.wav" % name), BUNDLE)


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenConveyorActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefab": kit.reference(file("Conveyor.prefab"), BUNDLE),
        "Target": TARGET}}


# ---- animators ----------------------------------------------------------------------------------

def pulse(name, path, length=0.6):
    return {"name": name, "length": length, "wrapMode": "Once", "events": [],
            "curves": tap_scenes.scale_curves(path, [(0, 0.0), (0.15, 1.2), (length, 0.0)])}


def machine_controller():
    """Base layer: "LampGreen" and "LampRed" flash their lamp, "Work" shakes the body; the layer
    "Button" presses the start button in while "Button" is on."""
    still = {"name": "Still", "length": 0.1, "wrapMode": "Loop", "events": [],
             "curves": tap_scenes.scale_curves("Body", [(0, 1.0), (0.1, 1.0)])}
    shake = {"name": "Shake", "length": 0.3, "wrapMode": "Loop", "events": [],
             "curves": tap_scenes.scale_curves("Body", [(0, 1.0), (0.15, 1.05), (0.3, 1.0)])}
    up = {"name": "Up", "length": 0.1, "wrapMode": "Loop", "events": [],
          "curves": tap_scenes.scale_curves("StartButton/Cap", [(0, 1.0), (0.1, 1.0)])}
    down = {"name": "Down", "length": 0.1, "wrapMode": "Loop", "events": [],
            "curves": tap_scenes.scale_curves("StartButton/Cap", [(0, 0.8), (0.1, 0.8)])}
    back = [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True, "duration": 0.0}]
    states = [{"name": "Idle", "motion": "Still", "transitions": [
                  {"to": "Working", "duration": 0.0,
                   "conditions": [{"mode": "If", "parameter": "Work"}]}]},
              {"name": "Working", "motion": "Shake", "transitions": [
                  {"to": "Idle", "duration": 0.0,
                   "conditions": [{"mode": "IfNot", "parameter": "Work"}]}]},
              {"name": "Green", "motion": "Green", "transitions": back},
              {"name": "Red", "motion": "Red", "transitions": back}]
    button = {"name": "Button", "defaultWeight": 1.0, "defaultState": "Up", "states": [
        {"name": "Up", "motion": "Up", "transitions": [
            {"to": "Down", "duration": 0.0,
             "conditions": [{"mode": "If", "parameter": "Button"}]}]},
        {"name": "Down", "motion": "Down", "transitions": [
            {"to": "Up", "duration": 0.0,
             "conditions": [{"mode": "IfNot", "parameter": "Button"}]}]}]}
    parameters = ([{"name": "Number", "type": "Int"}, {"name": "Speed", "type": "Float"}]
                  + [{"name": n, "type": "Bool"} for n in ("GateOpen", "Button", "Work")]
                  + [{"name": n, "type": "Trigger"} for n in ("LampGreen", "LampRed")])
    return {"name": "ConveyorMachine", "parameters": parameters,
            "clips": [still, shake, up, down, pulse("Green", "Body/Lamps/Green/Light"),
                      pulse("Red", "Body/Lamps/Red/Light")],
            "layers": [{"name": "Base Layer", "defaultWeight": 1.0, "defaultState": "Idle",
                        "states": states,
                        "anyStateTransitions": [tap_scenes.any_state("Green", "LampGreen"),
                                                tap_scenes.any_state("Red", "LampRed")]},
                       button]}


# ---- the play field -----------------------------------------------------------------------------

def machine(kit):
    """The case and what sits on it, around the case's centre (the "Work" shake scales it)."""
    lamp = lambda name, x, colour: kit.node(name, (x, 1.4, 0), [], [  # noqa: E731
        kit.sprite("Off", (0.5, 0.5), "#546E7A", (0, 0, 0), order=41, shape="Circle"),
        kit.node("Light", (0, 0, 0), [], [
            kit.sprite("Glow", (0.5, 0.5), colour, (0, 0, 0), order=42, shape="Circle")],
            scale=(0.0, 0.0))])
    screen = kit.node("Screen", (0, 0.4, 0), [], [
        kit.sprite("Panel", (1.9, 0.7), "#ECEFF1", (0, 0, 0), order=41)]
        + tap_scenes.dots(kit, TARGET, "#2D3142", order=42))
    return kit.node("Body", (-6.95, 0, 0), [], [
        kit.sprite("Case", (3.9, 4.6), "#90A4AE", (0, -0.1, 0.2), order=40),
        kit.sprite("Mouth", (0.3, 1.4), "#37474F", (1.85, BELT_TOP + 0.7, 0.1), order=43),
        kit.node("Lamps", (0, 0, 0), [], [lamp("Green", -0.5, "#43A047"),
                                         lamp("Red", 0.5, "#E53935")]),
        screen])


def fruit(kit, name):
    """A pale fruit (the bee tints it) on a body that hangs still until it is coloured. Taps land
    on a tap area of its own (a kinematic trigger): a body that is not simulated takes none."""
    path = "Fruits/" + name
    return kit.node(name, (0, 6, 0), [
        kit.comp("Platform.Rigidbody2D", mass=0.5, gravityScale=1.0, angularDrag=0.5),
        kit.comp("Platform.CircleCollider2D", radius=FRUIT / 2),
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
                 size={"x": FRUIT, "y": FRUIT}, color="#FFFFFF", sortingOrder=20),
        kit.comp(kit.NS + NS + "MarwenConveyorItemHierarchy",
                 SimpleDraggableBehaviour=kit.ref(path + "/Tap",
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 SpriteRenderer=kit.ref(path, "Platform.SpriteRenderer"),
                 Rigidbody2D=kit.ref(path, "Platform.Rigidbody2D"))], [
        kit.sprite("Leaf", (0.22, 0.3), "#43A047", (0.08, FRUIT / 2, 0), order=21),
        kit.node("Tap", (0, 0, -0.1), [
            kit.comp("Platform.Rigidbody2D", bodyType="Kinematic"),
            kit.comp("Platform.CircleCollider2D", radius=FRUIT / 2 + 0.15, isTrigger=True),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")])],
        active=False)


def pot(kit, name, colour):
    # Inside the machine (behind its case) until a right batch sends it out.
    return kit.node(name + "Pot", (-5.6, BELT_TOP + 0.55, 0.5), [], [
        kit.sprite("Jar", (0.9, 1.1), "#FFF3E0", (0, 0, 0), order=30),
        kit.sprite("Jam", (0.8, 0.7), colour, (0, -0.12, 0), order=31),
        kit.sprite("Lid", (1.0, 0.25), "#8D6E63", (0, 0.6, 0), order=32)])


def bee(kit, name, at, colour):
    path = "Bees/" + name
    return kit.node(name, (at[0], at[1], -0.2), [
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Bee.controller"),
                                                           BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenConveyorBeeHierarchy",
                 Animator=kit.ref(path, "Platform.Animator"), Color=colour,
                 FlyAudioSource=kit.ref(path + "/Fly", "Platform.AudioSource"),
                 SprayAudioSource=kit.ref(path + "/Spray", "Platform.AudioSource"))], [
        kit.picture("Body", "Bee", 1.0, (0, 0.05, 0), order=61),
        kit.sprite("Can", (0.25, 0.25), colour, (-0.4, -0.25, 0), order=63, shape="Circle"),
        kit.node("Fly", (0, 0, 0), [kit.comp("Platform.AudioSource", playOnAwake=False,
                                             volume=0.3, clip=sound(kit, "Fly"))]),
        kit.node("Spray", (0, 0, 0), [kit.comp("Platform.AudioSource", playOnAwake=False,
                                               volume=0.3, clip=sound(kit, "Spray"))])])


def vomit(kit):
    return kit.node("Vomit", (-5.4, -1.2, -0.3), [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": False, "duration": 0.6,
                       "startLifetime": {"constantMin": 0.5, "constantMax": 0.8},
                       "startSpeed": {"constantMin": 2.0, "constantMax": 3.5},
                       "startSize": {"constantMin": 0.15, "constantMax": 0.3},
                       "startColor": {"colorMin": kit.color(0.5, 0.4, 0.3),
                                      "colorMax": kit.color(0.8, 0.6, 0.3)},
                       "maxParticles": 40},
                 emission={"rateOverTime": {"constantMin": 60, "constantMax": 60}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=45)])


def conveyor(kit):
    item = kit.NS + NS + "MarwenConveyorItemHierarchy"
    belt_left, belt_right = -8.5, 6.5
    return kit.node("Conveyor", (0, 0, 0), [
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Machine.controller"),
                                                           BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6),
        kit.comp(kit.NS + NS + "MarwenConveyorHierarchy",
                 Animator=kit.ref("", "Platform.Animator"),
                 StartButton=kit.ref("StartButton", "Velmoor.Lib.Util.SimpleClickableBehaviour"),
                 DoorTransform=kit.ref("Door", "Platform.Transform"),
                 SurfaceEffector2D=kit.ref("Belt", "Platform.SurfaceEffector2D"),
                 Bees=[kit.ref("Bees/" + name, kit.NS + NS + "MarwenConveyorBeeHierarchy")
                       for name, _at, _colour in BEES],
                 MiddleOfTree=kit.ref("Tree/Middle", "Platform.Transform"),
                 Fruits=[{"Hierarchy": kit.ref("Fruits/" + name, item),
                          "Pot": kit.ref("Pots/%sPot" % name)} for name, _colour in FRUITS],
                 Positions=[kit.ref("Tree/Positions/Position%d" % (i + 1), "Platform.Transform")
                            for i in range(len(POSITIONS))],
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 VomitedFx=kit.ref("Vomit", "Platform.ParticleSystem"),
                 EnterZone=kit.ref("EnterZone", "Platform.BoxCollider2D"),
                 ConveyorWorksAudioSource=kit.ref("Works", "Platform.AudioSource"),
                 AudioSource=kit.ref("", "Platform.AudioSource"),
                 FruitFallAudioClip=sound(kit, "Fall"), MakeJamAudioClip=sound(kit, "Jam"),
                 GarbageAudioClip=sound(kit, "Garbage"),
                 PressOnButtonAudioClip=sound(kit, "Press"))], [
        kit.node("Tree", (0, 0, 0), [], [
            kit.sprite("Trunk", (0.8, 3.0), "#795548", (MIDDLE_X, -0.5, 1.0), order=-12),
            kit.sprite("Crown", (7.4, 4.0), "#81C784", (MIDDLE_X, 2.0, 0.9), order=-11,
                       shape="Circle"),
            kit.node("Middle", (MIDDLE_X, 2.0, 0)),
            # Nearer the camera than the rest, so that a tap finds the fruit hanging there.
            kit.node("Positions", (0, 0, 0), [], [
                kit.node("Position%d" % (i + 1), (x, y, -1.0))
                for i, (x, y) in enumerate(POSITIONS)])]),
        kit.node("Belt", ((belt_left + belt_right) / 2, BELT_TOP - 0.2, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": belt_right - belt_left, "y": 0.4},
                     usedByEffector=True),
            kit.comp("Platform.SurfaceEffector2D", speed=0.0, forceScale=0.5)], [
            kit.sprite("Band", (belt_right - belt_left, 0.4), "#455A64", (0, 0, 0.3), order=10),
            kit.sprite("Legs", (belt_right - belt_left - 1.0, 0.5), "#263238", (0, -0.45, 0.3),
                       order=9)]),
        # The right end stops a fruit that bounces off the belt.
        kit.node("End", (belt_right + 0.1, BELT_TOP + 0.5, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 0.2, "y": 1.0})]),
        # Holds back the waiting fruits (layer "Cargo"); one on "Rails" passes.
        kit.node("Gate", (GATE_X, BELT_TOP + 0.7, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 0.2, "y": 1.4})], [
            kit.sprite("Bar", (0.2, 1.4), "#FFB300", (0, 0, 0.2), order=15)], layer="Cargo"),
        kit.node("EnterZone", (GATE_X + 0.9, BELT_TOP + 0.5, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.0}, isTrigger=True)]),
        machine(kit),
        kit.node("Door", (-5.1, BELT_TOP + 0.7, 0), [], [
            kit.sprite("Plate", (0.35, 1.4), "#607D8B", (0, 0, 0), order=44)]),
        # In front of the case, so that a tap reaches it.
        kit.node("StartButton", (-7.0, -1.3, -1.0), [
            kit.comp("Platform.CircleCollider2D", radius=0.55),
            kit.comp("Velmoor.Lib.Util.SimpleClickableBehaviour")], [
            kit.node("Cap", (0, 0, 0), [], [
                kit.sprite("Round", (1.0, 1.0), "#D32F2F", (0, 0, 0), order=46,
                           shape="Circle")])]),
        kit.node("Bees", (0, 0, 0), [], [bee(kit, *b) for b in BEES]),
        kit.node("Fruits", (0, 0, 0), [], [fruit(kit, name) for name, _colour in FRUITS]),
        kit.node("Pots", (0, 0, 0), [], [pot(kit, name, colour) for name, colour in FRUITS]),
        vomit(kit),
        kit.node("Works", (0, 0, 0), [kit.comp("Platform.AudioSource", playOnAwake=False,
                                               volume=0.25, clip=sound(kit, "Works"))])])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#E3F2FD", "#AED581",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Conveyor.prefab"): conveyor(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Machine.controller"): machine_controller(),
        file("Animations/Bee.controller"): tap_scene.controller(
            "ConveyorBee", ints=["Index"], bools=["Paint"]),
    }
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
