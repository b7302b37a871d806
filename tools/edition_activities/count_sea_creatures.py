"""Count sea creatures: three buckets of sea creatures on the beach (of the template's four,
holding 2, 3, 4 and 5: the 3-bucket and the first two others are shown) and the sea above them;
the child drags the bucket of three into the sea. Bundle marwen-count-sea-creatures, below
"Marwen/CountSeaCreatures/":
  Environment.prefab          the beach with the two heroes;
  Beach.prefab                the sea (drop zone, water animator), the four buckets, the three
                              creature kinds, the buckets' places and the places in the water,
                              the sounds' source;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scenes

BUNDLE = "marwen-count-sea-creatures"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Drag the bucket with three sea animals into the sea."
RUSSIAN = {TASK: "Перетащи в море ведро с тремя морскими жителями."}
FOLDER = "CountSeaCreatures/"
NS = "Activities.CountSeaCreatures."
TARGET = 3
PACKS = [2, 3, 4, 5]
PACK_PLACES = [(-4.5, -2.2), (0.0, -2.2), (4.5, -2.2)]
KINDS = ["#FF8A65", "#FFD54F", "#BA68C8"]
# What each kind is (tools/art/pictures.py).
KIND_PICTURES = ["TropicalFish", "Fish", "Octopus"]
SEA = ((0.0, 2.3), (14.0, 3.4))
WATER_PLACES = [(-3.0, 2.0), (-1.5, 2.8), (0.0, 1.8), (1.5, 2.8), (3.0, 2.0)]
SOUNDS = {"Take": (0.12, 520, 0.2), "Put": (0.2, 330, -0.3), "Wrong": (0.3, 220, -0.2),
          "Right": (0.4, 880, 0.4)}


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenCountSeaCreaturesActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 3, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefabs": [kit.reference(file("Beach.prefab"), BUNDLE)],
        "Target": TARGET}}


def kind(kit, n, colour):
    name = "Kind%d" % (n + 1)
    return kit.node(name, (0, -8, 0), [
        kit.comp(kit.NS + NS + "MarwenCountSeaCreaturesAnimalHierarchy", AnimalIndex=n,
                 Animator=kit.ref("Kinds/" + name, "Platform.Animator")),
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Creature.controller"),
                                                           BUNDLE))], [
        kit.picture("Body", KIND_PICTURES[n], 0.6, (0, 0, 0), order=3, flip=True)])


def pack(kit, n, count):
    name = "Pack%d" % (n + 1)
    path = "Packs/" + name
    spots = []
    for a in range(count):
        row, column = divmod(a, 3)
        in_row = min(3, count - row * 3)
        spots.append(kit.node("Spot%d" % (a + 1), ((column - (in_row - 1) / 2.0) * 0.6,
                                                  0.75 - 0.45 * row, -0.1)))
    return kit.node(name, (0, -8, 0), [
        kit.comp("Platform.SortingGroup", sortingOrder=10),
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.2}, offset={"x": 0, "y": 0.3}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + NS + "MarwenCountSeaCreaturesPackHierarchy",
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 AnimalPositions=[kit.ref("%s/Spot%d" % (path, a + 1), "Platform.Transform")
                                  for a in range(count)],
                 PackSpriteRenderer=kit.ref(path + "/Bucket", "Platform.SpriteRenderer"),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"))], [
        kit.picture("Bucket", "Bucket", 1.7, (0, -0.15, 0), order=1)] + spots)


def beach(kit):
    (x, y), (w, h) = SEA
    sound = lambda name: kit.asset(file("Sounds/%s.wav" % name), BUNDLE)  # noqa: E731
    return kit.node("Beach", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenCountSeaCreaturesHierarchy",
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 Animals=[kit.ref("Kinds/Kind%d" % (n + 1), kit.NS + NS +
                                  "MarwenCountSeaCreaturesAnimalHierarchy")
                          for n in range(len(KINDS))],
                 Packs=[kit.ref("Packs/Pack%d" % (n + 1), kit.NS + NS +
                                "MarwenCountSeaCreaturesPackHierarchy")
                        for n in range(len(PACKS))],
                 PackPositions=[kit.ref("Places/Place%d" % (n + 1), "Platform.Transform")
                                for n in range(len(PACK_PLACES))],
                 AnimalPositions=[kit.ref("Water/Place%d" % (n + 1), "Platform.Transform")
                                  for n in range(len(WATER_PLACES))],
                 DropZone=kit.ref("Sea", "Platform.BoxCollider2D"),
                 WaterAnimator=kit.ref("Sea", "Platform.Animator"),
                 AudioSource=kit.ref("", "Platform.AudioSource"),
                 TakePackAudioClip=sound("Take"), PutAudioClip=sound("Put"),
                 WrongAudioClip=sound("Wrong"), RightAudioClip=sound("Right")),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6)], [
        kit.node("Sea", (x, y, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": w, "y": h}),
            kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Water.controller"),
                                                               BUNDLE))], [
            kit.sprite("Water", (17.8, h), "#29B6F6", (0, 0, 0.5), order=-30)]),
        kit.node("Kinds", (0, 0, 0), [], [kind(kit, n, c) for n, c in enumerate(KINDS)]),
        kit.node("Packs", (0, 0, 0), [], [pack(kit, n, c) for n, c in enumerate(PACKS)]),
        kit.node("Places", (0, 0, 0), [], [kit.node("Place%d" % (n + 1), (px, py, 0))
                                           for n, (px, py) in enumerate(PACK_PLACES)]),
        kit.node("Water", (0, 0, 0), [], [kit.node("Place%d" % (n + 1), (px, py, 0))
                                          for n, (px, py) in enumerate(WATER_PLACES)])])


def controller(name, parameters):
    return {"name": name, "parameters": [{"name": n, "type": t} for n, t in parameters],
            "clips": [], "layers": [{"name": "Base Layer", "defaultWeight": 1,
                                     "states": [{"name": "Idle"}]}]}


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#B3E5FC", "#FFE082",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Beach.prefab"): beach(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Creature.controller"): controller(
            "SeaCreature", [("Speed", "Float"), ("Action", "Trigger")]),
        file("Animations/Water.controller"): controller("Water", [("WaterFx", "Trigger")]),
    }
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
