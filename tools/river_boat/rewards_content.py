"""The river boat game's rewards, for make_river_boat_content.py: one template per reward kind
(bell, clouds, fish, a fish pool, fireworks, frog, dragonfly, flower, a flag that replaces the
earlier flag, a sail that goes onto the boat), their animator controllers and sounds, the light,
particle trail and flight path of a new gift, and the wipe's settings: its mask (a mesh whose
material writes the stencil), its emitter and the masked sprite and skeleton shaders.

documents(kit) returns {file below the bundle's "Bamboo/" folder: document}; reward_settings(kit)
and wipe_settings(kit) the configuration's records; GIFTS one gift per reward kind as (template
files, layout points), INITIAL the rewards beside the river from the first start. The layout
points are local to the chunk's reward spawns; each gift has a spot of its own, so that the gifts
of the levels passed stand side by side on the bank."""

import math
import sys

NS = "Velmoor.App.Bamboo."
REACTOR = "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"
RANGE_REACTOR = "Velmoor.Lib.Animation.AnimatorStateRangeReactorBehaviour"
RATE = 8000

LIGHT = "Prefabs/Rewards/Effects/RewardLight.prefab"
TRAIL = "Prefabs/Rewards/Effects/RewardTrail.prefab"
PATH = "Prefabs/Rewards/Effects/RewardPath.prefab"
WIPE_MASK = "Prefabs/Rewards/Wipe/WipeMask.prefab"
WIPE_EMITTER = "Prefabs/Rewards/Wipe/WipeEmitter.prefab"


def constant(colour):
    """A particle colour that does not vary."""
    return {"colorMin": colour, "colorMax": colour}


def template(name):
    return "Prefabs/Rewards/%s.prefab" % name


# Gifts in level order (the first level's is the bell), each at its own spot.
GIFTS = [
    ([template("Bell")], [(-3.0, 0.0, 0.0)]),
    ([template("Fish")], [(-1.2, -0.4, 0.0)]),
    ([template("Cloud"), template("Cloud")], [(0.2, 1.2, 0.0), (1.6, 1.5, 0.0)]),
    ([template("Fireworks")], [(3.0, 0.0, 0.0)]),
    ([template("Frog")], [(4.6, -0.3, 0.0)]),
    ([template("Dragonfly")], [(6.2, 0.6, 0.0)]),
    ([template("Flower")], [(7.8, 0.0, 0.0)]),
    ([template("FishPool")], [(9.6, -0.4, 0.0)]),
    ([template("Flag1")], [(11.4, 0.2, 0.0)]),
    ([template("Sail")], [(0.0, 0.0, 0.0)]),
]
# The first flag on the bank; the flag of a later level replaces it.
INITIAL = ([template("Flag0")], [(11.4, 0.2, 0.0)])


# ---- sounds -----------------------------------------------------------------------------------

def chime(frequency, seconds=1.2, volume=0.3):
    """A bell: a sine with two overtones, struck and decaying."""
    count = int(seconds * RATE)
    samples = []
    for i in range(count):
        t = i / RATE
        decay = math.exp(-3.0 * t) * min(1.0, i / 40)
        tone = (math.sin(2 * math.pi * frequency * t) + 0.4 * math.sin(4 * math.pi * frequency * t)
                + 0.2 * math.sin(6 * math.pi * frequency * t))
        samples.append(volume * decay * tone / 1.6)
    return samples


def sounds(kit):
    return {
        "Bell1": kit.wav_bytes(chime(784), RATE),
        "Bell2": kit.wav_bytes(chime(988), RATE),
        "Bell3": kit.wav_bytes(chime(1175), RATE),
        "Splash": kit.tone(0.3, 300, volume=0.2, glide=-0.5),
        "Croak": kit.tone(0.25, 180, volume=0.25, glide=0.3),
        "Buzz": kit.tone(1.0, 220, volume=0.05),
        "Whoosh": kit.tone(0.3, 500, volume=0.15, glide=1.0),
        "Burn": kit.tone(1.2, 150, volume=0.15, glide=0.5),
        "Launch": kit.tone(0.6, 400, volume=0.2, glide=1.5),
        "Boom": kit.tone(0.5, 90, volume=0.35, glide=-0.5),
        "Pop": kit.tone(0.15, 660, volume=0.2, glide=0.5),
        "Fly": kit.tone(2.0, 880, volume=0.08, glide=0.2),
    }


def sound_file(name):
    return "Sounds/Rewards/%s.wav" % name


def audio(kit, name, loop=False, volume=1.0):
    return kit.node(name, (0, 0, 0), [kit.comp(
        "Platform.AudioSource", playOnAwake=False, loop=loop, volume=volume,
        clip=kit.asset(sound_file(name)))])


def sound_refs(kit, at, names):
    return [kit.ref(at + name, "Platform.AudioSource") for name in names]


# ---- animator controllers -------------------------------------------------------------------

def controller(kit, name, states, triggers, default="Idle", clips=None):
    """States (name, seconds, looping, behaviours); each trigger goes from any state to the state
    of its name (a (trigger, state) pair names another), and every state but the default one
    returns to it at its end."""
    clips = clips or [kit.clip_doc(s, seconds, wrap="Loop" if loop else "Once")
                      for s, seconds, loop, _ in states]
    state_docs = []
    for state, _, loop, behaviours in states:
        doc = {"name": state, "motion": state, "transitions": []}
        if state != default and not loop:
            doc["transitions"].append({"to": default, "exitTime": 1.0, "hasExitTime": True,
                                       "duration": 0.05})
        if behaviours:
            doc["behaviours"] = list(behaviours)
        state_docs.append(doc)
    return {
        "name": name,
        "parameters": [{"name": t if isinstance(t, str) else t[0], "type": "Trigger"}
                       for t in triggers],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": default, "states": state_docs,
                    "anyStateTransitions": [
                        {"to": to, "duration": 0.0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]}
                        for t, to in (pair if isinstance(pair, tuple) else (pair, pair)
                                      for pair in triggers)]}]}


def scale_pulse(kit, name, seconds, path="", peak=1.2, loop=False):
    """A clip that swells the object (or the child at `path`) and brings it back."""
    keys = [(0.0, 1.0), (seconds / 2, peak), (seconds, 1.0)]
    return kit.clip_doc(name, seconds, [kit.curve(path, "Transform", "m_LocalScale.x", keys),
                                        kit.curve(path, "Transform", "m_LocalScale.y", keys)],
                        wrap="Loop" if loop else "Once")


def controllers(kit):
    files = {}
    # The light: "Show" swells it, "Hide" shrinks it and, at its end, switches it off.
    files["Animations/Rewards/RewardLight.controller"] = controller(
        kit, "RewardLight",
        [("Idle", 1.0, True, ()), ("Show", 0.4, True, ()),
         ("Hide", 0.3, False, [kit.comp(REACTOR, normalizedTime=0.95)])],
        ["Show", "Hide"], clips=[
            kit.clip_doc("Idle", 1.0, wrap="Loop"), scale_pulse(kit, "Show", 0.4, loop=True),
            kit.clip_doc("Hide", 0.3, [kit.curve("", "Transform", "m_LocalScale.x",
                                                 [(0, 1.0), (0.3, 0.1)]),
                                       kit.curve("", "Transform", "m_LocalScale.y",
                                                 [(0, 1.0), (0.3, 0.1)])])])
    # The bell swings; its range reactor reports the swing, which fades the chime.
    files["Animations/Rewards/Bell.controller"] = controller(
        kit, "Bell", [("Idle", 1.0, True, ()),
                      ("Ring", 1.2, False, [kit.comp(RANGE_REACTOR, ReactFrom=0.0, ReactTo=1.0)])],
        ["Ring"], clips=[kit.clip_doc("Idle", 1.0, wrap="Loop"),
                         kit.clip_doc("Ring", 1.2, [kit.curve("", "Transform", "localEulerAnglesRaw.z",
                                                              [(0, 0), (0.3, 20), (0.6, -20),
                                                               (0.9, 10), (1.2, 0)])])])
    files["Animations/Rewards/Cloud.controller"] = controller(
        kit, "Cloud", [("Idle", 2.0, True, ()), ("Puff", 0.6, False, ())], ["Puff", ("Reset", "Idle")],
        clips=[scale_pulse(kit, "Idle", 2.0, peak=1.05, loop=True),
               scale_pulse(kit, "Puff", 0.6, peak=1.3), kit.clip_doc("Reset", 0.1)])
    # A diving fish: "FadeIn" takes it under, "FadeOut" brings it up; the reactor near the end
    # of "FadeOut" lets it swim on.
    files["Animations/Rewards/Fish.controller"] = controller(
        kit, "Fish", [("Idle", 1.0, True, ()), ("FadeIn", 0.4, True, ()),
                      ("FadeOut", 0.4, False, [kit.comp(REACTOR, normalizedTime=0.9)])],
        ["FadeIn", "FadeOut"], clips=[
            kit.clip_doc("Idle", 1.0, wrap="Loop"),
            kit.clip_doc("FadeIn", 0.4, [kit.curve("", "Transform", "m_LocalScale.y",
                                                   [(0, 1.0), (0.4, 0.05)])], wrap="Loop"),
            kit.clip_doc("FadeOut", 0.4, [kit.curve("", "Transform", "m_LocalScale.y",
                                                    [(0, 0.05), (0.4, 1.0)])])])
    files["Animations/Rewards/Rocket.controller"] = controller(
        kit, "Rocket", [("Idle", 1.0, True, ()), ("Burn", 1.2, True, ()), ("Fly", 1.0, True, ()),
                        ("Boom", 0.5, True, ()), ("Reset", 0.1, False, ())],
        ["Burn", "Fly", "Boom", "Reset"], clips=[
            kit.clip_doc("Idle", 1.0, wrap="Loop"), scale_pulse(kit, "Burn", 0.2, loop=True,
                                                                 peak=1.1),
            kit.clip_doc("Fly", 1.0, wrap="Loop"),
            kit.clip_doc("Boom", 0.5, [kit.curve("", "Transform", "m_LocalScale.x",
                                                 [(0, 1.0), (0.2, 0.0)]),
                                       kit.curve("", "Transform", "m_LocalScale.y",
                                                 [(0, 1.0), (0.2, 0.0)])], wrap="Loop"),
            kit.clip_doc("Reset", 0.1)])
    files["Animations/Rewards/Hop.controller"] = controller(
        kit, "Hop", [("Idle", 1.0, True, ()), ("Jump", 0.5, False, ())], ["Jump"],
        clips=[kit.clip_doc("Idle", 1.0, wrap="Loop"),
               kit.clip_doc("Jump", 0.5, [kit.curve("Body", "Transform", "m_LocalPosition.y",
                                                    [(0, 0), (0.25, 0.5), (0.5, 0)])])])
    files["Animations/Rewards/Flutter.controller"] = controller(
        kit, "Flutter", [("Idle", 0.2, True, ())], [],
        clips=[scale_pulse(kit, "Idle", 0.2, peak=1.15, loop=True)])
    return files


# ---- the reward templates ---------------------------------------------------------------------

def animator(kit, name):
    return kit.comp("Platform.Animator",
                    controller=kit.asset("Animations/Rewards/%s.controller" % name))


def collider(kit, width, height, y=0.0):
    return kit.comp("Platform.BoxCollider2D", size={"x": width, "y": height},
                    offset={"x": 0.0, "y": y})


def view(kit, kind, sounds_at="Sounds/", sound_names=(), delay=0.5, start_scale=0.3, **fields):
    return kit.comp(NS + kind, StartScale=kit.v3(start_scale, start_scale, start_scale),
                    DestinationOffset=kit.v3(), EndLevelDelay=delay,
                    ActionSounds=sound_refs(kit, sounds_at, sound_names), **fields)


def sounds_node(kit, names, loop=()):
    return kit.node("Sounds", (0, 0, 0), [], [audio(kit, n, loop=n in loop) for n in names])


def bell(kit):
    names = ["Bell1", "Bell2", "Bell3"]
    return kit.node("Bell", (0, 0, 0), [
        view(kit, "BellRewardInformer", sound_names=names,
             _clickActions=[{"target": kit.ref("", "Platform.Animator"), "method": "SetTrigger",
                             "string": "Ring"}],
             _startSoundFadeNormilizedTime=0.5),
        animator(kit, "Bell"), collider(kit, 0.9, 1.1)], [
        kit.sprite("Hanger", (0.12, 0.5), "#8B5E3C", (0, 0.65, 0), order=20),
        kit.sprite("Body", (1.1, 1.1), "#FFFFFF", (0, 0.05, 0), order=21, picture="Bell"),
        sounds_node(kit, names)])


def cloud(kit):
    return kit.node("Cloud", (0, 0, 0), [
        view(kit, "CloudRewardInformer", _cloudAnimator=kit.ref("", "Platform.Animator")),
        animator(kit, "Cloud"), collider(kit, 1.6, 0.9)], [
        kit.sprite("Puff", (1.7, 1.7), "#FFFFFF", (0, 0.1, 0), order=15, picture="Cloud")])


# The fish's pictures by their colour: the orange one, the red and the gold.
FISH_PICTURES = {"#F2994A": ("TropicalFish", "#FFFFFF"), "#EB5757": ("Fish", "#FF9A9A"),
                 "#F2C94C": ("Fish", "#FFE08A")}


def fish_node(kit, name, position, path_points, colour, at=""):
    """A fish on its own path (the path's points local to it): the visual swims, its bubbles
    rise, its collider rides with it. `at` is the fish's path in its document ("" for the root,
    "Red/" for a child named Red): references are paths from the document's root."""
    return kit.node(name, position, [
        view(kit, "FishRewardInformer", sounds_at=at + "Sounds/", sound_names=["Splash"],
             _animator=kit.ref(at + "Visual", "Platform.Animator"),
             _bubbles=kit.ref(at + "Visual/Bubbles", "Platform.ParticleSystem"),
             _path=kit.ref(at.rstrip("/"), "Platform.BezierCurve"),
             _collider=kit.ref(at + "Visual", "Platform.BoxCollider2D"),
             _speed=0.8, _speedEasing="InOutSine",
             _visual=kit.ref(at + "Visual", "Platform.Transform"),
             _diveCooldownFrom=1.5, _diveCooldownTo=3.0),
        kit.comp("Platform.BezierCurve", resolution=12, points=[
            {"position": kit.v3(*p), "handle1": kit.v3(-0.4, 0.2, 0),
             "handle2": kit.v3(0.4, -0.2, 0)} for p in path_points])], [
        kit.node("Visual", (0, 0, 0), [animator(kit, "Fish"), collider(kit, 0.8, 0.5)], [
            # The fish look left; they swim both ways along their paths.
            kit.sprite("Body", (0.8, 0.8), FISH_PICTURES[colour][1], order=18,
                       picture=FISH_PICTURES[colour][0]),
            kit.node("Bubbles", (0.3, 0.2, 0), [
                kit.comp("Platform.ParticleSystem",
                         main={"playOnAwake": True, "loop": True,
                               "startLifetime": {"constantMin": 0.8, "constantMax": 1.2},
                               "startSpeed": {"constantMin": 0.3, "constantMax": 0.6},
                               "startSize": {"constantMin": 0.06, "constantMax": 0.12},
                               "startColor": constant(kit.color(0.85, 0.95, 1.0, 0.8)),
                               "gravityModifier": -0.05, "maxParticles": 12},
                         emission={"rateOverTime": {"constantMin": 3, "constantMax": 3}}),
                kit.comp("Platform.ParticleSystemRenderer",
                         materials=[kit.asset("Materials/RewardSpark.mat")], sortingOrder=19)])]),
        sounds_node(kit, ["Splash"])])


def fish(kit):
    return fish_node(kit, "Fish", (0, 0, 0), [(-0.8, 0, 0), (0.8, 0.1, 0)], "#F2994A")


def fish_pool(kit):
    return kit.node("FishPool", (0, 0, 0), [view(kit, "FishPoolRewardInformer")], [
        kit.sprite("Pond", (2.4, 0.9), "#4FA3D9", order=14, shape="Circle"),
        fish_node(kit, "Red", (-0.3, 0.05, 0), [(-0.6, 0, 0), (0.6, 0, 0)], "#EB5757", "Red/"),
        fish_node(kit, "Gold", (0.3, -0.1, 0), [(0.5, 0, 0), (-0.5, 0.05, 0)], "#F2C94C",
                  "Gold/")])


def fireworks(kit):
    names = ["Burn", "Launch", "Boom"]
    return kit.node("Fireworks", (0, 0, 0), [
        view(kit, "FireworksRewardInformer", sound_names=names,
             _visual=kit.ref("Rocket", "Platform.Transform"),
             _flightCurve=kit.ref("Flight", "Platform.BezierCurve"),
             _flightSpeed=6.0, _speedEaseing="InQuad",
             _rocketAnimator=kit.ref("Rocket", "Platform.Animator"),
             _boomParticles=kit.ref("Rocket/Sparks", "Platform.ParticleSystem"),
             _collider2D=kit.ref("", "Platform.BoxCollider2D")),
        collider(kit, 0.6, 1.2, 0.3)], [
        kit.sprite("Stand", (0.7, 0.15), "#5C3A21", (0, -0.2, 0), order=16),
        kit.node("Rocket", (0, 0.35, 0), [animator(kit, "Rocket")], [
            kit.sprite("Body", (0.8, 0.8), "#FFFFFF", (0, 0.1, 0), order=20, picture="Rocket"),
            kit.node("Sparks", (0, 0.3, 0), [
                kit.comp("Platform.ParticleSystem",
                         main={"playOnAwake": False, "loop": False, "duration": 0.3,
                               "startLifetime": {"constantMin": 0.6, "constantMax": 1.0},
                               "startSpeed": {"constantMin": 2.0, "constantMax": 4.0},
                               "startSize": {"constantMin": 0.1, "constantMax": 0.2},
                               "startColor": constant(kit.color(1.0, 0.85, 0.3)), "maxParticles": 60},
                         emission={"rateOverTime": {"constantMin": 150, "constantMax": 150}}),
                kit.comp("Platform.ParticleSystemRenderer",
                         materials=[kit.asset("Materials/RewardSpark.mat")], sortingOrder=25)])]),
        kit.node("Flight", (0, 0, 0), [kit.comp("Platform.BezierCurve", resolution=20, points=[
            {"position": kit.v3(0, 0.35, 0), "handle1": kit.v3(), "handle2": kit.v3(0, 2.0, 0)},
            {"position": kit.v3(1.5, 6.0, 0), "handle1": kit.v3(-0.5, -1.5, 0),
             "handle2": kit.v3()}])]),
        sounds_node(kit, names)])


def hopper(kit, name, kind, colour, sound, shape="Circle", size=(0.8, 0.6), picture=None):
    """A generic reward (or the frog): taps through its UI event trigger, a hop animation."""
    fields = {}
    if kind == "FrogRewardInformer":
        jump = [{"target": kit.ref("", "Platform.Animator"), "method": "SetTrigger",
                 "string": "Jump"}]
        fields = {"_onNewLevelStarted": jump, "_onFirstTimeShown": jump}
    return kit.node(name, (0, 0, 0), [
        view(kit, kind, sound_names=[sound], **fields), animator(kit, "Hop"),
        collider(kit, size[0], size[1]), kit.comp("Platform.EventTrigger")], [
        kit.sprite("Body", (max(size),) * 2, "#FFFFFF", order=18, picture=picture)
        if picture else kit.sprite("Body", size, colour, order=18, shape=shape),
        sounds_node(kit, [sound])])


def dragonfly(kit):
    names = ["Buzz", "Whoosh"]
    return kit.node("Dragonfly", (0, 0, 0), [
        view(kit, "DragonflyRewardInformer", sound_names=names,
             _animator=kit.ref("Visual", "Platform.Animator"),
             _flightCurve=kit.ref("", "Platform.BezierCurve"), _speed=2.5,
             _speedEaseing="InOutSine", _visual=kit.ref("Visual", "Platform.Transform")),
        kit.comp("Platform.BezierCurve", resolution=10, points=[
            {"position": kit.v3(*p), "handle1": kit.v3(0, 0.5, 0), "handle2": kit.v3(0, 0.5, 0)}
            for p in [(0, 0, 0), (1.2, 0.6, 0), (-0.9, 0.9, 0), (0.4, -0.4, 0)]])], [
        kit.node("Visual", (0, 0, 0), [animator(kit, "Flutter"), collider(kit, 0.8, 0.5)], [
            kit.sprite("Body", (0.8, 0.8), "#FFFFFF", order=22, picture="Bee")]),
        sounds_node(kit, names, loop=["Buzz"])])


def flag(kit, level, colour):
    return kit.node("Flag%d" % level, (0, 0, 0), [
        view(kit, "ReplaceableRewardInformer", sound_names=["Pop"], _tag="Flag", _level=level,
             _rewardStarted=[], _replaceStarted=[], _replaceEnded=[], _replaceDuration=0.4),
        collider(kit, 0.8, 1.4, 0.4)], [
        kit.sprite("Pole", (0.08, 1.4), "#5C3A21", (0, 0.4, 0), order=16),
        kit.sprite("Cloth", (0.6, 0.4), colour, (0.3, 0.9, 0), order=17),
        sounds_node(kit, ["Pop"])])


def sail(kit, level, colour):
    """A sail on the boat's BoatRoot: the boat reward of each version sits where the last did."""
    return kit.node("Sail", (0, 0, 0), [
        view(kit, "ReplaceableBoatInformer", sound_names=["Pop"], _tag="Sail", _level=level,
             _rewardStarted=[], _replaceStarted=[], _replaceEnded=[], _replaceDuration=0.3)], [
        kit.sprite("Mast", (0.08, 1.6), "#5C3A21", (0, 0.8, 0), order=14),
        kit.sprite("Cloth", (0.9, 1.0), colour, (0.45, 1.0, 0), order=15),
        sounds_node(kit, ["Pop"])])


def templates(kit):
    return {
        template("Bell"): bell(kit),
        template("Cloud"): cloud(kit),
        template("Fish"): fish(kit),
        template("FishPool"): fish_pool(kit),
        template("Fireworks"): fireworks(kit),
        template("Frog"): hopper(kit, "Frog", "FrogRewardInformer", "#6FCF97", "Croak",
                                 picture="Frog"),
        template("Flower"): hopper(kit, "Flower", "GenericRewardInformer", "#F6AAB4", "Pop",
                                   size=(0.8, 0.8), picture="Tulip"),
        template("Dragonfly"): dragonfly(kit),
        template("Flag0"): flag(kit, 0, "#EB5757"),
        template("Flag1"): flag(kit, 1, "#2D9CDB"),
        template("Sail"): sail(kit, 0, "#F2C94C"),
    }


# ---- the gift's effects and the wipe ----------------------------------------------------------

def effects(kit):
    return {
        LIGHT: kit.node("RewardLight", (0, 0, 0), [animator(kit, "RewardLight")], [
            kit.sprite("Glow", (2.2, 2.2), kit.color(1.0, 0.95, 0.6, 0.6), order=30,
                       shape="Circle", layer=None)]),
        TRAIL: kit.node("RewardTrail", (0, 0, 0), [
            kit.comp("Platform.ParticleSystem",
                     main={"playOnAwake": True, "loop": True,
                           "startLifetime": {"constantMin": 0.4, "constantMax": 0.8},
                           "startSpeed": {"constantMin": 0.2, "constantMax": 0.8},
                           "startSize": {"constantMin": 0.08, "constantMax": 0.18},
                           "startColor": constant(kit.color(1.0, 0.95, 0.5)), "maxParticles": 80,
                           "simulationSpace": "World"},
                     emission={"rateOverTime": {"constantMin": 40, "constantMax": 40}}),
            kit.comp("Platform.ParticleSystemRenderer",
                     materials=[kit.asset("Materials/RewardSpark.mat")], sortingOrder=29)]),
        # Only the first and last points move per flight; their handles give the arc.
        PATH: kit.node("RewardPath", (0, 0, 0), [kit.comp(
            "Platform.BezierCurve", resolution=24, points=[
                {"position": kit.v3(), "handle1": kit.v3(), "handle2": kit.v3(0, 3.0, 0)},
                {"position": kit.v3(), "handle1": kit.v3(0, 3.0, 0), "handle2": kit.v3()}])]),
        WIPE_MASK: kit.node("WipeMask", (0, 0, 0), [
            kit.comp("Platform.MeshFilter"),
            kit.comp("Platform.MeshRenderer", materials=[kit.asset("Materials/WipeMask.mat")],
                     sortingOrder=-200)]),
        WIPE_EMITTER: kit.node("WipeEmitter", (0, 0, 0), [
            kit.comp("Platform.ParticleSystem",
                     main={"playOnAwake": False, "loop": True,
                           "startLifetime": {"constantMin": 0.3, "constantMax": 0.5},
                           "startSpeed": {"constantMin": 0.2, "constantMax": 0.5},
                           "startSize": {"constantMin": 0.05, "constantMax": 0.1},
                           "startColor": constant(kit.color(1.0, 1.0, 0.8)), "maxParticles": 10},
                     emission={"rateOverTime": {"constantMin": 12, "constantMax": 12}}),
            kit.comp("Platform.ParticleSystemRenderer",
                     materials=[kit.asset("Materials/RewardSpark.mat")], sortingOrder=40)]),
    }


def reward_settings(kit):
    return {
        "_speed": 6.0, "_easing": "InOutSine",
        "_particles": kit.asset(TRAIL), "_particlesDespawnTime": 1.0,
        "_hideGift": False, "_transitionDelay": 0.6,
        "_transitionCurve": kit.asset(PATH),
        "_lightPrefab": kit.asset(LIGHT), "_lightDuration": 0.8,
        "_transitionSortingLayer": "UI", "_transitionSortingOrder": 20,
        "_rewardSpawnDelay": 0.4,
    }


def wipe_settings(kit):
    return {
        "Duration": 1.0, "ParticleSystemTemplate": kit.asset(WIPE_EMITTER),
        "ParticleSystemWidth": 0.2, "MaskBorderWidth": {"x": 0.2, "y": 0.2},
        "MaskPrefab": kit.asset(WIPE_MASK),
        "SpriteMaskedShader": kit.asset("Shaders/SpriteMasked.shader"),
        "SkeletonMaskedShader": kit.asset("Shaders/SkeletonMasked.shader"),
    }


def documents(kit):
    files = {}
    for name, document in list(templates(kit).items()) + list(effects(kit).items()):
        files[name + ".json"] = document
    files.update(controllers(kit))
    for name, data in sounds(kit).items():
        files[sound_file(name)] = data
    files["Materials/RewardSpark.mat"] = {
        "shader": "Legacy Shaders/Particles/Additive", "properties": {"_TintColor": [1, 1, 1, 1]}}
    # The wipe: the mask writes 1 where the new object shows; the masked shaders test "_Stencil".
    files["Materials/WipeMask.mat"] = {"shader": "Stencil/Fill", "properties": {"_StencilMask": 1}}
    files["Shaders/SpriteMasked.shader"] = {"shader": "Sprites/Masked"}
    files["Shaders/SkeletonMasked.shader"] = {"shader": "Skeleton/Masked"}
    return files


if __name__ == "__main__":
    sys.exit("Run tools/river_boat/make_river_boat_content.py, which writes these documents.")
