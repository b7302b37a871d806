#!/usr/bin/env python3
"""Writes the app's layer tables, content/Resources/ProjectSettings/Layers.json, their one writer:
the names of the 32 object layers, the sorting layers back to front and the pairs of object layers
whose 2D colliders never meet. Setting the resources root applies them to the engine
(platform/assets/LayerTables.h), so every layer a document or a game names exists before anything
loads. Runs first in make content: the other generators' documents name these layers. The output
is committed, so a build needs no Python.

Who names what:
- object layers: "HUD" (stamps and strokes of the tracing games, the English game's collected
  goods and the laundry's walls and zones), "Drag" (a dragged safari cargo, the English market's
  goods), "Characters" (the market's cart zone), "Ground" and "Background" (the numbers game's
  hands; the dino world's ground, which the pets ignore, is "Background" at 30 by number),
  "Cargo" and "Rails" (the edition's conveyor: its gate holds back "Cargo" and lets "Rails" pass),
  "TrashContainer" (the English avatar), "SecondaryCameraObjects" (the jigsaw's picture, seen by
  its own camera only), "ClickableOnly" (the edition's floating cubes: taps, no contacts). Layer 8
  stays nameless: the tracing and colouring content put their contour colliders on it by number.
- sorting layers: "Background" (behind the scene: the alphabet's backdrop), "Default", "Ground"
  (placed number tiles), "Objects" (the alphabet's and numbers' objects and contours, the
  sandbox's buckets), "Drag" (a cargo flying to its container), "SafariDrag" (safari sprites while
  dragged), "UI" (what is held over the scene and world-space panels), "UI3" (the debug menu)."""

import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
TARGET = os.path.join(ROOT, "Resources", "ProjectSettings", "Layers.json")

BUILT_IN = {0: "Default", 1: "TransparentFX", 2: "Ignore Raycast", 4: "Water", 5: "UI"}
USER = {
    9: "HUD",
    10: "Drag",
    11: "Characters",
    12: "Ground",
    13: "Cargo",
    14: "Rails",
    15: "TrashContainer",
    16: "SecondaryCameraObjects",
    17: "ClickableOnly",
    30: "Background",
}
SORTING = ["Background", "Default", "Ground", "Objects", "Drag", "SafariDrag", "UI", "UI3"]
IGNORED_2D = [["Cargo", "Rails"], ["ClickableOnly", "*"]]


def tables():
    names = dict(BUILT_IN)
    for index, name in USER.items():
        assert index not in names, index
        names[index] = name
    return {"layers": [names.get(i, "") for i in range(32)], "sortingLayers": SORTING,
            "ignoredCollisions2D": IGNORED_2D}


def main():
    os.makedirs(os.path.dirname(TARGET), exist_ok=True)
    with open(TARGET, "w", encoding="utf-8") as out:
        json.dump(tables(), out, indent=1, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main()
