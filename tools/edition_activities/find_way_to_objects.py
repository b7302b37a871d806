"""Find way to objects: the team stands in a start area at the left; three roads lead from it to
baskets holding 4, 2 and 3 apples; the child draws a line along a road to the basket of 3 (or from
it back to the start). Bundle marwen-find-way-to-objects, below "Marwen/FindWayToObjects/":
  Environment.prefab          the backdrop with the two heroes (they react to each line);
  Field.prefab                the start area with the team, the baskets (each with its area, its
                              animator and its road: a straight Bezier curve and its picture) and
                              the drawing area in front of them;
  Dot.prefab                  a point of the drawn line;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import math

import tap_scenes

BUNDLE = "marwen-find-way-to-objects"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Draw the road to the number three."
RUSSIAN = {TASK: "Нарисуй дорогу к цифре три."}
FOLDER = "FindWayToObjects/"
NS = "Activities.FindWayToObjects."
TARGET = 3
START = (-5.5, 0.0)
# (name, apples, world position): the baskets at the roads' ends, top to bottom.
BASKETS = [("Top", 4, (5.0, 2.8)), ("Middle", 2, (5.0, 0.0)), ("Bottom", 3, (5.0, -2.8))]
BASKET = 2.2


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenFindWayToObjectsActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 3, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefabs": [kit.reference(file("Field.prefab"), BUNDLE)],
        "TargetNumber": TARGET}}


def road(kit, name, end):
    """The picture of a straight road from the start to `end`."""
    (x0, y0), (x1, y1) = START, end
    length = math.hypot(x1 - x0, y1 - y0)
    made = kit.sprite(name, (length, 0.7), "#D7CCC8", ((x0 + x1) / 2, (y0 + y1) / 2, 0.5),
                      order=2)
    made["transform"]["rotation"] = {
        "euler": [0, 0, round(math.degrees(math.atan2(y1 - y0, x1 - x0)), 3)]}
    return made


def curve(kit, name, end):
    return kit.node(name, (0, 0, 0), [kit.comp("Platform.BezierCurve", points=[
        {"position": kit.v3(*START), "handle1": kit.v3(), "handle2": kit.v3()},
        {"position": kit.v3(*end), "handle1": kit.v3(), "handle2": kit.v3()}])])


def basket(kit, name, count, position):
    path = "Baskets/" + name
    # The heroes cheer at the right basket and droop at the others.
    trigger = "Go" if count == TARGET else "Wrong"
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": BASKET, "y": BASKET}),
        kit.comp(kit.NS + NS + "MarwenFindWayToObjectsItemHierarchy",
                 Count=count, AnimationTriggerName=trigger,
                 Collider2D=kit.ref(path, "Platform.BoxCollider2D"),
                 PathCurve=kit.ref("Roads/%sCurve" % name, "Platform.BezierCurve"),
                 RoadSpriteRenderer=kit.ref("Roads/" + name, "Platform.SpriteRenderer"),
                 Animator=kit.ref(path + "/Body", "Platform.Animator"))], [
        kit.node("Body", (0, 0, 0), [kit.comp(
            "Platform.Animator", controller=kit.asset(file("Animations/Basket.controller"),
                                                      BUNDLE))], [
            kit.sprite("Basket", (BASKET, BASKET * 0.8), "#FFF8E1", (0, -0.1, 0.2), order=5),
            kit.node("Apples", (0, 0, 0), [], tap_scenes.dots(kit, count, "#EB5757",
                                                              spacing=0.6, order=8, size=0.6,
                                                              picture="Apple"))])])


def team(kit):
    return kit.node("Team", START + (0,), [], [
        kit.sprite("Spot", (2.4, 2.4), "#FFF59D", (0, 0, 0.4), order=3, shape="Circle"),
        kit.module("art_content").character(kit, "Pibbo", 1.9, (-0.4, 0.2, 0), order=10,
                                            node="Big"),
        kit.module("art_content").character(kit, "Lumo", 1.4, (0.5, -0.05, 0), order=11,
                                            node="Small")])


def field(kit):
    item = kit.NS + NS + "MarwenFindWayToObjectsItemHierarchy"
    area = "Velmoor.Lib.Util.SimpleDraggableBehaviour"
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenFindWayToObjectsHierarchy",
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 Items=[kit.ref("Baskets/" + b[0], item) for b in BASKETS],
                 StartCollider2D=kit.ref("Start", "Platform.BoxCollider2D"),
                 DrawPath=kit.ref("DrawPath", kit.NS + "Activities.DrawPath."
                                  "MarwenDrawPathHierarchy"),
                 WrongSound=kit.ref("Wrong", "Platform.AudioSource"))], [
        kit.node("Start", START + (0,), [kit.comp("Platform.BoxCollider2D",
                                                  size={"x": 2.4, "y": 2.4})]),
        team(kit),
        kit.node("Roads", (0, 0, 0), [],
                 [road(kit, name, at) for name, _count, at in BASKETS]
                 + [curve(kit, name + "Curve", at) for name, _count, at in BASKETS]),
        kit.node("Baskets", (0, 0, 0), [], [basket(kit, *b) for b in BASKETS]),
        # Nearer the camera than the baskets' and the start's areas, so a press finds it.
        kit.node("DrawPath", (0, 0, -1), [
            kit.comp("Platform.BoxCollider2D", size={"x": 17.8, "y": 10.0}),
            kit.comp(area),
            kit.comp(kit.NS + "Activities.DrawPath.MarwenDrawPathHierarchy",
                     DraggableBehaviour=kit.ref("DrawPath", area),
                     DrawPrefab=kit.asset(file("Dot.prefab"), BUNDLE), Distance=0.15,
                     DrawingSound=kit.asset(file("Sounds/Drawing.wav"), BUNDLE))]),
        kit.node("Wrong", (0, 0, 0), [kit.comp("Platform.AudioSource", playOnAwake=False,
                                               volume=0.6,
                                               clip=kit.asset(file("Sounds/Wrong.wav"),
                                                              BUNDLE))])])


def dot(kit):
    return kit.node("Dot", (0, 0, 0), [], [
        kit.sprite("Point", (0.3, 0.3), "#2D3A8C", (0, 0, 0), order=30, shape="Circle")])


def basket_controller():
    """A hop for the right basket, a shake for a wrong one; each goes back to Idle."""
    clips = [{"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [],
              "curves": tap_scenes.scale_curves("Basket", [(0, 1.0), (1.0, 1.0)])},
             {"name": "Hop", "length": 0.6, "wrapMode": "Once", "events": [],
              "curves": tap_scenes.scale_curves("Basket", [(0, 1.0), (0.3, 1.2), (0.6, 1.0)])},
             {"name": "Shake", "length": 0.4, "wrapMode": "Once", "events": [],
              "curves": tap_scenes.scale_curves("Basket", [(0, 1.0), (0.2, 0.9), (0.4, 1.0)])}]
    states = [{"name": "Idle", "motion": "Idle", "transitions": []},
              {"name": "Go", "motion": "Hop",
               "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]},
              {"name": "Wrong", "motion": "Shake",
               "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}]
    return {"name": "FindWayBasket",
            "parameters": [{"name": t, "type": "Trigger"} for t in ("Go", "Wrong")],
            "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                        "anyStateTransitions": [tap_scenes.any_state(t, t)
                                                for t in ("Go", "Wrong")]}]}


def documents(kit):
    return {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#E8F5E9", "#81C784",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Field.prefab"): field(kit),
        file("Dot.prefab"): dot(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Basket.controller"): basket_controller(),
        file("Sounds/Wrong.wav"): kit.tone(0.3, 220, volume=0.25, glide=-0.3),
        file("Sounds/Drawing.wav"): kit.tone(0.5, 900, volume=0.08),
    }
