#!/usr/bin/env python3
"""What the choice-set lessons (a child drags one of a few answers onto a place) share: their
frame, drawn low in the sorting orders (the lessons draw their choices from order 4 and lift a
held one 100 orders higher), the characters' animators (one clip per trigger, back to "Idle"),
and the pieces drawn by code (round pictures, numbered choices, outlines)."""

from classroom_kit import (NS, ORTHO, clip_doc, common_asset, comp, curve, mossel, node,
                           picture_png, ref, sprite, text_mesh, trigger_state, world_camera, write,
                           write_bytes_in, write_document_in)
from number_scenery import hands, lesson_asset

# Sorting orders: the backdrop far below the choices, the scenery just below them, the characters
# and hands above them.
BACK = -100
SCENERY = 0
CHOICE = 4
CHARACTER = 40
# Where the base's mascot stands (bottom left, clear of the level screen's buttons).
MOSSEL_AT = (-7.3, -3.4, 0)


def round_png(lesson, name, rgba, size=32, ring=None):
    """A disc (or, with `ring` the inner radius², a ring) in one colour."""
    if ring is None:
        shape = lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.24  # noqa: E731
    else:
        shape = lambda u, v: ring <= (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.24  # noqa: E731
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/%s.png" % name,
                   picture_png(size, size, [(rgba, shape)]))
    return lesson_asset(lesson, "Sprites/%s.png" % name)


def square_png(lesson, name, rgba, border=None, size=32):
    """A filled square, with a darker border when asked."""
    shapes = [(rgba, lambda u, v: True)]
    if border:
        shapes.append((border, lambda u, v: min(u, v, 1 - u, 1 - v) < 0.08))
    write_bytes_in(lesson.bundle, lesson.folder + "Sprites/%s.png" % name,
                   picture_png(size, size, shapes))
    return lesson_asset(lesson, "Sprites/%s.png" % name)


def renderer(picture_asset, size, order, colour=None, enabled=True):
    fields = {"sprite": picture_asset, "drawMode": "Sliced", "size": {"x": size[0], "y": size[1]},
              "sortingOrder": order}
    if colour:
        fields["color"] = colour
    value = comp("Platform.SpriteRenderer", **fields)
    if not enabled:
        value["enabled"] = False
    return value


def outline(size, order, name="Outline", colour="#F2C94C", shape="Circle"):
    """The hidden glow the hints blink behind an object."""
    return sprite(name, (size[0] + 0.25, size[1] + 0.25), colour, (0, 0, 0.02), order=order,
                  shape=shape, active=False)


def number_text(value, height, order, position=(0, 0, -0.05), colour="#2D3A66", name="Text"):
    return text_mesh(name, str(value), height, position, colour, order)


def character_controller(lesson, name, triggers, bools=(), states=(), idle="Idle", events=None):
    """A character's animator: "Idle" loops; each trigger plays its own short clip and goes back to
    "Idle" (a bob up for the glad ones, a droop for the others); `states` are further (state, clip
    length, next state or None, events) entries reached from their trigger of the same name when
    listed in `triggers`. Bools are declared for the lesson to set."""
    events = events or {}
    glad = ("Fun", "Hello", "Right", "Happy", "Action", "Result", "Rod")

    def body(prop, keys):
        return [curve("Body", "Transform", prop, keys)]
    own = {s[0] for s in states}
    clips = [clip_doc(idle, 2.0, body("m_LocalScale.y", [(0, 1.0), (1.0, 1.04), (2.0, 1.0)]),
                      wrap="Loop")]
    layer_states = [trigger_state(idle, idle)]
    back = [{"to": idle, "exitTime": 1.0, "hasExitTime": True}]
    for t in triggers:
        if t in own or t == idle:
            continue
        lift = 0.35 if t in glad else -0.15
        clips.append(clip_doc(t, 0.8, body("m_LocalPosition.y", [(0, 0), (0.4, lift), (0.8, 0)]),
                              events.get(t, [])))
        layer_states.append(dict(trigger_state(t, t), transitions=back))
    for state, length, following, clip_events in states:
        clips.append(clip_doc(state, length, body("m_LocalScale.x", [(0, 1.0), (length / 2, 1.08),
                                                                     (length, 1.0)]),
                              clip_events))
        moves = ([{"to": following, "exitTime": 1.0, "hasExitTime": True, "duration": 0}]
                 if following else [])
        layer_states.append(dict(trigger_state(state, state), transitions=moves))
    write_document_in(lesson.bundle, lesson.folder + name + ".controller", {
        "name": name,
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers] +
                      [{"name": b, "type": "Bool"} for b in bools],
        "clips": clips,
        "layers": [{"name": "Base Layer", "defaultState": idle, "states": layer_states,
                    "anyStateTransitions": [
                        {"to": t, "duration": 0, "canTransitionToSelf": True,
                         "conditions": [{"mode": "If", "parameter": t}]}
                        for t in triggers]}]})
    return lesson_asset(lesson, name + ".controller")


def relayed(time, method):
    """A clip's event: `method` of the lesson, called at `time` through the relay beside the
    animator."""
    return [{"time": time, "function": "Relay", "string": method}]


def backdrop(wall, ground, ground_y=-4.1, ground_height=2.6):
    return [sprite("Wall", (20, 11), wall, (0, 0, 5), order=BACK),
            sprite("Ground", (20, ground_height), ground, (0, ground_y, 4.9), order=BACK + 1)]


def base_fields(welcome, explanation, mossel_path="Mossel"):
    """The activity base's fields: phrases, camera, mascot, hands."""
    return {
        "WelcomingPhrase": welcome,
        "TaskExplanationPhrase": explanation,
        "CompletedPhrase": "classroom_completed_great_job",
        "GoodbyePhraseSuccess": "", "GoodbyePhraseFail": "",
        "CompletedPhraseDelay": 0.2,
        "_camera": ref("ActivityCamera", "Platform.Camera"),
        "_mossel": ref(mossel_path, "Platform.Animator"),
        "_mosselSounds": common_asset("MosselSounds.asset"),
        "_helpHand": ref("Templates/HelpHand"),
        "_movingHelpHand": ref("Templates/MovingHelpHand"),
    }


def write_choice_view(lesson, fields, children, templates=(), scenery=None, mascot=True,
                      extra_components=(), mossel_at=MOSSEL_AT):
    """The lesson's view template: its activity at the root, the camera, the backdrop, the lesson's
    own objects, the base's mascot (unless the lesson brings its own) and the templates out of
    sight."""
    scenery = scenery if scenery is not None else backdrop("#DDEFFB", "#9ED39A")
    root_children = ([world_camera("ActivityCamera", ORTHO, draggable=False)] + scenery +
                     list(children) +
                     ([mossel(CHARACTER - 10, mossel_at)] if mascot else []) +
                     [node("Templates", (0, 60, 0), [], list(templates) + hands())])
    write("Bundles/%s/%s%s.json" % (lesson.bundle, lesson.folder, lesson.view),
          node(lesson.view.rsplit(".", 1)[0], (0, 0, 0),
               [comp(NS + lesson.component, **fields)] + list(extra_components), root_children))
