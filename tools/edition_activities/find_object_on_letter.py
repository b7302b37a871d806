"""The licensed edition's find-object-on-letter activity (MarwenFindObjectOnLetterActivity), for
activity_levels.py: the English level's second activity. Its bundle "marwen-find-object-on-letter"
holds, below "Marwen/FindObjectOnLetter/":

  Room.prefab              the background;
  Field.prefab             the play field: a big letter "A" with four objects on it, two of the
                           letter (an apple and an ant, beside a fish and a bus), each with its
                           picture drawn in shapes, its own animator ("Action" when found), its
                           small sign (animator triggers "Right", "Wrong", "Disabled"), its press
                           area and its speaker button; Lumo holding the sign of the letter;
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller, Animations/Sign.controller;
  Sounds/WrongHide.wav     played when a wrong object has been tapped;
  Voices/English/*.wav     the task and the objects' words, spoken by espeak-ng.

Shares its heroes, hand, pictures and speaker buttons with choose_object.py. Writes only its own
files, the same bytes on every run."""

import choose_object as shared

BUNDLE = "marwen-find-object-on-letter"
FOLDER = "FindObjectOnLetter/"
TARGET = "A"
# (name, letter, word, colour, shape, world position on the letter)
OBJECTS = [
    ("Apple", "A", "apple", "#EB5757", "Circle", (1.6, 2.6)),
    ("Fish", "F", "fish", "#2D9CDB", "Panel", (-0.6, -1.6)),
    ("Ant", "A", "ant", "#6D4C41", "Circle", (3.8, -1.6)),
    ("Bus", "B", "bus", "#F2C94C", "Panel", (1.6, -0.1)),
]
INTRO = "Find the pictures that start with A."
SIGN_STATES = [("Right", "#27AE60", "Check"), ("Wrong", "#EB5757", "Close"),
               ("Disabled", "#9E9E9E", "Close")]


def voice(name):
    return "Voices/English/%s_English.wav" % name


def object_controller(name="FindObjectOnLetterObject"):
    """Still until "Action", then a happy jump (of the node "Jump") and still again."""
    def scale(keys):
        return [{"path": "Jump", "type": "Transform", "property": "m_LocalScale." + axis,
                 "keys": [list(k) for k in keys]} for axis in ("x", "y")]
    return {"name": name, "parameters": [{"name": "Action", "type": "Trigger"}],
            "clips": [
                {"name": "Still", "length": 1.0, "wrapMode": "Loop", "events": [],
                 "curves": scale([(0, 1.0), (1.0, 1.0)])},
                {"name": "Action", "length": 0.8, "wrapMode": "Once", "events": [],
                 "curves": scale([(0, 1.0), (0.2, 1.25), (0.4, 0.9), (0.6, 1.1), (0.8, 1.0)])}],
            "layers": [{"name": "Base Layer", "defaultState": "Still", "states": [
                {"name": "Still", "motion": "Still", "transitions": []},
                {"name": "Action", "motion": "Action", "transitions": [
                    {"to": "Still", "exitTime": 1.0, "hasExitTime": True}]}],
                "anyStateTransitions": [{"to": "Action", "duration": 0.0,
                                         "canTransitionToSelf": True,
                                         "conditions": [{"mode": "If", "parameter": "Action"}]}]}]}


def sign_controller():
    """The object's sign: blank, then one of its faces by trigger."""
    faces = [name for name, _c, _m in SIGN_STATES]

    def showing(name, shown):
        return {"name": name, "length": 0.1, "wrapMode": "Once", "events": [],
                "curves": [{"path": face, "type": "GameObject", "property": "m_IsActive",
                            "keys": [[0, 1 if face == shown else 0]]} for face in faces]}
    return {"name": "FindObjectOnLetterSign",
            "parameters": [{"name": face, "type": "Trigger"} for face in faces],
            "clips": [showing("Blank", None)] + [showing(face, face) for face in faces],
            "layers": [{"name": "Base Layer", "defaultState": "Blank", "states": [
                {"name": name, "motion": name, "transitions": []}
                for name in ["Blank"] + faces],
                "anyStateTransitions": [{"to": face, "duration": 0.0,
                                         "canTransitionToSelf": False,
                                         "conditions": [{"mode": "If", "parameter": face}]}
                                        for face in faces]}]}


def sign(kit):
    return kit.node("Sign", (-1.1, 1.0, -0.1), [
        kit.comp("Platform.Animator", controller=kit.asset(FOLDER + "Animations/Sign.controller",
                                                           BUNDLE))], [
        kit.sprite("Blank", (0.7, 0.7), "#FFFFFF", (0, 0, 0), order=34, shape="Circle")] + [
        kit.node(face, (0, 0, -0.01), [], [
            kit.sprite("Disc", (0.7, 0.7), colour, (0, 0, 0), order=35, shape="Circle"),
            kit.icon_node(mark, 0.5, (0, 0, -0.01), order=36, node="Mark")], active=False)
        for face, colour, mark in SIGN_STATES])


def item(kit, name, letter, word, colour, shape, position):
    path = "Items/" + name
    word_reference = kit.voice_reference(BUNDLE, FOLDER + voice(name))
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 2.2}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + "Activities.FindObjectOnLetter.MarwenFindObjectOnLetterItemHierarchy",
                 Animator=kit.ref(path + "/Root", "Platform.Animator"),
                 Root=kit.ref(path + "/Root", "Platform.Transform"),
                 SignAnimator=kit.ref(path + "/Sign", "Platform.Animator"),
                 SpeakerButtonHierarchy=kit.ref(path + "/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Target=letter)], [
        kit.node("Root", (0, 0, 0), [
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Object.controller", BUNDLE))], [
            kit.node("Jump", (0, 0, 0), [], shared.picture(kit, name, colour, shape, word))]),
        sign(kit),
        shared.speaker_button(kit, path + "/SpeakerButton", word_reference, (1.1, 1.0, -0.1))])


def field(kit):
    hierarchy = kit.NS + "Activities.FindObjectOnLetter."
    return kit.node("Field", (0, 0, 0), [
        kit.comp(hierarchy + "MarwenFindObjectOnLetterHierarchy",
                 Items=[kit.ref("Items/" + o[0],
                                hierarchy + "MarwenFindObjectOnLetterItemHierarchy")
                        for o in OBJECTS],
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Lumo=kit.ref("Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                 WrongItemHideSound=kit.asset(FOLDER + "Sounds/WrongHide.wav", BUNDLE))], [
        kit.text("BigLetter", TARGET, 95, (1.6, 0.2, 0.5), "#FFCC80", 1),
        shared.hero(kit, "Lumo", (-6.2, -2.0), "#9B51E0", FOLDER + "Animations/Hero.controller",
                    BUNDLE, sign=TARGET),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS])])


def description(kit, id, section):
    return {"type": kit.NS + "Activities.FindObjectOnLetter.MarwenFindObjectOnLetterActivity",
            "fields": {
                "Id": id,
                "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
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
        FOLDER + "Animations/Hero.controller": shared.hero_controller("FindObjectOnLetterHero"),
        FOLDER + "Animations/Object.controller": object_controller(),
        FOLDER + "Animations/Sign.controller": sign_controller(),
        FOLDER + "Sounds/WrongHide.wav": kit.tone(0.35, 300, volume=0.2, glide=-0.4),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
