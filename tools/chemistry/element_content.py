"""Calcium's, fluorine's and sodium's parts of the chemistry game, for make_chemistry_content.py,
each in its element's own bundle "chemistry-content-level-<symbol>":
  fluorine  "Chemistry/Experiments/FluorineTube.prefab": the character in a tube, pushed out by
            turning a handle (FluorineChemistryMiniGame over a RotatorHandlerUI, four turns
            clockwise); the handle wakes 0.8 s after the show, the pushed-out character is tapped
            and its "Catch" animation calls OnCatched;
            "Chemistry/Instruments/FluorineWater.prefab": the laboratory's fluorine-water
            instrument (FluorineWaterChemistryMiniGame): a tap on the character plays "Tap", a
            blow between OnBlowStart and OnBlowEnd, then OnStandingStart;
  sodium    "Chemistry/Experiments/SodiumCrystals.prefab": three crystals (NatriumChemistryMiniGame)
            shown 0.3 s after the show, visited from the last of the array to the first; the run
            between them ends with OnStartIdleInCrystal, the tap on the freed character calls
            OnCaught;
            "Chemistry/Instruments/SodiumWater.prefab": the glass, valve and flush button of
            NatriumWaterChemistryMiniGame; the jump ends with OnCharacterTouchedWater, a splash
            into too little water jumps back out and calls OnStandingStart;
  calcium   "Chemistry/Instruments/CalciumWater.prefab": the tank, crane, valve and discharge
            button of CalciumWaterChemistryMiniGame; a tap on the character jumps it in
            ("CaJump"), its landing calls ReportCalciumInWater, "CaBackToStart" brings it back.
Calcium has no experiment of its own (make_chemistry_content gives it the bare one). The two
water instruments and the tank are the elements' custom instruments (their level settings' CustomInstruments). The animator
controllers and sounds lie beside them in the same bundle; the water levels, the push and the
calcification show as steps (states chosen by the float parameters). Writes only its own files."""

FLUORINE, SODIUM, CALCIUM = 9, 11, 20
EXPERIMENTS = {FLUORINE: "Experiments/FluorineTube.prefab",
               SODIUM: "Experiments/SodiumCrystals.prefab"}
INSTRUMENTS = {FLUORINE: "Instruments/FluorineWater.prefab",
               SODIUM: "Instruments/SodiumWater.prefab",
               CALCIUM: "Instruments/CalciumWater.prefab"}
UTIL = "Velmoor.Lib.Util."
CHANGER = "Velmoor.App.BlendableVolumeChanger"
# Where the sodium crystals stand, in array order (the character starts in the last).
CRYSTALS = [(-4.5, -1.5), (0.0, -1.5), (4.5, -1.5)]
# (file, seconds, frequency, glide)
SOUNDS = {
    FLUORINE: [("Push", 0.6, 180, 0.2), ("Blow", 1.0, 660, -0.3)],
    SODIUM: [("Run", 0.6, 520, 0.4), ("Hit1", 0.15, 700, 0.0), ("Hit2", 0.15, 800, 0.0),
             ("Hit3", 0.15, 900, 0.0), ("Broken", 0.4, 300, -0.5), ("WaterFlow", 1.0, 240, 0.05),
             ("ValveTurn", 0.4, 150, 0.1), ("Flush", 1.0, 200, -0.4), ("TouchGlass", 0.2, 1200, 0.0),
             ("TouchWater", 0.3, 400, -0.2), ("Dissolve", 2.0, 350, 0.6)],
    CALCIUM: [("WaterFlow", 1.0, 240, 0.05), ("ValveTurn", 0.5, 150, 0.1),
              ("ReleaseWater", 1.0, 200, -0.4), ("Calcified", 1.0, 450, 0.2)],
}


# ---- controller helpers -------------------------------------------------------------------------

def clip(name, seconds, curves=(), events=(), loop=False):
    return {"name": name, "length": seconds, "wrapMode": "Loop" if loop else "Once",
            "curves": list(curves), "events": list(events)}


def position_curve(path, keys):
    """keys: (time, x, y)."""
    return [{"path": path, "type": "Transform", "property": "m_LocalPosition." + axis,
             "keys": [[t, value[i]] for t, *value in keys]} for i, axis in enumerate("xy")]


def scale_curve(path, keys):
    return [{"path": path, "type": "Transform", "property": "m_LocalScale." + axis,
             "keys": [list(k) for k in keys]} for axis in "xy"]


def active(path, value):
    return {"path": path, "type": "GameObject", "property": "m_IsActive",
            "keys": [[0, 1.0 if value else 0.0]]}


def event(time, function):
    return {"time": time, "function": function}


def state(name, transitions=()):
    return {"name": name, "motion": name, "transitions": list(transitions)}


def when(parameter, mode="If", threshold=None):
    condition = {"mode": mode, "parameter": parameter}
    if threshold is not None:
        condition["threshold"] = threshold
    return condition


def to(state_name, *conditions, exit_time=None):
    transition = {"to": state_name, "conditions": list(conditions)}
    if exit_time is not None:
        transition["exitTime"] = exit_time
    return transition


def any_to(state_name, *conditions):
    return {"to": state_name, "conditions": list(conditions), "canTransitionToSelf": False}


def parameters(floats=(), bools=(), triggers=()):
    return ([{"name": n, "type": "Float"} for n in floats] +
            [{"name": n, "type": "Bool"} for n in bools] +
            [{"name": n, "type": "Trigger"} for n in triggers])


def level_layer(name, parameter, steps, path, extra=()):
    """A layer of states "<name>0".. that shows the child of `path` whose index is the step the
    float parameter has reached (steps: the lower bounds after the first)."""
    bounds = [None] + list(steps) + [None]
    states, transitions = [], []
    count = len(steps) + 1
    for i in range(count):
        curves = [active("%s/Step%d" % (path, j), j == i) for j in range(count)]
        states.append(state("%s%d" % (name, i)))
        conditions = []
        if bounds[i] is not None:
            conditions.append(when(parameter, "Greater", bounds[i]))
        if bounds[i + 1] is not None:
            conditions.append(when(parameter, "Less", bounds[i + 1]))
        conditions.extend(extra)
        transitions.append(any_to("%s%d" % (name, i), *conditions))
        states[-1]["_clip"] = clip("%s%d" % (name, i), 0.1, curves)
    return states, transitions


def controller(name, params, layers):
    """layers: (layer name, default state, states, any-state transitions); the clips are the
    states' own ("_clip")."""
    clips, documents = [], []
    for layer_name, default, states, any_state in layers:
        for s in states:
            clips.append(s.pop("_clip"))
        documents.append({"name": layer_name, "defaultState": default, "states": states,
                          "anyStateTransitions": list(any_state), "defaultWeight": 1})
    return {"name": name, "parameters": params, "clips": clips, "layers": documents}


def with_clip(s, c):
    s["_clip"] = c
    return s


def steps(kit, path, sizes, colour, order, y0=0.0):
    """Children "Step<i>" of a level display: a bar of each height, the first empty."""
    children = []
    for i, height in enumerate(sizes):
        children.append(kit.node("Step%d" % i, (0, y0 + height / 2.0, 0), [], [] if height <= 0 else [
            kit.sprite("Fill", (3.4, height), colour, (0, 0, 0), order=order)], active=i == 0))
    return kit.node(path, (0, 0, 0), [], children)


def sound_data(kit, element, name, volume=1.0, looping=False):
    return {"Clip": kit.asset("Sounds/%s.wav" % name, element.bundle()), "Volume": volume,
            "Delay": 0.0, "IsLooping": looping}


def looping_source(kit, element, name):
    """A child with a looping audio source and its blend volumes, silent until the code blends
    it up."""
    return kit.node(name, (0, 0, 0), [
        kit.comp("Platform.AudioSource", playOnAwake=False, loop=True, volume=1.0,
                 clip=kit.asset("Sounds/%s.wav" % name, element.bundle())),
        kit.comp(CHANGER)])


def tap_area(kit, name, position, size, events, collider="Platform.BoxCollider2D",
             children=(), active_=True, extra=()):
    """A tappable child: a collider and a SimpleDraggableBehaviour with its click events."""
    shape = {"size": {"x": size[0], "y": size[1]}} if collider.endswith("BoxCollider2D") else {
        "radius": size[0] / 2.0}
    return kit.node(name, position, [
        kit.comp(collider, **shape),
        kit.comp(kit.BUTTON, _pointerClickEvents=[events] if events else [])] + list(extra),
        list(children), active=active_)


def hand(kit, position=(0, 0, -2)):
    return kit.node("Hand", position, [], [kit.pointing_hand(61)], active=False)


# ---- fluorine -----------------------------------------------------------------------------------

# The push shows in five steps: still in the tube, three steps out, free.
PUSH_STEPS = [0.2, 0.5, 0.8, 0.999]
PUSH_Y = [-1.6, -0.9, -0.2, 0.5, 1.6]


def fluorine_controllers():
    # A chain of steps, each leading on past its upper bound and back below its lower one, so
    # that the catch, once started, is left by nothing.
    push_states = []
    bounds = [None] + PUSH_STEPS + [None]
    for i, y in enumerate(PUSH_Y):
        transitions = []
        if bounds[i + 1] is not None:
            transitions.append(to("Push%d" % (i + 1), when("TubePush", "Greater", bounds[i + 1])))
        if bounds[i] is not None:
            transitions.append(to("Push%d" % (i - 1), when("TubePush", "Less", bounds[i])))
        push_states.append(with_clip(state("Push%d" % i, transitions), clip(
            "Push%d" % i, 0.1, position_curve("Tube/Character", [(0, 0, y)]))))
    catch = with_clip(state("Catch"), clip(
        "Catch", 1.2, position_curve("Tube/Character", [(0, 0, 1.6), (1.2, 0, 1.6)]) +
        scale_curve("Tube/Character", [(0, 1.0), (0.6, 1.5), (1.2, 1.3)]),
        [event(1.2, "OnCatched")]))
    push_any = [any_to("Catch", when("Catch"))]
    tip = [with_clip(state("TipHidden"), clip("TipHidden", 0.1, [active("Handle/Tip", False)])),
           with_clip(state("TipShown"), clip("TipShown", 0.8, [active("Handle/Tip", True)] +
                                             scale_curve("Handle/Tip", [(0, 1.0), (0.4, 1.3),
                                                                        (0.8, 1.0)]), loop=True))]
    tube = controller("FluorineTube", parameters(["TubePush"], ["ShowTip"], ["Catch"]), [
        ("Push", "Push0", push_states + [catch], push_any),
        ("Tip", "TipHidden", tip, [any_to("TipShown", when("ShowTip")),
                                   any_to("TipHidden", when("ShowTip", "IfNot"))])])
    blow = with_clip(state("Blow", [to("Standing", exit_time=1.0)]), clip(
        "Blow", 1.6, scale_curve("Character/Breath", [(0, 0.0), (0.8, 1.6), (1.4, 0.0)]) +
        scale_curve("Character", [(0, 1.0), (0.3, 1.2), (1.3, 1.2), (1.6, 1.0)]),
        [event(0.1, "OnBlowStart"), event(1.4, "OnBlowEnd"), event(1.55, "OnStandingStart")]))
    standing = with_clip(state("Standing", [to("Blow", when("Tap"))]), clip(
        "Standing", 1.0, scale_curve("Character/Breath", [(0, 0.0)])))
    water = controller("FluorineWater", parameters(triggers=["Tap"]),
                       [("Base Layer", "Standing", [standing, blow], [])])
    return {"Animations/FluorineTube.controller": tube,
            "Animations/FluorineWater.controller": water}


def fluorine_experiment(kit, element):
    bundle = element.bundle()
    game = kit.NS + "FluorineChemistryMiniGame"
    animator = kit.ref("", "Platform.Animator")
    return kit.node("FluorineExperiment", (0, 0, 0), [
        kit.comp(kit.NS + "ChemistryMiniGameInformer", _onStartEvents=[{
            "Delay": 0.8, "EngineEvent": kit.call(kit.ref("", game), "OnStartRotatingHandler")}]),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/FluorineTube.controller", bundle)),
        kit.comp(game, _animator=animator, _characterCollider=kit.ref("Tube/Character/Tap"),
                 _rotator=kit.ref("Handle", kit.NS + "RotatorHandlerUI"),
                 _pushCharSound=sound_data(kit, element, "Push"), _pushParamStart=0.2,
                 _targetRotationAngle=-1440.0, _finishDelay=3.0)], [
        kit.sprite("Wall", (16.0, 9.0), "#F1F8E9", (0, 0, 2), order=0),
        kit.node("Tube", (-2.0, 0, 0), [], [
            kit.sprite("Glass", (2.6, 5.0), "#E1F5FE", (0, -0.6, 0.5), order=1),
            kit.node("Character", (0, PUSH_Y[0], 0), [], [
                kit.character_sprite("Body", 1.8, element, order=3),
                kit.character_symbol(element, 1.8, 4),
                tap_area(kit, "Tap", (0, 0, -0.5), (1.8, 1.8),
                         [{"target": animator, "method": "SetTrigger", "string": "Catch"}],
                         active_=False)]),
            kit.sprite("Front", (2.8, 0.4), "#90A4AE", (0, 1.9, 0.2), order=5)]),
        kit.node("Handle", (3.0, -0.5, -0.5), [
            kit.comp(kit.NS + "RotatorHandlerUI", _rotationCenter=kit.ref("Handle"),
                     _dragger=kit.ref("Handle/Knob", UTIL + "DraggableObject"),
                     _rotator=kit.ref("Handle/Crank"), _smoothTime=0.05,
                     _rotationInitialAngle=0.0)], [
            kit.sprite("Hub", (0.8, 0.8), "#607D8B", (0, 0, 0.1), order=6, shape="Circle"),
            kit.node("Crank", (0, 0, 0), [], [
                kit.sprite("Arm", (1.6, 0.3), "#78909C", (0.8, 0, 0.05), order=7)]),
            kit.node("Knob", (1.6, 0, -0.1), [
                kit.comp("Platform.CircleCollider2D", radius=0.6),
                kit.comp(UTIL + "DraggableObject", Centered=True)], [
                kit.sprite("Grip", (0.8, 0.8), "#FF7043", (0, 0, 0), order=8, shape="Circle")]),
            kit.node("Tip", (0, 2.0, -0.2), [], [
                kit.icon_node("Rotate", 1.0, order=9, tint="#FF7043", node="Arrow")], active=False)]),
    ])


def fluorine_water(kit, element):
    bundle = element.bundle()
    water = kit.NS + "FluorineWaterChemistryMiniGame"
    return kit.node("FluorineWater", (0, 0, 0), [
        kit.comp("Platform.Animator", keepAnimatorStateOnDisable=True,
                 controller=kit.asset("Animations/FluorineWater.controller", bundle)),
        kit.comp(water, _animator=kit.ref("", "Platform.Animator"),
                 _characterCollider=kit.ref("Character", "Platform.CircleCollider2D"),
                 _blowSound=sound_data(kit, element, "Blow"), _hand=kit.ref("Hand"))], [
        kit.sprite("Stand", (6.0, 4.0), "#B0BEC5", (0, -1.0, 1), order=1),
        kit.sprite("Water", (4.0, 1.2), "#4FC3F7", (0, -2.2, 0.5), order=2),
        tap_area(kit, "Character", (-0.5, -0.6, 0), (1.6, 1.6),
                 kit.call(kit.ref("", water), "OnCharacterClick"),
                 collider="Platform.CircleCollider2D", children=[
                     kit.character_sprite("Body", 1.6, element, order=3),
                     kit.character_symbol(element, 1.6, 4),
                     kit.node("Breath", (1.4, 0, 0), [], [
                         kit.sprite("Puff", (1.0, 0.7), "#E1F5FE", (0, 0, 0), order=5,
                                    shape="Circle")], scale=(0.0, 0.0))]),
        hand(kit, (-0.5, -0.6, -2)),
    ])


# ---- sodium -------------------------------------------------------------------------------------

def sodium_controllers():
    # The character starts in the last crystal and runs towards the first.
    xs = [x for x, _ in CRYSTALS]
    y = CRYSTALS[0][1]
    states = [with_clip(state("In3", [to("Run2", when("next"))]),
                        clip("In3", 0.1, position_curve("Character", [(0, xs[2], y)])))]
    states.append(with_clip(state("Run2", [to("In2", exit_time=1.0)]), clip(
        "Run2", 0.8, position_curve("Character", [(0, xs[2], y), (0.4, (xs[2] + xs[1]) / 2, y + 1.2),
                                                  (0.8, xs[1], y)]),
        [event(0.8, "OnStartIdleInCrystal")])))
    states.append(with_clip(state("In2", [to("Run1", when("next"))]),
                            clip("In2", 0.1, position_curve("Character", [(0, xs[1], y)]))))
    states.append(with_clip(state("Run1", [to("In1", exit_time=1.0)]), clip(
        "Run1", 0.8, position_curve("Character", [(0, xs[1], y), (0.4, (xs[1] + xs[0]) / 2, y + 1.2),
                                                  (0.8, xs[0], y)]),
        [event(0.8, "OnStartIdleInCrystal")])))
    states.append(with_clip(state("In1"), clip("In1", 0.1, position_curve("Character",
                                                                        [(0, xs[0], y)]))))
    states.append(with_clip(state("Catch"), clip(
        "Catch", 1.2, position_curve("Character", [(0, xs[0], y), (1.2, xs[0], y + 1.0)]) +
        scale_curve("Character", [(0, 1.0), (0.6, 1.5), (1.2, 1.3)]))))
    crystals = controller("SodiumCrystals", parameters(
        triggers=["Tap_crystall_1", "Tap_crystall_2", "Tap_crystall_3", "next", "Catch"]),
        [("Base Layer", "In3", states, [any_to("Catch", when("Catch"))])])

    outside, glass = (3.0, -1.0), (-0.8, -1.2)
    character = [
        with_clip(state("Standing", [to("Jump", when("NaJump"))]),
                  clip("Standing", 0.1, position_curve("Character", [(0, outside[0], outside[1])]) +
                       scale_curve("Character", [(0, 1.0)]))),
        with_clip(state("Jump", [to("Swim", when("NaSwim"), exit_time=1.0),
                                 to("JumpBack", exit_time=1.0)]), clip(
            "Jump", 0.7, position_curve("Character", [(0, outside[0], outside[1]),
                                                      (0.35, 1.1, 1.8), (0.7, glass[0], glass[1])]),
            [event(0.6, "OnCharacterTouchedWater")])),
        with_clip(state("JumpBack", [to("Standing", exit_time=1.0)]), clip(
            "JumpBack", 0.7, position_curve("Character", [(0, glass[0], glass[1]),
                                                          (0.35, 1.1, 1.8),
                                                          (0.7, outside[0], outside[1])]),
            [event(0.65, "OnStandingStart")])),
        with_clip(state("Swim", [to("Dissolved", when("NaWaterLevel", "Greater", 0.99))]), clip(
            "Swim", 1.0, position_curve("Character", [(0, glass[0], glass[1]),
                                                      (0.5, glass[0] + 0.3, glass[1] - 0.2),
                                                      (1.0, glass[0], glass[1])]), loop=True)),
        with_clip(state("Dissolved"), clip(
            "Dissolved", 0.1, position_curve("Character", [(0, glass[0], glass[1])]) +
            scale_curve("Character", [(0, 0.0)]))),
        with_clip(state("Return", [to("Standing", exit_time=1.0)]), clip(
            "Return", 0.6, position_curve("Character", [(0, outside[0], outside[1])]) +
            scale_curve("Character", [(0, 0.0), (0.6, 1.0)]))),
    ]
    water_states, water_any = level_layer("Water", "WaterCapLevel", [0.02, 0.25, 0.5, 0.75],
                                          "Glass/Water")
    button = [with_clip(state("ButtonOff"), clip("ButtonOff", 0.1, [active("Flush/Glow", False)])),
              with_clip(state("ButtonOn"), clip("ButtonOn", 0.1, [active("Flush/Glow", True)]))]
    hints = [with_clip(state("NoHint"), clip("NoHint", 0.1, scale_curve("Valve", [(0, 1.0)]) +
                                             scale_curve("Flush", [(0, 1.0)]))),
             with_clip(state("CraneHint", [to("NoHint", exit_time=1.0)]), clip(
                 "CraneHint", 0.8, scale_curve("Valve", [(0, 1.0), (0.4, 1.25), (0.8, 1.0)]))),
             with_clip(state("ButtonHint", [to("NoHint", exit_time=1.0)]), clip(
                 "ButtonHint", 0.8, scale_curve("Flush", [(0, 1.0), (0.4, 1.25), (0.8, 1.0)])))]
    water = controller("SodiumWater", parameters(
        ["NaWaterLevel", "WaterFlowStrength", "WaterCapLevel"],
        ["NaSwim", "WaterDischargeButtonEnabled"],
        ["NaJump", "NaBackToStart", "WaterDischargeButtonPressed", "ShowCraneHint",
         "ShowButtonHint"]), [
        ("Base Layer", "Standing", character, [any_to("Return", when("NaBackToStart"))]),
        ("Water", "Water0", water_states, water_any),
        ("Button", "ButtonOff", button, [
            any_to("ButtonOn", when("WaterDischargeButtonEnabled")),
            any_to("ButtonOff", when("WaterDischargeButtonEnabled", "IfNot"))]),
        ("Hints", "NoHint", hints, [any_to("CraneHint", when("ShowCraneHint")),
                                    any_to("ButtonHint", when("ShowButtonHint"))])])
    return {"Animations/SodiumCrystals.controller": crystals,
            "Animations/SodiumWater.controller": water}


def sodium_experiment(kit, element):
    bundle = element.bundle()
    game = kit.NS + "NatriumChemistryMiniGame"
    animator = kit.ref("", "Platform.Animator")
    crystals = []
    for i, (x, y) in enumerate(CRYSTALS):
        name = "Crystal%d" % (i + 1)
        crystals.append(tap_area(kit, name, (x, y, -0.3), (2.2, 2.6), [
            {"target": kit.ref("", game), "method": "OnCrystalClick", "object": kit.ref(name)}],
            extra=[kit.comp(UTIL + "ToggleActive")], children=[
                kit.sprite("Shard", (2.0, 2.6), "#B39DDB", (0, 0, 0), order=5, shape="Circle"),
                kit.sprite("Shine", (0.5, 1.2), "#EDE7F6", (-0.4, 0.3, -0.05), order=6)]))
    show_crystals = [{"target": kit.ref("Crystal%d" % (i + 1), UTIL + "ToggleActive"),
                      "method": "ToggleState"} for i in range(len(CRYSTALS))]
    return kit.node("SodiumExperiment", (0, 0, 0), [
        kit.comp(kit.NS + "ChemistryMiniGameInformer", _onStartEvents=[{
            "Delay": 0.3, "EngineEvent": show_crystals}]),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/SodiumCrystals.controller", bundle)),
        kit.comp(game, _animator=animator, _characterCollider=kit.ref("Character/Tap"),
                 _crystals=[kit.ref("Crystal%d" % (i + 1)) for i in range(len(CRYSTALS))],
                 _hand=kit.ref("Hand"), _runSound=sound_data(kit, element, "Run"),
                 _crystalHitSounds=[sound_data(kit, element, "Hit%d" % i) for i in (1, 2, 3)],
                 _crystalDestroyedSound=sound_data(kit, element, "Broken"), _finishDelay=3.0)], [
        kit.sprite("Cave", (16.0, 9.0), "#EDE7F6", (0, 0, 2), order=0),
        kit.sprite("Floor", (16.0, 2.5), "#9575CD", (0, -3.6, 1), order=1),
        kit.node("Character", (CRYSTALS[2][0], CRYSTALS[2][1], 0), [], [
            kit.character_sprite("Body", 1.4, element, order=3),
            kit.character_symbol(element, 1.4, 4),
            tap_area(kit, "Tap", (0, 0, -0.6), (1.6, 1.6), [
                {"target": kit.ref("", game), "method": "OnCaught"},
                {"target": animator, "method": "SetTrigger", "string": "Catch"}],
                active_=False)]),
    ] + crystals + [hand(kit)])


def sodium_water(kit, element):
    bundle = element.bundle()
    water = kit.NS + "NatriumWaterChemistryMiniGame"
    me = kit.ref("", water)
    return kit.node("SodiumWater", (0, 0, 0), [
        kit.comp("Platform.Animator", keepAnimatorStateOnDisable=True,
                 controller=kit.asset("Animations/SodiumWater.controller", bundle)),
        kit.comp(water, _waterIncrease=1.5, _waterMediumLevel=0.5,
                 _waterNatriumLevelIncrease=3.0, _flushingTime=2.0,
                 _animator=kit.ref("", "Platform.Animator"),
                 _characterCollider=kit.ref("Character", "Platform.CircleCollider2D"),
                 _buttonCollider=kit.ref("Flush", "Platform.BoxCollider2D"),
                 _valveBone=kit.ref("Valve/Wheel"), _valveHintDelay=6.0, _buttonHintDelay=6.0,
                 _hand=kit.ref("Hand"),
                 _waterFlowSound=sound_data(kit, element, "WaterFlow", looping=True),
                 _valveTurnSound=sound_data(kit, element, "ValveTurn"),
                 _waterFlushSound=sound_data(kit, element, "Flush"),
                 _touchedGlassSound=sound_data(kit, element, "TouchGlass"),
                 _touchedWaterSound=sound_data(kit, element, "TouchWater"),
                 _dissolvedInWaterSound=sound_data(kit, element, "Dissolve"))], [
        kit.sprite("Stand", (8.0, 4.6), "#B0BEC5", (0, -1.0, 1), order=1),
        kit.node("Glass", (-0.8, -1.2, 0), [], [
            kit.sprite("Back", (3.6, 3.2), "#E1F5FE", (0, 0, 0.4), order=2),
            steps(kit, "Water", [0.0, 0.7, 1.4, 2.1, 2.9], "#4FC3F7", 3, y0=-1.5)]),
        kit.node("Pipe", (-0.8, 1.4, 0), [], [
            kit.sprite("Spout", (0.4, 1.2), "#90A4AE", (0, 0, 0.2), order=4)]),
        kit.node("Valve", (-2.4, 1.8, -0.2), [
            kit.comp("Platform.CircleCollider2D", radius=0.7),
            kit.comp(kit.BUTTON, _pointerDownEvents=[kit.call(me, "OnValveDragStart")],
                     _pointerUpEvents=[kit.call(me, "OnValveDragEnd")])], [
            kit.node("Wheel", (0, 0, 0), [], [
                kit.sprite("Rim", (1.3, 1.3), "#EF5350", (0, 0, 0), order=6, shape="Circle"),
                kit.sprite("Spoke", (1.2, 0.2), "#FFFFFF", (0, 0, -0.05), order=7)])]),
        tap_area(kit, "Character", (3.0, -1.0, -0.3), (1.4, 1.4),
                 kit.call(me, "OnCharacterClick"), collider="Platform.CircleCollider2D",
                 children=[
                     kit.character_sprite("Body", 1.4, element, order=8),
                     kit.character_symbol(element, 1.4, 9)]),
        tap_area(kit, "Flush", (2.8, 1.6, -0.2), (1.6, 0.9), kit.call(me, "OnFlushClick"),
                 children=[
                     kit.sprite("Back", (1.6, 0.9), "#78909C", (0, 0, 0), order=6),
                     kit.sprite("Glow", (1.4, 0.7), "#66BB6A", (0, 0, -0.05), order=7,
                                active=False)]),
        hand(kit),
    ])


# ---- calcium ------------------------------------------------------------------------------------

def calcium_controllers():
    outside, inside = (3.4, -1.6), (-0.4, -1.4)
    character = [
        with_clip(state("Outside", [to("Jump", when("CaJump"))]), clip(
            "Outside", 0.1, position_curve("Calcium", [(0, outside[0], outside[1])]))),
        with_clip(state("Jump", [to("InWater", exit_time=1.0)]), clip(
            "Jump", 0.7, position_curve("Calcium", [(0, outside[0], outside[1]), (0.35, 1.5, 1.6),
                                                    (0.7, inside[0], inside[1])]),
            [event(0.7, "ReportCalciumInWater")])),
        with_clip(state("InWater", [to("Back", when("CaBackToStart"))]), clip(
            "InWater", 1.0, position_curve("Calcium", [(0, inside[0], inside[1]),
                                                       (0.5, inside[0], inside[1] + 0.15),
                                                       (1.0, inside[0], inside[1])]), loop=True)),
        with_clip(state("Back", [to("Outside", exit_time=1.0)]), clip(
            "Back", 0.7, position_curve("Calcium", [(0, inside[0], inside[1]), (0.35, 1.5, 1.6),
                                                    (0.7, outside[0], outside[1])]))),
    ]
    hints = [with_clip(state("NoHint"), clip("NoHint", 0.1, scale_curve("Crane", [(0, 1.0)]) +
                                             scale_curve("Discharge", [(0, 1.0)]))),
             with_clip(state("CraneHint", [to("NoHint", exit_time=1.0)]), clip(
                 "CraneHint", 0.8, scale_curve("Crane", [(0, 1.0), (0.4, 1.25), (0.8, 1.0)]))),
             with_clip(state("ButtonHint", [to("NoHint", exit_time=1.0)]), clip(
                 "ButtonHint", 0.8, scale_curve("Discharge", [(0, 1.0), (0.4, 1.25),
                                                              (0.8, 1.0)])))]
    own = controller("CalciumWater", parameters(
        triggers=["CaBackToStart", "CaJump", "ShowCraneHint", "ShowButtonHint"]), [
        ("Base Layer", "Outside", character, []),
        ("Hints", "NoHint", hints, [any_to("CraneHint", when("ShowCraneHint")),
                                    any_to("ButtonHint", when("ShowButtonHint"))])])
    water_states, water_any = level_layer("Water", "WaterCapLevel", [0.02, 0.2, 0.4, 0.7],
                                          "Water")
    milk_states, milk_any = level_layer("Milk", "CalcifiedLevel", [0.1, 0.35, 0.99], "Milk")
    button = [with_clip(state("ButtonOff"), clip("ButtonOff", 0.1, [active("Glow", False)])),
              with_clip(state("ButtonOn"), clip("ButtonOn", 0.1, [active("Glow", True)]))]
    tank = controller("CalciumTank", parameters(
        ["WaterFlowStrength", "WaterCapLevel", "CalcifiedLevel"], ["WaterDischargeButtonEnabled"]),
        [("Water", "Water0", water_states, water_any),
         ("Milk", "Milk0", milk_states, milk_any),
         ("Button", "ButtonOff", button, [
             any_to("ButtonOn", when("WaterDischargeButtonEnabled")),
             any_to("ButtonOff", when("WaterDischargeButtonEnabled", "IfNot"))])])
    return {"Animations/CalciumWater.controller": own, "Animations/CalciumTank.controller": tank}


def calcium_water(kit, element):
    bundle = element.bundle()
    tank = kit.NS + "CalciumWaterChemistryMiniGame"
    changer = lambda name: kit.ref(name, CHANGER)  # noqa: E731
    heights = [0.0, 0.6, 1.2, 1.9, 2.7]
    return kit.node("CalciumWater", (0, 0, 0), [
        kit.comp("Platform.Animator", keepAnimatorStateOnDisable=True,
                 controller=kit.asset("Animations/CalciumWater.controller", bundle)),
        kit.comp(tank, ElementRoot=kit.ref("Tank"), _elementNotInWater=kit.ref("Outside"),
                 _craneButton=kit.ref("Crane", kit.BUTTON),
                 _waterDischargeButton=kit.ref("Discharge", kit.BUTTON),
                 _animator=kit.ref("", "Platform.Animator"), _valveBone=kit.ref("Crane/Valve"),
                 _waterFlowSound=changer("WaterFlow"), _rotateSound=changer("ValveTurn"),
                 _releaseWaterSound=changer("ReleaseWater"), _calcifiedSound=changer("Calcified"),
                 _hand=kit.ref("Hand"))], [
        kit.sprite("Stand", (8.0, 4.6), "#B0BEC5", (0, -1.0, 1), order=1),
        kit.node("Tank", (-0.4, -1.0, 0), [
            kit.comp("Platform.Animator", keepAnimatorStateOnDisable=True,
                     controller=kit.asset("Animations/CalciumTank.controller", bundle))], [
            kit.sprite("Back", (3.8, 3.0), "#E1F5FE", (0, 0, 0.4), order=2),
            steps(kit, "Water", heights, "#4FC3F7", 3, y0=-1.4),
            steps(kit, "Milk", [0.0, 0.9, 1.8, 2.7], "#FAFAFA", 4, y0=-1.4),
            kit.node("Glow", (-2.8, -0.8, 0), [], [
                kit.sprite("Ring", (1.5, 1.0), "#66BB6A", (0, 0, 0.05), order=5)], active=False)]),
        tap_area(kit, "Crane", (-1.6, 1.5, -0.2), (1.6, 1.0), [], children=[
            kit.sprite("Pipe", (1.6, 0.4), "#90A4AE", (0, 0, 0), order=6),
            kit.node("Valve", (-0.5, 0.4, -0.05), [], [
                kit.sprite("Handle", (1.0, 0.25), "#EF5350", (0, 0, 0), order=7)])]),
        tap_area(kit, "Discharge", (-3.2, -1.8, -0.2), (1.3, 0.8), [], children=[
            kit.sprite("Back", (1.3, 0.8), "#78909C", (0, 0, 0), order=6)]),
        kit.node("Outside", (3.4, -1.6, 0)),
        tap_area(kit, "Calcium", (3.4, -1.6, -0.3), (1.4, 1.4), [
            {"target": kit.ref("", "Platform.Animator"), "method": "SetTrigger",
             "string": "CaJump"}], collider="Platform.CircleCollider2D", children=[
            kit.character_sprite("Body", 1.4, element, order=8),
            kit.character_symbol(element, 1.4, 9)]),
        looping_source(kit, element, "WaterFlow"),
        looping_source(kit, element, "ValveTurn"),
        looping_source(kit, element, "ReleaseWater"),
        looping_source(kit, element, "Calcified"),
        hand(kit),
    ])


# ---- the module's entry points ------------------------------------------------------------------

def experiment(kit, element):
    return EXPERIMENTS.get(element.id)


def level_settings(kit, element):
    if element.id not in INSTRUMENTS:
        return {}
    return {"CustomInstruments": [kit.reference(INSTRUMENTS[element.id], element.bundle())]}


def element_documents(kit, element):
    documents = {}
    if element.id == FLUORINE:
        documents.update(fluorine_controllers())
        documents[EXPERIMENTS[FLUORINE]] = fluorine_experiment(kit, element)
        documents[INSTRUMENTS[FLUORINE]] = fluorine_water(kit, element)
    elif element.id == SODIUM:
        documents.update(sodium_controllers())
        documents[EXPERIMENTS[SODIUM]] = sodium_experiment(kit, element)
        documents[INSTRUMENTS[SODIUM]] = sodium_water(kit, element)
    elif element.id == CALCIUM:
        documents.update(calcium_controllers())
        documents[INSTRUMENTS[CALCIUM]] = calcium_water(kit, element)
    for name, seconds, frequency, glide in SOUNDS.get(element.id, []):
        documents["Sounds/%s.wav" % name] = kit.tone(seconds, frequency, glide=glide)
    return documents
