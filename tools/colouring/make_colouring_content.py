#!/usr/bin/env python3
"""Writes the colouring game's documents under content/: its content descriptor
"Configs/Contents/Artgame" (the wagon and tile the menu gave it, the save "artgame.json"), its
skill exercise, the game's bundle "artgame-content" (the configuration with the rabbit's voice
lines, the music and the stroke settings; the game root "Artgame/Prefab/Artgame.prefab" with the
camera that shows a picture while it is coloured; the gallery's exit-button view with its level
strip, the colouring toolbar and the redraw-or-view window; the tutorial hand; the sounds and the
stencil materials), the localized bundle "artgame-content-loc-english" with the rabbit's greeting
triggers "CommonAudioConfig.asset", and two rooms, each a header bundle "artgame-level-<nn>"
holding the room's level (it comes with the game) and its content "artgame-level-<nn>-content"
(the room with its pictures on the walls, the rabbit, a story in the second room, and every
picture's template "<PictureName>/Drawing.prefab"), fetched when the room opens; the first
room's content comes with the game's first start. Each picture has a layer of closed regions and
a layer of lines, drawn as plain shapes whose geometry the scripted runs trace. Writes only its
own files, the same bytes on every run. Run from the repository root; the output is committed,
so a build needs no Python."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (button, call, color, comp, image, rect, ref,  # noqa: E402
                                stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import (clip_doc, curve, node, sprite, tone, trigger_state,  # noqa
                                   v3, wav_bytes, write_bytes, write_speech)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dailyquests"))
from make_quests_content import png  # noqa: E402  (pictures drawn by code)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from art import emoji  # noqa: E402
from pictures import PICTURES as LIBRARY  # noqa: E402
from make_shell_content import icon_child  # noqa: E402

NS = "Velmoor.App.Artgame."
BASE = "artgame"
BUNDLE = BASE + "-content"
LANGUAGE = "English"
LOCALIZED = "%s-content-loc-{language}" % BASE
LOCALIZED_ENGLISH = LOCALIZED.replace("{language}", LANGUAGE.lower())
COMMON = "Artgame/"
SOUND = "Quarn.Sound.AudioClipSound"
CONTEXT = "UIBinding.Base.DynamicContextBehaviour"
BINDING = "UIBinding.Components."
# Object layer of the contour colliders: a stroke starts only on a collider of this layer.
CONTOUR_LAYER = 8
# A picture's drawing rectangle: 16 x 9 around its origin, so the game camera fitted to it
# (half its height as orthographic size) shows it edge to edge on a 16:9 screen, world (x, y) at
# screen (640 + 80x, 360 - 80y) on 1280 x 720.
DRAWING_SIZE = (16.0, 9.0)
# The game camera at rest and the room cameras.
ORTHO = 5.0
# Half the width of a room: its borders and the room camera's bounds.
ROOM_HALF_WIDTH = 10.0
# A picture's slot on a room's wall: the drawing rectangle at 0.3 (Part's thumbnail fit).
SLOT = (4.8, 2.7)
# Stencil paint lies below every drawing order of a completed layer (index x 1000 - 32000), so
# what a picture or a room shows behind its strokes draws lower still.
BEHIND = -32600
# The line art over a picture's colours, under its eye.
DETAILS_ORDER = 2000
PENCIL_COLORS = [color(0.92, 0.34, 0.34), color(0.95, 0.6, 0.29), color(0.95, 0.79, 0.3),
                 color(0.15, 0.68, 0.38), color(0.34, 0.8, 0.95), color(0.18, 0.5, 0.93),
                 color(0.61, 0.32, 0.88), color(0.55, 0.36, 0.24)]


# ---- paths --------------------------------------------------------------------------------------

def common_path(name):
    return "Assets/AssetBundle/" + COMMON + name


def common_asset(name):
    """An engine-object field naming an asset of the game's bundle."""
    return {"asset": common_path(name), "bundle": BUNDLE}


def common_reference(name):
    """An asset-reference field (a path resolved when needed) into the game's bundle."""
    return {"_path": common_path(name), "_bundleName": BUNDLE}


def write_common(name, document):
    write("Bundles/%s/%s%s.json" % (BUNDLE, COMMON, name), document)


def header_bundle(number):
    return "%s-level-%02d" % (BASE, number)


def content_bundle(number):
    return header_bundle(number) + "-content"


def room_folder(number):
    return "Artgame/Rooms/Room%d/" % number


def room_path(number, name):
    return "Assets/AssetBundle/" + room_folder(number) + name


def room_asset(number, name):
    return {"asset": room_path(number, name), "bundle": content_bundle(number)}


def room_reference(number, name):
    return {"_path": room_path(number, name), "_bundleName": content_bundle(number)}


def write_room(number, name, document):
    write("Bundles/%s/%s%s.json" % (content_bundle(number), room_folder(number), name), document)


def drawing_path(name):
    # Every picture's template is "Drawing.prefab" in a folder named after the picture.
    return "Pictures/%s/Drawing.prefab" % name


def bound(binding, prop, context, **fields):
    """A binding component showing the property `prop` of the context at `context`."""
    return comp(BINDING + binding, _propId={"Name": prop}, _contextComponent=context, **fields)


# ---- sounds -------------------------------------------------------------------------------------

def sound_asset(bundle, path):
    """A `Sound` asset beside its clip (path without extension), at full volume."""
    write("Bundles/%s/%s.asset.json" % (bundle, path[len("Assets/AssetBundle/"):]), {
        "type": SOUND,
        "fields": {"Data": {"Clip": {"asset": path + ".wav", "bundle": bundle},
                            "Volume": 1.0, "Delay": 0.0, "IsLooping": False}}})
    return {"asset": path + ".asset", "bundle": bundle}


def effect(name, seconds, frequency, glide=0.0):
    """A synthesised effect of the game's bundle as a `Sound` asset."""
    write_bytes("Bundles/%s/%sSounds/%s.wav" % (BUNDLE, COMMON, name),
                tone(seconds, frequency, glide=glide))
    return sound_asset(BUNDLE, common_path("Sounds/" + name))


def voice(bundle, folder, name, line):
    """A spoken line (espeak-ng) as a clip; returns its path without extension."""
    write_speech("Bundles/%s/%sVoice/%s.wav" % (bundle, folder, name), line)
    return "Assets/AssetBundle/%sVoice/%s" % (folder, name)


def clip_asset(path, bundle):
    return {"asset": path + ".wav", "bundle": bundle}


def music():
    """A short loop of the theme: a major arpeggio over a soft bass, 8 kHz."""
    rate, beat = 8000, 0.25
    melody = [523.25, 659.25, 783.99, 659.25, 587.33, 698.46, 880.0, 698.46]
    bass = [130.81, 174.61]
    samples = []
    for i, frequency in enumerate(melody):
        low = bass[i // 4]
        count = int(beat * rate)
        for n in range(count):
            t = n / rate
            envelope = min(1.0, n / 80) * (1.0 - n / count) ** 1.5
            samples.append(0.18 * envelope * math.sin(2 * math.pi * frequency * t) +
                           0.08 * math.sin(2 * math.pi * low * (t + i * beat)))
    write_bytes("Bundles/%s/%sSounds/Theme.wav" % (BUNDLE, COMMON), wav_bytes(samples, rate))
    return common_asset("Sounds/Theme.wav")


# ---- materials ----------------------------------------------------------------------------------

# (file, shader, properties). The drawing layers set "_StencilMask" on their own copies: the
# mask shapes write it, the strokes draw where the stencil holds it.
MATERIALS = [
    ("Stroke", "Stencil/Stroke", {"_Color": [1, 1, 1, 1], "_StencilMask": 0}),
    ("Mask", "Stencil/Fill", {"_StencilMask": 0}),
    ("Erase", "Stencil/Fill", {"_StencilMask": 1}),
    ("Silhouette", "Sprites/Default", {"_Color": [1, 1, 1, 0.85]}),
    ("Outline", "Sprites/Default", {"_Color": [0.98, 0.92, 0.55, 0.8]}),
    ("Contour", "Sprites/Default", {"_Color": [0.2, 0.22, 0.32, 1]}),
    ("Guide", "Sprites/Default", {"_Color": [0.45, 0.5, 0.62, 1]}),
]


def materials():
    for name, shader, properties in MATERIALS:
        write("Bundles/%s/%sMaterials/%s.mat" % (BUNDLE, COMMON, name),
              {"shader": shader, "properties": properties})


def material(name):
    return common_asset("Materials/%s.mat" % name)


# ---- pictures drawn by code ---------------------------------------------------------------------

def picture_png(width, height, shapes, background=(0, 0, 0, 0)):
    """Shapes (rgba, test(u, v)) painted in order on a width x height picture; u and v run 0 to 1
    from the bottom-left corner."""
    def pixel(x, y):
        u, v = (x + 0.5) / width, 1.0 - (y + 0.5) / height
        found = background
        for rgba, inside in shapes:
            if inside(u, v):
                found = rgba
        return found
    return png(width, height, pixel)


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1.0


def box(u0, v0, u1, v1):
    return lambda u, v: u0 <= u <= u1 and v0 <= v <= v1


def below(v1):
    return lambda u, v: v <= v1


def write_png(bundle, path, data):
    write_bytes("Bundles/%s/%s" % (bundle, path), data)
    return {"asset": "Assets/AssetBundle/" + path, "bundle": bundle}


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor(rooms):
    write("Resources/Configs/Contents/Artgame.asset.json", {
        "type": NS + "ArtgameGameContent",
        "fields": {
            "_id": 8, "_analyticName": "Artgame", "_bundleBaseName": BASE,
            "_serverSaveName": "Artgame", "_saveFileName": "artgame.json",
            "_contentBundleName": BUNDLE,
            # The rooms' headers come with the wagon (the gallery lists the rooms of the bundles
            # on the device; each header's content waits for its room), and so does the
            # game-wide localized bundle of the one language shipped (the voice-over bundles of
            # the shell are another kind, which this game does not use).
            "_additionalContentBundleNames": [header_bundle(n) for n in range(1, rooms + 1)] +
                                             [LOCALIZED_ENGLISH],
            # The wagon and tile as the menu draws them.
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonArtgame.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Artgame"},
                           "BackgroundColor": "#F2C94C",
                           "BookmarkItems": [{"Text": "Ar"}]},
            "_config": common_reference("Configs/ArtgameConfig.asset"),
            "_localizationTemplateBundleName": LOCALIZED,
            # Every room's group is the game-wide bundle: it holds all the rooms' voices.
            "_levelBundleNames": [{"_startLevel": 1,
                                   "_localizationTemplateBundleName": LOCALIZED}],
            "_localizedMusicVolumes": {"_defaultVolume": 0.5,
                                       "_volumes": [{"Language": LANGUAGE, "Volume": 0.5}]},
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Creativity": [{"asset": "Configs/Skills/ArtgameSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/ArtgameSkillExercise.asset.json", {
        "type": NS + "ArtgameSkillExercise",
        "fields": {"_exerciseName": "Colour the pictures", "_levels": [1, 3, 2147483647]}})


# ---- the game's bundle: configuration, root, views, hand ----------------------------------------

def config():
    folder = COMMON
    # Short lines: the game's bundle comes with every start of the app.
    greeting = voice(BUNDLE, folder, "Greeting", "Hello! I am Bunny. Let's paint!")
    hello = voice(BUNDLE, folder, "Hello", "Hello again!")
    more = voice(BUNDLE, folder, "WannaDrawMore", "Paint another one?")
    write_common("Configs/ArtgameConfig.asset", {
        "type": NS + "ArtgameConfig",
        "fields": {
            "_musicTheme": music(),
            "_lineMaterial": material("Stroke"),
            # A stamp every 0.3 world units: the strokes' stamps (1.0 wide) overlap.
            "_meshPointStep": 0.3,
            "_maxLinesCountPerLayer": 1000,
            "_greetingSound": clip_asset(greeting, BUNDLE),
            "_helloSound": clip_asset(hello, BUNDLE),
            "_wannaDrawMoreSound": clip_asset(more, BUNDLE),
            "_helpHand": common_asset("Prefab/HelpHand.prefab"),
            "_galleryView": common_asset("UI/GalleryView.prefab"),
            "_drawingView": common_asset("UI/DrawingView.prefab"),
            "_selectModeView": common_asset("UI/SelectModeView.prefab"),
        }})


def game_root():
    # The camera that shows a picture while it is coloured: a picture lies at the origin, and the
    # picture view fits the camera to its drawing rectangle; a finished picture takes taps on its
    # frame through the camera's 2D raycaster.
    write_common("Prefab/Artgame.prefab", node("Artgame", (0, 0, 0), [
        comp(NS + "ArtgameInformer", _camera=ref("GameCamera", "Platform.Camera"))], [
        node("GameCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.93, 0.9, 0.84), depth=0),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]),
    ]))


def help_hand():
    write("Bundles/%s/%sAnimations/HelpHand.controller" % (BUNDLE, COMMON), {
        "name": "HelpHand", "parameters": [{"name": "Show", "type": "Trigger"}],
        "clips": [clip_doc("Hidden", 1.0, wrap="Loop"),
                  clip_doc("Tap", 1.0, [curve("Hand", "Transform", "m_LocalPosition.y",
                                              [(0, -0.9), (0.5, -0.6), (1.0, -0.9)])],
                           wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden",
                    "states": [trigger_state("Hidden", "Hidden"), trigger_state("Tap", "Tap")],
                    "anyStateTransitions": [{"to": "Tap", "conditions": [
                        {"mode": "If", "parameter": "Show"}]}]}]})
    # A world object over the room's pictures: no collider, so taps go to the picture below.
    write_common("Prefab/HelpHand.prefab", node("HelpHand", (0, 0, -2), [
        comp("Platform.Animator", controller=common_asset("Animations/HelpHand.controller"))], [
        node("Hand", (0.3, -0.9, 0), [], [
            sprite("Palm", (0.8, 1.0), "#FFD9B3", order=900, shape="Circle"),
            sprite("Finger", (0.26, 0.75), "#FFD9B3", (0, 0.7, 0), order=900)]),
    ]))


def gallery_view():
    """The gallery's exit-button view: the exit button (with the glow that calls the child back
    after a story) and the level strip of the rooms."""
    informer = "Velmoor.App.SimpleExitButtonViewInformer"
    strip = ui("LevelStrip", rect((0, 200), (0, 110), (0, 0), (1, 0)),
               [image(color(1, 1, 1, 0.0), raycast=False), comp("Velmoor.App.NavigationPanel")])
    glow = ui("Glow", rect((300, 300), (170, -170), (0, 1)),
              [image(color(1.0, 0.85, 0.3, 0.7), raycast=False)], active=False)
    write_common("UI/GalleryView.prefab", back_key(ui("GalleryView", stretch(), [
        comp(informer, _glowObject=ref("Glow"), _exitButton=ref("ExitButton"))], [
        strip, glow,
        button("ExitButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
               on_click=call(ref("", informer), "OnBackButtonClicked"), icon="Back"),
    ]), "ExitButton"))


def pencil(path, view):
    """The pencil list's item: its colour, its selection mark, the button that picks it (a press
    or a finger sliding onto it) and its bump as it appears."""
    item = ref(path, CONTEXT)
    return ui("Pencil", rect((240, 150)), [
        comp(CONTEXT), image(color(1, 1, 1)),
        comp("Quarn.Engine.UI.ButtonWithEvents", targetGraphic=ref(path, "Platform.Image")),
        bound("ColorBinding", "Color", item),
        comp("Quarn.Engine.UI.BumpAppearAnima")], [
        ui("Selected", rect((280, 40), (0, -90)),
           [dict(image(color(0.2, 0.2, 0.25), raycast=False), enabled=False),
            bound("GraphicVisibilityBoolBinding", "IsSelected", item)]),
    ], active=False)


def drawing_view():
    """The colouring toolbar: the pencil column down the right edge with the eraser above it,
    back and forward at the bottom left, exit at the top left."""
    view = NS + "ArtgameDrawingView"
    context = ref("", view)
    column = "Pencils"
    content = column + "/Viewport/Content"
    pencils = ui(column, rect((300, 1500), (-170, -200), (1, 0.5)), [
        image(color(1, 1, 1, 0.5)),
        comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
             viewport=ref(column + "/Viewport", "Platform.RectTransform"),
             horizontal=False, vertical=True),
        bound("VisibilityBoolBinding", "IsPencilsHidden", context, _invert=True)], [
        ui("Viewport", stretch(), [image(color(1, 1, 1, 0.01)), comp("Platform.RectMask2D")], [
            ui("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)), [
                comp("Platform.VerticalLayoutGroup", m_Spacing=24,
                     m_Padding={"left": 0, "right": 0, "top": 30, "bottom": 30},
                     m_ChildAlignment="UpperCenter", m_ChildControlWidth=False,
                     m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                     m_ChildForceExpandHeight=False),
                comp("Platform.ContentSizeFitter", m_VerticalFit="PreferredSize"),
                comp("UIBinding.Lists.ListBinding", _propId={"Name": "Pencils"},
                     _contextComponent=context, _elementTemplate=ref(content + "/Pencil")),
                comp("UIBinding.Lists.ListBindingButtonCallback",
                     _onClick=[{"target": context, "method": "OnClicked", "dynamic": True}]),
                comp("UIBinding.Lists.ListBindingButtonOnPointerEnterCallback",
                     _onPointerEnter=[{"target": context, "method": "Pencil_PointerEnter",
                                       "dynamic": True}])],
               [pencil(content + "/Pencil", view)])])])
    eraser_controller()
    eraser = ui("Eraser", rect((240, 240), (-200, -180), (1, 1)), [
        image(color(0.98, 0.75, 0.8)),
        comp(NS + "ModalButton", targetGraphic=ref("Eraser", "Platform.Image"))], [
        ui("Look", stretch(), [comp("Platform.Animator",
                                    controller=common_asset("Animations/Eraser.controller"))], [
            ui("Active", rect((270, 270)), [image(color(0.2, 0.2, 0.25, 0.6), raycast=False)],
               active=False)]),
        icon_child("Eraser"),
    ])

    def step_button(name, position, anchor, method, icon, enabled, allowed):
        return button(name, rect((200, 200), position, anchor), color(0.3, 0.6, 0.9),
                      on_click=call(context, method), icon=icon,
                      extra=[bound("VisibilityBoolBinding", enabled, context),
                             bound("InteractableBoolBinding", allowed, context)]
                      if allowed else [bound("VisibilityBoolBinding", enabled, context)])
    write_common("UI/DrawingView.prefab", back_key(ui("DrawingView", stretch(), [
        comp(view, _eraserButton=ref("Eraser", NS + "ModalButton"), _colors=PENCIL_COLORS),
        comp(NS + "PencilPanel", _colors=PENCIL_COLORS)], [
        pencils, eraser,
        step_button("BackButton", (170, 170), (0, 0), "OnBackButtonClicked", "Undo",
                    "IsBackEnabled", "IsBackAllowed"),
        step_button("ForwardButton", (420, 170), (0, 0), "OnForwardButtonClicked", "Redo",
                    "IsForwardEnabled", "IsForwardAllowed"),
        button("ExitButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
               on_click=call(context, "OnExitButtonClicked"), icon="Close",
               extra=[bound("VisibilityBoolBinding", "IsExitEnabled", context)]),
    ]), "ExitButton"))


def eraser_controller():
    # The eraser's look: its "Active" bool shows the frame around the chosen eraser.
    write("Bundles/%s/%sAnimations/Eraser.controller" % (BUNDLE, COMMON), {
        "name": "Eraser", "parameters": [{"name": "Active", "type": "Bool"}],
        "clips": [clip_doc("Off", 1.0, [curve("Active", "GameObject", "m_IsActive",
                                              [(0, 0)])], wrap="Loop"),
                  clip_doc("On", 1.0, [curve("Active", "GameObject", "m_IsActive", [(0, 1)])],
                           wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [
            {"name": "Off", "motion": "Off", "transitions": [
                {"to": "On", "duration": 0,
                 "conditions": [{"mode": "If", "parameter": "Active"}]}]},
            {"name": "On", "motion": "On", "transitions": [
                {"to": "Off", "duration": 0,
                 "conditions": [{"mode": "IfNot", "parameter": "Active"}]}]}]}]})


def select_mode_view():
    """The window of a finished picture: colour it again from scratch, or look at it."""
    informer = NS + "ArtgameSelectModeViewInformer"
    target = ref("", informer)
    panel = ui("Panel", rect((1500, 800)), [image(color(0.98, 0.95, 0.86))], [
        button("ResetButton", rect((500, 420), (-300, -20)), color(0.3, 0.75, 0.35),
               on_click=call(target, "OnResetButtonClicked"), icon="Replay"),
        button("ViewButton", rect((500, 420), (300, -20)), color(0.25, 0.5, 0.95),
               on_click=call(target, "OnViewButtonClicked"), icon="Look"),
        button("CloseButton", rect((160, 160), (680, 330)), color(0.55, 0.55, 0.6),
               on_click=call(target, "OnCloseButtonClicked"), icon="Close"),
    ])
    write_common("UI/SelectModeView.prefab", back_key(ui("SelectModeView", stretch(), [
        comp(informer, _resetButton=ref("Panel/ResetButton", "AdvancedButton"),
             _viewButton=ref("Panel/ViewButton", "AdvancedButton"))], [
        ui("Shade", stretch(), [image(color(0.1, 0.1, 0.2, 0.6))]), panel]), "Panel/CloseButton"))


# ---- the localized bundle -----------------------------------------------------------------------

# The rabbit's greeting: its first trigger with the line's start, every later one that long
# after its own time (the triggers' times add the first one's).
GREETING_TRIGGERS = [(0.2, "Wave"), (1.0, "Jump")]


def localized():
    bundle = LOCALIZED_ENGLISH
    write("Bundles/%s/.bundle.json" % bundle, {})
    write("Bundles/%s/Artgame/Localization/%s/CommonAudioConfig.asset.json" % (bundle, LANGUAGE),
          {"type": NS + "ArtgameLocalizedAudioConfig",
           "fields": {"_rabbitGreetingSoundAnimationTriggers": [
               {"Time": time, "TriggerName": name} for time, name in GREETING_TRIGGERS]}})


# ---- pictures -----------------------------------------------------------------------------------

def polygon_points(points):
    """A closed curve of straight sides through the corners of a counter-clockwise polygon, a
    control point about every world unit, the first point again at the end (the layers move a
    closed curve's last point onto its first). A closed curve is sampled at no fewer points than
    it has, and at one a world unit of its length: a thumbnail's outline, a third as long, keeps
    its shape only with the points."""
    result = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        pieces = max(1, int(round(math.hypot(x1 - x0, y1 - y0))))
        for k in range(pieces):
            t = k / pieces
            result.append((round(x0 + (x1 - x0) * t, 4), round(y0 + (y1 - y0) * t, 4)))
    result.append(points[0])
    return [{"position": v3(x, y), "handle1": v3(), "handle2": v3()} for x, y in result]


def circle_points(cx, cy, r, count=12):
    """A circle of `count` arcs counter-clockwise from its rightmost point. A closed curve is
    sampled at no fewer points than it has, so more arcs make a rounder outline."""
    k = 4.0 / 3.0 * math.tan(math.pi / (2 * count)) * r
    points = []
    for i in range(count + 1):
        a = 2 * math.pi * (i % count) / count
        tx, ty = -math.sin(a) * k, math.cos(a) * k
        x, y = round(cx + r * math.cos(a), 4), round(cy + r * math.sin(a), 4)
        points.append({"position": v3(x, y), "handle1": v3(round(-tx, 4), round(-ty, 4)),
                       "handle2": v3(round(tx, 4), round(ty, 4))})
    return points


def open_points(points):
    return [{"position": v3(x, y), "handle1": v3(), "handle2": v3()} for x, y in points]


# A picture: its name, its character, the regions of its area layer (name, curve points) and the
# lines of its line layer (name, points). The regions keep 1.3 world units apart (two outline
# widths and a stamp), so their colliders do not touch and paint stays in the region it was laid
# in; everything lies clear of the toolbar (the pencils right of x 6.5 on screen).
PICTURES = {
    "House": {
        "regions": [("Wall", polygon_points([(-3.0, -3.4), (2.0, -3.4), (2.0, -0.4),
                                             (-3.0, -0.4)])),
                    ("Roof", polygon_points([(-4.5, 1.3), (3.5, 1.3), (-0.5, 4.3)])),
                    ("Sun", circle_points(5.3, 3.2, 1.0))],
        "lines": [("Ground", open_points([(-5.0, -4.0), (5.0, -4.0)]))],
        "character": ("Bird", (4.6, -1.2), "#2F80ED"),
        "eye": (-5.6, 3.0),
        "background": "garden",
    },
    "Flower": {
        "regions": [("Bloom", circle_points(0.0, 1.6, 1.8)),
                    ("Pot", polygon_points([(-1.5, -4.0), (1.5, -4.0), (1.5, -2.0),
                                            (-1.5, -2.0)]))],
        "lines": [("Stem", open_points([(0.0, -1.6), (0.0, -0.5)])),
                  ("Leaf", open_points([(-3.5, -1.0), (-1.0, -1.0)]))],
        "character": ("Bee", (3.6, 2.6), "#F2C94C"),
        "background": "garden",
    },
    "Boat": {
        "regions": [("Hull", polygon_points([(-3.6, -1.4), (3.6, -1.4), (2.4, -2.8),
                                             (-2.4, -2.8)])),
                    ("Sail", polygon_points([(-0.2, 0.0), (2.8, 0.0), (-0.2, 4.0)]))],
        "lines": [("Mast", open_points([(-0.9, -1.0), (-0.9, 3.8)])),
                  ("Wave", open_points([(-5.0, -3.8), (5.0, -3.8)]))],
        "character": ("Fish", (-4.2, 1.8), "#EB5757"),
        "background": "sea",
    },
}
# The rooms, in order: (room name, analytics name, pictures on the wall with their x, whether the
# room has a story corner).
ROOMS = [
    ("Garden", "Garden", [("House", -4.0), ("Flower", 4.0)], False),
    ("Seaside", "Seaside", [("Boat", -3.0)], True),
]



def level_path(number):
    # The asset manager takes a bundle's levels from the assets named "…Level.asset".
    return "Artgame/Levels/%sLevel.asset" % ROOMS[number - 1][0]


def level_reference(number):
    return {"_path": "Assets/AssetBundle/" + level_path(number),
            "_bundleName": header_bundle(number)}


# The learning plan's colouring levels (tools/learningplan writes them), by asset name: the room's
# level and the picture coloured.
PLAN_LEVELS = {"ArtgameHouse": (level_reference(1), "House")}

# Layer settings: stamps 1.0 wide; a region's outline and collider reach 0.15 past its edge; the
# finger counts as 1.4 wide for the coverage of the contour; 80 % of it completes a layer.
AREA_LAYER = {"_width": 1.0, "_areaOutlineWidth": 0.15, "_drawingFingerWidth": 1.4,
              "_drawingCompleteLengthCoef": 0.8, "_delayAfterCompletion": 1.0,
              "_toCompleteDuration": 1.0, "_toDrawingDuration": 1.0}
LINE_LAYER = {"_width": 0.6, "_areaOutlineWidth": 0.2, "_drawingFingerWidth": 1.2,
              "_drawingCompleteLengthCoef": 0.8, "_delayAfterCompletion": 1.0,
              "_toCompleteDuration": 1.0, "_toDrawingDuration": 1.0}


def layer_fields(settings, sounds):
    fields = {
        "_startSound": sounds["LayerStart"], "_completeSound": sounds["LayerComplete"],
        "_pointMaterial": material("Stroke"), "_maskMaterial": material("Mask"),
        "_eraseLineMaterial": material("Erase"),
        "_countourLinePrefab": ref("ContourLine", "Platform.LineRenderer"),
        "_contourCollisionLayerMask": 1 << CONTOUR_LAYER,
        "_skeletonBone": "",
        "_onCompleted": [],
    }
    fields.update(settings)
    return fields


def area_layer(name, regions, sounds):
    area = NS + "ArtgameAreaDrawingLayerComponent"
    base = "Layers/" + name
    children = []
    for index, (region, points) in enumerate(regions):
        path = base + "/" + region
        children.append(node(region, (0, 0, 0), [
            comp(NS + "SubAreaLayerComponent",
                 _outlineContour=ref(path, "Platform.BezierCurve"),
                 _outlineContourMasks=[], _additionalContours=[], _skeletonBone=""),
            comp("Platform.BezierCurve", resolution=30, closed=True, points=points)]))
    fields = layer_fields(AREA_LAYER, sounds)
    fields.update({
        "_areas": [ref(base + "/" + region, NS + "SubAreaLayerComponent")
                   for region, _ in regions],
        "_areaSilhouetteMaterial": material("Silhouette"),
        "_areaOutlineMaterial": material("Outline"),
        "_drawingModeBackTransparency": 1.0,
    })
    return node(name, (0, 0, 0), [comp(area, **fields)], children)


def line_layer(name, lines, sounds):
    layer = NS + "ArtgameLineDrawingLayerComponent"
    base = "Layers/" + name
    children = [node(line, (0, 0, 0), [comp("Platform.BezierCurve", resolution=30, closed=False,
                                            points=points)])
                for line, points in lines]
    fields = layer_fields(LINE_LAYER, sounds)
    fields.update({
        "_lines": [ref(base + "/" + line, "Platform.BezierCurve") for line, _ in lines],
        "_areaOutlineMaterial": material("Outline"),
    })
    return node(name, (0, 0, 0), [comp(layer, **fields)], children)


def background_png(kind):
    """The coloured scenery that fades in behind a finished picture."""
    if kind == "sea":
        shapes = [((120, 200, 245, 255), lambda u, v: True),
                  ((40, 120, 200, 255), below(0.32)),
                  ((250, 235, 170, 255), below(0.08))]
    else:
        shapes = [((190, 230, 255, 255), lambda u, v: True),
                  ((255, 255, 255, 255), ellipse(0.18, 0.82, 0.09, 0.05)),
                  ((255, 255, 255, 255), ellipse(0.62, 0.88, 0.12, 0.05)),
                  ((125, 200, 110, 255), below(0.22)),
                  ((95, 170, 85, 255), below(0.1))]
    return picture_png(160, 90, shapes)


# The pictures' characters, from the shared library (its fish is the colourful one).
CHARACTER_PICTURES = {"Bird": "Bird", "Bee": "Bee", "Fish": "TropicalFish"}
CHARACTER_PIXELS = 128


def character_png(name):
    return emoji(LIBRARY[CHARACTER_PICTURES[name]], CHARACTER_PIXELS)


# What makes a picture recognisable beyond its zones: line art drawn over the colours (it takes
# no paint and no taps): (kind, points in world units) with kind "line", "loop" or "circle".
DETAIL_INK = (60, 50, 55, 255)
DETAIL_WIDTH = 0.1
DETAIL_PIXELS_PER_UNIT = 60
DETAILS = {
    "House": [("loop", [(-1.3, -3.4), (-1.3, -1.5), (-0.2, -1.5), (-0.2, -3.4)]),
              ("circle", [(-0.45, -2.5, 0.08)]),
              ("loop", [(0.4, -2.0), (1.5, -2.0), (1.5, -1.0), (0.4, -1.0)]),
              ("line", [(0.95, -2.0), (0.95, -1.0)]), ("line", [(0.4, -1.5), (1.5, -1.5)]),
              ("loop", [(-2.7, -2.0), (-1.7, -2.0), (-1.7, -1.0), (-2.7, -1.0)]),
              ("line", [(-2.2, -2.0), (-2.2, -1.0)]), ("line", [(-2.7, -1.5), (-1.7, -1.5)]),
              ("line", [(1.4, 2.875), (1.4, 3.5), (2.1, 3.5), (2.1, 2.35)]),
              # The walls reach up to the roof over the gap between the two zones.
              ("line", [(-3.0, -0.4), (-3.0, 1.3)]), ("line", [(2.0, -0.4), (2.0, 1.3)])] +
             [("line", [(5.3 + 1.3 * c, 3.2 + 1.3 * s), (5.3 + 1.7 * c, 3.2 + 1.7 * s)])
              for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-0.7, -0.7), (0, -1),
                           (0.7, -0.7))],
    "Flower": [("circle", [(1.45 * c, 1.6 + 1.45 * s, 0.75)])
               for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87),
                            (0.5, -0.87))] +
              [("circle", [(0.0, 1.6, 0.65)]),
               ("loop", [(-3.7, -1.0), (-2.6, -0.4), (-1.2, -0.7), (-1.0, -1.0), (-1.2, -1.3),
                         (-2.6, -1.6)]),
               ("line", [(-1.5, -3.4), (1.5, -3.4)])],
    "Boat": [("circle", [(x, -2.05, 0.25)]) for x in (-1.6, 0.0, 1.6)] +
            [("loop", [(-0.9, 3.8), (-2.3, 3.4), (-0.9, 3.0)]),
             ("line", [(-3.0, -3.3), (-2.4, -3.0), (-1.8, -3.3)]),
             ("line", [(1.8, -3.3), (2.4, -3.0), (3.0, -3.3)])],
}


def details_png(name):
    """The picture's line art over its whole drawing rectangle."""
    width, height = DRAWING_SIZE
    ppu = DETAIL_PIXELS_PER_UNIT
    drawing = art.Drawing(round(width * ppu), round(height * ppu))

    def at(x, y):
        return ((x + width / 2) * ppu, (height / 2 - y) * ppu)
    for kind, points in DETAILS[name]:
        if kind == "circle":
            for x, y, r in points:
                cx, cy = at(x, y)
                drawing.ellipse((cx - r * ppu, cy - r * ppu, cx + r * ppu, cy + r * ppu), None,
                                outline=DETAIL_INK, width=DETAIL_WIDTH * ppu)
        else:
            path = [at(x, y) for x, y in points]
            drawing.line(path + path[:1] if kind == "loop" else path, DETAIL_INK,
                         DETAIL_WIDTH * ppu)
    return drawing.png("colouring page details (%s)" % name)


def character(room, picture, name, colour):
    """The picture's character: a skeleton of one slot posed by its animator, "Idle" rocking it
    and "Complete" making it jump and spin."""
    folder = "Pictures/%s/" % picture
    bundle = content_bundle(room)
    del colour
    write_bytes("Bundles/%s/%s%s%s.png" % (bundle, room_folder(room), folder, name),
                character_png(name))
    write_room(room, folder + name + "Skeleton", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "width": 1.6, "height": 1.6}}}}],
        "atlas": [{"texture": name + ".png"}],
        "animations": [
            {"name": "Idle", "duration": 2.0, "bones": {"body": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 1.0, "angle": 6}, {"time": 2.0, "angle": 0}]}}},
            {"name": "Complete", "duration": 1.2, "bones": {"body": {
                "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 1.0},
                              {"time": 1.2, "x": 0, "y": 0}],
                "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 180},
                           {"time": 1.2, "angle": 360}]}}},
        ]})
    write("Bundles/%s/%s%s%s.controller" % (bundle, room_folder(room), folder, name), {
        "name": name,
        "parameters": [{"name": "Complete", "type": "Trigger"},
                       {"name": "Idle", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 2.0, wrap="Loop"), clip_doc("Complete", 1.2)],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"),
            {"name": "Complete", "motion": "Complete",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}],
            "anyStateTransitions": [
                {"to": "Complete", "conditions": [{"mode": "If", "parameter": "Complete"}]},
                {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]}]}]})
    return [comp("Platform.SkeletonAnimator",
                 skeletonDataAsset=room_asset(room, folder + name + "Skeleton.json")),
            comp("Platform.Animator", controller=room_asset(room, folder + name + ".controller"))]


def eye(position):
    """An eye looking at the finger while a stroke is drawn."""
    return node("Eye", position + (-0.5,), [
        comp(NS + "EyeFingerFollower", _eyeRadius=0.18, _focusSpeed=0.12,
             _pupil=ref("Eye/Pupil"))], [
        sprite("White", (0.7, 0.7), "#FFFFFF", order=2500, shape="Circle"),
        sprite("Pupil", (0.3, 0.3), "#1B1B2F", (0, 0, -0.01), order=2501, shape="Circle"),
    ])


def picture(room, name, index, sounds):
    """A picture's template: the picture view over its drawing rectangle, the paper, the
    scenery shown once finished, the card behind its thumbnail, the frame the finished picture
    zooms to, the contour-line template, the two layers and the character."""
    spec = PICTURES[name]
    informer = NS + "ArtgameDrawingInformer"
    area = NS + "ArtgameAreaDrawingLayerComponent"
    lines = NS + "ArtgameLineDrawingLayerComponent"
    character_name, character_at, character_colour = spec["character"]
    scenery = write_png(content_bundle(room), "%sPictures/%s/Background.png" % (room_folder(room),
                                                                                name),
                        background_png(spec["background"]))
    details = write_png(content_bundle(room), "%sPictures/%s/Details.png" % (room_folder(room),
                                                                             name),
                        details_png(name))
    width, height = DRAWING_SIZE
    children = [
        sprite("Paper", (width, height), "#FFFDF5", (0, 0, 4), order=BEHIND),
        node("CompletedBackground", (0, 0, 3.5), [comp(
            "Platform.SpriteRenderer", sprite=scenery, drawMode="Sliced",
            size={"x": width, "y": height}, color=color(1, 1, 1), sortingOrder=BEHIND + 20)],
             active=False),
        node("ThumbnailBackground", (0, 0, 4.5), [comp(
            "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
            size={"x": width + 0.8, "y": height + 0.8}, color=color(1, 1, 1),
            sortingOrder=BEHIND - 20)], active=False),
        node("Bounds", (0, 0, 3), [comp("Platform.BoxCollider2D",
                                        size={"x": width, "y": height})]),
        node("CompleteBounds", (0, 0, 3), [comp("Platform.BoxCollider2D",
                                                size={"x": width - 1.0, "y": height - 0.6})]),
        # Cloned for every outline, guide line and contour; without positions it draws nothing.
        # Its points are world points: a thumbnail's lines get the curves' own (world) points
        # and widths already scaled to the thumbnail, and while a picture is coloured it lies at
        # the origin, where the regions' local points are world points too.
        # Its width is its multiplier: the outlines and mask lines set theirs to their width.
        node("ContourLine", (0, 0, 1), [comp(
            "Platform.LineRenderer", widthMultiplier=0.12, startWidth=1.0, endWidth=1.0,
            numCapVertices=4, numCornerVertices=2, useWorldSpace=True,
            materials=[material("Contour")])]),
        node("Layers", (0, 0, 0), [], [area_layer("Colours", spec["regions"], sounds),
                                       line_layer("Lines", spec["lines"], sounds)]),
        node("Details", (0, 0, 0.5), [comp(
            "Platform.SpriteRenderer", sprite=details, drawMode="Sliced",
            size={"x": width, "y": height}, color=color(1, 1, 1), sortingOrder=DETAILS_ORDER)]),
        node(character_name, character_at + (-0.6,),
             character(room, name, character_name, character_colour), active=False),
    ]
    if "eye" in spec:
        children.append(eye(spec["eye"]))
    write_room(room, drawing_path(name), node("Drawing", (0, 0, 0), [
        comp(informer,
             _skeletonAnimator=ref(character_name, "Platform.SkeletonAnimator"),
             _startDelay=1.0,
             _startSound=sounds["PictureStart"], _drawSound=sounds["Draw"],
             _completeSound=sounds["PictureComplete"],
             _thumbnailBackground=ref("ThumbnailBackground", "Platform.SpriteRenderer"),
             _completedBackground=ref("CompletedBackground"),
             _boundsCollider=ref("Bounds", "Platform.BoxCollider2D"),
             _completeBounds=ref("CompleteBounds", "Platform.BoxCollider2D"),
             _onStartState=[], _onCompletedState=[], _onThumbnailState=[],
             _onThumbnailCompletedState=[],
             _drawingToPictureDuration=2.0, _completionAnimationDuration=3.0,
             _layerOrder=[ref("Layers/Colours", area), ref("Layers/Lines", lines)],
             _index=index)], children))
    return room_reference(room, drawing_path(name))


# ---- rooms --------------------------------------------------------------------------------------

def rabbit_controller(room):
    """The rabbit: "Wave", "Jump" and "Celebrate" on the body, and the mouth open while its
    "Talk" bool is on (the voice's spectrum switches it)."""
    write("Bundles/%s/%sRabbit.controller" % (content_bundle(room), room_folder(room)), {
        "name": "Rabbit",
        "parameters": [{"name": "Wave", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                       {"name": "Celebrate", "type": "Trigger"},
                       {"name": "Talk", "type": "Bool"}],
        "clips": [
            clip_doc("Idle", 2.0, [curve("Body", "Transform", "m_LocalScale.y",
                                         [(0, 1.0), (1.0, 1.03), (2.0, 1.0)])], wrap="Loop"),
            clip_doc("Wave", 0.8, [curve("Body/EarRight", "Transform", "localEulerAnglesRaw.z",
                                         [(0, 0), (0.2, -25), (0.4, 10), (0.6, -25), (0.8, 0)])]),
            clip_doc("Jump", 0.6, [curve("Body", "Transform", "m_LocalPosition.y",
                                         [(0, 0), (0.3, 0.6), (0.6, 0)])]),
            clip_doc("Celebrate", 1.2, [curve("Body", "Transform", "m_LocalPosition.y",
                                              [(0, 0), (0.3, 0.7), (0.6, 0), (0.9, 0.7),
                                               (1.2, 0)])]),
            clip_doc("Closed", 1.0, [curve("Body/Mouth", "Transform", "m_LocalScale.y",
                                           [(0, 0.3)])], wrap="Loop"),
            clip_doc("Talking", 0.3, [curve("Body/Mouth", "Transform", "m_LocalScale.y",
                                            [(0, 0.3), (0.15, 1.0), (0.3, 0.3)])], wrap="Loop"),
        ],
        "layers": [
            {"name": "Base Layer", "defaultState": "Idle", "states": [
                trigger_state("Idle", "Idle")] + [
                {"name": n, "motion": n,
                 "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}
                for n in ("Wave", "Jump", "Celebrate")],
             "anyStateTransitions": [{"to": n, "conditions": [{"mode": "If", "parameter": n}]}
                                     for n in ("Wave", "Jump", "Celebrate")]},
            {"name": "Mouth", "defaultWeight": 1.0, "defaultState": "Closed", "states": [
                {"name": "Closed", "motion": "Closed", "transitions": [
                    {"to": "Talking", "duration": 0,
                     "conditions": [{"mode": "If", "parameter": "Talk"}]}]},
                {"name": "Talking", "motion": "Talking", "transitions": [
                    {"to": "Closed", "duration": 0,
                     "conditions": [{"mode": "IfNot", "parameter": "Talk"}]}]}]},
        ]})
    return room_asset(room, "Rabbit.controller")


def rabbit(room, name, position, base):
    """The rabbit drawn as shapes, its animator and the mouth switcher its voice drives."""
    path = base + name
    return node(name, position, [
        comp("Platform.Animator", controller=rabbit_controller(room)),
        comp("AudioSpectrumDataAnimatorBooleanSwitcher", _animator=ref(path, "Platform.Animator"),
             _booleanName="Talk")], [
        node("Body", (0, 0, 0), [], [
            sprite("Torso", (1.6, 1.9), "#F5F5F5", (0, -0.3, 0), order=700, shape="Circle"),
            sprite("Head", (1.3, 1.2), "#FFFFFF", (0, 0.9, -0.01), order=701, shape="Circle"),
            sprite("EarLeft", (0.35, 1.2), "#FFFFFF", (-0.3, 1.9, 0.01), order=699,
                   shape="Circle"),
            node("EarRight", (0.3, 1.4, 0.01), [], [
                sprite("Ear", (0.35, 1.2), "#FFFFFF", (0, 0.5, 0), order=699, shape="Circle")]),
            sprite("EyeLeft", (0.16, 0.16), "#222233", (-0.25, 1.0, -0.02), order=702,
                   shape="Circle"),
            sprite("EyeRight", (0.16, 0.16), "#222233", (0.25, 1.0, -0.02), order=702,
                   shape="Circle"),
            node("Mouth", (0, 0.62, -0.02), [], [
                sprite("Shape", (0.34, 0.2), "#E57373", order=703, shape="Circle")],
                 scale=(1.0, 0.3)),
        ]),
    ])


def frame_controller(room):
    # "State": 0 unfinished, 1 just finished (the stars come), 2 finished (they stay).
    write("Bundles/%s/%sFrame.controller" % (content_bundle(room), room_folder(room)), {
        "name": "Frame", "parameters": [{"name": "State", "type": "Int"}],
        "clips": [clip_doc("Plain", 1.0, [curve("Stars", "GameObject", "m_IsActive", [(0, 0)])],
                           wrap="Loop"),
                  clip_doc("Finished", 1.0, [
                      curve("Stars", "GameObject", "m_IsActive", [(0, 1)]),
                      curve("Stars", "Transform", "m_LocalScale.x", [(0, 0.2), (0.6, 1.0)]),
                      curve("Stars", "Transform", "m_LocalScale.y", [(0, 0.2), (0.6, 1.0)])]),
                  clip_doc("Done", 1.0, [curve("Stars", "GameObject", "m_IsActive", [(0, 1)])],
                           wrap="Loop")],
        # From the plain look only: "State" stays set, and a transition from any state would
        # start the stars again every frame.
        "layers": [{"name": "Base Layer", "defaultState": "Plain", "states": [
            {"name": "Plain", "motion": "Plain", "transitions": [
                {"to": "Finished", "duration": 0, "conditions": [
                    {"mode": "Equals", "parameter": "State", "threshold": 1}]},
                {"to": "Done", "duration": 0, "conditions": [
                    {"mode": "Equals", "parameter": "State", "threshold": 2}]}]},
            {"name": "Finished", "motion": "Finished",
             "transitions": [{"to": "Done", "exitTime": 1.0, "hasExitTime": True}]},
            trigger_state("Done", "Done")]}]})
    return room_asset(room, "Frame.controller")


def gallery_picture(room, name, x, base, click):
    """A picture on the wall: the slot its thumbnail fills (its collider takes the taps and
    drags) and the frame whose stars come once it is finished."""
    path = base + name
    return node(name, (x, 0.8, 0), [
        comp(NS + "ArtgameGalleryPictureInformer", _pictureName=name,
             _boxCollider2=ref(path, "Platform.BoxCollider2D"), _onCompleted=[],
             _onCompletedState=[], _animators=[ref(path + "/Frame", "Platform.Animator")],
             _paintingClickSound=click),
        comp("Platform.BoxCollider2D", size={"x": SLOT[0], "y": SLOT[1]})], [
        node("Frame", (0, 0, 0.2), [comp("Platform.Animator", controller=frame_controller(room))],
             [sprite("Wood", (SLOT[0] + 0.6, SLOT[1] + 0.6), "#A1724E", order=BEHIND - 60),
              node("Stars", (0, 0, -0.3), [], [
                  sprite("Star%d" % i, (0.5, 0.5), "#F2C94C", (sx, sy, 0), order=1800,
                         shape="Star")
                  for i, (sx, sy) in enumerate([(-2.6, 1.55), (2.6, 1.55), (0, 1.7)])],
                   active=False)]),
    ])


def story(room, base):
    """The story corner: the item the child taps (it bobs every 2 s), and the story itself, the
    rabbit telling it, hidden until then."""
    line = voice(content_bundle(room), room_folder(room), "Story",
                 "Once upon a time, a little boat sailed to the sea, and a fish said hello.")
    story_sound = sound_asset(content_bundle(room), line)
    skeleton = "Bundles/%s/%sStoryBook.json" % (content_bundle(room), room_folder(room))
    write_bytes(skeleton.replace(".json", ".png"),
                picture_png(48, 48, [((155, 81, 224, 255), box(0.1, 0.15, 0.9, 0.85)),
                                     ((255, 255, 255, 255), box(0.48, 0.2, 0.52, 0.8))]))
    write(skeleton, {
        "bones": [{"name": "root"}, {"name": "book", "parent": "root"}],
        "slots": [{"name": "book", "bone": "book", "attachment": "book"}],
        "skins": [{"name": "default", "attachments": {"book": {"book": {
            "width": 1.4, "height": 1.4}}}}],
        "atlas": [{"texture": "StoryBook.png"}],
        "animations": [
            {"name": "Idle", "duration": 1.0},
            {"name": "Tap", "duration": 0.6, "bones": {"book": {"scale": [
                {"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.2, "y": 1.2},
                {"time": 0.6, "x": 1, "y": 1}]}}}]})
    item = node("StoryItem", (6.5, -2.6, -0.2), [
        comp(NS + "ArtgameGalleryEducationItemInformer",
             _skeletonAnimation=ref(base + "StoryItem", "Platform.SkeletonAnimation"),
             _mode="Portal"),
        comp("Platform.SkeletonAnimation", skeletonDataAsset=room_asset(room, "StoryBook.json"),
             animationName="Idle", loop=True),
        comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.6})])
    teller = rabbit(room, "Teller", (-3.0, -1.8, -0.3), "Education/")
    education = node("Education", (0, 0, 0), [
        comp(NS + "ArtgameEducationInformer", _animator=ref("Education/Teller",
                                                            "Platform.Animator"),
             _sound=story_sound)], [
        sprite("Stage", (20, 10), "#FCE9D8", (0, 0, 4), order=BEHIND - 90),
        sprite("Book", (5, 3.6), "#9B51E0", (2.5, 0.5, 1), order=600),
        teller], active=False)
    return item, education


def room_sounds(room, first_visit):
    bundle, folder = content_bundle(room), room_folder(room)
    welcome = sound_asset(bundle, voice(bundle, folder, "Welcome", first_visit))
    done = sound_asset(bundle, voice(bundle, folder, "PaintingCompleted",
                                     "What a beautiful picture!"))
    return welcome, done


def room_template(number, name, pictures, has_story, sounds):
    """A room: its camera (dragged sideways within the room's borders), the wall that passes
    drags to it, the pictures, the rabbit and, in a room with one, the story."""
    base = "Main/"
    welcome, done = room_sounds(number, "This is the %s room. Let's paint!" % name.lower())
    wall = node("Wall", (0, 0, 5), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": 2 * ROOM_HALF_WIDTH + 2, "y": 12},
             color=color(0.98, 0.9, 0.75) if number == 1 else color(0.8, 0.92, 0.98),
             sortingOrder=BEHIND - 100),
        comp("Platform.BoxCollider2D", size={"x": 2 * ROOM_HALF_WIDTH + 2, "y": 12}),
        comp(NS + "ArtgameGalleryItemInformer")], [
        sprite("Floor", (2 * ROOM_HALF_WIDTH + 2, 2.4), "#B98B5E", (0, -3.9, -0.1),
               order=BEHIND - 99)])
    main_children = [wall, node("Pictures", (0, 0, 0), [], [
        gallery_picture(number, picture_name_, x, base + "Pictures/", sounds["Click"])
        for picture_name_, x in pictures])]
    main_children.append(rabbit(number, "Rabbit", (0.0, -2.6, -0.5), base))
    children = [
        node("RoomCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.95, 0.93, 0.88), depth=0),
            # The view stays inside the room; y holds the view exactly, so it stays level.
            comp("Velmoor.Lib.Cameras.BoundedCamera",
                 CameraBounds={"center": v3(), "size": v3(2 * ROOM_HALF_WIDTH, 2 * ORTHO, 0)}),
            comp("Velmoor.Lib.Cameras.DraggableCamera", AllowYAxisDrag=False),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]),
        node("LeftBorder", (-ROOM_HALF_WIDTH, 0, 0)),
        node("RightBorder", (ROOM_HALF_WIDTH, 0, 0)),
    ]
    fields = {
        "_pictures": [ref(base + "Pictures/" + p, NS + "ArtgameGalleryPictureInformer")
                      for p, _ in pictures],
        "_camera": ref("RoomCamera", "Velmoor.Lib.Cameras.BoundedCamera"),
        "_welcomingAnimator": ref(base + "Rabbit", "Platform.Animator"),
        "_celebrateAnimators": [ref(base + "Rabbit", "Platform.Animator")],
        "_welcomingSound": welcome,
        "_paintingCompletedSound": done,
        "_main": ref("Main"),
        "_leftBorder": ref("LeftBorder", "Platform.Transform"),
        "_rightBorder": ref("RightBorder", "Platform.Transform"),
    }
    if has_story:
        item, education = story(number, base)
        main_children.append(item)
        children.append(education)
        fields["_education"] = ref("Education", NS + "ArtgameEducationInformer")
    children.insert(1, node("Main", (0, 0, 0), [], main_children))
    write_room(number, "Room.prefab", node("Room", (0, 0, 0), [
        comp(NS + "ArtgameRoomInformer", **fields)], children))
    return room_reference(number, "Room.prefab")


def room(number, name, analytics, pictures, has_story, sounds):
    """The room's header bundle (its level, needing the room's content) and its content."""
    # The room's content uses the game's bundle (materials, sounds), loaded beside it in the game.
    write("Bundles/%s/.bundle.json" % header_bundle(number),
          {"dependencies": [content_bundle(number)]})
    write("Bundles/%s/.bundle.json" % content_bundle(number), {})
    drawings = [picture(number, p, index + 1, sounds) for index, (p, _) in enumerate(pictures)]
    room_ref = room_template(number, name, pictures, has_story, sounds)
    # The header's dependency on the room's content bundle ties the level to it; the level's
    # ContentLink (an asset in that bundle in the original) would have to name a bundle that is
    # not loaded yet, so it stays empty.
    write("Bundles/%s/%s.json" % (header_bundle(number), level_path(number)), {
        "type": NS + "ArtgameSelectableLevel",
        # Room records are kept by the rooms' index, from 0; room ids from 1.
        "fields": {"_id": number, "_displayName": str(number),
                   "_analyticsName": "Artgame_" + analytics, "_index": number - 1,
                   "_roomName": name, "Room": room_ref, "Drawings": drawings}})


# ---- main ---------------------------------------------------------------------------------------

def common_sounds():
    return {
        "LayerStart": effect("LayerStart", 0.25, 660, 0.2),
        "LayerComplete": effect("LayerComplete", 0.35, 784, 0.3),
        "PictureStart": effect("PictureStart", 0.4, 523, 0.5),
        "PictureComplete": effect("PictureComplete", 0.8, 523, 1.0),
        "Draw": effect("Draw", 0.6, 300),
        "Click": effect("Click", 0.08, 880),
    }


def main():
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor(len(ROOMS))
    exercise()
    materials()
    sounds = common_sounds()
    config()
    game_root()
    help_hand()
    gallery_view()
    drawing_view()
    select_mode_view()
    localized()
    for number, (name, analytics, pictures, has_story) in enumerate(ROOMS, start=1):
        room(number, name, analytics, pictures, has_story, sounds)


if __name__ == "__main__":
    main()
