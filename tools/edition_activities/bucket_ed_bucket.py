"""The paint buckets shared by paint_object_with_bucket.py and paint_one_object_with_buckets.py:
a tray of buckets (each a BucketHierarchy: a body that tilts about its base, its front and back
pictures, a pour point at the upper left lip with the paint stream and the splash particles), the
common part of the play field (MarwenPaintObjectWithPencilCommonHierarchy: Lumo, the hint hand,
the audio sources and sounds) and those sounds. Each module passes its own bundle and folder."""

NS = "Activities.PencilPainting."
BUCKET_NS = "Activities.PaintObjectWithBucket."
# (name, colour) of the tray's buckets, left to right; each activity places its tray.
BUCKETS = [
    ("Red", (0.92, 0.30, 0.30)),
    ("Yellow", (0.98, 0.80, 0.25)),
    ("Blue", (0.25, 0.55, 0.95)),
]
# Where the paint leaves the bucket, from its base centre: the lip that goes down as it tilts.
POUR_POINT = (-0.5, 1.0)
SOUNDS = {"Take": (0.08, 700), "Move": (0.12, 520), "MoveBack": (0.12, 400),
          "Disappear": (0.35, 300)}


def particles(kit, name, rate, speed, size, lifetime, gravity, order):
    return kit.node(name, (0, 0, 0), [
        kit.comp("Platform.ParticleSystem",
                 main={"playOnAwake": False, "loop": True, "duration": 1.0,
                       "startLifetime": {"constantMin": lifetime, "constantMax": lifetime},
                       "startSpeed": {"constantMin": speed * 0.5, "constantMax": speed},
                       "startSize": {"constantMin": size * 0.6, "constantMax": size},
                       "gravityModifier": gravity, "simulationSpace": "World",
                       "maxParticles": 60},
                 emission={"rateOverTime": {"constantMin": rate, "constantMax": rate}},
                 shape={"shapeType": "Circle", "radius": 0.08}),
        kit.comp("Platform.ParticleSystemRenderer", sortingOrder=order)])


def bucket(kit, name, colour, position, order):
    """A bucket whose base centre is at `position`; its body turns about the base."""
    path = "Buckets/" + name
    root = path + "/Root"
    hierarchy = kit.NS + BUCKET_NS + "BucketHierarchy"
    return kit.node(name, position + (0,), [
        kit.comp("Platform.SortingGroup", sortingOrder=order),
        kit.comp("Platform.BoxCollider2D", size={"x": 1.3, "y": 1.2}, offset={"x": 0, "y": 0.6}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp(hierarchy, Color=kit.color(*colour),
                 SimpleDraggableBehaviour=kit.ref(path,
                                                  "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
                 SortingGroup=kit.ref(path, "Platform.SortingGroup"),
                 SpriteRenderer=kit.ref(root + "/Front", "Platform.SpriteRenderer"),
                 BackSpriteRenderer=kit.ref(root + "/Back", "Platform.SpriteRenderer"),
                 FlowParticleSystem=kit.ref(root + "/PaintPoint/Flow", "Platform.ParticleSystem"),
                 OutParticleSystem=kit.ref(root + "/PaintPoint/Out", "Platform.ParticleSystem"),
                 PaintPointTransform=kit.ref(root + "/PaintPoint", "Platform.Transform"),
                 Root=kit.ref(root, "Platform.Transform"))], [
        kit.node("Root", (0, 0, 0), [], [
            # The paint inside shows over the back wall, under the front.
            kit.sprite("Back", (1.1, 0.35), kit.color(*colour), (0, 1.0, 0.01), order=1,
                       shape="Circle"),
            kit.sprite("Front", (1.0, 1.0), "#B0BEC5", (0, 0.5, 0), order=2),
            kit.sprite("Band", (1.0, 0.22), kit.color(*colour), (0, 0.55, -0.01), order=3),
            kit.node("PaintPoint", POUR_POINT + (0,), [], [
                particles(kit, "Flow", 45, 1.2, 0.22, 0.6, 0.6, 4),
                particles(kit, "Out", 30, 2.5, 0.16, 0.5, 0.9, 5)])])])


def common(kit, bundle, folder, mask=None):
    """The common part: hero, hand, tray and sounds (`mask`: the stamp's prefab, if any)."""
    hierarchy = kit.NS + NS
    clip = lambda name: kit.asset(folder + "Sounds/%s.wav" % name, bundle)
    fields = dict(
        MinSize={"x": 0.4, "y": 0.4}, Distance=0.5,
        TutorialHand=kit.asset(folder + "Hand.prefab", bundle),
        Lumo=kit.ref("Heroes/Lumo", kit.NS + "MarwenHeroWithSignHierarchy"),
        Pencils=[kit.ref("Buckets/" + b[0], kit.NS + BUCKET_NS + "BucketHierarchy")
                 for b in BUCKETS],
        AudioSource=kit.ref("Common", "Platform.AudioSource"),
        TakePencilClip=clip("Take"), MovePencilClip=clip("Move"),
        MoveBackPencilClip=clip("MoveBack"), ObjectDisappearanceClip=clip("Disappear"),
        DrawAudioSource=kit.ref("Common/Draw", "Platform.AudioSource"))
    if mask:
        fields["Mask"] = kit.asset(folder + mask, bundle)
    return kit.node("Common", (0, 0, 0), [
        kit.comp("Platform.AudioSource", playOnAwake=False, volume=0.6),
        kit.comp(hierarchy + "MarwenPaintObjectWithPencilCommonHierarchy", **fields)], [
        kit.node("Draw", (0, 0, 0), [
            kit.comp("Platform.AudioSource", playOnAwake=False, loop=True, volume=0.4,
                     clip=clip("Pour"))])])


def tray(kit, xs, y=-3.9):
    """The buckets with their bases' centres at (xs[n], y)."""
    return kit.node("Buckets", (0, 0, 0), [], [
        bucket(kit, name, colour, (x, y), 100 + 10 * n)
        for n, ((name, colour), x) in enumerate(zip(BUCKETS, xs))])


def sounds(kit, folder):
    made = {folder + "Sounds/Pour.wav": kit.tone(0.6, 150, volume=0.08, glide=0.3)}
    for name, (seconds, tone) in SOUNDS.items():
        made[folder + "Sounds/%s.wav" % name] = kit.tone(seconds, tone, volume=0.2)
    return made
