"""The city game's buildings, placements and crane, for make_city_content.py.

Writes below the bundle's "Citylife/" folder:
  Levels/<Name>Level.asset   the blueprints (CitylifeSelectableLevel), each naming its building
  Buildings/<Name>.prefab    the building templates (BuildingInformer): stacked blocks, each with
                             two looks (styles) or none, the ground-block ids of its foundation
                             and where the celebration stands
  Styles/, Icons/            the looks' textures and the blueprints' button icons
  Prefabs/Box*.prefab        the boxes that stand on empty placements
  Prefabs/Crane*.prefab      the crane game's view (CraneCitylifeMinigameInformer), its crane and
                             hook; UI/CraneWindow.prefab its back/forward window
  Materials/, Sounds/        the ghost's and the surface's materials, the crane's sounds

and gives world_content the placement template, placement(kit, id, prefix=..., position=...):
one building site (BuildingPlacement) with its touch area, viewpoint cameras,
machine stands, paved surface, foundation blocks and decoration blocks; `prefix` is the path of
the placement's object from the root of the document it is put in (its references are paths from
there), "Placements/Placement<id>" in City.prefab.

Blocks are world_content's shaded boxes, each colour a material of its own (flat panels drawn as
sprites while that module is missing): the content is a stand-in, drawn by code."""

# The blueprints: (id, name, analytics name, icon colour, blocks bottom-up). A block is
# (name, size, height of its centre, colour, styles); styles is () for a block placed by a tap.
TWO_STYLES = ("Brick", "Wood")
ROOF_STYLES = ("Red", "Green")
BLUEPRINTS = [
    (1, "House", "house", (235, 87, 87), [
        ("Floor", (3.0, 1.2), 0.6, "#F2994A", TWO_STYLES),
        ("Upper", (3.0, 1.2), 1.8, "#F2C94C", TWO_STYLES),
        ("Roof", (3.4, 1.0), 2.9, "#EB5757", ROOF_STYLES),
    ]),
    # The antenna has no looks: a tap on its ghost places it. A block without a look is not
    # recorded, so it is the topmost, where a reload without it still shows a whole tower.
    (2, "Tower", "tower", (47, 128, 237), [
        ("Base", (2.4, 1.4), 0.7, "#56CCF2", TWO_STYLES),
        ("Middle", (2.0, 1.4), 2.1, "#2F80ED", ROOF_STYLES),
        ("Antenna", (0.3, 1.2), 3.4, "#9B51E0", ()),
    ]),
]
# The foundation: every placement has these ground blocks; each building uses all of them.
GROUND_BLOCKS = [(0, (-0.8, 0.0, 0.0)), (1, (0.8, 0.0, 0.0))]
STYLE_COLOURS = {"Brick": (178, 70, 50), "Wood": (160, 110, 60), "Red": (200, 40, 40),
                 "Green": (40, 150, 70)}
# (name, seconds, frequency, glide, volume, looping)
SOUNDS = [
    ("CraneStart", 0.4, 392, 0.3, 1.0, False),
    ("CraneLower", 0.3, 330, -0.3, 1.0, False),
    ("CraneLand", 0.2, 196, 0.0, 1.0, False),
]
FLAT = [90, 0, 0]  # a panel lying on the ground


def _hex(colour):
    return "#%02X%02X%02X" % colour


def _ref(prefix, path):
    """A reference to an object of the document by its path from the root; the field's type
    picks the component."""
    return {"ref": "/".join(part for part in (prefix, path) if part)}


def _with_rotation(value, euler):
    value["transform"]["rotation"] = list(euler)
    return value


def _style_png(kit, colour, size=32):
    """A look's texture: the colour with darker mortar lines."""
    dark = tuple(int(c * 0.6) for c in colour)

    def pixel(x, y):
        if y % 8 == 0 or (x + (8 if (y // 8) % 2 else 0)) % 16 == 0:
            return dark + (255,)
        return colour + (255,)
    return kit.png(size, size, pixel)


def _icon_png(kit, colour, size=96):
    """A blueprint's button icon: a house shape in the blueprint's colour."""
    def pixel(x, y):
        # Rows from the top: a roof over the walls.
        if 12 <= x < 84 and 40 <= y < 88:
            return colour + (255,)
        if 4 <= y < 40 and abs(x - 48) < (y - 4) * 1.25:
            return (90, 60, 40, 255)
        return (0, 0, 0, 0)
    return kit.png(size, size, pixel)


def _colour_material(name):
    return "Materials/Blocks/%s.mat" % name.lstrip("#")


def _solid(kit, name, size, position, colour, euler=None):
    """A box of (width, height, depth) centred at `position` in `colour` (its mesh renderer on the
    object itself); a flat panel facing the camera without world_content."""
    world = kit.module("world_content")
    if world is not None and hasattr(world, "box"):
        return world.box(kit, name, size, position, kit.asset(_colour_material(colour)),
                         angles=euler)
    panel = kit.sprite(name, (size[0], size[1]), colour, position, order=10)
    return _with_rotation(panel, euler) if euler else panel


def _block(kit, prefix, name, size, height, colour, styles, appearing=None, depth=2.4):
    # A look's texture is multiplied by the material's colour: a block with looks is white.
    if styles:
        colour = "#FFFFFF"
    components = [kit.comp(kit.NS + "BuildingBlockBehaviour",
                           Styles=[{"StyleName": style} for style in styles],
                           StyledRenderers=[_ref(prefix, name)])]
    if appearing is not None:
        components.append(appearing)
    block = _solid(kit, name, (size[0], size[1], depth), (0.0, height, 0.0), colour)
    block["components"] += components
    return block


def _block_styles(kit, styles):
    return [{"StyleName": style, "TextureReference": kit.reference("Styles/%s.png" % style)}
            for style in styles]


def building(kit, name, blocks):
    """A building template: its blocks stacked on the placement's centre."""
    children = [_block(kit, "", block_name, size, height, colour, styles)
                for block_name, size, height, colour, styles in blocks]
    top = max(height for _, _, height, _, _ in blocks) + 1.5
    children.append(kit.node("CelebrationPosition", (0.0, top, 0.0)))
    styles = sorted({style for *_, block_styles in blocks for style in block_styles})
    return kit.node(name, (0.0, 0.0, 0.0), [kit.comp(
        kit.NS + "BuildingInformer",
        BlocksOrder=[_ref("", block_name)
                     for block_name, *_ in blocks],
        BlockStyles=_block_styles(kit, styles),
        CelebrationPosition=_ref("", "CelebrationPosition"),
        GroundBlocksIndexes=[block_id for block_id, _ in GROUND_BLOCKS])], children)


def blueprint(kit, blueprint_id, name, analytics):
    return {"type": kit.NS + "CitylifeSelectableLevel", "fields": {
        "_id": blueprint_id, "_displayName": name, "_analyticsName": "Citylife_" + analytics,
        "_index": blueprint_id, "IconReference": kit.reference("Icons/%s.png" % name),
        "_buildingName": name, "Building": kit.reference("Buildings/%s.prefab" % name),
        "ContentLink": None}}


def level_path(name):
    return "Levels/%sLevel.asset" % name


def _camera(kit, name, position, euler, fov=50.0):
    return _with_rotation(kit.node(name, position, [kit.comp(
        "Platform.Camera", fieldOfView=fov, orthographic=False)], active=False), euler)


def placement(kit, placement_id, second=None, position=(0.0, 0.0, 0.0), offered=None,
              prefix=None):
    """One building site at `position`: placement(kit, id, prefix=..., position=...), its
    `prefix` the path from the document's root ("Placements/Placement<id>" in City.prefab, the
    default); the blueprints `offered` (all by default). The earlier positional form
    placement(kit, prefix, id, position, offered) is still taken."""
    if isinstance(placement_id, str):
        prefix, placement_id = placement_id, second
    elif second is not None:
        prefix = second
    if prefix is None:
        prefix = "Placements/Placement%d" % placement_id
    if offered is None:
        offered = blueprint_ids()
    ground = []
    for block_id, at in GROUND_BLOCKS:
        # The top of a foundation block is level with the ground.
        block = _solid(kit, "Ground%d" % block_id, (1.5, 0.3, 2.2), (at[0], -0.14, at[2]),
                       "#8D6E63", None if kit.module("world_content") else FLAT)
        block["components"] += [
            kit.comp(kit.NS + "GroundBlockBehaviour", ID=block_id),
            kit.comp("Platform.BoxCollider", size=kit.v3(1, 1, 1))]
        ground.append(block)
    surface = _solid(kit, "Surface", (4.4, 0.04, 3.2), (0.0, 0.0, 0.0), "#9E9E9E",
                     None if kit.module("world_content") else FLAT)
    decorations = [
        _block(kit, prefix + "/Decorations", "Fence", (4.2, 0.5), 0.25, "#FFFFFF", TWO_STYLES,
               depth=0.2),
        # No looks: a tap on its ghost plants it (it pops up out of the ground).
        _block(kit, prefix + "/Decorations", "Tree", (0.8, 1.6), 0.8, "#27AE60", (),
               appearing=kit.comp(kit.NS + "BlockUndergroundPopAppearingBehaviour",
                                  _yDelta=-1.0), depth=0.8),
    ]
    decorations[0]["transform"]["position"] = kit.v3(0.0, 0.25, -1.9)
    decorations[1]["transform"]["position"] = kit.v3(2.6, 0.8, 0.6)
    children = [
        kit.node("TouchArea", (0.0, 0.5, 0.0), [kit.comp(
            "Platform.BoxCollider", isTrigger=True, size=kit.v3(4.6, 1.0, 3.4))]),
        kit.node("Cameras", (0.0, 0.0, 0.0), [], [
            _camera(kit, "Building", (0.0, 6.0, -9.0), [28, 0, 0]),
            _camera(kit, "Excavator", (-1.0, 5.0, -6.0), [38, 8, 0]),
            _camera(kit, "ConcreteMixer", (1.0, 5.0, -6.0), [38, -8, 0]),
        ]),
        kit.node("Stands", (0.0, 0.0, 0.0), [], [
            kit.node("Excavator", (-3.2, 0.0, 0.0)),
            kit.node("ConcreteMixer", (3.2, 0.0, 0.0)),
            kit.node("Crane", (-3.0, 0.0, 1.2)),
        ]),
        kit.node("BoxPosition", (0.0, 0.0, 0.0)),
        surface,
        kit.node("Ground", (0.0, 0.0, 0.0), [], ground),
        kit.node("Decorations", (0.0, 0.0, 0.0), [], decorations),
    ]
    return kit.node("Placement%d" % placement_id, position, [kit.comp(
        kit.NS + "BuildingPlacement",
        ID=placement_id, BlueprintIds=list(offered),
        TouchCollider=_ref(prefix, "TouchArea"),
        BuildingCamera=_ref(prefix, "Cameras/Building"),
        ExcavatorCamera=_ref(prefix, "Cameras/Excavator"),
        ConcreteMixerCamera=_ref(prefix, "Cameras/ConcreteMixer"),
        ExcavatorPosition=_ref(prefix, "Stands/Excavator"),
        ConcreteMixerPosition=_ref(prefix, "Stands/ConcreteMixer"),
        CranePosition=_ref(prefix, "Stands/Crane"),
        Surface=_ref(prefix, "Surface"),
        SurfaceMaterial=kit.asset("Materials/Surface.mat"),
        ConstructionBoxPosition=_ref(prefix, "BoxPosition"),
        BlocksOrder=[_ref(prefix, "Decorations/" + name)
                     for name in ("Fence", "Tree")],
        BlockStyles=_block_styles(kit, TWO_STYLES + ROOF_STYLES))], children)


def blueprint_ids():
    """The ids of every blueprint, as a placement offers them."""
    return [blueprint_id for blueprint_id, *_ in BLUEPRINTS]


def _box(kit, name, colour):
    """A box standing on an empty placement: a crate with a band."""
    return kit.node(name, (0.0, 0.0, 0.0), [], [
        _solid(kit, "Crate", (1.6, 1.6, 1.6), (0.0, 0.8, 0.0), colour),
        _solid(kit, "Band", (1.7, 0.3, 1.7), (0.0, 0.8, 0.0), "#FFFFFF"),
    ])


BOXES = {"construction": [("BoxUsedA", "#F2C94C"), ("BoxUsedB", "#F2994A")],
         "placement": [("BoxNewA", "#BDBDBD"), ("BoxNewB", "#A1887F")]}


def construction_boxes(kit):
    return [kit.asset("Prefabs/%s.prefab" % name) for name, _ in BOXES["construction"]]


def placement_boxes(kit):
    return [kit.asset("Prefabs/%s.prefab" % name) for name, _ in BOXES["placement"]]


def crane_view(kit):
    return "Prefabs/CraneView.prefab"


def _crane_model(kit):
    """A tower crane: a mast and a jib."""
    return kit.node("CraneModel", (0.0, 0.0, 0.0), [], [
        _solid(kit, "Mast", (0.4, 6.0, 0.4), (0.0, 3.0, 0.0), "#F2C94C"),
        _solid(kit, "Jib", (4.5, 0.3, 0.3), (1.8, 6.0, 0.0), "#F2C94C"),
        _solid(kit, "Cabin", (0.8, 0.7, 0.8), (0.0, 5.5, 0.0), "#333333"),
    ])


def _hook(kit):
    return kit.node("Hook", (0.0, 0.0, 0.0), [], [
        _solid(kit, "Rope", (0.06, 3.0, 0.06), (0.0, 1.5, 0.0), "#333333"),
        _solid(kit, "Block", (0.4, 0.3, 0.4), (0.0, 0.1, 0.0), "#555555"),
    ])


def _window(kit):
    """The back and forward buttons at the screen's lower corners."""
    informer = kit.NS + "CraneMinigameViewInformer"
    target = kit.ref("", informer)
    return kit.ui("CraneWindow", kit.stretch(), [kit.comp(
        informer, _backButton=kit.ref("Back"), _forwardButton=kit.ref("Forward"))], [
        kit.button("Back", kit.rect((150, 150), (110, 110), (0, 0)),
                   kit.color(0.2, 0.5, 0.9), kit.call(target, "OnMinigameBackClicked"),
                   icon="Back"),
        kit.button("Forward", kit.rect((150, 150), (-110, 110), (1, 0)),
                   kit.color(0.2, 0.5, 0.9), kit.call(target, "OnMinigameForwardClicked"),
                   icon="Forward"),
    ])


def _colours():
    """Every colour a block, box or crane part is drawn in."""
    colours = {colour for *_, blocks in BLUEPRINTS for _, _, _, colour, _ in blocks}
    colours |= {colour for _, colour in BOXES["construction"] + BOXES["placement"]}
    return colours | {"#FFFFFF", "#27AE60", "#8D6E63", "#9E9E9E", "#F2C94C", "#333333", "#555555"}


def documents(kit):
    docs = {}
    for blueprint_id, name, analytics, colour, blocks in BLUEPRINTS:
        docs[level_path(name)] = blueprint(kit, blueprint_id, name, analytics)
        docs["Buildings/%s.prefab" % name] = building(kit, name, blocks)
        docs["Icons/%s.png" % name] = _icon_png(kit, colour)
    for style, colour in sorted(STYLE_COLOURS.items()):
        docs["Styles/%s.png" % style] = _style_png(kit, colour)
    for name, colour in BOXES["construction"] + BOXES["placement"]:
        docs["Prefabs/%s.prefab" % name] = _box(kit, name, colour)
    # See-through and fading: both blend by their alpha.
    docs["Materials/Ghost.mat"] = {"shader": "Particles/Standard Unlit",
                                   "properties": {"_Color": [0.6, 0.85, 1.0, 0.45]}}
    docs["Materials/Surface.mat"] = {"shader": "Particles/Standard Unlit",
                                     "properties": {"_Color": [0.62, 0.62, 0.62, 1]}}
    for colour in sorted(_colours()):
        rgb = [round(int(colour[i:i + 2], 16) / 255.0, 3) for i in (1, 3, 5)]
        docs[_colour_material(colour)] = {"shader": "Standard",
                                          "properties": {"_Color": rgb + [1.0]}}
    for name, seconds, frequency, glide, volume, looping in SOUNDS:
        docs.update(kit.sound_documents(name, seconds, frequency, glide, volume, looping))
    docs["Prefabs/CraneModel.prefab"] = _crane_model(kit)
    docs["Prefabs/CraneHook.prefab"] = _hook(kit)
    docs["UI/CraneWindow.prefab"] = _window(kit)
    docs[crane_view(kit)] = kit.node("CraneView", (0.0, 0.0, 0.0), [kit.comp(
        kit.NS + "CraneCitylifeMinigameInformer",
        UI=kit.asset("UI/CraneWindow.prefab"),
        _craneAnimator=kit.asset("Prefabs/CraneModel.prefab"),
        BuildingGhostMaterial=kit.asset("Materials/Ghost.mat"),
        _hook=kit.asset("Prefabs/CraneHook.prefab"),
        _startBuildingSound=kit.asset("Sounds/CraneStart.asset"),
        _startPutBlockSound=kit.asset("Sounds/CraneLower.asset"),
        _endPutBlockSound=kit.asset("Sounds/CraneLand.asset"))])
    return docs

