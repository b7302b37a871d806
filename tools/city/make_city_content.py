#!/usr/bin/env python3
"""Writes the city-building game's documents under content/: its content descriptor
"Configs/Contents/CityLife" (a CitylifeGameContent with its wagon and tile and its two saves,
"citylife.json" and "citylife-levels.json"), its skill exercise, and the game's bundle
"citylife-content": the configuration "Citylife/CitylifeConfig.asset" (the three mini-games,
excavator, concrete mixer and crane, with their icons, view templates and English stories spoken
by espeak-ng; the music theme), the root view "Citylife/Prefabs/Citylife.prefab", the city's
pointing hand, celebration and entry sounds.

The rest comes from the sibling modules, each owned with its Parts:
  building_content     blueprints (CitylifeSelectableLevel "…Level.asset" files with their
                       building templates), placement templates, the placement boxes, the crane
                       view and its window;
  groundworks_content  the excavator's and the concrete mixer's views, windows and sounds;
  world_content        "Citylife/Prefabs/City.prefab" (the town, its CityInformer, cameras,
                       placements, roads, water) and "Citylife/UI/CityView.prefab" (the screen).
Each module has
  documents(kit) -> {file below the bundle's "Citylife/" folder: document}
    (a dict is written as JSON, bytes as they are, kit.Speech(text) spoken by espeak-ng);
and the template accessors this file and the others refer to:
  building_content.crane_view(kit), groundworks_content.excavator_view(kit),
  groundworks_content.concrete_mixer_view(kit) -> the view template's file below "Citylife/";
  building_content.construction_boxes(kit), building_content.placement_boxes(kit) -> lists of
  asset fields (the box templates the CityInformer holds).
A module reaches another through kit.module(name) (None while it is not written yet); the city's
CityInformer component is kit.city_informer(drag_collider, camera, story_source), given the three
references inside City.prefab. Writes only its own files, the same bytes on every run. Run from
the repository root; the output is committed, so a build needs no Python."""

import importlib
import math
import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (button, call, color, comp, image, label, rect, ref,  # noqa: E402
                                stretch, ui, write)
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_shell_content import back_key  # noqa: E402
from make_alphabet_content import (SOUND, node, sprite, text, tone, v3,  # noqa: E402
                                   write_bytes, write_speech)
sys.path.insert(0, os.path.join(HERE, "..", "dailyquests"))
from make_quests_content import png  # noqa: E402  (pictures drawn by code)

NS = "Velmoor.App.Citylife."
BASE = "citylife"
BUNDLE = BASE + "-content"
LANGUAGE = "English"
FOLDER = "Citylife/"
CONFIG = "CitylifeConfig.asset"
ROOT_VIEW = "Prefabs/Citylife.prefab"
# The sibling modules, in the order their documents are written.
MODULES = ["building_content", "groundworks_content", "world_content"]


class Speech:
    """A spoken line: written once by espeak-ng (an existing file is kept)."""

    def __init__(self, line):
        self.line = line


# ---- paths --------------------------------------------------------------------------------------

def path(name):
    return "Assets/AssetBundle/" + FOLDER + name


def asset(name, bundle=BUNDLE):
    """An engine-object field naming an asset of the bundle (loaded with the document)."""
    return {"asset": path(name), "bundle": bundle}


def reference(name, bundle=BUNDLE):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": path(name), "_bundleName": bundle}


def write_in(name, document):
    """A document at that path below the bundle's "Citylife/" folder."""
    target = "Bundles/%s/%s%s" % (BUNDLE, FOLDER, name)
    if isinstance(document, Speech):
        write_speech(target, document.line)
    elif isinstance(document, (bytes, bytearray)):
        write_bytes(target, bytes(document))
    elif name.endswith(".prefab") or name.endswith(".asset"):
        write(target + ".json", document)
    else:
        # Materials, meshes and other documents keep their own extension.
        write(target, document)


def sound_documents(name, seconds, frequency, glide=0.0, volume=1.0, looping=False):
    """A synthesised clip and its AudioClipSound, {file: document}, at "Sounds/<name>"."""
    clip = "Sounds/%s.wav" % name
    return {clip: tone(seconds, frequency, glide=glide),
            "Sounds/%s.asset" % name: {"type": SOUND, "fields": {"Data": {
                "Clip": asset(clip), "Volume": volume, "Delay": 0.0, "IsLooping": looping}}}}


# ---- the mini-games -----------------------------------------------------------------------------

class MiniGame:
    """One construction mini-game as the configuration lists it: its name, the module and the
    accessor that give its view template, its icon colour and its English stories."""

    def __init__(self, name, module, accessor, colour, main, randoms):
        self.name, self.module, self.accessor = name, module, accessor
        self.colour, self.main, self.randoms = colour, main, randoms


# The order is the order the games are offered and unlocked.
MINI_GAMES = [
    MiniGame("Excavator", "groundworks_content", "excavator_view", (242, 201, 76),
             "Hello! I am the excavator. Tap the blinking ground and I will dig a pit for the "
             "house.",
             ["Let's dig! Tap the blinking ground.", "Dig, dig, dig! Where shall we dig now?"]),
    MiniGame("ConcreteMixer", "groundworks_content", "concrete_mixer_view", (155, 81, 224),
             "Hello! I am the concrete mixer. Hold your finger on the pit until it is full of "
             "concrete.",
             ["Hold your finger on the pit to fill it.", "More concrete! Keep holding."]),
    MiniGame("Crane", "building_content", "crane_view", (235, 87, 87),
             "Hello! I am the crane. Tap the see-through block and I will put it in place.",
             ["Let's build the house, block by block!", "Up we go! Tap the next block."]),
]


def icon_png(colour, size=96):
    """A round icon in the game's colour with a light rim."""
    half = size / 2.0

    def pixel(x, y):
        d = math.hypot(x + 0.5 - half, y + 0.5 - half)
        if d > half - 1:
            return (0, 0, 0, 0)
        if d > half - 8:
            return (255, 255, 255, 255)
        return colour + (255,)
    return png(size, size, pixel)


def mini_game_documents():
    documents = {}
    for game in MINI_GAMES:
        documents["Icons/%s.png" % game.name] = icon_png(game.colour)
        folder = "Stories/%s/" % game.name
        documents[folder + "Main.wav"] = Speech(game.main)
        for index, line in enumerate(game.randoms):
            documents[folder + "Random%d.wav" % (index + 1)] = Speech(line)
    return documents


def mini_game_entry(game, found):
    view = None
    module = found.get(game.module)
    if module is not None and hasattr(module, game.accessor):
        view = asset(getattr(module, game.accessor)(Kit))
    folder = "Stories/%s/" % game.name
    return {
        "Sprite": asset("Icons/%s.png" % game.name),
        "MiniGameInformer": view,
        "LocalizedStories": [{
            "Language": LANGUAGE,
            "MainStory": reference(folder + "Main.wav"),
            "RandomStories": [reference(folder + "Random%d.wav" % (index + 1))
                              for index in range(len(game.randoms))]}]}


# ---- the city's own templates and sounds --------------------------------------------------------

# (name, seconds, frequency, glide, volume, looping)
SOUNDS = [
    ("MusicTheme", 4.0, 294, 0.0, 0.4, True),
    ("StartConstruction", 0.35, 523, 0.4, 1.0, False),
    ("StartSale", 0.35, 659, -0.2, 1.0, False),
]


def hand():
    """The pointing hand over the 3-D city: a palm and a finger, turned to the camera by the
    city controller."""
    return node("TutorialHand", (0, 0, 0), [], [
        sprite("Palm", (0.8, 0.9), "#FFE0B2", (0.25, -0.55, 0), order=50, shape="Circle"),
        sprite("Finger", (0.25, 0.7), "#FFE0B2", (0, -0.1, 0), order=51),
    ])


def celebration():
    """Bursts of colour around the finished building."""
    bursts = []
    for index, colour in enumerate(["#F2C94C", "#EB5757", "#2F80ED", "#27AE60", "#BB6BD9"]):
        angle = index * 2 * math.pi / 5
        bursts.append(sprite("Burst%d" % index, (0.8, 0.8), colour,
                             (round(2.2 * math.cos(angle), 3), round(2.2 * math.sin(angle), 3), 0),
                             order=60, shape="Circle"))
    return node("Celebration", (0, 0, 0), [], bursts)


def own_documents():
    documents = {}
    for name, seconds, frequency, glide, volume, looping in SOUNDS:
        documents.update(sound_documents(name, seconds, frequency, glide, volume, looping))
    documents.update(mini_game_documents())
    documents["Prefabs/TutorialHand.prefab"] = hand()
    documents["Prefabs/Celebration.prefab"] = celebration()
    documents[ROOT_VIEW] = node("Citylife", (0, 0, 0), [comp(NS + "CitylifeInformer")])
    return documents


def config(found):
    return {CONFIG: {"type": NS + "CitylifeConfig", "fields": {
        "MiniGames": [mini_game_entry(game, found) for game in MINI_GAMES],
        "MusicTheme": asset("Sounds/MusicTheme.asset")}}}


def city_informer(drag_collider, camera, story_source):
    """The city view's CityInformer component, given the references inside City.prefab to the
    terrain's drag collider (a Platform.Collider), the city camera (a Platform.Camera on the
    object that carries the CityCameraBehaviour) and the story source (a Platform.AudioSource)."""
    building = Kit.module("building_content")
    boxes = {"ConstructionBoxes": [], "PlacementBoxes": []}
    if building is not None:
        if hasattr(building, "construction_boxes"):
            boxes["ConstructionBoxes"] = building.construction_boxes(Kit)
        if hasattr(building, "placement_boxes"):
            boxes["PlacementBoxes"] = building.placement_boxes(Kit)
    return comp(NS + "CityInformer", DragCameraCollider=drag_collider, CityCamera=camera,
                TutorialHand=asset("Prefabs/TutorialHand.prefab"),
                Celebration=asset("Prefabs/Celebration.prefab"),
                StartConstructionMiniGameSound=asset("Sounds/StartConstruction.asset"),
                StartSaleMiniGameSound=asset("Sounds/StartSale.asset"),
                StoryAudioSource=story_source, **boxes)


class Kit:
    """What the sibling modules build their documents with."""
    NS = NS
    BUNDLE = BUNDLE
    FOLDER = FOLDER
    LANGUAGE = LANGUAGE
    SOUND = SOUND
    Speech = Speech
    MINI_GAMES = MINI_GAMES
    path = staticmethod(path)
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    sound_documents = staticmethod(sound_documents)
    city_informer = staticmethod(city_informer)
    png = staticmethod(png)
    # The document helpers of the shell's and the alphabet's generators.
    button, call, color, comp, image, label = (staticmethod(button), staticmethod(call),
                                               staticmethod(color), staticmethod(comp),
                                               staticmethod(image), staticmethod(label))
    rect, ref, stretch, ui = staticmethod(rect), staticmethod(ref), staticmethod(stretch), \
        staticmethod(ui)
    back_key = staticmethod(back_key)
    node, sprite, text, tone, v3 = (staticmethod(node), staticmethod(sprite), staticmethod(text),
                                    staticmethod(tone), staticmethod(v3))
    _modules = {}

    @staticmethod
    def module(name):
        """A sibling module by name; None while it is not written yet."""
        return Kit._modules.get(name)


def modules():
    """The sibling modules present (each helper's module joins as it is written)."""
    found = {}
    for name in MODULES:
        if os.path.exists(os.path.join(HERE, name + ".py")):
            found[name] = importlib.import_module(name)
    Kit._modules = found
    return found


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor():
    write("Resources/Configs/Contents/CityLife.asset.json", {
        "type": NS + "CitylifeGameContent",
        "fields": {
            "_id": 10, "_analyticName": "CityLife", "_bundleBaseName": BASE,
            "_serverSaveName": "CityLife", "_saveFileName": "citylife.json",
            "_levelsSaveFileName": "citylife-levels.json",
            "_contentBundleName": BUNDLE,
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonCityLife.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/CityLife"},
                           "BackgroundColor": "#BB6BD9",
                           "BookmarkItems": [{"Text": "Ci"}]}}})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Logic": [{"asset": "Configs/Skills/CitylifeSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/CitylifeSkillExercise.asset.json", {
        "type": NS + "CitylifeSkillExercise",
        "fields": {"_exerciseName": "Build the city", "_levels": [1, 3, 2147483647]}})


def main():
    found = modules()
    descriptor()
    exercise()
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    documents = {}
    for module in found.values():
        documents.update(module.documents(Kit))
    documents.update(own_documents())
    documents.update(config(found))
    for name, document in sorted(documents.items()):
        write_in(name, document)


if __name__ == "__main__":
    main()
