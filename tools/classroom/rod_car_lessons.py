#!/usr/bin/env python3
"""White rods in the car: a car with a battery and ten cube places in the dice pattern, a bag that
always holds one white cube, the monkey beside it. The lesson's bundle holds its view template and
what it uses; number_lessons.py ships it."""

from classroom_kit import NS, clip_doc, comp, curve, node, ref, sprite, trigger_state
from classroom_kit import write, write_document_in
from choice_scenery import CHOICE, SCENERY, backdrop, base_fields, write_choice_view
from manipulative_lessons import border, monkey, monkey_controller, png, renderer
from number_scenery import Lesson, lesson_asset, lesson_sound

CAR_PHRASE = "Classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods"
CAR_PHRASES = {
    CAR_PHRASE + "_Welcome": "The car needs white cubes to drive!",
    CAR_PHRASE + "_Explanation": "Put as many white cubes in the car as the number shows.",
    # The lesson's own defaults.
    CAR_PHRASE + "_Mis1": "Put exactly as many cubes in the car as the number.",
    CAR_PHRASE + "_Mis2": "Let's load the car together.",
    CAR_PHRASE + "_Mis2_1": "Take the cubes from the bag.",
}
CAR_FAQ = (CAR_PHRASE + "_Faq", "Drag white cubes from the bag into the car, or tap the bag, until "
                                "the car holds the number of cubes, then press OK.")
# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y).
CAR_AT = (0.6, 0.4)
BAG_AT = (-4.6, -2.6)
CUBE = 0.62
PLACES = 10


def battery_controller(lesson):
    """The battery: "Idle" dark; "Switcher" lights it; the float "Battery_type" is declared for
    the lesson to set."""
    def light(value):
        return [curve("Light", "GameObject", "m_IsActive", [(0, value)])]
    write_document_in(lesson.bundle, lesson.folder + "Battery.controller", {
        "name": "Battery",
        "parameters": [{"name": "Battery_type", "type": "Float"},
                       {"name": "Switcher", "type": "Trigger"},
                       {"name": "Idle", "type": "Trigger"}],
        "clips": [clip_doc("Off", 1.0, light(0.0), wrap="Loop"),
                  clip_doc("On", 1.0, light(1.0), wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [
            trigger_state("Off", "Off"), trigger_state("On", "On")],
            "anyStateTransitions": [
                {"to": "On", "duration": 0, "conditions": [{"mode": "If",
                                                            "parameter": "Switcher"}]},
                {"to": "Off", "duration": 0, "conditions": [{"mode": "If",
                                                             "parameter": "Idle"}]}]}]})
    return lesson_asset(lesson, "Battery.controller")


def cube_node(name, picture, order, components=()):
    return node(name, (0, 0, -0.1), [
        comp("Platform.BoxCollider2D", size={"x": CUBE, "y": CUBE})] + list(components), [
        node("Sprite", (0, 0, 0), [renderer(picture, (CUBE - 0.04, CUBE - 0.04), order)])])


def car_view(lesson):
    activity = NS + lesson.component
    cube = png(lesson, "Cube", [((250, 250, 250, 255), lambda u, v: True),
                                ((170, 170, 180, 255), border(0.08))],
               16, 16)
    shadow = png(lesson, "Shadow", [((120, 110, 100, 140), lambda u, v: True)], 8, 8)
    frame = png(lesson, "Outline", [((242, 201, 76, 255), lambda u, v: min(u, v, 1 - u, 1 - v)
                                     < 0.15)], 16, 16)
    monkey_sounds = {"_happySound": lesson_sound(lesson, "MonkeyHappy", 0.5, 700, 0.5),
                     "_sadSound": lesson_sound(lesson, "MonkeySad", 0.6, 300, -0.3),
                     "_interactionSound": lesson_sound(lesson, "MonkeyTap", 0.15, 900)}
    write("Bundles/%s/%sMonkeySounds.asset.json" % (lesson.bundle, lesson.folder),
          {"type": NS + "MonkeySounds", "fields": monkey_sounds})
    driver = monkey(lesson, "Monkey", (CAR_AT[0] + 4.6, CAR_AT[1] + 0.6), monkey_controller(
        lesson, triggers=("Fun", "Sad", "Tap"), bools=(), idle="Idle_1"))
    driver["components"] += [
        comp("Platform.BoxCollider2D", size={"x": 1.9, "y": 2.6}),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                               "method": "PlayMonkeyInteraction"}])]
    # The car's places are the shadow dice's dots; its cubes are laid on them by the lesson.
    cubes = [cube_node("Cube%d" % i, cube, CHOICE + 4, [
        comp("Velmoor.Lib.Util.DraggableObjectForButton"),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                               "method": "ReturnWagonCube", "int": i}])])
        for i in range(PLACES)]
    for c in cubes:
        c["active"] = False
    fields = base_fields(CAR_PHRASE + "_Welcome", CAR_PHRASE + "_Explanation")
    fields.update({
        "_inventoryCube": ref("Bag/Cube", "Velmoor.Lib.Util.DraggableObjectForButton"),
        "_wagonCubes": [ref("Car/Cubes/Cube%d" % i, "Velmoor.Lib.Util.DraggableObjectForButton")
                        for i in range(PLACES)],
        "_wagonCubeShadows": ref("Car/Shadows", NS + "Dice"),
        "_wagonCubeOutlines": ref("Car/Outlines", NS + "Dice"),
        "_currentNumberText": ref("Sign/Text", "Platform.RichTextWorld"),
        "_monkey": ref("Monkey", "Platform.Animator"),
        "_wagon": ref("Car", "Platform.Transform"),
        "_battery": ref("Car/Battery", "Platform.Animator"),
        "_cubeTakeSound": lesson_sound(lesson, "CubeTake", 0.12, 880, 0.2),
        "_cubePutSound": lesson_sound(lesson, "CubePut", 0.15, 520, -0.2),
        "_backlight": lesson_sound(lesson, "Backlight", 0.2, 1000, 0.1),
        "_monkeySounds": lesson_asset(lesson, "MonkeySounds.asset"),
        "_bagOutline": ref("Bag/Outline", "Platform.SpriteRenderer"),
    })
    car = node("Car", CAR_AT + (0,), [], [
        sprite("Body", (6.4, 2.4), "#4A90D9", (0, 0, 0.2), order=SCENERY + 4),
        sprite("WheelLeft", (1.1, 1.1), "#333333", (-2.1, -1.3, 0.15), order=SCENERY + 5,
               shape="Circle"),
        sprite("WheelRight", (1.1, 1.1), "#333333", (2.1, -1.3, 0.15), order=SCENERY + 5,
               shape="Circle"),
        node("Shadows", (-0.4, 0, 0), [comp(NS + "Dice", _sizeX=0.35, _sizeY=0.35, _spacing=2.2,
                                            _type="Horizontal",
                                            _prefab=ref("Templates/CubeShadow"))]),
        node("Outlines", (-0.4, 0, -0.05), [comp(NS + "Dice", _sizeX=0.35, _sizeY=0.35,
                                                  _spacing=2.2, _type="Horizontal",
                                                  _prefab=ref("Templates/CubeOutline"))]),
        node("Cubes", (0, 0, 0), [], cubes),
        node("Battery", (2.7, 0.6, -0.1), [
            comp("Platform.Animator", controller=battery_controller(lesson))], [
            sprite("Case", (0.7, 1.1), "#555555", (0, 0, 0.02), order=SCENERY + 6),
            sprite("Light", (0.5, 0.9), "#7BD66B", (0, 0, 0.01), order=SCENERY + 7,
                   active=False)])])
    write_choice_view(lesson, fields, [
        car,
        node("Bag", BAG_AT + (0,), [], [
            sprite("Sack", (2.2, 1.9), "#B08850", (0, 0, 0.1), order=SCENERY + 6, shape="Circle"),
            node("Outline", (0, 0, 0.15), [comp(
                "Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
                size={"x": 2.5, "y": 2.2}, color="#F2C94C", sortingOrder=SCENERY + 5)],
                active=False),
            cube_node("Cube", cube, CHOICE + 6, [
                comp("Velmoor.Lib.Util.DraggableObjectForButton"),
                comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                       "method": "PutInventoryCube"}])])]),
        node("Sign", (CAR_AT[0] - 4.6, CAR_AT[1] + 2.4, 0), [], [
            sprite("Back", (1.1, 1.1), "#2D3A66", (0, 0, 0.02), order=SCENERY + 5,
                   shape="Circle"),
            node("Text", (0, 0, -0.05), [comp(
                "Platform.RichTextWorld", m_text="", m_fontSize=8, m_textAlignment="Center",
                m_fontColor="#FFFFFF", sortingOrder=SCENERY + 6)])]),
        driver],
        [node("CubeShadow", (0, 0, 0.05), [renderer(shadow, (CUBE, CUBE), CHOICE + 2)]),
         node("CubeOutline", (0, 0, 0), [renderer(frame, (CUBE + 0.1, CUBE + 0.1), CHOICE + 5)])],
        scenery=backdrop("#DDEFFB", "#B9DB8F", ground_y=-2.9, ground_height=4.4),
        mossel_at=(-7.3, 0.4, 0))


CAR = Lesson(
    activity="MathCuisenaireRodsCarPutWhiteRods",
    component="MathCuisenaireRodsCarPutWhiteRodsActivity",
    bundle="classroom-activity-rod-car", folder="Classroom/Activities/RodCar/",
    view="MathCuisenaireRodsCarPutWhiteRodsView.prefab", icon="Rods", faq=CAR_FAQ,
    debug=(1, 47, [{"number": "3"}, {"number": "5"}, {"number": "8"}]),
    phrases=CAR_PHRASES, write=car_view)

LESSONS = [CAR]
