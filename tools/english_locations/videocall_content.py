"""The English game's video call, for make_english_locations_content.py: the bundle
"wqk-videocall" with the call's description ("Wordvale/VideoCall/VideoCallDescription.asset"),
its window (the back button), the call scene, the call partner, the emojis and their words, the
conversations (intro, hello, questions and goodbye, online and offline) and their phrases, the
pictures (drawn here) and the sounds (synthesised).

The scene, in the English camera's world (orthographic size 5 around the origin): a room with the
avatar on the left and a big monitor on the right whose screen is centred on (2.88, 0.45), where
the zoom takes the camera (size 2: the screen fills the view). Before the call the screen shows a
waiting card with the green call button under a grey cover, which the intro fades away; the
call screen's animator, on "Zoom", puts the card away in a second and its state reactor then
starts the conversations. Behind the card the partner, Mirra, waits; the avatar's own picture
sits small in the screen's lower right corner once zoomed. The emojis rise on a pale band along
the screen's bottom; the right one flies up beside Mirra.

The conversations: the intro (the avatar asks for the call, shows the hint hand, activates the
button); hello (Mirra greets; online the child says "hello", offline the avatar answers);
questions (Mirra asks how the child is; the child taps the happy face, a wrong one is told to try
again); goodbye (both say goodbye). The same bytes on every run."""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "english"))
import hub_content  # noqa: E402  (its PNG writer)
sys.path.insert(0, os.path.join(HERE, "..", "alphabet"))
from make_alphabet_content import tone, wav_bytes  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "shell_content"))
from make_shell_content import ref  # noqa: E402
from make_shell_content import icon_child  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402

NAME = "VideoCall"
BUNDLE = "wqk-videocall"
FOLDER = "Wordvale/VideoCall/"
DESCRIPTION_PATH = FOLDER + "VideoCallDescription.asset"
LOCATION_PATH = FOLDER + "Prefabs/VideoCallLocation.prefab"
WINDOW_PATH = FOLDER + "Prefabs/VideoCallWindow.prefab"
SCREEN_CONTROLLER_PATH = FOLDER + "Animations/CallScreen.controller"
MIRRA_CONTROLLER_PATH = FOLDER + "Animations/Mirra.controller"
SCREEN_MATERIAL_PATH = FOLDER + "Materials/Screen.mat"
CONVERSATIONS = FOLDER + "Conversations/"
NS = "Velmoor.App.Wordvale."
PROXY = "Quarn.Components.Events.PointerEventProxyComponent"
# The English camera's 2D raycaster hits this layer only.
TAP_LAYER = "UI"
SPRITE = "Platform.SpriteRenderer"

# Where the zoom takes the camera, and the screen around it.
SCREEN_CENTRE = (2.88, 0.45)
SCREEN_SIZE = (6.6, 3.7)

# The emoji pool: (name, English word, tid, face colour).
EMOJIS = [("Happy", "happy", "Word_Happy", (1.0, 0.84, 0.2)),
          ("Sad", "sad", "Word_Sad", (0.45, 0.7, 0.98)),
          ("Angry", "angry", "Word_Angry", (0.95, 0.4, 0.3)),
          ("Surprised", "surprised", "Word_Surprised", (0.75, 0.55, 0.95)),
          ("Sleepy", "sleepy", "Word_Sleepy", (0.6, 0.85, 0.6))]

PHRASES = [
    ("Say_VideoCall_Intro", "Let us call my friend Mirra!"),
    ("Say_VideoCall_PressCall", "Press the green button."),
    ("Say_VideoCall_MirraHello", "Hello! I am Mirra."),
    ("Say_VideoCall_SayHello", "Say hello to Mirra. Say:"),
    ("Say_VideoCall_HelloMirra", "Hello, Mirra!"),
    ("Say_VideoCall_NiceToMeetYou", "Nice to meet you!"),
    ("Say_VideoCall_NeverMind", "Never mind."),
    ("Say_VideoCall_CantHear", "I can't hear you. Say it again."),
    ("Say_VideoCall_TryAgain", "Try again."),
    ("Say_VideoCall_HowAreYou", "How are you today?"),
    ("Say_VideoCall_TapHappy", "I am happy! Tap the happy face."),
    ("Say_VideoCall_ImHappyToo", "Yes, happy! I am happy too."),
    ("Say_VideoCall_Goodbye", "Goodbye! See you soon."),
    ("Say_VideoCall_ByeMirra", "Bye-bye, Mirra!"),
] + [(tid, word) for _name, word, tid, _colour in EMOJIS]


def asset(kit, name):
    return kit.asset(name, BUNDLE)


def reference(kit, name):
    return kit.reference(name, BUNDLE)


def text_bytes(document):
    return (json.dumps(document, indent=1) + "\n").encode("utf-8")


# ---- pictures -----------------------------------------------------------------------------------

# The call's emoji, from the shared library, at 96 pixels.
EMOJI_PIXELS = 96


def phone_picture(size=64):
    """A white handset on a transparent ground."""
    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        s, t = (u + v) / math.sqrt(2), (v - u) / math.sqrt(2)
        grip = abs(t + 0.1) <= 0.14 and abs(s) <= 0.45
        ends = math.hypot(abs(s) - 0.5, t) <= 0.24 and t >= -0.1
        return hub_content.rgba((1, 1, 1)) if grip or ends else (0, 0, 0, 0)
    return hub_content.png(size, size, pixel)


def hand_picture(size=64):
    """A pointing hand, its finger up, with a dark outline."""
    def inside(u, v):
        finger = abs(u + 0.1) <= 0.14 and -0.1 <= v <= 0.85
        tip = math.hypot(u + 0.1, v - 0.85) <= 0.14
        palm = abs(u - 0.05) <= 0.4 and -0.8 <= v <= 0.05
        knuckles = math.hypot(u - 0.05, v - 0.05) <= 0.4 and v <= 0.25 and u >= -0.1
        return finger or tip or palm or knuckles

    def pixel(x, y):
        u = (x + 0.5) / size * 2 - 1
        v = 1 - (y + 0.5) / size * 2
        if inside(u, v):
            if not (inside(u - 0.07, v) and inside(u + 0.07, v) and inside(u, v - 0.07) and
                    inside(u, v + 0.07)):
                return hub_content.rgba((0.25, 0.2, 0.2))
            return hub_content.rgba((1.0, 0.86, 0.72))
        return (0, 0, 0, 0)
    return hub_content.png(size, size, pixel)


def screen_picture(width=128, height=72):
    """The call screen's backdrop: a soft blue gradient with a lighter ring behind the
    partner."""
    def pixel(x, y):
        u = (x + 0.5) / width
        t = (y + 0.5) / height
        glow = max(0.0, 1.0 - math.hypot((u - 0.4) * 2.2, (t - 0.45) * 2.0))
        base = (0.35 + 0.25 * glow, 0.55 + 0.2 * glow, 0.85 + 0.1 * glow)
        return hub_content.rgba(tuple(c * (1.0 - 0.25 * t) for c in base))
    return hub_content.png(width, height, pixel)


def sprite_path(name):
    return FOLDER + "Sprites/%s.png" % name


# ---- sounds -------------------------------------------------------------------------------------

def ring_sound():
    """The call's ring: two short double tones."""
    rate = 8000
    samples = []
    for _ in range(2):
        for i in range(int(0.35 * rate)):
            fade = min(1.0, i / 80, (int(0.35 * rate) - i) / 80)
            samples.append(0.12 * fade * (math.sin(2 * math.pi * 440 * i / rate) +
                                          math.sin(2 * math.pi * 480 * i / rate)))
        samples.extend([0.0] * int(0.15 * rate))
    return wav_bytes(samples, rate)


def sounds():
    return {FOLDER + "Sounds/Ring.wav": ring_sound(),
            FOLDER + "Sounds/Pop.wav": tone(0.12, 660.0, glide=0.6)}


# ---- animators ----------------------------------------------------------------------------------

def screen_controller():
    """"Zoom" plays one second in which the waiting card shrinks away; the reactor at its end
    tells the call that the zoom is done."""
    card = "Screen/Waiting"
    shrink = [{"path": card, "type": "Transform", "property": axis,
               "keys": [[0, 1], [0.6, 1], [1.0, 0.01]]}
              for axis in ("m_LocalScale.x", "m_LocalScale.y")]
    hide = {"path": card, "type": "GameObject", "property": "m_IsActive",
            "interpolation": "Constant", "keys": [[0, 1], [0.99, 0]]}
    return {"name": "CallScreen",
            "parameters": [{"name": "Zoom", "type": "Trigger"}],
            "clips": [{"name": "Wait", "length": 1.0, "wrapMode": "Loop", "curves": []},
                      {"name": "Zoom", "length": 1.0, "wrapMode": "ClampForever",
                       "curves": shrink + [hide]}],
            "layers": [{"name": "Base Layer", "defaultState": "Wait", "states": [
                {"name": "Wait", "motion": "Wait",
                 "transitions": [{"to": "Zoom", "duration": 0,
                                  "conditions": [{"mode": "If", "parameter": "Zoom"}]}]},
                {"name": "Zoom", "motion": "Zoom", "transitions": [],
                 "behaviours": [{"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
                                 "fields": {"normalizedTime": 1.0}}]}]}]}


def mirra_controller():
    """Idle; her mouth moves while she talks; a nod on an answer or a tap."""
    def clip(name, length, curves, loop=True):
        return {"name": name, "length": length, "wrapMode": "Loop" if loop else "Once",
                "curves": curves}
    talk = clip("Talk", 0.3, [{"path": "Head/Mouth", "type": "Transform",
                               "property": "m_LocalScale.y",
                               "keys": [[0, 1], [0.15, 2.4], [0.3, 1]]}])
    nod = clip("Nod", 0.5, [{"path": "Head", "type": "Transform", "property": "m_LocalPosition.y",
                             "keys": [[0, 0.75], [0.25, 0.62], [0.5, 0.75]]}], loop=False)
    idle = clip("Idle", 1.0, [])
    back = [{"to": "Idle", "conditions": [], "exitTime": 1.0}]
    return {"name": "Mirra",
            "parameters": [{"name": "Talk", "type": "Bool"}, {"name": "Listening", "type": "Bool"},
                           {"name": "Thinking", "type": "Bool"}, {"name": "Tap", "type": "Trigger"},
                           {"name": "Swipe", "type": "Trigger"},
                           {"name": "Answer", "type": "Trigger"},
                           {"name": "AnswerVariant", "type": "Int"}],
            "clips": [idle, talk, nod],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "motion": "Idle", "transitions": [
                    {"to": "Talk", "duration": 0,
                     "conditions": [{"mode": "If", "parameter": "Talk"}]}]},
                {"name": "Talk", "motion": "Talk", "transitions": [
                    {"to": "Idle", "duration": 0,
                     "conditions": [{"mode": "IfNot", "parameter": "Talk"}]}]},
                {"name": "Nod", "motion": "Nod", "transitions": back}],
                "anyStateTransitions": [
                    {"to": "Nod", "conditions": [{"mode": "If", "parameter": trigger}]}
                    for trigger in ("Answer", "Tap")]}]}


# ---- the scene ----------------------------------------------------------------------------------

def shape(kit, name, size, colour, position, order, shape_name="Panel", components=(),
          children=(), active=True, scale=None, sprite=None, materials=None, layer=None):
    fields = {"sprite": sprite or {"asset": "Sampler/" + shape_name}, "drawMode": "Sliced",
              "size": {"x": size[0], "y": size[1]}, "color": colour, "sortingOrder": order}
    if materials:
        fields["materials"] = materials
    return kit.node(name, position, [kit.comp(SPRITE, **fields)] + list(components),
                    list(children), scale=scale, active=active, layer=layer)


def mirra(kit):
    """The call partner: a round-headed robot girl, drawn from shapes, in the screen."""
    head = shape(kit, "Head", (1.5, 1.35), "#F6F1FF", (0, 0.75, 0), -10, "Circle", children=[
        shape(kit, "EarLeft", (0.35, 0.5), "#E46FA5", (-0.78, 0.1, 0), -11, "Circle"),
        shape(kit, "EarRight", (0.35, 0.5), "#E46FA5", (0.78, 0.1, 0), -11, "Circle"),
        shape(kit, "EyeLeft", (0.26, 0.3), "#2B2D42", (-0.32, 0.12, 0), -9, "Circle"),
        shape(kit, "EyeRight", (0.26, 0.3), "#2B2D42", (0.32, 0.12, 0), -9, "Circle"),
        shape(kit, "CheekLeft", (0.22, 0.14), "#F4A6C0", (-0.5, -0.18, 0), -9, "Circle"),
        shape(kit, "CheekRight", (0.22, 0.14), "#F4A6C0", (0.5, -0.18, 0), -9, "Circle"),
        shape(kit, "Mouth", (0.34, 0.08), "#B23A6F", (0, -0.32, 0), -9),
        shape(kit, "Bow", (0.6, 0.3), "#E46FA5", (0.45, 0.62, 0), -9, "Star")])
    return kit.node("Mirra", (-0.9, -0.35, 0), [
        kit.comp("Platform.Animator", controller=asset(kit, MIRRA_CONTROLLER_PATH)),
        kit.comp(NS + "SimpleAvatarHierarchy",
                 Animator=ref("Monitor/Screen/Mirra", "Platform.Animator"))], [
        shape(kit, "Body", (1.3, 1.2), "#E46FA5", (0, -0.55, 0), -11, "Circle"), head])


def screen(kit):
    """The monitor's screen and everything shown in it; its root carries the call screen's
    hierarchy and animator. References are from the location's root, the document's."""
    ui_type = NS + "VideoCallUiHierarchy"
    width, height = SCREEN_SIZE
    positions = [kit.node("Position%d" % i, (x, 0, 0)) for i, x in enumerate((-1.9, 0, 1.9))]
    call_button = shape(
        kit, "CallButton", (1.1, 1.1), "#2EBD59", (0, -0.5, 0), -7, "Circle",
        components=[kit.comp(PROXY), kit.comp("Platform.CircleCollider2D", radius=0.55)],
        layer=TAP_LAYER,
        children=[shape(kit, "Phone", (0.62, 0.62), "#FFFFFF", (0, 0, 0), -6,
                        sprite=asset(kit, sprite_path("Phone"))),
                  shape(kit, "Cover", (1.14, 1.14), {"r": 0.55, "g": 0.57, "b": 0.6, "a": 1.0},
                        (0, 0, 0), -5, "Circle")])
    waiting = kit.node("Waiting", (0, 0, 0), [], [
        shape(kit, "Card", (width, height), {"r": 0.16, "g": 0.2, "b": 0.32, "a": 0.96},
              (0, 0, 0), -8),
        shape(kit, "Picture", (0.9, 0.9), "#F6F1FF", (0, 0.85, 0), -7, "Circle", children=[
            shape(kit, "Bow", (0.36, 0.2), "#E46FA5", (0.25, 0.32, 0), -6, "Star")]),
        call_button,
        shape(kit, "HintHand", (0.8, 0.8), "#FFFFFF", (0.75, -1.05, 0), -4,
              sprite=asset(kit, sprite_path("Hand")), active=False)])
    emojis = kit.node("Emojis", (0, -1.15, 0), [], positions)
    back = shape(kit, "EmojiBack", (width - 0.4, 1.3), {"r": 1, "g": 1, "b": 1, "a": 0.0},
                 (0, -1.15, 0), -6, active=False)
    # The avatar's own picture, top right: small, its feet at the frame's bottom.
    self_view = kit.node("SelfView", (2.55, 1.0, 0), [], [
        shape(kit, "Frame", (1.15, 1.3), "#FFFFFF", (0, 0, 0), -9),
        shape(kit, "Inside", (1.05, 1.2), "#BFE3C8", (0, 0, 0), -8),
        kit.node("Avatar", (0, -0.3, 0), scale=(0.27, 0.27))])
    glass = shape(kit, "Glass", (width, height), "#FFFFFF", (0, 0, 0), -13,
                  sprite=asset(kit, sprite_path("Screen")),
                  materials=[asset(kit, SCREEN_MATERIAL_PATH)],
                  components=[kit.comp(NS + "MaterialColorChanger",
                                       _materialColorName="_Tint",
                                       _color={"r": 0.9, "g": 0.95, "b": 1.0, "a": 1.0})])
    content = kit.node("Screen", (0, 0, 0), [], [
        glass, mirra(kit), self_view, back, emojis,
        kit.node("CorrectEmoji", (0.4, 1.1, 0)), waiting])
    root = "Monitor/"
    path = root + "Screen/"
    return kit.node("Monitor", (SCREEN_CENTRE[0], SCREEN_CENTRE[1], 0), [
        kit.comp("Platform.Animator", controller=asset(kit, SCREEN_CONTROLLER_PATH)),
        kit.comp("Velmoor.Lib.Animation.AnimatorStateReactorHandler",
                 _animator=ref("Monitor", "Platform.Animator")),
        kit.comp(ui_type,
                 DisabledCallButton=ref(path + "Waiting/CallButton/Cover", SPRITE),
                 CallButton=ref(path + "Waiting/CallButton", PROXY),
                 CallButtonSound=ref(root + "Sounds/Ring", "Platform.AudioSource"),
                 HintHand=ref(path + "Waiting/HintHand"),
                 Animator=ref("Monitor", "Platform.Animator"),
                 ZoomFinished=ref("Monitor", "Velmoor.Lib.Animation.AnimatorStateReactorHandler"),
                 AvatarInCameraPosition=ref(path + "SelfView/Avatar", "Platform.Transform"),
                 EmojiRoot=ref(path + "Emojis", "Platform.Transform"),
                 EmojiPositions=[ref(path + "Emojis/Position%d" % i, "Platform.Transform")
                                 for i in range(3)],
                 EmojiBackImage=ref(path + "EmojiBack", SPRITE),
                 CorrectEmojiPosition=ref(path + "CorrectEmoji", "Platform.Transform"),
                 EmojiSound=ref(root + "Sounds/Pop", "Platform.AudioSource"))], [
        shape(kit, "Frame", (width + 0.4, height + 0.4), "#37474F", (0, 0, 0), -15),
        shape(kit, "Stand", (0.5, 1.6), "#37474F", (0, -2.4, 0), -16),
        shape(kit, "Foot", (2.2, 0.25), "#263238", (0, -3.2, 0), -16),
        content,
        kit.node("Sounds", (0, 0, 0), [], [
            {"name": "Ring", "components": [kit.comp(
                "Platform.AudioSource", playOnAwake=False,
                clip=asset(kit, FOLDER + "Sounds/Ring.wav"))]},
            {"name": "Pop", "components": [kit.comp(
                "Platform.AudioSource", playOnAwake=False,
                clip=asset(kit, FOLDER + "Sounds/Pop.wav"))]}])])


def location(kit):
    monitor = screen(kit)
    return kit.node("VideoCallLocation", (0, 0, 0), [
        kit.comp(NS + "VideoCallLocationHierarchy",
                 AvatarPosition=ref("AvatarPosition", "Platform.Transform"),
                 Ui=ref("Monitor", NS + "VideoCallUiHierarchy"),
                 MirraAvatarHierarchy=ref("Monitor/Screen/Mirra", NS + "SimpleAvatarHierarchy"))], [
        shape(kit, "Wall", (22, 12), "#FCEFD9", (0, 0, 0), -30),
        shape(kit, "Floor", (22, 3), "#C99A6B", (0, -4.6, 0), -29),
        shape(kit, "Window", (3.0, 2.4), "#A8DAF5", (-5.6, 2.4, 0), -28, children=[
            shape(kit, "Bar", (0.12, 2.4), "#FFFFFF", (0, 0, 0), -27),
            shape(kit, "Sill", (3.3, 0.2), "#FFFFFF", (0, -1.25, 0), -27)]),
        shape(kit, "Desk", (8.2, 0.4), "#8D6E63", (SCREEN_CENTRE[0], -2.95, 0), -20, children=[
            shape(kit, "LegLeft", (0.3, 1.3), "#6D4C41", (-3.6, -0.8, 0), -21),
            shape(kit, "LegRight", (0.3, 1.3), "#6D4C41", (3.6, -0.8, 0), -21)]),
        monitor,
        kit.node("AvatarPosition", (-5.4, -1.6, 0))])


def window(kit):
    """The window over the scene: only the back button (the world takes every other tap)."""
    hierarchy = NS + "MiniGameWindowHierarchy"
    return kit.ui("VideoCallWindow", kit.stretch(), [
        kit.comp(hierarchy, BackButton=ref("BackButton", "AdvancedButton"))], [
        kit.ui("BackButton", kit.rect((180, 180), (130, -130), (0, 1)), [
            kit.comp("Platform.Image", m_Sprite={"asset": "Sampler/Circle"},
                     m_Color=kit.color(0.92, 0.34, 0.34)),
            kit.comp("AdvancedButton")], [
            icon_child("Back")])])


def emoji_template(kit, name):
    return kit.node("Emoji" + name, (0, 0, 0), layer=TAP_LAYER, components=[
        kit.comp(NS + "VideoCallEmojiHierarchy", PointerEventProxy=ref("", PROXY),
                 Icon=ref("Icon", SPRITE)),
        kit.comp(PROXY), kit.comp("Platform.CircleCollider2D", radius=0.6)], children=[
        shape(kit, "Icon", (1.2, 1.2), "#FFFFFF", (0, 0, 0), -4,
              sprite=asset(kit, sprite_path("Emoji" + name)))])


def emoji_documents(kit):
    documents = {}
    for name, word, tid, colour in EMOJIS:
        documents[sprite_path("Emoji" + name)] = art.emoji(PICTURES[name], EMOJI_PIXELS)
        documents[FOLDER + "Prefabs/Emoji%s.prefab" % name] = emoji_template(kit, name)
        documents[FOLDER + "Words/%s.asset" % name] = {
            "type": NS + "WordDescription",
            "fields": {"EnglishName": word, "AvatarLevel": 1, "NameTextIds": [tid],
                       "Sound": reference(kit, kit.clip_path(tid, kit.ROBO)),
                       "NativeWordsSoundLike": []}}
        documents[FOLDER + "Emojis/%s.asset" % name] = {
            "type": NS + "VideoCallEmojiDescription",
            "fields": {"Emoji": reference(kit, FOLDER + "Prefabs/Emoji%s.prefab" % name),
                       "Word": asset(kit, FOLDER + "Words/%s.asset" % name)}}
    return documents


# ---- conversations ------------------------------------------------------------------------------

class Conversation:
    """Steps of one conversation by name, in the call's bundle; item 0 is the entry."""

    def __init__(self, kit, name):
        self.kit = kit
        self.name = name
        self.steps = []

    def path(self, step):
        return "%s%s/%s.asset" % (CONVERSATIONS, self.name, step)

    def link(self, step):
        return reference(self.kit, self.path(step))

    def step(self, name, kind, **fields):
        self.steps.append((name, {"type": NS + kind, "fields": fields}))

    def say(self, name, tid, next_step):
        self.step(name, "ConversationSayStep", _nativeLanguage=False, _phraseTid=tid,
                  _nextStep=self.link(next_step))

    def speaker(self, name, index, next_step):
        """0 the avatar, 1 the call partner."""
        self.step(name, "ConversationSwitchAvatarStep", _index=index,
                  _nextStep=self.link(next_step))

    def message(self, name, text, next_step):
        self.step(name, "ConversationSendMessageStep", _message=text,
                  _nextStep=self.link(next_step))

    def animation(self, name, action, next_step, delay=0.4):
        self.step(name, "ConversationPlayAvatarAnimationStep", _avatarAction=action,
                  DelaySec=delay, NextStep=self.link(next_step))

    def complete(self, name, success):
        self.step(name, "ConversationCompeteStep", _succesfull=success)

    def documents(self):
        documents = {self.path(name): document for name, document in self.steps}
        documents[self.asset_path()] = {
            "type": NS + "ConversationDescription",
            "fields": {"Steps": {"_items": [asset(self.kit, self.path(name))
                                            for name, _document in self.steps]}}}
        return documents

    def asset_path(self):
        return CONVERSATIONS + self.name + ".asset"


def intro(kit):
    c = Conversation(kit, "Intro")
    c.animation("Hello", "Hello", "Intro")
    c.say("Intro", "Say_VideoCall_Intro", "ShowHint")
    c.message("ShowHint", "ShowHint", "PressCall")
    c.say("PressCall", "Say_VideoCall_PressCall", "Activate")
    c.message("Activate", "ActivateCallButton:1.5", "Done")
    c.complete("Done", True)
    return c


def hello(kit, online):
    c = Conversation(kit, "HelloOnline" if online else "HelloOffline")
    c.speaker("Mirra", 1, "MirraHello")
    c.say("MirraHello", "Say_VideoCall_MirraHello", "Avatar")
    if not online:
        c.speaker("Avatar", 0, "HelloMirra")
        c.say("HelloMirra", "Say_VideoCall_HelloMirra", "Wave")
        c.animation("Wave", "Hello", "Done")
        c.complete("Done", True)
        return c
    c.speaker("Avatar", 0, "Answers")
    c.step("Answers", "ConversationInitAnswersStep", _exactEntryOnly=True,
           _answerTids=["Word_Hello"], _nextStep=c.link("Ask"))
    c.step("Ask", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": "Say_VideoCall_SayHello"},
        {"IsNative": False, "Tid": "{AnswerTid}"}], _nextStep=c.link("Listen"))
    # A first silence asks again; a second, no voice or too many wrong words end it kindly.
    c.step("Listen", "ConversationListeningStep", AnsweredStep=c.link("Right"),
           OnFirstSilence=c.link("CantHear"), OnSilence=c.link("NeverMind"),
           OnNoVoiceByService=c.link("NeverMind"), OnError=c.link("Wrong"), _maxErrors=2,
           OnMaxErrorsReached=c.link("NeverMind"))
    c.animation("Right", "RightAnswer1", "MirraAgain")
    c.speaker("MirraAgain", 1, "Nice")
    c.say("Nice", "Say_VideoCall_NiceToMeetYou", "Done")
    c.complete("Done", True)
    c.say("CantHear", "Say_VideoCall_CantHear", "Listen")
    c.animation("Wrong", "WrongAnswer", "TryAgain")
    c.say("TryAgain", "Say_VideoCall_TryAgain", "Listen")
    c.say("NeverMind", "Say_VideoCall_NeverMind", "Failed")
    c.complete("Failed", False)
    return c


def questions(kit):
    c = Conversation(kit, "Questions")
    c.speaker("Mirra", 1, "HowAreYou")
    c.say("HowAreYou", "Say_VideoCall_HowAreYou", "Answers")
    c.step("Answers", "ConversationInitAnswersStep", _exactEntryOnly=True,
           _answerTids=["Word_Happy"], _nextStep=c.link("OnRight"))
    c.step("OnRight", "ConversationAddNamedTriggerStep", TriggerName="CorrectSelected",
           OnTriggerStep=c.link("Right"), NextStep=c.link("OnWrong"))
    c.step("OnWrong", "ConversationAddNamedTriggerStep", TriggerName="NotCorrectSelected",
           OnTriggerStep=c.link("Wrong"), NextStep=c.link("Show"))
    c.message("Show", "ShowEmojis", "Tap")
    c.say("Tap", "Say_VideoCall_TapHappy", "Wait")
    # Long enough for a child; then the call goes on without the answer.
    c.step("Wait", "ConversationPauseStep", DelaySec=30.0, NextStep=c.link("NeverMind"))
    c.step("Right", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": "Say_VideoCall_ImHappyToo"}], _nextStep=c.link("Nod"))
    c.animation("Nod", "RightAnswer1", "Done", delay=0.6)
    c.complete("Done", True)
    c.say("Wrong", "Say_VideoCall_TryAgain", "Wait")
    c.say("NeverMind", "Say_VideoCall_NeverMind", "Failed")
    c.complete("Failed", False)
    return c


def goodbye(kit):
    c = Conversation(kit, "Goodbye")
    c.speaker("Mirra", 1, "Goodbye")
    c.say("Goodbye", "Say_VideoCall_Goodbye", "Avatar")
    c.speaker("Avatar", 0, "Wave")
    c.animation("Wave", "Hello", "Bye")
    c.say("Bye", "Say_VideoCall_ByeMirra", "Done")
    c.complete("Done", True)
    return c


def entry(kit, conversation, documents):
    """A ConversationWithConditionDescription that always passes, and a set holding it."""
    path = CONVERSATIONS + conversation.name + "Entry.asset"
    documents[path] = {"type": NS + "ConversationWithConditionDescription",
                       "fields": {"_conditions": {"_items": []},
                                  "_conversation": asset(kit, conversation.asset_path())}}
    set_path = CONVERSATIONS + conversation.name + "Set.asset"
    documents[set_path] = {"type": NS + "ConversationWithConditionSet",
                           "fields": {"_conversations": [asset(kit, path)]}}
    return asset(kit, path), asset(kit, set_path)


def conversation_documents(kit):
    documents = {}
    made = {}
    for conversation in [intro(kit), hello(kit, True), hello(kit, False), questions(kit),
                         goodbye(kit)]:
        documents.update(conversation.documents())
        made[conversation.name] = entry(kit, conversation, documents)

    def call(hello_name):
        return {"HelloConversationSets": [made[hello_name][1]],
                "QuestionsConversationSets": [made["Questions"][1]],
                "GoodByeConversationSets": [made["Goodbye"][1]]}
    return documents, made["Intro"][0], call("HelloOnline"), call("HelloOffline")


# ---- the bundle ---------------------------------------------------------------------------------

def documents(kit):
    docs, intro_entry, online, offline = conversation_documents(kit)
    docs.update(emoji_documents(kit))
    docs.update(sounds())
    docs[sprite_path("Phone")] = phone_picture()
    docs[sprite_path("Hand")] = hand_picture()
    docs[sprite_path("Screen")] = screen_picture()
    docs[SCREEN_MATERIAL_PATH] = text_bytes({
        "shader": "Sprites/Default",
        "properties": {"_Color": [1.0, 1.0, 1.0, 1.0], "_Tint": [1.0, 1.0, 1.0, 1.0]}})
    docs[SCREEN_CONTROLLER_PATH] = text_bytes(screen_controller())
    docs[MIRRA_CONTROLLER_PATH] = text_bytes(mirra_controller())
    docs[LOCATION_PATH] = location(kit)
    docs[WINDOW_PATH] = window(kit)
    docs[DESCRIPTION_PATH] = {"type": NS + "VideoCallDescription", "fields": {
        "MiniGameName": NAME, "miniGameType": NAME,
        "Location": reference(kit, LOCATION_PATH),
        "Window": reference(kit, WINDOW_PATH),
        "Results": [{"MinMistakesAmount": 0, "Status": "Excellent", "Experience": 30},
                    {"MinMistakesAmount": 1, "Status": "Good", "Experience": 20},
                    {"MinMistakesAmount": 2, "Status": "NotBad", "Experience": 10}],
        "IntroConversations": [intro_entry],
        "OnlineConversations": online,
        "OfflineConversations": offline,
        "Emojis": [asset(kit, FOLDER + "Emojis/%s.asset" % name) for name, *_rest in EMOJIS]}}
    return docs


def header(kit):
    return {"MiniGameDescription": reference(kit, DESCRIPTION_PATH), "BundleNames": [BUNDLE]}
