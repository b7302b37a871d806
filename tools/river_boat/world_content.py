"""The river boat game's world, for make_river_boat_content.py: the world template (the start bank,
the boat with the paddling cat, its paddle and bow particles and sounds, the camera that rides
with the boat), the chunk template (one level's stretch of river: its four points, the container
and reward spawn systems, the panda with the bird of the game end, the scenery and its mill
wheel), the dream bubble, and the skeleton stand-ins of the cat, the panda and the bird with
their animator controllers (the states, triggers and reactors the game's code relies on).

documents(kit) returns {file below the bundle's "Bamboo/" folder: document}; the other
generator's Kit supplies the references and document helpers. Pictures and sounds are made
here by code, the same bytes on every run."""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import characters  # noqa: E402

# File names of the two templates the configuration refers to.
WORLD = "Prefabs/BambooGame.prefab"
CHUNK = "Prefabs/BambooScene.prefab"
DREAM = "Prefabs/DreamBubble.prefab"

# The river's geometry in world units. The boat rides at BOAT_Y; each chunk is CHUNK_LENGTH
# long, its origin on the river's axis (y 0) at its left end.
BOAT_Y = 1.6
CHUNK_LENGTH = 24.0
# The chunk's points as local offsets: the boat makes the chunk current at START, stops paddling
# at PAUSE and is stopped at BLOCK (at the boat's height, where the boat is put); the next chunk
# starts at END. PAUSE lies far enough on that the chunk before, removed there, is out of view.
START = (-3.0, 0.0, 0.0)
PAUSE = (6.0, 0.0, 0.0)
BLOCK = (9.0, BOAT_Y, 0.0)
END = (CHUNK_LENGTH, 0.0, 0.0)
# Where the boat starts in the world (before the first chunk's start point).
BOAT_START_X = -4.0
# Where the shore's containers and the gifts go, local to the chunk: the level's container
# layouts and gift layouts are local to these.
CONTAINERS_AT = (11.0, 4.2, 0.0)
REWARDS_AT = (4.0, 6.6, 0.0)
PANDA_AT = (18.5, 3.7, 0.0)
# Where the cargo stands on the boat: the levels' cargo layouts are local to this.
CARGO_AT = (0.3, 0.55, 0.0)
# The world camera's half height and its place on the boat.
ORTHO = 5.0
CAMERA_ON_BOAT = (3.5, 1.4, -10.0)

RANGE_REACTOR = "Velmoor.Lib.Animation.AnimatorStateRangeReactorBehaviour"
REACTOR = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
SLOT_DISABLER = "Velmoor.Lib.Animation.SkeletonSlotDisablerBehaviour"
PANDA_TRIGGERS = ["Joy", "Sad", "Bye", "Gift", "DontTouch", "Tap"]
# The moment of the gift animation at which the gift is handed over.
GIFT_HAND_OVER = 0.6
RATE = 8000


# ---- pictures and sounds ----------------------------------------------------------------------

# The colours the skeletons' parts are drawn in; tools/art/characters.py draws each part into
# its skeleton's own atlas page, "Skeletons/<Name>.png".
PALETTE = {
    "white": (250, 250, 245), "black": (40, 40, 48), "orange": (242, 153, 74),
    "brown": (139, 94, 60), "red": (235, 87, 87), "yellow": (242, 201, 76),
    "pink": (246, 170, 180), "blue": (86, 160, 220),
}


def wav(samples):
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) + b"data" +
            struct.pack("<I", len(data)) + data)


def chirp(seconds, start, end, volume=0.25, noise=0.0):
    """A tone gliding from start to end Hz, faded in and out; `noise` mixes in a fixed hiss."""
    count = int(seconds * RATE)
    samples, phase, seed = [], 0.0, 12345
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * (start + (end - start) * t) / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        hiss = (seed / 0x3FFFFFFF - 1.0) * noise
        envelope = min(1.0, t * 20, (1 - t) * 10)
        samples.append((math.sin(phase) * (1 - noise) + hiss) * volume * envelope)
    return wav(samples)


SOUNDS = {
    # The boat.
    "BoatSlowMoving": chirp(1.0, 180, 180, 0.15, noise=0.6),
    "BoatAcceleration": chirp(0.3, 220, 330, 0.2, noise=0.5),
    "BoatStop": chirp(0.4, 300, 150, 0.2, noise=0.3),
    # The panda.
    "GiftOpen": chirp(0.3, 523, 784),
    "GiftGlow": chirp(0.5, 880, 1320, 0.15),
    "GiftFly": chirp(0.6, 660, 990, 0.15),
    "CargoOk": chirp(0.2, 660, 880),
    "CargoWrong": chirp(0.3, 220, 160),
    "Yes1": chirp(0.25, 587, 784), "Yes2": chirp(0.25, 659, 880),
    "No1": chirp(0.3, 330, 247), "No2": chirp(0.3, 294, 220),
    "Hurray1": chirp(0.5, 523, 1046), "Hurray2": chirp(0.5, 587, 1175),
}


def sound_file(name):
    return "Sounds/World/%s.wav" % name


# ---- skeletons and animators --------------------------------------------------------------------

def part(name, bone, region, width, height, x=0.0, y=0.0):
    """A slot showing one ellipse of the palette at its bone."""
    return ({"name": name, "bone": bone, "attachment": name},
            {name: {name: {"region": region, "width": width, "height": height, "x": x, "y": y}}})


def skeleton(name, bones, parts, animations):
    """The skeleton document of that name and its atlas page's PNG, each part drawn."""
    parts, atlas = characters.drawn_slots(parts, PALETTE)
    slots, attachments = [], {}
    for slot, attachment in parts:
        slots.append(slot)
        attachments.update(attachment)
    return ({"bones": [{"name": "root"}] + bones, "slots": slots,
             "skins": [{"name": "default", "attachments": attachments}],
             "atlas": [{"texture": name + ".png", "regions": atlas.regions()}],
             "animations": animations}, atlas.png("river boat " + name.lower()))


def rotate(bone, keys):
    return {bone: {"rotate": [{"time": t, "angle": a} for t, a in keys]}}


def translate(bone, keys):
    return {bone: {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}}


def merged(*timelines):
    bones = {}
    for timeline in timelines:
        for bone, keys in timeline.items():
            bones.setdefault(bone, {}).update(keys)
    return bones


def cat_skeleton():
    """The cat in the boat: body, head with ears, and the paddle on its arm; "Stroke" pulls the
    paddle through the water once."""
    bones = [{"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "y": 0.55},
             {"name": "arm", "parent": "body", "x": 0.15, "y": 0.2}]
    parts = [part("tail", "body", "orange", 0.2, 0.6, -0.35, 0.1),
             part("body", "body", "orange", 0.7, 0.8),
             part("paddle", "arm", "brown", 0.14, 1.3, 0.2, -0.4),
             part("earLeft", "head", "orange", 0.2, 0.3, -0.18, 0.25),
             part("earRight", "head", "orange", 0.2, 0.3, 0.18, 0.25),
             part("head", "head", "orange", 0.6, 0.5),
             part("eye", "head", "black", 0.08, 0.1, 0.12, 0.05)]
    stroke = merged(rotate("arm", [(0, 30), (0.4, -35), (0.8, 30)]),
                    rotate("body", [(0, 0), (0.4, -5), (0.8, 0)]))
    return skeleton("Cat", bones, parts, [
        {"name": "Idle", "duration": 1.6, "bones": rotate("head", [(0, 0), (0.8, 4), (1.6, 0)])},
        {"name": "StrokeA", "duration": 0.8, "bones": stroke},
        {"name": "StrokeB", "duration": 0.8, "bones": stroke}])


def cat_controller(kit):
    """While "RequestSwim" holds the cat strokes, one stroke after the other (two states, so that
    each stroke enters afresh and its range reactor reports the stroke's progress from 0 to 1);
    "RequestStop" or a released button ends the stroking after the current stroke."""
    def stroke(name, other):
        return {"name": name, "motion": name,
                "behaviours": [kit.comp(RANGE_REACTOR, ReactFrom=0.0, ReactTo=1.0)],
                "transitions": [
                    {"to": other, "exitTime": 1.0, "hasExitTime": True, "duration": 0,
                     "conditions": [{"mode": "If", "parameter": "RequestSwim"}]},
                    {"to": "Idle", "exitTime": 1.0, "hasExitTime": True, "duration": 0.1,
                     "conditions": [{"mode": "IfNot", "parameter": "RequestSwim"}]}]}
    return {
        "name": "Cat",
        "parameters": [{"name": "RequestSwim", "type": "Bool"},
                       {"name": "RequestStop", "type": "Trigger"}],
        "clips": [kit.clip_doc("Idle", 1.6, wrap="Loop"), kit.clip_doc("StrokeA", 0.8),
                  kit.clip_doc("StrokeB", 0.8)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": "Idle", "transitions": [
                {"to": "StrokeA", "duration": 0.1,
                 "conditions": [{"mode": "If", "parameter": "RequestSwim"}]}]},
            stroke("StrokeA", "StrokeB"), stroke("StrokeB", "StrokeA")],
            "anyStateTransitions": [
                {"to": "Idle", "duration": 0.1, "canTransitionToSelf": False,
                 "conditions": [{"mode": "If", "parameter": "RequestStop"}]}]}]}


def panda_skeleton():
    """The panda on the shore: body, head with ears and eyes, two arms and the gift it holds
    (the "gift" slot, emptied once the gift is handed over)."""
    bones = [{"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "y": 0.95},
             {"name": "armLeft", "parent": "body", "x": -0.45, "y": 0.35},
             {"name": "armRight", "parent": "body", "x": 0.45, "y": 0.35},
             {"name": "gift", "parent": "body", "y": 0.1}]
    parts = [part("legs", "body", "black", 1.2, 0.5, 0, -0.6),
             part("body", "body", "white", 1.3, 1.4),
             part("armLeft", "armLeft", "black", 0.35, 0.8, -0.05, -0.25),
             part("armRight", "armRight", "black", 0.35, 0.8, 0.05, -0.25),
             part("gift", "gift", "red", 0.7, 0.6),
             part("earLeft", "head", "black", 0.35, 0.35, -0.42, 0.38),
             part("earRight", "head", "black", 0.35, 0.35, 0.42, 0.38),
             part("head", "head", "white", 1.1, 0.95),
             part("eyeLeft", "head", "black", 0.26, 0.3, -0.22, 0.05),
             part("eyeRight", "head", "black", 0.26, 0.3, 0.22, 0.05),
             part("nose", "head", "black", 0.16, 0.1, 0, -0.18)]
    return skeleton("Panda", bones, parts, [
        {"name": "Idle", "duration": 2.0, "bones": rotate("head", [(0, 0), (1, 3), (2, 0)])},
        {"name": "Joy", "duration": 0.6, "bones": translate("body", [(0, 0, 0), (0.3, 0, 0.4),
                                                                      (0.6, 0, 0)])},
        {"name": "Sad", "duration": 0.8, "bones": merged(
            rotate("head", [(0, 0), (0.3, -12), (0.8, 0)]),
            translate("head", [(0, 0, 0), (0.3, 0, -0.15), (0.8, 0, 0)]))},
        {"name": "Bye", "duration": 1.2, "bones": rotate("armRight", [
            (0, 0), (0.3, 130), (0.6, 100), (0.9, 130), (1.2, 0)])},
        {"name": "Gift", "duration": 1.0, "bones": merged(
            translate("gift", [(0, 0, 0), (0.6, 0, 0.9), (1.0, 0, 0.9)]),
            rotate("armLeft", [(0, 0), (0.6, -120), (1.0, 0)]),
            rotate("armRight", [(0, 0), (0.6, 120), (1.0, 0)]))},
        {"name": "DontTouch", "duration": 0.6, "bones": rotate("body", [
            (0, 0), (0.15, 8), (0.3, -8), (0.45, 8), (0.6, 0)])},
        {"name": "Tap", "duration": 0.4, "bones": {"body": {"scale": [
            {"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.1, "y": 0.85},
            {"time": 0.4, "x": 1, "y": 1}]}}}])


def panda_controller(kit):
    """One trigger per reaction, each state going back to "Idle" at its end. The gift state
    carries the reactor whose moment hands the gift over and the slot disabler that names the
    gift's slot."""
    def reaction(name, behaviours=()):
        state = {"name": name, "motion": name,
                 "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True,
                                  "duration": 0.1}]}
        if behaviours:
            state["behaviours"] = list(behaviours)
        return state
    gift = [kit.comp(REACTOR, normalizedTime=GIFT_HAND_OVER),
            kit.comp(SLOT_DISABLER, Slots=["gift"])]
    return {
        "name": "Panda",
        "parameters": [{"name": t, "type": "Trigger"} for t in PANDA_TRIGGERS],
        "clips": [kit.clip_doc("Idle", 2.0, wrap="Loop"), kit.clip_doc("Joy", 0.6),
                  kit.clip_doc("Sad", 0.8), kit.clip_doc("Bye", 1.2), kit.clip_doc("Gift", 1.0),
                  kit.clip_doc("DontTouch", 0.6), kit.clip_doc("Tap", 0.4)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            kit.trigger_state("Idle", "Idle")] + [
            reaction(t, gift if t == "Gift" else ()) for t in PANDA_TRIGGERS],
            "anyStateTransitions": [
                {"to": t, "duration": 0.05, "canTransitionToSelf": True,
                 "conditions": [{"mode": "If", "parameter": t}]} for t in PANDA_TRIGGERS]}]}


def bird_skeleton():
    bones = [{"name": "body", "parent": "root"},
             {"name": "wingLeft", "parent": "body", "x": -0.1, "y": 0.1},
             {"name": "wingRight", "parent": "body", "x": 0.1, "y": 0.1}]
    parts = [part("wingLeft", "wingLeft", "blue", 0.5, 0.2, -0.25, 0),
             part("body", "body", "yellow", 0.5, 0.4),
             part("beak", "body", "orange", 0.16, 0.1, 0.28, 0.05),
             part("wingRight", "wingRight", "blue", 0.5, 0.2, 0.25, 0)]
    flap = merged(rotate("wingLeft", [(0, -30), (0.15, 30), (0.3, -30)]),
                  rotate("wingRight", [(0, 30), (0.15, -30), (0.3, 30)]))
    return skeleton("Bird", bones, parts, [
        {"name": "Sit", "duration": 1.0, "bones": rotate("body", [(0, 0), (0.5, 4), (1, 0)])},
        {"name": "Fly", "duration": 0.3, "bones": flap}])


def bird_controller(kit):
    return {
        "name": "Bird",
        "parameters": [{"name": "Fly", "type": "Bool"}],
        "clips": [kit.clip_doc("Sit", 1.0, wrap="Loop"), kit.clip_doc("Fly", 0.3, wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Sit", "states": [
            {"name": "Sit", "motion": "Sit", "transitions": [
                {"to": "Fly", "duration": 0.05,
                 "conditions": [{"mode": "If", "parameter": "Fly"}]}]},
            {"name": "Fly", "motion": "Fly", "transitions": [
                {"to": "Sit", "duration": 0.05,
                 "conditions": [{"mode": "IfNot", "parameter": "Fly"}]}]}]}]}


def animated(kit, name, order):
    """The components of a skeleton stand-in posed by its animator."""
    # The renderer first: the skeleton adds one of its own when it finds none.
    return [kit.comp("Platform.MeshRenderer", sortingOrder=order),
            kit.comp("Platform.SkeletonAnimator",
                     skeletonDataAsset=kit.asset("Skeletons/%s.json" % name)),
            kit.comp("Platform.Animator", controller=kit.asset("Animations/%s.controller" % name))]


def audio(kit, name, loop=False, volume=1.0):
    return kit.comp("Platform.AudioSource", playOnAwake=False, loop=loop, volume=volume,
                    clip=kit.asset(sound_file(name)))


# ---- the boat and the world ---------------------------------------------------------------------

def particles(kit, name, position, colour, speed, lifetime, rate):
    """A splash emitter (scaled with the boat's speed by the boat's code)."""
    return kit.node(name, position, [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": True,
                       "startLifetime": {"constantMin": lifetime, "constantMax": lifetime},
                       "startSpeed": {"constantMin": speed * 0.5, "constantMax": speed},
                       "startSize": {"constantMin": 0.12, "constantMax": 0.25},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "gravityModifier": 0.3, "maxParticles": 60},
                 emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}}),
        kit.comp("Platform.ParticleSystemRenderer", materials=[kit.asset("Materials/Splash.mat")],
                 sortingOrder=30)])


def boat(kit, path):
    """The boat: its body (kinematic; the boat's code drives it), the spawn system its cargo is
    loaded into, the cat, the particles and sounds, the root where a boat reward hangs, and the
    world camera riding along. `path` is the boat's path from the document's root."""
    at = (path + "/") if path else ""
    informer = kit.comp(
        kit.NS + "PlayerInformer",
        PaddleParticles=kit.ref(at + "Paddle", "Platform.ParticleSystem"),
        PaddleParticlesMaxSize=2.0,
        BoatBowParticles=kit.ref(at + "Bow", "Platform.ParticleSystem"),
        BoatBowParticlesMaxSize=1.5,
        MaxSpeed=10.0, MaxForce=3.0, ConstantForce=1.5, Drag=0.5,
        ForceCurve=[{"x": 0, "y": 0}, {"x": 0.3, "y": 1}, {"x": 0.7, "y": 1}, {"x": 1, "y": 0}],
        CatAnimator=kit.ref(at + "Cat", "Platform.Animator"),
        BoatRoot=kit.ref(at + "BoatRoot", "Platform.Transform"),
        OnGameEnd={"Delay": 0.0, "EngineEvent": []},
        PlayerSounds={
            "BoatSlowMovingSound": kit.ref(at + "Sounds/SlowMoving", "Platform.AudioSource"),
            "BoatAccelerationSound": kit.ref(at + "Sounds/Acceleration", "Platform.AudioSource"),
            "BoatStopSound": kit.ref(at + "Sounds/Stop", "Platform.AudioSource")})
    return kit.node("Boat", (BOAT_START_X, BOAT_Y, 0), [
        kit.comp("Platform.Rigidbody2D", gravityScale=0.0, mass=0.5),
        kit.comp("Velmoor.Lib.Spawning.SpawnSystem",
                 _container=kit.ref(at + "Cargo", "Platform.Transform")),
        informer], [
        kit.node("BoatRoot", (0, 0, 0), [], [
            kit.sprite("Hull", (3.6, 0.8), "#A0522D", (0, -0.15, 0), order=20),
            kit.sprite("Rim", (3.8, 0.18), "#6B3A1E", (0, 0.25, 0), order=21),
            kit.sprite("Bow", (0.7, 0.7), "#A0522D", (1.75, -0.05, 0), order=19, shape="Circle"),
        ]),
        kit.node("Cat", (-1.0, 0.55, 0.05), animated(kit, "Cat", 18)),
        kit.node("Cargo", CARGO_AT),
        particles(kit, "Paddle", (-1.0, -0.15, -0.1), kit.color(0.88, 0.96, 1.0), 1.5, 0.5, 25),
        particles(kit, "Bow", (1.9, -0.2, -0.1), kit.color(1, 1, 1), 2.0, 0.6, 35),
        kit.node("Sounds", (0, 0, 0), [], [
            kit.node("SlowMoving", (0, 0, 0), [audio(kit, "BoatSlowMoving", loop=True)]),
            kit.node("Acceleration", (0, 0, 0), [audio(kit, "BoatAcceleration")]),
            kit.node("Stop", (0, 0, 0), [audio(kit, "BoatStop")])]),
        kit.node("WorldCamera", CAMERA_ON_BOAT, [
            kit.comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                     nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                     backgroundColor=kit.color(0.72, 0.88, 1.0), depth=0,
                     cullingMask=["Default", "TransparentFX", "Ignore Raycast", "Water"]),
            kit.comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]),
    ])


def river_band(kit, left, length, colour_shift=0.0):
    """Water, bank and meadow over [left, left + length] (x), local to their holder."""
    centre = left + length / 2
    width = length + 0.2
    return [
        kit.sprite("Meadow", (width, 7.0), "#8FD18F", (centre, 5.5, 0), order=-102),
        kit.sprite("Bank", (width, 0.5), "#E8D59A", (centre, 2.15, 0), order=-101),
        kit.sprite("Water", (width, 6.0), "#4FA3D9", (centre, -1.0, 0), order=-100),
        kit.sprite("Ripple", (width, 0.12), "#8CCBF0", (centre, 1.2 + colour_shift, 0),
                   order=-99),
    ]


def world(kit):
    """The game world cloned once per game start: the bank before the first chunk and the boat
    (with the camera that follows it by riding along)."""
    return kit.node("BambooGame", (0, 0, 0), [], [
        kit.node("StartBank", (0, 0, 0), [], river_band(kit, -20.0, 20.0) + [
            kit.sprite("Jetty", (2.4, 0.4), "#8B5E3C", (-6.0, 1.9, 0), order=-98),
            kit.sprite("Tree", (2.4, 2.4), "#FFFFFF", (-10.0, 3.9, 0), order=-97,
                       picture="Tree")]),
        boat(kit, "Boat"),
    ])


# ---- the chunk ----------------------------------------------------------------------------------

def panda(kit):
    at = "Panda/Sounds/"

    def sound(name):
        return kit.ref(at + name, "Platform.AudioSource")
    informer = kit.comp(
        kit.NS + "PandaInformer",
        DreamBubble=kit.asset(DREAM),
        _rewardLocalPosition=kit.v3(0.0, 1.8, 0.0),
        PandaSounds={
            "GiftOpenSound": sound("GiftOpen"), "GiftGlowSound": sound("GiftGlow"),
            "GiftFlySound": sound("GiftFly"), "CargoOkSound": sound("CargoOk"),
            "CargoWrongSound": sound("CargoWrong"),
            "YesSounds": [sound("Yes1"), sound("Yes2")],
            "NoSounds": [sound("No1"), sound("No2")],
            "HurraySounds": [sound("Hurray1"), sound("Hurray2")]},
        OnGameEnd=[],
        GameEndSettings={
            "PandaJoyStartTime": 1.0, "BirdFlyStartTime": 1.5, "BirdFlyDuration": 3.0,
            "BirdTarget": kit.ref("BirdTarget", "Platform.Transform"),
            "BirdTransform": kit.ref("Bird", "Platform.Transform"),
            "BirdAnimator": kit.ref("Bird", "Platform.Animator")})
    names = ["GiftOpen", "GiftGlow", "GiftFly", "CargoOk", "CargoWrong", "Yes1", "Yes2", "No1",
             "No2", "Hurray1", "Hurray2"]
    return kit.node("Panda", PANDA_AT, animated(kit, "Panda", 10) + [
        kit.comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 2.6}, offset={"x": 0, "y": 0.4}),
        informer], [
        kit.node("Sounds", (0, 0, 0), [], [
            kit.node(n, (0, 0, 0), [audio(kit, n)]) for n in names])])


def chunk(kit):
    """One level's stretch of river, cloned once per level: the four points, the containers' and
    gifts' spawn systems, the panda, the bird (and where it flies at the game end), the scenery
    with a turning mill wheel."""
    def v(point):
        return kit.v3(*point)
    return kit.node("BambooScene", (0, 0, 0), [
        kit.comp(kit.NS + "BambooSceneInformer",
                 _startPoint=v(START), _pausePoint=v(PAUSE), _endPoint=v(END),
                 _blockPoint=v(BLOCK),
                 ContainerSpawns=kit.ref("ContainerSpawns", "Velmoor.Lib.Spawning.SpawnSystem"),
                 RewardSpawns=kit.ref("RewardSpawns", "Velmoor.Lib.Spawning.SpawnSystem"))], [
        kit.node("Scenery", (0, 0, 0), [], river_band(kit, 0.0, CHUNK_LENGTH) + [
            kit.sprite("Hill", (9.0, 4.0), "#7BC47B", (20.0, 7.5, 0), order=-101,
                       shape="Circle"),
            kit.sprite("Tree", (3.2, 3.2), "#FFFFFF", (20.5, 6.0, 0), order=-95,
                       picture="Tree"),
            kit.node("MillWheel", (2.0, 2.4, 0), [
                kit.comp(kit.NS + "FabrikaWheel", speed=1.0)], [
                kit.sprite("Wheel", (1.8, 1.8), "#8B5E3C", order=-94, shape="Circle"),
                kit.sprite("Spoke", (1.9, 0.18), "#5C3A21", order=-93),
                kit.sprite("Spoke2", (0.18, 1.9), "#5C3A21", order=-93)]),
        ]),
        kit.node("ContainerSpawns", CONTAINERS_AT, [kit.comp("Velmoor.Lib.Spawning.SpawnSystem")]),
        kit.node("RewardSpawns", REWARDS_AT, [kit.comp("Velmoor.Lib.Spawning.SpawnSystem")]),
        panda(kit),
        kit.node("Bird", (20.9, 7.9, 0), animated(kit, "Bird", -90)),
        kit.node("BirdTarget", (34.0, 11.5, 0)),
    ])


def dream_bubble(kit):
    """The thought bubble over the panda's head."""
    return kit.node("DreamBubble", (0.9, 2.4, 0), [], [
        kit.sprite("Small", (0.25, 0.25), "#FFFFFF", (-0.5, -0.5, 0), order=40, shape="Circle"),
        kit.sprite("Cloud", (1.5, 1.5), "#FFFFFF", (0, 0.05, 0), order=40, picture="Cloud")])


def documents(kit):
    files = {
        WORLD + ".json": world(kit),
        CHUNK + ".json": chunk(kit),
        DREAM + ".json": dream_bubble(kit),
        "Animations/Cat.controller": cat_controller(kit),
        "Animations/Panda.controller": panda_controller(kit),
        "Animations/Bird.controller": bird_controller(kit),
        "Materials/Splash.mat": {"shader": "Legacy Shaders/Particles/Alpha Blended",
                                 "properties": {"_TintColor": [1, 1, 1, 0.8]}},
    }
    for name, make in (("Cat", cat_skeleton), ("Panda", panda_skeleton), ("Bird", bird_skeleton)):
        files["Skeletons/%s.json" % name], files["Skeletons/%s.png" % name] = make()
    for name, data in SOUNDS.items():
        files[sound_file(name)] = data
    return files


if __name__ == "__main__":
    sys.exit("Run tools/river_boat/make_river_boat_content.py, which writes these documents.")

