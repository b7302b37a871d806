"""The hangar's part of the rocket game's content (imported by make_rocket_content.py): the rocket
parts (command centres, fuel tanks, engines) as ZorbitRocketItem templates with their
ZorbitRocketItemConfig options, the three hologram pieces, the badge above a part, the blueprints
(one per planet), the hangar scene object and its window "UI/ZorbitHangarView.prefab", the launch
pad with its animation and the countdown window, the landing scene with its planets, animation
and window, and their sounds and voice lines.

Parts stand on their joints: a part's bottom anchor is its origin, its top anchor its height
above; every part is PART_WIDTH wide, so that the 0.1-wide tap collider covers its middle third,
and the hangar's camera looks at the rocket from the front (down the z axis, from +z) so that the
ring's far side is drawn behind its front."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402

NS = "Velmoor.App.Zorbit."
PARTS = "Hangar/Parts/"
SHAPES = "Hangar/Shapes/"
HANGAR = "Hangar/ZorbitHangar.prefab"
HANGAR_VIEW = "UI/ZorbitHangarView.prefab"
BADGE = "Hangar/PartBadge.prefab"
LAUNCHING = "Launching/ZorbitLaunching.prefab"
LAUNCHING_VIEW = "UI/ZorbitLaunchingView.prefab"
LAUNCHING_CONTROLLER = "Animations/Launching.controller"
LANDING = "Landing/ZorbitLanding.prefab"
LANDING_VIEW = "UI/ZorbitLandingView.prefab"
LANDING_CONTROLLER = "Animations/Landing.controller"
TEXT = "Platform.RichTextWorld"

PART_WIDTH = 0.36
# The hangar's ring: a radius that keeps the ring inside a portrait view of the camera's size.
RING_RADIUS = 0.55
CAMERA_SIZE = 1.2
ROCKET_Y = -0.6
CAMERA_Y = -0.35
LOCKED = {"r": 0.45, "g": 0.45, "b": 0.5, "a": 1.0}
LAUNCH_SECONDS = 2.5
LANDING_LINE_AT = 1.6


class Part:
    """One part option: its kind ("CommandCenter", "FuelTank", "Engine"), name, colours and
    whether it is open from the first game (else a mission's reward)."""

    def __init__(self, kind, name, body, trim, opened):
        self.kind = kind
        self.name = name
        self.body = body
        self.trim = trim
        self.opened = opened

    def template(self):
        return PARTS + self.name + ".prefab"

    def config(self):
        return PARTS + self.name + ".asset"


HEIGHTS = {"CommandCenter": 0.36, "FuelTank": 0.28, "Engine": 0.32}

OPTIONS = [
    Part("CommandCenter", "CommandCenterRed", "#EB5757", "#FFFFFF", True),
    Part("CommandCenter", "CommandCenterBlue", "#2F80ED", "#F2C94C", True),
    Part("CommandCenter", "CommandCenterStar", "#BB6BD9", "#F2C94C", False),
    Part("CommandCenter", "CommandCenterGold", "#F2C94C", "#EB5757", False),
    Part("FuelTank", "FuelTankWhite", "#F2F2F2", "#2F80ED", True),
    Part("FuelTank", "FuelTankOrange", "#F2994A", "#FFFFFF", True),
    Part("FuelTank", "FuelTankStriped", "#27AE60", "#F2F2F2", False),
    Part("FuelTank", "FuelTankGold", "#F2C94C", "#BB6BD9", False),
    Part("Engine", "EngineGrey", "#828282", "#F2994A", True),
    Part("Engine", "EngineFlame", "#56CCF2", "#EB5757", True),
    Part("Engine", "EngineTurbo", "#6FCF97", "#F2994A", False),
    Part("Engine", "EngineGold", "#F2C94C", "#2F80ED", False),
]
# Planet ID -> the rewards of its missions, in mission order.
REWARDS = {1: ["CommandCenterStar", "FuelTankStriped"], 2: ["EngineTurbo", "CommandCenterGold"],
           3: ["FuelTankGold", "EngineGold"]}
# Planet ID -> fuel tanks between the command centre and the engine.
BLUEPRINTS = {1: 1, 2: 2, 3: 3}

# (name, seconds, frequency, glide, volume, looping) of the AudioClipSounds.
SOUNDS = [
    ("Launching/Roar", 2.5, 110, 0.8, 1.0, False),
    ("Landing/Rocket", 1.0, 150, -0.4, 1.0, False),
    ("Landing/Jump", 0.3, 500, 0.6, 1.0, False),
    ("Landing/Flag", 0.5, 660, 0.2, 1.0, False),
    ("Landing/Reward", 0.8, 880, 0.4, 1.0, False),
]
# (file, seconds, frequency, glide) of the hangar's plain clips.
CLIPS = [("Cancel", 0.2, 330, -0.3), ("Locked", 0.3, 180, -0.2), ("Acceptable", 0.2, 660, 0.3),
         ("Go", 0.4, 523, 0.5)]
# The tutorial's voice lines.
VOICES = [("LetsAssembleRocket", "Let's build a rocket! Choose a part."),
          ("ClickAgain", "Great! Tap it again to put it on."),
          ("WellDone", "Well done! Now the next part."),
          ("WowCoolRocket", "Wow, what a cool rocket! Let's fly!")]


def clip(name):
    return "Sounds/Hangar/%s.wav" % name


def voice(name):
    """The line's name for the kit: its clip is "Voices/<name>.wav" in the localized bundle, its
    sound "Voices/<name>.asset" in the game's."""
    return "Hangar/" + name


def voice_asset(kit, name):
    return kit.asset("Voices/%s.asset" % voice(name))


# ---- parts --------------------------------------------------------------------------------------

# The parts' shapes, drawn pale and lit from the left so that the sprites' colours tint them:
# name -> (width, height in pixels at 1920 x 1080, where a part is about 160 wide; drawing).
PALE = (236, 236, 240)
RIM = (150, 150, 160, 255)


def _hull(d, w, h):
    d.cylinder([(0, 0), (w, 0), (w, h), (0, h)], PALE)
    for y in (0, h - h * 0.06):
        d.rounded((0, y, w, y + h * 0.06), 0, (200, 200, 208, 255))


def _nose(d, w, h):
    # An ogive: each side an arc from the base's corner to the tip.
    left = [(w / 2 * (1 - math.sin(math.radians(a))), h * (1 - math.cos(math.radians(a))))
            for a in range(0, 91, 5)]
    outline = list(reversed(left)) + [(w - x, y) for x, y in left]
    d.cylinder(outline, PALE)
    d.polygon(outline, None, outline=RIM, width=w * 0.03)


def _window(d, w, h):
    d.ellipse((0, 0, w, h), (190, 190, 198, 255))
    d.ellipse((w * 0.16, h * 0.16, w * 0.84, h * 0.84), (120, 190, 235, 255))
    d.ellipse((w * 0.28, h * 0.26, w * 0.48, h * 0.44), (255, 255, 255, 220))


def _band(d, w, h):
    d.cylinder([(0, 0), (w, 0), (w, h), (0, h)], PALE, light=0.5)
    for k in range(1, 8):
        x = w * k / 8
        d.ellipse((x - h * 0.14, h * 0.36, x + h * 0.14, h * 0.64), (170, 170, 178, 255))


def _nozzle(d, w, h):
    bell = [(w * 0.28, 0), (w * 0.72, 0), (w, h), (0, h)]
    d.cylinder(bell, (210, 210, 216), light=0.5, dark=0.55)
    d.polygon(bell, None, outline=RIM, width=w * 0.03)
    d.ellipse((w * 0.04, h * 0.84, w * 0.96, h), (90, 90, 100, 255))


def _fin(mirrored):
    def draw(d, w, h):
        points = [(w, 0), (w, h), (0, h), (0, h * 0.55)]
        if mirrored:
            points = [(w - x, y) for x, y in points]
        d.cylinder(points, PALE, light=0.4)
        d.polygon(points, None, outline=RIM, width=w * 0.06)
    return draw


SHAPE_DRAWINGS = {"Hull": (128, 128, _hull), "Nose": (96, 96, _nose), "Window": (64, 64, _window),
                  "Band": (128, 32, _band), "Nozzle": (96, 64, _nozzle),
                  "FinLeft": (32, 80, _fin(False)), "FinRight": (32, 80, _fin(True))}


def shape_documents():
    made = {}
    for name, (w, h, draw) in SHAPE_DRAWINGS.items():
        d = art.Drawing(w, h)
        draw(d, w, h)
        made[SHAPES + name + ".png"] = d.png("rocket part " + name.lower())
    return made


def shape(kit, name, drawn, size, colour, position, order):
    """A sprite of the drawn shape `drawn`, `size` units, tinted `colour`."""
    return kit.node(name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite=kit.asset(SHAPES + drawn + ".png"), drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=colour, sortingOrder=order)])


def part_visual(kit, kind, body, trim, alpha=1.0, order=0):
    """The visible model of a part, standing on y = 0: drawn shapes in the colours given."""
    h = HEIGHTS[kind]
    w = PART_WIDTH
    def tint(colour):
        return colour if alpha >= 1.0 else colour + "%02X" % int(alpha * 255)
    if kind == "CommandCenter":
        shapes = [shape(kit, "Body", "Hull", (w * 0.8, h * 0.55), tint(body), (0, h * 0.28, 0),
                        order),
                  shape(kit, "Nose", "Nose", (w * 0.6, h * 0.6), tint(body), (0, h * 0.65, 0),
                        order),
                  shape(kit, "Window", "Window", (w * 0.3, w * 0.3), tint(trim), (0, h * 0.35, 0),
                        order + 1)]
    elif kind == "FuelTank":
        shapes = [shape(kit, "Body", "Hull", (w * 0.8, h), tint(body), (0, h * 0.5, 0), order),
                  shape(kit, "Band", "Band", (w * 0.8, h * 0.2), tint(trim), (0, h * 0.5, 0),
                        order + 1)]
    else:
        shapes = [shape(kit, "Body", "Hull", (w * 0.8, h * 0.6), tint(body), (0, h * 0.7, 0),
                        order),
                  shape(kit, "Nozzle", "Nozzle", (w * 0.5, h * 0.4), tint(trim), (0, h * 0.2, 0),
                        order),
                  shape(kit, "FinLeft", "FinLeft", (w * 0.15, h * 0.5), tint(trim),
                        (-w * 0.45, h * 0.35, 0), order),
                  shape(kit, "FinRight", "FinRight", (w * 0.15, h * 0.5), tint(trim),
                        (w * 0.45, h * 0.35, 0), order)]
    return kit.node("Visual", (0, 0, 0), [], shapes)


def part_template(kit, name, kind, body, trim, hologram=False):
    h = HEIGHTS[kind]
    visual = part_visual(kit, kind, body, trim, 0.45 if hologram else 1.0, -2 if hologram else 0)
    return kit.node(name, (0, 0, 0), [
        kit.comp(NS + "ZorbitRocketItem", _isItHologram=hologram,
                 _visuial=kit.ref("Visual", "Platform.Transform"),
                 _topAnchor=kit.ref("Top", "Platform.Transform"),
                 _bottomAnchor=kit.ref("Bottom", "Platform.Transform"), _radius=0.1)], [
        visual, kit.node("Top", (0, h, 0)), kit.node("Bottom", (0, 0, 0))])


def hologram(kind):
    return PARTS + "Blueprint" + kind + ".prefab"


def part_documents(kit):
    documents = {}
    for part in OPTIONS:
        documents[part.template()] = part_template(kit, part.name, part.kind, part.body,
                                                   part.trim)
        documents[part.config()] = {"type": NS + "ZorbitRocketItemConfig", "fields": {
            "_isOpenedOnStart": part.opened, "_prefab": kit.asset(part.template())}}
    for kind in HEIGHTS:
        documents[hologram(kind)] = part_template(kit, "Blueprint" + kind, kind, "#9BE7FF",
                                                  "#DFF7FF", hologram=True)
    documents[BADGE] = kit.node("PartBadge", (0, 0, 0), [
        kit.comp(NS + "ZorbitHangarItemControlComponent",
                 LockedAnimation=kit.ref("Locked"), NewAnimation=kit.ref("New"))], [
        kit.node("Locked", (0, 0.05, 0), [], [
            kit.sprite("Back", (0.14, 0.14), "#4F4F4F", (0, 0, 0), 5, shape="Circle"),
            kit.icon_node("Lock", 0.1, (0, 0, -0.01), order=6, node="Body")], active=False),
        kit.node("New", (0, 0.05, 0), [], [kit.picture("Star", "Star", 0.14, order=6)],
            active=False)])
    return documents


def options_of(kit, kind):
    return [kit.asset(part.config()) for part in OPTIONS if part.kind == kind]


# ---- the hangar ---------------------------------------------------------------------------------

def hangar(kit):
    informer = kit.comp(
        NS + "ZorbitHangarInformer",
        Camera=kit.ref("Camera", "Platform.Camera"),
        Selection=kit.ref("Selection"),
        RocketHolder=kit.ref("RocketHolder", "Platform.Transform"),
        PartsHolder=kit.ref("PartsHolder", "Platform.Transform"),
        ObjectPoolHolder=kit.ref("Pool", "Platform.Transform"),
        ItemControlPrefab=kit.asset(BADGE),
        LockedItemColor=LOCKED,
        BlueprintCommandCenter=kit.asset(hologram("CommandCenter")),
        BlueprintFuelTank=kit.asset(hologram("FuelTank")),
        BlueprintEngine=kit.asset(hologram("Engine")),
        CancelSound=kit.asset(clip("Cancel")), LockedSound=kit.asset(clip("Locked")),
        AcceptableSound=kit.asset(clip("Acceptable")),
        TutorialLetsAssembleRocket=voice_asset(kit, "LetsAssembleRocket"),
        TutorialClickAgain=voice_asset(kit, "ClickAgain"),
        TutorialWellDone=voice_asset(kit, "WellDone"),
        TutorialWowCoolRocket=voice_asset(kit, "WowCoolRocket"),
        OptionsCountMin=6, OptionsItemsRadius=RING_RADIUS)
    camera = kit.node("Camera", (0, CAMERA_Y, 10), [
        kit.comp("Platform.Camera", orthographic=True, orthographicSize=CAMERA_SIZE,
                 nearClipPlane=0.1, farClipPlane=40.0, clearFlags="SolidColor",
                 backgroundColor=kit.color(0.1, 0.12, 0.25), depth=0)])
    # From +z towards the rocket.
    camera["transform"]["rotation"] = [0, 180, 0]
    return kit.node("ZorbitHangar", (0, 0, 0), [informer], [
        camera,
        kit.sprite("Floor", (4.0, 0.5), "#2D3561", (0, ROCKET_Y - 0.25, 2), -20),
        kit.sprite("Wall", (4.0, 8.0), "#1B1F3B", (0, 2.5, 3), -30),
        kit.sprite("Selection", (1.4, 1.0), "#F2C94C55", (0, ROCKET_Y, 0.5), -10),
        kit.node("RocketHolder", (0, ROCKET_Y, 0)),
        kit.node("PartsHolder", (0, ROCKET_Y, 0)),
        kit.node("Pool", (0, ROCKET_Y, 0)),
    ])


def hangar_view(kit):
    root = kit.ref("", NS + "ZorbitHangarViewInformer")
    c = kit.color
    hand = kit.ui("HelpHand", kit.rect((160, 160), (0, -300)),
                  [kit.image(c(1.0, 0.9, 0.75), raycast=False)],
                  [kit.ui("Finger", kit.rect((44, 100), (0, 90)),
                          [kit.image(c(1.0, 0.9, 0.75), raycast=False)])], active=False)
    def area(name, rect, action):
        return kit.ui(name, rect, [
            kit.image(c(0, 0, 0, 0)),
            kit.comp(NS + "ZorbitScrollController", Target=kit.ref(""), Action=action,
                     MaxInertiaSpeed=15.0, IntertiaSpeedModifier=1.0, InertiaFadeTime=1.0,
                     DragSensitivity=0.01)])
    return kit.back_key(kit.ui("ZorbitHangarView", kit.stretch(), [
        kit.comp(NS + "ZorbitHangarViewInformer",
                 GoBtn=kit.ref("GoButton"), CancelBtn=kit.ref("CancelButton"),
                 HandHelpAnimator=kit.ref("HelpHand"), GoBtnClipSound=kit.asset(clip("Go")))], [
        # The upper part of the screen turns the rocket, the middle band spins the ring; a tap on
        # either picks or accepts a part.
        area("RotateArea", kit.stretch(), "RocketRotation"),
        area("PartsArea", kit.rect((0, 900), (0, 0), (0, 0.5), (1, 0.5)), "PartsChange"),
        kit.button("CancelButton", kit.rect((220, 220), (180, 200), (0, 0)), c(0.92, 0.55, 0.3),
                   on_click=kit.call(root, "OnCancelItemClicked"), icon="Undo"),
        kit.button("AcceptButton", kit.rect((220, 220), (-180, 200), (1, 0)), c(0.3, 0.8, 0.45),
                   on_click=kit.call(root, "OnAcceptItemClicked"), icon="Check"),
        # Go grows from 0.01 to 4: its own size is a quarter of what it shows.
        kit.button("GoButton", kit.rect((60, 36), (0, 200), (0.5, 0)), c(0.95, 0.75, 0.2),
                   on_click=kit.call(root, "OnGoClicked"), icon="Launch"),
        kit.button("CloseButton", kit.rect((150, 150), (120, -120), (0, 1)), c(0.92, 0.35, 0.3),
                   on_click=kit.call(root, "OnCloseButtonClicked"), icon="Close"),
        hand,
    ]), "CloseButton")


# ---- launching ----------------------------------------------------------------------------------

def launching_animator(kit):
    """"Action" lifts the rocket off the pad, roaring at once, and ends the screen."""
    return {
        "name": "Launching",
        "parameters": [{"name": "Action", "type": "Trigger"}],
        "clips": [
            kit.clip_doc("Idle", 1.0, wrap="Loop"),
            kit.clip_doc("Launch", LAUNCH_SECONDS,
                         [kit.curve("Rocket", "Transform", "m_LocalPosition.y",
                                    [(0, 0.0), (0.6, 0.1), (LAUNCH_SECONDS, 3.5)])],
                         [{"time": 0.05, "function": "StartRocketSound"},
                          {"time": LAUNCH_SECONDS, "function": "EndLaunching"}]),
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [kit.trigger_state("Idle", "Idle"),
                               kit.trigger_state("Launch", "Launch")],
                    "anyStateTransitions": [{"to": "Launch", "conditions": [
                        {"mode": "If", "parameter": "Action"}]}]}]}


def launching(kit):
    return kit.node("ZorbitLaunching", (0, 0, 0), [
        kit.comp(NS + "ZorbitLaunchingInformer", RocketAudio=kit.asset("Sounds/Launching/Roar.asset"),
                 Rocket=kit.ref("Rocket", NS + "ZorbitFlightRocketComponent"),
                 Animator=kit.ref("", "Platform.Animator")),
        kit.comp("Platform.Animator", controller=kit.asset(LAUNCHING_CONTROLLER))], [
        kit.node("Camera", (0, 0.3, -10), [
            kit.comp("Platform.Camera", orthographic=True, orthographicSize=1.3,
                     nearClipPlane=0.1, farClipPlane=40.0, clearFlags="SolidColor",
                     backgroundColor=kit.color(0.45, 0.7, 0.95), depth=0)]),
        kit.sprite("Ground", (4.0, 1.0), "#6FCF97", (0, -1.1, 1), -20),
        kit.sprite("Pad", (0.8, 0.12), "#4F4F4F", (0, -0.62, 0.5), -10),
        kit.sprite("Tower", (0.12, 1.6), "#828282", (-0.45, 0.1, 0.5), -10),
        kit.node("Rocket", (0, -0.56, 0), [kit.comp(NS + "ZorbitFlightRocketComponent")]),
    ])


def launching_view(kit):
    root = kit.ref("", NS + "ZorbitLaunchingViewInformer")
    c = kit.color
    return kit.ui("ZorbitLaunchingView", kit.stretch(), [
        kit.comp(NS + "ZorbitLaunchingViewInformer",
                 text=kit.ref("Count", "Platform.RichTextUI"))], [
        kit.ui("Count", kit.rect((300, 300), (0, 250)), [kit.label("3", 160)]),
        kit.button("SkipButton", kit.rect((260, 130), (-180, 150), (1, 0)), c(0.2, 0.3, 0.6, 0.8),
                   on_click=kit.call(root, "OnNextButtonClicked"), icon="Skip"),
    ])


# ---- landing ------------------------------------------------------------------------------------

def landing_animator(kit):
    """The rocket comes down onto the planet, the astronaut jumps out and plants the flag; then
    the planet's landing line."""
    return {
        "name": "Landing",
        "parameters": [],
        "clips": [kit.clip_doc(
            "Land", 2.4,
            [kit.curve("Rocket", "Transform", "m_LocalPosition.y",
                       [(0, 2.5), (1.0, 0.0), (2.4, 0.0)]),
             kit.curve("Flag", "Transform", "m_LocalScale.y", [(0, 0.0), (1.3, 0.0), (1.5, 1.0)])],
            [{"time": 0.0, "function": "PlayStart"}, {"time": 1.1, "function": "PlayJump"},
             {"time": 1.4, "function": "PlayFlag"},
             {"time": LANDING_LINE_AT, "function": "PlayLandingSound"}])],
        "layers": [{"name": "Base Layer", "defaultState": "Land",
                    "states": [kit.trigger_state("Land", "Land")]}]}


def landing_planet(kit, planet):
    return "Landing/Planets/%s.prefab" % planet.name


def landing(kit):
    return kit.node("ZorbitLanding", (0, 0, 0), [
        kit.comp(NS + "ZorbitLandingInformer",
                 PlanetHolder=kit.ref("PlanetHolder"),
                 RocketAudio=kit.asset("Sounds/Landing/Rocket.asset"),
                 JumpAudio=kit.asset("Sounds/Landing/Jump.asset"),
                 FlagAudio=kit.asset("Sounds/Landing/Flag.asset"),
                 RewardAudio=kit.asset("Sounds/Landing/Reward.asset"),
                 RewardBox=kit.ref("RewardBox"), RewardHolder=kit.ref("RewardBox/Holder")),
        kit.comp("Platform.Animator", controller=kit.asset(LANDING_CONTROLLER))], [
        kit.node("Camera", (0, 0.3, -10), [
            kit.comp("Platform.Camera", orthographic=True, orthographicSize=1.3,
                     nearClipPlane=0.1, farClipPlane=40.0, clearFlags="SolidColor",
                     backgroundColor=kit.color(0.15, 0.1, 0.25), depth=0)]),
        kit.node("PlanetHolder", (0, -1.6, 1)),
        kit.node("Rocket", (0, 2.5, 0), [], [
            kit.sprite("Body", (0.22, 0.6), "#F2F2F2", (0, -0.1, 0), 5),
            kit.sprite("Nose", (0.2, 0.2), "#EB5757", (0, 0.22, 0), 5, shape="Circle")]),
        kit.node("Flag", (0.45, -0.45, 0), [], [
            kit.sprite("Pole", (0.02, 0.3), "#FFFFFF", (0, 0.15, 0), 6),
            kit.sprite("Cloth", (0.14, 0.09), "#F2C94C", (0.07, 0.25, 0), 6)]),
        kit.node("RewardBox", (0, 0.55, 0), [], [
            kit.sprite("Glow", (0.7, 0.7), "#F2C94C66", (0, 0.15, 0.5), 2, shape="Circle"),
            kit.node("Holder", (0, 0, 0))], active=False),
    ])


def landing_view(kit):
    c = kit.color
    root = kit.ref("", NS + "ZorbitLandingViewInformer")
    # In the lower right corner, clear of the rocket that lands in the middle.
    close = kit.button("CloseButton", kit.rect((220, 220), (-180, 180), (1, 0)),
                       c(0.3, 0.8, 0.45), on_click=kit.call(root, "OnCloseButtonClicked"),
                       icon="Check")
    close["active"] = False
    kit.back_key(close)
    return kit.ui("ZorbitLandingView", kit.stretch(), [
        kit.comp(NS + "ZorbitLandingViewInformer", CloseBtn=kit.ref("CloseButton"))], [close])


# ---- the module's interface ---------------------------------------------------------------------

def documents(kit):
    result = part_documents(kit)
    result.update(shape_documents())
    result[HANGAR] = hangar(kit)
    result[HANGAR_VIEW] = hangar_view(kit)
    result[LAUNCHING] = launching(kit)
    result[LAUNCHING_VIEW] = launching_view(kit)
    result[LAUNCHING_CONTROLLER] = launching_animator(kit)
    result[LANDING] = landing(kit)
    result[LANDING_VIEW] = landing_view(kit)
    result[LANDING_CONTROLLER] = landing_animator(kit)
    for planet in kit.PLANETS:
        result[landing_planet(kit, planet)] = kit.node(planet.name, (0, 0, 0), [], [
            kit.sprite("Surface", (3.0, 1.8), planet.colour, (0, 0, 0), -5, shape="Circle")])
        result["Blueprints/%sBlueprint.asset" % planet.name] = {
            "type": NS + "ZorbitRocketBlueprintConfig",
            "fields": {"_rocketLenght": BLUEPRINTS.get(planet.id, 1)}}
    for name, seconds, frequency, glide, volume, looping in SOUNDS:
        result.update(kit.sound_documents(name, seconds, frequency, glide, volume, looping))
    for name, seconds, frequency, glide in CLIPS:
        result[clip(name)] = kit.tone(seconds, frequency, glide=glide)
    for name, line in VOICES:
        _, sound = kit.localized_sound_documents(voice(name), line)
        result.update(sound)
    return result


def localized_documents(kit):
    result = {}
    for name, line in VOICES:
        spoken, _ = kit.localized_sound_documents(voice(name), line)
        result.update(spoken)
    return result


def config_fields(kit):
    return {"hangarView": kit.asset(HANGAR_VIEW), "landingView": kit.asset(LANDING_VIEW),
            "spaceLaunchingViewInformer": kit.asset(LAUNCHING_VIEW),
            "_hangarInformerPrefab": kit.asset(HANGAR),
            "_launchingInformerPrefab": kit.asset(LAUNCHING),
            "_landingInformerPrefab": kit.asset(LANDING),
            "_commandCenters": options_of(kit, "CommandCenter"),
            "_fuelTanks": options_of(kit, "FuelTank"), "_engines": options_of(kit, "Engine")}


def level_fields(kit, planet):
    return {"_blueprint": kit.asset("Blueprints/%sBlueprint.asset" % planet.name),
            "_planetLanding": kit.asset(landing_planet(kit, planet))}


def mission_fields(kit, planet, index):
    rewards = REWARDS.get(planet.id, [])
    if index >= len(rewards):
        return {}
    return {"Reward": kit.asset(PARTS + rewards[index] + ".asset")}
