"""The English section choice's content, a sibling of make_english_content: the bundle
"wkq-content-select-section" with its window "Prefabs/UI/Views/SelectSectionWindow" (the
mini-games button, the partner course's English button and the place of the greeting avatar, with
the camera that draws the avatar there). Drawn in rounded colour panels with labels; the same bytes
on every run."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (button, color, comp, image, label, picture_image,  # noqa: E402
                                rect, stretch, ui)

SECTION_BUNDLE = "wkq-content-select-section"
# A template, so its file is "<path>.prefab.json" and it loads as a scene object.
WINDOW_PATH = "Prefabs/UI/Views/SelectSectionWindow.prefab"


def section_button(name, x, fill, picture, caption):
    """A section's button: its game's picture (the menu's wagons show the same) over its name."""
    return button(name, rect((900, 700), (x, -60)), fill, children=[
        ui("Picture", rect(anchor_min=(0.2, 0.3), anchor_max=(0.8, 0.95)),
           [picture_image(picture)]),
        ui("Label", rect(anchor_min=(0, 0.02), anchor_max=(1, 0.3)), [label(caption, 110)])])


def window(kit):
    informer = comp(kit.NS + "SectionSelectWindowInformer",
                    PemmoGameButton={"ref": "PemmoGameButton", "component": "AdvancedButton"},
                    MarwenEnglishButton={"ref": "MarwenEnglishButton",
                                         "component": "AdvancedButton"},
                    Avatar={"ref": "Avatar"})
    # The window's own graphics leave the screen to its camera, which clears it in the window's
    # colour and draws the avatar standing under the Avatar place (the overlay canvas lays out in
    # screen pixels, which no scene camera sees otherwise).
    return ui("SelectSectionWindow", stretch(), [image(color(1, 1, 1, 0), True), informer], [
        {"name": "AvatarCamera",
         "components": [comp("Platform.Camera", orthographic=True, clearFlags="SolidColor",
                             backgroundColor=color(0.85, 0.93, 1.0), depth=0,
                             cullingMask=["Default"]),
                        comp(kit.NS + "OverlayCanvasCamera")]},
        ui("Title", rect((1600, 200), (0, -150), (0.5, 1)),
           [label("English", 140, color(0.15, 0.25, 0.45))]),
        section_button("PemmoGameButton", 0, color(0.34, 0.8, 0.95), "Parrot", "Games"),
        section_button("MarwenEnglishButton", 1050, color(0.95, 0.76, 0.3), "Balloon", "Course"),
        # Where the talking avatar stands: the window puts the game's avatar there, which greets.
        ui("Avatar", rect((800, 1300), (700, -100), (0, 0.5)))])


def documents(kit):
    return {SECTION_BUNDLE: {".bundle.json": {}, WINDOW_PATH: window(kit)}}
