"""Color by number: a house of four numbered zones (walls 1, roof 2, door 3, window 1) over a
draw zone (the zones below it, so that their taps reach it), three painters below it and the finished house; the painters' numbers are the
edition's common spoken numbers, and the environment is the studio with the reacting hero."""

import tap_scene

BUNDLE = "marwen-color-by-number"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Pick a colour and paint the parts with its number."
RUSSIAN = {TASK: "Выбери цвет и раскрась части с его цифрой."}
ENVIRONMENT = "ColorByNumber/Studio.prefab"
PICTURE = "ColorByNumber/House.prefab"
HAND = "ColorByNumber/Hand.prefab"
HERO_CONTROLLER = "ColorByNumber/Animations/Hero.controller"
PAINTER_CONTROLLER = "ColorByNumber/Animations/Painter.controller"
SELECT_SOUND = "ColorByNumber/Sounds/Select.wav"
CORRECT_SOUND = "ColorByNumber/Sounds/Correct.wav"
INCORRECT_SOUND = "ColorByNumber/Sounds/Incorrect.wav"
# (name, number, centre, size): the zones, in the order a tap tries them (the window over the
# walls comes first).
ZONES = [("Window", 1, (-1.3, 0.2), (1.0, 1.0)), ("Door", 3, (0.9, -0.4), (1.0, 1.8)),
         ("Walls", 2, (0.0, 0.0), (4.4, 2.6)), ("Roof", 1, (0.0, 2.1), (5.0, 1.4))]
# (number, colour): the painters, left to right.
PAINTERS = [(1, "#EB5757"), (2, "#F2C94C"), (3, "#2F80ED")]
PAINTER_Y = -3.2
NS = "Activities.ColorByNumber."


def description(kit, id, section):
    numbers = [kit.reference("Voices/English/Number%d_English.wav" % n,
                             kit.COMMON + "-loc-english") for n in range(4)]
    return {"type": kit.NS + NS + "MarwenColorByNumberActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)], "MaxMistakes": 3,
        "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(ENVIRONMENT, BUNDLE),
        "ObjectPrefabs": [kit.reference(PICTURE, BUNDLE)], "Numbers": numbers}}


def hex_colour(kit, value):
    return kit.color(*(int(value[i:i + 2], 16) / 255.0 for i in (1, 3, 5)))


def zone(kit, n, name, number, centre, size):
    path = "DrawZone/" + name
    # Below the draw zone: a tap on a zone's collider reaches the draw zone's handler.
    node = kit.node(name, (centre[0], centre[1], 0.0), [
        kit.comp(kit.NS + NS + "MarwenColorByNumberItemHierarchy", Number=number,
                 SpriteRenderers=[kit.ref(path + "/Paint", "Platform.SpriteRenderer")],
                 Collider2D=kit.ref(path, "Platform.BoxCollider2D"),
                 Labels=[kit.ref(path + "/Label", "Platform.RichTextWorld")]),
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]})], [
        kit.sprite("Outline", (size[0] + 0.1, size[1] + 0.1), "#2D3142", (0, 0, 0.1),
                   order=10 + 2 * n),
        kit.sprite("Paint", size, "#FFFFFF", (0, 0, 0), order=11 + 2 * n),
        tap_scene.number_label(kit, "Label", (0, 0, -0.1), 40 + n, size=4)])
    return node


def painter(kit, n, number, colour):
    path = "Painters/Painter%d" % number
    return kit.node("Painter%d" % number, ((n - 1) * 2.0, PAINTER_Y, 0.0), [
        kit.comp("Platform.Animator", controller=kit.asset(PAINTER_CONTROLLER, BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6,
                 clip=kit.asset(SELECT_SOUND, BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenColorByNumberPainterHierarchy", Number=number,
                 Label=kit.ref(path + "/Label", "Platform.RichTextWorld"),
                 Color=hex_colour(kit, colour),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 Animator=kit.ref(path, "Platform.Animator"),
                 DropSpriteRenderer=kit.ref(path + "/Drop", "Platform.SpriteRenderer"),
                 SelectAudioSource=kit.ref(path, "Platform.AudioSource")),
        *tap_scene.tappable(kit, (1.4, 1.4))], [
        kit.sprite("Pot", (1.2, 1.0), "#BDBDBD", (0, -0.2, 0.1), order=60),
        kit.sprite("Drop", (0.9, 0.9), "#FFFFFF", (0, 0.2, 0), order=61, shape="Circle"),
        tap_scene.number_label(kit, "Label", (0, 0.2, -0.1), 62)])


def house(kit):
    zones = [zone(kit, n, name, number, centre, size)
             for n, (name, number, centre, size) in enumerate(reversed(ZONES))]
    finished = [kit.sprite(name, size, dict(PAINTERS)[number], (centre[0], centre[1], 0),
                           order=30 + n)
                for n, (name, number, centre, size) in enumerate(reversed(ZONES))]
    return kit.node("House", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenColorByNumberHierarchy",
                 Items=[kit.ref("DrawZone/" + name, kit.NS + NS + "MarwenColorByNumberItemHierarchy")
                        for name, *_rest in ZONES],
                 Painters=[kit.ref("Painters/Painter%d" % number,
                                   kit.NS + NS + "MarwenColorByNumberPainterHierarchy")
                           for number, _colour in PAINTERS],
                 DrawZone=kit.ref("DrawZone", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 ColoredObject=kit.ref("Finished"), TutorialHand=kit.asset(HAND, BUNDLE),
                 AudioSource=kit.ref("", "Platform.AudioSource"),
                 DrawCorrectAudioClip=kit.asset(CORRECT_SOUND, BUNDLE),
                 DrawIncorrectAudioClip=kit.asset(INCORRECT_SOUND, BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6)], [
        kit.node("DrawZone", (0, 0, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 6.0, "y": 4.4},
                     offset={"x": 0.0, "y": 0.7}),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], zones),
        kit.node("Finished", (0, 0, -0.2), [], finished, active=False),
        kit.node("Painters", (0, 0, 0), [], [painter(kit, n, number, colour)
                                             for n, (number, colour) in enumerate(PAINTERS)])])


def documents(kit):
    return {
        ENVIRONMENT: tap_scene.environment(kit, "Studio", "#FFF4E0", "#D7B98E",
                                           kit.asset(HERO_CONTROLLER, BUNDLE)),
        PICTURE: house(kit),
        HAND: tap_scene.hand(kit),
        HERO_CONTROLLER: tap_scene.controller("Hero", tap_scene.HERO_TRIGGERS),
        PAINTER_CONTROLLER: tap_scene.controller("Painter", bools=["Selected"]),
        SELECT_SOUND: kit.tone(0.2, 880, volume=0.2),
        CORRECT_SOUND: kit.tone(0.4, 660, volume=0.25, glide=0.5),
        INCORRECT_SOUND: kit.tone(0.4, 220, volume=0.25, glide=-0.3),
    }
