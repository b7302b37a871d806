"""The licensed edition's place-animal-to-UFO activity (MarwenPlaceAnimalToUfoActivity), for
activity_levels.py: the English drag level's fourth activity. Its bundle
"marwen-place-animal-to-ufo" holds, below "Marwen/PlaceAnimalToUfo/":

  Room.prefab              the night sky;
  Field.prefab             the play field (its only object template): Lumo holding the sign of
                           the target "M", two UFOs at the top (each a ship that blinks on
                           "Busy" and flies off on "Fly", its catch area, its anchor and the
                           circle below it) and four animals on the ground, two of "M" (a monkey
                           and a mouse, beside a pig and a duck), each with its body (press
                           area, draw order, the "Action" hop), its sticker and speaker button;
  Hand.prefab              the hint hand;
  Animations/*.controller  the heroes', the animals' and the UFOs' animators;
  Sounds/*.wav             take, disappearance, blinking and fly-away sounds;
  Voices/English/*.wav     the task and the animals' words, spoken by espeak-ng.

Writes only its own files, the same bytes on every run."""

import choose_object as shared
import drag_ed_drag_c as drag

BUNDLE = "marwen-place-animal-to-ufo"
FOLDER = "PlaceAnimalToUfo/"
NS = "Activities.PlaceAnimalToUfo."
TARGET = "M"
# (name, target, word, colour, world position)
ANIMALS = [
    ("Monkey", "M", "monkey", "#8D6E63", (-2.6, -2.6)),
    ("Pig", "P", "pig", "#F8BBD0", (0.6, -2.6)),
    ("Mouse", "M", "mouse", "#B0BEC5", (3.8, -2.6)),
    ("Duck", "D", "duck", "#FFE082", (7.0, -2.6)),
]
# (name, world position)
UFOS = [("Ufo1", (0.0, 2.4)), ("Ufo2", (5.0, 2.4))]
INTRO = "Put the animals that start with M into the flying saucers."


def voice(name):
    return "Voices/English/%s_English.wav" % name


def animal_controller():
    return drag.trigger_controller("PlaceAnimalToUfoAnimal", [
        ("Action", 0.6, drag.curves("Pose", "m_LocalScale",
                                    [(0, 1.0), (0.2, 1.2), (0.4, 0.9), (0.6, 1.0)]), True)])


def ufo_controller():
    return drag.trigger_controller("PlaceAnimalToUfoUfo", [
        ("Busy", 0.6, drag.curves("Ship/Lights", "m_LocalScale",
                                  [(0, 1.0), (0.15, 1.4), (0.3, 1.0), (0.45, 1.4), (0.6, 1.0)]),
         True),
        ("Fly", 1.5, drag.curves("Ship", "m_LocalPosition", [(0, 0.0), (0.3, -0.3), (1.5, 9.0)],
                                 axes=("y",)), False)])


def animal(kit, name, target, word, colour, position):
    path = "Animals/" + name
    word_reference = kit.voice_reference(BUNDLE, FOLDER + voice(name))
    body = path + "/Body"
    pose = [shared.item_picture(kit, name, 2.0, (0, 0.1, 0), order=2),
            kit.text("Word", word, 4, (0, -1.15, -0.05), "#333333", 4)]
    return kit.node(name, position + (0,), [
        kit.comp(kit.NS + NS + "MarwenPlaceAnimalToUfoItemHierarchy",
                 SpeakerButtonHierarchy=kit.ref(path + "/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"),
                 SimpleDraggableBehaviour=kit.ref(body,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Animator=kit.ref(body, "Platform.Animator"),
                 SortingGroup=kit.ref(body, "Platform.SortingGroup"),
                 Target=target,
                 CompleteConversation=[word_reference],
                 BodyTransform=kit.ref(body, "Platform.Transform"),
                 Sticker=kit.ref(body + "/Sticker", "Platform.SpriteRenderer"))], [
        kit.node("Body", (0, 0, 0), [
            kit.comp("Platform.SortingGroup", sortingOrder=10),
            kit.comp("Platform.CircleCollider2D", radius=1.0),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Animal.controller", BUNDLE))], [
            kit.node("Pose", (0, 0, 0), [], pose),
            kit.sprite("Sticker", (0.5, 0.5), "#FFD54F", (0.45, -0.3, -0.02), order=5,
                       shape="Circle")]),
        shared.speaker_button(kit, path + "/SpeakerButton", word_reference, (1.0, 1.2, -0.1))])


def ufo(kit, name, position):
    path = "Common/Ufos/" + name
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 3.2, "y": 3.0}, offset={"x": 0, "y": -0.6}),
        kit.comp("Platform.Animator", controller=kit.asset(FOLDER + "Animations/Ufo.controller",
                                                           BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenPlaceAnimalToUfoUfoHierarchy",
                 Animator=kit.ref(path, "Platform.Animator"),
                 ZoneCollider2D=kit.ref(path, "Platform.BoxCollider2D"),
                 ItemAnchor=kit.ref(path + "/Ship/Anchor", "Platform.Transform"),
                 Circle=kit.ref(path + "/Circle", "Platform.SpriteRenderer"))], [
        kit.sprite("Circle", (2.6, 0.7), "#80DEEA", (0, -1.9, 0.1), order=-5, shape="Circle"),
        kit.node("Ship", (0, 0, 0), [], [
            kit.picture("Saucer", "Ufo", 3.2, (0, 0.2, 0), order=20),
            kit.node("Lights", (0, -0.05, -0.02), [], [
                kit.sprite("Light%d" % n, (0.2, 0.2), "#FFEB3B", (x, 0, 0), order=22,
                           shape="Circle") for n, x in enumerate((-0.9, 0.0, 0.9))]),
            kit.node("Anchor", (0, -0.2, 0), [])])])


def field(kit):
    controller = FOLDER + "Animations/Hero.controller"
    clip = lambda name: kit.asset(FOLDER + "Sounds/%s.wav" % name, BUNDLE)
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPlaceAnimalToUfoHierarchy",
                 CommonHierarchy=kit.ref("Common", kit.NS + NS +
                                         "MarwenPlaceAnimalToUfoCommonHierarchy"),
                 ItemHierarchies=[kit.ref("Animals/" + a[0],
                                          kit.NS + NS + "MarwenPlaceAnimalToUfoItemHierarchy")
                                  for a in ANIMALS])], [
        kit.node("Common", (0, 0, 0), [
            kit.comp("Platform.AudioSource", playOnAwake=False, volume=1.0),
            kit.comp(kit.NS + NS + "MarwenPlaceAnimalToUfoCommonHierarchy",
                     HeroWithSign=kit.ref("Common/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                     UfoHierarchies=[kit.ref("Common/Ufos/" + u[0], kit.NS + NS +
                                             "MarwenPlaceAnimalToUfoUfoHierarchy") for u in UFOS],
                     TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                     AudioSource=kit.ref("Common", "Platform.AudioSource"),
                     TakeStickerAudioClip=clip("Take"),
                     ObjectDisappearanceAudioClip=clip("Disappear"),
                     UfoFlyAwayAudioClip=clip("FlyAway"),
                     UfoBlinkingClip=clip("Blink"))], [
            shared.hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Common"),
            kit.node("Ufos", (0, 0, 0), [], [ufo(kit, *u) for u in UFOS])]),
        kit.node("Animals", (0, 0, 0), [], [animal(kit, *a) for a in ANIMALS])])


def room(kit):
    stars = [kit.sprite("Star%d" % n, (0.12, 0.12), "#FFFFFF", (x, y, 0.9), order=-9,
                        shape="Circle")
             for n, (x, y) in enumerate([(-7.5, 4.2), (-4.0, 3.4), (-1.8, 4.5), (2.5, 4.4),
                                         (6.8, 4.1), (8.1, 1.2), (-8.2, 1.0), (3.2, 0.4)])]
    return kit.node("Room", (0, 0, 0), [], [
        kit.sprite("Sky", (17.8, 10.0), "#283593", (0, 0, 1), order=-10),
        kit.sprite("Grass", (17.8, 2.6), "#66BB6A", (0, -3.7, 0.9), order=-9)] + stars)


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPlaceAnimalToUfoActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": room(kit),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("PlaceAnimalToUfoHero"),
        FOLDER + "Animations/Animal.controller": animal_controller(),
        FOLDER + "Animations/Ufo.controller": ufo_controller(),
        FOLDER + "Sounds/Take.wav": kit.tone(0.12, 660, volume=0.2),
        FOLDER + "Sounds/Disappear.wav": kit.tone(0.35, 300, volume=0.2, glide=-0.4),
        FOLDER + "Sounds/Blink.wav": kit.tone(0.25, 880, volume=0.2, glide=0.3),
        FOLDER + "Sounds/FlyAway.wav": kit.tone(0.8, 220, volume=0.2, glide=1.5),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    for name, _target, word, *_rest in ANIMALS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
