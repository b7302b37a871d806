"""The dinosaurs of the pet game, for make_dino_content.py: the dinosaur template
"Prefabs/Dino.prefab" (the world's _dinoPrefab: a rigid body that turns only while it turns on
purpose, its collider, a navigation agent, the body root, the audio source for the body's sounds
and the wish bubble of progress_content), the bodies of every kind and growth stage
("Prefabs/Bodies/Kind<n>Stage<s>.prefab": boxes in the kind's colours, bigger at every stage,
each with its DinoBodyInformer and animator), the dinosaur inside its egg
("Prefabs/Bodies/Kind<n>InEgg.prefab"), the egg's surface per kind, each kind's DinoBodyConfig
("Configs/Pets/DinoBody<n>.asset", which make_dino_content.py puts on the kind) and the body's
animator controller ("Animations/DinoBody.controller": "Idle", "Walk" while "Go", "Sleep" between
"SleepStart" and "SleepEnd" while "Sleeping", the one-shot actions on their triggers, the sound
reactors tagged "Step", "Bored", "Roar", "SleepStart", "Sleep", "SleepEnd" and "Dance"). The
sounds are synthesised.

The world's ground must stand on GROUND_LAYER, the layer the dinosaurs name "Background": their
contacts with it are not counted as bumping into something."""

# The layer of the ground (DinoController::BackgroundLayerIndex).
GROUND_LAYER = 30
DINO = "Prefabs/Dino.prefab"
CONTROLLER = "Animations/DinoBody.controller"
# Growth stages per kind: the plans grow a pet twice.
STAGES = 3
STAGE_SCALES = [0.75, 1.0, 1.3]
# Per kind (1, 2, 3): skin, belly and egg colours (RGB 0..1).
KINDS = {
    1: ((0.36, 0.72, 0.36), (0.85, 0.93, 0.6), (0.8, 0.93, 0.7)),
    2: ((0.95, 0.55, 0.2), (0.99, 0.85, 0.55), (0.99, 0.86, 0.7)),
    3: ((0.55, 0.45, 0.85), (0.85, 0.8, 0.98), (0.85, 0.82, 0.97)),
}
# The root's collider, the ground under its bottom (the root stands on the ground).
COLLIDER_SIZE = (1.0, 1.2, 1.6)
# (name, seconds, frequency, glide, volume)
SOUNDS = [("Step", 0.08, 140, -0.3, 0.3), ("Bored", 0.6, 330, -0.4, 0.3),
          ("Dance", 0.5, 520, 0.5, 0.3), ("Roar", 0.7, 110, 0.6, 0.4),
          ("SleepStart", 0.4, 300, -0.5, 0.2), ("Sleep", 1.2, 90, 0.1, 0.15),
          ("SleepEnd", 0.4, 200, 0.6, 0.2)]
# The head's height on the model (the eating clip dips it from there).
HEAD_Y = 1.35
ACTIONS = ["Dance", "RoarSide", "RoarFront", "Bored", "Eating"]


def dino_prefab(kit):
    return DINO


def body_config(kit, kind):
    return "Configs/Pets/DinoBody%d.asset" % kind


def body_prefab(kind, stage):
    return "Prefabs/Bodies/Kind%dStage%d.prefab" % (kind, stage)


def in_egg_prefab(kind):
    return "Prefabs/Bodies/Kind%dInEgg.prefab" % kind


def sound(name):
    return "Sounds/Pets/%s.wav" % name


def material(kind, part):
    return "Materials/Pets/Kind%d%s.mat" % (kind, part)


# ---- the animator controller --------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "type": "Transform", "property": prop, "keys": [list(k) for k in keys]}


def clip(name, length, curves=(), wrap="Once"):
    return {"name": name, "length": length, "wrapMode": wrap, "curves": list(curves), "events": []}


def reactor(tag, time=0.0):
    return {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
            "fields": {"normalizedTime": time, "_tag": tag}}


def state(name, transitions=(), behaviours=()):
    value = {"name": name, "motion": name, "transitions": list(transitions)}
    if behaviours:
        value["behaviours"] = list(behaviours)
    return value


def when(to, parameter, mode="If"):
    return {"to": to, "duration": 0.1, "conditions": [{"mode": mode, "parameter": parameter}]}


def after(to):
    return {"to": to, "duration": 0.1, "exitTime": 1.0, "hasExitTime": True}


def body_controller():
    """The clips move the body's model ("Model"): a bob while walking, a sway while dancing, a
    stretch while roaring, a sag while bored, a dip of the head while eating, a flat sleep."""
    m = "Model"
    head = "Model/Head"
    clips = [
        clip("Idle", 2.0, [curve(m, "m_LocalScale.y", [(0, 1.0), (1.0, 1.03), (2.0, 1.0)])], "Loop"),
        clip("Walk", 0.5, [curve(m, "m_LocalPosition.y", [(0, 0.0), (0.25, 0.12), (0.5, 0.0)])],
             "Loop"),
        clip("Dance", 1.2, [curve(m, "m_LocalPosition.x", [(0, 0.0), (0.3, 0.25), (0.6, 0.0),
                                                           (0.9, -0.25), (1.2, 0.0)]),
                            curve(m, "m_LocalPosition.y", [(0, 0.0), (0.3, 0.3), (0.6, 0.0),
                                                           (0.9, 0.3), (1.2, 0.0)])]),
        clip("RoarSide", 1.0, [curve(head, "m_LocalPosition.x", [(0, 0.0), (0.4, 0.35),
                                                                 (1.0, 0.0)])]),
        clip("RoarFront", 1.0, [curve(head, "m_LocalScale.y", [(0, 1.0), (0.4, 1.4), (1.0, 1.0)]),
                                curve(head, "m_LocalScale.x", [(0, 1.0), (0.4, 1.3), (1.0, 1.0)])]),
        clip("Bored", 1.2, [curve(m, "m_LocalScale.y", [(0, 1.0), (0.5, 0.85), (1.2, 1.0)])]),
        clip("Eating", 1.0, [curve(head, "m_LocalPosition.y", [
            (0, HEAD_Y), (0.3, HEAD_Y - 0.5), (0.5, HEAD_Y), (0.7, HEAD_Y - 0.5), (1.0, HEAD_Y)])]),
        clip("SleepStart", 0.5, [curve(m, "m_LocalScale.y", [(0, 1.0), (0.5, 0.7)])]),
        clip("Sleep", 2.0, [curve(m, "m_LocalScale.y", [(0, 0.7), (1.0, 0.74), (2.0, 0.7)])],
             "Loop"),
        clip("SleepEnd", 0.5, [curve(m, "m_LocalScale.y", [(0, 0.7), (0.5, 1.0)])]),
    ]
    states = [
        state("Idle", [when("Walk", "Go"), when("SleepStart", "Sleeping")]),
        state("Walk", [when("Idle", "Go", "IfNot")], [reactor("Step", 0.0), reactor("Step", 0.5)]),
        state("SleepStart", [after("Sleep")], [reactor("SleepStart")]),
        state("Sleep", [when("SleepEnd", "Sleeping", "IfNot")], [reactor("Sleep")]),
        state("SleepEnd", [after("Idle")], [reactor("SleepEnd")]),
        state("Dance", [after("Idle")], [reactor("Dance")]),
        state("RoarSide", [after("Idle")], [reactor("Roar", 0.2)]),
        state("RoarFront", [after("Idle")], [reactor("Roar", 0.2)]),
        state("Bored", [after("Idle")], [reactor("Bored")]),
        state("Eating", [after("Idle")]),
    ]
    return {"name": "DinoBody",
            "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Sleeping", "type": "Bool"},
                           {"name": "Velocity", "type": "Float"}] +
                          [{"name": a, "type": "Trigger"} for a in ACTIONS],
            "clips": clips,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                        "anyStateTransitions": [when(a, a) for a in ACTIONS]}]}


# ---- the bodies ---------------------------------------------------------------------------------

def part(kit, name, size, position, kind, colour, children=()):
    shape = [kit.comp("Platform.MeshFilter", sharedMesh=kit.asset(kit.BOX_MESH)),
             kit.comp("Platform.MeshRenderer", materials=[kit.asset(material(kind, colour))])]
    if not children:
        return kit.obj(name, position, shape, scale=size)
    return kit.obj(name, position, children=[kit.obj("Shape", components=shape, scale=size)] +
                   list(children))


def model(kit, kind):
    """The dinosaur facing +z: legs, torso with belly, tail, and the head with its eyes."""
    legs = [part(kit, "Leg%d" % i, (0.25, 0.5, 0.25), (x, 0.25, z), kind, "Skin")
            for i, (x, z) in enumerate([(-0.32, 0.4), (0.32, 0.4), (-0.32, -0.4), (0.32, -0.4)])]
    eyes = [part(kit, "Eye%d" % i, (0.12, 0.12, 0.05), (x, 0.1, 0.36), kind, "Eye")
            for i, x in enumerate([-0.17, 0.17])]
    return kit.obj("Model", children=legs + [
        part(kit, "Torso", (1.0, 0.8, 1.4), (0.0, 0.85, 0.0), kind, "Skin"),
        part(kit, "Belly", (0.8, 0.5, 0.05), (0.0, 0.8, 0.71), kind, "Belly"),
        part(kit, "Tail", (0.3, 0.3, 0.9), (0.0, 0.8, -1.1), kind, "Skin"),
        part(kit, "Head", (0.7, 0.6, 0.7), (0.0, HEAD_Y, 0.8), kind, "Skin", children=eyes),
    ])


def body(kit, kind, stage):
    scale = STAGE_SCALES[stage]
    # The stage's size is the body object's scale: the clips animate the model inside it.
    return kit.obj("Kind%dStage%d" % (kind, stage), scale=(scale, scale, scale), components=[
        kit.comp("Platform.Animator", controller=kit.asset(CONTROLLER)),
        kit.comp(kit.NS + "DinoBodyInformer", _tooltipAnchor=kit.ref("TooltipAnchor",
                                                                       "Platform.Transform"),
                 _dinoAnimator=kit.ref("", "Platform.Animator"))], children=[
        model(kit, kind), kit.obj("TooltipAnchor", (0.0, 2.4, 0.0))])


def in_egg_body(kit, kind):
    return kit.obj("Kind%dInEgg" % kind, scale=(0.45, 0.45, 0.45), children=[model(kit, kind)])


def dino(kit):
    progress = kit.module("progress_content")
    children = [kit.obj("BodyRoot")]
    fields = {
        "_navMeshAgent": kit.ref("", "Platform.NavMeshAgent"),
        "_dinoRigidbody": kit.ref("", "Platform.Rigidbody"),
        "_bodyRoot": kit.ref("BodyRoot", "Platform.Transform"),
        "_dinoAudioSource": kit.ref("", "Platform.AudioSource"),
    }
    if progress is not None and hasattr(progress, "bubble"):
        children.append(progress.bubble(kit, "Bubble"))
        fields["_iconInformer"] = progress.icon_informer(kit, "Bubble")
    return kit.obj("Dino", components=[
        kit.comp("Platform.Rigidbody", mass=50.0, useGravity=True, constraints=112),
        kit.comp("Platform.BoxCollider", center=kit.v3(0.0, COLLIDER_SIZE[1] / 2, 0.0),
                 size=kit.v3(*COLLIDER_SIZE)),
        kit.comp("Platform.NavMeshAgent"),
        kit.comp("Platform.AudioSource", playOnAwake=False),
        kit.comp(kit.NS + "DinoController", **fields)], children=children)


def body_config_document(kit, kind):
    bodies = []
    for stage in range(STAGES):
        bodies.append({
            "BoredSound": kit.asset(sound("Bored")), "BodyStepSound": kit.asset(sound("Step")),
            "DanceSound": kit.asset(sound("Dance")), "RoarSound": kit.asset(sound("Roar")),
            "SleepStartSound": kit.asset(sound("SleepStart")),
            "SleepSound": kit.asset(sound("Sleep")),
            "SleepEndSound": kit.asset(sound("SleepEnd")),
            "BodyPrefab": kit.asset(body_prefab(kind, stage))})
    return {"type": kit.NS + "DinoBodyConfig", "fields": {
        "DinoInEggBodyPrefab": kit.asset(in_egg_prefab(kind)), "Bodies": bodies,
        "DinoEggMaterial": kit.asset(material(kind, "Egg"))}}


def colour_document(rgb):
    return {"shader": "Standard", "properties": {"_Color": [rgb[0], rgb[1], rgb[2], 1.0]}}


def documents(kit):
    import json
    files = {DINO: dino(kit),
             CONTROLLER: (json.dumps(body_controller(), indent=1) + "\n").encode("utf-8")}
    for name, seconds, frequency, glide, volume in SOUNDS:
        files[sound(name)] = kit.tone(seconds, frequency, volume=volume, glide=glide)
    for kind, (skin, belly, egg) in sorted(KINDS.items()):
        files[material(kind, "Skin")] = colour_document(skin)
        files[material(kind, "Belly")] = colour_document(belly)
        files[material(kind, "Egg")] = colour_document(egg)
        files[material(kind, "Eye")] = colour_document((0.1, 0.1, 0.12))
        files[in_egg_prefab(kind)] = in_egg_body(kit, kind)
        files[body_config(kit, kind)] = body_config_document(kit, kind)
        for stage in range(STAGES):
            files[body_prefab(kind, stage)] = body(kit, kind, stage)
    return files
