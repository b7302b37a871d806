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
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import (clip_doc, curve, node, picture_sprite, sprite,  # noqa: E402
                                   text, tone, trigger_state, v3, wav_bytes, write_bytes)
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
    picture = staticmethod(picture_sprite)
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
    write("Resources/Configs/Contents/Trekwood.asset.json", {
        "type": NS + "TrekwoodContent",
        "fields": {
            "_id": 2, "_analyticName": "Trekwood", "_bundleBaseName": BASE,
            "_serverSaveName": "Trekwood", "_saveFileName": "trekwood.json",
            "_contentBundleName": BUNDLE,
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonTrekwood.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Trekwood"},
                           "BackgroundColor": "#F2994A",
                           "BookmarkItems": [{"Text": "Tr"}]},
            "_config": Kit.reference("Configs/SafariConfig.asset"),
            "_scene": Kit.reference(SCENE),
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Logic": [{"asset": "Configs/Skills/SafariSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/SafariSkillExercise.asset.json", {
        "type": NS + "SafariSkillExercise",
        "fields": {"_exerciseName": "Sort the cargo onto the train", "_levels": [1, 3, 5]}})


# ---- levels, sets and the configuration ---------------------------------------------------------

# One set per difficulty set of the app ("Configs/FunvaleConfig"'s _difficultySets), by its Id.
SETS = [("0", "Toddler"), ("1", "Preschool"), ("2", "School")]
# Each level's next level after a completion of grade 0, 1 and 2 (few errors repeat nothing).
LEVELS = [("0_0", ["0_1", "0_1", "0_1"]), ("0_1", ["1_0", "1_0", "0_1"]),
          ("1_0", ["1_1", "1_1", "1_0"]), ("1_1", ["100_0", "100_0", "1_1"]),
          ("100_0", ["100_0", "100_0", "100_0"])]
REWARDS = [{"ID": i, "candiesRequired": n} for i, n in enumerate([5, 6, 8])]
SCENE = "Prefabs/SafariScene.prefab"
PLACEHOLDER = "UI/Rewards/Placeholder.prefab"
PRESENT = "UI/Rewards/Present.prefab"
CANDY_ITEM = "UI/CandyItem.prefab"
MOVE_HINT = "UI/Hints/MoveDragHint.prefab"
SCREEN_HINT = "UI/Hints/ScreenDragHint.prefab"
BELL_HINT = "UI/Hints/BellPressHint.prefab"


def level_set(world_content, set_id, name):
    levels = []
    for level_id, options in LEVELS:
        levels.append({"ID": level_id, "displayName": level_id, "description": "",
                       "nextLevelOptions": [
                           {"levelID": o, "rewardPrefab": Kit.asset(PRESENT) if o == "1_0" else None}
                           for o in options]})
    write_bundle_file("Configs/Sets/Set%s.asset.json" % set_id, {
        "type": NS + "SafariLevelsSet",
        "fields": {"displayName": name, "id": set_id, "levels": levels,
                   "CarriageTaskLevels": {"CarriageTaskLevels": [
                       world_content.carriage_task(Kit, level_id) for level_id, _ in LEVELS]}}})


def config(world_content):
    for set_id, name in SETS:
        level_set(world_content, set_id, name)
    write_bundle_file("Configs/SafariConfig.asset.json", {
        "type": NS + "SafariConfig",
        "fields": {
            "userAccountPath": "/user_account.json",
            "errosToNextLevel": 3,
            "levelsSets": [Kit.asset("Configs/Sets/Set%s.asset" % set_id) for set_id, _ in SETS],
            "defaultUserAccount": {"currentChildID": 0, "children": [],
                                   "settings": {"musicEnabled": True, "soundEnabled": True}},
            "defaultChildAccount": {"id": 0, "name": "child1", "currentLevelID": "0_0",
                                    "currentSetID": "0", "completedLevels": [],
                                    "receivedCandies": [], "candiesCount": 0,
                                    "candyRewardLevel": 0},
            "rewards": REWARDS,
            "_moveDragHint": Kit.asset(MOVE_HINT),
            "_screenDragHint": Kit.asset(SCREEN_HINT),
        }})


# ---- the in-game states -------------------------------------------------------------------------

STATES = ["LevelStart", "ToPort", "LoadCargo", "ToZoo", "Unload", "LevelEnd", "ToZooAtTheEnd",
          "GameEnd"]
# Documents cannot refer to each other in a circle: the level's last state names the first by
# its GUID, and the level's events are fired through a state outside the chain.
EVENTS = "LevelEvents"


def state_file(name):
    return "States/%s.asset" % name


def state_guid(name):
    # Fixed, so that a save names the same state on every build.
    return "safari-state-" + name


def state(kind, name, next_state=None, stops=(), loop_to=None, **fields):
    values = {"_guid": state_guid(name), "StopEventConditions": list(stops)}
    if next_state:
        values["NextState"] = Kit.asset(state_file(next_state))
    if loop_to:
        values["NextStateGUID"] = state_guid(loop_to)
    values.update(fields)
    write_bundle_file(state_file(name) + ".json", {"type": NS + kind, "fields": values})


def states(world_content):
    train_stopped = 6
    station = {"x": world_content.TRAIN_AT_STATION[0], "y": world_content.TRAIN_AT_STATION[1]}
    port = {"x": world_content.TRAIN_AT_PORT[0], "y": world_content.TRAIN_AT_PORT[1]}
    zoo = {"x": world_content.TRAIN_AT_ZOO[0], "y": world_content.TRAIN_AT_ZOO[1]}
    bubble = world_content.bubble_file
    state("LevelStartSafariState", "LevelStart", "ToPort", SaveOnStart=True,
          TrainStartPosition=station, BellPressHint=Kit.asset(BELL_HINT))
    state("TrainRunningSafariState", "ToPort", "LoadCargo", [train_stopped],
          TrainTargetPosition=port, MoveSmoothTime=3.0, IsCameraAnchoredToTain=True)
    state("LoadCargoSafariState", "LoadCargo", "ToZoo",
          ElephantOnTrainBubble=Kit.asset(bubble("Train")),
          ElephantOnHillBubble=Kit.asset(bubble("Hill")),
          TrainRunningToGameEndState=Kit.asset(state_file("ToZooAtTheEnd")))
    state("TrainRunningSafariState", "ToZoo", "Unload", [train_stopped],
          TrainTargetPosition=zoo, MoveSmoothTime=3.0, IsCameraAnchoredToTain=True)
    state("UnloadCargoSafariState", "Unload", "LevelEnd",
          ElephantOnHillBubble=Kit.asset(bubble("Hill")), NextStateDelay=1.0)
    # The level is complete as the train sets off back to the station.
    state("GameStartSafariState", EVENTS, SaveOnStop=False)
    state("LevelEndSafariState", "LevelEnd", None, [train_stopped], loop_to="LevelStart",
          TrainTargetPosition=station, MoveSmoothTime=3.0, IsCameraAnchoredToTain=True,
          OnStartEvent=[{"target": Kit.asset(state_file(EVENTS)), "method": "FireGlobalEvent",
                         "string": "LevelComplete"}])
    state("TrainRunningSafariState", "ToZooAtTheEnd", "GameEnd", [train_stopped],
          TrainTargetPosition=zoo, MoveSmoothTime=3.0, IsCameraAnchoredToTain=True)
    state("UnloadPandaGameEndSafariState", "GameEnd", None, SaveOnStop=False,
          ElephantOnHillBubble=Kit.asset(bubble("Hill")), NextStateDelay=1.0)


# ---- the scene ----------------------------------------------------------------------------------

def scene(world_content):
    components, children = world_content.location(Kit, {
        "StartState": Kit.asset(state_file("LevelStart")),
        "GameStates": [Kit.asset(state_file(n)) for n in STATES]})
    components = list(components) + [comp(NS + "SafariGameManager"), comp(NS + "SafariAnalytics"),
                                     comp(NS + "GUIDStorage")]
    interface = ui("UI", stretch(), [
        comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_OverrideSorting=True,
             m_SortingOrder=5),
        comp("Platform.CanvasScaler", m_UiScaleMode="ScaleWithScreenSize",
             m_ReferenceResolution={"x": 1920, "y": 1080}, m_MatchWidthOrHeight=1),
        comp("Platform.GraphicRaycaster"),
        comp(NS + "InterfaceManager", overlay=ref("UI/Overlay", "Platform.Image"),
             overlayAnimSpeed=0.1)], [
        ui("Overlay", stretch(), [image(color(0, 0, 0, 0), raycast=False)], active=False)])
    events = {"name": "EventSystem", "components": [
        comp("Platform.EventSystem"), comp(NS + "StandAloneInputModuleExtended")]}
    # The scene's one collection root: the location's own GUID and every object below it, the
    # switched-off presents included, are found by the GUID registry.
    scene_root = node("SafariScene", (0, 0, 0), components, list(children) + [interface, events])
    scene_root["tag"] = "root"
    write_bundle_file(SCENE + ".json", scene_root)


# ---- the screen, its windows and the hints ------------------------------------------------------

SCREEN = NS + "SafariGameScreen"


def candy_item():
    write_bundle_file(CANDY_ITEM + ".json", ui("CandyItem", rect((90, 90)), [
        comp(NS + "CandyItem", placeholder=ref("Placeholder", "Platform.Image"),
             candy=ref("Candy", "Platform.Image"), animSpeed=1500.0, colorSpeed=2.0)], [
        ui("Placeholder", rect((80, 80)), [image(color(1, 1, 1, 0.35), raycast=False)]),
        ui("Candy", rect((70, 70)), [image(color(0.95, 0.35, 0.55), raycast=False)]),
    ]))


def screen(world_content):
    candy_sound = Kit.asset(world_content.sound_file("Candy"))
    write_bundle_file("UI/Screens/GameView.prefab.json", back_key(ui("GameView", stretch(), [
        comp(SCREEN, Bell=ref("Bell"), RestartButton=ref("RestartButton"),
             candyItemsContainer=ref("Candies", "Platform.RectTransform"),
             candyItemPrefab=Kit.asset(CANDY_ITEM), DragTipViewportX=0.5, candiesDelay=0.05,
             showOverlay=False),
        comp("Platform.AudioSource", playOnAwake=False, clip=candy_sound)], [
        button("BackButton", rect((160, 160), (110, -110), (0, 1)), color(0.92, 0.34, 0.34),
               on_click=[{"target": ref("", SCREEN), "method": "OnBackButtonClicked"}],
               icon="Back"),
        button("Bell", rect((170, 170), (-120, -120), (1, 1)), color(0.95, 0.8, 0.2),
               on_click=[{"target": ref("", SCREEN), "method": "FireGlobalEvent",
                          "string": "BellPress"}],
               icon="Bell"),
        button("RestartButton", rect((140, 140), (-120, 120), (1, 0)), color(0.3, 0.6, 0.9),
               on_click=[{"target": ref("", SCREEN), "method": "FireGlobalEvent",
                          "string": "RestartRequest"}],
               icon="Replay"),
        ui("Candies", rect((900, 100), (0, -70), (0.5, 1)), [
            comp("Platform.HorizontalLayoutGroup", m_Spacing=10.0, m_ChildAlignment="MiddleCenter",
                 m_ChildControlWidth=False, m_ChildControlHeight=False)]),
    ]), "BackButton"))


def level_complete_window():
    window = NS + "LevelCompleteWindow"
    candies = [ui("Candy%d" % i, rect((110, 110), (-140 + 140 * i, -120)),
                  [image(color(0.95, 0.35, 0.55), raycast=False)], active=False) for i in range(3)]
    write_bundle_file("UI/Windows/LevelCompleteWindow.prefab.json", ui(
        "LevelCompleteWindow", stretch(), [
            comp(window, candies=[ref("Panel/Candy%d" % i) for i in range(3)],
                 placeholderPrefab=Kit.asset(PLACEHOLDER),
                 rewardContainer=ref("Panel/Reward", "Platform.RectTransform"),
                 _hintHand=ref("Panel/Hand"))], [
            ui("Panel", rect((900, 650)), [image(color(1.0, 0.97, 0.88))], candies + [
                ui("Cat", rect((200, 200), (-280, 120)), [image(color(0.95, 0.6, 0.25), False)]),
                ui("Reward", rect((220, 220), (120, 120))),
                button("Close", rect((260, 120), (0, -250)), color(0.3, 0.75, 0.4),
                       on_click=[{"target": ref("", window), "method": "FireHideEvent"}],
                       icon="Check"),
                ui("Hand", rect((90, 90), (120, -300)), [image(color(1.0, 0.85, 0.7), False)],
                   active=False)])]))
    write_bundle_file(PLACEHOLDER + ".json", ui("Placeholder", rect((160, 160)), [
        image(color(0.8, 0.8, 0.8), raycast=False)]))
    write_bundle_file(PRESENT + ".json", ui("Present", rect((200, 200)), [
        image(color(0.55, 0.35, 0.85), raycast=False)]))


def reward_window():
    write_bundle_file("UI/Windows/RewardWindow.prefab.json", ui("RewardWindow", stretch(), [
        comp(NS + "RewardWindow", gift=ref("Gift", "Platform.Image"), endScale=2.0,
             animDuration=2.0, delayStep=0.2, overlayIndex=0)], [
        ui("Gift", rect((240, 240)), [image(color(0.55, 0.35, 0.85), raycast=False)])]))


def hints():
    write_bundle_file(MOVE_HINT + ".json", node("MoveDragHint", (0, 0, 0), [], [
        sprite("Hand", (0.6, 0.6), color(1.0, 0.85, 0.7), order=60, shape="Circle")]))
    write_bundle_file(SCREEN_HINT + ".json", ui("ScreenDragHint", rect((300, 120)), [], [
        ui("Safari_dragHint", rect((100, 100)), [image(color(1.0, 0.85, 0.7), raycast=False)])]))
    write_bundle_file(BELL_HINT + ".json", ui("BellPressHint", rect((80, 80), (-60, -60)), [
        image(color(1.0, 0.85, 0.7), raycast=False)]))


def main():
    import world_content
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor()
    exercise()
    config(world_content)
    states(world_content)
    scene(world_content)
    candy_item()
    screen(world_content)
    level_complete_window()
    reward_window()
    hints()
    for name, document in sorted(world_content.documents(Kit).items()):
        write_bundle_file(name, document)


if __name__ == "__main__":
    main()
