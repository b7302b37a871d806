"""Pick number on kite: five kites in the sky, two showing 3 (distractors 0 to 5), Pibbo below
them and the two curves of his flight away, the hint hand and the sounds; the environment is the
sky with the reacting hero."""

import tap_scene

BUNDLE = "marwen-pick-number-on-kite"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Tap the kites with the number three."
RUSSIAN = {TASK: "Нажми на воздушных змеев с цифрой три."}
ENVIRONMENT = "PickNumberOnKite/Sky.prefab"
KITES = "PickNumberOnKite/Kites.prefab"
HAND = "PickNumberOnKite/Hand.prefab"
HERO_CONTROLLER = "PickNumberOnKite/Animations/Hero.controller"
KITE_CONTROLLER = "PickNumberOnKite/Animations/Kite.controller"
PIBBO_CONTROLLER = "PickNumberOnKite/Animations/Pibbo.controller"
SOUNDS = {"CorrectKiteSound": ("Correct", 660, 0.4), "IncorrectKiteSound": ("Incorrect", 220, -0.3),
          "FlyAwaySound": ("FlyAway", 520, 0.6), "FlyTogetherSound": ("FlyTogether", 440, 0.8),
          "PibboFly": ("PibboFly", 600, 0.5)}
# The kites' places (world units; the camera shows 17.8 x 10 around 0, 0).
KITE_PLACES = [(-6.0, 1.6), (-3.0, 2.6), (0.0, 1.4), (3.0, 2.6), (6.0, 1.6)]
COLOURS = ["#EB5757", "#2F80ED", "#27AE60", "#F2C94C", "#9B51E0"]
TARGET, COUNT, MAX_NUMBER = 3, 2, 5
NS = "Activities.PickNumberOnKite."


def sound_file(name):
    return "PickNumberOnKite/Sounds/%s.wav" % name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPickNumberOnKiteActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)], "MaxMistakes": 3,
        "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(ENVIRONMENT, BUNDLE),
        "ObjectPrefab": kit.reference(KITES, BUNDLE),
        "TargetNumber": TARGET, "CountTargetNumbers": COUNT, "MaxNumber": MAX_NUMBER}}


def kite(kit, n, place, colour):
    return kit.node("Kite%d" % (n + 1), (place[0], place[1], 0.0), [
        kit.comp("Platform.Animator", controller=kit.asset(KITE_CONTROLLER, BUNDLE)),
        kit.comp(kit.NS + NS + "MarwenNumberOnKiteHierarchy",
                 Text=kit.ref("Kites/Kite%d/Label" % (n + 1), "Platform.RichTextWorld"),
                 Animator=kit.ref("Kites/Kite%d" % (n + 1), "Platform.Animator"),
                 Button=kit.ref("Kites/Kite%d" % (n + 1),
                                "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 PibboAnchorTransform=kit.ref("Kites/Kite%d/Seat" % (n + 1),
                                              "Platform.Transform"),
                 RightAnswerTextColor=kit.color(0, 1, 0), WrongAnswerTextColor=kit.color(1, 0, 0)),
        *tap_scene.tappable(kit, (1.8, 2.2))], [
        kit.module("art_content").thing(kit, "KiteSail", (2.0, 2.2), (0, 0.1, 0), order=10 + n,
                                        colour=colour, node="Sail"),
        kit.sprite("Tail", (0.06, 1.4), "#4F4F4F", (0, -1.6, 0), order=9),
        kit.picture("Bow", "Bow", 0.5, (0, -1.7, 0), order=9),
        kit.sprite("Plate", (0.9, 0.9), "#FFFFFF", (0, 0.2, 0), order=20 + n, shape="Circle"),
        tap_scene.number_label(kit, "Label", (0, 0.2, -0.1), 30 + n),
        kit.node("Seat", (0.0, 0.9, 0.0))])


def curve(kit, name, points):
    return kit.node(name, (0, 0, 0), [kit.comp("Platform.BezierCurve", points=[
        {"position": kit.v3(*p), "handle1": kit.v3(), "handle2": kit.v3()} for p in points])])


def kites(kit):
    hierarchy = kit.comp(
        kit.NS + NS + "MarwenPickNumberOnKiteHierarchy",
        TutorialHand=kit.asset(HAND, BUNDLE),
        FinalPaths=[kit.ref("Paths/Up", "Platform.BezierCurve"),
                    kit.ref("Paths/Away", "Platform.BezierCurve")],
        Pibbo=kit.ref("Pibbo", kit.NS + "MarwenHeroHierarchy"),
        **{field: kit.asset(sound_file(name), BUNDLE) for field, (name, _f, _g) in SOUNDS.items()})
    pibbo = tap_scene.figure(kit, "Pibbo", (0.0, -3.3, 0.0), "#56CCF2", 60,
                             kit.asset(PIBBO_CONTROLLER, BUNDLE))
    pibbo["components"].append(tap_scene.hero_component(kit, "Pibbo"))
    return kit.node("Kites", (0, 0, 0), [hierarchy], [
        kit.node("Kites", (0, 0, 0), [], [kite(kit, n, place, COLOURS[n])
                                          for n, place in enumerate(KITE_PLACES)]),
        kit.node("Paths", (0, 0, 0), [], [
            curve(kit, "Up", [(0, 0, 0), (2.5, 2.0, 0)]),
            curve(kit, "Away", [(2.5, 2.0, 0), (12.0, 7.0, 0)])]),
        pibbo])


def documents(kit):
    docs = {
        ENVIRONMENT: tap_scene.environment(kit, "Sky", "#CDEBFF", "#8BC34A",
                                           kit.asset(HERO_CONTROLLER, BUNDLE)),
        KITES: kites(kit),
        HAND: tap_scene.hand(kit),
        HERO_CONTROLLER: tap_scene.controller("Hero", tap_scene.HERO_TRIGGERS),
        KITE_CONTROLLER: tap_scene.controller("Kite", ints=["Color", "Selection"]),
        PIBBO_CONTROLLER: tap_scene.controller(
            "Pibbo", tap_scene.HERO_TRIGGERS + ["OnKite"], bools=["MouthOpened"]),
    }
    for _field, (name, frequency, glide) in SOUNDS.items():
        docs[sound_file(name)] = kit.tone(0.4, frequency, volume=0.25, glide=glide)
    return docs
