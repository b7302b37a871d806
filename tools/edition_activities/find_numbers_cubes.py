"""Find numbers cubes: a glass of seven number cubes on the table; the child swings it by dragging
left and right over it (or waits: it shakes by itself), the cubes tumble out onto the table and
float up to a row of seven slots, and the child taps the two cubes showing 3. Bundle
marwen-find-numbers-cubes, below "Marwen/FindNumbersCubes/":
  Environment.prefab          the room with the two heroes;
  Cubes.prefab                the glass (posed by its animator, its three walls kinematic bodies
                              following the pose), the cubes (dynamic bodies with a face, a glow
                              and a tap area), the slots, the table, the shake zone;
  Hand.prefab, DragHand.prefab, Faces/<n>.png (1 to 9), Sounds/*.wav, Animations/*.controller.
Its task is TASK (the kit speaks it into its section's voice bundles), and the number is
spoken when the cubes are out.
The glass's float "Position" picks one of eleven poses (0 fully left, 0.5 upright, 1 fully right);
"Shake" rocks it four times (each rock rattles the cubes), "Out" tips it over and lifts it away."""

import tap_scenes

BUNDLE = "marwen-find-numbers-cubes"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Shake the glass, then tap the cubes with the number three."
RUSSIAN = {TASK: "Потряси стакан и нажми на кубики с цифрой три."}
FOLDER = "FindNumbersCubes/"
NS = "Activities.FindNumbersCubes."
TARGET, MAX_NUMBER, TARGET_COUNT = 3, 5, 2
CUBES = 7
CUBE = 0.9
GLASS_AT = (0.0, -1.2)
# (name, centre relative to the glass, size) of its walls.
WALLS = [("Left", (-2.0, 0.3), (0.2, 3.0)), ("Right", (2.0, 0.3), (0.2, 3.0)),
         ("Bottom", (0.0, -1.2), (4.2, 0.2))]
SLOTS = [(-4.5 + 1.5 * i, 1.6) for i in range(CUBES)]
TABLE_Y = -3.6
POSES = 10
SWING_X, SWING_ANGLE = 0.3, 15.0
SOUNDS = {"Rattle1": (0.06, 900, 0.2), "Rattle2": (0.05, 1200, -0.2), "Drop": (0.4, 500, -0.5),
          "Spring": (0.3, 400, 0.8), "Click": (0.08, 700, 0.0)}


def file(name):
    return FOLDER + name


def description(kit, id, section):
    # The number is the edition's number voice.
    number = "Voices/English/Number%d_English.wav" % TARGET
    return {"type": kit.NS + NS + "MarwenFindNumbersCubesActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 0, "Bundles": [kit.bundle_reference(BUNDLE)],
        "FindNumberConversation": kit.reference(number, kit.COMMON + "-loc-english"),
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefab": kit.reference(file("Cubes.prefab"), BUNDLE),
        "TargetNumber": TARGET, "MaxNumber": MAX_NUMBER, "TargetCount": TARGET_COUNT}}


# ---- pictures -----------------------------------------------------------------------------------

# Seven segments per digit: top, top right, bottom right, bottom, bottom left, top left, middle.
SEGMENTS = {1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc",
            8: "abcdefg", 9: "abcdfg"}


def face_png(number, size=90):
    """A white cube face with the number in seven dark segments."""
    # The edition's generator puts the alphabet's tools on the path once it runs.
    from make_alphabet_content import png
    on, t = set(SEGMENTS[number]), 7
    left, right, top, bottom = 30, 60, 16, 74
    middle = (top + bottom) // 2

    def lit(x, y):
        across = left <= x < right
        upper, lower = top <= y < middle, middle <= y < bottom
        return (("a" in on and top <= y < top + t and across)
                or ("g" in on and abs(y - middle) <= t // 2 and across)
                or ("d" in on and bottom - t <= y < bottom and across)
                or ("f" in on and left <= x < left + t and upper)
                or ("b" in on and right - t <= x < right and upper)
                or ("e" in on and left <= x < left + t and lower)
                or ("c" in on and right - t <= x < right and lower))

    def pixel(x, y):
        if x < 3 or y < 3 or x >= size - 3 or y >= size - 3:
            return (90, 90, 110, 255)
        return (45, 49, 66, 255) if lit(x, y) else (250, 250, 245, 255)
    return png(size, size, pixel)


# ---- the glass's animator -----------------------------------------------------------------------

def pose_curves(keys):
    """Curves of the glass root: keys of (time, x, y, angle)."""
    def curve(prop, index):
        return {"path": "", "type": "Transform", "property": prop,
                "keys": [[k[0], k[index]] for k in keys]}
    return [curve("m_LocalPosition.x", 1), curve("m_LocalPosition.y", 2),
            curve("localEulerAnglesRaw.z", 3)]


def pose(k):
    swing = k / POSES * 2.0 - 1.0
    return (GLASS_AT[0] + swing * SWING_X, GLASS_AT[1], -swing * SWING_ANGLE)


def glass_controller():
    clips, states = [], []
    for k in range(POSES + 1):
        x, y, angle = pose(k)
        clips.append({"name": "P%d" % k, "length": 0.1, "wrapMode": "ClampForever", "events": [],
                      "curves": pose_curves([(0, x, y, angle), (0.1, x, y, angle)])})
        moves = []
        if k < POSES:
            moves.append({"to": "P%d" % (k + 1), "duration": 0.0, "conditions": [
                {"mode": "Greater", "parameter": "Position", "threshold": (k + 0.5) / POSES}]})
        if k > 0:
            moves.append({"to": "P%d" % (k - 1), "duration": 0.0, "conditions": [
                {"mode": "Less", "parameter": "Position", "threshold": (k - 0.5) / POSES}]})
        states.append({"name": "P%d" % k, "motion": "P%d" % k, "transitions": moves})
    x0, y0 = GLASS_AT
    rocks = [-18.0, 18.0, -18.0, 18.0]
    for n, angle in enumerate(rocks):
        clips.append({"name": "Rock%d" % n, "length": 0.45, "wrapMode": "ClampForever",
                      "events": [], "curves": pose_curves([
                          (0, x0, y0, 0.0), (0.22, x0 - angle / 60.0, y0, angle),
                          (0.45, x0, y0, 0.0)])})
        after = "Rock%d" % (n + 1) if n + 1 < len(rocks) else "Shaken"
        states.append({"name": "Rock%d" % n, "motion": "Rock%d" % n,
                       "behaviours": [{"type": tap_scenes.REACTOR, "fields": {
                           "_tag": "PlayCube", "normalizedTime": 0.5}}],
                       "transitions": [{"to": after, "exitTime": 1.0, "hasExitTime": True,
                                        "duration": 0.0}]})
    clips.append({"name": "Shaken", "length": 0.1, "wrapMode": "ClampForever", "events": [],
                  "curves": pose_curves([(0, x0, y0, 0.0), (0.1, x0, y0, 0.0)])})
    states.append({"name": "Shaken", "motion": "Shaken", "transitions": []})
    clips.append({"name": "Out", "length": 3.0, "wrapMode": "ClampForever", "events": [],
                  "curves": pose_curves([(0, x0, y0, 0.0), (0.7, x0, 0.6, 150.0),
                                         (1.4, x0, 0.6, 170.0), (2.2, x0, 0.8, 170.0),
                                         (3.0, x0, 8.0, 170.0)])})
    states.append({"name": "Out", "motion": "Out", "transitions": []})
    trigger = lambda to, name: {"to": to, "duration": 0.0, "canTransitionToSelf": False,  # noqa
                                "conditions": [{"mode": "If", "parameter": name}]}
    return {"name": "CubesGlass",
            "parameters": [{"name": "Position", "type": "Float", "default": 0.5},
                           {"name": "Shake", "type": "Trigger"}, {"name": "Out", "type": "Trigger"}],
            "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "P%d" % (POSES // 2),
                        "states": states,
                        "anyStateTransitions": [trigger("Rock0", "Shake"),
                                                trigger("Out", "Out")]}]}


# ---- the play field -----------------------------------------------------------------------------

def cube_start(i):
    row, column = divmod(i, 4)
    in_row = min(4, CUBES - row * 4)
    x = GLASS_AT[0] + (column - (in_row - 1) / 2.0) * (CUBE + 0.02)
    return (x, GLASS_AT[1] - 0.65 + row * (CUBE + 0.05), 0.0)


def cube(kit, i):
    name = "Cube%d" % (i + 1)
    path = "Cubes/" + name
    return kit.node(name, cube_start(i), [
        kit.comp("Platform.Rigidbody2D", mass=1.0, gravityScale=1.0, angularDrag=0.5),
        kit.comp("Platform.BoxCollider2D", size={"x": CUBE, "y": CUBE}),
        kit.comp(kit.NS + NS + "MarwenFindNumbersCubesItemHierarchy",
                 SpriteRenderer=kit.ref(path + "/Face", "Platform.SpriteRenderer"),
                 Button=kit.ref(path + "/Button", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 ButtonGameObject=kit.ref(path + "/Button"),
                 Central=kit.ref(path, "Platform.Rigidbody2D"),
                 GlowSpriteRenderer=kit.ref(path + "/Glow", "Platform.SpriteRenderer"),
                 CorrectGlowColor="#6FCF97FF", NotCorrectGlowColor="#EB5757FF")], [
        kit.sprite("Glow", (CUBE + 0.35, CUBE + 0.35), "#FFFFFF", (0, 0, 0.1), order=19,
                   active=False),
        kit.node("Face", (0, 0, 0), [kit.comp(
            "Platform.SpriteRenderer", sprite=kit.asset(file("Faces/1.png"), BUNDLE),
            sortingOrder=20)]),
        # In front of the cube's own body, so that a tap reaches the tap area.
        kit.node("Button", (0, 0, -0.1), [
            kit.comp("Platform.BoxCollider2D", size={"x": CUBE + 0.2, "y": CUBE + 0.2},
                     isTrigger=True),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], active=False)])


def glass(kit):
    parts = [kit.sprite(name, size, "#B3E5FC", (at[0], at[1], 0), order=25)
             for name, at, size in WALLS]
    parts.append(kit.sprite("Water", (3.8, 2.6), "#E1F5FE", (0, 0.2, 0.3), order=5))
    return kit.node("Glass", (GLASS_AT[0], GLASS_AT[1], 0), [
        kit.comp("Platform.Animator",
                 controller=kit.asset(file("Animations/Glass.controller"), BUNDLE))], parts)


def wall_body(kit, name, at, size):
    """A wall's body, where its pose starts (a body swept there in the first step would throw
    the cubes out)."""
    path = "GlassBodies/" + name
    return kit.node(name, (GLASS_AT[0] + at[0], GLASS_AT[1] + at[1], 0), [
        kit.comp("Platform.Rigidbody2D", bodyType="Kinematic"),
        kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}),
        kit.comp("Velmoor.App.RigidBody2DFollower",
                 _target=kit.ref("Glass/" + name, "Platform.Transform"),
                 _follower=kit.ref(path, "Platform.Rigidbody2D"))])


def cubes(kit):
    sound = lambda clip: kit.asset(file("Sounds/%s.wav" % clip), BUNDLE)  # noqa: E731
    return kit.node("Cubes", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenFindNumbersCubesHierarchy",
                 Sprites=[kit.asset(file("Faces/%d.png" % n), BUNDLE) for n in range(1, 10)],
                 Items=[kit.ref("Cubes/Cube%d" % (i + 1),
                                kit.NS + NS + "MarwenFindNumbersCubesItemHierarchy")
                        for i in range(CUBES)],
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 DragTutorialHand=kit.asset(file("DragHand.prefab"), BUNDLE),
                 ShakeZone=kit.ref("Zone", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 GlassAnimator=kit.ref("Glass", "Platform.Animator"),
                 GlassFollowers=[kit.ref("GlassBodies/" + name, "Velmoor.App.RigidBody2DFollower")
                                 for name, _at, _size in WALLS],
                 Slots=[kit.ref("Slots/Slot%d" % (i + 1), "Platform.Transform")
                        for i in range(CUBES)],
                 CubeSound=kit.ref("", "Platform.AudioSource"),
                 CubeShortSounds=[sound("Rattle1"), sound("Rattle2")],
                 CubeSpringSound=sound("Spring"), CubesDrop=sound("Drop"),
                 CubeClickSound=sound("Click")),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.5)], [
        kit.sprite("Table", (17.8, 1.2), "#A1887F", (0, TABLE_Y - 0.4, 1.0), order=-30),
        kit.node("TableTop", (0, TABLE_Y, 0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 17.8, "y": 0.4})]),
        glass(kit),
        kit.node("GlassBodies", (0, 0, 0), [],
                 [wall_body(kit, name, at, size) for name, at, size in WALLS]),
        kit.node("Cubes", (0, 0, 0), [], [cube(kit, i) for i in range(CUBES)]),
        kit.node("Slots", (0, 0, 0), [], [kit.node("Slot%d" % (i + 1), (x, y, 0))
                                          for i, (x, y) in enumerate(SLOTS)]),
        # In front of the cubes' bodies, so that a press over the glass reaches the zone.
        kit.node("Zone", (GLASS_AT[0], GLASS_AT[1], -1.0), [
            kit.comp("Platform.BoxCollider2D", size={"x": 6.0, "y": 4.6}, isTrigger=True),
            kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")])])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#FFF8E1", "#BCAAA4",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Cubes.prefab"): cubes(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("DragHand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Glass.controller"): glass_controller(),
    }
    for n in range(1, 10):
        made[file("Faces/%d.png" % n)] = face_png(n)
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
