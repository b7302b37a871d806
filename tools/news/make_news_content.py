#!/usr/bin/env python3
"""Writes the news feed's content: the news window and account tab templates, the settings
asset, the pictures they show, and the development backend's sample feed and remote files.

    tools/news/make_news_content.py [content folder]     (default: the repository's content/)
"""
import json
import struct
import sys
import zlib
from pathlib import Path

CONTENT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "content"


def png(width, height, pixel):
    """A PNG of pixel(x, y) -> (r, g, b, a), rows top first."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def disc(color, size=64):
    """A filled circle of the colour on transparent ground."""
    r = size / 2
    def pixel(x, y):
        inside = (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= (r - 1) ** 2
        return color + (255,) if inside else (0, 0, 0, 0)
    return png(size, size, pixel)


def rounded(color, width, height, radius):
    def pixel(x, y):
        cx = min(max(x, radius), width - 1 - radius)
        cy = min(max(y, radius), height - 1 - radius)
        return color + (255,) if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 else (0, 0, 0, 0)
    return png(width, height, pixel)


def ktx_rgba(width, height, pixel):
    """An uncompressed KTX 1 texture, rows bottom first."""
    data = b"".join(bytes(pixel(x, y)) for y in range(height) for x in range(width))
    header = b"\xabKTX 11\xbb\r\n\x1a\n" + struct.pack(
        "<13I", 0x04030201, 0x1401, 1, 0x1908, 0x8058, 0x1908, width, height, 0, 0, 1, 1, 0)
    return header + struct.pack("<I", len(data)) + data


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(data, (dict, list)):
        data = (json.dumps(data, indent=1, ensure_ascii=False) + "\n").encode()
    path.write_bytes(data)


# ---- documents -------------------------------------------------------------------------------

def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    v = lambda p: {"x": p[0], "y": p[1]}
    return {"anchorMin": v(anchor_min), "anchorMax": v(anchor_max), "pivot": v(pivot),
            "anchoredPosition": v(position), "sizeDelta": v(size)}


STRETCH = ((0, 0), (1, 1))


def node(name, layout, components=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "rectTransform": rect(*layout) if isinstance(layout, tuple) and len(layout) == 2 else layout,
         "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def ref(path, component):
    return {"ref": path, "component": component}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def image(c, sprite=None, raycast=True):
    fields = {"m_Color": c, "m_RaycastTarget": raycast}
    if sprite:
        fields["m_Sprite"] = {"asset": sprite}
    return {"type": "Platform.Image", "fields": fields}


def label(text, size, c=color(0.15, 0.15, 0.2), alignment="Left"):
    return {"type": "Platform.RichTextUI",
            "fields": {"m_text": text, "m_fontSize": size, "m_Color": c, "m_textAlignment": alignment}}


def localized(key):
    return {"type": "Quarn.Engine.Localization.LocalizedRichText", "fields": {"_key": key}}


def button(target=None, method=None):
    fields = {}
    if target:
        fields["onClick"] = [{"target": target, "method": method}]
    return {"type": "AdvancedButton", "fields": fields}


def colors(background, triangle, text):
    return {"TitleBackground": background, "TitleTriangle": triangle, "TitleText": text}


def item_template(base):
    """The hidden item template under the list panel; `base` is its path from the root."""
    p = lambda child: f"{base}/{child}" if child else base
    hierarchy = {
        "type": "Velmoor.Rarerar.News.NewsItemHierarchy",
        "fields": {
            "Date": ref(p("Title/Date"), "Platform.RichTextUI"),
            "TitleText": ref(p("Title/Text"), "Quarn.Engine.Localization.LocalizedRichText"),
            "TitleBackground": ref(p("Title"), "Quarn.Engine.UI.SliceableImage"),
            "ItemButton": ref(p("Title"), "AdvancedButton"),
            "ExpandedDescription": ref(p("StandardPanel/Description"), "Quarn.Engine.Localization.LocalizedRichText"),
            "ExpandedIcon": ref(p("StandardPanel/Icon"), "Platform.Image"),
            "ExpandedIconBack": ref(p("StandardPanel/Background"), "Platform.Image"),
            "ExpandedLoader": {"ref": p("StandardPanel/Loader")},
            "UnreadColors": colors(color(1, 0.85, 0.35), color(1, 0.85, 0.35), color(0.2, 0.15, 0.05)),
            "ReadColors": colors(color(0.9, 0.9, 0.92), color(0.9, 0.9, 0.92), color(0.35, 0.35, 0.4)),
            "PinnedColors": colors(color(0.35, 0.65, 1), color(0.35, 0.65, 1), color(1, 1, 1)),
            "BigImageDescription": ref(p("BigPanel/Description"), "Quarn.Engine.Localization.LocalizedRichText"),
            "BigImageIcon": ref(p("BigPanel/Picture"), "Platform.Image"),
            "BigImageActionButton": ref(p("BigPanel/ActionButton/Button"), "AdvancedButton"),
            "BigImageActionButtonImage": ref(p("BigPanel/ActionButton/Button"), "Platform.Image"),
            "BigImageLoader": {"ref": p("BigPanel/Loader")},
            "BigImageGroup": ref(p("BigPanel"), "Platform.VerticalLayoutGroup"),
            "EmbeddedImages": [{"Name": "logo", "Image": {"asset": "Sprites/News/Logo"}},
                               {"Name": "star", "Image": {"asset": "Sprites/News/Star"}}],
            "BigImageCustomButton": ref(p("BigPanel/CaptionButton/Button"), "AdvancedButton"),
            "BigImageCustomButtonTitle": ref(p("BigPanel/CaptionButton/Button/Text"), "Quarn.Engine.Localization.LocalizedRichText"),
            "StandardPanel": {"ref": p("StandardPanel")},
            "BigPanel": {"ref": p("BigPanel")},
        }}
    loader = lambda: node("Loader", rect((0.5, 0.5), (0.5, 0.5), size=(48, 48)),
                          [image(color(1, 1, 1, 0.8), "Sprites/News/Star", False)], active=False)
    return node("NewsItem", rect((0, 1), (1, 1), (0.5, 1), size=(0, 360)), [hierarchy], [
        node("Title", rect((0, 1), (1, 1), (0.5, 1), size=(0, 90)),
             [{"type": "Quarn.Engine.UI.SliceableImage", "fields": {"m_Color": color(1, 0.85, 0.35)}}, button()], [
                 node("Date", rect((0, 0), (0.25, 1), size=(-20, 0)), [label("", 26)]),
                 node("Text", rect((0.25, 0), (1, 1), size=(-20, 0)), [label("", 30), localized("")]),
             ]),
        node("StandardPanel", rect((0, 0), (1, 1), (0.5, 1), position=(0, -90), size=(0, -90)), [], [
            node("Background", STRETCH, [image(color(1, 1, 1, 0.35), None, False)]),
            node("Icon", rect((0, 0.5), (0, 0.5), position=(120, 0), size=(200, 200)), [image(color(1, 1, 1), None, False)]),
            node("Description", rect((0, 0), (1, 1), size=(-280, -20), position=(120, 0)), [label("", 26), localized("")]),
            loader(),
        ]),
        node("BigPanel", rect((0, 0), (1, 1), (0.5, 1), position=(0, -90), size=(0, -90)),
             [{"type": "Platform.VerticalLayoutGroup", "fields": {"m_ChildControlHeight": False, "m_ChildForceExpandHeight": False}}], [
                 node("Picture", rect((0, 1), (1, 1), size=(0, 160)), [image(color(1, 1, 1), None, False)]),
                 node("Description", rect((0, 1), (1, 1), size=(0, 60)), [label("", 26), localized("")]),
                 node("ActionButton", rect((0, 1), (1, 1), size=(0, 60)), [], [
                     node("Button", rect((0.5, 0.5), (0.5, 0.5), size=(200, 56)), [image(color(1, 1, 1)), button()])]),
                 node("CaptionButton", rect((0, 1), (1, 1), size=(0, 60)), [], [
                     node("Button", rect((0.5, 0.5), (0.5, 0.5), size=(320, 56)), [image(color(0.3, 0.75, 0.4)), button()], [
                         node("Text", STRETCH, [label("", 28, color(1, 1, 1), "Center"), localized("")])])]),
                 loader(),
             ]),
    ], active=False)


def window_parts(base, informer_type):
    """The header and the list; `base` is the path of their parent from the root."""
    p = lambda child: f"{base}/{child}" if base else child
    informer = {
        "type": informer_type,
        "fields": {
            "Caption": {"ref": p("Header/Caption")},
            "TitleStatus": ref(p("Header/Caption/Status"), "Quarn.Engine.Localization.LocalizedRichText"),
            "TitleVersion": ref(p("Header/Version"), "Quarn.Engine.Localization.LocalizedRichText"),
            "UpdateButton": ref(p("Header/UpdateButton"), "AdvancedButton"),
            "NewsItemPrefab": ref(p("ScrollView/Viewport/Items/NewsItem"), "Velmoor.Rarerar.News.NewsItemHierarchy"),
            "ScrollViewPort": ref(p("ScrollView/Viewport"), "Platform.RectTransform"),
            "ScrollDownGameObject": {"ref": p("ScrollView/ScrollDown")},
            "ItemsPanelRectTransform": ref(p("ScrollView/Viewport/Items"), "Platform.RectTransform"),
            "ScrollViewEventTrigger": ref(p("ScrollView"), "Platform.EventTrigger"),
            "ScrollRect": ref(p("ScrollView"), "Platform.ScrollRect"),
            "AppImage": ref(p("Header/AppImage"), "Platform.Image"),
        }}
    header = node("Header", rect((0, 1), (1, 1), (0.5, 1), size=(0, 200)), [image(color(0.95, 0.96, 1))], [
        node("AppImage", rect((0, 0.5), (0, 0.5), position=(110, 0), size=(150, 150)), [image(color(1, 1, 1), None, False)]),
        node("Version", rect((0, 0.5), (1, 1), size=(-460, 0), position=(30, 0)), [label("", 34), localized("News_Version")]),
        node("Caption", rect((0, 0), (1, 0.5), size=(-460, 0), position=(30, 0)), [], [
            node("Status", STRETCH, [label("", 28), localized("")])]),
        node("UpdateButton", rect((1, 0.5), (1, 0.5), position=(-150, 0), size=(240, 80)),
             [image(color(0.3, 0.75, 0.4)), button()], [
                 node("Text", STRETCH, [label("", 30, color(1, 1, 1), "Center"), localized("News_UpdateButton")])]),
    ])
    items_path = p("ScrollView/Viewport/Items")
    scroll = node("ScrollView", rect((0, 0), (1, 1), (0.5, 1), position=(0, -200), size=(0, -200)), [
        image(color(1, 1, 1, 0.01)),
        {"type": "Platform.ScrollRect", "fields": {
            "content": ref(items_path, "Platform.RectTransform"),
            "viewport": ref(p("ScrollView/Viewport"), "Platform.RectTransform"),
            "horizontal": False, "movementType": "Clamped"}},
        {"type": "Platform.EventTrigger"},
    ], [
        node("Viewport", STRETCH, [{"type": "Platform.RectMask2D"}], [
            node("Items", rect((0, 1), (1, 1), (0.5, 1)), [
                {"type": "Platform.VerticalLayoutGroup", "fields": {
                    "m_ChildControlHeight": False, "m_ChildForceExpandHeight": False, "m_Spacing": 16}},
                {"type": "Platform.ContentSizeFitter", "fields": {"m_VerticalFit": "PreferredSize"}},
            ], [item_template(f"{items_path}/NewsItem")]),
        ]),
        node("ScrollDown", rect((0.5, 0), (0.5, 0), position=(0, 40), size=(64, 64)),
             [image(color(1, 1, 1), "Sprites/News/Star", False)], active=False),
    ])
    return informer, header, scroll


def news_view():
    informer, header, scroll = window_parts("", "Velmoor.Rarerar.News.NewsWindowInformer")
    informer["fields"]  # the window's own close button below
    window = node("NewsView", STRETCH, [
        {"type": "Platform.Canvas", "fields": {"m_RenderMode": "ScreenSpaceOverlay", "m_OverrideSorting": True, "m_SortingOrder": 20}},
        {"type": "Platform.GraphicRaycaster"},
        image(color(0.85, 0.88, 0.97)),
        informer,
    ], [header, scroll,
        node("CloseButton", rect((1, 1), (1, 1), position=(-60, -60), size=(80, 80)),
             [image(color(0.9, 0.3, 0.3)),
              button(ref("", "Velmoor.Rarerar.News.NewsWindowInformer"), "OnCloseButtonClicked"),
              {"type": "Quarn.Engine.UI.BackKeyButton"}])])
    return window


def account_widget():
    informer, header, scroll = window_parts("Panel", "Velmoor.Rarerar.News.NewsWindowInformer")
    return node("AccountNewsWidget", STRETCH, [
        {"type": "Velmoor.Rarerar.News.AccountNewsWidgetHierarchy",
         "fields": {"Informer": ref("Panel", "Velmoor.Rarerar.News.NewsWindowInformer")}}],
        [node("Panel", STRETCH, [image(color(0.85, 0.88, 0.97)), informer], [header, scroll])])


write(CONTENT / "Resources/Prefabs/UI/NewsView.prefab.json", news_view())
write(CONTENT / "Resources/Prefabs/UI/Account/AccountNewsWidget.prefab.json", account_widget())
write(CONTENT / "Resources/Configs/NewsSettings.asset.json", {
    "type": "Velmoor.Rarerar.News.NewsSettings",
    "fields": {"AppdId": "funvale", "AppSprite": {"asset": "Sprites/News/AppIcon"}}})
write(CONTENT / "Resources/Sprites/News/AppIcon.png", rounded((255, 170, 60), 128, 128, 28))
write(CONTENT / "Resources/Sprites/News/Logo.png", disc((90, 160, 255)))
write(CONTENT / "Resources/Sprites/News/Star.png", disc((255, 220, 80), 32))

# ---- the development backend's sample feed ---------------------------------------------------
write(CONTENT / "Server/Files/News/welcome.png", rounded((120, 200, 140), 200, 120, 20))
write(CONTENT / "Server/Files/News/back.png", rounded((235, 240, 255), 64, 64, 8))
write(CONTENT / "Server/Files/Worksheets/sample.ktx",
      ktx_rgba(32, 32, lambda x, y: (255, 255 - y * 8, x * 8, 255)))
news = [
    {"id": "welcome", "platform": "Android", "game": "funvale", "news_date": "2026-12-01",
     "type": "Standard", "news_tid": "News_Welcome_Title", "title_tid": "News_Welcome_Title",
     "description_tid": "News_Welcome_Text", "icon_url": "/files/News/welcome.png",
     "background_url": "/files/News/back.png", "action_url": "", "action_icon_url": "",
     "language": "", "country": "", "pinned": True, "button_tid": ""},
    {"id": "stories", "platform": "Android", "game": "funvale", "news_date": "2026-11-20",
     "type": "BigPicture", "news_tid": "News_Stories_Title", "title_tid": "News_Stories_Title",
     "description_tid": "News_Stories_Text", "icon_url": "embedded://logo",
     "background_url": "", "action_url": "https://example.org/funvale/stories",
     "action_icon_url": "", "language": "", "country": "", "pinned": False,
     "button_tid": "News_Stories_Button"},
]
for day in range(1, 13):
    news.append({"id": f"tip{day}", "platform": "Android", "game": "funvale",
                 "news_date": f"2026-10-{day:02d}", "type": "Standard",
                 "news_tid": "News_Tip_Title", "title_tid": "News_Tip_Title",
                 "description_tid": "News_Tip_Text", "icon_url": "embedded://star",
                 "background_url": "", "action_url": "", "action_icon_url": "",
                 "language": "", "country": "", "pinned": False, "button_tid": ""})
write(CONTENT / "Server/News/news.json", {"news": news})
