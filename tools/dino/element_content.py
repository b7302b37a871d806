"""The pet world's interactive elements, for make_dino_content.py: the gift box, the ball, the
harp's dance place, the plant and the cooking place.

Writes below the bundle's "Dino/" folder:
  Prefabs/GiftBox.prefab       the gift box an earned element stands in: its animator drops it in
                               from the sky ("StartFromFly") or lets it stand, and "Open" pops its
                               lid and shrinks it away; its tap area opens the element
  Animations/<Name>.controller the boxes', ball's, harp's, plant's and fire's animators
  Sounds/                      the ball's bounce, the harp's note, the plant's snap, the fire

and gives the world
  elements(kit) -> the element objects for "Location", in this order: cooking place, ball,
                   plant, harp place (their references are paths from the world's root, where
                   they stand under "Location/");
  box_prefab(kit) -> the gift box template's file.

Each element is its component on the element's root object with a Box (where the gift box is
cloned), a Body (the element itself, shown once opened), a tap area (a trigger collider with the
first SimpleDraggableBehaviour of the element, so it neither blocks the dinosaurs nor bakes into
the navigation) and its play spots. Box and Body start hidden: the world's controller shows
what the element's saved state asks for. The shapes are the world's shaded boxes: the content is a
stand-in, drawn by code."""

ROOT = "Location/"
BOX_PREFAB = "Prefabs/GiftBox.prefab"
ANIMATIONS = "Animations/"
# (name, component, position on the ground): the world lists them in this order.
PLACES = {
    "CookingPlace": (3.5, 0.0, 0.5),
    "Ball": (-6.0, 0.0, 1.5),
    "Plant": (10.5, 0.0, 2.5),
    "HarpPlace": (-11.5, 0.0, 3.0),
}
# The clips the elements' audio sources play: (name, seconds, frequency, glide); the harp's
# note is a sound asset of its own (HARP_NOTE).
SOUNDS = [
    ("BallBounce", 0.15, 300, -0.4),
    ("PlantSnap", 0.2, 180, 0.5),
    ("Fire", 2.0, 110, 0.05),
]
HARP_NOTE = ("HarpNote", 0.8, 523, 0.0, 0.8, False)


def box_prefab(kit):
    return BOX_PREFAB


def _sound(kit, name):
    return kit.asset("Sounds/%s.wav" % name)


def _animator(kit, name):
    return kit.comp("Platform.Animator", controller=kit.asset(ANIMATIONS + name + ".controller"))


def _clip(name, length, curves=(), wrap="Once", events=()):
    return {"name": name, "length": length, "wrapMode": wrap, "curves": list(curves),
            "events": list(events)}


def _curve(path, prop, keys):
    return {"path": path, "type": "Transform", "property": prop, "keys": [list(k) for k in keys]}


def _state(name, motion=None, transitions=(), behaviours=()):
    state = {"name": name, "transitions": list(transitions)}
    if motion:
        state["motion"] = motion
    if behaviours:
        state["behaviours"] = list(behaviours)
    return state


def _on(parameter, to, mode="If"):
    return {"to": to, "duration": 0.0, "conditions": [{"mode": mode, "parameter": parameter}]}


def _after(to):
    return {"to": to, "exitTime": 1.0, "hasExitTime": True, "duration": 0.0}


def _controller(name, parameters, clips, states, default, any_state=()):
    layer = {"name": "Base Layer", "defaultState": default, "states": states,
             "anyStateTransitions": list(any_state)}
    return {"name": name, "parameters": parameters, "clips": clips, "layers": [layer]}


def _scale(path, start, end, length):
    return [_curve(path, "m_LocalScale." + axis, [(0, start), (length, end)])
            for axis in ("x", "y", "z")]


# ---- the animators ------------------------------------------------------------------------------

def gift_box_controller():
    """"Fly": the box drops from 6 units up onto its place; "Stand": it stands; "Open" (any
    state): the lid pops up and the box shrinks away."""
    return _controller("GiftBox", [{"name": "StartFromFly", "type": "Bool"},
                                   {"name": "Open", "type": "Trigger"}], [
        _clip("Fly", 0.6, [_curve("Shape", "m_LocalPosition.y", [(0, 6.0), (0.5, 0.0),
                                                                  (0.6, 0.1)])]),
        _clip("Stand", 0.5, [_curve("Shape", "m_LocalPosition.y", [(0, 0.0), (0.5, 0.0)])],
              "Loop"),
        _clip("Open", 0.7, [_curve("Shape/Lid", "m_LocalPosition.y", [(0, 0.0), (0.4, 1.6)])] +
              _scale("Shape", 1.0, 0.0, 0.7)),
    ], [
        # The element sets "StartFromFly" right after cloning the box, before its first update.
        _state("Start", None, [_on("StartFromFly", "Fly"), _on("StartFromFly", "Stand", "IfNot")]),
        _state("Stand", "Stand"),
        _state("Fly", "Fly", [_after("Stand")]),
        _state("Open", "Open"),
    ], "Start", any_state=[dict(_on("Open", "Open"), canTransitionToSelf=False)])


def ball_controller():
    """"On": the ball's ring (the animator's own object) glows, pulsing, while the ball is
    switched on."""
    return _controller("Ball", [{"name": "On", "type": "Bool"}], [
        _clip("Off", 0.5, _scale("", 0.0, 0.0, 0.5), "Loop"),
        _clip("On", 0.6, [_curve("", "m_LocalScale." + axis,
                                 [(0, 1.0), (0.3, 1.25), (0.6, 1.0)]) for axis in "xyz"], "Loop"),
    ], [_state("Off", "Off", [_on("On", "On")]),
        _state("On", "On", [_on("On", "Off", "IfNot")])], "Off")


def harp_controller():
    """"SoundEnabled": the strings swing and each swing plays the harp's note (an animation
    event on the place's own object)."""
    return _controller("Harp", [{"name": "SoundEnabled", "type": "Bool"}], [
        _clip("Silent", 0.5, [_curve("Body/Strings", "localEulerAnglesRaw.z", [(0, 0), (0.5, 0)])],
              "Loop"),
        _clip("Playing", 1.2, [_curve("Body/Strings", "localEulerAnglesRaw.z",
                                      [(0, 0), (0.3, 8), (0.9, -8), (1.2, 0)])], "Loop",
              [{"time": 0.05, "function": "PlayHarpSound"}]),
    ], [_state("Silent", "Silent", [_on("SoundEnabled", "Playing")]),
        _state("Playing", "Playing", [_on("SoundEnabled", "Silent", "IfNot")])], "Silent")


def plant_controller():
    """Asleep it droops; "Active" wakes it up; "AttackLeft" and "AttackRight" snap its head to a
    side (the states tagged "Attack" play the snap at their middle)."""
    def snap(name, angle):
        return _clip(name, 0.6, [_curve("Body/Head", "localEulerAnglesRaw.z",
                                        [(0, 0), (0.3, angle), (0.6, 0)])])
    attack = {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
              "fields": {"_tag": "Attack", "normalizedTime": 0.5}}
    return _controller("Plant", [{"name": "Active", "type": "Bool"},
                                 {"name": "AttackLeft", "type": "Trigger"},
                                 {"name": "AttackRight", "type": "Trigger"}], [
        _clip("Asleep", 0.5, _scale("Body/Head", 0.7, 0.7, 0.5), "Loop"),
        _clip("Awake", 1.0, [_curve("Body/Head", "m_LocalScale." + axis,
                                    [(0, 1.0), (0.5, 1.1), (1.0, 1.0)]) for axis in "xyz"],
              "Loop"),
        snap("AttackLeft", 35), snap("AttackRight", -35),
    ], [_state("Asleep", "Asleep", [_on("Active", "Awake")]),
        _state("Awake", "Awake", [_on("Active", "Asleep", "IfNot"), _on("AttackLeft", "AttackLeft"),
                                  _on("AttackRight", "AttackRight")]),
        _state("AttackLeft", "AttackLeft", [_after("Awake")], [attack]),
        _state("AttackRight", "AttackRight", [_after("Awake")], [attack])], "Asleep")


def fire_controller():
    """"Active": flames flicker while food is ready."""
    return _controller("Fire", [{"name": "Active", "type": "Bool"}], [
        _clip("Out", 0.5, _scale("Flames", 0.0, 0.0, 0.5), "Loop"),
        _clip("Burning", 0.4, [_curve("Flames", "m_LocalScale.y", [(0, 0.8), (0.2, 1.2),
                                                                  (0.4, 0.8)]),
                               _curve("Flames", "m_LocalScale.x", [(0, 1.0), (0.4, 1.0)]),
                               _curve("Flames", "m_LocalScale.z", [(0, 1.0), (0.4, 1.0)])],
              "Loop"),
    ], [_state("Out", "Out", [_on("Active", "Burning")]),
        _state("Burning", "Burning", [_on("Active", "Out", "IfNot")])], "Out")


CONTROLLERS = {"GiftBox": gift_box_controller, "Ball": ball_controller, "Harp": harp_controller,
               "Plant": plant_controller, "Fire": fire_controller}


# ---- the pieces every element has ---------------------------------------------------------------

def _tap_area(kit, size, centre):
    """The element's tap area: a trigger, seen by the camera's ray, not by the dinosaurs."""
    return kit.obj("TapArea", components=[
        kit.comp("Platform.BoxCollider", isTrigger=True, size=kit.v3(*size),
                 center=kit.v3(*centre)),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")])


def _spots(kit, points):
    return kit.obj("Spots", children=[kit.obj("Spot%d" % i, p) for i, p in enumerate(points)])


def _spot_refs(kit, name, count):
    return [kit.ref("%s%s/Spots/Spot%d" % (ROOT, name, i), "Platform.Transform")
            for i in range(count)]


def _element(kit, name, component, body, extra_children=(), tap=((1.6, 1.6, 1.6), (0, 0.8, 0)),
             spots=(), components=()):
    """An element's root: its component first, then Body, Box, TapArea and its spots. Body comes
    first, so that the first animator below the element is the body's."""
    body["active"] = False
    children = [body, kit.obj("Box", active=False), _tap_area(kit, *tap)]
    if spots:
        children.append(_spots(kit, spots))
    children += list(extra_children)
    return kit.obj(name, PLACES[name], [component] + list(components), children)


def _base_fields(kit, name):
    return {"Box": kit.ref(ROOT + name + "/Box"), "Body": kit.ref(ROOT + name + "/Body")}


def _obstacle(kit, size, centre):
    """The element's footprint, cut out of the dinosaurs' paths while its object is shown."""
    return kit.comp("Platform.NavMeshObstacle", shape=1, size=kit.v3(*size),
                    center=kit.v3(*centre))


# ---- the elements -------------------------------------------------------------------------------

def cooking_place(kit):
    name = "CookingPlace"
    spots = [(-1.8, 0.0, -0.6), (1.8, 0.0, -0.6)]
    body = kit.obj("Body", components=[_animator(kit, "Fire"), _obstacle(kit, (1.6, 1.2, 1.6),
                                                                           (0, 0.6, 0))],
                   children=[
        kit.box("Stones", (1.6, 0.3, 1.6), (0, 0.15, 0), "Rock"),
        kit.box("Pot", (1.0, 0.7, 1.0), (0, 0.75, 0), "Purple"),
        kit.box("Rim", (1.15, 0.12, 1.15), (0, 1.1, 0), "White"),
        kit.obj("Flames", (0, 0.35, -0.55), children=[
            kit.box("FlameA", (0.3, 0.5, 0.1), (-0.2, 0.0, 0), "Orange"),
            kit.box("FlameB", (0.3, 0.6, 0.1), (0.2, 0.05, 0), "Red")]),
        kit.obj("FireSound", components=[kit.comp("Platform.AudioSource", clip=_sound(kit, "Fire"),
                                                  loop=True, playOnAwake=False, volume=0.5)])])
    # The meat sign over the pot: food is made here.
    go_eat = kit.obj("GoEatButton", (0, 2.0, 0), children=[
        kit.box("Sign", (0.6, 0.4, 0.1), (0, 0, 0), "Red"),
        kit.box("Bone", (0.7, 0.12, 0.12), (0, 0, -0.08), "White")], active=False)
    fields = _base_fields(kit, name)
    fields.update(_activeZones=_spot_refs(kit, name, len(spots)),
                  _fireSound=kit.ref(ROOT + name + "/Body/FireSound", "Platform.AudioSource"),
                  _goEatButton=kit.ref(ROOT + name + "/GoEatButton"))
    return _element(kit, name, kit.comp(kit.NS + "DinoCookingPlace", **fields), body, [go_eat],
                    tap=((2.0, 2.4, 2.0), (0, 1.0, 0)), spots=spots)


def ball(kit):
    name = "Ball"
    body = kit.obj("Body", children=[
        kit.box("Shape", (0.8, 0.8, 0.8), (0, 0.4, 0), "Red", children=[
            kit.box("Stripe", (0.82, 0.2, 0.82), (0, 0, 0), "White")]),
        kit.obj("Ring", (0, 0.4, 0), [_animator(kit, "Ball")], [
            kit.box("Glow", (1.1, 0.05, 1.1), (0, -0.38, 0), "Yellow")]),
        kit.obj("Sparks", (0, 0.8, 0), [
            kit.comp("Platform.ParticleSystem",
                     main={"playOnAwake": False, "loop": False, "duration": 0.4,
                           "startLifetime": {"constantMin": 0.4, "constantMax": 0.6},
                           "startSpeed": {"constantMin": 1.5, "constantMax": 3.0},
                           "startSize": {"constantMin": 0.12, "constantMax": 0.2},
                           "startColor": {"colorMin": kit.color(1, 1, 0.5),
                                          "colorMax": kit.color(1, 0.7, 0.2)},
                           "maxParticles": 20},
                     emission={"rateOverTime": {"constantMin": 40, "constantMax": 40}}),
            kit.comp("Platform.ParticleSystemRenderer")])])
    fields = _base_fields(kit, name)
    fields.update(_maxPlayers=1,
                  _ballRigidbody=kit.ref(ROOT + name, "Platform.Rigidbody"),
                  _ballCollider=kit.ref(ROOT + name, "Platform.SphereCollider"),
                  _ballSource=kit.ref(ROOT + name, "Platform.AudioSource"),
                  _clickPS=kit.ref(ROOT + name + "/Body/Sparks", "Platform.ParticleSystem"),
                  _ballActivatedAnimator=kit.ref(ROOT + name + "/Body/Ring", "Platform.Animator"))
    # The ball's body is the element's root: it rolls with everything on it; drag keeps a kick
    # (and a running dinosaur's push) within a few units.
    physics = [
        kit.comp("Platform.Rigidbody", mass=1.0, drag=3.0, angularDrag=0.5, isKinematic=True),
        kit.comp("Platform.SphereCollider", radius=0.4, center=kit.v3(0, 0.4, 0)),
        kit.comp("Platform.AudioSource", clip=_sound(kit, "BallBounce"), playOnAwake=False)]
    return _element(kit, name, kit.comp(kit.NS + "DinoBall", **fields), body,
                    tap=((1.4, 1.4, 1.4), (0, 0.6, 0)), components=physics)


def plant(kit):
    name = "Plant"
    spots = [(-2.4, 0.0, -0.8), (2.4, 0.0, -0.8), (0.0, 0.0, -2.6)]
    body = kit.obj("Body", children=[
        kit.box("Pot", (1.0, 0.6, 1.0), (0, 0.3, 0), "Wood"),
        kit.box("Stem", (0.25, 1.4, 0.25), (0, 1.3, 0), "Green"),
        kit.obj("Head", (0, 2.1, 0), children=[
            kit.box("Jaw", (1.0, 0.5, 0.7), (0.0, 0.0, 0), "Leaves"),
            kit.box("Lip", (1.05, 0.12, 0.75), (0.0, 0.0, 0), "Red")])])
    fields = _base_fields(kit, name)
    fields.update(_plantAnimator=kit.ref(ROOT + name, "Platform.Animator"),
                  _activeZones=_spot_refs(kit, name, len(spots)),
                  _planCollider=kit.ref(ROOT + name + "/TapArea", "Platform.BoxCollider"),
                  _plantCapsuleCollider=kit.ref(ROOT + name, "Platform.CapsuleCollider"),
                  _plantNavMeshObstacle=kit.ref(ROOT + name, "Platform.NavMeshObstacle"),
                  _plantAudioSource=kit.ref(ROOT + name, "Platform.AudioSource"))
    extra = [_animator(kit, "Plant"),
             kit.comp("Platform.CapsuleCollider", radius=0.5, height=2.4,
                      center=kit.v3(0, 1.2, 0)),
             _obstacle(kit, (1.2, 2.4, 1.2), (0, 1.2, 0)),
             kit.comp("Platform.AudioSource", clip=_sound(kit, "PlantSnap"), playOnAwake=False)]
    return _element(kit, name, kit.comp(kit.NS + "DinoPlantController", **fields), body,
                    tap=((1.6, 2.8, 1.6), (0, 1.4, 0)), spots=spots, components=extra)


def harp_place(kit):
    name = "HarpPlace"
    spots = [(-2.0, 0.0, -1.5), (0.0, 0.0, -2.4), (2.0, 0.0, -1.5)]
    body = kit.obj("Body", components=[_obstacle(kit, (1.4, 2.0, 0.6), (0, 1.0, 0))], children=[
        kit.box("Frame", (1.2, 1.8, 0.2), (0, 0.9, 0), "Yellow"),
        kit.obj("Strings", (0, 0.9, -0.12), children=[
            kit.box("String%d" % i, (0.04, 1.4, 0.04), (-0.4 + 0.2 * i, 0, 0), "White")
            for i in range(5)]),
        kit.box("Stage", (4.6, 0.06, 3.0), (0, 0.03, -1.6), "Sand")])
    fields = _base_fields(kit, name)
    fields.update(_activeZones=_spot_refs(kit, name, len(spots)),
                  _danceAnimator=kit.ref(ROOT + name, "Platform.Animator"),
                  _harpSound=kit.asset("Sounds/HarpNote.asset"))
    return _element(kit, name, kit.comp(kit.NS + "DinoMusicPlace", **fields), body,
                    tap=((1.6, 2.2, 1.0), (0, 1.0, 0)), spots=spots,
                    components=[_animator(kit, "Harp")])


def elements(kit):
    return [cooking_place(kit), ball(kit), plant(kit), harp_place(kit)]


def gift_box(kit):
    """The gift box: its tap area (a trigger) on the root, its animated shape below."""
    return kit.obj("GiftBox", components=[
        _animator(kit, "GiftBox"),
        kit.comp("Platform.BoxCollider", isTrigger=True, size=kit.v3(1.4, 1.4, 1.4),
                 center=kit.v3(0, 0.7, 0)),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour")], children=[
        kit.obj("Shape", children=[
            kit.box("Crate", (1.2, 1.0, 1.2), (0, 0.5, 0), "Blue"),
            kit.box("RibbonX", (1.24, 1.02, 0.2), (0, 0.5, 0), "Yellow"),
            kit.box("RibbonZ", (0.2, 1.02, 1.24), (0, 0.5, 0), "Yellow"),
            kit.obj("Lid", children=[kit.box("Top", (1.35, 0.25, 1.35), (0, 1.1, 0), "Red")])])])


def documents(kit):
    docs = {BOX_PREFAB: gift_box(kit)}
    for name, make in CONTROLLERS.items():
        docs[ANIMATIONS + name + ".controller"] = make()
    for name, seconds, frequency, glide in SOUNDS:
        docs["Sounds/%s.wav" % name] = kit.tone(seconds, frequency, glide=glide)
    docs.update(kit.sound_documents(*HARP_NOTE))
    return docs
