"""The licensed edition's one-object colouring activity (MarwenPaintOneObjectActivity), for
activity_levels.py: a big car of three parts (the body, the cabin, the front wheel) above a tray
of three paint buckets, Lumo holding the sign of the letter "C" and a speaker button saying
"car". The child paints every part in any colour, by dropping a bucket on it (or picking a bucket
and tapping the part): the bucket circles over the part while its colour blends to the bucket's.
Its bundle "marwen-paint-one-object-with-buckets" holds, below "Marwen/PaintOneObjectWithBuckets/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo, the car (its parts' zones and pictures, whose
                           material colour is painted, its animator and speaker button), the red,
                           yellow and blue buckets, the audio sources;
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller;
  Sounds/*.wav             a bucket taken, moving, going back, pouring;
  Voices/English/*.wav     the task and the car's word, spoken by espeak-ng.

The buckets and the common part come from bucket_ed_bucket.py; heroes, hand and speaker button
from choose_object.py, the car's jump from find_object_on_letter.py. Writes only its own files,
the same bytes on every run."""

import bucket_ed_bucket as buckets
import choose_object as shared
import find_object_on_letter as letters

BUNDLE = "marwen-paint-one-object-with-buckets"
FOLDER = "PaintOneObjectWithBuckets/"
TARGET = "C"
NS = "Activities.PaintOneObjectWithBuckets."
# The car's centre; its parts (name, shape, size, position from the centre), in Items order.
CAR = (1.5, -0.6)
PARTS = [
    ("Body", "Panel", (4.2, 1.4), (0.0, -0.4)),
    ("Cabin", "Panel", (2.2, 1.1), (-0.3, 0.85)),
    ("Wheel", "Circle", (1.1, 1.1), (1.3, -1.25)),
]
# The buckets' x in the tray.
TRAY = (-4.4, -2.9, 6.9)
INTRO = "Paint the car in any colours you like."


def voice(name):
    return "Voices/English/%s_English.wav" % name


def part(kit, name, shape, size, position, order):
    path = "Car/Jump/" + name
    w, h = size[0] / 2, size[1] / 2
    zone = [{"x": x, "y": y} for x, y in ((-w, -h), (w, -h), (w, h), (-w, h))]
    # The picture is white: the material's colour, which the buckets paint, is all it shows.
    return kit.node(name, position + (0,), [
        kit.comp("Platform.PolygonCollider2D", paths=[zone]),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/" + shape},
                 drawMode="Sliced", size={"x": size[0], "y": size[1]}, color="#FFFFFF",
                 sortingOrder=order),
        kit.comp(kit.NS + NS + "MarwenPaintOneObjectItemHierarchy",
                 Zone=kit.ref(path, "Platform.PolygonCollider2D"),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 MeshRenderer=kit.ref(path, "Platform.SpriteRenderer"))], [
        kit.sprite("Outline", (size[0] + 0.12, size[1] + 0.12), "#5D6D7E", (0, 0, 0.01),
                   order=order - 1, shape=shape)])


def car(kit):
    return kit.node("Car", CAR + (0,), [
        kit.comp("Platform.Animator", controller=kit.asset(
            FOLDER + "Animations/Object.controller", BUNDLE))], [
        kit.node("Jump", (0, 0, 0), [], [
            kit.sprite("BackWheel", (1.1, 1.1), "#455A64", (-1.3, -1.25, 0.02), order=9,
                       shape="Circle")] +
            [part(kit, name, shape, size, position, 12 + 2 * n)
             for n, (name, shape, size, position) in enumerate(PARTS)])])


def field(kit):
    hierarchy = kit.NS + NS
    controller = FOLDER + "Animations/Hero.controller"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(hierarchy + "MarwenPaintOneObjectHierarchy",
                 Common=kit.ref("Common", kit.NS + buckets.NS +
                                "MarwenPaintObjectWithPencilCommonHierarchy"),
                 ObjectAnimator=kit.ref("Car", "Platform.Animator"),
                 SpeakerButtonHierarchy=kit.ref("SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"),
                 Items=[kit.ref("Car/Jump/" + p[0], hierarchy + "MarwenPaintOneObjectItemHierarchy")
                        for p in PARTS])], [
        buckets.common(kit, BUNDLE, FOLDER),
        kit.node("Heroes", (0, 0, 0), [], [
            shared.hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Heroes")]),
        car(kit),
        shared.speaker_button(kit, "SpeakerButton", kit.voice_reference(BUNDLE, FOLDER + voice("Car")),
                              (4.6, 2.6, -0.1)),
        buckets.tray(kit, TRAY)])


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPaintOneObjectActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": shared.room(kit, "#E3F2FD"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller":
            shared.hero_controller("PaintOneObjectWithBucketsHero"),
        FOLDER + "Animations/Object.controller":
            letters.object_controller("PaintOneObjectWithBucketsObject"),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
        FOLDER + voice("Car"): kit.Speech("car"),
    }
    made.update(buckets.sounds(kit, FOLDER))
    return made
