#!/usr/bin/env python3
"""Writes the dinosaur pet game's documents under content/: its content descriptor
"Configs/Contents/Dino" (a DinoGameContent with its wagon and tile and its save "dino.json"), its
skill exercise, and two served bundles:

  "dino-content": the configuration "Dino/DinoConfig.asset" (the kinds of dinosaur
    "Dino/Configs/DinoLifeLineConfig<n>.asset" with their growth plans and activity weights, the
    level table, whose first level opens the cooking place, the difficulty sets, the voice-over
    table, the ingredients with their pictures), and the world template "the pet world",
    "Dino/Prefabs/PetWorld.prefab": the ground and its obstacles, the world camera that drags
    along x, the egg with its "On" animator and tap target, the hint hands, spawn points, the
    music, the screen canvas with the home button, the elements under "Location", the mini-game
    scenes under "Minigames", all wired into its DinoGameController;
  "dino-content-loc-english": the voice-overs and the spoken numbers (espeak-ng).

The rest comes from the sibling modules, each owned with its Parts; every one is optional (a
module not written yet is left out, and so is what it would give):
  pet_content        dino_prefab(kit) -> the dinosaur template's file below "Dino/";
                     body_config(kit, kind) -> the DinoBodyConfig asset's file for kind 1, 2, ...
  element_content    elements(kit) -> scene objects for "Location" (gift box, ball, harp place,
                     plant, cooking place), in the order the world lists them;
                     box_prefab(kit) -> the gift box template's file
  pool_content       elements(kit) -> the water pool and the mud pool for "Location";
                     minigames(kit) -> {"waterfall": scene object}
  minigame_content   minigames(kit) -> {"care": ..., "birth": ..., "cooking": ...} scene objects
  progress_content   ui(kit) -> objects for the screen canvas; player_info_view(kit) -> that
                     object's path below the canvas ("PlayerInfo"); hearts_prefab(kit) -> the
                     flying hearts template's file
Each has documents(kit) -> {file below the bundle's "Dino/" folder: document} (a dict is written
as JSON, bytes as they are, kit.Speech(text) spoken by espeak-ng), and may have
localized_documents(kit) -> the same for "dino-content-loc-english". A mini-game object is placed
at kit.MINIGAME_ORIGINS[role] and wired by its name ("Minigames/<name>"), so a module names its
object as it likes. A module reaches another through kit.module(name). Writes only its own files,
the same bytes on every run. Run from the repository root; the output is committed."""

import importlib
import json
import os
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (button, call, color, comp, icon_node, image, label,  # noqa: E402
                                rect, ref, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import (SOUND, picture_sprite, pointing_hand, tone,  # noqa: E402
                                   write_bytes, write_speech)
sys.path.insert(0, os.path.join(HERE, "..", "dailyquests"))
from make_quests_content import png  # noqa: E402  (pictures drawn by code)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
import art  # noqa: E402
from art import emoji  # noqa: E402
from pictures import PICTURES  # noqa: E402

NS = "Velmoor.App.Dino."
BASE = "dino"
BUNDLE = BASE + "-content"
LANGUAGE = "English"
LOCALIZED = BUNDLE + "-loc-" + LANGUAGE.lower()
FOLDER = "Dino/"
CONFIG = "DinoConfig.asset"
WORLD = "Prefabs/PetWorld.prefab"
BOX_MESH = "Meshes/Box.mesh"
# The sibling modules, in the order their documents are written.
MODULES = ["pet_content", "element_content", "pool_content", "minigame_content",
           "progress_content"]
# Where each mini-game's scene stands, far from the pet world and from each other.
MINIGAME_ORIGINS = {"care": (0.0, 100.0, 0.0), "birth": (0.0, 200.0, 0.0),
                    "cooking": (0.0, 300.0, 0.0), "waterfall": (0.0, 400.0, 0.0)}
# The pet world: the ground's top at height 0, from x -20 to 20 and z -4 to 8; the world camera
# looks at it from the front (negative z) and drags along x.
GROUND_CENTRE = (0.0, -0.25, 2.0)
GROUND_SIZE = (40.0, 0.5, 12.0)
CAMERA_POSITION = (0.0, 5.0, -11.0)
CAMERA_ANGLES = (18.0, 0.0, 0.0)
CAMERA_FOV = 40.0
EGG_POSITION = (-2.5, 0.0, -1.0)
BORN_PLACE = (-2.5, 0.0, 1.0)
SPAWN_POINTS = [(-1.0, 0.0, 1.5), (1.5, 0.0, 2.5), (-4.0, 0.0, 3.0), (4.0, 0.0, 1.5)]
EATING_PLACE = (3.0, 0.5, 0.0)


class Speech:
    """A spoken line: written once by espeak-ng (an existing file is kept)."""

    def __init__(self, line):
        self.line = line


# ---- paths --------------------------------------------------------------------------------------

def path(name):
    return "Assets/AssetBundle/" + FOLDER + name


def asset(name, bundle=BUNDLE):
    """An engine-object field naming an asset of the bundle (loaded with the document)."""
    return {"asset": path(name), "bundle": bundle}


def reference(name, bundle=BUNDLE):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": path(name), "_bundleName": bundle}


def write_in(name, document, bundle=BUNDLE):
    """A document at that path below the bundle's "Dino/" folder."""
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


# ---- 3-D shapes ---------------------------------------------------------------------------------

def v3(x, y, z):
    return {"x": x, "y": y, "z": z}


def box_mesh():
    """A unit cube around its centre, its faces shaded (the top brightest) so a box reads as one."""
    faces = [
        ((0, 1, 0), [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)], 1.0),
        ((0, -1, 0), [(-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)], 0.5),
        ((0, 0, -1), [(-1, -1, -1), (-1, 1, -1), (1, 1, -1), (1, -1, -1)], 0.85),
        ((0, 0, 1), [(1, -1, 1), (1, 1, 1), (-1, 1, 1), (-1, -1, 1)], 0.7),
        ((-1, 0, 0), [(-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)], 0.72),
        ((1, 0, 0), [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)], 0.62),
    ]
    vertices, normals, uv, colours, triangles = [], [], [], [], []
    for normal, corners, shade in faces:
        start = len(vertices)
        for corner, coordinates in zip(corners, [(0, 0), (0, 1), (1, 1), (1, 0)]):
            vertices.append([c * 0.5 for c in corner])
            normals.append(list(normal))
            uv.append(list(coordinates))
            colours.append([shade, shade, shade, 1.0])
        triangles += [start, start + 1, start + 2, start + 2, start + 3, start]
    return {"vertices": vertices, "normals": normals, "uv": uv, "colors": colours,
            "triangles": triangles}


def obj(name, position=(0.0, 0.0, 0.0), components=(), children=(), angles=None, scale=None,
        active=True):
    """A 3-D scene object."""
    transform = {"position": v3(*position)}
    if angles is not None:
        transform["rotation"] = {"euler": list(angles)}
    if scale is not None:
        transform["scale"] = v3(*scale)
    value = {"name": name, "transform": transform, "components": list(components),
             "children": list(children)}
    if not active:
        value["active"] = False
    return value


# Flat colours of the world's materials ("Materials/<name>.mat"); the modules may use them.
COLOURS = {
    "Grass": (0.5, 0.78, 0.38), "Rock": (0.55, 0.55, 0.58), "Trunk": (0.45, 0.3, 0.18),
    "Leaves": (0.22, 0.58, 0.27), "Egg": (0.98, 0.93, 0.78), "EggSpots": (0.55, 0.78, 0.4),
    "Hand": (1.0, 0.86, 0.68), "Sand": (0.93, 0.85, 0.62), "Water": (0.3, 0.6, 0.92),
    "Mud": (0.45, 0.32, 0.22), "Wood": (0.62, 0.42, 0.25), "Red": (0.9, 0.3, 0.25),
    "Yellow": (0.98, 0.82, 0.25), "Blue": (0.3, 0.5, 0.92), "Purple": (0.6, 0.4, 0.85),
    "White": (0.96, 0.96, 0.96), "Green": (0.3, 0.72, 0.35), "Orange": (0.98, 0.6, 0.2),
}


def material_path(name):
    return "Materials/%s.mat" % name


def coloured(name):
    return asset(material_path(name))


def box(name, size, position, colour, children=(), collider=False, angles=None, extra=(),
        active=True):
    """A solid box of `size` centred at `position` (local) in one of COLOURS; its children are
    not scaled with it. With `collider` it gets a box collider of its size."""
    shape = [comp("Platform.MeshFilter", sharedMesh=asset(BOX_MESH)),
             comp("Platform.MeshRenderer", materials=[coloured(colour)])]
    if collider:
        shape.append(comp("Platform.BoxCollider", size=v3(1, 1, 1)))
    if not children:
        return obj(name, position, shape + list(extra), angles=angles, scale=size, active=active)
    return obj(name, position, list(extra), [obj("Shape", components=shape, scale=size)] +
               list(children), angles=angles, active=active)


# ---- the configuration --------------------------------------------------------------------------

# The level table: (experience to finish, award). The first hatching's 20 points finish level 0,
# which opens the cooking place, so a new child can feed the first pet.
LEVELS = [(20, "CookingPlace"), (40, "Ball"), (60, "Dino"), (80, "Plant"), (100, "Harp"),
          (120, "Dino"), (140, "DirtyPool"), (160, "WaterPool"), (180, "Dino"), (200, "None"),
          (220, "None"), (240, "None"), (260, "None"), (280, "None"), (300, "None"),
          (320, "None"), (340, "None"), (360, "None"), (380, "None"), (400, "None")]
AWARDS = {"None": 0, "Dino": 1, "Ball": 17, "CookingPlace": 18, "Plant": 19, "Harp": 20,
          "DirtyPool": 21, "WaterPool": 22}
TARGETS = {"ToEat": 0, "ToPlayWithBall": 1, "ToSleep": 2, "ChangeBody": 3, "ToPlayWithPlant": 4,
           "ToPlayWithHarp": 5, "ToPlayWithWaterFall": 6, "ToPlayWithDirtyPool": 7,
           "ToPlayWithWaterPool": 8}
ACTIVITIES = {"Stay": 0, "MoveToRandomPoint": 1, "RunToRandomPoint": 2, "Dance": 11, "Sleep": 12,
              "RoarSide": 13, "RoarFront": 14, "Bored": 15}
INGREDIENTS = [("Apple", 0, (230, 60, 50)), ("Bannana", 1, (250, 220, 80)),
               ("BellPepper", 2, (240, 90, 40)), ("Bone", 3, (240, 235, 220)),
               ("Bread", 4, (210, 150, 80)), ("Cabbage", 5, (150, 210, 110)),
               ("Carrot", 6, (245, 140, 40)), ("Cherry", 7, (190, 20, 50)),
               ("Cucumber", 8, (80, 160, 70)), ("Donut", 9, (240, 140, 190)),
               ("Fish", 16, (120, 170, 220)), ("Grape", 17, (140, 70, 170)),
               ("Meat", 18, (200, 80, 80)), ("Onion", 19, (230, 200, 170)),
               ("Orange", 20, (250, 160, 30)), ("PineApple", 21, (240, 200, 60)),
               ("Pizza", 22, (240, 190, 90)), ("Tomato", 23, (235, 50, 40))]


class Kind:
    """One kind of dinosaur: its growth plan [(seconds, target, bonus)], the plan's cycle and its
    idle weights."""

    def __init__(self, number, velocity, plan, cycle, weights):
        self.number, self.velocity, self.plan = number, velocity, plan
        self.cycle, self.weights = cycle, weights

    @property
    def name(self):
        # Older saves name the kinds by their hatching number, so the asset names keep it.
        return "DinoLifeLineConfig%d" % self.number


COMMON_PLAN = [(25, "ToPlayWithBall", 10), (30, "ToSleep", 5), (25, "ToEat", 10),
               (40, "ChangeBody", 0), (30, "ToPlayWithPlant", 10), (30, "ToPlayWithHarp", 10),
               (30, "ToPlayWithDirtyPool", 10), (30, "ToPlayWithWaterPool", 10),
               (30, "ToPlayWithWaterFall", 15), (30, "ToEat", 10), (40, "ChangeBody", 0),
               (30, "ToPlayWithBall", 10), (30, "ToEat", 10)]
WEIGHTS = [("Stay", 2.0), ("MoveToRandomPoint", 3.0), ("RunToRandomPoint", 1.0), ("Dance", 0.5),
           ("RoarSide", 0.5), ("RoarFront", 0.5), ("Bored", 0.5)]
# The first pet is hungry soon after it hatches: the first cooking feeds it.
KINDS = [Kind(1, 5.0, [(3, "ToEat", 10)] + COMMON_PLAN, 2, WEIGHTS),
         Kind(2, 4.5, [(10, "ToEat", 10)] + COMMON_PLAN, 2, WEIGHTS),
         Kind(3, 5.5, [(10, "ToEat", 10)] + COMMON_PLAN, 2, WEIGHTS)]
# The waterfall's sums by age band (the app's three bands).
DIFFICULTIES = [("Easy", 2, 5), ("Medium", 2, 8), ("Hard", 3, 10)]
NUMBERS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
           "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
           "eighteen", "nineteen", "twenty"]
VOICE = {"TutorialAddCorrectIngredient": "Add the right food to the pot!",
         "TutorialYourPetHungry": "Your pet is hungry! Let's cook something.",
         "TutorialYourPetBored": "Your pet is bored! Let's play.",
         "Plus": "plus", "Equals": "equals",
         "WaterfallIntro": "Let's count the water drops together!"}


def kind_documents(found):
    pets = found.get("pet_content")
    documents = {}
    for kind in KINDS:
        fields = {
            "_velocity": kind.velocity, "_angularVelocityDeg": 720.0, "_baseMass": 1.0,
            "_activityWeights": [{"Activity": ACTIVITIES[a], "Weight": w} for a, w in kind.weights],
            "_growthPlan": [{"StartAfterSec": float(s), "GrowthTarget": TARGETS[t], "Bonuses": b}
                            for s, t, b in kind.plan],
            "_growthPlanCycleLastItemCount": kind.cycle}
        if pets is not None and hasattr(pets, "body_config"):
            fields["_body"] = asset(pets.body_config(Kit, kind.number))
        documents["Configs/%s.asset" % kind.name] = {
            "type": NS + "DinoLifeLineConfig", "fields": fields}
    for name, low, high in DIFFICULTIES:
        documents["Configs/DinoDifficulty%s.asset" % name] = {
            "type": NS + "DinoDifficultySet", "fields": {"_waterQuestionSum": {"Min": low,
                                                                              "Max": high}}}
    return documents


# The cooking place's ingredients as pictures of the shared library, by ingredient name.
INGREDIENT_PICTURES = {"Apple": "Apple", "Bannana": "Banana", "BellPepper": "BellPepper",
                       "Bone": "Bone", "Bread": "Bread", "Cabbage": "Cabbage", "Carrot": "Carrot",
                       "Cherry": "Cherries", "Cucumber": "Cucumber", "Donut": "Donut",
                       "Fish": "Fish", "Grape": "Grapes", "Meat": "Meat", "Onion": "Onion",
                       "Orange": "Orange", "PineApple": "Pineapple", "Pizza": "Pizza",
                       "Tomato": "Tomato"}


def ingredient_png(name, size=96):
    return emoji(PICTURES[INGREDIENT_PICTURES[name]], size)


def ingredient_documents():
    return {"Ingredients/%s.png" % name: ingredient_png(name) for name, _, _ in INGREDIENTS}


def voice_path(name):
    return "Voice/%s/%s.wav" % (LANGUAGE, name)


def localized_voice_documents():
    documents = {voice_path(key): Speech(line) for key, line in VOICE.items()}
    for number, word in enumerate(NUMBERS):
        documents[voice_path("Number%d" % number)] = Speech(word)
    return documents


def localization_item():
    item = {"Language": LANGUAGE}
    for key in VOICE:
        item[key] = reference(voice_path(key), LOCALIZED)
    item["Numbers"] = [reference(voice_path("Number%d" % n), LOCALIZED)
                       for n in range(1, len(NUMBERS))]
    return item


def config_documents():
    return {
        "Configs/DinoLocalizationConfig.asset": {
            "type": NS + "DinoLocalizationConfig", "fields": {"_items": [localization_item()]}},
        CONFIG: {"type": NS + "DinoConfig", "fields": {
            "_ingredientBase": [{"Ingredient": number, "Sprite": asset("Ingredients/%s.png" % name)}
                                for name, number, _ in INGREDIENTS],
            "_dinos": [asset("Configs/%s.asset" % kind.name) for kind in KINDS],
            "_oldDinoList": [],
            "_playerLevels": [{"Expirience": e, "Award": AWARDS[a]} for e, a in LEVELS],
            "_dinoBirthExpirience": 20,
            "_offlineTimeSlowRatio": 250,
            "_localizationConfig": asset("Configs/DinoLocalizationConfig.asset"),
            "_difficultySets": [asset("Configs/DinoDifficulty%s.asset" % name)
                                for name, _, _ in DIFFICULTIES],
            "_eggCareCount": {"Min": 2, "Max": 3},
            "_eggCareInterval": {"Min": 20, "Max": 40},
            "_examplesPerCookingMiniGame": 2}}}


# ---- the pet world ------------------------------------------------------------------------------

def egg_controller():
    """The egg's animator: "Idle" while it waits, "Wobble" (a rocking loop) while "On" asks for
    care."""
    def clip(name, keys, wrap):
        return {"name": name, "length": keys[-1][0] if keys else 0.5, "wrapMode": wrap,
                "curves": [{"path": "Shape", "type": "Transform",
                            "property": "localEulerAnglesRaw.z", "keys": [list(k) for k in keys]}],
                "events": []}
    return {"name": "Egg", "parameters": [{"name": "On", "type": "Bool"}],
            "clips": [clip("Idle", [(0, 0), (0.5, 0)], "Loop"),
                      clip("Wobble", [(0, 0), (0.2, 12), (0.6, -12), (0.8, 0)], "Loop")],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "motion": "Idle", "transitions": [
                    {"to": "Wobble", "duration": 0,
                     "conditions": [{"mode": "If", "parameter": "On"}]}]},
                {"name": "Wobble", "motion": "Wobble", "transitions": [
                    {"to": "Idle", "duration": 0,
                     "conditions": [{"mode": "IfNot", "parameter": "On"}]}]}]}]}


def egg():
    """The egg of the next dinosaur with its tap target (a trigger the world camera's ray finds;
    it does not bake into the navigation) and its footprint, cut out of the dinosaurs' paths only
    while the egg is shown."""
    return obj("Egg", EGG_POSITION, [
        comp("Platform.Animator", controller=asset("Animations/Egg.controller")),
        comp("Platform.BoxCollider", size=v3(1.4, 1.8, 1.4), center=v3(0, 0.9, 0),
             isTrigger=True),
        comp("Platform.NavMeshObstacle", shape=1, size=v3(1.4, 1.8, 1.4), center=v3(0, 0.9, 0)),
        comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
        obj("Shape", (0, 0.0, 0), children=[
            box("Shell", (1.1, 1.5, 1.1), (0, 0.75, 0), "Egg"),
            box("SpotA", (0.3, 0.3, 0.05), (0.2, 1.0, -0.56), "EggSpots"),
            box("SpotB", (0.25, 0.25, 0.05), (-0.25, 0.5, -0.56), "EggSpots")])])


def hand(name, position, active=False):
    return obj(name, position, children=[
        box("Palm", (0.5, 0.5, 0.2), (0, 0, 0), "Hand"),
        box("Finger", (0.16, 0.45, 0.16), (0, -0.45, 0), "Hand")], active=active)


def obstacles():
    rocks = [box("Rock%d" % i, size, position, "Rock", collider=True)
             for i, (size, position) in enumerate([
                 ((1.6, 1.0, 1.2), (-9.0, 0.5, 4.5)), ((1.2, 0.8, 1.0), (8.5, 0.4, 5.0)),
                 ((2.0, 1.2, 1.4), (14.0, 0.6, 2.0)), ((1.4, 0.9, 1.1), (-15.0, 0.45, 1.0))])]
    trees = []
    for i, (x, z) in enumerate([(-12.0, 7.0), (-6.0, 7.5), (6.0, 7.2), (11.0, 7.5), (17.0, 6.0)]):
        trees.append(obj("Tree%d" % i, (x, 0.0, z), children=[
            box("Trunk", (0.4, 1.6, 0.4), (0, 0.8, 0), "Trunk", collider=True),
            box("Crown", (1.8, 1.6, 1.8), (0, 2.2, 0), "Leaves")]))
    return obj("Obstacles", children=rocks + trees)


def screen(found):
    progress = found.get("progress_content")
    children = [back_key(
        button("HomeButton", rect((110, 110), (80, -80), (0, 1)), color(0.92, 0.35, 0.3),
               icon="Back"))]
    if progress is not None and hasattr(progress, "ui"):
        children += progress.ui(Kit)
    return ui("Screen", {}, [
        comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_OverrideSorting=True,
             m_SortingOrder=5),
        comp("Platform.CanvasScaler", m_UiScaleMode="ScaleWithScreenSize",
             m_ReferenceResolution={"x": 1280, "y": 720}, m_MatchWidthOrHeight=0.5),
        comp("Platform.GraphicRaycaster")], children)


def fold_transforms(node):
    """A UI object of a mini-game scene placed by a world transform: its position and scale go
    into its rect transform (an object has one or the other)."""
    if "rectTransform" in node and "transform" in node:
        placed = node.pop("transform")
        rect_values = dict(node["rectTransform"])
        if "position" in placed:
            rect_values["anchoredPosition"] = {"x": placed["position"]["x"],
                                               "y": placed["position"]["y"]}
        if "scale" in placed:
            rect_values["scale"] = placed["scale"]
        node["rectTransform"] = rect_values
    for child in node.get("children", []):
        fold_transforms(child)
    return node


def minigames(found):
    """{role: (object name, component type)} and the objects, placed at their origins."""
    roles, objects = {}, []
    types = {"care": "DinoCareEggMinigame", "birth": "DinoBirthMinigame",
             "cooking": "DinoCookingMinigame", "waterfall": "DinoWaterfallMinigame"}
    for module_name in ("minigame_content", "pool_content"):
        module = found.get(module_name)
        if module is None or not hasattr(module, "minigames"):
            continue
        for role, scene in sorted(module.minigames(Kit).items()):
            scene = fold_transforms(json.loads(json.dumps(scene)))
            scene["transform"] = dict(scene.get("transform", {}))
            scene["transform"]["position"] = v3(*MINIGAME_ORIGINS[role])
            roles[role] = (scene["name"], NS + types[role])
            objects.append(scene)
    return roles, objects


def location(found):
    elements = []
    for module_name in ("element_content", "pool_content"):
        module = found.get(module_name)
        if module is not None and hasattr(module, "elements"):
            elements += module.elements(Kit)
    return obj("Location", children=elements)


def world(found):
    pets = found.get("pet_content")
    elements = found.get("element_content")
    progress = found.get("progress_content")
    roles, scenes = minigames(found)
    fields = {
        "_eatingCamera": ref("EatingCamera", "Platform.Camera"),
        "_eatingPlace": ref("EatingPlace", "Platform.Transform"),
        "_dinoCamera": ref("DinoCamera", "Platform.Camera"),
        "_draggableCamera": ref("DinoCamera", "Velmoor.Lib.Cameras.DraggableCamera"),
        "_homeButton": ref("Screen/HomeButton", "AdvancedButton"),
        "_startDinoBirthMinigameButton": ref("Egg", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        "_locationRoot": ref("Location", "Platform.Transform"),
        "_dinoEgg": ref("Egg"),
        "_dinoEggHelpHand": ref("EggHelpHand"),
        "_dinoLocationHelpHand": ref("LocationHelpHand"),
        "_dinoEggAnimator": ref("Egg", "Platform.Animator"),
        "_dinoConfig": asset(CONFIG),
        "_areaMesh": ref("Plane", "Platform.MeshRenderer"),
        "_spawnPoints": [ref("SpawnPoints/Point%d" % i, "Platform.Transform")
                         for i in range(len(SPAWN_POINTS))],
        "_bornPlace": ref("BornPlace", "Platform.Transform"),
        "_dinoRoot": ref("Dinos", "Platform.Transform"),
        "_themeAudioSource": ref("Theme", "Platform.AudioSource"),
    }
    field_of = {"care": "careEggCareMinigame", "birth": "_birthMinigame",
                "cooking": "_cookingMinigame", "waterfall": "_waterfallMinigame"}
    for role, (name, component) in roles.items():
        fields[field_of[role]] = ref("Minigames/" + name, component)
    if pets is not None and hasattr(pets, "dino_prefab"):
        fields["_dinoPrefab"] = asset(pets.dino_prefab(Kit))
    if elements is not None and hasattr(elements, "box_prefab"):
        fields["_dinoBoxPrefab"] = asset(elements.box_prefab(Kit))
    if progress is not None:
        if hasattr(progress, "hearts_prefab"):
            fields["_dinoGainExperiencePrefab"] = asset(progress.hearts_prefab(Kit))
        if hasattr(progress, "player_info_view"):
            fields["_playerInfoView"] = ref("Screen/" + progress.player_info_view(Kit),
                                            NS + "PlayerInfoView")
    camera = obj("DinoCamera", CAMERA_POSITION, [
        comp("Platform.Camera", orthographic=False, fieldOfView=CAMERA_FOV, nearClipPlane=0.3,
             farClipPlane=100.0, clearFlags="SolidColor",
             backgroundColor={"r": 0.66, "g": 0.86, "b": 0.98, "a": 1.0}, depth=1),
        comp("Platform.PhysicsRaycaster"),
        comp("Velmoor.Lib.Cameras.DraggableCamera", AllowYAxisDrag=False)], angles=CAMERA_ANGLES)
    cooking = MINIGAME_ORIGINS["cooking"]
    eating = comp("Platform.Camera", orthographic=True, orthographicSize=5.0, nearClipPlane=0.3,
                  farClipPlane=100.0, clearFlags="SolidColor",
                  backgroundColor={"r": 0.98, "g": 0.92, "b": 0.8, "a": 1.0}, depth=2)
    eating["enabled"] = False
    eating_camera = obj("EatingCamera", (cooking[0], cooking[1], -10.0), [eating])
    # "Plane": the ball bounces with its sound on the object of that name. Drags that start on
    # the ground go to the world camera's drag.
    ground = box("Plane", GROUND_SIZE, GROUND_CENTRE, "Grass", collider=True,
                 extra=[comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")])
    # The dinosaurs do not count their contacts with the ground's layer.
    ground["layer"] = pets.GROUND_LAYER if pets is not None else 30
    fields["_navMeshSurfaces"] = [ref("", "Platform.NavMeshSurface")]
    # Baked at the world's start from every solid collider of the world: the ground, with the
    # rocks and trees cut out, kept a dinosaur's half-width (its collider is 1.0 by 1.6) clear of
    # them; the elements and the egg cut theirs out as obstacles while they are shown.
    surface = comp("Platform.NavMeshSurface", collectObjects="Children", agentRadius=0.9)
    return obj("PetWorld", components=[comp(NS + "DinoGameController", **fields), surface], children=[
        camera, eating_camera, ground, obstacles(), location(found),
        obj("SpawnPoints", children=[obj("Point%d" % i, p) for i, p in enumerate(SPAWN_POINTS)]),
        obj("BornPlace", BORN_PLACE), obj("EatingPlace", EATING_PLACE), obj("Dinos"), egg(),
        hand("EggHelpHand", (EGG_POSITION[0], 2.4, EGG_POSITION[2])),
        hand("LocationHelpHand", (0.0, 2.0, 0.0)),
        obj("Theme", components=[comp("Platform.AudioSource", clip=asset("Sounds/Theme.wav"),
                                      loop=True, playOnAwake=False)]),
        screen(found), obj("Minigames", children=scenes)])


def own_documents(found):
    documents = {BOX_MESH: box_mesh(), "Animations/Egg.controller": egg_controller(),
                 "Sounds/Theme.wav": tone(4.0, 262, volume=0.2), WORLD: world(found)}
    for name, rgb in COLOURS.items():
        documents[material_path(name)] = {"shader": "Standard",
                                          "properties": {"_Color": [rgb[0], rgb[1], rgb[2], 1.0]}}
    documents.update(ingredient_documents())
    documents.update(kind_documents(found))
    documents.update(config_documents())
    return documents


class Kit:
    """What the sibling modules build their documents with."""
    NS = NS
    BUNDLE = BUNDLE
    LOCALIZED = LOCALIZED
    FOLDER = FOLDER
    LANGUAGE = LANGUAGE
    SOUND = SOUND
    BOX_MESH = BOX_MESH
    COLOURS = COLOURS
    MINIGAME_ORIGINS = MINIGAME_ORIGINS
    GROUND_CENTRE, GROUND_SIZE = GROUND_CENTRE, GROUND_SIZE
    Speech = Speech
    path = staticmethod(path)
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    sound_documents = staticmethod(sound_documents)
    png = staticmethod(png)
    tone = staticmethod(tone)
    obj, box, v3 = staticmethod(obj), staticmethod(box), staticmethod(v3)
    coloured, material_path = staticmethod(coloured), staticmethod(material_path)
    voice_path = staticmethod(voice_path)
    # The document helpers of the shell's generator.
    button, call, color, comp, image, label = (staticmethod(button), staticmethod(call),
                                               staticmethod(color), staticmethod(comp),
                                               staticmethod(image), staticmethod(label))
    rect, ref, stretch, ui = staticmethod(rect), staticmethod(ref), staticmethod(stretch), \
        staticmethod(ui)
    # Pictures of things (tools/art/pictures.py), interface icons and the hint hand.
    picture, icon_node = staticmethod(picture_sprite), staticmethod(icon_node)
    pointing_hand = staticmethod(pointing_hand)
    _modules = {}

    @staticmethod
    def module(name):
        """A sibling module by name; None while it is not written yet."""
        return Kit._modules.get(name)


def modules():
    found = {}
    for name in MODULES:
        if os.path.exists(os.path.join(HERE, name + ".py")):
            found[name] = importlib.import_module(name)
    Kit._modules = found
    return found


# ---- the descriptor, the skill exercise, the reminders' texts and the menu's icons -------------

def descriptor():
    write("Resources/Configs/Contents/Dino.asset.json", {
        "type": NS + "DinoGameContent",
        "fields": {
            "_id": 9, "_analyticName": "Dino", "_bundleBaseName": BASE,
            "_serverSaveName": "Dino", "_saveFileName": "dino.json",
            "_contentBundleName": BUNDLE,
            # The one language shipped comes with the wagon, as an additional bundle: the
            # voice-over table names its clips in it.
            "_additionalContentBundleNames": [LOCALIZED],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonDino.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Dino"},
                           "BackgroundColor": "#219653",
                           "BookmarkItems": [{"Text": "Di"}]},
            "_gameScene": reference(WORLD)}})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Science": [{"asset": "Configs/Skills/DinoSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/DinoSkillExercise.asset.json", {
        "type": NS + "DinoSkillExercise",
        "fields": {"_exerciseName": "Raise a dinosaur", "_levels": [2, 8, 21]}})


# The reminders' texts, for the app's text table: (key, English).
TEXTS = [("Push_Dino_Pet_Hungry_Title", "Your dinosaur is hungry!"),
         ("Push_Dino_Pet_Hungry_Msg", "Come and cook something tasty for your pet."),
         ("Push_Dino_Pet_Bored_Title", "Your dinosaur is bored!"),
         ("Push_Dino_Pet_Bored_Msg", "Come and play with your pet.")]

# The menu's marks on the dino wagon, by menu icon: (icon number, name, colour).
NOTIFICATION_ICONS = [(257, "DinoBall", (235, 87, 87)), (258, "DinoEgg", (250, 240, 200)),
                      (259, "DinoHarp", (242, 201, 76)), (260, "DinoMeat", (200, 80, 80)),
                      (261, "DinoMudBath", (130, 90, 60)), (262, "DinoPlant", (80, 170, 80)),
                      (263, "DinoPot", (120, 120, 130)), (264, "DinoWaterfall", (80, 150, 230))]


# What each mark shows inside its badge.
NOTIFICATION_PICTURES = {"DinoBall": "Ball", "DinoEgg": "Egg", "DinoHarp": "Notes",
                         "DinoMeat": "Meat", "DinoMudBath": "Bathtub", "DinoPlant": "Seedling",
                         "DinoPot": "Soup", "DinoWaterfall": "Droplet"}


def notification_icon_png(name, rgb, size=64):
    """A round badge in the icon's colour with a white rim and the wish's picture (the menu
    draws it on the wagon)."""
    badge = art.Drawing(size, size)
    badge.ellipse((1, 1, size - 1, size - 1), (255, 255, 255, 255))
    badge.ellipse((5, 5, size - 5, size - 5), rgb + (255,))
    badge.paste(art.emoji_image(PICTURES[NOTIFICATION_PICTURES[name]], size), (12, 12, size - 12,
                                                                              size - 12))
    return badge.png("wish badge (%s)" % name)


def main():
    found = modules()
    descriptor()
    exercise()
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    write("Bundles/%s/.bundle.json" % LOCALIZED, {})
    documents = {}
    localized = localized_voice_documents()
    for module in found.values():
        documents.update(module.documents(Kit))
        if hasattr(module, "localized_documents"):
            localized.update(module.localized_documents(Kit))
    documents.update(own_documents(found))
    for name, document in sorted(documents.items()):
        write_in(name, document)
    for name, document in sorted(localized.items()):
        write_in(name, document, LOCALIZED)


if __name__ == "__main__":
    main()
