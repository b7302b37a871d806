#!/usr/bin/env python3
"""Writes the cartoons' and the songs' documents under content/: their content descriptors
"Configs/Contents/Cartoons" and "Configs/Contents/Songs", their skill exercises (which the
menu's skills configuration lists, importing EXERCISES from here) and one downloaded bundle each,
"cartoons-content" and "songs-content", with the video configuration, an asset per episode (its
cover, title and one file per quality of its episode, drawn and encoded by episodes.py, which
the development backend serves under /videos/), the section's root, selection and theater
objects and the selection view: background, title and description, the episode carousel (cover,
centred frame, new and coming-soon marks through bindings) with a close button, and the theater
area holding the player view. Writes only its own files, the same bytes on every run. Run from
the repository root; the output is committed, so a build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
sys.path.insert(0, os.path.dirname(__file__))
from make_shell_content import (ROOT, button, call, color, comp, image, label, rect,  # noqa: E402
                                ref, stretch, ui, write)
from video_player_view import player_view  # noqa: E402
from make_shell_content import back_key  # noqa: E402
import episodes as episodes_module  # noqa: E402  (the episodes themselves)

EPISODES = {episode.name: episode for episode in episodes_module.EPISODES}

VIEW = "Velmoor.Video.VideoSelectionViewInformer"
CONTEXT = "UIBinding.Base.DynamicContextBehaviour"
BINDING = "UIBinding.Components."
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"
ITEM_SIZE = (1000, 700)
SPACING = 160
# Item VideoState values.
COMING_SOON = 1
# VideoData ItemType values.
CARTOON, SONG = 1, 2

# (module, GameContentId, descriptor class, item type, colour,
#  episodes as (id, title, episode of episodes.py))
CONTENTS = [
    ("Cartoons", 13, "Velmoor.App.VideoContents.CartoonsGameContent", CARTOON, "#EB5757",
     [(1, "The ball and the dog", "cartoon1"), (2, "A windy day", "cartoon2"),
      (3, "The lost kite", "cartoon3"), (4, "Snow at last", "cartoon4")]),
    ("Songs", 15, "Velmoor.App.VideoContents.SongsGameContent", SONG, "#6FCF97",
     [(1, "Clap along", "song1"), (2, "Counting song", "song2"),
      (3, "Good night song", "song3")]),
]
QUALITIES = ("Low", "SD", "HD")  # by VideoQuality value
COVER_COLORS = [(235, 87, 87), (242, 153, 74), (47, 128, 237), (39, 174, 96), (155, 81, 224)]

# The skill exercises as the menu's skills configuration lists them, by skill name.
EXERCISES = {
    "Social": [{"asset": "Configs/Skills/CartoonsSkillExercise"}],
    "Creativity": [{"asset": "Configs/Skills/SongsSkillExercise"}],
}

# Texts of the selection views and the episodes, as (key, English text) rows of the app's text
# table (written by tools/text_table).
TEXTS = []
for _module, _, _, _, _, _episodes in CONTENTS:
    TEXTS += [(_module + "_Title", _module),
              (_module + "_Description", "Pick one and watch it to the end")]
    TEXTS += [("%s_Episode%d" % (_module, i), title) for i, title, _ in _episodes]


def bundle(module):
    return module.lower() + "-content"


def asset_path(module, name):
    return "Assets/AssetBundle/%s/%s" % (module, name)


def asset(module, name):
    return {"asset": asset_path(module, name), "bundle": bundle(module)}


def write_bytes(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data)


def descriptor(module, number, content_class, colour):
    write("Resources/Configs/Contents/%s.asset.json" % module, {
        "type": content_class,
        "fields": {"_id": number, "_analyticName": module, "_bundleBaseName": module.lower(),
                   "_serverSaveName": module, "_saveFileName": module.lower() + ".json",
                   "_contentBundleName": bundle(module),
                   "_config": {"_path": asset_path(module, "VideoConfig.asset"),
                               "_bundleName": bundle(module)},
                   "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/Wagon%s.prefab"
                                                % module, "_bundleName": "main-menu"},
                   "_tiledItem": {"Icon": {"asset": "Sampler/Games/" + module},
                                  "BackgroundColor": colour,
                                  "BookmarkItems": [{"Text": module[:2]}]}}})



def exercises():
    write("Resources/Configs/Skills/CartoonsSkillExercise.asset.json", {
        "type": "Velmoor.App.VideoContents.CartoonsSkillExercise",
        "fields": {"_exerciseName": "Watch cartoons", "_levels": [1, 2, 3]}})
    write("Resources/Configs/Skills/SongsSkillExercise.asset.json", {
        "type": "Velmoor.App.VideoContents.SongsSkillExercise",
        "fields": {"_exerciseName": "Sing along", "_shownMediaIds": [1, 2]}})


def episodes(module, item_type, listed):
    root = "Bundles/%s/%s/" % (bundle(module), module)
    refs = []
    for order, (number, _, episode) in enumerate(listed, start=1):
        cover = "Covers/Cover%d.png" % number
        write_bytes(root + cover, episodes_module.cover(
            EPISODES[episode], COVER_COLORS[(number - 1) % len(COVER_COLORS)]))
        name = "Videos/Episode%d.asset" % number
        write(root + name + ".json", {
            "type": "Velmoor.App.VideoData",
            "fields": {"Id": number, "Order": order,
                       "TitleKey": "%s_Episode%d" % (module, number),
                       "Cover": asset(module, cover), "Type": item_type,
                       "Qualities": ["%s_%s.mp4" % (episode, q) for q in QUALITIES]}})
        refs.append(asset(module, name))
    return refs


def bound(binding, prop, context, **fields):
    """A binding component showing the property `prop` of the context at `context`."""
    return comp(BINDING + binding, _propId={"Name": prop}, _contextComponent=context, **fields)


def hidden(component):
    """A graphic its binding switches on."""
    return dict(component, enabled=False)


def carousel_item(path):
    item = ref(path, CONTEXT)
    soon = {"_checkType": "Equal", "_values": [COMING_SOON]}
    # The centred frame lies behind the cover (children draw over their parent, so the cover is
    # a child after it); the item's own graphic only takes the taps.
    return ui("Item", rect(ITEM_SIZE), [
        comp(CONTEXT), image(color(1, 1, 1, 0.01)),
        comp("Platform.Button", targetGraphic=ref(path + "/Cover", "Platform.Image")),
        comp("UIBinding.Lists.ButtonOnClickedItemCaller", _button=ref(path, "Platform.Button"))], [
        ui("Centered", rect((ITEM_SIZE[0] + 60, ITEM_SIZE[1] + 60)),
           [hidden(image(color(1, 0.8, 0.2), raycast=False)),
            bound("GraphicVisibilityBoolBinding", "IsCentered", item)]),
        ui("Cover", stretch(), [image(color(1, 1, 1), raycast=False),
                                bound("ImageSpriteBinding", "Sprite", item)]),
        ui("New", rect((260, 120), (-320, 300)),
           [hidden(image(color(0.95, 0.3, 0.3), raycast=False)),
            bound("GraphicVisibilityBoolBinding", "IsNew", item)],
           [ui("Label", stretch(), [hidden(label("New", 80)),
                                    bound("GraphicVisibilityBoolBinding", "IsNew", item)])]),
        ui("ComingSoon", stretch(),
           [hidden(image(color(0.2, 0.2, 0.25, 0.75), raycast=False)),
            bound("GraphicVisibilityIntBinding", "State", item, _compareValues=soon)],
           [ui("Label", stretch(),
               [hidden(label("Soon", 110)),
                bound("GraphicVisibilityIntBinding", "State", item, _compareValues=soon)])]),
    ], active=False)


def selection_view(module):
    content = "Selection/Carousel/Viewport/Content"
    pad = 1400
    carousel = ui("Carousel", rect((0, 900), (0, -120), (0, 0.5), (1, 0.5)), [
        image(color(1, 1, 1, 0.01)),
        comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
             viewport=ref("Selection/Carousel/Viewport", "Platform.RectTransform"),
             horizontal=True, vertical=False),
        comp("Quarn.Engine.UI.ScrollViewElementSnapper")], [
        ui("Viewport", stretch(), [image(color(1, 1, 1, 0.01)), comp("Platform.RectMask2D")], [
            ui("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
                comp("Platform.HorizontalLayoutGroup", m_Spacing=SPACING,
                     m_Padding={"left": pad, "right": pad, "top": 0, "bottom": 0},
                     m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
                     m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                     m_ChildForceExpandHeight=False),
                comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize"),
                comp("UIBinding.Lists.ListBinding", _propId={"Name": "Videos"},
                     _contextComponent=ref("", VIEW), _elementTemplate=ref(content + "/Item"))],
               [carousel_item(content + "/Item")])])])
    title = ui("Title", rect((2400, 220), (0, -200), (0.5, 1)),
               [label("", 150, color(0.2, 0.16, 0.4)),
                comp(LOCALIZED, _targetText=ref("Selection/Title", TEXT))])
    description = ui("Description", rect((2400, 140), (0, -380), (0.5, 1)),
                     [label("", 90, color(0.25, 0.25, 0.35)),
                      comp(LOCALIZED, _targetText=ref("Selection/Description", TEXT))])
    close = button("CloseButton", rect((220, 220), (170, -170), (0, 1)), color(0.92, 0.34, 0.34),
                   on_click=call(ref("", VIEW), "OnClosePressed"), icon="Close")
    selection = back_key(ui("Selection", stretch(), [], [title, description, carousel, close]),
                         "CloseButton")
    # The theater area starts shown: the view's first ShowSelectionScreen swaps it for the
    # carousel and centres the best episode.
    theater = ui("Theater", stretch(), [], [player_view("PlayerView", path="Theater/PlayerView")])
    informer = comp(VIEW,
                    _selection=ref("Selection"),
                    _background=ref("Background", "Platform.Image"),
                    _title=ref("Selection/Title", LOCALIZED),
                    _description=ref("Selection/Description", LOCALIZED),
                    _scrollViewElementSnapper=ref("Selection/Carousel",
                                                  "Quarn.Engine.UI.ScrollViewElementSnapper"),
                    _theater=ref("Theater"),
                    _playerView=ref("Theater/PlayerView", "Velmoor.Video.VideoPlayerView"))
    view = ui("VideoSelectionView", stretch(), [informer], [
        ui("Background", stretch(), [image(color(0.85, 0.93, 1.0))]), selection, theater])
    write("Bundles/%s/%s/UI/VideoSelectionView.prefab.json" % (bundle(module), module), view)


def section_objects(module):
    root = "Bundles/%s/%s/UI/" % (bundle(module), module)
    write(root + "Video.prefab.json",
          {"name": "Video", "components": [comp("Velmoor.Video.VideoInformer")]})
    write(root + "Selection.prefab.json",
          {"name": "Selection", "components": [comp("Velmoor.Video.SelectionInformer")]})
    write(root + "Theater.prefab.json",
          {"name": "Theater", "components": [comp("Velmoor.Video.TheaterInformer")]})


def video_config(module, videos):
    write("Bundles/%s/%s/VideoConfig.asset.json" % (bundle(module), module), {
        "type": "Velmoor.App.VideoConfig",
        "fields": {"Video": asset(module, "UI/Video.prefab"),
                   "Selection": asset(module, "UI/Selection.prefab"),
                   "Theater": asset(module, "UI/Theater.prefab"),
                   "View": asset(module, "UI/VideoSelectionView.prefab"),
                   "Videos": videos,
                   "TitleLocalizationKey": module + "_Title",
                   "DescriptionLocalizationKey": module + "_Description"}})


def main():
    episodes_module.make_all()
    exercises()
    for module, number, content_class, item_type, colour, listed in CONTENTS:
        write("Bundles/%s/.bundle.json" % bundle(module), {})
        descriptor(module, number, content_class, colour)
        videos = episodes(module, item_type, listed)
        section_objects(module)
        selection_view(module)
        video_config(module, videos)


if __name__ == "__main__":
    main()
