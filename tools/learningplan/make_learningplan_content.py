#!/usr/bin/env python3
"""Writes the learning plan's documents under content/: its content descriptor
"Configs/Contents/LearningPlan" and its shipped bundle "learningplan-content" with the steps
collector, two steps of two islands each (the games' level descriptors join the islands when the
games come) and the map view: a scrolling landscape with a path, a button per level, the cat,
the help hand, the step's progress panel, a close and a navigate button. Run from the repository
root; the output is committed, so a build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (button, call, color, comp, image, label, rect, ref,  # noqa: E402
                                stretch, ui, write)

BUNDLE = "learningplan-content"
ASSETS = "Assets/AssetBundle/LearningPlan/"
VIEW = "LearningPlanLevelSelectView"
INFORMER = "Velmoor.App.LearningPlan.LearningPlanLevelSelectViewInformer"
LEVEL_BUTTONS = 12
SPACING = 260
WIDTH = SPACING * (LEVEL_BUTTONS + 1)

# (colour, back colour, islands as (skill value, environment))
STEPS = [
    (color(0.95, 0.6, 0.29), color(1.0, 0.9, 0.78), [(1, "Grass"), (2, "Sand")]),
    (color(0.18, 0.5, 0.93), color(0.8, 0.9, 1.0), [(3, "Snow"), (4, "JoinLast")]),
]


def asset(name):
    return {"asset": ASSETS + name, "bundle": BUNDLE}


def descriptor():
    write("Resources/Configs/Contents/LearningPlan.asset.json", {
        "type": "Velmoor.App.LearningPlan.LearningPlanGameContent",
        "fields": {"_id": 18, "_analyticName": "LearningPlan", "_bundleBaseName": "learningplan",
                   "_serverSaveName": "LearningPlan", "_saveFileName": "learningplan.json",
                   "_contentBundleName": BUNDLE}})


def steps():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/"
    write(root + "StepsCollector.asset.json", {
        "type": "Quarn.Engine.ScriptableObjectAssetCollector",
        "fields": {"_assets": [asset("Config/Step%d.asset" % (i + 1)) for i in range(len(STEPS))]}})
    for i, (c, back, islands) in enumerate(STEPS):
        write(root + "Step%d.asset.json" % (i + 1), {
            "type": "Velmoor.App.LearningPlan.Step",
            "fields": {"_backcolor": back, "_color": c, "_islands": [
                {"_skill": skill, "_environment": env, "_levelDescriptors": {"_items": []}}
                for skill, env in islands]}})


def level_button(i):
    x = SPACING * (i + 1) - WIDTH / 2
    y = 120 if i % 2 else -60
    return button("Level%d" % i, rect((150, 150), (x, y)), color(1, 1, 1), text=str(i + 1),
                  text_size=56)


def path_points():
    points = []
    for i in range(LEVEL_BUTTONS):
        x = SPACING * (i + 1) - WIDTH / 2
        y = 120 if i % 2 else -60
        points.append({"position": {"x": x, "y": y, "z": 0},
                       "handle1": {"x": -90, "y": 0, "z": 0},
                       "handle2": {"x": 90, "y": 0, "z": 0}})
    return points


def view():
    content = "ScrollView/Content"
    informer = comp(INFORMER,
                    _levelButtonsContainer=ref(content + "/Buttons", "Platform.Transform"),
                    _scrollRect=ref("ScrollView", "Platform.ScrollRect"),
                    _cat=ref(content + "/Cat", "Platform.Transform"),
                    _pathCurve=ref(content + "/Path", "Platform.BezierCurve"),
                    _tutorialHand=ref("TutorialHand"))
    scroll = ui("ScrollView", stretch(), [
        image(color(0.55, 0.8, 0.95)), comp("Platform.RectMask2D"),
        comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
             horizontal=True, vertical=False, movementType="Clamped")], [
        ui("Content", rect((WIDTH, 720)), [], [
            ui("Path", rect(), [comp("Platform.BezierCurve", points=path_points())]),
            ui("Islands", rect(), [], [
                ui("Island%d" % i, rect((SPACING * 3, 360), (SPACING * (3 * i + 2) - WIDTH / 2, 30)),
                   [image(color(0.45, 0.75, 0.35, 0.6), raycast=False)])
                for i in range(LEVEL_BUTTONS // 3)]),
            ui("Buttons", rect(), [], [level_button(i) for i in range(LEVEL_BUTTONS)]),
            ui("Cat", rect((110, 110)), [image(color(0.98, 0.62, 0.25), raycast=False)]),
        ])])
    hand = ui("TutorialHand", rect((90, 90)), [image(color(1, 0.85, 0.7), raycast=False),
                                              comp("Platform.Animator")], active=False)
    panel = ui("ProgressPanel", rect((420, 90), (0, -60), (0.5, 1)), [image(color(1, 1, 1, 0.9))],
               [ui("Step", stretch(), [label("", 34, color(0.2, 0.2, 0.2))])])
    close = button("CloseButton", rect((100, 100), (70, -70), (0, 1)), color(0.92, 0.34, 0.34),
                   on_click=call(ref("", INFORMER), "OnClosePressed"), text="X")
    navigate = button("NavigateButton", rect((100, 100), (-70, 70), (1, 0)),
                      color(0.3, 0.75, 0.4), on_click=call(ref("", INFORMER), "OnNavigateClicked"),
                      text=">")
    write("Bundles/" + BUNDLE + "/LearningPlan/UI/" + VIEW + ".prefab.json",
          ui(VIEW, stretch(), [informer], [scroll, hand, panel, close, navigate]))


def main():
    write("Bundles/" + BUNDLE + "/.bundle.json", {"embedded": True})
    descriptor()
    steps()
    view()


if __name__ == "__main__":
    main()
