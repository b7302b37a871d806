#!/usr/bin/env python3
"""Writes the cafe game's documents under content/: its content descriptor
"Configs/Contents/Cafe" (a CafeGameContent, with its wagon and tile) and the game's bundle
"cafe-content".

The bundle holds the configuration (CafeConfig: the time-of-day meal sets "Breakfast", "Lunch"
and "Dinner" in that order and their demo sets, the guests, the music), the ingredient table
(a CSV text: column 0 the name, columns 1-3 "IsAvailableOnStart", "Usage" and "Note", from
column 4 one column per meal with "*" on its base), the ingredient assets with their conveyor
items, pictures and spoken tips, the meal assets with their icons, plates, fillings by quality
and spoken names, the scene root with its camera, the screen with its mentor, the two inner-state
templates and the guests' descriptors.

The cooking and feeding views and the guests' skeleton stand-ins with their voices are drawn by
tools/cafe/play_content.py, whose `documents(kit)` returns path -> document (a dict written as
JSON, bytes written as they are; its lines are spoken through the kit) and `guest_fields(kit,
guest)` the fields of a guest's descriptor; this file decides where they go. Pictures are drawn from the sampler's shapes,
sounds synthesised, speech made by espeak-ng. Writes only its own files, the same bytes on every
run. Run from the repository root; the output is committed, so a build needs no Python."""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (button, call, color, comp, icon_node, image,  # noqa: E402
                                label, picture_image, rect, ref, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import (SOUND, node, sprite, tone, v3, wav_bytes,  # noqa: E402
                                   write_bytes, write_speech)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dailyquests"))
from make_quests_content import png  # noqa: E402  (pictures drawn by code)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
from art import emoji  # noqa: E402
from pictures import PICTURES  # noqa: E402

NS = "Velmoor.Cafe."
BASE = "cafe"
BUNDLE = BASE + "-content"
FOLDER = "Cafe/"
TIMES = ["Breakfast", "Lunch", "Dinner"]

# Meal.Cutlery flags and Meal.EatStyle values.
SPOON, FORK, PAW = 1, 2, 4
BITE, SOUP, PASTALIKE = "Bite", "Soup", "Pastalike"


class MealSpec:
    """One meal: its asset name (its table column), display name, time of day, eating style,
    cutlery, whether it is on the menu from the start, its base ingredient and its colour."""

    def __init__(self, asset, name, time, style, cutlery, on_start, base, colour):
        self.asset, self.name, self.time, self.style = asset, name, time, style
        self.cutlery, self.on_start, self.base, self.colour = cutlery, on_start, base, colour


MEALS = [
    MealSpec("Porridge", "Porridge", "Breakfast", SOUP, SPOON, True, "Oats", "#F2E2B8"),
    MealSpec("Pancakes", "Pancakes", "Breakfast", BITE, FORK | PAW, False, "Flour", "#E8B96A"),
    MealSpec("Soup", "Vegetable soup", "Lunch", SOUP, SPOON, True, "Broth", "#E07A3F"),
    MealSpec("Pasta", "Pasta", "Lunch", PASTALIKE, FORK, False, "Noodles", "#F5D76E"),
    MealSpec("Stew", "Potato stew", "Dinner", SOUP, SPOON | FORK, True, "Potato", "#B5784A"),
    MealSpec("Pizza", "Pizza", "Dinner", BITE, PAW, False, "Dough", "#E9A23B"),
]


class IngredientSpec:
    """One ingredient: its name, whether it may come from the start, its usage, its colour, its
    shape and its healthfulness per meal asset name (absent: 0; the base gets "*")."""

    def __init__(self, name, on_start, usage, colour, shape, values, tips=()):
        self.name, self.on_start, self.usage, self.colour = name, on_start, usage, colour
        self.shape, self.values, self.tips = shape, values, list(tips)


def everywhere(value):
    return {meal.asset: value for meal in MEALS}


INGREDIENTS = [
    IngredientSpec("Oats", False, "Strength", "#D9C48F", "Circle", {}),
    IngredientSpec("Flour", False, "Strength", "#F4F1EA", "Panel", {}),
    IngredientSpec("Broth", False, "None", "#C98B4F", "Circle", {}),
    IngredientSpec("Noodles", False, "Strength", "#F3DB7A", "Panel", {}),
    IngredientSpec("Potato", False, "Strength", "#C9A15B", "Circle", {}),
    IngredientSpec("Dough", False, "Strength", "#EFD9A7", "Panel", {}),
    IngredientSpec("Carrot", True, "GoodTeeth", "#F08A24", "Panel",
                   dict(everywhere(2), Porridge=1, Pancakes=1, Soup=3, Stew=3),
                   ["Carrots are crunchy.", "Carrots are good for your eyes and teeth!",
                    "Crunchy carrots keep your teeth strong!"]),
    IngredientSpec("Apple", True, "GoodTeeth", "#D93B3B", "Circle",
                   dict(everywhere(1), Porridge=3, Pancakes=3),
                   ["Apples are sweet.", "An apple a day keeps your teeth happy!",
                    "Apples clean your teeth while you chew!"]),
    IngredientSpec("Milk", True, "Strength", "#FFFFFF", "Panel",
                   dict(everywhere(1), Porridge=3, Pancakes=2, Pasta=0, Pizza=0),
                   ["Milk is yummy.", "Milk makes your bones strong!",
                    "Milk helps you grow big and strong!"]),
    IngredientSpec("Tomato", True, "GoodTeeth", "#E8402E", "Circle",
                   dict(everywhere(2), Porridge=-1, Pancakes=-1, Pasta=3, Pizza=3)),
    IngredientSpec("Candy", True, "BadTeeth", "#F25CA2", "Circle",
                   dict(everywhere(-3), Pancakes=-1)),
    IngredientSpec("Butter", True, "Fatty", "#F7E27A", "Panel",
                   dict(everywhere(-1), Soup=-2, Stew=-2)),
    IngredientSpec("Cheese", False, "Strength", "#F6C342", "Panel",
                   dict(everywhere(1), Pasta=3, Pizza=3, Porridge=-1)),
    IngredientSpec("Banana", False, "Strength", "#F7DC4A", "Panel",
                   dict(everywhere(-1), Porridge=3, Pancakes=3),
                   ["Bananas are soft.", "Bananas give you energy to play!",
                    "A banana makes you strong for running!"]),
    IngredientSpec("Chili", False, "Fatty", "#B71C1C", "Circle",
                   dict(everywhere(-2), Porridge=-5000, Pancakes=-5000)),
]
for _meal in MEALS:
    next(i for i in INGREDIENTS if i.name == _meal.base).values[_meal.asset] = "*"
# What the conveyor and the guests' bubbles show of an ingredient, and the menu of a meal:
# pictures of the shared library.
INGREDIENT_PICTURES = {"Oats": "Grain", "Flour": "Bowl", "Broth": "Broth", "Noodles": "Noodles",
                       "Potato": "Potato", "Dough": "Baguette", "Carrot": "Carrot",
                       "Apple": "Apple", "Milk": "Milk", "Tomato": "Tomato", "Candy": "Candy",
                       "Butter": "Butter", "Cheese": "Cheese", "Banana": "Banana",
                       "Chili": "Chili"}
MEAL_PICTURES = {"Porridge": "Bowl", "Pancakes": "Pancakes", "Soup": "Soup", "Pasta": "Spaghetti",
                 "Stew": "Curry", "Pizza": "Pizza"}
MEAL_ICON_SIZE = 128

# Where things go inside the bundle.
CONFIG_PATH = FOLDER + "Configs/CafeConfig.asset"
TABLE_PATH = FOLDER + "Configs/IngredientsTable.csv"
COLLECTOR_PATH = FOLDER + "Configs/Ingredients.asset"
ROOT_PATH = FOLDER + "Prefabs/Cafe.prefab"
SCREEN_PATH = FOLDER + "UI/CafeView.prefab"
COOKING_STATE_PATH = FOLDER + "States/CookingCafeState.asset"
FEEDING_STATE_PATH = FOLDER + "States/FeedingCafeState.asset"
# play_content must give the two views (templates with a CookingMiniGameCafeInformer and a
# FeedingMiniGameCafeInformer) at these paths.
COOKING_VIEW_PATH = FOLDER + "Prefabs/CookingView.prefab"
FEEDING_VIEW_PATH = FOLDER + "Prefabs/FeedingView.prefab"
# play_content draws them (its GUESTS).
GUESTS = ["Bunny", "Bear"]
# The game camera's half height in world units; the app's screen is 16:9.
ORTHO = 5.0
COOKING_DURATION = 3.0


# ---- paths --------------------------------------------------------------------------------------

def asset_path(name):
    return "Assets/AssetBundle/" + name


def asset(name, bundle=BUNDLE):
    """An engine-object field naming an asset of the bundle (loaded with the document)."""
    return {"asset": asset_path(name), "bundle": bundle}


def reference(name, bundle=BUNDLE):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": asset_path(name), "_bundleName": bundle}


def write_in(name, document):
    """A document (dict) or a file's bytes at that path inside the bundle."""
    if isinstance(document, (bytes, bytearray)):
        write_bytes("Bundles/%s/%s" % (BUNDLE, name), bytes(document))
    elif name.endswith(".controller"):
        write("Bundles/%s/%s" % (BUNDLE, name), document)
    else:
        write("Bundles/%s/%s.json" % (BUNDLE, name), document)


def ingredient_path(name):
    return FOLDER + "Ingredients/%s.asset" % name


def item_path(name):
    return FOLDER + "Ingredients/%s_Item.prefab" % name


def bubble_path(name):
    return FOLDER + "Ingredients/%s_Bubble.prefab" % name


def meal_path(meal):
    return FOLDER + "Meals/%s.asset" % meal.asset


def guest_path(guest):
    return FOLDER + "Guests/%s.asset" % guest


def sound(path, clip):
    """A Sound asset playing the clip once at full volume; its field value."""
    write_in(path, {"type": SOUND, "fields": {"Data": {"Clip": asset(clip), "Volume": 1.0,
                                                       "Delay": 0.0, "IsLooping": False}}})
    return asset(path)


def spoken(folder, name, line):
    clip = folder + name + ".wav"
    write_speech("Bundles/%s/%s" % (BUNDLE, clip), line)
    return sound(folder + name + ".asset", clip)


def effect(name, seconds, frequency, glide=0.0):
    clip = FOLDER + "Sounds/%s.wav" % name
    write_in(clip, tone(seconds, frequency, glide=glide))
    return sound(FOLDER + "Sounds/%s.asset" % name, clip)


class Kit:
    """What play_content gets: the names and paths, the path and reference helpers, the sound
    makers and the shared document helpers."""
    NS = NS
    BUNDLE = BUNDLE
    FOLDER = FOLDER
    TIMES = TIMES
    GUESTS = GUESTS
    MEALS = MEALS
    INGREDIENTS = INGREDIENTS
    COOKING_VIEW_PATH = COOKING_VIEW_PATH
    FEEDING_VIEW_PATH = FEEDING_VIEW_PATH
    SPOON, FORK, PAW = SPOON, FORK, PAW
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    sound = staticmethod(sound)
    spoken = staticmethod(spoken)
    effect = staticmethod(effect)
    tone, wav_bytes = staticmethod(tone), staticmethod(wav_bytes)
    node, sprite, v3 = staticmethod(node), staticmethod(sprite), staticmethod(v3)
    icon_node = staticmethod(icon_node)
    ui, rect, stretch, comp = staticmethod(ui), staticmethod(rect), staticmethod(stretch), \
        staticmethod(comp)
    image, label, button, call, ref, color = staticmethod(image), staticmethod(label), \
        staticmethod(button), staticmethod(call), staticmethod(ref), staticmethod(color)


# The cafe has no skill exercise: the menu's skills configuration lists none of it.
EXERCISES = {}


# ---- descriptor and configuration ---------------------------------------------------------------

def descriptor():
    write("Resources/Configs/Contents/Cafe.asset.json", {
        "type": NS + "CafeGameContent",
        "fields": {
            "_id": 12, "_analyticName": "Cafe", "_bundleBaseName": BASE,
            "_serverSaveName": "Cafe", "_saveFileName": "cafe.json",
            "_contentBundleName": BUNDLE,
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonCafe.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Cafe"},
                           "BackgroundColor": "#F2994A",
                           "BookmarkItems": [{"Text": "Ca"}]},
            "Config": reference(CONFIG_PATH)}})


def table():
    """The ingredient table. Column 3 ("Note") names no field of the record: the game skips it."""
    header = ["Name", "IsAvailableOnStart", "Usage", "Note"] + [meal.asset for meal in MEALS]
    rows = [",".join(header)]
    for ingredient in INGREDIENTS:
        cells = [ingredient.name, "true" if ingredient.on_start else "", ingredient.usage,
                 "base" if "*" in ingredient.values.values() else ""]
        for meal in MEALS:
            value = ingredient.values.get(meal.asset, "")
            cells.append("" if value in ("", 0) else str(value))
        rows.append(",".join(cells))
    write_in(TABLE_PATH, ("\r\n".join(rows) + "\r\n").encode("utf-8"))


def meal_sets(demo):
    sets = []
    for time in TIMES:
        meals = [meal for meal in MEALS if meal.time == time and (meal.on_start or not demo)]
        sets.append({"Name": time, "Meals": [reference(meal_path(meal)) for meal in meals]})
    return sets


def music():
    """A short loop of soft chords, looping on the music channel."""
    rate, beat = 8000, 0.5
    notes = [(262, 330, 392), (220, 277, 330), (175, 220, 262), (196, 247, 294)]
    samples = []
    for chord in notes:
        count = int(beat * 2 * rate)
        for i in range(count):
            envelope = min(1.0, i / 200.0, (count - i) / 400.0)
            value = sum(math.sin(2 * math.pi * f * i / rate) for f in chord) / len(chord)
            samples.append(0.18 * envelope * value)
    clip = FOLDER + "Sounds/Theme.wav"
    write_in(clip, wav_bytes(samples, rate))
    write_in(FOLDER + "Sounds/Theme.asset", {"type": SOUND, "fields": {"Data": {
        "Clip": asset(clip), "Volume": 0.7, "Delay": 0.0, "IsLooping": True}}})
    return asset(FOLDER + "Sounds/Theme.asset")


def config():
    write_in(COLLECTOR_PATH, {
        "type": NS + "IngredientFolderCollector",
        "fields": {"_assets": [reference(ingredient_path(i.name)) for i in INGREDIENTS]}})
    write_in(CONFIG_PATH, {
        "type": NS + "CafeConfig",
        "fields": {
            "CafeGame": reference(ROOT_PATH), "CafeView": reference(SCREEN_PATH),
            "CookingCafeState": asset(COOKING_STATE_PATH),
            "FeedingCafeState": asset(FEEDING_STATE_PATH),
            "Ingredients": asset(COLLECTOR_PATH),
            "IngredientsTable": reference(TABLE_PATH),
            "TimeOfDayDemoMeals": meal_sets(True), "Meals": meal_sets(False),
            "CharacterDescriptors": [reference(guest_path(guest)) for guest in GUESTS],
            "MusicTheme": music()}})


def states():
    write_in(COOKING_STATE_PATH, {"type": NS + "CookingCafeState", "fields": {
        "CookingDuration": COOKING_DURATION, "_cookingView": asset(COOKING_VIEW_PATH)}})
    write_in(FEEDING_STATE_PATH, {"type": NS + "FeedingCafeState", "fields": {
        "_feedingView": asset(FEEDING_VIEW_PATH)}})


# ---- ingredients ----------------------------------------------------------------------------------

def ingredients():
    for ingredient in INGREDIENTS:
        name = ingredient.name
        # The conveyor item: a picture (its child "Image" is what the pot shows), a shadow, the
        # base mark, a collider and the draggable.
        write_in(item_path(name), node(name + "Item", (0, 0, 0), [
            comp("Platform.BoxCollider2D", size={"x": 1.1, "y": 1.1}),
            comp("Velmoor.Lib.Util.DraggableObject"),
            comp(NS + "FoodItemOnConveyor",
                 _shadow=ref("Shadow", "Platform.SpriteRenderer"), _baseMark=ref("BaseMark"))], [
            sprite("Shadow", (1.0, 0.3), "#00000040", (0.05, -0.5, 0), order=10, shape="Circle"),
            sprite("Image", (1.1, 1.1), "#FFFFFF", order=20,
                   picture=INGREDIENT_PICTURES[name]),
            node("BaseMark", (0.45, 0.45, 0), [], [
                sprite("Star", (0.4, 0.4), "#FFD700", order=30, shape="Circle")], active=False)]))
        write_in(bubble_path(name), sprite(name + "Bubble", (1.4, 1.4), "#FFFFFF", order=40,
                                           picture=INGREDIENT_PICTURES[name]))
        tips = [spoken(FOLDER + "Ingredients/Tips/", "%s_%d" % (name, index), line)
                for index, line in enumerate(ingredient.tips)]
        write_in(ingredient_path(name), {"type": NS + "CookingIngredient", "fields": {
            "Name": name, "IsDisabled": False, "ItemOnConveyor": asset(item_path(name)),
            "BubbleSprite": asset(bubble_path(name)),
            "TipSounds": tips}})


# ---- meals ----------------------------------------------------------------------------------------

QUALITY_TINTS = ["#7A6A5A", "#A08C70", None, None, None]  # Terrible and Bad look burnt


def tint(colour, quality):
    return QUALITY_TINTS[quality] or colour


def rgb(colour):
    return tuple(int(colour.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4))


def blob_png(colour, size=48):
    """A soft round heap of food: the colour, lighter at its top left, clear outside."""
    r, g, b = rgb(colour)

    def pixel(x, y):
        dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        if dx * dx + dy * dy > 1:
            return (0, 0, 0, 0)
        light = max(0.0, 0.35 - 0.25 * ((dx + 0.4) ** 2 + (dy + 0.4) ** 2))
        return (min(255, int(r + (255 - r) * light)), min(255, int(g + (255 - g) * light)),
                min(255, int(b + (255 - b) * light)), 255)
    return png(size, size, pixel)


def bite_filling(meal, quality):
    """Five pieces; level k (0 to 5) shows the first k."""
    pieces = ["Piece%d" % i for i in range(5)]
    levels = [{"ObjectsOn": [ref(p) for p in pieces[:k]],
               "ObjectsOff": [ref(p) for p in pieces[k:]]} for k in range(6)]
    children = [sprite("Shadow", (2.0, 0.4), "#00000030", (0, -0.45, 0), order=14,
                       shape="Circle")]
    for i, piece in enumerate(pieces):
        x = -0.6 + 0.3 * i
        children.append(sprite(piece, (0.5, 0.5), tint(meal.colour, quality),
                               (x, 0.08 * (i % 2), 0), order=16 + i, shape="Circle"))
    return node(meal.asset + "Filling%d" % quality, (0, 0, 0), [
        comp("Platform.CircleCollider2D", radius=0.8, isTrigger=True),
        comp(NS + "BiteMealFilling", _shadow=ref("Shadow"), _fillSets=levels,
             _collider=ref("", "Platform.CircleCollider2D"))], children)


def soup_filling(meal, quality):
    """Level 0 is the empty bowl's bottom, levels 1 to 5 the soup from the bottom up."""
    children = [sprite("Empty", (1.8, 0.5), "#D8D0C4", (0, -0.3, 0), order=14, shape="Circle")]
    levels = [{"Renderers": [ref("Empty", "Platform.SpriteRenderer")]}]
    for k in range(1, 6):
        children.append(sprite("Level%d" % k, (0.9 + 0.2 * k, 0.16), tint(meal.colour, quality),
                               (0, -0.35 + 0.12 * k, 0), order=14 + k, shape="Circle"))
        levels.append({"Renderers": [ref("Level%d" % k, "Platform.SpriteRenderer")]})
    return node(meal.asset + "Filling%d" % quality, (0, 0, 0), [
        comp(NS + "SoupMealFilling", _fillSets=levels)], children)


def plate(meal):
    """The plate item: a dish (a bowl for soup with its two masks), the filler, shadow,
    collider and draggable."""
    soup = meal.style == SOUP
    return node(meal.asset + "Plate", (0, 0, 0), [
        comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 1.4}),
        comp("Velmoor.Lib.Util.DraggableObject"),
        comp(NS + "PlateOnConveyor", _shadow=ref("Shadow", "Platform.SpriteRenderer"),
             _filler=ref("Dish/Filler", "Platform.Transform"),
             _baseMask=ref("Dish/BaseMask", "Platform.Transform"),
             _upperMask=ref("Dish/UpperMask", "Platform.Transform"),
             _eatenY=-0.45)], [
        sprite("Shadow", (2.6, 0.5), "#00000040", (0.1, -0.6, 0), order=10, shape="Circle"),
        node("Dish", (0, 0, 0), [], [
            sprite("Plate", (2.6, 0.9 if not soup else 1.2), "#FFFFFF", (0, -0.2, 0), order=12,
                   shape="Circle"),
            node("Filler", (0, 0.1, 0)),
            sprite("BaseMask", (2.0, 0.4), "#F5F5F5", (0, -0.1, 0), order=13, shape="Circle"),
            sprite("UpperMask", (2.2, 0.12), "#FFFFFF", (0, 0.25, 0), order=22, shape="Panel")])])


def meals():
    cutlery_names = {SPOON: "spoon", FORK: "fork", PAW: "paw"}
    for meal in MEALS:
        folder = FOLDER + "Meals/%s/" % meal.asset
        write_in(folder + "Plate.prefab", plate(meal))
        write_in(folder + "Plate.asset", {"type": NS + "PlateInCafe", "fields": {
            "Plate": asset(folder + "Plate.prefab")}})
        sets = []
        for quality in range(5):
            path = folder + "Filling%d.prefab" % quality
            write_in(path, soup_filling(meal, quality) if meal.style == SOUP
                     else bite_filling(meal, quality))
            spoonful = folder + "Spoonful%d.png" % quality
            write_in(spoonful, blob_png(tint(meal.colour, quality)))
            sets.append({"SpoonFillTextureReference": reference(spoonful),
                         "FillingReference": reference(path)})
        write_in(folder + "Icon.png", emoji(PICTURES[MEAL_PICTURES[meal.asset]], MEAL_ICON_SIZE))
        right = [n for flag, n in cutlery_names.items() if meal.cutlery & flag]
        base = meal.base.lower()

        def wrong(flag):
            if meal.cutlery & flag:
                return None
            return spoken(folder, "Wrong_" + cutlery_names[flag],
                          "Not with the %s! %s is eaten with the %s." %
                          (cutlery_names[flag], meal.name, " or the ".join(right)))

        fields = {
            "Name": meal.name, "Icon": asset(folder + "Icon.png"),
            "AnimatorIds": [0, 0, 1, 1, 2], "AllowedCutlery": meal.cutlery, "Style": meal.style,
            "IsAvailableOnStart": meal.on_start, "Plates": [asset(folder + "Plate.asset")],
            "QualitySpriteSets": sets,
            "RequireMessage": spoken(folder, "Require", "We need %s for the %s!" %
                                     (base, meal.name.lower())),
            "MenuClickedMessage": spoken(folder, "Name", meal.name + "!"),
        }
        for flag, field in ((SPOON, "OnSpoonWrongMessage"), (FORK, "OnForkWrongMessage"),
                            (PAW, "OnPawWrongMessage")):
            speech = wrong(flag)
            if speech:
                fields[field] = speech
        write_in(meal_path(meal), {"type": NS + "Meal", "fields": fields})


# ---- scene root, screen and guests ------------------------------------------------------------

def scene_root():
    write_in(ROOT_PATH, node("Cafe", (0, 0, 0), [comp(NS + "CafeInformer")], [
        node("GameCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.98, 0.91, 0.8), depth=0),
            comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")])]))


def screen():
    view_type = NS + "CafeViewInformer"
    root = ref("", view_type)
    mentor = ui("MentorPanel", rect((300, 300), (-1120, 200), (0, 0)), [], [
        ui("Mentor", rect((220, 220), (0, 0)), [
            picture_image("Cook"),
            comp("Velmoor.App.BubbleMentorController", _autoHide=True)]),
        ui("TipBubble", rect((240, 200), (260, 110)), [image(color(1, 1, 1), raycast=False)], [
            ui("TipContainer", rect((160, 160), (0, 0)))])])
    exit_button = button("ExitButton", rect((130, 130), (100, -100), (0, 1)),
                         color(0.92, 0.35, 0.3), on_click=call(root, "OnCloseButtonClicked"),
                         icon="Close")
    back_button = button("BackButton", rect((130, 130), (100, -100), (0, 1)),
                         color(0.35, 0.6, 0.95), on_click=call(root, "OnBackButtonPressed"),
                         icon="Back")
    back_button["active"] = False
    back_key(exit_button)
    back_key(back_button)
    write_in(SCREEN_PATH, ui("CafeView", stretch(), [
        comp(view_type, _mentor=ref("MentorPanel/Mentor", "Velmoor.App.BubbleMentorController"),
             _exitButton=ref("ExitButton"), _backButton=ref("BackButton"), _mentorShowSpeed=0.5,
             _mentorPanel=ref("MentorPanel", "Platform.RectTransform"),
             _tipBubble=ref("MentorPanel/TipBubble", "Platform.Transform"),
             _tipContainer=ref("MentorPanel/TipBubble/TipContainer", "Platform.Transform"))],
        [mentor, exit_button, back_button]))


def guests(play):
    """The guests' descriptors over play_content's stand-ins (their animator templates,
    reactions and voices)."""
    for guest in GUESTS:
        fields = play.guest_fields(Kit, guest) if play else {}
        write_in(guest_path(guest), {"type": NS + "CafeCharacterDescriptor", "fields": fields})


def load_play_content():
    sys.path.insert(0, os.path.dirname(__file__))
    try:
        import play_content
    except ImportError:
        print("make_cafe_content: no tools/cafe/play_content.py: the views and guests are left out")
        return None
    return play_content


def main():
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor()
    table()
    config()
    states()
    ingredients()
    meals()
    scene_root()
    screen()
    play_content = load_play_content()
    guests(play_content)
    if play_content:
        for name, document in sorted(play_content.documents(Kit).items()):
            write_in(name, document)


if __name__ == "__main__":
    main()
