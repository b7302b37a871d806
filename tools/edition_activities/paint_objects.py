"""Paint objects: six places in a row hold three copies of the target object and three
distractors (one each of the other two shapes); three rain clouds (red, blue, green) wait below.
The child drags a cloud over an object (it rains; after more than a second the object takes the
colour) or drops it on one. Bundle marwen-paint-objects, below "Marwen/PaintObjects/":
  Environment.prefab          the wall with the two heroes;
  Field.prefab                the positions, the clouds (rain particles, rain and tap sounds);
  Ball.prefab, Box.prefab, Drop.prefab
                              the objects (animator: Color 0 to 3 shows a coat, Right, Wrong,
                              Finish; a splash for a wrong paint);
  Hand.prefab, Sounds/*.wav, Animations/*.controller."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-paint-objects"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Paint the groups of three things."
RUSSIAN = {TASK: "Раскрась группы из трёх предметов."}
FOLDER = "PaintObjects/"
NS = "Activities.PaintObjects."
TARGET_COUNT = 3
# World units (the camera shows 17.8 x 10 around 0, 0).
POSITIONS_X, POSITIONS_Y = [-6.25, -3.75, -1.25, 1.25, 3.75, 6.25], 1.0
PAINTERS_X, PAINTERS_Y = [-3.0, 0.0, 3.0], -2.6
PAINTS = ["#EB5757", "#2F80ED", "#27AE60"]
# (template, sprite shape, size)
OBJECTS = [("Ball", "Circle", (1.7, 1.7)), ("Box", "Panel", (1.6, 1.6)),
           ("Drop", "Star", (1.8, 1.8))]
SOUNDS = {"Tap": (0.12, 620, 0.2), "Rain": (1.0, 300, 0.0)}


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPaintObjectsActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)], "MaxMistakes": 2,
        "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(FOLDER + "Environment.prefab", BUNDLE),
        "ObjectPrefabs": [kit.reference(FOLDER + "Field.prefab", BUNDLE)],
        "TargetCount": TARGET_COUNT, "MaxNotTargetSameItems": 1}}


def hex_colour(kit, value):
    return kit.color(*(int(value[i:i + 2], 16) / 255.0 for i in (1, 3, 5)))


def particles(kit, name, position, colour, rate, loop, speed, order):
    return kit.node(name, position, [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": loop, "duration": 0.6,
                       "startLifetime": {"constantMin": 0.4, "constantMax": 0.6},
                       "startSpeed": {"constantMin": speed[0], "constantMax": speed[1]},
                       "startSize": {"constantMin": 0.12, "constantMax": 0.22},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "maxParticles": 60},
                 emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=order)])


def object_controller(name):
    """Color 0 to 3 shows that coat (0 none); Right, Finish hop the body, Wrong shakes it."""
    def coat(k):
        return {"name": "Coat%d" % k, "length": 0.1, "wrapMode": "Once", "events": [],
                "curves": [{"path": "Paint%d" % (j + 1), "type": "GameObject",
                            "property": "m_IsActive", "keys": [[0, 1 if j + 1 == k else 0]]}
                           for j in range(len(PAINTS))]}
    clips = [coat(k) for k in range(len(PAINTS) + 1)] + [
        {"name": "Rest", "length": 0.1, "wrapMode": "Once", "events": [], "curves": []},
        {"name": "Hop", "length": 0.4, "wrapMode": "Once", "events": [],
         "curves": tap_scenes.scale_curves("", [(0, 1.0), (0.15, 1.15), (0.4, 1.0)])},
        {"name": "Shake", "length": 0.5, "wrapMode": "Once", "events": [], "curves": [
            {"path": "", "type": "Transform", "property": "m_LocalPosition.x",
             "keys": [[0, 0.0], [0.1, -0.15], [0.2, 0.15], [0.3, -0.15], [0.5, 0.0]]}]}]
    reactions = {"Right": "Hop", "Finish": "Hop", "Wrong": "Shake"}
    states = [{"name": "Rest", "motion": "Rest", "transitions": []}]
    states += [{"name": trigger, "motion": motion,
                "transitions": [{"to": "Rest", "exitTime": 1.0, "hasExitTime": True}]}
               for trigger, motion in reactions.items()]
    coats = [{"name": "Coat%d" % k, "motion": "Coat%d" % k, "transitions": []}
             for k in range(len(PAINTS) + 1)]
    return {"name": name,
            "parameters": [{"name": "Color", "type": "Int"}] +
                          [{"name": t, "type": "Trigger"} for t in reactions],
            "clips": clips, "layers": [
                {"name": "Base Layer", "defaultWeight": 1, "defaultState": "Rest",
                 "states": states,
                 "anyStateTransitions": [tap_scenes.any_state(t, t) for t in reactions]},
                {"name": "Coat", "defaultWeight": 1, "defaultState": "Coat0", "states": coats,
                 "anyStateTransitions": [
                     {"to": "Coat%d" % k, "duration": 0.0, "canTransitionToSelf": False,
                      "conditions": [{"mode": "Equals", "parameter": "Color", "threshold": k}]}
                     for k in range(len(PAINTS) + 1)]}]}


def item_template(kit, name, shape, size):
    made = kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPaintObjectsItemHierarchy",
                 Animator=kit.ref("", "Platform.Animator"),
                 Collider=kit.ref("", "Platform.BoxCollider2D"),
                 PS=kit.ref("Splash", "Platform.ParticleSystem")),
        kit.comp("Platform.Animator",
                 controller=kit.asset(FOLDER + "Animations/Object.controller", BUNDLE)),
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}, isTrigger=True)], [
        kit.sprite("Outline", (size[0] + 0.16, size[1] + 0.16), "#2D3142", (0, 0, 0.2),
                   order=10, shape=shape),
        kit.sprite("Body", size, "#FFFFFF", (0, 0, 0.1), order=11, shape=shape),
        *[kit.sprite("Paint%d" % (k + 1), size, paint, (0, 0, 0), order=12, shape=shape,
                     active=False) for k, paint in enumerate(PAINTS)],
        particles(kit, "Splash", (0, 0, -0.1), kit.color(1, 1, 1), 80, False, (2.0, 3.5), 30)])
    return made


def painter(kit, n, x):
    name = "Painter%d" % (n + 1)
    path = "Painters/" + name
    colour = hex_colour(kit, PAINTS[n])
    sound = lambda clip: kit.asset(FOLDER + "Sounds/%s.wav" % clip, BUNDLE)  # noqa: E731
    return kit.node(name, (x, PAINTERS_Y, 0), [
        kit.comp(kit.NS + NS + "MarwenObjectPainterHierarchy", ColorIndex=n + 1, Color=colour,
                 Ps=kit.ref(path + "/Rain/Drops", "Platform.ParticleSystem"),
                 DraggableBehaviour=kit.ref(path, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 RainAudioSource=kit.ref(path + "/Rain", "Platform.AudioSource"),
                 TapAudioSource=kit.ref(path, "Platform.AudioSource")),
        kit.comp("Platform.SortingGroup", sortingOrder=0),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6, clip=sound("Tap")),
        *tap_scene.tappable(kit, (1.8, 1.2))], [
        kit.sprite("Cloud", (1.8, 1.1), PAINTS[n], (0, 0, 0), order=50, shape="Circle"),
        kit.sprite("Puff", (1.0, 0.8), PAINTS[n], (-0.5, 0.3, 0), order=50, shape="Circle"),
        kit.sprite("Shine", (0.5, 0.3), "#FFFFFF", (0.3, 0.2, 0), order=51, shape="Circle"),
        kit.node("Rain", (0, -0.6, 0), [
            kit.comp("Platform.AudioSource", playOnAwake=False, loop=True, volume=0.3,
                     clip=sound("Rain"))], [
            particles(kit, "Drops", (0, 0, 0), colour, 40, True, (-4.0, -2.5), 49)])])


def play_field(kit):
    return kit.node("Field", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPaintObjectsHierarchy", RandomizePositions=True,
                 AutoPaintCorrectGroup=False,
                 TutorialHand=kit.asset(FOLDER + "Hand.prefab", BUNDLE),
                 ItemPositions=[kit.ref("Positions/Position%d" % (n + 1), "Platform.Transform")
                                for n in range(len(POSITIONS_X))],
                 ItemPrefabs=[kit.asset(FOLDER + name + ".prefab", BUNDLE)
                              for name, _, _ in OBJECTS],
                 IsSecondaryItemsMandatory=False, SecondaryItemHierarchies=[])], [
        kit.node("Positions", (0, 0, 0), [], [
            kit.node("Position%d" % (n + 1), (x, POSITIONS_Y, 0), [], [
                kit.sprite("Stand", (2.0, 0.25), "#8D6E63", (0, -1.1, 0.3), order=-6)])
            for n, x in enumerate(POSITIONS_X)]),
        kit.node("Painters", (0, 0, 0), [], [painter(kit, n, x)
                                             for n, x in enumerate(PAINTERS_X)])])


def documents(kit):
    made = {
        FOLDER + "Environment.prefab": tap_scenes.environment(
            kit, "Environment", "#E8F5E9", "#A5D6A7",
            kit.asset(FOLDER + "Animations/Heroes.controller", BUNDLE)),
        FOLDER + "Field.prefab": play_field(kit),
        FOLDER + "Hand.prefab": tap_scenes.hand(kit),
        FOLDER + "Animations/Heroes.controller": tap_scenes.heroes_controller(),
        FOLDER + "Animations/Object.controller": object_controller("Object"),
    }
    for name, shape, size in OBJECTS:
        made[FOLDER + name + ".prefab"] = item_template(kit, name, shape, size)
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[FOLDER + "Sounds/%s.wav" % name] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
