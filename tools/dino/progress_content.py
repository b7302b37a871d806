"""The pet game's progress pieces, for make_dino_content.py: the level display on the world's
screen ("PlayerInfo": the level number on a star, the experience bar, the developer line and the
level-up chime), the flying hearts of an experience award ("Prefabs/GainExperience.prefab") and
the wish bubble that floats above each dinosaur (its object and the dinosaur's IconInformer
value, with a picture per growth target; the pets' module puts them on the dinosaur template).
Pictures are drawn by code, the chime synthesised."""

import math

DISPLAY = "PlayerInfo"
HEARTS = "Prefabs/GainExperience.prefab"
HEART = "Sprites/Heart.png"
STAR = "Sprites/LevelStar.png"
BUBBLE = "Sprites/WishBubble.png"
ARROW = "Sprites/WishArrow.png"
# The bar's picture: a filled image draws its sprite's part, and without one the whole rect.
BAR = "Sprites/LevelBar.png"
LEVEL_UP = "Sounds/LevelUp.wav"
# The pictures of the wishes (growth targets by number; ChangeBody has none, so the bubble
# shrinks away while the pet grows): (target, name, drawing).
WISHES = [(0, "Eat"), (1, "Ball"), (2, "Sleep"), (4, "Plant"), (5, "Harp"), (6, "Waterfall"),
          (7, "MudBath"), (8, "WaterPool")]
# The bubble hangs this far from the view's edge when its dinosaur walks out of view.
BUBBLE_MARGIN = 1.0


def player_info_view(kit):
    return DISPLAY


# ---- pictures -----------------------------------------------------------------------------------

def _disc(cx, cy, r, x, y):
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def heart_png(kit, size=64, rgb=(236, 72, 110)):
    def pixel(x, y):
        u = (x + 0.5 - size / 2) / (size * 0.36)
        v = (size / 2 - (y + 0.5)) / (size * 0.36) + 0.25
        inside = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
        if not inside:
            return (0, 0, 0, 0)
        shine = 45 if _disc(size * 0.36, size * 0.34, size * 0.08, x, y) else 0
        return (min(255, rgb[0] + shine), min(255, rgb[1] + shine), min(255, rgb[2] + shine), 255)
    return kit.png(size, size, pixel)


def star_png(kit, size=128, rgb=(250, 200, 60)):
    centre = size / 2.0

    def pixel(x, y):
        dx, dy = x + 0.5 - centre, centre - (y + 0.5)
        angle = math.atan2(dy, dx) - math.pi / 2
        # Five points: the radius swings between the inner and the outer one.
        swing = (math.cos(angle * 5) + 1) / 2
        radius = size * (0.27 + 0.21 * swing)
        distance = math.hypot(dx, dy)
        if distance > radius:
            return (0, 0, 0, 0)
        if distance > radius - 5:
            return (200, 130, 20, 255)
        return rgb + (255,)
    return kit.png(size, size, pixel)


def bubble_png(kit, size=96):
    def pixel(x, y):
        if _disc(size / 2, size / 2, size / 2 - 2, x, y):
            rim = not _disc(size / 2, size / 2, size / 2 - 6, x, y)
            return (120, 120, 140, 255) if rim else (255, 255, 255, 235)
        return (0, 0, 0, 0)
    return kit.png(size, size, pixel)


def bar_png(kit, width=140, height=20):
    """A white bar with round ends (tinted by the images that show it)."""
    radius = height / 2.0

    def pixel(x, y):
        # The nearest point of the bar's middle line: inside when within the radius of it.
        cx = min(max(x + 0.5, radius), width - radius)
        return (255, 255, 255, 255) if _disc(cx, radius, radius, x, y) else (0, 0, 0, 0)
    return kit.png(width, height, pixel)


def arrow_png(kit, size=32):
    """A small downward triangle (turned for the side arrows)."""
    def pixel(x, y):
        half_width = (size - y) / 2.0
        inside = abs(x + 0.5 - size / 2) <= half_width and y < size - 2
        return (255, 255, 255, 235) if inside else (0, 0, 0, 0)
    return kit.png(size, size, pixel)


def wish_png(kit, name, size=64):
    """A plain glyph for each wish."""
    c = size / 2.0

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        if name == "Eat":  # a drumstick: meat and a bone
            if (u - 0.42) ** 2 + (v - 0.42) ** 2 <= 0.07:
                return (190, 90, 60, 255)
            if abs(u - v) < 0.07 and 0.5 < u < 0.78:
                return (245, 240, 225, 255)
            if (u - 0.8) ** 2 + (v - 0.74) ** 2 <= 0.006 or (u - 0.74) ** 2 + (v - 0.8) ** 2 <= 0.006:
                return (245, 240, 225, 255)
        elif name == "Ball":
            if _disc(c, c, size * 0.38, x, y):
                return (235, 70, 70, 255) if v < 0.5 else (250, 250, 250, 255)
        elif name == "Sleep":  # a crescent moon
            if _disc(c, c, size * 0.36, x, y) and not _disc(c + size * 0.16, c - size * 0.1,
                                                             size * 0.3, x, y):
                return (250, 220, 90, 255)
        elif name == "Plant":  # a leaf on a stem
            if abs(u - 0.5) < 0.04 and v > 0.55:
                return (60, 130, 50, 255)
            if (u - 0.5) ** 2 / 0.06 + (v - 0.38) ** 2 / 0.03 <= 1:
                return (80, 180, 70, 255)
        elif name == "Harp":  # a golden frame with strings
            if (u < 0.3 or v > 0.78) and 0.18 < u < 0.82 and 0.15 < v < 0.9:
                return (230, 180, 50, 255)
            if 0.3 <= u < 0.82 and 0.15 < v <= 0.78 and abs((u * 10) % 2 - 1) < 0.2 and \
                    v > 0.15 + (0.82 - u) * 0.5:
                return (250, 235, 180, 255)
        elif name == "Waterfall":  # three drops
            for cx, cy in ((0.3, 0.4), (0.7, 0.4), (0.5, 0.7)):
                if (u - cx) ** 2 + (v - cy) ** 2 <= 0.012 or \
                        (abs(u - cx) < (cy - v) * 0.45 and cy - 0.22 < v < cy):
                    return (70, 150, 235, 255)
        elif name in ("MudBath", "WaterPool"):  # a puddle
            rgb = (130, 90, 60) if name == "MudBath" else (80, 170, 240)
            if (u - 0.5) ** 2 / 0.16 + (v - 0.6) ** 2 / 0.04 <= 1:
                return rgb + (255,)
        return (0, 0, 0, 0)
    return kit.png(size, size, pixel)


def chime(kit):
    """A bright rising note."""
    return kit.tone(0.45, 523, glide=0.5)


# ---- the level display --------------------------------------------------------------------------

def ui(kit):
    """The display for the screen canvas: its panel at the top middle."""
    root = "Screen/" + DISPLAY + "/"
    view = kit.comp(kit.NS + "PlayerInfoView",
                    PlayerLevelText=kit.ref(root + "Level", "Platform.RichTextUI"),
                    ProgressBarMask=kit.ref(root + "Bar/Fill", "Platform.Image"),
                    DebugText=kit.ref(root + "Debug", "Platform.RichTextUI"),
                    LevelUpAudio=kit.ref("Screen/" + DISPLAY, "Platform.AudioSource"))
    panel = kit.ui(DISPLAY, kit.rect((440, 110), (0, -70), (0.5, 1)), [
        kit.image(kit.color(0.1, 0.25, 0.12, 0.55), raycast=False),
        kit.comp("Platform.AudioSource", clip=kit.asset(LEVEL_UP), playOnAwake=False),
        view], [
        kit.ui("Star", kit.rect((110, 110), (-160, 0)), [
            kit.comp("Platform.Image", m_Sprite=kit.asset(STAR), m_Color=kit.color(1, 1, 1),
                     m_RaycastTarget=False)]),
        kit.ui("Level", kit.rect((110, 110), (-160, -4)), [
            kit.label("1", 52, kit.color(0.45, 0.2, 0.0))]),
        kit.ui("Bar", kit.rect((280, 34), (50, 0)), [
            kit.comp("Platform.Image", m_Sprite=kit.asset(BAR),
                     m_Color=kit.color(0.85, 0.85, 0.85, 0.9), m_RaycastTarget=False)], [
            kit.ui("Fill", kit.stretch(), [
                kit.comp("Platform.Image", m_Sprite=kit.asset(BAR),
                         m_Color=kit.color(0.95, 0.35, 0.5),
                         m_RaycastTarget=False, m_Type="Filled", m_FillMethod="Horizontal",
                         m_FillAmount=0.0)])]),
        # The developer line: filled as the display plays, kept out of the child's sight.
        kit.ui("Debug", kit.rect((280, 40), (50, -60)), [kit.label("", 18)], active=False),
    ])
    return [panel]


# ---- the flying hearts --------------------------------------------------------------------------

def hearts_prefab(kit):
    return HEARTS


def hearts(kit):
    sparks = kit.obj("Sparks", components=[
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": True, "duration": 1.0,
                       "startLifetime": {"constantMin": 0.5, "constantMax": 0.8},
                       "startSpeed": {"constantMin": 0.3, "constantMax": 0.8},
                       "startSize": {"constantMin": 0.15, "constantMax": 0.3},
                       "startColor": {"colorMin": kit.color(1, 0.5, 0.6),
                                      "colorMax": kit.color(1, 0.85, 0.9)},
                       "maxParticles": 30},
                 emission={"rateOverTime": {"constantMin": 24, "constantMax": 24}}),
        kit.comp("Platform.ParticleSystemRenderer",
                 materials=[kit.asset("Materials/HeartSparks.mat")], sortingOrder=4)])
    return kit.obj("GainExperience", components=[
        kit.comp("Platform.SpriteRenderer", sprite=kit.asset(HEART), sortingOrder=5)],
        children=[sparks], scale=(0.6, 0.6, 0.6))


# ---- the wish bubble ----------------------------------------------------------------------------

def wish_picture(name):
    return "Sprites/Wish%s.png" % name


def bubble(kit, name="Bubble"):
    """The bubble object, a child of the dinosaur template (placed each frame by the dinosaur)."""
    arrow = kit.asset(ARROW)

    def arrow_object(arrow_name, position, angle):
        return kit.obj(arrow_name, position, [
            kit.comp("Platform.SpriteRenderer", sprite=arrow, sortingOrder=20)],
            angles=(0.0, 0.0, angle), scale=(0.6, 0.6, 1.0))
    return kit.obj(name, components=[
        kit.comp("Platform.SpriteRenderer", sprite=kit.asset(BUBBLE), sortingOrder=20)], children=[
        kit.obj("Icon", (0.0, 0.0, -0.01), [
            kit.comp("Platform.SpriteRenderer", sortingOrder=21)], scale=(0.9, 0.9, 1.0)),
        arrow_object("Arrow", (0.0, -0.55, 0.0), 0.0),
        # Beyond the right edge the arrow points right, beyond the left one left.
        arrow_object("ArrowLeft", (0.58, 0.0, 0.0), 90.0),
        arrow_object("ArrowRight", (-0.58, 0.0, 0.0), -90.0),
    ])


def icon_informer(kit, path="Bubble"):
    """The dinosaur's IconInformer value for the bubble at `path` below the template's root."""
    prefix = path + "/"
    return {"Root": kit.ref(path, "Platform.Transform"),
            "Icon": kit.ref(prefix + "Icon", "Platform.SpriteRenderer"),
            "ArrowLeft": kit.ref(prefix + "ArrowLeft", "Platform.Transform"),
            "ArrowRight": kit.ref(prefix + "ArrowRight", "Platform.Transform"),
            "Arrow": kit.ref(prefix + "Arrow", "Platform.Transform"),
            "HorizontalMargin": BUBBLE_MARGIN,
            "GrowthTargetIcons": [{"GrowthTargetType": number,
                                   "Icon": kit.asset(wish_picture(name))}
                                  for number, name in WISHES]}


# ---- the files ----------------------------------------------------------------------------------

def documents(kit):
    files = {HEART: heart_png(kit), STAR: star_png(kit), BUBBLE: bubble_png(kit),
             ARROW: arrow_png(kit), BAR: bar_png(kit), LEVEL_UP: chime(kit), HEARTS: hearts(kit),
             "Materials/HeartSparks.mat": {
                 "shader": "Legacy Shaders/Particles/Alpha Blended",
                 "properties": {"_TintColor": [1.0, 0.6, 0.7, 0.9]}}}
    for _, name in WISHES:
        files[wish_picture(name)] = wish_png(kit, name)
    return files
