"""Place to right position with flowers: the place-to-right-position field (its cards and
slots) whose three places are flowers; a filled place shows a leaf, and at the end the flowers
open, show their number stars and hop one after the other as the numbers are spoken (the
edition's own number voices). Bundle marwen-place-to-right-position-with-flowers, below
"Marwen/PlaceToRightPositionWithFlowers/": Environment.prefab, Field.prefab, Hand.prefab,
Sounds/*.wav, Animations/*.controller (the items', the heroes' and the flowers')."""

import place_to_right_position as base

BUNDLE = "marwen-place-to-right-position-with-flowers"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Put each card on the flower of its number."
RUSSIAN = {TASK: "Положи каждую карточку на цветок её числа."}
FOLDER = "PlaceToRightPositionWithFlowers/"
NS = "Activities.PlaceToRightPositionWithFlowers."
# The common voice bundle speaks 0 to 5.
NUMBERS = 6


def description(kit, id, section):
    fields = base.fields(kit, id, BUNDLE, FOLDER)
    fields["Numbers"] = [kit.reference("Voices/English/Number%d_English.wav" % n,
                                       kit.COMMON + "-loc-english") for n in range(NUMBERS)]
    return {"type": kit.NS + NS + "MarwenPlaceToRightPositionWithFlowersActivity",
            "fields": fields}


def flower(kit, n):
    path = "Places/Place%d" % (n + 1)
    components = [
        kit.comp("Platform.Animator", controller=kit.asset(FOLDER + "Animations/Flower.controller",
                                                           BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.5,
                 clip=kit.asset(FOLDER + "Sounds/Hop.wav", BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenPlaceToRightPositionWithFlowerFlowerHierarchy",
                 Animator=kit.ref(path, "Platform.Animator"),
                 SpriteRenderer=kit.ref(path + "/Number", "Platform.SpriteRenderer"),
                 Sprites=[{"asset": "Sampler/Star"} for _ in range(NUMBERS)],
                 JumpAudioSource=kit.ref(path, "Platform.AudioSource"))]
    petals = [kit.picture("Petals", "Blossom", 3.1, (0, 0, 0.15), order=-4)]
    children = petals + [
        kit.sprite("Stem", (0.15, 1.6), "#43A047", (0, -1.5, 0.25), order=-7),
        kit.sprite("Leaf", (0.6, 0.3), "#66BB6A", (0.4, -1.6, 0.25), order=-6),
        kit.sprite("Number", (1.0, 1.0), "#FDD835", (0, 0, -0.1), order=30, shape="Star")]
    return components, children


def documents(kit):
    field = base.play_field(kit, BUNDLE, FOLDER, lambda n: flower(kit, n))
    controller = base.tap_scene.controller("Flower", ["OpenFlower"], bools=["Fill_leaf"])
    return base.documents_in(kit, BUNDLE, FOLDER, field, {
        FOLDER + "Animations/Flower.controller": controller,
        FOLDER + "Sounds/Hop.wav": kit.tone(0.15, 760, volume=0.25, glide=0.4)})
