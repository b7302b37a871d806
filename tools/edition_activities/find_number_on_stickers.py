"""Find number on stickers: three stickers of 3 on the table, five places above them (three show
3, the others numbers up to 5), the two paws at the sides that press the stickers on or scratch
them, the hint hand and the take and put sounds. Bundle marwen-find-number-on-stickers, below
"Marwen/FindNumberOnStickers/":
  Environment.prefab          the wall with the two heroes;
  Stickers.prefab             the places, the stickers (loose back a circle, stuck back a square,
                              two scratch marks each), the paws, the effects source;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-find-number-on-stickers"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Put each sticker on the place with its number."
RUSSIAN = {TASK: "Положи каждую наклейку на место с её цифрой."}
FOLDER = "FindNumberOnStickers/"
TARGET, MAX_NUMBER = 3, 5
# World units (the camera shows 17.8 x 10 around 0, 0).
PLACES_X, PLACES_Y = [-6.0, -3.0, 0.0, 3.0, 6.0], 1.8
STICKERS_X, STICKERS_Y = [-3.0, 0.0, 3.0], -2.2
PAWS = [("LeftPaw", -7.6, 1.8), ("RightPaw", 7.6, 1.8)]
STICKER_COLOURS = ["#F2C94C", "#56CCF2"]
NS = "Activities.FindNumberOnStickers."
SOUNDS = {"Take": (0.12, 660, 0.2), "Put": (0.15, 440, -0.2)}


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenFindNumberOnStickerActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefab": kit.reference(file("Stickers.prefab"), BUNDLE),
        "TargetNumber": TARGET, "MaxNumber": MAX_NUMBER}}


def place(kit, n, x):
    name = "Place%d" % (n + 1)
    return kit.node(name, (x, PLACES_Y, 0), [
        kit.comp(kit.NS + NS + "MarwenStickerPlaceHierarchy",
                 Label=kit.ref("Places/%s/Label" % name, "Platform.RichTextWorld"))], [
        kit.sprite("Frame", (1.7, 1.7), "#FFFFFF", (0, 0, 0.1), order=2),
        kit.sprite("Inner", (1.4, 1.4), "#E0E0E0", (0, 0, 0.05), order=3),
        tap_scene.number_label(kit, "Label", (0, 0, 0), 4)])


def sticker(kit, n, x):
    name = "Sticker%d" % (n + 1)
    path = "Stickers/" + name
    colour = STICKER_COLOURS[n % 2]
    return kit.node(name, (x, STICKERS_Y, 0), [
        kit.comp(kit.NS + NS + "MarwenStickerHierarchy",
                 DraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 BackSprites=[{"asset": "Sampler/Panel"}, {"asset": "Sampler/Panel"}],
                 UnstuckBackSprites=[{"asset": "Sampler/Circle"}, {"asset": "Sampler/Circle"}],
                 BackSprite=kit.ref(path + "/Back", "Platform.SpriteRenderer"),
                 Scratches=[kit.ref(path + "/Scratch1", "Platform.SpriteRenderer"),
                            kit.ref(path + "/Scratch2", "Platform.SpriteRenderer")],
                 Label=kit.ref(path + "/Label", "Platform.RichTextWorld"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup")),
        kit.comp("Platform.SortingGroup", sortingOrder=20),
        *tap_scene.tappable(kit, (1.4, 1.4))], [
        kit.sprite("Back", (1.4, 1.4), colour, (0, 0, 0), order=1, shape="Circle"),
        kit.sprite("Scratch1", (1.2, 0.12), "#FFFFFF", (-0.1, 0.15, 0), order=3),
        kit.sprite("Scratch2", (1.2, 0.12), "#FFFFFF", (0.1, -0.15, 0), order=3),
        tap_scene.number_label(kit, "Label", (0, 0, 0), 2)])


def paw(kit, name, x, y):
    return kit.node(name, (x, y, 0), [
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Paw.controller"),
                                                           BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenFindNumberOnStickerPawHierarchy",
                 Transform=kit.ref("Paws/" + name, "Platform.Transform"),
                 Animator=kit.ref("Paws/" + name, "Platform.Animator"))], [
        kit.sprite("Pad", (1.1, 1.1), "#A1887F", (0, 0, 0), order=60, shape="Circle"),
        kit.sprite("Toe1", (0.35, 0.35), "#8D6E63", (-0.35, 0.55, 0), order=61, shape="Circle"),
        kit.sprite("Toe2", (0.35, 0.35), "#8D6E63", (0.0, 0.7, 0), order=61, shape="Circle"),
        kit.sprite("Toe3", (0.35, 0.35), "#8D6E63", (0.35, 0.55, 0), order=61, shape="Circle")])


def stickers(kit):
    sound = lambda clip: kit.asset(file("Sounds/%s.wav" % clip), BUNDLE)  # noqa: E731
    return kit.node("Stickers", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenFindNumberOnStickerHierarchy",
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 Paws=[kit.ref("Paws/" + name, kit.NS + NS +
                               "MarwenFindNumberOnStickerPawHierarchy") for name, _x, _y in PAWS],
                 AudioSource=kit.ref("", "Platform.AudioSource"),
                 StickerTakeAudioClip=sound("Take"), StickerPutAudioClip=sound("Put")),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6)], [
        kit.sprite("Table", (15.0, 2.6), "#BCAAA4", (0, STICKERS_Y, 0.5), order=-10),
        kit.node("Places", (0, 0, 0), [], [place(kit, n, x) for n, x in enumerate(PLACES_X)]),
        kit.node("Stickers", (0, 0, 0), [], [sticker(kit, n, x)
                                             for n, x in enumerate(STICKERS_X)]),
        kit.node("Paws", (0, 0, 0), [], [paw(kit, *p) for p in PAWS])])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#E8F5E9", "#A5D6A7",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Stickers.prefab"): stickers(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Paw.controller"): tap_scene.controller(
            "Paw", ["StickOn", "Scratch"], bools=["Raised"]),
    }
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
