"""Place to right position: cards of 1 to 4 dots stand in three slots at the bottom, three places
above them show the numbers of one set (1, 2, 3 or 2, 3, 4, drawn at random); the child drags each
card onto the place of its number. Bundle marwen-place-to-right-position, below
"Marwen/PlaceToRightPosition/":
  Environment.prefab          the wall with the two heroes;
  Field.prefab                the slots, the four cards (an animator each: Move, Right, Final,
                              Wrong), the places (drop zone, number label, anchor), the effects
                              source;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
play_field() is also the flower variant's field (place_to_right_position_with_flowers)."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-place-to-right-position"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Put each card on the place of its number."
RUSSIAN = {TASK: "Положи каждую карточку на место её числа."}
FOLDER = "PlaceToRightPosition/"
SETS = [[1, 2, 3], [2, 3, 4]]
ITEMS = [1, 2, 3, 4]
# World units (the camera shows 17.8 x 10 around 0, 0).
SLOTS_X, SLOTS_Y = [-3.0, 0.0, 3.0], -2.3
PLACES_X, PLACES_Y = [-4.5, 0.0, 4.5], 1.7
ITEM_COLOURS = ["#EB5757", "#2F80ED", "#27AE60", "#9B51E0"]
# What each card counts (tools/art/pictures.py).
ITEM_PICTURES = ["Apple", "Fish", "Leaf", "Grapes"]
NS = "Activities.PlaceToRightPosition."
SOUNDS = {"Take": (0.12, 620, 0.2), "Correct": (0.25, 880, 0.3), "Incorrect": (0.3, 220, -0.2)}
ERROR_SECONDS = 1.2


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPlaceToRightPositionActivity",
            "fields": fields(kit, id, BUNDLE, FOLDER)}


def fields(kit, id, bundle, folder):
    made = {"Id": id, "IntroConversation": [kit.task_reference(bundle)], "MaxMistakes": 2,
            "Bundles": [kit.bundle_reference(bundle)],
            "EnvironmentPrefab": kit.reference(folder + "Environment.prefab", bundle),
            "ObjectPrefab": kit.reference(folder + "Field.prefab", bundle),
            "Sets": [{"Targets": targets} for targets in SETS]}
    return made


def item(kit, bundle, folder, n, number):
    name = "Item%d" % number
    path = "Items/" + name
    return kit.node(name, (-6.5 + 1.8 * n, -4.0, 0), [
        kit.comp(kit.NS + NS + "MarwenPlaceToRightPositionItemHierarchy", Target=number,
                 DraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Animators=[kit.ref(path, "Platform.Animator")],
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 ErrorAnimationDuration=ERROR_SECONDS),
        kit.comp("Platform.Animator", controller=kit.asset(folder + "Animations/Item.controller",
                                                           bundle)),
        kit.comp("Platform.SortingGroup", sortingOrder=20),
        *tap_scene.tappable(kit, (1.8, 1.8))], [
        kit.sprite("Card", (1.7, 1.7), "#FFFFFF", (0, 0, 0.1), order=1),
        kit.node("Dots", (0, 0, 0), [], tap_scenes.dots(kit, number, ITEM_COLOURS[n], order=2,
                                                        size=0.45, picture=ITEM_PICTURES[n]))])


def place(kit, n, x, extra=(), children=()):
    name = "Place%d" % (n + 1)
    path = "Places/" + name
    return kit.node(name, (x, PLACES_Y, 0), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.4}, isTrigger=True),
        kit.comp(kit.NS + NS + "MarwenPlaceToRightPositionPlaceHierarchy",
                 Zone=kit.ref(path, "Platform.BoxCollider2D"),
                 Text=kit.ref(path + "/Label", "Platform.RichTextWorld"),
                 AnchorTransform=kit.ref(path + "/Anchor", "Platform.Transform")),
        *extra], [
        kit.sprite("Mat", (2.2, 2.2), "#FFF3E0", (0, 0, 0.2), order=-5),
        tap_scene.number_label(kit, "Label", (0, 1.45, 0), 5),
        kit.node("Anchor", (0, 0, 0)), *children])


def play_field(kit, bundle, folder, place_parts=lambda n: ((), ())):
    """The field; place_parts(n) gives place n's extra components and children."""
    sound = lambda clip: kit.asset(folder + "Sounds/%s.wav" % clip, bundle)  # noqa: E731
    places = [place(kit, n, x, *place_parts(n)) for n, x in enumerate(PLACES_X)]
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPlaceToRightPositionHierarchy",
                 Positions=[kit.ref("Slots/Slot%d" % (n + 1), "Platform.Transform")
                            for n in range(len(SLOTS_X))],
                 Items=[kit.ref("Items/Item%d" % number, kit.NS + NS +
                                "MarwenPlaceToRightPositionItemHierarchy") for number in ITEMS],
                 Places=[kit.ref("Places/Place%d" % (n + 1), kit.NS + NS +
                                 "MarwenPlaceToRightPositionPlaceHierarchy")
                         for n in range(len(PLACES_X))],
                 TutorialHand=kit.asset(folder + "Hand.prefab", bundle),
                 AudioSource=kit.ref("", "Platform.AudioSource"),
                 TakeAudioClip=sound("Take"), CorrectPlaceAudioClip=sound("Correct"),
                 IncorrectPlaceAudioClip=sound("Incorrect")),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6)], [
        kit.node("Slots", (0, 0, 0), [], [
            kit.node("Slot%d" % (n + 1), (x, SLOTS_Y, 0), [], [
                kit.sprite("Base", (2.0, 0.3), "#8D6E63", (0, -1.05, 0.3), order=-6)])
            for n, x in enumerate(SLOTS_X)]),
        kit.node("Places", (0, 0, 0), [], places),
        kit.node("Items", (0, 0, 0), [], [item(kit, bundle, folder, n, number)
                                          for n, number in enumerate(ITEMS)])])


def documents_in(kit, bundle, folder, field, extra=None):
    made = {
        folder + "Environment.prefab": tap_scenes.environment(
            kit, "Environment", "#E3F2FD", "#A5D6A7",
            kit.asset(folder + "Animations/Heroes.controller", bundle)),
        folder + "Field.prefab": field,
        folder + "Hand.prefab": tap_scenes.hand(kit),
        folder + "Animations/Heroes.controller": tap_scenes.heroes_controller(),
        folder + "Animations/Item.controller": tap_scene.controller(
            "Item", ["Right", "Final", "Wrong"], bools=["Move"]),
    }
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[folder + "Sounds/%s.wav" % name] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    made.update(extra or {})
    return made


def documents(kit):
    return documents_in(kit, BUNDLE, FOLDER, play_field(kit, BUNDLE, FOLDER))
