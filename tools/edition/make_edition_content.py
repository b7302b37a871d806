#!/usr/bin/env python3
"""Writes the licensed edition's documents under content/: its content descriptor
"Configs/Contents/Marwen" (a MarwenGameContent, id 17, with its wagon, its save "marwen.json" and
no content bundle of its own), the math and English configurations "Configs/Marwen/MathConfig"
and "Configs/Marwen/EnglishConfig" (the descriptor's default Config is the math one), the wait
window "Prefabs/UI/Marwen/MarwenWaitWindow" (shown before any bundle is there), and the bundles:
  marwen-common                 what both curricula share: the camera, the sound and music
                                channels, the menu and level music, the section icons and the
                                windows and templates of the sibling modules;
  marwen-math, marwen-english   a curriculum's root description "Marwen/<Curriculum>/
                                MarwenDescription.asset" with its sections, levels and activities;
  marwen-common-loc-english,    the edition's voices (praise, wrong-answer remarks, numbers),
  marwen-common-loc-russian     spoken by espeak-ng; the Russian clip of an English one lies at the
                                same path with "/English/" → "/Russian/" and "_English." →
                                "_Russian.";
  marwen-<section>              per section its own bundle (the level map and result view);
  marwen-<section>-loc-english, its voice bundles: the section's greeting and every voice its
  marwen-<section>-loc-russian  activities speak (their tasks, words, praise), which the
                                conversation player finds there (an activity module's Speech
                                documents and its TASK, their RUSSIAN translations;
                                kit.voice_reference and kit.task_reference name them; a
                                section's own activity may give voices(kit) instead).
Each level is a row of video activities over the test episodes that the development backend
serves under /videos/ (content/Server/Videos/, with subtitles); the server settings' marwenSettings
videoUrl names that address.

The rest comes from sibling modules, each owned with its Parts and joining as it is written:
  art_content     the drawn characters (Lumo, Pibbo, Sunny) and the hint hand;
  kit_content     the activity kit: the video activity's and the speaker button's templates;
  window_content  the section, level selection and level windows, the level map and the result
                  view;
  trace_content   the trace-the-shape activity, its section and level;
  activity_levels (tools/edition_activities/) the sections of the play activities, each activity
                  described by its own module there (its templates in a bundle of its own, written
                  by tools/edition_activities/).
Each module may have (every one optional; a dict is written as JSON, bytes as they are,
kit.Speech(text, language) spoken by espeak-ng):
  common_documents(kit) -> {file below "Marwen/" in marwen-common: document}
  common_fields(kit) -> {MarwenCommonDescription field: value} (the windows: SelectSectionWindow,
                        SelectLevelWindow, LevelWindow, as kit.reference(file))
  section_documents(kit, section) -> {file below "Marwen/" in the section's bundle: document}
  section_fields(kit, section) -> {MarwenSectionDescription field: value} (SelectLevelView,
                        LevelResultView as kit.reference(file, section.bundle); Icon as
                        kit.reference(file) in marwen-common)
  video_view(kit) -> the video player view template's file below "Marwen/" in marwen-common
                     (without it, a copy of the app's player view, "Prefabs/VideoView.prefab")
  activity_fields(kit, section, level, activity) -> extra fields of an activity description
  sections(kit) -> [(curriculum section name ("Math", "English"), kit.Section)] sections of the
                   module's own, after the curriculum's (with their bundles and voices like the
                   others'); an activity of theirs with a document(kit) method is described by
                   it ({"type": …, "fields": …}) instead of as a video activity
A module reaches another through kit.module(name) (None while it is not written yet). Writes
only its own files, the same bytes on every run. Run from the repository root; the output is
committed, so a build needs no Python."""

import importlib
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(__file__)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import (BUTTON_FACE, ROOT, call, color, comp, icon_node,  # noqa: E402
                                image, label, picture_image, rect, ref, stretch, ui, write)
sys.path.insert(0, os.path.join(HERE, "..", "video_contents"))
from video_player_view import player_view  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import (node, picture_sprite, pointing_hand, sprite,  # noqa: E402
                                   text, tone, v3, wav_bytes, write_bytes)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from pictures import paintable_assets, picture_asset  # noqa: E402

NS = "Velmoor.Marwen.Core."
HOST = "Velmoor.FV.Marwen."
FOLDER = "Marwen/"
COMMON = "marwen-common"
# The edition's languages: English always, and one other with voices of its own.
LANGUAGES = [("English", "en-us"), ("Russian", "ru")]
WAIT_WINDOW = "Prefabs/UI/Marwen/MarwenWaitWindow"
# The video activity's player view, in the common bundle (activities load from the packs).
VIDEO_VIEW = "Prefabs/VideoView.prefab"
# The sibling modules, in the order their documents are written; activity_levels (in
# tools/edition_activities/, beside the activities it lists) gives the activities' sections.
MODULES = ["art_content", "kit_content", "window_content", "trace_content", "activity_levels"]
ACTIVITIES = os.path.join(HERE, "..", "edition_activities")
sys.path.insert(0, ACTIVITIES)


class Video:
    """One test episode of content/Server/Videos/: three qualities and its subtitles."""

    def __init__(self, name, subtitles):
        self.name, self.subtitles = name, subtitles

    def entry(self, language="English"):
        return {"Language": language, "Quality360": self.name + "_Low.mp4",
                "Quality540": self.name + "_SD.mp4", "Quality720": self.name + "_HD.mp4",
                "Subtitles": self.subtitles}


EPISODE1 = Video("episode1", "episode1.srt")
EPISODE2 = Video("episode2", "")


class Activity:
    def __init__(self, id, video, max_mistakes=0):
        self.id, self.video, self.max_mistakes = id, video, max_mistakes


class Level:
    def __init__(self, id, label, activities, coming_soon=False):
        self.id, self.label, self.activities, self.coming_soon = id, label, activities, coming_soon


class Section:
    """A section: its id (analytics, logs, bundle names), name, label key, icon colour, levels."""

    def __init__(self, id, name, colour, levels, coming_soon=False):
        self.id, self.name, self.colour, self.levels = id, name, colour, levels
        self.coming_soon = coming_soon
        self.bundle = "marwen-" + id.replace("_", "-")

    def name_tid(self):
        return "Marwen_Section_" + self.id

    def loc_bundle(self, language):
        return "%s-loc-%s" % (self.bundle, language.lower())

    def folder(self):
        return "Sections/%s/" % self.id


class Curriculum:
    def __init__(self, section, bundle, sections):
        self.section, self.bundle, self.sections = section, bundle, sections

    def description_file(self):
        return "%s/MarwenDescription.asset" % self.section


def levels(prefix, count, videos_per_level=1):
    """`count` levels of video activities, alternating the two episodes."""
    made = []
    for n in range(1, count + 1):
        activities = [Activity("%s_%d_video_%d" % (prefix, n, a + 1),
                               EPISODE1 if (n + a) % 2 else EPISODE2)
                      for a in range(videos_per_level)]
        made.append(Level("%s_%d" % (prefix, n), str(n), activities))
    return made


CURRICULA = [
    Curriculum("Math", "marwen-math", [
        Section("math_numbers", "Numbers", "#EB5757", levels("numbers", 5)),
        Section("math_shapes", "Shapes", "#2D9CDB", levels("shapes", 3, 2)),
        Section("math_time", "Time", "#9B51E0", [], coming_soon=True),
    ]),
    Curriculum("English", "marwen-english", [
        Section("english_words", "Words", "#27AE60", levels("words", 5)),
        Section("english_colours", "Colours", "#F2994A", [], coming_soon=True),
    ]),
]



class Speech:
    """A spoken line in a language: written once by espeak-ng (an existing file is kept)."""

    def __init__(self, line, language="English"):
        self.line, self.language = line, language


def speech(line, language):
    voice = dict(LANGUAGES).get(language, "en-us")
    raw = subprocess.run(["espeak-ng", "-v", voice, "-s", "140", "--stdout", line],
                         check=True, capture_output=True).stdout
    data = raw[44:] if raw[:4] == b"RIFF" else raw
    values = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
    halved = [(values[i] + values[i + 1]) / 65534.0 for i in range(0, len(values) - 1, 2)]
    return wav_bytes(halved, 11025)


# ---- paths --------------------------------------------------------------------------------------

def path(name):
    return "Assets/AssetBundle/" + FOLDER + name


def asset(name, bundle=COMMON):
    """An engine-object field naming an asset of a bundle (loaded with the document)."""
    return {"asset": path(name), "bundle": bundle}


def reference(name, bundle=COMMON):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": path(name), "_bundleName": bundle}


def bundle_reference(name):
    """A bundle reference: its bundle name is the path's file name without extension."""
    return {"_path": "Assets/AssetBundles/%s.asset" % name}


def resource_reference(name):
    return {"_path": "Assets/Resources/%s.asset" % name}


def write_in(bundle, name, document):
    """A document at that path below the bundle's "Marwen/" folder."""
    target = "Bundles/%s/%s%s" % (bundle, FOLDER, name)
    if isinstance(document, Speech):
        if not os.path.exists(os.path.join(ROOT, target)):
            write_bytes(target, speech(document.line, document.language))
    elif isinstance(document, (bytes, bytearray)):
        write_bytes(target, bytes(document))
    elif name.endswith(".prefab") or name.endswith(".asset"):
        write(target + ".json", document)
    else:
        write(target, document)


def voice_file(folder, name, language):
    """A voice clip's file: the English one names the others (see the docstring)."""
    return "%sVoices/%s/%s_%s.wav" % (folder, language, name, language)


# ---- the common bundle --------------------------------------------------------------------------

def source_template(name, volume):
    return node(name, (0, 0, 0), [comp("Platform.AudioSource", playOnAwake=False, volume=volume)])


def camera():
    return node("MarwenCamera", (0, 0, -10), [
        comp("Platform.Camera", orthographic=True, orthographicSize=5.0, nearClipPlane=-50.0,
             farClipPlane=100.0, clearFlags="SolidColor", backgroundColor=color(0.93, 0.96, 1.0),
             depth=0),
        comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")])


def hex_color(value):
    return color(*(int(value[i:i + 2], 16) / 255.0 for i in (1, 3, 5)))


# What each section's card shows (a picture of tools/art/pictures.py); its name is written below
# the card by the section window.
SECTION_PICTURES = {"math_numbers": "Abacus", "math_shapes": "Puzzle", "math_time": "AlarmClock",
                    "english_words": "Books", "english_colours": "Palette",
                    "math_trace": "Pencil", "math_tap": "Target", "english_tap": "Camera",
                    "math_drag": "Blocks", "english_drag": "Teddy", "math_paint": "Paintbrush",
                    "english_paint": "Crayon"}


def icon(section):
    """The section's item in the section window: its picture on a rounded card of its colour."""
    face = image(hex_color(section.colour))
    face["fields"].update(m_Sprite={"asset": BUTTON_FACE}, m_Type="Sliced")
    return ui("Icon" + section.name, rect((260, 260)), [face], [
        ui("Picture", rect(anchor_min=(0.12, 0.12), anchor_max=(0.88, 0.88)),
           [picture_image(SECTION_PICTURES[section.id])])])


def common_documents(found):
    documents = {
        "Prefabs/MarwenCamera.prefab": camera(),
        "Prefabs/SoundChannel.prefab": source_template("SoundChannel", 1.0),
        "Prefabs/MusicChannel.prefab": source_template("MusicChannel", 0.6),
        "Sounds/MenuMusic.wav": tone(4.0, 262, volume=0.15),
        "Sounds/LevelMusic.wav": tone(4.0, 330, volume=0.12),
    }
    if not any(hasattr(module, "video_view") for module in found.values()):
        documents[VIDEO_VIEW] = player_view("VideoView")
    for curriculum in CURRICULA:
        for section in curriculum.sections:
            documents["Icons/%s.prefab" % section.id] = icon(section)
    for module in found.values():
        if hasattr(module, "common_documents"):
            documents.update(module.common_documents(Kit))
    return documents


PRAISE = ["Well done!", "Great job!"]
WRONG = ["Try again.", "Not quite."]
RUSSIAN = {"Well done!": "Молодец!", "Great job!": "Отлично!",
           "Try again.": "Попробуй ещё раз.", "Not quite.": "Почти.",
           "Hello! Let us learn.": "Привет! Давай учиться."}
NUMBERS = ["zero", "one", "two", "three", "four", "five"]
RUSSIAN_NUMBERS = ["ноль", "один", "два", "три", "четыре", "пять"]


def translated(line, language, index=None):
    if language == "English":
        return line
    if index is not None:
        return RUSSIAN_NUMBERS[index]
    return RUSSIAN.get(line, line)


def common_voices(language):
    """{file: Speech} of the edition's voice bundle of the language."""
    voices = {}
    for n, line in enumerate(PRAISE):
        voices[voice_file("", "Right%d" % (n + 1), language)] = Speech(translated(line, language),
                                                                      language)
    for n, line in enumerate(WRONG):
        voices[voice_file("", "Wrong%d" % (n + 1), language)] = Speech(translated(line, language),
                                                                      language)
    for n, word in enumerate(NUMBERS):
        voices[voice_file("", "Number%d" % n, language)] = Speech(translated(word, language, n),
                                                                 language)
    return voices


def english_voice(name, folder="", bundle=COMMON + "-loc-english"):
    return reference(voice_file(folder, name, "English"), bundle)


def common_description(found):
    fields = {
        "MarwenCamera": reference("Prefabs/MarwenCamera.prefab"),
        "SoundPrefab": reference("Prefabs/SoundChannel.prefab"),
        "MusicPrefab": reference("Prefabs/MusicChannel.prefab"),
        "MusicSound": reference("Sounds/MenuMusic.wav"),
        "LevelMusicSound": reference("Sounds/LevelMusic.wav"),
        "RightAnswers": [english_voice("Right%d" % (n + 1)) for n in range(len(PRAISE))],
        "WrongAnswers": [english_voice("Wrong%d" % (n + 1)) for n in range(len(WRONG))],
        "AccuracyCommonDescription": {"IncreaseRangeOnMistake": 1.1,
                                      "DecreaseRangeOnSuccess": 1.1},
        "Numbers": [english_voice("Number%d" % n) for n in range(len(NUMBERS))],
    }
    for module in found.values():
        if hasattr(module, "common_fields"):
            fields.update(module.common_fields(Kit))
    return fields


# ---- a curriculum's descriptions ----------------------------------------------------------------

def video_view(found):
    for module in found.values():
        if hasattr(module, "video_view"):
            return reference(module.video_view(Kit))
    return reference(VIDEO_VIEW)


def activity_file(curriculum, section, level, activity):
    return "%s/%s/%s/%s.asset" % (curriculum.section, section.id, level.id, activity.id)


def level_file(curriculum, section, level):
    return "%s/%s/%s.asset" % (curriculum.section, section.id, level.id)


def section_file(curriculum, section):
    return "%s/%s.asset" % (curriculum.section, section.id)


def activity_description(curriculum, section, level, activity, found):
    if hasattr(activity, "document"):
        return activity.document(Kit)
    fields = {"Id": activity.id, "IntroConversation": [], "MaxMistakes": activity.max_mistakes,
              "Bundles": [], "VideoView": video_view(found),
              "Videos": [activity.video.entry()]}
    for module in found.values():
        if hasattr(module, "activity_fields"):
            fields.update(module.activity_fields(Kit, section, level, activity))
    return {"type": NS + "MarwenVideoActivity", "fields": fields}


def level_description(curriculum, section, level):
    return {"type": NS + "MarwenLevelDescription", "fields": {
        "Id": level.id, "LabelText": level.label, "IsComingSoon": level.coming_soon,
        "Activities": [asset(activity_file(curriculum, section, level, activity),
                             curriculum.bundle) for activity in level.activities]}}


def section_description(curriculum, section, found):
    fields = {
        "Id": section.id, "Name": section.name, "NameTid": section.name_tid(),
        "IsComingSoon": section.coming_soon,
        "Bundle": bundle_reference(section.bundle),
        "Icon": reference("Icons/%s.prefab" % section.id),
        "Levels": [asset(level_file(curriculum, section, level), curriculum.bundle)
                   for level in section.levels],
        "LocalizationBundles": [bundle_reference(section.loc_bundle(language))
                                for language, _ in LANGUAGES],
    }
    for module in found.values():
        if hasattr(module, "section_fields"):
            fields.update(module.section_fields(Kit, section))
    return {"type": NS + "MarwenSectionDescription", "fields": fields}


def curriculum_documents(curriculum, found):
    documents = {curriculum.description_file(): {
        "type": NS + "MarwenDescription", "fields": {
            "Common": common_description(found),
            "Sections": [asset(section_file(curriculum, section), curriculum.bundle)
                         for section in curriculum.sections]}}}
    for section in curriculum.sections:
        documents[section_file(curriculum, section)] = section_description(curriculum, section,
                                                                           found)
        for level in section.levels:
            documents[level_file(curriculum, section, level)] = level_description(
                curriculum, section, level)
            for activity in level.activities:
                documents[activity_file(curriculum, section, level, activity)] = \
                    activity_description(curriculum, section, level, activity, found)
    return documents


def section_documents(section, found):
    # Every bundle holds a file, so the section's own bundle exists before its modules come.
    documents = {section.folder() + "Section.json": {"id": section.id}}
    for module in found.values():
        if hasattr(module, "section_documents"):
            documents.update(module.section_documents(Kit, section))
    return documents


def task_file(activity_bundle):
    """Where an activity module's TASK is spoken, below its section voice bundle's "Marwen/"."""
    return "Tasks/%s/Voices/English/Task_English.wav" % activity_bundle


def localized_file(file, language):
    """The clip of `language` beside an English one (see the docstring)."""
    if language == "English":
        return file
    return file.replace("/English/", "/%s/" % language).replace("_English.", "_%s." % language)


def activity_voices(activity, language):
    """{file: Speech} an activity speaks in the language: its module's voices (its TASK and the
    Speech documents of its documents(kit), in English, and those of its RUSSIAN translations)
    or its own voices(kit). The conversation player finds them in the section's voice packs."""
    if hasattr(activity, "voices"):
        return {file: speech for file, speech in activity.voices(Kit).items()
                if speech.language == language}
    module = getattr(activity, "module", None)
    if module is None:
        return {}
    english = {file: document for file, document in module.documents(Kit).items()
               if isinstance(document, Speech)}
    task = getattr(module, "TASK", None)
    if task is not None:
        english[task_file(module.BUNDLE)] = Speech(task)
    if language == "English":
        return english
    translations = getattr(module, language.upper(), {})
    return {localized_file(file, language): Speech(translations[speech.line], language)
            for file, speech in english.items() if speech.line in translations}


def section_voices(section, language):
    voices = {voice_file(section.folder(), "Hello", language):
              Speech(translated("Hello! Let us learn.", language), language)}
    for level in section.levels:
        for activity in level.activities:
            voices.update(activity_voices(activity, language))
    return voices


# ---- the configurations, the wait window and the descriptor -------------------------------------

def config(curriculum):
    return {"type": NS + "MarwenConfig", "fields": {
        "Section": curriculum.section,
        "MarwenDescription": reference(curriculum.description_file(), curriculum.bundle),
        "WaitWindow": {"_path": "Assets/Resources/%s.prefab" % WAIT_WINDOW},
        "CommonBundles": [bundle_reference(COMMON), bundle_reference(curriculum.bundle)],
        "LocalizationBundles": [bundle_reference("%s-loc-%s" % (COMMON, language.lower()))
                                for language, _ in LANGUAGES]}}


def wait_window():
    return ui("MarwenWaitWindow", stretch(), [comp(NS + "MarwenWaitWindowInformer")], [
        ui("Shade", stretch(), [image(color(0.1, 0.2, 0.35, 0.6))]),
        ui("Loading", rect((420, 120)), [image(color(1, 1, 1, 0.95))], [
            ui("Label", stretch(), [label("Loading…", 44, color(0.2, 0.3, 0.5))])]),
    ])


def descriptor():
    write("Resources/Configs/Contents/Marwen.asset.json", {
        "type": HOST + "MarwenGameContent",
        "fields": {
            "_id": 17, "_analyticName": "Marwen", "_bundleBaseName": "marwen",
            "_serverSaveName": "Marwen", "_saveFileName": "marwen.json",
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonMarwen.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Marwen"},
                           "BackgroundColor": "#F2C94C",
                           "BookmarkItems": [{"Text": "Ma"}]},
            "_mathConfig": resource_reference("Configs/Marwen/MathConfig"),
            "_englishConfig": resource_reference("Configs/Marwen/EnglishConfig"),
            "_config": resource_reference("Configs/Marwen/MathConfig")}})


class Kit:
    """What the sibling modules build their documents with."""
    NS = NS
    # The digits' sprite asset (content/Resources/Sampler), for the labels the activities write
    # numbers into as inline sprites.
    DIGITS = {"asset": "Sampler/Digits"}
    HOST = HOST
    FOLDER = FOLDER
    COMMON = COMMON
    LANGUAGES = LANGUAGES
    CURRICULA = CURRICULA
    Speech = Speech
    Section, Level, Activity = Section, Level, Activity
    path = staticmethod(path)
    asset = staticmethod(asset)
    reference = staticmethod(reference)
    bundle_reference = staticmethod(bundle_reference)
    # The document helpers of the shell's and the alphabet's generators.
    call, color, comp, image, label = (staticmethod(call), staticmethod(color), staticmethod(comp),
                                       staticmethod(image), staticmethod(label))
    rect, ref, stretch, ui = staticmethod(rect), staticmethod(ref), staticmethod(stretch), \
        staticmethod(ui)
    node, sprite, text, tone, v3 = (staticmethod(node), staticmethod(sprite), staticmethod(text),
                                    staticmethod(tone), staticmethod(v3))
    # Pictures of things (tools/art/pictures.py), interface icons and the hint hand.
    picture, picture_asset, picture_image = (staticmethod(picture_sprite),
                                             staticmethod(picture_asset),
                                             staticmethod(picture_image))
    icon_node, pointing_hand = staticmethod(icon_node), staticmethod(pointing_hand)
    paintable_assets = staticmethod(paintable_assets)
    _modules = {}

    @staticmethod
    def module(name):
        """A sibling module by name; None while it is not written yet."""
        return Kit._modules.get(name)

    _voice_bundles = {}

    @staticmethod
    def voice_reference(activity_bundle, file):
        """A reference to a voice an activity speaks (a Speech document of its module at `file`,
        the English clip), in the English voice bundle of the section that plays the activity
        whose bundle is `activity_bundle`, where make_edition_content writes it."""
        return reference(file, Kit._voice_bundles[activity_bundle])

    @staticmethod
    def task_reference(activity_bundle):
        """The spoken task of the activity module whose bundle is `activity_bundle` (its TASK,
        its RUSSIAN translation), for its IntroConversation."""
        return Kit.voice_reference(activity_bundle, task_file(activity_bundle))


def modules():
    """The sibling modules present (each helper's module joins as it is written)."""
    found = {}
    for name in MODULES:
        if any(os.path.exists(os.path.join(folder, name + ".py")) for folder in (HERE, ACTIVITIES)):
            found[name] = importlib.import_module(name)
    Kit._modules = found
    for module in found.values():
        if hasattr(module, "sections"):
            for owner, section in module.sections(Kit):
                curriculum = next(c for c in CURRICULA if c.section == owner)
                if all(known.id != section.id for known in curriculum.sections):
                    curriculum.sections.append(section)
    for curriculum in CURRICULA:
        for section in curriculum.sections:
            for level in section.levels:
                for activity in level.activities:
                    if getattr(activity, "module", None) is not None:
                        Kit._voice_bundles[activity.module.BUNDLE] = section.loc_bundle("English")
    return found


def texts():
    """(key, English text) rows of the app's text table (tools/text_table): the section labels and
    the sibling modules' TEXTS."""
    found = modules()  # first: the modules' own sections join the curricula
    rows = [(section.name_tid(), section.name)
            for curriculum in CURRICULA for section in curriculum.sections]
    for module in found.values():
        rows += list(getattr(module, "TEXTS", []))
    return rows


TEXTS = texts()


def main():
    found = modules()
    descriptor()
    for curriculum in CURRICULA:
        write("Resources/Configs/Marwen/%sConfig.asset.json" % curriculum.section,
              config(curriculum))
    write("Resources/%s.prefab.json" % WAIT_WINDOW, wait_window())
    write("Bundles/%s/.bundle.json" % COMMON, {})
    for name, document in sorted(common_documents(found).items()):
        write_in(COMMON, name, document)
    for language, _ in LANGUAGES:
        bundle = "%s-loc-%s" % (COMMON, language.lower())
        write("Bundles/%s/.bundle.json" % bundle, {})
        for name, document in sorted(common_voices(language).items()):
            write_in(bundle, name, document)
    for curriculum in CURRICULA:
        write("Bundles/%s/.bundle.json" % curriculum.bundle, {})
        for name, document in sorted(curriculum_documents(curriculum, found).items()):
            write_in(curriculum.bundle, name, document)
        for section in curriculum.sections:
            write("Bundles/%s/.bundle.json" % section.bundle, {})
            for name, document in sorted(section_documents(section, found).items()):
                write_in(section.bundle, name, document)
            for language, _ in LANGUAGES:
                write("Bundles/%s/.bundle.json" % section.loc_bundle(language), {})
                for name, document in sorted(section_voices(section, language).items()):
                    write_in(section.loc_bundle(language), name, document)


if __name__ == "__main__":
    main()
