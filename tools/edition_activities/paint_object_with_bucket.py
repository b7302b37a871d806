"""The licensed edition's bucket-painting activity (MarwenPaintObjectWithBucketActivity), for
activity_levels.py: three uncoloured pictures (a duck, a fish, a dog) above a tray of three paint
buckets, Lumo holding the sign of the letter "D". The child paints the pictures of D by dropping a
bucket on them (or picking a bucket and tapping the picture): the bucket tips over and pours along
the picture's diagonal; on a picture of D the splashes grow and stay, on the fish they burst and
the fish shrinks away. Its bundle "marwen-paint-object-with-bucket" holds, below
"Marwen/PaintObjectWithBucket/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo, the three items (each a drop and tap area, the
                           picture that takes the bucket's colour, the animator, the word and the
                           speaker button), the red, yellow and blue buckets, the audio sources;
  Splash.prefab            one splash a bucket leaves while it pours;
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller;
  Sounds/*.wav             a bucket taken, moving, going back, a wrong picture vanishing, pouring;
  Voices/English/*.wav     the task and the items' words, spoken by espeak-ng.

The buckets and the common part come from bucket_ed_bucket.py; heroes, hand and speaker buttons
from choose_object.py, the items' animation from find_object_on_letter.py. Writes only its own
files, the same bytes on every run."""

import bucket_ed_bucket as buckets
import choose_object as shared
import find_object_on_letter as letters

BUNDLE = "marwen-paint-object-with-bucket"
FOLDER = "PaintObjectWithBucket/"
TARGET = "D"
NS = buckets.NS
# (name, letter, word, shape, world position); each area is AREA wide and high.
ITEMS = [
    ("Duck", "D", "duck", "Circle", (-0.5, 1.6)),
    ("Fish", "F", "fish", "Panel", (3.5, 1.6)),
    ("Dog", "D", "dog", "Panel", (7.3, 1.6)),
]
# The buckets' x in the tray.
TRAY = (0.25, 2.75, 5.25)
AREA = 2.0
INTRO = "Paint the pictures that start with D."


def voice(name):
    return "Voices/English/%s_English.wav" % name


def item(kit, name, letter, word, shape, position):
    path = "Items/" + name
    half = AREA / 2
    square = [{"x": x, "y": y} for x, y in ((-half, -half), (half, -half), (half, half),
                                            (-half, half))]
    picture = path + "/Root/Jump/Picture"
    # No white drawing: the splashes stay over the picture, which takes the bucket's colour; a
    # picture of another letter shrinks away with its animator's parent, the item itself.
    return kit.node(name, position + (0,), [
        kit.comp("Platform.PolygonCollider2D", paths=[square]),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + NS + "ItemHierarchy",
                 Area=kit.ref(path, "Platform.PolygonCollider2D"),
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
                kit.node("Picture", (0, 0, 0), [], [
                    shared.paint_page(kit, "Outline", name, True, 1.8, (0, 0.1, 0.01), 10),
                    shared.paint_page(kit, "Colour", name, False, 1.6, (0, 0.1, 0), 11),
                    kit.text("Word", word, 5, (0, -1.25, -0.05), "#333333", 13)])])]),
        shared.speaker_button(kit, path + "/SpeakerButton",
                              kit.voice_reference(BUNDLE, FOLDER + voice(name)), (1.25, 1.05, -0.1))])


def field(kit):
    hierarchy = kit.NS + NS
    controller = FOLDER + "Animations/Hero.controller"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(hierarchy + "MarwenPaintObjectWithPencilHierarchy",
                 Common=kit.ref("Common", hierarchy + "MarwenPaintObjectWithPencilCommonHierarchy"),
                 Items=[kit.ref("Items/" + i[0], hierarchy + "ItemHierarchy") for i in ITEMS])], [
        buckets.common(kit, BUNDLE, FOLDER, mask="Splash.prefab"),
        kit.node("Heroes", (0, 0, 0), [], [
            shared.hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Heroes")]),
        kit.node("Items", (0, 0, 0), [], [item(kit, *i) for i in ITEMS]),
        buckets.tray(kit, TRAY)])


def splash(kit):
    """A small wet shine: grown 15 times it covers a stretch of the diagonal."""
    return kit.node("Splash", (0, 0, 0), [], [
        kit.sprite("Drop", (0.12, 0.12), "#FFFFFF66", (0, 0, -0.02), order=14, shape="Circle")])


def description(kit, id, section):
    return {"type": kit.NS + buckets.BUCKET_NS + "MarwenPaintObjectWithBucketActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "LetterConversation": kit.voice_reference(BUNDLE, FOLDER + voice("Intro")),
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": shared.room(kit, "#E8F5E9"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Splash.prefab": splash(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("PaintObjectWithBucketHero"),
        FOLDER + "Animations/Object.controller":
            letters.object_controller("PaintObjectWithBucketObject"),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    made.update(buckets.sounds(kit, FOLDER))
    for name, _letter, word, *_rest in ITEMS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
