#!/usr/bin/env python3
"""Writes the alphabet game's documents under content/: its content descriptor
"Configs/Contents/Alphabet" (with its wagon and tile, the general configuration: stroke material,
stamp step, stroke limit and the mini-game weights, and the music volumes), its skill exercise,
the common bundle "alphabet-content" (the common configuration and every template it names:
camera, view with back and reset buttons and the level strip, letter label, rope with its
animator, background, crane, guess-the-letter and guess-the-syllables, help hand, the sounds and
the materials) and two bundles per letter: the header "alphabet-<letter>-loc-english" holding the
letter's level, which comes with the game, and its content "alphabet-level-<letter>-content-loc-
english", fetched when the letter is opened: its voice lines (spoken by espeak-ng here, so the app
needs no speech synthesiser), its objects as skeleton stand-ins drawn by code and, for most
letters, the tracing template whose strokes are straight segments. Writes only its own files, the same bytes on every
run. Run from the repository root; the output is committed, so a build needs no Python."""

import math
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, call, color, comp, image, label, rect,  # noqa: E402
                                ref, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dailyquests"))
from make_quests_content import png  # noqa: E402  (pictures drawn by code)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
from pictures import picture_asset  # noqa: E402  (the shared picture library)
from pictures import PICTURES as LIBRARY  # noqa: E402
import art  # noqa: E402

NS = "Velmoor.App.Alphabet."
BUNDLE = "alphabet-content"
COMMON = "Alphabet/Common/"
LANGUAGE = "English"
# The camera's half height in world units; the app's screen is 16:9.
ORTHO = 5.0
TEXT = "Platform.RichTextWorld"
SOUND = "Quarn.Sound.AudioClipSound"
# Object layer of the tracing colliders (only hits on it draw).
TRACE_LAYER = 8
# AlphabetLevelStartMinigame and AlphabetLevelObjectMinigame values.
CRANE, DRAW_LETTER = 1, 2
GUESS_FIRST_LETTER, GUESS_SYLLABLE = 1, 2

# The letters, in level order: (letter, its hello line, its objects as (id, caption, syllables,
# picture), and its tracing layers, each a list of strokes given as polylines in world units
# (None: no tracing template, the crane builds the letter)).
LETTERS = [
    ("A", [(1, "Apple", "Ap|ple", "apple")],
     [[[(-1.5, -2.0), (0.0, 2.0)]], [[(0.0, 2.0), (1.5, -2.0)]], [[(-0.8, -0.2), (0.8, -0.2)]]]),
    ("B", [(1, "Ball", "", "ball"), (2, "Bear", "", "bear")],
     [[[(-1.0, -2.0), (-1.0, 2.0)]],
      [[(-1.0, 2.0), (0.6, 2.0), (1.1, 1.4), (0.6, 0.0), (-1.0, 0.0)]],
      [[(-1.0, 0.0), (0.8, 0.0), (1.3, -1.0), (0.8, -2.0), (-1.0, -2.0)]]]),
    ("C", [(1, "Cat", "", "cat"), (2, "Car", "", "car"), (3, "Cup", "", "cup")], None),
]
PENCIL_COLORS = [color(0.92, 0.34, 0.34), color(0.18, 0.5, 0.93), color(0.15, 0.68, 0.38),
                 color(0.61, 0.32, 0.88), color(0.95, 0.6, 0.29)]
LETTER_SET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


# ---- small writers ------------------------------------------------------------------------------

def write_bytes(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if os.path.exists(full):
        with open(full, "rb") as old:
            if old.read() == data:
                return
    with open(full, "wb") as out:
        out.write(data)


def wav_bytes(samples, rate):
    """16-bit mono WAV of float samples in -1..1."""
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) +
            b"data" + struct.pack("<I", len(frames)) + frames)


def tone(seconds, frequency, rate=8000, volume=0.25, glide=0.0):
    """A soft sine tone, faded in and out; `glide` bends its pitch by that factor over its
    length."""
    count = int(seconds * rate)
    fade = max(1, int(0.02 * rate))
    phase, samples = 0.0, []
    for i in range(count):
        f = frequency * (1.0 + glide * i / count)
        phase += 2 * math.pi * f / rate
        samples.append(volume * math.sin(phase) * min(1.0, i / fade, (count - i) / fade))
    return wav_bytes(samples, rate)


def write_speech(path, text):
    """The text spoken by espeak-ng in US English, as 11025 Hz mono WAV (half espeak's rate: the
    voice stays clear and the files small). An existing line is kept: another espeak-ng version
    speaks a little differently, and the content must not change with the machine (delete the
    file to remake it)."""
    if not os.path.exists(os.path.join(ROOT, path)):
        write_bytes(path, speech(text))


def speech(text):
    raw = subprocess.run(["espeak-ng", "-v", "en-us", "-s", "140", "--stdout", text],
                         check=True, capture_output=True).stdout
    data = raw[44:] if raw[:4] == b"RIFF" else raw
    values = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
    halved = [(values[i] + values[i + 1]) / 65534.0 for i in range(0, len(values) - 1, 2)]
    return wav_bytes(halved, 11025)


def v3(x=0.0, y=0.0, z=0.0):
    return {"x": x, "y": y, "z": z}


def node(name, position=(0.0, 0.0, 0.0), components=(), children=(), scale=None, active=True,
         layer=None):
    """A scene object of a world template."""
    value = {"name": name, "transform": {"position": v3(*position)},
             "components": list(components), "children": list(children)}
    if scale is not None:
        value["transform"]["scale"] = v3(scale[0], scale[1], 1.0)
    if not active:
        value["active"] = False
    if layer is not None:
        value["layer"] = layer
    return value


def sprite(name, size, colour, position=(0.0, 0.0, 0.0), order=0, shape="Panel", layer=None,
           active=True, picture=None):
    """A drawn shape of `size` in `colour`; with `picture` (a name of tools/art/pictures.py) that
    picture instead, square within `size` and untinted unless `colour` is not white."""
    asset = {"asset": "Sampler/" + shape}
    if picture is not None:
        asset = picture_asset(picture)
        side = min(size)
        size = (side, side)
    return node(name, position, [comp("Platform.SpriteRenderer", sprite=asset, drawMode="Sliced",
                                      size={"x": size[0], "y": size[1]}, color=colour,
                                      sortingOrder=order)], layer=layer, active=active)


def picture_sprite(name, picture, side, position=(0.0, 0.0, 0.0), order=0, layer=None,
                   active=True, flip=False):
    """A library picture, side units wide, in its own colours; `flip` mirrors it (the emoji
    look left)."""
    value = sprite(name, (side, side), "#FFFFFF", position, order, layer=layer, active=active,
                   picture=picture)
    if flip:
        value["components"][0]["fields"]["flipX"] = True
    return value


def pointing_hand(order, side=1.1, z=0.0, name="Finger", layer=None):
    """A hint hand, side units wide, whose fingertip is a tenth of its width above its parent's
    origin (the emoji's fingertip lies 0.09 of its width left of its middle, at its top)."""
    return picture_sprite(name, "PointingHand", side,
                          (round(0.094 * side, 3), round(-0.353 * side, 3), z), order,
                          layer=layer)


def text(name, value, size, position=(0.0, 0.0, 0.0), colour="#FFFFFF", order=10):
    return node(name, position, [comp(TEXT, m_text=value, m_fontSize=size,
                                      m_textAlignment="Center", m_fontColor=colour,
                                      sortingOrder=order)])


def common_path(name):
    return "Assets/AssetBundle/" + COMMON + name


def common_asset(name):
    """An engine-object field naming an asset of the common bundle."""
    return {"asset": common_path(name), "bundle": BUNDLE}


def common_reference(name):
    """An asset-reference field (a path resolved when needed) into the common bundle."""
    return {"_path": common_path(name), "_bundleName": BUNDLE}


def header_bundle(letter):
    """The letter's header: its level asset alone, which comes with the game (the state lists the
    levels of the headers on the device when it starts)."""
    return "alphabet-%s-loc-%s" % (letter.lower(), LANGUAGE.lower())


def level_bundle(letter):
    """The letter's content (voices, objects, tracing template): the header's dependency, fetched
    when the letter is opened."""
    return "alphabet-level-%s-content-loc-%s" % (letter.lower(), LANGUAGE.lower())


def level_folder(letter):
    return "Alphabet/Levels/%s/" % letter


def level_reference(letter, name):
    return {"_path": "Assets/AssetBundle/" + level_folder(letter) + name,
            "_bundleName": level_bundle(letter)}


def level_asset(letter, name):
    return {"asset": "Assets/AssetBundle/" + level_folder(letter) + name,
            "bundle": level_bundle(letter)}


def write_common(name, document):
    write("Bundles/%s/%s%s.json" % (BUNDLE, COMMON, name), document)


def sound_asset(path, bundle, clip):
    """A `Sound` asset playing the clip once at full volume."""
    write("Bundles/%s/%s.json" % (bundle, path), {
        "type": SOUND,
        "fields": {"Data": {"Clip": {"asset": "Assets/AssetBundle/" + clip, "bundle": bundle},
                            "Volume": 1.0, "Delay": 0.0, "IsLooping": False}}})


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor():
    write("Resources/Configs/Contents/Alphabet.asset.json", {
        "type": NS + "AlphabetGameContent",
        "fields": {
            "_id": 3, "_analyticName": "Alphabet", "_bundleBaseName": "alphabet",
            "_serverSaveName": "Alphabet", "_saveFileName": "alphabet.json",
            "_contentBundleName": BUNDLE,
            # The letters' headers come with the wagon: the state builds its level list from
            # the levels of the bundles on the device when it starts; a letter's content waits
            # for the letter.
            "_additionalContentBundleNames": [header_bundle(letter) for letter, _, _ in LETTERS],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonAlphabet.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Alphabet"},
                           "BackgroundColor": "#2D9CDB",
                           "BookmarkItems": [{"Text": "Al"}]},
            "_alphabetGeneralConfig": {
                # The descriptor is a built-in resource, so its material is one too.
                "_lineMaterial": {"asset": "Alphabet/StrokeMaterial"},
                "_meshPointStep": 0.15,
                "_maxLinesCountPerLayer": 1000,
                # Tracing and the crane half and half (a letter without a tracing template
                # always gets the crane); the object mini-games half and half.
                "_startMinigameWeights": [{"Minigame": DRAW_LETTER, "Weight": 1.0},
                                          {"Minigame": CRANE, "Weight": 1.0}],
                "_objectMinigameWeights": [{"Minigame": GUESS_FIRST_LETTER, "Weight": 1.0},
                                           {"Minigame": GUESS_SYLLABLE, "Weight": 1.0}]},
            "_localizedMusicVolumes": {"_defaultVolume": 0.6,
                                       "_volumes": [{"Language": LANGUAGE, "Volume": 0.6}]},
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Reading": [{"asset": "Configs/Skills/AlphabetSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/AlphabetSkillExercise.asset.json", {
        "type": NS + "AlphabetSkillExercise",
        "fields": {"_exerciseName": "Learn the letters", "_levels": [3, 10, 2147483647],
                   "_languageLetterCount": [{"Language": "ENGLISH", "Count": 26}]}})


# ---- sounds and materials of the common bundle --------------------------------------------------

# (file, seconds, frequency, glide)
COMMON_SOUNDS = [
    ("Scroll", 0.15, 520, 0.3), ("Zoom", 0.35, 330, 1.0), ("Click", 0.08, 880, 0.0),
    ("SyllableFail", 0.3, 180, -0.3), ("CraneMagnet", 0.6, 110, 0.0),
    ("CraneUp", 0.5, 260, 0.5), ("CraneDown", 0.5, 390, -0.4),
    ("TraceStart", 0.25, 660, 0.2), ("TraceDraw", 0.5, 300, 0.0),
    ("TraceLayerComplete", 0.3, 784, 0.0), ("TraceComplete", 0.6, 523, 0.5),
]
NOTES = [523.25, 587.33, 659.25, 698.46, 783.99, 880.0]


def common_sounds():
    for name, seconds, frequency, glide in COMMON_SOUNDS:
        write_bytes("Bundles/%s/%sSounds/%s.wav" % (BUNDLE, COMMON, name),
                    tone(seconds, frequency, glide=glide))
    for i, frequency in enumerate(NOTES):
        write_bytes("Bundles/%s/%sSounds/Note%d.wav" % (BUNDLE, COMMON, i + 1),
                    tone(0.25, frequency))
    for name in ("TraceStart", "TraceDraw", "TraceLayerComplete", "TraceComplete"):
        sound_asset(COMMON + "Sounds/" + name + ".asset", BUNDLE, COMMON + "Sounds/" + name + ".wav")
    write_speech("Bundles/%s/%sSounds/BuildTheLetter.wav" % (BUNDLE, COMMON),
                 "Build the letter!")


def clip(name):
    return common_asset("Sounds/" + name + ".wav")


def clip_reference(name):
    return common_reference("Sounds/" + name + ".wav")


def trace_sound(name):
    return common_asset("Sounds/" + name + ".asset")


# (file, shader, properties: a number or four numbers (a colour) by name)
MATERIALS = [
    ("Stroke", "Stencil/Stroke", {"_Color": [1, 1, 1, 1], "_StencilMask": 0}),
    ("Mask", "Stencil/Fill", {"_StencilMask": 255}),
    # A crane slice's letter shows only over its slice's mask, which its clear quad then undoes.
    ("LetterSlice", "Stencil/Stroke", {"_Color": [1, 1, 1, 1], "_StencilMask": 255}),
    ("MaskClear", "Stencil/Fill", {"_StencilMask": 0}),
    ("Shape", "Sprites/Default", {"_Color": [0.85, 0.85, 0.9, 1]}),
    ("Contour", "Sprites/Default", {"_Color": [0.55, 0.55, 0.62, 1]}),
    ("Silhouette", "Sprites/Silhouette", {"_Color": [1, 1, 1, 1], "_SilhouetteLerp": 0,
                                          "_SilhouetteColor": [0.16, 0.2, 0.35, 1]}),
]


def materials():
    for name, shader, properties in MATERIALS:
        path = ("Resources/Alphabet/StrokeMaterial.mat" if name == "Stroke" else
                "Bundles/%s/%sMaterials/%s.mat" % (BUNDLE, COMMON, name))
        write(path, {"shader": shader, "properties": properties})


# ---- templates of the common bundle -------------------------------------------------------------

def camera():
    # The level flow puts the camera at the world origin, in the plane of the scene's objects: its
    # clip range reaches behind it.
    write_common("Prefabs/AlphabetCamera.prefab", node("AlphabetCamera", (0, 0, -10), [
        comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO, nearClipPlane=-50.0,
             farClipPlane=100.0, clearFlags="SolidColor", backgroundColor=color(0.8, 0.92, 1.0),
             depth=0),
        comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]))


BINDING = "UIBinding.Components."
ITEM_CONTEXT = "UIBinding.Base.DynamicContextBehaviour"
COMPLETED, NOT_LOADED = 1, 2  # ItemState.Completed, LoadedState.NotLoaded


def bound(binding, prop, context, **fields):
    """A binding component showing the property `prop` of the context at `context`."""
    return comp(BINDING + binding, _propId={"Name": prop}, _contextComponent=context, **fields)


def strip_item(path):
    """One level of the strip: its letter on a tile that a tap selects, a frame while it is the
    level shown, a star once it is completed and a dimmed tile while its bundle is not here."""
    context = ref(path, ITEM_CONTEXT)
    return ui("Item", rect((150, 150)), [
        comp(ITEM_CONTEXT), image(color(0.98, 0.96, 0.88)), comp("Platform.Button")], [
        ui("Frame", rect((170, 170)), [image(color(0.18, 0.5, 0.93), raycast=False),
                                       bound("VisibilityBoolBinding", "IsCentered", context)]),
        ui("Tile", rect((150, 150)), [image(color(0.98, 0.96, 0.88), raycast=False)]),
        ui("Letter", stretch(), [label("", 100, color(0.18, 0.5, 0.93)),
                                 bound("RichTextCanvasBinding", "Name", context)]),
        ui("Star", rect((56, 56), (55, 55)), [
            comp("Platform.Image", m_Sprite={"asset": "Sampler/Star"}, m_Color=color(0.95, 0.76, 0.2),
                 m_RaycastTarget=False),
            bound("VisibilityIntBinding", "State", context,
                  _compareValues={"_checkType": "Equal", "_values": [COMPLETED]})]),
        ui("NotLoaded", stretch(), [image(color(1, 1, 1, 0.6), raycast=False),
                                    bound("VisibilityIntBinding", "IsLoading", context,
                                          _compareValues={"_checkType": "Equal",
                                                          "_values": [NOT_LOADED]})]),
    ], active=False)


def view():
    informer = NS + "AlphabetViewInformer"
    # The level strip along the bottom edge: one item view per level of the game, bound to the
    # strip's items (NavigationPanel); a tap on one selects its level.
    panel = ref("LevelStrip", "Velmoor.App.NavigationPanel")
    strip = ui("LevelStrip", rect((0, 200), (0, 110), (0, 0), (1, 0)),
               [image(color(1, 1, 1, 0.35), raycast=False), comp("Velmoor.App.NavigationPanel")], [
        ui("Items", stretch(), [
            comp("Platform.HorizontalLayoutGroup", m_Spacing=40, m_ChildAlignment="MiddleCenter",
                 m_ChildControlWidth=False, m_ChildControlHeight=False,
                 m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False),
            comp("UIBinding.Lists.ListBinding", _propId={"Name": "Items"}, _contextComponent=panel,
                 _elementTemplate=ref("LevelStrip/Items/Item")),
            comp("UIBinding.Lists.ListBindingButtonCallback",
                 _onClick=[{"target": panel, "method": "OnItemClicked", "dynamic": True}])],
           [strip_item("LevelStrip/Items/Item")])])
    overlay = ui("Loading", stretch(), [comp("Platform.CanvasGroup", m_Alpha=0.0,
                                             m_BlocksRaycasts=False),
                                        image(color(0.1, 0.1, 0.2, 0.8), raycast=False)],
                 active=False)
    write_common("UI/AlphabetView.prefab", back_key(ui("AlphabetView", stretch(), [
        comp("Velmoor.App.FadingViewHandler", LoadingCanvas=ref("Loading", "Platform.CanvasGroup")),
        comp(informer,
             _navigationPanel=ref("LevelStrip", "Velmoor.App.NavigationPanel"),
             FadeoutImage=ref("Fadeout", "Platform.Image"),
             BackButton=ref("BackButton", "AdvancedButton"),
             ResetButton=ref("ResetButton", "AdvancedButton"),
             MouseCatcher=ref("MouseCatcher", "Platform.EventTrigger"),
             AudioSource=ref("", "Platform.AudioSource"),
             ClickSound=clip("Click")),
        comp("Platform.AudioSource", playOnAwake=False)], [
        ui("MouseCatcher", stretch(), [image(color(1, 1, 1, 0.0)), comp("Platform.EventTrigger")]),
        strip,
        button("BackButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
               icon="Back"),
        button("ResetButton", rect((220, 220), (-170, -170), (1, 1)), color(0.3, 0.7, 0.4),
               icon="Replay"),
        overlay,
        ui("Fadeout", stretch(), [image(color(0, 0, 0, 0), raycast=False)], active=False),
    ]), "BackButton"))


def letter_show():
    # Anchored near the top left corner of the game camera; the label moves between local y 0
    # (shown) and 3 (hidden above).
    write_common("Prefabs/LetterShow.prefab", node("LetterShow", (0, 0, 0), [
        comp("Velmoor.Lib.Cameras.Anchor2Camera", _offset={"x": 3.2, "y": -2.3}, _left=True,
             _top=True, _constraintHorizontal=True, _constraintVertical=True)], [
        node("Letter", (0, 0, 0), [comp(TEXT, m_text="A", m_fontSize=22, m_textAlignment="Center",
                                        m_fontColor="#2F80ED", sortingOrder=20)]),
    ]))


def background():
    write_common("Prefabs/Background.prefab", node("Background", (0, 0, 5), [], [
        sprite("Sky", (40, 14), "#CDEBFF", (0, 1.5, 0), order=-100),
        sprite("Grass", (40, 4), "#8FD18F", (0, -4.2, 0), order=-99),
        sprite("Sun", (2.4, 2.4), "#FFFFFF", (6.5, 3.6, 0), order=-98, picture="SunFace"),
    ]))


def clip_doc(name, length, curves=(), events=(), wrap="Once"):
    return {"name": name, "length": length, "wrapMode": wrap, "curves": list(curves),
            "events": list(events)}


def curve(path, kind, prop, keys):
    return {"path": path, "type": kind, "property": prop, "keys": [list(k) for k in keys]}


def trigger_state(name, motion, behaviours=()):
    state = {"name": name, "motion": motion, "transitions": []}
    if behaviours:
        state["behaviours"] = list(behaviours)
    return state


def rope():
    """One rope segment: the rope line from the top of the screen down to the leaf that holds the
    object, the question mark, and the animator whose clips turn the leaf ("Rotate", calling back
    half way and at the end), hide and show the rope line and switch the object on."""
    informer = NS + "AlphabetObjectInformer"
    controller = {
        "name": "Rope",
        "parameters": [{"name": n, "type": "Trigger"} for n in ("Rotate", "ShowRope", "HideRope")],
        "clips": [
            clip_doc("Appear", 0.4, [curve("Line", "Transform", "m_LocalScale.y",
                                           [(0, 0.0), (0.3, 1.0)])],
                     [{"time": 0.05, "function": "FromAnimationShowObject"}]),
            clip_doc("Rotate", 1.0, [curve("Leaf", "Transform", "localEulerAnglesRaw.y",
                                           [(0, 0), (0.5, 90), (1.0, 0)])],
                     [{"time": 0.5, "function": "CommandEndStartRotate"},
                      {"time": 1.0, "function": "CommandEndRotate"}]),
            clip_doc("HideRope", 0.3, [curve("Line", "Transform", "m_LocalScale.y",
                                             [(0, 1.0), (0.3, 0.0)])]),
            clip_doc("ShowRope", 0.3, [curve("Line", "Transform", "m_LocalScale.y",
                                             [(0, 0.0), (0.3, 1.0)])]),
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Appear",
                    "states": [trigger_state("Appear", "Appear"),
                               trigger_state("Rotate", "Rotate"),
                               trigger_state("HideRope", "HideRope"),
                               trigger_state("ShowRope", "ShowRope")],
                    "anyStateTransitions": [
                        {"to": n, "conditions": [{"mode": "If", "parameter": n}]}
                        for n in ("Rotate", "ShowRope", "HideRope")]}]}
    write("Bundles/%s/%sAnimations/Rope.controller" % (BUNDLE, COMMON), controller)
    write_common("Prefabs/ObjectRope.prefab", node("ObjectRope", (0, 0, 0), [
        comp(informer, _questionMarkRoot=ref("QuestionMark"),
             _objectContainer=ref("Leaf/ObjectContainer"),
             _leafAnimator=ref("", "Platform.Animator")),
        comp("Platform.Animator", controller=common_asset("Animations/Rope.controller"))], [
        # The line hangs from the leaf up past the top of the screen.
        node("Line", (0, 0, 0), [], [sprite("Cord", (0.08, 8), "#8D6E63", (0, 4.6, 0), order=1)]),
        node("Leaf", (0, 0, 0), [], [
            sprite("Holder", (1.4, 0.5), "#6FCF97", (0, 0.55, 0), order=2, shape="Circle"),
            node("ObjectContainer", (0, -1.4, 0)),
        ]),
        text("QuestionMark", "?", 9, (0, -1.4, -0.1), "#F2C94C", order=40),
    ]))


# The crane's carriage on its track ("Horizontal" 0 to 1) and its hook ("Vertical" 0 to 1): the
# outline's x is reached at the level flow's correct position, 0.59.
CRANE_LOADING_X = -5.5
CRANE_OVER_OUTLINE = 0.59
OUTLINE_X = 1.2
CRANE_FAR_X = CRANE_LOADING_X + (OUTLINE_X - CRANE_LOADING_X) / CRANE_OVER_OUTLINE
HOOK_UP_Y = -0.4
HOOK_DROP = 4.0
MAGNET_BELOW_HOOK = -2.2
CABLE_UP = -(HOOK_UP_Y + MAGNET_BELOW_HOOK)  # from the carriage to the magnet, hook up


def crane():
    """The crane over the scene: its carriage runs along the track, the hook goes down and up
    ("Horizontal" and "Vertical" drive the clips' curves through the animator's parameters); its
    loading animation calls CommandLoadLetterPart and CommandLoadingFinished, and a tap anywhere
    calls CommandClick."""
    informer = NS + "AlphabetCraneInformer"
    controller = {
        "name": "Crane",
        "parameters": [{"name": "Horizontal", "type": "Float"}, {"name": "Vertical", "type": "Float"},
                       {"name": "Droping", "type": "Bool"},
                       {"name": "MoveToStartPosition", "type": "Trigger"},
                       {"name": "StartLoading", "type": "Trigger"}],
        "clips": [
            clip_doc("Loading", 0.6, events=[{"time": 0.6, "function": "CommandLoadLetterPart"}]),
            clip_doc("Loaded", 1.0, wrap="Loop"),
            clip_doc("MoveToStart", 0.6,
                     events=[{"time": 0.6, "function": "CommandLoadingFinished"}]),
            clip_doc("Swinging", 1.0, wrap="Loop"),
            # Posed by the parameters: the carriage from the loading place to the track's far
            # end (over the outline at CRANE_OVER_OUTLINE), the hook from up to fully down with
            # the cable reaching it.
            clip_doc("Track", 1.0, [curve("Carriage", "Transform", "m_LocalPosition.x",
                                          [(0, CRANE_LOADING_X), (1, CRANE_FAR_X)])]),
            clip_doc("Hook", 1.0, [
                curve("Carriage/Hook", "Transform", "m_LocalPosition.y",
                      [(0, HOOK_UP_Y), (1, HOOK_UP_Y - HOOK_DROP)]),
                curve("Carriage/Cable", "Transform", "m_LocalPosition.y",
                      [(0, -CABLE_UP / 2), (1, -(CABLE_UP + HOOK_DROP) / 2)]),
                curve("Carriage/Cable", "Transform", "m_LocalScale.y",
                      [(0, CABLE_UP), (1, CABLE_UP + HOOK_DROP)])]),
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Loading", "states": [
            {"name": "Loading", "motion": "Loading",
             "transitions": [{"to": "Loaded", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Loaded", "motion": "Loaded",
             "transitions": [{"to": "MoveToStart", "conditions": [
                 {"mode": "If", "parameter": "MoveToStartPosition"}]}]},
            {"name": "MoveToStart", "motion": "MoveToStart",
             "transitions": [{"to": "Swinging", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Swinging", "motion": "Swinging",
             "transitions": [{"to": "Loading", "conditions": [
                 {"mode": "If", "parameter": "StartLoading"}]}]},
        ]}, {"name": "Track", "defaultWeight": 1, "states": [
            {"name": "Track", "motion": "Track", "timeParameter": "Horizontal"}]},
            {"name": "Hook", "defaultWeight": 1, "states": [
                {"name": "Hook", "motion": "Hook", "timeParameter": "Vertical"}]}]}
    write("Bundles/%s/%sAnimations/Crane.controller" % (BUNDLE, COMMON), controller)
    letter_controller = {
        "name": "CraneLetter", "parameters": [{"name": "Action", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, wrap="Loop"),
                  clip_doc("Action", 0.8, [curve("", "Transform", "m_LocalScale.x",
                                                 [(0, 1), (0.4, 1.2), (0.8, 1)]),
                                           curve("", "Transform", "m_LocalScale.y",
                                                 [(0, 1), (0.4, 1.2), (0.8, 1)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [trigger_state("Idle", "Idle"), trigger_state("Action", "Action")],
                    "anyStateTransitions": [{"to": "Action", "conditions": [
                        {"mode": "If", "parameter": "Action"}]}]}]}
    write("Bundles/%s/%sAnimations/CraneLetter.controller" % (BUNDLE, COMMON), letter_controller)
    # Paths inside a template start below its root.
    PART = "LetterRoot/LetterPart"
    part = node("LetterPart", (-5.5, -2.6, 0), [
        comp(NS + "AlphabetCraneLetterPart", _letter=ref(PART + "/Letter", TEXT),
             _maskMeshFilters=[ref(PART + "/Mask", "Platform.MeshFilter"),
                               ref(PART + "/Clear", "Platform.MeshFilter")],
             _maskMeshRenderer=ref(PART + "/Mask", "Platform.MeshRenderer"),
             _clearMaskMeshRender=ref(PART + "/Clear", "Platform.MeshRenderer"))], [
        node("Letter", (0, 0, 0), [comp(TEXT, m_text="", m_fontSize=30, m_textAlignment="Center",
                                        m_fontColor="#EB5757", sortingOrder=100,
                                        materials=[common_asset("Materials/LetterSlice.mat")])]),
        node("Mask", (0, 0, 0), [comp("Platform.MeshFilter"), comp(
            "Platform.MeshRenderer", materials=[common_asset("Materials/Mask.mat")])]),
        node("Clear", (0, 0, 0), [comp("Platform.MeshFilter"), comp(
            "Platform.MeshRenderer", materials=[common_asset("Materials/MaskClear.mat")])]),
    ])
    write_common("Prefabs/Crane.prefab", node("Crane", (0, 0, 0), [
        comp(informer,
             _craneAnimator=ref("", "Platform.Animator"),
             _letterPartPrototype=ref("LetterRoot/LetterPart"),
             _letterOutline=ref("Outline", TEXT),
             _letterOutlineBottomLink=ref("OutlineBottom", "Platform.Transform"),
             _craneLetterLink=ref("Carriage/Hook/Magnet", "Platform.Transform"),
             _letterRoot=ref("LetterRoot", "Platform.Transform"),
             _letterAnimator=ref("LetterRoot", "Platform.Animator"),
             _winTubesRoot=ref("Win"),
             _magnetAudioSource=ref("Carriage/Hook/Magnet", "Platform.AudioSource"),
             _craneUpAudioSource=ref("Carriage", "Platform.AudioSource"),
             _craneDownAudioSource=ref("Carriage/Hook", "Platform.AudioSource")),
        comp("Platform.Animator", controller=common_asset("Animations/Crane.controller"))], [
        sprite("Track", (16, 0.35), "#5D6D7E", (0, 3.6, 0), order=50),
        node("Carriage", (CRANE_LOADING_X, 3.6, 0), [comp("Platform.AudioSource",
                                                         playOnAwake=False,
                                                         clip=clip("CraneUp"))], [
            sprite("Body", (1.2, 0.7), "#F2994A", order=51),
            # One unit tall, stretched by the hook's clip from the carriage down to the magnet.
            node("Cable", (0, -CABLE_UP / 2, 0), [comp(
                "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                size={"x": 0.06, "y": 1.0}, color="#333333", sortingOrder=50)],
                scale=(1.0, CABLE_UP)),
            node("Hook", (0, HOOK_UP_Y, 0), [comp("Platform.AudioSource", playOnAwake=False,
                                                  clip=clip("CraneDown"))], [
                node("Magnet", (0, MAGNET_BELOW_HOOK, 0), [
                    comp("Platform.AudioSource", playOnAwake=False, loop=True,
                         clip=clip("CraneMagnet"))],
                     [sprite("Plate", (0.9, 0.3), "#828282", order=52)]),
            ]),
        ]),
        node("Outline", (OUTLINE_X, -1.0, 0), [comp(TEXT, m_text="", m_fontSize=30,
                                              m_textAlignment="Center", m_fontColor="#D0D7E0",
                                              sortingOrder=90)]),
        node("OutlineBottom", (OUTLINE_X, -3.3, 0)),
        node("LetterRoot", (0, 0, 0), [comp("Platform.Animator", controller=common_asset(
            "Animations/CraneLetter.controller"))], [part]),
        node("Win", (1.2, 0.5, 0), [], [
            sprite("Star%d" % i, (0.7, 0.7), c, (x, y, 0), order=130, shape="Star")
            for i, (x, y, c) in enumerate([(-2.2, 1.8, "#F2C94C"), (2.2, 1.6, "#EB5757"),
                                           (-2.6, -1.2, "#2F80ED"), (2.6, -1.0, "#6FCF97")])],
             active=False),
        node("TapArea", (0, 0, 1), [
            comp("Platform.BoxCollider2D", size={"x": 40, "y": 20}),
            comp("Platform.EventTrigger", triggers=[
                {"eventID": "PointerDown", "callback": call(ref("", informer), "CommandClick")}])]),
    ]))


def leaf_png(rgb, width=96, height=72):
    """A leaf: an ellipse of the colour with a darker rim and no midrib, which would run through
    the letters written across its middle."""
    dark = tuple(max(0, c - 45) for c in rgb)

    def pixel(x, y):
        dx, dy = (x + 0.5 - width / 2) / (width / 2 - 2), (y + 0.5 - height / 2) / (height / 2 - 2)
        d = dx * dx + dy * dy
        if d > 1:
            return (0, 0, 0, 0)
        return dark + (255,) if d > 0.86 else rgb + (255,)
    return png(width, height, pixel)


def leaf_skeleton(name, rgb):
    """A leaf as a skeleton: one slot showing the leaf picture (its atlas page beside it), and the
    animations the leaves play ("Start" grows it in, "Idle" rocks it, "MoveUp" lifts it,
    "w_NoAnimation" holds it)."""
    folder = "Bundles/%s/%sSkeletons/" % (BUNDLE, COMMON)
    write_bytes(folder + name + ".png", leaf_png(rgb))
    write(folder + name + ".json", {
        "bones": [{"name": "root"}, {"name": "leaf", "parent": "root"}],
        "slots": [{"name": "leaf", "bone": "leaf", "attachment": "leaf"}],
        "skins": [{"name": "default", "attachments": {"leaf": {"leaf": {
            "width": 2.2, "height": 1.65}}}}],
        "atlas": [{"texture": name + ".png"}],
        "animations": [
            {"name": "Start", "duration": 0.4, "bones": {"leaf": {"scale": [
                {"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.4, "x": 1, "y": 1}]}}},
            {"name": "Idle", "duration": 2.0, "bones": {"leaf": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 1.0, "angle": 4}, {"time": 2.0, "angle": 0}]}}},
            {"name": "MoveUp", "duration": 0.5, "bones": {"leaf": {"translate": [
                {"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 3}]}}},
            {"name": "w_NoAnimation", "duration": 0.1},
        ]})


def leaf_controller():
    write("Bundles/%s/%sAnimations/GapLeaf.controller" % (BUNDLE, COMMON), {
        "name": "GapLeaf",
        "parameters": [{"name": "Right", "type": "Trigger"}, {"name": "Wrong", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, wrap="Loop"),
                  clip_doc("Right", 0.5, [curve("", "Transform", "m_LocalScale.y",
                                                [(0, 1), (0.25, 0.2), (0.5, 0.2)])]),
                  clip_doc("Wrong", 0.5, [curve("", "Transform", "localEulerAnglesRaw.z",
                                                [(0, 0), (0.12, 12), (0.25, -12), (0.5, 0)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [trigger_state("Idle", "Idle"), trigger_state("Right", "Right"),
                               {"name": "Wrong", "motion": "Wrong", "transitions": [
                                   {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}],
                    "anyStateTransitions": [
                        {"to": n, "conditions": [{"mode": "If", "parameter": n}]}
                        for n in ("Right", "Wrong")]}]})


# Where the four answer leaves sit (world units); the scripted runs tap them there.
# Below the object, which hangs in the middle of the screen.
LEAF_POSITIONS = [(-5.4, -3.4), (-2.2, -3.4), (2.2, -3.4), (5.4, -3.4)]


def answer_leaf(i, path, item_type, skeleton):
    base = path + "/Item%d" % i
    fields = {"_letterText": ref(base + "/Letters/Label", TEXT),
              "_clickArea": ref(base, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
              "_leafSkeletonAnimation": ref(base + "/Leaf", "Platform.SkeletonAnimation")}
    x, y = LEAF_POSITIONS[i]
    return node("Item%d" % i, (x, y, 0), [
        comp(item_type, **fields),
        comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 1.8}),
        comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
        node("Leaf", (0, 0, 0), [comp("Platform.SkeletonAnimation",
                                      skeletonDataAsset=common_asset("Skeletons/%s.json" % skeleton),
                                      animationName="Idle", loop=True)]),
        # The syllables game puts its flying letters beside the label at twice its scale, so
        # the label's parent is small.
        node("Letters", (0, 0, -0.1), [], [
            node("Label", (0, 0, 0), [comp(TEXT, m_text="", m_fontSize=18,
                                           m_textAlignment="Center", m_fontColor="#FFFFFF",
                                           sortingOrder=60)])], scale=(0.45, 0.45)),
    ])


def guess_letter():
    informer = NS + "AlphabetGuessLetterInformer"
    item = NS + "AlphabetGuessLetterItem"
    write_common("Prefabs/GuessLetter.prefab", node("GuessLetter", (0, 0, 0), [
        comp(informer,
             _nameText=ref("NamePanel/Name", TEXT),
             _leafRoot=ref("NamePanel/GapLeaf", "Platform.Transform"),
             _leafRootAnimator=ref("NamePanel/GapLeaf", "Platform.Animator"),
             _namePanel=ref("NamePanel", "Platform.Transform"),
             _variantItems=[ref("Items/Item%d" % i, item) for i in range(4)],
             _helpAudio=ref("", "Platform.AudioSource")),
        comp("Platform.AudioSource", playOnAwake=False)], [
        node("NamePanel", (0, 2.6, 0), [], [
            sprite("Board", (9, 2.4), "#FFFFFF", order=30),
            node("Name", (0, 0, -0.1), [comp(TEXT, m_text="", m_fontSize=14,
                                             m_textAlignment="Center", m_fontColor="#333333",
                                             sortingOrder=31)]),
            node("GapLeaf", (0, 0, -0.2), [
                comp("Platform.Animator", controller=common_asset("Animations/GapLeaf.controller"))],
                 [sprite("Picture", (1.2, 1.2), "#6FCF97", order=33, shape="Circle")]),
        ]),
        node("Items", (0, 0, 0), [], [answer_leaf(i, "Items", item, "LetterLeaf")
                                      for i in range(4)]),
    ]))


def guess_syllables():
    informer = NS + "AlphabetGuessSyllablesInformer"
    item = NS + "AlphabetGuessSyllableItem"
    letter_item = NS + "AlphabetGuessLetterItem"

    def letter_template(name, colour, active=True):
        return node(name, (0, 0, -0.1), [
            comp(TEXT, m_text="", m_fontSize=14, m_textAlignment="Center", m_fontColor=colour,
                 sortingOrder=31),
            comp(letter_item, _letterText=ref("NamePanel/" + name, TEXT))], active=active)
    write_common("Prefabs/GuessSyllables.prefab", node("GuessSyllables", (0, 0, 0), [
        comp(informer,
             _namePanel=ref("NamePanel", "Platform.Transform"),
             _variantItems=[ref("Items/Item%d" % i, item) for i in range(4)],
             _placeLetterTemplate=ref("NamePanel/PlaceLetter", TEXT),
             _filledLetterTemplate=ref("NamePanel/FilledLetter", TEXT),
             _underline=ref("NamePanel/Underline", "Platform.SpriteRenderer"))], [
        node("NamePanel", (0, 2.6, 0), [], [
            sprite("Board", (9, 2.4), "#FFFFFF", order=30),
            letter_template("PlaceLetter", "#C8CDD6"),
            letter_template("FilledLetter", "#333333"),
            sprite("Underline", (1.0, 0.12), "#2F80ED", (0, -0.8, -0.1), order=32),
        ]),
        node("Items", (0, 0, 0), [], [answer_leaf(i, "Items", item, "SyllableLeaf")
                                      for i in range(4)]),
    ]))


def help_hand():
    write("Bundles/%s/%sAnimations/HelpHand.controller" % (BUNDLE, COMMON), {
        "name": "HelpHand", "parameters": [{"name": "Show", "type": "Trigger"}],
        "clips": [clip_doc("Hidden", 1.0, wrap="Loop"),
                  clip_doc("Tap", 1.0, [curve("Hand", "Transform", "m_LocalPosition.y",
                                              [(0, -60), (0.5, -30), (1.0, -60)])], wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden",
                    "states": [trigger_state("Hidden", "Hidden"), trigger_state("Tap", "Tap")],
                    "anyStateTransitions": [{"to": "Tap", "conditions": [
                        {"mode": "If", "parameter": "Show"}]}]}]})
    # Shown at local scale 0.01 under its target, hence its size of a hundred units.
    write_common("Prefabs/HelpHand.prefab", node("HelpHand", (0, 0, 0), [
        comp("Platform.Animator", controller=common_asset("Animations/HelpHand.controller"))], [
        node("Hand", (0, -60, -1), [], [
            sprite("Palm", (90, 110), "#FFD9B3", order=200, shape="Circle"),
            sprite("Finger", (30, 80), "#FFD9B3", (0, 70, 0), order=200)]),
    ]))


def common_config():
    write_common("Assets/AlphabetCommonBundleConfig.asset", {
        "type": NS + "AlphabetCommonBundleConfig",
        "fields": {
            "CameraPrefab": common_reference("Prefabs/AlphabetCamera.prefab"),
            "ViewInformer": common_reference("UI/AlphabetView.prefab"),
            "LetterShowPrefab": common_reference("Prefabs/LetterShow.prefab"),
            "ObjectRopePrefab": common_reference("Prefabs/ObjectRope.prefab"),
            "BackgroundPrefab": common_reference("Prefabs/Background.prefab"),
            "CraneMinigamePrefab": common_reference("Prefabs/Crane.prefab"),
            "GuessLetterMinigamePrefab": common_reference("Prefabs/GuessLetter.prefab"),
            "GuessSyllableMinigamePrefab": common_reference("Prefabs/GuessSyllables.prefab"),
            "ScrollObjectsSound": clip_reference("Scroll"),
            "ObjectZoomSound": clip_reference("Zoom"),
            "ObjectClickSound": clip_reference("Click"),
            "ObjectSilhouetteMaterial": common_asset("Materials/Silhouette.mat"),
            "LocalizedConfigs": [{"Language": LANGUAGE, "LetterSet": LETTER_SET,
                                  "CraneMinigameBuildLetterSounds": [
                                      clip_reference("BuildTheLetter")]}],
            "SyllableFailSound": clip_reference("SyllableFail"),
            "SyllableSounds": [clip_reference("Note%d" % (i + 1)) for i in range(len(NOTES))],
            "_helpHand": common_reference("Prefabs/HelpHand.prefab"),
        }})


# ---- the level bundles --------------------------------------------------------------------------

# The letters' objects as pictures of the shared library; drawn 2.6 units wide (about 190
# pixels).
OBJECT_PICTURES = {"apple": "Apple", "ball": "Ball", "bear": "Bear", "cat": "CatFace",
                   "car": "Car", "cup": "Cup"}


def picture_png(name, size=192):
    return art.emoji(LIBRARY[OBJECT_PICTURES[name]], size)


def object_skeleton(letter, picture):
    """The object as a skeleton: one slot showing its picture, "Idle" breathing and
    "Interacting" hopping."""
    write("Bundles/%s/%sObjects/%sSkeleton.json" % (level_bundle(letter), level_folder(letter),
                                                     picture.capitalize()), {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "width": 2.6, "height": 2.6}}}}],
        "atlas": [{"texture": picture.capitalize() + ".png"}],
        "animations": [
            {"name": "Idle", "duration": 2.0, "bones": {"body": {"scale": [
                {"time": 0, "x": 1, "y": 1}, {"time": 1.0, "x": 1.03, "y": 0.97},
                {"time": 2.0, "x": 1, "y": 1}]}}},
            {"name": "Interacting", "duration": 0.8, "bones": {"body": {"translate": [
                {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0.4},
                {"time": 0.8, "x": 0, "y": 0}]}}},
        ]})


def object_template(letter, picture):
    name = picture.capitalize()
    folder = "Bundles/%s/%sObjects/" % (level_bundle(letter), level_folder(letter))
    write_bytes(folder + name + ".png", picture_png(picture))
    object_skeleton(letter, picture)
    # The first child takes the taps (its 2D collider) and carries the skeleton.
    write(folder + name + ".prefab.json", node(name, (0, 0, 0), [], [
        node("Body", (0, 0, 0), [
            comp("Platform.BoxCollider2D", size={"x": 2.6, "y": 2.6}),
            comp("Platform.SkeletonAnimation",
                 skeletonDataAsset=level_asset(letter, "Objects/%sSkeleton.json" % name),
                 animationName="Idle", loop=True)]),
    ]))
    return level_reference(letter, "Objects/%s.prefab" % name)


def stroke_curve(points):
    """A Bezier curve of straight segments through the points (no handles)."""
    return comp("Platform.BezierCurve", resolution=30, closed=False, points=[
        {"position": v3(x, y), "handle1": v3(), "handle2": v3()} for x, y in points])


def drawing_template(letter, layers):
    informer = NS + "AlphabetDrawingInformer"
    layer_type = NS + "AlphabetDrawingLayerComponent"
    name = "%sDrawing" % letter
    controller = {
        "name": name,
        "parameters": [{"name": "Complete", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, wrap="Loop"),
                  clip_doc("Complete", 1.2, [curve("Layers", "Transform", "m_LocalScale.x",
                                                   [(0, 1), (0.6, 1.15), (1.2, 1)]),
                                             curve("Layers", "Transform", "m_LocalScale.y",
                                                   [(0, 1), (0.6, 1.15), (1.2, 1)])]),
                  clip_doc("Done", 1.0, wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": "Idle", "transitions": [
                {"to": "Complete", "conditions": [{"mode": "If", "parameter": "Complete"}]}]},
            {"name": "Complete", "motion": "Complete",
             "transitions": [{"to": "Done", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Done", "motion": "Done", "behaviours": [
                {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
                 "fields": {"normalizedTime": 0.0, "_tag": "End"}}]},
        ]}]}
    write("Bundles/%s/%s%s.controller" % (level_bundle(letter), level_folder(letter), name),
          controller)
    layer_nodes = []
    for index, strokes in enumerate(layers):
        path = "Root/Layers/Layer%d" % index
        curves = [node("Stroke%d" % k, (0, 0, 0), [stroke_curve(points)])
                  for k, points in enumerate(strokes)]
        layer_nodes.append(node("Layer%d" % index, (0, 0, 0), [comp(
            layer_type,
            _startSound=trace_sound("TraceStart"),
            _completeSound=trace_sound("TraceLayerComplete"),
            _maskMaterial=common_asset("Materials/Mask.mat"),
            _shapeMaterial=common_asset("Materials/Shape.mat"),
            _width=0.9,
            _lineSegmentation=0.25,
            _contourLinePrefab=ref("Root/ContourLine", "Platform.LineRenderer"),
            _contourCollisionLayerMask=1 << TRACE_LAYER,
            _delayAfterCompletion=0.5,
            _areaOutlineWidth=0.35,
            _drawingCompleteLengthCoef=0.6,
            _drawingFingerWidth=0.0,
            _toDrawingDuration=1.0,
            _lines=[ref(path + "/Stroke%d" % k, "Platform.BezierCurve")
                    for k in range(len(strokes))],
            _additionalShapes=[])], curves))
    # The template brings its own camera: the game camera is off while the child traces. The
    # letter lies in front of it (the pointer's 3D ray starts at the camera, at the origin).
    write("Bundles/%s/%s%s.prefab.json" % (level_bundle(letter), level_folder(letter), name),
          node(name, (0, 0, 0), [], [node("Root", (0, 0, 0), [
              comp(informer,
                   _winTubesRoot=ref("Root/Win"),
                   _pencilColors=PENCIL_COLORS,
                   _startDelay=0.5,
                   _startSound=trace_sound("TraceStart"),
                   _drawSound=trace_sound("TraceDraw"),
                   _completeSound=trace_sound("TraceComplete"),
                   _boundsCollider=ref("Root/Bounds", "Platform.BoxCollider2D"),
                   _onCompletedState=[{"target": ref("Root", "Platform.Animator"),
                                       "method": "SetTrigger", "string": "Complete"}],
                   _layerOrder=[ref("Root/Layers/Layer%d" % i, layer_type)
                                for i in range(len(layers))]),
              comp("Platform.Animator",
                   controller=level_asset(letter, name + ".controller"))], [
              node("DrawingCamera", (0, 0, -10), [comp(
                  "Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                  nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                  backgroundColor=color(0.99, 0.96, 0.88), depth=1)]),
              # A sheet of paper over the game's background while the child traces.
              sprite("Paper", (16, 9.4), "#FDF5E1", (0, 0, 3), order=-50),
              node("Bounds", (0, 0, 2), [comp("Platform.BoxCollider2D", size={"x": 8, "y": 7})]),
              # Cloned for every outline and path mask; without positions it draws nothing itself.
              node("ContourLine", (0, 0, 2), [comp(
                  "Platform.LineRenderer", widthMultiplier=1.0, startWidth=0.25, endWidth=0.25,
                  numCapVertices=4, useWorldSpace=False,
                  materials=[common_asset("Materials/Contour.mat")])]),
              node("Layers", (0, 0, 2), [], layer_nodes),
              node("Win", (0, 0, 1), [], [
                  sprite("Star%d" % i, (0.8, 0.8), c, (x, y, 0), order=1500, shape="Star")
                  for i, (x, y, c) in enumerate([(-3, 2.5, "#F2C94C"), (3, 2.2, "#EB5757"),
                                                 (-3.2, -2, "#2F80ED"), (3.1, -2.3, "#6FCF97")])],
                   active=False),
          ])]))
    return level_reference(letter, name + ".prefab")


def level(index, letter, objects, layers):
    bundle = level_bundle(letter)
    folder = "Bundles/%s/%s" % (bundle, level_folder(letter))
    write(folder.replace(level_folder(letter), "") + ".bundle.json", {})
    write("Bundles/%s/.bundle.json" % header_bundle(letter), {"dependencies": [bundle]})
    lines = {"Hello": "Hello! Let's learn the letter %s." % letter,
             "Letter": "This is the letter %s." % letter,
             "Final": "Well done! Now find the pictures."}
    for key, line in lines.items():
        write_speech(folder + "Voice/%s.wav" % key, line)
    write_speech(folder + "Voice/GuessLetter.wav", "Which letter is missing?")
    level_objects = []
    for number, (object_id, caption, syllables, picture) in enumerate(objects):
        write_speech(folder + "Voice/%s.wav" % caption,
                     "%s! %s starts with %s." % (caption, caption, letter))
        level_objects.append({
            "ID": object_id, "Caption": caption, "SyllablesGame": syllables,
            "AnalyticName": caption.lower(),
            "CaptionSoundReference": level_reference(letter, "Voice/%s.wav" % caption),
            "ObjectStartPosition": v3(-4.0 + 4.5 * number, 0.0, 0.0),
            "ObjectPrefabReference": object_template(letter, picture)})
    fields = {
        "_id": index + 1, "_displayName": letter, "_analyticsName": "Alphabet_" + letter,
        "_index": index + 1,
        "LevelHelloMessageReference": level_reference(letter, "Voice/Hello.wav"),
        "LevelLetterMessageReference": level_reference(letter, "Voice/Letter.wav"),
        "LevelFinalMessageReference": level_reference(letter, "Voice/Final.wav"),
        "LevelSettings": {"LetterShowTime": 1.0, "LetterAnimationTime": 1.5,
                          "LetterAnimationDuration": 1.0, "LetterMoveToCornerTime": 3.0,
                          "CustomLeafScale": 0.0},
        "Objects": level_objects,
        "DistanceBetweenLastObjects": 3.0,
        "Language": LANGUAGE,
        "GuessLetterMinigameSounds": [level_reference(letter, "Voice/GuessLetter.wav")],
        "_drawingReference": drawing_template(letter, layers) if layers else
                             {"_path": "", "_bundleName": ""},
    }
    write("Bundles/%s/%s%sLevel.asset.json" % (header_bundle(letter), level_folder(letter), letter),
          {"type": NS + "AlphabetLevel", "fields": fields})


def main():
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor()
    exercise()
    common_sounds()
    materials()
    camera()
    view()
    letter_show()
    background()
    rope()
    crane()
    leaf_skeleton("LetterLeaf", (39, 174, 96))
    leaf_skeleton("SyllableLeaf", (33, 150, 83))
    leaf_controller()
    guess_letter()
    guess_syllables()
    help_hand()
    common_config()
    for index, (letter, objects, layers) in enumerate(LETTERS):
        level(index, letter, objects, layers)


if __name__ == "__main__":
    main()
