#!/usr/bin/env python3
"""Writes the main menu's documents under content/: the menu scene "MainMenu" (camera, train
anchor, scene informer), the shipped bundle "main-menu" (its configuration, the locomotive, a
background, the download sticker, the wagons' skeleton with its "Idle" loop and one wagon per
game, named after it), a plain bundled
descriptor per game in the app's content list, and the skills configuration
"Configs/Skills/SkillsConfig" (the level table and one entry per skill, with the exercises the
games' generators declare), and the skills screen's views (the screen, the exercise-complete popup and
the progress window). Run from the repository root; the output is committed, so a build needs
no Python."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import write  # noqa: E402  (the documents' one writer)
from make_shell_content import (back_key, button, call, color, image, label, rect,  # noqa: E402
                                ref, scaled, stretch, ui)

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "video_contents"))
# The games' skill exercises, by skill name (each game's generator writes its exercises).
from make_video_contents import EXERCISES as VIDEO_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import EXERCISES as ALPHABET_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "numbers"))
from make_numbers_content import EXERCISES as NUMBERS_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "colouring"))
from make_colouring_content import EXERCISES as COLOURING_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "classroom"))
from make_classroom_content import EXERCISES as CLASSROOM_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "bedtime_stories"))
from make_bedtime_stories_content import EXERCISES as BEDTIME_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "puzzle"))
from make_puzzle_content import EXERCISES as PUZZLE_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "river_boat"))
from make_river_boat_content import EXERCISES as BAMBOO_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "band"))
from make_band_content import EXERCISES as BAND_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "safari"))
from make_safari_content import EXERCISES as SAFARI_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "cafe"))
from make_cafe_content import EXERCISES as CAFE_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "rocket"))
from make_rocket_content import EXERCISES as ROCKET_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "city"))
from make_city_content import EXERCISES as CITY_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "chemistry"))
from make_chemistry_content import EXERCISES as CHEMISTRY_EXERCISES  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dino"))
from make_dino_content import EXERCISES as DINO_EXERCISES  # noqa: E402
from make_dino_content import NOTIFICATION_ICONS as DINO_ICONS  # noqa: E402
from make_dino_content import notification_icon_png as dino_icon_png  # noqa: E402
from make_alphabet_content import write_bytes  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from art import emoji  # noqa: E402
from make_shell_content import icon_child  # noqa: E402


# (skill, value, colour, games by GameContentId value)
SKILLS = [
    ("Math", 1, "#F2994A", [5, 16, 11]),
    ("Logic", 2, "#9B51E0", [1, 7, 10]),
    ("Reading", 3, "#2F80ED", [3, 19, 20]),
    ("Science", 4, "#27AE60", [7, 9, 2]),
    ("Creativity", 5, "#EB5757", [8, 6, 15]),
    ("Social", 6, "#F2C94C", [12, 13, 4]),
]


def skills_config():
    write("Resources/Configs/Skills/SkillsConfig.asset.json", {
        "type": "Velmoor.App.Skills.SkillsConfig",
        "fields": {
            "Levels": [{"TasksAmount": amount} for amount in (5, 10, 15, 20, 30)],
            "Skills": [{"asset": "Configs/Skills/Skill" + name} for name, _, _, _ in SKILLS],
        }})
    for name, value, colour, games in SKILLS:
        fields = {"Skill": value, "Color": colour, "Contents": games}
        exercises = (VIDEO_EXERCISES.get(name, []) + ALPHABET_EXERCISES.get(name, []) +
                     NUMBERS_EXERCISES.get(name, []) + COLOURING_EXERCISES.get(name, []) +
                     CLASSROOM_EXERCISES.get(name, []) + BEDTIME_EXERCISES.get(name, []) +
                     PUZZLE_EXERCISES.get(name, []) + BAMBOO_EXERCISES.get(name, []) +
                     BAND_EXERCISES.get(name, []) + SAFARI_EXERCISES.get(name, []) +
                     CAFE_EXERCISES.get(name, []) + ROCKET_EXERCISES.get(name, []) +
                     CITY_EXERCISES.get(name, []) + CHEMISTRY_EXERCISES.get(name, []) +
                     DINO_EXERCISES.get(name, []))
        if exercises:
            fields["Exercises"] = {"_items": exercises}
        write("Resources/Configs/Skills/Skill%s.asset.json" % name, {
            "type": "Velmoor.App.Skills.SkillsGameConfig", "fields": fields})


MENU = "Velmoor.App.MainMenu."
# How much larger than laid out the skills window and the skills bar draw, so that their texts
# read at 1280 x 720 (the window was laid out larger than the parents' windows, the bar smaller).
SKILLS_WINDOW_LEGIBLE = 1.3
SKILLS_BAR_LEGIBLE = 2.25
BUNDLE = "main-menu"
PREFABS = "Assets/AssetBundle/MainMenu/"

# (GameContentId name, number, wagon colour); a game without a module is a plain descriptor.
GAMES = [
    ("Puzzles", 1, "#6FCF97"), ("Trekwood", 2, "#F2994A"), ("Alphabet", 3, "#2D9CDB"),
    ("Bamboo", 4, "#27AE60"), ("Numbers", 5, "#EB5757"), ("Rockband", 6, "#9B51E0"),
    ("Chemistry", 7, "#56CCF2"), ("Artgame", 8, "#F2C94C"), ("Dino", 9, "#219653"),
    ("CityLife", 10, "#BB6BD9"), ("Space", 11, "#2F80ED"), ("Cafe", 12, "#F2994A"),
    ("Cartoons", 13, "#EB5757"), ("Songs", 15, "#6FCF97"), ("Classroom", 16, "#F2994A"),
    ("BedtimeStories", 19, "#828282"), ("Marwen", 17, "#F2C94C"), ("Wordvale", 20, "#56CCF2"),
]


# Each game's picture on its wagon and its tile (an emoji), by GameContentId name.
GAME_PICTURES = {
    "Funvale": "\U0001F682", "Puzzles": "\U0001F9E9", "Trekwood": "\U0001F981",
    "Alphabet": "\U0001F524", "Bamboo": "\U0001F6F6", "Numbers": "\U0001F522",
    "Rockband": "\U0001F3B8", "Chemistry": "\U0001F9EA", "Artgame": "\U0001F58D\uFE0F",
    "Dino": "\U0001F995", "CityLife": "\U0001F3D8\uFE0F", "Space": "\U0001F680",
    "Cafe": "\U0001F9C1", "Cartoons": "\U0001F4FA", "Songs": "\U0001F3B5",
    "Classroom": "\U0001F9EE", "BedtimeStories": "\U0001F319", "Marwen": "\U0001F388",
    "Wordvale": "\U0001F99C",
}
# The menu is drawn at 135 pixels a unit at 1920 x 1080 (orthographic size 4).
PIXELS_PER_UNIT = 135
PICTURE_UNITS = 1.3
# The name beside the picture: small enough for the longest name in the space left.
CAPTION_SIZE = 4
ART = PREFABS + "Art/"


def game_picture(name):
    """The game's picture as a resource, for the tiled menu's items (a wagon draws the bundle's
    own copy)."""
    return {"asset": "Sampler/Games/" + name}


def art_sprite(name):
    return {"asset": ART + name + ".png", "bundle": BUNDLE}


def template(name):
    # An asset reference (not the asset): its path in the bundle and the bundle.
    return {"_path": PREFABS + name + ".prefab", "_bundleName": BUNDLE}


def transform(x=0.0, y=0.0, z=0.0, scale=None):
    value = {"position": {"x": x, "y": y, "z": z}}
    if scale:
        value["scale"] = {"x": scale[0], "y": scale[1], "z": 1}
    return value


def comp(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def panel(name, width, height, colour, x=0.0, y=0.0, order=0, sprite=None, mode="Sliced"):
    return {"name": name, "transform": transform(x, y),
            "components": [comp("Platform.SpriteRenderer",
                                sprite=sprite or {"asset": "Sampler/Panel"}, drawMode=mode,
                                size={"x": width, "y": height}, color=colour,
                                sortingOrder=order)]}


def text(name, value, size, y, order=3, x=0.0):
    return {"name": name, "transform": transform(x, y),
            "components": [comp("Platform.RichTextWorld", m_text=value, m_fontSize=size,
                                m_textAlignment="Center", m_fontColor="#FFFFFF",
                                sortingOrder=order)]}


def wagon(name, caption, colour, width=4.4, locomotive=False):
    half = width / 2 + 0.2
    # The picture stands at the body's left, the name beside it (the locomotive's cabin is at
    # its right, so the pair keeps to the left of it there too).
    picture_x = -width / 2 + 0.35 + PICTURE_UNITS / 2
    caption_left = picture_x + PICTURE_UNITS / 2
    caption_right = width / 2 - (1.4 if locomotive else 0.2)
    return {
        "name": name,
        "components": [comp("Platform.SkeletonAnimation",
                            skeletonDataAsset={"asset": PREFABS + "WagonSkeleton.json",
                                               "bundle": BUNDLE},
                            animationName="Idle", loop=True),
                       comp("Velmoor.App.MainMenu.ContentSelectionItem",
                            _skeletonRenderer={"ref": "", "component": "Platform.SkeletonAnimation"},
                            StartAnchor={"ref": "StartAnchor", "component": "Platform.Transform"},
                            EndAnchor={"ref": "EndAnchor", "component": "Platform.Transform"},
                            _stickerAnchor={"ref": "StickerAnchor",
                                            "component": "Platform.Transform"},
                            _cloudHint={"ref": "Cloud"},
                            _localizedHintHierarchy={"ref": "LocalizedCloud",
                                                     "component": MENU + "LocalizedHintHierarchy"}),
                       comp("Platform.BoxCollider2D", size={"x": width, "y": 3.0},
                            offset={"x": 0, "y": 0.2})],
        "children": [
            {"name": "StartAnchor", "transform": transform(-half, -1.2)},
            {"name": "EndAnchor", "transform": transform(half, -1.2)},
            {"name": "StickerAnchor", "transform": transform(0, 2.2)},
            panel("Body", width, 2.6, colour, y=0.2, order=1,
                  sprite=art_sprite("LocomotiveBody" if locomotive else "WagonBody")),
            panel("WheelLeft", 0.9, 0.9, "#FFFFFF", x=-width / 3, y=-1.2, order=2,
                  sprite=art_sprite("Wheel")),
            panel("WheelRight", 0.9, 0.9, "#FFFFFF", x=width / 3, y=-1.2, order=2,
                  sprite=art_sprite("Wheel")),
            panel("Picture", PICTURE_UNITS, PICTURE_UNITS, "#FFFFFF", x=picture_x, y=0.2,
                  order=2, sprite=art_sprite("Games/" + caption)),
            caption_text(caption, caption_right - caption_left, (caption_left + caption_right) / 2),
            {"name": "Cloud", "transform": transform(0, 2.7),
             "children": [panel("Puff%d" % i, 0.9, 0.6, "#FFFFFF", x=(i - 1) * 0.7, order=4,
                                sprite=art_sprite("Cloud")) for i in range(3)]},
            localized_cloud(caption),
        ]}


def caption_text(caption, width, x):
    # The name on the wagon's body: one line in the `width` units beside the picture, shrunk for
    # a long name ("BedtimeStories") instead of running past the wagon's end.
    label_ = text("Caption", caption, CAPTION_SIZE, 0.2, x=x)
    label_["components"][0]["fields"].update(
        m_rectSize={"x": width * 10, "y": 20}, m_enableAutoSizing=True, m_fontSizeMin=3,
        m_fontSizeMax=CAPTION_SIZE, m_enableWordWrapping=False)
    return label_


def caption_key(caption):
    return "MainMenu_Wagon_" + caption


def localized_cloud(caption):
    # The text cloud of the "ShowLocalized" caption: its graphic is scaled to the text.
    title = text("Title", "", 4, 0, order=6)
    title["components"].append(comp("Quarn.Engine.Localization.LocalizedRichText",
                                    _key=caption_key(caption),
                                    _targetText={"ref": "LocalizedCloud/Title",
                                                 "component": "Platform.RichTextWorld"}))
    return {"name": "LocalizedCloud", "active": False, "transform": transform(0, 2.7),
            "components": [comp(MENU + "LocalizedHintHierarchy",
                                Title={"ref": "LocalizedCloud/Title",
                                       "component": "Platform.RichTextWorld"},
                                LocalizedText={"ref": "LocalizedCloud/Title", "component":
                                               "Quarn.Engine.Localization.LocalizedRichText"},
                                CloudTransform={"ref": "LocalizedCloud/Back",
                                                "component": "Platform.Transform"})],
            "children": [{"name": "Back", "children": [panel("Puff", 3.2, 1.0, "#FFFFFF",
                                                             order=5)]},
                         title]}


# The captions' texts, as (key, English text) rows of the app's text table (written by
# tools/text_table); the other languages show the English text until translated.
CAPTIONS = {"Funvale": "Funvale", "Puzzles": "Puzzles", "Trekwood": "Safari train",
            "Alphabet": "Alphabet", "Bamboo": "River boat", "Numbers": "Numbers",
            "Rockband": "Band", "Chemistry": "Chemistry", "Artgame": "Colouring",
            "Dino": "Dinosaur", "CityLife": "City", "Space": "Rocket", "Cafe": "Cafe",
            "Cartoons": "Cartoons", "Songs": "Songs", "Classroom": "Classroom",
            "BedtimeStories": "Bedtime stories", "Marwen": "Marwen"}
TEXTS = [(caption_key(caption), text) for caption, text in CAPTIONS.items()]


# Clouds over the hills along the train's range: (x, y, size).
SKY_CLOUDS = [(-8 + 9.5 * i, 2.6 + 0.6 * ((i * 7) % 3), 0.8 + 0.2 * ((i * 5) % 3))
              for i in range(18)]


def menu_art(root):
    """The train, the clouds and the ground, drawn with shading, and the games' pictures."""
    ppu = PIXELS_PER_UNIT

    def put(name, drawing, what, sidecar=None):
        write_bytes(root + "MainMenu/Art/%s.png" % name, drawing.png(what))
        if sidecar:
            write(root + "MainMenu/Art/%s.sprite.json" % name, sidecar)

    def body(width, height, locomotive):
        # White and grey so that the wagon's colour tints it: a rounded body lit from above, a
        # darker skirt, a roof with a rim and a row of rivets.
        d = art.Drawing(width, height)
        roof = height * 0.16
        d.vertical_shade((0, 0, width, roof), (250, 250, 250), (205, 205, 205), radius=roof / 2)
        top = roof * 0.8
        d.vertical_shade((width * 0.03, top, width * 0.97, height), (255, 255, 255),
                         (170, 170, 170), radius=height * 0.09)
        d.rounded((width * 0.03, height * 0.84, width * 0.97, height), height * 0.08,
                  (120, 120, 120, 255))
        for i in range(12):
            x = width * (0.08 + 0.84 * i / 11)
            d.ellipse((x - 3, height * 0.79 - 3, x + 3, height * 0.79 + 3), (150, 150, 150, 255))
        if locomotive:
            # A cabin window and a chimney at the right.
            d.rounded((width * 0.74, top + height * 0.08, width * 0.93, height * 0.5),
                      height * 0.05, (120, 170, 210, 255), outline=(90, 90, 90, 255), width=4)
        d.rounded((width * 0.03, top, width * 0.97, height), height * 0.09, None,
                  outline=(90, 90, 90, 255), width=3)
        return d

    put("WagonBody", body(round(4.4 * ppu), round(2.6 * ppu), False), "wagon body")
    put("LocomotiveBody", body(round(5.0 * ppu), round(2.6 * ppu), True), "locomotive body")

    size = round(0.9 * ppu)
    wheel = art.Drawing(size, size)
    wheel.ellipse((2, 2, size - 2, size - 2), (50, 50, 55, 255))
    wheel.ellipse((size * 0.16, size * 0.16, size * 0.84, size * 0.84), (150, 150, 160, 255))
    for angle in range(0, 180, 45):
        dx = math.cos(math.radians(angle)) * size * 0.33
        dy = math.sin(math.radians(angle)) * size * 0.33
        wheel.line([(size / 2 - dx, size / 2 - dy), (size / 2 + dx, size / 2 + dy)],
                   (90, 90, 100, 255), size * 0.06)
    wheel.ellipse((size * 0.4, size * 0.4, size * 0.6, size * 0.6), (220, 180, 60, 255))
    put("Wheel", wheel, "wheel")

    w, h = round(0.9 * ppu), round(0.6 * ppu)
    cloud = art.Drawing(w, h)
    cloud.shaded_ellipses([(w * x0, h * y0, w * x1, h * y1) for x0, y0, x1, y1 in (
        (0.02, 0.38, 0.42, 0.98), (0.58, 0.4, 0.98, 0.98), (0.2, 0.04, 0.62, 0.8),
        (0.45, 0.18, 0.82, 0.8), (0.15, 0.5, 0.85, 0.98))], (255, 255, 255), (200, 218, 238))
    put("Cloud", cloud, "cloud")

    sky = art.Drawing(4, 256)
    sky.vertical_shade((0, 0, 4, 256), (120, 190, 245), (215, 238, 255))
    put("Sky", sky, "sky gradient")

    # Hills tile every 6 units: two rolling green layers and a grass edge.
    w, h = round(6 * ppu / 2), round(3 * ppu / 2)
    hills = art.Drawing(w, h)
    # Both layers reach past the tile's sides, so tiles meet without a seam.
    xs = range(-8, w + 9, 4)
    far = [(x, h * (0.28 + 0.12 * math.cos(2 * math.pi * x / w))) for x in xs]
    hills.polygon(far + [(w + 8, h + 8), (-8, h + 8)], (140, 200, 120, 255))
    near = [(x, h * (0.5 + 0.1 * math.cos(2 * math.pi * (2 * x / w + 0.5)))) for x in xs]
    hills.polygon(near + [(w + 8, h + 8), (-8, h + 8)], (100, 175, 90, 255))
    hills.line(near, (80, 150, 70, 255), 3)
    put("Hills", hills, "hills", {"pixelsPerUnit": ppu / 2})

    # One unit of track: a gravel bed, a sleeper and the rail on top.
    w, h = ppu, round(0.5 * ppu)
    rails = art.Drawing(w, h)
    rails.rounded((0, h * 0.45, w, h), 4, (150, 130, 110, 255))
    rails.rounded((w * 0.2, h * 0.3, w * 0.8, h * 0.7), 6, (120, 80, 50, 255))
    rails.rounded((0, h * 0.18, w, h * 0.34), 2, (120, 125, 135, 255))
    rails.line([(0, h * 0.2), (w, h * 0.2)], (200, 205, 215, 255), 2)
    put("Rails", rails, "railway track", {"pixelsPerUnit": ppu})

    # The games' pictures, at the size a wagon draws them: the bundle's for the wagons, the
    # resources' for the tiled menu.
    side = round(PICTURE_UNITS * ppu)
    for game, character in GAME_PICTURES.items():
        picture = emoji(character, side)
        write_bytes(root + "MainMenu/Art/Games/%s.png" % game, picture)
        write_bytes("Resources/Sampler/Games/%s.png" % game, picture)
    # The download sticker's arrow (the bundle draws its own, it comes before the resources').
    write_bytes(root + "MainMenu/Art/Download.png", art.icon("download", 64))


def menu_bundle():
    root = "Bundles/" + BUNDLE + "/"
    menu_art(root)
    write(root + ".bundle.json", {"embedded": True})
    write(root + "mainmenu/mainmenuconfig.asset.json", {
        "type": "Velmoor.App.MainMenu.MainMenuConfig",
        "fields": {"Filename": "mainmenuconfig", "Menuname": "Train",
                   "TrainElements": [template("Locomotive")],
                   "Backgrounds": [template("Background")],
                   "WagonSticker": template("Sticker"),
                   "NotificationIconSprites": [
                       {"Icon": number, "Sprite": {"asset": "Assets/AssetBundle/MainMenu/"
                                                   "Notifications/%s.png" % name,
                                                   "bundle": BUNDLE}}
                       for number, name, _ in DINO_ICONS]}})
    for _, name, rgb in DINO_ICONS:
        write_bytes(root + "MainMenu/Notifications/%s.png" % name, dino_icon_png(name, rgb))
    # The wagons' skeleton: no drawn parts of its own, an "Idle" loop that rocks the body.
    write(root + "MainMenu/WagonSkeleton.json", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "animations": [{"name": "Idle", "duration": 1.2, "bones": {"body": {"rotate": [
            {"time": 0, "angle": 0}, {"time": 0.6, "angle": 2}, {"time": 1.2, "angle": 0}]}}}]})
    write(root + "MainMenu/Locomotive.prefab.json", wagon("Locomotive", "Funvale", "#E0524F", 5.0,
                                                           locomotive=True))
    write(root + "MainMenu/Background.prefab.json", {
        "name": "Background",
        "children": [panel("Sky", 400, 16, "#FFFFFF", x=150, y=1, order=-10,
                           sprite=art_sprite("Sky")),
                     panel("Hills", 400, 3, "#FFFFFF", x=150, y=-3.4, order=-9,
                           sprite=art_sprite("Hills"), mode="Tiled"),
                     panel("Rails", 400, 0.5, "#FFFFFF", x=150, y=-1.95, order=-8,
                           sprite=art_sprite("Rails"), mode="Tiled")] +
        [panel("SkyCloud%d" % i, 2.4 * size, 1.4 * size, "#FFFFFF", x=x, y=y, order=-9,
               sprite=art_sprite("Cloud")) for i, (x, y, size) in enumerate(SKY_CLOUDS)]})
    write(root + "MainMenu/Sticker.prefab.json", {
        "name": "Sticker",
        "components": [comp("Velmoor.App.MainMenu.ContentDownloadProgressSticker",
                            _downloadPanel={"ref": "Offer"},
                            _downloadingProgressBar={"ref": "Progress"},
                            _progressBar={"ref": "Progress/Bar",
                                          "component": "Platform.SpriteRenderer"},
                            _text={"ref": "Progress/Percent",
                                   "component": "Platform.RichTextWorld"},
                            _progressBarMaskTransform={"ref": "Progress/Mask",
                                                       "component": "Platform.Transform"},
                            _checkingProgressDelay=0.3)],
        "children": [
            {"name": "Offer", "children": [panel("Back", 1.6, 0.8, "#2F80ED", order=5),
                                           panel("Arrow", 0.6, 0.6, "#FFFFFF", order=6,
                                                 sprite=art_sprite("Download"))]},
            {"name": "Progress", "active": False,
             "children": [panel("Bar", 1.6, 0.3, "#27AE60", order=5),
                          {"name": "Mask", "transform": transform()},
                          text("Percent", "", 4, 0.5, order=6)]},
        ]})
    for name, _, colour in GAMES:
        write(root + "MainMenu/Wagon%s.prefab.json" % name, wagon("Wagon" + name, name, colour))


def menu_scene():
    write("Scenes/MainMenu.scene.json", {"roots": [
        {"name": "MenuCamera", "transform": transform(0, 0, -10),
         "components": [comp("Platform.Camera", orthographic=True, orthographicSize=4.0,
                             clearFlags="SolidColor", backgroundColor="#CDEBFF", depth=-1),
                        comp("Velmoor.Lib.Cameras.DraggableCamera", AllowYAxisDrag=False),
                        # The train sets the x range; y holds the view exactly, so the
                        # camera stays level (a range lower than the view flips it each frame).
                        comp("Velmoor.Lib.Cameras.BoundedCamera",
                             CameraBounds={"center": {"x": 0, "y": 0, "z": 0},
                                           "size": {"x": 40, "y": 8, "z": 0}}),
                        comp("Platform.Physics2DRaycaster")]},
        {"name": "Menu",
         "components": [comp("Velmoor.App.MainMenu.MenuSceneInformer",
                             TrainAnchor={"ref": "Menu/Train", "component": "Platform.Transform"},
                             ChangeFilterAnimator={"ref": "Menu/FilterAnimation",
                                                   "component": "Platform.Animator"},
                             ChangeFilterTrainTransform={"ref": "Menu/FilterTrain",
                                                         "component": "Platform.Transform"},
                             ChangeFilterWagonsTransform={"ref": "Menu/FilterWagons",
                                                          "component": "Platform.Transform"})],
         "children": [{"name": "Train", "transform": transform(-6, -0.6)},
                      {"name": "FilterTrain"}, {"name": "FilterWagons"},
                      {"name": "FilterAnimation",
                       "components": [comp("Platform.Animator",
                                           controller={"asset": "MainMenu/ChangeFilter"})]}]},
    ]})
    # The skills filter's change: "Start" plays one second in which the train is re-laid at 0.4
    # ("ChangeTrain") and the change ends at 0.9 ("End").
    reactor = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
    write("Resources/MainMenu/ChangeFilter.controller", {
        "parameters": [{"name": "Start", "type": "Trigger"}],
        "clips": [{"name": "Wait", "length": 1, "wrapMode": "Loop"},
                  {"name": "Change", "length": 1}],
        "layers": [{"name": "Base Layer", "states": [
            {"name": "Idle", "motion": "Wait",
             "transitions": [{"to": "Change", "duration": 0,
                              "conditions": [{"mode": "If", "parameter": "Start"}]}]},
            {"name": "Change", "motion": "Change",
             "behaviours": [comp(reactor, normalizedTime=0.4, _tag="ChangeTrain"),
                            comp(reactor, normalizedTime=0.9, _tag="End")],
             "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]}]}]})


# Games whose own generator (tools/<game>/) writes their descriptor: the menu lists them and
# draws their wagon, and leaves the descriptor to them.
OWN_DESCRIPTORS = {"Cartoons", "Songs", "Alphabet", "Numbers", "Artgame", "Classroom",
                   "BedtimeStories", "Puzzles", "Bamboo", "Rockband", "Trekwood", "Cafe",
                   "Space", "CityLife", "Chemistry", "Dino", "Marwen", "Wordvale"}


def game_descriptors():
    items = []
    for name, number, colour in GAMES:
        path = "Configs/Contents/" + name
        items.append({"asset": path})
        if name in OWN_DESCRIPTORS:
            continue
        write("Resources/" + path + ".asset.json", {
            "type": "Velmoor.App.BundledGameContent",
            "fields": {"_id": number, "_analyticName": name, "_bundleBaseName": name.lower(),
                       "_serverSaveName": name, "_saveFileName": name.lower() + ".json",
                       "_mainMenuVisual": template("Wagon" + name),
                       "_tiledItem": {"Icon": game_picture(name),
                                      "BackgroundColor": colour,
                                      "BookmarkItems": [{"Text": name[:2]}]}}})
    # The learning plan's descriptor is written by tools/learningplan; it has no wagon.
    items.append({"asset": "Configs/Contents/LearningPlan"})
    write("Resources/Configs/AppContents.asset.json", {
        "type": "Velmoor.App.AppContentCollector", "fields": {"_items": items}})


PANEL = "Velmoor.Rarerar.Account.ParentPanelViewHierarchy"
QUESTS = "Velmoor.App.DailyQuests.DailyQuestsButton"
TEXT_UI = "Platform.RichTextUI"


def skills_filter(path):
    # The skills bar: one toggle per skill (the first shows every wagon) and the level.
    skills = [("All", 0, [])] + [(name, value, games) for name, value, _, games in SKILLS]
    items, toggles = [], []
    for i, (name, value, games) in enumerate(skills):
        item = path + "/Items/" + name
        items.append(ui(name, rect((96, 80), (-300 + i * 100, 0)),
                        [image(color(1, 1, 1, 0.85)),
                         comp("Platform.Toggle", graphic=ref(item + "/On", "Platform.Image"),
                              group=ref(path + "/Items", "Platform.ToggleGroup"),
                              targetGraphic=ref(item, "Platform.Image"), isOn=i == 0),
                         comp("Velmoor.App.Skills.TrainSkillsItemHierarchy",
                              Toggle=ref(item, "Platform.Toggle"), Skill=value, Filter=games)],
                        [ui("On", stretch(), [image(color(1, 0.8, 0.2, 0.6), False)]),
                         ui("Label", stretch(), [label(name, 18, color(0.2, 0.2, 0.3))])]))
        toggles.append(ref(item, "Velmoor.App.Skills.TrainSkillsItemHierarchy"))
    # Laid out small; its names want twice the size to be read at 1280 x 720.
    return scaled(ui("SkillsFilter", rect((720, 130), (0, -80), (0.5, 1)),
              [comp("Platform.CanvasGroup"),
               comp("Velmoor.App.Skills.TrainSkillsHierarchy",
                    CanvasGroup=ref(path, "Platform.CanvasGroup"),
                    FilterRect=ref(path + "/Items", "Platform.RectTransform"),
                    LevelText=ref(path + "/Level", TEXT_UI),
                    ExpText=ref(path + "/Exp", TEXT_UI), Items=toggles)],
              [ui("Items", rect((700, 80), (0, 10)), [comp("Platform.ToggleGroup")], items),
               ui("Level", rect((120, 40), (-290, -50)), [label("1", 26, color(0.2, 0.2, 0.3))]),
               ui("Exp", rect((200, 40), (0, -50)), [label("0/5", 22, color(0.2, 0.2, 0.3))])],
              active=False), SKILLS_BAR_LEGIBLE)


def parents_panel():
    # The parents' strip: worksheets, skills, lectures and the account window (behind the gate).
    path = "ParentPanel"
    names = [("Printouts", "PrintoutsButtonNew", "Worksheets"), ("Skills", "SkillsButton", "Skills"),
             ("Nestora", "NestoraButton", "Lectures"), ("Settings", "SettingsButton", "Parents")]
    kids = [button(name, rect((150, 70), (90 + i * 160, -55), (0, 1)), color(0.3, 0.45, 0.85),
                   text=caption, text_size=22)
            for i, (name, _, caption) in enumerate(names)]
    kids.append(ui("NewLabel", rect((24, 24), (150 + 3 * 160 + 60, -30), (0, 1)),
                   [image(color(0.95, 0.3, 0.3), False)], active=False))
    fields = {field: ref(path + "/" + name, "AdvancedButton") for name, field, _ in names}
    fields["NewLabel"] = ref(path + "/NewLabel")
    return scaled(ui(path, stretch(), [comp(PANEL, **fields)], kids))


def daily_quests_button():
    path = "DailyQuestsButton"
    marks = [ui(name, rect((40, 40), (40, 40)), [image(c, False)], active=False)
             for name, c in (("Tutorial", color(1, 0.9, 0.2)), ("Gift", color(0.9, 0.3, 0.6)),
                             ("Quest", color(1, 0.6, 0.1)), ("Timer", color(0.5, 0.5, 0.6)))]
    return button(path, rect((120, 120), (-90, 90), (1, 0)), color(0.95, 0.75, 0.3),
                  call(ref(path, QUESTS), "ButtonClickedHandler"), icon="Quests",
                  extra=[comp(QUESTS, **{"_" + name.lower(): ref(path + "/" + name)
                                         for name in ("Tutorial", "Gift", "Quest", "Timer")})],
                  children=marks)


def cross_promo_icons():
    # The template stays hidden; the window clones one icon per promoted app to its left.
    icons = "CrossPromoIcons"
    icon = icons + "/CrossPromoAppIcon"
    template = button("CrossPromoAppIcon", rect((180, 180)), color(1, 1, 1),
                      call(ref(icon, MENU + "CrossPromoAppIcon"), "OnButtonPressed"),
                      extra=[comp(MENU + "CrossPromoAppIcon",
                                  _appIcon=ref(icon, "Platform.Image"),
                                  _skeletonAnimation=ref(icon + "/Frame",
                                                         "Platform.SkeletonGraphic"))],
                      children=[ui("Frame", stretch(),
                                   [comp("Platform.SkeletonGraphic",
                                         skeletonDataAsset={"asset": "MainMenu/CrossPromoFrame"})],
                                   active=False)])
    template["active"] = False
    return ui(icons, rect((0, 180), (-120, 110), (1, 0)), [], [template])


def content_selection_view():
    write("Resources/MainMenu/CrossPromoFrame.json", {
        "bones": [{"name": "root"}, {"name": "frame", "parent": "root"}],
        "animations": [{"name": "animation", "duration": 0.6, "bones": {"frame": {"scale": [
            {"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.15, "y": 1.15},
            {"time": 0.6, "x": 1, "y": 1}]}}}]})
    root = MENU + "ContentSelectionInformer"
    drag = comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")
    write("Resources/UI/Views/MainMenu/ContentSelectionView.prefab.json", {
        "name": "ContentSelectionView", "layer": "UI", "rectTransform": stretch(),
        "components": [comp(root, _homeBtn=ref("HomeBtn"),
                            _skillsFilterHierarchy=ref("SkillsFilter",
                                                       "Velmoor.App.Skills.TrainSkillsHierarchy"),
                            _parentPanelViewHierarchy=ref("ParentPanel", PANEL),
                            _crosspromoTopBarHierarchy=ref("CrossPromoTopBar"),
                            _crossPromoAppIconPrefab=ref("CrossPromoIcons/CrossPromoAppIcon",
                                                         MENU + "CrossPromoAppIcon"),
                            _crossPromoAppIconsDelta=-220,
                            _dailyQuestsButton=ref("DailyQuestsButton", QUESTS),
                            _menuWindowType="Main", _dailyQueststutorialAvailable=True)],
        "children": [
            # Transparent strips over the rails and the sky: a drag there scrolls the train.
            ui("DragAreaBottom", rect((0, 150), (0, 75), (0, 0), (1, 0)),
               [image(color(1, 1, 1, 0)), drag]),
            ui("DragAreaTop", rect((0, 120), (0, -200), (0, 1), (1, 1)),
               [image(color(1, 1, 1, 0)), drag]),
            parents_panel(),
            skills_filter("SkillsFilter"),
            ui("HomeBtn", rect((100, 100), (-70, -60), (1, 1)),
               [image(color(0.4, 0.75, 0.4))], [icon_child("Home")]),
            ui("CrossPromoTopBar", rect((0, 80), (0, -40), (0, 1), (1, 1)),
               [image(color(0.2, 0.2, 0.3, 0.8))]),
            cross_promo_icons(),
            daily_quests_button(),
        ]})


def tile_template(path):
    bookmarks = []
    kids = [ui("Icon", rect((150, 150), (0, 20)), [image(color(1, 1, 1), False)])]
    for i in range(2):
        b = "%s/Bookmark%d" % (path, i)
        kids.append(ui("Bookmark%d" % i, rect((60, 40), (-40 + i * 80, -95)),
                       [image(color(1, 1, 1), False)],
                       [ui("Icon", rect((30, 30)), [image(color(1, 1, 1), False)]),
                        ui("Text", stretch(), [label("", 20)])]))
        bookmarks.append({"Background": ref(b, "Platform.Image"),
                          "Icon": ref(b + "/Icon", "Platform.Image"),
                          "Text": ref(b + "/Text", TEXT_UI)})
    kids += [ui("New", rect((70, 36), (-55, 105)), [image(color(0.95, 0.3, 0.3), False)],
                [ui("Label", stretch(), [label("New", 20)])], active=False),
             ui("ComingSoon", rect((150, 36), (0, 0)), [image(color(0.3, 0.3, 0.35), False)],
                [ui("Label", stretch(), [label("Soon", 20)])], active=False),
             ui("Loading", stretch(), [image(color(0, 0, 0, 0.35), False)], [
                 ui("NeedToLoad", rect((80, 80)), [image(color(0.2, 0.5, 0.95), False)],
                    [icon_child("Download")]),
                 ui("Downloading", rect((120, 120)), [], [
                     ui("Progress", stretch(), [comp("Platform.Image", m_Color=color(0.3, 0.8, 0.4),
                                                     m_Type="Filled", m_FillAmount=0,
                                                     m_RaycastTarget=False)]),
                     ui("Percent", stretch(), [label("0%", 28)])], active=False)],
                active=False)]
    fields = {"Button": ref(path, "AdvancedButton"), "Background": ref(path, "Platform.Image"),
              "Icon": ref(path + "/Icon", "Platform.Image"), "Bookmarks": bookmarks,
              "NewBadge": {"Item": ref(path + "/New", "Platform.Image"),
                           "BackgroundColor": color(1, 0.85, 0.85)},
              "ComingSoonBadge": {"Item": ref(path + "/ComingSoon", "Platform.Image"),
                                  "BackgroundColor": color(0.8, 0.8, 0.82)},
              "LoadingObject": {"Parent": ref(path + "/Loading"),
                                "DownloadingGroup": ref(path + "/Loading/Downloading"),
                                "ProgressIcon": ref(path + "/Loading/Downloading/Progress",
                                                    "Platform.Image"),
                                "ProgressText": ref(path + "/Loading/Downloading/Percent",
                                                    TEXT_UI),
                                "NeedToLoadGroup": ref(path + "/Loading/NeedToLoad")}}
    return button("ItemSmall", rect((220, 260)), color(1, 1, 1),
                  extra=[comp(MENU + "TiledMainMenuItemInformer", **fields)], children=kids)


def tiled_menu_view():
    write("Resources/MainMenu/TiledCat.json", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "animations": [
            {"name": "Idle", "duration": 2.0, "bones": {"body": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 1, "angle": 3}, {"time": 2, "angle": 0}]}}},
            {"name": "Hello", "duration": 1.0, "bones": {"body": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 0.5, "angle": 15}, {"time": 1, "angle": 0}]}}},
            {"name": "Page_Flip", "duration": 1.2, "bones": {"body": {"scale": [
                {"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": -1, "y": 1},
                {"time": 1.2, "x": 1, "y": 1}]}}}]})
    content = "Scroll/Viewport/Content"
    banner = "Banner"
    informer = ref(banner, MENU + "TiledMainMenuBannerInformer")
    page = ui("Page", stretch(), [image(color(1, 1, 1), False),
                                  comp(MENU + "TiledMainMenuBannerItemView",
                                       Image=ref(banner + "/Panel/Page", "Platform.Image"),
                                       Pages=[{"Type": "Marwen",
                                               "View": ref(banner + "/Panel/Page/Marwen",
                                                           MENU + "TiledMainMenuBannerItemTypeView")}])],
              [ui("Marwen", stretch(), [comp(MENU + "TiledMainMenuBannerItemTypeView")],
                  [ui("Label", stretch(), [label("Learn with Marwen", 26, color(0.2, 0.2, 0.4))])])])
    write("Resources/UI/Views/MainMenu/TiledMainMenuView.prefab.json", {
        "name": "TiledMainMenuView", "layer": "UI", "rectTransform": stretch(),
        "components": [comp(MENU + "TiledMainMenuInformer",
                            ParentPanelViewHierarchy=ref("ParentPanel", PANEL),
                            ItemSmallPrefab=ref(content + "/ItemSmall",
                                                MENU + "TiledMainMenuItemInformer"),
                            BookmarkColors=[{"Background": color(0.95, 0.6, 0.3),
                                             "Icon": color(1, 1, 1)},
                                            {"Background": color(0.4, 0.6, 0.95),
                                             "Icon": color(1, 1, 1)}],
                            ScrollRect=ref("Scroll", "Platform.ScrollRect"),
                            LeftArrow=ref("LeftArrow", "AdvancedButton"),
                            RightArrow=ref("RightArrow", "AdvancedButton"),
                            LeftArrowIcon=ref("LeftArrow", "Platform.Image"),
                            RightArrowIcon=ref("RightArrow", "Platform.Image"),
                            Cat=ref("Cat", "Platform.SkeletonGraphic"),
                            CatButton=ref("Cat", "AdvancedButton"),
                            MinTimeToChangeAnimation=3, MaxTimeToChangeAnimation=6,
                            Banner=informer)],
        "children": [
            ui("Background", stretch(), [image(color(0.8, 0.92, 1), False)]),
            parents_panel(),
            ui("Scroll", rect((0, 300), (0, -40), (0, 0.5), (1, 0.5)),
               [comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
                     viewport=ref("Scroll/Viewport", "Platform.RectTransform"),
                     horizontal=True, vertical=False)],
               [ui("Viewport", rect((-240, 0), (0, 0), (0, 0), (1, 1)),
                   [image(color(1, 1, 1, 0.01)), comp("Platform.RectMask2D")],
                   [ui("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)),
                       [comp("Platform.HorizontalLayoutGroup", m_Spacing=24,
                             m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
                             m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                             m_ChildForceExpandHeight=False),
                        comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")],
                       [tile_template(content + "/ItemSmall")])])]),
            button("LeftArrow", rect((90, 120), (60, -40), (0, 0.5)), color(1, 1, 1),
                   icon="Previous"),
            button("RightArrow", rect((90, 120), (-60, -40), (1, 0.5)), color(1, 1, 1),
                   icon="Forward"),
            ui("Cat", rect((160, 160), (100, 110), (0, 0)),
               [image(color(1, 0.75, 0.4)),
                comp("Platform.SkeletonGraphic", skeletonDataAsset={"asset": "MainMenu/TiledCat"},
                     startingAnimation="Idle", startingLoop=True),
                {"type": "AdvancedButton"}],
               [ui("Label", stretch(), [label("Cat", 30)])]),
            ui(banner, rect((420, 150), (-230, 100), (1, 0)),
               [comp(MENU + "TiledMainMenuBannerInformer",
                     Paginator=ref(banner, "Velmoor.App.UIPaginator")),
                comp("Velmoor.App.UIPaginator", _slideCount=1,
                     _pagePanel=ref(banner + "/Panel", "Platform.RectTransform"),
                     _pageTemplate=ref(banner + "/Panel/Page"), SlideShowDelay=4.0,
                     SlideAnimationDuration=0.6,
                     OnCreation=[{"target": informer, "method": "OnPageCreation",
                                  "dynamic": True}],
                     OnTransitionEvent=[{"target": informer, "method": "OnTransition",
                                         "dynamic": True}],
                     OnSlideOrButtonClick=[{"target": informer, "method": "OnClick"}],
                     DontSlideOnClick=True)],
               [ui("Panel", stretch(), [image(color(1, 1, 1, 0.01)), comp("Platform.RectMask2D")],
                   [page])], active=False),
        ]})


def skills_progress_view():
    # The progress window of the start-up: the count of new tasks, the fill and its level-up.
    write("Resources/MainMenu/Skills/SkillsProgress.controller", {
        "parameters": [],
        "clips": [{"name": "Wait", "length": 1, "wrapMode": "Loop"},
                  {"name": "Fill", "length": 1}, {"name": "Complete", "length": 1},
                  {"name": "HideClip", "length": 0.5}],
        "layers": [{"name": "Base Layer", "states": [
            {"name": "Idle", "motion": "Wait"}, {"name": "Progress_Fill", "motion": "Fill"},
            {"name": "Progress_Complete", "motion": "Complete"},
            {"name": "Hide", "motion": "HideClip"}]}]})
    view = "Velmoor.App.Skills.SkillsLevelProgressViewInformer"
    write("Resources/UI/Views/MainMenu/Skills/SkillsProgressView.prefab.json", {
        "name": "SkillsProgressView", "layer": "UI", "rectTransform": stretch(),
        "components": [comp(view,
                            AnimationSettings=[{"Number": 10, "Speed": 2}, {"Number": 20, "Speed": 3}],
                            OrangeDuration=0.5, LevelDuration=1.5, LevelNextDelay=1.0,
                            StartDelay=1.0, EndDelay=1.5, EmitAmount=3,
                            Text=ref("Panel/Counter", TEXT_UI),
                            ProgressAnimator=ref("Panel/Progress", "Platform.Animator"),
                            Background=ref("Background", "Platform.Image"),
                            BackgroundBtn=ref("Panel", "AdvancedButton"))],
        # A badge in the skills bar's place at the top, where the oranges fly, clear of the
        # wagons and their clouds, over a background that takes no taps: the menu plays on while
        # it counts, and a tap on the badge finishes it.
        "children": [
            ui("Background", stretch(), [image(color(0, 0, 0, 0.0), raycast=False)]),
            ui("Panel", rect((420, 130), (0, -80), (0.5, 1)),
               [image(color(0.98, 0.95, 0.86)), {"type": "AdvancedButton"}], [
                ui("Orange", rect((64, 64), (-120, 20)), [image(color(1, 0.6, 0.1), False)]),
                ui("Counter", rect((160, 64), (30, 20)), [label("00", 46, color(0.3, 0.2, 0.1))]),
                ui("Progress", rect((360, 24), (0, -42)), [
                    image(color(0.85, 0.85, 0.9), False),
                    comp("Platform.Animator",
                         controller={"asset": "MainMenu/Skills/SkillsProgress"})])])]})


def skills_row(name, size, fill, stacked=False):
    # A skill chip or an exercise row, inactive, cloned by the screen under its list: a button
    # with the name and the progress (or the "ready" mark). A chip stacks the two, so six fit the
    # row and "ready" has the chip's width; a row puts the name left and the progress right.
    row = "Velmoor.App.Skills.SkillsViewRow"
    path = "Panel/" + name
    width, height = size
    if stacked:
        parts = [ui("Name", rect((width - 16, height * 0.5), (0, height * 0.2)),
                    [label("", 30, color(0.2, 0.16, 0.4))]),
                 ui("State", rect((width - 16, height * 0.4), (0, -height * 0.27)),
                    [label("", 26, color(0.3, 0.3, 0.45))])]
    else:
        parts = [ui("Name", rect((width * 0.6, height), (-width * 0.18, 0)),
                    [label("", 36, color(0.2, 0.16, 0.4), "Left")]),
                 ui("State", rect((width * 0.3, height), (width * 0.33, 0)),
                    [label("", 32, color(0.3, 0.3, 0.45), "Right")])]
    node = button(name, rect(size), fill, extra=[comp(
        row, Button=ref(path, "AdvancedButton"),
        NameText=ref(path + "/Name", "Platform.RichTextUI"),
        StateText=ref(path + "/State", "Platform.RichTextUI"))], children=parts)
    node["active"] = False
    return node


def skills_views():
    # The skills screen (level line, skill toggles and the chosen skill's exercises drawn from
    # their row templates, close button, the loading overlay of its downloads) and the
    # exercise-complete popup.
    views = "Resources/UI/Views/MainMenu/Skills/"
    screen = "Velmoor.App.Skills.SkillsView"
    write(views + "SkillsView.prefab.json", scaled({
        "name": "SkillsView", "layer": "UI", "rectTransform": stretch(),
        "components": [
            {"type": screen, "fields": {
                "_skillsPanel": ref("Panel/Skills", "Platform.RectTransform"),
                "_levelText": ref("Panel/Level", "Platform.RichTextUI"),
                "_skillRowTemplate": ref("Panel/SkillRow"),
                "_skillsList": ref("Panel/Skills/List", "Platform.RectTransform"),
                "_exerciseRowTemplate": ref("Panel/ExerciseRow"),
                "_exercisesList": ref("Panel/Skills/Exercises", "Platform.RectTransform")}},
            {"type": "Velmoor.App.FadingViewHandler", "fields": {
                "LoadingCanvas": ref("Loading", "Platform.CanvasGroup")}}],
        "children": [
            ui("Background", stretch(), [image(color(0.12, 0.2, 0.35, 0.92))]),
            ui("Panel", rect((1500, 900)), [image(color(0.98, 0.95, 0.86))], [
                ui("Title", rect((1200, 90), (0, 380)),
                   [label("Skills", 56, color(0.2, 0.16, 0.4))]),
                ui("Level", rect((1200, 70), (0, 290)),
                   [label("", 40, color(0.3, 0.3, 0.45))]),
                ui("Skills", rect((1300, 560), (0, -60)), [], [
                    ui("List", rect((1300, 110), (0, 225)),
                       [comp("Platform.HorizontalLayoutGroup", m_Spacing=14,
                             m_ChildAlignment="MiddleCenter", m_ChildControlWidth=False,
                             m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                             m_ChildForceExpandHeight=False)]),
                    ui("Exercises", rect((1100, 420), (0, -60)),
                       [comp("Platform.VerticalLayoutGroup", m_Spacing=12,
                             m_ChildAlignment="UpperCenter", m_ChildControlHeight=False,
                             m_ChildForceExpandHeight=False)]),
                ]),
                skills_row("SkillRow", (196, 110), color(0.55, 0.75, 0.95), stacked=True),
                skills_row("ExerciseRow", (1100, 90), color(0.85, 0.9, 0.75)),
                back_key(button("Close", rect((110, 110), (690, 390)), color(0.92, 0.34, 0.34),
                                on_click=call(ref("", screen), "OnClosePressed"), icon="Close")),
            ]),
            ui("Loading", stretch(),
               [comp("Platform.CanvasGroup", m_Alpha=0.0), image(color(0, 0, 0, 0.7))],
               [ui("Label", rect((900, 100)), [label("Loading...", 48)])], active=False),
        ]}, SKILLS_WINDOW_LEGIBLE))
    write(views + "SkillsExerciseCompleteView.prefab.json", {
        "name": "SkillsExerciseCompleteView", "layer": "UI", "rectTransform": stretch(),
        "components": [{"type": "Velmoor.App.Skills.SkillsExerciseCompleteView", "fields": {
            "_nameText": ref("Plate/Name", "Platform.RichTextUI")}}],
        "children": [ui("Plate", rect((900, 360)), [image(color(0.99, 0.8, 0.3))], [
            ui("Title", rect((800, 90), (0, 90)), [label("Well done!", 56, color(0.3, 0.2, 0.1))]),
            ui("Name", rect((800, 80), (0, -40)), [label("", 40, color(0.3, 0.2, 0.1))]),
        ])]})


if __name__ == "__main__":
    content_selection_view()
    tiled_menu_view()
    skills_progress_view()
    menu_scene()
    menu_bundle()
    game_descriptors()
    skills_config()
    skills_views()
