"""The English game's dressing room, for make_english_content.py: the bundle "wqk-customization"
(downloaded with the game) with the customization window's template
("Wordvale/Customization/CustomizationWindow.prefab"), its backgrounds of an item button and its
four click sounds.

The window: the avatar view on the left (a drag reporter over a clear rect; the avatar is cloned
into it and a camera that sees the overlay canvas's own space draws it), the panel on the right
with one toggle per part kind (a toggle group: one category at a time, Hat first) above the grid
the item buttons are cloned into, the magic button below the avatar and the back button in the
top left corner. The item button's template sits in an inactive holder, so only its clones show.
Pictures are drawn here (rounded squares and dots), sounds synthesised; the same bytes on every
run."""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import tone  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import call, icon_child, picture_image, ref, v2  # noqa: E402
from make_shell_content import back_key  # noqa: E402

BUNDLE = "wqk-customization"
FOLDER = "Wordvale/Customization/"
WINDOW_PATH = FOLDER + "CustomizationWindow.prefab"
WINDOW_TYPE = "AvatarCustomizerWindow"

# Part kinds with a toggle, in the panel's order, with the pictures they show.
CATEGORIES = [("Hat", "Hat"), ("Head", "CatFace"), ("Body", "TShirt"), ("Items", "Teddy"),
              ("Howerboard", "Rocket")]
# The item button's backgrounds: (name, fill, outline) as RGB.
BACKGROUNDS = [("Blocked", (0.62, 0.64, 0.68), (0.45, 0.47, 0.52)),
               ("Open", (0.86, 0.92, 1.0), (0.45, 0.6, 0.9)),
               ("OpenNew", (1.0, 0.93, 0.62), (0.95, 0.66, 0.12)),
               ("Selected", (0.7, 0.93, 0.62), (0.22, 0.66, 0.3))]
# The click sounds: (field, file, seconds, frequency, glide).
SOUNDS = [("ActiveItemClickSound", "ItemClick", 0.12, 880.0, 0.3),
          ("NotActiveItemClickSound", "LockedClick", 0.22, 220.0, -0.3),
          ("CategoryClickSound", "CategoryClick", 0.1, 660.0, 0.0),
          ("MagicClickSound", "MagicClick", 0.45, 520.0, 1.0)]


def png(width, height, pixel):
    """A PNG of pixel(x, y) -> (r, g, b, a) bytes, rows top first."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def rounded_square(fill, outline, size=96, radius=22, border=6):
    """A rounded square with an outline, soft at its edge."""
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        distance = radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if distance <= 0:
            return (0, 0, 0, 0)
        colour = outline if distance < border else fill
        alpha = min(1.0, distance)
        return tuple(int(round(c * 255)) for c in colour) + (int(round(alpha * 255)),)
    return png(size, size, pixel)


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


def sounds_path(name):
    return FOLDER + "Sounds/%s.wav" % name


def window(kit):
    ui, rect, comp, image, color = kit.ui, kit.rect, kit.comp, kit.image, kit.color
    ns = kit.NS

    def asset(path):
        return kit.asset(path, BUNDLE)

    def button(name, rect_values, fill, method, face):
        return ui(name, rect_values, [
            image(fill),
            comp("AdvancedButton", onClick=call(ref("", ns + WINDOW_TYPE), method))], [face])

    def category(index, part, caption):
        path = "Panel/Categories/" + part
        on = image(color(1.0, 0.8, 0.25), False)
        on["enabled"] = index == 0
        return ui(part, rect((250, 200), (-560 + 280 * index, 0)), [
            image(color(0.36, 0.45, 0.78)),
            comp("Platform.Toggle", targetGraphic=ref(path, "Platform.Image"),
                 group=ref("Panel/Categories", "Platform.ToggleGroup"), isOn=index == 0),
            comp(ns + "AvatarCustomizerCategoryHierarchy", AvatarPart=part,
                 Toggle=ref(path, "Platform.Toggle"),
                 ToggledImage=ref(path + "/On", "Platform.Image"),
                 NewItemSign=ref(path + "/NewSign"))], [
            ui("On", rect((250, 24), (0, -100), (0.5, 0)), [on]),
            ui("Icon", rect(anchor_min=(0.2, 0.15), anchor_max=(0.8, 0.9)),
               [picture_image(caption)]),
            ui("NewSign", rect((56, 56), (-12, -12), (1, 1)),
               [comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                     m_Color=color(0.93, 0.2, 0.22), m_RaycastTarget=False)], active=False)])

    part_item = "Templates/PartItem"
    item = ui("PartItem", rect((300, 300)), [
        comp("Platform.Image", m_Sprite=asset(sprite_path("Open")), m_Type="Sliced",
             m_Color=color(1, 1, 1)),
        comp("AdvancedButton", targetGraphic=ref(part_item, "Platform.Image")),
        comp(ns + "AvatarCustomizerPartItem",
             _iconImage=ref(part_item + "/Icon", "Platform.Image"),
             _backgroundImage=ref(part_item, "Platform.Image"),
             _signMark=ref(part_item + "/Sign"),
             _blockItemSprite=asset(sprite_path("Blocked")),
             _openItemSprite=asset(sprite_path("Open")),
             _openNewItemSprite=asset(sprite_path("OpenNew")),
             _openSelectedItemSprite=asset(sprite_path("Selected")),
             _blockedIconColor=color(0.35, 0.35, 0.4, 0.8))], [
        ui("Icon", rect((190, 190)), [comp("Platform.Image", m_PreserveAspect=True,
                                           m_RaycastTarget=False, m_Color=color(1, 1, 1))]),
        ui("Sign", rect((64, 64), (-22, -22), (1, 1)),
           [comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                 m_Color=color(0.93, 0.2, 0.22), m_RaycastTarget=False)], active=False)])

    sounds = {field: ref("Sounds/" + name, "Platform.AudioSource")
              for field, name, _s, _f, _g in SOUNDS}
    root = ui("CustomizationWindow", kit.stretch(), [
        comp(ns + WINDOW_TYPE,
             _avatarView=ref("AvatarView", "Platform.RectTransform"),
             _avatarScale=330.0,
             _avatarViewOffset={"x": 0, "y": -120, "z": 0},
             _partItemTemplate=ref(part_item, ns + "AvatarCustomizerPartItem"),
             _customizationPanel=ref("Panel/Items", "Platform.RectTransform"),
             _avatarOffset={"x": 0, "y": 0, "z": 0},
             _avatarRotationDamping=1.5,
             _categories=[ref("Panel/Categories/" + part,
                              ns + "AvatarCustomizerCategoryHierarchy")
                          for part, _c in CATEGORIES],
             Sounds=sounds)], [
        # Draws the avatar under the view (the overlay canvas lays out in screen pixels) and
        # clears the screen behind the window.
        {"name": "AvatarCamera",
         "components": [comp("Platform.Camera", orthographic=True, clearFlags="SolidColor",
                             backgroundColor=color(0.8, 0.88, 0.98), depth=0,
                             cullingMask=["Default"]),
                        comp(ns + "OverlayCanvasCamera")]},
        ui("AvatarView", rect((1300, 1700), (820, 0), (0, 0.5)), [
            image(color(1, 1, 1, 0)), comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")]),
        ui("Panel", rect((1520, 1840), (-70, 0), (1, 0.5), pivot=(1, 0.5)),
           [image(color(1, 1, 1, 0.85))], [
            ui("Categories", rect((1460, 200), (0, -150), (0.5, 1)),
               [comp("Platform.ToggleGroup", allowSwitchOff=False)],
               [category(i, part, caption) for i, (part, caption) in enumerate(CATEGORIES)]),
            ui("Items", rect((1400, 1440), (0, 60), (0.5, 0), pivot=(0.5, 0)), [
                comp("Platform.GridLayoutGroup", m_CellSize=v2(300, 300),
                     m_Spacing=v2(40, 40), m_Constraint="FixedColumnCount",
                     m_ConstraintCount=4, m_ChildAlignment="UpperCenter")])]),
        button("MagicButton", rect((420, 180), (820, 120), (0, 0)), color(0.62, 0.36, 0.86),
               "OnMagicRandomize", ui("Icon", rect(anchor_min=(0.3, 0.1), anchor_max=(0.7, 0.9)),
                                      [picture_image("Magic")])),
        back_key(button("BackButton", rect((180, 180), (130, -130), (0, 1)),
                        color(0.92, 0.34, 0.34), "OnBackButtonClicked", icon_child("Back"))),
        {"name": "Templates", "active": False, "layer": "UI",
         "rectTransform": rect(), "components": [], "children": [item]},
        {"name": "Sounds", "children": [
            {"name": name, "components": [comp("Platform.AudioSource", playOnAwake=False,
                                                clip=asset(sounds_path(name)))]}
            for _field, name, _s, _f, _g in SOUNDS]},
    ])
    return root


def documents(kit):
    docs = {".bundle.json": {}, WINDOW_PATH: window(kit)}
    for name, fill, outline in BACKGROUNDS:
        docs[sprite_path(name)] = rounded_square(fill, outline)
        # Sliced: the corners keep their round at any button size.
        docs[FOLDER + "Sprites/%s.sprite.json" % name] = {
            "pixelsPerUnit": 100, "border": {"x": 28, "y": 28, "z": 28, "w": 28}}
    for _field, name, seconds, frequency, glide in SOUNDS:
        docs[sounds_path(name)] = tone(seconds, frequency, glide=glide)
    return {BUNDLE: docs}
