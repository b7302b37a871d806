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
Their animator controllers and sounds lie beside them in the same bundle. Writes only its own
files."""

BROMINE, MERCURY = 35, 80
FILES = {BROMINE: "Experiments/BromineSearch.prefab", MERCURY: "Experiments/MercuryMagnet.prefab"}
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
            kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                     drawMode="Sliced", size={"x": 0.8, "y": 0.8}, color=element.colour,
                     sortingOrder=3)], [
            kit.text("Symbol", element.symbol, 4, (0, 0, -0.05), "#FFFFFF", order=4)]),
        kit.node("Glass", (-5.2, -2.8, -1.0), [
            kit.comp("Platform.CircleCollider2D", radius=1.0),
            kit.comp("Platform.Animator",
                     controller=kit.asset("Animations/Magnifier.controller", bundle)),
            kit.comp(magnifier, _center=kit.ref("Glass/Lens"),
                     _camera=kit.ref("Glass/Lens/View"), _dragCollider2D=kit.ref(
                         "Glass", "Platform.CircleCollider2D"),
                     _miniGameInformer=kit.ref("", host),
                     _magnifierAnimator=kit.ref("Glass", "Platform.Animator"))], [
            kit.sprite("Handle", (0.3, 1.4), "#5D4037", (0.8, -0.9, 0), order=20),
            kit.node("Lens", (0, 0, 0), [], [
                kit.sprite("Rim", (1.6, 1.6), "#455A64", (0, 0, 0), order=21, shape="Circle"),
                kit.sprite("View", (1.4, 1.4), "#E3F2FD", (0, 0, -0.01), order=22,
                           shape="Circle", active=False)])]),
    ])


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
            kit.sprite("Body", (2.4, 2.4), element.colour, (0, 0, 0), order=5, shape="Circle"),
            kit.text("Symbol", element.symbol, 10, (0, 0, -0.05), "#FFFFFF", order=6),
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
        kit.node("Hand", (0, 0.5, -2), [], [
            kit.sprite("Finger", (0.3, 0.8), "#FFE0B2", (0.3, -0.5, 0), order=60)], active=False),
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
    return {}
