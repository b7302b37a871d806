"""The recognition review tool's scene "RecognitionReview" (content/Scenes/RecognitionReview.scene.json):
a developer screen for the 1280 x 720 reference screen with the date and the production switch on
top, the day's users on the left, the chosen user's outcomes with their filters in the middle and
the chosen outcome's detail on the right. The English game's generator imports it and calls
write_review_scene(); run on its own it writes the scene too (`funvale --scene RecognitionReview`)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import color, comp, image, label, rect, ref, stretch, ui  # noqa: E402
from make_shell_content import write as write_json  # noqa: E402

SCENE = "Scenes/RecognitionReview.scene.json"
CANVAS = "Canvas"
SCREEN = f"{CANVAS}/Review"
NS = "Velmoor.App.Wordvale."
TEXT = "Platform.RichTextUI"

INK = color(0.12, 0.14, 0.3)
PAPER = color(0.97, 0.96, 0.92)
PANEL = color(0.9, 0.91, 0.95)
BLUE = color(0.25, 0.5, 0.95)
ROW_HEIGHT = 26


def top_left(size, pos):
    """A rect anchored and pivoted at its parent's top left corner."""
    return rect(size, pos, anchor_min=(0, 1), pivot=(0, 1))


def text(name, rect_values, value, size=18, c=INK, align="Left"):
    return ui(name, rect_values, [label(value, size, c, align)])


def button(name, rect_values, fill, caption, size=18, extra=()):
    return ui(name, rect_values, [image(fill), comp("Platform.Button")] + list(extra),
              [text("Label", stretch(), caption, size, color(1, 1, 1), "Center")])


def input_field(name, rect_values, path, placeholder):
    return ui(name, rect_values,
              [image(color(1, 1, 1)),
               comp("Platform.RichTextInputField", textComponent=ref(path + "/Text", TEXT),
                    placeholder=ref(path + "/Placeholder", TEXT))],
              [text("Text", rect((-16, 0), anchor_min=(0, 0), anchor_max=(1, 1)), "", 20),
               text("Placeholder", rect((-16, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                    placeholder, 20, color(0.6, 0.6, 0.65))])


def toggle(name, rect_values, path, caption):
    return ui(name, rect_values,
              [comp("Platform.Toggle", targetGraphic=ref(path + "/Box", "Platform.Image"),
                    graphic=ref(path + "/Box/Check", "Platform.Image"), isOn=False)],
              [ui("Box", top_left((28, 28), (0, 0)), [image(color(1, 1, 1))],
                  [ui("Check", rect((18, 18)), [image(BLUE, False)])]),
               text("Label", top_left((220, 28), (36, 0)), caption)])


def dropdown(name, rect_values, path):
    template = path + "/Template"
    item = template + "/Item"
    return ui(name, rect_values,
              [image(color(1, 1, 1)),
               comp("Platform.RichTextDropdown", targetGraphic=ref(path, "Platform.Image"),
                    template=ref(template, "Platform.RectTransform"),
                    captionText=ref(path + "/Caption", TEXT),
                    itemText=ref(item + "/Label", TEXT))],
              [text("Caption", rect((-16, 0), anchor_min=(0, 0), anchor_max=(1, 1)), "All", 20),
               ui("Template", rect((0, 4 * 32), anchor_min=(0, 0), anchor_max=(1, 0), pivot=(0.5, 1)),
                  [image(color(1, 1, 1))],
                  [ui("Item", rect((0, 32), anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                      [image(PANEL), comp("Platform.Toggle",
                                          targetGraphic=ref(item, "Platform.Image"))],
                      [text("Label", rect((-16, 0), anchor_min=(0, 0), anchor_max=(1, 1)), "", 20)])],
                  active=False)])


def row(path, name, outcome):
    """A list row template: the background, its text and, for an outcome, the kind, the word and
    a play button."""
    parts = [ui("Background", stretch(), [image(color(1, 1, 1), False)]),
             text("Text", top_left((190 if outcome else 300, ROW_HEIGHT), (8, 0)), "", 16)]
    fields = {"Button": ref(path, "Platform.Button"), "Text": ref(path + "/Text", TEXT),
              "Background": ref(path + "/Background", "Platform.Image")}
    kind = "RecognitionFailsUserHierarchy"
    if outcome:
        kind = "RecognitionFailsRequestHierarchy"
        parts += [text("Type", top_left((210, ROW_HEIGHT), (170, 0)), "", 14),
                  text("Tid", top_left((124, ROW_HEIGHT), (386, 0)), "", 14),
                  button("Play", top_left((40, ROW_HEIGHT - 4), (516, -2)), BLUE, ">", 16)]
        fields.update({"PlayRequestButton": ref(path + "/Play", "Platform.Button"),
                       "TypeText": ref(path + "/Type", TEXT), "TidText": ref(path + "/Tid", TEXT)})
    return ui(name, rect((0, ROW_HEIGHT), anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
              [image(color(0, 0, 0, 0)), comp("Platform.Button"),
               comp("Platform.LayoutElement", m_PreferredHeight=ROW_HEIGHT),
               comp(NS + kind, **fields)], parts, active=False)


def scrolled_list(name, rect_values, path, outcome):
    """A list whose rows (and the load button after them) stack in a scrolled column."""
    viewport = path + "/Viewport"
    items = viewport + "/Items"
    load = items + "/Load"
    template = path + "/Row"
    return ui(name, rect_values,
              [image(PANEL, True),
               comp("Platform.ScrollRect", content=ref(items, "Platform.RectTransform"),
                    viewport=ref(viewport, "Platform.RectTransform"), horizontal=False,
                    vertical=True),
               comp(NS + "ListWithUpdateButtonHierarchy",
                    LoadButton=ref(load, "Platform.Button"),
                    Prefab=ref(template, NS + ("RecognitionFailsRequestHierarchy" if outcome
                                                else "RecognitionFailsUserHierarchy")),
                    ItemPanel=ref(items, "Platform.Transform"))],
              [ui("Viewport", stretch(), [comp("Platform.RectMask2D")], [
                  ui("Items", rect((0, 0), anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                     [comp("Platform.VerticalLayoutGroup", m_Spacing=2, m_ChildControlWidth=True,
                           m_ChildControlHeight=True, m_ChildForceExpandWidth=True,
                           m_ChildForceExpandHeight=False),
                      comp("Platform.ContentSizeFitter", m_VerticalFit="PreferredSize")],
                     [button("Load", rect((0, ROW_HEIGHT)), BLUE, "Load more", 16,
                             [comp("Platform.LayoutElement", m_PreferredHeight=ROW_HEIGHT)])])]),
               row(template, "Row", outcome)])


def screen():
    users = f"{SCREEN}/Users"
    operations = f"{SCREEN}/Operations"
    detail = f"{SCREEN}/Detail"
    return ui("Review", stretch(), [
        image(PAPER, False),
        comp(NS + "RecognitionFailsView",
             Date=ref(f"{SCREEN}/Date", "Platform.RichTextInputField"),
             UseProductionServer=ref(f"{SCREEN}/Production", "Platform.Toggle"),
             UserList=ref(users, NS + "ListWithUpdateButtonHierarchy"),
             operationList=ref(operations, NS + "OperationListHierarchy"),
             OperationView=ref(detail, NS + "RecognitionFailsOperationViewHierarchy"))], [
        text("Title", top_left((400, 36), (20, -14)), "Recognition review", 26),
        input_field("Date", top_left((200, 40), (440, -12)), f"{SCREEN}/Date", "yyyy-MM-dd"),
        toggle("Production", top_left((260, 28), (670, -18)), f"{SCREEN}/Production",
               "Production server"),
        text("UsersCaption", top_left((300, 26), (20, -66)), "Users of the day", 18),
        scrolled_list("Users", top_left((300, 620), (20, -92)), users, False),
        ui("Operations", top_left((570, 660), (340, -66)), [
            comp(NS + "OperationListHierarchy",
                 StatusFilter=ref(f"{operations}/Status", "Platform.RichTextDropdown"),
                 TidFilter=ref(f"{operations}/Tid", "Platform.RichTextInputField"),
                 ListView=ref(f"{operations}/List", NS + "ListWithUpdateButtonHierarchy"))], [
            dropdown("Status", top_left((270, 36), (0, 0)), f"{operations}/Status"),
            input_field("Tid", top_left((290, 36), (280, 0)), f"{operations}/Tid", "word filter"),
            scrolled_list("List", top_left((570, 610), (0, -46)), f"{operations}/List", True)]),
        ui("Detail", top_left((340, 660), (925, -66)), [
            image(PANEL, False), comp("Platform.AudioSource", playOnAwake=False),
            comp(NS + "RecognitionFailsOperationViewHierarchy",
                 Details=ref(f"{detail}/Details", TEXT),
                 AudioSource=ref(detail, "Platform.AudioSource"))], [
            text("Details", rect((-20, -20), anchor_min=(0, 0), anchor_max=(1, 1)),
                 "Choose an outcome", 15, align="TopLeft")]),
    ])


def write_review_scene():
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "transform": {"position": {"x": 0, "y": 0, "z": -0.5}},
              "components": [comp("Platform.Camera", orthographic=True, orthographicSize=3.6,
                                  nearClipPlane=0.05, clearFlags="SolidColor",
                                  backgroundColor=PAPER)]}
    event_system = {"name": "EventSystem", "components": [comp("Platform.EventSystem"),
                                                          comp("Platform.StandaloneInputModule")]}
    canvas = ui(CANVAS, {}, [
        comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay"),
        comp("Platform.CanvasScaler", m_UiScaleMode="ScaleWithScreenSize",
             m_ReferenceResolution={"x": 1280, "y": 720}, m_MatchWidthOrHeight=0.5),
        comp("Platform.GraphicRaycaster")], [screen()])
    write_json(SCENE, {"roots": [camera, event_system, canvas]})


if __name__ == "__main__":
    write_review_scene()
