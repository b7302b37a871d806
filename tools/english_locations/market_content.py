"""The English game's market, for make_english_locations_content.py: its bundle "wqk-market" with
the market's description ("Wordvale/Market/Description/Market.asset"), two levels (one shelf and
the checkout; two shelves and the checkout), the words of the goods and their items, the window,
the background, the shelving with its places, the goods' templates (2D body, picture, touch zone,
trigger proxy, crate behind), the cart (drop zone, tap zone, floor and walls, rolling and drop
sounds), the checkout terminal (belt, load zone, screen and its animator's five parameters
"ConveyorSpeed", "ScreenWait", "ScreenSad", "ScreenJoy", "CapOpen", its sounds), the market's
conversations, and the voice clips: the robot's English (PHRASES) and the child's own language's
(written beside them, "English").

Layers: goods sit on "Drag" (they meet only the zones on "Characters": the cart's drop zone and
the avatar's mouth) and fall on "HUD" (the cart's floor and walls, the belt and its load zone);
touch zones are on "UI", where the game camera's raycaster looks. World units on the game's
camera (half height 5); the pictures are drawn here, the sounds synthesised."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell_content"))
from make_shell_content import icon_child  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import PICTURES  # noqa: E402

NAME = "Market"
BUNDLE = "wqk-market"
FOLDER = "Wordvale/Market/"
DESCRIPTION_PATH = FOLDER + "Description/Market.asset"
WINDOW_PATH = FOLDER + "Window.prefab"
BACKGROUND_PATH = FOLDER + "Background.prefab"
SHELVING_PATH = FOLDER + "Shelving.prefab"
CART_PATH = FOLDER + "Cart.prefab"
TERMINAL_PATH = FOLDER + "Terminal.prefab"
TERMINAL_CONTROLLER = FOLDER + "Animations/Terminal.controller"
CONVERSATIONS = FOLDER + "Conversations/"
RATE = 8000
ROBO = "RoboEnglish"
NATIVE = "English"

# The goods: (name, picture colour, picture shape).
GOODS = [("Banana", (0.98, 0.85, 0.25), "banana"), ("Bread", (0.82, 0.58, 0.3), "loaf"),
         ("Cheese", (1.0, 0.78, 0.2), "wedge"), ("Milk", (0.95, 0.96, 1.0), "bottle"),
         ("Carrot", (0.98, 0.5, 0.12), "carrot"), ("Pear", (0.62, 0.8, 0.25), "pear")]
# Six shelf places, two boards of three, left of the avatar; the cart stands at its right.
PLACES = [(-6.6, 1.55), (-4.6, 1.55), (-2.6, 1.55), (-6.6, -1.05), (-4.6, -1.05), (-2.6, -1.05)]
CART_POSITION = (0.9, -3.1, 0)
# The checkout: the UFO drops the goods at the start, the scanner stands at the action point, the
# goods leave the belt at the finish, over the load zone, and fall into the cart under it.
BELT_Y = -0.4
START = (5.0, 1.8, 0)
ACTION_X = 0.6
FINISH_X = -4.6

TIDS = {"TidIntroTakeLocation": "Say_Market_Intro", "TidWeNeed": "Say_Market_WeNeed",
        "TidAfterPlaceInTakeLocation": "Say_General_Answer_Great",
        "TidLetsEat": "Say_Market_LetsEat", "TidGoToTerminalLocation": "Say_Market_Cashbox",
        "TidWrongItemPlaceInCart": "Say_General_ResultsBad"}
LINES = [("Say_Market_Intro", "Let's go shopping!"), ("Say_Market_WeNeed", "We need"),
         ("Say_General_Answer_Great", "Great!"), ("Say_Market_LetsEat", "Let's eat!"),
         ("Say_Market_Cashbox", "Now to the cash box!"),
         ("Say_General_ResultsBad", "Oops, not that one."),
         ("Say_Market_ThisIs", "Look, this is"), ("Say_Market_SayIt", "Say it:"),
         ("Say_Market_WhatIsIt", "What is it?")]
PHRASES = LINES + [("Word_" + name, name.lower()) for name, _c, _s in GOODS]


def word_tid(name):
    return "Word_" + name


def asset(kit, path):
    return kit.asset(path, BUNDLE)


def reference(kit, path):
    return kit.reference(path, BUNDLE)


def rgba(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def ref(path, component=None):
    value = {"ref": path}
    if component:
        value["component"] = component
    return value


def node(kit, name, position=(0, 0, 0), components=(), children=(), scale=None, active=True,
         layer=None):
    return kit.node(name, position, list(components), list(children), scale=scale, active=active,
                    layer=layer)


def shape(kit, name, form, size, colour, order, position=(0, 0, 0), extra=(), children=(),
          layer=None):
    return node(kit, name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/" + form}, drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=colour, sortingOrder=order)] + list(extra),
        children, layer=layer)


def box(kit, size, trigger=False, offset=(0, 0)):
    fields = {"size": {"x": size[0], "y": size[1]}}
    if trigger:
        fields["isTrigger"] = True
    if offset != (0, 0):
        fields["offset"] = {"x": offset[0], "y": offset[1]}
    return kit.comp("Platform.BoxCollider2D", **fields)


def source(kit, name, clip, loop=False, volume=1.0):
    return node(kit, name, components=[kit.comp(
        "Platform.AudioSource", clip=asset(kit, clip), loop=loop, playOnAwake=False,
        volume=volume)])


# ---- pictures -----------------------------------------------------------------------------------

def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# The goods are pictures of the shared library, at 96 pixels.
GOOD_PIXELS = 96


def picture_path(name):
    return FOLDER + "Sprites/%s.png" % name


# ---- sounds -------------------------------------------------------------------------------------

def tone(seconds, frequency, glide=0.0, volume=0.3):
    count = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(count):
        t = i / count
        phase += 2 * math.pi * frequency * (1 + glide * t) / RATE
        out.append(volume * min(1.0, i / 80) * (1 - t) * math.sin(phase))
    return out


def rolling():
    """A low rumble that loops: two close tones beating."""
    return [0.12 * math.sin(2 * math.pi * 60 * i / RATE) + 0.08 * math.sin(2 * math.pi * 64 * i / RATE)
            for i in range(RATE)]


def belt():
    """The belt's hum, looping."""
    return [0.08 * math.sin(2 * math.pi * 120 * i / RATE) * (0.8 + 0.2 * math.sin(2 * math.pi * 8 * i / RATE))
            for i in range(RATE)]


SOUNDS = {
    "Rolling": lambda: rolling(), "Drop": lambda: tone(0.12, 180, -0.4, 0.4),
    "Belt": lambda: belt(), "Podium": lambda: tone(0.8, 90, 0.3, 0.2),
    "ScanRight": lambda: tone(0.25, 880, 0.5), "ScanWrong": lambda: tone(0.35, 220, -0.3),
    "OnBelt": lambda: tone(0.1, 300, -0.2, 0.35), "Deleted": lambda: tone(0.3, 400, -0.7),
}


def sound_path(name):
    return FOLDER + "Sounds/%s.wav" % name


# ---- templates ----------------------------------------------------------------------------------

def background(kit):
    return node(kit, "MarketBackground", children=[
        shape(kit, "Wall", "Panel", (40, 12), rgba(0.98, 0.93, 0.82), -200, (0, 1, 8)),
        shape(kit, "Floor", "Panel", (40, 3.5), rgba(0.78, 0.66, 0.52), -190, (0, -4.1, 8)),
        shape(kit, "Sign", "Panel", (4.2, 0.9), rgba(0.3, 0.62, 0.4), -180, (-4.6, 4.1, 7)),
    ])


def shelving(kit):
    ns = kit.NS
    boards = [shape(kit, "Board%d" % i, "Panel", (6.6, 0.25), rgba(0.6, 0.4, 0.24), -150,
                    (-4.6, y - 0.72, 6)) for i, y in enumerate((PLACES[0][1], PLACES[3][1]))]
    frame = shape(kit, "Frame", "Panel", (7.2, 6.0), rgba(0.82, 0.64, 0.44), -160, (-4.6, 0.35, 7))
    return node(kit, "Shelving", components=[
        kit.comp(ns + "MarketShelvingHierarchy",
                 Places=[{"x": x, "y": y, "z": 0} for x, y in PLACES],
                 CartPosition={"x": CART_POSITION[0], "y": CART_POSITION[1], "z": 0},
                 BackgroundTransform=ref("", "Platform.Transform"))],
        children=[frame] + boards)


def good_template(kit, name):
    ns = kit.NS
    crate = shape(kit, "Background", "Panel", (1.7, 1.3), rgba(0.72, 0.52, 0.32), 0, (0, -0.05, 1))
    touch = node(kit, "Touch", components=[
        box(kit, (1.4, 1.4), trigger=True),
        kit.comp("Quarn.Components.Events.PointerEventProxyComponent")], layer="UI")
    body = node(kit, "Body", components=[
        kit.comp("Platform.Rigidbody2D", bodyType="Kinematic", gravityScale=1.0, mass=1.0,
                 angularDrag=2.0),
        box(kit, (0.95, 0.95), trigger=True),
        kit.comp("Platform.SpriteRenderer", sprite=asset(kit, picture_path(name)),
                 drawMode="Sliced", size={"x": 1.2, "y": 1.2}, color=rgba(1, 1, 1, 0)),
        kit.comp(ns + "Trigger2DProxyComponent")], children=[touch], layer="Drag")
    return node(kit, name, components=[
        kit.comp(ns + "MarketItemHierarchy", Background=ref("Background"),
                 PointerEventProxy=ref("Body/Touch",
                                       "Quarn.Components.Events.PointerEventProxyComponent"),
                 Trigger2DProxy=ref("Body", ns + "Trigger2DProxyComponent"),
                 RigidBody=ref("Body", "Platform.Rigidbody2D"))],
        children=[crate, body])


def cart(kit):
    ns = kit.NS
    model = node(kit, "Model", children=[
        shape(kit, "Basket", "Panel", (2.8, 1.5), rgba(0.3, 0.5, 0.85, 0.85), 290, (0, 0.1, -1)),
        shape(kit, "Handle", "Panel", (0.2, 1.4), rgba(0.25, 0.3, 0.4), 289, (1.5, 0.7, -1)),
        shape(kit, "WheelLeft", "Circle", (0.45, 0.45), rgba(0.2, 0.2, 0.24), 291, (-1.0, -0.85, -1)),
        shape(kit, "WheelRight", "Circle", (0.45, 0.45), rgba(0.2, 0.2, 0.24), 291, (1.0, -0.85, -1)),
    ])
    walls = [node(kit, "Floor", (0, -0.6, 0), [box(kit, (2.8, 0.2))], layer="HUD"),
             node(kit, "WallLeft", (-1.45, 0.4, 0), [box(kit, (0.2, 2.4))], layer="HUD"),
             node(kit, "WallRight", (1.45, 0.4, 0), [box(kit, (0.2, 2.4))], layer="HUD")]
    return node(kit, "Cart", CART_POSITION, [
        kit.comp(ns + "MarketCartHierarchy",
                 TriggerCollider2D=ref("CartZone", "Platform.BoxCollider2D"),
                 PointerEventProxy=ref("Tap", "Quarn.Components.Events.PointerEventProxyComponent"),
                 MovingAudioSource=ref("RollingSound", "Platform.AudioSource"),
                 ItemDropAudioSource=ref("DropSound", "Platform.AudioSource"),
                 AnimationRoot=ref("Model", "Platform.Transform"),
                 # The walls only: the floor keeps the goods while the walls open for the unload.
                 BorderColliders=[ref(wall["name"], "Platform.BoxCollider2D") for wall in walls
                                  if wall["name"] != "Floor"])],
        [model,
         # The dragged (kinematic) goods' drop zone.
         node(kit, "CartZone", (0, 0.6, 0), [box(kit, (3.0, 2.2), trigger=True)],
              layer="Characters"),
         node(kit, "Tap", (0, 0, 0), [box(kit, (3.0, 2.0), trigger=True),
                                      kit.comp("Quarn.Components.Events.PointerEventProxyComponent")],
              layer="UI"),
         source(kit, "RollingSound", sound_path("Rolling"), loop=True, volume=0.6),
         source(kit, "DropSound", sound_path("Drop"))] + walls)


def terminal_controller():
    def scale(path, value):
        return [{"path": path, "type": "Transform", "property": "m_LocalScale.x",
                 "keys": [[0, value], [0.1, value]]},
                {"path": path, "type": "Transform", "property": "m_LocalScale.y",
                 "keys": [[0, value], [0.1, value]]}]

    def screen(name, shown):
        curves = []
        for face in ("Screen/Wait", "Screen/Sad", "Screen/Joy"):
            curves += scale(face, 1.0 if face.endswith(shown) else 0.0)
        return {"name": name, "length": 0.1, "wrapMode": "Loop", "curves": curves, "events": []}

    def on(trigger, state):
        return {"to": state, "conditions": [{"mode": "If", "parameter": trigger}]}
    screen_transitions = [on("ScreenWait", "Wait"), on("ScreenSad", "Sad"), on("ScreenJoy", "Joy")]
    belt_state = {"name": "Belt", "length": 0.5, "wrapMode": "Loop", "events": [], "curves": [
        {"path": "Belt/Stripes", "type": "Transform", "property": "m_LocalPosition.x",
         "keys": [[0, 0.3], [0.5, -0.3]]}]}
    still = {"name": "Still", "length": 0.1, "wrapMode": "Loop", "events": [], "curves": []}
    cap = {"name": "Open", "length": 0.4, "wrapMode": "Once", "events": [], "curves": [
        {"path": "Cap", "type": "Transform", "property": "localEulerAnglesRaw.z",
         "keys": [[0, 0], [0.4, -80]]}]}
    closed = {"name": "Closed", "length": 0.1, "wrapMode": "Loop", "events": [], "curves": []}
    return {"name": "Terminal",
            "parameters": [{"name": "ConveyorSpeed", "type": "Float"},
                           {"name": "ScreenWait", "type": "Trigger"},
                           {"name": "ScreenSad", "type": "Trigger"},
                           {"name": "ScreenJoy", "type": "Trigger"},
                           {"name": "CapOpen", "type": "Trigger"}],
            "clips": [screen("Wait", "Wait"), screen("Sad", "Sad"), screen("Joy", "Joy"),
                      belt_state, still, cap, closed],
            "layers": [
                {"name": "Base Layer", "defaultState": "Wait", "states": [
                    {"name": state, "motion": state, "transitions": screen_transitions}
                    for state in ("Wait", "Sad", "Joy")]},
                {"name": "Belt", "defaultState": "Still", "states": [
                    {"name": "Still", "motion": "Still", "transitions": [
                        {"to": "Belt", "conditions": [{"mode": "Greater",
                                                       "parameter": "ConveyorSpeed",
                                                       "threshold": 0.5}]}]},
                    {"name": "Belt", "motion": "Belt", "transitions": [
                        {"to": "Still", "conditions": [{"mode": "Less",
                                                        "parameter": "ConveyorSpeed",
                                                        "threshold": 0.5}]}]}]},
                {"name": "Cap", "defaultState": "Closed", "states": [
                    {"name": "Closed", "motion": "Closed", "transitions": [on("CapOpen", "Open")]},
                    {"name": "Open", "motion": "Open", "transitions": []}]}]}


def terminal(kit):
    ns = kit.NS
    length = START[0] - FINISH_X + 0.6
    centre = (START[0] + FINISH_X) / 2 + 0.3
    belt_node = node(kit, "Belt", (centre, BELT_Y, 0), [box(kit, (length, 0.3))], [
        shape(kit, "Top", "Panel", (length, 0.3), rgba(0.25, 0.27, 0.3), 280, (0, 0, -0.5)),
        node(kit, "Stripes", children=[
            shape(kit, "Stripe%d" % i, "Panel", (0.08, 0.28), rgba(0.5, 0.52, 0.56), 281,
                  (-length / 2 + 0.4 + 0.6 * i, 0, -0.5)) for i in range(int(length / 0.6))])],
        layer="HUD")
    # Holds the goods past the belt's end until the cap opens over the cart.
    load_zone = node(kit, "LoadZone", (FINISH_X - 0.9, BELT_Y, 0), [box(kit, (1.8, 0.3))], [
        shape(kit, "Plate", "Panel", (1.8, 0.3), rgba(0.4, 0.42, 0.46), 280, (0, 0, -0.5))],
        layer="HUD")
    stop = node(kit, "Stop", (FINISH_X - 1.9, BELT_Y + 0.6, 0), [box(kit, (0.2, 1.2))], layer="HUD")
    screen = node(kit, "Screen", (ACTION_X, 2.6, 0), children=[
        shape(kit, "Frame", "Panel", (1.8, 1.3), rgba(0.2, 0.22, 0.28), 270, (0, 0, -0.4)),
        shape(kit, "Wait", "Circle", (0.8, 0.8), rgba(0.9, 0.85, 0.3), 272, (0, 0, -0.5)),
        shape(kit, "Sad", "Circle", (0.8, 0.8), rgba(0.9, 0.3, 0.3), 272, (0, 0, -0.5)),
        shape(kit, "Joy", "Star", (0.9, 0.9), rgba(0.35, 0.85, 0.4), 272, (0, 0, -0.5))])
    scanner = shape(kit, "Scanner", "Panel", (0.25, 2.0), rgba(0.2, 0.22, 0.28), 269,
                    (ACTION_X, 1.2, 0.5))
    cap = shape(kit, "Cap", "Panel", (1.0, 0.15), rgba(0.9, 0.5, 0.2), 285, (FINISH_X - 0.4, BELT_Y + 0.3, -0.5))
    sounds = [source(kit, "BeltSound", sound_path("Belt"), loop=True, volume=0.5),
              source(kit, "PodiumSound", sound_path("Podium")),
              source(kit, "ScanRightSound", sound_path("ScanRight")),
              source(kit, "ScanWrongSound", sound_path("ScanWrong")),
              source(kit, "OnBeltSound", sound_path("OnBelt")),
              source(kit, "DeletedSound", sound_path("Deleted"))]
    return node(kit, "Terminal", components=[
        kit.comp(ns + "MarketTerminalHierarchy",
                 TerminalAnimator=ref("", "Platform.Animator"),
                 StartPositionTransform=ref("Start", "Platform.Transform"),
                 ActionPositionTransform=ref("Action", "Platform.Transform"),
                 FinishPositionTransform=ref("Finish", "Platform.Transform"),
                 LoadZoneCollider=ref("LoadZone"),
                 ConveyorBeltSound=ref("BeltSound", "Platform.AudioSource"),
                 PodiumSound=ref("PodiumSound", "Platform.AudioSource"),
                 ScanRightSound=ref("ScanRightSound", "Platform.AudioSource"),
                 ScanWrongSound=ref("ScanWrongSound", "Platform.AudioSource"),
                 ItemOnConveyorBeltSound=ref("OnBeltSound", "Platform.AudioSource"),
                 ItemDeletedSound=ref("DeletedSound", "Platform.AudioSource")),
        kit.comp("Platform.Animator", controller=asset(kit, TERMINAL_CONTROLLER))],
        children=[node(kit, "Start", START), node(kit, "Action", (ACTION_X, BELT_Y, 0)),
         node(kit, "Finish", (FINISH_X, BELT_Y, 0)),
         shape(kit, "Desk", "Panel", (length + 2.4, 2.2), rgba(0.55, 0.6, 0.7), 260,
               (centre - 1.0, BELT_Y - 1.3, 1)),
         belt_node, load_zone, stop, screen, scanner, cap] + sounds)


def window(kit):
    ns = kit.NS
    back = kit.ui("BackButton", kit.rect((180, 180), (130, -130), (0, 1)), [
        kit.image(kit.color(0.92, 0.34, 0.34)), kit.comp("Platform.Button")],
        [icon_child("Back")])
    win = kit.ui("WinPanel", kit.rect((900, 220), (0, -160), (0.5, 1)),
                 [kit.image(kit.color(1, 1, 1, 0.8), False)],
                 [kit.ui("Message", kit.stretch(), [kit.label("", 80, kit.color(0.2, 0.3, 0.5))])],
                 active=False)
    return kit.ui("MarketWindow", kit.stretch(), [
        kit.comp(ns + "MarketWindowHierarchy", BackButton=ref("BackButton", "Platform.Button"),
                 WinPanel=ref("WinPanel"),
                 WinMessageText=ref("WinPanel/Message", "Platform.RichTextUI"))], [back, win])


# ---- conversations ------------------------------------------------------------------------------

class Conversation:
    def __init__(self, kit, name):
        self.kit, self.name, self.steps = kit, name, []

    def path(self, step):
        return "%s%s/%s.asset" % (CONVERSATIONS, self.name, step)

    def link(self, step):
        return reference(self.kit, self.path(step))

    def step(self, name, kind, **fields):
        self.steps.append((name, {"type": self.kit.NS + kind, "fields": fields}))

    def documents(self):
        docs = {self.path(name): document for name, document in self.steps}
        docs[CONVERSATIONS + self.name + ".asset"] = {
            "type": self.kit.NS + "ConversationDescription",
            "fields": {"Steps": {"_items": [asset(self.kit, self.path(name))
                                            for name, _d in self.steps]}}}
        return docs

    def asset(self):
        return asset(self.kit, CONVERSATIONS + self.name + ".asset")


def say_sequence(conversation, name, phrases, next_step):
    conversation.step(name, "ConversationSaySequenceAdvancedStep",
                      _phrases=[{"IsNative": native, "Tid": tid} for native, tid in phrases],
                      _nextStep=conversation.link(next_step))


def present(kit, name, phrases):
    """The avatar shows the good and names it; the answers are the good's, set by the market."""
    conversation = Conversation(kit, name)
    conversation.step("Hello", "ConversationPlayAvatarAnimationStep", _avatarAction="Hello",
                      DelaySec=0.3, NextStep=conversation.link("Say"))
    say_sequence(conversation, "Say", phrases, "Done")
    conversation.step("Done", "ConversationCompeteStep", _succesfull=True)
    return conversation


def what_is_it(kit):
    conversation = Conversation(kit, "WhatIsIt")
    link = conversation.link
    say_sequence(conversation, "Ask", [(False, "Say_Market_WhatIsIt")], "Listen")
    conversation.step("Listen", "ConversationListeningStep", AnsweredStep=link("Right"),
                      OnFirstSilence=link("Hint"), OnSilence=link("Hint"),
                      OnNoVoiceByService=link("Hint"), OnError=link("Wrong"), _maxErrors=2,
                      OnMaxErrorsReached=link("Failed"))
    conversation.step("Right", "ConversationPlayAvatarAnimationStep", _avatarAction="RightAnswer1",
                      DelaySec=0.3, NextStep=link("Done"))
    conversation.step("Done", "ConversationCompeteStep", _succesfull=True)
    say_sequence(conversation, "Hint", [(False, "Say_Market_SayIt"), (False, "{AnswerTid}")],
                 "Listen")
    conversation.step("Wrong", "ConversationPlayAvatarAnimationStep", _avatarAction="WrongAnswer",
                      DelaySec=0.3, NextStep=link("Listen"))
    conversation.step("Failed", "ConversationCompeteStep", _succesfull=False)
    return conversation


# ---- descriptions -------------------------------------------------------------------------------

def results():
    return [{"MinMistakesAmount": 0, "Status": "Excellent", "Experience": 30},
            {"MinMistakesAmount": 2, "Status": "Good", "Experience": 20},
            {"MinMistakesAmount": 4, "Status": "NotBad", "Experience": 10}]


def level(kit, identifier, max_start, takes):
    locations = [{"GameMode": "TakeWhatISay", "GoalItemsCount": count,
                  "ShopShelvingPrefab": reference(kit, SHELVING_PATH)} for count in takes]
    locations.append({"GameMode": "SayWhatIMark", "GoalItemsCount": 0})
    return {"type": kit.NS + "MarketLevelDescription", "fields": {
        "Id": identifier, "MaxStartCounter": max_start, "Results": results(),
        "Background": reference(kit, BACKGROUND_PATH), "Cart": reference(kit, CART_PATH),
        "Locations": locations}}


LEVELS = [("Level1", 2, [2]), ("Level2", 1000, [2, 2])]


def documents(kit):
    docs = {}
    for name, colour, form in GOODS:
        tid = word_tid(name)
        docs[picture_path(name)] = art.emoji(PICTURES[name], GOOD_PIXELS)
        docs[FOLDER + "Words/%s.asset" % name] = {"type": kit.NS + "WordDescription", "fields": {
            "EnglishName": name.lower(), "AvatarLevel": 0, "NameTextIds": [tid],
            "Sprite": reference(kit, picture_path(name)),
            "Sound": reference(kit, kit.clip_path(tid, ROBO))}}
        docs[FOLDER + "Items/%s.asset" % name] = {
            "type": kit.NS + "MarketLevelItemDescription", "fields": {
                "Word": asset(kit, FOLDER + "Words/%s.asset" % name),
                "Prefab": reference(kit, FOLDER + "Items/%s.prefab" % name),
                "HasBackground": True}}
        docs[FOLDER + "Items/%s.prefab" % name] = good_template(kit, name)
    for name, make in SOUNDS.items():
        docs[sound_path(name)] = kit.wav_bytes(make(), RATE)
    docs[TERMINAL_CONTROLLER] = (json.dumps(terminal_controller(), indent=1) + "\n").encode()
    docs[WINDOW_PATH] = window(kit)
    docs[BACKGROUND_PATH] = background(kit)
    docs[SHELVING_PATH] = shelving(kit)
    docs[CART_PATH] = cart(kit)
    docs[TERMINAL_PATH] = terminal(kit)
    conversations = {
        "NewItem": present(kit, "NewItem", [(False, "Say_Market_ThisIs"), (False, "{AnswerTid}")]),
        "NewItemOffline": present(kit, "NewItemOffline",
                                  [(False, "Say_Market_ThisIs"), (False, "{AnswerTid}")]),
        "NotFamiliar": present(kit, "NotFamiliar", [(False, "{AnswerTid}")]),
        "WhatIsIt": what_is_it(kit)}
    for conversation in conversations.values():
        docs.update(conversation.documents())
    for identifier, max_start, takes in LEVELS:
        docs[FOLDER + "Levels/%s.asset" % identifier] = level(kit, identifier, max_start, takes)
    docs[DESCRIPTION_PATH] = {"type": kit.NS + "MarketDescription", "fields": {
        "MarketWindow": reference(kit, WINDOW_PATH),
        "MarketTerminal": reference(kit, TERMINAL_PATH),
        "Items": [asset(kit, FOLDER + "Items/%s.asset" % name) for name, _c, _f in GOODS],
        "Level": [asset(kit, FOLDER + "Levels/%s.asset" % identifier)
                  for identifier, _m, _t in LEVELS],
        "Tids": TIDS,
        "HintNotActiveDelaySec": 5, "UseNativeIntroLaunchCount": 5,
        "RepeatNativeIntroDelaySec": 10,
        "NewItemConversation": conversations["NewItem"].asset(),
        "NewItemConversationOffline": conversations["NewItemOffline"].asset(),
        "NotFamiliarItemConversation": conversations["NotFamiliar"].asset(),
        "WhatIsItConversation": conversations["WhatIsIt"].asset()}}
    # The child's own language's lines, beside the robot's (the generator writes PHRASES).
    for tid, text in LINES:
        kit.write_mp3("Bundles/%s/%s" % (BUNDLE, kit.clip_path(tid, NATIVE)), text)
    return docs


def header(kit):
    # A reference: the description loads with its bundle, fetched when the tile is tapped.
    return {"MiniGameDescription": reference(kit, DESCRIPTION_PATH), "BundleNames": [BUNDLE]}
