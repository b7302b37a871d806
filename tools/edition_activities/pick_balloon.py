"""Pick balloon: four copies of Pibbo hanging from bunches of one to four balloons drift along
the flight curve across the sky; the child taps the bunch of 3. The trampoline stands on the
ground, and the environment is the sky with the reacting hero."""

import tap_scene

BUNDLE = "marwen-pick-balloon"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Tap the friend with three balloons."
RUSSIAN = {TASK: "Нажми на друга с тремя шариками."}
ENVIRONMENT = "PickBalloon/Sky.prefab"
BALLOONS = "PickBalloon/Balloons.prefab"
HAND = "PickBalloon/Hand.prefab"
HERO_CONTROLLER = "PickBalloon/Animations/Hero.controller"
BALLOON_CONTROLLER = "PickBalloon/Animations/Balloon.controller"
PIBBO_CONTROLLER = "PickBalloon/Animations/Pibbo.controller"
COUNTS = [1, 2, 3, 4]
TARGET = 3
# The flight: in from the left, over the screen, out at the right.
FLIGHT = [(-11.0, 0.8, 0.0), (0.0, 1.6, 0.0), (11.0, 0.8, 0.0)]
TRAMPOLINE_AT = (4.5, -3.8, 0.0)
NS = "Activities.PickBalloon."


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPickBalloonActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)], "MaxMistakes": 3,
        "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(ENVIRONMENT, BUNDLE),
        "ObjectPrefab": kit.reference(BALLOONS, BUNDLE), "TargetNumber": TARGET}}


def bunch(kit, n, count):
    path = "Bunches/Bunch%d" % (n + 1)
    balloons = []
    for j in range(count):
        x = (j - (count - 1) / 2.0) * 0.75
        balloons.append(kit.node("Balloon%d" % (j + 1), (x, 1.9, 0.0), [
            kit.comp("Platform.Animator", controller=kit.asset(BALLOON_CONTROLLER, BUNDLE)),
            kit.comp(kit.NS + NS + "MarwenBalloonHierarchy",
                     Animator=kit.ref("%s/Balloon%d" % (path, j + 1), "Platform.Animator"),
                     Thread=kit.ref("%s/Balloon%d/Thread" % (path, j + 1),
                                    "Platform.SpriteRenderer"))], [
            kit.module("art_content").thing(
                kit, "ToyBalloon", (0.9, 0.9), (0, 0.05, 0), order=20 + j, node="Ball",
                colour=["#EB5757", "#2F80ED", "#F2C94C", "#27AE60"][j % 4]),
            kit.sprite("Thread", (0.04, 1.0), "#4F4F4F", (-x / 2.0, -0.9, 0), order=15)]))
    pibbo = tap_scene.figure(kit, "Pibbo", (0.0, 0.0, 0.0), "#56CCF2", 30,
                             kit.asset(PIBBO_CONTROLLER, BUNDLE))
    return kit.node("Bunch%d" % (n + 1), (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPibboOnBalloonHierarchy",
                 Balloons=[kit.ref("%s/Balloon%d" % (path, j + 1),
                                   kit.NS + NS + "MarwenBalloonHierarchy") for j in range(count)],
                 Pibbo=kit.ref(path, kit.NS + "MarwenHeroHierarchy"),
                 Button=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup")),
        tap_scene.hero_component(kit, path + "/Pibbo"),
        kit.comp("Platform.SortingGroup", sortingOrder=n),
        kit.comp("Platform.BoxCollider2D", size={"x": 2.4, "y": 3.4},
                 offset={"x": 0.0, "y": 1.1}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], balloons + [pibbo])


def balloons(kit):
    bunches = [bunch(kit, n, count) for n, count in enumerate(COUNTS)]
    return kit.node("Balloons", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPickBalloonHierarchy",
                 PibboOnBalloonItems=[kit.ref("Bunches/Bunch%d" % (n + 1),
                                              kit.NS + NS + "MarwenPibboOnBalloonHierarchy")
                                      for n in range(len(COUNTS))],
                 FlightTrajectory=kit.ref("Flight", "Platform.BezierCurve"),
                 Trampoline=kit.ref("Trampoline", kit.NS + NS + "MarwenTrampolineHierarchy"),
                 TutorialHand=kit.asset(HAND, BUNDLE))], [
        kit.node("Bunches", (0, 0, 0), [], bunches),
        kit.node("Flight", (0, 0, 0), [kit.comp("Platform.BezierCurve", points=[
            {"position": kit.v3(*p), "handle1": kit.v3(), "handle2": kit.v3()} for p in FLIGHT])]),
        kit.node("Trampoline", TRAMPOLINE_AT, [
            kit.comp(kit.NS + NS + "MarwenTrampolineHierarchy",
                     PointOnTrampoline=kit.ref("Trampoline/Point", "Platform.Transform"))], [
            kit.sprite("Bed", (2.4, 0.25), "#2D3142", (0, 0, 0), order=5),
            kit.sprite("LegLeft", (0.15, 0.6), "#4F4F4F", (-1.0, -0.35, 0), order=4),
            kit.sprite("LegRight", (0.15, 0.6), "#4F4F4F", (1.0, -0.35, 0), order=4),
            kit.node("Point", (0.0, 0.8, 0.0))])])


def documents(kit):
    return {
        ENVIRONMENT: tap_scene.environment(kit, "Sky", "#BFE3FF", "#7CB342",
                                           kit.asset(HERO_CONTROLLER, BUNDLE)),
        BALLOONS: balloons(kit),
        HAND: tap_scene.hand(kit),
        HERO_CONTROLLER: tap_scene.controller("Hero", tap_scene.HERO_TRIGGERS),
        BALLOON_CONTROLLER: tap_scene.controller("Balloon", ints=["Color"]),
        PIBBO_CONTROLLER: tap_scene.controller("Pibbo", ["Fall", "Jump"], bools=["Balloon"]),
    }
