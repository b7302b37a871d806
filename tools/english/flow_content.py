"""The English section choice's content, a sibling of make_english_content: the bundle
"wkq-content-select-section" with its window "Prefabs/UI/Views/SelectSectionWindow" (the
mini-games button, the partner course's English button and the place of the greeting avatar).
Drawn in rounded colour panels with labels; the same bytes on every run."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import button, color, comp, image, label, rect, stretch, ui  # noqa: E402

SECTION_BUNDLE = "wkq-content-select-section"
WINDOW_PATH = "Prefabs/UI/Views/SelectSectionWindow"


def window(kit):
    informer = comp(kit.NS + "SectionSelectWindowInformer",
                    PemmoGameButton={"ref": "PemmoGameButton", "component": "AdvancedButton"},
                    MarwenEnglishButton={"ref": "MarwenEnglishButton",
                                         "component": "AdvancedButton"},
                    Avatar={"ref": "Avatar"})
    return ui("SelectSectionWindow", stretch(), [image(color(0.85, 0.93, 1.0), True), informer], [
        ui("Title", rect((900, 90), (0, -70), (0.5, 1)),
           [label("English", 54, color(0.15, 0.25, 0.45))]),
        button("PemmoGameButton", rect((380, 300), (-220, -20)), color(0.34, 0.8, 0.95),
               text="Games", text_size=40),
        button("MarwenEnglishButton", rect((380, 300), (220, -20)), color(0.95, 0.76, 0.3),
               text="Course", text_size=40),
        # Where the talking avatar stands: the window greets through it once it carries one.
        ui("Avatar", rect((240, 360), (160, 200), (0, 0)))])


def documents(kit):
    return {SECTION_BUNDLE: {".bundle.json": {}, WINDOW_PATH: window(kit)}}
