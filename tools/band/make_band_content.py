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

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, call, color, comp, image, label, rect,  # noqa: E402
                                ref, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
from pictures import picture_asset  # noqa: E402
from make_shell_content import picture_image  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import (SOUND, node, sprite, tone, v3, write_bytes,  # noqa: E402
                                   write_speech)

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
    elif name.endswith(".controller"):
        # Animator controllers are JSON under their own kind.
        write("Bundles/%s/%s" % (bundle, name), document)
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
    picture_asset = staticmethod(picture_asset)
    picture_image = staticmethod(picture_image)
    ui, rect, stretch, comp = staticmethod(ui), staticmethod(rect), staticmethod(stretch), \
        staticmethod(comp)
    image, label, button, call, ref, color = staticmethod(image), staticmethod(label), \
        staticmethod(button), staticmethod(call), staticmethod(ref), staticmethod(color)
    back_key = staticmethod(back_key)



# The plan's band levels, as tools/learningplan lists them: asset name → (the level's
# reference, the melody's index over the level's location).
PLAN_LEVELS = {"RockbandGarage1": (
    reference(LOCATIONS[0].folder() + "Levels/%s1.asset" % LOCATIONS[0].name), 1)}
# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Logic": [{"asset": "Configs/Skills/RockbandSkillExercise"}]}

CONFIG_PATH = ROOT_FOLDER + "Configs/RockBandConfig.asset"
MAP_PATH = ROOT_FOLDER + "UI/RockbandLevelSelectView.prefab"
INFORMER_PATH = ROOT_FOLDER + "Prefabs/Rockband.prefab"
HAND_PATH = ROOT_FOLDER + "Prefabs/HandTip.prefab"
LOCALIZED_PATH = ROOT_FOLDER + "Localization/DefaultRockbandLocalizedAudioConfig.asset"
STATES = ["CurtainsOpeningState", "ConcertPreparationState", "ConcertState", "TipMusicianState"]
# The game camera's half height in world units; the app's screen is 16:9.
ORTHO = 5.0
# The map camera's half height: 1080 screen pixels are 200 units, so a drag of about five pixels
# turns the world one degree.
MAP_ORTHO = 100.0
PROMPTS = [("RememberMusicianSound", "Remember the musicians!"),
           ("PressInCorrectOrderSound", "Now tap the musicians in the same order."),
           ("TapOnMusicianSound", "Tap on the musician.")]


def level_path(location, number):
    return location.folder() + "Levels/%s%d.asset" % (location.name, number)


def melody_path(location, number, melody):
    return location.folder() + "Levels/%s%d_Melody%d.asset" % (location.name, number, melody + 1)


def descriptor():
    write("Resources/Configs/Contents/Rockband.asset.json", {
        "type": NS + "RockbandGameContent",
        "fields": {
            "_id": 6, "_analyticName": "Rockband", "_bundleBaseName": BASE,
            "_serverSaveName": "Rockband", "_saveFileName": "rockband.json",
            "_contentBundleName": BUNDLE,
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonRockband.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Rockband"},
                           "BackgroundColor": "#9B51E0",
                           "BookmarkItems": [{"Text": "Ro"}]},
            "_config": reference(CONFIG_PATH),
            "_localizationTemplateBundleName": BASE + "-content-loc-$",
            "_levelBundles": LEVEL_BUNDLES}})


def exercise():
    write("Resources/Configs/Skills/RockbandSkillExercise.asset.json", {
        "type": NS + "RockbandSkillExercise",
        "fields": {"_exerciseName": "Repeat the band's melodies", "_levels": [3, 6, 2147483647]}})


def difficulty_sets():
    """The sets of the app's configuration, youngest first."""
    with open(os.path.join(ROOT, "Resources/Configs/DifficultySets.asset.json"),
              encoding="utf-8") as source:
        return json.load(source)["fields"]["Sets"]


def levels():
    """Every level and melody asset, in the content bundle: the configuration lists them. Their
    musicians and samples are references resolved when played, so they may sit in a location's
    bundle."""
    for location in LOCATIONS:
        slots_x = {name: x for name, _instrument, _colour, x in location.musicians}
        for number, (names, melodies, play_count) in enumerate(location.levels, 1):
            for index, slots in enumerate(melodies):
                write_in(BUNDLE, melody_path(location, number, index), {
                    "type": NS + "RockBandLevel+Sequence",
                    "fields": {"_playSequence": [
                        {"_index": slot, "_sound": reference(location.sample_path(names[slot]),
                                                             location.bundle)}
                        for slot in slots]}})
            write_in(BUNDLE, level_path(location, number), {
                "type": NS + "RockBandLevel",
                "fields": {
                    "_analyticID": "%s_%d" % (location.name.lower(), number),
                    "_playCount": play_count,
                    "_helpDelay": 6.0,
                    "_sequences": [asset(melody_path(location, number, i))
                                   for i in range(len(melodies))],
                    "_musicians": [
                        {"_musician": reference(location.musician_path(name), location.bundle),
                         "_position": v3(slots_x[name], -1.2, 0.0),
                         "_projectorPosition": v3(slots_x[name], 0.5, 0.0),
                         "_projectorScale": v3(1.0, 1.0, 1.0)}
                        for name in names]}})


def difficulty(sets):
    total = sum(len(location.levels) for location in LOCATIONS)
    documents = []
    for index, item in enumerate(sets):
        # Younger children see more of the melody while they repeat it, and the spotlight leads.
        shown = max(1, 4 - index)
        name = "Difficulty%d.asset" % (index + 1)
        write_in(BUNDLE, ROOT_FOLDER + "Configs/" + name, {
            "type": NS + "RockBandDifficultySet",
            "fields": {"_isProjectorEnabled": index == 0,
                       "_levelSettings": [{"_showedInstrumentCount": shown}] * total}})
        documents.append({"_setName": item.get("Name", "Set%d" % (index + 1)) if isinstance(
            item, dict) else "Set%d" % (index + 1),
            "_difficultySet": asset(ROOT_FOLDER + "Configs/" + name)})
    return documents


def config(sets):
    write_in(BUNDLE, CONFIG_PATH, {
        "type": NS + "RockBandConfig",
        "fields": {
            "_view": asset(SCREEN_PATH), "_levelSelectView": asset(MAP_PATH),
            "_handTipPrefab": asset(HAND_PATH), "_rockbandGameInformer": asset(INFORMER_PATH),
            "_curtainsOpeningState": asset(ROOT_FOLDER + "States/CurtainsOpeningState.asset"),
            "_concertPreparationState": asset(ROOT_FOLDER + "States/ConcertPreparationState.asset"),
            "_concertState": asset(ROOT_FOLDER + "States/ConcertState.asset"),
            "_tipMusicianState": asset(ROOT_FOLDER + "States/TipMusicianState.asset"),
            "_sceneSettings": [
                {"SceneName": location.name,
                 "_scenePrefab": reference(location.stage_path(), location.bundle),
                 "_rockbandLevels": [asset(level_path(location, n))
                                     for n in range(1, len(location.levels) + 1)]}
                for location in LOCATIONS],
            "_difficultySetSettings": difficulty(sets)}})


def effect_sound(name, seconds, frequency, glide=0.0):
    clip = ROOT_FOLDER + "Sounds/%s.wav" % name
    write_bytes("Bundles/%s/%s" % (BUNDLE, clip), tone(seconds, frequency, glide=glide))
    write_in(BUNDLE, ROOT_FOLDER + "Sounds/%s.asset" % name, {
        "type": SOUND, "fields": {"Data": {"Clip": asset(clip), "Volume": 1.0, "Delay": 0.0,
                                           "IsLooping": False}}})
    return asset(ROOT_FOLDER + "Sounds/%s.asset" % name)


def states():
    start = effect_sound("ConcertStart", 0.3, 523, 0.5)
    success = effect_sound("ConcertSuccess", 0.8, 659, 0.8)
    wrong = effect_sound("WrongMusician", 0.4, 220, -0.4)
    projector = effect_sound("Projector", 0.2, 880)
    fields = {
        "CurtainsOpeningState": ("CurtainsOpeningRockbandState",
                                 {"_openDelay": 1.0, "_duration": 1.2}),
        "ConcertPreparationState": ("ConcertPreparationRockbandState", {}),
        "ConcertState": ("ConcertRockbandState",
                         {"_looseDelay": 0.0, "_winDelay": 0.3, "_celebrationDuration": 2.0,
                          "_continueButtonDelay": 1.0, "_awardDelay": 0.5, "_startSound": start,
                          "_concertSuccessPlaySound": success, "_wrongMusicianSound": wrong}),
        "TipMusicianState": ("TipCorrectMusicianRockbandState",
                             {"_tipDelay": 1.0, "_nextLevelDelay": 1.0, "_projectorSound": projector,
                              "_projectorBlinkCount": 3, "_projectorBlinkDuration": 0.4,
                              "_projectorBlinkPauseDuration": 0.2}),
    }
    for name in STATES:
        type_name, values = fields[name]
        write_in(BUNDLE, ROOT_FOLDER + "States/%s.asset" % name,
                 {"type": NS + type_name, "fields": values})


def informer():
    write_in(BUNDLE, INFORMER_PATH, node("Rockband", (0, 0, 0), [
        comp(NS + "RockbandInformer", _camera=ref("GameCamera", "Platform.Camera"),
             _startingScene=LOCATIONS[0].name)], [
        node("GameCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.1, 0.08, 0.12), depth=0),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")])]))


def hand():
    write_in(BUNDLE, HAND_PATH, ui("HandTip", rect((120, 120)), [], [
        ui("Palm", rect((90, 110), (20, -50)), [image(color(1.0, 0.85, 0.7), raycast=False)]),
        ui("Finger", rect((30, 70), (0, 30)), [image(color(1.0, 0.85, 0.7), raycast=False)])]))


def localized():
    fields = {"Language": LANGUAGE}
    for name, line in PROMPTS:
        clip = ROOT_FOLDER + "Localization/%s.wav" % name
        write_speech("Bundles/%s/%s" % (BUNDLE, clip), line)
        write_in(BUNDLE, ROOT_FOLDER + "Localization/%s.asset" % name, {
            "type": SOUND, "fields": {"Data": {"Clip": asset(clip), "Volume": 1.0, "Delay": 0.0,
                                               "IsLooping": False}}})
        fields[name] = asset(ROOT_FOLDER + "Localization/%s.asset" % name)
    write_in(BUNDLE, LOCALIZED_PATH, {"type": NS + "RockbandLocalizedAudioConfig",
                                      "fields": fields})


MARKER_SKELETON = ROOT_FOLDER + "UI/MarkerSkeleton.json"
MARKER_ANIMATIONS = ["Locked", "Available", "Completed", "New", "Locked -> Available",
                     "Available -> Completed", "New -> Available", "Locked -> New",
                     "Locked -> Completed"]


def marker_skeleton():
    """The markers' skeleton: one bone, an animation per state and transition (a short scale
    beat)."""
    animations = []
    for name in MARKER_ANIMATIONS:
        length = 0.6 if "->" in name else 1.0
        animations.append({"name": name, "duration": length, "bones": {"root": {"scale": [
            {"time": 0.0, "x": 1.0, "y": 1.0}, {"time": length / 2, "x": 1.15, "y": 1.15},
            {"time": length, "x": 1.0, "y": 1.0}]}}})
    write_in(BUNDLE, MARKER_SKELETON[:-len(".json")], {
        "bones": [{"name": "root"}], "slots": [], "skins": [{"name": "default"}],
        "animations": animations})


# Marker placement on the world's circle: (angle in degrees from up, counter-clockwise positive).
MARKER_ANGLES = [0.0, -40.0, -80.0]
WORLD_RADIUS = 700
WORLD_CENTER_Y = -1500


def map_view():
    import math
    view_type = NS + "RockbandLevelSelectViewInformer"
    markers = []
    for index, location in enumerate(LOCATIONS):
        angle = math.radians(MARKER_ANGLES[index % len(MARKER_ANGLES)])
        x = -math.sin(angle) * (-WORLD_CENTER_Y)
        y = WORLD_CENTER_Y + math.cos(angle) * (-WORLD_CENTER_Y)
        markers.append(ui(location.name, rect((360, 300), (round(x, 2), round(y - 100, 2))), [
            image(color(1, 1, 1, 0.0)),
            {"type": "AdvancedButton"},
            comp(NS + "RockbandLevelSelectItemInformer", _sceneName=location.name,
                 _sprites=[], _button=ref("World/%s" % location.name, "AdvancedButton"),
                 _skeletonGraphic=ref("World/%s/Badge" % location.name, "Platform.SkeletonGraphic"),
                 _disabledColor=color(0.45, 0.45, 0.5))], [
            ui("Badge", rect((260, 200), (0, 20)), [
                image(color(0.95, 0.75, 0.3), raycast=False),
                comp("Platform.SkeletonGraphic", skeletonDataAsset=asset(MARKER_SKELETON))]),
            ui("Title", rect((360, 80), (0, -120)), [label(location.name, 44)])]))
    world = ui("World", rect((0, 0), (0, 0)), [], [
        ui("Ground", rect((2 * WORLD_RADIUS * 2, 2 * WORLD_RADIUS * 2), (0, WORLD_CENTER_Y)),
           [image(color(0.35, 0.7, 0.4), raycast=False)])] + markers)
    hand_view = ui("Hand", rect((110, 110), (0, 0)), [], [
        ui("Palm", rect((80, 100), (25, -60)), [image(color(1.0, 0.85, 0.7), raycast=False)]),
        ui("Finger", rect((28, 64), (0, 20)), [image(color(1.0, 0.85, 0.7), raycast=False)])],
        active=False)
    camera = {"name": "MapCamera", "transform": {"position": v3(0, 0, -10)}, "components": [
        comp("Platform.Camera", orthographic=True, orthographicSize=MAP_ORTHO,
             nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="Nothing", cullingMask=[],
             depth=-5),
        comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting"),
        comp(NS + "RoundDragCamera", isAllowXAxisDrag=True, isAllowYAxisDrag=False,
             intertiaFalloff=0.02)], "children": []}
    back = button("BackButton", rect((150, 150), (110, -110), (0, 1)), color(0.95, 0.4, 0.35),
                  on_click=call(ref("", view_type), "OnBackButtonClicked"), icon="Back")
    back_key(back)
    sky = ui("Sky", stretch(), [image(color(0.55, 0.8, 0.98), raycast=False)])
    write_in(BUNDLE, MAP_PATH, ui("RockbandLevelSelectView", stretch(), [
        comp(view_type, _helpHand=ref("Hand", "Platform.Transform"),
             _showCompletedMarkerDuration=1.0, _worldCenter={"x": 0.0, "y": WORLD_CENTER_Y},
             _worldLayers=[{"ParallaxCoef": 1.0, "Objects": [ref("World", "Platform.Transform")]}],
             _camera=ref("MapCamera", "Platform.Camera"),
             _levelInformers=[ref("World/%s" % location.name,
                                  NS + "RockbandLevelSelectItemInformer")
                              for location in LOCATIONS],
             _backroundRectangles=[])], [sky, camera, world, hand_view, back]))


def main():
    # The stage module is read only to write the bundles: the menu's generator imports this one
    # for its exercises alone.
    sys.path.insert(0, os.path.dirname(__file__))
    import stage_content
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor()
    exercise()
    levels()
    config(difficulty_sets())
    states()
    informer()
    hand()
    localized()
    marker_skeleton()
    map_view()

    for location in LOCATIONS:
        if location.bundle != BUNDLE:
            write("Bundles/%s/.bundle.json" % location.bundle, {})
        for name, document in sorted(stage_content.documents(Kit, location).items()):
            write_in(location.bundle, name, document)
    for name, document in sorted(stage_content.content_documents(Kit, LOCATIONS).items()):
        write_in(BUNDLE, name, document)


if __name__ == "__main__":
    main()
