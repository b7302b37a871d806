"""The licensed edition's drawn characters, for tools/edition/make_edition_content.py: Lumo (the
mascot, purple, with antennae), Pibbo (blue, round ears), Sunny (orange, pointed ears) and the
panda, drawn by tools/art/characters.py into the common bundle (marwen-common, below "Marwen/"):

  Characters/<Name>.png      the character standing, 100 x 130 (width x height);
  Things/<Name>.png          things no emoji shows as the activities need them, most drawn pale
                             for the renderer's colour to tint: a hot-air balloon's envelope, a
                             toy balloon, a kite's sail, a tennis ball, and a racket;

and the helpers the activities, windows and level maps draw them and the hint hand with. The
penguin of the activities is an emoji of the shared picture library. Writes only its
own files, the same bytes on every run."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
import characters  # noqa: E402

INK = (45, 45, 52)
# name -> how tools/art/characters.py's creature() draws it
CHARACTERS = {"Lumo": {"rgb": (155, 81, 224), "ears": "antennae"},
              "Pibbo": {"rgb": (86, 204, 242), "ears": "round"},
              "Sunny": {"rgb": (242, 153, 74), "ears": "pointed"},
              "Panda": {"rgb": (250, 250, 250), "ears": "round", "limbs": INK, "patches": INK}}
MASCOT = "Lumo"
# A hero stands up to about three units high, 108 pixels a unit at 1920 x 1080.
PIXELS = (240, 312)
ASPECT = PIXELS[0] / PIXELS[1]


def file(name):
    return "Characters/%s.png" % name


def drawing(name, width, height):
    return characters.creature(width, height, **CHARACTERS[name])


def png(name, width=PIXELS[0], height=PIXELS[1]):
    """The character fitted into width x height pixels, aspect kept."""
    figure = drawing(name, round(height * ASPECT), height).result()
    if (figure.width, figure.height) == (width, height):
        return art.encode(figure, "drawn", "character " + name)
    picture = art.Drawing(width, height)
    picture.paste(figure, (0, 0, width, height))
    return picture.png("character " + name)


def balloon_envelope(size):
    """A hot-air balloon's envelope: a round top narrowing to its mouth, its gores shaded darker
    towards the sides."""
    d = art.Drawing(size, size)
    u = size / 100
    top = [(50 + 46 * math.cos(math.radians(a)), 47 - 45 * math.sin(math.radians(a)))
           for a in range(-25, 206, 5)]
    outline = top + [(38, 90), (62, 90)]

    def narrowed(k):
        return [((50 + (x - 50) * k) * u, y * u) for x, y in outline]
    for k, grey in ((1.0, 200), (0.72, 226), (0.34, 250)):
        d.polygon(narrowed(k), (grey, grey, grey, 255))
    d.polygon(narrowed(1.0), None, outline=(140, 140, 140, 255), width=1.5 * u)
    d.rounded((36 * u, 88 * u, 64 * u, 97 * u), 3 * u, (180, 180, 180, 255))
    return d.png("hot-air balloon envelope")


def kite_sail(size):
    """A kite's diamond sail with its two spars, pale for tinting."""
    d = art.Drawing(size, size)
    u = size / 100
    corners = [(50, 2), (94, 38), (50, 98), (6, 38)]
    d.polygon([(x * u, y * u) for x, y in corners], (240, 240, 240, 255))
    d.polygon([(x * u, y * u) for x, y in ((50, 2), (94, 38), (50, 38))], (218, 218, 218, 255))
    d.polygon([(x * u, y * u) for x, y in ((50, 38), (6, 38), (50, 98))], (218, 218, 218, 255))
    d.polygon([(x * u, y * u) for x, y in corners], None, outline=(120, 120, 120, 255),
              width=2 * u)
    d.line([(50 * u, 2 * u), (50 * u, 98 * u)], (140, 110, 80, 255), 2.5 * u)
    d.line([(6 * u, 38 * u), (94 * u, 38 * u)], (140, 110, 80, 255), 2.5 * u)
    return d.png("kite sail")


def tennis_ball(size):
    """A ball lit from the top left with a tennis ball's seam, pale for tinting."""
    d = art.Drawing(size, size)
    u = size / 100
    d.sphere((3 * u, 3 * u, 97 * u, 97 * u), (235, 235, 235), light=0.6, dark=0.35)
    d.arc((-38 * u, 8 * u, 32 * u, 92 * u), -60, 60, (255, 255, 255, 255), 4 * u)
    d.arc((68 * u, 8 * u, 138 * u, 92 * u), 120, 240, (255, 255, 255, 255), 4 * u)
    d.clip_to((3 * u, 3 * u, 97 * u, 97 * u))
    return d.png("tennis ball")


def racket(size):
    """A tennis racket, its head up: a red frame strung in white, a wooden grip."""
    d = art.Drawing(size, size)
    u = size / 100
    d.rounded((44 * u, 58 * u, 56 * u, 98 * u), 4 * u, (140, 95, 60, 255))
    d.polygon([(x * u, y * u) for x, y in ((40, 52), (60, 52), (53, 64), (47, 64))],
              (200, 60, 60, 255))
    d.ellipse((18 * u, 2 * u, 82 * u, 60 * u), (255, 255, 255, 120), outline=(214, 69, 65, 255),
              width=6 * u)
    for k in range(1, 6):
        x, y = 18 + k * 64 / 6, 2 + k * 58 / 6
        d.line([(x * u, 6 * u), (x * u, 56 * u)], (255, 255, 255, 220), 1.2 * u)
        d.line([(22 * u, y * u), (78 * u, y * u)], (255, 255, 255, 220), 1.2 * u)
    d.clip_to((15 * u, 0, 85 * u, 100 * u))
    d.ellipse((18 * u, 2 * u, 82 * u, 60 * u), None, outline=(214, 69, 65, 255), width=6 * u)
    return d.png("tennis racket")


def toy_balloon(size):
    """A toy balloon on its knot, lit from the top left, pale for tinting."""
    d = art.Drawing(size, size)
    u = size / 100
    d.polygon([(x * u, y * u) for x, y in ((50, 84), (43, 96), (57, 96))], (210, 210, 210, 255))
    d.sphere((14 * u, 2 * u, 86 * u, 88 * u), (235, 235, 235), light=0.55, dark=0.3)
    d.ellipse((28 * u, 14 * u, 40 * u, 30 * u), (255, 255, 255, 200))
    return d.png("toy balloon")


THINGS = {"BalloonEnvelope": balloon_envelope, "ToyBalloon": toy_balloon, "KiteSail": kite_sail,
          "TennisBall": tennis_ball, "Racket": racket}


def thing(kit, name, size, position=(0.0, 0.0, 0.0), order=10, colour="#FFFFFF",
          node=None, active=True):
    """A drawn thing of THINGS, `size` (w, h) units, tinted by `colour`."""
    if name not in THINGS:
        raise KeyError("no edition thing %r (known: %s)" % (name, ", ".join(THINGS)))
    made = kit.node(node or name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite=kit.asset("Things/%s.png" % name), drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=colour, sortingOrder=order)])
    if not active:
        made["active"] = False
    return made


def character(kit, name, height, position=(0.0, 0.0, 0.0), order=20, node="Picture"):
    """A sprite of the character `height` units high, its middle at `position`."""
    if name not in CHARACTERS:
        raise KeyError("no edition character %r (known: %s)" % (name, ", ".join(CHARACTERS)))
    return kit.node(node, position, [kit.comp(
        "Platform.SpriteRenderer", sprite=kit.asset(file(name)), drawMode="Sliced",
        size={"x": round(height * ASPECT, 3), "y": height}, color="#FFFFFF",
        sortingOrder=order)])


def hint_hand(kit, z=0.0, order=500):
    """The hint hand template: a pointing hand whose fingertip is at its origin."""
    return kit.node("Hand", (0, 0, 0), [], [kit.pointing_hand(order, z=z)])


def common_documents(kit):
    made = {file(name): png(name) for name in CHARACTERS}
    made.update({"Things/%s.png" % name: draw(160) for name, draw in THINGS.items()})
    return made
