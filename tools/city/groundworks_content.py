"""The city game's two groundwork mini-games, below the bundle's "Citylife/" folder:
"Prefabs/Excavator.prefab" (ExcavatorCitylifeMinigameInformer: the excavator machine, its scoop,
the dig depth and durations, the undug ground's material, three sounds) and
"Prefabs/ConcreteMixer.prefab" (ConcreteMixerCitylifeMinigameInformer: the mixer truck, its pipe,
the concrete and blinking materials, the hold-time bounds, three sounds), with their windows
"Groundworks/UI/ExcavatorView.prefab" and "Groundworks/UI/ConcreteMixerView.prefab" (back and
forward buttons kept hidden; the mixer's countdown label). The machines are boxes; the sounds are
synthesised. Imported by make_city_content.py, which writes what documents(kit) returns."""

EXCAVATOR_VIEW = "Prefabs/Excavator.prefab"
MIXER_VIEW = "Prefabs/ConcreteMixer.prefab"
FOLDER = "Groundworks/"
EXCAVATOR_WINDOW = FOLDER + "UI/ExcavatorView.prefab"
MIXER_WINDOW = FOLDER + "UI/ConcreteMixerView.prefab"
EXCAVATOR_MACHINE = FOLDER + "Prefabs/ExcavatorMachine.prefab"
SCOOP = FOLDER + "Prefabs/Scoop.prefab"
MIXER_MACHINE = FOLDER + "Prefabs/MixerTruck.prefab"
PIPE = FOLDER + "Prefabs/Pipe.prefab"

# How far a dug block sinks: the height of a foundation block, so a dug pit is one block deep.
DIG_DEPTH = 1.0
# Hold times of a pit, whole seconds (both included): short, so a child's patience holds.
MIN_FINGER_HOLD = 2
MAX_FINGER_HOLD = 4

# The foundation's looks (the placements' ground blocks are boxes): undug ground, concrete.
GROUND_MATERIALS = [
    ("Ground", (0.55, 0.38, 0.22, 1.0)),
    ("Concrete", (0.78, 0.78, 0.76, 1.0)),
]
# (name, colour) of the machines' solid-colour materials.
MATERIALS = [
    ("ExcavatorYellow", (0.95, 0.77, 0.18, 1.0)),
    ("MachineDark", (0.22, 0.22, 0.26, 1.0)),
    ("MixerBlue", (0.24, 0.47, 0.85, 1.0)),
    ("MixerDrum", (0.85, 0.85, 0.88, 1.0)),
]

# (name, seconds, frequency, glide, volume): engine start, scoop or pipe down, block in place.
SOUNDS = [
    ("ExcavatorStart", 0.6, 110, 0.5, 0.9),
    ("ScoopDown", 0.3, 330, -0.4, 0.9),
    ("BlockDug", 0.25, 160, -0.3, 1.0),
    ("MixerStart", 0.6, 140, 0.3, 0.9),
    ("PitFull", 0.3, 520, 0.3, 1.0),
]


def material(name):
    return FOLDER + "Materials/%s.mat" % name


def sound(name):
    return FOLDER + "Sounds/%s.asset" % name


def material_documents():
    documents = {}
    for name, colour in MATERIALS:
        documents[material(name)] = {"shader": "Standard", "properties": {"_Color": list(colour)}}
    for name, colour in GROUND_MATERIALS:
        documents[material(name)] = {"shader": "Standard", "properties": {"_Color": list(colour)}}
    # The see-through copy over a pit: blended; the game sets its colour.
    documents[material("ConcreteBlinking")] = {
        "shader": "Sprites/Default", "properties": {"_Color": [0.72, 0.72, 0.70, 0.3]}}
    return documents


def sound_documents(kit):
    documents = {}
    for name, seconds, frequency, glide, volume in SOUNDS:
        clip = FOLDER + "Sounds/%s.wav" % name
        documents[clip] = kit.tone(seconds, frequency, glide=glide)
        documents[sound(name)] = {"type": kit.SOUND, "fields": {"Data": {
            "Clip": kit.asset(clip), "Volume": volume, "Delay": 0.0, "IsLooping": False}}}
    return documents


def box(kit, name, size, position, colour_name, children=()):
    """A solid box: the town's box shape (world_content.box) with this module's material; an
    empty object while that module is not there."""
    world = kit.module("world_content")
    if world is not None and hasattr(world, "box"):
        return world.box(kit, name, size, position, kit.asset(material(colour_name)),
                         children=children)
    return kit.node(name, position, [], list(children))


# ---- the machines -------------------------------------------------------------------------------

def excavator_machine(kit):
    """Tracks, a body, a cabin and an arm reaching toward the pits (+x: the placements stand the
    excavator on the left of their foundation)."""
    return kit.node("ExcavatorMachine", (0, 0, 0), [], [
        box(kit, "Tracks", (2.0, 0.4, 1.6), (0, 0.2, 0), "MachineDark"),
        box(kit, "Body", (1.4, 0.7, 1.4), (-0.1, 0.75, 0), "ExcavatorYellow"),
        box(kit, "Cabin", (0.7, 0.7, 0.7), (-0.3, 1.45, 0.3), "MachineDark"),
        box(kit, "Boom", (1.8, 0.25, 0.25), (1.3, 1.5, -0.3), "ExcavatorYellow"),
    ])


def scoop(kit):
    return kit.node("Scoop", (0, 0, 0), [], [
        box(kit, "Stick", (0.18, 1.2, 0.18), (0, 0.75, 0), "ExcavatorYellow"),
        box(kit, "Bucket", (0.7, 0.3, 0.5), (0, 0.15, 0), "MachineDark"),
    ])


def mixer_truck(kit):
    """A chassis, a cab and the drum."""
    return kit.node("MixerTruck", (0, 0, 0), [], [
        box(kit, "Chassis", (1.2, 0.4, 2.6), (0, 0.35, 0), "MachineDark"),
        box(kit, "Cab", (1.2, 0.9, 0.8), (0, 1.0, 0.9), "MixerBlue"),
        box(kit, "Drum", (1.0, 1.0, 1.5), (0, 1.05, -0.4), "MixerDrum"),
    ])


def pipe(kit):
    return kit.node("Pipe", (0, 0, 0), [], [
        box(kit, "Chute", (0.3, 1.6, 0.3), (0, 0.8, 0), "MixerDrum"),
    ])


# ---- the windows --------------------------------------------------------------------------------

def corner_button(kit, name, informer, method, x, icon):
    button = kit.button(name, kit.rect((140, 140), (x, 120), (0.5, 0)),
                        kit.color(0.95, 0.6, 0.2), on_click=kit.call(kit.ref("", informer), method),
                        icon=icon)
    button["active"] = False
    return button


def window(kit, name, informer, extra_fields=None, extra_children=()):
    fields = {"_backButton": kit.ref("BackButton"), "_forwardButton": kit.ref("ForwardButton")}
    fields.update(extra_fields or {})
    full = kit.NS + informer
    return kit.ui(name, kit.stretch(), [kit.comp(full, **fields)], [
        corner_button(kit, "BackButton", full, "OnBackButtonClicked", -200, "Previous"),
        corner_button(kit, "ForwardButton", full, "OnForwardButtonClicked", 200, "Forward"),
    ] + list(extra_children))


def excavator_window(kit):
    return window(kit, "ExcavatorView", "ExcavatorMinigameViewInformer")


def mixer_window(kit):
    # The countdown over the pit: a round badge with the seconds left (placed by the game).
    badge = kit.ui("TimeLabel", kit.rect((120, 120)),
                   [kit.image(kit.color(0.1, 0.1, 0.15, 0.75), raycast=False)],
                   [kit.ui("Seconds", kit.stretch(), [kit.label("", 72)])], active=False)
    return window(kit, "ConcreteMixerView", "ConcreteMixerMinigameViewInformer",
                  {"_timeLabel": kit.ref("TimeLabel")}, [badge])


# ---- the game views -----------------------------------------------------------------------------

def excavator(kit):
    return kit.node("Excavator", (0, 0, 0), [kit.comp(
        kit.NS + "ExcavatorCitylifeMinigameInformer",
        UI=kit.asset(EXCAVATOR_WINDOW),
        _excavatorAnimator=kit.asset(EXCAVATOR_MACHINE),
        _hook=kit.asset(SCOOP),
        _scoopHeight=2.0, _scoopSpeed=0.5, DigDepth=DIG_DEPTH, _digDuration=0.6,
        GroundMaterial=kit.asset(material("Ground")),
        _startBuildingSound=kit.asset(sound("ExcavatorStart")),
        _startPutBlockSound=kit.asset(sound("ScoopDown")),
        _endPutBlockSound=kit.asset(sound("BlockDug")))])


def concrete_mixer(kit):
    return kit.node("ConcreteMixer", (0, 0, 0), [kit.comp(
        kit.NS + "ConcreteMixerCitylifeMinigameInformer",
        UI=kit.asset(MIXER_WINDOW),
        _concreteMixerAnimator=kit.asset(MIXER_MACHINE),
        ConcreteMaterial=kit.asset(material("Concrete")),
        _concreteBlinkingMaterial=kit.asset(material("ConcreteBlinking")),
        _hook=kit.asset(PIPE),
        _pipeHeight=1.5, _pipeSpeed=0.4,
        _minFingerHold=MIN_FINGER_HOLD, _maxFingerHold=MAX_FINGER_HOLD,
        DigDuration=0.6,
        _startBuildingSound=kit.asset(sound("MixerStart")),
        _startPutBlockSound=kit.asset(sound("PitFull")),
        _endPutBlockSound=kit.asset(sound("PitFull")))])


# ---- the module's interface ---------------------------------------------------------------------

def excavator_view(kit):
    """The excavator's view template, below "Citylife/"."""
    return EXCAVATOR_VIEW


def concrete_mixer_view(kit):
    """The concrete mixer's view template, below "Citylife/"."""
    return MIXER_VIEW


def ground_material(kit):
    """The undug ground's material (the crane puts it back on the foundation)."""
    return kit.asset(material("Ground"))


def concrete_material(kit):
    return kit.asset(material("Concrete"))


def documents(kit):
    result = {}
    result.update(material_documents())
    result.update(sound_documents(kit))
    result[EXCAVATOR_MACHINE] = excavator_machine(kit)
    result[SCOOP] = scoop(kit)
    result[MIXER_MACHINE] = mixer_truck(kit)
    result[PIPE] = pipe(kit)
    result[EXCAVATOR_WINDOW] = excavator_window(kit)
    result[MIXER_WINDOW] = mixer_window(kit)
    result[EXCAVATOR_VIEW] = excavator(kit)
    result[MIXER_VIEW] = concrete_mixer(kit)
    return result
