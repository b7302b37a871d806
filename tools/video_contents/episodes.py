"""The cartoons' and the songs' episodes, for make_video_contents.py: each a few seconds of
pictures from the shared library (tools/art) moving over a drawn sky and ground, the words shown
as they are said or sung, a voice (espeak-ng) over a soft tune. Drawn here at 1024 x 576, 25
frames a second, and encoded in every quality by the test episodes' encoder
(tools/video_contents/encoder, its --story mode) into content/Server/Videos/, where the
development backend serves them.

An episode already there is kept (the encoder's bytes can differ between processors, as the test
episodes' do): delete its files to make it again. Making one needs the encoder built; its path is
FUNVALE_EPISODE_ENCODER (the Makefile sets it) or the plain build tree's."""

import math
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

WIDTH, HEIGHT = 1024, 576
FPS = 25
RATE = 44100
QUALITIES = ("Low", "SD", "HD")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
VIDEOS = os.path.join(ROOT, "Server", "Videos")
DEFAULT_ENCODER = os.path.join(os.path.dirname(__file__), "..", "..", "build", "tools",
                               "video_contents", "encoder", "funvale_test_episodes")


class Actor:
    """A picture moving through key points (time in seconds, x and y in parts of the frame, its
    height in parts of the frame's height), straight between them; `bob` lifts it up and down
    (a hop, a bounce), `spin` turns it (degrees a second)."""

    def __init__(self, picture, keys, bob=0.0, bob_rate=2.0, spin=0.0, flip=False):
        self.picture, self.keys, self.bob, self.bob_rate = picture, keys, bob, bob_rate
        self.spin, self.flip = spin, flip

    def at(self, t):
        keys = self.keys
        if t <= keys[0][0]:
            return keys[0][1:]
        for (t0, *a), (t1, *b) in zip(keys, keys[1:]):
            if t <= t1:
                k = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
                k = k * k * (3 - 2 * k)  # eased in and out
                return tuple(p + (q - p) * k for p, q in zip(a, b))
        return keys[-1][1:]


class Episode:
    """An episode: its file name, length, sky and ground colours, actors, spoken lines (start,
    text: shown from their start until the next) and the tune's notes (Hz), one a beat."""

    def __init__(self, name, seconds, sky, ground, actors, lines, tune, cover):
        self.name, self.seconds, self.sky, self.ground = name, seconds, sky, ground
        self.actors, self.lines, self.tune, self.cover = actors, lines, tune, cover


# Lengths follow the test episodes the contents named before, so the runs' timings hold.
EPISODES = [
    Episode("cartoon1", 6, ((120, 195, 250), (210, 238, 255)), (110, 190, 90), [
        Actor("Tree", [(0, 0.12, 0.52, 0.55)]),
        Actor("Basketball", [(0, -0.1, 0.7, 0.16), (2.6, 0.55, 0.7, 0.16), (6, 1.15, 0.7, 0.16)],
              bob=0.18, bob_rate=1.6, spin=-240),
        Actor("Dog", [(0, -0.35, 0.7, 0.26), (3.0, 0.4, 0.7, 0.26), (6, 0.95, 0.7, 0.26)],
              bob=0.03, bob_rate=4.0, flip=True),
    ], [(0.3, "The ball bounces."), (3.2, "The dog runs after it!")],
        [392, 440, 494, 523, 494, 440], "Basketball"),
    Episode("cartoon2", 5, ((150, 185, 215), (215, 230, 240)), (120, 175, 95), [
        Actor("Cloud", [(0, 0.0, 0.2, 0.22), (5, 0.6, 0.2, 0.22)]),
        Actor("Cloud", [(0, 0.5, 0.12, 0.16), (5, 1.1, 0.12, 0.16)]),
        Actor("PineTree", [(0, 0.8, 0.55, 0.5)]),
        Actor("Leaf", [(0, 0.05, 0.75, 0.1), (2.5, 0.45, 0.35, 0.1), (5, 0.95, 0.15, 0.1)],
              spin=200),
        Actor("Leaf", [(0.8, 0.0, 0.8, 0.08), (3.3, 0.5, 0.45, 0.08), (5, 0.85, 0.3, 0.08)],
              spin=-160),
    ], [(0.3, "The wind blows."), (2.6, "The leaves fly up high!")],
        [330, 392, 330, 294, 330], "Leaf"),
    Episode("cartoon3", 8, ((110, 180, 245), (200, 232, 255)), (115, 190, 95), [
        Actor("Kite", [(0, 0.3, 0.45, 0.2), (3.0, 0.75, 0.12, 0.16), (5.5, 0.5, 0.3, 0.18),
                       (8, 0.3, 0.4, 0.2)], bob=0.03, bob_rate=1.0),
        Actor("Bird", [(2.5, 1.2, 0.15, 0.12), (4.5, 0.7, 0.15, 0.12), (6.5, 0.35, 0.35, 0.12),
                       (8, 0.33, 0.3, 0.12)]),
        Actor("Girl", [(0, 0.2, 0.72, 0.3)], bob=0.02, bob_rate=1.0),
    ], [(0.3, "The kite flies away!"), (3.4, "Oh no! Where is it?"),
        (5.6, "The bird brings it back.")],
        [523, 494, 440, 392, 440, 494, 523, 587], "Kite"),
    Episode("cartoon4", 10, ((95, 120, 170), (190, 205, 230)), (240, 245, 252), [
        Actor("Snowflake", [(0, 0.15, -0.1, 0.08), (10, 0.2, 1.1, 0.08)], spin=60),
        Actor("Snowflake", [(0, 0.45, -0.3, 0.06), (10, 0.42, 0.9, 0.06)], spin=-50),
        Actor("Snowflake", [(0, 0.75, -0.2, 0.09), (10, 0.8, 1.0, 0.09)], spin=40),
        Actor("Snowflake", [(2, 0.6, -0.1, 0.07), (10, 0.65, 0.8, 0.07)], spin=-70),
        Actor("PineTree", [(0, 0.12, 0.55, 0.45)]),
        Actor("Snowman", [(0, 0.6, 1.4, 0.3), (4.0, 0.6, 1.4, 0.3), (5.5, 0.6, 0.68, 0.3),
                          (10, 0.6, 0.68, 0.3)]),
        Actor("Child", [(0, 0.95, 0.75, 0.22), (6, 0.82, 0.75, 0.22)], bob=0.02, bob_rate=3.0),
    ], [(0.4, "Look! It is snowing."), (3.6, "Snow at last!"), (6.5, "Let's make a snowman.")],
        [392, 392, 440, 392, 523, 494, 392, 392, 440, 392], "Snowman"),
    Episode("song1", 5, ((255, 210, 120), (255, 240, 200)), (150, 200, 110), [
        Actor("Clap", [(0, 0.5, 0.5, 0.32)], bob=0.05, bob_rate=2.0),
        Actor("Note", [(0, 0.2, 0.6, 0.12), (5, 0.15, 0.1, 0.12)], spin=30),
        Actor("Notes", [(0, 0.8, 0.7, 0.12), (5, 0.85, 0.15, 0.12)], spin=-30),
    ], [(0.3, "Clap, clap, clap!"), (2.4, "Clap your hands with me!")],
        [523, 523, 587, 523, 659], "Clap"),
    Episode("song2", 8, ((170, 215, 255), (230, 245, 255)), (130, 195, 100), [
        Actor("Apple", [(0.5, 0.2, 1.3, 0.16), (1.3, 0.2, 0.62, 0.16)]),
        Actor("Apple", [(1.7, 0.35, 1.3, 0.16), (2.5, 0.35, 0.62, 0.16)]),
        Actor("Apple", [(2.9, 0.5, 1.3, 0.16), (3.7, 0.5, 0.62, 0.16)]),
        Actor("Apple", [(4.1, 0.65, 1.3, 0.16), (4.9, 0.65, 0.62, 0.16)]),
        Actor("Apple", [(5.3, 0.8, 1.3, 0.16), (6.1, 0.8, 0.62, 0.16)]),
    ], [(0.6, "One,"), (1.8, "two,"), (3.0, "three,"), (4.2, "four,"), (5.4, "five apples!")],
        [262, 294, 330, 349, 392, 440, 494, 523], "Apple"),
    Episode("song3", 10, ((40, 50, 110), (90, 100, 170)), (60, 80, 70), [
        Actor("CrescentMoon", [(0, 0.78, 0.25, 0.26)], bob=0.02, bob_rate=0.5),
        Actor("Star", [(0, 0.2, 0.2, 0.08)], bob=0.01, bob_rate=0.7),
        Actor("Star", [(0, 0.4, 0.12, 0.06)], bob=0.01, bob_rate=0.9),
        Actor("GlowingStar", [(0, 0.58, 0.3, 0.07)], bob=0.01, bob_rate=0.6),
        Actor("Owl", [(0, 0.3, 0.66, 0.22)], bob=0.01, bob_rate=0.5),
        Actor("Sleepy", [(0, 0.68, 0.72, 0.2)], bob=0.01, bob_rate=0.5),
    ], [(0.5, "Good night, moon."), (3.5, "Good night, stars."),
        (6.5, "Sleep tight, little owl.")],
        [392, 330, 349, 294, 330, 262, 294, 262, 247, 262], "CrescentMoon"),
]
EPISODE_NAMES = {episode.name for episode in EPISODES}


def files(name):
    return ["%s_%s.mp4" % (name, quality) for quality in QUALITIES]


# ---- pictures -----------------------------------------------------------------------------------

def background(episode):
    drawing = art.Drawing(WIDTH, HEIGHT)
    drawing.vertical_shade((0, 0, WIDTH, HEIGHT * 0.8), *episode.sky)
    ground = episode.ground
    dark = tuple(int(c * 0.8) for c in ground)
    hills = [(x, HEIGHT * (0.74 + 0.03 * math.cos(2 * math.pi * x / WIDTH * 1.5)))
             for x in range(0, WIDTH + 1, 16)]
    drawing.polygon(hills + [(WIDTH, HEIGHT), (0, HEIGHT)], ground + (255,))
    drawing.line(hills, dark + (255,), 3)
    return drawing.result().convert("RGB")


def _pictures(episode):
    cache = {}
    for actor in episode.actors:
        side = max(8, round(actor.keys[0][3] * HEIGHT))
        key = (actor.picture, side, actor.flip)
        if key not in cache:
            picture = art.emoji_image(PICTURES[actor.picture], side)
            cache[key] = picture.transpose(Image.FLIP_LEFT_RIGHT) if actor.flip else picture
    return cache


def _caption(draw, font, text):
    width = draw.textlength(text, font=font)
    x, y = (WIDTH - width) / 2, HEIGHT * 0.86
    draw.text((x, y), text, font=font, fill=(255, 255, 255), stroke_width=5,
              stroke_fill=(40, 40, 60))


def frame(episode, index, back, pictures, font):
    t = index / FPS
    image = back.copy().convert("RGBA")
    for actor in episode.actors:
        x, y, h = actor.at(t)
        side = max(8, round(actor.keys[0][3] * HEIGHT))
        picture = pictures[(actor.picture, side, actor.flip)]
        if actor.spin:
            picture = picture.rotate(actor.spin * t, resample=Image.BICUBIC)
        lift = abs(math.sin(math.pi * actor.bob_rate * t)) * actor.bob if actor.bob else 0.0
        left = round(x * WIDTH - side / 2)
        top = round((y - lift) * HEIGHT - side / 2)
        if -side < left < WIDTH and -side < top < HEIGHT:
            image.alpha_composite(picture, (max(0, left), max(0, top)),
                                  (max(0, -left), max(0, -top)))
    shown = [text for start, text in episode.lines if start <= t]
    if shown:
        _caption(ImageDraw.Draw(image), font, shown[-1])
    return image.convert("RGB").tobytes()


def cover(episode, rgb, width=200, height=140):
    """The carousel's card: the episode's colour framed, its main picture in the middle."""
    drawing = art.Drawing(width, height)
    light = tuple(min(255, c + 90) for c in rgb)
    drawing.rounded((0, 0, width, height), 14, light + (255,))
    drawing.vertical_shade((10, 10, width - 10, height - 10), tuple(min(255, c + 30) for c in rgb),
                           rgb, radius=8)
    drawing.paste(art.emoji_image(PICTURES[episode.cover], height), (width / 2 - height * 0.36,
                                                                    height * 0.14,
                                                                    width / 2 + height * 0.36,
                                                                    height * 0.86))
    return drawing.png("episode card (%s)" % episode.name)


# ---- sound --------------------------------------------------------------------------------------

def _speech(text):
    """espeak-ng's voice for the line, at RATE (espeak speaks at 22050 Hz)."""
    raw = subprocess.run(["espeak-ng", "-v", "en-us", "-s", "135", "-p", "60", "--stdout", text],
                         check=True, capture_output=True).stdout
    data = raw[44:] if raw[:4] == b"RIFF" else raw
    values = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
    out = []
    for v in values:  # twice the rate: every sample twice, then a light smoothing
        out += [v / 32768.0, v / 32768.0]
    return [(out[i] + out[min(i + 1, len(out) - 1)]) / 2 for i in range(len(out))]


def sound(episode):
    count = episode.seconds * RATE
    mix = [0.0] * count
    beat = episode.seconds / len(episode.tune)
    for n, hz in enumerate(episode.tune):
        start, length = int(n * beat * RATE), int(beat * RATE * 0.9)
        for i in range(length):
            if start + i >= count:
                break
            envelope = min(1.0, i / 400) * (1 - i / length)
            mix[start + i] += 0.08 * envelope * math.sin(2 * math.pi * hz * i / RATE)
    for start, text in episode.lines:
        at = int(start * RATE)
        for i, v in enumerate(_speech(text)):
            if at + i < count:
                mix[at + i] += 0.8 * v
    return b"".join(struct.pack("<f", max(-1.0, min(1.0, v))) for v in mix)


# ---- encoding -----------------------------------------------------------------------------------

def make(episode):
    """The episode's files, unless they are all there."""
    if all(os.path.exists(os.path.join(VIDEOS, f)) for f in files(episode.name)):
        return
    encoder = os.environ.get("FUNVALE_EPISODE_ENCODER", DEFAULT_ENCODER)
    if not os.path.exists(encoder):
        raise SystemExit("the episode %s needs the encoder %s (build funvale_test_episodes)"
                         % (episode.name, encoder))
    back, pictures = background(episode), _pictures(episode)
    font = ImageFont.truetype(FONT, 44)
    frames = episode.seconds * FPS
    with tempfile.TemporaryDirectory() as folder:
        pictures_file = os.path.join(folder, "pictures.rgb")
        with open(pictures_file, "wb") as out:
            for index in range(frames):
                out.write(frame(episode, index, back, pictures, font))
        sound_file = os.path.join(folder, "sound.f32")
        with open(sound_file, "wb") as out:
            out.write(sound(episode))
        os.makedirs(VIDEOS, exist_ok=True)
        subprocess.run([encoder, "--story", pictures_file, str(WIDTH), str(HEIGHT), str(frames),
                        sound_file, os.path.join(VIDEOS, episode.name)], check=True)


def make_all():
    for episode in EPISODES:
        make(episode)
