"""Pictures for the content generators, rendered at generation time from the libraries Debian
ships: things from Noto Color Emoji (fonts-noto-color-emoji), interface icons from Material
Design Icons (fonts-material-design-icons-iconfont), line drawings from Openclipart
(openclipart-svg, rendered by librsvg's rsvg-convert), and shapes drawn here with Pillow
(python3-pil). Every PNG carries its source and licence in two tEXt chunks ("Source",
"Licence"), which tools/art/make_credits.py collects into content/CREDITS.md; nothing else
(no time, no software name) goes into the file, so a picture is the same bytes on every run.

Import it; it writes nothing by itself. Generators write the bytes where their documents want
them (write_bytes), so each file keeps one writer."""

import functools
import io
import os
import re
import struct
import subprocess
import zlib

from PIL import Image, ImageDraw, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
ICON_FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ICON_CSS = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css"
CLIPART = "/usr/share/openclipart/svg"

# Source kind -> (library, Debian package, licence), as CREDITS.md names them.
LIBRARIES = {
    "emoji": ("Noto Color Emoji", "fonts-noto-color-emoji", "SIL Open Font License 1.1"),
    "icon": ("Material Design Icons", "fonts-material-design-icons-iconfont",
             "Apache License 2.0"),
    "clipart": ("Openclipart", "openclipart-svg", "CC0 1.0 (public domain dedication)"),
    "drawn": ("Funvale's content generators (tools/)", "-", "the project's own"),
}
LICENCES = {kind: licence for kind, (_, _, licence) in LIBRARIES.items()}

# Noto Color Emoji holds one bitmap strike, 136 x 128 at 109 px.
_EMOJI_STRIKE = 109


# ---- PNG --------------------------------------------------------------------------------------

def encode(picture, kind, source, also=()):
    """An RGBA Pillow image as PNG bytes with its source and licence (and those of the pictures
    it was drawn with, `also`: (kind, source) pairs); deterministic."""
    picture = picture.convert("RGBA")
    width, height = picture.size
    raw = picture.tobytes()
    stride = width * 4
    rows = b"".join(b"\0" + raw[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data)))
    sources = "%s: %s" % (LIBRARIES[kind][0], source)
    licences = [LICENCES[kind]]
    for other, what in sorted(set(also)):
        sources += "; with %s %s" % (LIBRARIES[other][0], what)
        licence = "%s: %s" % (LIBRARIES[other][0], LICENCES[other])
        if licence not in licences:
            licences.append(licence)
    text = (chunk(b"tEXt", b"Source\0" + sources.encode()) +
            chunk(b"tEXt", b"Licence\0" + "; ".join(licences).encode()))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + text +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def read_credit(data):
    """(source, licence) from a PNG's tEXt chunks, or None when it carries none."""
    found = {}
    at = 8
    while at + 8 <= len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        if tag == b"tEXt":
            key, _, value = data[at + 8:at + 8 + length].partition(b"\0")
            found[key.decode("latin-1")] = value.decode("utf-8", "replace")
        if tag in (b"IDAT", b"IEND"):
            break
        at += 12 + length
    if "Source" not in found:
        return None
    return found["Source"], found.get("Licence", "")


# ---- fitting ----------------------------------------------------------------------------------

def _fit(picture, width, height, margin):
    """The picture's opaque part scaled into width x height (aspect kept), centred."""
    box = picture.getbbox()
    if box:
        picture = picture.crop(box)
    inner_w = max(1, round(width * (1 - 2 * margin)))
    inner_h = max(1, round(height * (1 - 2 * margin)))
    scale = min(inner_w / picture.width, inner_h / picture.height)
    size = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
    picture = picture.resize(size, Image.LANCZOS)
    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    out.alpha_composite(picture, ((width - size[0]) // 2, (height - size[1]) // 2))
    return out


# ---- emoji ------------------------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def _emoji_font():
    return ImageFont.truetype(EMOJI_FONT, _EMOJI_STRIKE)


def emoji_image(text, width, height=None, margin=0.04):
    """A Pillow image of an emoji (a character or a sequence) fitted into width x height."""
    canvas = Image.new("RGBA", (_EMOJI_STRIKE * 3, _EMOJI_STRIKE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((8, 8), text, font=_emoji_font(), embedded_color=True)
    if canvas.getbbox() is None:
        raise ValueError("emoji %r has no picture in %s" % (text, EMOJI_FONT))
    picture = _fit(canvas, width, height or width, margin)
    picture.info["credit"] = ("emoji", codepoints(text))
    return picture


def codepoints(text):
    return " ".join("U+%04X" % ord(c) for c in text)


def emoji(text, width, height=None, margin=0.04):
    """An emoji as PNG bytes, credited with its code points."""
    return encode(emoji_image(text, width, height, margin), "emoji", codepoints(text))


# ---- interface icons --------------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def _icon_codepoints():
    with open(ICON_CSS, encoding="utf-8") as css:
        rule = r"\.material-icons\.([a-z0-9_]+):before\s*\{\s*content:\s*\"\\([0-9a-f]+)\""
        return {name: chr(int(point, 16)) for name, point in re.findall(rule, css.read())}


def icon_image(name, size, rgb=(255, 255, 255)):
    """A Material icon by its name ("arrow_back"), in rgb on transparent ground, size x size;
    the glyph keeps the library's own padding."""
    glyph = _icon_codepoints().get(name)
    if glyph is None:
        raise ValueError("no Material icon named %r" % name)
    # Drawn four times larger and reduced: thin strokes stay smooth at small sizes.
    big = size * 4
    font = ImageFont.truetype(ICON_FONT, big)
    canvas = Image.new("RGBA", (big, big), tuple(rgb) + (0,))
    draw = ImageDraw.Draw(canvas)
    left, top, right, bottom = draw.textbbox((0, 0), glyph, font=font)
    draw.text(((big - (right - left)) / 2 - left, (big - (bottom - top)) / 2 - top), glyph,
              font=font, fill=tuple(rgb) + (255,))
    return canvas.resize((size, size), Image.LANCZOS)


def icon(name, size, rgb=(255, 255, 255)):
    return encode(icon_image(name, size, rgb), "icon", name)


# ---- Openclipart ------------------------------------------------------------------------------

def clipart_image(path, width, height=None, margin=0.02):
    """An Openclipart drawing (path under /usr/share/openclipart/svg) fitted into the box."""
    height = height or width
    svg = os.path.join(CLIPART, path)
    # Rendered larger than needed, then fitted: the drawing's own page margins are cropped.
    png = subprocess.run(["rsvg-convert", "--keep-aspect-ratio", "-w", str(width * 2), "-h",
                          str(height * 2), svg], check=True, capture_output=True).stdout
    picture = _fit(Image.open(io.BytesIO(png)).convert("RGBA"), width, height, margin)
    picture.info["credit"] = ("clipart", path)
    return picture


def clipart(path, width, height=None, margin=0.02):
    return encode(clipart_image(path, width, height, margin), "clipart", path)


# ---- drawn shapes -----------------------------------------------------------------------------

class Drawing:
    """A picture drawn with Pillow at four times its size and reduced, so edges are smooth.
    Coordinates are in the final picture's pixels."""

    SCALE = 4

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * self.SCALE, height * self.SCALE), background)
        self.draw = ImageDraw.Draw(self.image)
        self.credits = []  # (kind, source) of the pictures pasted in

    def _s(self, points):
        return [round(v * self.SCALE) for v in points]

    def ellipse(self, box, fill, outline=None, width=0):
        self.draw.ellipse(self._s(box), fill=fill, outline=outline,
                          width=round(width * self.SCALE))

    def rounded(self, box, radius, fill, outline=None, width=0):
        self.draw.rounded_rectangle(self._s(box), round(radius * self.SCALE), fill=fill,
                                    outline=outline, width=round(width * self.SCALE))

    def polygon(self, points, fill, outline=None, width=0):
        flat = self._s([v for point in points for v in point])
        self.draw.polygon(flat, fill=fill)
        if outline and width:
            self.draw.line(flat + flat[:2], fill=outline, width=round(width * self.SCALE),
                           joint="curve")

    def line(self, points, fill, width):
        flat = self._s([v for point in points for v in point])
        self.draw.line(flat, fill=fill, width=round(width * self.SCALE), joint="curve")

    def arc(self, box, start, end, fill, width):
        """Part of the ellipse in box, from start to end degrees (clockwise from three o'clock)."""
        self.draw.arc(self._s(box), start, end, fill=fill, width=round(width * self.SCALE))

    def chord(self, box, start, end, fill):
        """The ellipse in box cut by the line between its start and end angles (a mouth)."""
        self.draw.chord(self._s(box), start, end, fill=fill)

    def vertical_shade(self, box, top_rgb, bottom_rgb, mask_shape=None, radius=0):
        """Fills box with a top-to-bottom gradient, inside a rounded box (radius) or an ellipse
        (mask_shape="ellipse")."""
        x0, y0, x1, y1 = self._s(box)
        w, h = max(1, x1 - x0), max(1, y1 - y0)
        shade = Image.new("RGBA", (1, h))
        for y in range(h):
            t = y / max(1, h - 1)
            shade.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in
                                         zip(top_rgb, bottom_rgb)) + (255,))
        shade = shade.resize((w, h))
        mask = Image.new("L", (w, h), 0)
        mask_draw = ImageDraw.Draw(mask)
        if mask_shape == "ellipse":
            mask_draw.ellipse((0, 0, w - 1, h - 1), fill=255)
        else:
            mask_draw.rounded_rectangle((0, 0, w - 1, h - 1), round(radius * self.SCALE),
                                        fill=255)
        self.image.paste(shade, (x0, y0), mask)

    def shaded_ellipses(self, boxes, top_rgb, bottom_rgb):
        """The union of ellipses filled with one top-to-bottom gradient (a cloud, a bush)."""
        w, h = self.image.size
        mask = Image.new("L", (w, h), 0)
        mask_draw = ImageDraw.Draw(mask)
        for box in boxes:
            mask_draw.ellipse(self._s(box), fill=255)
        shade = Image.new("RGBA", (1, h))
        for y in range(h):
            t = y / max(1, h - 1)
            shade.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in
                                         zip(top_rgb, bottom_rgb)) + (255,))
        self.image.paste(shade.resize((w, h)), (0, 0), mask)

    def cylinder(self, points, rgb, light=0.6, dark=0.45):
        """The polygon filled as a lit cylinder standing up: brightest a third in from its left,
        darker towards both sides."""
        w, h = self.image.size
        shade = Image.new("RGBA", (w, 1))
        for x in range(w):
            t = abs((x + 0.5) / w - 0.35) / 0.65
            shade.putpixel((x, 0), tuple(max(0, min(255, round(
                c + (255 - c) * light * (1 - t) ** 2 - c * dark * t * t))) for c in rgb) + (255,))
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).polygon(self._s([v for point in points for v in point]), fill=255)
        self.image.paste(shade.resize((w, h)), (0, 0), mask)

    def sphere(self, box, rgb, light=0.45, dark=0.45):
        """A ball in rgb lit from the top left: a radial shade from light to dark."""
        x0, y0, x1, y1 = self._s(box)
        w, h = x1 - x0, y1 - y0
        ball = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        pixels = ball.load()
        for y in range(h):
            for x in range(w):
                dx, dy = (x + 0.5) / w * 2 - 1, (y + 0.5) / h * 2 - 1
                if dx * dx + dy * dy > 1:
                    continue
                # Distance from the highlight at (-0.4, -0.4), 0 there and about 2 at the far rim.
                t = min(1.0, ((dx + 0.4) ** 2 + (dy + 0.4) ** 2) ** 0.5 / 1.9)
                shade = [c + (255 - c) * light * (1 - t) * (1 - t) - c * dark * t * t for c in rgb]
                pixels[x, y] = tuple(max(0, min(255, round(v))) for v in shade) + (255,)
        self.image.alpha_composite(ball, (x0, y0))

    def clip_to(self, box):
        """Clears everything outside the ellipse in box (bands painted over a ball)."""
        mask = Image.new("L", self.image.size, 0)
        ImageDraw.Draw(mask).ellipse(self._s(box), fill=255)
        alpha = self.image.getchannel("A")
        self.image.putalpha(Image.composite(alpha, mask, mask))

    def paste(self, picture, box):
        """Another picture (a Pillow image) fitted into box, in final pixels."""
        x0, y0, x1, y1 = self._s(box)
        if "credit" in picture.info:
            self.credits.append(picture.info["credit"])
        fitted = _fit(picture, x1 - x0, y1 - y0, 0)
        self.image.alpha_composite(fitted, (x0, y0))

    def result(self):
        return self.image.resize((self.width, self.height), Image.LANCZOS)

    def png(self, what):
        return encode(self.result(), "drawn", what, self.credits)


def pale(picture, floor=150):
    """The picture as a colouring page's pale grey (its lights kept, its darks lifted to
    `floor`), so that a sprite's colour tints it like paint; its transparency kept."""
    rgba = picture.convert("RGBA")
    grey = rgba.convert("L").point(lambda v: round(floor + (255 - floor) * v / 255))
    out = Image.merge("RGBA", (grey, grey, grey, rgba.getchannel("A")))
    out.info.update(picture.info)
    return out


def silhouette(picture, rgb, grow=0.05):
    """The picture's shape in one colour, grown by `grow` of its width on every side (an outline
    to lay under it)."""
    from PIL import ImageFilter
    alpha = picture.convert("RGBA").getchannel("A")
    radius = max(1, round(picture.width * grow))
    alpha = alpha.filter(ImageFilter.MaxFilter(2 * radius + 1))
    out = Image.new("RGBA", picture.size, tuple(rgb) + (255,))
    out.putalpha(alpha)
    out.info.update(picture.info)
    return out


def write_bytes(root, path, data):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data)
