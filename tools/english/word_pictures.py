"""The vocabulary's pictures, for make_english_content.py: one 128 x 128 PNG per word, the
word's picture (Noto Color Emoji, through tools/art) on a white rounded card (the card fades with
the picture when a location takes it away), 128 pixels a world unit; the same bytes on every
run. A word without a picture has none (the locations that show pictures leave it out)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402

SIZE = 128

# The word's picture in the shared library: a waving hand says hello.
WORD_PICTURES = {"apple": "Apple", "cat": "CatFace", "dog": "DogFace", "hello": "WavingHand"}


def sprite_path(name):
    return "Wordvale/Words/Sprites/%s.png" % name.capitalize()


def picture(name):
    """The word's picture as PNG bytes; None without one."""
    if name not in WORD_PICTURES:
        return None
    card = art.Drawing(SIZE, SIZE)
    card.rounded((2, 2, SIZE - 2, SIZE - 2), SIZE * 0.11, (255, 250, 240, 255),
                 outline=(225, 215, 200, 255), width=2)
    card.paste(art.emoji_image(PICTURES[WORD_PICTURES[name]], SIZE), (SIZE * 0.14, SIZE * 0.14,
                                                                     SIZE * 0.86, SIZE * 0.86))
    return card.png("word card (%s)" % name)


def import_settings():
    return {"pixelsPerUnit": SIZE}
