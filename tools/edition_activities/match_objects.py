"""The licensed edition's match-objects activity (MarwenMatchObjectsActivity), for
activity_levels.py: pictures on the left (an apple, a bee, a cat) and their letters on the right in
another order (B, C, A); the child draws a line from an object to the one of its letter. Its bundle
"marwen-match-objects" holds, below "Marwen/MatchObjects/":

  Room.prefab              the background with Penguin (the hero reacting);
  Field.prefab             the play field: the six objects, each with its press and drop zone,
                           its connection point on the side facing the other group, its animator
                           ("Action" when linked) and its speaker button; the drawing area behind
                           them; the line the strokes copy; the link sounds;
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller;
  Sounds/Link*.wav         the first, second and third (and later) links' sounds;
  Voices/English/*.wav     the task and the objects' words, spoken by espeak-ng.

Shares its heroes, hand, pictures and speaker buttons with choose_object.py and its objects'
animation with find_object_on_letter.py. Writes only its own files, the same bytes on every run."""

import choose_object as shared
import find_object_on_letter as letters

BUNDLE = "marwen-match-objects"
FOLDER = "MatchObjects/"
# (name, letter, word, group, colour, shape, world position)
OBJECTS = [
    ("Apple", "A", "apple", 0, "#EB5757", "Circle", (-4.2, 2.7)),
    ("Bee", "B", "bee", 0, "#F2C94C", "Circle", (-4.2, 0.0)),
    ("Cat", "C", "cat", 0, "#F2994A", "Panel", (-4.2, -2.7)),
    ("LetterB", "B", "B", 1, "#56CCF2", "Panel", (4.2, 2.7)),
    ("LetterC", "C", "C", 1, "#56CCF2", "Panel", (4.2, 0.0)),
    ("LetterA", "A", "A", 1, "#56CCF2", "Panel", (4.2, -2.7)),
]
# The connection point's offset from its object, towards the other group.
POINT_X = 1.5
LINK_TONES = [523, 659, 784]
INTRO = "Draw a line from each picture to its letter."


def voice(name):
    return "Voices/English/%s_English.wav" % name


def item(kit, name, letter, word, group, colour, shape, position):
    path = "Items/" + name
    word_reference = kit.voice_reference(BUNDLE, FOLDER + voice(name))
    point_x = POINT_X if group == 0 else -POINT_X
    if group == 0:
        body = shared.picture(kit, name, colour, shape, word)
    else:
        body = [kit.sprite("Card", (1.9, 1.9), colour, (0, 0, 0.1), order=9, shape=shape),
                kit.text("Letter", letter, 14, (0, 0, -0.05), "#FFFFFF", 12)]
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.4}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + "Activities.MatchObjects.MarwenMatchObjectsItemHierarchy",
                 Animator=kit.ref(path + "/Root", "Platform.Animator"),
                 PointSpriteRenderer=kit.ref(path + "/Point", "Platform.SpriteRenderer"),
                 SpeakerButtonHierarchy=kit.ref(path + "/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 GroupIndex=group, Target=letter,
                 Zone=kit.ref(path, "Platform.BoxCollider2D"))], [
        kit.node("Root", (0, 0, 0), [
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Object.controller", BUNDLE))], [
            kit.node("Jump", (0, 0, 0), [], body)]),
        kit.sprite("Point", (0.4, 0.4), "#2D3A8C", (point_x, 0, -0.05), order=30, shape="Circle"),
        shared.speaker_button(kit, path + "/SpeakerButton", word_reference,
                              (-point_x * 0.8, 1.0, -0.1))])


def line(kit):
    """The stroke's template: a copy of it draws each stroke and stays as its link."""
    colour = kit.color(0.18, 0.23, 0.55)
    return kit.node("Line", (0, 0, 0), [kit.comp(
        "Platform.LineRenderer", positions=[], useWorldSpace=True, widthMultiplier=1.0,
        startWidth=0.16, endWidth=0.16, numCapVertices=4, numCornerVertices=2, sortingOrder=25,
        colorGradient={"colorKeys": [{"color": colour, "time": 0}, {"color": colour, "time": 1}],
                       "alphaKeys": [{"alpha": 1.0, "time": 0}, {"alpha": 1.0, "time": 1}]})],
        active=False)


def field(kit):
    hierarchy = kit.NS + "Activities.MatchObjects."
    return kit.node("Field", (0, 0, 0), [
        kit.comp(hierarchy + "MarwenMatchObjectsHierarchy",
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 LineRenderer=kit.ref("Lines/Line", "Platform.LineRenderer"),
                 Items=[kit.ref("Items/" + o[0], hierarchy + "MarwenMatchObjectsItemHierarchy")
                        for o in OBJECTS],
                 DrawZone=kit.ref("DrawZone", "Platform.BoxCollider2D"),
                 AttachLinkSounds=[kit.asset(FOLDER + "Sounds/Link%d.wav" % (n + 1), BUNDLE)
                                   for n in range(len(LINK_TONES))])], [
        # Behind the objects, so that a press finds the object and not the area.
        kit.node("DrawZone", (0, 0, 1), [kit.comp("Platform.BoxCollider2D",
                                                  size={"x": 17.8, "y": 10.0})]),
        kit.node("Lines", (0, 0, 0), [], [line(kit)]),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS])])


def room(kit):
    return kit.node("Room", (0, 0, 0), [], [
        kit.sprite("Wall", (17.8, 10.0), "#E8F5E9", (0, 0, 1), order=-10),
        shared.hero(kit, "Penguin", (-7.3, -3.2), "#2D3A4A", FOLDER + "Animations/Hero.controller",
                    BUNDLE)])


def description(kit, id, section):
    return {"type": kit.NS + "Activities.MatchObjects.MarwenMatchObjectsActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FinishDelay": 8.0,
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Field.prefab", BUNDLE)}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": room(kit),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("MatchObjectsHero"),
        FOLDER + "Animations/Object.controller": letters.object_controller("MatchObjectsObject"),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    for n, tone in enumerate(LINK_TONES):
        made[FOLDER + "Sounds/Link%d.wav" % (n + 1)] = kit.tone(0.3, tone, volume=0.25)
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
