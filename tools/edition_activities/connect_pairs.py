"""Connect pairs: two columns of cards with dots, three cards a column; the child draws a line from
a card on the left to the card on the right with as many dots. The left column's cards show 1, 2,
3 and 4 dots, of which its settings allow 1 to 3 (the 4 stays hidden); the right column's show 3,
1 and 2. Each card goes to a place drawn at random. Bundle marwen-connect-pairs, below
"Marwen/ConnectPairs/":
  Environment.prefab          the backdrop with the two heroes;
  Field.prefab                the two groups (their cards, each dot with its own animator, and
                              their places with a highlight and an area) and the drawing area in
                              front of them;
  Dot.prefab                  a point of the drawn line;
  Hand.prefab, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scenes

BUNDLE = "marwen-connect-pairs"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Draw a line between the cards with the same number of things."
RUSSIAN = {TASK: "Соедини линией карточки с одинаковым числом предметов."}
FOLDER = "ConnectPairs/"
NS = "Activities.ConnectPairs."
# (group name, place x, the cards' dot counts in order, the counts the group allows)
GROUPS = [("Left", -4.5, [1, 2, 3, 4], [1, 2, 3]), ("Right", 4.5, [3, 1, 2], [1, 2, 3])]
PLACE_YS = [2.8, 0.0, -2.8]
TARGETS = [1, 2, 3]
CARD = 2.2


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenConnectPairsActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 3, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefabs": [kit.reference(file("Field.prefab"), BUNDLE)],
        "NextLevelTimeout": 8.0,
        "GroupSettings": [{"Items": allowed} for _name, _x, _cards, allowed in GROUPS],
        "Targets": TARGETS}}


def card(kit, group, index, count):
    path = "Groups/%s/Cards/Card%d" % (group, index + 1)
    things = []
    for n in range(count):
        x = (n - (count - 1) / 2.0) * 0.5
        things.append(kit.node("Thing%d" % (n + 1), (x, 0, 0), [
            kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Thing.controller"),
                                                               BUNDLE))], [
            kit.sprite("Dot", (0.4, 0.4), "#2F80ED", (0, 0, 0), order=12, shape="Circle")]))
    # Stacked below the places until the activity moves them there.
    return kit.node("Card%d" % (index + 1), (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenConnectionPairsItemHierarchy",
                 Animators=[kit.ref("%s/Thing%d" % (path, n + 1), "Platform.Animator")
                            for n in range(count)])], [
        kit.sprite("Card", (CARD, CARD * 0.7), "#FFFFFF", (0, 0, 0.2), order=8)] + things)


def place(kit, group, index, x, y):
    path = "Groups/%s/Places/Place%d" % (group, index + 1)
    return kit.node("Place%d" % (index + 1), (x, y, 0), [
        kit.comp("Platform.BoxCollider2D", size={"x": CARD, "y": CARD * 0.8}),
        kit.comp(kit.NS + NS + "MarwenConnectionPairsPlaceHierarchy",
                 Animator=kit.ref(path, "Platform.Animator"),
                 Root=kit.ref(path + "/Root", "Platform.Transform"),
                 Collider2D=kit.ref(path, "Platform.BoxCollider2D")),
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Place.controller"),
                                                           BUNDLE))], [
        kit.sprite("Glow", (CARD + 0.3, CARD * 0.7 + 0.3), "#F2C94C", (0, 0, 0.4), order=6),
        kit.node("Root", (0, 0, 0))])


def group(kit, name, x, cards, _allowed):
    return kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenConnectionPairsGroupHierarchy",
                 Items=[kit.ref("Groups/%s/Cards/Card%d" % (name, i + 1),
                                kit.NS + NS + "MarwenConnectionPairsItemHierarchy")
                        for i in range(len(cards))],
                 Places=[kit.ref("Groups/%s/Places/Place%d" % (name, i + 1),
                                 kit.NS + NS + "MarwenConnectionPairsPlaceHierarchy")
                         for i in range(len(PLACE_YS))])], [
        kit.node("Places", (0, 0, 0), [], [place(kit, name, i, x, y)
                                           for i, y in enumerate(PLACE_YS)]),
        kit.node("Cards", (0, -8, 0), [], [card(kit, name, i, count)
                                           for i, count in enumerate(cards)])])


def field(kit):
    area = "Velmoor.Lib.Util.SimpleDraggableBehaviour"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenConnectionPairsHierarchy",
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 DrawPath=kit.ref("DrawPath", kit.NS + "Activities.DrawPath."
                                  "MarwenDrawPathHierarchy"),
                 Groups=[kit.ref("Groups/" + g[0], kit.NS + NS +
                                 "MarwenConnectionPairsGroupHierarchy") for g in GROUPS])], [
        kit.node("Groups", (0, 0, 0), [], [group(kit, *g) for g in GROUPS]),
        # Nearer the camera than the places' areas, so a press finds it.
        kit.node("DrawPath", (0, 0, -1), [
            kit.comp("Platform.BoxCollider2D", size={"x": 17.8, "y": 10.0}),
            kit.comp(area),
            kit.comp(kit.NS + "Activities.DrawPath.MarwenDrawPathHierarchy",
                     DraggableBehaviour=kit.ref("DrawPath", area),
                     DrawPrefab=kit.asset(file("Dot.prefab"), BUNDLE), Distance=0.15)])])


def dot(kit):
    return kit.node("Dot", (0, 0, 0), [], [
        kit.sprite("Point", (0.3, 0.3), "#9B51E0", (0, 0, 0), order=30, shape="Circle")])


def switch(name, parameter, off, on, path):
    """Two states, "Off" and "On", following a bool; `off` and `on` are the scale of `path`."""
    clips = [{"name": state, "length": 0.6, "wrapMode": "Loop", "events": [],
              "curves": tap_scenes.scale_curves(path, keys)}
             for state, keys in (("Off", off), ("On", on))]
    states = [{"name": "Off", "motion": "Off", "transitions": [
                  {"to": "On", "duration": 0.0,
                   "conditions": [{"mode": "If", "parameter": parameter}]}]},
              {"name": "On", "motion": "On", "transitions": [
                  {"to": "Off", "duration": 0.0,
                   "conditions": [{"mode": "IfNot", "parameter": parameter}]}]}]
    return {"name": name, "parameters": [{"name": parameter, "type": "Bool"}], "clips": clips,
            "layers": [{"name": "Base Layer", "defaultWeight": 1, "defaultState": "Off",
                        "states": states}]}


def documents(kit):
    return {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#FFF8E1", "#AED581",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Field.prefab"): field(kit),
        file("Dot.prefab"): dot(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        # The place's highlight shows while a line starts at it or points at it.
        file("Animations/Place.controller"): switch(
            "ConnectPairsPlace", "Selected", [(0, 0.0), (0.6, 0.0)], [(0, 1.0), (0.6, 1.0)],
            "Glow"),
        # A paired card's dots bounce.
        file("Animations/Thing.controller"): switch(
            "ConnectPairsThing", "Action", [(0, 1.0), (0.6, 1.0)],
            [(0, 1.0), (0.3, 1.3), (0.6, 1.0)], "Dot"),
    }
