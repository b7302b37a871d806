#!/usr/bin/env python3
"""Writes the bedtime stories game's documents under content/: its content descriptor
"Configs/Contents/BedtimeStories" (with its wagon and tile), its skill exercise, the game's
bundle "bedtimestories-content" (the page view "Story.prefab" with its camera, pages container,
mask and darkeners; the carousel "BedtimeStoriesMenuView.prefab"; the story screen's overlay
"BedtimeStoriesStoryView.prefab"), and per story a header bundle "bedtimestories-level-<n>"
(the story's level with its menu picture), which comes with the game. Each playable story has a
bundle of its own, "bedtimestories-level-<n>-content", fetched from the menu: its StoryConfig,
its page assets, the pictures (skeleton stand-ins with a skin per remembered choice; one page
with particles), the English narrations spoken by espeak-ng (LocalizedSoundsDB) and synthesised
background sounds. The third story is coming soon and has no bundle of its own. Writes only its
own files, the same bytes on every run. Run from the repository root; the output is committed,
so a build needs no Python."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (BUTTON_FACE, BUTTON_FACE_PRESSED, button, color, comp,  # noqa
                                icon_child, image, label, rect, ref, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402
from make_alphabet_content import (node, sprite, v3, wav_bytes, write_bytes,  # noqa: E402
                                   write_speech)

NS = "Velmoor.App.BedtimeStories."
BASE = "bedtimestories"
BUNDLE = BASE + "-content"
ROOT_FOLDER = "BedtimeStories/"
LANGUAGE = "English"
TEXT_WORLD = "Platform.RichTextWorld"
# The page camera's half height; the app's screen is 16:9, so the page is 17.8 x 10 units.
ORTHO = 5.0
HALF_WIDTH = 8.9


# ---- paths --------------------------------------------------------------------------------------

def game_path(name):
    return "Assets/AssetBundle/" + ROOT_FOLDER + name


def write_game(name, document):
    write("Bundles/%s/%s%s.json" % (BUNDLE, ROOT_FOLDER, name), document)


def header_bundle(number):
    return "%s-level-%d" % (BASE, number)


def story_bundle(number):
    return header_bundle(number) + "-content"


def story_folder(number):
    return ROOT_FOLDER + "Stories/Story%d/" % number


def story_asset(number, name):
    return {"asset": "Assets/AssetBundle/" + story_folder(number) + name,
            "bundle": story_bundle(number)}


def story_reference(number, name):
    return {"_path": "Assets/AssetBundle/" + story_folder(number) + name,
            "_bundleName": story_bundle(number)}


def write_story(number, name, document):
    write("Bundles/%s/%s%s.json" % (story_bundle(number), story_folder(number), name), document)


def write_story_bytes(number, name, data):
    write_bytes("Bundles/%s/%s%s" % (story_bundle(number), story_folder(number), name), data)


# ---- pictures and sounds ------------------------------------------------------------------------

def icon_png(rgb, moon, hero, size=192):
    """A story's menu picture: a night sky of the story's colour with a moon or a star over its
    hero."""
    drawing = art.Drawing(size, size)
    drawing.vertical_shade((0, 0, size, size), tuple(min(255, int(c * 1.2)) for c in rgb),
                           tuple(int(c * 0.6) for c in rgb), radius=size * 0.08)
    sky = art.emoji_image(PICTURES["CrescentMoon" if moon else "GlowingStar"], size)
    drawing.paste(sky, (size * 0.58, size * 0.06, size * 0.94, size * 0.42))
    drawing.paste(art.emoji_image(PICTURES[hero], size), (size * 0.12, size * 0.3, size * 0.78,
                                                          size * 0.96))
    return drawing.png("bedtime story card (%s)" % hero)


# What a story's pages are about: its hero (the page character, tinted by the remembered
# choices) and, per page picture, the things around it: (picture, side, x from the page's centre,
# y) in world units.
HEROES = {1: "Owl", 2: "Canoe", 3: "Fox"}
SCENERY = {
    "Tree": [("Tree", 5.5, -3.5, -0.2), ("CrescentMoon", 1.6, 5.0, 2.6)],
    "Moon": [("Moon", 4.2, 3.5, 1.4), ("Star", 0.7, -4.5, 2.8), ("Star", 0.5, -1.5, 3.3)],
    "Sea": [("Wave", 2.4, -4.5, -2.6), ("Wave", 2.4, 4.5, -2.6), ("Whale", 2.2, 5.0, -1.0)],
    "Nest": [("Nest", 3.0, 0.0, -2.2), ("Tree", 5.0, -5.0, -0.4), ("CrescentMoon", 1.6, 5.0, 2.6)],
    "Lake": [("Wave", 2.0, -4.0, -2.7), ("Wave", 2.0, 4.0, -2.7), ("PineTree", 3.0, -6.0, -0.6)],
    "Frog": [("Frog", 1.8, -2.3, -1.2), ("Wave", 1.6, 3.0, -2.7)],
    "Duck": [("Duck", 1.8, 2.3, -1.2), ("Wave", 1.6, -3.0, -2.7)],
    "Stars": [("GlowingStar", 1.0, -4.0, 2.5), ("Star", 0.7, 1.0, 3.2), ("Star", 0.6, 4.5, 2.2),
              ("CrescentMoon", 2.0, 5.5, 3.0)],
}
HERO_PIXELS = 192


def hum(seconds, frequency, rate=8000, volume=0.12):
    """A soft two-note hum for a page's background: quiet, faded at both ends."""
    count = int(seconds * rate)
    fade = int(0.3 * rate)
    samples = []
    for i in range(count):
        t = i / rate
        value = math.sin(2 * math.pi * frequency * t) + 0.5 * math.sin(2 * math.pi * frequency * 1.5 * t)
        samples.append(volume * value / 1.5 * min(1.0, i / fade, (count - i) / fade))
    return wav_bytes(samples, rate)


# ---- the stories --------------------------------------------------------------------------------

# A page: (asset name, kind, narration, picture) where a normal page names its next page and a
# fork its two options (left, right) with their narrations and branches.
STORIES = [
    {"number": 1, "title": "SleepyOwl", "analytics": "SleepyOwl", "name": "The Sleepy Owl", "rgb": (40, 60, 130), "moon": True,
     "hum": 220, "first": "Owl1",
     "pages": [
         {"name": "Owl1", "next": "OwlFork", "sound": "Owl1",
          "text": "Once upon a time, a sleepy owl lived in a tall tree.",
          "picture": ("Tree", "#1F3B73", "#8D6E63"), "particles": True},
         {"name": "OwlFork", "fork": True, "remember": True, "sound": "OwlQuestion",
          "text": "Where should the owl fly tonight?",
          "left": ("OwlMoon", "OwlLeft", "To the moon?", "OwlLeftFinal",
                   "The owl flew up to the moon.", ("Moon", "#283593", "#FFF59D")),
          "right": ("OwlSea", "OwlRight", "Or to the sea?", "OwlRightFinal",
                    "The owl flew down to the sea.", ("Sea", "#01579B", "#4FC3F7"))},
         {"name": "OwlMoon", "next": "OwlNest", "sound": "OwlMoon",
          "text": "The moon was round and bright.", "picture": ("Moon", "#283593", "#FFF59D")},
         {"name": "OwlSea", "next": "OwlNest", "sound": "OwlSea",
          "text": "The waves sang a quiet song.", "picture": ("Sea", "#01579B", "#4FC3F7")},
         {"name": "OwlNest", "sound": "OwlNest",
          "text": "Then the owl went home to sleep. Good night.",
          "picture": ("Nest", "#1A237E", "#A1887F")},
     ]},
    {"number": 2, "title": "LittleBoat", "analytics": "LittleBoat", "name": "The Little Boat", "rgb": (20, 100, 110), "moon": False,
     "hum": 262, "first": "Boat1",
     "pages": [
         {"name": "Boat1", "next": "BoatFork", "sound": "Boat1",
          "text": "A little boat rocked on the lake.",
          "picture": ("Lake", "#006064", "#FFCC80")},
         {"name": "BoatFork", "fork": True, "remember": False, "sound": "BoatQuestion",
          "text": "Who should row the boat?",
          "left": ("BoatEnd", "BoatLeft", "The frog?", "BoatLeftFinal", "The frog rowed slowly.",
                   ("Frog", "#004D40", "#81C784")),
          "right": ("BoatEnd", "BoatRight", "The duck?", "BoatRightFinal", "The duck rowed fast.",
                    ("Duck", "#01579B", "#FFF176"))},
         # A quiet page: no narration, it waits and goes on.
         {"name": "BoatEnd", "sound": "",
          "text": "", "picture": ("Stars", "#0D1B2A", "#FFF59D")},
     ]},
]
COMING_SOON = {"number": 3, "title": "StarFox", "analytics": "StarFox", "name": "The Star Fox", "rgb": (90, 50, 110),
               "moon": False}
# The skins of the page characters: the remembered choices joined, and the colour each shows.
SKINS = [("default", ""), ("a", "a"), ("b", "b"), ("aa", "aa"), ("ab", "ab"), ("ba", "ba"),
         ("bb", "bb")]
SKIN_COLOURS = {"default": "#FFFFFF", "a": "#FFE082", "b": "#80DEEA", "aa": "#FFB74D",
                "ab": "#AED581", "ba": "#CE93D8", "bb": "#4DD0E1"}


def character_skeleton(number):
    """The page characters' skeleton stand-in: one body slot, a skin per remembered choice that
    tints the body, and a slow "Idle" bob."""
    write_story_bytes(number, "Pictures/Hero.png",
                      art.emoji(PICTURES[HEROES[number]], HERO_PIXELS))
    skins = []
    for skin, _ in SKINS:
        skins.append({"name": skin, "attachments": {"body": {"body": {
            "width": 2.0, "height": 2.0, "color": SKIN_COLOURS[skin]}}}})
    write_story(number, "Pictures/CharacterSkeleton", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": skins,
        "atlas": [{"texture": "Hero.png"}],
        "animations": [{"name": "Idle", "duration": 2.0, "bones": {"body": {"translate": [
            {"time": 0, "x": 0, "y": 0}, {"time": 1.0, "x": 0, "y": 0.2},
            {"time": 2.0, "x": 0, "y": 0}]}}}]})


def picture(number, name, sky, ground, x_range, particles=False, order=0, kind=None):
    """A page picture's template: the sky and the ground over the part of the page it covers,
    the things the page tells of (kept within that part) and the character, a skeleton whose
    skin follows the remembered choices."""
    left, right = x_range
    width, centre = right - left, (left + right) / 2
    # Half a page (a fork's side) takes its scenery at half the spread.
    spread = width / (2 * HALF_WIDTH)
    scenery = [sprite("Scenery%d" % i, (side, side), "#FFFFFF",
                      (centre + x * spread, y, 0.15), order=order + 2, picture=thing)
               for i, (thing, side, x, y) in enumerate(SCENERY.get(kind, []))]
    children = [
        sprite("Sky", (width, 2 * ORTHO), sky, (centre, 0, 0.2), order=order),
        sprite("Ground", (width, 3.0), ground, (centre, -3.5, 0.1), order=order + 1)] + scenery + [
        node("Character", (centre, -0.8, 0), [
            comp("Platform.MeshFilter"),
            comp("Platform.MeshRenderer", sortingOrder=order + 3),
            comp("Platform.SkeletonAnimation",
                 skeletonDataAsset=story_asset(number, "Pictures/CharacterSkeleton.json"),
                 animationName="Idle", loop=True),
            comp(NS + "StoryPageSkinChanger",
                 _skeletonMecanim=ref("Character", "Platform.SkeletonAnimation"),
                 _skinsSettings=[{"Id": choice, "SkinId": skin} for skin, choice in SKINS])]),
        node("Caption", (centre, 3.6, 0), [comp(TEXT_WORLD, m_text=name, m_fontSize=3,
                                                m_textAlignment="Center",
                                                m_fontColor="#FFFFFF",
                                                sortingOrder=order + 4)]),
    ]
    if particles:
        children.append(node("Fireflies", (centre, 0.5, -0.2), [
            comp("Platform.ParticleSystem",
                 main={"playOnAwake": True, "loop": True,
                       "startLifetime": {"constantMin": 1.5, "constantMax": 1.5},
                       "startSpeed": {"constantMin": 0.5, "constantMax": 1.0},
                       "startSize": {"constantMin": 0.15, "constantMax": 0.15},
                       "startColor": {"colorMin": color(1, 1, 0.6), "colorMax": color(1, 0.9, 0.3)},
                       "maxParticles": 30},
                 emission={"rateOverTime": {"constantMin": 8, "constantMax": 8}}),
            comp("Platform.ParticleSystemRenderer", sortingOrder=order + 5)]))
    return node(name, (0, 0, 0), [], children)


def write_picture(number, prefab, name, sky, ground, x_range, particles=False, order=0,
                  kind=None):
    write_story(number, "Pictures/%s.prefab" % prefab,
                picture(number, name, sky, ground, x_range, particles, order, kind))
    return story_asset(number, "Pictures/%s.prefab" % prefab)


def page_asset(number, name):
    return story_asset(number, "Pages/%s.asset" % name)


def story(spec):
    number = spec["number"]
    write("Bundles/%s/.bundle.json" % story_bundle(number), {})
    character_skeleton(number)
    clips = []

    def speak(sound_id, text):
        if not sound_id:
            return
        write_speech("Bundles/%s/%sSounds/%s/%s.wav" % (story_bundle(number), story_folder(number),
                                                        LANGUAGE, sound_id), text)
        clips.append(story_asset(number, "Sounds/%s/%s.wav" % (LANGUAGE, sound_id)))

    write_story_bytes(number, "Sounds/Background.wav", hum(4.0, spec["hum"]))
    write_story_bytes(number, "Sounds/ForkBackground.wav", hum(4.0, spec["hum"] * 1.25))
    for page in spec["pages"]:
        fields = {"SoundId": page["sound"]}
        speak(page["sound"], page["text"])
        if page.get("fork"):
            left, right = page["left"], page["right"]
            fields["Background"] = write_picture(number, page["name"] + "Left", left[2],
                                                 left[5][1], left[5][2], (-HALF_WIDTH, 0.0),
                                                 kind=left[5][0])
            fields["Foreground"] = write_picture(number, page["name"] + "Right", right[2],
                                                 right[5][1], right[5][2], (0.0, HALF_WIDTH),
                                                 order=10, kind=right[5][0])
            fields["BackgroundSound"] = {"Clip": story_asset(number, "Sounds/ForkBackground.wav"),
                                         "Volume": 1.0, "Delay": 0.0}
            for side, option in (("Left", left), ("Right", right)):
                page_name, sound_id, text, final_id, final_text, _ = option
                speak(sound_id, text)
                speak(final_id, final_text)
                fields[side + "Page"] = page_asset(number, page_name)
                fields[side + "SoundId"] = sound_id
                fields[side + "SoundFinalId"] = final_id
            fields["RememberChoose"] = page["remember"]
            document = {"type": NS + "StoryPageConfigFork", "fields": fields}
        else:
            kind, sky, ground = page["picture"]
            fields["Background"] = write_picture(number, page["name"], page["text"] or kind, sky,
                                                 ground, (-HALF_WIDTH, HALF_WIDTH),
                                                 page.get("particles", False), kind=kind)
            if page.get("next"):
                fields["NextPage"] = page_asset(number, page["next"])
            document = {"type": NS + "StoryPageConfig", "fields": fields}
        write_story(number, "Pages/%s.asset" % page["name"], document)
    write_story(number, "LocalizedSounds_%s.asset" % LANGUAGE,
                {"type": NS + "LocalizedSoundsDB", "fields": {"Sounds": clips}})
    write_story(number, "StoryConfig.asset", {"type": NS + "StoryConfig", "fields": {
        "NameTid": spec["name"], "FirstPage": page_asset(number, spec["first"]),
        "BackgroundSound": {"Clip": story_asset(number, "Sounds/Background.wav"),
                            "Volume": 1.0, "Delay": 0.0}}})


def header(spec, coming_soon=False):
    """The story's level in its header bundle, which comes with the game."""
    number = spec["number"]
    write("Bundles/%s/.bundle.json" % header_bundle(number),
          {} if coming_soon else {"dependencies": [story_bundle(number)]})
    folder = ROOT_FOLDER + "Levels/"
    icon = folder + "Story%dIcon.png" % number
    write_bytes("Bundles/%s/%s" % (header_bundle(number), icon),
                icon_png(spec["rgb"], spec["moon"], HEROES[number]))
    fields = {
        "_id": number, "_displayName": spec["name"], "_analyticsName": spec["analytics"],
        "_index": number, "_isNew": False, "_isComingSoon": coming_soon,
        "IconReference": {"asset": "Assets/AssetBundle/" + icon, "bundle": header_bundle(number)},
        "_title": spec["title"], "_titleKey": spec["name"],
    }
    if not coming_soon:
        fields["_storyBundleRef"] = {
            "Config": story_reference(number, "StoryConfig.asset"),
            "Localizations": [{"Name": LANGUAGE, "Config": story_reference(
                number, "LocalizedSounds_%s.asset" % LANGUAGE)}]}
    write("Bundles/%s/%sstory%d_level.asset.json" % (header_bundle(number), folder, number),
          {"type": NS + "BedtimeStoryLevel", "fields": fields})


# ---- the descriptor and the skill exercise ------------------------------------------------------

def descriptor(story_count):
    write("Resources/Configs/Contents/BedtimeStories.asset.json", {
        "type": NS + "BedtimeStoriesGameContent",
        "fields": {
            "_id": 19, "_analyticName": "BedtimeStories", "_bundleBaseName": BASE,
            "_serverSaveName": "BedtimeStories", "_saveFileName": "bedtimestories.json",
            "_contentBundleName": BUNDLE,
            # The stories' headers come with the wagon; each story's own bundle waits for a tap.
            "_additionalContentBundleNames": [header_bundle(n + 1) for n in range(story_count)],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonBedtimeStories.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/BedtimeStories"},
                           "BackgroundColor": "#828282",
                           "BookmarkItems": [{"Text": "Be"}]},
            "_timeToChangePageAfterChoose": 2.0,
        }})


# The skill exercise as the menu's skills configuration lists it, by skill name.
EXERCISES = {"Reading": [{"asset": "Configs/Skills/BedtimeStoriesSkillExercise"}]}


def exercise():
    write("Resources/Configs/Skills/BedtimeStoriesSkillExercise.asset.json", {
        "type": NS + "BedtimeStoriesSkillExercise",
        "fields": {"_exerciseName": "Listen to a bedtime story", "_levels": [1, 2, 2147483647]}})


# ---- the game's bundle --------------------------------------------------------------------------

def story_prefab():
    informer = NS + "StoryPageInformer"
    darkner = "Platform.SpriteRenderer"
    write_game("Prefabs/Story.prefab", node("Story", (0, 0, 0), [
        comp(informer,
             _pagesContainer=ref("Pages", "Platform.Transform"),
             _mask=ref("Mask", "Platform.Transform"),
             _leftPageDarkner=ref("LeftDarkner", darkner),
             _rightPageDarkner=ref("RightDarkner", darkner),
             _maskDeltaPosition=15.0, _maxScale=1.2, _maxDarknerAlpha=0.9)], [
        node("StoryCamera", (0, 0, -10), [
            comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor=color(0.05, 0.06, 0.15), depth=0)]),
        node("Pages", (0, 0, 0)),
        sprite("LeftDarkner", (HALF_WIDTH, 2 * ORTHO), "#00000000", (-HALF_WIDTH / 2, 0, -1),
               order=50),
        sprite("RightDarkner", (HALF_WIDTH, 2 * ORTHO), "#00000000", (HALF_WIDTH / 2, 0, -1),
               order=50),
        sprite("Mask", (0.15, 2 * ORTHO), "#FFFFFF", (0, 0, -1.5), order=60, active=False),
    ]))


# The carousel item's template, as the menu view's references name it (from the view's root).
ITEM = "Templates/Item"


def menu_view():
    content = "Carousel/Viewport/Content"
    pad = 1320
    item = ui("Item", rect((1000, 1000)), [
        image(color(0.95, 0.95, 1.0)),
        comp("AdvancedButton"),
        comp(NS + "StoryItemView",
             _button=ref(ITEM, "AdvancedButton"),
             _picture=ref(ITEM + "/Picture", "Platform.Image"),
             _title=ref(ITEM + "/Title", "Platform.RichTextUI"),
             _newMark=ref(ITEM + "/New"), _comingSoonMark=ref(ITEM + "/ComingSoon"),
             _centeredMark=ref(ITEM + "/Centered"))], [
        ui("Centered", rect((1060, 1060)), [image(color(1.0, 0.85, 0.3), raycast=False)],
           active=False),
        ui("Picture", rect((900, 700), (0, 80)), [image(color(1, 1, 1), raycast=False)]),
        ui("Title", rect((950, 160), (0, -390)), [label("", 90, color(0.15, 0.15, 0.3))]),
        ui("New", rect((260, 130), (-330, 400)), [image(color(0.92, 0.34, 0.34), raycast=False)],
           [ui("Label", stretch(), [label("New", 80)])]),
        ui("ComingSoon", stretch(), [image(color(0.2, 0.2, 0.25, 0.75), raycast=False)],
           [ui("Label", stretch(), [label("Soon", 110)])], active=False),
        ui("Download", rect((200, 200), (380, 380)), [
            comp("Velmoor.Rarerar.AssetBundles.BundleReadyStageVisualizer",
                 _progressImage=ref(ITEM + "/Download/Progress", "Platform.Image"))], [
            ui("Progress", stretch(), [comp("Platform.Image", m_Color=color(0.3, 0.7, 0.4),
                                            m_RaycastTarget=False, m_Type="Filled",
                                            m_FillAmount=0.0)])]),
    ], active=False)
    carousel = ui("Carousel", rect((0, 1200), (0, -60), (0, 0.5), (1, 0.5)), [
        image(color(1, 1, 1, 0.01)),
        comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
             viewport=ref("Carousel/Viewport", "Platform.RectTransform"),
             horizontal=True, vertical=False),
        comp("Quarn.Engine.UI.ScrollViewElementSnapper", _smoothTime=0.2,
             _normalizedSnapTargetPosition=0.5)], [
        ui("Viewport", stretch(), [image(color(1, 1, 1, 0.01)), comp("Platform.RectMask2D")], [
            ui("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
                comp("Platform.HorizontalLayoutGroup", m_Spacing=200,
                     m_Padding={"left": pad, "right": pad, "top": 0, "bottom": 0},
                     m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
                     m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                     m_ChildForceExpandHeight=False),
                comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")])])])
    write_game("Prefabs/UI/Views/BedtimeStoriesMenuView.prefab", back_key(ui(
        "BedtimeStoriesMenuView", stretch(), [
        image(color(0.08, 0.1, 0.25)),
        comp(NS + "BedtimeStoriesMenuView",
             _itemsContainer=ref(content, "Platform.Transform"),
             _itemTemplate=ref("Templates/Item"),
             _snapper=ref("Carousel", "Quarn.Engine.UI.ScrollViewElementSnapper"),
             _closeButton=ref("CloseButton", "AdvancedButton"))], [
        ui("Title", rect((2400, 220), (0, -200), (0.5, 1)), [label("Bedtime stories", 130)]),
        carousel,
        button("CloseButton", rect((240, 240), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
               icon="Close"),
        ui("Templates", rect((0, 0)), [], [item], active=True),
    ]), "CloseButton"))


def story_view():
    informer = NS + "BedtimeStoriesViewInformer"
    clear = color(1, 1, 1, 0.01)

    def big(name, rect_values, fill, icon):
        return button(name, rect_values, fill, icon=icon)
    normal = ui("Normal", stretch(), [], [
        button("LeftButton", rect(anchor_min=(0, 0), anchor_max=(0.5, 1)), clear),
        button("RightButton", rect(anchor_min=(0.5, 0), anchor_max=(1, 1)), clear),
        ui("StoryName", rect((2000, 160), (0, -170), (0.5, 1)), [label("", 90)]),
        button("Unpause", stretch(), color(0, 0, 0, 0.3)),
        button("PauseButton", rect((240, 240), (-170, -170), (1, 1)), color(0.3, 0.45, 0.85),
               children=[
            icon_child("Pause", node="PauseFace"),
            icon_child("Play", node="PlayFace", active=False)]),
        big("PrevButton", rect((240, 240), (170, 170), (0, 0)), color(0.3, 0.45, 0.85), "Previous"),
        big("NextButton", rect((240, 240), (-170, 170), (1, 0)), color(0.3, 0.45, 0.85), "Forward"),
    ])
    end = ui("End", stretch(), [image(color(0, 0, 0, 0.55), raycast=True)], [
        ui("TheEnd", rect((2000, 260), (0, 300)), [label("The end", 180)]),
        ui("StoryName2", rect((2000, 160), (0, 80)), [label("", 90)]),
        big("ReplayButton", rect((520, 240), (-320, -300)), color(0.3, 0.7, 0.4), "Replay"),
        big("LeaveButton", rect((520, 240), (320, -300)), color(0.92, 0.34, 0.34), "Home"),
    ], active=False)
    restart = ui("Restart", stretch(), [image(color(0, 0, 0, 0.55), raycast=True)], [
        big("ContinueButton", rect((520, 240), (-320, 0)), color(0.3, 0.7, 0.4), "Play"),
        big("RestartButton", rect((520, 240), (320, 0)), color(0.3, 0.45, 0.85), "Replay"),
    ], active=False)
    home = button("HomeButton", rect((240, 240), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
                  icon="Home")
    # The back key goes home as the button does (twice); at the end it is the Menu button.
    back_key(home)
    back_key(end, "LeaveButton")
    button_ref = lambda path: ref(path, "AdvancedButton")  # noqa: E731
    write_game("Prefabs/UI/Views/BedtimeStoriesStoryView.prefab", ui("BedtimeStoriesStoryView",
                                                                     stretch(), [
        comp(informer,
             _homeButton=button_ref("HomeButton"),
             _homeButtonImage=ref("HomeButton", "Platform.Image"),
             _normalHomeSprite={"asset": BUTTON_FACE},
             _pressedHomeSprite={"asset": BUTTON_FACE_PRESSED},
             _leftButton=button_ref("Normal/LeftButton"),
             _rightButton=button_ref("Normal/RightButton"),
             _prevButton=button_ref("Normal/PrevButton"),
             _nextButton=button_ref("Normal/NextButton"),
             _pauseButton=button_ref("Normal/PauseButton"),
             _unpauseButton=button_ref("Normal/Unpause"),
             _playImage=ref("Normal/PauseButton/PlayFace"),
             _pauseImage=ref("Normal/PauseButton/PauseFace"),
             _normalGroup=ref("Normal"), _endGroup=ref("End"), _restartGroup=ref("Restart"),
             _storyName=ref("Normal/StoryName", "Platform.RichTextUI"),
             _storyName2=ref("End/StoryName2", "Platform.RichTextUI"),
             _replayButton=button_ref("End/ReplayButton"),
             _forceHomeButton=button_ref("End/LeaveButton"),
             _continueButton=button_ref("Restart/ContinueButton"),
             _restartButton=button_ref("Restart/RestartButton"))], [
        normal, end, restart, home]))


def main():
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    descriptor(len(STORIES) + 1)
    exercise()
    story_prefab()
    menu_view()
    story_view()
    for spec in STORIES:
        header(spec)
        story(spec)
    header(COMING_SOON, coming_soon=True)


if __name__ == "__main__":
    main()
