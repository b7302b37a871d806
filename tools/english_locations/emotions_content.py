"""The English game's emotions location, for make_english_locations_content.py: the bundle
"wqk-emotions" (downloaded when the hub's emotions tile is tapped) with the game's description
("Wordvale/Emotions/EmotionsDescription.asset"), its two levels, its four emotions (each a level
item with its word, its picture, the avatar's animations and the conversation that names it),
the window with its back button, the location (a room, the spotlight and stars its animator
shows on "FocusOnCenter" and "RightAnswer", the three places of the pictures and the picture
button's template), the question mark shown above the avatar, the conversations, the right and
wrong sounds and the robot's lines spoken by espeak-ng.

The avatar acts an emotion with the states its animator has (Hello, Sad, Shake, Answer). The
lines of a wrong tap are spoken in the child's own language (English here): their clips are
written beside the robot's, under "Wordvale/Localizations/English/". Pictures are drawn here
(faces, rounded cards, glows, a room), sounds synthesised; the same bytes on every run."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "alphabet"))
from make_alphabet_content import tone  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import button, color, comp, rect, ref, stretch, ui  # noqa: E402
from make_shell_content import back_key  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "english"))
import conversation_content as talk  # noqa: E402  (the hub's conversation helpers)
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402

NAME = "Emotions"
BUNDLE = "wqk-emotions"
FOLDER = "Wordvale/Emotions/"
DESCRIPTION_PATH = FOLDER + "EmotionsDescription.asset"
WINDOW_PATH = FOLDER + "Prefabs/EmotionsWindow.prefab"
LOCATION_PATH = FOLDER + "Prefabs/EmotionsLocation.prefab"
QUESTION_PATH = FOLDER + "Prefabs/EmotionQuestion.prefab"
CONTROLLER_PATH = FOLDER + "Animations/EmotionsLocation.controller"
RIGHT_SOUND_PATH = FOLDER + "Sounds/Right.wav"
WRONG_SOUND_PATH = FOLDER + "Sounds/Wrong.wav"

# The emotions: (name, English word, avatar level, the avatar's animations as (state, seconds),
# the line that names it, face colour).
EMOTIONS = [
    ("Happy", "happy", 1, [("Hello", 0.6), ("Answer", 0.8)], "I am happy!", (1.0, 0.84, 0.25)),
    ("Sad", "sad", 1, [("Sad", 1.0)], "I am sad.", (0.55, 0.75, 0.98)),
    ("Angry", "angry", 1, [("Shake", 0.6)], "I am angry!", (0.96, 0.45, 0.32)),
    ("Surprised", "surprised", 1, [("Answer", 0.8)], "Oh! I am surprised!", (0.75, 0.6, 0.95)),
]
# (max start counter, tiers as (min mistakes, status, experience)); the last level plays on.
LEVELS = [(3, [(0, "Excellent", 30), (1, "Good", 20), (3, "NotBad", 10)]),
          (1000000, [(0, "Excellent", 40), (2, "Good", 25), (4, "NotBad", 10)])]
# The places of the three pictures, right of the avatar, top to bottom (world units of the
# game's camera: 10 high, 17.8 wide at 16:9).
PLACES = [(4.4, 2.7), (4.4, 0.0), (4.4, -2.7)]

WRONG_TIDS = ["Say_Emotions_NotThisOne", "Say_Emotions_TryAnother"]
# Lines spoken in the child's own language: (tid, English text).
NATIVE_PHRASES = [("Say_Emotions_NotThisOne", "Not this one."),
                  ("Say_Emotions_TryAnother", "Try another picture.")]


def word_tid(name):
    return "Word_" + name


def this_is_tid(name):
    return "Say_Emotions_ThisIs_" + name


# The robot's English lines: the location's own, the emotions' words and their naming lines.
PHRASES = [
    ("Say_Emotions_Intro", "Let us play with feelings! Watch me."),
    ("Say_Emotions_HowDoIFeel", "How do I feel? Tap the picture."),
    ("Say_Emotions_Yes", "Yes, that is right!"),
    ("Say_Emotions_WellDone", "Well done!"),
    ("Say_Emotions_SayIt", "Say it:"),
    ("Say_Emotions_OnceMore", "Once more! Say:"),
    ("Say_Emotions_ItIs", "It is"),
    ("Say_Emotions_SayIntro", "Now you tell me how I feel."),
    ("Say_Emotions_TellMe", "How do I feel?"),
    ("Say_Emotions_IFeel", "I feel"),
    ("Say_Emotions_Final", "Great job! Now you know feelings."),
] + [(word_tid(name), word) for name, word, *_rest in EMOTIONS] + [
    (this_is_tid(name), line) for name, _word, _level, _animations, line, _c in EMOTIONS]


class BundleKit:
    """The kit with this bundle as the default of its asset and reference helpers, so the hub's
    conversation helpers write conversations that live here."""

    def __init__(self, kit):
        self._kit = kit

    def __getattr__(self, name):
        return getattr(self._kit, name)

    def asset(self, name, bundle=BUNDLE):
        return self._kit.asset(name, bundle)

    def reference(self, name, bundle=BUNDLE):
        return self._kit.reference(name, bundle)


# ---- pictures -----------------------------------------------------------------------------------

def png(width, height, pixel):
    """A PNG of pixel(x, y) -> (r, g, b, a) bytes, rows top first."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def rgba(colour, alpha=1.0):
    return tuple(int(round(max(0.0, min(1.0, c)) * 255)) for c in colour) + (
        int(round(max(0.0, min(1.0, alpha)) * 255)),)


# The faces are emoji of the shared library, drawn at 180 pixels.
FACE_PIXELS = 180


def card(fill, outline, size=230, radius=40, border=8):
    """A rounded square with an outline, soft at its edge."""
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        distance = radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if distance <= 0:
            return (0, 0, 0, 0)
        return rgba(outline if distance < border else fill, min(1.0, distance))
    return png(size, size, pixel)


def glow(colour, size=300):
    """A soft disc, opaque in the middle and fading to its rim."""
    def pixel(x, y):
        r = math.hypot((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
        return rgba(colour, max(0.0, 1.0 - r) ** 0.8 if r < 1 else 0.0)
    return png(size, size, pixel)


def question(size=120):
    """The question mark: a white disc with a blue "?" drawn as an arc, a stem and a dot."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        if r > 0.95:
            return (0, 0, 0, 0)
        edge = min(1.0, (0.95 - r) * size / 2)
        hook = abs(math.hypot(u, v - 0.3) - 0.3) <= 0.1 and (v > 0.3 or u > 0)
        stem = abs(u - 0.05) <= 0.1 and -0.3 <= v <= 0.05
        dot = math.hypot(u - 0.05, v + 0.55) <= 0.12
        if hook or stem or dot:
            return rgba((0.2, 0.4, 0.9), edge)
        return rgba((1, 1, 1), edge)
    return png(size, size, pixel)


def star(size=80):
    """A five-pointed yellow star."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        r = math.hypot(u, v)
        angle = math.atan2(v, u) - math.pi / 2
        # The star's rim between its points (radius 1) and its notches (radius 0.45).
        k = math.cos(5 * angle / 2) ** 2
        rim = 0.45 + 0.55 * k ** 3
        return rgba((1.0, 0.85, 0.2)) if r <= rim * 0.95 else (0, 0, 0, 0)
    return png(size, size, pixel)


def room(width=320, height=180):
    """The room behind the game: a warm wall fading down to a wooden floor."""
    def pixel(x, y):
        t = (y + 0.5) / height
        if t < 0.72:
            return rgba((0.98 - 0.1 * t, 0.92 - 0.08 * t, 0.84 - 0.05 * t))
        plank = 0.04 if (x // 40 + (y // 12)) % 2 else 0.0
        return rgba((0.72 - plank, 0.52 - plank, 0.34 - plank))
    return png(width, height, pixel)


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


def word_path(name):
    return FOLDER + "Words/%s.asset" % name


def item_path(name):
    return FOLDER + "Items/%s.asset" % name


def level_path(index):
    return FOLDER + "Levels/Level%d.asset" % (index + 1)


# ---- templates ----------------------------------------------------------------------------------

def renderer(kit, sprite, order, colour=(1, 1, 1, 1), size=None):
    fields = {"sprite": kit.asset(sprite_path(sprite), BUNDLE), "sortingOrder": order,
              "color": color(*colour)}
    if size:
        fields.update(drawMode="Sliced", size={"x": size[0], "y": size[1]})
    return comp("Platform.SpriteRenderer", **fields)


def window():
    """The game's window: only the back button in the top left corner, so taps elsewhere reach
    the pictures in the world behind it."""
    ns = "Velmoor.App.Wordvale."
    return back_key(ui("EmotionsWindow", stretch(), [
        comp(ns + "MiniGameWindowHierarchy", BackButton=ref("BackButton", "AdvancedButton"))], [
        button("BackButton", rect((180, 180), (130, -130), (0, 1)), color(0.92, 0.34, 0.34),
               icon="Back")]), "BackButton")


def location(kit):
    """The room, the spotlight behind the avatar, the stars of a right answer, the three places
    and the picture button's template (inactive; its clones become the pictures)."""
    node = kit.node
    ns = kit.NS
    item = node("Item", (PLACES[0][0], PLACES[0][1], -1), [
        comp(ns + "EmotionsLocationItemHierarchy",
             Icon=ref("Item/Icon", "Platform.SpriteRenderer"),
             Button=ref("Item", "Quarn.Components.Events.PointerEventProxyComponent"),
             HighlightSpriteRenderer=ref("Item/Highlight", "Platform.SpriteRenderer"),
             RightBack=ref("Item/RightBack", "Platform.SpriteRenderer"),
             WrongBack=ref("Item/WrongBack", "Platform.SpriteRenderer"),
             AudioSource=ref("Item", "Platform.AudioSource"),
             RightSound=kit.asset(RIGHT_SOUND_PATH, BUNDLE),
             WrongSound=kit.asset(WRONG_SOUND_PATH, BUNDLE)),
        comp("Quarn.Components.Events.PointerEventProxyComponent"),
        comp("Platform.BoxCollider2D", size={"x": 2.3, "y": 2.3}),
        comp("Platform.AudioSource", playOnAwake=False)], [
        node("Highlight", (0, 0, 0), [renderer(kit, "Highlight", 11, (1, 0.9, 0.3, 0.9))]),
        node("Card", (0, 0, 0), [renderer(kit, "Card", 12)]),
        node("RightBack", (0, 0, 0), [renderer(kit, "RightBack", 13)]),
        node("WrongBack", (0, 0, 0), [renderer(kit, "WrongBack", 13)]),
        node("Icon", (0, 0, 0), [comp("Platform.SpriteRenderer", sortingOrder=14)]),
    ], active=False, layer="UI")  # the layer the game camera's physics raycaster hits
    places = node("Places", (0, 0, 0), [], [
        node("Place%d" % index, (x, y, -1)) for index, (x, y) in enumerate(PLACES)])
    stars = node("Stars", (-0.6, 1.2, -1), [], [
        node("Star%d" % index, (1.8 * math.cos(a), 1.2 * math.sin(a), 0),
             [renderer(kit, "Star", 9)])
        for index, a in enumerate([0.3, 1.2, 2.0, 2.8, -0.5])], scale=(0, 0))
    return node("EmotionsLocation", (0, 0, 0), [
        comp(ns + "EmotionsLocationHierarchy",
             Positions=[ref("Places/Place%d" % index, "Platform.Transform")
                        for index in range(len(PLACES))],
             ItemPrefab=ref("Item"),
             Animator=ref("", "Platform.Animator")),
        comp("Platform.Animator", controller=kit.asset(CONTROLLER_PATH, BUNDLE))], [
        node("Room", (0, 0, 5), [comp("Platform.SpriteRenderer",
                                      sprite=kit.asset(sprite_path("Room"), BUNDLE),
                                      drawMode="Sliced", size={"x": 18, "y": 10.2},
                                      sortingOrder=-20)]),
        node("Spotlight", (-0.6, -1.2, 4), [renderer(kit, "Spotlight", -10, size=(6.5, 7.5))], scale=(0, 0)),
        stars, places, item])


def question_template(kit):
    """Kept at its template's world place under the avatar's root: above the avatar's head."""
    return kit.node("EmotionQuestion", (0, 0, 0), [], [
        kit.node("Mark", (-0.58, 1.9, -1), [renderer(kit, "Question", 20)])])


def location_controller():
    """Idle; "FocusOnCenter" brings the spotlight up behind the avatar, "RightAnswer" pops the
    stars around it, "Reset" goes back to idle (whose objects show their authored values)."""
    def scale_curves(path, keys):
        return [{"path": path, "type": "Transform", "property": axis, "keys": keys}
                for axis in ("m_LocalScale.x", "m_LocalScale.y")]
    clips = [
        {"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [], "curves": []},
        {"name": "Focus", "length": 0.4, "wrapMode": "Once", "events": [],
         "curves": scale_curves("Spotlight", [[0, 0], [0.4, 1]])},
        {"name": "Right", "length": 0.5, "wrapMode": "Once", "events": [],
         "curves": scale_curves("Spotlight", [[0, 1], [0.5, 1]]) +
         scale_curves("Stars", [[0, 0], [0.3, 1.2], [0.5, 1]])},
    ]

    def on(trigger, state):
        return {"to": state, "canTransitionToSelf": False,
                "conditions": [{"mode": "If", "parameter": trigger}]}
    return {"name": "EmotionsLocation",
            "parameters": [{"name": name, "type": "Trigger"}
                           for name in ("FocusOnCenter", "RightAnswer", "Reset")],
            "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "motion": "Idle", "transitions": []},
                {"name": "Focus", "motion": "Focus", "transitions": []},
                {"name": "Right", "motion": "Right", "transitions": []}],
                "anyStateTransitions": [on("FocusOnCenter", "Focus"), on("RightAnswer", "Right"),
                                        on("Reset", "Idle")]}]}


# ---- conversations ------------------------------------------------------------------------------

def short(kit, name, tids, action=None):
    """An animation (when given), one line (one of several at random) and a good end."""
    conversation = talk.Conversation(kit, name)
    if action:
        talk.animation(conversation, "Animation", action, "Say")
    if len(tids) == 1:
        talk.say(conversation, "Say", tids[0], "Done")
    else:
        conversation.step("Say", "ConversationSayRandomStep", _nativeLanguage=False,
                          _phraseTids=tids, _nextStep=conversation.link("Done"))
    talk.complete(conversation, "Done", True)
    return conversation


def asking(kit, name, lead_tids, prompt_tid, miss_tid):
    """Lines, the prompt followed by the answer's word, one listening: a right answer (native
    allowed) ends well; a silence, no voice, a wrong word or an error lets the robot say the
    word itself and ends as failed. The answers come from the code that starts it."""
    conversation = talk.Conversation(kit, name)
    steps = ["Lead%d" % index for index in range(len(lead_tids))] + ["Ask"]
    for index, tid in enumerate(lead_tids):
        talk.say(conversation, steps[index], tid, steps[index + 1])
    conversation.step("Ask", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": prompt_tid}, {"IsNative": False, "Tid": "{AnswerTid}"}],
        _nextStep=conversation.link("Listen"))
    link = conversation.link
    conversation.step("Listen", "ConversationListeningStep", AnsweredStep=link("Right"),
                      NativeAnsweredStep=link("Right"), OnFirstSilence=link("Miss"),
                      OnSilence=link("Miss"), OnNoVoiceByService=link("Miss"),
                      OnError=link("Miss"), _maxErrors=0, OnMaxErrorsReached=link("Miss"))
    talk.animation(conversation, "Right", "RightAnswer1", "SayRight")
    talk.say(conversation, "SayRight", "Say_General_Right", "Done")
    talk.complete(conversation, "Done", True)
    conversation.step("Miss", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": miss_tid}, {"IsNative": False, "Tid": "{AnswerTid}"}],
        _nextStep=conversation.link("Failed"))
    talk.complete(conversation, "Failed", False)
    return conversation


def conversations(kit):
    """{field of EmotionsConversations: conversation}, and each emotion's naming one."""
    shared = {
        "Intro": short(kit, "EmotionsIntro", ["Say_Emotions_Intro"], "Hello"),
        "WhatEmotionPemmoShows": short(kit, "EmotionsHowDoIFeel", ["Say_Emotions_HowDoIFeel"]),
        "CorrectEmotionChosen": short(kit, "EmotionsCorrect",
                                      ["Say_Emotions_Yes", "Say_Emotions_WellDone"],
                                      "RightAnswer1"),
        "RepeatEmotionConversation": asking(kit, "EmotionsRepeat", [], "Say_Emotions_OnceMore",
                                            "Say_Emotions_ItIs"),
        "SayEmotionIntroConversation": short(kit, "EmotionsSayIntro", ["Say_Emotions_SayIntro"]),
        "SayEmotionConversation": asking(kit, "EmotionsTellMe", [], "Say_Emotions_TellMe",
                                         "Say_Emotions_IFeel"),
        "FinalConversation": short(kit, "EmotionsFinal", ["Say_Emotions_Final"], "RightAnswer2"),
    }
    naming = {name: asking(kit, "EmotionsThisIs" + name, [this_is_tid(name)],
                           "Say_Emotions_SayIt", "Say_Emotions_ItIs")
              for name, *_rest in EMOTIONS}
    return shared, naming


# ---- documents ----------------------------------------------------------------------------------

def description(kit, shared):
    ns = kit.NS
    fields = {field: conversation.asset() for field, conversation in shared.items()}
    fields["WrongEmotionTids"] = WRONG_TIDS
    return {"type": ns + "EmotionsDescription", "fields": {
        "MiniGameName": NAME, "miniGameType": NAME,
        "Window": kit.reference(WINDOW_PATH),
        "Location": kit.reference(LOCATION_PATH),
        "Levels": [kit.asset(level_path(index)) for index in range(len(LEVELS))],
        "Items": [kit.asset(item_path(name)) for name, *_rest in EMOTIONS],
        "Conversations": fields,
        "EmotionQuestion": kit.reference(QUESTION_PATH)}}


def native_clips(kit):
    """The lines of a wrong tap in the child's language, beside the robot's clips (an existing
    clip is kept, as the kit keeps its own)."""
    for tid, text in NATIVE_PHRASES:
        kit.write_mp3("Bundles/%s/%s" % (BUNDLE, kit.clip_path(tid, kit.NATIVE)), text)


def documents(kit):
    kit = BundleKit(kit)
    ns = kit.NS
    shared, naming = conversations(kit)
    docs = {
        DESCRIPTION_PATH: description(kit, shared),
        WINDOW_PATH: window(),
        LOCATION_PATH: location(kit),
        QUESTION_PATH: question_template(kit),
        CONTROLLER_PATH: (json.dumps(location_controller(), indent=1) + "\n").encode("utf-8"),
        RIGHT_SOUND_PATH: tone(0.35, 660.0, glide=0.5),
        WRONG_SOUND_PATH: tone(0.3, 220.0, glide=-0.3),
        sprite_path("Card"): card((1, 1, 1), (0.8, 0.82, 0.88)),
        sprite_path("RightBack"): card((0.62, 0.92, 0.6), (0.25, 0.7, 0.3)),
        sprite_path("WrongBack"): card((1.0, 0.7, 0.68), (0.88, 0.3, 0.28)),
        sprite_path("Highlight"): glow((1, 1, 1)),
        sprite_path("Spotlight"): glow((1.0, 0.97, 0.8), 200),
        sprite_path("Question"): question(),
        sprite_path("Star"): star(),
        sprite_path("Room"): room(),
    }
    for conversation in list(shared.values()) + list(naming.values()):
        docs.update(conversation.documents())
    for index, (max_start, tiers) in enumerate(LEVELS):
        docs[level_path(index)] = {"type": ns + "EmotionsLevelDescription", "fields": {
            "MaxStartCounter": max_start, "ItemsCount": 3,
            "Results": [{"MinMistakesAmount": mistakes, "Status": status, "Experience": xp}
                        for mistakes, status, xp in tiers]}}
    for name, word, level, animations, _line, colour in EMOTIONS:
        docs[sprite_path(name)] = art.emoji(PICTURES[name], FACE_PIXELS)
        docs[word_path(name)] = {"type": ns + "WordDescription", "fields": {
            "EnglishName": word, "AvatarLevel": level, "NameTextIds": [word_tid(name)],
            "Sprite": kit.reference(sprite_path(name)),
            "Sound": kit.reference(kit.clip_path(word_tid(name), kit.ROBO))}}
        docs[item_path(name)] = {"type": ns + "EmotionsLevelItemDescription", "fields": {
            "Word": kit.asset(word_path(name)), "ForceEnabled": False,
            "AvatarAnimationNames": [state for state, _seconds in animations],
            "Animations": [{"Name": state, "Duration": seconds}
                           for state, seconds in animations],
            "ThisIsConversation": naming[name].asset()}}
    native_clips(kit)
    return docs


def header(kit):
    return {"MiniGameDescription": kit.reference(DESCRIPTION_PATH, BUNDLE),
            "BundleNames": [BUNDLE]}
