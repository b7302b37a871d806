#!/usr/bin/env python3
"""Writes the daily quests' and the parents' lectures' documents under content/: the daily
quests' settings "Configs/DailyQuestsConfig" with its dress-up items in unlock order (one item
asset each, named after the mascot's animator parameter and value that show it, with a small
picture), the dress-up bundle "dailyquestscustomization-content" (the window, the mascot's
animator and the short voices, one per voice key and language, and the dressed mascot the
classroom's map shows, "CustomizedMossel.prefab", wearing the chosen items, with its walk, run
and jump animator) and the lecture list
"Configs/nq-lectures" (two lectures). Run from the repository root; the output is committed, so
a build needs no Python. The voices are Ogg Vorbis written through libsndfile, which the app
links already."""

import ctypes
import ctypes.util
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import (ROOT, button, call, color, comp, image, label, rect,  # noqa: E402
                                ref, stretch, ui, write)
from make_shell_content import back_key  # noqa: E402

# (name, cost, slot: Top 0 / Middle 1 / Bottom 2, animator parameter, value, colour)
STUFF = [
    ("RedHat", 1, 0, "Hat", 1, (220, 50, 50)),
    ("StripedShirt", 2, 1, "Tshirt", 1, (60, 120, 220)),
    ("BlueShorts", 2, 2, "Short", 1, (40, 70, 160)),
    ("RoundGlasses", 0, 0, "Glasses", 1, (40, 40, 40)),
    ("Sneakers", 3, 2, "Shoes", 1, (240, 240, 240)),
    ("StarShirt", 3, 1, "Tshirt", 2, (250, 200, 40)),
]

BUNDLE = "dailyquestscustomization-content"
FOLDER = "Bundles/" + BUNDLE + "/DailyQuestsCustomization/"
LANGUAGES = ["English"]
# Voice key -> (seconds, pitch in Hz): short tones, each voice its own pitch.
VOICES = {
    "quest": (0.6, 440),
    "quest_completed": (0.6, 523),
    "gift": (0.6, 587),
    "come_back_tomorrow": (0.6, 392),
    "tutorial_1": (0.8, 330),
    "tutorial_2_1": (0.7, 349),
    "tutorial_2_2": (0.7, 659),
}
# The mascot animator's integer parameters, one per item kind, and the trigger that dresses it.
MASCOT_PARAMETERS = ["Hat", "Glasses", "Tshirt", "Short", "Shoes"]

# The lectures' card pictures are files of the development backend (content/Server/Files), at the
# development environment's address.
LECTURE_PICTURES = "http://127.0.0.1:8480/files/Nestora/"
LECTURES = [
    {"Id": "89057b6b-3b15-4977-b252-9ae039dfc1b2", "Name": "reading_together",
     "Tid": "Nestora_Lecture_ReadingTogether",
     "PictureLinkWide": LECTURE_PICTURES + "reading_together.ktx",
     "VideoLink": "reading_together.mp4"},
    {"Id": "4f2d9a61-0c1e-4b7a-9d55-3e8b2f6a7c10", "Name": "counting_games",
     "Tid": "Nestora_Lecture_CountingGames",
     "PictureLinkWide": LECTURE_PICTURES + "counting_games.ktx",
     "VideoLink": "counting_games.mp4"},
]
LECTURE_COLOURS = {"reading_together": (70, 130, 200), "counting_games": (230, 150, 60)}


def write_bytes(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data)


def png(width, height, pixel):
    """A PNG of pixel(x, y) -> (r, g, b, a), rows top first."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def item_picture(rgb, size=64):
    """A rounded square of the item's colour on transparent ground."""
    r = size / 2 - 4

    def pixel(x, y):
        dx, dy = abs(x + 0.5 - size / 2), abs(y + 0.5 - size / 2)
        corner = max(dx - (r - 10), 0) ** 2 + max(dy - (r - 10), 0) ** 2
        return rgb + (255,) if dx <= r and dy <= r and corner <= 100 else (0, 0, 0, 0)
    return png(size, size, pixel)


class _SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                ("channels", ctypes.c_int), ("format", ctypes.c_int),
                ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def write_voice(path, seconds, pitch, rate=22050):
    """A soft tone as Ogg Vorbis, mono. An existing voice is kept: the encoder numbers its streams
    at random, so writing it again would change the bundle for nothing (delete it to remake it)."""
    count = int(seconds * rate)
    fade = int(0.05 * rate)
    write_ogg(path, [0.3 * math.sin(2 * math.pi * pitch * i / rate) *
                     min(1.0, i / fade, (count - i) / fade) for i in range(count)], rate)


def write_ogg(path, samples, rate):
    """Mono samples (-1 to 1) as Ogg Vorbis through libsndfile; an existing file is kept."""
    sndfile = ctypes.CDLL(ctypes.util.find_library("sndfile"))
    sndfile.sf_open.restype = ctypes.c_void_p
    sndfile.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(_SfInfo)]
    sndfile.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float),
                                        ctypes.c_int64]
    sndfile.sf_close.argtypes = [ctypes.c_void_p]
    sf_write, sf_format_ogg, sf_format_vorbis = 0x20, 0x200000, 0x0060
    full = os.path.join(ROOT, path)
    if os.path.exists(full):
        return
    os.makedirs(os.path.dirname(full), exist_ok=True)
    info = _SfInfo(0, rate, 1, sf_format_ogg | sf_format_vorbis, 0, 0)
    handle = sndfile.sf_open(full.encode(), sf_write, ctypes.byref(info))
    if not handle:
        raise RuntimeError("libsndfile cannot write " + full)
    buffer = (ctypes.c_float * len(samples))(*samples)
    sndfile.sf_writef_float(handle, buffer, len(samples))
    sndfile.sf_close(handle)


def none_picture(size=64):
    """The empty entry: a grey ring."""
    def pixel(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        return (150, 150, 160, 255) if size / 2 - 10 <= d <= size / 2 - 4 else (0, 0, 0, 0)
    return png(size, size, pixel)


def quests_config():
    write_bytes("Resources/Configs/DailyQuests/None.png", none_picture())
    for name, cost, slot, key, value, rgb in STUFF:
        write_bytes("Resources/Configs/DailyQuests/%s.png" % name, item_picture(rgb))
        write("Resources/Configs/DailyQuests/%s.asset.json" % name, {
            "type": "Velmoor.App.DailyQuests.StuffConfig",
            "fields": {"_cost": cost, "_sprite": {"asset": "Configs/DailyQuests/" + name},
                       "_position": slot, "_animatorParameterKey": key,
                       "_animatorParameterValue": value}})
    write("Resources/Configs/DailyQuestsConfig.asset.json", {
        "type": "Velmoor.App.DailyQuests.DailyQuestsConfig",
        "fields": {
            "_stuff": [{"asset": "Configs/DailyQuests/" + s[0]} for s in STUFF],
            "_questTextKey": "DailyQuests_QuestText",
            "_questCompletedTextKey": "DailyQuests_QuestCompletedText",
            "_questLocalizationKey": "quest",
            "_questCompletedLocalizationKey": "quest_completed",
            "_giftLocalizationKey": "gift",
            "_comeBackTomorrowLocalizationKey": "come_back_tomorrow",
            "_tutorialStep_1_LocalizationKey": "tutorial_1",
            "_tutorialStep_2_1_LocalizationKey": "tutorial_2_1",
            "_tutorialStep_2_2_LocalizationKey": "tutorial_2_2",
            "_localizationLanguages": LANGUAGES,
        }})


WINDOW = "Velmoor.App.DailyQuests.DailyQuestsCustomizationWindowInformer"
SLOT = "Velmoor.App.DailyQuests.StuffButton"
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT = "Platform.RichTextUI"


def bundle_asset(path):
    return {"asset": "Assets/AssetBundle/DailyQuestsCustomization/" + path, "bundle": BUNDLE}


def mascot_controller():
    """Idle only: the items are the integer parameters; "UpdateCloth" re-dresses the mascot."""
    write(FOLDER + "Mascot.controller", {
        "parameters": [{"name": p, "type": "Int"} for p in MASCOT_PARAMETERS] +
                      [{"name": "UpdateCloth", "type": "Trigger"}],
        "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})


def slot_button(index, slot_name, x):
    path = "Window/Slots/" + slot_name
    slot = ref(path, SLOT)
    return ui(slot_name, rect((220, 260), (x, 0)), [
        image(color(0.95, 0.92, 0.85)),
        comp(SLOT, _stuffPosition=index,
             _stuffImage=ref(path + "/Picture", "Platform.Image"),
             _newBanner=ref(path + "/NewBanner"),
             _notAvailable=ref(path + "/Locked", "Platform.Image"),
             _noneStuff={"asset": "Configs/DailyQuests/None"})], [
        ui("Picture", rect((140, 140), (0, 20)), [image(color(1, 1, 1), False)]),
        ui("Locked", rect((140, 140), (0, 20)), [image(color(0, 0, 0, 0), False)]),
        ui("NewBanner", rect((160, 40), (0, 110)), [image(color(0.95, 0.3, 0.4), False)],
           [ui("Label", stretch(), [label("New!", 26)])], active=False),
        button("Previous", rect((70, 70), (-70, -90)), color(0.55, 0.7, 0.95),
               call(slot, "PreviousStuff"), icon="Previous"),
        button("Next", rect((70, 70), (70, -90)), color(0.55, 0.7, 0.95),
               call(slot, "NextStuff"), icon="Forward"),
    ])


def dress_up_window():
    root = ref("", WINDOW)
    w, h = 1400, 820
    quest = "Window/Quest"
    mascot = ui("Mascot", rect((320, 420), (-430, -20)), [
        image(color(0.98, 0.72, 0.35)),
        comp("Platform.Animator", controller=bundle_asset("Mascot.controller")),
        comp("Velmoor.App.DailyQuests.CustomizationManager",
             _animator=ref("Window/Mascot", "Platform.Animator"))], [
        ui("Face", rect((200, 200), (0, 90)), [image(color(1, 0.85, 0.6), False)]),
    ])
    window = ui("Window", rect((w, h)), [image(color(0.98, 0.95, 0.86))], [
        mascot,
        ui("Quest", rect((760, 220), (190, 250)), [], [
            ui("Bar", rect((520, 48), (-60, 30)), [image(color(0.85, 0.85, 0.85), False)], [
                ui("Fill", stretch(), [comp("Platform.Image", m_Color=color(0.3, 0.75, 0.35),
                                            m_Type="Filled", m_FillMethod="Horizontal",
                                            m_FillAmount=0.0, m_RaycastTarget=False)]),
                ui("Full", stretch(), [image(color(0.3, 0.85, 0.35, 0), False)]),
            ]),
            ui("Done", rect((60, 60), (240, 30)), [image(color(0.2, 0.7, 0.3, 0), False)]),
            ui("Progress", rect((200, 48), (-60, 30)), [label("0/1", 30, color(0.2, 0.2, 0.3))]),
            ui("Caption", rect((700, 60), (0, -50)),
               [label("", 32, color(0.2, 0.16, 0.4)),
                comp(LOCALIZED, _targetText=ref(quest + "/Caption", TEXT))]),
            ui("Item", rect((110, 110), (310, 30)), [image(color(1, 1, 1), False)]),
        ]),
        ui("Slots", rect((760, 300), (190, -120)), [], [
            slot_button(0, "Top", -250), slot_button(1, "Middle", 0),
            slot_button(2, "Bottom", 250)]),
        ui("AvailableLight", rect((40, 40), (560, -330)), [image(color(0.3, 0.85, 0.35), False)]),
        ui("NotAvailableLight", rect((40, 40), (560, -330)),
           [image(color(0.9, 0.3, 0.3), False)], active=False),
        button("Replay", rect((90, 90), (-430, 290)), color(0.95, 0.75, 0.3),
               call(root, "PlayLocalizedClipClicked"), text="\u266a", text_size=40),
        back_key(button("Close", rect((70, 70), (w / 2 - 50, h / 2 - 50)), color(0.55, 0.55, 0.6),
                        call(root, "OnCloseButtonClicked"), icon="Close")),
        ui("Block", stretch(), [image(color(0, 0, 0, 0))], active=False),
    ])
    write(FOLDER + "DailyQuestsCustomizationWindow.prefab.json", {
        "name": "DailyQuestsCustomizationWindow",
        "layer": "UI",
        "rectTransform": stretch(),
        "components": [{"type": WINDOW, "fields": {
            "_progressBar": ref("Window/Quest/Bar/Fill", "Platform.Image"),
            "_progressText": ref("Window/Quest/Progress", TEXT),
            "_fullProgress": ref("Window/Quest/Bar/Full", "Platform.Image"),
            "_done": ref("Window/Quest/Done", "Platform.Image"),
            "_questText": ref("Window/Quest/Caption", LOCALIZED),
            "_stuffImage": ref("Window/Quest/Item", "Platform.Image"),
            "_quest": ref("Window/Quest", "Platform.RectTransform"),
            "_stuffButtons": [ref("Window/Slots/" + s, SLOT) for s in ("Top", "Middle", "Bottom")],
            "_block": ref("Window/Block"),
            "_availableLight": ref("Window/AvailableLight"),
            "_notAvailableLight": ref("Window/NotAvailableLight"),
            "_playLocalizedClipButton": ref("Window/Replay"),
            "_customizationManager": ref("Window/Mascot",
                                         "Velmoor.App.DailyQuests.CustomizationManager"),
        }}],
        "children": [ui("Background", stretch(), [image(color(0, 0, 0, 0.6))]), window]})


# The dressed mascot's items: (item, animator parameter, value, size, position, shape), drawn over
# its body; colours as in STUFF.
MOSSEL_ITEMS = [
    ("RedHat", "Hat", 1, (5.0, 2.2), (0, 8.9), "Panel"),
    ("RoundGlasses", "Glasses", 1, (4.6, 1.6), (0.1, 6), "Panel"),
    ("StripedShirt", "Tshirt", 1, (7.2, 3.2), (0, 2.4), "Panel"),
    ("StarShirt", "Tshirt", 2, (7.2, 3.2), (0, 2.4), "Panel"),
    ("BlueShorts", "Short", 1, (6.4, 1.6), (0, 0.6), "Panel"),
    ("Sneakers", "Shoes", 1, (7.4, 0.9), (0, -0.3), "Circle"),
]


def customized_mossel():
    """The dressed mascot the classroom's map clones at a fifth of its size: a body of shapes, the
    items it can wear (CustomizationManager sets the items' parameters, one layer per parameter
    shows them) and its moves. The map sets a move's flag and never clears it, so each state
    clears its own flag when it is entered; "Jump" reports its middle ("HalfOfJump") and its
    landing ("JumpCompleted") to the map and goes back to "Idle" at its end."""
    reactor = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
    clear = "Velmoor.Lib.Animation.AnimatorStateSetBoolBehaviour"
    flags = ["Idle", "Run", "Walk", "Jump"]

    def body_curve(keys, prop="m_LocalPosition.y"):
        return {"path": "Body", "type": "Transform", "property": prop, "keys": keys}

    def move(name, behaviours=(), transitions=()):
        state = {"name": name, "motion": name,
                 "behaviours": [comp(clear, NormalizedTime=0.0, _parameterName=name,
                                     _value=False)] + list(behaviours)}
        if transitions:
            state["transitions"] = list(transitions)
        return state

    def item_layer(parameter):
        items = [i for i in MOSSEL_ITEMS if i[1] == parameter]
        values = [0] + [i[2] for i in items]

        def clip_name(value):
            return "%s_%d" % (parameter, value)
        clips = [{"name": clip_name(v), "length": 1, "wrapMode": "Loop", "curves": [
            {"path": "Body/" + i[0], "type": "GameObject", "property": "m_IsActive",
             "keys": [[0, 1 if i[2] == v else 0]]} for i in items]} for v in values]
        layer = {"name": parameter, "defaultWeight": 1, "defaultState": clip_name(0),
                 "states": [{"name": clip_name(v), "motion": clip_name(v)} for v in values],
                 "anyStateTransitions": [
                     {"to": clip_name(v), "duration": 0, "canTransitionToSelf": False,
                      "conditions": [{"mode": "Equals", "parameter": parameter, "threshold": v}]}
                     for v in values]}
        return clips, layer

    item_clips, item_layers = [], []
    for parameter in MASCOT_PARAMETERS:
        clips, layer = item_layer(parameter)
        item_clips += clips
        item_layers.append(layer)

    write(FOLDER + "CustomizedMossel.controller", {
        "parameters": [{"name": f, "type": "Bool"} for f in flags] +
                      [{"name": p, "type": "Int"} for p in MASCOT_PARAMETERS] +
                      [{"name": "UpdateCloth", "type": "Trigger"}],
        "clips": [{"name": "Idle", "length": 1.6, "wrapMode": "Loop", "curves": [
                      body_curve([[0, 0], [0.8, 0.15], [1.6, 0]])]},
                  {"name": "Walk", "length": 0.6, "wrapMode": "Loop", "curves": [
                      body_curve([[0, 0], [0.15, 0.35], [0.3, 0], [0.45, 0.35], [0.6, 0]]),
                      body_curve([[0, -3], [0.3, 3], [0.6, -3]], "localEulerAnglesRaw.z")]},
                  {"name": "Run", "length": 0.36, "wrapMode": "Loop", "curves": [
                      body_curve([[0, 0], [0.18, 0.9], [0.36, 0]]),
                      body_curve([[0, -10], [0.36, -10]], "localEulerAnglesRaw.z")]},
                  {"name": "Jump", "length": 0.8, "curves": [
                      body_curve([[0, 0], [0.4, 4], [0.8, 0]])]}] + item_clips,
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            move("Idle"), move("Walk"), move("Run"),
            move("Jump", [comp(reactor, normalizedTime=0.5, _tag="HalfOfJump"),
                          comp(reactor, normalizedTime=0.95, _tag="JumpCompleted")],
                 [{"to": "Idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0}])],
            # A flag set again in its own state restarts it (a second jump jumps again).
            "anyStateTransitions": [
                {"to": f, "duration": 0, "canTransitionToSelf": True,
                 "conditions": [{"mode": "If", "parameter": f}]}
                for f in ["Jump", "Run", "Walk", "Idle"]]}] + item_layers})

    colours = {name: "#%02X%02X%02X" % rgb for name, _, _, _, _, rgb in STUFF}

    def shape(name, size, colour, x, y, order, kind="Circle", active=True):
        return {"name": name, "active": active,
                "transform": {"position": {"x": x, "y": y, "z": 0}},
                "components": [comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/" + kind},
                                    drawMode="Sliced", size={"x": size[0], "y": size[1]},
                                    color=colour, sortingOrder=order)]}
    # Drawn over the map's level markers (sorting orders 200 to 207), the items over the body.
    items = [shape(name, size, colours[name], x, y, 213, kind, active=False)
             for name, _, _, size, (x, y), kind in MOSSEL_ITEMS]
    write(FOLDER + "CustomizedMossel.prefab.json", {
        "name": "CustomizedMossel",
        "components": [comp("Platform.Animator",
                            controller=bundle_asset("CustomizedMossel.controller")),
                       comp("Velmoor.App.DailyQuests.CustomizationManager",
                            _animator=ref("", "Platform.Animator"))],
        "children": [{"name": "Body", "transform": {"position": {"x": 0, "y": 0, "z": 0}},
                      "components": [], "children": [
            shape("Torso", (7, 8), "#78BE5A", 0, 4, 210),
            shape("EyeLeft", (1.6, 1.8), "#FFFFFF", -1.3, 6, 211),
            shape("EyeRight", (1.6, 1.8), "#FFFFFF", 1.3, 6, 211),
            shape("PupilLeft", (0.7, 0.8), "#1B1B2F", -1.1, 6, 212),
            shape("PupilRight", (0.7, 0.8), "#1B1B2F", 1.5, 6, 212),
            shape("Mouth", (2.4, 0.7), "#C0392B", 0, 3.6, 211)] + items}]})


def dress_up_bundle():
    write("Bundles/" + BUNDLE + "/.bundle.json", {"embedded": True})
    mascot_controller()
    customized_mossel()
    dress_up_window()
    for language in LANGUAGES:
        for key, (seconds, pitch) in VOICES.items():
            write_voice(FOLDER + "Localization/%s/%s_%s.ogg" % (language, key, language),
                        seconds, pitch)


def ktx_card(rgb, width=64, height=36):
    """A wide card picture as an uncompressed KTX 1 texture: the colour with a light frame."""
    data = b"".join(bytes((250, 250, 250, 255) if x < 2 or y < 2 or x >= width - 2 or
                          y >= height - 2 else rgb + (255,))
                    for y in range(height) for x in range(width))
    header = b"\xabKTX 11\xbb\r\n\x1a\n" + struct.pack(
        "<13I", 0x04030201, 0x1401, 1, 0x1908, 0x8058, 0x1908, width, height, 0, 0, 1, 1, 0)
    return header + struct.pack("<I", len(data)) + data


def lectures():
    for row in LECTURES:
        write_bytes("Server/Files/Nestora/%s.ktx" % row["Name"],
                    ktx_card(LECTURE_COLOURS[row["Name"]]))
    write("Resources/Configs/nq-lectures.json",
          [dict({"PictureLink": "", "TopicId": "", "Status": "", "Badge": ""}, **row)
           for row in LECTURES])


if __name__ == "__main__":
    quests_config()
    dress_up_bundle()
    lectures()
