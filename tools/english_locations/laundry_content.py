"""The English game's laundry, for make_english_locations_content.py: the bundle "wqk-laundry".

It holds the description ("Wordvale/Laundry/Description.asset": one level of three pieces with
the tiers from 0, 2 and 4 mistakes, the phrase ids, the conversations), the window (back button,
hidden win panel), the laundry room (the basket and the basin with their drop zones, the washing
machine with its drum, ring walls, start button, hint arrows, bubbles and the animator of its
seven parameters, the powder box, the dryer line with its places and clothespins), the level's
wall hanger, the pieces of clothing (a body on the "HUD" layer, a touch area on the "UI" layer
the camera's raycaster sees, a picture and dirt spots), the water-drops effect, the words of the
pieces, synthesised sounds and the spoken phrases: the robot's English (PHRASES) and the child's
own language's lines, spoken by espeak-ng as the generator speaks its own.

World units of the game's camera (half height 5): the take stage looks at x 0.58, the wash at
9.1, the dryer at 14.04. Pieces collide with the "HUD" layer only (the English game's collision
rules), so every wall and zone they meet is on it; a zone is a collider of its own, which the
dragged (kinematic) piece's trigger meets.
Pictures are drawn by code; an existing voice clip is kept."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import icon_child  # noqa: E402

NAME = "Laundry"
BUNDLE = "wqk-laundry"
FOLDER = "Wordvale/Laundry/"
DESCRIPTION = FOLDER + "Description.asset"
WINDOW = FOLDER + "LaundryWindow.prefab"
LOCATION = FOLDER + "Location.prefab"
HANGER = FOLDER + "WallHanger.prefab"
DROP_FX = FOLDER + "DropFx.prefab"
LEVEL = FOLDER + "Levels/Level1.asset"
MACHINE_CONTROLLER = FOLDER + "Animations/WashingMachine.controller"
RATE = 8000
NS = "Velmoor.App.Wordvale."
HUD, UI = "HUD", "UI"

# (English name, name tid, colour tid, colour name, RGB, picture shape)
PIECES = [
    ("shirt", "Word_Shirt", "Say_Color_Red", "red", (0.86, 0.24, 0.24), "shirt"),
    ("sock", "Word_Sock", "Say_Color_Blue", "blue", (0.25, 0.45, 0.9), "sock"),
    ("dress", "Word_Dress", "Say_Color_Green", "green", (0.3, 0.7, 0.35), "dress"),
    ("hat", "Word_Hat", "Say_Color_Yellow", "yellow", (0.95, 0.8, 0.25), "hat"),
]

# The robot's English.
PHRASES = [(tid, name) for name, tid, *_rest in PIECES] + [
    (colour_tid, colour) for _name, _tid, colour_tid, colour, *_rest in PIECES] + [
    ("Say_Laundry_TakeAndPut", "Take the clothes and put them in the washing machine."),
    ("Say_Laundry_LaundryBasket", "laundry basket"),
    ("Say_Laundry_WashingMachine", "washing machine"),
    ("Say_Laundry_Basin", "basin"),
    ("Say_Laundry_WashingPowder", "washing powder"),
    ("Say_Laundry_ThisIs", "This is"),
    ("Say_Laundry_TapTheMachine", "Tap the machine to wash faster!"),
]
# The child's own language's lines (English here).
NATIVE_PHRASES = [
    ("Say_Laundry_Intro", "Let us do the laundry!"),
    ("Say_Laundry_WeNeed", "We need"),
    ("Say_Laundry_TakeAndPut", "Take the clothes and put them in the washing machine."),
    ("Say_General_Answer_Great", "Great!"),
    ("Say_General_ResultsBad", "Oh no, not this one."),
    ("Say_Laundry_WellDone", "Well done, the clothes are clean!"),
]

# Places on the line, relative to the dryer; on the hanger, relative to the hanger.
DRYER_POSITION = (14.04, 0.0, 0.0)
DRYER_PLACES = [(-4.2, 2.6, 0), (-1.4, 2.6, 0), (1.4, 2.6, 0), (4.2, 2.6, 0)]
HANGER_POSITION = (0.58, 2.7, 0.0)
HANGER_PLACES = [(-4.4, 0, 0), (-2.2, 0, 0), (0, 0, 0), (2.2, 0, 0), (4.4, 0, 0)]
DRY_POSITION = (0.0, 0.75, 0.0)
BASKET_POSITION = (4.6, -3.4, 0.0)
BASIN_POSITION = (-2.6, -3.6, 0.0)
MACHINE_POSITION = (11.2, -2.0, 0.0)
DRUM_OFFSET = (0.0, -0.35, 0.0)
POWDER_POSITION = (7.0, -3.7, 0.0)


def rgba(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def asset(kit, path):
    return kit.asset(path, BUNDLE)


def reference(kit, path):
    return kit.reference(path, BUNDLE)


def ref(path, component=None):
    value = {"ref": path}
    if component:
        value["component"] = component
    return value


def json_bytes(document):
    return (json.dumps(document, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


# ---- pictures -----------------------------------------------------------------------------------

def png(width, height, pixel):
    """A PNG of pixel(x, y) -> (r, g, b, a) bytes, rows top first."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def inside(shape, u, v):
    """Whether (u, v) in -1..1 (v up) lies in the silhouette."""
    if shape == "shirt":
        body = abs(u) <= 0.5 and -0.9 <= v <= 0.6
        sleeves = abs(u) <= 0.95 and 0.15 <= v <= 0.6 and v >= 0.6 - (abs(u) - 0.5) * 2
        collar = math.hypot(u, v - 0.65) < 0.18
        return (body or sleeves) and not collar
    if shape == "sock":
        leg = -0.35 <= u <= 0.15 and -0.3 <= v <= 0.9
        foot = -0.35 <= u <= 0.7 and -0.8 <= v <= -0.3
        toe = math.hypot(u - 0.7, v + 0.55) < 0.25
        return leg or foot or toe
    if shape == "dress":
        half = 0.28 + (0.6 - v) * 0.45 if v < 0.6 else 0.28
        return -0.9 <= v <= 0.9 and abs(u) <= half
    if shape == "hat":
        brim = abs(u) <= 0.95 and -0.45 <= v <= -0.25
        crown = math.hypot(u / 0.6, (v + 0.25) / 0.75) <= 1 and v >= -0.25
        return brim or crown
    return False


def garment(shape, size=96):
    """A white silhouette (tinted by the renderer) with a soft grey outline."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        if not inside(shape, u, v):
            return (0, 0, 0, 0)
        edge = any(not inside(shape, u + du, v + dv)
                   for du, dv in ((0.05, 0), (-0.05, 0), (0, 0.05), (0, -0.05)))
        return (150, 150, 150, 255) if edge else (255, 255, 255, 255)
    return png(size, size, pixel)


def spot(size=32):
    """A blot of dirt: a soft brown disc."""
    def pixel(x, y):
        r = math.hypot((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
        alpha = max(0.0, min(1.0, (1 - r) * 4))
        return (110, 80, 40, int(alpha * 230))
    return png(size, size, pixel)


def arrow(size=64):
    """The hint arrow, pointing down."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        shaft = abs(u) < 0.2 and v > -0.1
        head = v <= -0.1 and abs(u) < (v + 1) * 0.8
        return (255, 200, 40, 255) if shaft or head else (0, 0, 0, 0)
    return png(size, size, pixel)


def picture_path(name):
    return FOLDER + "Sprites/%s.png" % name


# ---- sounds -------------------------------------------------------------------------------------

def synth(seconds, voice, volume=0.3):
    count = int(seconds * RATE)
    fade = max(1, int(0.01 * RATE))
    return [volume * voice(i / RATE, i / count) * min(1.0, i / fade, (count - i) / fade)
            for i in range(count)]


def click():
    return synth(0.06, lambda t, p: math.sin(2 * math.pi * 1200 * t) * (1 - p))


def washing():
    """A churning low hum that loops on whole periods."""
    return synth(1.0, lambda t, p: 0.6 * math.sin(2 * math.pi * 80 * t) +
                 0.4 * math.sin(2 * math.pi * 120 * t) * (0.7 + 0.3 * math.sin(2 * math.pi * 4 * t)),
                 0.25)


def thunk():
    return synth(0.15, lambda t, p: math.sin(2 * math.pi * (180 - 100 * p) * t) * (1 - p), 0.4)


def plop():
    return synth(0.12, lambda t, p: math.sin(2 * math.pi * (300 + 500 * p) * t) * (1 - p), 0.35)


def hiss():
    state = [12345]

    def noise(t, p):
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return (state[0] / 0x3FFFFFFF - 1) * 0.5
    return synth(1.0, noise, 0.25)


def pin():
    return synth(0.08, lambda t, p: math.sin(2 * math.pi * 900 * t) * (1 - p), 0.3)


SOUNDS = {"Click": click, "Washing": washing, "Close": thunk, "Drop": plop, "Powder": hiss,
          "Pin": pin}


def sound_path(name):
    return FOLDER + "Sounds/%s.wav" % name


# ---- scene pieces -------------------------------------------------------------------------------

def shape(kit, name, sprite_asset, size, colour, order, position=(0, 0, 0), extra=(),
          children=(), active=True, layer=None):
    node = kit.node(name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite=sprite_asset, drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=colour, sortingOrder=order)] + list(extra),
        list(children), active=active, layer=layer)
    return node


def sampler(name):
    return {"asset": "Sampler/" + name}


def audio(kit, name, clip, loop=False):
    return kit.node(name, (0, 0, 0), [kit.comp(
        "Platform.AudioSource", clip=asset(kit, sound_path(clip)), loop=loop, playOnAwake=False,
        volume=0.6)])


def particles(kit, name, position, colour, rate, size, speed, lifetime, order, max_particles=60,
              play_on_awake=False, loop=True):
    return kit.node(name, position, [
        kit.comp("Platform.ParticleSystem", main={
            "playOnAwake": play_on_awake, "loop": loop,
            "startLifetime": {"constantMin": lifetime, "constantMax": lifetime},
            "startSpeed": {"constantMin": speed * 0.5, "constantMax": speed},
            "startSize": {"constantMin": size * 0.6, "constantMax": size},
            "startColor": {"colorMin": colour, "colorMax": colour},
            "maxParticles": max_particles},
            emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=order)])


def touch(kit, name, size, position=(0, 0, 0)):
    """An area the camera's raycaster hits (the "UI" layer) with a pointer proxy."""
    return kit.node(name, position, [
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}, isTrigger=True),
        kit.comp("Quarn.Components.Events.PointerEventProxyComponent")], layer=UI)


def wall(kit, name, size, position, angle=0.0):
    node = kit.node(name, position, [
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]})], layer=HUD)
    if angle:
        node["transform"]["rotation"] = {"euler": [0, 0, round(angle, 3)]}
    return node


def zone(kit, name, collider, position=(0, 0, 0)):
    """A drop zone: a collider standing where the room puts it."""
    return kit.node(name, position, [collider], layer=HUD)


def container(kit, name, position, size, colour, tap_size):
    """The basket or the basin: its picture, floor and sides, the drop zone and the tap area."""
    w, h = size
    return kit.node(name, position, [
        kit.comp(NS + "LaundryBasketHierarchy",
                 SpawnPosition=ref(name + "/Spawn", "Platform.Transform"),
                 PointerEventProxy=ref(name + "/Touch",
                                       "Quarn.Components.Events.PointerEventProxyComponent"),
                 ActiveZone=ref(name + "/" + name + "Zone", "Platform.BoxCollider2D"))], [
        shape(kit, "Back", sampler("Panel"), size, colour, -300),
        shape(kit, "Rim", sampler("Panel"), (w + 0.2, 0.25), rgba(0.45, 0.3, 0.15), -90,
              (0, h / 2, 0)),
        kit.node("Spawn", (0, h / 2 + 0.5, 0)),
        wall(kit, "Floor", (w, 0.2), (0, -h / 2 + 0.1, 0)),
        wall(kit, "Left", (0.2, h + 1.5), (-w / 2, 0.75, 0)),
        wall(kit, "Right", (0.2, h + 1.5), (w / 2, 0.75, 0)),
        zone(kit, name + "Zone", kit.comp("Platform.BoxCollider2D",
                                          size={"x": w, "y": h + 1.2}, isTrigger=True),
             (0, 0.5, 0)),
        touch(kit, "Touch", tap_size)])


def machine_controller():
    """The machine's seven parameters; its drum door opens on "ClothDoorOpen", the whole machine
    wobbles while "Wash" holds, and "Tap" gives a quick squash."""
    def clip(name, length, curves, loop=False):
        return {"name": name, "length": length, "wrapMode": "Loop" if loop else "Once",
                "curves": curves, "events": []}

    def curve(path, prop, keys):
        return {"path": path, "type": "Transform", "property": prop,
                "keys": [[t, v] for t, v in keys]}
    door_open = curve("Door", "m_LocalScale.x", [(0, 1.0), (0.2, 0.2)])
    door_closed = curve("Door", "m_LocalScale.x", [(0, 0.2), (0.2, 1.0)])
    drawer = curve("Drawer", "m_LocalPosition.x", [(0, -0.9), (0.2, -1.4)])
    drawer_in = curve("Drawer", "m_LocalPosition.x", [(0, -1.4), (0.2, -0.9)])
    return {"name": "WashingMachine",
            "parameters": [{"name": "DetergentDoorOpen", "type": "Bool"},
                           {"name": "DetergentLevel", "type": "Float"},
                           {"name": "Progress", "type": "Float"},
                           {"name": "Tap", "type": "Trigger"},
                           {"name": "Wash", "type": "Bool"},
                           {"name": "WashSpeed", "type": "Float"},
                           {"name": "ClothDoorOpen", "type": "Bool"}],
            "clips": [clip("Idle", 1.0, [], True),
                      clip("DoorOpen", 0.2, [door_open]),
                      clip("DoorClosed", 0.2, [door_closed]),
                      clip("DrawerOpen", 0.2, [drawer]),
                      clip("DrawerClosed", 0.2, [drawer_in]),
                      clip("Washing", 0.5, [curve("Lights", "m_LocalScale.x",
                                                  [(0, 1.0), (0.25, 1.3), (0.5, 1.0)])], True)],
            "layers": [
                {"name": "Door", "defaultState": "Closed", "states": [
                    {"name": "Closed", "motion": "DoorClosed", "transitions": [
                        {"to": "Open", "conditions": [{"mode": "If",
                                                       "parameter": "ClothDoorOpen"}]}]},
                    {"name": "Open", "motion": "DoorOpen", "transitions": [
                        {"to": "Closed", "conditions": [{"mode": "IfNot",
                                                         "parameter": "ClothDoorOpen"}]}]}]},
                {"name": "Drawer", "defaultState": "In", "states": [
                    {"name": "In", "motion": "DrawerClosed", "transitions": [
                        {"to": "Out", "conditions": [{"mode": "If",
                                                      "parameter": "DetergentDoorOpen"}]}]},
                    {"name": "Out", "motion": "DrawerOpen", "transitions": [
                        {"to": "In", "conditions": [{"mode": "IfNot",
                                                     "parameter": "DetergentDoorOpen"}]}]}]},
                {"name": "Wash", "defaultState": "Idle", "states": [
                    {"name": "Idle", "motion": "Idle", "transitions": [
                        {"to": "Washing", "conditions": [{"mode": "If", "parameter": "Wash"}]}]},
                    {"name": "Washing", "motion": "Washing", "transitions": [
                        {"to": "Idle", "conditions": [{"mode": "IfNot",
                                                       "parameter": "Wash"}]}]}]}]}


def machine(kit):
    drum = DRUM_OFFSET
    ring = [wall(kit, "Wall%d" % i, (0.25, 0.75),
                 (drum[0] + 1.2 * math.cos(a), drum[1] + 1.2 * math.sin(a), 0),
                 math.degrees(a))
            for i, a in enumerate(2 * math.pi * k / 12 for k in range(12))]
    arrows = shape(kit, "HintArrows", asset(kit, picture_path("Arrow")), (0.9, 0.9),
                   rgba(1, 1, 1), 60, (drum[0], drum[1] + 1.9, 0), active=False)
    return kit.node("Machine", MACHINE_POSITION, [
        kit.comp(NS + "WashingMachineHierarchy",
                 Animator=ref("Machine", "Platform.Animator"),
                 ActiveZone=ref("Machine/DrumZone", "Platform.CircleCollider2D"),
                 StartButton=ref("Machine/StartButton",
                                 "Quarn.Components.Events.PointerEventProxyComponent"),
                 DrumTransform=ref("Machine/Drum", "Platform.Transform"),
                 PowderAnchor=ref("Machine/PowderAnchor", "Platform.Transform"),
                 BubblesParticleSystem=ref("Machine/Bubbles", "Platform.ParticleSystem"),
                 ClickParticleSystem=ref("Machine/ClickFx", "Platform.ParticleSystem"),
                 HintArrows=ref("Machine/HintArrows"),
                 ClickAudioSource=ref("Machine/ClickSound", "Platform.AudioSource"),
                 WashingAudioSource=ref("Machine/WashingSound", "Platform.AudioSource"),
                 CloseAudioSource=ref("Machine/CloseSound", "Platform.AudioSource"),
                 DropItemAudioSource=ref("Machine/DropSound", "Platform.AudioSource")),
        kit.comp("Platform.Animator", controller=asset(kit, MACHINE_CONTROLLER))], [
        shape(kit, "Body", sampler("Panel"), (3.2, 3.8), rgba(0.93, 0.95, 0.98), -400),
        shape(kit, "Panel", sampler("Panel"), (3.2, 0.7), rgba(0.75, 0.8, 0.88), -390, (0, 1.55, 0)),
        shape(kit, "Drawer", sampler("Panel"), (0.9, 0.4), rgba(0.6, 0.75, 0.95), -385,
              (-0.9, 1.55, 0)),
        kit.node("Lights", (0.3, 1.55, 0), [], [
            shape(kit, "Light", sampler("Circle"), (0.25, 0.25), rgba(0.3, 0.9, 0.4), -385)]),
        shape(kit, "DrumRim", sampler("Circle"), (2.7, 2.7), rgba(0.55, 0.6, 0.68), -380, drum),
        kit.node("Drum", drum, [], [
            shape(kit, "Glass", sampler("Circle"), (2.3, 2.3), rgba(0.25, 0.4, 0.7), -370),
            shape(kit, "Fin", sampler("Panel"), (2.1, 0.18), rgba(0.4, 0.55, 0.85), -360)]),
        shape(kit, "Door", sampler("Circle"), (2.5, 2.5), rgba(0.7, 0.85, 1.0, 0.35), 70, drum),
        zone(kit, "DrumZone", kit.comp("Platform.CircleCollider2D", radius=1.05), drum),
        kit.node("PowderAnchor", (-0.9, 2.6, 0)),
        shape(kit, "StartButtonPicture", sampler("Circle"), (0.55, 0.55), rgba(0.9, 0.3, 0.3),
              -385, (1.15, 1.55, 0)),
        touch(kit, "StartButton", (3.2, 3.8)),
        arrows,
        particles(kit, "Bubbles", drum, rgba(0.85, 0.95, 1.0, 0.8), 6, 0.35, 0.6, 1.5, 80),
        particles(kit, "ClickFx", (1.15, 1.55, 0), rgba(1.0, 0.9, 0.4), 0, 0.2, 2.0, 0.4, 80,
                  loop=False),
        audio(kit, "ClickSound", "Click"),
        audio(kit, "WashingSound", "Washing", loop=True),
        audio(kit, "CloseSound", "Close"),
        audio(kit, "DropSound", "Drop")] + ring)


def powder(kit):
    return kit.node("WashingPowder", POWDER_POSITION, [
        kit.comp(NS + "WashingPowderHierarchy",
                 PointerEventProxy=ref("WashingPowder/Touch",
                                       "Quarn.Components.Events.PointerEventProxyComponent"),
                 PowderParticleSystem=ref("WashingPowder/Powder", "Platform.ParticleSystem"),
                 BoxSpriteRenderer=ref("WashingPowder/Box", "Platform.SpriteRenderer"),
                 PowderSound=ref("WashingPowder/PowderSound", "Platform.AudioSource"))], [
        shape(kit, "Box", sampler("Panel"), (0.9, 1.2), rgba(0.95, 0.55, 0.2), 30),
        shape(kit, "Label", sampler("Circle"), (0.5, 0.5), rgba(1, 1, 1), 31, (0, 0.1, 0)),
        particles(kit, "Powder", (0.3, 0.6, 0), rgba(1, 1, 1, 0.9), 40, 0.12, 1.5, 0.6, 3200),
        touch(kit, "Touch", (0.9, 1.2)),
        audio(kit, "PowderSound", "Powder")])


def dryer(kit):
    xs = [p[0] for p in DRYER_PLACES]
    return kit.node("Dryer", DRYER_POSITION, [
        kit.comp(NS + "LaundryDryerHierarchy",
                 ClothespinsSprites=[sampler("Panel"), sampler("Circle")],
                 ShowPlace={"x": 0, "y": 0, "z": 0},
                 Places=[{"x": x, "y": y, "z": z} for x, y, z in DRYER_PLACES],
                 PinAudioSource=ref("Dryer/PinSound", "Platform.AudioSource"))], [
        shape(kit, "Line", sampler("Panel"), (max(xs) - min(xs) + 3, 0.06), rgba(0.35, 0.3, 0.3),
              5, (0, DRYER_PLACES[0][1], 0)),
        shape(kit, "LeftPole", sampler("Panel"), (0.2, 7.6), rgba(0.5, 0.4, 0.3), 4,
              (min(xs) - 1.5, -1.2, 0)),
        shape(kit, "RightPole", sampler("Panel"), (0.2, 7.6), rgba(0.5, 0.4, 0.3), 4,
              (max(xs) + 1.5, -1.2, 0)),
        audio(kit, "PinSound", "Pin")])


def location(kit):
    """The room: wall and floor, the basket, the basin, the machine, the powder, the dryer."""
    return kit.node("Location", (0, 0, 0), [
        kit.comp(NS + "LaundryLocationHierarchy",
                 Basket=ref("Basket", NS + "LaundryBasketHierarchy"),
                 Machine=ref("Machine", NS + "WashingMachineHierarchy"),
                 Basin=ref("Basin", NS + "LaundryBasketHierarchy"),
                 WashingPowder=ref("WashingPowder", NS + "WashingPowderHierarchy"),
                 Dryer=ref("Dryer", NS + "LaundryDryerHierarchy"),
                 ItemAudioSource=ref("ItemSound", "Platform.AudioSource"))], [
        shape(kit, "Wall", sampler("Panel"), (44, 12), rgba(0.82, 0.9, 0.96), -1000,
              (8, 1, 2)),
        shape(kit, "Floor", sampler("Panel"), (44, 2.4), rgba(0.72, 0.6, 0.5), -999, (8, -5, 2)),
        wall(kit, "Ground", (44, 0.4), (8, -5.2, 0)),
        container(kit, "Basket", BASKET_POSITION, (3.0, 1.6), rgba(0.78, 0.58, 0.35), (3.0, 1.8)),
        container(kit, "Basin", BASIN_POSITION, (2.4, 1.0), rgba(0.55, 0.75, 0.9), (2.4, 1.2)),
        machine(kit),
        powder(kit),
        dryer(kit),
        audio(kit, "ItemSound", "Drop")])


def hanger(kit):
    xs = [p[0] for p in HANGER_PLACES]
    return kit.node("WallHanger", HANGER_POSITION, [
        kit.comp(NS + "LaundryWallHangerHierarchy",
                 Places=[{"x": x, "y": y, "z": z} for x, y, z in HANGER_PLACES],
                 AvatarAnchorTransform=ref("AvatarAnchor", "Platform.Transform"))], [
        shape(kit, "Bar", sampler("Panel"), (max(xs) - min(xs) + 2.2, 0.18),
              rgba(0.45, 0.35, 0.3), 5),
        kit.node("AvatarAnchor", (-7.2, -5.6, -5))] + [
        shape(kit, "Hook%d" % i, sampler("Circle"), (0.22, 0.22), rgba(0.3, 0.3, 0.3), 6,
              (x, 0, 0)) for i, x in enumerate(xs)])


def piece(kit, name, colour, picture):
    dirt = [(-0.3, 0.1), (0.25, -0.35), (0.1, 0.4)]
    body_children = [
        shape(kit, "Picture", asset(kit, picture_path(picture)), (1.6, 1.6), rgba(*colour), 1)] + [
        shape(kit, "Dirt%d" % i, asset(kit, picture_path("Dirt")), (0.45, 0.45),
              rgba(1, 1, 1), 2, (x, y, 0)) for i, (x, y) in enumerate(dirt)] + [
        touch(kit, "Touch", (1.5, 1.5))]
    body = kit.node("Body", (0, 0, 0), [
        kit.comp("Platform.Rigidbody2D", bodyType="Kinematic", gravityScale=1, angularDrag=1),
        kit.comp("Platform.CircleCollider2D", radius=0.42),
        kit.comp(NS + "Trigger2DProxyComponent")], body_children, layer=HUD)
    return kit.node(name.capitalize(), (0, 0, 0), [
        kit.comp(NS + "LaundryItemHierarchy",
                 PointerEventProxy=ref("Body/Touch",
                                       "Quarn.Components.Events.PointerEventProxyComponent"),
                 Trigger2DProxy=ref("Body", NS + "Trigger2DProxyComponent"),
                 RigidBody=ref("Body", "Platform.Rigidbody2D"),
                 SortingGroup=ref("", "Platform.SortingGroup"),
                 ItemSprite=ref("Body/Picture", "Platform.SpriteRenderer"),
                 DirtSprites=[ref("Body/Dirt%d" % i, "Platform.SpriteRenderer")
                              for i in range(len(dirt))],
                 DryPosition={"x": DRY_POSITION[0], "y": DRY_POSITION[1], "z": DRY_POSITION[2]},
                 ClothesPinPositions=[-0.45, 0.45]),
        kit.comp("Platform.SortingGroup", sortingOrder=0)], [body])


def drop_fx(kit):
    return particles(kit, "DropFx", (0, 0, 0), rgba(0.4, 0.65, 1.0, 0.9), 12, 0.12, 0.3, 0.8,
                     900, play_on_awake=True)


def window(kit):
    ui, rect, comp, label, image, color = kit.ui, kit.rect, kit.comp, kit.label, kit.image, kit.color
    return ui("LaundryWindow", kit.stretch(), [
        comp(NS + "LaundryWindowHierarchy",
             BackButton=ref("BackButton", "AdvancedButton"),
             WinPanel=ref("WinPanel"),
             WinMessageText=ref("WinPanel/Message", "Platform.RichTextUI"))], [
        ui("BackButton", rect((180, 180), (150, -150), (0, 1)), [
            comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                 m_Color=color(0.92, 0.34, 0.34)),
            comp("AdvancedButton")], [icon_child("Back")]),
        ui("WinPanel", rect((700, 220), (0, 0)), [image(color(1, 1, 1, 0.9), False)], [
            ui("Message", kit.stretch(), [label("", 60, color(0.2, 0.2, 0.3))])], active=False)])


# ---- words, levels, description, conversations --------------------------------------------------

class BundleKit:
    """The kit with its assets and references in this bundle, for the conversation builder."""

    def __init__(self, kit):
        self._kit = kit

    def __getattr__(self, name):
        return getattr(self._kit, name)

    def asset(self, name, bundle=BUNDLE):
        return self._kit.asset(name, bundle)

    def reference(self, name, bundle=BUNDLE):
        return self._kit.reference(name, bundle)


def conversations(kit):
    """The laundry's conversations: the new and not-familiar presentations ("This is" and the
    word), the question of the dryer (asked, listened to; right, a retry, or a sad end) and the
    machine's wake-up call."""
    import conversation_content as talk
    bundle_kit = BundleKit(kit)
    made = {}

    def this_is(name):
        c = talk.Conversation(bundle_kit, "Laundry" + name)
        c.step("Say", "ConversationSaySequenceAdvancedStep", _phrases=[
            {"IsNative": False, "Tid": "Say_Laundry_ThisIs"},
            {"IsNative": False, "Tid": "{AnswerTid}"}], _nextStep=c.link("Done"))
        talk.complete(c, "Done", True)
        return c

    for name in ("NewItem", "NewItemOffline", "NotFamiliarItem"):
        made[name] = this_is(name)
    what = talk.Conversation(bundle_kit, "LaundryWhatIsIt")
    talk.say(what, "Ask", "Say_General_WhatIsIt", "Listen")
    talk.listening(what, "Listen", answered="Right", first_silence="CantHearYou",
                   silence="Wrong", no_voice="Wrong", error="Wrong", max_errors=2,
                   max_errors_step="Sad")
    talk.animation(what, "Right", "RightAnswer1", "SayRight")
    talk.say(what, "SayRight", "Say_General_Right", "Done")
    talk.complete(what, "Done", True)
    talk.say(what, "CantHearYou", "Say_General_CantHearYou", "Listen")
    talk.animation(what, "Wrong", "WrongAnswer", "TryAgain")
    talk.say(what, "TryAgain", "Say_General_TryAgain", "Listen")
    talk.animation(what, "Sad", "Sad", "Failed")
    talk.complete(what, "Failed", False)
    made["WhatIsIt"] = what
    made["WakeUp"] = talk.short(bundle_kit, "LaundryWakeUp", ["Say_Laundry_TapTheMachine"])
    return made


def word_path(name):
    return FOLDER + "Words/%s.asset" % name.capitalize()


def item_path(name):
    return FOLDER + "Items/%s.asset" % name.capitalize()


def piece_path(name):
    return FOLDER + "Pieces/%s.prefab" % name.capitalize()


def description(kit, talks):
    return {"type": NS + "LaundryDescription", "fields": {
        "MiniGameName": NAME, "miniGameType": NAME,
        "LaundryWindow": reference(kit, WINDOW),
        "Location": reference(kit, LOCATION),
        "LaundryDropFx": reference(kit, DROP_FX),
        "LaundrySounds": {
            "Intro": "Say_Laundry_Intro", "TidWeNeed": "Say_Laundry_WeNeed",
            "TidGoodResult": ["Say_Laundry_WellDone", "Say_General_Answer_Great"]},
        "HintDelayTimeout": 10, "HintPeriodTimeout": 5, "ArrowDelayTime": 5,
        "UseNativeIntroLaunchCount": 5, "RepeatNativeIntroDelaySec": 10,
        "NewItemConversation": talks["NewItem"].asset(),
        "NewItemConversationOffline": talks["NewItemOffline"].asset(),
        "NotFamiliarItemConversation": talks["NotFamiliarItem"].asset(),
        "WhatIsItConversation": talks["WhatIsIt"].asset(),
        "WakeUpWashingMachine": talks["WakeUp"].asset(),
        "Levels": [asset(kit, LEVEL)],
        "Items": [asset(kit, item_path(name)) for name, *_rest in PIECES]}}


def documents(kit):
    docs = {}
    talks = conversations(kit)
    for conversation in talks.values():
        docs.update(conversation.documents())
    docs[DESCRIPTION] = description(kit, talks)
    docs[LEVEL] = {"type": NS + "LaundryLevelDescription", "fields": {
        "Id": "Level1", "MaxStartCounter": 1000, "ColorQuestionEnabled": True, "ItemsCount": 3,
        "Results": [{"MinMistakesAmount": 0, "Status": "Excellent", "Experience": 30},
                    {"MinMistakesAmount": 2, "Status": "Good", "Experience": 20},
                    {"MinMistakesAmount": 4, "Status": "NotBad", "Experience": 10}],
        "WallHanger": reference(kit, HANGER)}}
    for name, tid, colour_tid, _colour, rgb, picture in PIECES:
        docs[word_path(name)] = {"type": NS + "WordDescription", "fields": {
            "EnglishName": name, "AvatarLevel": 1, "NameTextIds": [tid], "ColorTid": colour_tid,
            "Sound": reference(kit, kit.clip_path(tid, kit.ROBO))}}
        docs[item_path(name)] = {"type": NS + "LaundryLevelItemDescription", "fields": {
            "Word": asset(kit, word_path(name)), "Prefab": reference(kit, piece_path(name))}}
        docs[piece_path(name)] = piece(kit, name, rgb, picture)
    docs[WINDOW] = window(kit)
    docs[LOCATION] = location(kit)
    docs[HANGER] = hanger(kit)
    docs[DROP_FX] = drop_fx(kit)
    docs[MACHINE_CONTROLLER] = json_bytes(machine_controller())
    for _name, *_rest, picture in PIECES:
        docs[picture_path(picture)] = garment(picture)
    docs[picture_path("Dirt")] = spot()
    docs[picture_path("Arrow")] = arrow()
    for name, voice in SOUNDS.items():
        docs[sound_path(name)] = kit.wav_bytes(voice(), RATE)
    # The child's own language's lines sit where the phrase provider finds them.
    for tid, text in NATIVE_PHRASES:
        kit.write_mp3("Bundles/%s/%s" % (BUNDLE, kit.clip_path(tid, kit.NATIVE)), text)
    return docs


def header(kit):
    return {"MiniGameDescription": reference(kit, DESCRIPTION), "BundleNames": [BUNDLE]}


if __name__ == "__main__":
    sys.exit("Run tools/english_locations/make_english_locations_content.py")
