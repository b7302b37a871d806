"""Scene parts the tap activities' modules share: the environment (a backdrop and two heroes whose
animators take the edition's hero triggers), the tap hint hand, a hero animator controller, and
small sprites. Every part is written into the calling activity's own bundle."""

import choose_object as shared

REACTOR = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
HERO_TRIGGERS = ["RightAnswer_1", "RightAnswer_2", "WrongAnswer_1", "RightAnswer_Short", "Idle"]


def scale_curves(path, keys):
    return [{"path": path, "type": "Transform", "property": "m_LocalScale." + axis,
             "keys": [list(k) for k in keys]} for axis in ("x", "y")]


def any_state(to, trigger):
    return {"to": to, "duration": 0.0, "canTransitionToSelf": True,
            "conditions": [{"mode": "If", "parameter": trigger}]}


def heroes_controller():
    """A hop for a right answer, a longer one for the finale variants, a droop for a wrong one;
    each goes back to Idle."""
    clips = [{"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [],
              "curves": scale_curves("Body", [(0, 1.0), (1.0, 1.0)])},
             {"name": "Hop", "length": 0.5, "wrapMode": "Once", "events": [],
              "curves": scale_curves("Body", [(0, 1.0), (0.2, 1.2), (0.5, 1.0)])},
             {"name": "Droop", "length": 0.5, "wrapMode": "Once", "events": [],
              "curves": scale_curves("Body", [(0, 1.0), (0.25, 0.85), (0.5, 1.0)])}]
    motion = {"RightAnswer_1": "Hop", "RightAnswer_2": "Hop", "RightAnswer_Short": "Hop",
              "WrongAnswer_1": "Droop", "Idle": "Idle"}
    states = [{"name": "Idle", "motion": "Idle", "transitions": []}]
    states += [{"name": trigger, "motion": motion[trigger],
                "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]}
               for trigger in HERO_TRIGGERS if trigger != "Idle"]
    return {"name": "TapHeroes",
            "parameters": [{"name": t, "type": "Trigger"} for t in HERO_TRIGGERS],
            "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                        "anyStateTransitions": [any_state(t, t) for t in HERO_TRIGGERS]}]}


def hero(kit, name, x, colour, controller):
    """A hero below the environment's "Heroes" (its component refers to itself by that path)."""
    path = "Heroes/" + name
    return kit.node(name, (x, -3.6, 0.0), [
        kit.comp(kit.NS + "MarwenHeroHierarchy", Transform=kit.ref(path, "Platform.Transform"),
                 Animator=kit.ref(path, "Platform.Animator")),
        kit.comp("Platform.Animator", controller=controller)], [
        kit.node("Body", (0, 0, 0), [], [
            shared.hero_picture(kit, name, colour, 2.2, (0, 0.45, 0), order=30)])])


def environment(kit, name, wall, ground, controller):
    """The backdrop (behind sorting order -20, where flying balls go) and two heroes at the bottom
    corners; `controller` is the heroes' animator
    controller asset (kit.asset(file, bundle))."""
    return kit.node(name, (0, 0, 0), [], [
        kit.sprite("Wall", (17.8, 10.0), wall, (0, 0, 2), order=-40),
        kit.sprite("Ground", (17.8, 1.6), ground, (0, -4.2, 1.5), order=-39),
        kit.node("Heroes", (0, 0, 0), [], [
            hero(kit, "Left", -7.6, "#F2994A", controller),
            hero(kit, "Right", 7.6, "#9B51E0", controller)])])


def hand(kit):
    return kit.module("art_content").hint_hand(kit, z=-0.5)


def dots(kit, count, colour, spacing=0.5, order=12, size=0.36, picture=None):
    """`count` dots in rows of three, centred; with `picture` (a name of tools/art/pictures.py)
    that picture in place of each dot."""
    made = []
    rows = (count + 2) // 3
    for n in range(count):
        row, column = divmod(n, 3)
        in_row = min(3, count - row * 3)
        x = (column - (in_row - 1) / 2.0) * spacing
        y = ((rows - 1) / 2.0 - row) * spacing
        if picture:
            made.append(kit.picture("Dot%d" % (n + 1), picture, size, (x, y, 0), order=order))
        else:
            made.append(kit.sprite("Dot%d" % (n + 1), (size, size), colour, (x, y, 0),
                                   order=order, shape="Circle"))
    return made
