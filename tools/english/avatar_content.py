"""The English game's avatar, for make_english_content.py: the avatar's template
("Wordvale/Avatar/Avatar.prefab"), its animator controller with every parameter the avatar
controller writes and the "Base Layer.TeethCleaning" state, its materials with the dirt overlay's
"_DetailColor", the items per part kind with their material and attachment changers, the items'
collector and the avatar description with its levels, awards and border colours.

The avatar is drawn from simple shapes: a robot cat whose parts are sprites of the resources'
"Sampler" shapes. Its root carries the hierarchy and the pointer proxy; "RobotModel" carries the
animator and the sorting group, and below it two discs of colliders over the body and the head;
"cat_head" is the head that SetDirtyBody names; "cat_body", "cat_head" and "board" are the Body,
Head and Howerboard meshes; "cat_teeth" is the head's skinned mesh renderer (the teeth its
submesh 2, baked by tooth cleaning); "HatSlot", "ItemsSlot" and "HowerboardSlot" are the
attachment points."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402
from pictures import picture_asset  # noqa: E402

AVATAR = "Wordvale/Avatar/"
TEMPLATE_PATH = AVATAR + "Avatar.prefab"
CONTROLLER_PATH = AVATAR + "Animations/Avatar.controller"
DESCRIPTION_PATH = AVATAR + "AvatarDescription.asset"
CATEGORY_PATH = AVATAR + "Items/Items.asset"
# The head's skinned mesh: nothing drawn (no material), only baked by the bathroom's tooth
# cleaning, whose teeth are its submesh 2 (the dirt overlay's uv over the mouth).
HEAD_MESH_PATH = AVATAR + "Meshes/Head.mesh"
SHADER = "Wordvale/Avatar"

TRIGGERS = ["Tap", "Swipe", "Shake", "Sad", "Answer"]
BOOLS = ["Talk", "Listening", "Thinking", "Seating", "DirtyTooth", "IdleVariantEnabled",
         "SleepStart", "SleepStop"]
INTS = ["AnswerVariant", "EatState", "UnderWaterVariant", "SadnessVariant"]

# The parts' own colours, and the materials the items swap in: (name, colour).
MATERIALS = [("Body", (0.55, 0.6, 0.68)), ("Head", (0.62, 0.67, 0.75)),
             ("Board", (0.35, 0.35, 0.4)), ("BodyBlue", (0.3, 0.5, 0.9)),
             ("BodyGreen", (0.35, 0.75, 0.4)), ("HeadStriped", (0.95, 0.7, 0.3))]

# Items: (name, part kind, changer). A material changer swaps the part's own material for
# another; an attachment clones a template into a slot, maybe hiding a mesh meanwhile.
ITEMS = [
    ("CapRed", "Hat", ("prefab", "Hat", None, "Cap", "#E53935")),
    ("Crown", "Hat", ("prefab", "Hat", None, "Crown", "#FDD835")),
    ("HeadStriped", "Head", ("material", "Head", "HeadStriped")),
    ("BodyBlue", "Body", ("material", "Body", "BodyBlue")),
    ("BodyGreen", "Body", ("material", "Body", "BodyGreen")),
    ("Balloon", "Items", ("prefab", "Items", None, "Balloon", "#EC407A")),
    ("BoardRocket", "Howerboard", ("prefab", "Howerboard", "Howerboard", "Rocket", "#7E57C2")),
]

# The levels: (level, experience threshold, awarded items). The player progress reads the
# threshold of the entry whose index is the current level.
LEVELS = [(1, 0, ["CapRed", "BodyBlue"]), (2, 100, ["Balloon"]), (3, 150, ["HeadStriped", "Crown"]),
          (4, 200, ["BodyGreen"]), (5, 250, ["BoardRocket"])]
# What the shop shows for each item: a picture of the library, or ("drawn", colour) for a
# colour the avatar's part takes (a shirt for the body, a striped face for the head).
SHOP_PICTURES = {"CapRed": "Cap", "Crown": "Crown", "Balloon": "Balloon",
                 "BoardRocket": "Rocket", "HeadStriped": ("head", (0.95, 0.7, 0.3)),
                 "BodyBlue": ("shirt", (0.3, 0.5, 0.9)), "BodyGreen": ("shirt", (0.35, 0.75, 0.4))}
# What an attachment puts on the avatar: its picture and size.
ATTACHMENTS = {"Cap": ("Cap", 0.9), "Crown": ("Crown", 0.8), "Balloon": ("Balloon", 0.9),
               "Rocket": ("Rocket", 1.2)}
SHOP_SIZE = 192
BORDERS = {"Hat": (0.94, 0.33, 0.31), "Head": (1.0, 0.65, 0.15), "Body": (0.26, 0.65, 0.96),
           "Items": (0.67, 0.28, 0.74), "Howerboard": (0.15, 0.65, 0.6)}


def text_bytes(document):
    """A document the bundles keep under its own extension (materials, controllers)."""
    return (json.dumps(document, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def rgba(values, alpha=1.0):
    return {"r": values[0], "g": values[1], "b": values[2], "a": alpha}


def material(colour):
    return {"shader": SHADER,
            "properties": {"_Color": [colour[0], colour[1], colour[2], 1.0],
                           "_DetailColor": [1.0, 1.0, 1.0, 0.0]}}


def controller():
    """Idle between the speaking states; the triggers play their moves from any state and go
    back; the bools hold their states while set."""
    def clip(name, length, curves, loop=True):
        return {"name": name, "length": length, "wrapMode": "Loop" if loop else "Once",
                "curves": curves, "events": []}

    def curve(path, prop, keys):
        return {"path": path, "type": "Transform", "property": prop,
                "keys": [[t, v] for t, v in keys]}

    def bob(path, height, length):
        return curve(path, "m_LocalPosition.y",
                     [(0, height), (length / 2, height + 0.08), (length, height)])

    # The model root is where the screens place and scale the avatar (AvatarController.DoMove):
    # no clip animates it, or the animator's defaults would hold it in place.
    clips = [
        clip("Idle", 2.0, [bob("cat_head", 1.3, 2.0)]),
        clip("Talk", 0.4, [curve("cat_head", "m_LocalScale.y", [(0, 1), (0.2, 0.92), (0.4, 1)])]),
        clip("Listening", 1.0, [curve("cat_head", "m_LocalScale.x", [(0, 1), (0.5, 1.06), (1, 1)])]),
        clip("Thinking", 1.2, [bob("cat_head", 1.3, 1.2)]),
        clip("Hello", 0.6, [curve("cat_body", "m_LocalPosition.y", [(0, 0), (0.3, 0.3), (0.6, 0)])],
             False),
        clip("Answer", 0.8, [curve("cat_body", "m_LocalScale.y", [(0, 1), (0.4, 1.15), (0.8, 1)])],
             False),
        clip("Swipe", 0.6, [curve("cat_body", "m_LocalScale.x", [(0, 1), (0.3, -1), (0.6, 1)])],
             False),
        clip("Shake", 0.6, [curve("cat_body", "m_LocalPosition.x",
                                  [(0, 0), (0.15, 0.2), (0.3, -0.2), (0.45, 0.2), (0.6, 0)])],
             False),
        clip("Sad", 1.0, [curve("cat_head", "m_LocalPosition.y", [(0, 1.3), (0.5, 1.1), (1, 1.3)])],
             False),
        clip("TeethCleaning", 1.0, [bob("cat_head", 1.3, 1.0)]),
        clip("Sleep", 3.0, [curve("cat_head", "m_LocalPosition.y", [(0, 1.2), (1.5, 1.15), (3, 1.2)])]),
        clip("Eat", 0.5, [curve("cat_head", "m_LocalScale.y", [(0, 1), (0.25, 1.1), (0.5, 1)])]),
    ]

    def to(state, *conditions, exit_time=None):
        transition = {"to": state, "conditions": list(conditions)}
        if exit_time is not None:
            transition["exitTime"] = exit_time
        return transition

    def flag(name, on=True):
        return {"mode": "If" if on else "IfNot", "parameter": name}

    def back():
        return [to("Idle", exit_time=1.0)]

    states = [
        {"name": "Idle", "motion": "Idle", "transitions": [
            to("Talk", flag("Talk")), to("Listening", flag("Listening")),
            to("Thinking", flag("Thinking")), to("TeethCleaning", flag("DirtyTooth")),
            to("Sleep", flag("SleepStart")),
            to("Eat", {"mode": "Equals", "parameter": "EatState", "threshold": 2})]},
        {"name": "Talk", "motion": "Talk", "transitions": [to("Idle", flag("Talk", False))]},
        {"name": "Listening", "motion": "Listening",
         "transitions": [to("Idle", flag("Listening", False))]},
        {"name": "Thinking", "motion": "Thinking",
         "transitions": [to("Idle", flag("Thinking", False))]},
        {"name": "Hello", "motion": "Hello", "transitions": back()},
        {"name": "Answer", "motion": "Answer", "transitions": back()},
        {"name": "Swipe", "motion": "Swipe", "transitions": back()},
        {"name": "Shake", "motion": "Shake", "transitions": back()},
        {"name": "Sad", "motion": "Sad", "transitions": back()},
        {"name": "TeethCleaning", "motion": "TeethCleaning",
         "transitions": [to("Idle", flag("DirtyTooth", False))]},
        {"name": "Sleep", "motion": "Sleep", "transitions": [to("Idle", flag("SleepStop"))]},
        {"name": "Eat", "motion": "Eat",
         "transitions": [to("Idle", {"mode": "NotEqual", "parameter": "EatState",
                                     "threshold": 2})]},
    ]
    any_state = [dict(to(state, flag(trigger)), canTransitionToSelf=False)
                 for trigger, state in (("Tap", "Hello"), ("Answer", "Answer"),
                                        ("Swipe", "Swipe"), ("Shake", "Shake"), ("Sad", "Sad"))]
    parameters = ([{"name": n, "type": "Trigger"} for n in TRIGGERS]
                  + [{"name": n, "type": "Bool"} for n in BOOLS]
                  + [{"name": n, "type": "Int"} for n in INTS])
    return {"name": "Avatar", "parameters": parameters, "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                        "anyStateTransitions": any_state}]}


def head_mesh():
    """The mouth: a quad of 0.8 x 0.3 with uv over it; submeshes 0 and 1 (the face) are empty."""
    return {"vertices": [[-0.4, -0.15, 0], [-0.4, 0.15, 0], [0.4, 0.15, 0], [0.4, -0.15, 0]],
            "uv": [[0, 0], [0, 1], [1, 1], [1, 0]],
            "submeshes": [[], [], [0, 1, 2, 2, 3, 0]]}


def template(kit):
    node, comp, asset = kit.node, kit.comp, kit.asset
    ns = kit.NS

    def shape(name, shape_name, size, colour, position, order, mat=None, components=()):
        fields = {"sprite": {"asset": "Sampler/" + shape_name}, "drawMode": "Sliced",
                  "size": {"x": size[0], "y": size[1]}, "color": colour, "sortingOrder": order}
        if mat:
            fields["materials"] = [asset(AVATAR + "Materials/%s.mat" % mat)]
        return node(name, position, [comp("Platform.SpriteRenderer", **fields)] + list(components))

    def mesh(part):
        return comp(ns + "AvatarCustomPartMeshBehaviour", _part=part)

    def slot(name, slot_name, position):
        return node(name, position, [comp(ns + "AvatarCustomPartSlotBehaviour",
                                          _slotName=slot_name)])

    head = shape("cat_head", "Circle", (1.6, 1.4), "#FFFFFF", (0, 1.3, 0), 3, "Head",
                 [mesh("Head")])
    head["children"] = [
        shape("ear_left", "Circle", (0.45, 0.55), "#9EA7B8", (-0.55, 0.65, 0), 2),
        shape("ear_right", "Circle", (0.45, 0.55), "#9EA7B8", (0.55, 0.65, 0), 2),
        shape("eye_left", "Circle", (0.3, 0.3), "#263238", (-0.35, 0.1, 0), 4),
        shape("eye_right", "Circle", (0.3, 0.3), "#263238", (0.35, 0.1, 0), 4),
        slot("HatSlot", "Hat", (0, 0.85, 0)),
        node("cat_teeth", (0, -0.35, 0), [
            comp("Platform.SkinnedMeshRenderer", sharedMesh=asset(HEAD_MESH_PATH))]),
    ]
    # The body's colliders follow the model where a screen places and scales it (the hub's
    # DoMove, the bathroom's lift and scale), so taps and the washes' body check find the cat
    # as it is drawn: a disc over the body, one over the head.
    colliders = [node("BodyCollider", (0, 0, 0), [comp("Platform.CircleCollider2D", radius=0.82)]),
                 node("HeadCollider", (0, 1.3, 0), [comp("Platform.CircleCollider2D",
                                                          radius=0.78)])]
    model = node("RobotModel", (0, 0, 0), [
        comp("Platform.Animator", controller=asset(CONTROLLER_PATH)),
        comp("Platform.SortingGroup")], [
        shape("board", "Panel", (2.2, 0.35), "#FFFFFF", (0, -1.25, 0), 0, "Board", [mesh("Howerboard")]),
        shape("cat_body", "Circle", (1.5, 1.7), "#FFFFFF", (0, 0, 0), 1, "Body", [mesh("Body")]),
        head,
        slot("ItemsSlot", "Items", (1.0, 0.1, 0)),
        slot("HowerboardSlot", "Howerboard", (0, -1.25, 0)),
    ] + colliders)
    return node("Avatar", (0, 0, 0), [
        comp(ns + "AvatarHierarchy",
             EmotionAnimator={"ref": "RobotModel", "component": "Platform.Animator"},
             Animators=[{"ref": "RobotModel", "component": "Platform.Animator"}],
             ModelRoot={"ref": "RobotModel", "component": "Platform.Transform"},
             HeadMeshRenderer={"ref": "RobotModel/cat_head/cat_teeth",
                               "component": "Platform.SkinnedMeshRenderer"},
             PointerEvent={"ref": "", "component":
                           "Quarn.Components.Events.PointerEventProxyComponent"},
             PartsCustomizations=asset(CATEGORY_PATH)),
        comp("Quarn.Components.Events.PointerEventProxyComponent")],
        [model])


def item_template(kit, name, colour):
    """What an attachment puts on: the item's picture (`colour` stays the item's own mark)."""
    del colour
    picture, side = ATTACHMENTS[name]
    return kit.node(name, (0, 0, 0), [kit.comp(
        "Platform.SpriteRenderer", sprite=picture_asset(picture), drawMode="Sliced",
        size={"x": side, "y": side}, color="#FFFFFF", sortingOrder=6)])


def shop_picture(kind, rgb):
    """A shirt or a striped face in the colour an item gives the avatar's part."""
    s = SHOP_SIZE
    fill = tuple(round(255 * v) for v in rgb) + (255,)
    dark = tuple(round(160 * v) for v in rgb) + (255,)
    drawing = art.Drawing(s, s)
    if kind == "shirt":
        outline = [(0.32, 0.12), (0.42, 0.16), (0.58, 0.16), (0.68, 0.12), (0.92, 0.3),
                   (0.8, 0.46), (0.72, 0.4), (0.72, 0.9), (0.28, 0.9), (0.28, 0.4), (0.2, 0.46),
                   (0.08, 0.3)]
        drawing.polygon([(x * s, y * s) for x, y in outline], fill, outline=dark, width=s * 0.03)
        drawing.line([(0.42 * s, 0.16 * s), (0.5 * s, 0.26 * s), (0.58 * s, 0.16 * s)], dark,
                     s * 0.03)
    else:
        drawing.ellipse((0.1 * s, 0.14 * s, 0.9 * s, 0.9 * s), fill, outline=dark, width=s * 0.03)
        for x in (0.32, 0.5, 0.68):
            drawing.line([(x * s, 0.16 * s), (x * s, 0.34 * s)], dark, s * 0.05)
        for x in (0.36, 0.64):
            drawing.ellipse(((x - 0.05) * s, 0.46 * s, (x + 0.05) * s, 0.56 * s),
                            (40, 40, 50, 255))
        drawing.line([(0.4 * s, 0.7 * s), (0.5 * s, 0.76 * s), (0.6 * s, 0.7 * s)],
                     (40, 40, 50, 255), s * 0.025)
    return drawing.png("avatar shop item (%s)" % kind)


def shop_sprite(kit, name, documents):
    picture = SHOP_PICTURES[name]
    if isinstance(picture, str):
        return picture_asset(picture)
    path = AVATAR + "Items/Icons/%s.png" % name
    documents[path] = shop_picture(*picture)
    return kit.asset(path)


def items(kit):
    """The items' descriptions, their changers, templates and pictures: {path: document}."""
    ns = kit.NS
    documents = {}
    for name, part, changer in ITEMS:
        logic = AVATAR + "Items/Logic/%s.asset" % name
        if changer[0] == "material":
            documents[logic] = {"type": ns + "AvatarPartMaterialChanger", "fields": {
                "_materialToReplace": kit.reference(AVATAR + "Materials/%s.mat" % changer[1]),
                "_material": kit.reference(AVATAR + "Materials/%s.mat" % changer[2])}}
        else:
            _kind, _slot, hidden, shape_name, colour = changer
            prefab = AVATAR + "Items/Prefabs/%s.prefab" % shape_name
            documents[prefab] = item_template(kit, shape_name, colour)
            documents[logic] = {"type": ns + "AvatarPartPrefabChanger", "fields": {
                "_partRenderToTurnOff": hidden or "None",
                "_slotName": changer[1],
                "_prefab": kit.reference(prefab)}}
        documents[AVATAR + "Items/%s.asset" % name] = {
            "type": ns + "AvatarPartDescription", "fields": {
                "_customName": "", "_part": part,
                "_shopSprite": shop_sprite(kit, name, documents),
                "_logic": {"_items": [kit.asset(logic)]}}}
    documents[CATEGORY_PATH] = {"type": ns + "AvatarPartCategory", "fields": {
        "_assets": [kit.asset(AVATAR + "Items/%s.asset" % name) for name, _p, _c in ITEMS]}}
    return documents


def description(kit):
    def item(name):
        return kit.asset(AVATAR + "Items/%s.asset" % name)
    return {"type": kit.NS + "AvatarDescription", "fields": {
        "AvatarGameObject": kit.reference(TEMPLATE_PATH),
        "AvatarLevels": [{"Level": level, "Experience": experience,
                          "Awards": [item(name) for name in awards]}
                         for level, experience, awards in LEVELS],
        "PartsCustomizations": kit.asset(CATEGORY_PATH),
        "PartColors": [{"Part": part, "BorderColor": rgba(colour)}
                       for part, colour in BORDERS.items()]}}


def documents(kit):
    docs = {AVATAR + "Materials/%s.mat" % name: text_bytes(material(colour))
            for name, colour in MATERIALS}
    docs[CONTROLLER_PATH] = text_bytes(controller())
    docs[HEAD_MESH_PATH] = text_bytes(head_mesh())
    docs[TEMPLATE_PATH] = template(kit)
    docs.update(items(kit))
    docs[DESCRIPTION_PATH] = description(kit)
    return {kit.BUNDLE: docs}
