"""The dinosaur pet game's egg-care, hatching and cooking mini-games: their scenes, which the pet
world holds under "Minigames" (minigames(kit)), and their templates, pictures, animators and
sounds below the bundle's "Dino/Minigames/" folder (documents(kit)). Imported by
make_dino_content.py, which places each scene at kit.MINIGAME_ORIGINS[role].

Every scene has its own orthographic camera (size 5, drawn over the world's camera, with a 2-D
raycaster) and works with 2-D colliders; a scene's camera and root are hidden until the game
controller opens it. The voice-overs and spoken numbers are the world's (make_dino_content.py).

  EggCare:  the egg under three dirt parts (a cobweb and leaves, skeletons whose skins name what
            they are), two rows of five ropes off-screen until the dirt is gone, two buckets of
            five spots, three toy dinosaurs, a vertical progress bar and the number of toys to
            hang drawn with digit sprites.
  Birth:    the egg (a box shell that rocks on "Shake" and breaks on "Born") at the centre of the
            screen, the place of the dinosaur inside, the close button, the birth music and the
            breaking sound.
  Cooking:  twelve ingredient items on the table, the fire at the centre (the drop zone, radius
            1.9), the recipe row on a world canvas, and the templates of its pictures, plus sign
            and labels.
"""

FOLDER = "Minigames/"
CARE, BIRTH, COOKING = "EggCare", "Birth", "Cooking"
CAMERA_SIZE = 5.0
# In front of everything the scenes put at z 0, the toys hung at z -10 included.
CAMERA_Z = -20.0
TOYS = [("Green", (0.35, 0.75, 0.35)), ("Orange", (0.98, 0.6, 0.2)), ("Blue", (0.3, 0.5, 0.92))]
# What each toy dinosaur is (tools/art/pictures.py).
TOY_PICTURES = {"Green": "Sauropod", "Orange": "TRex", "Blue": "Dragon"}
ROPE_XS = [-5.0, -2.5, 0.0, 2.5, 5.0]
BACK_ROW_Y, FRONT_ROW_Y, ROPE_TOP = 2.2, 0.4, 4.6
TABLE_ITEMS = 12


def path(name):
    return FOLDER + name


def sprite(kit, name, size, colour, position=(0.0, 0.0, 0.0), order=0, shape="Panel",
           active=True, extra=(), children=()):
    """A flat picture from the app's sampler shapes ("Panel", "Circle", "Star")."""
    return kit.obj(name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/" + shape}, drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=kit.color(*colour), sortingOrder=order)] +
        list(extra), list(children), active=active)


def text(kit, name, value, size, position, colour=(0.2, 0.2, 0.25), order=50, extra=()):
    return kit.obj(name, position, [kit.comp(
        "Platform.RichTextWorld", m_text=value, m_fontSize=size, m_textAlignment="Center",
        m_fontColor=kit.color(*colour), sortingOrder=order)] + list(extra))


def box2d(kit, size, trigger=True):
    return kit.comp("Platform.BoxCollider2D", size={"x": size[0], "y": size[1]}, isTrigger=trigger)


def camera(kit, colour):
    return kit.obj("Camera", (0.0, 0.0, CAMERA_Z), [
        kit.comp("Platform.Camera", orthographic=True, orthographicSize=CAMERA_SIZE,
                 nearClipPlane=0.3, farClipPlane=100.0, clearFlags="SolidColor",
                 backgroundColor={"r": colour[0], "g": colour[1], "b": colour[2], "a": 1.0},
                 depth=3),
        kit.comp("Velmoor.App.Components.UI.Physics2DRaycasterWithSorting")])


def close_button(kit, scene):
    """A red round button kept at the view's top right corner."""
    return sprite(kit, "CloseButton", (1.1, 1.1), (0.9, 0.3, 0.25), (7.8, 4.0, -1.0), order=300,
                  shape="Circle", extra=[
                      box2d(kit, (1.1, 1.1)),
                      kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                      kit.comp("Quarn.Engine.UI.BackKeyButton"),
                      kit.comp("Velmoor.Lib.Cameras.Anchor2Camera",
                               _camera=kit.ref("Minigames/%s/Camera" % scene, "Platform.Camera"),
                               _offset={"x": -0.9, "y": -0.9}, _left=False, _top=True)],
                  children=[kit.icon_node("Close", 0.7, (0, 0, -0.1), order=301, node="X")])


def help_hand(kit, name="HelpHand", active=False):
    return kit.obj(name, (0.0, 0.0, -2.0), [], [kit.pointing_hand(501)], active=active)


def arrow_with_hand(kit):
    return kit.obj("ArrowWithHand", (0, 0, -3), [kit.comp(
        "Velmoor.App.TutorialArrowWithHand",
        _arrowBody=kit.ref("Body", "Platform.LineRenderer"),
        _arrowHead=kit.ref("Head", "Platform.Transform"), _arrowHeadLenght=0.4,
        _hand=kit.ref("Hand"), _moveTime=2.0, _hideTime=1.0)], [
        kit.obj("Body", components=[kit.comp(
            "Platform.LineRenderer", startWidth=0.15, endWidth=0.15, useWorldSpace=True,
            sortingOrder=400, colorGradient={
                "colorKeys": [{"color": kit.color(0.3, 0.7, 0.4), "time": 0},
                              {"color": kit.color(0.95, 0.45, 0.1), "time": 1}],
                "alphaKeys": [{"alpha": 0.9, "time": 0}, {"alpha": 0.9, "time": 1}]})]),
        sprite(kit, "Head", (0.6, 0.6), (0.95, 0.6, 0.3), order=401, shape="Star"),
        help_hand(kit, "Hand", active=True)])


# ---- pictures and sounds ------------------------------------------------------------------------

# Seven segments per digit: a, b, c, d, e, f, g (top, top right, bottom right, bottom, bottom left,
# top left, middle).
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
            7: "abc", 8: "abcdefg", 9: "abcdfg"}


def digit_png(kit, digit, width=48, height=80):
    on = set(SEGMENTS[digit])
    t = 9

    def lit(x, y):
        horizontal = t <= x < width - t
        vertical_top = t <= y < height // 2
        vertical_bottom = height // 2 <= y < height - t
        return (("a" in on and y < t and horizontal) or
                ("g" in on and abs(y - height // 2) < t // 2 + 1 and horizontal) or
                ("d" in on and y >= height - t and horizontal) or
                ("f" in on and x < t and vertical_top) or
                ("b" in on and x >= width - t and vertical_top) or
                ("e" in on and x < t and vertical_bottom) or
                ("c" in on and x >= width - t and vertical_bottom))

    def pixel(x, y):
        return (235, 110, 40, 255) if lit(x, y) else (0, 0, 0, 0)
    return kit.png(width, height, pixel)


def dirt_png(kit, size=64):
    """The dirt parts' atlas page: a grey cobweb on the left half, green leaves on the right."""
    import math
    half = size / 2.0

    def pixel(x, y):
        if x < size:
            dx, dy = x + 0.5 - half, y + 0.5 - half
            d = math.hypot(dx, dy)
            ring = abs(d % 9 - 4.5) < 1.0 and d < half - 2
            spoke = d < half - 2 and min(abs(dx), abs(dy), abs(abs(dx) - abs(dy))) < 1.0
            return (235, 235, 240, 255) if ring or spoke else (0, 0, 0, 0)
        dx, dy = x - size + 0.5 - half, y + 0.5 - half
        for cx, cy, r in ((-8, -6, 14), (9, -4, 13), (0, 10, 15)):
            if math.hypot(dx - cx, (dy - cy) * 1.6) < r:
                return (70, 150, 60, 255)
        return (0, 0, 0, 0)
    return kit.png(size * 2, size, pixel)


SOUNDS = [  # (name, seconds, frequency, glide)
    ("WireShow", 0.4, 300, 0.4), ("WebClick", 0.15, 900, -0.3), ("LeafClick", 0.15, 500, -0.5),
    ("ToyTap", 0.1, 700, 0.2), ("ToyHang", 0.2, 440, 0.5), ("Congratulate", 0.8, 520, 0.6),
    ("BornMusic", 8.0, 392, 0.1), ("BreakEgg", 0.5, 180, -0.6), ("EggClick", 0.12, 800, 0.0),
    ("PlateShow", 0.3, 600, 0.3), ("PictureLit", 0.15, 880, 0.2), ("Success", 0.3, 660, 0.4),
    ("Error", 0.35, 160, -0.3), ("CookingStart", 0.5, 330, 0.3)]


def sound(name):
    return path("Sounds/%s.wav" % name)


def source(kit, name, clip):
    return kit.obj(name, components=[kit.comp("Platform.AudioSource", clip=kit.asset(sound(clip)),
                                              playOnAwake=False, loop=False)])


def clip_of(kit, name):
    return kit.asset(sound(name))


# ---- the animators ------------------------------------------------------------------------------

def curve(target, prop, keys, kind="Transform"):
    return {"path": target, "type": kind, "property": prop, "keys": [list(k) for k in keys]}


def controller(name, parameters, clips, states, default):
    return {"name": name, "parameters": [{"name": n, "type": t} for n, t in parameters],
            "clips": clips, "layers": [{"name": "Base Layer", "defaultState": default,
                                        "states": states}]}


def triggered(to, parameter):
    return {"to": to, "duration": 0, "conditions": [{"mode": "If", "parameter": parameter}]}


def egg_controller():
    """The birth egg: rocks gently ("Shake"), then on "Born" rocks harder and breaks after 7 s
    (the shell goes and the dinosaur inside stays)."""
    rock = [(0, 0), (0.25, 6), (0.75, -6), (1.0, 0)]
    born = [(0, 0), (0.2, 14), (0.6, -14)]
    shown = curve("Shell", "m_IsActive", [(0, 1)], "GameObject")
    clips = [
        {"name": "Idle", "length": 1.0, "wrapMode": "Loop", "curves": [shown]},
        {"name": "Shake", "length": 1.0, "wrapMode": "Loop",
         "curves": [shown, curve("Shell", "localEulerAnglesRaw.z", rock)]},
        {"name": "Born", "length": 8.0, "wrapMode": "Once", "curves": [
            curve("Shell", "localEulerAnglesRaw.z",
                  [(t + s, a) for s in range(0, 7) for t, a in born] + [(7.0, 0)]),
            curve("Shell", "m_IsActive", [(0, 1), (7.4, 1), (7.5, 0)], "GameObject")]}]
    states = [{"name": "Idle", "motion": "Idle", "transitions": [triggered("Shake", "Shake"),
                                                                  triggered("Born", "Born")]},
              {"name": "Shake", "motion": "Shake", "transitions": [triggered("Born", "Born")]},
              {"name": "Born", "motion": "Born", "transitions": [triggered("Shake", "Shake")]}]
    return controller("BirthEgg", [("Shake", "Trigger"), ("Born", "Trigger")], clips, states,
                      "Idle")


def dirt_controller():
    """A dirt part: still, wiggling while "hint" is set; "tap" is heard while the part is taken
    away (its object is hidden by the tap)."""
    clips = [{"name": "idle", "length": 1.0, "wrapMode": "Loop", "curves": []},
             {"name": "hint", "length": 0.6, "wrapMode": "Loop", "curves": [
                 curve("", "localEulerAnglesRaw.z", [(0, 0), (0.15, 10), (0.45, -10), (0.6, 0)])]},
             {"name": "tap", "length": 0.3, "wrapMode": "Once", "curves": []}]
    states = [
        {"name": "Idle", "motion": "idle", "transitions": [
            {"to": "Hint", "duration": 0, "conditions": [{"mode": "If", "parameter": "hint"}]},
            triggered("Tap", "tap")]},
        {"name": "Hint", "motion": "hint", "transitions": [
            {"to": "Idle", "duration": 0, "conditions": [{"mode": "IfNot", "parameter": "hint"}]},
            triggered("Tap", "tap")]},
        {"name": "Tap", "motion": "tap", "transitions": [
            {"to": "Idle", "duration": 0, "hasExitTime": True, "exitTime": 1.0,
             "conditions": []}]}]
    return controller("Dirt", [("tap", "Trigger"), ("hint", "Bool")], clips, states, "Idle")


def bucket_controller():
    """The buckets' tilts: "action_left" tips the left one, "action_both" both; "Reset" rights
    them."""
    tip = [(0, 0), (0.3, -18), (0.6, 0)]
    clips = [{"name": "Rest", "length": 1.0, "wrapMode": "Loop", "curves": []},
             {"name": "Left", "length": 0.6, "wrapMode": "Once",
              "curves": [curve("LeftBucket", "localEulerAnglesRaw.z", tip)]},
             {"name": "Both", "length": 0.6, "wrapMode": "Once",
              "curves": [curve("LeftBucket", "localEulerAnglesRaw.z", tip),
                         curve("RightBucket", "localEulerAnglesRaw.z",
                               [(t, -a) for t, a in tip])]}]
    states = [{"name": "Rest", "motion": "Rest", "transitions": [
        triggered("Left", "action_left"), triggered("Both", "action_both")]},
        {"name": "Left", "motion": "Left", "transitions": [triggered("Rest", "Reset")]},
        {"name": "Both", "motion": "Both", "transitions": [triggered("Rest", "Reset")]}]
    return controller("Buckets", [("Reset", "Trigger"), ("action_left", "Trigger"),
                                  ("action_both", "Trigger")], clips, states, "Rest")


def plates_controller():
    clips = [{"name": "Shown", "length": 1.0, "wrapMode": "Loop", "curves": []},
             {"name": "Hidden", "length": 1.0, "wrapMode": "Loop", "curves": []}]
    states = [{"name": "Shown", "motion": "Shown", "transitions": [triggered("Hidden", "hide")]},
              {"name": "Hidden", "motion": "Hidden", "transitions": [triggered("Shown", "show")]}]
    return controller("Plates", [("show", "Trigger"), ("hide", "Trigger")], clips, states, "Shown")


def fire_controller():
    """The mini-game's fire: a flame that flickers while "Active"."""
    clips = [{"name": "Out", "length": 1.0, "wrapMode": "Loop", "curves": [
                 curve("Flame", "m_IsActive", [(0, 0)], "GameObject")]},
             {"name": "Burning", "length": 0.4, "wrapMode": "Loop", "curves": [
                 curve("Flame", "m_IsActive", [(0, 1)], "GameObject"),
                 curve("Flame", "m_LocalScale.y", [(0, 1.0), (0.2, 1.25), (0.4, 1.0)])]}]
    states = [{"name": "Out", "motion": "Out", "transitions": [
        {"to": "Burning", "duration": 0, "conditions": [{"mode": "If", "parameter": "Active"}]}]},
        {"name": "Burning", "motion": "Burning", "transitions": [
            {"to": "Out", "duration": 0, "conditions": [{"mode": "IfNot", "parameter": "Active"}]}]}]
    return controller("Fire", [("Active", "Bool")], clips, states, "Out")


def picture_controller():
    clips = [{"name": "Still", "length": 1.0, "wrapMode": "Loop", "curves": []},
             {"name": "Pop", "length": 0.3, "wrapMode": "Once", "curves": [
                 curve("", "m_LocalScale.x", [(0, 1.0), (0.15, 1.3), (0.3, 1.0)]),
                 curve("", "m_LocalScale.y", [(0, 1.0), (0.15, 1.3), (0.3, 1.0)])]}]
    states = [{"name": "Still", "motion": "Still", "transitions": [triggered("Pop", "enable")]},
              {"name": "Pop", "motion": "Pop", "transitions": [
                  {"to": "Still", "duration": 0, "hasExitTime": True, "exitTime": 1.0,
                   "conditions": []}]}]
    return controller("Picture", [("enable", "Trigger")], clips, states, "Still")


def dirt_skeleton():
    """One slot whose attachment each skin draws from its half of the atlas page."""
    def skin(name, region):
        return {"name": name, "attachments": {"dirt": {"dirt": {
            "region": region, "width": 2.2, "height": 2.2}}}}
    return {"bones": [{"name": "root"}],
            "slots": [{"name": "dirt", "bone": "root", "attachment": "dirt"}],
            "skins": [skin("default", "web"), skin("web_big", "web"), skin("web_small", "web"),
                      skin("leaves_green", "leaves"), skin("leaves_dark", "leaves")],
            "animations": [{"name": "idle"}, {"name": "hint"}, {"name": "tap"}],
            "atlas": [{"texture": "Dirt.png", "regions": {"web": [0, 0, 0.5, 1],
                                                          "leaves": [0.5, 0, 1, 1]}}]}


# ---- the egg-care scene -------------------------------------------------------------------------

def care_path(name):
    return "Minigames/%s/%s" % (CARE, name)


def rope_row(kit, name, y, order):
    ropes = []
    for i, x in enumerate(ROPE_XS):
        length = ROPE_TOP - y
        ropes.append(kit.obj("Rope%d" % i, (x, 0.0, 0.0), [
            kit.comp(kit.NS + "DinoRope",
                     _target=kit.ref(care_path("Root/%s/Rope%d/Target" % (name, i)),
                                     "Platform.Rigidbody2D"))], [
            sprite(kit, "Line", (0.08, length), (0.45, 0.3, 0.2), (0.0, length / 2.0, 0.5),
                   order=order),
            kit.obj("Target", (0.0, 0.0, 0.0), [
                kit.comp("Platform.Rigidbody2D", bodyType="Kinematic"),
                box2d(kit, (1.3, 1.3)),
                kit.comp("Platform.HingeJoint2D")], [
                sprite(kit, "Hook", (0.5, 0.5), (0.55, 0.55, 0.6), order=order + 1,
                       shape="Circle")])]))
    return kit.obj(name, (0.0, y, 0.0), children=ropes)


def bucket(kit, name, x, colour):
    spots = [kit.obj("Spot%d" % i, (-1.5 + 0.75 * i, 0.9, -0.5)) for i in range(5)]
    return kit.obj(name, (x, -3.3, 0.0), [
        kit.comp(kit.NS + "DinoBucket",
                 _dinoPositions=[kit.ref(care_path("Root/Buckets/%s/Spot%d" % (name, i)),
                                         "Platform.Transform") for i in range(5)])],
        [sprite(kit, "Pail", (3.6, 1.6), colour, order=20)] + spots)


def dirt_part(kit, index, position, skins):
    name = "Dirt%d" % index
    return kit.obj(name, position, [], [
        kit.obj("Tap", components=[box2d(kit, (2.0, 2.0)),
                                   kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")],
                children=[kit.obj("Skeleton", (0, 0, -0.2), [
                    kit.comp("Platform.Animator", controller=kit.asset(path("Dirt.controller"))),
                    kit.comp("Platform.SkeletonAnimator",
                             skeletonDataAsset=kit.asset(path("Dirt.json")),
                             initialSkinName=skins[0])])]),
        kit.obj("HandPosition", (0.3, -0.4, -1.0))]), {
        "_collider": kit.ref(care_path("Root/Egg/%s/Tap" % name),
                             "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        "_handPosition": kit.ref(care_path("Root/Egg/%s/HandPosition" % name),
                                 "Platform.Transform"),
        "_mecanim": kit.ref(care_path("Root/Egg/%s/Tap/Skeleton" % name),
                            "Platform.SkeletonAnimator"),
        "_skins": skins}


def progress_bar(kit):
    """A vertical bar on a small world canvas (100 units a world unit) at the right edge."""
    canvas = {"anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
              "pivot": {"x": 0.5, "y": 0.5}, "anchoredPosition": {"x": 0, "y": 0},
              "sizeDelta": {"x": 60, "y": 500}}
    bar = kit.ui("ProgressBar", canvas, [
        kit.comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=60,
                 m_OverrideSorting=True),
        kit.image(kit.color(1, 1, 1, 0.6), raycast=False),
        kit.comp("Quarn.Engine.UI.ProgressBarVertical",
                 _barMaskTransform=kit.ref(care_path("Root/ProgressBar/Fill"),
                                           "Platform.RectTransform"),
                 _fillAmountStart=0.0)], [
        kit.ui("Fill", kit.rect((60, 500), (0, 0), (0.5, 0), (0.5, 0), (0.5, 0)),
               [kit.image(kit.color(0.35, 0.75, 0.35), raycast=False)])])
    bar["rectTransform"].update({"anchoredPosition": {"x": 7.6, "y": 0.3},
                                 "scale": kit.v3(0.01, 0.01, 0.01)})
    return bar


def care_scene(kit):
    parts, records = [], []
    for i, (position, skins) in enumerate([((-0.6, 1.0, -0.3), ["web_big", "web_small"]),
                                           ((0.8, 0.2, -0.3), ["leaves_green", "leaves_dark"]),
                                           ((-0.4, -0.8, -0.3), ["leaves_dark", "web_small"])]):
        node, record = dirt_part(kit, i, position, skins)
        parts.append(node)
        records.append(record)
    # Below the dirt parts' skeletons, which draw at order 0.
    egg = kit.obj("Egg", (0.0, 0.2, 0.0), children=[
        sprite(kit, "Shell", (2.8, 3.6), (0.98, 0.93, 0.78), order=-20, shape="Circle"),
        sprite(kit, "Spot", (0.6, 0.6), (0.55, 0.78, 0.4), (0.5, 0.8, -0.1), order=-19,
               shape="Circle")] + parts)
    number = text(kit, "Number", "", 10, (-4.2, 3.6, -1.0), order=80)
    mask = text(kit, "NumberMask", "", 10, (-4.2, 3.6, -0.9), (1, 1, 1), order=79)
    root = kit.obj("Root", children=[
        sprite(kit, "Background", (18.0, 10.2), (0.85, 0.93, 0.85), (0, 0, 5.0), order=-100),
        egg,
        rope_row(kit, "BackRopes", BACK_ROW_Y, 30), rope_row(kit, "FrontRopes", FRONT_ROW_Y, 40),
        kit.obj("Buckets", components=[
            kit.comp("Platform.Animator", controller=kit.asset(path("Buckets.controller")))],
            children=[bucket(kit, "LeftBucket", -6.0, (0.3, 0.5, 0.92)),
                      bucket(kit, "RightBucket", 6.0, (0.9, 0.3, 0.25))]),
        sprite(kit, "Sign", (2.2, 1.6), (1.0, 1.0, 1.0), (-4.2, 3.6, -0.5), order=70),
        number, mask, progress_bar(kit), close_button(kit, CARE), help_hand(kit),
        # A tappable egg the code only ever hides.
        kit.obj("EggButton", (0.0, 0.2, 0.0), [box2d(kit, (0.1, 0.1)),
                                               kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")],
                active=False)])
    fields = {
        "_ropesShowDuration": 2.0, "_helpDelay": 5.0,
        "_allBackRopes": kit.ref(care_path("Root/BackRopes"), "Platform.Transform"),
        "_allFrontRopes": kit.ref(care_path("Root/FrontRopes"), "Platform.Transform"),
        "_dinoPrefabs": [kit.asset(path("Care/Toy%s.prefab" % name)) for name, _ in TOYS],
        "_bucketAnimator": kit.ref(care_path("Root/Buckets"), "Platform.Animator"),
        "_leftBucket": kit.ref(care_path("Root/Buckets/LeftBucket"), kit.NS + "DinoBucket"),
        "_rightBucket": kit.ref(care_path("Root/Buckets/RightBucket"), kit.NS + "DinoBucket"),
        "_minigameCamera": kit.ref(care_path("Camera"), "Platform.Camera"),
        "_minigameRoot": kit.ref(care_path("Root")),
        "_closeButton": kit.ref(care_path("Root/CloseButton"),
                                "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        "_intTaskText": kit.ref(care_path("Root/Number"), "Platform.RichTextWorld"),
        "_intTaskMaskText": kit.ref(care_path("Root/NumberMask"), "Platform.RichTextWorld"),
        "_helpHand": kit.ref(care_path("Root/HelpHand"), "Platform.Transform"),
        "_tutorialArrowPrefab": kit.asset(path("ArrowWithHand.prefab")),
        "_eggButton": kit.ref(care_path("Root/EggButton"),
                              "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        "_progressBarVertical": kit.ref(care_path("Root/ProgressBar"),
                                        "Quarn.Engine.UI.ProgressBarVertical"),
        "_dirtParts": records,
        "_wireShowSound": clip_of(kit, "WireShow"), "_webClickSound": clip_of(kit, "WebClick"),
        "_leafClickSound": clip_of(kit, "LeafClick"), "_toyTapSound": clip_of(kit, "ToyTap"),
        "_toyHangSound": clip_of(kit, "ToyHang"),
        "_congratulateSound": clip_of(kit, "Congratulate"),
        "_digitSprites": [kit.asset(path("Digits/%d.png" % d)) for d in range(10)]}
    return kit.obj(CARE, components=[kit.comp(kit.NS + "DinoCareEggMinigame", **fields)],
                   children=[camera(kit, (0.85, 0.93, 0.85)), root])


def toy(kit, name, colour):
    """A toy dinosaur: its picture, on the renderer the care scene hangs."""
    made = kit.picture("Toy" + name, TOY_PICTURES[name], 1.2, order=200)
    made["components"] += [box2d(kit, (0.9, 0.9)), kit.comp("Velmoor.Lib.Util.DraggableObject")]
    return made


# ---- the hatching scene -------------------------------------------------------------------------

def birth_path(name):
    return "Minigames/%s/%s" % (BIRTH, name)


def birth_scene(kit):
    # The shell is drawn as pictures; its box takes the kind's egg material.
    shell = kit.obj("Shell", children=[
        sprite(kit, "Picture", (2.4, 3.2), (0.98, 0.93, 0.78), order=10, shape="Circle"),
        sprite(kit, "SpotA", (0.6, 0.6), (0.55, 0.78, 0.4), (0.5, 0.6, -0.1), order=11,
               shape="Circle"),
        sprite(kit, "SpotB", (0.45, 0.45), (0.55, 0.78, 0.4), (-0.55, -0.4, -0.1), order=11,
               shape="Circle"),
        kit.box("Mesh", (2.2, 3.0, 0.2), (0.0, 0.0, 0.5), "Egg")])
    egg = kit.obj("Egg", (0.0, -0.8, 0.0), [
        kit.comp(kit.NS + "DinoBirthMinigameEgg",
                 _eggButton=kit.ref(birth_path("Root/Egg"),
                                    "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 _eggAnimators=[kit.ref(birth_path("Root/Egg"), "Platform.Animator")],
                 _dinoRoot=kit.ref(birth_path("Root/Egg/DinoRoot"), "Platform.Transform"),
                 _eggSkinnedMeshRenderer=kit.ref(birth_path("Root/Egg/Shell/Mesh"),
                                                 "Platform.MeshRenderer")),
        kit.comp("Platform.Animator", controller=kit.asset(path("BirthEgg.controller"))),
        box2d(kit, (2.4, 3.2)),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], [
        shell, kit.obj("DinoRoot", (0.0, -0.9, -0.5), angles=(0.0, 180.0, 0.0),
                       scale=(1.6, 1.6, 1.6))])
    # No background picture: the camera's clear colour is the background, since pictures draw
    # after opaque meshes and would hide the dinosaur in the egg.
    root = kit.obj("Root", children=[
        sprite(kit, "Nest", (5.0, 1.2), (0.62, 0.42, 0.25), (0.0, -2.9, 1.0), order=-50),
        egg, close_button(kit, BIRTH), help_hand(kit),
        source(kit, "BornSound", "BornMusic"), source(kit, "BreakEggSound", "BreakEgg")])
    fields = {
        "_minigameCamera": kit.ref(birth_path("Camera"), "Platform.Camera"),
        "_targetCameraSize": 3.0, "_eggCameraYOffset": 1.0,
        "_minigameRoot": kit.ref(birth_path("Root")),
        "_closeButton": kit.ref(birth_path("Root/CloseButton"),
                                "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        "_egg": kit.ref(birth_path("Root/Egg"), kit.NS + "DinoBirthMinigameEgg"),
        "_bornSound": kit.ref(birth_path("Root/BornSound"), "Platform.AudioSource"),
        "_breakEggSound": kit.ref(birth_path("Root/BreakEggSound"), "Platform.AudioSource"),
        "_helpHand": kit.ref(birth_path("Root/HelpHand"), "Platform.Transform"),
        "_clickSound": clip_of(kit, "EggClick"),
        "_helpHandDelay": 3.0}
    return kit.obj(BIRTH, components=[kit.comp(kit.NS + "DinoBirthMinigame", **fields)],
                   children=[camera(kit, (0.98, 0.9, 0.75)), root])


# ---- the cooking scene --------------------------------------------------------------------------

def cooking_path(name):
    return "Minigames/%s/%s" % (COOKING, name)


def table_item(kit, index):
    row, column = divmod(index, 6)
    x = -6.8 + column * 1.3 + (0.0 if column < 3 else 5.7)
    y = -2.2 - row * 1.4
    return kit.obj("Item%d" % index, (x, y, -0.5), [
        kit.comp("Platform.SpriteRenderer", sprite={"asset": "Sampler/Circle"},
                 drawMode="Sliced", size={"x": 1.1, "y": 1.1}, sortingOrder=100),
        box2d(kit, (1.1, 1.1)),
        kit.comp(kit.NS + "DinoCookingMinigameItem",
                 _spriteRender=kit.ref(cooking_path("Root/Table/Item%d" % index),
                                       "Platform.SpriteRenderer"))])


def recipe_row(kit):
    """The recipe row on a world canvas (100 units a world unit), its pictures laid out in a
    row."""
    rect = {"anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
            "pivot": {"x": 0.5, "y": 0.5}, "anchoredPosition": {"x": 0, "y": 0},
            "sizeDelta": {"x": 1300, "y": 120}}
    row = kit.ui("Recipe", rect, [
        kit.comp("Platform.Canvas", m_RenderMode="WorldSpace", m_SortingOrder=60,
                 m_OverrideSorting=True),
        kit.comp("Platform.HorizontalLayoutGroup", m_Spacing=10.0, m_ChildAlignment="MiddleCenter",
                 m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False,
                 m_ChildControlWidth=False, m_ChildControlHeight=False)])
    row["rectTransform"].update({"anchoredPosition": {"x": 0.0, "y": 2.5},
                                 "scale": kit.v3(0.01, 0.01, 0.01)})
    return row


def picture_template(kit):
    return kit.ui("Picture", kit.rect((96, 96)), [
        kit.comp(kit.NS + "DinoCookingMinigameRecipeDetail",
                 _iconImage=kit.ref("Icon", "Platform.Image"),
                 _iconColored=kit.ref("Icon", "Platform.Image")),
        kit.comp("Platform.Animator", controller=kit.asset(path("Picture.controller")))], [
        kit.ui("Icon", kit.rect((96, 96)), [kit.image(kit.color(1, 1, 1), raycast=False)])])


def plus_template(kit):
    return kit.ui("Plus", kit.rect((70, 96)), [], [
        kit.ui("Sign", kit.stretch(), [kit.label("+", 80, kit.color(0.3, 0.3, 0.35))])])


def label_template(kit):
    return kit.ui("Label", kit.rect((90, 110)), [kit.label("", 90, kit.color(0.85, 0.35, 0.2))])


def cooking_scene(kit):
    items = [table_item(kit, i) for i in range(TABLE_ITEMS)]
    fire = kit.obj("Fire", (0.0, -1.6, 0.0), [
        kit.comp("Platform.Animator", controller=kit.asset(path("Fire.controller")))], [
        sprite(kit, "Pot", (3.6, 2.4), (0.4, 0.4, 0.45), (0, 0, 0.5), order=40, shape="Circle"),
        sprite(kit, "Flame", (2.0, 1.2), (0.98, 0.55, 0.15), (0, -1.2, 0.6), order=39,
               shape="Star", active=False)])
    root = kit.obj("Root", children=[
        sprite(kit, "Background", (18.0, 10.2), (0.98, 0.92, 0.8), (0, 0, 5.0), order=-100),
        sprite(kit, "TableTop", (17.0, 3.6), (0.62, 0.42, 0.25), (0, -3.0, 2.0), order=-50),
        kit.obj("Plates", (0.0, 2.5, 1.0), [
            kit.comp("Platform.Animator", controller=kit.asset(path("Plates.controller")))],
            [sprite(kit, "Board", (13.5, 1.6), (1.0, 1.0, 1.0), order=-40)]),
        recipe_row(kit), fire,
        kit.obj("Table", children=items),
        close_button(kit, COOKING),
        source(kit, "Success", "Success"), source(kit, "Error", "Error"),
        source(kit, "CookingStart", "CookingStart")])
    fields = {
        "_minigameCamera": kit.ref(cooking_path("Camera"), "Platform.Camera"),
        "_itemsPanel": kit.ref(cooking_path("Root/Recipe"), "Platform.Transform"),
        "_itemPrefab": kit.asset(path("Cooking/Picture.prefab")),
        "_plusPrefab": kit.asset(path("Cooking/Plus.prefab")),
        "_numberPrefab": kit.asset(path("Cooking/Label.prefab")),
        "_standardMaterial": kit.asset(path("Cooking/Cooked.mat")),
        "_tintedMaterial": kit.asset(path("Cooking/Missing.mat")),
        "_itemsRoot": kit.ref(cooking_path("Root/Table"), "Platform.Transform"),
        "_platesAnimator": kit.ref(cooking_path("Root/Plates"), "Platform.Animator"),
        "_cookingAreaCenter": kit.ref(cooking_path("Root/Fire"), "Platform.Transform"),
        "_closeButton": kit.ref(cooking_path("Root/CloseButton"),
                                "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        "_plateShowSound": clip_of(kit, "PlateShow"),
        "_itemPanelShowSound": clip_of(kit, "PictureLit"),
        "_successAudioSource": kit.ref(cooking_path("Root/Success"), "Platform.AudioSource"),
        "_errorAudioSource": kit.ref(cooking_path("Root/Error"), "Platform.AudioSource"),
        "_cookingStartAudioSource": kit.ref(cooking_path("Root/CookingStart"),
                                            "Platform.AudioSource"),
        "_cookingPlaceAnimator": kit.ref(cooking_path("Root/Fire"), "Platform.Animator"),
        "_tutorialArrowPrefab": kit.asset(path("ArrowWithHand.prefab"))}
    cooking_camera = camera(kit, (0.98, 0.92, 0.8))
    cooking_camera["active"] = False  # shown by each opening
    return kit.obj(COOKING, components=[kit.comp(kit.NS + "DinoCookingMinigame", **fields)],
                   children=[cooking_camera, root])


# ---- the module's interface ---------------------------------------------------------------------

def minigames(kit):
    return {"care": care_scene(kit), "birth": birth_scene(kit), "cooking": cooking_scene(kit)}


def documents(kit):
    result = {
        path("Dirt.controller"): dirt_controller(),
        path("Buckets.controller"): bucket_controller(),
        path("BirthEgg.controller"): egg_controller(),
        path("Plates.controller"): plates_controller(),
        path("Fire.controller"): fire_controller(),
        path("Picture.controller"): picture_controller(),
        path("Dirt.json"): dirt_skeleton(),
        path("Dirt.png"): dirt_png(kit),
        path("ArrowWithHand.prefab"): arrow_with_hand(kit),
        path("Cooking/Picture.prefab"): picture_template(kit),
        path("Cooking/Plus.prefab"): plus_template(kit),
        path("Cooking/Label.prefab"): label_template(kit),
        # A picture still missing is greyed; a cooked one in its own colours.
        path("Cooking/Missing.mat"): {"shader": "UI/Default",
                                      "properties": {"_Color": [0.35, 0.35, 0.35, 0.6]}},
        path("Cooking/Cooked.mat"): {"shader": "UI/Default",
                                     "properties": {"_Color": [1.0, 1.0, 1.0, 1.0]}},
    }
    for digit in range(10):
        result[path("Digits/%d.png" % digit)] = digit_png(kit, digit)
    for name, colour in TOYS:
        result[path("Care/Toy%s.prefab" % name)] = toy(kit, name, colour)
    for name, seconds, frequency, glide in SOUNDS:
        result[sound(name)] = kit.tone(seconds, frequency, glide=glide)
    return result
