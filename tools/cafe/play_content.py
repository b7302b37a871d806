"""The cafe's play documents, for tools/cafe/make_cafe_content.py: the cooking view (belt, pot,
healthfulness scale, spices, menu stands, smiles, unlock pop-ups and hands), the feeding view
(plate place, spoon, fork and paw with their buttons, napkin, thought bubble, tutorial arrow), the
guests' animator templates (skeleton stand-ins whose animator has every trigger the views set, a
mouth collider and the handler through which their animations speak) and the sounds of all of
them.

`documents(kit)` returns path (inside the content bundle) → document: a dict written as JSON, or
bytes written as they are; the spoken lines it has the generator's `kit.spoken` write (espeak-ng,
kept once written). `guest_fields(kit, guest)` gives a guest descriptor's fields: its animator
template, its feeding reactions and its voice. Sounds are synthesised from fixed formulas, so a
second run writes the same bytes."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import characters  # noqa: E402
from pictures import picture_asset  # noqa: E402

NS = "Velmoor.Cafe."
FOLDER = "Cafe/"
VIEWS = FOLDER + "Prefabs/"
COOKING_VIEW_PATH = VIEWS + "CookingView.prefab"
FEEDING_VIEW_PATH = VIEWS + "FeedingView.prefab"
SOUNDS = FOLDER + "Sounds/"
SPEECH = FOLDER + "Speech/"
RATE = 8000

# Sorting orders: the backdrop, the belt and its items, the pot, the guest, the hands on top.
ORDER_BACK = -100
ORDER_BELT = 10
ORDER_ITEMS = 20
ORDER_POT = 40
# The pot's body lies under what is in it (their orders are 1, 2, … in the pot).
ORDER_POT_BODY = -5
ORDER_GUEST = 60
ORDER_HAND = 900

# The guests: name → (body colour, accent colour). Their reactions' triggers are the states of
# their animators (make_cafe_content's guest descriptors list them with their sounds).
GUESTS = {"Bunny": ("white", "pink"), "Bear": ("brown", "orange")}
POSITIVE_REACTIONS = ["Yummy", "Happy"]
NEGATIVE_REACTIONS = ["Yuck", "Sad"]
GUEST_TRIGGERS = (["Coming", "Hello", "Tap", "Boring", "Agree", "Disagree", "Clap",
                   "DishFinished", "GoodAppetit", "Eat", "ThankYou", "GoAway"] +
                  POSITIVE_REACTIONS + NEGATIVE_REACTIONS)
# The guests' own lines: descriptor field → (sound name, spoken text or None for a tone).
GUEST_SOUNDS = {
    "HelloSound": ("Hello", "Hello!"), "CoolSound": ("Cool", "Cool!"),
    "GoodAppetiteSound": ("GoodAppetite", "Yum, thank you!"),
    "ThankYouSound": ("ThankYou", "Thank you, bye bye!"),
    "EatSound": ("Eat", None), "RightSound": ("Right", None), "WrongSound": ("Wrong", None),
    "ApplauseSound": ("Applause", None),
}
GUEST_AT = (5.4, -0.8, 0)
REACTION_SOUNDS = {"Yummy": "Yummy!", "Happy": "So tasty!", "Yuck": "Yuck!", "Sad": "Oh no."}


# ---- pictures, sounds ----------------------------------------------------------------------------

def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def wav(samples):
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) + b"data" +
            struct.pack("<I", len(data)) + data)


def chirp(seconds, start, end, volume=0.25, noise=0.0, seed=12345):
    """A tone gliding from start to end Hz, faded in and out; `noise` mixes in a fixed hiss."""
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * (start + (end - start) * t) / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        hiss = (seed / 0x3FFFFFFF - 1.0) * noise
        envelope = min(1.0, t * 20, (1 - t) * 10)
        samples.append((math.sin(phase) * (1 - noise) + hiss) * volume * envelope)
    return wav(samples)


def clap(seconds=0.9, claps=5):
    """Short noise bursts in a row."""
    count = int(seconds * RATE)
    seed, samples = 777, []
    for i in range(count):
        t = (i / RATE) % (seconds / claps)
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        samples.append((seed / 0x3FFFFFFF - 1.0) * 0.3 * math.exp(-t * 40))
    return wav(samples)


# The views' effects: sound name → bytes.
EFFECTS = {
    "Conveyor": chirp(2.0, 110, 110, 0.08, noise=0.5),
    "IngredientTap": chirp(0.12, 660, 990),
    "IngredientDrop": chirp(0.25, 440, 220, 0.3),
    "MultitoolWorking": chirp(1.5, 200, 260, 0.12, noise=0.4),
    "MultitoolFinished": chirp(0.4, 784, 1175),
    "ScaleMoving": chirp(0.1, 880, 660, 0.15),
    "ScaleReduction": chirp(0.3, 330, 165, 0.2),
    "LiquidSpices": chirp(0.8, 300, 300, 0.1, noise=0.8, seed=99),
    "SolidSpices": chirp(0.8, 900, 900, 0.1, noise=0.9, seed=101),
    "NewEntry": chirp(0.6, 523, 1046),
    "NapkinTake": chirp(0.15, 500, 700, 0.15, noise=0.6),
    "NapkinWipe": chirp(0.3, 400, 300, 0.15, noise=0.7),
    "ScoopCorrect": chirp(0.15, 587, 880),
    "ScoopWrongInSoup": chirp(0.3, 250, 200, 0.2, noise=0.5),
    "ScoopWrongInNonSoup": chirp(0.25, 300, 200),
    "Eat": chirp(0.3, 180, 140, 0.3, noise=0.4),
    "Right": chirp(0.25, 659, 988),
    "Wrong": chirp(0.3, 262, 196),
    "Applause": clap(),
}

# The mentor's lines: field → list of (name, text).
MENTOR_LINES = {
    "_welcomeSpeech": [("Welcome", "Welcome to our cafe! A guest is coming.")],
    "_breakfastSpeeches": [("Breakfast1", "Good morning! Time for breakfast.")],
    "_lunchSpeeches": [("Lunch1", "It is lunch time!")],
    "_dinnerSpeeches": [("Dinner1", "Good evening! Let us cook dinner.")],
    "_dishSpoiledSpeeches": [("Spoiled1", "Oh no, the dish is spoiled. Let us try again.")],
    "_goodIngredientSpeeches": [("Good1", "Very healthy!"), ("Good2", "Great choice!")],
    "_neutralIngredientSpeeches": [("Neutral1", "Okay."), ("Neutral2", "Why not.")],
    "_badIngredientSpeeches": [("Bad1", "That is not healthy."), ("Bad2", "Too much sugar!")],
}


def sound_path(name):
    return SOUNDS + name + ".asset"


def speech_path(name):
    return SPEECH + name + ".asset"


def sound_asset(kit, clip_path):
    return {"type": "Quarn.Sound.AudioClipSound",
            "fields": {"Data": {"Clip": kit.asset(clip_path), "Volume": 1.0, "Delay": 0.0,
                                "IsLooping": False}}}


def spoken_lines():
    """Every spoken line as (name, text), in a fixed order."""
    result = []
    for entries in MENTOR_LINES.values():
        result.extend(entries)
    for name in GUESTS:
        for _field, (sound, text) in GUEST_SOUNDS.items():
            if text is not None:
                result.append((name + sound, text))
        for reaction, text in REACTION_SOUNDS.items():
            result.append((name + reaction, text))
    return result


def guest_fields(kit, name):
    """A guest descriptor's fields: its animator template, its reactions and its voice."""
    fields = {"Animator": kit.asset(guest_path(name)),
              "PositiveFeedReactions": [{"TriggerName": r, "Sound": kit.asset(speech_path(name + r))}
                                        for r in POSITIVE_REACTIONS],
              "NegativeFeedReactions": [{"TriggerName": r, "Sound": kit.asset(speech_path(name + r))}
                                        for r in NEGATIVE_REACTIONS]}
    for field, (sound, text) in GUEST_SOUNDS.items():
        fields[field] = kit.asset(speech_path(name + sound) if text is not None else sound_path(sound))
    return fields


# ---- the guests ----------------------------------------------------------------------------------

# The colours the guests' parts are drawn in (tools/art/characters.py draws each part into the
# guest's own atlas page, "Skeletons/<Name>.png").
PALETTE = {"white": (250, 250, 245), "black": (40, 40, 48), "pink": (246, 170, 180),
           "brown": (139, 94, 60), "orange": (242, 153, 74), "red": (214, 69, 65)}


def atlas_path(name):
    return FOLDER + "Skeletons/%s.png" % name


def part(name, bone, region, width, height, x=0.0, y=0.0):
    return ({"name": name, "bone": bone, "attachment": name},
            {name: {name: {"region": region, "width": width, "height": height, "x": x, "y": y}}})


def rotate(bone, keys):
    return {bone: {"rotate": [{"time": t, "angle": a} for t, a in keys]}}


def translate(bone, keys):
    return {bone: {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}}


def scale(bone, keys):
    return {bone: {"scale": [{"time": t, "x": x, "y": y} for t, x, y in keys]}}


def merged(*timelines):
    bones = {}
    for timeline in timelines:
        for bone, keys in timeline.items():
            bones.setdefault(bone, {}).update(keys)
    return bones


def guest_parts(body, accent):
    """A round guest's drawn parts: body, head with two ears (their inside in the accent), eyes,
    a mouth that opens, arms. Returns (parts, PartsAtlas)."""
    parts = [part("body", "body", body, 2.0, 2.2),
             part("armLeft", "armLeft", body, 0.5, 1.1, -0.1, -0.3),
             part("armRight", "armRight", body, 0.5, 1.1, 0.1, -0.3),
             part("earLeft", "head", body, 0.45, 0.9, -0.5, 0.85),
             part("earRight", "head", body, 0.45, 0.9, 0.5, 0.85),
             part("head", "head", body, 1.8, 1.5),
             part("eyeLeft", "head", "black", 0.25, 0.3, -0.35, 0.15),
             part("eyeRight", "head", "black", 0.25, 0.3, 0.35, 0.15),
             part("mouth", "mouth", "red", 0.5, 0.25)]
    return characters.drawn_slots(parts, PALETTE, inner=PALETTE[accent])


def guest_skeleton(name, body, accent):
    """A round guest whose mouth bone opens and whose arms wave and clap, drawn on its own atlas
    page."""
    parts, atlas = guest_parts(body, accent)
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "head", "parent": "body", "y": 1.6},
             {"name": "mouth", "parent": "head", "y": -0.35},
             {"name": "armLeft", "parent": "body", "x": -0.9, "y": 0.4},
             {"name": "armRight", "parent": "body", "x": 0.9, "y": 0.4}]
    slots, attachments = [], {}
    for slot, attachment in parts:
        slots.append(slot)
        attachments.update(attachment)
    bounce = [(0, 1, 1), (0.2, 1.08, 0.92), (0.4, 1, 1)]
    animations = [
        {"name": "Idle", "duration": 2.0, "bones": rotate("head", [(0, 0), (1, 4), (2, 0)])},
        {"name": "Coming", "duration": 1.0, "bones": translate("root", [(0, 10, 0), (1, 0, 0)])},
        {"name": "Hello", "duration": 1.0, "bones": rotate("armRight", [
            (0, 0), (0.25, 140), (0.5, 110), (0.75, 140), (1.0, 0)])},
        {"name": "Tap", "duration": 0.4, "bones": scale("body", bounce)},
        {"name": "Boring", "duration": 1.2, "bones": rotate("head", [
            (0, 0), (0.4, -10), (0.8, 10), (1.2, 0)])},
        {"name": "Agree", "duration": 0.6, "bones": translate("head", [
            (0, 0, 0), (0.15, 0, -0.15), (0.3, 0, 0), (0.45, 0, -0.15), (0.6, 0, 0)])},
        {"name": "Disagree", "duration": 0.6, "bones": rotate("head", [
            (0, 0), (0.15, 12), (0.3, -12), (0.45, 12), (0.6, 0)])},
        {"name": "Clap", "duration": 0.9, "bones": merged(
            rotate("armLeft", [(0, 0), (0.2, -60), (0.4, -30), (0.6, -60), (0.9, 0)]),
            rotate("armRight", [(0, 0), (0.2, 60), (0.4, 30), (0.6, 60), (0.9, 0)]))},
        {"name": "DishFinished", "duration": 0.6, "bones": translate("body", [
            (0, 0, 0), (0.3, 0, 0.4), (0.6, 0, 0)])},
        {"name": "GoodAppetit", "duration": 0.8, "bones": scale("head", bounce)},
        {"name": "MouthOpen", "duration": 0.3, "bones": scale("mouth", [(0, 1, 1), (0.3, 1.2, 2.4)])},
        {"name": "Eat", "duration": 0.6, "bones": scale("mouth", [
            (0, 1, 2.4), (0.15, 1, 0.6), (0.3, 1, 1.4), (0.45, 1, 0.6), (0.6, 1, 1)])},
        {"name": "ThankYou", "duration": 1.0, "bones": translate("body", [
            (0, 0, 0), (0.5, 0, -0.3), (1.0, 0, 0)])},
        {"name": "GoAway", "duration": 1.5, "bones": translate("root", [(0, 0, 0), (1.5, -14, 0)])},
        {"name": "Yummy", "duration": 0.8, "bones": translate("body", [
            (0, 0, 0), (0.4, 0, 0.5), (0.8, 0, 0)])},
        {"name": "Happy", "duration": 0.8, "bones": rotate("body", [
            (0, 0), (0.2, 8), (0.4, -8), (0.6, 8), (0.8, 0)])},
        {"name": "Yuck", "duration": 0.8, "bones": merged(
            rotate("head", [(0, 0), (0.4, -18), (0.8, 0)]),
            scale("mouth", [(0, 1, 1), (0.4, 1.5, 0.4), (0.8, 1, 1)]))},
        {"name": "Sad", "duration": 0.8, "bones": translate("head", [
            (0, 0, 0), (0.4, 0, -0.25), (0.8, 0, 0)])},
    ]
    return {"bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "atlas": [{"texture": os.path.basename(atlas_path(name)),
                       "regions": atlas.regions()}],
            "animations": animations}


# Clips whose frames speak through the triggers handler: state → (time, handler method).
GUEST_VOICE_EVENTS = {"Hello": (0.2, "Hello"), "GoodAppetit": (0.1, "GoodAppetite"),
                      "ThankYou": (0.1, "ThankYou"), "Yummy": (0.1, "Cool")}


# The dirt around the mouth by the float "dirty" (the feeding view sets it by bites over its
# most): (state, lowest dirty, highest, the smudge's scale; 0 hides it).
DIRT_STEPS = [("Clean", -1.0, 0.1, 0.0), ("Dirt1", 0.1, 0.3, 0.55), ("Dirt2", 0.3, 0.5, 0.7),
              ("Dirt3", 0.5, 0.7, 0.85), ("Dirt4", 0.7, 0.9, 1.0), ("Dirt5", 0.9, 2.0, 1.15)]


def dirt_layer():
    """A second layer shows the dirt: a state per band of "dirty", each holding the smudge's
    scale (and hiding it when clean); any state moves to the band the value is in."""
    def clip(state, scale):
        keys = [[0.0, 1.0 if scale > 0 else 0.0], [0.5, 1.0 if scale > 0 else 0.0]]
        curves = [{"path": "Dirt", "type": "GameObject", "property": "m_IsActive",
                   "keys": keys}]
        # The size goes on the smudge: the bone follower on "Dirt" sets its own scale each frame.
        if scale > 0:
            curves += [{"path": "Dirt/Smudge", "type": "Transform",
                        "property": "m_LocalScale." + axis,
                        "keys": [[0.0, scale], [0.5, scale]]} for axis in ("x", "y")]
        return {"name": state, "length": 0.5, "wrapMode": "Loop", "curves": curves,
                "events": []}
    clips = [clip(state, scale) for state, _low, _high, scale in DIRT_STEPS]
    layer = {"name": "Dirt", "defaultWeight": 1.0, "defaultState": "Clean",
             "states": [{"name": state, "motion": state, "transitions": []}
                        for state, _low, _high, _scale in DIRT_STEPS],
             "anyStateTransitions": [
                 {"to": state, "duration": 0.0, "canTransitionToSelf": False,
                  "conditions": [{"mode": "Greater", "parameter": "dirty", "threshold": low},
                                 {"mode": "Less", "parameter": "dirty", "threshold": high}]}
                 for state, low, high, _scale in DIRT_STEPS]}
    return clips, layer


def guest_controller(name):
    """A trigger per animation, the state playing it once and going back to "Idle"; the mouth
    stays open while the bool "IsMouthOpen" holds; "Boring" reads the integer "Action"; the float
    "dirty" is the dirt on the mouth, shown by a layer of its own."""
    lengths = {a["name"]: a["duration"]
               for a in guest_skeleton(name, "white", "pink")["animations"]}

    def clip(state, wrap="Once"):
        events = []
        if state in GUEST_VOICE_EVENTS:
            time, method = GUEST_VOICE_EVENTS[state]
            events.append({"time": time, "function": method})
        return {"name": state, "length": lengths[state], "wrapMode": wrap, "curves": [],
                "events": events}

    def back(to="Idle"):
        return {"to": to, "exitTime": 1.0, "hasExitTime": True, "duration": 0.1}
    states = [{"name": "Idle", "motion": "Idle", "transitions": [
        {"to": "MouthOpen", "duration": 0.05,
         "conditions": [{"mode": "If", "parameter": "IsMouthOpen"}]}]},
        {"name": "MouthOpen", "motion": "MouthOpen", "transitions": [
            {"to": "Idle", "duration": 0.05,
             "conditions": [{"mode": "IfNot", "parameter": "IsMouthOpen"}]}]},
        {"name": "Away", "motion": "GoAway", "transitions": []}]
    for trigger in GUEST_TRIGGERS:
        if trigger == "GoAway":
            states.append({"name": trigger, "motion": trigger, "transitions": [back("Away")]})
        else:
            states.append({"name": trigger, "motion": trigger, "transitions": [back()]})
    dirt_clips, dirt = dirt_layer()
    return {
        "name": "Guest" + name,
        "parameters": ([{"name": t, "type": "Trigger"} for t in GUEST_TRIGGERS] +
                       [{"name": "IsMouthOpen", "type": "Bool"},
                        {"name": "Action", "type": "Int"},
                        {"name": "dirty", "type": "Float"}]),
        "clips": ([clip("Idle", "Loop"), clip("MouthOpen", "ClampForever"),
                   clip("GoAway", "ClampForever")] +
                  [clip(t) for t in GUEST_TRIGGERS if t != "GoAway"] + dirt_clips),
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": [
                        {"to": t, "duration": 0.05, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]}
                        for t in GUEST_TRIGGERS]}, dirt]}


def guest_path(name):
    return FOLDER + "Guests/%s.prefab" % name


def guest(kit, name):
    """A guest's animator template: the skeleton stand-in with its animator and the triggers
    handler on one object (so that the clips' events reach it), the mouth collider its first 2D
    collider, and the dirt around the mouth (a smudge on the mouth bone, its size set by the
    animator's dirt layer). The cooking view's own tap area over the guest's place tells it of
    taps."""
    # Where it stands in the cooking view (the feeding view places it at its own spot).
    return kit.node(name, GUEST_AT, [
        kit.comp("Platform.MeshRenderer", sortingOrder=ORDER_GUEST),
        kit.comp("Platform.SkeletonAnimator",
                 skeletonDataAsset=kit.asset(FOLDER + "Skeletons/%s.json" % name)),
        kit.comp("Platform.Animator", controller=kit.asset(
            FOLDER + "Animations/Guest%s.controller" % name)),
        kit.comp(NS + "CafeCharacterAnimationTriggersHandler")], [
        kit.node("Mouth", (0, 1.25, 0), [kit.comp("Platform.CircleCollider2D", radius=0.8,
                                                   isTrigger=True)]),
        kit.node("Dirt", (0, 1.25, -0.05), [
            kit.comp("Platform.BoneFollower",
                     skeletonRenderer=kit.ref("", "Platform.SkeletonAnimator"),
                     boneName="mouth", followXYPosition=True)], [
            kit.node("Smudge", (0, 0, 0), [
                kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                         drawMode="Sliced", size={"x": 1.1, "y": 0.55}, color="#6D4C41C0",
                         sortingOrder=ORDER_GUEST + 1)])], active=False),
    ])


def controller_file(document):
    return (json.dumps(document, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


# ---- shared pieces -------------------------------------------------------------------------------

def animator_file(name, triggers=(), bools=(), ints=(), floats=(), states=None):
    """A small animator: a default state and one state per trigger that plays once and goes back;
    the views only set parameters, so the states carry no curves."""
    states = states or []
    names = [s["name"] for s in states]
    if "Idle" not in names:
        states = [{"name": "Idle", "motion": "Idle", "transitions": []}] + states
    for trigger in triggers:
        if trigger not in names:
            states.append({"name": trigger, "motion": "Idle", "transitions": [
                {"to": "Idle", "exitTime": 1.0, "hasExitTime": True, "duration": 0.05}]})
    return controller_file({
        "name": name,
        "parameters": ([{"name": t, "type": "Trigger"} for t in triggers] +
                       [{"name": b, "type": "Bool"} for b in bools] +
                       [{"name": i, "type": "Int"} for i in ints] +
                       [{"name": f, "type": "Float"} for f in floats]),
        "clips": [{"name": "Idle", "length": 0.5, "wrapMode": "Loop", "curves": [], "events": []}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                    "anyStateTransitions": [
                        {"to": t, "duration": 0.0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]} for t in triggers]}]})


ANIMATORS = FOLDER + "Animations/"
CONTROLLERS = {
    "Pot": dict(triggers=["Work"], bools=["ButtonSwitch"]),
    "Scale": dict(triggers=["Flash"], ints=["ClosedCells", "PointerPosition"]),
    "Stand": dict(triggers=["Show", "Tap"], bools=["Locked"]),
    "PopUp": dict(triggers=["Hide"]),
    "Spice": dict(bools=["Drag", "Work_area"]),
    "Cutlery": dict(triggers=["good", "bad"], bools=["Drag", "UseCrumbs"], ints=["dish_num"]),
    "NapkinStand": dict(bools=["Show"]),
    "Napkin": dict(floats=["Blend"]),
}


def bubble_controller():
    """The thought bubble: shrunk to nothing until "Show" grows it, "Hide" shrinks it again."""
    def scaled(name, start, end, length, wrap):
        return {"name": name, "length": length, "wrapMode": wrap, "events": [], "curves": [
            {"path": "", "type": "Transform", "property": "m_LocalScale." + axis,
             "keys": [[0, start], [length, end]]} for axis in ("x", "y")]}
    return controller_file({
        "name": "Bubble",
        "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
        "clips": [scaled("Hidden", 0.0, 0.0, 0.5, "Loop"), scaled("Showing", 0.0, 1.0, 0.3, "Once"),
                  scaled("Shown", 1.0, 1.0, 0.5, "Loop"), scaled("Hiding", 1.0, 0.0, 0.3, "Once")],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
            {"name": "Hidden", "motion": "Hidden", "transitions": [
                {"to": "Showing", "duration": 0.0, "conditions": [{"mode": "If", "parameter": "Show"}]}]},
            {"name": "Showing", "motion": "Showing", "transitions": [
                {"to": "Shown", "exitTime": 1.0, "hasExitTime": True, "duration": 0.0}]},
            {"name": "Shown", "motion": "Shown", "transitions": [
                {"to": "Hiding", "duration": 0.0, "conditions": [{"mode": "If", "parameter": "Hide"}]}]},
            {"name": "Hiding", "motion": "Hiding", "transitions": [
                {"to": "Hidden", "exitTime": 1.0, "hasExitTime": True, "duration": 0.0}]}]}]})


def animator(kit, name):
    return kit.comp("Platform.Animator", controller=kit.asset(ANIMATORS + name + ".controller"))


def sound(kit, name):
    return kit.asset(sound_path(name))


def lines(kit, field):
    return [kit.asset(speech_path(name)) for name, _text in MENTOR_LINES[field]]


def clickable(kit, target, method, argument=None):
    """A 2D object's tap (pointer click without a drag) calling the view's method."""
    call = {"target": target, "method": method}
    if argument is not None:
        call["object"] = argument
    return kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour", _pointerClickEvents=[[call]])


def hand(kit, name, position=(0, 0, 0), active=True):
    """A pointing hand: a palm and a finger."""
    return kit.node(name, position, [], [
        kit.sprite("Palm", (0.8, 0.9), "#FFE0B2", (0.25, -0.55, 0), order=ORDER_HAND,
                   shape="Circle"),
        kit.sprite("Finger", (0.25, 0.7), "#FFE0B2", (0, -0.1, 0), order=ORDER_HAND + 1),
    ], active=active)


# ---- the cooking view ----------------------------------------------------------------------------

BELT_Y = -3.7
BELT_LEFT, BELT_RIGHT = 9.5, -9.5      # items come in on the right and leave on the left
POT = (-0.8, -1.3, 0)
PLATE = (1.6, -1.6, 0)
MENU_X = [-6.5, -4.0, -1.5]
MENU_Y = 2.6
BACKGROUNDS = {"Breakfast": "#FFF3C4", "Lunch": "#D6F0FF", "Dinner": "#3E3B6B"}


def belt(kit):
    """The belt: its picture (a line renderer that the curve component carries) and the path the
    items follow, both from the right edge to the left."""
    start, end = (BELT_LEFT, BELT_Y, 0), (BELT_RIGHT, BELT_Y, 0)
    return [
        kit.node("ConveyorCurve", (0, 0, 0), [
            kit.comp("Platform.BezierCurve", points=[
                {"position": kit.v3(*start), "handle1": kit.v3(0, 0, 0),
                 "handle2": kit.v3(-3, 0, 0)},
                {"position": kit.v3(*end), "handle1": kit.v3(3, 0, 0),
                 "handle2": kit.v3(0, 0, 0)}]),
            kit.comp("Platform.LineRenderer", positions=[kit.v3(*start), kit.v3(*end)],
                     useWorldSpace=True, widthMultiplier=1.0, startWidth=1.3, endWidth=1.3,
                     sortingOrder=ORDER_BELT, textureMode="Tile")]),
        kit.node("ConveyorPath", (0, 0, 0), [
            kit.comp("Platform.PathComponent", points=[
                kit.v3(*start), kit.v3(BELT_LEFT - 6, BELT_Y, 0), kit.v3(BELT_RIGHT + 6, BELT_Y, 0),
                kit.v3(*end)])]),
        kit.sprite("BeltFrame", (20, 0.35), "#5D4037", (0, BELT_Y - 0.75, 0), order=ORDER_BELT - 1),
    ]


def pot(kit):
    return kit.node("Pot", POT, [
        kit.comp("Platform.SpriteRenderer", sprite=picture_asset("Pot"), drawMode="Sliced",
                 size={"x": 2.8, "y": 2.8}, color="#FFFFFF", sortingOrder=ORDER_POT_BODY),
        kit.comp("Platform.CircleCollider2D", radius=1.2, isTrigger=True),
        animator(kit, "Pot")], [
        kit.node("PotButton", (0, -1.3, 0), [
            kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                     drawMode="Sliced", size={"x": 0.9, "y": 0.9}, color="#43A047",
                     sortingOrder=ORDER_POT + 5),
            kit.comp("Platform.CircleCollider2D", radius=0.5),
            clickable(kit, kit.ref("", NS + "CookingMiniGameCafeInformer"), "CommandCook")], [
            kit.icon_node("Check", 0.6, (0, 0, -0.01), order=ORDER_POT + 6)],
            active=False),
    ])


def healthfulness_scale(kit):
    """The healthfulness scale: eleven cells, red at the bottom to green at the top, and its
    pointer (the animator's integers place them)."""
    colours = ["#E53935", "#F4511E", "#FB8C00", "#FFB300", "#FDD835", "#C0CA33", "#7CB342",
               "#43A047", "#2E7D32", "#1B5E20", "#0D4D12"]
    cells = [kit.sprite("Cell%d" % i, (0.8, 0.42), c, (0, -2.2 + 0.45 * i, 0), order=ORDER_POT)
             for i, c in enumerate(colours)]
    return kit.node("Scale", (-8.0, 0.6, 0), [animator(kit, "Scale")], cells + [
        kit.sprite("Pointer", (1.2, 0.18), "#212121", (0, 0, 0), order=ORDER_POT + 2),
        kit.node("HappyTarget", (0, 2.9, 0)), kit.node("SadTarget", (0, -2.9, 0))])


def spice(kit, name, x):
    """A shaker beside the pot: it works over the pot (its working area is the pot's circle)."""
    return kit.node(name, (x, -1.0, 0), [
        kit.comp("Platform.SpriteRenderer", sprite=picture_asset(name), drawMode="Sliced",
                 size={"x": 1.3, "y": 1.3}, color="#FFFFFF", sortingOrder=ORDER_POT + 3),
        kit.comp("Platform.BoxCollider2D", size={"x": 0.7, "y": 1.2}),
        animator(kit, "Spice"),
        kit.comp(NS + "CafeSpice", _dragPoint=kit.ref(name + "/Center"),
                 _collider=kit.ref("Pot", "Platform.CircleCollider2D")),
        kit.comp("Velmoor.Lib.Util.DraggableObject"),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour",
                 _pointerDownEvents=[[{"target": kit.ref("", NS + "CookingMiniGameCafeInformer"),
                                       "method": "OnSpiceDragStarted",
                                       "object": kit.ref(name + "/Center", "Platform.Transform")}]],
                 _pointerUpEvents=[[{"target": kit.ref("", NS + "CookingMiniGameCafeInformer"),
                                     "method": "OnSpiceDragEnded",
                                     "object": kit.ref(name + "/Center", "Platform.Transform")}]])],
        [kit.node("Center", (0, 0.5, 0))])


def stand(kit, index, x):
    name = "Stand%d" % index
    view = kit.ref("", NS + "CookingMiniGameCafeInformer")
    return kit.node(name, (x, MENU_Y, 0), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
                 size={"x": 2.0, "y": 1.4}, color="#FFFFFF", sortingOrder=ORDER_POT),
        kit.comp("Platform.BoxCollider2D", size={"x": 2.0, "y": 1.6}),
        animator(kit, "Stand"),
        kit.comp(NS + "MenuStand",
                 _mealPosition=kit.ref("Menu/" + name + "/Meal", "Platform.Transform"),
                 _mealIcon=kit.ref("Menu/" + name + "/Icon", "Platform.SpriteRenderer"),
                 _lock=kit.ref("Menu/" + name + "/Lock", "Platform.SpriteRenderer")),
        clickable(kit, view, "OnPlateMenuClicked", kit.ref("Menu/" + name, NS + "MenuStand"))], [
        kit.node("Meal", (0, 0.1, 0)),
        kit.node("Icon", (0, 0.1, 0), [kit.comp("Platform.SpriteRenderer", drawMode="Simple",
                                                 sortingOrder=ORDER_POT + 1)], scale=(1.2, 1.2)),
        kit.icon_node("Lock", 0.6, (0.6, -0.4, 0), order=ORDER_POT + 2, tint="#616161",
                      node="Lock"),
    ])


def smile(kit, name, colour):
    return kit.asset(FOLDER + "Sprites/%s.png" % name)


def pop_up(kit, name, container):
    return kit.node(name, (0, 1.0, -2), [animator(kit, "PopUp")], [
        kit.sprite("Card", (6.0, 4.5), "#FFFFFFE0", (0, 0, 0), order=6900),
        kit.sprite("Ribbon", (6.4, 0.8), "#FFB300", (0, 2.1, 0), order=6901),
        kit.node(container, (0, -0.2, 0), scale=(2.0, 2.0)),
    ], active=False)


def cooking_view(kit):
    view = kit.ref("", NS + "CookingMiniGameCafeInformer")
    backgrounds = [kit.sprite("Background" + name, (20, 12), colour, (0, 0, 0), order=ORDER_BACK,
                              active=False) for name, colour in BACKGROUNDS.items()]
    informer = kit.comp(
        NS + "CookingMiniGameCafeInformer",
        _handTemplate=kit.ref("Hand"), _handOnIngredientDelay=7.0,
        _mealHand=kit.ref("MealHand"), _handOnMealTutorialDelay=3.0, _handOnMealDelay=5.0,
        _pot=kit.ref("Pot", "Platform.CircleCollider2D"),
        _potAnimator=kit.ref("Pot", "Platform.Animator"),
        _potButton=kit.ref("Pot/PotButton"),
        _mealBase=kit.ref("MealBase", "Platform.MeshRenderer"),
        _badFoodEffect=kit.ref("BadFoodEffect"),
        _ingredientFlyArcHeight=7.0, _ingredientFlyArcSpeed=0.66,
        _platePosition=kit.ref("PlatePosition", "Platform.Transform"),
        _ingredientPopUp=kit.ref("IngredientPopUp", "Platform.Animator"),
        _mealPopUp=kit.ref("MealPopUp", "Platform.Animator"),
        _newIngredientContainer=kit.ref("IngredientPopUp/Content", "Platform.Transform"),
        _newMealContainer=kit.ref("MealPopUp/Content", "Platform.Transform"),
        _newEntrySound=sound(kit, "NewEntry"),
        _idleRange={"Min": 4.0, "Max": 8.0},
        _scaleAnimator=kit.ref("Scale", "Platform.Animator"),
        _liquidSpices=[kit.ref("Oil", "Platform.Animator")],
        _solidSpices=[kit.ref("Salt", "Platform.Animator")],
        _smileTemplate=kit.ref("Smile", "Platform.SpriteRenderer"),
        _smileFlightTime={"Min": 0.4, "Max": 1.0}, _smileXJitter=3.0,
        _smileRise={"Min": 2.0, "Max": 5.0}, _smileBetweenDelay=0.2,
        _smiles=[{"Sprite": smile(kit, "SmileSad", "#E53935"),
                  "Target": kit.ref("Scale/SadTarget", "Platform.Transform")},
                 {"Sprite": smile(kit, "SmileSad", "#E53935"),
                  "Target": kit.ref("Scale/SadTarget", "Platform.Transform")},
                 {"Sprite": smile(kit, "SmileHappy", "#43A047"),
                  "Target": kit.ref("Scale/HappyTarget", "Platform.Transform")}],
        _menuStands=[kit.ref("Menu/Stand%d" % i, NS + "MenuStand") for i in range(len(MENU_X))],
        _conveyorCurve=kit.ref("ConveyorCurve", "Platform.BezierCurve"),
        _conveyorPath=kit.ref("ConveyorPath", "Platform.PathComponent"),
        _conveyorSpeed=0.07, _fastConveyorSpeed=0.3, _conveyorTextureSpeedCoef=4.0,
        _backgrounds=[{"Name": name, "Object": kit.ref("Background" + name)}
                      for name in BACKGROUNDS],
        _conveyorSound=sound(kit, "Conveyor"), _ingredientTapSound=sound(kit, "IngredientTap"),
        _ingredientDropSound=sound(kit, "IngredientDrop"),
        _multitoolWorkingSound=sound(kit, "MultitoolWorking"),
        _multitoolFinishedSound=sound(kit, "MultitoolFinished"),
        _scaleMovingSound=sound(kit, "ScaleMoving"),
        _scaleReductionSound=sound(kit, "ScaleReduction"),
        _liquidSpicesSound=sound(kit, "LiquidSpices"), _solidSpicesSound=sound(kit, "SolidSpices"),
        _welcomeSpeech=lines(kit, "_welcomeSpeech")[0],
        **{field: lines(kit, field) for field in MENTOR_LINES if field != "_welcomeSpeech"})
    menu = kit.node("Menu", (0, 0, 0), [], [stand(kit, i, x) for i, x in enumerate(MENU_X)])
    # The guest is cloned in at its own place: a tap there is the guest's.
    guest_tap = kit.node("GuestTap", (GUEST_AT[0], GUEST_AT[1] + 0.6, 0.5), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 3.4}, isTrigger=True),
        clickable(kit, view, "OnCharachterClicked")])
    return kit.node("CookingView", (0, 0, 0), [informer], backgrounds + [guest_tap,
        kit.sprite("Counter", (20, 3.5), "#A1887F", (0, -3.3, 0), order=ORDER_BACK + 1),
        menu, healthfulness_scale(kit), pot(kit), spice(kit, "Oil", -3.0),
        spice(kit, "Salt", 1.4)] + belt(kit) + [
        kit.node("PlatePosition", PLATE),
        kit.node("MealBase", (PLATE[0], PLATE[1] - 0.3, 0.2), [
            kit.comp("Platform.MeshRenderer", sortingOrder=ORDER_POT - 1)], active=False),
        kit.sprite("BadFoodEffect", (2.0, 1.2), "#6D4C4180", (POT[0], POT[1] + 1.2, 0),
                   order=ORDER_POT + 6, shape="Circle", active=False),
        kit.node("Smile", POT, [kit.comp("Platform.SpriteRenderer", drawMode="Simple",
                                          sortingOrder=ORDER_HAND - 10)], scale=(0.6, 0.6),
                 active=False),
        pop_up(kit, "IngredientPopUp", "Content"), pop_up(kit, "MealPopUp", "Content"),
        hand(kit, "Hand"), hand(kit, "MealHand", (MENU_X[0] + 0.4, MENU_Y - 0.6, 0)),
    ])


def face_png(rgb, happy, size=48):
    """A round face: eyes and a smile or a frown."""
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        if u * u + v * v > 1.0:
            return (0, 0, 0, 0)
        for ex in (-0.35, 0.35):
            if (u - ex) ** 2 + (v + 0.3) ** 2 < 0.02:
                return (30, 30, 30, 255)
        r = math.hypot(u, v - (0.0 if happy else 0.75))
        if abs(r - 0.5) < 0.07 and ((v > 0.1) if happy else (v > 0.35 and v < 0.55)):
            return (30, 30, 30, 255)
        return tuple(rgb) + (255,)
    return png(size, size, pixel)


PICTURES = {
    FOLDER + "Sprites/SmileHappy.png": face_png((67, 160, 71), True),
    FOLDER + "Sprites/SmileSad.png": face_png((229, 57, 53), False),
}


# ---- the feeding view ----------------------------------------------------------------------------

CHARACTER = (3.5, -1.2, 0)
MEAL = (-1.5, -2.4, 0)
BUTTONS_Y = -4.1
USAGE_COLOURS = {"GoodTeeth": "#FFFFFF", "Strength": "#EF6C00", "BadTeeth": "#795548",
                 "Fatty": "#FDD835"}
USAGE_VALUES = {"GoodTeeth": 1, "Strength": 2, "BadTeeth": 3, "Fatty": 4}


def cutlery(kit, name, x, colour, rotation):
    """A spoon, a fork or the paw at its rest place: its picture, the filled bit at its tip, a
    shadow, the animator the view drives and the drag that reaches the view."""
    view = kit.ref("", NS + "FeedingMiniGameCafeInformer")
    path = "Cutlery/" + name
    drag = kit.comp("Velmoor.Lib.Util.DraggableEventTrigger",
                    BeginDrag=[{"target": view, "method": "CutleryStartDrag", "dynamic": True}],
                    Drag=[{"target": view, "method": "CutleryDrag", "dynamic": True}],
                    EndDrag=[{"target": view, "method": "CutleryEndDrag", "dynamic": True}])
    return kit.node(name, (x, -2.4, -0.5), [
        kit.comp("Platform.BoxCollider2D", size={"x": 1.2, "y": 2.4}),
        kit.comp(NS + "CafeCutleryItem",
                 _filledSprite=kit.ref(path + "/Filled", "Platform.SpriteRenderer"),
                 _shadow=kit.ref(path + "/Shadow", "Platform.SpriteRenderer"),
                 ScoopCorrect=sound(kit, "ScoopCorrect"),
                 ScoopWrongInSoup=sound(kit, "ScoopWrongInSoup"),
                 ScoopWrongInNonSoup=sound(kit, "ScoopWrongInNonSoup"),
                 _soupObjects=[kit.ref(path + "/Soup")],
                 _pickUpRotationZ=rotation, _pickUpRotationDuration=0.2),
        drag], [
        kit.node("Body", (0, 0, 0), [animator(kit, "Cutlery")], [
            kit.sprite("Handle", (0.25, 1.6), colour, (0, -0.5, 0), order=ORDER_GUEST + 10),
            kit.sprite("Head", (0.6, 0.7), colour, (0, 0.55, 0), order=ORDER_GUEST + 10,
                       shape="Circle")]),
        kit.node("Filled", (0, 0.6, 0), [kit.comp("Platform.SpriteRenderer", drawMode="Simple",
                                                   sortingOrder=ORDER_GUEST + 11)],
                 scale=(0.5, 0.5), active=False),
        kit.sprite("Soup", (0.45, 0.3), "#FF8A65", (0, 0.55, 0), order=ORDER_GUEST + 12,
                   shape="Circle", active=False),
        kit.sprite("Shadow", (0.8, 0.25), "#00000040", (0.1, -1.4, 0), order=ORDER_GUEST + 9,
                   shape="Circle"),
    ])


def switched_off(sprite_node):
    """A sprite whose renderer starts switched off (the button and the napkin switch renderers,
    not objects)."""
    sprite_node["components"][0]["enabled"] = False
    return sprite_node


def cutlery_button(kit, name, x, method, colour):
    view = kit.ref("", NS + "FeedingMiniGameCafeInformer")
    path = "Buttons/" + name
    return kit.node(name, (x, BUTTONS_Y, 0), [
        kit.comp("Platform.BoxCollider2D", size={"x": 1.4, "y": 1.1}),
        kit.comp(NS + "CutleryButton",
                 _activeSprite=kit.ref(path + "/Active", "Platform.SpriteRenderer"),
                 _baseSprite=kit.ref(path + "/Base", "Platform.SpriteRenderer")),
        clickable(kit, view, method)], [
        kit.sprite("Base", (1.4, 1.1), "#ECEFF1", (0, 0, 0), order=ORDER_HAND - 20),
        switched_off(kit.sprite("Active", (1.4, 1.1), "#FFD54F", (0, 0, 0),
                                order=ORDER_HAND - 20)),
        kit.sprite("Icon", (0.3, 0.8), colour, (0, 0, 0), order=ORDER_HAND - 19),
    ], active=False)


def napkin(kit):
    return kit.node("Napkin", (-7.0, -1.0, -1), [
        kit.comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.6}),
        kit.comp("Velmoor.Lib.Util.DraggableObject"),
        kit.comp(NS + "Napkin", _dirtySprite=kit.ref("Napkins/Napkin/Dirty", "Platform.SpriteRenderer"),
                 _cleanSprite=kit.ref("Napkins/Napkin/Clean", "Platform.SpriteRenderer"))], [
        kit.node("Picture", (0, 0, 0), [animator(kit, "Napkin")]),
        kit.sprite("Clean", (1.5, 1.5), "#FFFFFF", (0, 0, 0), order=ORDER_HAND - 5),
        switched_off(kit.sprite("Dirty", (1.5, 1.5), "#D7CCC8", (0, 0, 0), order=ORDER_HAND - 5)),
    ])


def feeding_view(kit):
    view = kit.ref("", NS + "FeedingMiniGameCafeInformer")
    informer = kit.comp(
        NS + "FeedingMiniGameCafeInformer",
        _startDelay=2.0, _tutorialHand=kit.ref("TutorialHand"),
        _cutleryButtonTipDelayTutorial=7.0, _wrongCutleryTipDelay=15.0,
        _wrongCutleryMessageDelay=3.0,
        _tutorialArrow=kit.ref("TutorialArrow", "Velmoor.App.TutorialArrowWithHand"),
        _characterPosition=kit.ref("CharacterPosition", "Platform.Transform"),
        _spoon=kit.ref("Cutlery/Spoon", NS + "CafeCutleryItem"),
        _fork=kit.ref("Cutlery/Fork", NS + "CafeCutleryItem"),
        _paw=kit.ref("Cutlery/Paw", NS + "CafeCutleryItem"),
        _napkin=kit.ref("Napkins/Napkin", NS + "Napkin"),
        _napkinAnimator=kit.ref("Napkins", "Platform.Animator"),
        _hand=kit.ref("PawHand"),
        _mealPosition=kit.ref("MealPosition", "Platform.Transform"),
        _spoonButton=kit.ref("Buttons/SpoonButton", NS + "CutleryButton"),
        _forkButton=kit.ref("Buttons/ForkButton", NS + "CutleryButton"),
        _pawButton=kit.ref("Buttons/PawButton", NS + "CutleryButton"),
        _bubbleRightPicture=kit.ref("Bubble/Usage", "Platform.SpriteRenderer"),
        _bubbleLeftContainer=kit.ref("Bubble/Ingredient", "Platform.Transform"),
        _bubbleAnimator=kit.ref("Bubble", "Platform.Animator"),
        _bubbleEatStep=3, _bubbleEatStepEnd=4, _eatStepsMax=5,
        _plateCollider=kit.ref("PlateArea", "Platform.BoxCollider2D"),
        _positiveQualityStart="Medium",
        _mealUsageSprites=[{"Usage": usage, "Sprite": kit.asset(FOLDER + "Sprites/Usage%s.png" % usage)}
                           for usage in USAGE_COLOURS],
        _napkinTakeSound=sound(kit, "NapkinTake"), _napkinWipeSound=sound(kit, "NapkinWipe"))
    return kit.node("FeedingView", (0, 0, 0), [informer], [
        kit.sprite("Table", (20, 4.0), "#8D6E63", (0, -3.2, 0), order=ORDER_BACK + 1),
        kit.node("CharacterPosition", CHARACTER),
        kit.node("MealPosition", MEAL),
        kit.node("PlateArea", MEAL, [kit.comp("Platform.BoxCollider2D", size={"x": 2.8, "y": 1.6},
                                               isTrigger=True)]),
        kit.node("Cutlery", (0, 0, 0), [], [
            cutlery(kit, "Spoon", -4.6, "#B0BEC5", 30.0), cutlery(kit, "Fork", -5.6, "#90A4AE", 30.0),
            cutlery(kit, "Paw", -3.6, "#FFCC80", 0.0)]),
        kit.node("Buttons", (0, 0, 0), [], [
            cutlery_button(kit, "SpoonButton", -2.0, "OnSpoonClicked", "#B0BEC5"),
            cutlery_button(kit, "ForkButton", 0.0, "OnForkClicked", "#90A4AE"),
            cutlery_button(kit, "PawButton", 2.0, "OnPawClicked", "#FFCC80")]),
        kit.node("Napkins", (0, 0, 0), [animator(kit, "NapkinStand")], [napkin(kit)]),
        kit.node("Bubble", (1.0, 3.0, 0), [animator(kit, "Bubble")], [
            kit.sprite("Cloud", (4.2, 2.2), "#FFFFFF", (0, 0, 0), order=ORDER_HAND - 30,
                       shape="Circle"),
            kit.node("Ingredient", (-1.0, 0, 0)),
            kit.node("Usage", (1.0, 0, 0), [kit.comp("Platform.SpriteRenderer", drawMode="Simple",
                                                      sortingOrder=ORDER_HAND - 29)])]),
        hand(kit, "PawHand", (-3.6, -1.6, 0)),
        hand(kit, "TutorialHand", (0, 0, 0)),
        # Shown by its Show when the child waits too long with a right cutlery.
        kit.node("TutorialArrow", (0, 0, 0), [kit.comp("Velmoor.App.TutorialArrowWithHand",
                                                        _hand=kit.ref("TutorialArrow/Hand"))],
                 [hand(kit, "Hand")], active=False),
        kit.node("Lamp", (-7.5, 3.5, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 1.0, "y": 1.0}),
            clickable(kit, view, "OnLampClicked", kit.ref("Lamp/Light"))], [
            kit.sprite("Shade", (1.0, 0.6), "#FFB74D", (0, 0, 0), order=ORDER_BACK + 5),
            kit.sprite("Light", (3.0, 3.0), "#FFF59D40", (0, -1.5, 0), order=ORDER_BACK + 4,
                       shape="Circle")]),
    ])


for _usage, _colour in USAGE_COLOURS.items():
    _rgb = tuple(int(_colour.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4))
    PICTURES[FOLDER + "Sprites/Usage%s.png" % _usage] = face_png(_rgb, _usage in ("GoodTeeth", "Strength"))


# ---- everything ----------------------------------------------------------------------------------

def documents(kit):
    """Path inside the content bundle → document (dict) or file bytes."""
    result = {COOKING_VIEW_PATH: cooking_view(kit), FEEDING_VIEW_PATH: feeding_view(kit)}
    result.update(PICTURES)
    for name, (body, accent) in GUESTS.items():
        result[guest_path(name)] = guest(kit, name)
        # Skeleton data keeps its own extension: bytes, not a document.
        result[FOLDER + "Skeletons/%s.json" % name] = controller_file(
            guest_skeleton(name, body, accent))
        result[atlas_path(name)] = guest_parts(body, accent)[1].png("cafe guest " + name)
        result[FOLDER + "Animations/Guest%s.controller" % name] = controller_file(guest_controller(name))
    for name, settings in CONTROLLERS.items():
        result[ANIMATORS + name + ".controller"] = animator_file(name, **settings)
    result[ANIMATORS + "Bubble.controller"] = bubble_controller()
    for name, data in EFFECTS.items():
        result[SOUNDS + name + ".wav"] = data
        result[sound_path(name)] = sound_asset(kit, SOUNDS + name + ".wav")
    for name, text in spoken_lines():
        kit.spoken(SPEECH, name, text)
    return result
