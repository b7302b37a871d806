#!/usr/bin/env python3
"""Writes the English game's locations: per location its own bundle ("wqk-<location>", packed and
served like every bundle) with its description, levels, templates, pictures, sounds and voices,
and the location's header fields, which tools/english/hub_content.py takes from here through
header_fields(kit, name): a location written here is no longer coming soon in the hub.

Each location is a module beside this one (LOCATIONS), joining as it is written:
  NAME                          the header's MiniGameName ("Emotions", "Labyrinth", ...);
  BUNDLE                        its bundle's name;
  documents(kit) -> {path below the bundle: document}: a dict is written as JSON (".json"
                                appended unless the path ends with it), bytes as they are;
  header(kit) -> {MiniGameHeaderDescription field: value}: at least MiniGameDescription (as
                                kit.reference(path, BUNDLE)) and BundleNames ([BUNDLE, ...]);
  PHRASES (optional)            [(tid, English text)]: the robot voice's clips, written into the
                                location's bundle where the phrase provider finds them
                                (kit.clip_path(tid, kit.ROBO)), spoken by espeak-ng as
                                tools/english/ speaks its own.
kit is tools/english/make_english_content.py (its asset, reference, clip_path, write_mp3, NS, ...
helpers). Writes only its own files, the same bytes on every run. Run from the repository root
after tools/english/; the output is committed, so a build needs no Python."""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

LOCATIONS = ["emotions_content", "videocall_content", "labyrinth_content", "drawing_content",
             "market_content", "laundry_content", "bathroom_content"]


def location_modules():
    """The location modules present, in LOCATIONS' order."""
    return [importlib.import_module(name) for name in LOCATIONS
            if os.path.exists(os.path.join(HERE, name + ".py"))]


def header_fields(kit, name):
    """The header fields of the location called `name`; {} while it has no module here."""
    for module in location_modules():
        if module.NAME == name:
            fields = dict(module.header(kit))
            fields["ComingSoon"] = False
            return fields
    return {}


def main():
    sys.path.insert(0, os.path.join(HERE, "..", "english"))
    import make_english_content as kit
    from make_shell_content import write
    from make_alphabet_content import write_bytes
    for module in location_modules():
        write("Bundles/%s/.bundle.json" % module.BUNDLE, {})
        for path, document in module.documents(kit).items():
            if isinstance(document, (bytes, bytearray)):
                write_bytes("Bundles/%s/%s" % (module.BUNDLE, path), bytes(document))
            else:
                suffix = "" if path.endswith(".json") else ".json"
                write("Bundles/%s/%s%s" % (module.BUNDLE, path, suffix), document)
        for tid, text in getattr(module, "PHRASES", []):
            kit.write_mp3("Bundles/%s/%s" % (module.BUNDLE, kit.clip_path(tid, kit.ROBO)), text)


if __name__ == "__main__":
    main()
