"""The chemistry game's experiments, for make_chemistry_content.py, each in its element's own bundle
"chemistry-content-level-<symbol>":
  bromine  "Chemistry/Experiments/BromineSearch.prefab": a picture where bromine hides, searched
           with a magnifying glass (ChemistryFindBromine and its ChemistryFindBromineMagnifier);
           the glass may be dragged 0.6 s after the show, the "Catched" animation ends the
           experiment (the host's CommandFinish);
  mercury  "Chemistry/Experiments/MercuryMagnet.prefab": the character falls into drops
           ("OnBallsEndDropping" at the end of its fall), a magnet to drag over them
           (MercuryChemistryMiniGame), the magnet's "CharacterFall" reassembles the character
           whose tap ("OnMercuryClick") starts "Catch", which ends the experiment.
  iron     "Chemistry/Experiments/IronMagnet.prefab": three magnet parts to drag onto their places
           (ChemistryMagnetPart, placing allowed 0.5 s after the show), then the magnet
           (ChemistryMagnet) dragged by its grip: low over the pile the hidden iron streams up,
           the element hangs on and rises with it; pulled up high it comes free, and its tap
           ("Catch") ends the experiment;
  hydrogen "Chemistry/Experiments/HydrogenWater.prefab": a water tank with two valves
           (ChemistryWater): each valve's water level is an animator float kept by an
           AnimatorUpdateFloats the valve's layer switches; the water bubbles under the finger;
           the hydrogen above the tank is caught by a tap ("Catch");
  phosphorus "Chemistry/Experiments/PhosphorusFuses.prefab": a matchbox, four fuses to four
           rockets (PhosphorusChemistryMiniGame): the right fuse's rocket lets the element fly
           down ("FlyDown" with "RocketNumber"), its tap ("Catch") ends the experiment; two
           poppers bang on a tap.
Their animator controllers and sounds lie beside them in the same bundle. Writes only its own
files."""

BROMINE, MERCURY = 35, 80
HYDROGEN, PHOSPHORUS, IRON = 1, 15, 26
FILES = {BROMINE: "Experiments/BromineSearch.prefab", MERCURY: "Experiments/MercuryMagnet.prefab",
         IRON: "Experiments/IronMagnet.prefab", HYDROGEN: "Experiments/HydrogenWater.prefab",
         PHOSPHORUS: "Experiments/PhosphorusFuses.prefab"}
UTIL = "Velmoor.Lib.Util."
ANIMATION = "Velmoor.Lib.Animation."
# Where the drops land, on the floor of the picture.
DROPS = [(-4.0, -3.2), (-2.2, -3.6), (-0.4, -3.1), (1.4, -3.5), (3.0, -3.2)]


def experiment(kit, element):
    return FILES.get(element.id)


def clip(name, seconds, curves=(), events=()):
    return {"name": name, "length": seconds, "wrapMode": "Once", "curves": list(curves),
            "events": list(events)}


def scale_curve(path, keys):
    return [{"path": path, "type": "Transform", "property": prop, "keys": [list(k) for k in keys]}
            for prop in ("m_LocalScale.x", "m_LocalScale.y")]


def active_curve(path, keys):
    return {"path": path, "type": "GameObject", "property": "m_IsActive",
            "keys": [list(k) for k in keys]}


def on(parameter):
    return [{"mode": "If", "parameter": parameter}]


def state(name):
    return {"name": name, "motion": name, "transitions": []}


# ---- bromine --------------------------------------------------------------------------------

def bromine_controllers():
    element = {
        "name": "BromineSearch",
        "parameters": [{"name": "Catched", "type": "Trigger"}],
        "clips": [clip("Hidden", 1.0),
                  clip("Catched", 1.2, scale_curve("Bromine", [(0, 1.0), (0.6, 1.6), (1.2, 1.4)]),
                       [{"time": 1.2, "function": "CommandFinish"}])],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden",
                    "states": [state("Hidden"), state("Catched")],
                    "anyStateTransitions": [{"to": "Catched", "conditions": on("Catched")}]}]}
    glass = {
        "name": "Magnifier",
        "parameters": [{"name": "Glow", "type": "Float"}, {"name": "ShowHint", "type": "Trigger"},
                       {"name": "SkipHint", "type": "Trigger"}],
        "clips": [clip("Rest", 1.0),
                  clip("ShowHint", 0.8, scale_curve("", [(0, 1.0), (0.4, 1.2), (0.8, 1.0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Rest",
                    "states": [state("Rest"), state("ShowHint")],
                    "anyStateTransitions": [
                        {"to": "ShowHint", "conditions": on("ShowHint")},
                        {"to": "Rest", "conditions": on("SkipHint")}]}]}
    return {"Animations/BromineSearch.controller": element,
            "Animations/Magnifier.controller": glass}


def bromine(kit, element):
    bundle = element.bundle()
    magnifier = kit.NS + "ChemistryFindBromineMagnifier"
    host = kit.NS + "ChemistryMiniGameInformer"
    return kit.node("BromineExperiment", (0, 0, 0), [
        kit.comp(host, _onStartEvents=[{"Delay": 0.6, "EngineEvent": kit.call(
            kit.ref("Glass", magnifier), "CommandAllowDrag")}]),
        kit.comp(kit.NS + "ChemistryFindBromine", _magnifier=kit.ref("Glass", magnifier),
                 _bromineTransform=kit.ref("Bromine"),
                 _bromineAnimator=kit.ref("", "Platform.Animator")),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/BromineSearch.controller", bundle))], [
        kit.sprite("Picture", (14.0, 8.0), "#F2E6D0", (0, 0, 1), order=1),
        kit.sprite("Bottle", (1.6, 2.4), "#A5D6A7", (-3.5, -1.0, 0.5), order=2),
        kit.sprite("Shelf", (6.0, 0.4), "#8D6E63", (2.0, 1.2, 0.5), order=2),
        kit.node("Bromine", (3.2, -1.8, 0.4), [
            kit.character_renderer(element, 0.8, 3)], [
            kit.character_symbol(element, 0.8, 4)]),
        magnifying_glass(kit, (-5.2, -2.8), kit.asset("Animations/Magnifier.controller", bundle),
                         "#E3F2FD"),
    ])


def magnifying_glass(kit, position, controller, lens_colour):
    """The search's glass at rest at (x, y): dragged by its collider, its lens's view lit over
    what it finds (the host's "Glass"; copper's experiment has one too)."""
    magnifier = kit.NS + "ChemistryFindBromineMagnifier"
    host = kit.NS + "ChemistryMiniGameInformer"
    return kit.node("Glass", (position[0], position[1], -1.0), [
        kit.comp("Platform.CircleCollider2D", radius=1.0),
        kit.comp("Platform.Animator", controller=controller),
        kit.comp(magnifier, _center=kit.ref("Glass/Lens"),
                 _camera=kit.ref("Glass/Lens/View"), _dragCollider2D=kit.ref(
                     "Glass", "Platform.CircleCollider2D"),
                 _miniGameInformer=kit.ref("", host),
                 _magnifierAnimator=kit.ref("Glass", "Platform.Animator"))], [
        kit.sprite("Handle", (0.3, 1.4), "#5D4037", (0.8, -0.9, 0), order=20),
        kit.node("Lens", (0, 0, 0), [], [
            kit.sprite("Rim", (1.6, 1.6), "#455A64", (0, 0, 0), order=21, shape="Circle"),
            kit.sprite("View", (1.4, 1.4), lens_colour, (0, 0, -0.01), order=22,
                       shape="Circle", active=False)])])


# ---- mercury --------------------------------------------------------------------------------

def mercury_controllers():
    character = {
        "name": "MercuryCharacter",
        "parameters": [{"name": "Reassembled", "type": "Bool"},
                       {"name": "Catch", "type": "Trigger"}],
        "clips": [clip("Fall", 1.2, scale_curve("Character", [(0, 1.0), (0.8, 1.0), (1.2, 0.0)]) +
                       [active_curve("Character/Tap", [(0, 0.0)])],
                       [{"time": 0.8, "function": "PlayFallDownToDropsSound", "float": 0.0},
                        {"time": 1.2, "function": "OnBallsEndDropping"}]),
                  clip("Reassemble", 0.6,
                       scale_curve("Character", [(0, 0.0), (0.6, 1.0)]) +
                       [active_curve("Character/Tap", [(0, 0.0), (0.6, 1.0)])]),
                  clip("Catch", 1.2,
                       scale_curve("Character", [(0, 1.0), (0.6, 1.4), (1.2, 1.3)]) +
                       [active_curve("Character/Tap", [(0, 0.0)])],
                       [{"time": 1.2, "function": "CommandFinish"}])],
        "layers": [{"name": "Base Layer", "defaultState": "Fall",
                    "states": [state("Fall"), state("Reassemble"), state("Catch")],
                    "anyStateTransitions": [
                        {"to": "Catch", "conditions": on("Catch")}]}]}
    character["layers"][0]["states"][0]["transitions"] = [
        {"to": "Reassemble", "conditions": [{"mode": "If", "parameter": "Reassembled"}]}]
    magnet = {
        "name": "Magnet",
        "parameters": [{"name": "enabled", "type": "Bool"},
                       {"name": "CharacterFall", "type": "Trigger"}],
        "clips": [clip("Idle", 1.0),
                  clip("CharacterFall", 0.6, scale_curve("Body", [(0, 1.0), (0.3, 1.2), (0.6, 1.0)]),
                       [{"time": 0.3, "function": "SetTrue"}])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [state("Idle"), state("CharacterFall")],
                    "anyStateTransitions": [
                        {"to": "CharacterFall", "conditions": on("CharacterFall")}]}]}
    return {"Animations/MercuryCharacter.controller": character,
            "Animations/Magnet.controller": magnet}


def mercury(kit, element):
    bundle = element.bundle()
    game = kit.NS + "MercuryChemistryMiniGame"
    drops = [{"_ball": kit.ref("Drops/Drop%d" % i), "_shadow": kit.ref("Drops/Shadow%d" % i),
              "_bone": kit.ref("Magnet/Bones/Bone%d" % i)} for i in range(len(DROPS))]
    bones = [kit.node("Bone%d" % i, (-0.6 + 0.3 * i, -0.9, 0)) for i in range(len(DROPS))]
    drop_nodes = []
    for i, (x, y) in enumerate(DROPS):
        drop_nodes.append(kit.sprite("Shadow%d" % i, (0.5, 0.15), "#9E9E9E", (x, y - 0.2, 0.1),
                                     order=3, shape="Circle"))
        drop_nodes.append(kit.sprite("Drop%d" % i, (0.4, 0.4), element.colour, (x, y, 0),
                                     order=4, shape="Circle"))
    return kit.node("MercuryExperiment", (0, 0, 0), [
        kit.comp(kit.NS + "ChemistryMiniGameInformer", _onStartEvents=[]),
        # The pointer area of the magnet game: the whole picture.
        kit.comp("Platform.BoxCollider2D", size={"x": 16.0, "y": 9.0}),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/MercuryCharacter.controller", bundle)),
        kit.comp(game, _animator=kit.ref("", "Platform.Animator"),
                 _magnetAnimator=kit.ref("Magnet", "Platform.Animator"),
                 _magnetCenter=kit.ref("Magnet/Centre"), _balls=drops,
                 _magnetMoveSound=kit.asset("Sounds/MagnetMove.wav", bundle),
                 _mercuryDropToBallsSound=kit.asset("Sounds/MercuryDrops.wav", bundle),
                 _hand=kit.ref("Hand"))], [
        kit.sprite("Floor", (16.0, 3.0), "#CFD8DC", (0, -3.5, 1), order=1),
        kit.sprite("Wall", (16.0, 6.5), "#ECEFF1", (0, 1.2, 1), order=0),
        kit.node("Drops", (0, 0, 0), [], drop_nodes),
        kit.node("Character", (0, 0.5, 0), [], [
            kit.character_sprite("Body", 2.4, element, order=5),
            kit.character_symbol(element, 2.4, 6),
            kit.node("Tap", (0, 0, -0.5), [
                kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.4}),
                kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(kit.ref("", game),
                                                                    "OnMercuryClick")])],
                active=False)]),
        kit.node("Magnet", (5.5, 2.5, -1.0), [
            kit.comp("Platform.Animator",
                     controller=kit.asset("Animations/Magnet.controller", bundle)),
            kit.comp(ANIMATION + "AnimatorSetBool", _parameterName="Reassembled",
                     _animator=kit.ref("", "Platform.Animator"))], [
            kit.node("Body", (0, 0, 0), [], [
                kit.sprite("Left", (0.4, 1.4), "#E53935", (-0.5, 0, 0), order=30),
                kit.sprite("Right", (0.4, 1.4), "#E53935", (0.5, 0, 0), order=30),
                kit.sprite("Bridge", (1.4, 0.4), "#E53935", (0, 0.5, 0), order=30)]),
            kit.node("Centre", (0, -0.9, 0)),
            kit.node("Bones", (0, 0, 0), [], bones)]),
        kit.node("Hand", (0, 0.5, -2), [], [kit.pointing_hand(60)], active=False),
    ])


# ---- shared pieces --------------------------------------------------------------------------

def layer(name, default, states, any_state=(), weight=None):
    value = {"name": name, "defaultState": default, "states": states,
             "anyStateTransitions": list(any_state)}
    if weight is not None:
        value["defaultWeight"] = weight
    return value


def toggle(name, first, second, parameter):
    """A layer switching between two states on each pull of the trigger."""
    one, two = state(first), state(second)
    one["transitions"] = [{"to": second, "conditions": on(parameter)}]
    two["transitions"] = [{"to": first, "conditions": on(parameter)}]
    return layer(name, first, [one, two], weight=1.0)


def back_to(name, target):
    """A state that plays once and returns."""
    value = state(name)
    value["transitions"] = [{"to": target, "hasExitTime": True, "exitTime": 1.0}]
    return value


def position_curve(path, keys):
    return [{"path": path, "type": "Transform", "property": prop,
             "keys": [[t, v[i]] for t, v in keys]}
            for i, prop in enumerate(("m_LocalPosition.x", "m_LocalPosition.y"))]


def rotation_curve(path, keys):
    return {"path": path, "type": "Transform", "property": "localEulerAnglesRaw.z",
            "keys": [list(k) for k in keys]}


def particles(kit, name, position, colour, rate=30, speed=1.5, looping=True, active=True):
    return kit.node(name, position, [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": looping, "duration": 1.0,
                       "startLifetime": {"constantMin": 0.4, "constantMax": 0.8},
                       "startSpeed": {"constantMin": speed * 0.5, "constantMax": speed},
                       "startSize": {"constantMin": 0.1, "constantMax": 0.2},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "maxParticles": 60},
                 emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=40)], active=active)


def audio(kit, name, clip, bundle, looping=False):
    return kit.node(name, (0, 0, 0), [kit.comp(
        "Platform.AudioSource", playOnAwake=False, loop=looping, volume=1.0,
        clip=kit.asset(clip, bundle))])


def help_hand(kit, name, position=(0, 0, -2), scale=1.0, active=False):
    """The pointing hand, `scale` times the world size, its fingertip at its origin."""
    return kit.node(name, position, [], [kit.pointing_hand(501, side=1.1 * scale)],
                    active=active)


def arrow_with_hand(kit, name="ArrowHand"):
    return kit.node(name, (0, 0, -3), [kit.comp(
        "Velmoor.App.TutorialArrowWithHand",
        _arrowBody=kit.ref(name + "/Body", "Platform.LineRenderer"),
        _arrowHead=kit.ref(name + "/Head", "Platform.Transform"), _arrowHeadLenght=0.4,
        _hand=kit.ref(name + "/Hand"), _moveTime=2.0, _hideTime=1.0)], [
        kit.node("Body", (0, 0, 0), [kit.comp(
            "Platform.LineRenderer", startWidth=0.15, endWidth=0.15, useWorldSpace=True,
            sortingOrder=400, colorGradient={
                "colorKeys": [{"color": kit.color(0.3, 0.7, 0.4), "time": 0},
                              {"color": kit.color(0.95, 0.45, 0.1), "time": 1}],
                "alphaKeys": [{"alpha": 0.9, "time": 0}, {"alpha": 0.9, "time": 1}]})]),
        kit.sprite("Head", (0.6, 0.6), "#F29A4C", order=401, shape="Star"),
        help_hand(kit, "Hand", active=True)])


def tap(kit, calls, size, active=False, name="Tap"):
    return kit.node(name, (0, 0, -0.5), [
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}),
        kit.comp(kit.BUTTON, _pointerClickEvents=[calls])], active=active)


def trigger(target, name):
    return [{"target": target, "method": "SetTrigger", "string": name}]


def ball(kit, element, size, order, children=()):
    return kit.node("Body", (0, 0, 0), [
        kit.character_renderer(element, size, order)], [
        kit.character_symbol(element, size, order + 1)] + list(children))


# ---- iron -----------------------------------------------------------------------------------

MAGNET_X = 3.0
# The magnet's local heights: it hangs at the top, works low over the pile and high up.
MAGNET_TOP, MAGNET_LOW, MAGNET_MIN, MAGNET_MAX, MAGNET_HIGH = 3.0, -0.5, -0.8, 3.3, 2.5
# Where the element hangs under the magnet at its low working height.
IRON_AT = (MAGNET_X, -1.55)
MAGNET_PARTS = [("Left", (-0.5, 0.0), (0.4, 1.4), (-6.0, -3.6)),
                ("Right", (0.5, 0.0), (0.4, 1.4), (-4.4, -3.6)),
                ("Bridge", (0.0, 0.55), (1.4, 0.4), (-2.6, -3.6))]


def iron_controllers():
    experiment = {
        "name": "IronExperiment",
        "parameters": [{"name": "Assembled", "type": "Trigger"},
                       {"name": "Catch", "type": "Trigger"}],
        "clips": [clip("Idle", 1.0),
                  clip("Assembled", 1.0, [active_curve("Magnet/Grip", [(0, 1.0)])]),
                  clip("Catch", 1.2, scale_curve("Element/Body", [(0, 1.0), (0.6, 1.5),
                                                                 (1.2, 1.3)]),
                       [{"time": 1.2, "function": "CommandFinish"}])]}
    idle = state("Idle")
    idle["transitions"] = [{"to": "Assembled", "conditions": on("Assembled")}]
    experiment["layers"] = [layer("Base Layer", "Idle",
                                  [idle, state("Assembled"), state("Catch")],
                                  [{"to": "Catch", "conditions": on("Catch")}])]
    states = [state("Hidden"), state("Attached"), state("Free")]
    for number, target in ((1, "Attached"), (2, "Free")):
        states[number - 1]["transitions"] = [{"to": target, "conditions": [
            {"mode": "Equals", "parameter": "State", "threshold": number}]}]
    element = {
        "name": "IronElement",
        "parameters": [{"name": "State", "type": "Int"}],
        "clips": [clip("Hidden", 1.0),
                  clip("Attached", 1.0, [active_curve("Body", [(0, 1.0)])]),
                  clip("Free", 1.0, [active_curve("Body", [(0, 1.0)]),
                                     active_curve("Tap", [(0, 1.0)])])],
        "layers": [layer("Base Layer", "Hidden", states)]}
    part = {
        "name": "MagnetPart",
        "parameters": [{"name": "Hint", "type": "Bool"}],
        "clips": [clip("Rest", 1.0),
                  clip("Hint", 0.8, scale_curve("", [(0, 1.0), (0.4, 1.2), (0.8, 1.0)]))]}
    rest, hint = state("Rest"), state("Hint")
    rest["transitions"] = [{"to": "Hint", "conditions": on("Hint")}]
    hint["transitions"] = [{"to": "Rest", "conditions": [{"mode": "IfNot", "parameter": "Hint"}]}]
    part["layers"] = [layer("Base Layer", "Rest", [rest, hint])]
    return {"Animations/IronExperiment.controller": experiment,
            "Animations/IronElement.controller": element,
            "Animations/MagnetPart.controller": part}


def iron(kit, element):
    bundle = element.bundle()
    magnet = kit.NS + "ChemistryMagnet"
    part = kit.NS + "ChemistryMagnetPart"
    host = kit.NS + "ChemistryMiniGameInformer"
    root_animator = kit.ref("", "Platform.Animator")
    allow = []
    for name, _, _, _ in MAGNET_PARTS:
        allow += kit.call(kit.ref("Magnet/" + name, part), "AllowPlacing")
    allow += kit.call(kit.ref("Magnet", magnet), "OnJumpedInPile")
    parts = []
    for name, (x, y), size, _ in MAGNET_PARTS:
        parts.append(kit.node(name, (x, y, 0), [
            kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                     drawMode="Sliced", size={"x": size[0], "y": size[1]}, color="#E53935",
                     sortingOrder=30),
            kit.comp("Platform.BoxCollider2D", size={"x": size[0] + 0.3, "y": size[1] + 0.3}),
            kit.comp("Platform.Animator",
                     controller=kit.asset("Animations/MagnetPart.controller", bundle)),
            kit.comp(part, _startTransform=kit.ref("Waits/" + name),
                     _targetReached=kit.call(kit.ref("Magnet", magnet), "PartAdded"))]))
    waits = [kit.node(name, (x, y, -1.0)) for name, _, _, (x, y) in MAGNET_PARTS]
    low_x, low_y = IRON_AT
    return kit.node("IronExperiment", (0, 0, 0), [
        kit.comp(host, _onStartEvents=[{"Delay": 0.5, "EngineEvent": allow}]),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/IronExperiment.controller", bundle))], [
        kit.sprite("Wall", (18.0, 7.0), "#ECEFF1", (0, 1.5, 1), order=0),
        kit.sprite("Floor", (18.0, 3.2), "#BCAAA4", (0, -3.6, 1), order=1),
        kit.sprite("Pile", (3.2, 1.4), "#6D4C41", (MAGNET_X, -3.1, 0.5), order=2,
                   shape="Circle"),
        kit.node("Waits", (0, 0, 0), [], waits),
        kit.node("StreamFrom", (MAGNET_X, -2.7, -0.2)),
        kit.node("StreamTo", (MAGNET_X, low_y, -0.2)),
        particles(kit, "Stream", (MAGNET_X, -2.7, -0.2), kit.color(0.35, 0.35, 0.4)),
        kit.node("Element", (low_x, low_y, -0.3), [
            kit.comp("Platform.Animator",
                     controller=kit.asset("Animations/IronElement.controller", bundle))], [
            dict(ball(kit, element, 1.0, 20), active=False),
            tap(kit, kit.call(kit.ref("Magnet", magnet), "OnCatched") +
                trigger(root_animator, "Catch"), (1.4, 1.4)),
            help_hand(kit, "Hand", (0.3, -0.3, -1.0))]),
        kit.node("Magnet", (MAGNET_X, MAGNET_TOP, -1.0), [
            kit.comp(magnet, _minValue=MAGNET_MIN, _maxValue=MAGNET_MAX,
                     _attractValues=[MAGNET_LOW, MAGNET_HIGH], _attractRange=1.0,
                     _elementAnimator=kit.ref("Element", "Platform.Animator"),
                     _hiddenFePs=kit.ref("Stream", "Platform.ParticleSystem"),
                     _startHiddenFePs=kit.ref("StreamFrom"), _endHiddenFePs=kit.ref("StreamTo"),
                     _hiddenFePsSpeed=0.5,
                     _magnetParticleSystems=[kit.ref("Magnet/Sparks", "Platform.ParticleSystem")],
                     _allPartsAdded=trigger(root_animator, "Assembled"),
                     _hiddenFeAudioSource=kit.ref("Magnet/StreamSound", "Platform.AudioSource"),
                     _magnetMoveAudioSource=kit.ref("Magnet/MoveSound", "Platform.AudioSource"),
                     _hand=kit.ref("Element/Hand"),
                     _arrowHand=kit.ref("ArrowHand", "Velmoor.App.TutorialArrowWithHand"),
                     _arrowHandTarget=kit.ref("ArrowTarget"))], parts + [
            # Over the assembled magnet, so that it takes the drags once the parts are placed.
            kit.node("Grip", (0, 0.1, -0.2), [
                kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                         drawMode="Sliced", size={"x": 1.8, "y": 1.8}, color="#FFFFFF00",
                         sortingOrder=90),
                kit.comp("Platform.BoxCollider2D", size={"x": 1.8, "y": 1.8}),
                kit.comp(kit.BUTTON)], active=False),
            particles(kit, "Sparks", (0, -0.6, -0.1), kit.color(1.0, 0.85, 0.3), looping=False),
            audio(kit, "StreamSound", "Sounds/IronStream.wav", bundle, looping=True),
            audio(kit, "MoveSound", "Sounds/MagnetHum.wav", bundle, looping=True)]),
        kit.node("ArrowTarget", (0, 0, -3)),
        dict(arrow_with_hand(kit), active=False),
    ])


# ---- hydrogen -------------------------------------------------------------------------------

def hydrogen_controllers():
    clips = [clip("Idle", 1.0),
             clip("Catch", 1.2, scale_curve("Hydrogen/Body", [(0, 1.0), (0.6, 1.5), (1.2, 1.3)]),
                  [{"time": 1.2, "function": "CommandFinish"}])]
    layers = [layer("Base Layer", "Idle", [state("Idle"), state("Catch")],
                    [{"to": "Catch", "conditions": on("Catch")}])]
    for side in ("Left", "Right"):
        clips.append(clip(side + "On", 1.0, [
            active_curve("Levels/%sFull" % side, [(0, 1.0)]),
            active_curve("Levels/%sEmpty" % side, [(0, 0.0)])]))
        clips.append(clip(side + "Off", 1.0, [
            active_curve("Levels/%sFull" % side, [(0, 0.0)]),
            active_curve("Levels/%sEmpty" % side, [(0, 1.0)]),
            rotation_curve("Tank/%sValve/Handle" % side, [(0, 90.0)])]))
        layers.append(toggle(side + " Valve", side + "On", side + "Off", side + "Valve"))
    return {"Animations/HydrogenWater.controller": {
        "name": "HydrogenWater",
        "parameters": [{"name": "Catch", "type": "Trigger"},
                       {"name": "LeftValve", "type": "Trigger"},
                       {"name": "RightValve", "type": "Trigger"},
                       {"name": "LeftWater", "type": "Float", "default": 1.0},
                       {"name": "RightWater", "type": "Float", "default": 1.0}],
        "clips": clips, "layers": layers}}


def hydrogen(kit, element):
    bundle = element.bundle()
    water = kit.NS + "ChemistryWater"
    host = kit.NS + "ChemistryMiniGameInformer"
    root_animator = kit.ref("", "Platform.Animator")
    keepers = "Velmoor.Lib.Animation.AnimatorUpdateFloats"
    levels = []
    for side in ("Left", "Right"):
        for name, value, active in (("Full", 1.0, True), ("Empty", 0.0, False)):
            levels.append(kit.node(side + name, (0, 0, 0), [kit.comp(
                keepers, _value=value, _parameters=[side + "Water"], _animator=root_animator)],
                active=active))
    valves = []
    for side, x in (("Left", -2.9), ("Right", 2.9)):
        valves.append(kit.node(side + "Valve", (x, 1.9, -0.2), [
            kit.comp("Platform.BoxCollider2D", size={"x": 1.2, "y": 1.2}),
            kit.comp(kit.BUTTON, _pointerClickEvents=[[
                {"target": kit.ref("Tank/Water", water), "method": "OnClickedValve",
                 "bool": side == "Left"}] + trigger(root_animator, side + "Valve")])], [
            kit.sprite("Pipe", (0.3, 1.2), "#90A4AE", (0, -0.6, 0.1), order=6),
            kit.node("Handle", (0, 0, 0), [], [
                kit.sprite("Bar", (1.0, 0.25), "#D32F2F", (0, 0, 0), order=8),
                kit.sprite("Hub", (0.35, 0.35), "#424242", (0, 0, -0.01), order=9,
                           shape="Circle")])]))
    return kit.node("HydrogenExperiment", (0, 0, 0), [
        kit.comp(host, _onStartEvents=[]),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/HydrogenWater.controller", bundle))], [
        kit.sprite("Wall", (18.0, 10.0), "#E3F2FD", (0, 0, 1), order=0),
        kit.node("Levels", (0, 0, 0), [], levels),
        kit.node("Tank", (0, -1.0, 0), [], [
            kit.sprite("Glass", (5.2, 3.6), "#CFD8DC", (0, 0, 0.2), order=2),
            kit.sprite("Inside", (4.8, 3.2), "#FAFAFA", (0, 0, 0.1), order=3),
            kit.node("Water", (0, -0.1, 0), [
                kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                         drawMode="Sliced", size={"x": 4.6, "y": 2.9}, color="#4FC3F7",
                         sortingOrder=4),
                kit.comp(water, _elementAnimator=root_animator,
                         _aggregatedParameters=["LeftWater", "RightWater"],
                         _pressOnWaterEffect=kit.ref("Tank/Bubbles", "Platform.ParticleSystem"),
                         _pressOnWaterAudioSource=kit.ref("Tank/BubbleSound",
                                                          "Platform.AudioSource"),
                         _autoPressEffectOffDistance=1.0,
                         _waterRenderer=kit.ref("Tank/Water", "Platform.SpriteRenderer"),
                         _clickWaterCollider=kit.ref("Tank/Water/Touch",
                                                     "Platform.BoxCollider2D"),
                         _leftValve=kit.ref("Tank/LeftValve"),
                         _rightValve=kit.ref("Tank/RightValve"),
                         _helpHandPrefab=kit.ref("HelpHand"),
                         _hydrogenPosition=kit.ref("Hydrogen/HintPlace"))], [
                kit.node("Touch", (0, 0, -0.1), [
                    kit.comp("Platform.BoxCollider2D", size={"x": 4.6, "y": 2.9})])]),
            particles(kit, "Bubbles", (0, 0, -0.3), kit.color(1, 1, 1), rate=40, speed=1.0),
            audio(kit, "BubbleSound", "Sounds/Bubbles.wav", bundle, looping=True)] + valves),
        kit.node("Hydrogen", (0, 3.0, -0.4), [], [
            ball(kit, element, 1.3, 20),
            tap(kit, kit.call(kit.ref("Tank/Water", water), "OnCatch") +
                trigger(root_animator, "Catch"), (1.6, 1.6), active=True),
            kit.node("HintPlace", (0.3, -0.3, -1.0))]),
        # The hint hand's template: shown at 1/200 of its size.
        help_hand(kit, "HelpHand", scale=200.0),
    ])


# ---- phosphorus -----------------------------------------------------------------------------

ROCKETS_X = [-1.5, 1.2, 3.9, 6.6]
ROCKET_Y, FUSE_Y = 2.4, -2.6
PHOSPHORUS_AT = (1.5, -0.6)


def phosphorus_controllers():
    clips = [clip("Hidden", 1.0),
             clip("Catch", 1.2, [active_curve("Element/Body", [(0, 1.0)])] +
                  scale_curve("Element/Body", [(0, 1.0), (0.6, 1.5), (1.2, 1.3)]),
                  [{"time": 1.2, "function": "CommandFinish"}]),
             clip("Still", 0.5), clip("Pop1", 0.5, scale_curve("Petard1", [(0, 1.0), (0.25, 1.5),
                                                                         (0.5, 1.0)])),
             clip("Pop2", 0.5, scale_curve("Petard2", [(0, 1.0), (0.25, 1.5), (0.5, 1.0)]))]
    base = [state("Hidden"), state("Catch")]
    any_state = [{"to": "Catch", "conditions": on("Catch")}]
    fuses = []
    for i, x in enumerate(ROCKETS_X, 1):
        dx, dy = x - PHOSPHORUS_AT[0], ROCKET_Y - PHOSPHORUS_AT[1]
        clips.append(clip("FlyDown%d" % i, 1.5,
                          [active_curve("Element/Body", [(0, 1.0)]),
                           active_curve("Element/Tap", [(0, 0.0), (1.0, 1.0)]),
                           active_curve("Rockets/Rocket%d/Open" % i, [(0, 1.0)])] +
                          position_curve("Element/Body", [(0, (dx, dy)), (1.0, (0.0, 0.0))])))
        # Stays down, touchable, until the catch.
        clips.append(clip("Down%d" % i, 1.0, [active_curve("Element/Body", [(0, 1.0)]),
                                             active_curve("Element/Tap", [(0, 1.0)]),
                                             active_curve("Rockets/Rocket%d/Open" % i,
                                                          [(0, 1.0)])]))
        fly = state("FlyDown%d" % i)
        fly["transitions"] = [{"to": "Down%d" % i, "hasExitTime": True, "exitTime": 1.0}]
        base += [fly, state("Down%d" % i)]
        any_state.append({"to": "FlyDown%d" % i, "conditions": on("FlyDown") + [
            {"mode": "Equals", "parameter": "RocketNumber", "threshold": i}]})
        clips.append(clip("Burnt%d" % i, 1.0, [
            active_curve("Fuses/Fuse%d/Wire" % i, [(0, 1.0), (1.0, 0.0)]),
            active_curve("Fuses/Fuse%d/Spark" % i, [(0, 1.0), (1.0, 0.0)])]))
        burn = state("Idle%d" % i)
        burn["transitions"] = [{"to": "Burnt%d" % i, "conditions": on("Fuse%d" % i)}]
        fuses.append(layer("Fuse %d" % i, "Idle%d" % i, [burn, state("Burnt%d" % i)],
                           weight=1.0))
        clips.append(clip("Idle%d" % i, 1.0))
    poppers = layer("Poppers", "Still", [state("Still"), back_to("Pop1", "Still"),
                                          back_to("Pop2", "Still")],
                    [{"to": "Pop1", "conditions": on("Hlopushka_1")},
                     {"to": "Pop2", "conditions": on("Hlopushka_2")}], weight=1.0)
    scene = {"name": "PhosphorusFuses",
             "parameters": [{"name": "RocketNumber", "type": "Int"},
                            {"name": "FlyDown", "type": "Trigger"},
                            {"name": "Catch", "type": "Trigger"},
                            {"name": "Hlopushka_1", "type": "Trigger"},
                            {"name": "Hlopushka_2", "type": "Trigger"}] +
             [{"name": "Fuse%d" % i, "type": "Trigger"} for i in range(1, 5)],
             "clips": clips,
             "layers": [layer("Base Layer", "Hidden", base, any_state)] + fuses + [poppers]}
    box = {"name": "MatchBox", "parameters": [{"name": "Tap", "type": "Trigger"}],
           "clips": [clip("Rest", 1.0),
                     clip("Tap", 0.3, scale_curve("", [(0, 1.0), (0.15, 1.1), (0.3, 1.0)]))],
           "layers": [layer("Base Layer", "Rest", [state("Rest"), back_to("Tap", "Rest")],
                            [{"to": "Tap", "conditions": on("Tap")}])]}
    match = {"name": "Match", "parameters": [{"name": "flame_intensity", "type": "Float"}],
             "clips": [clip("Burning", 1.0)],
             "layers": [layer("Base Layer", "Burning", [state("Burning")])]}
    return {"Animations/PhosphorusFuses.controller": scene,
            "Animations/MatchBox.controller": box, "Animations/Match.controller": match}


def phosphorus(kit, element):
    bundle = element.bundle()
    game = kit.NS + "PhosphorusChemistryMiniGame"
    host = kit.NS + "ChemistryMiniGameInformer"
    root_animator = kit.ref("", "Platform.Animator")
    rockets, fuses, wires = [], [], []
    for i, x in enumerate(ROCKETS_X, 1):
        rockets.append(kit.node("Rocket%d" % i, (x, ROCKET_Y, 0.2), [], [
            kit.sprite("Hull", (0.9, 1.8), "#B0BEC5", (0, 0, 0), order=5),
            kit.sprite("Nose", (0.9, 0.6), "#EF5350", (0, 1.1, 0), order=5, shape="Circle"),
            kit.sprite("Open", (0.7, 0.7), "#FFD54F", (0, -1.1, -0.01), order=6, shape="Star",
                       active=False)]))
        length = ROCKET_Y - 0.9 - FUSE_Y
        fuses.append(kit.node("Fuse%d" % i, (x, FUSE_Y, 0.1), [], [
            kit.sprite("Wire", (0.12, length), "#5D4037", (0, length / 2, 0), order=4),
            kit.sprite("Spark", (0.5, 0.5), "#FF9800", (0, 0.3, -0.01), order=7, shape="Star",
                       active=False),
            # A drag that starts on a fuse (the child reaching for it before a match burns)
            # gets the "not so fast" line; the burning match's own drag passes over it.
            kit.node("Fuse%dCollider" % i, (0, 0, -0.1), [
                kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                         drawMode="Sliced", size={"x": 0.4, "y": 0.4}, color="#3E2723",
                         sortingOrder=8),
                kit.comp("Platform.BoxCollider2D", size={"x": 1.0, "y": 1.0}),
                kit.comp(kit.BUTTON, _beginDragEvents=[kit.call(kit.ref("", game),
                                                                "OnToFastDrag")])])]))
        wires.append({"_collider": kit.ref("Fuses/Fuse%d/Fuse%dCollider" % (i, i),
                                           "Platform.BoxCollider2D"),
                      "_triggerName": "Fuse%d" % i})
    petards = []
    # Below the back control, beside the matchbox.
    for i, x in ((1, -7.2), (2, -5.2)):
        petards.append(kit.node("Petard%d" % i, (x, 0.6, 0.1), [
            kit.comp("Platform.BoxCollider2D", size={"x": 1.2, "y": 1.6}),
            kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(kit.ref("", game),
                                                               "OnPetard%dClick" % i)])], [
            kit.sprite("Cone", (0.9, 1.4), "#AB47BC" if i == 1 else "#26A69A", (0, 0, 0),
                       order=5)]))
    px, py = PHOSPHORUS_AT
    return kit.node("PhosphorusExperiment", (0, 0, 0), [
        kit.comp(host, _onStartEvents=[]),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/PhosphorusFuses.controller", bundle)),
        kit.comp(game, _animator=root_animator,
                 _notSoFast=kit.asset("Sounds/NotSoFast.asset", bundle),
                 _match=kit.ref("Matches/Match", "Velmoor.Lib.Util.DraggableObject"),
                 _matchBoxAnimator=kit.ref("MatchBox", "Platform.Animator"),
                 _charCollider=kit.ref("Element/Tap", "Platform.BoxCollider2D"),
                 _hand=kit.ref("Element/Hand"),
                 _arrowHand=kit.ref("ArrowHand", "Velmoor.App.TutorialArrowWithHand"),
                 _petardBangSound=kit.asset("Sounds/PetardBang.wav", bundle),
                 _wireDescriptors=wires)], [
        kit.sprite("Wall", (18.0, 10.0), "#263238", (0, 0, 1), order=0),
        kit.sprite("Floor", (18.0, 2.4), "#37474F", (0, -3.9, 0.9), order=1),
        kit.node("Rockets", (0, 0, 0), [], rockets),
        kit.node("Fuses", (0, 0, 0), [], fuses),
        kit.node("Poppers", (0, 0, 0), [], petards),
        # The box's area: a tap or a drag from here strikes a match.
        kit.node("MatchBox", (-5.5, -3.0, 0), [
            kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                     drawMode="Sliced", size={"x": 2.6, "y": 1.4}, color="#FFB74D",
                     sortingOrder=6),
            kit.comp("Platform.BoxCollider2D", size={"x": 2.6, "y": 1.4}),
            kit.comp("Platform.Animator",
                     controller=kit.asset("Animations/MatchBox.controller", bundle))], [
            kit.sprite("Strip", (2.2, 0.3), "#5D4037", (0, -0.4, -0.01), order=7)]),
        kit.node("Matches", (0, 0, -0.5), [], [
            kit.node("Match", (-5.5, -1.6, 0), [
                kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                         drawMode="Sliced", size={"x": 0.16, "y": 1.4}, color="#FFE0B2",
                         sortingOrder=60),
                kit.comp("Platform.BoxCollider2D", size={"x": 0.8, "y": 1.6}),
                kit.comp("Platform.Animator",
                         controller=kit.asset("Animations/Match.controller", bundle)),
                kit.comp("Velmoor.Lib.Util.DraggableObject")], [
                kit.node("Match_Light", (0, 0.75, 0)),
                kit.sprite("Chem_P_StickFired", (0.4, 0.5), "#FF7043", (0, 0.8, -0.01),
                           order=61, shape="Circle", active=False)], active=False)]),
        kit.node("Element", (px, py, -0.6), [], [
            dict(ball(kit, element, 1.2, 20), active=False),
            tap(kit, kit.call(kit.ref("", game), "OnPhosphorusClick"), (1.6, 1.6)),
            help_hand(kit, "Hand", (0.3, -0.3, -1.0))]),
        dict(arrow_with_hand(kit), active=False),
    ])


# ---- the module's entry points --------------------------------------------------------------

def element_documents(kit, element):
    if element.id == BROMINE:
        documents = bromine_controllers()
        documents[FILES[BROMINE]] = bromine(kit, element)
        return documents
    if element.id == MERCURY:
        documents = mercury_controllers()
        documents[FILES[MERCURY]] = mercury(kit, element)
        documents["Sounds/MagnetMove.wav"] = kit.tone(1.0, 220, glide=0.1)
        documents["Sounds/MercuryDrops.wav"] = kit.tone(0.8, 880, glide=-0.4)
        return documents
    if element.id == IRON:
        documents = iron_controllers()
        documents[FILES[IRON]] = iron(kit, element)
        documents["Sounds/IronStream.wav"] = kit.tone(1.0, 330, glide=0.05)
        documents["Sounds/MagnetHum.wav"] = kit.tone(1.0, 110)
        return documents
    if element.id == HYDROGEN:
        documents = hydrogen_controllers()
        documents[FILES[HYDROGEN]] = hydrogen(kit, element)
        documents["Sounds/Bubbles.wav"] = kit.tone(1.0, 600, glide=0.3)
        return documents
    if element.id == PHOSPHORUS:
        documents = phosphorus_controllers()
        documents[FILES[PHOSPHORUS]] = phosphorus(kit, element)
        documents["Sounds/PetardBang.wav"] = kit.tone(0.3, 150, glide=-0.5)
        documents["Sounds/NotSoFast.wav"] = kit.Speech("Not so fast! Strike a match first.")
        documents["Sounds/NotSoFast.asset"] = {"type": kit.SOUND, "fields": {"Data": {
            "Clip": kit.asset("Sounds/NotSoFast.wav", element.bundle()), "Volume": 1.0,
            "Delay": 0.0, "IsLooping": False}}}
        return documents
    return {}
