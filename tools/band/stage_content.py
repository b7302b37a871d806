"""The band game's stage documents, for tools/band/make_band_content.py: each location's stage
(backdrop, audience, spotlight, dark overlay, curtains), its stand-in musicians (a coloured body
that bounces while it plays, in place of the skeletal musicians) with their instrument icons, and
their synthesised samples; and the game screen with the melody panel.

Every function returns path (inside the bundle) → document: a dict written as JSON, or bytes
written as they are. Samples are made by code from a fixed seed, so a second run writes the same
bytes."""

import json
import math
import struct

# Samples: one bar at 150 beats a minute (4 beats), the same length for every musician so that a
# musician joining later plays in time with the others.
RATE = 8000
BEAT = 0.4
BAR = 4 * BEAT

BACKDROPS = {"Garage": "#5D4037", "Club": "#283593"}
CURTAIN_COLOUR = "#B71C1C"

# Where the stage's things sit (world units; the game camera shows about 18 by 10).
CROWD_Y = -4.2
ORDER_BACKDROP = -100
ORDER_DARK = 50
ORDER_CROWD = 300
ORDER_CURTAINS = 500


# ---- animator controllers ------------------------------------------------------------------------

def controller_file(document):
    """An animator controller is a JSON file that keeps its own extension (no ".json")."""
    return (json.dumps(document, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def clip(name, length, curves=(), wrap="Once"):
    return {"name": name, "length": length, "wrapMode": wrap, "curves": list(curves), "events": []}


def curve(path, prop, keys):
    return {"path": path, "type": "Transform", "property": prop, "keys": [list(k) for k in keys]}


def state(name, motion=None, transitions=()):
    return {"name": name, "motion": motion or name, "transitions": list(transitions)}


def on_trigger(to, parameter):
    return {"to": to, "conditions": [{"mode": "If", "parameter": parameter}]}


def after(to):
    return {"to": to, "exitTime": 1.0, "hasExitTime": True}


def musician_controller():
    """Idle and playing (bool "IsPlaying"), the "RockIt" jump into playing, "Win" and "Fail"."""
    bounce = curve("", "m_LocalScale.y", [(0, 1.0), (BEAT / 2, 1.12), (BEAT, 1.0)])
    return {
        "name": "Musician",
        "parameters": [{"name": "IsPlaying", "type": "Bool"}] +
                      [{"name": n, "type": "Trigger"} for n in ("RockIt", "Win", "Fail")],
        "clips": [clip("Idle", 1.0, wrap="Loop"),
                  clip("Playing", BEAT, [bounce], wrap="Loop"),
                  clip("RockIt", 0.3, [curve("", "m_LocalScale.x", [(0, 1.0), (0.15, 1.25),
                                                                    (0.3, 1.0)])]),
                  clip("Win", 0.6, [curve("", "m_LocalScale.y", [(0, 1.0), (0.3, 1.3),
                                                                 (0.6, 1.0)])]),
                  clip("Fail", 0.6, [curve("", "m_LocalScale.y", [(0, 1.0), (0.3, 0.7),
                                                                  (0.6, 1.0)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [
                        state("Idle", transitions=[{"to": "Playing", "conditions": [
                            {"mode": "If", "parameter": "IsPlaying"}]}]),
                        state("Playing", transitions=[{"to": "Idle", "conditions": [
                            {"mode": "IfNot", "parameter": "IsPlaying"}]}]),
                        state("RockIt", transitions=[after("Playing")]),
                        state("Win", transitions=[after("Idle")]),
                        state("Fail", transitions=[after("Idle")])],
                    "anyStateTransitions": [on_trigger(n, n) for n in ("RockIt", "Win", "Fail")]}]}


def crowd_controller():
    """Away below the stage; "Come" rises and cheers, "Out" sinks again."""
    return {
        "name": "Crowd",
        "parameters": [{"name": "State", "type": "Int"}, {"name": "Come", "type": "Trigger"},
                       {"name": "Out", "type": "Trigger"}],
        "clips": [clip("Away", 1.0, [curve("", "m_LocalPosition.y", [(0, CROWD_Y - 2.5),
                                                                      (1.0, CROWD_Y - 2.5)])],
                       wrap="Loop"),
                  clip("Come", 0.5, [curve("", "m_LocalPosition.y", [(0, CROWD_Y - 2.5),
                                                                      (0.5, CROWD_Y)])]),
                  clip("Cheer", 0.5, [curve("", "m_LocalPosition.y", [(0, CROWD_Y),
                                                                       (0.25, CROWD_Y + 0.25),
                                                                       (0.5, CROWD_Y)])],
                       wrap="Loop"),
                  clip("Out", 0.5, [curve("", "m_LocalPosition.y", [(0, CROWD_Y),
                                                                     (0.5, CROWD_Y - 2.5)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Away",
                    "states": [state("Away"), state("Come", transitions=[after("Cheer")]),
                               state("Cheer"), state("Out", transitions=[after("Away")])],
                    "anyStateTransitions": [on_trigger("Come", "Come"),
                                            on_trigger("Out", "Out")]}]}


def curtains_controller():
    """Closed until "Open" draws both halves aside; "Close" draws them together again."""
    def halves(name, length, left, right, wrap="Once"):
        return clip(name, length, [curve("Left", "m_LocalPosition.x", left),
                                   curve("Right", "m_LocalPosition.x", right)], wrap)
    return {
        "name": "Curtains",
        "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"}],
        "clips": [halves("Closed", 1.0, [(0, -4.5), (1, -4.5)], [(0, 4.5), (1, 4.5)], "Loop"),
                  halves("Opening", 1.0, [(0, -4.5), (1, -13.5)], [(0, 4.5), (1, 13.5)]),
                  halves("Opened", 1.0, [(0, -13.5), (1, -13.5)], [(0, 13.5), (1, 13.5)], "Loop"),
                  halves("Closing", 1.0, [(0, -13.5), (1, -4.5)], [(0, 13.5), (1, 4.5)])],
        "layers": [{"name": "Base Layer", "defaultState": "Closed",
                    "states": [state("Closed"), state("Opening", transitions=[after("Opened")]),
                               state("Opened"), state("Closing", transitions=[after("Closed")])],
                    "anyStateTransitions": [on_trigger("Opening", "Open"),
                                            on_trigger("Closing", "Close")]}]}


# ---- samples -------------------------------------------------------------------------------------

class Noise:
    """A fixed linear congruential sequence in -1..1: the drums sound the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def wav(samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) +
            b"data" + struct.pack("<I", len(frames)) + frames)


def note(frequency, t, length, timbre):
    """One note `t` seconds after its start: an attack of 10 ms and an exponential decay."""
    if t < 0 or t >= length:
        return 0.0
    envelope = min(1.0, t / 0.01) * math.exp(-3.0 * t / length)
    phase = 2 * math.pi * frequency * t
    return envelope * sum(amplitude * math.sin(phase * (k + 1)) for k, amplitude in enumerate(timbre))


# Per instrument: notes as (beat, frequency, beats long) and the partials' amplitudes.
MELODIES = {
    "Guitar": ([(0, 330, 1), (1, 392, 1), (2, 440, 1), (3, 392, 1)], (0.5, 0.3, 0.15)),
    "Bass": ([(0, 82, 2), (2, 110, 2)], (0.7, 0.2)),
    "Voice": ([(0, 523, 2), (2, 587, 1), (3, 523, 1)], (0.6, 0.1)),
    "Keys": ([(0, 262, 1), (1, 330, 1), (2, 392, 1), (3, 330, 1)], (0.5, 0.25, 0.1)),
    "Sax": ([(0, 294, 1.5), (1.5, 349, 0.5), (2, 392, 2)], (0.4, 0.3, 0.2, 0.1)),
    "Violin": ([(0, 659, 2), (2, 587, 2)], (0.4, 0.3, 0.2, 0.15)),
}


def sample(instrument, seed):
    count = int(BAR * RATE)
    if instrument == "Drums":
        noise = Noise(seed)
        values = []
        for i in range(count):
            t = i / RATE
            beat_t = t % BEAT
            kick = math.sin(2 * math.pi * (60 + 80 * math.exp(-beat_t * 30)) * beat_t) * \
                math.exp(-beat_t * 12)
            hat = noise.next() * math.exp(-((t + BEAT / 2) % BEAT) * 40) * 0.3
            values.append(0.6 * kick + hat)
        return wav(values)
    notes, timbre = MELODIES.get(instrument, MELODIES["Keys"])
    values = []
    for i in range(count):
        t = i / RATE
        values.append(0.45 * sum(note(f, t - b * BEAT, n * BEAT, timbre) for b, f, n in notes))
    return wav(values)


def sound(kit, bundle, clip_path):
    return {"type": "Quarn.Sound.AudioClipSound",
            "fields": {"Data": {"Clip": kit.asset(clip_path, bundle), "Volume": 1.0, "Delay": 0.0,
                                "IsLooping": False}}}


# ---- the stage and its musicians -----------------------------------------------------------------

def curtains_path(location):
    return location.folder() + "Curtains.prefab"


# Each instrument's picture and its tint (the bass is a guitar of its own colour), and the face
# of who plays it.
INSTRUMENT_PICTURES = {"Drums": ("Drum", "#FFFFFF"), "Guitar": ("Guitar", "#FFFFFF"),
                       "Bass": ("Guitar", "#9FE0A8"), "Voice": ("Microphone", "#FFFFFF"),
                       "Keys": ("Piano", "#FFFFFF"), "Sax": ("Saxophone", "#FFFFFF"),
                       "Violin": ("Violin", "#FFFFFF")}
MUSICIAN_FACES = {"Drummer": "Boy", "Guitarist": "Girl", "Bassist": "Child", "Singer": "Singer",
                  "Keyboardist": "Girl", "Saxophonist": "Boy", "Violinist": "Child"}


def musician(kit, location, name, instrument, colour):
    """A stand-in musician: its body (its instrument's picture, the sprite that takes taps and
    tints), a face above it and the UI icon the melody panel copies (kept switched off on
    stage), framed in the instrument's colour."""
    sorted_colour = kit.color(*hex_rgb(colour))
    picture, tint = INSTRUMENT_PICTURES[instrument]
    face = kit.picture_image(picture, kit.color(*hex_rgb(tint)))
    # Big enough to see on a phone: the melody's steps show a copy of it, one beside the other.
    icon = kit.ui("Icon", kit.rect((230, 230)), [kit.image(sorted_colour, raycast=False)], [
        kit.ui("Picture", kit.rect(anchor_min=(0.1, 0.1), anchor_max=(0.9, 0.9)), [face])],
        active=False)
    # The body takes the stage's tint (a sprite musician's colour is the tint).
    body = [kit.comp("Platform.SpriteRenderer", sprite=kit.picture_asset(picture),
                     drawMode="Sliced", size={"x": 1.8, "y": 1.8}, color=tint, sortingOrder=100),
            kit.comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 3.2},
                     offset={"x": 0.0, "y": 0.4}),
            kit.comp("Platform.Animator", controller=kit.asset(
                location.folder() + "Animations/Musician.controller", location.bundle)),
            kit.comp(kit.NS + "MusicianInformer", _instrument=instrument,
                     _avatarSprite=kit.picture_asset(MUSICIAN_FACES[name]),
                     _instrumentIcon=kit.ref("Icon", "Platform.Image"))]
    return kit.node(name, (0, 0, 0), body, [
        kit.sprite("Head", (1.2, 1.2), "#FFFFFF", (0, 1.55, 0), order=101,
                   picture=MUSICIAN_FACES[name]),
        icon,
    ])


def hex_rgb(colour):
    value = colour.lstrip("#")
    return tuple(int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def curtains(kit, location):
    half = (9.0, 12.0)
    return kit.node("Curtains", (0, 0, -1), [kit.comp("Platform.Animator", controller=kit.asset(
        location.folder() + "Animations/Curtains.controller", location.bundle))], [
        kit.sprite("Left", half, CURTAIN_COLOUR, (-4.5, 0, 0), order=ORDER_CURTAINS),
        kit.sprite("Right", half, CURTAIN_COLOUR, (4.5, 0, 0), order=ORDER_CURTAINS),
    ])


def stage(kit, location):
    """The stage: the backdrop takes the taps on the stage itself (musicians are drawn in front
    and get theirs first); the spotlight starts hidden."""
    informer = kit.comp(
        kit.NS + "RockbandSceneInformer",
        _sceneSprite={"asset": "Sampler/Panel"},
        _sceneTitleTid="Rockband." + location.name,
        _crowdAnimator=kit.ref("Crowd", "Platform.Animator"),
        _endLevelTransitionCollider=kit.ref("EndLevelTransition", "Platform.CircleCollider2D"),
        _curtainsPrefab=kit.asset(curtains_path(location), location.bundle),
        _projector=kit.ref("Projector"),
        _darkLightBackOverlay=kit.ref("DarkOverlay"),
        _musicianDarkTint=kit.color(0.5, 0.5, 0.5))
    backdrop = BACKDROPS.get(location.name, "#37474F")
    crowd = [kit.sprite("Fan%d" % i, (0.9, 1.2), "#263238", (-7.5 + 1.5 * i, 0.3 * (i % 2), 0),
                        order=ORDER_CROWD, shape="Circle") for i in range(11)]
    return kit.node("Stage", (0, 0, 0), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                 size={"x": 40, "y": 20}, color=backdrop, sortingOrder=ORDER_BACKDROP),
        kit.comp("Platform.BoxCollider2D", size={"x": 40, "y": 20}),
        informer], [
        kit.sprite("Floor", (20, 3.0), "#8D6E63", (0, -3.2, 0), order=ORDER_BACKDROP + 1),
        kit.sprite("DarkOverlay", (40, 20), "#000000B0", (0, 0, 0), order=ORDER_DARK),
        kit.sprite("Projector", (2.6, 5.0), "#FFF59D80", (0, 0.5, 0), order=99, shape="Circle",
                   active=False),
        kit.node("Crowd", (0, CROWD_Y - 2.5, 0), [kit.comp("Platform.Animator", controller=kit.asset(
            location.folder() + "Animations/Crowd.controller", location.bundle))], crowd),
        kit.node("EndLevelTransition", (0, 0, 0), [kit.comp("Platform.CircleCollider2D",
                                                             radius=1.0)]),
    ])


def documents(kit, location):
    """The location's stage, curtains, musicians, their animators and samples."""
    result = {
        location.stage_path(): stage(kit, location),
        curtains_path(location): curtains(kit, location),
        location.folder() + "Animations/Musician.controller": controller_file(musician_controller()),
        location.folder() + "Animations/Crowd.controller": controller_file(crowd_controller()),
        location.folder() + "Animations/Curtains.controller": controller_file(curtains_controller()),
    }
    for index, (name, instrument, colour, _x) in enumerate(location.musicians):
        result[location.musician_path(name)] = musician(kit, location, name, instrument, colour)
        clip_path = location.sample_path(name)[:-len(".asset")] + ".wav"
        result[clip_path] = sample(instrument, 7 + index)
        result[location.sample_path(name)] = sound(kit, location.bundle, clip_path)
    return result


# ---- the screen ----------------------------------------------------------------------------------

PANEL_PATH = "Rockband/UI/"


def instrument_icon(kit):
    """One step of the melody panel: its card, and the back shown while the step is hidden."""
    return kit.ui("InstrumentIcon", kit.rect((260, 260)), [
        kit.image(kit.color(1, 1, 1, 0.95), raycast=False),
        kit.comp(kit.NS + "RockbandInstrumentIcon", _faceObjects=[],
                 _backfaceObjects=[kit.ref("Back")])], [
        kit.ui("Back", kit.stretch(), [kit.image(kit.color(0.35, 0.35, 0.45), raycast=False)], [
            kit.ui("Mark", kit.stretch(), [kit.label("?", 130)])], active=False),
    ])


def mark(kit, name, picture):
    """A step's mark: a picture of the shared library (a check or a cross)."""
    return kit.ui(name, kit.rect((70, 70), (50, 50)), [], [
        kit.ui("Label", kit.stretch(), [kit.picture_image(picture)])])


def screen(kit):
    """The game screen: the melody panel (presenting in the middle, playing near the top), the
    level badge, the level-up popup, the continue, pause and back buttons, the pause blocker and
    the melody strip."""
    view_type = kit.NS + "RockbandView"
    context = kit.ref("", view_type)
    binding = "UIBinding.Components."

    def bound(kind, prop, **fields):
        return kit.comp(binding + kind, _propId={"Name": prop}, _contextComponent=context, **fields)

    asset = kit.asset
    panel = kit.ui("SequencePanel", kit.rect((0, 200), (0, -420), (0, 1), (1, 1), (0.5, 1)), [
        kit.comp(kit.NS + "RockbandMusicSequencePanel",
                 _backsprite=kit.ref("SequencePanel/Back", "Platform.Image"),
                 _layoutGroup=kit.ref("SequencePanel/Layout", "Platform.HorizontalLayoutGroup"),
                 _instrumentIconPrefab=asset(PANEL_PATH + "InstrumentIcon.prefab"),
                 _instrumentConnectorPrefab=asset(PANEL_PATH + "Connector.prefab"),
                 _playCorrectIconPrefab=asset(PANEL_PATH + "CorrectMark.prefab"),
                 _playErrorIconPrefab=asset(PANEL_PATH + "ErrorMark.prefab"),
                 _sideOffset=300.0, _spaceBetweenElements=40.0,
                 _presentationFlipDuration=0.8, _presentationConnectorDuration=0.3,
                 _presentationEndFlipDuration=0.4, _presentationEndDelayDuration=0.5,
                 _playSideOffset=300.0, _playScale=0.7, _playScaleDuration=0.5,
                 _playSideTopOffset=-100.0, _playFlipDuration=0.5)], [
        kit.ui("Back", kit.stretch(), [kit.image(kit.color(1, 1, 1), raycast=False)],
               active=False),
        kit.ui("Layout", kit.stretch(), [kit.comp(
            "Platform.HorizontalLayoutGroup", m_Spacing=0.0, m_ChildAlignment="MiddleCenter",
            m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False,
            m_ChildControlWidth=False, m_ChildControlHeight=False)]),
    ])
    badge = kit.ui("Badge", kit.rect((220, 120), (150, -90), (0, 1)), [
        kit.image(kit.color(0.15, 0.15, 0.2, 0.85), raycast=False),
        bound("VisibilityBoolBinding", "AvatarIsShowing")], [
        kit.ui("Level", kit.rect((200, 60), (0, 20)), [
            kit.label("", 44), bound("RichTextCanvasBinding", "AvatarLevel")]),
        kit.ui("Bar", kit.rect((180, 20), (0, -30)), [
            kit.image(kit.color(0.4, 0.4, 0.4), raycast=False)], [
            kit.ui("Fill", kit.stretch(), [
                kit.comp("Platform.Image", m_Color=kit.color(1.0, 0.8, 0.2), m_RaycastTarget=False,
                         m_Type="Filled", m_FillMethod="Horizontal", m_FillAmount=0.0),
                bound("ImageFillAmountBinding", "AvatarLevelProgress")])]),
    ])
    popup = kit.ui("LevelPopup", kit.rect((360, 260)), [
        kit.image(kit.color(1.0, 0.85, 0.3, 0.95), raycast=False),
        kit.comp("Platform.Animator", controller=asset(PANEL_PATH + "LevelPopup.controller"))], [
        kit.ui("LevelText", kit.rect((300, 160)), [kit.label("", 120, kit.color(0.3, 0.15, 0))]),
    ], active=False)
    continue_button = kit.button(
        "ContinueButton", kit.rect((260, 140), (-180, 120), (1, 0)), kit.color(0.3, 0.75, 0.35),
        on_click=kit.call(context, "OnContinueButtonClicked"), icon="Next")
    continue_button["active"] = False
    return kit.back_key(kit.ui("RockbandView", kit.stretch(), [
        kit.comp(view_type,
                 _awardPrefab=asset(PANEL_PATH + "Award.prefab"),
                 _backgroundBlock=kit.ref("PauseBlock"),
                 _buttonContinue=kit.ref("ContinueButton"),
                 _sequencePanel=kit.ref("SequencePanel", kit.NS + "RockbandMusicSequencePanel"),
                 _levelPopup=kit.ref("LevelPopup", "Platform.Animator"),
                 _levelText=kit.ref("LevelPopup/LevelText", "Platform.RichTextUI"),
                 _avatarEffectEndpoint=kit.ref("Badge"),
                 _navigationPanel=kit.ref("MelodyStrip", kit.NS + "NavigationPanelRockband"))], [
        kit.ui("MelodyStrip", kit.rect((0, 160), (0, 80), (0, 0), (1, 0)), [
            kit.image(kit.color(1, 1, 1, 0.0), raycast=False),
            kit.comp(kit.NS + "NavigationPanelRockband")]),
        panel, badge, popup, continue_button,
        kit.ui("PauseBlock", kit.stretch(), [kit.image(kit.color(0, 0, 0, 0.5))], active=False),
        kit.button("BackButton", kit.rect((160, 160), (-110, -110), (1, 1)),
                   kit.color(0.92, 0.34, 0.34), on_click=kit.call(context, "OnBackButtonClicked"),
                   icon="Back"),
        kit.button("PauseButton", kit.rect((160, 160), (-290, -110), (1, 1)),
                   kit.color(0.4, 0.5, 0.9), on_click=kit.call(context, "OnPauseButtonClicked"),
                   icon="Pause"),
    ]), "BackButton")


def level_popup_controller():
    return {"name": "LevelPopup", "parameters": [{"name": "Interacting", "type": "Trigger"}],
            "clips": [clip("Idle", 1.0, wrap="Loop"),
                      clip("Interacting", 0.4, [curve("", "m_LocalScale.y",
                                                      [(0, 0.6), (0.2, 1.1), (0.4, 1.0)])])],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [state("Idle"), state("Interacting", transitions=[after("Idle")])],
                        "anyStateTransitions": [on_trigger("Interacting", "Interacting")]}]}


def content_documents(kit, locations):
    """The screen with its panel's templates (icon, connector, marks) and the award."""
    del locations  # the screen is the same for every location
    return {
        kit.SCREEN_PATH: screen(kit),
        PANEL_PATH + "InstrumentIcon.prefab": instrument_icon(kit),
        PANEL_PATH + "Connector.prefab": kit.ui("Connector", kit.rect((40, 16)), [
            kit.image(kit.color(0.95, 0.95, 0.95), raycast=False)]),
        PANEL_PATH + "CorrectMark.prefab": mark(kit, "CorrectMark", "CheckMark"),
        PANEL_PATH + "ErrorMark.prefab": mark(kit, "ErrorMark", "CrossMark"),
        PANEL_PATH + "Award.prefab": kit.ui("Award", kit.rect((90, 90)), [
            kit.image(kit.color(1.0, 0.85, 0.2), raycast=False)], [
            kit.ui("Note", kit.rect(anchor_min=(0.15, 0.15), anchor_max=(0.85, 0.85)),
                   [kit.picture_image("Note")])]),
        PANEL_PATH + "LevelPopup.controller": controller_file(level_popup_controller()),
    }
