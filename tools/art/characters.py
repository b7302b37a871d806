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


def ball_character(size, rgb, mood="happy"):
    """A shaded ball with a face in its upper half and little feet: the chemistry elements, whose
    symbol is written on the lower half by the scene. Returns the Drawing."""
    d = art.Drawing(size, size)
    u = size / 100
    for x in (30, 70):
        d.ellipse(((x - 12) * u, 84 * u, (x + 12) * u, 98 * u), opaque(tint(rgb, -0.35)))
    d.sphere((6 * u, 4 * u, 94 * u, 92 * u), rgb, light=0.5, dark=0.3)
    d.ellipse((6 * u, 4 * u, 94 * u, 92 * u), None, outline=opaque(tint(rgb, -0.45)),
              width=2 * u)
    face(d, 50 * u, 36 * u, 34 * u, mood)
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
