"""What the English drag level's pick-iguana and choose-food play fields share: a draggable
picture (a 2-unit box collider, the pointer component and a sorting group on the object that
moves, its picture drawn in shapes below "Body", its speaker button beside it) and the catcher's
feed animation. Used by pick_iguana.py and choose_food.py; writes nothing itself."""

import choose_object as shared

ITEM_SIZE = 2.0
ITEM_ORDER = 50


def voice(name):
    return shared.voice(name)


def draggable_item(kit, path, name, word, colour, shape, position, bundle, folder, hierarchy,
                   fields, components=()):
    """The picture at `position` (world units) whose object carries `hierarchy` with `fields`
    plus Root, DraggableBehaviour, SortingGroup and SpeakerButton (the word `word` in `bundle`'s
    "<folder>Voices/English/<name>_English.wav")."""
    word_reference = kit.reference(folder + voice(name), bundle)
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
        kit.node("Body", (0, 0, 0), [], shared.picture(kit, name, colour, shape, word)),
        shared.speaker_button(kit, here + "/SpeakerButton", word_reference, (1.15, 1.0, -0.1))])


def hero_with_parameters(name, extra_parameters, extra_layers=()):
    """The heroes' reactions (choose_object.py) with more parameters and layers."""
    controller = shared.hero_controller(name)
    controller["parameters"] += list(extra_parameters)
    controller["layers"] += list(extra_layers)
    return controller
