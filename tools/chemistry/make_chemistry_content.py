#!/usr/bin/env python3
"""Writes the chemistry game's documents under content/: its content descriptor
"Configs/Contents/Chemistry" (a ChemistryGameContent with its wagon and tile, its two saves
"chemistry.json" and "chemistry-levels.json" and its theme volumes), its skill exercise, and
the game's bundles:
  chemistry-content              the scene "Chemistry/Prefabs/ChemistryScene.prefab" with its root
                                 screen (camera, close and back controls, laboratory, element
                                 panel, sounds, theme music), the table view, the tutorial hand,
                                 the element levels "Chemistry/Levels/<Name>Level.asset" in table
                                 order (copper, ID 29, first), their spoken names and copper's
                                 experiment, which a first start opens before any other bundle;
  chemistry-content-loc-english  the elements' stories spoken by espeak-ng;
  chemistry-content-level-<sym>  per other element, its experiment, fetched when it is opened.
An element whose experiment no module writes (calcium, which has its water tank in the laboratory
only) gets the bare experiment host: the element in a glass, caught by a tap (its
ChemistryMiniGameInformer's CommandFinish).

The rest comes from sibling modules, each owned with its Parts:
  table_content       the element table's view;
  lab_content         the laboratory;
  instrument_content  its four instruments, gold and phosphorus in the laboratory;
  copper_content      copper's experiment (in the game's bundle);
  experiment_content  the experiments;
  element_content     calcium's, fluorine's and sodium's parts.
Each module may have
  documents(kit) -> {file below the game bundle's "Chemistry/" folder: document}
  element_documents(kit, element) -> {file below the element bundle's "Chemistry/": document}
    (a dict is written as JSON, bytes as they are, kit.Speech(text) spoken by espeak-ng);
and accessors:
  table_view(kit) -> the table view template's file below "Chemistry/" in the game bundle
                     (table_content);
  laboratory(kit) -> the laboratory's node inside the scene (its root carrying a
                     ChemistryLabInformer; lab_content);
  experiment(kit, element) -> the experiment template's file below "Chemistry/" in the
                     element's bundle (the game bundle for copper);
  level_settings(kit, element) -> extra ChemistryLevelSettings fields of the element.
A module reaches another through kit.module(name) (None while it is not written yet). Writes
only its own files, the same bytes on every run. Run from the repository root; the output is
committed, so a build needs no Python."""

import importlib
import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (BUTTON_FACE, button, call, color, comp, icon_child,  # noqa
                                icon_node, image, label, picture_image, rect, ref, stretch, ui,
                                write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import (SOUND, node, picture_sprite, pointing_hand,  # noqa: E402
                                   sprite, text, tone, v3, write_bytes, write_speech)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
import characters  # noqa: E402
from pictures import picture_asset  # noqa: E402

NS = "Velmoor.App.Chemistry."
BASE = "chemistry"
BUNDLE = BASE + "-content"
LANGUAGE = "English"
LOCALIZED = BUNDLE + "-loc-" + LANGUAGE.lower()
FOLDER = "Chemistry/"
SCENE = "Prefabs/ChemistryScene.prefab"
HAND = "Prefabs/HelpHand.prefab"
EMERGENCE = "Effects/ElementEmergence.prefab"
BUTTON = "Velmoor.Lib.Util.SimpleDraggableBehaviour"
# The sibling modules, in the order their documents are written.
MODULES = ["table_content", "lab_content", "instrument_content", "copper_content",
           "experiment_content", "element_content"]
# The chemistry camera's half height in world units; the app's screen is 16:9.
ORTHO = 5.0
COPPER = 29


class Element:
    """One element of the table: its ID (the number in its cell), chemical symbol, English name,
    cell colour and spoken story."""

    def __init__(self, id, symbol, name, colour, story):
        self.id, self.symbol, self.name, self.colour, self.story = id, symbol, name, colour, story

    def bundle(self):
        """The element's own bundle; copper's experiment comes with the game."""
        return BUNDLE if self.id == COPPER else "%s-level-%s" % (BUNDLE, self.symbol.lower())

    def level_file(self):
        return "Levels/%sLevel.asset" % self.name


# Table order: copper first (a new player's first experiment), the others by atomic number.
ELEMENTS = [
    Element(29, "Cu", "Copper", "#D9822B", "I am copper. I carry electricity along the wires."),
    Element(1, "H", "Hydrogen", "#56CCF2", "I am hydrogen, the lightest element of all."),
    Element(9, "F", "Fluorine", "#BFE36B", "I am fluorine. I help keep your teeth strong."),
    Element(11, "Na", "Sodium", "#F2C94C", "I am sodium. With chlorine I make the salt you eat."),
    Element(15, "P", "Phosphorus", "#EB5757", "I am phosphorus. I glow in the dark."),
    Element(20, "Ca", "Calcium", "#E0E0E0", "I am calcium. I make your bones hard."),
    Element(26, "Fe", "Iron", "#828282", "I am iron. A magnet pulls me close."),
    Element(35, "Br", "Bromine", "#9B51E0", "I am bromine, a brown liquid that likes to hide."),
    Element(79, "Au", "Gold", "#F2994A", "I am gold. I shine and never rust."),
    Element(80, "Hg", "Mercury", "#BDBDBD", "I am mercury, a metal that flows like water."),
]


class Speech:
    """A spoken line: written once by espeak-ng (an existing file is kept)."""

    def __init__(self, line):
        self.line = line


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
    """A document at that path below the bundle's "Chemistry/" folder."""
    target = "Bundles/%s/%s%s" % (bundle, FOLDER, name)
    if isinstance(document, Speech):
        write_speech(target, document.line)
    elif isinstance(document, (bytes, bytearray)):
        write_bytes(target, bytes(document))
    elif name.endswith(".prefab") or name.endswith(".asset"):
        write(target + ".json", document)
    else:
        write(target, document)


def sound_documents(name, seconds, frequency, glide=0.0, volume=1.0, looping=False):
    """A synthesised clip and its AudioClipSound, {file: document}, at "Sounds/<name>"."""
    clip = "Sounds/%s.wav" % name
    return {clip: tone(seconds, frequency, glide=glide),
            "Sounds/%s.asset" % name: {"type": SOUND, "fields": {"Data": {
                "Clip": asset(clip), "Volume": volume, "Delay": 0.0, "IsLooping": looping}}}}


def source(name, clip=None, looping=False, volume=1.0):
    """A child with an audio source (its clip from the game bundle), silent until played."""
    fields = {"playOnAwake": False, "loop": looping, "volume": volume}
    if clip:
        fields["clip"] = asset(clip)
    return node(name, (0, 0, 0), [comp("Platform.AudioSource", **fields)])


# ---- the element characters ---------------------------------------------------------------------

# Each element's character, drawn by tools/art/characters.py into the game's bundle; the
# experiments in the elements' own bundles show it from there. It stands up to 2.4 units high,
# about 260 pixels at 1920 x 1080.
CHARACTER = "Characters/%s.png"
CHARACTER_PIXELS = 256
SYMBOL_INK = "#2D2837"


def character_png(element):
    rgb = tuple(int(element.colour[i:i + 2], 16) for i in (1, 3, 5))
    return characters.ball_character(CHARACTER_PIXELS, rgb).png("chemistry element " +
                                                                element.name)


def character_renderer(element, side, order):
    """The sprite renderer of the element's character, side units wide."""
    return comp("Platform.SpriteRenderer", sprite=asset(CHARACTER % element.name),
                drawMode="Sliced", size={"x": side, "y": side}, color="#FFFFFF",
                sortingOrder=order)


def character_sprite(name, side, element, position=(0.0, 0.0, 0.0), order=0, active=True):
    return node(name, position, [character_renderer(element, side, order)], active=active)


def character_symbol(element, side, order, colour=SYMBOL_INK, z=-0.05):
    """The element's symbol on the belly of its character (side units wide, centred above)."""
    return text("Symbol", element.symbol, max(2, round(side * 2.6)),
                (0, round(-characters.BELLY_BELOW * side, 3), z), colour, order=order)


# ---- the stand-ins ------------------------------------------------------------------------------

def stand_in_experiment(element):
    """The element in a glass: a tap on it catches it."""
    return node(element.name + "Experiment", (0, 0, 0), [
        comp(NS + "ChemistryMiniGameInformer", _onStartEvents=[])], [
        sprite("Glass", (6.0, 6.0), "#DDEEFF", (0, 0, 1), order=1, shape="Circle"),
        node("Element", (0, 0, 0), [
            character_renderer(element, 3.0, 2),
            comp("Platform.BoxCollider2D", size={"x": 3.0, "y": 3.0}),
            comp(BUTTON, _pointerClickEvents=[
                call(ref("", NS + "ChemistryMiniGameInformer"), "CommandFinish")])], [
            character_symbol(element, 3.0, 3, z=-0.1)]),
    ])


# ---- the game's own documents -------------------------------------------------------------------

# (name, seconds, frequency, glide, volume, looping)
SOUNDS = [
    ("Theme", 4.0, 262, 0.0, 0.5, True),
    ("Click", 0.12, 880, 0.0, 1.0, False),
    ("MiniGameOpen", 0.4, 523, 0.5, 1.0, False),
    ("ElementShow", 0.8, 659, 0.3, 1.0, False),
]


def control(name, x, colour, icon, handler=None):
    events = [call(ref("", NS + "ChemistryRootInformer"), handler)] if handler else []
    face = image(color(*colour))
    face["fields"].update(m_Sprite={"asset": BUTTON_FACE}, m_Type="Sliced")
    return ui(name, rect((140, 140), (x, -90), (0.5, 1), (0.5, 1)), [
        face, comp(BUTTON, _pointerClickEvents=events)], [icon_child(icon)])


def scene(found):
    laboratory = found["lab_content"].laboratory(Kit)
    root = ""
    informer = comp(
        NS + "ChemistryRootInformer",
        _chemistryCamera=ref(root + "ChemistryCamera", "Platform.Camera"),
        _closeButton=ref(root + "Controls/Close", BUTTON),
        _backButton=ref(root + "Controls/Back", BUTTON),
        _labInformer=ref(root + laboratory["name"], NS + "ChemistryLabInformer"),
        _chemistryMiniGameOpenAudioSource=ref(root + "MiniGameOpenSound", "Platform.AudioSource"),
        _showElementPanel=ref(root + "ElementPanel"),
        _showElementPanelName=ref(root + "ElementPanel/Name", "Platform.RichTextWorld"),
        _clickButtonAudioSource=ref(root + "ClickSound", "Platform.AudioSource"),
        _showElementAudioSource=ref(root + "ElementShowSound", "Platform.AudioSource"),
        _chemThemeAudioSource=ref(root + "Theme", "Platform.AudioSource"))
    controls = ui("Controls", {}, [
        comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_SortingOrder=20),
        comp("Platform.CanvasScaler", m_UiScaleMode="ScaleWithScreenSize",
             m_ReferenceResolution={"x": 1280, "y": 720}, m_MatchWidthOrHeight=0.5),
        comp("Platform.GraphicRaycaster")], [
        control("Close", -560, (0.92, 0.34, 0.34), "Close", "OnExitGameClicked"),
        control("Back", -560, (0.18, 0.5, 0.93), "Back")])
    back_key(back_key(controls, "Close"), "Back")
    panel = node("ElementPanel", (0, 0, -1), [], [
        sprite("Back", (10.0, 7.0), "#FFFFFF", (0, 0, 0.5), order=40),
        text("Name", "", 10, (0, -2.6, 0), "#333333", order=42),
    ], active=False)
    return node("ChemistryScene", (0, 0, 0), [informer], [
        node("ChemistryCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO, nearClipPlane=-50.0,
                 farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.93, 0.97, 1.0), depth=1),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")]),
        controls, laboratory, panel,
        source("MiniGameOpenSound", "Sounds/MiniGameOpen.wav"),
        source("ClickSound", "Sounds/Click.wav"),
        source("ElementShowSound", "Sounds/ElementShow.wav"),
        source("Theme", "Sounds/Theme.wav", looping=True),
    ])


def emergence():
    """The caught element's burst on the panel."""
    return node("ElementEmergence", (0, 0.8, 0), [], [
        sprite("Glow", (4.0, 4.0), "#FFF59D", (0, 0, 0.2), order=41, shape="Circle"),
        picture_sprite("Core", "Sparkles", 2.6, (0, 0, 0.1), order=41),
    ])


def hand():
    return node("HelpHand", (0, 0, 0), [], [pointing_hand(61, side=1.2)])


def level(element, found):
    settings = {
        "NameReference": reference("Names/%s.wav" % element.name),
        "MentorElementName": asset("Names/%s.wav" % element.name),
        "MiniGameReference": reference(experiment_file(element, found), element.bundle()),
        "ElementEmergenceReference": reference(EMERGENCE),
        "LocalizedSettings": [{
            "Language": LANGUAGE, "DisplayName": element.name,
            "ElementStorySoundReference": reference("Stories/%s.wav" % element.name, LOCALIZED)}],
        "CustomInstruments": []}
    for module in found.values():
        if hasattr(module, "level_settings"):
            settings.update(module.level_settings(Kit, element))
    return {"type": NS + "ChemistryLevel", "fields": {
        "_id": element.id, "_index": ELEMENTS.index(element) + 1,
        "_displayName": element.name, "_analyticsName": element.name,
        "ShortTableName": element.symbol, "TableColor": element.colour,
        "LevelSettings": settings}}


def experiment_file(element, found):
    for module in found.values():
        if hasattr(module, "experiment"):
            chosen = module.experiment(Kit, element)
            if chosen:
                return chosen
    return "Experiments/%sExperiment.prefab" % element.name


def table_view(found):
    return found["table_content"].table_view(Kit)


def game_documents(found):
    documents = {}
    for name, seconds, frequency, glide, volume, looping in SOUNDS:
        documents.update(sound_documents(name, seconds, frequency, glide, volume, looping))
    documents[SCENE] = scene(found)
    documents[HAND] = hand()
    documents[EMERGENCE] = emergence()
    for element in ELEMENTS:
        documents[element.level_file()] = level(element, found)
        documents[CHARACTER % element.name] = character_png(element)
        documents["Names/%s.wav" % element.name] = Speech(element.name)
    copper = ELEMENTS[0]
    if experiment_file(copper, found) == "Experiments/CopperExperiment.prefab":
        documents[experiment_file(copper, found)] = stand_in_experiment(copper)
    for module in found.values():
        if hasattr(module, "documents"):
            documents.update(module.documents(Kit))
    return documents


def element_documents(element, found):
    documents = {}
    default = "Experiments/%sExperiment.prefab" % element.name
    if experiment_file(element, found) == default:
        documents[default] = stand_in_experiment(element)
    for module in found.values():
        if hasattr(module, "element_documents"):
            documents.update(module.element_documents(Kit, element))
    return own_characters(documents, element.bundle())


def own_characters(documents, bundle):
    """The documents of an element's bundle pointed at the bundle's own copies of the characters
    they show, the copies added: the bundle loads without the game's."""
    shown, folder = set(), path(os.path.dirname(CHARACTER) + "/")

    def visit(value):
        if isinstance(value, dict):
            name = value.get("asset", "")
            if (value.get("bundle") == BUNDLE and name.startswith(folder) and
                    name.endswith(".png")):
                value["bundle"] = bundle
                shown.add(name[len(folder):-len(".png")])
            for item in value.values():
                visit(item)
        elif isinstance(value, list):
            for item in value:
                visit(item)
    for document in documents.values():
        visit(document)
    for element in ELEMENTS:
        if element.name in shown:
            documents[CHARACTER % element.name] = character_png(element)
    return documents


class Kit:
    """What the sibling modules build their documents with."""
    NS = NS
    BUNDLE = BUNDLE
    LOCALIZED = LOCALIZED
    FOLDER = FOLDER
    LANGUAGE = LANGUAGE
    SOUND = SOUND
    BUTTON = BUTTON
    ELEMENTS = ELEMENTS
    ORTHO = ORTHO
    Speech = Speech
    path = staticmethod(path)
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    sound_documents = staticmethod(sound_documents)
    source = staticmethod(source)
    # The document helpers of the shell's and the alphabet's generators.
    button, call, color, comp, image, label = (staticmethod(button), staticmethod(call),
                                               staticmethod(color), staticmethod(comp),
                                               staticmethod(image), staticmethod(label))
    rect, ref, stretch, ui = staticmethod(rect), staticmethod(ref), staticmethod(stretch), \
        staticmethod(ui)
    node, sprite, text, tone, v3 = (staticmethod(node), staticmethod(sprite), staticmethod(text),
                                    staticmethod(tone), staticmethod(v3))
    icon_node, icon_child = staticmethod(icon_node), staticmethod(icon_child)
    # Pictures of things (tools/art/pictures.py) and the elements' drawn characters.
    picture, picture_asset, picture_image = (staticmethod(picture_sprite),
                                             staticmethod(picture_asset),
                                             staticmethod(picture_image))
    pointing_hand = staticmethod(pointing_hand)
    CHARACTER, SYMBOL_INK = CHARACTER, SYMBOL_INK
    character_renderer, character_sprite, character_symbol = (
        staticmethod(character_renderer), staticmethod(character_sprite),
        staticmethod(character_symbol))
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


# ---- the descriptor, the skill exercise and the plan levels ---------------------------------

def descriptor(found):
    write("Resources/Configs/Contents/Chemistry.asset.json", {
        "type": NS + "ChemistryGameContent",
        "fields": {
            "_id": 7, "_analyticName": "Chemistry", "_bundleBaseName": BASE,
            "_serverSaveName": "Chemistry", "_saveFileName": "chemistry.json",
            "_saveLevelDataFilePath": "chemistry-levels.json",
            "_contentBundleName": BUNDLE,
            "_requiresLocalizationBundle": True,
            # The one language shipped comes with the wagon.
            "_additionalContentBundleNames": [LOCALIZED],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonChemistry.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Chemistry"},
                           "BackgroundColor": "#56CCF2",
                           "BookmarkItems": [{"Text": "Ch"}]},
            "_scenePrefab": reference(SCENE),
            "_helpHandPrefab": reference(HAND),
            "_chemistryElementsView": reference(table_view(found)),
            "_defaultThemeVolumes": {"_defaultVolume": 0.6, "_volumes": []},
            "_whenStoryTalkingThemeVolumes": {"_defaultVolume": 0.2, "_volumes": []}}})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Science": [{"asset": "Configs/Skills/ChemistrySkillExercise"}]}

# The plan's chemistry levels, as tools/learningplan lists them on the Science island: asset
# name → the element level's reference.
PLAN_LEVELS = {"Chemistry" + element.name: reference(element.level_file())
               for element in ELEMENTS if element.id in (COPPER, 35)}


def exercise():
    write("Resources/Configs/Skills/ChemistrySkillExercise.asset.json", {
        "type": NS + "ChemistrySkillExercise",
        "fields": {"_exerciseName": "Catch the elements", "_levels": [1, 4, 2147483647]}})


def main():
    found = modules()
    descriptor(found)
    exercise()
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    for name, document in sorted(game_documents(found).items()):
        write_in(BUNDLE, name, document)
    write("Bundles/%s/.bundle.json" % LOCALIZED, {})
    for element in ELEMENTS:
        write_in(LOCALIZED, "Stories/%s.wav" % element.name, Speech(element.story))
    for element in ELEMENTS:
        if element.bundle() == BUNDLE:
            continue
        write("Bundles/%s/.bundle.json" % element.bundle(), {})
        for name, document in sorted(element_documents(element, found).items()):
            write_in(element.bundle(), name, document)


if __name__ == "__main__":
    main()
