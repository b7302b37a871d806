"""The English game's bathroom, for make_english_locations_content.py: the bundle
"wqk-bathroom" (downloaded when the hub's bathroom tile is tapped) with the description
("Wordvale/Bathroom/BathroomDescription.asset", a new asset's defaults), its levels, the
activity templates, the location, the belt things, the window, the conversations, the pictures
drawn here, the synthesised sounds and the robot's lines spoken by espeak-ng.

Levels, in priority order (the first whose conditions pass is played):
  First  while the game's "Start" counter is 0: the wash (sponge and towel, with the shower),
         the handkerchief and the spray;
  Second every later game: the cream, the cotton swabs, the scissors, the teeth (paste and
         brush) and the comb.
Each activity's things (its level items) ride on the belt with the level's distractors. Every
activity template is usable at once (its hierarchy's Enabled is set); the tools whose work comes
in actions (cream, scissors, handkerchief) have an animator that loops between a rest and an
action state whose middle is the action moment, so a tool held still over its zone keeps
working. Pictures are simple shapes, sounds soft tones; the same bytes on every run."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import tone  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import button, color, comp, rect, ref, stretch, ui  # noqa: E402
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "english"))
import conversation_content as talk  # noqa: E402

NAME = "Bathroom"
BUNDLE = "wqk-bathroom"
FOLDER = "Wordvale/Bathroom/"
DESCRIPTION_PATH = FOLDER + "BathroomDescription.asset"
WINDOW_PATH = FOLDER + "Prefabs/BathroomWindow.prefab"
LOCATION_PATH = FOLDER + "Prefabs/BathroomLocation.prefab"
DIRT_PATH = FOLDER + "Prefabs/EmotionDirty.prefab"
TOOL_CONTROLLER_PATH = FOLDER + "Animations/ToolAction.controller"
SWAB_TARGET_CONTROLLER_PATH = FOLDER + "Animations/EarTarget.controller"
SOUNDS = {"Belt": tone(1.0, 110.0, volume=0.08), "Click": tone(0.12, 880.0),
          "Placed": tone(0.3, 660.0, glide=0.5), "Hide": tone(0.4, 330.0, glide=-0.4),
          "Use": tone(0.6, 520.0, volume=0.1), "Take": tone(0.1, 990.0),
          "Water": tone(1.0, 180.0, volume=0.06), "Tap": tone(0.15, 440.0)}

# The things: (name, English word, colour, take line, use line).
THINGS = {
    "Sponge": ("sponge", (1.0, 0.85, 0.3), "Take the sponge!", "Rub the sponge on me!"),
    "Towel": ("towel", (0.55, 0.8, 1.0), "Take the towel!", "Dry me with the towel!"),
    "Shower": ("shower", (0.7, 0.75, 0.8), "Turn on the water!", "Open the taps!"),
    "Handkerchief": ("handkerchief", (0.95, 0.95, 1.0), "Take the handkerchief!",
                     "Wipe my face!"),
    "Spray": ("spray", (0.5, 0.9, 0.6), "Take the spray!", "Spray my hair!"),
    "Cream": ("cream", (1.0, 0.75, 0.85), "Take the cream!", "Put cream on my face!"),
    "Swab": ("cotton swab", (1.0, 1.0, 1.0), "Take the cotton swab!", "Clean my ears!"),
    "Scissors": ("scissors", (0.85, 0.4, 0.4), "Take the scissors!", "Cut my hair!"),
    "Toothpaste": ("toothpaste", (0.4, 0.7, 1.0), "Take the toothpaste!",
                   "Put paste on the brush!"),
    "Toothbrush": ("toothbrush", (0.4, 0.9, 0.9), "Take the toothbrush!", "Brush my teeth!"),
    "Comb": ("comb", (0.8, 0.55, 0.3), "Take the comb!", "Comb my hair!"),
}
# Distractors on the belt: (name, English word, colour).
STUBS = [("Duck", "duck", (1.0, 0.9, 0.1)), ("Ball", "ball", (0.95, 0.3, 0.3)),
         ("Book", "book", (0.4, 0.5, 0.9)), ("Cup", "cup", (0.9, 0.6, 0.2))]
# Level: (name, conditions, activities). An activity: (template name, its things).
LEVELS = [
    ("First", [("GameCounterCondition", {"_gameName": NAME, "_counterName": "Start",
                                         "_compareOperation": "Equal", "_value": 0})],
     [("Wash", ["Sponge", "Towel", "Shower"]), ("Handkerchief", ["Handkerchief"]),
      ("Spray", ["Spray"])]),
    ("Second", [],
     [("Cream", ["Cream"]), ("Swabs", ["Swab"]), ("Cut", ["Scissors"]),
      ("Teeth", ["Toothpaste", "Toothbrush"]), ("Hair", ["Comb"])]),
]
# Where the tools wait, left of the avatar (world units of the 10-high camera).
TOOL_PLACES = [(-6.8, 2.6), (-6.8, 0.4), (-6.8, -1.8), (-4.6, 2.6), (-4.6, 0.4)]
AVATAR = (0.0, -2.2, -2.0)
# The avatar is shown at 2.2 times its model size; the anchor brings that back to the room.
AVATAR_SCALE = 0.65
# The head the targets on the avatar follow (their zones and strands lie in its frame, which the
# avatar's scale sizes), and where the spray's zone is, over the head once the belt has left and
# the avatar is down at its anchor (the model's head at 1.3 of 1.43 world units a model unit).
HEAD_BONE = "cat_head"
SPRAY_ZONE = (0.0, round(AVATAR[1] + 1.3 * AVATAR_SCALE * 2.2 + 0.45, 2), 0)


def word_tid(name):
    return "Word_Bathroom_" + name


def take_tid(name):
    return "Say_Bathroom_Take_" + name


def use_tid(name):
    return "Say_Bathroom_Use_" + name


PHRASES = [
    ("Say_Bathroom_LittleMore", "A little more foam!"),
    ("Say_Bathroom_Wash", "Now wash off the foam!"),
    ("Say_Bathroom_GoodJob", "Good job!"),
    ("Say_Bathroom_Intro", "Let us take a bath! Pick the things from the belt."),
    ("Say_Bathroom_Hint", "Tap a thing on the belt."),
    ("Say_Bathroom_Wrong", "We do not need that."),
    ("Say_Bathroom_Ready", "We have everything. Let us start!"),
    ("Say_Bathroom_ThisIs", "This is"),
    ("Say_Bathroom_WhatIsIt", "What is it?"),
    ("Say_Bathroom_SayIt", "Say it:"),
] + [(word_tid(name), thing[0]) for name, thing in THINGS.items()] + [
    (take_tid(name), thing[2]) for name, thing in THINGS.items()] + [
    (use_tid(name), thing[3]) for name, thing in THINGS.items()] + [
    (word_tid(name), word) for name, word, _c in STUBS]


class BundleKit:
    """The kit with this bundle as the default of its asset and reference helpers."""

    def __init__(self, kit):
        self._kit = kit

    def __getattr__(self, name):
        return getattr(self._kit, name)

    def asset(self, name, bundle=BUNDLE):
        return self._kit.asset(name, bundle)

    def reference(self, name, bundle=BUNDLE):
        return self._kit.reference(name, bundle)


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


def rgba(colour, alpha=1.0):
    return tuple(int(round(max(0.0, min(1.0, c)) * 255)) for c in colour) + (
        int(round(max(0.0, min(1.0, alpha)) * 255)),)


def rounded(colour, width=96, height=96, radius=22, border=5):
    """A rounded card in the colour with a darker outline, soft at its edge."""
    outline = tuple(c * 0.65 for c in colour)

    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        distance = radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if distance <= 0:
            return (0, 0, 0, 0)
        shade = 1.0 - 0.12 * y / height
        fill = outline if distance < border else tuple(c * shade for c in colour)
        return rgba(fill, min(1.0, distance))
    return png(width, height, pixel)


def disc(colour, size=64, alpha=1.0):
    def pixel(x, y):
        r = math.hypot((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
        return rgba(colour, alpha * min(1.0, (1 - r) * size / 2)) if r < 1 else (0, 0, 0, 0)
    return png(size, size, pixel)


def tiles(width=160, height=90):
    """The bathroom wall: pale blue tiles with white joints, and a darker floor."""
    def pixel(x, y):
        if y > height * 0.78:
            return rgba((0.55, 0.62, 0.7))
        joint = x % 16 == 0 or y % 16 == 0
        return rgba((0.97, 0.99, 1.0) if joint else (0.78, 0.9, 0.97))
    return png(width, height, pixel)


def belt(width=128, height=16):
    """The belt's texture: dark rubber with lighter ribs (it scrolls)."""
    def pixel(x, y):
        rib = x % 16 < 3
        return rgba((0.42, 0.44, 0.48) if rib else (0.28, 0.3, 0.33))
    return png(width, height, pixel)


def check(size=64):
    """A green disc with a white tick."""
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if r > 0.95:
            return (0, 0, 0, 0)
        tick = (abs(v - (-0.2 - (u + 0.15))) < 0.16 and -0.5 < u < -0.15) or \
               (abs(v - (-0.35 + 1.1 * (u + 0.15))) < 0.16 and -0.2 < u < 0.55)
        return rgba((1, 1, 1) if tick else (0.3, 0.75, 0.35), min(1.0, (0.95 - r) * size / 2))
    return png(size, size, pixel)


def hand(size=64):
    """The tutorial hand: a soft white disc with a pointing finger."""
    def pixel(x, y):
        u, v = (x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2
        palm = math.hypot(u, v + 0.3) < 0.5
        finger = abs(u) < 0.14 and -0.2 < v < 0.85
        return rgba((1.0, 0.88, 0.75)) if palm or finger else (0, 0, 0, 0)
    return png(size, size, pixel)


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


def sound_path(name):
    return FOLDER + "Sounds/%s.wav" % name


def word_path(name):
    return FOLDER + "Words/%s.asset" % name


def item_path(name):
    return FOLDER + "Items/%s.asset" % name


def thing_path(name):
    return FOLDER + "Things/%s.prefab" % name


def level_path(name):
    return FOLDER + "Levels/%s.asset" % name


def activity_path(name):
    return FOLDER + "Activities/%s.asset" % name


def template_path(name):
    return FOLDER + "Activities/%s.prefab" % name


# ---- templates ----------------------------------------------------------------------------------

def renderer(kit, sprite, order, size, colour=(1, 1, 1, 1), layer=None):
    fields = {"sprite": kit.asset(sprite_path(sprite)), "sortingOrder": order,
              "color": color(*colour), "drawMode": "Sliced", "size": {"x": size[0], "y": size[1]}}
    if layer:
        fields["sortingLayerName"] = layer
    return comp("Platform.SpriteRenderer", **fields)


def window():
    """Only the back button in the top left corner, and the win panel (hidden)."""
    ns = "Velmoor.App.Wordvale."
    return back_key(ui("BathroomWindow", stretch(), [
        comp(ns + "BathroomWindowHierarchy", BackButton=ref("BackButton", "AdvancedButton"),
             WinPanel=ref("WinPanel"))], [
        button("BackButton", rect((180, 180), (130, -130), (0, 1)), color(0.92, 0.34, 0.34),
               icon="Back"),
        ui("WinPanel", rect((10, 10), (0, 0)), active=False)]), "BackButton")


def particles(kit, name, colour, position=(0, 0, 0), play=False, rate=0):
    return kit.node(name, position, [
        comp("Platform.ParticleSystem",
             main={"playOnAwake": play, "loop": True, "duration": 1.0,
                   "startLifetime": {"constantMin": 0.6, "constantMax": 1.0},
                   "startSpeed": {"constantMin": 0.2, "constantMax": 0.6},
                   "startSize": {"constantMin": 0.15, "constantMax": 0.3},
                   "startColor": {"colorMin": color(*colour), "colorMax": color(*colour)},
                   "maxParticles": 400},
             emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}}),
        comp("Platform.ParticleSystemRenderer", sortingOrder=60)])


def tool(kit, name, place, action=False, multi_tips=()):
    """A hand-held tool at its place: its picture, a collider the finger grabs, its check mark
    (hidden), its use sound and, for tools that act, the animator whose action moments it
    reacts to."""
    ns = kit.NS
    kind = "BathroomMultiFillerHierarchy" if multi_tips else "BathroomFillerHierarchy"
    fields = dict(Color={"r": 255, "g": 255, "b": 255, "a": 255},
                  Button=ref(name, "Quarn.Components.Events.PointerEventProxyComponent"),
                  FillerCenter=ref(name, "Platform.Transform"),
                  ScaleCenter=ref(name + "/Picture", "Platform.Transform"),
                  AssignedCheckMark=ref(name + "/Check"),
                  UseSound=ref(name, "Platform.AudioSource"),
                  TakeSound=kit.asset(sound_path("Take")),
                  ItemDescription=kit.asset(item_path(name)))
    components = [comp("Quarn.Components.Events.PointerEventProxyComponent"),
                  comp("Platform.CircleCollider2D", radius=0.8),
                  comp("Platform.AudioSource", playOnAwake=False, loop=True,
                       clip=kit.asset(sound_path("Use")), volume=0.6)]
    if action:
        fields["ActionReactor"] = ref(name, "Velmoor.Lib.Animation.AnimatorStateReactorHandler")
        components += [comp("Platform.Animator", controller=kit.asset(TOOL_CONTROLLER_PATH)),
                       comp("Velmoor.Lib.Animation.AnimatorStateReactorHandler",
                            _animator=ref(name, "Platform.Animator"), _stateReactorTags=[])]
    if multi_tips:
        fields["SecondaryFillerCenters"] = [ref(name + "/Tip%d" % i, "Platform.Transform")
                                            for i in range(len(multi_tips))]
    colour = THINGS[name][1]
    children = [kit.node("Picture", (0, 0, 0), [renderer(kit, "Thing" + name, 200, (1.4, 1.4))]),
                kit.node("Check", (0.5, 0.5, -0.1), [renderer(kit, "Check", 210, (0.5, 0.5))],
                         active=False)]
    children += [kit.node("Tip%d" % i, (x, y, 0)) for i, (x, y) in enumerate(multi_tips)]
    del colour
    return kit.node(name, (place[0], place[1], -3), [comp(ns + kind, **fields)] + components,
                    children, layer="UI")


def activity(kit, kind, fields, children):
    return kit.node(kind, (0, 0, 0), [comp(kit.NS + kind, Enabled=True, **fields)], children)


def polygon(points):
    return comp("Platform.PolygonCollider2D",
                paths=[[{"x": x, "y": y} for x, y in points]])


def box_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def wash_template(kit):
    body = box_points(-1.6, -4.4, 1.6, 0.6)
    return activity(kit, "BathroomWashActivityHierarchy", dict(
        DirtyParts="All", FoamFiller=ref("Sponge", kit.NS + "BathroomFillerHierarchy"),
        Dryer=ref("Towel", kit.NS + "BathroomFillerHierarchy"),
        Zone=ref("Zone", "Platform.PolygonCollider2D"),
        FoamParticleSystem=ref("Foam", "Platform.ParticleSystem"),
        DropsParticleSystem=ref("Drops", "Platform.ParticleSystem")), [
        tool(kit, "Sponge", TOOL_PLACES[0]), tool(kit, "Towel", TOOL_PLACES[1]),
        kit.node("Zone", (0, 0, 0), [comp("Platform.PolygonCollider2D", isTrigger=True,
                                          paths=[[{"x": x, "y": y} for x, y in body]])]),
        particles(kit, "Foam", (1, 1, 1)), particles(kit, "Drops", (0.5, 0.75, 1.0))])


def handkerchief_template(kit):
    return activity(kit, "HandkerchiefBathroomActivityHierarchy", dict(
        WipeCount=4, Handkerchief=ref("Handkerchief", kit.NS + "BathroomFillerHierarchy"),
        BlotTransform=ref("Blot", "Platform.Transform"),
        BlotSpriteRenderer=ref("Blot", "Platform.SpriteRenderer"),
        WipeZone=ref("WipeZone", "Platform.CircleCollider2D")), [
        tool(kit, "Handkerchief", TOOL_PLACES[2], action=True),
        kit.node("Blot", (0, 0, -0.5), [renderer(kit, "Blot", 150, (0.6, 0.4),
                                                 (0.45, 0.35, 0.25, 1))]),
        kit.node("WipeZone", (0.0, -0.6, 0), [comp("Platform.CircleCollider2D", radius=1.2,
                                                    isTrigger=True)])])


def spray_template(kit):
    return activity(kit, "BathroomSprayActivityHierarchy", dict(
        Spray=ref("Spray", kit.NS + "BathroomFillerHierarchy"), SprayDuration=2.0,
        Zones=[{"Collider": ref("Hair", "Platform.CircleCollider2D"),
                "EffectParticleSystem": ref("Hair/Shine", "Platform.ParticleSystem")}]), [
        tool(kit, "Spray", TOOL_PLACES[3]),
        kit.node("Hair", SPRAY_ZONE, [comp("Platform.CircleCollider2D", radius=0.8,
                                            isTrigger=True)],
                 [particles(kit, "Shine", (1.0, 1.0, 0.6), rate=20)])])


def cream_template(kit):
    # On the cheeks, in the head's frame.
    blobs = [(-0.45, -0.15), (-0.35, -0.4), (0.45, -0.15), (0.35, -0.4)]
    zones = [("Left", -0.4), ("Right", 0.4)]
    return activity(kit, "BathroomCreamActivityHierarchy", dict(
        MaxFillElements=1, DisappearanceDuration=2.5,
        Cream=ref("Cream", kit.NS + "BathroomFillerHierarchy"),
        Target=ref("Face", kit.NS + "BathroomCreamTargetHierarchy")), [
        tool(kit, "Cream", TOOL_PLACES[0], action=True),
        kit.node("Face", (0, 0, 0), [comp(kit.NS + "BathroomCreamTargetHierarchy",
                                          AvatarBoneName=HEAD_BONE,
                                          Zones=[ref("Face/" + z, kit.NS + "BathroomCreamZoneHierarchy")
                                                 for z, _x in zones])], [
            kit.node(z, (0, 0, 0), [
                comp(kit.NS + "BathroomCreamZoneHierarchy",
                     CreamRoot=ref("Face/%s/Blobs" % z, "Platform.Transform"),
                     ZoneCollider2D=ref("Face/" + z, "Platform.PolygonCollider2D")),
                polygon(box_points(x - 0.35, -0.6, x + 0.35, 0.15))], [
                kit.node("Blobs", (0, 0, -0.5), [], [
                    kit.node("Blob%d" % i, (bx, by, 0), [
                        comp(kit.NS + "BathroomHairComponent"),
                        renderer(kit, "Blob", 160, (0.3, 0.22))])
                    for i, (bx, by) in enumerate(blobs) if (bx < 0) == (x < 0)])])
            for z, x in zones])])


def swabs_template(kit):
    # Each target follows its ear.
    ears = [("LeftEar", "ear_left"), ("RightEar", "ear_right")]
    return activity(kit, "BathroomCottonSwabsActivityHierarchy", dict(
        CottonSwab=ref("Swab", kit.NS + "BathroomMultiFillerHierarchy"),
        Targets=[ref(e, kit.NS + "BathroomCottonSwabsTargetHierarchy") for e, _bone in ears]), [
        tool(kit, "Swab", TOOL_PLACES[1], multi_tips=[(0.0, 0.6), (0.0, -0.6)])] + [
        kit.node(e, (0, 0, 0), [
            comp(kit.NS + "BathroomCottonSwabsTargetHierarchy", AvatarBoneName=bone,
                 Zone=ref(e, "Platform.CircleCollider2D"),
                 Animator=ref(e, "Platform.Animator"),
                 ActionReactor=ref(e, "Velmoor.Lib.Animation.AnimatorStateReactorHandler")),
            comp("Platform.CircleCollider2D", radius=0.35, isTrigger=True),
            comp("Platform.Animator", controller=kit.asset(SWAB_TARGET_CONTROLLER_PATH)),
            comp("Velmoor.Lib.Animation.AnimatorStateReactorHandler",
                 _animator=ref(e, "Platform.Animator"), _stateReactorTags=[])],
            [kit.node("Shine", (0, 0, -0.5), [renderer(kit, "Blob", 160, (0.3, 0.3),
                                                       (1, 1, 0.7, 0.8))], scale=(0, 0))])
        for e, bone in ears])


def cut_template(kit):
    # On top of the head, in its frame.
    strands = [(-0.44 + 0.22 * i, 0.85 + 0.08 * (i % 2)) for i in range(5)]
    return activity(kit, "BathroomCutActivityHierarchy", dict(
        MaxCutElements=1, Distance=0.7, Cutter=ref("Scissors", kit.NS + "BathroomFillerHierarchy"),
        Target=ref("Hair", kit.NS + "BathroomCutterTargetHierarchy")), [
        tool(kit, "Scissors", TOOL_PLACES[2], action=True),
        kit.node("Hair", (0, 0, 0), [
            comp(kit.NS + "BathroomCutterTargetHierarchy", AvatarBoneName=HEAD_BONE,
                 CutRoot=ref("Hair/Strands", "Platform.Transform"),
                 CutZoneCollider2D=ref("Hair", "Platform.PolygonCollider2D")),
            polygon(box_points(-0.75, 0.4, 0.75, 1.25))], [
            kit.node("Strands", (0, 0, -0.5), [], [
                kit.node("Strand%d" % i, (x, y, 0), [comp(kit.NS + "BathroomHairComponent"),
                                                     renderer(kit, "Strand", 160, (0.1, 0.45))])
                for i, (x, y) in enumerate(strands)])])])


def teeth_template(kit):
    ns = kit.NS
    return activity(kit, "ToothCleaningActivityHierarchy", dict(
        Toothpaste=ref("Toothpaste", ns + "BathroomFillerHierarchy"),
        Toothbrush=ref("Toothbrush", ns + "BathroomToothbrushHierarchy")), [
        tool(kit, "Toothpaste", TOOL_PLACES[3]), brush(kit)])


def brush(kit):
    node = tool(kit, "Toothbrush", TOOL_PLACES[4])
    hierarchy = node["components"][0]
    hierarchy["type"] = kit.NS + "BathroomToothbrushHierarchy"
    hierarchy["fields"]["ToothPaste"] = ref("Toothbrush/Paste")
    hierarchy["fields"]["BrushParticles"] = ref("Toothbrush/Bubbles", "Platform.ParticleSystem")
    node["children"] += [
        kit.node("Paste", (0.3, 0.4, -0.2), [renderer(kit, "Blob", 205, (0.4, 0.2))], active=False),
        particles(kit, "Bubbles", (1, 1, 1))]
    return node


def hair_template(kit):
    ns = kit.NS
    # On top of the head, in its frame.
    strands = [(-0.5 + 0.25 * i, 0.85) for i in range(5)]
    return activity(kit, "BathroomHairMakeActivityHierarchy", dict(
        IsWet=True, Comb=ref("Comb", ns + "BathroomFillerHierarchy"),
        Target=ref("Hair", ns + "BathroomHairMakeTargetHierarchy")), [
        tool(kit, "Comb", (-4.6, -1.8)),
        kit.node("Hair", (0, 0, 0), [
            comp(ns + "BathroomHairMakeTargetHierarchy", AvatarBoneName=HEAD_BONE,
                 HairRoot=ref("Hair/Strands", "Platform.Transform"),
                 CutZoneCollider2D=ref("Hair", "Platform.PolygonCollider2D")),
            polygon(box_points(-0.75, 0.35, 0.75, 1.3))], [
            kit.node("Strands", (0, 0, -0.5), [], [
                kit.node("Strand%d" % i, (x, y, 0), [
                    comp(ns + "BathroomHairComponent"),
                    renderer(kit, "Strand", 160, (0.1, 0.5))])
                for i, (x, y) in enumerate(strands)])])])


TEMPLATES = {"Wash": wash_template, "Handkerchief": handkerchief_template,
             "Spray": spray_template, "Cream": cream_template, "Swabs": swabs_template,
             "Cut": cut_template, "Teeth": teeth_template, "Hair": hair_template}


def tap(kit, name, x):
    return kit.node(name, (x, 0, 0), [
        comp(kit.NS + "BathroomMixerLambHierarchy",
             Transform=ref("Shower/%s/Handle" % name, "Platform.Transform"),
             Button=ref("Shower/" + name, "Quarn.Components.Events.PointerEventProxyComponent")),
        comp("Quarn.Components.Events.PointerEventProxyComponent"),
        comp("Platform.CircleCollider2D", radius=0.5)], [
        kit.node("Handle", (0, 0, 0), [renderer(kit, "Tap" + name, 120, (0.8, 0.8))])],
        layer="UI")


SHOWER_HEAD_X = -3.1


def shower(kit):
    ns = kit.NS
    return kit.node("Shower", (5.6, 0, -1), [
        comp(ns + "BathroomShowerHierarchy",
             DropsParticleSystem=ref("Shower/Head/Drops", "Platform.ParticleSystem"),
             SnowflakesParticleSystem=ref("Shower/Head/Snow", "Platform.ParticleSystem"),
             SteamParticleSystem=ref("Shower/Head/Steam", "Platform.ParticleSystem"),
             ShowerRoot=ref("Shower/Head", "Platform.Transform"),
             Slider=ref("Shower/Head", "Quarn.Components.Events.PointerEventProxyComponent"),
             EnabledShowerCollider=ref("Shower/Head/Water"),
             AssignedCheckMark=ref("Shower/Check"),
             HotLamb=ref("Shower/Hot", ns + "BathroomMixerLambHierarchy"),
             ColdLamb=ref("Shower/Cold", ns + "BathroomMixerLambHierarchy"),
             WaterSound=ref("Shower", "Platform.AudioSource"),
             OpenLambClip=kit.asset(sound_path("Tap")),
             HintArrows=ref("Shower/Arrows"),
             ShowerItem=kit.asset(item_path("Shower"))),
        comp("Platform.AudioSource", playOnAwake=False, loop=True,
             clip=kit.asset(sound_path("Water")), volume=0.5)], [
        # The head slides 2.5 either side of where it is authored and rests at the right end,
        # over the taps: authored left of them, its water reaches the avatar at x 0.
        kit.node("Head", (SHOWER_HEAD_X, 3.2, 0), [
            comp("Quarn.Components.Events.PointerEventProxyComponent"),
            comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 0.8})], [
            kit.node("Picture", (0, 0, 0), [renderer(kit, "ShowerHead", 110, (1.6, 0.6))]),
            kit.node("Water", (0, -2.5, 0), [comp("Platform.BoxCollider2D",
                                                  size={"x": 1.4, "y": 4.5}, isTrigger=True)],
                     active=False),
            particles(kit, "Drops", (0.5, 0.75, 1.0), (0, -0.3, 0)),
            particles(kit, "Snow", (0.9, 0.95, 1.0), (0, -0.3, 0)),
            particles(kit, "Steam", (1, 1, 1), (0, -0.3, 0))], layer="UI"),
        tap(kit, "Hot", -0.7), tap(kit, "Cold", 0.7),
        kit.node("Check", (1.3, 0.6, -0.1), [renderer(kit, "Check", 210, (0.5, 0.5))],
                 active=False),
        kit.node("Arrows", (SHOWER_HEAD_X + 2.5, 2.4, -0.1), [renderer(kit, "Arrows", 130, (2.2, 0.4))],
                 active=False)])


def element(kit, name, position):
    """A bathroom thing that stands for a word: shown once its tool was taken."""
    return kit.node("Element" + name, position, [
        comp(kit.NS + "BathroomElementHierarchy", AssociatedWord=kit.asset(word_path(name))),
        renderer(kit, "Thing" + name, 5, (0.9, 0.9), (1, 1, 1, 0.6))])


def location(kit):
    ns = kit.NS
    elements = [element(kit, name, (7.8, 3.6 - 0.9 * index, 1))
                for index, name in enumerate(["Sponge", "Towel", "Handkerchief", "Spray",
                                              "Cream", "Swab", "Scissors", "Toothpaste",
                                              "Toothbrush", "Comb"])]
    return kit.node("BathroomLocation", (0, 0, 0), [
        comp(ns + "BathroomLocationHierarchy",
             AvatarPositionAnchor=ref("AvatarAnchor", "Platform.Transform"),
             Shower=ref("Shower", ns + "BathroomShowerHierarchy"),
             ItemsRoot=ref("Belt/Items", "Platform.Transform"),
             ConveyorHierarchy=ref("Belt", ns + "BathroomConveyorHierarchy"),
             LockItemsObject=ref("Lock"), TutorialClickHand=ref("Hand"))], [
        kit.node("Wall", (0, 0, 8), [comp("Platform.SpriteRenderer",
                                          sprite=kit.asset(sprite_path("Tiles")),
                                          drawMode="Sliced", size={"x": 18, "y": 10.2},
                                          sortingOrder=-30)]),
        kit.node("AvatarAnchor", AVATAR, scale=(AVATAR_SCALE, AVATAR_SCALE)),
        shower(kit),
        kit.node("Belt", (0, -3.9, -4), [
            comp(ns + "BathroomConveyorHierarchy",
                 ConveyorAnimator=ref("Belt/Rubber", "MaterialOffsetAnimator"),
                 ConveyorTransform=ref("Belt", "Platform.Transform"),
                 ConveyorAudioSource=ref("Belt", "Platform.AudioSource"),
                 ConveyorSoundAudioSource=ref("Belt/Sounds", "Platform.AudioSource"),
                 ConveyorHideClip=kit.asset(sound_path("Hide")),
                 ItemClickedClip=kit.asset(sound_path("Click")),
                 RightItemPlacedClip=kit.asset(sound_path("Placed"))),
            comp("Platform.AudioSource", playOnAwake=False, loop=True,
                 clip=kit.asset(sound_path("Belt")), volume=0.4)], [
            kit.node("Rubber", (0, 0, 0), [
                renderer(kit, "Belt", 300, (19, 1.3), layer="UI"),
                comp("MaterialOffsetAnimator", mainTextureOffsetAnimationSpeed_={"x": -0.5, "y": 0})]),
            kit.node("Sounds", (0, 0, 0), [comp("Platform.AudioSource", playOnAwake=False)]),
            kit.node("Items", (-10.4, 0.55, -0.5))]),
        # Over the tools and the shower while the belt runs: taps there land on it.
        kit.node("Lock", (0, 1.0, -6), [comp("Platform.BoxCollider2D", size={"x": 18, "y": 8})],
                 active=False, layer="UI"),
        kit.node("Hand", (0, 0, -7), [comp("Platform.SortingGroup", sortingOrder=5000)], [
            kit.node("Picture", (0.2, -0.5, 0), [renderer(kit, "Hand", 0, (0.8, 0.8),
                                                          layer="UI")])], active=False),
    ] + elements)


def thing(kit, name):
    """A belt thing: its picture and shadow in their sorting group, and a collider for taps."""
    return kit.node(name, (0, 0, 0), [
        comp(kit.NS + "BathroomItemHierarchy",
             SimpleDraggableBehaviour=ref("", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
             SpriteRenderer=ref("Picture", "Platform.SpriteRenderer"),
             ShadowRenderer=ref("Shadow", "Platform.SpriteRenderer"),
             SortingGroup=ref("", "Platform.SortingGroup")),
        comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        comp("Platform.SortingGroup", sortingOrder=400),
        comp("Platform.BoxCollider2D", size={"x": 1.4, "y": 1.4})], [
        kit.node("Shadow", (0.1, -0.1, 0.1), [renderer(kit, "Shadow", 0, (1.3, 1.3),
                                                        (0, 0, 0, 0.3), layer="UI")]),
        kit.node("Picture", (0, 0, 0), [renderer(kit, "Thing" + name, 1, (1.3, 1.3),
                                                 layer="UI")])], layer="UI")


# ---- animators ----------------------------------------------------------------------------------

def tool_controller():
    """Rest and Act by turns (0.4 s each); the middle of Act is the tool's action moment."""
    act = {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
           "fields": {"normalizedTime": 0.5}}
    after = lambda to: {"to": to, "exitTime": 1.0, "hasExitTime": True, "duration": 0.0}  # noqa
    clip = lambda name: {"name": name, "length": 0.4, "wrapMode": "Once", "events": [],  # noqa
                         "curves": []}
    return {"name": "ToolAction", "parameters": [], "clips": [clip("Rest"), clip("Act")],
            "layers": [{"name": "Base Layer", "defaultState": "Rest", "anyStateTransitions": [],
                        "states": [{"name": "Rest", "motion": "Rest", "transitions": [after("Act")]},
                                   {"name": "Act", "motion": "Act", "transitions": [after("Rest")],
                                    "behaviours": [act]}]}]}


def ear_controller():
    """"Activate": the ear shines for 0.6 s; its end is the reaction."""
    react = {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
             "fields": {"normalizedTime": 0.9}}
    curves = [{"path": "Shine", "type": "Transform", "property": "m_LocalScale." + axis,
               "keys": [[0, 0], [0.3, 1.2], [0.6, 1]]} for axis in ("x", "y")]
    return {"name": "EarTarget", "parameters": [{"name": "Activate", "type": "Trigger"}],
            "clips": [{"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [],
                       "curves": []},
                      {"name": "Clean", "length": 0.6, "wrapMode": "Once", "events": [],
                       "curves": curves}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "anyStateTransitions": [],
                        "states": [
                            {"name": "Idle", "motion": "Idle", "transitions": [
                                {"to": "Clean", "duration": 0.0,
                                 "conditions": [{"mode": "If", "parameter": "Activate"}]}]},
                            {"name": "Clean", "motion": "Clean", "transitions": [],
                             "behaviours": [react]}]}]}


# ---- conversations ------------------------------------------------------------------------------

def conversations(kit):
    short = talk.short
    naming = talk.Conversation(kit, "BathroomThisIs")
    naming.step("Say", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": "Say_Bathroom_ThisIs"}, {"IsNative": False, "Tid": "{AnswerTid}"}],
        _nextStep=naming.link("Done"))
    talk.complete(naming, "Done", True)
    asking = talk.Conversation(kit, "BathroomWhatIsIt")
    talk.say(asking, "Ask", "Say_Bathroom_WhatIsIt", "Say")
    asking.step("Say", "ConversationSendMessageStep", _message="ShowItemTitle",
                _nextStep=asking.link("Name"))
    asking.step("Name", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": "{AnswerTid}"}], _nextStep=asking.link("Done"))
    talk.complete(asking, "Done", True)
    return {
        "ConveyorIntroConversation": short(kit, "BathroomIntro", ["Say_Bathroom_Intro"]),
        "ConveyorHintConversation": short(kit, "BathroomHint", ["Say_Bathroom_Hint"], "Hello"),
        "ConveyorWrongItemConversation": short(kit, "BathroomWrong", ["Say_Bathroom_Wrong"], "Sad"),
        "ConveyorCompletedConversation": short(kit, "BathroomReady", ["Say_Bathroom_Ready"],
                                               "RightAnswer1"),
        "NewItemConversation": naming, "NewItemConversationOffline": naming,
        "NotFamiliarItemConversation": naming, "WhatIsItConversation": asking,
        "NotNewItemConversationOffline": naming,
    }


# ---- documents ----------------------------------------------------------------------------------

def description(kit, talks):
    ns = kit.NS
    fields = {field: conversation.asset() for field, conversation in talks.items()}
    fields.update({
        "MiniGameName": NAME, "miniGameType": NAME,
        "Location": kit.reference(LOCATION_PATH), "BathroomWindow": kit.reference(WINDOW_PATH),
        "EmotionDirty": kit.reference(DIRT_PATH),
        "TowelDryPercentage": 0.8, "FoamCompletePercentage": 0.8, "ToothCleanPercentage": 0.8,
        "HintNotActiveDelaySec": 5.0, "HintAfterTakeDelaySec": 2.0,
        "TidSayBathroomGoodJob": "Say_Bathroom_GoodJob", "Experience": 5,
        "Levels": [kit.asset(level_path(name)) for name, _c, _a in LEVELS],
        "ItemsOnConveyorSpeed": 1.0})
    return {"type": ns + "BathroomDescription", "fields": fields}


def dirt(kit):
    """Laid over the teeth: a readable picture of dirt spots."""
    return kit.node("EmotionDirty", (0, 0, 0), [
        comp("Platform.SpriteRenderer", sprite=kit.asset(sprite_path("Dirt")), sortingOrder=170)])


def dirt_picture(size=64):
    def pixel(x, y):
        spot = (x // 8 + y // 8) % 3 == 0
        return rgba((0.6, 0.5, 0.2), 0.8) if spot else (0, 0, 0, 0)
    return png(size, size, pixel)


# The lines the tools and the wash say in the child's own language (the robot keeps the words and
# the good-job line): their clips are written beside the robot voice's.
NATIVE_TIDS = ["Say_Bathroom_LittleMore", "Say_Bathroom_Wash"] + [
    tid(name) for name in THINGS for tid in (take_tid, use_tid)]


def native_phrases(kit):
    texts = dict(PHRASES)
    for tid in NATIVE_TIDS:
        kit.write_mp3("Bundles/%s/%s" % (BUNDLE, kit.clip_path(tid, kit.NATIVE)), texts[tid])


def documents(kit):
    native_phrases(kit)
    kit = BundleKit(kit)
    ns = kit.NS
    talks = conversations(kit)
    docs = {
        DESCRIPTION_PATH: description(kit, talks),
        WINDOW_PATH: window(),
        LOCATION_PATH: location(kit),
        DIRT_PATH: dirt(kit),
        TOOL_CONTROLLER_PATH: (json.dumps(tool_controller(), indent=1) + "\n").encode("utf-8"),
        SWAB_TARGET_CONTROLLER_PATH: (json.dumps(ear_controller(), indent=1) + "\n").encode("utf-8"),
        sprite_path("Tiles"): tiles(), sprite_path("Belt"): belt(),
        sprite_path("Check"): check(), sprite_path("Hand"): hand(),
        sprite_path("Shadow"): disc((0, 0, 0)), sprite_path("Blob"): disc((1, 1, 1)),
        sprite_path("Blot"): disc((0.45, 0.35, 0.25)), sprite_path("Strand"): rounded((0.35, 0.25, 0.15), 16, 64, 6, 2),
        sprite_path("ShowerHead"): rounded((0.75, 0.78, 0.82), 96, 40, 16),
        sprite_path("TapHot"): disc((0.95, 0.35, 0.3)), sprite_path("TapCold"): disc((0.3, 0.55, 0.95)),
        sprite_path("Arrows"): rounded((1.0, 0.85, 0.3), 96, 20, 8, 2),
        sprite_path("Dirt"): dirt_picture(),
    }
    for name, wav in SOUNDS.items():
        docs[sound_path(name)] = wav
    for conversation in {id(c): c for c in talks.values()}.values():
        docs.update(conversation.documents())
    words = [(name, thing_[0], thing_[1]) for name, thing_ in THINGS.items()] + STUBS
    for name, word, colour in words:
        docs[sprite_path("Thing" + name)] = rounded(colour)
        docs[word_path(name)] = {"type": ns + "WordDescription", "fields": {
            "EnglishName": word, "AvatarLevel": 1, "NameTextIds": [word_tid(name)],
            "Sprite": kit.reference(sprite_path("Thing" + name)),
            "Sound": kit.reference(kit.clip_path(word_tid(name), kit.ROBO))}}
        docs[thing_path(name)] = thing(kit, name)
        fields = {"Word": kit.asset(word_path(name)), "ForceEnabled": False,
                  "Prefab": kit.reference(thing_path(name))}
        if name in THINGS:
            fields.update(TakeTid=take_tid(name), UseTid=use_tid(name))
        docs[item_path(name)] = {"type": ns + "BathroomLevelItemDescription", "fields": fields}
    for template, make in TEMPLATES.items():
        docs[template_path(template)] = make(kit)
    for name, conditions, activities in LEVELS:
        items = []
        for index, (kind, fields) in enumerate(conditions):
            path = FOLDER + "Levels/%s.Condition%d.asset" % (name, index)
            docs[path] = {"type": ns + kind, "fields": fields}
            items.append(kit.asset(path))
        for template, things in activities:
            docs[activity_path(template)] = {"type": ns + "BathroomActivityDescription", "fields": {
                "Items": [kit.asset(item_path(t)) for t in things],
                "ActivityPrefab": kit.reference(template_path(template))}}
        docs[level_path(name)] = {"type": ns + "BathroomLevelDescription", "fields": {
            "_conditions": {"_items": items}, "ForceEnabledInEditor": False,
            "StubItems": [kit.asset(item_path(stub)) for stub, _w, _c in STUBS],
            "Activities": [kit.asset(activity_path(t)) for t, _things in activities]}}
    return docs


def header(kit):
    return {"MiniGameDescription": kit.reference(DESCRIPTION_PATH, BUNDLE),
            "BundleNames": [BUNDLE]}
