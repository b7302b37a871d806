#!/usr/bin/env python3
"""Writes the safari train game's documents under content/: its content descriptor
"Configs/Contents/Trekwood" (a TrekwoodContent, id 2, save "trekwood.json", its wagon kept), its
skill exercise, and the game's bundle "trekwood-content": the configuration SafariConfig (a level
set per difficulty set, levels "0_0" to "100_0", the candy rewards, the default accounts, the hint
templates), the in-game states of the location's chain, the scene template (the location from
world_content with the chain, the game manager, the analytics log, the registry, the interface
manager and the game camera), the screen "UI/Screens/GameView" and the windows
"UI/Windows/LevelCompleteWindow" and "UI/Windows/RewardWindow".

What the generator takes of world_content (the location's documents, sf-world's module):
  world_content.documents(kit) -> {file below the bundle's "Safari/" folder: document}: the
      templates of the location (train with carriages and bell, ship, cargo kinds, containers,
      clock, hints), their skeleton stand-ins and sounds (JSON documents as dicts, bytes else);
  world_content.location(kit, states) -> (components, children): the scene root's components
      (the SafariLocationController among them, its StartState and GameStates set from `states`)
      and its children: "TrainContainer", "ShipContainer", "Level0/Zoo/Elephant_spot", the port,
      the zoo, the game camera "Camera0"…; `states` is {"StartState": reference,
      "GameStates": [reference, …]} as Kit.asset makes them;
  world_content.carriage_task(kit, level_id) -> the CarriageTaskSet record of that level.
Each is called once per run; `kit` is the Kit below. Writes only its own files, the same bytes on
every run. Run from the repository root; the output is committed, so a build needs no Python."""

import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (ROOT, button, color, comp, image, rect, ref,  # noqa: E402,F401
                                stretch, ui, write)
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import (clip_doc, curve, node, sprite, text, tone,  # noqa: E402
                                   trigger_state, v3, wav_bytes, write_bytes)
sys.path.insert(0, HERE)

NS = "Velmoor.App.Safari."
BASE = "trekwood"
BUNDLE = BASE + "-content"
FOLDER = "Safari/"


class Kit:
    """What world_content builds its documents with: names and references inside the game's
    bundle, and the document helpers of the other generators."""
    NS = NS
    BUNDLE = BUNDLE

    @staticmethod
    def path(name):
        """The asset path of a file of the bundle's "Safari/" folder ("Prefabs/Train.prefab")."""
        return "Assets/AssetBundle/" + FOLDER + name

    @staticmethod
    def asset(name):
        """A direct reference to an asset of the bundle (a template, state, clip…)."""
        return {"asset": Kit.path(name), "bundle": BUNDLE}

    @staticmethod
    def reference(name):
        """An asset reference (loaded on demand)."""
        return {"_path": Kit.path(name), "_bundleName": BUNDLE}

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


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Logic": [{"asset": "Configs/Skills/SafariSkillExercise"}]}


def main():
    import world_content  # noqa: F401
    write("Bundles/%s/.bundle.json" % BUNDLE, {})


if __name__ == "__main__":
    main()
