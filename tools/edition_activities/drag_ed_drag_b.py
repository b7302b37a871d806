"""What the English drag level's pick-iguana and choose-food play fields share: a draggable
picture (a 2-unit box collider, the pointer component and a sorting group on the object that
moves, its picture below "Body", its speaker button beside it) and the catcher's
feed animation. Used by pick_iguana.py and choose_food.py; writes nothing itself."""

import choose_object as shared

ITEM_SIZE = 2.0
ITEM_ORDER = 50


def voice(name):
    return shared.voice(name)


def draggable_item(kit, path, name, word, colour, shape, position, bundle, folder, hierarchy,
                   fields, components=(), word_on_button=False):
    """The picture at `position` (world units) whose object carries `hierarchy` with `fields`
    plus Root, DraggableBehaviour, SortingGroup and SpeakerButton (the word `word`, the voice
    "<folder>Voices/English/<name>_English.wav" of the activity whose bundle is `bundle`). With `word_on_button` the picture is the one
    sprite "Body/<name>" and its written word hangs below it from the speaker button, so that a
    food fading its sprite leaves nothing behind (the button hides when the food is taken)."""
    word_reference = kit.voice_reference(bundle, folder + voice(name))
    button_at = (1.15, 1.0, -0.1)
    if word_on_button:
        picture = [shared.item_picture(kit, name)]
    else:
        picture = shared.picture(kit, name, colour, shape, word)
    here = path + "/" + name
    own = dict(fields)
    own.update(Root=kit.ref(here, "Platform.Transform"),
               DraggableBehaviour=kit.ref(here, "Velmoor.Lib.Util.SimpleDraggableBehaviour"),
               SortingGroup=kit.ref(here, "Platform.SortingGroup"),
               SpeakerButton=kit.ref(here + "/SpeakerButton", kit.NS + "SpeakerButtonHierarchy"))
    return kit.node(name, position + (0,), [
        kit.comp("Platform.BoxCollider2D", size={"x": ITEM_SIZE, "y": ITEM_SIZE}),
        kit.comp("Velmoor.Lib.Util.SimpleDraggableBehaviour"),
        kit.comp("Platform.SortingGroup", sortingOrder=ITEM_ORDER)] + list(components) + [
        kit.comp(hierarchy, **own)], [
        kit.node("Body", (0, 0, 0), [], picture),
        button(kit, here + "/SpeakerButton", word_reference, button_at,
               word if word_on_button else None)])


def button(kit, path, word_reference, position, word):
    """The kit's speaker button, with `word` written below the picture as its child."""
    made = shared.speaker_button(kit, path, word_reference, position)
    if word is not None:
        made["children"].append(kit.text("Word", word, 5, (-position[0], -1.25 - position[1], 0.05),
                                          "#333333", 12))
    return made


def hero_with_parameters(name, extra_parameters, extra_layers=()):
    """The heroes' reactions (choose_object.py) with more parameters and layers."""
    controller = shared.hero_controller(name)
    controller["parameters"] += list(extra_parameters)
    controller["layers"] += list(extra_layers)
    return controller
