"""The licensed edition's choose-food activity (MarwenChooseFoodActivity), for activity_levels.py:
the third activity of the English drag level. Its bundle "marwen-choose-food" holds, below
"Marwen/ChooseFood/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo with the sign of the letter "P" and the panda
                           (heroes, with their animators; the panda's "OpenMouth" opens its
                           mouth), the panda's feed zone (a box over its mouth) and speech bubble,
                           and four foods, two of "P" (a pear and a pizza, beside an egg and a
                           cake), each one sprite, draggable, its word written below it from
                           its speaker button, and its bubble text;
  Hand.prefab              the hint hand;
  Animations/Hero.controller   Lumo's reactions;
  Animations/Panda.controller  the reactions and, in a second layer, the mouth;
  Voices/English/*.wav     the task and the foods' words, spoken by espeak-ng.

Positions (world units; 72 px a unit around the screen centre at 1280x720): the foods at (-3.4,
2.2) pear, (0.2, 2.2) egg, (-3.4, -2.2) cake, (0.2, -2.2) pizza; the feed zone at (4.6, -0.2).
Writes only its own files, the same bytes on every run."""

import choose_object as shared
import drag_ed_drag_b as drag

BUNDLE = "marwen-choose-food"
FOLDER = "ChooseFood/"
NS_ACTIVITY = "Activities.ChooseFood."
TARGET = "P"
# (name, letter, word, colour, shape, world position, bubble text)
OBJECTS = [
    ("Pear", "P", "pear", "#A3D977", "Circle", (-3.4, 2.2), "Pear!"),
    ("Egg", "E", "egg", "#FFF3C4", "Circle", (0.2, 2.2), ""),
    ("Cake", "C", "cake", "#F8BBD0", "Panel", (-3.4, -2.2), ""),
    ("Pizza", "P", "pizza", "#F2994A", "Panel", (0.2, -2.2), "Pizza!"),
]
PANDA_AT = (4.6, -2.2)
MOUTH_AT = (0.0, 2.0)  # from the panda
INTRO = "Feed the panda the food that starts with P."


def panda_controller():
    """The heroes' reactions on "Body" and, in the layer "Mouth", the mouth opening on the bool
    "OpenMouth"."""
    def mouth(keys):
        return [{"path": "Mouth/Open", "type": "Transform", "property": "m_LocalScale.y",
                 "keys": [list(k) for k in keys]}]
    layer = {"name": "Mouth", "defaultWeight": 1.0, "defaultState": "Closed", "states": [
        {"name": "Closed", "motion": "MouthClosed", "transitions": [
            {"to": "Open", "duration": 0.0, "conditions": [
                {"mode": "If", "parameter": "OpenMouth"}]}]},
        {"name": "Open", "motion": "MouthOpen", "transitions": [
            {"to": "Closed", "duration": 0.0, "conditions": [
                {"mode": "IfNot", "parameter": "OpenMouth"}]}]}]}
    controller = drag.hero_with_parameters(
        "ChooseFoodPanda", [{"name": "OpenMouth", "type": "Bool"}], [layer])
    controller["clips"] += [
        {"name": "MouthClosed", "length": 1.0, "wrapMode": "Loop", "events": [],
         "curves": mouth([(0, 0.2), (1.0, 0.2)])},
        {"name": "MouthOpen", "length": 0.2, "wrapMode": "Once", "events": [],
         "curves": mouth([(0, 0.2), (0.2, 1.0)])}]
    return controller


def item(kit, name, letter, word, colour, shape, position, bubble_text):
    here = "Items/" + name
    return drag.draggable_item(
        kit, "Items", name, word, colour, shape, position, BUNDLE, FOLDER,
        kit.NS + NS_ACTIVITY + "MarwenChooseFoodItemHierarchy",
        {"Sprite": kit.ref(here + "/Body/" + name, "Platform.SpriteRenderer"), "Target": letter,
         "BubbleText": bubble_text}, word_on_button=True)


def panda(kit):
    here = "Heroes/Panda"
    # The drawn panda's mouth lies where the mouth's "Open" opens (1.8 up).
    body = [kit.module("art_content").character(kit, "Panda", 4.6, (0, 1.6, 0), order=20)]
    bubble = kit.node("Bubble", (0.0, 4.6, -0.2), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                 drawMode="Sliced", size={"x": 2.8, "y": 1.4}, color="#FFFFFF", sortingOrder=60),
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenBubbleHierarchy",
                 SpriteRenderer=kit.ref(here + "/Bubble", "Platform.SpriteRenderer"),
                 Label=kit.ref(here + "/Bubble/Label", "Platform.RichTextWorld"))], [
        kit.node("Label", (0, 0, -0.05), [kit.comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=6, m_textAlignment="Center",
            m_fontColor="#333333", sortingOrder=61)])])
    mouth = kit.node("Mouth", MOUTH_AT + (-0.05,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.0, "y": 1.6})], [
        kit.node("Open", (0, -0.2, 0), [], [
            kit.sprite("Inside", (0.9, 0.6), "#C0392B", (0, 0, 0), order=23, shape="Circle")],
            scale=(1.0, 0.2))])
    return kit.node("Panda", PANDA_AT + (0,), [
        kit.comp("Platform.Animator",
                 controller=kit.asset(FOLDER + "Animations/Panda.controller", BUNDLE)),
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenChooseFoodPandaHierarchy",
                 Transform=kit.ref(here, "Platform.Transform"),
                 Animator=kit.ref(here, "Platform.Animator"),
                 FeedZone=kit.ref(here + "/Mouth", "Platform.BoxCollider2D"),
                 Bubble=kit.ref(here + "/Bubble", kit.NS + NS_ACTIVITY + "MarwenBubbleHierarchy"))],
        [kit.node("Body", (0, 0, 0), [], body), mouth, bubble])


def field(kit):
    controller = FOLDER + "Animations/Hero.controller"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenChooseFoodHierarchy",
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Lumo=kit.ref("Heroes/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                 Items=[kit.ref("Items/" + o[0],
                                kit.NS + NS_ACTIVITY + "MarwenChooseFoodItemHierarchy")
                        for o in OBJECTS],
                 Panda=kit.ref("Heroes/Panda",
                               kit.NS + NS_ACTIVITY + "MarwenChooseFoodPandaHierarchy"))], [
        kit.node("Heroes", (0, 0, 0), [], [
            shared.hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                        path="Heroes"),
            panda(kit)]),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS])])


def description(kit, id, section):
    return {"type": kit.NS + NS_ACTIVITY + "MarwenChooseFoodActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + drag.voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FinishDelay": 8.0,
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Field.prefab", BUNDLE),
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": shared.room(kit, "#E8F5E9"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("ChooseFoodHero"),
        FOLDER + "Animations/Panda.controller": panda_controller(),
        FOLDER + drag.voice("Intro"): kit.Speech(INTRO),
    }
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + drag.voice(name)] = kit.Speech(word)
    return made
