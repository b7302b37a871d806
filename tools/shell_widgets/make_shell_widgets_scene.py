#!/usr/bin/env python3
"""Writes the "ShellWidgets" scene (content/Scenes/ShellWidgets.scene.json), which shows the shared
game components so that a person can look at them (funvale --scene ShellWidgets), and its two
tiny sounds (content/Resources/ShellWidgets/). Run from anywhere; the output is committed, so a
build needs no Python. The layout is for the 1280 x 720 reference screen: the UI widgets on an
overlay canvas, the world ones below a camera showing 100 pixels a unit."""

import math
import os
import struct
import sys
import wave

# The content documents' helpers are the shell's: one way of writing a document.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import ROOT, color, comp, rect, ref, stretch, ui, v2  # noqa: E402
from make_shell_content import write as write_json  # noqa: E402

CANVAS = "Canvas"


def write_tone(path, seconds, frequency, fade):
    """A short quiet mono tone, 8000 Hz and 16 bits, faded out."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    rate = 8000
    frames = int(seconds * rate)
    with wave.open(full, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        data = bytearray()
        for i in range(frames):
            envelope = max(0.0, 1.0 - i / frames) if fade else 1.0
            sample = int(6000 * envelope * math.sin(2 * math.pi * frequency * i / rate))
            data += struct.pack("<h", sample)
        out.writeframes(bytes(data))


def v3(x, y, z=0):
    return {"x": x, "y": y, "z": z}


def asset(path):
    return {"asset": path}


def world(name, position, components=(), children=(), scale=None, active=True):
    transform = {"position": v3(*position)}
    if scale is not None:
        transform["scale"] = v3(scale, scale, 1)
    node = {"name": name, "transform": transform, "components": list(components),
            "children": list(children)}
    if not active:
        node["active"] = False
    return node


def image(c, sprite="Sampler/Panel", sliced=True, raycast=False):
    fields = {"m_Sprite": asset(sprite), "m_Color": c, "m_RaycastTarget": raycast}
    if sliced:
        fields["m_Type"] = "Sliced"
    return comp("Platform.Image", **fields)


def rich(text, size, c, align="Center"):
    return comp("Platform.RichTextUI", m_text=text, m_fontSize=size, m_Color=c,
                m_textAlignment=align, m_RaycastTarget=False)


def plain(text, size, c):
    return comp("Platform.Label", m_Text=text, m_FontSize=size, m_Color=c,
                m_Alignment="MiddleCenter", m_HorizontalOverflow="Overflow")


def sprite(name, c, position, sprite_path="Sampler/Circle", scale=None, order=0, extra=(),
           children=(), active=True):
    return world(name, position, [comp("Platform.SpriteRenderer", sprite=asset(sprite_path),
                                       color=c, sortingOrder=order)] + list(extra),
                 children, scale, active)


INK = color(0.12, 0.14, 0.3)


def caption(name, text, pos):
    return ui(name, rect((320, 30), pos), [plain(text, 18, color(0.35, 0.38, 0.55))])


# ---- UI widgets -------------------------------------------------------------------------------

def divided_word():
    word = f"{CANVAS}/Word"
    colors = {"SyllableNormalColor": INK, "SyllableNormalOutlineColor": color(1, 1, 1),
              "SyllableHighlightedColor": color(0.95, 0.45, 0.1),
              "SyllableDelimeterColor": color(0.55, 0.55, 0.65),
              "SyllableDelimeterOutlineColor": color(1, 1, 1)}
    template = ui("Syllable", rect((60, 70)), [rich("", 52, color(0, 0, 0, 0))], [
        ui("Visible", stretch(), [rich("", 52, INK)])])
    container = ui("Container", rect((420, 80)), [
        comp("Platform.HorizontalLayoutGroup", m_Spacing=2, m_ChildAlignment="MiddleCenter",
             m_ChildControlWidth=True, m_ChildControlHeight=True,
             m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False)])
    return ui("Word", rect((420, 80), (-390, 280)), [
        comp("Velmoor.App.DividedWordInformer", _container=ref(f"{word}/Container"),
             _syllableTemplate=ref(f"{word}/Syllable", "Platform.RichTextUI"),
             _colors=colors, _syllableDelimeter="·")], [container, template])


def slider():
    root = f"{CANVAS}/Slider"
    slides = [("1", color(0.95, 0.35, 0.35)), ("2", color(0.3, 0.7, 0.4)),
              ("3", color(0.3, 0.5, 0.95))]
    page = ui("Page", stretch(), [], [
        ui(f"Slide{i}", stretch(), [image(c)], [ui("Number", stretch(), [plain(t, 44, color(1, 1, 1))])])
        for i, (t, c) in enumerate(slides)])
    panel = ui("Panel", rect((320, 110), (0, 15)),
               [image(color(1, 1, 1, 0.01), raycast=True), comp("Platform.RectMask2D")], [page])
    dot = ui("Dot", rect((18, 18)), [
        image(color(1, 1, 1), "Sampler/Circle", sliced=False),
        comp("Platform.Button", targetGraphic=ref(f"{root}/Indicators/Dot", "Platform.Image"))])
    indicators = ui("Indicators", rect((120, 20), (0, -55)), [
        comp("Platform.HorizontalLayoutGroup", m_Spacing=8, m_ChildAlignment="MiddleCenter",
             m_ChildControlWidth=False, m_ChildControlHeight=False,
             m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False)], [dot])
    switcher = ref(root, "Velmoor.App.UIPaginatorChildSwitcher")
    return ui("Slider", rect((320, 140), (120, 265)), [
        comp("Velmoor.App.UIPaginatorChildSwitcher"),
        comp("Velmoor.App.UIPaginator", _slideCount=3, _pagePanel=ref(f"{root}/Panel",
                                                                        "Platform.RectTransform"),
             _pageTemplate=ref(f"{root}/Panel/Page"), SlideShowDelay=2.0,
             SlideAnimationDuration=0.6,
             OnCreation=[{"target": switcher, "method": "OnPageCreation", "dynamic": True}],
             OnTransitionEvent=[{"target": switcher, "method": "OnTransition", "dynamic": True}],
             _paginatorsPanel=ref(f"{root}/Indicators", "Platform.RectTransform"),
             _paginatorButtonTemplate=ref(f"{root}/Indicators/Dot", "Platform.Button"),
             PaginatorButtonSelectedColor=color(0.2, 0.25, 0.5),
             PaginatorButtonUnselectedColor=color(0.75, 0.78, 0.88))],
              [panel, indicators])


def switch():
    root = f"{CANVAS}/Switch"
    on = {"TextColor": color(1, 1, 1), "Color": color(0.3, 0.75, 0.4), "PosX": 22}
    off = {"TextColor": INK, "Color": color(0.7, 0.72, 0.78), "PosX": -22}
    return ui("Switch", rect((96, 48), (500, 280)), [
        image(color(0.7, 0.72, 0.78), raycast=True),
        comp("Platform.Toggle", isOn=True),
        comp("Velmoor.App.IOSStyleToggleComponent", Toggle=ref(root, "Platform.Toggle"),
             ToggleBackground=ref(root, "Platform.Image"),
             ToggleItem=ref(f"{root}/Knob", "Platform.RectTransform"),
             ToggleActiveStyle=on, ToggleInactiveStyle=off)], [
        ui("Knob", rect((40, 40)), [image(color(1, 1, 1), "Sampler/Circle", sliced=False)])])


def text_sync():
    root = f"{CANVAS}/SameSize"
    widths = ((230, "Same size"), (150, "for every"), (110, "label"))
    labels = [ui(f"Label{i}", rect((w, 44), (0, 50 - 50 * i)), [
        comp("Platform.Label", m_Text=t, m_FontSize=14, m_Color=INK,
             m_Alignment="MiddleCenter")]) for i, (w, t) in enumerate(widths)]
    return ui("SameSize", rect((240, 150), (490, 110)), [
        comp("Velmoor.App.TextSizeSynchronizer",
             _texts=[ref(f"{root}/Label{i}", "Platform.Label") for i in range(3)])], labels)


def carousel():
    root = f"{CANVAS}/Carousel"
    tints = (color(0.98, 0.8, 0.35), color(0.6, 0.85, 0.95), color(0.85, 0.7, 0.95),
             color(0.7, 0.9, 0.6), color(0.98, 0.65, 0.6))
    cards = []
    for i, c in enumerate(tints):
        path = f"{root}/Content/Card{i}"
        cards.append(ui(f"Card{i}", rect((180, 110)), [
            image(c), comp("Velmoor.App.UICarouselItemBase", _active=ref(f"{path}/Active"))], [
            ui("Title", rect((160, 50), (0, 10)), [plain(f"Card {i + 1}", 26, INK)]),
            ui("Active", rect((26, 26), (0, -35)),
               [image(color(0.95, 0.45, 0.1), "Sampler/Star", sliced=False)], active=False)]))
    content = ui("Content", rect((180, 110)), [], cards)
    return ui("Carousel", rect((560, 140), (120, 90)), [
        image(color(1, 1, 1, 0.01), raycast=True), comp("Platform.RectMask2D"),
        comp("Platform.ScrollRect", content=ref(f"{root}/Content", "Platform.RectTransform"),
             horizontal=True, vertical=False, movementType="Unrestricted", inertia=False),
        comp("Velmoor.App.UICarousel", _content=ref(f"{root}/Content", "Platform.RectTransform"),
             _elementWidth=180, _spasing=20, _minElementsCount=4, _smoothTime=0.12,
             _maxSpeed=4000)], [content])


def mentor():
    root = f"{CANVAS}/Mentor"
    bubble = ui("Bubble", rect((200, 76), (120, 70)), [image(color(1, 1, 1))], [
        ui("Line", stretch(), [rich("Hello!", 34, INK)])], active=False)
    return ui("Mentor", rect((96, 96), (-540, 90)), [
        image(color(0.98, 0.62, 0.25), "Sampler/Circle", sliced=False),
        comp("Velmoor.App.BubbleMentorController", _mentorShowSound=asset("ShellWidgets/Tick"),
             _autoHide=True)], [bubble])


def canvas():
    return ui(CANVAS, {}, [
        comp("Platform.Canvas", m_RenderMode="ScreenSpaceOverlay"),
        comp("Platform.CanvasScaler", m_UiScaleMode="ScaleWithScreenSize",
             m_ReferenceResolution=v2(1280, 720), m_MatchWidthOrHeight=0.5),
        comp("Platform.GraphicRaycaster")], [
        caption("WordCaption", "divided word", (-390, 220)),
        caption("SliderCaption", "paged slider", (120, 185)),
        caption("SwitchCaption", "switch", (500, 235)),
        caption("SameSizeCaption", "text-size sync", (490, 15)),
        caption("CarouselCaption", "carousel", (120, 5)),
        caption("MentorCaption", "bubble mentor", (-540, 25)),
        caption("DiskCaption", "disk panel", (-430, -345)),
        caption("ArrowCaption", "tutorial arrow with hand", (-65, -215)),
        caption("SpinnersCaption", "spinner, random rotator", (285, -305)),
        caption("GlowCaption", "glow", (470, -305)),
        divided_word(), slider(), switch(), text_sync(), carousel(), mentor()])


# ---- world widgets ----------------------------------------------------------------------------

def disk():
    items = []
    tints = (color(0.95, 0.35, 0.35), color(0.98, 0.75, 0.2), color(0.3, 0.7, 0.4),
             color(0.3, 0.6, 0.95), color(0.6, 0.4, 0.9), color(0.95, 0.5, 0.75))
    for i, c in enumerate(tints):
        angle = math.radians(-150 + 60 * i)
        position = (round(1.1 * math.sin(angle), 4), round(1.1 * math.cos(angle), 4))
        items.append(world(f"Item{i}", position, [], [
            sprite("Picture", c, (0, 0), "Sampler/Star", scale=0.55)]))
    return world("Disk", (-4.3, -2.0), [
        comp("Platform.EventTrigger"), comp("Platform.AudioSource", playOnAwake=False),
        comp("Platform.CircleCollider2D", radius=1.5),
        comp("Velmoor.App.DiskPanelInformer", _container=ref("Disk/Items"),
             _eventTrigger=ref("Disk", "Platform.EventTrigger"),
             _audioSource=ref("Disk", "Platform.AudioSource"),
             _rotateDiskClip=asset("ShellWidgets/Tick"))], [
        sprite("Hub", color(0.85, 0.88, 0.95), (0, 0), scale=1.2, order=-1),
        world("Items", (0, 0), [], items)])


def arrow():
    return world("Arrow", (0, 0), [
        comp("Velmoor.App.TutorialArrowWithHand", _arrowBody=ref("Arrow/Body",
                                                                  "Platform.LineRenderer"),
             _arrowHead=ref("Arrow/Head", "Platform.Transform"), _arrowHeadLenght=0.25,
             _hand=ref("Arrow/Hand"), _start=ref("ArrowStart", "Platform.Transform"),
             _finish=ref("ArrowEnd", "Platform.Transform"), _moveTime=1.2, _hideTime=0.6)], [
        world("Body", (0, 0), [comp(
            "Platform.LineRenderer", startWidth=0.08, endWidth=0.08, useWorldSpace=True,
            colorGradient={"colorKeys": [{"color": color(0.3, 0.7, 0.4), "time": 0},
                                         {"color": color(0.95, 0.45, 0.1), "time": 1}],
                           "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]})]),
        sprite("Head", color(0.95, 0.45, 0.1), (0, 0), "Sampler/Star", scale=0.45, order=2),
        sprite("Hand", color(0.98, 0.78, 0.6), (0, 0), scale=0.35, order=3)])


def glow():
    return [
        world("GlowCamera", (0, 0, -0.5), [
            comp("Platform.Camera", orthographic=True, orthographicSize=3.6, nearClipPlane=0.05,
                 depth=-1, clearFlags="SolidColor", backgroundColor=color(0, 0, 0, 0)),
            comp("Velmoor.App.GlowPrePass")]),
        sprite("Glowing", color(1, 1, 1), (4.7, -2.4), scale=0.8, order=1,
               extra=[comp("Velmoor.App.GlowObject", GlowColor=color(0, 0, 1))], active=False),
        world("GlowComposite", (0, 0), [comp("Platform.SpriteRenderer",
                                             sprite=asset("Sampler/Tile"), drawMode="Tiled",
                                             size=v2(12.8, 7.2), sortingOrder=100)]),
    ]


def scene():
    camera = world("Main Camera", (0, 0, -0.5), [
        comp("Platform.Camera", orthographic=True, orthographicSize=3.6, nearClipPlane=0.05,
             clearFlags="SolidColor", backgroundColor=color(0.96, 0.94, 0.86)),
        comp("Platform.Physics2DRaycaster")])
    camera["tag"] = "MainCamera"
    roots = [
        camera,
        {"name": "EventSystem", "components": [comp("Platform.EventSystem"),
                                               comp("Platform.StandaloneInputModule")]},
        disk(),
        sprite("ArrowStart", color(0.3, 0.7, 0.4), (-2.2, -1.7), scale=0.3),
        sprite("ArrowEnd", color(0.3, 0.5, 0.95), (0.9, -1.7), scale=0.3),
        arrow(),
        sprite("Spinner", color(0.6, 0.4, 0.9), (2.3, -2.4), "Sampler/Star", scale=0.8,
               extra=[comp("Velmoor.App.Spinner", EulersPerSecond=v3(0, 0, 90))]),
        sprite("RandomSpinner", color(0.95, 0.5, 0.75), (3.4, -2.4), "Sampler/Star", scale=0.8,
               extra=[comp("Velmoor.App.RotateZRandomSpeed", _speed={"Min": 30, "Max": 120})]),
    ] + glow() + [
        canvas(),
        {"name": "Showcase", "components": [comp(
            "App.ShellWidgetsShowcase", Disk=ref("Disk", "Velmoor.App.DiskPanelInformer"),
            Word=ref(f"{CANVAS}/Word", "Velmoor.App.DividedWordInformer"),
            Carousel=ref(f"{CANVAS}/Carousel", "Velmoor.App.UICarousel"),
            Arrow=ref("Arrow", "Velmoor.App.TutorialArrowWithHand"),
            Mentor=ref(f"{CANVAS}/Mentor", "Velmoor.App.BubbleMentorController"),
            Bubble=ref(f"{CANVAS}/Mentor/Bubble"), Voice=asset("ShellWidgets/Voice"),
            Switch=ref(f"{CANVAS}/Switch", "Velmoor.App.IOSStyleToggleComponent"),
            Glowing=ref("Glowing", "Platform.SpriteRenderer"),
            GlowComposite=ref("GlowComposite", "Platform.SpriteRenderer"))]},
    ]
    write_json("Scenes/ShellWidgets.scene.json", {"roots": roots})


if __name__ == "__main__":
    write_tone("Resources/ShellWidgets/Voice.wav", 0.8, 330, False)
    write_tone("Resources/ShellWidgets/Tick.wav", 0.04, 1200, True)
    scene()
