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
from make_shell_content import back_key  # noqa: E402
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
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Bamboo"},
                           "BackgroundColor": "#27AE60",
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


# ---- cargo, containers and levels ---------------------------------------------------------------

# (cargo kind, tag, colour, shape)
CARGO = {
    "Apple": ("fruit", color(0.9, 0.2, 0.2), "Circle"),
    "Pear": ("fruit", color(0.7, 0.85, 0.2), "Circle"),
    "Fish": ("fish", color(0.3, 0.6, 0.95), "Panel"),
    "Box": ("box", color(0.75, 0.55, 0.3), "Panel"),
}
# (container, allowed tags, required amount, colour, sequential: locked until)
CONTAINERS = {
    "FruitBasket": (["fruit"], 2, color(0.85, 0.7, 0.4), None),
    "FruitBowl": (["fruit"], 1, color(0.9, 0.6, 0.5), None),
    "FishBucket": (["fish"], 1, color(0.55, 0.65, 0.75), None),
    "Crate": (["box"], 1, color(0.6, 0.45, 0.25), None),
    # Opens after one placement in its chunk (the basket's first fruit).
    "Shelf": (["box"], 1, color(0.5, 0.5, 0.55), 1),
}
# The levels' cargo on the boat and containers on the shore (their local points under the
# chunk's container spawns), repeated until every reward kind has its gift; the last level is the
# finale chunk, with nothing to sort.
PATTERNS = [
    (["Apple", "Pear"], ["FruitBasket"]),
    (["Fish", "Apple"], ["FishBucket", "FruitBowl"]),
    (["Box", "Fish", "Pear"], ["Crate", "FishBucket", "FruitBowl"]),
    (["Apple", "Pear", "Box"], ["FruitBasket", "Shelf"]),
]
# Cargo points on the boat (its spawn system's container), containers' points on the shore.
CARGO_POINTS = [(-0.9, 0.0, -0.1), (0.0, 0.0, -0.1), (0.9, 0.0, -0.1)]
CONTAINER_SPACING = 3.0


def container_points(count):
    """The containers side by side, centred on the chunk's container spawns."""
    return [((i - (count - 1) / 2) * CONTAINER_SPACING, 0.0, 0.0) for i in range(count)]


def cargo(kind):
    tag, colour, shape = CARGO[kind]
    write_bundle_file("Prefabs/Cargo/%s.prefab.json" % kind, node(kind, (0, 0, 0), [
        comp(COMMON_NS + "CargoInformer", Tags=[tag], ReturnSpeed=12.0, ReturnEasing="OutQuad"),
        comp("Platform.Rigidbody2D", bodyType="Kinematic", gravityScale=0.0),
        comp("Platform.BoxCollider2D", size={"x": 0.8, "y": 0.8}),
        comp("Velmoor.Lib.Util.DraggableObject", SortingLayerOnDrag="UI"),
    ], [sprite("Body", (0.8, 0.8), colour, order=45, shape=shape)]))


def container(name):
    tags, amount, colour, locked_until = CONTAINERS[name]
    informer = COMMON_NS + ("SequentialContainerInformer" if locked_until is not None
                            else "ContainerInformer")
    fields = {"AllowedTags": tags, "RequiredAmount": amount, "ResolveSpeed": 8.0,
              "ResolveSpeedEasing": "OutQuad",
              "ResolveCurve": ref("ResolveCurve", "Platform.BezierCurve")}
    if locked_until is not None:
        fields["LockedUntil"] = locked_until
    end = v3(0.0, 0.2, -0.1)
    write_bundle_file("Prefabs/Containers/%s.prefab.json" % name, node(name, (0, 0, 0), [
        comp(informer, **fields),
        # A zone on the shore: the boat's cargo, on kinematic bodies, enters its trigger.
        comp("Platform.BoxCollider2D", isTrigger=True, size={"x": 2.0, "y": 1.6}),
    ], [
        sprite("Body", (2.0, 1.2), colour, order=5),
        node("ResolveCurve", (0, 0, 0), [comp(
            "Platform.BezierCurve", resolution=12, points=[
                {"position": v3(0.0, 1.5, 0.0), "handle1": v3(0.0, 1.5, 0.0),
                 "handle2": v3(0.0, 2.0, 0.0)},
                {"position": end, "handle1": v3(0.0, 1.2, 0.0), "handle2": end}])]),
    ]))


def layout(name, points):
    write_bundle_file("Layouts/%s.asset.json" % name, {
        "type": "Velmoor.Lib.Spawning.SpawnLayout",
        "fields": {"_points": [v3(*point) for point in points]}})
    return Kit.asset("Layouts/%s.asset" % name)


def spawn_info(name, templates, points):
    """A SpawnInfo record: no layout (and no templates) when there is nothing to place."""
    if not templates:
        return {"Prefabs": []}
    return {"Layout": layout(name, points[:len(templates)]),
            "Prefabs": [Kit.asset(template) for template in templates]}


def level_list(gift_count):
    played = max(len(PATTERNS), gift_count)
    return [PATTERNS[n % len(PATTERNS)] for n in range(played)] + [([], [])]


def levels(rewards_content):
    gifts = list(rewards_content.GIFTS)
    level_data = level_list(len(gifts))
    for number, (cargo_kinds, containers) in enumerate(level_data):
        # The finale has no gift of its own: the panda only waves goodbye.
        gift = gifts[number % len(gifts)] if gifts and cargo_kinds else ([], [])
        write_bundle_file("Levels/Level%d/BambooLevelResources.asset.json" % number, {
            "type": NS + "BambooLevelResources",
            "fields": {
                "RewardSpawnInfo": spawn_info("Level%dReward" % number, *gift),
                "PlayerSpawnInfo": spawn_info(
                    "Level%dCargo" % number, ["Prefabs/Cargo/%s.prefab" % kind
                                              for kind in cargo_kinds], CARGO_POINTS),
                "SceneSpawnInfo": spawn_info(
                    "Level%dContainers" % number, ["Prefabs/Containers/%s.prefab" % name
                                                   for name in containers],
                    container_points(len(containers))),
            }})
        write_bundle_file("Levels/Level%d/BambooLevel.asset.json" % number, {
            "type": NS + "BambooLevel",
            "fields": {"_id": number, "_displayName": "River %d" % (number + 1),
                       "_analyticsName": "bamboo_level_%d" % number,
                       "BambooLevelResourcesReference":
                           Kit.reference("Levels/Level%d/BambooLevelResources.asset" % number)}})
    write_bundle_file("Configs/BambooGameDifficulty.asset.json", {
        "type": NS + "BambooDifficulty",
        "fields": {
            "_id": 0, "_displayName": "River",
            "_levels": [Kit.asset("Levels/Level%d/BambooLevel.asset" % n)
                        for n in range(len(level_data))],
            "InitialRewardSpawnInfo": spawn_info("InitialRewards", *rewards_content.INITIAL),
        }})


def materials():
    write_bundle_file("Materials/Silhouette.mat", {
        "shader": "Sprites/Default", "properties": {"_Color": [0.1, 0.1, 0.2, 1]}})


# ---- the screen ---------------------------------------------------------------------------------

def hand(name):
    """The drag tutorial's hand: a sprite the UI camera draws (its world is ten units high) as it
    flies with the cargo's silhouette."""
    return node(name, (0, 0, 0), [], [
        sprite("Palm", (1.3, 1.3), color(1.0, 0.85, 0.7), order=40, shape="Circle", layer="UI"),
        sprite("Finger", (0.4, 0.9), color(1.0, 0.85, 0.7), (0.0, 0.75, 0), order=40,
               layer="UI")], layer="UI")


def go_hand(name):
    """The hand over the go button: a picture of the button's canvas, placed on the button."""
    return ui(name, rect((150, 150), (-40, 150)), [image(color(1.0, 0.85, 0.7), raycast=False)],
              [ui("Finger", rect((45, 110), (0, 110)), [image(color(1.0, 0.85, 0.7), raycast=False)])])


def view():
    group = "Platform.CanvasGroup"
    write_bundle_file("UI/BambooView.prefab.json", back_key(back_key(ui("BambooView", stretch(), [
        comp(NS + "BambooViewInformer",
             BackButton=ref("Standard/BackButton", "AdvancedButton"),
             HelpButton=ref("Standard/HelpButton", "AdvancedButton"),
             OutlinePanel=ref("Outline"),
             ContainerOutline=ref("Outline/ContainerOutline", "Platform.RectTransform"),
             ContainerOutlineMask=ref("Outline/ContainerOutlineMask", "Platform.RectTransform"),
             CargoOutline=ref("Outline/CargoOutline", "Platform.RectTransform"),
             CargoOutlineMask=ref("Outline/CargoOutlineMask", "Platform.RectTransform"),
             GoButton=ref("Standard/GoButton", "AdvancedButton"),
             GoButtonTrigger=ref("Standard/GoButton", "Platform.EventTrigger"),
             HandHint=ref("Templates/HandHint"),
             DragHandHint=ref("Templates/DragHandHint"),
             EndGamePanel=ref("EndGamePanel", "Platform.RectTransform"),
             ResetButton=ref("EndGamePanel/ResetButton", "AdvancedButton"),
             ExitButton=ref("EndGamePanel/ExitButton", "AdvancedButton"),
             StandartPanelAlphaGroup=ref("Standard", group),
             EndGamePanelShowDelay=4.0)], [
        ui("Outline", stretch(), [image(color(0, 0, 0, 0.35), raycast=False)], [
            ui("ContainerOutline", rect((220, 200)), [image(color(1, 1, 0.6, 0.5), False)]),
            ui("ContainerOutlineMask", rect((200, 180)), [image(color(1, 1, 1, 0.15), False)]),
            ui("CargoOutline", rect((120, 120)), [image(color(1, 1, 0.6, 0.5), False)]),
            ui("CargoOutlineMask", rect((100, 100)), [image(color(1, 1, 1, 0.15), False)]),
        ], active=False),
        ui("Standard", stretch(), [comp(group, m_Alpha=1.0)], [
            button("BackButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
                   icon="Back"),
            button("HelpButton", rect((180, 180), (-150, -150), (1, 1)), color(0.95, 0.8, 0.2),
                   icon="Help"),
            button("GoButton", rect((260, 260), (-190, 190), (1, 0)), color(0.3, 0.75, 0.4),
                   icon="Skip", extra=[comp("Platform.EventTrigger")]),
        ]),
        ui("EndGamePanel", stretch(), [comp(group, m_Alpha=0.0),
                                       image(color(0.1, 0.2, 0.3, 0.7))], [
            button("ResetButton", rect((300, 200), (-220, 0)), color(0.3, 0.75, 0.4),
                   icon="Replay"),
            button("ExitButton", rect((300, 200), (220, 0)), color(0.92, 0.34, 0.34),
                   icon="Close"),
        ], active=False),
        ui("Templates", stretch(), [], [go_hand("HandHint"), hand("DragHandHint")], active=False),
    ]), "Standard/BackButton"), "EndGamePanel/ExitButton"))


def main():
    import rewards_content
    import world_content
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor()
    exercise()
    config(world_content, rewards_content)
    for kind in sorted(CARGO):
        cargo(kind)
    for name in sorted(CONTAINERS):
        container(name)
    levels(rewards_content)
    materials()
    view()
    for module in (world_content, rewards_content):
        for name, document in sorted(module.documents(Kit).items()):
            write_bundle_file(name, document)


if __name__ == "__main__":
    main()
