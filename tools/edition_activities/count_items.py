"""Count items: four cards of apples on a shelf; the child taps each card that holds three
apples (two of them). Bundle marwen-count-items, below "Marwen/CountItems/":
  Environment.prefab          the room with the two heroes;
  Field.prefab                the play field: its animator (the count, the cards' triggers, the
                              right and wrong flashes, the finale's sun), the cards with their
                              tap areas, the hint hand, the tap sounds' source;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scenes

BUNDLE = "marwen-count-items"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Tap every card with three things."
RUSSIAN = {TASK: "Нажми на все карточки, где три предмета."}
FOLDER = "CountItems/"
TARGET = 3
# (count, x, y) of each card, in the order of Items.
CARDS = [(2, -5.4, 0.4), (3, -1.8, 0.4), (4, 1.8, 0.4), (3, 5.4, 0.4)]
CARD_SIZE = (3.0, 3.0)


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + "Activities.CountItems.MarwenCountItemsActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 3,
        "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefabs": [kit.reference(file("Field.prefab"), BUNDLE)],
        "TargetNumber": TARGET, "ContinuousMistakesBeforeShowCorrectAnswer": 2,
        "NextLevelTimeout": 2.0}}


def field_controller():
    """Flashes of the frame for right and wrong, a card's pop on its trigger, the sun at the
    finale."""
    parameters = [{"name": "Objects_count", "type": "Int"}, {"name": "Finale", "type": "Bool"},
                  {"name": "RightAnswer", "type": "Trigger"},
                  {"name": "WrongAnswer", "type": "Trigger"}]
    parameters += [{"name": "Card%d" % (n + 1), "type": "Trigger"} for n in range(len(CARDS))]

    def active(name, shown):
        return {"name": name, "length": 0.1, "wrapMode": "Once", "events": [],
                "curves": [{"path": "Sun", "type": "GameObject", "property": "m_IsActive",
                            "keys": [[0, 1 if shown else 0]]}]}
    clips = [active("Play", False), active("Finale", True)]
    clips += [{"name": "Pop%d" % (n + 1), "length": 0.4, "wrapMode": "Once", "events": [],
               "curves": tap_scenes.scale_curves("Cards/Card%d" % (n + 1),
                                                 [(0, 1.0), (0.15, 1.15), (0.4, 1.0)])}
              for n in range(len(CARDS))]
    pops = [{"name": "Pop%d" % (n + 1), "motion": "Pop%d" % (n + 1),
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}
            for n in range(len(CARDS))]
    return {"name": "CountItemsField", "parameters": parameters, "clips": clips, "layers": [
        {"name": "Base Layer", "defaultState": "Play", "states": [
            {"name": "Play", "motion": "Play", "transitions": [
                {"to": "Finale", "duration": 0.0,
                 "conditions": [{"mode": "If", "parameter": "Finale"}]}]},
            {"name": "Finale", "motion": "Finale", "transitions": []}]},
        {"name": "Cards", "defaultWeight": 1.0, "defaultState": "Idle",
         "states": [{"name": "Idle", "motion": "Play", "transitions": []}] + pops,
         "anyStateTransitions": [tap_scenes.any_state("Pop%d" % (n + 1), "Card%d" % (n + 1))
                                 for n in range(len(CARDS))]}]}


def card(kit, n, count, x, y):
    name = "Card%d" % (n + 1)
    path = "Cards/" + name
    return kit.node(name, (x, y, 0), [
        kit.comp("Platform.BoxCollider2D", size={"x": CARD_SIZE[0], "y": CARD_SIZE[1]}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(kit.NS + "Activities.CountItems.MarwenCountItemsItemHierarchy", Count=count,
                 Button=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 AnimationTriggerName=name, RecoverActiveAfterAnimation=False,
                 RecoverActiveTag="")], [
        kit.sprite("Card", CARD_SIZE, "#FFFFFF", (0, 0, 0.2), order=5),
        kit.node("Dots", (0, 0, 0), [], tap_scenes.dots(kit, count, "#EB5757", 0.85, size=0.8,
                                                          picture="Apple"))])


def field(kit):
    items = [kit.ref("Cards/Card%d" % (n + 1),
                     kit.NS + "Activities.CountItems.MarwenCountItemsItemHierarchy")
             for n in range(len(CARDS))]
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + "Activities.CountItems.MarwenCountItemsHierarchy",
                 Animator=kit.ref("", "Platform.Animator"), Items=items,
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 TapSound=kit.ref("", "Platform.AudioSource"),
                 TapCorrect=kit.asset(file("Sounds/Correct.wav"), BUNDLE),
                 TapWrong=kit.asset(file("Sounds/Wrong.wav"), BUNDLE)),
        kit.comp("Platform.Animator",
                 controller=kit.asset(file("Animations/Field.controller"), BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6)], [
        kit.sprite("Shelf", (16.0, 0.4), "#8D6E63", (0, -1.4, 0.5), order=2),
        kit.node("Cards", (0, 0, 0), [], [card(kit, n, *c) for n, c in enumerate(CARDS)]),
        kit.picture("Sun", "SunFace", 1.6, (0, 3.4, 0.3), order=3, active=False)])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#E3F2FD", "#A5D6A7",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Field.prefab"): field(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Field.controller"): field_controller(),
        file("Sounds/Correct.wav"): kit.tone(0.25, 880, volume=0.25, glide=0.3),
        file("Sounds/Wrong.wav"): kit.tone(0.3, 200, volume=0.25, glide=-0.2),
    }
    return made
