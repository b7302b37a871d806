"""The licensed edition's pick-iguana activity (MarwenPickIguanaActivity), for activity_levels.py:
the second activity of the English drag level. Its bundle "marwen-pick-iguana" holds, below
"Marwen/PickIguana/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo with the sign of the letter "F" (the hero, with
                           its animator), the iguana with its catch area (a 3-unit box), and four
                           pictures, two of "F" (a fish and a frog, beside a sun and a bed), each
                           draggable with its speaker button and its animator;
  Hand.prefab              the hint hand;
  Animations/Hero.controller   Lumo's reactions;
  Animations/Item.controller   a picture's "Tap" hop and its "Right"/"Wrong" gulp into the
                           iguana, whose last state ("Eaten", tagged "ChangeOrder" at its start)
                           puts the picture behind everything;
  Sounds/TakeItem.wav      played when a picture is pressed;
  Voices/English/*.wav     the task and the pictures' words, spoken by espeak-ng.

Positions (world units; 72 px a unit around the screen centre at 1280x720): the pictures at
(-3.4, 2.2) fish, (0.2, 2.2) sun, (-3.4, -2.2) bed, (0.2, -2.2) frog; the catch area at (4.6,
-0.4). Writes only its own files, the same bytes on every run."""

import choose_object as shared
import drag_ed_drag_b as drag

BUNDLE = "marwen-pick-iguana"
FOLDER = "PickIguana/"
NS_ACTIVITY = "Activities.PickIguana."
TARGET = "F"
# (name, letter, word, colour, shape, world position, colour index)
OBJECTS = [
    ("Fish", "F", "fish", "#56CCF2", "Circle", (-3.4, 2.2), 0),
    ("Sun", "S", "sun", "#F2C94C", "Circle", (0.2, 2.2), 1),
    ("Bed", "B", "bed", "#BB6BD9", "Panel", (-3.4, -2.2), 2),
    ("Frog", "F", "frog", "#6FCF97", "Panel", (0.2, -2.2), 3),
]
ZONE_AT = (4.6, -0.4)
ZONE_SIZE = 3.0
INTRO = "Feed the iguana the pictures that start with F."


def item_controller():
    """Still until "Tap" (a hop) or "Right"/"Wrong" (a gulp: the picture shrinks into the
    iguana), then "Eaten", where the picture goes behind everything."""
    def scale(keys):
        return [{"path": "Body", "type": "Transform", "property": "m_LocalScale." + axis,
                 "keys": [list(k) for k in keys]} for axis in ("x", "y")]
    triggers = ["Tap", "Right", "Wrong"]
    gulp = [(0, 1.0), (0.15, 1.15), (0.5, 0.25)]
    clips = [
        {"name": "Still", "length": 1.0, "wrapMode": "Loop", "events": [],
         "curves": scale([(0, 1.0), (1.0, 1.0)])},
        {"name": "Tap", "length": 0.4, "wrapMode": "Once", "events": [],
         "curves": scale([(0, 1.0), (0.15, 1.2), (0.4, 1.0)])},
        {"name": "Gulp", "length": 0.5, "wrapMode": "Once", "events": [], "curves": scale(gulp)},
        {"name": "Eaten", "length": 1.0, "wrapMode": "Loop", "events": [],
         "curves": scale([(0, 0.25), (1.0, 0.25)])},
    ]
    states = [
        {"name": "Still", "motion": "Still", "transitions": []},
        {"name": "Tap", "motion": "Tap",
         "transitions": [{"to": "Still", "exitTime": 1.0, "hasExitTime": True}]},
        {"name": "Right", "motion": "Gulp",
         "transitions": [{"to": "Eaten", "exitTime": 1.0, "hasExitTime": True}]},
        {"name": "Wrong", "motion": "Gulp",
         "transitions": [{"to": "Eaten", "exitTime": 1.0, "hasExitTime": True}]},
        {"name": "Eaten", "motion": "Eaten", "transitions": [], "behaviours": [
            {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
             "fields": {"normalizedTime": 0.0, "_tag": "ChangeOrder"}}]},
    ]
    parameters = [{"name": "Color", "type": "Int"}, {"name": "Shadow", "type": "Bool"}]
    parameters += [{"name": t, "type": "Trigger"} for t in triggers]
    return {"name": "PickIguanaItem", "parameters": parameters, "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Still", "states": states,
                        "anyStateTransitions": [
                            {"to": t, "duration": 0.0, "canTransitionToSelf": t == "Tap",
                             "conditions": [{"mode": "If", "parameter": t}]}
                            for t in triggers]}]}


def item(kit, name, letter, word, colour, shape, position, colour_index):
    here = "Items/" + name
    return drag.draggable_item(
        kit, "Items", name, word, colour, shape, position, BUNDLE, FOLDER,
        kit.NS + NS_ACTIVITY + "MarwenPickIguanaItemHierarchy",
        {"Animator": kit.ref(here, "Platform.Animator"), "Target": letter,
         "ColorIndex": colour_index},
        [kit.comp("Platform.Animator",
                  controller=kit.asset(FOLDER + "Animations/Item.controller", BUNDLE))])


def iguana(kit):
    """A green lizard, its head at the top left over the catch area."""
    return kit.node("Iguana", ZONE_AT + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": ZONE_SIZE, "y": ZONE_SIZE})], [
        kit.picture("Body", "Lizard", 3.6, (0.5, -0.6, 0.1), order=2)])


def field(kit):
    controller = FOLDER + "Animations/Hero.controller"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenPickIguanaHierarchy",
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Lumo=kit.ref("Heroes/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                 Items=[kit.ref("Items/" + o[0],
                                kit.NS + NS_ACTIVITY + "MarwenPickIguanaItemHierarchy")
                        for o in OBJECTS],
                 DropZone=kit.ref("Iguana", "Platform.BoxCollider2D"),
                 TakeItemSound=kit.asset(FOLDER + "Sounds/TakeItem.wav", BUNDLE))], [
        kit.node("Heroes", (0, 0, 0), [], [
            shared.hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Heroes")]),
        iguana(kit),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS])])


def description(kit, id, section):
    return {"type": kit.NS + NS_ACTIVITY + "MarwenPickIguanaActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + drag.voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FinishDelay": 8.0,
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Field.prefab", BUNDLE),
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": shared.room(kit, "#FFF8E1"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("PickIguanaHero"),
        FOLDER + "Animations/Item.controller": item_controller(),
        FOLDER + "Sounds/TakeItem.wav": kit.tone(0.08, 620, volume=0.2),
        FOLDER + drag.voice("Intro"): kit.Speech(INTRO),
    }
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + drag.voice(name)] = kit.Speech(word)
    return made
