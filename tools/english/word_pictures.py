"""The vocabulary's pictures, for make_english_content.py: one 128 x 128 PNG per word on a white
rounded card (the card fades with the picture when a location takes it away), 128 pixels a world
unit. Drawn from shapes; the same bytes on every run. A word without a drawing has no picture
(the locations that show pictures leave it out)."""

import math

from hub_content import png, rgba

SIZE = 128


def _card(u, v):
    """Inside the rounded card, u and v in -1 ... 1."""
    r = 0.22
    cu = min(max(u, -1 + r), 1 - r)
    cv = min(max(v, -1 + r), 1 - r)
    return math.hypot(u - cu, v - cv) <= r - 0.02


def _ellipse(u, v, cu, cv, ru, rv):
    return ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2 <= 1


def _triangle(u, v, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def _apple(u, v):
    if _ellipse(u, v, 0.28, 0.62, 0.2, 0.09):
        return (0.3, 0.7, 0.25)
    if abs(u - 0.02) <= 0.05 and 0.38 <= v <= 0.68:
        return (0.45, 0.3, 0.15)
    if _ellipse(u, v, -0.2, -0.05, 0.42, 0.52) or _ellipse(u, v, 0.2, -0.05, 0.42, 0.52):
        shine = _ellipse(u, v, -0.3, 0.15, 0.08, 0.14)
        return (1.0, 0.75, 0.75) if shine else (0.88, 0.16, 0.18)
    return None


def _cat(u, v):
    eyes = _ellipse(abs(u), v, 0.24, 0.02, 0.09, 0.12)
    if eyes:
        pupil = _ellipse(abs(u), v, 0.24, 0.02, 0.03, 0.1)
        return (0.1, 0.1, 0.1) if pupil else (0.2, 0.55, 0.25)
    if _triangle(u, v, (-0.12, -0.18), (0.12, -0.18), (0, -0.3)):
        return (0.95, 0.5, 0.6)
    if any(abs(v - (-0.25 + k * 0.09 - 0.04 * (abs(u) - 0.3))) <= 0.012 and 0.32 <= abs(u) <= 0.78
           for k in range(3)):
        return (0.3, 0.25, 0.25)
    ear = _triangle(abs(u), v, (0.2, 0.35), (0.62, 0.3), (0.55, 0.82))
    inner = _triangle(abs(u), v, (0.3, 0.4), (0.54, 0.37), (0.51, 0.68))
    if inner:
        return (0.98, 0.7, 0.72)
    if ear or _ellipse(u, v, 0, -0.05, 0.62, 0.5):
        return (0.98, 0.62, 0.25)
    return None


def _dog(u, v):
    if _ellipse(u, v, 0, -0.28, 0.13, 0.09):
        return (0.12, 0.1, 0.1)
    if _ellipse(abs(u), v, 0.22, 0.08, 0.07, 0.09):
        return (0.12, 0.1, 0.1)
    if _ellipse(abs(u), v, 0.58, 0.05, 0.2, 0.42):
        return (0.45, 0.28, 0.15)
    if _ellipse(u, v, 0, -0.3, 0.3, 0.22):
        return (0.93, 0.83, 0.68)
    if _ellipse(u, v, 0, 0.0, 0.48, 0.58):
        return (0.75, 0.52, 0.3)
    return None


def _hello(u, v):
    letters = ((abs(u + 0.3) <= 0.06 or abs(u + 0.02) <= 0.06) and -0.25 <= v <= 0.35) or \
        (-0.3 <= u <= 0.02 and abs(v - 0.05) <= 0.05) or \
        (abs(u - 0.27) <= 0.06 and -0.25 <= v <= 0.15) or _ellipse(u, v, 0.27, 0.3, 0.07, 0.07)
    if letters:
        return (1, 1, 1)
    bubble = _ellipse(u, v, 0, 0.05, 0.72, 0.55) or \
        _triangle(u, v, (-0.35, -0.3), (-0.05, -0.4), (-0.5, -0.75))
    return (0.25, 0.55, 0.95) if bubble else None


DRAWINGS = {"apple": _apple, "cat": _cat, "dog": _dog, "hello": _hello}


def sprite_path(name):
    return "Wordvale/Words/Sprites/%s.png" % name.capitalize()


def picture(name):
    """The word's picture as PNG bytes; None without a drawing."""
    draw = DRAWINGS.get(name)
    if draw is None:
        return None

    def pixel(x, y):
        u = (x + 0.5) / SIZE * 2 - 1
        v = 1 - (y + 0.5) / SIZE * 2
        if not _card(u, v):
            return (0, 0, 0, 0)
        colour = draw(u / 0.85, v / 0.85)
        return rgba(colour if colour else (1.0, 0.98, 0.94))
    return png(SIZE, SIZE, pixel)


def import_settings():
    return {"pixelsPerUnit": SIZE}
