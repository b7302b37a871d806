#!/usr/bin/env python3
"""What the classroom's content generators share: the bundles' names and folders, the writers of
documents, pictures and sounds into a bundle, spoken lines (espeak-ng), the lessons' world (its
camera, the tutor hand, the mascot, pictures and 3D texts) and the activity descriptors with
their debug levels. make_classroom_content.py and the lessons' own modules
import it; it writes nothing by itself."""

import math
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, call, color, comp, image, label, rect,  # noqa: E402,F401
                                ref, stretch, ui, write)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import (clip_doc, curve, node, sprite, text, tone,  # noqa: E402,F401
                                   trigger_state, v3, wav_bytes, write_bytes)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dailyquests"))
from make_quests_content import png, write_ogg  # noqa: E402,F401
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "colouring"))
from make_colouring_content import box, ellipse, picture_png  # noqa: E402,F401  (drawn by code)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
from art import emoji  # noqa: E402
from pictures import PICTURES as LIBRARY  # noqa: E402

# The lessons' pictures of things, from the shared library (tools/art) in place of their drawn
# shapes; glows, outlines, marks and coloured counters keep their shapes.
LESSON_PICTURES = {"Monkey": "Monkey", "Turtle": "Turtle", "Apple": "Apple", "Parrot": "Parrot",
                   "Gull": "Bird", "Fly": "Fly", "Flower": "Flower", "Basket": "Basket",
                   "Box": "Package", "Bricks": "Bricks", "Star": "Star", "Banana": "Banana"}


def thing_png(name, shapes, width=64, height=64):
    """A lesson picture by its name: the library's picture of the thing when it has one (drawn
    at least 128 pixels wide: the shapes' small sizes would blur it), the shapes otherwise."""
    if name in LESSON_PICTURES:
        scale = max(1, 128 // max(width, height))
        return emoji(LIBRARY[LESSON_PICTURES[name]], width * scale, height * scale)
    return picture_png(width, height, shapes)

NS = "Velmoor.App.Classroom."
SOUND = "Quarn.Sound.AudioClipSound"
MAIN = "classroom-main"
MAIN_FV = "classroom-main-fv"
COMMON = "classroom-activities-common"
SECTION = "Math"
SECTION_BUNDLE = "classroom-math"
LANGUAGE = "english"
SECTION_LOCALIZED = "%s-loc-%s" % (SECTION_BUNDLE, LANGUAGE)
# The bundles whose assets sit below "Assets/" as their authored paths say, not below
# "Assets/AssetBundle/" (the packer's "root" setting).
ASSETS_ROOT = "Assets/"
# Folders of the bundles' own files.
MAIN_FOLDER = "Classroom/Main/"
FV_FOLDER = "Classroom/Assets/Main/"
COMMON_FOLDER = "Classroom/Activities/Common/"
SECTION_FOLDER = "Classroom/Sections/Math/"
LOCALIZATION_FOLDER = "Classroom/Assets/Localization/%s/%s/" % (SECTION, LANGUAGE)
# The lessons' cameras show 10 world units high: world (x, y) at (640 + 72x, 360 - 72y) on
# 1280 x 720.
ORTHO = 5.0
# Map level types (ClassroomSectionMapBlockData.LevelType).
REQUIRED, PREASSESMENT, EXAM = "Required", "Preassesment", "Exam"


# ---- paths --------------------------------------------------------------------------------------

def bundle_root(bundle):
    return ASSETS_ROOT if bundle in (MAIN_FV, SECTION_LOCALIZED) else "Assets/AssetBundle/"


def asset_path(bundle, name):
    return bundle_root(bundle) + name


def asset(bundle, name):
    """An engine-object field naming an asset of a bundle (`name` below the bundle's root)."""
    return {"asset": asset_path(bundle, name), "bundle": bundle}


def reference(bundle, name):
    """An asset-reference field (a path resolved when needed) into a bundle."""
    return {"_path": asset_path(bundle, name), "_bundleName": bundle}


def write_in(bundle, name, document):
    write("Bundles/%s/%s.json" % (bundle, name), document)


def write_document_in(bundle, name, document):
    """A document the engine reads by its own kind (".controller", ".mat"), without ".json"."""
    write("Bundles/%s/%s" % (bundle, name), document)


def write_bytes_in(bundle, name, data):
    write_bytes("Bundles/%s/%s" % (bundle, name), data)


def main_reference(name):
    return reference(MAIN, MAIN_FOLDER + name)


def main_asset(name):
    return asset(MAIN, MAIN_FOLDER + name)


def fv_asset(name):
    return asset(MAIN_FV, FV_FOLDER + name)


def fv_reference(name):
    return reference(MAIN_FV, FV_FOLDER + name)


def common_asset(name):
    return asset(COMMON, COMMON_FOLDER + name)


# ---- sounds -------------------------------------------------------------------------------------

def sound_asset(bundle, name, clip):
    """A `Sound` asset `name` (".asset") over the clip `clip` of the same bundle."""
    write_in(bundle, name, {
        "type": SOUND,
        "fields": {"Data": {"Clip": asset(bundle, clip), "Volume": 1.0, "Delay": 0.0,
                            "IsLooping": False}}})
    return asset(bundle, name)


def effect(bundle, folder, name, seconds, frequency, glide=0.0):
    """A synthesised effect as a clip and its `Sound` asset, both named after the effect."""
    write_bytes_in(bundle, folder + name + ".wav", tone(seconds, frequency, glide=glide))
    return sound_asset(bundle, folder + name + ".asset", folder + name + ".wav")


def chord(seconds, frequencies, rate=8000, volume=0.18):
    count = int(seconds * rate)
    fade = int(0.03 * rate)
    return wav_bytes([volume * sum(math.sin(2 * math.pi * f * n / rate) for f in frequencies) /
                      len(frequencies) * min(1.0, n / fade, (count - n) / fade)
                      for n in range(count)], rate)


def melody(notes, beat, bass, rate=8000):
    """A short loop: the notes over a soft bass, one bass note per four notes."""
    samples = []
    for i, frequency in enumerate(notes):
        low = bass[(i // 4) % len(bass)]
        count = int(beat * rate)
        for n in range(count):
            t = n / rate
            envelope = min(1.0, n / 80) * (1.0 - n / count) ** 1.5
            samples.append(0.16 * envelope * math.sin(2 * math.pi * frequency * t) +
                           0.07 * math.sin(2 * math.pi * low * (t + i * beat)))
    return wav_bytes(samples, rate)


def spoken_samples(line):
    """The line spoken by espeak-ng in US English at 11025 Hz (half espeak's rate)."""
    raw = subprocess.run(["espeak-ng", "-v", "en-us", "-s", "140", "--stdout", line],
                         check=True, capture_output=True).stdout
    data = raw[44:] if raw[:4] == b"RIFF" else raw
    values = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
    return [(values[i] + values[i + 1]) / 65534.0 for i in range(0, len(values) - 1, 2)]


def write_spoken_ogg(path, line):
    """A spoken line as Ogg Vorbis, mono. An existing file is kept: the encoder numbers its
    streams at random, and another espeak-ng speaks a little differently (delete it to remake)."""
    if not os.path.exists(os.path.join(ROOT, path)):
        write_ogg(path, spoken_samples(line), 11025)


# ---- pictures drawn by code ---------------------------------------------------------------------

def crescent(cx, cy, r, dx, dy):
    """A crescent: a disc without the disc moved by (dx, dy)."""
    return lambda u, v: (((u - cx) ** 2 + (v - cy) ** 2 <= r * r) and
                         ((u - cx - dx) ** 2 + (v - cy - dy) ** 2 > r * r))


def picture(name, size, sprite_asset, position=(0.0, 0.0, 0.0), order=0, colour=None,
            active=True):
    fields = {"sprite": sprite_asset, "drawMode": "Sliced", "size": {"x": size[0], "y": size[1]},
              "sortingOrder": order}
    if colour:
        fields["color"] = colour
    return node(name, position, [comp("Platform.SpriteRenderer", **fields)], active=active)


def picture_node(name, size, sprite_asset, order, position=(0.0, 0.0, 0.0)):
    return node(name, position, [comp("Platform.SpriteRenderer", sprite=sprite_asset,
                                      drawMode="Sliced", size={"x": size[0], "y": size[1]},
                                      sortingOrder=order)])


def text_mesh(name, value, height, position, colour, order):
    """A 3D text `height` world units tall (the lesson flips its digits)."""
    return node(name, position, [comp("Platform.TextMesh", m_Text=value, m_FontSize=40,
                                      m_CharacterSize=round(height / 4.0, 3),
                                      m_Anchor="MiddleCenter", m_Alignment="Center",
                                      m_Color=colour, sortingOrder=order)])


def constant(value):
    """A particle curve that holds one value."""
    return {"constantMin": value, "constantMax": value}


# ---- the lessons' world -------------------------------------------------------------------------

def world_camera(name, size, draggable=True, bounds=(40.0, 10.0)):
    components = [
        comp("Platform.Camera", orthographic=True, orthographicSize=size, nearClipPlane=-50.0,
             farClipPlane=100.0, clearFlags="SolidColor",
             backgroundColor=color(0.8, 0.92, 1.0), depth=0)]
    if draggable:
        components += [
            comp("Velmoor.Lib.Cameras.DraggableCamera", AllowYAxisDrag=False),
            # y holds the view exactly, so the camera stays level.
            comp("Velmoor.Lib.Cameras.BoundedCamera",
                 CameraBounds={"center": v3(bounds[0] / 2 - 8.9, 0, 0),
                               "size": v3(bounds[0], 2 * size, 0)})]
    components.append(comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting"))
    return node(name, (0, 0, -10), components)


def mossel(order, position=(7.6, -3.3, 0)):
    """The lesson's mascot (at the bottom right unless placed): the common bundle's animator over
    a round body."""
    return node("Mossel", position, [comp("Platform.Animator",
                                                 controller=common_asset("Mossel.controller"))],
                [sprite("Body", (1.4, 1.6), "#78BE5A", (0, 0, 0), order=order, shape="Circle")])


def world_hand(name, position, order=900):
    """The tutor hand over the world: a palm and a finger, no collider."""
    return node(name, position, [], [
        sprite("Palm", (0.8, 1.0), "#FFD9B3", (0, -0.3, 0), order=order, shape="Circle"),
        sprite("Finger", (0.26, 0.75), "#FFD9B3", (0, 0.4, 0), order=order)], active=False)


# ---- the curriculum -----------------------------------------------------------------------------

def debug_fields(entry):
    """A descriptor's debug fields from its entry (block from 0, place in the lists, sample
    parameter sets in order) of the generator's debug table."""
    block, order, levels = entry
    return {
        "_debugOrder": order,
        "_debugBlockIndex": block,
        "_debugLevels": [{"_debugStringProperties": [{"_name": name, "_value": value}
                                                     for name, value in level.items()]}
                         for level in levels],
    }


def activity_descriptor(activity, bundle, view, icon, faq, debug, events=None):
    """The activity descriptor `activity` in the activity bundle: its main bundle, its view
    template (a reference into that bundle), preview icon, task text, level events and debug
    levels. Returns the asset, for the descriptors' collector."""
    fields = {
        "_mainBundle": bundle,
        "_additionalBundles": [],
        "_view": view,
        "_previewIconName": icon,
        "_faqTextTid": faq,
        "_localizationFiles": [],
    }
    if events is not None:
        fields["_levelDescriptorsEvents"] = {"_items": events}
    fields.update(debug_fields(debug))
    write_in(MAIN_FV, FV_FOLDER + "Activities/%s.asset" % activity,
             {"type": NS + "ClassroomActivityDescriptor", "fields": fields})
    return fv_asset("Activities/%s.asset" % activity)
