"""The rocket game's flight scene, for make_rocket_content: the flight scene template (camera
mover with the camera, the rocket, the planet holder ahead and the collector behind; the
scrolling star background; the lanes, sounds and tutorial voices), one template per flight
object kind, each planet's fact fragment and flight planet, the pick-up effects and the
patterns of object lines. Pictures are coloured shapes; sounds are synthesised; the voices are
spoken by espeak-ng into the localized bundle.

The rocket and the boosts act through components of the flight module: flight_content's
boost_rocket_components(kit, shield_path) go on the scene's rocket, and its
boost_components(kit, kind) (kind: "SunWind", "SuperRocket", "DustCloud", "BlackHole") on that
kind's template."""

import importlib
import os

from map_content import planet_sprite  # the map's planets, met again in flight

FLIGHT = "Flight/"
SCENE = FLIGHT + "FlightScene.prefab"
LANES_COUNT = 4
LANES_DELTA = 1.2
# The rocket rides on the mover at its origin; the camera looks from 2 above it, so the view
# spans 3 below to 7 above the rocket (orthographic half height 5). New lines start beyond the
# top, at the planet holder; objects the rocket passed meet the collector below the view.
CAMERA_Y, ORTHO = 2.0, 5.0
PLANET_HOLDER_Y = 9.0
COLLECTOR_Y = -4.0
OBJECT_SIZE = 0.8

# (kind, template name, colour, shape, size)
HAZARDS = [
    ("Meteor", "MeteorGrey", "#8C8C8C", "Circle", 0.9),
    ("Meteor", "MeteorBrown", "#8D6E63", "Circle", 0.8),
    ("SmallRocks", "SmallRocks", "#A1887F", "Panel", 0.6),
    ("SatelliteParts", "SatelliteParts", "#B0BEC5", "Panel", 0.7),
]
BOOSTS = [
    ("SunWindBoost", "SunWind", "#F2C94C", "Star"),
    ("SuperRocketBoost", "SuperRocket", "#EB5757", "Star"),
    ("DustCloudBoost", "DustCloud", "#BDBDBD", "Circle"),
    ("BlackHoleBoost", "BlackHole", "#1B1B2F", "Circle"),
]
# (name, seconds, frequency, glide)
SOUNDS = [
    ("Win", 1.2, 523, 0.5),
    ("Hit", 0.3, 140, -0.3),
    ("Shield", 0.3, 660, 0.2),
    ("ShieldHit", 0.3, 300, -0.2),
    ("Fragment", 0.15, 988, 0.1),
]
# (field of the scene, voice name, line)
VOICES = [
    ("TutorialLetsGo", "LetsGo", "Let's go!"),
    ("TutorialMoveLeftAndRight", "MoveLeftAndRight", "Swipe left and right to move the rocket."),
    ("TutorialBeCareful", "BeCareful", "Be careful of the meteors!"),
]
# (kind, voice name, line)
TIPS = [
    ("Shield", "TipShield", "The shield keeps the rocket safe."),
    ("SunWindBoost", "TipSunWind", "Sun wind! The rocket flies faster."),
    ("SuperRocketBoost", "TipSuperRocket", "Super rocket!"),
    ("DustCloudBoost", "TipDustCloud", "A dust cloud slows the rocket down."),
    ("BlackHoleBoost", "TipBlackHole", "A black hole! Hold on!"),
]

# Patterns: (name, priority, activate distance, chance, next pattern distance,
# [(next line distance, tokens)]); a line's tokens run from the leftmost lane, and the last line
# is placed nearest to the rocket. A row of fragments on every lane keeps a flight moving
# whatever the steering.
ROW = "f-f-f-f"
TUTORIAL = ("Tutorial", 0, 0, 1.0, 3.0,
            [(2.0, ROW), (2.0, " - - - "), (2.0, ROW), (2.0, ROW), (2.0, ROW), (2.0, ROW)])
DEFAULT = ("Default", 0, 0, 1.0, 3.0, [(2.0, ROW), (2.0, " -m-m- "), (2.0, ROW)])
SCENE_PATTERNS = [
    ("Zigzag", 1, 0, 0.6, 3.0, [(1.5, "f- - - "), (1.5, " -f- - "), (1.5, " - -f- "),
                                (1.5, " - - -f")]),
    ("Meteors", 2, 20, 0.4, 3.0, [(2.0, "m- -f- "), (2.0, " -m- -f"), (2.0, "f- -m- "),
                                  (2.0, ROW)]),
    ("Shield", 3, 15, 0.25, 3.0, [(2.0, ROW), (2.0, "m-m-m-m"), (2.0, " -s-s- ")]),
    ("Rocks", 2, 30, 0.3, 3.0, [(2.0, "r-f-r-f"), (2.0, "f-p-f-p")]),
    ("Boosts", 4, 25, 0.25, 4.0, [(2.0, ROW), (2.0, " - -R- "), (2.0, "W- - - ")]),
    ("Dust", 4, 35, 0.2, 4.0, [(2.0, ROW), (2.0, "f-D-f-D")]),
]
# The black holes of the later missions: the jump takes the rocket from one into the other's
# last black-hole line. The second is never taken on its own.
MISSION_PATTERNS = [
    ("BlackHoleA", 5, 40, 0.3, 4.0, [(2.0, ROW), (2.0, " - -B- "), (2.0, ROW)]),
    ("BlackHoleB", 0, 1000000, 0.0, 4.0, [(2.0, ROW), (2.0, ROW), (2.0, " -B- - ")]),
]


def flight_module():
    here = os.path.dirname(__file__)
    if os.path.exists(os.path.join(here, "flight_content.py")):
        return importlib.import_module("flight_content")
    return None


def boost_components(kit, kind):
    module = flight_module()
    if module is not None and hasattr(module, "boost_components"):
        return list(module.boost_components(kit, kind))
    # Without the flight module a boost is still a flight object the rocket's shape meets.
    return [kit.comp("Platform.CircleCollider2D", isTrigger=True, radius=OBJECT_SIZE / 2)]


ROCKET = "Mover/Rocket"


def rocket_components(kit):
    """The rocket's own components from the flight module, their references made from the
    scene's root (where a template's references start)."""
    module = flight_module()
    if module is None or not hasattr(module, "boost_rocket_components"):
        return [kit.comp(kit.NS + "ZorbitFlightRocketComponent", Shield=kit.ref(ROCKET + "/Shield"))]
    components = list(module.boost_rocket_components(kit, ROCKET + "/Shield"))
    for component in components:
        # A component's switch is the document's, beside its fields.
        if "enabled" in component["fields"]:
            component["enabled"] = component["fields"].pop("enabled")
        if component["type"] == kit.NS + "ZorbitFlightRocketComponent":
            component["fields"]["_collider2D"] = kit.ref(ROCKET, "Platform.CircleCollider2D")
    return components


# ---- paths --------------------------------------------------------------------------------------

def object_path(name):
    return FLIGHT + "Objects/%s.prefab" % name


def pattern_path(name):
    return FLIGHT + "Patterns/%s.asset" % name


def sound_asset(kit, name):
    return kit.asset("Sounds/%s%s.asset" % (FLIGHT, name))


def voice_asset(kit, name):
    return kit.asset("Voices/%s%s.asset" % (FLIGHT, name))


# ---- flight objects -----------------------------------------------------------------------------

# What a flight object looks like: a picture of the library and its tint; the black hole stays a
# dark disc.
OBJECT_PICTURES = {"MeteorGrey": ("Rock", "#FFFFFF"), "MeteorBrown": ("Rock", "#E0B890"),
                   "SmallRocks": ("Rock", "#C8C8C8"), "SatelliteParts": ("Satellite", "#FFFFFF"),
                   "SunWind": ("SunFace", "#FFFFFF"), "SuperRocket": ("Rocket", "#FFFFFF"),
                   "DustCloud": ("Cloud", "#B8B8B8"), "Shield": ("Shield", "#FFFFFF")}


def flight_object(kit, name, kind, colour, shape, size, extra=(), looks=None):
    """A flight object: its kind, its 3D trigger (the rocket's pick-up and the collector) and its
    look."""
    half = size / 2.0
    trigger = [kit.comp("Platform.BoxCollider", isTrigger=True, size=kit.v3(size, size, 1.0))]
    if looks is None and name in OBJECT_PICTURES:
        picture, tint = OBJECT_PICTURES[name]
        looks = [kit.sprite("Look", (size * 1.15, size * 1.15), tint, order=20, picture=picture)]
    return kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + "ZorbitFlightObjectComponent", ObjectType=kind)] + trigger + list(extra),
        looks if looks is not None else [
            kit.sprite("Look", (size, size), colour, order=20, shape=shape),
            kit.sprite("Glint", (half, half), "#FFFFFF", (-half / 3, half / 3, 0), order=21,
                       shape="Circle")])


# A speed zone and a black hole act on the rocket's 2D shape (the rocket's pick-up passes them
# by); their 3D trigger lets the collector take them away once the rocket has passed.
def boost_object(kit, kind, name, colour, shape):
    return flight_object(kit, name, kind, colour, shape, OBJECT_SIZE, boost_components(kit, name))


def fact_object(kit, planet):
    return flight_object(kit, planet.name + "Fact", "Fact", planet.colour, "Star", 0.7,
                         looks=[kit.picture("Look", "GlowingStar", 0.8, order=20)])


def flight_planet(kit, planet):
    return kit.node(planet.name + "Planet", (0, 0, 0), [], [
        # It peeks in at the top of the view, ahead of the rocket.
        kit.node("Disc", (0, -1.0, 4), [kit.comp(
            "Platform.SpriteRenderer", sprite=planet_sprite(kit, planet.name), drawMode="Sliced",
            size={"x": 5.0, "y": 5.0}, color="#FFFFFF", sortingOrder=-20)])])


def effect(kit, name, colour):
    """A burst of sparks where something was picked up or hit."""
    return kit.node(name, (0, 0, 0), [
        kit.comp(kit.NS + "ZorbitObjectFXComponent",
                 ParticleSystem=kit.ref("", "Platform.ParticleSystem")),
        kit.comp("Platform.ParticleSystem",
                 main={"duration": 0.5, "playOnAwake": False, "loop": False,
                       "startLifetime": {"constantMin": 0.4, "constantMax": 0.7},
                       "startSpeed": {"constantMin": 1.5, "constantMax": 3.0},
                       "startSize": {"constantMin": 0.05, "constantMax": 0.12},
                       "startColor": {"colorMin": colour, "colorMax": colour},
                       "maxParticles": 24},
                 emission={"rateOverTime": {"constantMin": 0, "constantMax": 0},
                           "bursts": [{"time": 0.0,
                                       "count": {"constantMin": 16, "constantMax": 16}}]}),
        kit.comp("Platform.ParticleSystemRenderer",
                 materials=[kit.asset(FLIGHT + "Materials/Spark.mat")], sortingOrder=30)])


# ---- the scene ----------------------------------------------------------------------------------

def rocket(kit):
    """The rocket's root: the parts are stacked on it at run time."""
    return kit.node("Rocket", (0, 0, 0), rocket_components(kit) + [
        # Its pick-up trigger meets the objects' 3D triggers.
        kit.comp("Platform.Rigidbody", isKinematic=True, useGravity=False),
        kit.comp("Platform.BoxCollider", isTrigger=True, center=kit.v3(0, 1.0, 0),
                 size=kit.v3(0.8, 2.0, 1.0))],
        [kit.node("Shield", (0, 0, 0), [], [
            kit.sprite("Bubble", (2.0, 3.4), kit.color(0.55, 0.85, 1.0, 0.45), (0, 1.2, -0.5),
                       order=40, shape="Circle")], active=False)])


def speed_visual(kit, name, colour, length):
    return kit.node(name, (0, 0, 0), [], [
        kit.sprite("Left", (0.08, length), colour, (-0.8, -0.5, 0), order=15),
        kit.sprite("Right", (0.08, length), colour, (0.8, -0.5, 0), order=15),
        kit.sprite("Middle", (0.06, length * 0.7), colour, (0.0, -1.2, 0), order=15)],
        active=False)


def star_strip(kit, name, seed, count):
    """A strip of stars 10 high and 8 wide; the blinker fades some of them now and then."""
    stars = []
    value = seed
    for i in range(count):
        value = (value * 1103515245 + 12345) % 2147483648
        x = (value % 800) / 100.0 - 4.0
        y = ((value // 800) % 1000) / 100.0 - 5.0
        size = 0.08 + (value % 7) * 0.02
        stars.append(kit.sprite("Star%d" % i, (size, size), "#FFFFFF", (round(x, 2), round(y, 2), 8),
                                order=-40, shape="Star"))
    return kit.node(name, (0, 0, 0),
                    [kit.comp(kit.NS + "SpriteRendererBlinkerComponent", ItemsPercent=0.2)], stars)


def nebula_strip(kit, name, colour, x):
    return kit.node(name, (0, 0, 0), [], [
        kit.sprite("Cloud", (3.5, 5.0), colour, (x, 0, 9), order=-45, shape="Circle")])


def background(kit):
    """Two columns: stars drifting behind the flight (a parallax layer) and nebulae."""
    stars = "Background/Stars"
    nebulae = "Background/Nebulae"
    return kit.node("Background", (0, 0, 0), [], [
        kit.node("Stars", (0, 0, 0), [
            kit.comp("Velmoor.Zorbit.Components.ParallaxLayerComponent",
                     ParallaxFactorX=0.0, ParallaxFactorY=0.6),
            kit.comp(kit.NS + "GameObjectVerticalTileGenerator",
                     Tiles=[kit.ref(stars + "/Sources/" + n) for n in ("StripA", "StripB", "StripC")],
                     TileSize={"x": 8.0, "y": 10.0}, ExtraTiles=1)], [
            kit.node("Sources", (0, 0, 0), [], [
                star_strip(kit, "StripA", 7, 14), star_strip(kit, "StripB", 29, 12),
                star_strip(kit, "StripC", 71, 16)], active=False)]),
        kit.node("Nebulae", (0, 0, 0), [
            kit.comp(kit.NS + "GameObjectVerticalTileGenerator",
                     Tiles=[kit.ref(nebulae + "/Sources/" + n) for n in ("Violet", "Teal")],
                     TileSize={"x": 8.0, "y": 12.0}, ExtraTiles=1)], [
            kit.node("Sources", (0, 0, 0), [], [
                nebula_strip(kit, "Violet", kit.color(0.45, 0.3, 0.7, 0.25), -2.0),
                nebula_strip(kit, "Teal", kit.color(0.2, 0.6, 0.6, 0.2), 2.2)], active=False)])])


def style(kit, names):
    return {"Prefabs": [kit.asset(object_path(n)) for n in names]}


def scene(kit):
    hazards = {}
    for kind, name, _, _, _ in HAZARDS:
        hazards.setdefault(kind, []).append(name)
    boosts = {kind: name for kind, name, _, _ in BOOSTS}
    sounds = {n: sound_asset(kit, n) for n, _, _, _ in SOUNDS}
    fields = {
        "GameCamera": kit.ref("Mover/CameraHolder/Camera", "Platform.Camera"),
        "CameraMover": kit.ref("Mover", kit.NS + "ZorbitConstantMovement"),
        "Rocket": kit.ref(ROCKET, kit.NS + "ZorbitFlightRocketComponent"),
        "RocketTransform": kit.ref(ROCKET, "Platform.Transform"),
        "BackgroundHolder": kit.ref("Background"),
        "PlanetHolder": kit.ref("Mover/PlanetHolder"),
        "ObjectsCollector": kit.ref("Mover/Collector", kit.NS + "ZorbitFlightObjectCollectorComponent"),
        "LinesDelta": LANES_DELTA, "LinesCount": LANES_COUNT,
        "ShieldPrefab": kit.asset(object_path("Shield")),
        # One style per look: a run keeps one look of each hazard kind.
        "MeteorStylesPrefabs": [style(kit, [n]) for n in hazards["Meteor"]],
        "SmallRocksStylesPrefabs": [style(kit, hazards["SmallRocks"])],
        "SatellitePartsStylesPrefabs": [style(kit, hazards["SatelliteParts"])],
        "SunWindBoost": style(kit, [boosts["SunWindBoost"]]),
        "SuperRocketBoost": style(kit, [boosts["SuperRocketBoost"]]),
        "DustCloudBoost": style(kit, [boosts["DustCloudBoost"]]),
        "BlackHoleBoost": style(kit, [boosts["BlackHoleBoost"]]),
        "MeteorFXPrefab": kit.asset(FLIGHT + "Effects/MeteorFx.prefab"),
        "FactFXPrefab": kit.asset(FLIGHT + "Effects/FactFx.prefab"),
        "WinSound": sounds["Win"], "HitSound": sounds["Hit"], "ShiedSound": sounds["Shield"],
        "ShiedHitSound": sounds["ShieldHit"], "BoostSound": sounds["Fragment"],
        "RocketChangeLineTime": 0.5, "RocketChangeLineAngle": 45.0,
        "GenerateObjectsPatternDistance": 10.0,
        "CameraShakeStrength": {"x": 0.3, "y": 0.3},
        "CameraSpeed": 3.0, "CameraReducedSpeed": 0.0,
        "CameraReduceSpeedDuration": 1.0, "CameraRecoverSpeedDuration": 0.3,
        "ObjectPatterns": [kit.asset(pattern_path(p[0])) for p in SCENE_PATTERNS],
        "TutorialPattern": kit.asset(pattern_path(TUTORIAL[0])),
        "DefaultPattern": kit.asset(pattern_path(DEFAULT[0])),
        "TutorialMoveLeftAndRightLineIndex": 1, "TutorialBeCarefulLineIndex": 7,
        "BonusTutorialTips": [{"BonusType": kind, "TutorialTipSound": voice_asset(kit, name)}
                              for kind, name, _ in TIPS],
    }
    for field, name, _ in VOICES:
        fields[field] = voice_asset(kit, name)
    return kit.node("FlightScene", (0, 0, 0), [kit.comp(kit.NS + "ZorbitFlightInformer", **fields)], [
        kit.node("Mover", (0, 0, 0), [
            kit.comp(kit.NS + "ZorbitConstantMovement",
                     SpeedBoost1=kit.ref("Mover/SpeedBoost1"), SpeedBoost2=kit.ref("Mover/SpeedBoost2"))], [
            # The shake settles the camera back on its parent's origin: the holder keeps it
            # above the rocket.
            kit.node("CameraHolder", (0, CAMERA_Y, 0), [], [
                kit.node("Camera", (0, 0, -10), [kit.comp(
                    "Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                    nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="Skybox", depth=1)])]),
            rocket(kit),
            kit.node("PlanetHolder", (0, PLANET_HOLDER_Y, 0)),
            kit.node("Collector", (0, COLLECTOR_Y, 0), [
                kit.comp(kit.NS + "ZorbitFlightObjectCollectorComponent"),
                kit.comp("Platform.Rigidbody", isKinematic=True, useGravity=False),
                kit.comp("Platform.BoxCollider", isTrigger=True, size=kit.v3(20.0, 0.5, 4.0))]),
            speed_visual(kit, "SpeedBoost1", kit.color(1.0, 0.9, 0.5, 0.7), 1.5),
            speed_visual(kit, "SpeedBoost2", kit.color(1.0, 0.5, 0.4, 0.8), 2.5)]),
        background(kit)])


def pattern(kit, entry):
    name, priority, activate, chance, next_pattern, lines = entry
    return {"type": kit.NS + "ZorbitFlightObjectsPatternConfig",
            "fields": {"Priority": priority, "ActivateDistance": activate, "Chance": chance,
                       "NextPatternDistance": next_pattern,
                       "Lines": [{"NextLineDistance": d, "Objects": t} for d, t in lines]}}


# ---- the module's interface ---------------------------------------------------------------------

def voice_lines():
    return [(name, line) for _, name, line in VOICES] + [(name, line) for _, name, line in TIPS]


def documents(kit):
    files = {SCENE: scene(kit),
             FLIGHT + "Materials/Spark.mat": {"shader": "Legacy Shaders/Particles/Additive",
                                              "properties": {"_TintColor": [1, 1, 1, 1]}},
             FLIGHT + "Effects/MeteorFx.prefab": effect(kit, "MeteorFx", kit.color(0.7, 0.6, 0.5)),
             FLIGHT + "Effects/FactFx.prefab": effect(kit, "FactFx", kit.color(1.0, 0.95, 0.5)),
             object_path("Shield"): flight_object(kit, "Shield", "Shield", "#56CCF2", "Circle",
                                                  OBJECT_SIZE)}
    for kind, name, colour, shape, size in HAZARDS:
        files[object_path(name)] = flight_object(kit, name, kind, colour, shape, size)
    for kind, name, colour, shape in BOOSTS:
        files[object_path(name)] = boost_object(kit, kind, name, colour, shape)
    for planet in kit.PLANETS:
        files[object_path(planet.name + "Fact")] = fact_object(kit, planet)
        files[FLIGHT + "Planets/%s.prefab" % planet.name] = flight_planet(kit, planet)
    for entry in [TUTORIAL, DEFAULT] + SCENE_PATTERNS + MISSION_PATTERNS:
        files[pattern_path(entry[0])] = pattern(kit, entry)
    for name, seconds, frequency, glide in SOUNDS:
        files.update(kit.sound_documents(FLIGHT + name, seconds, frequency, glide))
    for name, line in voice_lines():
        files.update(kit.localized_sound_documents(FLIGHT + name, line)[1])
    return files


def localized_documents(kit):
    files = {}
    for name, line in voice_lines():
        files.update(kit.localized_sound_documents(FLIGHT + name, line)[0])
    return files


def config_fields(kit):
    return {"_flightInformerPrefab": kit.asset(SCENE)}


def level_fields(kit, planet):
    return {"_planet": kit.asset(FLIGHT + "Planets/%s.prefab" % planet.name),
            "_object": kit.asset(object_path(planet.name + "Fact"))}


def mission_fields(kit, planet, index):
    # The black holes come with a planet's later missions.
    if index == 0:
        return {}
    return {"ObjectsPatterns": [kit.asset(pattern_path(p[0])) for p in MISSION_PATTERNS]}
