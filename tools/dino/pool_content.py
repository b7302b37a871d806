"""The water pool, the mud pool and the waterfall mini-game of the pet world, for
make_dino_content.py (run through it):

  elements(kit)   the two pools for "Location": each a tap area over its body, its gift-box
                  holder "Box" and its "Body"; the water pool's entry spot and centre, the water
                  whose animator shows "WaterLevel" in three bands; the mud pool's two visitor
                  zones, its bubbling sound and the big bubble it clones (inactive, with its
                  rigid body, sphere collider, tap and pop sounds and the tap bound to Click)
  minigames(kit)  {"waterfall": the mini-game's scene}: its orthographic camera, the falls, the
                  question row (a world-space canvas with a horizontal layout), the curtains, the
                  close button held to the top-right corner, the celebration, the dinosaur's spot
                  and, under an inactive holder, the number label, the bubble and the help hand
  documents(kit)  their animator controllers and synthesised sounds

The waterfall's voice-overs (its introduction, "plus", "equals" and the spoken numbers) are the
voice-over table's, which the main generator writes."""

NS = "Velmoor.App.Dino."
DRAG = "Velmoor.Lib.Util.SimpleDraggableBehaviour"

WATER_POOL = "WaterPool"
MUD_POOL = "MudPool"
WATERFALL = "Waterfall"
WATER_POOL_AT = (10.5, 0.0, 0.5)
MUD_POOL_AT = (-12.0, 0.0, 2.0)
# The waterfall's view: 5 units up and down from its centre, the camera 10 in front.
VIEW_SIZE = 5.0

CIRCLE = {"asset": "Sampler/Circle"}
PANEL = {"asset": "Sampler/Panel"}
STAR = {"asset": "Sampler/Star"}


def _location(*names):
    return "/".join(("Location",) + names)


def _minigame(*names):
    return "/".join(("Minigames", WATERFALL) + names)


# ---- animators ----------------------------------------------------------------------------------

def _clip(name, curves=(), events=(), length=None, wrap="Once"):
    keys = [key[0] for curve in curves for key in curve["keys"]]
    value = {"name": name, "length": length if length is not None else max(keys or [0.5]),
             "wrapMode": wrap, "curves": list(curves), "events": list(events)}
    return value


def _curve(path, prop, keys):
    return {"path": path, "type": "Transform", "property": prop, "keys": [list(k) for k in keys]}


def _scale(path, keys):
    return [_curve(path, "m_LocalScale." + axis, keys) for axis in "xyz"]


def water_controller():
    """The water's height by "WaterLevel": low, middle and high bands, each swelling gently, so
    the water rises while a dinosaur wades in and sinks a little when it leaves."""
    def band(name, height):
        return _clip(name, [_curve("Surface", "m_LocalPosition.y",
                                   [(0, height), (1, height + 0.04), (2, height)])], wrap="Loop")

    def to(state, mode, threshold):
        return {"to": state, "duration": 0.4,
                "conditions": [{"mode": mode, "parameter": "WaterLevel", "threshold": threshold}]}
    return {"name": "Water", "parameters": [{"name": "WaterLevel", "type": "Float",
                                             "default": 0.5}],
            "clips": [band("Low", 0.02), band("Middle", 0.12), band("High", 0.24)],
            "layers": [{"name": "Base Layer", "defaultState": "Low", "states": [
                {"name": "Low", "motion": "Low",
                 "transitions": [to("High", "Greater", 0.78), to("Middle", "Greater", 0.65)]},
                {"name": "Middle", "motion": "Middle",
                 "transitions": [to("High", "Greater", 0.78), to("Low", "Less", 0.65)]},
                {"name": "High", "motion": "High",
                 "transitions": [to("Middle", "Less", 0.78)]}]}]}


def mud_pool_controller():
    """The mud: still while off, churning once switched on ("Activation"), a heave when a bubble
    takes off ("Fly")."""
    return {"name": "MudPool", "parameters": [{"name": "Activation", "type": "Trigger"},
                                              {"name": "Fly", "type": "Trigger"}],
            "clips": [_clip("Still", length=0.5),
                      _clip("Churning", _scale("Mud", [(0, 1.0), (0.6, 1.04), (1.2, 1.0)]),
                            wrap="Loop"),
                      _clip("Heave", [_curve("Mud", "m_LocalPosition.y",
                                             [(0, 0.0), (0.2, 0.12), (0.5, 0.0)])])],
            "layers": [{"name": "Base Layer", "defaultState": "Still", "states": [
                {"name": "Still", "motion": "Still", "transitions": [
                    {"to": "Churning", "conditions": [{"mode": "If",
                                                       "parameter": "Activation"}]}]},
                {"name": "Churning", "motion": "Churning", "transitions": []},
                {"name": "Heave", "motion": "Heave", "transitions": [
                    {"to": "Churning", "exitTime": 1.0, "duration": 0.1}]}],
                "anyStateTransitions": [
                    {"to": "Heave", "conditions": [{"mode": "If", "parameter": "Fly"}]}]}]}


def mud_bubble_controller():
    """A big mud bubble: unseen until it grows ("Activation"), bobbing up and away once it flies
    ("Fly"), squashed by a push ("Tap"), and bursting when it dies ("Death" with "Tap"), whose
    end calls DestroyAfterDeath."""
    return {"name": "MudBubble", "parameters": [
                {"name": "Activation", "type": "Trigger"}, {"name": "Fly", "type": "Trigger"},
                {"name": "Tap", "type": "Trigger"}, {"name": "Death", "type": "Bool"}],
            "clips": [
                _clip("Hidden", _scale("Shape", [(0, 0.0), (0.5, 0.0)])),
                _clip("Grow", _scale("Shape", [(0, 0.0), (0.8, 1.1), (1.0, 1.0)])),
                _clip("Flying", _scale("Shape", [(0, 1.0)]) + [
                    _curve("Shape", "m_LocalPosition.y", [(0, 0.0), (2.0, 1.6)])],
                    length=2.0),
                _clip("Pushed", _scale("Shape", [(0, 1.0), (0.1, 0.8), (0.3, 1.0)]) + [
                    _curve("Shape", "m_LocalPosition.y", [(0, 1.6)])]),
                _clip("Burst", _scale("Shape", [(0, 1.0), (0.15, 1.3), (0.3, 0.0)]) + [
                    _curve("Shape", "m_LocalPosition.y", [(0, 1.6)])],
                    events=[{"time": 0.3, "function": "DestroyAfterDeath"}])],
            "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
                {"name": "Hidden", "motion": "Hidden", "transitions": [
                    {"to": "Grow", "conditions": [{"mode": "If", "parameter": "Activation"}]}]},
                {"name": "Grow", "motion": "Grow", "transitions": [
                    {"to": "Flying", "conditions": [{"mode": "If", "parameter": "Fly"}]}]},
                {"name": "Flying", "motion": "Flying", "transitions": []},
                {"name": "Pushed", "motion": "Pushed", "transitions": [
                    {"to": "Flying", "exitTime": 1.0, "duration": 0.0}]},
                {"name": "Burst", "motion": "Burst", "transitions": []}],
                "anyStateTransitions": [
                    {"to": "Burst", "conditions": [{"mode": "If", "parameter": "Tap"},
                                                   {"mode": "If", "parameter": "Death"}]},
                    {"to": "Pushed", "conditions": [{"mode": "If", "parameter": "Tap"},
                                                    {"mode": "IfNot", "parameter": "Death"}]}]}]}


def waterfall_bubble_controller():
    """A sum bubble: it pops when tapped ("Tap")."""
    return {"name": "WaterfallBubble", "parameters": [{"name": "Tap", "type": "Trigger"}],
            "clips": [_clip("Float", length=0.5),
                      _clip("Pop", _scale("Shape", [(0, 1.0), (0.1, 1.25), (0.3, 1.0)]))],
            "layers": [{"name": "Base Layer", "defaultState": "Float", "states": [
                {"name": "Float", "motion": "Float", "transitions": [
                    {"to": "Pop", "conditions": [{"mode": "If", "parameter": "Tap"}]}]},
                {"name": "Pop", "motion": "Pop", "transitions": [
                    {"to": "Float", "exitTime": 1.0}]}]}]}


def curtains_controller():
    """The falls' two curtains of water: apart while the dinosaur dances, closed over it while
    the sums are asked ("Close"), parting again at the end ("Open")."""
    def pose(name, left, right):
        return _clip(name, [_curve("Left", "m_LocalPosition.x", [(0, left), (0.6, left)]),
                            _curve("Right", "m_LocalPosition.x", [(0, right), (0.6, right)])])

    def move(name, left, right):
        return _clip(name, [_curve("Left", "m_LocalPosition.x", [(0, left[0]), (0.6, left[1])]),
                            _curve("Right", "m_LocalPosition.x",
                                   [(0, right[0]), (0.6, right[1])])])
    return {"name": "Curtains", "parameters": [{"name": "Close", "type": "Trigger"},
                                               {"name": "Open", "type": "Trigger"}],
            "clips": [pose("Apart", -7.0, 7.0), move("Closing", (-7.0, -2.0), (7.0, 2.0)),
                      pose("Closed", -2.0, 2.0), move("Opening", (-2.0, -7.0), (2.0, 7.0))],
            "layers": [{"name": "Base Layer", "defaultState": "Apart", "states": [
                {"name": "Apart", "motion": "Apart", "transitions": []},
                {"name": "Closing", "motion": "Closing", "transitions": [
                    {"to": "Closed", "exitTime": 1.0}]},
                {"name": "Closed", "motion": "Closed", "transitions": []},
                {"name": "Opening", "motion": "Opening", "transitions": [
                    {"to": "Apart", "exitTime": 1.0}]}],
                "anyStateTransitions": [
                    {"to": "Closing", "conditions": [{"mode": "If", "parameter": "Close"}]},
                    {"to": "Opening", "conditions": [{"mode": "If", "parameter": "Open"}]}]}]}


def question_controller():
    """The question row shrinks away once the answer was read ("hide") and is back for the next
    sum."""
    return {"name": "Question", "parameters": [{"name": "hide", "type": "Trigger"}],
            "clips": [_clip("Shown", length=0.5),
                      _clip("Hiding", _scale("", [(0, 0.01), (0.4, 0.0), (1.9, 0.0),
                                                  (2.2, 0.01)]))],
            "layers": [{"name": "Base Layer", "defaultState": "Shown", "states": [
                {"name": "Shown", "motion": "Shown", "transitions": [
                    {"to": "Hiding", "conditions": [{"mode": "If", "parameter": "hide"}]}]},
                {"name": "Hiding", "motion": "Hiding", "transitions": [
                    {"to": "Shown", "exitTime": 1.0}]}]}]}


CONTROLLERS = {"Water": water_controller, "MudPool": mud_pool_controller,
               "MudBubble": mud_bubble_controller, "WaterfallBubble": waterfall_bubble_controller,
               "Curtains": curtains_controller, "Question": question_controller}


def _controller(kit, name):
    return kit.asset("Animations/%s.controller" % name)


# ---- sounds -------------------------------------------------------------------------------------

SOUNDS = {"MudBubbling": (2.0, 90, 0.1, 0.4), "MudPush": (0.25, 330, -0.3, 0.6),
          "MudPop": (0.35, 520, 0.8, 0.7)}


def _sound(kit, name):
    return kit.asset("Sounds/%s.wav" % name)


# ---- the pools ----------------------------------------------------------------------------------

def _sprite(kit, name, position, size, colour, order, sprite=PANEL, active=True):
    return kit.obj(name, position, [kit.comp("Platform.SpriteRenderer", sprite=sprite,
                                             drawMode="Sliced", size={"x": size[0], "y": size[1]},
                                             color=colour, sortingOrder=order)], active=active)


def water_pool(kit):
    """A round pond of water in a sandy rim; the dinosaur enters at the front left and wades to
    the middle."""
    path = lambda *names: _location(WATER_POOL, *names)  # noqa: E731
    body = kit.obj("Body", children=[
        kit.box("Rim", (4.4, 0.1, 3.4), (0.0, 0.05, 0.0), "Sand"),
        kit.obj("Water", (0.0, 0.06, 0.0), [
            kit.comp("Platform.Animator", controller=_controller(kit, "Water"))], [
            kit.obj("Surface", (0.0, 0.02, 0.0), children=[
                kit.box("Sheet", (3.8, 0.04, 2.8), (0.0, 0.0, 0.0), "Water")])]),
        kit.box("Stone", (0.5, 0.3, 0.4), (1.9, 0.15, 1.5), "Rock")])
    return kit.obj(WATER_POOL, WATER_POOL_AT, [
        kit.comp(NS + "DinoWaterPoolController",
                 Box=kit.ref(path("Box")), Body=kit.ref(path("Body")),
                 _activeZones=[kit.ref(path("Entry"), "Platform.Transform")],
                 _centerPlace=kit.ref(path("Centre"), "Platform.Transform"),
                 _waterFallAnimator=kit.ref(path("Body", "Water"), "Platform.Animator")),
        # The tap area: a trigger, so the dinosaurs' ground is baked through it.
        kit.comp("Platform.BoxCollider", size=kit.v3(4.4, 1.0, 3.4), center=kit.v3(0, 0.5, 0),
                 isTrigger=True),
        kit.comp(DRAG)], [
        kit.obj("Box"), body,
        kit.obj("Entry", (-2.8, 0.0, -1.9)), kit.obj("Centre", (0.0, 0.0, 0.0))])


def mud_bubble(kit):
    """The big bubble the mud pool clones: held still in the mud until it flies, pushed aside by a
    tap once flying (its tap bound to Click), burst by its death animation."""
    bubble = NS + "DinoDirtyPoolBubble"
    path = lambda *names: _location(MUD_POOL, "BigBubble", *names)  # noqa: E731
    return kit.obj("BigBubble", (0.0, 0.35, 0.0), [
        kit.comp("Platform.Animator", controller=_controller(kit, "MudBubble")),
        kit.comp("Platform.Rigidbody", mass=1.0, drag=1.5, useGravity=False, isKinematic=True),
        kit.comp("Platform.SphereCollider", radius=0.6, center=kit.v3(0, 1.6, 0)),
        kit.comp(bubble,
                 _animator=kit.ref(path(), "Platform.Animator"),
                 _rigidbody=kit.ref(path(), "Platform.Rigidbody"),
                 _sphereCollider=kit.ref(path(), "Platform.SphereCollider"),
                 _tapBubbleAudioSource=kit.ref(path("TapSound"), "Platform.AudioSource"),
                 _tapAndKillBubbleAudioSource=kit.ref(path("PopSound"), "Platform.AudioSource")),
        kit.comp(DRAG, _pointerClickEvents=[[{"target": kit.ref(path(), bubble),
                                              "method": "Click"}]])], [
        kit.obj("Shape", scale=(0.0, 0.0, 0.0), children=[
            kit.box("Ball", (1.0, 1.0, 1.0), (0.0, 0.0, 0.0), "Mud"),
            kit.box("Shine", (0.25, 0.25, 0.05), (-0.2, 0.25, -0.52), "White")]),
        kit.obj("TapSound", components=[kit.comp("Platform.AudioSource",
                                                 clip=_sound(kit, "MudPush"),
                                                 playOnAwake=False)]),
        kit.obj("PopSound", components=[kit.comp("Platform.AudioSource",
                                                 clip=_sound(kit, "MudPop"),
                                                 playOnAwake=False)])], active=False)


def mud_pool(kit):
    """A pool of mud with two visitor zones at its front corners."""
    path = lambda *names: _location(MUD_POOL, *names)  # noqa: E731
    body = kit.obj("Body", children=[
        kit.box("Rim", (3.8, 0.1, 3.0), (0.0, 0.05, 0.0), "Trunk"),
        kit.obj("Mud", (0.0, 0.0, 0.0), children=[
            kit.box("Sheet", (3.2, 0.08, 2.4), (0.0, 0.1, 0.0), "Mud")])])
    return kit.obj(MUD_POOL, MUD_POOL_AT, [
        kit.comp(NS + "DinoDirtyPoolController",
                 Box=kit.ref(path("Box")), Body=kit.ref(path("Body")),
                 _poolAnimator=kit.ref(path("Body"), "Platform.Animator"),
                 _activeZones=[kit.ref(path("Zone0"), "Platform.Transform"),
                               kit.ref(path("Zone1"), "Platform.Transform")],
                 _poolAudioSourceLoop=kit.ref(path("Bubbling"), "Platform.AudioSource"),
                 _bigBubblePrefab=kit.ref(path("BigBubble"))),
        kit.comp("Platform.BoxCollider", size=kit.v3(3.8, 0.8, 3.0), center=kit.v3(0, 0.4, 0),
                 isTrigger=True),
        kit.comp(DRAG)], [
        kit.obj("Box"), _with_animator(kit, body, "MudPool"),
        kit.obj("Zone0", (-2.4, 0.0, -1.9)), kit.obj("Zone1", (2.4, 0.0, -1.9)),
        kit.obj("Bubbling", components=[kit.comp("Platform.AudioSource",
                                                 clip=_sound(kit, "MudBubbling"), loop=True,
                                                 playOnAwake=False)]),
        mud_bubble(kit)])


def _with_animator(kit, node, controller):
    node = dict(node)
    node["components"] = list(node["components"]) + [
        kit.comp("Platform.Animator", controller=_controller(kit, controller))]
    return node


def elements(kit):
    return [water_pool(kit), mud_pool(kit)]


# ---- the waterfall mini-game --------------------------------------------------------------------

# Sorting orders of the mini-game's picture, back to front: the curtains of water over the
# dinosaur (an orthographic camera draws meshes before sprites, so the sky is the camera's
# background), the cliffs and foam framing them, the bubbles, the question and the celebration,
# the hands and buttons.
ORDER_CURTAIN, ORDER_FALLS, ORDER_BUBBLE, ORDER_FRONT, ORDER_HAND = (30, 35, 40, 45, 50)


def _falls(kit):
    return kit.obj("Falls", children=[
        _sprite(kit, "CliffLeft", (-7.5, 0.0, -0.6), (4.0, 10.0), "#8C7B6B", ORDER_FALLS),
        _sprite(kit, "CliffRight", (7.5, 0.0, -0.6), (4.0, 10.0), "#8C7B6B", ORDER_FALLS),
        _sprite(kit, "Foam", (0.0, -4.5, -0.6), (12.0, 1.0), "#E8F4FF", ORDER_FALLS + 1)])


def _question_row(kit):
    """The row "a + b = ?": a world-space canvas 1/100 of a unit per pixel."""
    node = kit.ui("Panel", kit.rect((900, 160), (0, 2.4)), [
        kit.comp("Platform.Canvas", m_RenderMode="WorldSpace", m_OverrideSorting=True,
                 m_SortingOrder=ORDER_FRONT, m_Camera=kit.ref(_minigame("Camera"),
                                                                 "Platform.Camera")),
        kit.comp("Platform.HorizontalLayoutGroup", m_Spacing=20.0,
                 m_ChildAlignment="MiddleCenter", m_ChildControlWidth=False,
                 m_ChildControlHeight=False, m_ChildForceExpandWidth=False,
                 m_ChildForceExpandHeight=False),
        kit.comp("Platform.Animator", controller=_controller(kit, "Question"))])
    node["rectTransform"]["scale"] = kit.v3(0.01, 0.01, 1.0)
    return node


def _number_prefab(kit):
    return kit.ui("Number", kit.rect((130, 150)), [kit.label("", 110, kit.color(0.12, 0.3, 0.55))])


def _bubble_prefab(kit):
    """A sum bubble: a round sprite with its number, tapped through its collider."""
    return kit.obj("Bubble", scale=(1.0, 1.0, 1.0), components=[
        kit.comp("Platform.SphereCollider", radius=0.75),
        kit.comp("Platform.Animator", controller=_controller(kit, "WaterfallBubble")),
        kit.comp(DRAG)], children=[
        kit.obj("Shape", children=[
            _sprite(kit, "Ball", (0.0, 0.0, 0.0), (1.5, 1.5), "#CDEBFF", ORDER_BUBBLE, CIRCLE),
            _sprite(kit, "Shine", (-0.35, 0.35, -0.01), (0.35, 0.35), "#FFFFFF",
                    ORDER_BUBBLE + 1, CIRCLE)]),
        kit.obj("Label", (0.0, 0.0, -0.02), [
            kit.comp("Platform.RichTextWorld", m_text="", m_fontSize=9, m_textAlignment="Center",
                     m_fontColor="#1F4E8C", sortingOrder=ORDER_BUBBLE + 2)])])


def _help_hand(kit):
    return kit.obj("HelpHand", (0.3, -0.5, -0.1), children=[kit.pointing_hand(ORDER_HAND)])


def waterfall(kit):
    """The waterfall mini-game's scene; the main generator puts it at its origin."""
    game = NS + "DinoWaterfallMinigame"
    root = kit.obj("Root", children=[
        _falls(kit),
        _question_row(kit),
        kit.obj("Curtains", (0.0, 0.0, -0.5), [
            kit.comp("Platform.Animator", controller=_controller(kit, "Curtains"))], [
            _sprite(kit, "Left", (-7.0, 0.0, 0.0), (4.2, 10.0), "#4F9BE8", ORDER_CURTAIN),
            _sprite(kit, "Right", (7.0, 0.0, 0.0), (4.2, 10.0), "#5AA7F0", ORDER_CURTAIN)]),
        kit.obj("DinoSpot", (0.0, -3.0, -2.0), angles=(0.0, 180.0, 0.0)),
        kit.obj("ClearEffect", (0.0, 1.0, -1.0), children=[
            _sprite(kit, "Star%d" % i, (x, y, 0.0), (0.9, 0.9), colour, ORDER_FRONT, STAR)
            for i, (x, y, colour) in enumerate([(-3.0, 1.5, "#FFD54F"), (3.0, 1.8, "#FF8A65"),
                                                (-1.5, 2.8, "#81C784"), (1.8, 3.0, "#64B5F6"),
                                                (0.0, 3.6, "#F06292")])], active=False),
        # Top right: the world's home button keeps the top left.
        kit.obj("CloseButton", (7.9, 4.0, -1.0), [
            kit.comp("Platform.BoxCollider", size=kit.v3(1.0, 1.0, 0.2)),
            kit.comp(DRAG),
            kit.comp("Quarn.Engine.UI.BackKeyButton"),
            kit.comp("Velmoor.Lib.Cameras.Anchor2Camera",
                     _camera=kit.ref(_minigame("Camera"), "Platform.Camera"),
                     _offset={"x": -0.8, "y": -0.8}, _left=False, _top=True)], [
            _sprite(kit, "Back", (0.0, 0.0, 0.0), (1.0, 1.0), "#EB5757", ORDER_HAND, CIRCLE),
            kit.icon_node("Close", 0.65, (0.0, 0.0, -0.01), order=ORDER_HAND + 1,
                          node="Arrow")])])
    templates = kit.obj("Templates", children=[
        _number_prefab(kit), _bubble_prefab(kit), _help_hand(kit)], active=False)
    path = lambda *names: _minigame(*names)  # noqa: E731
    return kit.obj(WATERFALL, components=[kit.comp(
        game,
        _minigameCamera=kit.ref(path("Camera"), "Platform.Camera"),
        _minigameRoot=kit.ref(path("Root")),
        _closeButton=kit.ref(path("Root", "CloseButton"), DRAG),
        _dinoPosition=kit.ref(path("Root", "DinoSpot"), "Platform.Transform"),
        _panel=kit.ref(path("Root", "Panel")),
        _numberPrefab=kit.ref(path("Templates", "Number")),
        _questionAnimator=kit.ref(path("Root", "Panel"), "Platform.Animator"),
        _curtainsAnimator=kit.ref(path("Root", "Curtains"), "Platform.Animator"),
        _clearEffect=kit.ref(path("Root", "ClearEffect")),
        _bubbleSpeed=1.2, _bubbleMax=3,
        _bubbleSpawnRect={"x": -3.5, "y": -5.5, "width": 7.0, "height": 1.5},
        _bubbleDieLine=4.4,
        _bubblePrefab=kit.ref(path("Templates", "Bubble")),
        _bubbleSpawnDelta={"Min": 1.2, "Max": 2.0},
        _helpHandPrefab=kit.ref(path("Templates", "HelpHand"), "Platform.Transform"),
        _helpHandDelay=6.0)], children=[
        kit.obj("Camera", (0.0, 0.0, -10.0), [
            kit.comp("Platform.Camera", orthographic=True, orthographicSize=VIEW_SIZE,
                     nearClipPlane=0.3, farClipPlane=30.0, clearFlags="SolidColor",
                     backgroundColor={"r": 0.66, "g": 0.86, "b": 0.97, "a": 1.0}, depth=3),
            kit.comp("Platform.PhysicsRaycaster")]),
        root, templates])


def minigames(kit):
    return {"waterfall": waterfall(kit)}


def documents(kit):
    result = {"Animations/%s.controller" % name: make() for name, make in CONTROLLERS.items()}
    for name, (seconds, frequency, glide, volume) in SOUNDS.items():
        result["Sounds/%s.wav" % name] = kit.tone(seconds, frequency, glide=glide, volume=volume)
    return result
