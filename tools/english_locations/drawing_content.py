"""The English game's drawing location, for make_english_locations_content.py: the bundle
"wqk-drawing" with the description ("Wordvale/Drawing/DrawingDescription.asset"), four colouring
pages whose outlines are drawn here with closed zones (a house and a fish at level 1, a flower
at 2, a sun at 3) and their words, the gallery window with two item templates (a coming-soon
item closes the gallery), the window with its back button, the page scene (the picture on its
paper, the touch area, the pencil panel with its slide buttons, the eraser, the close and photo
buttons, the photo button's hint animator on "ShowButtonHint", the burst and sparkle particle
systems, the colouring sound), two pencil sets (plain colours; then patterned pencils and two
sparkle pencils), the photo view with its camera, and synthesised sounds. PHRASES: the hint
"Say_Drawing_LetsTryThis" and the pages' words, spoken by the robot voice.

Positions are world units of the English game's camera (orthographic size 5); the gallery is a
window of the app's canvas (2048 units high). Every clickable world object is on the "UI"
layer, which the game camera's raycaster sees. Pictures are drawn by code and sounds
synthesised (a fixed noise generator), the same bytes on every run."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import tone, wav_bytes  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import ref  # noqa: E402
from make_shell_content import back_key, icon_child, icon_node  # noqa: E402

NAME = "Drawing"
BUNDLE = "wqk-drawing"
FOLDER = "Wordvale/Drawing/"
DESCRIPTION_PATH = FOLDER + "DrawingDescription.asset"
WINDOW_PATH = FOLDER + "Prefabs/DrawingWindow.prefab"
MENU_PATH = FOLDER + "Prefabs/DrawingMenuLocation.prefab"
LOCATION_PATH = FOLDER + "Prefabs/DrawingLocation.prefab"
PHOTO_PATH = FOLDER + "Prefabs/TakePhoto.prefab"
HINT_CONTROLLER_PATH = FOLDER + "Animations/TakePhotoButtonHint.controller"
HINT_TID = "Say_Drawing_LetsTryThis"

PAGE_SIZE = 512
PAGE_UNITS = 56.0  # pixels per world unit: the page is about 9.1 units high
LINE = 3.2         # half the outline's width in pixels
PICTURE_X = -1.2
PHOTO_SCALE = 0.62

# (id, English word, avatar level, minimal zones, select tone in Hz).
PAGES = [("house", "house", 1, 3, 523.25), ("fish", "fish", 1, 3, 587.33),
         ("flower", "flower", 2, 4, 659.25), ("sun", "sun", 3, 3, 698.46)]

# The hint's own clips (robot voice and the child's language) are the hub's, which says it before
# this bundle is on the device: tools/english writes them into the game's content bundles.
PHRASES = [("Word_Drawing_%s" % word.capitalize(), word.capitalize()) for _id, word, *_ in PAGES]

# Pencil sets: (name, (r, g, b), pattern or None, sparkles).
PENCIL_SETS = [
    [("Red", (0.92, 0.22, 0.2), None, False), ("Orange", (0.98, 0.58, 0.15), None, False),
     ("Yellow", (0.99, 0.86, 0.2), None, False), ("Green", (0.3, 0.72, 0.3), None, False),
     ("Blue", (0.22, 0.5, 0.92), None, False)],
    [("Purple", (0.6, 0.32, 0.82), "Stripes", False), ("Pink", (0.98, 0.5, 0.7), "Dots", False),
     ("Brown", (0.55, 0.35, 0.2), "Stripes", False), ("Gold", (1.0, 0.8, 0.25), "Glitter", True),
     ("Silver", (0.78, 0.82, 0.9), "Dots", True)],
]


# ---- pictures -----------------------------------------------------------------------------------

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


def circle(cx, cy, r):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r)


def ellipse(cx, cy, a, b):
    return lambda x, y: abs(math.hypot((x - cx) / a, (y - cy) / b) - 1.0) * min(a, b)


def segment(x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy

    def distance(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy)
    return distance


def polygon(*points):
    sides = [segment(*points[i], *points[(i + 1) % len(points)]) for i in range(len(points))]
    return lambda x, y: min(side(x, y) for side in sides)


def box(x0, y0, x1, y1):
    return polygon((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def clipped(shape, inside):
    """The shape's line only where inside(x, y) holds (a line across another shape)."""
    return lambda x, y: shape(x, y) if inside(x, y) else 99.0


def shapes_of(page):
    """The page's outline as distance functions (pixels, y down); the closed curves between
    them are the page's zones, and the corners stay outside every one (the background)."""
    if page == "house":
        return [box(100, 220, 412, 440), polygon((80, 222), (256, 72), (432, 222)),
                box(222, 320, 290, 440), box(130, 255, 200, 320), box(312, 255, 382, 320),
                segment(165, 255, 165, 320), segment(347, 255, 347, 320),
                circle(256, 165, 26), box(330, 100, 370, 170)]
    if page == "fish":
        def in_body(x, y):
            return math.hypot((x - 230) / 150.0, (y - 256) / 95.0) < 1.0
        return [ellipse(230, 256, 150, 95), polygon((372, 256), (470, 170), (470, 342)),
                circle(150, 232, 18), clipped(segment(240, 140, 240, 372), in_body),
                clipped(segment(300, 140, 300, 372), in_body),
                polygon((200, 165), (260, 110), (290, 170)), circle(90, 120, 20),
                circle(60, 70, 14)]
    if page == "flower":
        petals = [circle(256 + 95 * math.cos(k * math.pi / 3), 190 + 95 * math.sin(k * math.pi / 3),
                         52) for k in range(6)]
        return petals + [circle(256, 190, 48), box(248, 300, 264, 470),
                         ellipse(320, 400, 52, 22), box(120, 470, 392, 490)]
    if page == "sun":
        rays = [polygon((256 + 150 * math.cos(a - 0.18), 256 + 150 * math.sin(a - 0.18)),
                        (256 + 225 * math.cos(a), 256 + 225 * math.sin(a)),
                        (256 + 150 * math.cos(a + 0.18), 256 + 150 * math.sin(a + 0.18)))
                for a in [k * math.pi / 4 for k in range(8)]]
        return rays + [circle(256, 256, 150), circle(256, 256, 100), circle(220, 230, 14),
                       circle(292, 230, 14)]
    raise ValueError(page)


def outline(page):
    shapes = shapes_of(page)

    def pixel(x, y):
        u, v = x + 0.5, y + 0.5
        d = min(shape(u, v) for shape in shapes)
        if d > LINE + 1.0:
            return (0, 0, 0, 0)
        # Opaque inside the line, a one-pixel soft rim; only the opaque part is a border.
        return rgba((0.1, 0.1, 0.12), 1.0 if d <= LINE else LINE + 1.0 - d)
    return png(PAGE_SIZE, PAGE_SIZE, pixel)


def pencil_picture(colour, pattern, sparkles, width=160, height=48):
    """A pencil lying left, its tip at the left: the coloured body, a wooden cone and the lead;
    a patterned pencil shows its pattern, a sparkle pencil a star."""
    def pixel(x, y):
        u, v = x + 0.5, y + 0.5
        half = height / 2 - 4
        if u < 44:
            reach = half * (u - 4) / 40.0
            if abs(v - height / 2) > reach:
                return (0, 0, 0, 0)
            return rgba(colour) if u < 18 else rgba((0.93, 0.8, 0.6))
        if abs(v - height / 2) > half or u > width - 4:
            return (0, 0, 0, 0)
        if sparkles and math.hypot(u - 100, v - height / 2) < 9:
            return rgba((1, 1, 1))
        if pattern == "Stripes" and int(u / 8) % 2 == 0:
            return rgba(tuple(c * 0.7 for c in colour))
        if pattern == "Dots" and math.hypot((u % 16) - 8, (v % 16) - 8) < 3.5:
            return rgba((1, 1, 1))
        shade = 1.0 - 0.25 * abs(v - height / 2) / half
        return rgba(tuple(c * shade for c in colour))
    return png(width, height, pixel)


def pattern_picture(kind, size=32):
    """The brush's pattern, tiled over a filled zone: white where the pencil's own colour shows,
    half-transparent where the page's paper shows through a sparkle pencil's glitter."""
    def pixel(x, y):
        if kind == "Stripes":
            return (255, 255, 255, 255) if (x + y) % 16 < 10 else (170, 170, 170, 255)
        if kind == "Dots":
            return (255, 255, 255, 255) if math.hypot(x % 16 - 7.5, y % 16 - 7.5) > 4 else \
                (210, 210, 210, 255)
        # Glitter: a warm gold at half opacity with bright specks.
        speck = (x * 7 + y * 13) % 29 == 0 or (x * 11 + y * 5) % 31 == 0
        return (255, 250, 220, 255) if speck else (235, 190, 70, 128)
    return png(size, size, pixel)


def arrow(width=96, height=144):
    def pixel(x, y):
        u = (x + 0.5) / width * 2 - 1
        t = (y + 0.5) / height
        shaft = abs(u) <= 0.28 and t <= 0.55
        head = t >= 0.5 and abs(u) <= (1.0 - t) / 0.5
        return rgba((1.0, 0.82, 0.2)) if shaft or head else (0, 0, 0, 0)
    return png(width, height, pixel)


# ---- sounds -------------------------------------------------------------------------------------

RATE = 16000


def noise(seed=1):
    """A fixed pseudo-random sequence in -1 ... 1 (the same bytes on every run)."""
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def scribble(seconds=1.0):
    """The colouring sound: soft filtered noise, its loudness wobbling like strokes; it loops
    (whole wobbles, silent at both ends)."""
    source, low, out = noise(7), 0.0, []
    count = int(seconds * RATE)
    for i in range(count):
        low += 0.08 * (next(source) - low)
        out.append(0.5 * low * (0.5 - 0.5 * math.cos(2 * math.pi * 5 * i / count)))
    return wav_bytes(out, RATE)


def shutter():
    """The camera: two clicks of noise, a short hiss between."""
    source, out = noise(3), []
    for i in range(int(0.25 * RATE)):
        t = i / RATE
        envelope = math.exp(-t * 120) + 0.6 * math.exp(-max(0.0, t - 0.12) * 90) * (t >= 0.12)
        out.append(0.6 * next(source) * envelope)
    return wav_bytes(out, RATE)


def splash(frequency):
    """A paint sound: a soft pop with a falling tone."""
    source, out = noise(int(frequency)), []
    count = int(0.22 * RATE)
    for i in range(count):
        t = i / RATE
        f = frequency * (1.0 - 0.5 * i / count)
        out.append((0.25 * math.sin(2 * math.pi * f * t) + 0.1 * next(source)) *
                   math.exp(-t * 14) * min(1.0, i / 40))
    return wav_bytes(out, RATE)


# ---- paths ----------------------------------------------------------------------------------------

def page_sprite(page):
    return FOLDER + "Pages/%s.png" % page


def level_path(page):
    return FOLDER + "Levels/%s.asset" % page.capitalize()


def word_path(word):
    return FOLDER + "Words/%s.asset" % word.capitalize()


def pencil_path(name):
    return FOLDER + "Pencils/%s.png" % name


def pattern_path(kind):
    return FOLDER + "Patterns/%s.png" % kind


def set_path(index):
    return FOLDER + "PencilSets/Set%d.asset" % (index + 1)


def sound_path(name):
    return FOLDER + "Sounds/%s.wav" % name


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


# ---- templates ------------------------------------------------------------------------------------

def world_sprite(kit, name, shape, size, colour, order, position=(0, 0, 0), extra=(),
                 children=(), active=True, layer=None):
    return kit.node(name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/" + shape}, drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=kit.color(*colour), sortingOrder=order)] +
        list(extra), list(children), active=active, layer=layer)


def world_button(kit, name, shape, size, colour, order, position, text, children=(), extra=(),
                 icon=None):
    """A round world button: its picture (an interface icon, or a text), its pointer proxy and
    collider on the "UI" layer."""
    label = (icon_node(icon, min(size) * 0.6, order=order + 1) if icon else
             kit.node("Label", (0, 0, 0), [kit.comp(
                 "Platform.RichTextWorld", m_text=text, m_fontSize=5, m_textAlignment="Center",
                 m_fontColor=kit.color(1, 1, 1), sortingOrder=order + 1)]))
    return world_sprite(kit, name, shape, size, colour, order, position, [
        kit.comp("Quarn.Components.Events.PointerEventProxyComponent"),
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]})] + list(extra),
        [label] + list(children), layer="UI")


def particles(kit, name, colours, max_particles, lifetime, size, duration):
    """A particle system that only emits what the page hands it (no emission of its own)."""
    (r0, g0, b0), (r1, g1, b1) = colours
    return kit.node(name, (0, 0, -0.5), [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": True, "loop": True, "duration": duration,
                       "startLifetime": {"constantMin": lifetime * 0.6, "constantMax": lifetime},
                       "startSpeed": {"constantMin": 0.0, "constantMax": 0.0},
                       "startSize": {"constantMin": size * 0.6, "constantMax": size},
                       "startRotation": {"constantMin": 0.0, "constantMax": 6.28},
                       "startColor": {"mode": "TwoColors", "colorMin": kit.color(r0, g0, b0),
                                      "colorMax": kit.color(r1, g1, b1)},
                       "maxParticles": max_particles},
                 emission={"enabled": False}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=40)])


def hint_controller():
    """The photo button's hint: still, and a pulse while "ShowButtonHint" is on."""
    pulse = {"name": "Pulse", "length": 0.8, "wrapMode": "Loop", "events": [], "curves": [
        {"path": "", "type": "Transform", "property": axis,
         "keys": [[0, 1], [0.4, 1.2], [0.8, 1]]}
        for axis in ("m_LocalScale.x", "m_LocalScale.y")]}
    idle = {"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [], "curves": []}
    return {"name": "TakePhotoButtonHint",
            "parameters": [{"name": "ShowButtonHint", "type": "Bool"}],
            "clips": [idle, pulse],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "motion": "Idle", "transitions": [
                    {"to": "Pulse", "conditions": [{"mode": "If", "parameter": "ShowButtonHint"}]}]},
                {"name": "Pulse", "motion": "Pulse", "transitions": [
                    {"to": "Idle", "conditions": [{"mode": "IfNot",
                                                  "parameter": "ShowButtonHint"}]}]}]}]}


def pencil_template(kit):
    return kit.node("Pencil", (7.0, 0, 0), [
        kit.comp(kit.NS + "DrawingLevelPencilHierarchy",
                 PencilRoot=ref("PencilPanel/PencilRoot/Pencil/Root", "Platform.Transform"),
                 Button=ref("PencilPanel/PencilRoot/Pencil/Root",
                            "Quarn.Components.Events.PointerEventProxyComponent"),
                 Sprite=ref("PencilPanel/PencilRoot/Pencil/Root", "Platform.SpriteRenderer"),
                 AudioSource=ref("PencilPanel/PencilRoot/Pencil", "Platform.AudioSource")),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.7)], [
        kit.node("Root", (0, 0, 0), [
            kit.comp("Platform.SpriteRenderer", color=kit.color(1, 1, 1), sortingOrder=30),
            kit.comp("Quarn.Components.Events.PointerEventProxyComponent"),
            kit.comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 0.5})], layer="UI")])


def location(kit):
    """The page scene: the picture over its paper with the touch area, the left-hand buttons,
    the pencil panel on the right and the effects."""
    ns = kit.NS
    proxy = "Quarn.Components.Events.PointerEventProxyComponent"
    side = PAGE_SIZE / PAGE_UNITS
    panel = kit.node("PencilPanel", (0, 0, 0), [
        kit.comp(ns + "DrawingPencilPanelHierarchy",
                 DragPanel=ref("PencilPanel/DragPanel", proxy),
                 SlideUpButton=ref("PencilPanel/SlideUp", proxy),
                 SlideDownButton=ref("PencilPanel/SlideDown", proxy),
                 PencilRoot=ref("PencilPanel/PencilRoot", "Platform.Transform"),
                 PencilPrefab=ref("PencilPanel/PencilRoot/Pencil",
                                  ns + "DrawingLevelPencilHierarchy"))], [
        world_sprite(kit, "Back", "Panel", (2.6, 10.4), (1, 1, 1, 0.35), 20, (7.1, 0, 0)),
        world_sprite(kit, "DragPanel", "Panel", (0.8, 7.6), (1, 1, 1, 0.25), 21, (8.5, 0, 0), [
            kit.comp(proxy), kit.comp("Platform.BoxCollider2D", size={"x": 0.8, "y": 7.6})],
            layer="UI"),
        world_button(kit, "SlideUp", "Circle", (1.0, 1.0), (0.35, 0.55, 0.9), 25, (7.0, 4.3, 0),
                     None, icon="Up"),
        world_button(kit, "SlideDown", "Circle", (1.0, 1.0), (0.35, 0.55, 0.9), 25,
                     (7.0, -4.3, 0), None, icon="Down"),
        # The sets show between the slide buttons; the pencils of the other sets lie a view
        # height away, outside it.
        kit.node("PencilRoot", (0, 0, 0), [], [pencil_template(kit)])])
    picture = kit.node("Picture", (PICTURE_X, 0, 0), [kit.comp(
        "Platform.SpriteRenderer", color=kit.color(1, 1, 1), sortingOrder=12)])
    return kit.node("DrawingLocation", (0, 0, 0), [
        kit.comp(ns + "DrawingLevelHierarchy",
                 Borders=ref("Picture", "Platform.SpriteRenderer"),
                 DrawingZone=ref("TouchArea", proxy),
                 DrawingSound=ref("DrawingSound", "Platform.AudioSource"),
                 DisappearParticleSystem=ref("Burst", "Platform.ParticleSystem"),
                 SparklesParticleSystem=ref("Sparkles", "Platform.ParticleSystem"),
                 EraserButton=ref("EraserButton", proxy),
                 CloseButton=ref("CloseButton", proxy),
                 TakePhotoButton=ref("TakePhotoButton", proxy),
                 TakePhotoButtonHintAnimator=ref("TakePhotoButton", "Platform.Animator"),
                 PencilPanel=ref("PencilPanel", ns + "DrawingPencilPanelHierarchy"))], [
        world_sprite(kit, "Backdrop", "Panel", (40, 24), (0.98, 0.9, 0.78), 0, (0, 0, 1)),
        world_sprite(kit, "Paper", "Panel", (side + 0.4, side + 0.4), (1, 1, 1), 5,
                     (PICTURE_X, 0, 0)),
        picture,
        kit.node("TouchArea", (PICTURE_X, 0, 0), [
            kit.comp(proxy), kit.comp("Platform.BoxCollider2D", size={"x": side, "y": side})],
            layer="UI"),
        back_key(world_button(kit, "CloseButton", "Circle", (1.3, 1.3), (0.92, 0.34, 0.34), 25,
                              (-7.8, 4.0, 0), None, icon="Close")),
        world_button(kit, "EraserButton", "Circle", (1.3, 1.3), (0.98, 0.72, 0.78), 25,
                     (-7.8, 1.0, 0), None, icon="Eraser"),
        world_button(kit, "TakePhotoButton", "Circle", (1.5, 1.5), (0.3, 0.7, 0.5), 25,
                     (-7.8, -2.0, 0), None, icon="Camera", extra=[kit.comp(
                         "Platform.Animator", controller=kit.asset(HINT_CONTROLLER_PATH, BUNDLE))]),
        panel,
        particles(kit, "Burst", ((1.0, 0.9, 0.4), (1.0, 1.0, 1.0)), 60, 0.6, 0.25, 1.0),
        particles(kit, "Sparkles", ((1.0, 0.95, 0.6), (0.85, 0.9, 1.0)), 40, 1.0, 0.18, 2.0),
        kit.node("DrawingSound", (0, 0, 0), [kit.comp(
            "Platform.AudioSource", clip=kit.asset(sound_path("Scribble"), BUNDLE), loop=True,
            playOnAwake=False, volume=0.6)])])


def take_photo(kit):
    """The photo view: a dimmed page, the photo card (picture, outlines, word) shown at the
    flash's peak, the back and share buttons, the white flash and the camera that renders the
    saved photo (670 × 750 pixels: 6.7 × 7.5 units around the card)."""
    ns = kit.NS
    proxy = "Quarn.Components.Events.PointerEventProxyComponent"
    side = PAGE_SIZE / PAGE_UNITS * PHOTO_SCALE
    card = kit.node("Panel", (0, 0.3, 0), [], [
        world_sprite(kit, "Card", "Panel", (side + 0.6, side + 1.6), (1, 1, 1), 102,
                     (0, -0.4, 0)),
        kit.node("Image", (0, 0, 0), [kit.comp("Platform.SpriteRenderer", color=kit.color(1, 1, 1),
                                              sortingOrder=103)], scale=(PHOTO_SCALE, PHOTO_SCALE)),
        kit.node("Border", (0, 0, 0), [kit.comp(
            "Platform.SpriteRenderer", color=kit.color(1, 1, 1), sortingOrder=104)],
            scale=(PHOTO_SCALE, PHOTO_SCALE)),
        kit.node("Title", (0, -side / 2 - 0.5, 0), [kit.comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=6, m_textAlignment="Center",
            m_fontColor=kit.color(0.2, 0.2, 0.3), sortingOrder=105)])], active=False)
    share_icon = kit.node("Icon", (0, 0, 0), [kit.comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/Star"}, drawMode="Sliced",
        size={"x": 0.8, "y": 0.8}, color=kit.color(1, 1, 1), sortingOrder=112)])
    return kit.node("TakePhoto", (0, 0, -1), [
        kit.comp(ns + "TakePhotoHierarchy",
                 ImageRenderer=ref("Panel/Image", "Platform.SpriteRenderer"),
                 BorderRenderer=ref("Panel/Border", "Platform.SpriteRenderer"),
                 Title=ref("Panel/Title", "Platform.RichTextWorld"),
                 BackButton=ref("BackButton", proxy),
                 ShareButton=ref("ShareButton", proxy),
                 ShareButtonTransform=ref("ShareButton", "Platform.Transform"),
                 ShareButtonIcon=ref("ShareButton/Icon", "Platform.SpriteRenderer"),
                 EffectRenderer=ref("Flash", "Platform.SpriteRenderer"),
                 TakePhotoPanel=ref("Panel"),
                 PhotoPanelTransform=ref("Panel", "Platform.Transform"),
                 TakePhotoCamera=ref("PhotoCamera", "Platform.Camera"))], [
        world_sprite(kit, "Dim", "Panel", (40, 24), (0.05, 0.05, 0.1, 0.7), 100, (0, 0, 0.5), [
            kit.comp(proxy), kit.comp("Platform.BoxCollider2D", size={"x": 40, "y": 24})],
            layer="UI"),
        card,
        back_key(world_button(kit, "BackButton", "Circle", (1.3, 1.3), (0.92, 0.34, 0.34), 110,
                              (-6.5, 3.8, 0), "", icon="Back")),
        world_button(kit, "ShareButton", "Circle", (1.5, 1.5), (0.3, 0.6, 0.92), 110,
                     (6.0, -3.0, 0), "", [share_icon]),
        world_sprite(kit, "Flash", "Panel", (40, 24), (1, 1, 1, 0), 130, (0, 0, -0.2),
                     active=False),
        kit.node("PhotoCamera", (0, 0, -10), [dict(kit.comp(
            "Platform.Camera", orthographic=True, orthographicSize=3.75, depth=-5,
            clearFlags="SolidColor", backgroundColor=kit.color(1, 1, 1)), enabled=False)])])


def gallery_item(kit, path, name, frame):
    """One gallery item: its frame swings from the top (Anchor); the thumbnail, the lock with its
    padlock and level, the coming-soon note."""
    ns = kit.NS
    ui, rect, comp, label, color = kit.ui, kit.rect, kit.comp, kit.label, kit.color
    anchor = path + "/Anchor"
    return ui(name, rect((620, 760)), [
        comp("Platform.Image", m_Color=color(1, 1, 1, 0.01), m_RaycastTarget=True),
        comp("Quarn.Components.Events.PointerEventProxyComponent"),
        comp("Platform.LayoutElement", m_PreferredWidth=620, m_PreferredHeight=760),
        comp(ns + "DrawingMenuItemHierarchy",
             Anchor=ref(anchor, "Platform.Transform"),
             Button=ref(path, "Quarn.Components.Events.PointerEventProxyComponent"),
             Icon=ref(anchor + "/Icon", "Platform.Image"),
             Locked=ref(anchor + "/Locked"),
             ComingSoon=ref(anchor + "/ComingSoon"),
             LockedTitle=ref(anchor + "/Locked/Title", "Platform.RichTextUI"),
             PadLockRoot=ref(anchor + "/Locked/PadLock", "Platform.Transform"))], [
        ui("Anchor", rect((620, 760), (0, 380), pivot=(0.5, 1.0)), [], [
            ui("Frame", kit.stretch(), [comp("Platform.Image", m_Color=color(*frame),
                                             m_RaycastTarget=False)]),
            ui("Paper", rect((540, 540), (0, 60)), [comp("Platform.Image", m_Color=color(1, 1, 1),
                                                         m_RaycastTarget=False)]),
            ui("Icon", rect((520, 520), (0, 60)), [comp("Platform.Image", m_Color=color(1, 1, 1),
                                                        m_RaycastTarget=False)]),
            ui("Locked", kit.stretch(), [comp("Platform.Image", m_Color=color(0.2, 0.2, 0.3, 0.6),
                                              m_RaycastTarget=False)], [
                ui("PadLock", rect((200, 200), (0, 90)), [
                    comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                         m_Color=color(0.95, 0.75, 0.2), m_RaycastTarget=False)], [
                    ui("Hole", rect((50, 80), (0, -10)), [
                        comp("Platform.Image", m_Color=color(0.3, 0.25, 0.2),
                             m_RaycastTarget=False)])]),
                ui("Title", rect((520, 200), (0, -230)), [label("", 80)])], active=False),
            ui("ComingSoon", kit.stretch(), [comp("Platform.Image",
                                                  m_Color=color(0.3, 0.35, 0.45, 0.85),
                                                  m_RaycastTarget=False)], [
                ui("Title", rect((520, 200), (0, 0)), [label("Soon", 110)])], active=False)])])


def menu_location(kit):
    """The gallery window: a band across the screen whose scroll view runs the items; the hint
    arrow over them."""
    ns = kit.NS
    ui, rect, comp, color = kit.ui, kit.rect, kit.comp, kit.color
    scroll = "Gallery"
    content = scroll + "/Viewport/Content"
    return ui("DrawingMenuLocation", kit.stretch(), [
        comp(ns + "DrawingMenuLocationHierarchy",
             GalleryItemPrefabs=[ref(content + "/ItemA", ns + "DrawingMenuItemHierarchy"),
                                 ref(content + "/ItemB", ns + "DrawingMenuItemHierarchy")],
             Panel=ref(scroll, "Platform.Transform"),
             HintArrow=ref("HintArrow", "Platform.Transform"))], [
        ui(scroll, rect((0, 1000), (0, 180), (0, 0.5), (1, 0.5)), [
            comp("Platform.Image", m_Color=color(1, 1, 1, 0.2)),
            comp("Platform.ScrollRect", content=ref(content, "Platform.RectTransform"),
                 viewport=ref(scroll + "/Viewport", "Platform.RectTransform"),
                 horizontal=True, vertical=False)], [
            ui("Viewport", kit.stretch(), [comp("Platform.Image", m_Color=color(1, 1, 1, 0.01)),
                                          comp("Platform.RectMask2D")], [
                ui("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
                    comp("Platform.HorizontalLayoutGroup", m_Spacing=120,
                         m_Padding={"left": 300, "right": 300, "top": 0, "bottom": 0},
                         m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
                         m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                         m_ChildForceExpandHeight=False),
                    comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")], [
                    gallery_item(kit, content + "/ItemA", "ItemA", (0.93, 0.45, 0.55)),
                    gallery_item(kit, content + "/ItemB", "ItemB", (0.4, 0.65, 0.95))])])]),
        ui("HintArrow", rect((120, 180), (0, 820)), [
            comp("Platform.Image", m_Sprite=kit.asset(sprite_path("HintArrow"), BUNDLE),
                 m_Color=color(1, 1, 1), m_RaycastTarget=False)], active=False)])


def window(kit):
    """The location's window: its back button at the top left."""
    ns = kit.NS
    ui, rect, comp, label, color = kit.ui, kit.rect, kit.comp, kit.label, kit.color
    return back_key(ui("DrawingWindow", kit.stretch(), [
        comp(ns + "MiniGameWindowHierarchy", BackButton=ref("BackButton", "AdvancedButton"))], [
        ui("BackButton", rect((200, 200), (170, -170), (0, 1)), [
            comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                 m_Color=color(0.92, 0.34, 0.34)),
            comp("AdvancedButton")], [icon_child("Back")])]), "BackButton")


# ---- configuration ------------------------------------------------------------------------------

def word(kit, page_word, level):
    tid = "Word_Drawing_%s" % page_word.capitalize()
    return {"type": kit.NS + "WordDescription",
            "fields": {"EnglishName": page_word, "AvatarLevel": level, "NameTextIds": [tid],
                       "Sound": kit.reference(kit.clip_path(tid, kit.ROBO), BUNDLE)}}


def level(kit, page, page_word, minimum):
    return {"type": kit.NS + "DrawingLevelDescription",
            "fields": {"Id": page, "MinimalZonesDrawen": minimum,
                       "Word": kit.asset(word_path(page_word), BUNDLE),
                       "BorderSprite": kit.reference(page_sprite(page), BUNDLE),
                       "BackgroundZones": [{"x": 0, "y": 0}],
                       "LevelSelectClip": kit.reference(sound_path("Select" + page.capitalize()),
                                                        BUNDLE),
                       "TakePhotoGameObject": kit.reference(PHOTO_PATH, BUNDLE)}}


def pencil_set(kit, pencils):
    entries = []
    for name, colour, pattern, sparkles in pencils:
        entry = {"Sprite": kit.asset(pencil_path(name), BUNDLE),
                 "Color": kit.color(*colour),
                 "SelectPencilClip": kit.reference(sound_path("Pencil"), BUNDLE),
                 "HasSparkles": sparkles}
        if pattern:
            entry["Pattern"] = kit.asset(pattern_path(pattern), BUNDLE)
        entries.append(entry)
    return {"type": "Velmoor.Wordvale.Drawing.DrawingPencilSetDescription",
            "fields": {"Pencils": entries}}


def description(kit):
    return {"type": kit.NS + "DrawingDescription",
            "fields": {"MiniGameName": NAME, "miniGameType": NAME,
                       "DrawingWindow": kit.reference(WINDOW_PATH, BUNDLE),
                       "Location": kit.reference(LOCATION_PATH, BUNDLE),
                       "Experience": 5,
                       "Levels": [kit.asset(level_path(page), BUNDLE) for page, *_ in PAGES],
                       "MenuLocation": kit.reference(MENU_PATH, BUNDLE),
                       "PencilSets": [kit.asset(set_path(i), BUNDLE)
                                      for i in range(len(PENCIL_SETS))],
                       "HintTimeoutTid": 10.0,
                       "LetsPaintThisTid": HINT_TID,
                       "PaintSound": [kit.reference(sound_path("Paint%d" % i), BUNDLE)
                                      for i in (1, 2)],
                       "TakePhotoSound": kit.reference(sound_path("Shutter"), BUNDLE)}}


def json_bytes(document):
    return (json.dumps(document, indent=1) + "\n").encode("utf-8")


def documents(kit):
    docs = {
        DESCRIPTION_PATH: description(kit),
        WINDOW_PATH: window(kit),
        MENU_PATH: menu_location(kit),
        LOCATION_PATH: location(kit),
        PHOTO_PATH: take_photo(kit),
        HINT_CONTROLLER_PATH: json_bytes(hint_controller()),
        sprite_path("HintArrow"): arrow(),
        sound_path("Scribble"): scribble(),
        sound_path("Shutter"): shutter(),
        sound_path("Paint1"): splash(660.0),
        sound_path("Paint2"): splash(880.0),
        sound_path("Pencil"): tone(0.12, 1046.5, rate=RATE, glide=0.2),
    }
    for page, page_word, avatar_level, minimum, frequency in PAGES:
        docs[page_sprite(page)] = outline(page)
        docs[FOLDER + "Pages/%s.sprite.json" % page] = {"pixelsPerUnit": PAGE_UNITS}
        docs[level_path(page)] = level(kit, page, page_word, minimum)
        docs[word_path(page_word)] = word(kit, page_word, avatar_level)
        docs[sound_path("Select" + page.capitalize())] = tone(0.3, frequency, rate=RATE,
                                                               glide=0.3)
    for index, pencils in enumerate(PENCIL_SETS):
        docs[set_path(index)] = pencil_set(kit, pencils)
        for name, colour, pattern, sparkles in pencils:
            docs[pencil_path(name)] = pencil_picture(colour, pattern, sparkles)
    for kind in ("Stripes", "Dots", "Glitter"):
        docs[pattern_path(kind)] = pattern_picture(kind)
    return docs


def header(kit):
    return {"MiniGameDescription": kit.reference(DESCRIPTION_PATH, BUNDLE),
            "BundleNames": [BUNDLE]}
