"""The chemistry game's element table, for make_chemistry_content.py: the table's view template
"Chemistry/UI/ElementTableView.prefab" (a background, the mentor, the character strip above the
cell strip with its two arrows, and the two item templates), and one character per element,
"Chemistry/Characters/<Name>Character.prefab", with its animator controller (the "Tap", "Selected",
"SetupPose" and "Morphing" parameters and the state tagged "SayName" that lets the character say
its name). All of it lives in the game's bundle; writes only its own files."""

VIEW = "UI/ElementTableView.prefab"
CONTROLLER = "Animations/TableCharacter.controller"
REACTOR = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
SNAPPER = "Quarn.Engine.UI.ScrollViewElementSnapper"
CHARACTER_ITEM = "Templates/Character"
CELL_ITEM = "Templates/Cell"
# The root UI's canvas is 2048 units high (3641 wide at 16:9); the layout below is drawn for
# 720 and scaled by S.
S = 2048 / 720.0
WIDTH = 3641
# Item sizes and gaps of the two strips; the strips' items are matched by index, so their
# paddings put the first and last item of each at the snap point.
CHARACTER_SIZE, CHARACTER_GAP = 300, 60
CELL_SIZE, CELL_GAP = 150, 30


def u(*values):
    """Layout values drawn for 720 units high, in canvas units."""
    scaled = tuple(int(round(v * S)) for v in values)
    return scaled[0] if len(scaled) == 1 else scaled


def character_file(element):
    return "Characters/%sCharacter.prefab" % element.name


def clip(name, seconds, keys=None, wrap="Once"):
    curves = []
    if keys:
        for prop in ("m_LocalScale.x", "m_LocalScale.y"):
            curves.append({"path": "", "type": "Transform", "property": prop,
                           "keys": [list(k) for k in keys]})
    return {"name": name, "length": seconds, "wrapMode": wrap, "curves": curves, "events": []}


def controller():
    """Idle until tapped; "Tap" swells the character and, near its end, says the name ("SayName");
    "Morphing" is the short greeting of a centred character. "Selected" holds it swollen while set;
    "SetupPose" keeps a not completed character still."""
    on = lambda parameter: [{"mode": "If", "parameter": parameter}]  # noqa: E731
    return {
        "name": "TableCharacter",
        "parameters": [{"name": "Tap", "type": "Trigger"}, {"name": "Morphing", "type": "Trigger"},
                       {"name": "Selected", "type": "Bool"}, {"name": "SetupPose", "type": "Bool"}],
        "clips": [clip("Idle", 1.0, wrap="Loop"),
                  clip("Tap", 0.8, [(0, 1.0), (0.3, 1.2), (0.8, 1.1)]),
                  clip("Selected", 1.0, [(0, 1.1), (0.5, 1.15), (1.0, 1.1)], wrap="Loop"),
                  clip("Morphing", 0.5, [(0, 1.0), (0.25, 1.1), (0.5, 1.0)])],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": "Idle", "transitions": []},
            {"name": "Tap", "motion": "Tap",
             "behaviours": [{"type": REACTOR,
                             "fields": {"normalizedTime": 0.9, "_tag": "SayName"}}],
             "transitions": [{"to": "Selected", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Selected", "motion": "Selected", "transitions": [
                {"to": "Idle", "conditions": [{"mode": "IfNot", "parameter": "Selected"}]}]},
            {"name": "Morphing", "motion": "Morphing",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]},
        ], "anyStateTransitions": [
            {"to": "Tap", "duration": 0.0, "conditions": on("Tap")},
            {"to": "Morphing", "duration": 0.0, "conditions": on("Morphing")}]}]}


def character(kit, element):
    """The element's drawn character with its symbol on its belly and its name below."""
    c = kit
    return c.ui(element.name + "Character", c.rect(u(240, 240)), [
        c.comp("Platform.Image", m_Sprite=c.asset(c.CHARACTER % element.name),
               m_Color=c.color(1, 1, 1), m_RaycastTarget=False),
        c.comp("Platform.Animator", controller=c.asset(CONTROLLER))], [
        c.ui("Symbol", c.rect(u(120, 70), u(0, -48)),
             [c.label(element.symbol, u(48), hex_colour(c.SYMBOL_INK))]),
        c.ui("Name", c.rect(u(260, 50), u(0, -145)),
             [c.label(element.name, u(30), c.color(0.2, 0.3, 0.5))]),
    ])


def hex_colour(text):
    value = text.lstrip("#")
    r, g, b = (int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return {"r": round(r, 4), "g": round(g, 4), "b": round(b, 4), "a": 1.0}


def strip(kit, name, y, height, item_size, gap, arrows=False):
    """A horizontal scroll view with its snapper; the content is laid out left to right and padded
    so that its first and last items can reach the centre."""
    c = kit
    content = name + "/Viewport/Content"
    pad = (WIDTH - u(item_size)) // 2
    components = [
        c.image(c.color(1, 1, 1, 0.01)),
        c.comp("Platform.ScrollRect", content=c.ref(content, "Platform.RectTransform"),
               viewport=c.ref(name + "/Viewport", "Platform.RectTransform"),
               horizontal=True, vertical=False),
        c.comp(SNAPPER, _smoothTime=0.2, _normalizedSnapTargetPosition=0.5)]
    if arrows:
        components.append(c.comp("Quarn.Engine.UI.ScrollRectScript", _scrollAmount=0.01))
    children = [c.ui("Viewport", c.stretch(), [c.image(c.color(1, 1, 1, 0.01)),
                                               c.comp("Platform.RectMask2D")], [
        c.ui("Content", c.rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
            c.comp("Platform.HorizontalLayoutGroup", m_Spacing=u(gap),
                   m_Padding={"left": pad, "right": pad, "top": 0, "bottom": 0},
                   m_ChildAlignment="MiddleLeft", m_ChildControlWidth=False,
                   m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                   m_ChildForceExpandHeight=False),
            c.comp("Platform.ContentSizeFitter", m_HorizontalFit="PreferredSize")])])]
    return c.ui(name, c.rect((0, u(height)), (0, u(y)), (0, 0.5), (1, 0.5)), components, children)


def arrow(kit, name, x, side, icon):
    c = kit
    return c.ui(name, c.rect(u(110, 110), u(x, -230)), [
        c.image(c.color(0.18, 0.5, 0.93)),
        c.comp("Quarn.Engine.UI.ScrollButton",
               scrollRectScript=c.ref("Cells", "Quarn.Engine.UI.ScrollRectScript"),
               isDownButton=side)], [
        c.icon_child(icon)])


def templates(kit):
    c = kit
    cell_path = CELL_ITEM
    character_item = c.ui("Character", c.rect(u(CHARACTER_SIZE, CHARACTER_SIZE)), [
        c.image(c.color(1, 1, 1, 0.01)),
        c.comp("Platform.Button"),
        c.comp(c.NS + "ChemistryCharacterScrollItem",
               _characterPosition=c.ref(CHARACTER_ITEM + "/Position", "Platform.Transform"),
               _question=c.ref(CHARACTER_ITEM + "/Question"),
               _standardColor=c.color(1, 1, 1), _disabledColor=c.color(0.55, 0.55, 0.6))], [
        c.ui("Position", c.rect(u(0, 0))),
        c.ui("Question", c.rect(u(120, 120), u(100, 100)), [c.picture_image("QuestionMark")]),
    ], active=False)
    cell_item = c.ui("Cell", c.rect(u(CELL_SIZE, CELL_SIZE)), [
        c.image(c.color(1, 1, 1)),
        c.comp("Platform.Button"),
        c.comp(c.NS + "ChemistryElementScrollItem",
               _elementIndex=c.ref(cell_path + "/Number", "Platform.RichTextUI"),
               _shortName=c.ref(cell_path + "/Symbol", "Platform.RichTextUI"),
               _backFill=c.ref(cell_path, "Platform.Image"),
               _question=c.ref(cell_path + "/Question"),
               _progress=c.ref(cell_path + "/Progress", "Platform.Image"))], [
        c.ui("Number", c.rect(u(130, 40), u(-10, 48)), [c.label("", u(30), c.color(0.15, 0.15, 0.2),
                                                             align="Left")]),
        c.ui("Symbol", c.rect(u(140, 90), u(0, -10)),
             [c.label("", u(70), c.color(0.15, 0.15, 0.2))]),
        c.ui("Question", c.rect(u(50, 50), u(50, 50)), [c.picture_image("QuestionMark")]),
        c.ui("Progress", c.stretch(), [c.comp("Platform.Image", m_Color=c.color(0.1, 0.1, 0.2, 0.6),
                                             m_RaycastTarget=False, m_Type="Filled",
                                             m_FillAmount=0.0)], active=False),
    ], active=False)
    return c.ui("Templates", c.rect(u(0, 0)), [], [character_item, cell_item])


def view(kit):
    c = kit
    menu = c.NS + "ChemistryElementMenuInformer"
    # Top right: the root screen's close button holds the top left.
    mentor = c.ui("Mentor", c.rect(u(160, 160), u(540, 250)), [
        c.picture_image("Scientist"),
        c.comp("Velmoor.App.BubbleMentorController", _autoHide=True)])
    return c.ui("ElementTableView", c.stretch(), [
        c.image(c.color(0.86, 0.94, 1.0)),
        c.comp(menu,
               _bubbleMentorController=c.ref("Mentor", "Velmoor.App.BubbleMentorController"),
               _mentorNamingDelay=2.0,
               _elementCharacterPrefab=c.ref(CHARACTER_ITEM, c.NS + "ChemistryCharacterScrollItem"),
               _elementCharacterScroll=c.ref("Characters", "Platform.ScrollRect"),
               _elementPrefab=c.ref(CELL_ITEM, c.NS + "ChemistryElementScrollItem"),
               _elementItemScroll=c.ref("Cells", "Platform.ScrollRect"))], [
        c.ui("Title", c.rect(u(900, 90), u(0, 300)),
             [c.label("Chemistry", u(60), c.color(0.2, 0.3, 0.5))]),
        mentor,
        strip(kit, "Characters", 60, 340, CHARACTER_SIZE, CHARACTER_GAP),
        strip(kit, "Cells", -230, 180, CELL_SIZE, CELL_GAP, arrows=True),
        arrow(kit, "Previous", -560, "Left", "Previous"),
        arrow(kit, "Next", 560, "Right", "Forward"),
        templates(kit),
    ])


def table_view(kit):
    return VIEW


def level_settings(kit, element):
    return {"CharacterMenuReference": kit.reference(character_file(element))}


def documents(kit):
    files = {VIEW: view(kit), CONTROLLER: controller()}
    for element in kit.ELEMENTS:
        files[character_file(element)] = character(kit, element)
    return files
