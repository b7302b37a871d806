#!/usr/bin/env python3
"""The ten-frame lessons under the gates: parrots in one ten frame, monkeys in the other. Which
group is bigger, or smaller (two descriptors over one view: the one whose name holds "Biggest"
asks for the bigger group); the ten frame for a spoken number; the difference and the sum of the
two groups, answered on a number drum."""

from classroom_kit import (NS, clip_doc, comp, curve, node, picture, ref, sprite, text,
                           trigger_state, write_document_in)
from number_scenery import (OBJECT_ORDER, Lesson, animal_pictures, base_fields, cross_template,
                            drum, drum_fields, frame_cells, gates, gates_fields, hands,
                            lesson_asset, lesson_png, lesson_sound, number_path, polygon,
                            ten_frame, tile_template, write_view)

TENFRAMES = "classroom-activity-tenframes"
TENFRAMES_FOLDER = "Classroom/Activities/TenFrames/"
# The two frames side by side above the gates, their number paths below them.
PARROTS_X, MONKEYS_X, FRAMES_Y = -3.6, 3.6, 2.0
PATHS_Y = 0.55
BUTTONS_Y = -1.3

# ---- which group is bigger or smaller -----------------------------------------------------------

BIGGEST_PHRASE = "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame"
BIGGEST_PHRASES = {
    BIGGEST_PHRASE + "_Welcome": "Look at the parrots and the monkeys!",
    BIGGEST_PHRASE + "_Explanation_More": "Who is more, the parrots or the monkeys? "
                                          "Press the button under them.",
    BIGGEST_PHRASE + "_Explanation_Less": "Who is fewer, the parrots or the monkeys? "
                                          "Press the button under them.",
    # The lesson's own defaults (its first and second hints).
    BIGGEST_PHRASE + "_Mis1": "Count the parrots and the monkeys, and tell who is more.",
    BIGGEST_PHRASE + "_Mis2": "Count the parrots and the monkeys, and tell who is fewer.",
    BIGGEST_PHRASE + "_Mis1_2": "Let's count the animals together.",
    BIGGEST_PHRASE + "_More2": "There are more parrots.",
    BIGGEST_PHRASE + "_More3": "There are more monkeys.",
}


def button(path, x, colour, handler, activity):
    """A press button under a frame, its highlight hidden behind it."""
    return node(path.rsplit("/", 1)[-1], (x, BUTTONS_Y, 0), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"}, drawMode="Sliced",
             size={"x": 1.4, "y": 1.4}, color=colour, sortingOrder=OBJECT_ORDER),
        comp("Platform.CircleCollider2D", radius=0.7),
        comp(NS + "Button2D", _transition="SpriteColorTint",
             _onButtonClick=[{"target": ref("", activity), "method": handler}])], [
        sprite("Highlight", (1.9, 1.9), "#F2C94C", (0, 0, 0.05), order=OBJECT_ORDER - 1,
               shape="Circle", active=False)])


def biggest_view(lesson):
    activity = NS + lesson.component
    parrot, monkey = animal_pictures(lesson)
    sign = lesson_png(lesson, "MoreSign", [((60, 80, 160, 255), polygon(
        [(0.1, 0.9), (0.9, 0.56), (0.9, 0.44), (0.1, 0.1), (0.1, 0.26), (0.62, 0.5),
         (0.1, 0.74)]))], 32, 32)
    fields = base_fields(lesson, BIGGEST_PHRASE + "_Welcome", BIGGEST_PHRASE + "_Explanation_More")
    fields.update(gates_fields(lesson))
    fields.update({
        "_parrots": ref("Parrots", NS + "TenFrame"),
        "_monkeys": ref("Monkeys", NS + "TenFrame"),
        "_crossTemplate": ref("Templates/Cross"),
        "_moreOrLess": ref("MoreOrLess", "Platform.SpriteRenderer"),
        "_mathpath": ref("ParrotsPath", NS + "Mathpath"),
        "_mathpath2": ref("MonkeysPath", NS + "Mathpath"),
        "_parrotsButtonHighlight": ref("ParrotsButton/Highlight", "Platform.SpriteRenderer"),
        "_monkeysButtonHighlight": ref("MonkeysButton/Highlight", "Platform.SpriteRenderer"),
    })
    templates = node("Templates", (0, 60, 0), [], [cross_template(lesson)] + hands())
    write_view(lesson, fields, [
        ten_frame("Parrots", (PARROTS_X, FRAMES_Y), parrot),
        ten_frame("Monkeys", (MONKEYS_X, FRAMES_Y), monkey),
        picture("MoreOrLess", (1.4, 1.4), sign, (0, FRAMES_Y, 0), OBJECT_ORDER, active=False),
        number_path("ParrotsPath", (PARROTS_X, PATHS_Y), count=10, step=0.5),
        number_path("MonkeysPath", (MONKEYS_X, PATHS_Y), count=10, step=0.5),
        button("ParrotsButton", PARROTS_X, "#5BC16E", "ParrotButtonClickHandler", activity),
        button("MonkeysButton", MONKEYS_X, "#C58B4E", "MonkeyButtonClickHandler", activity),
        gates(lesson, (0.0, -1.6)),
        templates])


BIGGEST_FAQ = (BIGGEST_PHRASE + "_Faq",
               "Count the parrots and the monkeys, press the button under the group asked for, "
               "then press OK.")
BIGGEST_DEBUG = [{"number": "4", "number2": "7"}, {"number": "6", "number2": "2"},
                 {"number": "5", "number2": "5"}]


def biggest_lesson(activity, more, order):
    return Lesson(
        activity=activity, component="MathChooseBiggestSmallestByTenFrameActivity",
        bundle=TENFRAMES, folder=TENFRAMES_FOLDER,
        view="MathChooseBiggestSmallestByTenFrameView.prefab", icon="TenFrames",
        faq=BIGGEST_FAQ, debug=(0, order, BIGGEST_DEBUG), phrases=BIGGEST_PHRASES,
        write=biggest_view,
        starting=(BIGGEST_PHRASE + "_Welcome",
                  BIGGEST_PHRASE + ("_Explanation_More" if more else "_Explanation_Less")))


LESSONS = [biggest_lesson("MathChooseBiggestByTenFrame", True, 5),
           biggest_lesson("MathChooseSmallestByTenFrame", False, 6)]

# ---- the ten frame for a spoken number ----------------------------------------------------------

VOICE_PHRASE = "Classroom_Math_Block1_Choose_TenFrame_VoiceNumber"
VOICE_EXPLANATION = "classroom_choose_tenframe_voicenumber_{0}"
VOICE_PHRASES = {
    VOICE_PHRASE + "_Welcome": "Listen carefully!",
    VOICE_PHRASE + "_Explanation": "Find the ten frame with the number of dots you hear.",
    # The lesson's own defaults.
    VOICE_PHRASE + "_Mis1": "Let's listen again which number it is.",
    VOICE_PHRASE + "_Mis2": "Let's count the dots together.",
}
VOICE_PHRASES.update({VOICE_EXPLANATION.format(n): "Find the ten frame with %d dots." % n
                      for n in range(1, 11)})
VOICE_FAQ = (VOICE_PHRASE + "_Faq", "Tap the ten frame with as many dots as the number you hear, "
                                    "then press OK.")
VOICE_FRAMES_X = [-5.4, -1.8, 1.8, 5.4]
VOICE_FRAMES_Y = 1.9
VOICE_STEP = 0.52


def selectable_frame(lesson, index, dot):
    """A tappable ten frame of dots with its selection ring; its button raises the frame's tap."""
    path = "TenFrames/TenFrame%d" % index
    frame = NS + "SelectableTenFrame"
    children, dots = frame_cells(path, dot, OBJECT_ORDER, step=VOICE_STEP, size=0.44,
                                 board=False, name="Dot")
    width, height = 5 * VOICE_STEP + 0.3, 2 * VOICE_STEP + 0.3
    children += [
        sprite("Places", (width - 0.1, height - 0.1), "#E4E9F2", (0, 0, 0.05),
               order=OBJECT_ORDER - 2),
        sprite("Selected", (width + 0.35, height + 0.35), "#F2C94C", (0, 0, 0.2),
               order=OBJECT_ORDER - 5, active=False)]
    return node("TenFrame%d" % index, (VOICE_FRAMES_X[index], 0, 0), [
        comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
             size={"x": width, "y": height}, color="#FFFFFF", sortingOrder=OBJECT_ORDER - 3),
        comp("Platform.BoxCollider2D", size={"x": width, "y": height}),
        comp(NS + "Button2D",
             _onButtonClick=[{"target": ref(path, frame), "method": "ButtonClickHandler"}]),
        comp(frame, _crystals=dots, _tenFrame=ref(path, "Platform.SpriteRenderer"),
             _selectedTenFrame=ref(path + "/Selected", "Platform.SpriteRenderer"))], children)


def number_display(lesson, position, count=10):
    """The number display: its animator shows the digit of its "Number" on "SetNumber"."""
    digits = ["N%d" % n for n in range(1, count + 1)]

    def showing(shown):
        return [curve(d, "GameObject", "m_IsActive", [(0, 1.0 if d == shown else 0.0)])
                for d in digits]
    write_document_in(lesson.bundle, lesson.folder + "NumberDisplay.controller", {
        "name": "NumberDisplay",
        "parameters": [{"name": "Number", "type": "Int"}, {"name": "SetNumber", "type": "Trigger"}],
        "clips": [clip_doc("Empty", 1.0, showing(None), wrap="Loop")] +
                 [clip_doc("Show" + d, 1.0, showing(d), wrap="Loop") for d in digits],
        "layers": [{"name": "Base Layer", "defaultState": "Empty", "states": [
            trigger_state("Empty", "Empty")] + [trigger_state("Show" + d, "Show" + d)
                                                for d in digits],
            "anyStateTransitions": [
                {"to": "Show" + d, "duration": 0, "conditions": [
                    {"mode": "If", "parameter": "SetNumber"},
                    {"mode": "Equals", "parameter": "Number", "threshold": n}]}
                for n, d in enumerate(digits, 1)]}]})
    return node("NumberDisplay", position + (0,), [
        comp("Platform.Animator", controller=lesson_asset(lesson, "NumberDisplay.controller"))], [
        sprite("Board", (1.8, 1.8), "#FFFFFF", (0, 0, 0.1), order=OBJECT_ORDER - 3,
               shape="Circle")] + [
        node(d, (0, 0, -0.05), [], [text("Text", d[1:], 11, (0, 0, 0), "#2D3A66",
                                         order=OBJECT_ORDER + 5)], active=False)
        for d in digits], active=False)


def voice_view(lesson):
    dot = lesson_png(lesson, "Dot", [((235, 90, 70, 255), lambda u, v: (u - 0.5) ** 2 +
                                      (v - 0.5) ** 2 <= 0.2)], 24, 24)
    fields = base_fields(lesson, VOICE_PHRASE + "_Welcome", VOICE_PHRASE + "_Explanation")
    fields.update(gates_fields(lesson))
    fields.update({
        "_tenFrames": [ref("TenFrames/TenFrame%d" % i, NS + "SelectableTenFrame")
                       for i in range(4)],
        "_numbers": ref("NumberDisplay", "Platform.Animator"),
        "_tenFrameTapSound": lesson_sound(lesson, "TenFrameTap", 0.12, 880, 0.1),
        "_numberSound": lesson_sound(lesson, "NumberShown", 0.4, 660, 0.3),
        "_bubblePosition": ref("BubblePosition", "Platform.Transform"),
    })
    write_view(lesson, fields, [
        node("TenFrames", (0, VOICE_FRAMES_Y, 0), [], [selectable_frame(lesson, i, dot)
                                                        for i in range(4)]),
        gates(lesson, (0.0, -1.4)),
        number_display(lesson, (3.6, -1.4)),
        node("BubblePosition", (-2.2, -0.2, 0)),
        node("Templates", (0, 60, 0), [], hands())])


VOICE = Lesson(
    activity="MathChooseTenFrameVoiceNumber", component="MathChooseTenFrameVoiceNumberActivity",
    bundle="classroom-activity-tenframe-voice", folder="Classroom/Activities/TenFrameVoice/",
    view="MathChooseTenFrameVoiceNumberView.prefab", icon="TenFrames", faq=VOICE_FAQ,
    debug=(0, 7, [{"number": "4", "maxNumber": "6"}, {"number": "2", "maxNumber": "3"},
                  {"number": "9", "maxNumber": "10"}]),
    phrases=VOICE_PHRASES, write=voice_view,
    starting=(VOICE_PHRASE + "_Welcome", VOICE_EXPLANATION, "number"))

LESSONS.append(VOICE)

# ---- the difference and the sum of two ten frames -----------------------------------------------

DIFFERENCE_PHRASE = "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame"
DIFFERENCE_PHRASES = {
    DIFFERENCE_PHRASE + "_Welcome": "Look at the parrots and the monkeys!",
    DIFFERENCE_PHRASE + "_Explanation": "How many more are there in the bigger group? Turn the "
                                        "drum to that number.",
    # The lesson's own defaults.
    DIFFERENCE_PHRASE + "_Mis1": "Count both groups and tell how many more.",
    DIFFERENCE_PHRASE + "_Mis1_2": "Let's count the parrots.",
    DIFFERENCE_PHRASE + "_Mis1_3": "Let's count the monkeys.",
    DIFFERENCE_PHRASE + "_Mis1_4": "Let's compare them.",
    DIFFERENCE_PHRASE + "_Mis1_5": "Now find this number on the drum.",
}
DIFFERENCE_PHRASES.update({DIFFERENCE_PHRASE + "_%dmore" % n: "%d more." % n
                           for n in range(1, 10)})
DIFFERENCE_FAQ = (DIFFERENCE_PHRASE + "_Faq", "Count the parrots and the monkeys, turn the drum to "
                                              "how many more one group has, then press OK.")
SUM_PHRASE = "Classroom_Math_Block1_Choose_Number_Sum_ByTenFrame"
SUM_PHRASES = {
    SUM_PHRASE + "_Welcome": "Look at the parrots and the monkeys!",
    SUM_PHRASE + "_Explanation": "How many animals are there together? Turn the drum to that "
                                 "number.",
    SUM_PHRASE + "_Mis2": "So this is how many there are together.",
    # Shared with the bigger-or-smaller lesson, whose phrases are in its own table too.
    BIGGEST_PHRASE + "_Mis1_2": "Let's count the animals together.",
}
SUM_FAQ = (SUM_PHRASE + "_Faq", "Count the parrots and the monkeys together, turn the drum to "
                                "their number, then press OK.")


def two_frames_view(lesson, welcome, explanation, extra_fields=None, extra_children=()):
    """Parrots and monkeys in two ten frames with their lighting overlays, the gates and the
    drum."""
    parrot, monkey = animal_pictures(lesson)
    glow = lesson_png(lesson, "CellLight", [((255, 235, 120, 170), lambda u, v: (u - 0.5) ** 2 +
                                             (v - 0.5) ** 2 <= 0.25)], 24, 24)
    fields = base_fields(lesson, welcome, explanation)
    fields.update(gates_fields(lesson))
    drum_part = drum_fields("")
    fields.update({key: drum_part[key] for key in ("_numberTemplate", "_numbersLayout",
                                                    "_numbersScroll", "_numbersCount",
                                                    "_gatesHighlight")})
    fields.update({
        "_parrots": ref("Parrots", NS + "TenFrame"),
        "_monkeys": ref("Monkeys", NS + "TenFrame"),
        "_crossTemplate": ref("Templates/Cross"),
        "_parrotsHighlight": ref("ParrotsLight", NS + "TenFrame"),
        "_monkeysHighlight": ref("MonkeysLight", NS + "TenFrame"),
    })
    fields.update(extra_fields or {})
    write_view(lesson, fields, [
        ten_frame("Parrots", (PARROTS_X, FRAMES_Y + 0.3), parrot),
        ten_frame("Monkeys", (MONKEYS_X, FRAMES_Y + 0.3), monkey),
        ten_frame("ParrotsLight", (PARROTS_X, FRAMES_Y + 0.3), glow, order=OBJECT_ORDER + 1,
                  board=False),
        ten_frame("MonkeysLight", (MONKEYS_X, FRAMES_Y + 0.3), glow, order=OBJECT_ORDER + 1,
                  board=False),
        gates(lesson, (0.0, -0.6)),
        drum(lesson)] + list(extra_children) + [
        node("Templates", (0, 60, 0), [], [tile_template(lesson), cross_template(lesson)] +
             hands())])


def difference_view(lesson):
    two_frames_view(lesson, DIFFERENCE_PHRASE + "_Welcome", DIFFERENCE_PHRASE + "_Explanation")


def sum_view(lesson):
    two_frames_view(lesson, SUM_PHRASE + "_Welcome", SUM_PHRASE + "_Explanation", {
        "_equation": ref("Equation", "Platform.RichTextWorld"),
        "_mathpath": ref("NumberPath", NS + "Mathpath")}, [
        node("Equation", (0, 1.05, -0.1), [comp(
            "Platform.RichTextWorld", m_text="", m_fontSize=9, m_textAlignment="Center",
            m_fontColor="#2D3A66", sortingOrder=OBJECT_ORDER + 20)]),
        number_path("NumberPath", (-4.9, -1.6), count=10, step=0.48)])


DIFFERENCE = Lesson(
    activity="MathChooseNumberDifferenceByTenFrame",
    component="MathChooseNumberDifferenceByTenFrameActivity",
    bundle="classroom-activity-tenframe-difference",
    folder="Classroom/Activities/TenFrameDifference/",
    view="MathChooseNumberDifferenceByTenFrameView.prefab", icon="TenFrames",
    faq=DIFFERENCE_FAQ,
    debug=(0, 15, [{"number": "3", "number2": "5", "maxNumber": "10"},
                   {"number": "7", "number2": "4", "maxNumber": "10"}]),
    phrases=DIFFERENCE_PHRASES, write=difference_view)
SUM = Lesson(
    activity="MathChooseNumberSumByTenFrame", component="MathChooseNumberSumByTenFrameActivity",
    bundle="classroom-activity-tenframe-sum", folder="Classroom/Activities/TenFrameSum/",
    view="MathChooseNumberSumByTenFrameView.prefab", icon="TenFrames", faq=SUM_FAQ,
    debug=(0, 16, [{"number": "2", "number2": "3", "maxNumber": "10"},
                   {"number": "4", "number2": "5", "maxNumber": "10"}]),
    phrases=SUM_PHRASES, write=sum_view)

LESSONS += [DIFFERENCE, SUM]
