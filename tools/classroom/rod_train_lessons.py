#!/usr/bin/env python3
"""The rod train: a yellow rod above the rails, the inventory of one wagon per length (white 1,
red 2, green 3, purple 4, yellow 5) and the monkey that rides a right train away. The lesson's
bundle holds its view template and what it uses; number_lessons.py ships it."""

from classroom_kit import NS, comp, node, picture_png, ref, sprite, write, write_bytes_in
from choice_scenery import CHOICE, SCENERY, backdrop, base_fields, write_choice_view
from manipulative_lessons import monkey, monkey_controller
from number_scenery import Lesson, lesson_asset, lesson_sound

TRAIN_PHRASE = "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain"
# The second hint's lines, Mis2 and Mis2_1 to Mis2_16 in the scripts' order of use.
SECOND = ["Let's build the train together.", "Look at the yellow rod.",
          "This train is as long as the yellow rod.", "Here is another train.",
          "It is as long as the yellow rod too.", "Now you build the train.",
          "Which wagons fit?", "Put this wagon on the rails.", "Count the empty places.",
          "One more wagon.", "The train is ready!", "Let's count the wagons.",
          "Put the wagons that fit on the rails.", "Is the train as long as the yellow rod?",
          "Take the wagon off the rails.", "Try another wagon.", "Now try without me."]
TRAIN_PHRASES = {
    TRAIN_PHRASE + "_Welcome": "The monkey wants to ride the train!",
    TRAIN_PHRASE + "_Explanation": "Build a train of this many wagons, as long as the yellow rod.",
    TRAIN_PHRASE + "_Mis1_5": "The train needs five wagons, as long as the yellow rod.",
    TRAIN_PHRASE + "_Mis1_4": "The train needs four wagons, as long as the yellow rod.",
    TRAIN_PHRASE + "_Mis1_3": "The train needs three wagons, as long as the yellow rod.",
    TRAIN_PHRASE + "_Mis1_2": "The train needs two wagons, as long as the yellow rod.",
    TRAIN_PHRASE + "_Mis2": SECOND[0],
}
TRAIN_PHRASES.update({TRAIN_PHRASE + "_Mis2_%d" % i: SECOND[i] for i in range(1, 17)})
TRAIN_FAQ = (TRAIN_PHRASE + "_Faq", "Put wagons on the rails until the train has the number of "
                                    "wagons and is as long as the yellow rod, then press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y). One rod unit STEP wide; the train's front
# at START, its wagons behind it to the right.
STEP = 0.9
ROD = 5
START = (-2.6, 0.6)
ROD_COLOURS = [(250, 250, 250, 255), (230, 60, 50, 255), (90, 190, 80, 255), (150, 90, 190, 255),
               (250, 210, 50, 255)]
INVENTORY = [(-5.0, -2.1), (-2.7, -2.1), (0.5, -2.1), (-4.1, -3.6), (0.1, -3.6)]
PPU = 100


def write_raw_sidecar(lesson, picture, fields):
    """The picture's import settings beside it ("<name>.sprite.json" for "<name>.png")."""
    write("Bundles/%s/%s%s.sprite.json" % (lesson.bundle, lesson.folder,
                                           picture.rsplit(".", 1)[0]), fields)


def rod_pictures(lesson, name, outline=False, step=STEP):
    """Rods of 1 to 5 units by length − 1, `step` wide per unit at the pictures' 100 pixels a unit;
    the outline is a yellow frame."""
    result = []
    for n in range(1, ROD + 1):
        width, height = round(n * step * PPU / 5), round(0.6 * PPU / 5)
        if outline:
            shapes = [((242, 201, 76, 255), lambda u, v: min(u, v, 1 - u, 1 - v) < 0.12)]
        else:
            rgba = ROD_COLOURS[n - 1]
            edge = tuple(int(c * 0.65) for c in rgba[:3]) + (255,)
            shapes = [(rgba, lambda u, v: True),
                      (edge, lambda u, v, n=n: min(v, 1 - v) < 0.08 or
                       min(u * n % 1.0, 1 - u * n % 1.0) < 0.03)]
        write_bytes_in(lesson.bundle, lesson.folder + "Sprites/%s%d.png" % (name, n),
                       picture_png(width, height, shapes))
        # Drawn five times larger than its pixels: one fifth of the pixels per unit.
        write_raw_sidecar(lesson, "Sprites/%s%d.png" % (name, n), {"pixelsPerUnit": PPU / 5})
        result.append(lesson_asset(lesson, "Sprites/%s%d.png" % (name, n)))
    return result


def wagon(lesson, path, position, pictures, length=0, button=False, active=True):
    """A wagon: its rod picture, its back and outline (number widgets of their own), its collider
    resized with the length, its drag handle and, in the inventory, its tap."""
    rods, backs, outlines = pictures
    name = path.rsplit("/", 1)[-1]
    picture = rods[max(length, 1) - 1]

    def number(child, sprites, order, active_child=True):
        return node(child, (0, 0, 0.02 if child == "Back" else 0.04), [
            comp("Platform.SpriteRenderer", sprite=sprites[max(length, 1) - 1], sortingOrder=order),
            comp(NS + "Number", _numbers=sprites,
                 _sprite=ref("%s/%s" % (path, child), "Platform.SpriteRenderer"))],
            active=active_child)
    components = [
        comp("Platform.SpriteRenderer", sprite=picture, sortingOrder=CHOICE + 2),
        comp("Platform.BoxCollider2D", size={"x": STEP * max(length, 1), "y": 0.7}),
        comp("Velmoor.Lib.Util.DraggableObjectForButton"),
        comp(NS + "Wagon", _numbers=rods, _sprite=ref(path, "Platform.SpriteRenderer"),
             _draggableObject=ref(path, "Velmoor.Lib.Util.DraggableObjectForButton"),
             _collider=ref(path, "Platform.BoxCollider2D"), _defaultNumber=length,
             _back=ref(path + "/Back", NS + "Number"),
             _outline=ref(path + "/Outline", NS + "Number"), _colliderSize=STEP)]
    if button:
        components.append(comp(NS + "Button2D", _onButtonClick=[
            {"target": ref(path, NS + "Wagon"), "method": "ButtonClickHandler"}]))
    return node(name, position + (0,), components, [
        number("Back", backs, CHOICE + 1), number("Outline", outlines, CHOICE, False)],
        active=active)


def train_view(lesson):
    activity = NS + lesson.component
    rods = rod_pictures(lesson, "Rod")
    pictures = (rods, rod_pictures(lesson, "Back"), rod_pictures(lesson, "Outline", outline=True))
    sx, sy = START
    monkey_sounds = {"_happySound": lesson_sound(lesson, "MonkeyHappy", 0.5, 700, 0.5),
                     "_sadSound": lesson_sound(lesson, "MonkeySad", 0.6, 300, -0.3),
                     "_interactionSound": lesson_sound(lesson, "MonkeyTap", 0.15, 900)}
    write("Bundles/%s/%sMonkeySounds.asset.json" % (lesson.bundle, lesson.folder),
          {"type": NS + "MonkeySounds", "fields": monkey_sounds})
    rider = monkey(lesson, "Monkey", (sx + 0.5, sy + 1.6), monkey_controller(
        lesson, triggers=("Idle", "Tap", "Jump", "SadInStartPos"), bools=("Right",)))
    rider["components"] += [
        comp("Platform.BoxCollider2D", size={"x": 1.9, "y": 2.6}),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                               "method": "PlayMonkeyInteraction"}])]
    rider["transform"]["scale"] = {"x": 0.6, "y": 0.6, "z": 1.0}
    fields = base_fields(TRAIN_PHRASE + "_Welcome", TRAIN_PHRASE + "_Explanation")
    fields.update({
        "_trainWagons": [ref("Train/Wagon%d" % i, NS + "Wagon") for i in range(ROD)],
        "_inventoryWagons": [ref("Inventory/Wagon%d" % i, NS + "Wagon") for i in range(ROD)],
        "_rails": ref("Rails", "Platform.BoxCollider2D"),
        "_inventory": ref("Inventory", "Platform.BoxCollider2D"),
        "_yellowRodLength": ROD,
        "_yellowRodStart": ref("YellowRod/Start", "Platform.Transform"),
        "_trainWagonsStep": STEP,
        "_currentWagonNumberText": ref("Sign/Text", "Platform.RichTextWorld"),
        "_arm": ref("Signal/Arm", "Platform.Transform"),
        "_monkey": ref("Monkey", "Platform.Animator"),
        "_railOutlines": [ref("Rails/Outline%d" % p, "Platform.SpriteRenderer")
                          for p in range(ROD + 1)],
        "_wagonTakeSound": lesson_sound(lesson, "WagonTake", 0.12, 880, 0.2),
        "_wagonPutSound": lesson_sound(lesson, "WagonPut", 0.15, 520, -0.2),
        "_errorSound": lesson_sound(lesson, "Error", 0.3, 200, -0.2),
        "_backlight": lesson_sound(lesson, "Backlight", 0.2, 1000, 0.1),
        "_monkeySounds": lesson_asset(lesson, "MonkeySounds.asset"),
        "_firstFailExplanationPhrases": [TRAIN_PHRASE + "_Mis1_%d" % n for n in (5, 4, 3, 2)],
    })
    length = ROD * STEP
    rails = node("Rails", (sx + length / 2, sy, 0), [
        comp("Platform.BoxCollider2D", size={"x": length + 1.0, "y": 1.8})], [
        sprite("Track", (length + 1.4, 0.12), "#5A4632", (0, -0.42, 0.1), order=SCENERY + 2)] + [
        node("Outline%d" % p, (round(-length / 2 + p * STEP, 3), -0.42, 0.05), [comp(
            "Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
            size={"x": 0.14, "y": 0.8}, color="#F2C94C", sortingOrder=SCENERY + 3)],
            active=False) for p in range(ROD + 1)])
    yellow = node("YellowRod", (0, 0, 0), [], [
        node("Rod", (sx + length / 2, sy + 1.0, 0), [comp(
            "Platform.SpriteRenderer", sprite=rods[ROD - 1], sortingOrder=CHOICE)]),
        node("Start", (sx, sy, 0))])
    write_choice_view(lesson, fields, [
        rails, yellow,
        node("Train", (0, 0, 0), [], [wagon(lesson, "Train/Wagon%d" % i, (sx, sy), pictures,
                                            active=False) for i in range(ROD)]),
        node("Inventory", (-2.2, -2.85, 0), [
            comp("Platform.BoxCollider2D", size={"x": 8.6, "y": 2.9})], [
            sprite("Shelf", (8.6, 2.9), "#E9DCC2", (0, 0, 0.2), order=SCENERY + 1)] + [
            wagon(lesson, "Inventory/Wagon%d" % i, (round(x + 2.2, 3), round(y + 2.85, 3)),
                  pictures, length=i + 1, button=True)
            for i, (x, y) in enumerate(INVENTORY)]),
        node("Signal", (sx - 0.9, sy, 0), [], [
            sprite("Post", (0.14, 1.8), "#555555", (0, 0.5, 0.1), order=SCENERY + 4),
            node("Arm", (0, 1.3, 0), [], [sprite("Board", (0.9, 0.2), "#D64541", (0.45, 0, 0),
                                                  order=SCENERY + 5)])]),
        node("Sign", (sx + length + 1.8, sy + 2.2, 0), [], [
            sprite("Back", (1.1, 1.1), "#2D3A66", (0, 0, 0.02), order=SCENERY + 5,
                   shape="Circle"),
            node("Text", (0, 0, -0.05), [comp(
                "Platform.RichTextWorld", m_text="", m_fontSize=8, m_textAlignment="Center",
                m_fontColor="#FFFFFF", sortingOrder=SCENERY + 6)])]),
        rider],
        scenery=backdrop("#DDEFFB", "#B9DB8F", ground_y=-2.9, ground_height=4.4),
        mossel_at=(-7.3, 0.4, 0))


TRAIN = Lesson(
    activity="MathCuisenaireRodsMakeTrain", component="MathCuisenaireRodsMakeTrainActivity",
    bundle="classroom-activity-rod-train", folder="Classroom/Activities/RodTrain/",
    view="MathCuisenaireRodsMakeTrainView.prefab", icon="Rods", faq=TRAIN_FAQ,
    debug=(1, 46, [{"number": "2"}, {"number": "3"}, {"number": "5"}]),
    phrases=TRAIN_PHRASES, write=train_view)

LESSONS = [TRAIN]
