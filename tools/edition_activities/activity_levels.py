"""The levels of the licensed edition's play activities, for tools/edition/make_edition_content.py
(its sections(kit) hook; kit is that generator's Kit). Each group of activities is one level,
first in a section of its own (a fresh child opens only a section's first level), after the
curriculum's sections. An activity is a module beside this one, named in LEVELS, joining as it is
written (a level lists only the activities present; a section with none is left out):
  BUNDLE                              its bundle ("marwen-<activity>"), which
                                      make_edition_activities_content.py writes;
  description(kit, id, section) -> {"type": …, "fields": …}: the activity's description in the
                                      curriculum's bundle, its Bundles naming BUNDLE
                                      ([kit.bundle_reference(BUNDLE)]), its templates as
                                      kit.reference(file, BUNDLE);
  documents(kit) -> {file below "Marwen/" in BUNDLE: document} (a dict as JSON, bytes as they
                                      are, kit.Speech(text, language) spoken by espeak-ng);
  TEXTS (optional)                    (key, English text) rows of the app's text table.
An activity's id is "<level id>_<n>_<module>", n its place in the level's list (from 1), so an id
stays as it is when an activity before it joins later."""

import importlib
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# (curriculum, section id, section name, icon colour, level id, activity modules in order)
LEVELS = [
    ("Math", "math_tap", "Tap and count", "#F2C94C", "math_tap_1",
     ["count_items", "tennis", "find_numbers_cubes", "pick_number_on_kite", "pick_balloon",
      "color_by_number"]),
    ("English", "english_tap", "Tap the picture", "#56CCF2", "english_tap_1",
     ["choose_object", "find_object_on_letter"]),
    ("Math", "math_drag", "Drag and place", "#6FCF97", "math_drag_1",
     ["find_number_on_stickers", "place_to_right_position", "place_to_right_position_with_flowers",
      "place_magnets", "count_sea_creatures", "find_bucket_in_sandbox"]),
    ("English", "english_drag", "Drag the picture", "#BB6BD9", "english_drag_1",
     ["choose_letter", "pick_iguana", "choose_food", "place_animal_to_ufo", "mark_object"]),
    ("Math", "math_paint", "Paint and draw", "#F2994A", "math_paint_1",
     ["paint_objects", "paint_four_identical_forms", "find_way_to_objects", "connect_pairs",
      "count_berries_in_mixer", "conveyor"]),
    ("English", "english_paint", "Paint and trace", "#EB5757", "english_paint_1",
     ["pencil_painting", "paint_object_with_bucket", "paint_one_object_with_buckets", "melt_ice",
      "match_objects", "draw_letter"]),
]


def activity_modules(names):
    """(place from 1, module) of the modules of `names` present, in order."""
    return [(n, importlib.import_module(name)) for n, name in enumerate(names, 1)
            if os.path.exists(os.path.join(HERE, name + ".py"))]


class PlayActivity:
    """One activity of a level, described by its module."""

    def __init__(self, module, id, section):
        self.module, self.id, self.section = module, id, section

    def document(self, kit):
        return self.module.description(kit, self.id, self.section)


def sections(kit):
    made = []
    for curriculum, section_id, name, colour, level_id, names in LEVELS:
        modules = activity_modules(names)
        if not modules:
            continue
        section = kit.Section(section_id, name, colour, [])
        activities = [PlayActivity(module, "%s_%d_%s" % (level_id, n, module.__name__), section)
                      for n, module in modules]
        section.levels = [kit.Level(level_id, "1", activities)]
        made.append((curriculum, section))
    return made


def texts():
    rows = []
    for *_rest, names in LEVELS:
        for _n, module in activity_modules(names):
            rows += list(getattr(module, "TEXTS", []))
    return rows


TEXTS = texts()
