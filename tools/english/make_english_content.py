#!/usr/bin/env python3
"""Writes the English game's documents under content/: its content descriptor
"Configs/Contents/Wordvale" (a WordvaleGameContent, id 20, with its wagon and tile, downloading "wqk-customization"
with the game), the game's bundle "wordvale-content" and its language bundle "wordvale-content-loc-english", the robot
voice's text table ("RoboEnglish") with its text provider, and the spoken test words of the
scripted and end-to-end runs, tests/app/voices/<word>.wav.

The content bundle holds the general description ("Wordvale/General/Description/General.asset":
the vocabulary, the speech recognition settings, the music), the speech capture component's
template ("Wordvale/General/GCSpeechRecognition.prefab": 16000 Hz, LINEAR16), the recognizer's
debug canvas, the microphone panel, the scene light, the words and the robot voice's clips. Voice clips sit where the
phrase provider looks for them: "Wordvale/Localizations/<language>/<tid>_<language>.mp3", spoken
by espeak-ng and encoded by lame (RoboEnglish in the content bundle, the child's own language in
the language bundle). An existing clip is kept: another espeak-ng or lame version makes other
bytes, and the content must not change with the machine (delete the file to remake it).

Writes only its own files, the same bytes on every run. Run from the repository root; the output
is committed, so a build needs no Python."""

import math
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import ROOT, color, comp, image, label, rect, stretch, ui, write  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import node, wav_bytes, write_bytes  # noqa: E402
sys.path.insert(0, os.path.dirname(__file__))
import review_content  # noqa: E402  (the recognition review tool's scene)
import conversation_content  # noqa: E402  (its phrases are the robot's too)

# The parts of the game with authored data of their own, each in a module beside this one whose
# documents(kit) gives {bundle name: {path below the bundle: document}}; kit is this module (its
# asset, reference, write_in, ... helpers). A path is the asset's name as the game loads it
# ("Wordvale/Avatar/Template.prefab"); a dict is written as JSON beside it (".json" appended, as
# write_in does), bytes as they are. A sibling may also define general_fields(kit) -> {field:
# value}, merged into the general description's fields (the hub's location headers, the UFO and
# award templates); siblings later in the list win a field named twice. A sibling not written
# yet is skipped.
SIBLINGS = ["conversation_content", "learning_content", "avatar_content", "hub_content",
            "customization_content", "award_content", "flow_content"]

# The app text table's rows of the game (key, English text; tools/text_table writes them).
TEXTS = [
    ("General_MicrophoneFail", "No microphone here: tap the pictures to play"),
]

NS = "Velmoor.App.Wordvale."
BASE = "wordvale"
BUNDLE = BASE + "-content"
LOC_TEMPLATE = BASE + "-content-loc-$"
LANGUAGE_BUNDLE = LOC_TEMPLATE.replace("$", "english")
CUSTOMIZATION_BUNDLE = "wqk-customization"
GENERAL = "Wordvale/General/"
DESCRIPTION_PATH = GENERAL + "Description/General.asset"
CAPTURE_PATH = GENERAL + "GCSpeechRecognition.prefab"
CANVAS_PATH = GENERAL + "DebugRecordingCanvas.prefab"
RECORDING_VIEW_PATH = GENERAL + "RecordingView.prefab"
LIGHT_PATH = GENERAL + "Light.prefab"
MUSIC_PATH = GENERAL + "Sounds/MusicDrawingTheme.wav"
ROBO = "RoboEnglish"
NATIVE = "English"
TESTS = os.path.join(ROOT, "..", "tests")

# The words of the vocabulary: (English name, avatar level, first name tid).
WORDS = [("apple", 1, "Word_Apple"), ("cat", 1, "Word_Cat"), ("dog", 1, "Word_Dog"),
         ("hello", 1, "Word_Hello")]
# Words a child speaking another interface language may be heard saying instead of the English
# word (recognition in the alternative language returns them), per word and language.
SOUNDS_LIKE = {
    "apple": [("Russian", ["эпл", "эппл"])],
    "cat": [("Russian", ["кэт", "кет"])],
    "dog": [("Russian", ["дог"])],
    "hello": [("Russian", ["хеллоу", "хелло", "хэлоу"])],
}
# The phrases the robot speaks in English, and the child's language's own, as (tid, text).
ROBO_PHRASES = [
    ("Say_General_TrySpeakLoudly", "Try to speak loudly."),
    ("Say_General_Right", "Right!"),
    ("Say_General_InEnglish", "Say it in English."),
    ("Say_General_RepeatPlease", "Repeat, please."),
    ("Say_General_TryAgain", "Try again."),
    ("Say_General_CantHearYou", "I can't hear you."),
    ("Say_General_WhatIsIt", "What is it?"),
] + conversation_content.PHRASES + [(tid, name) for name, _level, tid in WORDS]
# The hub's hint at a mini-game, said in the robot voice and then in the child's language; the
# drawing location says it too.
HINT_PHRASE = ("Say_Drawing_LetsTryThis", "Let's try this one!")
ROBO_PHRASES.append(HINT_PHRASE)
NATIVE_PHRASES = [
    # The speech A/B test's default tweak phrase, before the child's words in its own language.
    ("Say_General_ThisIs", "This is"),
    ("Say_General_InEnglish", "Say it in English."),
    HINT_PHRASE,
]
# The V1 client uses the fourth model at first, the V2 client the first recognizer.
OLD_MODELS = ["default", "latest_short", "phone_call", "command_and_search"]
MODELS = ["wordvaledefault"]
# The content's results address; the environment's setting (and --backend) replace its host.
RESULTS_URL = "http://127.0.0.1:8480/operations/save"
# The app's bundled service-account file; FUNVALE_SPEECH_CREDENTIALS names the real one.
CREDENTIALS = "Wordvale/speech-service-account.json"


def asset_path(name):
    return "Assets/AssetBundle/" + name


def asset(name, bundle=BUNDLE):
    """An engine-object field naming an asset of a bundle (loaded with the document)."""
    return {"asset": asset_path(name), "bundle": bundle}


def reference(name, bundle=BUNDLE):
    """An asset-reference field (a path resolved when needed)."""
    return {"_path": asset_path(name), "_bundleName": bundle}


def write_in(bundle, name, document):
    write("Bundles/%s/%s.json" % (bundle, name), document)


# ---- sounds -------------------------------------------------------------------------------------

def espeak_samples(text, rate, options=()):
    """The text spoken by espeak-ng in US English as float samples at `rate` (linear
    resampling of espeak's 22050 Hz)."""
    raw = subprocess.run(["espeak-ng", "-v", "en-us", *options, "--stdout", text],
                         check=True, capture_output=True).stdout
    data = raw[44:] if raw[:4] == b"RIFF" else raw
    values = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
    source = [v / 32767.0 for v in values]
    count = int(len(source) * rate / 22050)
    out = []
    for i in range(count):
        position = i * 22050 / rate
        j = int(position)
        k = min(j + 1, len(source) - 1)
        out.append(source[j] + (source[k] - source[j]) * (position - j))
    return out


def write_mp3(path, text):
    """The phrase as a mono MP3 (lame from espeak-ng's words at 22050 Hz); an existing file is
    kept."""
    full = os.path.join(ROOT, path)
    if os.path.exists(full):
        return
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "phrase.wav")
        with open(wav, "wb") as out:
            out.write(wav_bytes(espeak_samples(text, 22050), 22050))
        mp3 = os.path.join(folder, "phrase.mp3")
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", wav, mp3], check=True)
        with open(mp3, "rb") as source:
            write_bytes(path, source.read())


def clip_path(tid, language):
    return "Wordvale/Localizations/%s/%s_%s.mp3" % (language, tid, language)


def phrases():
    for tid, text in ROBO_PHRASES:
        write_mp3("Bundles/%s/%s" % (BUNDLE, clip_path(tid, ROBO)), text)
    for tid, text in NATIVE_PHRASES:
        write_mp3("Bundles/%s/%s" % (LANGUAGE_BUNDLE, clip_path(tid, NATIVE)), text)


def music():
    """A short looping theme: a rising and falling chime."""
    notes = [(523.25, 0.4), (659.25, 0.4), (783.99, 0.4), (659.25, 0.4)]
    samples = []
    for frequency, seconds in notes:
        count = int(seconds * 8000)
        for i in range(count):
            fade = min(1.0, i / 160, (count - i) / 160)
            samples.append(0.15 * math.sin(2 * math.pi * frequency * i / 8000) * fade)
    data = wav_bytes(samples, 8000)
    write_bytes("Bundles/%s/%s" % (BUNDLE, MUSIC_PATH), data)


# Test voices spoken otherwise than their word: the development backend's recognizer hears
# espeak-ng's plain "hello" as "no", this slower one with a stressed schwa as "hello".
TEST_VOICE_SPEECH = {"hello": ("[[h'@loU]]", ("-s", "130"))}


def test_voices():
    """tests/app/voices/<word>.wav: 16 kHz mono, 1.5 s of quiet, the word, 0.8 s of quiet (the
    speech test learns the room's noise first and hears the end of talk after); silence.wav, a
    microphone that hears nothing."""
    for name, _level, _tid in WORDS:
        path = os.path.join(TESTS, "app", "voices", name + ".wav")
        if os.path.exists(path):
            continue
        text, options = TEST_VOICE_SPEECH.get(name, (name, ()))
        samples = [0.0] * 24000 + espeak_samples(text, 16000, options) + [0.0] * 12800
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(wav_bytes(samples, 16000))
    path = os.path.join(TESTS, "app", "voices", "silence.wav")
    if not os.path.exists(path):
        with open(path, "wb") as out:
            out.write(wav_bytes([0.0] * 16000, 16000))
    # A steady tone: a microphone that hears sound but no word.
    path = os.path.join(TESTS, "app", "voices", "tone.wav")
    if not os.path.exists(path):
        samples = [0.0] * 24000 + [0.3 * math.sin(2 * math.pi * 440 * i / 16000)
                                   for i in range(16000)] + [0.0] * 12800
        with open(path, "wb") as out:
            out.write(wav_bytes(samples, 16000))


# ---- the descriptor, the description and the templates ------------------------------------------

def descriptor():
    write("Resources/Configs/Contents/Wordvale.asset.json", {
        "type": NS + "WordvaleGameContent",
        "fields": {
            "_id": 20, "_analyticName": "Wordvale", "_bundleBaseName": BASE,
            "_serverSaveName": "Wordvale", "_saveFileName": "wordvale.json",
            "_contentBundleName": BUNDLE, "_requiresLocalizationBundle": True,
            "_localizationTemplateBundleName": LOC_TEMPLATE,
            "_mainMenuVisual": {"_path": "Assets/AssetBundle/MainMenu/WagonWordvale.prefab",
                                "_bundleName": "main-menu"},
            "_tiledItem": {"Icon": {"asset": "Sampler/Games/Wordvale"},
                           "BackgroundColor": "#56CCF2",
                           "BookmarkItems": [{"Text": "En"}]},
            # Downloaded with the game, so the customization opens without a wait.
            "_additionalContentBundleNames": [CUSTOMIZATION_BUNDLE]}})


def word_path(name):
    return "Wordvale/Words/%s.asset" % name.capitalize()


def words():
    import word_pictures  # the pictures the locations show
    for name, level, tid in WORDS:
        fields = {"EnglishName": name, "AvatarLevel": level, "NameTextIds": [tid],
                  "Sound": reference(clip_path(tid, ROBO)),
                  "NativeWordsSoundLike": [
                      {"Language": language, "Words": texts}
                      for language, texts in SOUNDS_LIKE.get(name, [])]}
        picture = word_pictures.picture(name)
        if picture is not None:
            path = word_pictures.sprite_path(name)
            write_bytes("Bundles/%s/%s" % (BUNDLE, path), picture)
            write_in(BUNDLE, path[:-len(".png")] + ".sprite", word_pictures.import_settings())
            fields["Sprite"] = reference(path)
        write_in(BUNDLE, word_path(name), {"type": NS + "WordDescription", "fields": fields})


def description():
    # The welcome description ("Description/Welcome.asset") holds the hub's conversations:
    # conversation_content writes it.
    fields = {
        "AvatarDescription": asset("Wordvale/Avatar/AvatarDescription.asset"),
        "WelcomeDescription": asset(GENERAL + "Description/Welcome.asset"),
        "MusicDrawingTheme": asset(MUSIC_PATH),
        "TidCantHearYou": "Say_General_CantHearYou",
        "TidTryAgain": "Say_General_TryAgain",
        "TidWhatIsIt": "Say_General_WhatIsIt",
        "Words": [asset(word_path(name)) for name, _level, _tid in WORDS],
        "_recognitionSettings": {
            "Credentials": CREDENTIALS,
            "Models": MODELS,
            "OldModels": OLD_MODELS,
            "RecognitionPeriodSettings": {"MaxRecognitionsPerPeriod": 100,
                                          "PeriodDurationSeconds": 3600},
            "VoiceDetectingTimoutMs": 5000,
            "RecordingAfterDetectingTimoutMs": 7000,
            "RecognitionResultUploadUrl": RESULTS_URL,
            "SpeechToTextUrls": []}}
    kit = sys.modules[__name__]
    for module in sibling_modules():
        if hasattr(module, "general_fields"):
            fields.update(module.general_fields(kit))
    write_in(BUNDLE, DESCRIPTION_PATH, {"type": NS + "GeneralDescription", "fields": fields})


def capture_template():
    write_in(BUNDLE, CAPTURE_PATH, node("GCSpeechRecognition", components=[
        comp(NS + "GCSpeechRecognition",
             configs=[{"name": "Default", "sampleRate": 16000, "maxAlternatives": 3,
                       "audioEncoding": "LINEAR16", "defaultLanguage": "en_US",
                       "alternativeLanguage": "en_US", "recognitionType": "SPEECH_RECOGNIZE",
                       "voiceDetectionThreshold": 0.02}],
             currentConfigIndex=0)]))


def debug_canvas():
    """The recognizer's debug canvas: the last result, the microphone's state and level, and
    the emulator's hidden panel."""
    path = ""
    write_in(BUNDLE, CANVAS_PATH, ui("DebugRecordingCanvas", stretch(), [
        comp(NS + "RecordingCanvas",
             ResultText={"ref": path + "Result", "component": "Platform.RichTextUI"},
             EmulatorPanel={"ref": path + "Emulator"},
             MicrophoneImage={"ref": path + "Microphone", "component": "Platform.Image"},
             MicrophoneLevel={"ref": path + "MicrophoneLevel",
                              "component": "Platform.RichTextUI"})], [
        ui("Result", rect((900, 60), (0, -40), (0.5, 1)), [label("", 28, align="Center")]),
        ui("Microphone", rect((48, 48), (40, 40), (0, 0)), [image(color(0.2, 0.8, 0.3), False)],
           active=False),
        ui("MicrophoneLevel", rect((200, 48), (160, 40), (0, 0)), [label("", 24)]),
        ui("Emulator", rect((600, 120), (0, 120), (0.5, 0)), [image(color(0, 0, 0, 0.5), False)],
           active=False)]))


def recording_view():
    """The microphone panel shown while the child is recorded: a pill at the bottom with the
    standard and the speak-louder icon and the localized prompt."""
    write_in(BUNDLE, RECORDING_VIEW_PATH, ui("RecordingView", stretch(), [
        comp(NS + "RecordingViewHierarchy",
             Panel={"ref": "Panel"},
             LocalizedMessage={"ref": "Panel/Message"},
             CanvasGroup={"ref": "Panel", "component": "Platform.CanvasGroup"},
             StandardIcon={"ref": "Panel/StandardIcon"},
             SpeakLouderIcon={"ref": "Panel/SpeakLouderIcon"},
             PreferedSizeAnimator={"ref": "Panel", "component":
                                   "Velmoor.App.Components.UI.LayoutElementPreferedSizeAnimator"},
             Message={"ref": "Panel/Message",
                      "component": "Quarn.Engine.Localization.LocalizedRichText"})], [
        ui("Panel", rect((420, 96), (0, 80), (0.5, 0)), [
            image(color(1, 1, 1, 0.9), False), comp("Platform.CanvasGroup"),
            comp("Velmoor.App.Components.UI.LayoutElementPreferedSizeAnimator")], [
            ui("StandardIcon", rect((64, 64), (50, 0), (0, 0.5)),
               [image(color(0.2, 0.7, 0.3), False)]),
            ui("SpeakLouderIcon", rect((64, 64), (50, 0), (0, 0.5)),
               [image(color(0.95, 0.5, 0.2), False)], active=False),
            ui("Message", rect((300, 64), (40, 0)), [
                label("", 26, color(0.1, 0.1, 0.2)),
                comp("Quarn.Engine.Localization.LocalizedRichText",
                     _targetText={"ref": "Panel/Message", "component": "Platform.RichTextUI"})])])]))


def light():
    write_in(BUNDLE, LIGHT_PATH, node("Light"))


# ---- the robot voice's texts --------------------------------------------------------------------

def robo_texts():
    """A text table of one language, "RoboEnglish", so the localizer knows the robot voice's
    language; its texts are the phrases' English."""
    rows = ["Key," + ROBO, ",en", ","]
    # The locations' lines too: their listening steps check answers against these texts.
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "english_locations"))
    import make_english_locations_content as locations
    phrases = list(ROBO_PHRASES)
    for module in locations.location_modules():
        known = {tid for tid, _text in phrases}
        phrases += [(tid, text) for tid, text in getattr(module, "PHRASES", []) if tid not in known]
    for tid, text in phrases:
        rows.append("%s,%s" % (tid, '"%s"' % text if "," in text else text))
    full = os.path.join(ROOT, "Resources", "Localization", "WordvaleTexts.csv")
    content = "\n".join(rows) + "\n"
    write_bytes(os.path.relpath(full, ROOT), content.encode("utf-8"))
    write("Resources/Localization/WordvaleTexts.asset.json", {
        "type": "Quarn.Engine.Localization.CsvLocalizatorTextsProvider",
        "fields": {"_id": "Wordvale", "_streamingAssetName": "",
                   "_textAssetReference": {"_path": "Assets/Resources/Localization/WordvaleTexts.csv"}}})


def bundles():
    write("Bundles/%s/.bundle.json" % BUNDLE, {})
    write("Bundles/%s/.bundle.json" % LANGUAGE_BUNDLE, {})


def sibling_modules():
    """The sibling content modules present, in SIBLINGS' order."""
    import importlib
    found = []
    for name in SIBLINGS:
        if os.path.exists(os.path.join(os.path.dirname(__file__), name + ".py")):
            found.append(importlib.import_module(name))
    return found


def sibling_documents():
    """Writes what each sibling module gives; bytes as they are, anything else as JSON."""
    kit = sys.modules[__name__]
    for module in sibling_modules():
        for bundle, documents in module.documents(kit).items():
            for path, document in documents.items():
                if isinstance(document, (bytes, bytearray)):
                    write_bytes("Bundles/%s/%s" % (bundle, path), bytes(document))
                else:
                    suffix = "" if path.endswith(".json") else ".json"
                    write("Bundles/%s/%s%s" % (bundle, path, suffix), document)


def main():
    descriptor()
    bundles()
    description()
    words()
    capture_template()
    debug_canvas()
    recording_view()
    light()
    music()
    phrases()
    robo_texts()
    test_voices()
    review_content.write_review_scene()
    sibling_documents()


if __name__ == "__main__":
    main()
