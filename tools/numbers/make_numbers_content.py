#!/usr/bin/env python3
"""Writes the numbers game's documents under content/: its content descriptor
"Configs/Contents/Numbers" (with its wagon and tile), its skill exercise, the game's bundle
"numbers-content" (the sounds configuration with the numbers 1 to 20 spoken by espeak-ng and the
synthesised effects, the level selection with one difficulty setting per difficulty set of
"Configs/DifficultySets", the numbers scene, the view with its back button and level strip, and
the templates of the dots, hands, lines and stroke particles) and two bundles per level: the
header "numbers-level-<n>" holding only the level descriptor, which comes with the game, and
its scene "numbers-level-<n>-content" (background and sticker views), fetched when the level is
opened. Tracing levels hold digit stickers of one or two outlines drawn as straight-sided
shapes; the puzzle levels are a select-number, a bridge and a key level. Writes only its own
files, the same bytes on every run. Run from the repository root; the output is committed, so a
build needs no Python."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, color, comp, image, rect, ref,  # noqa: E402
                                stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import (TEXT, clip_doc, node, sprite, text, tone,  # noqa: E402
                                   trigger_state, v3, write_bytes, write_speech)

NS = "Velmoor.App.Numbers."
BASE = "numbers"
BUNDLE = BASE + "-content"
COMMON = "Numbers/Common/"
LANGUAGE = "English"
NUMBER_VOICES = 20
# The numbers camera's half height in world units; the app's screen is 16:9.
ORTHO = 5.0
# The zoomed camera's reference half height: a sticker whose zoom area is this high (twice over)
# shows its dots at their authored size.
NORMAL_ORTHO = 2.217445
REACTOR = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
# ControlPointVisualState values.
START, ACTIVE, NOT_ACTIVE = 0, 1, 2
# CustomController values.
SELECT_VARIANT, SELECT_NUMBER = 0, 1


# ---- paths --------------------------------------------------------------------------------------

def common_path(name):
    return "Assets/AssetBundle/" + COMMON + name


def common_asset(name):
    return {"asset": common_path(name), "bundle": BUNDLE}


def common_reference(name):
    return {"_path": common_path(name), "_bundleName": BUNDLE}


def write_common(name, document):
    write("Bundles/%s/%s%s.json" % (BUNDLE, COMMON, name), document)


def header_bundle(number):
    return "%s-level-%d" % (BASE, number)


def scene_bundle(number):
    return header_bundle(number) + "-content"


def level_folder(number):
    return "Numbers/Levels/Level%d/" % number


def level_asset(number, name):
    return {"asset": "Assets/AssetBundle/" + level_folder(number) + name,
            "bundle": scene_bundle(number)}


def level_reference(number, name):
    return {"_path": "Assets/AssetBundle/" + level_folder(number) + name,
            "_bundleName": scene_bundle(number)}


def write_level(number, name, document):
    write("Bundles/%s/%s%s.json" % (scene_bundle(number), level_folder(number), name), document)


def write_controller(number, name, document):
    # Animator controllers keep their own extension.
    write("Bundles/%s/%s%s.controller" % (scene_bundle(number), level_folder(number), name),
          document)


def delayed(delay=0.0):
    return {"Delay": delay, "EngineEvent": []}


# ---- the difficulty sets and the levels ---------------------------------------------------------

def difficulty_sets():
    """The sets of the app's configuration, youngest first."""
    with open(os.path.join(ROOT, "Resources/Configs/DifficultySets.asset.json"),
              encoding="utf-8") as source:
        return json.load(source)["fields"]["Sets"]


def suffix(set_index):
    # The youngest set takes the levels without a digit before "_level".
    return "" if set_index == 0 else "%d_level" % (set_index + 1)


def level_name(letter, set_index):
    return letter + ("" if set_index == 0 else str(set_index + 1)) + "_level"


# A digit sticker: its contour (a closed polygon, traced corner to corner, the dots on its
# corners), the ring around the contour its picture fills, and the outlines as (dot offsets,
# the part of the ring the outline's mask reveals: "all", "left" or "right").
def rhombus(half_width, half_height):
    return [(0.0, half_height), (half_width, 0.0), (0.0, -half_height), (-half_width, 0.0)]


def scaled(points, factor):
    return [(x * factor, y * factor) for x, y in points]


STICKERS = {
    # A rhombus has four equal sides, so the corners sit at quarters of the contour's length.
    "Zero": {"digit": "0", "contour": rhombus(0.9, 1.4), "colour": "#2F80ED",
             "outlines": [([0.0, 0.25, 0.5, 0.75], "all")]},
    "One": {"digit": "1", "contour": rhombus(0.6, 1.5), "colour": "#EB5757",
            "outlines": [([0.0, 0.25, 0.5, 0.75], "right"), ([0.0, 0.25, 0.5, 0.75], "left")]},
    "Seven": {"digit": "7", "contour": rhombus(0.8, 1.3), "colour": "#27AE60",
              "outlines": [([0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875], "all")]},
}
# The levels of every set, in order: (letter of the asset name, kind, its stickers or puzzles).
LEVELS = [
    ("a", "tracing", ["Zero"]),
    ("b", "tracing", ["One"]),
    ("c", "select", None),
    ("d", "bridge", None),
    ("e", "key", None),
    ("f", "tracing", ["Seven", "Zero"]),
]
# Where the stickers of a level sit, by their count.
STICKER_X = {1: [0.0], 2: [-3.0, 3.0]}
# The zoom area around a sticker: its height makes the zoomed camera's size NORMAL_ORTHO.
ZOOM_SIZE = (4.0, 2 * NORMAL_ORTHO)


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor(level_count):
    general = {
        "NumbersContentBundleConfigRef":
            common_reference("Configs/NumbersContentBundleConfig.asset"),
        "LevelSelectionConfig": common_reference("Configs/NumbersLevelSelectionConfig.asset"),
        "View": common_reference("UI/NumbersView.prefab"),
        "ControlPointPrefab": common_reference("Prefabs/ControlPoint.prefab"),
        "HandPrefab": common_reference("Prefabs/Hand.prefab"),
        "MoveHandPrefab": common_reference("Prefabs/MoveHand.prefab"),
        "CountourLinePrefab": common_reference("Prefabs/ContourLine.prefab"),
        "HighlightLinePrefab": common_reference("Prefabs/HighlightLine.prefab"),
        "DrawingParticlesPrefab": common_reference("Prefabs/DrawingParticles.prefab"),
    }
    write("Resources/Configs/Contents/Numbers.asset.json", {
        "type": NS + "NumbersGameContent",
        "fields": {
            "_id": 5, "_analyticName": "Numbers", "_bundleBaseName": BASE,
            "_serverSaveName": "Numbers", "_saveFileName": "numbers.json",
            "_contentBundleName": BUNDLE,
            # The level headers come with the wagon (the state lists the levels of the bundles
            # on the device when it starts); each header's scene bundle waits for its level.
            "_additionalContentBundleNames": [header_bundle(n + 1) for n in range(level_count)],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonNumbers.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Numbers"},
                           "BackgroundColor": "#EB5757",
                           "BookmarkItems": [{"Text": "Nu"}]},
            "GeneralConfig": general,
            "NumbersGameScene": common_reference("Prefabs/NumbersScene.prefab"),
            "_localizedMusicVolumes": {"_defaultVolume": 0.6,
                                       "_volumes": [{"Language": LANGUAGE, "Volume": 0.6}]},
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Math": [{"asset": "Configs/Skills/NumbersSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/NumbersSkillExercise.asset.json", {
        "type": NS + "NumbersSkillExercise",
        "fields": {"_exerciseName": "Count and trace the numbers",
                   "_levels": [2, 4, 2147483647]}})


# ---- sounds and configuration of the game's bundle ----------------------------------------------

# (file, seconds, frequency, glide)
EFFECTS = [
    ("ControlPointCompleted", 0.15, 880, 0.2), ("Drawing", 0.6, 300, 0.0),
    ("PapersShowing", 0.4, 440, 0.5), ("AllControlPointsCompleted", 0.4, 784, 0.3),
    ("ObjectCompleted", 0.7, 523, 0.5), ("ZoomIn", 0.3, 330, 0.8), ("ZoomOut", 0.3, 600, -0.45),
    ("Correct", 0.25, 988, 0.0), ("Incorrect", 0.3, 180, -0.3), ("Win", 0.8, 523, 1.0),
    ("Lose", 0.6, 260, -0.5), ("HedgehogHappy", 0.3, 700, 0.4), ("HedgehogGiggle", 0.35, 640, -0.2),
]
NUMBER_WORDS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                "eighteen", "nineteen", "twenty"]


def sound(name):
    return common_reference("Sounds/%s.wav" % name)


def sounds():
    for name, seconds, frequency, glide in EFFECTS:
        write_bytes("Bundles/%s/%sSounds/%s.wav" % (BUNDLE, COMMON, name),
                    tone(seconds, frequency, glide=glide))
    for number in range(1, NUMBER_VOICES + 1):
        write_speech("Bundles/%s/%sSounds/%s/%d.wav" % (BUNDLE, COMMON, LANGUAGE, number),
                     NUMBER_WORDS[number - 1].capitalize() + "!")


def bundle_config():
    write_common("Configs/NumbersContentBundleConfig.asset", {
        "type": NS + "NumbersContentBundleConfig",
        "fields": {
            "NumberSounds": [{"Language": LANGUAGE, "NumberSounds": [
                sound("%s/%d" % (LANGUAGE, n)) for n in range(1, NUMBER_VOICES + 1)]}],
            "HedghogSounds": [sound("HedgehogHappy"), sound("HedgehogGiggle")],
            "ControlPointCompletedSound": sound("ControlPointCompleted"),
            "DrawingSound": sound("Drawing"),
            "PapersShowingSounds": sound("PapersShowing"),
            "AllControlPointsCompletedSound": sound("AllControlPointsCompleted"),
            "ObjectCompletedSound": sound("ObjectCompleted"),
            "ZoomInSound": sound("ZoomIn"),
            "ZoomOutSound": sound("ZoomOut"),
            "SelectNumbersCorrectButtonClicked": sound("Correct"),
            "SelectNumbersIncorrectButtonClicked": sound("Incorrect"),
            "SelectNumbersWinSoundRef": sound("Win"),
            "SelectNumbersLoseSoundRef": sound("Lose"),
        }})


def game_config(set_index):
    """The tracing tolerances: older children get a little less slack."""
    slack = [1.0, 0.85, 0.7][min(set_index, 2)]
    return {"LineSegmentLenght": 3.0, "MinContourSegmentLength": 0.001,
            "MaxContourSegmentLenght": 0.005, "SqrtEpsilon": 0.0625 * slack,
            "FadeDuration": 0.5, "LineArrangeDuration": 0.5, "ScaleDuration": 0.5,
            "ControlMiddlePointCount": 20, "AccuracyFillPercentage": 0.8,
            "MistakeSqrDistanceCriteria": 0.49 * slack, "ControlPointFadeDuration": 0.3,
            "ActiveAreaSize": {"x": 0.25, "y": 0.16}}


def selection_config(sets):
    write_common("Configs/NumbersLevelSelectionConfig.asset", {
        "type": NS + "NumbersLevelSelectionConfig",
        "fields": {"DifficultySetSettings": [
            {"DifficultySuffix": suffix(i), "GameConfig": game_config(i),
             "ShowHandTipForSelectNumber": i == 0} for i in range(len(sets))]}})


# ---- materials, scene, view and templates of the game's bundle ----------------------------------

# (file, shader, properties)
MATERIALS = [
    ("Mask", "Sprites/Masked", {"_Color": [0, 1, 0, 0], "_Stencil": 0}),
    ("Contour", "Sprites/Default", {"_Color": [1, 1, 1, 1]}),
    ("Highlight", "Sprites/Default", {"_Color": [1, 0.95, 0.6, 1]}),
    ("Stroke", "Legacy Shaders/Particles/Alpha Blended", {}),
    ("Paper", "Sprites/Default", {"_Color": [0.99, 0.96, 0.88, 1]}),
    ("Lines", "Sprites/Default", {"_Color": [0.8, 0.85, 0.95, 1]}),
]


def materials():
    for name, shader, properties in MATERIALS:
        write("Bundles/%s/%sMaterials/%s.mat" % (BUNDLE, COMMON, name),
              {"shader": shader, "properties": properties})


def material(name):
    return common_asset("Materials/%s.mat" % name)


def scene():
    # The panels are templates the level controllers clone; the mouse catcher lies behind
    # everything the levels put up.
    informer = NS + "NumbersRootInformer"
    write_common("Prefabs/NumbersScene.prefab", node("NumbersScene", (0, 0, 0), [
        comp(informer,
             NumbersCamera=ref("NumbersCamera", "Platform.Camera"),
             StickersPanelPrefab=ref("StickersPanel", "Platform.Transform"),
             BackgroundPanelPrefab=ref("BackgroundPanel", "Platform.Transform"),
             MouseCatcher=ref("MouseCatcher", "Platform.EventTrigger"),
             NumbersAudioSource=ref("NumbersAudio", "Platform.AudioSource"),
             DrawingAudioSource=ref("DrawingAudio", "Platform.AudioSource"))], [
        node("NumbersCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.85, 0.94, 1.0), depth=0),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]),
        node("BackgroundPanel", (0, 0, 5)),
        node("StickersPanel", (0, 0, 0)),
        node("MouseCatcher", (0, 0, 20), [comp("Platform.BoxCollider2D", size={"x": 200, "y": 200}),
                                          comp("Platform.EventTrigger")]),
        node("NumbersAudio", (0, 0, 0), [comp("Platform.AudioSource", playOnAwake=False)]),
        node("DrawingAudio", (0, 0, 0), [comp("Platform.AudioSource", playOnAwake=False,
                                              loop=True)]),
    ]))


def view():
    strip = ui("LevelStrip", rect((0, 200), (0, 110), (0, 0), (1, 0)),
               [image(color(1, 1, 1, 0.35), raycast=False), comp("Velmoor.App.NavigationPanel")])
    overlay = ui("Loading", stretch(), [comp("Platform.CanvasGroup", m_Alpha=0.0,
                                             m_BlocksRaycasts=False),
                                        image(color(0.1, 0.1, 0.2, 0.8), raycast=False)],
                 active=False)
    write_common("UI/NumbersView.prefab", back_key(ui("NumbersView", stretch(), [
        comp("Velmoor.App.FadingViewHandler", LoadingCanvas=ref("Loading", "Platform.CanvasGroup")),
        comp(NS + "NumbersViewInformer",
             _navigationPanel=ref("LevelStrip", "Velmoor.App.NavigationPanel"),
             FadeoutImage=ref("Fadeout", "Platform.Image"),
             _backButton=ref("BackButton", "AdvancedButton"))], [
        strip,
        button("BackButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
               icon="Back"),
        overlay,
        ui("Fadeout", stretch(), [image(color(0, 0, 0, 0), raycast=False)], active=False),
    ]), "BackButton"))


def dot_settings(state, background, label, shadow):
    return {"State": state, "Background": {"asset": "Sampler/" + background},
            "LabelColor": label, "ShadowColor": shadow}


def control_point():
    # A dot of radius 0.2 at scale 1; the start arrow points along the first segment.
    informer = NS + "NumbersControlPointInformer"
    circle = lambda name, size, colour, z, order: node(name, (0, 0, z), [comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
        size={"x": size, "y": size}, color=colour, sortingOrder=order)])
    label = lambda name, colour, offset, order: node(name, (offset, -offset, -0.1), [comp(
        TEXT, m_text="1", m_fontSize=3, m_textAlignment="Center", m_fontColor=colour,
        sortingOrder=order)])
    write_common("Prefabs/ControlPoint.prefab", node("ControlPoint", (0, 0, 0), [
        comp(informer,
             _label=ref("Label", TEXT), _labelShadow=ref("LabelShadow", TEXT),
             _backgroundSprite=ref("Background", "Platform.SpriteRenderer"),
             _shadowSprite=ref("Shadow", "Platform.SpriteRenderer"),
             _prevBackgroundSprite=ref("PrevBackground", "Platform.SpriteRenderer"),
             _pervShadowSprite=ref("PrevShadow", "Platform.SpriteRenderer"),
             _visualSettings=[
                 dot_settings(START, "Circle", color(1, 1, 1), color(0.1, 0.5, 0.2, 0.6)),
                 dot_settings(ACTIVE, "Circle", color(1, 1, 1), color(0.1, 0.3, 0.7, 0.6)),
                 dot_settings(NOT_ACTIVE, "Circle", color(0.3, 0.3, 0.4),
                              color(0.2, 0.2, 0.2, 0.4))],
             _shadowMaxAlpha=0.6,
             _fxPanel=ref("Fx"),
             _arrowSpriteRenderer=ref("Arrow", "Platform.SpriteRenderer"))], [
        circle("Shadow", 0.46, color(0.1, 0.3, 0.7, 0.6), 0.02, 401),
        circle("PrevShadow", 0.46, color(0.1, 0.3, 0.7, 0.0), 0.02, 400),
        circle("Background", 0.4, color(0.35, 0.75, 0.45), 0.0, 403),
        circle("PrevBackground", 0.4, color(1, 1, 1, 0), 0.01, 402),
        label("LabelShadow", "#1B3A5C", 0.02, 404),
        label("Label", "#FFFFFF", 0.0, 405),
        node("Fx", (0, 0, -0.2), [], [
            sprite("Spark%d" % k, (0.12, 0.12), "#F2C94C",
                   (0.3 * math.cos(k * math.pi / 3), 0.3 * math.sin(k * math.pi / 3), 0),
                   order=406, shape="Star") for k in range(6)], active=False),
        sprite("Arrow", (0.3, 0.12), "#F2994A", (0.38, 0, -0.1), order=406),
    ]))


def hands():
    write("Bundles/%s/%sAnimations/Hand.controller" % (BUNDLE, COMMON), {
        "name": "Hand", "parameters": [{"name": "Show", "type": "Trigger"},
                                       {"name": "Hide", "type": "Trigger"}],
        "clips": [clip_doc("Hidden", 1.0, wrap="Loop"),
                  clip_doc("Tap", 1.0, [{"path": "Hand", "type": "Transform",
                                         "property": "m_LocalPosition.y",
                                         "keys": [[0, -0.6], [0.5, -0.3], [1.0, -0.6]]}],
                           wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden",
                    "states": [trigger_state("Hidden", "Hidden"), trigger_state("Tap", "Tap")],
                    "anyStateTransitions": [
                        {"to": "Tap", "conditions": [{"mode": "If", "parameter": "Show"}]},
                        {"to": "Hidden", "conditions": [{"mode": "If", "parameter": "Hide"}]}]}]})
    palm = lambda order: [sprite("Palm", (0.6, 0.75), "#FFD9B3", order=order, shape="Circle"),
                          sprite("Finger", (0.2, 0.55), "#FFD9B3", (0, 0.5, 0), order=order)]
    write_common("Prefabs/Hand.prefab", node("Hand", (0, 0, -1), [
        comp("Platform.Animator", controller=common_asset("Animations/Hand.controller"))], [
        node("Hand", (0, -0.6, 0), [], palm(600))]))
    write_common("Prefabs/MoveHand.prefab", node("MoveHand", (0, 0, -1), [], [
        node("Hand", (0.1, -0.5, 0), [], palm(600))]))


def line(name, colour_material, width, texture_mode="Stretch"):
    write_common("Prefabs/%s.prefab" % name, node(name, (0, 0, 0), [comp(
        "Platform.LineRenderer", widthMultiplier=1.0, startWidth=width, endWidth=width,
        numCapVertices=4, numCornerVertices=2, useWorldSpace=False, textureMode=texture_mode,
        materials=[material(colour_material)])]))


def particles():
    # The strokes place their particles themselves: the template emits nothing of its own.
    write_common("Prefabs/DrawingParticles.prefab", node("DrawingParticles", (0, 0, -0.3), [
        comp("Platform.ParticleSystem",
             main={"playOnAwake": False, "loop": False, "maxParticles": 2000},
             emission={"enabled": False}),
        comp("Platform.ParticleSystemRenderer", materials=[material("Stroke")])]))


# ---- the level bundles --------------------------------------------------------------------------

def background_controller(number):
    # The parameters the level controllers drive; the hedgehog hops on a completion.
    write_controller(number, "Background", {
        "name": "Background",
        "parameters": [{"name": "ObjectCompleted", "type": "Trigger"},
                       {"name": "Interacting", "type": "Trigger"},
                       {"name": "Completed", "type": "Int"}, {"name": "Continue", "type": "Int"}],
        "clips": [clip_doc("Idle", 1.0, wrap="Loop"),
                  clip_doc("Hop", 0.6, [{"path": "Hedgehog", "type": "Transform",
                                         "property": "m_LocalPosition.y",
                                         "keys": [[0, -3.2], [0.3, -2.6], [0.6, -3.2]]}])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"),
            {"name": "Hop", "motion": "Hop",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}],
            "anyStateTransitions": [
                {"to": "Hop", "conditions": [{"mode": "If", "parameter": n}]}
                for n in ("ObjectCompleted", "Interacting")]}]})


def background(number, children=()):
    """The level's background view: sky, grass and the hedgehog, whose circle centres the exit
    fade."""
    background_controller(number)
    write_level(number, "Background.prefab", node("Background", (0, 0, 0), [
        comp(NS + "NumbersBackgroundInformer", _onLevelStarted=[], _onAllObjectsCompleted=[],
             _onFirstPuzzleCompleted=delayed(), _onSecondPuzzleCompleted=delayed(),
             _onThirdPuzzleCompleted=delayed(), _onFirstPuzzleContinue=delayed(),
             _onSecondPuzzleContinue=delayed(), _onThirdPuzzleContinue=delayed(),
             _targetCircleCollider2D=ref("Hedgehog/Target", "Platform.CircleCollider2D")),
        comp("Platform.Animator", controller=level_asset(number, "Background.controller"))], [
        sprite("Sky", (40, 14), "#CDEBFF", (0, 1.5, 1), order=-100),
        sprite("Grass", (40, 4), "#8FD18F", (0, -4.2, 1), order=-99),
        node("Hedgehog", (6.2, -3.2, 0), [], [
            sprite("Body", (1.8, 1.8), "#FFFFFF", (0, 0.3, 0), order=-90, picture="Hedgehog"),
            node("Target", (0, 0, 0), [comp("Platform.CircleCollider2D", radius=1.2,
                                            isTrigger=True)]),
        ]),
    ] + list(children)))
    return level_reference(number, "Background.prefab")


def contour_curve(points):
    return comp("Platform.BezierCurve", resolution=30, closed=True, points=[
        {"position": v3(x, y), "handle1": v3(), "handle2": v3()} for x, y in points])


def half(points, side):
    """The points of a closed polygon cut by the vertical axis, on one side (x >= 0 for
    "right"), the cut edges closed along the axis."""
    keep = (lambda x: x >= -1e-9) if side == "right" else (lambda x: x <= 1e-9)
    result = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        if keep(x0):
            result.append((x0, y0))
        if (x0 > 1e-9 and x1 < -1e-9) or (x0 < -1e-9 and x1 > 1e-9):
            t = x0 / (x0 - x1)
            result.append((0.0, y0 + (y1 - y0) * t))
    return result


def v2s(points):
    return [{"x": round(x, 4), "y": round(y, 4)} for x, y in points]


def mask_paths(contour, part):
    # The game cuts a mask down to the silhouette less the contour's inside and the earlier
    # masks, so a mask only needs to cover its part of the silhouette.
    cover = scaled(contour, 1.5)
    return [v2s(cover if part == "all" else half(cover, part))]


def sticker_background_controller(number):
    # The states the sticker view waits for: "Show" when the paper starts to come in, "Shown"
    # when it is in place.
    write_controller(number, "StickerBackground", {
        "name": "StickerBackground", "parameters": [],
        "clips": [clip_doc("Show", 0.5, [{"path": "", "type": "Transform",
                                          "property": "m_LocalScale.x",
                                          "keys": [[0, 0.6], [0.5, 1.0]]},
                                         {"path": "", "type": "Transform",
                                          "property": "m_LocalScale.y",
                                          "keys": [[0, 0.6], [0.5, 1.0]]}]),
                  clip_doc("Shown", 1.0, wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Show", "states": [
            {"name": "Show", "motion": "Show",
             "behaviours": [{"type": REACTOR, "fields": {"normalizedTime": 0.0, "_tag": "Show"}}],
             "transitions": [{"to": "Shown", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Shown", "motion": "Shown",
             "behaviours": [{"type": REACTOR,
                             "fields": {"normalizedTime": 0.0, "_tag": "Shown"}}]}]}]})


def sticker(number, name, position):
    """A sticker view: its contour, the outlines with their masks over the coloured digit, the
    silhouette, the zoom area that takes the taps and drags, the picture shown when it is
    completed and the paper background that comes in when the level opens."""
    spec = STICKERS[name]
    contour = spec["contour"]
    masks = []
    for index, (_, part) in enumerate(spec["outlines"]):
        masks.append(node("Mask%d" % index, (0, 0, -0.05), [
            comp("Platform.MeshFilter"),
            comp("Platform.MeshRenderer", materials=[material("Mask")], sortingOrder=50 + index),
            comp("Platform.PolygonCollider2D", paths=mask_paths(contour, part))], active=False))
    outlines = [{"_controlPointOffsets": offsets, "_invertDrawingDirection": False,
                 "_mask": ref("Masks/Mask%d" % index, "Platform.MeshRenderer")}
                for index, (offsets, _) in enumerate(spec["outlines"])]
    # The digit's outer edge: what the masks reveal lies between it and the contour.
    silhouette = [v2s(scaled(contour, 1.3))]
    width = max(x for x, _ in contour) * 2.6
    height = max(y for _, y in contour) * 2.6
    sticker_background_controller(number)
    view = node("Sticker" + name, position, [
        comp(NS + "NumbersStickerInformer",
             _onFirstPuzzleCompleted=delayed(), _onSecondPuzzleCompleted=delayed(),
             _onThirdPuzzleCompleted=delayed(), _onFirstPuzzleContinue=delayed(),
             _onSecondPuzzleContinue=delayed(), _onThirdPuzzleContinue=delayed(),
             _onLevelStarted=[], _onLevelContinued=[], _onCompleted=[],
             _contour=ref("Contour", "Platform.BezierCurve"),
             _fakeCountours=[],
             _zoomArea=ref("ZoomArea", "Platform.BoxCollider2D"),
             _visualGameObject=ref("Visual"),
             _background=ref("Background"),
             _silhouetteCollider2D=ref("Silhouette", "Platform.PolygonCollider2D"),
             _backgroundLinesSpriteRenderer=ref("Background/Lines", "Platform.SpriteRenderer"),
             _eventTrigger=ref("", "Platform.EventTrigger"),
             _drawingPanel=ref("DrawingPanel", "Platform.Transform"),
             _paperMeshFilter=ref("Background/Paper", "Platform.MeshFilter"),
             _backgroundConfig={"_linesMaterial": material("Lines")},
             _controlPointScale=1.0,
             _stickerOulines=outlines,
             Regenerate=False, Testing=False),
        comp("Platform.EventTrigger")], [
        node("Contour", (0, 0, 0), [contour_curve(contour)]),
        # Taps and drags anywhere around the digit reach the view's event trigger.
        node("ZoomArea", (0, 0, 0.5), [comp("Platform.BoxCollider2D",
                                            size={"x": ZOOM_SIZE[0], "y": ZOOM_SIZE[1]})]),
        node("Silhouette", (0, 0, 0.2), [comp("Platform.PolygonCollider2D", paths=silhouette,
                                              isTrigger=True)]),
        node("Background", (0, 0, 0.3), [
            comp("Platform.Animator",
                 controller=level_asset(number, "StickerBackground.controller")),
            comp(NS + "NumbersStickerBackgroundInformer",
                 _burnBackgroundMeshFilter=ref("Background/Burn", "Platform.MeshFilter"),
                 _linesMeshFilter=ref("Background/LinesQuad", "Platform.MeshFilter"),
                 _paperMeshFilter=ref("Background/Paper", "Platform.MeshFilter"),
                 _shadowMeshFilter=ref("Background/Shadow", "Platform.MeshFilter"),
                 _linesMeshRenderer=ref("Background/LinesQuad", "Platform.MeshRenderer"))], [
            node("Paper", (0, 0, 0), [comp("Platform.MeshFilter"), comp(
                "Platform.MeshRenderer", materials=[material("Paper")], sortingOrder=10)]),
            node("Burn", (0, 0, 0.01), [comp("Platform.MeshFilter"), comp(
                "Platform.MeshRenderer", materials=[material("Paper")], sortingOrder=9)]),
            node("Shadow", (0, 0, -0.01), [comp("Platform.MeshFilter"), comp(
                "Platform.MeshRenderer", materials=[material("Lines")], sortingOrder=11)]),
            node("LinesQuad", (0, 0, -0.02), [comp("Platform.MeshFilter"), comp(
                "Platform.MeshRenderer", materials=[material("Lines")], sortingOrder=12)]),
            sprite("Card", (width + 0.6, height + 0.6), "#FFFFFF", (0, 0, 0.05), order=5),
            node("Lines", (0, 0, -0.03), [comp(
                "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                size={"x": width, "y": height}, color=color(0.9, 0.92, 1.0, 0.5),
                sortingOrder=13)]),
        ]),
        # The coloured digit the masks uncover, outline by outline.
        node("Fill", (0, 0, -0.04), [comp(TEXT, m_text=spec["digit"], m_fontSize=30,
                                          m_textAlignment="Center", m_fontColor=spec["colour"],
                                          sortingOrder=40)]),
        node("Masks", (0, 0, 0), [], masks),
        node("DrawingPanel", (0, 0, -0.1)),
        node("Visual", (0, 0, -0.2), [], [
            text("Digit", spec["digit"], 30, colour=spec["colour"], order=60),
            sprite("Star", (0.6, 0.6), "#F2C94C", (width / 2, height / 2, 0), order=61,
                   shape="Star")], active=False),
    ])
    write_level(number, "Sticker%s.prefab" % name, view)
    return level_reference(number, "Sticker%s.prefab" % name)


def select_number_puzzle(index, answer, choices):
    """One select-number puzzle: a row of dots to count and the number buttons."""
    base = "Puzzle%d" % index
    buttons = []
    for k, value in enumerate(choices):
        path = "%s/Panel/Buttons/Button%d" % (base, k)
        buttons.append(node("Button%d" % k, (-3.0 + 3.0 * k, -2.0, 0), [
            comp(NS + "NumbersSelectNumberButton", IsCorrectAnswer=value == answer,
                 _highlightSprite=ref(path + "/Highlight", "Platform.SpriteRenderer"),
                 BlinkSpriteRenderer=ref(path + "/Blink", "Platform.SpriteRenderer"),
                 _collider2D=ref(path, "Platform.CircleCollider2D"), _onClick=[]),
            comp("Platform.CircleCollider2D", radius=1.0)], [
            sprite("Plate", (1.8, 1.8), "#FFFFFF", order=20, shape="Circle"),
            sprite("Highlight", (2.0, 2.0), "#F2C94C", (0, 0, 0.01), order=19, shape="Circle",
                   active=False),
            sprite("Blink", (1.8, 1.8), "#FFFFFF", (0, 0, -0.01), order=22, shape="Circle",
                   active=False),
            text("Number", str(value), 9, (0, 0, -0.02), "#2F80ED", order=23),
        ]))
    # What to count: apples in a row.
    dots = [sprite("Dot%d" % k, (0.8, 0.8), "#FFFFFF", (-0.9 * (answer - 1) / 2 + 0.9 * k, 1.6, 0),
                   order=20, picture="Apple") for k in range(answer)]
    return node(base, (0, 0, -0.5), [
        comp(NS + "NumbersSelectNumberInformer", PuzzleId=index,
             _puzzlePanel=ref(base + "/Panel"),
             _questionMark=ref(base + "/Panel/Question", "Platform.SpriteRenderer"),
             _crossMark=ref(base + "/Panel/Cross", "Platform.SpriteRenderer"),
             _correctAnswer=ref(base + "/Panel/Correct", "Platform.SpriteRenderer"))], [
        node("Panel", (0, 0, 0), [], [
            node("Dots", (0, 0, 0), [], dots),
            sprite("Question", (1.0, 1.0), "#FFFFFF", (0, 3.2, 0), order=21,
                   picture="QuestionMark"),
            sprite("Cross", (1.0, 1.0), "#FFFFFF", (0, 3.2, -0.01), order=22, active=False,
                   picture="CrossMark"),
            sprite("Correct", (1.0, 1.0), "#FFFFFF", (0, 3.2, -0.01), order=22, active=False,
                   picture="CheckMark"),
            node("Buttons", (0, 0, 0), [], buttons),
        ], active=False),
    ])


def bridge_puzzle():
    """The bridge: three slots to fill in order from the numbers drifting by; slot 0 is the
    template of every drifting tile."""
    sequence = [1, 2, 3]
    slots = []
    for k, value in enumerate(sequence):
        slots.append(node("Slot%d" % k, (-2.0 + 2.0 * k, -1.0, 0), [
            comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.2}),
            comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
            sprite("Plank", (1.8, 1.2), "#A1887F", order=30),
            node("Number", (0, 0, -0.01), [comp(TEXT, m_text=str(value), m_fontSize=7,
                                                m_textAlignment="Center", m_fontColor="#FFFFFF",
                                                sortingOrder=31)]),
        ]))
    return node("Bridge", (0, 0, -0.5), [
        comp(NS + "NumbersBridgeUnlockInformer", PuzzleId=0, _correctSequence=sequence,
             _randomSequence=[1, 2, 3, 5, 8], _elements=[ref("Bridge/Slot%d" % k)
                                                         for k in range(len(sequence))],
             _completeDelay=2.0, _failDelay=2.0, _elementSpawnTimeout=2.0, _elementSpeed=2.0,
             _elementFlightDuration=0.6,
             _onSuccessed=delayed(), _onFailed=delayed(), _onSad=delayed())], [
        sprite("River", (40, 2.5), "#56CCF2", (0, 1.8, 0.1), order=-80),
        sprite("BankLeft", (3, 2.0), "#6D4C41", (-5.0, -1.0, 0.1), order=-79),
        sprite("BankRight", (3, 2.0), "#6D4C41", (5.0, -1.0, 0.1), order=-79),
    ] + slots)


def key_puzzle():
    """The keys: the door shows how many dots; the key with that number opens it."""
    keys = []
    for k, value in enumerate([2, 3, 4]):
        path = "Keys/Panel/Key%d" % k
        keys.append(node("Key%d" % k, (-3.0 + 3.0 * k, -2.2, 0), [
            comp(NS + "NumbersSelectVariantButton", IsCorrectAnswer=value == 3,
                 _collider=ref(path, "Platform.BoxCollider"), _onClick=[]),
            comp("Platform.BoxCollider", size=v3(1.6, 1.6, 1.0))], [
            sprite("Bow", (1.2, 1.2), "#F2C94C", order=30, shape="Circle"),
            sprite("Blade", (0.3, 1.2), "#F2C94C", (0, -0.9, 0), order=30),
            text("Number", str(value), 6, (0, 0, -0.01), "#6D4C41", order=31),
        ]))
    return node("Keys", (0, 0, -0.5), [
        comp(NS + "NumbersKeyUnlockInformer", PuzzleId=0, _puzzlePanel=ref("Keys/Panel"),
             _keys=[ref("Keys/Panel/Key%d" % k, NS + "NumbersSelectVariantButton")
                    for k in range(3)],
             _completeDelay=2.0, _failDelay=2.0)], [
        node("Panel", (0, 0, 0), [], [
            sprite("Door", (2.4, 3.2), "#8D6E63", (0, 1.6, 0.1), order=20),
            node("Dots", (0, 0, 0), [], [
                sprite("Dot%d" % k, (0.4, 0.4), "#FFFFFF", (-0.6 + 0.6 * k, 2.2, 0), order=21,
                       shape="Circle") for k in range(3)]),
        ] + keys, active=False),
    ])


def header(number, name, document):
    """The level's header bundle: the descriptor alone, needing the level's scene bundle."""
    write("Bundles/%s/.bundle.json" % header_bundle(number),
          {"dependencies": [scene_bundle(number)]})
    write("Bundles/%s/Numbers/Levels/%s.asset.json" % (header_bundle(number), name), document)


def level(number, set_index, position, letter, kind, stickers):
    write("Bundles/%s/.bundle.json" % scene_bundle(number), {})
    name = level_name(letter, set_index)
    fields = {
        "_id": position + 1, "_displayName": str(position + 1),
        "_analyticsName": "Numbers_" + name, "_index": position + 1,
        "ShowHelpHandTimeout": 12.0,
        # Long enough for the finale to be seen before the level leaves by itself.
        "AutoExitTimout": 2.0,
    }
    if kind == "tracing":
        xs = STICKER_X[len(stickers)]
        objects = []
        for k, sticker_name in enumerate(stickers):
            objects.append({
                "ID": k + 1, "Caption": STICKERS[sticker_name]["digit"],
                "AnalyticName": sticker_name.lower(),
                "StickerGameObjectReference": sticker(number, sticker_name, (xs[k], 0.0, 0.0))})
        fields.update({
            "BackgroundReference": background(number),
            "LevelSettings": {"DrawingColor": color(0.18, 0.5, 0.93),
                              "CountourColor": color(0.55, 0.55, 0.62),
                              "DrawCountourColor": color(0.3, 0.7, 0.4)},
            "Objects": objects, "StartingNumber": 1, "StartingNumberIncrement": 1,
            "ShowLines": True, "ShowMovingTipLine": True, "ShowMarkerArrowTip": True,
            "ShowHandTip": True})
        document = {"type": NS + "NumbersLevel", "fields": fields}
    else:
        if kind == "select":
            puzzles = [select_number_puzzle(0, 3, [2, 3, 4]),
                       select_number_puzzle(1, 5, [4, 5, 6])]
            controller = SELECT_NUMBER
        else:
            puzzles = [bridge_puzzle() if kind == "bridge" else key_puzzle()]
            controller = SELECT_VARIANT
        fields.update({"BackgroundReference": background(number, puzzles),
                       "Controller": controller})
        document = {"type": NS + "NumbersCustomLevel", "fields": fields}
    header(number, name, document)


def main():
    sets = difficulty_sets()
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor(len(sets) * len(LEVELS))
    exercise()
    sounds()
    bundle_config()
    selection_config(sets)
    materials()
    scene()
    view()
    control_point()
    hands()
    line("ContourLine", "Contour", 0.08)
    line("HighlightLine", "Highlight", 0.16, texture_mode="Tile")
    particles()
    number = 0
    for set_index in range(len(sets)):
        for position, (letter, kind, stickers) in enumerate(LEVELS):
            number += 1
            level(number, set_index, position, letter, kind, stickers)


if __name__ == "__main__":
    main()
