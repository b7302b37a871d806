"""The chemistry laboratory's instruments and the elements' objects inside them, for
make_chemistry_content.py:
  instruments(kit)        the carousel's four nodes in order: the battery (a slider, a voltmeter
                          needle, a lamp with two glow layers, sparking wires), the burner (a
                          slider for the flame, a hot plate), the make machine (a start button, a
                          machine whose skeleton carries the "Monitor" bone) and the teleport (a
                          start button, its activation animation calling InvokeStartTeleport and
                          InvokeEndActivation);
  level_settings          each element's objects in the teleport (every element), the battery and
                          the burner (the metals and phosphorus), the make machine (copper and
                          sodium) and phosphorus' light switch, a custom instrument;
  documents               in the game's bundle below "Chemistry/Lab/": those objects, their
                          animator controllers, the machine's skeleton and the sounds, so that a
                          laboratory opens on whatever element bundle is on the device;
  experiment, element_documents
                          gold's chest with three locks, "Chemistry/Experiments/GoldChest.prefab"
                          in gold's bundle (AurumChemistryMiniGame; the tap on the freed element
                          calls the host's CommandFinish).
Writes only its own files."""

import math
import struct
import zlib

COPPER, SODIUM, PHOSPHORUS, IRON, GOLD, MERCURY = 29, 11, 15, 26, 79, 80
LAB = "Laboratory"
FOLDER = "Lab/"
ANIMATIONS = FOLDER + "Animations/"
SOUNDS = FOLDER + "Sounds/"
GOLD_EXPERIMENT = "Experiments/GoldChest.prefab"
BATTERY_ELEMENTS = (COPPER, SODIUM, IRON, GOLD, MERCURY)
BURNER_ELEMENTS = (COPPER, SODIUM, PHOSPHORUS, IRON, GOLD)
MAKE_MACHINE_ELEMENTS = (COPPER, SODIUM)
# The colour each element burns with.
FLAMES = {COPPER: "#2ECC71", SODIUM: "#F9D71C", IRON: "#FF8A00"}
# The slider's track: from x -3 to 3, below the element.
TRACK_Y, TRACK_WIDTH = -2.9, 6.0
BORDERS = [0.25, 0.5, 0.75]
ANIMATOR = "Platform.Animator"


def lab_file(element, kind):
    return "%s%s/%s.prefab" % (FOLDER, element.name, kind)


# ---- animator documents ---------------------------------------------------------------------

def clip(name, seconds, curves=(), events=(), wrap="Once"):
    return {"name": name, "length": seconds, "wrapMode": wrap, "curves": list(curves),
            "events": list(events)}


def scale(path, keys):
    return [{"path": path, "type": "Transform", "property": p, "keys": [list(k) for k in keys]}
            for p in ("m_LocalScale.x", "m_LocalScale.y")]


def active(path, keys):
    return {"path": path, "type": "GameObject", "property": "m_IsActive",
            "keys": [list(k) for k in keys]}


def event(time, function):
    return {"time": time, "function": function}


def state(name, transitions=(), behaviours=()):
    value = {"name": name, "motion": name, "transitions": list(transitions)}
    if behaviours:
        value["behaviours"] = list(behaviours)
    return value


def when(parameter, to, mode="If", threshold=None):
    condition = {"mode": mode, "parameter": parameter}
    if threshold is not None:
        condition["threshold"] = threshold
    return {"to": to, "conditions": [condition]}


def after(to, exit_time=1.0):
    return {"to": to, "exitTime": exit_time, "hasExitTime": True}


def reactor(tag):
    return {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
            "fields": {"normalizedTime": 0.0, "_tag": tag}}


def parameter(name, kind, default=None):
    value = {"name": name, "type": kind}
    if default is not None:
        value["default"] = default
    return value


def layer(name, default, states, any_state=(), weight=None):
    value = {"name": name, "defaultState": default, "states": list(states),
             "anyStateTransitions": list(any_state)}
    if weight is not None:
        value["defaultWeight"] = weight
    return value


def controller(name, parameters, clips, layers):
    return {"name": name, "parameters": list(parameters), "clips": list(clips),
            "layers": list(layers)}


FOCUSED = parameter("Focused", "Bool")
BOB = clip("Idle", 2.0, scale("Body", [(0, 1.0), (1.0, 1.06), (2.0, 1.0)]), wrap="Loop")


def controllers():
    teleport_element = controller("TeleportElement", [
        FOCUSED, parameter("Interacting", "Trigger"), parameter("StartTeleport", "Trigger")], [
        BOB, clip("Charge", 0.5, scale("Body", [(0, 1.0), (0.25, 1.25), (0.5, 1.15)])),
        clip("Vanish", 0.4, scale("Body", [(0, 1.15), (0.4, 0.0)]))], [
        layer("Base Layer", "Idle", [state("Idle"), state("Charge"), state("Vanish")], [
            when("Interacting", "Charge"), when("StartTeleport", "Vanish")])])
    battery_element = controller("BatteryElement", [
        FOCUSED, parameter("ElectricStrenght", "Float")], [
        BOB, clip("Charged", 0.6, scale("Body", [(0, 1.0), (0.3, 1.12), (0.6, 1.0)]) +
                  [active("Glow", [(0, 1.0)])], wrap="Loop")], [
        layer("Base Layer", "Idle", [
            state("Idle", [when("ElectricStrenght", "Charged", "Greater", 0.5)]),
            state("Charged", [when("ElectricStrenght", "Idle", "Less", 0.5)])])])
    heat = [parameter(name, "Float") for name in
            ("HeatIntensity", "DelayedBurnIntensity", "BurnIntensity", "MaxBurnIntensity")]
    # Warm from 0.3, a flame of the element's colour at full heat for 2 s, then the heat is let
    # go (its reactor); "CleanUp" puffs the element back to cold.
    burner_element = controller("BurnerElement", [FOCUSED, parameter("CleanUp", "Trigger")] + heat, [
        BOB, clip("Warm", 1.0, [active("Glow", [(0, 1.0)])], wrap="Loop"),
        clip("Hot", 2.0, [active("Glow", [(0, 1.0)]), active("Flame", [(0, 1.0)])] +
             scale("Flame", [(0, 0.6), (1.0, 1.2), (2.0, 0.9)])),
        clip("Cooling", 1.0, [active("Glow", [(0, 1.0)])], wrap="Loop"),
        clip("CleanUp", 0.5, scale("Body", [(0, 1.0), (0.25, 0.8), (0.5, 1.0)]))], [
        layer("Base Layer", "Idle", [
            state("Idle", [when("HeatIntensity", "Warm", "Greater", 0.3)]),
            state("Warm", [when("HeatIntensity", "Hot", "Greater", 0.9),
                           when("HeatIntensity", "Idle", "Less", 0.3)]),
            state("Hot", [after("Cooling")]),
            state("Cooling", [when("HeatIntensity", "Idle", "Less", 0.3)],
                  [reactor("ResetHeatIntensity")]),
            state("CleanUp", [after("Idle")])], [when("CleanUp", "CleanUp")])])
    machine = controller("MakeMachine", [
        parameter("Interacting", "Trigger"), parameter("SwitchOff", "Bool")], [
        clip("Idle", 1.0),
        clip("Working", 2.2, scale("Body", [(0, 1.0), (0.3, 1.04), (0.6, 0.97), (0.9, 1.04),
                                            (1.2, 0.97), (1.5, 1.04), (2.2, 1.0)]) +
             [active("Lights", [(0, 1.0), (2.1, 0.0)])])], [
        layer("Base Layer", "Idle", [state("Idle", [when("Interacting", "Working")]),
                                     state("Working", [after("Idle")])])])
    machine_element = controller("MakeMachineElement", [
        FOCUSED, parameter("Interacting", "Trigger")], [
        clip("Idle", 1.0), clip("Making", 2.0, [active("Product", [(0, 0.0), (1.6, 1.0)])] +
                                scale("Product", [(1.6, 0.2), (2.0, 1.0)]),
                                [event(2.0, "CommandSwitchOn")]),
        clip("Made", 1.0, [active("Product", [(0, 1.0)])], wrap="Loop")], [
        layer("Base Layer", "Idle", [
            state("Idle", [when("Interacting", "Making")]),
            state("Making", [after("Made")]),
            state("Made", [when("Interacting", "Making")])])])
    teleport = controller("Teleport", [parameter("Action", "Trigger")], [
        clip("Idle", 1.0),
        clip("Activate", 1.6, [active("Beam", [(0, 1.0), (1.5, 0.0)])] +
             scale("Beam", [(0, 0.2), (0.5, 1.0), (1.5, 1.0)]),
             [event(0.5, "InvokeStartTeleport"), event(1.6, "InvokeEndActivation")])], [
        layer("Base Layer", "Idle", [state("Idle", [when("Action", "Activate")]),
                                     state("Activate", [after("Idle")])])])
    gold_burner = controller("GoldBurner", [FOCUSED, parameter("MoltenIntensity", "Float")] + heat, [
        clip("Bar", 1.0),
        clip("Molten", 1.0, [active("Body", [(0, 0.0)]), active("Puddle", [(0, 1.0)])] +
             scale("Puddle", [(0, 0.6), (1.0, 1.0)]))], [
        layer("Base Layer", "Bar", [
            state("Bar", [when("MoltenIntensity", "Molten", "Greater", 0.6)]),
            state("Molten", [when("MoltenIntensity", "Bar", "Less", 0.05)])])])
    phosphorus_burner = controller("PhosphorusBurner", [
        FOCUSED, parameter("FireIntensity", "Float"), parameter("RedIntensity", "Float"),
        parameter("Glass", "Trigger"), parameter("Tap", "Trigger"),
        parameter("PutGlass", "Trigger")] + heat, [
        clip("White", 1.0),
        clip("Burning", 0.6, [active("Flame", [(0, 1.0)])] +
             scale("Flame", [(0, 0.9), (0.3, 1.15), (0.6, 0.9)]), wrap="Loop"),
        clip("Red", 1.0, [active("Red", [(0, 1.0)])]),
        clip("Open", 1.0),
        clip("Lowering", 0.5, [active("Glass", [(0, 1.0)])] +
             [{"path": "Glass", "type": "Transform", "property": "m_LocalPosition.y",
               "keys": [[0, 2.5], [0.5, 0.2]]}], [event(0.5, "OnInGlass")]),
        clip("Covered", 1.0, [active("Glass", [(0, 1.0)])]),
        clip("Rest", 1.0), clip("Tap", 0.5, scale("Body", [(0, 1.0), (0.25, 1.2), (0.5, 1.0)]))], [
        layer("Base Layer", "White", [
            state("White", [when("FireIntensity", "Burning", "Greater", 0.3),
                            when("RedIntensity", "Red", "Greater", 0.3)]),
            state("Burning", [when("FireIntensity", "White", "Less", 0.3)]),
            state("Red", [when("RedIntensity", "White", "Less", 0.3)])]),
        layer("Glass", "Open", [
            state("Open", [when("PutGlass", "Lowering")]), state("Lowering", [after("Covered")]),
            state("Covered", [when("Glass", "Open")])], weight=1.0),
        layer("Tap", "Rest", [state("Rest"), state("Tap", [after("Rest")])],
              [when("Tap", "Tap")], weight=1.0)])
    light = controller("PhosphorusLight", [
        FOCUSED, parameter("Darkness", "Float"), parameter("Lamp_on", "Bool", True),
        parameter("tap", "Trigger")], [
        clip("Light", 1.0),
        clip("Dark", 1.0, [active("Darkness", [(0, 1.0)]), active("Element/Glow", [(0, 1.0)]),
                           active("Lamp/Bulb", [(0, 0.0)])]),
        clip("Rest", 1.0), clip("Tap", 0.5, scale("Element/Body", [(0, 1.0), (0.25, 1.2),
                                                                   (0.5, 1.0)]))], [
        layer("Base Layer", "Light", [
            state("Light", [when("Lamp_on", "Dark", "IfNot")]),
            state("Dark", [when("Lamp_on", "Light")])]),
        layer("Tap", "Rest", [state("Rest"), state("Tap", [after("Rest")])],
              [when("tap", "Tap")], weight=1.0)])
    return {ANIMATIONS + c["name"] + ".controller": c for c in (
        teleport_element, battery_element, burner_element, machine, machine_element, teleport,
        gold_burner, phosphorus_burner, light)}


def machine_skeleton():
    """The machine's skeleton: only its bones, the monitor's moving while the machine works."""
    return {"bones": [{"name": "root"}, {"name": "Monitor", "parent": "root", "x": 0.0, "y": 1.9}],
            "animations": [{"name": "Idle", "duration": 1.0}]}


# ---- pictures -------------------------------------------------------------------------------

def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def radial(inner, outer, size=32):
    """A round glow from the inner colour at the centre to the outer one, fading out at the rim
    (the instruments tint it only by its alpha)."""
    def pixel(x, y):
        d = min(1.0, math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2))
        colour = [round(a + (b - a) * d) for a, b in zip(inner, outer)]
        return colour + [round(255 * max(0.0, 1.0 - d) ** 0.6)]
    return png(size, size, pixel)


PICTURES = {"Glow": radial((255, 250, 200), (255, 214, 0)),
            "Flame": radial((255, 241, 118), (255, 87, 34)),
            "HotPlate": radial((255, 112, 67), (183, 28, 28)),
            # Tinted by the renderer's colour: an element's flame.
            "Soft": radial((255, 255, 255), (255, 255, 255))}


def picture(kit, name, shown, size, position, order):
    """A node drawing one of the pictures above at that size, unlit until its instrument sets its
    alpha."""
    return kit.node(name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite=kit.asset(FOLDER + "Pictures/%s.png" % shown),
        drawMode="Sliced", size={"x": size[0], "y": size[1]}, color=kit.color(1, 1, 1, 0),
        sortingOrder=order)])


# ---- shared pieces --------------------------------------------------------------------------

def sound(kit, name, clip_file, looping=False):
    """An audio source whose volume the instrument blends (slot 0: its value and distance; slot 1:
    the laboratory's story)."""
    return kit.node(name, (0, 0, 0), [
        kit.comp("Platform.AudioSource", playOnAwake=False, loop=looping, volume=1.0,
                 clip=kit.asset(clip_file)),
        kit.comp("Velmoor.App.BlendableVolumeChanger", _baseVolume=1.0)])


def control(kit, name, position, size, colour, caption, calls, shape="Panel", active_=True,
            order=20):
    return kit.node(name, position, [
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}),
        kit.comp(kit.BUTTON, _pointerClickEvents=[calls] if calls else [])], [
        kit.sprite("Back", size, colour, (0, 0, 0.05), order=order, shape=shape),
        kit.text("Label", caption, 6, (0, 0, 0), "#FFFFFF", order=order + 1)], active=active_)


def hand(kit, name="Hand"):
    return kit.node(name, (0, 0, -2), [], [kit.pointing_hand(91)])


def slider(kit, path):
    """The slider's track (its collider is the range), its pin at the left end and an arrow with
    a hand from the pin to the right end, shown until the slider first moves."""
    half = TRACK_WIDTH / 2
    return kit.node("Slider", (0, TRACK_Y, -0.3), [
        kit.comp("Platform.BoxCollider2D", size={"x": TRACK_WIDTH, "y": 1.0})], [
        kit.sprite("Track", (TRACK_WIDTH, 0.25), "#546E7A", (0, 0, 0.1), order=12),
        kit.node("Pin", (-half, 0, 0), [], [
            kit.sprite("Knob", (0.7, 0.7), "#FF7043", (0, 0, 0), order=13, shape="Circle")]),
        kit.node("End", (half, 0, 0)),
        kit.node("ArrowWithHand", (0, 0, -1), [kit.comp(
            "Velmoor.App.TutorialArrowWithHand",
            _arrowBody=kit.ref(path + "/Slider/ArrowWithHand/Body", "Platform.LineRenderer"),
            _arrowHead=kit.ref(path + "/Slider/ArrowWithHand/Head", "Platform.Transform"),
            _arrowHeadLenght=0.4, _hand=kit.ref(path + "/Slider/ArrowWithHand/Hand"),
            _start=kit.ref(path + "/Slider/Pin", "Platform.Transform"),
            _finish=kit.ref(path + "/Slider/End", "Platform.Transform"),
            _moveTime=1.5, _hideTime=1.0)], [
            kit.node("Body", (0, 0, 0), [kit.comp(
                "Platform.LineRenderer", startWidth=0.12, endWidth=0.12, useWorldSpace=True,
                sortingOrder=80, colorGradient={
                    "colorKeys": [{"color": kit.color(0.3, 0.7, 0.4), "time": 0},
                                  {"color": kit.color(0.95, 0.45, 0.1), "time": 1}],
                    "alphaKeys": [{"alpha": 0.9, "time": 0}, {"alpha": 0.9, "time": 1}]})]),
            kit.sprite("Head", (0.5, 0.5), "#F2994A", order=81, shape="Star"),
            hand(kit)], active=False),
    ])


def slider_fields(kit, path):
    return dict(Pin=kit.ref(path + "/Slider/Pin", "Platform.Transform"),
                ElementRoot=kit.ref(path + "/Element"),
                BoxCollider2D=kit.ref(path + "/Slider", "Platform.BoxCollider2D"),
                RangeBorders=BORDERS, RangeChangeSound=kit.asset(SOUNDS + "Click.wav"),
                InstrumentAudioSource=kit.ref(path + "/Sound", "Platform.AudioSource"),
                RangeChangedAudioSource=kit.ref(path + "/ClickSound", "Platform.AudioSource"),
                _arrowHand=kit.ref(path + "/Slider/ArrowWithHand",
                                   "Velmoor.App.TutorialArrowWithHand"))


def wire(kit, name, start, end):
    """A sparking wire: a line renderer whose width and texture follow the battery's voltage."""
    return kit.node(name, (0, 0, 0), [kit.comp(
        "Platform.LineRenderer", startWidth=0.08, endWidth=0.08, useWorldSpace=False,
        positions=[kit.v3(*start), kit.v3(*end)], sortingOrder=6, colorGradient={
            "colorKeys": [{"color": kit.color(1.0, 0.92, 0.23), "time": 0},
                          {"color": kit.color(1.0, 1.0, 1.0), "time": 1}],
            "alphaKeys": [{"alpha": 1.0, "time": 0}, {"alpha": 1.0, "time": 1}]})])


# ---- the four instruments -------------------------------------------------------------------

def battery(kit):
    path = LAB + "/Battery"
    fields = slider_fields(kit, path)
    fields.update(
        _lampMain=kit.ref(path + "/Lamp/Bulb", "Platform.SpriteRenderer"),
        _lampReplacementWire=kit.ref(path + "/Lamp/PlainWire", "Platform.SpriteRenderer"),
        _lamps=[kit.ref(path + "/Lamp/Bulb/Glow0", "Platform.SpriteRenderer"),
                kit.ref(path + "/Lamp/Bulb/Glow1", "Platform.SpriteRenderer")],
        _batteryArrow=kit.ref(path + "/Meter/Needle", "Platform.Transform"),
        _batteryArrowShadow=kit.ref(path + "/Meter/Shadow", "Platform.Transform"))
    return kit.node("Battery", (0, 0, 0), [kit.comp(kit.NS + "ChemistryBattery", **fields)], [
        kit.sprite("Table", (14.0, 0.4), "#A1887F", (0, -1.9, 1), order=1),
        kit.node("Meter", (-5.0, -0.2, 0), [], [
            kit.sprite("Case", (3.0, 3.2), "#37474F", (0, 0, 0.2), order=2),
            kit.sprite("Dial", (2.4, 1.6), "#ECEFF1", (0, 0.5, 0.1), order=3),
            kit.text("Plus", "+", 8, (-0.9, -1.1, 0), "#FF5252", order=4),
            kit.text("Minus", "-", 8, (0.9, -1.1, 0), "#90CAF9", order=4),
            kit.node("Shadow", (0.05, -0.05, 0.05), [], [
                kit.sprite("Line", (0.1, 1.1), "#90A4AE", (0, 0.55, 0), order=4)]),
            kit.node("Needle", (0, -0.2, 0), [], [
                kit.sprite("Line", (0.1, 1.1), "#D32F2F", (0, 0.55, 0), order=5)])]),
        kit.node("Wires", (0, 0, 0), [kit.comp(kit.NS + "VoltageAnimation")], [
            wire(kit, "ToElement", (-3.5, -0.2, 0), (-1.2, 0.2, 0)),
            wire(kit, "ToLamp", (1.2, 0.2, 0), (3.8, 1.0, 0))]),
        kit.node("Lamp", (5.0, 1.0, 0), [], [
            kit.node("Bulb", (0, 0, 0), [kit.comp(
                "Platform.SpriteRenderer", sprite=kit.picture_asset("Lightbulb"),
                drawMode="Sliced", size={"x": 2.0, "y": 2.0}, color="#FFFFFF",
                sortingOrder=4)], [
                picture(kit, "Glow0", "Glow", (2.4, 2.4), (0, 0, -0.05), 5),
                picture(kit, "Glow1", "Glow", (4.0, 4.0), (0, 0, -0.1), 6)]),
            kit.sprite("PlainWire", (1.8, 0.1), "#FFEB3B", (0, 0, 0), order=4, active=False)]),
        kit.node("Element", (0, 0.2, 0)),
        slider(kit, path),
        sound(kit, "Sound", SOUNDS + "Hum.wav", looping=True),
        sound(kit, "ClickSound", SOUNDS + "Click.wav"),
    ])


def burner(kit):
    path = LAB + "/Burner"
    fields = slider_fields(kit, path)
    fields.update(_plate=kit.ref(path + "/Stand/Plate", "Platform.SpriteRenderer"),
                  _fire=kit.ref(path + "/Stand/Fire", "Platform.SpriteRenderer"))
    return kit.node("Burner", (0, 0, 0), [kit.comp(kit.NS + "ChemistryBurner", **fields)], [
        kit.node("Stand", (0, -1.3, 0), [], [
            kit.sprite("Legs", (3.4, 1.4), "#455A64", (0, -0.8, 0.3), order=1),
            kit.sprite("Top", (3.6, 0.3), "#263238", (0, 0, 0.2), order=2),
            picture(kit, "Plate", "HotPlate", (3.4, 0.6), (0, 0.1, 0.1), 3),
            picture(kit, "Fire", "Flame", (1.8, 1.4), (0, -0.7, 0), 4)]),
        kit.node("Element", (0, 0.2, 0)),
        slider(kit, path),
        sound(kit, "Sound", SOUNDS + "Flame.wav", looping=True),
        sound(kit, "ClickSound", SOUNDS + "Click.wav"),
    ])


def make_machine(kit):
    path = LAB + "/MakeMachine"
    return kit.node("MakeMachine", (0, 0, 0), [kit.comp(
        kit.NS + "ChemistryMakeMachine", ElementRoot=kit.ref(path + "/Element"),
        InstrumentAudioSource=kit.ref(path + "/Sound", "Platform.AudioSource"),
        _startButton=kit.ref(path + "/Start", kit.BUTTON),
        _makeMachineAnimator=kit.ref(path + "/Machine", ANIMATOR))], [
        kit.node("Machine", (0, -0.6, 0), [
            kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "MakeMachine.controller")),
            kit.comp("Platform.SkeletonAnimation",
                     skeletonDataAsset=kit.asset(FOLDER + "Skeletons/MakeMachine.json"),
                     animationName="Idle", loop=True)], [
            kit.node("Body", (0, 0, 0), [], [
                kit.sprite("Case", (6.0, 3.6), "#5C6BC0", (0, 0, 0.3), order=1),
                kit.sprite("Monitor", (2.4, 1.6), "#1A237E", (0, 1.9, 0.2), order=2),
                kit.sprite("Hopper", (1.6, 0.8), "#3949AB", (-2.0, 1.9, 0.2), order=2),
                kit.sprite("Tray", (2.2, 0.3), "#9FA8DA", (0, -1.4, 0.2), order=2)]),
            kit.node("Lights", (0, 0, 0), [], [
                kit.sprite("Lamp%d" % i, (0.3, 0.3), "#FFEB3B", (1.6 + 0.4 * i, 1.2, 0.1),
                           order=3, shape="Circle") for i in range(3)], active=False)]),
        kit.node("Element", (0, 0, -0.2)),
        control(kit, "Start", (4.2, -2.6, -0.4), (1.6, 1.0), "#43A047", "GO", []),
        sound(kit, "Sound", SOUNDS + "Machine.wav", looping=True),
    ])


def teleport(kit):
    path = LAB + "/Teleport"
    return kit.node("Teleport", (0, 0, 0), [
        kit.comp(kit.NS + "ChemistryTeleport", ElementRoot=kit.ref(path + "/Element"),
                 InstrumentAudioSource=kit.ref(path + "/Sound", "Platform.AudioSource"),
                 _startButton=kit.ref(path + "/Start", kit.BUTTON),
                 _teleportAnimator=kit.ref(path, ANIMATOR)),
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "Teleport.controller"))], [
        # Below the experiments' pictures: the teleport stays in the middle under its replay.
        kit.sprite("Pad", (4.0, 0.6), "#26C6DA", (0, -1.6, 0.2), order=-4, shape="Circle"),
        kit.sprite("Ring", (4.4, 0.3), "#00838F", (0, 2.6, 0.2), order=-4),
        kit.node("Beam", (0, 0.5, 0.1), [], [
            kit.sprite("Light", (3.6, 4.2), "#B2EBF2", (0, 0, 0), order=-3)], active=False),
        kit.node("Element", (0, 0.3, 0)),
        control(kit, "Start", (4.2, -2.6, -0.4), (1.6, 1.0), "#8E24AA", "GO", [], order=-3),
        sound(kit, "Sound", SOUNDS + "Teleport.wav", looping=True),
    ])


def instruments(kit):
    return [battery(kit), burner(kit), make_machine(kit), teleport(kit)]


# ---- the elements' objects ------------------------------------------------------------------

def element_body(kit, element, size=2.0, order=8):
    return kit.node("Body", (0, 0, 0), [], [
        kit.character_sprite("Disc", size, element, order=order),
        kit.character_symbol(element, size, order + 1)])


def element_in_teleport(kit, element):
    return kit.node(element.name + "InTeleport", (0, 0, 0), [
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "TeleportElement.controller"))], [
        element_body(kit, element)])


def element_in_battery(kit, element):
    return kit.node(element.name + "InBattery", (0, 0, 0), [
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "BatteryElement.controller"))], [
        kit.sprite("Glow", (2.8, 2.8), "#FFF59D", (0, 0, 0.05), order=7, shape="Circle",
                   active=False),
        element_body(kit, element)])


def element_in_burner(kit, element):
    flame = FLAMES.get(element.id, "#FF7043")
    return kit.node(element.name + "InBurner", (0, 0, 0), [
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "BurnerElement.controller"))], [
        kit.sprite("Glow", (2.6, 2.6), "#FFAB91", (0, 0, 0.05), order=7, shape="Circle",
                   active=False),
        kit.node("Flame", (0, 1.5, 0.02), [kit.comp(
            "Platform.SpriteRenderer", sprite=kit.asset(FOLDER + "Pictures/Soft.png"),
            drawMode="Sliced", size={"x": 2.0, "y": 3.0}, color=flame, sortingOrder=10)],
            active=False),
        element_body(kit, element)])


def gold_in_burner(kit, element):
    return kit.node("GoldInBurner", (0, 0, 0), [
        kit.comp(kit.NS + "AurumChemistryBurner", _animator=kit.ref("", ANIMATOR)),
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "GoldBurner.controller")),
        # A tap casts a new bar.
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.0}),
        kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(
            kit.ref("", kit.NS + "AurumChemistryBurner"), "OnReset")])], [
        # On the plate, 1.4 below the element's slot.
        kit.node("Body", (0, -0.9, 0), [], [
            kit.sprite("Bar", (2.2, 1.0), element.colour, (0, 0, 0), order=8),
            kit.text("Symbol", element.symbol, 7, (0, 0, -0.05), "#FFFFFF", order=9)]),
        kit.sprite("Puddle", (3.0, 0.5), "#FFD54F", (0, -1.2, 0), order=8, shape="Circle",
                   active=False)])


def phosphorus_in_burner(kit, element):
    animator = kit.ref("", ANIMATOR)
    return kit.node("PhosphorusInBurner", (0, 0, 0), [
        kit.comp(kit.NS + "PhosphorusChemistryBurner", _animator=animator,
                 _glassButton=kit.ref("GlassButton"),
                 _burningSound=kit.asset(SOUNDS + "Burning.wav"),
                 _phosphorusPhraseClip=kit.asset(SOUNDS + "PhosphorusPhrase.wav")),
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "PhosphorusBurner.controller"))], [
        kit.node("Body", (0, 0, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 2.0, "y": 2.0}),
            kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(
                kit.ref("", kit.NS + "PhosphorusChemistryBurner"), "OnCharClick")])], [
            kit.sprite("Disc", (2.0, 2.0), "#FAFAFA", (0, 0, 0), order=8, shape="Circle"),
            kit.text("Symbol", element.symbol, 9, (0, 0, -0.05), "#9E9E9E", order=9)]),
        kit.sprite("Red", (2.0, 2.0), "#C62828", (0, 0, -0.02), order=9, shape="Circle",
                   active=False),
        kit.sprite("Flame", (1.8, 2.6), "#FFEE58", (0, 1.7, 0.02), order=10, shape="Circle",
                   active=False),
        kit.sprite("Glass", (3.0, 3.2), "#B3E5FC", (0, 0.2, -0.1), order=11, active=False),
        control(kit, "GlassButton", (2.6, 1.2, -0.3), (1.4, 0.8), "#0288D1", "GLASS",
                [{"target": animator, "method": "SetTrigger", "string": "PutGlass"}]),
    ])


def element_in_make_machine(kit, element):
    product = {COPPER: ("Wire", "#D9822B"), SODIUM: ("Salt", "#FFFFFF")}[element.id]
    return kit.node(element.name + "InMakeMachine", (0, 0, 0), [
        kit.comp(kit.NS + "ChemistryMakeMachineInformer",
                 IconBoneFollower=kit.ref("Icon", "Platform.BoneFollower")),
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "MakeMachineElement.controller"))], [
        kit.node("Icon", (0, 1.3, -0.1), [kit.comp("Platform.BoneFollower")], [
            kit.character_sprite("Disc", 1.2, element, order=8),
            kit.character_symbol(element, 1.2, 9)]),
        kit.node("Product", (0, -1.7, -0.1), [], [
            kit.sprite("Heap", (1.8, 0.8), product[1], (0, 0, 0), order=8, shape="Circle"),
            kit.text("Name", product[0], 5, (0, 0, -0.05), "#333333", order=9)], active=False),
    ])


def phosphorus_light(kit, element):
    """Phosphorus' own instrument: a light switch; in the dark the element glows."""
    light = kit.NS + "PhosphorusChemistryLight"
    return kit.node("PhosphorusLight", (0, 0, 0), [
        kit.comp(light, ElementRoot=kit.ref("Element"), _animator=kit.ref("", ANIMATOR),
                 _phosphorusPhraseClip=kit.asset(SOUNDS + "PhosphorusPhrase.wav"),
                 _lightsOffDelay=8.0, _hand=kit.ref("HandPlace/Hand")),
        kit.comp(ANIMATOR, controller=kit.asset(ANIMATIONS + "PhosphorusLight.controller"))], [
        kit.node("Lamp", (0, 3.0, 0), [], [
            kit.sprite("Cord", (0.08, 1.2), "#424242", (0, 0.8, 0.1), order=2),
            kit.sprite("Shade", (1.6, 0.6), "#616161", (0, 0.1, 0.05), order=3),
            kit.sprite("Bulb", (0.7, 0.7), "#FFF59D", (0, -0.3, 0), order=3, shape="Circle")]),
        kit.sprite("Darkness", (20.0, 11.0), kit.color(0.02, 0.02, 0.1, 0.88), (0, 0, -0.5),
                   order=40, active=False),
        kit.node("Element", (0, -0.6, 0), [], [
            kit.node("Body", (0, 0, 0), [
                kit.comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 2.2}),
                kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(kit.ref("", light),
                                                                    "ClickOnChar")])], [
                kit.character_sprite("Disc", 2.2, element, order=8),
                kit.character_symbol(element, 2.2, 9)]),
            kit.sprite("Glow", (2.8, 2.8), "#B9F6CA", (0, 0, -0.6), order=41, shape="Circle",
                       active=False)]),
        control(kit, "Switch", (4.2, 0.5, -0.7), (1.4, 1.4), "#FFA000", "ON/OFF",
                kit.call(kit.ref("", light), "ClickOnLight"), shape="Circle", order=42),
        kit.node("HandPlace", (4.2, 0.5, -0.8), [], [hand(kit)]),
    ])


def level_settings(kit, element):
    settings = {"ElementInTeleportReference": kit.reference(lab_file(element, "InTeleport"))}
    if element.id in BATTERY_ELEMENTS:
        settings["BatteryEnabled"] = True
        settings["ElementInBatteryReference"] = kit.reference(lab_file(element, "InBattery"))
    if element.id in BURNER_ELEMENTS:
        settings["ElementInBurnerReference"] = kit.reference(lab_file(element, "InBurner"))
    if element.id in MAKE_MACHINE_ELEMENTS:
        settings["ElementInMakeMachineReference"] = kit.reference(
            lab_file(element, "InMakeMachine"))
    if element.id == PHOSPHORUS:
        settings["CustomInstruments"] = [kit.reference(lab_file(element, "Light"))]
    return settings


def element_objects(kit, element):
    documents = {lab_file(element, "InTeleport"): element_in_teleport(kit, element)}
    if element.id in BATTERY_ELEMENTS:
        documents[lab_file(element, "InBattery")] = element_in_battery(kit, element)
    if element.id in BURNER_ELEMENTS:
        made = {GOLD: gold_in_burner, PHOSPHORUS: phosphorus_in_burner}.get(element.id,
                                                                          element_in_burner)
        documents[lab_file(element, "InBurner")] = made(kit, element)
    if element.id in MAKE_MACHINE_ELEMENTS:
        documents[lab_file(element, "InMakeMachine")] = element_in_make_machine(kit, element)
    if element.id == PHOSPHORUS:
        documents[lab_file(element, "Light")] = phosphorus_light(kit, element)
    return documents


def documents(kit):
    made = controllers()
    made[FOLDER + "Skeletons/MakeMachine.json"] = machine_skeleton()
    for name, picture_bytes in PICTURES.items():
        made[FOLDER + "Pictures/%s.png" % name] = picture_bytes
    made[SOUNDS + "Hum.wav"] = kit.tone(1.0, 110)
    made[SOUNDS + "Flame.wav"] = kit.tone(1.0, 180, glide=0.05)
    made[SOUNDS + "Machine.wav"] = kit.tone(1.0, 140)
    made[SOUNDS + "Teleport.wav"] = kit.tone(1.0, 330, glide=0.2)
    made[SOUNDS + "Click.wav"] = kit.tone(0.06, 1200)
    made[SOUNDS + "Burning.wav"] = kit.tone(1.0, 240, glide=0.1)
    made[SOUNDS + "PhosphorusPhrase.wav"] = kit.Speech("Look, I glow in the dark!")
    for element in kit.ELEMENTS:
        made.update(element_objects(kit, element))
    return made


# ---- gold's experiment ----------------------------------------------------------------------

def experiment(kit, element):
    return GOLD_EXPERIMENT if element.id == GOLD else None


# Where each pair's key shows (one of two), and each lock.
KEY_PLACES = [(-4.0, -3.3), (0.0, -3.3), (4.0, -3.3)]
LOCK_PLACES = [(-1.6, 0.3), (0.0, 0.3), (1.6, 0.3)]
KEY_COLOURS = ["#FFD54F", "#B0BEC5"]


def gold_controller():
    keys = ["Key%d" % i for i in range(6)]
    inserts = ["Insert%d" % i for i in range(6)]
    parameters = ([parameter(k, "Bool") for k in keys] + [parameter(t, "Trigger") for t in inserts] +
                  [parameter("ShowKeyHint", "Trigger"), parameter("OpenChest", "Trigger")])
    clips = [clip("Closed", 1.0),
             clip("Open", 0.6, [active("Chest/Lid", [(0, 0.0)])] +
                  scale("Chest", [(0, 1.0), (0.3, 1.08), (0.6, 1.0)])),
             clip("Rest", 1.0),
             clip("Hint", 0.8, scale("Keys", [(0, 1.0), (0.4, 1.12), (0.8, 1.0)]))]
    layers = [layer("Base Layer", "Closed", [state("Closed", [when("OpenChest", "Open")]),
                                             state("Open")]),
              layer("Hint", "Rest", [state("Rest"), state("Hint", [after("Rest")])],
                    [when("ShowKeyHint", "Hint")], weight=1.0)]
    for lock in range(3):
        path = "Chest/Locks/Lock%d/Key" % lock
        clips.append(clip("Fill%d" % lock, 0.6, [active(path, [(0, 1.0)])] +
                          scale(path, [(0, 1.6), (0.6, 1.0)]), [event(0.6, "OnKeyInserted")]))
        layers.append(layer("Lock%d" % lock, "Empty%d" % lock, [
            {"name": "Empty%d" % lock, "motion": "Rest", "transitions": [
                when(inserts[2 * lock], "Filled%d" % lock),
                when(inserts[2 * lock + 1], "Filled%d" % lock)]},
            {"name": "Filled%d" % lock, "motion": "Fill%d" % lock, "transitions": []}],
            weight=1.0))
    return controller("GoldChest", parameters, clips, layers)


def gold_experiment(kit, element):
    bundle = element.bundle()
    game = kit.NS + "AurumChemistryMiniGame"
    host = kit.NS + "ChemistryMiniGameInformer"
    descriptors, key_nodes = [], []
    for i in range(6):
        name = "Keys/Key%d" % i
        descriptors.append({"_collider": kit.ref(name, "Platform.BoxCollider2D"),
                            "_booleanName": "Key%d" % i, "_triggerName": "Insert%d" % i})
        x, y = KEY_PLACES[i // 2]
        key_nodes.append(kit.node("Key%d" % i, (x, y, -0.2), [
            kit.comp("Platform.BoxCollider2D", size={"x": 1.6, "y": 1.2}),
            kit.comp(kit.BUTTON, _pointerClickEvents=[[
                {"target": kit.ref("", game), "method": "OnKeyClick",
                 "object": kit.ref(name)}]])], [
            kit.sprite("Bow", (0.8, 0.8), KEY_COLOURS[i % 2], (-0.4, 0, 0), order=20,
                       shape="Circle"),
            kit.sprite("Blade", (1.0, 0.25), KEY_COLOURS[i % 2], (0.3, 0, 0), order=20)]))
    locks = [kit.node("Lock%d" % i, (x, y, -0.1), [], [
        kit.sprite("Plate", (0.9, 1.1), "#5D4037", (0, 0, 0), order=6),
        kit.sprite("Hole", (0.25, 0.5), "#212121", (0, 0, -0.01), order=7),
        kit.sprite("Key", (0.5, 0.5), "#FFD54F", (0, 0, -0.02), order=8, shape="Circle",
                   active=False)]) for i, (x, y) in enumerate(LOCK_PLACES)]
    return kit.node("GoldExperiment", (0, 0, 0), [
        kit.comp(host, _onStartEvents=[]),
        kit.comp(game, _animator=kit.ref("", ANIMATOR), _keyTipDelay=4.0,
                 _charCollider=kit.ref("Gold"), _hand=kit.ref("Hand"),
                 _keyDescriptors=descriptors,
                 _keyClickedSound={"Clip": kit.asset("Sounds/Key.wav", bundle), "Volume": 1.0,
                                   "Delay": 0.0, "IsLooping": False}),
        kit.comp(ANIMATOR, controller=kit.asset("Animations/GoldChest.controller", bundle))], [
        kit.sprite("Room", (16.0, 9.0), "#FFF8E1", (0, 0, 2), order=0),
        kit.sprite("Floor", (16.0, 2.6), "#D7CCC8", (0, -3.4, 1.5), order=1),
        kit.node("Chest", (0, 0, 0), [], [
            kit.sprite("Box", (6.0, 3.4), "#8D6E63", (0, -0.3, 0.5), order=2),
            kit.sprite("Band", (6.2, 0.3), "#5D4037", (0, 1.2, 0.4), order=3),
            kit.node("Lid", (0, 0, 0), [], [
                kit.sprite("Cover", (5.6, 2.8), "#A1887F", (0, -0.3, 0.3), order=4)]),
            kit.node("Locks", (0, 0, 0), [], locks)]),
        kit.node("Keys", (0, 0, 0), [], key_nodes),
        # The element, touchable once the chest is open; its tap catches it.
        kit.node("Gold", (0, -0.3, -0.3), [
            kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.4}),
            kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(kit.ref("", host),
                                                                "CommandFinish")])], [
            kit.character_sprite("Disc", 2.2, element, order=12),
            kit.character_symbol(element, 2.2, 13)],
            active=False),
        kit.node("Hand", (0, 0, -2), [], [kit.pointing_hand(61)], active=False),
    ])


def element_documents(kit, element):
    if element.id != GOLD:
        return {}
    return {GOLD_EXPERIMENT: gold_experiment(kit, element),
            "Animations/GoldChest.controller": gold_controller(),
            "Sounds/Key.wav": kit.tone(0.25, 660, glide=0.3)}
