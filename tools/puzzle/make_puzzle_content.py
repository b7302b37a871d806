#!/usr/bin/env python3
"""Writes the jigsaw puzzle's documents under content/: its content descriptor
"Configs/Contents/Puzzles" (the general configuration with a difficulty set per age band of
"Configs/DifficultySets", the youngest with the 3×3/4×4 switch), its skill exercise, the game's
bundle "puzzles-content" (the view, the piece, slot and hint templates, the grey silhouette
material, the effects and the scenery) and two bundles per level: the header
"puzzles-level-<n>" holding only the level, which comes with the game, and its content
"puzzles-level-<n>-content" (the animated picture, a skeleton with "idle" and "Interacting", its
songs, and the English hello and caption clips spoken by espeak-ng), fetched when the level is
chosen. Writes only its own files, the same bytes on every run. Run from the repository root;
the output is committed, so a build needs no Python."""

import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, color, comp, image, rect, ref,  # noqa: E402
                                stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import node, sprite, tone, wav_bytes, write_bytes  # noqa: E402
from make_alphabet_content import write_speech  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402

NS = "Velmoor.App.Puzzle."
BASE = "puzzles"
BUNDLE = BASE + "-content"
COMMON = "Puzzles/Common/"
LANGUAGE = "English"
RICH = "Platform.RichTextUI"
# The root canvas is 2048 units high; at 1280 × 720 a unit is 720 / 2048 px.
UNIT = 720.0 / 2048.0
# The board, in canvas units from the view's centre.
BOARD_SIZE = 1300
BOARD_POS = (-520, -40)
# The tray's spawn spots, in canvas units from the view's centre: a 3 × 3 and a 4 × 4 grid.
TRAY3 = [(700 + 350 * c, 450 - 450 * r) for r in range(3) for c in range(3)]
TRAY4 = [(620 + 260 * c, 600 - 400 * r) for r in range(4) for c in range(4)]
INK = color(0.12, 0.14, 0.3)
# BackgroundStyle values.
STANDART, PICTURE, PICTURE_WITH_LINES, NO = 0, 1, 2, 3
# PuzzleDimension values.
PUZZLE_3X3, PUZZLE_4X4 = 0, 1
SONGS = 3
SONG_SECONDS = 2.5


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


def content_bundle(number):
    return header_bundle(number) + "-content"


def level_folder(number):
    return "Puzzles/Levels/Level%d/" % number


def level_asset(number, name):
    return {"asset": "Assets/AssetBundle/" + level_folder(number) + name,
            "bundle": content_bundle(number)}


def level_reference(number, name):
    return {"_path": "Assets/AssetBundle/" + level_folder(number) + name,
            "_bundleName": content_bundle(number)}


def level_name(name):
    # The asset manager lists a bundle's assets named "…level.asset" as its levels.
    return name.lower() + "_level"


def header_reference(number, name):
    return {"_path": "Assets/AssetBundle/Puzzles/Levels/%s.asset" % level_name(name),
            "_bundleName": header_bundle(number)}


# ---- the levels ---------------------------------------------------------------------------------

# (asset name, the word with its syllables, what the picture shows, the hello line)
LEVELS = [
    ("Apple", "ap|ple", "apple", "Let's put the picture together!"),
    ("Sunflower", "sun|flo|wer", "flower", "Let's build a picture!"),
    ("Fish", "fish", "fish", "Where do the pieces go?"),
]
# The song melodies per level: note frequencies, each played for the same time.
MELODIES = [
    [[523, 587, 659, 523], [659, 698, 784, 659], [784, 659, 587, 523]],
    [[392, 440, 494, 392], [494, 523, 587, 494], [587, 494, 440, 392]],
    [[440, 523, 659, 523], [659, 587, 523, 440], [349, 440, 523, 440]],
]

# The plan's puzzle level on a Logic island: (asset name of the plan level, the puzzle level).
PLAN_LEVELS = {"PuzzleApple": header_reference(1, "Apple")}

# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Logic": [{"asset": "Configs/Skills/PuzzleSkillExercise"}]}


# ---- the descriptor and the skill exercise ------------------------------------------------------

def difficulty_sets():
    """The sets of the app's configuration, youngest first."""
    with open(os.path.join(ROOT, "Resources/Configs/DifficultySets.asset.json"),
              encoding="utf-8") as source:
        return json.load(source)["fields"]["Sets"]


def difficulty_set(index, name):
    # The youngest children may switch between 3 × 3 and 4 × 4 (a fine grid of 0 shows the
    # switch); the others see their outlines, then a silhouette too.
    styles = [PICTURE_WITH_LINES, STANDART, PICTURE_WITH_LINES]
    return {"_setName": name, "_squareGridSize": 0 if index == 0 else 30,
            "_puzzleGridSizeX": 3, "_puzzleGridSizeY": 3,
            "_backgroundStyle": styles[min(index, len(styles) - 1)]}


def descriptor(sets):
    write("Resources/Configs/Contents/Puzzles.asset.json", {
        "type": NS + "PuzzleGameContent",
        "fields": {
            "_id": 1, "_analyticName": "Puzzles", "_bundleBaseName": BASE,
            "_serverSaveName": "Puzzles", "_saveFileName": "puzzles.json",
            "_contentBundleName": BUNDLE,
            # The level headers come with the wagon (the state lists the levels of the bundles
            # on the device when it starts); each header's content waits for its level.
            "_additionalContentBundleNames": [header_bundle(n + 1) for n in range(len(LEVELS))],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonPuzzles.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Puzzles"},
                           "BackgroundColor": "#6FCF97",
                           "BookmarkItems": [{"Text": "Pu"}]},
            "_puzzleGeneralConfig": {
                "_viewInformer": common_reference("UI/PuzzleView.prefab"),
                "_arrowWithHandPrefab": common_reference("Prefabs/ArrowWithHand.prefab"),
                "_piecePrefab": common_reference("Prefabs/Piece.prefab"),
                "_pieceContainerPrefab": common_reference("Prefabs/PieceContainer.prefab"),
                "_backGreyMaterial": common_reference("Materials/BackGrey.mat"),
                "_difficultySetSettings": [difficulty_set(i, s["Name"])
                                           for i, s in enumerate(sets)],
            },
            "_puzzleGameScene": common_reference("Prefabs/PuzzleScene.prefab"),
            "_localizedMusicVolumes": {"_defaultVolume": 0.6,
                                       "_volumes": [{"Language": LANGUAGE, "Volume": 0.6}]},
        }})


def exercise():
    write("Resources/Configs/Skills/PuzzleSkillExercise.asset.json", {
        "type": NS + "PuzzleSkillExercise",
        "fields": {"_exerciseName": "Put the pictures together",
                   "_levels": [1, 3, 2147483647]}})


# ---- sounds, materials ------------------------------------------------------------------------

# (file, seconds, frequency, glide)
EFFECTS = [("Take", 0.12, 660, 0.3), ("Return", 0.2, 440, -0.3), ("Dropped", 0.2, 880, 0.2),
           ("Completed", 0.8, 523, 1.0), ("LetsPlay", 0.3, 600, 0.5)]


def sounds():
    for name, seconds, frequency, glide in EFFECTS:
        write_bytes("Bundles/%s/%sSounds/%s.wav" % (BUNDLE, COMMON, name),
                    tone(seconds, frequency, glide=glide))


def melody(notes, seconds=SONG_SECONDS, rate=8000, volume=0.22):
    """The notes one after another, each a soft tone with a quick fade at both ends."""
    per = int(seconds * rate / len(notes))
    fade = max(1, int(0.02 * rate))
    samples = []
    for frequency in notes:
        phase = 0.0
        for i in range(per):
            phase += 2 * math.pi * frequency / rate
            samples.append(volume * math.sin(phase) * min(1.0, i / fade, (per - i) / fade))
    return wav_bytes(samples, rate)


def materials():
    write("Bundles/%s/%sMaterials/Piece.mat" % (BUNDLE, COMMON),
          {"shader": "Sprites/Default", "properties": {"_Color": [1, 1, 1, 1]}})
    write("Bundles/%s/%sMaterials/Shadow.mat" % (BUNDLE, COMMON),
          {"shader": "Sprites/Default", "properties": {"_Color": [0.2, 0.15, 0.1, 0.35]}})
    write("Bundles/%s/%sMaterials/BackGrey.mat" % (BUNDLE, COMMON),
          {"shader": "Sprites/Default", "properties": {"_Color": [0.55, 0.55, 0.55, 0.45]}})
    write("Bundles/%s/%sMaterials/Outline.mat" % (BUNDLE, COMMON),
          {"shader": "Sprites/Default", "properties": {"_Color": [0.45, 0.32, 0.2, 1]}})


# ---- the scenery and the templates ------------------------------------------------------------

def scene():
    # World units are screen pixels, as the view's overlay canvas has them; the informer keeps
    # the camera on the screen.
    write_common("Prefabs/PuzzleScene.prefab", node("PuzzleScene", (0, 0, 0), [
        comp(NS + "PuzzleSceneInformer", _camera=ref("PuzzleSceneCamera", "Platform.Camera"))], [
        node("PuzzleSceneCamera", (640, 360, -100), [
            comp("Platform.Camera", orthographic=True, orthographicSize=360.0,
                 nearClipPlane=0.1, farClipPlane=1000.0, clearFlags="SolidColor",
                 backgroundColor=color(0.96, 0.9, 0.78), depth=0),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]),
        sprite("Table", (6000, 3000), "#F3E3C3", (640, 360, 500), order=-2000),
    ]))


def piece():
    """A piece: the draggable root with its body, the scaled first child holding the picture's
    mesh, its outline and its shadow, and the hit area."""
    body = node("Body", (0, 0, 0), [], [
        node("Shadow", (5, -5, 0.2), [comp("Platform.MeshFilter"), comp(
            "Platform.MeshRenderer", materials=[common_asset("Materials/Shadow.mat")])]),
        node("Mesh", (0, 0, 0), [comp("Platform.MeshFilter"), comp(
            "Platform.MeshRenderer", materials=[common_asset("Materials/Piece.mat")])]),
        node("Outline", (0, 0, -0.1), [comp(
            "Platform.LineRenderer", startWidth=2.5, endWidth=2.5, useWorldSpace=False,
            numCornerVertices=1, materials=[common_asset("Materials/Outline.mat")])]),
    ])
    write_common("Prefabs/Piece.prefab", node("Piece", (0, 0, 0), [
        comp("Platform.Rigidbody2D", gravityScale=0.0),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp("Velmoor.App.Common.PuzzleCargoInformer",
             PuzzleMeshRenderer=ref("Body/Mesh", "Platform.MeshRenderer"),
             OutlineLineRenderer=ref("Body/Outline", "Platform.LineRenderer"),
             ShadowMeshRenderer=ref("Body/Shadow", "Platform.MeshRenderer"),
             ReturnSpeed=3000.0)], [
        body,
        # A trigger, so that loose pieces lying over each other do not push apart.
        node("HitArea", (0, 0, 0), [comp("Platform.BoxCollider2D", size={"x": 100, "y": 100},
                                         isTrigger=True)]),
    ]))


def piece_container():
    write_common("Prefabs/PieceContainer.prefab", node("PieceContainer", (0, 0, 0), [
        comp("Velmoor.App.Common.ContainerInformer", RequiredAmount=1),
        comp("Platform.BoxCollider2D", size={"x": 40, "y": 40}, isTrigger=True)], [
        node("Outline", (0, 0, 0), [comp(
            "Platform.LineRenderer", startWidth=3.0, endWidth=3.0, useWorldSpace=False,
            numCornerVertices=1, sortingOrder=-945,
            materials=[common_asset("Materials/Outline.mat")])]),
    ]))


def arrow_with_hand():
    write_common("Prefabs/ArrowWithHand.prefab", node("ArrowWithHand", (0, 0, -5), [
        comp("Velmoor.App.TutorialArrowWithHand",
             _arrowBody=ref("Body", "Platform.LineRenderer"),
             _arrowHead=ref("Head", "Platform.Transform"), _arrowHeadLenght=24.0,
             _hand=ref("Hand"), _moveTime=3.0, _hideTime=2.0)], [
        node("Body", (0, 0, 0), [comp(
            "Platform.LineRenderer", startWidth=10.0, endWidth=10.0, useWorldSpace=True,
            sortingOrder=400, colorGradient={
                "colorKeys": [{"color": color(0.3, 0.7, 0.4), "time": 0},
                              {"color": color(0.95, 0.45, 0.1), "time": 1}],
                "alphaKeys": [{"alpha": 0.9, "time": 0}, {"alpha": 0.9, "time": 1}]})]),
        sprite("Head", (40, 40), "#F2994A", order=401, shape="Star"),
        node("Hand", (0, 0, 0), [], [
            sprite("Palm", (46, 56), "#FFD9B3", (14, -30, 0), order=402, shape="Circle"),
            sprite("Finger", (16, 40), "#FFD9B3", (4, -4, 0), order=402)]),
    ]))


def spots(name, positions):
    return ui(name, rect((0, 0)), [], [ui("Spot%d" % i, rect((10, 10), p))
                                       for i, p in enumerate(positions)])


def caption():
    path = "Caption"
    colors = {"SyllableNormalColor": INK, "SyllableNormalOutlineColor": color(1, 1, 1),
              "SyllableHighlightedColor": color(0.95, 0.45, 0.1),
              "SyllableDelimeterColor": color(0.55, 0.55, 0.65),
              "SyllableDelimeterOutlineColor": color(1, 1, 1)}
    # The syllable template marks where the word rests once the caption has played.
    # Its outer label sizes a part; the visible text is its child.
    template = ui("Syllable", rect((180, 200), (0, 640)), [
        comp(RICH, m_text="", m_fontSize=170, m_Color=color(0, 0, 0, 0),
             m_textAlignment="Center", m_RaycastTarget=False)], [
        ui("Visible", stretch(), [comp(RICH, m_text="", m_fontSize=170, m_Color=INK,
                                       m_textAlignment="Center", m_RaycastTarget=False)])])
    container = ui("Container", rect((1300, 220)), [
        comp("Platform.HorizontalLayoutGroup", m_Spacing=6, m_ChildAlignment="MiddleCenter",
             m_ChildControlWidth=True, m_ChildControlHeight=True,
             m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False)])
    return ui(path, rect((1300, 220), (BOARD_POS[0], 180)), [
        comp("Velmoor.App.DividedWordInformer", _container=ref(path + "/Container"),
             _syllableTemplate=ref(path + "/Syllable", RICH), _colors=colors,
             _durations={"FadeDuration": 0.3, "HighlightDuration": 0.2},
             _syllableDelimeter="-")], [container, template])


def notes():
    buttons = []
    for k in range(SONGS):
        buttons.append(button("Note%d" % k, rect((220, 220), (-300 + 300 * k, 0)),
                              color(0.55, 0.6, 0.85), children=[
            ui("Lit", stretch(), [image(color(1.0, 0.75, 0.2, 0.0), raycast=False)]),
            ui("Label", stretch(), [comp(RICH, m_text="\u266a", m_fontSize=150,
                                         m_Color=color(1, 1, 1), m_textAlignment="Center",
                                         m_RaycastTarget=False)])]))
    return ui("Notes", rect((1000, 260), (1050, 700)),
              [comp("Platform.CanvasGroup", m_Alpha=0.0, m_Interactable=False)], buttons)


def view():
    strip = ui("LevelStrip", rect((0, 200), (0, 110), (0, 0), (1, 0)),
               [image(color(1, 1, 1, 0.35), raycast=False), comp("Velmoor.App.NavigationPanel")])
    overlay = ui("Loading", stretch(), [comp("Platform.CanvasGroup", m_Alpha=0.0,
                                             m_BlocksRaycasts=False),
                                        image(color(0.1, 0.1, 0.2, 0.8), raycast=False)],
                 active=False)
    # The tap on the finished picture reaches this trigger through the scenery camera's physics
    # raycaster; the canvas leaves the board clear for the pieces.
    trigger = ui("PictureTrigger", rect((BOARD_SIZE, BOARD_SIZE), BOARD_POS), [
        comp("Platform.BoxCollider2D", size={"x": BOARD_SIZE, "y": BOARD_SIZE}, isTrigger=True),
        comp("Platform.EventTrigger")])
    hand = ui("TapHand", rect((160, 200), (BOARD_POS[0] + 300, BOARD_POS[1] - 300)), [], [
        ui("Palm", rect((140, 160), (0, -20)), [image(color(1.0, 0.85, 0.7), raycast=False)]),
        ui("Finger", rect((50, 120), (-30, 90)), [image(color(1.0, 0.85, 0.7), raycast=False)]),
    ], active=False)
    switch = button("SwitchButton", rect((220, 220), (-170, -170), (1, 1)),
                    color(0.3, 0.6, 0.9), children=[
        ui("Face9", stretch(), [image(color(0.3, 0.75, 0.45), raycast=False)], [
            ui("Label", stretch(), [comp(RICH, m_text="3", m_fontSize=120, m_Color=color(1, 1, 1),
                                         m_textAlignment="Center", m_RaycastTarget=False)])]),
        ui("Face16", stretch(), [image(color(0.85, 0.45, 0.3), raycast=False)], [
            ui("Label", stretch(), [comp(RICH, m_text="4", m_fontSize=120, m_Color=color(1, 1, 1),
                                         m_textAlignment="Center", m_RaycastTarget=False)])])])
    retry = ui("RetryPanel", rect((300, 300), (1050, -250)), [], [
        button("RetryButton", rect((260, 260)), color(0.95, 0.6, 0.2), text="\u21bb",
               text_size=150)], active=False)
    sound = lambda name: common_asset("Sounds/%s.wav" % name)
    write_common("UI/PuzzleView.prefab", back_key(ui("PuzzleView", stretch(), [
        comp("Velmoor.App.FadingViewHandler", LoadingCanvas=ref("Loading", "Platform.CanvasGroup")),
        comp("Platform.AudioSource", playOnAwake=False),
        comp(NS + "PuzzleViewInformer",
             _navigationPanel=ref("LevelStrip", "Velmoor.App.NavigationPanel"),
             FadeoutImage=ref("Fadeout", "Platform.Image"),
             _backButton=ref("BackButton", "AdvancedButton"),
             _changePuzzleDimensionButton=ref("SwitchButton", "AdvancedButton"),
             _retryButton=ref("RetryPanel/RetryButton", "AdvancedButton"),
             _changePuzzleDimensionImage9=ref("SwitchButton/Face9", "Platform.Image"),
             _changePuzzleDimensionImage16=ref("SwitchButton/Face16", "Platform.Image"),
             _puzzleArea=ref("Board", "Platform.RectTransform"),
             _audioSource=ref("", "Platform.AudioSource"),
             _puzzleTakeClip=sound("Take"), _puzzleReturnClip=sound("Return"),
             _puzzleDroppedClip=sound("Dropped"), _puzzleCompletedClip=sound("Completed"),
             _letsPlayAudioClip=sound("LetsPlay"),
             _puzzleCaption=ref("Caption", "Velmoor.App.DividedWordInformer"),
             _interactionEventTrigger=ref("PictureTrigger", "Platform.EventTrigger"),
             _hand=ref("TapHand"),
             _notesCanvasGroup=ref("Notes", "Platform.CanvasGroup"),
             _enabledNotes=[ref("Notes/Note%d/Lit" % k, "Platform.Image") for k in range(SONGS)],
             _noteButtons=[ref("Notes/Note%d" % k, "AdvancedButton") for k in range(SONGS)],
             Slots=[{"Dimension": PUZZLE_3X3,
                     "Positions": [ref("Tray3/Spot%d" % i, "Platform.Transform")
                                   for i in range(len(TRAY3))]},
                    {"Dimension": PUZZLE_4X4,
                     "Positions": [ref("Tray4/Spot%d" % i, "Platform.Transform")
                                   for i in range(len(TRAY4))]}])], [
        ui("Board", rect((BOARD_SIZE, BOARD_SIZE), BOARD_POS)),
        trigger,
        spots("Tray3", TRAY3),
        spots("Tray4", TRAY4),
        caption(),
        notes(),
        hand,
        retry,
        switch,
        strip,
        button("BackButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
               icon="Back"),
        overlay,
        ui("Fadeout", stretch(), [image(color(0, 0, 0, 0), raycast=False)], active=False),
    ]), "BackButton"))


# ---- the level bundles --------------------------------------------------------------------------

# The level's picture: a thing of the shared library on a sky over grass (the fish swims in the
# sea).
PUZZLE_PICTURES = {"apple": "Apple", "flower": "Sunflower", "fish": "TropicalFish"}


def picture_png(kind, size=256):
    """The level's picture, drawn at the size it shows (4 units, about 256 pixels)."""
    drawing = art.Drawing(size, size)
    sea = kind == "fish"
    sky = ((70, 150, 225), (120, 190, 240)) if sea else ((120, 190, 245), (200, 235, 255))
    ground = ((240, 220, 160), (215, 190, 130)) if sea else ((130, 200, 100), (90, 160, 70))
    drawing.vertical_shade((0, 0, size, size * 0.75), *sky)
    drawing.vertical_shade((0, size * 0.72, size, size), *ground)
    for x, y, r in ((0.18, 0.16, 0.07), (0.28, 0.14, 0.05), (0.78, 0.2, 0.06)):
        if not sea:
            drawing.ellipse(((x - r) * size, (y - r * 0.6) * size, (x + r) * size,
                             (y + r * 0.6) * size), (255, 255, 255, 230))
    drawing.paste(art.emoji_image(PICTURES[PUZZLE_PICTURES[kind]], size), (size * 0.16, size * 0.12,
                                                                         size * 0.84, size * 0.8))
    return drawing.png("jigsaw picture (%s)" % kind)

def picture(number, name, kind):
    folder = "Bundles/%s/%sSkeletons/" % (content_bundle(number), level_folder(number))
    write_bytes(folder + name + ".png", picture_png(kind))
    write(folder + name + ".json", {
        "bones": [{"name": "root"}, {"name": "picture", "parent": "root"}],
        "slots": [{"name": "picture", "bone": "picture", "attachment": "picture"}],
        "skins": [{"name": "default", "attachments": {"picture": {"picture": {
            "width": 4.0, "height": 4.0}}}}],
        "atlas": [{"texture": name + ".png"}],
        "animations": [
            {"name": "idle", "duration": 2.0, "bones": {"picture": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 1.0, "angle": 2}, {"time": 2.0, "angle": 0}]}}},
            {"name": "Interacting", "duration": 0.6, "bones": {"picture": {"scale": [
                {"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.06, "y": 0.94},
                {"time": 0.6, "x": 1, "y": 1}]}}},
        ]})
    write("Bundles/%s/%sPicture.prefab.json" % (content_bundle(number), level_folder(number)),
          node("Picture" + name, (0, 0, 0), [comp(
              "Platform.SkeletonAnimation",
              skeletonDataAsset=level_asset(number, "Skeletons/%s.json" % name),
              animationName="idle", loop=True)]))
    return level_reference(number, "Picture.prefab")


def wav_seconds(path):
    with open(os.path.join(ROOT, path), "rb") as source:
        data = source.read()
    rate, = struct.unpack("<I", data[24:28])
    size, = struct.unpack("<I", data[40:44])
    return size / 2.0 / rate


def caption_offsets(syllables, seconds):
    # espeak speaks the syllables at an even pace after a short lead-in.
    start = 0.05
    step = max(0.1, (seconds - start - 0.05)) / syllables
    return [round(start + step * k, 3) for k in range(syllables + 1)]


def level(number, index, name, word, kind, hello):
    write("Bundles/%s/.bundle.json" % content_bundle(number), {})
    write("Bundles/%s/.bundle.json" % header_bundle(number),
          {"dependencies": [content_bundle(number)]})
    sounds_folder = "Bundles/%s/%sSounds/" % (content_bundle(number), level_folder(number))
    for k, notes_list in enumerate(MELODIES[index]):
        write_bytes(sounds_folder + "Song%d.wav" % k, melody(notes_list))
    write_speech(sounds_folder + "Hello.wav", hello)
    write_speech(sounds_folder + "Caption.wav", word.replace("|", ""))
    seconds = wav_seconds(sounds_folder + "Caption.wav")
    document = {"type": NS + "PuzzleLevel", "fields": {
        "_id": number, "_displayName": str(number), "_analyticsName": "Puzzle_" + name,
        "_index": number, "Filename": name.lower(), "Menuname": name,
        "PuzzleCaptionDelay": 0.1,
        "PuzzlePrefabReference": picture(number, name, kind),
        "PuzzleSoundReferences": [level_reference(number, "Sounds/Song%d.wav" % k)
                                  for k in range(SONGS)],
        "LocalizedSettings": [{
            "Language": LANGUAGE, "DisplayName": word,
            "PuzzleHelloSoundReference": level_reference(number, "Sounds/Hello.wav"),
            "PuzzleCaptionSoundReference": level_reference(number, "Sounds/Caption.wav"),
            "PuzzleCaptionOffsets": caption_offsets(word.count("|") + 1, seconds)}]}}
    write("Bundles/%s/Puzzles/Levels/%s.asset.json" % (header_bundle(number), level_name(name)),
          document)


def main():
    sets = difficulty_sets()
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor(sets)
    exercise()
    sounds()
    materials()
    scene()
    piece()
    piece_container()
    arrow_with_hand()
    view()
    for index, (name, word, kind, hello) in enumerate(LEVELS):
        level(index + 1, index, name, word, kind, hello)


if __name__ == "__main__":
    main()
