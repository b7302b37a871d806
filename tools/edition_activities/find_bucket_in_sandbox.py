"""Find bucket in sandbox: five sand mounds in a row, three hiding toy buckets (the middle one's
bucket sets a bird free) and two a shell or a stone; the scoop rests at the right. The child
drags the scoop onto a mound or taps mounds; the found buckets stand in a row above the mounds
with their ordinal numbers above them. Bundle marwen-find-bucket-in-sandbox, below
"Marwen/FindBucketInSandbox/":
  Environment.prefab          the beach with the two heroes;
  Sandbox.prefab              the sandbox, the mound places, the buckets and dummies (each a tap
                              area, the buried picture, two sand heaps, the hint's end), the scoop,
                              the number label's template, the bird's place;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit; the numbers are the
edition's number voices."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-find-bucket-in-sandbox"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Dig up the bucket with the number three."
RUSSIAN = {TASK: "Откопай ведро с цифрой три."}
FOLDER = "FindBucketInSandbox/"
NS = "Activities.FindBucketInSandbox."
TARGET = 3
PLACES = [(-4.0 + 2.0 * i, -2.4) for i in range(5)]
BUCKET_COLOURS = ["#EB5757", "#2F80ED", "#27AE60"]
NUMBER_COLOURS = ["#B71C1C", "#0D47A1", "#1B5E20"]
DUMMIES = [("Shell", "#F8BBD0", "Circle"), ("Stone", "#9E9E9E", "Panel")]
SCOOP_AT = (6.2, -1.0)
BIRD_AT = (5.6, 2.6)


def file(name):
    return FOLDER + name


def description(kit, id, section):
    numbers = [kit.reference("Voices/English/Number%d_English.wav" % n,
                             kit.COMMON + "-loc-english") for n in range(1, TARGET + 1)]
    return {"type": kit.NS + NS + "MarwenFindBucketInSandboxActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 3, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefabs": [kit.reference(file("Sandbox.prefab"), BUNDLE)],
        "Numbers": numbers, "Target": TARGET}}


def mound(kit, group, name, picture, colour, number_colour, animal=False):
    path = "%s/%s" % (group, name)
    fields = dict(
        Collider=kit.ref(path + "/Tap", "Platform.BoxCollider2D"),
        ClickableBehaviour=kit.ref(path + "/Tap", "Velmoor.Lib.Util.SimpleClickableBehaviour"),
        Item=kit.ref(path + "/Item", "Platform.Transform"),
        Sands=[kit.ref(path + "/Sand%d" % s, "Platform.Transform") for s in (1, 2)],
        HintHand=kit.ref(path + "/HintHand", "Platform.Transform"),
        SpriteRenderers=[kit.ref(path + "/Item/" + part, "Platform.SpriteRenderer")
                         for part in picture_parts(picture)],
        Color=number_colour)
    children = [
        kit.node("Item", (0, -0.15, 0), [], picture_nodes(kit, picture, colour)),
        kit.sprite("Sand1", (1.6, 0.9), "#E0C48A", (-0.15, -0.2, -0.05), order=12,
                   shape="Circle"),
        kit.sprite("Sand2", (1.2, 0.75), "#D7B56D", (0.3, -0.3, -0.06), order=13, shape="Circle"),
        kit.node("HintHand", (0, 0.2, 0)),
        kit.node("Tap", (0, 0, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 1.7, "y": 1.3}, isTrigger=True),
            kit.comp("Velmoor.Lib.Util.SimpleClickableBehaviour")])]
    if animal:
        fields["LinkedAnimal"] = kit.ref(path + "/Bird", "Platform.Animator")
        children.append(kit.node("Bird", (0, 0, 0), [
            kit.comp("Platform.Animator",
                     controller=kit.asset(file("Animations/Bird.controller"), BUNDLE))], [
            kit.sprite("Body", (0.6, 0.45), "#FFD54F", (0, 0, 0), order=60, shape="Circle"),
            kit.sprite("Wing", (0.35, 0.2), "#FFB300", (-0.05, 0.1, 0), order=61,
                       shape="Circle"),
            kit.sprite("Beak", (0.15, 0.1), "#FB8C00", (0.32, 0.02, 0), order=61)]))
    return kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenFindBucketInSandboxItemHierarchy", **fields)], children)


def picture_parts(picture):
    return ["Body", "Rim"] if picture == "Bucket" else ["Body"]


def picture_nodes(kit, picture, colour):
    if picture == "Bucket":
        return [kit.sprite("Body", (0.8, 0.8), colour, (0, 0, 0), order=10),
                kit.sprite("Rim", (0.95, 0.16), "#FFFFFF", (0, 0.4, 0), order=11)]
    shape = dict((name, s) for name, _c, s in DUMMIES)[picture]
    return [kit.sprite("Body", (0.7, 0.55), colour, (0, 0, 0), order=10, shape=shape)]


def scoop(kit):
    return kit.node("Scoop", (SCOOP_AT[0], SCOOP_AT[1], -0.5), [
        kit.comp(kit.NS + NS + "MarwenFindBucketInSandboxScoopHierarchy",
                 Animator=kit.ref("Scoop", "Platform.Animator"),
                 SimpleDraggableBehaviour=kit.ref("Scoop",
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 HintHandPosition=kit.ref("Scoop/Grip", "Platform.Transform"),
                 TakeAudioSource=kit.ref("Scoop", "Platform.AudioSource")),
        kit.comp("Platform.Animator",
                 controller=kit.asset(file("Animations/Scoop.controller"), BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.5,
                 clip=kit.asset(file("Sounds/Take.wav"), BUNDLE)),
        kit.comp("Platform.BoxCollider2D", size={"x": 1.2, "y": 2.2}, isTrigger=True),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
        kit.sprite("Handle", (0.18, 1.3), "#8D6E63", (0, 0.5, 0), order=70),
        kit.sprite("Blade", (0.8, 0.7), "#FF7043", (0, -0.4, 0), order=71),
        kit.node("Grip", (0, 0.6, 0))])


def sandbox(kit):
    buckets = [mound(kit, "Buckets", "Bucket%d" % (i + 1), "Bucket", BUCKET_COLOURS[i],
                     NUMBER_COLOURS[i], animal=(i == 1)) for i in range(TARGET)]
    dummies = [mound(kit, "Dummies", name, name, colour, "#000000")
               for name, colour, _shape in DUMMIES]
    return kit.node("Sandbox", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenFindBucketInSandboxHierarchy",
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 PlacesInSandbox=[kit.ref("Places/Place%d" % (i + 1), "Platform.Transform")
                                  for i in range(len(PLACES))],
                 Scoop=kit.ref("Scoop", kit.NS + NS + "MarwenFindBucketInSandboxScoopHierarchy"),
                 Buckets=[kit.ref("Buckets/Bucket%d" % (i + 1),
                                  kit.NS + NS + "MarwenFindBucketInSandboxItemHierarchy")
                          for i in range(TARGET)],
                 Dummies=[kit.ref("Dummies/" + name,
                                  kit.NS + NS + "MarwenFindBucketInSandboxItemHierarchy")
                          for name, _c, _s in DUMMIES],
                 NumberPrefab=kit.ref("Number"),
                 AnimalPositions=[kit.ref("BirdPlace", "Platform.Transform")],
                 AudioSource=kit.ref("", "Platform.AudioSource"),
                 BucketPlacedAudioClip=kit.asset(file("Sounds/Placed.wav"), BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.5)], [
        kit.sprite("Box", (12.0, 2.6), "#F3DFA2", (0, -2.5, 1.0), order=-30),
        kit.sprite("Rim", (12.4, 0.25), "#A1887F", (0, -1.15, 0.9), order=-29),
        kit.node("Places", (0, 0, 0), [], [kit.node("Place%d" % (i + 1), (x, y, 0))
                                           for i, (x, y) in enumerate(PLACES)]),
        kit.node("Buckets", (0, 0, 0), [], buckets),
        kit.node("Dummies", (0, 0, 0), [], dummies),
        scoop(kit),
        tap_scene.number_label(kit, "Number", (0, 0, -0.2), 80),
        kit.node("BirdPlace", BIRD_AT)])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#B3E5FC", "#FFE0B2",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Sandbox.prefab"): sandbox(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Scoop.controller"): tap_scene.controller("Scoop", bools=["Action"]),
        file("Animations/Bird.controller"): tap_scene.controller("Bird", bools=["Fly"]),
    }
    for name, (seconds, pitch, glide) in {"Take": (0.1, 600, 0.3),
                                          "Placed": (0.25, 780, 0.4)}.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
