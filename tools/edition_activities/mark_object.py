"""The licensed edition's mark-object activity (MarwenMarkObjectActivity), for
activity_levels.py: the English drag level's fifth activity. Its bundle "marwen-mark-object"
holds, below "Marwen/MarkObject/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo holding the sign of the letter "S", four objects
                           of which two stand for "S" (a sun and a sock, beside a cake and a
                           tree), each with its picture (the "Action" hop), its sign (triggers
                           "Right", "Wrong", "Disabled"), its press and drop area, its sticker
                           place and its speaker button; the sticker template in the middle of
                           the sticker row (cloned once per object of the letter);
  Hand.prefab              the hint hand;
  Animations/*.controller  the heroes', the objects' and the signs' animators;
  Sounds/*.wav             the wrong object's hide sound, the sticker's take and put sounds;
  Voices/English/*.wav     the task and the objects' words, spoken by espeak-ng.

Writes only its own files, the same bytes on every run."""

import choose_object as shared
import drag_ed_drag_c as drag

BUNDLE = "marwen-mark-object"
FOLDER = "MarkObject/"
NS = "Activities.MarkObject."
TARGET = "S"
# (name, letter, word, colour, shape, world position)
OBJECTS = [
    ("Sun", "S", "sun", "#F2C94C", "Circle", (-2.4, 1.9)),
    ("Cake", "C", "cake", "#F48FB1", "Panel", (1.6, 1.9)),
    ("Tree", "T", "tree", "#66BB6A", "Circle", (5.6, 1.9)),
    ("Sock", "S", "sock", "#4FC3F7", "Panel", (1.6, -1.7)),
]
STICKERS_AT = (5.6, -2.6)
INTRO = "Put a sticker on every picture that starts with S."
SIGN_FACES = [("Right", "#27AE60", "Check"), ("Wrong", "#EB5757", "Close"),
              ("Disabled", "#9E9E9E", "Close")]


def voice(name):
    return "Voices/English/%s_English.wav" % name


def object_controller():
    return drag.trigger_controller("MarkObjectObject", [
        ("Action", 0.8, drag.curves("Jump", "m_LocalScale",
                                    [(0, 1.0), (0.2, 1.25), (0.4, 0.9), (0.6, 1.1), (0.8, 1.0)]),
         True)])


def sign_controller():
    """Blank, then the face of the last trigger."""
    faces = [face for face, _c, _m in SIGN_FACES]

    def showing(shown):
        return [{"path": face, "type": "GameObject", "property": "m_IsActive",
                 "keys": [[0, 1 if face == shown else 0]]} for face in faces]
    document = drag.trigger_controller(
        "MarkObjectSign", [(face, 0.1, showing(face), False) for face in faces],
        idle_curves=showing(None))
    return document


def sign(kit):
    return kit.node("Sign", (-1.1, 1.0, -0.1), [
        kit.comp("Platform.Animator", controller=kit.asset(FOLDER + "Animations/Sign.controller",
                                                           BUNDLE))], [
        kit.sprite("Blank", (0.7, 0.7), "#FFFFFF", (0, 0, 0), order=34, shape="Circle")] + [
        kit.node(face, (0, 0, -0.01), [], [
            kit.sprite("Disc", (0.7, 0.7), colour, (0, 0, 0), order=35, shape="Circle"),
            kit.icon_node(mark, 0.5, (0, 0, -0.01), order=36, node="Mark")], active=False)
        for face, colour, mark in SIGN_FACES])


def item(kit, name, letter, word, colour, shape, position):
    path = "Items/" + name
    word_reference = kit.voice_reference(BUNDLE, FOLDER + voice(name))
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 2.4}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + NS + "MarwenMarkObjectItemHierarchy",
                 Animator=kit.ref(path + "/Root", "Platform.Animator"),
                 Root=kit.ref(path + "/Root", "Platform.Transform"),
                 SignAnimator=kit.ref(path + "/Sign", "Platform.Animator"),
                 SpeakerButtonHierarchy=kit.ref(path + "/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 StickerPosition=kit.ref(path + "/StickerPlace", "Platform.Transform"),
                 Target=letter)], [
        kit.node("Root", (0, 0, 0), [
            kit.comp("Platform.Animator", controller=kit.asset(
                FOLDER + "Animations/Object.controller", BUNDLE))], [
            kit.node("Jump", (0, 0, 0), [], shared.picture(kit, name, colour, shape, word))]),
        kit.node("StickerPlace", (0.85, -0.6, -0.05), [], [
            kit.sprite("Ring", (1.1, 1.1), "#E0E0E0", (0, 0, 0.01), order=13, shape="Circle")]),
        sign(kit),
        shared.speaker_button(kit, path + "/SpeakerButton", word_reference, (1.1, 1.0, -0.1))])


def sticker(kit):
    path = "Sticker"
    return kit.node("Sticker", STICKERS_AT + (-0.2,), [
        kit.comp("Platform.SortingGroup", sortingOrder=60),
        kit.comp("Platform.CircleCollider2D", radius=0.6),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + NS + "MarwenMarkObjectStickerHierarchy",
                 DraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Label=kit.ref(path + "/Label", "Platform.RichTextWorld"),
                 BackSprite=kit.ref(path + "/Back", "Platform.SpriteRenderer"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 TakeSound=kit.asset(FOLDER + "Sounds/Take.wav", BUNDLE),
                 PutSound=kit.asset(FOLDER + "Sounds/Put.wav", BUNDLE))],
        # The label gets the letter as an inline sprite, which the content has no sheet of: it
        # stays switched off and the letter is drawn as text.
        drag.sticker_face(kit, TARGET, 1, size=1.1) + [label(kit)])


def label(kit):
    made = kit.text("Label", "", 5, (0, 0, -0.02), "#5D4037", 3)
    made["active"] = False
    return made


def field(kit):
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenMarkObjectHierarchy",
                 Items=[kit.ref("Items/" + o[0], kit.NS + NS + "MarwenMarkObjectItemHierarchy")
                        for o in OBJECTS],
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Lumo=kit.ref("Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                 StickerHierarchy=kit.ref("Sticker",
                                          kit.NS + NS + "MarwenMarkObjectStickerHierarchy"),
                 WrongItemHideSound=kit.asset(FOLDER + "Sounds/WrongHide.wav", BUNDLE))], [
        shared.hero(kit, "Lumo", (-6.4, -2.0), "#9B51E0", FOLDER + "Animations/Hero.controller",
                    BUNDLE, sign=TARGET),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS]),
        sticker(kit)])


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenMarkObjectActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FinishDelay": 8.0,
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Field.prefab", BUNDLE),
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": shared.room(kit, "#F3E5F5"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("MarkObjectHero"),
        FOLDER + "Animations/Object.controller": object_controller(),
        FOLDER + "Animations/Sign.controller": sign_controller(),
        FOLDER + "Sounds/WrongHide.wav": kit.tone(0.35, 300, volume=0.2, glide=-0.4),
        FOLDER + "Sounds/Take.wav": kit.tone(0.12, 660, volume=0.2),
        FOLDER + "Sounds/Put.wav": kit.tone(0.15, 520, volume=0.2, glide=0.2),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
