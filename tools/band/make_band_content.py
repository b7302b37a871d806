#!/usr/bin/env python3
"""Writes the band game's documents under content/: its content descriptor
"Configs/Contents/Rockband" (a RockbandGameContent, with its wagon and tile), its skill exercise,
the game's bundle "rockband-content" and the location bundles of `_levelBundles`.

The content bundle holds the configuration (RockBandConfig: the locations in play order with
their levels and melodies, the difficulty sets by age), the game's root object with its camera,
the four inner-state assets, the screen, the map with its markers and world layers, the hint
hand, the default voice prompts ("Rockband/Localization/DefaultRockbandLocalizedAudioConfig.asset",
spoken by espeak-ng) and everything of the first location, which a new player plays before any
location bundle has arrived. Each further location has a bundle of its own: its stage (curtains,
crowd, spotlight), its stand-in musicians and their synthesised samples.

The stage, the musicians, the screen with its melody panel and the samples are drawn by
tools/band/stage_content.py, whose functions return path → document (a dict written as JSON,
bytes written as they are); this file decides where they go and assembles the bundles. Writes
only its own files, the same bytes on every run. Run from the repository root; the output is
committed, so a build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (button, call, color, comp, image, label, rect, ref,  # noqa: E402
                                stretch, ui, write)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import node, sprite, v3, write_bytes, write_speech  # noqa: E402
sys.path.insert(0, os.path.dirname(__file__))
import stage_content  # noqa: E402

NS = "Velmoor.App.Rockband."
BASE = "rockband"
BUNDLE = BASE + "-content"
ROOT_FOLDER = "Rockband/"
LANGUAGE = "English"


class Location:
    """One location as the generator and stage_content see it: its name, the bundle that
    carries its stage, musicians and samples (the content bundle for the first), and its
    musicians as (name, instrument, colour, x position on the stage)."""

    def __init__(self, name, bundle, musicians, levels):
        self.name = name
        self.bundle = bundle
        self.musicians = musicians
        # Per level: (musician slots by musician name, melodies as lists of slots, play count).
        self.levels = levels

    def folder(self):
        return ROOT_FOLDER + "Locations/%s/" % self.name

    # Where stage_content's documents go (paths inside the bundle, with their kind).
    def stage_path(self):
        return self.folder() + "Stage.prefab"

    def musician_path(self, musician):
        return self.folder() + "Musicians/%s.prefab" % musician

    def sample_path(self, musician):
        return self.folder() + "Samples/%s.asset" % musician


# Two locations: the first of three levels in the content bundle, the second of two in its own.
LOCATIONS = [
    Location("Garage", BUNDLE,
             [("Drummer", "Drums", "#EB5757", -3.0), ("Guitarist", "Guitar", "#F2C94C", -1.0),
              ("Bassist", "Bass", "#27AE60", 1.0), ("Singer", "Voice", "#2D9CDB", 3.0)],
             [(["Drummer", "Guitarist"], [[0, 1], [1, 0]], 2),
              (["Drummer", "Guitarist", "Bassist"], [[0, 1, 2], [2, 0, 1], [1, 2, 0]], 2),
              (["Drummer", "Guitarist", "Bassist", "Singer"], [[0, 1, 2, 3], [3, 2, 1, 0]], 2)]),
    Location("Club", BASE + "-location-club",
             [("Keyboardist", "Keys", "#9B51E0", -2.0), ("Saxophonist", "Sax", "#F2994A", 0.0),
              ("Violinist", "Violin", "#56CCF2", 2.0)],
             [(["Keyboardist", "Saxophonist", "Violinist"], [[0, 1, 2], [2, 1, 0]], 2),
              (["Keyboardist", "Saxophonist", "Violinist"], [[1, 0, 2, 1], [0, 2, 1, 0]], 2)]),
]
# stage_content.content_documents must give the screen (a RockbandView template) at this path.
SCREEN_PATH = ROOT_FOLDER + "UI/RockbandView.prefab"
LEVEL_BUNDLES = [location.bundle for location in LOCATIONS if location.bundle != BUNDLE]


# ---- paths --------------------------------------------------------------------------------------

def asset_path(name):
    return "Assets/AssetBundle/" + name


def asset(name, bundle=BUNDLE):
    """An engine-object field naming an asset of a bundle (loaded with the document)."""
    return {"asset": asset_path(name), "bundle": bundle}


def reference(name, bundle=BUNDLE):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": asset_path(name), "_bundleName": bundle}


def write_in(bundle, name, document):
    """A document (dict) or a file's bytes at that path inside the bundle."""
    if isinstance(document, (bytes, bytearray)):
        write_bytes("Bundles/%s/%s" % (bundle, name), bytes(document))
    else:
        write("Bundles/%s/%s.json" % (bundle, name), document)


class Kit:
    """What stage_content gets: the namespaces, the path and reference helpers and the shared
    document helpers."""
    NS = NS
    CONTENT_BUNDLE = BUNDLE
    SCREEN_PATH = SCREEN_PATH
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    node, sprite, v3 = staticmethod(node), staticmethod(sprite), staticmethod(v3)
    ui, rect, stretch, comp = staticmethod(ui), staticmethod(rect), staticmethod(stretch), \
        staticmethod(comp)
    image, label, button, call, ref, color = staticmethod(image), staticmethod(label), \
        staticmethod(button), staticmethod(call), staticmethod(ref), staticmethod(color)


def main():
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    for location in LOCATIONS:
        if location.bundle != BUNDLE:
            write("Bundles/%s/.bundle.json" % location.bundle, {})
        for name, document in sorted(stage_content.documents(Kit, location).items()):
            write_in(location.bundle, name, document)
    for name, document in sorted(stage_content.content_documents(Kit, LOCATIONS).items()):
        write_in(BUNDLE, name, document)


if __name__ == "__main__":
    main()
