"""The safari game's location, for make_safari_content.py: the railway from the station past the
port to the zoo, the train (engine, the cat's seat, the camera anchor) and its carriage
templates, the ship that brings the cargo, the cargo kinds, the elephant at the zoo with its
mouth and thought bubbles, the presents, the station clock, a level-dependent sign and the game
camera "Camera0" with its sounds.

documents(kit) returns {file below the bundle's "Safari/" folder: document};
location(kit, states) returns the scene root's components and children; carriage_task(kit,
level_id) returns a level's CarriageTaskSet record. The other generator's Kit supplies the
references and document helpers. Sounds are made here by code, the same bytes on every run.

What the rest of the scene relies on:
- The scene root (make_safari_content's) carries the tag "root", and nothing below it does: the
  object registry collects every GUID of the root's tree once, the root's own (its GUIDSystem is
  among the components returned, so that objects parented to the location save their parent)
  and those of switched-off objects (the presents) included. A switched-off object tagged "root"
  would not be found as a root at all.
- A cargo in a container sits at local z -1 there, so that it is found first under the finger.
  Zones that hold cargo (the cat's seat, the elephant's spot, the carriages' slots) are trigger
  colliders: the seat's and the spot's stand on their own, a carriage's rides on the carriage's
  body. A pinned cargo is kinematic, and its trigger meets them as any body's would. Every cargo
  keeps a trigger ("Grab") that its slot still sees once the slot switched its solid collider
  off.
- The train stops at TRAIN_AT_STATION, TRAIN_AT_PORT and TRAIN_AT_ZOO (its world x and y);
  the camera follows its "CamAnchor" and stays within [-LEFT_WIDTH / 2, RIGHT_WIDTH / 2].
Level "0_0" is the tutorial: the cat goes onto the engine, the elephant waiting at the port goes
onto the one carriage and, at the zoo, into its spot. Every later level loads two fruit crates
from the ship into a red and a yellow carriage and hands them to the elephant, who eats them."""

import math
import struct
import sys

# Where the rails run: the ground's top, and the train's origin above it.
GROUND_Y = -3.0
TRAIN_Y = -2.0
TRAIN_AT_STATION = (0.0, TRAIN_Y)
TRAIN_AT_PORT = (30.0, TRAIN_Y)
TRAIN_AT_ZOO = (56.0, TRAIN_Y)
# The camera's half height; it rides CAM_ANCHOR behind the train's origin, over the carriages.
ORTHO = 5.0
CAM_ANCHOR = (-2.0, -TRAIN_Y, 0.0)
# The camera border widths: the view stays within [-LEFT_WIDTH / 2, RIGHT_WIDTH / 2].
LEFT_WIDTH = 24.0
RIGHT_WIDTH = 130.0
# The ship at the port (its deck's top) and the elephant's spot at the zoo.
SHIP_AT = (33.0, 1.0, 0.0)
ELEPHANT_AT_PORT = (34.5, -1.9, -0.5)
ELEPHANT_SPOT_AT = (47.0, -1.6, 0.0)
CAT_AT = (3.5, -2.5, -0.5)
# A carriage's length: it hooks on at AnchorPoint1 (its front) and the next one at AnchorPoint2.
CARRIAGE_HALF = 1.3

LOCATION = "Velmoor.App.Safari.SafariLocationController"
GUID = "Velmoor.App.Safari.GUIDSystem"
CARGO = "Velmoor.App.Safari.Cargo"
DRAG = "Velmoor.App.Safari.DragRigidbody2D"
SLOT = "Velmoor.App.Safari.SlotContainer"
SIMPLE = "Velmoor.App.Safari.SimpleContainer"
OBJECT = "Velmoor.App.Safari.ObjectController"
RATE = 8000

CARRIAGES = {"Elephant": ("#8E6E53", ["elephant"]), "Red": ("#EB5757", ["red"]),
             "Yellow": ("#F2C94C", ["yellow"])}
CRATES = {"Apples": ("Apple", ["fruit", "red"]), "Bananas": ("Banana", ["fruit", "yellow"])}
# What the elephant dreams of, as pictures.
BUBBLES = {"Fruit": ["Apple", "Banana"], "Train": ["Locomotive"], "Hill": ["Mountain"]}
PRESENTS = 3


def carriage_file(name):
    return "Prefabs/Carriage%s.prefab" % name


def crate_file(name):
    return "Prefabs/Crate%s.prefab" % name


def bubble_file(name):
    return "Prefabs/Bubble%s.prefab" % name


CANDY_PARTICLES = "Prefabs/CandyParticles.prefab"


# ---- sounds -------------------------------------------------------------------------------------

def wav(samples):
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) + b"data" +
            struct.pack("<I", len(data)) + data)


def chirp(seconds, start, end, volume=0.25, noise=0.0):
    """A tone gliding from start to end Hz, faded in and out; `noise` mixes in a fixed hiss."""
    count = int(seconds * RATE)
    samples, phase, seed = [], 0.0, 4321
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * (start + (end - start) * t) / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        hiss = (seed / 0x3FFFFFFF - 1.0) * noise
        envelope = min(1.0, t * 20, (1 - t) * 10)
        samples.append((math.sin(phase) * (1 - noise) + hiss) * volume * envelope)
    return wav(samples)


SOUNDS = {
    "TrainMove": chirp(1.0, 110, 110, 0.12, noise=0.7),
    "GoodContainer": chirp(0.2, 660, 880),
    "WrongContainer": chirp(0.3, 220, 160),
    "Candy": chirp(0.25, 880, 1320, 0.2),
}


def sound_file(name):
    return "Sounds/World/%s.wav" % name


def audio(kit, name, loop=False):
    return kit.comp("Platform.AudioSource", playOnAwake=False, loop=loop,
                    clip=kit.asset(sound_file(name)))


# ---- building blocks ----------------------------------------------------------------------------

def guid(kit, value):
    return kit.comp(GUID, _GUID=value)


def body(kit, kind="Dynamic", gravity=1.0, constraints=None, mass=1.0):
    fields = {"bodyType": kind, "gravityScale": gravity, "mass": mass}
    if constraints:
        fields["constraints"] = constraints
    return kit.comp("Platform.Rigidbody2D", **fields)


def box(kit, size, offset=(0.0, 0.0), trigger=False):
    fields = {"size": {"x": size[0], "y": size[1]}, "offset": {"x": offset[0], "y": offset[1]}}
    if trigger:
        fields["isTrigger"] = True
    return kit.comp("Platform.BoxCollider2D", **fields)


def cargo_components(kit, path, guid_value, tags, size, controller=None):
    """A draggable cargo at `path` in its document: its body, its solid box, the drag and the
    cargo (sent back to its safe point when dropped nowhere, destroyed when marked), its
    controller and GUID. Its children add the trigger its slot keeps seeing (grab())."""
    return [guid(kit, guid_value),
            body(kit, constraints="FreezeRotation"),
            box(kit, size),
            kit.comp(DRAG, frequency=10.0, damper=1.0, distance=0.01, angularDrag=5.0),
            kit.comp(CARGO, tags=list(tags), returnOnMismatch=True,
                     MarkedToDestroy=[{"target": kit.ref(path, CARGO), "method": "Destroy"}]),
            controller or kit.comp(OBJECT)]


def grab(kit, size):
    return kit.node("Grab", (0, 0, 0), [box(kit, size, trigger=True)])


def slot(kit, name, position, size, tags, colour, guid_value, on_placed=None, win=False,
         enabled=True, send_back=True, saved=True, order=5):
    """A zone holding one cargo; `saved` gives it an object controller that saves what it
    holds (not in templates: a spawned copy's parts are known by their spawn GUIDs only)."""
    fields = {"allowedTags": list(tags), "returnOnMismatch": send_back, "winCondition": win}
    if on_placed:
        fields["CorrectCargoPlaced"] = on_placed
    container = kit.comp(SLOT, **fields)
    if not enabled:
        container["enabled"] = False
    components = [guid(kit, guid_value), box(kit, size, trigger=True),
                   kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                            drawMode="Sliced", size={"x": size[0], "y": size[1]}, color=colour,
                            sortingOrder=order),
                   container]
    if saved:
        components.append(kit.comp(OBJECT))
    return kit.node(name, position, components)


# ---- templates ----------------------------------------------------------------------------------

def carriage(kit, name):
    """A carriage: a weightless body hooked to the train driver by its spring, and one slot for
    the cargo of its colour. Its wheels are circles the carriage turns into pictures."""
    colour, tags = CARRIAGES[name]
    return kit.node("Carriage" + name, (0, 0, 0), [
        guid(kit, "carriage-" + name.lower()),
        body(kit, gravity=0.0, constraints="FreezeRotation"),
        kit.comp("Platform.SpringJoint2D", autoConfigureDistance=False, distance=0.005,
                 frequency=4.0, dampingRatio=1.0,
                 anchor={"x": CARRIAGE_HALF, "y": 0.0}),
        kit.comp("Velmoor.App.Safari.CarriageController",
                 AnchorPoint1={"x": CARRIAGE_HALF, "y": 0.0},
                 AnchorPoint2={"x": -CARRIAGE_HALF, "y": 0.0})], [
        kit.sprite("Floor", (2.4, 0.35), colour, (0, -0.55, 0), order=3),
        kit.sprite("Coupler", (0.3, 0.12), "#333333", (CARRIAGE_HALF - 0.1, -0.55, 0), order=2),
        slot(kit, "Slot", (0, 0.4, 0), (2.2, 1.6), tags, "#FFFFFF33",
             "carriage-" + name.lower() + "-slot", saved=False),
        kit.node("WheelFront", (0.75, -0.85, 0), [
            kit.comp("Platform.CircleCollider2D", radius=0.3)], [
            kit.picture("Wheel", "Wheel", 0.62, order=4)]),
        kit.node("WheelBack", (-0.75, -0.85, 0), [
            kit.comp("Platform.CircleCollider2D", radius=0.3)], [
            kit.picture("Wheel", "Wheel", 0.62, order=4)]),
    ])


def crate(kit, name):
    fruit, tags = CRATES[name]
    size = (1.0, 0.9)
    return kit.node("Crate" + name, (0, 0.5, -0.5),
                    cargo_components(kit, "", "crate-" + name.lower(), tags, size), [
        kit.picture("Box", "Package", 1.0, order=20),
        kit.picture("Fruit", fruit, 0.62, (0, 0.12, 0), order=21),
        grab(kit, size)])


def bubble(kit, name):
    """A thought bubble: a cloud with what the elephant dreams of."""
    things = BUBBLES[name]
    start = -0.27 * (len(things) - 1)
    dots = [kit.picture("Dream%d" % i, thing, 0.55, (start + 0.55 * i, 0.05, 0), order=42)
            for i, thing in enumerate(things)]
    return kit.node("Bubble" + name, (0, 0, 0), [], [
        kit.sprite("Small", (0.25, 0.25), "#FFFFFF", (-0.7, -0.6, 0), order=40, shape="Circle"),
        kit.sprite("Cloud", (1.6, 1.0), "#FFFFFF", (0, 0, 0), order=41, shape="Circle")] + dots)


def candy_particles(kit):
    return kit.node("CandyParticles", (0, 0, -1), [
        kit.comp("Platform.ParticleSystem",
                 main={"duration": 1.0, "playOnAwake": True, "loop": False,
                       "startLifetime": {"constantMin": 0.6, "constantMax": 0.8},
                       "startSpeed": {"constantMin": 1.5, "constantMax": 3.0},
                       "startSize": {"constantMin": 0.15, "constantMax": 0.3},
                       "startColor": {"colorMin": kit.color(1, 0.4, 0.7),
                                      "colorMax": kit.color(1, 0.9, 0.3)},
                       "maxParticles": 30},
                 emission={"rateOverTime": {"constantMin": 0, "constantMax": 0},
                           "bursts": [{"time": 0.0, "count": {"constantMin": 20, "constantMax": 20}}]}),
        kit.comp("Platform.ParticleSystemRenderer", materials=[kit.asset("Materials/Candy.mat")],
                 sortingOrder=60)])


def ship_controller(kit):
    """The ship's animator: "Ship1" is where it rests after leaving the port."""
    return {
        "name": "Ship",
        "parameters": [{"name": "TrainStarted", "type": "Bool"}],
        "clips": [kit.clip_doc("Idle", 2.0, wrap="Loop"), kit.clip_doc("Ship1", 1.0)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": "Idle", "transitions": [
                {"to": "Ship1", "duration": 0.1,
                 "conditions": [{"mode": "If", "parameter": "TrainStarted"}]}]},
            {"name": "Ship1", "motion": "Ship1", "transitions": [
                {"to": "Idle", "duration": 0.1,
                 "conditions": [{"mode": "IfNot", "parameter": "TrainStarted"}]}]}]}]}


def train_controller(kit):
    """The engine's animator: "Running" while it runs, "Color" its paint."""
    return {
        "name": "Train",
        "parameters": [{"name": "Running", "type": "Bool"}, {"name": "Color", "type": "Int"}],
        "clips": [kit.clip_doc("Stand", 1.0, wrap="Loop"), kit.clip_doc("Run", 0.5, wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Stand", "states": [
            {"name": "Stand", "motion": "Stand", "transitions": [
                {"to": "Run", "duration": 0.1,
                 "conditions": [{"mode": "If", "parameter": "Running"}]}]},
            {"name": "Run", "motion": "Run", "transitions": [
                {"to": "Stand", "duration": 0.1,
                 "conditions": [{"mode": "IfNot", "parameter": "Running"}]}]}]}]}


def elephant_controller(kit):
    return {
        "name": "Elephant",
        "parameters": [{"name": "IsDreaming", "type": "Trigger"}],
        "clips": [kit.clip_doc("Idle", 2.0, wrap="Loop"), kit.clip_doc("Dream", 1.0)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            kit.trigger_state("Idle", "Idle"),
            {"name": "Dream", "motion": "Dream",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True,
                              "duration": 0.1}]}],
            "anyStateTransitions": [
                {"to": "Dream", "duration": 0.05, "canTransitionToSelf": True,
                 "conditions": [{"mode": "If", "parameter": "IsDreaming"}]}]}]}


def documents(kit):
    files = {CANDY_PARTICLES + ".json": candy_particles(kit),
             "Animations/Ship.controller": ship_controller(kit),
             "Animations/Train.controller": train_controller(kit),
             "Animations/Elephant.controller": elephant_controller(kit),
             "Materials/Candy.mat": {"shader": "Legacy Shaders/Particles/Alpha Blended",
                                     "properties": {"_TintColor": [1, 1, 1, 0.9]}}}
    for name in CARRIAGES:
        files[carriage_file(name) + ".json"] = carriage(kit, name)
    for name in CRATES:
        files[crate_file(name) + ".json"] = crate(kit, name)
    for name in BUBBLES:
        files[bubble_file(name) + ".json"] = bubble(kit, name)
    for name, data in SOUNDS.items():
        files[sound_file(name)] = data
    return files


# ---- the location -------------------------------------------------------------------------------

def train(kit):
    """The engine with the cat's seat (which announces the cat), the driver's body the carriages
    are jointed to, where the first carriage hooks on, and the camera anchor."""
    seat_event = [{"target": kit.ref("TrainContainer/Engine/Seat", SLOT), "method": "FireGlobalEvent",
                   "string": "CharacterInTrain"}]
    return kit.node("TrainContainer", (TRAIN_AT_STATION[0], TRAIN_AT_STATION[1], 0), [
        guid(kit, "safari-train"),
        kit.comp("Velmoor.App.Safari.TrainController",
                 CarriageAnchor=kit.ref("TrainContainer/CarriageAnchor"),
                 Train=kit.ref("TrainContainer/Engine"),
                 DriverContainer=kit.ref("TrainContainer/Engine/Seat", SLOT),
                 Animator=kit.ref("TrainContainer/Engine", "Platform.Animator"),
                 _moveSound=kit.asset(sound_file("TrainMove")))], [
        kit.node("Engine", (0, 0, 0), [
            guid(kit, "safari-engine"),
            kit.comp("Platform.Animator", controller=kit.asset("Animations/Train.controller"))], [
            # The engine looks ahead, to the right.
            kit.picture("Body", "Locomotive", 3.0, (0.1, 0.35, 0), order=10, flip=True),
            # Forward of the first carriage's load, which must not reach it: the seat would
            # send it back.
            slot(kit, "Seat", (-0.5, 1.0, 0), (1.3, 1.3), ["cat"], "#FFFFFF33", "safari-seat",
                 on_placed=seat_event, send_back=False, order=30)]),
        kit.node("TrainDriver", (0, 0, 0), [body(kit, "Kinematic", gravity=0.0)]),
        kit.node("CarriageAnchor", (-2.0, -0.45, 0)),
        kit.node("CamAnchor", CAM_ANCHOR, active=False),
    ])


def station(kit):
    """The station platform and its clock (hands turned to the device's time)."""
    return kit.node("Station", (0, 0, 0), [guid(kit, "safari-station")], [
        # Below the earth it stands on: a cargo waiting on it is sorted just above the earth it
        # touches, and so shows in front of the platform.
        kit.sprite("Platform", (8.0, 0.6), "#C9B79C", (3.0, -2.75, 0.5), order=-51),
        kit.picture("House", "House", 3.6, (-6.0, -0.7, 1), order=-30),
        kit.node("Clock", (-6.0, 2.3, 1), [
            kit.comp("Velmoor.App.Safari.TrainStationClock",
                     hours=kit.ref("Station/Clock/Hours", "Platform.Transform"),
                     minutes=kit.ref("Station/Clock/Minutes", "Platform.Transform"),
                     analog=True)], [
            kit.sprite("Face", (1.0, 1.0), "#FFFFFF", order=-28, shape="Circle"),
            kit.node("Hours", (0, 0, -0.01), [], [
                kit.sprite("Hand", (0.08, 0.3), "#333333", (0, 0.15, 0), order=-27)]),
            kit.node("Minutes", (0, 0, -0.02), [], [
                kit.sprite("Hand", (0.05, 0.42), "#333333", (0, 0.21, 0), order=-26)])]),
        kit.node("FirstRideSign", (5.5, -1.6, 1), [
            kit.comp("Velmoor.App.Safari.LevelDependentObject", availableOn=["0_0"])], [
            kit.picture("Sign", "Flag", 0.9, order=-25)]),
    ])


def port(kit):
    """The quay and the ship that brings the cargo; the elephant waits on the quay for its first
    ride."""
    return kit.node("ShipContainer", SHIP_AT, [
        guid(kit, "safari-ship"),
        kit.comp("Platform.Animator", controller=kit.asset("Animations/Ship.controller")),
        kit.comp("Velmoor.App.Safari.ShipController",
                 Ship=kit.ref("ShipContainer/Deck"))], [
        kit.sprite("Hull", (6.0, 1.6), "#A0522D", (0, -0.8, 1), order=-10),
        kit.sprite("Mast", (0.2, 3.0), "#6B3A1E", (0.5, 1.2, 1), order=-11),
        kit.sprite("Sail", (1.8, 2.0), "#FFFFFF", (1.4, 1.4, 1), order=-12),
        kit.node("Deck", (0, 0, 0), [guid(kit, "safari-deck"), box(kit, (5.6, 0.2), (0, -0.1))]),
    ])


def elephant(kit):
    """The elephant: a cargo itself on its first ride (its drag off until the tutorial allows
    it), with the mouth that takes the task's cargo and eats it, and the bubble root."""
    mouth = kit.comp(SIMPLE, winCondition=True, returnOnMismatch=True,
                     generateErrorOnMismatch=True,
                     CorrectCargoPlaced=[{"target": kit.ref("Elephant/Mouth", SIMPLE),
                                          "method": "DestroyCargo", "dynamic": True}])
    components = cargo_components(
        kit, "Elephant", "safari-elephant", ["elephant"], (2.0, 1.6),
        kit.comp("Velmoor.App.Safari.ElephantController",
                 FeedMouth=kit.ref("Elephant/Mouth", SIMPLE),
                 BubbleRoot=kit.ref("Elephant/BubbleRoot")))
    components[3] = dict(components[3], enabled=False)
    components.append(kit.comp("Platform.Animator",
                               controller=kit.asset("Animations/Elephant.controller")))
    return kit.node("Elephant", ELEPHANT_AT_PORT, components, [
        # Its trunk to the right, where its mouth is.
        kit.picture("Body", "Elephant", 2.1, (0.1, 0.1, 0), order=20, flip=True),
        grab(kit, (2.0, 1.6)),
        kit.node("Mouth", (1.0, 0.4, 0), [guid(kit, "safari-elephant-mouth"),
                                           box(kit, (1.6, 1.6), trigger=True), mouth]),
        kit.node("BubbleRoot", (-0.6, 1.9, -0.2), active=False),
    ])


def cat(kit):
    size = (0.8, 0.8)
    return kit.node("Cat", CAT_AT, cargo_components(kit, "Cat", "safari-cat", ["cat"], size), [
        kit.picture("Body", "Cat", 0.95, (0, 0.05, 0), order=20, flip=True),
        grab(kit, size)])


def zoo(kit):
    """Level0/Zoo/Elephant_spot: the elephant's place (its slot switched on by the tutorial)."""
    return kit.node("Level0", (0, 0, 0), [guid(kit, "safari-level0")], [
        kit.node("Zoo", (0, 0, 0), [guid(kit, "safari-zoo")], [
            kit.sprite("Fence", (10.0, 1.2), "#8B5E3C", (48.0, -2.4, 1), order=-20),
            kit.sprite("Hill", (8.0, 3.0), "#7BC47B", (46.0, -1.5, 2), order=-40,
                       shape="Circle"),
            slot(kit, "Elephant_spot", ELEPHANT_SPOT_AT, (2.6, 2.0), ["elephant"], "#FFFFFF22",
                 "safari-elephant-spot", win=True, enabled=False),
            kit.node("Giraffe", (51.0, -1.0, 1.5), [
                kit.comp("Velmoor.App.Safari.LevelIndependentObject", availableFrom="0_1")], [
                kit.picture("Body", "Giraffe", 2.8, (-0.2, 0.2, 0), order=-35)])])])


def presents(kit):
    """The presents, by reward id; shown once earned."""
    items = []
    for i in range(PRESENTS):
        at = (-9.0 + 1.2 * i, -2.3, 0.2)
        items.append(kit.node("Present%d" % i, at, [
            guid(kit, "safari-present-%d" % i),
            kit.comp("Velmoor.App.Safari.RewardObjectController")], [
            kit.picture("Box", "Gift", 0.85, order=15)], active=False))
    return items


def ground(kit):
    return kit.node("Ground", (0, 0, 0), [], [
        kit.node("Floor", (22.0, GROUND_Y - 1.0, 3), [box(kit, (90.0, 2.0))], [
            kit.sprite("Earth", (90.0, 2.0), "#A3D977", order=-50)]),
        kit.sprite("Sky", (90.0, 12.0), "#B3E0FF", (22.0, 3.0, 5), order=-100),
        kit.sprite("Rail", (90.0, 0.15), "#6B4F3A", (22.0, GROUND_Y + 0.05, 2), order=-5),
        kit.sprite("Water", (16.0, 1.4), "#4FA3D9", (SHIP_AT[0], SHIP_AT[1] - 1.2, 2.5), order=-45)])


def camera(kit):
    """The game camera: it follows the train's anchor within the borders, can be dragged, and
    holds the carriages' good and wrong sounds."""
    return kit.node("Camera0", (CAM_ANCHOR[0], 0.0, -10.0), [
        kit.comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=kit.color(0.7, 0.88, 1.0), depth=0),
        kit.comp("Platform.Physics2DRaycaster"),
        kit.comp("Platform.CameraFollow2D",
                 target=kit.ref("TrainContainer/CamAnchor", "Platform.Transform"),
                 smoothTime=0.3),
        kit.comp("Velmoor.App.Safari.BorderBoundedCamera", leftWidth=LEFT_WIDTH,
                 rightWidth=RIGHT_WIDTH),
        kit.comp("Velmoor.App.Safari.DragCamera", isAllowYAxisDrag=False)], [
        kit.node("GoodContainerSource", (0, 0, 0), [audio(kit, "GoodContainer")]),
        kit.node("WrongContainerSource", (0, 0, 0), [audio(kit, "WrongContainer")])])


def location(kit, states):
    """The scene root's components (the location controller with the chain from `states`) and
    its children."""
    components = [
        guid(kit, "safari-location"),
        kit.comp("Platform.AudioSource", playOnAwake=False, clip=kit.asset(sound_file("Candy"))),
        kit.comp(LOCATION,
                 GameCamera=kit.ref("Camera0", "Platform.Camera"),
                 TrainController=kit.ref("TrainContainer", "Velmoor.App.Safari.TrainController"),
                 CatController=kit.ref("Cat", OBJECT),
                 StartState=states["StartState"],
                 GameStates=list(states["GameStates"]),
                 nearEdgeCameraSpeed=3.0, edgeWidth=0.1,
                 candyRewardAudioSource=kit.ref("", "Platform.AudioSource"),
                 rewards=[kit.ref("Present%d" % i) for i in range(PRESENTS)],
                 candyParticlesPrefab=kit.asset(CANDY_PARTICLES),
                 candysPoolObjectStartCount=1),
    ]
    children = [ground(kit), station(kit), port(kit), zoo(kit), train(kit), cat(kit),
                elephant(kit)] + presents(kit) + [camera(kit)]
    return components, children


# ---- the levels' tasks --------------------------------------------------------------------------

def carriage_task(kit, level_id):
    """The tutorial carries the elephant; every other level two fruit crates from the ship, one
    per carriage, which the elephant then eats."""
    if level_id == "0_0":
        return {"LevelID": level_id,
                "Carriages": [{"CarriageAsset": kit.reference(carriage_file("Elephant"))}],
                "Items": [], "Tags": [],
                "BubbleAsset": kit.reference(bubble_file("Hill"))}
    return {"LevelID": level_id,
            "Carriages": [{"CarriageAsset": kit.reference(carriage_file(n))}
                          for n in ("Red", "Yellow")],
            "Items": [{"Position": {"x": x, "y": 0.0}, "Tags": list(CRATES[n][1]),
                       "PrefabAsset": kit.reference(crate_file(n))}
                      for n, x in (("Apples", -1.2), ("Bananas", 1.2))],
            "Tags": [{"AllowedTags": ["red"], "RequiredAmount": 1},
                     {"AllowedTags": ["yellow"], "RequiredAmount": 1}],
            "BubbleAsset": kit.reference(bubble_file("Fruit"))}


if __name__ == "__main__":
    sys.exit("Run tools/safari/make_safari_content.py, which writes these documents.")
