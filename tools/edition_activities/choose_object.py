"""The licensed edition's choose-object activity (MarwenChooseObjectActivity), for
activity_levels.py: the English level's first activity. Its bundle "marwen-choose-object" holds,
below "Marwen/ChooseObject/":

  Room.prefab              the background;
  Field.prefab             the play field: Lumo with the sign of the letter "B" and Penguin (the
                           heroes, with their animator), four objects of which two start with "B"
                           (a ball and a banana, beside a cat and a duck), each with its picture
                           drawn in shapes, its tap area, its name and its speaker button;
  Hand.prefab              the hint hand;
  Animations/Hero.controller  the heroes' reactions ("RightAnswer_1", "RightAnswer_2",
                           "WrongAnswer_1", "RightAnswer_Short" from "Idle");
  Sounds/WrongHide.wav     played when an object of another letter is tapped;
  Voices/English/*.wav     the task and the objects' words, spoken by espeak-ng.

The helpers below are shared with find_object_on_letter.py. Writes only its own files, the same
bytes on every run."""

BUNDLE = "marwen-choose-object"
FOLDER = "ChooseObject/"
TARGET = "B"
# (name, letter, word, colour, shape, world position)
OBJECTS = [
    ("Ball", "B", "ball", "#EB5757", "Circle", (-0.6, 2.0)),
    ("Cat", "C", "cat", "#F2994A", "Panel", (3.8, 2.0)),
    ("Duck", "D", "duck", "#F2C94C", "Circle", (-0.6, -2.3)),
    ("Banana", "B", "banana", "#F2E94E", "Panel", (3.8, -2.3)),
]
INTRO = "Find the pictures that start with B."
HERO_TRIGGERS = ["RightAnswer_1", "RightAnswer_2", "WrongAnswer_1", "RightAnswer_Short"]


def voice(name):
    return "Voices/English/%s_English.wav" % name


# ---- shared with find_object_on_letter ----------------------------------------------------------

def hero_controller(name):
    """Idle, a hop for the right answers (a short one for "RightAnswer_Short"), a shake for the
    wrong one, each back to idle."""
    def scale(keys):
        return [{"path": "Body", "type": "Transform", "property": "m_LocalScale." + axis,
                 "keys": [list(k) for k in keys]} for axis in ("x", "y")]
    hop = [(0, 1.0), (0.15, 0.85), (0.35, 1.15), (0.6, 1.0)]
    clips = [
        {"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [],
         "curves": scale([(0, 1.0), (0.5, 1.03), (1.0, 1.0)])},
        {"name": "Hop", "length": 0.6, "wrapMode": "Once", "events": [], "curves": scale(hop)},
        {"name": "ShortHop", "length": 0.3, "wrapMode": "Once", "events": [],
         "curves": scale([(0, 1.0), (0.15, 1.1), (0.3, 1.0)])},
        {"name": "Shake", "length": 0.5, "wrapMode": "Once", "events": [], "curves": [
            {"path": "Body", "type": "Transform", "property": "m_LocalPosition.x",
             "keys": [[0, 0.0], [0.1, -0.15], [0.2, 0.15], [0.3, -0.15], [0.5, 0.0]]}]},
    ]
    motions = {"RightAnswer_1": "Hop", "RightAnswer_2": "Hop", "WrongAnswer_1": "Shake",
               "RightAnswer_Short": "ShortHop"}
    states = [{"name": "Idle", "motion": "Idle", "transitions": []}]
    states += [{"name": trigger, "motion": motions[trigger],
                "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}
               for trigger in HERO_TRIGGERS]
    return {"name": name, "parameters": [{"name": t, "type": "Trigger"} for t in HERO_TRIGGERS],
            "clips": clips, "layers": [{
                "name": "Base Layer", "defaultState": "Idle", "states": states,
                "anyStateTransitions": [{"to": t, "duration": 0.0, "canTransitionToSelf": True,
                                         "conditions": [{"mode": "If", "parameter": t}]}
                                        for t in HERO_TRIGGERS]}]}


# The heroes no drawn character of the edition shows, as pictures of the shared library.
HERO_PICTURES = {"Penguin": "Penguin", "Iguana": "Lizard"}
# The character a hero of that colour is drawn as, for heroes named by their place.
COLOUR_CHARACTERS = {"#9B51E0": "Lumo", "#F2994A": "Sunny", "#56CCF2": "Pibbo"}


def hero_picture(kit, name, colour, height=3.0, at=(0, 0.5, 0), order=20):
    """A hero standing about `height` units high around `at`: the edition's drawn character of
    that name, or its picture; `colour` names the character of a hero that has neither."""
    if name in HERO_PICTURES:
        return kit.picture("Picture", HERO_PICTURES[name], height * 0.95, at, order)
    art = kit.module("art_content")
    known = name if name in art.CHARACTERS else COLOUR_CHARACTERS[colour]
    return art.character(kit, known, height, at, order)


def hero(kit, name, position, colour, controller, bundle, sign=None, path=""):
    """A hero: its picture below "Body" (what its animator moves); with `sign` a sign it holds
    up, whose label (SignText) the activity writes the letter into as an inline sprite of the
    kit's letter sheet (`sign` only says a sign is there)."""
    here = (path + "/" if path else "") + name
    body = [hero_picture(kit, name, colour)]
    children = [kit.node("Body", (0, 0, 0), [], body)]
    fields = {"Transform": kit.ref(here, "Platform.Transform"),
              "Animator": kit.ref(here, "Platform.Animator")}
    hierarchy = kit.NS + "MarwenHeroHierarchy"
    if sign is not None:
        hierarchy = kit.NS + "MarwenHeroWithSignHierarchy"
        fields["SignText"] = kit.ref(here + "/Sign/Letter", "Platform.RichTextWorld")
        letter = kit.text("Letter", "", 12, (0.0, 3.4, -0.05), "#2D3A8C", 32)
        letter["components"][0]["fields"]["m_spriteAsset"] = \
            kit.module("kit_content").letters_asset(kit)
        children.append(kit.node("Sign", (0, 0, 0), [], [
            kit.sprite("Stick", (0.12, 1.2), "#8D6E63", (0.0, 2.6, 0), order=30),
            kit.sprite("Board", (1.8, 1.6), "#FFFFFF", (0.0, 3.4, 0), order=31), letter]))
    return kit.node(name, position + (0,), [
        kit.comp("Platform.Animator", controller=kit.asset(controller, bundle)),
        kit.comp(hierarchy, **fields)], children)


def hand(kit):
    return kit.module("art_content").hint_hand(kit, z=-1)


def speaker_button(kit, path, word_reference, position):
    """The kit's speaker button (tools/edition/kit_content.py) saying the object's word."""
    return kit.node("SpeakerButton", position, [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                 drawMode="Sliced", size={"x": 0.8, "y": 0.8},
                 color=kit.color(0.95, 0.75, 0.2), sortingOrder=40),
        kit.comp("Platform.CircleCollider2D", radius=0.4),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=1.0,
                 clip=kit.asset("Kit/Sounds/SpeakerClick.wav")),
        kit.comp(kit.NS + "SpeakerButtonHierarchy",
                 SpriteRenderer=kit.ref(path, "Platform.SpriteRenderer"),
                 LinkedSound=word_reference,
                 SimpleDraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 ClickAudioSource=kit.ref(path, "Platform.AudioSource")),
    ], children=[kit.icon_node("Speaker", 0.55, (0, 0, -0.1), order=41)])


# The pictures (tools/art/pictures.py) of the objects whose name is not a picture's.
ITEM_PICTURES = {"Iguana": "Lizard", "Pizza": "Pizza", "Ufo": "Ufo"}


def item_picture(kit, name, side=1.9, at=(0, 0.1, 0), order=10, node=None):
    """The picture of the object `name` (a sprite named `node`, the object's name by default)."""
    return kit.picture(node or name, ITEM_PICTURES.get(name, name), side, at, order)


def paint_page(kit, node, name, outline, side, at=(0, 0.1, 0), order=10, colour="#FFFFFF"):
    """A picture the child paints, as a colouring page: its dark outline (`outline`) or its pale
    page, which the sprite's colour tints, `side` units wide."""
    asset = kit.paintable_assets(ITEM_PICTURES.get(name, name))[0 if outline else 1]
    return kit.node(node, at, [kit.comp(
        "Platform.SpriteRenderer", sprite=asset, drawMode="Sliced", size={"x": side, "y": side},
        color=colour, sortingOrder=order)])


def picture(kit, name, colour, shape, word, order=10):
    """An object's picture on a pale disc, with its word below."""
    return [kit.sprite("Shadow", (2.3, 2.3), "#FFFFFF", (0, 0, 0.2), order=order - 2,
                       shape="Circle"),
            item_picture(kit, name, order=order),
            kit.text("Word", word, 5, (0, -1.25, -0.05), "#333333", order + 2)]


def room(kit, colour):
    return kit.node("Room", (0, 0, 0), [], [
        kit.sprite("Wall", (17.8, 10.0), colour, (0, 0, 1), order=-10),
        kit.sprite("Floor", (17.8, 2.6), "#C8E6C9", (0, -3.7, 0.9), order=-9)])


# ---- this activity ------------------------------------------------------------------------------

def item(kit, name, letter, word, colour, shape, position):
    path = "Items/" + name
    square = [{"x": x, "y": y} for x, y in ((-1.2, -1.2), (1.2, -1.2), (1.2, 1.2), (-1.2, 1.2))]
    word_reference = kit.voice_reference(BUNDLE, FOLDER + voice(name))
    return kit.node(name, position + (0,), [
        kit.comp("Platform.PolygonCollider2D", paths=[square]),
        kit.comp("Velmoor.Lib.Util.SimpleClickableBehaviour"),
        kit.comp(kit.NS + "Activities.ChooseObject.MarwenChooseObjectItemHierarchy",
                 Root=kit.ref(path + "/Holder/Root", "Platform.Transform"),
                 Area=kit.ref(path, "Platform.PolygonCollider2D"),
                 ClickableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleClickableBehaviour"),
                 Target=letter,
                 SpeakerButton=kit.ref(path + "/SpeakerButton",
                                       kit.NS + "SpeakerButtonHierarchy"))], [
        kit.node("Holder", (0, 0, 0), [], [
            kit.node("Root", (0, 0, 0), [], picture(kit, name, colour, shape, word))]),
        speaker_button(kit, path + "/SpeakerButton", word_reference, (1.25, 1.05, -0.1))])


def field(kit):
    controller = FOLDER + "Animations/Hero.controller"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + "Activities.ChooseObject.MarwenChooseObjectHierarchy",
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 Lumo=kit.ref("Heroes/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
                 Penguin=kit.ref("Heroes/Penguin", kit.NS + "MarwenHeroHierarchy"),
                 Items=[kit.ref("Items/" + o[0],
                                kit.NS + "Activities.ChooseObject.MarwenChooseObjectItemHierarchy")
                        for o in OBJECTS],
                 WrongItemHideSound=kit.asset(FOLDER + "Sounds/WrongHide.wav", BUNDLE))], [
        kit.node("Heroes", (0, 0, 0), [], [
            hero(kit, "Lumo", (-6.6, -2.0), "#9B51E0", controller, BUNDLE, sign=TARGET,
                 path="Heroes"),
            hero(kit, "Penguin", (-4.0, -2.6), "#2D3A4A", controller, BUNDLE, path="Heroes")]),
        kit.node("Items", (0, 0, 0), [], [item(kit, *o) for o in OBJECTS])])


def description(kit, id, section):
    return {"type": kit.NS + "Activities.ChooseObject.MarwenChooseObjectActivity", "fields": {
        "Id": id,
        "IntroConversation": [kit.voice_reference(BUNDLE, FOLDER + voice("Intro"))],
        "MaxMistakes": 2, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(FOLDER + "Room.prefab", BUNDLE),
        "ObjectPrefab": kit.reference(FOLDER + "Field.prefab", BUNDLE),
        "Target": TARGET}}


def documents(kit):
    made = {
        FOLDER + "Room.prefab": room(kit, "#E3F2FD"),
        FOLDER + "Field.prefab": field(kit),
        FOLDER + "Hand.prefab": hand(kit),
        FOLDER + "Animations/Hero.controller": hero_controller("ChooseObjectHero"),
        FOLDER + "Sounds/WrongHide.wav": kit.tone(0.35, 300, volume=0.2, glide=-0.4),
        FOLDER + voice("Intro"): kit.Speech(INTRO),
    }
    for name, _letter, word, *_rest in OBJECTS:
        made[FOLDER + voice(name)] = kit.Speech(word)
    return made
