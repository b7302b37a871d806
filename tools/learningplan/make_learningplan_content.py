#!/usr/bin/env python3
"""Writes the learning plan's documents under content/: its content descriptor
"Configs/Contents/LearningPlan" and its shipped bundle "learningplan-content" with the steps
collector, two steps of islands (the math island holds the numbers game's first two levels, the
creativity island the colouring game's first picture, the reading island the alphabet game's
letter and object levels, the second step's math island the classroom's bananas lesson, its logic
island the puzzle's first picture and a band melody, its science island the chemistry game's
copper and bromine experiments; the other games' level descriptors join the
islands when the games come) and the map view: a scrolling landscape with a path, a button per level, the cat,
the help hand, the step's progress panel, a close and a navigate button. The view's widgets show
what the map computes through bindings: each level button its number, step colour, lock, tick and
download fill; the islands a bound list coloured by environment; the panel the step's number,
colours and progress. Writes only its own files, the same bytes on every run. Run from the
repository root; the output is committed, so a build needs no Python."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (button, call, color, comp, image, label, rect, ref,  # noqa: E402
                                stretch, ui, write)
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "colouring"))
# The colouring game's plan levels: its generator knows the rooms and pictures.
from make_colouring_content import PLAN_LEVELS as ARTGAME_LEVELS  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "classroom"))
# The classroom's plan levels: its generator knows the activity descriptors.
from make_classroom_content import PLAN_LEVELS as CLASSROOM_LEVELS  # noqa: E402
from make_classroom_content import fv_reference as classroom_reference  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "puzzle"))
# The puzzle's plan levels: its generator knows the level headers.
from make_puzzle_content import PLAN_LEVELS as PUZZLE_LEVELS  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "band"))
# The band game's plan level: its generator knows the levels and melodies.
from make_band_content import PLAN_LEVELS as BAND_LEVELS  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "chemistry"))
# The chemistry game's plan levels: its generator knows the elements.
from make_chemistry_content import PLAN_LEVELS as CHEMISTRY_LEVELS  # noqa: E402

BUNDLE = "learningplan-content"
ASSETS = "Assets/AssetBundle/LearningPlan/"
VIEW = "LearningPlanLevelSelectView"
INFORMER = "Velmoor.App.LearningPlan.LearningPlanLevelSelectViewInformer"
LEVEL_BUTTONS = 12
BINDING = "UIBinding.Components."
CONTEXT = "UIBinding.Base.DynamicContextBehaviour"
# ButtonState values.
COMPLETED, LOCKED = 1, 3
# Island colours by environment (Grass, Sand, Snow).
ENVIRONMENT_COLORS = [color(0.45, 0.75, 0.35, 0.6), color(0.95, 0.85, 0.55, 0.6),
                      color(0.9, 0.95, 1.0, 0.7)]
SPACING = 260
WIDTH = SPACING * (LEVEL_BUTTONS + 1)

# (colour, back colour, islands as (skill value, environment, level descriptors))
STEPS = [
    (color(0.95, 0.6, 0.29), color(1.0, 0.9, 0.78),
     [(1, "Grass", ["Numbers1", "Numbers2"]), (5, "Sand", ["ArtgameHouse"])]),
    (color(0.18, 0.5, 0.93), color(0.8, 0.9, 1.0),
     [(3, "Snow", ["AlphabetA", "AlphabetAObject", "AlphabetB"]), (4, "JoinLast", list(CHEMISTRY_LEVELS)),
      (1, "Grass", list(CLASSROOM_LEVELS)), (2, "Sand", list(PUZZLE_LEVELS) + list(BAND_LEVELS))]),
]

# The alphabet game's plan levels: (asset name, letter index among the content language's letter
# bundles, letter, whether the level plays one of the letter's objects).
ALPHABET_LEVELS = [("AlphabetA", 0, "A", False), ("AlphabetAObject", 0, "A", True),
                   ("AlphabetB", 1, "B", False)]
# The numbers game's plan levels on the math island: (asset name, the level's id, found in the
# difficulty set of the child's age).
NUMBERS_LEVELS = [("Numbers1", 1), ("Numbers2", 2)]


def asset(name):
    return {"asset": ASSETS + name, "bundle": BUNDLE}


def descriptor():
    write("Resources/Configs/Contents/LearningPlan.asset.json", {
        "type": "Velmoor.App.LearningPlan.LearningPlanGameContent",
        "fields": {"_id": 18, "_analyticName": "LearningPlan", "_bundleBaseName": "learningplan",
                   "_serverSaveName": "LearningPlan", "_saveFileName": "learningplan.json",
                   "_contentBundleName": BUNDLE}})


def alphabet_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, index, letter, is_object in ALPHABET_LEVELS:
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Alphabet.AlphabetLearningPlanLevelDescriptor",
            "fields": {"_letterIndex": index, "_isObject": is_object, "_languageSettings": [
                {"_language": "English", "_letterName": letter, "_object": ""}]}})


def numbers_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, level_id in NUMBERS_LEVELS:
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Numbers.NumbersLearningPlanLevelDescriptor",
            "fields": {"_id": level_id}})


def artgame_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, (level, picture) in ARTGAME_LEVELS.items():
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Artgame.ArtgameLearningPlanLevelDescriptor",
            "fields": {"_level": level, "Image": picture}})


def classroom_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, (activity, properties) in CLASSROOM_LEVELS.items():
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Classroom.ClassroomLearningPlanLevelDescriptor",
            "fields": {"_level": classroom_reference("Activities/%s.asset" % activity),
                       "_properties": [{"Key": k, "Value": v} for k, v in properties]}})


def puzzle_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, level in PUZZLE_LEVELS.items():
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Puzzle.PuzzleLearningPlanLevelDescriptor",
            "fields": {"_level": level}})
def band_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, (level, melody) in BAND_LEVELS.items():
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Rockband.RockbandLearningPlanLevelDescriptor",
            "fields": {"_level": level, "_melodyIndex": melody}})


def chemistry_levels():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/Levels/"
    for name, level in CHEMISTRY_LEVELS.items():
        write(root + name + ".asset.json", {
            "type": "Velmoor.App.Chemistry.ChemistryLearningPlanLevelDescriptor",
            "fields": {"_level": level}})


def steps():
    root = "Bundles/" + BUNDLE + "/LearningPlan/Config/"
    write(root + "StepsCollector.asset.json", {
        "type": "Quarn.Engine.ScriptableObjectAssetCollector",
        "fields": {"_assets": [asset("Config/Step%d.asset" % (i + 1)) for i in range(len(STEPS))]}})
    for i, (c, back, islands) in enumerate(STEPS):
        write(root + "Step%d.asset.json" % (i + 1), {
            "type": "Velmoor.App.LearningPlan.Step",
            "fields": {"_backcolor": back, "_color": c, "_islands": [
                {"_skill": skill, "_environment": env, "_levelDescriptors": {
                    "_items": [asset("Config/Levels/%s.asset" % name) for name in levels]}}
                for skill, env, levels in islands]}})


def bound(binding, prop, context, **fields):
    """A binding component showing the property `prop` of the context at `context`."""
    return comp(BINDING + binding, _propId={"Name": prop}, _contextComponent=context, **fields)


def equal_to(value):
    return {"_checkType": "Equal", "_values": [value]}


def hidden(component):
    """A graphic its binding switches on; hidden on a button without a level."""
    return dict(component, enabled=False)


def level_button(i):
    x = SPACING * (i + 1) - WIDTH / 2
    y = 120 if i % 2 else -60
    path = "ScrollView/Content/Buttons/Level%d" % i
    item = ref(path, CONTEXT)
    # The view makes the level's item the button's source; a spare button keeps none and shows
    # its authored look.
    return button("Level%d" % i, rect((150, 150), (x, y)), color(1, 1, 1),
                  extra=[comp(CONTEXT), bound("ColorBinding", "StepColor", item)],
                  children=[
                      ui("Number", stretch(), [label(str(i + 1), 56),
                                               bound("RichTextCanvasBinding", "Number", item)]),
                      ui("Done", rect((50, 50), (55, 55)),
                         [hidden(image(color(0.2, 0.7, 0.3), raycast=False)),
                          bound("GraphicVisibilityIntBinding", "State", item,
                                _compareValues=equal_to(COMPLETED))]),
                      ui("Lock", stretch(),
                         [hidden(image(color(0.15, 0.15, 0.2, 0.6), raycast=False)),
                          bound("GraphicVisibilityIntBinding", "State", item,
                                _compareValues=equal_to(LOCKED))]),
                      ui("Download", rect((130, 24), (0, -95)),
                         [hidden(image(color(0.2, 0.2, 0.25, 0.8), raycast=False)),
                          bound("GraphicVisibilityBoolBinding", "IsLoading", item)], [
                          ui("Fill", stretch(),
                             [hidden(comp("Platform.Image", m_Color=color(0.3, 0.8, 1.0),
                                          m_RaycastTarget=False, m_Type="Filled",
                                          m_FillMethod="Horizontal", m_FillAmount=0.0)),
                              bound("GraphicVisibilityBoolBinding", "IsLoading", item),
                              bound("ImageFillAmountBinding", "LoadingProgress", item)])]),
                  ])


def islands(view_context):
    island = "ScrollView/Content/Islands/Island"
    choices = [{"_choice": equal_to(env), "_value": c} for env, c in enumerate(ENVIRONMENT_COLORS)]
    template = ui("Island", rect((SPACING * 3 - 40, 360)), [
        comp(CONTEXT), image(ENVIRONMENT_COLORS[0], raycast=False),
        bound("ColorChoiceNumericBinding", "Environment", ref(island, CONTEXT),
              _defaultValue=ENVIRONMENT_COLORS[0], _valueChoices=choices)], active=False)
    return ui("Islands", rect((WIDTH, 360), (0, 30)), [
        comp("Platform.HorizontalLayoutGroup", m_Spacing=40, m_ChildAlignment="MiddleLeft",
             m_ChildControlWidth=False, m_ChildControlHeight=False,
             m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False),
        comp("UIBinding.Lists.ListBinding", _propId={"Name": "Islands"},
             _contextComponent=view_context, _elementTemplate=ref(island))], [template])


def progress_panel(view_context):
    fill = comp("Platform.Image", m_Color=color(0.5, 0.5, 0.5), m_RaycastTarget=False,
                m_Type="Filled", m_FillMethod="Horizontal", m_FillAmount=0.0)
    return ui("ProgressPanel", rect((420, 90), (0, -60), (0.5, 1)), [
        image(color(1, 1, 1, 0.9)), bound("ColorBinding", "StepBackColor", view_context)], [
        ui("Bar", rect((380, 18), (0, -30)), [image(color(0.85, 0.85, 0.85), raycast=False)], [
            ui("Fill", stretch(), [fill, bound("ImageFillAmountBinding", "Progress", view_context),
                                   bound("ColorBinding", "StepColor", view_context)])]),
        ui("Step", rect((260, 50), (-70, 12)), [
            label("", 34, color(0.2, 0.2, 0.2)),
            bound("RichTextCanvasBinding", "Step", view_context, _format="Step {0}")]),
        ui("Completed", rect((70, 50), (110, 12)), [
            label("", 30, color(0.2, 0.2, 0.2)),
            bound("RichTextCanvasBinding", "CompletedIslands", view_context)]),
        ui("Count", rect((70, 50), (170, 12)), [
            label("", 30, color(0.2, 0.2, 0.2)),
            bound("RichTextCanvasBinding", "IslandsCount", view_context, _format="/ {0}")]),
    ])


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
    view_context = ref("", INFORMER)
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
            islands(view_context),
            ui("Buttons", rect(), [], [level_button(i) for i in range(LEVEL_BUTTONS)]),
            ui("Cat", rect((110, 110)), [image(color(0.98, 0.62, 0.25), raycast=False)]),
        ])])
    hand = ui("TutorialHand", rect((90, 90)), [image(color(1, 0.85, 0.7), raycast=False),
                                              comp("Platform.Animator")], active=False)
    panel = progress_panel(view_context)
    close = back_key(button("CloseButton", rect((100, 100), (70, -70), (0, 1)),
                            color(0.92, 0.34, 0.34),
                            on_click=call(ref("", INFORMER), "OnClosePressed"), icon="Close"))
    navigate = button("NavigateButton", rect((100, 100), (-70, 70), (1, 0)),
                      color(0.3, 0.75, 0.4), on_click=call(ref("", INFORMER), "OnNavigateClicked"),
                      icon="Next")
    write("Bundles/" + BUNDLE + "/LearningPlan/UI/" + VIEW + ".prefab.json",
          ui(VIEW, stretch(), [informer], [scroll, hand, panel, close, navigate]))


def main():
    write("Bundles/" + BUNDLE + "/.bundle.json", {"embedded": True})
    descriptor()
    alphabet_levels()
    numbers_levels()
    artgame_levels()
    classroom_levels()
    puzzle_levels()
    band_levels()
    chemistry_levels()
    steps()
    view()


if __name__ == "__main__":
    main()
