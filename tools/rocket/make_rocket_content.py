#!/usr/bin/env python3
"""Writes the rocket-flight game's documents under content/: its content descriptor
"Configs/Contents/Space" (a ZorbitGameContent with its wagon and tile, the saves "space.json" and
"space-levels.json"), its skill exercise, the game's bundle "space-content" (the configuration
ZorbitConfig with every screen's templates and windows, the planets with their missions, the
rocket parts and blueprints, the flight patterns, the skyboxes, sounds and music) and the
localized bundle "space-content-loc-english" (the planets' spoken names, facts and landing
lines, spoken by espeak-ng).

The screens' documents come from the sibling modules, each owned with its screens:
map_content (star map, camera, map window), hangar_content (hangar, rocket parts, blueprints,
launching and landing), lanes_content (flight scene, flight objects, patterns, background) and
flight_content (flight window, boosts). Each module has
  documents(kit) -> {file below the bundle's "Space/" folder: document}
    (a dict is written as JSON, bytes as they are, kit.Speech(text) spoken by espeak-ng);
  config_fields(kit) -> {ZorbitConfig field: value} for the templates and lists it owns;
and may have
  localized_documents(kit) -> the same for the localized bundle;
  level_fields(kit, planet) -> {ZorbitSelectableLevel field: value};
  mission_fields(kit, planet, index) -> {Mission field: value}.
A planet is a Planet below. This file writes the descriptor, the planets, the configuration, the
music and the map's tap sounds, and assembles the bundles. Writes only its own files, the same
bytes on every run. Run from the repository root; the output is committed, so a build needs no
Python."""

import importlib
import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (button, call, color, comp, icon_node, image,  # noqa: E402
                                label, picture_image, rect, ref, stretch, ui, write)
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_shell_content import back_key  # noqa: E402
from make_alphabet_content import (SOUND, clip_doc, curve, node, picture_sprite,  # noqa: E402
                                   sprite, text, tone, trigger_state, v3, write_bytes,
                                   write_speech)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from pictures import picture_asset  # noqa: E402

NS = "Velmoor.App.Zorbit."
BASE = "space"
BUNDLE = BASE + "-content"
LANGUAGE = "English"
LOCALIZED = BUNDLE + "-loc-" + LANGUAGE.lower()
FOLDER = "Space/"
LOCALIZED_SOUND = "Quarn.Sound.LocalizedAudioClipSound"
CONFIG = "Configs/ZorbitConfig.asset"
# The sibling modules, in the order their documents are written.
MODULES = ["map_content", "hangar_content", "lanes_content", "flight_content"]


class Speech:
    """A spoken line: written once by espeak-ng (an existing file is kept)."""

    def __init__(self, line):
        self.line = line


class Planet:
    """One planet as the modules see it: ID (1-based, the unlocking order), name, colour, the
    missions as (facts, fragments per fact), the facts' texts and the landing line."""

    def __init__(self, number, name, colour, missions, facts, landing):
        self.id = number
        self.index = number - 1
        self.name = name
        self.colour = colour
        self.missions = missions
        self.facts = facts
        self.landing = landing

    def folder(self):
        return "Planets/%s/" % self.name


PLANETS = [
    Planet(1, "Moon", "#D9D9D9", [(1, 8), (2, 10)],
           ["The Moon goes around the Earth.", "There is no air on the Moon."],
           "We landed on the Moon!"),
    Planet(2, "Mars", "#EB5757", [(2, 10), (2, 10)],
           ["Mars is called the red planet.", "Mars has two small moons."],
           "We landed on Mars!"),
    Planet(3, "Jupiter", "#F2994A", [(2, 10), (2, 10)],
           ["Jupiter is the biggest planet.", "Jupiter has a giant red spot."],
           "We flew to Jupiter!"),
]


# ---- paths --------------------------------------------------------------------------------------

def path(name):
    return "Assets/AssetBundle/" + FOLDER + name


def asset(name, bundle=BUNDLE):
    """An engine-object field naming an asset of a bundle (loaded with the document)."""
    return {"asset": path(name), "bundle": bundle}


def reference(name, bundle=BUNDLE):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": path(name), "_bundleName": bundle}


def write_in(bundle, name, document):
    """A document at that path below the bundle's "Space/" folder."""
    target = "Bundles/%s/%s%s" % (bundle, FOLDER, name)
    if isinstance(document, Speech):
        write_speech(target, document.line)
    elif isinstance(document, (bytes, bytearray)):
        write_bytes(target, bytes(document))
    elif name.endswith(".prefab") or name.endswith(".asset"):
        write(target + ".json", document)
    else:
        # Materials, animator controllers and other documents keep their own extension.
        write(target, document)


def sound_documents(name, seconds, frequency, glide=0.0, volume=1.0, looping=False):
    """A synthesised clip and its AudioClipSound, {file: document}, at "Sounds/<name>"."""
    clip = "Sounds/%s.wav" % name
    return {clip: tone(seconds, frequency, glide=glide),
            "Sounds/%s.asset" % name: {"type": SOUND, "fields": {"Data": {
                "Clip": asset(clip), "Volume": volume, "Delay": 0.0, "IsLooping": looping}}}}


def localized_sound_documents(name, line):
    """A spoken line of the localized bundle and its LocalizedAudioClipSound (in the game's
    bundle, naming the clip of the localized one)."""
    clip = "Voices/%s.wav" % name
    return {clip: Speech(line)}, {"Voices/%s.asset" % name: {
        "type": LOCALIZED_SOUND,
        "fields": {"_data": {"Volume": 1.0, "Delay": 0.0, "IsLooping": False},
                   "_localizedSounds": [{"_language": LANGUAGE,
                                         "_clipReference": reference(clip, LOCALIZED)}]}}}


class Kit:
    """What the sibling modules build their documents with."""
    NS = NS
    BUNDLE = BUNDLE
    LOCALIZED = LOCALIZED
    LANGUAGE = LANGUAGE
    SOUND = SOUND
    PLANETS = PLANETS
    Speech = Speech
    path = staticmethod(path)
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    sound_documents = staticmethod(sound_documents)
    localized_sound_documents = staticmethod(localized_sound_documents)
    # The document helpers of the shell's and the alphabet's generators.
    button, call, color, comp, image, label = (staticmethod(button), staticmethod(call),
                                               staticmethod(color), staticmethod(comp),
                                               staticmethod(image), staticmethod(label))
    rect, ref, stretch, ui = staticmethod(rect), staticmethod(ref), staticmethod(stretch), \
        staticmethod(ui)
    back_key = staticmethod(back_key)
    clip_doc, curve, node, sprite, text = (staticmethod(clip_doc), staticmethod(curve),
                                           staticmethod(node), staticmethod(sprite),
                                           staticmethod(text))
    tone, trigger_state, v3 = staticmethod(tone), staticmethod(trigger_state), staticmethod(v3)
    picture, picture_asset = staticmethod(picture_sprite), staticmethod(picture_asset)
    picture_image, icon_node = staticmethod(picture_image), staticmethod(icon_node)


def modules():
    """The sibling modules present (each helper's module joins as it is written)."""
    found = []
    for name in MODULES:
        if os.path.exists(os.path.join(HERE, name + ".py")):
            found.append(importlib.import_module(name))
    return found


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor():
    write("Resources/Configs/Contents/Space.asset.json", {
        "type": NS + "ZorbitGameContent",
        "fields": {
            "_id": 11, "_analyticName": "Space", "_bundleBaseName": BASE,
            "_serverSaveName": "Space", "_saveFileName": "space.json",
            "_levelsSaveFileName": "space-levels.json",
            "_contentBundleName": BUNDLE,
            "_requiresLocalizationBundle": True,
            # The one language shipped comes with the wagon.
            "_additionalContentBundleNames": [LOCALIZED],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonSpace.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Space"},
                           "BackgroundColor": "#2F80ED",
                           "BookmarkItems": [{"Text": "Sp"}]},
            "_config": reference(CONFIG)}})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Math": [{"asset": "Configs/Skills/ZorbitSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/ZorbitSkillExercise.asset.json", {
        "type": NS + "ZorbitSkillExercise",
        "fields": {"_exerciseName": "Fly to the planets", "_levels": [1, 2, 2147483647]}})


# ---- the planets, the configuration and the sounds ----------------------------------------------

def merged(parts):
    result = {}
    for part in parts:
        result.update(part)
    return result


def planet_documents(found):
    """The planets' level assets and their voices: {file: document} for each bundle."""
    own, localized = {}, {}
    for planet in PLANETS:
        voices = {}
        for key, line in [("Name", planet.name + "!"), ("Landing", planet.landing)] + \
                [("Fact%d" % (k + 1), fact) for k, fact in enumerate(planet.facts)]:
            clip, sound = localized_sound_documents(planet.folder() + key, line)
            localized.update(clip)
            own.update(sound)
            voices[key] = asset("Voices/%s%s.asset" % (planet.folder(), key))
        missions = []
        for index, (facts, fragments) in enumerate(planet.missions):
            mission = {"FactsCount": facts, "FragmentsCount": fragments, "Reward": None,
                       "ObjectsPatterns": []}
            mission.update(merged(m.mission_fields(Kit, planet, index) for m in found
                                  if hasattr(m, "mission_fields")))
            missions.append(mission)
        fields = {
            "_id": planet.id, "_displayName": planet.name,
            "_analyticsName": "Space_" + planet.name.lower(), "_index": planet.id,
            "_planetNameAudio": voices["Name"], "_landingAudio": voices["Landing"],
            "_facts": [voices["Fact%d" % (k + 1)] for k in range(len(planet.facts))],
            "_missions": missions, "_skinName": planet.name.lower()}
        fields.update(merged(m.level_fields(Kit, planet) for m in found
                             if hasattr(m, "level_fields")))
        own[level_path(planet)] = {"type": NS + "ZorbitSelectableLevel", "fields": fields}
    return own, localized


def level_path(planet):
    return "Levels/%sLevel.asset" % planet.name


# (name, seconds, frequency, glide, volume, looping)
SOUNDS = [
    ("LevelAvailable", 0.25, 784, 0.3, 1.0, False),
    ("LevelLocked", 0.3, 220, -0.3, 1.0, False),
    ("MapMusic", 4.0, 262, 0.0, 0.4, True),
    ("HangarMusic", 4.0, 330, 0.0, 0.4, True),
    ("LaunchingMusic", 4.0, 392, 0.1, 0.4, True),
    ("FlightMusic", 4.0, 294, 0.0, 0.4, True),
    ("LandingMusic", 4.0, 349, 0.0, 0.4, True),
]
SKYBOXES = [("SkyboxMap", [0.05, 0.05, 0.2, 1]), ("SkyboxFlight", [0.02, 0.02, 0.1, 1]),
            ("SkyboxLaunching", [0.45, 0.7, 0.95, 1]), ("SkyboxLanding", [0.15, 0.1, 0.25, 1])]


def own_documents():
    documents = {}
    for name, seconds, frequency, glide, volume, looping in SOUNDS:
        documents.update(sound_documents(name, seconds, frequency, glide, volume, looping))
    for name, colour in SKYBOXES:
        documents["Materials/%s.mat" % name] = {"shader": "Skybox/Cubemap",
                                                "properties": {"_Tint": colour}}
    return documents


def config(found):
    fields = {
        "_levels": [asset(level_path(planet)) for planet in PLANETS],
        "_commandCenters": [], "_fuelTanks": [], "_engines": [],
        "_skyboxMap": asset("Materials/SkyboxMap.mat"),
        "_skyboxFlight": asset("Materials/SkyboxFlight.mat"),
        "_skyboxLaunching": asset("Materials/SkyboxLaunching.mat"),
        "_skyboxLanding": asset("Materials/SkyboxLanding.mat"),
        "_levelAvailableSound": asset("Sounds/LevelAvailable.asset"),
        "_levelLockedSound": asset("Sounds/LevelLocked.asset"),
        "_mapMusic": asset("Sounds/MapMusic.asset"),
        "_hungarMusic": asset("Sounds/HangarMusic.asset"),
        "_launchingMusic": asset("Sounds/LaunchingMusic.asset"),
        "_flightMusic": asset("Sounds/FlightMusic.asset"),
        "_landingMusic": asset("Sounds/LandingMusic.asset"),
    }
    fields.update(merged(m.config_fields(Kit) for m in found))
    return {CONFIG: {"type": NS + "ZorbitConfig", "fields": fields}}


def main():
    found = modules()
    descriptor()
    exercise()
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    write("Bundles/%s/.bundle.json" % LOCALIZED, {})
    own, localized = planet_documents(found)
    for module in found:
        own.update(module.documents(Kit))
        if hasattr(module, "localized_documents"):
            localized.update(module.localized_documents(Kit))
    own.update(own_documents())
    own.update(config(found))
    for name, document in sorted(own.items()):
        write_in(BUNDLE, name, document)
    for name, document in sorted(localized.items()):
        write_in(LOCALIZED, name, document)


if __name__ == "__main__":
    main()
