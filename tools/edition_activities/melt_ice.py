"""The licensed edition's melt-ice activity (MarwenMeltIceActivity), for activity_levels.py: a fish,
a cat and a dog frozen in ice blocks below a sun; the child swings the sun's ray by dragging it
sideways and melts the ice of the picture of the sign's letter D. Its bundle "marwen-melt-ice"
holds, below "Marwen/MeltIce/":

  Room.prefab              the sky and the snow;
  Field.prefab             the play field: the sun (a hero) with its ray (the press area turning
                           with it, its picture and sparkle) and its heat hum; Lumo holding the
                           sign; the melting sound; the three items, each with its body (its
                           animator jumps on "Action"), its ice (an animator melting on "Heat",
                           the heat and boom sparkles), its area and its speaker button;
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller, Animations/Ice.controller;
  Sounds/Hum.wav, Sounds/Melt.wav;
  Voices/English/*.wav     the task, the praise and the items' words, spoken by espeak-ng.

World geometry (72 pixels a unit around the screen's centre): the ray turns about the sun's centre
(0, 3.6) and points straight down at 0 degrees; the fish at (-4, -1.5) lies at about -38 degrees,
the cat at (0, -1.5) at 0 and the dog at (4, -1.5) at about 38 (0.1 units of drag a degree, the
ray's tip following the finger). Shares its heroes, hand, pictures and speaker buttons with
choose_object.py and its objects' animation with find_object_on_letter.py. Writes only its own
files, the same bytes on every run."""

import choose_object as shared
import find_object_on_letter as letters

BUNDLE = "marwen-melt-ice"
FOLDER = "MeltIce/"
TARGET = "D"
SUN_AT = (0.0, 3.6)
# (name, letter, word, colour, shape, world position)
OBJECTS = [
    ("Fish", "F", "fish", "#56CCF2", "Circle", (-4.0, -1.5)),
    ("Cat", "C", "cat", "#F2994A", "Panel", (0.0, -1.5)),
    ("Dog", "D", "dog", "#A1887F", "Circle", (4.0, -1.5)),
]
INTRO = "Melt the ice on the picture of D."
FINAL = "Well done, you freed the dog!"
NS = "Activities.MeltIce."


def voice(name):
    return "Voices/English/%s_English.wav" % name


def sparkle(kit, name, position, colour, rate, loop, size=0.2, order=60):
    return kit.node(name, position, [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": loop, "duration": 0.8,
                       "startLifetime": {"constantMin": 0.4, "constantMax": 0.8},
                       "startSpeed": {"constantMin": 0.8, "constantMax": 2.0},
                       "startSize": {"constantMin": size * 0.6, "constantMax": size},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "maxParticles": 40},
                 emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=order)])


def ice_controller():
    """Frozen; cracked past heat 0.5 (the block shrinks a little); melted at heat 1 (the block
    shrinks away)."""
    def scale(keys):
        return [{"path": "Block", "type": "Transform", "property": "m_LocalScale." + axis,
                 "keys": [list(k) for k in keys]} for axis in ("x", "y")]
    def above(threshold):
        return [{"mode": "Greater", "parameter": "Heat", "threshold": threshold}]
    clips = [
        {"name": "Frozen", "length": 1.0, "wrapMode": "Loop", "events": [],
         "curves": scale([(0, 1.0), (1.0, 1.0)])},
        {"name": "Cracked", "length": 1.0, "wrapMode": "Loop", "events": [],
         "curves": scale([(0, 0.9), (0.5, 0.88), (1.0, 0.9)])},
        {"name": "Melted", "length": 0.3, "wrapMode": "Once", "events": [],
         "curves": scale([(0, 0.9), (0.3, 0.0)])}]
    return {"name": "MeltIceIce", "parameters": [{"name": "Heat", "type": "Float"}],
            "clips": clips, "layers": [{"name": "Base Layer", "defaultState": "Frozen", "states": [
                {"name": "Frozen", "motion": "Frozen", "transitions": [
                    {"to": "Cracked", "duration": 0.0, "conditions": above(0.5)}]},
                {"name": "Cracked", "motion": "Cracked", "transitions": [
                    {"to": "Melted", "duration": 0.0, "conditions": above(0.999)}]},
                {"name": "Melted", "motion": "Melted", "transitions": []}]}]}


def item(kit, name, letter, word, colour, shape, position):
    path = "Items/" + name
    word_reference = kit.voice_reference(BUNDLE, FOLDER + voice(name))
    hierarchy = kit.NS + NS + "MarwenMeltIceIceHierarchy"
    ice_blue = kit.color(0.75, 0.9, 1.0, 0.8)
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.4}),
        kit.comp(kit.NS + NS + "MarwenMeltIceItemHierarchy",
                 Target=letter,
                 BodyTransform=kit.ref(path + "/Root", "Platform.Transform"),
                 Body=kit.ref(path + "/Root", "Platform.Animator"),
                 Ice=kit.ref(path + "/Ice", hierarchy),
                 Area=kit.ref(path, "Platform.BoxCollider2D"),
                 SpeakerButtonHierarchy=kit.ref(path + "/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"))], [
        kit.node("Root", (0, 0, 0), [
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Object.controller", BUNDLE))], [
            kit.node("Jump", (0, 0, 0), [], shared.picture(kit, name, colour, shape, word))]),
        kit.node("Ice", (0, 0, -0.2), [
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Ice.controller", BUNDLE)),
            kit.comp(hierarchy, Ice=kit.ref(path + "/Ice", "Platform.Animator"),
                     HeatPs=kit.ref(path + "/Ice/HeatPs", "Platform.ParticleSystem"),
                     BoomPs=kit.ref(path + "/Ice/BoomPs", "Platform.ParticleSystem"))], [
            kit.node("Block", (0, 0, 0), [], [
                kit.sprite("Cube", (2.5, 2.5), kit.color(0.75, 0.9, 1.0, 0.6), (0, 0, 0), order=20),
                kit.sprite("Gleam", (0.5, 1.6), "#FFFFFF", (-0.7, 0.2, -0.01), order=21)]),
            sparkle(kit, "HeatPs", (0, 0.9, -0.1), kit.color(1, 0.8, 0.3), 25, True),
            sparkle(kit, "BoomPs", (0, 0, -0.1), ice_blue, 80, False, size=0.35)]),
        shared.speaker_button(kit, path + "/SpeakerButton", word_reference, (1.3, 1.3, -0.3))])


def sun(kit):
    here = "Common/Sun"
    ray = here + "/Ray"
    return kit.node("Sun", SUN_AT + (0,), [
        kit.comp("Platform.Animator", controller=kit.asset(FOLDER + "Animations/Hero.controller",
                                                           BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=True, loop=True, volume=0.6,
                 clip=kit.asset(FOLDER + "Sounds/Hum.wav", BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenMeltIceSunHierarchy",
                 Transform=kit.ref(here, "Platform.Transform"),
                 Animator=kit.ref(here, "Platform.Animator"),
                 RayHierarchy=kit.ref(ray, kit.NS + NS + "MarwenMeltIceRayHierarchy"),
                 HeatingAudioSource=kit.ref(here, "Platform.AudioSource"))], [
        kit.node("Body", (0, 0, 0), [], [kit.picture("Disc", "SunFace", 2.6, order=4)]),
        kit.node("Ray", (0, 0, 0.05), [
            kit.comp(kit.NS + NS + "MarwenMeltIceRayHierarchy",
                     SimpleDraggableBehaviour=kit.ref(
                         ray + "/Handle", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                     RayTransform=kit.ref(ray, "Platform.Transform"),
                     SpriteRenderer=kit.ref(ray + "/Beam", "Platform.SpriteRenderer"),
                     ParticleSystem=kit.ref(ray + "/Sparkle", "Platform.ParticleSystem"))], [
            kit.sprite("Beam", (0.5, 4.0), "#FFE082", (0, -2.0, 0), order=2),
            sparkle(kit, "Sparkle", (0, -4.0, -0.1), kit.color(1, 0.95, 0.6), 12, True, order=6),
            # Where the child takes the ray: around its upper half, turning with it.
            kit.node("Handle", (0, -1.5, 0), [
                kit.comp("Platform.BoxCollider2D", size={"x": 2.0, "y": 3.0}),
                kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")])])])


def field(kit):
    controller = FOLDER + "Animations/Hero.controller"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenMeltIceHierarchy",
                 Common=kit.ref("Common", kit.NS + NS + "MarwenMeltIceCommonHierarchy"),
                 Items=[kit.ref("Items/" + o[0], kit.NS + NS + "MarwenMeltIceItemHierarchy")
                        for o in OBJECTS])], [
        kit.node("Common", (0, 0, 0), [
            kit.comp("Platform.AudioSource", playOnAwake=False, loop=True, volume=0.5,
                     clip=kit.asset(FOLDER + "Sounds/Melt.wav", BUNDLE)),
            kit.comp(kit.NS + NS + "MarwenMeltIceCommonHierarchy",
                     Sun=kit.ref("Common/Sun", kit.NS + NS + "MarwenMeltIceSunHierarchy"),
                     HeroWithSign=kit.ref("Common/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                     TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                     AudioSource=kit.ref("Common", "Platform.AudioSource"))], [
            sun(kit),
            shared.hero(kit, "Lumo", (-7.0, -3.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Common")]),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS])])


def room(kit):
    return kit.node("Room", (0, 0, 0), [], [
        kit.sprite("Sky", (17.8, 10.0), "#B3E5FC", (0, 0, 1), order=-10),
        kit.sprite("Snow", (17.8, 3.0), "#F5FBFF", (0, -3.5, 0.9), order=-9)])


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenMeltIceActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FinalConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Final"))],
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": room(kit),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("MeltIceHero"),
        FOLDER + "Animations/Object.controller": letters.object_controller("MeltIceObject"),
        FOLDER + "Animations/Ice.controller": ice_controller(),
        FOLDER + "Sounds/Hum.wav": kit.tone(1.0, 196, volume=0.3),
        FOLDER + "Sounds/Melt.wav": kit.tone(0.5, 880, volume=0.12, glide=-0.3),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
        FOLDER + voice("Final"): kit.Speech(FINAL),
    }
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
