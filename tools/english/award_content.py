"""The English game's celebrations, for make_english_content.py: the delivery saucer's template
("Wordvale/Awards/Ufo.prefab": its rays animator with the bool "FX", its highlight animator with
the float "Highlight", the hum and the ray sound, the sorting group), the award view's template
("Wordvale/Awards/AwardView.prefab": the dimmed full-screen catcher, the gift box with its
"Action" and "Hide" animations, the item template with its border, the award sound and the image
over the hub's customization button) and the new-item effect ("Wordvale/Awards/NewItemFx.prefab":
background, glow, box effect, the anchor the item rides out of the box on, the title).

general_fields gives the general description's UfoGameObject, AwardView and NewItemFx.

Everything is drawn from the resources' "Sampler" shapes; the sounds are synthesised. The view
works in world units on the game's camera (half height 5); the UFO and the box fly at z -9.5."""

import math

AWARDS = "Wordvale/Awards/"
UFO_PATH = AWARDS + "Ufo.prefab"
VIEW_PATH = AWARDS + "AwardView.prefab"
FX_PATH = AWARDS + "NewItemFx.prefab"
RAYS_CONTROLLER = AWARDS + "Animations/UfoRays.controller"
HIGHLIGHT_CONTROLLER = AWARDS + "Animations/UfoHighlight.controller"
BOX_CONTROLLER = AWARDS + "Animations/GiftBox.controller"
HUM_PATH = AWARDS + "Sounds/UfoHum.wav"
RAY_PATH = AWARDS + "Sounds/UfoRay.wav"
AWARD_SOUND_PATH = AWARDS + "Sounds/AwardReceived.wav"
RATE = 8000
DEPTH = -9.5
# Over the hub window's customization button: 220 canvas units wide, its centre 170 units from the
# top right corner of the root canvas, 2048 units high (matched by height), on a 16:9 screen: 204.8
# canvas units a world unit.
CANVAS_UNITS = 2048 / 10
BUTTON_POSITION = (round(16 / 9 * 5 - 170 / CANVAS_UNITS, 3), round(5 - 170 / CANVAS_UNITS, 3),
                   DEPTH)
BUTTON_SIZE = round(220 / CANVAS_UNITS, 3)
BOX_POSITION = (-3.3, -1.4, DEPTH)
# Draw order: the dimmed back, the box, the items, the saucer (the view sets 3300), the button.
BACK_ORDER, BOX_ORDER, ITEM_ORDER, BUTTON_ORDER = 3000, 3100, 3200, 3400


def rgba(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def sprite(kit, name, shape, size, colour, order, position=(0, 0, 0), extra=(), children=(),
           scale=None, active=True):
    return kit.node(name, position, [kit.comp(
        "Platform.SpriteRenderer", sprite={"asset": "Sampler/" + shape}, drawMode="Sliced",
        size={"x": size[0], "y": size[1]}, color=colour, sortingOrder=order)] + list(extra),
        list(children), scale=scale, active=active)


def ref(path, component):
    return {"ref": path, "component": component}


# ---- sounds -------------------------------------------------------------------------------------

def hum():
    """A low two-tone hum that loops without a click (whole periods of both tones)."""
    seconds = 1.0
    return [0.18 * math.sin(2 * math.pi * 110 * i / RATE) +
            0.08 * math.sin(2 * math.pi * 165 * i / RATE) for i in range(int(seconds * RATE))]


def ray():
    """A shimmering high tone: 880 Hz, its loudness wobbling 6 times a second."""
    count = RATE
    return [0.12 * (0.6 + 0.4 * math.sin(2 * math.pi * 6 * i / RATE)) *
            math.sin(2 * math.pi * 880 * i / RATE) for i in range(count)]


def chime():
    """A short bright ping, a fifth sliding up, that fades out in 0.25 s."""
    count = int(0.25 * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        fade = min(1.0, i / 40) * (1 - i / count)
        out.append(0.3 * fade * (math.sin(2 * math.pi * 1046.5 * t) +
                                 0.5 * math.sin(2 * math.pi * 1568 * t)))
    return out


# ---- animators ----------------------------------------------------------------------------------

def clip(name, length, curves, loop=False):
    return {"name": name, "length": length, "wrapMode": "Loop" if loop else "Once",
            "curves": curves, "events": []}


def curve(path, prop, keys):
    return {"path": path, "type": "Transform", "property": prop,
            "keys": [[t, v] for t, v in keys]}


def rays_controller():
    """The beam grows out of the saucer while "FX" holds and shrinks back when it drops."""
    grow = [(0, 0.0), (0.2, 1.0)]
    return {"name": "UfoRays", "parameters": [{"name": "FX", "type": "Bool"}],
            "clips": [clip("Off", 0.1, [curve("", "m_LocalScale.y", [(0, 0.0), (0.1, 0.0)])]),
                      clip("On", 0.2, [curve("", "m_LocalScale.y", grow)]),
                      clip("Shrink", 0.2, [curve("", "m_LocalScale.y", [(0, 1.0), (0.2, 0.0)])])],
            "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [
                {"name": "Off", "motion": "Off", "transitions": [
                    {"to": "On", "conditions": [{"mode": "If", "parameter": "FX"}]}]},
                {"name": "On", "motion": "On", "transitions": [
                    {"to": "Shrink", "conditions": [{"mode": "IfNot", "parameter": "FX"}]}]},
                {"name": "Shrink", "motion": "Shrink", "transitions": [
                    {"to": "Off", "conditions": [], "exitTime": 1.0},
                    {"to": "On", "conditions": [{"mode": "If", "parameter": "FX"}]}]}]}]}


def highlight_controller():
    """The glow under the saucer shows while "Highlight" is above 0.5."""
    def glow(name, value):
        return clip(name, 0.1, [curve("", "m_LocalScale.x", [(0, value), (0.1, value)]),
                                curve("", "m_LocalScale.y", [(0, value), (0.1, value)])], True)
    return {"name": "UfoHighlight", "parameters": [{"name": "Highlight", "type": "Float"}],
            "clips": [glow("Dim", 0.0), glow("Lit", 1.0)],
            "layers": [{"name": "Base Layer", "defaultState": "Dim", "states": [
                {"name": "Dim", "motion": "Dim", "transitions": [
                    {"to": "Lit", "conditions": [{"mode": "Greater", "parameter": "Highlight",
                                                  "threshold": 0.5}]}]},
                {"name": "Lit", "motion": "Lit", "transitions": [
                    {"to": "Dim", "conditions": [{"mode": "Less", "parameter": "Highlight",
                                                  "threshold": 0.5}]}]}]}]}


def box_controller():
    """"Action" throws the lid up and off; "Hide" shrinks the box away."""
    return {"name": "GiftBox",
            "parameters": [{"name": "Action", "type": "Trigger"},
                           {"name": "Hide", "type": "Trigger"}],
            "clips": [clip("Closed", 1.0, [], True),
                      clip("Open", 0.4, [
                          curve("Lid", "m_LocalPosition.y", [(0, 0.55), (0.2, 1.3), (0.4, 1.1)]),
                          curve("Lid", "localEulerAnglesRaw.z", [(0, 0), (0.4, 35)])]),
                      clip("Hide", 0.3, [
                          curve("", "m_LocalScale.x", [(0, 1), (0.3, 0)]),
                          curve("", "m_LocalScale.y", [(0, 1), (0.3, 0)])])],
            "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [
                {"name": "Closed", "motion": "Closed", "transitions": [
                    {"to": "Open", "conditions": [{"mode": "If", "parameter": "Action"}]},
                    {"to": "Hide", "conditions": [{"mode": "If", "parameter": "Hide"}]}]},
                {"name": "Open", "motion": "Open", "transitions": [
                    {"to": "Hide", "conditions": [{"mode": "If", "parameter": "Hide"}]}]},
                {"name": "Hide", "motion": "Hide", "transitions": []}]}]}


# ---- templates ----------------------------------------------------------------------------------

def ufo(kit):
    """A grey saucer with a glass dome and three lights; the beam hangs below it."""
    ns = kit.NS
    beam = sprite(kit, "Beam", "Panel", (1.1, 2.6), rgba(0.6, 1.0, 0.75, 0.45), 0, (0, -1.3, 0))
    rays = kit.node("Rays", (0, -0.15, 0), [
        kit.comp("Platform.Animator", controller=kit.asset(RAYS_CONTROLLER))], [beam],
        scale=(1.0, 0.0))
    glow = sprite(kit, "Highlight", "Circle", (2.8, 1.4), rgba(1.0, 0.95, 0.5, 0.5), 1,
                  extra=[kit.comp("Platform.Animator", controller=kit.asset(HIGHLIGHT_CONTROLLER))],
                  scale=(0.0, 0.0))
    lights = [sprite(kit, "Light%d" % i, "Circle", (0.22, 0.22), rgba(1.0, 0.85, 0.3), 5,
                     (x, -0.12, 0)) for i, x in enumerate((-0.7, 0.0, 0.7))]
    model = kit.node("Model", (0, 0, 0), [], [
        glow,
        sprite(kit, "Dome", "Circle", (1.0, 0.9), rgba(0.6, 0.85, 1.0, 0.85), 3, (0, 0.3, 0)),
        sprite(kit, "Hull", "Circle", (2.4, 0.7), rgba(0.62, 0.66, 0.74), 4),
    ] + lights)
    fly = kit.node("FlySound", (0, 0, 0), [kit.comp(
        "Platform.AudioSource", clip=kit.asset(HUM_PATH), loop=True, playOnAwake=False,
        volume=0.6)])
    ray_sound = kit.node("RaySound", (0, 0, 0), [kit.comp(
        "Platform.AudioSource", clip=kit.asset(RAY_PATH), loop=True, playOnAwake=True,
        volume=0.4)])
    return kit.node("Ufo", (0, 0, DEPTH), [
        kit.comp(ns + "UfoHierarchy",
                 RayAnimator=ref("Rays", "Platform.Animator"),
                 HighlightAnimator=ref("Model/Highlight", "Platform.Animator"),
                 FlyAudioSource=ref("FlySound", "Platform.AudioSource"),
                 RayAudioSource=ref("RaySound", "Platform.AudioSource"),
                 SortingGroup=ref("", "Platform.SortingGroup")),
        kit.comp("Platform.SortingGroup", sortingOrder=3300)],
        [rays, model, fly, ray_sound])


def award_view(kit):
    ns = kit.NS
    back = sprite(kit, "Back", "Panel", (40, 24), rgba(0.05, 0.05, 0.12, 0.6), BACK_ORDER,
                  (0, 0, 0), extra=[
                      kit.comp("Quarn.Components.Events.PointerEventProxyComponent"),
                      kit.comp("Platform.BoxCollider2D", size={"x": 40, "y": 24})])
    back["layer"] = "UI"  # the game camera's raycaster sees it
    # Left of the avatar, where the hub window's preview and tiles leave the view uncovered (the
    # window's canvas draws over the world).
    box = kit.node("Box", BOX_POSITION, [
        kit.comp("Platform.Animator", controller=kit.asset(BOX_CONTROLLER))], [
        sprite(kit, "Body", "Panel", (1.6, 1.1), rgba(0.86, 0.22, 0.3), BOX_ORDER),
        sprite(kit, "Ribbon", "Panel", (0.3, 1.1), rgba(1.0, 0.84, 0.25), BOX_ORDER + 1),
        sprite(kit, "Lid", "Panel", (1.8, 0.35), rgba(0.92, 0.3, 0.36), BOX_ORDER + 2,
               (0, 0.55, 0), children=[
                   sprite(kit, "Bow", "Star", (0.6, 0.45), rgba(1.0, 0.84, 0.25), BOX_ORDER + 3,
                          (0, 0.3, 0))])])
    item = kit.node("Item", BOX_POSITION, [
        kit.comp(ns + "AwardViewItemHierarchy",
                 # Paths from the document's root, the view.
                 Icon=ref("Item/Icon", "Platform.SpriteRenderer"),
                 BorderIcon=ref("Item/Border", "Platform.SpriteRenderer"),
                 Back=ref("Item/Back", "Platform.SpriteRenderer"),
                 Anchor2Camera=ref("Item", "Velmoor.Lib.Cameras.Anchor2Camera")),
        # The view moves its items itself: the anchor only takes the camera.
        kit.comp("Velmoor.Lib.Cameras.Anchor2Camera", _constraintHorizontal=False,
                 _constraintVertical=False)], [
        sprite(kit, "Border", "Circle", (1.9, 1.9), rgba(1, 1, 1), ITEM_ORDER),
        sprite(kit, "Back", "Circle", (1.65, 1.65), rgba(1, 1, 1), ITEM_ORDER + 1),
        sprite(kit, "Icon", "Circle", (1.2, 1.2), rgba(1, 1, 1), ITEM_ORDER + 2)])
    # The view fades the button image in and out; its star follows the button's own colour.
    button = sprite(kit, "CustomizationButton", "Circle", (BUTTON_SIZE, BUTTON_SIZE),
                    rgba(0.62, 0.36, 0.86, 0), BUTTON_ORDER, BUTTON_POSITION)
    sound = kit.node("AwardSound", (0, 0, 0), [kit.comp(
        "Platform.AudioSource", clip=kit.asset(AWARD_SOUND_PATH), playOnAwake=False)])
    return kit.node("AwardView", (0, 0, 0), [
        kit.comp(ns + "AwardViewHierarchy",
                 BoxAnimator=ref("Box", "Platform.Animator"),
                 BoxRoot=ref("Box", "Platform.Transform"),
                 Prefab=ref("Item", ns + "AwardViewItemHierarchy"),
                 Back=ref("Back", "Quarn.Components.Events.PointerEventProxyComponent"),
                 BackSprites=[ref("Back", "Platform.SpriteRenderer")],
                 AwardReceivedSound=ref("AwardSound", "Platform.AudioSource"),
                 CustomizationButtonTransform=ref("CustomizationButton", "Platform.Transform"),
                 CustomizationButtonSprite=ref("CustomizationButton",
                                               "Platform.SpriteRenderer"))],
        [back, box, item, button, sound])


def new_item_fx(kit):
    ns = kit.NS
    order = 3500
    title = kit.node("Title", (0, -1.5, 0), [kit.comp(
        "Platform.RichTextWorld", m_text="", m_fontSize=5, m_textAlignment="Center",
        m_fontColor=rgba(1, 1, 1), sortingOrder=order + 4)])
    box = sprite(kit, "BoxFx", "Panel", (1.8, 1.3), rgba(0.86, 0.22, 0.3), order + 1, (0, -0.4, 0),
                 children=[sprite(kit, "Ribbon", "Panel", (0.3, 1.3), rgba(1.0, 0.84, 0.25),
                                  order + 2)])
    return kit.node("NewItemFx", (0, 0, DEPTH), [
        kit.comp(ns + "NewItemFxHierarchy",
                 Background=ref("Background", "Platform.SpriteRenderer"),
                 RootFx={"ref": "RootFx"},
                 BoxFx={"ref": "BoxFx"},
                 ItemFromBox={"ref": "ItemFromBox"},
                 Title=ref("Title", "Platform.RichTextWorld"))], [
        sprite(kit, "Background", "Panel", (40, 24), rgba(0.05, 0.05, 0.12, 0.7), order),
        sprite(kit, "RootFx", "Circle", (3.2, 3.2), rgba(1.0, 0.93, 0.55, 0.55), order + 3,
               scale=(1.0, 1.0)),
        box,
        kit.node("ItemFromBox", (0, 0.2, 0)),
        title])


def documents(kit):
    def json_bytes(document):
        import json
        return (json.dumps(document, indent=1, ensure_ascii=False) + "\n").encode("utf-8")

    return {kit.BUNDLE: {
        RAYS_CONTROLLER: json_bytes(rays_controller()),
        HIGHLIGHT_CONTROLLER: json_bytes(highlight_controller()),
        BOX_CONTROLLER: json_bytes(box_controller()),
        HUM_PATH: kit.wav_bytes(hum(), RATE),
        RAY_PATH: kit.wav_bytes(ray(), RATE),
        AWARD_SOUND_PATH: kit.wav_bytes(chime(), RATE),
        UFO_PATH: ufo(kit),
        VIEW_PATH: award_view(kit),
        FX_PATH: new_item_fx(kit),
    }}


def general_fields(kit):
    return {"UfoGameObject": kit.reference(UFO_PATH), "AwardView": kit.reference(VIEW_PATH),
            "NewItemFx": kit.reference(FX_PATH)}
