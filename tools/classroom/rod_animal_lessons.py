#!/usr/bin/env python3
"""The rod animal puzzle: the gates on the left, a dog's silhouette as a grid of empty cells, and
a shelf of five rods (lengths 1 to 5) that the child lays into the grid, row by row, until the dog
comes alive. The lesson's bundle holds its view template, the shape picture (one pixel a cell)
and what it uses; number_lessons.py ships it."""

from classroom_kit import (NS, clip_doc, comp, curve, node, picture_png, ref, sprite,
                           trigger_state, write_bytes_in, write_document_in)
from manipulative_lessons import border, png, renderer
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, gates, gates_fields, hands,
                            lesson_asset, lesson_sound, write_view)
from rod_train_lessons import rod_pictures

ANIMAL_PHRASE = "Classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5"
ANIMAL_PHRASES = {
    ANIMAL_PHRASE + "_Welcome": "Let's make a dog out of rods!",
    ANIMAL_PHRASE + "_Explanation": "Fill the dog's shape with rods. Every empty place must be "
                                    "covered.",
    ANIMAL_PHRASE + "_Mis1": "Some places are still empty. Cover them all with rods.",
    # The lesson's own defaults.
    ANIMAL_PHRASE + "_Mis2": "Let's look at the empty places together.",
    ANIMAL_PHRASE + "_Mis2_1": "Take a rod that fits an empty place.",
}
ANIMAL_FAQ = (ANIMAL_PHRASE + "_Faq", "Drag rods from the shelf into the dog's shape until "
                                      "every place is covered, then press OK.")
# The dog, rows from the bottom ("#" a cell to fill): legs, body, body and neck, head.
SHAPE = ["#.#..#.#",
         "#######.",
         "########",
         "......##"]
WIDTH, HEIGHT = len(SHAPE[0]), len(SHAPE)
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y). One cell STEP apart; the grid's collider
# is centred on its object, so cell (0, 0) lies half the grid down and left.
STEP = 0.7
GRID_AT = (1.9, 0.9)
GATES_AT = (-4.6, 0.3)
START = (round(-STEP * (WIDTH - 1) / 2, 3), round(-STEP * (HEIGHT - 1) / 2, 3))
# The shelf: (length, world x of its centre, world y), two rows clear of the accept button.
SHELF = [(5, -0.4, -2.1), (3, 2.6, -2.1), (4, -0.75, -3.2), (2, 1.6, -3.2), (1, 3.0, -3.2)]
ROD_HEIGHT = 0.6
PLATE_ORDER = OBJECT_ORDER - 4
ROD_ORDER = OBJECT_ORDER + 10


def filled(x, y):
    return SHAPE[y][x] == "#"


def puzzle_picture(lesson):
    """The shape picture: black (red 0) where a cell is to be filled, white elsewhere; rows from
    the bottom, as the lesson reads them."""
    def cell(u, v):
        return filled(min(int(u * WIDTH), WIDTH - 1), min(int(v * HEIGHT), HEIGHT - 1))
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/Puzzle.png", picture_png(
        WIDTH, HEIGHT, [((0, 0, 0, 255), cell)], background=(255, 255, 255, 255)))
    return lesson_asset(lesson, "Sprites/Puzzle.png")


def dog_picture(lesson):
    """The dog that comes alive: the shape in brown, with an eye and a nose on its head."""
    def body(u, v):
        return filled(min(int(u * WIDTH), WIDTH - 1), min(int(v * HEIGHT), HEIGHT - 1))

    def spot(cx, cy, r):
        return lambda u, v: ((u - cx) * WIDTH) ** 2 + ((v - cy) * HEIGHT) ** 2 < r * r
    return png(lesson, "Dog", [((160, 105, 55, 255), body),
                               ((40, 30, 20, 255), spot(6.6 / WIDTH, 3.5 / HEIGHT, 0.16)),
                               ((40, 30, 20, 255), spot(7.85 / WIDTH, 3.3 / HEIGHT, 0.12))],
               WIDTH * 12, HEIGHT * 12)


def dog_controller(lesson):
    """The dog: "Idle" still; "Start" makes it jump for joy ("Action", looping while shown)."""
    hop = [(0, 0), (0.25, 0.35), (0.5, 0), (0.75, 0.2), (1.0, 0)]
    write_document_in(lesson.bundle, lesson.folder + "Dog.controller", {
        "name": "Dog",
        "parameters": [{"name": "Start", "type": "Trigger"}],
        "clips": [clip_doc("Idle", 1.0, [curve("Body", "Transform", "m_LocalPosition.y",
                                               [(0, 0)])], wrap="Loop"),
                  clip_doc("Action", 1.0, [curve("Body", "Transform", "m_LocalPosition.y", hop)],
                           wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            trigger_state("Idle", "Idle"), trigger_state("Action", "Action")],
            "anyStateTransitions": [{"to": "Action", "duration": 0,
                                     "conditions": [{"mode": "If", "parameter": "Start"}]}]}]})
    return lesson_asset(lesson, "Dog.controller")


def stick(path, rods, length, order, draggable):
    """A rod: its picture by length, its collider (resized with the length) and its drag handle."""
    components = [
        comp("Platform.SpriteRenderer", sprite=rods[max(length, 1) - 1], sortingOrder=order),
        comp("Platform.BoxCollider2D", size={"x": STEP * max(length, 1), "y": ROD_HEIGHT})]
    if draggable:
        components.append(comp("Velmoor.Lib.Util.DraggableObject"))
    fields = {"_numbers": rods, "_sprite": ref(path, "Platform.SpriteRenderer"),
              "_collider": ref(path, "Platform.BoxCollider2D"), "_defaultNumber": length,
              "_colliderSize": STEP}
    if draggable:
        fields["_draggableObject"] = ref(path, "Velmoor.Lib.Util.DraggableObject")
    components.append(comp(NS + "Stick", **fields))
    return node(path.rsplit("/", 1)[-1], (0, 0, -0.2), components)


def animal_view(lesson):
    rods = rod_pictures(lesson, "Rod", step=STEP)
    plate = png(lesson, "Plate", [((236, 232, 222, 255), lambda u, v: True),
                                  ((190, 182, 165, 255), border(0.1))], 16, 16)
    glow = png(lesson, "Glow", [((242, 201, 76, 255), border(0.2))], 16, 16)
    gx, gy = GRID_AT
    fields = base_fields(lesson, ANIMAL_PHRASE + "_Welcome", ANIMAL_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_animalPuzzle": puzzle_picture(lesson),
        "_platePrefab": ref("Templates/Plate"),
        "_gridStartPosition": {"x": START[0], "y": START[1]},
        "_gridStep": STEP,
        "_grid": ref("Grid"),
        "_inventory": ref("Shelf", "Platform.Transform"),
        "_inventorySticks": [ref("Shelf/Slot%d/Rod" % length, NS + "Stick")
                             for length, _, _ in SHELF],
        "_stickPrefab": ref("Templates/Stick", NS + "Stick"),
        "_animal": ref("Dog", "Platform.Animator"),
        "_stickTakeSound": lesson_sound(lesson, "RodTake", 0.12, 880, 0.2),
        "_stickPutSound": lesson_sound(lesson, "RodPut", 0.15, 520, -0.2),
        "_animalSound": lesson_sound(lesson, "DogHappy", 0.5, 650, 0.4),
        "_firstFailExplanationPhrase": ANIMAL_PHRASE + "_Mis1",
    })
    shelf_x, shelf_y = 1.0, -2.65
    shelf = node("Shelf", (shelf_x, shelf_y, 0), [], [
        sprite("Board", (7.0, 2.3), "#E9DCC2", (0, 0, 0.3), order=OBJECT_ORDER - 8)] + [
        node("Slot%d" % length, (round(x - shelf_x, 3), round(y - shelf_y, 3), 0), [], [
            stick("Shelf/Slot%d/Rod" % length, rods, length, ROD_ORDER + 2, True)])
        for length, x, y in SHELF])
    grid = node("Grid", (gx, gy, 0), [
        comp("Platform.BoxCollider2D", size={"x": WIDTH * STEP + 0.2, "y": HEIGHT * STEP + 0.2})])
    dog = node("Dog", (gx, gy, -0.3), [comp("Platform.Animator",
                                             controller=dog_controller(lesson))], [
        node("Body", (0, 0, 0), [renderer(dog_picture(lesson), (WIDTH * STEP, HEIGHT * STEP),
                                          ROD_ORDER + 6)])], active=False)
    write_view(lesson, fields, [
        gates(lesson, GATES_AT), grid, dog, shelf,
        node("Templates", (0, 60, 0), [], [
            node("Plate", (0, 0, 0.1), [renderer(plate, (STEP - 0.04, STEP - 0.04), PLATE_ORDER)],
                 [node("Highlight", (0, 0, -0.01), [renderer(glow, (STEP + 0.06, STEP + 0.06),
                                                             PLATE_ORDER + 1)], active=False)]),
            stick("Templates/Stick", rods, 1, ROD_ORDER, False)] + hands())])


ANIMAL = Lesson(
    activity="MathCuisenaireRodsMakeAnimal", component="MathCuisenaireRodsMakeAnimalActivity",
    bundle="classroom-activity-rod-animal", folder="Classroom/Activities/RodAnimal/",
    view="MathCuisenaireRodsMakeAnimalView.prefab", icon="Rods", faq=ANIMAL_FAQ,
    debug=(1, 48, [{"number": "1"}]), phrases=ANIMAL_PHRASES, write=animal_view)

LESSONS = [ANIMAL]
