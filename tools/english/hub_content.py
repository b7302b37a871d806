"""The English hub, for make_english_content.py: the main window's template
("Wordvale/MainMenu/Prefab/MainMenuWindow.prefab" in the game's bundle) with its carousel tile,
carousel panel, level gauge, customization and close buttons, sleeping background, hint arrows and
locked-tile sound; and the seven location headers (the general description's MiniGames), each
with its icon, preview and start sound. A header is ComingSoon until its location is written by
tools/english_locations/, whose header_fields(kit, name) then fill it (its description, bundles).

The window has no background of its own: the avatar stands in the world behind it, drawn by the
game's camera. The carousel's panel covers only the lower band, where the tiles run, so a tap on
the avatar above it reaches the avatar. Pictures are drawn here (discs, shapes, gradients), sounds
synthesised; the same bytes on every run."""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import tone  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import call, ref  # noqa: E402
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "english_locations"))
import make_english_locations_content as locations  # noqa: E402
from make_shell_content import face, icon_child  # noqa: E402

FOLDER = "Wordvale/MainMenu/"
WINDOW_PATH = FOLDER + "Prefab/MainMenuWindow.prefab"
BUTTON_CONTROLLER_PATH = FOLDER + "Animations/CustomizationButton.controller"
LOCKED_SOUND_PATH = FOLDER + "Sounds/LockedItem.wav"
HIERARCHY = "MainMenuWindowHierarchy"

# The locations: (name, index, colour, icon shape, start tone in Hz). The name is the header's
# MiniGameName and its miniGameType.
LOCATIONS = [
    ("Market", 0, (0.96, 0.55, 0.2), "basket", 523.25),
    ("Bathroom", 1, (0.3, 0.7, 0.95), "drop", 587.33),
    ("Drawing", 2, (0.93, 0.33, 0.5), "pencil", 659.25),
    ("Laundry", 3, (0.45, 0.75, 0.4), "shirt", 698.46),
    ("Emotions", 4, (0.98, 0.8, 0.25), "smile", 783.99),
    ("Labyrinth", 5, (0.55, 0.45, 0.85), "maze", 880.0),
    ("VideoCall", 6, (0.2, 0.65, 0.6), "screen", 987.77),
]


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


def rgba(colour, alpha=1.0):
    return tuple(int(round(max(0.0, min(1.0, c)) * 255)) for c in colour) + (
        int(round(max(0.0, min(1.0, alpha)) * 255)),)


def inside(shape, u, v):
    """Whether the point (u, v), both in -1 ... 1 with v up, lies in the location's symbol."""
    if shape == "basket":
        return (-0.6 <= u <= 0.6 and -0.55 <= v <= 0.05 and abs(u) <= 0.6 - 0.3 * (-v - 0.05)) or \
            (0.3 <= math.hypot(u, v - 0.05) <= 0.45 and v >= 0.05)
    if shape == "drop":
        return math.hypot(u, v + 0.2) <= 0.42 or (v >= -0.2 and abs(u) <= 0.42 * (0.65 - v) / 0.85)
    if shape == "pencil":
        s, t = (u + v) / math.sqrt(2), (v - u) / math.sqrt(2)
        return abs(t) <= 0.16 and -0.55 <= s <= 0.45 or (0.45 <= s <= 0.7 and abs(t) <= 0.16 * (0.7 - s) / 0.25)
    if shape == "shirt":
        return (-0.35 <= u <= 0.35 and -0.6 <= v <= 0.35) or (0.35 <= abs(u) <= 0.7 and 0.0 <= v <= 0.35)
    if shape == "smile":
        r = math.hypot(u, v)
        eyes = math.hypot(abs(u) - 0.25, v - 0.2) <= 0.1
        mouth = 0.3 <= math.hypot(u, v + 0.05) <= 0.42 and v <= -0.1
        return r <= 0.7 and not eyes and not mouth
    if shape == "maze":
        ring = [0.2, 0.42, 0.64]
        r = max(abs(u), abs(v))
        gap = abs(u) <= 0.1 and v > 0
        return any(abs(r - k) <= 0.06 for k in ring) and not gap
    if shape == "screen":
        return (abs(u) <= 0.62 and -0.3 <= v <= 0.45 and not (abs(u) <= 0.5 and -0.2 <= v <= 0.35)) or \
            (abs(u) <= 0.12 and -0.55 <= v <= -0.3) or (abs(u) <= 0.35 and -0.62 <= v <= -0.52)
    return False


def icon(colour, shape, size=96):
    """A disc of the location's colour with its white symbol, soft at the rim."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if r > 1.0:
            return (0, 0, 0, 0)
        edge = min(1.0, (1.0 - r) * size / 2)
        if inside(shape, u / 0.8, v / 0.8):
            return rgba((1, 1, 1), edge)
        return rgba(colour, edge)
    return png(size, size, pixel)


def preview(colour, shape, width=240, height=160):
    """The location's big picture: a rounded card, sky above and the location's colour below,
    with its symbol large in the middle."""
    radius = 18

    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        if math.hypot(x + 0.5 - cx, y + 0.5 - cy) > radius:
            return (0, 0, 0, 0)
        u = (x + 0.5 - width / 2) / (height / 2)
        v = 1 - (y + 0.5) / height * 2
        if inside(shape, u / 0.75, v / 0.75):
            return rgba((1, 1, 1))
        t = (y + 0.5) / height
        if t < 0.62:
            return rgba((0.75 + 0.2 * t, 0.88 + 0.1 * t, 1.0))
        return rgba(tuple(c * (1.05 - 0.3 * (t - 0.62)) for c in colour))
    return png(width, height, pixel)


def half_disc(colour, size=128):
    """The gauge's fill: the upper half of a disc with a hole, its flat side at the bottom."""
    height = size // 2

    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / height
        r = math.hypot(u, v)
        return rgba(colour) if 0.55 <= r <= 1.0 else (0, 0, 0, 0)
    return png(size, height, pixel)


def arrow(colour, width=64, height=96):
    """The hint's arrow, pointing down."""
    def pixel(x, y):
        u = (x + 0.5) / width * 2 - 1
        t = (y + 0.5) / height
        shaft = abs(u) <= 0.28 and t <= 0.55
        head = t >= 0.5 and abs(u) <= (1.0 - t) / 0.5
        return rgba(colour) if shaft or head else (0, 0, 0, 0)
    return png(width, height, pixel)


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


def header_path(name):
    return FOLDER + "MiniGames/%s.asset" % name


def button_controller():
    """Idle, and a pulse on "Action" (an award flew into the button)."""
    pulse = {"name": "Pulse", "length": 0.4, "wrapMode": "Once", "events": [], "curves": [
        {"path": "", "type": "Transform", "property": axis,
         "keys": [[0, 1], [0.2, 1.25], [0.4, 1]]}
        for axis in ("m_LocalScale.x", "m_LocalScale.y")]}
    idle = {"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [], "curves": []}
    return {"name": "CustomizationButton",
            "parameters": [{"name": "Action", "type": "Trigger"}],
            "clips": [idle, pulse],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "motion": "Idle", "transitions": []},
                {"name": "Pulse", "motion": "Pulse",
                 "transitions": [{"to": "Idle", "conditions": [], "exitTime": 1.0}]}],
                "anyStateTransitions": [{"to": "Pulse", "canTransitionToSelf": True,
                                         "conditions": [{"mode": "If", "parameter": "Action"}]}]}]}


def tile(kit, path):
    """One carousel tile: the preview above, the icon on its line, the state panels and the
    download widget. Every reference is from the window's root."""
    ui, rect, comp, image, label, color = kit.ui, kit.rect, kit.comp, kit.image, kit.label, kit.color
    ns = kit.NS

    def sprite_image(name, colour=(1, 1, 1), raycast=False, extra=None):
        fields = {"m_Sprite": kit.asset(sprite_path(name)), "m_Color": color(*colour),
                  "m_RaycastTarget": raycast}
        fields.update(extra or {})
        return comp("Platform.Image", **fields)

    def disc(colour, raycast=False):
        return comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"}, m_Color=colour,
                    m_RaycastTarget=raycast)

    return ui("ItemTemplate", rect((360, 900), (0, 0)), [
        comp("Platform.CanvasGroup"),
        comp(ns + "MainMenuItemHierarchy",
             Button=ref(path + "/Icon", "Quarn.Components.Events.PointerEventProxyComponent"),
             ItemCanvasGroup=ref(path, "Platform.CanvasGroup"),
             Icon=ref(path + "/Icon", "Platform.Image"),
             IconGlow=ref(path + "/Glow", "Platform.Image"),
             IconCircleIndicator=ref(path + "/Icon/Circle"),
             IconLockIndicator=ref(path + "/Icon/Lock"),
             PreviewImage=ref(path + "/Preview/Picture", "Platform.Image"),
             PreviewTransform=ref(path + "/Preview", "Platform.RectTransform"),
             PreviewCanvasGroup=ref(path + "/Preview", "Platform.CanvasGroup"),
             LockedPanel=ref(path + "/Locked"),
             LockedPanelText=ref(path + "/Locked/Text", "Platform.RichTextUI"),
             ComingSoonPanel=ref(path + "/ComingSoon"),
             Line=ref(path + "/Line", "Platform.Image"),
             PreviewActivePanel=ref(path + "/Preview/Active"),
             ItemAnimationChanger=ref(path + "/Download",
                                      "Velmoor.Rarerar.AssetBundles.BundleReadyStageVisualizer"))], [
        ui("Line", rect((360, 10), (0, -240)), [image(color(1, 1, 1, 0), False)]),
        ui("Preview", rect((760, 500), (0, 200)), [comp("Platform.CanvasGroup")], [
            ui("Picture", kit.stretch(), [comp("Platform.Image", m_Color=color(1, 1, 1),
                                               m_RaycastTarget=False)]),
            ui("Active", rect((120, 120), (0, 0)), [disc(color(1, 1, 1, 0.85))], [
                ui("Play", rect((60, 60), (6, 0)), [
                    comp("Platform.Image", m_Sprite={"asset": "Sampler/Star"},
                         m_Color=color(0.2, 0.6, 0.3), m_RaycastTarget=False)])])]),
        ui("Glow", rect((330, 330), (0, -240)), [disc(color(1, 0.95, 0.6, 0))]),
        ui("Icon", rect((260, 260), (0, -240)), [
            comp("Platform.Image", m_Color=color(1, 1, 1), m_RaycastTarget=True),
            comp("Quarn.Components.Events.PointerEventProxyComponent")], [
            ui("Circle", rect((70, 70), (-100, -100)), [disc(color(0.35, 0.8, 0.45))]),
            ui("Lock", rect((96, 96), (95, -95)), [disc(color(0.3, 0.32, 0.38))], [
                icon_child("Lock")])]),
        ui("ComingSoon", rect((340, 80), (0, -420)), [image(color(0.2, 0.22, 0.3, 0.75), False)], [
            ui("Label", kit.stretch(), [label("Soon", 48)])], active=False),
        ui("Locked", rect((340, 80), (0, -420)), [image(color(0.5, 0.2, 0.2, 0.75), False)], [
            ui("Text", kit.stretch(), [label("", 40)])], active=False),
        ui("Download", rect((90, 90), (110, -140)), [
            comp("Velmoor.Rarerar.AssetBundles.BundleReadyStageVisualizer",
                 _progressImage=ref(path + "/Download/Progress", "Platform.Image"))], [
            # The fill grows around a white disc with the download arrow, which shows from the
            # tap on, before the first byte has come.
            ui("Progress", kit.stretch(), [
                comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"}, m_Type="Filled",
                     m_FillMethod="Radial360", m_FillAmount=0.0,
                     m_Color=color(0.3, 0.8, 0.4), m_RaycastTarget=False)], [
                ui("Disc", rect((64, 64)), [disc(color(1, 1, 1, 0.95))], [
                    ui("Arrow", kit.stretch(), [label("\u2193", 44, color(0.2, 0.5, 0.3))])])],
               active=False)]),
    ])


def window(kit):
    ui, rect, comp, image, label, color = kit.ui, kit.rect, kit.comp, kit.image, kit.label, kit.color
    ns = kit.NS
    root_hierarchy = ns + HIERARCHY
    panel = "SwipePanel"
    items = panel + "/Items"
    tile_path = items + "/ItemTemplate"
    buttons = "MenuButtons"
    level = buttons + "/Level"

    def round_button(name, rect_values, fill, text, on_click=None, children=()):
        fields = {"onClick": on_click} if on_click else {}
        return ui(name, rect_values, [
            comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"}, m_Color=fill),
            comp("AdvancedButton", **fields)],
            [face(text, 90)] + list(children))

    return ui("MainMenuWindow", kit.stretch(), [
        comp(root_hierarchy,
             MainMenuItemPrefab=ref(tile_path),
             SwipePanelHierarchy=ref(panel, ns + "MainMenuItemSwipePanelHierarchy"),
             AvatarLevelPanel=ref(level + "/Panel"),
             AvatarLevel=ref(level + "/Panel/Value", "Platform.RichTextUI"),
             AvatarExperienceProgress=ref(level + "/Gauge/Progress", "Platform.RectTransform"),
             AvatarExperienceProgressCutter=ref(level + "/Gauge/Cutter"),
             MaxLevelReached=ref(level + "/MaxLevel"),
             MaxLevelExperience=ref(level + "/Gauge/Full"),
             CustomizationButtonAnimator=ref(buttons + "/CustomizationButton", "Platform.Animator"),
             CustomizationButton=ref(buttons + "/CustomizationButton", "AdvancedButton"),
             CustomizationButtonNew=ref(buttons + "/CustomizationButton/New"),
             BackgroundSleep=ref("BackgroundSleep"),
             MenuButtonsCanvasGroup=ref(buttons, "Platform.CanvasGroup"),
             HintArrows=ref("HintArrows"),
             ClickOnLockedItemSound=ref("LockedItemSound", "Platform.AudioSource"))], [
        ui("BackgroundSleep", kit.stretch(), [image(color(0.08, 0.1, 0.25, 0.55), False)], [
            ui("Moon", rect((220, 220), (-260, -240), (1, 1)), [
                comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                     m_Color=color(0.98, 0.95, 0.7), m_RaycastTarget=False)])], active=False),
        ui(panel, rect((0, 1150), (0, 0), (0, 0), (1, 0), pivot=(0.5, 0)), [
            image(color(1, 1, 1, 0)),
            comp("Quarn.Components.Events.PointerEventProxyComponent"),
            comp("Platform.CanvasGroup"),
            comp(ns + "MainMenuItemSwipePanelHierarchy",
                 PointerEventProxy=ref(panel, "Quarn.Components.Events.PointerEventProxyComponent"),
                 SwipeLeftButton=ref(panel + "/Left", "AdvancedButton"),
                 SwipeRightButton=ref(panel + "/Right", "AdvancedButton"),
                 SwipePanelCanvasGroup=ref(panel, "Platform.CanvasGroup"),
                 FlipDirectionForRtlLanguages=True)], [
            ui("Items", rect((10, 10), (500, 560), (0.5, 0)), [], [tile(kit, tile_path)]),
            round_button("Left", rect((150, 150), (-150, 320), (0.5, 0)),
                         color(1, 1, 1, 0.8), "Previous"),
            round_button("Right", rect((150, 150), (1150, 320), (0.5, 0)),
                         color(1, 1, 1, 0.8), "Forward")]),
        ui(buttons, kit.stretch(), [comp("Platform.CanvasGroup", m_Alpha=0.0,
                                         m_BlocksRaycasts=True)], [
            back_key(round_button("CloseButton", rect((180, 180), (150, -150), (0, 1)),
                         color(0.92, 0.34, 0.34), "x",
                         call(ref("", root_hierarchy), "OnClosePressed"))),
            ui("CustomizationButton", rect((220, 220), (-170, -170), (1, 1)), [
                comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                     m_Color=color(0.62, 0.36, 0.86)),
                comp("AdvancedButton"),
                comp("Platform.Animator", controller=kit.asset(BUTTON_CONTROLLER_PATH))], [
                icon_child("Customize"),
                ui("New", rect((70, 70), (-20, -20), (1, 1)), [
                    comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                         m_Color=color(0.93, 0.2, 0.22), m_RaycastTarget=False)],
                   active=False)]),
            ui("Level", rect((360, 260), (0, -170), (0.5, 1)), [], [
                ui("Gauge", rect((320, 160), (0, 20)), [], [
                    ui("Back", kit.stretch(), [comp("Platform.Image",
                                                   m_Sprite=kit.asset(sprite_path("GaugeBack")),
                                                   m_Color=color(1, 1, 1), m_RaycastTarget=False)]),
                    # Turned about its bottom middle: a half disc that fills the gauge as it
                    # turns from the left side (0) to the right (180 degrees).
                    ui("Progress", rect((320, 160), (0, -80), pivot=(0.5, 1)), [
                        comp("Platform.Image", m_Sprite=kit.asset(sprite_path("GaugeFill")),
                             m_Color=color(1, 1, 1), m_RaycastTarget=False)]),
                    ui("Cutter", rect((40, 40), (-140, -70)), [
                        comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                             m_Color=color(0.35, 0.8, 0.45), m_RaycastTarget=False)]),
                    ui("Full", kit.stretch(), [comp("Platform.Image",
                                                   m_Sprite=kit.asset(sprite_path("GaugeFull")),
                                                   m_Color=color(1, 1, 1),
                                                   m_RaycastTarget=False)], active=False)]),
                ui("Panel", rect((160, 110), (0, -40)), [], [
                    ui("Value", kit.stretch(), [label("1", 90, color(0.15, 0.2, 0.35))])]),
                ui("MaxLevel", rect((300, 90), (0, -60)), [], [
                    ui("Label", kit.stretch(), [label("MAX", 70, color(0.95, 0.6, 0.1))])],
                   active=False)])]),
        ui("HintArrows", rect((10, 10)), [], [
            ui("Arrow", rect((96, 144), (0, 220)), [
                comp("Platform.Image", m_Sprite=kit.asset(sprite_path("HintArrow")),
                     m_Color=color(1, 1, 1), m_RaycastTarget=False)])], active=False),
        {"name": "LockedItemSound", "components": [
            comp("Platform.AudioSource", playOnAwake=False,
                 clip=kit.asset(LOCKED_SOUND_PATH))]},
    ])


def header(kit, name, index, shape):
    fields = {"MiniGameName": name, "miniGameType": name, "MinimalAvatarLevel": 1,
              "ComingSoon": True, "Index": index,
              "StartSound": kit.reference(FOLDER + "Sounds/Start%s.wav" % name),
              "Icon": kit.reference(sprite_path("Icon" + name)),
              "IconVerticalOffset": 0,
              "Preview": kit.reference(sprite_path("Preview" + name)),
              "StartGameConversations": [], "BundleNames": []}
    fields.update(locations.header_fields(kit, name))
    return {"type": kit.NS + "MiniGameHeaderDescription", "fields": fields}


def documents(kit):
    docs = {
        WINDOW_PATH: window(kit),
        BUTTON_CONTROLLER_PATH: (__import__("json").dumps(button_controller(), indent=1) +
                                 "\n").encode("utf-8"),
        LOCKED_SOUND_PATH: tone(0.25, 196.0, glide=-0.3),
        sprite_path("GaugeBack"): half_disc((0.85, 0.88, 0.95)),
        sprite_path("GaugeFill"): half_disc((0.35, 0.8, 0.45)),
        sprite_path("GaugeFull"): half_disc((0.98, 0.75, 0.2)),
        sprite_path("HintArrow"): arrow((1.0, 0.82, 0.2)),
    }
    for name, index, colour, shape, frequency in LOCATIONS:
        docs[header_path(name)] = header(kit, name, index, shape)
        docs[sprite_path("Icon" + name)] = icon(colour, shape)
        docs[sprite_path("Preview" + name)] = preview(colour, shape)
        docs[FOLDER + "Sounds/Start%s.wav" % name] = tone(0.3, frequency, glide=0.25)
    return {kit.BUNDLE: docs}


def general_fields(kit):
    return {"MiniGames": [kit.asset(header_path(name)) for name, *_rest in LOCATIONS]}
