"""The English game's labyrinth, for make_english_locations_content.py: the bundle "wqk-labyrinth"
with the location's description ("Wordvale/Labyrinth/LabyrinthDescription.asset"), one level per
avatar level the hub offers it at (1 to 5: small mazes and two words first, up to the 9 x 9 maze
with three), the window (back button, collect progress), the location scene (night sky, two
parallax layers, the maze's backing, the collect panel's three slots, the swipe panel), the maze
cell with its wall variants and decorations, the picture, the moving piece, the finger trail
(its particle system ends and destroys it), the swipe and ray hints, pictures drawn here, two
synthesised sounds, and the instructions' voices: PHRASES in the robot's English and the same
lines in the child's English (written beside them here: below avatar level 4 the instructions
are native).

World units of the English camera (half height 5, 16:9): the maze fills 13.09 x 8.33 from
(-6.56, -4.74); the panel sits in the left margin, the seated avatar over the top right corner.
Pointer events reach the panel, the pictures and the slots through their 2D colliders on the "UI"
layer (the game camera's raycaster); the panel lies behind them. Walls collide on the default
layer; the pictures are triggers. The same bytes on every run."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "english"))
from hub_content import png, rgba  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "alphabet"))
from make_alphabet_content import tone, wav_bytes  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import icon_child  # noqa: E402

NAME = "Labyrinth"
BUNDLE = "wqk-labyrinth"
FOLDER = "Wordvale/Labyrinth/"
DESCRIPTION_PATH = FOLDER + "LabyrinthDescription.asset"
WINDOW_PATH = FOLDER + "Prefabs/LabyrinthWindow.prefab"
LOCATION_PATH = FOLDER + "Prefabs/LabyrinthLocation.prefab"
CELL_PATH = FOLDER + "Prefabs/Cell.prefab"
ITEM_PATH = FOLDER + "Prefabs/Item.prefab"
PLAYER_PATH = FOLDER + "Prefabs/Player.prefab"
TRAIL_PATH = FOLDER + "Prefabs/Trail.prefab"
SWIPE_HINT_PATH = FOLDER + "Prefabs/HintSwipe4Sides.prefab"
RAY_HINT_PATH = FOLDER + "Prefabs/HintRay.prefab"
COLLECT_SOUND = FOLDER + "Sounds/Collect.wav"
HINT_SOUND = FOLDER + "Sounds/Hint.wav"

PHRASES = [
    ("Say_Labirint_Intro", "Fly through the maze and find the"),
    ("Say_Labirint_Pick_First", "Great! Now find the"),
    ("Say_Labirint_Pick_Second", "Well done! And now find the"),
    ("Say_Market_WeDontNeed", "We don't need this one."),
]

# The levels, one per avatar level from the header's MinimalAvatarLevel (1) up to the last (5):
# (offset, grid size with its border column and row, words to collect, pictures in the maze).
# The vocabulary has four pictured words, so four pictures at most.
LEVELS = [(0, (7, 6), 2, 3), (1, (8, 6), 3, 4), (2, (9, 7), 3, 4), (3, (10, 8), 3, 4),
          (4, (10, 10), 3, 4)]
RESULTS = [{"MinMistakesAmount": 0, "Status": "Excellent", "Experience": 30},
           {"MinMistakesAmount": 1, "Status": "Good", "Experience": 20},
           {"MinMistakesAmount": 3, "Status": "NotBad", "Experience": 10}]

CELL = 1.19
HALF = CELL / 2
WALL = 0.16
# Draw order in the world: sky, far, near, backing, walls, pictures, decorations, the piece, the
# hints, the panel.
SKY, FAR, NEAR, BACKING, WALLS, KNOBS, DECOR, PICTURES = -300, -200, -100, -50, 10, 11, 12, 20
TRAIL, RAY, SWIPE, PANEL = 40, 45, 60, 70
WALL_COLOUR = (0.86, 0.84, 1.0)
WALL_DARK = (0.55, 0.5, 0.85)


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def v3(x, y, z):
    return {"x": x, "y": y, "z": z}


def ref(path, component=None):
    value = {"ref": path}
    if component:
        value["component"] = component
    return value


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


# ---- pictures -----------------------------------------------------------------------------------

def sky(width=352, height=208):
    """The night sky behind the maze: deep blue into violet, with stars that do not change."""
    stars = {}
    seed = 7
    for _ in range(140):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = seed % width
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = seed % height
        stars[(x, y)] = 0.45 + (seed % 50) / 100

    def pixel(x, y):
        t = y / height
        base = (0.1 + 0.22 * t, 0.12 + 0.08 * t, 0.32 + 0.22 * t)
        glow = math.exp(-(((x - width * 0.7) / 70) ** 2 + ((y - height * 0.35) / 45) ** 2))
        base = tuple(c + 0.12 * glow for c in base)
        if (x, y) in stars:
            return rgba(tuple(c + (1 - c) * stars[(x, y)] for c in base))
        return rgba(base)
    return png(width, height, pixel)


def planet(size=128):
    """A far ringed planet."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        ring = abs(((u / 0.95) ** 2 + ((v + 0.3 * u) / 0.28) ** 2) - 1) <= 0.12
        body = math.hypot(u, v) <= 0.55
        front = ring and (v + 0.3 * u) < 0
        if front or (ring and not body):
            return rgba((0.95, 0.8, 0.55), 0.85)
        if body:
            shade = 0.75 + 0.25 * (u * -0.6 + v * 0.8)
            band = 0.08 * math.sin(v * 18)
            return rgba((0.85 * shade + band, 0.55 * shade + band, 0.7 * shade))
        return (0, 0, 0, 0)
    return png(size, size, pixel)


def moon(size=96):
    craters = [(-0.3, 0.2, 0.16), (0.25, -0.25, 0.2), (0.3, 0.35, 0.1)]

    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if r > 0.95:
            return (0, 0, 0, 0)
        edge = min(1.0, (0.95 - r) * size / 2)
        grey = 0.82 - 0.15 * r
        if any(math.hypot(u - cu, v - cv) <= cr for cu, cv, cr in craters):
            grey -= 0.12
        return rgba((grey, grey, grey + 0.05), edge)
    return png(size, size, pixel)


def rock(size=64):
    """A near floating rock: a lumpy disc, lit from the top left."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        angle = math.atan2(v, u)
        radius = 0.8 + 0.1 * math.sin(3 * angle) + 0.06 * math.cos(5 * angle)
        r = math.hypot(u, v)
        if r > radius:
            return (0, 0, 0, 0)
        light = 0.55 + 0.3 * (-u + v) / 2
        return rgba((0.42 * light + 0.1, 0.36 * light + 0.08, 0.55 * light + 0.15))
    return png(size, size, pixel)


def check(size=64):
    """The collected mark: a green disc with a white tick."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if r > 0.95:
            return (0, 0, 0, 0)

        def near(a, b, width=0.13):
            ax, ay = a
            bx, by = b
            t = max(0.0, min(1.0, ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) /
                             ((bx - ax) ** 2 + (by - ay) ** 2)))
            return math.hypot(u - ax - t * (bx - ax), v - ay - t * (by - ay)) <= width
        if near((-0.45, 0.0), (-0.1, -0.35)) or near((-0.1, -0.35), (0.45, 0.35)):
            return rgba((1, 1, 1))
        return rgba((0.3, 0.78, 0.35))
    return png(size, size, pixel)


def swipe_arrows(size=128):
    """Four arrows around a finger's dot: drag to any side."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        if math.hypot(u, v) <= 0.22:
            return rgba((1, 1, 1), 0.95)
        for a, b in ((u, v), (-u, v), (v, u), (-v, u)):
            # An arrow along +a: shaft from 0.3 to 0.65, head to 0.95.
            if (0.3 <= a <= 0.68 and abs(b) <= 0.08) or (0.62 <= a <= 0.95 and
                                                           abs(b) <= (0.95 - a) * 0.7):
                return rgba((1.0, 0.86, 0.3))
        return (0, 0, 0, 0)
    return png(size, size, pixel)


def crystal(size=32):
    """A small violet crystal standing on a wall."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        if v < -0.95 or abs(u) > 0.45 * (1 - abs(v + 0.1) / 1.1) + 0.05:
            return (0, 0, 0, 0)
        light = 0.8 + 0.2 * (-u)
        return rgba((0.75 * light, 0.55 * light, 1.0 * light))
    return png(size, size, pixel)


def mushroom(size=32):
    """A small glowing mushroom standing on a wall."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        if v > -0.1 and (u / 0.85) ** 2 + ((v + 0.1) / 0.75) ** 2 <= 1:
            dots = math.hypot(u + 0.3, v - 0.35) <= 0.12 or math.hypot(u - 0.3, v - 0.2) <= 0.1
            return rgba((1, 1, 1) if dots else (0.35, 0.9, 0.8))
        if abs(u) <= 0.2 and -0.95 <= v <= -0.1:
            return rgba((0.95, 0.93, 0.85))
        return (0, 0, 0, 0)
    return png(size, size, pixel)


DRAWN = {"Sky": (sky, 16), "Planet": (planet, 32), "Moon": (moon, 40), "Rock": (rock, 48),
            "Check": (check, 128), "SwipeArrows": (swipe_arrows, 64),
            "Crystal": (crystal, 64), "Mushroom": (mushroom, 64)}


# ---- sounds -------------------------------------------------------------------------------------

def chime():
    """A picture taken in: two bright notes going up."""
    rate = 8000
    samples = []
    for frequency, seconds in ((784.0, 0.12), (1174.7, 0.3)):
        count = int(seconds * rate)
        for i in range(count):
            envelope = min(1.0, i / 80) * math.exp(-4 * i / count)
            samples.append(0.3 * envelope * (math.sin(2 * math.pi * frequency * i / rate) +
                                             0.3 * math.sin(4 * math.pi * frequency * i / rate)))
    return wav_bytes(samples, rate)


# ---- templates ----------------------------------------------------------------------------------

def node(name, position=(0, 0, 0), components=(), children=(), scale=None, active=True,
         layer=None):
    value = {"name": name, "transform": {"position": v3(*position)},
             "components": list(components), "children": list(children)}
    if scale is not None:
        value["transform"]["scale"] = v3(scale[0], scale[1], 1.0)
    if not active:
        value["active"] = False
    if layer is not None:
        value["layer"] = layer
    return value


def shape(name, kind, size, fill, order, position=(0, 0, 0), active=True, components=()):
    """A sliced Sampler shape ("Panel", "Circle", "Star")."""
    return node(name, position, [{"type": "Platform.SpriteRenderer", "fields": {
        "sprite": {"asset": "Sampler/" + kind}, "drawMode": "Sliced",
        "size": {"x": size[0], "y": size[1]}, "color": fill, "sortingOrder": order}}] +
        list(components), active=active)


def picture_node(kit, name, picture, order, position=(0, 0, 0), scale=None, fill=None,
                 active=True, components=()):
    fields = {"sprite": kit.asset(sprite_path(picture), BUNDLE), "sortingOrder": order}
    if fill is not None:
        fields["color"] = fill
    return node(name, position, [{"type": "Platform.SpriteRenderer", "fields": fields}] +
                list(components), scale=scale, active=active)


def box(width, height, trigger=False):
    fields = {"size": {"x": width, "y": height}}
    if trigger:
        fields["isTrigger"] = True
    return {"type": "Platform.BoxCollider2D", "fields": fields}


def audio(kit, clip, volume=0.6):
    return {"type": "Platform.AudioSource", "fields": {
        "clip": kit.asset(clip, BUNDLE), "playOnAwake": True, "loop": False, "volume": volume}}


def cell(kit):
    """One maze cell for a 1.19-unit grid: its left and bottom walls (each a plain bar with its
    collider, which the outer edges show alone), the wall variants the location picks from
    (stripes; a knob at a free end; decorations standing on inner bottom walls) and the corner
    pieces, kept as authored (off)."""
    ns = kit.NS
    length = CELL + WALL

    def stripes(prefix, size, position=(0, 0, 0)):
        return [shape(prefix + "%d" % i, "Panel", size, fill, WALLS + 1, position)
                for i, fill in enumerate((colour(*WALL_COLOUR), colour(0.78, 0.92, 1.0)))]

    def knob(name, position, active=True):
        return shape(name, "Circle", (WALL * 1.9, WALL * 1.9), colour(1.0, 0.86, 0.45), KNOBS,
                     position, active)

    left = node("WallLeft", (-HALF, 0, 0), [
        {"type": "Platform.SpriteRenderer", "fields": {
            "sprite": {"asset": "Sampler/Panel"}, "drawMode": "Sliced",
            "size": {"x": WALL, "y": length}, "color": colour(*WALL_DARK),
            "sortingOrder": WALLS}},
        box(WALL, length)], [
        node("Standard", (0, 0, 0), [], stripes("Standard", (WALL * 0.45, CELL))),
        node("NoConnectionUp", (0, 0, 0), [], [knob("Up0", (0, HALF, 0))]),
        node("NoConnectionDown", (0, 0, 0), [], [knob("Down0", (0, -HALF, 0))])])
    decorations = [picture_node(kit, "Decor%d" % i, name, DECOR, (0, WALL / 2 + 0.2, 0),
                                components=[{"type": ns + "LabyrinthDecorationHierarchy",
                                             "fields": {"_minX": -0.5, "_maxX": 0.5}}])
                   for i, name in enumerate(("Crystal", "Mushroom"))]
    bottom = node("WallBottom", (0, -HALF, 0), [
        {"type": "Platform.SpriteRenderer", "fields": {
            "sprite": {"asset": "Sampler/Panel"}, "drawMode": "Sliced",
            "size": {"x": length, "y": WALL}, "color": colour(*WALL_DARK),
            "sortingOrder": WALLS}},
        box(length, WALL)], [
        node("Standard", (0, 0, 0), [], stripes("Standard", (CELL, WALL * 0.45))),
        node("Decor", (0, 0, 0), [], decorations),
        node("NoConnectionLeft", (0, 0, 0), [], [knob("Left0", (-HALF, 0, 0), False)]),
        node("NoConnectionRight", (0, 0, 0), [], [knob("Right0", (HALF, 0, 0), False)])])
    corners = [node(name, (-HALF, -HALF, 0), active=False)
               for name in ("LeftAndUp", "RightAndUp", "LeftAndDown", "RightAndDown",
                            "LeftAndRight", "UpAndDown")]

    def objects(path, names):
        return [ref(path + "/" + name) for name in names]
    return node("Cell", (0, 0, 0), [{"type": ns + "LabyrinthCellHierarchy", "fields": dict(
        WallLeft=ref("WallLeft"),
        StandardLeftWallVariants=objects("WallLeft/Standard", ["Standard0", "Standard1"]),
        NoConnectionUpLeftWallVariants=objects("WallLeft/NoConnectionUp", ["Up0"]),
        NoConnectionDownLeftWallVariants=objects("WallLeft/NoConnectionDown", ["Down0"]),
        WallBottom=ref("WallBottom"),
        StandardBottomWallVariants=objects("WallBottom/Standard", ["Standard0", "Standard1"]),
        BottomWallDecorVariants=objects("WallBottom/Decor", ["Decor0", "Decor1"]),
        NoConnectionLeftBottomWallVariants=objects("WallBottom/NoConnectionLeft", ["Left0"]),
        NoConnectionRightBottomWallVariants=objects("WallBottom/NoConnectionRight", ["Right0"]),
        **{name: ref("Corners/" + name) for name in ("LeftAndUp", "RightAndUp", "LeftAndDown",
                                                     "RightAndDown", "LeftAndRight",
                                                     "UpAndDown")})}],
        [left, bottom, node("Corners", (0, 0, 0), [], corners)])


def item(kit):
    """A picture in the maze: the word's picture (set by the game), its trigger and tap target on
    the "UI" layer, and the effect shown when it is taken (a star, sparks, a chime)."""
    ns = kit.NS
    fx = node("Fx", (0, 0, -0.1), [
        {"type": "Platform.ParticleSystem", "fields": {
            "main": {"playOnAwake": True, "loop": False, "duration": 0.5,
                     "startLifetime": {"constantMin": 0.4, "constantMax": 0.7},
                     "startSpeed": {"constantMin": 1.0, "constantMax": 2.0},
                     "startSize": {"constantMin": 0.1, "constantMax": 0.2},
                     "startColor": {"colorMin": colour(1, 0.95, 0.5), "colorMax": colour(1, 1, 1)},
                     "maxParticles": 40},
            "emission": {"rateOverTime": {"constantMin": 0, "constantMax": 0},
                         "bursts": [{"time": 0, "count": {"constantMin": 24, "constantMax": 24}}]},
            "shape": {"shapeType": "Circle", "radius": 0.2}}},
        {"type": "Platform.ParticleSystemRenderer", "fields": {"sortingOrder": PICTURES + 2}},
        audio(kit, COLLECT_SOUND)], [
        shape("Star", "Star", (0.9, 0.9), colour(1, 0.9, 0.35, 0.9), PICTURES + 1)],
        active=False)
    return node("Item", (0, 0, 0), [
        {"type": ns + "LabyrinthItemHierarchy", "fields": {
            "SpriteRenderer": ref("Picture", "Platform.SpriteRenderer"),
            "Fx": ref("Fx"),
            "Collider2d": ref("", "Platform.BoxCollider2D"),
            "Button": ref("", "Quarn.Components.Events.PointerEventProxyComponent")}},
        box(0.8, 0.8, trigger=True),
        {"type": "Quarn.Components.Events.PointerEventProxyComponent"}], [
        node("Picture", (0, 0, 0), [{"type": "Platform.SpriteRenderer", "fields": {
            "sortingOrder": PICTURES}}]),
        fx], layer="UI")


def player():
    """The moving piece: a round body pushed by velocity (the saucer rides on it), no gravity,
    no turning, with a faint glow where it is."""
    body = node("Body", (0, 0, 0), [
        {"type": "Platform.Rigidbody2D", "fields": {
            "bodyType": "Dynamic", "gravityScale": 0.0, "constraints": "FreezeRotation"}},
        {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.3}}], [
        shape("Glow", "Circle", (0.75, 0.75), colour(0.6, 1.0, 0.8, 0.35), PICTURES + 5)])
    return node("Player", (0, 0, 0), [], [body])


def trail():
    """The finger's trail: a fading band behind the finger and a few sparks; its particle system
    plays for 3 s and then destroys the trail. The game puts it at the finger's point on the
    camera's plane, 10 units in front of the maze: the band and the sparks are drawn 10 units
    further, on the maze's plane."""
    band = node("Band", (0, 0, 10), [{"type": "Platform.TrailRenderer", "fields": {
        "time": 0.4, "minVertexDistance": 0.05, "startWidth": 0.3, "endWidth": 0.0,
        "sortingOrder": TRAIL, "colorGradient": {
            "colorKeys": [{"color": colour(1, 1, 1), "time": 0},
                          {"color": colour(0.6, 0.9, 1.0), "time": 1}],
            "alphaKeys": [{"alpha": 0.8, "time": 0}, {"alpha": 0.0, "time": 1}]}}}])
    return node("Trail", (0, 0, 0), [
        {"type": "Platform.ParticleSystem", "fields": {
            "main": {"playOnAwake": True, "loop": False, "duration": 3.0,
                     "startLifetime": {"constantMin": 0.3, "constantMax": 0.5},
                     "startSpeed": {"constantMin": 0.1, "constantMax": 0.4},
                     "startSize": {"constantMin": 0.06, "constantMax": 0.12},
                     "startColor": {"colorMin": colour(0.7, 0.95, 1.0),
                                    "colorMax": colour(1, 1, 1)},
                     "simulationSpace": "World", "maxParticles": 40,
                     "stopAction": "Destroy"},
            "emission": {"rateOverTime": {"constantMin": 12, "constantMax": 12}},
            "shape": {"shapeType": "Circle", "radius": 0.1, "position": v3(0, 0, 10)}}},
        {"type": "Platform.ParticleSystemRenderer", "fields": {"sortingOrder": TRAIL + 1}}],
        [band])


def swipe_hint(kit):
    """Drag to any side: four arrows over the maze's middle, with a soft sound when it shows."""
    return node("HintSwipe4Sides", (0, -0.6, -0.2), [audio(kit, HINT_SOUND, 0.4)], [
        shape("Back", "Circle", (2.6, 2.6), colour(0.1, 0.1, 0.3, 0.55), SWIPE),
        picture_node(kit, "Arrows", "SwipeArrows", SWIPE + 1)])


def ray_hint():
    """The ray from the piece to the picture to take: 21 points the game sets."""
    return node("HintRay", (0, 0, 0), [{"type": "Platform.LineRenderer", "fields": {
        "useWorldSpace": True, "startWidth": 0.14, "endWidth": 0.06, "sortingOrder": RAY,
        "numCapVertices": 4, "colorGradient": {
            "colorKeys": [{"color": colour(1, 0.95, 0.6), "time": 0},
                          {"color": colour(1, 0.8, 0.3), "time": 1}],
            "alphaKeys": [{"alpha": 0.2, "time": 0}, {"alpha": 0.9, "time": 1}]}}}])


def location(kit):
    """The scene: the sky and its two parallax layers, the maze's backing, the collect panel in
    the left margin and the swipe panel over the whole field, behind everything it lets through."""
    ns = kit.NS
    proxy = "Quarn.Components.Events.PointerEventProxyComponent"
    far = node("ThirdPlan", (0, 0, 15), [], [
        picture_node(kit, "Planet", "Planet", FAR, (4.2, 1.6, 0)),
        picture_node(kit, "Moon", "Moon", FAR, (-3.5, 2.8, 0), scale=(0.8, 0.8))])
    near = node("SecondPlan", (0, 0, 10), [], [
        picture_node(kit, "Rock%d" % i, "Rock", NEAR, position, scale=(s, s))
        for i, (position, s) in enumerate((((-5.5, -3.2, 0), 1.0), ((-1.0, 3.9, 0), 0.7),
                                           ((2.6, -4.2, 0), 1.2), ((7.6, -1.5, 0), 0.9),
                                           ((6.5, 4.3, 0), 0.6)))])
    slots = []
    for i in range(3):
        slots.append(node("Slot%d" % i, (0, 1.7 - 1.55 * i, 0), [
            {"type": ns + "LabyrinthLocationCollectItemHierarchy", "fields": {
                "SpriteRenderer": ref("CollectPanel/Slot%d/Sprite" % i, "Platform.SpriteRenderer"),
                "CheckMark": ref("CollectPanel/Slot%d/CheckMark" % i),
                "Button": ref("CollectPanel/Slot%d" % i, proxy)}},
            box(1.3, 1.3, trigger=True), {"type": proxy}], [
            shape("Back", "Circle", (1.4, 1.4), colour(1, 1, 1, 0.18), PANEL),
            node("Sprite", (0, 0, -0.05), [{"type": "Platform.SpriteRenderer", "fields": {
                "sortingOrder": PANEL + 1}}]),
            picture_node(kit, "CheckMark", "Check", PANEL + 2, (0.42, -0.42, -0.1),
                         active=False)], layer="UI"))
    width, height = 13.09, 8.33
    return node("LabyrinthLocation", (0, 0, 0), [
        {"type": ns + "LabyrinthLocationHierarchy", "fields": {
            "Background": ref("Background", "Platform.Transform"),
            "ThirdPlan": ref("ThirdPlan", "Platform.Transform"),
            "SecondPlan": ref("SecondPlan", "Platform.Transform"),
            "CollectItems": [ref("CollectPanel/Slot%d" % i,
                                 ns + "LabyrinthLocationCollectItemHierarchy") for i in range(3)],
            "SwipePanel": ref("SwipePanel", proxy)}}], [
        picture_node(kit, "Background", "Sky", SKY, (0, 0, 20)),
        far, near,
        shape("Backing", "Panel", (width + 0.3, height + 0.3), colour(0.05, 0.04, 0.2, 0.45),
              BACKING, (-6.56 + width / 2, -4.74 + height / 2, 5)),
        node("CollectPanel", (-7.75, -0.15, 0), [], [
            shape("Frame", "Panel", (1.7, 4.8), colour(0.1, 0.08, 0.3, 0.6), PANEL - 1)] + slots),
        node("SwipePanel", (0, 0, 1), [box(22, 13, trigger=True), {"type": proxy}], layer="UI")])


def window(kit):
    """The window over the game: the back button at the top left and the collect progress, a
    radial fill the game moves over the picture being taken."""
    ui, rect, comp, label, stretch = kit.ui, kit.rect, kit.comp, kit.label, kit.stretch
    return ui("LabyrinthWindow", stretch(), [
        comp(kit.NS + "LabyrinthWindowHierarchy",
             BackButton=ref("BackButton", "Platform.Button"),
             CollectProgressImage=ref("Progress", "Platform.Image"))], [
        ui("BackButton", rect((170, 170), (130, -130), (0, 1)), [
            comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                 m_Color=kit.color(0.92, 0.34, 0.34)),
            comp("Platform.Button")], [icon_child("Back")]),
        ui("Progress", rect((230, 230), (0, 0)), [
            comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"}, m_Type="Filled",
                 m_FillMethod="Radial360", m_FillAmount=0.0,
                 m_Color=kit.color(1.0, 0.9, 0.35, 0.7), m_RaycastTarget=False)])])


def level(kit, offset, size, items, pictures):
    return {"type": kit.NS + "LabyrinthLevelDescription", "fields": {
        "Id": "Labyrinth_%d" % (offset + 1), "AvatarLevelOffset": offset,
        "Size": {"x": size[0], "y": size[1]}, "ItemsCount": items, "MaxItemsCount": pictures,
        "Results": RESULTS}}


def level_path(offset):
    return FOLDER + "Levels/Level%d.asset" % (offset + 1)


def description(kit):
    def template(path):
        return kit.reference(path, BUNDLE)
    return {"type": kit.NS + "LabyrinthDescription", "fields": {
        "MiniGameName": NAME, "miniGameType": NAME,
        "LabyrinthWindow": template(WINDOW_PATH), "Trail": template(TRAIL_PATH),
        "Player": template(PLAYER_PATH), "Cell": template(CELL_PATH), "Item": template(ITEM_PATH),
        "LabyrinthLocation": template(LOCATION_PATH),
        "HintSwipe4Sides": template(SWIPE_HINT_PATH), "HintRay": template(RAY_HINT_PATH),
        "Levels": [kit.asset(level_path(offset), BUNDLE) for offset, *_rest in LEVELS],
        "CollectTimeSec": 2.0, "SwipeHintDelay": 10.0, "RayHintDelay": 20.0,
        "DecorationProbability": 0.8}}


def native_phrases(kit):
    """The instructions in the child's English, beside the robot's (kept once written, as the
    kit keeps its clips)."""
    for tid, text in PHRASES:
        kit.write_mp3("Bundles/%s/%s" % (BUNDLE, kit.clip_path(tid, kit.NATIVE)), text)


def documents(kit):
    native_phrases(kit)
    docs = {
        DESCRIPTION_PATH: description(kit),
        WINDOW_PATH: window(kit),
        LOCATION_PATH: location(kit),
        CELL_PATH: cell(kit),
        ITEM_PATH: item(kit),
        PLAYER_PATH: player(),
        TRAIL_PATH: trail(),
        SWIPE_HINT_PATH: swipe_hint(kit),
        RAY_HINT_PATH: ray_hint(),
        COLLECT_SOUND: chime(),
        HINT_SOUND: tone(0.18, 660.0, glide=0.3),
    }
    for offset, size, items, pictures in LEVELS:
        docs[level_path(offset)] = level(kit, offset, size, items, pictures)
    for name, (draw, pixels_per_unit) in DRAWN.items():
        docs[sprite_path(name)] = draw()
        docs[FOLDER + "Sprites/%s.sprite.json" % name] = {"pixelsPerUnit": pixels_per_unit}
    return docs


def header(kit):
    return {"MiniGameDescription": kit.reference(DESCRIPTION_PATH, BUNDLE),
            "BundleNames": [BUNDLE]}
