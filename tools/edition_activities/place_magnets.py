"""Place magnets: a desk of eight number cells (two rows of four, three of them showing 3) and two
magnets waiting at its left; the child drags a magnet onto each cell that shows 3. Bundle
marwen-place-magnets, below "Marwen/PlaceMagnets/":
  Environment.prefab          the room with the two heroes;
  Desk.prefab                 the desk area, the cell and magnet templates (switched off by the
                              activity once it has made its own), the magnets' start positions,
                              the finish sound's source;
  Hand.prefab, Sounds/*.wav, Animations/*.controller.
Its task is TASK, spoken into its section's voice bundles by the kit."""

import tap_scene
import tap_scenes

BUNDLE = "marwen-place-magnets"
# The spoken task (the kit writes it into the section's voice bundles) and its translation.
TASK = "Put the magnets on the cells with the number three."
RUSSIAN = {TASK: "Положи магниты на клетки с цифрой три."}
FOLDER = "PlaceMagnets/"
NS = "Activities.PlaceMagnets."
TARGET = 3
# Rows from the top; 'x' a cell showing TARGET.
PATTERN = "x..x\n.x.."
# The desk: centre and size (world units); the cells share it evenly.
DESK = ((1.0, 1.0), (8.0, 4.0))
CELL = 1.8
STARTS = [(-6.0, 2.0), (-6.0, -0.5)]
SOUNDS = {"Take": (0.12, 520, 0.2), "OnDesk": (0.15, 760, -0.1), "Fault": (0.1, 240, -0.3),
          "Final": (0.5, 660, 0.5)}


def file(name):
    return FOLDER + name


def description(kit, id, section):
    return {"type": kit.NS + NS + "MarwenPlaceMagnetsActivity", "fields": {
        "Id": id, "IntroConversation": [kit.task_reference(BUNDLE)],
        "MaxMistakes": 3, "Bundles": [kit.bundle_reference(BUNDLE)],
        "EnvironmentPrefab": kit.reference(file("Environment.prefab"), BUNDLE),
        "ObjectPrefab": kit.reference(file("Desk.prefab"), BUNDLE),
        "Target": TARGET, "CellPattern": PATTERN}}


def sound(kit, name):
    return kit.asset(file("Sounds/%s.wav" % name), BUNDLE)


def cell(kit):
    return kit.node("Cell", (0, 0, 0), [
        kit.comp("Platform.BoxCollider2D", size={"x": CELL, "y": CELL}),
        kit.comp(kit.NS + NS + "MarwenPlaceMagnetsCellHierarchy",
                 Animator=kit.ref("Cell/Filled", "Platform.Animator"),
                 Label=kit.ref("Cell/Label", "Platform.RichTextWorld"),
                 Collider2D=kit.ref("Cell", "Platform.BoxCollider2D"))], [
        kit.sprite("Back", (CELL, CELL), "#FFFFFF", (0, 0, 0.2), order=5),
        kit.node("Filled", (0, 0, 0.1), [kit.comp(
            "Platform.Animator", controller=kit.asset(file("Animations/Cell.controller"),
                                                      BUNDLE))], [
            kit.sprite("Glow", (CELL, CELL), "#FFF59D", (0, 0, 0), order=6)]),
        tap_scene.number_label(kit, "Label", (0, 0, 0), 8)])


def magnet(kit):
    return kit.node("Magnet", STARTS[0] + (0,), [
        kit.comp(kit.NS + NS + "MarwenPlaceMagnetsMagnetHierarchy",
                 Animator=kit.ref("Magnet", "Platform.Animator"),
                 SimpleDraggableBehaviour=kit.ref("Magnet",
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 MeshRenderer=kit.ref("Magnet/Body", "Platform.SpriteRenderer"), Index=0,
                 AudioSource=kit.ref("Magnet", "Platform.AudioSource"),
                 TakeAudioClip=sound(kit, "Take"), OnDeskAudioClip=sound(kit, "OnDesk"),
                 FaultAudioClip=sound(kit, "Fault")),
        kit.comp("Platform.Animator", controller=kit.asset(file("Animations/Magnet.controller"),
                                                           BUNDLE)),
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6),
        *tap_scene.tappable(kit, (1.4, 1.4))], [
        kit.sprite("Body", (1.3, 1.3), "#EB5757", (0, 0, -0.2), order=20, shape="Circle")])


def desk(kit):
    (x, y), (w, h) = DESK
    return kit.node("Desk", (0, 0, 0), [
        kit.comp(kit.NS + NS + "MarwenPlaceMagnetsHierarchy",
                 MagnetPrefab=kit.ref("Magnet"), CellPrefab=kit.ref("Cell"),
                 StartMagnetPositions=[kit.ref("Starts/Start%d" % (n + 1), "Platform.Transform")
                                       for n in range(len(STARTS))],
                 TutorialHand=kit.asset(file("Hand.prefab"), BUNDLE),
                 Desc=kit.ref("Area", "Platform.BoxCollider2D"),
                 FinalAudioSource=kit.ref("Final", "Platform.AudioSource"))], [
        kit.sprite("Board", (w + 0.4, h + 0.4), "#8D6E63", (x, y, 0.5), order=1),
        kit.node("Area", (x, y, 0), [kit.comp("Platform.BoxCollider2D",
                                              size={"x": w, "y": h})]),
        kit.node("Starts", (0, 0, 0), [], [kit.node("Start%d" % (n + 1), (sx, sy, 0))
                                           for n, (sx, sy) in enumerate(STARTS)]),
        kit.node("Final", (0, 0, 0), [kit.comp("Platform.AudioSource", playOnAwake=False,
                                               volume=0.6, clip=sound(kit, "Final"))]),
        cell(kit),
        magnet(kit)])


def documents(kit):
    made = {
        file("Environment.prefab"): tap_scenes.environment(
            kit, "Environment", "#E3F2FD", "#A1887F",
            kit.asset(file("Animations/Heroes.controller"), BUNDLE)),
        file("Desk.prefab"): desk(kit),
        file("Hand.prefab"): tap_scenes.hand(kit),
        file("Animations/Heroes.controller"): tap_scenes.heroes_controller(),
        file("Animations/Cell.controller"): tap_scene.controller(
            "MagnetsCell", ints=["Color"], bools=["Flash"]),
        file("Animations/Magnet.controller"): tap_scene.controller(
            "Magnet", ["DeskPlace", "Fall", "Finish"], ints=["Color"]),
    }
    for name, (seconds, pitch, glide) in SOUNDS.items():
        made[file("Sounds/%s.wav" % name)] = kit.tone(seconds, pitch, volume=0.25, glide=glide)
    return made
