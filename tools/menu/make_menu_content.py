#!/usr/bin/env python3
"""Writes the main menu's documents under content/: the menu scene "MainMenu" (camera, train
anchor, scene informer), the shipped bundle "main-menu" (its configuration, the locomotive, a
background, the download sticker, the wagons' skeleton with its "Idle" loop and one wagon per
game, named after it), a plain bundled
descriptor per game in the app's content list, and the skills configuration
"Configs/Skills/SkillsConfig" (the level table and one entry per skill, with no exercises until
the games add theirs), and the skills screen's views (the screen, the exercise-complete popup and
the progress window). Run from the repository root; the output is committed, so a build needs
no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import write  # noqa: E402  (the documents' one writer)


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
        write("Resources/Configs/Skills/Skill%s.asset.json" % name, {
            "type": "Velmoor.App.Skills.SkillsGameConfig",
            "fields": {"Skill": value, "Color": colour, "Contents": games}})


BUNDLE = "main-menu"
PREFABS = "Assets/AssetBundle/MainMenu/"

# (GameContentId name, number, wagon colour); a game without a module is a plain descriptor.
GAMES = [
    ("Puzzles", 1, "#6FCF97"), ("Trekwood", 2, "#F2994A"), ("Alphabet", 3, "#2D9CDB"),
    ("Bamboo", 4, "#27AE60"), ("Numbers", 5, "#EB5757"), ("Rockband", 6, "#9B51E0"),
    ("Chemistry", 7, "#56CCF2"), ("Artgame", 8, "#F2C94C"), ("Dino", 9, "#219653"),
    ("CityLife", 10, "#BB6BD9"), ("Space", 11, "#2F80ED"), ("Cafe", 12, "#F2994A"),
    ("Cartoons", 13, "#EB5757"), ("Songs", 15, "#6FCF97"), ("BedtimeStories", 19, "#828282"),
]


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


def panel(name, width, height, colour, x=0.0, y=0.0, order=0):
    return {"name": name, "transform": transform(x, y),
            "components": [comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                                drawMode="Sliced", size={"x": width, "y": height},
                                color=colour, sortingOrder=order)]}


def text(name, value, size, y, order=3):
    return {"name": name, "transform": transform(0, y),
            "components": [comp("Platform.RichTextWorld", m_text=value, m_fontSize=size,
                                m_textAlignment="Center", m_fontColor="#FFFFFF",
                                sortingOrder=order)]}


def wagon(name, caption, colour, width=4.4):
    half = width / 2 + 0.2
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
                            _cloudHint={"ref": "Cloud"}),
                       comp("Platform.BoxCollider2D", size={"x": width, "y": 3.0},
                            offset={"x": 0, "y": 0.2})],
        "children": [
            {"name": "StartAnchor", "transform": transform(-half, -1.2)},
            {"name": "EndAnchor", "transform": transform(half, -1.2)},
            {"name": "StickerAnchor", "transform": transform(0, 2.2)},
            panel("Body", width, 2.6, colour, y=0.2, order=1),
            panel("WheelLeft", 0.9, 0.9, "#333333", x=-width / 3, y=-1.2, order=2),
            panel("WheelRight", 0.9, 0.9, "#333333", x=width / 3, y=-1.2, order=2),
            text("Caption", caption, 6, 0.2),
            {"name": "Cloud", "transform": transform(0, 2.7),
             "children": [panel("Puff%d" % i, 0.9, 0.6, "#FFFFFF", x=(i - 1) * 0.7, order=4)
                          for i in range(3)]},
        ]}


def menu_bundle():
    root = "Bundles/" + BUNDLE + "/"
    write(root + ".bundle.json", {"embedded": True})
    write(root + "mainmenu/mainmenuconfig.asset.json", {
        "type": "Velmoor.App.MainMenu.MainMenuConfig",
        "fields": {"Filename": "mainmenuconfig", "Menuname": "Train",
                   "TrainElements": [template("Locomotive")],
                   "Backgrounds": [template("Background")],
                   "WagonSticker": template("Sticker")}})
    # The wagons' skeleton: no drawn parts of its own, an "Idle" loop that rocks the body.
    write(root + "MainMenu/WagonSkeleton.json", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "animations": [{"name": "Idle", "duration": 1.2, "bones": {"body": {"rotate": [
            {"time": 0, "angle": 0}, {"time": 0.6, "angle": 2}, {"time": 1.2, "angle": 0}]}}}]})
    write(root + "MainMenu/Locomotive.prefab.json", wagon("Locomotive", "Funvale", "#E0524F", 5.0))
    write(root + "MainMenu/Background.prefab.json", {
        "name": "Background",
        "children": [panel("Sky", 400, 16, "#CDEBFF", x=150, y=1, order=-10),
                     panel("Hills", 400, 3, "#7BC67E", x=150, y=-3.4, order=-9),
                     panel("Rails", 400, 0.25, "#6D4C41", x=150, y=-1.9, order=-8)]})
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
                                           text("Label", "↓", 6, 0, order=6)]},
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


def game_descriptors():
    items = []
    for name, number, _ in GAMES:
        path = "Configs/Contents/" + name
        write("Resources/" + path + ".asset.json", {
            "type": "Velmoor.App.BundledGameContent",
            "fields": {"_id": number, "_analyticName": name, "_bundleBaseName": name.lower(),
                       "_serverSaveName": name, "_saveFileName": name.lower() + ".json",
                       "_mainMenuVisual": template("Wagon" + name)}})
        items.append({"asset": path})
    write("Resources/Configs/AppContents.asset.json", {
        "type": "Velmoor.App.AppContentCollector", "fields": {"_items": items}})


def skills_views():
    # The skills screen (level line, close button, the loading overlay of its downloads), the
    # exercise-complete popup and the progress window of the menu's start.
    from make_shell_content import button, call, color, image, label, rect, ref, stretch, ui
    views = "Resources/UI/Views/MainMenu/Skills/"
    screen = "Velmoor.App.Skills.SkillsView"
    write(views + "SkillsView.prefab.json", {
        "name": "SkillsView", "layer": "UI", "rectTransform": stretch(),
        "components": [
            {"type": screen, "fields": {
                "_skillsPanel": ref("Panel/Skills", "Platform.RectTransform"),
                "_levelText": ref("Panel/Level", "Platform.RichTextUI")}},
            {"type": "Velmoor.App.FadingViewHandler", "fields": {
                "LoadingCanvas": ref("Loading", "Platform.CanvasGroup")}}],
        "children": [
            ui("Background", stretch(), [image(color(0.12, 0.2, 0.35, 0.92))]),
            ui("Panel", rect((1500, 900)), [image(color(0.98, 0.95, 0.86))], [
                ui("Title", rect((1200, 90), (0, 380)),
                   [label("Skills", 56, color(0.2, 0.16, 0.4))]),
                ui("Level", rect((1200, 70), (0, 290)),
                   [label("", 40, color(0.3, 0.3, 0.45))]),
                ui("Skills", rect((1300, 560), (0, -60)), []),
                button("Close", rect((110, 110), (690, 390)), color(0.92, 0.34, 0.34),
                       on_click=call(ref("", screen), "OnClosePressed"), text="X"),
            ]),
            ui("Loading", stretch(),
               [comp("Platform.CanvasGroup", m_Alpha=0.0), image(color(0, 0, 0, 0.7))],
               [ui("Label", rect((900, 100)), [label("Loading...", 48)])], active=False),
        ]})
    write(views + "SkillsExerciseCompleteView.prefab.json", {
        "name": "SkillsExerciseCompleteView", "layer": "UI", "rectTransform": stretch(),
        "components": [{"type": "Velmoor.App.Skills.SkillsExerciseCompleteView", "fields": {
            "_nameText": ref("Plate/Name", "Platform.RichTextUI")}}],
        "children": [ui("Plate", rect((900, 360)), [image(color(0.99, 0.8, 0.3))], [
            ui("Title", rect((800, 90), (0, 90)), [label("Well done!", 56, color(0.3, 0.2, 0.1))]),
            ui("Name", rect((800, 80), (0, -40)), [label("", 40, color(0.3, 0.2, 0.1))]),
        ])]})
    progress = "Velmoor.App.Skills.SkillsLevelProgressViewInformer"
    write(views + "SkillsProgressView.prefab.json", {
        "name": "SkillsProgressView", "layer": "UI", "rectTransform": stretch(),
        "components": [{"type": progress, "fields": {
            "AnimationSettings": [{"Number": 10, "Speed": 2.0}, {"Number": 20, "Speed": 3.0}],
            "Text": ref("Counter", "Platform.RichTextUI"),
            "Background": ref("Background", "Platform.Image"),
            "BackgroundBtn": ref("Background", "AdvancedButton")}}],
        "children": [
            button("Background", stretch(), color(0.1, 0.15, 0.3, 0.85)),
            ui("Counter", rect((600, 200)), [label("00", 120, color(1, 0.75, 0.2))]),
        ]})


if __name__ == "__main__":
    menu_scene()
    menu_bundle()
    game_descriptors()
    skills_config()
    skills_views()
