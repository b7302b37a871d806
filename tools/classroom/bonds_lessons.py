#!/usr/bin/env python3
"""The number-bond lessons of the second block: the parrots' windows (every way of splitting 5: a
house of six windows, each with a term on its left sash, and six loose sashes to complete them).
Each lesson's bundle holds its view template and what it uses; number_lessons.py ships them."""

from classroom_kit import NS, color, comp, node, ref, sprite, text
from choice_scenery import backdrop, base_fields, character_controller, write_choice_view
from number_scenery import Lesson, lesson_png, lesson_sound, ten_frame

OBJECTS = 40

# ---- the parrots' windows -----------------------------------------------------------------------

WINDOWS_PHRASE = "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5"
WINDOWS_PHRASES = {
    WINDOWS_PHRASE + "_Welcome": "The parrots live in a house of five!",
    WINDOWS_PHRASE + "_Explanation": "Put a sash in every window so that the two numbers make "
                                     "five.",
    # The lesson's own defaults.
    WINDOWS_PHRASE + "_Mis1": "In every window, the two numbers together must make five.",
    WINDOWS_PHRASE + "_Mis2": "Let's fill the windows together.",
    WINDOWS_PHRASE + "_Mis2_1": "Look at the number on the left sash.",
    WINDOWS_PHRASE + "_Mis2_2": "Count how many more make five.",
    WINDOWS_PHRASE + "_Mis2_3": "Find the sash with that number.",
    WINDOWS_PHRASE + "_Mis2_4": "Now the window makes five.",
    WINDOWS_PHRASE + "_Mis2_1n": "And the next window.",
    # Spoken between two numbers ("two ... and ... three"); the coconuts say it too.
    "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4": "and",
}
WINDOWS_FAQ = (WINDOWS_PHRASE + "_Faq", "Drag a sash into every window so that its two numbers "
                                        "make five, then press OK.")
WINDOWS_SUM = 5
# Six windows (an odd sum: 0 to 5) in two rows on the house, six sashes on the shelf below.
WINDOW_PLACES = [(x, y) for y in (2.0, 0.1) for x in (-3.4, -0.6, 2.2)]
SLOTS = [(round(-4.4 + 1.6 * i, 3), -3.1) for i in range(6)]
SASH = (0.9, 1.2)


def sash_number(path, name, position, order, draggable=False, index=None):
    """A sash: a TextNumberWithOutline (with a draggable and a tap for the loose ones)."""
    kind = NS + ("DraggableTextNumberWithOutline" if draggable else "TextNumberWithOutline")
    fields = {"_text": ref(path + "/Text", "Platform.RichTextWorld"),
              "_outline": ref(path + "/Outline", "Platform.SpriteRenderer")}
    components = [comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                       drawMode="Sliced", size={"x": SASH[0], "y": SASH[1]}, color="#FFF8E7",
                       sortingOrder=order)]
    if draggable:
        fields.update({"_draggableObject": ref(path, "Velmoor.Lib.Util.DraggableObject"),
                       "_collider": ref(path, "Platform.BoxCollider2D"), "Index": index})
        components += [
            comp("Platform.BoxCollider2D", size={"x": SASH[0], "y": SASH[1]}),
            comp("Velmoor.Lib.Util.DraggableObject"),
            comp(NS + "Button2D", _onButtonClick=[{
                "target": ref("", NS + "MathNumberBondsChooseAllTermsWithSumActivity"),
                "method": "SashTapHandler", "int": index}])]
    return node(name, position, components + [comp(kind, **fields)], [
        sprite("Outline", (SASH[0] + 0.2, SASH[1] + 0.2), "#F2C94C", (0, 0, 0.05),
               order=order - 1, active=False),
        text("Text", "0", 9, (0, 0, -0.05), "#2D3A66", order=order + 1)])


def window(lesson, index, controller):
    path = "House/Window%d" % index
    x, y = WINDOW_PLACES[index]
    parrot = node("Parrot", (0, 0.95, -0.1), [
        comp("Platform.Animator", controller=controller),
        comp("Platform.BoxCollider2D", size={"x": 0.8, "y": 0.6}),
        comp(NS + "Button2D", _onButtonClick=[{"target": ref(path, NS + "Window"),
                                               "method": "ParrotTapHandler"}])], [
        node("Body", (0, 0, 0), [], [
            sprite("Bird", (0.7, 0.55), "#2FA84F", (0, 0, 0), order=OBJECTS + 6, shape="Circle"),
            sprite("Beak", (0.2, 0.15), "#F2C94C", (0.35, 0.05, -0.01), order=OBJECTS + 7)])])
    return node("Window%d" % index, (x, y, 0), [
        comp(NS + "Window", _leftSash=ref(path + "/LeftSash", NS + "TextNumberWithOutline"),
             _dropPoint=ref(path + "/DropPoint", "Platform.SpriteRenderer"),
             _dropPointOutLine=ref(path + "/DropPointOutline", "Platform.SpriteRenderer"),
             _rightSash=ref(path + "/RightSash", "Platform.Transform"),
             _parrot=ref(path + "/Parrot", "Platform.Animator"))], [
        sprite("Frame", (2.3, 1.6), "#6B4F3A", (0, 0, 0.2), order=OBJECTS - 3),
        sprite("Glass", (2.1, 1.4), "#BFE3F5", (0, 0, 0.15), order=OBJECTS - 2),
        sash_number(path + "/LeftSash", "LeftSash", (-0.5, 0, 0), OBJECTS),
        sprite("DropPoint", (SASH[0], SASH[1]), color(1, 1, 1, 0.45), (0.5, 0, 0.1),
               order=OBJECTS - 1),
        sprite("DropPointOutline", (SASH[0] + 0.2, SASH[1] + 0.2), "#F2C94C", (0.5, 0, 0.12),
               order=OBJECTS - 2, active=False),
        node("RightSash", (0.5, 0, 0)),
        parrot])


def windows_view(lesson):
    controller = character_controller(lesson, "Parrot", ["Idle", "Tap", "Action"], bools=["Right"])
    cell = lesson_png(lesson, "Dot", [
        ((255, 255, 255, 255), lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.2)], 24, 24)
    fields = base_fields(WINDOWS_PHRASE + "_Welcome", WINDOWS_PHRASE + "_Explanation")
    fields.update({
        "_sum": WINDOWS_SUM,
        "_sumText": ref("House/Roof/Text", "Platform.RichTextWorld"),
        "_inventory": [ref("Shelf/Slot%d/Sash" % i, NS + "DraggableTextNumberWithOutline")
                       for i in range(len(SLOTS))],
        "_windows": [ref("House/Window%d" % i, NS + "Window") for i in range(len(WINDOW_PLACES))],
        "_sashTakeSound": lesson_sound(lesson, "SashTake", 0.12, 880, 0.2),
        "_sashPutSound": lesson_sound(lesson, "SashPut", 0.15, 520, -0.2),
        "_parrotCrySound": lesson_sound(lesson, "ParrotCry", 0.4, 900, -0.4),
        "_parrotTapSound": lesson_sound(lesson, "ParrotTap", 0.2, 1200, 0.2),
        "_parrotSleepSound": lesson_sound(lesson, "ParrotSleep", 0.6, 400, -0.2),
        "_tenFrameSpriteRenderer": ref("TenFrame/Board", "Platform.SpriteRenderer"),
        "_tenFrame": ref("TenFrame", NS + "TenFrame"),
    })
    house = node("House", (0, 0, 0), [], [
        sprite("Wall", (9.2, 4.6), "#E8B77D", (-0.6, 1.05, 0.5), order=OBJECTS - 6),
        node("Roof", (-0.6, 3.45, 0.4), [], [
            sprite("Tiles", (9.8, 0.7), "#B5523B", (0, 0, 0.1), order=OBJECTS - 5),
            text("Text", str(WINDOWS_SUM), 9, (0, 0, -0.05), "#FFFFFF", order=OBJECTS - 4)])] +
        [window(lesson, i, controller) for i in range(len(WINDOW_PLACES))])
    shelf = node("Shelf", (0, 0, 0), [], [
        sprite("Board", (10.2, 1.8), "#C8A26B", (-0.4, -3.1, 0.3), order=OBJECTS - 6)] + [
        node("Slot%d" % i, (x, y, 0), [], [
            sash_number("Shelf/Slot%d/Sash" % i, "Sash", (0, 0, -0.2), OBJECTS + 10,
                        draggable=True, index=i)])
        for i, (x, y) in enumerate(SLOTS)])
    frame = ten_frame("TenFrame", (5.6, -0.9), cell, order=OBJECTS + 2, step=0.5, size=0.42)
    frame["children"][0]["components"][0]["fields"]["color"] = color(1, 1, 1, 0)
    write_choice_view(lesson, fields, [house, shelf, frame],
                      scenery=backdrop("#D8F0FF", "#A7D49B"))


WINDOWS = Lesson(
    activity="MathNumberBondsChooseAllTermsWithSum",
    component="MathNumberBondsChooseAllTermsWithSumActivity",
    bundle="classroom-activity-bond-windows", folder="Classroom/Activities/BondWindows/",
    view="MathNumberBondsChooseAllTermsWithSumView.prefab", icon="Windows", faq=WINDOWS_FAQ,
    debug=(1, 95, [{"number": "5"}]), phrases=WINDOWS_PHRASES, write=windows_view)

LESSONS = [WINDOWS]
