"""The licensed edition's windows, for make_edition_content.py: in marwen-common the section list
"Marwen/Prefabs/UI/MarwenSelectSectionWindow.prefab", the level selection window (its home button)
"Marwen/Prefabs/UI/MarwenSelectLevelWindow.prefab" and the level window (back and pass buttons)
"Marwen/Prefabs/UI/MarwenLevelWindow.prefab"; in each section's bundle its level map
"Marwen/Sections/<id>/SelectLevelView.prefab" (the sky, hills that scroll, a row of balloons
DistanceBetweenItems apart, the heroes in the middle) with the balloon's and the heroes' animator
controllers, and its result view "Marwen/Sections/<id>/LevelResultView.prefab" (stars, mascot,
message, sounds). Writes only its own files, the same bytes on every run.

Where things are on 1280 x 720 (the scripted runs tap them): the first section button's centre at
(400, 360); the map's first balloon in the middle of the screen, from (640, 290) down to (640,
440); the home buttons of both selection windows in the top left corner, around (56, 56)."""

import math

from make_shell_content import BUTTON_FACE, back_key, icon_child, icon_node

INFORMER = "Velmoor.Marwen.Core."
LOCALIZED = "Quarn.Engine.Localization.LocalizedRichText"
TEXT_UI = "Platform.RichTextUI"
TEXT_WORLD = "Platform.RichTextWorld"
REACTOR = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
SECTION_WINDOW = "Prefabs/UI/MarwenSelectSectionWindow.prefab"
LEVEL_SELECTION_WINDOW = "Prefabs/UI/MarwenSelectLevelWindow.prefab"
LEVEL_WINDOW = "Prefabs/UI/MarwenLevelWindow.prefab"
# The canvas is 2048 units high: 2.844 units a pixel on 720 lines.
UNITS_PER_PIXEL = 2048 / 720.0
# Section buttons from the left: the first one's centre at pixel 400.
SECTION_ITEM = (520, 620)
SECTION_GAP = 160
SECTION_PADDING = int(round(400 * UNITS_PER_PIXEL - SECTION_ITEM[0] / 2))
# The map's balloons, in world units (72 pixels a unit on 720 lines).
BALLOON_SPACING = 3.0
RESULT_KEYS = ["Marwen_Result_One", "Marwen_Result_Two", "Marwen_Result_Three"]
TEXTS = [("Marwen_Result_One", "Good try!"), ("Marwen_Result_Two", "Well done!"),
         ("Marwen_Result_Three", "Excellent!")]

WHITE = (1.0, 1.0, 1.0)
DARK = (0.2, 0.24, 0.35)


def rgba(kit, rgb, alpha=1.0):
    return kit.color(rgb[0], rgb[1], rgb[2], alpha)


def section_folder(section):
    return "Sections/%s/" % section.id


def section_file(section, name):
    return section_folder(section) + name


def button(kit, name, rect_values, colour, icon, on_click=None, active=True):
    """A button with an interface icon (a name of the shell kit's ICONS) on a rounded face."""
    fields = {"onClick": on_click} if on_click else {}
    face = kit.image(rgba(kit, colour))
    face["fields"].update(m_Sprite={"asset": BUTTON_FACE}, m_Type="Sliced")
    node = kit.ui(name, rect_values, [face, kit.comp("AdvancedButton", **fields)],
                  [icon_child(icon)])
    if not active:
        node["active"] = False
    return node


def localized(kit, path, size, colour, key=""):
    return [kit.label("", size, rgba(kit, colour)),
            kit.comp(LOCALIZED, _key=key, _targetText=kit.ref(path, TEXT_UI))]


# ---- the common windows -------------------------------------------------------------------------

def home_button(kit):
    return back_key(button(kit, "HomeButton", kit.rect((220, 220), (160, -160), (0, 1)),
                           (0.92, 0.34, 0.34), "Home"))


def top_bar(kit):
    """The cross-promotion bar: hidden unless the account names an app to promote."""
    base = "TopBar/Container/"
    return kit.ui("TopBar", kit.rect((1400, 200), (0, -130), (0.5, 1)), [
        kit.comp("Velmoor.Rarerar.CrossPromo.CrossPromoTopBarHierarchy",
                 CrossPromoContainer=kit.ref("TopBar/Container"),
                 CrossPromoText=kit.ref(base + "Text", LOCALIZED),
                 CrossPromoButtonText=kit.ref(base + "Button/Label", LOCALIZED),
                 CrossPromoButton=kit.ref(base + "Button", "AdvancedButton"))], [
        kit.ui("Container", kit.stretch(), [kit.image(kit.color(1, 1, 1, 0.9))], [
            kit.ui("Text", kit.rect((900, 160), (-220, 0)),
                   localized(kit, base + "Text", 56, DARK)),
            kit.ui("Button", kit.rect((360, 150), (480, 0)), [
                kit.image(rgba(kit, (0.18, 0.6, 0.34))), kit.comp("AdvancedButton")], [
                kit.ui("Label", kit.stretch(), localized(kit, base + "Button/Label", 56, WHITE))]),
        ])], active=False)


def section_window(kit):
    informer = INFORMER + "MarwenSelectSectionWindowInformer"
    content = "Sections/Viewport/Content"
    item = content + "/Item"
    width, height = SECTION_ITEM
    return kit.ui("MarwenSelectSectionWindow", kit.stretch(), [
        kit.comp(informer, HomeButton=kit.ref("HomeButton", "AdvancedButton"),
                 ContentPanel=kit.ref(content, "Platform.RectTransform"),
                 ItemPrefab=kit.ref(item),
                 **{"\u0421rosspromoTopBarHierarchy": kit.ref(
                     "TopBar", "Velmoor.Rarerar.CrossPromo.CrossPromoTopBarHierarchy")})], [
        kit.ui("Background", kit.stretch(), [kit.image(kit.color(0.93, 0.96, 1.0))]),
        # The buttons scroll sideways when there are more than the screen shows; without
        # inertia, and held at both ends, a drag moves them by its own length.
        kit.ui("Sections", kit.stretch(), [
            kit.comp("Platform.ScrollRect", content=kit.ref(content, "Platform.RectTransform"),
                     viewport=kit.ref("Sections/Viewport", "Platform.RectTransform"),
                     horizontal=True, vertical=False, movementType="Clamped", inertia=False)], [
            kit.ui("Viewport", kit.stretch(), [kit.image(kit.color(1, 1, 1, 0.01))], [
                kit.ui("Content", kit.rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
                    kit.comp("Platform.HorizontalLayoutGroup", m_Spacing=SECTION_GAP,
                             m_Padding={"left": SECTION_PADDING, "right": SECTION_PADDING,
                                        "top": 0, "bottom": 0},
                             m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
                             m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                             m_ChildForceExpandHeight=False),
                    kit.comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")], [
                    kit.ui("Item", kit.rect((width, height)), [
                        kit.image(kit.color(1, 1, 1, 0.85)), kit.comp("AdvancedButton"),
                        kit.comp(INFORMER + "SelectSectionItemHierarchy",
                                 LocalizedLabel=kit.ref(item + "/Label", LOCALIZED),
                                 LocalizedLabelShadow=kit.ref(item + "/Shadow", LOCALIZED),
                                 Button=kit.ref(item, "AdvancedButton"))], [
                        kit.ui("Shadow", kit.rect((width - 20, 120), (4, -246)),
                               localized(kit, item + "/Shadow", 70, (0.6, 0.65, 0.75))),
                        kit.ui("Label", kit.rect((width - 20, 120), (0, -240)),
                               localized(kit, item + "/Label", 70, DARK)),
                    ])])])]),
        home_button(kit),
        top_bar(kit),
    ])


def level_selection_window(kit):
    """Only the home button: the level map shows (and takes the touches) around it."""
    informer = INFORMER + "MarwenSelectLevelWindowInformer"
    return kit.ui("MarwenSelectLevelWindow", kit.stretch(), [
        kit.comp(informer, HomeButton=kit.ref("HomeButton", "AdvancedButton"))], [
        home_button(kit)])


def level_window(kit):
    informer = INFORMER + "MarwenLevelWindowInformer"
    return kit.ui("MarwenLevelWindow", kit.stretch(), [
        kit.comp(informer, BackButton=kit.ref("BackButton", "AdvancedButton"),
                 PassButton=kit.ref("PassButton", "AdvancedButton"))], [
        back_key(button(kit, "BackButton", kit.rect((220, 220), (160, -160), (0, 1)),
                        (0.92, 0.34, 0.34), "Back")),
        button(kit, "PassButton", kit.rect((220, 220), (-160, -160), (1, 1)),
               (0.55, 0.58, 0.65), "Skip", active=False),
    ])


def common_documents(kit):
    return {SECTION_WINDOW: section_window(kit),
            LEVEL_SELECTION_WINDOW: level_selection_window(kit),
            LEVEL_WINDOW: level_window(kit)}


def common_fields(kit):
    return {"SelectSectionWindow": kit.reference(SECTION_WINDOW),
            "SelectLevelWindow": kit.reference(LEVEL_SELECTION_WINDOW),
            "LevelWindow": kit.reference(LEVEL_WINDOW)}


# ---- animator controllers -----------------------------------------------------------------------

def active_clip(name, shown, all_objects, length=0.1, wrap="Once", extra=()):
    """A clip that shows `shown` and hides the rest of `all_objects` (every state of a layer
    writes the same objects, so no state leaves another's object on)."""
    curves = [{"path": path, "type": "GameObject", "property": "m_IsActive",
               "keys": [[0, 1 if path in shown else 0]]} for path in all_objects]
    return {"name": name, "length": length, "wrapMode": wrap, "curves": curves + list(extra),
            "events": []}


def scale_curves(path, keys):
    return [{"path": path, "type": "Transform", "property": "m_LocalScale." + axis,
             "keys": [list(k) for k in keys]} for axis in ("x", "y")]


def on(parameter, mode="If", threshold=None):
    condition = {"mode": mode, "parameter": parameter}
    if threshold is not None:
        condition["threshold"] = threshold
    return condition


def any_state(to, *conditions):
    return {"to": to, "duration": 0.0, "canTransitionToSelf": False,
            "conditions": list(conditions)}


BODIES = ["BodyGrey", "Body2", "Body3", "Body4"]
STARS = ["Stars/Star1", "Stars/Star2", "Stars/Star3"]


def balloon_controller():
    """The balloon's looks: its colour ("Balloon_color" 2 glowing yellow, 3 blue, 4 green, grey
    otherwise), the glow, the scroll it carries until dropped, and its stars."""
    parameters = [{"name": "Balloon_color", "type": "Int"}, {"name": "Glowed", "type": "Bool"},
                  {"name": "Have_scroll", "type": "Bool"}, {"name": "Show_stars", "type": "Bool"},
                  {"name": "Stars_count", "type": "Int"},
                  {"name": "Drop_scroll_left", "type": "Trigger"},
                  {"name": "Drop_scroll_right", "type": "Trigger"}]
    colours = [("Grey", "BodyGrey", None), ("Yellow", "Body2", 2), ("Blue", "Body3", 3),
               ("Green", "Body4", 4)]
    clips = [active_clip(name, [body], BODIES) for name, body, _ in colours]
    clips += [active_clip("GlowOff", [], ["Glow"]), active_clip("GlowOn", ["Glow"], ["Glow"])]
    drop = lambda name, x: active_clip(name, ["Scroll"], ["Scroll"], 0.6, extra=[  # noqa: E731
        {"path": "Scroll", "type": "Transform", "property": "m_LocalPosition." + axis,
         "keys": keys} for axis, keys in (("x", [[0, 0.9], [0.6, x]]),
                                          ("y", [[0, -0.9], [0.6, -6.0]]))])
    clips += [active_clip("NoScroll", [], ["Scroll"]),
              active_clip("Scroll", ["Scroll"], ["Scroll"], extra=[
                  {"path": "Scroll", "type": "Transform", "property": "m_LocalPosition." + axis,
                   "keys": [[0, value]]} for axis, value in (("x", 0.9), ("y", -0.9))]),
              drop("DropLeft", -1.5), drop("DropRight", 3.3)]
    clips += [active_clip("Stars%d" % n, STARS[:n], STARS) for n in range(4)]
    return {
        "name": "MarwenBalloon", "parameters": parameters, "clips": clips,
        "layers": [
            {"name": "Base Layer", "defaultState": "Grey",
             "states": [{"name": name, "motion": name, "transitions": []}
                        for name, _, _ in colours],
             "anyStateTransitions": [any_state(name, on("Balloon_color", "Equals", value))
                                     for name, _, value in colours if value is not None]},
            {"name": "Glow", "defaultWeight": 1.0, "defaultState": "Off",
             "states": [{"name": "Off", "motion": "GlowOff", "transitions": [
                 {"to": "On", "duration": 0.0, "conditions": [on("Glowed")]}]},
                 {"name": "On", "motion": "GlowOn", "transitions": [
                     {"to": "Off", "duration": 0.0, "conditions": [on("Glowed", "IfNot")]}]}]},
            {"name": "Scroll", "defaultWeight": 1.0, "defaultState": "None",
             "states": [
                 {"name": "None", "motion": "NoScroll", "transitions": [
                     {"to": "Holding", "duration": 0.0, "conditions": [on("Have_scroll")]}]},
                 {"name": "Holding", "motion": "Scroll", "transitions": [
                     {"to": "DroppedLeft", "duration": 0.0,
                      "conditions": [on("Drop_scroll_left")]},
                     {"to": "DroppedRight", "duration": 0.0,
                      "conditions": [on("Drop_scroll_right")]}]},
                 {"name": "DroppedLeft", "motion": "DropLeft", "transitions": []},
                 {"name": "DroppedRight", "motion": "DropRight", "transitions": []}]},
            {"name": "Stars", "defaultWeight": 1.0, "defaultState": "Stars0",
             "states": [{"name": "Stars%d" % n, "motion": "Stars%d" % n, "transitions": []}
                        for n in range(4)],
             "anyStateTransitions": [any_state("Stars%d" % n, on("Show_stars"),
                                               on("Stars_count", "Equals", n))
                                     for n in range(1, 4)]},
        ]}


def heroes_controller():
    """The heroes: idle, walking while "Move", facing left while "Flip", one holding a scroll
    while "Have_scroll"; "Jump" is their hop into the balloon, whose end ("JumpCompleted", at
    90 %) lets the balloon rise."""
    parameters = [{"name": name, "type": "Bool"}
                  for name in ("Flip", "Move", "Have_scroll", "Jump")]
    clips = [
        {"name": "Idle", "length": 1.0, "wrapMode": "Loop",
         "curves": scale_curves("Face/Body", [(0, 1.0), (1.0, 1.0)]), "events": []},
        {"name": "Walk", "length": 0.5, "wrapMode": "Loop",
         "curves": scale_curves("Face/Body", [(0, 1.0), (0.25, 1.06), (0.5, 1.0)]),
         "events": []},
        {"name": "Jump", "length": 0.6, "wrapMode": "Once",
         "curves": scale_curves("Face/Body", [(0, 1.0), (0.2, 0.8), (0.45, 1.2), (0.6, 1.0)]),
         "events": []},
        {"name": "Right", "length": 0.1, "wrapMode": "Once", "events": [], "curves": [
            {"path": "Face", "type": "Transform", "property": "m_LocalScale.x",
             "keys": [[0, 1.0]]}]},
        {"name": "Left", "length": 0.1, "wrapMode": "Once", "events": [], "curves": [
            {"path": "Face", "type": "Transform", "property": "m_LocalScale.x",
             "keys": [[0, -1.0]]}]},
        active_clip("NoScroll", [], ["Face/Body/Scroll"]),
        active_clip("Scroll", ["Face/Body/Scroll"], ["Face/Body/Scroll"]),
    ]
    return {
        "name": "MarwenHeroes", "parameters": parameters, "clips": clips,
        "layers": [
            {"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "motion": "Idle", "transitions": [
                    {"to": "Walk", "duration": 0.0, "conditions": [on("Move")]}]},
                {"name": "Walk", "motion": "Walk", "transitions": [
                    {"to": "Idle", "duration": 0.0, "conditions": [on("Move", "IfNot")]}]},
                {"name": "Jump", "motion": "Jump", "tag": "Jump",
                 "behaviours": [{"type": REACTOR,
                                 "fields": {"normalizedTime": 0.9, "_tag": "JumpCompleted"}}],
                 "transitions": [{"to": "InBalloon", "exitTime": 1.0, "hasExitTime": True}]},
                {"name": "InBalloon", "motion": "Idle", "transitions": []}],
             "anyStateTransitions": [any_state("Jump", on("Jump"))]},
            {"name": "Flip", "defaultWeight": 1.0, "defaultState": "Right", "states": [
                {"name": "Right", "motion": "Right", "transitions": [
                    {"to": "Left", "duration": 0.0, "conditions": [on("Flip")]}]},
                {"name": "Left", "motion": "Left", "transitions": [
                    {"to": "Right", "duration": 0.0, "conditions": [on("Flip", "IfNot")]}]}]},
            {"name": "Scroll", "defaultWeight": 1.0, "defaultState": "None", "states": [
                {"name": "None", "motion": "NoScroll", "transitions": [
                    {"to": "Holding", "duration": 0.0, "conditions": [on("Have_scroll")]}]},
                {"name": "Holding", "motion": "Scroll", "transitions": [
                    {"to": "None", "duration": 0.0,
                     "conditions": [on("Have_scroll", "IfNot")]}]}]},
        ]}


# ---- the level map ------------------------------------------------------------------------------

def circle(kit, name, diameter, colour, position=(0.0, 0.0, 0.0), order=10, active=True):
    value = kit.sprite(name, (diameter, diameter), colour, position, order, "Circle")
    if not active:
        value["active"] = False
    return value


def panel(kit, name, size, colour, position=(0.0, 0.0, 0.0), order=10, active=True):
    value = kit.sprite(name, size, colour, position, order)
    if not active:
        value["active"] = False
    return value


def balloon(kit, section):
    """The balloon template: a basket on a string under the balloon, its four colours, the glow,
    the scroll, three stars, the title and the three icons."""
    root = "Content/Balloon/"
    bodies = [("BodyGrey", "#B4BAC6"), ("Body2", "#F2C94C"), ("Body3", "#56CCF2"),
              ("Body4", "#6FCF97")]
    stars = [kit.node("Star%d" % (n + 1), ((n - 1) * 0.55, 0.0, 0.0), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Star"},
                 drawMode="Sliced", size={"x": 0.5, "y": 0.5}, color="#F2994A",
                 sortingOrder=16)], active=False) for n in range(3)]
    renderers = [kit.ref(root + name, "Platform.SpriteRenderer") for name, _ in bodies]
    return kit.node("Balloon", (0.0, 0.0, 0.0), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"}, drawMode="Sliced",
                 size={"x": 0.06, "y": 1.2}, color="#8A8F99", sortingOrder=8),
        kit.comp("Platform.BoxCollider2D", size={"x": 2.2, "y": 3.4},
                 offset={"x": 0.0, "y": 0.2}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.Animator", controller=kit.asset(
            section_file(section, "Animations/MarwenBalloon.controller"), section.bundle)),
        kit.comp(INFORMER + "MarwenSelectLevelItemHierarchy",
                 Animator=kit.ref("Content/Balloon", "Platform.Animator"),
                 Title=kit.ref(root + "Title", TEXT_WORLD),
                 Button=kit.ref("Content/Balloon", "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 LockedIcon=kit.ref(root + "LockedIcon"),
                 ComingSoonIcon=kit.ref(root + "ComingSoonIcon"),
                 VideoIcon=kit.ref(root + "VideoIcon"),
                 Renderers=renderers)], [
        circle(kit, "Glow", 2.3, "#FFF3B0", (0.0, 0.9, 0.0), order=9, active=False),
    ] + [kit.module("art_content").thing(kit, "BalloonEnvelope", (2.0, 2.0), (0.0, 0.75, 0.0),
                                         order=10, colour=colour, node=name,
                                         active=name == "BodyGrey")
         for name, colour in bodies] + [
        kit.picture("Basket", "Basket", 0.9, (0.0, -0.8, 0.0), order=11),
        kit.picture("Scroll", "Scroll", 0.7, (0.9, -0.9, 0.0), order=12, active=False),
        kit.node("Stars", (0.0, 1.45, 0.0), [], stars),
        kit.text("Title", "", 9, (0.0, 0.8, 0.0), "#FFFFFF", order=15),
        kit.node("LockedIcon", (0.0, 0.9, 0.0), [], [
            kit.sprite("Lock", (1.0, 1.0), "#FFFFFF", order=13, picture="Lock")], active=False),
        kit.node("ComingSoonIcon", (0.0, 0.9, 0.0), [], [
            kit.sprite("Hourglass", (0.9, 0.9), "#FFFFFF", order=15, picture="Hourglass")],
            active=False),
        kit.node("VideoIcon", (0.0, 0.9, 0.0), [], [
            panel(kit, "Screen", (0.9, 0.65), "#2D3142", order=13),
            icon_node("Play", 0.55, order=15, node="Play")], active=False),
    ])


def heroes(kit, section):
    def hero(name, x, character):
        return kit.node(name, (x, 0.0, 0.0), [], [
            kit.module("art_content").character(kit, character, 1.5, (0.0, 0.2, 0.0), order=30)])
    return kit.node("Heroes", (0.0, -2.9, 0.0), [
        kit.comp("Platform.Animator", controller=kit.asset(
            section_file(section, "Animations/MarwenHeroes.controller"), section.bundle))], [
        kit.node("Face", (0.0, 0.0, 0.0), [], [
            kit.node("Body", (0.0, 0.0, 0.0), [], [
                hero("Left", -0.5, "Sunny"), hero("Right", 0.5, "Lumo"),
                kit.picture("Scroll", "Scroll", 0.6, (0.95, -0.1, 0.0), order=33,
                            active=False)])])])


def scenery(kit, count):
    """Hills along the whole row, so the ground moves with the balloons."""
    hills = []
    for n in range(-2, int(count * BALLOON_SPACING / 4) + 3):
        colour = "#8BC34A" if n % 2 == 0 else "#7CB342"
        hills.append(circle(kit, "Hill%d" % (n + 2), 6.0, colour, (n * 4.0, -6.4, 0.0), order=-50))
    return hills


def level_map(kit, section):
    hierarchy = INFORMER + "MarwenSelectLevelViewHierarchy"
    count = max(1, len(section.levels))
    return kit.node("SelectLevelView", (0.0, 0.0, 0.0), [
        kit.comp(hierarchy,
                 ScrollPanel=kit.ref("Sky", "Velmoor.Lib.Util.DraggableBehaviour"),
                 ContentPanel=kit.ref("Content", "Platform.Transform"),
                 HeroesAnimator=kit.ref("Heroes", "Platform.Animator"),
                 ItemPrefab=kit.ref("Content/Balloon"),
                 DistanceBetweenItems=BALLOON_SPACING)], [
        kit.node("Sky", (0.0, 0.0, 5.0), [
            kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Panel"},
                     drawMode="Sliced", size={"x": 40.0, "y": 12.0}, color="#D6EEFF",
                     sortingOrder=-100),
            kit.comp("Platform.BoxCollider2D", size={"x": 40.0, "y": 12.0}),
            kit.comp("Velmoor.Lib.Util.DraggableBehaviour")]),
        kit.node("Content", (0.0, 0.0, 0.0), [], scenery(kit, count) + [balloon(kit, section)]),
        heroes(kit, section),
    ])


# ---- the result view ----------------------------------------------------------------------------

def mascot_png(kit):
    """The result view's mascot: Lumo, on the square page its skeleton shows whole."""
    return kit.module("art_content").png(kit.module("art_content").MASCOT, 160, 160)


def mascot():
    return {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "width": 300, "height": 300}}}}],
        "atlas": [{"texture": "MarwenMascot.png"}],
        "animations": [
            {"name": "Stars_one", "duration": 1.2, "bones": {"body": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 0.6, "angle": -8}, {"time": 1.2, "angle": 0}]}}},
            {"name": "Stars_two_and_more", "duration": 0.8, "bones": {"body": {"translate": [
                {"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 60},
                {"time": 0.8, "x": 0, "y": 0}]}}}]}


def result_view(kit, section):
    informer = INFORMER + "MarwenLevelResultViewInformer"
    folder = section_folder(section)
    star = {"asset": "Sampler/Star"}
    place = [(-320, 180), (0, 220), (320, 180)]
    backs = [kit.ui("Back%d" % i, kit.rect((260, 260), place[i]), [
        kit.comp("Platform.Image", m_Sprite=star, m_Color=kit.color(0.85, 0.85, 0.85),
                 m_RaycastTarget=False)]) for i in range(3)]
    stars = [kit.ui("Star%d" % i, kit.rect((260, 260), place[i]), [
        kit.comp("Platform.Image", m_Sprite=star, m_Color=kit.color(0.95, 0.76, 0.2),
                 m_RaycastTarget=False, m_Type="Filled", m_FillMethod="Horizontal",
                 m_FillAmount=0.0)]) for i in range(3)]
    return kit.ui("LevelResultView", kit.stretch(), [
        kit.comp("Platform.AudioSource", playOnAwake=False),
        kit.comp(informer, _winObj=kit.ref("Panel/Win"), _loseObj=kit.ref("Panel/Lose"),
                 _stars=[kit.ref("Panel/Stars/Star%d" % i, "Platform.Image") for i in range(3)],
                 _text=kit.ref("Panel/Text", LOCALIZED),
                 _mossel=kit.ref("Panel/Mascot", "Platform.SkeletonGraphic"),
                 _showDuration=3.0, _textsKeys=RESULT_KEYS,
                 _audioSource=kit.ref("", "Platform.AudioSource"),
                 _starSounds=[kit.asset(folder + "Sounds/Star%d.wav" % (i + 1), section.bundle)
                              for i in range(3)],
                 _winSound=kit.asset(folder + "Sounds/Win.wav", section.bundle),
                 _looseSound=kit.asset(folder + "Sounds/Lose.wav", section.bundle))], [
        kit.ui("Shade", kit.stretch(), [kit.image(kit.color(0.1, 0.1, 0.2, 0.6))]),
        kit.ui("Panel", kit.rect((2000, 1300)), [kit.image(kit.color(0.98, 0.95, 0.86))], [
            kit.ui("Win", kit.rect((1800, 200), (0, 520)),
                   [kit.label("Hooray!", 110, rgba(kit, (0.15, 0.6, 0.35)))]),
            kit.ui("Lose", kit.rect((1800, 200), (0, 520)),
                   [kit.label("Keep going!", 110, rgba(kit, (0.85, 0.35, 0.3)))], active=False),
            kit.ui("Stars", kit.rect((1200, 400), (0, 120)), [], backs + stars),
            kit.ui("Mascot", kit.rect((300, 300), (-700, -300)), [
                kit.comp("Platform.SkeletonGraphic", skeletonDataAsset=kit.asset(
                    folder + "UI/MarwenMascot.json", section.bundle))]),
            kit.ui("Text", kit.rect((1400, 200), (0, -200)),
                   localized(kit, "Panel/Text", 80, DARK)),
            button(kit, "NextButton", kit.rect((360, 220), (0, -480)), (0.15, 0.6, 0.35), "Next",
                   on_click=kit.call(kit.ref("", informer), "OnNextButtonPressedHandler")),
        ])])


def chime(kit, seconds, frequency, glide=0.0):
    return kit.tone(seconds, frequency, rate=11025, volume=0.2, glide=glide)


def section_documents(kit, section):
    folder = section_folder(section)
    documents = {
        folder + "SelectLevelView.prefab": level_map(kit, section),
        folder + "LevelResultView.prefab": result_view(kit, section),
        folder + "Animations/MarwenBalloon.controller": balloon_controller(),
        folder + "Animations/MarwenHeroes.controller": heroes_controller(),
        folder + "UI/MarwenMascot.json": mascot(),
        folder + "UI/MarwenMascot.png": mascot_png(kit),
        folder + "Sounds/Win.wav": chime(kit, 0.6, 523, 0.5),
        folder + "Sounds/Lose.wav": chime(kit, 0.6, 392, -0.3),
    }
    for n in range(3):
        documents[folder + "Sounds/Star%d.wav" % (n + 1)] = chime(
            kit, 0.25, 660 * math.pow(2, n / 6.0))
    return documents


def section_fields(kit, section):
    folder = section_folder(section)
    return {"SelectLevelView": kit.reference(folder + "SelectLevelView.prefab", section.bundle),
            "LevelResultView": kit.reference(folder + "LevelResultView.prefab", section.bundle)}
