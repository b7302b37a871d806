"""Tennis: three ball loaders on the court, each given a pack of balls; the child taps the loader
whose pack holds three balls, which loads them, drives to the middle and shoots them to the
rocket above. Bundle marwen-tennis, below "Marwen/Tennis/":
  Environment.prefab          the court with the two heroes;
  Court.prefab                the loaders (tap area, pack centre, ball mouth, effects source), the
                              five packs (ball kinds 0 to 3, one of three balls), the rocket and
                              the three ball targets, the hint hand's template;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scenes

BUNDLE = "marwen-tennis"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Tap the loader with three balls."
RUSSIAN = {TASK: "Нажми на машинку с тремя мячами."}
FOLDER = "Tennis/"
TARGET = 3
LOADERS_X = [-5.0, 0.0, 5.0]
LOADER_Y = -1.6
# (ball kind, number of balls) of each pack.
PACKS = [(0, 3), (1, 2), (2, 4), (1, 5), (3, 1)]
BALL_COLOURS = ["#F2C94C", "#56CCF2", "#EB5757", "#6FCF97"]
TARGETS = [(-4.0, 3.2), (4.0, 3.2), (0.0, 4.0)]
SOUNDS = ["Correct", "Wrong", "Load", "Shot"]
NS = "Activities.Tennis."


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenTennisActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 0, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefab": kit.reference(file("Court.prefab"), BUNDLE),
        "TargetNumber": TARGET, "Speed": 1.5}}


def controller(name, parameters):
    """Parameters only: the loaders and the rocket keep their pose."""
    return {"name": name, "parameters": [{"name": n, "type": t} for n, t in parameters],
            "clips": [{"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [],
                       "curves": []}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "motion": "Idle", "transitions": []}]}]}


def loader(kit, n, x):
    name = "Loader%d" % (n + 1)
    path = "Loaders/" + name
    sound = lambda clip: kit.asset(file("Sounds/%s.wav" % clip), BUNDLE)  # noqa: E731
    return kit.node(name, (x, LOADER_Y, 0), [
        kit.comp(kit.NS + NS + "MarwenTennisLoaderHierarchy",
                 Animator=kit.ref(path, "Platform.Animator"),
                 PackCenter=kit.ref(path + "/PackCenter", "Platform.Transform"),
                 LoadButton=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 BallPosition=kit.ref(path + "/Mouth", "Platform.Transform"),
                 AudioSource=kit.ref(path, "Platform.AudioSource"),
                 CorrectAudioClip=sound("Correct"), WrongAudioClip=sound("Wrong"),
                 LoadBallAudioClip=sound("Load"), ShotAudioClip=sound("Shot")),
        kit.comp("Platform.Animator",
                 controller=kit.asset(file("Animations/Loader.controller"), BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6),
        kit.comp("Platform.BoxCollider2D", size={"x": 3.2, "y": 4.4},
                 offset={"x": 0.0, "y": 0.9}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
        kit.sprite("Body", (2.2, 1.4), "#5C6BC0", (0, -0.3, 0.2), order=6),
        kit.sprite("Barrel", (0.6, 1.0), "#3949AB", (0, 0.6, 0.2), order=5),
        kit.node("Mouth", (0, 0.9, 0)),
        kit.node("PackCenter", (0, 2.1, 0))])


def pack(kit, n, kind, count):
    name = "Pack%d" % (n + 1)
    balls = []
    for b in range(count):
        x = (b - (count - 1) / 2.0) * 0.55
        balls.append(kit.module("art_content").thing(kit, "TennisBall", (0.5, 0.5), (x, 0, 0),
                                                     order=12, colour=BALL_COLOURS[kind],
                                                     node="Ball%d" % (b + 1)))
    return kit.node(name, (0, -8, 0), [
        kit.comp(kit.NS + NS + "MarwenTennisBallPackHierarchy", BallTypeIndex=kind,
                 Balls=[kit.ref("Packs/%s/Ball%d" % (name, b + 1), "Platform.Transform")
                        for b in range(count)])], [
        kit.sprite("Tray", (max(1.0, 0.55 * count + 0.3), 0.7), "#FFFFFF", (0, 0, 0.1),
                   order=11)] + balls)


def court(kit):
    return kit.node("Court", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenTennisHierarchy",
                 Packs=[kit.ref("Packs/Pack%d" % (n + 1), kit.NS + NS +
                                "MarwenTennisBallPackHierarchy") for n in range(len(PACKS))],
                 Loaders=[kit.ref("Loaders/Loader%d" % (n + 1), kit.NS + NS +
                                  "MarwenTennisLoaderHierarchy")
                          for n in range(len(LOADERS_X))],
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 RocketAnimator=kit.ref("Rocket", "Platform.Animator"),
                 BallTargets=[kit.ref("Targets/Target%d" % (n + 1), "Platform.Transform")
                              for n in range(len(TARGETS))])], [
        kit.sprite("Net", (16.0, 0.15), "#FFFFFF", (0, 1.6, 0.5), order=1),
        kit.node("Loaders", (0, 0, 0), [], [loader(kit, n, x) for n, x in enumerate(LOADERS_X)]),
        kit.node("Packs", (0, 0, 0), [], [pack(kit, n, *p) for n, p in enumerate(PACKS)]),
        kit.node("Rocket", (0, 3.2, 0), [kit.comp(
            "Platform.Animator", controller=kit.asset(file("Animations/Rocket.controller"),
                                                      BUNDLE))], [
            kit.module("art_content").thing(kit, "Racket", (1.7, 1.7), (0, -0.35, 0), order=21)]),
        kit.node("Targets", (0, 0, 0), [], [kit.node("Target%d" % (n + 1), (x, y, 0))
                                            for n, (x, y) in enumerate(TARGETS)])])


def documents(kit):
    tones = {"Correct": (0.25, 880, 0.3), "Wrong": (0.3, 220, -0.2), "Load": (0.12, 520, 0.0),
             "Shot": (0.15, 300, 0.6)}
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#FFF3E0", "#81C784",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Court.prefab"): court(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Loader.controller"): controller("TennisLoader", [
            ("Speed", "Float"), ("Loading", "Trigger"), ("ShowGun", "Trigger"),
            ("ShootLeft", "Trigger"), ("ShootRight", "Trigger"), ("ShootCenter", "Trigger")]),
        file("Animations/Rocket.controller"): controller("TennisRocket", [
            ("Number", "Int"), ("Speed", "Float"), ("Correct", "Bool"), ("ShootLeft", "Trigger"),
            ("ShootRight", "Trigger")]),
    }
    for name, (seconds, pitch, glide) in tones.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
