"""The avatar items' shop pictures, for avatar_content.py: one 128 x 128 PNG per item on a clear
ground (the customization window puts it on its button, the award view in its bordered frame),
each showing what the item puts on the cat: the red cap, the golden crown, the striped head, the
blue and the green body, the pink balloon and the rocket board. Drawn from shapes, four samples a
pixel for soft edges; the same bytes on every run."""

import math

from hub_content import png, rgba

SIZE = 128
SAMPLES = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))


def _ellipse(u, v, cu, cv, ru, rv):
    return ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2 <= 1


def _box(u, v, u0, v0, u1, v1):
    return u0 <= u <= u1 and v0 <= v <= v1


def _triangle(u, v, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def _cap(u, v):
    if _ellipse(u, v, 0.0, 0.42, 0.09, 0.06):
        return (0.75, 0.1, 0.1)
    if v >= -0.1 and _ellipse(u, v, 0.0, -0.1, 0.62, 0.55):
        stripe = abs(u) <= 0.06
        return (0.98, 0.9, 0.9) if stripe else (0.9, 0.22, 0.21)
    if _ellipse(u, v, 0.42, -0.16, 0.5, 0.13):
        return (0.72, 0.12, 0.12)
    return None


def _crown(u, v):
    jewels = [(-0.4, -0.3, (0.2, 0.5, 0.95)), (0.0, -0.3, (0.9, 0.2, 0.3)),
              (0.4, -0.3, (0.25, 0.75, 0.35))]
    for cu, cv, colour in jewels:
        if _ellipse(u, v, cu, cv, 0.09, 0.09):
            return colour
    for cu in (-0.62, 0.0, 0.62):
        if _ellipse(u, v, cu, 0.5, 0.09, 0.09):
            return (1.0, 0.95, 0.6)
    band = _box(u, v, -0.65, -0.5, 0.65, -0.12)
    points = (_triangle(u, v, (-0.65, -0.15), (-0.62, 0.45), (-0.2, -0.15)) or
              _triangle(u, v, (-0.3, -0.15), (0.0, 0.45), (0.3, -0.15)) or
              _triangle(u, v, (0.2, -0.15), (0.62, 0.45), (0.65, -0.15)))
    if band or points:
        return (0.99, 0.78, 0.13) if v > -0.45 else (0.85, 0.6, 0.08)
    return None


def _striped_head(u, v):
    ears = (_triangle(u, v, (-0.62, 0.2), (-0.5, 0.78), (-0.15, 0.45)) or
            _triangle(u, v, (0.62, 0.2), (0.5, 0.78), (0.15, 0.45)))
    head = _ellipse(u, v, 0.0, -0.05, 0.68, 0.58)
    if not (head or ears):
        return None
    if head and _ellipse(abs(u), v, 0.25, 0.0, 0.09, 0.11):
        return (0.15, 0.17, 0.2)
    if head and _triangle(u, v, (-0.08, -0.18), (0.08, -0.18), (0.0, -0.27)):
        return (0.9, 0.45, 0.5)
    stripe = math.sin((u * 0.4 + v) * 14.0) > 0.45 and v > 0.12
    side = math.sin(v * 14.0) > 0.5 and abs(u) > 0.45
    return (0.8, 0.45, 0.12) if stripe or side else (0.98, 0.72, 0.32)


def _shirt(colour, dark):
    def draw(u, v):
        body = _box(u, v, -0.38, -0.62, 0.38, 0.42)
        sleeves = (_triangle(u, v, (-0.38, 0.42), (-0.78, 0.05), (-0.38, -0.05)) or
                   _triangle(u, v, (0.38, 0.42), (0.78, 0.05), (0.38, -0.05)))
        if not (body or sleeves):
            return None
        if _ellipse(u, v, 0.0, 0.44, 0.18, 0.12):
            return None
        if body and abs(v + 0.1) <= 0.05:
            return dark
        return colour
    return draw


def _balloon(u, v):
    if _ellipse(u, v, -0.18, 0.32, 0.1, 0.16):
        return (1.0, 0.8, 0.88)
    if _ellipse(u, v, 0.0, 0.18, 0.5, 0.6):
        return (0.93, 0.25, 0.48)
    if _triangle(u, v, (-0.08, -0.5), (0.08, -0.5), (0.0, -0.4)):
        return (0.8, 0.18, 0.38)
    wave = 0.05 * math.sin(v * 9.0)
    if -0.95 <= v <= -0.5 and abs(u - wave) <= 0.025:
        return (0.35, 0.35, 0.4)
    return None


def _rocket_board(u, v):
    if _ellipse(u, v, -0.7, -0.05, 0.22, 0.13) and u < -0.55:
        return (1.0, 0.6, 0.1) if _ellipse(u, v, -0.7, -0.05, 0.14, 0.07) else (1.0, 0.85, 0.3)
    if _ellipse(u, v, 0.0, 0.0, 0.62, 0.18):
        return (0.5, 0.36, 0.82) if v > -0.04 else (0.38, 0.26, 0.66)
    for cu in (-0.3, 0.3):
        if _ellipse(u, v, cu, -0.25, 0.11, 0.11):
            return (0.25, 0.25, 0.3)
    if _triangle(u, v, (0.45, 0.15), (0.75, 0.45), (0.62, 0.1)):
        return (0.95, 0.3, 0.3)
    return None


DRAWINGS = {
    "CapRed": _cap,
    "Crown": _crown,
    "HeadStriped": _striped_head,
    "BodyBlue": _shirt((0.3, 0.5, 0.9), (0.2, 0.36, 0.72)),
    "BodyGreen": _shirt((0.35, 0.75, 0.4), (0.24, 0.58, 0.3)),
    "Balloon": _balloon,
    "BoardRocket": _rocket_board,
}


def sprite_path(folder, name):
    return folder + "Items/Pictures/%s.png" % name


def picture(name):
    """The item's picture as PNG bytes."""
    draw = DRAWINGS[name]

    def pixel(x, y):
        total = [0.0, 0.0, 0.0]
        covered = 0
        for dx, dy in SAMPLES:
            colour = draw((x + dx) / SIZE * 2 - 1, 1 - (y + dy) / SIZE * 2)
            if colour:
                covered += 1
                for i in range(3):
                    total[i] += colour[i]
        if not covered:
            return (0, 0, 0, 0)
        return rgba([c / covered for c in total], covered / len(SAMPLES))
    return png(SIZE, SIZE, pixel)


def import_settings():
    return {"pixelsPerUnit": SIZE}
