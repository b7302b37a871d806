"""The licensed edition's pencil-painting activity (MarwenPaintObjectWithPencilActivity), for
activity_levels.py: three white drawings (a ball, a cat, a bus) above a tray of three pencils, Lumo
holding the sign of the letter "B". The child paints the pictures of B by dropping a pencil on them
(or picking a pencil and tapping the picture). Its bundle "marwen-pencil-painting" holds, below
"Marwen/PencilPainting/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo, the three items (each a drop and tap area, the
                           white drawing over the picture that takes the pencil's colour, the
                           animator, the word and the speaker button), the red, green and blue
                           pencils, the audio sources;
  Mask.prefab              one stamp a pencil leaves while it scribbles;
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller;
  Sounds/*.wav             the pencil taken, moving, going back, a wrong picture vanishing, and
                           the scribbling;
  Voices/English/*.wav     the task and the items' words, spoken by espeak-ng.

Shares its heroes, hand and speaker buttons with choose_object.py and its items' animation with
find_object_on_letter.py. Writes only its own files, the same bytes on every run."""

import choose_object as shared
import find_object_on_letter as letters

BUNDLE = "marwen-pencil-painting"
FOLDER = "PencilPainting/"
TARGET = "B"
NS = "Activities.PencilPainting."
# (name, letter, word, shape, world position); each area is AREA wide and high.
ITEMS = [
    ("Ball", "B", "ball", "Circle", (-2.5, 1.6)),
    ("Cat", "C", "cat", "Panel", (1.5, 1.6)),
    ("Bus", "B", "bus", "Panel", (5.5, 1.6)),
]
AREA = 2.0
# (name, colour, tray position of the tip)
PENCILS = [
    ("Red", (0.92, 0.34, 0.34), (-1.0, -3.9)),
    ("Green", (0.30, 0.75, 0.45), (1.5, -3.9)),
    ("Blue", (0.25, 0.55, 0.95), (4.0, -3.9)),
]
INTRO = "Paint the pictures that start with B."
SOUNDS = {"Take": (0.08, 700), "Move": (0.12, 520), "MoveBack": (0.12, 400),
          "Disappear": (0.35, 300)}


def voice(name):
    return "Voices/English/%s_English.wav" % name


def item(kit, name, letter, word, shape, position):
    path = "Items/" + name
    half = AREA / 2
    square = [{"x": x, "y": y} for x, y in ((-half, -half), (half, -half), (half, half),
                                            (-half, half))]
    picture = path + "/Root/Jump/Picture"
    return kit.node(name, position + (0,), [
        kit.comp("Platform.PolygonCollider2D", paths=[square]),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + NS + "ItemHierarchy",
                 Area=kit.ref(path, "Platform.PolygonCollider2D"),
                 White=kit.ref(picture + "/White"),
                 Animator=kit.ref(path + "/Root", "Platform.Animator"),
                 ColoredSpriteRenderer=kit.ref(picture + "/Colour", "Platform.SpriteRenderer"),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Target=letter,
                 SpeakerButtonHierarchy=kit.ref(path + "/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"))], [
        kit.node("Root", (0, 0, 0), [
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Object.controller", BUNDLE))], [
            kit.node("Jump", (0, 0, 0), [], [
                # Shrinks away for a picture of another letter (the animator holds "Jump").
                kit.node("Picture", (0, 0, 0), [], [
                    shared.paint_page(kit, "Colour", name, False, 1.7, (0, 0.1, 0), 10),
                    kit.node("White", (0, 0, 0), [], [
                        shared.paint_page(kit, "Outline", name, True, 1.8, (0, 0.1, 0.01), 11),
                        shared.paint_page(kit, "Paper", name, False, 1.6, (0, 0.1, 0), 12)]),
                    kit.text("Word", word, 5, (0, -1.25, -0.05), "#333333", 13)])])]),
        shared.speaker_button(kit, path + "/SpeakerButton",
                              kit.voice_reference(BUNDLE, FOLDER + voice(name)), (1.25, 1.05, -0.1))])


def pencil(kit, name, colour, position, order):
    path = "Pencils/" + name
    return kit.node(name, position + (0,), [
        kit.comp("Platform.SortingGroup", sortingOrder=order),
        kit.comp("Platform.BoxCollider2D", size={"x": 0.9, "y": 2.4}, offset={"x": 0, "y": 1.1}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                 size={"x": 0.5, "y": 2.0}, color=kit.color(*colour), sortingOrder=1),
        kit.comp(kit.NS + NS + "PencilHierarchy", Color=kit.color(*colour),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 SpriteRenderer=kit.ref(path, "Platform.SpriteRenderer"))])


def field(kit):
    hierarchy = kit.NS + NS
    controller = FOLDER + "Animations/Hero.controller"
    clip = lambda name: kit.asset(FOLDER + "Sounds/%s.wav" % name, BUNDLE)
    return kit.node("Field", (0, 0, 0), [
        kit.comp(hierarchy + "MarwenPaintObjectWithPencilHierarchy",
                 Common=kit.ref("Common", hierarchy + "MarwenPaintObjectWithPencilCommonHierarchy"),
                 Items=[kit.ref("Items/" + i[0], hierarchy + "ItemHierarchy") for i in ITEMS])], [
        kit.node("Common", (0, 0, 0), [
            kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6),
            kit.comp(hierarchy + "MarwenPaintObjectWithPencilCommonHierarchy",
                     Mask=kit.asset(FOLDER + "Mask.prefab", BUNDLE),
                     MinSize={"x": 0.4, "y": 0.4}, Distance=0.5,
                     TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                     Lumo=kit.ref("Heroes/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                     Pencils=[kit.ref("Pencils/" + p[0], hierarchy + "PencilHierarchy")
                              for p in PENCILS],
                     AudioSource=kit.ref("Common", "Platform.AudioSource"),
                     TakePencilClip=clip("Take"), MovePencilClip=clip("Move"),
                     MoveBackPencilClip=clip("MoveBack"), ObjectDisappearanceClip=clip("Disappear"),
                     DrawAudioSource=kit.ref("Common/Draw", "Platform.AudioSource"))], [
            kit.node("Draw", (0, 0, 0), [
                kit.comp("Platform.AudioSource", playOnAwake=False, loop=True, volume=0.4,
                         clip=clip("Draw"))])]),
        kit.node("Heroes", (0, 0, 0), [], [
            shared.hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Heroes")]),
        kit.node("Items", (0, 0, 0), [], [item(kit, *i) for i in ITEMS]),
        kit.node("Pencils", (0, 0, 0), [], [pencil(kit, name, colour, position, 100 + 10 * n)
                                            for n, (name, colour, position) in
                                            enumerate(PENCILS)])])


def mask(kit):
    """A scribble dot over the white drawing, gone when the picture takes its colour."""
    return kit.node("Mask", (0, 0, 0), [], [
        kit.sprite("Dot", (0.55, 0.55), "#7F8C8D", (0, 0, -0.02), order=14, shape="Circle")])


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPaintObjectWithPencilActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "LetterConversation": kit.voice_reference(BUNDLE, FOLDER + voice("Intro")),
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": shared.room(kit, "#FFF8E1"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Mask.prefab": mask(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("PencilPaintingHero"),
        FOLDER + "Animations/Object.controller": letters.object_controller("PencilPaintingObject"),
        FOLDER + "Sounds/Draw.wav": kit.tone(0.5, 180, volume=0.08, glide=0.2),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    for name, (seconds, tone) in SOUNDS.items():
        made[FOLDER + "Sounds/%s.wav" % name] = kit.tone(seconds, tone, volume=0.2)
    for name, _letter, word, *_rest in ITEMS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
