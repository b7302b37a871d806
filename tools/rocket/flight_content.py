"""The flight's part of the rocket game's content (imported by make_rocket_content.py): the
flight window "UI/ZorbitFlightView.prefab" (the fragment counter and bar with its pins, the fact
picture, the avatar with its reactions, the hint hand, the swipe surface, the close button), its
avatar's animations and clips, the boosts' sounds, and the components the flight scene's
templates carry from this module: the rocket's (boost_rocket_components) and each boost kind's
(boost_components)."""

NS = "Velmoor.App.Zorbit."
VIEW = "UI/ZorbitFlightView.prefab"
AVATAR_CONTROLLER = "UI/Animations/FlightAvatar.controller"
FACT_SKELETON = "UI/FlightFactPicture.json"
REACTION_SECONDS = 0.6

# Boost kind -> (component, fields). The timed boosts raise the camera's base speed 3 by half
# (4.5, the second speed visual) and by a third (4.0, the first) for 3 s; the dust cloud slows
# it to 1.5 while the rocket is inside.
BOOSTS = {
    "SunWind": ("SpeedModifierBoostComponent",
                {"_modifier": 0.5, "_duration": 3.0, "Priority": 1, "Replace": "Auto"}),
    "SuperRocket": ("SpeedModifierBoostComponent",
                    {"_modifier": 0.34, "_duration": 3.0, "Priority": 1, "Replace": "Auto"}),
    "DustCloud": ("SpeedModifierColliderBoostComponent",
                  {"_modifier": -0.5, "Priority": 1, "Replace": "Auto"}),
    "BlackHole": ("BlackHoleBoostComponent", {}),
}
# (name, seconds, frequency, glide, volume, looping)
BOOST_SOUNDS = [
    ("BoostStart", 0.4, 523, 0.5, 1.0, False),
    ("BoostLoop", 1.0, 659, 0.0, 0.5, True),
    ("DustLoop", 1.0, 196, 0.0, 0.5, True),
    ("BlackHoleIn", 1.0, 440, -0.6, 1.0, False),
    ("BlackHoleOut", 1.0, 180, 1.2, 1.0, False),
    ("AvatarHappy", 0.3, 880, 0.2, 1.0, False),
    ("AvatarSad", 0.4, 300, -0.3, 1.0, False),
]


def sound(kit, name):
    return kit.asset("Sounds/Flight/%s.asset" % name)


def boost_components(kit, kind):
    """The components a boost template of the kind ("SunWind", "SuperRocket", "DustCloud",
    "BlackHole") carries beside its flight object: its 2D trigger, met by the rocket's shape,
    and the boost itself."""
    component, fields = BOOSTS[kind]
    fields = dict(fields)
    if component == "SpeedModifierBoostComponent":
        fields.update(_startSound=sound(kit, "BoostStart"), _loopSound=sound(kit, "BoostLoop"))
    elif component == "SpeedModifierColliderBoostComponent":
        fields["_loopSound"] = sound(kit, "DustLoop")
    else:
        fields.update(_startSound=sound(kit, "BlackHoleIn"), _endSound=sound(kit, "BlackHoleOut"))
    return [kit.comp("Platform.CircleCollider2D", isTrigger=True, radius=0.4),
            kit.comp(NS + component, **fields)]


def boost_rocket_components(kit, shield_path="Shield"):
    """The flight rocket's root components: the rocket, its 2D shape (the boosts' trigger
    partner, on a kinematic body) and its animator for the black hole's fly-in and fly-out."""
    return [
        kit.comp(NS + "ZorbitFlightRocketComponent",
                 _collider2D=kit.ref("", "Platform.CircleCollider2D"),
                 Shield=kit.ref(shield_path)),
        kit.comp("Platform.Rigidbody2D", bodyType="Dynamic", gravityScale=0.0),
        kit.comp("Platform.CircleCollider2D", isTrigger=True, radius=0.3),
        kit.comp("Platform.Animator", enabled=False,
                 controller=kit.asset("Animations/FlightRocket.controller")),
    ]


def rocket_animator(kit):
    """"FlyIn" shrinks and turns the rocket into the black hole, "FlyOut" brings it back."""
    scale = "m_LocalScale"
    return {
        "name": "FlightRocket",
        "parameters": [{"name": n, "type": "Trigger"} for n in ("FlyIn", "FlyOut")],
        "clips": [
            kit.clip_doc("Idle", 1.0, wrap="Loop"),
            kit.clip_doc("FlyIn", 2.0, [kit.curve("", "Transform", scale + "." + axis,
                                                  [(0, 1.0), (2.0, 0.1)]) for axis in "xyz"]),
            kit.clip_doc("FlyOut", 2.0, [kit.curve("", "Transform", scale + "." + axis,
                                                   [(0, 0.1), (2.0, 1.0)]) for axis in "xyz"]),
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [kit.trigger_state(n, n) for n in ("Idle", "FlyIn", "FlyOut")],
                    "anyStateTransitions": [
                        {"to": n, "conditions": [{"mode": "If", "parameter": n}]}
                        for n in ("FlyIn", "FlyOut")]}]}


def avatar_animator(kit):
    """"Talk" bobs the face; "Positive" and "Negative" are one beat each, ending with the
    avatar's AnimationEnded."""
    def beat(name, peak):
        return kit.clip_doc(name, REACTION_SECONDS, [
            kit.curve("Face", "Transform", "m_LocalScale." + axis,
                      [(0, 1.0), (REACTION_SECONDS / 2, peak), (REACTION_SECONDS, 1.0)])
            for axis in "xy"], [{"time": REACTION_SECONDS, "function": "AnimationEnded"}])
    return {
        "name": "FlightAvatar",
        "parameters": [{"name": "Talk", "type": "Bool"},
                       {"name": "Positive", "type": "Trigger"},
                       {"name": "Negative", "type": "Trigger"}],
        "clips": [
            kit.clip_doc("Idle", 1.0, wrap="Loop"),
            kit.clip_doc("Talk", 0.4, [kit.curve("Face", "Transform", "m_LocalScale.y",
                                                 [(0, 1.0), (0.2, 0.8), (0.4, 1.0)])],
                         wrap="Loop"),
            beat("Positive", 1.25),
            beat("Negative", 0.8),
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": "Idle", "transitions": [
                {"to": "Talk", "conditions": [{"mode": "If", "parameter": "Talk"}]}]},
            {"name": "Talk", "motion": "Talk", "transitions": [
                {"to": "Idle", "conditions": [{"mode": "IfNot", "parameter": "Talk"}]}]},
            {"name": "Positive", "motion": "Positive",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]},
            {"name": "Negative", "motion": "Negative",
             "transitions": [{"to": "Idle", "exitTime": 1.0, "hasExitTime": True}]},
        ], "anyStateTransitions": [
            {"to": n, "conditions": [{"mode": "If", "parameter": n}]}
            for n in ("Positive", "Negative")]}]}


def fact_skeleton(kit):
    """The fact picture: one skin per planet (named as the planet's skin), a slow turn."""
    return {"bones": [{"name": "root"}], "slots": [],
            "skins": [{"name": "default"}] + [{"name": planet.name.lower()}
                                              for planet in kit.PLANETS],
            "animations": [{"name": "animation", "duration": 2.0, "bones": {"root": {"scale": [
                {"time": 0.0, "x": 1.0, "y": 1.0}, {"time": 1.0, "x": 1.1, "y": 1.1},
                {"time": 2.0, "x": 1.0, "y": 1.0}]}}}]}


def view(kit):
    root = kit.ref("", NS + "ZorbitFlightViewInformer")
    c = kit.color
    bar_width = 520
    top = kit.ui("Top", kit.rect((0, 260), (0, 0), (0, 1), (1, 1), (0.5, 1)), [], [
        kit.ui("Progress", kit.rect((bar_width, 40), (0, -200), (0.5, 1)),
               [kit.image(c(0.1, 0.1, 0.25, 0.8), raycast=False)], [
            # Pivot on the left end: the bar grows rightwards with its width.
            kit.ui("Bar", kit.rect((bar_width, 40), (-bar_width / 2, 0), (0.5, 0.5),
                                   pivot=(0, 0.5)),
                   [kit.image(c(1.0, 0.85, 0.2), raycast=False)]),
            kit.ui("Start", kit.rect((0, 0), (-bar_width / 2, 0))),
            kit.ui("End", kit.rect((0, 0), (bar_width / 2, 0))),
            kit.ui("Pins", kit.rect((0, 0), (-bar_width / 2, 0)), [], [
                kit.ui("Pin", kit.rect((12, 56), (0, 0)),
                       [kit.image(c(1, 1, 1, 0.9), raycast=False)])]),
        ]),
        kit.ui("Counter", kit.rect((360, 70), (0, -130), (0.5, 1)), [kit.label("0/0", 54)]),
        kit.ui("FactHolder", kit.rect((150, 150), (-300, -120), (0.5, 1)), [], [
            kit.ui("FactPicture", kit.rect((150, 150), (0, 0)), [
                kit.comp("Platform.SkeletonGraphic",
                         skeletonDataAsset=kit.asset(FACT_SKELETON)),
                kit.image(c(0.55, 0.75, 1.0), raycast=False)], [
                kit.ui("Mark", kit.rect((100, 100), (0, 0)), [kit.picture_image("QuestionMark")])],
                active=False)]),
        kit.ui("Avatar", kit.rect((150, 150), (300, -120), (0.5, 1)), [
            kit.comp("Platform.Animator", controller=kit.asset(AVATAR_CONTROLLER)),
            kit.comp(NS + "ZorbitFlightAvatarComponent",
                     Animator=kit.ref("Top/Avatar", "Platform.Animator"),
                     PositiveClips=[sound(kit, "AvatarHappy")],
                     NegativeClips=[sound(kit, "AvatarSad")])], [
            kit.ui("Face", kit.rect((150, 150), (0, 0)), [kit.picture_image("Astronaut")])]),
    ])
    # The fingertip at the hand's middle, where the tutorial puts it.
    hand = kit.ui("TutorialHand", kit.rect((110, 110), (0, 0)), [], [
        kit.ui("Finger", kit.rect((150, 150), (14, -62)), [kit.picture_image("PointingHand")])],
        active=False)
    return kit.back_key(kit.ui("ZorbitFlightView", kit.stretch(), [
        kit.comp(NS + "ZorbitFlightViewInformer",
                 Fact=kit.ref("Top/FactHolder/FactPicture", "Platform.SkeletonGraphic"),
                 SwipeComponent=kit.ref("SwipeArea", NS + "ZorbitFlightSwipeComponent"),
                 Avatar=kit.ref("Top/Avatar", NS + "ZorbitFlightAvatarComponent"),
                 ProgressImage=kit.ref("Top/Progress/Bar", "Platform.Image"),
                 StartAnchor=kit.ref("Top/Progress/Start", "Platform.RectTransform"),
                 EndAnchor=kit.ref("Top/Progress/End", "Platform.RectTransform"),
                 Text=kit.ref("Top/Counter", "Platform.RichTextUI"),
                 TutorialHand=kit.ref("TutorialHand"),
                 PinImagePrefab=kit.ref("Top/Progress/Pins/Pin", "Platform.Image"))], [
        # The whole screen takes the swipes; the controls above it take their taps.
        kit.ui("SwipeArea", kit.stretch(), [
            kit.image(c(0, 0, 0, 0)),
            kit.comp(NS + "ZorbitFlightSwipeComponent", Sensitivity=1.0, SwipeDuration=0.5)]),
        top,
        kit.button("CloseButton", kit.rect((130, 130), (100, -100), (0, 1)),
                   c(0.92, 0.35, 0.3), on_click=kit.call(root, "OnCloseButtonClicked"),
                   icon="Close"),
        hand,
    ]), "CloseButton")


def documents(kit):
    result = {VIEW: view(kit), AVATAR_CONTROLLER: avatar_animator(kit),
              "Animations/FlightRocket.controller": rocket_animator(kit),
              FACT_SKELETON: fact_skeleton(kit)}
    for name, seconds, frequency, glide, volume, looping in BOOST_SOUNDS:
        result.update(kit.sound_documents("Flight/" + name, seconds, frequency, glide, volume,
                                          looping))
    return result


def config_fields(kit):
    return {"_zorbitFlightView": kit.asset(VIEW)}
