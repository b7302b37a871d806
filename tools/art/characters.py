"""Drawn characters for the generators, on art.Drawing: a face to put on any round shape, round
creatures with faces (the mascots and heroes no emoji shows), and atlases of drawn body parts for
the skeleton stand-ins, whose slots each show one part. Import it; it writes nothing by itself.

Colours are (r, g, b) tuples; sizes are in the final picture's pixels."""

import art

INK = (45, 40, 55)
CHEEK = (255, 140, 150)


def tint(rgb, k):
    """rgb lightened towards white (k > 0) or darkened towards black (k < 0) by |k|."""
    if k >= 0:
        return tuple(round(c + (255 - c) * k) for c in rgb)
    return tuple(round(c * (1 + k)) for c in rgb)


def opaque(rgb, alpha=255):
    return tuple(rgb) + (alpha,)


def eye(d, cx, cy, r, look=(0.15, 0.1)):
    """A big friendly eye: white with a dark pupil looking a little aside and a highlight."""
    d.ellipse((cx - r, cy - r * 1.15, cx + r, cy + r * 1.15), (255, 255, 255, 255),
              outline=opaque(INK), width=max(1.0, r * 0.12))
    px, py = cx + look[0] * r, cy + look[1] * r
    p = r * 0.62
    d.ellipse((px - p, py - p * 1.1, px + p, py + p * 1.1), opaque(INK))
    h = r * 0.24
    d.ellipse((px - p * 0.45 - h, py - p * 0.5 - h, px - p * 0.45 + h, py - p * 0.5 + h),
              (255, 255, 255, 255))


def face(d, cx, cy, r, mood="happy", cheeks=True):
    """Eyes, mouth and cheeks inside a circle of radius r around (cx, cy): `mood` is "happy" (a
    smile), "open" (a laughing mouth) or "calm" (a small smile)."""
    eye(d, cx - r * 0.36, cy - r * 0.12, r * 0.22)
    eye(d, cx + r * 0.36, cy - r * 0.12, r * 0.22)
    if cheeks:
        for side in (-1, 1):
            x = cx + side * r * 0.62
            d.ellipse((x - r * 0.15, cy + r * 0.2, x + r * 0.15, cy + r * 0.36),
                      opaque(CHEEK, 150))
    mouth = (cx - r * 0.3, cy + r * 0.05, cx + r * 0.3, cy + r * 0.55)
    if mood == "open":
        d.chord(mouth, 0, 180, opaque((190, 50, 70)))
        d.chord((cx - r * 0.16, cy + r * 0.36, cx + r * 0.16, cy + r * 0.56), 180, 360,
                opaque((255, 130, 150)))
    elif mood == "calm":
        d.arc((cx - r * 0.18, cy + r * 0.1, cx + r * 0.18, cy + r * 0.4), 20, 160, opaque(INK),
              max(1.0, r * 0.07))
    else:
        d.arc(mouth, 15, 165, opaque(INK), max(1.0, r * 0.09))


# Where ball_character's pale belly is, as fractions of the picture's side below its middle
# (the scene writes a symbol there) and of its side high.
BELLY_BELOW, BELLY_HEIGHT = 0.2, 0.3


def ball_character(size, rgb, mood="happy"):
    """A shaded ball with a face in its upper half, a pale belly and little feet: the chemistry
    elements, whose symbol the scene writes on the belly. Returns the Drawing."""
    d = art.Drawing(size, size)
    u = size / 100
    for x in (30, 70):
        d.ellipse(((x - 12) * u, 84 * u, (x + 12) * u, 98 * u), opaque(tint(rgb, -0.35)))
    d.sphere((6 * u, 4 * u, 94 * u, 92 * u), rgb, light=0.5, dark=0.3)
    d.ellipse((6 * u, 4 * u, 94 * u, 92 * u), None, outline=opaque(tint(rgb, -0.45)),
              width=2 * u)
    middle, half = 50 + BELLY_BELOW * 100, BELLY_HEIGHT * 50
    d.ellipse((26 * u, (middle - half) * u, 74 * u, (middle + half) * u),
              opaque(tint(rgb, 0.7), 235))
    face(d, 50 * u, 32 * u, 30 * u, mood)
    return d


def creature(width, height, rgb, ears="round", belly=None, mood="happy", limbs=None,
             patches=None):
    """A round creature, head and body one egg shape, with a belly, arms, feet, a face and ears:
    "round", "pointed", "antennae" or "bunny"; `limbs` colours its ears, arms and feet apart
    from its body, `patches` draws patches round its eyes (a panda). Drawn in a 100 x 130 box
    scaled to the picture. Returns the Drawing."""
    d = art.Drawing(width, height)
    sx, sy = width / 100, height / 130

    def box(x0, y0, x1, y1):
        return (x0 * sx, y0 * sy, x1 * sx, y1 * sy)
    dark, light = tint(rgb, -0.3), tint(rgb, 0.25)
    outline = opaque(tint(rgb, -0.5))
    if limbs is not None:
        rgb_body, rgb = rgb, limbs
        dark = tint(limbs, -0.2)
    w = 2.2 * sx
    if ears == "antennae":
        for x0, x1 in ((40, 30), (60, 70)):
            d.line([(x0 * sx, 30 * sy), (x1 * sx, 8 * sy)], opaque(dark), 3 * sx)
            d.sphere(box(x1 - 6, 2, x1 + 6, 14), tint(rgb, 0.1))
    elif ears == "bunny":
        for x in (34, 66):
            d.ellipse(box(x - 9, 0, x + 9, 40), opaque(rgb), outline=outline, width=w)
            d.ellipse(box(x - 5, 6, x + 5, 34), opaque(CHEEK, 200))
    elif ears == "pointed":
        for x0, tip, x1 in ((14, (16, 4), 40), (60, (84, 4), 86)):
            d.polygon([(x0 * sx, 36 * sy), (tip[0] * sx, tip[1] * sy), (x1 * sx, 24 * sy)],
                      opaque(rgb), outline=outline, width=w)
            d.polygon([((x0 + 6) * sx, 31 * sy), ((tip[0] + (4 if x0 < 50 else -4)) * sx,
                                                   (tip[1] + 10) * sy), ((x1 - 4) * sx, 26 * sy)],
                      opaque(CHEEK, 200))
    else:
        for x in (22, 78):
            d.ellipse(box(x - 13, 12, x + 13, 38), opaque(rgb), outline=outline, width=w)
            d.ellipse(box(x - 7, 18, x + 7, 32), opaque(tint(rgb, -0.15)))
    for x in (32, 68):  # feet
        d.ellipse(box(x - 14, 114, x + 14, 129), opaque(dark), outline=outline, width=w)
    for x0, x1 in ((1, 19), (81, 99)):  # arms
        d.ellipse(box(x0, 70, x1, 100), opaque(rgb), outline=outline, width=w)
    if limbs is not None:
        rgb = rgb_body
        dark, light = tint(rgb, -0.15), tint(rgb, 0.25)
    d.vertical_shade(box(8, 18, 92, 122), light, dark, mask_shape="ellipse")
    d.ellipse(box(8, 18, 92, 122), None, outline=outline, width=w)
    d.ellipse(box(27, 72, 73, 116), opaque(belly or tint(rgb, 0.55)))
    if patches is not None:
        for x in (37.5, 62.5):
            d.ellipse(box(x - 13, 34, x + 13, 60), opaque(patches))
    face(d, 50 * sx, 52 * sy, 34 * sx, mood)
    return d


# ---- skeleton parts -------------------------------------------------------------------------------

class PartsAtlas:
    """One atlas page of drawn parts for a skeleton: add() draws a part into its own cell (in
    pixels, `ppu` to a skeleton unit) and names its region; png() and regions() are the page and
    its [u0, v0, u1, v1] regions, v counted from the bottom as the engine's textures are."""

    def __init__(self, ppu=100, page_width=1024, pad=2):
        self.ppu, self.page_width, self.pad = ppu, page_width, pad
        self.parts = []  # (name, x, y, w, h, Drawing)
        self._x = self._y = self._row = 0

    def add(self, name, width, height, draw):
        """A part `width` x `height` skeleton units drawn by draw(d, w, h) on a Drawing of w x h
        pixels."""
        w, h = max(2, round(width * self.ppu)), max(2, round(height * self.ppu))
        if self._x + w + self.pad > self.page_width:
            self._x, self._y, self._row = 0, self._y + self._row + self.pad, 0
        d = art.Drawing(w, h)
        draw(d, w, h)
        self.parts.append((name, self._x, self._y, w, h, d))
        self._x += w + self.pad
        self._row = max(self._row, h)

    def _size(self):
        width = max(x + w for _, x, _, w, _, _ in self.parts)
        height = max(y + h for _, _, y, _, h, _ in self.parts)
        return width, height

    def png(self, what):
        width, height = self._size()
        page = art.Image.new("RGBA", (width, height), (0, 0, 0, 0))
        credits = []
        for _, x, y, _, _, d in self.parts:
            page.alpha_composite(d.result(), (x, y))
            credits += d.credits
        return art.encode(page, "drawn", what, credits)

    def regions(self):
        width, height = self._size()
        # Half a pixel in, so a neighbour's edge never bleeds in when the page is filtered.
        return {name: [round((x + 0.5) / width, 5), round(1 - (y + h - 0.5) / height, 5),
                       round((x + w - 0.5) / width, 5), round(1 - (y + 0.5) / height, 5)]
                for name, x, y, w, h, _ in self.parts}


def _outlined(d, box, rgb, width):
    """A shaded ellipse in rgb with a darker rim, lit from the top."""
    d.vertical_shade(box, tint(rgb, 0.2), tint(rgb, -0.15), mask_shape="ellipse")
    d.ellipse(box, None, outline=opaque(tint(rgb, -0.45)), width=width)


def paint_part(d, kind, w, h, rgb, inner=CHEEK):
    """Draws a skeleton part of `kind` filling a w x h Drawing: "body" (an egg with a paler
    belly), "head" (a face's ground: cheeks and a paler muzzle), "ear" (with its inside in
    `inner`), "eye", "mouth" (open, for the mouth bone to stretch), "nose", "beak", "paddle",
    "gift", or any limb ("arm", "leg", "tail", "wing": a shaded ellipse)."""
    rim = max(1.5, min(4.0, min(w, h) * 0.05))
    box = (rim / 2, rim / 2, w - rim / 2, h - rim / 2)
    if kind == "eye":
        r = min(w, h / 1.15) / 2 - rim / 2
        eye(d, w / 2, h / 2, r, look=(0.1, 0.05))
    elif kind == "mouth":
        d.ellipse(box, opaque((150, 40, 60)), outline=opaque(INK), width=rim)
        d.ellipse((w * 0.28, h * 0.5, w * 0.72, h - rim), opaque((255, 120, 140)))
    elif kind == "nose":
        d.ellipse(box, opaque(INK))
        d.ellipse((w * 0.25, h * 0.15, w * 0.5, h * 0.45), (255, 255, 255, 160))
    elif kind == "beak":
        d.polygon([(rim, rim), (w - rim, h / 2), (rim, h - rim)], opaque(rgb),
                  outline=opaque(tint(rgb, -0.4)), width=rim)
    elif kind == "paddle":
        d.rounded((w * 0.3, 0, w * 0.7, h * 0.7), w * 0.2, opaque(rgb),
                  outline=opaque(tint(rgb, -0.4)), width=rim)
        d.ellipse((0, h * 0.6, w, h), opaque(tint(rgb, 0.1)), outline=opaque(tint(rgb, -0.4)),
                  width=rim)
    elif kind == "gift":
        d.rounded((rim, h * 0.3, w - rim, h - rim), rim * 2, opaque(rgb),
                  outline=opaque(tint(rgb, -0.4)), width=rim)
        d.rounded((w * 0.42, h * 0.3, w * 0.58, h - rim), 0, opaque((250, 215, 90)))
        d.rounded((rim, h * 0.5, w - rim, h * 0.62), 0, opaque((250, 215, 90)))
        for x0, x1 in ((w * 0.18, w * 0.5), (w * 0.5, w * 0.82)):
            d.ellipse((x0, h * 0.05, x1, h * 0.36), None, outline=opaque((250, 215, 90)),
                      width=rim * 1.5)
    else:
        _outlined(d, box, rgb, rim)
        if kind == "body":
            d.ellipse((w * 0.22, h * 0.3, w * 0.78, h * 0.92), opaque(tint(rgb, 0.55), 220))
        elif kind == "head":
            for x in (0.2, 0.8):
                d.ellipse((w * (x - 0.1), h * 0.55, w * (x + 0.1), h * 0.72), opaque(CHEEK, 150))
            d.ellipse((w * 0.3, h * 0.5, w * 0.7, h * 0.9), opaque(tint(rgb, 0.5), 200))
        elif kind == "ear":
            d.ellipse((w * 0.25, h * 0.18, w * 0.75, h * 0.85), opaque(inner, 220))


PART_KINDS = ("body", "head", "ear", "eye", "mouth", "nose", "beak", "paddle", "gift", "arm",
              "leg", "tail", "wing")


def part_kind(name):
    """The kind a skeleton slot's name draws as: its name without a side ("earLeft" is an
    ear, "legs" legs)."""
    for kind in PART_KINDS:
        if name.lower().startswith(kind):
            return kind
    raise KeyError("no drawn part for the slot %r (kinds: %s)" % (name, ", ".join(PART_KINDS)))


def skeleton_atlas(parts, inner=CHEEK, ppu=100):
    """The PartsAtlas of a skeleton's slots: parts are (slot name, rgb, width, height) in
    skeleton units, each drawn as part_kind(slot name) in its own region named after the
    slot."""
    atlas = PartsAtlas(ppu=ppu)
    for name, rgb, width, height in parts:
        kind = part_kind(name)
        atlas.add(name, width, height,
                  lambda d, w, h, kind=kind, rgb=rgb: paint_part(d, kind, w, h, rgb, inner))
    return atlas


def drawn_slots(parts, palette, inner=CHEEK):
    """A skeleton's parts, (slot, {slot: {attachment: {"region": colour name, "width", "height",
    ...}}}) as the generators write them, redrawn: each attachment shows its own drawn part, a
    region named after its slot, in the palette colour it named. Returns (parts, PartsAtlas)."""
    drawn, listed = [], []
    for slot, attachments in parts:
        name, attachment_name = slot["name"], slot["attachment"]
        attachment = attachments[name][attachment_name]
        listed.append((name, palette[attachment["region"]], attachment["width"],
                       attachment["height"]))
        drawn.append((slot, {name: {attachment_name: dict(attachment, region=name)}}))
    return drawn, skeleton_atlas(listed, inner)
