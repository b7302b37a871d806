#!/usr/bin/env python3
"""The rod wall: a wall of rows of white cube places beside the gates, row i holding the places of
the number i + 1, and a basket that always holds one cube. The child builds the gates' number in
its row. The lesson's bundle holds its view template and what it uses; number_lessons.py ships
it."""

from classroom_kit import comp, node, ref, sprite
from manipulative_lessons import basket_body, basket_stripes, border, clip, png, renderer
from number_scenery import (OBJECT_ORDER, Lesson, base_fields, gates, gates_fields, hands,
                            write_view)

WALL_PHRASE = "Classroom_Math_Block2_Cuisenaire_Rods_Wall"
WALL_PHRASES = {
    WALL_PHRASE + "_Welcome": "Let's build a wall of white cubes!",
    WALL_PHRASE + "_Explanation": "Put as many cubes as the number on the gates in its row.",
    # The lesson's own defaults.
    WALL_PHRASE + "_Mis1": "Choose the right row.",
    WALL_PHRASE + "_Mis2": "Let's see how many cubes fit in each row.",
    WALL_PHRASE + "_Mis2_1": "How many cubes do we need to place?",
    WALL_PHRASE + "_Mis2_2": "In what row do we need to place them?",
}
WALL_FAQ = (WALL_PHRASE + "_Faq", "Drag cubes from the basket into the row of the number on the "
                                  "gates, then press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y). Row i (the number i + 1) from the top, its
# places from WALL_X rightwards.
ROWS = 5
CUBE = 0.9
WALL_X = -1.0
WALL_TOP = 2.6
GATES_AT = (-4.8, 0.3)
BASKET_AT = (5.6, -2.6)
CUBE_ORDER = OBJECT_ORDER + 10


def row(index):
    """Row `index`: its area (a box over its places) with its outline, and its places, each a
    backing with its own outline."""
    count = index + 1
    y = round(WALL_TOP - index * (CUBE + 0.15), 3)
    x = round(WALL_X + (count - 1) * CUBE / 2, 3)
    width = count * CUBE
    places = [node("Place%d" % k, (round((k - (count - 1) / 2) * CUBE, 3), 0, 0), [], [
        sprite("Back", (CUBE - 0.08, CUBE - 0.08), "#E9E4D8", (0, 0, 0.05), order=OBJECT_ORDER - 4),
        sprite("Outline", (CUBE + 0.05, CUBE + 0.05), "#F2C94C", (0, 0, 0.06),
               order=OBJECT_ORDER - 5, active=False)]) for k in range(count)]
    return node("Row%d" % index, (x, y, 0), [
        comp("Platform.BoxCollider2D", size={"x": width + 0.2, "y": CUBE + 0.1})], [
        sprite("Outline", (width + 0.3, CUBE + 0.25), "#F2C94C", (0, 0, 0.08),
               order=OBJECT_ORDER - 6, active=False)] + places)


def wall_view(lesson):
    cube = png(lesson, "Cube", [((250, 250, 250, 255), lambda u, v: True),
                                ((170, 170, 180, 255), border(0.08))],
               16, 16)
    basket = png(lesson, "Basket", [
        ((170, 120, 60, 255), basket_body(0.7, 0.45)),
        ((130, 90, 40, 255), basket_stripes(0.7, 0.45))], 48, 32)
    fields = base_fields(lesson, WALL_PHRASE + "_Welcome", WALL_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_dropRows": [{"_collider": ref("Wall/Row%d" % i, "Platform.BoxCollider2D"),
                       "_dropPoints": [ref("Wall/Row%d/Place%d" % (i, k), "Platform.Transform")
                                       for k in range(i + 1)]} for i in range(ROWS)],
        "_cubeTemplate": ref("Templates/Cube", "Velmoor.Lib.Util.DraggableObject"),
        "_numberText": ref("Gates/Number", "Platform.RichTextWorld"),
        "_cubeInBasket": ref("Basket/CubePoint", "Platform.Transform"),
        "_handTarget": ref("Wall/Row2/Place0", "Platform.Transform"),
        "_fruitTakeClip": clip(lesson, "CubeTake", 0.12, 880, 0.2),
        "_fruitPutClip": clip(lesson, "CubePut", 0.15, 520, -0.2),
    })
    gates_node = gates(lesson, GATES_AT)
    gates_node["children"].append(node("Number", (0, 0.2, -0.4), [comp(
        "Platform.RichTextWorld", m_text="", m_fontSize=16, m_textAlignment="Center",
        m_fontColor="#FFFFFF", sortingOrder=OBJECT_ORDER)]))
    write_view(lesson, fields, [
        gates_node,
        node("Wall", (0, 0, 0), [], [row(i) for i in range(ROWS)]),
        node("Basket", BASKET_AT + (0,), [renderer(basket, (2.4, 1.5), OBJECT_ORDER)], [
            node("CubePoint", (0, 0.35, -0.2))]),
        node("Templates", (0, 60, 0), [], [
            node("Cube", (0, 0, 0), [
                comp("Velmoor.Lib.Util.DraggableObject"),
                comp("Platform.BoxCollider2D", size={"x": CUBE - 0.05, "y": CUBE - 0.05})], [
                node("Sprite", (0, 0, 0), [renderer(cube, (CUBE - 0.08, CUBE - 0.08),
                                                    CUBE_ORDER)])])] + hands())])


WALL = Lesson(
    activity="MathCuisenaireRodsWall", component="MathCuisenaireRodsWall",
    bundle="classroom-activity-rod-wall", folder="Classroom/Activities/RodWall/",
    view="MathCuisenaireRodsWallView.prefab", icon="Rods", faq=WALL_FAQ,
    debug=(1, 45, [{"number": "3"}, {"number": "1"}, {"number": "5"}]),
    phrases=WALL_PHRASES, write=wall_view)

LESSONS = [WALL]
