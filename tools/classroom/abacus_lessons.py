#!/usr/bin/env python3
"""The abacus lessons: ropes of ten apples that slide between two stops (AbacusRow), a monkey
asking for apples. Apples to the bubble number (one rope), the two-rope abacus and the
hide-and-seek abacus (two ropes, three monkeys). Each lesson's bundle holds its view template and
what it uses; number_lessons.py ships them."""

from cards_lessons import CARD_ORDER, card, card_controller, hand_pictures
from classroom_kit import NS, color, comp, node, ref, sprite, write
from choice_scenery import CHOICE, SCENERY, backdrop, base_fields, write_choice_view
from manipulative_lessons import (apple_png, basket_body, basket_stripes, clip, disc, monkey,
                                  monkey_controller, png, renderer)
from number_scenery import Lesson, lesson_asset, lesson_sound, number_sounds

# World (x, y) on 1280 x 720: (640 + 72x, 360 - 72y). A rope: its first apple rests at ROPE_X,
# ten apples ITEM apart, the last one on the right one ITEM inside ROPE_WIDTH.
ITEM = 0.8
ROPE_X = -6.0
ROPE_WIDTH = 12.0
APPLE_RADIUS = 0.37
SIGN_X = 6.9
APPLES = 10
WHITE = {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}
DARK = {"r": 0.18, "g": 0.23, "b": 0.4, "a": 1.0}


def apple_templates(lesson):
    """The two looks of a rope's apples (the first five of a group and the rest): each a body
    that slides on its rope only (no gravity, no turning, y held), a circle collider a little
    smaller than the step so resting apples do not touch, the drag trigger the rope listens to
    and the outline the hints glow. Apart, so they push nothing."""
    red = apple_png(lesson)
    green = png(lesson, "AppleGreen", [((110, 190, 60, 255), disc(0.5, 0.45, 0.16)),
                                       ((190, 230, 140, 255), disc(0.38, 0.55, 0.012)),
                                       ((110, 70, 30, 255), lambda u, v: abs(u - 0.52) < 0.04 and
                                        0.6 < v < 0.8)], 24, 24)
    size = 2 * APPLE_RADIUS + 0.12
    return [node("Apple%d" % i, (i * 3.0, 0, 0), [
        renderer(picture, (size, size), CHOICE + 2),
        comp("Platform.Rigidbody2D", gravityScale=0.0, mass=1.0, drag=1.5,
             constraints="FreezePositionY, FreezeRotation"),
        comp("Platform.CircleCollider2D", radius=APPLE_RADIUS),
        comp("Velmoor.Lib.Util.DraggableEventTrigger")], [
        sprite("Outline", (size + 0.2, size + 0.2), "#F2C94C", (0, 0, 0.02), order=CHOICE + 1,
               shape="Circle", active=False)]) for i, picture in enumerate((red, green))]


def rope(lesson, name, y):
    """A rope at height y: the AbacusRow with its stops, the cord and the two posts."""
    left, right = -ITEM / 2 - 0.1, ROPE_WIDTH - ITEM / 2 + 0.1
    return node(name, (ROPE_X, y, 0), [comp(
        NS + "AbacusRow", _itemSize=ITEM, _leftX=0.0, _rightX=ROPE_WIDTH,
        _appleMoveClip=clip(lesson, "AppleRoll", 0.4, 180, 0.1))], [
        sprite("Cord", (right - left, 0.08), "#8B5A2B", ((left + right) / 2, 0, 0.1),
               order=SCENERY + 2),
        sprite("PostLeft", (0.2, 1.1), "#6B4423", (left - 0.1, 0, 0.1), order=SCENERY + 3),
        sprite("PostRight", (0.2, 1.1), "#6B4423", (right + 0.1, 0, 0.1), order=SCENERY + 3)])


def sign(name, y):
    """A number sign: flipped by its transform's x scale, its outline glows, its text."""
    return node(name, (SIGN_X, y, 0), [], [
        sprite("Outline", (1.25, 1.25), "#F2C94C", (0, 0, 0.03), order=SCENERY + 4,
               shape="Circle", active=False),
        sprite("Back", (1.0, 1.0), "#2D3A66", (0, 0, 0.02), order=SCENERY + 5, shape="Circle"),
        node("Text", (0, 0, -0.05), [comp(
            "Platform.RichTextWorld", m_text="?", m_fontSize=8, m_textAlignment="Center",
            m_fontColor="#FFFFFF", sortingOrder=SCENERY + 6)])])


def basket(lesson, position, count=APPLES):
    """The basket and its points, one per apple that may fly into it."""
    picture = png(lesson, "Basket", [
        ((170, 120, 60, 255), basket_body(0.7, 0.45)),
        ((130, 90, 40, 255), basket_stripes(0.7, 0.45))], 48, 32)
    points = [node("Point%d" % i, (round(-0.8 + 0.4 * (i % 5), 3), round(0.2 + 0.25 * (i // 5), 3),
                                   -0.2)) for i in range(count)]
    return node("Basket", position + (0,), [renderer(picture, (2.6, 1.6), SCENERY + 8)], points)


def basket_points(count=APPLES):
    return [ref("Basket/Point%d" % i, "Platform.Transform") for i in range(count)]


def write_abacus_view(lesson, fields, children, templates=()):
    write_choice_view(lesson, fields, children, list(apple_templates(lesson)) + list(templates),
                      scenery=backdrop("#E8F1FA", "#B9DB8F", ground_y=-3.9, ground_height=2.4),
                      mossel_at=(-7.3, -3.4, 0))


# ---- apples to the bubble number ----------------------------------------------------------------

BUBBLE_PHRASE = "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack"
BUBBLE_PHRASES = {
    BUBBLE_PHRASE + "_Welcome": "The monkey wants some apples!",
    BUBBLE_PHRASE + "_Explanation": "Look at the number in the bubble, and push that many apples "
                                    "to the left.",
    BUBBLE_PHRASE + "_2": "Move as many apples as the monkey wants.",
    BUBBLE_PHRASE + "_Mis2": "Let's count the apples together.",
    BUBBLE_PHRASE + "_Mis2_1": "Now move that apple to the left.",
    BUBBLE_PHRASE + "_Mis2_2": "Excellent, this is the exact count.",
}
BUBBLE_FAQ = (BUBBLE_PHRASE + "_Faq", "Push as many apples to the left of the rope as the bubble "
                                      "shows, then press OK.")
BUBBLE_ROPE_Y = -0.9


def bubble_view(lesson):
    fields = base_fields(BUBBLE_PHRASE + "_Welcome", BUBBLE_PHRASE + "_Explanation")
    fields.update({
        "_animator": ref("Monkey", "Platform.Animator"),
        "_abacusRow": ref("Rope", NS + "AbacusRow"),
        "_appleTemplates": [ref("Templates/Apple%d" % i, "Platform.CircleCollider2D")
                            for i in range(2)],
        "_appleBasketPositions": basket_points(),
        "_roundNumber": ref("Sign", "Platform.Transform"),
        "_roundNumberText": ref("Sign/Text", "Platform.RichTextWorld"),
        "_roundNumberDefaultColor": WHITE,
        "_roundNumberActiveColor": {"r": 1.0, "g": 0.85, "b": 0.2, "a": 1.0},
        "_bubblePoint": ref("BubblePoint", "Platform.Transform"),
        "_monkeyFunClip": clip(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": clip(lesson, "MonkeySad", 0.5, 300, -0.4),
        "_appleFallBagClip": clip(lesson, "AppleBag", 0.2, 400, -0.3),
        "_appleFallAwayClip": clip(lesson, "AppleAway", 0.4, 500, -0.6),
        "_letsCountApplesTogetherAudioName": BUBBLE_PHRASE + "_Mis2",
        "_nowLetsMoveThatAppleToTheLeftAudioName": BUBBLE_PHRASE + "_Mis2_1",
        "_excellentThisIsRightNumberOfApplesAudioName": BUBBLE_PHRASE + "_Mis2_2",
    })
    write_abacus_view(lesson, fields, [
        monkey(lesson, "Monkey", (1.5, 1.9), monkey_controller(lesson)),
        node("BubblePoint", (3.2, 3.3, 0)),
        rope(lesson, "Rope", BUBBLE_ROPE_Y), sign("Sign", BUBBLE_ROPE_Y),
        basket(lesson, (-4.0, -3.3))])


BUBBLE = Lesson(
    activity="MathMoveApplesByBubbleMathrack", component="MathMoveApplesByBubbleMathrackActivity",
    bundle="classroom-activity-abacus-bubble", folder="Classroom/Activities/AbacusBubble/",
    view="MathMoveApplesByBubbleMathrackView.prefab", icon="Abacus", faq=BUBBLE_FAQ,
    debug=(0, 41, [{"number": "4"}, {"number": "7"}, {"number": "10"}]),
    phrases=BUBBLE_PHRASES, write=bubble_view)

# ---- the two-rope abacus ------------------------------------------------------------------------

TWO_PHRASE = "Classroom_Math_Block2_Move_Apples_TwoRopes"
TWO_PHRASES = {
    TWO_PHRASE + "_Welcome": "The monkey wants some apples!",
    TWO_PHRASE + "_Explanation": "Push as many apples to the left as the monkey wants. You can "
                                 "use both ropes.",
    BUBBLE_PHRASE + "_2": "Move as many apples as the monkey wants.",
    BUBBLE_PHRASE + "_2_Right": "Move the apples back to the right.",
    BUBBLE_PHRASE + "_Mis2_2": "Excellent, this is the exact count.",
    "Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis2": "Let's count the apples together.",
    TWO_PHRASE + "_WithNumber_Mis2_1": "How do you think?",
    TWO_PHRASE + "_WithNumber_Mis2_2": "Of course we can!",
    TWO_PHRASE + "_WithNumber_Mis2_3": "Can we take one apple off the upper rope?",
    TWO_PHRASE + "_WithNumber_Mis2_4": "Good job! Now add one on the lower rope.",
    TWO_PHRASE + "_OneNumberDifferentOptions_Mis1": "Let's use both ropes.",
    TWO_PHRASE + "_OneNumberDifferentOptions_Mis2": "The monkey needs five apples.",
    TWO_PHRASE + "_OneNumberDifferentOptions_Mis2_1": "Move the apples to the left.",
    TWO_PHRASE + "_OneNumberDifferentOptions_Mis2_2": "Four and one is five.",
    TWO_PHRASE + "_OneNumberDifferentOptions_Mis2_3": "Two and three is five.",
    TWO_PHRASE + "_WithGivenApples_Mis1": "How many apples are missing until five?",
    TWO_PHRASE + "_WithGivenApples_Mis1_1": "There are fewer than five.",
    TWO_PHRASE + "_WithGivenApples_Mis2_More": "There are more than five. Take them away one by "
                                               "one.",
    TWO_PHRASE + "_WithGivenApples_Mis2": "Let's add apples on any rope, one at a time.",
    TWO_PHRASE + "_WithGivenApples_Mis2_2": "Let's count how many apples we added.",
    TWO_PHRASE + "_WithGivenApples_Mis2_3": "How many apples were there at the beginning?",
    TWO_PHRASE + "_WithGivenApples_Mis2_4": "How many apples did we add?",
    TWO_PHRASE + "_WithGivenApples_Mis2_5": "And together they are five.",
}
TWO_FAQ = (TWO_PHRASE + "_Faq", "Push apples to the left on the ropes until the left apples of "
                                "both ropes together make the monkey's number, then press OK.")
UPPER_Y, LOWER_Y = 0.2, -1.6


def two_ropes_view(lesson):
    fields = base_fields(TWO_PHRASE + "_Welcome", TWO_PHRASE + "_Explanation")
    fields.update({
        "_animator": ref("Monkey", "Platform.Animator"),
        "_abacusRowUpper": ref("RopeUpper", NS + "AbacusRow"),
        "_abacusRowLower": ref("RopeLower", NS + "AbacusRow"),
        "_apples": [ref("Templates/Apple%d" % i, "Platform.CircleCollider2D") for i in range(2)],
        "_appleBasketPositions": basket_points(),
        "_roundNumberUpper": ref("SignUpper", "Platform.Transform"),
        "_roundNumberTextUpper": ref("SignUpper/Text", "Platform.RichTextWorld"),
        "_roundNumberLower": ref("SignLower", "Platform.Transform"),
        "_roundNumberTextLower": ref("SignLower/Text", "Platform.RichTextWorld"),
        "_roundNumberActiveColor": {"r": 1.0, "g": 0.85, "b": 0.2, "a": 1.0},
        "_bubblePoint": ref("BubblePoint", "Platform.Transform"),
        "_handStart": ref("HandStart", "Platform.Transform"),
        "_handTarget": ref("HandTarget", "Platform.Transform"),
        "_monkeyFunClip": lesson_sound(lesson, "MonkeyFun", 0.5, 660, 0.5),
        "_monkeySadClip": lesson_sound(lesson, "MonkeySad", 0.5, 300, -0.4),
        "_appleFallBagClip": lesson_sound(lesson, "AppleBag", 0.2, 400, -0.3),
        "_appleFallAwayClip": lesson_sound(lesson, "AppleAway", 0.4, 500, -0.6),
        "_numberFlipClip": lesson_sound(lesson, "SignFlip", 0.15, 700, 0.2),
        "_appleOutlineClip": lesson_sound(lesson, "AppleGlow", 0.15, 1000, 0.1),
        "_patterns": {"asset": "NumbersPattern"},
        "_cardTemplate": ref("Templates/Card", NS + "Card"),
        "_cardStage": ref("CardStage", "Platform.Transform"),
        "_cardCamera": ref("CardStage/CardCamera", "Platform.Camera"),
    })
    cell = png(lesson, "CardCell", [((230, 70, 60, 255), disc(0.5, 0.5, 0.2))], 16, 16)
    dot = png(lesson, "CardDot", [((40, 40, 60, 255), disc(0.5, 0.5, 0.2))], 16, 16)
    pictures = (hand_pictures(lesson), cell, dot)
    write_abacus_view(lesson, fields, [
        monkey(lesson, "Monkey", (1.5, 2.5), monkey_controller(lesson)),
        node("BubblePoint", (3.2, 3.6, 0)),
        rope(lesson, "RopeUpper", UPPER_Y), rope(lesson, "RopeLower", LOWER_Y),
        sign("SignUpper", UPPER_Y), sign("SignLower", LOWER_Y),
        node("HandStart", (round(ROPE_X + ROPE_WIDTH - ITEM * APPLES, 3), UPPER_Y, 0)),
        node("HandTarget", (ROPE_X + 1.0, UPPER_Y, 0)),
        basket(lesson, (-4.0, -3.4)), card_stage()],
        templates=[card(lesson, "Templates/Card", (0, 0), card_controller(lesson), pictures),
                   node("CardDot", (0, 0, 0), [renderer(dot, (0.3, 0.3), CARD_ORDER + 3)])])


# The pattern variant's card is filmed here, far below the scene, for the level screen's bubble.
CARD_STAGE = (0, -60, 0)


def card_stage():
    """Where the pattern card stands while its own camera (off until the bubble shows it) films
    it on white for the bubble's picture."""
    return node("CardStage", CARD_STAGE, [], [node("CardCamera", (0, 0, -10), [dict(comp(
        "Platform.Camera", orthographic=True, orthographicSize=1.5, nearClipPlane=-50.0,
        farClipPlane=100.0, clearFlags="SolidColor", backgroundColor=color(1.0, 1.0, 1.0),
        depth=-1), enabled=False)])])


def two_ropes_lesson(activity, order, debug):
    return Lesson(
        activity=activity, component="MathMoveApplesTwoRopes",
        bundle="classroom-activity-abacus-two-ropes", folder="Classroom/Activities/AbacusTwoRopes/",
        view="MathMoveApplesTwoRopesView.prefab", icon="Abacus", faq=TWO_FAQ,
        debug=(1, order, debug), phrases=TWO_PHRASES, write=two_ropes_view)


# The pattern variant's parameters: a number from 3 to 7, shown as a card in the bubble.
PATTERN_LEVEL = [("useNumberPatterns", "true"), ("minNumber", "3"), ("maxNumber", "7")]
TWO_ROPES = two_ropes_lesson("MathMoveApplesTwoRopes", 42, [
    {"number": "5"}, {"number": "5", "useBothRopes": "true"},
    {"number": "5", "leftSideStartMax": "3"}, {"number": "8"}, dict(PATTERN_LEVEL)])

# ---- the hide-and-seek abacus -------------------------------------------------------------------

HIDE_PHRASE = "Classroom_Math_Block2_HideAndSeek_Mathrack5"
HIDE_PHRASES = {
    HIDE_PHRASE + "_Welcome": "The monkeys play hide-and-seek!",
    HIDE_PHRASE + "_Explanation": "The monkey counts to the number. Push that many apples to the "
                                  "left, on one rope or on both.",
    HIDE_PHRASE + "_Mis1": "Push as many apples to the left as the monkey counted.",
    HIDE_PHRASE + "_Mis2": "Let's play together. The monkey counts to five.",
    HIDE_PHRASE + "_Mis2_1": "Let's make five on the upper rope.",
    HIDE_PHRASE + "_Mis2_2": "Push the apples to the left, one by one.",
    HIDE_PHRASE + "_Mis2_3": "That is five!",
    HIDE_PHRASE + "_Mis2_4": "Now let's make five another way.",
    HIDE_PHRASE + "_Mis2_5": "Four apples on the upper rope.",
    HIDE_PHRASE + "_Mis2_6": "Move one apple back to the right.",
    HIDE_PHRASE + "_Mis2_7": "And one apple on the lower rope.",
    HIDE_PHRASE + "_Mis2_8": "Four and one is five.",
    HIDE_PHRASE + "_Mis2_9": "Now try without me.",
}
HIDE_SECOND = [HIDE_PHRASE + "_Mis2"] + [HIDE_PHRASE + "_Mis2_%d" % i for i in range(1, 10)]
HIDE_FAQ = (HIDE_PHRASE + "_Faq", "Push apples to the left on the ropes until the left apples of "
                                  "both ropes together make the number, then press OK.")
HIDE_MONKEYS = ((-3.6, 2.4), (0.4, 2.4), (4.4, 2.4))


def hide_view(lesson):
    activity = NS + lesson.component
    monkey_sounds = {"_happySound": lesson_sound(lesson, "MonkeyHappy", 0.5, 700, 0.5),
                     "_sadSound": lesson_sound(lesson, "MonkeySad", 0.6, 300, -0.3),
                     "_interactionSound": lesson_sound(lesson, "MonkeyTap", 0.15, 900)}
    write("Bundles/%s/%sMonkeySounds.asset.json" % (lesson.bundle, lesson.folder),
          {"type": NS + "MonkeySounds", "fields": monkey_sounds})
    controller = monkey_controller(lesson, triggers=("Idle", "Tap", "Action"), bools=("Right",))
    monkeys = []
    for i, position in enumerate(HIDE_MONKEYS):
        m = monkey(lesson, "Monkey%d" % i, position, controller)
        m["components"] += [
            comp("Platform.BoxCollider2D", size={"x": 1.9, "y": 2.6}),
            comp(NS + "Button2D", _onButtonClick=[{"target": ref("", activity),
                                                   "method": "PlayMonkeyInteraction", "int": i}])]
        monkeys.append(m)
    fields = base_fields(HIDE_PHRASE + "_Welcome", HIDE_PHRASE + "_Explanation")
    fields.update({
        "_monkeys": [ref("Monkeys/Monkey%d" % i, "Platform.Animator")
                     for i in range(len(HIDE_MONKEYS))],
        "_abacusRowUpper": ref("RopeUpper", NS + "AbacusRow"),
        "_abacusRowLower": ref("RopeLower", NS + "AbacusRow"),
        "_apples": [ref("Templates/Apple%d" % i, "Platform.CircleCollider2D") for i in range(2)],
        "_roundNumberUpper": ref("SignUpper", "Platform.Transform"),
        "_roundNumberTextUpper": ref("SignUpper/Text", "Platform.RichTextWorld"),
        "_roundNumberLower": ref("SignLower", "Platform.Transform"),
        "_roundNumberTextLower": ref("SignLower/Text", "Platform.RichTextWorld"),
        "_roundNumberDefaultColor": WHITE,
        "_roundNumberActiveColor": {"r": 1.0, "g": 0.85, "b": 0.2, "a": 1.0},
        "_monkeySounds": lesson_asset(lesson, "MonkeySounds.asset"),
        "_numberSounds": number_sounds(lesson),
        "_numberFlipClip": lesson_sound(lesson, "SignFlip", 0.15, 700, 0.2),
        "_appleOutlineClip": lesson_sound(lesson, "AppleGlow", 0.15, 1000, 0.1),
        "_firstFailExplanationPhrase1": HIDE_PHRASE + "_Mis1",
        "_secondFailExplanationPhrases": HIDE_SECOND,
    })
    write_abacus_view(lesson, fields, [
        node("Monkeys", (0, 0, 0), [], monkeys),
        rope(lesson, "RopeUpper", UPPER_Y), rope(lesson, "RopeLower", LOWER_Y),
        sign("SignUpper", UPPER_Y), sign("SignLower", LOWER_Y)])


HIDE = Lesson(
    activity="MathHideAndSickMathrack5", component="MathHideAndSickMathrack5Activity",
    bundle="classroom-activity-abacus-hide", folder="Classroom/Activities/AbacusHide/",
    view="MathHideAndSickMathrack5View.prefab", icon="Abacus", faq=HIDE_FAQ,
    debug=(1, 43, [{"number": "5"}, {"number": "3"}, {"number": "9"}]),
    phrases=HIDE_PHRASES, write=hide_view)

LESSONS = [BUBBLE, TWO_ROPES, HIDE]
