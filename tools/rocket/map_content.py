"""The rocket game's star map, for make_rocket_content: the map's scene object (its camera with
the drag, pinch and fly-to settings, the selection marker it gives every planet), the map
content (a parallax star field, the planets of the game in a path, seven constellations that come
out and tell a story, two space objects that tell facts, one on an orbit and one that shakes)
and the full-screen touch window with its close button. The stories and facts are spoken by
espeak-ng into the localized bundle.

The map lies on the plane z = 0 in world units, seen by an orthographic camera of size 8 (a
portrait 9:16 screen shows 9 by 16 units). At map entry the camera flies to the mission planet and
keeps size 8, so the mission planet shows at the middle of the screen's width, 1.5 / (width /
height) units below its centre: a sixth of the height on a portrait 9:16 screen, 0.84 units (38
pixels of 720) on a landscape 16:9 one."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import art  # noqa: E402

NS = "Velmoor.App.Zorbit."
FOLDER = "Map/"
VIEW = "Prefabs/UI/ZorbitMapView.prefab"
INFORMER = "Prefabs/Map/ZorbitMap.prefab"
MAP = "Prefabs/Map/ZorbitMapContent.prefab"
MARKER = "Prefabs/Map/SelectionMarker.prefab"
CONSTELLATION_CONTROLLER = "Animations/Constellation.controller"
MARKER_CONTROLLER = "Animations/SelectionMarker.controller"
ORBIT_SHADER = "Shaders/OrbitLine.shader"

ORTHO = 8.0
# Planet positions by the planets' order, and their drawn diameters.
PLANET_PLACES = [(0.0, -5.0), (2.5, 1.0), (-2.0, 7.0), (1.5, 13.0), (-1.5, 19.0)]
PLANET_SIZES = [1.8, 2.0, 2.8, 2.4, 2.2]

# (name, story, star points relative to its centre, centre)
CONSTELLATIONS = [
    ("GreatBear", "The Great Bear looks like a big spoon.",
     [(-1.2, 0.3), (-0.6, 0.4), (0.0, 0.2), (0.5, 0.0), (0.6, -0.6), (1.3, -0.6), (1.3, 0.0)],
     (-2.8, -1.5)),
    ("Orion", "Orion the hunter has a belt of three stars.",
     [(-0.7, 1.0), (0.7, 1.0), (-0.3, 0.0), (0.0, 0.05), (0.3, 0.1), (-0.7, -1.0), (0.7, -1.0)],
     (2.9, -3.5)),
    ("Cassiopeia", "Cassiopeia looks like the letter W.",
     [(-1.2, 0.4), (-0.6, -0.3), (0.0, 0.3), (0.6, -0.3), (1.2, 0.4)], (-2.6, 3.5)),
    ("Leo", "Leo is a lion made of stars.",
     [(-1.0, 0.6), (-0.5, 0.9), (0.0, 0.5), (0.2, -0.2), (1.0, -0.3), (1.2, 0.3)], (2.9, 5.0)),
    ("Swan", "The Swan flies across the sky.",
     [(0.0, 1.1), (0.0, 0.4), (0.0, -0.3), (0.0, -1.0), (-1.0, 0.1), (1.0, 0.1)], (-3.0, 9.5)),
    ("Scorpion", "The Scorpion has a curly tail.",
     [(-1.0, 0.8), (-0.5, 0.4), (0.0, 0.0), (0.3, -0.6), (0.9, -0.8), (1.2, -0.3)], (3.0, 10.0)),
    ("Lyre", "The Lyre has a very bright star.",
     [(0.0, 0.7), (-0.4, 0.0), (0.4, 0.0), (-0.4, -0.7), (0.4, -0.7)], (0.3, -9.0)),
]

# (name, facts, centre, kind): "orbit" circles the centre, "size" shakes on the spot.
OBJECTS = [
    ("Satellite", ["A satellite goes around the Earth.",
                   "Satellites help us to see the weather."], (-2.5, -6.5), "orbit"),
    ("Comet", ["A comet is a ball of ice and dust.",
               "A comet has a long shining tail."], (3.0, -7.5), "size"),
]


def level_asset(kit, planet):
    return kit.asset("Levels/%sLevel.asset" % planet.name)


def voice(kit, key, line):
    """The spoken line's clip (localized bundle) and sound asset (game bundle), and the sound's
    field value."""
    clip, sound = kit.localized_sound_documents(FOLDER + key, line)
    return clip, sound, kit.asset("Voices/%s%s.asset" % (FOLDER, key))


def box(kit, width, height):
    return kit.comp("Platform.BoxCollider", center=kit.v3(0, 0, 0), size=kit.v3(width, height, 1))


# ---- the selection marker -----------------------------------------------------------------------

def marker_controller(kit):
    return {
        "name": "SelectionMarker", "parameters": [],
        "clips": [kit.clip_doc("Pulse", 1.2, [
            kit.curve("", "Transform", "m_LocalScale.x", [(0, 1.0), (0.6, 1.15), (1.2, 1.0)]),
            kit.curve("", "Transform", "m_LocalScale.y", [(0, 1.0), (0.6, 1.15), (1.2, 1.0)])],
            wrap="Loop")],
        "layers": [{"name": "Base Layer", "defaultState": "Pulse",
                    "states": [kit.trigger_state("Pulse", "Pulse")]}]}


def selection_marker(kit):
    """Cloned under every planet marker: the ring shown on the mission, and the pointing hand
    below it that the map shows 4 s later."""
    return kit.node("SelectionMarker", (0, 0, 0), [
        kit.comp(NS + "ZorbitMapLevelControlComponent",
                 _selected=kit.ref("Selected", "Platform.Animator"), _helpHand=kit.ref("Hand"))], [
        kit.node("Selected", (0, 0, 0.1), [
            kit.comp("Platform.Animator", controller=kit.asset(MARKER_CONTROLLER))], [
            kit.sprite("Ring", (3.4, 3.4), "#F2C94C", order=4, shape="Circle"),
            kit.sprite("Hole", (3.0, 3.0), "#0B1030", (0, 0, 0.05), order=5, shape="Circle")],
            active=False),
        kit.node("Hand", (1.5, -1.1, -0.2), [], [
            kit.sprite("Palm", (0.9, 1.1), "#FFD9B3", (0, -0.4, 0), order=40, shape="Circle"),
            kit.sprite("Finger", (0.3, 0.8), "#FFD9B3", (-0.25, 0.3, 0), order=40)],
            active=False),
    ])


# ---- the map content ----------------------------------------------------------------------------

def star_field(kit):
    """Far stars that move at half the camera's pace."""
    stars = []
    seed = 7
    for i in range(60):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = (seed % 1400) / 100.0 - 7.0
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = (seed % 3600) / 100.0 - 12.0
        size = 0.08 + (i % 3) * 0.05
        stars.append(kit.sprite("Star%d" % (i + 1), (size, size), "#CFd8FF", (x, y, 2.0),
                                order=-90, shape="Circle"))
    return kit.node("FarStars", (0, 0, 0), [
        kit.comp("Velmoor.Zorbit.Components.ParallaxLayerComponent", ParallaxFactorX=0.5,
                 ParallaxFactorY=0.5)], stars)


def path_dots(kit):
    """Dots from planet to planet, the way the rocket goes."""
    dots = []
    places = PLANET_PLACES[:len(kit.PLANETS)]
    for i in range(len(places) - 1):
        (x0, y0), (x1, y1) = places[i], places[i + 1]
        for k in range(1, 6):
            t = k / 6.0
            dots.append(kit.sprite("Dot%d_%d" % (i + 1, k), (0.18, 0.18), "#5C6BC0",
                                   (round(x0 + (x1 - x0) * t, 3), round(y0 + (y1 - y0) * t, 3),
                                    0.5), order=-10, shape="Circle"))
    return kit.node("Path", (0, 0, 0), [], dots)


# How the map draws a planet: its ground colour, its bands (y from the top, height, colour),
# craters and spots (x, y, radius, colour), all in parts of its diameter; the Moon is an emoji.
PLANET_LOOKS = {
    "Mars": ((200, 80, 60), [], [(0.35, 0.4, 0.08, (160, 60, 45)),
                                  (0.62, 0.62, 0.11, (170, 65, 50)),
                                  (0.55, 0.25, 0.05, (150, 55, 40))]),
    "Jupiter": ((225, 170, 110), [(0.18, 0.08, (190, 120, 80)), (0.34, 0.1, (240, 210, 170)),
                                  (0.5, 0.09, (180, 110, 70)), (0.66, 0.1, (235, 200, 160)),
                                  (0.8, 0.07, (195, 130, 90))],
                [(0.62, 0.58, 0.08, (200, 80, 60))]),
}
PLANET_PIXELS = 192


def planet_picture(name):
    """A drawn planet, or None where the map shows an emoji."""
    if name not in PLANET_LOOKS:
        return None
    ground, bands, spots = PLANET_LOOKS[name]
    s = PLANET_PIXELS
    drawing = art.Drawing(s, s)
    drawing.sphere((2, 2, s - 2, s - 2), ground, light=0.2, dark=0.05)
    for top, height, rgb in bands:
        drawing.rounded((0, top * s, s, (top + height) * s), height * s / 2, rgb + (200,))
    for x, y, r, rgb in spots:
        drawing.ellipse(((x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s), rgb + (230,))
    drawing.clip_to((2, 2, s - 2, s - 2))
    # The night side: a soft dark rim at the bottom right.
    night = art.Drawing(s, s)
    night.sphere((2, 2, s - 2, s - 2), (255, 255, 255), light=0.0, dark=1.0)
    shade = night.image.convert("L").point(lambda v: 255 - v)
    overlay = art.Image.new("RGBA", drawing.image.size, (10, 10, 30, 0))
    overlay.putalpha(shade.point(lambda v: v * 150 // 255))
    masked = art.Image.new("RGBA", drawing.image.size, (0, 0, 0, 0))
    masked.paste(overlay, (0, 0), night.image.getchannel("A"))
    drawing.image.alpha_composite(masked)
    return drawing.png("planet " + name)


def planet_sprite(kit, name):
    if name in PLANET_LOOKS:
        return kit.asset("Map/Planets/%s.png" % name)
    return kit.picture_asset(name)


def planet_marker(kit, planet):
    x, y = PLANET_PLACES[planet.index]
    size = PLANET_SIZES[planet.index]
    return kit.node(planet.name, (x, y, 0), [
        box(kit, size + 0.4, size + 0.4),
        kit.comp(NS + "ZorbitMapLevelComponent", LevelData=level_asset(kit, planet),
                 LockedObject=kit.ref("Planets/%s/Lock" % planet.name))], [
        kit.node("Body", (0, 0, 0), [kit.comp(
            "Platform.SpriteRenderer", sprite=planet_sprite(kit, planet.name), drawMode="Sliced",
            size={"x": size, "y": size}, color="#FFFFFF", sortingOrder=6)]),
        # Below the selection ring.
        kit.text("Name", planet.name, 5, (0, -max(size / 2.0, 1.7) - 0.45, -0.02), "#FFFFFF",
                 order=12),
        kit.node("Lock", (0, 0, -0.05), [], [
            kit.sprite("Cover", (size, size), "#0B1030AA", order=8, shape="Circle"),
            kit.picture("Padlock", "Lock", 1.1, order=9)]),
    ])


def constellation_controller(kit):
    """"FadeOut" brings a constellation out (it grows in), "FadeIn" takes it back (it shrinks
    away); the end of the take-back calls EndPlay."""
    def scale(keys):
        return [kit.curve("", "Transform", "m_LocalScale.x", keys),
                kit.curve("", "Transform", "m_LocalScale.y", keys)]
    return {
        "name": "Constellation",
        "parameters": [{"name": "FadeIn", "type": "Bool"}, {"name": "FadeOut", "type": "Bool"}],
        "clips": [kit.clip_doc("Hidden", 1.0, scale([(0, 0.01), (1.0, 0.01)]), wrap="Loop"),
                  kit.clip_doc("Appear", 0.6, scale([(0, 0.01), (0.6, 1.0)])),
                  kit.clip_doc("Shown", 2.0, scale([(0, 1.0), (1.0, 1.04), (2.0, 1.0)]),
                               wrap="Loop"),
                  kit.clip_doc("TakeBack", 0.6, scale([(0, 1.0), (0.6, 0.01)]),
                               [{"time": 0.6, "function": "EndPlay"}])],
        "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
            {"name": "Hidden", "motion": "Hidden", "transitions": [
                {"to": "Appear", "conditions": [{"mode": "If", "parameter": "FadeOut"}]}]},
            {"name": "Appear", "motion": "Appear", "transitions": [
                {"to": "Shown", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Shown", "motion": "Shown", "transitions": [
                {"to": "TakeBack", "conditions": [{"mode": "If", "parameter": "FadeIn"}]}]},
            {"name": "TakeBack", "motion": "TakeBack", "transitions": [
                {"to": "Hidden", "exitTime": 1.0, "hasExitTime": True}]}]}]}


def constellation(kit, name, points, centre):
    stars = [kit.sprite("Star%d" % (i + 1), (0.45, 0.45), "#FFF6C8", (x, y, 0), order=3,
                        shape="Star") for i, (x, y) in enumerate(points)]
    links = []
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        links.append(kit.node("Link%d" % (i + 1), (0, 0, 0.1), [kit.comp(
            "Platform.LineRenderer", positions=[kit.v3(x0, y0, 0), kit.v3(x1, y1, 0)],
            useWorldSpace=False, startWidth=0.05, endWidth=0.05, sortingOrder=2,
            colorGradient={"colorKeys": [{"color": "#8FA8FF", "time": 0.0},
                                         {"color": "#8FA8FF", "time": 1.0}],
                           "alphaKeys": [{"alpha": 0.8, "time": 0.0},
                                         {"alpha": 0.8, "time": 1.0}]})]))
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return kit.node(name, (centre[0], centre[1], 0), [
        box(kit, max(xs) - min(xs) + 0.8, max(ys) - min(ys) + 0.8),
        kit.comp("Platform.Animator", controller=kit.asset(CONSTELLATION_CONTROLLER)),
        kit.comp(NS + "ZorbitMapConstellationComponent",
                 Animator=kit.ref("Constellations/" + name, "Platform.Animator"),
                 Audio=kit.asset("Voices/%sStory%s.asset" % (FOLDER, name)))],
        links + stars, scale=(0.01, 0.01))


def space_object(kit, name, facts, centre, kind):
    facts_field = [kit.asset("Voices/%s%sFact%d.asset" % (FOLDER, name, k + 1))
                   for k in range(len(facts))]
    if kind == "orbit":
        body = [kit.picture("Satellite", "Satellite", 1.0, order=14)]
        return kit.node(name + "Orbit", (centre[0], centre[1], 0), [], [
            kit.node("Planet", (0, 0, 0.2), [], [
                kit.picture("Earth", "Earth", 1.3, order=12)]),
            kit.node(name, (1.6, 0, 0), [
                box(kit, 1.2, 1.0),
                kit.comp("Platform.LineRenderer", useWorldSpace=True, loop=True,
                         startWidth=0.03, endWidth=0.03, sortingOrder=11),
                kit.comp(NS + "ZorbitMapOrbitRotatorComponent", tilt=20.0, speed=12.0,
                         center={"x": 0.0, "y": 0.0}, size={"x": 1.6, "y": 0.8},
                         useParentPosition=True, LineShader=kit.asset(ORBIT_SHADER),
                         GizmoColor="#56CCF2"),
                kit.comp(NS + "ZorbitMapObjectOrbitAnimationComponent"),
                kit.comp(NS + "ZorbitMapObjectComponent",
                         Animation=kit.ref("Objects/%sOrbit/%s" % (name, name),
                                           NS + "ZorbitMapObjectOrbitAnimationComponent"),
                         Facts=facts_field)], body)])
    return kit.node(name, (centre[0], centre[1], 0), [
        box(kit, 2.0, 1.2),
        kit.comp(NS + "ZorbitMapObjectSizeAnimationComponent"),
        kit.comp(NS + "ZorbitMapObjectComponent",
                 Animation=kit.ref("Objects/" + name, NS + "ZorbitMapObjectSizeAnimationComponent"),
                 Facts=facts_field)], [
        kit.picture("Head", "Comet", 1.4, order=14)])


def map_content(kit):
    """References inside the content name their objects from its root (Planets/Moon/Lock)."""
    return kit.node("ZorbitMapContent", (0, 0, 0), [kit.comp(NS + "ZorbitMapComponent")], [
        star_field(kit), path_dots(kit),
        kit.node("Planets", (0, 0, 0), [], [planet_marker(kit, p) for p in kit.PLANETS]),
        kit.node("Constellations", (0, 0, 0), [],
                 [constellation(kit, name, points, centre)
                  for name, _story, points, centre in CONSTELLATIONS]),
        kit.node("Objects", (0, 0, 0), [],
                 [space_object(kit, name, facts, centre, kind)
                  for name, facts, centre, kind in OBJECTS]),
    ])


# ---- the map's scene object and its window ------------------------------------------------------

def map_informer(kit):
    """The map's scene object: the content is cloned under it (at (1, 1, 1)), its camera looks
    at the content and the camera controller holds the map's limits."""
    camera = kit.node("MapCamera", (0, 0, -10), [
        kit.comp("Platform.Camera", orthographic=True, orthographicSize=ORTHO,
                 nearClipPlane=-50.0, farClipPlane=100.0, clearFlags="Skybox",
                 backgroundColor=kit.color(0.05, 0.05, 0.2), depth=-2),
        kit.comp(NS + "ZorbitMapCameraController",
                 lookAtBounds={"minX": -3.0, "maxX": 5.0, "minY": -7.0, "maxY": 14.0},
                 maxInertiaSpeed=15.0, intertiaSpeedModifier=1.0, inertiaFadeTime=1.0,
                 zoomParameters={"minZoomFactor": 5.0, "maxZoomFactor": 12.0,
                                 "touchZoomSensitivity": 1.0, "mouseZoomSensitivity": 1.0},
                 lockCameraZoomFactor=ORTHO, dragRubberOffset=3.0, zoomRubberOffset=1.0,
                 dragSensitivity=0.01, cameraDriftSpeed=10.0)])
    return kit.node("ZorbitMap", (0, 0, 0), [
        kit.comp(NS + "ZorbitMapInformer",
                 CameraController=kit.ref("MapCamera", NS + "ZorbitMapCameraController"),
                 LevelControlPrefab=kit.asset(MARKER))], [camera])


def map_view(kit):
    """The touch window over the whole screen (it takes every finger) with the close button."""
    view_type = NS + "ZorbitMapViewInformer"
    return kit.back_key(kit.ui("ZorbitMapView", kit.stretch(), [
        kit.image(kit.color(0, 0, 0, 0.0)),
        kit.comp(view_type, dragThresold=20, longClickLength=1.0)], [
        kit.button("CloseButton", kit.rect((150, 150), (110, -110), (0, 1)),
                   kit.color(0.95, 0.4, 0.35),
                   on_click=kit.call(kit.ref("", view_type), "OnCloseButtonClicked"),
                   icon="Close")]), "CloseButton")


# ---- what make_rocket_content asks --------------------------------------------------------------

def documents(kit):
    result = {
        VIEW: map_view(kit),
        INFORMER: map_informer(kit),
        MAP: map_content(kit),
        MARKER: selection_marker(kit),
        MARKER_CONTROLLER: marker_controller(kit),
        CONSTELLATION_CONTROLLER: constellation_controller(kit),
        ORBIT_SHADER: {"shader": "Sprites/Default"},
    }
    for planet in kit.PLANETS:
        picture = planet_picture(planet.name)
        if picture:
            result["Map/Planets/%s.png" % planet.name] = picture
    for name, story, _points, _centre in CONSTELLATIONS:
        _clip, sound, _value = voice(kit, "%sStory%s" % ("", name), story)
        result.update(sound)
    for name, facts, _centre, _kind in OBJECTS:
        for k, fact in enumerate(facts):
            _clip, sound, _value = voice(kit, "%sFact%d" % (name, k + 1), fact)
            result.update(sound)
    return result


def localized_documents(kit):
    result = {}
    for name, story, _points, _centre in CONSTELLATIONS:
        clip, _sound, _value = voice(kit, "Story" + name, story)
        result.update(clip)
    for name, facts, _centre, _kind in OBJECTS:
        for k, fact in enumerate(facts):
            clip, _sound, _value = voice(kit, "%sFact%d" % (name, k + 1), fact)
            result.update(clip)
    return result


def config_fields(kit):
    return {"mapView": kit.asset(VIEW), "_mapInformerPrefab": kit.asset(INFORMER),
            "_mapPrefab": kit.asset(MAP)}
