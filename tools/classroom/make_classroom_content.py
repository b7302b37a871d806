#!/usr/bin/env python3
"""Writes the classroom curriculum's documents under content/: its content descriptor
"Configs/Contents/Classroom" (the wagon and tile the menu gave it, the reset icon, the view
templates of its screens), and its bundles:

- "classroom-main", fetched with the wagon: the main configuration
  "Classroom/Main/ClassroomConfig.asset" with the curriculum (the sections list, the math
  section's blocks, levels and activities), the math section's configuration and its map blocks,
  the exam analyzer, the sections list and section map views and windows, the level screen and
  the result, continue and placement-result screens;
- "classroom-main-fv", fetched with the wagon: the activity configuration
  "Assets/Classroom/Assets/Main/ClassroomActivityConfig.asset", the activity descriptors, the
  music and the common sounds ("island_tap", "button_ui", "level_done", "level_fail",
  "level_star_1" to "level_star_3");
- "classroom-activities-common": what every activity uses (the sound sets, the rewind overlay);
- "classroom-math", the math section's content (its map tiles and decorations), and
  "classroom-math-loc-english", its phrases spoken by espeak-ng at
  "Assets/Classroom/Assets/Localization/Math/english/<name>_english.ogg";
- "classroom-activity-bananas", the bananas lesson's view (two ropes of hooks, bananas, the
  basket, the number signs, the monkey).

Pictures are drawn by code, sounds synthesised. Writes only its own files, the same bytes on
every run (a spoken line already written is kept: the encoder numbers its streams at random).
Run from the repository root; the output is committed, so a build needs no Python."""

import ctypes
import ctypes.util
import math
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, call, color, comp, image, label, rect,  # noqa: E402
                                ref, stretch, ui, write)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import (clip_doc, curve, node, sprite, text, tone,  # noqa: E402
                                   trigger_state, v3, wav_bytes, write_bytes)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dailyquests"))
from make_quests_content import png  # noqa: E402  (pictures drawn by code)

NS = "Velmoor.App.Classroom."
SOUND = "Quarn.Sound.AudioClipSound"
MAIN = "classroom-main"
MAIN_FV = "classroom-main-fv"
COMMON = "classroom-activities-common"
SECTION = "Math"
SECTION_BUNDLE = "classroom-math"
LANGUAGE = "english"
SECTION_LOCALIZED = "%s-loc-%s" % (SECTION_BUNDLE, LANGUAGE)
BANANAS = "classroom-activity-bananas"
BANANAS_ACTIVITY = "MathMakeMathrackOneMoreOneLess"
# The bundles whose assets sit below "Assets/" as their authored paths say, not below
# "Assets/AssetBundle/" (the packer's "root" setting).
ASSETS_ROOT = "Assets/"
# Folders of the bundles' own files.
MAIN_FOLDER = "Classroom/Main/"
FV_FOLDER = "Classroom/Assets/Main/"
COMMON_FOLDER = "Classroom/Activities/Common/"
SECTION_FOLDER = "Classroom/Sections/Math/"
LOCALIZATION_FOLDER = "Classroom/Assets/Localization/%s/%s/" % (SECTION, LANGUAGE)
BANANAS_FOLDER = "Classroom/Activities/Bananas/"
ORTHO = 5.0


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


def write_bytes_in(bundle, name, data):
    write_bytes("Bundles/%s/%s" % (bundle, name), data)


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


class _SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                ("channels", ctypes.c_int), ("format", ctypes.c_int),
                ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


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
    full = os.path.join(ROOT, path)
    if os.path.exists(full):
        return
    sndfile = ctypes.CDLL(ctypes.util.find_library("sndfile"))
    sndfile.sf_open.restype = ctypes.c_void_p
    sndfile.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(_SfInfo)]
    sndfile.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float),
                                        ctypes.c_int64]
    sndfile.sf_close.argtypes = [ctypes.c_void_p]
    sf_write, sf_format_ogg, sf_format_vorbis = 0x20, 0x200000, 0x0060
    os.makedirs(os.path.dirname(full), exist_ok=True)
    samples = spoken_samples(line)
    info = _SfInfo(0, 11025, 1, sf_format_ogg | sf_format_vorbis, 0, 0)
    handle = sndfile.sf_open(full.encode(), sf_write, ctypes.byref(info))
    if not handle:
        raise RuntimeError("libsndfile cannot write " + full)
    buffer = (ctypes.c_float * len(samples))(*samples)
    sndfile.sf_writef_float(handle, buffer, len(samples))
    sndfile.sf_close(handle)


# ---- pictures drawn by code ---------------------------------------------------------------------

def picture_png(width, height, shapes, background=(0, 0, 0, 0)):
    """Shapes (rgba, test(u, v)) painted in order; u and v run 0 to 1 from the bottom left."""
    def pixel(x, y):
        u, v = (x + 0.5) / width, 1.0 - (y + 0.5) / height
        found = background
        for rgba, inside in shapes:
            if inside(u, v):
                found = rgba
        return found
    return png(width, height, pixel)


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1.0


def box(u0, v0, u1, v1):
    return lambda u, v: u0 <= u <= u1 and v0 <= v <= v1


def crescent(cx, cy, r, dx, dy):
    """A crescent: a disc without the disc moved by (dx, dy)."""
    return lambda u, v: (((u - cx) ** 2 + (v - cy) ** 2 <= r * r) and
                         ((u - cx - dx) ** 2 + (v - cy - dy) ** 2 > r * r))


# ---- the curriculum -----------------------------------------------------------------------------

def bananas(number, one_less=False):
    properties = [("number", str(number))]
    if one_less:
        properties.append(("oneLess", "true"))
    return (BANANAS_ACTIVITY, properties)


# Map level types (ClassroomSectionMapBlockData.LevelType).
REQUIRED, PREASSESMENT, EXAM = "Required", "Preassesment", "Exam"
# The sections in list order: (type, coming soon). Only the math section has content.
SECTIONS = [(SECTION, False), ("Logic", True)]
# The math section's blocks: (block id, levels as (level id, map level type, icon,
# activities)); a level's road starts at the level before it in the block.
BLOCKS = [
    ("MathBlock1", [
        ("MathBlock1Level1", REQUIRED, "Task", [bananas(3), bananas(2, one_less=True)]),
        # The placement test: played once, it may pass over the levels before its
        # recommendation.
        ("MathBlock1Level2", PREASSESMENT, "Task", [
            (BANANAS_ACTIVITY, [("number", "4"), ("winGoals", "!|OneMore"),
                                ("winLevel", "MathBlock1Level3"), ("failGoals", "?|OneMore"),
                                ("failLevel", "MathBlock1Level2")])]),
        ("MathBlock1Level3", EXAM, "Task", [bananas(5), bananas(4, one_less=True)]),
    ]),
    ("MathBlock2", [
        ("MathBlock2Level1", REQUIRED, "Task", [bananas(6), bananas(5, one_less=True)]),
        ("MathBlock2Level2", EXAM, "Task", [bananas(7)]),
    ]),
]
# Stars a level needs to count its block as done (carried, nothing reads it).
COMPLETE_LEVEL_STAR_PERCENT = 70
# The placement test's goals: (id, title key, phrase).
GOALS = [("OneMore", "Classroom_Goal_OneMore", "classroom_goal_oneMore"),
         ("OneLess", "Classroom_Goal_OneLess", "classroom_goal_oneLess")]

# The plan levels the learning plan lists (tools/learningplan writes their descriptors), by
# asset name: the activity descriptor's asset name and the activity's parameters.
PLAN_LEVELS = {"ClassroomBananas": (BANANAS_ACTIVITY, [("number", "3")])}


def level_descriptor(block, level, icon, activities):
    return {"Id": level, "BlockId": block, "Icon": icon, "ComingSoon": False,
            "Just4fun": False,
            "Activities": [{"Config": config,
                            "Properties": [{"Key": k, "Value": v} for k, v in properties]}
                           for config, properties in activities]}


def sections_data():
    return [{"Type": SECTION, "Blocks": [
        {"Id": block, "SectionId": SECTION, "CompleteLevelStarPercent": COMPLETE_LEVEL_STAR_PERCENT,
         "Levels": [level_descriptor(block, level, icon, activities)
                    for level, _, icon, activities in levels]}
        for block, levels in BLOCKS]}]


# The classroom's texts, as (key, English text) rows of the app's text table (written by
# tools/text_table).
TEXTS = [
    ("Classroom_Section_Math", "Math"),
    ("Classroom_Section_Logic", "Logic"),
    ("Classroom_ComingSoon", "Coming soon"),
    ("Classroom_Map_MathBlock1", "One more, one less"),
    ("Classroom_Map_MathBlock2", "Bigger numbers"),
    ("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_More1",
     "Hang one banana more than on the top rope."),
    ("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_Less1",
     "Hang one banana less than on the top rope."),
    ("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Faq",
     "Hang bananas on the lower rope: one more, or one less, than on the top rope."),
    ("Classroom_Goal_OneMore", "One more"),
    ("Classroom_Goal_OneLess", "One less"),
    ("Classroom_Push_Title", "The classroom"),
    ("Classroom_Push_Message1", "The monkey is waiting for its bananas!"),
    ("Classroom_Push_Message3", "New lessons wait in the classroom."),
]


# ---- the descriptor -----------------------------------------------------------------------------

def main_reference(name):
    return reference(MAIN, MAIN_FOLDER + name)


def main_asset(name):
    return asset(MAIN, MAIN_FOLDER + name)


def descriptor():
    write("Resources/Configs/Contents/Classroom.asset.json", {
        "type": NS + "ClassroomGameContent",
        "fields": {
            "_id": 16, "_analyticName": "Classroom", "_bundleBaseName": "classroom",
            # The wagon fetches the two main bundles; the sections' bundles follow when the
            # classroom starts or a section is tapped, an activity's when its level is.
            "_contentBundleName": MAIN,
            "_additionalContentBundleNames": [MAIN_FV],
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonClassroom.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Tile"}, "BackgroundColor": "#F2994A",
                           "BookmarkItems": [{"Text": "Cl"}]},
            "_resetProgressIcon": {"asset": "Sampler/Tile"},
            "LevelView": main_reference("UI/ClassroomLevelView.prefab"),
            "LevelResultView": main_reference("UI/ClassroomLevelResultView.prefab"),
            "PreassesmentResultView": main_reference("UI/ClassroomPreassesmentResultView.prefab"),
            "LevelContinueView": main_reference("UI/ClassroomLevelContinueView.prefab"),
            "SectionMapView": main_reference("UI/ClassroomSectionMapWindow.prefab"),
            "SectionsListView": main_reference("UI/ClassroomSectionsListWindow.prefab"),
        }})


# ---- the main configuration ---------------------------------------------------------------------

def section_asset(name):
    return main_asset("Sections/" + name)


def main_config():
    write_in(MAIN, MAIN_FOLDER + "ClassroomConfig.asset", {
        "type": NS + "ClassroomConfig",
        "fields": {
            "_listViewPrefab": main_asset("Views/ClassroomSectionsListView.prefab"),
            "_mapViewPrefab": main_asset("Views/ClassroomSectionMapView.prefab"),
            "_sectionsCollector": section_asset("SectionsCollector.asset"),
            # No lesson videos in this curriculum.
            "VideoServerUrl": "",
            "VideoTutorialServerUrl": "",
            "VideoView": None,
            "_commonActivitiesBundles": [],
            "DisableNotifications": False,
            "Pushs": [{"Days": 1, "TitleTid": "Classroom_Push_Title",
                       "MessageTid": "Classroom_Push_Message1"},
                      {"Days": 3, "TitleTid": "Classroom_Push_Title",
                       "MessageTid": "Classroom_Push_Message3"}],
            "SectionsListConfig": {"Sections": [{"Type": t, "ComingSoon": soon}
                                                for t, soon in SECTIONS]},
            "SectionsDataConfigs": sections_data(),
        }})
    write_in(MAIN, MAIN_FOLDER + "Sections/SectionsCollector.asset", {
        "type": NS + "ClassroomSectionsFolderCollector",
        "fields": {"_assets": [section_asset(SECTION + ".asset")]}})


# ---- the math section: its configuration and map blocks -----------------------------------------

# The map: the blocks side by side, each a tile 16 world units wide; a block's levels stand along
# its road from left to right.
TILE_WIDTH = 16.0
LEVEL_SPACING = 4.5
# Exam analyzers by block: the mistakes a passed exam may hold.
ACCEPTABLE_MISTAKES = 1


def level_position(block_index, level_index, count):
    x = block_index * TILE_WIDTH + (level_index - (count - 1) / 2.0) * LEVEL_SPACING
    y = -1.0 if level_index % 2 == 0 else 1.0
    return (round(x, 3), y)


def map_levels(block_index, levels):
    result = []
    for index, (level, kind, _, _) in enumerate(levels):
        x, y = level_position(block_index, index, len(levels))
        previous = levels[index - 1][0] if index > 0 else level
        road = []
        if index > 0:
            px, py = level_position(block_index, index - 1, len(levels))
            road = [v3(round(px + (x - px) * t, 3), round(py + (y - py) * t, 3))
                    for t in (0.25, 0.5, 0.75)]
        result.append({"Id": level, "PreviousLevelId": previous, "Title": str(index + 1),
                       "Type": kind, "Position": v3(x, y), "Road": road})
    return result


def block_data(block_index, block, levels):
    x = block_index * TILE_WIDTH
    return {"Id": block, "Tiles": ["Meadow" if block_index % 2 == 0 else "Beach"],
            "Environment": [
                {"Id": "Tree", "Order": 1, "Position": v3(round(x - 6.0, 3), 2.6),
                 "Scale": v3(1, 1, 1), "Rotate": v3()},
                {"Id": "Bush", "Order": 2, "Position": v3(round(x + 6.2, 3), -2.8),
                 "Scale": v3(1, 1, 1), "Rotate": v3()}],
            "Levels": map_levels(block_index, levels)}


def section_config():
    blocks = []
    for index, (block, levels) in enumerate(BLOCKS):
        name = "Sections/%s/%s.asset" % (SECTION, block)
        write_in(MAIN, MAIN_FOLDER + "Sections/%s/%sExamAnalyzer.asset" % (SECTION, block), {
            "type": NS + "MistakesExamLevelAnalyzer",
            "fields": {"AcceptableMistakesAmount": ACCEPTABLE_MISTAKES}})
        write_in(MAIN, MAIN_FOLDER + name, {
            "type": NS + "ClassroomSectionMapBlockConfig",
            "fields": {
                "MapTid": "Classroom_Map_%s" % block,
                "ExamAnalyzer": section_asset("%s/%sExamAnalyzer.asset" % (SECTION, block)),
                "ListItem": main_asset("Views/ListItem%d.prefab" % (index + 1)),
                "Data": block_data(index, block, levels),
                "CommingSoon": False,
                "IgnorePreassasmentWelcomeAudio": False}})
        blocks.append(main_asset(name))
    write_in(MAIN, MAIN_FOLDER + "Sections/%s.asset" % SECTION, {
        "type": NS + "ClassroomSectionConfig",
        "fields": {
            "MapVersion": 1,
            "Bundle": SECTION_BUNDLE,
            "SectionConfigRef": reference(SECTION_BUNDLE, SECTION_FOLDER + "MathMapConfig.asset"),
            "Blocks": blocks,
            "GoalGreeting": "classroom_goal_greeting",
            "IdealGoalGreeting": "classroom_ideal_goal_greeting",
            "Goals": [{"Id": goal, "Icon": {"asset": "Sampler/Star"}, "TitleTid": title,
                       "AudioId": audio} for goal, title, audio in GOALS]}})


# ---- the activity configuration, descriptors, music and common sounds ---------------------------

def fv_asset(name):
    return asset(MAIN_FV, FV_FOLDER + name)


def fv_reference(name):
    return reference(MAIN_FV, FV_FOLDER + name)


def common_asset(name):
    return asset(COMMON, COMMON_FOLDER + name)


def bananas_asset(name):
    return asset(BANANAS, BANANAS_FOLDER + name)


def bananas_reference(name):
    return reference(BANANAS, BANANAS_FOLDER + name)


# The common sounds, found by asset name: (name, seconds, frequency, glide).
COMMON_SOUNDS = [("island_tap", 0.12, 660, 0.3), ("button_ui", 0.08, 880, 0.0),
                 ("level_done", 0.6, 523, 0.5), ("level_fail", 0.5, 330, -0.3),
                 ("level_star_1", 0.2, 784, 0.1), ("level_star_2", 0.2, 880, 0.1),
                 ("level_star_3", 0.3, 988, 0.2)]


def music(name, notes, bass):
    write_bytes_in(MAIN_FV, FV_FOLDER + "Music/%s.wav" % name, melody(notes, 0.3, bass))
    return sound_asset(MAIN_FV, FV_FOLDER + "Music/%s.asset" % name,
                       FV_FOLDER + "Music/%s.wav" % name)


def activity_config():
    sounds = [effect(MAIN_FV, FV_FOLDER + "Sounds/", name, seconds, frequency, glide)
              for name, seconds, frequency, glide in COMMON_SOUNDS]
    write_in(MAIN_FV, FV_FOLDER + "Activities/ActivitiesCollector.asset", {
        "type": NS + "ClassroomActivitiesFolderCollector",
        "fields": {"_assets": [fv_asset("Activities/%s.asset" % BANANAS_ACTIVITY)]}})
    write_in(MAIN_FV, FV_FOLDER + "Activities/%s.asset" % BANANAS_ACTIVITY, {
        "type": NS + "ClassroomActivityDescriptor",
        "fields": {
            "_mainBundle": BANANAS,
            "_additionalBundles": [],
            "_view": bananas_reference("MathMakeMathrackOneMoreOneLessView.prefab"),
            "_previewIconName": "Bananas",
            "_faqTextTid": "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Faq",
            "_localizationFiles": [],
            "_debugOrder": 1,
            "_debugBlockIndex": 1,
            "_debugLevels": [{"_debugStringProperties": [{"_name": "number", "_value": "3"}]},
                             {"_debugStringProperties": [{"_name": "number", "_value": "2"},
                                                         {"_name": "oneLess", "_value": "true"}]}],
        }})
    write_in(MAIN_FV, FV_FOLDER + "ClassroomActivityConfig.asset", {
        "type": NS + "ClassroomActivityConfig",
        "fields": {
            "_activitiesCollector": fv_asset("Activities/ActivitiesCollector.asset"),
            "_rewindEffect": common_asset("RewindEffect.prefab"),
            "_mainMusic": music("MainTheme", [523.25, 659.25, 783.99, 659.25, 587.33, 698.46,
                                              880.0, 698.46], [130.81, 174.61]),
            "_levelMusic": music("LevelTheme", [392.0, 493.88, 587.33, 493.88, 440.0, 523.25,
                                                659.25, 523.25], [98.0, 110.0]),
            "_commonSounds": sounds,
            # The first look at the answer a second after the lesson starts.
            "_activityResultCheckTimeout": 1.0,
            "_commonActivitiesBundles": [],
        }})


# ---- the math section's phrases -----------------------------------------------------------------

BANANAS_PHRASE = "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess"
# Phrase ids the bananas view names (its string fields).
BANANAS_PHRASES = {
    "welcome": BANANAS_PHRASE + "_Welcome",
    "explanation": BANANAS_PHRASE + "_Explanation",
    "completed": "classroom_completed_great_job",
    "letsHang": BANANAS_PHRASE + "_LetsHangBanana",
    "andOneMore": BANANAS_PHRASE + "_AndOneMore",
    "letsCount": BANANAS_PHRASE + "_LetsCountTogether",
}
NUMBERS = range(1, 11)


def phrases():
    """The section's spoken lines: phrase id → text (plain clips)."""
    lines = {
        BANANAS_PHRASES["welcome"]: "The monkey wants bananas!",
        BANANAS_PHRASES["explanation"]: "Hang bananas on the lower rope.",
        BANANAS_PHRASES["completed"]: "Great job!",
        BANANAS_PHRASES["letsHang"]: "Hang a banana on the lower rope.",
        BANANAS_PHRASES["andOneMore"]: "And one more!",
        BANANAS_PHRASES["letsCount"]: "Let's count the bananas together.",
        BANANAS_PHRASE + "_Mis1": "Look at the top rope. Count its bananas.",
        BANANAS_PHRASE + "_Mis2": "Let's do it together.",
        "classroom_nowTryToSolveItYourself": "Now try to solve it yourself.",
        "classroom_goal_greeting": "Well done! Here is what you can do.",
        "classroom_ideal_goal_greeting": "Perfect! You know it all.",
    }
    for goal, _, audio in GOALS:
        lines[audio] = {"OneMore": "One more.", "OneLess": "One less."}[goal]
    for n in NUMBERS:
        lines["classroom_number_%d" % n] = str(n)
        lines["classroom_make_mathrack_oneMore_%d" % n] = "%d is one more than %d." % (n, n - 1)
        lines["classroom_make_mathrack_oneLess_%d" % n] = "%d is one less than %d." % (n, n + 1)
    return lines


# Phrases played as sound assets (".asset" over the clip).
SOUND_PHRASES = {"Classroom_goodbye_success": "Bye bye!",
                 "Classroom_goodbye_failure": "Let's try again."}


def localized_bundle():
    write("Bundles/%s/.bundle.json" % SECTION_LOCALIZED, {"root": ASSETS_ROOT})

    def clip_name(name):
        return "%s%s_%s.ogg" % (LOCALIZATION_FOLDER, name, LANGUAGE)
    for name, line in sorted(phrases().items()):
        write_spoken_ogg("Bundles/%s/%s" % (SECTION_LOCALIZED, clip_name(name)), line)
    for name, line in sorted(SOUND_PHRASES.items()):
        write_spoken_ogg("Bundles/%s/%s" % (SECTION_LOCALIZED, clip_name(name)), line)
        sound_asset(SECTION_LOCALIZED, "%s%s_%s.asset" % (LOCALIZATION_FOLDER, name, LANGUAGE),
                    clip_name(name))


# ---- main ---------------------------------------------------------------------------------------

def bundles():
    write("Bundles/%s/.bundle.json" % MAIN, {})
    write("Bundles/%s/.bundle.json" % MAIN_FV, {"root": ASSETS_ROOT})
    write("Bundles/%s/.bundle.json" % COMMON, {})
    write("Bundles/%s/.bundle.json" % SECTION_BUNDLE, {})
    write("Bundles/%s/.bundle.json" % BANANAS, {})


def main():
    bundles()
    descriptor()
    main_config()
    section_config()
    activity_config()
    localized_bundle()


if __name__ == "__main__":
    main()
