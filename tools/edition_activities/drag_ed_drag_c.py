"""Parts the place_animal_to_ufo and mark_object modules share: a one-shot animator controller
(idle, then a clip per trigger, back to idle), a sign that shows a face per trigger, and a
drawn sticker. Documents only; each module writes them into its own bundle."""


def trigger_controller(name, clips, idle_curves=()):
    """Idle until one of the `clips` (trigger, length, curves, back to idle?) is triggered."""
    states = [{"name": "Idle", "motion": "Idle", "transitions": []}]
    made = [{"name": "Idle", "length": 1.0, "wrapMode": "Loop", "events": [],
             "curves": list(idle_curves)}]
    for trigger, length, curves, back in clips:
        made.append({"name": trigger, "length": length, "wrapMode": "Once", "events": [],
                     "curves": curves})
        states.append({"name": trigger, "motion": trigger, "transitions": [
            {"to": "Idle", "exitTime": 1.0, "hasExitTime": True}] if back else []})
    return {"name": name,
            "parameters": [{"name": c[0], "type": "Trigger"} for c in clips],
            "clips": made,
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                        "anyStateTransitions": [
                            {"to": c[0], "duration": 0.0, "canTransitionToSelf": False,
                             "conditions": [{"mode": "If", "parameter": c[0]}]} for c in clips]}]}


def curves(path, prop, keys, axes=("x", "y")):
    """Curves of a transform property (m_LocalScale, m_LocalPosition) over the axes."""
    return [{"path": path, "type": "Transform", "property": "%s.%s" % (prop, axis),
             "keys": [list(k) for k in keys]} for axis in axes]


def sticker_face(kit, letter, order, size=1.0):
    """A round sticker with the letter: its background "Back" and its letter "Letter"."""
    return [kit.sprite("Back", (size, size), "#FFD54F", (0, 0, 0), order=order, shape="Circle"),
            kit.text("Letter", letter, int(5 * size), (0, 0, -0.01), "#5D4037", order + 1)]
