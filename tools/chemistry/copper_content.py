"""Copper's experiment, in the game's bundle "chemistry-content" (a first start opens it before any
element bundle is fetched): "Chemistry/Experiments/CopperSearch.prefab", a workbench of a lamp,
a battery and their wires in which a copper coil hides. The child searches for it with the
magnifying glass of the bromine search (ChemistryFindBromine and its
ChemistryFindBromineMagnifier, the glass free to drag 0.6 s after the show); holding the lens on
the coil for a second starts its "Catched" animation, which lifts the coil out of the bench and
lights the lamp; a tap on the lifted coil then catches it (the host's CommandFinish). After
seven idle seconds an arrow with a hand points from the glass to the coil. Its animator
controllers lie beside it. Writes only its own files."""

COPPER = 29
FILE = "Experiments/CopperSearch.prefab"
# Where the coil hides, in the experiment's world units (the camera's view is 17.8 by 10).
COIL = (2.5, -1.5)
# The glass's resting place, bottom left.
GLASS = (-5.2, -2.8)


def experiment(kit, element):
    return FILE if element.id == COPPER else None


def controllers(kit):
    experiments = kit.module("experiment_content")
    _clip, _scale, _active, _state = (experiments.clip, experiments.scale_curve,
                                      experiments.active_curve, experiments.state)
    search = {
        "name": "CopperSearch",
        "parameters": [{"name": "Catched", "type": "Trigger"}],
        "clips": [_clip("Hidden", 1.0),
                  # The coil grows out of the bench, the lamp lights, then the coil waits for
                  # the tap.
                  _clip("Catched", 1.0, _scale("Coil", [(0, 1.0), (0.6, 2.2), (1.0, 2.0)]) +
                        [_active("Lamp/Light", [(0, 0.0), (0.5, 1.0)]),
                         _active("Coil/Tap", [(0, 0.0), (1.0, 1.0)])])],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden",
                    "states": [_state("Hidden"), _state("Catched")],
                    "anyStateTransitions": [{"to": "Catched", "conditions": [
                        {"mode": "If", "parameter": "Catched"}]}]}]}
    glass = {
        "name": "CopperMagnifier",
        "parameters": [{"name": "Glow", "type": "Float"}, {"name": "ShowHint", "type": "Trigger"},
                       {"name": "SkipHint", "type": "Trigger"}],
        "clips": [_clip("Rest", 1.0),
                  _clip("ShowHint", 0.8, _scale("", [(0, 1.0), (0.4, 1.2), (0.8, 1.0)]))],
        "layers": [{"name": "Base Layer", "defaultState": "Rest",
                    "states": [_state("Rest"), _state("ShowHint")],
                    "anyStateTransitions": [
                        {"to": "ShowHint", "conditions": [{"mode": "If",
                                                           "parameter": "ShowHint"}]},
                        {"to": "Rest", "conditions": [{"mode": "If", "parameter": "SkipHint"}]}]}]}
    return {"Animations/CopperSearch.controller": search,
            "Animations/CopperMagnifier.controller": glass}


def wire(kit, name, size, position):
    return kit.sprite(name, size, "#B87333", position, order=2)


def arrow_hand(kit):
    """The hint after seven idle seconds: an arrow with a hand from the glass to the coil, drawn
    as the experiments' hints are (experiment_content's); none while that module has none."""
    experiments = kit.module("experiment_content")
    make = getattr(experiments, "arrow_with_hand", None) if experiments else None
    if not make:
        return None
    hand = dict(make(kit), active=False)
    hand["components"][0]["fields"]["_start"] = kit.ref("Glass", "Platform.Transform")
    return hand


def search(kit, element):
    bundle = kit.BUNDLE
    hint = arrow_hand(kit)
    magnifier = kit.NS + "ChemistryFindBromineMagnifier"
    host = kit.NS + "ChemistryMiniGameInformer"
    x, y = COIL
    return kit.node("CopperExperiment", (0, 0, 0), [
        kit.comp(host, _onStartEvents=[{"Delay": 0.6, "EngineEvent": kit.call(
            kit.ref("Glass", magnifier), "CommandAllowDrag")}]),
        kit.comp(kit.NS + "ChemistryFindBromine", _magnifier=kit.ref("Glass", magnifier),
                 _bromineTransform=kit.ref("Coil"),
                 _bromineAnimator=kit.ref("", "Platform.Animator"),
                 **({"_arrowHand": kit.ref("ArrowHand", "Velmoor.App.TutorialArrowWithHand")}
                    if hint else {})),
        kit.comp("Platform.Animator",
                 controller=kit.asset("Animations/CopperSearch.controller", bundle))], [
        kit.sprite("Bench", (15.0, 8.0), "#E8DCC8", (0, 0, 1), order=1),
        kit.node("Lamp", (-1.5, 1.8, 0.5), [], [
            kit.picture("Bulb", "Lightbulb", 1.9, (0, -0.1, 0), order=2),
            kit.sprite("Light", (2.4, 2.4), "#FFF176", (0, 0, 0.1), order=1, shape="Circle",
                       active=False)]),
        kit.node("Battery", (4.5, 1.6, 0.5), [], [
            kit.picture("Body", "Battery", 2.2, (0, 0, 0), order=2)]),
        wire(kit, "WireTop", (6.0, 0.12), (1.5, 2.8, 0.6)),
        wire(kit, "WireLeft", (0.12, 1.0), (-1.5, 0.6, 0.6)),
        wire(kit, "WireBottom", (6.0, 0.12), (1.5, 0.1, 0.6)),
        kit.picture("Box", "Toolbox", 2.4, (-4.0, -1.0, 0.5), order=2),
        kit.picture("Plier", "Wrench", 1.4, (-0.6, -2.2, 0.5), order=2),
        kit.node("Coil", (x, y, 0.4), [
            kit.character_renderer(element, 0.7, 3)], [
            kit.character_symbol(element, 0.7, 4),
            kit.node("Tap", (0, 0, -0.5), [
                kit.comp("Platform.BoxCollider2D", size={"x": 0.9, "y": 0.9}),
                kit.comp(kit.BUTTON, _pointerClickEvents=[kit.call(kit.ref("", host),
                                                                    "CommandFinish")])],
                active=False)]),
        kit.module("experiment_content").magnifying_glass(
            kit, GLASS, kit.asset("Animations/CopperMagnifier.controller", bundle), "#E3F2FD60"),
    ] + ([hint] if hint else []))


def documents(kit):
    copper = next(element for element in kit.ELEMENTS if element.id == COPPER)
    made = controllers(kit)
    made[FILE] = search(kit, copper)
    return made
