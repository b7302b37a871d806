"""The licensed edition's choose-letter activity (MarwenChooseLetterActivity), for
activity_levels.py: the first activity of the English drag level. Its bundle
"marwen-choose-letter" holds, below "Marwen/ChooseLetter/":

  Room.prefab              the background with Penguin (the hero, with its animator);
  Field.prefab             the play field: a cat (its animator jumps on "Action") with its speaker
                           button, a drop box beside it, and three letter tiles on a row below
                           (each a plate, a title, a sorting group, a box collider and the pointer
                           component); the tiles get "C" and two letters of "MTSK";
  Hand.prefab              the hint hand;
  Animations/Hero.controller, Animations/Object.controller;
  Sounds/*.wav             taking a tile, the right and a wrong tile put in the box, the box
                           taking the right one;
  Voices/English/*.wav     the task, the word and the final praise, spoken by espeak-ng.

Positions (world units; 72 px a unit around the screen centre at 1280x720): the cat at (-2.2,
1.6), the box at (1.8, 1.6), the tiles at x -3, 0, 3 on y -2.4. Writes only its own files, the
same bytes on every run."""

import choose_object as shared
import find_object_on_letter

BUNDLE = "marwen-choose-letter"
FOLDER = "ChooseLetter/"
NS_ACTIVITY = "Activities.ChooseLetter."
TARGET = "C"
LETTERS_SET = "MTSK"
OBJECT_AT = (-2.2, 1.6)
ZONE_AT = (1.8, 1.6)
TILES_AT = [(-3.0, -2.4), (0.0, -2.4), (3.0, -2.4)]
TILE_SIZE = 1.6
INTRO = "Which letter does cat start with? Drag it to the box."
FINAL = "C. Cat. Well done!"
SOUNDS = {
    "TakeLetter": (0.08, 660, 0.0),
    "PutCorrectLetter": (0.25, 700, 0.4),
    "PutWrongLetter": (0.3, 260, -0.4),
    "PedestalDisappearance": (0.45, 520, 0.6),
}

def voice(name):
    return "Voices/English/%s_English.wav" % name


def tile(kit, n, position):
    name = "Tile%d" % n
    path = "Common/Letters/" + name
    size = {"x": TILE_SIZE, "y": TILE_SIZE}
    title = kit.node("Title", (0, 0, -0.05), [kit.comp(
        "Platform.RichTextWorld", m_text="", m_fontSize=11, m_textAlignment="Center",
        m_fontColor="#2D3A8C", sortingOrder=2,
        m_spriteAsset=kit.module("kit_content").letters_asset(kit))])
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size=size),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.SortingGroup", sortingOrder=50),
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenDraggableLetterHierarchy",
                 SimpleDraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Title=kit.ref(path + "/Title", "Platform.RichTextWorld"),
                 Background=kit.ref(path + "/Background", "Platform.SpriteRenderer"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"))], [
        kit.sprite("Shadow", (TILE_SIZE + 0.12, TILE_SIZE + 0.12), "#8D6E63", (0.04, -0.06, 0.01),
                   order=0),
        kit.sprite("Background", (TILE_SIZE, TILE_SIZE), "#FFF3C4", (0, 0, 0), order=1),
        title])


def fx(kit):
    return kit.node("Fx", ZONE_AT + (-0.2,), [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": False, "duration": 0.6,
                       "startLifetime": {"constantMin": 0.5, "constantMax": 0.9},
                       "startSpeed": {"constantMin": 1.5, "constantMax": 3.0},
                       "startSize": {"constantMin": 0.15, "constantMax": 0.3},
                       "startColor": {"colorMin": kit.color(1, 0.85, 0.2),
                                      "colorMax": kit.color(1, 1, 0.7)},
                       "maxParticles": 40},
                 emission={"rateOverTime": {"constantMin": 60, "constantMax": 60}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=90)])


def common(kit):
    def clip(name):
        return kit.asset(FOLDER + "Sounds/%s.wav" % name, BUNDLE)
    zone = kit.node("Zone", ZONE_AT + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": 2.0, "y": 2.0})], [
        kit.sprite("Box", (2.1, 2.1), "#5D4037", (0, 0, 0.1), order=4),
        kit.sprite("Slot", (1.8, 1.8), "#D7CCC8", (0, 0, 0.05), order=5)])
    return kit.node("Common", (0, 0, 0), [
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=1.0),
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenChooseLetterCommonHierarchy",
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Zone=kit.ref("Common/Zone", "Platform.BoxCollider2D"),
                 Fx=kit.ref("Common/Fx", "Platform.ParticleSystem"),
                 Letters=[kit.ref("Common/Letters/Tile%d" % n,
                                  kit.NS + NS_ACTIVITY + "MarwenDraggableLetterHierarchy")
                          for n in range(len(TILES_AT))],
                 AudioSource=kit.ref("Common", "Platform.AudioSource"),
                 TakeLetterClip=clip("TakeLetter"),
                 PutCorrectLetterClip=clip("PutCorrectLetter"),
                 PutWrongLetterClip=clip("PutWrongLetter"),
                 PedestalDisappearanceClip=clip("PedestalDisappearance"))], [
        zone, fx(kit),
        kit.node("Letters", (0, 0, 0), [], [tile(kit, n, at) for n, at in enumerate(TILES_AT)])])


def field(kit):
    word = kit.voice_reference(BUNDLE, FOLDER + voice("Cat"))
    cat = kit.node("Cat", OBJECT_AT + (0,), [
        kit.comp("Platform.Animator",
                 controller=kit.asset(FOLDER + "Animations/Object.controller", BUNDLE))], [
        kit.node("Jump", (0, 0, 0), [], shared.picture(kit, "Cat", "#F2994A", "Circle", "cat")),
        shared.speaker_button(kit, "Cat/SpeakerButton", word, (1.3, 1.1, -0.1))])
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS_ACTIVITY + "MarwenChooseLetterHierarchy",
                 ObjectAnimator=kit.ref("Cat", "Platform.Animator"),
                 SpeakerButtonHierarchy=kit.ref("Cat/SpeakerButton",
                                                kit.NS + "SpeakerButtonHierarchy"),
                 CommonHierarchy=kit.ref("Common",
                                         kit.NS + NS_ACTIVITY + "MarwenChooseLetterCommonHierarchy"))],
        [cat, common(kit)])


def room(kit):
    made = shared.room(kit, "#F3E5F5")
    made["children"].append(kit.node("Heroes", (0, 0, 0), [], [
        shared.hero(kit, "Penguin", (-6.6, -2.4), "#2D3A4A", FOLDER + "Animations/Hero.controller",
                    BUNDLE, path="Heroes")]))
    return made


def description(kit, id, section):
    return {"type": kit.NS + NS_ACTIVITY + "MarwenChooseLetterActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 1, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FinalConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Final"))],
        "FinishDelay": 8.0,
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Field.prefab", BUNDLE),
        "Target": TARGET, "LettersSet": LETTERS_SET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": room(kit),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": shared.hand(kit),
        FOLDER + "Animations/Hero.controller": shared.hero_controller("ChooseLetterHero"),
        FOLDER + "Animations/Object.controller": find_object_on_letter.object_controller(),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
        FOLDER + voice("Cat"): kit.Speech("cat"),
        FOLDER + voice("Final"): kit.Speech(FINAL),
    }
    for name, (seconds, frequency, glide) in SOUNDS.items():
        made[FOLDER + "Sounds/%s.wav" % name] = kit.tone(seconds, frequency, volume=0.2,
                                                         glide=glide)
    return made
