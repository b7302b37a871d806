"""Calcium's experiment, in its bundle "chemistry-content-level-Ca":
"Chemistry/Experiments/CalciumChalk.prefab", sodium's crystal run (NatriumChemistryMiniGame)
with calcium's look: three pieces of chalk on a blackboard, shown 0.3 s after the show and
tapped open from the last of the array to the first; the run between them ends with
OnStartIdleInCrystal, the tap on the freed character calls OnCaught. Its animator controller is
sodium's crystal controller under its own name, its sounds sodium's, both beside it in the same
bundle. Writes only its own files."""

CALCIUM = 20
FILE = "Experiments/CalciumChalk.prefab"
CONTROLLER = "Animations/CalciumChalk.controller"
# Sodium's run, hit and break sounds, under the same names in calcium's bundle.
SOUNDS = ["Run", "Hit1", "Hit2", "Hit3", "Broken"]


def experiment(kit, element):
    return FILE if element.id == CALCIUM else None


def chalk(kit, element):
    parts = kit.module("element_content")
    bundle = element.bundle()
    game = kit.NS + "NatriumChemistryMiniGame"
    toggle = parts.UTIL + "ToggleActive"
    animator = kit.ref("", "Platform.Animator")
    # The character's run follows the crystal controller, so the pieces stand where sodium's do.
    places = parts.CRYSTALS
    pieces = []
    for i, (x, y) in enumerate(places):
        name = "Crystal%d" % (i + 1)
        pieces.append(parts.tap_area(kit, name, (x, y, -0.3), (2.2, 2.6), [
            {"target": kit.ref("", game), "method": "OnCrystalClick", "object": kit.ref(name)}],
            extra=[kit.comp(toggle)], children=[
                kit.sprite("Chalk", (1.6, 2.6), "#FAFAFA", (0, 0, 0), order=5),
                kit.sprite("Dust", (1.6, 0.4), "#E0E0E0", (0, -1.1, -0.05), order=6)]))
    return kit.node("CalciumExperiment", (0, 0, 0), [
        kit.comp(kit.NS + "ChemistryMiniGameInformer", _onStartEvents=[{
            "Delay": 0.3, "EngineEvent": [{"target": kit.ref("Crystal%d" % (i + 1), toggle),
                                           "method": "ToggleState"}
                                          for i in range(len(places))]}]),
        kit.comp("Platform.Animator", controller=kit.asset(CONTROLLER, bundle)),
        kit.comp(game, _animator=animator, _characterCollider=kit.ref("Character/Tap"),
                 _crystals=[kit.ref("Crystal%d" % (i + 1)) for i in range(len(places))],
                 _hand=kit.ref("Hand"), _runSound=parts.sound_data(kit, element, "Run"),
                 _crystalHitSounds=[parts.sound_data(kit, element, "Hit%d" % i)
                                    for i in (1, 2, 3)],
                 _crystalDestroyedSound=parts.sound_data(kit, element, "Broken"),
                 _finishDelay=3.0)], [
        kit.sprite("Board", (16.0, 9.0), "#37474F", (0, 0, 2), order=0),
        kit.sprite("Ledge", (16.0, 2.5), "#8D6E63", (0, -3.6, 1), order=1),
        kit.node("Character", (places[2][0], places[2][1], 0), [], [
            kit.character_sprite("Body", 1.4, element, order=3),
            kit.character_symbol(element, 1.4, 4),
            parts.tap_area(kit, "Tap", (0, 0, -0.6), (1.6, 1.6), [
                {"target": kit.ref("", game), "method": "OnCaught"},
                {"target": animator, "method": "SetTrigger", "string": "Catch"}],
                active_=False)]),
    ] + pieces + [parts.hand(kit)])


def element_documents(kit, element):
    if element.id != CALCIUM:
        return {}
    parts = kit.module("element_content")
    crystals = parts.sodium_controllers()["Animations/SodiumCrystals.controller"]
    documents = {CONTROLLER: dict(crystals, name="CalciumChalk"), FILE: chalk(kit, element)}
    tones = {name: (seconds, frequency, glide)
             for name, seconds, frequency, glide in parts.SOUNDS[parts.SODIUM]}
    for name in SOUNDS:
        seconds, frequency, glide = tones[name]
        documents["Sounds/%s.wav" % name] = kit.tone(seconds, frequency, glide=glide)
    return documents
