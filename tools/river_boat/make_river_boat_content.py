#!/usr/bin/env python3
"""Writes the river boat game's documents under content/: its content descriptor
"Configs/Contents/Bamboo" (a BambooGameContent, save "BambooGameData"), its skill exercise, and the
game's bundle "bamboo-content": the configuration BambooConfig (help, reward and wipe settings,
the world and chunk templates), the difficulty "BambooGameDifficulty" with its levels and their
resources (cargo, containers, gifts and their spawn layouts), the cargo and container templates,
the screen "Bamboo/UI/BambooView.prefab", and what the two sibling modules return: the world
(world_content: the camera that follows the boat, the boat with the cat, the panda, the bird, the
chunk template, their skeleton stand-ins and particles) and the rewards (rewards_content: the
reward kinds, the gifts, the wipe's settings and masked materials).

Each sibling's documents(kit) returns {file: document}: a file name below the bundle's "Bamboo/"
folder as it lies on disk (JSON documents as dicts, sounds and pictures as bytes); `kit` is the
Kit below. Writes only its own files, the same bytes on every run. Run from the repository root;
the output is committed, so a build needs no Python."""

import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (ROOT, button, color, comp, image, rect, ref,  # noqa: E402
                                stretch, ui, write)
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import (clip_doc, curve, node, sprite, text, tone,  # noqa: E402
                                   trigger_state, v3, wav_bytes, write_bytes)
sys.path.insert(0, HERE)

# The siblings are imported by main(), so that the menu's generator can import EXERCISES alone.
# What the generator takes of its siblings:
#   world_content.WORLD, world_content.CHUNK: the world and chunk templates' file names
#     ("Prefabs/BambooGame.prefab"), as Kit.asset takes them;
#   world_content.documents(kit), rewards_content.documents(kit): {file: document};
#   rewards_content.reward_settings(kit), rewards_content.wipe_settings(kit): the RewardSettings
#     and DissaperanceInitArgs records of the configuration;
#   rewards_content.GIFTS: one gift per reward kind, each (template file names, layout points),
#     given to the levels in order; rewards_content.INITIAL: the initial rewards, the same form.

NS = "Velmoor.App.Bamboo."
COMMON_NS = "Velmoor.App.Common."
BASE = "bamboo"
BUNDLE = BASE + "-content"
FOLDER = "Bamboo/"


class Kit:
    """What the sibling modules build their documents with: names and references inside the
    game's bundle, and the document helpers of the other generators."""
    NS = NS
    COMMON_NS = COMMON_NS
    BUNDLE = BUNDLE

    @staticmethod
    def path(name):
        """The asset path of a file of the bundle's "Bamboo/" folder ("Prefabs/Boat.prefab")."""
        return "Assets/AssetBundle/" + FOLDER + name

    @staticmethod
    def asset(name):
        """A direct reference to an asset of the bundle (a template, material, clip…)."""
        return {"asset": Kit.path(name), "bundle": BUNDLE}

    @staticmethod
    def reference(name):
        """An asset reference (loaded on demand)."""
        return {"_path": Kit.path(name), "_bundleName": BUNDLE}

    # The document helpers of the shell's and the alphabet's generators.
    button = staticmethod(button)
    color = staticmethod(color)
    comp = staticmethod(comp)
    image = staticmethod(image)
    rect = staticmethod(rect)
    ref = staticmethod(ref)
    stretch = staticmethod(stretch)
    ui = staticmethod(ui)
    clip_doc = staticmethod(clip_doc)
    curve = staticmethod(curve)
    node = staticmethod(node)
    sprite = staticmethod(sprite)
    text = staticmethod(text)
    tone = staticmethod(tone)
    trigger_state = staticmethod(trigger_state)
    v3 = staticmethod(v3)
    wav_bytes = staticmethod(wav_bytes)


def write_bundle_file(name, document):
    path = "Bundles/%s/%s%s" % (BUNDLE, FOLDER, name)
    if isinstance(document, (bytes, bytearray)):
        write_bytes(path, bytes(document))
    else:
        write(path, document)


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor():
    write("Resources/Configs/Contents/Bamboo.asset.json", {
        "type": NS + "BambooGameContent",
        "fields": {
            "_id": 4, "_analyticName": "Bamboo", "_bundleBaseName": BASE,
            "_serverSaveName": "Bamboo", "_saveFileName": "BambooGameData",
            "_contentBundleName": BUNDLE,
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonBamboo.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Tile"}, "BackgroundColor": "#27AE60",
                           "BookmarkItems": [{"Text": "Ba"}]},
            "Config": Kit.reference("Configs/BambooConfig.asset"),
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Social": [{"asset": "Configs/Skills/BambooSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/BambooSkillExercise.asset.json", {
        "type": NS + "BambooSkillExercise",
        "fields": {"_exerciseName": "Sort the cargo on the river", "_levels": [2, 4, 6]}})


# ---- the configuration --------------------------------------------------------------------------

def config(world_content, rewards_content):
    write_bundle_file("Configs/BambooConfig.asset.json", {
        "type": NS + "BambooConfig",
        "fields": {
            "RewardSettings": rewards_content.reward_settings(Kit),
            "HelpSettings": {"SilhoutteMaterial": Kit.asset("Materials/Silhouette.mat"),
                             "MaxAlpha": 0.6, "FlyDuration": 2.0, "FadeDuration": 0.4,
                             "HelpButtonDelay": 20.0},
            "DissaperanceInitArgs": rewards_content.wipe_settings(Kit),
            "BambooGame": Kit.asset(world_content.WORLD),
            "BambooScene": Kit.asset(world_content.CHUNK),
        }})


def main():
    import rewards_content
    import world_content
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor()
    exercise()
    config(world_content, rewards_content)
    for module in (world_content, rewards_content):
        for name, document in sorted(module.documents(Kit).items()):
            write_bundle_file(name, document)


if __name__ == "__main__":
    main()
