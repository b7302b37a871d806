"""The city world of the city-building game: "Citylife/Prefabs/City.prefab", a small 3-D town of
boxes (the terrain with its collider, the placements among the houses with placement 0 first,
trees, roads with cars, a river), the city camera, and "Citylife/UI/CityView.prefab", the screen
with its exit and back buttons and the sliding choice panel.

The solid shapes are one box mesh ("Meshes/Box.mesh", a unit cube whose faces are shaded by
vertex colours so that a box reads as a box) with a flat-coloured material each (the water's
carries a tile of ripples, "Textures/Water.png", which FX_Surf scrolls); box(...) makes
such an object and is there for the sibling modules too. The placements come from
building_content.placement(kit, id, prefix, position) (a BuildingPlacement put at
"Placements/Placement<id>", offering every blueprint); without that module the sites are left out."""

import math

NS = "Velmoor.App.Citylife."
CITY = "Prefabs/City.prefab"
SCREEN = "UI/CityView.prefab"
BOX_MESH = "Meshes/Box.mesh"
GREY_MATERIAL = "Materials/UI/GrayScale.mat"

# Flat colours of the town's materials ("Materials/World/<name>.mat").
COLOURS = {
    "Grass": (0.45, 0.72, 0.35), "Road": (0.32, 0.33, 0.36), "Line": (0.95, 0.95, 0.9),
    "Water": (0.25, 0.55, 0.9), "Sand": (0.93, 0.85, 0.62), "WallCream": (0.96, 0.9, 0.78),
    "WallRose": (0.93, 0.62, 0.6), "WallBlue": (0.62, 0.75, 0.93), "RoofRed": (0.78, 0.27, 0.22),
    "RoofBrown": (0.5, 0.33, 0.24), "Trunk": (0.45, 0.3, 0.18), "Leaves": (0.2, 0.55, 0.25),
    "CarRed": (0.9, 0.2, 0.2), "CarBlue": (0.2, 0.45, 0.9), "CarYellow": (0.98, 0.8, 0.2),
    "Glass": (0.7, 0.85, 0.95),
}

# The city camera's start pose and view: it looks down at 45 degrees at the middle of the town.
CAMERA_POSITION = (0.0, 16.0, -16.0)
CAMERA_ANGLES = (45.0, 0.0, 0.0)
CAMERA_FOV = 40.0
# The terrain: its top at height 0; the camera's four view corners must stay over it.
TERRAIN_CENTRE = (0.0, -0.25, 15.0)
TERRAIN_SIZE = (80.0, 0.5, 70.0)

# Building sites: (placement id, position, y rotation); id 0 comes first in the scene.
PLACEMENTS = [(0, (-5.0, 0.0, 3.0), 0.0), (1, (5.0, 0.0, 3.0), 0.0), (2, (0.0, 0.0, 12.0), 0.0)]

# Roads along x (z, from x, to x) and along z (x, from z, to z), each with two lanes of cars:
# (lane offset, speed in units per second; a negative one drives the other way).
ROADS_X = [(-3.0, -40.0, 40.0)]
ROADS_Z = [(-11.0, -20.0, 50.0)]
LANES = [(-0.6, 3.0), (0.6, -3.0)]
CARS = ["CarRed", "CarBlue", "CarYellow"]


def material_path(name):
    return "Materials/World/%s.mat" % name


def material_document(rgb):
    return {"shader": "Standard", "properties": {"_Color": [rgb[0], rgb[1], rgb[2], 1.0]}}


# The river's surface: a tile of ripples that FX_Surf scrolls along the river, repeated along it
# (the box's top face spans the tile once, so the scale sets how many tiles the river shows).
WATER_TEXTURE = "Textures/Water.png"
WATER_TILES = (2.0, 20.0)


def water_png(kit, size=64):
    """Light ripple crests on the water's blue, wrapping at the tile's edges."""
    def pixel(x, y):
        u, v = x / size, y / size
        wave = math.sin(2 * math.pi * (2 * v + 0.15 * math.sin(2 * math.pi * u)))
        crest = max(0.0, wave - 0.55) / 0.45
        base = COLOURS["Water"]
        return tuple(int(round(255 * (c + (1 - c) * 0.75 * crest))) for c in base) + (255,)
    return kit.png(size, size, pixel)


def water_document(kit):
    return {"shader": "Standard", "properties": {
        "_Color": [1.0, 1.0, 1.0, 1.0],
        "_MainTex": {"texture": kit.asset(WATER_TEXTURE), "scale": list(WATER_TILES)}}}


def box_mesh():
    """A unit cube around its centre, 24 vertices (4 per face, UVs 0..1 on each face), its faces
    shaded: the top brightest, then the sides, the bottom darkest."""
    faces = [  # (normal, the four corners clockwise seen from outside, shade)
        ((0, 1, 0), [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)], 1.0),
        ((0, -1, 0), [(-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)], 0.5),
        ((0, 0, -1), [(-1, -1, -1), (-1, 1, -1), (1, 1, -1), (1, -1, -1)], 0.85),
        ((0, 0, 1), [(1, -1, 1), (1, 1, 1), (-1, 1, 1), (-1, -1, 1)], 0.7),
        ((-1, 0, 0), [(-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)], 0.72),
        ((1, 0, 0), [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)], 0.62),
    ]
    vertices, normals, uv, colours, triangles = [], [], [], [], []
    for normal, corners, shade in faces:
        base = len(vertices)
        for corner, coordinates in zip(corners, [(0, 0), (0, 1), (1, 1), (1, 0)]):
            vertices.append([c * 0.5 for c in corner])
            normals.append(list(normal))
            uv.append(list(coordinates))
            colours.append([shade, shade, shade, 1.0])
        triangles += [base, base + 1, base + 2, base + 2, base + 3, base]
    return {"vertices": vertices, "normals": normals, "uv": uv, "colors": colours,
            "triangles": triangles}


def v3(x, y, z):
    return {"x": x, "y": y, "z": z}


def obj(name, position=(0.0, 0.0, 0.0), components=(), children=(), angles=None, scale=None,
        active=True):
    """A 3-D scene object: position, rotation (Euler angles) and scale in all three axes."""
    transform = {"position": v3(*position)}
    if angles is not None:
        transform["rotation"] = {"euler": list(angles)}
    if scale is not None:
        transform["scale"] = v3(*scale)
    value = {"name": name, "transform": transform, "components": list(components),
             "children": list(children)}
    if not active:
        value["active"] = False
    return value


def box(kit, name, size, position, material, children=(), collider=False, angles=None,
        extra=()):
    """A solid box of `size` centred at `position` (local), drawn with `material` (an asset
    field); its children are not scaled with it. With `collider` it gets a box collider of its
    size."""
    shape = [kit.comp("Platform.MeshFilter", sharedMesh=kit.asset(BOX_MESH)),
             kit.comp("Platform.MeshRenderer", materials=[material])]
    if collider:
        shape.append(kit.comp("Platform.BoxCollider", size=v3(1, 1, 1)))
    if not children:
        return obj(name, position, shape + list(extra), angles=angles, scale=size)
    # Children stand in the box's frame, unscaled: the shape is a child of its own.
    return obj(name, position, list(extra), [obj("Shape", components=shape, scale=size)] +
               list(children), angles=angles)


def coloured(kit, name):
    return kit.asset(material_path(name))


# ---- the town -----------------------------------------------------------------------------------

def house(kit, name, position, wall, roof, width=3.0, depth=3.0, height=2.4):
    x, _, z = position
    return obj(name, (x, 0.0, z), children=[
        box(kit, "Walls", (width, height, depth), (0, height / 2, 0), coloured(kit, wall)),
        box(kit, "Roof", (width + 0.4, 0.6, depth + 0.4), (0, height + 0.3, 0),
            coloured(kit, roof)),
        box(kit, "Door", (0.7, 1.2, 0.05), (0, 0.6, -depth / 2 - 0.02), coloured(kit, "RoofBrown")),
        box(kit, "Window", (0.7, 0.6, 0.05), (width / 4 + 0.2, 1.5, -depth / 2 - 0.02),
            coloured(kit, "Glass")),
    ])


def tree(kit, name, position):
    x, _, z = position
    return obj(name, (x, 0.0, z), children=[
        box(kit, "Trunk", (0.35, 1.2, 0.35), (0, 0.6, 0), coloured(kit, "Trunk")),
        box(kit, "Crown", (1.4, 1.4, 1.4), (0, 1.8, 0), coloured(kit, "Leaves")),
    ])


def car_template(kit, colour):
    """A car driving along its +z axis (the spawner turns it to face its way)."""
    return obj("Car", children=[
        box(kit, "Body", (0.9, 0.45, 1.8), (0, 0.35, 0), coloured(kit, colour)),
        box(kit, "Cabin", (0.8, 0.4, 0.9), (0, 0.75, -0.1), coloured(kit, "Glass")),
    ])


def car_path(colour):
    return "Prefabs/Cars/%s.prefab" % colour


def lane(kit, name, start, end, speed, minimum=2.0, maximum=4.0):
    """One lane of traffic: a straight curve from start to end (world points; the lane object
    stands at the origin) and its spawner."""
    point = lambda p: {"position": v3(*p), "handle1": v3(0, 0, 0), "handle2": v3(0, 0, 0)}
    return obj(name, components=[
        kit.comp("Platform.BezierCurve", points=[point(start), point(end)], closed=False),
        kit.comp(NS + "CarSpawner", _cars=[kit.asset(car_path(c)) for c in CARS],
                 _deltaMin=minimum, _deltaMax=maximum, _speed=speed)])


def roads(kit):
    objects = []
    for index, (z, x0, x1) in enumerate(ROADS_X):
        name = "RoadX%d" % index
        objects.append(box(kit, name, (x1 - x0, 0.06, 2.6), ((x0 + x1) / 2, 0.03, z),
                           coloured(kit, "Road")))
        for number, (offset, speed) in enumerate(LANES):
            objects.append(lane(kit, "%sLane%d" % (name, number), (x0, 0.06, z + offset),
                                (x1, 0.06, z + offset), speed))
    for index, (x, z0, z1) in enumerate(ROADS_Z):
        name = "RoadZ%d" % index
        objects.append(box(kit, name, (2.6, 0.07, z1 - z0), (x, 0.035, (z0 + z1) / 2),
                           coloured(kit, "Road")))
        for number, (offset, speed) in enumerate(LANES):
            objects.append(lane(kit, "%sLane%d" % (name, number), (x + offset, 0.07, z0),
                                (x + offset, 0.07, z1), speed))
    return objects


def river(kit):
    """A river along the town's right edge with sandy banks; its surface scrolls."""
    return obj("River", children=[
        box(kit, "Sand", (10.0, 0.04, 70.0), (20.0, 0.02, 15.0), coloured(kit, "Sand")),
        box(kit, "Water", (7.0, 0.06, 70.0), (20.0, 0.03, 15.0), coloured(kit, "Water"),
            extra=[kit.comp(NS + "FX_Surf", scrollSpeed={"x": 0.05, "y": 0.2},
                            maskScrollSpeed={"x": -0.05, "y": 0.1})]),
    ])


def placements(kit):
    building = kit.module("building_content")
    if building is None or not hasattr(building, "placement"):
        return []
    objects = []
    for placement_id, position, angle in PLACEMENTS:
        site = building.placement(kit, placement_id, prefix="Placements/Placement%d" % placement_id,
                                  position=position)
        if angle:
            site["transform"]["rotation"] = {"euler": [0.0, angle, 0.0]}
        objects.append(site)
    return objects


def town(kit):
    houses = [
        house(kit, "House1", (-12.0, 0, 8.0), "WallCream", "RoofRed"),
        house(kit, "House2", (-12.0, 0, 14.0), "WallRose", "RoofBrown", height=3.2),
        house(kit, "House3", (-6.0, 0, 20.0), "WallBlue", "RoofRed", width=4.0),
        house(kit, "House4", (7.0, 0, 20.0), "WallCream", "RoofBrown", depth=4.0),
        house(kit, "House5", (12.0, 0, 9.0), "WallRose", "RoofRed", height=2.0),
        house(kit, "House6", (-16.0, 0, -7.0), "WallBlue", "RoofBrown"),
        house(kit, "House7", (16.0, 0, -8.0), "WallCream", "RoofRed", width=4.0),
    ]
    # The first two stand behind the front sites' machines (their stands 3.2 either side of the
    # site), not between them and the mini-games' cameras.
    trees = [tree(kit, "Tree%d" % index, position) for index, position in enumerate(
        [(-8.5, 0, 6.5), (9.5, 0, 6.5), (-3.0, 0, 16.0), (3.5, 0, 16.5), (13.5, 0, 15.0),
         (-14.5, 0, 2.0), (-3.0, 0, 23.0), (12.0, 0, -6.0)])]
    return obj("Town", children=houses + trees + roads(kit) + [river(kit)])


def city_view(kit):
    terrain = box(kit, "Terrain", TERRAIN_SIZE, TERRAIN_CENTRE, coloured(kit, "Grass"),
                  collider=True)
    camera = obj("CityCamera", CAMERA_POSITION, [
        kit.comp("Platform.Camera", orthographic=False, fieldOfView=CAMERA_FOV,
                 nearClipPlane=0.3, farClipPlane=200.0, clearFlags="SolidColor",
                 backgroundColor={"r": 0.62, "g": 0.82, "b": 0.96, "a": 1.0}, depth=1),
        kit.comp("Platform.PhysicsRaycaster"),
        kit.comp(NS + "CityCameraBehaviour",
                 _terrainCollider=kit.ref("Terrain", "Platform.BoxCollider"))],
        angles=CAMERA_ANGLES)
    story = obj("StorySource", components=[kit.comp("Platform.AudioSource")])
    informer = kit.city_informer(kit.ref("Terrain", "Platform.BoxCollider"),
                                 kit.ref("CityCamera", "Platform.Camera"),
                                 kit.ref("StorySource", "Platform.AudioSource"))
    # Placements first: the scene search returns them in this order, placement 0 leading.
    return obj("City", components=[informer],
               children=[obj("Placements", children=placements(kit)), camera, terrain,
                         town(kit), story])


# ---- the screen ---------------------------------------------------------------------------------

def panel_item(kit, name, size, fill):
    """A button of the panel: its icon image and the item that the button's tap reaches."""
    root = kit.ref("Templates/" + name, NS + "CitylifePanelItem")
    return kit.ui(name, kit.rect(size, (0, 0)), [
        kit.image(fill),
        {"type": "AdvancedButton", "fields": {"onClick": kit.call(root, "OnClicked")}},
        kit.comp(NS + "CitylifePanelItem",
                 _image=kit.ref("Templates/%s/Icon" % name, "Platform.Image"),
                 _grayScaleMaterial=kit.asset(GREY_MATERIAL))], [
        kit.ui("Icon", kit.rect((size[0] - 24, size[1] - 24), (0, 0)),
               [kit.image(kit.color(1, 1, 1), raycast=False)])])


def screen_view(kit):
    c = kit.color
    root = kit.ref("", NS + "CitylifeViewInformer")
    hand = kit.ui("Hand", kit.rect((90, 90), (0, 0)), [kit.image(c(1.0, 0.88, 0.7), raycast=False)],
                  [kit.ui("Finger", kit.rect((26, 60), (0, 60)),
                          [kit.image(c(1.0, 0.88, 0.7), raycast=False)])])
    # The scripted runs tap the panel's buttons where this layout puts them (a 720-pixel-high
    # screen: the row's centre 42 pixels above the bottom, buttons 67 pixels apart).
    panel = kit.ui("ConstructionPanel", kit.rect((0, 200), (0, 220), (0, 0), (1, 0), (0.5, 1)),
                   [kit.image(c(1, 1, 1, 0.85))], [
        kit.ui("Items", kit.stretch(), [kit.comp(
            "Platform.HorizontalLayoutGroup", m_Spacing=30.0, m_ChildAlignment="MiddleCenter",
            m_ChildControlWidth=False, m_ChildControlHeight=False,
            m_ChildForceExpandWidth=False, m_ChildForceExpandHeight=False)])], active=False)
    return kit.back_key(kit.back_key(kit.ui("CityView", kit.stretch(), [
        kit.comp(NS + "CitylifeViewInformer",
                 _exitButton=kit.ref("ExitButton"), _backButton=kit.ref("BackButton"),
                 _constructionPanel=kit.ref("ConstructionPanel", "Platform.RectTransform"),
                 _itemsContainer=kit.ref("ConstructionPanel/Items", "Platform.RectTransform"),
                 _itemTemplate=kit.ref("Templates/Item", NS + "CitylifePanelItem"),
                 _blockStyleItemTemplate=kit.ref("Templates/StyleItem", NS + "CitylifePanelItem"),
                 _tutorHandTemplate=kit.ref("Templates/Hand"))], [
        panel,
        kit.button("ExitButton", kit.rect((130, 130), (100, -100), (0, 1)), c(0.92, 0.35, 0.3),
                   on_click=kit.call(root, "OnExitButtonClicked"), icon="Close"),
        kit.button("BackButton", kit.rect((130, 130), (100, -100), (0, 1)), c(0.3, 0.6, 0.92),
                   on_click=kit.call(root, "OnExitToCityButtonClicked"), icon="Back"),
        # Cloned into the panel's row and over its buttons; never shown themselves.
        kit.ui("Templates", kit.stretch(), [], [
            panel_item(kit, "Item", (160, 160), c(0.98, 0.85, 0.4)),
            panel_item(kit, "StyleItem", (140, 140), c(0.85, 0.9, 0.98)),
            hand], active=False),
    ]), "ExitButton"), "BackButton")


def documents(kit):
    result = {BOX_MESH: box_mesh(), CITY: city_view(kit), SCREEN: screen_view(kit),
              GREY_MATERIAL: {"shader": "UI/Default",
                              "properties": {"_Color": [0.55, 0.55, 0.55, 1.0]}}}
    for name, rgb in COLOURS.items():
        result[material_path(name)] = material_document(rgb)
    result[WATER_TEXTURE] = water_png(kit)
    result[material_path("Water")] = water_document(kit)
    for colour in CARS:
        result[car_path(colour)] = car_template(kit, colour)
    return result
