#!/usr/bin/env python3
"""Writes the app shell's documents under content/: the entry scene "Entry", the event-system
template, the confirm windows, the notification window, the debug panel, the standard loading
view, the start logos with their one-second animation, the start-up's progress and update views,
the new-version window, the language choice window and the configuration assets (not the two
environments, which are edited by hand). Run from the repository root; the output is committed, so
a build needs no Python."""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def write(path, document):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def v2(x, y):
    return {"x": x, "y": y}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def rect(size=(0, 0), pos=(0, 0), anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    anchor_max = anchor_max or anchor_min
    return {"anchorMin": v2(*anchor_min), "anchorMax": v2(*anchor_max), "pivot": v2(*pivot),
            "anchoredPosition": v2(*pos), "sizeDelta": v2(*size)}


def stretch():
    return rect(anchor_min=(0, 0), anchor_max=(1, 1))


def ui(name, rect_values, components=(), children=(), active=True):
    node = {"name": name, "layer": "UI", "rectTransform": rect_values,
            "components": list(components), "children": list(children)}
    if not active:
        node["active"] = False
    return node


def comp(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def image(c, raycast=True):
    return comp("Platform.Image", m_Color=c, m_RaycastTarget=raycast)


def label(text="", size=30, c=color(1, 1, 1), align="Center"):
    return comp("Platform.RichTextUI", m_text=text, m_fontSize=size, m_Color=c,
                m_textAlignment=align, m_RaycastTarget=False)


def ref(path, component=None):
    value = {"ref": path}
    if component:
        value["component"] = component
    return value


def call(target, method):
    return [{"target": target, "method": method}]


# The interface icons a button shows instead of a letter: name -> Material icon. Each is drawn
# white (the button tints it) at two sizes, for small and large buttons.
ICONS = {
    "Back": "arrow_back", "Home": "home", "Replay": "replay", "Close": "close",
    "Pause": "pause", "Play": "play_arrow", "Next": "arrow_forward",
    "Previous": "chevron_left", "Forward": "chevron_right", "Bell": "notifications",
    "Lock": "lock", "Gear": "settings", "Star": "star", "Check": "check", "Microphone": "mic",
    "Speaker": "volume_up", "Skip": "fast_forward", "Help": "question_mark",
    "Download": "download", "Look": "visibility", "Undo": "undo", "Launch": "rocket_launch",
    "Quests": "emoji_events", "Customize": "checkroom", "Rotate": "rotate_right",
    "Redo": "redo", "PreviousTrack": "skip_previous", "NextTrack": "skip_next",
    "Video": "smart_display", "Up": "expand_less", "Down": "expand_more",
    "Camera": "photo_camera",
}
# Icons with no Material glyph a child knows, drawn here in their own colours.
DRAWN_ICONS = ("Eraser",)
ICON_SIZES = (64, 128)
# Beside the other shared pictures (Resources/Sampler), which test fixtures copy as a folder.
ICON_FOLDER = "Sampler/Icons/"
# The confirm windows' pictures (a sad face for a failure, a speaker for sound), from emoji.
WINDOW_EMOJI = {"Sad": "\U0001F61E", "Speaker": "\U0001F50A"}
WINDOW_PICTURES = {name: ICON_FOLDER + "Window" + name for name in WINDOW_EMOJI}
# The rounded face of an icon button, white with a soft shade, tinted by the button's colour.
BUTTON_FACE = ICON_FOLDER + "ButtonFace"
BUTTON_FACE_PRESSED = ICON_FOLDER + "ButtonFacePressed"
BUTTON_FACE_BORDER = 24


def icon_sprite(name, pixels=128):
    """The asset of an interface icon drawn at least `pixels` wide."""
    if name not in ICONS and name not in DRAWN_ICONS:
        raise KeyError("no interface icon %r (known: %s)" % (name, ", ".join(ICONS)))
    size = next((s for s in ICON_SIZES if s >= pixels), ICON_SIZES[-1])
    return {"asset": "%s%s%d" % (ICON_FOLDER, name, size)}


def icon_image(name, pixels=128, c=None, raycast=False):
    return comp("Platform.Image", m_Sprite=icon_sprite(name, pixels), m_PreserveAspect=True,
                m_Color=c or color(1, 1, 1), m_RaycastTarget=raycast)


def face(caption, size=90, c=None):
    """A button's face: the icon when `caption` names one of ICONS, its text otherwise."""
    if caption in ICONS or caption in DRAWN_ICONS:
        return icon_child(caption, c=c)
    return ui("Label", stretch(), [label(caption, size, c or color(1, 1, 1))])


def icon_node(name, side, position=(0.0, 0.0, 0.0), order=0, tint="#FFFFFF", node="Icon"):
    """An interface icon in a world (a sprite `side` units wide), for marks the child taps."""
    x, y, z = position
    return {"name": node, "transform": {"position": {"x": x, "y": y, "z": z}}, "components": [
        comp("Platform.SpriteRenderer", sprite=icon_sprite(name), drawMode="Sliced",
             size={"x": side, "y": side}, color=tint, sortingOrder=order)], "children": []}


def icon_child(name, pixels=128, c=None, node="Icon", active=True):
    """An interface icon filling the middle of its parent (a button, a mark)."""
    return ui(node, rect(anchor_min=(0.15, 0.15), anchor_max=(0.85, 0.85)),
              [icon_image(name, pixels, c)], active=active)


def picture_image(name, c=None, raycast=False):
    """A UI image of a picture of the shared library (tools/art/pictures.py), aspect kept."""
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
    from pictures import picture_asset
    return comp("Platform.Image", m_Sprite=picture_asset(name), m_PreserveAspect=True,
                m_Color=c or color(1, 1, 1), m_RaycastTarget=raycast)


# The root canvas lays out at 4435 x 2048 matched by height, so a 1280 x 720 window shows it at
# 0.35 of its size: a parent's text needs 40 units to stand 14 pixels high there. The parents'
# windows were laid out at half that; LEGIBLE is the factor that brings them up.
LEGIBLE = 1.8
_SCALED_RECT = ("sizeDelta", "anchoredPosition")
_SCALED_FIELDS = ("m_fontSize", "m_Spacing", "m_CellSize", "m_Padding", "m_PreferredWidth",
                  "m_PreferredHeight", "m_MinWidth", "m_MinHeight")


def _times(value, k):
    if isinstance(value, bool):
        return value
    if isinstance(value, int):
        return int(round(value * k))
    if isinstance(value, float):
        return round(value * k, 2)
    if isinstance(value, dict):
        return {key: _times(v, k) for key, v in value.items()}
    return value


def scaled(node, k=LEGIBLE):
    """A view document with every size, position, spacing and font size of its rectangles and
    UI components multiplied by k (anchors and pivots stay): the same layout, k times larger."""
    node = dict(node)
    if "rectTransform" in node:
        node["rectTransform"] = {key: _times(v, k) if key in _SCALED_RECT else v
                                 for key, v in node["rectTransform"].items()}
    if "components" in node:
        components = []
        for component in node["components"]:
            if "fields" in component:
                component = dict(component, fields={
                    key: _times(v, k) if key in _SCALED_FIELDS else v
                    for key, v in component["fields"].items()})
            components.append(component)
        node["components"] = components
    if "children" in node:
        node["children"] = [scaled(child, k) for child in node["children"]]
    return node


def _light(c):
    return 0.299 * c["r"] + 0.587 * c["g"] + 0.114 * c["b"] > 0.75 and c.get("a", 1) > 0.5


def button(name, rect_values, fill, on_click=None, text=None, text_size=28, extra=(),
           children=(), icon=None):
    """A pressable rectangle in `fill`; `icon` (a name of ICONS) draws the icon on a rounded
    face in place of a text label, over the same hit area."""
    fields = {"onClick": on_click} if on_click else {}
    face = image(fill)
    if icon is not None:
        face["fields"].update(m_Sprite={"asset": BUTTON_FACE}, m_Type="Sliced")
    components = [face, {"type": "AdvancedButton", "fields": fields} if fields
                  else {"type": "AdvancedButton"}]
    kids = list(children)
    if icon is not None:
        size = rect_values.get("sizeDelta", {})
        side = min(size.get("x", 0), size.get("y", 0))
        tint = color(0.2, 0.22, 0.26) if _light(fill) else color(1, 1, 1)
        kids.append(ui("Icon", rect(anchor_min=(0.15, 0.15), anchor_max=(0.85, 0.85)),
                       [icon_image(icon, side * 0.7 if side > 0 else 128, tint)]))
    elif text is not None:
        # White reads on a coloured button, dark on a pale one.
        ink = color(0.2, 0.22, 0.26) if _light(fill) else color(1, 1, 1)
        kids.append(ui("Label", stretch(), [label(text, text_size, ink)]))
    return ui(name, rect_values, components + list(extra), kids)


def back_key(node, path=""):
    """Makes the button at `path` (names from `node` down, "" for node itself) its screen's back
    button: the platform's back key (the desktop's Escape) presses it. Returns node."""
    target = node
    for part in filter(None, path.split("/")):
        target = next(child for child in target.get("children", []) if child["name"] == part)
    target.setdefault("components", []).append({"type": "Quarn.Engine.UI.BackKeyButton"})
    return node


def eraser_icon(art, size):
    """A pink eraser with a blue sleeve, tilted as if rubbing."""
    drawing = art.Drawing(size, size)
    u = size / 64
    body = [(10, 40), (34, 14), (56, 34), (32, 60)]
    sleeve = [(10, 40), (22, 27), (44, 47), (32, 60)]
    drawing.polygon([(x * u, y * u) for x, y in body], (246, 150, 170, 255),
                    outline=(120, 60, 80, 255), width=2.5 * u)
    drawing.polygon([(x * u, y * u) for x, y in sleeve], (70, 130, 220, 255),
                    outline=(30, 60, 120, 255), width=2.5 * u)
    return drawing.png("eraser icon")


def icons():
    """The interface icons and the icon buttons' face, under Resources/Sampler/Icons."""
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
    import art
    for name, glyph in ICONS.items():
        for size in ICON_SIZES:
            art.write_bytes(ROOT, "Resources/%s%s%d.png" % (ICON_FOLDER, name, size),
                            art.icon(glyph, size))
    for size in ICON_SIZES:
        art.write_bytes(ROOT, "Resources/%sEraser%d.png" % (ICON_FOLDER, size),
                        eraser_icon(art, size))
    for name, character in WINDOW_EMOJI.items():
        art.write_bytes(ROOT, "Resources/%s.png" % WINDOW_PICTURES[name], art.emoji(character, 96))
    # Pressed, the shade turns over: the face looks pushed in.
    for path, top, bottom in ((BUTTON_FACE, 255, 214), (BUTTON_FACE_PRESSED, 190, 235)):
        face = art.Drawing(64, 64)
        face.vertical_shade((1, 1, 63, 63), (top,) * 3, (bottom,) * 3, radius=22)
        face.rounded((1, 1, 63, 63), 22, None, outline=(0, 0, 0, 40), width=1.5)
        art.write_bytes(ROOT, "Resources/%s.png" % path, face.png("rounded button face"))
        border = BUTTON_FACE_BORDER
        write("Resources/%s.sprite.json" % path, {"pixelsPerUnit": 100, "border": {
            "x": border, "y": border, "z": border, "w": border}})


# ---- configuration ----------------------------------------------------------------------------

def configuration():
    # The two environments it names, Configs/EnvRelease and Configs/EnvDevelopment (in force: the
    # local development backend), are edited by hand, so this leaves them alone.
    write("Resources/Configs/Config.asset.json", {
        "type": "Velmoor.App.Config",
        "fields": {
            "_envConfig": {"asset": "Configs/EnvDevelopment"},
            "_envConfigSettings": {"Release": {"asset": "Configs/EnvRelease"},
                                   "Develpment": {"asset": "Configs/EnvDevelopment"}},
            "_applicationConfig": {"asset": "Configs/ApplicationConfig"},
        }})
    write("Resources/Configs/ApplicationConfig.asset.json", {
        "type": "Velmoor.Rarerar.Account.ApplicationConfig",
        "fields": {"ApplicationId": "funvale", "ApplicationNewId": "funvale-family"}})


# ---- templates --------------------------------------------------------------------------------

def event_system():
    write("Resources/Prefabs/EventSystem.prefab.json", {
        "name": "EventSystem",
        "components": [comp("Platform.EventSystem"), comp("Platform.StandaloneInputModule")]})


def confirm_view(path, panel_size, buttons_y, caption_y, message_size):
    informer = "Velmoor.App.ConfirmWindowInformer"
    root = ref("", informer)
    w, h = panel_size
    panel = ui("Panel", rect(panel_size), [image(color(0.98, 0.95, 0.86))], [
        ui("Caption", rect((w - 60, 70), (0, caption_y)), [label("", 40, color(0.2, 0.16, 0.4))]),
        ui("Message", rect(message_size, (0, 20)),
           [label("", 30, color(0.15, 0.15, 0.2)),
            {"type": "AdvancedButton",
             "fields": {"targetGraphic": ref("Panel/Message", "Platform.RichTextUI"),
                        "onClick": call(root, "OnTextClicked")}}]),
        ui("IconPanel", rect((96, 96), (-w / 2 + 70, caption_y)), [], [
            ui("Icon", stretch(), [comp("Platform.Image",
                                        m_Sprite={"asset": WINDOW_PICTURES["Sad"]},
                                        m_PreserveAspect=True, m_RaycastTarget=False)])]),
        button("Confirm", rect((220, 84), (-150, buttons_y)), color(0.3, 0.75, 0.35),
               call(root, "OnConfirmButtonClicked"), text="OK"),
        button("Cancel", rect((220, 84), (150, buttons_y)), color(0.9, 0.35, 0.3),
               call(root, "OnCancelButtonClicked"), text="Cancel"),
        button("Ok", rect((220, 84), (0, buttons_y)), color(0.25, 0.5, 0.95),
               call(root, "OnConfirmButtonClicked"), text="OK"),
        button("CustomConfirm", rect((300, 84), (0, buttons_y)), color(0.55, 0.35, 0.85),
               call(root, "OnConfirmButtonClicked"), text=""),
        button("Close", rect((64, 64), (w / 2 - 40, h / 2 - 40)), color(0.55, 0.55, 0.6),
               call(root, "OnCloseButtonClicked"), icon="Close"),
    ])
    # The back key closes the window; without a close button shown it is held here, so it does
    # not reach the screen beneath.
    back_key(panel, "Close")
    # The confirm button's label is localised.
    confirm = panel["children"][3]
    confirm["children"][0]["components"].append(
        comp("Quarn.Engine.Localization.LocalizedRichText",
             _targetText=ref("Panel/Confirm/Label", "Platform.RichTextUI")))
    write(path, {
        "name": os.path.basename(path).split(".")[0],
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": "Quarn.Engine.UI.BackKeyButton"}, {"type": informer, "fields": {
            "_currentCaptionText": ref("Panel/Caption", "Platform.RichTextUI"),
            "_currentMessageText": ref("Panel/Message", "Platform.RichTextUI"),
            "_iconPanel": ref("Panel/IconPanel"),
            "_iconImage": ref("Panel/IconPanel/Icon", "Platform.Image"),
            "_icons": [{"IconType": "Dissapointed", "Icon": {"asset": WINDOW_PICTURES["Sad"]}},
                       {"IconType": "Speaker", "Icon": {"asset": WINDOW_PICTURES["Speaker"]}}],
            "_closeButton": ref("Panel/Close", "AdvancedButton"),
            "_okButton": ref("Panel/Ok", "AdvancedButton"),
            "_confirmButton": ref("Panel/Confirm", "AdvancedButton"),
            "_cancelButton": ref("Panel/Cancel", "AdvancedButton"),
            "_textButton": ref("Panel/Message", "AdvancedButton"),
            "_customConfirmButton": ref("Panel/CustomConfirm", "AdvancedButton"),
            "_confirmButtonLocalizedText": ref("Panel/Confirm/Label",
                                               "Quarn.Engine.Localization.LocalizedRichText"),
            "_customConfirmButtonTexts": [ref("Panel/CustomConfirm/Label", "Platform.RichTextUI")],
        }}],
        "children": [
            ui("Background", stretch(),
               [image(color(0, 0, 0, 0.55)),
                {"type": "Platform.Button",
                 "fields": {"targetGraphic": ref("Background", "Platform.Image"),
                            "onClick": call(root, "OnBackgroundClicked")}}]),
            panel,
        ]})


def notification_view():
    informer = "Velmoor.App.UiNotificationWindowInformer"
    style = lambda c: {"Icon": None, "BackColor": c}
    params = lambda width, scale: {"AnchorMin": v2(0.5, 1), "AnchorMax": v2(0.5, 1),
                                   "Pivot": v2(0.5, 1), "PosX": 0, "Width": width,
                                   "Scale": v2(scale, scale)}
    write("Resources/Prefabs/UI/UiNotificationView.prefab.json", {
        "name": "UiNotificationView",
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_OverrideSorting=True,
                            m_SortingOrder=50),
                       comp("Platform.GraphicRaycaster"),
                       {"type": informer, "fields": {
                           "ToastTemplate": ref("Toast", "Velmoor.App.ToastNotificationHierarchy"),
                           "TopNotification": ref("TopNotification",
                                                  "Velmoor.App.TopNotificationHierarchy"),
                           "Canvas": ref("", "Platform.Canvas")}}],
        "children": [
            ui("Toast", rect((640, 110), (0, -700)),
               [comp("Platform.CanvasGroup"),
                comp("Velmoor.App.ToastNotificationHierarchy",
                     Text=ref("Toast/Text", "Platform.RichTextUI"),
                     PanelCanvasGroup=ref("Toast", "Platform.CanvasGroup")),
                image(color(0.12, 0.12, 0.16, 0.9), False)],
               [ui("Text", stretch(), [label("", 32)])]),
            ui("TopNotification", rect((900, 120), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
               [image(color(0.2, 0.5, 0.9)),
                comp("Velmoor.App.TopNotificationHierarchy",
                     ErrorStyle=style(color(0.85, 0.25, 0.25)),
                     MessageStyle=style(color(0.2, 0.5, 0.9)),
                     CloseButton=ref("TopNotification/Close", "AdvancedButton"),
                     BackImage=ref("TopNotification", "Platform.Image"),
                     IconImage=ref("TopNotification/Icon", "Platform.Image"),
                     Message=ref("TopNotification/Message",
                                 "Quarn.Engine.Localization.LocalizedRichText"),
                     MessageText=ref("TopNotification/Message", "Platform.RichTextUI"),
                     LandscapeTabletVisualParameters=params(900, 1),
                     LandscapePhoneVisualParameters=params(1000, 1),
                     PortraitTabletVisualParameters=params(800, 1),
                     PortraitPhoneVisualParameters=params(700, 0.9))],
               [ui("Icon", rect((80, 80), (-390, 0)), [image(color(1, 1, 1), False)]),
                ui("Message", rect((660, 100), (0, 0)),
                   [label("", 30), comp("Quarn.Engine.Localization.LocalizedRichText",
                                        _targetText=ref("TopNotification/Message",
                                                        "Platform.RichTextUI"))]),
                button("Close", rect((70, 70), (400, 0)), color(1, 1, 1, 0.3), icon="Close")]),
        ]})


def debug_panel():
    hierarchy = "Velmoor.App.DebugMenuHierarchy"
    grid = lambda cell: comp("Platform.GridLayoutGroup", m_CellSize=v2(*cell), m_Spacing=v2(8, 8))
    debug_button = lambda name, fill: ui(name, rect((300, 90)), [
        image(fill), comp("AdvancedButton", targetGraphic=ref("Prefabs/" + name, "Platform.Image")),
        comp("UIBinding.Base.DynamicContextBehaviour")],
        [ui("Label", stretch(), [label("", 26)])])
    write("Resources/DebugPanel.prefab.json", {
        "name": "DebugPanel",
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_OverrideSorting=True,
                            m_SortingOrder=100),
                       comp("Platform.GraphicRaycaster"),
                       comp("Platform.CanvasGroup"),
                       {"type": hierarchy, "fields": {
                           "ShowButton": ref("ShowButton", "AdvancedButton"),
                           "ConsoleButton": ref("ConsoleButton", "AdvancedButton"),
                           "ButtonPanel": ref("ButtonPanel"),
                           "ButtonPanelLayout": ref("ButtonPanel",
                                                    "Velmoor.App.Components.UI.FlexibleColumnGridLayout"),
                           "ButtonPrefab": ref("Prefabs/Button"),
                           "HeaderPanel": ref("HeaderPanel"),
                           "HeaderButtonPrefab": ref("Prefabs/HeaderButton"),
                           "PanelsRoot": ref("PanelsRoot"),
                           "VerticalLayoutPrefab": ref("Prefabs/VerticalLayout"),
                           "HorizontalLayoutPrefab": ref("Prefabs/HorizontalLayout"),
                           "TextPrefab": ref("Prefabs/Text"),
                           "Prefabs": ref("Prefabs"),
                           "FlexibleGrid": ref("FlexibleGrid"),
                           "FlexibleGridPanel": ref("FlexibleGrid/Panel"),
                           "FixedGrid": ref("FixedGrid"),
                           "CustomLayoutPanel": ref("FixedGrid/Panel"),
                           "TextPanel": ref("TextPanel"),
                           "TextPanelText": ref("TextPanel/Text", "Platform.RichTextUI"),
                           "CanvasGroup": ref("", "Platform.CanvasGroup"),
                           "CustomPrefabs": [{"Name": "CommitsScrollView",
                                              "Prefab": ref("Prefabs/VerticalLayout")}],
                       }}],
        "children": [
            button("ShowButton", rect((90, 90), (55, -55), (0, 1), (0, 1)), color(0.95, 0.75, 0.1),
                   text="D"),
            button("ConsoleButton", rect((260, 90), (240, -55), (0, 1), (0, 1)),
                   color(0.25, 0.25, 0.3, 0.9), text="", text_size=24),
            ui("ButtonPanel", rect((0, 220), (0, -110), (0, 1), (1, 1), (0.5, 1)),
               [comp("Velmoor.App.Components.UI.FlexibleColumnGridLayout",
                     m_CellSize=v2(300, 90), m_Spacing=v2(8, 8))]),
            ui("HeaderPanel", rect((0, 90), (0, -340), (0, 1), (1, 1), (0.5, 1)),
               [comp("Platform.HorizontalLayoutGroup", m_Spacing=8)]),
            ui("PanelsRoot", rect((0, -440), (0, -220), (0, 0), (1, 1))),
            ui("FlexibleGrid", rect((0, -440), (0, -220), (0, 0), (1, 1)), [],
               [ui("Panel", stretch(), [grid((300, 90))])]),
            ui("FixedGrid", rect((0, -440), (0, -220), (0, 0), (1, 1)), [],
               [ui("Panel", stretch(), [comp("Platform.VerticalLayoutGroup", m_Spacing=4)])]),
            ui("TextPanel", rect((0, -440), (0, -220), (0, 0), (1, 1)),
               [image(color(0, 0, 0, 0.7), False)],
               [ui("Text", stretch(), [label("", 24, align="TopLeft")])]),
            ui("Prefabs", stretch(), [], [
                debug_button("Button", color(0.3, 0.3, 0.3, 0.95)),
                debug_button("HeaderButton", color(0.15, 0.3, 0.45, 0.95)),
                ui("VerticalLayout", rect((0, 600), anchor_min=(0, 1), anchor_max=(1, 1)),
                   [comp("UIBinding.Base.DynamicContextBehaviour"),
                    comp("Platform.ScrollRect", content=ref("Prefabs/VerticalLayout/Content"))],
                   [ui("Content", stretch(), [comp("Platform.VerticalLayoutGroup")])]),
                ui("HorizontalLayout", rect((0, 90)), [comp("Platform.HorizontalLayoutGroup")]),
                ui("Text", rect((300, 60)), [label("", 24)]),
            ]),
        ]})


def standard_loading_view():
    informer = "Velmoor.App.StandardLoadingViewInformer"
    write("Resources/Prefabs/UI/StandardLoadingView.prefab.json", {
        "name": "StandardLoadingView",
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": informer, "fields": {"_closeButton": ref("CloseButton")}},
                       image(color(0.1, 0.12, 0.2, 0.8))],
        "children": [
            ui("Spinner", rect((140, 140)), [image(color(1, 0.85, 0.3), False)]),
            button("CloseButton", rect((90, 90), (-70, -70), (1, 1), (1, 1)),
                   color(0.6, 0.6, 0.65), call(ref("", informer), "OnCloseButtonClicked"),
                   icon="Close"),
        ]})


def logos():
    for name, size in (("LogoLandscape", (700, 300)), ("LogoPortrait", (500, 500))):
        write(f"Resources/UI/Logo/{name}.prefab.json", {
            "name": name,
            "layer": "UI",
            "rectTransform": stretch(),
            "components": [comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay", m_OverrideSorting=True,
                                m_SortingOrder=80),
                           comp("Platform.GraphicRaycaster"),
                           comp("Platform.Animator", controller={"asset": "UI/Logo/Logo"})],
            "children": [
                ui("Tap", stretch(), [image(color(1, 0.98, 0.92)), comp("Platform.EventTrigger")], [
                    ui("Logo", rect(size), [image(color(0.35, 0.6, 0.95), False)], [
                        ui("Name", stretch(), [label("Funvale", 90)])])])]})


    # One second of logo, then its end state ("LogoEnded"), after which the logo's time runs.
    full = os.path.join(ROOT, "Resources/UI/Logo/Logo.controller")
    with open(full, "w", encoding="utf-8") as out:
        json.dump({"parameters": [],
                   "clips": [{"name": "Show", "length": 1, "wrapMode": "Once"}],
                   "layers": [{"name": "Base Layer", "states": [
                       {"name": "Show", "motion": "Show", "behaviours": [
                           {"type": "AnimatorStateReactorBehaviour",
                            "fields": {"normalizedTime": 1.0, "_tag": "LogoEnded"}}]}]}]},
                  out, indent=1)
        out.write("\n")


# ---- the start-up's views ---------------------------------------------------------------------

def progress_bar_views():
    informer = "Velmoor.App.ProgressBarViewInformer"
    for path, bar_width in (("ProgressBarView", 2600), ("ProgressBarView_Portrait", 1400)):
        write(f"Resources/UI/Views/{path}.prefab.json", ui(
            "ProgressBarView", stretch(),
            [comp(informer, _progressBarObject=ref("Bar"),
                  _progressFill=ref("Bar/Fill", "Platform.Image"),
                  _percentText=ref("Bar/Percent", "Platform.RichTextUI"),
                  _additionalText=ref("Message", "Platform.RichTextUI"),
                  _onBoardingPanel=ref("OnBoardingPanel"), _additionalCanvas=ref("Title")),
             image(color(0.55, 0.78, 0.98))],
            [ui("Title", rect((2400, 300), (0, 400)), [label("Funvale", 220)]),
             ui("Bar", rect((bar_width, 160), (0, -200)), [image(color(0.15, 0.2, 0.45), False)], [
                 ui("Fill", rect((-24, -24), anchor_min=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                    [image(color(1.0, 0.8, 0.2), False)]),
                 ui("Percent", stretch(), [label("0%", 110)])]),
             ui("Message", rect((2400, 200), (0, -500)), [label("", 90)]),
             ui("OnBoardingPanel", stretch(), active=False)]))


def need_update_view():
    informer = "Velmoor.App.NeedUpdateWindowInformer"
    plate = rect((900, 280), (0, -250))
    write("Resources/UI/Views/NeedUpdateView.prefab.json", ui(
        "NeedUpdateView", stretch(),
        [comp(informer, _appStoreShopPlate=ref("Panel/AppStore"),
              _googlePlayShopPlate=ref("Panel/GooglePlay"), _amazonShopPlate=ref("Panel/Amazon")),
         image(color(0.05, 0.05, 0.1, 0.85))],
        [ui("Panel", rect((2400, 1400)), [image(color(1, 1, 1))], [
            ui("Message", rect((2200, 400), (0, 300)),
               [label("Please update the app", 120, color(0.2, 0.16, 0.4))]),
            ui("AppStore", plate, [image(color(0, 0, 0))], active=False),
            button("GooglePlay", plate, color(0.2, 0.6, 0.3),
                   call(ref("", informer), "OnGoToShopClicked"), "Google Play", 100),
            ui("Amazon", plate, [image(color(1, 0.6, 0.1))], active=False)])]))


def new_version_view():
    # The store badges are keyed by the store's build name, the app icons by the app id.
    informer = "Velmoor.App.NewVersionAvailableViewInformer"
    root = ref("", informer)
    write("Resources/Prefabs/UI/NewVersionAvailableView.prefab.json", ui(
        "NewVersionAvailableView", stretch(),
        [comp(informer, _icon=ref("Panel/AppIcon", "Platform.Image"),
              _storeIcon=ref("Panel/Store", "Platform.Image"),
              _storeDatas=[{"Store": "GooglePlay", "Icon": {"asset": "Sampler/Star"}},
                           {"Store": "AmazonApps", "Icon": {"asset": "Sampler/Tile"}}],
              _appDatas=[{"AppId": "fv", "Icon": {"asset": "Sprites/News/AppIcon"}}]),
         image(color(0.05, 0.05, 0.1, 0.7))],
        [ui("Panel", rect((2000, 1300)), [image(color(0.98, 0.95, 0.86))], [
            ui("AppIcon", rect((420, 420), (0, 330)), [image(color(1, 1, 1), False)]),
            ui("Message", rect((1800, 260), (0, -60)),
               [label("A new version is available", 110, color(0.2, 0.16, 0.4))]),
            button("Store", rect((800, 240), (0, -400)), color(1, 1, 1),
                   call(root, "OnStoreBtnClockedHandler")),
            back_key(button("Close", rect((150, 150), (900, 550)), color(0.55, 0.55, 0.6),
                            call(root, "OnCloseButtonClicked"), icon="Close"))])]))


# ---- the language choice window -------------------------------------------------------------

def language_select_view():
    # Entries are cloned from the template (kept outside the list, which is emptied on every
    # fill) into a horizontal row that scrolls; the selected entry is drawn in its own colours.
    informer = "Velmoor.App.LanguageSelectViewInformer"
    item = "Velmoor.App.LanguageSelectItemInformer"
    localized = "Quarn.Engine.Localization.LocalizedRichText"
    write("Resources/UI/Views/LanguageSelectViewNew.prefab.json", back_key(ui(
        "LanguageSelectViewNew", stretch(),
        [comp(informer, BackButton=ref("BackButton", "AdvancedButton"),
              ItemTemplate=ref("ItemTemplate"),
              ItemsPanel=ref("Scroll/Items", "Platform.RectTransform"),
              ScrollPanel=ref("Scroll", "Platform.RectTransform"),
              TitleMessageText=ref("Title", localized)),
         image(color(0.05, 0.08, 0.2, 0.85))],
        [ui("Title", rect((2400, 200), (0, 700)),
            [label("", 110), comp(localized, _targetText=ref("Title", "Platform.RichTextUI"))]),
         button("BackButton", rect((180, 180), (140, -140), (0, 1), (0, 1)),
                color(0.95, 0.75, 0.1), icon="Back"),
         ui("Scroll", rect((4000, 700), (0, -50)),
            [image(color(1, 1, 1, 0.08), False), comp("Platform.RectMask2D"),
             comp("Platform.ScrollRect", content=ref("Scroll/Items", "Platform.RectTransform"),
                  horizontal=True, vertical=False)],
            [ui("Items", rect((0, 600), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                [comp("Platform.HorizontalLayoutGroup", m_Spacing=40),
                 comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")])]),
         ui("ItemTemplate", rect((480, 560)),
            [image(color(1, 1, 1)),
             comp("AdvancedButton", targetGraphic=ref("ItemTemplate", "Platform.Image")),
             comp(item, Button=ref("ItemTemplate", "AdvancedButton"),
                  Icon=ref("ItemTemplate/Flag", "Platform.Image"),
                  Text=ref("ItemTemplate/Name", localized),
                  BorderImage=ref("ItemTemplate", "Platform.Image"),
                  RegularColors={"Text": color(0.2, 0.16, 0.4), "Background": color(1, 1, 1)},
                  SelectedColors={"Text": color(1, 1, 1), "Background": color(0.3, 0.75, 0.35)})],
            [ui("Flag", rect((360, 240), (0, 90)), [image(color(0.35, 0.6, 0.95), False)]),
             ui("Name", rect((440, 140), (0, -170)),
                [label("", 60, color(0.2, 0.16, 0.4)),
                 comp(localized, _targetText=ref("ItemTemplate/Name", "Platform.RichTextUI"))])],
            active=False),
        ]), "BackButton"))


# ---- the entry scene --------------------------------------------------------------------------

def entry_scene():
    informer = "Velmoor.App.UIInformer"
    write("Scenes/Entry.scene.json", {"roots": [
        # The backdrop, drawn first: a scene that brings its own camera draws over it.
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": {"x": 0, "y": 0, "z": -10}},
         "components": [comp("Platform.Camera", orthographic=True, orthographicSize=5,
                             clearFlags="SolidColor", backgroundColor=color(0.86, 0.93, 1.0),
                             depth=-100)]},
        {"name": "EntryPoint",
         "components": [comp("Velmoor.App.EntryPoint",
                             _eventSystemTemplate={"asset": "Prefabs/EventSystem"})]},
        {"name": "UI",
         "components": [{"type": informer, "fields": {
             "_fadeDuration": 0.5,
             "_hudPanel": ref("UI/Canvas/HUD"),
             "_foregroundPanel": ref("UI/Canvas/Foreground"),
             "_frontPanel": ref("UI/Canvas/Front"),
             "_fadeoutImage": ref("UI/Canvas/Fade", "Platform.Image"),
             "_uiCamera": ref("UI/UICamera", "Platform.Camera"),
             "_canvasScaler": ref("UI/Canvas", "Platform.CanvasScaler"),
             "_circleEffectMeshFilter": ref("UI/UICamera/CircleEffect", "Platform.MeshFilter"),
             "_backgroundSound": ref("UI/Sounds/Background", "Platform.AudioSource"),
             "_closeSound": ref("UI/Sounds/Close", "Platform.AudioSource"),
             "_contentSelectSound": ref("UI/Sounds/ContentSelect", "Platform.AudioSource"),
             "_audioListenerFollower": ref("UI/Listener",
                                           "Velmoor.App.Components.UI.Object2DFollower"),
         }}],
         "children": [
             {"name": "Sounds", "children": [
                 {"name": n, "components": [comp("Platform.AudioSource", playOnAwake=False,
                                                 loop=(n == "Background"))]}
                 for n in ("Background", "Close", "ContentSelect")]},
             {"name": "Listener", "components": [comp("Platform.AudioListener"),
                                                 comp("Velmoor.App.Components.UI.Object2DFollower")]},
             # Only the UI layer (the screen transitions' circle): drawing every layer, it
             # would paint the scene's world again, from where it stands, over the scene's camera.
             {"name": "UICamera", "transform": {"position": {"x": 0, "y": 0, "z": -10}},
              "components": [comp("Platform.Camera", orthographic=True, orthographicSize=5,
                                  clearFlags="Depth", depth=10, cullingMask=["UI"])],
              "children": [{"name": "CircleEffect", "layer": "UI",
                            "transform": {"position": {"x": 0, "y": 0, "z": 10}},
                            "components": [comp("Platform.MeshFilter"),
                                           comp("Platform.MeshRenderer")]}]},
             ui("Canvas", stretch(),
                [comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay"),
                 comp("Platform.CanvasScaler", m_UiScaleMode="ScaleWithScreenSize",
                      m_ReferenceResolution=v2(4435, 2048), m_MatchWidthOrHeight=1),
                 comp("Platform.GraphicRaycaster")],
                [ui("HUD", stretch()), ui("Foreground", stretch()), ui("Front", stretch()),
                 ui("Fade", stretch(), [image(color(0, 0, 0, 0))])]),
         ]},
    ]})


if __name__ == "__main__":
    icons()
    configuration()
    event_system()
    confirm_view("Resources/UI/Views/ConfirmViewLandscape.prefab.json", (900, 520), -170, 190,
                 (820, 200))
    confirm_view("Resources/UI/Views/ConfirmViewPortrait.prefab.json", (700, 900), -330, 370,
                 (620, 400))
    notification_view()
    debug_panel()
    standard_loading_view()
    logos()
    progress_bar_views()
    need_update_view()
    new_version_view()
    language_select_view()
    entry_scene()
